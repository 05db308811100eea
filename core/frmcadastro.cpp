/*
 * One record-list window serves three kinds of entry, accounts, categories and subcategories: the
 * kind given at construction picks dmPrincipal's dataset and the table of names, fields and quirks
 * that diferencas() returns. The dataset drives the window: its current-row, reset and state
 * signals reselect the grid's row and reload the edit fields, while the grid, the navigator
 * buttons and the name search move the dataset's current row. StatusBotoes switches the tool bar
 * among the codes "0" browse, "1" include, "2" change and "3" empty, and the include, edit, save,
 * cancel and delete handlers move between them, shrinking the grid to uncover the edit panel.
 * AbreCadastro reuses the open window of a kind through three guarded pointers that the window
 * clears when it closes.
 */
#include "core/frmcadastro.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/cadastrotexts.h"
#include "core/coredicao.h"
#include "core/direitos.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/titulogrid.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/listagemcadastro.h"
#include "platform/clientdataset.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

// Guarded pointers: they read null once the window is deleted, and esqueceJanela also clears them
// on close.
QPointer<TfrmCadastroContas> frmCadastroContas;
QPointer<TfrmOcorrenciaCadastro> frmOcorrenciaCadastro;
QPointer<TfrmSubCategoriaCadastro> frmSubCategoriaCadastro;

namespace {

using namespace CadastroTexts;

// Design places of the tool bar: buttons 52 wide, 54 apart; the French texts
// widen and shift some of them (aplicaTextos).
constexpr int LarguraBotao = 52;
constexpr int PassoBotao = 54;
constexpr int AlturaBotao = 41;
constexpr int LarguraJanela = 636;
constexpr int LarguraGrade = 632;
constexpr int LarguraCodigoPadrao = 64;
constexpr int LarguraObservacao = 250;

// A text of the tables in the current language; the design (Portuguese)
// text where the language has none of its own.
QString texto(const TextoIdiomas &t)
{
    const QString s = t.em(IdiomaAtual);
    // A null text from em() means the language has no entry; an empty but non-null text is kept as
    // empty.
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

int indiceIdioma()
{
    // An unknown language falls back to index 0 of the per-language width arrays.
    const int i = IndiceIdioma(IdiomaAtual);
    return i < 0 ? 0 : i;
}

QString nome(const DiferencasCadastro &d, const char *antes, const char *depois)
{
    // Object names join the fixed part, the kind's prefix and the control's part, as in sbt_ +
    // prefix + Incluir.
    return QLatin1String(antes) + QLatin1String(d.prefixo) + QLatin1String(depois);
}

QToolButton *botaoBarra(QWidget *pai, const QString &objeto, QStyle::StandardPixmap icone, int indice)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(objeto);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(16, 16));
    b->setFocusPolicy(Qt::NoFocus);
    // Buttons sit side by side from x=2: index 3 lands at 2 + 3*54 = 164, and at 52 wide each
    // leaves a 2-pixel gap.
    b->setGeometry(2 + indice * PassoBotao, 2, LarguraBotao, AlturaBotao);
    return b;
}

QToolButton *botaoNavegador(QWidget *pai, const QString &objeto, QStyle::StandardPixmap icone, int indice)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(objeto);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setFocusPolicy(Qt::NoFocus);
    // Navigator buttons are 25 pixels square, left to right, so four of them fill the 100-wide
    // navigator strip.
    b->setGeometry(indice * 25, 0, 25, 25);
    return b;
}

void desloca(QWidget *w, int dx, int largura = -1)
{
    // A negative width keeps the current one; only x and the width change.
    w->setGeometry(w->x() + dx, w->y(), largura < 0 ? w->width() : largura, w->height());
}

// The names stored and typed are upper case.
void maiusculas(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &t) {
        const QString m = t.toUpper();
        // Only a real change rewrites the text, and the cursor is put back because setText moves
        // it; setText does not emit textEdited, so the rewrite does not loop.
        if (m != t) {
            const int cursor = campo->cursorPosition();
            campo->setText(m);
            campo->setCursorPosition(cursor);
        }
    });
}

} // namespace

// ---------------------------------------------------------------------------

void ModeloCadastro::setColunaNegrito(int coluna)
{
    // Both the old and the new column announce a header change, so the view repaints the title
    // losing bold and the one gaining it; -1 means none.
    const int antes = m_negrito;
    m_negrito = coluna;
    if (antes >= 0)
        emit headerDataChanged(Qt::Horizontal, antes, antes);
    if (coluna >= 0)
        emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

QVariant ModeloCadastro::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the font role of the chosen horizontal section is overridden; every other request goes
    // to DataSetModel.
    if (orientation == Qt::Horizontal && role == Qt::FontRole && section == m_negrito) {
        QFont fonte;
        fonte.setBold(true);
        return fonte;
    }
    return DataSetModel::headerData(section, orientation, role);
}

// ---------------------------------------------------------------------------

TfrmCadastro::TfrmCadastro(TipoCadastro tipo, QWidget *parent)
    : QDialog(parent), m_tipo(tipo)
{
    const DiferencasCadastro &d = diferencas();
    // The window works on dmPrincipal's dataset for its kind, the same object other code uses; it
    // never deletes it.
    switch (tipo) {
    case TipoCadastro::Conta: m_dados = dmPrincipal->cds_ContaCadastra; break;
    case TipoCadastro::Categoria: m_dados = dmPrincipal->cds_CategoriaCadastra; break;
    case TipoCadastro::SubCategoria: m_dados = dmPrincipal->cds_SubCategoriaCadastra; break;
    }
    setObjectName(QLatin1String(d.formulario));
    // No buttons in the title bar: the window is left through Sair.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont fonte(FamiliaJanelas());
    fonte.setPointSize(8);
    setFont(fonte);
    montaComponentes();
    // The size is fixed, and every control below is placed by absolute geometry.
    setFixedSize(LarguraJanela, TopoGrade + 365 + 4);
}

