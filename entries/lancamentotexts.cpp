/*
 * Holds the transactions screen's interface texts as constant tables, and no code runs here. Each
 * TextoIdiomas holds one phrase in five languages, always in the order Portuguese, English,
 * Spanish, French, Italian. Botao entries pair an identifier string with a short caption and a
 * longer hint. Dica entries pair an identifier with a single hint, and OrdemColuna entries hold
 * the ascending and descending sort descriptions for each grid column. Some slots are nullptr
 * instead of text, so anything reading these tables has to cope with a null entry. TituloColuna
 * and Ordens line up index for index, so their order has to change together.
 */
#include "entries/lancamentotexts.h"

namespace LancamentoTexts {

// Window title. Like every TextoIdiomas here, its five strings run Portuguese, English, Spanish,
// French, Italian, so a new entry has to keep that order or the wrong language ends up in a slot.
const TextoIdiomas Janela = {"Lançamentos", "Transactions", "Transacciones", "Transactions", "Operazioni"};

// Thirteen button entries, each an identifier, a caption and a hint. The bound 13 must match the
// list: extra initializers fail to compile, and missing ones leave trailing entries zeroed, with
// null pointers. Only the Portuguese captions carry an &, placed before a chosen letter, as in
// I&mprimir; the other languages have plain captions. The Excel entry has a caption in Portuguese
// only, with its other four caption slots nullptr. The Calculadora entry has no Spanish caption.
const Botao Botoes[13] = {
    {"sbt_MovimentoIncluir", {"&Incluir", "New", "Nueva", "Inclure", "Nuova"},
     {"Inclui lançamento", "New tansaction", "Nueva transacción", "Nouveau transaction", "Nuova operazione"}},
    {"sbt_MovimentoEditar", {"&Editar", "Edit", "Editar", "Changer", "Modifica"},
     {"Altera lançamento", "Edit transaction", "Editar transacción", "Changer transaction", "Modifica operazione"}},
    {"sbt_MovimentoCancelar", {"&Cancelar", "Cancel", "Cancelar", "Annuler", "Annula"},
     {"Cancela inclusão, alteração do lançamento ou conta selecionada",
      "Cancel new or changed transaction or selected account",
      "Cancelar nueva o modificada transacción o cuenta seleccionada",
      "Annuler nouveau ou changé transaction ou compte sélectionné",
      "Annulla nuova o modificata operazione o conto selezionato"}},
    {"sbt_MovimentoExcluir", {"&Excluir", "Delete", "Borrar", "Supprimer", "Elimina"},
     {"Exclui lançamento", "Delete transaction", "Borrar transacción", "Supprimer transaction", "Elimina operazione"}},
    {"sbt_MovimentoGravar", {"&Gravar", "Save", "Guardar", "Enregister", "Salva"},
     {"Grava inclusão ou alteração do lançamento", "Save new or changed transaction",
      "Guardar nueva o modificada transacción", "Enregister nouveau ou changé transaction",
      "Salva nuova o modificata operazione"}},
    {"sbt_MovimentoDuplica", {"&Duplicar", "Duplicate", "Duplicar", "Dupliquer", "Duplicare"},
     {"Duplica o(s) lançamento(s) selecionado(s) ", "Duplicate selected transactions",
      "Duplicar transacciones seleccionadas", "Dupliquer les transactions sélectionnées",
      "Duplicare le operazioni selezionate"}},
    {"sbt_MovimentoPesquisar", {"&Pesquisar", "Search", "Buscar", "Recherche", "Cerca"},
     {"Pesquisa por Data / Subcategoria / Descrição / Valor / Categoria / Observação",
      "Search by Date / Subcategory / Description / Value / Category / Note",
      "Buscar por Fecha / Subcategoría / Descripción / Valor / Categoría / Observación",
      "Recherche par Date / Sous-catégorie / Description / Valeur / Catégorie / Commentaire",
      "Cerca per Data / Sottocategoria / Descrizione / Valore / Categoria / Commento"}},
    {"sbt_MovimentoImprimir", {"I&mprimir", "Report", "Informe", "Rapport", "Rapporto"},
     {"Imprime lançamento por período", "Report of transactions by period", "Informe de transacciones por período",
      "Rapport des transactions par période", "Rapporto delle operazioni per periodo"}},
    {"sbt_ExportaExcel", {"E&xcel", nullptr, nullptr, nullptr, nullptr},
     {"Exporta para Excel", "Export to Excel", "Exportar a Excel", "Exporter vers Excel", "Esporta in Excel"}},
    {"sbt_MovimentoBaixar", {"&Baixar", "Pay/Rec.", "Liquidado", "Payé/Reçu", "Consolidato"},
     {"Baixar o(s) lançamento(s) selecionado(s)", "Pay / Receive selected transactions",
      "Liquidar transacciones seleccionadas", "Payé/Reçu les transactions sélectionnées",
      "Consolidare le operazioni selezionate"}},
    {"sbt_MovimentoVinculaImagens", {"&Imagens", "Images", "Imágenes", "Images", "Imagini"},
     {"Vincula até 4 imagens ao lançamento", "Link up to 4 images to the transaction",
      "Vincular hasta 4 imágenes a la transacción", "Lier jusqu´à 4 images à la transaction",
      "Collegare fino a 4 immagini all´operazione"}},
    {"sbt_Calculadora", {"C&alculadora", "Calculator", nullptr, "Calculatrice", "Calcolatrice"},
     {"Ativa Calculadora", "Start the calculator", "Activar calculadora", "Activer la calculatrice",
      "Attiva calcolatrice"}},
    {"sbt_MovimentoSair", {"&Sair", "Exit", "Salida", "Exit", "Esci"},
     {"Sai da tela de cadastro de lançamento", "Exit the transactions screen", "Salir de la pantalla de transacciones",
      "Quitter l´écran des transactions", "Esci dalla schermata delle operazioni"}},
};

// Caption for the account group. Every slot keeps both a leading and a trailing space, so an
// edited translation should keep both for the five captions to match in form.
const TextoIdiomas GrupoConta = {" Conta ", " Account ", " Cuenta ", " Compte ", " Conto "};
// Hint for typing the account to list. The two constants after it hold the hints for browsing
// stored accounts and for running the query on the chosen account.
const TextoIdiomas DicaContaCodigo = {"Digite a conta para consulta", "Type the account to list",
                                      "Introduzca la cuenta para consultar", "Tapez le compte à consulter",
                                      "Digitare il conto da consultare"};
const TextoIdiomas DicaContaPesquisa = {"Pesquisa as contas cadastradas", "Search the accounts",
                                        "Buscar las cuentas", "Recherche les comptes", "Cerca i conti"};
const TextoIdiomas DicaContaConsulta = {"Executa a consulta da conta selecionada", "List the selected account",
                                        "Consultar la cuenta seleccionada", "Consulter le compte sélectionné",
                                        "Consulta il conto selezionato"};
// Hints for the four navigator moves, in the order first, previous, next, last. Reordering them
// swaps which hint goes with which move. The Portuguese phrases read "go to ..." while the other
// languages are bare labels.
const TextoIdiomas Navegador[4] = {
    {"Vai para primeiro lançamento", "First transaction", "Primera transacción", "Premier transaction",
     "Prima operazione"},
    {"Vai para lançamento anterior", "Previous transaction", "Transacción Anterior", "Précédent transaction",
     "Precedente operazione"},
    {"Vai para próximo lançamento", "Next transaction", "Siguiente transacción", "Prochain transaction",
     "Prossima operazione"},
    {"Vai para último lançamento", "Last transaction", "Última transacción", "Dernier transaction",
     "Ultima operazione"},
};

const TextoIdiomas TituloColuna[11] = {
    {"DATA MOV.", "DATE TRA.", "FECHA TRA.", "DATE TRAN.", "DATA OPER."},
    {"DATA EFET.", "DATE POS.", "FECHA EFE.", "DATE EFFET", "DATA EFFE."},
    {"SUBCATEG.", "SUBCATEG.", "SUBCATEG.", "SOUS-CAT.", "SOTTOCAT."},
    {"CATEG.", "CATEG.", "CATEG.", "CATÉG.", "CATEG."},
    {"I", nullptr, nullptr, nullptr, nullptr},
    {"DESCRIÇÃO DO LANÇAMENTO", "DESCRIPTION", "DESCRIPCIÓN", "DESCRIPTION", "DESCRIZIONE"},
    {"PREVISTO", "ESTIMATE", "ESTIMADO", "ESTIMÉE", "STIMATO"},
    {"REALIZADO", "REALIZED", "REALIZADO", "RÉALISÉE", "REALIZZATO"},
    {"D/C", "D/C", "D/C", "D/C", "D/C"},
    {"BAIXADO", "PAY/REC", "LIQUIDADO", "PAYÉ/REÇU", "CONSOLIDATO"},
    {"OBSERVAÇÃO", "NOTE", "OBSERVACIÓN", "COMMENTAIRE", "COMMENTO"},
};

// Tab captions: first the plain transaction tab, then the variants worded for adding and for
// editing a transaction, then the note tab.
const TextoIdiomas AbaLancamento = {"Lançamento", "Transaction", "Transacción", "Transaction", "Operazione"};
const TextoIdiomas AbaInclui = {"Inclui Lançamento", "New Transaction", "Nueva Transacción", "Nouveau Transaction",
                                "Nuova Operazione"};
const TextoIdiomas AbaAltera = {"Altera Lançamento", "Edit Transaction", "Editar Transacción",
                                "Changer Transaction", "Modifica Operazione"};
const TextoIdiomas AbaObservacao = {"Observação", "Note", "Observación", "Commentaire", "Commento"};
const TextoIdiomas RotuloMovimento = {"Movimento", "Transaction", "Transacción", "Transaction", "Operazione"};
// Posting-date label. Together with RotuloMovimento it names the two dates a transaction carries,
// which are also the first two grid columns.
const TextoIdiomas RotuloEfetivacao = {"Efetivação", "Posting", "Efectiva", "Effet", "Effettiva"};
// Label for the instalment-count field. The Italian slot is a two-word phrase, so it is longer
// than the others.
const TextoIdiomas RotuloParcelas = {"Parc.", "Payments", "Cuotas", "Fois", "Rata Mensili"};
// Subcategory label with the English and Spanish slots left nullptr; only Portuguese, French and
// Italian have text.
const TextoIdiomas RotuloSubCategoria = {"Subcateg.", nullptr, nullptr, "Sous-catég.", "Sottocateg."};
const TextoIdiomas RotuloCategoria = {"Categoria", "Category", "Categoría", "Catégorie", "Categoria"};
// Description label for the form. RotuloDescricaoContagem below gives the variant that carries a
// character count.
const TextoIdiomas RotuloDescricao = {"Descrição Lançamento", "Description", "Descripción", "Description",
                                      "Descrizione"};
// Two halves that wrap a character count. With 37 placed between them, the English reads
// "Description (37/100 Characters)" and the Portuguese "Descrição (37/100 Caracteres)". The 100 is
// fixed text in every language, so a different limit means editing all five second halves.
const TextoIdiomas RotuloDescricaoContagem[2] = {
    {"Descrição (", "Description (", "Descripción (", "Description (", "Descrizione ("},
    {"/100 Caracteres)", "/100 Characters)", "/100 Caracteres)", "/100 Caractères)", "/100 Caratteri)"},
};
// Labels for the two amounts a transaction carries, the estimated and the realized value. The same
// words appear in upper case as the PREVISTO and REALIZADO headings in TituloColuna.
const TextoIdiomas RotuloValorPrevisto = {"Previsto", "Estimate", "Estimado", "Estimée", "Stimato"};
const TextoIdiomas RotuloValorRealizado = {"Realizado", "Realized", "Realizado", "Réalisée", "Realizzato"};
// Debit/credit label; the Spanish slot is nullptr.
const TextoIdiomas RotuloDebitoCredito = {"Débito/Crédito", "Debit/Credit", nullptr, "Débit/Crédit",
                                          "Debito/Credito"};
// Two labels for the paid flag: the first reads as the action of marking a new transaction paid,
// the second as the state of an existing one. Portuguese and Spanish use different words for the
// two, while English, French and Italian repeat the same text.
const TextoIdiomas RotuloBaixarInclusao = {"Baixar", "Pay/Rec", "Liquidar", "Payé/Reçu", "Consolidato"};
const TextoIdiomas RotuloBaixadoAlteracao = {"Baixado", "Pay/Rec", "Liquidado", "Payé/Reçu", "Consolidato"};
const TextoIdiomas DicaDescricao = {"Digite a descrição do lançamento", "Type the description of this transaction",
                                    "Introduzca la descripción de esta transacción",
                                    "Tapez la description de transaction", "Digitare descrizione dell´operazione"};

// Twelve editor hints, each an identifier followed by one five-language hint. The identifiers must
// stay spelled exactly as written, including the capital L in edt_MovimentoParceLas, because the
// string is the only thing tying an entry to its control. The two amount inputs share identical
// hint text. The last entry puts a \r between its two sentences in the four non-Portuguese slots.
const Dica DicasEditor[12] = {
    {"dtp_MovimentoData", {"Digite a data do movimento do lançamento", "Type the transaction date",
                           "Introduzca la fecha de la transacción", "Tapez la date de la transaction",
                           "Digitare la data dell´operazione"}},
    {"dtp_EfetivacaoData", {"Digite a data da efetivação  do lançamento", "Type the posting date",
                            "Introduzca la fecha efectiva", "Tapez la date d´effet",
                            "Digitare la data effettiva"}},
    {"edt_MovimentoParceLas", {"Digite a quantidade de parcelas do lançamento", "Type the number of payments",
                               "Introduzca el número de cuotas", "Tapez le nombre de fois",
                               "Digitare il numero di rate mensili"}},
    {"edt_MovimentoSubCategoria", {"Digite a subCategoria do lançamento", "Type the subcategory",
                                   "Introduzca la subcategoría", "Tapez la sous-catégorie",
                                   "Digitare la sottocategoria"}},
    {"sbt_SubCategoriaPesquisa", {"Pesquisa as SubCategorias cadastradas", "Search the subcategories",
                                  "Buscar las subcategorías", "Recherche les sous-catégories",
                                  "Cerca le sottocategorie"}},
    {"edt_MovimentoCategoria", {"Digite a categoria do lançamento", "Type the category", "Introduzca la categoría",
                                "Tapez la catégorie", "Digitare la categoria"}},
    {"sbt_CategoriaPesquisa", {"Pesquisa as Categorias cadastradas", "Search the categories",
                               "Buscar las categorías", "Recherche les catégories", "Cerca le categorie"}},
    {"edt_MovimentoValorPrevisto", {"Digite o valor do lançamento", "Type the amount of the transaction",
                                    "Introduzca el valor de la transacción", "Tapez la valeur de la transaction",
                                    "Digitare il valore dell´operazione"}},
    {"edt_MovimentoValorRealizado", {"Digite o valor do lançamento", "Type the amount of the transaction",
                                     "Introduzca el valor de la transacción", "Tapez la valeur de la transaction",
                                     "Digitare il valore dell´operazione"}},
    {"sbt_RepeteValorPrevisto", {"Repete o Valor Previsto no Valor Realizado",
                                 "Repeat the estimate amount as the realized amount",
                                 "Repetir el valor estimado en el valor realizado",
                                 "Répéter la valeur estimée dans la valeur réalisée",
                                 "Ripetere il valore stimato nel valore realizzato"}},
    {"cbo_MovimentoDebCre", {"Digite se o lançamento é débito ou crédito",
                             "Type whether the transaction is debit or credit",
                             "Introduzca si la transacción es débito o crédito",
                             "Tapez si la transaction est débit ou crédit",
                             "Digitare se l´operazione è debito o credito"}},
    {"cbo_BaixadoSimNao", {"Digite SIM - Baixa Lançamento  NÃO - Não Baixa Lançamento",
                           "Select YES for Payment / Receipt that has been made.\rSelect NO for Payment / Receipt "
                           "that was not made.",
                           "Seleccione SÍ para Liquidado que se ha hecho.\rSeleccione NO para No Liquidado que no "
                           "haya sido hecho.",
                           "Sélectionnez OUI pour le Payé/Reçu qui a été effectué.\rSélectionnez NON pour le "
                           "Payé/Reçu qui n´a pas été effectué.",
                           "Selezionare SÌ per Consolidato que è stato fatto. \r Selezionare NO per Consolidato "
                           "que non è stato fatto"}},
};

// Hint for the note field on the note tab.
const TextoIdiomas DicaObservacao = {"Digite uma observação", "Type a note", "Introduzca una observación",
                                     "Tapez un commentaire", "Digitare un commento"};

// Search group caption. It names the six fields a search can use, matching the six Pesquisa
// choices that follow.
const TextoIdiomas GrupoPesquisa = {
    " Pesquisa por Data, Subcategoria, Descrição, Valor, Categoria ou Observação do Lançamento",
    " Search by Date, Subcategory, Description, Value, Category or Note ",
    " Buscar por Fecha, Subcategoría, Descripción, Valor, Categoría o Observación ",
    " Recherche par Date, Sous-catégorie, Description, Valeur, Catégorie ou Commentaire ",
    " Cerca per Data, Sottocategoria, Descrizione, Valore, Categoria o Commento "};

// Six search choices, each an identifier, a caption and a hint, in the order date, subcategory,
// category, description, amount, note. This differs from the order GrupoPesquisa names them in,
// which puts description and value before category, so neither list can be used to index the
// other.
const Botao Pesquisa[6] = {
    {"rb_MovimentoPesquisaPorData", {"Por Data", "By Date", "Por Fecha", "Par Date", "Per Data"},
     {"Seleciona a pesquisa por data do lançamento", "Search by the transaction date",
      "Buscar por la fecha de la transacción", "Recherche par la date de la transaction",
      "Cerca per la data dell´operazione"}},
    {"rb_MovimentoPesquisaPorSubCategoria",
     {"Por Subcategoria", "By Subcategory", "Por Subcategoría", "Par Sous-catégorie", "Per Sottocategoria"},
     {"Seleciona a pesquisa por subcategoria do lançamento", "Search by the transaction subcategory",
      "Buscar por la subcategoría de la transacción", "Recherche par la sous-catégorie de la transaction",
      "Cerca per la sottocategoria dell´operazione"}},
    {"rb_MovimentoPesquisaPorCategoria",
     {"Por Categoria", "By Category", "Por Categoría", "Par Catégorie", "Per Categoria"},
     {"Seleciona a pesquisa por categoria do lançamento", "Search by the transaction category",
      "Buscar por la categoría de la transacción", "Recherche par la catégorie de la transaction",
      "Cerca per la categoria dell´operazione"}},
    {"rb_MovimentoPesquisaPorDescricao",
     {"Por Descrição", "By Description", "Por Descripción", "Par Description", "Per Descrizione"},
     {"Seleciona a pesquisa por descrição do lançamento", "Search by the transaction description",
      "Buscar por la descripción de la transacción", "Recherche par la description de la transaction",
      "Cerca per la descrizione dell´operazione"}},
    {"rb_MovimentoPesquisaPorValor", {"Por Valor", "By Amount", "Por Valor", "Par Valeur", "Per Valore"},
     {"Seleciona a pesquisa por valor do lançamento", "Search by the transaction amount",
      "Buscar por el valor de la transacción", "Recherche par la valeur de la transaction",
      "Cerca per il valore dell´operazione"}},
    {"rb_MovimentoPesquisaPorObservacao",
     {"Por Observação", "By Note", "Por Observación", "Par Commentaire", "Per Commento"},
     {"Seleciona a pesquisa por observação do lançamento", "Search by the transaction note",
      "Buscar por la observación de la transacción", "Recherche par le commentaire de la transaction",
      "Cerca per il commento dell´operazione"}},
};

// Word placed between a starting and an ending amount of a range, so the English reads "10 to 20"
// and the Portuguese "10 à 20". The French slot is nullptr.
const TextoIdiomas ValorInicialAValorFinal = {"à", "to", "a", nullptr, "a"};

// Ten search hints, one per search input or button. The amount search has two inputs, a first and
// a last value, which pair with the range word above. The last entry belongs to the button that
// runs the selected search. The identifiers use the same prefixes as the editor hints and must
// match exactly.
const Dica DicasPesquisa[10] = {
    {"dtp_MovimentoPesquisaPorData", {"Digite a data do lançamento para pesquisa", "Type the date to search",
                                      "Introduzca la fecha para buscar", "Tapez la date à rechercher",
                                      "Digitare la data da cercare"}},
    {"edt_MovimentoPesquisaPorSubCategoria", {"Digite a SubCategoria do lançamento", "Type the subcategory to search",
                                              "Introduzca la subcategoría para buscar",
                                              "Tapez la sous-catégorie à rechercher",
                                              "Digitare la sottocategoria da cercare"}},
    {"sbt_MovimentoPesquisaPorSubCategoria", {"Pesquisa as Categorias cadastradas", "Search the subcategories",
                                              "Buscar las subcategorías", "Recherche les sous-catégories",
                                              "Cerca le sottocategorie"}},
    {"edt_MovimentoPesquisaPorCategoria", {"Digite a Categoria do lançamento", "Type the category to search",
                                           "Introduzca la categoría para buscar", "Tapez la catégorie à rechercher",
                                           "Digitare la categoria da cercare"}},
    {"sbt_MovimentoPesquisaPorCategoria", {"Pesquisa as Categorias cadastradas", "Search the categories",
                                           "Buscar las categorías", "Recherche les catégories", "Cerca le categorie"}},
    {"edt_MovimentoPesquisaPorDescricao", {"Digiite a descrição do lançamento para pesquisa",
                                           "Type the description to search", "Introduzca la descripción para buscar",
                                           "Tapez la description à rechercher", "Digitare la descrizione da cercare"}},
    {"edt_MovimentoPesquisaPorValorInicial", {"Digiite o valor inicial do lançamento para pesquisa",
                                              "Type the first amount to search", "Introduzca el valor inicial para buscar",
                                              "Tapez la valeur initiale à rechercher",
                                              "Digitare il valore iniziale da cercare"}},
    {"edt_MovimentoPesquisaPorValorFinal", {"Digiite o valor final do lançamento para pesquisa",
                                            "Type the last amount to search", "Introduzca el valor final para buscar",
                                            "Tapez la valeur finale à rechercher", "Digitare il valore finale da cercare"}},
    {"edt_MovimentoPesquisaPorObservacao", {"Digiite a observação do lançamento para pesquisa",
                                            "Type the note to search", "Introduzca la observación para buscar",
                                            "Tapez le commentaire à rechercher", "Digitare il commento da cercare"}},
    {"sbt_MovimentoPesquisaDataDescricaoValor", {"Executa a pesquisa do item selecionado", "Search the selected item",
                                                 "Buscar el elemento seleccionado", "Rechercher l´élément sélectionné",
                                                 "Cerca l´elemento selezionato"}},
};

// Upper-case words for the debit/credit choice. The Portuguese and Spanish slots are spelled the
// same, so these words alone do not show which of those two languages produced them.
const TextoIdiomas Debito = {"DÉBITO", "DEBIT", "DÉBITO", "DÉBIT", "DEBITO"};
const TextoIdiomas Credito = {"CRÉDITO", "CREDIT", "CRÉDITO", "CRÉDIT", "CREDITO"};
// Yes and no words for the paid flag. English and Spanish share NO, and French and Italian share
// NON, so a stored no-word does not identify its language.
const TextoIdiomas Sim = {"SIM", "YES", "SÍ", "OUI", "SÌ"};
const TextoIdiomas Nao = {"NÃO", "NO", "NO", "NON", "NON"};
// Instalment suffix. Every slot starts with a space, so appending it to a word keeps them apart:
// "RENT" plus the English slot gives "RENT PAYM".
const TextoIdiomas SufixoParcela = {" PARC", " PAYM", " CUOTA", " FOIS", " RATA"};
// Upper-case text for a transaction that has no category; each language writes it in full.
const TextoIdiomas SemCategoria = {"SEM CATEGORIA", "CATEGORY NOT DEFINED", "CATEGORÍA NO SE DEFINE",
                                   "CATÉGORIE NON DÉFINE", "CATEGORIA NON DEFINITA"};

// Five popup menu entries, keyed by item names: duplicate, mark paid, undo paid, delete selected,
// and link an image. Only the image entry lacks translations, with its four non-Portuguese slots
// nullptr. The Spanish and Italian texts for the two paid actions spell out the resulting state in
// upper case, while the other languages only name the action.
const Dica Popup[5] = {
    {"Duplicar1", {"Duplicar Lançamento(s) Selecionado(s)", "Duplicate Selected Transactions",
                   "Duplicar transacciones seleccionadas", "Dupliquer les transactions sélectionnées",
                   "Duplicare le operazioni selezionate"}},
    {"Baixar1", {"Baixar Lançamento(s) Selecionado(s)", "Pay / Receive Selected Transactions",
                 "Marcar como LIQUIDADO (SÍ) las transacciones seleccionadas",
                 "Payé/Reçu les transactions sélectionnées",
                 "Contrassegno come CONSOLIDATO le operazioni selezionate"}},
    {"EstornarBaixa1", {"Estornar Baixa Lançamento(s) Selecionado(s)",
                        "Return Payment / Receipt of Selected Transactions",
                        "Marcar como no LIQUIDADO (NO) las transacciones seleccionadas",
                        "Renvoie le Payé/Reçu les transactions sélectionnées",
                        "Contrassegno come NON CONSOLIDATO le operazioni selezionate"}},
    {"ExcluirLancamentosSelecionados1", {"Excluir Lançamento(s) Selecionado(s)", "Deletes the Selected Transactions",
                                         "Borra las transacciones seleccionadas",
                                         "Supprime les transactions sélectionnées",
                                         "Elimina le operazioni selezionate"}},
    {"VincularImagemaoLanamento1", {"Vincular Imagem ao Lançamento Selecionado", nullptr, nullptr, nullptr, nullptr}},
};

// Validation messages start here, account errors first. Each one names the rejected input in all
// five languages.
const TextoIdiomas ContaInvalida = {"Conta Inválida", "Invalid Account", "Cuenta No Válida", "Compte Non Valide",
                                    "Conto Non Valido"};
const TextoIdiomas ContaNaoCadastrada = {"Conta Não Cadastrada", "Account Not Found", "Cuenta No Encontrada",
                                         "Compte Non Trouvée", "Conto Non Registrato"};
// Singular and plural forms of the instalment-count error. They are separate objects that differ
// only in the Portuguese slot, so editing one leaves the other unchanged.
const TextoIdiomas ParcelaInvalida = {"Quantidade de Parcela Inválida", "Invalid Number of Payments",
                                      "Número de Cuotas No Válido", "Montant Non Valide de Fois",
                                      "Importo Non Valido di Rate Mensili"};
const TextoIdiomas ParcelasInvalida = {"Quantidade de Parcelas Inválida", "Invalid Number of Payments",
                                       "Número de Cuotas No Válido", "Montant Non Valide de Fois",
                                       "Importo Non Valido di Rate Mensili"};
// Errors for an invalid subcategory and category. The not-found variants for the same fields come
// further down.
const TextoIdiomas SubCategoriaInvalida = {"Subcategoria Inválida", "Invalid Subcategory", "Subcategoría No Válida",
                                           "Sous-catégorie Non Valide", "Sottocategoria Non Valida"};
const TextoIdiomas CategoriaInvalida = {"Categoria Inválida", "Invalid Category", "Categoría No Válida",
                                        "Catégorie Non Valide", "Categoria Non Valida"};
// Two description errors kept as separate constants with near-identical wording; changing one does
// not change the other.
const TextoIdiomas DescricaoInvalida = {"Descrição do Lançamento Inválida", "Invalid Description",
                                        "Description No Válida", "Description Non Valide", "Descrizine Non Valida"};
const TextoIdiomas DescricaoInvalidaValor = {"Descrição do Lançamento Inválida", "Invalid Description",
                                             "Descripción No Válida", "Description Non Valide",
                                             "Descrizine Non Valida"};
// Message for a missing debit/credit choice. The French and Italian slots name credit before
// debit, the others debit first.
const TextoIdiomas DebitoCreditoIndefinido = {"Não Definido DÉBITO ou CRÉDITO", "Not Defined DEBIT or CREDIT",
                                              "No Definido DÉBITO o CRÉDITO", "Non Défini CRÉDIT ou DÉBIT",
                                              "Non Definito CREDITO o DEBITO"};
// Message for a missing paid choice, with \r characters between its parts. The English slot has
// three parts and the other four have two.
const TextoIdiomas BaixadoIndefinido = {"Não Definido SIM ou NÃO\rPara Baixar ou Baixado",
                                        "Not Definied YES or NO to\rPay / Receive\rPayed / Received",
                                        "No Definido SÍ o NO\rpara Liquidar", "Non Défini OUI ou NON\rà Payé/Reçu",
                                        "Non Definito SÌ o NON\rper Consolidato"};
// Category-not-found message. The Enter variant right after it is a separate object whose wording
// matches apart from the capital letter opening the Spanish slot.
const TextoIdiomas CategoriaNaoCadastrada = {"Categoria Não Cadastrada", "Category Not Found",
                                             "Categoría No Encontrada", "Catégorie Non Trouvée",
                                             "Categoria Non Registrato"};
const TextoIdiomas CategoriaNaoCadastradaEnter = {"Categoria Não Cadastrada", "Category Not Found",
                                                  "categoría No Encontrada", "Catégorie Non Trouvée",
                                                  "Categoria Non Registrato"};
// Subcategory-not-found message; its Italian slot uses the same wording as the category one.
const TextoIdiomas SubCategoriaNaoCadastrada = {"Subcategoria Não Cadastrada", "Subcategory Not Found",
                                                "Subcategoría No Encontrada", "Sous-catégorie Non Trouvée",
                                                "Sottocategoria Non Registrato"};
// Question about writing the instalment number into the description. In every language it is split
// into three parts by \r characters, and the Portuguese and English slots end with a trailing
// space after the question mark.
const TextoIdiomas PerguntaNumeroParcela = {
    "Deseja Que Grave\ro Número da Parcela \rna Descrição do Lançamento ? ",
    "Do You Want to Save\rthe Number of Payments \r in the Transaction Description ? ",
    "¿Desea Guardar el Número\rde Cuota en la Descripción\rde la Transacción?",
    "Vous Voulez Enregistrer le\rNombre de Fois Dans la\rDescription de transaction ?",
    "Vuoi che registrano\ril Numero Rata Mensili\rnella Descrizione dell´Operazione?"};
// Prefix for a count of unread transactions. Every slot ends in ": ", so a number can follow
// directly, as in "Transactions not read: 3".
const TextoIdiomas ListagemNaoLida = {"Lançamentos não lidos: ", "Transactions not read: ",
                                      "Transacciones no leídas: ", "Transactions non lues: ",
                                      "Operazioni non lette: "};

// Sort descriptions, one per TituloColuna column and in the same order. Each entry holds a list of
// heading fragments, a flag, and the ascending and descending descriptions. The fragment list is
// not laid out by language: the subcategory entry puts SOUS-CAT second and SOTTOCAT third. Each
// fragment occurs inside one of that column's headings, as ALI does in REALIZADO, REALIZED,
// RÉALISÉE and REALIZZATO. Unused fragment slots are nullptr. Only the image entry sets the flag
// to true, and its fragment list is entirely nullptr.
const OrdemColuna Ordens[11] = {
    {{"DATA MOV", "DATE TRA", "FECHA TRA", "DATA OPER.", nullptr}, false,
     {"Ordem Crescente de Data do Movimento", "Transaction Date in Ascending Order",
      "Fecha de la Transacción en Orden Ascendente", "Date de la Transaction dans l´Ordre Croissant",
      "Data di Operazione in Ordine Crescente"},
     {"Ordem Decrescente de Data do Movimento", "Transaction Date in Descending Order",
      "Fecha de la Transacción en Orden Descendente", "Date de la Transaction dans l´Ordre Décroissant",
      "Data di Operazione in Ordine Decrescente"}},
    {{"DATA EFE", "DATE POS", "FECHA EFE", "DATE EF", "DATA EFFE."}, false,
     {"Ordem Crescente de Data de Efetivação", "Posting Date in Ascending Order", "Fecha Efectiva en Orden Ascendente",
      "Date d´Effet dans l´Ordre Croissant", "Data di Effettiva in Ordine Crescente"},
     {"Ordem Decrescente de Data de Efetivação", "Posting Date in Descending Order",
      "Fecha Efectiva en Orden Descendente", "Date d´Effet dans l´Ordre Décroissant",
      "Data di Effettiva in Ordine Decrescente"}},
    {{"SUBCATEG", "SOUS-CAT", "SOTTOCAT", nullptr, nullptr}, false,
     {"Ordem Crescente de Subcategoria", "Subcategory in Ascending Order", "Subcategoría en Orden Ascendente",
      "Sous-catégorie en Ordre Croissant", "Sottocategoria in Ordine Crescente"},
     {"Ordem Decrescente de Subcategoria", "Subcategory in Descending Order", "Subcategoría en Orden Descendente",
      "Sous-catégorie en Ordre Décroissant", "Sottocategoria in Ordine Decrescente"}},
    {{"CAT", nullptr, nullptr, nullptr, nullptr}, false,
     {"Ordem Crescente de Categoria", "Category in Ascending Order", "Categoría en Orden Ascendente",
      "Catégorie en Ordre Croissant", "Categoria in Ordine Crescente"},
     {"Ordem Decrescente de Categoria", "Category in Descending Order", "Categoría en Orden Descendente",
      "Catégorie en Ordre Décroissant", "Categoria in Ordine Decrescente"}},
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, true,
     {"Ordem Sem Imagem / Com Imagem", "Order With Image / Without Image", "Orden Con Imagen / Sin Imagen",
      "Ordre Avec Image / Sans Image", "Ordine Con Immagine / Senza Immagine"},
     {"Ordem Com Imagem / Sem Imagem", "Order Without Image / With Image", "Orden Sin Imagen / Con Imagen",
      "Ordre Sans Image / Avec Image", "Ordine Senza Immagine / Con Immagine"}},
    {{"DESCRI", nullptr, nullptr, nullptr, nullptr}, false,
     {"Ordem Crescente de Descrição do Lançamento", "Description in Ascending Order",
      "Descripción en Orden Ascendente", "Description en Ordre Croissant", "Descrizione in Ordine Crescente"},
     {"Ordem Decrescente de Descrição do Lançamento", "Description in Descending Order",
      "Descripción en Orden Descendente", "Description en Ordre Décroissant", "Descrizione in Ordine Decrescente"}},
    {{"PREVISTO", "STIM", nullptr, nullptr, nullptr}, false,
     {"Ordem Crescente de Valor Previsto", "Estimate Amount in Ascending Order", "Valor Estimado en Orden Ascendente",
      "Valeur Estimée en Ordre Croissant", "Valore Stimato in Ordine Crescente"},
     {"Ordem Decrescente de Valor Previsto", "Estimate Amount in Descending Order",
      "Valor Estimado en Orden Descendente", "Valeur Estimée en Ordre Décroissant",
      "Valore Stimato in Ordine Decrescente"}},
    {{"ALI", nullptr, nullptr, nullptr, nullptr}, false,
     {"Ordem Crescente de Valor Realizado", "Realized Amount in Ascending Order",
      "Valor Realizado en Orden Ascendente", "Valeur Réalisée en Ordre Croissant",
      "Valore Realizzato in Ordine Crescente"},
     {"Ordem Decrescente de Valor Realizado", "Realized Amount in Descending Order",
      "Valor Realizado en Orden Descendente", "Valeur Réalisée en Ordre Décroissant",
      "Valore Realizzato in Ordine Decrescente"}},
    {{"D/C", nullptr, nullptr, nullptr, nullptr}, false,
     {"Ordem Crescente de Débito ou Crédito", "Debit or Credit in Ascending Order",
      "Débito o Crédito en Orden Ascendente", "Débit ou Crédit dans l´Ordre Croissant",
      "Debito o Credito in Ordine Crescente"},
     {"Ordem Decrescente de Débito ou Crédito", "Debit or Credit in Descending Order",
      "Débito o Crédito en Orden Descendente", "Débit ou Crédit dans l´Ordre Décroissant",
      "Debito o Credito in Ordine Decrescente"}},
    {{"BAIXADO", "PAY/REC", "LIQUIDADO", "PAYÉ/REÇU", "CONSOLIDATO"}, false,
     {"Ordem Crescente de Baixados (SIM ou NÃO)", "Paid/Received (YES or N0) in Ascending Order",
      "Liquidado (SÍ o NO) en Orden Ascendente", "Payé/Reçu (OUI ou NON) en Ordre Croissant",
      "Consolidato (SÌ o NON) in Ordine Crescente"},
     {"Ordem Decrescente de Baixados (SIM ou NÃO)", "Paid/Received (YES or N0) in Descending Order",
      "Liquidado (SÍ o NO) en Orden Descendente", "Payé/Reçu (OUI ou NON) en Ordre Décroissant",
      "Consolidato (SÌ o NON) in Ordine Decrescente"}},
    {{"OBSERVA", "NOTE", "COM", nullptr, nullptr}, false,
     {"Ordem Crescente de Observação", "Note in Ascending Order", "Observación en Orden Ascendente",
      "Commentaire en Ordre Croissant", "Commento in Ordine Crescente"},
     {"Ordem Decrescente de Observação", "Note in Descending Order", "Observación en Orden Descendente",
      "Commentaire en Ordre Décroissant", "Commento in Ordine Decrescente"}},
};

// Fragments for a hint assembled from several values. The movement-date text ends with a space,
// while the posting-date and description texts both start and end with one. That spacing lets them
// be joined to values directly: "Transaction Date " + a date + " Posting Date " + a date.
const TextoIdiomas DicaDataMovimento = {"Data Movimento ", "Transaction Date ", "Fecha de Transacción ",
                                        "Date Transaction ", "Data Operazione "};
const TextoIdiomas DicaDataEfetivacao = {" Data Efetivação ", " Posting Date ", " Fecha Efectiva ", " Date d´Effet ",
                                         " Data Effettiva "};
const TextoIdiomas DicaDescricaoLancamento = {" Descrição do Lançamento ", " Description ", " Descripción ",
                                              " Description ", " Descrizione "};

// Movement-date heading: the TituloColuna first heading with " >" appended in every language. It
// is a separate copy, so renaming that heading means editing both.
const TextoIdiomas TituloDataMovimentoCrescente = {"DATA MOV. >", "DATE TRA. >", "FECHA TRA. >", "DATE TRAN. >",
                                                   "DATA OPER. >"};

} // namespace LancamentoTexts
