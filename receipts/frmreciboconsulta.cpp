/*
 * The receipts window. It shows a grid over the shared receipt dataset of dmPrincipal, with a
 * button bar and a record navigator. Below a shortened grid it opens an editor to include, edit or
 * duplicate, and it also has a find panel, a copies panel and a listing panel. Every action sets
 * the buttons through StatusBotoes with a code, and the mode string ModoRecibo ("I", "A", "D" or
 * empty) tells the save, print and focus handlers which flow is running. The dataset's current
 * record and the grid's current row follow each other both ways. Outside Portuguese, the amount in
 * words is typed on two lines, and optional cent values record which amount those words were
 * written for. Keys and focus changes of every input pass through one event filter.
 */
#include "receipts/frmreciboconsulta.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/formatavalor.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/moneyedit.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "core/tiposmensagem.h"
#include "core/titulogrid.h"
#include "platform/clientdataset.h"
#include "platform/report/reportprinter.h"
#include "platform/typedtext.h"
#include "platform/waitcursor.h"
#include "core/previarelatorio.h"
#include "receipts/painelrelacaorecibos.h"
#include "receipts/recibo.h"
#include "receipts/reciboconsultatexts.h"
#include "receipts/relrecibo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

QPointer<TfrmReciboConsulta> frmReciboConsulta;

using namespace ReciboConsultaTexts;

namespace {

// Holds the hook that opens the image linking for a receipt number. It stays empty until
// DefineAberturaImagens fills it, and while it is empty the images button and the image cell do
// nothing.
TfrmReciboConsulta::AberturaImagens &aberturaImagens()
{
    static TfrmReciboConsulta::AberturaImagens abre;
    return abre;
}

// The default direct print: a high-resolution QPrinter handed to ReportPrinter::print. Its result
// is what the multi-receipt walk counts as a printed receipt.
bool imprimeNaImpressora(Report &relatorio)
{
    QPrinter impressora(QPrinter::HighResolution);
    return ReportPrinter::print(relatorio, impressora);
}

// The hook that each receipt of a multi-row print goes through. It starts as imprimeNaImpressora,
// and DefineImpressaoDireta puts that back when given an empty hook, so the walk always has
// something to call.
TfrmReciboConsulta::ImpressaoDireta &impressaoDireta()
{
    static TfrmReciboConsulta::ImpressaoDireta imprime = imprimeNaImpressora;
    return imprime;
}

// Height in pixels shared by every button of the top bar.
constexpr int AlturaBotao = 44;
// Pixel widths of the grid's columns, in the grid's column order. There is exactly one per
// Recibo::Colunas.
constexpr int LargurasColunas[Recibo::Colunas] = {50, 26, 84, 96, 148, 148, 120, 148};

// True when TypedText finds text in the key event. A key that types nothing is not treated as a
// character.
bool ehTexto(QKeyEvent *k)
{
    return !TypedText::of(k).isEmpty();
}

// Draws the image marker 6 pixels right of the cell's left edge and 2 below
// its top, on the cell's own background.
class DelegadoImagem : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell is painted normally first, so the marker lands on top of its background and
    // selection colour. Rows whose PapelMarcador is false get only the normal paint.
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::paint(p, opcao, indice);
        if (!indice.data(ModeloRecibos::PapelMarcador).toBool())
            return;
        // The marker's top-left is the cell's top-left moved 6 px right and 2 px down; a cell at
        // (100, 40) gets the image at (106, 42).
        p->drawImage(opcao.rect.topLeft() + QPoint(6, 2), ModeloRecibos::Marcador());
    }
};

} // namespace

void TfrmReciboConsulta::DefineAberturaImagens(AberturaImagens abre)
{
    // Replaces the hook for all later clicks. An empty hook turns the images button and the image
    // cell click into no-ops.
    aberturaImagens() = std::move(abre);
}

void TfrmReciboConsulta::DefineImpressaoDireta(ImpressaoDireta imprime)
{
    // An empty hook would leave the print walk nothing to call, so it brings back the default
    // printer print instead.
    impressaoDireta() = imprime ? std::move(imprime) : ImpressaoDireta(imprimeNaImpressora);
}

// Works on the shared dataset dmPrincipal->cds_ReciboCadastro and does not own it. The build order
// matters: montaPesquisa appends to the m_entradas list that montaEditor creates, then filters all
// of it. montaRelacao connects the listing and spreadsheet buttons that montaBarra made.
// alturaJanela reads edt_Amountof2, and FormCreate uses the grid and every bar button, so both
// come after all the builders.
TfrmReciboConsulta::TfrmReciboConsulta(QWidget *parent)
    : QDialog(parent), m_recibos(dmPrincipal->cds_ReciboCadastro)
{
    setObjectName(QStringLiteral("frmReciboConsulta"));
    // Registers the window in the global pointer. FormClose clears it again, but only while it
    // still points here.
    frmReciboConsulta = this;
    // With CustomizeWindowHint and only the title hint, the title bar has no close, minimise or
    // maximise buttons, so leaving goes through the bar's Sair.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // One 11 px font for the whole window. The bar and the grid set their own sizes over it
    // afterwards.
    QFont fonte(FamiliaJanelas());
    fonte.setPixelSize(11);
    setFont(fonte);
    montaBarra();
    montaGrade();
    montaEditor();
    montaPaineis();
    montaPesquisa();
    montaRelacao();
    // 453 px is the height of the window as it is first shown. FormShow sets the same height again
    // each time the window opens.
    alturaJanela(453);
    FormCreate();
}

TfrmReciboConsulta::~TfrmReciboConsulta()
{
    // A window deleted without ever being closed still cancels a pending edit on the shared
    // dataset and clears the global pointer. m_fechado stops this from running FormClose a second
    // time.
    if (!m_fechado)
        FormClose();
}

QString TfrmReciboConsulta::txt(const TextoIdiomas &t) const
{
    // Picks from t the text of the current language.
    return TextoNoIdioma(t, IdiomaAtual);
}

void TfrmReciboConsulta::mensagem(const QString &texto)
{
    // An information box titled for the current language.
    CaixaMensagem(TituloMensagem(IdiomaAtual), texto, TipoInformacao);
}

bool TfrmReciboConsulta::pergunta(const QString &texto)
{
    // True only when the user answers yes. Any other answer, or closing the box, counts as no.
    return CaixaMensagem(TituloMensagem(IdiomaAtual), texto, TipoPergunta) == RespostaSim;
}

bool TfrmReciboConsulta::vazio() const
{
    // A closed dataset counts as empty just as one with no rows does. Most handlers return at once
    // on this.
    return !m_recibos->isActive() || m_recibos->isEmpty();
}

void TfrmReciboConsulta::alturaJanela(int altura)
{
    // The width never changes. The height is 453 when shown, 447 after a save, cancel or OK, and
    // 510 while the words lines are asked for.
    setFixedSize(LarguraJanela, altura);
    // The "Amount of" lines stand below the editor: a window too short for
    // the lowest of them (after a save or a cancel) hides them all, or the
    // top edge of the first would still show along its bottom.
    if (edt_Amountof2->geometry().bottom() >= altura)
        mostraPainelExtenso(false);
}

void TfrmReciboConsulta::alturaGrade(int altura)
{
    // Only the grid's height changes; AlturaGrade is the full grid and AlturaGradeEditor the short
    // one above the editor or a panel.
    dbg_ReciboConsulta->resize(dbg_ReciboConsulta->width(), altura);
}

// ---------------------------------------------------------------------------
// Components

void TfrmReciboConsulta::montaBarra()
{
    using S = QStyle;
    // Each bar button starts where the one before it ends: 6+48 gives 54, and 246+50 gives 296
    // after Duplica. The last one, at 490, is 50 wide, which leaves room for the navigator at 580.
    sbt_ReciboIncluir = BotaoBarra(this, "sbt_ReciboIncluir", S::SP_FileIcon, 6, 48, AlturaBotao);
    sbt_ReciboEditar = BotaoBarra(this, "sbt_ReciboEditar", S::SP_FileDialogDetailedView, 54, 48, AlturaBotao);
    sbt_ReciboCancelar = BotaoBarra(this, "sbt_ReciboCancelar", S::SP_DialogCancelButton, 102, 48, AlturaBotao);
    sbt_ReciboExcluir = BotaoBarra(this, "sbt_ReciboExcluir", S::SP_TrashIcon, 150, 48, AlturaBotao);
    sbt_ReciboGravar = BotaoBarra(this, "sbt_ReciboGravar", S::SP_DialogSaveButton, 198, 48, AlturaBotao);
    sbt_ReciboDuplica = BotaoBarra(this, "sbt_ReciboDuplica", S::SP_FileDialogNewFolder, 246, 50, AlturaBotao);
    sbt_ReciboPesquisar = BotaoBarra(this, "sbt_ReciboPesquisar", S::SP_FileDialogContentsView, 296, 48, AlturaBotao);
    sbt_ImprimirRelatorioRecibo =
        BotaoBarra(this, "sbt_ImprimirRelatorioRecibo", S::SP_FileDialogInfoView, 344, 48, AlturaBotao);
    sbt_ExportaExcel = BotaoBarra(this, "sbt_ExportaExcel", S::SP_FileDialogListView, 392, 48, AlturaBotao);
    sbt_ReciboImprimir = BotaoBarra(this, "sbt_ReciboImprimir", S::SP_FileDialogStart, 440, 50, AlturaBotao);
    sbt_ReciboVinculaImagens = BotaoBarra(this, "sbt_ReciboVinculaImagens", S::SP_DirIcon, 490, 50, AlturaBotao);
    // findChildren runs before the navigator and Sair exist, so only the bar buttons made so far
    // get the 10 px font; Sair is given it by hand below.
    QFont fonteBarra(FamiliaJanelas());
    fonteBarra.setPixelSize(10);
    for (QToolButton *b : findChildren<QToolButton *>())
        b->setFont(fonteBarra);

    // The navigator's four 26 px buttons sit side by side in this 104 px strip (4 × 26).
    dbn_Recibo = new QWidget(this);
    dbn_Recibo->setObjectName(QStringLiteral("dbn_Recibo"));
    dbn_Recibo->setGeometry(580, 12, 104, 26);
    // Button i goes to x = i × 26 inside the strip: 0, 26, 52 and 78.
    const auto navegador = [this](const char *nome, S::StandardPixmap icone, int i) {
        auto *b = BotaoPequeno(dbn_Recibo, nome, icone);
        b->setGeometry(i * 26, 0, 26, 26);
        return b;
    };
    dbn_Primeiro = navegador("nbFirst", S::SP_MediaSkipBackward, 0);
    dbn_Anterior = navegador("nbPrior", S::SP_MediaSeekBackward, 1);
    dbn_Proximo = navegador("nbNext", S::SP_MediaSeekForward, 2);
    dbn_Ultimo = navegador("nbLast", S::SP_MediaSkipForward, 3);
    // Sair is aligned to the right edge: LarguraJanela − 56 with a width of 50 leaves a 6 px
    // margin.
    sbt_ReciboSair = BotaoBarra(this, "sbt_ReciboSair", S::SP_DialogCloseButton, LarguraJanela - 56, 50, AlturaBotao);
    sbt_ReciboSair->setFont(fonteBarra);

    connect(sbt_ReciboIncluir, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboIncluirClick);
    connect(sbt_ReciboEditar, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboEditarClick);
    connect(sbt_ReciboCancelar, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboCancelarClick);
    connect(sbt_ReciboExcluir, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboExcluirClick);
    connect(sbt_ReciboGravar, &QToolButton::clicked, this, [this] { sbt_ReciboGravarClick(); });
    connect(sbt_ReciboDuplica, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboDuplicaClick);
    connect(sbt_ReciboPesquisar, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboPesquisarClick);
    connect(sbt_ReciboImprimir, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboImprimirClick);
    connect(sbt_ReciboVinculaImagens, &QToolButton::clicked, this,
            &TfrmReciboConsulta::sbt_ReciboVinculaImagensClick);
    connect(sbt_ReciboSair, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboSairClick);
    // Builds one slot per dataset move. On an empty or closed dataset the slot does nothing. After
    // the move it hands the new record number to SelecionaSoALinha, so the grid follows the
    // navigator.
    const auto navega = [this](void (ClientDataSet::*passo)()) {
        return [this, passo] {
            if (vazio())
                return;
            (m_recibos->*passo)();
            SelecionaSoALinha(dbg_ReciboConsulta, m_recibos->recNo());
        };
    };
    connect(dbn_Primeiro, &QToolButton::clicked, this, navega(&ClientDataSet::first));
    connect(dbn_Anterior, &QToolButton::clicked, this, navega(&ClientDataSet::prior));
    connect(dbn_Proximo, &QToolButton::clicked, this, navega(&ClientDataSet::next));
    connect(dbn_Ultimo, &QToolButton::clicked, this, navega(&ClientDataSet::last));
}

