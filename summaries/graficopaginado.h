#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class LegendaEmLinhas;
class QBarCategoryAxis;
class QGraphicsSimpleTextItem;
class QPainter;
class QValueAxis;
class RotulosEixo;

// A chart of the program on Qt Charts with what the charts windows need and
// Qt Charts lacks: pages of a fixed number of points (current page, page
// count, next and previous page, whether the last page keeps a full page's
// scale), a colour per bar (given, or automatic), value marks turned 90
// degrees or level in a box on every n-th point, or percentage marks, with
// room for them inside the plot, and a print preview of
// the one chart filling margins of 5, 10, 5 and 10 % of the paper, laid out
// again at the paper's proportions.
//
// The series are named; points are added to a series with their label,
// value and colour, and the page shown is built from them when asked
// (atualiza) and at every page change.
class GraficoPaginado : public QChartView
{
    Q_OBJECT

public:
    enum class Forma { Pizza, Linha, Barras };
    enum class Marcas { Nenhuma, Valores, Percentuais };

    explicit GraficoPaginado(Forma forma, QWidget *pai = nullptr);
    ~GraficoPaginado() override;

    Forma forma() const { return m_forma; }

    // --- series and points ----------------------------------------------------
    // A series with its legend title and colour; an invalid colour gives
    // each point its own colour (the point's, or an automatic one).
    void adicionaSerie(const QString &nome, const QString &titulo, const QColor &cor = QColor());
    void defineTituloSerie(const QString &nome, const QString &titulo);
    QString tituloSerie(const QString &nome) const;
    QStringList series() const;
    // A point at the end of a series; an invalid colour takes the series'
    // colour, or the automatic colour of the point's position.
    void adicionaPonto(const QString &serie, const QString &rotulo, double valor, const QColor &cor = QColor());
    // Empties every series and goes back to page 1.
    void limpa();
    // Points of the longest series (the chart's places along its axis).
    int quantidadePontos() const;
    struct Ponto
    {
        QString rotulo;
        double valor = 0;
        QColor cor;
    };
    QList<Ponto> pontos(const QString &serie) const;
    // The colour a point is drawn in.
    QColor corDoPonto(const QString &serie, int indice) const;

    // --- pages ------------------------------------------------------------------
    // Points per page; 0 puts every point on one page. Changing it goes back
    // to page 1.
    void definePontosPorPagina(int pontos);
    int pontosPorPagina() const { return m_pontosPorPagina; }
    int paginaAtual() const { return m_pagina; }           // from 1
    int quantidadePaginas() const;                          // 1 without pages
    void proximaPagina();    // none on the last page
    void paginaAnterior();   // none on page 1
    // Whether the last page is drawn at its own scale (on) or keeps the
    // place of a full page's points (off).
    void defineEscalaUltimaPagina(bool ligada);
    bool escalaUltimaPagina() const { return m_escalaUltimaPagina; }
    // The positions (from 0) of the points the current page shows.
    std::pair<int, int> faixaPagina() const;

    // --- look -------------------------------------------------------------------
    void defineMarcas(Marcas marcas) { m_marcas = marcas; }
    Marcas marcas() const { return m_marcas; }
    // Value marks turned 90 degrees (the default), or level in a rounded
    // box; set before the page is built.
    void defineMarcasGiradas(bool giradas) { m_marcasGiradas = giradas; }
    bool marcasGiradas() const { return m_marcasGiradas; }
    // Value marks on the first point and every n-th one after it.
    void defineMarcasCada(int n) { m_marcasCada = qMax(1, n); }
    int marcasCada() const { return m_marcasCada; }
    // The texts of the marks the page shows, in point order (tests).
    QStringList textosMarcas() const;
    void defineLegendaVisivel(bool visivel);
    void defineTitulo(const QString &titulo);
    QString titulo() const;
    // The labels along the axis of the page shown (padding included).
    QStringList rotulosEixo() const;

    // Builds the page shown from the points.
    void atualiza();

    // --- printing ----------------------------------------------------------------
    // The print preview of this chart with dono as its owner, shown modally.
    void imprime(QWidget *dono);
    // Draws the chart over the paper inside its margins (5 % left and right,
    // 10 % top and bottom), whatever the proportions: laid out again at the
    // paper's, at one scale both ways.
    void desenhaNaPagina(QPainter *painter, const QRectF &papel);
    // Tests put their own preview here; an empty one shows the dialog again.
    using Previa = std::function<void(GraficoPaginado &grafico, QWidget *dono)>;
    static void definePrevia(Previa previa);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Serie
    {
        QString nome;
        QString titulo;
        QColor cor;
        QList<Ponto> pontos;
    };
    void novoGrafico();
    // An unseen copy of the chart, its page built at that size.
    std::unique_ptr<GraficoPaginado> copiaNoTamanho(const QSize &tamanho) const;
    Serie *serie(const QString &nome);
    const Serie *serie(const QString &nome) const;
    void montaPizza();
    // The bottom axis of the page's places, with their labels.
    QBarCategoryAxis *eixoRotulos(const QStringList &rotulos);
    // The legend, the axis labels and the marks laid out for the chart's
    // size.
    void arrumaTextos();
    void montaLinha(int inicio, int fim, const QStringList &rotulos);
    void montaBarras(int inicio, int fim, const QStringList &rotulos);
    void posicionaMarcas();
    bool marcasNiveladas() const;
    // Where the level marks' boxes go with the value axis from minimo to
    // maximo, in the chart's coordinates, in the marks' order.
    QList<QRectF> caixasNiveladas(double minimo, double maximo) const;
    void reservaLugarMarcas();
    QGraphicsSimpleTextItem *novaMarca(const QString &texto);
    QString textoValor(double valor) const;

    Forma m_forma;
    QList<Serie> m_series;
    int m_pontosPorPagina = 0;
    int m_pagina = 1;
    bool m_escalaUltimaPagina = true;
    Marcas m_marcas = Marcas::Nenhuma;
    int m_marcasCada = 1;
    bool m_marcasGiradas = true;
    bool m_escalaPendente = false;
    bool m_legendaVisivel = true;
    QString m_titulo;
    QStringList m_rotulosEixo;
    // The page's axis labels and legend, drawn whole.
    std::unique_ptr<RotulosEixo> m_rotulosDesenhados;
    std::unique_ptr<LegendaEmLinhas> m_legenda;
    // The marks of the page: the item, and the point it stands on (axis
    // place and value).
    struct Marca
    {
        QGraphicsSimpleTextItem *item;
        QPointF ponto;
        QAbstractSeries *serie;
    };
    QList<Marca> m_marcasPagina;
    // The value axis of the page and the range its points ask for; the
    // axis grows past it where the marks need room inside the plot.
    QValueAxis *m_eixoValores = nullptr;
    double m_minimoEixo = 0;
    double m_maximoEixo = 0;
};
