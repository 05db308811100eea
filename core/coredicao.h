#pragma once

#include <QColor>
#include <QList>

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

// The field after campo in ordem (before it, anterior) that can take the
// focus now: shown and enabled. Null when none is left that way, or when
// campo is not in ordem.
QWidget *CampoSeguinte(const QList<QWidget *> &ordem, QWidget *campo, bool anterior = false);

// The field after campo along its window's focus chain, as Tab reaches
// it: shown, enabled and taking the focus by Tab; buttons are passed over.
// Null when there is none.
QWidget *CampoSeguinteNaCadeia(QWidget *campo);
