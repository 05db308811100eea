/*
 * Drives the main window through its real start-up as a user meets it, one case per private slot,
 * each on a fresh database. The ProgramaPrincipal fixture prepares the database with a PARAMETROS
 * update and optional bound values, can script the login with pares and novasSenhas after
 * roteiriza, then starts the window with inicia; its caixa records every message box instead of
 * showing it. The window's static hooks (DefineJanela, DefineInicioPrograma, DefineAberturaSite,
 * DefineVerificacaoInternet, DefineRelogio, DefineRoteiroLogin) stand in for dialogs, external
 * programs, the browser, the network check and the clock. Most cases reset the dialog and program
 * hooks they set by passing an empty function. A modal window blocks the call that opens it, so
 * its answers are queued on timers before that call and run inside the window's own event loop.
 */
#include "core/direitos.h"
#include "core/frmprincipaltexts.h"
#include "core/parametros.h"
#include "core/janelaprincipal.h"
#include "principalfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

// The main window as the user meets it, on a fresh database per case.
class TestFrmPrincipal : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data supplies rows to the slot of the same name; QtTest runs that slot
    // once per row and reads the columns with QFETCH.
    void seisInicios_data();
    void seisInicios();
    void contadorRecusadoMostraDicas();
    void escondeSenha();
    void escondeBotoes();
    void menuEBotoes();
    void legendas_data();
    void legendas();
    void direitos();
    void administradorTemTudo();
    void loginCanceladoEncerra();
    void loginErradoPedeDeNovo();
    void trocaObrigatoriaNoPrimeiroLogin();
    void janelaDeLoginReal();
    void dicasNaoMostramSenhaTrocada();
    void relogioPassaMeiaNoite();
    void linhaDoSite();
    void janelasModais();
    void recibos_data();
    void recibos();
    void manualERestauracao();
    void escNadaGrava();
    void escDepoisDoMenu_data();
    void escDepoisDoMenu();
    void chamadasDeOutrasJanelas();
    void cadastroDeUsuarios();
    void trocarSenhaPeloMenu();
    void senhaEmBrancoNaTrocaObrigatoria_data();
    void senhaEmBrancoNaTrocaObrigatoria();
    void senhaEmBrancoNoCadastroENaTroca();
    void senhaEmBrancoArmazenadaPedeOutra();
};

namespace {

// Reads the RESERVA parameter as text. The cases use its first character as the start counter, and
// every other character must come back unchanged.
QString reservaArmazenada(ProgramaPrincipal &p)
{
    return p.m.armazenado(QStringLiteral("RESERVA")).toString();
}

// Answers the change-of-password windows as they come up, through the
// window itself: each new password typed in both fields (with the current
// one when the window asks for it), then OK; Cancel when the answers are
// over and the window is still there. Keeps the notice each window showed.
struct RespostasTroca
{
    // Current password. It is typed only when the window shows that field; the forced change hides
    // it.
    QString atual;
    // New passwords, taken from the front, one per OK click. An empty list makes the next answer
    // Cancel.
    QStringList novas;
    // One entry per window that appeared. It holds the notice label's text, or an empty string
    // when the notice was hidden.
    QStringList avisos;
    // OK clicks on the window now open. It goes back to 0 when that window closes, so the notice
    // of the next window is recorded too.
    int cliques = 0;
    // Context of every timer. A pending singleShot bound to it is dropped when the struct is
    // destroyed, so no answer runs after the case ends.
    QObject contexto;
    // Polls spent waiting for a window. At 20 ms each, the 250-poll limit gives up after about
    // five seconds.
    int esperas = 0;

    // Must be called before the blocking call that opens the window: the window's own modal loop
    // is what runs this timer.
    void aguarda() { QTimer::singleShot(20, &contexto, [this] { responde(); }); }
    void responde()
    {
        // Null when no modal window is up or the active one is some other dialog, for example the
        // login window.
        auto *j = qobject_cast<TfrmTrocarSenha *>(QApplication::activeModalWidget());
        if (!j) {
            // Keeps polling until the change window appears or the limit is reached. Past the
            // limit it stops quietly.
            if (++esperas < 250)
                aguarda();
            return;
        }
        // Only the first sight of a window records its notice. Later refusals of the same window
        // add nothing to avisos.
        if (cliques == 0)
            avisos << (j->lbl_Aviso->isVisibleTo(j) ? j->lbl_Aviso->text() : QString());
        if (novas.isEmpty()) {
            // With novas {"", "  "}, two OK clicks are refused and the third visit presses Cancel,
            // which ends the forced change.
            j->btn_Cancelar->click();
            return;
        }
        if (j->edt_SenhaAtual->isVisibleTo(j))
            j->edt_SenhaAtual->setText(atual);
        // The same value goes into both fields, so a refusal can only come from the value itself
        // and never from a mismatch.
        const QString nova = novas.takeFirst();
        j->edt_NovaSenha->setText(nova);
        j->edt_ConfirmaSenha->setText(nova);
        ++cliques;
        // The click runs OK synchronously. A refused value leaves the window visible and polling
        // continues; an accepted one closes it and resets cliques for any later window.
        QTest::mouseClick(j->btn_OK, Qt::LeftButton);
        if (j->isVisible())
            aguarda();
        else
            cliques = 0;
    }
};

// Logs in with the fixture's pairs; the forced change goes through its
// real window.
void loginComJanelaDeTroca(ProgramaPrincipal &p)
{
    // The first function feeds the login, one pair per request from p.pares, and counts each
    // request in loginsPedidos. An empty list answers nullopt, which the cases treat as a
    // cancelled login. The lambda holds p by reference, so it may only run while that fixture
    // exists.
    DefineRoteiroLogin({[&p]() -> std::optional<QPair<QString, QString>> {
                            ++p.loginsPedidos;
                            if (p.pares.isEmpty())
                                return std::nullopt;
                            return p.pares.takeFirst();
                        },
                        {}});
}

} // namespace

// Six starts of a new database, counter '1': hints for five starts, the
// counter advancing in RESERVA character 1 with the rest kept, the login
// at the sixth, then line 1 shows the web address.
void TestFrmPrincipal::seisInicios_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("linhas1");
    QTest::addColumn<QString>("linha3");
    QTest::addColumn<QString>("site");
    // Portuguese row. The remaining count falls from 4 to 1, and the fifth start announces the
    // login.
    QTest::newRow("P") << "P"
                       << QStringList{"Falta(m) 4 Acesso(s) Sem Digitação de Usuário e Senha",
                                      "Falta(m) 3 Acesso(s) Sem Digitação de Usuário e Senha",
                                      "Falta(m) 2 Acesso(s) Sem Digitação de Usuário e Senha",
                                      "Falta(m) 1 Acesso(s) Sem Digitação de Usuário e Senha",
                                      "No Próximo Acesso Deverá Ser Digitado Usuário e Senha"}
                       << "Usuário -> Adminstrador" << "www.velmora.com.br";
    // English row. Its texts keep their trailing spaces as written, and QCOMPARE checks them
    // exactly.
    QTest::newRow("I") << "I"
                       << QStringList{"4 Accesses Without Typing User and Password ",
                                      "3 Accesses Without Typing User and Password ",
                                      "2 Accesses Without Typing User and Password ",
                                      "1 Accesses Without Typing User and Password ",
                                      "At The Next Login, Type Username and Password"}
                       << "Username -> Adminstrador" << "www.velmora.com";
}

