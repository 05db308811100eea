#pragma once

#include "core/idioma.h"

// Texts of the schema upgrade, one row per element, a column per language
// (P, I, E, F, T). The Portuguese column holds the names the shipped
// database carries; a new database whose language is another one has its
// rows that still hold them renamed to that language's column.
namespace SchemaUpgradeTexts {

extern const TextoIdiomas CategoriaPadrao;     // category 0, "no category"
extern const TextoIdiomas SubCategoriaPadrao;  // subcategory 0, "no subcategory"
extern const TextoIdiomas ContaPadrao;         // account 1, the personal account

} // namespace SchemaUpgradeTexts
