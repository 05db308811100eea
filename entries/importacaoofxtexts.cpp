/*
 * Fills the texts of the bank reconciliation window, each TextoIdiomas holding one text per
 * language in the five columns that ImportacaoOFX::LegendaMarcaTodos walks as P, I, E, F and T.
 * Besides the window's captions, hints and messages, it holds values that ImportacaoOFX reads
 * itself. ArquivoInvalido and Linha make up the reading's failure message, MarcaTodos decides
 * LegendaMarcaTodos, and SemCategoria and SemSubCategoria name the rows 0 that Concilia inserts.
 * The dialog title and file filter are single strings, the same in every language.
 */
#include "entries/importacaoofxtexts.h"

namespace ImportacaoOFXTexts {

const TextoIdiomas Janela = {"Conciliação Bancária (Importação Dados Arquivo OFX)", "Bank Reconciliation",
                             "Conciliación Bancaria", "Rapprochement Bancaire", "Riconciliazione Bancaria"};
// Hints of the four navigation buttons, in the order first, previous, next, last.
const TextoIdiomas Navegador[4] = {
    {"Vai para primeiro lançamento", "First Transaction", "Primera transacción", "Premier transaction",
     "Prima operazione"},
    {"Vai para lançamento anterior", "Previous Transaction", "Transaction Anterior", "Précédent transaction",
     "Precedente operazione"},
    {"Vai para próximo lançamento", "Next Transaction", "Siguiente transacción", "Prochain transaction",
     "Prossima operazione"},
    {"Vai para último lançamento", "Last Transaction", "Última transaction", "Dernier transaction",
     "Ultima operazione"}};
// An ampersand marks, as usual in Qt captions, the letter of the keyboard shortcut; here only the
// P caption has one.
const TextoIdiomas Sair = {"&Sair", "Exit", "Salida", "Exit", "Esci"};
const TextoIdiomas DicaSair = {"Sai da tela de Conciliação Bancária", "Exits the OFX import screen",
                               "Salir de la pantalla", "Quittez l´écran", "Esce dalla schermata"};
const TextoIdiomas GrupoConta = {" Conta ", "Account", "Cuenta", "Compte", " Conto "};
// Hints of the account code field and of the two buttons that search the registered accounts and
// run the query of the selected one.
const TextoIdiomas DicaContaCodigo = {"Digite a conta para conciliação bancária", "Type account to bank reconciliation",
                                      "Introduzca la cuenta a la conciliación bancaria",
                                      "Tapez le compte au rapprochement bancaire",
                                      "Digitare conto per la riconciliazione bancaria"};
const TextoIdiomas DicaContaPesquisa = {"Pesquisa as contas cadastradas", "Consult the registered accounts",
                                        "Consultar las cuentas registradas", "Consultez les comptes enregistrés",
                                        "Consultazione conti registrati"};
const TextoIdiomas DicaContaConsulta = {"Executa a consulta da conta selecionada", "Select account",
                                        "Seleccione una cuenta", "Sélectionnez le compte", "Selezionare conto"};
const TextoIdiomas GrupoArquivo = {" Arquivo OFX a ser importado ", "Selects OFX file to be imported",
                                   " Selecciona el Archivo OFX que se va a Importar ",
                                   "Sélectionne le Fichier OFX à Importer", " Selezionare il Archivi OFX da importare "};
// The path typed here is later checked by VerificaImportacao, which looks for ".OFX" anywhere in
// the upper-cased path.
const TextoIdiomas DicaArquivo = {"Digite ou selecione o arquivo OFX para Conciliação  Bancária",
                                  "Type or Select the OFX file for bank reconciliation",
                                  "Introduzca o seleccione el archivo OFX para la conciliación bancaria",
                                  "Tapez ou sélectionnez le fichier OFX pour le rapprochement bancaire",
                                  "Digitare o selezionare il archivi OFX per la riconciliazione bancaria"};
const TextoIdiomas DicaEscolheArquivo = {"Escolha o arquivo OFX ", "Selects OFX file to be imported",
                                         "Selecciona el archivo OFX que se va a importar",
                                         "Sélectionne le fichier OFX à importer", "Selezionare il archivi OFX da importare"};
const TextoIdiomas Importar = {" Importar", " Import", " Importar", "Importer", "Importare"};
const TextoIdiomas DicaImportar = {"Executa a importação do arquivo OFX", "Executes the OFX file import",
                                   "Ejecuta la importación de archivos OFX", "Exécute l´importation du fichier OFX",
                                   "Esegue l´importazione di archivi OFX"};
// One hint for the mark-all toggle, whichever of MarcaTodos and DesmarcaTodos its caption shows.
const TextoIdiomas DicaMarcaDesmarca = {
    "Marca / Desmarca todos os lançamentos para Conciliação Bancária",
    "Select / Deselect all transactions for bank reconciliation",
    "Marcar / desmarcar la selección de todas las transacciones para la conciliación bancaria",
    "Sélectionnez / désélectionnez toutes les transactions pour le rapprochement bancaire",
    "Selezionare / deselezionare tutte le operazioni per la riconciliazione bancaria"};
// Two instructions on marking: Aviso1 for marking, whose rows the text says turn red, Aviso2 for
// unmarking, back to black.
const TextoIdiomas Aviso1 = {
    "Selecione clicando com o mouse sobre os lançamentos que serão destacados em vermelho",
    "Select with the mouse on the transactions that will be in red",
    "Seleccione con cursor del ratón las transacciones que estarán en rojo",
    "Sélectionnez avec la souris sur les transactions qui seront surlignées en rouge",
    "Selezionare con il mouse le operazioni che saranno in rosso"};
const TextoIdiomas Aviso2 = {
    "Desmarque clicando com o mouse sobre os lançamentos que serão destacados em preto",
    "Deselect with the mouse on the transactions that will be in black",
    "Anule la selección con cursor del ratón de las transacciones que estarán en negro",
    "Désélectionner en cliquant avec la souris sur les lancements qui seront surlignés en noir",
    "Deselezionare con il mouse le operazioni che saranno in nero"};
// Titles of the statement's three columns: date, description, amount.
const TextoIdiomas TituloColuna[3] = {
    {"DATA", "DATE", "FECHA", "DATE", "DATA"},
    {"DESCRIÇÃO LANÇAMENTO", "DESCRIPTION", "DESCRIPCIÓN", "DESCRIPTION", "DESCRIZIONE"},
    {"VALOR", "AMOUNT", "VALOR", "VALEUR", "VALORE"}};
const TextoIdiomas Conciliacao = {"Conciliação", "Reconciliation", "Conciliación", "Rapprochement", "Riconciliazione"};
const TextoIdiomas DicaConciliacao = {"Executa a Conciliação Bancária", "Run the Bank Reconciliation",
                                      "Ejecutar la conciliación bancaria", "Exécutez la réconciliation bancaire",
                                      "Esegue riconciliazione bancaria"};
const TextoIdiomas Cancelar = {"Cancelar", "Cancel", "Cancelar", "Annuler", "Annula"};
const TextoIdiomas DicaCancelar = {
    "Cancela dados de importação atual / Prepara nova Conciliação Bancária",
    "Cancel current import data / Prepare new Bank Reconciliation",
    "Cancelar datos de importación actuales / Preparar nueva conciliación bancaria",
    "Annuler les données d´importation en cours / Préparer la nouvelle rapprochement bancaire",
    "Annulla l´importazione corrente / Preparare nuova riconciliazione bancaria"};
const TextoIdiomas MarcaTodos = {"Marca Todos", "Select All", "Marca Todos", "Sélectionner Tout", "Selezionare Tutti"};
const TextoIdiomas DesmarcaTodos = {"Desmarca Todos", "Deselect All", "Desmarca Todos", "Déselectionner Tout",
                                    "Deselezionare Tutti"};

// Used as they are in any language; the filter's *.ofx pattern only narrows what the dialog lists,
// while VerificaImportacao applies its own ".OFX" test to any path typed.
const char *const TituloDialogoArquivo = "Abre Arquivos OFX";
const char *const FiltroDialogoArquivo = "Arquivos OFX (*.ofx)";

// Names of the rows 0 that Concilia inserts into CATEGORIA and SUBCATEGORIA, in the import's
// language; since a row is inserted only when missing, a later import in another language keeps
// the first name.
const TextoIdiomas SemCategoria = {"SEM CATEGORIA", "CATEGORY NOT DEFINED", "CATEGORÍA NO SE DEFINE",
                                   "CATÉGORIE NO DEFINIES", "CATEGORIA NON DEFINITA"};
const TextoIdiomas SemSubCategoria = {"SEM SUBCATEGORIA", "SUBCATEGORY NOT DEFINED", "SUBCATEGORÍA NO SE DEFINE",
                                      "SOUS-CATÉGORIE NO DEFINIES", "SOTTOCATEGORIA NON DEFINITA"};

// Multi-part messages here separate their parts with \r, the same way MensagemLeitura joins its
// parts.
const TextoIdiomas ContaDeveSerDefinida = {"Conta Deve Ser Definida", "Invalid Account", "Cuenta No Válida",
                                           "Compte Non Valide", "Conto Non Valido"};
const TextoIdiomas ArquivoNaoEncontrado = {"Arquivo Não Encontrado", "File Not Found", "Archivo No Encontrado",
                                           "Fichier Non Trouvé", "File Non Trovato"};
// MensagemLeitura starts every failure text with this one, and may append "\r> 16 MB" or "\r" with
// Linha and the line number.
const TextoIdiomas ArquivoInvalido = {"Arquivo Inválido", "Invalid File", "Archivo No Válido", "Fichier Non Valide",
                                      "File Non Valido"};
const TextoIdiomas ContaInvalida = {"Conta Inválida", "Invalid Account", "Cuenta No Válida", "Compte Invalide",
                                    "Conto Non Valido"};
const TextoIdiomas ContaNaoCadastrada = {"Conta Não Cadastrada", "Account Not Found", "Cuenta No Encontrada",
                                         "Compte Non Trouvé", "Conto Non Registrato"};
// For a reconciliation with nothing marked, which Concilia reports before touching the database.
const TextoIdiomas NadaMarcado = {"Não Houve Lançamentos \rpara serem conciliados",
                                  "There Was No Transaction\rTo Be Reconciled", "No Hubo Transacciones\ra ser Conciliados",
                                  "Aucune Transaction à Rapprocher", "Non c´è nulla\rdi Riconciliarsi"};
const TextoIdiomas Concluida = {"Conciliação Bancária\rfeita com sucesso", "Successful Bank\rReconciliation",
                                "Conciliación Bancaria\rHacer con Éxito", "Rapprochement Bancaire\rFait Avec Succès",
                                "Riconciliazione Bancaria\rRealizzato con Successo"};
// MensagemLeitura puts a space and the line number after it: "linha 7" in the P column.
const TextoIdiomas Linha = {"linha", "line", "línea", "ligne", "riga"};

} // namespace ImportacaoOFXTexts
