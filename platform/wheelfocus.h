#pragma once

#include <QObject>

// The mouse wheel changes only the date, number or box the user is in.
//
// Qt gives a date, spin or combo box the focus when the wheel turns over it
// and steps its value, so a wheel turned to scroll a form changes whatever
// the pointer rests on. Installed on the application, this filter makes
// such a control take the focus by click or Tab only, and passes a wheel
// over one that does not have the focus on to the form or grid under it.
// A control with the focus still steps with the wheel.
class WheelFocus : public QObject
{
    Q_OBJECT

public:
    explicit WheelFocus(QObject *parent = nullptr) : QObject(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override;
};
