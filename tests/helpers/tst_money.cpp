/*
 * Checks how the money type turns typed text, database text, query values and cents into an
 * amount, and how it writes amounts back out. Each test slot has a _data slot that lists rows; the
 * test slot fetches one row's columns and compares the call's result with that row. cents() is
 * compared with qint64 values, so the rows probe both ends of that range. The readers and writers
 * are also checked against each other: what toString, toDecimalText and toSqlValue produce must
 * read back as the same amount. The last slots cover the edit normaliser and the two display
 * handlers built on the type.
 */
#include "core/formatavalor.h"
#include "core/money.h"

#include <QTest>

#include <limits>

// The one money type: what the edits and the database hand it, and how it
// shows amounts.
class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fromDecimalText_data();
    void fromDecimalText();
    void fromSqlValue_data();
    void fromSqlValue();
    void toString_data();
    void toString();
    void formataValorEdit_data();
    void formataValorEdit();
    void displayHandlers_data();
    void displayHandlers();
};

// These are the ends of the cents range. Max is 92.233.720.368.547.758,07 as an amount. Min is
// -92.233.720.368.547.758,08, one cent further from zero, which is why the lowest amount gets rows
// of its own.
static constexpr qint64 Max = std::numeric_limits<qint64>::max();
static constexpr qint64 Min = std::numeric_limits<qint64>::min();

// These rows cover the form users type. The comma is the only decimal mark, with at most two
// decimals, and points only group the integer part. Invalid rows carry cents 0, which is never
// compared.
void TestMoney::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("zero") << "0" << true << qint64(0);
    QTest::newRow("one digit") << "7" << true << qint64(700);
    QTest::newRow("one decimal") << "12,5" << true << qint64(1250);
    QTest::newRow("two decimals") << "12,34" << true << qint64(1234);
    QTest::newRow("comma first") << ",5" << true << qint64(50);
    QTest::newRow("comma last") << "12," << true << qint64(1200);
    QTest::newRow("thousands") << "1.234,56" << true << qint64(123456);
    QTest::newRow("millions") << "1.234.567,89" << true << qint64(123456789);
    QTest::newRow("no thousands points") << "1234567,89" << true << qint64(123456789);
    QTest::newRow("leading zeros") << "007,01" << true << qint64(701);
    QTest::newRow("negative") << "-1.234,56" << true << qint64(-123456);
    QTest::newRow("negative cents") << "-0,07" << true << qint64(-7);
    // A point is only ever a grouping mark, so 1.5 reads as 15,00, that is 1500 cents.
    QTest::newRow("point is never decimal") << "1.5" << true << qint64(1500);
    // A group after a point need not have three digits: the points are dropped, so 1.34,50 gives
    // 134,50.
    QTest::newRow("point left after a deleted digit") << "1.34,50" << true << qint64(13450);
    QTest::newRow("largest") << "92.233.720.368.547.758,07" << true << Max;
    // Negating Max gives -92.233.720.368.547.758,07, one cent above Min.
    QTest::newRow("most negative") << "-92233720368547758,07" << true << -Max;
    // Min's magnitude is one cent more than Max. These three rows require the lowest amount to be
    // accepted with points, without points and with leading zeros.
    QTest::newRow("lowest") << "-92.233.720.368.547.758,08" << true << Min;
    QTest::newRow("lowest without points") << "-92233720368547758,08" << true << Min;
    QTest::newRow("lowest with leading zeros") << "-0092233720368547758,08" << true << Min;

    // Anything but digits, points, one comma and a leading minus is refused. That includes blanks,
    // a plus sign, an exponent and non-ASCII digits. A point must also sit between digits of the
    // integer part.
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("minus alone") << "-" << false << qint64(0);
    QTest::newRow("comma alone") << "," << false << qint64(0);
    QTest::newRow("many commas") << "1,2,3" << false << qint64(0);
    // A third decimal is refused, not rounded or cut.
    QTest::newRow("three decimals") << "12,345" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("trailing letter") << "12a" << false << qint64(0);
    QTest::newRow("currency sign") << "R$ 12,00" << false << qint64(0);
    QTest::newRow("inner blank") << "1 234" << false << qint64(0);
    QTest::newRow("leading blank") << " 12" << false << qint64(0);
    QTest::newRow("plus sign") << "+1" << false << qint64(0);
    QTest::newRow("double minus") << "--1" << false << qint64(0);
    QTest::newRow("trailing minus") << "1-" << false << qint64(0);
    QTest::newRow("leading point") << ".5" << false << qint64(0);
    QTest::newRow("trailing point") << "5." << false << qint64(0);
    QTest::newRow("two points") << "1..234" << false << qint64(0);
    QTest::newRow("point before comma") << "1.,5" << false << qint64(0);
    QTest::newRow("point in decimals") << "1,5." << false << qint64(0);
    QTest::newRow("exponent") << "1e3" << false << qint64(0);
    QTest::newRow("other digits") << QString::fromUtf8("١٢") << false << qint64(0);
    // One cent past either end of the range is refused rather than wrapped around.
    QTest::newRow("one cent too large") << "92233720368547758,08" << false << qint64(0);
    QTest::newRow("one cent below the lowest") << "-92233720368547758,09" << false << qint64(0);
    QTest::newRow("ten below the lowest") << "-92.233.720.368.547.759,08" << false << qint64(0);
    QTest::newRow("very negative") << "-99999999999999999999" << false << qint64(0);
    QTest::newRow("very large") << "99999999999999999999" << false << qint64(0);
}

