/*
 * Lists, adds, alters and duplicates the entries of one account in a dialog. The user types or
 * looks up an account code; sbt_MovimentoContaPesquisaClick checks it, reads the account's name
 * and, through ExecutaSql, loads the entries into the data module's shared list m_lista, which the
 * ModeloLancamentos grid shows. The mode string ModoLancamento ("I" for a new entry, "A" for an
 * alteration, empty while browsing) and the StatusBotoes codes "0" to "4" decide which buttons and
 * tabs are on. Observacao fills the editor tab under the grid from the current row, and
 * sbt_MovimentoGravarClick checks and writes it. The grid's current row and the list's record
 * follow each other through sincronizaGrade and the m_sincronizando guard. Global strings such as
 * RecarregaLancamentos, OrdemLancamento and LancamentoLembrado carry state from one step to the
 * next.
 */
#include "entries/frmmovimentocadastra.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/componentesjanela.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/janelaprincipal.h"
#include "core/moneyedit.h"
#include "core/parametros.h"
#include "core/tiposmensagem.h"
#include "core/titulogrid.h"
#include "entries/frmrelperiodomovimentocadastro.h"
#include "entries/lancamentotexts.h"
#include "entries/teclascodigo.h"
#include "platform/clientdataset.h"
#include "platform/typedtext.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

// Set by the constructor. FormClose resets it to null, but only while it still points at that
// window.
QPointer<TfrmMovimentoCadastra> frmMovimentoCadastra;

using namespace LancamentoTexts;
using Lancamento::Campo;

namespace {

// The hook that opens the image linking for a window. It is a function-local static so
// DefineAberturaImagens can replace it at any time. Callers check it first, so an empty hook makes
// the image actions do nothing.
TfrmMovimentoCadastra::AberturaImagens &aberturaImagens()
{
    static TfrmMovimentoCadastra::AberturaImagens abre;
    return abre;
}

// The program itself, without a shell and without waiting for it.
bool iniciaPrograma(const QString &programa, const QStringList &args)
{
    // Runs the program detached and returns whether it started. The result is dropped by the
    // calculator button.
    return QProcess::startDetached(programa, args);
}

// Starts as iniciaPrograma. DefineInicioCalculadora can swap it for another launcher.
TfrmMovimentoCadastra::InicioCalculadora &inicioCalculadora()
{
    static TfrmMovimentoCadastra::InicioCalculadora inicia = iniciaPrograma;
    return inicia;
}

constexpr int LarguraBotao = 62;
constexpr int AlturaBotao = 44;

QToolButton *botaoBarra(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x)
{
    return BotaoBarra(pai, objeto, icone, x, LarguraBotao, AlturaBotao);
}
// Default widths of the grid columns in model column order. The loop in montaComponentes reads one
// width for each model column, so ModeloLancamentos::Colunas must not exceed these 11 entries.
constexpr int LarguraColunas[11] = {77, 77, 70, 50, 26, 464, 98, 98, 40, 70, 200};

} // namespace

void TfrmMovimentoCadastra::DefineAberturaImagens(AberturaImagens abre)
{
    aberturaImagens() = std::move(abre);
}

void TfrmMovimentoCadastra::DefineInicioCalculadora(InicioCalculadora inicia)
{
    // An empty function brings back the default launcher. The launcher therefore never ends up
    // empty, and sbt_CalculadoraClick calls it without a check.
    inicioCalculadora() = inicia ? std::move(inicia) : InicioCalculadora(iniciaPrograma);
}

TfrmMovimentoCadastra::TfrmMovimentoCadastra(QWidget *parent)
    : QDialog(parent), m_lista(dmPrincipal->cds_MovimentoCadastra)
{
    setObjectName(QStringLiteral("frmMovimentoCadastra"));
    frmMovimentoCadastra = this;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont fonte(FamiliaJanelas());
    fonte.setPixelSize(11);
    setFont(fonte);
    montaComponentes();
    ligaAcoes();
    ligaPesquisa();
    setFixedSize(LarguraJanela, AlturaJanela);
}

TfrmMovimentoCadastra::~TfrmMovimentoCadastra()
{
    // Runs the cleanup only when closeEvent has not already done it, so it happens once.
    if (!m_fechado)
        FormClose();
}

ClientDataSet *TfrmMovimentoCadastra::lista() const
{
    return m_lista;
}

QString TfrmMovimentoCadastra::txt(const TextoIdiomas &t) const
{
    const QString s = t.em(IdiomaAtual);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

Filtros TfrmMovimentoCadastra::filtros() const
{
    // The settings are read again on each call, so a change made elsewhere shows up the next time.
    return Parametros(dmPrincipal).filtros();
}

void TfrmMovimentoCadastra::mensagem(const QString &texto)
{
    CaixaMensagem(TituloMensagem(IdiomaAtual), texto, TipoInformacao);
}

// ---------------------------------------------------------------------------
// Components

void TfrmMovimentoCadastra::montaComponentes()
{
    using S = QStyle;
    // x walks along the toolbar. proximo returns the current x and then adds the button width plus
    // 2, so the buttons start at 2, 66, 130 and so on.
    int x = 2;
    const auto proximo = [&x] { const int r = x; x += LarguraBotao + 2; return r; };
    sbt_MovimentoIncluir = botaoBarra(this, "sbt_MovimentoIncluir", S::SP_FileIcon, proximo());
    sbt_MovimentoEditar = botaoBarra(this, "sbt_MovimentoEditar", S::SP_FileDialogDetailedView, proximo());
    sbt_MovimentoCancelar = botaoBarra(this, "sbt_MovimentoCancelar", S::SP_DialogCancelButton, proximo());
    sbt_MovimentoExcluir = botaoBarra(this, "sbt_MovimentoExcluir", S::SP_TrashIcon, proximo());
    sbt_MovimentoGravar = botaoBarra(this, "sbt_MovimentoGravar", S::SP_DialogSaveButton, proximo());
    sbt_MovimentoDuplica = botaoBarra(this, "sbt_MovimentoDuplica", S::SP_FileDialogNewFolder, proximo());
    sbt_MovimentoPesquisar = botaoBarra(this, "sbt_MovimentoPesquisar", S::SP_FileDialogContentsView, proximo());
    sbt_MovimentoImprimir = botaoBarra(this, "sbt_MovimentoImprimir", S::SP_FileDialogInfoView, proximo());
    sbt_ExportaExcel = botaoBarra(this, "sbt_ExportaExcel", S::SP_FileDialogListView, proximo());
    sbt_MovimentoBaixar = botaoBarra(this, "sbt_MovimentoBaixar", S::SP_DialogApplyButton, proximo());
    sbt_MovimentoVinculaImagens = botaoBarra(this, "sbt_MovimentoVinculaImagens", S::SP_DirIcon, proximo());
    sbt_Calculadora = botaoBarra(this, "sbt_Calculadora", S::SP_ComputerIcon, proximo());
    // The calculator is 12 px wider than its slot. After twelve buttons x is 770; the calculator
    // starts at 706, is 74 wide and ends at 780, and adding 14 leaves a 4 px gap before the
    // navigator at 784.
    sbt_Calculadora->setFixedWidth(LarguraBotao + 12);
    x += 14;

    dbn_MovimentoCadastra = new QWidget(this);
    dbn_MovimentoCadastra->setObjectName(QStringLiteral("dbn_MovimentoCadastra"));
    // 104 px is room for four navigator buttons of 26 px each.
    dbn_MovimentoCadastra->setGeometry(x, 12, 104, 26);
    const auto navegador = [this](const char *nome, S::StandardPixmap icone, int i) {
        auto *b = BotaoPequeno(dbn_MovimentoCadastra, nome, icone);
        b->setGeometry(i * 26, 0, 26, 26);
        return b;
    };
    dbn_Primeiro = navegador("nbFirst", S::SP_MediaSkipBackward, 0);
    dbn_Anterior = navegador("nbPrior", S::SP_MediaSeekBackward, 1);
    dbn_Proximo = navegador("nbNext", S::SP_MediaSeekForward, 2);
    dbn_Ultimo = navegador("nbLast", S::SP_MediaSkipForward, 3);
    // The exit button is placed from the right edge of the window, not from the running x.
    sbt_MovimentoSair = botaoBarra(this, "sbt_MovimentoSair", S::SP_DialogCloseButton, LarguraJanela - LarguraBotao - 4);

    gb_ContaCodigo = new QGroupBox(this);
    gb_ContaCodigo->setObjectName(QStringLiteral("gb_ContaCodigo"));
    gb_ContaCodigo->setGeometry(2, 50, 640, 56);
    edt_ContaCodigo = new QLineEdit(gb_ContaCodigo);
    edt_ContaCodigo->setObjectName(QStringLiteral("edt_ContaCodigo"));
    edt_ContaCodigo->setGeometry(10, 22, 80, 24);
    SoCodigo(edt_ContaCodigo);
    sbt_ContaPesquisa = BotaoPequeno(gb_ContaCodigo, "sbt_ContaPesquisa", S::SP_FileDialogContentsView);
    sbt_ContaPesquisa->setGeometry(94, 21, 26, 26);
    lbl_ContaNome = new QLabel(gb_ContaCodigo);
    lbl_ContaNome->setObjectName(QStringLiteral("lbl_ContaNome"));
    lbl_ContaNome->setGeometry(130, 18, 500, 30);
    QFont nomeConta(FamiliaJanelas());
    nomeConta.setPixelSize(21);
    nomeConta.setBold(true);
    lbl_ContaNome->setFont(nomeConta);
    QPalette paleta = lbl_ContaNome->palette();
    paleta.setColor(QPalette::WindowText, ModeloLancamentos::HotLight);
    lbl_ContaNome->setPalette(paleta);
    sbt_MovimentoContaPesquisa = BotaoPequeno(this, "sbt_MovimentoContaPesquisa", S::SP_BrowserReload);
    sbt_MovimentoContaPesquisa->setGeometry(650, 68, 34, 34);
    sbt_MovimentoContaPesquisa->setIconSize(QSize(22, 22));

    // The model reads m_lista directly, so moving the list's current record is what changes the
    // row the grid follows.
    ds_MovimentoConsulta = new ModeloLancamentos(m_lista, this);
    ds_MovimentoConsulta->setObjectName(QStringLiteral("ds_MovimentoConsulta"));
    // Extended selection lets the user mark several rows. The selectionChanged connection below
    // passes the marked set to the model.
    dbg_MovimentoPesquisa =
        GradeDados(this, "dbg_MovimentoPesquisa", ds_MovimentoConsulta, QAbstractItemView::ExtendedSelection);
    dbg_MovimentoPesquisa->horizontalHeader()->setSectionsClickable(true);
    dbg_MovimentoPesquisa->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dbg_MovimentoPesquisa->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont fonteGrade(FamiliaJanelas());
    fonteGrade.setPixelSize(12);
    dbg_MovimentoPesquisa->setFont(fonteGrade);
    // Marked rows are drawn by the model (white text); the highlight stays.
    QPalette paletaGrade = dbg_MovimentoPesquisa->palette();
    paletaGrade.setColor(QPalette::HighlightedText, Qt::white);
    dbg_MovimentoPesquisa->setPalette(paletaGrade);
    dbg_MovimentoPesquisa->setGeometry(2, TopoGrade, LarguraJanela - 4, AlturaGradeCheia);
    for (int c = 0; c < ModeloLancamentos::Colunas; ++c)
        dbg_MovimentoPesquisa->setColumnWidth(c, LarguraColunas[c]);
    // The planned and realised amounts whole: as wide as the longest an
    // entry holds at least, wider for a longer one the list shows.
    for (const QString campo : {QStringLiteral("MOV_VALPRE"), QStringLiteral("MOV_VALREA")})
        ColunaCabeValor(dbg_MovimentoPesquisa, int(ModeloLancamentos::Campos().indexOf(campo)), MaiorValor());
    // Both in sight: the description gives up the room they take.
    ColunasEmVista(dbg_MovimentoPesquisa, int(ModeloLancamentos::Campos().indexOf(QStringLiteral("MOV_DESMOV"))),
                   int(ModeloLancamentos::Campos().indexOf(QStringLiteral("MOV_VALREA"))));
    // The grid's keys (Enter, Esc, Insert, Delete) are handled in eventFilter.
    dbg_MovimentoPesquisa->installEventFilter(this);

    ppm_BaixarEstornarLancamento = new QMenu(this);
    ppm_BaixarEstornarLancamento->setObjectName(QStringLiteral("ppm_BaixarEstornarLancamento"));
    // The actions are filled in this order from the Popup table, so Popup's first five entries
    // must be listed in the same order as these members.
    QAction **itens[] = {&Duplicar1, &Baixar1, &EstornarBaixa1, &ExcluirLancamentosSelecionados1,
                         &VincularImagemaoLanamento1};
    for (int i = 0; i < 5; ++i) {
        *itens[i] = ppm_BaixarEstornarLancamento->addAction(QString());
        (*itens[i])->setObjectName(QLatin1String(Popup[i].objeto));
    }
    // The image link is offered only when exactly one row is selected. The other four items are
    // switched by HabilitaPoupopMenu and DesabilitaPoupopMenu.
    connect(ppm_BaixarEstornarLancamento, &QMenu::aboutToShow, this, [this] {
        VincularImagemaoLanamento1->setVisible(
            dbg_MovimentoPesquisa->selectionModel()->selectedRows().size() == 1);
    });
    connect(dbg_MovimentoPesquisa, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // For a table view the requested position is in viewport coordinates, so it is mapped from
        // the viewport to the screen.
        ppm_BaixarEstornarLancamento->popup(dbg_MovimentoPesquisa->viewport()->mapToGlobal(p));
    });

    montaEditor();
    montaPesquisa();

    gg_RegistrosPeriodo = new QProgressBar(this);
    gg_RegistrosPeriodo->setObjectName(QStringLiteral("gg_RegistrosPeriodo"));
    gg_RegistrosPeriodo->setGeometry(2, AlturaJanela - 16, LarguraJanela - 4, 14);
    gg_RegistrosPeriodo->hide();
    img_grid = new QLabel(this);
    img_grid->setObjectName(QStringLiteral("img_grid"));
    img_grid->setPixmap(QPixmap::fromImage(ModeloLancamentos::Marcador()));
    img_grid->hide();

    edt_ContaCodigo->installEventFilter(this);

    connect(sbt_MovimentoIncluir, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoIncluirClick);
    connect(sbt_MovimentoEditar, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoEditarClick);
    connect(sbt_MovimentoCancelar, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoCancelarClick);
    // A lambda is used so the ResultadoGravacao that the save returns is dropped when it runs from
    // the button.
    connect(sbt_MovimentoGravar, &QToolButton::clicked, this, [this] { sbt_MovimentoGravarClick(); });
    connect(sbt_MovimentoSair, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoSairClick);
    connect(sbt_Calculadora, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_CalculadoraClick);
    connect(sbt_MovimentoImprimir, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoImprimirClick);
    connect(sbt_ExportaExcel, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_ExportaExcelClick);
    connect(sbt_MovimentoContaPesquisa, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_MovimentoContaPesquisaClick);
    connect(sbt_ContaPesquisa, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_ContaPesquisaClick);
    connect(VincularImagemaoLanamento1, &QAction::triggered, this, [this] {
        if (aberturaImagens())
            aberturaImagens()(this);
    });
    connect(sbt_MovimentoVinculaImagens, &QToolButton::clicked, this, [this] {
        if (aberturaImagens())
            aberturaImagens()(this);
    });
    // Builds one handler per ClientDataSet move. It moves the record and, when the list is open,
    // selects only that row. It then refreshes the editor fields from the row.
    const auto navega = [this](void (ClientDataSet::*passo)()) {
        return [this, passo] {
            (m_lista->*passo)();
            if (m_lista->isActive())
                SelecionaSoALinha(dbg_MovimentoPesquisa, m_lista->recNo());
            Observacao();
        };
    };
    connect(dbn_Primeiro, &QToolButton::clicked, this, navega(&ClientDataSet::first));
    connect(dbn_Anterior, &QToolButton::clicked, this, navega(&ClientDataSet::prior));
    connect(dbn_Proximo, &QToolButton::clicked, this, navega(&ClientDataSet::next));
    connect(dbn_Ultimo, &QToolButton::clicked, this, navega(&ClientDataSet::last));

    connect(dbg_MovimentoPesquisa->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmMovimentoCadastra::dbg_MovimentoPesquisaTitleClick);
    connect(dbg_MovimentoPesquisa, &QTableView::clicked, this,
            [this](const QModelIndex &i) { dbg_MovimentoPesquisaCellClick(i.column()); });
    // A double click first closes the find panel and then opens the row for alteration.
    connect(dbg_MovimentoPesquisa, &QTableView::doubleClicked, this, [this] {
        sbt_MovimentoPesquisaCancelarClick();
        sbt_MovimentoEditarClick();
    });
    // When the user moves the current row, the list's record follows. While sincronizaGrade is the
    // one moving the grid, m_sincronizando is set and the change is not written back, which would
    // otherwise loop.
    connect(dbg_MovimentoPesquisa->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (!m_sincronizando && atual.isValid() && atual.row() != m_lista->recNo())
                    m_lista->setRecNo(atual.row());
            });
    // Passes the set of selected rows to the model, which draws them as marked.
    connect(dbg_MovimentoPesquisa->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        QSet<int> linhas;
        for (const QModelIndex &i : dbg_MovimentoPesquisa->selectionModel()->selectedRows())
            linhas.insert(i.row());
        ds_MovimentoConsulta->setMarcadas(linhas);
    });
    // The other direction: any change or reset of the list moves the grid's current row to the
    // list's record.
    connect(m_lista, &ClientDataSet::currentChanged, this, [this] { sincronizaGrade(); });
    connect(m_lista, &ClientDataSet::dataReset, this, [this] { sincronizaGrade(); });
}

