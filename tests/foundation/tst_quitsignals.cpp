#include "platform/quitsignals.h"
#include "tests/support/dmfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// The termination signals in the program's process: the database client
// library takes them when the first database is attached, so the program's
// handlers go in after that and must then be the ones the system calls.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void clientLibraryTakesTheSignalsAtAttach();
    void signalsReachTheEventLoop_data();
    void signalsReachTheEventLoop();
    void secondObjectRefused();

private:
    static struct sigaction current(int signalNumber)
    {
        struct sigaction action = {};
        ::sigaction(signalNumber, nullptr, &action);
        return action;
    }
    static bool sameHandler(const struct sigaction &a, const struct sigaction &b)
    {
        return (a.sa_flags & SA_SIGINFO) == (b.sa_flags & SA_SIGINFO)
            && ((a.sa_flags & SA_SIGINFO) ? a.sa_sigaction == b.sa_sigaction : a.sa_handler == b.sa_handler);
    }
};

void TestQuitSignals::clientLibraryTakesTheSignalsAtAttach()
{
    // Runs first: nothing has been attached in this process yet. The test
    // library's own crash handlers are taken off first.
    for (int signalNumber : {SIGTERM, SIGINT}) {
        ::signal(signalNumber, SIG_DFL);
        QVERIFY(current(signalNumber).sa_handler == SIG_DFL && !(current(signalNumber).sa_flags & SA_SIGINFO));
    }
    DataModuleFixture f;
    QVERIFY(f.start());
    for (int signalNumber : {SIGTERM, SIGINT}) {
        const struct sigaction action = current(signalNumber);
        QVERIFY2((action.sa_flags & SA_SIGINFO) || action.sa_handler != SIG_DFL,
                 "the client library no longer takes the signal at attach");
        QVERIFY(!QuitSignals::handles(signalNumber));
    }
}

void TestQuitSignals::signalsReachTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestQuitSignals::signalsReachTheEventLoop()
{
    QFETCH(int, signalNumber);
    DataModuleFixture f;
    QVERIFY(f.start());
    const struct sigaction library = current(signalNumber);
    {
        QuitSignals quitSignals;
        QSignalSpy received(&quitSignals, &QuitSignals::received);
        QVERIFY2(quitSignals.install(), qPrintable(quitSignals.errorString()));
        QVERIFY(QuitSignals::handles(SIGTERM));
        QVERIFY(QuitSignals::handles(SIGINT));

        // Another attach, as a reconnect after a backup makes: still ours.
        f.stop();
        QVERIFY(f.start());
        QVERIFY(QuitSignals::handles(signalNumber));

        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
        // Later ones arrive too (the system may merge those pending together).
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QTRY_VERIFY(received.count() >= 2);
        // The database is still there to use.
        QVERIFY(f.dm->cds_Parametros->open());
    }
    // Gone: the handler it replaced is back.
    QVERIFY(!QuitSignals::handles(signalNumber));
    QVERIFY(sameHandler(current(signalNumber), library));
}

void TestQuitSignals::secondObjectRefused()
{
    QuitSignals first;
    QVERIFY(first.install());
    QSignalSpy received(&first, &QuitSignals::received);
    {
        QuitSignals second;
        QVERIFY(!second.install());
        QVERIFY(!second.errorString().isEmpty());
    }
    // The refused one took nothing with it.
    QVERIFY(QuitSignals::handles(SIGTERM));
    QCOMPARE(::kill(::getpid(), SIGTERM), 0);
    QTRY_COMPARE(received.count(), 1);
}

QTEST_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
