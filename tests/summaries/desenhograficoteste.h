#pragma once

// What a chart of the program draws, read back from its scene and its
// pixels: the level value marks in their rounded boxes, the blanks the
// title leaves after the slashes of its dates, the labels along the axis
// and the entries of the legend.

#include "summaries/graficopaginado.h"

#include <climits>

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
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

// The pixels of a part of an image darker than a grey level, as one
// rectangle; empty when there is none.
inline QRect TintaNaImagem(const QImage &img, const QRect &parte, int limiar)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = parte.top(); y <= parte.bottom(); ++y)
        for (int x = parte.left(); x <= parte.right(); ++x)
            if (qGray(img.pixel(x, y)) < limiar) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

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
    const QRect tinta = TintaNaImagem(img, img.rect(), 250);
    if (tinta.isEmpty())
        return QRectF();
    const QRectF local(tinta.x() - folga + r.left(), tinta.y() - folga + r.top(), tinta.width(), tinta.height());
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

// A text the chart draws: what it reads, and the box of its line in the
// scene.
struct TextoDesenhado
{
    QString texto;
    QRectF retangulo;
    QFont fonte;
};

// Every text the scene draws: visible, in a colour that shows, not blank;
// rich text without its document's margins. Zero-width spaces read as
// nothing.
inline QList<TextoDesenhado> TextosDesenhados(GraficoPaginado &g)
{
    QList<TextoDesenhado> textos;
    for (QGraphicsItem *i : g.scene()->items()) {
        if (!i->isVisible())
            continue;
        TextoDesenhado t;
        if (auto *simples = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i)) {
            if (simples->brush().style() == Qt::NoBrush || simples->brush().color().alpha() == 0)
                continue;
            t = {simples->text(), simples->sceneBoundingRect(), simples->font()};
        } else if (auto *rico = dynamic_cast<QGraphicsTextItem *>(i)) {
            if (rico->defaultTextColor().alpha() == 0)
                continue;
            const qreal m = rico->document()->documentMargin();
            t = {rico->toPlainText(), rico->mapRectToScene(rico->boundingRect().adjusted(m, m, -m, -m)), rico->font()};
        } else {
            continue;
        }
        t.texto.remove(QChar(0x200B));
        if (!t.texto.trimmed().isEmpty())
            textos << t;
    }
    return textos;
}

inline QString Descreve(const TextoDesenhado &t)
{
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(t.texto)
        .arg(t.retangulo.x())
        .arg(t.retangulo.y())
        .arg(t.retangulo.width())
        .arg(t.retangulo.height());
}

// The labels under the axis of the page shown: each one of the page's
// labels written whole, in the points' order, the first point's among
// them, none meeting another, all inside the chart; a label left out
// would come closer to a drawn one than a blank's width.
inline void VerificaRotulosEixo(GraficoPaginado &g)
{
    const QRectF area = g.chart()->mapRectToScene(g.chart()->plotArea());
    const QRectF grafico = g.chart()->mapRectToScene(g.chart()->rect());
    const QStringList esperados = g.rotulosEixo();
    QList<TextoDesenhado> rotulos;
    for (const TextoDesenhado &t : TextosDesenhados(g))
        if (t.retangulo.top() >= area.bottom() - 0.5)
            rotulos << t;
    std::sort(rotulos.begin(), rotulos.end(),
              [](const TextoDesenhado &a, const TextoDesenhado &b) { return a.retangulo.left() < b.retangulo.left(); });
    int primeiro = 0;
    while (primeiro < esperados.size() && esperados.at(primeiro).isEmpty())
        ++primeiro;
    if (primeiro == esperados.size()) {
        QVERIFY(rotulos.isEmpty());
        return;
    }
    QVERIFY2(!rotulos.isEmpty(), "no label under the axis");
    QList<int> lugares;
    for (int k = 0; const TextoDesenhado &r : rotulos) {
        while (k < esperados.size() && esperados.at(k) != r.texto)
            ++k;
        QVERIFY2(k < esperados.size(),
                 qPrintable(Descreve(r) + QStringLiteral(" is no label of the page, or out of order: ") +
                            esperados.join(QLatin1Char('|'))));
        lugares << k++;
        QVERIFY2(grafico.contains(r.retangulo), qPrintable(Descreve(r) + QStringLiteral(" leaves the chart")));
    }
    QVERIFY2(lugares.first() == primeiro, qPrintable(QStringLiteral("the first label drawn is ") + Descreve(rotulos.first())));
    for (int i = 0; i + 1 < rotulos.size(); ++i)
        QVERIFY2(rotulos.at(i).retangulo.right() <= rotulos.at(i + 1).retangulo.left(),
                 qPrintable(Descreve(rotulos.at(i)) + QStringLiteral(" meets ") + Descreve(rotulos.at(i + 1))));
    const QFontMetricsF medidas(rotulos.first().fonte);
    const qreal branco = medidas.horizontalAdvance(QLatin1Char(' '));
    const qreal lugar = area.width() / esperados.size();
    for (int i = 0; i < esperados.size(); ++i) {
        if (esperados.at(i).isEmpty() || lugares.contains(i))
            continue;
        const qreal largura = medidas.horizontalAdvance(esperados.at(i));
        const qreal centro = area.left() + (i + 0.5) * lugar;
        const bool aperta = std::any_of(rotulos.cbegin(), rotulos.cend(), [&](const TextoDesenhado &r) {
            return centro - largura / 2 < r.retangulo.right() + branco && centro + largura / 2 > r.retangulo.left() - branco;
        });
        QVERIFY2(aperta, qPrintable(QStringLiteral("\"%1\" is left out but fits").arg(esperados.at(i))));
    }
}

