#include "platform/datesectionclick.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>

void DateSectionClick::selectSectionAtCursor(QDateTimeEdit *edit)
{
    auto *line = edit->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!line || line->hasSelectedText())
        return;
    // The sections are the runs of letters and digits; the separators
    // between them are what the display format puts there. A caret right
    // after a section's last character belongs to that section.
    const QString text = line->text();
    const int caret = line->cursorPosition();
    int section = -1;
    int index = 0;
    for (int i = 0; i < text.size() && section < 0;) {
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && text.at(end).isLetterOrNumber())
            ++end;
        // A caret on the separator before a section goes with that section.
        if (caret <= end)
            section = index;
        ++index;
        i = end;
    }
    if (section < 0)
        section = edit->sectionCount() - 1;
    if (section < 0 || section >= edit->sectionCount())
        return;
    edit->setSelectedSection(edit->sectionAt(section));
}

bool DateSectionClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType())
        return false;
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    auto *line = qobject_cast<QLineEdit *>(watched);
    auto *edit = line ? qobject_cast<QDateTimeEdit *>(line->parentWidget()) : nullptr;
    if (edit && edit->isEnabled() && !edit->isReadOnly())
        selectSectionAtCursor(edit);
    return false;
}
