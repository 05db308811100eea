#include "entries/teclascodigo.h"

#include <QKeyEvent>
#include <QLineEdit>

bool TeclaEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

bool TeclaNaoDigito(const QKeyEvent *k)
{
    const QString t = k->text();
    if (t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false;
    // Ctrl+A, Ctrl+C and their kind type a control character: the field's
    // own editing keys pass (a paste that leaves other than digits is
    // emptied by SoCodigo).
    if (!t.at(0).isPrint() || (k->modifiers() & Qt::ControlModifier))
        return false;
    return !(t.size() == 1 && t.at(0).isDigit());
}

void SoCodigo(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo](const QString &t) {
        if (!t.isEmpty() && !t.back().isDigit())
            campo->clear();
    });
}
