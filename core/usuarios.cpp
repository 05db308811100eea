/*
 * Stores passwords as salted PBKDF2-HMAC-SHA256 hashes in a "prefix$iterations$salt$key" string,
 * and manages the user table and the two rights tables through ControleUsuarios. preparaTabelas is
 * meant to run first: it creates any missing table and makes sure a privileged administrator
 * exists with a hash in the readable form. Every ControleUsuarios method works on the same
 * connection and leaves the last failure's text in m_erro, and writes that belong together go
 * through emTransacao. Sessao keeps the logged-in user and hands the rights check to the rest of
 * the program.
 */
#include "core/usuarios.h"

#include "core/direitos.h"
#include "core/frmprincipaltexts.h"

#include "platform/transactionguard.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace SenhaHash {

namespace {
// The stored string starts with this prefix; the salt has 16 random bytes and the key 32, the size
// of a SHA-256 digest.
constexpr const char *Prefixo = "pbkdf2-sha256";
constexpr int TamanhoSal = 16;
constexpr int TamanhoChave = 32;

// Returns an empty array when the library call fails, and every caller treats that as a failure,
// since a good key is never empty.
QByteArray deriva(const QByteArray &senha, const QByteArray &sal, int iteracoes)
{
    QByteArray chave(TamanhoChave, '\0');
    if (PKCS5_PBKDF2_HMAC(senha.constData(), int(senha.size()),
                          reinterpret_cast<const unsigned char *>(sal.constData()), int(sal.size()),
                          iteracoes, EVP_sha256(), TamanhoChave,
                          reinterpret_cast<unsigned char *>(chave.data())) != 1)
        return QByteArray();
    return chave;
}

struct Partes
{
    int iteracoes = 0;
    QByteArray sal;
    QByteArray chave;
};

// Accepts only the form gera writes: after trimming, exactly four '$'-separated fields, the known
// prefix, an iteration count from 1000 to 10,000,000, and strict base64 that gives at least 8
// bytes of salt and exactly 32 of key. Base64 never contains '$', so the split cannot cut inside a
// field. Anything else, such as a plain-text password, yields nullopt.
std::optional<Partes> separa(const QString &armazenado)
{
    const QStringList p = armazenado.trimmed().split(QLatin1Char('$'));
    if (p.size() != 4 || p.at(0) != QLatin1String(Prefixo))
        return std::nullopt;
    bool ok = false;
    Partes partes;
    partes.iteracoes = p.at(1).toInt(&ok);
    if (!ok || partes.iteracoes < 1000 || partes.iteracoes > 10000000)
        return std::nullopt;
    // AbortOnBase64DecodingErrors makes a stray character fail the decoding instead of being
    // skipped, and the result then converts to false.
    const auto sal = QByteArray::fromBase64Encoding(p.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto chave = QByteArray::fromBase64Encoding(p.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || !chave || sal.decoded.size() < 8 || chave.decoded.size() != TamanhoChave)
        return std::nullopt;
    partes.sal = sal.decoded;
    partes.chave = chave.decoded;
    return partes;
}
} // namespace

// Draws a fresh salt on each call, so one password stored twice gives two different strings;
// returns empty when the random source or the derivation fails.
QString gera(const QString &senha)
{
    QByteArray sal(TamanhoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sal.data()), TamanhoSal) != 1)
        return QString();
    const QByteArray chave = deriva(senha.toUtf8(), sal, Iteracoes);
    if (chave.isEmpty())
        return QString();
    // The iteration count is written into the string, so confere reads it from there, and hashes
    // stored under another count stay checkable. The length is 13 for the prefix, up to 8 digits,
    // 24 for the salt, 44 for the key and 3 separators, so at most 92 characters.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Prefixo))
        .arg(Iteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(chave.toBase64()));
}

bool formatoNosso(const QString &armazenado)
{
    return separa(armazenado).has_value();
}

