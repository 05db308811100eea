/*
 * Reads and writes the single settings row through the data module's settings dataset, by column
 * name. Every getter goes through le(), which gives no value when there is no dataset. Every
 * setter goes through poe(), which puts the row into edit on the first change and notes any
 * refusal in m_falhou. grava() then stores the whole edit through the data module or, after a
 * refusal, cancels all of it. Changes stay pending on the dataset's row until grava() or
 * cancela().
 */
#include "core/parametros.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/reserva.h"

// With no data module the dataset pointer stays null. Every read then gives no value, and every
// change counts as failed.
Parametros::Parametros(TdmPrincipal *dm)
    : m_dm(dm), m_cds(dm ? dm->cds_Parametros : nullptr)
{
}

Parametros::Parametros() : Parametros(dmPrincipal)
{
}

bool Parametros::disponivel() const
{
    // An empty dataset means the settings row is missing, so reads and changes are treated as
    // having no row.
    return m_cds && m_cds->isActive() && !m_cds->isEmpty();
}

bool Parametros::recarrega()
{
    if (!m_cds)
        return false;
    // Closes and reopens the dataset so the row is read again. The result is false when the reopen
    // fails or finds no row.
    m_cds->close();
    return m_cds->open() && !m_cds->isEmpty();
}

QVariant Parametros::le(const char *coluna) const
{
    return m_cds ? m_cds->value(QLatin1String(coluna)) : QVariant();
}

QString Parametros::texto(const char *coluna) const
{
    const QVariant v = le(coluna);
    // No value and an empty text both come back as an empty string, so callers need not tell them
    // apart.
    return v.isNull() ? QString() : v.toString();
}

QString Parametros::cabecalho() const { return texto("CABECALHO"); }
Filtros Parametros::filtros() const { return Filtros(texto("FILTROS")); }
QString Parametros::emailUsuario() const { return texto("EMAILUSU"); }
QString Parametros::pastaBackup() const { return texto("BACKUP"); }
QString Parametros::reserva() const { return texto("RESERVA"); }
// Only the start counter is taken from RESERVA. Reserva decides which part of the text that is.
QString Parametros::contadorAcessos() const { return Reserva::ContadorAcessos(reserva()); }
QByteArray Parametros::imagemKrv() const { return le("IMAGKRV").toByteArray(); }
QByteArray Parametros::imagemUsuario() const { return le("IMAGUSU").toByteArray(); }
QString Parametros::idioma() const { return texto("IDIOMA").trimmed(); }
int Parametros::contaFixaInicial() const { return le("CONTAFIXAINICIAL").toInt(); }
int Parametros::contaFixaFinal() const { return le("CONTAFIXAFINAL").toInt(); }
QString Parametros::localImagemKrv() const { return texto("LOCALIMAGEMKRV"); }
QString Parametros::localImagemUsuario() const { return texto("LOCALIMAGEMUSU"); }
// Each switch goes through ChaveLigada, so only an exact 'S' reads as set.
bool Parametros::mostraSite() const { return ChaveLigada(le("MOSTRASITE")); }
bool Parametros::escondeBotoes() const { return ChaveLigada(le("ESCONDEBOTOES")); }
bool Parametros::escondeSenha() const { return ChaveLigada(le("ESCONDESENHA")); }
bool Parametros::corrigeSequencial() const { return ChaveLigada(le("CORRIGE_SEQUENCIAL")); }
qint64 Parametros::seqMovimento() const { return le(SEQ_MOVIMENTO).toLongLong(); }
qint64 Parametros::seqRecibo() const { return le(SEQ_RECIBO).toLongLong(); }

