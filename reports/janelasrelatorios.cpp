#include "reports/janelasrelatorios.h"

#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"

void RegistraJanelasRelatorios(const RegistraJanela &)
{
    // The print dialog over the current query; the spreadsheet button opens
    // it with ModoSomenteExcel "P".
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Impressao,
                                                 [](const ConsultaAtual &consulta, QWidget *janela) {
                                                     AbreImpressao(consulta, janela);
                                                 });
}
