/*
 * Exercises the user and rights layer against a fresh database from ModuloDados. SenhaHash builds
 * and checks salted password hashes. ControleUsuarios creates the user tables, keeps one
 * privileged administrator, authenticates users, and adds, changes and removes users with their
 * rights. Sessao holds the logged-in user that TemDireito consults. Most slots build their own
 * database, construct a ControleUsuarios with the administrator login and initial password, and
 * call preparaTabelas before anything else. The two helpers read back through m.outra() what the
 * controller wrote, so the checks see stored rows and hashes and not only the controller's
 * answers.
 */
#include "core/direitos.h"
#include "core/usuarios.h"
#include "tests/helpers/modulodados.h"

#include <QSqlQuery>
#include <QTest>

// The login layer on a real database: the tables, the stored passwords, the
// administrator and the rights rows.
class TestUsuarios : public QObject
{
    Q_OBJECT

private slots:
    // Sessao is shared state; ending it after every slot keeps a login started in one test from
    // changing what TemDireito answers in the next.
    void cleanup() { Sessao::encerra(); }

    void hashNaoGuardaASenha();
    void senhaEstranhaNuncaConfere_data();
    void senhaEstranhaNuncaConfere();
    void tabelasCriadasUmaVez();
    void loginEsenha_data();
    void loginEsenha();
    void administradorPorPrivilegio();
    void trocaObrigatoriaDaSenhaInicial();
    void senhaEmBrancoRecusada_data();
    void senhaEmBrancoRecusada();
    void senhaDeInstalacaoAntigaReiniciada();
    void loginUnico();
    void usuariosEDireitos();
    void administradorProtegido();
    void sessaoResponde();
};

namespace {
// This login is given to every controller; loginEsenha checks that a different spelling is an
// unknown login.
const QString Admin = QStringLiteral("Adminstrador");
const QString Inicial = QStringLiteral("inicial-42");

// Returns the first column of the first row as an int, or -1 when the query fails or yields no
// row, so a missing table is never mistaken for a count of 0.
int conta(ModuloDados &m, const QString &sql)
{
    QSqlQuery q(m.outra());
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Reads the raw UCPASSWORD of a login through a bound value; an empty string means no such row or
// a failed query.
QString senhaArmazenada(ModuloDados &m, const QString &login)
{
    QSqlQuery q(m.outra());
    q.prepare(QStringLiteral("select UCPASSWORD from UCTABUSERS where UCLOGIN = ?"));
    q.addBindValue(login);
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}
} // namespace

void TestUsuarios::hashNaoGuardaASenha()
{
    // Two hashes of the same text show that the salt differs on each call while both still verify.
    const QString a = SenhaHash::gera(QStringLiteral("segredo"));
    const QString b = SenhaHash::gera(QStringLiteral("segredo"));
    QVERIFY(a.startsWith(QLatin1String("pbkdf2-sha256$")));
    QVERIFY(!a.contains(QLatin1String("segredo")));
    QVERIFY2(a != b, "each hash has its own salt");
    QVERIFY(SenhaHash::confere(QStringLiteral("segredo"), a));
    QVERIFY(SenhaHash::confere(QStringLiteral("segredo"), b));
    // Checking is exact: a change of case, or an empty input, fails against a hash of "segredo".
    QVERIFY(!SenhaHash::confere(QStringLiteral("Segredo"), a));
    QVERIFY(!SenhaHash::confere(QString(), a));
    // the hash takes an empty password too (storing a blank one is refused
    // by the login layer, not here)
    const QString vazia = SenhaHash::gera(QString());
    QVERIFY(SenhaHash::confere(QString(), vazia));
    // A single space is not the empty password, so blank-looking inputs are not folded together
    // here.
    QVERIFY(!SenhaHash::confere(QStringLiteral(" "), vazia));
}

// What an older installation may have left in UCPASSWORD never opens an
// account, not even with the very text stored.
void TestUsuarios::senhaEstranhaNuncaConfere_data()
{
    QTest::addColumn<QString>("armazenada");
    QTest::addColumn<QString>("digitada");
    // Each row stores something outside our format and then types that same text, or nothing.
    // formatoNosso must reject the stored value, and confere must fail on its own as well.
    QTest::newRow("vazia") << QString() << QString();
    QTest::newRow("texto claro") << QStringLiteral("123mudar") << QStringLiteral("123mudar");
    QTest::newRow("md5 de outro programa") << QStringLiteral("81dc9bdb52d04dc20036dbd8313ed055")
                                           << QStringLiteral("81dc9bdb52d04dc20036dbd8313ed055");
    QTest::newRow("nosso prefixo sem partes") << QStringLiteral("pbkdf2-sha256$") << QString();
    // An iteration count of 1 is rejected, so the format check looks past the prefix into the
    // fields.
    QTest::newRow("iteracoes absurdas") << QStringLiteral("pbkdf2-sha256$1$AAAAAAAAAAA=$AAAA") << QString();
    // Characters outside base64 in the salt and digest make the value unusable rather than raising
    // an error.
    QTest::newRow("base64 quebrado") << QStringLiteral("pbkdf2-sha256$120000$@@@@$@@@@") << QString();
}

void TestUsuarios::senhaEstranhaNuncaConfere()
{
    QFETCH(QString, armazenada);
    QFETCH(QString, digitada);
    QVERIFY(!SenhaHash::formatoNosso(armazenada));
    QVERIFY(!SenhaHash::confere(digitada, armazenada));
}

void TestUsuarios::tabelasCriadasUmaVez()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    // On a new database the user tables are absent until preparaTabelas runs.
    QVERIFY(!c.tabelasExistem());
    QVERIFY2(c.preparaTabelas(), qPrintable(c.ultimoErro()));
    QVERIFY(c.tabelasExistem());
    // The administrator's row holds a hash of the initial password in our format, never the
    // password text.
    const QString hash = senhaArmazenada(m, Admin);
    QVERIFY(SenhaHash::formatoNosso(hash));
    QVERIFY(!hash.contains(Inicial));

