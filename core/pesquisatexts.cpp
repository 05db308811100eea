/*
 * Holds the lookup dialog's texts as constant tables, each row in the language order P, I, E, F,
 * T. Registros has one entry per register, in the order accounts, categories, subcategories. The
 * dialog picks an entry by the register and a cell by the language. The button widths follow the
 * same language order.
 */
#include "core/pesquisatexts.h"

namespace PesquisaTexts {

// The first three languages share a button width of 167, and French and Italian get more room for
// their longer captions. For example, the subcategory button is 167 in Portuguese and 220 in
// French.
const TextosRegistro Registros[3] = {
    {{"Inclui/Altera/Exclui Conta", "New/Edit/Delete Account", "Nueva/Editar/Borrar Cuenta",
      "Inclure/Changer/Supprimer Compte", "Nuovo/Modifica/Elimina Conto"},
     {167, 167, 167, 190, 190},
     {"Conta", "Account", "Cuenta", "Compte", "Conto"},
     {"Descrição", "Description", "Descripción", "Description", "Descrizione"}},
    {{"Inclui/Altera/Exclui Categoria", "New/Edit/Delete Category", "Nueva/Editar/Borrar Categoría",
      "Inclure/Changer/Supprimer Catégorie", "Nuova/Modifica/Elimina Categoria"},
     {167, 167, 167, 200, 190},
     {"Categoria", "Category", "Categoría", "Catégoríe", "Categoria"},
     {"Descrição", "Description", "Descripción", "Description", "Descrizione"}},
    {{"Inclui/Altera/Exclui Subcategoria", "New/Edit/Delete Subcategory", "Nueva/Editar/Borrar Subcategoría",
      "Inclure/Changer/Supprimer Sous-catégorie", "Nuova/Modifica/Elimina Sottocategoria"},
     {167, 167, 167, 220, 210},
     {"Subcategoria", "Subcategory", "Subcategoría", "Sous-catégorie", "Sottocategoria"},
     {"Descrição", "Description", "Descripción", "Description", "Descrizione"}},
};

// The spaces around each caption are part of the text and are kept as given.
const TextoIdiomas caixaPesquisa = {" Pesquisa  ", " Search ", " Búsqueda ", " Recherche ", " Cerca "};
const TextoIdiomas rotuloPesquisa = {"Nome...:", "Description", "Descripción", "Description", "Descrizione"};
const TextoIdiomas botaoSair = {"&Sair", "Exit", "Salir", "Exit", "Esci"};
// The Portuguese cell is null, so in Portuguese the exit button keeps its design hint, or has
// none.
const TextoIdiomas botaoSairDica = {nullptr, "Exits the Search Screen", "Salir de la pantalla", "Quitte les écrans",
                                    "Esce dalla schermata"};
// Lines are split by carriage returns. Each text ends with one, so the database's own message
// starts on a line of its own.
const TextoIdiomas pesquisaRecusada = {"A pesquisa não pôde ser feita.\rO banco de dados recusou:\r",
                                       "The search could not be run.\rThe database refused it:\r",
                                       "No fue posible hacer la búsqueda.\rLa base de datos la rechazó:\r",
                                       "La recherche n'a pas pu être faite.\rLa base de données l'a refusée :\r",
                                       "Non è stato possibile fare la ricerca.\rIl database l'ha rifiutata:\r"};

} // namespace PesquisaTexts