// Re-derives the key with the stored salt and count, then compares all 32 bytes with
// CRYPTO_memcmp, whose time does not depend on where the first difference lies; the size check
// turns a failed derivation into a mismatch.
bool confere(const QString &senha, const QString &armazenado)
{
    const auto partes = separa(armazenado);
    if (!partes)
        return false;
    const QByteArray chave = deriva(senha.toUtf8(), partes->sal, partes->iteracoes);
    return chave.size() == TamanhoChave
           && CRYPTO_memcmp(chave.constData(), partes->chave.constData(), TamanhoChave) == 0;
}

} // namespace SenhaHash

namespace {

// UCPASSWORD's 250 characters hold the at most 92 of a stored hash; UCLOGIN is unique as stored,
// and the queries also compare logins without case.
const char *CriaUsuarios =
    "create table UCTABUSERS ("
    " UCIDUSER INTEGER NOT NULL PRIMARY KEY,"
    " UCUSERNAME VARCHAR(30),"
    " UCLOGIN VARCHAR(30) NOT NULL UNIQUE,"
    " UCPASSWORD VARCHAR(250),"
    " UCEMAIL VARCHAR(150),"
    " UCPRIVILEGED INTEGER,"
    " UCTYPEREC CHAR(1),"
    " UCPROFILE INTEGER,"
    " UCKEY VARCHAR(255))";

// %1 is the table name, so the same layout serves both UCTABRIGHTS and UCTABRIGHTSEX.
const char *CriaDireitos =
    "create table %1 ("
    " UCIDUSER INTEGER NOT NULL,"
    " UCMODULE VARCHAR(50),"
    " UCCOMPNAME VARCHAR(50),"
    " UCFORMNAME VARCHAR(50),"
    " UCKEY VARCHAR(255))";

// The column order fixes the indexes leUsuario reads, 0 to 4; autentica appends UCPASSWORD as
// index 5.
const char *CamposUsuario = "UCIDUSER, UCUSERNAME, UCLOGIN, UCEMAIL, UCPRIVILEGED";

Usuario leUsuario(const QSqlQuery &q)
{
    Usuario u;
    u.id = q.value(0).toInt();
    u.nome = q.value(1).toString().trimmed();
    u.login = q.value(2).toString().trimmed();
    u.email = q.value(3).toString().trimmed();
    u.privilegiado = q.value(4).toInt() != 0;
    return u;
}

} // namespace

// The administrator login is trimmed once here, because every later comparison uses it as stored.
ControleUsuarios::ControleUsuarios(QSqlDatabase db, const QString &loginAdministrador,
                                   const QString &senhaInicial)
    : m_db(std::move(db)), m_loginAdministrador(loginAdministrador.trimmed()), m_senhaInicial(senhaInicial)
{
}

// Binds the values by position in list order; a failed prepare skips binding and execution, and
// either failure leaves the driver's text in m_erro.
bool ControleUsuarios::executa(const QString &sql, const QList<QVariant> &valores)
{
    QSqlQuery q(m_db);
    bool ok = q.prepare(sql);
    for (int i = 0; ok && i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (ok)
        ok = q.exec();
    if (!ok)
        m_erro = q.lastError().text();
    return ok;
}

// Runs trabalho inside one transaction and commits only when it returns true; on false it returns
// without committing, with m_erro as trabalho left it.
template <typename F>
bool ControleUsuarios::emTransacao(F &&trabalho)
{
    // One transaction for the rows that belong together.
    TransactionGuard transacao(m_db);
    if (!transacao.isActive()) {
        m_erro = transacao.lastError();
        return false;
    }
    if (!trabalho())
        return false;
    if (!transacao.commit()) {
        m_erro = transacao.lastError();
        return false;
    }
    return true;
}

// Looks the name up in the engine's catalogue of relations, upper-cased to match how the catalogue
// holds unquoted names; a failed query sets m_erro and answers false.
bool ControleUsuarios::existeTabela(const QString &tabela)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?"));
    q.addBindValue(tabela.toUpper());
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return false;
    }
    const bool achou = q.next();
    q.finish();
    return achou;
}

