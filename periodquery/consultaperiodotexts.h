#pragma once

#include "core/idioma.h"

#include <QString>

// Texts of the period query window "Lançamentos por Período", one row per
// element, a column per language (P, I, E, F, T), kept as the window was
// designed, typos included. A null cell means the language has no text of
// its own there: the window keeps its Portuguese design text. An empty cell
// ("") empties the text in that language.
namespace ConsultaPeriodoTexts {

// A component by its object name: its caption and its hint.
struct Componente
{
    const char *nome;
    TextoIdiomas legenda;
    TextoIdiomas dica;
};

// Every component with a caption or a hint, region by region.
extern const Componente Componentes[];
extern const int QuantidadeComponentes;
// The row of a component; null when it has none.
const Componente *componente(const QString &nome);

extern const TextoIdiomas TituloJanela;
// The listing grid's column titles, in column order, and its hint (the
// initial sort caption).
extern const TextoIdiomas TitulosColunas[11];
extern const TextoIdiomas DicaGrade;
// The navigator's four hints: first, prior, next, last.
extern const TextoIdiomas DicasNavegador[4];
// The items of the editor's combo boxes.
extern const TextoIdiomas ItensDebitoCredito[2];
extern const TextoIdiomas ItensBaixadoSimNao[2];
// The four side labels of the filter blocks (accounts, period,
// subcategories, categories), one letter a line; shown in P and E only.
extern const TextoIdiomas RotulosLaterais[4];

// The period buttons: month names and the prefixes of the current-year and
// the January-to-month buttons.
extern const TextoIdiomas Meses[12];
extern const TextoIdiomas PrefixoAnoAtual;
extern const TextoIdiomas PrefixoJaneiro;

// The observation tab of the editor, plain and with an observation.
extern const TextoIdiomas AbaObservacao;
extern const TextoIdiomas AbaObservacaoMarcada;

// The title of every message of the window.
extern const TextoIdiomas TituloMensagem;

// --- the query ----------------------------------------------------------------
// The listing grid's hint at each query: the ascending date order.
extern const TextoIdiomas DicaConsulta;
// The first column's title once the first query bound it to a date.
extern const TextoIdiomas TituloDataConsulta;
// The six checks of the filter, in the order they run.
extern const TextoIdiomas MensagensChecagem[6];
// A code edit whose text is no whole number: the conversion's own message,
// with %1 for the text.
extern const TextoIdiomas MensagemCodigoInvalido;
// The yes and no words of the listing's posted column.
extern const TextoIdiomas PalavraSim;
extern const TextoIdiomas PalavraNao;

// --- the listing grid --------------------------------------------------------------
// The order in words after a title click: by the words the clicked title
// holds (any of them, "^" at the start: the title begins with it) and its
// direction mark, the first row that applies.
struct DicaOrdem
{
    const char *palavras[5];
    QChar marca;
    TextoIdiomas dica;
};
extern const DicaOrdem DicasOrdem[];
extern const int QuantidadeDicasOrdem;
// The line about the current entry a click on its description writes into
// the hint: three labels around the two dates and the description.
extern const TextoIdiomas RotulosLinhaLancamento[3];

// The text in that language, the Portuguese one where the language has none.
QString texto(const TextoIdiomas &t, const QString &idioma);

// The language the window speaks: the current one, Portuguese for a code
// outside the five.
QString idiomaDaJanela();
// A stored text's line breaks ("\r") as Qt breaks lines ("\n").
QString quebrasDeLinha(QString s);

} // namespace ConsultaPeriodoTexts

// --- the filter's fields and buttons ----------------------------------------------
namespace ConsultaPeriodoTexts {
// The account look-up of Enter in an account edit: no such account.
extern const TextoIdiomas MensagemContaNaoCadastrada;
// The prompt the editor's description hint returns to when a field is left.
extern const TextoIdiomas DicaDescricaoLancamento;
// The captions of the lookup dialog by register.
extern const TextoIdiomas TituloPesquisaContas;
extern const TextoIdiomas TituloPesquisaSubCategorias;
extern const TextoIdiomas TituloPesquisaCategorias;
} // namespace ConsultaPeriodoTexts
