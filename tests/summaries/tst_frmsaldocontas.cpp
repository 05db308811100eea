// The account balances window on a small book: its opening and texts, the
// query with its messages and totals, the refused step, title clicks,
// the chart's bars and pages with its printing, Cancelar in both modes,
// the outputs describing the query behind the rows, the spreadsheet
// button, the calculator and the start-up's registration.

#include "desenhograficoteste.h"
#include "saldocontasteste.h"

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/parametros.h"
#include "core/previarelatorio.h"
#include "core/relcadastrostexts.h"
#include "platform/clientdataset.h"
#include "platform/desktopfiles.h"
#include "platform/report/report.h"
#include "summaries/frmsaldocontas.h"
#include "summaries/graficopaginado.h"
#include "summaries/janelasresumos.h"
#include "tests/support/cliquedata.h"
#include "tests/support/cursorprograma.h"
#include "tests/support/filtrosdatas.h"
#include "tests/xlsx/xlsxdump.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Test fixture that holds the data module and the window under test, with helpers that read the
// result rows, mark grid rows and read the text colour of labels.
struct Janela
{
    // The data module that prepara creates. Its dm gives the datasets that both the book writers
    // and the window use.
    ModuloDados m;
    // The window is built only at the end of prepara, after the book and any FILTROS are written.
    // It is owned here, so it closes when the fixture goes out of scope.
    std::unique_ptr<TfrmSaldoContas> j;

    // The book of saldocontasteste.h, or n accounts with one entry each
    // (odd codes a credit of code x 10, even ones a debit of code x 10), or
    // one account per balance given (a credit, or a debit for a negative one).
    bool prepara(const QString &idioma = QStringLiteral("P"), int contas = 0,
                 const QString &filtros = QString(), const QStringList &saldos = {})
    {
        // If the module cannot be created, prepara returns false and the caller's QVERIFY ends the
        // test before any window exists.
        if (!m.cria())
            return false;
        // A list of balances takes precedence over the account count: when saldos is non-empty,
        // contas is ignored.
        if (!saldos.isEmpty()) {
            // Account codes run from 1 to the list's size. Only codes from 2 on are created here,
            // but every code from 1 gets an entry.
            for (int c = 1; c <= saldos.size(); ++c) {
                QString v = saldos.at(c - 1);
                // A leading minus marks a debit and is stripped, so the entry always carries the
                // unsigned text. For example, "-105288.24" becomes a debit of "105288.24".
                const bool debito = v.startsWith(QLatin1Char('-'));
                if (debito)
                    v.remove(0, 1);
                // The || short-circuits: for code 1 no account is created and only the entry is
                // written. Any failure makes prepara return false.
                if ((c > 1 && !SaldoContasTeste::conta(m, c, QStringLiteral("CONTA %1").arg(c)))
                    || !SaldoContasTeste::lancamento(m, c, c, QDate(2024, 1, 10), QDate(2024, 1, 10),
                                                     debito ? QStringLiteral("D") : QStringLiteral("C"), v, v))
                    return false;
            }
        } else if (contas == 0) {
            // With no count and no balances, the fixed book of saldocontasteste.h is loaded. That
            // book is the one the totals and orders in most tests come from.
            if (!SaldoContasTeste::livro(m))
                return false;
        } else {
            // Accounts from 2 up to the count are created here, and every code from 1 gets an
            // entry below.
            for (int c = 2; c <= contas; ++c)
                if (!SaldoContasTeste::conta(m, c, QStringLiteral("CONTA %1").arg(c)))
                    return false;
            // Each code c gets c x 10 with two decimals. Code 1 is a credit of "10.00" and code 2
            // a debit of "20.00", which is why the chart test expects +10 and then -20.
            for (int c = 1; c <= contas; ++c) {
                const QString v = QString::number(c * 10) + QStringLiteral(".00");
                if (!SaldoContasTeste::lancamento(m, c, c, QDate(2024, 1, 10), QDate(2024, 1, 10),
                                                  c % 2 ? QStringLiteral("C") : QStringLiteral("D"), v, v))
                    return false;
            }
        }
        // FILTROS are written and saved before the window is built, so the radios the window
        // starts with come from them, as textosIngles checks.
        if (!filtros.isEmpty()) {
            Parametros p(m.dm.get());
            p.defineConfiguracaoFiltros(filtros);
            if (!p.grava())
                return false;
        }
        // The account dataset is closed and reopened after the inserts above, before the window is
        // built.
        m.dm->cds_ContaCadastra->close();
        m.dm->cds_ContaCadastra->open();
        // The language is set before the window is made. cleanup puts "P" back for the next test.
        IdiomaAtual = idioma;
        j = std::make_unique<TfrmSaldoContas>();
        j->show();
        // A fixed limit date keeps the titles and totals comparable. The generated entries are
        // dated 10/01/2024, so they fall inside it.
        j->dtp_DataLimiteSaldo->setDate(QDate(2024, 3, 15));
        return true;
    }
    // Lets the tests reach the window's members as j->member.
    TfrmSaldoContas *operator->() { return j.get(); }
    // The dataset holding the query's result rows, in the grid's current order.
    ClientDataSet *dados() { return m.dm->cds_SaldoContas; }
    // Gives the account codes of the result rows, as text, in the dataset's order. The tests
    // compare it against expected orders after a sort.
    QStringList contas()
    {
        QStringList l;
        for (const LinhaSaldoConta &x : LinhasSaldoContas(dados()))
            l << QString::number(x.conta);
        return l;
    }
    // Reads the label's WindowText colour, which the window sets red or its own colour by the sign
    // of the balance.
    QColor cor(QLabel *l) { return l->palette().color(QPalette::WindowText); }
    // The grid's rows of these accounts marked, no other.
    void marca(const QStringList &marcar)
    {
        // Builds one selection of whole rows, from column 0 to the last column, for each account
        // listed.
        QItemSelection selecao;
        for (const QString &conta : marcar) {
            // Each account's row is looked up in the current order, so marca works after any sort.
            const int linha = contas().indexOf(conta);
            selecao.select(j->ds_SaldoContas->index(linha, 0),
                           j->ds_SaldoContas->index(linha, j->ds_SaldoContas->columnCount() - 1));
        }
        // ClearAndSelect drops every earlier mark, so only the listed accounts stay marked.
        j->dbg_SaldoContas->selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
    }
    // The accounts of the marked rows, in code order as text.
    QStringList marcadas()
    {
        QStringList l;
        // Maps each selected row to its account code through contas(). value() yields an empty
        // string for a row outside the list.
        for (const QModelIndex &i : j->dbg_SaldoContas->selectionModel()->selectedRows())
            l << contas().value(i.row());
        // The sort is by text, so "10" would come before "9". The tests only mark single-digit
        // codes.
        l.sort();
        return l;
    }
};

