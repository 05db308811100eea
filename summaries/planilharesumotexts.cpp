/*
 * Holds the language tables of the summary spreadsheet and print. Each TextoIdiomas keeps five
 * texts whose contents run Portuguese, English, Spanish, French, Italian, so one entry serves
 * every language by column. Most entries are read directly by name. The window captions and title
 * prefixes sit in two fourteen-row arrays reached only through Legenda and PrefixoTitulo, which
 * share indice to turn a summary kind into a row and give null where a kind has none.
 * InicioLegenda likewise turns the language into a start position, with an unmatched language
 * taking the Portuguese value.
 */
#include "summaries/planilharesumotexts.h"

namespace PlanilhaResumoTexts {

// Unlike the basis-line texts after them, these two date bases carry no leading " - " separator,
// so whatever is written before them must supply its own spacing.
const TextoIdiomas DataMovimento = {"Data Movimento", "Transaction Date", "Fecha de Transacción", "Date Transaction",
                                    "Data Operazione"};
const TextoIdiomas DataEfetivacao = {"Data Efetivação", "Posting Date", "Fecha de Efectiva", "Date d´Effet",
                                     "Data Effettiva"};
// Each of these starts with " - ", so it can be appended straight after the part of the basis line
// before it without adding a separator; the same holds for the paid and unpaid notes below.
const TextoIdiomas ValorPrevisto = {" - Valor Previsto", " - Estimated Amount", " - Valor Estimado",
                                    " - Valeur Estimée", " - Valore Stimato"};
const TextoIdiomas ValorRealizado = {" - Valor Realizado", " - Realized Amount", " - Valor Realizado",
                                     " - Valeur Réalisée", " - Valore Realizzato"};
const TextoIdiomas Creditos = {" - Créditos", "", "", "", ""};
const TextoIdiomas Debitos = {" - Débitos", "", "", "", ""};
const TextoIdiomas Baixados = {" - Baixados", " - Paid/Received", " - Liquidados", " - Payé/Reçu",
                               " - Consolidato"};
const TextoIdiomas NaoBaixados = {" - Não Baixados", " - Pay/Receive", " - No Liquidados", " - Non Payé/Reçu",
                                  " - Non Consolidato"};
// Only the previous-balance note is limited to Portuguese; its current-balance counterpart on the
// next entry has a text in all five columns.
const TextoIdiomas NaoConsideraAnterior = {" - Não Considera Não Baixados No Saldo Anterior", "", "", "", ""};
const TextoIdiomas NaoConsideraAtual = {" - Não Considera Não Baixados No Saldo Atual",
                                        " - Not Paid/Received on the Current Balance",
                                        " - No se Considera No Liquidados en Saldo Actual",
                                        " - Non Payé/Reçu Sur le Solde Actuel",
                                        " - ´Non Consolidato´ sul Saldo Corrente"};

// PalavraConta ends in a blank so an account code can follow it directly, and Ate keeps blanks on
// both sides to sit between the two ends of a range.
const TextoIdiomas PalavraConta = {"Conta ", "Account ", "Cuenta ", "Compte ", "Conto "};
const TextoIdiomas Ate = {" à ", " to ", " a ", " à ", " a "};
const TextoIdiomas FiltroPeriodoAtual = {"Filtro Período Atual", "Current Period Filter", "Filtro Período Actual",
                                         "Filtre Période Actuelle", "Filtro Periodo Corrente"};
const TextoIdiomas FiltroSaldoAnterior = {"Filtro Saldo Anterior", "Previous Balance Filter", "Filtro Saldo Anterior",
                                          "Filtre Période Précédente", "Filtro Saldo Precedente"};
// The two subcategory words match in every column but the French one, where the range form is
// "Sous-catégorie " and the single-code form "Sous-categorie ", so a caller that swaps them
// changes only the French output.
const TextoIdiomas PalavraSubCategoria = {"Subcategoria ", "Subcategory ", "Subcategoría ", "Sous-catégorie ",
                                          "Sottocategoria "};
const TextoIdiomas PalavraSubCategoriaUnica = {"Subcategoria ", "Subcategory ", "Subcategoría ", "Sous-categorie ",
                                               "Sottocategoria "};
const TextoIdiomas TodasSubCategorias = {"Todas as Subcategorias", "All Subcategories", "Todas las Subcategorías",
                                         "Toutes Sous-catégories", "Tutte le Sottocategorie"};
const TextoIdiomas PalavraCategoria = {"Categoria ", "Category ", "Categoría ", "Catégorie ", "Categoria "};
const TextoIdiomas TodasCategorias = {"Todas as Categorias", "All Categories", "Todas las Categorías",
                                      "Toutes Catégories", "Tutte le Categorie"};

// Each of the three word-group labels ends in a blank, so the words written after them need no
// separator of their own.
const TextoIdiomas Contendo = {"Contendo ", "Containing ", "Conteniendo ", "Contenant ", "Contenente "};
const TextoIdiomas Ou = {"Ou ", "Or ", "O ", "Ou ", "O "};
const TextoIdiomas Exceto = {"Exceto ", "Except ", "Excepto ", "Sauf ", "Tranne "};

// Turns the language into a one-based start position in the sort caption, by column: 11 for
// Portuguese, 9 for English and Spanish, 8 for French, 10 for Italian.
int InicioLegenda(const QString &idioma)
{
    // Positions, not counts: with p the value, the first p-1 characters are skipped, so the
    // Portuguese 11 leaves out the caption's first 10 characters and the French 8 its first 7.
    static const int inicio[5] = {11, 9, 9, 8, 10};
    const int i = IndiceIdioma(idioma);
    // A negative index from IndiceIdioma falls back to entry 0, the Portuguese position, so an
    // unmatched language still reads inside the array.
    return inicio[i < 0 ? 0 : i];
}

const TextoIdiomas Conta = {"Conta", "Account", "Cuenta", "Compte", "Conto"};
const TextoIdiomas DescricaoConta = {"Descrição da Conta", "Account Description", "Descripción Cuenta",
                                     "Description Compte", "Descrizione Conto"};
// The code headings are abbreviated in every language, unlike the full words used on the ranges
// line and in the group total labels.
const TextoIdiomas SubCategoria = {"Subcateg.", "Subcateg.", "Subcateg.", "Sous-cat.", "Sottocat."};
const TextoIdiomas DescricaoSubCategoria = {"Descrição da Subcategoria", "Subcategory Description",
                                            "Descripción Subcategoría", "Description Sous-catégorie",
                                            "Descrizione Sottocategoria"};
const TextoIdiomas Categoria = {"Categ.", "Categ.", "Categ.", "Catég.", "Categ."};
const TextoIdiomas DescricaoCategoria = {"Descrição da Categoria", "Category Description", "Descripción Categoría",
                                         "Description Catégorie", "Descrizione Categoria"};
const TextoIdiomas Debito = {"Débito", "Debit", "Débito", "Débit", "Debito"};
const TextoIdiomas Credito = {"Crédito", "Credit", "Crédito", "Crédit", "Credito"};
const TextoIdiomas Saldo = {"Saldo", "Balance", "Saldo", "Solde", "Saldo"};
const TextoIdiomas Dia = {"Dia", "Day", "Día", "Jour", "Giorno"};
const TextoIdiomas MesAno = {"Mês/Ano", "Month/Year", "Mes/Año", "Mois/Année", "Mese/Anno"};
const TextoIdiomas Ano = {"Ano", "Year", "Año", "Année", "Anno"};
// These balance headings use abbreviations (Vlr, Bal., Mov., Efe.) and have no " - " prefix,
// unlike the basis-line texts of the same meaning above.
const TextoIdiomas SaldoPrevisto = {"Saldo Vlr Previsto", "Bal. Estimated Amount", "Saldo Vlr Estimado",
                                    "Solde Val. Estimée", "Saldo Val. Stimato"};
const TextoIdiomas SaldoRealizado = {"Saldo Vlr Realizado", "Bal. Realized Amount", "Saldo Vlr Realizado",
                                     "Solde Val. Réalisée", "Saldo Val. Realizzato"};
const TextoIdiomas SaldoDataMovimento = {"Saldo Data Mov.", "Bal. Transaction Date", "Saldo Fecha Tra.",
                                         "Solde Date Tran", "Saldo Data Op."};
const TextoIdiomas SaldoDataEfetivacao = {"Saldo Data Efe.", "Bal. Posting Date", "Saldo Fecha Efe.",
                                          "Solde Date d´Ef", "Saldo Data Ef."};
// The four headings follow debit before credit and paid before unpaid, the same order as the words
// of the kind 18 caption.
const TextoIdiomas DebitoBaixado = {"Débito Baixado", "Debit Paid/Received", "Débito Liquidado", "Débit Payé/Reçu",
                                    "Debito Consol."};
const TextoIdiomas DebitoNaoBaixado = {"Débito Não Baixado", "Debit Pay/Receive", "Débito No Liquidado",
                                       "Débit Non Payé/Reçu", "Debito Non Consol."};
const TextoIdiomas CreditoBaixado = {"Crédito Baixado", "Credit Paid/Received", "Crédito Liquidado",
                                     "Crédit Payé/Reçu", "Credito Consol."};
const TextoIdiomas CreditoNaoBaixado = {"Crédito Não Baixado", "Credit Pay/Receive", "Crédito No Liquidado",
                                        "Crédit Non Payé/Reçu", "Credito Non Consol."};

namespace {

// Kinds 1-5 and 10-18, in that order.
const TextoIdiomas Legendas[14] = {
    {"Resumo Dia Débito Crédito Saldo", "Summary Day Debit Credit Balance", "Resumen Día Débito Crédito Saldo",
     "Résumé Jour Débit Crédit Solde", "Sommario Giorno Debito Credito Saldo"},
    {"Resumo Mês Débito Crédito Saldo", "Summary Month Debit Credit Balance", "Resumen Mes Débito Crédito Saldo",
     "Résumé Mois Débit Crédit Solde", "Sommario Mese Debito Credito Saldo"},
    {"Resumo Ano Débito Crédito Saldo", "Summary Year Debit Credit Balance", "Resumen Año Débito Crédito Saldo",
     "Résumé Année Débit Crédit Solde", "Sommario Anno Debito Credito Saldo"},
    {"Resumo de Subcategoria Débito Crédito Saldo", "Summary Subcategory Debit Credit Balance",
     "Resumen Subcategoría Débito Crédito Saldo", "Résumé Sous-catégorie Débit Crédit Solde",
     "Sommario Sottocategoria Debito Credito Saldo"},
    {"Resumo de Categoria Débito Crédito Saldo", "Summary Category Debit Credit Balance",
     "Resumen Categoría Débito Crédito Saldo", "Résumé Catégorie Débit Crédit Solde",
     "Sommario Categoria Debito Credito Saldo"},
    {"Resumo de Conta Dia Débito Crédito Saldo", "Summary Account Day Debit Credit Balance",
     "Resumen Cuenta Día Débito Crédito Saldo", "Résumé Compte Jour Débit Crédit Solde",
     "Sommario Conto Giorno Debito Credito Saldo"},
    {"Resumo de Conta Mês Débito Crédito Saldo", "Summary Account Month Debit Credit Balance",
     "Resumen Cuenta Mes Débito Crédito Saldo", "Résumé Compte Mois Débit Crédit Solde",
     "Sommario Conto Mese Debito Credito Saldo"},
    {"Resumo de Conta Ano Débito Crédito Saldo", "Summary Account Year Debit Credit Balance",
     "Resumen Cuenta Año Débito Crédito Saldo", "Résumé Compte Année Débit Crédit Solde",
     "Sommario Conto Anno Debito Credito Saldo"},
    {"Resumo de Conta Subcategoria Débito Crédito Saldo", "Summary Account Subcategory Debit Credit Balance",
     "Resumen Cuenta Subcategoría Débito Crédito Saldo", "Résumé Compte Sous-catégorie Débit Crédit Solde",
     "Sommario Conto Sottocategoria Debito Credito Saldo"},
    {"Resumo de Conta Categoria Débito Crédito Saldo", "Summary Account Category Debit Credit Balance",
     "Resumen Cuenta Categoría Débito Crédito Saldo", "Résumé Compte Catégorie Débit Crédit Solde",
     "Sommario Conto Categoria Debito Credito Saldo"},
    {"Resumo de Conta Saldo Período", "Summary Account Balance Period", "Resumen Cuenta Saldo Período",
     "Résumé Compte Solde Période", "Sommario Conto Saldo Periodo"},
    {"Resumo de Conta Saldo Data Movimento / Data Efetivação",
     "Summary Account Balance Transaction Date / Posting Date",
     "Resumen Cuenta Saldo Fecha Transacción / Fecha Efectiva",
     "Résumé Compte Solde Date Transaction / Date d´Effet",
     "Sommario Conto Saldo Data Operazione / Data Efettiva dal "},
    {"Resumo de Conta Saldo Período", "Summary Account Balance Estimated / Realized Amount and Balance",
     "Resumen Cuenta Saldo Estimado / Realizado ",
     "Résumé Compte Solde Valeur Estimée / Valeur Réalisée e Solde",
     "Sommario Conto Saldo Valore Stimato / Realizzato e Saldo"},
    {"Resumo de Conta Débito Baixados Não Baixados  Crédito Baixados Não Baixados",
     "Summary Account Debit Paid/Received Pay/Receive Credit Paid/Received Pay/Receive",
     "Resumen Cuenta Débito Liquidados No Liquidados Crédito Liquidados No Liquidados",
     "Résumé Compte Débit Payé/Reçu Débit Non Payé/Reçu Crédit Payé/Reçu Crédit Non Payé/Reçu",
     "Sommario Conto Debito Consolidato Debito Non Consolidato Credito Consolidato Credito Non Consolidato"},
};

// Same size and order as Legendas and reached through the same indice, so kind 12 gives row 7,
// "Resumo de Conta Ano Débito Crédito Saldo de ". Most entries end in the word before the first
// date (de, in, en, dal) followed by a blank, so the date is appended with no separator.
const TextoIdiomas Prefixos[14] = {
    {"Resumo de Dia Débito Crédito Saldo de ", "Summary Day Debit Credit Balance in ",
     "Resumen Día Débito Crédito Saldo en ", "Résumé Jour Débit Crédit Solde en ",
     "Sommario Giorno Debito Credito Saldo dal "},
    {"Resumo de Mês Débito Crédito Saldo de ", "Summary Month Debit Credit Balance in ",
     "Resumen Mes Débito Crédito Saldo en ", "Résumé Mois Débit Crédit Solde en ",
     "Sommario Mese Debito Credito Saldo dal "},
    {"Resumo de Ano Débito Crédito Saldo de ", "Summary Year Debit Credit Balance in ",
     "Resumen Año Débito Crédito Saldo en ", "Résumé Année Débit Crédit Solde en ",
     "Sommario Anno Debito Credito Saldo dal "},
    {"Resumo de Subcategoria Débito Crédito Saldo de ", "Summary Subcategory Debit Credit Balance in ",
     "Resumen Subcategoría Débito Crédito Saldo en ", "Résumé Sous-catégorie Débit Crédit Solde en ",
     "Sommario Sottocategoria Debito Credito Saldo dal "},
    {"Resumo de Categoria Débito Crédito Saldo de ", "Summary Category Debit Credit Balance in ",
     "Resumen Categoría Débito Crédito Saldo en ", "Résumé Catégorie Débit Crédit Solde en ",
     "Sommario Categoria Debito Credito Saldo dal "},
    {"Resumo de Conta Dia Débito Crédito Saldo de ", "Summary Account Day Debit Credit Balance in ",
     "Resumen Cuenta Día Débito Crédito Saldo en ", "Résumé Compte Jour Débit Crédit Solde en ",
     "Sommario Conto Giorno Debito Credito Saldo dal "},
    {"Resumo de Conta Mês Débito Crédito Saldo de ", "Summary Account Month Debit Credit Balance in ",
     "Resumen Cuenta Mes Débito Crédito Saldo en ", "Résumé Compte Mois Débit Crédit Solde en ",
     "Sommario Conto Mese Debito Credito Saldo dal "},
    {"Resumo de Conta Ano Débito Crédito Saldo de ", "Summary Account Year Debit Credit Balance in ",
     "Resumen Cuenta Año Débito Crédito Saldo en ", "Résumé Compte Année Débit Crédit Solde en ",
     "Sommario Conto Anno Debito Credito Saldo dal "},
    {"Resumo de Conta Subcategoria Débito Crédito Saldo de ", "Summary Account Subcategory Debit Credit Balance in ",
     "Resumen Cuenta Subcategoría Débito Crédito Saldo en ", "Résumé Compte Sous-catégorie Débit Crédit Solde en ",
     "Sommario Conto Sottocategoria Debito Credito Saldo dal "},
    {"Resumo de Conta Categoria Débito Crédito Saldo de ", "Summary Account Category Debit Credit Balance in ",
     "Resumen Cuenta Categoría Débito Crédito Saldo en ", "Résumé Compte Catégorie Débit Crédit Solde en ",
     "Sommario Conto Categoria Debito Credito Saldo dal "},
    {"Resumo de Conta Saldo Período de ", "Summary Account Balance Period in ", "Resumen Cuenta Saldo Período en ",
     "Résumé Compte Solde Période en", "Sommario Conto Saldo Periodo dal "},
    {"Resumo de Conta Saldo Data Movimento / Data Efetivação de ",
     "Summary Account Balance Transaction Date / Posting Date in ",
     "Resumen Cuenta Saldo Fecha Transacción / Fecha Efectiva en ",
     "Résumé Compte Solde Date Transaction / Date d´Effet en ",
     "Sommario Conto Saldo Data Operazione / Data Efettiva dal "},
    {"Resumo de Conta Saldo Valor Previsto e Saldo Valor Realizado de ",
     "Summary Account Balance Estimated / Realized Amount and Balance in ",
     "Resumen Cuenta Saldo Estimado / Realizado en ",
     "Résumé Compte Solde Valeur Estimée / Valeur Réalisée e Solde en ",
     "Sommario Conto Saldo Valore Stimato / Realizzato e Saldo dal "},
    {"Resumo de Conta Débito Baixados Não Baixados / Crédito Baixados Não Baixados de ",
     "Summary Account Debit Paid/Received Pay/Receive / Credit Paid/Received Pay/Receive in ",
     "Resumen Cuenta Débito Liquidados No Liquidados / Crédito Liquidados No Liquidados en ",
     "Résumé Compte Débit Payé/Reçu Débit Non Payé/Reçu / Crédit Payé/Reçu Crédit Non Payé/Reçu en ",
     "Sommario Conto Debito Consolidato Debito Non Consolidato / Credito Consolidato Credito Non Consolidato dal "},
};

// Taken instead of Prefixos[5] for kind 10 in the two group layouts; its Portuguese, English,
// French and Italian texts equal that row's, and only the Spanish one leaves out "Día".
const TextoIdiomas PrefixoGrupos10 = {"Resumo de Conta Dia Débito Crédito Saldo de ",
                                      "Summary Account Day Debit Credit Balance in ",
                                      "Resumen Cuenta Débito Crédito Saldo en ",
                                      "Résumé Compte Jour Débit Crédit Solde en ",
                                      "Sommario Conto Giorno Debito Credito Saldo dal "};

// Turns a kind into its row in Legendas and Prefixos, skipping 6 to 9 so the fourteen rows stay
// contiguous: kind 3 gives 2, kind 10 gives 5, kind 18 gives 13, the last row.
int indice(int tipo)
{
    if (tipo >= 1 && tipo <= 5)
        return tipo - 1;
    if (tipo >= 10 && tipo <= 18)
        return tipo - 5;
    // Kinds 6 to 9 and any value outside 1 to 18, including zero and negatives, give -1, which
    // both look-ups below turn into null.
    return -1;
}

} // namespace

const TextoIdiomas *Legenda(int tipo)
{
    const int i = indice(tipo);
    // The pointer addresses a static table, so it stays valid for the program's run; callers must
    // test it for null before reading a language from it.
    return i < 0 ? nullptr : &Legendas[i];
}

const TextoIdiomas *PrefixoTitulo(int tipo, bool grupos)
{
    // The group test runs before indice, so kind 10 with grupos never reaches Prefixos[5]; for
    // every other kind grupos has no effect on the result.
    if (tipo == 10 && grupos)
        return &PrefixoGrupos10;
    const int i = indice(tipo);
    return i < 0 ? nullptr : &Prefixos[i];
}

// Joins the two dates of the title; it matches Ate except in French (" au " against " à ") and
// Italian (" al " against " a "), so the two are not interchangeable.
const TextoIdiomas SeparadorDatas = {" à ", " to ", " a ", " au ", " al "};

// Group labels end in two blanks before the group's value; the subcategory and category labels
// below carry no colon and three blanks instead.
const TextoIdiomas GrupoConta = {"Conta.:  ", "Account.:  ", "Cuenta.:  ", "Compte.:  ", "Conto.:  "};
const TextoIdiomas GrupoDia = {"Dia...:  ", "Day...:  ", "Día...:  ", "Jour..:  ", "Giorno..:  "};
const TextoIdiomas GrupoMesAno = {"Mês/Ano.:  ", "Month/Year.:  ", "Mes/Año.:  ", "Mois/Année.:  ", "Mese/Anno.:  "};
const TextoIdiomas GrupoAno = {"Ano...:  ", "Year...:  ", "Año...:  ", "Année.:  ", "Anno....:  "};
const TextoIdiomas GrupoSubCategoria = {"Subcateg.   ", "Subcateg.   ", "Subcateg.   ", "Sous-cat.   ", "Sottocat.   "};
const TextoIdiomas GrupoCategoria = {"Categ.   ", "Categ.   ", "Categ.   ", "Catég.   ", "Categ.   "};
// Each group total label ends in " ->", one for every group level, and Totais below takes the same
// form for the closing label.
const TextoIdiomas TotalConta = {"Totais Conta ->", "Account Total ->", "Totales Cuenta ->", "Compte Total ->",
                                 "Conto Totale ->"};
const TextoIdiomas TotalDia = {"Totais Dia ->", "Day Total ->", "Totales Día ->", "Jour Total ->", "Giorno Totale ->"};
const TextoIdiomas TotalMesAno = {"Totais Mês/Ano ->", "Month/Year Total ->", "Totales Mes/Año ->",
                                  "Mois/Année Total ->", "Mese/Anno Totale ->"};
const TextoIdiomas TotalAno = {"Totais Ano ->", "Year Total ->", "Totales Año ->", "Année Total ->", "Anno Totale ->"};
const TextoIdiomas TotalSubCategoria = {"Totais Subcategoria ->", "Subcategory Total ->", "Totales Subcategoría ->",
                                        "Sous-catégorie Total ->", "Sottocategoria Totale ->"};
const TextoIdiomas TotalCategoria = {"Totais Categoria ->", "Category Total ->", "Totales Categoría ->",
                                     "Catégorie Total ->", "Categoria Totale ->"};

const TextoIdiomas Totais = {"Totais ->", "Total ->", "Totales ->", "Totaux ->", "Totali ->"};

// Every text ends in a carriage return, placing it ahead of the reason that is written after it.
const TextoIdiomas RelatorioNaoGerado = {
    "Não foi possível gerar o relatório.\r", "The report could not be made.\r", "No fue posible generar el informe.\r",
    "Le rapport n'a pas pu être généré.\r", "Non è stato possibile generare il rapporto.\r"};

} // namespace PlanilhaResumoTexts
