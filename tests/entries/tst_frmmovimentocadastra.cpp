// The entry form over the data module's datasets on a fresh database, with
// the program's clock on a fixed day: showing, the account load, the
// positioning, the sort by title clicks with the order in words, cell
// clicks and hints, the cell style through the model's roles, the button
// states, and saves through the editor.

#include "fechapesquisa.h"
#include "lancamentoteste.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/frmpesquisa.h"
#include "core/moneyedit.h"
#include "core/janelaprincipal.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/lancamento.h"
#include "platform/clientdataset.h"
#include "platform/datetypedwhole.h"
#include "tests/support/caixaqueativa.h"
#include "tests/support/cliquedata.h"
#include "tests/support/filtrosdatas.h"
#include "tests/support/regrasentrada.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {

// Owns one entry form for the length of a test: the constructor creates and shows it, the
// destructor closes and deletes it. The remaining members are readers the tests compare against:
// the list dataset and its current description, column 5 of the grid model in display order,
// header texts and fonts, and the rows the grid's selection holds.
struct Janela
{
    // A QPointer becomes null when the form is destroyed by other means, so the destructor's check
    // skips a second delete instead of touching freed memory.
    QPointer<TfrmMovimentoCadastra> f;
    Janela()
    {
        f = new TfrmMovimentoCadastra;
        // The form is shown because QWidget::isVisible on a child is false while its window is
        // hidden; checks such as the editor page's visibility depend on this.
        f->show();
    }
    ~Janela()
    {
        if (f) {
            // Closing before deleting lets the form's own close handling run first, as it does
            // when the user closes the window.
            f->close();
            delete f.data();
        }
    }
    // Lets the tests write j->member exactly as they would on the form pointer.
    TfrmMovimentoCadastra *operator->() const { return f; }

    // The window active, so that the focus moves as the user's keys and
    // clicks move it.
    bool ativa() const
    {
        QApplication::setActiveWindow(f);
        // Returns false if the window never becomes active within QTest's timeout, so callers wrap
        // it in QVERIFY; focus, Tab and key tests need an active window.
        return QTest::qWaitForWindowActive(f);
    }

    // Types the account and calls the search-click slot directly. As the contas rows show, an
    // empty, "0" or unregistered account shows a message and leaves the list closed, while a
    // registered one opens it.
    void carrega(const QString &conta)
    {
        f->edt_ContaCodigo->setText(conta);
        f->sbt_MovimentoContaPesquisaClick();
    }
    ClientDataSet *lista() const { return f->lista(); }
    // Reads the dataset's current record, not the grid's current row; posicionamento checks
    // separately that the two agree.
    QString descricaoAtual() const { return lista()->asString(QStringLiteral("MOV_DESMOV")); }
    // Walks the model rows in the order the grid shows them, so after a title click the list
    // reflects the new sort; column 5 holds the description, per the header checked in
    // mostraContaFixaSemListar.
    QStringList descricoes() const
    {
        QStringList r;
        for (int i = 0; i < f->ds_MovimentoConsulta->rowCount(); ++i)
            r << f->ds_MovimentoConsulta->index(i, 5).data().toString();
        return r;
    }
    // The header text carries the sort marker, so a sorted column reads "DATA MOV. >" or "DATA
    // MOV. <", and an unsorted one has no marker.
    QString titulo(int c) const { return f->ds_MovimentoConsulta->headerData(c, Qt::Horizontal).toString(); }
    bool tituloNegrito(int c) const
    {
        // When the model gives no font for the header, value<QFont>() of the empty variant is a
        // default QFont, which is not bold, so an unstyled title reads as not bold.
        return f->ds_MovimentoConsulta->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
    QList<int> marcadas() const
    {
        QList<int> r;
        // selectedRows lists only rows whose every column is selected, so a row counts as marked
        // only when selected whole.
        for (const QModelIndex &i : f->dbg_MovimentoPesquisa->selectionModel()->selectedRows())
            r << i.row();
        // The selection model gives no fixed order, so the rows are sorted before they are
        // compared with an expected list.
        std::sort(r.begin(), r.end());
        return r;
    }
};

QStringList textos(const CaixaMensagemRoteirizada &caixa)
{
    // Returns the texts of the boxes the scripted message box was asked to show, in the order they
    // were shown.
    return caixa.textos();
}

// The enabled state of Incluir, Editar, Cancelar, Excluir, Gravar, Duplicar,
// Pesquisar, Imprimir, Sair, the grid, the account field, as 0/1.
QString botoes(const TfrmMovimentoCadastra *f)
{
    // Example: "00000000101" has only Sair and the account field on, the state before an account
    // is loaded; "11110111110" is every control but Gravar and the account field, the browse state
    // with a list; "00101000000" leaves only Cancelar and Gravar, the include and edit state.
    QString r;
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             f->sbt_MovimentoIncluir, f->sbt_MovimentoEditar, f->sbt_MovimentoCancelar, f->sbt_MovimentoExcluir,
             f->sbt_MovimentoGravar, f->sbt_MovimentoDuplica, f->sbt_MovimentoPesquisar, f->sbt_MovimentoImprimir,
             f->sbt_MovimentoSair, f->dbg_MovimentoPesquisa, f->edt_ContaCodigo})
        r += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

QKeyEvent enter()
{
    // A Return key press carrying "\r" as its text. camposDoEditor builds it once and sends the
    // same object to the field several times with sendEvent, which bypasses the focus.
    return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

// Keys typed into a field reached as Tab reaches it.
void digita(QWidget *campo, const QString &teclas)
{
    // The field is reached first, so any selection made on entering it applies before the keys
    // arrive and the typed text can replace what was selected.
    PassaParaCampo(campo);
    QTest::keyClicks(campo, teclas);
}

// A new entry's subcategory 3, category 7 and description, typed.
void digitaCodigosEDescricao(TfrmMovimentoCadastra *f, const QString &descricao)
{
    // The order matches the editor's Tab order from subcategory to description. Code 7 is a
    // category the tests treat as registered: in camposDoEditor it fills the description with
    // ALUGUEL.
    digita(f->edt_MovimentoSubCategoria, QStringLiteral("3"));
    digita(f->edt_MovimentoCategoria, QStringLiteral("7"));
    digita(f->edt_MovimentoDescricao, descricao);
}

// A new entry of account 5 in the editor, in a language, under the
// program's rules on input and dates.
struct NovoLancamento
{
    // Members are built in declaration order and destroyed in reverse, so the window in j goes
    // first, before the message box script, the date and input helpers, and the database helper
    // declared above it.
    LancamentoTeste t;
    RegrasEntrada regras;
    FiltrosDatas datas;
    CaixaMensagemRoteirizada caixa;
    std::optional<Janela> j;

    bool abre(const QString &idioma)
    {
        // Stops before any window exists if the fresh database or the counter at 10 cannot be set
        // up.
        if (!t.cria() || !t.contador(10))
            return false;
        // The language must be set before the window is built: textosEmIngles shows that a form
        // reads its texts at construction, so a later change leaves it unchanged.
        IdiomaAtual = idioma;
        j.emplace();
        // The window must be active so that the focus moves that PassaParaCampo and the Alt keys
        // rely on behave as they do for the user.
        if (!j->ativa())
            return false;
        j->carrega(QStringLiteral("5"));
        QTest::mouseClick((*j)->sbt_MovimentoIncluir, Qt::LeftButton);
        // Succeeds only if the Incluir click really switched the form to include mode, whose code
        // is "I".
        return ModoLancamento == QLatin1String("I");
    }
    TfrmMovimentoCadastra *f() const { return j->f; }
    // The debit/credit and posted letters of the one entry stored.
    QString letrasArmazenadas()
    {
        const QStringList r = t.armazenados();
        // Fields 6 and 7 of a stored record are its debit/credit and posted letters;
        // inclusaoPeloEditor's record "11|…|C|N|…" gives "C|N". When the count is not one, every
        // record is joined with ';' so that a failed comparison shows all of them.
        return r.size() == 1 ? r.first().section(QLatin1Char('|'), 6, 7) : r.join(QLatin1Char(';'));
    }
};

} // namespace

