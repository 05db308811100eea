#include "reports/janelasrelatorios.h"

#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "core/dmprincipal.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"
#include "reports/relresumo.h"
#include "summaries/formularioresumo.h"

void RegistraJanelasRelatorios(const RegistraJanela &)
{
    // The print dialog over the current query; the spreadsheet button opens
    // it with ModoSomenteExcel "P".
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Impressao,
                                                 [](const ConsultaAtual &consulta, QWidget *janela) {
                                                     AbreImpressao(consulta, janela);
                                                 });
    // The printed forms of the summaries, for the summary print button.
    DefineRelatorioResumo([](FormularioResumo forma, const ConsultaAtual &consulta, QString &erro) {
        return MontaRelatorioResumo(forma, EntradaDaConsulta(consulta, dmPrincipal), erro);
    });
}
