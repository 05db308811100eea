// The register windows of accounts, categories and subcategories over the
// data module's datasets on a fresh database: the table of what the three
// do differently, include, alter, delete, search, sort, keys and leaving.

#include "cadastroteste.h"

#include "core/cadastrotexts.h"
#include "core/direitos.h"
#include "core/frmcadastro.h"
#include "core/previarelatorio.h"
#include "platform/clientdataset.h"
#include "platform/report/report.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// A register window open without modality, closed and freed before the
// data module it works on.
struct Aberto
{
    // Drives the account, category and subcategory register windows through a QtTest class. Each
    // test builds a fresh database with CadastroTeste and opens the window through Aberto. It then
    // clicks buttons or sends keys, and checks the tool bar string from botoes, the dataset
    // position and the stored rows. Aberto is always declared after CadastroTeste, so it is
    // destroyed first and the window goes before the data it shows. Message boxes go to a
    // CaixaMensagemRoteirizada or a DefineRoteiroCaixaMensagem script and are compared with the
    // per-register texts. cleanup restores the language, the lookup origin and the rights check
    // that single tests change.
    QPointer<TfrmCadastro> f;
    // AbreCadastro can refuse, for example without the right, and then f stays null; tests check
    // f.f before using it.
    explicit Aberto(TipoCadastro tipo) : f(AbreCadastro(tipo, nullptr, false)) {}
    // Through the QPointer, a window that already deleted itself is not deleted twice.
    ~Aberto()
    {
        if (f) {
            f->close();
            delete f.data();
        }
        // Deferred deletions the window queued run now, while the datasets they may touch still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lets tests write f->sbt_Incluir as if Aberto were the window.
    TfrmCadastro *operator->() const { return f; }
    // Finds a child by object name, so tests can check the names the register table gives.
    template<typename T> T *achar(const QString &nome) const { return f->findChild<T *>(nome); }
};

// Builds an object name from the register prefix, for example "sbt_" + prefix + "Incluir".
QString nomeDe(TipoCadastro tipo, const char *antes, const char *depois)
{
    return QLatin1String(antes) + QLatin1String(Diferencas(tipo).prefixo) + QLatin1String(depois);
}

QStringList textos(const CaixaMensagemRoteirizada &caixa)
{
    return caixa.textos();
}

// Portuguese is the default because cleanup sets IdiomaAtual to "P" after every test.
QString msg(const TextoIdiomas &t, const QString &idioma = QStringLiteral("P"))
{
    return t.em(idioma);
}

const CadastroTexts::MensagensCadastro &mensagens(TipoCadastro tipo)
{
    // Indexed by the enum value, so the order of TipoCadastro must match the order of the
    // Mensagens array.
    return CadastroTexts::Mensagens[int(tipo)];
}

// The enabled state of the tool bar: Incluir, Editar, Cancelar, Excluir,
// Gravar, Pesquisar, Imprimir, Excel, Sair, as 0/1.
QString botoes(const TfrmCadastro *f)
{
    QString r;
    // The order of this list fixes the digits: "110101111" has Cancelar and Gravar off and the
    // other seven on.
    for (const QToolButton *b : {f->sbt_Incluir, f->sbt_Editar, f->sbt_Cancelar, f->sbt_Excluir, f->sbt_Gravar,
                                 f->sbt_Pesquisar, f->sbt_Imprimir, f->sbt_ExportaExcel, f->sbt_Sair})
        r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

} // namespace

// QtTest runs each private slot in turn. A slot whose _data function calls colunaCadastros runs
// once for each row it adds, and a slot with its own _data runs once for each of its rows.
class TestFrmCadastro : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function, whether that test passed or failed.
    void cleanup();

    void diferencas_data() { colunaCadastros(); }
    void diferencas();
    void listaVazia_data() { colunaCadastros(); }
    void listaVazia();
    void linhaPreencheCampos();
    void alteraCodigo_data() { colunaCadastros(); }
    void alteraCodigo();
    void incluiCodigoExistente_data() { colunaCadastros(); }
    void incluiCodigoExistente();
    void exclui_data() { colunaCadastros(); }
    void exclui();
    void exclusaoRecusadaPeloBanco();
    void gravacaoRecusadaPeloBanco();
    void codigoZeroReservado_data();
    void codigoZeroReservado();
    void codigoInvalido_data();
    void codigoInvalido();
    void observacao();
    void nomeLongo_data();
    void nomeLongo();
    void ordenacao_data();
    void ordenacao();
    void imprimeComOrdemDaGrade();
    void pesquisa();
    void teclas();
    void umaJanelaPorCadastro();
    void sair_data() { colunaCadastros(); }
    void sair();
    void sairSemDireito();
    void fechaPelaBarraDeTitulo_data() { colunaCadastros(); }
    void fechaPelaBarraDeTitulo();
    void abreModal();
    void textosPorIdioma();
};

void TestFrmCadastro::cleanup()
{
    // Tests that switch the language, the lookup origin or the rights check would otherwise leak
    // into the next test.
    IdiomaAtual = QStringLiteral("P");
    OrigemPesquisa.clear();
    DefineVerificacaoDireitos({});
}

