#include "summaries/graficopaginado.h"

#include "core/money.h"
#include "platform/waitcursor.h"
#include "summaries/legendaemlinhas.h"
#include "summaries/rotuloseixo.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

GraficoPaginado::Previa &previa()
{
    static GraficoPaginado::Previa p;
    return p;
}

// The automatic colours, point after point.
const QList<QColor> &paleta()
{
    static const QList<QColor> cores = {
        QColor(255, 0, 0),   QColor(0, 128, 0),   QColor(255, 255, 0), QColor(0, 0, 255),   QColor(128, 128, 128),
        QColor(255, 0, 255), QColor(0, 128, 128), QColor(0, 0, 128),   QColor(128, 0, 0),   QColor(0, 255, 0),
        QColor(128, 128, 0), QColor(128, 0, 128), QColor(192, 192, 192), QColor(0, 255, 255), QColor(0, 0, 0)};
    return cores;
}

const qreal LarguraBarras = 0.5;

// The marks stand over the chart's own grid lines, axes and bars, which
// Qt Charts stacks at small heights: no line runs through their digits.
const qreal AlturaMarcas = 100;

} // namespace

GraficoPaginado::GraficoPaginado(Forma forma, QWidget *pai) : QChartView(pai), m_forma(forma)
{
    setRenderHint(QPainter::Antialiasing);
    novoGrafico();
}

GraficoPaginado::~GraficoPaginado() = default;

void GraficoPaginado::novoGrafico()
{
    // Each page is drawn on a chart of its own: series and axes taken off
    // a chart leave their drawing behind.
    auto *c = new QChart;
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c->setBackgroundRoundness(0);
    // The title in the regular weight: the bold Tahoma that Debian ships
    // (fonts-wine) draws the regular outlines on the bold advances, which
    // leaves a blank after every slash of a date ("15/ 12/ 2026").
    QFont f = c->titleFont();
    f.setPixelSize(12);
    f.setBold(false);
    c->setTitleFont(f);
    c->setTitle(m_titulo);
    c->legend()->setVisible(m_legendaVisivel);
    connect(c, &QChart::plotAreaChanged, this, [this] {
        if (m_rotulosDesenhados)
            m_rotulosDesenhados->posiciona();
        posicionaMarcas();
        // The axis is not changed while the chart lays itself out: the
        // room for the marks is worked out once that is over.
        if (!m_escalaPendente && m_eixoValores && !m_marcasPagina.isEmpty()) {
            m_escalaPendente = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_escalaPendente = false;
                    reservaLugarMarcas();
                    posicionaMarcas();
                },
                Qt::QueuedConnection);
        }
    });
    QChart *antigo = chart();
    m_marcasPagina.clear();
    m_eixoValores = nullptr;
    m_rotulosDesenhados.reset();
    m_legenda = std::make_unique<LegendaEmLinhas>(c);
    setChart(c);
    delete antigo;
}

GraficoPaginado::Serie *GraficoPaginado::serie(const QString &nome)
{
    for (Serie &s : m_series)
        if (s.nome == nome)
            return &s;
    return nullptr;
}

const GraficoPaginado::Serie *GraficoPaginado::serie(const QString &nome) const
{
    return const_cast<GraficoPaginado *>(this)->serie(nome);
}

void GraficoPaginado::adicionaSerie(const QString &nome, const QString &titulo, const QColor &cor)
{
    m_series.append({nome, titulo, cor, {}});
}

void GraficoPaginado::defineTituloSerie(const QString &nome, const QString &titulo)
{
    if (Serie *s = serie(nome))
        s->titulo = titulo;
}

QString GraficoPaginado::tituloSerie(const QString &nome) const
{
    const Serie *s = serie(nome);
    return s ? s->titulo : QString();
}

QStringList GraficoPaginado::series() const
{
    QStringList nomes;
    for (const Serie &s : m_series)
        nomes << s.nome;
    return nomes;
}

void GraficoPaginado::adicionaPonto(const QString &nome, const QString &rotulo, double valor, const QColor &cor)
{
    if (Serie *s = serie(nome))
        s->pontos.append({rotulo, valor, cor});
}

