#pragma once

class ConsultaAtual;
struct PainelResumos;

// The summary panel's two outputs of the summary on screen: the print
// button (the form its kind and sort caption choose, previewed) and the
// spreadsheet button. Both read the current query's summary state and last
// run, never the period query's widgets.
void sbt_ResumosImprimeClick(ConsultaAtual &consulta, PainelResumos &painel);
void sbt_ResumosExcelClick(ConsultaAtual &consulta, PainelResumos &painel);
