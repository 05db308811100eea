/*
 * Account-balance window: the user sets an account range, a limit date, whether dates are movement
 * or effectivation dates and whether values are planned or realised; Pesquisar fills the shared
 * dataset m_dados, which the grid shows through ModeloSaldoContas, with debit, credit and balance
 * totals in labels kept lined up under their columns by ColunasETotais. m_modo holds "R" while the
 * grid is shown and "G" while the paginated bar chart covers it; Cancelar, Imprimir and the page
 * arrows act by that mode. FormShow runs on the first show and fills the range from the accounts
 * dataset; the buttons that use a result are only enabled after a query succeeds. Sorting by a
 * column title and opening the chart both rebuild the grid, so the current and marked rows are
 * remembered by account code and restored afterwards. The report and the spreadsheet are built
 * from a snapshot of the dataset, the filter as it was queried, the sort caption and the totals.
 */
#include "summaries/frmsaldocontas.h"

#include "core/aplicatextos.h"
#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/janelaprincipal.h"
#include "core/parametros.h"
#include "core/previarelatorio.h"
#include "core/principal.h"
#include "core/relcadastrostexts.h"
#include "core/tiposmensagem.h"
#include "core/titulogrid.h"
#include "platform/clientdataset.h"
#include "platform/waitcursor.h"
#include "summaries/graficopaginado.h"
#include "summaries/planilhasaldocontas.h"
#include "summaries/relsaldocontas.h"
#include "summaries/saldocontastexts.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

using namespace SaldoContasTexts;

namespace {

// Background of the account and date edits while they have focus; eventFilter sets it on FocusIn
// and puts white back on FocusOut.
const QColor CorEditando(255, 255, 206);  // the edit being typed in

// The text of a multilingual entry in the language the program currently uses.
QString texto(const TextoIdiomas &t)
{
    // IdiomaAtual is read on every call, so texts built later follow a change of language.
    return TextoNoIdioma(t, IdiomaAtual);
}

// Returns a copy of base with the pixel size and weight changed; base itself is left as it was.
QFont fonteAltura(const QFont &base, int pixels, bool negrito = false)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

// The amount columns as wide as the longest amount an entry holds needs, or
// the widest of the column's rows and of its total when wider, in the grid's
// font and in the totals' font under them; the description takes the room left,
// so the balance column stays in sight. The totals stand right-aligned under
// their columns, the caption "Totais" before them.
void ColunasETotais(TfrmSaldoContas *j)
{
    QTableView *g = j->dbg_SaldoContas;
    QHeaderView *titulos = g->horizontalHeader();
    // All five columns must exist. The property guards against reentry: resizeSection below emits
    // sectionResized, which is connected back to this function, so without the flag every resize
    // would call it again.
    if (titulos->count() < 5 || g->property("krvColunasETotais").toBool())
        return;
    g->setProperty("krvColunasETotais", true);
    QLabel *const totais[3] = {j->lbl_SaldoContasTotalDebito, j->lbl_SaldoContasTotalCredito, j->lbl_SaldoContasSaldo};
    // Room already taken starts with the account column; the three amount columns are added to it,
    // and the description gets whatever is left.
    int ocupada = titulos->sectionSize(0);
    QFont negrito = g->font(); // the sorted column's
    negrito.setBold(true);
    // Columns 2, 3 and 4 map to totais[0..2]: debit, credit and balance, in the same order as the
    // model's columns.
    for (int c = 2; c < 5; ++c) {
        // Width of the total's current text in its own font, plus 8 pixels of margin.
        const int total = LarguraValor(totais[c - 2]->fontMetrics(), totais[c - 2]->text()) + 8;
        const int linhas = LarguraCelulaLinhas(g, negrito, MaiorTextoColuna(g->model(), c, negrito, MaiorValor()));
        // The column only ever grows here: to the widest of the longest possible amount, the
        // widest cell in its rows and its total. A narrower need leaves the column as it is.
        const int precisa = qMax(qMax(LarguraCelula(g, negrito, MaiorValor()), linhas), total);
        if (titulos->sectionSize(c) < precisa)
            titulos->resizeSection(c, precisa);
        ocupada += titulos->sectionSize(c);
    }
    // The viewport's width once the grid is shown; before that an estimate from the widget's width
    // less both frames, the row header and a vertical scroll bar's width, so the description is
    // sized as though a scroll bar were present.
    const int espaco = g->viewport()->width() > 0 && g->isVisible()
                           ? g->viewport()->width()
                           : g->width() - 2 * g->frameWidth() - g->verticalHeader()->width()
                                 - g->verticalScrollBar()->sizeHint().width();
    const QFontMetrics fmTitulo(titulos->font());
    // Smallest description width: its title's text plus both header margins and 2 pixels, so the
    // title is never cut even when the amounts take most of the width.
    const int tituloDescricao = fmTitulo.horizontalAdvance(g->model()->headerData(1, Qt::Horizontal).toString())
                                + 2 * titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos) + 2;
    // Example: with a 650-pixel viewport and columns of 60, 94, 95 and 89, ocupada is 338 and the
    // description gets 312.
    titulos->resizeSection(1, qMax(tituloDescricao, espaco - ocupada));
    // Left edge of column 0 in the dialog's coordinates: the grid's position, its frame and the
    // row header, less the header's horizontal scroll offset.
    const int inicio = g->x() + g->frameWidth() + g->verticalHeader()->width() - titulos->offset();
    for (int c = 2; c < 5; ++c) {
        QLabel *l = totais[c - 2];
        // The label starts where its column starts and ends 4 pixels short of the column's right
        // edge, so right-aligned totals sit just inside their column.
        const int direita = inicio + titulos->sectionViewportPosition(c) + titulos->sectionSize(c) - 4;
        const int largura = titulos->sectionSize(c) - 4;
        l->setGeometry(direita - largura, l->y(), largura, l->height());
    }
    QLabel *legenda = j->lbl_Totais;
    const int larguraLegenda = legenda->fontMetrics().horizontalAdvance(legenda->text()) + 2;
    // The caption ends 6 pixels before the debit total but never starts right of x 284; with the
    // debit total at 400 and a 40-pixel caption it stays at 284.
    legenda->setGeometry(qMin(284, totais[0]->x() - 6 - larguraLegenda), legenda->y(), larguraLegenda,
                         legenda->height());
    // Cleared so later resizes of the header, such as a sort marker widening a title, run the
    // layout again.
    g->setProperty("krvColunasETotais", false);
}

} // namespace

// --- the grid's model ----------------------------------------------------------------

