/*
 * A modal dialog that reads a bank statement file into an in-memory list, lets the user mark its
 * rows, and reconciles the marked rows against one account. procuraConta checks the account code
 * and ImportacaoOFX::VerificaImportacao checks the file. btn_ImportaArquivoOFXClick then fills
 * m_lista, the data module's cds_ImportacaoOFX, with one row per transaction, which the grid shows
 * through ModeloImportacaoOFX. MOV_BAIXADO holding 'S' marks a row; an empty text leaves it
 * unmarked. btn_ConciliacaoClick hands the marked rows to ImportacaoOFX::Concilia, and
 * defineEstado switches the widgets between Pronto, Importando and Listado.
 */
#include "entries/frmimportacaoofx.h"

#include "core/aplicatextos.h"
#include "core/componentesjanela.h"
#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/tiposmensagem.h"
#include "entries/importacaoofx.h"
#include "entries/importacaoofxtexts.h"
#include "entries/lancamento.h"
#include "entries/modeloimportacaoofx.h"
#include "entries/teclascodigo.h"
#include "platform/clientdataset.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

using namespace ImportacaoOFXTexts;

namespace {

// The dialog's fixed size in pixels. montaComponentes places widgets against LarguraJanela; for
// example, the grid is 690 - 8 = 682 wide.
constexpr int LarguraJanela = 690;
constexpr int AlturaJanela = 489;
// One width per grid column, applied in montaComponentes right after the grid is made.
constexpr int LarguraColunas[ModeloImportacaoOFX::Colunas] = {78, 443, 92, 30};

// The scratch list's columns; it lives in memory and is never applied.
QList<FieldDef> camposLista()
{
    // MOV_VALREA holds whole cents: the import writes Money::cents and btn_ConciliacaoClick reads
    // them back with Money::fromCents. MOV_BAIXADO is the mark, 'S' for marked and an empty text
    // for unmarked.
    return {FieldDef::date(QStringLiteral("MOV_DATMOV")), FieldDef::text(QStringLiteral("MOV_DESMOV"), 100, true),
            FieldDef::decimal(QStringLiteral("MOV_VALREA"), 2, true),
            FieldDef::fixedText(QStringLiteral("MOV_DEBCRE"), 1, true),
            FieldDef::fixedText(QStringLiteral("MOV_BAIXADO"), 1)};
}

// Rows are drawn in their mark's colour (red marked, black not) on any
// background: the current row's grey takes the text colour of the line,
// not the selection's.
class DelegadoMarcas : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call loads the model's foreground colour for the cell into Text. Copying that brush
    // into HighlightedText makes the selected row draw with it, instead of the style's selection
    // text colour.
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        opcao->palette.setBrush(QPalette::HighlightedText, opcao->palette.brush(QPalette::Text));
    }
};

// Makes a named push button, owned by pai, at a fixed place. The caller and aplicaTextos set its
// icon and caption later.
QPushButton *botao(QWidget *pai, const char *objeto, const QRect &lugar)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setGeometry(lugar);
    return b;
}

} // namespace

