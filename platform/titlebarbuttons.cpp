/*
 * Turns a window's Qt flags into Motif window manager hints and writes them on X11 when a
 * customised top-level window is shown. hintsFor() picks the allowed functions and decorations
 * from the flags. The event filter, installed on the application, watches Show events and stores
 * the result in the window's _MOTIF_WM_HINTS property through Xlib. It always lets the event go
 * on.
 */
#include "platform/titlebarbuttons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Motif hint bits, as window managers read them.
constexpr unsigned long HintFunctions = 1;
constexpr unsigned long HintDecorations = 2;
constexpr unsigned long FunctionResize = 2;
constexpr unsigned long FunctionMove = 4;
constexpr unsigned long FunctionMinimize = 8;
constexpr unsigned long FunctionMaximize = 16;
constexpr unsigned long FunctionClose = 32;
constexpr unsigned long DecorationBorder = 2;
constexpr unsigned long DecorationResizeHandle = 4;
constexpr unsigned long DecorationTitle = 8;
constexpr unsigned long DecorationMenu = 16;
constexpr unsigned long DecorationMinimize = 32;
constexpr unsigned long DecorationMaximize = 64;

} // namespace

TitleBarButtons::Hints TitleBarButtons::hintsFor(Qt::WindowFlags windowFlags)
{
    Hints h;
    // Flags without the Qt::Window bit count as a plain widget; otherwise the masked type is used,
    // so only Qt::Window and Qt::Dialog go past the next test.
    const Qt::WindowType type = windowFlags.testFlag(Qt::Window)
        ? Qt::WindowType(int(windowFlags & Qt::WindowType_Mask))
        : Qt::Widget;
    if ((type != Qt::Window && type != Qt::Dialog) || !windowFlags.testFlag(Qt::CustomizeWindowHint)
        || windowFlags.testFlag(Qt::FramelessWindowHint))
        return h;
    // Moving and resizing are always allowed; each button flag adds to them. A dialog with the
    // customise, title and close flags gets flags 3, functions 38 and decorations 14.
    h.flags = HintFunctions | HintDecorations;
    h.functions = FunctionMove | FunctionResize;
    if (windowFlags.testFlag(Qt::WindowTitleHint))
        h.decorations = DecorationBorder | DecorationResizeHandle | DecorationTitle;
    if (windowFlags.testFlag(Qt::WindowSystemMenuHint))
        h.decorations |= DecorationMenu;
    if (windowFlags.testFlag(Qt::WindowMinimizeButtonHint)) {
        h.functions |= FunctionMinimize;
        h.decorations |= DecorationMinimize;
    }
    if (windowFlags.testFlag(Qt::WindowMaximizeButtonHint)) {
        h.functions |= FunctionMaximize;
        h.decorations |= DecorationMaximize;
    }
    // The close button adds only a function, no decoration bit.
    if (windowFlags.testFlag(Qt::WindowCloseButtonHint))
        h.functions |= FunctionClose;
    return h;
}

bool TitleBarButtons::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the window is mapped, when the window
    // manager reads the hints.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow())
        return false;
    const Hints h = hintsFor(window->windowFlags());
    // Flags of 0 mean the window is not customised, and the hints Qt already wrote stay.
    if (!h.flags)
        return false;
    // Off X11 there is no X11 native interface and no display, so nothing is written.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Five longs in format 32, the form Xlib takes for 32-bit properties; the two trailing fields
    // stay 0.
    const unsigned long values[5] = {h.flags, h.functions, h.decorations, 0, 0};
    XChangeProperty(display, Window(window->winId()), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(values), 5);
    // Flushed at once, so the property reaches the server before the window is mapped.
    XFlush(display);
    return false;
}
