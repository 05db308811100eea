#pragma once

#include "core/idioma.h"
#include "core/textocontrole.h"

#include <QList>

// Texts of the account balances window "Saldo Contas ", its chart, its
// report and its spreadsheet, one row per element, a column per language
// (P, I, E, F, T), kept as the window was designed, typos included. A null
// column keeps the design (Portuguese) text.
namespace SaldoContasTexts {

// Captions and hints set by object name when the window is shown; the row
// "frmSaldoContas" is the window's caption.
const QList<TextoControle> &Controles();
// Controls that move or change width with the language's texts.
const QList<PosicaoControle> &Posicoes();

// Print button's hint: back in the results (Cancelar) and in the chart.
extern const TextoIdiomas DicaImprimirResultados;
extern const TextoIdiomas DicaImprimirGrafico;

// The grid's titles: CONTA, DESCRI, DEBITO, CREDITO, SALDO.
extern const TextoIdiomas TituloColuna[5];
// The widths of the first two columns.
extern const int LarguraColunaConta[5];
extern const int LarguraColunaDescricao[5];

// Sort captions (the grid's hint): by column as above, ascending and
// descending.
extern const TextoIdiomas OrdemCrescente[5];
extern const TextoIdiomas OrdemDecrescente[5];

// Messages.
extern const TextoIdiomas TituloMensagem;
extern const TextoIdiomas ContaInicialInvalida;
extern const TextoIdiomas ContaInicialMaior;

// The chart: its title's pieces and the page word.
extern const TextoIdiomas GraficoTipo;
extern const TextoIdiomas GraficoDataMovimento;
extern const TextoIdiomas GraficoDataEfetivacao;
extern const TextoIdiomas GraficoValorPrevisto;
extern const TextoIdiomas GraficoValorRealizado;
extern const TextoIdiomas GraficoConta;
extern const TextoIdiomas GraficoJuncao;
extern const TextoIdiomas GraficoAte;
extern const TextoIdiomas Pagina;          // "Página " on the page label
extern const TextoIdiomas SufixoPagina;    // " - Página " of the printed title
extern const TextoIdiomas TituloSerie;     // "Saldos"

// The report.
extern const TextoIdiomas RelatorioCaption;
extern const TextoIdiomas RelatorioInicio;
extern const TextoIdiomas RelatorioJuncao;
extern const TextoIdiomas RelatorioAte;
extern const TextoIdiomas RelatorioTitulo;
extern const TextoIdiomas FiltroDataMovimento;
extern const TextoIdiomas FiltroDataEfetivacao;
extern const TextoIdiomas FiltroValorPrevisto;
extern const TextoIdiomas FiltroValorRealizado;
extern const TextoIdiomas RelatorioColuna[5];
extern const TextoIdiomas RelatorioTotalContas;
extern const TextoIdiomas RelatorioPagina;
extern const char *const MovimentoDeCaixa;

// The spreadsheet.
extern const TextoIdiomas PlanilhaTituloJanela;
extern const TextoIdiomas PlanilhaInicio;
extern const TextoIdiomas PlanilhaJuncao;
extern const TextoIdiomas PlanilhaAte;
extern const TextoIdiomas PlanilhaColuna[5];
extern const TextoIdiomas PlanilhaTotais;

} // namespace SaldoContasTexts

namespace SaldoContasTexts {

// Where the right-hand radio button of a pair stands (Left, Width within
// its group box) when a button of the pair becomes selected.
struct LugarRadio
{
    int esquerda;
    int largura;
};
enum class EventoRadio { DataMovimento, DataEfetivacao, ValorPrevisto, ValorRealizado };
LugarRadio LugarRadioSelecionado(EventoRadio evento, const QString &idioma);
// The place the window's defaults give the pair once more when it is shown
// with that position of FILTROS set; false where the selection's own place
// stands (Portuguese, mostly).
bool LugarRadioPadrao(EventoRadio evento, const QString &idioma, LugarRadio *lugar);

} // namespace SaldoContasTexts
