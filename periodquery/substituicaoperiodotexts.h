#pragma once

#include "core/idioma.h"

// Texts of the period query's replace panel: the texts each option sets when
// it is chosen in a language other than Portuguese, the lookups' captions,
// the checks' messages, the two questions and the result. One row per
// element, a column per language (P, I, E, F, T), typos kept. A null cell:
// the language takes the Portuguese design text.
namespace SubstituicaoPeriodoTexts {

// A control's text set by an option: caption (labels, radios) or hint.
struct TextoControle
{
    const char *nome;
    bool dica;  // false: the caption
    TextoIdiomas texto;
};
// The texts of the chosen option; the replace-by label of every option is
// RotuloSubstituirPor.
extern const TextoControle TextosOpcoes[];
extern const int QuantidadeTextosOpcoes;

// Every replace-by label when an option is chosen.
extern const TextoIdiomas RotuloSubstituirPor;
// The description's replace-by label when the panel opens.
extern const TextoIdiomas RotuloSubstituirPorAbertura;
// The debit/credit combos' two words.
extern const TextoIdiomas PalavraDebito;
extern const TextoIdiomas PalavraCredito;

// The lookup dialogs' captions.
extern const TextoIdiomas TituloPesquisaContas;
extern const TextoIdiomas TituloPesquisaCategorias;
extern const TextoIdiomas TituloPesquisaSubcategorias;

// The checks of the execute button, E1 to E17 in order.
extern const TextoIdiomas Mensagens[17];
// The questions: both values, both dates.
extern const TextoIdiomas PerguntaAmbosValores;
extern const TextoIdiomas PerguntaAmbasDatas;

// The result: the count goes where %1 stands.
extern const TextoIdiomas Resultado;

} // namespace SubstituicaoPeriodoTexts
