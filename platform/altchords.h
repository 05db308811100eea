#pragma once

#include <QObject>

// A key held with Alt or Meta types no character anywhere in the program.
//
// A chord looks for a shortcut: a button's underlined letter, a menu. When
// no shortcut takes it, Qt hands the key to the field with the focus, and
// its text fields and key rules would take its letter as typed. Installed
// on the application, this filter drops such a key before any field or
// window sees it; the shortcuts, which Qt tries first, keep working, and so
// do Ctrl's editing keys and the characters typed with AltGr. An open menu
// still takes its letters.
class AltChords : public QObject
{
    Q_OBJECT

public:
    explicit AltChords(QObject *parent = nullptr) : QObject(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override;
};
