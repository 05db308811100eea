/*
 * Finds and closes the X11 windows whose title matches a given one, through a display connection
 * of its own. findWindows walks each screen's candidate top-level windows and reads each title
 * from _NET_WM_NAME, else WM_NAME. It keeps the windows whose title matches without regard to case
 * and whose WM_PROTOCOLS list WM_DELETE_WINDOW. requestClose sends that close request to each of
 * them, and closeWindows repeats look and request, with waits, until none is left or the attempts
 * run out. Each pass runs under IgnoreErrors, because a window can vanish between two requests.
 */
#include "restore/windowcloser.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

// Windows can go away while they are looked at; the errors this gives are
// expected and must not end the program (Xlib's default handler exits).
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

class IgnoreErrors
{
public:
    explicit IgnoreErrors(Display *display)
        : m_display(display), m_previous(XSetErrorHandler(ignoreError))
    {
    }
    ~IgnoreErrors()
    {
        // XSync first, so errors from the requests made in scope arrive while the ignoring handler
        // is still set.
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }

private:
    Display *m_display;
    XErrorHandler m_previous;
};

QString textProperty(Display *display, Window window, Atom property, Atom utf8)
{
    XTextProperty text{};
    // A missing property gives a null string, which findWindows tells apart from a title to decide
    // on the WM_NAME fallback.
    if (!XGetTextProperty(display, window, &text, property) || !text.value)
        return QString();
    const QByteArray bytes(reinterpret_cast<const char *>(text.value), int(text.nitems));
    XFree(text.value);
    // Only UTF8_STRING is decoded as UTF-8; any other encoding is read as Latin-1.
    return text.encoding == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

bool takesCloseRequest(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    // The window counts only if WM_DELETE_WINDOW is among its WM_PROTOCOLS.
    const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

// The windows that can be a program's top-level window: the root's children,
// shown or not (an unmapped window stays there), and the window manager's
// client list (shown windows it has put into frames of its own).
QList<Window> topLevelWindows(Display *display, Window root)
{
    QList<Window> windows;
    Window rootReturn = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        windows = QList<Window>(children, children + count);
        if (children)
            XFree(children);
    }
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    // Reads up to 65536 items; Xlib returns 32-bit property data as an array of long, hence the
    // unsigned long cast.
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           1 << 16, False, XA_WINDOW, &type, &format, &items, &after, &data)
            == Success
        && data) {
        if (type == XA_WINDOW && format == 32) {
            const auto *clients = reinterpret_cast<const unsigned long *>(data);
            for (unsigned long i = 0; i < items; ++i) {
                // Skips clients already found among the root's children, so no window is asked
                // twice.
                if (!windows.contains(Window(clients[i])))
                    windows.append(Window(clients[i]));
            }
        }
        XFree(data);
    }
    return windows;
}

} // namespace

WindowCloser::WindowCloser(const QString &title)
    : m_title(title), m_display(XOpenDisplay(nullptr))
{
}

WindowCloser::~WindowCloser()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QList<unsigned long> WindowCloser::findWindows() const
{
    QList<unsigned long> found;
    if (!m_display)
        return found;
    IgnoreErrors guard(m_display);
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    for (int screen = 0; screen < ScreenCount(m_display); ++screen) {
        for (Window window : topLevelWindows(m_display, RootWindow(m_display, screen))) {
            QString name = textProperty(m_display, window, netName, utf8);
            // Falls back to WM_NAME only when _NET_WM_NAME is absent.
            if (name.isNull())
                name = textProperty(m_display, window, XA_WM_NAME, utf8);
            if (!name.isNull() && name.compare(m_title, Qt::CaseInsensitive) == 0
                && takesCloseRequest(m_display, window, deleteWindow))
                found.append(window);
        }
    }
    return found;
}

int WindowCloser::requestClose() const
{
    const QList<unsigned long> windows = findWindows();
    // This return also covers a null display, since findWindows then gives an empty list, so
    // IgnoreErrors never gets a null display.
    if (windows.isEmpty())
        return 0;
    IgnoreErrors guard(m_display);
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    for (unsigned long window : windows) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        // The ICCCM close request: a WM_PROTOCOLS message whose first item is WM_DELETE_WINDOW and
        // second a timestamp; NoEventMask sends it to the client that created the window.
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
    }
    // Flushes so the requests leave now; this object never reads events.
    XFlush(m_display);
    return int(windows.size());
}

bool WindowCloser::closeWindows(int attempts, int intervalMs,
                                const std::function<void(int)> &wait) const
{
    // Each round looks again before asking. Example: attempts 3 with the windows there each time
    // makes three requests and three waits, then returns false without a fourth look; attempts 0
    // returns false at once.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (requestClose() == 0)
            return true;
        wait(intervalMs);
    }
    return false;
}