void TfrmMovimentoCadastra::montaEditor()
{
    // The editor tabs take the same area below the shortened grid as the find panel. Only one of
    // the two is shown at a time.
    pg_MovimentoCadastra = new QTabWidget(this);
    pg_MovimentoCadastra->setObjectName(QStringLiteral("pg_MovimentoCadastra"));
    pg_MovimentoCadastra->setGeometry(2, TopoGrade + AlturaGradeEditor + 2, LarguraJanela - 4,
                                      AlturaGradeCheia - AlturaGradeEditor - 2);
    tbs_MovimentoCadastra = new QWidget;
    tbs_MovimentoCadastra->setObjectName(QStringLiteral("tbs_MovimentoCadastra"));
    tbs_MovimentoObservacao = new QWidget;
    tbs_MovimentoObservacao->setObjectName(QStringLiteral("tbs_MovimentoObservacao"));
    pg_MovimentoCadastra->addTab(tbs_MovimentoCadastra, QString());
    pg_MovimentoCadastra->addTab(tbs_MovimentoObservacao, QString());

    QWidget *t = tbs_MovimentoCadastra;
    // yr is the label row and yc the field row of the first tab. The x positions given as 0 are
    // set later by EscondeMostraParcelas.
    const int yr = 8, yc = 26;
    lbl_MovimentoData = Rotulo(t, "lbl_MovimentoData", 8, yr, 110);
    dtp_MovimentoData = new QDateEdit(t);
    dtp_MovimentoData->setObjectName(QStringLiteral("dtp_MovimentoData"));
    dtp_MovimentoData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_MovimentoData->setCalendarPopup(true);
    dtp_MovimentoData->setGeometry(8, yc, 110, 24);
    lbl_EfetivacaoData = Rotulo(t, "lbl_EfetivacaoData", 124, yr, 110);
    dtp_EfetivacaoData = new QDateEdit(t);
    dtp_EfetivacaoData->setObjectName(QStringLiteral("dtp_EfetivacaoData"));
    dtp_EfetivacaoData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_EfetivacaoData->setCalendarPopup(true);
    dtp_EfetivacaoData->setGeometry(124, yc, 110, 24);
    // saiCampo asks this tracker whether the user has typed into the effective date. Only while
    // digitado() is false does it copy the movement date across.
    m_efetivacaoDigitada = new DigitacaoCampo(dtp_EfetivacaoData);
    lbl_MovimentoParcelas = Rotulo(t, "lbl_MovimentoParcelas", 240, yr, 80);
    edt_MovimentoParceLas = new QLineEdit(t);
    edt_MovimentoParceLas->setObjectName(QStringLiteral("edt_MovimentoParceLas"));
    // At most three digits of installments.
    edt_MovimentoParceLas->setMaxLength(3);
    edt_MovimentoParceLas->setGeometry(240, yc, 44, 24);
    lbl_MovimentoSubCategoria = Rotulo(t, "lbl_MovimentoSubCategoria", 0, yr, 90);
    edt_MovimentoSubCategoria = new QLineEdit(t);
    edt_MovimentoSubCategoria->setObjectName(QStringLiteral("edt_MovimentoSubCategoria"));
    edt_MovimentoSubCategoria->setMaxLength(9);
    SoCodigo(edt_MovimentoSubCategoria);
    sbt_SubCategoriaPesquisa = BotaoPequeno(t, "sbt_SubCategoriaPesquisa", QStyle::SP_FileDialogContentsView);
    lbl_MovimentoCategoria = Rotulo(t, "lbl_MovimentoCategoria", 0, yr, 90);
    edt_MovimentoCategoria = new QLineEdit(t);
    edt_MovimentoCategoria->setObjectName(QStringLiteral("edt_MovimentoCategoria"));
    edt_MovimentoCategoria->setMaxLength(9);
    SoCodigo(edt_MovimentoCategoria);
    sbt_CategoriaPesquisa = BotaoPequeno(t, "sbt_CategoriaPesquisa", QStyle::SP_FileDialogContentsView);
    lbl_MovimentoDescricao = Rotulo(t, "lbl_MovimentoDescricao", 0, yr, 300);
    edt_MovimentoDescricao = new QLineEdit(t);
    edt_MovimentoDescricao->setObjectName(QStringLiteral("edt_MovimentoDescricao"));
    edt_MovimentoDescricao->setMaxLength(100);
    // textEdited fires only for the user's own edits, so the setText here does not call this
    // handler again. The cursor position is put back so typing in the middle keeps its place.
    connect(edt_MovimentoDescricao, &QLineEdit::textEdited, edt_MovimentoDescricao, [this](const QString &s) {
        const QString m = s.toUpper();
        if (m != s) {
            const int c = edt_MovimentoDescricao->cursorPosition();
            edt_MovimentoDescricao->setText(m);
            edt_MovimentoDescricao->setCursorPosition(c);
        }
    });
    // The label follows the description text through RotuloDescricao, so its wording can depend on
    // what was typed.
    connect(edt_MovimentoDescricao, &QLineEdit::textChanged, this, [this](const QString &s) {
        lbl_MovimentoDescricao->setText(Lancamento::RotuloDescricao(s, IdiomaAtual));
    });
    lbl_MovimentoValorPrevisto = Rotulo(t, "lbl_MovimentoValorPrevisto", 0, yr, 100);
    edt_MovimentoValorPrevisto = new MoneyEdit(t);
    edt_MovimentoValorPrevisto->setObjectName(QStringLiteral("edt_MovimentoValorPrevisto"));
    edt_MovimentoValorPrevisto->setAlignment(Qt::AlignRight);
    sbt_RepeteValorPrevisto = BotaoPequeno(t, "sbt_RepeteValorPrevisto", QStyle::SP_ArrowRight);
    lbl_MovimentoValorRealizado = Rotulo(t, "lbl_MovimentoValorRealizado", 0, yr, 100);
    edt_MovimentoValorRealizado = new MoneyEdit(t);
    edt_MovimentoValorRealizado->setObjectName(QStringLiteral("edt_MovimentoValorRealizado"));
    edt_MovimentoValorRealizado->setAlignment(Qt::AlignRight);
    m_realizadoDigitado = new DigitacaoCampo(edt_MovimentoValorRealizado);
    lbl_MovimentoDebitoCredito = Rotulo(t, "lbl_MovimentoDebitoCredito", 0, yr, 110);
    cbo_MovimentoDebCre = new QComboBox(t);
    cbo_MovimentoDebCre->setObjectName(QStringLiteral("cbo_MovimentoDebCre"));
    // Editable, yet NoInsert, so typing never adds items. palavraDaCaixa rewrites the text for
    // each key pressed in the box.
    cbo_MovimentoDebCre->setEditable(true);
    cbo_MovimentoDebCre->setInsertPolicy(QComboBox::NoInsert);
    lbl_BaixadoSimNao = Rotulo(t, "lbl_BaixadoSimNao", 0, yr, 90);
    cbo_BaixadoSimNao = new QComboBox(t);
    cbo_BaixadoSimNao->setObjectName(QStringLiteral("cbo_BaixadoSimNao"));
    cbo_BaixadoSimNao->setEditable(true);
    cbo_BaixadoSimNao->setInsertPolicy(QComboBox::NoInsert);
    connect(cbo_BaixadoSimNao, &QComboBox::currentTextChanged, this, [this] { VoltaCorEdit(cbo_BaixadoSimNao); });

    rt_Observacao = new QTextEdit(tbs_MovimentoObservacao);
    rt_Observacao->setObjectName(QStringLiteral("rt_Observacao"));
    rt_Observacao->setAcceptRichText(false);
    rt_Observacao->setGeometry(4, 4, LarguraJanela - 20, AlturaGradeCheia - AlturaGradeEditor - 40);
    connect(rt_Observacao, &QTextEdit::textChanged, this, [this] {
        // At most 370 characters, as the column holds.
        const QString s = rt_Observacao->toPlainText();
        // The QSignalBlocker stops the trimming setPlainText from calling this handler again.
        // Pasting 400 characters keeps the first 370 and puts the cursor at the end.
        if (s.size() > 370) {
            QSignalBlocker b(rt_Observacao);
            rt_Observacao->setPlainText(s.left(370));
            rt_Observacao->moveCursor(QTextCursor::End);
        }
    });

    // The walk order for Enter and the arrow keys (CampoSeguinte). campoEditor also uses it to
    // tell editor fields from other widgets.
    m_ordemEditor = {dtp_MovimentoData,         dtp_EfetivacaoData,         edt_MovimentoParceLas,
                     edt_MovimentoSubCategoria, edt_MovimentoCategoria,     edt_MovimentoDescricao,
                     edt_MovimentoValorPrevisto, edt_MovimentoValorRealizado, cbo_MovimentoDebCre,
                     cbo_BaixadoSimNao};
    for (QWidget *w : std::as_const(m_ordemEditor)) {
        w->installEventFilter(this);
        // Combo boxes and date pickers pass their keys to an inner line edit, so that editor is
        // filtered too. eventFilter maps it back to its owner.
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->installEventFilter(this);
        if (auto *d = qobject_cast<QDateEdit *>(w))
            d->findChild<QLineEdit *>()->installEventFilter(this);
    }
    rt_Observacao->installEventFilter(this);

    connect(sbt_SubCategoriaPesquisa, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_SubCategoriaPesquisaClick);
    connect(sbt_CategoriaPesquisa, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_CategoriaPesquisaClick);
    connect(sbt_RepeteValorPrevisto, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_RepeteValorPrevistoClick);
    // Hidden until mostraEditor(true) shortens the grid to make room.
    pg_MovimentoCadastra->hide();
}

