#pragma once

#include <QList>

class QChart;
class QGraphicsItem;

// A chart's legend in as many rows as its entries need. Qt Charts lays a
// legend over the plot in a single row and cuts every entry short when
// the row is too narrow for them; then the legend's own entries are
// hidden, the legend asks the chart for the height of the rows (the plot
// gives up that room), and the entries are drawn here, each whole, in
// rows centred across the legend, in their order. A legend whose entries
// fit in one row is left as Qt Charts draws it.
class LegendaEmLinhas
{
public:
    explicit LegendaEmLinhas(QChart *grafico);

    // After the chart's entries, size or legend visibility changed.
    void arruma();

private:
    bool cortada() const;
    void limpa();

    QChart *m_grafico;
    QList<QGraphicsItem *> m_itens;
};