void TestMoney::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, cents);

    const std::optional<Money> m = Money::parse(text);
    QCOMPARE(m.has_value(), valid);
    // cents is compared only for valid rows, so the 0 in refused rows is never checked.
    if (valid)
        QCOMPARE(m->cents(), cents);
}

// These rows cover the database's decimal form. A point is the only decimal mark, there is no
// grouping, and an exponent is allowed. Extra decimals are rounded to the nearest cent.
void TestMoney::fromDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("one decimal") << "1234.5" << true << qint64(123450);
    QTest::newRow("two decimals") << "1234.56" << true << qint64(123456);
    QTest::newRow("negative cents") << "-0.07" << true << qint64(-7);
    QTest::newRow("whole") << "12" << true << qint64(1200);
    QTest::newRow("zero") << "0" << true << qint64(0);
    QTest::newRow("trailing point") << "5." << true << qint64(500);
    QTest::newRow("leading point") << ".5" << true << qint64(50);
    // 1e+06 is 1000000 units, so 100000000 cents.
    QTest::newRow("million as exponent") << "1e+06" << true << qint64(100000000);
    QTest::newRow("exponent and decimals") << "1.5e+14" << true << qint64(15000000000000000);
    QTest::newRow("negative exponent") << "-2.5e-1" << true << qint64(-25);
    QTest::newRow("large") << "123456789012.34" << true << qint64(12345678901234);
    // Halves round away from zero: 0.005 gives 1 cent and -0.005 gives -1, while 0.0049 drops to
    // 0.
    QTest::newRow("half a cent rounds up") << "0.005" << true << qint64(1);
    QTest::newRow("negative half a cent") << "-0.005" << true << qint64(-1);
    QTest::newRow("below half a cent") << "0.0049" << true << qint64(0);
    QTest::newRow("largest") << "92233720368547758.07" << true << Max;
    QTest::newRow("lowest") << "-92233720368547758.08" << true << Min;
    // -92233720368547758.075 rounds to -92233720368547758.08, exactly Min, so it is accepted.
    // -92233720368547758.085 rounds to .09 and is refused below.
    QTest::newRow("rounds to the lowest") << "-92233720368547758.075" << true << Min;
    // With the exponent applied this is -92233720368547758.08, which is Min.
    QTest::newRow("lowest as exponent") << "-9.223372036854775808e+16" << true << Min;

    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("comma") << "1,5" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("exponent alone") << "e5" << false << qint64(0);
    QTest::newRow("exponent without digits") << "1e" << false << qint64(0);
    QTest::newRow("too large") << "1e+20" << false << qint64(0);
    QTest::newRow("one cent too large") << "92233720368547758.08" << false << qint64(0);
    // Rounding 92233720368547758.075 gives .08, one cent past Max.
    QTest::newRow("rounds past the largest") << "92233720368547758.075" << false << qint64(0);
    QTest::newRow("one cent below the lowest") << "-92233720368547758.09" << false << qint64(0);
    QTest::newRow("rounds below the lowest") << "-92233720368547758.085" << false << qint64(0);
}

void TestMoney::fromDecimalText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, cents);

    const std::optional<Money> m = Money::fromDecimalText(text);
    QCOMPARE(m.has_value(), valid);
    if (valid)
        QCOMPARE(m->cents(), cents);
}

