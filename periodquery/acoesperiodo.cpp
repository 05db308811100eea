#include "periodquery/acoesperiodo.h"

#include "core/dmprincipal.h"
#include "core/parametros.h"
#include "entries/acoeslancamentos.h"
#include "entries/lancamentotexts.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

namespace AcoesPeriodo {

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

bool AlteraBaixado(TdmPrincipal *dm, ClientDataSet *listagem, const QList<qint64> &sequencias, bool baixa,
                   const QString &idioma, QString *erro)
{
    return AcoesLancamentos::AlteraBaixado(dm, sequencias, baixa, true, idioma, erro, listagem);
}

bool Exclui(TdmPrincipal *dm, ClientDataSet *listagem, const QList<qint64> &sequencias, QString *erro)
{
    return AcoesLancamentos::Exclui(dm, sequencias, erro, listagem);
}

bool ExcluiImagens(TdmPrincipal *dm, const QList<qint64> &sequencias, QString *erro)
{
    erro->clear();
    if (sequencias.isEmpty())
        return true;
    TransactionGuard transacao(dm->connectionName());
    if (!transacao.isActive()) {
        *erro = transacao.lastError();
        return false;
    }
    for (qint64 s : sequencias) {
        if (!dm->ExecutaDireto(QStringLiteral("update MOVIMENTO set MOV_IMAGEM1 = null, MOV_IMAGEM2 = null, "
                                              "MOV_IMAGEM3 = null, MOV_IMAGEM4 = null, MOV_OBSIMG1 = null, "
                                              "MOV_OBSIMG2 = null, MOV_OBSIMG3 = null, MOV_OBSIMG4 = null "
                                              "where MOV_SEQUE = ?"),
                               {s})) {
            *erro = dm->lastError();
            transacao.rollback(*erro);
            return false;
        }
    }
    if (!transacao.commit()) {
        *erro = transacao.lastError();
        return false;
    }
    return true;
}

ResultadoDuplicacao Duplica(TdmPrincipal *dm, ClientDataSet *listagem, const QList<qint64> &sequencias,
                            const Duplicacao::Escolha &escolha, bool porDataMovimento, const QDate &dataInicial,
                            const EditorPeriodo::Pesquisador &pesquisa, const QString &idioma)
{
    using namespace EditorPeriodo;
    ResultadoDuplicacao r;
    if (!listagem->isActive() || sequencias.isEmpty() || !escolha.confirmada)
        return r;

    // The sources as listed, read before the first copy changes the listing.
    QList<Linha> origens;
    for (qint64 s : sequencias)
        if (listagem->locate(QStringLiteral("MOV_SEQUE"), s))
            origens << LinhaAtual(listagem);

    TransactionGuard transacao(dm->connectionName());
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
        c.baixado = Texto(LancamentoTexts::Nao, idioma);
        c.parcelas = QStringLiteral("1");
        const Verificacao v = VerificaGravacao(c, QStringLiteral("D"), origem, pesquisa, idioma);
        if (v.resultado == Verificacao::Recusa) {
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
        if (!Grava(dm, listagem, g, idioma, &erro, &numeros))
            return falha(erro);
        r.numeros << numeros;
        r.recalculaSaldoAnterior = r.recalculaSaldoAnterior
                                   || RecalculaSaldoAnterior(plano, porDataMovimento, dataInicial);
    }
    if (!transacao.commit())
        return falha(transacao.lastError());
    Parametros(dm).recarrega();
    return r;
}

} // namespace AcoesPeriodo

QString ModoSomenteExcel;
