/*
 * Builds and runs the contact dialog. It has an explanation label, five radio buttons for the kind
 * of message, a label with the matching destination address, a plain-text editor, and send, clear
 * and exit buttons. The first show switches the texts to the current language, clears the editor
 * and hides the main window's image. Sending checks the connection, the text and the user's
 * e-mail, then composes the message from the chosen kind and the installation data and sends it
 * over SMTP while the cursor waits. Exiting, by the button or by Esc, re-enables the main window's
 * button and shows its image again.
 */
#include "core/frmsuportetecnico.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/conexaointernet.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/janelaprincipal.h"
#include "core/parametros.h"
#include "core/suportetecnicotexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

// Points at the live dialog. The constructor sets it and the destructor clears it, but only while
// it still points at that same instance.
TfrmSuporteTecnico *frmSuporteTecnico = nullptr;

namespace {

// A function-local static, so the hook is shared by every instance and is empty until
// `DefineDialogoFalha` sets it.
std::function<void(const QString &)> &dialogoFalha()
{
    static std::function<void(const QString &)> f;
    return f;
}

// Shows a text in the current language with an optional suffix. If the language has no cell, the
// result is null and nothing is shown at all; there is no Portuguese fallback here.
void mensagem(const TextoIdiomas &texto, int tipo = TipoInformacao, const QString &sufixo = QString())
{
    const QString t = texto.em(IdiomaAtual);
    if (!t.isNull())
        CaixaMensagem(TituloMensagem(IdiomaAtual), t + sufixo, tipo, 0, 0);
}

} // namespace

