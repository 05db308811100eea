#include "core/coredicao.h"
#include "core/globals.h"
#include "core/moneyedit.h"
#include "tests/support/mostradointeiro.h"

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
    void virgulaSobreSelecao_data();
    void virgulaSobreSelecao();
    void decimalDoTeclado_data();
    void decimalDoTeclado();
    void pontoDigitado_data();
    void pontoDigitado();
    void cliqueNoZero_data();
    void cliqueNoZero();
    void valorInteiroForaDoFoco_data();
    void valorInteiroForaDoFoco();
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
    IdiomaAtual = QStringLiteral("P");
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
    QTest::newRow("typing into a grouped amount") << "1.234,5" << "9" << "1.234,59";
    QTest::newRow("point refused in a grouped amount") << "1234" << "." << "1234";
    // No amount above 999.999.999.999,99, what the amount columns keep.
    QTest::newRow("the largest amount") << "" << "999999999999,99" << "999999999999,99";
    QTest::newRow("thirteenth integer digit refused") << "" << "9999999999999,99" << "999999999999,99";
    QTest::newRow("thirteenth digit into a grouped amount refused") << "999.999.999.999" << "9" << "999.999.999.999";
    QTest::newRow("decimals after twelve integer digits") << "999999999999" << ",999" << "999999999999,99";
    // No third decimal: it is refused, not cut without a word when left.
    QTest::newRow("third decimal refused") << "" << "1,995" << "1,99";
    QTest::newRow("third decimal into a grouped amount refused") << "1.234,50" << "9" << "1.234,50";
    QTest::newRow("third decimal of the largest refused") << "" << "999999999999,999" << "999999999999,99";
    QTest::newRow("leading zeros count for nothing") << "0" << "999999999999" << "0999999999999";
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
    QTest::newRow("the largest amount grouped") << "" << -1 << "999.999.999.999,99" << "999.999.999.999,99";
    QTest::newRow("seventeen digits refused whole") << "" << -1 << "12345678901234567" << "";
    QTest::newRow("seventeen digits over all refused") << "0,00" << -2 << "12345678901234567" << "0,00";
    QTest::newRow("twenty digits and decimals refused") << "" << -1 << "98765432109876543,21" << "";
    QTest::newRow("digits that make thirteen refused") << "123" << -1 << "4567890123" << "123";
    QTest::newRow("thirteen grouped refused") << "" << -1 << "1.000.000.000.000,00" << "";
    QTest::newRow("three decimals refused whole") << "" << -1 << "1,995" << "";
    QTest::newRow("three decimals over all refused") << "0,00" << -2 << "1.234,567" << "0,00";
    QTest::newRow("decimals that make three refused") << "12,5" << -1 << "55" << "12,5";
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

// A comma typed over a selection: the one comma rule is the text's that
// results, so a comma over the selected comma is the decimal comma.
void TestMoneyEdit::virgulaSobreSelecao_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("inicio"); // the selection; -1 none, the cursor at the end
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("deixado");

    QTest::newRow(",75 over a selected 0,00") << "0,00" << 0 << 4 << ",75" << ",75" << "0,75";
    QTest::newRow(",75 over a selected 0,50") << "0,50" << 0 << 4 << ",75" << ",75" << "0,75";
    QTest::newRow(",75 into an empty field") << "" << -1 << 0 << ",75" << ",75" << "0,75";
    QTest::newRow("over the selected comma and decimals") << "12,50" << 2 << 3 << ",7" << "12,7" << "12,70";
    QTest::newRow("over a grouped amount's comma") << "1.234,56" << 5 << 2 << ",9" << "1.234,96" << "1.234,96";
    QTest::newRow("refused while a comma stays") << "12,50" << 0 << 2 << ",7" << "7,50" << "7,50";
    QTest::newRow("refused past the comma, no selection") << "0,00" << -1 << 0 << ",7" << "0,00" << "0,00";
}