TfrmCadastro::~TfrmCadastro()
{
    if (!m_fechado)
        FormClose();
}

void TfrmCadastro::montaComponentes()
{
    const DiferencasCadastro &d = diferencas();
    using S = QStyle;
    sbt_Incluir = botaoBarra(this, nome(d, "sbt_", "Incluir"), S::SP_FileIcon, 0);
    sbt_Editar = botaoBarra(this, nome(d, "sbt_", "Editar"), S::SP_FileDialogDetailedView, 1);
    sbt_Cancelar = botaoBarra(this, nome(d, "sbt_", "Cancelar"), S::SP_DialogCancelButton, 2);
    sbt_Excluir = botaoBarra(this, nome(d, "sbt_", "Excluir"), S::SP_TrashIcon, 3);
    sbt_Gravar = botaoBarra(this, nome(d, "sbt_", "Gravar"), S::SP_DialogSaveButton, 4);
    sbt_Pesquisar = botaoBarra(this, nome(d, "sbt_", "Pesquisar"), S::SP_FileDialogContentsView, 5);
    sbt_Imprimir = botaoBarra(this, nome(d, "sbt_", "Imprimir"), S::SP_FileDialogInfoView, 6);
    sbt_ExportaExcel = botaoBarra(this, QStringLiteral("sbt_ExportaExcel"), S::SP_FileDialogListView, 7);
    sbt_Sair = botaoBarra(this, nome(d, "sbt_", "Sair"), S::SP_DialogCloseButton, 8);
    // Sair leaves the 54-pixel rhythm and is placed at x=470, ahead of the navigator at 530.
    sbt_Sair->move(470, 2);

    dbn_Cadastra = new QWidget(this);
    dbn_Cadastra->setObjectName(nome(d, "dbn_", "Cadastra"));
    dbn_Cadastra->setGeometry(530, 10, 100, 25);
    dbn_Primeiro = botaoNavegador(dbn_Cadastra, QStringLiteral("nbFirst"), S::SP_MediaSkipBackward, 0);
    dbn_Anterior = botaoNavegador(dbn_Cadastra, QStringLiteral("nbPrior"), S::SP_MediaSeekBackward, 1);
    dbn_Proximo = botaoNavegador(dbn_Cadastra, QStringLiteral("nbNext"), S::SP_MediaSeekForward, 2);
    dbn_Ultimo = botaoNavegador(dbn_Cadastra, QStringLiteral("nbLast"), S::SP_MediaSkipForward, 3);

    // The model shows three dataset fields, code, name and observation, with titles in the current
    // language; aplicaTextos sets the titles again.
    dts_Cadastra = new ModeloCadastro(m_dados, this);
    dts_Cadastra->setObjectName(QLatin1String(d.fonteDados));
    dts_Cadastra->setColumns({QLatin1String(d.campoCodigo), QLatin1String(d.campoNome),
                              QLatin1String(d.campoObservacao)},
                             {texto(Textos[int(m_tipo)].tituloCodigo), texto(Textos[int(m_tipo)].tituloNome),
                              texto(Textos[int(m_tipo)].tituloObservacao)});

    dbg_Cadastra = new QTableView(this);
    dbg_Cadastra->setObjectName(nome(d, "dbg_", "Cadastra"));
    dbg_Cadastra->setModel(dts_Cadastra);
    dbg_Cadastra->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbg_Cadastra->setSelectionMode(QAbstractItemView::SingleSelection);
    dbg_Cadastra->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbg_Cadastra->verticalHeader()->setDefaultSectionSize(18);
    dbg_Cadastra->verticalHeader()->hide();
    dbg_Cadastra->horizontalHeader()->setSectionsClickable(true);
    dbg_Cadastra->horizontalHeader()->setHighlightSections(false);
    dbg_Cadastra->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The grid starts at its browsing height; alturaGrade later shortens it to AlturaGradeEdicao
    // or AlturaGradePesquisa to uncover the panel or the search box.
    dbg_Cadastra->setGeometry(2, TopoGrade, LarguraGrade, d.alturaGradeNavegando);
    dbg_Cadastra->installEventFilter(this);

    pco_Cadastra = new QTabWidget(this);
    pco_Cadastra->setObjectName(nome(d, "pco_", "Cadastra"));
    // The edit panel starts where the shortened grid ends, so the two never overlap while editing.
    pco_Cadastra->setGeometry(2, TopoGrade + AlturaGradeEdicao, LarguraGrade,
                              d.alturaGradeNavegando - AlturaGradeEdicao);
    // The pages get no parent here; addTab reparents them to the tab widget.
    tbs_Cadastra = new QWidget;
    tbs_Cadastra->setObjectName(nome(d, "tbs_", "Cadastra"));
    tbs_Observacao = new QWidget;
    tbs_Observacao->setObjectName(QLatin1String(d.abaObservacao));
    // Tab captions come later: tab 0 from StatusBotoes, tab 1 from Observacao.
    pco_Cadastra->addTab(tbs_Cadastra, QString());
    pco_Cadastra->addTab(tbs_Observacao, QString());

    lbl_Codigo = new QLabel(tbs_Cadastra);
    lbl_Codigo->setObjectName(nome(d, "lbl_", "Codigo"));
    lbl_Codigo->setGeometry(8, 4, 90, 16);
    edt_Codigo = new QLineEdit(tbs_Cadastra);
    edt_Codigo->setObjectName(nome(d, "edt_", "Codigo"));
    edt_Codigo->setGeometry(8, 21, 90, 22);
    lbl_Nome = new QLabel(tbs_Cadastra);
    lbl_Nome->setObjectName(QLatin1String(d.rotuloNome));
    lbl_Nome->setGeometry(110, 4, 300, 16);
    edt_Nome = new QLineEdit(tbs_Cadastra);
    edt_Nome->setObjectName(nome(d, "edt_", "Nome"));
    edt_Nome->setGeometry(110, 21, 505, 22);
    maiusculas(edt_Nome);
    re_Observacao = new QTextEdit(tbs_Observacao);
    re_Observacao->setObjectName(QStringLiteral("re_Observacao"));
    re_Observacao->setAcceptRichText(false);
    re_Observacao->setGeometry(4, 4, LarguraGrade - 12, d.alturaGradeNavegando - AlturaGradeEdicao - 34);

    gbo_NomePesquisa = new QGroupBox(this);
    gbo_NomePesquisa->setObjectName(nome(d, "gbo_", "NomePesquisa"));
    gbo_NomePesquisa->setGeometry(2, TopoCaixaPesquisa, LarguraGrade, 40);
    lbl_Pesquisa = new QLabel(gbo_NomePesquisa);
    lbl_Pesquisa->setObjectName(QLatin1String(d.rotuloPesquisa));
    lbl_Pesquisa->setGeometry(8, 16, 66, 18);
    edt_NomePesquisa = new QLineEdit(gbo_NomePesquisa);
    edt_NomePesquisa->setObjectName(nome(d, "edt_", "NomePesquisa"));
    edt_NomePesquisa->setGeometry(60, 14, 527, 21);
    edt_NomePesquisa->setMaxLength(50);
    maiusculas(edt_NomePesquisa);
    sbt_NomePesquisa = new QToolButton(gbo_NomePesquisa);
    sbt_NomePesquisa->setObjectName(nome(d, "sbt_", "NomePesquisa"));
    sbt_NomePesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    sbt_NomePesquisa->setGeometry(594, 12, 30, 24);

    // The filter recolours these fields on focus and handles their keys; the grid was given the
    // same filter above.
    for (QWidget *w : {static_cast<QWidget *>(edt_Codigo), static_cast<QWidget *>(edt_Nome),
                       static_cast<QWidget *>(re_Observacao), static_cast<QWidget *>(edt_NomePesquisa)})
        w->installEventFilter(this);

    connect(sbt_Incluir, &QToolButton::clicked, this, &TfrmCadastro::sbt_IncluirClick);
    connect(sbt_Editar, &QToolButton::clicked, this, &TfrmCadastro::sbt_EditarClick);
    connect(sbt_Cancelar, &QToolButton::clicked, this, &TfrmCadastro::sbt_CancelarClick);
    connect(sbt_Excluir, &QToolButton::clicked, this, &TfrmCadastro::sbt_ExcluirClick);
    connect(sbt_Gravar, &QToolButton::clicked, this, &TfrmCadastro::sbt_GravarClick);
    connect(sbt_Pesquisar, &QToolButton::clicked, this, &TfrmCadastro::sbt_PesquisarClick);
    connect(sbt_Imprimir, &QToolButton::clicked, this, &TfrmCadastro::sbt_ImprimirClick);
    connect(sbt_ExportaExcel, &QToolButton::clicked, this, &TfrmCadastro::sbt_ExportaExcelClick);
    connect(sbt_Sair, &QToolButton::clicked, this, &TfrmCadastro::sbt_SairClick);
    connect(sbt_NomePesquisa, &QToolButton::clicked, this, &TfrmCadastro::sbt_NomePesquisaClick);
    connect(dbn_Primeiro, &QToolButton::clicked, m_dados, &ClientDataSet::first);
    connect(dbn_Anterior, &QToolButton::clicked, m_dados, &ClientDataSet::prior);
    connect(dbn_Proximo, &QToolButton::clicked, m_dados, &ClientDataSet::next);
    connect(dbn_Ultimo, &QToolButton::clicked, m_dados, &ClientDataSet::last);
    // A double click acts as the Editar button, and only while that button is enabled.
    connect(dbg_Cadastra, &QTableView::doubleClicked, this, [this] { pressiona(sbt_Editar, &TfrmCadastro::sbt_EditarClick); });
    connect(dbg_Cadastra->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmCadastro::dbg_CadastraTitleClick);
    connect(dbg_Cadastra->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                // The guard stops the echo: when sincronizaGrade selects the dataset's row this
                // handler must not set it back, and a row that is already current is left alone
                // too.
                if (!m_sincronizando && atual.isValid() && atual.row() != m_dados->recNo())
                    m_dados->setRecNo(atual.row());
            });

    // The data source: every change of the dataset keeps the fields and the
    // grid's current row in step.
    connect(m_dados, &ClientDataSet::currentChanged, this, [this] {
        sincronizaGrade();
        dts_CadastraDataChange();
    });
    connect(m_dados, &ClientDataSet::dataReset, this, [this] {
        sincronizaGrade();
        dts_CadastraDataChange();
    });
    connect(m_dados, &ClientDataSet::stateChanged, this, [this] {
        sincronizaGrade();
        dts_CadastraDataChange();
    });
}

