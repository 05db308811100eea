// A date typed whole into a date editor is the date it keeps, also when the
// day typed does not exist in the month the editor showed before.

#include "platform/datesectionclick.h"
#include "platform/datetypedwhole.h"
#include "tests/support/cliquedata.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

class TestDateTypedWhole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qApp->installEventFilter(&m_click);
        qApp->installEventFilter(&m_typed);
    }

    // keys: as typed, "\t" for Tab, "\b" for Backspace. atOnce: the field shows
    // the date kept as soon as the last key is typed. leaves: the last Tab
    // leaves the field.
    void typedAfterClick_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("caret");   // where the click puts the caret in "dd/MM/yyyy"
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("kept");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<bool>("leaves");
        const QDate oct(2025, 10, 1);
        // As people type a date: separators, one-digit parts, Tab.
        QTest::newRow("31/12 over November") << QDate(2025, 11, 30) << 1 << "31/12/2025" << QDate(2025, 12, 31) << true << false;
        QTest::newRow("slashes") << oct << 1 << "15/03/2024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("one-digit parts") << oct << 1 << "5/3/2024" << QDate(2024, 3, 5) << true << false;
        QTest::newRow("one-digit day") << oct << 0 << "1/03/2024" << QDate(2024, 3, 1) << true << false;
        QTest::newRow("points") << oct << 1 << "1.3.2024" << QDate(2024, 3, 1) << true << false;
        QTest::newRow("dashes") << oct << 1 << "15-03-2024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("tabs") << oct << 1 << "15\t03\t2024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("tabs after one digit") << oct << 1 << "5\t3\t2024" << QDate(2024, 3, 5) << true << false;
        QTest::newRow("tab after the year leaves") << oct << 1 << "15\t03\t2024\t" << QDate(2024, 3, 15) << true << true;
        QTest::newRow("from the month clicked") << oct << 4 << "12/2024" << QDate(2024, 12, 1) << true << false;
        // A whole date typed after a click on the month or the year.
        const QDate dec(2025, 12, 31);
        const QDate dec26(2026, 12, 15);
        QTest::newRow("month clicked, slashes") << dec << 4 << "15/03/2024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("year clicked, slashes") << dec << 8 << "15/03/2024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("year clicked over a leap day") << QDate(2024, 2, 29) << 8 << "31/12/2025" << QDate(2025, 12, 31) << true << false;
        QTest::newRow("month clicked, eight digits") << dec << 4 << "15032024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("year clicked, eight digits") << dec << 8 << "15032024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("month clicked, one-digit parts") << dec26 << 4 << "5/3/2024" << QDate(2024, 3, 5) << true << false;
        QTest::newRow("year clicked, one-digit parts") << dec26 << 8 << "5/3/2024" << QDate(2024, 3, 5) << true << false;
        QTest::newRow("month clicked, tabs") << dec26 << 4 << "5\t3\t2024\t" << QDate(2024, 3, 5) << true << true;
        QTest::newRow("month clicked, 31 Feb") << dec << 4 << "31/02/2025" << QDate(2025, 2, 28) << true << false;
        // A whole date typed with separators, read part by part between them.
        QTest::newRow("day clicked, month first") << dec26 << 1 << "12/31/2025" << QDate(2025, 3, 12) << true << false;
        QTest::newRow("year clicked, month first") << dec26 << 8 << "12/31/2025" << QDate(2025, 3, 12) << true << false;
        QTest::newRow("month clicked, month first") << dec26 << 4 << "03/15/2024" << QDate(2024, 1, 3) << true << false;
        QTest::newRow("month clicked, 30 as a month") << dec26 << 4 << "02/30/2024" << QDate(2024, 3, 2) << true << false;
        QTest::newRow("month clicked, 35 as a day") << dec26 << 4 << "35/03/2024" << QDate(2024, 3, 3) << true << false;
        QTest::newRow("day clicked, month first, as before") << dec26 << 1 << "03/15/2024" << QDate(2024, 1, 3) << true << false;
        // Only the parts from the one clicked.
        QTest::newRow("month clicked, month and year") << dec26 << 4 << "03/2024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("year clicked, year") << dec26 << 8 << "2024" << QDate(2024, 12, 15) << true << false;
        // From the year, the digits past its four are dropped until eight
        // digits spell a whole date.
        QTest::newRow("year clicked, fifth digit dropped") << dec26 << 8 << "20245" << QDate(2024, 12, 15) << true << false;
        QTest::newRow("year clicked, three digits past it dropped") << dec26 << 8 << "2024555" << QDate(2024, 12, 15) << true << false;
        QTest::newRow("year clicked, eight digits over December") << dec26 << 8 << "15032024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("year clicked, five nines") << dec26 << 8 << "99999" << QDate(9999, 12, 15) << true << false;
        QTest::newRow("year clicked, digit dropped, tab") << dec26 << 8 << "20245\t" << QDate(2024, 12, 15) << true << true;
        QTest::newRow("month clicked, month and year, tab") << dec26 << 4 << "03\t2024\t" << QDate(2024, 3, 15) << true << true;
        QTest::newRow("backspace") << oct << 1 << "15/03/2025\b4" << QDate(2024, 3, 15) << true << false;
        // The day typed is kept whatever month or year was on show.
        QTest::newRow("leap day over December") << QDate(2026, 12, 15) << 1 << "29022024" << QDate(2024, 2, 29) << true << false;
        QTest::newRow("leap day with slashes") << QDate(2026, 12, 15) << 1 << "29/02/2024" << QDate(2024, 2, 29) << true << false;
        QTest::newRow("31 Dec over November") << QDate(2025, 11, 30) << 1 << "31122025" << QDate(2025, 12, 31) << true << false;
        QTest::newRow("29 Feb of a leap year") << QDate(2025, 2, 28) << 1 << "29022024" << QDate(2024, 2, 29) << true << false;
        QTest::newRow("31 Jan over April") << QDate(2026, 4, 30) << 0 << "31012026" << QDate(2026, 1, 31) << true << false;
        QTest::newRow("30 Mar over February") << QDate(2025, 2, 28) << 2 << "30032025" << QDate(2025, 3, 30) << true << false;
        QTest::newRow("day and month only") << QDate(2025, 11, 30) << 1 << "3112" << QDate(2025, 12, 31) << true << false;
        QTest::newRow("31 Jan over February") << QDate(2025, 2, 28) << 1 << "31/01/2025" << QDate(2025, 1, 31) << true << false;
        QTest::newRow("30 Apr over a leap February") << QDate(2024, 2, 29) << 1 << "30042024" << QDate(2024, 4, 30) << true << false;
        QTest::newRow("3rd over February") << QDate(2025, 2, 28) << 1 << "03052025" << QDate(2025, 5, 3) << true << false;
        QTest::newRow("3/ over February") << QDate(2025, 2, 28) << 1 << "3/5/2025" << QDate(2025, 5, 3) << true << false;
        QTest::newRow("year last makes it a leap day") << QDate(2023, 2, 28) << 1 << "29022028" << QDate(2028, 2, 29) << true << false;
        QTest::newRow("plain date") << QDate(2022, 6, 28) << 1 << "15032024" << QDate(2024, 3, 15) << true << false;
        QTest::newRow("the 31st over a long month") << QDate(2025, 1, 10) << 1 << "31122025" << QDate(2025, 12, 31) << true << false;
        // Keys that spell no date: the date kept is on show at once.
        QTest::newRow("31 Feb") << QDate(2025, 11, 30) << 1 << "31/02/2025" << QDate(2025, 2, 28) << true << false;
        QTest::newRow("29 Feb of a common year") << QDate(2025, 2, 28) << 1 << "29022023" << QDate(2023, 2, 28) << true << false;
        QTest::newRow("day alone") << QDate(2025, 11, 30) << 1 << "31" << QDate(2025, 11, 30) << true << false;
        // A short year is read in 2000-2099, shown whole once the field is left.
        QTest::newRow("two-digit year") << oct << 1 << "15/03/24" << QDate(2024, 3, 15) << false << false;
        QTest::newRow("two-digit year, tab") << oct << 1 << "15/03/24\t" << QDate(2024, 3, 15) << true << true;
    }

    void typedAfterClick()
    {
        QFETCH(QDate, shown);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QDate, kept);
        QFETCH(bool, atOnce);
        QFETCH(bool, leaves);
        QDateEdit *edit = makeEditor(shown);
        clickAt(edit, caret);
        type(keys);
        const QString text = kept.toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(edit->date(), kept);
        if (atOnce)
            QCOMPARE(line(edit)->text(), text);
        QCOMPARE(QApplication::focusWidget(), leaves ? static_cast<QWidget *>(m_other) : edit);
        // Leaving the field keeps it.
        m_other->setFocus();
        QCOMPARE(edit->date(), kept);
        QCOMPARE(line(edit)->text(), text);
    }

    // While a part is typed, the field shows it as typed and the date it
    // would keep if left there.
    void shownWhileTyped_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("selected");
        QTest::newRow("day typed") << QDate(2025, 10, 1) << 1 << "15" << "15/10/2025" << QDate(2025, 10, 15) << "10";
        QTest::newRow("half a day") << QDate(2025, 10, 1) << 1 << "1" << "01/10/2025" << QDate(2025, 10, 1) << "";
        QTest::newRow("half a year") << QDate(2025, 10, 1) << 1 << "15/03/20" << "15/03/20" << QDate(2020, 3, 15) << "";
        QTest::newRow("leap day, half a year") << QDate(2026, 12, 15) << 1 << "29/02/2" << "29/02/2" << QDate(2002, 2, 28) << "";
        QTest::newRow("month ended by itself") << QDate(2025, 10, 1) << 1 << "1503" << "15/03/2025" << QDate(2025, 3, 15) << "2025";
        // From the month, a day that is no month: the month to type next.
        QTest::newRow("month clicked, a day") << QDate(2025, 12, 31) << 4 << "15" << "15/12/2025" << QDate(2025, 12, 15) << "12";
        QTest::newRow("month clicked, half a year") << QDate(2025, 12, 31) << 4 << "15/03/20" << "15/03/20" << QDate(2020, 3, 15) << "";
        QTest::newRow("year clicked, day and month") << QDate(2025, 12, 31) << 8 << "5/3/" << "05/03/2025" << QDate(2025, 3, 5) << "2025";
        QTest::newRow("year clicked, digits past the year") << QDate(2026, 12, 15) << 8 << "2024555" << "15/12/2024" << QDate(2024, 12, 15) << "2024";
        QTest::newRow("year clicked, half an eight-digit date") << QDate(2026, 12, 15) << 8 << "250320" << "15/12/2503" << QDate(2503, 12, 15) << "2503";
    }

    void shownWhileTyped()
    {
        QFETCH(QDate, shown);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QString, selected);
        QDateEdit *edit = makeEditor(shown);
        clickAt(edit, caret);
        type(keys);
        QCOMPARE(line(edit)->text(), text);
        QCOMPARE(edit->date(), date);
        QCOMPARE(line(edit)->selectedText(), selected);
    }

    // A digit typed is never lost: a click inside the same field keeps it.
    void clickKeeps_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("kept");
        QTest::newRow("a 3 over February") << QDate(2025, 2, 28) << "3" << QDate(2025, 2, 3);
        QTest::newRow("half a year") << QDate(2025, 10, 1) << "15/03/20" << QDate(2020, 3, 15);
    }

    void clickKeeps()
    {
        QFETCH(QDate, shown);
        QFETCH(QString, keys);
        QFETCH(QDate, kept);
        QDateEdit *edit = makeEditor(shown);
        clickAt(edit, 1);
        type(keys);
        clickAt(edit, 7);
        QCOMPARE(edit->date(), kept);
        QCOMPARE(line(edit)->text(), kept.toString(QStringLiteral("dd/MM/yyyy")));
        m_other->setFocus();
        QCOMPARE(edit->date(), kept);
    }

    // A day lowered and then left behind is not brought back later: another
    // visit, a click or a key other than typing starts afresh.
    void dayForgotten_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("focus elsewhere and back") << 0;
        QTest::newRow("a click") << 1;
        QTest::newRow("an arrow key") << 2;
    }

    void dayForgotten()
    {
        QFETCH(int, how);
        QDateEdit *edit = makeEditor(QDate(2025, 11, 30));
        clickAt(edit, 1);
        QTest::keyClicks(edit, QStringLiteral("31"));
        QCOMPARE(edit->date(), QDate(2025, 11, 30));
        switch (how) {
        case 0:
            m_other->setFocus();
            edit->setFocus();
            edit->setSelectedSection(QDateTimeEdit::MonthSection);
            break;
        case 1:
            clickAt(edit, 4);
            break;
        case 2:
            QTest::keyClick(edit, Qt::Key_Right);
            edit->setSelectedSection(QDateTimeEdit::MonthSection);
            break;
        }
        QTest::keyClicks(edit, QStringLiteral("12"));
        QCOMPARE(edit->date(), QDate(2025, 12, 30));
    }

    // Typing the day again replaces the remembered one.
    void dayRetyped()
    {
        QDateEdit *edit = makeEditor(QDate(2025, 11, 30));
        clickAt(edit, 1);
        QTest::keyClicks(edit, QStringLiteral("31"));
        clickAt(edit, 1);
        QTest::keyClicks(edit, QStringLiteral("15012026"));
        QCOMPARE(edit->date(), QDate(2026, 1, 15));
    }

    // A first 3 over February, then the field is left: the 3rd, as Qt has it.
    void threeLeftOverFebruary()
    {
        QDateEdit *edit = makeEditor(QDate(2025, 2, 28));
        clickAt(edit, 1);
        QTest::keyClicks(edit, QStringLiteral("3"));
        m_other->setFocus();
        QCOMPARE(edit->date(), QDate(2025, 2, 3));
    }

    // The editor's range still holds.
    void outsideRange()
    {
        QDateEdit *edit = makeEditor(QDate(2025, 11, 30));
        edit->setMaximumDate(QDate(2025, 12, 30));
        clickAt(edit, 1);
        QTest::keyClicks(edit, QStringLiteral("31122025"));
        QCOMPARE(edit->date(), QDate(2025, 12, 30));
    }

    // A date the program puts into the field ends any typing under way:
    // leaving or clicking the field, or typing again, keeps that date.
    void datePutByProgram_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("how");   // 0 set while focused, 1 while disabled, 2 day selected only
        QTest::addColumn<QDate>("put");
        QTest::addColumn<int>("then");  // 0 leave, 1 click the year, 2 type "20" from the day
        QTest::addColumn<QDate>("kept");
        const QDate dec5(2026, 12, 5);
        const QDate dec16(2026, 12, 16);
        QTest::newRow("a day, left") << "07" << 0 << dec5 << 0 << dec5;
        QTest::newRow("a day, clicked") << "07" << 0 << dec5 << 1 << dec5;
        QTest::newRow("half a year, left") << "20/12/24" << 0 << dec16 << 0 << dec16;
        QTest::newRow("half a year, typed again") << "20/12/24" << 0 << dec16 << 2 << QDate(2026, 12, 20);
        QTest::newRow("while disabled, left") << "09" << 1 << QDate(2026, 12, 8) << 0 << QDate(2026, 12, 8);
        QTest::newRow("while disabled, typed again") << "24" << 1 << dec16 << 2 << QDate(2026, 12, 20);
        // The same date put back, only the day selected: the next keys start
        // from the day, as the selection shows.
        QTest::newRow("same date, day selected") << "16" << 2 << dec16 << 2 << QDate(2026, 12, 20);
    }

    void datePutByProgram()
    {
        QFETCH(QString, keys);
        QFETCH(int, how);
        QFETCH(QDate, put);
        QFETCH(int, then);
        QFETCH(QDate, kept);
        QDateEdit *edit = makeEditor(QDate(2026, 12, 16));
        clickAt(edit, 1);
        type(keys);
        if (how == 1) {
            edit->setEnabled(false);
            edit->setDate(put);
            edit->setEnabled(true);
            edit->setFocus();
        } else {
            edit->setDate(put);
        }
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        QCOMPARE(edit->date(), put);
        switch (then) {
        case 0:
            m_other->setFocus();
            break;
        case 1:
            clickAt(edit, 8);
            break;
        case 2:
            type(QStringLiteral("20"));
            m_other->setFocus();
            break;
        }
        QCOMPARE(edit->date(), kept);
        QCOMPARE(line(edit)->text(), kept.toString(QStringLiteral("dd/MM/yyyy")));
    }

    void cleanup()
    {
        delete m_window;
    }

