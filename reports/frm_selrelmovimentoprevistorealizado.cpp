/*
 * Builds the period query's print dialog in code: two radio choices plus print, spreadsheet and
 * exit buttons. On its first show, the dialog applies the language's texts and positions and
 * widens to fit them. The spreadsheet button takes the print button's place when ModoSomenteExcel
 * is "P". Both actions snapshot the query into a ConsultaImpressa: the context and listing always,
 * and the previous balances for the comparison only. That snapshot goes either to a report preview
 * or to a PlanilhaPeriodo. The query is held by reference, so it must outlive the dialog;
 * AbreImpressao runs the dialog modally for that reason.
 */
#include "reports/frm_selrelmovimentoprevistorealizado.h"

#include "core/aplicatextos.h"
#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/previarelatorio.h"
#include "core/relcadastrostexts.h"
#include "core/tiposmensagem.h"
#include "periodquery/acoesperiodo.h"
#include "reports/planilhasperiodo.h"
#include "reports/relmovimentoconsultaperiodo.h"
#include "reports/relmovimentoprevistorealizado.h"
#include "reports/selrelmovimentotexts.h"
#include "platform/waitcursor.h"

#include <QRadioButton>
#include <QToolButton>

namespace {

// The caption colour is set through the palette's WindowText role, which a radio button uses for
// its text.
QRadioButton *radio(QWidget *pai, const char *nome, const QRect &r, const char *legenda, const char *dica)
{
    auto *b = new QRadioButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(r);
    b->setToolTip(QString::fromUtf8(dica));
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, QColor(0, 102, 204)); // clHotLight
    b->setPalette(p);
    return b;
}

QToolButton *botao(QWidget *pai, const char *nome, QStyle::StandardPixmap icone, const QRect &r, const char *legenda,
                   const char *dica)
{
    // BotaoBarra receives no y coordinate, so the button is moved to the rectangle's top-left
    // afterwards.
    QToolButton *b = BotaoBarra(pai, nome, icone, r.x(), r.width(), r.height());
    b->move(r.topLeft());
    b->setText(QString::fromUtf8(legenda));
    b->setToolTip(QString::fromUtf8(dica));
    return b;
}

} // namespace

Tfrm_SelRelMovimentoPrevistoRealizado::Tfrm_SelRelMovimentoPrevistoRealizado(const ConsultaAtual &consulta, QWidget *parent)
    : QDialog(parent), m_consulta(consulta)
{
    setObjectName(QStringLiteral("frm_SelRelMovimentoPrevistoRealizado"));
    setWindowTitle(TituloTela(QStringLiteral("Impressão")));
    // No system menu: Sair is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(11);
    setFont(fonte);
    // This is the starting size only; FormShow may widen it once the translated captions are
    // known.
    setFixedSize(242, 109);

    rb_RelatorioMovimento = radio(this, "rb_RelatorioMovimento", QRect(8, 10, 137, 17), "Relatório Lançamentos",
                                  "Seleciona a opção de impressão de lançamentos");
    rb_ComparativoPrevistoRealizado =
        radio(this, "rb_ComparativoPrevistoRealizado", QRect(8, 33, 255, 17), "Relatório Comparativo Previsto e Realizado",
              "Seleciona a impressão  do comparativo previsto e realizado");
    // The entries listing is the default choice.
    rb_RelatorioMovimento->setChecked(true);
    sbt_ExportaExcel = botao(this, "sbt_ExportaExcel", QStyle::SP_FileDialogDetailedView, QRect(7, 56, 48, 41),
                             "E&xcel", "Exporta para Excel");
    QPalette p = sbt_ExportaExcel->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 102, 204));
    sbt_ExportaExcel->setPalette(p);
    // Kept hidden until FormShow finds ModoSomenteExcel "P".
    sbt_ExportaExcel->hide();
    sbt_MovimentoImprimir = botao(this, "sbt_MovimentoImprimir", QStyle::SP_FileDialogContentsView,
                                  QRect(65, 57, 48, 41), "I&mprimir", "Imprime a opção selecionada");
    sbt_MovimentoConsultaPeriodoSair = botao(this, "sbt_MovimentoConsultaPeriodoSair", QStyle::SP_DialogCloseButton,
                                             QRect(119, 56, 56, 41), "&Sair", "Sai da tela de impressão ");
    // The bool results of the handlers are dropped here; they serve direct callers.
    connect(sbt_MovimentoImprimir, &QToolButton::clicked, this, [this] { sbt_MovimentoImprimirClick(); });
    connect(sbt_ExportaExcel, &QToolButton::clicked, this, [this] { sbt_ExportaExcelClick(); });
    connect(sbt_MovimentoConsultaPeriodoSair, &QToolButton::clicked, this,
            [this] { sbt_MovimentoConsultaPeriodoSairClick(); });
}