void GraficoPaginado::limpa()
{
    for (Serie &s : m_series)
        s.pontos.clear();
    m_pagina = 1;
}

int GraficoPaginado::quantidadePontos() const
{
    int n = 0;
    for (const Serie &s : m_series)
        n = std::max(n, int(s.pontos.size()));
    return n;
}

QList<GraficoPaginado::Ponto> GraficoPaginado::pontos(const QString &nome) const
{
    const Serie *s = serie(nome);
    return s ? s->pontos : QList<Ponto>();
}

QColor GraficoPaginado::corDoPonto(const QString &nome, int indice) const
{
    const Serie *s = serie(nome);
    if (!s || indice < 0 || indice >= s->pontos.size())
        return QColor();
    if (s->pontos.at(indice).cor.isValid())
        return s->pontos.at(indice).cor;
    if (s->cor.isValid())
        return s->cor;
    return paleta().at(indice % paleta().size());
}

// --- pages -------------------------------------------------------------------------

void GraficoPaginado::definePontosPorPagina(int pontos)
{
    m_pontosPorPagina = std::max(0, pontos);
    m_pagina = 1;
}

int GraficoPaginado::quantidadePaginas() const
{
    if (m_pontosPorPagina <= 0)
        return 1;
    return std::max(1, (quantidadePontos() + m_pontosPorPagina - 1) / m_pontosPorPagina);
}

void GraficoPaginado::proximaPagina()
{
    if (m_pagina < quantidadePaginas()) {
        ++m_pagina;
        atualiza();
    }
}

void GraficoPaginado::paginaAnterior()
{
    if (m_pagina > 1) {
        --m_pagina;
        atualiza();
    }
}

void GraficoPaginado::defineEscalaUltimaPagina(bool ligada)
{
    m_escalaUltimaPagina = ligada;
}

std::pair<int, int> GraficoPaginado::faixaPagina() const
{
    const int n = quantidadePontos();
    if (m_pontosPorPagina <= 0)
        return {0, n};
    const int inicio = std::min(n, (m_pagina - 1) * m_pontosPorPagina);
    return {inicio, std::min(n, inicio + m_pontosPorPagina)};
}

// --- look ---------------------------------------------------------------------------

void GraficoPaginado::defineLegendaVisivel(bool visivel)
{
    m_legendaVisivel = visivel;
    chart()->legend()->setVisible(visivel);
}

void GraficoPaginado::defineTitulo(const QString &titulo)
{
    m_titulo = titulo;
    chart()->setTitle(titulo);
}

QString GraficoPaginado::titulo() const
{
    return m_titulo;
}

QStringList GraficoPaginado::rotulosEixo() const
{
    return m_rotulosEixo;
}

QStringList GraficoPaginado::textosMarcas() const
{
    QStringList textos;
    for (const Marca &m : m_marcasPagina)
        textos << m.item->text();
    return textos;
}

QString GraficoPaginado::textoValor(double valor) const
{
    return Money::fromCents(std::llround(valor * 100)).toString(Money::Grouped);
}

QGraphicsSimpleTextItem *GraficoPaginado::novaMarca(const QString &texto)
{
    auto *item = new QGraphicsSimpleTextItem(texto, chart());
    item->setZValue(AlturaMarcas);
    if (m_marcas == Marcas::Percentuais)
        return item; // percentages are plain level text
    if (m_marcasGiradas) {
        item->setRotation(-90);
    } else {
        // A level value in a rounded box, drawn behind the text.
        auto *caixa = new QGraphicsPathItem(item);
        caixa->setFlag(QGraphicsItem::ItemStacksBehindParent);
        caixa->setPen(QPen(QColor(128, 128, 128)));
        caixa->setBrush(QColor(255, 255, 225));
    }
    return item;
}

