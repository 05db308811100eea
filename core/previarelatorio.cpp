/*
 * Shows a report after counting its pages, through a replaceable viewer that defaults to the modal
 * preview.
 */
#include "core/previarelatorio.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "platform/report/report.h"
#include "platform/report/reportpreview.h"
#include "platform/waitcursor.h"

namespace {
VisualizaRelatorio &visualizacao()
{
    // A function-local static, created on first use. While it holds an empty function, the preview
    // is used.
    static VisualizaRelatorio v;
    return v;
}
} // namespace

void DefineVisualizacaoRelatorio(VisualizaRelatorio visualiza)
{
    visualizacao() = std::move(visualiza);
}

void MostraRelatorio(Report &relatorio, QWidget *parent)
{
    // Laid out under the wait cursor; the preview, modal, under the default.
    const WaitCursor espera;
    // The page total is set before any viewer runs, so texts printed while viewing can show it.
    TextoTotalPaginas = TextoPaginas(relatorio.prepare());
    if (visualizacao())
        visualizacao()(relatorio, parent);
    else
        ReportPreview::showModal(relatorio, IdiomaAtual, parent);
}
