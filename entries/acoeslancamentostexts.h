#pragma once

#include "core/idioma.h"

// Texts of the entry form's actions on its list (delete, post, duplicate)
// and of its find panel: one row per element, a column per language (P, I,
// E, F, T).
namespace AcoesLancamentosTexts {

// --- deleting -------------------------------------------------------------------
extern const TextoIdiomas AbaExclui;                 // the entry tab while one is deleted
extern const TextoIdiomas ConfirmaExclusao;          // one entry
extern const TextoIdiomas ConfirmaExclusaoSelecionados;

// --- the find panel's messages ---------------------------------------------------
extern const TextoIdiomas DataNaoPermitida;
extern const TextoIdiomas DataNaoEncontrada;
extern const TextoIdiomas SubCategoriaInvalida;
extern const TextoIdiomas CategoriaInvalida;
extern const TextoIdiomas DescricaoInvalida;
extern const TextoIdiomas ObservacaoInvalida;
extern const TextoIdiomas ValorFinalMenor;
extern const TextoIdiomas SubCategoriaNaoCadastrada;
extern const TextoIdiomas CategoriaNaoCadastrada;
extern const TextoIdiomas FimPesquisa;
extern const TextoIdiomas ContinuaPesquisa;

} // namespace AcoesLancamentosTexts
