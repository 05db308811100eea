/*
 * Checks the account and path typed for a bank reconciliation, reads the OFX statement within a
 * size limit and turns a failed reading into a message, then writes the transactions the user
 * marked. VerificaImportacao runs first, then LeArquivo, whose Leitura MensagemLeitura describes.
 * Concilia calls ProcuraConta itself, inside its own database transaction. It numbers the new
 * entries from the SEQ_MOVIMENTO counter of PARAMETROS and writes the counter back in that same
 * transaction, so entries and counter change together or not at all.
 */
#include "entries/importacaoofx.h"

#include "core/dmprincipal.h"
#include "core/parametros.h"
#include "entries/importacaoofxtexts.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace ImportacaoOFX {

namespace {

// Falls back to the p column when em gives a null string, so a language with no text of its own
// still gets one.
QString texto(const TextoIdiomas &t, const QString &idioma)
{
    const QString s = t.em(idioma);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

// Runs a prepared statement with its values bound in order.
bool executa(QSqlQuery &q, const QList<QVariant> &valores, QString *erro)
{
    // Values bind by position, the first to the first "?", so the list must follow the
    // placeholders' order; erro must not be null, as it is written on failure.
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (q.exec())
        return true;
    *erro = q.lastError().text();
    return false;
}

bool prepara(QSqlQuery &q, const QString &sql, QString *erro)
{
    if (q.prepare(sql))
        return true;
    *erro = q.lastError().text();
    return false;
}

} // namespace

// The checks run in the order listed and the first that fails is returned: an empty account with a
// missing file gives ContaVazia, not ArquivoNaoEncontrado.
Verificacao VerificaImportacao(const QString &conta, const QString &caminho)
{
    if (conta.isEmpty())
        return Verificacao::ContaVazia;
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return Verificacao::ArquivoNaoEncontrado;
    if (!caminho.toUpper().contains(QLatin1String(".OFX")))
        return Verificacao::ArquivoInvalido;
    return Verificacao::Aceita;
}

// naoLido becomes true only when the file cannot be opened; a file found too large gives
// Falha::Grande with naoLido left false.
LeitorOFX::Leitura LeArquivo(const QString &caminho, bool *naoLido)
{
    if (naoLido)
        *naoLido = false;
    LeitorOFX::Leitura r;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (naoLido)
            *naoLido = true;
        r.falha = LeitorOFX::Leitura::Falha::Linha;
        return r;
    }
    if (arquivo.size() > LeitorOFX::TamanhoMaximo) {
        r.falha = LeitorOFX::Leitura::Falha::Grande;
        return r;
    }
    // Read no more than the limit even when the file grows meanwhile.
    return LeitorOFX::Le(arquivo.read(LeitorOFX::TamanhoMaximo + 1));
}

QString MensagemLeitura(const LeitorOFX::Leitura &leitura, const QString &idioma)
{
    const QString invalido = texto(ImportacaoOFXTexts::ArquivoInvalido, idioma);
    switch (leitura.falha) {
    case LeitorOFX::Leitura::Falha::Nenhuma:
        return QString();
    case LeitorOFX::Leitura::Falha::Grande:
        return invalido + QStringLiteral("\r> 16 MB");
    case LeitorOFX::Leitura::Falha::Linha:
        break;
    }
    if (leitura.linha <= 0)
        return invalido;
    return invalido + QLatin1Char('\r') + texto(ImportacaoOFXTexts::Linha, idioma) + QLatin1Char(' ')
           + QString::number(leitura.linha);
}

// Compared with every language, not just the current one, so a caption set while another language
// was active is still recognised.
bool LegendaMarcaTodos(const QString &legenda)
{
    for (const char *c : {"P", "I", "E", "F", "T"})
        if (legenda == ImportacaoOFXTexts::MarcaTodos.em(QLatin1String(c)))
            return true;
    return false;
}

// nome and erro are cleared first and must not be null; no row means NaoCadastrada unless the
// fetch itself reported an error, and the name found is trimmed.
SituacaoConta ProcuraConta(TdmPrincipal *dm, int conta, QString *nome, QString *erro)
{
    nome->clear();
    erro->clear();
    QSqlQuery q(dm->database());
    q.setForwardOnly(true);
    if (!prepara(q, QStringLiteral("select CON_NOME from CONTA where CON_CODIGO = ?"), erro)
        || !executa(q, {conta}, erro))
        return SituacaoConta::Erro;
    if (!q.next()) {
        if (q.lastError().isValid()) {
            *erro = q.lastError().text();
            return SituacaoConta::Erro;
        }
        return SituacaoConta::NaoCadastrada;
    }
    *nome = q.value(0).toString().trimmed();
    return SituacaoConta::Cadastrada;
}