void ModeloSaldoContas::setColunaNegrito(int coluna)
{
    // The header section drawn bold; -1 leaves none bold. The change signal covers every column so
    // the view repaints all titles, and qMax keeps the range valid when the model has no columns.
    m_negrito = coluna;
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

QVariant ModeloSaldoContas::data(const QModelIndex &index, int role) const
{
    // Roles are chosen by field name, so they follow the columns as setColumns ordered them rather
    // than fixed column numbers.
    const QString campo = fieldName(index.column());
    const bool valor = campo == QLatin1String("DEBITO") || campo == QLatin1String("CREDITO")
                       || campo == QLatin1String("SALDO");
    switch (role) {
    case Qt::TextAlignmentRole:
        if (valor)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::ForegroundRole:
        if (campo == QLatin1String("DEBITO"))
            return CoresSaldoContas::Vermelho;
        if (campo == QLatin1String("CREDITO"))
            return CoresSaldoContas::HotLight;
        if (campo == QLatin1String("SALDO")) {
            const ClientDataSet *d = dataSet();
            // The balance's sign is read straight from the dataset row as an integer; with no
            // dataset it counts as 0 and is drawn in the non-negative colour.
            const qint64 saldo = d ? d->valueAt(index.row(), d->fieldIndex(campo)).toLongLong() : 0;
            return saldo < 0 ? CoresSaldoContas::Vermelho : CoresSaldoContas::HotLight;
        }
        break;
    case Qt::FontRole:
        if (campo == QLatin1String("SALDO")) {
            // m_fonte is the grid's font handed over by setFonte in montaTela, so the bold balance
            // keeps the grid's 12-pixel size.
            QFont f = m_fonte;
            f.setBold(true);
            return f;
        }
        break;
    default:
        break;
    }
    return DataSetModel::data(index, role);
}

QVariant ModeloSaldoContas::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // Only the section set by setColunaNegrito is bold; the font is a default-constructed one
        // made bold, not the header's own font.
        if (role == Qt::FontRole && section == m_negrito) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (role == Qt::ForegroundRole)
            return CoresSaldoContas::HotLight;
        // Titles of the amount columns (2 and up) are right-aligned like their cells.
        if (role == Qt::TextAlignmentRole && section >= 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return DataSetModel::headerData(section, orientation, role);
}

// --- the window ---------------------------------------------------------------------------

TfrmSaldoContas::TfrmSaldoContas(QWidget *parent) : QDialog(parent), m_dados(dmPrincipal->cds_SaldoContas)
{
    // m_dados is the main data module's balance dataset, shared with the rest of the program.
    // Widgets are built before ligaEventos, since every connection needs them.
    setObjectName(QStringLiteral("frmSaldoContas"));
    // Title bar only: with CustomizeWindowHint and just WindowTitleHint the window has no close,
    // minimise or maximise buttons, leaving Sair as the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window title is the text of the first entry in the controls' text table.
    setWindowTitle(TituloTela(QString::fromUtf8(Controles().first().texto.p)));
    setFixedSize(684, 432);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    montaTela();
    ligaEventos();
}

TfrmSaldoContas::~TfrmSaldoContas()
{
    // FormClose returns at once when it already ran, so closing by Sair and then destroying the
    // window restores the accounts dataset only once.
    FormClose();
}

void TfrmSaldoContas::montaTela()
{
    using S = QStyle;
    sbt_SaldoContasCancelar = BotaoBarra(this, "sbt_SaldoContasCancelar", S::SP_DialogCancelButton, 8, 48, 41);
    sbt_SaldoContasImprimir = BotaoBarra(this, "sbt_SaldoContasImprimir", S::SP_FileDialogDetailedView, 54, 48, 41);
    sbt_ExportaExcel = BotaoBarra(this, "sbt_ExportaExcel", S::SP_DialogSaveButton, 100, 48, 41);
    sbt_SaldoContasGrafico = BotaoBarra(this, "sbt_SaldoContasGrafico", S::SP_FileDialogInfoView, 146, 50, 41);
    sbt_Calculadora = BotaoBarra(this, "sbt_Calculadora", S::SP_DesktopIcon, 194, 50, 41);
    QFont pequena = fonteAltura(font(), 9);
    sbt_Calculadora->setFont(pequena);
    sbt_SaldoContasSair = BotaoBarra(this, "sbt_SaldoContasSair", S::SP_DialogCloseButton, 617, 59, 41);
    // BotaoBarra places each button horizontally; every top-bar button is then put at y 7.
    for (QToolButton *b : {sbt_SaldoContasCancelar, sbt_SaldoContasImprimir, sbt_ExportaExcel, sbt_SaldoContasGrafico,
                           sbt_Calculadora, sbt_SaldoContasSair})
        b->move(b->x(), 7);

    // The navigator: first, prior, next, last.
    dbn_SaldoContas = new QWidget(this);
    dbn_SaldoContas->setObjectName(QStringLiteral("dbn_SaldoContas"));
    dbn_SaldoContas->setGeometry(423, 7, 140, 41);
    // Names in first, prior, next, last order; ligaEventos pairs the buttons it finds under the
    // navigator with its four steps by this order of creation.
    const char *const navegador[4] = {"dbn_SaldoContasPrimeiro", "dbn_SaldoContasAnterior", "dbn_SaldoContasProximo",
                                      "dbn_SaldoContasUltimo"};
    const S::StandardPixmap icones[4] = {S::SP_MediaSkipBackward, S::SP_MediaSeekBackward, S::SP_MediaSeekForward,
                                         S::SP_MediaSkipForward};
    for (int i = 0; i < 4; ++i) {
        QToolButton *b = BotaoPequeno(dbn_SaldoContas, navegador[i], icones[i]);
        b->setGeometry(i * 35, 0, 35, 41);
    }

    // The filter.
    gb_SaldoContasContasDataLimite = new QGroupBox(this);
    gb_SaldoContasContasDataLimite->setObjectName(QStringLiteral("gb_SaldoContasContasDataLimite"));
    gb_SaldoContasContasDataLimite->setGeometry(6, 54, 607, 87);
    QWidget *gb = gb_SaldoContasContasDataLimite;
    lbl_SaldoContasContaInicial = Rotulo(gb, "lbl_SaldoContasContaInicial", 24, 34, 40);
    lbl_ContaFinal = Rotulo(gb, "lbl_ContaFinal", 160, 34, 14);
    lbl_DataLimite = Rotulo(gb, "lbl_DataLimite", 387, 34, 70);
    // Small step buttons with no focus, so Tab skips them and clicking one leaves focus in the
    // edit the user was typing in.
    const auto passo = [gb](const char *nome, const char *legenda, int x) {
        auto *b = new QPushButton(QLatin1String(legenda), gb);
        b->setObjectName(QLatin1String(nome));
        b->setGeometry(x, 15, 22, 16);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btn_SaldoContasInicialPrimeiro = passo("btn_SaldoContasInicialPrimeiro", "|<", 61);
    btn_SaldoContasInicialRetrocede = passo("btn_SaldoContasInicialRetrocede", "<", 85);
    btn_SaldoContasInicialAvanca = passo("btn_SaldoContasInicialAvanca", ">", 107);
    btn_SaldoContasInicialUltimo = passo("btn_SaldoContasInicialUltimo", ">|", 129);
    btn_SaldoContasFinalPrimeiro = passo("btn_SaldoContasFinalPrimeiro", "|<", 175);
    btn_SaldoContasFinalRetrocede = passo("btn_SaldoContasFinalRetrocede", "<", 199);
    btn_SaldoContasFinalAvanca = passo("btn_SaldoContasFinalAvanca", ">", 221);
    btn_SaldoContasFinalUltimo = passo("btn_SaldoContasFinalUltimo", ">|", 243);
    btn_DataLimiteSaldoRetrocede = passo("btn_DataLimiteSaldoRetrocede", "<", 448);
    // The date step buttons are wider than the other steps; aplicaTextos may still shrink the
    // first so it ends where the next begins.
    btn_DataLimiteSaldoRetrocede->resize(48, 16);
    btn_DataLimiteSaldoAvanca = passo("btn_DataLimiteSaldoAvanca", ">", 494);
    btn_DataLimiteSaldoAvanca->resize(46, 16);

    const auto edit = [gb](const char *nome, int x) {
        auto *e = new QLineEdit(gb);
        e->setObjectName(QLatin1String(nome));
        e->setGeometry(x, 31, 67, 24);
        return e;
    };
    edt_SaldoContasContaInicial = edit("edt_SaldoContasContaInicial", 60);
    edt_SaldoContasContaFinal = edit("edt_SaldoContasContaFinal", 174);
    sbt_ContaPesquisaInicial = BotaoPequeno(gb, "sbt_ContaPesquisaInicial", S::SP_FileDialogContentsView);
    sbt_ContaPesquisaInicial->setGeometry(127, 31, 27, 24);
    sbt_ContaPesquisaFinal = BotaoPequeno(gb, "sbt_ContaPesquisaFinal", S::SP_FileDialogContentsView);
    sbt_ContaPesquisaFinal->setGeometry(241, 31, 27, 24);

    dtp_DataLimiteSaldo = new QDateEdit(gb);
    dtp_DataLimiteSaldo->setObjectName(QStringLiteral("dtp_DataLimiteSaldo"));
    dtp_DataLimiteSaldo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_DataLimiteSaldo->setCalendarPopup(true);
    dtp_DataLimiteSaldo->setGeometry(447, 31, 93, 24);

    gb_DataMovimentoEfetivacao = new QGroupBox(gb);
    gb_DataMovimentoEfetivacao->setObjectName(QStringLiteral("gb_DataMovimentoEfetivacao"));
    gb_DataMovimentoEfetivacao->setGeometry(75, 55, 165, 25);
    rb_DataMovimento = new QRadioButton(gb_DataMovimentoEfetivacao);
    rb_DataMovimento->setObjectName(QStringLiteral("rb_DataMovimento"));
    rb_DataMovimento->setGeometry(5, 4, 78, 18);
    rb_DataEfetivacao = new QRadioButton(gb_DataMovimentoEfetivacao);
    rb_DataEfetivacao->setObjectName(QStringLiteral("rb_DataEfetivacao"));
    rb_DataEfetivacao->setGeometry(91, 4, 72, 18);
    // Design defaults, movement date and realised value; the stored filter defaults may change
    // them when the window is first shown.
    rb_DataMovimento->setChecked(true);
    gb_ValorPrevistoRealizado = new QGroupBox(gb);
    gb_ValorPrevistoRealizado->setObjectName(QStringLiteral("gb_ValorPrevistoRealizado"));
    gb_ValorPrevistoRealizado->setGeometry(380, 55, 166, 25);
    rb_ValorPrevisto = new QRadioButton(gb_ValorPrevistoRealizado);
    rb_ValorPrevisto->setObjectName(QStringLiteral("rb_ValorPrevisto"));
    rb_ValorPrevisto->setGeometry(3, 4, 67, 18);
    rb_ValorRealizado = new QRadioButton(gb_ValorPrevistoRealizado);
    rb_ValorRealizado->setObjectName(QStringLiteral("rb_ValorRealizado"));
    rb_ValorRealizado->setGeometry(97, 4, 64, 18);
    rb_ValorRealizado->setChecked(true);

    sbt_SaldoContasPesquisar = new QToolButton(this);
    sbt_SaldoContasPesquisar->setObjectName(QStringLiteral("sbt_SaldoContasPesquisar"));
    sbt_SaldoContasPesquisar->setIcon(style()->standardIcon(S::SP_BrowserReload));
    sbt_SaldoContasPesquisar->setIconSize(QSize(40, 40));
    sbt_SaldoContasPesquisar->setAutoRaise(true);
    sbt_SaldoContasPesquisar->setGeometry(616, 61, 62, 80);

    // The grid.
    ds_SaldoContas = new ModeloSaldoContas(m_dados, this);
    // Column order fixes the indices other code relies on: 0 account, 1 description, 2 to 4 debit,
    // credit and balance.
    ds_SaldoContas->setColumns({QStringLiteral("CONTA"), QStringLiteral("DESCRI"), QStringLiteral("DEBITO"),
                                QStringLiteral("CREDITO"), QStringLiteral("SALDO")});
    dbg_SaldoContas = GradeDados(this, "dbg_SaldoContas", ds_SaldoContas, QAbstractItemView::ExtendedSelection);
    dbg_SaldoContas->setGeometry(8, 142, 671, 250);
    dbg_SaldoContas->setFont(fonteAltura(font(), 12));
    ds_SaldoContas->setFonte(dbg_SaldoContas->font());
    // The grid stays disabled until a query succeeds.
    dbg_SaldoContas->setEnabled(false);
    // Clickable titles send sectionClicked, which sorts by that column.
    dbg_SaldoContas->horizontalHeader()->setSectionsClickable(true);
    // A title that grows (its sort marker) takes its room from the
    // description; the totals follow the columns.
    connect(dbg_SaldoContas->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { ColunasETotais(this); });

    // A total label 150 pixels wide whose right edge is at direita, showing 0,00 until a query;
    // ColunasETotais later moves and resizes it under its column.
    const auto total = [this](const char *nome, int direita, const QColor &cor, bool negrito) {
        QLabel *l = Rotulo(this, nome, direita - 150, 405, 150, 18);
        l->setText(QStringLiteral("0,00"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(fonteAltura(font(), 13, negrito));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
        return l;
    };
    lbl_Totais = Rotulo(this, "lbl_Totais", 284, 405, 80, 18);
    lbl_Totais->setFont(fonteAltura(font(), 13));
    QPalette pt = lbl_Totais->palette();
    pt.setColor(QPalette::WindowText, CoresSaldoContas::HotLight);
    lbl_Totais->setPalette(pt);
    // Right edges 495, 590 and 674, the ends of the design's amount columns; only the balance
    // total is bold.
    lbl_SaldoContasTotalDebito = total("lbl_SaldoContasTotalDebito", 450 + 45, CoresSaldoContas::Vermelho, false);
    lbl_SaldoContasTotalCredito = total("lbl_SaldoContasTotalCredito", 545 + 45, CoresSaldoContas::ActiveCaption, false);
    lbl_SaldoContasSaldo = total("lbl_SaldoContasSaldo", 629 + 45, CoresSaldoContas::ActiveCaption, true);

    // The chart and its pages, hidden until Gráfico.
    cht_CreditoxDebitoxSaldoContasBarras = new GraficoPaginado(GraficoPaginado::Forma::Barras, this);
    cht_CreditoxDebitoxSaldoContasBarras->setObjectName(QStringLiteral("cht_CreditoxDebitoxSaldoContasBarras"));
    // A placeholder size; the chart button resizes the chart to cover the grid.
    cht_CreditoxDebitoxSaldoContasBarras->setGeometry(8, 197, 256, 161);
    // No colour of its own: each bar takes the colour of its balance's sign.
    cht_CreditoxDebitoxSaldoContasBarras->adicionaSerie(QStringLiteral("Series1"), texto(TituloSerie));
    cht_CreditoxDebitoxSaldoContasBarras->defineLegendaVisivel(false);
    cht_CreditoxDebitoxSaldoContasBarras->defineMarcas(GraficoPaginado::Marcas::Valores);
    cht_CreditoxDebitoxSaldoContasBarras->defineMarcasGiradas(false);
    // Ten accounts per page; a result with more accounts gets several pages and the page arrows.
    cht_CreditoxDebitoxSaldoContasBarras->definePontosPorPagina(10);
    cht_CreditoxDebitoxSaldoContasBarras->hide();
    // Page buttons are created hidden at y 397; the chart button shows them only when there is
    // more than one page.
    const auto pagina = [this](const char *nome, S::StandardPixmap icone, int x) {
        QToolButton *b = BotaoPequeno(this, nome, icone);
        b->setAutoRaise(true);
        b->setGeometry(x, 397, 34, 32);
        b->hide();
        return b;
    };
    sbt_GraficoPrimeiraPagina = pagina("sbt_GraficoPrimeiraPagina", S::SP_MediaSkipBackward, 6);
    sbt_GraficoPaginaAnterior = pagina("sbt_GraficoPaginaAnterior", S::SP_MediaSeekBackward, 40);
    sbt_GraficoProximaPagina = pagina("sbt_GraficoProximaPagina", S::SP_MediaSeekForward, 135);
    sbt_GraficoUltimaPagina = pagina("sbt_GraficoUltimaPagina", S::SP_MediaSkipForward, 169);
    lbl_GraficoNumeroPagina = Rotulo(this, "lbl_GraficoNumeroPagina", 77, 407, 70, 18);
    // Placeholder text, replaced from the chart's page count before the label is first shown.
    lbl_GraficoNumeroPagina->setText(QStringLiteral("Pagina 9/9"));
    QPalette pp = lbl_GraficoNumeroPagina->palette();
    pp.setColor(QPalette::WindowText, CoresSaldoContas::HotLight);
    lbl_GraficoNumeroPagina->setPalette(pp);
    lbl_GraficoNumeroPagina->hide();

    // Tab runs through the filter fields, the search button and then the grid.
    setTabOrder(edt_SaldoContasContaInicial, edt_SaldoContasContaFinal);
    setTabOrder(edt_SaldoContasContaFinal, dtp_DataLimiteSaldo);
    setTabOrder(dtp_DataLimiteSaldo, rb_DataMovimento);
    setTabOrder(rb_DataMovimento, rb_ValorPrevisto);
    setTabOrder(rb_ValorPrevisto, sbt_SaldoContasPesquisar);
    setTabOrder(sbt_SaldoContasPesquisar, dbg_SaldoContas);
}

void TfrmSaldoContas::ligaEventos()
{
    connect(sbt_SaldoContasPesquisar, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_SaldoContasPesquisarClick);
    connect(sbt_SaldoContasCancelar, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_SaldoContasCancelarClick);
    connect(sbt_SaldoContasSair, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_SaldoContasSairClick);
    connect(sbt_Calculadora, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_CalculadoraClick);
    connect(sbt_SaldoContasGrafico, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_SaldoContasGraficoClick);
    connect(sbt_SaldoContasImprimir, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_SaldoContasImprimirClick);
    connect(sbt_ExportaExcel, &QToolButton::clicked, this, &TfrmSaldoContas::sbt_ExportaExcelClick);
    // A title click sorts by that column and toggles its direction.
    connect(dbg_SaldoContas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmSaldoContas::dbg_SaldoContasTitleClick);

    // The navigator walks the result set; the grid follows its current row,
    // drawn selected alone.
    const std::function<void()> passos[4] = {[this] { m_dados->first(); }, [this] { m_dados->prior(); },
                                             [this] { m_dados->next(); }, [this] { m_dados->last(); }};
    const QList<QToolButton *> navegador = dbn_SaldoContas->findChildren<QToolButton *>();
    // At most four buttons are paired, one per navigation step.
    for (int i = 0; i < navegador.size() && i < 4; ++i)
        connect(navegador[i], &QToolButton::clicked, this, [this, passo = passos[i]] {
            // With no open result, or an empty one, the navigator does nothing.
            if (!m_dados->isActive() || m_dados->isEmpty())
                return;
            passo();
            // After the step only the dataset's current row stays selected in the grid.
            SelecionaSoALinha(dbg_SaldoContas, m_dados->recNo());
        });
    // Moving the dataset moves the grid's current cell and scrolls to it without touching the
    // selection; rows outside the model are ignored.
    connect(m_dados, &ClientDataSet::currentChanged, this, [this](int linha) {
        if (linha >= 0 && linha < ds_SaldoContas->rowCount()) {
            const QModelIndex i = ds_SaldoContas->index(linha, 0);
            dbg_SaldoContas->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
            dbg_SaldoContas->scrollTo(i);
        }
    });
    connect(dbg_SaldoContas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                // The grid's current row moves the dataset. The comparison stops a loop with the
                // connection above: setRecNo moves the grid to the same row, which then no longer
                // differs.
                if (atual.isValid() && atual.row() != m_dados->recNo())
                    m_dados->setRecNo(atual.row());
            });

    // The account edits keep digits only.
    for (QLineEdit *e : {edt_SaldoContasContaInicial, edt_SaldoContasContaFinal})
        connect(e, &QLineEdit::textChanged, this, [e](const QString &t) {
            // Only digits are kept; the text is set only when something was removed, since setText
            // raises textChanged again and the second pass then finds nothing to change.
            const QString regra = RegraSoDigitos(t);
            if (regra != t)
                e->setText(regra);
        });
    // The filter handles focus colours, the range rule on leaving and the keys of these four
    // widgets.
    for (QWidget *w : {static_cast<QWidget *>(edt_SaldoContasContaInicial),
                       static_cast<QWidget *>(edt_SaldoContasContaFinal), static_cast<QWidget *>(dtp_DataLimiteSaldo),
                       static_cast<QWidget *>(dbg_SaldoContas)})
        w->installEventFilter(this);

    const QPushButton *const passosInicial[4] = {btn_SaldoContasInicialPrimeiro, btn_SaldoContasInicialRetrocede,
                                                 btn_SaldoContasInicialAvanca, btn_SaldoContasInicialUltimo};
    const QPushButton *const passosFinal[4] = {btn_SaldoContasFinalPrimeiro, btn_SaldoContasFinalRetrocede,
                                               btn_SaldoContasFinalAvanca, btn_SaldoContasFinalUltimo};
    for (int i = 0; i < 4; ++i) {
        // i is the step's place in passoConta's table: first, back, forward, last.
        connect(passosInicial[i], &QPushButton::clicked, this, [this, i] { passoConta(true, i); });
        connect(passosFinal[i], &QPushButton::clicked, this, [this, i] { passoConta(false, i); });
    }
    // The date steps move the limit date a day at a time.
    connect(btn_DataLimiteSaldoAvanca, &QPushButton::clicked, this,
            [this] { dtp_DataLimiteSaldo->setDate(dtp_DataLimiteSaldo->date().addDays(1)); });
    connect(btn_DataLimiteSaldoRetrocede, &QPushButton::clicked, this,
            [this] { dtp_DataLimiteSaldo->setDate(dtp_DataLimiteSaldo->date().addDays(-1)); });
    connect(sbt_ContaPesquisaInicial, &QToolButton::clicked, this,
            [this] { pesquisaConta(edt_SaldoContasContaInicial); });
    connect(sbt_ContaPesquisaFinal, &QToolButton::clicked, this, [this] { pesquisaConta(edt_SaldoContasContaFinal); });

    for (QRadioButton *r : {rb_DataMovimento, rb_DataEfetivacao, rb_ValorPrevisto, rb_ValorRealizado})
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            if (marcado)
                radioSelecionado(r);
        });

    GraficoPaginado *c = cht_CreditoxDebitoxSaldoContasBarras;
    // Steps back one page at a time to page 1. Going back puts the page label at x 79, next to the
    // back arrows; going forward puts it at 551, next to the forward arrows.
    connect(sbt_GraficoPrimeiraPagina, &QToolButton::clicked, this, [this, c] {
        while (c->paginaAtual() > 1)
            c->paginaAnterior();
        lbl_GraficoNumeroPagina->move(79, lbl_GraficoNumeroPagina->y());
        AtivaSetas();
    });
    connect(sbt_GraficoPaginaAnterior, &QToolButton::clicked, this, [this, c] {
        c->paginaAnterior();
        lbl_GraficoNumeroPagina->move(79, lbl_GraficoNumeroPagina->y());
        AtivaSetas();
    });
    connect(sbt_GraficoProximaPagina, &QToolButton::clicked, this, [this, c] {
        c->proximaPagina();
        // Pages forward one step and puts the label by the forward arrows.
        lbl_GraficoNumeroPagina->move(551, lbl_GraficoNumeroPagina->y());
        AtivaSetas();
    });
    connect(sbt_GraficoUltimaPagina, &QToolButton::clicked, this, [this, c] {
        while (c->paginaAtual() < c->quantidadePaginas())
            c->proximaPagina();
        lbl_GraficoNumeroPagina->move(551, lbl_GraficoNumeroPagina->y());
        AtivaSetas();
    });
}

void TfrmSaldoContas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so showing the window again later does not reset the
    // filter, the range or the buttons.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TfrmSaldoContas::FormShow()
{
    m_mostrada = true;
    // Clearing the index puts the dataset back in the order the query returned.
    m_dados->setIndexName(QString());
    // Texts and positions first: aplicaFiltrosPadrao then places the radios for the language.
    aplicaTextos();
    aplicaFiltrosPadrao();

    ClientDataSet *contas = dmPrincipal->cds_ContaCadastra;
    // The account the shared accounts dataset stood on, or -1 when it is closed or empty;
    // FormClose and a click in the initial edit return the dataset to it after this window has
    // moved it.
    m_contaLembrada = contas->isActive() && !contas->isEmpty() ? int(contas->asInteger(QStringLiteral("CON_CODIGO")))
                                                               : -1;
    dtp_DataLimiteSaldo->setDate(Principal::Agora().date());
    // Reopened so the range comes from the current accounts: the last record's code goes to the
    // final edit and the first record's to the initial one, leaving the dataset on its first
    // record.
    contas->close();
    contas->open();
    if (!contas->isEmpty()) {
        contas->last();
        edt_SaldoContasContaFinal->setText(contas->asString(QStringLiteral("CON_CODIGO")));
        contas->first();
        edt_SaldoContasContaInicial->setText(contas->asString(QStringLiteral("CON_CODIGO")));
    }
    // These need a query result and stay off until Pesquisar succeeds.
    for (QWidget *w : {static_cast<QWidget *>(sbt_SaldoContasCancelar), static_cast<QWidget *>(sbt_SaldoContasImprimir),
                       static_cast<QWidget *>(sbt_SaldoContasGrafico), static_cast<QWidget *>(sbt_ExportaExcel)})
        w->setEnabled(false);
    PassaParaCampo(edt_SaldoContasContaInicial);
    m_modo = QStringLiteral("R");
}

void TfrmSaldoContas::aplicaTextos()
{
    const QString idioma = IdiomaAtual;
    AplicaTextos(this, Controles(), idioma);
    AplicaPosicoes(this, Posicoes(), idioma);
    // Side by side, each button ends where the next one begins (the design
    // laid them two pixels into each other).
    const QList<QList<QWidget *>> filas = {
        {sbt_SaldoContasCancelar, sbt_SaldoContasImprimir, sbt_ExportaExcel, sbt_SaldoContasGrafico, sbt_Calculadora},
        {btn_DataLimiteSaldoRetrocede, btn_DataLimiteSaldoAvanca}};
    // Each button in a row is shrunk, never grown, to end where the next begins; with the design's
    // Cancelar at x 8 and width 48 and Imprimir at 54, Cancelar becomes 46 wide.
    for (const QList<QWidget *> &fila : filas)
        for (int b = 0; b + 1 < fila.size(); ++b)
            fila[b]->resize(qMin(fila[b]->width(), fila[b + 1]->x() - fila[b]->x()), fila[b]->height());
    // An unknown language (negative index) falls back to the first language's column widths.
    const int i = qMax(0, IndiceIdioma(idioma));
    for (int c = 0; c < 5; ++c)
        ds_SaldoContas->setTitle(c, texto(TituloColuna[c]));
    // Account and description widths depend on the language, the amount widths are fixed;
    // ColunasETotais then widens the amounts where needed and stretches the description to fill
    // the grid.
    const int larguras[5] = {LarguraColunaConta[i], LarguraColunaDescricao[i], 94, 95, 89};
    for (int c = 0; c < 5; ++c)
        dbg_SaldoContas->setColumnWidth(c, larguras[c]);
    ColunasETotais(this);
}

void TfrmSaldoContas::aplicaFiltrosPadrao()
{
    // The stored filter parameters decide which radios start checked; each position switched on
    // checks its button and makes it bold.
    const Filtros filtros = Parametros(dmPrincipal).filtros();
    const QString idioma = IdiomaAtual;
    const struct
    {
        Filtros::Posicao posicao;
        QRadioButton *botao;
        EventoRadio evento;
    } padroes[4] = {{Filtros::DataMovimento, rb_DataMovimento, EventoRadio::DataMovimento},
                    {Filtros::DataEfetivacao, rb_DataEfetivacao, EventoRadio::DataEfetivacao},
                    {Filtros::ValorPrevisto, rb_ValorPrevisto, EventoRadio::ValorPrevisto},
                    {Filtros::ValorRealizado, rb_ValorRealizado, EventoRadio::ValorRealizado}};
    for (const auto &p : padroes) {
        // When both positions of one group are on, the later in the list ends checked, since
        // radios sharing a group box are exclusive.
        if (!filtros.ligado(p.posicao))
            continue;
        p.botao->setChecked(true);
        radioSelecionado(p.botao);
        LugarRadio lugar;
        // A default placement for this event and language, where one exists, replaces the one
        // radioSelecionado gave the group's right button.
        if (LugarRadioPadrao(p.evento, idioma, &lugar)) {
            QRadioButton *direito = p.botao->parentWidget() == gb_DataMovimentoEfetivacao ? rb_DataEfetivacao
                                                                                          : rb_ValorRealizado;
            direito->setGeometry(lugar.esquerda, direito->y(), lugar.largura, direito->height());
            ajustaRadios(p.botao->parentWidget() == gb_DataMovimentoEfetivacao ? rb_DataMovimento : rb_ValorPrevisto,
                         direito);
        }
    }
}

void TfrmSaldoContas::radioSelecionado(QRadioButton *botao)
{
    // Works out the button's group: the date pair or the value pair. Example: checking
    // rb_ValorPrevisto makes rb_ValorRealizado both the partner and the right button.
    const bool datas = botao == rb_DataMovimento || botao == rb_DataEfetivacao;
    QRadioButton *esquerdo = datas ? rb_DataMovimento : rb_ValorPrevisto;
    QRadioButton *direito = datas ? rb_DataEfetivacao : rb_ValorRealizado;
    QRadioButton *parceiro = botao == esquerdo ? direito : esquerdo;
    QFont negrito = botao->font();
    negrito.setBold(true);
    botao->setFont(negrito);
    QFont normal = parceiro->font();
    normal.setBold(false);
    parceiro->setFont(normal);
    // The placement of the right button depends on which button was checked and on the language.
    const EventoRadio evento = botao == rb_DataMovimento    ? EventoRadio::DataMovimento
                               : botao == rb_DataEfetivacao ? EventoRadio::DataEfetivacao
                               : botao == rb_ValorPrevisto  ? EventoRadio::ValorPrevisto
                                                            : EventoRadio::ValorRealizado;
    const LugarRadio lugar = LugarRadioSelecionado(evento, IdiomaAtual);
    direito->setGeometry(lugar.esquerda, direito->y(), lugar.largura, direito->height());
    ajustaRadios(esquerdo, direito);
}

void TfrmSaldoContas::ajustaRadios(QRadioButton *esquerdo, QRadioButton *direito)
{
    // A bold caption is wider than the design's font drew it: the right
    // button takes the width its caption needs, moving left when the group
    // box's edge would cut it, and the left button the room up to its
    // partner.
    const int precisa = direito->sizeHint().width();
    // Example: in a 166-pixel group, a right button at x 97 and 64 wide needing 70 moves to
    // min(97, 166 - 2 - 70) = 94 and becomes 70 wide.
    if (direito->width() < precisa) {
        const int x = qMin(direito->x(), direito->parentWidget()->width() - 2 - precisa);
        direito->setGeometry(x, direito->y(), precisa, direito->height());
    }
    // Continuing the example, a left button at x 3 and 67 wide grows to 91, up to its partner; it
    // never shrinks.
    esquerdo->resize(qMax(esquerdo->width(), direito->x() - esquerdo->x()), esquerdo->height());
}

void TfrmSaldoContas::voltaTitulos()
{
    // Restores every title to its text without sort markers and drops the bold title.
    VoltaTituloGrid(ds_SaldoContas, dbg_SaldoContas);
    ds_SaldoContas->setColunaNegrito(-1);
}

void TfrmSaldoContas::marcaOrdemConta()
{
    // " >" marks ascending order, the same marker a title click uses.
    ds_SaldoContas->setTitle(0, texto(TituloColuna[0]) + QStringLiteral(" >"));
    ds_SaldoContas->setColunaNegrito(0);
}

void TfrmSaldoContas::sbt_SaldoContasPesquisarClick()
{
    // Every query starts in ascending account order with the account title marked.
    m_ordem = QStringLiteral("CONTA_ASC");
    voltaTitulos();
    marcaOrdemConta();
    dbg_SaldoContas->setToolTip(LegendaOrdemInicialSaldoContas(IdiomaAtual));
    dbg_SaldoContas->setEnabled(true);

    // The check works on faixa; the final edit takes back the final code faixa holds afterwards,
    // before the result is tested.
    FaixaCodigos faixa{edt_SaldoContasContaInicial->text(), edt_SaldoContasContaFinal->text()};
    const FaixaSaldoVerificada v = VerificaFaixaSaldoContas(faixa);
    edt_SaldoContasContaFinal->setText(faixa.final);
    // A failed check reports either an invalid initial account or an initial account above the
    // final one, and returns focus to the initial edit.
    if (v.resultado != ChecagemFaixaSaldo::Ok) {
        CaixaMensagem(texto(SaldoContasTexts::TituloMensagem),
                      texto(v.resultado == ChecagemFaixaSaldo::ContaInicialInvalida ? ContaInicialInvalida
                                                                                     : ContaInicialMaior),
                      TipoInformacao);
        PassaParaCampo(edt_SaldoContasContaInicial);
        return;
    }
    FiltroSaldoContas filtro;
    filtro.contaInicial = v.inicial;
    filtro.contaFinal = v.final;
    filtro.dataLimite = dtp_DataLimiteSaldo->date();
    filtro.porDataMovimento = rb_DataMovimento->isChecked();
    filtro.valorRealizado = rb_ValorRealizado->isChecked();
    // Fills m_dados for the filter; on failure its error text is shown and the window stays in
    // filter entry.
    const ResultadoSaldoContas r = ConsultaSaldoContas(m_dados, filtro);
    if (!r.ok) {
        CaixaMensagem(texto(SaldoContasTexts::TituloMensagem), r.erro, IconeErro);
        return;
    }
    // The filter as queried is kept for the chart title, the report and the spreadsheet, taking
    // the edits' texts after the range check.
    m_consultado = {edt_SaldoContasContaInicial->text(), edt_SaldoContasContaFinal->text(), filtro.dataLimite,
                    filtro.porDataMovimento, filtro.valorRealizado};

    // The filter stays locked until Cancelar, so the result on screen always matches m_consultado.
    sbt_SaldoContasPesquisar->setEnabled(false);
    gb_SaldoContasContasDataLimite->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(sbt_SaldoContasCancelar), static_cast<QWidget *>(sbt_SaldoContasImprimir),
                       static_cast<QWidget *>(sbt_SaldoContasGrafico), static_cast<QWidget *>(sbt_ExportaExcel)})
        w->setEnabled(true);
    mostraTotais(r.totais);
    // The grid starts on the first row, selected when there is one.
    m_dados->first();
    dbg_SaldoContas->setFocus();
    if (!m_dados->isEmpty())
        dbg_SaldoContas->selectRow(m_dados->recNo());
}

