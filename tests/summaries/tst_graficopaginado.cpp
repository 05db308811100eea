// The chart layer: pages, marks, colours per bar and the print preview's
// drawing inside its margins.
#include "desenhograficoteste.h"

#include "core/fontejanela.h"
#include "summaries/graficopaginado.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QValueAxis>

namespace {

// Builds a bar chart with two series whose points share the labels "1/2024", "2/2024" and so on.
// The first series takes 10, 20, 30 and so on; the second takes 5 at every point. The caller owns
// the returned chart, and the tests hold it in a unique_ptr. The settings come before the call to
// atualiza, so the first drawing already uses the page size and the value marks.
GraficoPaginado *barras(int pontos, int porPagina, QWidget *pai = nullptr)
{
    auto *g = new GraficoPaginado(GraficoPaginado::Forma::Barras, pai);
    g->adicionaSerie(QStringLiteral("Series6"), QStringLiteral("Créditos"), Qt::blue);
    g->adicionaSerie(QStringLiteral("Series7"), QStringLiteral("Débitos"), Qt::red);
    for (int i = 0; i < pontos; ++i) {
        // Point i has the value 10 × (i + 1), so on a 26-point chart points 25 and 26 carry 250
        // and 260, the marks expected on its last page.
        g->adicionaPonto(QStringLiteral("Series6"), QStringLiteral("%1/2024").arg(i + 1), 10.0 * (i + 1));
        g->adicionaPonto(QStringLiteral("Series7"), QStringLiteral("%1/2024").arg(i + 1), 5.0);
    }
    g->definePontosPorPagina(porPagina);
    g->defineMarcas(GraficoPaginado::Marcas::Valores);
    // This is the same size as the turned balances row of marcasDentroDoGrafico.
    g->resize(1006, 349);
    g->atualiza();
    return g;
}

} // namespace

class TstGraficoPaginado : public QObject
{
    Q_OBJECT

private slots:
    // The windows' Tahoma, which the charts are drawn in.
    void initTestCase()
    {
        // The mark boxes and the title are measured in drawn text, so the font must be in place
        // before any chart is built, and its absence stops the whole case.
        QVERIFY2(FonteJanelasDisponivel(), "Tahoma (fonts-wine) is not installed");
        DefineFonteJanelas();
    }

    void paginas_data();
    void paginas();
    void navegacaoEEscalaDaUltimaPagina();
    void marcasACadaPonto_data();
    void marcasACadaPonto();
    void percentuaisECoresPorPonto();
    void impressaoEsticadaNasMargens();
    void marcasDentroDoGrafico_data();
    void marcasDentroDoGrafico();
    void marcasNiveladasLegiveis_data();
    void marcasNiveladasLegiveis();
    void datasDoTitulo_data();
    void datasDoTitulo();
};

// Expected pages are the point count divided by the page size, rounded up, and never fewer than
// one. For example, 25 points at 12 a page give 3. A page size of 0 means no paging, so 40 points
// still make one page.
void TstGraficoPaginado::paginas_data()
{
    QTest::addColumn<int>("pontos");
    QTest::addColumn<int>("porPagina");
    QTest::addColumn<int>("paginas");
    QTest::newRow("no points") << 0 << 12 << 1;
    QTest::newRow("a full page") << 12 << 12 << 1;
    QTest::newRow("one more") << 13 << 12 << 2;
    QTest::newRow("three pages") << 25 << 12 << 3;
    QTest::newRow("no pages") << 40 << 0 << 1;
    QTest::newRow("ten a page") << 11 << 10 << 2;
}

// quantidadePontos counts axis places, not series points, so two series of 13 points each still
// report 13.
void TstGraficoPaginado::paginas()
{
    QFETCH(int, pontos);
    QFETCH(int, porPagina);
    QFETCH(int, paginas);
    std::unique_ptr<GraficoPaginado> g(barras(pontos, porPagina));
    QCOMPARE(g->quantidadePaginas(), paginas);
    QCOMPARE(g->paginaAtual(), 1);
    QCOMPARE(g->quantidadePontos(), pontos);
}

