#pragma once

#include "core/idioma.h"
#include "periodquery/buscaperiodo.h"

// Texts of the period query's search panel that its option choice and its
// search set: one row per element, a column per language (P, I, E, F, T),
// typos kept. "\r" stands for a line break.
namespace BuscaPeriodoTexts {

// The hints an option's choice sets in the languages other than
// Portuguese (there the design hints stand), and the label between the two
// amounts.
struct DicaOpcao
{
    const char *componente;
    TextoIdiomas texto;
};
extern const DicaOpcao DicasOpcoes[];
extern const int QuantidadeDicasOpcoes;
extern const TextoIdiomas RotuloValorInicialAValorFinal;  // lbl_ValorInicialAValorFinal

// The messages S1 to S8 (type 64).
const TextoIdiomas &TextoMensagem(BuscaPeriodo::Mensagem mensagem);

// The question after each match (type 36).
extern const TextoIdiomas TituloContinuaBusca;
extern const TextoIdiomas ContinuaBusca;

} // namespace BuscaPeriodoTexts
