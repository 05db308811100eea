#pragma once

#include <QColor>

class QWidget;

// The field being typed in is light yellow; a field left gets the window
// colour back.
inline const QColor CorEdicao = QColor(255, 255, 206);
inline const QColor CorJanela = QColor(Qt::white);

void MudaCorEdit(QWidget *controle);
void VoltaCorEdit(QWidget *controle);
