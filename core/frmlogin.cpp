/*
 * Builds the login, password-change and users windows and the two flows that use them.
 * ExecutaLogin checks each pair through a lambda that records the authenticated user and the typed
 * password. The pairs come either from a test script set with DefineRoteiroLogin or from
 * TfrmLogin. When the controller asks for a new password, the same choice of script or forced
 * TfrmTrocarSenha runs before the session starts. Both password flows end in trocaComAvisos, which
 * turns the controller's refusals into messages. In TfrmCadastroUsuarios, the list selection and
 * m_novo decide what the form shows and whether saving adds or alters a user.
 */
#include "core/frmlogin.h"

#include "core/aplicatextos.h"
#include "core/coredicao.h"
#include "core/caixamensagem.h"
#include "core/frmprincipaltexts.h"
#include "core/tiposmensagem.h"
#include "core/usuariostexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using FrmPrincipalTexts::texto;

namespace {

// A function-local static, so the script exists from first use and DefineRoteiroLogin can replace
// it before any login.
RoteiroLogin &roteiro()
{
    static RoteiroLogin r;
    return r;
}

// Shows the message text in idioma, with detail (for example a controller error) appended as is,
// under the main message title.
void avisa(const QString &idioma, const TextoIdiomas &mensagem, const QString &detalhe = QString())
{
    CaixaMensagem(texto(FrmPrincipalTexts::TituloMensagem, idioma), texto(mensagem, idioma) + detalhe, 64);
}

// Every password field is built here, so none of them echoes what is typed.
QLineEdit *campoSenha(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setEchoMode(QLineEdit::Password);
    return e;
}

// A forced or chosen change: checks the confirmation, refuses a blank or
// the initial password, stores; tells the user what went wrong.
bool trocaComAvisos(ControleUsuarios &controle, int id, const QString &idioma, const QString &atual,
                    const QString &nova, const QString &confirmacao)
{
    // Checked before anything is stored, so a mismatch never reaches the controller.
    if (nova != confirmacao) {
        avisa(idioma, UsuariosTexts::ConfirmacaoNaoConfere);
        return false;
    }
    if (controle.trocaSenha(id, atual, nova))
        return true;
    // The cause of a refusal is worked out in order. First comes the blank-password code, then any
    // other error text, which is shown as detail. With no error text at all, the current password
    // is tried again: if it still authenticates, the refusal is taken as the new password
    // equalling the initial one; otherwise the current password was wrong. A missing user
    // authenticates with an empty login.
    if (controle.ultimoErro() == QLatin1String(ControleUsuarios::ErroSenhaEmBranco))
        avisa(idioma, UsuariosTexts::SenhaEmBranco);
    else if (!controle.ultimoErro().isEmpty())
        avisa(idioma, UsuariosTexts::NaoGravado, controle.ultimoErro());
    else if (controle.autentica(controle.usuario(id) ? controle.usuario(id)->login : QString(), atual))
        avisa(idioma, UsuariosTexts::SenhaIgualInicial);
    else
        avisa(idioma, UsuariosTexts::SenhaAtualInvalida);
    return false;
}

} // namespace

void DefineRoteiroLogin(RoteiroLogin r)
{
    // Moved in, so the callbacks and whatever they capture are held by the static script until it
    // is replaced.
    roteiro() = std::move(r);
}

// ---------------------------------------------------------------------------