void TestMoneyEdit::virgulaSobreSelecao()
{
    QFETCH(QString, inicial);
    QFETCH(int, inicio);
    QFETCH(int, tamanho);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(QString, deixado);

    m_edit->setText(inicial);
    if (inicio < 0)
        m_edit->end(false);
    else
        m_edit->setSelection(inicio, tamanho);
    QTest::keyClicks(m_edit, teclas);
    QCOMPARE(m_edit->text(), texto);
    m_outro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_outro->hasFocus());
    QCOMPARE(m_edit->text(), deixado);
}

// The keypad's decimal key gives a point (or a comma, by the keyboard's
// layout): it types the comma, under the one comma rule. The main
// keyboard's point stays refused.
void TestMoneyEdit::decimalDoTeclado_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<bool>("selecionado");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<bool>("teclado");
    QTest::addColumn<QString>("texto");

    QTest::newRow("keypad point") << "" << false << '.' << true << "1234,56";
    QTest::newRow("keypad comma") << "" << false << ',' << true << "1234,56";
    QTest::newRow("keypad point over a selected 0,00") << "0,00" << true << '.' << true << "1234,56";
    QTest::newRow("keypad point after a comma refused") << "9," << false << '.' << true << "9,12";
    QTest::newRow("main keyboard point refused") << "" << false << '.' << false << "123456";
}

void TestMoneyEdit::decimalDoTeclado()
{
    QFETCH(QString, inicial);
    QFETCH(bool, selecionado);
    QFETCH(char, decimal);
    QFETCH(bool, teclado);
    QFETCH(QString, texto);

    m_edit->setText(inicial);
    if (selecionado)
        m_edit->selectAll();
    else
        m_edit->end(false);
    QTest::keyClicks(m_edit, QStringLiteral("1234"));
    QTest::keyClick(m_edit, decimal, teclado ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClicks(m_edit, QStringLiteral("56"));
    QCOMPARE(m_edit->text(), texto);
}

// In English the point typed on the main keyboard is the decimal mark,
// under the one comma and two decimals rules; in the other languages it is
// dropped, so 1.234,56 typed is 1234,56. A paste is taken as before.
void TestMoneyEdit::pontoDigitado_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");

    QTest::newRow("English: amount and cents") << "I" << "" << "60.00" << "60,00";
    QTest::newRow("English: half") << "I" << "" << "0.5" << "0,5";
    QTest::newRow("English: third decimal refused") << "I" << "" << "2.005" << "2,00";
    QTest::newRow("English: point after the comma refused") << "I" << "12,5" << "." << "12,5";
    QTest::newRow("English: second point refused") << "I" << "" << "1.2.3" << "1,23";
    QTest::newRow("English: thousands typed as elsewhere") << "I" << "" << "1.234,56" << "1,23";
    QTest::newRow("Portuguese: point dropped") << "P" << "" << "1.234,56" << "1234,56";
    QTest::newRow("Portuguese: 60.00") << "P" << "" << "60.00" << "6000";
    QTest::newRow("Spanish: point dropped") << "E" << "" << "0.5" << "05";
    QTest::newRow("Italian: point dropped") << "T" << "" << "2.005" << "2005";
}

void TestMoneyEdit::pontoDigitado()
{
    QFETCH(QString, idioma);
    QFETCH(QString, inicial);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);

    IdiomaAtual = idioma;
    m_edit->setText(inicial);
    m_edit->end(false);
    QTest::keyClicks(m_edit, teclas);
    QCOMPARE(m_edit->text(), texto);
    // A point typed over a selection that holds the comma takes its place.
    if (idioma == QLatin1String("I")) {
        m_edit->setText(QStringLiteral("12,50"));
        m_edit->setSelection(2, 3);
        QTest::keyClicks(m_edit, QStringLiteral(".7"));
        QCOMPARE(m_edit->text(), QStringLiteral("12,7"));
    }
    // The program's own grouped amount is still taken whole when pasted.
    m_edit->clear();
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    m_edit->paste();
    QCOMPARE(m_edit->text(), QStringLiteral("1.234,56"));
}