void TestFrmCadastro::diferencas()
{
    // The row value is the TipoCadastro number cast back to the enum.
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    const DiferencasCadastro &d = Diferencas(tipo);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    QVERIFY(f.f);

    // Each register window must be of the class, object name and child names that its row of the
    // register table gives.
    QCOMPARE(QLatin1String(f->metaObject()->className()), QLatin1String(d.classe));
    QCOMPARE(f->objectName(), QLatin1String(d.formulario));
    // The register keeps track of the open window per type, so later calls reach this same window.
    QCOMPARE(CadastroAberto(tipo), f.f.data());
    // The title bar has no close button; leaving goes through Sair.
    QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
    // The "depois" text is passed to QVERIFY2 so a failure names the missing button.
    for (const char *depois : {"Incluir", "Editar", "Cancelar", "Excluir", "Gravar", "Pesquisar", "Imprimir", "Sair",
                               "NomePesquisa"})
        QVERIFY2(f.achar<QToolButton>(nomeDe(tipo, "sbt_", depois)), depois);
    QVERIFY(f.achar<QToolButton>(QStringLiteral("sbt_ExportaExcel")));
    QVERIFY(f.achar<QWidget>(nomeDe(tipo, "dbn_", "Cadastra")));
    QCOMPARE(f.achar<QTableView>(nomeDe(tipo, "dbg_", "Cadastra")), f->dbg_Cadastra);
    QVERIFY(f.achar<QTabWidget>(nomeDe(tipo, "pco_", "Cadastra")));
    QVERIFY(f.achar<QWidget>(nomeDe(tipo, "tbs_", "Cadastra")));
    QCOMPARE(f.achar<QWidget>(QLatin1String(d.abaObservacao)), f->tbs_Observacao);
    QVERIFY(f.achar<QLineEdit>(nomeDe(tipo, "edt_", "Codigo")));
    QVERIFY(f.achar<QLineEdit>(nomeDe(tipo, "edt_", "Nome")));
    QVERIFY(f.achar<QLineEdit>(nomeDe(tipo, "edt_", "NomePesquisa")));
    QVERIFY(f.achar<QTextEdit>(QStringLiteral("re_Observacao")));
    QVERIFY(f.achar<QGroupBox>(nomeDe(tipo, "gbo_", "NomePesquisa")));
    QCOMPARE(f.achar<QLabel>(QLatin1String(d.rotuloPesquisa)), f->lbl_Pesquisa);
    QCOMPARE(f.achar<QLabel>(QLatin1String(d.rotuloNome)), f->lbl_Nome);
    QCOMPARE(f.achar<DataSetModel>(QLatin1String(d.fonteDados)), f->dts_Cadastra);
    // The grid's model must read the very dataset that CadastroTeste opened for this register.
    QCOMPARE(f->dts_Cadastra->dataSet(), c.dados(tipo));

    // Browsing: state "0", grid at its height, panel and search box hidden.
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    // The grid height while browsing differs per register, so it is taken from the table.
    QCOMPARE(f->dbg_Cadastra->height(), d.alturaGradeNavegando);
    QVERIFY(!f->pco_Cadastra->isVisible());
    QVERIFY(!f->gbo_NomePesquisa->isVisible());
    // The window opens ordered by code ascending, so OrdemCadastro is the code field plus "_ASC".
    QCOMPARE(f->OrdemCadastro, QLatin1String(d.campoCodigo) + QStringLiteral("_ASC"));

    // Search mode: Imprimir and Excel stay only for categories.
    f->sbt_Pesquisar->click();
    // In search mode the grid shrinks to 327 and the search box sits at y 372 below it; the grid
    // is disabled meanwhile.
    QCOMPARE(f->dbg_Cadastra->height(), 327);
    QVERIFY(f->gbo_NomePesquisa->isVisible());
    QCOMPARE(f->gbo_NomePesquisa->y(), 372);
    QVERIFY(!f->dbg_Cadastra->isEnabled());
    // For example, for categories the expected string is "001001" + "11" + "1" = "001001111"; for
    // the others it is "001001001".
    const QString imprime = d.pesquisaMantemImprimir ? QStringLiteral("11") : QStringLiteral("00");
    QCOMPARE(botoes(f.f), QStringLiteral("001001") + imprime + QStringLiteral("1"));
    f->sbt_Cancelar->click();
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    QCOMPARE(f->dbg_Cadastra->height(), d.alturaGradeNavegando);

    // Including: panel below a shorter grid.
    f->sbt_Incluir->click();
    // Only Cancelar and Gravar are on, and the grid shrinks to 269 to make room for the edit
    // panel.
    QCOMPARE(botoes(f.f), QStringLiteral("001010000"));
    QCOMPARE(f->dbg_Cadastra->height(), 269);
    QVERIFY(f->pco_Cadastra->isVisible());
    QCOMPARE(f->ModoCadastro, QStringLiteral("I"));
    // The first tab's text is the register's "including" text in the default language.
    QCOMPARE(f->pco_Cadastra->tabText(0), msg(CadastroTexts::Textos[registro].abaIncluindo));
    f->sbt_Cancelar->click();
    QVERIFY(!f->pco_Cadastra->isVisible());

    // Ctrl+G on the grid deletes only in the account register.
    caixa.responde(RespostaNao);
    // The question is answered No, so even the register that asks to delete keeps the row.
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_G, Qt::ControlModifier);
    // A single box of type 36 is expected only where the table says Ctrl+G deletes; elsewhere no
    // box appears.
    QCOMPARE(caixa.chamadas().size(), d.ctrlGExclui ? 1 : 0);
    if (d.ctrlGExclui)
        QCOMPARE(caixa.chamadas().first().tipo, 36);
}

void TestFrmCadastro::listaVazia()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    CadastroTeste c;
    QVERIFY(c.cria());
    // All rows of the register's table are removed and the datasets are opened again, so the
    // window starts on an empty list.
    QVERIFY(c.m.executa(QStringLiteral("delete from %1").arg(QLatin1String(Diferencas(tipo).tabela))));
    QVERIFY(c.abreDados());
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    // With no rows only Incluir and Sair are on, and the grid is disabled.
    QCOMPARE(botoes(f.f), QStringLiteral("100000001"));
    QVERIFY(!f->dbg_Cadastra->isEnabled());
    // On an empty grid neither Return nor Escape acts; in particular Escape does not leave, unlike
    // on a filled grid in teclas.
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        QTest::keyClick(f->dbg_Cadastra, Qt::Key(tecla));
        QVERIFY(f->isVisible());
    }
    // Ctrl+G asks nothing and changes nothing when there is no row.
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(caixa.chamadas().isEmpty());
    QCOMPARE(botoes(f.f), QStringLiteral("100000001"));

    // The first row of an empty register.
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(QStringLiteral("3"));
    f->edt_Nome->setText(QStringLiteral("PRIMEIRO"));
    f->sbt_Gravar->click();
    QVERIFY(caixa.chamadas().isEmpty());
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    // armazenado returns the stored values of the row with that code, the name first.
    QCOMPARE(c.armazenado(tipo, 3).value(0), QStringLiteral("PRIMEIRO"));
}

void TestFrmCadastro::linhaPreencheCampos()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Aberto f(TipoCadastro::Conta);
    ClientDataSet *contas = c.dados(TipoCadastro::Conta);
    // Locating code 5 fills the fields from that row without any click.
    QVERIFY(contas->locate(QStringLiteral("CON_CODIGO"), 5));
    QCOMPARE(f->edt_Codigo->text(), QStringLiteral("5"));
    QCOMPARE(f->edt_Nome->text(), QStringLiteral("BANCO CENTRAL"));
    QCOMPARE(f->re_Observacao->toPlainText(), QStringLiteral("PRINCIPAL"));
    // An asterisk on the observation tab marks a row whose observation is not empty.
    QCOMPARE(f->pco_Cadastra->tabText(1), QStringLiteral("Observação*"));
    // The grid's current row follows the dataset's record number.
    QCOMPARE(f->dbg_Cadastra->currentIndex().row(), contas->recNo());

    // A click on a grid row moves the dataset.
    f->dbg_Cadastra->setCurrentIndex(f->dts_Cadastra->index(3, 1));
    QCOMPARE(contas->recNo(), 3);
    QCOMPARE(f->edt_Codigo->text(), QStringLiteral("9"));
    QCOMPARE(f->pco_Cadastra->tabText(1), QStringLiteral("Observação"));
}