TfrmLogin::TfrmLogin(const QString &idioma, Validacao valida, QWidget *parent)
    : QDialog(parent), m_valida(std::move(valida))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(TituloTela(texto(UsuariosTexts::TituloLogin, idioma)));
    // A title bar without close buttons, leaving Cancel and Esc as the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    edt_Usuario = new QLineEdit(this);
    edt_Usuario->setObjectName(QStringLiteral("edt_Usuario"));
    edt_Usuario->setMaxLength(30);
    edt_Senha = campoSenha(this, "edt_Senha");
    btn_Entrar = new QPushButton(texto(UsuariosTexts::BotaoEntrar, idioma), this);
    btn_Entrar->setObjectName(QStringLiteral("btn_Entrar"));
    // Enter in either field presses Entrar.
    btn_Entrar->setDefault(true);
    btn_Cancelar = new QPushButton(texto(UsuariosTexts::BotaoCancelar, idioma), this);
    btn_Cancelar->setObjectName(QStringLiteral("btn_Cancelar"));

    auto *form = new QFormLayout;
    form->addRow(texto(UsuariosTexts::RotuloUsuario, idioma), edt_Usuario);
    form->addRow(texto(UsuariosTexts::RotuloSenha, idioma), edt_Senha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btn_Entrar);
    botoes->addWidget(btn_Cancelar);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(botoes);
    setMinimumWidth(340);

    connect(btn_Entrar, &QPushButton::clicked, this, &TfrmLogin::entrar);
    connect(btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLogin::entrar()
{
    // A refused pair has already been told by valida. The password is cleared and gets focus for
    // another try, while the login stays as typed.
    if (m_valida(edt_Usuario->text(), edt_Senha->text())) {
        accept();
        return;
    }
    edt_Senha->clear();
    PassaParaCampo(edt_Senha);
}

// ---------------------------------------------------------------------------

TfrmTrocarSenha::TfrmTrocarSenha(const QString &idioma, bool obrigatoria, Troca troca, QWidget *parent)
    : QDialog(parent), m_idioma(idioma), m_troca(std::move(troca))
{
    setObjectName(QStringLiteral("frmTrocarSenha"));
    setWindowTitle(TituloTela(texto(UsuariosTexts::TituloTrocaSenha, idioma)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lbl_Aviso = new QLabel(texto(UsuariosTexts::SenhaInicialDeveSerTrocada, idioma), this);
    lbl_Aviso->setObjectName(QStringLiteral("lbl_Aviso"));
    // The warning shows only for a forced change; ExecutaLogin may replace its text.
    lbl_Aviso->setVisible(obrigatoria);
    edt_SenhaAtual = campoSenha(this, "edt_SenhaAtual");
    edt_NovaSenha = campoSenha(this, "edt_NovaSenha");
    edt_ConfirmaSenha = campoSenha(this, "edt_ConfirmaSenha");
    btn_OK = new QPushButton(texto(UsuariosTexts::BotaoOk, idioma), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setDefault(true);
    btn_Cancelar = new QPushButton(texto(UsuariosTexts::BotaoCancelar, idioma), this);
    btn_Cancelar->setObjectName(QStringLiteral("btn_Cancelar"));

    auto *form = new QFormLayout;
    // In a forced change the current-password field is hidden, so m_troca gets it empty. The
    // forced flow uses the password typed at login instead.
    if (!obrigatoria)
        form->addRow(texto(UsuariosTexts::RotuloSenhaAtual, idioma), edt_SenhaAtual);
    else
        edt_SenhaAtual->hide();
    form->addRow(texto(UsuariosTexts::RotuloNovaSenha, idioma), edt_NovaSenha);
    form->addRow(texto(UsuariosTexts::RotuloConfirmaSenha, idioma), edt_ConfirmaSenha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btn_OK);
    botoes->addWidget(btn_Cancelar);
    auto *v = new QVBoxLayout(this);
    v->addWidget(lbl_Aviso);
    v->addLayout(form);
    v->addLayout(botoes);
    setMinimumWidth(380);

    connect(btn_OK, &QPushButton::clicked, this, &TfrmTrocarSenha::confirma);
    connect(btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTrocarSenha::confirma()
{
    // A mismatch is caught here before m_troca. On a refused change the window stays open, since
    // m_troca has already told the user why.
    if (edt_NovaSenha->text() != edt_ConfirmaSenha->text()) {
        avisa(m_idioma, UsuariosTexts::ConfirmacaoNaoConfere);
        return;
    }
    if (m_troca(edt_SenhaAtual->text(), edt_NovaSenha->text()))
        accept();
}

// ---------------------------------------------------------------------------

TfrmCadastroUsuarios::TfrmCadastroUsuarios(ControleUsuarios &controle, const QList<QPair<QString, QString>> &itens,
                                           const QString &idioma, QWidget *parent)
    : QDialog(parent), m_controle(controle), m_idioma(idioma)
{
    setObjectName(QStringLiteral("frmCadastroUsuarios"));
    setWindowTitle(TituloTela(texto(UsuariosTexts::TituloUsuarios, idioma)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lst_Usuarios = new QListWidget(this);
    lst_Usuarios->setObjectName(QStringLiteral("lst_Usuarios"));
    edt_Nome = new QLineEdit(this);
    edt_Nome->setObjectName(QStringLiteral("edt_Nome"));
    edt_Nome->setMaxLength(30);
    edt_Login = new QLineEdit(this);
    edt_Login->setObjectName(QStringLiteral("edt_Login"));
    edt_Login->setMaxLength(30);
    edt_Email = new QLineEdit(this);
    edt_Email->setObjectName(QStringLiteral("edt_Email"));
    edt_Email->setMaxLength(150);
    edt_Senha = campoSenha(this, "edt_Senha");
    lst_Direitos = new QListWidget(this);
    lst_Direitos->setObjectName(QStringLiteral("lst_Direitos"));
    for (const auto &item : itens) {
        // '&' accelerator marks are removed from the caption. UserRole keeps the menu item's
        // object name, which is what the direitos lists hold.
        auto *linha = new QListWidgetItem(QString(item.second).remove(QLatin1Char('&')).trimmed(), lst_Direitos);
        linha->setData(Qt::UserRole, item.first);
        linha->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        linha->setCheckState(Qt::Unchecked);
    }
    btn_Novo = new QPushButton(texto(UsuariosTexts::BotaoNovo, idioma), this);
    btn_Novo->setObjectName(QStringLiteral("btn_Novo"));
    btn_Gravar = new QPushButton(texto(UsuariosTexts::BotaoGravar, idioma), this);
    btn_Gravar->setObjectName(QStringLiteral("btn_Gravar"));
    btn_Excluir = new QPushButton(texto(UsuariosTexts::BotaoExcluir, idioma), this);
    btn_Excluir->setObjectName(QStringLiteral("btn_Excluir"));
    btn_Sair = new QPushButton(texto(UsuariosTexts::BotaoSair, idioma), this);
    btn_Sair->setObjectName(QStringLiteral("btn_Sair"));

    auto *form = new QFormLayout;
    form->addRow(texto(UsuariosTexts::RotuloNome, idioma), edt_Nome);
    form->addRow(texto(UsuariosTexts::RotuloLogin, idioma), edt_Login);
    form->addRow(texto(UsuariosTexts::RotuloEmail, idioma), edt_Email);
    form->addRow(texto(UsuariosTexts::RotuloSenhaUsuario, idioma), edt_Senha);
    auto *direita = new QVBoxLayout;
    direita->addLayout(form);
    direita->addWidget(new QLabel(texto(UsuariosTexts::RotuloDireitos, idioma), this));
    direita->addWidget(lst_Direitos);
    auto *meio = new QHBoxLayout;
    meio->addWidget(lst_Usuarios, 1);
    meio->addLayout(direita, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btn_Novo);
    botoes->addWidget(btn_Gravar);
    botoes->addWidget(btn_Excluir);
    botoes->addStretch();
    botoes->addWidget(btn_Sair);
    auto *v = new QVBoxLayout(this);
    v->addLayout(meio);
    v->addLayout(botoes);
    resize(760, 520);

    // Picking another user always leaves new-user mode.
    connect(lst_Usuarios, &QListWidget::currentRowChanged, this, [this] {
        m_novo = false;
        mostraUsuario();
    });
    connect(btn_Novo, &QPushButton::clicked, this, &TfrmCadastroUsuarios::btn_NovoClick);
    connect(btn_Gravar, &QPushButton::clicked, this, [this] { btn_GravarClick(); });
    connect(btn_Excluir, &QPushButton::clicked, this, [this] { btn_ExcluirClick(); });
    connect(btn_Sair, &QPushButton::clicked, this, &QDialog::accept);

    // With selecionar 0, linha stays on the first row unless a listed user has id 0.
    carregaLista(0);
}

void TfrmCadastroUsuarios::carregaLista(int selecionar)
{
    // Signals are blocked during the rebuild so currentRowChanged does not fire on each clear and
    // set; the form is refreshed once at the end.
    const QSignalBlocker bloqueio(lst_Usuarios);
    lst_Usuarios->clear();
    int linha = 0;
    for (const Usuario &u : m_controle.usuarios()) {
        QString rotulo = u.login;
        if (u.privilegiado)
            rotulo += texto(UsuariosTexts::MarcaAdministrador, m_idioma);
        auto *item = new QListWidgetItem(rotulo, lst_Usuarios);
        item->setData(Qt::UserRole, u.id);
        // Remembers the row holding the user to reselect. For example, after saving user 7 it is
        // the row whose UserRole is 7; if none matches, the first row stays.
        if (u.id == selecionar)
            linha = lst_Usuarios->count() - 1;
    }
    // -1 on an empty list, so no row is current and idAtual gives 0.
    lst_Usuarios->setCurrentRow(lst_Usuarios->count() ? linha : -1);
    m_novo = false;
    mostraUsuario();
}

int TfrmCadastroUsuarios::idAtual() const
{
    const QListWidgetItem *item = lst_Usuarios->currentItem();
    // 0 stands for no selection.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TfrmCadastroUsuarios::mostraUsuario()
{
    // In new-user mode no user is looked up, so every field empties and every right is unticked.
    const auto u = m_novo ? std::optional<Usuario>() : m_controle.usuario(idAtual());
    edt_Nome->setText(u ? u->nome : QString());
    edt_Login->setText(u ? u->login : QString());
    edt_Email->setText(u ? u->email : QString());
    edt_Senha->clear();
    const QStringList direitos = u ? m_controle.direitos(u->id) : QStringList();
    const bool administrador = u && u->privilegiado;
    for (int i = 0; i < lst_Direitos->count(); ++i) {
        QListWidgetItem *linha = lst_Direitos->item(i);
        // An administrator's rows are all ticked and lose ItemIsEnabled, so its rights cannot be
        // unticked. For other users the ticks follow the stored rights, matched by object name.
        const bool tem = administrador || direitos.contains(linha->data(Qt::UserRole).toString());
        linha->setCheckState(tem ? Qt::Checked : Qt::Unchecked);
        linha->setFlags(administrador ? Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
    // Deleting needs a selected user who is not an administrator; saving needs new mode or a
    // selected user.
    btn_Excluir->setEnabled(u && !administrador);
    btn_Gravar->setEnabled(m_novo || u);
}

void TfrmCadastroUsuarios::btn_NovoClick()
{
    m_novo = true;
    mostraUsuario();
    PassaParaCampo(edt_Nome);
}

bool TfrmCadastroUsuarios::btn_GravarClick()
{
    Usuario u;
    // id 0 marks a new user; otherwise the selected user's id is the one altered.
    u.id = m_novo ? 0 : idAtual();
    u.nome = edt_Nome->text();
    u.login = edt_Login->text();
    u.email = edt_Email->text();
    QStringList direitos;
    // Only ticked rows are sent. mostraUsuario ticks every row for an administrator, so all its
    // rights are sent.
    for (int i = 0; i < lst_Direitos->count(); ++i)
        if (lst_Direitos->item(i)->checkState() == Qt::Checked)
            direitos << lst_Direitos->item(i)->data(Qt::UserRole).toString();
    const bool ok = m_novo ? m_controle.inclui(u, edt_Senha->text(), direitos)
                           : m_controle.altera(u, edt_Senha->text(), direitos);
    // Refusals come back through ultimoErro: the login code, the blank-password code, or any other
    // text, which is shown as detail.
    if (!ok) {
        if (m_controle.ultimoErro() == QLatin1String("UCLOGIN"))
            avisa(m_idioma, UsuariosTexts::LoginVazioOuEmUso);
        else if (m_controle.ultimoErro() == QLatin1String(ControleUsuarios::ErroSenhaEmBranco))
            avisa(m_idioma, UsuariosTexts::SenhaEmBranco);
        else
            avisa(m_idioma, UsuariosTexts::NaoGravado, m_controle.ultimoErro());
        return false;
    }
    // Rebuilding the list reloads the form from stored data and reselects the saved user.
    carregaLista(u.id);
    return true;
}

bool TfrmCadastroUsuarios::btn_ExcluirClick()
{
    const auto u = m_controle.usuario(idAtual());
    if (!u)
        return false;
    // Checked here as well as through the disabled button, because btn_ExcluirClick is public and
    // can be called directly.
    if (u->privilegiado) {
        avisa(m_idioma, UsuariosTexts::AdministradorProtegido);
        return false;
    }
    // Goes on only when the box returns 6; any other answer keeps the user.
    if (CaixaMensagem(texto(FrmPrincipalTexts::TituloMensagem, m_idioma),
                      texto(UsuariosTexts::ConfirmaExclusao, m_idioma), 36) != 6)
        return false;
    if (!m_controle.exclui(u->id)) {
        avisa(m_idioma, UsuariosTexts::NaoGravado, m_controle.ultimoErro());
        return false;
    }
    // After a deletion the list goes back to its first row.
    carregaLista(0);
    return true;
}

// ---------------------------------------------------------------------------

std::optional<Usuario> ExecutaLogin(ControleUsuarios &controle, const QString &idioma, QWidget *parent)
{
    // The tables are prepared before any window opens. If that fails, the login ends with the
    // controller's error shown.
    if (!controle.preparaTabelas()) {
        avisa(idioma, UsuariosTexts::NaoGravado, controle.ultimoErro());
        return std::nullopt;
    }

    std::optional<Usuario> logado;
    QString senhaDigitada;
    // valida captures logado and senhaDigitada by reference. Every try overwrites logado, so a
    // refused try leaves it empty, and the password is kept only from an accepted try, for the
    // change check below.
    const auto valida = [&](const QString &login, const QString &senha) {
        logado = controle.autentica(login, senha);
        if (!logado) {
            avisa(idioma, UsuariosTexts::LoginInvalido);
            return false;
        }
        senhaDigitada = senha;
        return true;
    };

    // A script, when set, replaces the window. It is asked until a pair validates, and an empty
    // answer cancels the whole login.
    if (roteiro().login) {
        for (;;) {
            const auto par = roteiro().login();
            if (!par)
                return std::nullopt;
            if (valida(par->first, par->second))
                break;
        }
    } else {
        TfrmLogin janela(idioma, valida, parent);
        // Both are required: an accepted window and a user recorded by valida.
        if (janela.exec() != QDialog::Accepted || !logado)
            return std::nullopt;
    }

    if (controle.precisaTrocarSenha(*logado, senhaDigitada)) {
        // The current password is the one typed at login, not the hidden field. The new password
        // goes as its own confirmation: the window has already checked it, and script values are
        // taken as confirmed.
        const auto troca = [&](const QString &, const QString &nova) {
            return trocaComAvisos(controle, logado->id, idioma, senhaDigitada, nova, nova);
        };
        if (roteiro().novaSenha) {
            for (;;) {
                const auto nova = roteiro().novaSenha();
                if (!nova)
                    return std::nullopt;
                if (troca(QString(), *nova))
                    break;
            }
        } else {
            TfrmTrocarSenha janela(idioma, true, [&](const QString &, const QString &nova) {
                return troca(QString(), nova);
            }, parent);
            // A blank password stored before blank ones were refused is why
            // this user is asked.
            if (ControleUsuarios::senhaEmBranco(senhaDigitada))
                janela.lbl_Aviso->setText(texto(UsuariosTexts::SenhaEmBranco, idioma));
            // Cancelling the forced change cancels the whole login, and no session is started.
            if (janela.exec() != QDialog::Accepted)
                return std::nullopt;
        }
    }
    // The typed password is overwritten with spaces before the session starts.
    senhaDigitada.fill(QLatin1Char(' '));
    // The session gets the user and the rights read after any password change.
    Sessao::inicia(*logado, controle.direitos(logado->id));
    return logado;
}

void ExecutaTrocaSenha(ControleUsuarios &controle, const QString &idioma, QWidget *parent)
{
    const auto &u = Sessao::usuario();
    // Only a user with a running session can change the password here.
    if (!u) {
        avisa(idioma, UsuariosTexts::NenhumUsuarioConectado);
        return;
    }
    const int id = u->id;
    // The window is not forced, so the user types the current password, which trocaComAvisos
    // passes to the controller.
    TfrmTrocarSenha janela(idioma, false, [&](const QString &atual, const QString &nova) {
        return trocaComAvisos(controle, id, idioma, atual, nova, nova);
    }, parent);
    // Success is told here; failures are told inside trocaComAvisos, and the window stays open.
    if (janela.exec() == QDialog::Accepted)
        avisa(idioma, UsuariosTexts::SenhaAlterada);
}
