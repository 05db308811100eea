#pragma once

#include "core/idioma.h"

// Texts of the register listings and of the register spreadsheets, one row
// per element, a column per language (P, I, E, F, T). The rows that depend
// on the register come as three rows in the register order: accounts,
// categories, subcategories.
namespace RelCadastrosTexts {

// --- printed listings -------------------------------------------------------
extern const TextoIdiomas CabecalhoCodigo[3];   // code heading
extern const TextoIdiomas CabecalhoNome;        // name heading
extern const TextoIdiomas RotuloPagina;         // page label
extern const TextoIdiomas RotuloTotal[3];       // count label
extern const TextoIdiomas LinhaTitulo[3];       // title line under the header text
extern const TextoIdiomas TituloRelatorio[3];   // the report's own title (print job)
// The header text while the settings row has none.
inline constexpr const char *MovimentoDeCaixa = "Movimento de Caixa";

// --- spreadsheets -----------------------------------------------------------
extern const TextoIdiomas NomePlanilha[3];      // report name (B3, document title)
extern const TextoIdiomas PlanilhaCodigo[3];    // heading A6
extern const TextoIdiomas PlanilhaNome;         // heading B6
extern const TextoIdiomas PlanilhaObservacao;   // heading C6
extern const TextoIdiomas PlanilhaTotal[3];     // count line, the count follows

// A spreadsheet that could not be written; the reason follows.
extern const TextoIdiomas PlanilhaNaoGravada;

} // namespace RelCadastrosTexts