// The legend over the plot lists exactly these entries, each whole, none
// meeting another, all inside the chart and clear of the plot.
inline void VerificaLegenda(GraficoPaginado &g, QStringList entradas)
{
    const QRectF area = g.chart()->mapRectToScene(g.chart()->plotArea());
    const QRectF grafico = g.chart()->mapRectToScene(g.chart()->rect());
    QList<TextoDesenhado> legenda;
    for (const TextoDesenhado &t : TextosDesenhados(g))
        if (t.retangulo.bottom() <= area.top() + 0.5 && t.texto != g.chart()->title())
            legenda << t;
    QStringList lidas;
    for (const TextoDesenhado &t : legenda) {
        lidas << t.texto;
        QVERIFY2(grafico.contains(t.retangulo), qPrintable(Descreve(t) + QStringLiteral(" leaves the chart")));
    }
    lidas.sort();
    entradas.sort();
    QCOMPARE(lidas, entradas);
    for (int i = 0; i < legenda.size(); ++i)
        for (int k = i + 1; k < legenda.size(); ++k)
            QVERIFY2(!legenda.at(i).retangulo.intersects(legenda.at(k).retangulo),
                     qPrintable(Descreve(legenda.at(i)) + QStringLiteral(" meets ") + Descreve(legenda.at(k))));
}

// A level mark as the pixels show it: its box (the pale inside of the
// rounded border) and the ink of its text inside, in pixels of the image.
struct MarcaPintada
{
    QRect caixa;
    QRect tinta;
    // The room between the ink and the box on each side, in heights of the
    // ink: left, top, right, bottom.
    QList<qreal> folgas() const
    {
        const qreal h = tinta.height();
        return {(tinta.left() - caixa.left()) / h, (tinta.top() - caixa.top()) / h,
                (caixa.right() - tinta.right()) / h, (caixa.bottom() - tinta.bottom()) / h};
    }
    // The ink's width to its height.
    qreal proporcao() const { return qreal(tinta.width()) / tinta.height(); }
};

// The marks' boxes in an image, found by their pale yellow, left to right,
// each with the dark pixels inside it.
inline QList<MarcaPintada> MarcasPintadas(const QImage &imagem)
{
    const QImage img = imagem.convertToFormat(QImage::Format_RGB32);
    const auto fundo = [&img](int x, int y) {
        const QRgb c = img.pixel(x, y);
        return qAbs(qRed(c) - 255) <= 6 && qAbs(qGreen(c) - 255) <= 6 && qAbs(qBlue(c) - 225) <= 10;
    };
    QList<MarcaPintada> marcas;
    std::vector<bool> vistos(size_t(img.width()) * size_t(img.height()));
    const auto visto = [&](int x, int y) { return vistos[size_t(y) * size_t(img.width()) + size_t(x)]; };
    const auto marca = [&](int x, int y) { vistos[size_t(y) * size_t(img.width()) + size_t(x)] = true; };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (visto(x, y) || !fundo(x, y))
                continue;
            // The box's pale area: a ring around its text, inside the
            // grey border.
            QRect caixa(x, y, 1, 1);
            QList<QPoint> pilha{QPoint(x, y)};
            marca(x, y);
            while (!pilha.isEmpty()) {
                const QPoint p = pilha.takeLast();
                caixa |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= img.width() || q.y() >= img.height() || visto(q.x(), q.y()))
                        continue;
                    if (fundo(q.x(), q.y())) {
                        marca(q.x(), q.y());
                        pilha << q;
                    }
                }
            }
            if (caixa.width() < 4 || caixa.height() < 4)
                continue;
            MarcaPintada m;
            m.caixa = caixa;
            m.tinta = TintaNaImagem(img, caixa, 128);
            if (m.tinta.isEmpty())
                continue;
            marcas << m;
        }
    // The pale holes of letters such as 0 and 8 are no boxes.
    const QList<MarcaPintada> todas = marcas;
    marcas.removeIf([&todas](const MarcaPintada &m) {
        return std::any_of(todas.cbegin(), todas.cend(),
                           [&m](const MarcaPintada &o) { return o.caixa != m.caixa && o.caixa.contains(m.caixa); });
    });
    std::sort(marcas.begin(), marcas.end(),
              [](const MarcaPintada &a, const MarcaPintada &b) { return a.caixa.center().x() < b.caixa.center().x(); });
    return marcas;
}