void TestFrmPrincipal::seisInicios()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, linhas1);
    QFETCH(QString, linha3);
    QFETCH(QString, site);
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = ?, MOSTRASITE = 'S'"), {idioma}));
    // Everything after the counter character, which every later store must keep as it is.
    const QString resto = reservaArmazenada(p).mid(1);
    // A fresh database starts its counter at '1'.
    QCOMPARE(reservaArmazenada(p).left(1), QStringLiteral("1"));
    QVERIFY(resto.size() >= 18);
    // Scripts the login. During the first five starts it must not be asked at all, and
    // loginsPedidos proves that.
    p.roteiriza();
    // The initial administrator pair, used only at the sixth start. Logging in with the initial
    // password forces a change, which novasSenhas answers.
    p.pares = {{ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    p.novasSenhas = {QStringLiteral("minha-senha")};

    // Start n stores counter n+1. The first start stores "2"+resto and the hint says 4 remaining,
    // while the fifth stores "6" and announces the login.
    for (int inicio = 1; inicio <= 5; ++inicio) {
        TfrmPrincipal *w = p.inicia();
        QVERIFY(w);
        QCOMPARE(p.loginsPedidos, 0);
        QCOMPARE(w->lbl_MensagemSenha1->text(), linhas1.at(inicio - 1));
        QCOMPARE(w->lbl_MensagemSenha3->text(), linha3);
        QVERIFY(w->lbl_MensagemSenha4->text().endsWith(ProgramaPrincipal::Inicial));
        for (QLabel *l : {w->lbl_MensagemSenha1, w->lbl_MensagemSenha2, w->lbl_MensagemSenha3, w->lbl_MensagemSenha4})
            QVERIFY(l->isVisible());
        QVERIFY(!w->LinhaUmMostraSite());
        QCOMPARE(reservaArmazenada(p), QString::number(inicio + 1) + resto);
        // without login: no user in the status bar
        QVERIFY(w->Painel1->text().endsWith(QLatin1String(": ")));
    }
    // Five starts without a single message box.
    QVERIFY(p.caixa.chamadas().isEmpty());

    // Counter 6 means login: one request, and the counter stays at 6.
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QCOMPARE(p.loginsPedidos, 1);
    QCOMPARE(reservaArmazenada(p), QStringLiteral("6") + resto);
    QVERIFY(w->LinhaUmMostraSite());
    QCOMPARE(w->lbl_MensagemSenha1->text(), site);
    QVERIFY(w->lbl_MensagemSenha1->isVisible());
    QCOMPARE(w->lbl_MensagemSenha1->y(), 90 + 7);
    QVERIFY(w->lbl_MensagemSenha2->isHidden());
    // Unlike the starts without login, the status bar now ends with the logged-in user.
    QVERIFY(w->Painel1->text().endsWith(ProgramaPrincipal::Admin));

    // the seventh start asks again and keeps the counter
    p.pares = {{ProgramaPrincipal::Admin, QStringLiteral("minha-senha")}};
    QVERIFY(p.inicia());
    QCOMPARE(p.loginsPedidos, 2);
    QCOMPARE(reservaArmazenada(p), QStringLiteral("6") + resto);
}

// A refused store keeps the counter; the hints are shown all the same.
void TestFrmPrincipal::contadorRecusadoMostraDicas()
{
    ProgramaPrincipal p;
    // Sets the counter to 3 and keeps the rest. The hint reads 5 minus the counter, so this start
    // shows 2 remaining.
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '3' || substring(RESERVA from 2)")));
    const QString antes = reservaArmazenada(p);
    QVERIFY(p.m.reinicia());
    // another program changes the row after it was read: our apply is refused
    TfrmPrincipal *w = new TfrmPrincipal;
    p.janela = w;
    QVERIFY(w->FormCreate());
    QVERIFY(p.m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'outro'")));
    w->show();
    QCoreApplication::processEvents();
    // The hints follow the counter that was read, even though storing the next one failed.
    QCOMPARE(w->lbl_MensagemSenha1->text(), QStringLiteral("Falta(m) 2 Acesso(s) Sem Digitação de Usuário e Senha"));
    QVERIFY(w->lbl_MensagemSenha4->isVisible());
    // The refused store leaves RESERVA exactly as it was before the start.
    QCOMPARE(reservaArmazenada(p), antes);
}

void TestFrmPrincipal::escondeSenha()
{
    // Counter 1 would show hints and counter 7 would ask for a login. With ESCONDESENHA 'S',
    // neither start asks and neither moves the counter.
    for (const QString &contador : {QStringLiteral("1"), QStringLiteral("7")}) {
        ProgramaPrincipal p;
        QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set ESCONDESENHA = 'S', MOSTRASITE = 'N', "
                                         "RESERVA = ? || substring(RESERVA from 2)"), {contador}));
        const QString antes = reservaArmazenada(p);
        p.roteiriza();
        TfrmPrincipal *w = p.inicia();
        QVERIFY(w);
        QCOMPARE(p.loginsPedidos, 0);
        QCOMPARE(reservaArmazenada(p), antes);
        // Site mode is chosen all the same, but MOSTRASITE 'N' keeps the line hidden.
        QVERIFY(w->LinhaUmMostraSite());
        QVERIFY(w->lbl_MensagemSenha1->isHidden());  // MOSTRASITE 'N'
        QVERIFY(w->lbl_MensagemSenha2->isHidden());
        // With no login, every right is granted.
        QVERIFY(TemDireito(QStringLiteral("Configuracoes")));
    }
}

void TestFrmPrincipal::escondeBotoes()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set ESCONDEBOTOES = 'N'")));
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QToolButton *mensagens = w->botao(QStringLiteral("sbt_MensagemDoUsuario"));
    QToolButton *backup = w->botao(QStringLiteral("sbt_Backup"));
    QToolButton *manual = w->botao(QStringLiteral("sbt_ManualdeInstrucoes"));
    QVERIFY(mensagens->isVisible());
    const int lugarMensagens = mensagens->x();
    const int lugarBackup = backup->x();
    QVERIFY(lugarBackup > lugarMensagens);
    // The buttons are evenly spaced: the gap from backup to manual equals the gap from messages to
    // backup.
    QCOMPARE(manual->x() - backup->x(), backup->x() - lugarMensagens);

    // Closes the running window so the next start reads the changed parameter.
    p.fecha();
    QVERIFY(p.m.executa(QStringLiteral("update PARAMETROS set ESCONDEBOTOES = 'S'")));
    w = p.inicia();
    QVERIFY(w);
    mensagens = w->botao(QStringLiteral("sbt_MensagemDoUsuario"));
    QVERIFY(mensagens->isHidden());
    QVERIFY(w->rotulo(QStringLiteral("sbt_MensagemDoUsuario"), 1)->isHidden());
    QVERIFY(w->rotulo(QStringLiteral("sbt_MensagemDoUsuario"), 2)->isHidden());
    QVERIFY(!w->item(QStringLiteral("MensagensDoUsurario"))->isVisible());
    // Hiding the messages button shifts each following button one place left, into the place of
    // the one before it.
    QCOMPARE(w->botao(QStringLiteral("sbt_Backup"))->x(), lugarMensagens);
    QCOMPARE(w->botao(QStringLiteral("sbt_ManualdeInstrucoes"))->x(), lugarBackup);
    // The caption follows its button, centred on it to within one pixel.
    QVERIFY(qAbs(w->rotulo(QStringLiteral("sbt_Backup"), 1)->geometry().center().x()
                 - w->botao(QStringLiteral("sbt_Backup"))->geometry().center().x()) <= 1);

    // the settings window switches it back through the data module
    QVERIFY(p.m.executa(QStringLiteral("update PARAMETROS set ESCONDEBOTOES = 'N'")));
    // Reloads the parameters through the data module. The window already open reacts: the button
    // shows again and the others go back to their places.
    QVERIFY(Parametros(p.m.dm.get()).recarrega());
    QVERIFY(!p.m.dm->EscondeMostraBotoes());
    QVERIFY(mensagens->isVisible());
    QCOMPARE(w->botao(QStringLiteral("sbt_Backup"))->x(), lugarBackup);
}

