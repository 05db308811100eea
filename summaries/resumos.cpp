#include "summaries/resumos.h"

#include "core/dmprincipal.h"
#include "platform/clientdataset.h"

namespace {

// The start of DATORD a date kind's row of that date has; empty for the
// other kinds and without a date.
QString chaveData(int tipo, const QDate &data)
{
    if (!data.isValid())
        return QString();
    switch (tipo) {
    case 1: case 10: return data.toString(QStringLiteral("yyyyMMdd"));
    case 2: case 11: return data.toString(QStringLiteral("yyyyMM"));
    case 3: case 12: return data.toString(QStringLiteral("yyyy"));
    default: return QString();
    }
}

// The date of the listing's current row on the last run's date basis.
QDate dataDaLinhaAtual(const ConsultaAtual &consulta)
{
    const ClientDataSet *l = consulta.listagem;
    const int linha = consulta.linhaAtual();
    if (!l || linha < 0)
        return QDate();
    const QString campo = consulta.filtroConsultado.porDataMovimento ? QStringLiteral("MOV_DATMOV")
                                                                     : QStringLiteral("MOV_DATEFE");
    return l->valueAt(linha, l->fieldIndex(campo)).toDate();
}

std::optional<Money> valor(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return Money::fromCents(v.toLongLong());
}

} // namespace

bool AbreResumoNaConsulta(TdmPrincipal &dm, ConsultaAtual &consulta, int tipo, QString &erro)
{
    ClientDataSet *resumos = dm.cds_Resumos;
    // The rows keep the statement's order until a title sorts them.
    resumos->setIndexName(QString());
    consulta.UltimoTipoResumo = tipo;
    consulta.resumo.linhas.clear();
    const QString chave = chaveData(tipo, dataDaLinhaAtual(consulta));

    InstrucaoSql instrucao;
    bool ok = SqlResumoNaConsulta(tipo, consulta, instrucao, erro);
    if (ok) {
        resumos->close();
        instrucao.aplicaEm(resumos);
        ok = resumos->open();
        if (!ok)
            erro = resumos->lastError();
    }
    if (!ok) {
        // An empty summary, not a closed one; no kind counts as built, so
        // the same kind is built again when asked for.
        resumos->createDataSet(resumos->declaredFields());
        consulta.UltimoTipoResumo = 0;
        return false;
    }
    // The date kinds stand on the listing row's date; the first row stays
    // current when none has it.
    if (!chave.isEmpty())
        resumos->locate(QStringLiteral("DATORD"), chave, ClientDataSet::PartialKey);
    consulta.resumo.linhas = LeLinhasResumo(resumos);
    return true;
}

QList<LinhaResumo> LeLinhasResumo(ClientDataSet *resumos)
{
    QList<LinhaResumo> linhas;
    if (!resumos || !resumos->isActive())
        return linhas;
    const auto campo = [resumos](const char *nome) { return resumos->fieldIndex(QLatin1String(nome)); };
    const int diamesano = campo("DIAMESANO"), datord = campo("DATORD"), conta = campo("CONTA"),
              categ = campo("CATEG"), subcateg = campo("SUBCATEG"), desoco = campo("DESOCO"),
              credito = campo("CREDITO"), debito = campo("DEBITO"), saldo = campo("SALDO"),
              saldomov = campo("SALDOMOV"), saldoefe = campo("SALDOEFE");
    const int n = resumos->recordCount();
    linhas.reserve(n);
    // Read by walk position: the current row does not move.
    for (int i = 0; i < n; ++i) {
        LinhaResumo l;
        l.DIAMESANO = resumos->valueAt(i, diamesano).toString();
        l.DATORD = resumos->valueAt(i, datord).toString();
        l.CONTA = resumos->valueAt(i, conta).toInt();
        l.CATEG = resumos->valueAt(i, categ).toInt();
        l.SUBCATEG = resumos->valueAt(i, subcateg).toInt();
        l.DESOCO = resumos->valueAt(i, desoco).toString();
        l.CREDITO = valor(resumos->valueAt(i, credito));
        l.DEBITO = valor(resumos->valueAt(i, debito));
        l.SALDO = valor(resumos->valueAt(i, saldo));
        l.SALDOMOV = valor(resumos->valueAt(i, saldomov));
        l.SALDOEFE = valor(resumos->valueAt(i, saldoefe));
        linhas.append(l);
    }
    return linhas;
}
