/*
 * Picks the recipient mailbox of a message kind from the installation, checks that a message can
 * be sent, and builds the message; Verifica is meant to run before Compoe.
 */
#include "core/suportetecnico.h"

#include "core/instalacao.h"
#include "core/suportetecnicotexts.h"

namespace SuporteTecnico {

QString Destinatario(Tipo tipo, const Instalacao &i)
{
    switch (tipo) {
    case Suporte: return i.emailSuporte;
    case Criticas: return i.emailCriticas;
    case Sugestoes: return i.emailSugestoes;
    case Opinioes: return i.emailOpinioes;
    case Contato: return i.emailContato;
    }
    return QString();
}

Verificacao Verifica(bool haConexao, const QString &mensagem, const QString &emailUsuario)
{
    if (!haConexao)
        return Verificacao::SemConexao;
    // Tested untrimmed, so spaces alone pass here; Compoe trims them away.
    if (mensagem.isEmpty())
        return Verificacao::MensagemVazia;
    if (!Email::enderecoValido(emailUsuario.trimmed()))
        return Verificacao::SemEndereco;
    return Verificacao::Ok;
}

MensagemEmail Compoe(Tipo tipo, const QString &emailUsuario, const QString &mensagem, const Instalacao &i)
{
    MensagemEmail m;
    m.nomeRemetente = QString::fromUtf8(SuporteTecnicoTexts::NomeRemetente);
    m.remetente = emailUsuario.trimmed();
    m.destinatario = Destinatario(tipo, i);
    // The kind indexes the five subject words, so it must lie in 0..4; for example, Sugestoes from
    // "<address>" gives "SUGESTÕES - <address>", which also opens the body.
    m.assunto = QString::fromUtf8(SuporteTecnicoTexts::Assuntos[int(tipo)]) + QStringLiteral(" - ") + m.remetente;
    m.corpo = m.assunto + QLatin1Char('\n') + mensagem.trimmed();
    return m;
}

} // namespace SuporteTecnico