// The structure: caption, maximised-ready window, 23 items in order, 13
// buttons of 49 by 49, the status bar's panels.
void TestFrmPrincipal::menuEBotoes()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara());
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Velmora"));
    QStringList nomes;
    // Walks the bar's top menus and each one's items. Each top menu's name comes just before its
    // items, which gives the 23 names below.
    for (QAction *menu : w->MainMenu1->actions()) {
        nomes << menu->objectName();
        for (QAction *a : menu->menu()->actions())
            nomes << a->objectName();
    }
    QCOMPARE(nomes, (QStringList{"Cadastros1", "Contas1", "SubCategorias", "Categorias1", "Movimento2", "Movimento3",
                                 "ConciliaoBancriaImportaoArquivoOFX1", "Movimento1", "MovimentopPerodo1",
                                 "SaldoContas1", "Recibo1", "Ferramentas1", "Configuracoes", "MensagensDoUsurario",
                                 "Backup1", "RestauracaodeBackup1", "ManualdeInstrucoes1", "CorrigeSequencial1",
                                 "Usuarios", "CadastroDeUsuarios", "TrocarSenha", "Sair1", "EncerraSistema"}));
    // The caption keeps its trailing space.
    QCOMPARE(w->item(QStringLiteral("TrocarSenha"))->text(), QStringLiteral("Trocar Senha "));
    const QStringList botoes{"sbt_Contas", "sbt_SubCategorias", "sbt_Categorias", "sbt_Lancamentos",
                             "sbt_ConciliacaoBancaria", "sbt_MovimentoPeriodo", "sbt_SaldoContas", "sbt_Recibo",
                             "sbt_Configuracoes", "sbt_MensagemDoUsuario", "sbt_Backup", "sbt_ManualdeInstrucoes",
                             "sbt_Sair"};
    // Starts at -1 so the first visible button passes. Only visible buttons must run left to
    // right, but hidden ones must still be 49 by 49.
    int esquerda = -1;
    for (const QString &nome : botoes) {
        QToolButton *b = w->findChild<QToolButton *>(nome);
        QVERIFY2(b, qPrintable(nome));
        QCOMPARE(b->size(), QSize(49, 49));
        if (b->isVisible()) {
            QVERIFY2(b->x() > esquerda, qPrintable(nome));
            esquerda = b->x();
        }
    }
    // The exit button sits 70 pixels from the right edge of the central widget.
    QCOMPARE(w->botao(QStringLiteral("sbt_Sair"))->x(), w->centralWidget()->width() - 70);
    QCOMPARE(w->Painel0->width(), 600);
    QCOMPARE(w->Painel1->width(), 160);
    QCOMPARE(w->Painel0->text(), "VELMORA - Controle Financeiro / Fluxo de Caixa   -  Versão " + VersaoSistema);
    // The status text ends with the version, and the version must not be empty.
    QVERIFY(!VersaoSistema.isEmpty());
    // Image1 centred, its place remembered
    QCOMPARE(w->Image1->x(), (w->centralWidget()->width() - 323) / 2);
    QCOMPARE(w->Image1->y(), (w->centralWidget()->height() - 323) / 2);
    // the registers' datasets stay open for the whole run
    QVERIFY(p.m.dm->cds_ContaCadastra->isActive());
    QVERIFY(p.m.dm->cds_CategoriaCadastra->isActive());
    QVERIFY(p.m.dm->cds_SubCategoriaCadastra->isActive());
    // CORRIGE_SEQUENCIAL not set: hidden and disabled
    QVERIFY(!w->item(QStringLiteral("CorrigeSequencial1"))->isVisible());
    QVERIFY(!w->item(QStringLiteral("CorrigeSequencial1"))->isEnabled());
}

void TestFrmPrincipal::legendas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("linha1");
    QTest::addColumn<QString>("linha2");
    // Columns: language, menu item, its caption, the button, and the button's two caption lines.
    // An empty linha2 means a one-line caption.
    QTest::newRow("E sub menu") << "E" << "SubCategorias" << "SubCategorias" << "sbt_SubCategorias" << "Sub"
                                << "Categorias";
    QTest::newRow("E categorias") << "E" << "Categorias1" << "Categorias" << "sbt_Categorias" << "Categorias" << "";
    QTest::newRow("E recibo") << "E" << "Recibo1" << "Recibo" << "sbt_Recibo" << "Recibo" << "";
    QTest::newRow("E saldo") << "E" << "SaldoContas1" << "Saldo de Cuentas" << "sbt_SaldoContas" << "Saldo de "
                             << "Cuentas";
    QTest::newRow("I mensagens") << "I" << "MensagensDoUsurario" << "User Messagens" << "sbt_MensagemDoUsuario"
                                 << "User" << "Messages";
    QTest::newRow("I backup") << "I" << "Backup1" << "Backup" << "sbt_Backup" << "Backup" << "";
    QTest::newRow("F sous") << "F" << "SubCategorias" << "Sous-catégories" << "sbt_SubCategorias"
                            << "Sous-catégories" << "";
    QTest::newRow("T backup") << "T" << "Backup1" << "Backup" << "sbt_Backup" << "Backup" << "";
    QTest::newRow("T sair") << "T" << "EncerraSistema" << "Esci dall´Applicazione" << "sbt_Sair" << "Esci" << "";
    // The P row pairs an item with an unrelated button. Each check stands alone.
    QTest::newRow("P trocar") << "P" << "TrocarSenha" << "Trocar Senha " << "sbt_Contas" << "Contas" << "";
}

void TestFrmPrincipal::legendas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, item);
    QFETCH(QString, legenda);
    QFETCH(QString, botao);
    QFETCH(QString, linha1);
    QFETCH(QString, linha2);
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = ?, ESCONDEBOTOES = 'N'"), {idioma}));
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    // The global language follows the parameter that was read.
    QCOMPARE(IdiomaAtual, idioma);
    QCOMPARE(w->item(item)->text(), legenda);
    QCOMPARE(w->rotulo(botao, 1)->text(), linha1);
    QCOMPARE(w->rotulo(botao, 2)->text(), linha2);
    // Only French uses 7-point captions.
    QCOMPARE(w->rotulo(botao, 1)->font().pointSize() == 7, idioma == QLatin1String("F"));
    // no caption is cut, and no two captions of a line meet
    QList<QRect> lugares;
    // Every caption that is shown must fit its label's width, and no two labels at the same height
    // may overlap. lugares keeps the geometry of every label checked so far.
    for (const auto &b : FrmPrincipalTexts::Botoes) {
        for (int i = 1; i <= 2; ++i) {
            QLabel *r = w->rotulo(QLatin1String(b.nome), i);
            if (r->isHidden() || r->text().isEmpty())
                continue;
            QVERIFY2(r->fontMetrics().horizontalAdvance(r->text()) <= r->width(), qPrintable(r->text()));
            for (const QRect &outro : lugares)
                if (outro.y() == r->y())
                    QVERIFY2(!outro.intersects(r->geometry()), qPrintable(r->text()));
            lugares << r->geometry();
        }
    }
}

