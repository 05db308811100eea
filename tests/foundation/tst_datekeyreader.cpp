// The keys typed into a date field, read the way people type a date.

#include "platform/datekeys.h"

#include <QTest>

Q_DECLARE_METATYPE(DateKeyReader::Part)

class TestDateKeyReader : public QObject
{
    Q_OBJECT

private slots:
    // keys: digits and separators as typed, "\t" for Tab, "\b" for Backspace.
    void spelled_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<DateKeyReader::Part>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<DateKeyReader::Part>("next");

        const auto D = DateKeyReader::Day;
        const auto M = DateKeyReader::Month;
        const auto Y = DateKeyReader::Year;
        const QDate oct(2025, 10, 1);
        // Eight digits, whatever the month on show.
        QTest::newRow("eight digits") << QDate(2025, 11, 30) << D << "31122025" << QDate(2025, 12, 31) << Y;
        QTest::newRow("leap day over December") << QDate(2026, 12, 15) << D << "29022024" << QDate(2024, 2, 29) << Y;
        QTest::newRow("31 Jan over February") << QDate(2025, 2, 28) << D << "31012025" << QDate(2025, 1, 31) << Y;
        QTest::newRow("30 Mar over February") << QDate(2025, 2, 28) << D << "30032025" << QDate(2025, 3, 30) << Y;
        QTest::newRow("3rd over February") << QDate(2025, 2, 28) << D << "03052025" << QDate(2025, 5, 3) << Y;
        // Separators, after whole parts and after one digit.
        QTest::newRow("slashes") << oct << D << "15/03/2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("31/12 over November") << QDate(2025, 11, 30) << D << "31/12/2025" << QDate(2025, 12, 31) << Y;
        QTest::newRow("one-digit parts") << oct << D << "5/3/2024" << QDate(2024, 3, 5) << Y;
        QTest::newRow("one-digit day, 1 then slash") << oct << D << "1/1/2024" << QDate(2024, 1, 1) << Y;
        QTest::newRow("points") << oct << D << "1.3.2024" << QDate(2024, 3, 1) << Y;
        QTest::newRow("dashes") << oct << D << "01-3-2024" << QDate(2024, 3, 1) << Y;
        QTest::newRow("3 then slash over February") << QDate(2025, 2, 28) << D << "3/4/2025" << QDate(2025, 4, 3) << Y;
        // Tab between the parts.
        QTest::newRow("tabs") << oct << D << "15\t03\t2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("tabs after one digit") << oct << D << "1\t1\t2024" << QDate(2024, 1, 1) << Y;
        QTest::newRow("tab after a part typed whole") << oct << D << "1503\t2024" << QDate(2024, 3, 15) << Y;
        // A separator alone moves on: the part keeps the shown date's.
        QTest::newRow("day kept, month typed") << oct << D << "/03/2024" << QDate(2024, 3, 1) << Y;
        // Typing from the part clicked.
        QTest::newRow("from the month") << oct << M << "12/2024" << QDate(2024, 12, 1) << Y;
        QTest::newRow("from the year") << oct << Y << "2024" << QDate(2024, 10, 1) << Y;
        QTest::newRow("month over a 31st") << QDate(2025, 1, 31) << M << "02" << QDate(2025, 2, 28) << Y;
        // A whole date typed from the month or the year part: day, month and year.
        const QDate dec(2025, 12, 31);
        const QDate dec26(2026, 12, 15);
        QTest::newRow("month, slashes") << dec << M << "15/03/2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("year, slashes") << dec << Y << "15/03/2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("year, over a leap day") << QDate(2024, 2, 29) << Y << "31/12/2025" << QDate(2025, 12, 31) << Y;
        QTest::newRow("month, eight digits") << dec << M << "15032024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("month, eight digits from 12") << dec << M << "12032024" << QDate(2024, 3, 12) << Y;
        QTest::newRow("year, eight digits") << dec << Y << "15032024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("year, eight digits over a leap day") << QDate(2024, 2, 29) << Y << "31122025" << QDate(2025, 12, 31) << Y;
        QTest::newRow("month, one-digit parts") << dec26 << M << "5/3/2024" << QDate(2024, 3, 5) << Y;
        QTest::newRow("month, 1/1") << dec26 << M << "1/1/2024" << QDate(2024, 1, 1) << Y;
        QTest::newRow("year, one-digit parts") << dec26 << Y << "5/3/2024" << QDate(2024, 3, 5) << Y;
        QTest::newRow("month, tabs") << dec << M << "15\t03\t2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("month, tabs after one digit") << dec26 << M << "5\t3\t2024" << QDate(2024, 3, 5) << Y;
        QTest::newRow("month, day kept") << dec26 << M << "/03/2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("month, day alone") << dec << M << "15" << QDate(2025, 12, 15) << M;
        QTest::newRow("month, 31 Feb") << dec << M << "31/02/2025" << QDate(2025, 2, 28) << Y;
        QTest::newRow("year, day and separator") << dec << Y << "15/" << QDate(2025, 12, 15) << M;
        QTest::newRow("year, day and month") << dec << Y << "15/03" << QDate(2025, 3, 15) << Y;
        QTest::newRow("year, one-digit day and month") << dec << Y << "5/3" << QDate(2025, 3, 5) << Y;
        // Only the parts from the one clicked: read from there.
        QTest::newRow("month, month and year") << dec26 << M << "03/2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("month, one-digit month and year") << dec26 << M << "3/2024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("month, month and year whole") << dec26 << M << "032024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("year, year") << dec26 << Y << "2024" << QDate(2024, 12, 15) << Y;
        QTest::newRow("month, fifth year digit refused") << oct << M << "12/20245" << QDate(2024, 12, 1) << Y;
        // From the year, the digits past its four are dropped until eight
        // digits spell a whole date.
        QTest::newRow("year, fifth digit dropped") << dec26 << Y << "20245" << QDate(2024, 12, 15) << Y;
        QTest::newRow("year, three digits past it dropped") << dec26 << Y << "2024555" << QDate(2024, 12, 15) << Y;
        QTest::newRow("year, eight digits over December") << dec26 << Y << "15032024" << QDate(2024, 3, 15) << Y;
        QTest::newRow("year, five nines") << dec26 << Y << "99999" << QDate(9999, 12, 15) << Y;
        QTest::newRow("year, separator then a fifth digit") << dec26 << Y << "2024/5" << QDate(2024, 12, 15) << Y;
        QTest::newRow("year, backspace after a digit dropped") << dec26 << Y << "20245\b3" << QDate(2023, 12, 15) << Y;
        QTest::newRow("year, eight digits after a backspace") << dec26 << Y << "1503\b32024" << QDate(2024, 3, 15) << Y;
        // A whole date typed with separators is read part by part between
        // them, whatever part was clicked: a digit a part cannot take is
        // dropped there, never carried into the year.
        QTest::newRow("day, month first") << dec26 << D << "12/31/2025" << QDate(2025, 3, 12) << Y;
        QTest::newRow("year, month first") << dec26 << Y << "12/31/2025" << QDate(2025, 3, 12) << Y;
        QTest::newRow("month, month first") << dec26 << M << "03/15/2024" << QDate(2024, 1, 3) << Y;
        QTest::newRow("month, 30 as a month") << dec26 << M << "02/30/2024" << QDate(2024, 3, 2) << Y;
        QTest::newRow("month, 35 as a day") << dec26 << M << "35/03/2024" << QDate(2024, 3, 3) << Y;
        QTest::newRow("day, month first, as before") << dec26 << D << "03/15/2024" << QDate(2024, 1, 3) << Y;
        QTest::newRow("day, 45 as a day") << dec26 << D << "45/3/2024" << QDate(2024, 3, 4) << Y;
        QTest::newRow("day, tab then slash") << dec26 << D << "12\t31/2025" << QDate(2025, 3, 12) << Y;
        QTest::newRow("day, month first after backspace") << dec26 << D << "12/31\b1/2025" << QDate(2025, 3, 12) << Y;
        // Keys that spell no date: the nearest one.
        QTest::newRow("31 Feb") << QDate(2025, 11, 30) << D << "31/02/2025" << QDate(2025, 2, 28) << Y;
        QTest::newRow("29 Feb of a common year") << QDate(2024, 2, 29) << D << "29022023" << QDate(2023, 2, 28) << Y;
        QTest::newRow("day alone past the month") << QDate(2025, 11, 30) << D << "31" << QDate(2025, 11, 30) << M;
        QTest::newRow("two-digit year") << oct << D << "15/03/24" << QDate(2024, 3, 15) << Y;
        QTest::newRow("one-digit year") << oct << D << "15/03/5" << QDate(2005, 3, 15) << Y;
        QTest::newRow("three-digit year") << oct << D << "15/03/202" << QDate(2002, 3, 15) << Y;
        QTest::newRow("day 0") << oct << D << "0" << QDate(2025, 10, 1) << D;
        QTest::newRow("day 00 refused") << oct << D << "0015" << QDate(2025, 5, 1) << Y;
        QTest::newRow("month 0") << oct << D << "15/0" << QDate(2025, 1, 15) << M;
        QTest::newRow("fifth year digit refused") << oct << D << "150320245" << QDate(2024, 3, 15) << Y;
        // A digit that makes no day or month is refused.
        QTest::newRow("day 35 refused") << oct << D << "35" << QDate(2025, 10, 3) << D;
        QTest::newRow("month 19 refused") << oct << D << "1519" << QDate(2025, 1, 15) << M;
        // Separators and Tab on the year move no further.
        QTest::newRow("separator on the year") << oct << D << "15/03/20/24" << QDate(2024, 3, 15) << Y;
        // Backspace takes back the last digit, also across a part that ended by itself.
        QTest::newRow("backspace in the year") << oct << D << "15/03/2025\b4" << QDate(2024, 3, 15) << Y;
        QTest::newRow("backspace into the day") << oct << D << "15\b6/03/2024" << QDate(2024, 3, 16) << Y;
        QTest::newRow("backspace past the month") << oct << D << "1503\b\b4/2024" << QDate(2024, 4, 15) << Y;
    }

    void spelled()
    {
        QFETCH(QDate, shown);
        QFETCH(DateKeyReader::Part, from);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(DateKeyReader::Part, next);
        DateKeyReader reader;
        reader.start(shown, from);
        for (const QChar c : keys) {
            if (c == QLatin1Char('\t'))
                reader.tab();
            else if (c == QLatin1Char('\b'))
                reader.backspace();
            else if (c.isDigit())
                reader.digit(c.digitValue());
            else
                QCOMPARE(reader.separator(), DateKeyReader::Outcome::Taken);
        }
        QCOMPARE(reader.date(), date);
        QCOMPARE(reader.part(), next);
    }

    // What each key does to the field: taken, refused, handed back or leaving it.
    void outcomes()
    {
        const QDate oct(2025, 10, 1);
        DateKeyReader reader;
        reader.start(oct, DateKeyReader::Day);
        QCOMPARE(reader.backspace(), DateKeyReader::Outcome::NotMine);
        QCOMPARE(reader.digit(0), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.digit(0), DateKeyReader::Outcome::Refused);
        QVERIFY(reader.partUnderway());
        QCOMPARE(reader.digit(5), DateKeyReader::Outcome::Taken);
        QVERIFY(!reader.partUnderway());
        // The month ended by itself: Tab only closes it, a second one moves on.
        QCOMPARE(reader.digit(1), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.digit(2), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.part(), DateKeyReader::Year);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Leaves);
        for (int d : {2, 0, 2, 4})
            QCOMPARE(reader.digit(d), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.digit(1), DateKeyReader::Outcome::Refused);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Leaves);
        QCOMPARE(reader.date(), QDate(2024, 12, 5));
        reader.stop();
        QCOMPARE(reader.digit(1), DateKeyReader::Outcome::NotMine);
    }

    // From the month, Tab after a day and a month moves on to the year; Tab
    // after the year leaves the field, as after a month and a year.
    void tabsFromTheMonth()
    {
        DateKeyReader reader;
        reader.start(QDate(2026, 12, 15), DateKeyReader::Month);
        QCOMPARE(reader.digit(5), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.digit(3), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.part(), DateKeyReader::Year);
        QCOMPARE(reader.date(), QDate(2026, 3, 5));
        for (int d : {2, 0, 2, 4})
            QCOMPARE(reader.digit(d), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Leaves);
        QCOMPARE(reader.date(), QDate(2024, 3, 5));

        reader.start(QDate(2026, 12, 15), DateKeyReader::Month);
        for (int d : {0, 3})
            QCOMPARE(reader.digit(d), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Taken);
        for (int d : {2, 4})
            QCOMPARE(reader.digit(d), DateKeyReader::Outcome::Taken);
        QCOMPARE(reader.tab(), DateKeyReader::Outcome::Leaves);
        QCOMPARE(reader.date(), QDate(2024, 3, 15));
    }
};

QTEST_APPLESS_MAIN(TestDateKeyReader)
#include "tst_datekeyreader.moc"
