#pragma once

// What a chart of the program draws, read back from its scene and its
// pixels: the level value marks in their rounded boxes, and the blanks the
// title leaves after the slashes of its dates.

#include "summaries/graficopaginado.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace DesenhoGraficoTeste {

struct MarcaDesenhada
{
    QGraphicsSimpleTextItem *texto = nullptr;
    QGraphicsPathItem *caixa = nullptr;
    QRectF tinta;           // the text's inked pixels, in the scene
    QPainterPath borda;     // the box's outline, in the scene
};

// The pixels a text item inks, painted alone, in the scene's coordinates.
inline QRectF TintaDoTexto(QGraphicsSimpleTextItem *t)
{
    const QRectF r = t->boundingRect();
    const int folga = 8;
    QImage img((r.size() + QSizeF(2 * folga, 2 * folga)).toSize(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.translate(folga - r.left(), folga - r.top());
        QStyleOptionGraphicsItem opcao;
        t->paint(&p, &opcao, nullptr);
    }
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 250) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return QRectF();
    const QRectF local(x0 - folga + r.left(), y0 - folga + r.top(), x1 - x0 + 1, y1 - y0 + 1);
    return t->mapRectToScene(local);
}

// The level marks of the page shown, in point order.
inline QList<MarcaDesenhada> MarcasNiveladas(GraficoPaginado &g)
{
    QList<MarcaDesenhada> marcas;
    for (QGraphicsItem *i : g.chart()->childItems()) {
        auto *t = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i);
        if (!t || !t->isVisible() || t->rotation() != 0)
            continue;
        MarcaDesenhada m;
        m.texto = t;
        for (QGraphicsItem *filho : t->childItems())
            if (auto *c = qgraphicsitem_cast<QGraphicsPathItem *>(filho))
                m.caixa = c;
        m.tinta = TintaDoTexto(t);
        if (m.caixa)
            m.borda = m.caixa->mapToScene(m.caixa->path());
        marcas << m;
    }
    return marcas;
}

// Every mark reads whole: its digits stay inside its box, clear of the
// border's line, the boxes stand apart, and nothing of the chart (grid
// lines, axes, bars) is drawn over a mark.
inline void VerificaMarcas(GraficoPaginado &g, int esperadas)
{
    const QList<MarcaDesenhada> marcas = MarcasNiveladas(g);
    QCOMPARE(marcas.size(), esperadas);
    for (const MarcaDesenhada &m : marcas) {
        const QString nome = m.texto->text();
        QVERIFY2(m.caixa, qPrintable(nome));
        QVERIFY2(!m.tinta.isEmpty(), qPrintable(nome));
        // Half the border's pen and a pixel of smoothing between the ink
        // and the line.
        const QRectF folgada = m.tinta.adjusted(-1, -1, 1, 1);
        QVERIFY2(m.borda.contains(folgada),
                 qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 against box %6,%7 %8x%9")
                                .arg(nome)
                                .arg(m.tinta.x()).arg(m.tinta.y()).arg(m.tinta.width()).arg(m.tinta.height())
                                .arg(m.borda.boundingRect().x()).arg(m.borda.boundingRect().y())
                                .arg(m.borda.boundingRect().width()).arg(m.borda.boundingRect().height())));
        const QRectF caixa = m.caixa->sceneBoundingRect();
        for (QGraphicsItem *acima : g.scene()->items(caixa, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (acima == m.texto || acima == m.caixa)
                break;
            QFAIL(qPrintable(QStringLiteral("%1: something of the chart is drawn over it").arg(nome)));
        }
    }
    for (int i = 0; i < marcas.size(); ++i)
        for (int k = i + 1; k < marcas.size(); ++k)
            QVERIFY2(!marcas[i].caixa->sceneBoundingRect().intersects(marcas[k].caixa->sceneBoundingRect()),
                     qPrintable(QStringLiteral("%1 meets %2").arg(marcas[i].texto->text(), marcas[k].texto->text())));
}

// The chart's title item as the scene draws it.
inline QGraphicsTextItem *ItemTitulo(GraficoPaginado &g)
{
    for (QGraphicsItem *i : g.scene()->items())
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(i); t && t->isVisible() && !t->toPlainText().isEmpty()
                                                           && t->toPlainText() == g.chart()->title())
            return t;
    return nullptr;
}

// The blank columns the view draws after each slash of the title: from
// the slash's last inked column to the first of the character after it.
inline QList<int> VaosAposBarras(GraficoPaginado &g)
{
    QList<int> vaos;
    QGraphicsTextItem *t = ItemTitulo(g);
    if (!t)
        return vaos;
    const QImage img = g.grab().toImage();
    const QTextBlock bloco = t->document()->firstBlock();
    const QPointF origem = t->document()->documentLayout()->blockBoundingRect(bloco).topLeft();
    QTextLayout *layout = bloco.layout();
    const QString texto = bloco.text();
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('/'))
            continue;
        const QTextLine linha = layout->lineForTextPosition(i);
        const qreal topo = origem.y() + linha.y();
        const QPoint de = g.mapFromScene(t->mapToScene(QPointF(origem.x() + linha.cursorToX(i), topo)));
        const QPoint ate = g.mapFromScene(
            t->mapToScene(QPointF(origem.x() + linha.cursorToX(i + 2), topo + linha.height())));
        const auto tinta = [&](int x) {
            for (int y = std::max(0, de.y()); y < std::min(img.height(), ate.y()); ++y)
                if (x >= 0 && x < img.width() && qGray(img.pixel(x, y)) < 170)
                    return true;
            return false;
        };
        int x = de.x() - 1;
        while (x < ate.x() && !tinta(x))
            ++x;
        while (x < ate.x() && tinta(x))
            ++x;
        int vao = 0;
        while (x < ate.x() && !tinta(x)) {
            ++x;
            ++vao;
        }
        vaos << vao;
    }
    return vaos;
}

// A slash of the title is followed by no blank near a space's width: the
// dates read "15/12/2026", not "15/ 12/ 2026".
inline void VerificaBarrasDoTitulo(GraficoPaginado &g, int barras)
{
    QGraphicsTextItem *t = ItemTitulo(g);
    QVERIFY2(t, qPrintable(g.chart()->title()));
    const QList<int> vaos = VaosAposBarras(g);
    QCOMPARE(vaos.size(), barras);
    const qreal espaco = QFontMetricsF(t->font()).horizontalAdvance(QLatin1Char(' '));
    for (int vao : vaos)
        QVERIFY2(vao < espaco * 0.75, qPrintable(QStringLiteral("%1 blank pixels after a slash (a space is %2) in \"%3\"")
                                                      .arg(vao).arg(espaco).arg(g.chart()->title())));
}

} // namespace DesenhoGraficoTeste
