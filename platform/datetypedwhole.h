#pragma once

#include <QObject>

class QDateTimeEdit;
class QKeyEvent;

// A date typed whole into a date editor is the date the editor keeps.
//
// Qt's editor judges a typed day by the month on show before the month is
// typed: it lowers a day that month cannot hold as soon as the day is
// complete (over 30/11/2025 the digits 31122025 give 30/12/2025, over
// 28/02/2025 the digits 29022024 give 28/02/2024), and over February it
// takes a first "3" for a whole day (30032025 gives 03/03/2025). Installed on
// the application, this filter reads the day as typed and puts it back once
// the month and year typed after it can hold it. A date that does not exist
// once all of it is typed (31/02/2025) is still lowered on screen, as Qt
// does. What is remembered is dropped when the editor is entered again,
// clicked, or reached by any key but digits, separators and Tab.
class DateTypedWhole : public QObject
{
    Q_OBJECT

public:
    explicit DateTypedWhole(QObject *parent = nullptr) : QObject(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A digit typed into the day.
    void typeDay(QDateTimeEdit *edit, QKeyEvent *key);
    // Hands a key to the editor as it stands.
    void send(QDateTimeEdit *edit, QKeyEvent *key);
    void sendDigits(QDateTimeEdit *edit, const QString &digits);
    // Gives the editor a held first digit of the day, as Qt would have taken it.
    void releaseHeldDigit(QDateTimeEdit *edit);
    // Puts the remembered day back when the date shown can hold it.
    static void restoreDay(QDateTimeEdit *edit);

    QDateTimeEdit *m_typing = nullptr;
};
