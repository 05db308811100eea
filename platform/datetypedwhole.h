#pragma once

#include "platform/datekeys.h"

#include <QObject>
#include <QPointer>

class QDateTimeEdit;
class QKeyEvent;

// The keys typed into a date field spell the date it keeps.
//
// Qt's date editor judges each digit by the date on show: it moves on to the
// next part by itself and then again on the separator or Tab typed after it,
// takes a separator after one digit for the move only, and lowers a day the
// month on show cannot hold. Installed on the application, this filter
// takes the digits, separators, Tab and Backspace typed into any day/month/
// year editor of the program, reads them with DateKeyReader and shows what
// they spell; the editor's date is at every key the date kept if typing
// stopped there. Reading starts afresh when the field is entered or clicked,
// and ends with any other key (arrows, Enter, Escape ...), which the editor
// then handles as always, and when the field is left.
//
// A date the program puts into the field (a reset, a record loaded, a date
// button) ends the reading without a word: the field is no longer as the
// keys left it, so the keys no longer spell its date, and the date put in
// stays until the user types again. So does a field the program disables
// or makes read-only while it is typed in.
class DateTypedWhole : public QObject
{
    Q_OBJECT

public:
    explicit DateTypedWhole(QObject *parent = nullptr) : QObject(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool typed(QDateTimeEdit *edit, QKeyEvent *key);
    // Shows on the editor what the keys spell so far.
    void show(QDateTimeEdit *edit);
    // Keeps the date spelled and stops reading.
    void finish(QDateTimeEdit *edit);
    // Stops reading, keeping whatever the field holds now.
    void drop();
    // Ends the reading when the field the keys went to was changed since by
    // someone else, or can no longer be typed in.
    void dropIfChanged(QObject *watched);

    // The field as the keys left it.
    struct Left
    {
        QDate date;
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        qsizetype selectionLength = 0;
        bool operator==(const Left &) const = default;
    };
    static Left leftOf(const QDateTimeEdit *edit);

    QPointer<QDateTimeEdit> m_edit;
    DateKeyReader m_reader;
    Left m_left;
};