    // a second preparation (the next start) changes nothing
    QVERIFY2(c.preparaTabelas(), qPrintable(c.ultimoErro()));
    // Running preparation again keeps a single user row and the same hash, so the salt is not
    // renewed on each start.
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABUSERS")), 1);
    QCOMPARE(senhaArmazenada(m, Admin), hash);
    // With only one row, this reads that row's privilege flag, which must be 1.
    QCOMPARE(conta(m, QStringLiteral("select UCPRIVILEGED from UCTABUSERS")), 1);
    // The query succeeding with 0 shows that UCTABRIGHTSEX exists, but preparation puts no rows in
    // it.
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABRIGHTSEX")), 0);
}

void TestUsuarios::loginEsenha_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<bool>("entra");
    QTest::newRow("certo") << Admin << Inicial << true;
    // Login matching ignores case; password matching does not.
    QTest::newRow("login sem caixa") << QStringLiteral("adminstrador") << Inicial << true;
    QTest::newRow("senha errada") << Admin << QStringLiteral("inicial-43") << false;
    QTest::newRow("senha em maiusculas") << Admin << Inicial.toUpper() << false;
    QTest::newRow("senha vazia") << Admin << QString() << false;
    // A login one letter away from the administrator's is simply unknown.
    QTest::newRow("login desconhecido") << QStringLiteral("Administrador") << Inicial << false;
    // Quote characters in the login and password are taken as data and match nothing.
    QTest::newRow("aspas no login") << QStringLiteral("x' or '1'='1") << QStringLiteral("' or ''='") << false;
    QTest::newRow("hash como senha") << Admin << QStringLiteral("pbkdf2-sha256") << false;
}

void TestUsuarios::loginEsenha()
{
    QFETCH(QString, login);
    QFETCH(QString, senha);
    QFETCH(bool, entra);
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    // autentica returns an optional user, which is empty when the login or the password fails.
    const auto u = c.autentica(login, senha);
    QCOMPARE(u.has_value(), entra);
    if (entra) {
        QVERIFY(u->privilegiado);
        // The returned login is the stored one, even when the login was typed in lowercase.
        QCOMPARE(u->login, Admin);
    }
    // the stored hash itself is no password
    QVERIFY(!c.autentica(Admin, senhaArmazenada(m, Admin)));
}