void TfrmCadastro::sincronizaGrade()
{
    // The grid is not moved while the dataset's controls are disabled, as during the name search's
    // scan.
    if (m_dados->controlsDisabled())
        return;
    // m_sincronizando tells the grid's row handler that this selection came from the dataset.
    m_sincronizando = true;
    SelecionaSoALinha(dbg_Cadastra, m_dados->recNo());
    m_sincronizando = false;
}

void TfrmCadastro::aplicaTextos()
{
    const DiferencasCadastro &d = diferencas();
    const TextosCadastro &t = Textos[int(m_tipo)];
    const int i = indiceIdioma();
    setWindowTitle(TituloTela(texto(t.legendaJanela)));
    const struct
    {
        QToolButton *botao;
        const TextoIdiomas &legenda;
        const TextoIdiomas &dica;
    } botoes[] = {
        {sbt_Incluir, t.incluir, t.incluirDica},         {sbt_Editar, t.editar, t.editarDica},
        {sbt_Excluir, t.excluir, t.excluirDica},         {sbt_Cancelar, t.cancelar, t.cancelarDica},
        {sbt_Gravar, t.gravar, t.gravarDica},            {sbt_Pesquisar, t.pesquisar, t.pesquisarDica},
        {sbt_Imprimir, t.imprimir, t.imprimirDica},      {sbt_Sair, t.sair, t.sairDica},
    };
    for (const auto &b : botoes) {
        b.botao->setText(texto(b.legenda));
        b.botao->setToolTip(texto(b.dica));
    }
    sbt_ExportaExcel->setText(QStringLiteral("E&xcel"));
    sbt_ExportaExcel->setToolTip(texto(t.excelDica));
    dbn_Cadastra->setToolTip(texto(t.navegadorDica));
    dbn_Primeiro->setToolTip(texto(t.navegadorPrimeiro));
    dbn_Anterior->setToolTip(texto(t.navegadorAnterior));
    dbn_Proximo->setToolTip(texto(t.navegadorProximo));
    dbn_Ultimo->setToolTip(texto(t.navegadorUltimo));

    dts_Cadastra->setTitle(0, texto(t.tituloCodigo));
    dts_Cadastra->setTitle(1, texto(t.tituloNome));
    dts_Cadastra->setTitle(2, texto(t.tituloObservacao));
    // Without a width of its own the code column takes the grid's default,
    // widened to its (bold) title.
    int larguraCodigo = t.larguraCodigo[i];
    if (larguraCodigo <= 0) {
        QFont negrito = dbg_Cadastra->horizontalHeader()->font();
        negrito.setBold(true);
        // Example: a bold title 60 pixels wide gives 74, which beats 64; a short title keeps 64.
        larguraCodigo = qMax(LarguraCodigoPadrao, QFontMetrics(negrito).horizontalAdvance(texto(t.tituloCodigo)) + 14);
    }
    dbg_Cadastra->setColumnWidth(0, larguraCodigo);
    dbg_Cadastra->setColumnWidth(1, t.larguraNome[i]);
    dbg_Cadastra->setColumnWidth(2, LarguraObservacao);

    gbo_NomePesquisa->setTitle(texto(t.caixaPesquisa));
    lbl_Pesquisa->setText(texto(t.rotuloPesquisa));
    sbt_NomePesquisa->setToolTip(texto(t.botaoPesquisaDica));
    edt_NomePesquisa->setToolTip(texto(t.campoPesquisaDica));
    lbl_Codigo->setText(texto(t.rotuloCodigo));
    edt_Codigo->setToolTip(texto(t.campoCodigoDica));
    lbl_Nome->setText(texto(t.rotuloNome));
    edt_Nome->setToolTip(texto(t.campoNomeDica));
    re_Observacao->setToolTip(texto(t.campoObservacaoDica));

    // Other languages get a wider search label: the field starts at 77 instead of 60, and the
    // label is then sized to end 2 pixels before it.
    if (IdiomaAtual != QLatin1String("P"))
        edt_NomePesquisa->setGeometry(77, edt_NomePesquisa->y(), 510, edt_NomePesquisa->height());
    lbl_Pesquisa->resize(edt_NomePesquisa->x() - 2 - lbl_Pesquisa->x(), lbl_Pesquisa->height());
    // French captions are longer, so some buttons are widened and those after them shifted by the
    // kind's offsets; aplicaTextos runs only from the first show, so these relative shifts are not
    // applied twice.
    if (IdiomaAtual == QLatin1String("F")) {
        desloca(sbt_Excluir, 0, 53);
        desloca(sbt_Gravar, 5, 58);
        desloca(sbt_Pesquisar, d.deslocaPesquisar, sbt_Pesquisar->width() + 9);
        desloca(sbt_Imprimir, d.deslocaImprimir);
        desloca(sbt_ExportaExcel, d.deslocaExcel);
    }
}

