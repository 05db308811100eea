#pragma once

#include "core/money.h"
#include "periodquery/consultaperiodo.h"
#include "summaries/dadosgrafico.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The charts of the period query's listing without their window: the
// window's module state, the period's counts, the title suffix, and the
// walks that turn the copy into the points of each of the eighteen kinds.

// --- state of the charts window's module -------------------------------------
// Kept while the program runs, beyond each window.
extern QString TipoGrafico;             // "1" to "18": the kind drawn last, or set by a code radio
extern QString OrdemDadosGrafico;       // "1" date, "2" subcategory, "3" category
extern QString TextoTituloGrafico;      // the title of the chart drawn last
extern QString QuantidadeMesesPeriodo;  // calendar months of the period, as text
extern QString QuantidadeAnosPeriodo;   // calendar years of the period, as text
extern QString TextoMostraOpcoes;
extern QString TextoOcultaOpcoes;
extern QString TextoPagina;

// --- the period --------------------------------------------------------------
// The calendar months and years from the initial to the final date, both
// ends counted, days left out; at least 1 each, also for a final date
// before the initial one or for a missing date.
struct QuantidadesPeriodo
{
    int meses = 1;
    int anos = 1;
};
QuantidadesPeriodo ContaPeriodo(const QDate &inicial, const QDate &final);

// What TituloGrafico appends to a chart's name: value basis, date basis,
// period, credit or debit only, accounts, subcategories, categories and the
// three word lists of the query that ran.
QString SufixoTituloGrafico(const ConsultaAtual::Filtro &filtro, const QString &idioma);

// --- the charts ----------------------------------------------------------------
// The six charts of the window.
enum class Grafico {
    Nenhum,
    ComparativoDebitoXCreditoPizza,   // cht_ComparativoDebitoXCreditoPizza: Series1 (pie)
    SaldoLinha,                       // cht_SaldoLinha: Series3 (line)
    CategoriasBarras,                 // cht_CategoriasBarras: Series4 (a colour per point)
    PrevistoRealizadoBarras,          // cht_PrevistoRealizadoBarras: Series9 to Series12
    DebitoXCreditoMensalAnualBarras,  // cht_DebitoXCreditoMensalAnualBarras: Series6, Series7
    CategoriaMensalAnualBarras,       // cht_CategoriaMensalAnualBarras: Series8
};
QString NomeGrafico(Grafico grafico);
// The chart a kind draws on.
Grafico GraficoDoTipo(int tipo);
// The chart the page buttons move for a TipoGrafico; Nenhum for the pie, the
// code charts and any other value.
Grafico GraficoDasPaginas(int tipo);
// The chart Imprimir prints for a TipoGrafico (Nenhum: nothing), and whether
// its title then carries the page.
Grafico GraficoImpresso(int tipo);
bool ImprimeComPagina(int tipo);

// Colours of the points.
namespace CoresGrafico {
inline const QColor Azul(0, 0, 255);
inline const QColor Vermelho(255, 0, 0);
inline const QColor VermelhoClaro(255, 128, 128);  // Series9
inline const QColor Automatica2(0, 128, 0);        // Series10: the chart's second automatic colour
inline const QColor AzulClaro(0, 128, 255);        // Series11
} // namespace CoresGrafico

// A point as a walk adds it: the series by name, its label, the exact
// amount and its colour (invalid: the chart's automatic colour).
struct PontoGrafico
{
    QString serie;
    QString rotulo;
    Money valor;
    QColor cor;
};

// What a walk reads besides the copy: the counts, the listing's texts, the
// period's first date, the date basis, the query's code ranges and the
// language.
struct EntradaGraficos
{
    QuantidadesPeriodo quantidades;
    QString textoSaldoAnterior = QStringLiteral("0,00");
    QString textoTotalCreditos = QStringLiteral("0,00");
    QString textoTotalDebitos = QStringLiteral("0,00");
    QDate dataInicial;
    bool porDataMovimento = true;
    QString variasSubcategorias = QStringLiteral("S");
    QString variasCategorias = QStringLiteral("S");
    QString sufixoTitulo;
    QString idioma = QStringLiteral("P");
};
// The entry of the current query: its last run's filter, its code ranges
// and its texts.
EntradaGraficos EntradaDaConsulta(const ConsultaAtual &consulta, const QString &idioma);

// One chart drawn.
struct GraficoDesenhado
{
    int tipo = 0;
    // The uniqueness refusal: nothing is drawn, the box shows these.
    bool recusado = false;
    QString tituloMensagem;
    QString mensagem;

    Grafico grafico = Grafico::Nenhum;
    QList<PontoGrafico> pontos;                      // in the order added
    QList<std::pair<Grafico, int>> pontosPorPagina;   // MaxPointsPerPage set (0: one page)
    int marcasCada = 0;                               // Series3's marks on every n-th point; 0 unchanged
    QList<std::pair<QString, QString>> titulosSeries; // legend titles set
    QString titulo;                                   // the kind's title and the suffix
    bool verificaPaginas = false;                     // VerificaQuantidadePaginasGrafico after drawing
};

// The order of the copy a kind walks.
DadosGrafico::Ordem OrdemDoTipo(int tipo);

// The walk's progress: rows walked of the copy's rows, told about a
// hundred times over a walk and once more at its end.
using ProgressoGrafico = std::function<void(int feitos, int total)>;

// Draws kind tipo (1 to 18) from the copy: puts the copy in the kind's
// order when it is in another one (OrdemDadosGrafico follows), walks it
// once and returns the points. A kind outside 1 to 18 draws nothing.
GraficoDesenhado DesenhaGrafico(int tipo, DadosGrafico &dados, const EntradaGraficos &entrada,
                                const ProgressoGrafico &progresso = {});
