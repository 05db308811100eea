/*
 * Holds the texts of the period query's replace panel in five languages, in the order the rows
 * show: Portuguese, English, Spanish, French and Italian. There are rows for each control, keyed
 * by object name, plus labels, the debit and credit words, search window titles, seventeen check
 * messages, two questions about replacing both fields at once and the result line. Everything is
 * constant data with no logic. Inside the texts, \r marks where a text breaks into lines.
 */
#include "periodquery/substituicaoperiodotexts.h"

namespace SubstituicaoPeriodoTexts {

// Fills only the first language slot and leaves the other four null. The search titles below use
// it, so they carry only their Portuguese text.
#define DESENHO(p) {p, nullptr, nullptr, nullptr, nullptr}

// Each row holds the object name of a control, a flag and the five texts. The rows with false hold
// short captions, such as the account option's "Conta" or the "à" between the two dates. The rows
// with true hold longer prompts telling the user what to type or pick. One object name can have
// two rows: rb_ContaSubstituir has both a caption and a prompt. The rb_ObservacaoSubstituir row
// has null English, Spanish and French slots.
const TextoControle TextosOpcoes[] = {
    {"rb_ContaSubstituir", false, {"Conta", "Account", "Cuenta", "Compte", "Conto"}},
    {"rb_ContaSubstituir", true,
     {"Seleciona opção de substituição de conta", "Select the account replacement",
      "Selecciona el reemplazo de cuenta", "Sélectionne le remplacement du compte",
      "Seleziona il conto alla sostituzione"}},
    {"edt_ContaSubstituir", true,
     {"Digite a conta à ser substiuída", "Type account to be replaced", "Introduzca la cuenta a ser reemplazado",
      "Tapez de compte à remplacer", "Digitare il conto da sostituire"}},
    {"edt_ContaSubstituirPor", true,
     {"Digite pela qual conta será substituída", "Type what account will be replaced",
      "Introduzca qué cuenta se reemplazará", "Tapez le compte qui sera remplacée",
      "Digitare quale conto verrà sostituito"}},
    {"sbt_ContaPesquisaSubstituir", true,
     {"Pesquisa as contas cadastradas", "Consult the registered accounts", "Consultar las cuentas registradas",
      "Consultez les compte enregistrées", "Consultazione conti registrati"}},
    {"sbt_ContaPesquisaSubstituirPor", true,
     {"Pesquisa as contas cadastradas", "Consult the registered accounts", "Consultar las cuentas registradas",
      "Consultez les compte enregistrées", "Consultazione conti registrati"}},
    {"edt_CategoriaSubstituir", true,
     {"Digite a categoria à ser substiuída", "Type category to be replaced",
      "Introduzca la categoría a ser reemplazado", "Tapez de catégorie à remplacer",
      "Digitare la categoria da sostituire"}},
    {"edt_CategoriaSubstituirPor", true,
     {"Digite pela qual categoria será substituída", "Type what category will be replaced",
      "Introduzca qué categoría se reemplazará", "Tapez la catégorie qui sera remplacée",
      "Digitare quale categoria verrà sostituita"}},
    {"sbt_CategoriaPesquisaSubstituir", true,
     {"Pesquisa as categorias cadastradas", "Consult the registered categories",
      "Consultar las categorías registradas", "Consultez les catégories enregistrées",
      "Consultazione categoria registrati"}},
    {"sbt_CategoriaPesquisaSubstituirPor", true,
     {"Pesquisa as categorias cadastradas", "Consult the registered categories",
      "Consultar las categorías registradas", "Consultez les catégories enregistrées",
      "Consultazione categoria registrati"}},
    {"edt_SubCategoriaSubstituir", true,
     {"Digite a subcategoria à ser substiuída", "Type subcategory to be replaced",
      "Introduzca la subcategoría a ser reemplazado", "Tapez la sous-catégorie à remplacer",
      "Digitare la sottocategoria da sostituire"}},
    {"edt_SubCategoriaSubstituirPor", true,
     {"Digite pela qual subcategoria será substituída", "Type what subcategory will be replaced",
      "Introduzca qué subcategoría se reemplazará", "Tapez la sous-catégorie qui sera remplacée",
      "Digitare quale sottocategoria verrà sostituita"}},
    {"sbt_SubCategoriaPesquisaSubstituir", true,
     {"Pesquisa as subcategorias cadastradas", "Consult the registered subcategories",
      "Consultar las subcategorías registradas", "Consultez les sous-catégories enregistrées",
      "Consultazione sottocategoria registrati"}},
    {"sbt_SubCategoriaPesquisaSubstituirPor", true,
     {"Pesquisa as subcategorias cadastradas", "Consult the registered subcategories",
      "Consultar las subcategorías registradas", "Consultez les sous-catégories enregistrées",
      "Consultazione sottocategoria registrati"}},
    {"edt_ValorSubstituir", true,
     {"Digite o valor à ser substiuído", "Type amount to be replaced", "Introduzca el valor a ser reemplazado",
      "Tapez le valeur à remplacer", "Digitare il valore da sostituire"}},
    {"edt_ValorSubstituirPor", true,
     {"Digite pelo qual valor será substituído", "Type what amount will be replaced",
      "Introduzca qué valor se reemplazará", "Tapez ce valeur qui sera remplacée",
      "Digitare il valore che verrà sostituito"}},
    {"edt_DescricaoSubstituir", true,
     {"Digite descrição àser substituída (parcial ou completa)",
      "Type by which description will be replaced (partial or complete)\ror\r...* - Insert the following at the end "
      "of the description\ror\r*... - Insert the following at the begining of the description",
      "Insertar por el cual la descripción será reemplazada\ro\r...* - Introduzca lo siguiente al final de la "
      "descripción\ro\r*... - Insertar lo siguiente al principio de la descripción",
      "Tapez la description à remplacer\rou\r...* - Insérez ce qui suit à la fin de la description\ror\r*... - "
      "Insérez ce qui suit au début de la description",
      "Digitare la descrizione da sostituire\ror\r...* - Digitare quanto segue alla fine della descrizione\ror\r*... "
      "- Digitare quanto segue all´inizio della descrizione"}},
    {"edt_DescricaoSubstituirPor", true,
     {"Digite pela qual descrição será substituida Digite descrição àser substituída (parcial ou completa)",
      "Type what description will be replaced (partial or complete)",
      "Introduzca por el cual la descripción será reemplazada", "Tapez la description qui sera remplacée",
      "Digitare la descrizione che verrà sostituita"}},
    {"edt_ObservacaoSubstituir", true,
     {"Digite a observação à ser substituída (parcial ou completa)", "Type note to be replaced (partial or complete)",
      "Introduzca la observación a ser reemplazado (parcial o completa)",
      "Tapez le commentaire à remplacer (partielle ou complète)",
      "Digitare il commento da sostituire (parziale o completa)"}},
    {"edt_ObservacaoSubstituirPor", true,
     {"Digite pela qual observação será substituída (parcial ou completa)",
      "Type what note will be replaced (partial or complete)",
      "Introduzca qué observación se reemplazará (parcial o completa)",
      "Tapez le commentaire qui sera remplacée (partielle ou complète)",
      "Digitare il commento che verrà sostituito (parziale o completa)"}},
    {"rb_ObservacaoSubstituir", true,
     {"Seleciona opção de substituição da observação", nullptr, nullptr, nullptr,
      "Seleziona la sostituzione del commento"}},
    {"dtp_DataInicialSubstituir", true,
     {"Digite a data incial do período que será feita a substituição",
      "Type the initial date of the period that will be made the replacement",
      "Introduzca la fecha inicial del período en que se realizará el reemplazo",
      "Tapez la date initiale de la période qui sera effectuée le remplacement",
      "Digitare la data iniziale del periodo che verrà effettuata la sostituzione"}},
    {"lbl_DataIncialSubstituirADataFinalSubstituir", false, {"à", "to", "a", "à", "a"}},
    {"dtp_DataFinalSubstituir", true,
     {"Digite a data final do período que será feita a substituição",
      "Type the final date of the period that will be made the replacement",
      "Introduzca la fecha final del período que se realizará el reemplazo",
      "Tapez la date finale de la période qui sera effectuée le remplacement",
      "Digitare la data finale del periodo che verrà effettuata la sostituzione"}},
    {"dtp_DataSubstituirPor", true,
     {"Digite pela qual data será substituída", "Type by which date you want to replace",
      "Introduzca por qué fecha desea reemplazar", "Tapez la date à laquelle vous souhaitez remplacer",
      "Digitare per quale data desiderate sostituire"}},
    {"cbo_DebitoOuCreditoSubstituir", true,
     {"Digite se é DÈBITO ou CRÉDITO à ser substiuído", "Type if it is DEBIT or CREDIT to be replaced",
      "Introduzca si es DÉBITO o CRÉDITO para reemplazar", "Tapez si c´est DEBIT ou CREDIT à remplacer",
      "Digitare se è DEBIT o CREDIT da sostituire"}},
    {"cbo_DebitoOuCreditoSubstituirPor", true,
     {"Digite se é DÉBITO ou CRÉDITO que será substiuído", "Type if it is DEBIT or CREDIT to be replaced",
      "Introduzca si es DÉBITO o CRÉDITO para reemplazar", "Tapez si c´est DEBIT ou CREDIT à remplacer",
      "Digitare se è DEBIT o CREDIT da sostituire"}},
};
// Computed from the array's own size, so it follows the table when rows are added or removed. The
// 27 rows now listed give 27.
const int QuantidadeTextosOpcoes = int(sizeof(TextosOpcoes) / sizeof(TextosOpcoes[0]));

// The label of the replace-with field. It differs from the opening variant below only in the
// capital of the French "Par".
const TextoIdiomas RotuloSubstituirPor = {"Substituir por", "Replace with", "Remplazar con", "Remplacer par",
                                          "Sostituire con"};
// The same label with the French text written "Remplacer Par". The other four languages match
// RotuloSubstituirPor word for word.
const TextoIdiomas RotuloSubstituirPorAbertura = {"Substituir por", "Replace with", "Remplazar con",
                                                  "Remplacer Par", "Sostituire con"};
// The debit and credit words, in capitals. The words for Portuguese and Spanish are spelled the
// same, and the French and Italian words differ from the English only by an accent or a final
// vowel.
const TextoIdiomas PalavraDebito = {"DÉBITO", "DEBIT", "DÉBITO", "DÉBIT", "DEBITO"};
const TextoIdiomas PalavraCredito = {"CRÉDITO", "CREDIT", "CRÉDITO", "CRÉDIT", "CREDITO"};

// The titles of the three code search windows: accounts, categories and subcategories. Only the
// Portuguese slot holds text.
const TextoIdiomas TituloPesquisaContas = DESENHO("Pesquisa de Contas");
const TextoIdiomas TituloPesquisaCategorias = DESENHO("Pesquisa de Categorias");
const TextoIdiomas TituloPesquisaSubcategorias = DESENHO("Pesquisa de Subcategorias");

// Entry En sits at index n−1, so E1 is index 0 and E17 is index 16. By their texts they fall into
// groups. E1 says there is no option to replace. E2 to E5 are account checks: invalid replace-with
// code, code equal to replace-with, code to replace not registered, replace-with code not
// registered. E6 to E9 and E10 to E11 plus E12 to E13 repeat these checks for categories and
// subcategories. E14 refuses an initial date after the final one. E15 to E17 refuse a description,
// observation or amount equal to its replace-with text.
const TextoIdiomas Mensagens[17] = {
    // E1
    {"Não Há Opção\ra Substituir", "There is no Option\rto Replace", "No Hay Opción\rPara Reemplazar",
     "Il n´y a Pas d´Option\rà Remplacer", "Non esiste alcuna opzione\rper sostituire"},
    // E2
    {"Conta\r´Substituir Por´\rInválida", "Account\r´Replace With´\rInvalid", "La Cuenta\r´Remplazar con´\rNo es Válida",
     "Compte\rRemplacer par´\rNon Valide", "Conto\rSostituire con´\rNon Valido"},
    // E3
    {"Conta à Ser Substituída\rIgual a ´Substituir por´", "Account to be Replaced\rSame as ´Replace with´",
     "Cuenta a Reemplazar\rIgual que\r´Remplazar con´", "Compte à remplacer\rIdentique à ´Remplacer par´",
     "Conto di Essere Sostituito\rPari a ´Sostituire con´"},
    // E4
    {"Conta à Ser Substituída\rNão Cadastrada", "Account to be Replaced\rNot Found",
     "La Cuenta que se va a\rReemplazarno se Ha Encontrado", "Compte à remplacer\rNon Trouvé",
     "Conto di Essere Sostituito\rNon Registrato"},
    // E5
    {"Conta à Ser \r´Substituída Por´\rNão Cadastrada", "Account to be\r´Replace with´\rNot Found",
     "La Cuenta\r´Remplazar con´\rNo Encontrada", "Compte à Être\r´Remplacer par´\rNon Trouvé",
     "Conto di Essere\r´Sostituire con´\rNon Registrato"},
    // E6
    {"Categoria\r´Substituir Por´\rInválida", "Category\r´Replace with´\rInvalid",
     "Categoría \r´Remplazar con´\rNo es Válida", "Catégorie\r´Remplacer par´\rNon Trouvé",
     "Categoria\r´Sostituire con´\rNon Valida"},
    // E7
    {"Categoria à Ser Substituída\rIgual a\r´Substituir por´", "Category to be Replaced\rSame as ´Replace with´",
     "Categoría a Reemplazar\rIgual que\r´Remplazar con´", "Catégorie à Remplacer\rIdentique à\r´Remplacer par´",
     "Categoria di Essere Sostituito\rPari a\r´Sostituire con´"},
    // E8
    {"Categoria à Ser Substituída\rNão Cadastrada", "Category to be Replaced\rNot Found",
     "Categoría que se va a\rReemplazar no se\rHa Encontrado", "Catégorie à remplacer\rNon Trouvée",
     "Categoria di Essere Sostituito\rNon Registrato"},
    // E9
    {"Categoria à Ser Substituída\rPor Não Cadastrada", "Category to be\r´Replace with´\rNot Found",
     "Categoría \r´Remplazar con´\rNo Encontrada", "La catégorie doit être\r´Remplacer par´\rNon Trouvé",
     "Categoria di Essere Sostituito\r´Sostituire con´\rNon Registrato"},
    // E10
    {"Subcategoria\r´Substituir Por´\rInválida", "SubdCategory\r´Replace with´\rInvalid",
     "Subcategoría\r´Remplazar con´\rNo es Válida", "Sous-catégorie\r´Remplacer par´\rNon Valide",
     "Sottocategoria\r´Sostituire con´\rNon Valida"},
    // E11
    {"Subcategoria à Ser Substituída\rIgual a Substituir por", "Subcategory to be Replaced\rSame as ´Replace with´",
     "Subcategoría a Reemplazar\rIgual que\r´Remplazar con´", "Sous-catégorie à remplacer\rIdentique à\r´Remplacer par´",
     "Sottocategoria di Essere Sostituito\rPari a\r´Sostituire con´"},
    // E12
    {"Subcategoria\rà Ser Substituída\rNão Cadastrada", "Subcategory\rto be Replaced\rNot Found",
     "Subcategoría\rque se va a Reemplazar\rNo Encontrada", "Sous-catégorie\rà Remplacer\rNon Trouvé",
     "Sottocategoria\rdi Essere Sostituito\rNon Registrato"},
    // E13
    {"Subcategoria à Ser ´Substituída Por´\rNão Cadastrada", "Subcategory to be ´Replaced with\rNot Found",
     "Subcategoría\r´Remplazar con´\rNo Encontrada", "Sous-catégorie\r´Remplacer par´\rNon Trouvé",
     "Sottocategoria\r´Sostituire con´\rNon Registrato"},
    // E14
    {"Data Inicial do Período de\rSubstituição Maior que Data Final",
     "Initial Date of period\rto be Replaced Greater\rthan Final Date",
     "Fecha Inicial del Período\ra Reemplazar Mayor\rque la Fecha Final",
     "Date initiale de la Période\rà Remplacer Greater \rque Date finale",
     "Data Inizio Periodo\rda Sostituire Superiore\rDalla Data Finale"},
    // E15
    {"Descrição\rà Ser Substituída\rIgual a Substituir por", "Description\rto be Replaced\rSame as ´Replace with´",
     "Descripción\ra Reemplazar\rIgual que\r´Remplazar con´", "Description\rà Remplacer\rIdentique à\r´Remplacer par´",
     "Descrizione\rdi Essere Sostituito\rPari a\r´Sostituire con´"},
    // E16
    {"Observação\rà Ser Substituída\rIgual a Substituir por", "Note\rto be Replaced\rSame as ´Replace with´",
     "Observación\ra Reemplazar\rIgual que\r´Remplazar con´", "Commentaire\rà Remplacer\rIdentique à\r´Remplacer par´",
     "Commento\rdi Essere Sostituito\rPari a\r´Sostituire con´"},
    // E17
    {"Valor\rà Ser Substituído\rIgual a Substituir por", "Amount\rto be Replaced\rSame as ´Replace with´",
     "Valor\ra Reemplazar\rIgual que\r´Remplazar con´", "Valeur\rà Remplacer\rIdentique à\r´Remplacer par´",
     "Valore\rdi Essere Sostituito\rPari a\r´Sostituire con´"},
};

// The question asked before a value is replaced, about writing the planned and realised amounts
// together. Every language slot holds text here, and the English one ends without a question mark.
const TextoIdiomas PerguntaAmbosValores = {
    "Deseja que substitua\rValor Previsto e Valor Realizado\rsimultâneamente?",
    "Do you want to replace\rEstimated and Realized Amount\rsimultaneously",
    "Desea reemplazar el\rValor Estimado y el Valor Realizado\rsimultáneamente?",
    "Voulez-vous remplacer\rValeur Estimée et Valeur Réalisée\rsimultanément?",
    "Vuoi sostituire\rValore Stimato e Valore Realizzato\rcontemporaneamente?"};
// The matching question for dates, about moving the movement date and the effective date together.
// Each language asks it over three lines, with a space before the final question mark.
const TextoIdiomas PerguntaAmbasDatas = {
    "Deseja que substitua\rData Movimento e Data Efetivação\rsimultâneamente ?",
    "Do you want to replace\rTransaction Date and Posting Date\rsimultaneously ?",
    "Desea reemplazar la\rFecha Transacción y Fecha Efectiva\rsimultáneamente ?",
    "Voulez-vous remplacer\rDate Transaction et Date d’Effet\rsimultanément ?",
    "Vuoi sostituire\rData Operazione e Data Effettiva\rcontemporaneamente ?"};

// %1 takes the number of replacements made, in the form QString::arg fills it. In French the text
// is split over two lines by \r, while the other four languages keep it on one.
const TextoIdiomas Resultado = {"Feita(s) %1 Substituição(ões)", "%1 Replacements Were Made",
                                "%1 Reemplazos Realizados", "%1 Les Remplacements\rOnt Été Faits",
                                "%1 Sostituzioni Effettuate"};

} // namespace SubstituicaoPeriodoTexts
