#pragma once

#include <QColor>
#include <QList>
#include <QObject>

class QDateTimeEdit;
class QLineEdit;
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

// Selects the whole text of the field that keeps the focus after the
// program reset it, so that the next key typed replaces it; a date its
// first part.
void SelecionaTextoDoCampo(QWidget *campo);

// The field after campo in ordem (before it, anterior) that can take the
// focus now: shown and enabled. Null when none is left that way, or when
// campo is not in ordem.
QWidget *CampoSeguinte(const QList<QWidget *> &ordem, QWidget *campo, bool anterior = false);

// The field after campo along its window's focus chain, as Tab reaches
// it: shown, enabled and taking the focus by Tab; buttons are passed over.
// Null when there is none.
QWidget *CampoSeguinteNaCadeia(QWidget *campo);

// Whether the user typed in a field since the program last filled it. A
// field the program fills from another one (the realised value from the
// planned value, the effective date from the movement date) takes the copy
// only while nothing was typed there, so what the user typed is kept.
// Lives as long as the field it watches.
class DigitacaoCampo : public QObject
{
public:
    // Keys, paste and drop mark a text field typed in.
    explicit DigitacaoCampo(QLineEdit *campo);
    // Any change of the date (keys, arrows, the calendar) marks a date
    // field typed in; the program's own fill is followed by preenchido().
    explicit DigitacaoCampo(QDateTimeEdit *campo);

    bool digitado() const { return m_digitado; }
    // The program has just filled the field.
    void preenchido() { m_digitado = false; }

private:
    bool m_digitado = false;
};