void TstGraficoPaginado::navegacaoEEscalaDaUltimaPagina()
{
    // Twenty-six points at 12 a page split into indexes 0–11, 12–23 and 24–25, so there are three
    // pages.
    std::unique_ptr<GraficoPaginado> g(barras(26, 12));
    // Stepping back from page 1 and forward from the last page both leave the page where it was.
    g->paginaAnterior();
    QCOMPARE(g->paginaAtual(), 1);
    g->proximaPagina();
    g->proximaPagina();
    QCOMPARE(g->paginaAtual(), 3);
    g->proximaPagina();
    QCOMPARE(g->paginaAtual(), 3);
    // faixaPagina is a half-open range of point indexes: page 3 starts at 24 and ends before 26.
    QCOMPARE(g->faixaPagina(), std::make_pair(24, 26));
    // The last page keeps a full page's places, or takes its own scale.
    g->defineEscalaUltimaPagina(false);
    g->atualiza();
    // With its own scale turned off, the two points of the last page take the first two of the 12
    // places, and the other ten places stay on the axis.
    QCOMPARE(g->rotulosEixo().size(), 12);
    QCOMPARE(g->rotulosEixo().mid(0, 2), QStringList({"25/2024", "26/2024"}));
    g->defineEscalaUltimaPagina(true);
    g->atualiza();
    QCOMPARE(g->rotulosEixo(), QStringList({"25/2024", "26/2024"}));
    // Values marks of both series on the page, turned and formatted.
    QCOMPARE(g->textosMarcas(), QStringList({"250,00", "260,00", "5,00", "5,00"}));
    g->paginaAnterior();
    QCOMPARE(g->paginaAtual(), 2);
    QCOMPARE(g->rotulosEixo().first(), QStringLiteral("13/2024"));
    // A new page size and emptying go back to page 1.
    g->definePontosPorPagina(10);
    QCOMPARE(g->paginaAtual(), 1);
    QCOMPARE(g->quantidadePaginas(), 3);
    g->proximaPagina();
    // Emptying the chart after moving to page 2 still leaves one page, which is page 1.
    g->limpa();
    QCOMPARE(g->paginaAtual(), 1);
    QCOMPARE(g->quantidadePaginas(), 1);
}

// A mark goes on the first point and then on every cada-th point after it. With seven points and
// cada 5, indexes 0 and 5 are marked, giving 1.000,00 and 6.000,00. With cada 9, only index 0 is
// marked. Thousands take a dot and negatives a leading minus.
void TstGraficoPaginado::marcasACadaPonto_data()
{
    QTest::addColumn<int>("cada");
    QTest::addColumn<QStringList>("marcas");
    QTest::newRow("every point") << 1 << QStringList{"1.000,00", "2.000,00", "3.000,00", "4.000,00", "5.000,00", "6.000,00", "-7.000,50"};
    QTest::newRow("every fifth") << 5 << QStringList{"1.000,00", "6.000,00"};
    QTest::newRow("only the first") << 9 << QStringList{"1.000,00"};
}

void TstGraficoPaginado::marcasACadaPonto()
{
    QFETCH(int, cada);
    QFETCH(QStringList, marcas);
    GraficoPaginado g(GraficoPaginado::Forma::Linha);
    g.adicionaSerie(QStringLiteral("Series3"), QString(), Qt::blue);
    g.defineMarcas(GraficoPaginado::Marcas::Valores);
    g.defineMarcasCada(cada);
    for (int i = 0; i < 6; ++i)
        g.adicionaPonto(QStringLiteral("Series3"), QString::number(i), 1000.0 * (i + 1));
    // The seventh point is negative and has a fraction, so the formatting shows both the sign and
    // the ",50".
    g.adicionaPonto(QStringLiteral("Series3"), QStringLiteral("6"), -7000.5);
    g.atualiza();
    QCOMPARE(g.textosMarcas(), marcas);
}

