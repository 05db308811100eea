// The lookup dialog over the data module's cds_Pesquisa on a fresh
// database: the list by the beginning of the name, choosing, leaving, the
// register opened beside it and its captions.

#include "cadastroteste.h"

#include "core/caixamensagem.h"
#include "core/cadastro.h"
#include "core/direitos.h"
#include "core/frmcadastro.h"
#include "core/frmpesquisa.h"
#include "core/pesquisatexts.h"
#include "platform/clientdataset.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>

namespace {

// The names the dialog lists, in its order.
QStringList nomes(const TfrmPesquisa *d)
{
    // Column 1 holds the name and column 0 the code, as the header captions checked in legendas
    // show; rows are read in the order the model has them, which is the order the dialog shows.
    QStringList r;
    QAbstractItemModel *m = d->dbg_Pesquisa->model();
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, 1).data().toString();
    return r;
}

// A calling window with the field that receives the code.
struct Chamador
{
    // The window is passed to ExibePesquisa as the caller; cadastroAoLado checks that a register
    // opened from the dialog ends up as this window's child.
    QWidget janela;
    QLineEdit *campo = new QLineEdit(&janela);
    // "77" is a marker: a test that leaves without choosing compares the field against it to prove
    // the dialog wrote nothing there.
    Chamador() { campo->setText(QStringLiteral("77")); }
};

} // namespace

class TestFrmPesquisa : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void listaPeloInicioDoNome();
    void escolhe_data();
    void escolhe();
    void saiSemEscolher_data();
    void saiSemEscolher();
    void listaVazia();
    void textoQueONomeNaoTem_data();
    void textoQueONomeNaoTem();
    void erroDoBancoDito();
    void cadastroAoLado();
    void semDireito();
    void legendas_data();
    void legendas();

private:
    // Runs the lookup and, inside its modal loop, acts on the dialog.
    void pesquisa(CadastroTeste &c, Chamador &chamador, const QString &tipo,
                  const std::function<void(TfrmPesquisa *)> &acao);
};

// Puts back the globals the tests change, so a row that switched the language, the origin or the
// rights checker does not leak into the next test: the language goes back to "P", the origin is
// emptied and the rights checker is replaced by an empty one.
void TestFrmPesquisa::cleanup()
{
    IdiomaAtual = QStringLiteral("P");
    OrigemPesquisa.clear();
    DefineVerificacaoDireitos({});
}

// ExibePesquisa runs the dialog modally and returns only once it closes, so the action cannot run
// after the call. Instead it is queued before the call and runs inside the dialog's own event
// loop. A second timer closes any lookup dialog after 15 s, so a check that fails inside the
// action does not stall the run.
void TestFrmPesquisa::pesquisa(CadastroTeste &c, Chamador &chamador, const QString &tipo,
                               const std::function<void(TfrmPesquisa *)> &acao)
{
    bool agiu = false;
    // A zero-delay single shot fires only when an event loop runs. The first loop to run is the
    // dialog's modal loop opened by ExibePesquisa below, so by then the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<TfrmPesquisa *>(QApplication::activeModalWidget());
        // Stays false if no TfrmPesquisa was the active modal widget when the timer fired; the
        // check after the call then reports that the action never ran.
        agiu = d != nullptr;
        if (d)
            acao(d);
    });
    // Never left hanging by a failed check.
    QTimer guarda;
    guarda.setSingleShot(true);
    // Rejects every lookup dialog among the top-level widgets, which ends its modal loop and lets
    // ExibePesquisa return.
    QObject::connect(&guarda, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TfrmPesquisa *>(w))
                d->reject();
    });
    guarda.start(15000);
    ExibePesquisa(&chamador.janela, chamador.campo, c.m.dm->cds_Pesquisa, QStringLiteral("Pesquisa de Contas"),
                  tipo, nullptr);
    // As QVERIFY in a helper, a failure returns only from this function, but QTest still records
    // the test as failed.
    QVERIFY(agiu);
    // A still-running guard means the action itself closed the dialog. If the 15 s timeout had
    // closed it instead, the timer would already have stopped.
    QVERIFY(guarda.isActive());
}

