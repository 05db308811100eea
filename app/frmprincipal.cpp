/*
 * Builds the program's main window: a coloured central area holding a button bar with two caption
 * labels per button, a centred logo, four hint lines and a three-panel status bar, plus a menu
 * built from the FrmPrincipalTexts tables. Menu items and buttons both lead into ItemClick or a
 * dedicated handler. Each handler checks TemDireito and, for ItemClick and Recibo1Click, shows
 * modally a window made by the factory registered through DefineJanela, then deletes it.
 * FormCreate runs before the window is shown (login, rights, status bar, clock), and showEvent
 * then runs FormShow once. LayoutBotoes and FormResize place everything from caption widths and
 * the area's size, and they run again whenever captions, visibility or size change.
 */
#include "app/frmprincipal.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/conexaointernet.h"
#include "core/direitos.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/frmlogin.h"
#include "core/frmprincipaltexts.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "core/reserva.h"
#include "core/usuarios.h"
#include "platform/desktopfiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance, so destroying one window never clears a pointer to another.
TfrmPrincipal *frmPrincipal = nullptr;

using FrmPrincipalTexts::texto;

namespace {

// The form's colour (the system highlight colour of the design, fixed).
const QColor CorFundo(0x31, 0x6A, 0xC5);
const QColor CorTexto(Qt::white);

// Buttons are 49-pixel squares; PassoBotoes is the smallest distance between consecutive button
// left edges, and LayoutBotoes widens it when a caption needs more room.
constexpr int LarguraBotao = 49;
constexpr int PassoBotoes = 64;
constexpr int TopoBotoes = 3;
// Tops of the two caption lines under each button; LayoutBotoes and FormResize give both lines a
// height of 13 pixels.
constexpr int TopoRotulo1 = 54;
constexpr int TopoRotulo2 = 66;
constexpr int AlturaBevel = 82;
constexpr int TamanhoImagem = 323;
// Tops of the four hint lines, each AlturaDica high and 26 pixels apart.
constexpr int TopoDicas[4] = {90, 116, 142, 168};
constexpr int AlturaDica = 24;

// Maps an item name to its window factory; it is filled by DefineJanela and shared by every
// instance, and as a function-local static it is built on first use, before any registration can
// reach it.
QHash<QString, TfrmPrincipal::FabricaJanela> &fabricas()
{
    static QHash<QString, TfrmPrincipal::FabricaJanela> f;
    return f;
}

// Replacement for starting a program, set through DefineInicioPrograma; while it is empty,
// iniciaPrograma uses QProcess.
std::function<bool(const QString &)> &trocaInicioPrograma()
{
    static std::function<bool(const QString &)> f;
    return f;
}

// Replacement for opening a site, set through DefineAberturaSite; while it is empty, abreSite uses
// QDesktopServices.
std::function<bool(const QUrl &)> &trocaAberturaSite()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}

// Started detached, without arguments, in its own folder.
bool iniciaPrograma(const QString &programa)
{
    // An installed replacement takes over completely, and its result is returned unchanged.
    if (trocaInicioPrograma())
        return trocaInicioPrograma()(programa);
    // The working directory is the program's own folder: a program at /opt/app/restaura runs in
    // /opt/app.
    return QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
}

bool abreSite(const QUrl &url)
{
    if (trocaAberturaSite())
        return trocaAberturaSite()(url);
    // When DesktopFiles reports opening as disabled, this returns false without calling
    // QDesktopServices.
    return DesktopFiles::openingEnabled() && QDesktopServices::openUrl(url);
}

// The items whose button the main window disables while their window is
// open (the window enables it again when it is left).
bool desabilitaBotao(const QString &item, bool origemBotao)
{
    // Holds menu item names, not button names; ItemClick checks them before disabling the item's
    // linked button.
    static const QStringList itens = {
        QStringLiteral("Contas1"), QStringLiteral("SubCategorias"), QStringLiteral("Categorias1"),
        QStringLiteral("ConciliaoBancriaImportaoArquivoOFX1"), QStringLiteral("SaldoContas1"),
        QStringLiteral("Recibo1"), QStringLiteral("MensagensDoUsurario"), QStringLiteral("Backup1")};
    // Movimento3 is disabled only when the click came from its button, the listed items are
    // disabled from either source, and unlisted items never are.
    if (item == QLatin1String("Movimento3"))
        return origemBotao;  // the button disables itself, the menu item does not
    return itens.contains(item);
}