void TfrmCadastro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only; later shows, as when AbreCadastro raises an open
    // window, keep the window's state.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmCadastro::FormShow()
{
    const DiferencasCadastro &d = diferencas();
    // The dataset may already be open for other windows; it is opened only when it is not.
    if (!m_dados->isActive())
        m_dados->open();
    dbg_Cadastra->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The order name starts as ascending code order, matching the code title made bold just below.
    OrdemCadastro = NomeIndiceCadastro(QLatin1String(d.campoCodigo), false);
    aplicaTextos();
    dts_Cadastra->setColunaNegrito(0);
    dbg_Cadastra->setToolTip(texto(Textos[int(m_tipo)].dicaAbertura));
    // An empty dataset starts in state "3", where only Incluir and Sair work.
    StatusBotoes(vazio() ? QStringLiteral("3") : QStringLiteral("0"));
    gbo_NomePesquisa->hide();
    mostraPainel(false);
    alturaGrade(d.alturaGradeNavegando);
    sincronizaGrade();
    dts_CadastraDataChange();
    if (!vazio())
        dbg_Cadastra->setFocus();
}

void TfrmCadastro::closeEvent(QCloseEvent *event)
{
    // When SaiPeloBotao returns true, the event is left to it and the close steps here are
    // skipped.
    if (SaiPeloBotao(event, sbt_Sair))
        return;
    if (!m_fechado)
        FormClose();
    // Not QDialog's: it would go through reject(), which does nothing here.
    event->accept();
}