void TestFrmPesquisa::listaPeloInicioDoNome()
{
    CadastroTeste c;
    // The fresh database already holds AGENCIA NORTE, BANCO CENTRAL, CONTA PESSOAL and POUPANCA as
    // accounts. Together with the three inserted here, the unfiltered list has the seven names
    // checked below, sorted by name.
    QVERIFY(c.criaComLancamentos());
    QVERIFY(c.insere(TipoCadastro::Conta, 11, QStringLiteral("CAIXA")));
    QVERIFY(c.insere(TipoCadastro::Conta, 12, QStringLiteral("CARTAO")));
    QVERIFY(c.insere(TipoCadastro::Conta, 13, QStringLiteral("O'BRIEN")));
    Chamador chamador;
    OrigemPesquisa = QStringLiteral("C");
    QStringList tudo, ca, apostrofo, ob;
    QString parametro, titulo;
    pesquisa(c, chamador, QStringLiteral("1"), [&](TfrmPesquisa *d) {
        titulo = d->windowTitle();
        tudo = nomes(d);
        // Lower-case "ca" becomes the parameter "CA%": upper-cased and followed by % for the LIKE
        // in SqlPesquisa. So it matches names that begin with CA, whatever the case typed.
        QTest::keyClicks(d->edt_PesquisaNome, QStringLiteral("ca"));
        parametro = c.m.dm->cds_Pesquisa->param(QStringLiteral("N")).toString();
        ca = nomes(d);
        d->edt_PesquisaNome->clear();
        // The apostrophe travels inside the parameter value rather than the statement text, so the
        // query still runs and finds O'BRIEN.
        QTest::keyClicks(d->edt_PesquisaNome, QStringLiteral("O'B"));
        apostrofo = nomes(d);
        // Backspace leaves "O'", which still matches only O'BRIEN; the list is refreshed on
        // deletion as well as on typing.
        QTest::keyClick(d->edt_PesquisaNome, Qt::Key_Backspace);
        ob = nomes(d);
        // Sair leaves without choosing, which is why the field still reads "77" afterwards.
        d->sbt_PesquisaNomeSair->click();
    });
    QCOMPARE(titulo, QStringLiteral("Pesquisa de Contas"));
    QCOMPARE(tudo, (QStringList{"AGENCIA NORTE", "BANCO CENTRAL", "CAIXA", "CARTAO", "CONTA PESSOAL", "O'BRIEN",
                                "POUPANCA"}));
    QCOMPARE(parametro, QStringLiteral("CA%"));
    QCOMPARE(ca, (QStringList{"CAIXA", "CARTAO"}));
    QCOMPARE(apostrofo, QStringList{"O'BRIEN"});
    QCOMPARE(ob, QStringList{"O'BRIEN"});
    QCOMPARE(chamador.campo->text(), QStringLiteral("77"));
}

// Every row expects the same result: a letter, Enter, Esc or a digit on the grid, or a double
// click, each choose the current row. By contrast, Esc in the name field leaves without choosing
// (see saiSemEscolher).
void TestFrmPesquisa::escolhe_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("letra na grade") << "letra";
    QTest::newRow("Enter na grade") << "enter";
    QTest::newRow("Esc na grade") << "esc";
    QTest::newRow("digito na grade") << "digito";
    QTest::newRow("duplo clique") << "duplo";
}

void TestFrmPesquisa::escolhe()
{
    QFETCH(QString, como);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Chamador chamador;
    // The caller is disabled before the lookup so the last check can prove that choosing enables
    // it again.
    chamador.janela.setEnabled(false);
    OrigemPesquisa = QStringLiteral("O");
    bool abertoDepoisDaSeta = false;
    pesquisa(c, chamador, QStringLiteral("2"), [&](TfrmPesquisa *d) {
        // AGENCIA NORTE, BANCO CENTRAL, POUPANCA, SEM CATEGORIA: down twice.
        d->dbg_Pesquisa->setFocus();
        QTest::keyClick(d->dbg_Pesquisa, Qt::Key_Down);
        QTest::keyClick(d->dbg_Pesquisa, Qt::Key_Down);
        // Arrow keys move the current row without choosing, so the dialog must still be open here.
        abertoDepoisDaSeta = d->isVisible();
        if (como == QLatin1String("letra"))
            QTest::keyClick(d->dbg_Pesquisa, Qt::Key_X);
        else if (como == QLatin1String("enter"))
            QTest::keyClick(d->dbg_Pesquisa, Qt::Key_Return);
        else if (como == QLatin1String("esc"))
            QTest::keyClick(d->dbg_Pesquisa, Qt::Key_Escape);
        else if (como == QLatin1String("digito"))
            QTest::keyClick(d->dbg_Pesquisa, Qt::Key_4);
        else
            emit d->dbg_Pesquisa->doubleClicked(d->dbg_Pesquisa->currentIndex());
    });
    QVERIFY(abertoDepoisDaSeta);
    // "9" is the code of the row reached by the two Down presses, written back into the caller's
    // field.
    QCOMPARE(chamador.campo->text(), QStringLiteral("9"));
    QVERIFY(chamador.janela.isEnabled());
}

