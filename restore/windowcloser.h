#pragma once

#include <QList>
#include <QString>

#include <functional>

// Finds the top-level windows of the X11 display (the root's children, shown
// or not, and the window manager's client list) whose title matches a given
// title, letter case ignored, and asks them to close with the window manager's
// close request (WM_DELETE_WINDOW). Only windows that take that request
// (it is among their WM_PROTOCOLS) count: a program's other windows can
// carry its name as title too (the toolkit's client leader window does).
// It uses a connection of its own to the display of $DISPLAY; without a
// display it finds nothing.
class WindowCloser
{
public:
    explicit WindowCloser(const QString &title);
    ~WindowCloser();
    WindowCloser(const WindowCloser &) = delete;
    WindowCloser &operator=(const WindowCloser &) = delete;

    bool hasDisplay() const { return m_display != nullptr; }

    // The ids of the windows with the title that take the close request.
    QList<unsigned long> findWindows() const;
    bool windowExists() const { return !findWindows().isEmpty(); }

    // Sends the close request to every window with the title; returns how
    // many were asked.
    int requestClose() const;

    // Up to `attempts` times: looks for the windows; when there are none,
    // returns true; otherwise asks them to close and waits intervalMs.
    // Returns false when the windows were still there at every attempt.
    bool closeWindows(int attempts, int intervalMs,
                      const std::function<void(int milliseconds)> &wait) const;

private:
    QString m_title;
    struct _XDisplay *m_display = nullptr;
};