// A user whose rights leave out some items: those items and their buttons
// are disabled but visible; "Restauração de Backup" follows its right too.
void TestFrmPrincipal::direitos()
{
    ProgramaPrincipal p;
    // Counter 6 forces the login. CORRIGE_SEQUENCIAL 'S' is set, yet its item still follows the
    // right.
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2), "
                                     "CORRIGE_SEQUENCIAL = 'S'")));
    // Adds a user (name, login, password) who holds only these four rights.
    QVERIFY(p.incluiUsuario(QStringLiteral("Carla"), QStringLiteral("carla"), QStringLiteral("c1"),
                            {QStringLiteral("Contas1"), QStringLiteral("MovimentopPerodo1"),
                             QStringLiteral("TrocarSenha"), QStringLiteral("ManualdeInstrucoes1")}));
    p.roteiriza();
    p.pares = {{QStringLiteral("carla"), QStringLiteral("c1")}};
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QVERIFY(w->Painel1->text().endsWith(QLatin1String("Carla")));

    // A null botao means the item has no toolbar button.
    struct Caso { const char *item; const char *botao; bool habilitado; };
    const Caso casos[] = {
        {"Contas1", "sbt_Contas", true},
        {"MovimentopPerodo1", "sbt_MovimentoPeriodo", true},
        {"ManualdeInstrucoes1", "sbt_ManualdeInstrucoes", true},
        {"Configuracoes", "sbt_Configuracoes", false},
        {"Categorias1", "sbt_Categorias", false},
        {"Movimento3", "sbt_Lancamentos", false},
        {"Recibo1", "sbt_Recibo", false},
        {"Backup1", "sbt_Backup", false},
        {"RestauracaodeBackup1", nullptr, false},
        {"CorrigeSequencial1", nullptr, false},
        {"CadastroDeUsuarios", nullptr, false},
        {"TrocarSenha", nullptr, true},
        {"EncerraSistema", "sbt_Sair", true},
    };
    // Every item stays visible. Its enabled state, TemDireito and its button's enabled state all
    // equal the right.
    for (const Caso &caso : casos) {
        QAction *a = w->item(QLatin1String(caso.item));
        QCOMPARE(a->isEnabled(), caso.habilitado);
        QVERIFY2(a->isVisible(), caso.item);
        QCOMPARE(TemDireito(QLatin1String(caso.item)), caso.habilitado);
        if (caso.botao) {
            QCOMPARE(w->botao(QLatin1String(caso.botao))->isEnabled(), caso.habilitado);
            QVERIFY(w->botao(QLatin1String(caso.botao))->isVisible());
        }
    }

    // the restore program is not started without the right
    QStringList iniciados;
    TfrmPrincipal::DefineInicioPrograma([&](const QString &prog) { iniciados << prog; return true; });
    // The restore program's file exists, so the missing right is the only reason it does not
    // start.
    QFile pellum(p.m.pasta() + QStringLiteral("pellum"));
    QVERIFY(pellum.open(QIODevice::WriteOnly));
    pellum.close();
    w->RestauracaodeBackup1Click();
    QVERIFY(iniciados.isEmpty());
    // nor a window whose right is missing, even when it is wired
    int criadas = 0;
    // The factory counts its calls and makes no window; a missing right must stop the choice
    // before the factory runs.
    TfrmPrincipal::DefineJanela(QStringLiteral("Configuracoes"), [&](QWidget *) -> QDialog * { ++criadas; return nullptr; });
    w->ItemClick(QStringLiteral("Configuracoes"));
    QCOMPARE(criadas, 0);
    TfrmPrincipal::DefineJanela(QStringLiteral("Configuracoes"), {});
    // Refusals for missing rights are silent: no message box.
    QVERIFY(p.caixa.chamadas().isEmpty());
}

void TestFrmPrincipal::administradorTemTudo()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '9' || substring(RESERVA from 2), "
                                     "ESCONDEBOTOES = 'N'")));
    p.roteiriza();
    // The login goes through the initial password, so novasSenhas answers the forced change.
    p.pares = {{QStringLiteral("ADMINSTRADOR"), ProgramaPrincipal::Inicial}};
    p.novasSenhas = {QStringLiteral("nova")};
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    // Every item with a parent must be enabled, except CorrigeSequencial1, which follows its own
    // parameter. Usuarios is checked on its own below.
    for (const auto &linha : FrmPrincipalTexts::ItensMenu)
        if (linha.pai && QLatin1String(linha.nome) != QLatin1String("CorrigeSequencial1"))
            QVERIFY2(w->item(QLatin1String(linha.nome))->isEnabled(), linha.nome);
    QVERIFY(w->item(QStringLiteral("Usuarios"))->isEnabled());
    for (const auto &b : FrmPrincipalTexts::Botoes)
        QVERIFY2(w->botao(QLatin1String(b.nome))->isEnabled(), b.nome);
}

void TestFrmPrincipal::loginCanceladoEncerra()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2)")));
    p.roteiriza();
    // pares is empty, so the one login request returns nullopt; the start fails and leaves the
    // global frmPrincipal null.
    QVERIFY(!p.inicia());
    QCOMPARE(p.loginsPedidos, 1);
    QVERIFY(!frmPrincipal);
    // the tables were made for the login, with the administrator
    QCOMPARE(p.conteudo(QStringLiteral("UCTABUSERS")).size(), 1);
    QVERIFY(!p.conteudo(QStringLiteral("UCTABUSERS")).first().contains(ProgramaPrincipal::Inicial));
}

void TestFrmPrincipal::loginErradoPedeDeNovo()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2)")));
    p.roteiriza();
    // A wrong password, an unknown login, a wrong password again, then the right pair. Each
    // failure shows one message and asks again.
    p.pares = {{ProgramaPrincipal::Admin, QStringLiteral("errada")},
               {QStringLiteral("ninguem"), ProgramaPrincipal::Inicial},
               {ProgramaPrincipal::Admin, QStringLiteral("errada")},
               {ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    p.novasSenhas = {QStringLiteral("boa")};
    QVERIFY(p.inicia());
    QCOMPARE(p.loginsPedidos, 4);  // no limit of tries
    // Three failures, three boxes, and none of them repeats the password.
    QCOMPARE(p.caixa.chamadas().size(), 3);
    for (const auto &c : p.caixa.chamadas()) {
        QCOMPARE(c.texto, QStringLiteral("Usuário ou Senha\rInválidos"));
        QCOMPARE(c.titulo, QStringLiteral("Atenção"));
        QVERIFY(!c.texto.contains(ProgramaPrincipal::Inicial));
    }
}

// The first login with the initial password asks for a new one; the
// initial one is refused as the new one, and no longer opens the account.
void TestFrmPrincipal::trocaObrigatoriaNoPrimeiroLogin()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2)")));
    p.roteiriza();
    p.pares = {{ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    // The first answer repeats the initial password and is refused with a message. The second is
    // taken, which empties the list.
    p.novasSenhas = {ProgramaPrincipal::Inicial, QStringLiteral("escolhida")};
    QVERIFY(p.inicia());
    QCOMPARE(p.caixa.chamadas().size(), 1);
    QCOMPARE(p.caixa.chamadas().first().texto, QStringLiteral("A Nova Senha Deve Ser\rDiferente da Senha Inicial"));
    QVERIFY(p.novasSenhas.isEmpty());

    // cancelling the forced change ends the program
    p.pares = {{ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    QVERIFY(!p.inicia());
    // The initial password no longer opens the account. pares is then empty, so the login counts
    // as cancelled and the start fails.
    QCOMPARE(p.caixa.chamadas().last().texto, QStringLiteral("Usuário ou Senha\rInválidos"));
    // The chosen password logs in without another change.
    p.pares = {{ProgramaPrincipal::Admin, QStringLiteral("escolhida")}};
    QVERIFY(p.inicia());
}

// The real login window once, offscreen: a wrong password keeps it open,
// the right one closes it.
void TestFrmPrincipal::janelaDeLoginReal()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2)")));
    QVERIFY(p.incluiUsuario(QStringLiteral("Rui"), QStringLiteral("rui"), QStringLiteral("r"), {QStringLiteral("Contas1")}));
    int tentativas = 0;
    bool ficouAberta = false;
    // Without roteiriza, the real login window appears. digita polls every 20 ms until it is up,
    // types a wrong password first and the right one second. It captures itself by reference, so
    // it only runs while this case is running.
    std::function<void()> digita = [&] {
        auto *login = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!login) {
            QTimer::singleShot(20, digita);
            return;
        }
        ++tentativas;
        // The password field masks what is typed.
        QCOMPARE(login->edt_Senha->echoMode(), QLineEdit::Password);
        login->edt_Usuario->setText(QStringLiteral("rui"));
        login->edt_Senha->setText(tentativas == 1 ? QStringLiteral("x") : QStringLiteral("r"));
        QTest::mouseClick(login->btn_Entrar, Qt::LeftButton);
        if (tentativas == 1) {
            // After the wrong password, the window is still open and its password field has been
            // cleared.
            ficouAberta = login->isVisible() && login->edt_Senha->text().isEmpty();
            QTimer::singleShot(20, digita);
        }
    };
    QTimer::singleShot(20, digita);
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QCOMPARE(tentativas, 2);
    QVERIFY(ficouAberta);
    QVERIFY(w->Painel1->text().endsWith(QLatin1String("Rui")));
    // The logged-in user's rights apply: Configuracoes is not among them.
    QVERIFY(!w->item(QStringLiteral("Configuracoes"))->isEnabled());
}