bool ControleUsuarios::tabelasExistem()
{
    return existeTabela(QStringLiteral("UCTABUSERS")) && existeTabela(QStringLiteral("UCTABRIGHTS"))
           && existeTabela(QStringLiteral("UCTABRIGHTSEX"));
}

bool ControleUsuarios::preparaTabelas()
{
    m_erro.clear();
    // Definitions are committed one by one: the engine uses a new table
    // only after the statement that made it is committed.
    if (!existeTabela(QStringLiteral("UCTABUSERS")) && !executa(QLatin1String(CriaUsuarios)))
        return false;
    if (!existeTabela(QStringLiteral("UCTABRIGHTS"))
        && !executa(QString::fromLatin1(CriaDireitos).arg(QLatin1String("UCTABRIGHTS"))))
        return false;
    if (!existeTabela(QStringLiteral("UCTABRIGHTSEX"))
        && !executa(QString::fromLatin1(CriaDireitos).arg(QLatin1String("UCTABRIGHTSEX"))))
        return false;
    // A failed existence query answers false, and the create that follows may still succeed, so
    // the error text it left is caught here.
    if (!m_erro.isEmpty())
        return false;

    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The privileged row with the lowest id is the administrator, as in administrador().
    if (!q.exec(QStringLiteral("select UCIDUSER, UCPASSWORD from UCTABUSERS where UCPRIVILEGED = 1 "
                               "order by UCIDUSER"))) {
        m_erro = q.lastError().text();
        return false;
    }
    if (q.next()) {
        const int id = q.value(0).toInt();
        const QString armazenada = q.value(1).toString();
        q.finish();
        if (SenhaHash::formatoNosso(armazenada))
            return true;
        // Left by an older installation in a form we do not read: the
        // administrator starts again from the installation's password.
        return emTransacao([&] { return gravaSenha(id, m_senhaInicial); });
    }
    q.finish();

    if (m_loginAdministrador.isEmpty()) {
        m_erro = QStringLiteral("krv.ini: AdministradorLogin is empty");
        return false;
    }
    return emTransacao([&] {
        QSqlQuery maior(m_db);
        if (!maior.exec(QStringLiteral("select max(UCIDUSER) from UCTABUSERS")) || !maior.next()) {
            m_erro = maior.lastError().text();
            return false;
        }
        // max over an empty table is null, which toInt reads as 0, so the first user gets id 1.
        const int id = maior.value(0).toInt() + 1;
        maior.finish();
        // An exceto of 0 excludes no row whose id this code assigned, since those ids start at 1.
        if (loginEmUso(m_loginAdministrador, 0)) {
            m_erro = QStringLiteral("UCTABUSERS: login already in use: ") + m_loginAdministrador;
            return false;
        }
        const QString hash = SenhaHash::gera(m_senhaInicial);
        if (hash.isEmpty()) {
            m_erro = QStringLiteral("password hash failed");
            return false;
        }
        return executa(QStringLiteral("insert into UCTABUSERS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, "
                                      "UCEMAIL, UCPRIVILEGED, UCTYPEREC, UCPROFILE) "
                                      "values (?, ?, ?, ?, ?, 1, 'U', 0)"),
                       {id, m_loginAdministrador, m_loginAdministrador, hash, QString()});
    });
}

// Compares the trimmed login without case and skips the row with id exceto, so a user being edited
// keeps its own login. A failed query answers true, so callers refuse the login.
bool ControleUsuarios::loginEmUso(const QString &login, int exceto)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select 1 from UCTABUSERS where upper(UCLOGIN) = upper(?) and UCIDUSER <> ?"));
    q.addBindValue(login.trimmed());
    q.addBindValue(exceto);
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return true;
    }
    const bool achou = q.next();
    q.finish();
    return achou;
}