void Tfrm_SelRelMovimentoPrevistoRealizado::showEvent(QShowEvent *event)
{
    // The flag makes FormShow run on the first show only, so re-showing does not reapply texts or
    // grow the width again.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void Tfrm_SelRelMovimentoPrevistoRealizado::FormShow()
{
    // Texts and positions are applied before measuring, because the radio captions change with the
    // language.
    AplicaTextos(this, SelRelMovimentoTexts::Controles(), IdiomaAtual);
    AplicaPosicoes(this, SelRelMovimentoTexts::Posicoes(), IdiomaAtual);
    // Each radio as wide as its caption, and the dialog wide enough for
    // both: a long caption is not cut at the dialog's edge.
    int largura = width();
    for (QRadioButton *r : {rb_RelatorioMovimento, rb_ComparativoPrevistoRealizado}) {
        r->resize(r->sizeHint().width(), r->height());
        // A radio at x 8 with a hint width of 260 has right() 267, so the dialog becomes at least
        // 276 wide.
        largura = qMax(largura, r->geometry().right() + 9);
    }
    setFixedSize(largura, height());
    // In "P" mode, printing is hidden and the spreadsheet button moves to x 55 to take its place.
    if (ModoSomenteExcel == QLatin1String("P")) {
        sbt_MovimentoImprimir->hide();
        sbt_ExportaExcel->move(55, sbt_ExportaExcel->y());
        sbt_ExportaExcel->show();
    }
}

namespace {

// The comparison's previous balances; a failed run is told and stops it.
bool saldos(const ConsultaAtual &consulta, ConsultaImpressa &impressa)
{
    // On failure, the error is shown in a message box and the caller stops before building the
    // report.
    impressa.saldos = SaldosDaConsulta(consulta, dmPrincipal);
    if (impressa.saldos.ok)
        return true;
    CaixaMensagem(TituloMensagem(IdiomaAtual), impressa.saldos.erro, TipoInformacao);
    return false;
}

} // namespace

bool Tfrm_SelRelMovimentoPrevistoRealizado::sbt_MovimentoImprimirClick()
{
    // The wait cursor lives until the method returns, covering the look-ups and the preview.
    const WaitCursor espera;
    ConsultaImpressa impressa;
    impressa.contexto = ContextoDaConsulta(m_consulta, dmPrincipal, DestinoImpressao::Relatorio);
    LeListagem(m_consulta.listagem, impressa.listagem);
    if (rb_RelatorioMovimento->isChecked()) {
        TfrmRelMovimentoConsultaPeriodo relatorio(impressa);
        MostraRelatorio(relatorio.qrp_RelMovimentoConsultaPeriodo, this);
        return true;
    }
    // The previous balances are run only for the comparison; the listing report does not need
    // them.
    if (!saldos(m_consulta, impressa))
        return false;
    Tfrm_RelMovimentoPrevistoRealizado relatorio(impressa);
    MostraRelatorio(relatorio.qrp_RelMovimentoPrevistoRealizado, this);
    return true;
}

bool Tfrm_SelRelMovimentoPrevistoRealizado::sbt_ExportaExcelClick()
{
    // The file is chosen before any work. A cancelled choice is signalled through CancelaExcel
    // "S", not by the returned name.
    const QString arquivo = SelecionaArquivoExcel(this);
    if (CancelaExcel == QLatin1String("S"))
        return false;
    const WaitCursor espera;
    ConsultaImpressa impressa;
    impressa.contexto = ContextoDaConsulta(m_consulta, dmPrincipal, DestinoImpressao::Planilha);
    LeListagem(m_consulta.listagem, impressa.listagem);
    const bool lancamentos = rb_RelatorioMovimento->isChecked();
    // The && short-circuits, so the balances query runs only when the comparison is chosen.
    if (!lancamentos && !saldos(m_consulta, impressa))
        return false;
    PlanilhaPeriodo planilha(lancamentos ? PlanilhaPeriodo::Tipo::Lancamentos : PlanilhaPeriodo::Tipo::PrevistoRealizado,
                             impressa);
    // The query's progress callback is passed on, so the writer can report each written row.
    planilha.progresso = m_consulta.progresso;
    if (!planilha.grava(arquivo)) {
        // The translated message is followed by the writer's own error text.
        CaixaMensagem(TituloMensagem(IdiomaAtual),
                      RelCadastrosTexts::PlanilhaNaoGravada.em(IdiomaAtual) + planilha.erro(), TipoInformacao);
        return false;
    }
    // The file is opened only after a successful save.
    AbrePlanilhaGravada(arquivo);
    return true;
}

void Tfrm_SelRelMovimentoPrevistoRealizado::sbt_MovimentoConsultaPeriodoSairClick()
{
    close();
}

void AbreImpressao(const ConsultaAtual &consulta, QWidget *pai)
{
    // Modal: exec returns when the dialog closes, and the dialog is destroyed as it leaves scope.
    Tfrm_SelRelMovimentoPrevistoRealizado dialogo(consulta, pai);
    dialogo.exec();
}