// The administrator changed the password during the first starts: the
// hints no longer show the initial one.
void TestFrmPrincipal::dicasNaoMostramSenhaTrocada()
{
    ProgramaPrincipal p;
    // The default preparation leaves counter 1, so this start shows hints without a login.
    QVERIFY(p.prepara());
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QCOMPARE(w->lbl_MensagemSenha4->text(), "Senha   -> " + ProgramaPrincipal::Inicial);
    {
        // Scoped so the user controller goes away before the next start.
        ControleUsuarios c(p.m.dm->database(), ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial);
        QVERIFY(c.preparaTabelas());
        QVERIFY(c.trocaSenha(c.administrador()->id, ProgramaPrincipal::Inicial, QStringLiteral("outra")));
    }
    w = p.inicia();
    QVERIFY(w);
    QCOMPARE(w->lbl_MensagemSenha3->text(), "Usuário -> " + ProgramaPrincipal::Admin);
    // Once the initial password is no longer valid, the password hint shows only its prefix.
    QCOMPARE(w->lbl_MensagemSenha4->text(), QStringLiteral("Senha   -> "));
}

void TestFrmPrincipal::relogioPassaMeiaNoite()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = 'T'")));
    QDateTime agora(QDate(2026, 12, 13), QTime(23, 59, 58));
    // The clock reads the test's variable, which is set two seconds before midnight.
    Principal::DefineRelogio([&] { return agora; });
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    // The Italian language gives the weekday name between the date and the time.
    QCOMPARE(w->Painel2->text(), QStringLiteral("13/12/2026 - Domenica - 23:59:58"));
    QCOMPARE(w->Timer1->interval(), 1000);
    QVERIFY(w->Timer1->isActive());
    agora = agora.addSecs(2);
    // Moving the clock past midnight changes both the date and the weekday on the next one-second
    // tick. QTRY waits up to 3000 ms for it.
    QTRY_COMPARE_WITH_TIMEOUT(w->Painel2->text(), QStringLiteral("14/12/2026 - Lunedi - 00:00:00"), 3000);
}

void TestFrmPrincipal::linhaDoSite()
{
    QList<QUrl> abertos;
    bool conectado = false;
    {
        ProgramaPrincipal p;
        QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = 'F', MOSTRASITE = 'S', "
                                         "RESERVA = '7' || substring(RESERVA from 2), ESCONDESENHA = 'S'")));
        TfrmPrincipal::DefineAberturaSite([&](const QUrl &u) { abertos << u; return true; });
        DefineVerificacaoInternet([&] { return conectado; });
        TfrmPrincipal *w = p.inicia();
        QVERIFY(w);
        QCOMPARE(w->lbl_MensagemSenha1->text(), QStringLiteral("www.velmora.com"));
        // Entering the line shows a pointing hand and leaving restores the arrow.
        QEvent entra(QEvent::Enter);
        QCoreApplication::sendEvent(w->lbl_MensagemSenha1, &entra);
        QCOMPARE(w->lbl_MensagemSenha1->cursor().shape(), Qt::PointingHandCursor);
        QEvent sai(QEvent::Leave);
        QCoreApplication::sendEvent(w->lbl_MensagemSenha1, &sai);
        QCOMPARE(w->lbl_MensagemSenha1->cursor().shape(), Qt::ArrowCursor);

        // While offline, the click opens nothing and shows one French message box of type 64.
        QTest::mouseClick(w->lbl_MensagemSenha1, Qt::LeftButton);
        QVERIFY(abertos.isEmpty());
        QCOMPARE(p.caixa.chamadas().size(), 1);
        QCOMPARE(p.caixa.chamadas().first().titulo, QStringLiteral("Attention"));
        QCOMPARE(p.caixa.chamadas().first().texto, QStringLiteral("Il n´y a Pas de\rConnexion Avec Internet"));
        QCOMPARE(p.caixa.chamadas().first().tipo, 64);

        // Online, the click opens the address with an https scheme added and shows no new box.
        conectado = true;
        QTest::mouseClick(w->lbl_MensagemSenha1, Qt::LeftButton);
        QCOMPARE(abertos, QList<QUrl>{QUrl(QStringLiteral("https://www.velmora.com"))});
        QCOMPARE(p.caixa.chamadas().size(), 1);
    }
    {
        // a click on a start hint does nothing, and the hand never shows
        ProgramaPrincipal q;
        QVERIFY(q.prepara());
        TfrmPrincipal::DefineAberturaSite([&](const QUrl &u) { abertos << u; return true; });
        conectado = true;
        DefineVerificacaoInternet([&] { return conectado; });
        TfrmPrincipal *w = q.inicia();
        QVERIFY(w);
        QEvent entra(QEvent::Enter);
        QCoreApplication::sendEvent(w->lbl_MensagemSenha1, &entra);
        QCOMPARE(w->lbl_MensagemSenha1->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(w->lbl_MensagemSenha1, Qt::LeftButton);
        QVERIFY(q.caixa.chamadas().isEmpty());
        QCOMPARE(abertos.size(), 1);
    }
}

// Each choice creates a new window shown modally; its button is disabled
// where the menu table says so, and the window enables it on leaving.
void TestFrmPrincipal::janelasModais()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara());
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QList<QDialog *> criadas;
    int apagadas = 0;
    QStringList estados;
    // Each factory makes a dialog. On the first turn of its modal loop, the dialog records "button
    // modal enabled" as 1/0 values, re-enables the button when habilita is set, and accepts.
    const auto fabrica = [&](const QString &botao, bool habilita) {
        return [&, botao, habilita](QWidget *pai) -> QDialog * {
            auto *d = new QDialog(pai);
            criadas << d;
            QObject::connect(d, &QObject::destroyed, [&] { ++apagadas; });
            // d is the timer's context, so the call is dropped if the dialog is deleted first.
            QTimer::singleShot(0, d, [&, d, botao, habilita] {
                estados << QStringLiteral("%1 %2 %3").arg(botao).arg(d->isModal()).arg(
                    w->botao(botao)->isEnabled());
                if (habilita)
                    HabilitaBotaoPrincipal(botao);
                d->accept();
            });
            return d;
        };
    };
    TfrmPrincipal::DefineJanela(QStringLiteral("Contas1"), fabrica(QStringLiteral("sbt_Contas"), true));
    TfrmPrincipal::DefineJanela(QStringLiteral("Movimento3"), fabrica(QStringLiteral("sbt_Lancamentos"), false));
    TfrmPrincipal::DefineJanela(QStringLiteral("Configuracoes"), fabrica(QStringLiteral("sbt_Configuracoes"), false));

    // The button and the item for Contas1 both disable sbt_Contas while the window is open ("1
    // 0"). The Movimento3 item leaves sbt_Lancamentos enabled ("1 1"), and so does the
    // Configuracoes item for its button, while clicking sbt_Lancamentos disables it ("1 0").
    w->botao(QStringLiteral("sbt_Contas"))->click();
    w->item(QStringLiteral("Contas1"))->trigger();
    w->item(QStringLiteral("Movimento3"))->trigger();
    w->item(QStringLiteral("Configuracoes"))->trigger();
    w->botao(QStringLiteral("sbt_Lancamentos"))->click();
    QCOMPARE(estados, (QStringList{"sbt_Contas 1 0", "sbt_Contas 1 0", "sbt_Lancamentos 1 1",
                                   "sbt_Configuracoes 1 1", "sbt_Lancamentos 1 0"}));
    // A new window each time: five made, each deleted once it closed (an
    // address may come back for the next one, so pointers are not compared).
    QCOMPARE(criadas.size(), 5);
    QCOMPARE(apagadas, 5);
    QVERIFY(w->botao(QStringLiteral("sbt_Contas"))->isEnabled());
    // The last window did not enable sbt_Lancamentos when it left, so it stays disabled.
    QVERIFY(!w->botao(QStringLiteral("sbt_Lancamentos"))->isEnabled());  // that window did not enable it
    QVERIFY(w->findChildren<QDialog *>().isEmpty());  // each one deleted after it closed
    // Clears the factories so later cases do not reach them.
    for (const char *item : {"Contas1", "Movimento3", "Configuracoes"})
        TfrmPrincipal::DefineJanela(QLatin1String(item), {});
}