// An empty list returns before any transaction is opened, leaving erro empty.
Conciliacao Concilia(TdmPrincipal *dm, int conta, const QList<LeitorOFX::Transacao> &marcadas,
                     const QString &idioma, QString *erro, QList<qint64> *numeros)
{
    erro->clear();
    if (numeros)
        numeros->clear();
    if (marcadas.isEmpty())
        return Conciliacao::NadaMarcado;

    TransactionGuard transacao(dm->connectionName());
    QList<qint64> gravados;
    bool linhasZero = false;
    // Nothing of it stays: rolled back, the settings row read as stored.
    const auto falha = [&](const QString &motivo) {
        transacao.rollback(motivo);
        Parametros(dm).recarrega();
        *erro = motivo;
        return Conciliacao::Falhou;
    };
    if (!transacao.isActive())
        return falha(transacao.lastError());

    QString nome;
    // An unregistered account is rolled back without reloading the settings, and erro stays empty
    // because ProcuraConta cleared it.
    switch (ProcuraConta(dm, conta, &nome, erro)) {
    case SituacaoConta::Cadastrada:
        break;
    case SituacaoConta::NaoCadastrada:
        transacao.rollback();
        return Conciliacao::ContaNaoCadastrada;
    case SituacaoConta::Erro:
        return falha(*erro);
    }

    QSqlQuery q(dm->database());
    q.setForwardOnly(true);
    QString motivo;
    // The counter as stored, read inside the transaction.
    if (!prepara(q, QStringLiteral("select SEQ_MOVIMENTO from PARAMETROS"), &motivo) || !executa(q, {}, &motivo))
        return falha(motivo);
    if (!q.next())
        return falha(q.lastError().isValid() ? q.lastError().text() : QString());
    // A NULL counter counts as 0, so the first entry gets 1. With 57 stored and three transactions
    // marked, the entries get 58, 59 and 60 and the counter becomes 60.
    qint64 numero = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    // Releases the result so the same query object can be prepared again for the next statement.
    q.finish();

    // Rows 0 where they are missing.
    const struct
    {
        const char *sql;
        const TextoIdiomas &nome;
    } zeros[] = {
        {"insert into CATEGORIA (CAT_CODIGO, CAT_NOME, CAT_OBSERVACAO) select 0, ?, '' from RDB$DATABASE "
         "where not exists (select 1 from CATEGORIA where CAT_CODIGO = 0)",
         ImportacaoOFXTexts::SemCategoria},
        {"insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME, SUB_OBSERVACAO) select 0, ?, '' from RDB$DATABASE "
         "where not exists (select 1 from SUBCATEGORIA where SUB_CODIGO = 0)",
         ImportacaoOFXTexts::SemSubCategoria}};
    for (const auto &z : zeros) {
        if (!prepara(q, QString::fromLatin1(z.sql), &motivo) || !executa(q, {texto(z.nome, idioma)}, &motivo))
            return falha(motivo);
        // The not exists clause keeps each insert to at most one row; any row inserted makes the
        // registers reopen after the commit.
        linhasZero = linhasZero || q.numRowsAffected() != 0;
    }

    if (!prepara(q, QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                   "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                   "MOV_BAIXADO) values (?, ?, ?, ?, 0, 0, ?, ?, ?, ?, 'S')"),
                 &motivo))
        return falha(motivo);
    for (const LeitorOFX::Transacao &t : marcadas) {
        ++numero;
        const QVariant valor = t.valor.toSqlValue();
        if (!executa(q, {numero, conta, t.data, t.data, t.memo.left(LeitorOFX::CaracteresMemo), valor, valor,
                         t.debitoCredito},
                     &motivo))
            return falha(motivo);
        gravados.append(numero);
    }
    // Stores the last number used; marcadas is not empty here, so it is above the value read.
    if (!prepara(q, QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"), &motivo)
        || !executa(q, {numero}, &motivo))
        return falha(motivo);
    if (!transacao.commit())
        return falha(transacao.lastError());

    Parametros(dm).recarrega();
    // The registers the main window keeps open learn of their new rows 0.
    if (linhasZero) {
        for (ClientDataSet *c : {dm->cds_CategoriaCadastra, dm->cds_SubCategoriaCadastra}) {
            if (c->isActive()) {
                c->close();
                c->open();
            }
        }
    }
    // Filled only after the commit, so on any failure numeros stays as cleared at the start.
    if (numeros)
        *numeros = gravados;
    return Conciliacao::Gravada;
}

} // namespace ImportacaoOFX
