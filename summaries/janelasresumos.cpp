#include "summaries/janelasresumos.h"

#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "summaries/frmmovimentotipograficos.h"
#include "summaries/frmsaldocontas.h"
#include "summaries/painelresumo.h"

void RegistraJanelasResumos(const RegistraJanela &registra)
{
    // The main window's account balances.
    registra(QStringLiteral("SaldoContas1"), &AbreSaldoContas);
    // The period query's charts button: the charts of the current query.
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Graficos, &AbreGraficos);
    // The summary panel: its buttons, its grid and every rebuild.
    TfrmMovimentoConsultaPeriodo::DefineResumos(&GanchoResumos);
}