// Each slot builds its own fresh database through LancamentoTeste::cria and its own window, so no
// state passes between slots except the globals reset in init and restored at the end of tests.
class TestFrmMovimentoCadastra : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function; LancamentoLembrado is a global, and
    // ordemMantidaAposAlteracao expects it to still be 0 after a save.
    void init() { LancamentoLembrado = 0; }

    void mostraContaFixaSemListar()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        Janela j;
        // The initial account is filled into the field, but the list is not opened until a search
        // is made.
        QCOMPARE(j->edt_ContaCodigo->text(), QStringLiteral("1"));  // CONTAFIXAINICIAL
        QVERIFY(!j.lista()->isActive());
        QCOMPARE(j->windowTitle(), QStringLiteral("Lançamentos"));
        // Before any account is listed, only Sair and the account field are enabled.
        QCOMPARE(botoes(j.f), QStringLiteral("00000000101"));
        QVERIFY(!j->pg_MovimentoCadastra->isVisible());
        // The model declares 11 fields, matching the 11 controls counted by botoes only by
        // coincidence of size; the header indices used in this file go from 0 to 10.
        QCOMPARE(ModeloLancamentos::Campos().size(), 11);
        QCOMPARE(j.titulo(9), QStringLiteral("BAIXADO"));
        QCOMPARE(j.titulo(5), QStringLiteral("DESCRIÇÃO DO LANÇAMENTO"));
    }

    void textosEmIngles()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // IdiomaAtual is read when the form is constructed, so it is set before the Janela is
        // created.
        IdiomaAtual = QStringLiteral("I");
        Janela j;
        QCOMPARE(j->windowTitle(), QStringLiteral("Transactions"));
        QCOMPARE(j.titulo(0), QStringLiteral("DATE TRA."));
        QCOMPARE(j->sbt_MovimentoBaixar->text(), QStringLiteral("Pay/Rec."));
        QCOMPARE(j->sbt_ExportaExcel->text(), QStringLiteral("E&xcel"));
        QCOMPARE(j->gb_ContaCodigo->title(), QStringLiteral(" Account "));
        // Looked up by object name, as the popup's action is not a named member reached here.
        QCOMPARE(j->findChild<QAction *>(QStringLiteral("Baixar1"))->text(),
                 QStringLiteral("Pay / Receive Selected Transactions"));
        QCOMPARE(j->gb_MovimentoPesquisa->title(),
                 QStringLiteral(" Search by Date, Subcategory, Description, Value, Category or Note "));
        QCOMPARE(j->rb_MovimentoPesquisaPorValor->text(), QStringLiteral("By Amount"));
        QCOMPARE(j->cbo_BaixadoSimNao->toolTip(),
                 QStringLiteral("Select YES for Payment / Receipt that has been made.\rSelect NO for Payment / "
                                "Receipt that was not made."));
        // An unrecognised language code gives the Portuguese texts, as the second window's title
        // and first header show.
        IdiomaAtual = QStringLiteral("X");
        Janela k;
        QCOMPARE(k->windowTitle(), QStringLiteral("Lançamentos"));
        QCOMPARE(k.titulo(0), QStringLiteral("DATA MOV."));
    }

    // Columns: the account typed, the one expected message or empty for none, the account name
    // shown, and the field's text afterwards. "0" is refused yet stays in the field, "00" is the
    // registered account zero, and the unregistered 999 leaves the field empty.
    void contas_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("campoDepois");
        QTest::newRow("vazia") << "" << "Conta Inválida" << "" << "";
        QTest::newRow("0") << "0" << "Conta Inválida" << "" << "0";
        QTest::newRow("00 e a conta 0") << "00" << "" << "CONTA ZERO" << "00";
        QTest::newRow("999") << "999" << "Conta Não Cadastrada" << "" << "";
        QTest::newRow("5") << "5" << "" << "BANCO CENTRAL" << "5";
    }

    void contas()
    {
        QFETCH(QString, conta);
        QFETCH(QString, mensagem);
        QFETCH(QString, nome);
        QFETCH(QString, campoDepois);
        LancamentoTeste t;
        QVERIFY(t.cria());
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(conta);
        // An empty expected message means that no box at all was shown.
        QCOMPARE(textos(caixa), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(j->lbl_ContaNome->text(), nome);
        QCOMPARE(j->edt_ContaCodigo->text(), campoDepois);
        // The list is open exactly when a name was found, so every refused account leaves it
        // closed.
        QCOMPARE(j.lista()->isActive(), !nome.isEmpty());
    }

    void contaNaoInteiraAbreAPesquisa()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        CaixaMensagemRoteirizada caixa;
        Janela j;
        // The field takes "1 2" as it is, because the text ends in a digit.
        j->edt_ContaCodigo->setText(QStringLiteral("1 2"));  // a paste ending in a digit
        QCOMPARE(j->edt_ContaCodigo->text(), QStringLiteral("1 2"));
        // A code that is not a whole number opens the search window instead of showing a message;
        // FechaPesquisaAoAbrir runs the click and must report success for the test to pass.
        QVERIFY(FechaPesquisaAoAbrir([&] { j->sbt_MovimentoContaPesquisaClick(); }));
        QVERIFY(caixa.chamadas().isEmpty());
        // A paste ending in another character empties the field.
        j->edt_ContaCodigo->setText(QStringLiteral("12a"));
        // Text that does not end in a digit is rejected by emptying the field.
        QVERIFY(j->edt_ContaCodigo->text().isEmpty());
    }

    void limiteDe366Dias()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Entries of account 5 at 367 and 366 days before the fixed day, and one of account 1,
        // which must not be listed for account 5.
        QVERIFY(t.lancamento(1, 5, -367, QStringLiteral("VELHO DEMAIS")));
        QVERIFY(t.lancamento(2, 5, -366, QStringLiteral("NO LIMITE")));
        QVERIFY(t.lancamento(3, 1, -10, QStringLiteral("OUTRA CONTA")));
        Janela j;
        j.carrega(QStringLiteral("5"));
        // Only the entry exactly 366 days old is listed: the older one lies outside the range and
        // the other belongs to another account.
        QCOMPARE(j.descricoes(), QStringList{QStringLiteral("NO LIMITE")});
        QCOMPARE(j->inicioListagem(), LancamentoTeste::hoje().addDays(-366));
        // The account reaches the query as the bound parameter :CODCON rather than as text built
        // into the command.
        QVERIFY(j.lista()->commandText().contains(QLatin1String(":CODCON")));
    }

    void contaSemLancamentos()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        Janela j;
        j.carrega(QStringLiteral("5"));
        // An account with no entries still opens its list, so Incluir and Cancelar work on it.
        QVERIFY(j.lista()->isActive());
        QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
        QVERIFY(j->sbt_MovimentoCancelar->isEnabled());
        // With no rows to act on, duplicating and deleting the selection are off, while linking an
        // image stays on.
        QVERIFY(!j->Duplicar1->isEnabled());
        QVERIFY(!j->ExcluirLancamentosSelecionados1->isEnabled());
        QVERIFY(j->VincularImagemaoLanamento1->isEnabled());
    }

    // dias gives each entry's day relative to the fixed day, atual the description that must be
    // current, marcadas the rows that must be selected. With an entry on the day itself it is
    // current and nothing is selected; the entry 30 days ahead is chosen and selected as row 2;
    // one 31 days ahead is not, so the first row, 5 days back, is chosen.
    void posicionamento_data()
    {
        QTest::addColumn<QList<int>>("dias");
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QList<int>>("marcadas");
        QTest::newRow("hoje") << QList<int>{-5, 0, 0, 30} << "D0" << QList<int>{};
        QTest::newRow("+30") << QList<int>{-5, -1, 30, 40} << "D30" << QList<int>{2};
        QTest::newRow("+31") << QList<int>{-5, -1, 31, 40} << "D-5" << QList<int>{0};
    }

    void posicionamento()
    {
        QFETCH(QList<int>, dias);
        QFETCH(QString, atual);
        QFETCH(QList<int>, marcadas);
        LancamentoTeste t;
        QVERIFY(t.cria());
        for (int i = 0; i < dias.size(); ++i)
            QVERIFY(t.lancamento(i + 1, 5, dias[i], QStringLiteral("D%1").arg(dias[i])));
        Janela j;
        j.carrega(QStringLiteral("5"));
        QCOMPARE(j.descricaoAtual(), atual);
        // The grid's current row and the dataset's record number agree; both count from 0, as
        // navegadorSelecionaALinhaAtual confirms with 4 for the last of five rows.
        QCOMPARE(j->dbg_MovimentoPesquisa->currentIndex().row(), j.lista()->recNo());
        QCOMPARE(j.marcadas(), marcadas);
        // Loading also fills the editor's fields from the current entry, even though the editor is
        // not open.
        QCOMPARE(j->edt_MovimentoDescricao->text(), atual);  // the editor shows it
    }

    // The third row clicked, then the navigator's last and prior: after
    // each step the one row drawn selected is the current row, and Delete
    // takes that entry.
    void navegadorSelecionaALinhaAtual()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Entries E1 to E5 lie 5 to 1 days before the fixed day, so in date order rows 0 to 4 hold
        // E1 to E5.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(t.lancamento(i, 5, i - 6, QStringLiteral("E%1").arg(i)));
        Janela j;
        // A real mouse click on the grid needs the window active for the focus and selection to
        // follow it.
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        QTableView *g = j->dbg_MovimentoPesquisa;
        // Clicks the centre of the description cell of row 2, which holds E3.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(j->ds_MovimentoConsulta->index(2, 5)).center());
        QCOMPARE(j.descricaoAtual(), QStringLiteral("E3"));
        QCOMPARE(j.marcadas(), QList<int>{2});
        const struct
        {
            QToolButton *botao;
            int linha;
        } passos[] = {{j->dbn_Ultimo, 4}, {j->dbn_Anterior, 3}};
        for (const auto &p : passos) {
            QTest::mouseClick(p.botao, Qt::LeftButton);
            QCOMPARE(j.lista()->recNo(), p.linha);
            QCOMPARE(g->currentIndex().row(), p.linha);
            QCOMPARE(j.marcadas(), QList<int>{p.linha});
        }
        QCOMPARE(j.descricaoAtual(), QStringLiteral("E4"));
        CaixaMensagemRoteirizada caixa;
        // The scripted box answers 6 to the deletion question, which lets the deletion go ahead.
        caixa.responde(6);
        QTest::mouseClick(j->sbt_MovimentoExcluir, Qt::LeftButton);
        QCOMPARE(caixa.chamadas().size(), 1);
        QStringList guardados;
        for (const QString &l : t.armazenados())
            guardados << l.section(QLatin1Char('|'), 3, 3);
        QCOMPARE(guardados, (QStringList{"E1", "E2", "E3", "E5"}));
    }

    void cliquesNosTitulos()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("BETA")));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("ALFA")));
        QVERIFY(t.lancamento(3, 5, -1, QStringLiteral("GAMA")));
        Janela j;
        j.carrega(QStringLiteral("5"));
        // An account opens sorted by date ascending: the title carries " >", is bold, and the
        // grid's tooltip and the global TituloOrdemLancamento give the order in words.
        QCOMPARE(j.titulo(0), QStringLiteral("DATA MOV. >"));
        QVERIFY(j.tituloNegrito(0));
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), QStringLiteral("Ordem Crescente de Data do Movimento"));
        QCOMPARE(TituloOrdemLancamento, QStringLiteral("Ordem Crescente de Data do Movimento"));

        // A click on the column already sorted reverses it, so the three entries come back newest
        // first.
        j->dbg_MovimentoPesquisaTitleClick(0);
        QCOMPARE(j.titulo(0), QStringLiteral("DATA MOV. <"));
        QCOMPARE(j.descricoes(), (QStringList{"GAMA", "ALFA", "BETA"}));
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), QStringLiteral("Ordem Decrescente de Data do Movimento"));

        const QString desc = QStringLiteral("DESCRIÇÃO DO LANÇAMENTO");
        // Three successive clicks on the description column: the first sorts it ascending, and
        // each further click reverses the order.
        const struct { QString titulo; QStringList ordem; QString dica; } passos[] = {
            {desc + " >", {"ALFA", "BETA", "GAMA"}, "Ordem Crescente de Descrição do Lançamento"},
            {desc + " <", {"GAMA", "BETA", "ALFA"}, "Ordem Decrescente de Descrição do Lançamento"},
            {desc + " >", {"ALFA", "BETA", "GAMA"}, "Ordem Crescente de Descrição do Lançamento"},
        };
        for (const auto &p : passos) {
            j->dbg_MovimentoPesquisaTitleClick(5);
            QCOMPARE(j.titulo(5), p.titulo);
            // Moving the sort to another column removes the date title's marker and bold font.
            QCOMPARE(j.titulo(0), QStringLiteral("DATA MOV."));
            QVERIFY(j.tituloNegrito(5));
            QVERIFY(!j.tituloNegrito(0));
            QCOMPARE(j.descricoes(), p.ordem);
            QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), p.dica);
            QCOMPARE(TituloOrdemLancamento, p.dica);
        }
        // A click on a column not yet sorted starts ascending; OrdemLancamento holds the field
        // name with the direction suffix.
        j->dbg_MovimentoPesquisaTitleClick(2);
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), QStringLiteral("Ordem Crescente de Subcategoria"));
        QCOMPARE(OrdemLancamento, QStringLiteral("MOV_SUBCAT_ASC"));
    }

    void cliquesEmOutrasLinguas_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QList<int>>("cliques");
        QTest::addColumn<QString>("dica");
        // The language code, the columns clicked in order, and the hint expected; two clicks on
        // column 3 end in descending order, a single click on any other column in ascending order.
        QTest::newRow("T efetivacao") << "T" << QList<int>{1} << "Data di Effettiva in Ordine Crescente";
        QTest::newRow("F categoria duas vezes") << "F" << QList<int>{3, 3} << "Catégorie en Ordre Décroissant";
        QTest::newRow("F observacao") << "F" << QList<int>{10} << "Commentaire en Ordre Croissant";
        QTest::newRow("I baixado") << "I" << QList<int>{9} << "Paid/Received (YES or N0) in Ascending Order";
    }

    void cliquesEmOutrasLinguas()
    {
        QFETCH(QString, idioma);
        QFETCH(QList<int>, cliques);
        QFETCH(QString, dica);
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Set before the window is built, since the form reads its texts at construction.
        IdiomaAtual = idioma;
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("BETA")));
        Janela j;
        j.carrega(QStringLiteral("5"));
        for (int c : cliques)
            j->dbg_MovimentoPesquisaTitleClick(c);
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), dica);
    }

    void cliquesNasCelulas()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        IdiomaAtual = QStringLiteral("I");
        // Entry 1 has no image; entry 2 is stored with image bytes, which decides whether the
        // image cell opens anything.
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("LUZ"), "D", "S", 2));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("FOTO"), "D", "S", 0, 1.0, QByteArray("jpeg")));
        Janela j;
        j.carrega(QStringLiteral("5"));
        // Sorting by description first fixes the order hint that the later cell clicks must
        // restore or leave alone.
        j->dbg_MovimentoPesquisaTitleClick(5);
        const QString ordem = QStringLiteral("Description in Ascending Order");
        QCOMPARE(TituloOrdemLancamento, ordem);
        // Makes entry 1 current, since the cell-click handler acts on the current record.
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 1));
        // A click in the description column shows that entry's dates and description as the grid's
        // hint, without changing the stored order text.
        j->dbg_MovimentoPesquisaCellClick(5);
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(),
                 QStringLiteral("Transaction Date 07/05/2026 Posting Date 12/05/2026 Description LUZ"));
        QCOMPARE(TituloOrdemLancamento, ordem);  // left as it was
        // A click in column 7 puts the order hint back on the grid.
        j->dbg_MovimentoPesquisaCellClick(7);
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), ordem);
        // The image cell: without an image window the order in words comes back.
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 2));
        j->dbg_MovimentoPesquisaCellClick(5);
        // With no image opener set, the image column's click restores the order hint, even for the
        // entry that has an image.
        j->dbg_MovimentoPesquisaCellClick(4);
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), ordem);
        // With one, it opens for an entry with images only.
        int aberturas = 0;
        // The opener is a static hook shared by every form, so it is cleared again at the end of
        // the test to keep it from reaching later tests.
        TfrmMovimentoCadastra::DefineAberturaImagens([&](TfrmMovimentoCadastra *) { ++aberturas; });
        // Entry 2 is current and has an image, so this click opens it; the one on entry 1
        // afterwards does not, which leaves the count at 1.
        j->dbg_MovimentoPesquisaCellClick(4);
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 1));
        j->dbg_MovimentoPesquisaCellClick(4);
        TfrmMovimentoCadastra::DefineAberturaImagens({});
        QCOMPARE(aberturas, 1);
    }

    void estilosPelosPapeis()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("DEBITO VENCIDO"), "D", "N", -1));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("CREDITO HOJE"), "C", "N", 0));
        QVERIFY(t.lancamento(3, 5, -1, QStringLiteral("BAIXADO"), "D", "S", -9, 2.0, QByteArray("jpeg")));
        Janela j;
        ModeloLancamentos *m = j->ds_MovimentoConsulta;
        // The tester checks the model's signals and indexes for consistency during the load and
        // each sort that follows, and reports any breach as a test failure.
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        j.carrega(QStringLiteral("5"));
        j->dbg_MovimentoPesquisaTitleClick(5);   // a sort under the tester
        // After the description sort, a click on the date column starts it ascending again, so the
        // rows are back in date order: 3, 2 and 1 days old.
        j->dbg_MovimentoPesquisaTitleClick(0);
        QCOMPARE(j.descricoes(), (QStringList{"DEBITO VENCIDO", "CREDITO HOJE", "BAIXADO"}));
        // A selected row is drawn white in every cell, so the selection is cleared before the
        // normal colours are read.
        j->dbg_MovimentoPesquisa->clearSelection();
        const auto cor = [m](int l, int c) { return m->index(l, c).data(Qt::ForegroundRole).value<QColor>(); };
        const auto negrito = [m](int l, int c) { return m->index(l, c).data(Qt::FontRole).value<QFont>().bold(); };
        // Row 0 is the unposted debit with the earlier date: its amount in column 6 and its
        // description are red, and its description, column 2 and column 3 are bold.
        QCOMPARE(cor(0, 6), QColor(Qt::red));
        // The unposted credit's amount in column 7 takes the model's HotLight colour; its
        // description is black and bold.
        QCOMPARE(cor(1, 7), ModeloLancamentos::HotLight);
        QCOMPARE(cor(0, 5), QColor(Qt::red));
        QVERIFY(negrito(0, 5) && negrito(0, 2) && negrito(0, 3));
        QCOMPARE(cor(1, 5), QColor(Qt::black));
        QVERIFY(negrito(1, 5));
        // The posted entry's description is black and not bold, so posting removes the emphasis.
        QCOMPARE(cor(2, 5), QColor(Qt::black));
        QVERIFY(!negrito(2, 5));
        QVERIFY(!negrito(0, 10));
        // Only the entry stored with an image shows a decoration in column 4, and the cell shows
        // the icon with empty text.
        QVERIFY(m->index(2, 4).data(Qt::DecorationRole).isValid());
        QVERIFY(!m->index(0, 4).data(Qt::DecorationRole).isValid());
        QCOMPARE(m->index(2, 4).data().toString(), QString());
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("10,50"));
        // A marked row is white in every cell.
        j->dbg_MovimentoPesquisa->selectRow(0);
        for (int c = 0; c < ModeloLancamentos::Colunas; ++c)
            QCOMPARE(cor(0, c), QColor(Qt::white));
        QCOMPARE(cor(1, 6), ModeloLancamentos::HotLight);
        // The popup's last item only with one row selected.
        emit j->ppm_BaixarEstornarLancamento->aboutToShow();
        QVERIFY(j->VincularImagemaoLanamento1->isVisible());
        j->dbg_MovimentoPesquisa->selectionModel()->select(
            m->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        emit j->ppm_BaixarEstornarLancamento->aboutToShow();
        QVERIFY(!j->VincularImagemaoLanamento1->isVisible());
    }

    void estadosDosBotoes()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("UM")));
        Janela j;
        j.carrega(QStringLiteral("5"));
        // With one entry listed, everything is on but Gravar and the account field.
        QCOMPARE(botoes(j.f), QStringLiteral("11110111110"));
        j->sbt_MovimentoIncluirClick();
        // Include leaves only Cancelar and Gravar, so the list, the account and the other buttons
        // cannot change while a new entry is open.
        QCOMPARE(botoes(j.f), QStringLiteral("00101000000"));
        QCOMPARE(j->pg_MovimentoCadastra->tabText(0), QStringLiteral("Inclui Lançamento"));
        // The instalments field exists only in include mode; in edit mode the repeat-value button
        // shows instead, and the posted label changes wording.
        QVERIFY(j->edt_MovimentoParceLas->isVisible());
        QCOMPARE(j->lbl_BaixadoSimNao->text(), QStringLiteral("Baixar"));
        j->sbt_MovimentoCancelarClick();
        QCOMPARE(botoes(j.f), QStringLiteral("11110111110"));
        j->sbt_MovimentoEditarClick();
        QCOMPARE(botoes(j.f), QStringLiteral("00101000000"));
        QCOMPARE(j->pg_MovimentoCadastra->tabText(0), QStringLiteral("Altera Lançamento"));
        QVERIFY(!j->edt_MovimentoParceLas->isVisible());
        QVERIFY(j->sbt_RepeteValorPrevisto->isVisible());
        QCOMPARE(j->lbl_BaixadoSimNao->text(), QStringLiteral("Baixado"));
        j->sbt_MovimentoCancelarClick();
        // Cancelar in the browse state closes the account.
        j->sbt_MovimentoCancelarClick();
        QCOMPARE(botoes(j.f), QStringLiteral("00000000101"));
        QVERIFY(!j.lista()->isActive());
        QCOMPARE(j.titulo(0), QStringLiteral("DATA MOV."));
        QVERIFY(j->lbl_ContaNome->text().isEmpty());
    }

    void calculadoraDoKrvIni()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // A krv.ini in the program folder whose Calculadora entry has a quoted argument containing
        // a semicolon.
        QFile ini(t.m.pasta() + QStringLiteral("krv.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[KRV]\nCalculadora=xcalc -title \"Calc; rm x\"\n");
        ini.close();
        // PastaPrograma points the form at the test folder for the file.
        PastaPrograma = t.m.pasta();
        QStringList chamada;
        // A static hook replaces starting the process and records the program and arguments it was
        // given; it returns true to report a start.
        TfrmMovimentoCadastra::DefineInicioCalculadora([&](const QString &programa, const QStringList &args) {
            chamada = QStringList{programa} + args;
            return true;
        });
        Janela j;
        j->sbt_CalculadoraClick();
        // The hook is static, so it is reset before the comparison can end the test early.
        TfrmMovimentoCadastra::DefineInicioCalculadora({});
        // The command is split on spaces outside quotes, the quotes are removed, and the semicolon
        // stays inside one argument, with no shell splitting the text.
        QCOMPARE(chamada, (QStringList{"xcalc", "-title", "Calc; rm x"}));
    }

    void saidaHabilitaOBotaoPrincipal()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QWidget principal;
        auto *botao = new QToolButton(&principal);
        botao->setObjectName(QStringLiteral("sbt_Lancamentos"));
        botao->setEnabled(false);
        DefineJanelaPrincipal(&principal);
        // Shown modally as the main window shows it; Sair ends the modal loop.
        auto *janela = new TfrmMovimentoCadastra(&principal);
        // A zero-delay timer runs only once exec has started its event loop and shown the window,
        // so the checks see the form open and modal.
        QTimer::singleShot(0, janela, [janela] {
            QVERIFY(janela->isVisible());
            // While open, the form is registered in the global frmMovimentoCadastra.
            QCOMPARE(frmMovimentoCadastra.data(), janela);
            janela->sbt_MovimentoSairClick();
        });
        // Sair ends the modal loop with the Accepted result.
        QCOMPARE(janela->exec(), int(QDialog::Accepted));
        QVERIFY(!janela->isVisible());
        delete janela;
        DefineJanelaPrincipal(nullptr);
        // Leaving re-enables the main window's button and clears the global pointer to the form.
        QVERIFY(botao->isEnabled());
        QVERIFY(frmMovimentoCadastra.isNull());
    }

    // The title bar's close (Alt+F4, the window manager) leaves as Sair
    // does, giving the main window's button back; while Sair is off (an
    // entry being edited) the window stays.
    void fechamentoPelaBarraDeTitulo()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("UM")));
        QWidget principal;
        auto *botao = new QToolButton(&principal);
        botao->setObjectName(QStringLiteral("sbt_Lancamentos"));
        botao->setEnabled(false);
        DefineJanelaPrincipal(&principal);
        // The main window is registered before the form is created, so the form can find the
        // button it disables and later gives back.
        auto *janela = new TfrmMovimentoCadastra(&principal);
        // The close the window manager sends reaches the window's QWindow.
        const auto fechaPelaBarra = [janela] {
            QCloseEvent fecha;
            // Sends the close event to the QWindow rather than to the widget, which is how a close
            // from the title bar or Alt+F4 arrives.
            QCoreApplication::sendEvent(janela->windowHandle(), &fecha);
        };
        bool ficouEditando = false;
        // Runs inside exec, once the window is visible and has a native window for the close
        // event.
        QTimer::singleShot(0, janela, [&] {
            janela->edt_ContaCodigo->setText(QStringLiteral("5"));
            janela->sbt_MovimentoContaPesquisaClick();
            janela->sbt_MovimentoIncluirClick();
            // The first close comes while a new entry is open, so it must be refused.
            fechaPelaBarra();
            // Lets any queued reaction to the close run before the window and the button are
            // checked.
            QCoreApplication::processEvents();
            // True only if the window stayed open and the main window's button stayed disabled.
            ficouEditando = janela->isVisible() && !botao->isEnabled();
            janela->sbt_MovimentoCancelarClick();
            // After Cancelar the entry is closed and the same close is accepted, ending exec as
            // Sair would.
            fechaPelaBarra();
        });
        QCOMPARE(janela->exec(), int(QDialog::Accepted));
        QVERIFY(ficouEditando);
        QVERIFY(!janela->isVisible());
        QVERIFY(botao->isEnabled());
        QVERIFY(frmMovimentoCadastra.isNull());
        // Leaving also clears the global entry mode.
        QVERIFY(ModoLancamento.isEmpty());
        delete janela;
        DefineJanelaPrincipal(nullptr);
    }

    // Include through the editor and Enter in the posted field.
    void inclusaoPeloEditor()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // The counter at 10 gives the new entry sequence 11, and the stored counter advances to
        // 11.
        QVERIFY(t.contador(10));
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("UM")));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("NOVO"));
        // The label counts the description's characters: "NOVO" is 4 of 100.
        QCOMPARE(j->lbl_MovimentoDescricao->text(), QStringLiteral("Descrição (4/100 Caracteres)"));
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("1234,5"));
        j->edt_MovimentoValorRealizado->setText(QStringLiteral("1234,5"));
        // Only partial words are set in the boxes; the stored record below shows they are saved as
        // C and N.
        j->cbo_MovimentoDebCre->setEditText(QStringLiteral("CRÉDIT"));
        j->cbo_BaixadoSimNao->setEditText(QStringLiteral("SI"));
        j->rt_Observacao->setPlainText(QStringLiteral("ação às três"));
        // Enter in the posted box saves the entry.
        j->cbo_BaixadoSimNaoEnter();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(textos(caixa).join(QLatin1Char(';'))));
        QCOMPARE(t.contadorArmazenado(), qint64(11));
        const QStringList r = t.armazenados();
        QCOMPARE(r.size(), 2);
        // Fields: sequence, both dates on the fixed day, description, planned and realised amounts
        // with a point and two decimals ("1234,5" gives 1234.50), C, N, the note in capitals, and
        // a last amount.
        QCOMPARE(r.at(1), QStringLiteral("11|10/05/2026|10/05/2026|NOVO|1234.50|1234.50|C|N|AÇÃO ÀS TRÊS|0.00"));
        // The editor stays open, emptied, for the next entry; the new entry
        // is listed and current (today's).
        QCOMPARE(ModoLancamento, QStringLiteral("I"));
        QVERIFY(j->pg_MovimentoCadastra->isVisible());
        QVERIFY(j->edt_MovimentoDescricao->text().isEmpty());
        // After a save in include mode the instalments go back to "1".
        QCOMPARE(j->edt_MovimentoParceLas->text(), QStringLiteral("1"));
        // The new entry is listed at once and becomes current.
        QCOMPARE(j.lista()->recordCount(), 2);
        QCOMPARE(j.descricaoAtual(), QStringLiteral("NOVO"));
    }

    void verificacoesDoEditor_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("mensagem");
        // Each row gives one invalid field with the others valid: "00" or "0" instalments, an
        // empty description, or an unregistered category ("1 2" or 99), in Portuguese or English.
        QTest::newRow("00") << "P" << "00" << "7" << "X" << "Quantidade de Parcela Inválida";
        QTest::newRow("0 I") << "I" << "0" << "7" << "X" << "Invalid Number of Payments";
        QTest::newRow("sem descricao") << "P" << "1" << "7" << "" << "Descrição do Lançamento Inválida";
        QTest::newRow("categoria 1 2") << "P" << "1" << "1 2" << "X" << "Categoria Não Cadastrada";
        QTest::newRow("categoria 99 I") << "I" << "1" << "99" << "X" << "Category Not Found";
    }

    void verificacoesDoEditor()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, parcelas);
        QFETCH(QString, categoria);
        QFETCH(QString, descricao);
        QFETCH(QString, mensagem);
        LancamentoTeste t;
        QVERIFY(t.cria());
        IdiomaAtual = idioma;
        QVERIFY(t.contador(10));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        j->edt_MovimentoParceLas->setText(parcelas);
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(categoria);
        j->edt_MovimentoDescricao->setText(descricao);
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("5,00"));
        j->cbo_BaixadoSimNaoEnter();
        QCOMPARE(textos(caixa), QStringList{mensagem});
        // The box is shown with type 64 in every row.
        QCOMPARE(caixa.chamadas().first().tipo, 64);
        // Nothing stored, nothing cleared.
        QVERIFY(t.armazenados().isEmpty());
        // A refused check stores nothing and leaves the counter at 10.
        QCOMPARE(t.contadorArmazenado(), qint64(10));
        // Every field keeps what was typed, so the user can correct it and save again.
        QCOMPARE(j->edt_MovimentoParceLas->text(), parcelas);
        QCOMPARE(j->edt_MovimentoCategoria->text(), categoria);
        QCOMPARE(j->edt_MovimentoDescricao->text(), descricao);
        QCOMPARE(j->edt_MovimentoValorPrevisto->text(), QStringLiteral("5,00"));
    }

    void gravacaoRecusadaMantemOEditor()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Counter 500 with an existing entry 502: three instalments would take 501, 502 and 503,
        // so the second one collides and the database refuses the save.
        QVERIFY(t.contador(500));
        QVERIFY(t.lancamento(502, 5, -2, QStringLiteral("JA EXISTE")));
        CaixaMensagemRoteirizada caixa;
        caixa.responde(6);  // Yes: the instalment number in the descriptions
        Janela j;
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        j->edt_MovimentoParceLas->setText(QStringLiteral("3"));
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("ALUGUEL"));
        t.m.mensagens.clear();
        j->cbo_BaixadoSimNaoEnter();
        // Before saving instalments the user is asked whether to write the instalment number into
        // the descriptions; the box has type 36 and the script answers 6.
        QCOMPARE(textos(caixa).value(0), QStringLiteral("Deseja Que Grave\ro Número da Parcela \rna Descrição do Lançamento ? "));
        QCOMPARE(caixa.chamadas().value(0).tipo, 36);
        QCOMPARE(t.m.mensagens.size(), 1);  // the refusal, with the database's text
        QVERIFY(!t.m.mensagens.first().texto.isEmpty());
        // The counter stays at 500 and only the old entry remains, so instalment 501 is not kept
        // either: the whole save is undone.
        QCOMPARE(t.contadorArmazenado(), qint64(500));
        QCOMPARE(t.armazenados().size(), 1);
        QCOMPARE(j.lista()->recordCount(), 1);
        // The editor keeps its texts and stays in include mode, so the user can retry.
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("ALUGUEL"));
        QCOMPARE(j->edt_MovimentoParceLas->text(), QStringLiteral("3"));
        QCOMPARE(ModoLancamento, QStringLiteral("I"));
    }

    void ordemMantidaAposAlteracao()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("BETA")));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("ALFA")));
        QVERIFY(t.lancamento(3, 5, -1, QStringLiteral("GAMA")));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        j->dbg_MovimentoPesquisaTitleClick(5);
        // Two clicks on the description column sort it descending: GAMA, BETA, ALFA.
        j->dbg_MovimentoPesquisaTitleClick(5);
        QCOMPARE(j.descricoes(), (QStringList{"GAMA", "BETA", "ALFA"}));
        // Makes entry 1, BETA, current before Editar, which loads it into the editor.
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 1));
        j->sbt_MovimentoEditarClick();
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("BETA"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("DELTA"));
        j->cbo_BaixadoSimNaoEnter();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(textos(caixa).join(QLatin1Char(';'))));
        // After the save the descending order is kept, so DELTA sits where BETA was, between GAMA
        // and ALFA.
        QCOMPARE(j.descricoes(), (QStringList{"GAMA", "DELTA", "ALFA"}));
        QCOMPARE(j.titulo(5), QStringLiteral("DESCRIÇÃO DO LANÇAMENTO <"));
        QCOMPARE(j->dbg_MovimentoPesquisa->toolTip(), QStringLiteral("Ordem Decrescente de Descrição do Lançamento"));
        QCOMPARE(OrdemLancamento, QStringLiteral("MOV_DESMOV_DESC"));
        // The edited entry stays current; the editor closes and the mode is cleared.
        QCOMPARE(j.lista()->asInteger(QStringLiteral("MOV_SEQUE")), qint64(1));
        QCOMPARE(LancamentoLembrado, qint64(0));
        QVERIFY(ModoLancamento.isEmpty());
        QVERIFY(!j->pg_MovimentoCadastra->isVisible());
        // The stored record of entry 1 carries the new description in field 3.
        QCOMPARE(t.armazenados().at(0).section(QLatin1Char('|'), 3, 3), QStringLiteral("DELTA"));
    }

    void alteracaoRecusadaNaoAtingeOutraLinha()
    {
        // The entry being altered is deleted elsewhere: the save is refused
        // and told, the list is read again, and a second try does not fall
        // on the entry the re-read list now stands on.
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("FICA")));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("SOME")));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 2));
        j->sbt_MovimentoEditarClick();
        j->edt_MovimentoDescricao->setText(QStringLiteral("MUDADO"));
        // The entry being edited is deleted through another path while the editor is open.
        QVERIFY(t.m.executa(QStringLiteral("delete from MOVIMENTO where MOV_SEQUE = 2")));
        t.m.mensagens.clear();
        // The save is refused and one message is recorded; the editor keeps the typed text and
        // stays in edit mode.
        j->cbo_BaixadoSimNaoEnter();
        QCOMPARE(t.m.mensagens.size(), 1);
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("MUDADO"));
        QCOMPARE(ModoLancamento, QStringLiteral("A"));
        // A second try must not land on FICA, where the re-read list now stands: one entry
        // remains, and it is unchanged.
        j->cbo_BaixadoSimNaoEnter();
        QCOMPARE(t.armazenados().size(), 1);
        QVERIFY(t.armazenados().first().contains(QLatin1String("|FICA|")));
    }

    void alteracaoDeListaVazia()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        // Enter on the empty grid, as the last entry deleted one by one
        // leaves it: no editor opens, nothing is written.
        j->sbt_MovimentoEditarClick();
        QVERIFY(ModoLancamento.isEmpty());
        QVERIFY(!j->pg_MovimentoCadastra->isVisible());
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("NADA"));
        // Enter in the posted box outside an edit writes nothing and shows nothing.
        j->cbo_BaixadoSimNaoEnter();
        QVERIFY(t.armazenados().isEmpty());
        QVERIFY(caixa.chamadas().isEmpty());
        // Also the save itself after the only entry went away meanwhile.
        QVERIFY(t.lancamento(1, 5, -1, QStringLiteral("SO ESTE")));
        j->sbt_MovimentoCancelarClick();
        // Cancelar closes the account and carrega opens it again, so the list includes the entry
        // just added.
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoEditarClick();
        QCOMPARE(ModoLancamento, QStringLiteral("A"));
        // The list is closed and reopened around the deletion, so it is empty while the editor
        // still shows edit mode "A".
        j.lista()->close();
        QVERIFY(t.m.executa(QStringLiteral("delete from MOVIMENTO")));
        QVERIFY(j.lista()->open());
        QVERIFY(j.lista()->isEmpty());
        // With no record to update, the save writes nothing.
        j->cbo_BaixadoSimNaoEnter();
        QVERIFY(t.armazenados().isEmpty());
    }

    void camposDoEditor()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("UM")));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        // Category 0: the description becomes the "none" name.
        j->edt_MovimentoCategoria->setText(QStringLiteral("0"));
        j->edt_MovimentoCategoria->setFocus();
        QKeyEvent e = enter();
        // The Return reaches the field directly through sendEvent; it is what checks the category
        // code.
        QApplication::sendEvent(j->edt_MovimentoCategoria, &e);
        // Category 0 fills the description with the "none" name even though the description was
        // not empty.
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("SEM CATEGORIA"));
        // A registered category fills the name only into an empty description.
        j->edt_MovimentoDescricao->clear();
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        QApplication::sendEvent(j->edt_MovimentoCategoria, &e);
        // With the description empty, the registered category 7 fills in its name.
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("ALUGUEL"));
        // An unregistered one: the message, back to "0" in include mode,
        // selected whole so that the code typed next replaces it.
        j->edt_MovimentoCategoria->setText(QStringLiteral("99"));
        QApplication::sendEvent(j->edt_MovimentoCategoria, &e);
        QCOMPARE(textos(caixa), QStringList{QStringLiteral("Categoria Não Cadastrada")});
        QCOMPARE(j->edt_MovimentoCategoria->text(), QStringLiteral("0"));
        // The whole "0" is selected, so the "7" typed next replaces it instead of giving "07".
        QCOMPARE(j->edt_MovimentoCategoria->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(j->edt_MovimentoCategoria, QStringLiteral("7"));
        QCOMPARE(j->edt_MovimentoCategoria->text(), QStringLiteral("7"));
        // The same for the subcategory.
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("99"));
        j->edt_MovimentoSubCategoria->setFocus();
        QApplication::sendEvent(j->edt_MovimentoSubCategoria, &e);
        // The texts accumulate over the test, so the subcategory's message comes second.
        QCOMPARE(textos(caixa), (QStringList{QStringLiteral("Categoria Não Cadastrada"),
                                             QStringLiteral("Subcategoria Não Cadastrada")}));
        QCOMPARE(j->edt_MovimentoSubCategoria->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(j->edt_MovimentoSubCategoria, QStringLiteral("3"));
        QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("3"));
        // The letters of the combo boxes; the typed letter itself is swallowed.
        QTest::keyClick(j->cbo_MovimentoDebCre->lineEdit(), Qt::Key_C, Qt::NoModifier);
        QCOMPARE(j->cbo_MovimentoDebCre->currentText(), QStringLiteral("CRÉDITO"));
        // The S key sets the posted box to SIM in the same way.
        QTest::keyClick(j->cbo_BaixadoSimNao->lineEdit(), Qt::Key_S, Qt::NoModifier);
        QCOMPARE(j->cbo_BaixadoSimNao->currentText(), QStringLiteral("SIM"));
        // F1 in the realised value and the repeat button copy the planned value.
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("7,5"));
        // F1 copies the planned value into the realised one, formatted with two decimals: "7,5"
        // gives "7,50".
        QTest::keyClick(j->edt_MovimentoValorRealizado, Qt::Key_F1);
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("7,50"));
        // Code fields take digits only.
        j->edt_MovimentoSubCategoria->clear();
        // The letter in "1a2" is dropped, leaving "12".
        QTest::keyClicks(j->edt_MovimentoSubCategoria, QStringLiteral("1a2"));
        QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("12"));
    }

    void caminhoDasSetas()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        Janela j;
        // Focus checks need an active window, since the arrows move the application's focus
        // widget.
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        j->edt_MovimentoDescricao->setText(QStringLiteral("AB"));
        j->edt_MovimentoDescricao->setFocus();
        // Right stays while the caret is inside the text; once it reaches
        // the end, the next field.
        j->edt_MovimentoDescricao->setCursorPosition(0);
        QTest::keyClick(j->edt_MovimentoDescricao, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoDescricao);
        QCOMPARE(j->edt_MovimentoDescricao->cursorPosition(), 1);
        QTest::keyClick(j->edt_MovimentoDescricao, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoValorPrevisto);
        // Left from a value of "0,00" goes back at once.
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("0,00"));
        j->edt_MovimentoValorPrevisto->setCursorPosition(4);
        // Left leaves "0,00" at once, without walking the caret back through the text.
        QTest::keyClick(j->edt_MovimentoValorPrevisto, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoDescricao);
        // Right from the posted field does nothing.
        j->cbo_BaixadoSimNao->setFocus();
        QTest::keyClick(j->cbo_BaixadoSimNao->lineEdit(), Qt::Key_Right);
        // The combo box or its line edit may hold the focus, so either one passes.
        QCOMPARE(QApplication::focusWidget()->parentWidget() == j->cbo_BaixadoSimNao
                     || QApplication::focusWidget() == j->cbo_BaixadoSimNao,
                 true);
        // Leaving the planned value in include mode copies it, normalised.
        j->edt_MovimentoValorPrevisto->setFocus();
        j->edt_MovimentoValorPrevisto->setText(QStringLiteral("1234,5"));
        j->edt_MovimentoDescricao->setFocus();
        // Leaving the planned value with the focus writes it back normalised and copies it into
        // the realised value in include mode: "1234,5" gives "1234,50" in both.
        QCOMPARE(j->edt_MovimentoValorPrevisto->text(), QStringLiteral("1234,50"));
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("1234,50"));
    }

    // Enter moves on with the next field's text selected, so typing
    // replaces it: the instalments' 1, the description filled with the
    // category's name. Ctrl+A selects a code field's text. The instalment
    // question has No focused: Enter there keeps the numbers out of the
    // descriptions.
    void enterSelecionaOProximoCampo()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(10));
        CaixaMensagemRoteirizada caixa;   // answers as Enter would
        Janela j;
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        const auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        };
        const auto digita = [](const QString &s) { QTest::keyClicks(QApplication::focusWidget(), s); };
        // Include puts the focus in the movement date or one of its child widgets.
        QVERIFY(j->dtp_MovimentoData->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == j->dtp_MovimentoData);
        tecla(Qt::Key_Return);
        // Two Returns reach the instalments field, with its "1" selected, so the "3" typed
        // replaces it.
        tecla(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoParceLas);
        QCOMPARE(j->edt_MovimentoParceLas->selectedText(), QStringLiteral("1"));
        digita(QStringLiteral("3"));
        QCOMPARE(j->edt_MovimentoParceLas->text(), QStringLiteral("3"));
        tecla(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoSubCategoria);
        digita(QStringLiteral("3"));
        QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("3"));
        tecla(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoCategoria);
        digita(QStringLiteral("7"));
        tecla(Qt::Key_End);
        // After End the caret is at the end; Ctrl+A selects the whole code again.
        tecla(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(j->edt_MovimentoCategoria->selectedText(), QStringLiteral("7"));
        tecla(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoDescricao);
        // Return from the category moves on to the description with the name filled in from
        // category 7 and selected, so "CASA" replaces it.
        QCOMPARE(j->edt_MovimentoDescricao->selectedText(), QStringLiteral("ALUGUEL"));
        digita(QStringLiteral("CASA"));
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("CASA"));
        // F3 saves three instalments. The only box is the instalment question, and the script
        // answers as Enter would, on No, so each of the three records stores the description
        // unnumbered.
        tecla(Qt::Key_F3);
        QCOMPARE(textos(caixa), QStringList{"Deseja Que Grave\ro Número da Parcela \rna Descrição do Lançamento ? "});
        const QStringList r = t.armazenados();
        QCOMPARE(r.size(), 3);
        for (const QString &linha : r)
            QCOMPARE(linha.section(QLatin1Char('|'), 3, 3), QStringLiteral("CASA"));
    }

    void f3GravaDeQualquerCampo()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(10));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("POR F3"));
        // F3 saves from the description field as Gravar would, with no box for a single
        // instalment.
        QTest::keyClick(j->edt_MovimentoDescricao, Qt::Key_F3);
        QVERIFY(caixa.chamadas().isEmpty());
        QCOMPARE(t.armazenados().size(), 1);
        // The counter advances by the one entry stored.
        QCOMPARE(t.contadorArmazenado(), qint64(11));
    }

    // The amounts typed as people type them: ",75" over the planned value's
    // selected 0,00, the keypad's decimal key in the realised value; the
    // entry stores what was typed.
    void valoresDigitadosGravados()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(10));
        CaixaMensagemRoteirizada caixa;
        Janela j;
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        j->sbt_MovimentoIncluirClick();
        j->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
        j->edt_MovimentoCategoria->setText(QStringLiteral("7"));
        j->edt_MovimentoDescricao->setText(QStringLiteral("NOVO"));
        // Focus given with the Tab reason selects the whole "0,00".
        j->edt_MovimentoValorPrevisto->setFocus(Qt::TabFocusReason);
        QCOMPARE(j->edt_MovimentoValorPrevisto->selectedText(), QStringLiteral("0,00"));
        QTest::keyClicks(j->edt_MovimentoValorPrevisto, QStringLiteral(",75"));
        j->edt_MovimentoValorRealizado->setFocus(Qt::TabFocusReason);
        // Typing ",75" over the selection gives "0,75" once the field is left.
        QCOMPARE(j->edt_MovimentoValorPrevisto->text(), QStringLiteral("0,75"));
        QCOMPARE(j->edt_MovimentoValorRealizado->selectedText(), j->edt_MovimentoValorRealizado->text());
        QTest::keyClicks(j->edt_MovimentoValorRealizado, QStringLiteral("1234"));
        // The keypad's decimal key gives the comma the field uses: "1234", that key and "56" read
        // "1234,56".
        QTest::keyClick(j->edt_MovimentoValorRealizado, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(j->edt_MovimentoValorRealizado, QStringLiteral("56"));
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("1234,56"));
        j->cbo_MovimentoDebCre->setEditText(QStringLiteral("CRÉDIT"));
        j->cbo_BaixadoSimNao->setEditText(QStringLiteral("SI"));
        j->cbo_BaixadoSimNaoEnter();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(textos(caixa).join(QLatin1Char(';'))));
        const QStringList r = t.armazenados();
        QCOMPARE(r.size(), 1);
        // Fields 4 and 5 are the planned and realised amounts, stored with a decimal point.
        QCOMPARE(r.at(0).section(QLatin1Char('|'), 4, 5), QStringLiteral("0.75|1234.56"));
    }

    // A new entry through the keys, each field reached as Tab reaches it.
    // What was typed stays and is stored: the subcategory, the realised
    // value and the effective date are filled from other fields only while
    // they hold what the program put there. A field a check or the reset
    // after a save leaves the focus in is selected, so the next key
    // replaces its text.
    void digitadoPrevaleceSobreAsCopias()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Subcategory 4 is added to the database, and abreCadastros then reloads the registers so
        // the form sees it.
        QVERIFY(t.m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (4, 'LUZ')")));
        QVERIFY(t.abreCadastros());
        QVERIFY(t.contador(10));
        CaixaMensagemRoteirizada caixa;
        DateTypedWhole datas;
        // The DateTypedWhole filter is installed on the whole application for this test and
        // removed at its end.
        qApp->installEventFilter(&datas);
        Janela j;
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        // The loaded registers report a subcategory 0, which leaving the instalments later fills
        // in.
        QCOMPARE(ExisteSubcategoriaZero, QStringLiteral("S"));
        const auto f3 = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3); };
        // Reads, through another connection, every entry with a sequence above apos in sequence
        // order, as "movement date, effective date, subcategory, planned, realised". High
        // precision reads the amounts exactly, and a null amount reads as an empty Money.
        const auto gravados = [&t](int apos) {
            QStringList r;
            QSqlQuery q(t.m.outra());
            q.setNumericalPrecisionPolicy(QSql::HighPrecision);
            q.exec(QStringLiteral("select MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_VALPRE, MOV_VALREA from MOVIMENTO "
                                  "where MOV_SEQUE > %1 order by MOV_SEQUE").arg(apos));
            while (q.next())
                r << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(q.value(0).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                              q.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy")), q.value(2).toString(),
                              Money::fromSqlValue(q.value(3)).value_or(Money()).toDecimalText(),
                              Money::fromSqlValue(q.value(4)).value_or(Money()).toDecimalText());
            return r;
        };
        j->sbt_MovimentoIncluirClick();

        // The subcategory typed stays when the instalments are left again,
        // after the save refused them with the focus there, "00" selected.
        digita(j->edt_MovimentoParceLas, QStringLiteral("00"));
        digita(j->edt_MovimentoSubCategoria, QStringLiteral("4"));
        digita(j->edt_MovimentoCategoria, QStringLiteral("7"));
        digita(j->edt_MovimentoDescricao, QStringLiteral("PARCELADO"));
        // "00" instalments are refused, the focus goes back to that field, and the text is
        // selected.
        f3();
        QCOMPARE(caixa.textos(), QStringList{QStringLiteral("Quantidade de Parcela Inválida")});
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoParceLas);
        QCOMPARE(j->edt_MovimentoParceLas->selectedText(), QStringLiteral("00"));
        QTest::keyClicks(j->edt_MovimentoParceLas, QStringLiteral("2"));
        QCOMPARE(j->edt_MovimentoParceLas->text(), QStringLiteral("2"));
        j->edt_MovimentoDescricao->setFocus(Qt::TabFocusReason);
        // Leaving the instalments again keeps the typed subcategory 4 rather than refilling it.
        QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("4"));
        caixa.limpa();
        // The script answers 7, which keeps the instalment numbers out of the descriptions.
        caixa.responde(7); // no instalment numbers
        f3();
        QCOMPARE(caixa.textos().size(), 1);
        // Two instalments are stored as sequences 11 and 12, a month apart, both with subcategory
        // 4 and zero amounts.
        QCOMPARE(gravados(10), (QStringList{"10/05/2026 10/05/2026 4 0.00 0.00", "10/06/2026 10/06/2026 4 0.00 0.00"}));
        // A blank subcategory is still filled in when the instalments are left.
        QVERIFY(j->edt_MovimentoSubCategoria->text().isEmpty());
        digita(j->edt_MovimentoParceLas, QStringLiteral("1"));
        j->edt_MovimentoCategoria->setFocus(Qt::TabFocusReason);
        QCOMPARE(j->edt_MovimentoSubCategoria->text(), QStringLiteral("0"));

        // F3 in the instalments: the entry is stored, the instalments go
        // back to "1" selected, and "2" typed for the next entry gives 2.
        digitaCodigosEDescricao(j.f, QStringLiteral("F3 NAS PARCELAS"));
        j->edt_MovimentoParceLas->setFocus(Qt::TabFocusReason);
        caixa.limpa();
        f3();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
        // Sequence 13 is the only entry stored after 12, so F3 in the instalments stored exactly
        // one.
        QCOMPARE(gravados(12).size(), 1);
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoParceLas);
        QCOMPARE(j->edt_MovimentoParceLas->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(j->edt_MovimentoParceLas, QStringLiteral("2"));
        QCOMPARE(j->edt_MovimentoParceLas->text(), QStringLiteral("2"));
        // Sets the instalments back to 1 for the entries that follow.
        digita(j->edt_MovimentoParceLas, QStringLiteral("1"));

        // The realised value typed stays when the planned value is entered
        // and left again, unchanged.
        digitaCodigosEDescricao(j.f, QStringLiteral("VALORES"));
        digita(j->edt_MovimentoValorPrevisto, QStringLiteral("80"));
        digita(j->edt_MovimentoValorRealizado, QStringLiteral("75"));
        j->edt_MovimentoValorPrevisto->setFocus(Qt::TabFocusReason);
        j->cbo_MovimentoDebCre->setFocus(Qt::TabFocusReason);
        // The realised 75 typed stays at "75,00" when the planned value is entered and left
        // unchanged.
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("75,00"));
        // And when it is changed: only the planned value changes.
        digita(j->edt_MovimentoValorPrevisto, QStringLiteral("90"));
        j->cbo_MovimentoDebCre->setFocus(Qt::TabFocusReason);
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("75,00"));
        f3();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
        // Sequence 14 stores planned 90 and realised 75, so changing the planned value did not
        // overwrite the typed realised one.
        QCOMPARE(gravados(13), QStringList{"10/05/2026 10/05/2026 3 90.00 75.00"});

        // The effective date typed stays when the movement date changes.
        digita(j->dtp_EfetivacaoData, QStringLiteral("20112026"));
        digita(j->dtp_MovimentoData, QStringLiteral("02112026"));
        j->edt_MovimentoParceLas->setFocus(Qt::TabFocusReason);
        QCOMPARE(j->dtp_MovimentoData->date(), QDate(2026, 11, 2));
        QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2026, 11, 20));
        digita(j->dtp_MovimentoData, QStringLiteral("03112026"));
        j->edt_MovimentoParceLas->setFocus(Qt::TabFocusReason);
        // Changing the movement date again leaves the typed effective date as it was.
        QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2026, 11, 20));
        digitaCodigosEDescricao(j.f, QStringLiteral("DATAS"));
        f3();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
        // Sequence 15 stores both dates as typed.
        QCOMPARE(gravados(14), QStringList{"03/11/2026 20/11/2026 3 0.00 0.00"});

        // The usual path of the next entry: the movement date typed and
        // left gives the effective date, the planned value the realised.
        digita(j->dtp_MovimentoData, QStringLiteral("15052026"));
        j->edt_MovimentoParceLas->setFocus(Qt::TabFocusReason);
        // With the effective date left as the program filled it, leaving the movement date copies
        // it across.
        QCOMPARE(j->dtp_EfetivacaoData->date(), QDate(2026, 5, 15));
        digitaCodigosEDescricao(j.f, QStringLiteral("COMO SEMPRE"));
        digita(j->edt_MovimentoValorPrevisto, QStringLiteral("12,5"));
        j->edt_MovimentoValorRealizado->setFocus(Qt::TabFocusReason);
        // "12,5" typed as the planned value gives "12,50" in the realised value, and sequence 16
        // stores both.
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("12,50"));
        f3();
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
        QCOMPARE(gravados(15), QStringList{"15/05/2026 15/05/2026 3 12.50 12.50"});
        qApp->removeEventFilter(&datas);
    }

    // A box shown by a save takes the window's activation, as a real box
    // does under a window manager; the window gets it back only after the
    // save. The field the focus stays in is selected all the same, so the
    // first key typed once the window is active again replaces it.
    void primeiraTeclaAposCaixaQueAtiva()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.abreCadastros());
        QVERIFY(t.contador(10));
        Janela j;
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        // The script answers 7 to the instalment question and takes the window's activation as it
        // shows.
        CaixaQueAtiva roteiro(7); // No to the instalment numbers
        const QStringList &caixas = roteiro.textos;
        // Counts every stored entry, or returns -1 if the query fails.
        const auto parcelas = [&t] {
            QSqlQuery q(t.m.outra());
            return q.exec(QStringLiteral("select count(*) from MOVIMENTO")) && q.next() ? q.value(0).toInt() : -1;
        };
        j->sbt_MovimentoIncluirClick();
        const int antes = parcelas();

        // F3 in the instalments: "2" stored twice, "3" then typed gives 3.
        digitaCodigosEDescricao(j.f, QStringLiteral("CAIXA ATIVA"));
        digita(j->edt_MovimentoParceLas, QStringLiteral("2"));
        QTest::keyClick(j->edt_MovimentoParceLas, Qt::Key_F3);
        QCOMPARE(caixas.size(), 1);
        // Two instalments give two more entries.
        QCOMPARE(parcelas(), antes + 2);
        // After the box the window must be active again before the next key is typed.
        QVERIFY(j.ativa());
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoParceLas);
        // The reset left "1" selected in the instalments, so "3" replaces it.
        QTest::keyClicks(j->edt_MovimentoParceLas, QStringLiteral("3"));
        QCOMPARE(j->edt_MovimentoParceLas->text(), QStringLiteral("3"));

        // F3 in the realised value: "37" then typed gives 37.
        digitaCodigosEDescricao(j.f, QStringLiteral("NO REALIZADO"));
        PassaParaCampo(j->edt_MovimentoValorRealizado);
        QTest::keyClick(j->edt_MovimentoValorRealizado, Qt::Key_F3);
        QCOMPARE(caixas.size(), 2);
        // The instalments stay at 3 for this entry, so the total grows by 3 more: 2 + 3 = 5.
        QCOMPARE(parcelas(), antes + 5);
        QVERIFY(j.ativa());
        QCOMPARE(QApplication::focusWidget(), j->edt_MovimentoValorRealizado);
        QTest::keyClicks(j->edt_MovimentoValorRealizado, QStringLiteral("37"));
        QCOMPARE(j->edt_MovimentoValorRealizado->text(), QStringLiteral("37"));
        // None of the recorded texts may contain "not active".
        QCOMPARE(caixas.filter(QStringLiteral("not active")), QStringList());
    }

    // A date typed into a new entry or an edit that is then cancelled is
    // gone: the next entry edited keeps its own date, after a click into
    // another field or with Enter through the fields, and stores it.
    void dataCanceladaNaoVaiAOutroLancamento_data()
    {
        // Whether the cancelled entry was a new one or an edit, and whether the next entry is
        // saved by a click on Gravar or by Enter through the fields.
        QTest::addColumn<bool>("inclusao");
        QTest::addColumn<bool>("teclado");
        QTest::newRow("new entry, a click") << true << false;
        QTest::newRow("edit, a click") << false << false;
        QTest::newRow("new entry, the keyboard") << true << true;
        QTest::newRow("edit, the keyboard") << false << true;
    }

    void dataCanceladaNaoVaiAOutroLancamento()
    {
        QFETCH(bool, inclusao);
        QFETCH(bool, teclado);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(10));
        // SALARIO lies 5 days and PAO 2 days before the fixed day.
        QVERIFY(t.lancamento(1, 5, -5, QStringLiteral("SALARIO")));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("PAO")));
        CaixaMensagemRoteirizada caixa;
        FiltrosDatas datas;
        Janela j;
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        // Clicks the description cell of the row holding that description and reports whether it
        // became current.
        const auto linha = [&j](const QString &descricao) {
            QTableView *g = j->dbg_MovimentoPesquisa;
            const int r = j.descricoes().indexOf(descricao);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                              g->visualRect(j->ds_MovimentoConsulta->index(r, 5)).center());
            return j.descricaoAtual() == descricao;
        };

        if (inclusao) {
            QTest::mouseClick(j->sbt_MovimentoIncluir, Qt::LeftButton);
        } else {
            QVERIFY(linha(QStringLiteral("PAO")));
            QTest::mouseClick(j->sbt_MovimentoEditar, Qt::LeftButton);
        }
        // The click puts the caret in a section of the movement date, so "07" changes that part of
        // the date.
        QVERIFY(CliqueNaData(j->dtp_MovimentoData, 1));
        QTest::keyClicks(j->dtp_MovimentoData, QStringLiteral("07"));
        QCOMPARE(j->dtp_MovimentoData->date(), QDate(2026, 5, 7));
        // The typed date is discarded with the entry it belongs to.
        QTest::mouseClick(j->sbt_MovimentoCancelar, Qt::LeftButton);

        QVERIFY(linha(QStringLiteral("SALARIO")));
        QTest::mouseClick(j->sbt_MovimentoEditar, Qt::LeftButton);
        // SALARIO shows its own date, 5 days back, not the cancelled one.
        QCOMPARE(j->dtp_MovimentoData->date(), QDate(2026, 5, 5));
        if (teclado) {
            // Return moves through the fields until the entry saves and the mode empties; the
            // bound of 12 ends the loop if it never does.
            for (int i = 0; i < 12 && !ModoLancamento.isEmpty(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::mouseClick(j->edt_MovimentoDescricao, Qt::LeftButton);
            QCOMPARE(j->dtp_MovimentoData->date(), QDate(2026, 5, 5));
            QTest::mouseClick(j->sbt_MovimentoGravar, Qt::LeftButton);
        }
        QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(textos(caixa).join(QLatin1Char(';'))));
        const QStringList r = t.armazenados();
        QCOMPARE(r.size(), 2);
        // SALARIO is stored with its original movement date.
        QCOMPARE(r.at(0).section(QLatin1Char('|'), 0, 3), QStringLiteral("1|05/05/2026|10/05/2026|SALARIO"));
        // PAO keeps its own movement date, 2 days back, in both cases, including the edit that was
        // cancelled.
        QCOMPARE(r.at(1).section(QLatin1Char('|'), 0, 3), QStringLiteral("2|08/05/2026|10/05/2026|PAO"));
    }

    // After a save the movement date that keeps the focus has its day
    // selected, whichever part was selected before: the day typed next
    // goes into the day, with F3, the Save button, and after the
    // instalments question (a box that takes the window's activation).
    void diaDigitadoAposGravar_data()
    {
        QTest::addColumn<QString>("modo");   // F3, the Save button, or Enter in the posted field
        QTest::addColumn<int>("parcelas");   // 0: no question
        QTest::addColumn<int>("resposta");
        QTest::newRow("F3") << "F3" << 0 << 0;
        QTest::newRow("Save button") << "button" << 0 << 0;
        QTest::newRow("Enter") << "Enter" << 0 << 0;
        QTest::newRow("F3, instalments, Yes") << "F3" << 2 << 6;
        QTest::newRow("F3, instalments, No") << "F3" << 2 << 7;
        QTest::newRow("Save button, instalments, No") << "button" << 2 << 7;
        QTest::newRow("Enter, instalments, Yes") << "Enter" << 2 << 6;
        QTest::newRow("Enter, instalments, No") << "Enter" << 2 << 7;
    }

    void diaDigitadoAposGravar()
    {
        QFETCH(QString, modo);
        QFETCH(int, parcelas);
        QFETCH(int, resposta);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(10));
        FiltrosDatas datas;
        Janela j;
        QVERIFY(j.ativa());
        j.carrega(QStringLiteral("5"));
        // The script answers each box with resposta and takes the window's activation as it shows.
        CaixaQueAtiva roteiro(resposta);
        const QStringList &caixas = roteiro.textos;
        const auto grava = [&] {
            if (modo == QLatin1String("button")) {
                QTest::mouseClick(j->sbt_MovimentoGravar, Qt::LeftButton);
            } else if (modo == QLatin1String("Enter")) {
                PassaParaCampo(j->cbo_BaixadoSimNao);
                QTest::keyClick(j->cbo_BaixadoSimNao, Qt::Key_Return);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            }
            // Returns whether the window is active again after the save, as the first key typed
            // afterwards requires.
            return j.ativa();
        };

        QTest::mouseClick(j->sbt_MovimentoIncluir, Qt::LeftButton);
        digitaCodigosEDescricao(j.f, QStringLiteral("PRIMEIRO"));
        if (parcelas)
            digita(j->edt_MovimentoParceLas, QString::number(parcelas));
        // The click sets the caret in the movement date, so "16" changes its day.
        QVERIFY(CliqueNaData(j->dtp_MovimentoData, 1));
        QTest::keyClicks(j->dtp_MovimentoData, QStringLiteral("16"));
        QCOMPARE(j->dtp_MovimentoData->date(), QDate(2026, 5, 16));
        QVERIFY(grava());
        // A box appears only when instalments were given.
        QCOMPARE(caixas.size(), parcelas ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), j->dtp_MovimentoData);
        // After the save the focus is in the movement date with the day selected, whichever
        // section was active before.
        QCOMPARE(j->dtp_MovimentoData->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClicks(j->dtp_MovimentoData, QStringLiteral("20"));
        // "20" typed straight after the save replaces the day.
        QCOMPARE(j->dtp_MovimentoData->date(), QDate(2026, 5, 20));
        digitaCodigosEDescricao(j.f, QStringLiteral("SEGUNDO"));
        QVERIFY(grava());
        QCOMPARE(caixas.filter(QStringLiteral("not active")), QStringList());
        const QStringList r = t.armazenados();
        // Two instalments store two entries; the reset puts the second entry back to one
        // instalment, giving 2 + 1 = 3; without instalments, 2.
        QCOMPARE(r.size(), parcelas ? parcelas + 1 : 2);
        QCOMPARE(r.first().section(QLatin1Char('|'), 1, 1), QStringLiteral("16/05/2026"));
        // The second entry has 20 for both its movement and effective dates, since the effective
        // date follows the movement date.
        QCOMPARE(r.last().section(QLatin1Char('|'), 1, 3), QStringLiteral("20/05/2026|20/05/2026|SEGUNDO"));
    }

    // A key held with Alt types nothing into the editor: each box keeps its
    // word and each field its text (English, whose buttons take none of
    // these letters).
    void teclasComAltNaoDigitam_data()
    {
        QTest::addColumn<QString>("campo");
        // One row for each editor control, named by its object name.
        for (const char *c : {"cbo_MovimentoDebCre", "cbo_BaixadoSimNao", "edt_MovimentoDescricao", "rt_Observacao",
                              "dtp_MovimentoData", "edt_MovimentoParceLas", "edt_MovimentoCategoria",
                              "edt_MovimentoValorPrevisto"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    void teclasComAltNaoDigitam()
    {
        QFETCH(QString, campo);
        NovoLancamento n;
        QVERIFY(n.abre(QStringLiteral("I")));
        TfrmMovimentoCadastra *f = n.f();
        f->cbo_MovimentoDebCre->setEditText(QStringLiteral("CREDIT"));
        f->edt_MovimentoDescricao->setText(QStringLiteral("NEW"));
        f->rt_Observacao->setPlainText(QStringLiteral("NOTE"));
        QWidget *w = f->findChild<QWidget *>(campo);
        QVERIFY(w);
        // The note field sits on another tab, which must be current before it can take the focus.
        if (w == f->rt_Observacao)
            f->pg_MovimentoCadastra->setCurrentWidget(f->tbs_MovimentoObservacao);
        PassaParaCampo(w);
        // Waits until the focus has actually reached the field.
        QTRY_VERIFY(w->hasFocus());
        const QString antes = ValorDoControle(w);
        // Alt with letters, a digit and keys that may be shortcuts elsewhere: the value and the
        // boxes shown must stay the same.
        DigitaComAlt({Qt::Key_S, Qt::Key_F, Qt::Key_C, Qt::Key_D, Qt::Key_Y, Qt::Key_X, Qt::Key_Q, Qt::Key_1});
        QCOMPARE(ValorDoControle(w), antes);
        QCOMPARE(textos(n.caixa), QStringList());
    }

    // An entry saved after Alt+S in its posted box showing NO is stored
    // not posted, and its debit/credit as the box showed it.
    void altSNaoBaixaOLancamento()
    {
        NovoLancamento n;
        QVERIFY(n.abre(QStringLiteral("I")));
        TfrmMovimentoCadastra *f = n.f();
        digitaCodigosEDescricao(f, QStringLiteral("NEW"));
        PassaParaCampo(f->cbo_MovimentoDebCre);
        // C sets the debit/credit box to CREDIT; Alt+S and Alt+F afterwards leave it there.
        QTest::keyClick(f->cbo_MovimentoDebCre, Qt::Key_C);
        DigitaComAlt({Qt::Key_S, Qt::Key_F});
        QCOMPARE(f->cbo_MovimentoDebCre->currentText(), QStringLiteral("CREDIT"));
        PassaParaCampo(f->cbo_BaixadoSimNao);
        // A new entry's posted box shows NO.
        QCOMPARE(f->cbo_BaixadoSimNao->currentText(), QStringLiteral("NO"));
        DigitaComAlt({Qt::Key_S});
        QCOMPARE(f->cbo_BaixadoSimNao->currentText(), QStringLiteral("NO"));
        QTest::keyClick(f->cbo_BaixadoSimNao, Qt::Key_Return);
        QCOMPARE(textos(n.caixa), QStringList());
        // Stored as credit and not posted.
        QCOMPARE(n.letrasArmazenadas(), QStringLiteral("C|N"));
    }

    // A letter composed with a dead key goes through the boxes' rule as a
    // key does: any letter but the boxes' own gives their default word,
    // and the entry saved stores the words shown (Spanish: "sí" typed with
    // a dead acute).
    void letraCompostaNasCaixas_data()
    {
        // With letrasAntes the boxes' own letters come first, so the composed letter has to
        // replace an explicit choice.
        QTest::addColumn<bool>("letrasAntes");   // C and S typed before the composed letter
        QTest::addColumn<QString>("composta");
        QTest::newRow("í after the boxes' letters") << true << "í";
        QTest::newRow("é alone") << false << "é";
    }

    void letraCompostaNasCaixas()
    {
        QFETCH(bool, letrasAntes);
        QFETCH(QString, composta);
        NovoLancamento n;
        // Spanish, whose box words are CRÉDITO/DÉBITO and SÍ/NO.
        QVERIFY(n.abre(QStringLiteral("E")));
        TfrmMovimentoCadastra *f = n.f();
        digitaCodigosEDescricao(f, QStringLiteral("NUEVO"));
        const QList<std::tuple<QComboBox *, Qt::Key, QString>> caixas = {
            {f->cbo_MovimentoDebCre, Qt::Key_C, QStringLiteral("CRÉDITO")},
            {f->cbo_BaixadoSimNao, Qt::Key_S, QStringLiteral("SÍ")}};
        // For each box: reach it, optionally type its letter and check the word, then compose the
        // accented letter.
        for (const auto &[c, letra, palavra] : caixas) {
            PassaParaCampo(c);
            if (letrasAntes) {
                QTest::keyClick(c, letra);
                QCOMPARE(c->currentText(), palavra);
            }
            CompoeLetra(c, composta);
        }
        // The composed letter is not one of the boxes' letters, so both boxes fall back to their
        // default words.
        QCOMPARE(f->cbo_MovimentoDebCre->currentText(), QStringLiteral("DÉBITO"));
        QCOMPARE(f->cbo_BaixadoSimNao->currentText(), QStringLiteral("NO"));
        QTest::keyClick(f->cbo_BaixadoSimNao, Qt::Key_Return);
        QCOMPARE(textos(n.caixa), QStringList());
        // Stored as debit and not posted, matching the words shown.
        QCOMPARE(n.letrasArmazenadas(), QStringLiteral("D|N"));
    }

    // The wheel over the editor's dates and boxes while the description has
    // the focus: every value kept, the focus where it was.
    void rodaNaoMudaCamposSemFoco()
    {
        NovoLancamento n;
        QVERIFY(n.abre(QStringLiteral("P")));
        TfrmMovimentoCadastra *f = n.f();
        PassaParaCampo(f->edt_MovimentoDescricao);
        QTRY_VERIFY(f->edt_MovimentoDescricao->hasFocus());
        // Both dates and both boxes, turned one notch each way while the description keeps the
        // focus.
        for (QWidget *w : std::initializer_list<QWidget *>{f->dtp_MovimentoData, f->dtp_EfetivacaoData,
                                                           f->cbo_MovimentoDebCre, f->cbo_BaixadoSimNao}) {
            const QString antes = ValorDoControle(w);
            for (int entalhes : {1, -1}) {
                GiraRoda(w, entalhes);
                QCOMPARE(ValorDoControle(w), antes);
                QVERIFY(f->edt_MovimentoDescricao->hasFocus());
            }
        }
    }

    // Amounts past nine digits (the entry holds twelve), debits and
    // credits, whole in their columns as the grid draws them, before and
    // after title clicks (the sorted column's title bold).
    void valoresInteirosNaGrade()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Amounts of 12 integer digits, beyond the 9 that an amount of 999999999.99 has.
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("POSTED"), QStringLiteral("C"), QStringLiteral("S"), -3,
                             999999999.99));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("NOT POSTED"), QStringLiteral("D"), QStringLiteral("N"), -2,
                             99991999999.99));
        QVERIFY(t.lancamento(3, 5, -1, QStringLiteral("LONGEST"), QStringLiteral("C"), QStringLiteral("N"), 5,
                             999999999999.99));
        Janela j;
        j.carrega(QStringLiteral("5"));
        QCOMPARE(j->ds_MovimentoConsulta->rowCount(), 3);
        // Lists each amount in columns 6 and 7 wider than its column, measured in the cell's own
        // font (the model's font resolved against the grid's, so bold counts) plus twice the focus
        // frame margin plus one, and one pixel more.
        const auto cortados = [&j] {
            QStringList r;
            QTableView *g = j->dbg_MovimentoPesquisa;
            // Lets pending layout and column resizes take effect before widths are measured.
            QCoreApplication::processEvents();
            const int margem = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
            for (int c : {6, 7})
                for (int l = 0; l < g->model()->rowCount(); ++l) {
                    const QModelIndex i = g->model()->index(l, c);
                    const QVariant f = i.data(Qt::FontRole);
                    const QFont fonte = f.isValid() ? qvariant_cast<QFont>(f).resolve(g->font()) : g->font();
                    const QString texto = i.data().toString();
                    const qreal precisa = QFontMetricsF(fonte).horizontalAdvance(texto) + 2 * margem + 1;
                    if (precisa > g->columnWidth(c))
                        r << QStringLiteral("%1 in column %2: %3 px wide in %4")
                                 .arg(texto).arg(c).arg(precisa).arg(g->columnWidth(c));
                }
            // Both amounts in sight without scrolling, the description
            // giving up the room.
            const int fim = g->columnViewportPosition(7) + g->columnWidth(7);
            // Column 7 must end inside the viewport, so both amounts show without scrolling.
            if (fim > g->viewport()->width())
                r << QStringLiteral("realised amount ends at %1 past the grid's %2").arg(fim).arg(g->viewport()->width());
            return r;
        };
        // Amounts are shown with dots for thousands and a comma for decimals.
        QCOMPARE(j->ds_MovimentoConsulta->index(1, 6).data().toString(), QStringLiteral("99.991.999.999,99"));
        QCOMPARE(j->ds_MovimentoConsulta->index(2, 7).data().toString(), QStringLiteral("999.999.999.999,99"));
        QCOMPARE(cortados(), QStringList());
        // Each title click changes which title is bold and may resize columns, so the widths are
        // checked again after each one.
        for (int c : {5, 6, 0}) {
            j->dbg_MovimentoPesquisaTitleClick(c);
            QCOMPARE(cortados(), QStringList());
        }
    }
};

// Creates the application object QtTest needs for widgets and runs every private slot in turn.
QTEST_MAIN(TestFrmMovimentoCadastra)
#include "tst_frmmovimentocadastra.moc"
