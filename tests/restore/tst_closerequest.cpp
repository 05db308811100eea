// krv's side of the close request: the hidden window titled after the
// program file, served even while modal windows are open, and the orderly
// quit it leads to. Runs on an X server of its own with the krv stand-in,
// which keeps the real close-request window.
#include "support.h"

#include "platform/closerequest.h"
#include "restore/windowcloser.h"

#include <QGuiApplication>
#include <QTest>

class TestCloseRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleForProgram_data();
    void titleForProgram();
    void hiddenWindowTitledAfterProgram();
    void closeRequestQuits_data();
    void closeRequestQuits();
    void nothingOnOtherPlatforms();
};

void TestCloseRequest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestCloseRequest::titleForProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::newRow("krv") << "/opt/krv/krv" << "Krv";
    QTest::newRow("upper case with extension") << "C:/KRV/KRV.exe" << "Krv";
    QTest::newRow("mixed case") << "/usr/bin/kRv" << "Krv";
    QTest::newRow("another name") << "/opt/krv/krv2" << "Krv2";
    QTest::newRow("two dots") << "/opt/krv/krv.bin.exe" << "Krv.bin";
}

void TestCloseRequest::titleForProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, title);
    QCOMPARE(CloseRequestWindow::titleForProgram(program), title);
}

void TestCloseRequest::hiddenWindowTitledAfterProgram()
{
    StandIn krv;
    QVERIFY(krv.start());
    QVERIFY2(krv.output().contains("title Krv active 1"), qPrintable(krv.output()));
    // Found by its title, letter case ignored, as the restore program looks for it.
    WindowCloser closer(QStringLiteral("KRV"));
    QVERIFY(closer.hasDisplay());
    QCOMPARE(closer.findWindows().size(), 1);
    QCOMPARE(WindowCloser(QStringLiteral("krv")).findWindows().size(), 1);
    QCOMPARE(WindowCloser(QStringLiteral("KR")).findWindows().size(), 0);
}

void TestCloseRequest::closeRequestQuits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("main window only") << QStringList{} << "quit function\nmain window freed\nended\n";
    // A dialog with a question box over it, both waiting in their own loops:
    // both return as cancelled, and so does the box the code after them
    // opens; the quit function comes after they have all returned.
    QTest::newRow("modal windows open")
        << QStringList{"--modal"}
        << "question returned 0\ndialog returned 0\nnotice returned 0\n"
           "quit function\nmain window freed\nended\n";
}

void TestCloseRequest::closeRequestQuits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, sequence);
    StandIn krv;
    QVERIFY(krv.start(arguments));
    WindowCloser closer(QStringLiteral("KRV"));
    QCOMPARE(closer.requestClose(), 1);
    QVERIFY2(krv.waitForEnd(5000), qPrintable(krv.output()));
    QCOMPARE(krv.exitStatus(), QProcess::NormalExit);
    QCOMPARE(krv.exitCode(), 0);
    const QString output = krv.output();
    QVERIFY2(output.endsWith(sequence), qPrintable(output));
    // Nothing is saved and none of the windows' own handlers runs.
    QVERIFY(!output.contains("saved"));
    QVERIFY(!output.contains("handler ran"));
    QVERIFY(!closer.windowExists());
}

void TestCloseRequest::nothingOnOtherPlatforms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    StandIn krv;
    QVERIFY(krv.start({}, environment));
    QVERIFY2(krv.output().contains("active 0"), qPrintable(krv.output()));
    QVERIFY(!WindowCloser(QStringLiteral("KRV")).windowExists());
}

QTEST_MAIN(TestCloseRequest)
#include "tst_closerequest.moc"
