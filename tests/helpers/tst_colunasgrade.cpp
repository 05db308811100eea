/*
 * Checks that the amount column of a grid widens to fit the values in its rows. init builds a
 * 200-row dataset with a name and an amount, a DataSetModel over it, and a grid from GradeDados in
 * a 320 × 220 window, then hands column 1 to ColunaCabeValor. Each data row carries a PassoLinhas
 * that edits, posts, removes, appends or sorts rows. The test applies it, lets events run, and
 * compares the column width with the widest of the starting width and the listed texts, measured
 * bold. cleanup frees the window, model and dataset before the next data row rebuilds them.
 */
#include "core/componentesjanela.h"
#include "core/money.h"
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QAbstractItemModelTester>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

// A change made to the grid's rows before its widths are looked at.
using PassoLinhas = std::function<void(ClientDataSet &)>;
// Lets QTest carry a PassoLinhas in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(PassoLinhas)

// An amount column of a grid grows to the widest value its rows hold, in
// rows out of sight too, and goes back when that value is gone: after an
// edit, a new row, a row removed, and while a row is being edited.
class TestColunasGrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void colunaDeValorSegueAsLinhas_data();
    void colunaDeValorSegueAsLinhas();

private:
    // Created by init and freed by cleanup for each data row; m_grade is used only in between.
    std::unique_ptr<ClientDataSet> m_dados;
    std::unique_ptr<DataSetModel> m_modelo;
    std::unique_ptr<QWidget> m_janela;
    QTableView *m_grade = nullptr;
};

namespace {

// Far more rows than the grid shows at once, so most changed rows are out of sight.
constexpr int Linhas = 200;

// Moves to a row, puts it in edit mode and sets its amount without posting, so the value exists
// only in the row being edited.
PassoLinhas editando(int linha, qint64 centavos)
{
    return [=](ClientDataSet &d) {
        QVERIFY(d.setRecNo(linha));
        d.edit();
        QVERIFY(d.setValue(QStringLiteral("VALOR"), centavos));
    };
}

// The same edit, then posted.
PassoLinhas editada(int linha, qint64 centavos)
{
    const PassoLinhas edita = editando(linha, centavos);
    return [=](ClientDataSet &d) {
        edita(d);
        QVERIFY(d.post());
    };
}

PassoLinhas removida(int linha)
{
    return [=](ClientDataSet &d) {
        QVERIFY(d.setRecNo(linha));
        d.remove();
    };
}

// Appends a row with a name and the given amount, and posts it.
PassoLinhas nova(qint64 centavos)
{
    return [=](ClientDataSet &d) {
        d.append();
        d.setValue(QStringLiteral("NOME"), QStringLiteral("NOVA"));
        d.setValue(QStringLiteral("VALOR"), centavos);
        QVERIFY(d.post());
    };
}

// The steps one after the other, the grid looking at its rows after each.
PassoLinhas emSequencia(const QList<PassoLinhas> &passos)
{
    return [=](ClientDataSet &d) {
        for (const PassoLinhas &p : passos) {
            p(d);
            // A failed check inside a step only returns from that step's lambda, so the sequence
            // stops here.
            if (QTest::currentTestFailed())
                return;
            // Lets the grid react to each step before the next one runs.
            QCoreApplication::processEvents();
        }
    };
}

} // namespace

void TestColunasGrade::initTestCase()
{
    // Amounts shown as the program shows them: "1.234,56".
    ClientDataSet::setDecimalFormatter([](qint64 centavos, int escala) {
        return escala == 2 ? Money::fromCents(centavos).toString(Money::Grouped) : QString();
    });
}

void TestColunasGrade::init()
{
    // Two hundred short amounts, of both signs; the grid shows about ten.
    m_dados = std::make_unique<ClientDataSet>(QStringLiteral("cds_Grade"));
    m_dados->createDataSet({FieldDef::text(QStringLiteral("NOME"), 20), FieldDef::decimal(QStringLiteral("VALOR"))});
    for (int i = 0; i < Linhas; ++i) {
        m_dados->append();
        m_dados->setValue(QStringLiteral("NOME"), QStringLiteral("LINHA %1").arg(i));
        // Every seventh row, row 0 among them, has no amount. The rest hold i × 137 cents,
        // negative on odd rows: row 199 holds -27263, shown as "-272,63".
        m_dados->setValue(QStringLiteral("VALOR"), i % 7 == 0 ? QVariant() : QVariant(qint64((i % 2 ? -1 : 1) * i * 137)));
        QVERIFY(m_dados->post());
    }
    m_modelo = std::make_unique<DataSetModel>(m_dados.get());
    m_modelo->setColumns({QStringLiteral("NOME"), QStringLiteral("VALOR")}, {QStringLiteral("NOME"), QStringLiteral("VALOR")});
    m_janela = std::make_unique<QWidget>();
    m_janela->resize(320, 220);
    m_grade = GradeDados(m_janela.get(), "dbg_Grade", m_modelo.get(), QAbstractItemView::SingleSelection);
    m_grade->setGeometry(0, 0, 320, 220);
    // A narrow start, so the width the test reads is the one ColunaCabeValor sets.
    m_grade->setColumnWidth(1, 60);
    ColunaCabeValor(m_grade, 1, MaiorValor());
    m_janela->show();
    // Waits until the window is shown, so the grid has its layout before any width is read.
    QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
    QCoreApplication::processEvents();
}