void TfrmReciboConsulta::montaGrade()
{
    // The model reads rows straight from the shared dataset, so a record the dataset moves to or
    // sorts shows up in the grid without copying.
    ds_Recibo = new ModeloRecibos(m_recibos, this);
    ds_Recibo->setObjectName(QStringLiteral("ds_Recibo"));
    // ExtendedSelection lets several rows be selected. The popup's duplicate, delete and
    // print-selected actions, and the multi-receipt print, act on those rows.
    dbg_ReciboConsulta = GradeDados(this, "dbg_ReciboConsulta", ds_Recibo, QAbstractItemView::ExtendedSelection);
    // Clickable headers reach dbg_ReciboConsultaTitleClick, which sorts the dataset by the column
    // clicked.
    dbg_ReciboConsulta->horizontalHeader()->setSectionsClickable(true);
    dbg_ReciboConsulta->setContextMenuPolicy(Qt::CustomContextMenu);
    dbg_ReciboConsulta->setTabKeyNavigation(true);
    QFont fonteGrade(FamiliaJanelas());
    fonteGrade.setPixelSize(13);
    dbg_ReciboConsulta->setFont(fonteGrade);
    dbg_ReciboConsulta->setGeometry(2, TopoGrade, LarguraJanela - 4, AlturaGrade);
    // Widths come from the table above in column order. The amount and payer columns are adjusted
    // just after this.
    for (int c = 0; c < Recibo::Colunas; ++c)
        dbg_ReciboConsulta->setColumnWidth(c, LargurasColunas[c]);
    // An amount longer than the column's room shows whole, the payer's name
    // giving up the room it takes.
    ColunaCabeValor(dbg_ReciboConsulta, int(Recibo::Campos().indexOf(QStringLiteral("REC_VALOR"))), MaiorValor());
    ColunasEmVista(dbg_ReciboConsulta, int(Recibo::Campos().indexOf(QStringLiteral("REC_RECEBEMOS"))));
    // Column 1 is the image column: the delegate draws the marker there, and
    // dbg_ReciboConsultaCellClick opens the images only for that column.
    dbg_ReciboConsulta->setItemDelegateForColumn(1, new DelegadoImagem(dbg_ReciboConsulta));
    // Enter, Esc, Insert and Delete on the grid are handled in teclaPressionada and teclaSolta
    // through this filter.
    dbg_ReciboConsulta->installEventFilter(this);

    ppm_EmiteRecibos = new QMenu(this);
    ppm_EmiteRecibos->setObjectName(QStringLiteral("ppm_EmiteRecibos"));
    // Pointers to the three action members, so the loop fills them in Popup's order: duplicate,
    // delete, print. aplicaTextos later finds each action again by the object name set here, so
    // Popup must list at least three entries in this same order.
    QAction **itens[] = {&DuplicaRecibosSelecionados, &DeletaRecibosSelecionados, &EmiteRecibosSelecionados};
    for (int i = 0; i < 3; ++i) {
        *itens[i] = ppm_EmiteRecibos->addAction(QString());
        (*itens[i])->setObjectName(QLatin1String(Popup[i].objeto));
    }
    // For a table the request's point is in viewport coordinates, so it is mapped from the
    // viewport and not from the table itself.
    connect(dbg_ReciboConsulta, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        ppm_EmiteRecibos->popup(dbg_ReciboConsulta->viewport()->mapToGlobal(p));
    });
    connect(DuplicaRecibosSelecionados, &QAction::triggered, this, &TfrmReciboConsulta::sbt_ReciboDuplicaClick);
    connect(DeletaRecibosSelecionados, &QAction::triggered, this,
            &TfrmReciboConsulta::DeletaRecibosSelecionadosClick);
    connect(EmiteRecibosSelecionados, &QAction::triggered, this,
            &TfrmReciboConsulta::EmiteRecibosSelecionadosClick);

    // A hidden 15 × 15 label holding the marker image. Nothing in this window ever shows it.
    img_grid = new QLabel(this);
    img_grid->setObjectName(QStringLiteral("img_grid"));
    img_grid->setPixmap(QPixmap::fromImage(ModeloRecibos::Marcador()));
    img_grid->setGeometry(0, 0, 15, 15);
    img_grid->hide();

    connect(dbg_ReciboConsulta->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmReciboConsulta::dbg_ReciboConsultaTitleClick);
    // Only the column of a click is passed on; the row change itself reaches the dataset through
    // the current-row slot below.
    connect(dbg_ReciboConsulta, &QTableView::clicked, this,
            [this](const QModelIndex &i) { dbg_ReciboConsultaCellClick(i.column()); });
    // A double click tries an edit; sbt_ReciboEditarClick itself refuses an empty grid or a mode
    // already open.
    connect(dbg_ReciboConsulta, &QTableView::doubleClicked, this, [this] { sbt_ReciboEditarClick(); });
    // Grid to dataset: a row the user makes current moves the dataset's record. While
    // sincronizaGrade sets the row itself, m_sincronizando is set, so the change does not go back
    // into setRecNo and loop.
    connect(dbg_ReciboConsulta->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (!m_sincronizando && atual.isValid() && atual.row() != m_recibos->recNo())
                    m_recibos->setRecNo(atual.row());
            });
    // Dataset to grid: a move or reload of the dataset puts the grid's current row on its record.
    connect(m_recibos, &ClientDataSet::currentChanged, this, [this] { sincronizaGrade(); });
    connect(m_recibos, &ClientDataSet::dataReset, this, [this] { sincronizaGrade(); });
}

void TfrmReciboConsulta::montaEditor()
{
    pg_ReciboCadastro = new QTabWidget(this);
    pg_ReciboCadastro->setObjectName(QStringLiteral("pg_ReciboCadastro"));
    // The editor sits 2 px under the short grid, which starts at TopoGrade and is
    // AlturaGradeEditor tall. It stays hidden until StatusBotoes("4") shows it.
    pg_ReciboCadastro->setGeometry(2, TopoGrade + AlturaGradeEditor + 2, LarguraJanela - 4, 112);
    // The pages are made without a parent; addTab takes them into the tab widget.
    tbs_ReciboCadastra = new QWidget;
    tbs_ReciboCadastra->setObjectName(QStringLiteral("tbs_ReciboCadastra"));
    tbs_ReciboObservacao = new QWidget;
    tbs_ReciboObservacao->setObjectName(QStringLiteral("tbs_ReciboObservacao"));
    pg_ReciboCadastro->addTab(tbs_ReciboCadastra, QString());
    pg_ReciboCadastro->addTab(tbs_ReciboObservacao, QString());

    QWidget *t = tbs_ReciboCadastra;
    lbl_ReciboData = Rotulo(t, "lbl_ReciboData", 8, 3, 110);
    dtp_ReciboData = new QDateEdit(t);
    dtp_ReciboData->setObjectName(QStringLiteral("dtp_ReciboData"));
    // Day, month, year order, which matches the comma-decimal amounts used in the value fields.
    dtp_ReciboData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_ReciboData->setCalendarPopup(true);
    dtp_ReciboData->setGeometry(8, 19, 104, 22);
    lbl_ReciboValor = Rotulo(t, "lbl_ReciboValor", 118, 3, 110);
    edt_ReciboValor = new MoneyEdit(t);
    edt_ReciboValor->setObjectName(QStringLiteral("edt_ReciboValor"));
    edt_ReciboValor->setAlignment(Qt::AlignRight);
    // Formatting the value when it is left is done in edt_ReciboValorExit through
    // FormataValorEdit, together with the words logic that runs there.
    edt_ReciboValor->setNormalizaAoSair(false);
    edt_ReciboValor->setGeometry(118, 19, 110, 22);
    lbl_ReciboRecebemosde = Rotulo(t, "lbl_ReciboRecebemosde", 234, 3, 300);
    edt_ReciboRecebemosde = CampoTexto(t, "edt_ReciboRecebemosde", 160);
    edt_ReciboRecebemosde->setGeometry(234, 19, 300, 22);
    lbl_ReciboReferentea = Rotulo(t, "lbl_ReciboReferentea", 540, 3, 300);
    edt_ReciboReferentea = CampoTexto(t, "edt_ReciboReferentea", 160);
    edt_ReciboReferentea->setGeometry(540, 19, 304, 22);
    lbl_ReciboCidade = Rotulo(t, "lbl_ReciboCidade", 8, 43, 220);
    edt_ReciboCidade = CampoTexto(t, "edt_ReciboCidade", 40);
    edt_ReciboCidade->setGeometry(8, 59, 220, 22);
    lbl_ReciboEmitente = Rotulo(t, "lbl_ReciboEmitente", 234, 43, 300);
    edt_ReciboEmitente = CampoTexto(t, "edt_ReciboEmitente", 160);
    edt_ReciboEmitente->setGeometry(234, 59, 400, 22);
    lbl_Imprime = Rotulo(t, "lbl_Imprime", 640, 43, 100);
    // Editable with NoInsert, so typed text never becomes a list item. caractereDigitado swaps
    // each typed character for one of the box's words.
    cbo_ImprimeSimNao = new QComboBox(t);
    cbo_ImprimeSimNao->setObjectName(QStringLiteral("cbo_ImprimeSimNao"));
    cbo_ImprimeSimNao->setEditable(true);
    cbo_ImprimeSimNao->setInsertPolicy(QComboBox::NoInsert);
    cbo_ImprimeSimNao->setGeometry(640, 59, 80, 22);
    Maiusculas(cbo_ImprimeSimNao->lineEdit());

    rt_ReciboObservacao = new QTextEdit(tbs_ReciboObservacao);
    rt_ReciboObservacao->setObjectName(QStringLiteral("rt_ReciboObservacao"));
    rt_ReciboObservacao->setAcceptRichText(false);
    rt_ReciboObservacao->setGeometry(4, 4, LarguraJanela - 20, 72);
    // Keeps the note to 40 characters. Signals are blocked so setPlainText does not re-enter this
    // slot, and the cursor goes to the end, where the next typed character would land. A pasted
    // 50-character text keeps its first 40.
    connect(rt_ReciboObservacao, &QTextEdit::textChanged, this, [this] {
        // At most 40 characters, as the column holds.
        const QString s = rt_ReciboObservacao->toPlainText();
        if (s.size() > 40) {
            QSignalBlocker b(rt_ReciboObservacao);
            rt_ReciboObservacao->setPlainText(s.left(40));
            rt_ReciboObservacao->moveCursor(QTextCursor::End);
        }
    });
    // The editor starts hidden; only StatusBotoes("4"), from include or edit, shows it.
    pg_ReciboCadastro->hide();

    // The "Amount of" lines, below the editor.
    const int y = TopoGrade + AlturaGradeEditor + 2 + 114;
    // The words panel starts 2 px under the editor's 112 px tab widget. Its lines are 22 px tall
    // at y − 2 and y + 22, with OK between them at y + 8.
    lbl_Amountof = Rotulo(this, "lbl_Amountof", 170, y, 120);
    lbl_ToBePrint = Rotulo(this, "lbl_ToBePrint", 6, y + 16, 200);
    lbl_ToBePrint->resize(240, 16);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(13);
    edt_Amountof1 = CampoTexto(this, "edt_Amountof1", 80);
    edt_Amountof1->setFont(mono);
    edt_Amountof1->setGeometry(250, y - 2, 542, 22);
    edt_Amountof2 = CampoTexto(this, "edt_Amountof2", 80);
    edt_Amountof2->setFont(mono);
    edt_Amountof2->setGeometry(250, y + 22, 542, 22);
    // Confirms the words typed and goes back to the editor; Enter on the second line does the same
    // confirming.
    btn_AmountOfOk = new QPushButton(QStringLiteral("OK"), this);
    btn_AmountOfOk->setObjectName(QStringLiteral("btn_AmountOfOk"));
    btn_AmountOfOk->setGeometry(798, y + 8, 50, 26);
    connect(btn_AmountOfOk, &QPushButton::clicked, this, &TfrmReciboConsulta::btn_AmountOfOkClick);
    // Words typed into either line are written for the value they stand
    // under, once the lines differ from what the program showed.
    for (QLineEdit *linha : {edt_Amountof1, edt_Amountof2})
        connect(linha, &QLineEdit::textEdited, this, &TfrmReciboConsulta::extensoEditado);
    // The words lines start hidden. pedeExtenso shows them, and OK, a cancel or a short
    // alturaJanela hides them again.
    mostraPainelExtenso(false);

    // Every input whose focus colour, keys and leaving are handled by eventFilter. montaPesquisa
    // appends the find inputs and installs the filter on the whole list, so an input missing from
    // it gets none of that handling.
    m_entradas = {dtp_ReciboData, edt_ReciboValor, edt_ReciboRecebemosde, edt_ReciboReferentea,
                  edt_ReciboCidade, edt_ReciboEmitente, cbo_ImprimeSimNao, rt_ReciboObservacao,
                  edt_Amountof1, edt_Amountof2, btn_AmountOfOk};
    // Tab runs through the editor from the date to the print box; the two words lines and OK form
    // a separate chain.
    setTabOrder(dtp_ReciboData, edt_ReciboValor);
    setTabOrder(edt_ReciboValor, edt_ReciboRecebemosde);
    setTabOrder(edt_ReciboRecebemosde, edt_ReciboReferentea);
    setTabOrder(edt_ReciboReferentea, edt_ReciboCidade);
    setTabOrder(edt_ReciboCidade, edt_ReciboEmitente);
    setTabOrder(edt_ReciboEmitente, cbo_ImprimeSimNao);
    setTabOrder(edt_Amountof1, edt_Amountof2);
    setTabOrder(edt_Amountof2, btn_AmountOfOk);
}