void TstGraficoPaginado::percentuaisECoresPorPonto()
{
    // The three values add up to 100, so this row cannot tell a value shown as given from its
    // share of the total; a zero value still gets its "0,00 %" mark.
    GraficoPaginado g(GraficoPaginado::Forma::Barras);
    // The series is given no colour, which leaves the colour to be chosen point by point.
    g.adicionaSerie(QStringLiteral("Series4"), QString());
    g.defineMarcas(GraficoPaginado::Marcas::Percentuais);
    g.adicionaPonto(QStringLiteral("Series4"), QStringLiteral("10"), 25);
    g.adicionaPonto(QStringLiteral("Series4"), QStringLiteral("2"), 75);
    g.adicionaPonto(QStringLiteral("Series4"), QStringLiteral("3"), 0);
    g.atualiza();
    QCOMPARE(g.textosMarcas(), QStringList({"25,00 %", "75,00 %", "0,00 %"}));
    // Automatic colours differ point by point; a given colour wins.
    QVERIFY(g.corDoPonto(QStringLiteral("Series4"), 0) != g.corDoPonto(QStringLiteral("Series4"), 1));
    GraficoPaginado s(GraficoPaginado::Forma::Barras);
    s.adicionaSerie(QStringLiteral("Series8"), QString());
    // A colour passed with the point overrides the automatic colour for that bar.
    s.adicionaPonto(QStringLiteral("Series8"), QStringLiteral("1/2024"), 10, Qt::blue);
    s.adicionaPonto(QStringLiteral("Series8"), QStringLiteral("2/2024"), 10, Qt::red);
    s.atualiza();
    QCOMPARE(s.corDoPonto(QStringLiteral("Series8"), 1), QColor(Qt::red));
    // Equal labels stay two places on the axis.
    s.adicionaPonto(QStringLiteral("Series8"), QStringLiteral("1/2024"), 3, Qt::blue);
    s.atualiza();
    QCOMPARE(s.rotulosEixo(), QStringList({"1/2024", "2/2024", "1/2024"}));
}

void TstGraficoPaginado::impressaoEsticadaNasMargens()
{
    // The chart has three points and no paging. The chart and the view are both painted yellow, so
    // any pixel the drawing covers can be told apart from the white paper.
    std::unique_ptr<GraficoPaginado> g(barras(3, 0));
    g->chart()->setBackgroundBrush(QColor(255, 255, 0));
    g->setBackgroundBrush(QColor(255, 255, 0));
    // On 1000 × 2000 paper, 5 % margins are 50 px at the sides and 10 % margins are 200 px at the
    // top and bottom. The chart therefore fills 50–950 by 200–1800, a 900 × 1600 area far from the
    // widget's 1006 × 349 shape. The probes sit 10 px inside and outside each edge.
    QImage papel(1000, 2000, QImage::Format_RGB32);
    papel.fill(Qt::white);
    {
        // The painter is scoped so that it ends before the pixels are read.
        QPainter p(&papel);
        g->desenhaNaPagina(&p, QRectF(0, 0, 1000, 2000));
    }
    const QColor amarelo(255, 255, 0);
    // Inside 5 % left and right, 10 % top and bottom, the chart's
    // proportions given up for the paper's.
    QCOMPARE(papel.pixelColor(60, 210), amarelo);
    QCOMPARE(papel.pixelColor(940, 1790), amarelo);
    QCOMPARE(papel.pixelColor(40, 1000), QColor(Qt::white));
    QCOMPARE(papel.pixelColor(960, 1000), QColor(Qt::white));
    QCOMPARE(papel.pixelColor(500, 190), QColor(Qt::white));
    QCOMPARE(papel.pixelColor(500, 1810), QColor(Qt::white));
    // The preview a test puts in its place gets the chart and its owner.
    QWidget dono;
    GraficoPaginado *visto = nullptr;
    QWidget *donoVisto = nullptr;
    // The preview hook is static and shared by every chart. It is reset to empty afterwards so
    // that no later call reaches a lambda that captures this function's locals.
    GraficoPaginado::definePrevia([&](GraficoPaginado &c, QWidget *d) {
        visto = &c;
        donoVisto = d;
    });
    // Printing hands the chart and the owning widget to the hook instead of opening a preview.
    g->imprime(&dono);
    GraficoPaginado::definePrevia({});
    QCOMPARE(visto, g.get());
    QCOMPARE(donoVisto, &dono);
}

namespace {

// The value marks drawn on the chart, where the scene has them.
QList<QRectF> retangulosMarcas(GraficoPaginado &g)
{
    // Only visible text items that are direct children of the chart are collected, in scene
    // coordinates, so marks hidden by the chart are not counted. Their order follows childItems
    // and is used only to name a mark in a failure message.
    QList<QRectF> r;
    for (QGraphicsItem *i : g.chart()->childItems())
        if (auto *t = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i); t && t->isVisible())
            r << t->sceneBoundingRect();
    return r;
}

} // namespace