void TestFrmCadastro::alteraCodigo()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    const DiferencasCadastro &d = Diferencas(tipo);
    const QString codigo = QLatin1String(d.campoCodigo);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    ClientDataSet *dados = c.dados(tipo);

    // A code that entries use cannot change, even to a free one.
    QVERIFY(dados->locate(codigo, 5));
    f->sbt_Editar->click();
    QCOMPARE(f->ModoCadastro, QStringLiteral("A"));
    f->edt_Codigo->setText(QStringLiteral("50"));
    f->sbt_Gravar->click();
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).alteracaoRecusada)});
    // After the refusal the window stays in alter mode with the typed code kept, and nothing is
    // written for 50.
    QVERIFY(f->sbt_Gravar->isEnabled());
    QCOMPARE(f->edt_Codigo->text(), QStringLiteral("50"));
    QVERIFY(c.armazenado(tipo, 50).isEmpty());

    // Its name can.
    f->edt_Codigo->setText(QStringLiteral("5"));
    f->edt_Nome->setText(QStringLiteral("BANCO CENTRAL SA"));
    caixa.limpa();
    f->sbt_Gravar->click();
    QVERIFY(caixa.chamadas().isEmpty());
    QCOMPARE(c.armazenado(tipo, 5).value(0), QStringLiteral("BANCO CENTRAL SA"));

    // A free code moves; the entries stay as they were.
    QVERIFY(dados->locate(codigo, 7));
    f->sbt_Editar->click();
    f->edt_Codigo->setText(QStringLiteral("70"));
    f->sbt_Gravar->click();
    QVERIFY(caixa.chamadas().isEmpty());
    QCOMPARE(c.armazenado(tipo, 70).value(0), QStringLiteral("AGENCIA NORTE"));
    QVERIFY(c.armazenado(tipo, 7).isEmpty());
    QCOMPARE(c.conta(QStringLiteral("select count(*) from MOVIMENTO where %1 = 5").arg(QLatin1String(d.colunaMovimento))),
             2);
    // A successful save returns to browsing, with the dataset on the row under its new code.
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    QCOMPARE(dados->asInteger(codigo), 70);

    // Onto an existing code: the list moves there and alter mode stays.
    f->sbt_Editar->click();
    f->edt_Codigo->setText(QStringLiteral("9"));
    f->sbt_Gravar->click();
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).codigoExisteAlteracao)});
    QCOMPARE(dados->asInteger(codigo), 9);
    QCOMPARE(f->edt_Nome->text(), QStringLiteral("POUPANCA"));
    QCOMPARE(f->ModoCadastro, QStringLiteral("A"));
    QVERIFY(f->sbt_Gravar->isEnabled());
    QVERIFY(f->pco_Cadastra->isVisible());
    QCOMPARE(c.armazenado(tipo, 70).value(0), QStringLiteral("AGENCIA NORTE"));
    QCOMPARE(dados->changeCount(), 0);
}

void TestFrmCadastro::incluiCodigoExistente()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    // Including code 9, which exists, is refused like an alteration would be. Unlike an
    // alteration, include mode is then left: the tool bar is back to browsing and the list stands
    // on row 9.
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(QStringLiteral("9"));
    f->edt_Nome->setText(QStringLiteral("OUTRO NOME"));
    f->sbt_Gravar->click();
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).codigoExisteInclusao)});
    QCOMPARE(c.dados(tipo)->asInteger(QLatin1String(Diferencas(tipo).campoCodigo)), 9);
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    QVERIFY(!f->pco_Cadastra->isVisible());
    QCOMPARE(f->edt_Nome->text(), QStringLiteral("POUPANCA"));
    QCOMPARE(c.armazenado(tipo, 9).value(0), QStringLiteral("POUPANCA"));
}

void TestFrmCadastro::exclui()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    const QString codigo = QLatin1String(Diferencas(tipo).campoCodigo);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Aberto f(tipo);
    ClientDataSet *dados = c.dados(tipo);

    // The question: Yes/No with No the default; the panel shows meanwhile.
    QVERIFY(dados->locate(codigo, 7));
    bool painel = false;
    ChamadaCaixaMensagem pergunta;
    // The script runs while the question is open. It notes whether the panel is visible and the
    // grid at the including height of 269, then answers No.
    DefineRoteiroCaixaMensagem([&](const ChamadaCaixaMensagem &ch) {
        painel = f->pco_Cadastra->isVisible() && f->dbg_Cadastra->height() == 269;
        pergunta = ch;
        return int(RespostaNao);
    });
    f->sbt_Excluir->click();
    // The script is cleared right after the click, so later boxes do not call a lambda holding
    // references to these locals.
    DefineRoteiroCaixaMensagem({});
    QVERIFY(painel);
    QCOMPARE(pergunta.tipo, 36);
    // The question's default answer is No.
    QCOMPARE(pergunta.formato.resultadoPadrao(), int(RespostaNao));
    QCOMPARE(pergunta.texto, msg(mensagens(tipo).confirmaExclusao));
    // After No the panel hides again and row 7 stays stored.
    QVERIFY(!f->pco_Cadastra->isVisible());
    QVERIFY(!c.armazenado(tipo, 7).isEmpty());

    // A second scripted box answers Yes. Code 5 is used by entries, so after the question a second
    // text, exclusaoRecusada, follows and the row stays located.
    CaixaMensagemRoteirizada roteiro;
    roteiro.responde(RespostaSim);
    QVERIFY(dados->locate(codigo, 5));
    f->sbt_Excluir->click();
    QCOMPARE(textos(roteiro).value(1), msg(mensagens(tipo).exclusaoRecusada));
    QVERIFY(!c.armazenado(tipo, 5).isEmpty());
    QVERIFY(dados->locate(codigo, 5));

    // With Yes on code 7 only the question appears, and the row is gone from both the database and
    // the dataset, with no change left pending.
    roteiro.limpa();
    roteiro.responde(RespostaSim);
    QVERIFY(dados->locate(codigo, 7));
    f->sbt_Excluir->click();
    QCOMPARE(textos(roteiro).size(), 1);
    QVERIFY(c.armazenado(tipo, 7).isEmpty());
    QVERIFY(!dados->locate(codigo, 7));
    QCOMPARE(dados->changeCount(), 0);
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
}

