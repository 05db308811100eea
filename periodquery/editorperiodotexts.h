#pragma once

#include "core/idioma.h"

// Texts of the period query's in-place entry editor and of the handlers of
// its fields, of the search and of the replace panel: one row per element,
// a column per language (P, I, E, F, T), typos kept. A null cell: the
// language keeps the Portuguese design text.
namespace EditorPeriodoTexts {

// The editor's first tab by mode: "A" and "I".
extern const TextoIdiomas AbaAltera;
extern const TextoIdiomas AbaInclui;
// The posted box's caption in Portuguese: adding and changing.
extern const TextoIdiomas RotuloBaixar;
extern const TextoIdiomas RotuloBaixado;

// The save's messages 1 to 8 and question 9.
extern const TextoIdiomas MensagensGravacao[8];
extern const TextoIdiomas PerguntaParcelas;
// What follows "i/n" in the description of a numbered instalment.
extern const TextoIdiomas SufixoParcela;

// The field checks.
extern const TextoIdiomas ContaNaoCadastrada;
extern const TextoIdiomas SubCategoriaNaoCadastrada;
extern const TextoIdiomas CategoriaNaoCadastrada;
// The search panel's category (its Spanish text differs).
extern const TextoIdiomas CategoriaNaoCadastradaPesquisa;
extern const TextoIdiomas CategoriaInvalida;
extern const TextoIdiomas DescricaoInvalida;
// The description a blank one takes from category 0.
extern const TextoIdiomas SemCategoria;

// The period warnings: their own title ("Atencíón" kept) and texts.
extern const TextoIdiomas TituloAvisoPeriodo;
extern const TextoIdiomas AvisoDataMovimento;
extern const TextoIdiomas AvisoDataEfetivacao;

// The description's label: empty, and around the count.
extern const TextoIdiomas RotuloDescricaoVazia;
extern const TextoIdiomas RotuloDescricaoContagem[2];

// The replace-by label of the description, by mode: insert at the
// beginning ("*..."), at the end ("...*"), replace.
struct RotuloSubstituir
{
    TextoIdiomas rotulo;
    TextoIdiomas dica;
    int esquerdaCampo[5];
};
extern const RotuloSubstituir RotulosSubstituirPor[3];

} // namespace EditorPeriodoTexts