// m_erro is cleared first, so nullopt with an empty m_erro means an unknown login or a wrong
// password, and nullopt with text means a database failure.
std::optional<Usuario> ControleUsuarios::autentica(const QString &login, const QString &senha)
{
    m_erro.clear();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select %1, UCPASSWORD from UCTABUSERS where upper(UCLOGIN) = upper(?)")
                  .arg(QLatin1String(CamposUsuario)));
    q.addBindValue(login.trimmed());
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return std::nullopt;
    }
    if (!q.next()) {
        // An unknown login takes as long as a wrong password, so the time
        // of the answer does not tell which logins exist.
        static const QString semUsuario = SenhaHash::gera(QStringLiteral("-"));
        // The dummy hash is built once, on the first unknown login, and the result of the check is
        // discarded.
        SenhaHash::confere(senha, semUsuario);
        return std::nullopt;
    }
    const Usuario u = leUsuario(q);
    const QString armazenada = q.value(5).toString();
    q.finish();
    if (!SenhaHash::confere(senha, armazenada))
        return std::nullopt;
    return u;
}

// Forces a change at this login when the typed password is blank, or when the administrator typed
// the installation's initial password.
bool ControleUsuarios::precisaTrocarSenha(const Usuario &usuario, const QString &senhaDigitada) const
{
    // The password typed has just opened the account: it is the stored one.
    return senhaEmBranco(senhaDigitada) || (usuario.privilegiado && senhaDigitada == m_senhaInicial);
}

bool ControleUsuarios::senhaEmBranco(const QString &senha)
{
    return senha.trimmed().isEmpty();
}

// Tells whether the configured administrator login and initial password still describe the stored
// administrator. Missing tables or no administrator answer true, and a failed read answers false.
// A stored hash in an unreadable form also counts as valid, because preparaTabelas replaces it
// with the initial password.
bool ControleUsuarios::senhaInicialValida()
{
    if (!tabelasExistem())
        return true;  // the tables, and the administrator, come with the first login
    const auto adm = administrador();
    if (!adm)
        return true;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select UCLOGIN, UCPASSWORD from UCTABUSERS where UCIDUSER = ?"));
    q.addBindValue(adm->id);
    if (!q.exec() || !q.next())
        return false;
    const bool valida = q.value(0).toString().trimmed().compare(m_loginAdministrador, Qt::CaseInsensitive) == 0
                        && (SenhaHash::confere(m_senhaInicial, q.value(1).toString())
                            || !SenhaHash::formatoNosso(q.value(1).toString()));
    q.finish();
    return valida;
}

std::optional<Usuario> ControleUsuarios::administrador()
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select %1 from UCTABUSERS where UCPRIVILEGED = 1 order by UCIDUSER")
                    .arg(QLatin1String(CamposUsuario)))) {
        m_erro = q.lastError().text();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    const Usuario u = leUsuario(q);
    q.finish();
    return u;
}

std::optional<Usuario> ControleUsuarios::usuario(int id)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select %1 from UCTABUSERS where UCIDUSER = ?").arg(QLatin1String(CamposUsuario)));
    q.addBindValue(id);
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    const Usuario u = leUsuario(q);
    q.finish();
    return u;
}

// Returns only rows whose UCTYPEREC is 'U' or null. On a failed query the list is empty and m_erro
// holds the reason, so an empty list alone does not tell which case occurred.
QList<Usuario> ControleUsuarios::usuarios()
{
    QList<Usuario> lista;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select %1 from UCTABUSERS where UCTYPEREC = 'U' or UCTYPEREC is null "
                               "order by UCIDUSER").arg(QLatin1String(CamposUsuario)))) {
        m_erro = q.lastError().text();
        return lista;
    }
    while (q.next())
        lista.append(leUsuario(q));
    return lista;
}