void TfrmCadastro::FormClose()
{
    // The global pointer is cleared first, so AbreCadastro builds a new window even before this
    // one is deleted; m_fechado keeps the destructor from running these steps again.
    esqueceJanela();
    m_fechado = true;
    // The shared dataset goes back to code order, which the other windows
    // rely on.
    if (!m_dados)
        return;
    // A pending insert or edit is cancelled before the order is dropped, so no half-made row is
    // left in the shared dataset.
    if (m_dados->state() == ClientDataSet::State::Edit || m_dados->state() == ClientDataSet::State::Insert)
        m_dados->cancel();
    m_dados->setIndexName(QString());
}

void TfrmCadastro::esqueceJanela()
{
    switch (m_tipo) {
    case TipoCadastro::Conta:
        if (frmCadastroContas == this)
            frmCadastroContas = nullptr;
        break;
    case TipoCadastro::Categoria:
        if (frmOcorrenciaCadastro == this)
            frmOcorrenciaCadastro = nullptr;
        break;
    case TipoCadastro::SubCategoria:
        if (frmSubCategoriaCadastro == this)
            frmSubCategoriaCadastro = nullptr;
        break;
    }
}

// ---------------------------------------------------------------------------

bool TfrmCadastro::vazio() const
{
    return m_dados->isEmpty();
}

bool TfrmCadastro::codigoAtualZero() const
{
    // False on an empty dataset, so the code is never read without a current row.
    return !vazio() && m_dados->asInteger(QLatin1String(diferencas().campoCodigo)) == 0;
}

void TfrmCadastro::alturaGrade(int altura)
{
    dbg_Cadastra->setGeometry(dbg_Cadastra->x(), TopoGrade, dbg_Cadastra->width(), altura);
}

void TfrmCadastro::mostraPainel(bool mostra)
{
    pco_Cadastra->setVisible(mostra);
}

void TfrmCadastro::focaGrade()
{
    if (dbg_Cadastra->isEnabled())
        dbg_Cadastra->setFocus();
}

void TfrmCadastro::mensagem(const TextoIdiomas &t)
{
    CaixaMensagem(TituloMensagem(IdiomaAtual), texto(t), TipoInformacao, 0, 0);
}

void TfrmCadastro::pressiona(QToolButton *botao, void (TfrmCadastro::*acao)())
{
    // Keys and double clicks go through here so they obey the same enabled state as the buttons.
    if (botao->isEnabled())
        (this->*acao)();
}

void TfrmCadastro::StatusBotoes(const QString &estado)
{
    const TextosCadastro &t = Textos[int(m_tipo)];
    pco_Cadastra->setCurrentIndex(0);
    // Codes: "0" browse, "1" include, "2" change, "3" empty; any other code changes nothing but
    // the selected tab, set above before the check.
    const bool navegando = estado == QLatin1String("0");
    const bool editando = estado == QLatin1String("1") || estado == QLatin1String("2");
    const bool vazio = estado == QLatin1String("3");
    if (!navegando && !editando && !vazio)
        return;
    sbt_Incluir->setEnabled(navegando || vazio);
    sbt_Editar->setEnabled(navegando);
    sbt_Excluir->setEnabled(navegando);
    sbt_Gravar->setEnabled(editando);
    sbt_Cancelar->setEnabled(editando);
    sbt_Pesquisar->setEnabled(navegando);
    sbt_Imprimir->setEnabled(navegando);
    sbt_ExportaExcel->setEnabled(navegando);
    sbt_Sair->setEnabled(navegando || vazio);
    dbg_Cadastra->setEnabled(navegando);
    dbn_Cadastra->setEnabled(navegando);
    // In the empty state the tab pages keep whatever enabled state they had.
    if (!vazio) {
        tbs_Cadastra->setEnabled(editando);
        tbs_Observacao->setEnabled(editando);
    }
    if (navegando) {
        gbo_NomePesquisa->hide();
        pco_Cadastra->setTabText(0, texto(t.abaNavegando));
    } else if (estado == QLatin1String("1")) {
        pco_Cadastra->setTabText(0, texto(t.abaIncluindo));
    } else if (estado == QLatin1String("2")) {
        pco_Cadastra->setTabText(0, texto(t.abaAlterando));
    }
}

void TfrmCadastro::Observacao()
{
    QString legenda = texto(abaObservacao);
    // An asterisk is added to the tab caption when the current record has a non-empty observation.
    if (!vazio() && !m_dados->asString(QLatin1String(diferencas().campoObservacao)).isEmpty())
        legenda += QLatin1Char('*');
    pco_Cadastra->setTabText(1, legenda);
}

void TfrmCadastro::dts_CadastraDataChange()
{
    const DiferencasCadastro &d = diferencas();
    // The fields are reloaded from the record only while browsing, so a signal during an edit or
    // insert does not overwrite what the user is typing.
    if (m_dados->state() == ClientDataSet::State::Browse) {
        if (vazio()) {
            edt_Codigo->clear();
            edt_Nome->clear();
            re_Observacao->clear();
        } else {
            edt_Codigo->setText(QString::number(m_dados->asInteger(QLatin1String(d.campoCodigo))));
            edt_Nome->setText(m_dados->asString(QLatin1String(d.campoNome)));
            re_Observacao->setPlainText(m_dados->asString(QLatin1String(d.campoObservacao)));
        }
    }
    Observacao();
}

// --- tool bar ----------------------------------------------------------------

