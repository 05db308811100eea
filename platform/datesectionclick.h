#pragma once

#include <QObject>

class QDateTimeEdit;

// A click into a date (or time) editor selects the section it lands in, so
// that digits typed next replace it, as after reaching the editor by Tab.
//
// Qt's editor leaves only a caret where the click lands: the digits typed
// there go in beside the section's old ones, make an invalid date and are
// refused. Installed on the application, this filter acts on every date
// editor of the program; a drag that selects text is left as it is.
class DateSectionClick : public QObject
{
    Q_OBJECT

public:
    explicit DateSectionClick(QObject *parent = nullptr) : QObject(parent) {}

    // Selects the section of the editor's text under the caret.
    static void selectSectionAtCursor(QDateTimeEdit *edit);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