void TfrmSaldoContas::mostraTotais(const TotaisSaldoContas &totais)
{
    // Kept for instantaneo, so the report and the spreadsheet print these totals.
    m_totais = totais;
    lbl_SaldoContasTotalCredito->setText(totais.credito.toString());
    lbl_SaldoContasTotalDebito->setText(totais.debito.toString());
    lbl_SaldoContasSaldo->setText(totais.saldo().toString());
    QPalette p = lbl_SaldoContasSaldo->palette();
    // The balance total is red when negative, otherwise the caption colour.
    p.setColor(QPalette::WindowText,
               totais.saldo().cents() < 0 ? CoresSaldoContas::Vermelho : CoresSaldoContas::ActiveCaption);
    lbl_SaldoContasSaldo->setPalette(p);
    // Sums past the longest entry widen their columns and totals.
    ColunasETotais(this);
}

void TfrmSaldoContas::escondeGrafico()
{
    // Hides the chart and its page controls and shows the totals again, which the chart hides when
    // it has more than one page.
    cht_CreditoxDebitoxSaldoContasBarras->hide();
    for (QWidget *w : {static_cast<QWidget *>(sbt_GraficoPrimeiraPagina),
                       static_cast<QWidget *>(sbt_GraficoPaginaAnterior),
                       static_cast<QWidget *>(sbt_GraficoProximaPagina),
                       static_cast<QWidget *>(sbt_GraficoUltimaPagina), static_cast<QWidget *>(lbl_GraficoNumeroPagina)})
        w->hide();
    for (QWidget *w : {lbl_Totais, lbl_SaldoContasTotalDebito, lbl_SaldoContasTotalCredito, lbl_SaldoContasSaldo})
        w->show();
}

