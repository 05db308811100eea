#include "summaries/saidasresumo.h"

// Placeholder until the summary print and spreadsheet land.

void sbt_ResumosImprimeClick(ConsultaAtual &, PainelResumos &)
{
}

void sbt_ResumosExcelClick(ConsultaAtual &, PainelResumos &)
{
}
