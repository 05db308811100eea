#pragma once

#include <QObject>
#include <QString>

#include <signal.h>

class QSocketNotifier;

// Termination signals (SIGTERM, SIGINT) taken into the event loop.
//
// The handlers only write the signal's number into a pipe of our own (the
// self-pipe); the read end is watched from the event loop, which emits
// received() there, where it is safe to act. The event loop of a modal
// window serves it as well.
//
// The database client library installs handlers of its own for both
// signals when it first attaches a database (also when the attach fails),
// and they do not end the program: install() at start, and reclaim() after
// the first attach puts ours back over them. The handlers stay until the
// object goes, which puts back the ones it replaced. One object at a time.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // Sets up the pipe and installs the handlers of SIGTERM and SIGINT over
    // whatever is there. False, with errorString(), when any of it failed
    // (then nothing is left installed).
    bool install();
    bool isInstalled() const { return m_notifier != nullptr; }
    // Installed, puts this object's handlers back for a signal whose handler
    // something else replaced since. False, with errorString(), when that
    // failed or the object is not installed.
    bool reclaim();
    QString errorString() const { return m_error; }

    // Whether the handler the system calls for the signal is this class's.
    static bool handles(int signalNumber);

signals:
    void received(int signalNumber);

private:
    void readPipe();
    void uninstall();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previousTerm = {};
    struct sigaction m_previousInt = {};
    bool m_termInstalled = false;
    bool m_intInstalled = false;
    bool m_ownsPipe = false;
    QString m_error;
};