void TfrmSaldoContas::sbt_SaldoContasCancelarClick()
{
    // Imprimir goes back to printing the results instead of the chart.
    sbt_SaldoContasImprimir->setToolTip(texto(DicaImprimirResultados));
    m_ordem = QStringLiteral("CONTA_ASC");
    // Clearing the index returns the rows to the query's order before the titles lose their
    // markers.
    m_dados->setIndexName(QString());
    voltaTitulos();
    // The rows are back in the statement's account order: the sort caption
    // that the report and the sheet print says so too.
    dbg_SaldoContas->setToolTip(LegendaOrdemInicialSaldoContas(IdiomaAtual));
    cht_CreditoxDebitoxSaldoContasBarras->hide();
    // When the parameter is set, the date and value radios go back to their stored defaults.
    if (Parametros(dmPrincipal).filtros().ligado(
            Filtros::VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado))
        aplicaFiltrosPadrao();
    // In results mode Cancelar drops the result: the dataset is closed, the totals zeroed and the
    // filter reopened for editing.
    if (m_modo == QLatin1String("R")) {
        for (QWidget *w : {static_cast<QWidget *>(dbg_SaldoContas), static_cast<QWidget *>(sbt_SaldoContasCancelar),
                           static_cast<QWidget *>(sbt_SaldoContasImprimir),
                           static_cast<QWidget *>(sbt_SaldoContasGrafico), static_cast<QWidget *>(sbt_ExportaExcel)})
            w->setEnabled(false);
        gb_SaldoContasContasDataLimite->setEnabled(true);
        sbt_SaldoContasPesquisar->setEnabled(true);
        m_dados->close();
        PassaParaCampo(edt_SaldoContasContaInicial);
        mostraTotais(TotaisSaldoContas());
        QPalette p = lbl_SaldoContasSaldo->palette();
        p.setColor(QPalette::WindowText, CoresSaldoContas::ActiveCaption);
        lbl_SaldoContasSaldo->setPalette(p);
    } else {
        // In chart mode Cancelar returns to the same result: chart, spreadsheet and navigator come
        // back on, and Imprimir and Cancelar stay on.
        sbt_SaldoContasGrafico->setEnabled(true);
        sbt_ExportaExcel->setEnabled(true);
        escondeGrafico();
        dbn_SaldoContas->setEnabled(true);
        m_modo = QStringLiteral("R");
        // The rows are in account order again: the account title says so,
        // as after the query, and the grid keeps the row it stood on and
        // the rows marked before the chart.
        marcaOrdemConta();
        voltaLinhasDaGrade();
    }
}

