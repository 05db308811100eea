#pragma once

// A click into a date editor's line at the point that puts the caret at a
// given place of its text, as the user's click on a digit does.

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

inline bool CliqueNaData(QDateTimeEdit *edit, int caret)
{
    auto *line = edit->findChild<QLineEdit *>();
    if (!line)
        return false;
    for (int x = 0; x < line->width(); ++x) {
        const QPoint ponto(x, line->height() / 2);
        if (line->cursorPositionAt(ponto) == caret) {
            QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, ponto);
            return true;
        }
    }
    return false;
}