// The colour of the bar drawn at a place of the page shown.
QColor corDesenhada(GraficoPaginado *c, int lugar)
{
    // Walks every bar series and set, and returns the colour of the first set with a non-zero
    // value at that place. A zero value means that set draws no bar there.
    for (QAbstractSeries *s : c->chart()->series())
        if (auto *b = qobject_cast<QAbstractBarSeries *>(s))
            for (QBarSet *conjunto : b->barSets())
                if (lugar < conjunto->count() && conjunto->at(lugar) != 0)
                    return conjunto->color();
    // If no set draws a bar at that place, an invalid QColor is returned, which no expected colour
    // matches.
    return QColor();
}

} // namespace

class TstFrmSaldoContas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Opening of desktop files is turned off for the whole run. The spreadsheet tests write
        // real files.
        DesktopFiles::setOpeningEnabled(false);
        // The windows' Tahoma, which the chart is drawn in.
        QVERIFY2(FonteJanelasDisponivel(), "Tahoma (fonts-wine) is not installed");
        // Applies the windows' font before any window is built.
        DefineFonteJanelas();
    }
    // Every hook set by a test captures that test's locals by reference. Each hook is cleared here
    // so none outlives the locals it points to.
    void cleanup()
    {
        GraficoPaginado::definePrevia({});
        DefineVisualizacaoRelatorio({});
        DefineRoteiroArquivoExcel({});
        Calculadora::DefineInicio({});
        // The language goes back to Portuguese, the fixture's default.
        IdiomaAtual = QStringLiteral("P");
    }

    void abertura();
    void textosIngles();
    void consultaETotais();
    // Each _data slot feeds rows to the slot of the same name declared after it. QtTest runs that
    // slot once per row, and QFETCH reads the row's values.
    void mensagens_data();
    void mensagens();
    void passoRecusado();
    void passos();
    void passoDeDataEncerraADigitacao();
    void cliquesNosTitulos();
    void ordemGuardaLinhaAtual_data();
    void ordemGuardaLinhaAtual();
    void navegadorSelecionaALinhaAtual();
    void grafico_data();
    void grafico();
    void graficoLegivel_data();
    void graficoLegivel();
    void cancelarNoGraficoMantemABase();
    void cancelarSemRestaurar();
    void cancelarNoGraficoVoltaAOrdemDeConta_data();
    void cancelarNoGraficoVoltaAOrdemDeConta();
    void cancelarNoGraficoVoltaMarcadores_data();
    void cancelarNoGraficoVoltaMarcadores();
    void relatorioEPlanilha();
    void cursorDeEsperaAoConstruir();
    void calculadora();
    void registro();
};

namespace {

// The right radio of a pair as wide as its caption needs and inside its
// group box (the captions against each other, in the windows' font, are
// tst_legendas' business).
void radioInteiro(QRadioButton *direito)
{
    // The radio's width must be at least its size hint, or the caption is cut.
    QVERIFY2(direito->width() >= direito->sizeHint().width(), qPrintable(direito->text()));
    // The radio's right edge must stay left of its parent's width, so it is not clipped by the
    // group box.
    QVERIFY2(direito->geometry().right() < direito->parentWidget()->width(), qPrintable(direito->text()));
}

} // namespace

void TstFrmSaldoContas::abertura()
{
    // The default range spans the book's first and last accounts, 1 to 4.
    Janela j;
    QVERIFY(j.prepara());
    QCOMPARE(j->windowTitle(), QStringLiteral("Saldo Contas "));
    QCOMPARE(j->edt_SaldoContasContaInicial->text(), QStringLiteral("1"));
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("4"));
    // "R" is the results mode. The chart button switches to "G".
    QCOMPARE(j->ModoSaldoContas(), QStringLiteral("R"));
    // Before any query, Cancel, Print, Chart, Excel and the grid are all disabled.
    for (QWidget *w : {static_cast<QWidget *>(j->sbt_SaldoContasCancelar),
                       static_cast<QWidget *>(j->sbt_SaldoContasImprimir),
                       static_cast<QWidget *>(j->sbt_SaldoContasGrafico), static_cast<QWidget *>(j->sbt_ExportaExcel),
                       static_cast<QWidget *>(j->dbg_SaldoContas)})
        QVERIFY(!w->isEnabled());
    // FILTROS as shipped: movement date, realised value, in bold.
    QVERIFY(j->rb_DataMovimento->isChecked());
    QVERIFY(j->rb_ValorRealizado->isChecked());
    // The checked date radio is shown in bold and the unchecked one is not.
    QVERIFY(j->rb_DataMovimento->font().bold());
    QVERIFY(!j->rb_DataEfetivacao->font().bold());
    radioInteiro(j->rb_DataEfetivacao);
    radioInteiro(j->rb_ValorRealizado);
    // The navigator button is found by object name. Its tooltip keeps the trailing space of the
    // Portuguese text.
    QCOMPARE(j->findChild<QWidget *>(QStringLiteral("dbn_SaldoContasProximo"))->toolTip(),
             QStringLiteral("Vai para próxima conta "));
}

void TstFrmSaldoContas::textosIngles()
{
    Janela j;
    // English, the fixed book, and a FILTROS string that, by the checks below, selects effective
    // date and planned value.
    QVERIFY(j.prepara(QStringLiteral("I"), 0, QStringLiteral("NSSNSNSSSNSSSSSSSSNDSNNSN")));
    QCOMPARE(j->windowTitle(), QStringLiteral("Accounts Balance"));
    QCOMPARE(j->sbt_SaldoContasSair->text(), QStringLiteral("Exit"));
    QCOMPARE(j->lbl_DataLimite->text(), QStringLiteral("Balance until"));
    // The English layout puts the label at a fixed x. This pixel value and the column width below
    // are exact.
    QCOMPARE(j->lbl_DataLimite->x(), 370);
    QCOMPARE(j->gb_SaldoContasContasDataLimite->title(), QStringLiteral(" Accounts to Deadline Balance "));
    // Column 4 of the grid model is the balance column.
    QCOMPARE(j->ds_SaldoContas->title(4), QStringLiteral("BALANCE"));
    QCOMPARE(j->dbg_SaldoContas->columnWidth(0), 77);
    // Effective date and planned value from FILTROS, laid out for English.
    QVERIFY(j->rb_DataEfetivacao->isChecked());
    QVERIFY(j->rb_ValorPrevisto->isChecked());
    QVERIFY(j->rb_DataEfetivacao->geometry().left() >= 91);
    radioInteiro(j->rb_DataEfetivacao);
    radioInteiro(j->rb_ValorRealizado);
    // The spreadsheet button keeps its caption in every language.
    QCOMPARE(j->sbt_ExportaExcel->text(), QStringLiteral("E&xcel"));
}

