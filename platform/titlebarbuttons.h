#pragma once

#include <QObject>
#include <Qt>

// The title-bar buttons a window's flags name, and no others.
//
// A window made with Qt::CustomizeWindowHint names its title-bar buttons
// (close, minimise, maximise) in its flags; on X11, when it names none, Qt
// leaves the window manager free to give it all of them (and their keys,
// Alt+F4). Installed on the application, this filter writes, before each
// such window is first mapped, the window manager hints that allow only the
// named ones. It does nothing on other platforms (offscreen).
class TitleBarButtons : public QObject
{
    Q_OBJECT

public:
    explicit TitleBarButtons(QObject *parent = nullptr) : QObject(parent) {}

    // The Motif window manager hints for the flags: which functions and
    // decorations are allowed.
    struct Hints
    {
        unsigned long flags = 0;
        unsigned long functions = 0;
        unsigned long decorations = 0;
    };
    // Hints for a window of a customised title bar; none (flags 0) for the
    // other windows, whose buttons Qt already asks for.
    static Hints hintsFor(Qt::WindowFlags windowFlags);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
