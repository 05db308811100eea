// A click into a date editor selects the section under it, so the digits
// typed next replace that section.

#include "platform/datesectionclick.h"
#include "tests/support/cliquedata.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

// Tests that DateSectionClick, installed as an application-wide event filter, lets a click choose
// which section of a "dd/MM/yyyy" date editor the next typed digits replace. Each row of
// typedAfterClick builds an editor over the date 28/06/2022, clicks it through CliqueNaData at a
// point that puts the caret at the given index, types the keys and compares the resulting date.
// dragSelectionKept checks that a mouse release leaves an existing selection as it was.
class TestDateSectionClick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed once on the application, before any editor exists, so the widgets of every row
        // pass their events through it.
        qApp->installEventFilter(&m_filter);
    }

    void typedAfterClick_data()
    {
        QTest::addColumn<int>("caret");   // where the click puts the caret in "dd/MM/yyyy"
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        // The whole date from the day on: each full section moves to the next.
        QTest::newRow("in the day") << 1 << QStringLiteral("15032024") << QDate(2024, 3, 15);
        QTest::newRow("before the day") << 0 << QStringLiteral("15032024") << QDate(2024, 3, 15);
        QTest::newRow("after the day") << 2 << QStringLiteral("15032024") << QDate(2024, 3, 15);
        // Caret 4 falls inside "06", so "11" replaces the month only: 28/06/2022 becomes
        // 28/11/2022.
        QTest::newRow("in the month") << 4 << QStringLiteral("11") << QDate(2022, 11, 28);
        QTest::newRow("in the year") << 8 << QStringLiteral("2031") << QDate(2031, 6, 28);
        // Caret 10 is past the last character, yet the year still takes the keys.
        QTest::newRow("at the end") << 10 << QStringLiteral("1999") << QDate(1999, 6, 28);
    }

    void typedAfterClick()
    {
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QWidget window;
        auto *edit = new QDateEdit(QDate(2022, 6, 28), &window);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setCalendarPopup(true);
        edit->setGeometry(10, 10, 110, 24);
        auto *other = new QLineEdit(&window);
        other->setGeometry(10, 40, 110, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus starts in the other field, so the editor gains focus from the click itself.
        other->setFocus();

        QVERIFY2(CliqueNaData(edit, caret), "no point of the editor puts the caret there");
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->date(), date);
    }

    // Text the user selects by dragging stays selected.
    void dragSelectionKept()
    {
        QDateEdit edit(QDate(2022, 6, 28));
        edit.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit.resize(110, 24);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        auto *line = edit.findChild<QLineEdit *>();
        line->setSelection(0, 5);
        // Only a release is sent, with no press before it; the five characters selected above must
        // survive it.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 10), line->mapToGlobal(QPointF(4, 10)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &release);
        QCOMPARE(line->selectedText(), QStringLiteral("28/06"));
    }

private:
    DateSectionClick m_filter;
};

QTEST_MAIN(TestDateSectionClick)
#include "tst_datesectionclick.moc"
