#include "core/tamanhojanela.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

void FixaTamanhoJanela(QWidget *janela)
{
    if (QLayout *disposicao = janela->layout())
        disposicao->activate();
    janela->setFixedSize(janela->size().expandedTo(janela->sizeHint()).expandedTo(janela->minimumSizeHint()));
}

void ReservaAcentos(QLabel *rotulo)
{
    const QFontMetrics medidas(rotulo->font());
    const int topo = -medidas.tightBoundingRect(QStringLiteral("ÁÂÃÉÊÍÓÔÕÚÀÈÌÒÙÇ")).top();
    const int excesso = qMax(0, topo - medidas.ascent());
    const QMargins margens = rotulo->contentsMargins();
    rotulo->setContentsMargins(margens.left(), excesso, margens.right(), margens.bottom());
}