void Parametros::poe(const char *coluna, const QVariant &valor)
{
    // With no row to change, the failure is noted rather than dropped. The next grava() then
    // cancels everything and returns false.
    if (!disponivel()) {
        m_falhou = true;
        return;
    }
    // Only a row in browse state is put into edit. The second and later changes join the edit that
    // the first change opened.
    if (m_cds->state() == ClientDataSet::State::Browse)
        m_cds->edit();
    // A single refused column marks the whole batch as failed.
    if (!m_cds->setValue(QLatin1String(coluna), valor))
        m_falhou = true;
}

void Parametros::defineCabecalho(const QString &t) { poe("CABECALHO", t); }

void Parametros::defineConfiguracaoFiltros(const QString &configuracao)
{
    // Filtros::paraGravar merges the window's configuration with the stored text, so the positions
    // the window does not own stay as stored.
    poe("FILTROS", Filtros::paraGravar(configuracao, texto("FILTROS")));
}

void Parametros::defineEmailUsuario(const QString &email) { poe("EMAILUSU", email); }
void Parametros::definePastaBackup(const QString &pasta) { poe("BACKUP", pasta); }

void Parametros::defineContadorAcessos(int acessos)
{
    // The new counter is spliced into the stored RESERVA text, so the rest of that text is written
    // back unchanged.
    poe("RESERVA", Reserva::comContadorAcessos(reserva(), acessos));
}

void Parametros::defineImagemUsuario(const QByteArray &jpeg, const QString &arquivo)
{
    // The image bytes and the file they came from are set in the same pending edit.
    poe("IMAGUSU", jpeg);
    poe("LOCALIMAGEMUSU", arquivo);
}

void Parametros::removeImagemUsuario()
{
    // The bytes become no value, which imagemUsuario() reads as empty, so temImagemUsuario() turns
    // false. The file name becomes an empty text.
    poe("IMAGUSU", QVariant());
    poe("LOCALIMAGEMUSU", QStringLiteral(""));
}

bool Parametros::defineIdioma(const QString &codigo)
{
    // An unknown code is refused before anything is put into edit. It leaves no pending change and
    // does not fail the batch.
    if (IndiceIdioma(codigo) < 0)
        return false;
    poe("IDIOMA", codigo);
    return true;
}

void Parametros::defineContaFixa(int inicial, int final)
{
    poe("CONTAFIXAINICIAL", inicial);
    poe("CONTAFIXAFINAL", final);
}

void Parametros::defineMostraSite(bool mostra)
{
    poe("MOSTRASITE", mostra ? QStringLiteral("S") : QStringLiteral("N"));
}

// An empty text, not "no value": the schema upgrade turns a missing
// ESCONDEBOTOES into 'S' at the next start.
void Parametros::defineEscondeBotoes(bool esconde)
{
    poe("ESCONDEBOTOES", esconde ? QStringLiteral("S") : QStringLiteral(""));
}

void Parametros::defineEscondeSenha(bool esconde)
{
    poe("ESCONDESENHA", esconde ? QStringLiteral("S") : QStringLiteral(""));
}

void Parametros::defineCorrigeSequencial(bool corrige)
{
    // Off is stored as no value here, unlike the empty text used by the other two switches.
    poe("CORRIGE_SEQUENCIAL", corrige ? QVariant(QStringLiteral("S")) : QVariant());
}

void Parametros::defineSeqMovimento(qint64 valor) { poe(SEQ_MOVIMENTO, valor); }
void Parametros::defineSeqRecibo(qint64 valor) { poe(SEQ_RECIBO, valor); }

bool Parametros::grava()
{
    // A refusal earlier in the batch cancels all its changes, the accepted ones too. It also
    // clears the flag, so the object can take a new batch.
    if (m_falhou) {
        cancela();
        return false;
    }
    if (!m_cds || !m_dm)
        return false;
    // The data module's save decides what gets stored, and its result is passed back as is.
    return m_dm->Grava(m_cds);
}

void Parametros::cancela()
{
    // The failure flag is cleared even when there is no dataset, so the next batch starts clean.
    m_falhou = false;
    if (m_cds)
        m_cds->cancel();
}
