/*
 * Table-driven checks of ValorPorExtenso, which takes a Money built from whole cents, and of
 * ExtensoCentena, which takes three digits as text. The expected strings pin the exact output:
 * capitalised words, "Real" and "Centavo" for exactly one, ", e " between reais and cents, and a
 * closing full stop. The two blanks after "Mil," in some rows are part of what is compared. Zero,
 * negative amounts and amounts from one million reais up all expect an empty string.
 */
#include "core/valorporextenso.h"

#include <QTest>

// The amount in words that the receipts print, word for word, blanks
// included.
class TestValorPorExtenso : public QObject
{
    Q_OBJECT

private slots:
    void valorPorExtenso_data();
    void valorPorExtenso();
    void extensoCentena_data();
    void extensoCentena();
};

void TestValorPorExtenso::valorPorExtenso_data()
{
    // Cents are held as qint64 so that 99999999 and 123456789012 fit. Row names use a decimal
    // comma, so "1234,56" is 123456 cents.
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("words");

    // The examples the receipts are checked against.
    QTest::newRow("1,00") << qint64(100) << "Um Real.";
    QTest::newRow("0,50") << qint64(50) << "Cinquenta Centavos.";
    QTest::newRow("0,01") << qint64(1) << "Um Centavo.";
    QTest::newRow("15,00") << qint64(1500) << "Quinze Reais.";
    QTest::newRow("100,00") << qint64(10000) << "Cem Reais.";
    QTest::newRow("110,00") << qint64(11000) << "Cento e Dez Reais.";
    QTest::newRow("2000,00") << qint64(200000) << "Dois Mil Reais.";
    // The two blanks are compared character for character. The same shape appears for 1001,
    // 1005,01, 1010 and 1100,00, while 1234,56 and 1100,50 have a single blank.
    QTest::newRow("2005,00") << qint64(200500) << "Dois Mil,  e Cinco Reais.";
    QTest::newRow("1234,56") << qint64(123456)
                             << "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos.";
    QTest::newRow("999999,99")
        << qint64(99999999)
        << "Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais, e Noventa e Nove Centavos.";

    // Cents alone and with reais.
    QTest::newRow("0,10") << qint64(10) << "Dez Centavos.";
    QTest::newRow("0,11") << qint64(11) << "Onze Centavos.";
    QTest::newRow("1,01") << qint64(101) << "Um Real, e Um Centavo.";
    QTest::newRow("10,10") << qint64(1010) << "Dez Reais, e Dez Centavos.";
    QTest::newRow("111,11") << qint64(11111) << "Cento e Onze Reais, e Onze Centavos.";
    QTest::newRow("21,00") << qint64(2100) << "Vinte e Um Reais.";
    QTest::newRow("999,00") << qint64(99900) << "Novecentos e Noventa e Nove Reais.";

    // Exact thousands, and thousands with a small or round rest.
    QTest::newRow("1000,00") << qint64(100000) << "Um Mil Reais.";
    QTest::newRow("1000,01") << qint64(100001) << "Um Mil Reais, e Um Centavo.";
    QTest::newRow("2000,50") << qint64(200050) << "Dois Mil Reais, e Cinquenta Centavos.";
    QTest::newRow("1001,00") << qint64(100100) << "Um Mil,  e Um Reais.";
    QTest::newRow("1005,01") << qint64(100501) << "Um Mil,  e Cinco Reais, e Um Centavo.";
    QTest::newRow("1010,00") << qint64(101000) << "Um Mil,  e Dez Reais.";
    QTest::newRow("1100,00") << qint64(110000) << "Um Mil,  e Cem Reais.";
    // Same reais as the row above; with cents present the text after "Mil," changes, and both
    // forms are pinned.
    QTest::newRow("1100,50") << qint64(110050) << "Um Mil, Cem Reais, e Cinquenta Centavos.";
    QTest::newRow("100000,00") << qint64(10000000) << "Cem Mil Reais.";
    QTest::newRow("200000,00") << qint64(20000000) << "Duzentos Mil Reais.";

    // Outside what it writes out.
    QTest::newRow("zero") << qint64(0) << "";
    QTest::newRow("negative") << qint64(-100) << "";
    QTest::newRow("negative cent") << qint64(-1) << "";
    // 100000000 cents is 1000000,00, one cent past the 999999,99 row.
    QTest::newRow("a million") << qint64(100000000) << "";
    QTest::newRow("far beyond") << qint64(123456789012) << "";
}

void TestValorPorExtenso::valorPorExtenso()
{
    QFETCH(qint64, cents);
    QFETCH(QString, words);

    // The amount enters only as whole cents through Money::fromCents, so each row's cents column
    // is the whole input.
    QCOMPARE(ValorPorExtenso(Money::fromCents(cents)), words);
}

void TestValorPorExtenso::extensoCentena_data()
{
    // The digits are always three characters, padded with leading zeros as the rows show; "000"
    // yields an empty string.
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("words");

    QTest::newRow("000") << "000" << "";
    QTest::newRow("001") << "001" << "Um";
    QTest::newRow("003") << "003" << "Tres";
    QTest::newRow("010") << "010" << "Dez";
    QTest::newRow("011") << "011" << "Onze";
    // The spelling "Quatorze" is the one the receipts print and is compared as such.
    QTest::newRow("014") << "014" << "Quatorze";
    QTest::newRow("019") << "019" << "Dezenove";
    QTest::newRow("020") << "020" << "Vinte";
    QTest::newRow("050") << "050" << "Cinquenta";
    QTest::newRow("099") << "099" << "Noventa e Nove";
    // One hundred on its own is "Cem", while 101 and above begin with "Cento e".
    QTest::newRow("100") << "100" << "Cem";
    QTest::newRow("101") << "101" << "Cento e Um";
    QTest::newRow("110") << "110" << "Cento e Dez";
    QTest::newRow("115") << "115" << "Cento e Quinze";
    QTest::newRow("121") << "121" << "Cento e Vinte e Um";
    QTest::newRow("500") << "500" << "Quinhentos";
    QTest::newRow("999") << "999" << "Novecentos e Noventa e Nove";
}

void TestValorPorExtenso::extensoCentena()
{
    QFETCH(QString, digits);
    QFETCH(QString, words);

    QCOMPARE(ExtensoCentena(digits), words);
}

QTEST_APPLESS_MAIN(TestValorPorExtenso)
#include "tst_valorporextenso.moc"
