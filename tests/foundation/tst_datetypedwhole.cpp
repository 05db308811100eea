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

    void typedAfterClick_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("caret");   // where the click puts the caret in "dd/MM/yyyy"
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("kept");
        // A day the shown month cannot hold, then a month (and year) that can.
        QTest::newRow("31 Dec over November") << QDate(2025, 11, 30) << 1 << "31122025" << QDate(2025, 12, 31);
        QTest::newRow("29 Feb of a leap year") << QDate(2025, 2, 28) << 1 << "29022024" << QDate(2024, 2, 29);
        QTest::newRow("31 Jan over April") << QDate(2026, 4, 30) << 0 << "31012026" << QDate(2026, 1, 31);
        QTest::newRow("30 Mar over February") << QDate(2025, 2, 28) << 2 << "30032025" << QDate(2025, 3, 30);
        QTest::newRow("day and month only") << QDate(2025, 11, 30) << 1 << "3112" << QDate(2025, 12, 31);
        QTest::newRow("31 Jan over February") << QDate(2025, 2, 28) << 1 << "31012025" << QDate(2025, 1, 31);
        QTest::newRow("30 Apr over a leap February") << QDate(2024, 2, 29) << 1 << "30042024" << QDate(2024, 4, 30);
        QTest::newRow("3rd over February") << QDate(2025, 2, 28) << 1 << "03052025" << QDate(2025, 5, 3);
        // Dates that fit as they are typed: as before.
        QTest::newRow("plain date") << QDate(2022, 6, 28) << 1 << "15032024" << QDate(2024, 3, 15);
        QTest::newRow("the 31st over a long month") << QDate(2025, 1, 10) << 1 << "31122025" << QDate(2025, 12, 31);
        // Dates that do not exist once typed whole: lowered on screen.
        QTest::newRow("31 Feb") << QDate(2025, 11, 30) << 1 << "31022025" << QDate(2025, 2, 28);
        QTest::newRow("29 Feb of a common year") << QDate(2025, 2, 28) << 1 << "29022023" << QDate(2023, 2, 28);
        QTest::newRow("day alone") << QDate(2025, 11, 30) << 1 << "31" << QDate(2025, 11, 30);
        // The year typed after the day: the day waits for it.
        QTest::newRow("year last makes it a leap day") << QDate(2023, 2, 28) << 1 << "29022028" << QDate(2028, 2, 29);
    }

    void typedAfterClick()
    {
        QFETCH(QDate, shown);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QDate, kept);
        QDateEdit *edit = makeEditor(shown);
        clickAt(edit, caret);
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->date(), kept);
        QCOMPARE(line(edit)->text(), kept.toString(QStringLiteral("dd/MM/yyyy")));
        // Leaving the field keeps it.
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
