#include "summaries/resumos.h"

// Placeholder until the summary statements land: no statement, no rows.

bool SqlResumoNaConsulta(int, const ConsultaAtual &, InstrucaoSql &instrucao, QString &erro)
{
    instrucao = InstrucaoSql();
    erro = QStringLiteral("Resumo indisponível");
    return false;
}

bool AbreResumoNaConsulta(TdmPrincipal &, ConsultaAtual &consulta, int tipo, QString &)
{
    consulta.UltimoTipoResumo = tipo;
    consulta.resumo.linhas.clear();
    return true;
}

QList<LinhaResumo> LeLinhasResumo(ClientDataSet *)
{
    return {};
}
