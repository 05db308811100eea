#include "core/tamanhojanela.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

#include <algorithm>

namespace {

int profundidade(const QWidget *w, const QWidget *janela)
{
    int n = 0;
    for (; w && w != janela; w = w->parentWidget())
        ++n;
    return n;
}

} // namespace

void FixaTamanhoJanela(QWidget *janela)
{
    // Texts just set have not reached the layouts yet: each group's layout
    // takes its controls' new sizes before the layout that holds the group.
    QList<QWidget *> partes = janela->findChildren<QWidget *>();
    std::stable_sort(partes.begin(), partes.end(), [janela](const QWidget *a, const QWidget *b) {
        return profundidade(a, janela) > profundidade(b, janela);
    });
    partes << janela;
    for (QWidget *parte : partes)
        if (QLayout *disposicao = parte->layout())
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