void TestColunasGrade::cleanup()
{
    // Window first, as its grid shows the model, and the model before the dataset it reads.
    m_janela.reset();
    m_modelo.reset();
    m_dados.reset();
}

void TestColunasGrade::colunaDeValorSegueAsLinhas_data()
{
    QTest::addColumn<PassoLinhas>("passo");
    // The values the column is to show whole beyond the longest entry's
    // room (none: it keeps that room).
    QTest::addColumn<QStringList>("largos");
    QTest::newRow("short amounts") << PassoLinhas([](ClientDataSet &) {}) << QStringList();
    // Rows 150 and 183 lie far below the rows on screen.
    QTest::newRow("lowest negative out of sight")
        << editada(150, -123456789012345) << QStringList{QStringLiteral("-1.234.567.890.123,45")};
    QTest::newRow("highest out of sight")
        << editada(183, 987654321098765) << QStringList{QStringLiteral("9.876.543.210.987,65")};
    QTest::newRow("both ends past the longest entry")
        << emSequencia({editada(120, -100000000000), editada(190, 9999999999999)})
        << QStringList{QStringLiteral("-1.000.000.000,00"), QStringLiteral("99.999.999.999,99")};
    // Once the widest row is gone the column returns to the base width; with a second wide row
    // present, that row sets the width instead.
    QTest::newRow("the widest row removed")
        << emSequencia({editada(150, -123456789012345), removida(150)}) << QStringList();
    QTest::newRow("the widest of two removed")
        << emSequencia({editada(150, -123456789012345), editada(160, -1000000000000), removida(150)})
        << QStringList{QStringLiteral("-10.000.000.000,00")};
    QTest::newRow("the widest edited back")
        << emSequencia({editada(150, -123456789012345), editada(150, 100)}) << QStringList();
    // An unposted value in the row being edited counts; a cancelled edit no longer does.
    QTest::newRow("being edited") << editando(170, 987654321098765)
                                  << QStringList{QStringLiteral("9.876.543.210.987,65")};
    QTest::newRow("the widest being edited back")
        << emSequencia({editada(150, -123456789012345), editando(150, 100)}) << QStringList();
    QTest::newRow("edit cancelled")
        << emSequencia({editando(170, 987654321098765), [](ClientDataSet &d) { d.cancel(); }}) << QStringList();
    QTest::newRow("a new row") << nova(-55555555555555) << QStringList{QStringLiteral("-555.555.555.555,55")};
    // A descending index on VALOR reorders the rows, and the wide value still sets the width.
    QTest::newRow("sorted by the amount")
        << emSequencia({editada(40, 987654321098765), [](ClientDataSet &d) {
                            d.addIndex(QStringLiteral("VALOR_DESC"), QStringLiteral("VALOR"), true);
                            QVERIFY(d.setIndexName(QStringLiteral("VALOR_DESC")));
                        }})
        << QStringList{QStringLiteral("9.876.543.210.987,65")};
}

void TestColunasGrade::colunaDeValorSegueAsLinhas()
{
    QFETCH(PassoLinhas, passo);
    QFETCH(QStringList, largos);
    // Checks that the model's signals stay consistent through the step, reporting any breach as a
    // test failure.
    QAbstractItemModelTester tester(m_modelo.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QFont negrito = m_grade->font();
    negrito.setBold(true);
    // The room of the longest entry, bold, at least.
    const int base = m_grade->columnWidth(1);
    QVERIFY(base >= LarguraCelula(m_grade, negrito, MaiorValor()));

    passo(*m_dados);
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    // The expected width is the base or the widest listed text, measured bold. When texts are
    // listed it must exceed the base, so the row proves the column grew.
    int esperada = base;
    for (const QString &t : largos)
        esperada = qMax(esperada, LarguraCelulaLinhas(m_grade, negrito, t));
    if (!largos.isEmpty())
        QVERIFY(esperada > base);
    QCOMPARE(m_grade->columnWidth(1), esperada);
    // Every value the rows show fits the column.
    for (int r = 0; r < m_modelo->rowCount(); ++r) {
        const QString texto = m_modelo->index(r, 1).data().toString();
        QVERIFY2(LarguraCelulaLinhas(m_grade, negrito, texto) <= m_grade->columnWidth(1), qPrintable(texto));
    }
}

QTEST_MAIN(TestColunasGrade)
#include "tst_colunasgrade.moc"