// The receipts window: start hints hidden and restored; or line 1 with the
// address 15 pixels up, moved back by the receipts window itself.
void TestFrmPrincipal::recibos_data()
{
    QTest::addColumn<QString>("reserva");
    // Counter 2 shows start hints. Counter 8 together with ESCONDESENHA 'S' shows the site line.
    QTest::newRow("dicas") << "2";
    QTest::newRow("site") << "8";
}

void TestFrmPrincipal::recibos()
{
    QFETCH(QString, reserva);
    ProgramaPrincipal p;
    // ESCONDESENHA gets 'S' only for counter 8; the "dicas" row binds a null string.
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set MOSTRASITE = 'S', ESCONDESENHA = ?, "
                                     "RESERVA = ? || substring(RESERVA from 2)"),
                      {reserva == QLatin1String("8") ? QStringLiteral("S") : QString(), reserva}));
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    const bool site = w->LinhaUmMostraSite();
    QCOMPARE(site, reserva == QLatin1String("8"));
    // Places and visibility of the four lines before the receipts window opens. All of them must
    // come back afterwards.
    QLabel *linhas[4] = {w->lbl_MensagemSenha1, w->lbl_MensagemSenha2, w->lbl_MensagemSenha3, w->lbl_MensagemSenha4};
    int topos[4];
    bool visiveis[4];
    for (int i = 0; i < 4; ++i) {
        topos[i] = linhas[i]->y();
        visiveis[i] = linhas[i]->isVisible();
    }
    const QPoint lugarImagem = w->Image1->pos();
    QStringList visto;
    TfrmPrincipal::DefineJanela(QStringLiteral("Recibo1"), [&](QWidget *pai) -> QDialog * {
        auto *d = new QDialog(pai);
        QTimer::singleShot(0, d, [&, d] {
            visto << QStringLiteral("botao %1").arg(w->botao(QStringLiteral("sbt_Recibo"))->isEnabled());
            visto << QStringLiteral("linha1 %1 %2").arg(w->lbl_MensagemSenha1->isVisible()).arg(w->lbl_MensagemSenha1->y());
            visto << QStringLiteral("linha4 %1").arg(w->lbl_MensagemSenha4->isVisible());
            // what the receipts window does when it is left
            w->Image1->move(0, 0);
            HabilitaBotaoPrincipal(QStringLiteral("sbt_Recibo"));
            if (MensagemSenha1MostraSite())
                MoveMensagemSenha1(15);
            d->accept();
        });
        return d;
    });
    w->botao(QStringLiteral("sbt_Recibo"))->click();
    TfrmPrincipal::DefineJanela(QStringLiteral("Recibo1"), {});
    if (site)
        QCOMPARE(visto, (QStringList{"botao 0", QStringLiteral("linha1 1 %1").arg(topos[0] - 15), "linha4 0"}));
    else
        QCOMPARE(visto, (QStringList{"botao 0", QStringLiteral("linha1 0 %1").arg(topos[0]), "linha4 0"}));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(linhas[i]->y(), topos[i]);
        QCOMPARE(linhas[i]->isVisible(), visiveis[i]);
    }
    // The image returns to its place even though the receipts window moved it to 0,0.
    QCOMPARE(w->Image1->pos(), lugarImagem);
    QVERIFY(w->botao(QStringLiteral("sbt_Recibo"))->isEnabled());
}

void TestFrmPrincipal::manualERestauracao()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = 'I'")));
    QStringList iniciados;
    TfrmPrincipal::DefineInicioPrograma([&](const QString &prog) { iniciados << prog; return true; });
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);

    // Neither file exists, so there are two boxes. The restore one stays Portuguese in every
    // language and is of type 64.
    w->item(QStringLiteral("ManualdeInstrucoes1"))->trigger();
    w->item(QStringLiteral("RestauracaodeBackup1"))->trigger();
    QCOMPARE(p.caixa.chamadas().size(), 2);
    QCOMPARE(p.caixa.chamadas().at(0).titulo, QStringLiteral("Attention"));
    QCOMPARE(p.caixa.chamadas().at(0).texto, QStringLiteral("User Manual\rNot Found"));
    QCOMPARE(p.caixa.chamadas().at(1).titulo, QStringLiteral("Atenção"));  // in every language
    QCOMPARE(p.caixa.chamadas().at(1).texto, QStringLiteral("Pellum.exe Não Encontrado"));
    QCOMPARE(p.caixa.chamadas().at(1).tipo, 64);
    QVERIFY(iniciados.isEmpty());

    // the Portuguese manual does not count for English; a folder named
    // like the restore program is no program
    for (const QString &nome : {QStringLiteral("Manual - Velmora.pdf")}) {
        QFile f(p.m.pasta() + nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(p.m.pasta()).mkdir(QStringLiteral("pellum")));
    w->botao(QStringLiteral("sbt_ManualdeInstrucoes"))->click();
    w->RestauracaodeBackup1Click();
    QCOMPARE(p.caixa.chamadas().size(), 4);
    QVERIFY(iniciados.isEmpty());

    // pellum becomes a file, and the English manual appears under its exact name, double space
    // included.
    QVERIFY(QDir(p.m.pasta()).rmdir(QStringLiteral("pellum")));
    QFile pellum(p.m.pasta() + QStringLiteral("pellum"));
    QVERIFY(pellum.open(QIODevice::WriteOnly));
    pellum.close();
    QFile manual(p.m.pasta() + QStringLiteral("Users Manual -  Velmora.pdf"));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    p.caixa.limpa();
    w->botao(QStringLiteral("sbt_ManualdeInstrucoes"))->click();
    w->RestauracaodeBackup1Click();
    QVERIFY(p.caixa.chamadas().isEmpty());
    // Only the restore goes through the program-start hook, with the full path of the file.
    QCOMPARE(iniciados, QStringList{p.m.pasta() + QStringLiteral("pellum")});
}

// Esc closes the window and writes nothing, in any table.
void TestFrmPrincipal::escNadaGrava()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2)")));
    p.roteiriza();
    p.pares = {{ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    p.novasSenhas = {QStringLiteral("n")};
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    // Snapshot of every table before Esc, compared row for row after the window has closed.
    const QStringList tabelas{"PARAMETROS", "CONTA", "CATEGORIA", "SUBCATEGORIA", "MOVIMENTO", "RECIBO",
                              "UCTABUSERS", "UCTABRIGHTS", "UCTABRIGHTSEX"};
    QList<QStringList> antes;
    for (const QString &t : tabelas)
        antes << p.conteudo(t);
    QTest::keyClick(w, Qt::Key_Escape);
    // The fixture's janela pointer becomes null once the window is gone; QTRY polls until it does.
    QTRY_VERIFY(!p.janela);
    QVERIFY(!frmPrincipal);
    for (int i = 0; i < tabelas.size(); ++i)
        QCOMPARE(p.conteudo(tabelas.at(i)), antes.at(i));
    QVERIFY(p.caixa.chamadas().isEmpty());

    // "Encerra Sistema" and sbt_Sair close it too
    p.pares = {{ProgramaPrincipal::Admin, QStringLiteral("n")}};
    w = p.inicia();
    QVERIFY(w);
    w->botao(QStringLiteral("sbt_Sair"))->click();
    QTRY_VERIFY(!p.janela);
}

void TestFrmPrincipal::escDepoisDoMenu_data()
{
    QTest::addColumn<bool>("pelaTecla");
    QTest::newRow("menu closed by Esc") << true;
    QTest::newRow("menu closed by a click beside it") << false;
}

// Once a menu of the bar has closed, the next Esc closes the window: the
// bar does not keep the keys.
void TestFrmPrincipal::escDepoisDoMenu()
{
    QFETCH(bool, pelaTecla);
    ProgramaPrincipal p;
    QVERIFY(p.prepara());
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    // The window must really be active for the menu bar and the keys to reach it.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QMenu *menu = w->MainMenu1->actions().constFirst()->menu();
    // Opens the first top menu of the bar.
    w->MainMenu1->setActiveAction(menu->menuAction());
    QTRY_VERIFY(menu->isVisible());
    if (pelaTecla)
        QTest::keyClick(menu, Qt::Key_Escape);
    else
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(-20, menu->height() + 20));
    QTRY_VERIFY(!menu->isVisible());
    QCoreApplication::processEvents();
    // The window system gives the window back its activation.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Esc goes to whatever widget holds the focus, or to the window when none does.
    QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(alvo, Qt::Key_Escape);
    QTRY_VERIFY(!p.janela);
}