void TestFrmPesquisa::saiSemEscolher_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Esc no campo") << true;
    QTest::newRow("Sair") << false;
}

void TestFrmPesquisa::saiSemEscolher()
{
    QFETCH(bool, esc);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Chamador chamador;
    OrigemPesquisa = QStringLiteral("S");
    // "BAN" filters the list first, so leaving is tested with a current row present; neither way
    // may write its code.
    pesquisa(c, chamador, QStringLiteral("3"), [&](TfrmPesquisa *d) {
        QTest::keyClicks(d->edt_PesquisaNome, QStringLiteral("BAN"));
        if (esc)
            QTest::keyClick(d->edt_PesquisaNome, Qt::Key_Escape);
        else
            d->sbt_PesquisaNomeSair->click();
    });
    QCOMPARE(chamador.campo->text(), QStringLiteral("77"));
    // No active modal widget means the dialog's loop has ended and nothing is left open after
    // leaving.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestFrmPesquisa::listaVazia()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Chamador chamador;
    OrigemPesquisa = QStringLiteral("S");
    int linhas = -1;
    pesquisa(c, chamador, QStringLiteral("3"), [&](TfrmPesquisa *d) {
        // "ZZ" begins no name, so the grid is empty before Enter.
        QTest::keyClicks(d->edt_PesquisaNome, QStringLiteral("ZZ"));
        linhas = d->dbg_Pesquisa->model()->rowCount();
        d->dbg_Pesquisa->setFocus();
        QTest::keyClick(d->dbg_Pesquisa, Qt::Key_Return);
    });
    QCOMPARE(linhas, 0);
    // Enter on an empty grid still closes the dialog, and it writes an empty text over the "77"
    // rather than leaving the field alone.
    QCOMPARE(chamador.campo->text(), QString());
}

// A text of the edit's full 50 characters, or with a character the
// database's character set lacks, finds nothing, without a word; accented
// beginnings still find their names.
void TestFrmPesquisa::textoQueONomeNaoTem_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("esperado");
    // Each of the three kinds "1" to "3" gets the same five rows.
    for (const char *tipo : {"1", "2", "3"}) {
        const QString t = QLatin1String(tipo);
        // Fifty A's equal the name inserted as 42 in full, so a text of the edit's whole 50
        // characters still finds it.
        QTest::addRow("kind %s, 50 characters", tipo) << t << QString(50, u'A') << QStringList{QString(50, u'A')};
        // "AÇÃO " plus 45 B's is 50 characters that begin like AÇÃO SOCIAL but run past it, so
        // nothing matches.
        QTest::addRow("kind %s, 50 characters of a name", tipo)
            << t << QStringLiteral("AÇÃO ") + QString(45, u'B') << QStringList{};
        QTest::addRow("kind %s, Greek omega", tipo) << t << QStringLiteral("AÇ\u03A9") << QStringList{};
        QTest::addRow("kind %s, Chinese", tipo) << t << QStringLiteral("\u4E2D") << QStringList{};
        QTest::addRow("kind %s, accented beginning", tipo) << t << QStringLiteral("AÇÃ")
                                                          << QStringList{QStringLiteral("AÇÃO SOCIAL")};
    }
}

void TestFrmPesquisa::textoQueONomeNaoTem()
{
    QFETCH(QString, tipo);
    QFETCH(QString, texto);
    QFETCH(QStringList, esperado);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    // The kinds map to registers by one less: "1" is 0, the account (as in SqlPesquisa("1")
    // reading CONTA), "2" the category and "3" the subcategory.
    const TipoCadastro registro = TipoCadastro(tipo.toInt() - 1);
    QVERIFY(c.insere(registro, 41, QStringLiteral("AÇÃO SOCIAL")));
    QVERIFY(c.insere(registro, 42, QString(50, u'A')));
    Chamador chamador;
    // Catches any message box raised while it lives; the last check expects it to have caught
    // none.
    CaixaMensagemRoteirizada caixa;
    QStringList achados;
    bool ativa = false;
    pesquisa(c, chamador, tipo, [&](TfrmPesquisa *d) {
        // The whole text is set in one step instead of being typed key by key.
        d->edt_PesquisaNome->setText(texto);
        // An active dataset means the statement ran without a database error; lastError is printed
        // only if it did not.
        ativa = c.m.dm->cds_Pesquisa->isActive();
        achados = nomes(d);
        d->sbt_PesquisaNomeSair->click();
    });
    QVERIFY2(ativa, qPrintable(c.m.dm->cds_Pesquisa->lastError()));
    QCOMPARE(achados, esperado);
    QCOMPARE(caixa.textos(), QStringList{});
}