void TestFrmCadastro::exclusaoRecusadaPeloBanco()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(TipoCadastro::Conta);
    ClientDataSet *contas = c.dados(TipoCadastro::Conta);
    // Another program renames the row after it was read: the deletion,
    // which looks for the row as read, finds nothing.
    QVERIFY(c.m.executa(QStringLiteral("update CONTA set CON_NOME = 'MUDOU' where CON_CODIGO = 7")));
    QVERIFY(contas->locate(QStringLiteral("CON_CODIGO"), 7));
    caixa.responde(RespostaSim);
    // The refusal adds exactly one entry to the module's list of messages and puts no message box
    // question beyond the confirmation.
    const int antes = c.m.mensagens.size();
    f->sbt_Excluir->click();
    QCOMPARE(c.m.mensagens.size(), antes + 1);
    QVERIFY(contas->locate(QStringLiteral("CON_CODIGO"), 7));
    // The failed deletion leaves no pending change and keeps row 7 in the dataset.
    QCOMPARE(contas->changeCount(), 0);
    QCOMPARE(c.armazenado(TipoCadastro::Conta, 7).value(0), QStringLiteral("MUDOU"));

    // Nothing pending spoils the next save.
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(QStringLiteral("8"));
    f->edt_Nome->setText(QStringLiteral("NOVA"));
    f->sbt_Gravar->click();
    QCOMPARE(c.armazenado(TipoCadastro::Conta, 8).value(0), QStringLiteral("NOVA"));
    QCOMPARE(c.armazenado(TipoCadastro::Conta, 7).value(0), QStringLiteral("MUDOU"));
    QCOMPARE(c.m.mensagens.size(), antes + 1);
}

void TestFrmCadastro::gravacaoRecusadaPeloBanco()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(TipoCadastro::Categoria);
    ClientDataSet *dados = c.dados(TipoCadastro::Categoria);
    // Only the observation is changed in the database, so the row read no longer matches it and
    // the save of a new name is refused.
    QVERIFY(c.m.executa(QStringLiteral("update CATEGORIA set CAT_OBSERVACAO = 'OUTRO' where CAT_CODIGO = 9")));
    QVERIFY(dados->locate(QStringLiteral("CAT_CODIGO"), 9));
    f->sbt_Editar->click();
    f->edt_Nome->setText(QStringLiteral("POUPANCA NOVA"));
    f->sbt_Gravar->click();
    // The refusal shows naoGravado and drops the pending change. The dataset goes back to its
    // first row and keeps the old name for row 9.
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(TipoCadastro::Categoria).naoGravado)});
    QCOMPARE(dados->changeCount(), 0);
    QCOMPARE(dados->recNo(), 0);
    QVERIFY(dados->locate(QStringLiteral("CAT_CODIGO"), 9));
    QCOMPARE(dados->asString(QStringLiteral("CAT_NOME")), QStringLiteral("POUPANCA"));
    // The stored row keeps the old name and the observation written behind the form's back.
    QCOMPARE(c.armazenado(TipoCadastro::Categoria, 9), (QStringList{"POUPANCA", "OUTRO"}));
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
}

void TestFrmCadastro::codigoZeroReservado_data()
{
    // Accounts are left out here; for them code 0 is simply invalid, as the "conta zero" row of
    // codigoInvalido shows.
    QTest::addColumn<int>("registro");
    QTest::newRow("categorias") << int(TipoCadastro::Categoria);
    QTest::newRow("subcategorias") << int(TipoCadastro::SubCategoria);
}

void TestFrmCadastro::codigoZeroReservado()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    const QString codigo = QLatin1String(Diferencas(tipo).campoCodigo);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    ClientDataSet *dados = c.dados(tipo);
    // Categories and subcategories hold a row with code 0 that can be neither altered nor deleted.
    QVERIFY(dados->locate(codigo, 0));
    // Editar is refused with a message and the window stays browsing.
    f->sbt_Editar->click();
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).codigoZeroNaoEditavel)});
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    caixa.limpa();
    // Excluir is refused before the question, so the panel is never shown and the row stays.
    f->sbt_Excluir->click();
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).codigoZeroNaoExcluivel)});
    QVERIFY(!f->pco_Cadastra->isVisible());
    QVERIFY(!c.armazenado(tipo, 0).isEmpty());

    // Code 0 typed for a new row is the reserved row's code.
    caixa.limpa();
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(QStringLiteral("0"));
    f->edt_Nome->setText(QStringLiteral("NADA"));
    f->sbt_Gravar->click();
    // A new row with code 0 hits the reserved row, so the message is the "code exists" one, not
    // "invalid".
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).codigoExisteInclusao)});
}

void TestFrmCadastro::codigoInvalido_data()
{
    QTest::addColumn<int>("registro");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    // Three rows for each register, named by its prefix, then one more for accounts.
    for (int r = 0; r < 3; ++r) {
        const QByteArray n = Diferencas(TipoCadastro(r)).prefixo;
        // Eleven nines exceed 2147483647, the largest 32-bit int.
        QTest::newRow(n + " onze digitos") << r << "99999999999" << "GRANDE";
        QTest::newRow(n + " texto colado") << r << "12AB" << "COLADO";
        QTest::newRow(n + " sem nome") << r << "12" << "";
    }
    QTest::newRow("conta zero") << 0 << "0" << "ZERO";
}

void TestFrmCadastro::codigoInvalido()
{
    QFETCH(int, registro);
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    const TipoCadastro tipo = TipoCadastro(registro);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    const QString conta = QStringLiteral("select count(*) from %1").arg(QLatin1String(Diferencas(tipo).tabela));
    const int linhas = c.conta(conta);
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(codigo); // as pasted: the key filter does not see it
    f->edt_Nome->setText(nome);
    f->sbt_Gravar->click();
    // Each case gives the invalido message, stays in include mode with Gravar on, adds no row and
    // leaves no change pending.
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(tipo).invalido)});
    QCOMPARE(f->ModoCadastro, QStringLiteral("I"));
    QVERIFY(f->sbt_Gravar->isEnabled());
    QCOMPARE(c.conta(conta), linhas);
    QCOMPARE(c.dados(tipo)->changeCount(), 0);
}

void TestFrmCadastro::observacao()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(TipoCadastro::Conta);
    f->sbt_Incluir->click();
    // A new row starts with an empty observation, so the tab has no asterisk.
    QCOMPARE(f->pco_Cadastra->tabText(1), QStringLiteral("Observação"));
    f->edt_Codigo->setText(QStringLiteral("20"));
    f->edt_Nome->setText(QStringLiteral("CONTA NOVA"));
    f->re_Observacao->setPlainText(QStringLiteral("  conta nova  "));
    f->sbt_Gravar->click();
    // The observation is stored trimmed and in upper case, so "  conta nova  " becomes "CONTA
    // NOVA", the same as the name.
    QCOMPARE(c.armazenado(TipoCadastro::Conta, 20), (QStringList{"CONTA NOVA", "CONTA NOVA"}));
    QCOMPARE(f->pco_Cadastra->tabText(1), QStringLiteral("Observação*"));
    QCOMPARE(f->re_Observacao->toPlainText(), QStringLiteral("CONTA NOVA"));

    f->sbt_Editar->click();
    // An observation of only spaces and a line break is stored empty, and the asterisk goes away.
    f->re_Observacao->setPlainText(QStringLiteral("   \n  "));
    f->sbt_Gravar->click();
    QCOMPARE(c.armazenado(TipoCadastro::Conta, 20), (QStringList{"CONTA NOVA", ""}));
    QCOMPARE(f->pco_Cadastra->tabText(1), QStringLiteral("Observação"));
    QVERIFY(caixa.chamadas().isEmpty());
}

