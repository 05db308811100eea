/*
 * Both actions build the register's context from its current order; one renders it as a report
 * shown in the preview, the other writes it to a spreadsheet file. The dataset's position is held
 * during the work.
 */
#include "core/listagemcadastro.h"

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "core/planilhacadastros.h"
#include "core/previarelatorio.h"
#include "core/relcadastrostexts.h"
#include "core/retencaocursor.h"
#include "platform/clientdataset.h"
#include "platform/waitcursor.h"

void ImprimeCadastro(TipoCadastro tipo, ClientDataSet *dados, const QString &ordem, QWidget *parent)
{
    // The wait cursor and the retention last until the preview returns.
    const WaitCursor espera;
    RetencaoCursor retencao(dados);
    std::unique_ptr<TfrmRelCadastro> form =
        CriaRelatorioCadastro(dados, ContextoCadastroAtual(tipo, ordem, DestinoCadastro::Relatorio));
    MostraRelatorio(form->relatorio(), parent);
}

bool ExportaCadastroExcel(TipoCadastro tipo, ClientDataSet *dados, const QString &ordem, QWidget *parent)
{
    const QString arquivo = SelecionaArquivoExcel(parent);
    // A cancelled choice leaves with false before the wait cursor appears.
    if (CancelaExcel == QLatin1String("S"))
        return false;
    const WaitCursor espera;
    bool gravou = false;
    {
        RetencaoCursor retencao(dados);
        PlanilhaCadastro planilha(dados, ContextoCadastroAtual(tipo, ordem, DestinoCadastro::Planilha));
        gravou = planilha.grava(arquivo);
        if (!gravou)
            CaixaMensagem(TituloMensagem(IdiomaAtual),
                          RelCadastrosTexts::PlanilhaNaoGravada.em(IdiomaAtual) + planilha.erro(),
                          TipoInformacao);
    }
    if (gravou)
        AbrePlanilhaGravada(arquivo);
    return gravou;
}
