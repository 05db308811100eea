/*
 * On a left-button release over a date editor's line that is enabled and not read-only, selects
 * the editor section holding the caret, unless the release left text selected. The filter finds
 * the editor as the line's parent, and selectSectionAtCursor maps the caret to a section through
 * DateSectionSpans. The event is never consumed, so the line still handles the release itself.
 */
#include "platform/datesectionclick.h"
#include "platform/datesections.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>

void DateSectionClick::selectSectionAtCursor(QDateTimeEdit *edit)
{
    auto *line = edit->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!line || line->hasSelectedText())
        return;
    // A caret right after a section's last character belongs to that
    // section; one on the separator before a section goes with that section.
    const QList<std::pair<int, int>> spans = DateSectionSpans(line->text());
    const int caret = line->cursorPosition();
    int section = -1;
    // With text "15/03/2024" the spans are (0,2), (3,5) and (6,10); a caret at 3 passes the first
    // span's end 2 and stops at the second, so the month is selected.
    for (int index = 0; index < spans.size() && section < 0; ++index)
        if (caret <= spans.at(index).second)
            section = index;
    // A caret past the last span's end, on trailing text, goes to the last section.
    if (section < 0)
        section = edit->sectionCount() - 1;
    // Also covers an editor with no sections, and text with more runs than the editor has
    // sections.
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