// Opens no transaction of its own; callers wrap it in emTransacao.
bool ControleUsuarios::gravaSenha(int id, const QString &senha)
{
    const QString hash = SenhaHash::gera(senha);
    if (hash.isEmpty()) {
        m_erro = QStringLiteral("password hash failed");
        return false;
    }
    return executa(QStringLiteral("update UCTABUSERS set UCPASSWORD = ? where UCIDUSER = ?"), {hash, id});
}

bool ControleUsuarios::trocaSenha(int id, const QString &atual, const QString &nova)
{
    m_erro.clear();
    if (senhaEmBranco(nova)) {
        m_erro = QLatin1String(ErroSenhaEmBranco);
        return false;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select UCPASSWORD from UCTABUSERS where UCIDUSER = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        m_erro = q.lastError().text();
        return false;
    }
    const QString armazenada = q.value(0).toString();
    q.finish();
    // A wrong current password, or a new one equal to the initial password, returns false with
    // m_erro left empty.
    if (!SenhaHash::confere(atual, armazenada) || nova == m_senhaInicial)
        return false;
    return emTransacao([&] { return gravaSenha(id, nova); });
}

// Replaces this module's rows for the user: it deletes them, then inserts one row per listed item
// that itemComDireito accepts, silently skipping the others. Only UCTABRIGHTS is written. It is
// meant to run inside emTransacao so the delete and the inserts land together.
bool ControleUsuarios::gravaDireitos(int id, const QStringList &direitos)
{
    if (!executa(QStringLiteral("delete from UCTABRIGHTS where UCIDUSER = ? and UCMODULE = ?"),
                 {id, QLatin1String(Modulo)}))
        return false;
    for (const QString &item : direitos) {
        if (!itemComDireito(item))
            continue;
        if (!executa(QStringLiteral("insert into UCTABRIGHTS (UCIDUSER, UCMODULE, UCCOMPNAME, UCFORMNAME) "
                                    "values (?, ?, ?, ?)"),
                     {id, QLatin1String(Modulo), item, QLatin1String(Formulario)}))
            return false;
    }
    return true;
}

bool ControleUsuarios::inclui(Usuario &usuario, const QString &senha, const QStringList &direitos)
{
    m_erro.clear();
    // "UCLOGIN" marks a blank or taken login when no database error text was set.
    if (usuario.login.trimmed().isEmpty() || loginEmUso(usuario.login, 0)) {
        if (m_erro.isEmpty())
            m_erro = QStringLiteral("UCLOGIN");
        return false;
    }
    if (senhaEmBranco(senha)) {
        m_erro = QLatin1String(ErroSenhaEmBranco);
        return false;
    }
    // The hash is made before the transaction, so a failed hash opens none.
    const QString hash = SenhaHash::gera(senha);
    if (hash.isEmpty())
        return false;
    return emTransacao([&] {
        QSqlQuery maior(m_db);
        if (!maior.exec(QStringLiteral("select max(UCIDUSER) from UCTABUSERS")) || !maior.next()) {
            m_erro = maior.lastError().text();
            return false;
        }
        const int id = maior.value(0).toInt() + 1;
        maior.finish();
        if (!executa(QStringLiteral("insert into UCTABUSERS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, "
                                    "UCEMAIL, UCPRIVILEGED, UCTYPEREC, UCPROFILE) "
                                    "values (?, ?, ?, ?, ?, 0, 'U', 0)"),
                     {id, usuario.nome.trimmed(), usuario.login.trimmed(), hash, usuario.email.trimmed()}))
            return false;
        if (!gravaDireitos(id, direitos))
            return false;
        // The new id and the privilege flag are written back into the caller's object.
        usuario.id = id;
        usuario.privilegiado = false;
        return true;
    });
}