void GraficoPaginado::atualiza()
{
    novoGrafico();
    m_rotulosEixo.clear();
    if (m_forma == Forma::Pizza) {
        montaPizza();
    } else {
        if (m_pagina > quantidadePaginas())
            m_pagina = quantidadePaginas();
        const auto [inicio, fim] = faixaPagina();
        // The axis' labels: each place's first label that is not empty; a
        // last page that keeps a full page's scale gets empty places.
        QStringList rotulos;
        for (int i = inicio; i < fim; ++i) {
            QString r;
            for (const Serie &s : m_series)
                if (i < s.pontos.size() && !s.pontos.at(i).rotulo.isEmpty()) {
                    r = s.pontos.at(i).rotulo;
                    break;
                }
            rotulos << r;
        }
        if (!m_escalaUltimaPagina && m_pontosPorPagina > 0)
            while (rotulos.size() < m_pontosPorPagina)
                rotulos << QString();
        m_rotulosEixo = rotulos;
        // The category axis keeps one of equal labels: equal ones are told
        // apart by invisible marks.
        QStringList unicos;
        for (QString r : rotulos) {
            while (unicos.contains(r))
                r += QChar(0x200B);
            unicos << r;
        }
        if (m_forma == Forma::Linha)
            montaLinha(inicio, fim, unicos);
        else
            montaBarras(inicio, fim, unicos);
    }
    chart()->legend()->setVisible(m_legendaVisivel);
    // Laid out now, so the marks get their room before anything draws it.
    if (QGraphicsLayout *l = chart()->layout())
        l->activate();
    arrumaTextos();
}

void GraficoPaginado::arrumaTextos()
{
    m_legenda->arruma();
    if (m_rotulosDesenhados)
        m_rotulosDesenhados->posiciona();
    reservaLugarMarcas();
    posicionaMarcas();
}

void GraficoPaginado::montaPizza()
{
    auto *pizza = new QPieSeries;
    double total = 0;
    for (const Serie &s : m_series)
        for (const Ponto &p : s.pontos)
            total += std::abs(p.valor);
    for (const Serie &s : m_series) {
        for (int i = 0; i < s.pontos.size(); ++i) {
            const Ponto &p = s.pontos.at(i);
            const double percentual = total > 0 ? std::abs(p.valor) * 100.0 / total : 0;
            auto *fatia = pizza->append(p.rotulo, std::abs(p.valor));
            fatia->setColor(corDoPonto(s.nome, i));
            fatia->setLabel(QStringLiteral("%1 %2 %").arg(p.rotulo, QLocale(QLocale::Portuguese).toString(percentual, 'f', 0)));
            fatia->setLabelVisible(true);
        }
    }
    chart()->addSeries(pizza);
}

QBarCategoryAxis *GraficoPaginado::eixoRotulos(const QStringList &rotulos)
{
    auto *eixo = new QBarCategoryAxis;
    eixo->append(rotulos);
    chart()->addAxis(eixo, Qt::AlignBottom);
    m_rotulosDesenhados = std::make_unique<RotulosEixo>(chart(), eixo, m_rotulosEixo);
    return eixo;
}

void GraficoPaginado::montaLinha(int inicio, int fim, const QStringList &rotulos)
{
    QBarCategoryAxis *eixoX = eixoRotulos(rotulos);
    auto *eixoY = new QValueAxis;
    eixoY->setLabelFormat(QStringLiteral("%.2f"));
    chart()->addAxis(eixoY, Qt::AlignLeft);
    double minimo = 0, maximo = 0;
    for (const Serie &s : m_series) {
        auto *linha = new QLineSeries;
        linha->setName(s.titulo);
        linha->setColor(s.cor.isValid() ? s.cor : paleta().first());
        for (int i = inicio; i < fim && i < s.pontos.size(); ++i) {
            const double v = s.pontos.at(i).valor;
            linha->append(i - inicio, v);
            minimo = std::min(minimo, v);
            maximo = std::max(maximo, v);
            if (m_marcas == Marcas::Valores && i % m_marcasCada == 0) {
                auto *item = novaMarca(textoValor(v));
                m_marcasPagina.append({item, QPointF(i - inicio, v), linha});
            }
        }
        chart()->addSeries(linha);
        linha->attachAxis(eixoX);
        linha->attachAxis(eixoY);
    }
    const double folga = (maximo - minimo) * 0.2 + (maximo == minimo ? 1 : 0);
    m_eixoValores = eixoY;
    m_minimoEixo = minimo - (minimo < 0 ? folga : 0);
    m_maximoEixo = maximo + folga;
    eixoY->setRange(m_minimoEixo, m_maximoEixo);
    eixoY->applyNiceNumbers();
}

