#pragma once

#include "platform/orderlyquit.h"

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
// is also served while a modal window runs its own loop. A request starts
// the program's orderly quit (see OrderlyQuit): modal windows cancelled
// without their own handlers, then the quit function, then the end of the
// event loop. On other platforms (offscreen) the object does nothing.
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
    // With a quit of its own that calls onQuit.
    explicit CloseRequestWindow(std::function<void()> onQuit = {}, QObject *parent = nullptr);
    // Requests the given quit, which other requesters may share.
    explicit CloseRequestWindow(OrderlyQuit *quit, QObject *parent = nullptr);
    ~CloseRequestWindow() override;

    // True while the hidden window exists.
    bool isActive() const { return m_window != 0; }
    QString title() const { return m_title; }

    // The title for a program file: its base name without extension, the
    // first character upper case and every other lower case
    // ("/opt/krv/krv" gives "Krv", "KRV.exe" gives "Krv").
    static QString titleForProgram(const QString &programPath);

private:
    void createWindow();
    void readEvents();

    struct _XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_protocolsAtom = 0;
    unsigned long m_deleteAtom = 0;
    QSocketNotifier *m_notifier = nullptr;
    QString m_title;
    OrderlyQuit *m_quit;
};