// The query's totals; the balance label red after a negative total and
// back to its own colour after a positive one.
void TstFrmSaldoContas::consultaETotais()
{
    Janela j;
    QVERIFY(j.prepara());
    // With the limit one day earlier, the totals differ. Moving the limit to 15/03 turns -85,23
    // into 5,27, so the entries dated up to 15/03 add 90,50.
    j->dtp_DataLimiteSaldo->setDate(QDate(2024, 3, 14));
    j->sbt_SaldoContasPesquisar->click();
    QCOMPARE(j.contas(), (QStringList{"1", "2", "4"}));
    // The balance is credit minus debit: 0,02 - 85,25 = -85,23, shown with comma decimals.
    QCOMPARE(j->lbl_SaldoContasTotalCredito->text(), QStringLiteral("0,02"));
    QCOMPARE(j->lbl_SaldoContasTotalDebito->text(), QStringLiteral("85,25"));
    QCOMPARE(j->lbl_SaldoContasSaldo->text(), QStringLiteral("-85,23"));
    // A negative total paints the balance label red.
    QCOMPARE(j.cor(j->lbl_SaldoContasSaldo), CoresSaldoContas::Vermelho);
    QVERIFY(j->dbg_SaldoContas->isEnabled());
    // After a query, the range group and the search button are disabled while the grid and Excel
    // are enabled.
    QVERIFY(!j->gb_SaldoContasContasDataLimite->isEnabled());
    QVERIFY(!j->sbt_SaldoContasPesquisar->isEnabled());
    QVERIFY(j->sbt_ExportaExcel->isEnabled());
    // The ">" on the account title marks the default ascending account order. The grid's tooltip
    // names that order.
    QCOMPARE(j->ds_SaldoContas->title(0), QStringLiteral("CONTA >"));
    QCOMPARE(j->dbg_SaldoContas->toolTip(), QStringLiteral("Ordem Crescente de Conta"));
    // Balance cells are coloured by their own sign: row 0 (account 1) red and row 2 (account 4)
    // HotLight.
    QCOMPARE(j->ds_SaldoContas->data(j->ds_SaldoContas->index(0, 4), Qt::ForegroundRole).value<QColor>(),
             CoresSaldoContas::Vermelho);
    QCOMPARE(j->ds_SaldoContas->data(j->ds_SaldoContas->index(2, 4), Qt::ForegroundRole).value<QColor>(),
             CoresSaldoContas::HotLight);

    // Cancel in results mode closes the dataset and resets the balance label to 0,00, so a new
    // query can run.
    j->sbt_SaldoContasCancelarClick();
    QVERIFY(!j.dados()->isActive());
    QCOMPARE(j->lbl_SaldoContasSaldo->text(), QStringLiteral("0,00"));
    j->dtp_DataLimiteSaldo->setDate(QDate(2024, 3, 15));
    j->sbt_SaldoContasPesquisar->click();
    QCOMPARE(j->lbl_SaldoContasSaldo->text(), QStringLiteral("5,27"));
    // A positive total gives the label back its ActiveCaption colour.
    QCOMPARE(j.cor(j->lbl_SaldoContasSaldo), CoresSaldoContas::ActiveCaption);
}

void TstFrmSaldoContas::mensagens_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("inicial vazia") << "" << "4" << "P" << "Conta Inicial Inválida" << "Atenção";
    QTest::newRow("final abaixo") << "4" << "2" << "P" << "Conta Inicial Maior que Conta Final" << "Atenção";
    // The Italian text carries a carriage return between its two parts, and the comparison keeps
    // it.
    QTest::newRow("final abaixo, italiano") << "4" << "2" << "T" << "Conto Iniziale Superiore\rche Conto Finale"
                                            << "Attenzione";
    // An initial account too large for a 32-bit integer is refused with the same message as an
    // empty one, here in Spanish.
    QTest::newRow("acima de 32 bits") << "99999999999" << "4" << "E" << "Cuenta Inicial No Válida" << "Atención";
}

void TstFrmSaldoContas::mensagens()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, idioma);
    QFETCH(QString, mensagem);
    QFETCH(QString, titulo);
    Janela j;
    QVERIFY(j.prepara(idioma));
    // The scripted box records message boxes instead of showing them. It is made after the window,
    // so the prepara step is not recorded.
    CaixaMensagemRoteirizada caixa;
    j->edt_SaldoContasContaInicial->setText(inicial);
    j->edt_SaldoContasContaFinal->setText(final);
    // The click handler is called directly, so the check runs without a mouse event.
    j->sbt_SaldoContasPesquisarClick();
    QCOMPARE(caixa.textos(), QStringList{mensagem});
    QCOMPARE(caixa.chamadas().first().titulo, titulo);
    QCOMPARE(caixa.chamadas().first().tipo, 64);
    // A refused query leaves the dataset closed and the range group still enabled, so the user can
    // correct the edits.
    QVERIFY(!j.dados()->isActive());
    QVERIFY(j->gb_SaldoContasContasDataLimite->isEnabled());
}

// A step that compares, with pasted text in an edit, is refused before it
// changes anything.
void TstFrmSaldoContas::passoRecusado()
{
    Janela j;
    QVERIFY(j.prepara());
    // setText bypasses what typing would filter. Text that ends in a digit is kept as pasted.
    j->edt_SaldoContasContaFinal->setText(QStringLiteral("a12"));  // pasted: ends in a digit, stays
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("a12"));
    CaixaMensagemRoteirizada caixa;
    // The step compares against the pasted final, shows one message and changes neither edit.
    j->btn_SaldoContasInicialAvanca->click();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(j->edt_SaldoContasContaInicial->text(), QStringLiteral("1"));
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("a12"));
    // The query takes the pasted final as empty: the initial account alone.
    caixa.limpa();
    j->sbt_SaldoContasPesquisarClick();
    QVERIFY(caixa.chamadas().isEmpty());
    // With the pasted final read as empty, only the initial account is queried, and the final edit
    // is rewritten to "1".
    QCOMPARE(j.contas(), QStringList{"1"});
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("1"));
}