void GraficoPaginado::montaBarras(int inicio, int fim, const QStringList &rotulos)
{
    QBarCategoryAxis *eixoX = eixoRotulos(rotulos);
    auto *eixoY = new QValueAxis;
    eixoY->setLabelFormat(QStringLiteral("%.2f"));
    chart()->addAxis(eixoY, Qt::AlignLeft);
    const int lugares = int(rotulos.size());
    double minimo = 0, maximo = 0, total = 0;
    for (const Serie &s : m_series)
        for (int i = inicio; i < fim && i < s.pontos.size(); ++i) {
            minimo = std::min(minimo, s.pontos.at(i).valor);
            maximo = std::max(maximo, s.pontos.at(i).valor);
        }
    for (const Serie &s : m_series)
        for (const Ponto &p : s.pontos)
            total += p.valor;
    const bool porPonto = m_series.size() == 1 && !m_series.first().cor.isValid();
    QAbstractBarSeries *barras = nullptr;
    if (porPonto) {
        // One series of a colour per point: a stacked set per colour, each
        // point in its colour's set and 0 in the others. Points of automatic
        // colour get a set of their own, named by label and value.
        const Serie &s = m_series.first();
        auto *pilha = new QStackedBarSeries;
        pilha->setBarWidth(LarguraBarras);
        QList<QBarSet *> conjuntos;
        QList<QColor> cores;
        for (int i = inicio; i < fim && i < s.pontos.size(); ++i) {
            const Ponto &p = s.pontos.at(i);
            const QColor cor = corDoPonto(s.nome, i);
            QBarSet *conjunto = nullptr;
            if (p.cor.isValid())
                for (int k = 0; k < cores.size(); ++k)
                    if (cores.at(k) == cor && conjuntos.at(k)->label().isEmpty())
                        conjunto = conjuntos.at(k);
            if (!conjunto) {
                conjunto = new QBarSet(p.cor.isValid() ? QString() : p.rotulo + QLatin1Char(' ') + textoValor(p.valor));
                conjunto->setColor(cor);
                conjunto->setBorderColor(cor.darker(130));
                for (int k = 0; k < lugares; ++k)
                    conjunto->append(0);
                conjuntos << conjunto;
                cores << cor;
            }
            conjunto->replace(i - inicio, p.valor);
        }
        pilha->append(conjuntos);
        barras = pilha;
        if (m_marcas != Marcas::Nenhuma)
            for (int i = inicio; i < fim && i < s.pontos.size(); ++i) {
                if (m_marcas == Marcas::Valores && i % m_marcasCada != 0)
                    continue;
                const double v = s.pontos.at(i).valor;
                QString texto;
                if (m_marcas == Marcas::Percentuais)
                    texto = QLocale(QLocale::Portuguese).toString(total != 0 ? v * 100.0 / total : 0.0, 'f', 2) +
                            QStringLiteral(" %");
                else
                    texto = textoValor(v);
                QGraphicsSimpleTextItem *item = novaMarca(texto);
                m_marcasPagina.append({item, QPointF(i - inicio, v), pilha});
            }
    } else {
        auto *grupo = new QBarSeries;
        grupo->setBarWidth(LarguraBarras);
        const int k = int(m_series.size());
        for (int j = 0; j < k; ++j) {
            const Serie &s = m_series.at(j);
            auto *conjunto = new QBarSet(s.titulo);
            conjunto->setColor(s.cor.isValid() ? s.cor : paleta().at(j % paleta().size()));
            conjunto->setBorderColor(conjunto->color().darker(130));
            for (int i = inicio; i < inicio + lugares; ++i)
                conjunto->append(i < fim && i < s.pontos.size() ? s.pontos.at(i).valor : 0);
            grupo->append(conjunto);
            if (m_marcas == Marcas::Valores)
                for (int i = inicio; i < fim && i < s.pontos.size(); ++i) {
                    if (i % m_marcasCada != 0)
                        continue;
                    const double v = s.pontos.at(i).valor;
                    auto *item = novaMarca(textoValor(v));
                    // The middle of the set's bar within its place.
                    const double x = i - inicio - LarguraBarras / 2 + LarguraBarras * (j + 0.5) / k;
                    m_marcasPagina.append({item, QPointF(x, v), grupo});
                }
        }
        barras = grupo;
    }
    chart()->addSeries(barras);
    barras->attachAxis(eixoX);
    barras->attachAxis(eixoY);
    const double folga = (maximo - minimo) * 0.25 + (maximo == minimo ? 1 : 0);
    m_eixoValores = eixoY;
    m_minimoEixo = minimo - (minimo < 0 ? folga : 0);
    m_maximoEixo = maximo + folga;
    eixoY->setRange(m_minimoEixo, m_maximoEixo);
    eixoY->applyNiceNumbers();
}

