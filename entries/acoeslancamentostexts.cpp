/*
 * Defines the texts for the entry form's delete confirmations and for its find panel. Each one is
 * a TextoIdiomas of five strings, in the column order P, I, E, F, T that the header gives.
 */
#include "entries/acoeslancamentostexts.h"

namespace AcoesLancamentosTexts {

const TextoIdiomas AbaExclui = {"Exclui Lançamento", "Delete Transaction", "Borrar Transacción",
                                "Supprime Transaction", "Elimina Operazione"};
// Asked before a single entry is deleted. ConfirmaExclusaoSelecionados is the matching question
// for the entries chosen in the list.
const TextoIdiomas ConfirmaExclusao = {"Confirma a Exclusão ?", "Confirm Deletion ?", "Confirmar la Eliminación? ",
                                       "Confirmer la Suppression?", "Conferma l´Eliminazione?"};
// Most of its columns carry a \r inside the string, where the question is split into two parts.
const TextoIdiomas ConfirmaExclusaoSelecionados = {
    "Confirma a Exclusão \rdo(s) Lançamento(s) Selecionado(s) ?", "Confirm Deletion\rOf the Selected Transactions ?",
    "Confirmar la Eliminación\rde las Transacciones Seleccionadas ?",
    "Confirme la Suppression\rles Transactions Sélectionnées ?", "Conferma l´Eliminazione?"};

// The find panel's messages start here. Each is a short phrase naming what the panel refused or
// could not find.
const TextoIdiomas DataNaoPermitida = {"Data Não Permitida", "Date Not Allowed", "Fecha No Permitida",
                                       "Date Non Autorisée", "Data Non Ammessi"};
const TextoIdiomas DataNaoEncontrada = {"Data Não Encontrada", "Date Not Found", "Fecha No Encontrada",
                                        "Date Introuvable", "Dati Non Trovato"};
const TextoIdiomas SubCategoriaInvalida = {"Subcategoria Inválida", "Invalid Subcategory", "Subcategoría No Válido",
                                           "Sous-catégorie Non Valide", "Sottocategoria Non Valida"};
const TextoIdiomas CategoriaInvalida = {"Categoria Inválida", "Invalid Category", "Categoría No Válida",
                                        "Catégorie Non Valide", "Categoria Non Valida"};
const TextoIdiomas DescricaoInvalida = {"Descrição Inválida", "Invalid Description", "Descripción No Válida",
                                        "Description Non Valide", "Descrizione Non Valida"};
const TextoIdiomas ObservacaoInvalida = {"Observação Inválida", "Invalid Note", "Observación No Válida",
                                         "Commentaire Non Valide", "Commento Non Valido"};
// Shown when the final value given is lower than the initial one. Like the selected-entries
// question, it carries a \r between its two parts.
const TextoIdiomas ValorFinalMenor = {"Valor Final menor\rque Valor Inicial", "Final Amount Less\rThan Initial Amount",
                                      "Valor Final Menos que\rla Valor inicial", "Valeur Final Inférieur\rau Valeur Initial",
                                      "Inferiore Valore Finale\rche Valore Iniziale"};
const TextoIdiomas SubCategoriaNaoCadastrada = {"Subcategoria Não Cadastrada", "Subcategory Not Found",
                                                "Subcategoría No Encontrada", "Sous-catégorie Non Trouvée",
                                                "Sottocategoria Non Registrato"};
const TextoIdiomas CategoriaNaoCadastrada = {"Categoria Não Cadastrada", "Category Not Found",
                                             "Categoría No Encontrada", "Catégorie Non Trouvée",
                                             "Categoria Non Registrato"};
// FimPesquisa and ContinuaPesquisa close the find panel's set: the first is a notice, the second a
// yes-or-no question.
const TextoIdiomas FimPesquisa = {"Fim da Pesquisa", "End of Search", "Fin de la Búsqueda", "Fin de la Recherche",
                                  "Fine Ricerca"};
const TextoIdiomas ContinuaPesquisa = {"Continua a Pesquisa ? ", "Continue to Search ?", "¿Continua la Búsqueda?",
                                       "Continuer à Rechercher?", "Continua a Cercare?"};

} // namespace AcoesLancamentosTexts