void TfrmMovimentoCadastra::montaPesquisa()
{
    gb_MovimentoPesquisa = new QGroupBox(this);
    gb_MovimentoPesquisa->setObjectName(QStringLiteral("gb_MovimentoPesquisa"));
    gb_MovimentoPesquisa->setGeometry(2, TopoGrade + AlturaGradeEditor + 2, LarguraJanela - 4,
                                      AlturaGradeCheia - AlturaGradeEditor - 2);
    // Six options in two rows of three. Option i sits at x 10 + (i % 3) × 170 and y 22 + (i / 3) ×
    // 26, so option 4 lands at (180, 48).
    QRadioButton **membros[] = {&rb_MovimentoPesquisaPorData,      &rb_MovimentoPesquisaPorSubCategoria,
                                &rb_MovimentoPesquisaPorCategoria, &rb_MovimentoPesquisaPorDescricao,
                                &rb_MovimentoPesquisaPorValor,     &rb_MovimentoPesquisaPorObservacao};
    for (int i = 0; i < 6; ++i) {
        *membros[i] = new QRadioButton(gb_MovimentoPesquisa);
        (*membros[i])->setObjectName(QLatin1String(Pesquisa[i].objeto));
        (*membros[i])->setGeometry(10 + (i % 3) * 170, 22 + (i / 3) * 26, 165, 22);
    }
    // The fields of the find, one per kind, beside the radio buttons.
    QWidget *g = gb_MovimentoPesquisa;
    // The find fields are not kept in members. aplicaTextos reaches them by object name through
    // the DicasPesquisa table.
    auto *data = new QDateEdit(g);
    data->setObjectName(QStringLiteral("dtp_MovimentoPesquisaPorData"));
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    data->setGeometry(530, 22, 110, 24);
    const auto campo = [g](const char *nome, int x, int y, int largura) {
        auto *e = new QLineEdit(g);
        e->setObjectName(QLatin1String(nome));
        e->setGeometry(x, y, largura, 24);
        return e;
    };
    SoCodigo(campo("edt_MovimentoPesquisaPorSubCategoria", 650, 22, 60));
    BotaoPequeno(g, "sbt_MovimentoPesquisaPorSubCategoria", QStyle::SP_FileDialogContentsView)
        ->setGeometry(712, 22, 24, 24);
    SoCodigo(campo("edt_MovimentoPesquisaPorCategoria", 746, 22, 60));
    BotaoPequeno(g, "sbt_MovimentoPesquisaPorCategoria", QStyle::SP_FileDialogContentsView)
        ->setGeometry(808, 22, 24, 24);
    campo("edt_MovimentoPesquisaPorDescricao", 530, 52, 300)->setMaxLength(100);
    auto *inicial = new MoneyEdit(g);
    inicial->setObjectName(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"));
    inicial->setGeometry(530, 82, 100, 24);
    auto *final = new MoneyEdit(g);
    final->setObjectName(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"));
    final->setGeometry(660, 82, 100, 24);
    campo("edt_MovimentoPesquisaPorObservacao", 10, 82, 500);
    BotaoPequeno(g, "sbt_MovimentoPesquisaDataDescricaoValor", QStyle::SP_FileDialogContentsView)
        ->setGeometry(LarguraJanela - 80, 20, 30, 30);
    lbl_ValorInicialAValorFinal = Rotulo(gb_MovimentoPesquisa, "lbl_ValorInicialAValorFinal", 638, 86, 20);
    sbt_MovimentoPesquisaCancelar = BotaoPequeno(gb_MovimentoPesquisa, "sbt_MovimentoPesquisaCancelar",
                                                 QStyle::SP_DialogCloseButton);
    sbt_MovimentoPesquisaCancelar->setGeometry(LarguraJanela - 44, 20, 30, 30);
    connect(sbt_MovimentoPesquisaCancelar, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_MovimentoPesquisaCancelarClick);
    gb_MovimentoPesquisa->hide();
}

void TfrmMovimentoCadastra::aplicaTextos()
{
    setWindowTitle(TituloTela(txt(Janela)));
    // Captions and tooltips come from the Botoes table by object name. An entry with no matching
    // button is skipped.
    for (const Botao &b : Botoes) {
        if (auto *botao = findChild<QToolButton *>(QLatin1String(b.objeto))) {
            botao->setText(txt(b.legenda));
            botao->setToolTip(txt(b.dica));
        }
    }
    gb_ContaCodigo->setTitle(txt(GrupoConta));
    edt_ContaCodigo->setToolTip(txt(DicaContaCodigo));
    sbt_ContaPesquisa->setToolTip(txt(DicaContaPesquisa));
    sbt_MovimentoContaPesquisa->setToolTip(txt(DicaContaConsulta));
    QToolButton *nav[] = {dbn_Primeiro, dbn_Anterior, dbn_Proximo, dbn_Ultimo};
    for (int i = 0; i < 4; ++i)
        nav[i]->setToolTip(txt(Navegador[i]));
    for (int c = 0; c < ModeloLancamentos::Colunas; ++c)
        ds_MovimentoConsulta->setTitle(c, txt(TituloColuna[c]));
    pg_MovimentoCadastra->setTabText(0, txt(AbaLancamento));
    pg_MovimentoCadastra->setTabText(1, txt(AbaObservacao));
    lbl_MovimentoData->setText(txt(RotuloMovimento));
    lbl_EfetivacaoData->setText(txt(RotuloEfetivacao));
    lbl_MovimentoParcelas->setText(txt(RotuloParcelas));
    lbl_MovimentoSubCategoria->setText(txt(RotuloSubCategoria));
    lbl_MovimentoCategoria->setText(txt(RotuloCategoria));
    // The description label is derived from the current description text, as it is in the
    // textChanged handler.
    lbl_MovimentoDescricao->setText(Lancamento::RotuloDescricao(edt_MovimentoDescricao->text(), IdiomaAtual));
    lbl_MovimentoValorPrevisto->setText(txt(RotuloValorPrevisto));
    lbl_MovimentoValorRealizado->setText(txt(RotuloValorRealizado));
    lbl_MovimentoDebitoCredito->setText(txt(RotuloDebitoCredito));
    lbl_BaixadoSimNao->setText(txt(RotuloBaixarInclusao));
    edt_MovimentoDescricao->setToolTip(txt(DicaDescricao));
    rt_Observacao->setToolTip(txt(DicaObservacao));
    gb_MovimentoPesquisa->setTitle(txt(GrupoPesquisa));
    for (const Botao &b : Pesquisa)
        if (auto *r = findChild<QRadioButton *>(QLatin1String(b.objeto))) {
            r->setText(txt(b.legenda));
            r->setToolTip(txt(b.dica));
        }
    lbl_ValorInicialAValorFinal->setText(txt(ValorInicialAValorFinal));
    for (const Dica &d : DicasPesquisa)
        if (auto *w = findChild<QWidget *>(QLatin1String(d.objeto)))
            w->setToolTip(txt(d.texto));
    for (const Dica &d : DicasEditor)
        if (auto *w = findChild<QWidget *>(QLatin1String(d.objeto)))
            w->setToolTip(txt(d.texto));
    {
        // clear() empties the edit text, so the debit/credit word shown is saved first and put
        // back after the items switch language. The settled flag is always reset to the "no" word.
        const QString debito = cbo_MovimentoDebCre->currentText();
        cbo_MovimentoDebCre->clear();
        cbo_MovimentoDebCre->addItems({txt(Debito), txt(Credito)});
        cbo_MovimentoDebCre->setEditText(debito);
        cbo_BaixadoSimNao->clear();
        cbo_BaixadoSimNao->addItems({txt(Sim), txt(Nao)});
        cbo_BaixadoSimNao->setEditText(txt(Nao));
    }
    // Every action named in the first five Popup entries must exist, because the pointer returned
    // by findChild is used without a check.
    for (int i = 0; i < 5; ++i)
        findChild<QAction *>(QLatin1String(Popup[i].objeto))->setText(txt(Popup[i].texto));
}

// ---------------------------------------------------------------------------
// Showing and closing

void TfrmMovimentoCadastra::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show. Later shows keep the account and list as they were.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmMovimentoCadastra::FormShow()
{
    // Images and notes held for a duplication start empty.
    m_imagensCopia.clear();
    m_notasCopia.clear();
    // "S" makes the next account load query the database and read the list again. It goes back to
    // "N" after a successful load.
    RecarregaLancamentos = QStringLiteral("S");
    OrdemLancamento = QStringLiteral("MOV_DATMOV_ASC");
    ModoLancamento.clear();
    LancamentoLembrado = 0;
    aplicaTextos();
    StatusBotoes(QStringLiteral("0"));
    EscondeMostraParcelas(QStringLiteral("0"));
    mostraEditor(false);

    // The account list is opened if needed, and the code of its current row becomes the starting
    // account.
    ClientDataSet *contas = dmPrincipal->cds_ContaCadastra;
    if (!contas->isActive())
        contas->open();
    if (contas->isActive() && !contas->isEmpty())
        edt_ContaCodigo->setText(contas->asString(QStringLiteral("CON_CODIGO")));
    ClientDataSet *sub = dmPrincipal->cds_SubCategoriaCadastra;
    if (!sub->isActive())
        sub->open();
    // ExisteSubcategoriaZero is "S" only when the first subcategory row has code 0. saiCampo uses
    // it to fill a new entry's subcategory with "0".
    sub->first();
    ExisteSubcategoriaZero = sub->isActive() && !sub->isEmpty() && sub->asInteger(QStringLiteral("SUB_CODIGO")) == 0
                                 ? QStringLiteral("S")
                                 : QStringLiteral("N");
    // A fixed starting account from the settings, when it is above 0, overrides the code taken
    // from the account list.
    const int fixa = Parametros(dmPrincipal).contaFixaInicial();
    if (fixa > 0)
        edt_ContaCodigo->setText(QString::number(fixa));
    PassaParaCampo(edt_ContaCodigo);
}

void TfrmMovimentoCadastra::closeEvent(QCloseEvent *event)
{
    if (SaiPeloBotao(event, sbt_MovimentoSair))
        return;
    // The cleanup runs once, whether it is reached here or from the destructor.
    if (!m_fechado)
        FormClose();
    event->accept();
}

void TfrmMovimentoCadastra::FormClose()
{
    m_fechado = true;
    OrigemPesquisa.clear();
    if (m_lista) {
        // An edit or insert left open in the shared list is cancelled, so the next user of the
        // list does not find it in an editing state.
        if (m_lista->state() == ClientDataSet::State::Edit || m_lista->state() == ClientDataSet::State::Insert)
            m_lista->cancel();
        // Dropping the index puts the list back in the query's own order.
        m_lista->setIndexName(QString());
    }
    // Another window may have taken over the global since, so it is cleared only while it still
    // points here.
    if (frmMovimentoCadastra == this)
        frmMovimentoCadastra = nullptr;
}

void TfrmMovimentoCadastra::sbt_MovimentoSairClick()
{
    HabilitaBotaoPrincipal(QStringLiteral("sbt_Lancamentos"));
    // Closing the list means the next window reloads it from the database.
    m_lista->close();
    ModoLancamento.clear();
    close();
    done(QDialog::Accepted);
}

void TfrmMovimentoCadastra::sbt_CalculadoraClick()
{
    // The command comes from the installation settings. When ComandoCalculadora yields nothing,
    // nothing is started; otherwise the first item is the program and the rest are its arguments.
    const QStringList comando = Lancamento::ComandoCalculadora(Instalacao::le(PastaPrograma).comandoCalculadora);
    if (comando.isEmpty())
        return;
    inicioCalculadora()(comando.first(), comando.mid(1));
}

void TfrmMovimentoCadastra::sbt_MovimentoImprimirClick()
{
    TfrmRelPeriodoMovimentoCadastro::Abre(this, QStringLiteral("R"));
}

void TfrmMovimentoCadastra::sbt_ExportaExcelClick()
{
    TfrmRelPeriodoMovimentoCadastro::Abre(this, QStringLiteral("P"));
}

// ---------------------------------------------------------------------------
// The account and the list

bool TfrmMovimentoCadastra::listaVazia() const
{
    // A list that is not open counts as empty, so callers need no separate isActive check.
    return !m_lista->isActive() || m_lista->isEmpty();
}

bool TfrmMovimentoCadastra::ExecutaSql()
{
    // The old command, its CODCON and DATINI parameters and its open state are saved so a failed
    // load can put the previous list back.
    const QString comandoAnterior = m_lista->commandText();
    const QVariant contaAnterior = m_lista->param(QStringLiteral("CODCON"));
    const QVariant inicioAnterior = m_lista->param(QStringLiteral("DATINI"));
    const bool estavaAberta = m_lista->isActive();
    const std::optional<int> conta = Lancamento::CodigoInteiro(edt_ContaCodigo->text());
    m_lista->close();
    m_lista->setCommandText(Lancamento::SqlListagem(IdiomaAtual));
    // A code that is not a whole number is bound as account 0. m_inicio is the start date set by
    // the account step.
    TdmPrincipal::bindEntryFormAccount(m_lista, conta ? *conta : 0, m_inicio);
    if (m_lista->open())
        return true;
    const QString erro = m_lista->lastError();
    // The previous list comes back as it was.
    m_lista->setCommandText(comandoAnterior);
    m_lista->setParam(QStringLiteral("CODCON"), contaAnterior);
    m_lista->setParam(QStringLiteral("DATINI"), inicioAnterior);
    if (estavaAberta)
        m_lista->open();
    // The message ends with the database's own error text.
    mensagem(txt(ListagemNaoLida) + erro);
    return false;
}

void TfrmMovimentoCadastra::sbt_ContaPesquisaClick()
{
    // OrigemPesquisa tells the shared lookup which field it is filling.
    OrigemPesquisa = QStringLiteral("C");
    ExibePesquisa(this, edt_ContaCodigo, dmPrincipal->cds_Pesquisa, QStringLiteral("Pesquisa Contas"),
                  QStringLiteral("1"));
    // The list is closed after the lookup, so it stays closed until the account step runs again.
    m_lista->close();
    PassaParaCampo(edt_ContaCodigo);
}

// Replays the current sort. The index is dropped, the direction in OrdemLancamento is inverted,
// and the header of that order's field is clicked again through dbg_MovimentoPesquisaTitleClick,
// which chooses the direction and rebuilds the index and the header marker. An order whose field
// is not a grid column stops after the inversion.
void TfrmMovimentoCadastra::restauraOrdem()
{
    m_lista->setIndexName(QString());
    OrdemLancamento = Lancamento::InverteDirecao(OrdemLancamento);
    const int coluna = ModeloLancamentos::Campos().indexOf(Lancamento::CampoDaOrdem(OrdemLancamento));
    if (coluna >= 0)
        dbg_MovimentoPesquisaTitleClick(coluna);
}

void TfrmMovimentoCadastra::sbt_MovimentoContaPesquisaClick()
{
    const QString conta = edt_ContaCodigo->text();
    // 1. The account text must compare above "0".
    if (!Lancamento::ContaTextoAceito(conta)) {
        mensagem(txt(ContaInvalida));
        PassaParaCampo(edt_ContaCodigo);
        return;
    }
    // 2. Only a text that is no whole number opens the lookup; a database
    // error is told and the previous list stays.
    const std::optional<int> codigo = Lancamento::CodigoInteiro(conta);
    if (!codigo) {
        ExibePesquisa(this, edt_ContaCodigo, dmPrincipal->cds_Pesquisa, QStringLiteral("Pesquisa Contas"),
                      QStringLiteral("1"));
    } else {
        // 3-4. The query's own order, then the order in use replayed.
        m_lista->setIndexName(QString());
        // After a save from the editor the mode is still set, so the order in use is replayed. In
        // insert mode the grid is also turned back on.
        if (!ModoLancamento.isEmpty()) {
            if (ModoLancamento == QLatin1String("I"))
                dbg_MovimentoPesquisa->setEnabled(true);
            restauraOrdem();
        }
        // 5-6. The account.
        SingleQuery *q = dmPrincipal->qry_ContaMovimentoPesquisa.get();
        // The account query runs only when a reload is due. Otherwise it still holds the row from
        // its last open, and that row is what the name and the empty check below read.
        if (RecarregaLancamentos == QLatin1String("S")) {
            q->setParam(QStringLiteral("CODCON"), *codigo);
            if (!q->open()) {
                mensagem(txt(ListagemNaoLida) + q->lastError());
                return;
            }
        }
        // An unknown account clears both the name and the code, so the user starts again in an
        // empty field.
        if (q->isEmpty()) {
            lbl_ContaNome->clear();
            mensagem(txt(ContaNaoCadastrada));
            edt_ContaCodigo->clear();
            PassaParaCampo(edt_ContaCodigo);
            return;
        }
        // 7. The first title marked ascending.
        if (ModoLancamento.isEmpty()) {
            VoltaTituloGrid(ds_MovimentoConsulta, nullptr);
            ds_MovimentoConsulta->setTitle(0, txt(TituloDataMovimentoCrescente));
            ds_MovimentoConsulta->setColunaNegrito(0);
            const QString dica = Lancamento::OrdemEmPalavras(txt(TituloDataMovimentoCrescente), false, IdiomaAtual);
            if (!dica.isNull())
                dbg_MovimentoPesquisa->setToolTip(dica);
            dbg_MovimentoPesquisa->setColumnWidth(0, LarguraColunas[0]);
            dbg_MovimentoPesquisa->setColumnWidth(1, LarguraColunas[1]);
            dbg_MovimentoPesquisa->setColumnWidth(5, LarguraColunas[5]);
            // Remembered so a cell click outside the special columns can put the order tooltip
            // back.
            TituloOrdemLancamento = dbg_MovimentoPesquisa->toolTip();
        }
        // 8-10. The start date, the name, the list.
        const QDate inicioAnterior = m_inicio;
        m_inicio = Lancamento::InicioListagem(Lancamento::Hoje());
        lbl_ContaNome->setText(q->value(QStringLiteral("CON_NOME")).toString());
        if (RecarregaLancamentos == QLatin1String("S")) {
            if (!ExecutaSql()) {
                m_inicio = inicioAnterior;
                return;
            }
            // Later runs of this step, such as after a save, reuse the loaded list instead of
            // querying again.
            RecarregaLancamentos = QStringLiteral("N");
            if (!ModoLancamento.isEmpty())
                restauraOrdem();
        }
        // 11-12.
        if (listaVazia()) {
            sbt_MovimentoIncluir->setEnabled(true);
            sbt_MovimentoCancelar->setEnabled(true);
            dbg_MovimentoPesquisa->setEnabled(true);
            DesabilitaPoupopMenu();
        } else {
            // In insert mode the buttons stay as the editor set them.
            if (ModoLancamento != QLatin1String("I"))
                StatusBotoes(QStringLiteral("1"));
            posiciona();
            Observacao();
            HabilitaPoupopMenu();
        }
    }
    // 13.
    sbt_ContaPesquisa->setEnabled(false);
    sbt_MovimentoContaPesquisa->setEnabled(false);
    if (ModoLancamento != QLatin1String("I"))
        dbg_MovimentoPesquisa->setFocus();
}

void TfrmMovimentoCadastra::marcaLinhaAtual()
{
    // recNo is checked against the model's row count, so a closed or shorter list selects nothing.
    const int linha = m_lista->recNo();
    if (linha < 0 || linha >= ds_MovimentoConsulta->rowCount())
        return;
    // Select adds to the selection without clearing it, so rows the user marked before stay
    // marked.
    dbg_MovimentoPesquisa->selectionModel()->select(ds_MovimentoConsulta->index(linha, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TfrmMovimentoCadastra::posiciona()
{
    // After an alteration the list returns to the entry that was edited. The number is cleared
    // only once it is found, and the method returns either way.
    if (LancamentoLembrado > 0) {
        if (m_lista->locate(QStringLiteral("MOV_SEQUE"), LancamentoLembrado)) {
            sincronizaGrade();
            marcaLinhaAtual();
            LancamentoLembrado = 0;
        }
        return;
    }
    // Today's first entry, else the first of the nearest day up to 30 days
    // ahead: the design tries the 31 days one locate after the other; one
    // pass over the list finds the same row.
    const QDate hoje = Lancamento::Hoje();
    const int campo = m_lista->fieldIndex(QStringLiteral("MOV_DATMOV"));
    int melhorDia = -1;
    int melhorLinha = -1;
    // The scan stops as soon as a row dated today turns up. For example, with today the 10th and
    // rows dated the 8th, 15th and 12th, the offsets are −2 (skipped), 5 and 2, so the row of the
    // 12th wins. Because the test uses strict <, the first row of the best day is kept.
    for (int linha = 0, n = m_lista->recordCount(); linha < n && melhorDia != 0; ++linha) {
        const qint64 dia = hoje.daysTo(m_lista->valueAt(linha, campo).toDate());
        if (dia >= 0 && dia <= 30 && (melhorDia < 0 || dia < melhorDia)) {
            melhorDia = int(dia);
            melhorLinha = linha;
        }
    }
    if (melhorDia == 0) {
        // In this branch the editor fields, the focus and the selection are not refreshed. Only
        // the currentChanged signal moves the grid.
        m_lista->setRecNo(melhorLinha);  // found at the first try: it just becomes current
        return;
    }
    if (melhorLinha >= 0) {
        m_lista->setRecNo(melhorLinha);
        sincronizaGrade();
        dbg_MovimentoPesquisa->setFocus();
        Observacao();
        marcaLinhaAtual();
        return;
    }
    // With nothing in the next 30 days, the first row is taken.
    m_lista->first();
    sincronizaGrade();
    dbg_MovimentoPesquisa->setFocus();
    Observacao();
    marcaLinhaAtual();
}

void TfrmMovimentoCadastra::sincronizaGrade()
{
    // While a save has the controls disabled, or the list is closed, the grid is left alone.
    if (m_lista->controlsDisabled() || !m_lista->isActive())
        return;
    m_sincronizando = true;
    const int linha = m_lista->recNo();
    if (linha >= 0 && linha < ds_MovimentoConsulta->rowCount()) {
        // The current column is kept. With no current index the column is −1, and qMax turns it
        // into 0.
        const QModelIndex indice = ds_MovimentoConsulta->index(linha, qMax(0, dbg_MovimentoPesquisa->currentIndex().column()));
        // NoUpdate moves the current row without touching the user's selection of marked rows.
        dbg_MovimentoPesquisa->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
        dbg_MovimentoPesquisa->scrollTo(indice);
    }
    m_sincronizando = false;
}

// ---------------------------------------------------------------------------
// Button states and the editor's contents

void TfrmMovimentoCadastra::StatusBotoes(const QString &codigo)
{
    // The first tab is always brought to the front. Outside insert mode the editor is also
    // refilled from the current row.
    pg_MovimentoCadastra->setCurrentIndex(0);
    if (ModoLancamento != QLatin1String("I"))
        Observacao();
    const auto poe = [](std::initializer_list<QWidget *> ws, bool ligado) {
        for (QWidget *w : ws)
            w->setEnabled(ligado);
    };
    QList<QWidget *> acoes = {sbt_MovimentoIncluir, sbt_MovimentoEditar, sbt_MovimentoExcluir, sbt_MovimentoDuplica};
    QList<QWidget *> saidas = {sbt_MovimentoImprimir, sbt_ExportaExcel, sbt_MovimentoVinculaImagens,
                               sbt_MovimentoBaixar};
    const auto lista = [](const QList<QWidget *> &ws, bool ligado) {
        for (QWidget *w : ws)
            w->setEnabled(ligado);
    };
    const auto abas = [this](bool ligado) {
        tbs_MovimentoCadastra->setEnabled(ligado);
        tbs_MovimentoObservacao->setEnabled(ligado);
    };
    // "0": no account loaded, so only exit and the account inputs are on. "1": browsing a loaded
    // list. "2": actions and save/cancel off, nothing else changed. "3" and "4": the editor for a
    // new entry and for an alteration, with the grid and navigation off. Any other code changes
    // only what the lines above do.
    if (codigo == QLatin1String("0")) {
        lista(acoes, false);
        lista(saidas, false);
        poe({sbt_MovimentoGravar, sbt_MovimentoCancelar, sbt_MovimentoPesquisar, dbg_MovimentoPesquisa}, false);
        poe({sbt_MovimentoSair, edt_ContaCodigo, sbt_ContaPesquisa}, true);
        abas(false);
    } else if (codigo == QLatin1String("1")) {
        lista(acoes, true);
        lista(saidas, true);
        poe({sbt_MovimentoGravar, edt_ContaCodigo, sbt_ContaPesquisa}, false);
        VoltaCorEdit(edt_ContaCodigo);
        poe({sbt_MovimentoCancelar, sbt_MovimentoPesquisar, sbt_MovimentoSair, dbg_MovimentoPesquisa,
             dbn_MovimentoCadastra},
            true);
        abas(false);
    } else if (codigo == QLatin1String("2")) {
        lista(acoes, false);
        lista(saidas, false);
        poe({sbt_MovimentoGravar, sbt_MovimentoCancelar}, false);
    } else if (codigo == QLatin1String("3") || codigo == QLatin1String("4")) {
        lista(acoes, false);
        lista(saidas, false);
        poe({sbt_MovimentoGravar, sbt_MovimentoCancelar}, true);
        poe({sbt_MovimentoPesquisar, sbt_MovimentoSair, dbg_MovimentoPesquisa, dbn_MovimentoCadastra}, false);
        abas(true);
        if (codigo == QLatin1String("3")) {
            edt_ContaCodigo->setEnabled(false);
            pg_MovimentoCadastra->setTabText(0, txt(AbaInclui));
        } else {
            pg_MovimentoCadastra->setTabText(0, txt(AbaAltera));
            // The observation tab shows "*" when the entry being altered has an observation.
            const bool temObservacao = !listaVazia() && !m_lista->asString(QStringLiteral("MOV_OBSERVACAO")).isEmpty();
            pg_MovimentoCadastra->setTabText(1, txt(AbaObservacao) + (temObservacao ? QStringLiteral("*") : QString()));
            PassaParaCampo(dtp_MovimentoData);
        }
    }
}

void TfrmMovimentoCadastra::Observacao()
{
    // Does nothing with an empty list or no current row, so the editor keeps what it has.
    if (listaVazia() || m_lista->recNo() < 0)
        return;
    const QDate mov = m_lista->value(QStringLiteral("MOV_DATMOV")).toDate();
    // An entry with no valid movement date shows today's date instead.
    dtp_MovimentoData->setDate(mov.isValid() ? mov : Lancamento::Hoje());
    dtp_EfetivacaoData->setDate(m_lista->value(QStringLiteral("MOV_DATEFE")).toDate());
    edt_MovimentoCategoria->setText(m_lista->asString(QStringLiteral("MOV_CODCAT")));
    edt_MovimentoSubCategoria->setText(m_lista->asString(QStringLiteral("MOV_SUBCAT")));
    edt_MovimentoDescricao->setText(m_lista->asString(QStringLiteral("MOV_DESMOV")));
    // The amounts are read as scaled integers and shown through Money::fromCents as plain text.
    edt_MovimentoValorPrevisto->setText(Money::fromCents(m_lista->asScaled(QStringLiteral("MOV_VALPRE"))).toString(Money::Plain));
    edt_MovimentoValorRealizado->setText(Money::fromCents(m_lista->asScaled(QStringLiteral("MOV_VALREA"))).toString(Money::Plain));
    // The values above were set by code, and the trackers are told so (preenchido) right after
    // filling.
    seguemAsCopias();
    edt_MovimentoParceLas->setText(QStringLiteral("1"));
    const QString observacao = m_lista->asString(QStringLiteral("MOV_OBSERVACAO"));
    rt_Observacao->setPlainText(observacao);
    // Any letter other than "D" shows as credit, and any other than "S" shows as not settled.
    cbo_MovimentoDebCre->setEditText(m_lista->asString(QStringLiteral("MOV_DEBCRE")) == QLatin1String("D")
                                         ? txt(Debito)
                                         : txt(Credito));
    cbo_BaixadoSimNao->setEditText(m_lista->asString(QStringLiteral("MOV_BAIXADO")) == QLatin1String("S") ? txt(Sim)
                                                                                                      : txt(Nao));
    // The installment field shows only in insert mode.
    if (ModoLancamento != QLatin1String("I")) {
        edt_MovimentoParceLas->hide();
        lbl_MovimentoParcelas->hide();
    }
    pg_MovimentoCadastra->setTabText(1, txt(AbaObservacao) + (observacao.isEmpty() ? QString() : QStringLiteral("*")));
}

void TfrmMovimentoCadastra::EscondeMostraParcelas(const QString &codigo)
{
    // Only the codes "0" and "1" act. "1" shows the installment field and hides the repeat button;
    // "0" does the opposite.
    if (codigo != QLatin1String("0") && codigo != QLatin1String("1"))
        return;
    const bool mostra = codigo == QLatin1String("1");
    const bool italiano = IdiomaAtual == QLatin1String("T");
    lbl_MovimentoParcelas->setVisible(mostra);
    edt_MovimentoParceLas->setVisible(mostra);
    sbt_RepeteValorPrevisto->setVisible(!mostra);
    const int yr = 8, yc = 26;
    // With installments shown: subcategory at 292 (x becomes 358), its button at 354 (x 382),
    // category at 382 (x 448), its button at 444 (x 472). Then the description runs 472 to 772 at
    // width 300, the planned value 778 to 868 and the realised value 874 to 964.
    int x = mostra ? 292 : 240;
    const auto coloca = [&](QLabel *l, QWidget *w, int largura, int larguraRotulo = -1) {
        // A label is as wide as its field, but at least 70, unless a label width is given.
        l->setGeometry(x, yr, larguraRotulo < 0 ? qMax(largura, 70) : larguraRotulo, 16);
        w->setGeometry(x, yc, largura, 24);
        x += largura + 6;
    };
    coloca(lbl_MovimentoSubCategoria, edt_MovimentoSubCategoria, 60, 100);
    sbt_SubCategoriaPesquisa->setGeometry(x - 4, yc, 24, 24);
    x += 24;
    coloca(lbl_MovimentoCategoria, edt_MovimentoCategoria, 60, 100);
    sbt_CategoriaPesquisa->setGeometry(x - 4, yc, 24, 24);
    x += 24;
    // In insert mode the description is 30 px narrower to make room for the installment field.
    // When IdiomaAtual is "T" it is 40 px narrower again.
    const int larguraDescricao = (mostra ? 300 : 330) - (italiano ? 40 : 0);
    coloca(lbl_MovimentoDescricao, edt_MovimentoDescricao, larguraDescricao, larguraDescricao);
    coloca(lbl_MovimentoValorPrevisto, edt_MovimentoValorPrevisto, 90);
    if (!mostra) {
        sbt_RepeteValorPrevisto->setGeometry(x - 4, yc, 24, 24);
        x += 22;
    }
    coloca(lbl_MovimentoValorRealizado, edt_MovimentoValorRealizado, 90);
    // Below them, the two combo boxes.
    lbl_MovimentoDebitoCredito->setGeometry(8, 58, 130, 16);
    cbo_MovimentoDebCre->setGeometry(8, 76, 130, 24);
    lbl_BaixadoSimNao->setGeometry(146, 58, 110, 16);
    cbo_BaixadoSimNao->setGeometry(146, 76, 90, 24);
}

void TfrmMovimentoCadastra::LimpaCampos()
{
    const Filtros f = filtros();
    edt_MovimentoParceLas->setText(QStringLiteral("1"));
    edt_MovimentoSubCategoria->clear();
    edt_MovimentoCategoria->clear();
    edt_MovimentoDescricao->clear();
    rt_Observacao->clear();
    edt_MovimentoValorPrevisto->setText(QStringLiteral("0,00"));
    edt_MovimentoValorRealizado->setText(QStringLiteral("0,00"));
    seguemAsCopias();
    edt_MovimentoParceLas->setVisible(true);
    // The debit/credit and settled boxes go back to their defaults only when the settings' flags
    // are 'S'. Otherwise the last choice carries over to the next entry.
    if (f.caractere(Filtros::VoltarConfiguracaoDebCred) == u'S')
        cbo_MovimentoDebCre->setEditText(Lancamento::DebitoCreditoPadrao(f, IdiomaAtual));
    if (f.caractere(Filtros::VoltarConfiguracaoBaixar) == u'S')
        cbo_BaixadoSimNao->setEditText(Lancamento::BaixadoPadrao(f, IdiomaAtual));
}

void TfrmMovimentoCadastra::HabilitaPoupopMenu()
{
    // The image-link action is left out here, because the menu sets its visibility each time it
    // opens.
    for (QAction *a : {Duplicar1, Baixar1, EstornarBaixa1, ExcluirLancamentosSelecionados1})
        a->setEnabled(true);
}

void TfrmMovimentoCadastra::DesabilitaPoupopMenu()
{
    for (QAction *a : {Duplicar1, Baixar1, EstornarBaixa1, ExcluirLancamentosSelecionados1})
        a->setEnabled(false);
}

void TfrmMovimentoCadastra::mostraEditor(bool mostra)
{
    pg_MovimentoCadastra->setVisible(mostra);
    // The grid shrinks to the editor height while the editor or find panel is shown below it, and
    // takes the full height otherwise.
    dbg_MovimentoPesquisa->resize(dbg_MovimentoPesquisa->width(), mostra ? AlturaGradeEditor : AlturaGradeCheia);
}

// ---------------------------------------------------------------------------
// The editor

void TfrmMovimentoCadastra::sbt_MovimentoIncluirClick()
{
    ModoLancamento = QStringLiteral("I");
    mostraEditor(true);
    gb_MovimentoPesquisa->hide();
    const QDate hoje = Lancamento::Hoje();
    dtp_MovimentoData->setDate(hoje);
    dtp_EfetivacaoData->setDate(hoje);
    rt_Observacao->clear();
    LimpaCampos();
    StatusBotoes(QStringLiteral("3"));
    EscondeMostraParcelas(QStringLiteral("1"));
    dtp_MovimentoData->setDate(hoje);
    dtp_EfetivacaoData->setDate(hoje);
    PassaParaCampo(dtp_MovimentoData);
    edt_MovimentoParceLas->setText(QStringLiteral("1"));
    // A new entry starts with subcategory "0".
    edt_MovimentoSubCategoria->setText(QStringLiteral("0"));
    edt_MovimentoValorPrevisto->setText(QStringLiteral("0,00"));
    edt_MovimentoValorRealizado->setText(QStringLiteral("0,00"));
    seguemAsCopias();
    const Filtros f = filtros();
    // Unlike LimpaCampos, a new entry always starts from the default debit/credit and settled
    // values.
    cbo_MovimentoDebCre->setEditText(Lancamento::DebitoCreditoPadrao(f, IdiomaAtual));
    cbo_BaixadoSimNao->setEditText(Lancamento::BaixadoPadrao(f, IdiomaAtual));
    lbl_BaixadoSimNao->setText(txt(RotuloBaixarInclusao));
}

void TfrmMovimentoCadastra::sbt_MovimentoEditarClick()
{
    // No entry, nothing to alter: the editor would save a row without its
    // number.
    if (listaVazia() || m_lista->recNo() < 0)
        return;
    // The row's number is kept, so the save alters exactly this entry and posiciona can return to
    // it afterwards.
    LancamentoLembrado = m_lista->asInteger(QStringLiteral("MOV_SEQUE"));
    ModoLancamento = QStringLiteral("A");
    mostraEditor(true);
    gb_MovimentoPesquisa->hide();
    StatusBotoes(QStringLiteral("4"));
    // The grid is locked while altering, so the current row cannot move away from the entry being
    // edited.
    dbg_MovimentoPesquisa->setEnabled(false);
    EscondeMostraParcelas(QStringLiteral("0"));
    lbl_BaixadoSimNao->setText(txt(RotuloBaixadoAlteracao));
    PassaParaCampo(dtp_MovimentoData);
}

void TfrmMovimentoCadastra::sbt_MovimentoCancelarClick()
{
    LancamentoLembrado = 0;
    LimpaCampos();
    sbt_MovimentoSair->setEnabled(true);
    dbn_MovimentoCadastra->setEnabled(true);
    // With a mode set, cancelling only closes the editor. While browsing, it drops the account:
    // the list is closed, the order and headers are reset, a reload is flagged and the account
    // inputs come back on.
    if (!ModoLancamento.isEmpty()) {
        ModoLancamento.clear();
        StatusBotoes(QStringLiteral("1"));
        if (listaVazia()) {
            // Only a new entry and Cancelar make sense without entries.
            for (QWidget *w : {static_cast<QWidget *>(sbt_MovimentoEditar), static_cast<QWidget *>(sbt_MovimentoExcluir),
                               static_cast<QWidget *>(sbt_MovimentoDuplica), static_cast<QWidget *>(sbt_MovimentoImprimir),
                               static_cast<QWidget *>(sbt_ExportaExcel), static_cast<QWidget *>(sbt_MovimentoBaixar),
                               static_cast<QWidget *>(sbt_MovimentoVinculaImagens),
                               static_cast<QWidget *>(sbt_MovimentoPesquisar)})
                w->setEnabled(false);
        }
    } else {
        OrdemLancamento = QStringLiteral("MOV_DATMOV_ASC");
        VoltaTituloGrid(ds_MovimentoConsulta, nullptr);
        ds_MovimentoConsulta->setColunaNegrito(-1);
        RecarregaLancamentos = QStringLiteral("S");
        sbt_ContaPesquisa->setEnabled(true);
        sbt_MovimentoContaPesquisa->setEnabled(true);
        m_lista->close();
        StatusBotoes(QStringLiteral("0"));
        lbl_ContaNome->clear();
        PassaParaCampo(edt_ContaCodigo);
    }
    mostraEditor(false);
    ModoLancamento.clear();
    if (dbg_MovimentoPesquisa->isEnabled())
        dbg_MovimentoPesquisa->setFocus();
}

void TfrmMovimentoCadastra::sbt_MovimentoPesquisaCancelarClick()
{
    // Does nothing unless the find panel is showing, so grid keys can call it freely.
    if (!gb_MovimentoPesquisa->isVisible())
        return;
    gb_MovimentoPesquisa->hide();
    mostraEditor(false);
    StatusBotoes(QStringLiteral("1"));
    dbg_MovimentoPesquisa->setFocus();
}

void TfrmMovimentoCadastra::sbt_SubCategoriaPesquisaClick()
{
    OrigemPesquisa = QStringLiteral("S");
    ExibePesquisa(this, edt_MovimentoSubCategoria, dmPrincipal->cds_Pesquisa,
                  QStringLiteral("Pesquisa Subcategorias"), QStringLiteral("3"));
}

void TfrmMovimentoCadastra::sbt_CategoriaPesquisaClick()
{
    OrigemPesquisa = QStringLiteral("O");
    ExibePesquisa(this, edt_MovimentoCategoria, dmPrincipal->cds_Pesquisa, QStringLiteral("Pesquisa Categorias"),
                  QStringLiteral("2"));
}

void TfrmMovimentoCadastra::seguemAsCopias()
{
    // Called after each fill done by code. saiCampo copies into these two fields only while their
    // tracker's digitado() is false.
    m_realizadoDigitado->preenchido();
    m_efetivacaoDigitada->preenchido();
}

void TfrmMovimentoCadastra::sbt_RepeteValorPrevistoClick()
{
    FormataValorEdit(edt_MovimentoValorPrevisto);
    edt_MovimentoValorRealizado->setText(edt_MovimentoValorPrevisto->text());
    m_realizadoDigitado->preenchido();
    // Focus skips the realised value that was just filled and goes on to the debit/credit box.
    cbo_MovimentoDebCre->setFocus();
}

TfrmMovimentoCadastra::ResultadoGravacao TfrmMovimentoCadastra::sbt_MovimentoGravarClick()
{
    using R = ResultadoGravacao;
    pg_MovimentoCadastra->setTabText(0, txt(AbaLancamento));
    const Lancamento::Modo modo = Lancamento::ModoDeTexto(ModoLancamento);
    // With no mode (the editor is not open), the save stops at once.
    if (modo == Lancamento::Modo::Nenhum)
        return R::Parou;

    Lancamento::Campos c;
    c.parcelas = edt_MovimentoParceLas->text();
    c.subCategoria = edt_MovimentoSubCategoria->text();
    c.categoria = edt_MovimentoCategoria->text();
    c.descricao = edt_MovimentoDescricao->text();
    c.debitoCredito = cbo_MovimentoDebCre->currentText();
    c.baixado = cbo_BaixadoSimNao->currentText();
    // VerificaCampos returns the first failing field together with its message.
    if (const auto falha = Lancamento::VerificaCampos(c, IdiomaAtual)) {
        mensagem(falha->mensagem);
        QWidget *foco = nullptr;
        switch (falha->campo) {
        case Campo::Parcelas: foco = edt_MovimentoParceLas; break;
        case Campo::SubCategoria: foco = edt_MovimentoSubCategoria; break;
        case Campo::Categoria: foco = edt_MovimentoCategoria; break;
        case Campo::Descricao: foco = edt_MovimentoDescricao; break;
        case Campo::DebitoCredito: foco = cbo_MovimentoDebCre; break;
        case Campo::Baixado: foco = cbo_BaixadoSimNao; break;
        case Campo::Nenhum: break;
        }
        // The field named is reached selected, so the key typed next
        // replaces what the check refused.
        PassaParaCampo(foco);
        return R::Parou;
    }
    FormataValorEdit(edt_MovimentoValorPrevisto);
    FormataValorEdit(edt_MovimentoValorRealizado);

    // The codes must be registered; a code that is no whole number is not.
    const std::optional<int> categoria = Lancamento::CodigoInteiro(c.categoria);
    const std::optional<int> subCategoria = Lancamento::CodigoInteiro(c.subCategoria);
    // ok turns false only when the query fails. A code that is not a number, or a query that finds
    // nothing, returns false with ok still true, and that case is reported as not registered.
    const auto registrado = [this](SingleQuery *q, const char *parametro, std::optional<int> codigo, bool *ok) {
        *ok = true;
        if (!codigo)
            return false;
        q->setParam(QLatin1String(parametro), *codigo);
        if (!q->open()) {
            *ok = false;
            mensagem(txt(ListagemNaoLida) + q->lastError());
            return false;
        }
        const bool achou = !q->isEmpty();
        return achou;
    };
    bool ok = true;
    // The category is checked before the subcategory, so only the first missing code is reported.
    if (!registrado(dmPrincipal->qry_CategoriaMovimentoPesquisa.get(), "CODCAT", categoria, &ok)) {
        if (ok)
            mensagem(txt(CategoriaNaoCadastrada));
        PassaParaCampo(edt_MovimentoCategoria);
        return R::Parou;
    }
    if (!registrado(dmPrincipal->qry_SubCategoriaMovimentoPesquisa.get(), "SUBCAT", subCategoria, &ok)) {
        if (ok)
            mensagem(txt(SubCategoriaNaoCadastrada));
        PassaParaCampo(edt_MovimentoSubCategoria);
        return R::Parou;
    }
    // VerificaCampos has accepted the installment text, so the count is taken as present.
    const int n = *Lancamento::QuantidadeParcelas(c.parcelas);
    bool numero = false;
    // With more than one installment, the user is asked whether to number them. Only a RespostaSim
    // answer counts as yes.
    if (n > 1)
        numero = CaixaMensagem(TituloMensagem(IdiomaAtual), txt(PerguntaNumeroParcela), TipoPergunta, 0, 0)
                 == RespostaSim;

    Lancamento::Gravacao g;
    g.modo = modo;
    // The entry the editor was opened for, wherever the list stands now.
    g.sequencia = modo == Lancamento::Modo::Alteracao ? LancamentoLembrado : 0;
    // An alteration with no remembered entry stops without writing.
    if (modo == Lancamento::Modo::Alteracao && g.sequencia <= 0)
        return R::Parou;
    // An account code that is not a whole number is written as 0.
    g.conta = Lancamento::CodigoInteiro(edt_ContaCodigo->text()).value_or(0);
    g.categoria = *categoria;
    g.subCategoria = *subCategoria;
    // Values that do not parse are written as a zero Money.
    g.valorPrevisto = Lancamento::ValorDigitado(edt_MovimentoValorPrevisto->text()).value_or(Money());
    g.valorRealizado = Lancamento::ValorDigitado(edt_MovimentoValorRealizado->text()).value_or(Money());
    g.debitoCredito = Lancamento::LetraDebitoCredito(c.debitoCredito);
    g.baixado = Lancamento::LetraBaixado(c.baixado);
    g.observacao = Lancamento::ObservacaoGravada(rt_Observacao->toPlainText());
    // Only a new entry is split into n installments. Any other mode writes a single one.
    g.parcelas = Lancamento::PlanoParcelas(dtp_MovimentoData->date(), dtp_EfetivacaoData->date(),
                                           modo == Lancamento::Modo::Inclusao ? n : 1, c.parcelas, c.descricao,
                                           numero, IdiomaAtual);
    // Only a duplication carries the copied images and their notes.
    if (modo == Lancamento::Modo::Duplicacao) {
        g.imagens = m_imagensCopia;
        g.notasImagens = m_notasCopia;
    }
    QString erro;
    if (!Lancamento::Grava(dmPrincipal, g, IdiomaAtual, &erro)) {
        // A refusal with no error text stops quietly. A refusal with text is announced, and the
        // sort is replayed on the list that was read again.
        if (erro.isEmpty())
            return R::Parou;
        // Nothing was stored; the list was read again and the editor keeps
        // what was typed.
        dmPrincipal->avisaGravacaoRecusada(erro);
        restauraOrdem();
        return R::Falhou;
    }
    LimpaCampos();
    // The editor's field the focus stays in (F3 pressed there) was reset
    // for the next entry: the next key typed replaces it. The window's own
    // focus field, since a box shown by the save may have left the window
    // inactive: the selection then holds until it is active again.
    if (QWidget *foco = window()->focusWidget(); foco && campoEditor(foco))
        SelecionaTextoDoCampo(foco);
    // After a new entry the editor stays open for the next one. Other modes go back to browsing
    // buttons.
    if (modo != Lancamento::Modo::Inclusao)
        StatusBotoes(QStringLiteral("1"));
    return R::Gravou;
}

void TfrmMovimentoCadastra::cbo_BaixadoSimNaoEnter()
{
    // Controls are disabled during the save, so list moves made while writing do not drive the
    // grid. They are turned back on whatever the result.
    m_lista->disableControls();
    const ResultadoGravacao r = sbt_MovimentoGravarClick();
    m_lista->enableControls();
    if (r != ResultadoGravacao::Gravou)
        return;
    const bool inclusao = ModoLancamento == QLatin1String("I");
    // The account step runs again with the mode still set. It replays the sort and repositions the
    // list before the editor is emptied.
    sbt_MovimentoContaPesquisaClick();
    LimpaCampos();
    if (inclusao) {
        dbg_MovimentoPesquisa->setEnabled(false);
        PassaParaCampo(dtp_MovimentoData);
    } else {
        mostraEditor(false);
        ModoLancamento.clear();
        StatusBotoes(QStringLiteral("1"));
        dbg_MovimentoPesquisa->setEnabled(true);
        dbg_MovimentoPesquisa->setFocus();
    }
}

void TfrmMovimentoCadastra::esc()
{
    sbt_MovimentoCancelarClick();
    // Esc can arrive while a save has the controls disabled, so they are turned back on here.
    if (m_lista->controlsDisabled())
        m_lista->enableControls();
    if (dbg_MovimentoPesquisa->isEnabled())
        dbg_MovimentoPesquisa->setFocus();
}

bool TfrmMovimentoCadastra::campoEditor(QObject *objeto) const
{
    // A widget counts as an editor field when it is one of the fields or lies inside one, such as
    // a combo box's line edit.
    for (QWidget *w : m_ordemEditor)
        if (objeto == w || (w->isAncestorOf(qobject_cast<QWidget *>(objeto))))
            return true;
    return false;
}

void TfrmMovimentoCadastra::proximoCampo(QWidget *campo, bool anterior, bool seleciona)
{
    QWidget *seguinte = CampoSeguinte(m_ordemEditor, campo, anterior);
    if (!seguinte)
        return;
    // With seleciona true the field is reached through PassaParaCampo, so the next key replaces
    // its contents. The arrow walk passes false and only moves focus.
    if (seleciona)
        PassaParaCampo(seguinte);
    else
        seguinte->setFocus();
}

bool TfrmMovimentoCadastra::enterSubCategoria()
{
    const QString t = edt_MovimentoSubCategoria->text();
    // An empty code opens the lookup instead of moving on.
    if (t.isEmpty()) {
        sbt_SubCategoriaPesquisaClick();
        return true;
    }
    // "0", and texts that ContaTextoAceito refuses, pass without a query.
    if (Lancamento::ContaTextoAceito(t) && t != QLatin1String("0")) {
        SingleQuery *q = dmPrincipal->qry_SubCategoriaMovimentoPesquisa.get();
        const std::optional<int> codigo = Lancamento::CodigoInteiro(t);
        bool achou = false;
        if (codigo) {
            q->setParam(QStringLiteral("SUBCAT"), *codigo);
            achou = q->open() && !q->isEmpty();
        }
        if (!achou) {
            mensagem(txt(SubCategoriaNaoCadastrada));
            // An unknown code is replaced by the row's own code when altering, and by "0"
            // otherwise. For example, a new entry with an unregistered "7" becomes "0".
            edt_MovimentoSubCategoria->setText(ModoLancamento == QLatin1String("A") && !listaVazia()
                                                   ? m_lista->asString(QStringLiteral("MOV_SUBCAT"))
                                                   : QStringLiteral("0"));
            // The code typed next replaces the one put back.
            PassaParaCampo(edt_MovimentoSubCategoria);
            return true;
        }
    }
    proximoCampo(edt_MovimentoSubCategoria);
    return true;
}

bool TfrmMovimentoCadastra::enterCategoria()
{
    const QString t = edt_MovimentoCategoria->text();
    if (t.isEmpty()) {
        sbt_CategoriaPesquisaClick();
        return true;
    }
    QString nome;
    if (t != QLatin1String("0") && Lancamento::ContaTextoAceito(t)) {
        SingleQuery *q = dmPrincipal->qry_CategoriaMovimentoPesquisa.get();
        const std::optional<int> codigo = Lancamento::CodigoInteiro(t);
        bool achou = false;
        if (codigo) {
            q->setParam(QStringLiteral("CODCAT"), *codigo);
            achou = q->open() && !q->isEmpty();
        }
        if (!achou) {
            mensagem(txt(CategoriaNaoCadastradaEnter));
            edt_MovimentoCategoria->setText(ModoLancamento == QLatin1String("A") && !listaVazia()
                                                ? m_lista->asString(QStringLiteral("MOV_CODCAT"))
                                                : QStringLiteral("0"));
            PassaParaCampo(edt_MovimentoCategoria);
            return true;
        }
        // The name of the category that was found is kept for the description.
        nome = q->value(QStringLiteral("CAT_NOME")).toString();
    }
    // The name goes in first, so that the description is reached selected.
    if (edt_MovimentoDescricao->text().isEmpty())
        edt_MovimentoDescricao->setText(t == QLatin1String("0") ? txt(SemCategoria) : nome.left(100));
    proximoCampo(edt_MovimentoCategoria);
    return true;
}

void TfrmMovimentoCadastra::entraCampo(QWidget *campo)
{
    MudaCorEdit(campo);
}

void TfrmMovimentoCadastra::saiCampo(QWidget *campo)
{
    VoltaCorEdit(campo);
    const bool inclusao = ModoLancamento == QLatin1String("I");
    // A new entry's fields filled from others take the copy only while
    // nothing was typed into them.
    if (campo == dtp_MovimentoData && inclusao && !m_efetivacaoDigitada->digitado()) {
        dtp_EfetivacaoData->setDate(dtp_MovimentoData->date());
        m_efetivacaoDigitada->preenchido();
    }
    if (campo == edt_MovimentoParceLas) {
        const QString t = edt_MovimentoParceLas->text();
        // An empty or refused installment count becomes "1". Leaving this field also fills an
        // empty subcategory with "0" for a new entry, when that code exists.
        if (t.isEmpty() || !Lancamento::ContaTextoAceito(t))
            edt_MovimentoParceLas->setText(QStringLiteral("1"));
        if (inclusao && ExisteSubcategoriaZero == QLatin1String("S") && edt_MovimentoSubCategoria->text().isEmpty())
            edt_MovimentoSubCategoria->setText(QStringLiteral("0"));
    }
    if (campo == edt_MovimentoValorPrevisto) {
        FormataValorEdit(edt_MovimentoValorPrevisto);
        // The formatted planned value is copied into the realised value as long as the user has
        // not typed there.
        if (inclusao && !m_realizadoDigitado->digitado()) {
            edt_MovimentoValorRealizado->setText(edt_MovimentoValorPrevisto->text());
            m_realizadoDigitado->preenchido();
        }
    }
    if (campo == edt_MovimentoValorRealizado)
        FormataValorEdit(edt_MovimentoValorRealizado);
    // Leaving these fields puts back the generic description tooltip, which clicking the
    // description replaces with its text.
    if (campo == dtp_EfetivacaoData || campo == edt_MovimentoSubCategoria || campo == edt_MovimentoCategoria
        || campo == edt_MovimentoDescricao || campo == cbo_MovimentoDebCre)
        edt_MovimentoDescricao->setToolTip(txt(DicaDescricao));
}

void TfrmMovimentoCadastra::cliqueCampo(QWidget *campo)
{
    // Clicking a field checks the field before it: installments not "0" before the subcategory,
    // subcategory before category, category before description, and description before the values.
    // A failed check shows a message and sends the focus back.
    if (campo == edt_MovimentoSubCategoria && edt_MovimentoParceLas->isVisible()
        && edt_MovimentoParceLas->text() == QLatin1String("0")) {
        mensagem(txt(ParcelasInvalida));
        edt_MovimentoParceLas->setText(QStringLiteral("1"));
        PassaParaCampo(edt_MovimentoParceLas);
    } else if (campo == edt_MovimentoCategoria && edt_MovimentoSubCategoria->text().isEmpty()) {
        mensagem(txt(SubCategoriaInvalida));
        PassaParaCampo(edt_MovimentoSubCategoria);
    } else if (campo == edt_MovimentoDescricao) {
        edt_MovimentoDescricao->setToolTip(edt_MovimentoDescricao->text());
        if (edt_MovimentoCategoria->text().isEmpty()) {
            mensagem(txt(CategoriaInvalida));
            PassaParaCampo(edt_MovimentoCategoria);
        }
    } else if ((campo == edt_MovimentoValorPrevisto || campo == edt_MovimentoValorRealizado)
               && edt_MovimentoDescricao->text().isEmpty()) {
        mensagem(txt(DescricaoInvalidaValor));
        PassaParaCampo(edt_MovimentoDescricao);
    }
}

bool TfrmMovimentoCadastra::teclaEditor(QWidget *campo, QKeyEvent *k)
{
    const int tecla = k->key();
    // F3 saves and Esc cancels from any editor field, before any per-field handling.
    if (tecla == Qt::Key_F3) {
        sbt_MovimentoGravarClick();
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        esc();
        return true;
    }
    const bool enter = TeclaEnter(k);
    if (campo == edt_MovimentoParceLas) {
        // Enter on an empty installment field sets it to 1 and goes straight to the subcategory.
        if (enter && edt_MovimentoParceLas->text().isEmpty()) {
            edt_MovimentoParceLas->setText(QStringLiteral("1"));
            PassaParaCampo(edt_MovimentoSubCategoria);
            return true;
        }
        // In the code fields, keys that TeclaNaoDigito flags are swallowed, while Enter goes
        // through.
        if (TeclaNaoDigito(k) && !enter)
            return true;
    }
    if (campo == edt_MovimentoSubCategoria) {
        if (enter)
            return enterSubCategoria();
        if (TeclaNaoDigito(k))
            return true;
    }
    if (campo == edt_MovimentoCategoria) {
        if (enter)
            return enterCategoria();
        if (TeclaNaoDigito(k))
            return true;
    }
    // F1 in the realised value repeats the planned value, like the button beside it.
    if (campo == edt_MovimentoValorRealizado && tecla == Qt::Key_F1) {
        sbt_RepeteValorPrevistoClick();
        return true;
    }
    // Enter on the last box saves.
    if (campo == cbo_BaixadoSimNao && enter) {
        cbo_BaixadoSimNaoEnter();
        return true;
    }
    // Any character typed into the two boxes is taken as a choice of word, so it never reaches the
    // box as text.
    if (palavraDaCaixa(campo, TypedText::of(k)))
        return true;
    if (enter) {
        proximoCampo(campo);
        return true;
    }
    return false;
}

bool TfrmMovimentoCadastra::palavraDaCaixa(QWidget *campo, const QString &digitado)
{
    // Each character typed into a box gives one of its words: the letter's,
    // or the settings' default for any other; the character itself is dropped.
    if (digitado.isEmpty())
        return false;
    // Only the first typed character picks the word.
    if (campo == cbo_MovimentoDebCre)
        cbo_MovimentoDebCre->setEditText(Lancamento::DebitoCreditoDaTecla(digitado.at(0), filtros(), IdiomaAtual));
    else if (campo == cbo_BaixadoSimNao)
        cbo_BaixadoSimNao->setEditText(Lancamento::BaixadoDaTecla(digitado.at(0), filtros(), IdiomaAtual));
    else
        return false;
    return true;
}

void TfrmMovimentoCadastra::soltaTeclaEditor(QWidget *campo, QKeyEvent *k)
{
    // The arrow walk: the caret at the end (right) or the start (left) of
    // a text moves to the next or previous field.
    const int tecla = k->key();
    // This runs on key release, so the caret position checked is the one after the line edit has
    // already moved it.
    if (tecla != Qt::Key_Left && tecla != Qt::Key_Right)
        return;
    const bool direita = tecla == Qt::Key_Right;
    // Right at the last field and Left at the first do nothing, so the walk does not wrap around.
    if (direita && campo == cbo_BaixadoSimNao)
        return;
    if (!direita && campo == dtp_MovimentoData)
        return;
    bool move = false;
    // Date pickers and combo boxes always move on an arrow key.
    if (qobject_cast<QDateEdit *>(campo) || qobject_cast<QComboBox *>(campo)) {
        move = true;
    } else if (auto *e = qobject_cast<QLineEdit *>(campo)) {
        const bool valor = campo == edt_MovimentoValorPrevisto || campo == edt_MovimentoValorRealizado;
        if (direita)
            move = e->cursorPosition() == e->text().size();
        else
            move = e->cursorPosition() == 0 || (valor && e->text() == QLatin1String("0,00"));
    }
    if (move)
        proximoCampo(campo, !direita, false);
}

// ---------------------------------------------------------------------------
// The grid

void TfrmMovimentoCadastra::dbg_MovimentoPesquisaTitleClick(int coluna)
{
    // Out-of-range columns, and clicks while the list is closed, are ignored.
    if (coluna < 0 || coluna >= ModeloLancamentos::Colunas || !m_lista->isActive())
        return;
    // Single selection during the re-sort, back to extended at the end.
    dbg_MovimentoPesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    VoltaTituloGrid(ds_MovimentoConsulta, nullptr);
    const QString campo = ModeloLancamentos::Campos().at(coluna);
    const bool desc = Lancamento::DirecaoDescendente(ModoLancamento, OrdemLancamento, campo, m_lista->indexName());
    OrdemLancamento = Lancamento::NomeIndice(campo, desc);
    // The column title gets " <" for descending and " >" for ascending.
    const QString titulo = ds_MovimentoConsulta->title(coluna) + (desc ? QStringLiteral(" <") : QStringLiteral(" >"));
    ds_MovimentoConsulta->setTitle(coluna, titulo);
    ds_MovimentoConsulta->setColunaNegrito(coluna);
    // Each order name's index is built once and reused on later clicks.
    if (!m_lista->hasIndex(OrdemLancamento))
        m_lista->addIndex(OrdemLancamento, campo, desc);
    m_lista->setIndexName(OrdemLancamento);
    if (dbg_MovimentoPesquisa->isEnabled())
        dbg_MovimentoPesquisa->setFocus();
    const QString dica = Lancamento::OrdemEmPalavras(titulo, desc, IdiomaAtual);
    if (!dica.isNull())
        dbg_MovimentoPesquisa->setToolTip(dica);
    dbg_MovimentoPesquisa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Remembered so cell clicks can put this order tooltip back.
    TituloOrdemLancamento = dbg_MovimentoPesquisa->toolTip();
}

void TfrmMovimentoCadastra::dbg_MovimentoPesquisaCellClick(int coluna)
{
    // Every cell click first refills the editor from the clicked row.
    Observacao();
    const QString campo = ModeloLancamentos::Campos().value(coluna);
    if (campo == QLatin1String("MOV_DESMOV")) {
        if (listaVazia())
            return;
        // On the description column the tooltip shows the row's dates and description instead of
        // the order.
        const QString dica = Lancamento::DicaDescricao(m_lista->value(QStringLiteral("MOV_DATMOV")).toDate(),
                                                       m_lista->value(QStringLiteral("MOV_DATEFE")).toDate(),
                                                       m_lista->asString(QStringLiteral("MOV_DESMOV")), IdiomaAtual);
        if (!dica.isNull())
            dbg_MovimentoPesquisa->setToolTip(dica);
        return;
    }
    if (campo == QLatin1String("IMAGEM") && !listaVazia()) {
        bool temImagem = false;
        // The image column opens the image window only when one of MOV_IMAGEM1 to MOV_IMAGEM4
        // holds bytes and a hook is set. Otherwise the order tooltip returns.
        for (int i = 1; i <= 4; ++i)
            temImagem = temImagem || !m_lista->value(QStringLiteral("MOV_IMAGEM") + QString::number(i)).toByteArray().isEmpty();
        if (temImagem && aberturaImagens()) {
            aberturaImagens()(this);
            return;
        }
    }
    dbg_MovimentoPesquisa->setToolTip(TituloOrdemLancamento);
}

bool TfrmMovimentoCadastra::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (objeto == edt_ContaCodigo) {
        if (tipo == QEvent::FocusIn)
            MudaCorEdit(edt_ContaCodigo);
        else if (tipo == QEvent::FocusOut)
            VoltaCorEdit(edt_ContaCodigo);
        else if (tipo == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(evento);
            // In the account field, Enter loads the account, Esc leaves the window, and keys that
            // TeclaNaoDigito flags are swallowed.
            if (TeclaEnter(k)) {
                sbt_MovimentoContaPesquisaClick();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                sbt_MovimentoSairClick();
                return true;
            }
            if (TeclaNaoDigito(k))
                return true;
        }
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == dbg_MovimentoPesquisa) {
        if (tipo == QEvent::KeyPress && !listaVazia()) {
            auto *k = static_cast<QKeyEvent *>(evento);
            // With entries listed, any grid key first closes the find panel.
            sbt_MovimentoPesquisaCancelarClick();
            if (TeclaEnter(k)) {
                marcaLinhaAtual();
                sbt_MovimentoEditarClick();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                // Esc while browsing goes through the cancel path with no mode, which unloads the
                // account.
                sbt_MovimentoCancelarClick();
                ModoLancamento.clear();
                return true;
            }
            if (k->key() == Qt::Key_Insert) {
                sbt_MovimentoIncluirClick();
                return true;
            }
            if (k->key() == Qt::Key_Delete) {
                // click() does nothing on a disabled button, so Delete respects the state of the
                // delete button.
                sbt_MovimentoExcluir->click();
                return true;
            }
        } else if (tipo == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(evento);
            // With an empty list, only Insert does anything in the grid.
            if (k->key() == Qt::Key_Insert) {
                sbt_MovimentoIncluirClick();
                return true;
            }
        } else if (tipo == QEvent::KeyRelease && !listaVazia()) {
            Observacao();
            marcaLinhaAtual();
        }
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == rt_Observacao) {
        if (tipo == QEvent::FocusIn)
            MudaCorEdit(rt_Observacao);
        else if (tipo == QEvent::FocusOut)
            VoltaCorEdit(rt_Observacao);
        else if (tipo == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3) {
            sbt_MovimentoGravarClick();
            return true;
        }
        return QDialog::eventFilter(objeto, evento);
    }
    if (campoEditor(objeto)) {
        // The field itself: a combo box's or date picker's own line edit
        // stands for its owner.
        QWidget *campo = nullptr;
        for (QWidget *w : std::as_const(m_ordemEditor))
            if (objeto == w || w->isAncestorOf(qobject_cast<QWidget *>(objeto)))
                campo = w;
        if (!campo)
            return QDialog::eventFilter(objeto, evento);
        // Focus events count only for the field itself, not its inner editor, so entering or
        // leaving runs once.
        const bool proprio = objeto == campo;
        switch (tipo) {
        case QEvent::KeyPress:
            if (teclaEditor(campo, static_cast<QKeyEvent *>(evento)))
                return true;
            break;
        case QEvent::KeyRelease:
            soltaTeclaEditor(campo, static_cast<QKeyEvent *>(evento));
            break;
        case QEvent::InputMethod:
            // A letter composed with a dead key comes this way: the boxes
            // take it as they take a key, and show none of it being composed.
            if (campo == cbo_MovimentoDebCre || campo == cbo_BaixadoSimNao) {
                palavraDaCaixa(campo, TypedText::of(evento));
                return true;
            }
            break;
        case QEvent::FocusIn:
            if (proprio)
                entraCampo(campo);
            break;
        case QEvent::FocusOut:
            if (proprio)
                saiCampo(campo);
            break;
        case QEvent::MouseButtonPress:
            cliqueCampo(campo);
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