bool ControleUsuarios::altera(const Usuario &usuario, const QString &novaSenha, const QStringList &direitos)
{
    m_erro.clear();
    // The stored row decides privilege, not the flag passed in; an id with no row fails.
    const auto armazenado = this->usuario(usuario.id);
    if (!armazenado)
        return false;
    if (usuario.login.trimmed().isEmpty() || loginEmUso(usuario.login, usuario.id)) {
        if (m_erro.isEmpty())
            m_erro = QStringLiteral("UCLOGIN");
        return false;
    }
    // An empty novaSenha keeps the stored password; only a non-empty password made of blanks is
    // refused.
    if (!novaSenha.isEmpty() && senhaEmBranco(novaSenha)) {
        m_erro = QLatin1String(ErroSenhaEmBranco);
        return false;
    }
    return emTransacao([&] {
        if (!executa(QStringLiteral("update UCTABUSERS set UCUSERNAME = ?, UCLOGIN = ?, UCEMAIL = ? "
                                    "where UCIDUSER = ?"),
                     {usuario.nome.trimmed(), usuario.login.trimmed(), usuario.email.trimmed(), usuario.id}))
            return false;
        if (!novaSenha.isEmpty() && !gravaSenha(usuario.id, novaSenha))
            return false;
        // The administrator has every right without rows of its own.
        return armazenado->privilegiado || gravaDireitos(usuario.id, direitos);
    });
}

bool ControleUsuarios::exclui(int id)
{
    m_erro.clear();
    const auto armazenado = usuario(id);
    // The administrator cannot be deleted, and an unknown id also fails.
    if (!armazenado || armazenado->privilegiado)
        return false;
    return emTransacao([&] {
        // Rights rows are deleted first, then the user; && stops at the first failure.
        return executa(QStringLiteral("delete from UCTABRIGHTS where UCIDUSER = ?"), {id})
               && executa(QStringLiteral("delete from UCTABRIGHTSEX where UCIDUSER = ?"), {id})
               && executa(QStringLiteral("delete from UCTABUSERS where UCIDUSER = ?"), {id});
    });
}

// Reads only this module's rows, trimmed; a failed query gives an empty list with m_erro set.
QStringList ControleUsuarios::direitos(int id)
{
    QStringList lista;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select UCCOMPNAME from UCTABRIGHTS where UCIDUSER = ? and UCMODULE = ?"));
    q.addBindValue(id);
    q.addBindValue(QLatin1String(Modulo));
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return lista;
    }
    while (q.next())
        lista.append(q.value(0).toString().trimmed());
    return lista;
}

// Static, so the check needs no connection. EncerraSistema is open to everyone, CadastroDeUsuarios
// only to the privileged, and every item is open to a privileged user.
bool ControleUsuarios::temDireito(const Usuario &usuario, const QSet<QString> &direitos, const QString &item)
{
    if (usuario.privilegiado || item == QLatin1String("EncerraSistema"))
        return true;
    if (item == QLatin1String("CadastroDeUsuarios"))
        return false;
    return direitos.contains(item);
}

// Grantable items are menu entries that have a parent, except the two that temDireito decides by
// itself.
bool ControleUsuarios::itemComDireito(const QString &item)
{
    const FrmPrincipalTexts::ItemMenu *m = FrmPrincipalTexts::itemMenu(item);
    return m && m->pai && item != QLatin1String("EncerraSistema") && item != QLatin1String("CadastroDeUsuarios");
}

namespace Sessao {

namespace {
// The session user lives in a function-local static created on first use.
std::optional<Usuario> &atual()
{
    static std::optional<Usuario> u;
    return u;
}
} // namespace

const std::optional<Usuario> &usuario()
{
    return atual();
}

// The check captures copies of the user and the rights set, so it answers from the values given
// here until inicia or encerra runs again.
void inicia(const Usuario &usuario, const QStringList &direitos)
{
    atual() = usuario;
    const QSet<QString> conjunto(direitos.begin(), direitos.end());
    DefineVerificacaoDireitos([usuario, conjunto](const QString &item) {
        return ControleUsuarios::temDireito(usuario, conjunto, item);
    });
}

void encerra()
{
    atual().reset();
    // An empty function is handed over in place of the check.
    DefineVerificacaoDireitos({});
}

} // namespace Sessao
