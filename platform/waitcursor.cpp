/*
 * Shows the wait cursor through Qt's override cursor stack while WaitCursor guards live. The first
 * guard also creates a filter that pushes an arrow cursor for each modal window shown. The filter
 * pops that arrow when the window hides or is destroyed. The last guard deletes the filter, which
 * pops any arrows still pushed, before it pops its own wait cursor.
 */
#include "platform/waitcursor.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

// While a wait runs: the default cursor over each modal window shown, one
// stacked over the wait for each, taken off when it hides or goes.
class ModalWindows : public QObject
{
public:
    ModalWindows() { qApp->installEventFilter(this); }
    ~ModalWindows() override
    {
        qApp->removeEventFilter(this);
        for (qsizetype i = 0; i < m_shown.size(); ++i)
            QApplication::restoreOverrideCursor();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            // The contains() test keeps a repeated Show from pushing a second arrow.
            if (window->isWindow() && window->isModal() && !m_shown.contains(window)) {
                m_shown.append(window);
                connect(window, &QObject::destroyed, this, [this](QObject *gone) { taken(gone); });
                QApplication::setOverrideCursor(Qt::ArrowCursor);
            }
            break;
        case QEvent::Hide:
            taken(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void taken(QObject *window)
    {
        // A window not in the list (a modeless one hiding, or one already taken) pops nothing.
        if (!m_shown.removeOne(window))
            return;
        disconnect(window, &QObject::destroyed, this, nullptr);
        QApplication::restoreOverrideCursor();
    }

    QList<QObject *> m_shown;
};

int depth = 0;
ModalWindows *modals = nullptr;

} // namespace

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Without an application only the count rises; no filter is made.
    if (depth++ == 0 && qApp)
        modals = new ModalWindows;
}

WaitCursor::~WaitCursor()
{
    // Arrows pushed while the wait ran sit above the wait cursor on the stack, so the filter pops
    // them first.
    if (--depth == 0) {
        delete modals;
        modals = nullptr;
    }
    QApplication::restoreOverrideCursor();
}

bool WaitCursor::active()
{
    return depth > 0;
}