void TstFrmSaldoContas::passos()
{
    Janela j;
    QVERIFY(j.prepara());
    // Last puts the initial on 4, and the final, which must not be below it, follows to 4.
    j->btn_SaldoContasInicialUltimo->click();
    QCOMPARE(j->edt_SaldoContasContaInicial->text(), QStringLiteral("4"));
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("4"));
    j->btn_SaldoContasFinalRetrocede->click();  // final 3 < initial 4: initial follows
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("3"));
    QCOMPARE(j->edt_SaldoContasContaInicial->text(), QStringLiteral("3"));
    // Advancing the final away from the initial leaves the initial where it is.
    j->btn_SaldoContasFinalAvanca->click();
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("4"));
    QCOMPARE(j->edt_SaldoContasContaInicial->text(), QStringLiteral("3"));
    // Each date step moves one day: 15/03 -> 16/03, then two steps back give 14/03.
    j->btn_DataLimiteSaldoAvanca->click();
    QCOMPARE(j->dtp_DataLimiteSaldo->date(), QDate(2024, 3, 16));
    j->btn_DataLimiteSaldoRetrocede->click();
    j->btn_DataLimiteSaldoRetrocede->click();
    QCOMPARE(j->dtp_DataLimiteSaldo->date(), QDate(2024, 3, 14));
    // Leaving the initial edit compares numbers: 9 with 10 keeps 10.
    j->edt_SaldoContasContaInicial->setText(QStringLiteral("9"));
    j->edt_SaldoContasContaFinal->setText(QStringLiteral("10"));
    // The exit handler is called directly. As text "9" sorts after "10", so a text compare would
    // have moved the final edit.
    j->edt_SaldoContasContaInicialExit();
    QCOMPARE(j->edt_SaldoContasContaFinal->text(), QStringLiteral("10"));
}

// "1" typed into the date, then ">" and "<": the date stepped stays when
// the field is left, and the run uses it.
void TstFrmSaldoContas::passoDeDataEncerraADigitacao()
{
    FiltrosDatas datas;
    Janela j;
    QVERIFY(j.prepara());
    // The window is activated so that the key clicks below reach the date edit.
    QApplication::setActiveWindow(j.j.get());
    QVERIFY(QTest::qWaitForWindowActive(j.j.get()));
    for (QPushButton *passo : {j->btn_DataLimiteSaldoAvanca, j->btn_DataLimiteSaldoRetrocede}) {
        // After this click, typing "1" turns 15/03/2024 into 01/03/2024, so the day is the part
        // typed over.
        QVERIFY(CliqueNaData(j->dtp_DataLimiteSaldo, 1));
        QTest::keyClicks(j->dtp_DataLimiteSaldo, QStringLiteral("1"));
        QCOMPARE(j->dtp_DataLimiteSaldo->date(), QDate(2024, 3, 1));
        QTest::mouseClick(passo, Qt::LeftButton);
        // 2024 is a leap year, so stepping back from 01/03 gives 29/02. Stepping forward gives
        // 02/03.
        const QDate passado = passo == j->btn_DataLimiteSaldoAvanca ? QDate(2024, 3, 2) : QDate(2024, 2, 29);
        QCOMPARE(j->dtp_DataLimiteSaldo->date(), passado);
        // Clicking another widget leaves the date field. The stepped date must survive that, not
        // the typed "1".
        QTest::mouseClick(j->edt_SaldoContasContaInicial, Qt::LeftButton);
        QCOMPARE(j->dtp_DataLimiteSaldo->date(), passado);
    }
}

void TstFrmSaldoContas::cliquesNosTitulos()
{
    // Each language gets its own fixture inside the loop, destroyed at the end of each pass.
    for (const QString idioma : {QStringLiteral("P"), QStringLiteral("I")}) {
        Janela j;
        QVERIFY(j.prepara(idioma));
        j->sbt_SaldoContasPesquisarClick();
        const bool p = idioma == QLatin1String("P");
        QHeaderView *h = j->dbg_SaldoContas->horizontalHeader();
        // Emitting the header's signal stands for a click on the title, without mouse coordinates.
        emit h->sectionClicked(0);
        // The first click on the account title sorts it descending: 4, 2, 1.
        QCOMPARE(j.contas(), (QStringList{"4", "2", "1"}));
        QCOMPARE(j->ds_SaldoContas->title(0), p ? QStringLiteral("CONTA <") : QStringLiteral("ACCOUNT <"));
        QCOMPARE(j->dbg_SaldoContas->toolTip(),
                 p ? QStringLiteral("Ordem Decrescente de Conta") : QStringLiteral("Account in Descending Order"));
        // The window names that order with the key CONTA_DESC.
        QCOMPARE(j->OrdemCadastro(), QStringLiteral("CONTA_DESC"));
        emit h->sectionClicked(0);
        QCOMPARE(j.contas(), (QStringList{"1", "2", "4"}));
        QCOMPARE(j->ds_SaldoContas->title(0), p ? QStringLiteral("CONTA >") : QStringLiteral("ACCOUNT >"));
        // Balances ascending give 2 (-60), 4 (0,02), 1 (65,25). Their sum, 5,27, is the query's
        // total.
        emit h->sectionClicked(4);  // balance: -60, 0.02, 65.25
        QCOMPARE(j.contas(), (QStringList{"2", "4", "1"}));
        // Sorting by another column drops the marker from the account title, moves it to the
        // balance title and makes column 4 bold.
        QCOMPARE(j->ds_SaldoContas->title(0), p ? QStringLiteral("CONTA") : QStringLiteral("ACCOUNT"));
        QCOMPARE(j->ds_SaldoContas->title(4), p ? QStringLiteral("SALDO >") : QStringLiteral("BALANCE >"));
        QCOMPARE(j->ds_SaldoContas->colunaNegrito(), 4);
        QCOMPARE(j->dbg_SaldoContas->toolTip(),
                 p ? QStringLiteral("Ordem Crescente de Saldo") : QStringLiteral("Balance in Ascending Order"));
        // A second click on the same title flips it to descending: 1, 4, 2.
        emit h->sectionClicked(4);
        QCOMPARE(j.contas(), (QStringList{"1", "4", "2"}));
        // The sort reaches the outputs.
        QCOMPARE(j->instantaneo(DestinoSaldoContas::Grafico).linhas.first().conta, 1);
        QCOMPARE(j->instantaneo(DestinoSaldoContas::Grafico).ordem,
                 p ? QStringLiteral("Ordem Decrescente de Saldo") : QStringLiteral("Balance in Descending Order"));
    }
}

void TstFrmSaldoContas::ordemGuardaLinhaAtual_data()
{
    QTest::addColumn<QString>("idioma");
    // The columns clicked, in order. Clicking the same column twice flips its direction.
    QTest::addColumn<QList<int>>("cliques");
    QTest::newRow("P, account descending") << QStringLiteral("P") << QList<int>{0};
    QTest::newRow("I, description") << QStringLiteral("I") << QList<int>{1};
    QTest::newRow("P, debit") << QStringLiteral("P") << QList<int>{2};
    QTest::newRow("E, credit") << QStringLiteral("E") << QList<int>{3};
    QTest::newRow("F, balance ascending") << QStringLiteral("F") << QList<int>{4};
    QTest::newRow("T, balance descending") << QStringLiteral("T") << QList<int>{4, 4};
    QTest::newRow("P, balance then account") << QStringLiteral("P") << QList<int>{4, 0};
}