void TestFrmCadastro::nomeLongo_data()
{
    QTest::addColumn<int>("registro");
    // The number of characters the register keeps of the name: 50 for accounts, 60 for categories.
    QTest::addColumn<int>("guardado");
    QTest::newRow("contas") << 0 << 50;
    QTest::newRow("categorias") << 1 << 60;
}

void TestFrmCadastro::nomeLongo()
{
    QFETCH(int, registro);
    QFETCH(int, guardado);
    const TipoCadastro tipo = TipoCadastro(registro);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(tipo);
    QString nome;
    for (int i = 0; i < 60; ++i)
        nome += QLatin1Char(char('A' + i % 26));
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(QStringLiteral("30"));
    f->edt_Nome->setText(nome);
    f->sbt_Gravar->click();
    QVERIFY(caixa.chamadas().isEmpty());
    // Accounts keep the first 50 characters without any message; categories keep all 60.
    QCOMPARE(c.armazenado(tipo, 30).value(0), nome.left(guardado));
}

void TestFrmCadastro::ordenacao_data()
{
    QTest::addColumn<QString>("idioma");
    // The clicked title ends in " <" while descending and " >" while ascending.
    QTest::addColumn<QStringList>("titulos"); // after each click: the clicked title
    QTest::addColumn<QStringList>("dicas");
    // The grid's tooltip right after opening, before any click.
    QTest::addColumn<QString>("abertura");
    QTest::newRow("P") << "P"
                       << QStringList{"CONTA <", "CONTA >", "DESCRIÇÃO >", "DESCRIÇÃO <", "OBSERVAÇÃO >",
                                      "OBSERVAÇÃO <", "CONTA >"}
                       << QStringList{"Ordem Decrescente de Conta", "Ordem Crescente de Conta",
                                      "Ordem Crescente de Descrição", "Ordem Decrescente de Descrição",
                                      "Ordem Crescente de Observação", "Ordem Decrescente de Observação",
                                      "Ordem Crescente de Conta"}
                       << "Ordem Crescente de Conta";
    QTest::newRow("T") << "T"
                       << QStringList{"CONTO <", "CONTO >", "DESCRIZIONE >", "DESCRIZIONE <", "COMMENTO >",
                                      "COMMENTO <", "CONTO >"}
                       << QStringList{"Conto in Ordine Decrescente", "Conto in Ordine Crescente",
                                      "Descrizione in Ordine Crescente", "Descrizione in Ordine Decrescente",
                                      "Commento in Ordine Crescente", "Commento in ordine Decrescente",
                                      "Conto in Ordine Crescente"}
                       << "Conto Ascendente Ordine";
}

void TestFrmCadastro::ordenacao()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, titulos);
    QFETCH(QStringList, dicas);
    QFETCH(QString, abertura);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    IdiomaAtual = idioma;
    ClientDataSet *contas = c.dados(TipoCadastro::Conta);
    // Distinct observations, B for code 1 and A for code 7, make ordering by observation differ
    // from ordering by code.
    QVERIFY(c.m.executa(QStringLiteral("update CONTA set CON_OBSERVACAO = 'B' where CON_CODIGO = 1")));
    QVERIFY(c.m.executa(QStringLiteral("update CONTA set CON_OBSERVACAO = 'A' where CON_CODIGO = 7")));
    QVERIFY(c.abreDados());
    {
        Aberto f(TipoCadastro::Conta);
        QCOMPARE(f->dbg_Cadastra->toolTip(), abertura);
        // Column 0 is bold on opening, the column the list is ordered by.
        QCOMPARE(f->dts_Cadastra->colunaNegrito(), 0);
        QVERIFY(f->dts_Cadastra->title(0).endsWith(QStringLiteral(" >")));
        // Clicks go twice on code, twice on name, twice on observation, then back to code. Code
        // opens ascending, so its first click descends, while a new column starts ascending.
        const int colunas[] = {0, 0, 1, 1, 2, 2, 0};
        const QStringList indices{"CON_CODIGO_DESC", "CON_CODIGO_ASC", "CON_NOME_ASC", "CON_NOME_DESC",
                                  "CON_OBSERVACAO_ASC", "CON_OBSERVACAO_DESC", "CON_CODIGO_ASC"};
        for (int i = 0; i < 7; ++i) {
            // The signal is emitted as a plain call, as the header would on a click.
            f->dbg_Cadastra->horizontalHeader()->sectionClicked(colunas[i]);
            QCOMPARE(f->dts_Cadastra->title(colunas[i]), titulos.at(i));
            QCOMPARE(f->dbg_Cadastra->toolTip(), dicas.at(i));
            QCOMPARE(f->dts_Cadastra->colunaNegrito(), colunas[i]);
            QCOMPARE(contas->indexName(), indices.at(i));
            QCOMPARE(f->OrdemCadastro, indices.at(i));
            // Every column other than the clicked one loses its order mark.
            for (int outra = 0; outra < 3; ++outra)
                if (outra != colunas[i])
                    QVERIFY(!f->dts_Cadastra->title(outra).contains(QRegularExpression(QStringLiteral("[<>]"))));
        }
        // The walk order follows: descending by name, then by observation.
        f->dbg_Cadastra->horizontalHeader()->sectionClicked(1);
        f->dbg_Cadastra->horizontalHeader()->sectionClicked(1);
        QCOMPARE(contas->indexName(), QStringLiteral("CON_NOME_DESC"));
        contas->first();
        QCOMPARE(contas->asString(QStringLiteral("CON_NOME")), QStringLiteral("POUPANCA"));
        f->sbt_Sair->click();
    }
    // Leaving the register drops the index, so the dataset is back in code order with code 1
    // first.
    QVERIFY(contas->indexName().isEmpty());
    contas->first();
    QCOMPARE(contas->asInteger(QStringLiteral("CON_CODIGO")), 1);

    // Opened again: the first click on the code sorts descending again, and
    // the index added the first time is used, not added twice.
    Aberto f(TipoCadastro::Conta);
    // The descending index made the first time is still on the dataset and is reused.
    QVERIFY(contas->hasIndex(QStringLiteral("CON_CODIGO_DESC")));
    f->dbg_Cadastra->horizontalHeader()->sectionClicked(0);
    QCOMPARE(contas->indexName(), QStringLiteral("CON_CODIGO_DESC"));
    contas->first();
    // Descending by code puts 9, the highest code, first.
    QCOMPARE(contas->asInteger(QStringLiteral("CON_CODIGO")), 9);
}

