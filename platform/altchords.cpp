/*
 * Swallows key presses and releases sent to widgets when TypedText::isChordOnCharacter calls them
 * a chord on a character, unless a menu or menu bar receives them.
 */
#include "platform/altchords.h"
#include "platform/typedtext.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

bool AltChords::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    if (!TypedText::isChordOnCharacter(static_cast<const QKeyEvent *>(event)))
        return false;
    if (qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched))
        return false;
    return true;
}
