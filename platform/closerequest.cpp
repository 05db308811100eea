/*
 * Gives the program a hidden X11 window that answers the window manager's close request by asking
 * the OrderlyQuit to quit. Both constructors end in createWindow, which opens a second X
 * connection to the same display, names the window after the program file, advertises
 * WM_DELETE_WINDOW and hands the connection's socket to a QSocketNotifier. readEvents drains that
 * connection whenever the socket is readable and turns any number of close messages read in one
 * pass into a single request. The destructor releases the notifier, then the window, then the
 * connection.
 */
#include "platform/closerequest.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

CloseRequestWindow::CloseRequestWindow(std::function<void()> onQuit, QObject *parent)
    : QObject(parent), m_quit(new OrderlyQuit(std::move(onQuit), this))
{
    createWindow();
}

CloseRequestWindow::CloseRequestWindow(OrderlyQuit *quit, QObject *parent)
    : QObject(parent), m_quit(quit)
{
    createWindow();
}

void CloseRequestWindow::createWindow()
{
    // Off X11 nothing is opened, so m_display and m_window stay zero and isActive() reports false.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;

    // The same display as the program's windows, on a connection of our own.
    QByteArray displayName;
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display *display = x11->display())
            displayName = DisplayString(display);
    }
    // A null name makes Xlib fall back to the DISPLAY environment variable, which covers the case
    // where Qt hands over no display.
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display)
        return;

    m_title = titleForProgram(QCoreApplication::applicationFilePath());
    const QByteArray latin1 = m_title.toLatin1();
    const QByteArray utf8 = m_title.toUtf8();
    QByteArray className = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toLatin1();

    // A 1x1 window that is never mapped, so it stays unseen while still carrying the title, class
    // and protocols set below.
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XStoreName(m_display, m_window, latin1.constData());
    XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_NAME", False),
                    XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()));
    XClassHint classHint;
    classHint.res_name = className.data();
    classHint.res_class = const_cast<char *>(latin1.constData());
    XSetClassHint(m_display, m_window, &classHint);
    // Xlib takes format-32 property data as an array of long, hence the copy into a long.
    const long pid = long(::getpid());
    XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_PID", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char *>(&pid), 1);
    Atom deleteAtom = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(m_display, m_window, &deleteAtom, 1);
    m_deleteAtom = deleteAtom;
    m_protocolsAtom = XInternAtom(m_display, "WM_PROTOCOLS", False);
    XFlush(m_display);

    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CloseRequestWindow::readEvents);
    // The round trips above can already have pulled events into Xlib's own queue, which the socket
    // notifier would never report, so they are drained once here.
    readEvents();
}

CloseRequestWindow::~CloseRequestWindow()
{
    // The notifier goes first so it never watches the socket of a closed connection.
    delete m_notifier;
    if (m_display) {
        if (m_window)
            XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
}

QString CloseRequestWindow::titleForProgram(const QString &programPath)
{
    const QString base = QFileInfo(programPath).completeBaseName();
    return base.left(1).toUpper() + base.mid(1).toLower();
}

void CloseRequestWindow::readEvents()
{
    bool request = false;
    // The queue is emptied completely, because the notifier fires again only for new data on the
    // socket.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Only a WM_PROTOCOLS client message for this window whose first long is WM_DELETE_WINDOW
        // counts; every other event is read and dropped.
        if (event.type == ClientMessage && event.xclient.window == m_window
            && event.xclient.message_type == m_protocolsAtom && event.xclient.format == 32
            && static_cast<unsigned long>(event.xclient.data.l[0]) == m_deleteAtom)
            request = true;
    }
    // Requesting after the loop means several close messages in one burst start a single quit.
    if (request)
        m_quit->request();
}