// Renaming the administrator (display name and login) keeps it the
// administrator; a user who merely carries its name is not.
void TestUsuarios::administradorPorPrivilegio()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    // The administrator is found by its privilege flag, which is what lets the rename below keep
    // it the administrator.
    auto adm = c.administrador();
    QVERIFY(adm);
    adm->nome = QStringLiteral("Chefe");
    adm->login = QStringLiteral("chefe");
    // altera is given an empty rights list, and the new password replaces the stored hash.
    QVERIFY2(c.altera(*adm, QStringLiteral("nova"), {}), qPrintable(c.ultimoErro()));
    Usuario impostor;
    impostor.nome = Admin;
    impostor.login = Admin;
    // inclui fills in the user's id and leaves privilegiado false, even for a row named exactly
    // like the administrator.
    QVERIFY2(c.inclui(impostor, QStringLiteral("x"), {QStringLiteral("Contas1")}), qPrintable(c.ultimoErro()));
    QVERIFY(!impostor.privilegiado);

    const auto chefe = c.autentica(QStringLiteral("chefe"), QStringLiteral("nova"));
    QVERIFY(chefe && chefe->privilegiado);
    const auto falso = c.autentica(Admin, QStringLiteral("x"));
    // Both users log in, and only the renamed one carries the privilege.
    QVERIFY(falso && !falso->privilegiado);
    QCOMPARE(c.administrador()->id, chefe->id);
    // A non-privileged user's rights come from the list passed in, which here lacks
    // CadastroDeUsuarios; the privileged user has that right even with an empty list.
    QVERIFY(!ControleUsuarios::temDireito(*falso, {QStringLiteral("Contas1")}, QStringLiteral("CadastroDeUsuarios")));
    QVERIFY(ControleUsuarios::temDireito(*chefe, {}, QStringLiteral("CadastroDeUsuarios")));
    // the next preparation does not make another administrator
    QVERIFY(c.preparaTabelas());
    // Preparation finds the renamed administrator by its flag, so the count of privileged rows
    // stays at 1.
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABUSERS where UCPRIVILEGED = 1")), 1);
}

void TestUsuarios::trocaObrigatoriaDaSenhaInicial()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    // senhaInicialValida holds while the administrator's stored hash still matches the initial
    // password.
    QVERIFY(c.senhaInicialValida());
    const auto adm = c.autentica(Admin, Inicial);
    QVERIFY(adm);
    // The administrator who logs in with the initial password must change it.
    QVERIFY(c.precisaTrocarSenha(*adm, Inicial));
    // the initial password is refused as the new one
    QVERIFY(!c.trocaSenha(adm->id, Inicial, Inicial));
    // That refusal is a rule, not a database failure, so ultimoErro stays empty.
    QVERIFY(c.ultimoErro().isEmpty());
    // a wrong current password is refused
    QVERIFY(!c.trocaSenha(adm->id, QStringLiteral("outra"), QStringLiteral("nova-senha")));
    // trocaSenha checks the current password first and then stores a new hash; after that, the
    // initial password no longer opens the account.
    QVERIFY(c.trocaSenha(adm->id, Inicial, QStringLiteral("nova-senha")));
    QVERIFY(!c.autentica(Admin, Inicial));
    QVERIFY(!c.senhaInicialValida());
    const auto depois = c.autentica(Admin, QStringLiteral("nova-senha"));
    QVERIFY(depois);
    QVERIFY(!c.precisaTrocarSenha(*depois, QStringLiteral("nova-senha")));
    // a user who is not the administrator is never forced
    Usuario u;
    u.login = QStringLiteral("maria");
    QVERIFY(c.inclui(u, Inicial, {}));
    QVERIFY(!c.precisaTrocarSenha(*c.autentica(QStringLiteral("maria"), Inicial), Inicial));
}

void TestUsuarios::senhaEmBrancoRecusada_data()
{
    QTest::addColumn<QString>("branca");
    QTest::newRow("vazia") << QString();
    QTest::newRow("espacos") << QStringLiteral("   ");
}

