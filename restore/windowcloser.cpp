#include "restore/windowcloser.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

// Windows can go away while the tree is walked; the errors this gives are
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
    if (!XGetTextProperty(display, window, &text, property) || !text.value)
        return QString();
    const QByteArray bytes(reinterpret_cast<const char *>(text.value), int(text.nitems));
    XFree(text.value);
    return text.encoding == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

bool takesCloseRequest(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

struct Atoms
{
    Atom netName;
    Atom utf8;
    Atom deleteWindow;
};

void collect(Display *display, Window window, const QString &title, const Atoms &atoms,
             QList<unsigned long> &found)
{
    QString name = textProperty(display, window, atoms.netName, atoms.utf8);
    if (name.isNull())
        name = textProperty(display, window, XA_WM_NAME, atoms.utf8);
    if (!name.isNull() && name.compare(title, Qt::CaseInsensitive) == 0
        && takesCloseRequest(display, window, atoms.deleteWindow))
        found.append(window);

    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
        collect(display, children[i], title, atoms, found);
    if (children)
        XFree(children);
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
    const Atoms atoms{XInternAtom(m_display, "_NET_WM_NAME", False),
                      XInternAtom(m_display, "UTF8_STRING", False),
                      XInternAtom(m_display, "WM_DELETE_WINDOW", False)};
    for (int screen = 0; screen < ScreenCount(m_display); ++screen) {
        const Window root = RootWindow(m_display, screen);
        // The roots themselves are no top-level windows: walk their children.
        Window rootReturn = 0, parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, root, &rootReturn, &parent, &children, &count))
            continue;
        for (unsigned int i = 0; i < count; ++i)
            collect(m_display, children[i], m_title, atoms, found);
        if (children)
            XFree(children);
    }
    return found;
}

int WindowCloser::requestClose() const
{
    const QList<unsigned long> windows = findWindows();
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
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
    }
    XFlush(m_display);
    return int(windows.size());
}

bool WindowCloser::closeWindows(int attempts, int intervalMs,
                                const std::function<void(int)> &wait) const
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (requestClose() == 0)
            return true;
        wait(intervalMs);
    }
    return false;
}