void TestFrmCadastro::imprimeComOrdemDaGrade()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Aberto f(TipoCadastro::SubCategoria);
    // One click on the name column orders the grid by name ascending before printing.
    f->dbg_Cadastra->horizontalHeader()->sectionClicked(1);
    QString subtitulo;
    // The report is caught before it is shown, and the subtitle is read from its first page, if
    // any.
    DefineVisualizacaoRelatorio([&](Report &relatorio, QWidget *) {
        const QList<ReportPage> paginas = relatorio.pages();
        if (!paginas.isEmpty())
            if (const ReportPrimitive *p = paginas.first().find(QStringLiteral("qlbl_TituloResumoNaConsulta123")))
                subtitulo = p->text;
    });
    f->sbt_Imprimir->click();
    // The hook is cleared so later tests show reports normally.
    DefineVisualizacaoRelatorio({});
    // The report's subtitle repeats the grid's current order text.
    QCOMPARE(subtitulo, QStringLiteral("Ordem Crescente de Descrição"));
}

void TestFrmCadastro::pesquisa()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(TipoCadastro::Conta);
    ClientDataSet *contas = c.dados(TipoCadastro::Conta);
    // Each search opens search mode, types the text, presses the search button and returns the
    // code of the row the dataset lands on.
    const auto procura = [&](const QString &texto) {
        caixa.limpa();
        f->sbt_Pesquisar->click();
        f->edt_NomePesquisa->setText(texto);
        f->sbt_NomePesquisa->click();
        return contas->asInteger(QStringLiteral("CON_CODIGO"));
    };
    // Starting on the last row, a result other than the last can only come from the search itself.
    contas->last();
    // Inside the name, the first in code order.
    QCOMPARE(procura(QStringLiteral("ANC")), 5);
    QVERIFY(caixa.chamadas().isEmpty());
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    QVERIFY(!f->gbo_NomePesquisa->isVisible());
    // After a search the window is back to browsing, with the grid at 365 and the search box
    // hidden.
    QCOMPARE(f->dbg_Cadastra->height(), 365);
    QCOMPARE(f->dbg_Cadastra->currentIndex().row(), contas->recNo());
    // Case-sensitive: lower case finds nothing and goes to the first row.
    contas->last();
    // Nothing matches lower-case text, so the not-found message shows and the dataset goes to the
    // first row, code 1.
    QCOMPARE(procura(QStringLiteral("anc")), 1);
    QCOMPARE(textos(caixa), QStringList{"Nome da Conta Não Encontrado"});
    contas->last();
    QCOMPARE(procura(QStringLiteral("ZZZ")), 1);
    QCOMPARE(textos(caixa), QStringList{"Nome da Conta Não Encontrado"});
    // Text of only spaces is rejected as an invalid name.
    procura(QStringLiteral("   "));
    QCOMPARE(textos(caixa), QStringList{"Nome Inválido"});
    // Typed in lower case, the field turns it to upper case.
    f->sbt_Pesquisar->click();
    QTest::keyClicks(f->edt_NomePesquisa, QStringLiteral("anc"));
    QCOMPARE(f->edt_NomePesquisa->text(), QStringLiteral("ANC"));
    // In the current order: by name descending POUPANCA comes first.
    f->sbt_Cancelar->click();
    f->dbg_Cadastra->horizontalHeader()->sectionClicked(1);
    f->dbg_Cadastra->horizontalHeader()->sectionClicked(1);
    QCOMPARE(procura(QStringLiteral("ANC")), 9);
}

void TestFrmCadastro::teclas()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    CaixaMensagemRoteirizada caixa;
    Aberto f(TipoCadastro::Conta);
    // The window is activated so key clicks and focus moves behave as for a user.
    f->activateWindow();
    // Enter on the grid alters, Esc in the code field cancels.
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_Return);
    QCOMPARE(f->ModoCadastro, QStringLiteral("A"));
    QVERIFY(f->sbt_Gravar->isEnabled());
    QTest::keyClick(f->edt_Codigo, Qt::Key_Escape);
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    // Insert includes; the code field takes digits only; Enter and the right
    // arrow go on to the name, the left arrow at its start comes back.
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_Insert);
    QCOMPARE(f->ModoCadastro, QStringLiteral("I"));
    // Letters, the minus sign and the space are dropped as typed, leaving only the digits.
    QTest::keyClicks(f->edt_Codigo, QStringLiteral("1a2-3 "));
    QCOMPARE(f->edt_Codigo->text(), QStringLiteral("123"));
    f->edt_Codigo->setFocus();
    QTest::keyClick(f->edt_Codigo, Qt::Key_Return);
    QCOMPARE(f->focusWidget(), static_cast<QWidget *>(f->edt_Nome));
    QTest::keyClick(f->edt_Nome, Qt::Key_Left);
    QCOMPARE(f->focusWidget(), static_cast<QWidget *>(f->edt_Codigo));
    QTest::keyClick(f->edt_Codigo, Qt::Key_Right);
    QCOMPARE(f->focusWidget(), static_cast<QWidget *>(f->edt_Nome));
    // Enter in the name field saves and leaves include mode, even when the
    // save was refused.
    QTest::keyClick(f->edt_Nome, Qt::Key_Return);
    // The name is empty, so the save is refused as invalid, yet the tool bar is back to browsing.
    QCOMPARE(textos(caixa), QStringList{msg(mensagens(TipoCadastro::Conta).invalido)});
    QCOMPARE(botoes(f.f), QStringLiteral("110101111"));
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_Insert);
    QTest::keyClicks(f->edt_Codigo, QStringLiteral("44"));
    QTest::keyClicks(f->edt_Nome, QStringLiteral("pelo teclado"));
    // Typed text in the name field is turned to upper case.
    QCOMPARE(f->edt_Nome->text(), QStringLiteral("PELO TECLADO"));
    QTest::keyClick(f->edt_Nome, Qt::Key_Return);
    QCOMPARE(c.armazenado(TipoCadastro::Conta, 44).value(0), QStringLiteral("PELO TECLADO"));
    // Delete asks; a double click alters.
    caixa.limpa();
    caixa.responde(RespostaNao);
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_Delete);
    // Delete on the grid asks the confirmation question, answered No here.
    QCOMPARE(textos(caixa), QStringList{"Confirma a Exclusão? "});
    // The signal is emitted directly for row 0, as a double click on the grid would.
    emit f->dbg_Cadastra->doubleClicked(f->dts_Cadastra->index(0, 0));
    QCOMPARE(f->ModoCadastro, QStringLiteral("A"));
    f->sbt_Cancelar->click();
    // Colours of the field being typed in.
    f->edt_Nome->setFocus();
    // Focus events sent by hand set the field colour: pale yellow, 255 255 206, on entry and white
    // on leaving.
    QFocusEvent entra(QEvent::FocusIn);
    QApplication::sendEvent(f->edt_Nome, &entra);
    QCOMPARE(f->edt_Nome->palette().color(QPalette::Base), QColor(255, 255, 206));
    QFocusEvent sai(QEvent::FocusOut);
    QApplication::sendEvent(f->edt_Nome, &sai);
    QCOMPARE(f->edt_Nome->palette().color(QPalette::Base), QColor(Qt::white));
    // Esc on the grid leaves.
    QTest::keyClick(f->dbg_Cadastra, Qt::Key_Escape);
    QVERIFY(!f->isVisible());
    QVERIFY(!CadastroAberto(TipoCadastro::Conta));
}

