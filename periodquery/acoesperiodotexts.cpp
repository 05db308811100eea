/*
 * Defines the localized texts of the period query's delete actions: the confirmations for deleting
 * selected rows or images, and the title, choices, buttons, hints and questions of the delete
 * dialog. The dialog offers two choices: the current record alone, or every record of the current
 * period and filters. Each constant is a TextoIdiomas holding one text per language, in the column
 * order the header gives. The caller picks the cell for the active language.
 */
#include "periodquery/acoesperiodotexts.h"

namespace AcoesPeriodoTexts {

// A "\r" inside a cell breaks the question onto a new line. The Italian cell has no break and
// stays on one line.
const TextoIdiomas PerguntaExcluiSelecionados = {
    "Confirma a Exclusão \rdo(s) Registro(s) Selecionado(s) ?", "Confirm Deletion\rOf the selected transactions ?",
    "Confirmar la Eliminación\rde las Transacciones Seleccionadas ?",
    "Confirme la Suppression\rdes Transactions Sélectionnées ?", "Conferma l´Eliminazione?"};
// Kept as its own constant even though three of its five cells read the same as
// PerguntaRegistroAtual, so either question can change without touching the other.
const TextoIdiomas PerguntaExcluiImagens = {"Confirma a Exclusão ?", "Confirm Deletion ?",
                                            "Confirmar la Eliminación ?", "Confirme la Suppression ?",
                                            "Conferma l´Eliminazione?"};

const TextoIdiomas TituloExcluiPeriodo = {"Exclui Registro(s)", "Delete Transactions", "Borra Transacciones",
                                          "Supprimer les Transactions", "Elimina Operazioni"};
// Captions of the dialog's two radio choices. The first covers the record under the cursor, the
// second every record the current period and filters list.
const TextoIdiomas RegistroAtual = {"Exclui Registro Atual", "Delete Current Record", "Borra Transacción Actual",
                                    "Supprimer la transaction actuel", "Elimina Operazione Corrente"};
const TextoIdiomas RegistrosDoPeriodo = {"Exclui Todos os Registros do Período e Filtros Atuais",
                                         "Delete All Current Period Transactions",
                                         "Borrar Todas las Transacciones del Período Actual",
                                         "Supprimer toutes les transactions de la période actuelle",
                                         "Elimina tutte le operazioni periodo e filtri corrente"};
// Only the Portuguese caption carries "&", which Qt reads as the mnemonic marker for the following
// letter; the other cells have no shortcut.
const TextoIdiomas BotaoExcluir = {"&Excluir", "Supprimer", "Borrar", "Supprimer", "Elimina"};
const TextoIdiomas DicaExcluir = {"Executa a exclusão da opção escolhida", "Executes the chosen option",
                                  "Ejecuta la opción seleccionada", "Exécute l´option sélectionnée",
                                  "Eseguire l´opzione selezionata"};
const TextoIdiomas BotaoSair = {"&Sair", "Exit", "Salida", "Exit", "Esci"};
const TextoIdiomas DicaSair = {"", "Exit the delete screen", "Salir de la pantalla", "Quitte les écrans",
                               "Esce dalla schermata"};
const TextoIdiomas TituloPerguntaRegistroAtual = {"Atenção", "Attention", "Atención", "Atención", "Attenzione"};
const TextoIdiomas TituloPerguntaPeriodo = {"Atenção", "Attention", "Atención", "Attention", "Attenzione"};
// Its French cell repeats the Spanish wording.
const TextoIdiomas PerguntaRegistroAtual = {"Confirma a Exclusão ?", "Confirm Deletion ?", "Confirma Borrar?",
                                            "Confirma Borrar?", "Conferma l´Eliminazione?"};
// The whole-period question. Its Portuguese cell splits over three lines with "\r", and its
// English cell stays on one.
const TextoIdiomas PerguntaPeriodo = {"Confirma a Exclusão\rde Todos os Registros do \rPeríodo e Filtros Atuais",
                                      "Confirm delete entire period?",
                                      "Confirma borrar todo\rel período de las transacciones?",
                                      "Confirmer supprimer\rtoute la période?", "Conferma eliminare\rl´intero periodo?"};

} // namespace AcoesPeriodoTexts
