#include "receipts/janelasrecibos.h"

#include "entries/frmvinculaimagenslancamento.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "receipts/frmdadosrecibo.h"
#include "receipts/frmreciboconsulta.h"

#include <QPointer>

void RegistraJanelasRecibos(const RegistraJanela &registra)
{
    // The receipt register's images button and image cell: on a change the
    // register reads its receipts again and comes back to the receipt.
    TfrmReciboConsulta::DefineAberturaImagens([](QWidget *janela, qint64 recSequen) {
        QPointer<TfrmReciboConsulta> registro = qobject_cast<TfrmReciboConsulta *>(janela);
        TfrmVinculaImagensLancamento::VinculaImagens(janela, QStringLiteral("frmReciboConsulta"), recSequen,
                                                     [registro](qint64 chave) {
                                                         if (registro)
                                                             registro->RelerNoRecibo(chave);
                                                     });
    });
    // The period query's receipt button and grid item: the quick receipt of
    // the current query's entry.
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Recibo,
                                                 [](const ConsultaAtual &consulta, QWidget *janela) {
                                                     EmiteReciboRapido(janela, &consulta);
                                                 });
    registra(QStringLiteral("Recibo1"), [](QWidget *principal) -> QDialog * {
        return new TfrmReciboConsulta(principal);
    });
}
