/*
 * Routes every program message either to a modal dialog or, when a script is installed, to that
 * script, and returns the chosen button's result code, also left in RespostaMensagem. FormatoCaixa
 * splits the type into an icon (upper bits) and a button set (low four bits), and the dialog and a
 * script see that same format. The caption language and the script are held in function-local
 * statics, set through DefineFonteIdiomaCaixaMensagem and DefineRoteiroCaixaMensagem;
 * CaixaMensagemRoteirizada installs itself as the script while it lives. The dialog clears
 * RespostaMensagem when shown and refuses to close until a button or its timer sets it.
 */
#include "core/caixamensagem.h"

#include "core/aplicatextos.h"
#include "core/caixamensagemtexts.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/parametros.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

// Written by responde in the dialog or by a script's answer; CaixaMensagem returns it once the box
// is over.
int RespostaMensagem = 0;

namespace {

using CaixaMensagemTexts::AcaoCaixa;
using CaixaMensagemTexts::Acoes;

// Actions of each button set, right to left (btnUm, btnDois, btnTres).
const char *const ConjuntosDeBotoes[][3] = {
    {"actOK", nullptr, nullptr},
    {"actOK", "actCancelar", nullptr},
    {"actAnular", "actRepetir", "actIgnorar"},
    {"actCancelar", "actNAO", "actSIM"},
    {"actNAO", "actSIM", nullptr},
    {"actRepetir", "actCancelar", nullptr},
};

// Clears the low four bits, which hold the button set: type 36 becomes 32 for the icon while 36 %
// 16 = 4 picks the No/Yes row. A value matching no icon gives an empty name, and then no icon is
// shown.
const char *iconeDoTipo(int tipo)
{
    switch (tipo / 16 * 16) {
    case IconeErro: return "imgERR";
    case IconePergunta: return "imgQST";
    case IconeAdvertencia: return "imgADV";
    case IconeInformacao: return "imgINF";
    default: return "";
    }
}

// Finds the action by name in Acoes; a language whose caption is null takes the Portuguese one. A
// name not in the table gives an empty button with result 0.
BotaoMensagem botaoDaAcao(const char *nome, const QString &idioma)
{
    for (const AcaoCaixa &a : Acoes) {
        if (qstrcmp(a.nome, nome) == 0) {
            QString legenda = a.legenda.em(idioma);
            if (legenda.isNull())
                legenda = a.legenda.em(QStringLiteral("P"));
            return {QString::fromLatin1(a.nome), legenda, a.resultado};
        }
    }
    return {};
}

// Function-local statics built on first use hold the installed script and the language source; an
// empty function means none is installed.
RoteiroCaixaMensagem &roteiroAtual()
{
    static RoteiroCaixaMensagem roteiro;
    return roteiro;
}

std::function<QString()> &fonteIdioma()
{
    static std::function<QString()> fonte;
    return fonte;
}

} // namespace


int FormatoCaixaMensagem::resultadoEm(PosicaoBotao p) const
{
    const auto &b = botao(p);
    return b ? b->resultado : 0;
}

FormatoCaixaMensagem FormatoCaixa(int tipo, int botaoPadrao, const QString &idioma)
{
    FormatoCaixaMensagem f;
    f.icone = QString::fromLatin1(iconeDoTipo(tipo));
    // Example: type 37 gives row 5 (Repeat, Cancel), while type 70 gives row 6, past the table's
    // six rows, and falls back to the OK set.
    int conjunto = tipo >= 0 ? tipo % 16 : -1;
    if (conjunto < 0 || conjunto >= int(std::size(ConjuntosDeBotoes)))
        conjunto = BotoesOK;
    for (int i = 0; i < 3; ++i) {
        if (const char *nome = ConjuntosDeBotoes[conjunto][i])
            f.botoes[i] = botaoDaAcao(nome, idioma);
    }
    const PosicaoBotao pedido = botaoPadrao == 0 ? PosicaoBotao::Direita
        : botaoPadrao == 1                      ? PosicaoBotao::Meio
                                                : PosicaoBotao::Esquerda;
    // Example: type 64 with botaoPadrao 1 asks for the middle place, but the OK set fills only the
    // right one, so the focus stays on the right.
    f.focado = f.botao(pedido) ? pedido : PosicaoBotao::Direita;
    return f;
}

void DefineFonteIdiomaCaixaMensagem(std::function<QString()> fonte)
{
    fonteIdioma() = std::move(fonte);
}

QString IdiomaCaixaMensagem()
{
    // Without a source, IdiomaAtual is read at each call.
    return fonteIdioma() ? fonteIdioma()() : IdiomaAtual;
}