namespace {

QFont fonteMarcas(const QFont &base)
{
    QFont f = base;
    f.setPixelSize(10);
    return f;
}

// A level mark's rounded box: this far from the ink of its text on each
// side, so neither the straight edges nor the round corners touch a digit.
const qreal MargemCaixaX = 3;
const qreal MargemCaixaY = 2;
const qreal RaioCaixa = 3;
// Between a point and its mark, and between two marks set one over the
// other.
const qreal AfastamentoMarca = 3;
const qreal EspacoEntreCaixas = 2;

// The room a turned mark takes beyond its point, along the value axis, in
// pixels: its text's length away from the point, upwards, or downwards
// for a negative value.
qreal LugarMarca(const QGraphicsSimpleTextItem *item)
{
    return item->boundingRect().width() + 4 + 2;
}

// A level mark's box in the text's own coordinates: its line and the ink
// of its glyphs, which in a small font may reach over the line's ascent.
QRectF CaixaDaMarca(const QGraphicsSimpleTextItem *item)
{
    const QFontMetricsF medidas(item->font());
    const QRectF tinta = medidas.tightBoundingRect(item->text()).translated(0, medidas.ascent());
    return item->boundingRect().united(tinta).adjusted(-MargemCaixaX, -MargemCaixaY, MargemCaixaX, MargemCaixaY);
}

} // namespace

bool GraficoPaginado::marcasNiveladas() const
{
    // Value marks are turned or level as the chart says; percentages are
    // always level.
    return !m_marcasPagina.isEmpty() && m_marcasPagina.first().item->rotation() == 0;
}

QList<QRectF> GraficoPaginado::caixasNiveladas(double minimo, double maximo) const
{
    // Each box goes over its point (under it for a negative value), centred
    // and kept inside the plot sideways. Neighbouring values wider than
    // their places would cover one another: a box that meets one already
    // placed moves past it, away from its bar, so crowded marks stand at
    // alternating heights.
    QList<QRectF> caixas;
    const QRectF area = chart()->plotArea();
    const double faixa = maximo - minimo;
    for (const Marca &m : m_marcasPagina) {
        const QRectF propria = CaixaDaMarca(m.item);
        const qreal xPonto = chart()->mapToPosition(m.ponto, m.serie).x();
        const qreal yPonto =
            faixa > 0 ? area.bottom() - (m.ponto.y() - minimo) / faixa * area.height() : area.center().y();
        const bool abaixo = m.ponto.y() < 0;
        const qreal x =
            std::max(area.left() + 1, std::min(xPonto - propria.width() / 2, area.right() - propria.width() - 1));
        QRectF caixa(QPointF(x, abaixo ? yPonto + AfastamentoMarca : yPonto - AfastamentoMarca - propria.height()),
                     propria.size());
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (const QRectF &outra : std::as_const(caixas)) {
                if (!caixa.adjusted(-1, -1, 1, 1).intersects(outra))
                    continue;
                if (abaixo)
                    caixa.moveTop(outra.bottom() + EspacoEntreCaixas);
                else
                    caixa.moveBottom(outra.top() - EspacoEntreCaixas);
                mudou = true;
            }
        }
        caixas << caixa;
    }
    return caixas;
}