// A title click sorts the rows and keeps the grid on the account it stood
// on, with its row marker and the rows marked before; Down goes on from
// there.
void TstFrmSaldoContas::ordemGuardaLinhaAtual()
{
    QFETCH(QString, idioma);
    QFETCH(QList<int>, cliques);
    Janela j;
    QVERIFY(j.prepara(idioma));
    j->sbt_SaldoContasPesquisarClick();
    QTableView *g = j->dbg_SaldoContas;
    // Moving the dataset to account 4 also moves the grid's current row to that account's row.
    QVERIFY(j.dados()->locate(QStringLiteral("CONTA"), 4));
    QCOMPARE(g->currentIndex().row(), j.contas().indexOf(QStringLiteral("4")));
    // Two rows are marked so the test can check that the sort keeps them.
    j.marca({QStringLiteral("1"), QStringLiteral("4")});
    QCOMPARE(j.marcadas(), (QStringList{"1", "4"}));

    for (int coluna : cliques)
        emit g->horizontalHeader()->sectionClicked(coluna);
    const QStringList depois = j.contas();
    const int linha = depois.indexOf(QStringLiteral("4"));
    // The current row follows account 4 to its new place. recNo is compared to that 0-based row
    // index.
    QCOMPARE(g->currentIndex().row(), linha);
    QCOMPARE(j.dados()->recNo(), linha);
    QCOMPARE(j.marcadas(), (QStringList{"1", "4"}));

    // The next row after account 4's in the new order, not the first row.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    // At the last row Down has nowhere to go. With three rows and account 4 at row 2, the expected
    // row stays 2.
    const int seguinte = qMin(linha + 1, int(depois.size()) - 1);
    QCOMPARE(g->currentIndex().row(), seguinte);
    QCOMPARE(j.dados()->recNo(), seguinte);
}

// The third row clicked, then the navigator's last and prior: after each
// step the one row drawn selected is the current account's. A click marks
// its row alone; Ctrl adds rows on purpose.
void TstFrmSaldoContas::navegadorSelecionaALinhaAtual()
{
    Janela j;
    // Six generated accounts, with entries of 10 to 60 of alternating credit and debit.
    QVERIFY(j.prepara(QStringLiteral("P"), 6));
    j->sbt_SaldoContasPesquisarClick();
    QTableView *g = j->dbg_SaldoContas;
    const QStringList contas = j.contas();
    QCOMPARE(contas, (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Clicks the centre of the row's column 1 cell, optionally with modifier keys held.
    const auto clica = [&](int linha, Qt::KeyboardModifiers teclas = {}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, teclas,
                          g->visualRect(j->ds_SaldoContas->index(linha, 1)).center());
    };
    // A plain click on row 2 after row 0 replaces the selection, so only account 3 is marked.
    clica(0);
    clica(2);
    QCOMPARE(j.marcadas(), QStringList{"3"});
    // The navigator's Last and Prior buttons are found by object name.
    const char *const botoes[] = {"dbn_SaldoContasUltimo", "dbn_SaldoContasAnterior"};
    for (const char *nome : botoes) {
        auto *b = j->findChild<QToolButton *>(QLatin1String(nome));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        // After each step, the grid's current row and the single marked row must both be the
        // dataset's record.
        const int atual = j.dados()->recNo();
        QCOMPARE(g->currentIndex().row(), atual);
        QCOMPARE(j.marcadas(), QStringList{contas.at(atual)});
    }
    // Last lands on row 5 (account 6), and Prior then lands on row 4 (account 5).
    QCOMPARE(j.marcadas(), QStringList{"5"});
    // Ctrl adds row 1 (account 2) to the marked row, without clearing it.
    clica(1, Qt::ControlModifier);
    QCOMPARE(j.marcadas(), (QStringList{"2", "5"}));
}

void TstFrmSaldoContas::grafico_data()
{
    QTest::addColumn<int>("contas");
    QTest::addColumn<int>("paginas");
    // Ten accounts fit one chart page and eleven need two, with one bar on the second page.
    QTest::newRow("dez contas") << 10 << 1;
    QTest::newRow("onze contas") << 11 << 2;
}

void TstFrmSaldoContas::grafico()
{
    QFETCH(int, contas);
    QFETCH(int, paginas);
    Janela j;
    QVERIFY(j.prepara(QStringLiteral("P"), contas));
    j->sbt_SaldoContasPesquisarClick();
    // The chart replaces the grid and switches the window to mode "G".
    j->sbt_SaldoContasGraficoClick();
    GraficoPaginado *c = j->cht_CreditoxDebitoxSaldoContasBarras;
    QVERIFY(c->isVisible());
    // The chart's geometry in the window is fixed to these pixels.
    QCOMPARE(c->geometry(), QRect(8, 142, 671, 258));
    QCOMPARE(j->ModoSaldoContas(), QStringLiteral("G"));
    // In chart mode, the chart button, Excel and the navigator are disabled, and Print's tooltip
    // speaks of the chart.
    QVERIFY(!j->sbt_SaldoContasGrafico->isEnabled());
    QVERIFY(!j->sbt_ExportaExcel->isEnabled());
    QVERIFY(!j->dbn_SaldoContas->isEnabled());
    QCOMPARE(j->sbt_SaldoContasImprimir->toolTip(), QStringLiteral("Imprime Gráfico"));
    // The title is built from the date basis, the value basis, the account range and the limit
    // date.
    QCOMPARE(c->titulo(), QStringLiteral("Saldo das Contas - Data do Movimento - Valor Realizado - Conta 1 à %1 até "
                                         "15/03/2024").arg(contas));
    // "Series1" carries one point per account, whatever the page count.
    const QList<GraficoPaginado::Ponto> pontos = c->pontos(QStringLiteral("Series1"));
    QCOMPARE(pontos.size(), contas);
    QCOMPARE(pontos[0].rotulo, QStringLiteral("1"));
    // Account 1's credit of 10 is a blue +10. Account 2's debit of 20 is a red -20.
    QCOMPARE(pontos[0].valor, 10.0);
    QCOMPARE(pontos[0].cor, CoresSaldoContas::Azul);
    QCOMPARE(pontos[1].valor, -20.0);
    QCOMPARE(pontos[1].cor, CoresSaldoContas::Vermelho);
    // Drawn in those colours.
    QCOMPARE(corDesenhada(c, 0), CoresSaldoContas::Azul);
    QCOMPARE(corDesenhada(c, 1), CoresSaldoContas::Vermelho);
    QCOMPARE(c->quantidadePaginas(), paginas);
    QCOMPARE(j.dados()->recNo(), contas - 1);  // left on the last row
    const bool paginado = paginas > 1;
    QCOMPARE(j->sbt_GraficoProximaPagina->isVisible(), paginado);
    QCOMPARE(j->lbl_GraficoNumeroPagina->isVisible(), paginado);
    // The balance label shows only when there is a single page, and the paging controls only when
    // there are more.
    QCOMPARE(j->lbl_SaldoContasSaldo->isVisible(), !paginado);

    QString impresso;
    // The preview hook records the title handed to printing instead of opening a preview.
    GraficoPaginado::definePrevia([&](GraficoPaginado &g, QWidget *) { impresso = g.titulo(); });
    if (paginado) {
        QCOMPARE(j->lbl_GraficoNumeroPagina->text(), QStringLiteral("Página 1/2"));
        // The paging controls sit at fixed x positions that change with the page shown.
        QCOMPARE(j->sbt_GraficoProximaPagina->x(), 609);
        QVERIFY(!j->sbt_GraficoPrimeiraPagina->isEnabled());
        QVERIFY(j->sbt_GraficoUltimaPagina->isEnabled());
        j->sbt_GraficoProximaPagina->click();
        QCOMPARE(c->paginaAtual(), 2);
        // The last page's range covers one bar, the eleventh account.
        QCOMPARE(c->faixaPagina().second - c->faixaPagina().first, 1);  // one bar on the last page
        QCOMPARE(j->lbl_GraficoNumeroPagina->text(), QStringLiteral("Página 2/2"));
        QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 551);
        QVERIFY(!j->sbt_GraficoProximaPagina->isEnabled());
        QVERIFY(j->sbt_GraficoPaginaAnterior->isEnabled());
        j->sbt_SaldoContasImprimirClick();
        // Printing adds the page and the page count to the printed title.
        QCOMPARE(impresso, c->titulo() + QStringLiteral(" - Página 2/2"));
        j->sbt_GraficoPrimeiraPagina->click();
        QCOMPARE(c->paginaAtual(), 1);
        QCOMPARE(j->lbl_GraficoNumeroPagina->x(), 79);
        QVERIFY(!j->sbt_GraficoPrimeiraPagina->isEnabled());
    } else {
        j->sbt_SaldoContasImprimirClick();
        QCOMPARE(impresso, c->titulo() + QStringLiteral(" - Página 1/1"));
    }
    // The page suffix is used only for printing and never stays on the chart's own title.
    QVERIFY(!c->titulo().contains(QLatin1String(" - Página")));
    // By this point the dataset is back on its first row.
    QCOMPARE(j.dados()->recNo(), 0);

    // Cancelar in the chart: back to the results.
    j->sbt_SaldoContasCancelarClick();
    QVERIFY(!c->isVisible());
    QVERIFY(!j->sbt_GraficoProximaPagina->isVisible());
    QVERIFY(j->lbl_SaldoContasSaldo->isVisible());
    QVERIFY(j->sbt_SaldoContasGrafico->isEnabled());
    QVERIFY(j->dbn_SaldoContas->isEnabled());
    QCOMPARE(j->ModoSaldoContas(), QStringLiteral("R"));
    // Leaving the chart keeps every result row.
    QCOMPARE(j.dados()->recordCount(), contas);
}