void TestFrmPrincipal::chamadasDeOutrasJanelas()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '7' || substring(RESERVA from 2), "
                                     "ESCONDESENHA = 'S', MOSTRASITE = 'S'")));
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    // These free functions act on the main window that is running, for calls made from other
    // windows.
    QCOMPARE(JanelaPrincipal(), w);
    MostraImagemPrincipal(false);
    QVERIFY(w->Image1->isHidden());
    MostraImagemPrincipal(true);
    QVERIFY(w->Image1->isVisible());
    QVERIFY(MensagemSenha1MostraSite());
    const int y = w->lbl_MensagemSenha1->y();
    MoveMensagemSenha1(15);
    QCOMPARE(w->lbl_MensagemSenha1->y(), y + 15);
    MostraCorrigeSequencial(true);
    QVERIFY(w->item(QStringLiteral("CorrigeSequencial1"))->isVisible());
    QVERIFY(w->item(QStringLiteral("CorrigeSequencial1"))->isEnabled());
    // Turned off, the item is disabled.
    MostraCorrigeSequencial(false);
    QVERIFY(!w->item(QStringLiteral("CorrigeSequencial1"))->isEnabled());
    w->botao(QStringLiteral("sbt_Backup"))->setEnabled(false);
    HabilitaBotaoPrincipal(QStringLiteral("sbt_Backup"));
    QVERIFY(w->botao(QStringLiteral("sbt_Backup"))->isEnabled());
}

// The users window, from the menu of a run without login (every right):
// the tables are made when it opens; a user is added with rights, the
// administrator cannot be deleted and shows every right.
void TestFrmPrincipal::cadastroDeUsuarios()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = 'I'")));
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QStringList passos;
    // Queued before the trigger, which blocks inside the modal users window; the timer runs inside
    // that window's loop.
    QTimer::singleShot(0, w, [&] {
        auto *j = qobject_cast<TfrmCadastroUsuarios *>(QApplication::activeModalWidget());
        if (!j) {
            passos << QStringLiteral("no window");
            return;
        }
        // Title, the number of users (only the administrator) and the number of rights listed.
        passos << j->windowTitle() << QString::number(j->lst_Usuarios->count())
               << QString::number(j->lst_Direitos->count());
        // the administrator: every right, not editable, not deletable
        bool todos = true;
        // Every right of the administrator must be checked and not enabled.
        for (int i = 0; i < j->lst_Direitos->count(); ++i)
            todos = todos && j->lst_Direitos->item(i)->checkState() == Qt::Checked
                    && !(j->lst_Direitos->item(i)->flags() & Qt::ItemIsEnabled);
        passos << QStringLiteral("admin %1 %2").arg(todos).arg(j->btn_Excluir->isEnabled());
        // Deleting the administrator returns false and shows the first message box.
        passos << QStringLiteral("exclui admin %1").arg(j->btn_ExcluirClick());

        j->btn_NovoClick();
        j->edt_Nome->setText(QStringLiteral("Paula"));
        j->edt_Login->setText(QStringLiteral("paula"));
        j->edt_Senha->setText(QStringLiteral("Paula-s3nha-longa"));
        // Rights are matched by the item name kept in UserRole, not by the caption; only Recibo1
        // is checked.
        for (int i = 0; i < j->lst_Direitos->count(); ++i) {
            QListWidgetItem *linha = j->lst_Direitos->item(i);
            if (linha->data(Qt::UserRole).toString() == QLatin1String("Recibo1"))
                linha->setCheckState(Qt::Checked);
        }
        passos << QStringLiteral("grava %1").arg(j->btn_GravarClick());
        passos << j->lst_Usuarios->currentItem()->text();
        // the same login again is refused
        j->btn_NovoClick();
        // The same login in upper case is refused, which adds the second message box.
        j->edt_Login->setText(QStringLiteral("PAULA"));
        passos << QStringLiteral("repetido %1").arg(j->btn_GravarClick());
        j->btn_Sair->click();
    });
    w->item(QStringLiteral("CadastroDeUsuarios"))->trigger();
    QCOMPARE(passos, (QStringList{"User Register", "1", "15", "admin 1 0", "exclui admin 0", "grava 1", "paula",
                                  "repetido 0"}));
    QCOMPARE(p.caixa.chamadas().size(), 2);
    QCOMPARE(p.caixa.chamadas().at(0).texto, QStringLiteral("The Administrator\rCannot Be Deleted"));
    QCOMPARE(p.caixa.chamadas().at(1).texto, QStringLiteral("Login Empty or\rAlready Registered"));

    ControleUsuarios c(p.m.dm->database(), ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial);
    // The new user logs in with the stored password, is not privileged and holds only Recibo1.
    const auto paula = c.autentica(QStringLiteral("paula"), QStringLiteral("Paula-s3nha-longa"));
    QVERIFY(paula && !paula->privilegiado);
    QCOMPARE(paula->nome, QStringLiteral("Paula"));
    QCOMPARE(c.direitos(paula->id), QStringList{QStringLiteral("Recibo1")});
    // The password is not stored as plain text anywhere in the users table.
    QVERIFY(!p.conteudo(QStringLiteral("UCTABUSERS")).join(QString()).contains(QLatin1String("Paula-s3nha-longa")));
}

// The change of password of the menu, through its real window.
void TestFrmPrincipal::trocarSenhaPeloMenu()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set RESERVA = '6' || substring(RESERVA from 2)")));
    // A user with an empty name who holds only the change-password right.
    QVERIFY(p.incluiUsuario(QString(), QStringLiteral("leo"), QStringLiteral("velha"), {QStringLiteral("TrocarSenha")}));
    p.roteiriza();
    p.pares = {{QStringLiteral("leo"), QStringLiteral("velha")}};
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    int vezes = 0;
    // Three rounds: a wrong current password, then a mismatched confirmation, then both right. It
    // returns without retrying if no window is up, so it relies on the zero-delay timer running
    // after the window opens.
    std::function<void()> digita = [&] {
        auto *j = qobject_cast<TfrmTrocarSenha *>(QApplication::activeModalWidget());
        if (!j)
            return;
        ++vezes;
        j->edt_SenhaAtual->setText(vezes == 1 ? QStringLiteral("errada") : QStringLiteral("velha"));
        j->edt_NovaSenha->setText(QStringLiteral("nova"));
        j->edt_ConfirmaSenha->setText(vezes == 2 ? QStringLiteral("outra") : QStringLiteral("nova"));
        QTest::mouseClick(j->btn_OK, Qt::LeftButton);
        if (j->isVisible())
            QTimer::singleShot(0, digita);
    };
    QTimer::singleShot(0, digita);
    w->item(QStringLiteral("TrocarSenha"))->trigger();
    QCOMPARE(vezes, 3);
    QStringList textos;
    for (const auto &c : p.caixa.chamadas())
        textos << c.texto;
    // One box per round, in order, the last confirming the change.
    QCOMPARE(textos, (QStringList{"Senha Atual Inválida", "A Confirmação Não\rConfere com a Nova Senha",
                                  "Senha Alterada"}));
    ControleUsuarios c(p.m.dm->database(), ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial);
    QVERIFY(c.autentica(QStringLiteral("leo"), QStringLiteral("nova")));
    QVERIFY(!c.autentica(QStringLiteral("leo"), QStringLiteral("velha")));
}