void TfrmSaldoContas::lembraLinhasDaGrade()
{
    // Rows are remembered by account code, not row number, because row numbers change when the
    // order does; the current account is -1 when there is no current row.
    const QList<LinhaSaldoConta> linhas = LinhasSaldoContas(m_dados);
    const int atual = m_dados->recNo();
    m_contaAtualLembrada = atual >= 0 && atual < linhas.size() ? linhas.at(atual).conta : -1;
    m_contasMarcadasLembradas.clear();
    for (const QModelIndex &i : dbg_SaldoContas->selectionModel()->selectedRows())
        if (i.row() < linhas.size())
            m_contasMarcadasLembradas << linhas.at(i.row()).conta;
}

void TfrmSaldoContas::voltaLinhasDaGrade()
{
    // Every change of the rows' order rebuilds the grid, which forgets its
    // current cell and its selection.
    if (m_contaAtualLembrada >= 0)
        m_dados->locate(QStringLiteral("CONTA"), m_contaAtualLembrada);
    const QList<LinhaSaldoConta> linhas = LinhasSaldoContas(m_dados);
    QItemSelection marcadas;
    for (int r = 0; r < linhas.size(); ++r)
        if (m_contasMarcadasLembradas.contains(linhas.at(r).conta))
            marcadas.select(ds_SaldoContas->index(r, 0), ds_SaldoContas->index(r, ds_SaldoContas->columnCount() - 1));
    QItemSelectionModel *selecao = dbg_SaldoContas->selectionModel();
    selecao->select(marcadas, QItemSelectionModel::ClearAndSelect);
    const int atual = m_dados->recNo();
    if (atual >= 0 && atual < ds_SaldoContas->rowCount())
        selecao->setCurrentIndex(ds_SaldoContas->index(atual, 0), QItemSelectionModel::NoUpdate);
}

