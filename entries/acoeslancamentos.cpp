/*
 * Carries out the actions on chosen entries of the movement list: deleting them, marking them
 * settled or not, and duplicating them. Callers turn chosen rows into MOV_SEQUE numbers with
 * SequenciasDasLinhas. Each action then finds its rows by locating those numbers, so the choice
 * stays valid while the list moves. Each action works in one database transaction. On failure,
 * desfaz throws away the pending changes, rolls back, reopens the list, reloads the settings row
 * and hands the reason back to the caller.
 */
#include "entries/acoeslancamentos.h"

#include "core/dmprincipal.h"
#include "core/parametros.h"
#include "core/globals.h"
#include "entries/gravacaoconferida.h"
#include "entries/lancamento.h"
#include "entries/lancamentotexts.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

#include <algorithm>

namespace AcoesLancamentos {

namespace {

const QString Seque = QStringLiteral("MOV_SEQUE");

QString texto(const TextoIdiomas &t, const QString &idioma)
{
    const QString s = t.em(idioma);
    // A language whose column is null falls back to the first, Portuguese column.
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

// Nothing of the action stays: the pending rows go, the transaction is
// rolled back, and the list and the settings row are read as stored.
bool desfaz(TdmPrincipal *dm, TransactionGuard &transacao, const QString &motivo, QString *erro,
            ClientDataSet *lista = nullptr)
{
    ClientDataSet *cds = lista ? lista : dm->cds_MovimentoCadastra;
    // An open edit or insert is cancelled before the cached changes are dropped, so neither
    // survives.
    if (cds->state() == ClientDataSet::State::Edit || cds->state() == ClientDataSet::State::Insert)
        cds->cancel();
    cds->cancelUpdates();
    if (transacao.isActive())
        transacao.rollback(motivo);
    // Closing and reopening reads the list again from the database, after the rollback has undone
    // whatever had been applied.
    cds->close();
    cds->open();
    Parametros(dm).recarrega();
    ExcluiuMovimento = QStringLiteral("N");
    *erro = motivo;
    // Always false, so callers return it as their own result.
    return false;
}

// Why an apply was refused: a row no longer found as read asks for the
// list to be read again.
QString motivoDaAplicacao(const ClientDataSet *cds, const QString &idioma)
{
    return cds->lastApplyRowMissing() ? GravacaoConferida::TextoConsultarNovamente(idioma) : cds->lastApplyError();
}

} // namespace

QList<qint64> SequenciasDasLinhas(const ClientDataSet *lista, const QSet<int> &linhas)
{
    // A set has no order; sorting gives the numbers in list order, so rows 5, 2, 9 give the
    // numbers of rows 2, 5, 9.
    QList<int> ordem(linhas.begin(), linhas.end());
    std::sort(ordem.begin(), ordem.end());
    QList<qint64> r;
    const int campo = lista->fieldIndex(Seque);
    // A list without MOV_SEQUE gives no numbers, and rows outside the list are skipped.
    if (campo < 0)
        return r;
    for (int linha : std::as_const(ordem))
        if (linha >= 0 && linha < lista->recordCount())
            r.append(lista->valueAt(linha, campo).toLongLong());
    return r;
}

bool Exclui(TdmPrincipal *dm, const QList<qint64> &sequencias, QString *erro, ClientDataSet *lista)
{
    ClientDataSet *cds = lista ? lista : dm->cds_MovimentoCadastra;
    erro->clear();
    // Nothing to delete counts as success with an empty error, and no transaction is opened.
    if (!cds->isActive() || sequencias.isEmpty())
        return true;
    TransactionGuard transacao(dm->connectionName());
    if (!transacao.isActive())
        return desfaz(dm, transacao, transacao.lastError(), erro, lista);
    bool excluiu = false;
    for (qint64 s : sequencias) {
        // The current row is checked first, so locate is skipped when the cursor already stands on
        // the number. Numbers no longer in the list are skipped.
        const bool atual = !cds->isEmpty() && cds->recNo() >= 0 && cds->asInteger(Seque) == s;
        if (!atual && !cds->locate(Seque, s))
            continue;
        cds->remove();
        excluiu = true;
    }
    if (!excluiu)
        return true;
    // Any nonzero result of the apply is treated as a failure and undoes the whole delete.
    if (cds->applyUpdates(0) != 0)
        return desfaz(dm, transacao, motivoDaAplicacao(cds, IdiomaAtual), erro, lista);
    // Set before the counter is adjusted; if that or the commit fails, desfaz puts N back.
    ExcluiuMovimento = QStringLiteral("S");
    if (!dm->AjustaSequencialMovimento()) {
        // A counter that could not be stored was told by its save; a
        // highest number that could not be read is told here.
        return desfaz(dm, transacao, dm->qry_Sequencial->lastError(), erro, lista);
    }
    if (!transacao.commit())
        return desfaz(dm, transacao, transacao.lastError(), erro, lista);
    return true;
}

bool AlteraBaixado(TdmPrincipal *dm, const QList<qint64> &sequencias, bool baixa, bool mudaPalavra,
                   const QString &idioma, QString *erro, ClientDataSet *lista)
{
    ClientDataSet *cds = lista ? lista : dm->cds_MovimentoCadastra;
    erro->clear();
    if (!cds->isActive() || sequencias.isEmpty())
        return true;
    // Remembered before locate moves the cursor, and restored only after a successful commit and
    // only while still valid.
    const ClientDataSet::Bookmark lembrado = cds->bookmark();
    TransactionGuard transacao(dm->connectionName());
    if (!transacao.isActive())
        return desfaz(dm, transacao, transacao.lastError(), erro, lista);
    const QString letra = baixa ? QStringLiteral("S") : QStringLiteral("N");
    // MOV_BAIXADO keeps the letter S or N. When mudaPalavra asks, BAIXADO also gets the word in
    // the caller's language.
    const QString palavra = texto(baixa ? LancamentoTexts::Sim : LancamentoTexts::Nao, idioma);
    for (qint64 s : sequencias) {
        if (!cds->locate(Seque, s))
            continue;
        cds->edit();
        cds->setValue(QStringLiteral("MOV_BAIXADO"), letra);
        if (mudaPalavra)
            cds->setValue(QStringLiteral("BAIXADO"), palavra);
        // A refused post undoes every row already changed in this call, not only this one.
        if (!cds->post())
            return desfaz(dm, transacao, cds->lastError(), erro, lista);
    }
    if (cds->applyUpdates(0) != 0)
        return desfaz(dm, transacao, motivoDaAplicacao(cds, idioma), erro, lista);
    if (!transacao.commit())
        return desfaz(dm, transacao, transacao.lastError(), erro, lista);
    if (cds->bookmarkValid(lembrado))
        cds->gotoBookmark(lembrado);
    return true;
}

ResultadoDuplicacao Duplica(TdmPrincipal *dm, const QList<qint64> &sequencias, const Duplicacao::Escolha &escolha,
                            const QString &idioma)
{
    using namespace Lancamento;
    ResultadoDuplicacao r;
    ClientDataSet *cds = dm->cds_MovimentoCadastra;
    // An unconfirmed choice or nothing to copy returns the default-built result, without opening a
    // transaction.
    if (!cds->isActive() || sequencias.isEmpty() || !escolha.confirmada)
        return r;

    // The entries as listed, read before the first copy moves the list.
    struct Origem
    {
        Campos campos;
        Gravacao gravacao;
    };
    QList<Origem> origens;
    const QString nao = texto(LancamentoTexts::Nao, idioma);
    const std::optional<Money> previsto = escolha.previsto();
    const std::optional<Money> realizado = escolha.realizado();
    for (qint64 s : sequencias) {
        if (!cds->locate(QStringLiteral("MOV_SEQUE"), s))
            continue;
        Origem o;
        Campos &c = o.campos;
        c.parcelas = QStringLiteral("1");
        c.subCategoria = cds->asString(QStringLiteral("MOV_SUBCAT"));
        c.categoria = cds->asString(QStringLiteral("MOV_CODCAT"));
        c.descricao = cds->asString(QStringLiteral("MOV_DESMOV"));
        c.debitoCredito = texto(cds->asString(QStringLiteral("MOV_DEBCRE")) == QLatin1String("D")
                                    ? LancamentoTexts::Debito
                                    : LancamentoTexts::Credito,
                                idioma);
        // Copies always start as not settled, whatever the original was.
        c.baixado = nao;
        Gravacao &g = o.gravacao;
        g.modo = Modo::Duplicacao;
        g.conta = int(cds->asInteger(QStringLiteral("MOV_CODCON")));
        // A code that is not a whole number becomes -1. registrado answers -1 as not registered
        // without running a query, so only that entry is refused.
        g.categoria = CodigoInteiro(c.categoria).value_or(-1);
        g.subCategoria = CodigoInteiro(c.subCategoria).value_or(-1);
        // An amount given in the choice replaces the original's; otherwise the copy keeps the
        // original's amounts.
        g.valorPrevisto = previsto.value_or(Money::fromCents(cds->asScaled(QStringLiteral("MOV_VALPRE"))));
        g.valorRealizado = realizado.value_or(Money::fromCents(cds->asScaled(QStringLiteral("MOV_VALREA"))));
        g.debitoCredito = LetraDebitoCredito(c.debitoCredito);
        g.baixado = LetraBaixado(c.baixado);
        g.observacao = ObservacaoGravada(cds->asString(QStringLiteral("MOV_OBSERVACAO")).trimmed());
        g.parcelas = PlanoParcelas(escolha.dataMovimento, escolha.dataEfetivacao, 1, c.parcelas, c.descricao, false,
                                   idioma);
        for (int i = 1; i <= 4; ++i) {
            const QString n = QString::number(i);
            g.imagens.append(cds->value(QStringLiteral("MOV_IMAGEM") + n).toByteArray());
            g.notasImagens.append(cds->asString(QStringLiteral("MOV_OBSIMG") + n));
        }
        origens.append(o);
    }

    TransactionGuard transacao(dm->connectionName());
    const auto falha = [&](const QString &motivo) {
        r.ok = false;
        // A failed result keeps only the error. Numbers already saved and refusals are cleared,
        // because the rollback undoes them.
        r.numeros.clear();
        r.recusas.clear();
        desfaz(dm, transacao, motivo, &r.erro);
        return r;
    };
    if (!transacao.isActive())
        return falha(transacao.lastError());

    // The save's checks on the codes: they must be registered.
    const auto registrado = [](SingleQuery *q, const char *parametro, int codigo, bool *ok) {
        *ok = true;
        // ok separates a failed query, which fails the whole duplication, from a code that is not
        // found, which refuses only that entry.
        if (codigo < 0)
            return false;
        q->setParam(QLatin1String(parametro), codigo);
        if (!q->open()) {
            *ok = false;
            return false;
        }
        return !q->isEmpty();
    };
    for (const Origem &o : std::as_const(origens)) {
        // An entry failing the field checks is refused with its message, and the other entries go
        // on.
        if (const std::optional<Falha> f = VerificaCampos(o.campos, idioma)) {
            r.recusas.append(f->mensagem);
            continue;
        }
        bool ok = true;
        SingleQuery *categorias = dm->qry_CategoriaMovimentoPesquisa.get();
        if (!registrado(categorias, "CODCAT", o.gravacao.categoria, &ok)) {
            if (!ok)
                return falha(categorias->lastError());
            r.recusas.append(texto(LancamentoTexts::CategoriaNaoCadastrada, idioma));
            continue;
        }
        SingleQuery *subCategorias = dm->qry_SubCategoriaMovimentoPesquisa.get();
        if (!registrado(subCategorias, "SUBCAT", o.gravacao.subCategoria, &ok)) {
            if (!ok)
                return falha(subCategorias->lastError());
            r.recusas.append(texto(LancamentoTexts::SubCategoriaNaoCadastrada, idioma));
            continue;
        }
        QString erro;
        QList<qint64> numeros;
        // Any save error rolls back every copy made so far in this call.
        if (!Grava(dm, o.gravacao, idioma, &erro, &numeros))
            return falha(erro);
        r.numeros.append(numeros);
    }
    if (!transacao.commit())
        return falha(transacao.lastError());
    // The settings row is read again after the commit, so the program sees what the saves stored.
    Parametros(dm).recarrega();
    return r;
}

} // namespace AcoesLancamentos
