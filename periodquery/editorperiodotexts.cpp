/*
 * Holds the constant text rows the header declares. Each TextoIdiomas gives one text per language
 * column in the order P, I, E, F, T, and each of the three replace labels pairs a caption and a
 * hint with five integers in that same column order. Nothing here changes at run time and no call
 * order applies. Readers index straight into the arrays, so the array sizes and the order of their
 * rows must stay as declared.
 */
#include "periodquery/editorperiodotexts.h"

namespace EditorPeriodoTexts {

// One row per editor mode, and unlike the posted captions below, both rows are filled in all five
// columns.
const TextoIdiomas AbaAltera = {"Altera Lançamento", "Edit Transaction", "Editar Transacción", "Changer Transaction",
                                "Modifica Operazione"};
const TextoIdiomas AbaInclui = {"Inclui Lançamento", "New Transaction", "Nueva Transacción", "Inclure Transaction",
                                "Nuova Operazione"};
// Only the Portuguese cell is filled in either caption, so every other column is null.
const TextoIdiomas RotuloBaixar = {"Baixar", nullptr, nullptr, nullptr, nullptr};
const TextoIdiomas RotuloBaixado = {"Baixado", nullptr, nullptr, nullptr, nullptr};

// Indexed from 0, so entry i holds the save's message i+1: message 6, the debit-or-credit refusal,
// sits at index 5. The count of eight is fixed by the declaration here and in the header. Texts
// that span lines carry \r between their parts, and the number of parts can differ between the
// columns of one row.
const TextoIdiomas MensagensGravacao[8] = {
    {"Conta Inválida", "Invalid Account", "Cuenta No Válida", "Compte Non Valide", "Conto Non Valido"},
    {"Quantidade de Parcelas Inválida", "Invalid Number of Payments", "Número de Cuotas No Válido",
     "Montant Non Valide de Fois", "Importo Non Valido di Rate Mensili"},
    {"Subcategoria Inválida", "Invalid Subcategory", "Subcategoría No Válida", "Sous-catégorie Non Valide",
     "Sottocategoria Non Valida"},
    {"Categoria Inválida", "Invalid Category", "Categoría No Válida", "Catégorie Non Valide",
     "Categoria Non Valida"},
    {"Descrição Inválida", "Invalid Description", "Descripción No Válida", "Description Non Valide",
     "Descrizione Non Valida"},
    {"Não Definido DÉBITO ou CRÉDITO", "Not Defined DEBIT or CREDIT", "No Definido DÉBITO o CRÉDITO",
     "Non Défini CRÉDIT ou DÉBIT", "Non Definito CREDITO o DEBITO"},
    {"Não Definido SIM ou NÃO\rPara Baixar ou Baixado", "Not Definied YES or NO to\rPay / Receive\rPayed / Received",
     "No Definido SÍ o NO\rpara Liquidar", "Non Défini OUI ou NON\rà Payé/Reçu",
     "Non Definito SÌ o NON\rper Consolidato"},
    {"Conta ou Subcategoria ou Categoria \rNão Cadastrada", "Account or Subcategory\ror Category\rNot Found",
     "Cuenta o Subcategoría\ro Categoría\rNo Encontrada", "Compte Sous-catégorie\rou Catégorie\rNon Trouvé",
     "Conto Sottocategoria\ro Categoria\rNon Registrato"},
};
// Stands apart from the eight messages as the save's question 9, and its texts break with \r as
// well.
const TextoIdiomas PerguntaParcelas = {
    "Deseja Que Grave\ro Número da Parcela \rna Descrição do Lançamento ? ",
    "Do You Want to Save\rthe Number of Payments \r in the Transaction Description ? ",
    "¿Desea Guardar el Número\rde Cuota en la Descripción\rde la Transacción?",
    "Vous Voulez Enregistrer le\rNombre de Fois Dans la\rDescription de Transaction ?",
    "Vuoi che registrano\ril Numero Rata Mensili\rnella Descrizione dell´Operazione?"};
// Each suffix begins with a space so it stands off the count before it: for instalment 3 of 12,
// the Portuguese description gains "3/12 PARC".
const TextoIdiomas SufixoParcela = {" PARC", " PAYM", " CUOTA", " MOIS", " RATA"};

// Field-check texts are kept apart from MensagensGravacao even where a row repeats one of its rows
// word for word, as CategoriaInvalida and DescricaoInvalida do.
const TextoIdiomas ContaNaoCadastrada = {"Conta Não Cadastrada", "Account Not Found", "Cuenta No Encontrada",
                                         "Compte Non Trouvée", "Conto Non Registrato"};
const TextoIdiomas SubCategoriaNaoCadastrada = {"Subcategoria Não Cadastrada", "Subcategory Not Found",
                                                "Subcategoría No Encontrada", "Sous-catégorie Non Trouvée",
                                                "Sottocategoria Non Registrato"};
const TextoIdiomas CategoriaNaoCadastrada = {"Categoria Não Cadastrada", "Category Not Found",
                                             "Categoría No Encontrada", "Catégorie Non Trouvée",
                                             "Categoria Non Registrato"};
const TextoIdiomas CategoriaNaoCadastradaPesquisa = {"Categoria Não Cadastrada", "Category Not Found",
                                                     "Category No Encontrada", "Catégorie Non Trouvée",
                                                     "Categoria Non Registrato"};
const TextoIdiomas CategoriaInvalida = {"Categoria Inválida", "Invalid Category", "Categoría No Válida",
                                        "Catégorie Non Valide", "Categoria Non Valida"};
const TextoIdiomas DescricaoInvalida = {"Descrição Inválida", "Invalid Description", "Descripción No Válida",
                                        "Description Non Valide", "Descrizione Non Valida"};
// Upper-case in every column, unlike the other rows here.
const TextoIdiomas SemCategoria = {"SEM CATEGORIA", "CATEGORY NOT DEFINED", "CATEGORÍA NO SE DEFINE",
                                   "CATÉGORIE NON DÉFINE", "CATEGORIA NON DEFINITA"};

const TextoIdiomas TituloAvisoPeriodo = {"Atenção", "Attention", "Atencíón", "Attention", "Attenzione"};
// Both warnings break their text with \r, with a different number of lines per language;
// AvisoDataEfetivacao is the matching warning for the posting date.
const TextoIdiomas AvisoDataMovimento = {
    "Data Movimento Fora do Período", "Transaction Date Outside the\rRequested Period",
    "Fecha de Transacción Fuera\rdel período solicitado",
    "Date Transaction en\rvigueur en dehors de \rla période sélectionnée",
    "Data di Operazione\rFuori del Periodo \rdi Consultazione"};
const TextoIdiomas AvisoDataEfetivacao = {
    "Data Efetivação\rFora do Período", "Posting Date Outside the\rRequested Period",
    "Fecha de Efectiva Fuera\rdel período solicitado",
    "Date d´Effet en\rVigueur en Dehors de \rla période sélectionnée",
    "Data di Effettiva\rFuori del Periodo \rdi Consultazione"};

// Used while the description is empty; its Portuguese wording differs from the first part of the
// counted label.
const TextoIdiomas RotuloDescricaoVazia = {"Descrição Lançamento", "Description", "Descripción", "Description",
                                           "Descrizione"};
// Row 0 goes before the count and row 1 after it, so 37 typed characters read "Description (37/100
// Characters)" in English. The 100 is fixed text in every column, not a computed limit.
const TextoIdiomas RotuloDescricaoContagem[2] = {
    {"Descrição (", "Description (", "Descripción (", "Description (", "Descrizione ("},
    {"/100 Caracteres)", "/100 Characters)", "/100 Caracteres)", "/100 Caractères)", "/100 Caratteri)"},
};

// One entry per mode, in the order: insert at the beginning, insert at the end, replace. Each
// entry holds the caption, the typing hint and the five esquerdaCampo integers, one per language
// column in the same P, I, E, F, T order.
const RotuloSubstituir RotulosSubstituirPor[3] = {
    {{"Inserir no início", "Insert at beginning", "Ingresar al principio", "Insérer au début",
      "Inserire all´inizio"},
     {"Digite o que deverá ser inserido no início da descrição do lançamento",
      "Type what should be entered at the beginning of the description",
      "Introduzca lo que se debe ingresar al principio de la descripción",
      "Tapez ce qui doit être entré au début de la description",
      "Digitare quello che dovrebbe essere inserito all´inizio della descrizione del operazione"},
     {342, 363, 376, 366, 360}},
    {{"Inserir no final", "Insert at end", "Ingresar al final", "Insérer à la fin", "Inserire alla fine"},
     {"Digite o que deverá ser inserido no final da descrição do lançamento",
      "Type what should be entered at the end of the description",
      "Introduzca lo que se debe ingresar al final de la descripción",
      "Tapez ce qui doit être entré à la fin de la description",
      "Digitare quello che dovrebbe essere inserita alla fine della descrizione"},
     {338, 330, 352, 352, 355}},
    {{"Substituir por", "Replace with", "Remplazar con", "Remplacer par", "Sostituire con"},
     {"Digite pela qual descrição será substituída", "Type by which description will be replaced",
      "Introduzca por el cual la descripción será reemplazada", "Type par lequel la description sera remplacée",
      "Digitare la descrizione che sarà sostituito"},
     {332, 328, 347, 347, 342}},
};

} // namespace EditorPeriodoTexts