void LigaCaixaMensagemAoBanco()
{
    DefineFonteIdiomaCaixaMensagem([] {
        // A new Parametros is built each time a box asks for its language; until it is available,
        // IdiomaAtual stands.
        const Parametros parametros;
        return parametros.disponivel() ? parametros.idioma() : IdiomaAtual;
    });
}

void DefineRoteiroCaixaMensagem(RoteiroCaixaMensagem roteiro)
{
    roteiroAtual() = std::move(roteiro);
}

int CaixaMensagem(const QString &titulo, const QString &texto, int tipo, int segundos,
                  int botaoPadrao)
{
    // Read once, so the script's call and the dialog's captions share the same language.
    const QString idioma = IdiomaCaixaMensagem();
    if (const RoteiroCaixaMensagem &roteiro = roteiroAtual()) {
        // Cleared before the script runs, so the global does not keep the previous box's answer
        // while this one is pending.
        RespostaMensagem = 0;
        const ChamadaCaixaMensagem chamada{titulo, texto, tipo, segundos, botaoPadrao, idioma,
                                           FormatoCaixa(tipo, botaoPadrao, idioma)};
        RespostaMensagem = roteiro(chamada);
        return RespostaMensagem;
    }
    // Parented to the active window, if any; exec blocks until responde sets the global and ends
    // the dialog.
    TfrmCaixaMsg caixa(titulo, texto, tipo, segundos, botaoPadrao, idioma,
                       QApplication::activeWindow());
    caixa.exec();
    return RespostaMensagem;
}

CaixaMensagemRoteirizada::CaixaMensagemRoteirizada()
{
    // The lambda captures this, which is why copying is deleted; the destructor clears the script
    // before the object goes away.
    DefineRoteiroCaixaMensagem([this](const ChamadaCaixaMensagem &c) { return atende(c); });
}

CaixaMensagemRoteirizada::~CaixaMensagemRoteirizada()
{
    DefineRoteiroCaixaMensagem({});
}

QStringList CaixaMensagemRoteirizada::textos() const
{
    QStringList r;
    for (const ChamadaCaixaMensagem &c : m_chamadas)
        r << c.texto;
    return r;
}

int CaixaMensagemRoteirizada::atende(const ChamadaCaixaMensagem &chamada)
{
    m_chamadas.append(chamada);
    if (m_respostas.isEmpty())
        return chamada.formato.resultadoPadrao();
    const Resposta r = m_respostas.takeFirst();
    // A queued place that is empty in this box's button set answers 0, as resultadoEm gives.
    return r.porBotao ? chamada.formato.resultadoEm(PosicaoBotao(r.valor)) : r.valor;
}

// The box --------------------------------------------------------------------

namespace {

// Design size for short texts: the buttons sit at y 69, and the right one ends at 191 + 86 = 277,
// leaving a 13-pixel margin to 290.
constexpr int LarguraBase = 290;
constexpr int AlturaBase = 97;
constexpr int TopoBotoes = 69;

QLabel *novoIcone(QWidget *pai, const char *nome, QStyle::StandardPixmap figura)
{
    auto *img = new QLabel(pai);
    img->setObjectName(QString::fromLatin1(nome));
    img->setPixmap(pai->style()->standardIcon(figura, nullptr, pai).pixmap(32, 32));
    img->setGeometry(4, 4, 40, 40);
    // All four icons are built hidden; the constructor shows only the one the format names.
    img->hide();
    return img;
}

QPushButton *novoBotao(QWidget *pai, const char *nome, int esquerda)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(esquerda, TopoBotoes, 86, 24);
    // Enter presses whichever button has the focus.
    b->setAutoDefault(true);
    QFont fonte = b->font();
    fonte.setPixelSize(12);
    fonte.setBold(true);
    b->setFont(fonte);
    return b;
}

} // namespace