void TstGraficoPaginado::marcasDentroDoGrafico_data()
{
    // linha picks the Line form instead of Bars, giradas turns the marks, and tamanho is the
    // widget size.
    QTest::addColumn<bool>("linha");
    QTest::addColumn<bool>("giradas");
    QTest::addColumn<QList<double>>("valores");
    QTest::addColumn<QSize>("tamanho");
    // The account balances' chart as a book of 10,000 entries drew it.
    const QList<double> saldos{696768.72, -354569.93, 120.5, 84211.07, -15000, 3000, 250000, -99.99, 0, 18};
    QTest::newRow("balances") << false << false << saldos << QSize(671, 258);
    QTest::newRow("balances, turned") << false << true << saldos << QSize(1006, 349);
    // With all values positive, every mark sits above its bar and must fit under the title. With
    // all values negative, every mark sits below its bar and must stay above the axis labels.
    QTest::newRow("all above") << false << true << QList<double>{9876543.21, 5, 8765432.1} << QSize(671, 258);
    QTest::newRow("all below") << false << true << QList<double>{-9876543.21, -5, -1234567.8} << QSize(671, 258);
    QTest::newRow("all below, level") << false << false << QList<double>{-9876543.21, -5, -1234567.8} << QSize(671, 258);
    QTest::newRow("a line") << true << true << QList<double>{1500000, -2500000.5, 30, 2999999.99} << QSize(1006, 349);
}

// Every value mark lies inside the plot: none runs into the title above
// the bars or the axis' labels under them.
void TstGraficoPaginado::marcasDentroDoGrafico()
{
    QFETCH(bool, linha);
    QFETCH(bool, giradas);
    QFETCH(QList<double>, valores);
    QFETCH(QSize, tamanho);
    GraficoPaginado g(linha ? GraficoPaginado::Forma::Linha : GraficoPaginado::Forma::Barras);
    // A bar series gets an invalid colour so that the red and blue given per point decide each
    // bar, while the line gets blue.
    g.adicionaSerie(QStringLiteral("Series1"), QStringLiteral("Saldos"), linha ? QColor(Qt::blue) : QColor());
    g.defineLegendaVisivel(false);
    g.defineMarcas(GraficoPaginado::Marcas::Valores);
    g.defineMarcasGiradas(giradas);
    g.definePontosPorPagina(10);
    for (int i = 0; i < valores.size(); ++i)
        g.adicionaPonto(QStringLiteral("Series1"), QString::number(i + 1), valores[i],
                        valores[i] < 0 ? QColor(Qt::red) : QColor(Qt::blue));
    g.resize(tamanho);
    // The long title takes most of the chart's width and pushes the plot down, which makes the
    // room above the bars tight.
    g.defineTitulo(QStringLiteral("Saldo das Contas - Data do Movimento - Valor Realizado - Conta 1 à 10 até 15/03/2024"));
    g.atualiza();
    // The chart must be shown, exposed and given its pending events before plotArea and the mark
    // positions are final.
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCoreApplication::processEvents();
    // The marks are checked against the plot area with a half-pixel allowance for rounding. All
    // ten points fit on one page of ten, and marks are on by default at every point here, so one
    // mark per value is expected.
    const auto dentro = [&g, &valores] {
        const QRectF area = g.chart()->mapRectToScene(g.chart()->plotArea());
        const QList<QRectF> marcas = retangulosMarcas(g);
        QCOMPARE(marcas.size(), valores.size());
        for (int i = 0; i < marcas.size(); ++i)
            QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(marcas[i]),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 outside %6,%7 %8x%9")
                                    .arg(g.textosMarcas().value(i))
                                    .arg(marcas[i].x()).arg(marcas[i].y()).arg(marcas[i].width()).arg(marcas[i].height())
                                    .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
    };
    // faixa reads the width of the vertical axis range, or 0 when the chart has no value axis.
    const auto faixa = [&g] {
        const auto *eixo = qobject_cast<QValueAxis *>(g.chart()->axes(Qt::Vertical).value(0));
        return eixo ? eixo->max() - eixo->min() : 0.0;
    };
    dentro();
    // A failed QCOMPARE or QVERIFY inside the lambda returns only from the lambda, so the failure
    // is checked here before the test goes on.
    if (QTest::currentTestFailed())
        return;
    const double antes = faixa();
    QVERIFY(antes > 0);
    // A taller plot needs less of the range for the marks: the bars get
    // the room back.
    g.resize(tamanho.width(), tamanho.height() * 2);
    QCoreApplication::processEvents();
    dentro();
    QVERIFY2(faixa() <= antes, qPrintable(QStringLiteral("%1 > %2").arg(faixa()).arg(antes)));
}