TfrmSuporteTecnico::TfrmSuporteTecnico(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The dialog is registered as current before any of its widgets exist.
    frmSuporteTecnico = this;
    setObjectName(QStringLiteral("frmSuporteTecnico"));
    const auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    // `autoDefault` is false so that no button becomes the dialog's default and Return never
    // triggers one by accident.
    const auto botao = [this](const char *nome, QStyle::StandardPixmap icone) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setIcon(style()->standardIcon(icone));
        b->setAutoDefault(false);
        return b;
    };
    lbl_TextoExplicativoSuporteTecnico = rotulo("lbl_TextoExplicativoSuporteTecnico");
    lbl_TextoExplicativoSuporteTecnico->setWordWrap(false);
    gb_OpcoesComunicacao = new QGroupBox(this);
    gb_OpcoesComunicacao->setObjectName(QStringLiteral("gb_OpcoesComunicacao"));
    QRadioButton *radios[5];
    const char *nomes[5] = {"rb_SuporteTecnico", "rb_Criticas", "rb_Sugestoes", "rb_Opinioes", "rb_Contato"};
    auto *opcoes = new QHBoxLayout(gb_OpcoesComunicacao);
    // The radio button's position in `nomes` is the `Tipo` value passed on click, so the order of
    // `nomes` must match the enum's order.
    for (int i = 0; i < 5; ++i) {
        radios[i] = new QRadioButton(gb_OpcoesComunicacao);
        radios[i]->setObjectName(QLatin1String(nomes[i]));
        opcoes->addWidget(radios[i]);
        const auto tipo = SuporteTecnico::Tipo(i);
        connect(radios[i], &QRadioButton::clicked, this, [this, tipo] { TipoClick(tipo); });
    }
    rb_SuporteTecnico = radios[0];
    rb_Criticas = radios[1];
    rb_Sugestoes = radios[2];
    rb_Opinioes = radios[3];
    rb_Contato = radios[4];
    // Checked by default so that `tipoEscolhido` normally finds a checked button and the first
    // shown address matches it.
    rb_SuporteTecnico->setChecked(true);
    lbl_OuUtilize = rotulo("lbl_OuUtilize");
    lbl_EnviaMensagemEmail = rotulo("lbl_EnviaMensagemEmail");
    // Made selectable so the user can copy the address into another mail program.
    lbl_EnviaMensagemEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrito = lbl_EnviaMensagemEmail->font();
    negrito.setBold(true);
    lbl_EnviaMensagemEmail->setFont(negrito);
    re_MensagemSuporteTecnico = new QTextEdit(this);
    re_MensagemSuporteTecnico->setObjectName(QStringLiteral("re_MensagemSuporteTecnico"));
    re_MensagemSuporteTecnico->setAcceptRichText(false);
    re_MensagemSuporteTecnico->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sbt_SolicitacaoSuporteTecnico = botao("sbt_SolicitacaoSuporteTecnico", QStyle::SP_ArrowRight);
    sbt_LimpaMensagem = botao("sbt_LimpaMensagem", QStyle::SP_DialogResetButton);
    sbt_SuporteTecnicolSair = botao("sbt_SuporteTecnicolSair", QStyle::SP_DialogCloseButton);

    auto *tudo = new QVBoxLayout(this);
    tudo->addWidget(lbl_TextoExplicativoSuporteTecnico);
    tudo->addWidget(gb_OpcoesComunicacao);
    auto *endereco = new QHBoxLayout;
    endereco->addWidget(lbl_OuUtilize);
    endereco->addWidget(lbl_EnviaMensagemEmail, 1);
    tudo->addLayout(endereco);
    tudo->addWidget(re_MensagemSuporteTecnico, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(sbt_SolicitacaoSuporteTecnico);
    botoes->addWidget(sbt_LimpaMensagem);
    botoes->addStretch();
    botoes->addWidget(sbt_SuporteTecnicolSair);
    tudo->addLayout(botoes);
    resize(760, 560);

    connect(sbt_SolicitacaoSuporteTecnico, &QPushButton::clicked, this,
            &TfrmSuporteTecnico::sbt_SolicitacaoSuporteTecnicoClick);
    connect(sbt_LimpaMensagem, &QPushButton::clicked, this, &TfrmSuporteTecnico::sbt_LimpaMensagemClick);
    connect(sbt_SuporteTecnicolSair, &QPushButton::clicked, this, &TfrmSuporteTecnico::sbt_SuporteTecnicolSairClick);
    // The Portuguese texts fill the dialog at construction; `FormShow` later replaces them with
    // those of `IdiomaAtual`.
    AplicaTextos(this, SuporteTecnicoTexts::Controles, QStringLiteral("P"));
    TextoEntrelinhado(lbl_TextoExplicativoSuporteTecnico, SuporteTecnicoTexts::Explicacao.em(QStringLiteral("P")));
}

TfrmSuporteTecnico::~TfrmSuporteTecnico()
{
    if (frmSuporteTecnico == this)
        frmSuporteTecnico = nullptr;
}

void TfrmSuporteTecnico::DefineDialogoFalha(std::function<void(const QString &)> mostra)
{
    dialogoFalha() = std::move(mostra);
}

void TfrmSuporteTecnico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // `FormShow` runs only on the first show. Later shows keep the typed text and the chosen kind.
    if (!m_mostrada)
        FormShow();
}

void TfrmSuporteTecnico::FormShow()
{
    m_mostrada = true;
    lbl_EnviaMensagemEmail->setText(SuporteTecnico::Destinatario(SuporteTecnico::Suporte, Instalacao::le(PastaPrograma)));
    // The main window's image stays hidden until the exit step shows it again.
    MostraImagemPrincipal(false);
    re_MensagemSuporteTecnico->clear();
    AplicaTextos(this, SuporteTecnicoTexts::Controles, IdiomaAtual);
    const QString explicacao = SuporteTecnicoTexts::Explicacao.em(IdiomaAtual);
    // A null explanation in the current language leaves the Portuguese text set by the
    // constructor.
    if (!explicacao.isNull())
        TextoEntrelinhado(lbl_TextoExplicativoSuporteTecnico, explicacao);
}