QStyle::StandardPixmap iconeDoBotao(const QString &botao)
{
    // Maps each bar button's object name to a Qt standard pixmap, so the bar needs no image files.
    static const QHash<QString, QStyle::StandardPixmap> icones = {
        {QStringLiteral("sbt_Contas"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("sbt_SubCategorias"), QStyle::SP_FileDialogListView},
        {QStringLiteral("sbt_Categorias"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("sbt_Lancamentos"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("sbt_ConciliacaoBancaria"), QStyle::SP_BrowserReload},
        {QStringLiteral("sbt_MovimentoPeriodo"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("sbt_SaldoContas"), QStyle::SP_ComputerIcon},
        {QStringLiteral("sbt_Recibo"), QStyle::SP_FileIcon},
        {QStringLiteral("sbt_Configuracoes"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("sbt_MensagemDoUsuario"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("sbt_Backup"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("sbt_ManualdeInstrucoes"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("sbt_Sair"), QStyle::SP_DialogCloseButton},
    };
    // Unknown names fall back to the generic file icon rather than a null icon.
    return icones.value(botao, QStyle::SP_FileIcon);
}

} // namespace

TfrmPrincipal::TfrmPrincipal(QWidget *parent) : QMainWindow(parent)
{
    // Set before anything else, so the global already names this window during the rest of
    // construction.
    frmPrincipal = this;
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(TituloTela(QLatin1String(FrmPrincipalTexts::Titulo)));
    // The window deletes itself when closed; runKrv holds it through a QPointer, which becomes
    // null on that deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 560);
    // Installation data is read once from the program folder; the administrator login, the initial
    // password and the site are taken from it later.
    m_instalacao = Instalacao::le(PastaPrograma);

    QFont fonte(FamiliaJanelas());
    // A pixel size keeps the text height fixed in pixels, in line with the fixed pixel geometry of
    // the bar and captions.
    fonte.setPixelSize(11);
    setFont(fonte);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("areaPrincipal"));
    // Without auto-fill the palette's Window colour would not be painted behind the children.
    m_area->setAutoFillBackground(true);
    QPalette paleta = m_area->palette();
    paleta.setColor(QPalette::Window, CorFundo);
    paleta.setColor(QPalette::WindowText, CorTexto);
    m_area->setPalette(paleta);
    setCentralWidget(m_area);

    bvl_Botoes = new QFrame(m_area);
    bvl_Botoes->setObjectName(QStringLiteral("bvl_Botoes"));
    bvl_Botoes->setFrameStyle(QFrame::Box | QFrame::Raised);
    // The frame starts 800 wide; FormResize then fixes its width at the area's width minus 15.
    bvl_Botoes->setGeometry(2, 0, 800, AlturaBevel);

    criaMenu();
    // Creates every button and its two caption labels; the captions stay empty until
    // defineLegendas runs at the end of the constructor.
    criaBotoes();

    Image1 = new QLabel(m_area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(TamanhoImagem, TamanhoImagem);
    Image1->setAlignment(Qt::AlignCenter);
    // A missing or unreadable logo leaves the label empty, but it keeps its fixed 323-pixel
    // square, so centring is unchanged.
    const QPixmap logo(PastaPrograma + QStringLiteral("LogoKrvOficial.JPG"));
    if (!logo.isNull())
        Image1->setPixmap(logo.scaled(TamanhoImagem, TamanhoImagem, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // The hint lines start hidden; FormShow decides which ones show and what they say.
    lbl_MensagemSenha1 = linhaDica("lbl_MensagemSenha1", TopoDicas[0]);
    lbl_MensagemSenha2 = linhaDica("lbl_MensagemSenha2", TopoDicas[1]);
    lbl_MensagemSenha3 = linhaDica("lbl_MensagemSenha3", TopoDicas[2]);
    lbl_MensagemSenha4 = linhaDica("lbl_MensagemSenha4", TopoDicas[3]);
    // Only line one reacts to the mouse: eventFilter sets its cursor and turns a release into
    // lbl_MensagemSenha1Click.
    lbl_MensagemSenha1->installEventFilter(this);
    // The picture stays centred on the area once the window has laid it out
    // (the bars' heights follow the font).
    m_area->installEventFilter(this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    // Three panels: program and version, user name, and a clock that takes the remaining width
    // (stretch 1).
    Painel0 = new QLabel(StatusBar1);
    Painel0->setObjectName(QStringLiteral("Painel0"));
    Painel0->setFixedWidth(600);
    Painel1 = new QLabel(StatusBar1);
    Painel1->setObjectName(QStringLiteral("Painel1"));
    Painel1->setFixedWidth(160);
    Painel2 = new QLabel(StatusBar1);
    Painel2->setObjectName(QStringLiteral("Painel2"));
    Painel2->setMinimumWidth(90);
    Painel2->setAlignment(Qt::AlignCenter);
    Painel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1);
    StatusBar1->addWidget(Painel2, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One-second refresh; FormCreate fills the panel once before starting the timer, so the clock
    // is not blank during the first second.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmPrincipal::Timer1Timer);

    // The data module gets a callback into LayoutBotoes, and the destructor removes it.
    DefineJanelaPrincipal(this);
    if (dmPrincipal)
        dmPrincipal->setLayoutBotoes([this](bool esconde) { LayoutBotoes(esconde); });
    // Records which module received the callback, so the destructor never clears the callback of a
    // module that has since replaced it.
    m_dm = dmPrincipal;
    // Language P captions come first; FormShow switches to the current language when it differs,
    // and LayoutBotoes runs at the end of either call.
    defineLegendas(QStringLiteral("P"));
}

TfrmPrincipal::~TfrmPrincipal()
{
    // Clearing the callback keeps the module from calling LayoutBotoes on a destroyed window.
    if (dmPrincipal && dmPrincipal == m_dm)
        dmPrincipal->setLayoutBotoes({});
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

// Creates a hidden, centred hint label at the given top, 800 wide until FormResize stretches it to
// the area's width; its 19-pixel font is larger than the window's 11.
QLabel *TfrmPrincipal::linhaDica(const char *nome, int topo)
{
    auto *l = new QLabel(m_area);
    l->setObjectName(QLatin1String(nome));
    QFont f = font();
    f.setPixelSize(19);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(0, topo, 800, AlturaDica);
    l->hide();
    return l;
}

// Builds the menu bar in table order: an entry without a parent becomes a top-level menu, and any
// other becomes an action added to the menu its parent names, so each parent must come before its
// children in the table.
void TfrmPrincipal::criaMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    for (const auto &linha : FrmPrincipalTexts::ItensMenu) {
        const QString nome = QLatin1String(linha.nome);
        const QString legenda = texto(linha.legenda, QStringLiteral("P"));
        if (!linha.pai) {
            QMenu *menu = MainMenu1->addMenu(legenda);
            menu->setObjectName(nome);
            // After the menu is gone (another one may have opened meanwhile).
            connect(menu, &QMenu::aboutToHide, this,
                    [this] { QTimer::singleShot(0, this, &TfrmPrincipal::devolveFocoDoMenu); });
            menu->menuAction()->setObjectName(nome);
            m_menus.insert(nome, menu);
            // The top-level menu's action is stored as well, so item() finds menus and commands
            // alike and defineLegendas can retitle both.
            m_itens.insert(nome, menu->menuAction());
            continue;
        }
        auto *acao = new QAction(legenda, this);
        acao->setObjectName(nome);
        m_menus.value(QLatin1String(linha.pai))->addAction(acao);
        m_itens.insert(nome, acao);
        // Items with their own handler are connected directly; every other item goes through
        // ItemClick as a menu click (origemBotao false).
        if (nome == QLatin1String("Recibo1"))
            connect(acao, &QAction::triggered, this, &TfrmPrincipal::Recibo1Click);
        else if (nome == QLatin1String("ManualdeInstrucoes1"))
            connect(acao, &QAction::triggered, this, [this] {
                // the menu item clicks the button
                if (QToolButton *b = botao(QStringLiteral("sbt_ManualdeInstrucoes")))
                    b->click();
            });
        else if (nome == QLatin1String("RestauracaodeBackup1"))
            connect(acao, &QAction::triggered, this, &TfrmPrincipal::RestauracaodeBackup1Click);
        else if (nome == QLatin1String("CadastroDeUsuarios"))
            connect(acao, &QAction::triggered, this, &TfrmPrincipal::CadastroDeUsuariosClick);
        else if (nome == QLatin1String("TrocarSenha"))
            connect(acao, &QAction::triggered, this, &TfrmPrincipal::TrocarSenhaClick);
        else if (nome == QLatin1String("EncerraSistema"))
            connect(acao, &QAction::triggered, this, &TfrmPrincipal::EncerraSistemaClick);
        else
            connect(acao, &QAction::triggered, this, [this, nome] { ItemClick(nome, false); });
    }
}

void TfrmPrincipal::devolveFocoDoMenu()
{
    // While any popup is open, focus is left to it.
    if (QApplication::activePopupWidget())
        return;
    // The bar keeps the focus it took for its keys (Esc closing a menu
    // hands it over) even when nothing had the focus before; the window
    // takes it back.
    if (focusWidget() == MainMenu1)
        MainMenu1->clearFocus();
    // Acts only when the window is active and no widget at all has focus, so focus already given
    // to a child is left alone.
    if (isActiveWindow() && !QApplication::focusWidget())
        setFocus(Qt::OtherFocusReason);
}

// Creates each button listed in Botoes with a standard icon and two caption labels, then connects
// its click.
void TfrmPrincipal::criaBotoes()
{
    QFont fonteRotulo = font();
    for (const auto &linha : FrmPrincipalTexts::Botoes) {
        const QString nome = QLatin1String(linha.nome);
        auto *b = new QToolButton(m_area);
        b->setObjectName(nome);
        b->setAutoRaise(true);
        b->setFixedSize(LarguraBotao, LarguraBotao);
        b->setIcon(style()->standardIcon(iconeDoBotao(nome)));
        b->setIconSize(QSize(32, 32));
        m_botoes.insert(nome, b);
        for (int i = 0; i < 2; ++i) {
            auto *r = new QLabel(m_area);
            r->setObjectName(QLatin1String(i == 0 ? linha.rotulo1 : linha.rotulo2));
            r->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            r->setFont(fonteRotulo);
            // The key is the button name plus index 0 or 1, as in sbt_Recibo0; rotulo() turns its
            // one-based line into this index.
            m_rotulos.insert(nome + QString::number(i), r);
        }
        if (nome == QLatin1String("sbt_Sair"))
            connect(b, &QToolButton::clicked, this, &TfrmPrincipal::EncerraSistemaClick);
        else if (nome == QLatin1String("sbt_Recibo"))
            connect(b, &QToolButton::clicked, this, &TfrmPrincipal::Recibo1Click);
        else if (nome == QLatin1String("sbt_ManualdeInstrucoes"))
            connect(b, &QToolButton::clicked, this, &TfrmPrincipal::sbt_ManualdeInstrucoesClick);
        else {
            // Finds the menu item whose botao field names this button; if several match, the last
            // wins, and if none does the name stays empty.
            QString itemDoBotao;
            for (const auto &m : FrmPrincipalTexts::ItensMenu)
                if (m.botao && nome == QLatin1String(m.botao))
                    itemDoBotao = QLatin1String(m.nome);
            // Goes through ItemClick as a button click, so desabilitaBotao may disable this very
            // button.
            connect(b, &QToolButton::clicked, this, [this, itemDoBotao] { ItemClick(itemDoBotao, true); });
        }
    }
}

// Lines are one-based here: rotulo(b, 1) is the label stored under b + "0", and an unknown button
// or line gives null.
QLabel *TfrmPrincipal::rotulo(const QString &botao, int linha) const
{
    return m_rotulos.value(botao + QString::number(linha - 1));
}

// Applies one language's texts to every menu item, caption and button tooltip, then lays the bar
// out again because caption widths changed.
void TfrmPrincipal::defineLegendas(const QString &idioma)
{
    // An unknown language code changes nothing.
    if (IndiceIdioma(idioma) < 0)
        return;
    for (const auto &linha : FrmPrincipalTexts::ItensMenu)
        if (QAction *a = item(QLatin1String(linha.nome)))
            a->setText(texto(linha.legenda, idioma));
    QFont fonteRotulo = font();
    // Language code F uses a 7-point caption font; every other language keeps the window font.
    if (idioma == QLatin1String("F"))
        fonteRotulo.setPointSize(7);
    for (const auto &linha : FrmPrincipalTexts::Botoes) {
        const QString nome = QLatin1String(linha.nome);
        QLabel *r1 = rotulo(nome, 1);
        QLabel *r2 = rotulo(nome, 2);
        r1->setFont(fonteRotulo);
        r2->setFont(fonteRotulo);
        r1->setText(texto(linha.linha1, idioma));
        r2->setText(texto(linha.linha2, idioma));
        // Joins both caption lines, so "A" and "B" give "A B"; trimming drops the stray space when
        // one line is empty.
        const QString dica = (r1->text() + QLatin1Char(' ') + r2->text()).trimmed();
        botao(nome)->setToolTip(dica);
        botao(nome)->setAccessibleName(dica);
    }
    LayoutBotoes(m_escondeMensagens);
}

// Places the buttons left to right with one step and centres both caption lines under each,
// showing or hiding the messages button and its menu item; sbt_Sair is placed by FormResize
// instead.
void TfrmPrincipal::LayoutBotoes(bool escondeMensagens)
{
    // Stored so defineLegendas can lay the bar out again with the same choice.
    m_escondeMensagens = escondeMensagens;
    const QString mensagens = QStringLiteral("sbt_MensagemDoUsuario");
    botao(mensagens)->setVisible(!escondeMensagens);
    rotulo(mensagens, 1)->setVisible(!escondeMensagens);
    rotulo(mensagens, 2)->setVisible(!escondeMensagens);
    if (QAction *a = item(QStringLiteral("MensagensDoUsurario")))
        a->setVisible(!escondeMensagens);

    // The step fits the widest caption, so no two captions meet.
    int largura = PassoBotoes - 4;
    for (const auto &linha : FrmPrincipalTexts::Botoes)
        for (int i = 1; i <= 2; ++i) {
            QLabel *r = rotulo(QLatin1String(linha.nome), i);
            largura = qMax(largura, r->fontMetrics().horizontalAdvance(r->text()) + 4);
        }
    // A widest caption of 80 gives largura 84, step max(64, 86) = 86 and first left edge max(5,
    // 35/2+1) = 18; the centre is 42, so the first caption spans 0 to 84. With no wide caption:
    // 60, step 64, left 6, caption from 0.
    const int passo = qMax(PassoBotoes, largura + 2);
    int esquerda = qMax(5, (largura - LarguraBotao) / 2 + 1);

    for (const auto &linha : FrmPrincipalTexts::Botoes) {
        const QString nome = QLatin1String(linha.nome);
        if (nome == QLatin1String("sbt_Sair"))
            continue;
        QToolButton *b = botao(nome);
        if (b->isHidden() && nome == mensagens)
            continue;  // a hidden button leaves no gap
        b->move(esquerda, TopoBotoes);
        const int centro = esquerda + LarguraBotao / 2;
        rotulo(nome, 1)->setGeometry(centro - largura / 2, TopoRotulo1, largura, 13);
        rotulo(nome, 2)->setGeometry(centro - largura / 2, TopoRotulo2, largura, 13);
        esquerda += passo;
    }
    // Places sbt_Sair and the picture for the new captions.
    FormResize();
}

// Redoes everything that depends on the area's size: centres the picture, stretches the frame and
// hint lines, and places sbt_Sair 70 pixels from the right edge.
void TfrmPrincipal::FormResize()
{
    const int w = m_area->width();
    const int h = m_area->height();
    Image1->move((w - Image1->width()) / 2, (h - Image1->height()) / 2);
    // Remembered so that Recibo1Click can put the picture back here after its window closes.
    m_lugarImagem = Image1->pos();
    // Clamped at zero so that a very narrow area never yields a negative width.
    bvl_Botoes->setFixedWidth(qMax(0, w - 15));

    QToolButton *sair = botao(QStringLiteral("sbt_Sair"));
    sair->move(w - 70, TopoBotoes);
    for (int i = 1; i <= 2; ++i) {
        QLabel *r = rotulo(QStringLiteral("sbt_Sair"), i);
        // The sbt_Sair captions are sized to their own text, not to the shared width, then set to
        // 13 pixels high.
        r->adjustSize();
        r->resize(r->width(), 13);
        // centred under the button; Spanish "Salida" sits 4 pixels further left
        int esquerda = w - 70 + LarguraBotao / 2 - r->width() / 2;
        if (IdiomaAtual == QLatin1String("E"))
            esquerda -= 4;
        // Kept 2 pixels inside the right edge: for w 800 and a 60-pixel caption, 730 + 24 - 30 =
        // 724 is below 738, so 724 stands.
        r->move(qMin(esquerda, w - r->width() - 2), i == 1 ? TopoRotulo1 : TopoRotulo2);
    }
    for (QLabel *l : {lbl_MensagemSenha1, lbl_MensagemSenha2, lbl_MensagemSenha3, lbl_MensagemSenha4})
        l->setFixedWidth(w);
}

void TfrmPrincipal::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The area's own resize is also handled in eventFilter, because the area changes size when the
    // bars do, not only when the window does.
    FormResize();
}

// ---------------------------------------------------------------------------

bool TfrmPrincipal::FormCreate()
{
    // The parameters read here decide whether the login is due.
    const Parametros parametros;
    // 1. the login, when due
    if (Principal::LoginDevido(parametros.reserva(), parametros.escondeSenha())) {
        ControleUsuarios controle(dmPrincipal->database(), m_instalacao.loginAdministrador,
                                  m_instalacao.senhaInicialAdministrador);
        // A cancelled or failed login returns before any rights are applied; runKrv then deletes
        // the window.
        if (!ExecutaLogin(controle, IdiomaAtual, this))
            return false;
    }
    // 2. the rights on the menu items and their buttons; 4. "Corrigir Sequencial"
    aplicaDireitos();
    // 3. the status bar
    escreveBarraStatus();
    // Fills the clock now, so it shows before the first timeout.
    Timer1Timer();
    Timer1->start();
    return true;
}

// Enables each menu command by TemDireito; a denied command also disables its linked button, and
// an allowed one never enables a button here.
void TfrmPrincipal::aplicaDireitos()
{
    const bool corrige = Parametros().corrigeSequencial();
    for (const auto &linha : FrmPrincipalTexts::ItensMenu) {
        // Top-level menus carry no right.
        if (!linha.pai)
            continue;
        const QString nome = QLatin1String(linha.nome);
        QAction *a = item(nome);
        bool habilitado = TemDireito(nome);
        // CorrigeSequencial1 also needs the corrigeSequencial parameter, which decides whether it
        // is visible at all.
        if (nome == QLatin1String("CorrigeSequencial1")) {
            a->setVisible(corrige);
            habilitado = habilitado && corrige;
        }
        a->setEnabled(habilitado);
        if (linha.botao && !habilitado)
            botao(QLatin1String(linha.botao))->setEnabled(false);
    }
}

// Writes the program version and user name into the first two panels; without a session user the
// user label stands alone.
void TfrmPrincipal::escreveBarraStatus()
{
    if (IndiceIdioma(IdiomaAtual) < 0)
        return;
    Painel0->setText(texto(FrmPrincipalTexts::PainelSistema, IdiomaAtual) + VersaoSistema);
    const auto &u = Sessao::usuario();
    Painel1->setText(texto(FrmPrincipalTexts::PainelUsuario, IdiomaAtual) + (u ? u->nome : QString()));
}

void TfrmPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Limits FormShow to the first show; later shows, after a hide or a minimise, run only the
    // base handling.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

// Prepares the window on its first show: the button bar, the register datasets, and then line one
// as either start hints or the site address.
void TfrmPrincipal::FormShow()
{
    Parametros parametros;
    // 1. the button bar by ESCONDEBOTOES
    if (dmPrincipal)
        dmPrincipal->EscondeMostraBotoes();
    // 2. the registers' datasets, open for the whole run
    if (dmPrincipal) {
        dmPrincipal->cds_ContaCadastra->open();
        dmPrincipal->cds_CategoriaCadastra->open();
        dmPrincipal->cds_SubCategoriaCadastra->open();
    }
    // 3.
    lbl_MensagemSenha1->show();
    // 4. the start hints and the start counter
    const QString reserva = parametros.reserva();
    // When hints are due all four lines show them; otherwise line one alone may show the site.
    if (Principal::DicasDevidas(reserva, parametros.escondeSenha())) {
        // The stored access count feeds the hint texts and then goes up by one: a count of 3 is
        // saved as 4 for the next start.
        const int n = Reserva::numeroAcessos(reserva);
        ControleUsuarios controle(dmPrincipal->database(), m_instalacao.loginAdministrador,
                                  m_instalacao.senhaInicialAdministrador);
        const Principal::Dicas dicas
            = Principal::TextosDicas(IdiomaAtual, n, m_instalacao.loginAdministrador,
                                     m_instalacao.senhaInicialAdministrador, controle.senhaInicialValida());
        lbl_MensagemSenha1->setText(dicas.linha1);
        lbl_MensagemSenha2->setText(dicas.linha2);
        lbl_MensagemSenha3->setText(dicas.linha3);
        lbl_MensagemSenha4->setText(dicas.linha4);
        for (QLabel *l : {lbl_MensagemSenha2, lbl_MensagemSenha3, lbl_MensagemSenha4})
            l->show();
        // a refused store leaves the counter as it was; the hints stay
        parametros.defineContadorAcessos(n + 1);
        parametros.grava();
        // Line one now holds a hint, so clicking it does nothing.
        m_linhaUmSite = false;
    } else {
        // 5. the maker's web address, 7 pixels lower
        lbl_MensagemSenha1->move(lbl_MensagemSenha1->x(), lbl_MensagemSenha1->y() + 7);
        lbl_MensagemSenha1->setText(Principal::SiteDoIdioma(m_instalacao, IdiomaAtual));
        m_linhaUmSite = true;
        // 6.
        lbl_MensagemSenha1->setVisible(parametros.mostraSite());
    }
    lbl_MensagemSenha1->setProperty("mostraSite", m_linhaUmSite);
    // 7. captions of the language
    if (IdiomaAtual != QLatin1String("P"))
        defineLegendas(IdiomaAtual);
    // 8. and 9. "Restauração de Backup" and the users' items follow the rights
    // like every item (the administrator has every right); nothing to undo.
    FormResize();
}

void TfrmPrincipal::Timer1Timer()
{
    // Writes the current time, formatted for the current language, into the clock panel.
    Painel2->setText(Principal::TextoRelogio(Principal::Agora(), IdiomaAtual));
}

// ---------------------------------------------------------------------------

bool TfrmPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    // The resize is not consumed, so it still reaches the area.
    if (objeto == m_area && evento->type() == QEvent::Resize)
        FormResize();
    if (objeto == lbl_MensagemSenha1) {
        switch (evento->type()) {
        case QEvent::Enter:
            lbl_MensagemSenha1->setCursor(m_linhaUmSite ? Qt::PointingHandCursor : Qt::ArrowCursor);
            break;
        case QEvent::Leave:
            lbl_MensagemSenha1->setCursor(Qt::ArrowCursor);
            break;
        case QEvent::MouseButtonRelease:
            lbl_MensagemSenha1Click();
            // Consumed, so the release goes no further.
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// Opens the site shown in line one when that line holds a site and a connection exists; without a
// connection it shows a message instead.
void TfrmPrincipal::lbl_MensagemSenha1Click()
{
    if (!m_linhaUmSite)
        return;  // a start hint
    if (HaConexaoInternet()) {
        // The address is derived from the label's displayed text, the site FormShow wrote there
        // for the current language.
        abreSite(QUrl(Principal::UrlSite(lbl_MensagemSenha1->text())));
        return;
    }
    CaixaMensagem(texto(FrmPrincipalTexts::TituloMensagem, IdiomaAtual),
                  texto(FrmPrincipalTexts::SemConexaoInternet, IdiomaAtual), 64);
}

// Shows a dialog modally over the whole application and deletes it afterwards; the QPointer makes
// the delete a no-op if the dialog already deleted itself during exec.
void TfrmPrincipal::mostraModal(QDialog *janela)
{
    QPointer<QDialog> j(janela);
    j->setWindowModality(Qt::ApplicationModal);
    j->exec();
    delete j.data();
}

void TfrmPrincipal::ItemClick(const QString &itemMenu, bool origemBotao)
{
    // A refused item does nothing and shows no message.
    if (!TemDireito(itemMenu))
        return;
    const FabricaJanela fabrica = fabricas().value(itemMenu);
    if (!fabrica)
        return;  // no window there yet
    const FrmPrincipalTexts::ItemMenu *linha = FrmPrincipalTexts::itemMenu(itemMenu);
    // The button is disabled before the window is created, so it stays off while the modal window
    // runs.
    if (linha && linha->botao && desabilitaBotao(itemMenu, origemBotao))
        botao(QLatin1String(linha->botao))->setEnabled(false);
    // A null from the factory shows nothing.
    if (QDialog *janela = fabrica(this))
        mostraModal(janela);
}

// Works like ItemClick for Recibo1 but clears the hint area while the receipt window runs: hint
// lines are hidden and then given back their tops and visibility, while a site line is moved 15
// pixels up instead.
void TfrmPrincipal::Recibo1Click()
{
    const QString nome = QStringLiteral("Recibo1");
    if (!TemDireito(nome))
        return;
    const FabricaJanela fabrica = fabricas().value(nome);
    if (!fabrica)
        return;
    QLabel *linhas[4] = {lbl_MensagemSenha1, lbl_MensagemSenha2, lbl_MensagemSenha3, lbl_MensagemSenha4};
    bool escondidas[4] = {};
    // The receipt button is disabled on every click, whatever its source.
    botao(QStringLiteral("sbt_Recibo"))->setEnabled(false);
    const bool site = m_linhaUmSite;
    if (!site) {
        for (int i = 0; i < 4; ++i) {
            // Tops and visibility are recorded, so both are restored after the window closes,
            // whatever moved the lines meanwhile.
            m_topos[i] = linhas[i]->y();
            escondidas[i] = linhas[i]->isHidden();
            linhas[i]->hide();
        }
    } else {
        MoveMensagemSenha1(-15);
    }
    if (QDialog *janela = fabrica(this))
        mostraModal(janela);
    if (!site) {
        for (int i = 0; i < 4; ++i) {
            linhas[i]->move(linhas[i]->x(), m_topos[i]);
            linhas[i]->setVisible(!escondidas[i]);
        }
    }
    // The picture goes back to where FormResize last centred it.
    Image1->move(m_lugarImagem);
}

void TfrmPrincipal::sbt_ManualdeInstrucoesClick()
{
    if (!TemDireito(QStringLiteral("ManualdeInstrucoes1")))
        return;
    // Opens the manual for the current language; an empty path or one that is not a regular file
    // gives a not-found message.
    const QString arquivo = Principal::ArquivoManual(PastaPrograma, IdiomaAtual);
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) {
        DesktopFiles::open(arquivo);
        return;
    }
    CaixaMensagem(texto(FrmPrincipalTexts::TituloMensagem, IdiomaAtual),
                  texto(FrmPrincipalTexts::ManualNaoEncontrado, IdiomaAtual), 64);
}

void TfrmPrincipal::RestauracaodeBackup1Click()
{
    if (!TemDireito(QStringLiteral("RestauracaodeBackup1")))
        return;
    // The restore program starts detached, so this program keeps running beside it.
    const QString programa = Principal::ProgramaRestauracao(PastaPrograma);
    if (QFileInfo(programa).isFile()) {
        iniciaPrograma(programa);
        return;
    }
    // These two texts come straight from UTF-8 constants, not from the per-language tables.
    CaixaMensagem(QString::fromUtf8(FrmPrincipalTexts::TituloRestauracao),
                  QString::fromUtf8(FrmPrincipalTexts::RestauracaoNaoEncontrada), 64);
}

void TfrmPrincipal::CadastroDeUsuariosClick()
{
    if (!TemDireito(QStringLiteral("CadastroDeUsuarios")))
        return;
    ControleUsuarios controle(dmPrincipal->database(), m_instalacao.loginAdministrador,
                              m_instalacao.senhaInicialAdministrador);
    // The users' tables must be ready before the users window opens; on failure the controller's
    // last error is shown and nothing opens.
    if (!controle.preparaTabelas()) {
        CaixaMensagem(texto(FrmPrincipalTexts::TituloMensagem, IdiomaAtual), controle.ultimoErro(), 64);
        return;
    }
    // Offers only the items that can carry a right, each paired with its caption in the current
    // language.
    QList<QPair<QString, QString>> itens;
    for (const auto &linha : FrmPrincipalTexts::ItensMenu)
        if (ControleUsuarios::itemComDireito(QLatin1String(linha.nome)))
            itens.append({QLatin1String(linha.nome), texto(linha.legenda, IdiomaAtual)});
    mostraModal(new TfrmCadastroUsuarios(controle, itens, IdiomaAtual, this));
}

void TfrmPrincipal::TrocarSenhaClick()
{
    if (!TemDireito(QStringLiteral("TrocarSenha")))
        return;
    ControleUsuarios controle(dmPrincipal->database(), m_instalacao.loginAdministrador,
                              m_instalacao.senhaInicialAdministrador);
    // The controller lives on the stack for the whole password change.
    ExecutaTrocaSenha(controle, IdiomaAtual, this);
}

void TfrmPrincipal::EncerraSistemaClick()
{
    // Closing deletes the window through WA_DeleteOnClose; runKrv's QPointer then sees null.
    close();
}

void TfrmPrincipal::keyPressEvent(QKeyEvent *event)
{
    // Escape both closes the window and asks the event loop to quit, so the program ends even if
    // another top-level window remains.
    if (event->key() == Qt::Key_Escape) {
        close();
        QCoreApplication::quit();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

void TfrmPrincipal::HabilitaBotao(const QString &nome)
{
    // Unknown button names are ignored.
    if (QToolButton *b = botao(nome))
        b->setEnabled(true);
}

void TfrmPrincipal::MostraImagem(bool mostra)
{
    Image1->setVisible(mostra);
}

void TfrmPrincipal::MoveMensagemSenha1(int deslocamento)
{
    // Moves only vertically; a positive offset moves down.
    lbl_MensagemSenha1->move(lbl_MensagemSenha1->x(), lbl_MensagemSenha1->y() + deslocamento);
}

void TfrmPrincipal::MostraCorrigeSequencial(bool mostra)
{
    QAction *a = item(QStringLiteral("CorrigeSequencial1"));
    a->setVisible(mostra);
    // Being visible does not make it enabled: the right is still required.
    a->setEnabled(mostra && TemDireito(QStringLiteral("CorrigeSequencial1")));
}

void TfrmPrincipal::DefineJanela(const QString &itemMenu, FabricaJanela fabrica)
{
    // Registering the same item again replaces the earlier factory.
    fabricas().insert(itemMenu, std::move(fabrica));
}

void TfrmPrincipal::DefineInicioPrograma(std::function<bool(const QString &)> inicia)
{
    // Passing an empty function brings back the QProcess default.
    trocaInicioPrograma() = std::move(inicia);
}

void TfrmPrincipal::DefineAberturaSite(std::function<bool(const QUrl &)> abre)
{
    // Passing an empty function brings back the QDesktopServices default.
    trocaAberturaSite() = std::move(abre);
}