void TstGraficoPaginado::marcasNiveladasLegiveis_data()
{
    QTest::addColumn<QList<double>>("valores");
    // The values are of like size, so neighbouring level marks have near-equal widths and crowd
    // one another.
    QTest::newRow("six digits, alike") << QList<double>{-105288.24, -112006.94, -98765.43, -120000.5, -99999.99,
                                                        -101010.1, -100500, -110000, -108000, -104000};
    QTest::newRow("nine digits, alike, below")
        << QList<double>{-987654321.98, -912006094.94, -998765432.43, -920000000.5, -999999999.99,
                         -901010101.1, -900500000, -911000000, -908000000, -904000000};
    QTest::newRow("nine digits, alike, above")
        << QList<double>{987654321.98, 912006094.94, 998765432.43, 920000000.5, 999999999.99,
                         901010101.1, 900500000, 911000000, 908000000, 904000000};
    QTest::newRow("nine digits, both signs")
        << QList<double>{123456789.12, -987654321.98, 555555555.55, -105288.24, 444444444.44,
                         -333333333.33, 222222222.22, -111111111.11, 999999999.99, -112006.94};
    // Each pair differs by one unit, which gives near-equal marks over bars of near-equal height.
    QTest::newRow("nine digits, a step") << QList<double>{100000000, 100000001, 200000000, 200000001, 300000000,
                                                          300000001, 400000000, 400000001, 500000000, 500000001};
}

// Ten accounts with long balances on the balances' chart: every level mark
// reads whole in its box, none covers another and no line of the chart
// runs through one.
void TstGraficoPaginado::marcasNiveladasLegiveis()
{
    QFETCH(QList<double>, valores);
    GraficoPaginado g(GraficoPaginado::Forma::Barras);
    // The series has no colour, so the red and blue passed with each point colour the bars.
    g.adicionaSerie(QStringLiteral("Series1"), QStringLiteral("Saldos"));
    g.defineLegendaVisivel(false);
    g.defineMarcas(GraficoPaginado::Marcas::Valores);
    g.defineMarcasGiradas(false);
    g.definePontosPorPagina(10);
    for (int i = 0; i < valores.size(); ++i)
        g.adicionaPonto(QStringLiteral("Series1"), QString::number(i + 1), valores[i],
                        valores[i] < 0 ? QColor(Qt::red) : QColor(Qt::blue));
    g.resize(671, 258);
    g.defineTitulo(QStringLiteral("Saldo das Contas - Data do Movimento - Valor Realizado - Conta 1 à 10 até 15/12/2026"));
    g.atualiza();
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCoreApplication::processEvents();
    // The mark count passed is one per value, because all ten values fit on one page of ten.
    DesenhoGraficoTeste::VerificaMarcas(g, int(valores.size()));
}

// barras equals the slashes in the title: two dates give 4 and one date gives 2.
void TstGraficoPaginado::datasDoTitulo_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("barras");
    QTest::newRow("charts window") << QStringLiteral("SALDO (Geral) - Valor Realizado - Data Movimento de 01/01/2025 "
                                                     "à 31/12/2025 - Todas as Contas")
                                   << 4;
    QTest::newRow("balances, English") << QStringLiteral("Balance of Accounts - Transaction Date - Realized Amount - "
                                                         "Account 1 to 10 until 15/12/2026")
                                       << 2;
    QTest::newRow("balances, Portuguese") << QStringLiteral("Saldo das Contas - Data do Movimento - Valor Realizado - "
                                                            "Conta 1 à 10 até 15/12/2026")
                                          << 2;
}

// The title's dates are drawn as written: no blank after their slashes.
void TstGraficoPaginado::datasDoTitulo()
{
    QFETCH(QString, titulo);
    QFETCH(int, barras);
    GraficoPaginado g(GraficoPaginado::Forma::Barras);
    g.adicionaSerie(QStringLiteral("Series1"), QStringLiteral("Saldos"));
    // A single point is enough, since only the title's drawing is examined.
    g.adicionaPonto(QStringLiteral("Series1"), QStringLiteral("1"), 10);
    g.resize(1006, 349);
    g.defineTitulo(titulo);
    g.atualiza();
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCoreApplication::processEvents();
    DesenhoGraficoTeste::VerificaBarrasDoTitulo(g, barras);
}

QTEST_MAIN(TstGraficoPaginado)
#include "tst_graficopaginado.moc"