// Any other failure of the statement is told with the database's text.
void TestFrmPesquisa::erroDoBancoDito()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Chamador chamador;
    CaixaMensagemRoteirizada caixa;
    pesquisa(c, chamador, QStringLiteral("1"), [&](TfrmPesquisa *d) {
        // A statement the database refuses (a column it does not have).
        c.m.dm->cds_Pesquisa->setCommandText(
            QString(SqlPesquisa(QStringLiteral("1"))).replace(QStringLiteral("CON_NOME"), QStringLiteral("CON_NOMEX")));
        // Typing "B" runs the refused statement, which raises the single message checked below.
        QTest::keyClicks(d->edt_PesquisaNome, QStringLiteral("B"));
        d->sbt_PesquisaNomeSair->click();
    });
    QCOMPARE(caixa.textos().size(), 1);
    // The message opens with the Portuguese refusal text and carries the database's own text,
    // which names CON_NOMEX.
    QVERIFY2(caixa.textos().at(0).startsWith(TextoNoIdioma(PesquisaTexts::pesquisaRecusada, QStringLiteral("P"))),
             qPrintable(caixa.textos().at(0)));
    QVERIFY2(caixa.textos().at(0).contains(QStringLiteral("CON_NOMEX")), qPrintable(caixa.textos().at(0)));
}

void TestFrmPesquisa::cadastroAoLado()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Chamador chamador;
    JanelaPrincipalTeste principal;
    OrigemPesquisa = QStringLiteral("C");
    QPointer<TfrmCadastro> cadastro;
    QStringList antes, depois;
    bool aoLado = false, naoModal = false;
    pesquisa(c, chamador, QStringLiteral("1"), [&](TfrmPesquisa *d) {
        // No account begins with NOVA yet, so the list starts empty.
        QTest::keyClicks(d->edt_PesquisaNome, QStringLiteral("NOVA"));
        antes = nomes(d);
        d->sbt_ContaCategoriaInclui->click();
        cadastro = CadastroAberto(TipoCadastro::Conta);
        if (!cadastro)
            return d->reject();
        // Not blocked by the modal dialog: it stands on the dialog's window.
        aoLado = cadastro->isVisible() && cadastro->windowHandle()
                 && cadastro->windowHandle()->transientParent() == d->windowHandle();
        naoModal = !cadastro->isModal() && QApplication::activeModalWidget() == d;
        cadastro->sbt_Incluir->click();
        cadastro->edt_Codigo->setText(QStringLiteral("15"));
        cadastro->edt_Nome->setText(QStringLiteral("NOVA CONTA"));
        cadastro->sbt_Gravar->click();
        cadastro->sbt_Sair->click();
        // After the register saves code 15 and closes, the list under the still-typed "NOVA" is
        // refreshed and now shows NOVA CONTA.
        depois = nomes(d);
        // Opened again and left open, it outlives the dialog.
        d->sbt_ContaCategoriaInclui->click();
        cadastro = CadastroAberto(TipoCadastro::Conta);
        // The dialog closes while the second register is still open.
        d->sbt_PesquisaNomeSair->click();
    });
    QVERIFY(aoLado);
    QVERIFY(naoModal);
    QVERIFY(antes.isEmpty());
    QCOMPARE(depois, QStringList{"NOVA CONTA"});
    // Opening the account register from the lookup leaves the origin as "CC".
    QCOMPARE(OrigemPesquisa, QStringLiteral("CC"));
    // Processes pending deferred deletions, so a register scheduled for deletion with the dialog
    // would already be gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(cadastro);
    QVERIFY(cadastro->isVisible());
    // With the dialog gone, the register has been moved onto the caller's window.
    QCOMPARE(cadastro->parentWidget(), &chamador.janela);
    QCOMPARE(CadastroAberto(TipoCadastro::Conta), cadastro.data());
    cadastro->sbt_Sair->click();
    // Left open on purpose, the register is deleted here and its deferred deletions processed
    // before checking the main window's Contas button is enabled again.
    delete cadastro.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(principal.habilitado("sbt_Contas"));
}

