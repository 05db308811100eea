#pragma once

#include <QBrush>
#include <QList>
#include <QStringList>

class QBarCategoryAxis;
class QChart;
class QGraphicsSimpleTextItem;

// The labels under a chart's category axis, each drawn whole. Qt Charts
// gives every label the width of its place and cuts a longer one down to
// "..."; as soon as one label would be cut, the axis' own labels turn
// transparent and these stand in for them: the first point's label always,
// then, from left to right, each label that keeps a blank's width from the
// last one drawn, centred under its point and kept inside the chart; the
// labels in between are left out. While every label fits its place the
// axis draws them itself.
class RotulosEixo
{
public:
    // The labels of the axis' places, in order (empty ones are never
    // drawn); the items are the chart's children.
    RotulosEixo(QChart *grafico, QBarCategoryAxis *eixo, const QStringList &rotulos);

    // Lays the labels out for the chart's plot area as it stands.
    void posiciona();

private:
    bool algumCortado(qreal lugar) const;

    QChart *m_grafico;
    QBarCategoryAxis *m_eixo;
    QStringList m_rotulos;
    QBrush m_pincelEixo;
    bool m_proprios = false;
    QList<QGraphicsSimpleTextItem *> m_itens;
};
