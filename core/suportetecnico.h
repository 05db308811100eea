#pragma once

#include "core/email.h"

#include <QString>

struct Instalacao;

// The rules of the user-messages window: the five kinds, the checks before
// sending and the message they make.
namespace SuporteTecnico {

enum Tipo { Suporte = 0, Criticas, Sugestoes, Opinioes, Contato };

// The maker's mailbox for a kind.
QString Destinatario(Tipo tipo, const Instalacao &instalacao);

enum class Verificacao { Ok, SemConexao, MensagemVazia, SemEndereco };

// The checks, in order: a connection, a message (blanks count as one), one
// valid address of the user.
Verificacao Verifica(bool haConexao, const QString &mensagem, const QString &emailUsuario);

// The message: the user's address as sender, the kind's mailbox as
// recipient, subject "<kind word> - <address>", body the subject line
// followed by the message without surrounding blanks.
MensagemEmail Compoe(Tipo tipo, const QString &emailUsuario, const QString &mensagem, const Instalacao &instalacao);

} // namespace SuporteTecnico