// A blank password is never stored: not as the administrator's new one,
// nor a new user's, nor by a change; what was stored stays. A user whose
// stored password is blank (stored before these checks) is asked for a new
// one at login.
void TestUsuarios::senhaEmBrancoRecusada()
{
    QFETCH(QString, branca);
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    const auto adm = c.autentica(Admin, Inicial);
    QVERIFY(adm);
    const QString hashAdm = senhaArmazenada(m, Admin);
    // ultimoErro names the refused field, UCPASSWORD, and the stored hash is left untouched.
    QVERIFY(!c.trocaSenha(adm->id, Inicial, branca));
    QCOMPARE(c.ultimoErro(), QStringLiteral("UCPASSWORD"));
    QCOMPARE(senhaArmazenada(m, Admin), hashAdm);
    // The refusal leaves the password change still owed.
    QVERIFY(c.precisaTrocarSenha(*c.autentica(Admin, Inicial), Inicial));

    Usuario novo;
    novo.login = QStringLiteral("ana");
    // A refused inclui writes neither the user row nor its rights rows.
    QVERIFY(!c.inclui(novo, branca, {QStringLiteral("Contas1")}));
    QCOMPARE(c.ultimoErro(), QStringLiteral("UCPASSWORD"));
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABUSERS")), 1);
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABRIGHTS")), 0);

    // The same Usuario is reused; after this inclui it holds the id that trocaSenha uses below.
    QVERIFY(c.inclui(novo, QStringLiteral("a1"), {}));
    const QString hashAna = senhaArmazenada(m, QStringLiteral("ana"));
    QVERIFY(!c.trocaSenha(novo.id, QStringLiteral("a1"), branca));
    QCOMPARE(c.ultimoErro(), QStringLiteral("UCPASSWORD"));
    // in the users window an empty password keeps the stored one; spaces
    // are no password
    novo.nome = QStringLiteral("Ana");
    // altera returns true only for the empty row, where the stored password is kept; the spaces
    // row fails with UCPASSWORD. Either way the stored hash is unchanged.
    QCOMPARE(c.altera(novo, branca, {}), branca.isEmpty());
    if (!branca.isEmpty())
        QCOMPARE(c.ultimoErro(), QStringLiteral("UCPASSWORD"));
    QCOMPARE(senhaArmazenada(m, QStringLiteral("ana")), hashAna);
    QVERIFY(c.autentica(QStringLiteral("ana"), QStringLiteral("a1")));

    // stored blank before: it still opens the account, and must be changed
    QVERIFY(m.executa(QStringLiteral("update UCTABUSERS set UCPASSWORD = ? where UCLOGIN = 'ana'"),
                      {SenhaHash::gera(branca)}));
    const auto ana = c.autentica(QStringLiteral("ana"), branca);
    QVERIFY(ana);
    // precisaTrocarSenha is true here for a non-privileged user, because the typed password is
    // blank.
    QVERIFY(c.precisaTrocarSenha(*ana, branca));
    // Replacing a blank with the same blank is refused, while a non-blank new password is
    // accepted.
    QVERIFY(!c.trocaSenha(ana->id, branca, branca));
    QVERIFY(c.trocaSenha(ana->id, branca, QStringLiteral("a2")));
    QVERIFY(!c.precisaTrocarSenha(*c.autentica(QStringLiteral("ana"), QStringLiteral("a2")), QStringLiteral("a2")));
}

// Tables of an older installation, whose passwords we cannot read: nobody
// gets in with the stored text; the administrator starts again from the
// installation's initial password.
void TestUsuarios::senhaDeInstalacaoAntigaReiniciada()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    // A raw insert puts a plain-text password, outside our format, on a non-privileged user.
    QVERIFY(m.executa(QStringLiteral("insert into UCTABUSERS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, "
                                     "UCPRIVILEGED, UCTYPEREC) values (7, 'Joao', 'joao', 'segredo', 0, 'U')")));
    // The administrator's hash is overwritten with text that no hash check can accept.
    QVERIFY(m.executa(QStringLiteral("update UCTABUSERS set UCPASSWORD = 'velha' where UCPRIVILEGED = 1")));
    QVERIFY(!c.autentica(QStringLiteral("joao"), QStringLiteral("segredo")));
    QVERIFY(!c.autentica(Admin, QStringLiteral("velha")));
    // Preparing again resets the privileged row to a hash of the initial password; the other row
    // keeps its unreadable value.
    QVERIFY(c.preparaTabelas());
    QVERIFY(c.autentica(Admin, Inicial));
    QVERIFY(!c.autentica(QStringLiteral("joao"), QStringLiteral("segredo")));
    // the administrator gives Joao a new password in the users window
    auto joao = c.usuario(7);
    QVERIFY(joao);
    // Setting a password through altera replaces the unreadable value with one that autentica
    // accepts.
    QVERIFY(c.altera(*joao, QStringLiteral("nova"), {}));
    QVERIFY(c.autentica(QStringLiteral("joao"), QStringLiteral("nova")));
}

