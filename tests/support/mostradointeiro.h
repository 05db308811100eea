#pragma once

// Whether a line edit shows its whole text: its first and last characters
// within the room of the line, as drawn.

#include <QLineEdit>
#include <QRect>

inline bool MostradoInteiro(QLineEdit *campo)
{
    campo->grab(); // laid out as drawn
    const QRect dentro = campo->contentsRect();
    const int cursor = campo->cursorPosition();
    campo->setCursorPosition(0);
    const QRect primeiro = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    campo->setCursorPosition(int(campo->text().size()));
    const QRect ultimo = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    campo->setCursorPosition(cursor);
    return primeiro.center().x() >= dentro.left() && ultimo.center().x() <= dentro.right();
}
