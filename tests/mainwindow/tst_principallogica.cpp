/*
 * Checks, without any window, the plain functions behind the main window: the clock text, the
 * login hint lines, whether login or hints are due, the site choice and its URL, the manual and
 * restore program paths, and the menu table. Each Principal function is called directly with fixed
 * inputs, so no check needs a real clock, a database or a display. The site check alone writes a
 * krv.ini into a temporary directory and reads it back through Instalacao::le. Each *_data table
 * feeds its slot one row at a time.
 */
#include "core/frmprincipaltexts.h"
#include "core/instalacao.h"
#include "core/principal.h"

#include <QTemporaryDir>
#include <QFile>
#include <QTest>

// What the main window computes without a window: the clock, the hints,
// the addresses and files beside the program.
class TestPrincipalLogica : public QObject
{
    Q_OBJECT

private slots:
    void relogio_data();
    void relogio();
    void dicas_data();
    void dicas();
    void loginEDicas_data();
    void loginEDicas();
    void site();
    void arquivos();
    void menuCompleto();
};

void TestPrincipalLogica::relogio_data()
{
    QTest::addColumn<QDateTime>("agora");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("esperado");
    // The time is fixed one second before midnight on a Sunday, so addSecs(1) crosses into Monday
    // and addDays(2) lands on Tuesday at the same time of day.
    const QDateTime domingo(QDate(2026, 12, 13), QTime(23, 59, 59));
    QTest::newRow("P domingo") << domingo << "P" << "13/12/2026 - Domingo - 23:59:59";
    QTest::newRow("P meia-noite") << domingo.addSecs(1) << "P" << "14/12/2026 - Segunda-feira - 00:00:00";
    QTest::newRow("T martedi") << domingo.addDays(2) << "T" << "15/12/2026 - Martedì - 23:59:59";
    // One second after 31/12/2026 23:59:59 rolls the day, month and year at once, and the weekday
    // name follows the language code, here F.
    QTest::newRow("F virada do ano") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)).addSecs(1) << "F"
                                    << "01/01/2027 - Vendredi - 00:00:00";
    // The expected text is dd/MM/yyyy - weekday - HH:mm:ss with zero-padded fields, as 07:05:03
    // shows.
    QTest::newRow("E sabado") << QDateTime(QDate(2026, 12, 19), QTime(7, 5, 3)) << "E"
                              << "19/12/2026 - Sábado - 07:05:03";
}

void TestPrincipalLogica::relogio()
{
    QFETCH(QDateTime, agora);
    QFETCH(QString, idioma);
    QFETCH(QString, esperado);
    QCOMPARE(Principal::TextoRelogio(agora, idioma), esperado);
}

void TestPrincipalLogica::dicas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QStringList>("linhas");
    // The first line counts the accesses left as 5 minus n: n=1 gives 4, n=2 gives 3, n=3 gives 2
    // and n=4 gives 1. At n=5 the text switches to asking for user and password at the next login.
    QTest::newRow("P 1") << "P" << 1 << true
                         << QStringList{"Falta(m) 4 Acesso(s) Sem Digitação de Usuário e Senha",
                                        "Digite Quando Solicitado", "Usuário -> Adminstrador", "Senha   -> s3nha"};
    QTest::newRow("I 4") << "I" << 4 << true
                         << QStringList{"1 Accesses Without Typing User and Password ", "Type When Requested",
                                        "Username -> Adminstrador", "Password -> s3nha"};
    QTest::newRow("T 2") << "T" << 2 << true
                         << QStringList{"Mancante 3 Risultati Senza Digitare Utente e Password",
                                        "Invio Quando Richiesto", "Utente    -> Adminstrador",
                                        "Password  -> s3nha"};
    QTest::newRow("E 5") << "E" << 5 << true
                         << QStringList{"En el Siguiente Inicio de Sesión, Introduzca Nombre de Usuario y Contraseña",
                                        "Introduzca Cuando se Solicita", "Usuario    -> Adminstrador",
                                        "Contraseña -> s3nha"};
    // With valida false the password line keeps its label and arrow but shows no password, while
    // the login is still shown.
    QTest::newRow("F senha trocada") << "F" << 3 << false
                                     << QStringList{"2 Accès(s) Sans Entrer Utilisateur et Mot de Passe",
                                                    "Entrer Lorsque Demandé", "Utilisateur    -> Adminstrador",
                                                    "Mot de Passe   -> "};
}

void TestPrincipalLogica::dicas()
{
    QFETCH(QString, idioma);
    QFETCH(int, n);
    QFETCH(bool, valida);
    QFETCH(QStringList, linhas);
    // Login and password are passed in, so the expected lines show only where each one lands and
    // how each language pads its labels.
    const auto d = Principal::TextosDicas(idioma, n, QStringLiteral("Adminstrador"), QStringLiteral("s3nha"), valida);
    QCOMPARE((QStringList{d.linha1, d.linha2, d.linha3, d.linha4}), linhas);
}

