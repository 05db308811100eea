/*
 * Holds the fixed texts of the register listings and spreadsheets. Each is a TextoIdiomas of five
 * translations in the order P, I, E, F, T, read in use with em() for a language code or through .p
 * for the Portuguese text. Arrays of three are indexed by TipoCadastro: accounts, categories,
 * subcategories.
 */
#include "core/relcadastrostexts.h"

namespace RelCadastrosTexts {

// Code headings of the listings; Disposicoes places them per register and, for some languages,
// moves them.
const TextoIdiomas CabecalhoCodigo[3] = {
    {"Conta", "Account", "Cuenta", "Compte", "Conto"},
    {"Categoria", "Category", "Categoría", "Catégorie", "Categoria"},
    {"SubCategoria", "Subcategory", "Subcategoría", "Sous-catégorie", "Sottocategoria"},
};

const TextoIdiomas CabecalhoNome = {"Descrição", "Description", "Descripción", "Description", "Descrizione"};

// The page label is right-aligned in its box, so the length of each translation does not move
// where it ends.
const TextoIdiomas RotuloPagina = {"Página", "  Page", "Página", "  Page", "Pagina"};

// For categories and subcategories the count is placed 10 units past the measured end of this
// text, so trailing spaces and colons widen the gap.
const TextoIdiomas RotuloTotal[3] = {
    {"Total de Contas : ", "Total Accounts", "Total Cuentas", "Total des Comptes", "Conti Totale"},
    {"Total de Categorias: ", "Total Categories", "Total Categorías", "Total des Catégories",
     "Categorie Totale"},
    {"Total de SubCategorias: ", "Total Subcategories", "Total Subcategorías",
     "Total des Sous-catégories", "Sottocategorie Totale"},
};

const TextoIdiomas LinhaTitulo[3] = {
    {"Relatório de Contas", "Accounts Report", "Informe de Cuentas", "Rapport des Comptes",
     "Report Dei Conti"},
    {"Relatório de Categorias", "Categories Report", "Informe de Categorías", "Rapport des Catégories",
     "Rapporto della Categorie"},
    {"Relatório de Subcategorias", "Subcategories Report", "Informe de Subcategorías",
     "Rapport des Sous-catégories", "Rapporto della Sottocategorie"},
};

// The report's own title, which the constructor sets; LinhaTitulo is the separate line printed
// under the header text.
const TextoIdiomas TituloRelatorio[3] = {
    {"Relatório de Cadastro de Contas", "Accounts Report", "Informe Cuentas", "Rapport des Comptes",
     "Report Dei Conti"},
    {"Cadastro de Categorias", "Categories Report", "Informe Categorías", "Rapport des Catégories",
     "Rapporto della Categorie"},
    {"Relatório de Subcategorias", "Subcategories Report", "Informe Subcategorías",
     "Rapport des Sous-catégories", "Rapporto della Sottocategoria"},
};

const TextoIdiomas NomePlanilha[3] = {
    {"Relatório de Contas", "Accounts Report", "Informe Cuentas", "Rapport des Comptes", "Report Dei Conti"},
    {"Relatório de Categorias", "Categories Report", "Informe Categorías", "Rapport des Catégorie",
     "Report Dei Categoria"},
    {"Relatório de Subcategorias", "Subcategories Report", "Informe Subcategorías",
     "Rapport des Sous-catégorie", "Report Dei Sottocategoria"},
};

const TextoIdiomas PlanilhaCodigo[3] = {
    {"Conta", "Account", "Cuenta", "Compte", "Conto"},
    {"Categoria", "Category", "Categoría", "Catégorie", "Categoria"},
    {"Subcategoria", "Subcategory", "Subcategoría", "Sous-catégorie", "Sottocategoria"},
};

const TextoIdiomas PlanilhaNome = {"Descrição", "Description", "Descripción", "Description", "Descrizione"};

const TextoIdiomas PlanilhaObservacao = {"Observação", "Note", "Oservación", "Commentaire", "Commento"};

const TextoIdiomas PlanilhaTotal[3] = {
    {"Total de Contas ", "Total Accounts   ", "Total de Cuentas   ", "Total des Comptes   ",
     "Conti Totale   "},
    {"Total de Categorias   ", "Total Categories   ", "Total de Categorías   ",
     "Total des Catégorie   ", "Categoria Totale   "},
    {"Total de Subcategorias   ", "Total Subcategories   ", "Total de Subcategorías   ",
     "Total des Sous-catégorie   ", "Sottocategoria Totale   "},
};

// Each message ends in a carriage return, ahead of the reason that follows it.
const TextoIdiomas PlanilhaNaoGravada = {
    "Não foi possível gravar a planilha.\r",
    "The spreadsheet could not be saved.\r",
    "No fue posible grabar la planilla.\r",
    "Le classeur n'a pas pu être enregistré.\r",
    "Non è stato possibile salvare il foglio.\r",
};

} // namespace RelCadastrosTexts