// The page the chart's preview prints, as the printer gets it: drawn into
// a PDF on A4 paper and read back at 150 dots per inch.
inline QImage Impresso(GraficoPaginado &g)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("grafico.pdf"));
    {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setFullPage(true);
        QPainter p(&impressora);
        g.desenhaNaPagina(&p, impressora.paperRect(QPrinter::DevicePixel));
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, pasta.filePath(QStringLiteral("pagina"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return QImage();
    return QImage(pasta.filePath(QStringLiteral("pagina.png")));
}

// The same page as the chart's print preview shows it, the page about as
// wide as the PDF read back at 150 dots per inch.
inline QImage NaPrevia(GraficoPaginado &g)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setFullPage(true);
    QPrintPreviewWidget previa(&impressora);
    QObject::connect(&previa, &QPrintPreviewWidget::paintRequested, &previa, [&g](QPrinter *p) {
        QPainter painter(p);
        g.desenhaNaPagina(&painter, p->paperRect(QPrinter::DevicePixel));
    });
    previa.resize(1400, 1950);
    previa.show();
    previa.updatePreview();
    previa.setZoomFactor(150.0 / previa.logicalDpiX());
    QCoreApplication::processEvents();
    return previa.grab().toImage();
}

// The marks printed on the paper against the same marks on screen: as
// many, apart, their text not narrowed, and on every side at least most of
// the room between the text and its box that the screen shows.
inline void VerificaMarcasImpressas(const QImage &papel, const QList<MarcaPintada> &naTela)
{
    const QList<MarcaPintada> impressas = MarcasPintadas(papel);
    QCOMPARE(impressas.size(), naTela.size());
    const auto descreve = [](const MarcaPintada &m) {
        return QStringLiteral("box %1,%2 %3x%4, text %5,%6 %7x%8")
            .arg(m.caixa.x()).arg(m.caixa.y()).arg(m.caixa.width()).arg(m.caixa.height())
            .arg(m.tinta.x()).arg(m.tinta.y()).arg(m.tinta.width()).arg(m.tinta.height());
    };
    const char *lados[] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < impressas.size(); ++i) {
        const MarcaPintada &p = impressas.at(i);
        const MarcaPintada &t = naTela.at(i);
        const QString qual = QStringLiteral("mark %1: printed %2, on screen %3").arg(i + 1).arg(descreve(p), descreve(t));
        QVERIFY2(p.proporcao() > t.proporcao() * 0.85 && p.proporcao() < t.proporcao() * 1.15,
                 qPrintable(QStringLiteral("text narrowed or widened, ") + qual));
        for (int lado = 0; lado < 4; ++lado)
            QVERIFY2(p.folgas().at(lado) >= t.folgas().at(lado) * 0.6,
                     qPrintable(QStringLiteral("%1 of the text: %2 against %3 on screen, ")
                                    .arg(QLatin1String(lados[lado])).arg(p.folgas().at(lado)).arg(t.folgas().at(lado)) + qual));
        for (int k = i + 1; k < impressas.size(); ++k)
            QVERIFY2(!p.caixa.adjusted(-2, -2, 2, 2).intersects(impressas.at(k).caixa),
                     qPrintable(QStringLiteral("marks %1 and %2 meet").arg(i + 1).arg(k + 1)));
    }
}

} // namespace DesenhoGraficoTeste