void TestFrmCadastro::umaJanelaPorCadastro()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    Aberto f(TipoCadastro::Categoria);
    // Asking for an open register again gives back the same window, not a second one.
    QCOMPARE(AbreCadastro(TipoCadastro::Categoria, nullptr, false), f.f.data());
    int janelas = 0;
    // Counts the top-level windows of that class that are not hidden; only the category register
    // should be shown.
    for (QWidget *w : QApplication::topLevelWidgets())
        janelas += qobject_cast<TfrmOcorrenciaCadastro *>(w) && !w->testAttribute(Qt::WA_WState_Hidden) ? 1 : 0;
    QCOMPARE(janelas, 1);
    Aberto outra(TipoCadastro::Conta);
    QVERIFY(outra.f.data() != static_cast<TfrmCadastro *>(f.f.data()));
    // The account register is a different window, and frmCadastroContas points to it.
    QCOMPARE(frmCadastroContas.data(), outra.f.data());
}

void TestFrmCadastro::sair()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    const DiferencasCadastro &d = Diferencas(tipo);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    JanelaPrincipalTeste principal;
    ClientDataSet *pesquisa = c.m.dm->cds_Pesquisa;
    // The lookup dataset is opened with the register's lookup query for any name, so its row count
    // can be compared before and after leaving.
    pesquisa->close();
    pesquisa->setCommandText(SqlPesquisa(TipoPesquisa(tipo)));
    pesquisa->setParam(QStringLiteral("N"), QStringLiteral("%"));
    QVERIFY(pesquisa->open());
    const int antes = pesquisa->recordCount();
    // The movement-deletion query starts open and filled, so the check after leaving can tell
    // whether Sair closed it.
    QVERIFY(c.m.dm->qry_MovimentoExclusao->open());
    QVERIFY(!c.m.dm->qry_MovimentoExclusao->isEmpty());

    // The register is opened as if from the lookup, with the origin the table gives.
    OrigemPesquisa = QLatin1String(d.origem);
    Aberto f(tipo);
    f->sbt_Incluir->click();
    f->edt_Codigo->setText(QStringLiteral("40"));
    f->edt_Nome->setText(QStringLiteral("NOVO"));
    f->sbt_Gravar->click();
    // Saving a row changes the lookup origin to the value the table gives for a saved row.
    QCOMPARE(OrigemPesquisa, QLatin1String(d.origemGravada));
    // The lookup does not gain the new row while the register is open.
    QCOMPARE(pesquisa->recordCount(), antes);
    f->sbt_Sair->click();
    QVERIFY(!f->isVisible());
    // Leaving enables the main window's button for this register again, and the lookup now holds
    // one more row, code 40.
    QVERIFY(principal.habilitado(d.botaoPrincipal));
    QCOMPARE(pesquisa->recordCount(), antes + 1);
    // Whether the movement-deletion query ends up closed, and so empty, depends on the register,
    // as the table says.
    QCOMPARE(c.m.dm->qry_MovimentoExclusao->isEmpty(), d.fechaMovimentoExclusao);
    QVERIFY(!CadastroAberto(tipo));
}

// The title bar's close (Alt+F4, the window manager) leaves as Sair does:
// the main window's button given back, the window gone; while Sair is off
// (a row being edited) the window stays.
void TestFrmCadastro::fechaPelaBarraDeTitulo()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    const DiferencasCadastro &d = Diferencas(tipo);
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    JanelaPrincipalTeste principal;
    Aberto f(tipo);
    // The close the window manager sends reaches the window's QWindow.
    const auto fechaPelaBarra = [&f] {
        QCloseEvent fecha;
        QCoreApplication::sendEvent(f->windowHandle(), &fecha);
        QCoreApplication::processEvents();
    };
    f->sbt_Incluir->click();
    fechaPelaBarra();
    // In include mode Sair is off, so the close is ignored: the window stays and the main button
    // stays disabled.
    QVERIFY(f.f && f->isVisible());
    QVERIFY(!principal.habilitado(d.botaoPrincipal));
    f->sbt_Cancelar->click();
    fechaPelaBarra();
    QVERIFY(principal.habilitado(d.botaoPrincipal));
    QVERIFY(!CadastroAberto(tipo));
    // After Cancel, the close acts as Sair; the window is either already deleted or hidden.
    QVERIFY(!f.f || !f->isVisible());
}