void GraficoPaginado::reservaLugarMarcas()
{
    // The axis' range is widened until every mark fits between the plot's
    // top and bottom: a long value over the highest bar would otherwise
    // run into the title, one under the lowest into the axis' labels. The
    // range is worked out from the points' own every time, on an axis of
    // its own, so a plot that grows gets its bars back at full height and
    // the chart's axis changes only when the result does.
    if (!m_eixoValores)
        return;
    double minimo = 0, maximo = 0;
    int divisoes = 0;
    const auto arredonda = [&](double de, double ate) {
        QValueAxis e;
        e.setTickCount(5);
        e.setRange(de, ate);
        e.applyNiceNumbers();
        minimo = e.min();
        maximo = e.max();
        divisoes = e.tickCount();
    };
    arredonda(m_minimoEixo, m_maximoEixo);
    const QRectF area = chart()->plotArea();
    const qreal altura = area.height();
    const QFont f = fonteMarcas(font());
    for (const Marca &m : m_marcasPagina)
        m.item->setFont(f);
    // The room each mark asks beyond its point, in pixels, with the axis
    // from minimo to maximo.
    const auto lugares = [&] {
        QList<qreal> l;
        if (!marcasNiveladas()) {
            for (const Marca &m : m_marcasPagina)
                l << LugarMarca(m.item);
            return l;
        }
        const QList<QRectF> caixas = caixasNiveladas(minimo, maximo);
        const double faixa = maximo - minimo;
        for (int i = 0; i < caixas.size(); ++i) {
            const double v = m_marcasPagina.at(i).ponto.y();
            const qreal y = faixa > 0 ? area.bottom() - (v - minimo) / faixa * altura : area.center().y();
            l << (v < 0 ? caixas.at(i).bottom() - y : y - caixas.at(i).top()) + 1;
        }
        return l;
    };
    qreal acima = 0, abaixo = 0;  // the most room asked for on each side
    const QList<qreal> pedidos = lugares();
    for (int i = 0; i < pedidos.size(); ++i) {
        qreal &lado = m_marcasPagina.at(i).ponto.y() >= 0 ? acima : abaixo;
        lado = std::max(lado, pedidos.at(i));
    }
    // Without room for both the bars would have to shrink to nothing.
    if (altura > 0 && !m_marcasPagina.isEmpty() && acima + abaixo < altura * 0.8) {
        for (int volta = 0; volta < 12; ++volta) {
            const double porPixel = (maximo - minimo) / altura;
            const QList<qreal> l = lugares();
            double precisaMinimo = m_minimoEixo, precisaMaximo = m_maximoEixo;
            for (int i = 0; i < l.size(); ++i) {
                const double v = m_marcasPagina.at(i).ponto.y();
                const double lugar = l.at(i) * porPixel;
                if (v >= 0)
                    precisaMaximo = std::max(precisaMaximo, v + lugar);
                else
                    precisaMinimo = std::min(precisaMinimo, v - lugar);
            }
            if (minimo <= precisaMinimo && maximo >= precisaMaximo)
                break;
            arredonda(std::min(minimo, precisaMinimo), std::max(maximo, precisaMaximo));
        }
    }
    const double tolerancia = (maximo - minimo) * 1e-9;
    if (std::abs(m_eixoValores->min() - minimo) > tolerancia || std::abs(m_eixoValores->max() - maximo) > tolerancia ||
        m_eixoValores->tickCount() != divisoes) {
        m_eixoValores->setRange(minimo, maximo);
        m_eixoValores->setTickCount(divisoes);
    }
}