void TstFrmSaldoContas::graficoLegivel_data()
{
    QTest::addColumn<QString>("idioma");
    // One row per language tag, named by the tag itself.
    for (const char *idioma : {"P", "I", "E", "F", "T"})
        QTest::newRow(idioma) << QString::fromLatin1(idioma);
}

// Ten accounts of nine-digit balances: each value mark reads whole in its
// box, clear of the others, and the title's limit date reads "15/03/2024".
void TstFrmSaldoContas::graficoLegivel()
{
    QFETCH(QString, idioma);
    Janela j;
    // Ten balances of mixed sign, up to 999999999.99, so that the value marks are as long as they
    // get.
    QVERIFY(j.prepara(idioma, 0, QString(),
                      {QStringLiteral("-105288.24"), QStringLiteral("-112006.94"), QStringLiteral("987654321.98"),
                       QStringLiteral("-912006094.94"), QStringLiteral("998765432.43"), QStringLiteral("-920000000.50"),
                       QStringLiteral("999999999.99"), QStringLiteral("-901010101.10"), QStringLiteral("900500000.00"),
                       QStringLiteral("-911000000.00")}));
    j->sbt_SaldoContasPesquisarClick();
    j->sbt_SaldoContasGraficoClick();
    GraficoPaginado *c = j->cht_CreditoxDebitoxSaldoContasBarras;
    // Waiting for exposure and processing events lets the chart lay out and draw before its marks
    // are measured.
    QVERIFY(QTest::qWaitForWindowExposed(j.j.get()));
    QCoreApplication::processEvents();
    QCOMPARE(c->quantidadePaginas(), 1);
    QVERIFY2(c->titulo().endsWith(QLatin1String("15/03/2024")), qPrintable(c->titulo()));
    DesenhoGraficoTeste::VerificaMarcas(*c, 10);
    // Failures inside a helper only return from that helper, so the test checks for them and stops
    // here.
    if (QTest::currentTestFailed())
        return;
    DesenhoGraficoTeste::VerificaBarrasDoTitulo(*c, 2);
}

// FILTROS position 5 'S': Cancelar in the chart resets the radios, but the
// chart, report and sheet keep describing the bases the rows were made with.
void TstFrmSaldoContas::cancelarNoGraficoMantemABase()
{
    Janela j;
    QVERIFY(j.prepara());
    // Effective date and planned value are chosen before the query, so the rows are built on those
    // bases.
    j->rb_DataEfetivacao->click();
    j->rb_ValorPrevisto->click();
    j->sbt_SaldoContasPesquisarClick();
    // Under those bases the credit total is 107,01.
    QCOMPARE(j->lbl_SaldoContasTotalCredito->text(), QStringLiteral("107,01"));
    j->sbt_SaldoContasGraficoClick();
    j->sbt_SaldoContasCancelarClick();
    // Cancel in the chart puts the radios back to the defaults, but the results stay: the range
    // group remains disabled and the two rows are kept.
    QVERIFY(j->rb_DataMovimento->isChecked());
    QVERIFY(j->rb_ValorRealizado->isChecked());
    QVERIFY(!j->gb_SaldoContasContasDataLimite->isEnabled());
    QCOMPARE(j.dados()->recordCount(), 2);
    // Back in results mode, Print's tooltip speaks of the accounts again.
    QCOMPARE(j->sbt_SaldoContasImprimir->toolTip(), QStringLiteral("Imprime saldo da(s) conta(s)"));

    j->sbt_SaldoContasGraficoClick();
    // The chart built again still names the bases the rows were made with, not the radios now
    // checked.
    QVERIFY2(j->TituloGraficoSaldoContas().contains(QStringLiteral("Data de Efetivação - Valor Previsto")),
             qPrintable(j->TituloGraficoSaldoContas()));
    j->sbt_SaldoContasCancelarClick();

    QStringList textos;
    // The report hook keeps the first page's texts instead of showing the report.
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) { textos = r.pages().first().texts(); });
    j->sbt_SaldoContasImprimirClick();
    // The report too names the query's bases and shows their credit total.
    QVERIFY(textos.contains(QStringLiteral("Data Efetivação - Valor Previsto")));
    QVERIFY(textos.contains(QStringLiteral("107,01")));
}

