#include "summaries/rotuloseixo.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <limits>

namespace {

// Qt Charts keeps this much room on either side of a label inside its
// place, and sets the label's text this far under the axis line (the
// label's padding and its text document's margin).
const qreal FolgaLugar = 4;
const qreal DescidaTexto = 4 + 4;
// Text measures of the chart's text documents and of plain text differ by
// a fraction of a pixel; a label this close to its place's width counts as
// cut.
const qreal ToleranciaCorte = 2;
// A label kept this far from the chart's edges.
const qreal MargemBorda = 2;

} // namespace

RotulosEixo::RotulosEixo(QChart *grafico, QBarCategoryAxis *eixo, const QStringList &rotulos)
    : m_grafico(grafico), m_eixo(eixo), m_rotulos(rotulos), m_pincelEixo(eixo->labelsBrush())
{
    for (const QString &r : rotulos) {
        auto *item = new QGraphicsSimpleTextItem(r, grafico);
        item->setFont(eixo->labelsFont());
        item->setBrush(m_pincelEixo);
        item->setVisible(false);
        m_itens << item;
    }
}

bool RotulosEixo::algumCortado(qreal lugar) const
{
    const QFontMetricsF medidas(m_eixo->labelsFont());
    const qreal cabe = lugar - 2 * FolgaLugar - ToleranciaCorte;
    return std::any_of(m_rotulos.cbegin(), m_rotulos.cend(),
                       [&](const QString &r) { return !r.isEmpty() && medidas.horizontalAdvance(r) > cabe; });
}

void RotulosEixo::posiciona()
{
    const QRectF area = m_grafico->plotArea();
    const int lugares = int(m_rotulos.size());
    const bool proprios = lugares > 0 && area.width() > 0 && algumCortado(area.width() / lugares);
    if (proprios != m_proprios) {
        m_proprios = proprios;
        m_eixo->setLabelsBrush(proprios ? QBrush(Qt::transparent) : m_pincelEixo);
    }
    if (!proprios) {
        for (QGraphicsSimpleTextItem *item : std::as_const(m_itens))
            item->setVisible(false);
        return;
    }
    const qreal lugar = area.width() / lugares;
    const qreal branco = QFontMetricsF(m_eixo->labelsFont()).horizontalAdvance(QLatin1Char(' '));
    const qreal esquerda = m_grafico->rect().left() + MargemBorda;
    const qreal direita = m_grafico->rect().right() - MargemBorda;
    qreal fimUltimo = -std::numeric_limits<qreal>::max();
    bool primeiro = true;
    for (int i = 0; i < lugares; ++i) {
        QGraphicsSimpleTextItem *item = m_itens.at(i);
        if (m_rotulos.at(i).isEmpty()) {
            item->setVisible(false);
            continue;
        }
        const qreal largura = item->boundingRect().width();
        const qreal centro = area.left() + (i + 0.5) * lugar;
        const qreal x = std::max(esquerda, std::min(centro - largura / 2, direita - largura));
        const bool desenha = primeiro || x >= fimUltimo + branco;
        item->setVisible(desenha);
        if (!desenha)
            continue;
        item->setPos(x, area.bottom() + DescidaTexto);
        fimUltimo = x + largura;
        primeiro = false;
    }
}
