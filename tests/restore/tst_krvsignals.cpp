// krv ended by a termination signal (SIGTERM, SIGINT) as by the restore
// program's close request: modal windows cancelled without their handlers,
// the main window closed, a normal exit, and the database file let go of
// and whole. Runs the stand-in that starts as krv does (it can open modal
// windows) and the real program, each on a fresh copy of the database, on
// an X server of its own (the hidden close-request window tells when the
// real program is up).
#include "support.h"

#include "restore/safecopy.h"
#include "restore/windowcloser.h"
#include "tests/support/testdatabase.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <csignal>

class TestKrvSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standInQuitsInOrder_data();
    void standInQuitsInOrder();
    void krvQuits_data();
    void krvQuits();
    void krvQuitsFromTheConnectionError_data();
    void krvQuitsFromTheConnectionError();

private:
    // The database was let go of and the engine attaches it again.
    static void databaseWhole(const QString &path);
};

void TestKrvSignals::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestKrvSignals::databaseWhole(const QString &path)
{
    FileLock probe;
    QCOMPARE(probe.tryLock(path), FileLock::Locked);
    probe.release();
    EngineHolder engine;
    QVERIFY(engine.start(path));
}

void TestKrvSignals::standInQuitsInOrder_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sequence");
    const QString alone = QStringLiteral("main window freed\nended 0\n");
    // Both modal windows return as cancelled, and so does the box the code
    // after them opens; the main window goes after they have all returned.
    const QString modal = QStringLiteral("question returned 0\ndialog returned 0\nnotice returned 0\n") + alone;
    QTest::newRow("SIGTERM, main window only") << int(SIGTERM) << QStringList{} << alone;
    QTest::newRow("SIGINT, main window only") << int(SIGINT) << QStringList{} << alone;
    QTest::newRow("SIGTERM, modal windows open") << int(SIGTERM) << QStringList{"--modal"} << modal;
    QTest::newRow("SIGINT, modal windows open") << int(SIGINT) << QStringList{"--modal"} << modal;
}

void TestKrvSignals::standInQuitsInOrder()
{
    QFETCH(int, signalNumber);
    QFETCH(QStringList, arguments);
    QFETCH(QString, sequence);
    TestDatabase db;
    QVERIFY(db.isValid());
    QVERIFY(!db.writeConnectionFile().isEmpty());

    StandIn krv;
    krv.setProgram(QStringLiteral(KRV_SIGNAL_STANDIN));
    krv.setWorkingDirectory(db.folder());
    QVERIFY2(krv.start(arguments), qPrintable(krv.output()));
    // Up, with the database attached and held.
    FileLock probe;
    QCOMPARE(probe.tryLock(db.path()), FileLock::Busy);

    QCOMPARE(::kill(pid_t(krv.processId()), signalNumber), 0);
    QVERIFY2(krv.waitForEnd(5000), qPrintable(krv.output()));
    QCOMPARE(krv.exitStatus(), QProcess::NormalExit);
    QCOMPARE(krv.exitCode(), 0);
    const QString output = krv.output();
    QVERIFY2(output.endsWith(sequence), qPrintable(output));
    // Nothing is saved and none of the windows' own handlers runs.
    QVERIFY(!output.contains("saved"));
    QVERIFY(!output.contains("handler ran"));
    databaseWhole(db.path());
}

void TestKrvSignals::krvQuits_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestKrvSignals::krvQuits()
{
    QFETCH(int, signalNumber);
    TestDatabase db;
    QVERIFY(db.isValid());
    QVERIFY(!db.writeConnectionFile().isEmpty());

    QProcess krv;
    krv.setWorkingDirectory(db.folder());
    krv.setProcessChannelMode(QProcess::ForwardedChannels);
    krv.start(QStringLiteral(KRV_BIN_DIR "/krv"), {});
    QVERIFY(krv.waitForStarted(5000));
    // The close-request window comes once the database is attached,
    // upgraded and the signal handlers are in place.
    const WindowCloser closer(QStringLiteral("Krv"));
    QVERIFY(waitUntil([&] { return closer.windowExists() || krv.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(krv.state(), QProcess::Running);

    QCOMPARE(::kill(pid_t(krv.processId()), signalNumber), 0);
    QVERIFY2(krv.waitForFinished(5000), "krv goes on after the signal");
    QCOMPARE(krv.exitStatus(), QProcess::NormalExit);
    QCOMPARE(krv.exitCode(), 0);
    QVERIFY(!closer.windowExists());
    databaseWhole(db.path());
}

// The connection's error box shows (the connection file names a file that
// is no database, which the client library still tried to attach): the
// signals end the program there too.
void TestKrvSignals::krvQuitsFromTheConnectionError_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestKrvSignals::krvQuitsFromTheConnectionError()
{
    QFETCH(int, signalNumber);
    TestDatabase db;
    QVERIFY(db.isValid());
    QVERIFY(!db.writeConnectionFile().isEmpty());
    {
        QFile f(db.path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("this is a plain text file, not a database\n").repeated(200));
    }

    QProcess krv;
    krv.setWorkingDirectory(db.folder());
    krv.setProcessChannelMode(QProcess::ForwardedChannels);
    krv.start(QStringLiteral(KRV_BIN_DIR "/krv"), {});
    QVERIFY(krv.waitForStarted(5000));
    const WindowCloser box(QStringLiteral("Atenção"));
    QVERIFY(waitUntil([&] { return box.windowExists() || krv.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(krv.state(), QProcess::Running);

    QCOMPARE(::kill(pid_t(krv.processId()), signalNumber), 0);
    QVERIFY2(krv.waitForFinished(5000), "krv goes on after the signal");
    QCOMPARE(krv.exitStatus(), QProcess::NormalExit);
    QVERIFY(!box.windowExists());
}

QTEST_MAIN(TestKrvSignals)
#include "tst_krvsignals.moc"
