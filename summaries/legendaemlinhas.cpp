/*
 * Lays a chart's legend out in several centred rows when the single row drawn by Qt Charts would
 * shorten entry texts. arruma first deletes the rows drawn by the previous call and gives the
 * legend back its own markers and natural height. It then lets the chart lay out and asks cortada
 * whether any shown legend text differs from every marker label. Only then does it measure each
 * entry, break the entries into rows, hide the markers and ask the chart for the rows' height. It
 * draws a square and a text per entry as chart children, held in m_itens until the next call
 * deletes them.
 */
#include "summaries/legendaemlinhas.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QSet>

#include <cmath>
#include <functional>

namespace {

// Between an entry's colour square and its text, between two entries of a
// row, above and under the rows, and the legend's sides kept free.
const qreal EntreQuadradoETexto = 4;
const qreal EntreEntradas = 12;
const qreal MargemVertical = 2;
const qreal MargemLateral = 4;

void ativa(QChart *grafico)
{
    // Makes the chart's layout run now, so the legend's geometry and its text items reflect the
    // current state before they are read.
    if (QGraphicsLayout *l = grafico->layout())
        l->activate();
}

} // namespace

LegendaEmLinhas::LegendaEmLinhas(QChart *grafico) : m_grafico(grafico)
{
}

void LegendaEmLinhas::limpa()
{
    // Deletes the squares and texts drawn by the previous call; clearing the list keeps a second
    // call from deleting them again.
    qDeleteAll(m_itens);
    m_itens.clear();
}

bool LegendaEmLinhas::cortada() const
{
    // The texts the legend draws, against the entries' own.
    QSet<QString> textos;
    for (QLegendMarker *m : m_grafico->legend()->markers())
        textos.insert(m->label());
    // Walks every descendant of the legend recursively. A shown text item whose plain text matches
    // no marker label exactly is taken as a shortened label.
    const std::function<bool(const QGraphicsItem *)> corta = [&](const QGraphicsItem *item) {
        for (const QGraphicsItem *filho : item->childItems()) {
            if (const auto *t = dynamic_cast<const QGraphicsTextItem *>(filho);
                t && t->isVisible() && !textos.contains(t->toPlainText()))
                return true;
            if (corta(filho))
                return true;
        }
        return false;
    };
    return corta(m_grafico->legend());
}

void LegendaEmLinhas::arruma()
{
    limpa();
    QLegend *legenda = m_grafico->legend();
    const QList<QLegendMarker *> marcadores = legenda->markers();
    // -1 unsets the minimum height, and the markers are shown again, so the check below sees the
    // single-row layout and not the rows from an earlier call.
    legenda->setMinimumHeight(-1);
    for (QLegendMarker *m : marcadores)
        m->setVisible(true);
    // Only a shown, attached legend with entries at the top or bottom is rearranged; any other
    // legend is left as it is.
    if (!legenda->isVisible() || !legenda->isAttachedToChart() || marcadores.isEmpty()
        || !(legenda->alignment() & (Qt::AlignTop | Qt::AlignBottom)))
        return;
    ativa(m_grafico);
    if (!cortada())
        return;

    const QFont fonte = legenda->font();
    const QFontMetricsF medidas(fonte);
    // The square's side is three quarters of the font ascent, rounded: an ascent of 12 gives 9. A
    // row is the taller of text and square, plus 2.
    const qreal lado = std::round(medidas.ascent() * 0.75);
    const qreal alturaLinha = std::max(medidas.height(), lado) + 2;
    const qreal largura = legenda->geometry().width() - 2 * MargemLateral;
    // The entries row by row: each entry's width, and where a row starts.
    QList<qreal> larguras;
    QList<int> inicios{0};
    qreal linha = 0;
    // Greedy row break: an entry joins the current row while the row, a gap of 12 and the entry
    // fit in largura, and the first entry of a row stays there even when wider. With largura 300
    // and widths 120, 120, 120, the totals are 120, then 252, then 384; the third entry overflows
    // and starts a row, so inicios is {0, 2}.
    for (int i = 0; i < marcadores.size(); ++i) {
        const qreal w = lado + EntreQuadradoETexto + medidas.horizontalAdvance(marcadores.at(i)->label());
        larguras << w;
        const qreal comEla = linha == 0 ? w : linha + EntreEntradas + w;
        if (linha > 0 && comEla > largura) {
            inicios << i;
            linha = w;
        } else {
            linha = comEla;
        }
    }
    // The closing index lets row r run from inicios[r] to inicios[r+1]: {0, 2, 3} gives two rows.
    inicios << int(marcadores.size());
    for (QLegendMarker *m : marcadores)
        m->setVisible(false);
    const int linhas = int(inicios.size()) - 1;
    // The minimum height makes the chart give the legend room for every row, taken from the plot.
    // The layout runs again so that the geometry read next is the enlarged one.
    legenda->setMinimumHeight(linhas * alturaLinha + 2 * MargemVertical);
    ativa(m_grafico);

    const QRectF area = legenda->geometry();
    for (int r = 0; r < linhas; ++r) {
        qreal ocupada = 0;
        for (int i = inicios.at(r); i < inicios.at(r + 1); ++i)
            ocupada += (i > inicios.at(r) ? EntreEntradas : 0) + larguras.at(i);
        // Centres the row: a row of 252 in a width of 292 starts 20 to the right of the legend's
        // left edge.
        qreal x = std::round(area.left() + (area.width() - ocupada) / 2);
        const qreal y = area.top() + MargemVertical + r * alturaLinha;
        for (int i = inicios.at(r); i < inicios.at(r + 1); ++i) {
            QLegendMarker *m = marcadores.at(i);
            // The items are the chart's children, placed by the legend's geometry; the hidden
            // markers leave the room empty.
            auto *quadrado = new QGraphicsRectItem(0, 0, lado, lado, m_grafico);
            quadrado->setBrush(m->brush());
            quadrado->setPen(m->pen());
            quadrado->setPos(x, std::round(y + (alturaLinha - lado) / 2));
            auto *texto = new QGraphicsSimpleTextItem(m->label(), m_grafico);
            texto->setFont(fonte);
            texto->setBrush(legenda->labelColor());
            texto->setPos(x + lado + EntreQuadradoETexto, std::round(y + (alturaLinha - medidas.height()) / 2));
            m_itens << quadrado << texto;
            x += larguras.at(i) + EntreEntradas;
        }
    }
}
