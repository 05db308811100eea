/*
 * Carries out the period query's actions on entries chosen by number. Two readers turn the listing
 * into numbers; the posting, deletion and picture-clearing actions each hand a per-entry write to
 * escreveListados, which opens one transaction, finds each number's row in the listing, passes
 * that row's identity to the write and rolls everything back on the first refusal. Duplica opens
 * its own transaction, snapshots the source rows and sends each through the editor's checks and
 * save. Every failure reloads Parametros; Exclui also sets the global ExcluiuMovimento, and
 * ModoSomenteExcel is defined here.
 */
#include "periodquery/acoesperiodo.h"

#include "core/dmprincipal.h"
#include "core/parametros.h"
#include "entries/acoeslancamentos.h"
#include "entries/gravacaoconferida.h"
#include "entries/lancamentotexts.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

#include <functional>

namespace AcoesPeriodo {

// Empty when the listing is null or inactive; otherwise reads MOV_SEQUE row by row by index, so a
// number listed twice appears twice.
QList<qint64> SequenciasListadas(const ClientDataSet *listagem)
{
    QList<qint64> r;
    if (!listagem || !listagem->isActive())
        return r;
    const int campo = listagem->fieldIndex(QStringLiteral("MOV_SEQUE"));
    for (int i = 0; i < listagem->recordCount(); ++i)
        r << listagem->valueAt(i, campo).toLongLong();
    return r;
}

// The result follows the listing's row order, not the order of sequencias. A row counts only when
// IMAGEM, trimmed, is exactly "S". Example: given {7, 3} and rows 3 'S', 5 'S', 7 'N', the result
// is {3}. The contains test is linear, so the cost is rows times numbers given.
QList<qint64> SequenciasComImagem(const ClientDataSet *listagem, const QList<qint64> &sequencias)
{
    QList<qint64> r;
    if (!listagem || !listagem->isActive())
        return r;
    const int seque = listagem->fieldIndex(QStringLiteral("MOV_SEQUE"));
    const int imagem = listagem->fieldIndex(QStringLiteral("IMAGEM"));
    for (int i = 0; i < listagem->recordCount(); ++i) {
        const qint64 s = listagem->valueAt(i, seque).toLongLong();
        if (sequencias.contains(s) && listagem->valueAt(i, imagem).toString().trimmed() == QLatin1String("S"))
            r << s;
    }
    return r;
}

namespace {

using GravacaoConferida::Resultado;
using Escrita = std::function<Resultado(GravacaoConferida::Escritor &, const GravacaoConferida::Identidade &,
                                        int posicao)>;

// One write per listed entry, in one transaction: an entry that is no
// longer the one read stops it all and asks for the query again; one whose
// written columns changed since the read is left alone (deixados).
// antesDoFim runs inside the transaction after the writes.
bool escreveListados(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias,
                     const QString &idioma, QString *erro, QList<qint64> *deixados, const Escrita &escreve,
                     const std::function<bool(QString *)> &antesDoFim = {})
{
    // Both outputs are cleared first so a caller never sees values left from an earlier call,
    // whatever the outcome.
    erro->clear();
    if (deixados)
        deixados->clear();
    // Nothing to do returns true without opening a transaction, so antesDoFim does not run either.
    if (sequencias.isEmpty() || !listagem || !listagem->isActive())
        return true;
    // The number-to-row map is built once, before any write, from the listing as it was read.
    const QHash<qint64, int> posicoes = GravacaoConferida::Posicoes(listagem);
    QList<qint64> alteradas;
    TransactionGuard transacao(dm->connectionName());
    // Stores the reason, rolls back only when the transaction is still open, reloads Parametros
    // and returns false, so every failure path can be written as return falha(...).
    const auto falha = [&](const QString &motivo) {
        *erro = motivo;
        if (transacao.isActive())
            transacao.rollback(motivo);
        Parametros(dm).recarrega();
        return false;
    };
    if (!transacao.isActive())
        return falha(transacao.lastError());
    {
        // The inner braces end the writer's lifetime before antesDoFim and the commit run.
        GravacaoConferida::Escritor escritor(dm->connectionName());
        for (qint64 s : sequencias) {
            const auto posicao = posicoes.constFind(s);
            // A number the listing no longer holds is treated like an entry that changed identity:
            // the whole action stops and the query must be run again.
            if (posicao == posicoes.cend())
                return falha(GravacaoConferida::TextoConsultarNovamente(idioma));
            // Escrito moves on; Alterado records the number and moves on, so one changed entry
            // does not cancel the others; Outro and Erro abort, the latter with the writer's own
            // text.
            switch (escreve(escritor, GravacaoConferida::IdentidadeDaLinha(listagem, *posicao), *posicao)) {
            case Resultado::Escrito:
                break;
            case Resultado::Alterado:
                alteradas << s;
                break;
            case Resultado::Outro:
                return falha(GravacaoConferida::TextoConsultarNovamente(idioma));
            case Resultado::Erro:
                return falha(escritor.erro());
            }
        }
    }
    QString motivo;
    // Runs after all writes and before the commit, so its failure also undoes every write.
    if (antesDoFim && !antesDoFim(&motivo))
        return falha(motivo);
    if (!transacao.commit())
        return falha(transacao.lastError());
    // Filled only after a successful commit; on any failure it stays as cleared at the start.
    if (deixados)
        *deixados = alteradas;
    return true;
}

} // namespace

bool AlteraBaixado(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias, bool baixa,
                   const QString &idioma, QString *erro, QList<qint64> *deixados)
{
    // The value read is passed as the one expected, so an entry whose MOV_BAIXADO changed since
    // the read comes back Alterado. Example: read 'N' with baixa true writes 'S'; read 'S' writes
    // nothing and counts as written.
    const QString coluna = QStringLiteral("MOV_BAIXADO");
    const QString letra = baixa ? QStringLiteral("S") : QStringLiteral("N");
    return escreveListados(dm, listagem, sequencias, idioma, erro, deixados,
                           [&](GravacaoConferida::Escritor &e, const GravacaoConferida::Identidade &id, int posicao) {
                               const QVariant lido = GravacaoConferida::ValorLido(listagem, posicao, coluna);
                               // Already as asked when read: nothing to write.
                               if (lido.toString() == letra)
                                   return Resultado::Escrito;
                               return e.atualiza(id, {coluna}, {letra}, {lido});
                           });
}

// When sequencias is empty nothing runs, the counter is not adjusted and ExcluiuMovimento is left
// as it was.
bool Exclui(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias, const QString &idioma,
            QString *erro)
{
    const bool ok = escreveListados(
        dm, listagem, sequencias, idioma, erro, nullptr,
        [](GravacaoConferida::Escritor &e, const GravacaoConferida::Identidade &id, int) { return e.exclui(id); },
        [dm](QString *motivo) {
            // The counter follows the deletions, in their transaction.
            ExcluiuMovimento = QStringLiteral("S");
            if (dm->AjustaSequencialMovimento())
                return true;
            *motivo = dm->qry_Sequencial->lastError();
            return false;
        });
    // Any failure, including one before antesDoFim ran, resets the flag to "N".
    if (!ok)
        ExcluiuMovimento = QStringLiteral("N");
    return ok;
}

bool ExcluiImagens(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<qint64> &sequencias,
                   const QString &idioma, QString *erro)
{
    static const QStringList colunas = {
        QStringLiteral("MOV_IMAGEM1"), QStringLiteral("MOV_IMAGEM2"), QStringLiteral("MOV_IMAGEM3"),
        QStringLiteral("MOV_IMAGEM4"), QStringLiteral("MOV_OBSIMG1"), QStringLiteral("MOV_OBSIMG2"),
        QStringLiteral("MOV_OBSIMG3"), QStringLiteral("MOV_OBSIMG4")};
    // One null string per column, paired with colunas by position, so both lists must keep the
    // same length.
    const QList<QVariant> nulos(colunas.size(), QVariant(QMetaType::fromType<QString>()));
    return escreveListados(dm, listagem, sequencias, idioma, erro, nullptr,
                           [&](GravacaoConferida::Escritor &e, const GravacaoConferida::Identidade &id, int) {
                               return e.atualiza(id, colunas, nulos);
                           });
}

ResultadoDuplicacao Duplica(TdmPrincipal *dm, ClientDataSet *listagem, const QList<qint64> &sequencias,
                            const Duplicacao::Escolha &escolha, bool porDataMovimento, const QDate &dataInicial,
                            const EditorPeriodo::Pesquisador &pesquisa, const QString &idioma)
{
    using namespace EditorPeriodo;
    ResultadoDuplicacao r;
    // Returns the default result (ok, no copies, no refusals) when there is nothing to copy or the
    // dialog was not confirmed.
    if (!listagem->isActive() || sequencias.isEmpty() || !escolha.confirmada)
        return r;

    // The sources as listed, read before the first copy changes the listing.
    QList<Linha> origens;
    // locate moves the listing's current row, which LinhaAtual then reads; a number not found is
    // skipped silently, with no refusal recorded.
    for (qint64 s : sequencias)
        if (listagem->locate(QStringLiteral("MOV_SEQUE"), s))
            origens << LinhaAtual(listagem);

    TransactionGuard transacao(dm->connectionName());
    // Clears the copies and refusals as well, because the rollback undoes every copy already
    // saved.
    const auto falha = [&](const QString &motivo) {
        if (transacao.isActive())
            transacao.rollback(motivo);
        Parametros(dm).recarrega();
        r.ok = false;
        r.erro = motivo;
        r.numeros.clear();
        r.recusas.clear();
        r.recalculaSaldoAnterior = false;
        return r;
    };
    if (!transacao.isActive())
        return falha(transacao.lastError());

    for (const Linha &origem : std::as_const(origens)) {
        // The editor filled from the source: not posted, one instalment.
        Campos c = CamposDaLinha(origem, idioma);
        // Each copy starts as not posted, in the language's word for "No", with a single
        // instalment, whatever the source had.
        c.baixado = Texto(LancamentoTexts::Nao, idioma);
        c.parcelas = QStringLiteral("1");
        const Verificacao v = VerificaGravacao(c, QStringLiteral("D"), origem, pesquisa, idioma);
        if (v.resultado == Verificacao::Recusa) {
            // A refusal with message 0 and an error text is a database failure and stops
            // everything; any other refusal keeps its text and goes on to the next source.
            if (v.mensagem == 0 && !v.erro.isEmpty())
                return falha(v.erro);
            r.recusas << v.texto;
            continue;
        }
        const QList<Lancamento::Parcela> plano =
            Parcelas(c, QStringLiteral("D"), false, escolha.dataMovimento, escolha.dataEfetivacao, idioma);
        const Lancamento::Gravacao g =
            MontaGravacao(c, QStringLiteral("D"), origem, plano, escolha.previsto(), escolha.realizado());
        QString erro;
        QList<qint64> numeros;
        // Grava writes inside this transaction, so a later failure also undoes the copies saved so
        // far.
        if (!Grava(dm, listagem, g, idioma, &erro, &numeros))
            return falha(erro);
        r.numeros << numeros;
        // Once any copy's plan lies before the period's start, the flag stays true for the rest of
        // the loop.
        r.recalculaSaldoAnterior = r.recalculaSaldoAnterior
                                   || RecalculaSaldoAnterior(plano, porDataMovimento, dataInicial);
    }
    if (!transacao.commit())
        return falha(transacao.lastError());
    // Parametros is reloaded after a successful commit too, so it is reloaded whatever the
    // outcome.
    Parametros(dm).recarrega();
    return r;
}

} // namespace AcoesPeriodo

// Starts empty; set to "P" and emptied by the print dialog's opener and closer.
QString ModoSomenteExcel;