// A click that enters the field on the zero amount selects it whole
// wherever it falls, so the first key replaces it; another amount keeps
// the caret where the click put it.
void TestMoneyEdit::cliqueNoZero_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<bool>("esquerda"); // the click at the text's left end; else past its right end
    QTest::addColumn<QString>("texto");

    QTest::newRow("0,00 at the left") << "0,00" << true << "10";
    QTest::newRow("0,00 at the right") << "0,00" << false << "10";
    QTest::newRow("0 at the right") << "0" << false << "10";
    QTest::newRow("empty") << "" << true << "10";
    QTest::newRow("another amount at the left") << "12,35" << true << "1012,35";
    QTest::newRow("another amount at the right") << "12,3" << false << "12,31";
}

void TestMoneyEdit::cliqueNoZero()
{
    QFETCH(QString, inicial);
    QFETCH(bool, esquerda);
    QFETCH(QString, texto);

    m_edit->setFixedWidth(120);
    m_outro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_outro->hasFocus());
    m_edit->setText(inicial);
    const QPoint ponto(esquerda ? 3 : m_edit->width() - 4, m_edit->height() / 2);
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, ponto);
    QTRY_VERIFY(m_edit->hasFocus());
    QTest::keyClicks(m_edit, QStringLiteral("10"));
    QCOMPARE(m_edit->text(), texto);
    // A click into the field that has the focus already does the same: the
    // zero amount is taken whole, another amount keeps the caret clicked.
    m_edit->setText(inicial);
    QVERIFY(m_edit->hasFocus());
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, ponto);
    QTest::keyClicks(m_edit, QStringLiteral("10"));
    QCOMPARE(m_edit->text(), texto);
}

// Away from the focus the whole amount shows, drawn smaller when the
// field's width cannot hold it; typed in, the field's own font is back.
void TestMoneyEdit::valorInteiroForaDoFoco_data()
{
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("deixado");
    QTest::addColumn<bool>("menor");

    QTest::newRow("ten digits in 80") << 80 << "999999999,99" << "999999999,99" << true;
    QTest::newRow("ten digits grouped, set, in 80") << 80 << "999.999.999,99" << "999.999.999,99" << true;
    QTest::newRow("eight digits in 80") << 80 << "12345960" << "12345960,00" << true;
    QTest::newRow("short amount in 80") << 80 << "1,5" << "1,50" << false;
    QTest::newRow("ten digits in 160") << 160 << "999999999,99" << "999999999,99" << false;
}

void TestMoneyEdit::valorInteiroForaDoFoco()
{
    QFETCH(int, largura);
    QFETCH(QString, digitado);
    QFETCH(QString, deixado);
    QFETCH(bool, menor);

    QFont fonte = m_edit->font();
    fonte.setPixelSize(13);
    m_edit->setFont(fonte);
    m_edit->setAlignment(Qt::AlignRight);
    m_edit->setFixedWidth(largura);
    m_edit->setFixedHeight(21);
    QTRY_VERIFY(m_edit->hasFocus());
    m_edit->clear();
    // Typed; a grouped amount is set from code, as windows show one.
    if (digitado.contains(u'.'))
        m_edit->setText(digitado);
    else
        QTest::keyClicks(m_edit, digitado);
    QCOMPARE(m_edit->font().pixelSize(), 13);
    m_outro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_outro->hasFocus());
    QCOMPARE(m_edit->text(), deixado);
    QVERIFY(MostradoInteiro(m_edit));
    QCOMPARE(m_edit->font().pixelSize() < 13, menor);
    QCOMPARE(m_edit->font().family(), fonte.family());
    // Back in the field, its own font; and again smaller once left.
    m_edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->font().pixelSize(), 13);
    m_outro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_outro->hasFocus());
    QVERIFY(MostradoInteiro(m_edit));
    // A font the window sets is the field's own from then on.
    fonte.setPixelSize(11);
    m_edit->setFont(fonte);
    QVERIFY(MostradoInteiro(m_edit));
    m_edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->font().pixelSize(), 11);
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
