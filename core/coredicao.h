#pragma once

#include <QColor>

class QWidget;

// The field being typed in is light yellow; a field left gets the window
// colour back.
inline const QColor CorEdicao = QColor(255, 255, 206);
inline const QColor CorJanela = QColor(Qt::white);

void MudaCorEdit(QWidget *controle);
void VoltaCorEdit(QWidget *controle);

// Moves the focus on to a field as Tab does: a text field's whole text is
// selected, so that typing replaces it (a date its first part). Enter
// moves on through this, the arrow walk does not (it keeps the caret).
void PassaParaCampo(QWidget *campo);