void TestUsuarios::loginUnico()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    Usuario a;
    a.login = QStringLiteral("ana");
    QVERIFY(c.inclui(a, QStringLiteral("1"), {}));
    Usuario b;
    b.login = QStringLiteral("ANA");
    // Logins are unique regardless of case, so ANA clashes with ana.
    QVERIFY(!c.inclui(b, QStringLiteral("2"), {}));
    Usuario vazio;
    vazio.login = QStringLiteral("  ");
    // A login made only of spaces counts as no login.
    QVERIFY(!c.inclui(vazio, QStringLiteral("2"), {}));
    Usuario outra;
    outra.login = QStringLiteral("bia");
    QVERIFY(c.inclui(outra, QStringLiteral("2"), {}));
    outra.login = QStringLiteral("Ana");
    // altera applies the same uniqueness check; the count then shows that only one row matches ANA
    // in any case.
    QVERIFY(!c.altera(outra, QString(), {}));
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABUSERS where upper(UCLOGIN) = 'ANA'")), 1);
    // the database itself refuses a second equal login
    QVERIFY(!m.executa(QStringLiteral("insert into UCTABUSERS (UCIDUSER, UCLOGIN) values (99, 'ana')")));
}

void TestUsuarios::usuariosEDireitos()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    Usuario u;
    u.nome = QStringLiteral("Maria Silva");
    u.login = QStringLiteral("maria");
    u.email = QStringLiteral("maria@example.org");
    // inclui sets u.id, which the test expects to be above 1.
    QVERIFY(c.inclui(u, QStringLiteral("m1"),
                     {QStringLiteral("Contas1"), QStringLiteral("Recibo1"), QStringLiteral("CadastroDeUsuarios"),
                      QStringLiteral("EncerraSistema"), QStringLiteral("Cadastros1")}));
    QVERIFY(u.id > 1);
    // only the items with rights of their own are kept
    QStringList direitos = c.direitos(u.id);
    direitos.sort();
    QCOMPARE(direitos, (QStringList{QStringLiteral("Contas1"), QStringLiteral("Recibo1")}));
    // Each kept right is one UCTABRIGHTS row tagged with module NewProject and form frmPrincipal.
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABRIGHTS where UCMODULE = 'NewProject' "
                                     "and UCFORMNAME = 'frmPrincipal'")), 2);
    // an empty password keeps the stored one
    u.nome = QStringLiteral("Maria S.");
    // The rights passed to altera replace the old set rather than adding to it.
    QVERIFY(c.altera(u, QString(), {QStringLiteral("Configuracoes")}));
    QCOMPARE(c.direitos(u.id), QStringList{QStringLiteral("Configuracoes")});
    // The new name is read back by logging in with the unchanged password.
    QCOMPARE(c.autentica(QStringLiteral("maria"), QStringLiteral("m1"))->nome, QStringLiteral("Maria S."));
    QVERIFY(c.exclui(u.id));
    QVERIFY(!c.usuario(u.id));
    // Removing the user also removes its rights rows.
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABRIGHTS")), 0);
}

void TestUsuarios::administradorProtegido()
{
    ModuloDados m;
    QVERIFY(m.cria());
    ControleUsuarios c(m.dm->database(), Admin, Inicial);
    QVERIFY(c.preparaTabelas());
    const auto adm = c.administrador();
    // The privileged user cannot be removed.
    QVERIFY(!c.exclui(adm->id));
    Usuario sem = *adm;
    sem.privilegiado = false;
    // altera still succeeds when asked to clear the flag, yet the same id remains the
    // administrator and no other user is created.
    QVERIFY(c.altera(sem, QString(), {}));
    QVERIFY(c.administrador());
    QCOMPARE(c.administrador()->id, adm->id);
    QCOMPARE(conta(m, QStringLiteral("select count(*) from UCTABUSERS")), 1);
}

void TestUsuarios::sessaoResponde()
{
    // Before Sessao::inicia, TemDireito grants any name it is asked about.
    QVERIFY(TemDireito(QStringLiteral("Configuracoes")));  // a run without login
    Usuario u;
    u.id = 5;
    // A session grants the listed rights and denies other names, except EncerraSistema, which is
    // granted here without being listed.
    Sessao::inicia(u, {QStringLiteral("Contas1")});
    QVERIFY(TemDireito(QStringLiteral("Contas1")));
    QVERIFY(!TemDireito(QStringLiteral("Configuracoes")));
    QVERIFY(!TemDireito(QStringLiteral("RestauracaodeBackup1")));
    QVERIFY(TemDireito(QStringLiteral("EncerraSistema")));
    Sessao::encerra();
    // Ending the session restores the grant-all answer and clears the current user.
    QVERIFY(TemDireito(QStringLiteral("Configuracoes")));
    QVERIFY(!Sessao::usuario());
}

QTEST_GUILESS_MAIN(TestUsuarios)
#include "tst_usuarios.moc"
