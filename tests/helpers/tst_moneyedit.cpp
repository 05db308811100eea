#include "core/coredicao.h"
#include "core/moneyedit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

// The money field: what the keyboard and the clipboard may put in it, and
// its text once it is left.
class TestMoneyEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void digitacao_data();
    void digitacao();
    void colar_data();
    void colar();
    void normalizaAoSair_data();
    void normalizaAoSair();
    void coresDoCampo();

private:
    QWidget *m_janela = nullptr;
    MoneyEdit *m_edit = nullptr;
    QLineEdit *m_outro = nullptr;
};

void TestMoneyEdit::init()
{
    m_janela = new QWidget;
    auto *layout = new QVBoxLayout(m_janela);
    m_edit = new MoneyEdit(m_janela);
    m_outro = new QLineEdit(m_janela);
    layout->addWidget(m_edit);
    layout->addWidget(m_outro);
    m_janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_janela));
    m_janela->activateWindow();
    m_edit->setFocus();
}

void TestMoneyEdit::cleanup()
{
    delete m_janela;
    m_janela = nullptr;
}

void TestMoneyEdit::digitacao_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");

    QTest::newRow("digits and one comma") << "" << "12,3,4" << "12,34";
    QTest::newRow("letters, minus and points refused") << "" << "1a2-3.4" << "1234";
    QTest::newRow("second comma refused") << "," << "," << ",";
    QTest::newRow("blank refused") << "" << "1 2" << "12";
    QTest::newRow("typing into a grouped amount") << "1.234,50" << "9" << "1.234,509";
    QTest::newRow("point refused in a grouped amount") << "1234" << "." << "1234";
}

void TestMoneyEdit::digitacao()
{
    QFETCH(QString, inicial);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);

    m_edit->setText(inicial);
    m_edit->end(false);
    QTest::keyClicks(m_edit, teclas);
    QCOMPARE(m_edit->text(), texto);
}

void TestMoneyEdit::colar_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("cursor"); // where it is pasted: -1 the end, -2 over the whole text
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("texto");

    QTest::newRow("amount into empty") << "" << -1 << "1.234,56" << "1.234,56";
    QTest::newRow("amount over all") << "99" << -2 << "1.234,56" << "1.234,56";
    QTest::newRow("digits appended") << "12" << -1 << "345" << "12345";
    QTest::newRow("decimals appended") << "12" << -1 << ",5" << "12,5";
    QTest::newRow("letters refused whole") << "" << -1 << "12a" << "";
    QTest::newRow("minus refused") << "5" << -1 << "-3" << "5";
    QTest::newRow("many commas refused") << "" << -1 << "1,2,3" << "";
    QTest::newRow("second comma refused") << "12,3" << -1 << ",4" << "12,3";
    QTest::newRow("stray point refused") << "" << -1 << "12.34" << "";
    QTest::newRow("stray point over all refused") << "1.234,50" << -2 << "12.34" << "1.234,50";
    QTest::newRow("point that breaks the grouping refused") << "99" << -1 << "1.23" << "99";
    QTest::newRow("point pasted before a comma refused") << ",50" << 0 << "1." << ",50";
    QTest::newRow("digits before a comma") << ",50" << 0 << "12" << "12,50";
    QTest::newRow("leading blank refused") << "" << -1 << " 12" << "";
    QTest::newRow("currency refused") << "" << -1 << "R$ 5,00" << "";
    QTest::newRow("other digits refused") << "" << -1 << QString::fromUtf8("١٢") << "";
}

void TestMoneyEdit::colar()
{
    QFETCH(QString, inicial);
    QFETCH(int, cursor);
    QFETCH(QString, colado);
    QFETCH(QString, texto);

    m_edit->setText(inicial);
    if (cursor == -2)
        m_edit->selectAll();
    else
        m_edit->setCursorPosition(cursor == -1 ? int(inicial.size()) : cursor);
    QApplication::clipboard()->setText(colado);
    QCOMPARE(QApplication::clipboard()->text(), colado);
    m_edit->paste();
    QCOMPARE(m_edit->text(), texto);

    // The keyboard's paste goes the same way.
    m_edit->setText(inicial);
    if (cursor == -2)
        m_edit->selectAll();
    else
        m_edit->setCursorPosition(cursor == -1 ? int(inicial.size()) : cursor);
    QTest::keySequence(m_edit, QKeySequence::Paste);
    QCOMPARE(m_edit->text(), texto);
}

void TestMoneyEdit::normalizaAoSair_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("normaliza");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<qint64>("centavos");

    QTest::newRow("empty") << "" << true << "0,00" << qint64(0);
    QTest::newRow("one decimal") << "12,5" << true << "12,50" << qint64(1250);
    QTest::newRow("more decimals cut") << "12,345" << true << "12,34" << qint64(1234);
    QTest::newRow("grouped") << "1.234,5" << true << "1.234,50" << qint64(123450);
    QTest::newRow("left to the window") << "12,5" << false << "12,5" << qint64(1250);
}

void TestMoneyEdit::normalizaAoSair()
{
    QFETCH(QString, texto);
    QFETCH(bool, normaliza);
    QFETCH(QString, depois);
    QFETCH(qint64, centavos);

    m_edit->setNormalizaAoSair(normaliza);
    m_edit->setFocus();
    m_edit->setText(texto);
    QVERIFY(m_edit->valor().has_value());
    QCOMPARE(m_edit->valor()->cents(), centavos);
    m_outro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_outro->hasFocus());
    QCOMPARE(m_edit->text(), depois);
    QCOMPARE(m_edit->valor()->cents(), centavos);
}

// Light yellow while typed in ($00CEFFFF is blue-green-red), white when left.
void TestMoneyEdit::coresDoCampo()
{
    MudaCorEdit(m_outro);
    QCOMPARE(m_outro->palette().color(QPalette::Base), QColor(255, 255, 206));
    VoltaCorEdit(m_outro);
    QCOMPARE(m_outro->palette().color(QPalette::Base), QColor(Qt::white));
    MudaCorEdit(nullptr);
}

QTEST_MAIN(TestMoneyEdit)
#include "tst_moneyedit.moc"
