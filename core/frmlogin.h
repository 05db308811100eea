#pragma once

#include "core/usuarios.h"

#include <QDialog>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The login window: login and password, as many tries as the user wants;
// a wrong pair is told through the message box and the window stays.
// Cancel (or Esc) leaves it without a user.
class TfrmLogin : public QDialog
{
    Q_OBJECT

public:
    // valida answers a pair typed: true logs in and closes the window.
    using Validacao = std::function<bool(const QString &login, const QString &senha)>;
    TfrmLogin(const QString &idioma, Validacao valida, QWidget *parent = nullptr);

    QLineEdit *edt_Usuario;
    QLineEdit *edt_Senha;
    QPushButton *btn_Entrar;
    QPushButton *btn_Cancelar;

private:
    void entrar();
    Validacao m_valida;
};

// The change of password: the current one (left out when the login has just
// checked it), the new one and its confirmation.
class TfrmTrocarSenha : public QDialog
{
    Q_OBJECT

public:
    // troca gets the current and the new password and answers whether the
    // change was stored (it tells the user why not).
    using Troca = std::function<bool(const QString &atual, const QString &nova)>;
    TfrmTrocarSenha(const QString &idioma, bool obrigatoria, Troca troca, QWidget *parent = nullptr);

    QLabel *lbl_Aviso;
    QLineEdit *edt_SenhaAtual;
    QLineEdit *edt_NovaSenha;
    QLineEdit *edt_ConfirmaSenha;
    QPushButton *btn_OK;
    QPushButton *btn_Cancelar;

private:
    void confirma();
    QString m_idioma;
    Troca m_troca;
};

// The users window: add, change and delete users and tick the main-menu
// items each may use. The administrator cannot be deleted and has every
// right.
class TfrmCadastroUsuarios : public QDialog
{
    Q_OBJECT

public:
    // itens: the main-menu items whose rights are kept, object name and
    // caption in the current language.
    TfrmCadastroUsuarios(ControleUsuarios &controle, const QList<QPair<QString, QString>> &itens,
                         const QString &idioma, QWidget *parent = nullptr);

    QListWidget *lst_Usuarios;
    QLineEdit *edt_Nome;
    QLineEdit *edt_Login;
    QLineEdit *edt_Email;
    QLineEdit *edt_Senha;
    QListWidget *lst_Direitos;
    QPushButton *btn_Novo;
    QPushButton *btn_Gravar;
    QPushButton *btn_Excluir;
    QPushButton *btn_Sair;

    void btn_NovoClick();
    bool btn_GravarClick();
    bool btn_ExcluirClick();

private:
    void carregaLista(int selecionar);
    void mostraUsuario();
    int idAtual() const;

    ControleUsuarios &m_controle;
    QString m_idioma;
    bool m_novo = false;
};

// The login of a start: creates the login tables when missing, asks for a
// login until one is right or the user cancels, and has the administrator
// who logged in with the installation's initial password, or a user whose
// stored password is blank, choose another.
// Returns the user (the session is started with its rights), or nothing
// when the login was cancelled or the tables could not be made (told).
std::optional<Usuario> ExecutaLogin(ControleUsuarios &controle, const QString &idioma,
                                    QWidget *parent = nullptr);

// The change of password of the menu for the logged-in user.
void ExecutaTrocaSenha(ControleUsuarios &controle, const QString &idioma, QWidget *parent = nullptr);

// Tests answer the login windows instead of the user: login gives the pair
// typed (nothing: cancel), novaSenha the new password of a forced change
// (nothing: cancel). Empty functions bring the windows back.
struct RoteiroLogin
{
    std::function<std::optional<QPair<QString, QString>>()> login;
    std::function<std::optional<QString>()> novaSenha;
};
void DefineRoteiroLogin(RoteiroLogin roteiro);