void TstFrmSaldoContas::cancelarSemRestaurar()
{
    Janela j;
    // The fixed book with a FILTROS string that, by the checks below, keeps the chosen radio after
    // Cancel.
    QVERIFY(j.prepara(QStringLiteral("P"), 0, QStringLiteral("SNNSNSSSSNSSSSSSSSNDSNNSN")));
    j->rb_DataEfetivacao->click();
    j->sbt_SaldoContasPesquisarClick();
    j->sbt_SaldoContasCancelarClick();
    // The radio chosen before the query stays checked and bold after Cancel.
    QVERIFY(j->rb_DataEfetivacao->isChecked());
    QVERIFY(j->rb_DataEfetivacao->font().bold());
    // Cancel in results mode returns to the state before the query: grid off, search on, Cancel
    // off.
    QVERIFY(!j->dbg_SaldoContas->isEnabled());
    QVERIFY(j->sbt_SaldoContasPesquisar->isEnabled());
    QVERIFY(!j->sbt_SaldoContasCancelar->isEnabled());
}

void TstFrmSaldoContas::cancelarNoGraficoVoltaAOrdemDeConta_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("ordemSaldo");
    QTest::addColumn<QString>("ordemConta");
    QTest::newRow("P") << QStringLiteral("P") << QStringLiteral("Ordem Decrescente de Saldo")
                       << QStringLiteral("Ordem Crescente de Conta");
    QTest::newRow("I") << QStringLiteral("I") << QStringLiteral("Balance in Descending Order")
                       << QStringLiteral("Account in Ascending Order");
}

// Sorted by balance, the chart and Cancelar put the rows back in account
// order: the report and the sheet name that order, not the balance's.
void TstFrmSaldoContas::cancelarNoGraficoVoltaAOrdemDeConta()
{
    QFETCH(QString, idioma);
    QFETCH(QString, ordemSaldo);
    QFETCH(QString, ordemConta);
    Janela j;
    QVERIFY(j.prepara(idioma));
    j->sbt_SaldoContasPesquisarClick();
    QHeaderView *h = j->dbg_SaldoContas->horizontalHeader();
    // Two clicks on the balance title give descending balance: 1, 4, 2.
    emit h->sectionClicked(4);
    emit h->sectionClicked(4);
    QCOMPARE(j.contas(), (QStringList{"1", "4", "2"}));
    QCOMPARE(j->dbg_SaldoContas->toolTip(), ordemSaldo);
    // Going into the chart and cancelling puts the rows back in ascending account order.
    j->sbt_SaldoContasGraficoClick();
    j->sbt_SaldoContasCancelarClick();
    QCOMPARE(j.contas(), (QStringList{"1", "2", "4"}));

    QStringList textos;
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) { textos = r.pages().first().texts(); });
    j->sbt_SaldoContasImprimirClick();
    // The report names the account order that the rows now have, and not the balance order.
    QVERIFY(textos.contains(ordemConta));
    QVERIFY(!textos.contains(ordemSaldo));

    // The temporary folder and the sheet inside it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("saldo.xlsx"));
    // The file-choice hook returns the path directly and ignores both of its arguments.
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    j->sbt_ExportaExcelClick();
    // The sheet is dumped to JSON, and its first sheet's cells are read by address.
    const QJsonObject c = firstSheet(dumpXlsx(arquivo)).value(QStringLiteral("cells")).toObject();
    // B4 holds the order text, and A8 the first account under account order. toVariant covers a
    // cell stored as a number.
    QCOMPARE(c.value(QStringLiteral("B4")).toObject().value(QStringLiteral("value")).toString(), ordemConta);
    QCOMPARE(c.value(QStringLiteral("A8")).toObject().value(QStringLiteral("value")).toVariant().toString(), QStringLiteral("1"));
}

void TstFrmSaldoContas::cancelarNoGraficoVoltaMarcadores_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("porSaldo");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("P, after the query") << QStringLiteral("P") << false << QStringLiteral("CONTA >");
    QTest::newRow("I, sorted by balance") << QStringLiteral("I") << true << QStringLiteral("ACCOUNT >");
}

// Cancelar in the chart gives the grid back with the account order's
// marker, on the row it stood on and with the rows marked before.
void TstFrmSaldoContas::cancelarNoGraficoVoltaMarcadores()
{
    QFETCH(QString, idioma);
    QFETCH(bool, porSaldo);
    QFETCH(QString, titulo);
    Janela j;
    QVERIFY(j.prepara(idioma));
    j->sbt_SaldoContasPesquisarClick();
    // For the balance row, the grid is sorted by descending balance before the rows are marked.
    if (porSaldo) {
        emit j->dbg_SaldoContas->horizontalHeader()->sectionClicked(4);
        emit j->dbg_SaldoContas->horizontalHeader()->sectionClicked(4);
        QCOMPARE(j.contas(), (QStringList{"1", "4", "2"}));
    }
    // The row of account 4 current, the rows of accounts 1 and 4 marked.
    QTableView *g = j->dbg_SaldoContas;
    // In account order, account 4 is row 2, and that is the row expected back after Cancel.
    QVERIFY(j.dados()->locate(QStringLiteral("CONTA"), 4));
    j.marca({QStringLiteral("1"), QStringLiteral("4")});
    QCOMPARE(j.marcadas(), (QStringList{"1", "4"}));

    j->sbt_SaldoContasGraficoClick();
    // An empty preview hook lets the chart print without showing anything.
    GraficoPaginado::definePrevia([](GraficoPaginado &, QWidget *) {});
    j->sbt_SaldoContasImprimirClick();
    j->sbt_SaldoContasCancelarClick();

    QCOMPARE(j.contas(), (QStringList{"1", "2", "4"}));
    QCOMPARE(j->ds_SaldoContas->title(0), titulo);
    // After Cancel, the bold column and the header text return to the account column, with the
    // order's marker.
    QCOMPARE(j->ds_SaldoContas->colunaNegrito(), 0);
    QCOMPARE(j->ds_SaldoContas->headerData(0, Qt::Horizontal).toString(), titulo);
    // The row marker stands on account 4's row again, the dataset with it.
    QCOMPARE(g->currentIndex().row(), 2);
    QCOMPARE(j.dados()->recNo(), 2);
    QCOMPARE(j.marcadas(), (QStringList{"1", "4"}));
}

