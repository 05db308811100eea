/*
 * Paints the row marker onto a transparent ARGB image of the given size, with the frame at full
 * width and centred vertically.
 */
#include "core/marcadorimagem.h"

#include <QPainter>

QImage MarcadorImagem(const QSize &tamanho)
{
    QImage img(tamanho, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const int largura = tamanho.width();
    const int alturaMoldura = qMin(tamanho.height(), 13);
    // For a height of 16, the frame is 13 rows tall and its top is at row 1.
    const int topo = (tamanho.height() - alturaMoldura) / 2;
    QPainter p(&img);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(0, topo, largura - 1, alturaMoldura - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    p.drawEllipse(QPoint(largura / 2, topo + 12), 7, 5);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPoint(largura - 4, topo + 3), 2, 2);
    return img;
}