void TestFrmPesquisa::semDireito()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Chamador chamador;
    // Every right is granted except "Categorias1"; kind "2" is the category lookup.
    DefineVerificacaoDireitos([](const QString &item) { return item != QLatin1String("Categorias1"); });
    OrigemPesquisa = QStringLiteral("O");
    bool habilitado = true;
    pesquisa(c, chamador, QStringLiteral("2"), [&](TfrmPesquisa *d) {
        habilitado = d->sbt_ContaCategoriaInclui->isEnabled();
        // Calls the button's handler directly, past the disabled button, to show that the handler
        // itself refuses too: no category register opens.
        d->sbt_ContaCategoriaIncluiClick();
        d->sbt_PesquisaNomeSair->click();
    });
    QVERIFY(!habilitado);
    QVERIFY(!CadastroAberto(TipoCadastro::Categoria));
}

void TestFrmPesquisa::legendas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("sair");
    // Each row holds the language, the origin, then the expected button caption, button width,
    // code and name headers, box title and Sair caption.
    QTest::newRow("P contas") << "P" << "C" << "Inclui/Altera/Exclui Conta" << 167 << "Conta" << "Descrição"
                              << " Pesquisa  " << "&Sair";
    QTest::newRow("F categorias") << "F" << "O" << "Inclure/Changer/Supprimer Catégorie" << 200 << "Catégoríe"
                                  << "Description" << " Recherche " << "Exit";
    QTest::newRow("T subcategorias") << "T" << "S" << "Nuova/Modifica/Elimina Sottocategoria" << 210
                                     << "Sottocategoria" << "Descrizione" << " Cerca " << "Esci";
    QTest::newRow("E subcategorias") << "E" << "SC" << "Nueva/Editar/Borrar Subcategoría" << 167 << "Subcategoría"
                                     << "Descripción" << " Búsqueda " << "Salir";
}

void TestFrmPesquisa::legendas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, origem);
    QFETCH(QString, botao);
    QFETCH(int, largura);
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, caixa);
    QFETCH(QString, sair);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    IdiomaAtual = idioma;
    OrigemPesquisa = origem;
    Chamador chamador;
    QString vBotao, vCodigo, vNome, vCaixa, vSair, vDica;
    QRect campo, rBotao;
    int larguraDialogo = 0, maximo = 0;
    QRect rotulo;
    TipoCadastro registro;
    // The origin picks the register, and TipoPesquisa turns it into the kind string given to the
    // dialog.
    QVERIFY(CadastroDaOrigem(origem, &registro));
    pesquisa(c, chamador, TipoPesquisa(registro), [&](TfrmPesquisa *d) {
        vBotao = d->sbt_ContaCategoriaInclui->text();
        rBotao = d->sbt_ContaCategoriaInclui->geometry();
        vCodigo = d->dbg_Pesquisa->model()->headerData(0, Qt::Horizontal).toString();
        vNome = d->dbg_Pesquisa->model()->headerData(1, Qt::Horizontal).toString();
        vCaixa = d->gbo_ContaNomePesquisa->title();
        vSair = d->sbt_PesquisaNomeSair->text();
        vDica = d->sbt_PesquisaNomeSair->toolTip();
        campo = d->edt_PesquisaNome->geometry();
        maximo = d->edt_PesquisaNome->maxLength();
        rotulo = d->lbl_Pesquisa->geometry();
        larguraDialogo = d->width();
        d->reject();
    });
    QCOMPARE(vBotao, botao);
    QCOMPARE(rBotao.width(), largura);
    // Centred means equal margins: 2x + w equals the dialog width, allowing one pixel of rounding.
    // For example, a 400-wide dialog with the 167 button gives x = 116, and 2*116 + 167 = 399
    // passes.
    QVERIFY(qAbs(2 * rBotao.x() + rBotao.width() - larguraDialogo) <= 1); // centred
    QCOMPARE(vCodigo, codigo);
    QCOMPARE(vNome, nome);
    QCOMPARE(vCaixa, caixa);
    QCOMPARE(vSair, sair);
    // The Sair button has a tooltip in every language but Portuguese.
    QCOMPARE(vDica.isEmpty(), idioma == QLatin1String("P"));
    QCOMPARE(maximo, 50);
    QVERIFY(rotulo.right() < campo.left());
    if (idioma == QLatin1String("P"))
        QVERIFY(campo.left() != 82);
    else
        QCOMPARE(campo, QRect(82, campo.top(), 323, campo.height()));
}

QTEST_MAIN(TestFrmPesquisa)
#include "tst_frmpesquisa.moc"