// These are values a query may hand back. Null, null text and empty text give no amount. Text is
// read as decimal text, a double is rounded to the cent, an integer counts whole units and a Money
// passes through.
void TestMoney::fromSqlValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("null") << QVariant() << false << qint64(0);
    QTest::newRow("null text") << QVariant(QString()) << false << qint64(0);
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << false << qint64(0);
    QTest::newRow("high precision text") << QVariant(QStringLiteral("1234.5")) << true << qint64(123450);
    QTest::newRow("high precision exponent") << QVariant(QStringLiteral("1e+06")) << true << qint64(100000000);
    QTest::newRow("double") << QVariant(1234.56) << true << qint64(123456);
    QTest::newRow("double negative") << QVariant(-0.07) << true << qint64(-7);
    // 0.1 + 0.2 as a double is not exactly 0.3, yet it must give 30 cents.
    QTest::newRow("double sum of tenths") << QVariant(0.1 + 0.2) << true << qint64(30);
    // An integer is taken as units, not cents: 12 gives 1200.
    QTest::newRow("integer units") << QVariant(qlonglong(12)) << true << qint64(1200);
    QTest::newRow("money") << QVariant::fromValue(Money::fromCents(-99)) << true << qint64(-99);
    QTest::newRow("unreadable text") << QVariant(QStringLiteral("x")) << false << qint64(0);
}

void TestMoney::fromSqlValue()
{
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    QFETCH(qint64, cents);

    const std::optional<Money> m = Money::fromSqlValue(value);
    QCOMPARE(m.has_value(), valid);
    if (valid) {
        QCOMPARE(m->cents(), cents);
        // What we bind reads back as the same amount.
        QCOMPARE(Money::fromSqlValue(m->toSqlValue()), m);
    }
}

// Each amount is written in three forms. The default is grouped, with points every three digits.
// Plain has no points. toDecimalText uses a point as the decimal mark. All three always show two
// decimals.
void TestMoney::toString_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("decimal");

    QTest::newRow("zero") << qint64(0) << "0,00" << "0,00" << "0.00";
    QTest::newRow("one cent") << qint64(1) << "0,01" << "0,01" << "0.01";
    QTest::newRow("minus five cents") << qint64(-5) << "-0,05" << "-0,05" << "-0.05";
    QTest::newRow("below a thousand") << qint64(99999) << "999,99" << "999,99" << "999.99";
    QTest::newRow("a thousand") << qint64(100000) << "1.000,00" << "1000,00" << "1000.00";
    QTest::newRow("thousands") << qint64(123456) << "1.234,56" << "1234,56" << "1234.56";
    QTest::newRow("negative thousands") << qint64(-123450) << "-1.234,50" << "-1234,50" << "-1234.50";
    QTest::newRow("millions") << qint64(123456789012) << "1.234.567.890,12" << "1234567890,12"
                              << "1234567890.12";
    QTest::newRow("largest") << Max << "92.233.720.368.547.758,07" << "92233720368547758,07"
                             << "92233720368547758.07";
    // The rows one cent and one unit inside each end check that the split into units and cents,
    // and the grouping, hold at the limits.
    QTest::newRow("largest less one cent") << Max - 1 << "92.233.720.368.547.758,06" << "92233720368547758,06"
                                           << "92233720368547758.06";
    QTest::newRow("largest less one unit") << Max - 100 << "92.233.720.368.547.757,07"
                                           << "92233720368547757,07" << "92233720368547757.07";
    // Min must print as -92.233.720.368.547.758,08 even though its magnitude is above Max.
    QTest::newRow("lowest") << Min << "-92.233.720.368.547.758,08"
                            << "-92233720368547758,08" << "-92233720368547758.08";
    QTest::newRow("lowest plus one cent") << Min + 1 << "-92.233.720.368.547.758,07"
                                          << "-92233720368547758,07" << "-92233720368547758.07";
    QTest::newRow("lowest plus one unit") << Min + 100 << "-92.233.720.368.547.757,08"
                                          << "-92233720368547757,08" << "-92233720368547757.08";
    QTest::newRow("minus one cent") << qint64(-1) << "-0,01" << "-0,01" << "-0.01";
    QTest::newRow("minus one unit") << qint64(-100) << "-1,00" << "-1,00" << "-1.00";
}