void TstFrmSaldoContas::relatorioEPlanilha()
{
    Janela j;
    // French, so the report's and the sheet's texts are checked in that language.
    QVERIFY(j.prepara(QStringLiteral("F")));
    j->sbt_SaldoContasPesquisarClick();
    int paginas = 0;
    QStringList textos;
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
        paginas = r.pageCount();
        textos = r.pages().first().texts();
    });
    j->sbt_SaldoContasImprimirClick();
    // Three result rows fit on a single report page.
    QCOMPARE(paginas, 1);
    QVERIFY(textos.contains(QStringLiteral("Rapport de Solde des Comptes 1 to 4 jusqu´à 15/03/2024")));
    // The report names the order and shows the total balance of 5,27.
    QVERIFY(textos.contains(QStringLiteral("Compte en Ordre Croissant")));
    QVERIFY(textos.contains(QStringLiteral("5,27")));

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("saldo.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    // A sheet written without trouble must show no message.
    CaixaMensagemRoteirizada caixa;
    j->sbt_ExportaExcelClick();
    QVERIFY(caixa.chamadas().isEmpty());
    const QJsonObject c = firstSheet(dumpXlsx(arquivo)).value(QStringLiteral("cells")).toObject();
    // Row 12 is the totals row: its label in French in A12, and the balance total 5,27 in E12.
    QCOMPARE(c.value(QStringLiteral("A12")).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Totaux ->"));
    QCOMPARE(c.value(QStringLiteral("E12")).toObject().value(QStringLiteral("value")).toDouble(), 5.27);

    // A target the file choice lets through but the sheet cannot be
    // written to (its folder is gone) is told with the reason.
    const QString semPasta = dir.filePath(QStringLiteral("apagada/saldo.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(semPasta); });
    j->sbt_ExportaExcelClick();
    // Exactly one message is shown. It starts with the French PlanilhaNaoGravada text and names
    // the missing folder, and no file is left behind.
    QCOMPARE(caixa.chamadas().size(), 1);
    const QString recusa = caixa.chamadas().last().texto;
    QVERIFY2(recusa.startsWith(RelCadastrosTexts::PlanilhaNaoGravada.em(QStringLiteral("F"))), qPrintable(recusa));
    QVERIFY2(recusa.contains(QStringLiteral("apagada")), qPrintable(recusa));
    QVERIFY(!QFileInfo::exists(semPasta));

    // A folder under the chosen name is refused by the file choice, told too.
    caixa.limpa();
    const QString pasta = dir.filePath(QStringLiteral("pasta.xlsx"));
    QVERIFY(QDir().mkpath(pasta));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(pasta); });
    j->sbt_ExportaExcelClick();
    // The folder is left untouched, and one message is shown.
    QVERIFY(QFileInfo(pasta).isDir());
    QCOMPARE(caixa.chamadas().size(), 1);
}

// The report, the sheet and the chart's print are built under the wait
// cursor; the default one is back when each ends, also after a sheet that
// could not be written (told while the wait stands).
void TstFrmSaldoContas::cursorDeEsperaAoConstruir()
{
    Janela j;
    QVERIFY(j.prepara(QStringLiteral("F")));
    j->sbt_SaldoContasPesquisarClick();
    // Qt::WaitCursor as an int, to compare with CursorDoPrograma. After each step below, -1 stands
    // for no cursor override.
    const int espera = Qt::WaitCursor;
    QList<int> vistos;
    // The preview hook records the cursor at the moment the report is shown.
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { vistos << CursorDoPrograma(); });
    j->sbt_SaldoContasImprimirClick();
    QCOMPARE(vistos, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);

    QTemporaryDir dir;
    QString arquivo = dir.filePath(QStringLiteral("saldo.xlsx"));
    // The file-choice hook records the cursor when the chooser is asked. The -1 expected below
    // shows the choice is made before the wait cursor is set.
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) {
        vistos << CursorDoPrograma();
        return std::optional<QString>(arquivo);
    });
    // This box records the cursor at the moment each message is shown.
    CaixaQueVeOCursor caixa;
    vistos.clear();
    j->sbt_ExportaExcelClick();
    QVERIFY(QFileInfo::exists(arquivo));
    QCOMPARE(vistos, QList<int>{-1});
    QCOMPARE(CursorDoPrograma(), -1);
    // The hook captured arquivo by reference, so the next export receives this path inside a
    // missing folder.
    arquivo = dir.filePath(QStringLiteral("apagada/saldo.xlsx"));
    j->sbt_ExportaExcelClick();
    // The failure is told while the wait cursor stands, and the cursor is reset afterwards.
    QCOMPARE(caixa.cursores, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);

    // The chart's print is checked the same way in chart mode.
    j->sbt_SaldoContasGraficoClick();
    QCOMPARE(j->ModoSaldoContas(), QStringLiteral("G"));
    vistos.clear();
    GraficoPaginado::definePrevia([&](GraficoPaginado &, QWidget *) { vistos << CursorDoPrograma(); });
    j->sbt_SaldoContasImprimirClick();
    QCOMPARE(vistos, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);
}

void TstFrmSaldoContas::calculadora()
{
    Janela j;
    QVERIFY(j.prepara());
    // Writes krv.ini in the program folder, truncating it, with a calculator line of program and
    // arguments.
    QFile ini(PastaPrograma + QStringLiteral("krv.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[KRV]\nCalculadora=xcalc -geometry 200x200\n");
    ini.close();
    QString programa;
    // The start hook records the program instead of starting it, and reports false.
    Calculadora::DefineInicio([&](const QString &p, const QStringList &) {
        programa = p;
        return false;
    });
    CaixaMensagemRoteirizada caixa;
    j->sbt_Calculadora->click();
    // Only "xcalc" reaches the program argument, out of "xcalc -geometry 200x200". No message box
    // is shown after the false return.
    QCOMPARE(programa, QStringLiteral("xcalc"));
    QVERIFY(caixa.chamadas().isEmpty());
}

void TstFrmSaldoContas::registro()
{
    Janela j;
    QVERIFY(j.prepara());
    FabricaJanela fabrica;
    // The registration calls back once per item, and only the factory for "SaldoContas1" is kept.
    RegistraJanelasResumos([&](const QString &item, FabricaJanela f) {
        if (item == QLatin1String("SaldoContas1"))
            fabrica = std::move(f);
    });
    // An empty factory would mean the item was never registered.
    QVERIFY(fabrica);
    QWidget principal;
    // The dialog is owned by d, which is declared after principal and so is destroyed before its
    // parent.
    std::unique_ptr<QDialog> d(fabrica(&principal));
    // The factory must build a TfrmSaldoContas, not just some dialog.
    QVERIFY(qobject_cast<TfrmSaldoContas *>(d.get()));
}

// QTEST_MAIN creates the application and runs the slots, and the moc include supplies the Q_OBJECT
// code for the class defined in this file.
QTEST_MAIN(TstFrmSaldoContas)
#include "tst_frmsaldocontas.moc"