void TestFrmPrincipal::senhaEmBrancoNaTrocaObrigatoria_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("recusa");
    QTest::newRow("P") << "P" << "A Senha Não Pode Ficar em Branco";
    QTest::newRow("I") << "I" << "The Password Cannot Be Blank";
    QTest::newRow("E") << "E" << "La Contraseña No Puede Quedar en Blanco";
    QTest::newRow("F") << "F" << "Le Mot de Passe Ne Peut Pas Être Vide";
    QTest::newRow("T") << "T" << "La Password Non Può Essere Vuota";
}

// The administrator's first login: both new-password fields left empty, or
// spaces, and OK are refused in the user's language, the window stays; the
// initial password still opens the account, a blank one never does.
void TestFrmPrincipal::senhaEmBrancoNaTrocaObrigatoria()
{
    QFETCH(QString, idioma);
    QFETCH(QString, recusa);
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = ?, RESERVA = '6' || substring(RESERVA from 2)"),
                      {idioma}));
    // The login is scripted, but the forced change uses its real window, which RespostasTroca
    // answers.
    loginComJanelaDeTroca(p);
    p.pares = {{ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    RespostasTroca r;
    // An empty password, then two spaces. Both are refused, the list runs out, and Cancel ends the
    // start.
    r.novas = {QString(), QStringLiteral("  ")};
    r.aguarda();
    QVERIFY(!p.inicia());  // the change cancelled after the refusals
    QCOMPARE(p.caixa.textos(), (QStringList{recusa, recusa}));
    QVERIFY(r.novas.isEmpty());
    ControleUsuarios c(p.m.dm->database(), ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial);
    // Neither blank value opens the account, and the initial password still does.
    QVERIFY(!c.autentica(ProgramaPrincipal::Admin, QString()));
    QVERIFY(!c.autentica(ProgramaPrincipal::Admin, QStringLiteral("  ")));
    QVERIFY(c.autentica(ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial));

    // the next start: a blank password does not log in, the initial one
    // asks again, and a real one is taken
    p.caixa.limpa();
    // The blank password fails at the login, and the initial one asks for a change again. The
    // second box is the blank refusal, and then the chosen password is taken.
    p.pares = {{ProgramaPrincipal::Admin, QString()}, {ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    RespostasTroca r2;
    r2.novas = {QString(), QStringLiteral("escolhida")};
    r2.aguarda();
    QVERIFY(p.inicia());
    QCOMPARE(p.caixa.textos().size(), 2);
    QCOMPARE(p.caixa.textos().at(1), recusa);
    ControleUsuarios depois(p.m.dm->database(), ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial);
    QVERIFY(depois.autentica(ProgramaPrincipal::Admin, QStringLiteral("escolhida")));
}

// A new user with no password, or spaces, and Change Password to a blank
// one: refused in the user's language, nothing stored.
void TestFrmPrincipal::senhaEmBrancoNoCadastroENaTroca()
{
    const QString recusa = QStringLiteral("Le Mot de Passe Ne Peut Pas Être Vide");
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = 'F', RESERVA = '6' || substring(RESERVA from 2)")));
    p.roteiriza();
    p.pares = {{ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial}};
    p.novasSenhas = {QStringLiteral("adm-nova")};
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    const QStringList usuariosAntes = p.conteudo(QStringLiteral("UCTABUSERS"));
    QStringList passos;
    QTimer::singleShot(0, w, [&] {
        auto *j = qobject_cast<TfrmCadastroUsuarios *>(QApplication::activeModalWidget());
        if (!j) {
            passos << QStringLiteral("no window");
            return;
        }
        // An empty password and then three spaces, each on a new user. Both saves return false.
        for (const QString &senha : {QString(), QStringLiteral("   ")}) {
            j->btn_NovoClick();
            j->edt_Login->setText(QStringLiteral("paula"));
            j->edt_Senha->setText(senha);
            passos << QStringLiteral("grava %1").arg(j->btn_GravarClick());
        }
        j->btn_Sair->click();
    });
    w->item(QStringLiteral("CadastroDeUsuarios"))->trigger();
    QCOMPARE(passos, (QStringList{"grava 0", "grava 0"}));
    QCOMPARE(p.caixa.textos(), (QStringList{recusa, recusa}));
    // The users table is exactly as it was.
    QCOMPARE(p.conteudo(QStringLiteral("UCTABUSERS")), usuariosAntes);

    p.caixa.limpa();
    RespostasTroca r;
    // The current password is the one chosen at this run's forced change.
    r.atual = QStringLiteral("adm-nova");
    // An empty password and then one space; both are refused, then Cancel.
    r.novas = {QString(), QStringLiteral(" ")};
    r.aguarda();
    w->item(QStringLiteral("TrocarSenha"))->trigger();
    QVERIFY(r.novas.isEmpty());
    QCOMPARE(p.caixa.textos(), (QStringList{recusa, recusa}));
    QCOMPARE(p.conteudo(QStringLiteral("UCTABUSERS")), usuariosAntes);
}

// A user whose stored password is blank (stored before blank ones were
// refused) logs in with it and is asked for a new one, as the
// administrator with the initial password is; a blank one is refused there
// too.
void TestFrmPrincipal::senhaEmBrancoArmazenadaPedeOutra()
{
    ProgramaPrincipal p;
    QVERIFY(p.prepara(QStringLiteral("update PARAMETROS set IDIOMA = 'I', RESERVA = '6' || substring(RESERVA from 2)")));
    QVERIFY(p.incluiUsuario(QStringLiteral("Leo"), QStringLiteral("leo"), QStringLiteral("provisoria"),
                            {QStringLiteral("Contas1")}));
    // Replaces the user's stored value with the hash of an empty password.
    QVERIFY(p.m.executa(QStringLiteral("update UCTABUSERS set UCPASSWORD = ? where UCLOGIN = 'leo'"),
                        {SenhaHash::gera(QString())}));
    loginComJanelaDeTroca(p);
    p.pares = {{QStringLiteral("leo"), QString()}};
    RespostasTroca r;
    r.novas = {QString(), QStringLiteral("leo-nova")};
    r.aguarda();
    TfrmPrincipal *w = p.inicia();
    QVERIFY(w);
    QVERIFY(r.novas.isEmpty());
    // The change window opens with the blank-password notice, and the blank new password gets the
    // same text in a box.
    QCOMPARE(r.avisos, QStringList{QStringLiteral("The Password Cannot Be Blank")});
    QCOMPARE(p.caixa.textos(), QStringList{QStringLiteral("The Password Cannot Be Blank")});
    QVERIFY(w->Painel1->text().endsWith(QLatin1String("Leo")));
    ControleUsuarios c(p.m.dm->database(), ProgramaPrincipal::Admin, ProgramaPrincipal::Inicial);
    QVERIFY(!c.autentica(QStringLiteral("leo"), QString()));
    const auto leo = c.autentica(QStringLiteral("leo"), QStringLiteral("leo-nova"));
    QVERIFY(leo);
    // After the change, the new password logs in and no longer asks for another one.
    QVERIFY(!c.precisaTrocarSenha(*leo, QStringLiteral("leo-nova")));
}

// Creates the application, runs every slot, and includes the moc output that the Q_OBJECT class
// declared in this file needs.
QTEST_MAIN(TestFrmPrincipal)
#include "tst_frmprincipal.moc"