void TestFrmCadastro::sairSemDireito()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    JanelaPrincipalTeste principal;
    // A register left without saving does not refresh the lookup's list.
    OrigemPesquisa = QStringLiteral("C");
    ClientDataSet *pesquisa = c.m.dm->cds_Pesquisa;
    pesquisa->close();
    // The lookup dataset is opened before the account is inserted, so it holds the four accounts
    // 1, 5, 7 and 9.
    pesquisa->setCommandText(SqlPesquisa(QStringLiteral("1")));
    pesquisa->setParam(QStringLiteral("N"), QStringLiteral("%"));
    QVERIFY(pesquisa->open());
    QVERIFY(c.insere(TipoCadastro::Conta, 60, QStringLiteral("DE FORA")));
    Aberto f(TipoCadastro::Conta);
    // The right taken away while the register is open.
    DefineVerificacaoDireitos([](const QString &item) { return item != QLatin1String("Contas1"); });
    f->sbt_Sair->click();
    // Leaving without the right does not enable the main window's account button again.
    QVERIFY(!principal.habilitado("sbt_Contas"));
    // Still 4 rows: the register was left without saving, so the lookup is not refreshed and row
    // 60 is missing.
    QCOMPARE(pesquisa->recordCount(), 4);
    // Without the right the register does not open at all.
    QVERIFY(!AbreCadastro(TipoCadastro::Conta, nullptr, false));
    QVERIFY(!CadastroAberto(TipoCadastro::Conta));
    // Other registers still open. This window is not held by an Aberto, so it is closed and freed
    // by hand.
    QVERIFY(AbreCadastro(TipoCadastro::Categoria, nullptr, false));
    CadastroAberto(TipoCadastro::Categoria)->close();
    delete CadastroAberto(TipoCadastro::Categoria);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFrmCadastro::abreModal()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    JanelaPrincipalTeste principal;
    bool modal = false, mesma = false;
    // A modal open does not return until the window closes, so the checks run from a timer inside
    // its event loop.
    QTimer::singleShot(0, [&] {
        TfrmCadastro *f = CadastroAberto(TipoCadastro::SubCategoria);
        if (!f)
            return;
        modal = QApplication::activeModalWidget() == f && f->isModal();
        // Asked for again while open: the same window comes forward.
        mesma = AbreCadastro(TipoCadastro::SubCategoria, &principal.janela, true) == f;
        // Sair ends the modal loop and lets the outer call return.
        f->sbt_Sair->click();
    });
    // The modal open returns null once the window has been left.
    QVERIFY(!AbreCadastro(TipoCadastro::SubCategoria, &principal.janela, true));
    QVERIFY(modal);
    QVERIFY(mesma);
    QVERIFY(!CadastroAberto(TipoCadastro::SubCategoria));
    QVERIFY(principal.habilitado("sbt_SubCategorias"));
    // After deferred deletions run, no register window remains as a child of the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(principal.janela.findChildren<TfrmCadastro *>().isEmpty());
}

void TestFrmCadastro::textosPorIdioma()
{
    CadastroTeste c;
    QVERIFY(c.criaComLancamentos());
    {
        IdiomaAtual = QStringLiteral("E");
        Aberto f(TipoCadastro::Conta);
        // In "E" the texts are Spanish, and the search field and grid columns get the widths
        // checked here.
        QCOMPARE(f->windowTitle(), QStringLiteral("Cuentas"));
        QCOMPARE(f->sbt_Cancelar->text(), QStringLiteral("&Cancelar"));
        QCOMPARE(f->lbl_Codigo->text(), QStringLiteral("Código"));
        QCOMPARE(f->edt_NomePesquisa->geometry().left(), 77);
        QCOMPARE(f->edt_NomePesquisa->width(), 510);
        QCOMPARE(f->dbg_Cadastra->columnWidth(0), 68);
        QCOMPARE(f->dbg_Cadastra->columnWidth(1), 523);
    }
    {
        IdiomaAtual = QStringLiteral("P");
        Aberto f(TipoCadastro::SubCategoria);
        QVERIFY(f->edt_NomePesquisa->geometry().left() != 77);
        QCOMPARE(f->dts_Cadastra->title(2), QStringLiteral("OBSERVAÇÂO"));
    }
    // For each register, the tool bar geometry in "P" is recorded first and then compared with the
    // same window opened in "F".
    for (int r = 0; r < 3; ++r) {
        const TipoCadastro tipo = TipoCadastro(r);
        const DiferencasCadastro &d = Diferencas(tipo);
        IdiomaAtual = QStringLiteral("P");
        QRect excluir, gravar, pesquisar, imprimir, excel, sairP;
        {
            Aberto f(tipo);
            excluir = f->sbt_Excluir->geometry();
            gravar = f->sbt_Gravar->geometry();
            pesquisar = f->sbt_Pesquisar->geometry();
            imprimir = f->sbt_Imprimir->geometry();
            excel = f->sbt_ExportaExcel->geometry();
            sairP = f->sbt_Sair->geometry();
        }
        IdiomaAtual = QStringLiteral("F");
        Aberto f(tipo);
        QCOMPARE(f->sbt_Sair->text(), QStringLiteral("Exit"));
        QCOMPARE(f->sbt_Excluir->width(), 53);
        // In "F" Gravar moves 5 to the right and is 58 wide. Pesquisar grows by 9 and moves by the
        // register's own amount, and Sair keeps its place.
        QCOMPARE(f->sbt_Gravar->geometry(), QRect(gravar.x() + 5, gravar.y(), 58, gravar.height()));
        QCOMPARE(f->sbt_Pesquisar->geometry(),
                 QRect(pesquisar.x() + d.deslocaPesquisar, pesquisar.y(), pesquisar.width() + 9, pesquisar.height()));
        QCOMPARE(f->sbt_Imprimir->x(), imprimir.x() + d.deslocaImprimir);
        QCOMPARE(f->sbt_ExportaExcel->x(), excel.x() + d.deslocaExcel);
        QCOMPARE(f->sbt_Sair->geometry(), sairP);
        // Shifted, the buttons still stand side by side.
        const QList<QToolButton *> barra{f->sbt_Incluir, f->sbt_Editar, f->sbt_Cancelar, f->sbt_Excluir,
                                         f->sbt_Gravar,  f->sbt_Pesquisar, f->sbt_Imprimir, f->sbt_ExportaExcel,
                                         f->sbt_Sair};
        // Each button's right edge lies left of the next one's x, so the widened buttons do not
        // overlap.
        for (int i = 1; i < barra.size(); ++i)
            QVERIFY2(barra[i - 1]->geometry().right() < barra[i]->x(), qPrintable(barra[i]->objectName()));
        // The last button also ends before the navigator.
        QVERIFY(barra.last()->geometry().right() < f->dbn_Cadastra->x());
        QCOMPARE(f->dts_Cadastra->colunaNegrito(), 0);
        Q_UNUSED(excluir);
    }
    {
        // Without a hint of its own the category navigator keeps the design one.
        IdiomaAtual = QStringLiteral("I");
        Aberto f(TipoCadastro::Categoria);
        QCOMPARE(f->dbn_Cadastra->toolTip(), QStringLiteral("Navega nas categorias cadastradas"));
        QCOMPARE(f->dbn_Primeiro->toolTip(), QStringLiteral("First Category"));
        QCOMPARE(f->dbg_Cadastra->toolTip(), QStringLiteral("Category in Ascending Order"));
        QCOMPARE(f->dts_Cadastra->title(0), QStringLiteral("CATEG. >"));
        QCOMPARE(f->pco_Cadastra->tabText(0), QStringLiteral("Category"));
        QCOMPARE(f->pco_Cadastra->tabText(1), QStringLiteral("Note"));
    }
}

// Creates the application and runs the test class's slots.
QTEST_MAIN(TestFrmCadastro)
#include "tst_frmcadastro.moc"