private:
    QDateEdit *makeEditor(const QDate &date)
    {
        m_window = new QWidget;
        auto *edit = new QDateEdit(date, m_window);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setCalendarPopup(true);
        edit->setGeometry(10, 10, 110, 24);
        m_other = new QLineEdit(m_window);
        m_other->setGeometry(10, 40, 110, 24);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("window not exposed");
        m_other->setFocus();
        return edit;
    }

    static QLineEdit *line(QDateEdit *edit) { return edit->findChild<QLineEdit *>(); }

    // Keys as the user types them, each to the widget that has the focus.
    static void type(const QString &keys)
    {
        for (const QChar c : keys) {
            QWidget *target = QApplication::focusWidget();
            if (c == QLatin1Char('\t'))
                QTest::keyClick(target, Qt::Key_Tab);
            else if (c == QLatin1Char('\b'))
                QTest::keyClick(target, Qt::Key_Backspace);
            else
                QTest::keyClicks(target, QString(c));
        }
    }

    static void clickAt(QDateEdit *edit, int caret)
    {
        QVERIFY2(CliqueNaData(edit, caret), "no point of the editor puts the caret there");
    }

    DateSectionClick m_click;
    DateTypedWhole m_typed;
    QWidget *m_window = nullptr;
    QLineEdit *m_other = nullptr;
};

QTEST_MAIN(TestDateTypedWhole)
#include "tst_datetypedwhole.moc"