void TfrmSaldoContas::sbt_SaldoContasSairClick()
{
    // Turns the main window's button for this screen back on before the window closes.
    HabilitaBotaoPrincipal(QStringLiteral("sbt_SaldoContas"));
    m_dados->close();
    // FormClose puts the accounts dataset back on the remembered account; m_fechada then keeps the
    // destructor from doing it again.
    FormClose();
    m_fechada = true;
    done(QDialog::Accepted);
}

void TfrmSaldoContas::FormClose()
{
    // Runs once, and not at all when the data module is gone.
    if (m_fechada || !dmPrincipal)
        return;
    m_fechada = true;
    ClientDataSet *contas = dmPrincipal->cds_ContaCadastra;
    contas->close();
    contas->open();
    // With no account remembered (-1), the reopened dataset stays where opening leaves it.
    if (m_contaLembrada >= 0)
        contas->locate(QStringLiteral("CON_CODIGO"), m_contaLembrada);
}

void TfrmSaldoContas::closeEvent(QCloseEvent *event)
{
    // A close from the window system goes through SaiPeloBotao with the Sair button; when it
    // handles the event, the base class's close is skipped.
    if (SaiPeloBotao(event, sbt_SaldoContasSair))
        return;
    QDialog::closeEvent(event);
}

void TfrmSaldoContas::keyPressEvent(QKeyEvent *event)
{
    // Esc does not close the window; Enter presses no default button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void TfrmSaldoContas::sbt_CalculadoraClick()
{
    // Starts the calculator with the program's folder.
    Calculadora::Inicia(PastaPrograma);
}

void TfrmSaldoContas::edt_SaldoContasContaInicialExit()
{
    FaixaCodigos f{edt_SaldoContasContaInicial->text(), edt_SaldoContasContaFinal->text()};
    // The ElevaFinal rule may raise the final code against the initial one; the edit is written
    // only when the code changed, avoiding a needless textChanged.
    AplicaRegraFaixa(RegraFaixa::ElevaFinal, f);
    if (f.final != edt_SaldoContasContaFinal->text())
        edt_SaldoContasContaFinal->setText(f.final);
}

bool TfrmSaldoContas::eventFilter(QObject *objeto, QEvent *evento)
{
    // Which watched widget raised the event; the grid is compared directly where needed.
    const bool inicial = objeto == edt_SaldoContasContaInicial;
    const bool final = objeto == edt_SaldoContasContaFinal;
    const bool data = objeto == dtp_DataLimiteSaldo;
    auto *campo = qobject_cast<QWidget *>(objeto);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Only the account edits and the date edit change colour with focus.
        if (inicial || final || data) {
            QPalette p = campo->palette();
            p.setColor(QPalette::Base, CorEditando);
            campo->setPalette(p);
        }
        break;
    case QEvent::FocusOut:
        if (inicial || final || data) {
            QPalette p = campo->palette();
            p.setColor(QPalette::Base, Qt::white);
            campo->setPalette(p);
        }
        // Leaving the initial edit, or the grid, applies the range rule to the final edit.
        if (inicial || objeto == dbg_SaldoContas)
            edt_SaldoContasContaInicialExit();
        break;
    case QEvent::MouseButtonPress:
        // Pressing the mouse in the initial edit puts the accounts dataset back on the remembered
        // account.
        if (inicial && m_contaLembrada >= 0)
            dmPrincipal->cds_ContaCadastra->locate(QStringLiteral("CON_CODIGO"), m_contaLembrada);
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        if ((inicial || final) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            auto *e = static_cast<QLineEdit *>(objeto);
            // A string comparison: with digits only, every text but an empty one or "0" is
            // greater, so "12" or "01" moves on while "" or "0" opens the account search.
            if (e->text() > QLatin1String("0"))
                focusNextChild();
            else
                pesquisaConta(e);
            // Enter is consumed here and never reaches the edit.
            return true;
        }
        // Esc in the initial edit presses Sair, the only key that leaves the window.
        if (inicial && k->key() == Qt::Key_Escape) {
            sbt_SaldoContasSair->click();
            return true;
        }
        // Left in the date edit moves focus back and still reaches the date edit, since the event
        // is not consumed.
        if (data && k->key() == Qt::Key_Left)
            focusPreviousChild();
        break;
    }
    case QEvent::KeyRelease: {
        auto *k = static_cast<QKeyEvent *>(evento);
        // On release, Right moves on from either account edit and Left goes back from the final
        // one; the keys still reach the edits.
        if (inicial || final) {
            if (k->key() == Qt::Key_Right)
                focusNextChild();
            else if (final && k->key() == Qt::Key_Left)
                focusPreviousChild();
        }
        // Releasing a key in the grid adds the dataset's current row to the selection, keeping
        // earlier marked rows.
        if (objeto == dbg_SaldoContas && m_dados->recNo() >= 0)
            dbg_SaldoContas->selectionModel()->select(ds_SaldoContas->index(m_dados->recNo(), 0),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmSaldoContas::passoConta(bool inicial, int botao)
{
    // Maps the step button's index (0 to 3) to the range step it performs.
    static constexpr BotaoFaixa botoes[4] = {BotaoFaixa::Primeiro, BotaoFaixa::Retrocede, BotaoFaixa::Avanca,
                                             BotaoFaixa::Ultimo};
    FaixaCodigos f{edt_SaldoContasContaInicial->text(), edt_SaldoContasContaFinal->text()};
    // The step is worked out on the accounts dataset's codes in f; the edits are written only when
    // it succeeds.
    const ResultadoFaixa r =
        AplicaBotaoFaixa(TipoFaixa::Conta, inicial ? LadoFaixa::Inicial : LadoFaixa::Final, botoes[botao], f,
                         Registro{dmPrincipal->cds_ContaCadastra, QStringLiteral("CON_CODIGO")}, IdiomaAtual);
    if (!r.ok) {
        CaixaMensagem(texto(SaldoContasTexts::TituloMensagem), r.erro, TipoInformacao);
        // On failure focus goes to the edit the result names: one containing "Inicial" gives the
        // initial edit, anything else the final one.
        PassaParaCampo(r.foco.contains(QLatin1String("Inicial")) ? edt_SaldoContasContaInicial
                                                                 : edt_SaldoContasContaFinal);
        return;
    }
    edt_SaldoContasContaInicial->setText(f.inicial);
    edt_SaldoContasContaFinal->setText(f.final);
}

void TfrmSaldoContas::pesquisaConta(QLineEdit *destino)
{
    // The global search origin is set to accounts before the search opens, with the chosen code
    // going to destino.
    OrigemPesquisa = QStringLiteral("C");
    ExibePesquisa(this, destino, dmPrincipal->cds_Pesquisa, QStringLiteral("Pesquisa de Contas"),
                  QStringLiteral("1"));
}

void TfrmSaldoContas::dbg_SaldoContasTitleClick(int coluna)
{
    // Only with an open result and one of the five columns.
    if (!m_dados->isActive() || coluna < 0 || coluna >= 5)
        return;
    // The new order rebuilds the grid: its row and marked rows come back.
    lembraLinhasDaGrade();
    voltaTitulos();
    const QString campo = ds_SaldoContas->fieldName(coluna);
    // The next order's index name and direction come from the previous order, the dataset's
    // current index and the clicked field.
    const OrdemSaldoContas o = ProximaOrdemSaldoContas(m_ordem, m_dados->indexName(), campo);
    m_ordem = o.indice;
    // voltaTitulos just restored the plain title, so the marker is appended once: " <" descending,
    // " >" ascending.
    const QString titulo = ds_SaldoContas->title(coluna) + (o.descendente ? QStringLiteral(" <") : QStringLiteral(" >"));
    ds_SaldoContas->setTitle(coluna, titulo);
    ds_SaldoContas->setColunaNegrito(coluna);
    // Each index is created the first time its name is needed and reused after.
    if (!m_dados->hasIndex(m_ordem))
        m_dados->addIndex(m_ordem, campo, o.descendente);
    m_dados->setIndexName(m_ordem);
    voltaLinhasDaGrade();
    // An empty caption leaves the previous tooltip.
    const QString legenda = LegendaOrdemSaldoContas(titulo, IdiomaAtual);
    if (!legenda.isEmpty())
        dbg_SaldoContas->setToolTip(legenda);
}

InstantaneoSaldoContas TfrmSaldoContas::instantaneo(DestinoSaldoContas destino) const
{
    // A snapshot of the dataset, the filter as queried, the sort caption held in the grid's
    // tooltip and the totals, for the given destination.
    return InstantaneoSaldoContasAtual(m_dados, m_consultado, dbg_SaldoContas->toolTip(), m_totais, destino);
}

// --- the chart ---------------------------------------------------------------------------

void TfrmSaldoContas::sbt_SaldoContasGraficoClick()
{
    // Imprimir now prints the chart; the grid's rows are remembered so Cancelar can restore them.
    sbt_SaldoContasImprimir->setToolTip(texto(DicaImprimirGrafico));
    lembraLinhasDaGrade();
    m_modo = QStringLiteral("G");
    GraficoPaginado *c = cht_CreditoxDebitoxSaldoContasBarras;
    // The chart is cleared and refilled on every open, from the rows in their current order.
    c->limpa();
    sbt_SaldoContasGrafico->setEnabled(false);
    sbt_ExportaExcel->setEnabled(false);
    dbn_SaldoContas->setEnabled(false);
    // The chart covers the grid and the totals row below it.
    c->setGeometry(8, 142, 671, 258);
    m_tituloGrafico = ::TituloGraficoSaldoContas(m_consultado, IdiomaAtual);
    c->defineTitulo(m_tituloGrafico);
    // One bar per row, labelled with the account number, its value the balance in cents over 100:
    // -1250 cents draws -12.50 in red; zero and positive balances are blue.
    for (const LinhaSaldoConta &l : LinhasSaldoContas(m_dados))
        c->adicionaPonto(QStringLiteral("Series1"), QString::number(l.conta), double(l.saldo.cents()) / 100.0,
                         l.saldo.cents() < 0 ? CoresSaldoContas::Vermelho : CoresSaldoContas::Azul);
    // The dataset is left on its last row.
    m_dados->last();
    c->atualiza();
    c->show();
    c->raise();
    // Page arrows appear only with more than one page; the totals share their row and are hidden.
    // The chart opens on page 1, so only the forward arrows start enabled.
    if (c->quantidadePaginas() > 1) {
        for (QWidget *w : {lbl_Totais, lbl_SaldoContasTotalDebito, lbl_SaldoContasTotalCredito, lbl_SaldoContasSaldo})
            w->hide();
        // The forward arrows and the label move to the right edge; the back arrows keep their
        // places on the left.
        sbt_GraficoProximaPagina->move(609, sbt_GraficoProximaPagina->y());
        sbt_GraficoUltimaPagina->move(643, sbt_GraficoUltimaPagina->y());
        lbl_GraficoNumeroPagina->move(551, lbl_GraficoNumeroPagina->y());
        for (QToolButton *b : {sbt_GraficoPrimeiraPagina, sbt_GraficoPaginaAnterior, sbt_GraficoProximaPagina,
                               sbt_GraficoUltimaPagina}) {
            b->show();
            b->raise();
        }
        sbt_GraficoPrimeiraPagina->setEnabled(false);
        sbt_GraficoPaginaAnterior->setEnabled(false);
        sbt_GraficoProximaPagina->setEnabled(true);
        sbt_GraficoUltimaPagina->setEnabled(true);
        lbl_GraficoNumeroPagina->setText(TextoPaginaGrafico(c->paginaAtual(), c->quantidadePaginas(), IdiomaAtual));
        lbl_GraficoNumeroPagina->show();
        lbl_GraficoNumeroPagina->raise();
    }
}

void TfrmSaldoContas::AtivaSetas()
{
    GraficoPaginado *c = cht_CreditoxDebitoxSaldoContasBarras;
    const int pagina = c->paginaAtual();
    const int paginas = c->quantidadePaginas();
    // The label always shows the current page; the arrows change only with more than one page.
    lbl_GraficoNumeroPagina->setText(TextoPaginaGrafico(pagina, paginas, IdiomaAtual));
    // Example with 3 pages: on page 2 all four arrows are on, on page 3 only the back arrows, on
    // page 1 only the forward ones.
    if (pagina > 1 && pagina < paginas) {
        for (QToolButton *b : {sbt_GraficoPrimeiraPagina, sbt_GraficoPaginaAnterior, sbt_GraficoProximaPagina,
                               sbt_GraficoUltimaPagina})
            b->setEnabled(true);
    } else if (paginas > 1 && pagina == paginas) {
        sbt_GraficoProximaPagina->setEnabled(false);
        sbt_GraficoUltimaPagina->setEnabled(false);
        sbt_GraficoPrimeiraPagina->setEnabled(true);
        sbt_GraficoPaginaAnterior->setEnabled(true);
    } else if (paginas > 1 && pagina == 1) {
        sbt_GraficoProximaPagina->setEnabled(true);
        sbt_GraficoUltimaPagina->setEnabled(true);
        sbt_GraficoPrimeiraPagina->setEnabled(false);
        sbt_GraficoPaginaAnterior->setEnabled(false);
    }
}

// --- printing and the spreadsheet ------------------------------------------------------------

void TfrmSaldoContas::sbt_SaldoContasImprimirClick()
{
    // The wait cursor lasts until this method returns.
    const WaitCursor espera;
    if (m_modo == QLatin1String("G")) {
        GraficoPaginado *c = cht_CreditoxDebitoxSaldoContasBarras;
        // The printed chart's title carries the page number; the plain title is put back after
        // printing.
        c->defineTitulo(TituloGraficoPaginado(m_tituloGrafico, c->paginaAtual(), c->quantidadePaginas(), IdiomaAtual));
        c->imprime(this);
        c->defineTitulo(m_tituloGrafico);
    } else {
        // In results mode the report is built from a snapshot and shown in the preview.
        TfrmRelSaldoContas frmRelSaldoContas(instantaneo(DestinoSaldoContas::Relatorio));
        MostraRelatorio(frmRelSaldoContas.relatorio(), this);
    }
    // Either way the dataset ends on its first row.
    m_dados->first();
}

void TfrmSaldoContas::sbt_ExportaExcelClick()
{
    // The file dialog sets the global CancelaExcel to "S" when the user cancels; nothing is
    // written then.
    const QString arquivo = SelecionaArquivoExcel(this);
    if (CancelaExcel == QLatin1String("S"))
        return;
    const WaitCursor espera;
    // Writing the sheet may move the dataset; the row is put back afterwards, whether or not
    // writing succeeded.
    const int linha = m_dados->recNo();
    PlanilhaSaldoContas planilha(instantaneo(DestinoSaldoContas::Planilha));
    const bool gravou = planilha.grava(arquivo);
    if (linha >= 0)
        m_dados->setRecNo(linha);
    if (!gravou) {
        // The failure message ends with the sheet's own error text.
        CaixaMensagem(texto(SaldoContasTexts::TituloMensagem), RelCadastrosTexts::PlanilhaNaoGravada.em(IdiomaAtual) + planilha.erro(),
                      TipoInformacao);
        return;
    }
    // A written sheet is opened at once.
    AbrePlanilhaGravada(arquivo);
}

QDialog *AbreSaldoContas(QWidget *principal)
{
    // The window is parented to the main window and returned without being shown.
    auto *janela = new TfrmSaldoContas(principal);
    if (principal) {
        const QRect r = principal->frameGeometry();
        // Centred on the main window's frame: a frame at 0,0 of 1024 by 768 has its centre at
        // 511,383, so the 684 by 432 window moves to 169,167.
        janela->move(r.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
    return janela;
}