void TfrmCadastro::sbt_IncluirClick()
{
    StatusBotoes(QStringLiteral("1"));
    // ModoCadastro "I" makes sbt_GravarClick append; any other value makes it edit the current
    // row.
    ModoCadastro = QStringLiteral("I");
    alturaGrade(AlturaGradeEdicao);
    mostraPainel(true);
    edt_Codigo->clear();
    edt_Nome->clear();
    re_Observacao->clear();
    pco_Cadastra->setTabText(1, texto(abaObservacao));
    PassaParaCampo(edt_Codigo);
}

void TfrmCadastro::sbt_EditarClick()
{
    // Kinds that reserve code 0 refuse to edit that row.
    if (diferencas().reservaCodigoZero && codigoAtualZero()) {
        mensagem(Mensagens[int(m_tipo)].codigoZeroNaoEditavel);
        return;
    }
    StatusBotoes(QStringLiteral("2"));
    ModoCadastro = QStringLiteral("A");
    alturaGrade(AlturaGradeEdicao);
    mostraPainel(true);
    PassaParaCampo(edt_Codigo);
}

void TfrmCadastro::sbt_CancelarClick()
{
    StatusBotoes(vazio() ? QStringLiteral("3") : QStringLiteral("0"));
    mostraPainel(false);
    alturaGrade(diferencas().alturaGradeNavegando);
    // Both an open edit and pending changes are dropped before the fields are reloaded from the
    // current row.
    m_dados->cancel();
    m_dados->cancelUpdates();
    dts_CadastraDataChange();
    // With the dataset empty, the grid is focused only for kinds that ask for it.
    if (!vazio() || diferencas().cancelarSempreFocaGrade)
        focaGrade();
}

void TfrmCadastro::sbt_GravarClick()
{
    const DiferencasCadastro &d = diferencas();
    const MensagensCadastro &m = Mensagens[int(m_tipo)];
    const QString campoCodigo = QLatin1String(d.campoCodigo);
    int codigo = 0;
    QString erro;
    // ValidaCadastro checks the typed code and name and hands back the parsed code; its message is
    // shown as it comes.
    if (!ValidaCadastro(m_tipo, edt_Codigo->text(), edt_Nome->text(), IdiomaAtual, &codigo, &erro)) {
        CaixaMensagem(TituloMensagem(IdiomaAtual), erro, TipoInformacao, 0, 0);
        return;
    }
    // What the user typed, kept apart from the fields that a move of the
    // current row refreshes.
    const QString nomeDigitado = edt_Nome->text();
    const QString observacaoDigitada = re_Observacao->toPlainText();

    // Change mode: a new code is accepted only when the old one is unused in the movements and the
    // new one is free. Example: changing 5 to 7 is refused when a movement uses 5 or a row with 7
    // exists.
    if (ModoCadastro != QLatin1String("I")) {
        if (vazio())
            return;
        // The code of the row being changed, read before any edit starts.
        const qint64 antigo = m_dados->asInteger(campoCodigo);
        if (codigo != antigo) {
            bool usado = false;
            if (!CodigoUsadoEmMovimento(dmPrincipal->connectionName(), m_tipo, antigo, &usado, &erro)) {
                dmPrincipal->avisaGravacaoRecusada(erro);
                return;
            }
            if (usado) {
                mensagem(m.alteracaoRecusada);
                return;
            }
            if (m_dados->locate(campoCodigo, codigo)) {
                mensagem(m.codigoExisteAlteracao);
                return;
            }
        }
        m_dados->edit();
    } else {
        // An existing code ends the insert: the fields are cleared and Cancelar brings the window
        // back to browsing.
        if (m_dados->locate(campoCodigo, codigo)) {
            mensagem(m.codigoExisteInclusao);
            edt_Codigo->clear();
            edt_Nome->clear();
            PassaParaCampo(edt_Codigo);
            sbt_CancelarClick();
            return;
        }
        m_dados->append();
    }

    // A search origin that matched this kind is marked as saved, so Sair reopens cds_Pesquisa.
    if (OrigemPesquisa == QLatin1String(d.origem))
        OrigemPesquisa = QLatin1String(d.origemGravada);

    m_dados->setValue(campoCodigo, codigo);
    m_dados->setValue(QLatin1String(d.campoNome), nomeDigitado);
    m_dados->setValue(QLatin1String(d.campoObservacao), ObservacaoGravada(observacaoDigitada));
    // A failed post or apply shows naoGravado and goes to the first row; either way the window
    // then returns to browsing.
    if (!m_dados->postAndApply()) {
        mensagem(m.naoGravado);
        m_dados->first();
    }
    Observacao();
    StatusBotoes(QStringLiteral("0"));
    // The final Cancelar step hides the panel, restores the grid's height and reloads the fields
    // from the row now current.
    sbt_CancelarClick();
}

void TfrmCadastro::sbt_ExcluirClick()
{
    const DiferencasCadastro &d = diferencas();
    const MensagensCadastro &m = Mensagens[int(m_tipo)];
    if (vazio())
        return;
    if (d.reservaCodigoZero && codigoAtualZero()) {
        mensagem(m.codigoZeroNaoExcluivel);
        return;
    }
    // The panel is shown during the question so the user sees the record about to be deleted.
    alturaGrade(AlturaGradeEdicao);
    mostraPainel(true);
    const int resposta = CaixaMensagem(TituloMensagem(IdiomaAtual), texto(m.confirmaExclusao), TipoPergunta, 0, 0);
    // Only a yes deletes; any other answer just restores the browsing layout below.
    if (resposta == RespostaSim) {
        int codigo = 0;
        bool usado = false;
        QString erro;
        // The code comes from the edit field when it parses, otherwise from the current row.
        if (!LeCodigoCadastro(edt_Codigo->text(), &codigo)) {
            codigo = int(m_dados->asInteger(QLatin1String(d.campoCodigo)));
        }
        // A failed usage check is told as a refused save and nothing is deleted; a code that
        // movements use is refused with its own message.
        if (!CodigoUsadoEmMovimento(dmPrincipal->connectionName(), m_tipo, codigo, &usado, &erro)) {
            dmPrincipal->avisaGravacaoRecusada(erro);
        } else if (usado) {
            mensagem(m.exclusaoRecusada);
        } else {
            m_dados->remove();
            // A deletion the database refused is told and undone, so that
            // the row shows again and nothing pending spoils the next save.
            if (m_dados->applyUpdates(0) != 0) {
                const QString motivo = m_dados->lastApplyError();
                m_dados->cancelUpdates();
                dmPrincipal->avisaGravacaoRecusada(motivo);
            }
        }
    }
    mostraPainel(false);
    alturaGrade(d.alturaGradeNavegando);
    // The state is recomputed, so deleting the last row leaves "3".
    StatusBotoes(vazio() ? QStringLiteral("3") : QStringLiteral("0"));
}