SuporteTecnico::Tipo TfrmSuporteTecnico::tipoEscolhido() const
{
    const QRadioButton *radios[5] = {rb_SuporteTecnico, rb_Criticas, rb_Sugestoes, rb_Opinioes, rb_Contato};
    for (int i = 0; i < 5; ++i)
        if (radios[i]->isChecked())
            return SuporteTecnico::Tipo(i);
    // If no radio button is checked, the kind defaults to `Suporte`.
    return SuporteTecnico::Suporte;
}

void TfrmSuporteTecnico::TipoClick(SuporteTecnico::Tipo tipo)
{
    lbl_EnviaMensagemEmail->setText(SuporteTecnico::Destinatario(tipo, Instalacao::le(PastaPrograma)));
}

void TfrmSuporteTecnico::sbt_SolicitacaoSuporteTecnicoClick()
{
    using V = SuporteTecnico::Verificacao;
    const QString texto = re_MensagemSuporteTecnico->toPlainText();
    const QString email = Parametros().emailUsuario();
    // Each result other than `Ok` shows its own message and returns, leaving the text in the
    // editor. An empty message also puts the focus back in the editor.
    switch (SuporteTecnico::Verifica(HaConexaoInternet(), texto, email)) {
    case V::SemConexao:
        mensagem(SuporteTecnicoTexts::SemConexao);
        return;
    case V::MensagemVazia:
        mensagem(SuporteTecnicoTexts::MensagemVazia);
        re_MensagemSuporteTecnico->setFocus();
        return;
    case V::SemEndereco:
        mensagem(SuporteTecnicoTexts::SemEndereco);
        return;
    case V::Ok:
        break;
    }
    const Instalacao instalacao = Instalacao::le(PastaPrograma);
    const SuporteTecnico::Tipo tipo = tipoEscolhido();
    // The composed message is kept in `Mensagem`, and the label then shows its actual recipient.
    Mensagem = SuporteTecnico::Compoe(tipo, email, texto, instalacao);
    lbl_EnviaMensagemEmail->setText(Mensagem.destinatario);

    // EnviaEmail: the window waits for the server.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // `envia` returns only when the server exchange ends. The wait cursor is restored before any
    // message box appears.
    const Email::Resultado r = Email::envia(ServidorSmtp::de(instalacao), Mensagem);
    QApplication::restoreOverrideCursor();
    if (r.enviado) {
        mensagem(SuporteTecnicoTexts::Enviado);
        return;
    }
    // The message stays in the window for another try.
    if (r.conectado) {
        // The server was reached but the send failed. The template's %1 and %2 receive the error's
        // name and text, and the result goes to the hook if one is set, otherwise to a warning
        // box.
        const QString falha = TextoTela(QString::fromUtf8(SuporteTecnicoTexts::Falha).arg(r.nomeErro, r.textoErro));
        if (dialogoFalha())
            dialogoFalha()(falha);
        else
            QMessageBox::warning(this, windowTitle(), falha);
    } else {
        // No connection was made. The error icon and OK button flags are added together, and the
        // suffix reads "[name] text".
        mensagem(SuporteTecnicoTexts::ErroConexao, int(IconeErro) + int(BotoesOK),
                 QStringLiteral("[%1] %2").arg(r.nomeErro, r.textoErro));
    }
}

void TfrmSuporteTecnico::sbt_LimpaMensagemClick()
{
    re_MensagemSuporteTecnico->clear();
}

void TfrmSuporteTecnico::sbt_SuporteTecnicolSairClick()
{
    // Re-enables the main window's button for this dialog. The dialog always closes as Accepted.
    HabilitaBotaoPrincipal(QStringLiteral("sbt_MensagemDoUsuario"));
    MostraImagemPrincipal(true);
    done(QDialog::Accepted);
}

void TfrmSuporteTecnico::reject()
{
    // Routes Esc and the window's close button through the same exit, so the main window's button
    // and image are always restored.
    sbt_SuporteTecnicolSairClick();
}
