/*
 * Runs the summary panel's print and spreadsheet buttons for the current query. Printing picks a
 * form from the summary's kind and caption, builds it and previews its report in the panel's
 * window. The spreadsheet path asks for a file, writes it from the query's data and opens it once
 * written. Either failure shows as an information message with its reason.
 */
#include "summaries/saidasresumo.h"

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/previarelatorio.h"
#include "core/relcadastrostexts.h"
#include "core/retencaocursor.h"
#include "core/tiposmensagem.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/painelresumos.h"
#include "summaries/formularioresumo.h"
#include "summaries/planilharesumo.h"
#include "summaries/planilharesumotexts.h"
#include "platform/waitcursor.h"

#include <exception>

namespace {

ClientDataSet *resumos()
{
    // Null when the data module does not exist; RetencaoCursor receives it as it is.
    return dmPrincipal ? dmPrincipal->cds_Resumos : nullptr;
}

void avisa(const TextoIdiomas &texto, const QString &motivo)
{
    // The reason is appended to the translated text with no separator.
    CaixaMensagem(TituloMensagem(IdiomaAtual), TextoNoIdioma(texto, IdiomaAtual) + motivo, TipoInformacao);
}

} // namespace

void sbt_ResumosImprimeClick(ConsultaAtual &consulta, PainelResumos &painel)
{
    // The grid stops following the summary while the report walks it, and
    // follows it again, on the row it stood on, however the print ends.
    const WaitCursor espera;
    RetencaoCursor grade(resumos());
    const FormularioResumo forma = EscolheFormularioResumo(consulta.TipoResumo, consulta.resumo.legenda);
    // A kind and caption with no form print nothing and show no message.
    if (forma == FormularioResumo::Nenhum)
        return;
    QString erro;
    try {
        // The form is released when this block is left, before the grid follows again.
        const std::unique_ptr<RelatorioResumo> formulario = CriaRelatorioResumo(forma, consulta, erro);
        if (!formulario) {
            avisa(PlanilhaResumoTexts::RelatorioNaoGerado, erro);
            return;
        }
        MostraRelatorio(formulario->relatorio(), painel.janela);
    } catch (const std::exception &e) {
        avisa(PlanilhaResumoTexts::RelatorioNaoGerado, QString::fromLocal8Bit(e.what()));
    }
}

void sbt_ResumosExcelClick(ConsultaAtual &consulta, PainelResumos &painel)
{
    // Kinds 6 to 9 have no spreadsheet.
    const int tipo = consulta.TipoResumo;
    if (tipo >= 6 && tipo <= 9)
        return;
    const QString arquivo = SelecionaArquivoExcel(painel.janela);
    // Cancelling the file chooser is read from the global CancelaExcel flag, "S" meaning
    // cancelled.
    if (CancelaExcel == QLatin1String("S"))
        return;
    const WaitCursor espera;
    bool gravou = false;
    {
        RetencaoCursor grade(resumos());
        const DadosPlanilhaResumo dados = DadosPlanilhaDaConsulta(consulta, dmPrincipal);
        PlanilhaResumo planilha(dados);
        planilha.progresso = consulta.progresso;
        gravou = planilha.grava(arquivo);
        if (!gravou)
            avisa(RelCadastrosTexts::PlanilhaNaoGravada, planilha.erro());
    }
    if (gravou)
        AbrePlanilhaGravada(arquivo);
}