void TfrmCadastro::sbt_PesquisarClick()
{
    // Search mode: the grid shrinks to show the search box; Incluir, Editar, Excluir, Gravar, the
    // grid and the navigator are turned off and Cancelar on, while Imprimir and Excel stay as they
    // were for kinds that ask for it.
    alturaGrade(AlturaGradePesquisa);
    gbo_NomePesquisa->move(gbo_NomePesquisa->x(), TopoCaixaPesquisa);
    gbo_NomePesquisa->show();
    dbg_Cadastra->setEnabled(false);
    dbn_Cadastra->setEnabled(false);
    sbt_Incluir->setEnabled(false);
    sbt_Editar->setEnabled(false);
    sbt_Excluir->setEnabled(false);
    sbt_Gravar->setEnabled(false);
    if (!diferencas().pesquisaMantemImprimir) {
        sbt_Imprimir->setEnabled(false);
        sbt_ExportaExcel->setEnabled(false);
    }
    sbt_Cancelar->setEnabled(true);
    edt_NomePesquisa->clear();
    PassaParaCampo(edt_NomePesquisa);
}

void TfrmCadastro::sbt_NomePesquisaClick()
{
    const DiferencasCadastro &d = diferencas();
    const MensagensCadastro &m = Mensagens[int(m_tipo)];
    // The search is a case-sensitive substring match on the name field, taking the first match in
    // dataset order.
    const QString procurado = edt_NomePesquisa->text().trimmed();
    if (procurado.isEmpty()) {
        mensagem(m.pesquisaInvalida);
    } else {
        const int campo = m_dados->fieldIndex(QLatin1String(d.campoNome));
        int achado = -1;
        // Controls are disabled during the scan; the scan reads rows by index and does not move
        // the current row, which is set once at the end.
        m_dados->disableControls();
        for (int linha = 0; linha < m_dados->recordCount(); ++linha) {
            if (m_dados->valueAt(linha, campo).toString().contains(procurado, Qt::CaseSensitive)) {
                achado = linha;
                break;
            }
        }
        if (achado >= 0)
            m_dados->setRecNo(achado);
        else
            m_dados->first();
        m_dados->enableControls();
        if (achado < 0) {
            mensagem(m.naoEncontrado);
            m_dados->first();
        }
    }
    alturaGrade(d.alturaGradeNavegando);
    StatusBotoes(QStringLiteral("0"));
    focaGrade();
}

void TfrmCadastro::sbt_ImprimirClick()
{
    ImprimeCadastro(m_tipo, m_dados, dbg_Cadastra->toolTip(), this);
}

void TfrmCadastro::sbt_ExportaExcelClick()
{
    ExportaCadastroExcel(m_tipo, m_dados, dbg_Cadastra->toolTip(), this);
}

void TfrmCadastro::sbt_SairClick()
{
    const DiferencasCadastro &d = diferencas();
    // The main window's button for this kind is re-enabled only when the user still has the right
    // to the menu item.
    if (TemDireito(QLatin1String(d.itemMenu)))
        HabilitaBotaoPrincipal(QLatin1String(d.botaoPrincipal));
    // A saved change to a record a search came from refreshes the search dataset by closing and
    // reopening it.
    if (OrigemPesquisa == QLatin1String(d.origemGravada)) {
        dmPrincipal->cds_Pesquisa->close();
        dmPrincipal->cds_Pesquisa->open();
    }
    if (d.fechaMovimentoExclusao)
        dmPrincipal->qry_MovimentoExclusao->close();
    close();
}

// --- grid --------------------------------------------------------------------

void TfrmCadastro::dbg_CadastraTitleClick(int coluna)
{
    // A click outside the model's columns is ignored.
    if (coluna < 0 || coluna >= dts_Cadastra->columnCount())
        return;
    VoltaTituloGrid(dts_Cadastra, dbg_Cadastra);
    // Bold is cleared from the titles first; the clicked title then gets " >" or " <" and the
    // bold.
    dts_Cadastra->setColunaNegrito(-1);
    const QString campo = dts_Cadastra->fieldName(coluna);
    // The direction comes from the clicked field and the current order.
    const bool decrescente = TituloOrdenaDecrescente(m_tipo, campo, OrdemCadastro, m_dados->indexName());
    OrdemCadastro = NomeIndiceCadastro(campo, decrescente);
    const QString titulo = dts_Cadastra->title(coluna) + (decrescente ? QStringLiteral(" <") : QStringLiteral(" >"));
    dts_Cadastra->setTitle(coluna, titulo);
    dts_Cadastra->setColunaNegrito(coluna);
    // An index for the field and direction is created on first use and stays on the dataset, which
    // FormClose sets back to no index.
    if (!m_dados->hasIndex(OrdemCadastro))
        m_dados->addIndex(OrdemCadastro, campo, decrescente);
    m_dados->setIndexName(OrdemCadastro);
    const QString ordem = OrdemPorTitulo(m_tipo, titulo, IdiomaAtual);
    if (!ordem.isNull())
        dbg_Cadastra->setToolTip(ordem);
}

