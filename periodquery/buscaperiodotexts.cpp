/*
 * Holds the search panel's localized texts. DicasOpcoes pairs each panel component's object name
 * with its hint in every language, so a caller can walk the table and match components by name.
 * The search messages S1 to S8 are private to this file and reached only through TextoMensagem,
 * which maps each BuscaPeriodo::Mensagem to its row. The title and question asked after each match
 * close the file.
 */
#include "periodquery/buscaperiodotexts.h"

namespace BuscaPeriodoTexts {

// Each row names one panel component and gives its hint in the five languages. Adding a row needs
// nothing else, because QuantidadeDicasOpcoes is computed from the array's size.
const DicaOpcao DicasOpcoes[] = {
    {"dtp_MovimentoPesquisaPorData",
     {"Digite a data à ser pesquisada", "Type the date to be searched",
      "Introduzca la fecha de transacción / fecha de efectiva", "Tapez la date à rechercher",
      "Digitare la Data Operazione / Data Effettiva"}},
    {"edt_MovimentoPesquisaPorSubCategoria",
     {"Digite a subcategoria à ser pesquisada", "Type the subcategory to be searched", "Introduzca la subcategoría",
      "Tapez la sous-catégorie à rechercher", "Digitare la sottocategoria"}},
    {"sbt_MovimentoPesquisaPorSubCategoria",
     {"Pesquisa as subcategorias cadastradas", "Consult the registered subcategories",
      "Consultar las subcategorías registradas", "Consultez les sous-catégorie enregistrées",
      "Consulta le sottocategorie registrate"}},
    {"edt_MovimentoPesquisaPorCategoria",
     {"Digite a categoria à ser pesquisada", "Type the category to be searched", "Introduzca la categoría",
      "Tapez la catégorie à rechercher", "Digitare la categoria"}},
    {"sbt_MovimentoPesquisaPorCategoria",
     {"Pesquisa as categorias cadastradas", "Consult the registered categories",
      "Consultar las categorías registradas", "Consultez les catégorie enregistrées",
      "Consulta le categorie registrate"}},
    {"edt_MovimentoPesquisaPorDescricao",
     {"Digite a descrição à ser pesquisada (parcial ou completa)",
      "Type the desciption to be searched (partial or complete)", "Introduzca la descripción (parcial o completa)",
      "Tapez la description à rechercher (partielle ou complète)", "Digitare la descrizione (parziale o completa)"}},
    {"edt_MovimentoPesquisaPorObservacao",
     {"Digite a observação à ser pesquisada (parcial ou completa)", "Type the note to be searched (partial or complete)",
      "Introduzca la observación (parcial o completa)", "Tapez le commentaire à rechercher (partielle ou complète)",
      "Digitare il commento (parziale o completa)"}},
    {"edt_MovimentoPesquisaPorValorInicial",
     {"Digite o valor inicial à ser pesquisado", "Type the initial amount to be searched",
      "Introduzca el valor inicial", "Tapez le valeur initial à rechercher", "Digitare valore iniziale"}},
    {"edt_MovimentoPesquisaPorValorFinal",
     {"Digite o valor final  à ser pesquisado", "Type the final amount to be searched", "Introduzca el valor final",
      "Tapez la valeur finale à rechercher", "Digitare valore finale"}},
};
// The sizeof ratio counts the rows at compile time; with the table as it stands, that is nine.
const int QuantidadeDicasOpcoes = int(sizeof(DicasOpcoes) / sizeof(DicasOpcoes[0]));

// Shown between the initial and final amount edits, reading as "from one amount to the other".
const TextoIdiomas RotuloValorInicialAValorFinal = {"à", "to", "a", "à", "a"};

namespace {

// Not visible outside this file; callers reach these texts through TextoMensagem, keyed by
// BuscaPeriodo::Mensagem.
const TextoIdiomas S1 = {"Data Fora do Período", "Date Out of Period", "Fecha Fuera del Período", "Date Hors Période",
                         "Data Fuori Periodo"};
const TextoIdiomas S2 = {"Data Não Encontrada", "Date Not Found", "Fecha No Encontrada", "Date Non Trouvée",
                         "Dati Non Trovato"};
const TextoIdiomas S3 = {"Subcategoria Inválida", "Invalid Subcategory", "Subcategoría No Válida",
                         "Sous-catégorie Non Valide", "Sottocategoria Non Valida"};
const TextoIdiomas S4 = {"Categoria Inválida", "Invalid Category", "Categoría No Válida", "Catégorie Non Valide",
                         "Categoria Non Valida"};
const TextoIdiomas S5 = {"Descrição Inválida", "Invalid Description", "Descripción No Válida",
                         "Description Non Valide", "Descrizione Non Valida"};
const TextoIdiomas S6 = {"Observação Inválida", "Invalid Note", "Observación No Válida", "Commentaire Non Valide",
                         "Commento Non Valido"};
// The "\r" splits S7 into two lines in every language.
const TextoIdiomas S7 = {"Valor Final Menor\rque Valor Inicial", "Final Amount Less\rThan Initial Amount",
                         "Valor Final Menos que\rel Valor Inicial", "Valeur Final Moins\rque le Valeur Initial",
                         "Inferiore Valore Finale\rche Valore Iniziale"};
const TextoIdiomas S8 = {"Fim da Pesquisa", "End of Search", "Fin de la búsqueda", "Fin de la Recherche",
                         "Fine Cerca"};
// Gives TextoMensagem a namespace-scope object to return for a message without text.
const TextoIdiomas Vazio = {"", "", "", "", ""};

} // namespace

// Returns a reference to a namespace-scope constant, so it stays valid for the program's whole
// run. Nenhuma, or any value outside the enumerators, falls through to Vazio.
const TextoIdiomas &TextoMensagem(BuscaPeriodo::Mensagem m)
{
    using M = BuscaPeriodo::Mensagem;
    switch (m) {
    case M::DataForaDoPeriodo: return S1;
    case M::DataNaoEncontrada: return S2;
    case M::SubCategoriaInvalida: return S3;
    case M::CategoriaInvalida: return S4;
    case M::DescricaoInvalida: return S5;
    case M::ObservacaoInvalida: return S6;
    case M::ValorFinalMenor: return S7;
    case M::FimDaPesquisa: return S8;
    case M::Nenhuma: break;
    }
    return Vazio;
}

// The pair used for the question asked after each match, on whether the walk goes on.
const TextoIdiomas TituloContinuaBusca = {"Atenção", "Attention", "Atención", "Attention", "Attenzione"};
const TextoIdiomas ContinuaBusca = {"Continua a Pesquisa ?", "Continue to Search ?", "¿Continúa la búsqueda ?",
                                    "Continuer à Rechercher ?", "Continua a Cercare ?"};

} // namespace BuscaPeriodoTexts
