#include "platform/wheelfocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

// The controls whose value the wheel steps.
QWidget *steppedByWheel(QObject *watched)
{
    if (qobject_cast<QAbstractSpinBox *>(watched) || qobject_cast<QComboBox *>(watched))
        return static_cast<QWidget *>(watched);
    return nullptr;
}

} // namespace

bool WheelFocus::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *control = nullptr;
    switch (event->type()) {
    case QEvent::Polish:
        // Before the first show, so no wheel ever reaches it with Qt's policy.
        if ((control = steppedByWheel(watched)) && control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    case QEvent::Wheel:
        if (!(control = steppedByWheel(watched)) || control->hasFocus()
            || control->isAncestorOf(QApplication::focusWidget()))
            return false;
        // Left to the widgets under it, as a wheel the control ignored.
        event->ignore();
        return true;
    default:
        return false;
    }
}