void TfrmReciboConsulta::montaPaineis()
{
    // A raised panel, drawn over other widgets, that asks for the number of copies before a
    // preview or print.
    pn_QtdeCopiasRecibo = new QFrame(this);
    pn_QtdeCopiasRecibo->setObjectName(QStringLiteral("pn_QtdeCopiasRecibo"));
    pn_QtdeCopiasRecibo->setFrameShape(QFrame::Panel);
    pn_QtdeCopiasRecibo->setFrameShadow(QFrame::Raised);
    pn_QtdeCopiasRecibo->setAutoFillBackground(true);
    pn_QtdeCopiasRecibo->setGeometry(280, 269, 290, 40);
    lbl_QuantidadedeCopias = Rotulo(pn_QtdeCopiasRecibo, "lbl_QuantidadedeCopias", 6, 12, 128);
    cb_QuantidadeCopias = new QComboBox(pn_QtdeCopiasRecibo);
    cb_QuantidadeCopias->setObjectName(QStringLiteral("cb_QuantidadeCopias"));
    // Offers one or two copies, with two chosen at first. The choice is copied into
    // QuantidadeCopiasRecibo when printing.
    cb_QuantidadeCopias->addItems({QStringLiteral("1"), QStringLiteral("2")});
    cb_QuantidadeCopias->setCurrentIndex(1);
    cb_QuantidadeCopias->setGeometry(137, 8, 46, 24);
    sbt_ImprimeRecibo = BotaoPequeno(pn_QtdeCopiasRecibo, "sbt_ImprimeRecibo", QStyle::SP_DialogApplyButton);
    sbt_ImprimeRecibo->setGeometry(196, 6, 40, 28);
    sbt_SaiImpressaoRecibo = BotaoPequeno(pn_QtdeCopiasRecibo, "sbt_SaiImpressaoRecibo", QStyle::SP_DialogCloseButton);
    sbt_SaiImpressaoRecibo->setGeometry(242, 6, 40, 28);
    connect(sbt_ImprimeRecibo, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ImprimeReciboClick);
    connect(sbt_SaiImpressaoRecibo, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_SaiImpressaoReciboClick);
    // Shown only by a print request or by a save whose print box says yes.
    pn_QtdeCopiasRecibo->hide();
}

void TfrmReciboConsulta::montaPesquisa()
{
    gb_ReciboPesquisa = new QGroupBox(this);
    gb_ReciboPesquisa->setObjectName(QStringLiteral("gb_ReciboPesquisa"));
    // Built at y 107, but sbt_ReciboPesquisarClick moves it to y 332, over the space the grid
    // frees.
    gb_ReciboPesquisa->setGeometry(2, 107, LarguraJanela - 4, 84);
    QWidget *g = gb_ReciboPesquisa;
    const auto radio = [g](const char *nome, int x, int y, int largura) {
        auto *r = new QRadioButton(g);
        r->setObjectName(QLatin1String(nome));
        r->setGeometry(x, y, largura, 22);
        return r;
    };
    // Two rows: number, date and value range on the first; payer, reference, city and issuer on
    // the second.
    const int y1 = 22, y2 = 52;
    rb_ReciboPesquisaPorNumero = radio("rb_ReciboPesquisaPorNumero", 8, y1, 100);
    edt_ReciboPesquisaPorNumero = CampoTexto(g, "edt_ReciboPesquisaPorNumero", 160, false);
    edt_ReciboPesquisaPorNumero->setGeometry(110, y1, 100, 22);
    rb_ReciboPesquisaPorData = radio("rb_ReciboPesquisaPorData", 234, y1, 96);
    dtp_ReciboPesquisaPorData = new QDateEdit(g);
    dtp_ReciboPesquisaPorData->setObjectName(QStringLiteral("dtp_ReciboPesquisaPorData"));
    dtp_ReciboPesquisaPorData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_ReciboPesquisaPorData->setCalendarPopup(true);
    dtp_ReciboPesquisaPorData->setGeometry(334, y1, 104, 22);
    rb_ReciboPesquisaPorValor = radio("rb_ReciboPesquisaPorValor", 526, y1, 76);
    edt_ReciboPesquisaPorValorInicial = new MoneyEdit(g);
    edt_ReciboPesquisaPorValorInicial->setObjectName(QStringLiteral("edt_ReciboPesquisaPorValorInicial"));
    edt_ReciboPesquisaPorValorInicial->setNormalizaAoSair(false);
    edt_ReciboPesquisaPorValorInicial->setAlignment(Qt::AlignRight);
    edt_ReciboPesquisaPorValorInicial->setGeometry(603, y1, 66, 22);
    lbl_ValorInicialAValorFinal = Rotulo(g, "lbl_ValorInicialAValorFinal", 672, y1 + 3, 16);
    edt_ReciboPesquisaPorValorFinal = new MoneyEdit(g);
    edt_ReciboPesquisaPorValorFinal->setObjectName(QStringLiteral("edt_ReciboPesquisaPorValorFinal"));
    edt_ReciboPesquisaPorValorFinal->setNormalizaAoSair(false);
    edt_ReciboPesquisaPorValorFinal->setAlignment(Qt::AlignRight);
    edt_ReciboPesquisaPorValorFinal->setGeometry(690, y1, 66, 22);
    rb_ReciboPesquisaPorRecebemosde = radio("rb_ReciboPesquisaPorRecebemosde", 8, y2, 130);
    edt_ReciboPesquisaPorRecebemosde = CampoTexto(g, "edt_ReciboPesquisaPorRecebemosde", 160);
    edt_ReciboPesquisaPorRecebemosde->setGeometry(140, y2, 70, 22);
    rb_ReciboPesquisaPorReferentea = radio("rb_ReciboPesquisaPorReferentea", 220, y2, 107);
    edt_ReciboPesquisaPorReferentea = CampoTexto(g, "edt_ReciboPesquisaPorReferentea", 160);
    edt_ReciboPesquisaPorReferentea->setGeometry(333, y2, 70, 22);
    rb_ReciboPesquisaPorCidade = radio("rb_ReciboPesquisaPorCidade", 413, y2, 81);
    edt_ReciboPesquisaPorCidade = CampoTexto(g, "edt_ReciboPesquisaPorCidade", 160);
    edt_ReciboPesquisaPorCidade->setGeometry(500, y2, 70, 22);
    rb_ReciboPesquisaPorEmitente = radio("rb_ReciboPesquisaPorEmitente", 582, y2, 90);
    edt_ReciboPesquisaPorEmitente = CampoTexto(g, "edt_ReciboPesquisaPorEmitente", 160);
    edt_ReciboPesquisaPorEmitente->setGeometry(677, y2, 70, 22);
    sbt_ReciboPesquisa = BotaoPequeno(g, "sbt_ReciboPesquisa", QStyle::SP_FileDialogContentsView);
    sbt_ReciboPesquisa->setGeometry(LarguraJanela - 84, 28, 34, 34);
    sbt_ReciboPesquisaCancelar = BotaoPequeno(g, "sbt_ReciboPesquisaCancelar", QStyle::SP_DialogCloseButton);
    sbt_ReciboPesquisaCancelar->setGeometry(LarguraJanela - 46, 28, 34, 34);
    connect(sbt_ReciboPesquisa, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ReciboPesquisaClick);
    connect(sbt_ReciboPesquisaCancelar, &QToolButton::clicked, this,
            &TfrmReciboConsulta::sbt_ReciboPesquisaCancelarClick);
    // The seven radios of the panel each call rb_ReciboPesquisaClick with themselves, which shows
    // only that radio's inputs.
    for (QRadioButton *r : g->findChildren<QRadioButton *>())
        connect(r, &QRadioButton::clicked, this, [this, r] { rb_ReciboPesquisaClick(r); });
    // The find inputs join the editor's list, so the filter below also covers them for Enter, Esc,
    // colours and the value range's leaving.
    for (QWidget *w : std::initializer_list<QWidget *>{
             edt_ReciboPesquisaPorNumero, dtp_ReciboPesquisaPorData, edt_ReciboPesquisaPorValorInicial,
             edt_ReciboPesquisaPorValorFinal, edt_ReciboPesquisaPorRecebemosde, edt_ReciboPesquisaPorReferentea,
             edt_ReciboPesquisaPorCidade, edt_ReciboPesquisaPorEmitente})
        m_entradas << w;
    for (QWidget *w : std::as_const(m_entradas))
        w->installEventFilter(this);
    // Hidden until the find button opens it.
    gb_ReciboPesquisa->hide();
}