void TestPrincipalLogica::loginEDicas_data()
{
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<bool>("escondeSenha");
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("dicas");
    // The rows show that the first character of reserva decides: empty, "1…" and "5" still give
    // hints and no login, while "6", "9" and the letter "A" demand login and drop the hints.
    QTest::newRow("novo") << "10000000000" << false << false << true;
    QTest::newRow("vazio") << "" << false << false << true;
    QTest::newRow("quinto") << "5" << false << false << true;
    QTest::newRow("sexto") << "6abc" << false << true << false;
    QTest::newRow("nono") << "9" << false << true << false;
    QTest::newRow("letra conta como texto") << "A" << false << true << false;
    // With escondeSenha set, neither login nor hints is due, whatever reserva holds.
    QTest::newRow("escondesenha novo") << "1" << true << false << false;
    QTest::newRow("escondesenha sexto") << "6" << true << false << false;
}

void TestPrincipalLogica::loginEDicas()
{
    QFETCH(QString, reserva);
    QFETCH(bool, escondeSenha);
    QFETCH(bool, login);
    QFETCH(bool, dicas);
    QCOMPARE(Principal::LoginDevido(reserva, escondeSenha), login);
    // Both answers are checked on the same row, so in every case shown at most one of them is
    // true.
    QCOMPARE(Principal::DicasDevidas(reserva, escondeSenha), dicas);
}

void TestPrincipalLogica::site()
{
    Instalacao i;
    i.siteFabricante = QStringLiteral("www.velmora.com.br");
    i.siteInternacional = QStringLiteral("www.velmora.com");
    // Only P picks siteFabricante; the other languages take siteInternacional while it is set.
    QCOMPARE(Principal::SiteDoIdioma(i, QStringLiteral("P")), i.siteFabricante);
    QCOMPARE(Principal::SiteDoIdioma(i, QStringLiteral("I")), i.siteInternacional);
    QCOMPARE(Principal::SiteDoIdioma(i, QStringLiteral("T")), i.siteInternacional);
    // Once siteInternacional is empty, any language falls back to siteFabricante.
    i.siteInternacional.clear();
    QCOMPARE(Principal::SiteDoIdioma(i, QStringLiteral("F")), i.siteFabricante);
    QCOMPARE(Principal::UrlSite(QStringLiteral("www.velmora.com")), QStringLiteral("https://www.velmora.com"));
    QCOMPARE(Principal::UrlSite(QStringLiteral("http://x.example")), QStringLiteral("http://x.example"));

    // read from krv.ini beside the program
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("krv.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The keys sit under the [KRV] group, and Instalacao::le is given the directory, not the file
    // path.
    f.write("[KRV]\nSiteFabricante=a.example.br\nSiteInternacional=a.example\n"
            "AdministradorLogin=Adminstrador\nAdministradorSenhaInicial=abc\n");
    f.close();
    const Instalacao lida = Instalacao::le(d.path());
    QCOMPARE(lida.siteInternacional, QStringLiteral("a.example"));
    QCOMPARE(lida.loginAdministrador, QStringLiteral("Adminstrador"));
    QCOMPARE(lida.senhaInicialAdministrador, QStringLiteral("abc"));
}

void TestPrincipalLogica::arquivos()
{
    // The manual's file name depends on the language, and the expected names must match exactly,
    // spacing included.
    QCOMPARE(Principal::ArquivoManual(QStringLiteral("/opt/krv/"), QStringLiteral("P")),
             QStringLiteral("/opt/krv/Manual - Velmora.pdf"));
    QCOMPARE(Principal::ArquivoManual(QStringLiteral("/opt/krv/"), QStringLiteral("I")),
             QStringLiteral("/opt/krv/Users Manual -  Velmora.pdf"));
    QCOMPARE(Principal::ArquivoManual(QStringLiteral("/opt/krv/"), QStringLiteral("F")),
             QStringLiteral("/opt/krv/Manuel de l´Utilisateur -  Velmora.pdf"));
    // A language with no manual yields an empty string instead of a path.
    QCOMPARE(Principal::ArquivoManual(QStringLiteral("/opt/krv/"), QStringLiteral("X")), QString());
    // The restore program sits in the same directory as the manuals.
    QCOMPARE(Principal::ProgramaRestauracao(QStringLiteral("/opt/krv/")), QStringLiteral("/opt/krv/pellum"));
}

// The menu table: 23 items, every item's menu listed before it, every
// button named once.
void TestPrincipalLogica::menuCompleto()
{
    QStringList vistos;
    QStringList botoes;
    // ItensMenu is walked in table order, which lets the parent check below use only the names
    // seen so far.
    for (const auto &item : FrmPrincipalTexts::ItensMenu) {
        // A null pai marks a top-level item. Any other pai must name an earlier item, so the table
        // lists each menu before its entries.
        if (item.pai)
            QVERIFY2(vistos.contains(QLatin1String(item.pai)), item.nome);
        vistos << QLatin1String(item.nome);
        if (item.botao) {
            // Every button name must resolve through FrmPrincipalTexts::botao.
            QVERIFY(FrmPrincipalTexts::botao(QLatin1String(item.botao)));
            botoes << QLatin1String(item.botao);
        }
    }
    QCOMPARE(vistos.size(), 23);
    // removeDuplicates returns how many entries it dropped, so 0 proves every item name is unique;
    // the same holds for the buttons below.
    QCOMPARE(vistos.removeDuplicates(), 0);
    QCOMPARE(botoes.size(), 13);  // all but "Restauração de Backup", "Corrigir Sequencial" and the users
    QCOMPARE(botoes.removeDuplicates(), 0);
}

QTEST_GUILESS_MAIN(TestPrincipalLogica)
#include "tst_principallogica.moc"
