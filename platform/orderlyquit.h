#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <functional>

// The program's orderly quit, whoever asks for it (the restore program's
// close request, a termination signal).
//
// On request every modal window is hidden without its own close or cancel
// handlers running (nothing is saved; a dialog reports "rejected"); once
// their event loops have returned to the main loop, the quit function given
// at construction is called (the place to close the main window), and then
// the application's event loop ends. Should some other nested event loop
// not return within a few seconds, every loop is ended without the quit
// function. Only the first request counts.
class OrderlyQuit : public QObject
{
    Q_OBJECT

public:
    explicit OrderlyQuit(std::function<void()> onQuit = {}, QObject *parent = nullptr);

    bool isRequested() const { return m_requested; }

public slots:
    void request();

private:
    void finish();

    static constexpr int UnwindMs = 5000;
    static constexpr int UnwindPollMs = 10;

    std::function<void()> m_onQuit;
    bool m_requested = false;
    QDeadlineTimer m_unwindDeadline;
};