TfrmCaixaMsg::TfrmCaixaMsg(const QString &titulo, const QString &texto, int tipo, int segundos,
                           int botaoPadrao, const QString &idioma, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_formato(FormatoCaixa(tipo, botaoPadrao, idioma))
{
    setObjectName(QStringLiteral("frmCaixaMsg"));
    setModal(true);
    setWindowTitle(TituloTela(titulo));

    imgERR = novoIcone(this, "imgERR", QStyle::SP_MessageBoxCritical);
    imgQST = novoIcone(this, "imgQST", QStyle::SP_MessageBoxQuestion);
    imgADV = novoIcone(this, "imgADV", QStyle::SP_MessageBoxWarning);
    imgINF = novoIcone(this, "imgINF", QStyle::SP_MessageBoxInformation);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    QFont fonte = Label1->font();
    fonte.setPixelSize(15);
    Label1->setFont(fonte);
    QString linhas = texto;
    // CRLF is replaced before a lone CR; otherwise each CRLF would become two line breaks.
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    linhas.replace(u'\r', u'\n');
    Label1->setText(linhas);
    Label1->move(53, 15);
    // Sized to its text before ajustaTamanho, which computes the box from this geometry.
    Label1->adjustSize();

    btnUm = novoBotao(this, "btnUm", 191);
    btnDois = novoBotao(this, "btnDois", 101);
    btnTres = novoBotao(this, "btnTres", 11);

    auto novaAcao = [this](const char *nome) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    actOK = novaAcao("actOK");
    actCancelar = novaAcao("actCancelar");
    actAnular = novaAcao("actAnular");
    actRepetir = novaAcao("actRepetir");
    actIgnorar = novaAcao("actIgnorar");
    actSIM = novaAcao("actSIM");
    actNAO = novaAcao("actNAO");
    // acao finds each action by object name among direct children, so the seven actions above must
    // exist under the names in Acoes; each one ends the box with its own result code.
    for (const AcaoCaixa &a : Acoes) {
        QAction *acao = this->acao(QString::fromLatin1(a.nome));
        acao->setText(botaoDaAcao(a.nome, idioma).legenda);
        const int resultado = a.resultado;
        connect(acao, &QAction::triggered, this, [this, resultado] { responde(resultado); });
    }

    if (!m_formato.icone.isEmpty())
        findChild<QLabel *>(m_formato.icone)->show();
    QPushButton *botoes[3] = {btnUm, btnDois, btnTres};
    for (int i = 0; i < 3; ++i) {
        const auto &b = m_formato.botoes[i];
        // Empty places are hidden; a filled one takes its action's caption and triggers that
        // action when clicked.
        botoes[i]->setVisible(b.has_value());
        if (!b)
            continue;
        QAction *acao = this->acao(b->acao);
        botoes[i]->setText(acao->text());
        connect(botoes[i], &QPushButton::clicked, acao, &QAction::trigger);
    }

    ajustaTamanho();

    TTempo = new QTimer(this);
    TTempo->setObjectName(QStringLiteral("TTempo"));
    TTempo->setSingleShot(true);
    // The automatic close answers as OK.
    connect(TTempo, &QTimer::timeout, this, [this] { responde(RespostaOK); });
    if (segundos > 0)
        TTempo->start(segundos * 1000);
}

QAction *TfrmCaixaMsg::acao(const QString &nome) const
{
    return findChild<QAction *>(nome, Qt::FindDirectChildrenOnly);
}

void TfrmCaixaMsg::responde(int resultado)
{
    // Set before done so CaixaMensagem returns it; the timer is stopped so a pending timeout
    // cannot answer a second time.
    RespostaMensagem = resultado;
    TTempo->stop();
    done(resultado);
}

// The box keeps its size for the program's short texts and grows for longer
// ones, the buttons staying below the text at the right.
void TfrmCaixaMsg::ajustaTamanho()
{
    const QRect texto = Label1->geometry();
    // Example: a label ending at x 350 and y 80 gives width 363 and desce 20, so the buttons move
    // 73 right to y 89 and the box becomes 363 by 117.
    const int largura = qMax(LarguraBase, texto.right() + 13);
    const int desce = qMax(0, texto.bottom() + 9 - TopoBotoes);
    const int direita = largura - LarguraBase;
    for (QPushButton *b : {btnUm, btnDois, btnTres})
        b->move(b->x() + direita, TopoBotoes + desce);
    setFixedSize(largura, AlturaBase + desce);
}

void TfrmCaixaMsg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on its own screen, or on the primary one when it has none yet.
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    QPushButton *botoes[3] = {btnUm, btnDois, btnTres};
    QPushButton *focado = botoes[int(m_formato.focado)];
    focado->setDefault(true);
    focado->setFocus(Qt::OtherFocusReason);
    // Cleared on every show, so closeEvent refuses the window's close until a button or the timer
    // answers.
    RespostaMensagem = 0;
}

void TfrmCaixaMsg::closeEvent(QCloseEvent *event)
{
    // Only a button (or the automatic close) ends the box.
    if (RespostaMensagem == 0)
        event->ignore();
    else
        event->accept();
}

void TfrmCaixaMsg::reject()
{
    // Esc does nothing.
}