bool TfrmCadastro::teclaGrade(int tecla, const QString &textoTecla, Qt::KeyboardModifiers mods)
{
    // Grid keys Insert, Delete, Enter, Escape and Ctrl+G map to the tool bar, and each is consumed
    // even when it does nothing, as Delete on an empty list.
    if (tecla == Qt::Key_Insert) {
        pressiona(sbt_Incluir, &TfrmCadastro::sbt_IncluirClick);
        return true;
    }
    if (tecla == Qt::Key_Delete) {
        if (!vazio())
            pressiona(sbt_Excluir, &TfrmCadastro::sbt_ExcluirClick);
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (!vazio())
            pressiona(sbt_Editar, &TfrmCadastro::sbt_EditarClick);
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        if (!vazio())
            pressiona(sbt_Sair, &TfrmCadastro::sbt_SairClick);
        return true;
    }
    // Ctrl+G is matched either by the control character it produces or by key G with Control held.
    const bool ctrlG = textoTecla == QStringLiteral("\x07")
                       || (tecla == Qt::Key_G && (mods & Qt::ControlModifier));
    if (ctrlG) {
        if (!vazio() && diferencas().ctrlGExclui)
            pressiona(sbt_Excluir, &TfrmCadastro::sbt_ExcluirClick);
        return true;
    }
    return false;
}

// --- fields ------------------------------------------------------------------

bool TfrmCadastro::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // Focus changes recolour the four edit fields and then go on to the default filter.
    if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        if (objeto == edt_Codigo || objeto == edt_Nome || objeto == re_Observacao || objeto == edt_NomePesquisa) {
            auto *w = static_cast<QWidget *>(objeto);
            if (tipo == QEvent::FocusIn)
                MudaCorEdit(w);
            else
                VoltaCorEdit(w);
        }
        return QDialog::eventFilter(objeto, evento);
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
        return QDialog::eventFilter(objeto, evento);
    auto *tecla = static_cast<QKeyEvent *>(evento);
    const int k = tecla->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;

    // Arrow keys move between code and name on release: Right from the code, Left from the name
    // when it is empty or the cursor is at its start.
    if (tipo == QEvent::KeyRelease) {
        if (objeto == edt_Codigo && k == Qt::Key_Right)
            edt_Nome->setFocus();
        else if (objeto == edt_Nome && k == Qt::Key_Left
                 && (edt_Nome->text().isEmpty() || edt_Nome->cursorPosition() == 0))
            edt_Codigo->setFocus();
        return QDialog::eventFilter(objeto, evento);
    }

    if (objeto == dbg_Cadastra)
        return teclaGrade(k, tecla->text(), tecla->modifiers()) || QDialog::eventFilter(objeto, evento);

    if (objeto == edt_Codigo) {
        if (enter) {
            PassaParaCampo(edt_Nome);
            return true;
        }
        if (k == Qt::Key_Escape) {
            sbt_CancelarClick();
            focaGrade();
            return true;
        }
        const QString t = tecla->text();
        // In the code field a printable key is eaten unless each of its characters is a digit;
        // keys with no printable text pass.
        if (!t.isEmpty() && t.at(0).isPrint()) {
            for (const QChar c : t)
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return true; // only digits
        }
        return false;
    }
    if (objeto == edt_Nome && enter) {
        // Enter in the name saves and then cancels, which returns the window to browsing whatever
        // the save did.
        sbt_GravarClick();
        sbt_CancelarClick();
        return true;
    }
    if (objeto == edt_NomePesquisa && enter)
        return true; // Enter does nothing in the search field
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------

TfrmCadastro *CadastroAberto(TipoCadastro tipo)
{
    switch (tipo) {
    case TipoCadastro::Conta: return frmCadastroContas.data();
    case TipoCadastro::Categoria: return frmOcorrenciaCadastro.data();
    case TipoCadastro::SubCategoria: return frmSubCategoriaCadastro.data();
    }
    return nullptr;
}

TfrmCadastro *AbreCadastro(TipoCadastro tipo, QWidget *parent, bool modal)
{
    // No right to the kind's menu item: nothing opens and null comes back.
    if (!TemDireito(QLatin1String(Diferencas(tipo).itemMenu)))
        return nullptr;
    // An open window of this kind is brought to the front instead of opening a second one.
    if (TfrmCadastro *aberto = CadastroAberto(tipo)) {
        aberto->show();
        aberto->raise();
        aberto->activateWindow();
        return aberto;
    }
    TfrmCadastro *janela = nullptr;
    switch (tipo) {
    case TipoCadastro::Conta: janela = frmCadastroContas = new TfrmCadastroContas(parent); break;
    case TipoCadastro::Categoria: janela = frmOcorrenciaCadastro = new TfrmOcorrenciaCadastro(parent); break;
    case TipoCadastro::SubCategoria: janela = frmSubCategoriaCadastro = new TfrmSubCategoriaCadastro(parent); break;
    }
    // The window deletes itself on close, and the guarded globals then read null.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the main window, or on the parent when there is no main window.
    if (QWidget *centro = JanelaPrincipal() ? JanelaPrincipal() : parent) {
        const QRect r = centro->frameGeometry();
        janela->move(r.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
    // Modal: exec blocks until the window closes, and since it deletes itself on close, null is
    // returned instead of a pointer to it.
    if (modal) {
        janela->exec();
        return nullptr;
    }
    janela->show();
    return janela;
}
