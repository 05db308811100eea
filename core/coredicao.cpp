#include "core/coredicao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

void pinta(QWidget *controle, const QColor &cor)
{
    if (!controle)
        return;
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, cor);
    controle->setPalette(paleta);
}

} // namespace

void MudaCorEdit(QWidget *controle)
{
    pinta(controle, CorEdicao);
}

void VoltaCorEdit(QWidget *controle)
{
    pinta(controle, CorJanela);
}

void PassaParaCampo(QWidget *campo)
{
    if (!campo)
        return;
    campo->setFocus(Qt::TabFocusReason);
    // The selection also when the window is not the active one yet (the
    // focus then comes in later without a reason).
    QLineEdit *texto = qobject_cast<QLineEdit *>(campo);
    if (auto *combo = qobject_cast<QComboBox *>(campo))
        texto = combo->lineEdit();
    if (texto)
        texto->selectAll();
}