void GraficoPaginado::posicionaMarcas()
{
    const QFont f = fonteMarcas(font());
    for (const Marca &m : m_marcasPagina)
        m.item->setFont(f);
    if (marcasNiveladas()) {
        if (!m_eixoValores)
            return;
        const QList<QRectF> caixas = caixasNiveladas(m_eixoValores->min(), m_eixoValores->max());
        for (int i = 0; i < caixas.size(); ++i) {
            QGraphicsSimpleTextItem *item = m_marcasPagina.at(i).item;
            const QRectF propria = CaixaDaMarca(item);
            for (QGraphicsItem *filho : item->childItems())
                if (auto *caixa = qgraphicsitem_cast<QGraphicsPathItem *>(filho)) {
                    QPainterPath borda;
                    borda.addRoundedRect(propria, RaioCaixa, RaioCaixa);
                    caixa->setPath(borda);
                }
            item->setPos(caixas.at(i).topLeft() - propria.topLeft());
        }
        return;
    }
    // Turned: the text runs upwards from just above the point (below it for
    // a negative value).
    for (const Marca &m : m_marcasPagina) {
        const QPointF topo = chart()->mapToPosition(m.ponto, m.serie);
        const QRectF r = m.item->boundingRect();
        const qreal y = m.ponto.y() < 0 ? topo.y() + 4 + r.width() : topo.y() - 4;
        m.item->setPos(topo.x() - r.height() / 2, y);
    }
}

void GraficoPaginado::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    arrumaTextos();
}

// --- printing ----------------------------------------------------------------------

void GraficoPaginado::definePrevia(Previa p)
{
    previa() = std::move(p);
}

void GraficoPaginado::desenhaNaPagina(QPainter *painter, const QRectF &papel)
{
    const QRectF alvo(papel.left() + papel.width() * 0.05, papel.top() + papel.height() * 0.10,
                      papel.width() * 0.90, papel.height() * 0.80);
    if (alvo.isEmpty())
        return;
    // The chart fills the paper whatever its proportions on screen, but is
    // not stretched to them: a copy as wide as the chart on screen is laid
    // out again at the paper's proportions and drawn at one scale both
    // ways, so its texts keep their shapes and the marks their boxes'
    // room.
    const int largura = std::max(1, viewport()->width());
    const QSize tamanho(largura, std::max(1, int(std::lround(largura * alvo.height() / alvo.width()))));
    const std::unique_ptr<GraficoPaginado> copia = copiaNoTamanho(tamanho);
    copia->render(painter, alvo, copia->viewport()->rect(), Qt::IgnoreAspectRatio);
}

std::unique_ptr<GraficoPaginado> GraficoPaginado::copiaNoTamanho(const QSize &tamanho) const
{
    auto copia = std::make_unique<GraficoPaginado>(m_forma);
    copia->setAttribute(Qt::WA_DontShowOnScreen);
    copia->setFrameShape(frameShape());
    copia->setFont(font());
    copia->setBackgroundBrush(backgroundBrush());
    copia->m_series = m_series;
    copia->m_pontosPorPagina = m_pontosPorPagina;
    copia->m_pagina = m_pagina;
    copia->m_escalaUltimaPagina = m_escalaUltimaPagina;
    copia->m_marcas = m_marcas;
    copia->m_marcasCada = m_marcasCada;
    copia->m_marcasGiradas = m_marcasGiradas;
    copia->m_legendaVisivel = m_legendaVisivel;
    copia->m_titulo = m_titulo;
    copia->resize(tamanho + (size() - viewport()->size()));
    copia->show();
    copia->atualiza();
    copia->chart()->setBackgroundBrush(chart()->backgroundBrush());
    return copia;
}

void GraficoPaginado::imprime(QWidget *dono)
{
    const WaitCursor espera;
    // The title just set is laid out before the preview draws it.
    if (QGraphicsLayout *l = chart()->layout())
        l->activate();
    if (previa()) {
        previa()(*this, dono);
    } else {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setFullPage(true);
        QPrintPreviewDialog dialogo(&impressora, dono);
        connect(&dialogo, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) {
            QPainter painter(p);
            desenhaNaPagina(&painter, p->paperRect(QPrinter::DevicePixel));
        });
        dialogo.exec();
    }
    update();
}