void TestMoney::toString()
{
    QFETCH(qint64, cents);
    QFETCH(QString, grouped);
    QFETCH(QString, plain);
    QFETCH(QString, decimal);

    // The amount is built straight from cents, so these rows test the writers alone.
    const Money m = Money::fromCents(cents);
    QCOMPARE(m.toString(), grouped);
    QCOMPARE(m.toString(Money::Plain), plain);
    QCOMPARE(m.toDecimalText(), decimal);
    // Every amount the type holds reads back from each of its texts.
    QCOMPARE(Money::parse(grouped), m);
    // Each form goes back through its own reader: grouped and plain through parse, decimal through
    // fromDecimalText.
    QCOMPARE(Money::parse(plain), m);
    QCOMPARE(Money::fromDecimalText(decimal), m);
}

// What a money edit holds after it is left, and the amount the program reads
// from it.
void TestMoney::formataValorEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("cents");

    // Blank input becomes 0,00, and surrounding blanks are trimmed before padding.
    QTest::newRow("empty") << "" << "0,00" << true << qint64(0);
    QTest::newRow("blanks") << "   " << "0,00" << true << qint64(0);
    QTest::newRow("zero") << "0" << "0,00" << true << qint64(0);
    QTest::newRow("one digit") << "5" << "5,00" << true << qint64(500);
    QTest::newRow("no comma") << "12" << "12,00" << true << qint64(1200);
    QTest::newRow("surrounding blanks") << " 12 " << "12,00" << true << qint64(1200);
    QTest::newRow("lone comma") << "," << "0,00" << true << qint64(0);
    QTest::newRow("comma first, one digit") << ",5" << "0,50" << true << qint64(50);
    QTest::newRow("comma first, two digits") << ",55" << "0,55" << true << qint64(55);
    QTest::newRow("comma first, more digits") << ",555" << "0,55" << true << qint64(55);
    QTest::newRow("one decimal") << "12,5" << "12,50" << true << qint64(1250);
    QTest::newRow("comma last") << "12," << "12,00" << true << qint64(1200);
    QTest::newRow("two decimals") << "12,34" << "12,34" << true << qint64(1234);
    QTest::newRow("more decimals are cut") << "12,345" << "12,34" << true << qint64(1234);
    QTest::newRow("cut, not rounded") << "12,999" << "12,99" << true << qint64(1299);
    QTest::newRow("thousands kept") << "1.234,5" << "1.234,50" << true << qint64(123450);
    QTest::newRow("thousands, no comma") << "1.234" << "1.234,00" << true << qint64(123400);
    QTest::newRow("negative") << "-5" << "-5,00" << true << qint64(-500);
    // The normaliser only trims, pads and cuts; it does not check the text. As these rows show,
    // 1,2,3 keeps two characters after the first comma and becomes 1,2,. The text abc is padded to
    // abc,00. parse then refuses both.
    QTest::newRow("many commas") << "1,2,3" << "1,2," << false << qint64(0);
    QTest::newRow("letters") << "abc" << "abc,00" << false << qint64(0);
    QTest::newRow("very large") << "99999999999999999999" << "99999999999999999999,00" << false
                                << qint64(0);
}

void TestMoney::formataValorEdit()
{
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QFETCH(bool, valid);
    QFETCH(qint64, cents);

    QCOMPARE(FormataValorEdit(text), normalised);
    // Normalising an already normalised text must change nothing, so a field left twice keeps the
    // same text.
    QCOMPARE(FormataValorEdit(normalised), normalised);
    // The amount is read from the normalised text, as the program reads it once the edit is left.
    const std::optional<Money> m = Money::parse(normalised);
    QCOMPARE(m.has_value(), valid);
    if (valid)
        QCOMPARE(m->cents(), cents);
}

// Both display handlers take a raw query value. No value or empty text shows as blank. Anything
// else, decimal text, a double or an exponent, shows grouped with two decimals.
void TestMoney::displayHandlers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("statement");

    QTest::newRow("no value") << QVariant() << "" << "";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "" << "";
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << "0,00" << "0,00";
    QTest::newRow("decimal text") << QVariant(QStringLiteral("1234.5")) << "1.234,50" << "1.234,50";
    QTest::newRow("double") << QVariant(-1234.5) << "-1.234,50" << "-1.234,50";
    QTest::newRow("million") << QVariant(QStringLiteral("1e+06")) << "1.000.000,00" << "1.000.000,00";
}

void TestMoney::displayHandlers()
{
    QFETCH(QVariant, value);
    QFETCH(QString, listing);
    QFETCH(QString, statement);

    QCOMPARE(formataValor(value), listing);
    QCOMPARE(cds_ImportacaoOFXMOV_VALREAGetText(value), statement);
}

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
