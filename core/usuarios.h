#pragma once

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// Passwords as the login layer stores them: salted PBKDF2-SHA256,
// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>". The clear
// password is never stored, logged or shown.
namespace SenhaHash {

inline constexpr int Iteracoes = 120000;

QString gera(const QString &senha);
// True only for a stored text of our format whose key the password gives;
// anything else (an empty text, a clear password or another program's hash
// left by an older installation) never matches.
bool confere(const QString &senha, const QString &armazenado);
bool formatoNosso(const QString &armazenado);

} // namespace SenhaHash

// A user of the login tables.
struct Usuario
{
    int id = 0;            // UCIdUser
    QString nome;          // UCUserName, shown in the status bar
    QString login;         // UCLogin, unique
    QString email;         // UCEmail
    bool privilegiado = false;  // UCPrivileged: the administrator
};

// The login layer over the program's one connection: the users table
// UCTabUsers, the rights table UCTabRights (a row per user and main-menu
// item the user may use, module "NewProject") and UCTabRightsEX, kept for
// rights on the components of other windows.
//
// The administrator is the privileged user; it has every right, cannot be
// deleted and keeps its privilege. Its login and initial password are
// settings of the installation (krv.ini); logging in with the initial
// password asks for a new one before the program goes on.
//
// Every method returns false (or nothing) on a database error and leaves
// the reason in ultimoErro(). A change of several rows runs in one
// transaction.
class ControleUsuarios
{
public:
    static constexpr const char *Modulo = "NewProject";
    static constexpr const char *Formulario = "frmPrincipal";

    ControleUsuarios(QSqlDatabase db, const QString &loginAdministrador, const QString &senhaInicial);

    QString ultimoErro() const { return m_erro; }

    bool tabelasExistem();
    // Creates the three tables when missing and the administrator when the
    // users table has no privileged user. An administrator whose stored
    // password is not of our format gets the initial password again (it
    // must be changed at its next login). True when everything is there.
    bool preparaTabelas();

    // The user with that login (case ignored) and password; nothing for an
    // unknown login or a wrong password.
    std::optional<Usuario> autentica(const QString &login, const QString &senha);
    // The user must choose another password before going on: the
    // administrator logged in with the initial password of the
    // installation, or anyone whose stored password is blank.
    bool precisaTrocarSenha(const Usuario &usuario, const QString &senhaDigitada) const;
    // The initial password still opens the administrator's account: the
    // start hints may show it.
    bool senhaInicialValida();

    std::optional<Usuario> administrador();
    std::optional<Usuario> usuario(int id);
    QList<Usuario> usuarios();

    // Changes the user's own password; the current one must match. The new
    // one may be neither blank nor the installation's initial password.
    bool trocaSenha(int id, const QString &atual, const QString &nova);

    // The users window. A new user gets the next free UCIdUser. An empty
    // password on a change keeps the stored one. The administrator keeps
    // its privilege whatever is passed; no other user becomes privileged.
    // A blank password is refused, for a new user and on a change.
    bool inclui(Usuario &usuario, const QString &senha, const QStringList &direitos);
    bool altera(const Usuario &usuario, const QString &novaSenha, const QStringList &direitos);
    bool exclui(int id);

    // The main-menu items the user may use (object names).
    QStringList direitos(int id);
    // The rights check of a logged-in user: every item for the
    // administrator, else the items of its rights rows.
    static bool temDireito(const Usuario &usuario, const QSet<QString> &direitos, const QString &item);

    // Menu items whose rights are kept per user: every item that opens
    // something, but "Encerra Sistema" (anyone may leave) and the users
    // window (the administrator's only).
    static bool itemComDireito(const QString &item);

    // No password at all, or spaces only: never stored.
    static bool senhaEmBranco(const QString &senha);
    // What ultimoErro() holds after a blank password was refused.
    static constexpr const char *ErroSenhaEmBranco = "UCPASSWORD";

private:
    bool executa(const QString &sql, const QList<QVariant> &valores = {});
    bool existeTabela(const QString &tabela);
    bool loginEmUso(const QString &login, int exceto);
    bool gravaDireitos(int id, const QStringList &direitos);
    bool gravaSenha(int id, const QString &senha);
    template <typename F>
    bool emTransacao(F &&trabalho);

    QSqlDatabase m_db;
    QString m_loginAdministrador;
    QString m_senhaInicial;
    QString m_erro;
};

// The user of this run: none in a run without login, which has every right.
// Starting a session makes the user's rights the answer of the one rights
// check (TemDireito); ending it gives every right again.
namespace Sessao {

const std::optional<Usuario> &usuario();
void inicia(const Usuario &usuario, const QStringList &direitos);
void encerra();

} // namespace Sessao
