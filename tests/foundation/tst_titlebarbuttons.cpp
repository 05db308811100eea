// The window manager hints that allow a window only the title-bar buttons
// its flags name.

#include "platform/titlebarbuttons.h"

#include <QTest>

class TestTitleBarButtons : public QObject
{
    Q_OBJECT

private slots:
    void hints_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<bool>("title");
        // The program's windows: a title and no button at all.
        QTest::newRow("dialog, title only")
            << int(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) << true << false << false << true;
        QTest::newRow("dialog with its close button")
            << int(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) << true
            << true << false << true;
        QTest::newRow("window with minimise")
            << int(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) << true
            << false << true << true;
        // Left to Qt: the usual buttons, popups, frameless windows.
        QTest::newRow("plain dialog") << int(Qt::Dialog) << false << false << false << false;
        QTest::newRow("popup") << int(Qt::Popup | Qt::CustomizeWindowHint) << false << false << false << false;
        QTest::newRow("frameless")
            << int(Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint) << false << false << false << false;
    }

    void hints()
    {
        QFETCH(int, flags);
        QFETCH(bool, given);
        QFETCH(bool, close);
        QFETCH(bool, minimise);
        QFETCH(bool, title);
        const TitleBarButtons::Hints h = TitleBarButtons::hintsFor(Qt::WindowFlags(flags));
        QCOMPARE(h.flags != 0, given);
        if (!given)
            return;
        QCOMPARE(h.flags, 3ul);               // functions and decorations both given
        QVERIFY(h.functions & 4ul);           // it still moves
        QCOMPARE(bool(h.functions & 32ul), close);
        QCOMPARE(bool(h.functions & 8ul), minimise);
        QCOMPARE(bool(h.decorations & 32ul), minimise);
        QCOMPARE(bool(h.decorations & 8ul), title);
        QVERIFY(!(h.functions & 16ul));       // no maximise was named
    }
};

QTEST_MAIN(TestTitleBarButtons)
#include "tst_titlebarbuttons.moc"
