/*
 * Turns SIGTERM and SIGINT into Qt signals through a pipe shared by the process. The handler
 * writes each signal number as one byte into the pipe. A socket notifier on the read end calls
 * readPipe in the event loop, and readPipe emits received once per byte. One object at a time owns
 * the pipe: install makes it and saves the previous actions, and uninstall (also run by the
 * destructor) restores them and closes it. reclaim puts the handlers back after other code
 * replaced them.
 */
#include "platform/quitsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe of the one installed object: [0] read in the event loop, [1]
// written by the handler.
int g_pipe[2] = {-1, -1};

// Signal numbers fit in one byte. With a full pipe the non-blocking write fails and that signal is
// lost, but the bytes already waiting still wake the notifier.
void onSignal(int signalNumber)
{
    // Only what is safe in a signal handler: one write, errno kept.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool installHandler(int signalNumber, struct sigaction *previous)
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(signalNumber, &action, previous) == 0;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent) {}

QuitSignals::~QuitSignals()
{
    uninstall();
}

bool QuitSignals::handles(int signalNumber)
{
    struct sigaction current = {};
    // sa_handler is only meaningful when SA_SIGINFO is clear, because otherwise the union holds
    // sa_sigaction.
    return ::sigaction(signalNumber, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == onSignal;
}

bool QuitSignals::install()
{
    m_error.clear();
    if (isInstalled())
        return true;
    if (g_pipe[0] >= 0) {
        m_error = QStringLiteral("termination signals are taken by another object");
        return false;
    }
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_error = systemError("cannot make the signal pipe");
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    m_ownsPipe = true;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
    m_termInstalled = installHandler(SIGTERM, &m_previousTerm);
    // SIGINT is tried only after SIGTERM succeeded. On failure, uninstall restores whichever
    // handler went in and closes the pipe.
    m_intInstalled = m_termInstalled && installHandler(SIGINT, &m_previousInt);
    if (!m_intInstalled) {
        m_error = systemError("cannot install the signal handlers");
        uninstall();
        return false;
    }
    return true;
}

bool QuitSignals::reclaim()
{
    m_error.clear();
    if (!isInstalled()) {
        m_error = QStringLiteral("the signal handlers are not installed");
        return false;
    }
    for (int signalNumber : {SIGTERM, SIGINT}) {
        // nullptr keeps the actions saved by install as the ones uninstall restores.
        if (!handles(signalNumber) && !installHandler(signalNumber, nullptr)) {
            m_error = systemError("cannot install the signal handlers");
            return false;
        }
    }
    return true;
}

void QuitSignals::uninstall()
{
    if (m_intInstalled)
        ::sigaction(SIGINT, &m_previousInt, nullptr);
    if (m_termInstalled)
        ::sigaction(SIGTERM, &m_previousTerm, nullptr);
    m_intInstalled = m_termInstalled = false;
    delete m_notifier;
    m_notifier = nullptr;
    if (m_ownsPipe) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
        m_ownsPipe = false;
    }
}

void QuitSignals::readPipe()
{
    unsigned char bytes[64];
    QList<int> signalNumbers;
    for (;;) {
        // Both pipe ends are non-blocking, so this loop takes every waiting byte and stops on
        // EAGAIN or end of file instead of stalling the event loop.
        const ssize_t n = ::read(g_pipe[0], bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            signalNumbers << bytes[i];
    }
    for (int signalNumber : std::as_const(signalNumbers))
        emit received(signalNumber);
}
