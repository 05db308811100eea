#pragma once

// The program's rules on the keyboard and the wheel, as the start-up
// installs them: a key held with Alt types nothing, and the wheel steps
// only the date or box with the focus. Made before the windows, so that
// their controls are shown under the wheel's rule; installed for the life
// of the object.

#include "platform/altchords.h"
#include "platform/wheelfocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

struct RegrasEntrada
{
    RegrasEntrada()
    {
        qApp->installEventFilter(&alt);
        qApp->installEventFilter(&roda);
    }
    ~RegrasEntrada()
    {
        qApp->removeEventFilter(&roda);
        qApp->removeEventFilter(&alt);
    }
    RegrasEntrada(const RegrasEntrada &) = delete;
    RegrasEntrada &operator=(const RegrasEntrada &) = delete;

    AltChords alt;
    WheelFocus roda;
};

// One notch of the wheel (up for a positive count) with the pointer resting
// on the middle of the control, delivered as the system delivers it: to the
// innermost widget there, then on to the ones under it.
inline void GiraRoda(QWidget *controle, int entalhes)
{
    const QPoint meio = controle->rect().center();
    QWidget *alvo = controle->childAt(meio);
    if (!alvo)
        alvo = controle;
    const QPointF local = alvo->mapFrom(controle, meio);
    const QPointF global = controle->mapToGlobal(meio);
    QWheelEvent roda(local, global, QPoint(), QPoint(0, 120 * entalhes), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roda);
    qApp->notify(alvo, &roda);
}

// What a field, date or word box shows, to compare before and after.
inline QString ValorDoControle(QWidget *controle)
{
    if (auto *linha = qobject_cast<QLineEdit *>(controle))
        return linha->text();
    if (auto *texto = qobject_cast<QTextEdit *>(controle))
        return texto->toPlainText();
    if (auto *caixa = qobject_cast<QComboBox *>(controle))
        return caixa->currentText();
    if (auto *passo = qobject_cast<QAbstractSpinBox *>(controle))
        return passo->text();
    return QString();
}

// The chords people try as shortcuts (Alt+S to save, Alt+F for a menu, the
// box letters), typed where the focus is.
inline void DigitaComAlt(std::initializer_list<Qt::Key> teclas = {Qt::Key_S, Qt::Key_F, Qt::Key_C, Qt::Key_D,
                                                                  Qt::Key_Y, Qt::Key_X})
{
    for (Qt::Key k : teclas)
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
}

// A letter composed with a dead key, as the input method hands it to the
// control with the focus.
inline void CompoeLetra(QWidget *controle, const QString &letra)
{
    QInputMethodEvent composta;
    composta.setCommitString(letra);
    QApplication::sendEvent(controle, &composta);
}