void TfrmReciboConsulta::montaRelacao()
{
    // The listing and spreadsheet panel sits at the same y 332 as the find panel;
    // EscolheImprimeOuPlanilhaExcel hides the find panel before opening it.
    gb_ImprimeRelacaoRecibos = new TgbImprimeRelacaoRecibos(this);
    gb_ImprimeRelacaoRecibos->setGeometry(2, 332, LarguraJanela - 4, TgbImprimeRelacaoRecibos::Altura);
    // The panel reads the grid's tooltip when it needs it. FormCreate and a title click set that
    // tooltip to the sort legend.
    gb_ImprimeRelacaoRecibos->dicaGrade = [this] { return dbg_ReciboConsulta->toolTip(); };
    // Leaving the panel gives the grid back its height and resets the buttons.
    connect(gb_ImprimeRelacaoRecibos, &TgbImprimeRelacaoRecibos::cancelado, this,
            &TfrmReciboConsulta::sbt_ReciboImpressaoCancelarClick);
    connect(sbt_ImprimirRelatorioRecibo, &QToolButton::clicked, this,
            &TfrmReciboConsulta::sbt_ImprimirRelatorioReciboClick);
    connect(sbt_ExportaExcel, &QToolButton::clicked, this, &TfrmReciboConsulta::sbt_ExportaExcelClick);
}

// ---------------------------------------------------------------------------
// Texts

void TfrmReciboConsulta::aplicaTextos()
{
    // The design texts first, then the language's own.
    AplicaTextos(this, Controles(), QStringLiteral("P"));
    // With the current language "P", both calls apply the same texts.
    AplicaTextos(this, Controles(), IdiomaAtual);
    // Resetting the column titles also drops any sort marker a title click added, so the titles
    // show no order.
    for (int c = 0; c < Recibo::Colunas; ++c)
        ds_Recibo->setTitle(c, txt(TituloColuna[c]));
    // The actions are found again by the object names montaGrade gave them.
    for (int i = 0; i < 3; ++i)
        findChild<QAction *>(QLatin1String(Popup[i].objeto))->setText(txt(Popup[i].texto));
    pg_ReciboCadastro->setTabText(0, txt(AbaRecibo));
    pg_ReciboCadastro->setTabText(1, txt(AbaObservacao));
    {
        // The box is refilled with its signals blocked. Portuguese, or a language IndiceIdioma
        // does not know, lists no before yes; the others list yes first. In every case the text
        // starts as no, so a save prints nothing unless it is changed.
        QSignalBlocker b(cbo_ImprimeSimNao);
        cbo_ImprimeSimNao->clear();
        if (IdiomaAtual == QLatin1String("P") || IndiceIdioma(IdiomaAtual) < 0)
            cbo_ImprimeSimNao->addItems({txt(Nao), txt(Sim)});
        else
            cbo_ImprimeSimNao->addItems({txt(Sim), txt(Nao)});
        cbo_ImprimeSimNao->setEditText(txt(Nao));
    }
    // In the other languages the navigator's own hint goes.
    if (IdiomaAtual != QLatin1String("P"))
        dbn_Recibo->setToolTip(QString());
    // Positions for the language come before the resize below, which measures from the positions
    // they set.
    AplicaPosicoes(this, Posicoes(), IdiomaAtual);
    gb_ImprimeRelacaoRecibos->aplicaTextos(IdiomaAtual);
    // The value's radio button reaches up to its input.
    rb_ReciboPesquisaPorValor->resize(edt_ReciboPesquisaPorValorInicial->x() - rb_ReciboPesquisaPorValor->x() - 2,
                                      rb_ReciboPesquisaPorValor->height());
}

// ---------------------------------------------------------------------------
// Creating, showing and closing

void TfrmReciboConsulta::FormCreate()
{
    // No sort index of this window exists yet; sbt_ReciboSairClick deletes one only when this name
    // is set.
    OrdemRecibo.clear();
    // Starts with the default legend; a title click replaces it with that column's order.
    dbg_ReciboConsulta->setToolTip(Recibo::LegendaPadrao(IdiomaAtual));
    pg_ReciboCadastro->hide();
    // The buttons start in state "1"; FormShow switches to "5" when the dataset turns out empty.
    StatusBotoes(QStringLiteral("1"));
}

void TfrmReciboConsulta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs once, on the first show, after the base class has handled the event; later
    // shows skip it.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmReciboConsulta::FormShow()
{
    alturaJanela(453);
    // Closing and reopening rereads the receipts. A failed open is only reported, and the window
    // goes on with an empty grid.
    m_recibos->close();
    if (!m_recibos->open())
        mensagem(m_recibos->lastError());
    alturaGrade(AlturaGrade);
    dbg_ReciboConsulta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rt_ReciboObservacao->clear();
    mostraPainelExtenso(false);
    // With nothing to act on, the popup actions are disabled and only include and exit stay
    // available.
    if (vazio()) {
        DesabilitaPoupopMenu();
        StatusBotoes(QStringLiteral("5"));
    }
    // Texts are applied after the data is open, and the grid's titles go through the model that
    // now has rows.
    aplicaTextos();
    marcaLinhaAtual();
}

void TfrmReciboConsulta::closeEvent(QCloseEvent *event)
{
    // When SaiPeloBotao returns true for this event and the Sair button, the event is left as it
    // handled it.
    if (SaiPeloBotao(event, sbt_ReciboSair))
        return;
    if (!m_fechado)
        FormClose();
    event->accept();
}

void TfrmReciboConsulta::FormClose()
{
    // Set first, so the destructor does not run this a second time. A pending insert or edit is
    // cancelled so the shared dataset is not left in an editing state.
    m_fechado = true;
    if (m_recibos && (m_recibos->state() == ClientDataSet::State::Edit
                      || m_recibos->state() == ClientDataSet::State::Insert))
        m_recibos->cancel();
    // Cleared only while it still points here; another window may have taken the pointer since.
    if (frmReciboConsulta == this)
        frmReciboConsulta = nullptr;
}