// The list is bound here but is neither built nor filled: the texts, the empty list and the first
// state come from FormShow on the first show. CustomizeWindowHint with only WindowTitleHint asks
// for a title bar without the default window buttons.
TfrmImportacaoOFX::TfrmImportacaoOFX(QWidget *parent)
    : QDialog(parent), m_lista(dmPrincipal->cds_ImportacaoOFX)
{
    setObjectName(QStringLiteral("frmImportacaoOFX"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QFont fonte(FamiliaJanelas());
    fonte.setPixelSize(11);
    setFont(fonte);
    montaComponentes();
    setFixedSize(LarguraJanela, AlturaJanela);
}

// m_lista is the data module's list and is not owned here. The dialog only closes it, so its rows
// do not stay after the window goes.
TfrmImportacaoOFX::~TfrmImportacaoOFX()
{
    if (m_lista)
        m_lista->close();
}

// em gives a null string when the current language has no text; the first column (p) is then shown
// instead.
QString TfrmImportacaoOFX::txt(const TextoIdiomas &t) const
{
    const QString s = t.em(IdiomaAtual);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

// Every message the dialog shows is an information box, titled in the current language, whatever
// the cause.
void TfrmImportacaoOFX::mensagem(const QString &texto)
{
    CaixaMensagem(TituloMensagem(IdiomaAtual), texto, TipoInformacao);
}

// ---------------------------------------------------------------------------
// Components

void TfrmImportacaoOFX::montaComponentes()
{
    using S = QStyle;
    // The navigator is a plain widget holding four 28-pixel buttons side by side, 4 × 28 = 112
    // wide. Each button's slot is built by navega further down.
    dbn_ImportaOFX = new QWidget(this);
    dbn_ImportaOFX->setObjectName(QStringLiteral("dbn_ImportaOFX"));
    dbn_ImportaOFX->setGeometry(6, 10, 112, 28);
    const auto navegador = [this](const char *nome, S::StandardPixmap icone, int i) {
        auto *b = BotaoPequeno(dbn_ImportaOFX, nome, icone);
        b->setGeometry(i * 28, 0, 28, 28);
        return b;
    };
    dbn_Primeiro = navegador("nbFirst", S::SP_MediaSkipBackward, 0);
    dbn_Anterior = navegador("nbPrior", S::SP_MediaSeekBackward, 1);
    dbn_Proximo = navegador("nbNext", S::SP_MediaSeekForward, 2);
    dbn_Ultimo = navegador("nbLast", S::SP_MediaSkipForward, 3);

    // The exit button sits in the top right corner at x = 690 - 70 = 620. With its width of 66, it
    // ends 4 pixels from the edge.
    sbt_ImportacaoOFXSair = BotaoPequeno(this, "sbt_ImportacaoOFXSair", S::SP_DialogCloseButton);
    sbt_ImportacaoOFXSair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sbt_ImportacaoOFXSair->setAutoRaise(true);
    sbt_ImportacaoOFXSair->setIconSize(QSize(18, 18));
    sbt_ImportacaoOFXSair->setGeometry(LarguraJanela - 70, 2, 66, 44);

    gb_ContaCodigo = new QGroupBox(this);
    gb_ContaCodigo->setObjectName(QStringLiteral("gb_ContaCodigo"));
    gb_ContaCodigo->setGeometry(4, 48, 620, 56);
    edt_ContaCodigo = new QLineEdit(gb_ContaCodigo);
    edt_ContaCodigo->setObjectName(QStringLiteral("edt_ContaCodigo"));
    // Account codes are at most nine characters. SoCodigo and the event filter's TeclaNaoDigito
    // further limit which keys reach the field.
    edt_ContaCodigo->setMaxLength(9);
    edt_ContaCodigo->setGeometry(10, 22, 80, 24);
    sbt_ContaPesquisa = BotaoPequeno(gb_ContaCodigo, "sbt_ContaPesquisa", S::SP_FileDialogContentsView);
    sbt_ContaPesquisa->setGeometry(94, 21, 26, 26);
    lbl_ContaNome = new QLabel(gb_ContaCodigo);
    lbl_ContaNome->setObjectName(QStringLiteral("lbl_ContaNome"));
    lbl_ContaNome->setGeometry(130, 18, 480, 30);
    QFont nome(FamiliaJanelas());
    nome.setPixelSize(19);
    nome.setBold(true);
    lbl_ContaNome->setFont(nome);
    // This button checks the typed code against the accounts (sbt_MovimentoContaPesquisaClick),
    // the same step that Enter takes in the code field.
    sbt_MovimentoContaPesquisa = BotaoPequeno(this, "sbt_MovimentoContaPesquisa", S::SP_BrowserReload);
    sbt_MovimentoContaPesquisa->setGeometry(634, 64, 34, 34);
    sbt_MovimentoContaPesquisa->setIconSize(QSize(22, 22));

    gb_SelecaoArquivo = new QGroupBox(this);
    gb_SelecaoArquivo->setObjectName(QStringLiteral("gb_SelecaoArquivo"));
    gb_SelecaoArquivo->setGeometry(4, 108, 560, 56);
    edt_ArquivoOFX = new QLineEdit(gb_SelecaoArquivo);
    edt_ArquivoOFX->setObjectName(QStringLiteral("edt_ArquivoOFX"));
    edt_ArquivoOFX->setGeometry(10, 22, 508, 24);
    sbt_EscolheArquivoOFX = BotaoPequeno(gb_SelecaoArquivo, "sbt_EscolheArquivoOFX", S::SP_DirOpenIcon);
    sbt_EscolheArquivoOFX->setGeometry(524, 21, 26, 26);
    // Reads the file named in edt_ArquivoOFX into the list; btn_ImportaArquivoOFXClick runs its
    // checks first.
    btn_ImportaArquivoOFX = botao(this, "btn_ImportaArquivoOFX", QRect(574, 122, 110, 34));
    btn_ImportaArquivoOFX->setIcon(style()->standardIcon(S::SP_ArrowDown));

    lbl_Aviso1 = new QLabel(this);
    lbl_Aviso1->setObjectName(QStringLiteral("lbl_Aviso1"));
    lbl_Aviso1->setGeometry(8, 170, 520, 16);
    lbl_Aviso2 = new QLabel(this);
    lbl_Aviso2->setObjectName(QStringLiteral("lbl_Aviso2"));
    lbl_Aviso2->setGeometry(8, 188, 520, 16);
    btn_MarcaDesmarca = botao(this, "btn_MarcaDesmarca", QRect(530, 172, 154, 30));

    // The model reads m_lista directly. The grid uses it for display, and btn_ConciliacaoClick
    // asks it (marcada) which rows are marked.
    ds_ImportacaoOFX = new ModeloImportacaoOFX(m_lista, this);
    ds_ImportacaoOFX->setObjectName(QStringLiteral("ds_ImportacaoOFX"));
    // Single selection keeps one current row at a time, which the navigator and the marking keep
    // in step with the list's current record.
    dbg_ImportacaoOFX = GradeDados(this, "dbg_ImportacaoOFX", ds_ImportacaoOFX, QAbstractItemView::SingleSelection);
    QFont fonteGrade(FamiliaJanelas());
    fonteGrade.setPixelSize(11);
    dbg_ImportacaoOFX->setFont(fonteGrade);
    // The current row on a light grey, its text in its mark's colour.
    QPalette paleta = dbg_ImportacaoOFX->palette();
    paleta.setColor(QPalette::Highlight, QColor(0xE8, 0xE8, 0xE8));
    paleta.setColor(QPalette::Text, Qt::black);
    dbg_ImportacaoOFX->setPalette(paleta);
    dbg_ImportacaoOFX->setItemDelegate(new DelegadoMarcas(dbg_ImportacaoOFX));
    // The grid spans the width between 4-pixel margins and ends at y = 208 + 236 = 444, above the
    // bottom buttons at 450.
    dbg_ImportacaoOFX->setGeometry(4, 208, LarguraJanela - 8, 236);
    for (int c = 0; c < ModeloImportacaoOFX::Colunas; ++c)
        dbg_ImportacaoOFX->setColumnWidth(c, LarguraColunas[c]);

    btn_Conciliacao = botao(this, "btn_Conciliacao", QRect(LarguraJanela - 330, 450, 160, 32));
    btn_Conciliacao->setIcon(style()->standardIcon(S::SP_DialogApplyButton));
    btn_Cancelar = botao(this, "btn_Cancelar", QRect(LarguraJanela - 164, 450, 160, 32));
    btn_Cancelar->setIcon(style()->standardIcon(S::SP_DialogCancelButton));

    // A non-native open dialog for one existing file, filtered by FiltroDialogoArquivo. Its result
    // is only copied into edt_ArquivoOFX; the file is read later, on import.
    OpdOFX = new QFileDialog(this);
    OpdOFX->setObjectName(QStringLiteral("OpdOFX"));
    OpdOFX->setWindowTitle(TituloTela(QString::fromUtf8(TituloDialogoArquivo)));
    OpdOFX->setNameFilter(QString::fromUtf8(FiltroDialogoArquivo));
    OpdOFX->setFileMode(QFileDialog::ExistingFile);
    OpdOFX->setAcceptMode(QFileDialog::AcceptOpen);
    OpdOFX->setOption(QFileDialog::DontUseNativeDialog, true);

    // The filter gives both fields their focus colours and handles the code field's Enter, Escape
    // and non-digit keys.
    edt_ContaCodigo->installEventFilter(this);
    edt_ArquivoOFX->installEventFilter(this);
    SoCodigo(edt_ContaCodigo);
    connect(sbt_ImportacaoOFXSair, &QToolButton::clicked, this, &TfrmImportacaoOFX::sbt_ImportacaoOFXSairClick);
    connect(sbt_ContaPesquisa, &QToolButton::clicked, this, &TfrmImportacaoOFX::sbt_ContaPesquisaClick);
    connect(sbt_MovimentoContaPesquisa, &QToolButton::clicked, this,
            &TfrmImportacaoOFX::sbt_MovimentoContaPesquisaClick);
    connect(sbt_EscolheArquivoOFX, &QToolButton::clicked, this, &TfrmImportacaoOFX::sbt_EscolheArquivoOFXClick);
    connect(btn_ImportaArquivoOFX, &QPushButton::clicked, this, &TfrmImportacaoOFX::btn_ImportaArquivoOFXClick);
    connect(btn_MarcaDesmarca, &QPushButton::clicked, this, &TfrmImportacaoOFX::btn_MarcaDesmarcaClick);
    connect(btn_Conciliacao, &QPushButton::clicked, this, &TfrmImportacaoOFX::btn_ConciliacaoClick);
    connect(btn_Cancelar, &QPushButton::clicked, this, &TfrmImportacaoOFX::btn_CancelarClick);
    // A click on any cell toggles the mark of its row; the column does not matter.
    connect(dbg_ImportacaoOFX, &QTableView::clicked, this,
            [this](const QModelIndex &i) { dbg_ImportacaoOFXCellClick(i.row()); });
    // navega turns a ClientDataSet step (first, prior, next, last) into a slot. The list's recNo
    // is used as the grid row, the same 0-based numbering that setRecNo takes in marca, so the
    // selection follows the step. With a closed or empty list the buttons do nothing.
    const auto navega = [this](void (ClientDataSet::*passo)()) {
        return [this, passo] {
            if (!m_lista->isActive() || m_lista->isEmpty())
                return;
            (m_lista->*passo)();
            dbg_ImportacaoOFX->selectRow(m_lista->recNo());
        };
    };
    connect(dbn_Primeiro, &QToolButton::clicked, this, navega(&ClientDataSet::first));
    connect(dbn_Anterior, &QToolButton::clicked, this, navega(&ClientDataSet::prior));
    connect(dbn_Proximo, &QToolButton::clicked, this, navega(&ClientDataSet::next));
    connect(dbn_Ultimo, &QToolButton::clicked, this, navega(&ClientDataSet::last));
}

void TfrmImportacaoOFX::aplicaTextos()
{
    // Called only from FormShow, so the texts follow the language that was current when the dialog
    // was first shown.
    setWindowTitle(TituloTela(txt(Janela)));
    // The navigator's tooltips come from Navegador in this order: first, prior, next, last.
    QToolButton *navegador[4] = {dbn_Primeiro, dbn_Anterior, dbn_Proximo, dbn_Ultimo};
    for (int i = 0; i < 4; ++i)
        navegador[i]->setToolTip(txt(Navegador[i]));
    sbt_ImportacaoOFXSair->setText(txt(Sair));
    sbt_ImportacaoOFXSair->setToolTip(txt(DicaSair));
    gb_ContaCodigo->setTitle(txt(GrupoConta));
    edt_ContaCodigo->setToolTip(txt(DicaContaCodigo));
    sbt_ContaPesquisa->setToolTip(txt(DicaContaPesquisa));
    sbt_MovimentoContaPesquisa->setToolTip(txt(DicaContaConsulta));
    gb_SelecaoArquivo->setTitle(txt(GrupoArquivo));
    edt_ArquivoOFX->setToolTip(txt(DicaArquivo));
    sbt_EscolheArquivoOFX->setToolTip(txt(DicaEscolheArquivo));
    btn_ImportaArquivoOFX->setText(txt(Importar));
    btn_ImportaArquivoOFX->setToolTip(txt(DicaImportar));
    // With language T, the import button's font is set to 7 points; every other language keeps the
    // dialog's 11-pixel font.
    if (IdiomaAtual == QLatin1String("T")) {
        QFont f = btn_ImportaArquivoOFX->font();
        f.setPointSize(7);
        btn_ImportaArquivoOFX->setFont(f);
    }
    btn_MarcaDesmarca->setText(txt(MarcaTodos));
    btn_MarcaDesmarca->setToolTip(txt(DicaMarcaDesmarca));
    lbl_Aviso1->setText(txt(Aviso1));
    lbl_Aviso2->setText(txt(Aviso2));
    // Only three column titles are set here; whatever title the fourth column shows comes from the
    // model.
    for (int c = 0; c < 3; ++c)
        ds_ImportacaoOFX->setTitle(c, txt(TituloColuna[c]));
    btn_Conciliacao->setText(txt(Conciliacao));
    btn_Conciliacao->setToolTip(txt(DicaConciliacao));
    btn_Cancelar->setText(txt(Cancelar));
    btn_Cancelar->setToolTip(txt(DicaCancelar));
}

// In Pronto, only the account and file inputs are on. In Importando, the inputs, grid, notices,
// reconcile and cancel buttons are off and the mark button is on. In Listado, everything but the
// inputs is on, so the account and file cannot change under a listed statement.
void TfrmImportacaoOFX::defineEstado(Estado estado)
{
    m_estado = estado;
    const bool pronto = estado == Estado::Pronto;
    const bool listado = estado == Estado::Listado;
    for (QWidget *w : std::initializer_list<QWidget *>{edt_ContaCodigo, sbt_ContaPesquisa, sbt_MovimentoContaPesquisa,
                                                       edt_ArquivoOFX, sbt_EscolheArquivoOFX, btn_ImportaArquivoOFX})
        w->setEnabled(pronto);
    if (!pronto) {
        // No field is being typed in while the inputs are off.
        VoltaCorEdit(edt_ContaCodigo);
        VoltaCorEdit(edt_ArquivoOFX);
    }
    btn_MarcaDesmarca->setEnabled(!pronto);
    dbg_ImportacaoOFX->setEnabled(listado);
    lbl_Aviso1->setEnabled(listado);
    lbl_Aviso2->setEnabled(listado);
    btn_Conciliacao->setEnabled(listado);
    btn_Cancelar->setEnabled(listado);
}

// Rebuilds the list with camposLista's columns. It is called on first show, before each read and
// on cancel, so rows from an earlier statement are dropped.
void TfrmImportacaoOFX::esvaziaLista()
{
    m_lista->createDataSet(camposLista());
}

// ---------------------------------------------------------------------------
// Showing and leaving

void TfrmImportacaoOFX::showEvent(QShowEvent *event)
{
    // showEvent comes on every show, for example after the window is hidden and shown again.
    // m_mostrado limits FormShow to the first show, so a listed statement is not emptied.
    QDialog::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

// The list is built before defineEstado turns the inputs on, and focus ends on the account code,
// the first thing to fill in.
void TfrmImportacaoOFX::FormShow()
{
    esvaziaLista();
    aplicaTextos();
    defineEstado(Estado::Pronto);
    PassaParaCampo(edt_ContaCodigo);
}

// Leaving closes the data module's entry list and sequence query along with the scratch list. It
// also clears OrigemPesquisa and turns the main window's reconciliation button back on before the
// dialog ends as accepted.
void TfrmImportacaoOFX::sbt_ImportacaoOFXSairClick()
{
    dmPrincipal->cds_MovimentoCadastra->close();
    dmPrincipal->qry_Sequencial->close();
    m_lista->close();
    OrigemPesquisa.clear();
    HabilitaBotaoPrincipal(QStringLiteral("sbt_ConciliacaoBancaria"));
    done(QDialog::Accepted);
    close();
}

// ---------------------------------------------------------------------------
// The account and the file

void TfrmImportacaoOFX::sbt_ContaPesquisaClick()
{
    // OrigemPesquisa is set to "C" before the shared search opens, and it is cleared only in
    // sbt_ImportacaoOFXSairClick. After the search, cds_MovimentoCadastra is closed and focus
    // returns to the code field.
    OrigemPesquisa = QStringLiteral("C");
    ExibePesquisa(this, edt_ContaCodigo, dmPrincipal->cds_Pesquisa, QStringLiteral("Pesquisa Contas"),
                  QStringLiteral("1"));
    dmPrincipal->cds_MovimentoCadastra->close();
    PassaParaCampo(edt_ContaCodigo);
}

void TfrmImportacaoOFX::sbt_MovimentoContaPesquisaClick()
{
    // The text's format is checked first, without the database, then the account table. A
    // registered code moves focus on to the file and an unregistered one is cleared. On a database
    // error, the code stays for another try.
    const QString conta = edt_ContaCodigo->text();
    if (!Lancamento::ContaTextoAceito(conta)) {
        mensagem(txt(ContaInvalida));
        PassaParaCampo(edt_ContaCodigo);
        return;
    }
    const ImportacaoOFX::SituacaoConta s = procuraConta(conta);
    if (s == ImportacaoOFX::SituacaoConta::Cadastrada) {
        PassaParaCampo(edt_ArquivoOFX);
        return;
    }
    if (s == ImportacaoOFX::SituacaoConta::NaoCadastrada)
        edt_ContaCodigo->clear();
    PassaParaCampo(edt_ContaCodigo);
}

ImportacaoOFX::SituacaoConta TfrmImportacaoOFX::procuraConta(const QString &conta)
{
    // A code that is not an integer counts as not registered, without asking the database. Only
    // Cadastrada writes the name label; Erro leaves it as it was.
    const std::optional<int> codigo = Lancamento::CodigoInteiro(conta);
    QString nome, erro;
    const ImportacaoOFX::SituacaoConta s = codigo
        ? ImportacaoOFX::ProcuraConta(dmPrincipal, *codigo, &nome, &erro)
        : ImportacaoOFX::SituacaoConta::NaoCadastrada;
    switch (s) {
    case ImportacaoOFX::SituacaoConta::Erro:
        mensagem(erro);
        break;
    case ImportacaoOFX::SituacaoConta::NaoCadastrada:
        lbl_ContaNome->clear();
        mensagem(txt(ContaNaoCadastrada));
        break;
    case ImportacaoOFX::SituacaoConta::Cadastrada:
        lbl_ContaNome->setText(nome);
        break;
    }
    return s;
}

void TfrmImportacaoOFX::sbt_EscolheArquivoOFXClick()
{
    // FechaPopupsRestantes runs whether or not a file was chosen. Only an accepted dialog with a
    // selection replaces the path, so cancelling keeps the typed one.
    const bool escolheu = OpdOFX->exec() == QDialog::Accepted;
    FechaPopupsRestantes();
    if (escolheu && !OpdOFX->selectedFiles().isEmpty())
        edt_ArquivoOFX->setText(OpdOFX->selectedFiles().constFirst());
}

// ---------------------------------------------------------------------------
// Reading the statement

void TfrmImportacaoOFX::btn_ImportaArquivoOFXClick()
{
    // The checks run in order: account text and file (VerificaImportacao), then the account in the
    // database, and only then is the file read. Each failure before the read leaves the list and
    // the state as they were.
    const QString conta = edt_ContaCodigo->text();
    const QString caminho = edt_ArquivoOFX->text();
    switch (ImportacaoOFX::VerificaImportacao(conta, caminho)) {
    case ImportacaoOFX::Verificacao::ContaVazia:
        mensagem(txt(ContaDeveSerDefinida));
        PassaParaCampo(edt_ContaCodigo);
        return;
    case ImportacaoOFX::Verificacao::ArquivoNaoEncontrado:
        mensagem(txt(ArquivoNaoEncontrado));
        return;
    case ImportacaoOFX::Verificacao::ArquivoInvalido:
        mensagem(txt(ArquivoInvalido));
        return;
    case ImportacaoOFX::Verificacao::Aceita:
        break;
    }
    // The account must be registered before anything is read.
    const ImportacaoOFX::SituacaoConta s = procuraConta(conta);
    // Only an unregistered account sends focus back to the code; on a database error, focus stays
    // where it was.
    if (s == ImportacaoOFX::SituacaoConta::NaoCadastrada)
        PassaParaCampo(edt_ContaCodigo);
    if (s != ImportacaoOFX::SituacaoConta::Cadastrada)
        return;

    // The caption is reset because btn_MarcaDesmarcaClick uses it to choose between marking and
    // unmarking, and the new rows all start unmarked.
    btn_MarcaDesmarca->setText(txt(MarcaTodos));
    esvaziaLista();
    defineEstado(Estado::Importando);

    bool naoLido = false;
    // When naoLido is set, the failure is shown as file not found; otherwise MensagemLeitura words
    // the reader's failure in the current language.
    const LeitorOFX::Leitura leitura = ImportacaoOFX::LeArquivo(caminho, &naoLido);
    if (!leitura.ok()) {
        mensagem(naoLido ? txt(ArquivoNaoEncontrado) : ImportacaoOFX::MensagemLeitura(leitura, IdiomaAtual));
        defineEstado(Estado::Pronto);
        PassaParaCampo(edt_ArquivoOFX);
        return;
    }
    // A statement with no transactions counts as nothing to mark, and the dialog goes back to
    // choosing a file.
    if (leitura.transacoes.isEmpty()) {
        mensagem(txt(NadaMarcado));
        defineEstado(Estado::Pronto);
        PassaParaCampo(edt_ArquivoOFX);
        return;
    }
    // Rows are appended between disableControls and enableControls. Each row starts unmarked
    // (empty MOV_BAIXADO), and its value goes in as cents, so 12,34 is stored as 1234.
    m_lista->disableControls();
    for (const LeitorOFX::Transacao &t : leitura.transacoes) {
        m_lista->append();
        m_lista->setValue(QStringLiteral("MOV_DATMOV"), t.data);
        m_lista->setValue(QStringLiteral("MOV_DESMOV"), t.memo);
        m_lista->setValue(QStringLiteral("MOV_VALREA"), t.valor.cents());
        m_lista->setValue(QStringLiteral("MOV_DEBCRE"), t.debitoCredito);
        m_lista->setValue(QStringLiteral("MOV_BAIXADO"), QString());
        m_lista->post();
    }
    m_lista->enableControls();
    // The list and the grid both start on the first row, and focus moves to the grid for marking.
    m_lista->first();
    defineEstado(Estado::Listado);
    dbg_ImportacaoOFX->selectRow(0);
    dbg_ImportacaoOFX->setFocus();
}

// ---------------------------------------------------------------------------
// Marking

void TfrmImportacaoOFX::dbg_ImportacaoOFXCellClick(int linha)
{
    // setRecNo moves the list to the clicked row. A row it refuses, or a closed or empty list,
    // changes nothing. Otherwise the mark flips: 'S' becomes empty and anything else becomes 'S'.
    if (!m_lista->isActive() || m_lista->isEmpty() || !m_lista->setRecNo(linha))
        return;
    const bool marcada = m_lista->asString(QStringLiteral("MOV_BAIXADO")) == QLatin1String("S");
    m_lista->edit();
    m_lista->setValue(QStringLiteral("MOV_BAIXADO"), marcada ? QString() : QStringLiteral("S"));
    m_lista->post();
}

// Writes the same mark into every row, moving the current record through them all, then returns to
// the first row and selects it in the grid.
void TfrmImportacaoOFX::marca(bool marcada)
{
    m_lista->disableControls();
    for (int i = 0; i < m_lista->recordCount(); ++i) {
        m_lista->setRecNo(i);
        m_lista->edit();
        m_lista->setValue(QStringLiteral("MOV_BAIXADO"), marcada ? QStringLiteral("S") : QString());
        m_lista->post();
    }
    m_lista->enableControls();
    m_lista->first();
    dbg_ImportacaoOFX->selectRow(0);
}

void TfrmImportacaoOFX::btn_MarcaDesmarcaClick()
{
    if (!m_lista->isActive() || m_lista->isEmpty())
        return;
    // The button's caption decides the direction. While it reads as mark all (LegendaMarcaTodos),
    // every row is marked and the caption turns to unmark all; otherwise every row is unmarked and
    // the caption turns back.
    if (ImportacaoOFX::LegendaMarcaTodos(btn_MarcaDesmarca->text())) {
        marca(true);
        btn_MarcaDesmarca->setText(txt(DesmarcaTodos));
    } else {
        marca(false);
        btn_MarcaDesmarca->setText(txt(MarcaTodos));
    }
}

// ---------------------------------------------------------------------------
// Reconciliation, cancel

void TfrmImportacaoOFX::btn_ConciliacaoClick()
{
    // Rows are read by index through valueAt, without moving the current record, and a row counts
    // when the model's marcada says so. The D/C text is trimmed before it goes to Concilia.
    QList<LeitorOFX::Transacao> marcadas;
    for (int i = 0; m_lista->isActive() && i < m_lista->recordCount(); ++i) {
        if (!ds_ImportacaoOFX->marcada(i))
            continue;
        const auto valor = [this, i](const char *campo) {
            return m_lista->valueAt(i, m_lista->fieldIndex(QLatin1String(campo)));
        };
        marcadas.append({valor("MOV_DATMOV").toDate(), valor("MOV_DESMOV").toString(),
                         Money::fromCents(valor("MOV_VALREA").toLongLong()),
                         valor("MOV_DEBCRE").toString().trimmed()});
    }
    if (marcadas.isEmpty()) {
        mensagem(txt(NadaMarcado));
        return;
    }
    // The code is read from the field again. The inputs are off while a statement is listed, so it
    // is the code checked on import. A text that is not an integer is reported as an unregistered
    // account.
    const std::optional<int> codigo = Lancamento::CodigoInteiro(edt_ContaCodigo->text());
    QString erro;
    const ImportacaoOFX::Conciliacao r = codigo
        ? ImportacaoOFX::Concilia(dmPrincipal, *codigo, marcadas, IdiomaAtual, &erro)
        : ImportacaoOFX::Conciliacao::ContaNaoCadastrada;
    switch (r) {
    case ImportacaoOFX::Conciliacao::ContaNaoCadastrada:
        mensagem(txt(ContaNaoCadastrada));
        return;
    // The data module reports a refused write with the database's text. The list stays as it is,
    // so the user can try again.
    case ImportacaoOFX::Conciliacao::Falhou:
        dmPrincipal->avisaGravacaoRecusada(erro);
        return;
    case ImportacaoOFX::Conciliacao::NadaMarcado:
        mensagem(txt(NadaMarcado));
        return;
    case ImportacaoOFX::Conciliacao::Gravada:
        break;
    }
    // After a reconciliation, btn_CancelarClick drops the listed rows and puts the dialog back to
    // choosing a file for the same account.
    mensagem(txt(Concluida));
    btn_MarcaDesmarca->setEnabled(false);
    btn_CancelarClick();
}

void TfrmImportacaoOFX::btn_CancelarClick()
{
    // Keeps the account code and its shown name, empties the list and the path, and resets the
    // caption to mark all for the next statement.
    btn_MarcaDesmarca->setText(txt(MarcaTodos));
    esvaziaLista();
    defineEstado(Estado::Pronto);
    edt_ArquivoOFX->clear();
    PassaParaCampo(edt_ContaCodigo);
}

// ---------------------------------------------------------------------------
// Keys and colours

bool TfrmImportacaoOFX::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the two edit fields are handled here; every other object goes to the base filter.
    if (objeto != edt_ContaCodigo && objeto != edt_ArquivoOFX)
        return QDialog::eventFilter(objeto, evento);
    auto *campo = static_cast<QWidget *>(objeto);
    switch (evento->type()) {
    case QEvent::FocusIn:
        MudaCorEdit(campo);
        break;
    case QEvent::FocusOut:
        VoltaCorEdit(campo);
        break;
    // Only the code field gets key handling. Enter checks the account, Escape leaves the dialog,
    // and keys that TeclaNaoDigito refuses are eaten. Any other key with text clears the shown
    // name, since it would no longer fit the code.
    case QEvent::KeyPress:
        if (objeto == edt_ContaCodigo) {
            auto *k = static_cast<QKeyEvent *>(evento);
            if (TeclaEnter(k)) {
                sbt_MovimentoContaPesquisaClick();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                sbt_ImportacaoOFXSairClick();
                return true;
            }
            if (TeclaNaoDigito(k))
                return true;
            if (!k->text().isEmpty())
                lbl_ContaNome->clear();
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmImportacaoOFX::closeEvent(QCloseEvent *event)
{
    // SaiPeloBotao is handed the event and the exit button; the base close handling runs only when
    // it returns false.
    if (!SaiPeloBotao(event, sbt_ImportacaoOFXSair))
        QDialog::closeEvent(event);
}
