#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The program's answer to the restore program's close request.
//
// On an X11 display (platform "xcb") the program keeps a hidden top-level
// window, never mapped, titled after the program file ("Krv" for krv), that
// takes the window manager's close request (WM_DELETE_WINDOW). It lives on
// an X connection of its own, watched from the event loop, so the request
// is also served while a modal window runs its own loop. On a request the
// program quits in order: every modal window is hidden without its own
// close or cancel handlers running (nothing is saved); once their event
// loops have returned to the main loop, the quit function given at
// construction is called (the place to close the main window), and then
// the application's event loop ends. Should some other nested event loop
// not return within a few seconds, every loop is ended without the quit
// function. On other platforms (offscreen) the object does nothing.
//
// Create it once the main window exists, just before the application's
// event loop runs (a request is served from the event loop; one served in a
// start-up dialog's loop, before the main loop runs, would be lost). The
// restore program waits for the database engine to let go of the file after
// this window has gone.
class CloseRequestWindow : public QObject
{
    Q_OBJECT

public:
    explicit CloseRequestWindow(std::function<void()> onQuit = {}, QObject *parent = nullptr);
    ~CloseRequestWindow() override;

    // True while the hidden window exists.
    bool isActive() const { return m_window != 0; }
    QString title() const { return m_title; }

    // The title for a program file: its base name without extension, the
    // first character upper case and every other lower case
    // ("/opt/krv/krv" gives "Krv", "KRV.exe" gives "Krv").
    static QString titleForProgram(const QString &programPath);

private:
    void readEvents();
    void quitApplication();
    void finishQuit();

    static constexpr int UnwindMs = 5000;
    static constexpr int UnwindPollMs = 10;

    struct _XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_protocolsAtom = 0;
    unsigned long m_deleteAtom = 0;
    QSocketNotifier *m_notifier = nullptr;
    QString m_title;
    std::function<void()> m_onQuit;
    bool m_requested = false;
    QDeadlineTimer m_unwindDeadline;
};