void TfrmReciboConsulta::sbt_ReciboSairClick()
{
    HabilitaBotaoPrincipal(QStringLiteral("sbt_Recibo"));
    MoveMensagemSenha1(15);
    // Removes this window's sort index from the shared dataset. The dataset's index name, compared
    // without case, is cleared first if it is that index, so the dataset is not left set to a
    // deleted one.
    if (!OrdemRecibo.isEmpty()) {
        if (m_recibos->indexName().compare(OrdemRecibo, Qt::CaseInsensitive) == 0)
            m_recibos->setIndexName(QString());
        m_recibos->deleteIndex(OrdemRecibo);
    }
    // Closes through close() and then ends the dialog as Accepted.
    close();
    done(QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// States

void TfrmReciboConsulta::StatusBotoes(const QString &codigo)
{
    // Turns groups of widgets on or off by code. "1": the bar, grid and navigator on, cancel and
    // save off, outputs on. "2": editing and output buttons off and the grid shortened, leaving
    // Pesquisar and Sair as they were. "4": everything off except cancel and save, with the editor
    // shown over the short grid. "5": only include and exit on. Any other code changes nothing.
    const auto poe = [](std::initializer_list<QWidget *> ws, bool ligado) {
        for (QWidget *w : ws)
            w->setEnabled(ligado);
    };
    // The output buttons, switched together: print, images, duplicate, listing and spreadsheet.
    QWidget *saidas[] = {sbt_ReciboImprimir, sbt_ReciboVinculaImagens, sbt_ReciboDuplica, sbt_ImprimirRelatorioRecibo,
                         sbt_ExportaExcel};
    const auto poeSaidas = [&saidas](bool ligado) {
        for (QWidget *w : saidas)
            w->setEnabled(ligado);
    };
    if (codigo == QLatin1String("1")) {
        poe({sbt_ReciboIncluir, sbt_ReciboEditar, sbt_ReciboExcluir, sbt_ReciboPesquisar, sbt_ReciboSair,
             dbg_ReciboConsulta, dbn_Recibo},
            true);
        poe({sbt_ReciboCancelar, sbt_ReciboGravar}, false);
        poeSaidas(true);
    } else if (codigo == QLatin1String("2")) {
        poe({sbt_ReciboIncluir, sbt_ReciboEditar, sbt_ReciboExcluir, sbt_ReciboCancelar, sbt_ReciboGravar}, false);
        poeSaidas(false);
        alturaGrade(AlturaGradeEditor);
    } else if (codigo == QLatin1String("4")) {
        poe({sbt_ReciboIncluir, sbt_ReciboEditar, sbt_ReciboExcluir, sbt_ReciboPesquisar, sbt_ReciboSair,
             dbg_ReciboConsulta, dbn_Recibo},
            false);
        poe({sbt_ReciboCancelar, sbt_ReciboGravar}, true);
        poeSaidas(false);
        pg_ReciboCadastro->show();
        alturaGrade(AlturaGradeEditor);
        // The note tab gets a "*" when an existing receipt with a stored note is edited. While
        // including, the current row is another receipt, so it shows no mark.
        const bool nota = ModoRecibo != QLatin1String("I") && !vazio()
                          && !m_recibos->asString(QStringLiteral("REC_OBSERVACAO")).isEmpty();
        pg_ReciboCadastro->setTabText(1, txt(AbaObservacao) + (nota ? QStringLiteral("*") : QString()));
    } else if (codigo == QLatin1String("5")) {
        poe({sbt_ReciboIncluir, sbt_ReciboSair}, true);
        poe({sbt_ReciboEditar, sbt_ReciboExcluir, sbt_ReciboCancelar, sbt_ReciboGravar, sbt_ReciboPesquisar}, false);
        poeSaidas(false);
    }
}

void TfrmReciboConsulta::HabilitaPoupopMenu()
{
    // The three popup actions are switched together: duplicate, delete and print selected.
    for (QAction *a : {DuplicaRecibosSelecionados, DeletaRecibosSelecionados, EmiteRecibosSelecionados})
        a->setEnabled(true);
}

void TfrmReciboConsulta::DesabilitaPoupopMenu()
{
    for (QAction *a : {DuplicaRecibosSelecionados, DeletaRecibosSelecionados, EmiteRecibosSelecionados})
        a->setEnabled(false);
}

// ---------------------------------------------------------------------------
// The grid

void TfrmReciboConsulta::sincronizaGrade()
{
    // Skipped while the dataset's controls are disabled, so the walks over many rows in printing,
    // duplicating and deleting do not move the grid at each row. The flag keeps the current-row
    // slot from sending the row back.
    if (m_recibos->controlsDisabled() || !m_recibos->isActive())
        return;
    m_sincronizando = true;
    const int linha = m_recibos->recNo();
    if (linha >= 0 && linha < ds_Recibo->rowCount()) {
        // Keeps the column that was current and uses column 0 when there is none (−1). NoUpdate
        // moves only the current cell and leaves the selection as it is.
        const QModelIndex indice = ds_Recibo->index(linha, qMax(0, dbg_ReciboConsulta->currentIndex().column()));
        dbg_ReciboConsulta->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
        dbg_ReciboConsulta->scrollTo(indice);
    }
    m_sincronizando = false;
}

// Adds the current record's row to the selection without clearing the other rows, after putting
// the grid on it. Nothing happens when the grid is empty or the record number is outside the
// model's rows.
void TfrmReciboConsulta::marcaLinhaAtual()
{
    const int linha = m_recibos->recNo();
    if (vazio() || linha < 0 || linha >= ds_Recibo->rowCount())
        return;
    sincronizaGrade();
    dbg_ReciboConsulta->selectionModel()->select(ds_Recibo->index(linha, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Receipt numbers (REC_SEQUEN) of the selected rows in ascending row order. Rows past the
// dataset's record count are skipped, and an empty list means nothing is selected, so callers fall
// back to the current receipt.
QList<qint64> TfrmReciboConsulta::selecionados() const
{
    QList<int> linhas;
    for (const QModelIndex &i : dbg_ReciboConsulta->selectionModel()->selectedRows())
        linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    QList<qint64> numeros;
    const int f = m_recibos->fieldIndex(QStringLiteral("REC_SEQUEN"));
    for (int l : std::as_const(linhas))
        if (l < m_recibos->recordCount())
            numeros << m_recibos->valueAt(l, f).toLongLong();
    return numeros;
}

void TfrmReciboConsulta::dbg_ReciboConsultaTitleClick(int coluna)
{
    // Ignores clicks outside the known columns or on a closed dataset.
    if (coluna < 0 || coluna >= Recibo::Colunas || !m_recibos->isActive())
        return;
    // Old markers and bold are removed from every title before the new column is marked.
    VoltaTituloGrid(ds_Recibo, dbg_ReciboConsulta);
    ds_Recibo->setColunaNegrito(-1);
    // Recibo::OrdemDoClique gives the index name and direction from the index in use and this
    // window's last one. The index is built only when missing and is reused on later clicks.
    const Recibo::Ordem ordem = Recibo::OrdemDoClique(coluna, m_recibos->indexName(), OrdemRecibo);
    OrdemRecibo = ordem.indice;
    ds_Recibo->setTitle(coluna, Recibo::TituloMarcado(ds_Recibo->title(coluna), ordem.descendente));
    ds_Recibo->setColunaNegrito(coluna);
    if (!m_recibos->hasIndex(OrdemRecibo))
        m_recibos->addIndex(OrdemRecibo, Recibo::Campos().at(coluna), ordem.descendente);
    m_recibos->setIndexName(OrdemRecibo);
    dbg_ReciboConsulta->setToolTip(Recibo::LegendaOrdem(coluna, ordem.descendente, IdiomaAtual));
}

void TfrmReciboConsulta::dbg_ReciboConsultaCellClick(int coluna)
{
    // Only the image column reacts. The images open when at least one of REC_IMAGEM1 to
    // REC_IMAGEM4 holds bytes.
    if (coluna != 1 || vazio())
        return;
    for (int i = 1; i <= 4; ++i)
        if (!m_recibos->value(QStringLiteral("REC_IMAGEM%1").arg(i)).toByteArray().isEmpty()) {
            sbt_ReciboVinculaImagensClick();
            return;
        }
}

// ---------------------------------------------------------------------------
// Find

void TfrmReciboConsulta::sbt_ReciboPesquisarClick()
{
    // State "2" shortens the grid. The panel moves to y 332 with every input hidden, so nothing
    // can be typed until a radio is chosen.
    StatusBotoes(QStringLiteral("2"));
    gb_ReciboPesquisa->move(gb_ReciboPesquisa->x(), 332);
    gb_ReciboPesquisa->show();
    for (QWidget *w : std::initializer_list<QWidget *>{
             edt_ReciboPesquisaPorNumero, dtp_ReciboPesquisaPorData, edt_ReciboPesquisaPorValorInicial,
             edt_ReciboPesquisaPorValorFinal, lbl_ValorInicialAValorFinal, edt_ReciboPesquisaPorRecebemosde,
             edt_ReciboPesquisaPorReferentea, edt_ReciboPesquisaPorCidade, edt_ReciboPesquisaPorEmitente})
        w->hide();
    // An auto-exclusive radio that is checked cannot be unchecked, so exclusivity is switched off
    // around setChecked(false) and back on.
    for (QRadioButton *r : gb_ReciboPesquisa->findChildren<QRadioButton *>()) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void TfrmReciboConsulta::rb_ReciboPesquisaClick(QRadioButton *botao)
{
    const QList<QPair<QRadioButton *, QList<QWidget *>>> grupos = {
        {rb_ReciboPesquisaPorNumero, {edt_ReciboPesquisaPorNumero}},
        {rb_ReciboPesquisaPorData, {dtp_ReciboPesquisaPorData}},
        {rb_ReciboPesquisaPorValor,
         {edt_ReciboPesquisaPorValorInicial, lbl_ValorInicialAValorFinal, edt_ReciboPesquisaPorValorFinal}},
        {rb_ReciboPesquisaPorRecebemosde, {edt_ReciboPesquisaPorRecebemosde}},
        {rb_ReciboPesquisaPorReferentea, {edt_ReciboPesquisaPorReferentea}},
        {rb_ReciboPesquisaPorCidade, {edt_ReciboPesquisaPorCidade}},
        {rb_ReciboPesquisaPorEmitente, {edt_ReciboPesquisaPorEmitente}}};
    // Shows the inputs of the radio clicked and hides those of every other radio, then sends the
    // focus to its first input.
    for (const auto &g : grupos)
        for (QWidget *w : g.second)
            w->setVisible(g.first == botao);
    for (const auto &g : grupos)
        if (g.first == botao)
            PassaParaCampo(g.second.first());
    // A date search starts at today, as the program's clock gives it.
    if (botao == rb_ReciboPesquisaPorData)
        dtp_ReciboPesquisaPorData->setDate(Principal::Agora().date());
}

void TfrmReciboConsulta::sbt_ReciboPesquisaClick()
{
    using Recibo::TipoPesquisa;
    // With no radio checked nothing is searched.
    Recibo::Pesquisa p;
    if (rb_ReciboPesquisaPorNumero->isChecked()) {
        p.tipo = TipoPesquisa::Numero;
        p.numero = edt_ReciboPesquisaPorNumero->text();
    } else if (rb_ReciboPesquisaPorData->isChecked()) {
        p.tipo = TipoPesquisa::Data;
        p.data = dtp_ReciboPesquisaPorData->date();
    } else if (rb_ReciboPesquisaPorValor->isChecked()) {
        p.tipo = TipoPesquisa::Valor;
        QString inicial = edt_ReciboPesquisaPorValorInicial->text();
        QString final = edt_ReciboPesquisaPorValorFinal->text();
        // Recibo::AjustaFaixaValor may rewrite both texts and reports whether a warning is due.
        // The texts go back to the inputs before the message, so the user sees the adjusted range.
        const bool aviso = Recibo::AjustaFaixaValor(inicial, final);
        edt_ReciboPesquisaPorValorInicial->setText(inicial);
        edt_ReciboPesquisaPorValorFinal->setText(final);
        if (aviso)
            mensagem(txt(ValorFinalMenor));
        p.valorInicial = Recibo::ValorDoTexto(inicial);
        p.valorFinal = Recibo::ValorDoTexto(final);
    } else if (rb_ReciboPesquisaPorRecebemosde->isChecked()) {
        p.tipo = TipoPesquisa::Recebemos;
        p.texto = edt_ReciboPesquisaPorRecebemosde->text();
    } else if (rb_ReciboPesquisaPorReferentea->isChecked()) {
        p.tipo = TipoPesquisa::Referente;
        p.texto = edt_ReciboPesquisaPorReferentea->text();
    } else if (rb_ReciboPesquisaPorCidade->isChecked()) {
        p.tipo = TipoPesquisa::Cidade;
        p.texto = edt_ReciboPesquisaPorCidade->text();
    } else if (rb_ReciboPesquisaPorEmitente->isChecked()) {
        p.tipo = TipoPesquisa::Emitente;
        p.texto = edt_ReciboPesquisaPorEmitente->text();
    } else {
        return;
    }
    Recibo::Dialogo dialogo;
    // continua puts the grid on the receipt just found and selects it before asking whether to go
    // on, so the question is asked with that receipt in view.
    dialogo.informa = [this](const QString &t) { mensagem(t); };
    dialogo.continua = [this](const QString &t) {
        sincronizaGrade();
        marcaLinhaAtual();
        return pergunta(t);
    };
    Recibo::ExecutaPesquisa(m_recibos, p, IdiomaAtual, dialogo);
    // The grid follows wherever the search left the dataset.
    sincronizaGrade();
}

void TfrmReciboConsulta::sbt_ReciboPesquisaCancelarClick()
{
    gb_ReciboPesquisa->hide();
    alturaGrade(AlturaGrade);
    // The buttons go back to browsing, or to the include-only state when there is nothing listed.
    StatusBotoes(vazio() ? QStringLiteral("5") : QStringLiteral("1"));
}

void TfrmReciboConsulta::saiValorPesquisa(bool inicial)
{
    // Both values are formatted, but the initial one is written back only when it is the one left.
    // A final value below the initial one is replaced by it: initial 50 with final 20 ends with
    // the final at 50.
    QString a = FormataValorEdit(edt_ReciboPesquisaPorValorInicial->text());
    QString b = FormataValorEdit(edt_ReciboPesquisaPorValorFinal->text());
    if (inicial)
        edt_ReciboPesquisaPorValorInicial->setText(a);
    edt_ReciboPesquisaPorValorFinal->setText(b);
    if (Recibo::ValorDoTexto(b) < Recibo::ValorDoTexto(a))
        edt_ReciboPesquisaPorValorFinal->setText(edt_ReciboPesquisaPorValorInicial->text());
}

// ---------------------------------------------------------------------------
// The listing panel

void TfrmReciboConsulta::sbt_ImprimirRelatorioReciboClick()
{
    // "I" opens the listing panel for printing, and "P" opens it for the spreadsheet.
    EscolheImprimeOuPlanilhaExcel(QStringLiteral("I"));
}

void TfrmReciboConsulta::sbt_ExportaExcelClick()
{
    EscolheImprimeOuPlanilhaExcel(QStringLiteral("P"));
}

void TfrmReciboConsulta::EscolheImprimeOuPlanilhaExcel(const QString &modo)
{
    gb_ReciboPesquisa->hide();
    // State "2" leaves Pesquisar alone, so it is disabled here; a search cannot open over the
    // listing panel.
    StatusBotoes(QStringLiteral("2"));
    sbt_ReciboPesquisar->setEnabled(false);
    gb_ImprimeRelacaoRecibos->abre(modo);
}

void TfrmReciboConsulta::sbt_ReciboImpressaoCancelarClick()
{
    gb_ImprimeRelacaoRecibos->hide();
    alturaGrade(AlturaGrade);
    StatusBotoes(vazio() ? QStringLiteral("5") : QStringLiteral("1"));
}

// ---------------------------------------------------------------------------
// Editing

void TfrmReciboConsulta::mostraPainelExtenso(bool mostra)
{
    // The words label, hint, both lines and OK are always shown or hidden together.
    for (QWidget *w : std::initializer_list<QWidget *>{lbl_Amountof, lbl_ToBePrint, edt_Amountof1, edt_Amountof2,
                                                       btn_AmountOfOk})
        w->setVisible(mostra);
}

void TfrmReciboConsulta::sbt_ReciboIncluirClick()
{
    // Include mode starts with no words confirmed for any amount. The last words written are saved
    // in m_ultimoAoComecar, so a cancel can bring them back.
    ModoRecibo = QStringLiteral("I");
    m_extensoDoValor.reset();
    // Words the lines still hold (an edit's, shown only) were written for
    // no amount of the new receipt: only the last words written are
    // proposed.
    m_extensoEscritoPara.reset();
    m_extensoProprio = {};
    m_ultimoAoComecar = m_ultimoExtenso;
    gb_ReciboPesquisa->hide();
    StatusBotoes(QStringLiteral("4"));
    dtp_ReciboData->setDate(Principal::Agora().date());
    pg_ReciboCadastro->setTabText(0, txt(AbaInclui));
    // A new receipt starts at today, with a zero amount and the payer from Parametros' header.
    edt_ReciboValor->setText(QStringLiteral("0,00"));
    edt_ReciboRecebemosde->setText(Parametros(dmPrincipal).cabecalho());
    edt_ReciboReferentea->clear();
    edt_ReciboCidade->clear();
    edt_ReciboEmitente->clear();
    // A new receipt has a note of its own: none until one is typed (the
    // note tab shows no mark while including, so one kept from the last
    // receipt would be stored unseen).
    rt_ReciboObservacao->clear();
    PassaParaCampo(dtp_ReciboData);
}

void TfrmReciboConsulta::sbt_ReciboEditarClick()
{
    // A double click on an empty grid reaches here with nothing to edit.
    if (vazio() || !ModoRecibo.isEmpty())
        return;
    // Edit mode fills the editor from the current row, words lines included.
    ModoRecibo = QStringLiteral("A");
    gb_ReciboPesquisa->hide();
    StatusBotoes(QStringLiteral("4"));
    const Recibo::Dados d = Recibo::DadosDaLinha(m_recibos);
    dtp_ReciboData->setDate(d.data);
    edt_ReciboValor->setText(d.valor);
    edt_ReciboRecebemosde->setText(d.recebemos);
    edt_ReciboReferentea->setText(d.referente);
    edt_ReciboCidade->setText(d.cidade);
    edt_ReciboEmitente->setText(d.emitente);
    rt_ReciboObservacao->setPlainText(d.observacao);
    edt_Amountof1->setText(d.extenso1);
    edt_Amountof2->setText(d.extenso2);
    // The words stored with the receipt are its amount's while that stays.
    m_extensoDoValor = m_recibos->asScaled(QStringLiteral("REC_VALOR"));
    m_extensoEscritoPara = m_extensoDoValor;
    m_extensoProprio = {d.extenso1, d.extenso2, m_extensoDoValor};
    m_ultimoAoComecar = m_ultimoExtenso;
    pg_ReciboCadastro->setTabText(0, txt(AbaAltera));
    PassaParaCampo(dtp_ReciboData);
}

void TfrmReciboConsulta::sbt_ReciboCancelarClick()
{
    // Nothing written for a receipt left unsaved stays: the last words are
    // those from before it began.
    if (ModoRecibo == QLatin1String("I") || ModoRecibo == QLatin1String("A"))
        m_ultimoExtenso = m_ultimoAoComecar;
    // The mode goes first: hiding the editor moves the focus out of the
    // value, and a value left with no editor asks for no words.
    ModoRecibo.clear();
    // Nothing confirmed or owned carries over into the next include or edit.
    m_extensoDoValor.reset();
    m_extensoProprio = {};
    // 447 px hides the words lines in alturaJanela as well as through mostraPainelExtenso.
    alturaJanela(447);
    mostraPainelExtenso(false);
    alturaGrade(AlturaGrade);
    // The grid is enabled again, since state "4" disabled it.
    dbg_ReciboConsulta->setEnabled(true);
    pg_ReciboCadastro->hide();
    pg_ReciboCadastro->setCurrentIndex(0);
    // The buttons go back to browsing, or to include-only when the last receipt is gone.
    if (vazio()) {
        DesabilitaPoupopMenu();
        StatusBotoes(QStringLiteral("5"));
    } else {
        HabilitaPoupopMenu();
        StatusBotoes(QStringLiteral("1"));
    }
    // The focus goes back to the grid so its keys work at once.
    dbg_ReciboConsulta->setFocus();
}

void TfrmReciboConsulta::preparaProximo()
{
    // The editor moves on by itself: the value left here asks for no words.
    const QScopedValueRollback<bool> proximo(m_saidaSemExtenso, true);
    // Clears the editor for another receipt while staying in include mode. Unlike an include, the
    // payer is left empty rather than set from the header.
    m_extensoDoValor.reset();
    m_extensoProprio = {};
    dtp_ReciboData->setDate(Principal::Agora().date());
    edt_ReciboValor->setText(QStringLiteral("0,00"));
    edt_ReciboRecebemosde->clear();
    edt_ReciboReferentea->clear();
    edt_ReciboCidade->clear();
    edt_ReciboEmitente->clear();
    rt_ReciboObservacao->clear();
    PassaParaCampo(dtp_ReciboData);
}

bool TfrmReciboConsulta::sbt_ReciboGravarClick()
{
    // Without include, edit or duplicate mode there is nothing to save.
    if (ModoRecibo.isEmpty())
        return false;
    // Outside Portuguese the words are stored as the lines hold them: only
    // words written for this amount are. Otherwise they are asked for
    // first, told as every check is told, the value left if it has the
    // focus; words the lines hold for another amount (the last receipt's,
    // or those of the amount before the value changed) go. The save ends
    // there. An amount that cannot be stored is told by the checks instead.
    if (IdiomaAtual != QLatin1String("P") && ModoRecibo != QLatin1String("D") && !extensoDoValor()
        && Recibo::ValorAceito(Recibo::ValorDigitado(edt_ReciboValor->text()))) {
        // Stays set for the message and the request below, so the value losing focus to the
        // message box does not ask for the words a second time.
        const QScopedValueRollback<bool> pedindo(m_saidaSemExtenso, true);
        descartaExtensoDeOutroValor();
        mensagem(txt(PreenchaExtenso));
        pedeExtenso();
        return false;
    }
    // An amount saved straight from the value was not left: whether its
    // words are written is told here.
    if (focusWidget() == edt_ReciboValor)
        avisaForaDoExtenso();
    // From here the save moves the focus itself (to a field a check names,
    // the copies, the next receipt): the value left asks for no words.
    const QScopedValueRollback<bool> gravando(m_saidaSemExtenso, true);
    // The window shrinks before the checks, and the words lines hide with it.
    alturaJanela(447);
    Recibo::Dados d;
    d.data = dtp_ReciboData->date();
    d.valor = edt_ReciboValor->text();
    d.recebemos = edt_ReciboRecebemosde->text();
    d.referente = edt_ReciboReferentea->text();
    d.cidade = edt_ReciboCidade->text();
    d.emitente = edt_ReciboEmitente->text();
    d.observacao = rt_ReciboObservacao->toPlainText();
    d.extenso1 = edt_Amountof1->text();
    d.extenso2 = edt_Amountof2->text();
    // Recibo::Verifica gives a message and the field at fault. When it names a field, the first
    // tab is brought up and the field focused; Nenhum only shows the message.
    const Recibo::Verificacao v = Recibo::Verifica(d, IdiomaAtual);
    if (!v.ok()) {
        mensagem(v.mensagem);
        QWidget *campo = nullptr;
        switch (v.campo) {
        case Recibo::Campo::Valor: campo = edt_ReciboValor; break;
        case Recibo::Campo::Recebemos: campo = edt_ReciboRecebemosde; break;
        case Recibo::Campo::Referente: campo = edt_ReciboReferentea; break;
        case Recibo::Campo::Cidade: campo = edt_ReciboCidade; break;
        case Recibo::Campo::Emitente: campo = edt_ReciboEmitente; break;
        case Recibo::Campo::Nenhum: break;
        }
        if (campo) {
            pg_ReciboCadastro->setCurrentIndex(0);
            PassaParaCampo(campo);
        }
        return false;
    }
    // "A" edits and "D" duplicates; any other mode, which means "I" here, includes.
    const Recibo::Modo modo = ModoRecibo == QLatin1String("A")   ? Recibo::Modo::Altera
                              : ModoRecibo == QLatin1String("D") ? Recibo::Modo::Duplica
                                                                 : Recibo::Modo::Inclui;
    // A refused store was told by the save: the editor keeps its values and
    // its mode, and nothing is printed.
    if (!Recibo::Grava(dmPrincipal, m_recibos, modo, d, IdiomaAtual))
        return false;
    // Words stored for the receipt's amount are the last written.
    if (m_extensoEscritoPara && m_extensoEscritoPara == valorEditado())
        lembraExtenso();
    // The new baseline for a later cancel, so a cancel does not undo words that were stored.
    m_ultimoAoComecar = m_ultimoExtenso;
    if (IdiomaAtual == QLatin1String("P"))
        edt_ReciboValor->setText(Recibo::ValorDigitado(d.valor)->toString(Money::Grouped));
    dbg_ReciboConsulta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sincronizaGrade();
    // A duplicate ends after storing, with no print question and no next receipt.
    if (ModoRecibo == QLatin1String("D"))
        return true;
    // A yes in the print box opens the copies panel at y 269 with the focus on the copies. The
    // mode stays, so sbt_ImprimeReciboClick previews this receipt and then moves on.
    if (Recibo::RespostaSim(cbo_ImprimeSimNao->currentText())) {
        pn_QtdeCopiasRecibo->move(pn_QtdeCopiasRecibo->x(), 269);
        pn_QtdeCopiasRecibo->show();
        pn_QtdeCopiasRecibo->raise();
        cb_QuantidadeCopias->setFocus();
        return true;
    }
    // With no print, an include goes on to a blank receipt and an edit closes the editor.
    if (ModoRecibo == QLatin1String("I"))
        preparaProximo();
    else
        sbt_ReciboCancelarClick();
    return true;
}

void TfrmReciboConsulta::edt_ReciboValorExit(Qt::FocusReason motivo)
{
    // An empty value stays empty; any other is reformatted by FormataValorEdit.
    if (!edt_ReciboValor->text().isEmpty())
        edt_ReciboValor->setText(FormataValorEdit(edt_ReciboValor->text()));
    VoltaCorEdit(edt_ReciboValor);
    // A value left with another amount: the words were written for the one
    // before, even should the value come back to it.
    if (m_extensoDoValor && m_extensoDoValor != valorEditado())
        m_extensoDoValor.reset();
    // Nothing is asked with no editor open, or while a save, a next receipt or a request moves the
    // focus itself.
    if (ModoRecibo.isEmpty() || m_saidaSemExtenso)
        return;
    // In Portuguese the save writes the words itself, for amounts up to
    // 999.999,99; the user is told of a larger one once the focus has
    // moved on, so that the field it went to is entered as always.
    if (IdiomaAtual == QLatin1String("P")) {
        // The warning waits for the event loop, so the focus change finishes and the field it went
        // to is entered normally.
        QTimer::singleShot(0, this, [this] { avisaForaDoExtenso(); });
        return;
    }
    // Left by the Left arrow itself: back to the field before, no words. A
    // Left that only moved the caret inside the value does not count here.
    if (m_saidaPelaEsquerda)
        return;
    // Words written for another amount come up as empty lines. Those
    // written for this amount stay, to be taken again with OK (the OK
    // focused when it is the amount of the receipt under the cursor: the
    // same receipt again, or the edited receipt's own); words typed replace
    // them. Left by a click on another field, the lines come into view and
    // the keys that follow go into the field clicked.
    descartaExtensoDeOutroValor();
    // The amount of the receipt under the cursor, or 0 with an empty grid. It picks OK as the
    // focus when the value matches it and the lines hold words.
    const qint64 atual = vazio() ? 0 : m_recibos->asScaled(QStringLiteral("REC_VALOR"));
    // After a mouse click the focus stays in the field clicked. When the value is the cursor
    // receipt's amount and the lines hold words, OK gets the focus. Otherwise pedeExtenso gets its
    // default focus.
    if (motivo == Qt::MouseFocusReason)
        pedeExtenso(FocoExtenso::Fica);
    else if (valorEditado() == atual && !(edt_Amountof1->text() + edt_Amountof2->text()).isEmpty())
        pedeExtenso(FocoExtenso::Ok);
    else
        pedeExtenso();
}

void TfrmReciboConsulta::avisaForaDoExtenso()
{
    if (ModoRecibo.isEmpty())
        return;
    // Only a non-empty warning from Recibo::AvisoSemExtenso is shown.
    if (const QString aviso = Recibo::AvisoSemExtenso(edt_ReciboValor->text(), IdiomaAtual); !aviso.isEmpty())
        mensagem(aviso);
}

std::optional<qint64> TfrmReciboConsulta::valorEditado() const
{
    // The typed value in cents, or nothing when ValorDigitado cannot read it. Every comparison
    // here also needs a value on the other side, so an unreadable amount never matches any words.
    const std::optional<Money> valor = Recibo::ValorDigitado(edt_ReciboValor->text());
    return valor ? std::optional<qint64>(valor->cents()) : std::nullopt;
}

void TfrmReciboConsulta::confirmaExtenso()
{
    // The words on the lines now count as confirmed and written for the current amount, and they
    // become the last words.
    m_extensoDoValor = valorEditado();
    m_extensoEscritoPara = m_extensoDoValor;
    lembraExtenso();
}

void TfrmReciboConsulta::lembraExtenso()
{
    // Empty lines never replace the last words; m_ultimoExtenso keeps the previous ones.
    if ((edt_Amountof1->text() + edt_Amountof2->text()).isEmpty())
        return;
    m_ultimoExtenso = {edt_Amountof1->text(), edt_Amountof2->text(), valorEditado()};
}

void TfrmReciboConsulta::extensoEditado()
{
    // Compares with what pedeExtenso showed. With "" shown and "X" typed, the words count for the
    // current amount and "X" becomes the last. Deleting it back to "" brings back the three
    // snapshots from when the lines were shown.
    const bool mudou = edt_Amountof1->text() != m_extensoMostrado1 || edt_Amountof2->text() != m_extensoMostrado2;
    m_extensoDoValor = mudou ? valorEditado() : m_extensoAoMostrar;
    m_extensoEscritoPara = mudou ? valorEditado() : m_escritoParaAoMostrar;
    // Typed words are the last written; erased back to what was shown (or
    // to nothing), the last words are those from before.
    m_ultimoExtenso = m_ultimoAoMostrar;
    if (mudou)
        lembraExtenso();
}

void TfrmReciboConsulta::descartaExtensoDeOutroValor()
{
    const std::optional<qint64> valor = valorEditado();
    // Lines already written for the typed amount are kept as they are.
    if (m_extensoEscritoPara && m_extensoEscritoPara == valor)
        return;
    const auto mostra = [&](const Extenso &e) {
        edt_Amountof1->setText(e.linha1);
        edt_Amountof2->setText(e.linha2);
        m_extensoEscritoPara = e.valor;
    };
    // The edited receipt's own amount: its stored words, which count as
    // written for it, as when the edit began.
    if (valor && m_extensoProprio.valor == valor) {
        mostra(m_extensoProprio);
        m_extensoDoValor = valor;
    } else if (valor && m_ultimoExtenso.valor == valor) {
        mostra(m_ultimoExtenso);
    } else {
        mostra({});
    }
}

bool TfrmReciboConsulta::extensoDoValor() const
{
    // True only when words were confirmed for exactly the amount now typed.
    return m_extensoDoValor && m_extensoDoValor == valorEditado();
}

void TfrmReciboConsulta::pedeExtenso(FocoExtenso foco)
{
    mostraPainelExtenso(true);
    // 510 px leaves room for the lines, so alturaJanela does not hide them again.
    alturaJanela(510);
    // Snapshots of what is shown and of the three word states, which extensoEditado compares with
    // and brings back.
    m_extensoMostrado1 = edt_Amountof1->text();
    m_extensoMostrado2 = edt_Amountof2->text();
    m_extensoAoMostrar = m_extensoDoValor;
    m_escritoParaAoMostrar = m_extensoEscritoPara;
    m_ultimoAoMostrar = m_ultimoExtenso;
    // Ok focuses the OK button and PrimeiraLinha the first line. Fica leaves the focus where the
    // click put it.
    if (foco == FocoExtenso::Ok)
        btn_AmountOfOk->setFocus();
    else if (foco == FocoExtenso::PrimeiraLinha)
        PassaParaCampo(edt_Amountof1);
}

void TfrmReciboConsulta::btn_AmountOfOkClick()
{
    // The window shrinks and the lines hide; the focus goes to the payer, the field after the
    // value.
    confirmaExtenso();
    alturaJanela(447);
    mostraPainelExtenso(false);
    PassaParaCampo(edt_ReciboRecebemosde);
}

// ---------------------------------------------------------------------------
// Printing

void TfrmReciboConsulta::sbt_ReciboImprimirClick()
{
    // State "4" disables this button, so the mode is empty here. The panel opens at y 228, without
    // the forced focus that a save gives it.
    if (vazio()) {
        mensagem(txt(NadaImprimir));
        return;
    }
    pn_QtdeCopiasRecibo->move(pn_QtdeCopiasRecibo->x(), 228);
    pn_QtdeCopiasRecibo->show();
    pn_QtdeCopiasRecibo->raise();
}

void TfrmReciboConsulta::EmiteRecibosSelecionadosClick()
{
    // Clears the mode so the copies panel takes the grid path: one receipt is previewed, or each
    // selected row is printed.
    ModoRecibo.clear();
    pn_QtdeCopiasRecibo->show();
    pn_QtdeCopiasRecibo->raise();
    cb_QuantidadeCopias->setFocus();
}

void TfrmReciboConsulta::previaRecibo()
{
    // A TfrmRecibo built on the data module and the dataset; its qrp_Recibo is handed to
    // MostraRelatorio under a wait cursor. The object lives only for this call.
    const WaitCursor espera;
    TfrmRecibo recibo(dmPrincipal, m_recibos);
    MostraRelatorio(recibo.qrp_Recibo, this);
}

void TfrmReciboConsulta::sbt_ImprimeReciboClick()
{
    // The copies are read before either path and stored in the global QuantidadeCopiasRecibo.
    QuantidadeCopiasRecibo = cb_QuantidadeCopias->currentText();
    if (!ModoRecibo.isEmpty()) {
        // After a save: the receipt just saved, in the preview.
        previaRecibo();
        pn_QtdeCopiasRecibo->hide();
        if (ModoRecibo == QLatin1String("I")) {
            // The editor goes on with the next receipt, still including.
            preparaProximo();
        } else {
            sbt_ReciboCancelarClick();
        }
        return;
    }
    pn_QtdeCopiasRecibo->hide();
    if (vazio())
        return;
    // The record to come back to after the walk, whatever its outcome.
    const ClientDataSet::Bookmark lembrado = m_recibos->bookmark();
    // Moves the panel back to the y of a print request, after a save had opened it at 269.
    pn_QtdeCopiasRecibo->move(pn_QtdeCopiasRecibo->x(), 228);
    QList<int> linhas;
    for (const QModelIndex &i : dbg_ReciboConsulta->selectionModel()->selectedRows())
        linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    // With none or one row selected, only the current receipt is previewed. With two or more, each
    // selected row is printed directly in ascending order.
    if (linhas.size() < 2) {
        previaRecibo();
    } else {
        const WaitCursor espera;
        // The dataset's controls are off during the walk, so setRecNo does not move the grid row
        // by row; sincronizaGrade checks for this and does nothing.
        m_recibos->disableControls();
        TfrmRecibo recibo(dmPrincipal, m_recibos);
        bool impresso = true;
        for (int linha : std::as_const(linhas)) {
            m_recibos->setRecNo(linha);
            // A printer that cannot be opened fails every receipt alike: told
            // once, the walk stops, the selection stays for another try.
            if (!impressaoDireta()(recibo.qrp_Recibo)) {
                impresso = false;
                break;
            }
        }
        // Controls come back on before the selection changes and the bookmark jump, so the grid
        // can follow again.
        m_recibos->enableControls();
        // The grid let go of the rows for the walk: a failed print gets the
        // same rows selected back.
        dbg_ReciboConsulta->selectionModel()->clearSelection();
        if (!impresso) {
            for (int linha : std::as_const(linhas))
                dbg_ReciboConsulta->selectionModel()->select(ds_Recibo->index(linha, 0),
                                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
            mensagem(txt(ImpressaoFalhou));
        }
    }
    // Back on the receipt that was current before the print, with the grid following it.
    m_recibos->gotoBookmark(lembrado);
    sincronizaGrade();
}

void TfrmReciboConsulta::sbt_SaiImpressaoReciboClick()
{
    // After a save the editor is still open, and the focus goes back to its date.
    pn_QtdeCopiasRecibo->hide();
    if (!ModoRecibo.isEmpty())
        PassaParaCampo(dtp_ReciboData);
}

// ---------------------------------------------------------------------------
// Deleting, duplicating, images

void TfrmReciboConsulta::sbt_ReciboExcluirClick()
{
    if (vazio())
        return;
    // A delete needs a yes; any other answer leaves the receipt.
    if (!pergunta(txt(ConfirmaExclusao)))
        return;
    // The scroll bar policy is set again and the grid follows the record left current after the
    // delete.
    Recibo::ExcluiAtual(dmPrincipal, m_recibos);
    dbg_ReciboConsulta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (vazio()) {
        DesabilitaPoupopMenu();
        StatusBotoes(QStringLiteral("5"));
    }
    sincronizaGrade();
}

void TfrmReciboConsulta::DeletaRecibosSelecionadosClick()
{
    if (vazio())
        return;
    if (!pergunta(txt(ConfirmaExclusaoSelecionados)))
        return;
    // With no rows selected, the current receipt is deleted. Controls are off while the rows go,
    // so the grid does not follow each delete.
    QList<qint64> numeros = selecionados();
    if (numeros.isEmpty())
        numeros << m_recibos->asInteger(QStringLiteral("REC_SEQUEN"));
    m_recibos->disableControls();
    Recibo::ExcluiRecibos(dmPrincipal, m_recibos, numeros);
    m_recibos->enableControls();
    dbg_ReciboConsulta->selectionModel()->clearSelection();
    if (vazio()) {
        StatusBotoes(QStringLiteral("5"));
        // Unlike a plain state "5", Cancelar stays enabled after the list is emptied this way.
        sbt_ReciboCancelar->setEnabled(true);
        DesabilitaPoupopMenu();
    } else {
        HabilitaPoupopMenu();
        marcaLinhaAtual();
    }
}

void TfrmReciboConsulta::sbt_ReciboDuplicaClick()
{
    // Refused on an empty grid or while an editor mode is open; the mode "D" is held only while
    // Recibo::Duplica runs.
    if (vazio() || !ModoRecibo.isEmpty())
        return;
    // The selected receipts, or the current one when nothing is selected, are duplicated with
    // today's date.
    QList<qint64> numeros = selecionados();
    if (numeros.isEmpty())
        numeros << m_recibos->asInteger(QStringLiteral("REC_SEQUEN"));
    ModoRecibo = QStringLiteral("D");
    m_recibos->disableControls();
    const QList<qint64> feitos = Recibo::Duplica(dmPrincipal, m_recibos, numeros, Principal::Agora().date(),
                                                 IdiomaAtual, [this](const QString &t) {
                                                     m_recibos->enableControls();
                                                     mensagem(t);
                                                     m_recibos->disableControls();
                                                 });
    ModoRecibo.clear();
    // When any copy was made, the dataset goes to the last new receipt and the selection is reset
    // to that row.
    if (!feitos.isEmpty())
        m_recibos->locate(QStringLiteral("REC_SEQUEN"), int(feitos.last()));
    m_recibos->enableControls();
    dbg_ReciboConsulta->selectionModel()->clearSelection();
    marcaLinhaAtual();
}

void TfrmReciboConsulta::sbt_ReciboVinculaImagensClick()
{
    if (vazio() || !aberturaImagens())
        return;
    // The hook gets this window and the current receipt's number.
    aberturaImagens()(this, m_recibos->asInteger(QStringLiteral("REC_SEQUEN")));
}

void TfrmReciboConsulta::RelerNoRecibo(qint64 recSequen)
{
    // Reopening drops the indexes, so the index in use is rebuilt from its name. "REC_VALOR_DESC"
    // gives the field "REC_VALOR", sorted descending. A name without "_" is taken whole as the
    // field. Names whose field the dataset lacks are skipped.
    const QString indice = m_recibos->indexName();
    m_recibos->close();
    if (!m_recibos->open()) {
        mensagem(m_recibos->lastError());
        return;
    }
    // Closing drops the indexes; the name tells the field and direction.
    const QString campo = indice.left(indice.lastIndexOf(QLatin1Char('_')));
    if (!campo.isEmpty() && m_recibos->fieldIndex(campo) >= 0) {
        if (!m_recibos->hasIndex(indice))
            m_recibos->addIndex(indice, campo, indice.endsWith(QLatin1String("_DESC"), Qt::CaseInsensitive));
        m_recibos->setIndexName(indice);
    }
    // Finishes on the receipt given, marked in the grid with the old selection cleared.
    m_recibos->locate(QStringLiteral("REC_SEQUEN"), recSequen);
    dbg_ReciboConsulta->selectionModel()->clearSelection();
    marcaLinhaAtual();
}

// ---------------------------------------------------------------------------
// Keys and focus

bool TfrmReciboConsulta::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only widgets are handled; other objects go to the base filter.
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Inputs change colour on entry and back on leaving; the grid keeps its own colours.
        if (w != dbg_ReciboConsulta)
            MudaCorEdit(w);
        break;
    case QEvent::FocusOut: {
        if (w == dbg_ReciboConsulta)
            break;
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Focus lost to another window or to a popup, such as a message box or a calendar, is not
        // a real leave. The leaving handlers do not run for it.
        const bool saiu = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
        VoltaCorEdit(w);
        if (saiu && w == edt_ReciboValor)
            edt_ReciboValorExit(motivo);
        else if (saiu && w == edt_ReciboPesquisaPorValorInicial)
            saiValorPesquisa(true);
        else if (saiu && w == edt_ReciboPesquisaPorValorFinal)
            saiValorPesquisa(false);
        break;
    }
    case QEvent::KeyPress:
        // A key that teclaPressionada or teclaSolta handled is consumed; any other key reaches the
        // widget.
        if (teclaPressionada(w, static_cast<QKeyEvent *>(evento)))
            return true;
        break;
    case QEvent::KeyRelease:
        if (teclaSolta(w, static_cast<QKeyEvent *>(evento)))
            return true;
        break;
    case QEvent::InputMethod:
        // A letter composed with a dead key, taken as a key.
        if (caractereDigitado(w, evento))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TfrmReciboConsulta::teclaPressionada(QWidget *w, QKeyEvent *k)
{
    const int tecla = k->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const bool esc = tecla == Qt::Key_Escape;
    if (w == dbg_ReciboConsulta) {
        // On the grid, Enter edits and Esc cancels, as long as the grid has rows.
        if (!vazio()) {
            if (enter)
                sbt_ReciboEditarClick();
            else if (esc)
                sbt_ReciboCancelarClick();
        }
        // Other keys go to the grid; the row is marked when the key is released.
        if (!esc && !enter)
            return false;  // the grid moves; the row is marked when the key is released
        if (!esc)
            marcaLinhaAtual();
        return true;
    }
    // The find panel.
    const bool textoPesquisa = w == edt_ReciboPesquisaPorRecebemosde || w == edt_ReciboPesquisaPorReferentea
                               || w == edt_ReciboPesquisaPorCidade || w == edt_ReciboPesquisaPorEmitente
                               || w == dtp_ReciboPesquisaPorData;
    // In the find fields, Enter searches and Esc closes the panel. The number field drops any
    // typed character that is not a digit.
    if (w == edt_ReciboPesquisaPorNumero || textoPesquisa || w == edt_ReciboPesquisaPorValorFinal) {
        if (enter) {
            sbt_ReciboPesquisaClick();
            return true;
        }
        if (esc) {
            sbt_ReciboPesquisaCancelarClick();
            return true;
        }
        if (w == edt_ReciboPesquisaPorNumero && ehTexto(k) && !k->text().at(0).isDigit())
            return true;
        return false;
    }
    // Enter in the initial value jumps to the final value. Esc is dropped there; other keys go
    // through.
    if (w == edt_ReciboPesquisaPorValorInicial) {
        if (enter) {
            PassaParaCampo(edt_ReciboPesquisaPorValorFinal);
            return true;
        }
        return esc;  // dropped
    }
    // The editor.
    if (w == dtp_ReciboData || w == edt_ReciboRecebemosde || w == edt_ReciboReferentea || w == edt_ReciboCidade
        || w == edt_ReciboEmitente || w == edt_ReciboValor) {
        // Enter in an editor field moves to the next field of its chain, and Esc cancels the edit.
        if (enter) {
            vaiPara(w, false);
            return true;
        }
        if (esc) {
            sbt_ReciboCancelarClick();
            return true;
        }
        return false;
    }
    // Enter in the print box saves, and Esc cancels. Typed characters are swapped for the box's
    // words.
    if (w == cbo_ImprimeSimNao) {
        if (enter) {
            sbt_ReciboGravarClick();
            return true;
        }
        if (esc) {
            sbt_ReciboCancelarClick();
            return true;
        }
        return caractereDigitado(w, k);
    }
    // Enter on the first words line goes to the second; a character typed into a full first line
    // also goes on to the second.
    if (w == edt_Amountof1) {
        if (enter) {
            PassaParaCampo(edt_Amountof2);
            return true;
        }
        return caractereDigitado(w, k);
    }
    // Enter on the second line confirms the words and focuses OK, leaving the lines shown.
    if (w == edt_Amountof2 && enter) {
        // Enter through both lines confirms their words, as OK does.
        confirmaExtenso();
        btn_AmountOfOk->setFocus();
        return true;
    }
    return false;
}

bool TfrmReciboConsulta::caractereDigitado(QWidget *w, QEvent *evento)
{
    const QString digitado = TypedText::of(evento);
    // The first typed character picks a word through Recibo::PalavraDaTecla, and the key itself is
    // consumed. An input-method event is consumed even when it typed nothing.
    if (w == cbo_ImprimeSimNao) {
        // Each character gives one of the box's words; none of it stays.
        if (!digitado.isEmpty())
            cbo_ImprimeSimNao->setEditText(Recibo::PalavraDaTecla(digitado.left(1), IdiomaAtual));
        return !digitado.isEmpty() || evento->type() == QEvent::InputMethod;
    }
    // Only the first words line spills over into the second, and only for keys that type text.
    if (w != edt_Amountof1 || digitado.isEmpty())
        return false;
    // Full is what stays of the line: words the key replaces do not count.
    if (edt_Amountof1->text().size() - edt_Amountof1->selectedText().size() < 67)
        return false;
    // The character that found the line full goes on into the second, before
    // the words it holds: typing straight on continues the words there, and
    // nothing written on the second line is replaced.
    PassaParaCampo(edt_Amountof2);
    edt_Amountof2->deselect();
    edt_Amountof2->setCursorPosition(0);
    // The same key event goes to the second line at position 0, so the character lands before the
    // words already there.
    QCoreApplication::sendEvent(edt_Amountof2, evento);
    return true;
}

bool TfrmReciboConsulta::teclaSolta(QWidget *w, QKeyEvent *k)
{
    if (w == dbg_ReciboConsulta) {
        // On the grid, Insert includes, and Delete deletes when there are rows. Every release
        // marks the current row, including after arrow moves.
        if (k->key() == Qt::Key_Insert)
            sbt_ReciboIncluirClick();
        else if (k->key() == Qt::Key_Delete && !vazio())
            sbt_ReciboExcluirClick();
        marcaLinhaAtual();
        return false;
    }
    // Arrows are handled on release, after the press has already moved the caret, so the caret
    // positions that navegaSetas checks are the ones after the move.
    if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right)
        navegaSetas(w, k);
    return false;
}

void TfrmReciboConsulta::vaiPara(QWidget *w, bool anterior)
{
    // Three focus chains: the editor from the date to the print box, the value range, and the
    // words lines with OK.
    static const auto grupos = [](TfrmReciboConsulta *f) {
        return QList<QList<QWidget *>>{
            {f->dtp_ReciboData, f->edt_ReciboValor, f->edt_ReciboRecebemosde, f->edt_ReciboReferentea,
             f->edt_ReciboCidade, f->edt_ReciboEmitente, f->cbo_ImprimeSimNao},
            {f->edt_ReciboPesquisaPorValorInicial, f->edt_ReciboPesquisaPorValorFinal},
            {f->edt_Amountof1, f->edt_Amountof2, f->btn_AmountOfOk}};
    };
    // The chain holding w gives the field after or before it, focused with a tab or backtab
    // reason. At a chain's end, or for a widget in no chain, nothing moves.
    for (const QList<QWidget *> &g : grupos(this)) {
        const int i = int(g.indexOf(w));
        if (i < 0)
            continue;
        const int j = anterior ? i - 1 : i + 1;
        if (j >= 0 && j < g.size())
            g.at(j)->setFocus(anterior ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        else if (!anterior && w == edt_Amountof2)
            btn_AmountOfOk->setFocus();
        return;
    }
}

void TfrmReciboConsulta::navegaSetas(QWidget *w, QKeyEvent *k)
{
    // Only line edits have a caret. Other widgets count as caret 0 and never as at the end or as
    // holding 0,00.
    auto *edit = qobject_cast<QLineEdit *>(w);
    const int caret = edit ? edit->cursorPosition() : 0;
    const bool noFim = edit && caret == edit->text().size();
    const bool zero = edit && edit->text().trimmed() == QLatin1String("0,00");
    // Right never leaves the print box or the final value. The date and OK always move on, and
    // text fields move only with the caret at the end. The initial value also moves with the caret
    // at the start or while it holds 0,00.
    if (k->key() == Qt::Key_Right) {
        if (w == cbo_ImprimeSimNao || w == edt_ReciboPesquisaPorValorFinal)
            return;
        bool vai = false;
        if (w == dtp_ReciboData || w == btn_AmountOfOk)
            vai = true;
        else if (w == edt_ReciboValor || w == edt_ReciboRecebemosde || w == edt_ReciboReferentea
                 || w == edt_ReciboCidade || w == edt_ReciboEmitente || w == edt_Amountof1 || w == edt_Amountof2)
            vai = noFim;
        else if (w == edt_ReciboPesquisaPorValorInicial)
            vai = noFim || caret == 0 || zero;
        if (vai)
            vaiPara(w, false);
        return;
    }
    // Left.
    if (w == dtp_ReciboData || w == edt_ReciboPesquisaPorValorInicial)
        return;
    const bool doGrupo = w == edt_ReciboValor || w == edt_ReciboRecebemosde || w == edt_ReciboReferentea
                         || w == edt_ReciboCidade || w == edt_ReciboEmitente || w == cbo_ImprimeSimNao
                         || w == edt_ReciboPesquisaPorValorFinal || w == edt_Amountof1 || w == edt_Amountof2
                         || w == btn_AmountOfOk;
    if (!doGrupo)
        return;
    // Left at the start of the first words line confirms the words and closes the lines, as OK
    // does.
    if (w == edt_Amountof1 && caret == 0) {
        btn_AmountOfOkClick();
        return;
    }
    // OK, which has no caret, always goes back to the line before it.
    if (!edit && w != cbo_ImprimeSimNao) {
        vaiPara(w, true);
        return;
    }
    // The print box goes back only with its caret at the start.
    if (w == cbo_ImprimeSimNao) {
        if (cbo_ImprimeSimNao->lineEdit()->cursorPosition() == 0)
            vaiPara(w, true);
        return;
    }
    const bool valor = w == edt_ReciboValor || w == edt_ReciboPesquisaPorValorFinal;
    // Line edits go back from caret 0. The value fields also go back from anywhere while they hold
    // 0,00. The flag is held during the move, so leaving the value this way asks for no words.
    if (caret == 0 || (valor && zero)) {
        const QScopedValueRollback<bool> esquerda(m_saidaPelaEsquerda, true);
        vaiPara(w, true);
    }
}
