#include "core/coredicao.h"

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
