/*
 * Holds the five-language texts of the eighteen summaries and the function em that picks one of
 * them. Each TextoIdiomas keeps five UTF-8 strings in the fields p, i, e, f and t; em chooses the
 * field by IndiceIdioma and falls back to p. LegendaCurta, LegendaLonga and DicaInicial have one
 * entry per kind, indexed by kind minus one, and LegendaAoRecolher reads LegendaCurta through a
 * short list of exceptions. The Titulo texts are upper-case column titles. FrasesOrdem and
 * FrasesBaixados pair a title fragment with a phrase that fits between the prefix and suffix
 * texts.
 */
#include "summaries/resumostexts.h"

namespace ResumosTexts {

// Returns one language's text from a TextoIdiomas, converted from UTF-8 on each call.
QString em(const TextoIdiomas &texto, const QString &idioma)
{
    // The array order is the order IndiceIdioma counts in: index 0 is p and index 4 is t.
    const char *const colunas[] = {texto.p, texto.i, texto.e, texto.f, texto.t};
    const int indice = IndiceIdioma(idioma);
    // A negative index, which IndiceIdioma gives for a language it does not know, selects column
    // p.
    const char *c = colunas[indice < 0 ? 0 : indice];
    // A null column also falls back to p, so a table entry may leave any column but p as nullptr.
    // For example, the entry {"CAT", nullptr, nullptr, nullptr, nullptr} gives "CAT" in every
    // language.
    return QString::fromUtf8(c ? c : texto.p);
}

// Holds one short caption per kind, at entry tipo - 1. The spaces at either end belong to the
// caption and come back from em unchanged. Entries 10 to 18 repeat entries 1 to 9 with a leading
// letter: kind 10 in column p is "C Dia Db Cr Sd " where kind 1 is "  Dia Db Cr Sd ".
const TextoIdiomas LegendaCurta[18] = {
    {"  Dia Db Cr Sd ", "  Day Db Cr Ba ", "  Día Db Cr Sd ", " Jou Db Cr Sd ", " Gio Db Cr Sd "},
    {"  Mês Db Cr Sd ", " Mon Db Cr Ba  ", "  Mes Db Cr Sd ", " Moi Db Cr Sd  ", " Mes Db Cr Sd  "},
    {"Ano Db Cr Sd ", "Year Db Cr Ba ", "Año Db Cr Sd ", "Ann Db Cr Sd ", "Ann Db Cr Sd "},
    {" Sub Db Cr Sd ", " Sub Db Cr Ba ", " Sub Db Cr Sd ", " Sou Db Cr Sd ", " Sot Db Cr Sd "},
    {" Cat Db Cr Sd ", " Cat Db Cr Ba ", " Cat Db Cr Sd ", " Cat Db Cr Sd ", " Cat Db Cr Sd "},
    {" Sd Per ", " Ba Per ", " Sd Per ", " Sd Pér ", " Sd Pér "},
    {" Sd Mo Ef", " Sd Tr/Po", " Sd Tr Ef", " Sd Tr Ef", " Sd Op Ef"},
    {" Pr Re Sd ", " Es Re Ba ", " Es Re Sd ", " Es Re Sd ", " St Re Sd "},
    {"DBN CBN", "DPR CPR", "DLN CLN ", "DPR CPR ", "DCN CCN "},
    {"C Dia Db Cr Sd ", "A Day Db Cr Ba ", "C Día Db Cr Sd ", "C Jou Db Cr Sd ", " C Gio Db Cr Sd "},
    {"C Mês Db Cr Sd ", "A Mon Db Cr Ba ", "C Mes Db Cr Sd ", " C Moi Db Cr Sd ", " C Mes Db Cr Sd "},
    {"C Ano Db Cr Sd ", "A Year Db Cr Ba ", "C Año Db Cr Sd ", " C Ann Db Cr Sd ", " C Ann Db Cr Sd "},
    {"C Sub Db Cr Sd", "A Sub Db Cr Ba", "C Sub Db Cr Sd", "C Sou Db Cr Sd ", "C Sot Db Cr Sd "},
    {"C Cat Db Cr Sd", "A Cat Db Cr Ba", "C Cat Db Cr Sd", "C Cat Db Cr Sd", "C Cat Db Cr Sd"},
    {"C Sd Per", "A Ba Per", "C Sd Per", "C Sd Per", "C Sd Per"},
    {"C Sd Mo Ef", "A Sd Tr/Po", "C Sd Tr Ef", "C Sd Tr Ef", "C Sd Op Ef"},
    {"C Pr Re Sd", "A Es Re Ba", "C Es Re Sd", "C Es Re Sd", "C St Re Sd"},
    {"C DBN CBN", "A DPR CPR", "C DLN CLN", "C DPR CPR", "C DCN CCN"},
};

// Gives kind tipo's short caption in idioma, with a few kind-and-language pairs replaced. Outside
// 1 to 18 it returns an empty string.
QString LegendaAoRecolher(int tipo, const QString &idioma)
{
    // Where collapsing writes another caption than the build.
    struct Excecao
    {
        int tipo;
        // This letter is compared with the whole idioma string, so 'F' matches only an idioma that
        // is exactly "F".
        char idioma;
        const char *legenda;
    };
    // An exception wins over LegendaCurta and is not read through em. Kind 7 in "I" gives " Ba Tr
    // Po " where LegendaCurta[6].i is " Sd Tr/Po", and kind 6 in "F" or "T" gives " Sd Per " where
    // the table has " Sd Pér ".
    static const Excecao excecoes[] = {
        {6, 'F', " Sd Per "}, {6, 'T', " Sd Per "}, {7, 'I', " Ba Tr Po "},
        {16, 'I', " A Ba Tr Po "}, {16, 'F', " C Sd lO/dE "},
    };
    // The first match wins. No two entries share both a kind and a letter, so their order does not
    // change the result.
    for (const Excecao &e : excecoes)
        if (e.tipo == tipo && idioma == QLatin1Char(e.idioma))
            return QString::fromUtf8(e.legenda);
    // The range test keeps tipo - 1 within the 18 entries, so kind 0 or kind 19 gives an empty
    // string.
    return tipo >= 1 && tipo <= 18 ? em(LegendaCurta[tipo - 1], idioma) : QString();
}

// Holds the long form of each caption, at entry tipo - 1. In most columns, kinds 10 to 18 are
// kinds 1 to 9 with Conta, Account, Cuenta, Compte or Conto put in front.
const TextoIdiomas LegendaLonga[18] = {
    {"Dia Débito Crédito Saldo", "Day Debit Credit Balance", "Día Débito Crédito Saldo", "Jour Débit Crédit Solde",
     "Giorno Debito Credito Saldo"},
    {"Mês Débito Crédito Saldo", "Month Debit Credit Balance", "Mes Débito Crédito Saldo", "Mois Débit Crédit Solde",
     "Mese Debito Credito Saldo"},
    {"Ano Débito Crédito Saldo", "Year Debit Credit Balance", "Año Débito Crédito Saldo", "Année Débit Crédit Solde",
     "Anno Debito Credito Saldo"},
    {"Subcategoria Débito Crédito Saldo", "Subcategory Debit Credit Balance", "Subcategoría Débito Crédito Saldo",
     "Sous-catégorie Débit Crédit Solde", "Sottocategoria Debito Credito Saldo"},
    {"Categoria Débito Crédito Saldo", "Category Debit Credit Balance", "Categoría Débito Crédito Saldo",
     "Catégorie Débit Crédit Solde", "Categoria Débito Crédito Saldo"},
    {"Saldo Período", "Balance Period", "Saldo Período", "Solde Période", "Saldo Periodo"},
    {"Saldo Data Movimento / Data Efetivação", "Balance Transaction Date / Posting Date",
     "Saldo Fecha Transacción / Fecha Efectiva", "Solde Date Transaction / Date d´Effet",
     "Saldo Data Operazione / Data Effettiva"},
    {"Valor Previsto / Valor Realizado e Saldo", "Estimated Amount / Realized Amount and Balance",
     "Valor Estimado / Valor Realizado y Saldo", "Valeur Estimée / Valeur Réalisée et Solde",
     "Valore Stimato / Valore Realizzato e Saldo"},
    {"Débito Baixados Não Baixados / Crédito Baixados Não Baixados",
     "Debit Paid/Received Pay/Receive / Credit Paid/Received Pay/Receive",
     "Débito Liquidado/No Liquidado / Crédito Liquidado/No Liquidado",
     "Débit Payé/Reçu Débit Non Payé/Reçu / Crédit Payé/Reçu Crédit Non Payé/Reçu",
     "Debito Consolidato Debito Non Consolidato / Credito Consolidato Credito Non Consolidato"},
    {"Conta Dia Débito Crédito Saldo", "Account Day Debit Credit Balance", "Cuenta Día Débito Crédito Saldo",
     "Compte Jour Débit Crédit Solde", "Conto Giorno Debito Credito Saldo"},
    {"Conta Mês Débito Crédito Saldo", "Account Month Debit Credit Balance", "Cuenta Mes Débito Crédito Saldo",
     "Compte Mois Débit Crédit Solde", "Conto Mese Debito Credito Saldo"},
    {"Conta Ano Débito Crédito Saldo", "Account Year Debit Credit Balance", "Cuenta Año Débito Crédito Saldo",
     "Compte Année Débit Crédit Solde", "Conto Anno Debito Credito Saldo"},
    {"Conta Subcategoria Débito Crédito Saldo", "Account Subcategory Debit Credit Balance",
     "Cuenta Subcategoría Débito Crédito Saldo", "Compte Sous-catégorie Débit Crédit Solde",
     "Conto Sottocategoria Debito Credito Saldo"},
    {"Conta Categoria Débito Crédito Saldo", "Account Category Debit Credit Balance",
     "Cuenta Categoría Débito Crédito Saldo", "Compte Catégorie Débit Crédit Solde",
     "Conto Categoria Debito Credito Saldo"},
    {"Conta Saldo Período", "Account Balance Period", "Cuenta Saldo Período", "Compte Solde Période",
     "Conto Saldo Periodo"},
    {"Conta Saldo Data Movimento / Data Efetivação", "Account Balance Transaction Date / Posting Date",
     "Cuenta Saldo Fecha Transacción / Fecha Efectiva", "Compte Solde Date Transaction / Date d´Effet",
     "Conto Saldo Data Operazione / Data Effettiva"},
    {"Conta Valor Previsto / Valor Realizado e Saldo", "Account Estimated Amount / Realized Amount and Balance",
     "Cuenta Valor Estimado / Valor Realizado y Saldo", "Compte Valeur Estimée / Valeur Réalisée et Solde",
     "Conto Valore Stimato / Valore Realizzato e Saldo"},
    {"Conta Débito Baixados Não Baixados / Crédito Baixados Não Baixados",
     "Account Debit Paid/Received Pay/Receive / Credit Paid/Received Pay/Receive",
     "Cuenta Débito Liquidado/No Liquidado / Crédito Liquidado/No Liquidado",
     "Compte Débit Payé/Reçu Débit Non Payé/Reçu / Crédit Payé/Reçu Crédit Non Payé/Reçu",
     "Conto Debito Consolidato Debito Non Consolidato / Credito Consolidato Credito Non Consolidato"},
};

// Holds the first hint for each kind, at entry tipo - 1. Kinds 1 to 9 name their own order, while
// kinds 10 to 18 share the account-ascending text.
const TextoIdiomas DicaInicial[18] = {
    {"Resumo em Ordem Crescente de Dia", "Summary Day in Ascending Order", "Resumen Día Orden Ascendente",
     "Résumé Jour en Ordre Croissant", "Sommario Giorno in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Mês/Ano", "Summary Month/Year in Ascending Order", "Resumen Mes/Año Orden Ascendente",
     "Résumé Mois/Année en Ordre Croissant", "Sommario Mese/Anno in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Ano", "Summary Year in Ascending Order", "Resumen Año Orden Ascendente",
     "Résumé Année en Ordre Croissant", "Sommario Anno in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Subcategoria", "Summary Subcategory in Ascending Order",
     "Resumen Subcategoría Orden Ascendente", "Résumé Sous-catégorie en Ordre Croissant",
     "Sommario Sottocategoria in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Categoria", "Summary Category in Ascending Order",
     "Resumen Categoría Orden Ascendente ", "Résumé Catégorie en Ordre Croissant",
     "Sommario Categoria in Ordine Crescente"},
    {"Resumo de Débito/Crédito/Saldo do Período", "Summary Debit/Credit/Balance of Period",
     "Resumen Débito/Crédito/Saldo Período", "Résumé Débit/Crédit/Solde Période",
     "Sommario Debito/Credito/Saldo Periodo"},
    {"Resumo de Saldo Data Movimento e Efetivação", "Summary Balance Transaction Date / Posting Date",
     "Resumen Saldo Fecha Transacción y Efectiva", "Résumé Solde Date Transaction et d´Effet",
     "Sommario Saldo Data Operazione e Effettiva"},
    {"Resumo de Saldo Valor Previsto / Saldo Valor Realizado e Saldo",
     "Summary Estimated Amount Balance / Realized Amount Balance and Balance",
     "Resumen Saldo Valor Estimado / Saldo Valor Realizado y Saldo",
     "Résumé Solde Valeur Estimée / Solde Valeur Réalisée et Solde",
     "Sommario Saldo Valore Stimato / Saldo Valore Realizzato e Saldo"},
    {"Resumo Débito Baixado Débito Não Baixado / Crédito Baixado Crédito Não Baixado",
     "Summary Debit Paid/Received Pay/Receive / Credit Paid/Received Pay/Receive",
     "Resumen Débito Liquidado/No Liquidado / Crédito Liquidado/No Liquidado",
     "Résumé Débit Payé/Reçu/Non Payé Reçu / Crédit Payé/Reçu/Non Payé Reçu",
     "Sommario Debito Consolidato/Non Consolidato / Credito Consolidato/Non Consolidato"},
    // 10 to 12
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
    // 13, 14
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente ",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente ",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
    // 15
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente ",
     "Résumé Compte en Ordre Croissant", "Sommario Conto en Ordine Crescente"},
    // 16
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente ",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
    // 17
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente ",
     "Résumé Compte en Ordre Croissant", "Sommario Conto en Ordine Crescente"},
    // 18
    {"Resumo em Ordem Crescente de Conta", "Summary Account in Ascending Order", "Resumen Cuenta Orden Ascendente ",
     "Résumé Compte en Ordre Croissant", "Sommario Conto in Ordine Crescente"},
};

namespace Titulo {
// Column titles, one TextoIdiomas each, read through em like the other tables.
const TextoIdiomas Debito{"DÉBITO", "DEBIT", "DÉBITO", "DÉBIT", "DEBITO"};
const TextoIdiomas Credito{"CRÉDITO", "CREDIT", "CRÉDITO", "CRÉDIT", "CREDITO"};
const TextoIdiomas Saldo{"SALDO", "BALANCE", "SALDO", "SOLDE", "SALDO"};
// Dia, MesAno, Ano and Conta, like the three Descricao titles, equal the first texts of the
// matching FrasesOrdem entries in all five columns.
const TextoIdiomas Dia{"DIA", "DAY", "DÍA", "JOUR", "GIORNO"};
const TextoIdiomas MesAno{"MÊS/ANO", "MONTH/YEAR", "MES/AÑO", "MOIS/ANNÉE", "MESE/ANNO"};
const TextoIdiomas Ano{"ANO", "YEAR", "AÑO", "ANNÉE", "ANNO"};
const TextoIdiomas Conta{"CONTA", "ACCOUNT", "CUENTA", "COMPTE", "CONTO"};
// The two subcategory titles agree in p, i and e and differ in f and t, where SubcategoriaTipo13
// has the longer "SOUS-CATÉG." and "SOTTOCATEG.".
const TextoIdiomas SubcategoriaTipo4{"SUBCATEG.", "SUBCATEG.", "SUBCATEG.", "SOUS-CAT.", "SOTTOCAT."};
const TextoIdiomas SubcategoriaTipo13{"SUBCATEG.", "SUBCATEG.", "SUBCATEG.", "SOUS-CATÉG.", "SOTTOCATEG."};
const TextoIdiomas Categoria{"CATEG.", "CATEG.", "CATEG.", "CATÉG.", "CATEG."};
const TextoIdiomas DescricaoSubcategoria{"DESCRIÇÃO SUBCATEGORIA", "SUBCATEGORY DESCRIPTION",
                                         "DESCRIPCIÓN SUBCATEGORÍA", "DESCRIPTION SOUS-CATÉGORIE",
                                         "DESCRIZIONE SOTTOCATEGORIA"};
const TextoIdiomas DescricaoCategoria{"DESCRIÇÃO CATEGORIA", "CATEGORY DESCRIPTION", "DESCRIPCIÓN CATEGORÍA",
                                      "DESCRIPTION CATÉGORIE", "DESCRIZIONE CATEGORIA"};
const TextoIdiomas DescricaoConta{"DESCRIÇÃO CONTA", "ACCOUNT DESCRIPTION", "DESCRIPCIÓN CUENTA",
                                  "DESCRIPTION COMPTE", "DESCRIZIONE CONTO"};
// Tipo7 pairs the balances on the two date bases and Tipo8 pairs the estimated and realized
// amounts, written at full length.
const TextoIdiomas Tipo7SaldoMov{"SALDO DATA MOVIMENTO", "BALANCE TRANSACTION DATE", "SALDO FECHA TRANSACCIÓN",
                                 "SOLDE DATE TRANSACTION", "SALDO DATA OPERAZIONE"};
const TextoIdiomas Tipo7SaldoEfe{"SALDO DATA EFETIVAÇÂO", "BALANCE POSTING DATE", "SALDO FECHA EFECTIVA",
                                 "SOLDE DATE D´EFFET", "SALDO DATA EFFETTIVA"};
const TextoIdiomas Tipo8SaldoMov{"SALDO VALOR PREVISTO", "BALANCE ESTIMATED AMOUNT", "SALDO VALOR ESTIMADO",
                                 "SOLDE VALEUR ESTIMÉE", "SALDO VALORE STIMATO"};
const TextoIdiomas Tipo8SaldoEfe{"SALDO VALOR REALIZADO", "BALANCE REALIZED AMOUNT", "SALDO VALOR REALIZADO",
                                 "SOLDE VALEUR RÉALISÉE", "SALDO VALORE REALIZZATO"};
const TextoIdiomas Tipo9Saldo{"DÉBITO BAIXADO", "DEBIT PAID/RECEIVED", "DÉBITO LIQUIDADO", "DÉBIT PAYÉ/REÇU",
                              "DEBITO CONSOLIDATO"};
const TextoIdiomas Tipo9Debito{"DÉBITO NÃO BAIXADO", "DEBIT PAY/RECEIVE", "DÉBITO NO LIQUIDADO",
                               "DÉBIT NON PAYÉ/REÇU", "DEBITO NON CONSOLIDATO"};
const TextoIdiomas Tipo9SaldoMov{"CRÉDITO BAIXADO", "CREDIT PAID/RECEIVED", "CRÉDITO LIQUIDADO", "CRÉDIT PAYÉ/REÇU",
                                 "CREDITO CONSOLIDATO"};
const TextoIdiomas Tipo9Credito{"CRÉDITO NÃO BAIXADO", "CREDIT PAY/RECEIVE", "CRÉDITO NO LIQUIDADO",
                                "CRÉDIT NON PAYÉ/REÇU", "CREDITO NON CONSOLIDATO"};
// Tipo16 and Tipo17 carry the Tipo7 and Tipo8 titles shortened, such as "SALDO DATA MOV." for
// "SALDO DATA MOVIMENTO".
const TextoIdiomas Tipo16SaldoMov{"SALDO DATA MOV.", "BAL. TRANSACTION DATE", "SALDO FECHA TRA.", "SOLDE DATE TRAN",
                                  "SALDO DATA OP."};
const TextoIdiomas Tipo16SaldoEfe{"SALDO DATA EFE.", "BAL. POSTING DATE", "SALDO FECHA EFE.", "SOLDE DATE D´EF",
                                  "SALDO DATA EF."};
const TextoIdiomas Tipo17SaldoMov{"SALDO VLR PREVISTO", "BAL. ESTIMATED AMOUNT", "SALDO VLR ESTIMADO",
                                  "SOLDE VAL. ESTIMÉE", "SALDO VAL. STIMATO"};
const TextoIdiomas Tipo17SaldoEfe{"SALDO VLR REALIZADO", "BAL. REALIZED AMOUNT", "SALDO VLR REALIZADO",
                                  "SOLDE VAL. RÉALISÉE", "SALDO VAL. REALIZZATO"};
// The Tipo18 titles repeat the four Tipo9 titles with shorter i and t columns, for example "DEBIT
// PAID/REC." for "DEBIT PAID/RECEIVED".
const TextoIdiomas Tipo18Saldo{"DÉBITO BAIXADO", "DEBIT PAID/REC.", "DÉBITO LIQUIDADO", "DÉBIT PAYÉ/REÇU",
                               "DEBITO CONSOL."};
const TextoIdiomas Tipo18Debito{"DÉBITO NÃO BAIXADO", "DEBIT PAY/REC.", "DÉBITO NO LIQUIDADO", "DÉBIT NON PAYÉ/REÇU",
                                "DEBITO NON CONSOL."};
const TextoIdiomas Tipo18SaldoMov{"CRÉDITO BAIXADO", "CREDIT PAID/REC.", "CRÉDITO LIQUIDADO", "CRÉDIT PAYÉ/REÇU",
                                  "CREDITO CONSOL."};
const TextoIdiomas Tipo18Credito{"CRÉDITO NÃO BAIXADO", "CREDIT PAY/REC.", "CRÉDITO NO LIQUIDADO",
                                 "CRÉDIT NON PAYÉ/REÇU", "CREDITO NON CONSOL."};
} // namespace Titulo

// Joined with a FrasesOrdem phrase as prefix + phrase + suffix. Column p puts all the order words
// in the prefix and leaves the suffix empty, while the other columns split them. "Resumo em Ordem
// Crescente " + "de Dia" + "" gives "Resumo em Ordem Crescente de Dia", and "Summary " + "Day" + "
// in Ascending Order" gives "Summary Day in Ascending Order", the same texts as DicaInicial for
// kind 1.
const TextoIdiomas PrefixoCrescente{"Resumo em Ordem Crescente ", "Summary ", "Resumen ", "Résumé ", "Sommario "};
// This is the descending form of the same split: "Resumo em Ordem Decrescente " + "de Conta" + ""
// gives "Resumo em Ordem Decrescente de Conta".
const TextoIdiomas PrefixoDecrescente{"Resumo em Ordem Decrescente ", "Summary ", "Resumen ", "Résumé ", "Sommario "};
// Empty in column p because the p prefix already holds the order words.
const TextoIdiomas SufixoCrescente{"", " in Ascending Order", " en Orden Ascendente", " en Ordre Croissant",
                                   " in Ordine Crescente"};
const TextoIdiomas SufixoDecrescente{"", " in Descending Order", " en Orden Descendente", " en Ordre Décroissant",
                                     " in Ordine Decrescente"};

// Each FraseOrdem pairs a title fragment (its first text) with an order phrase (its second). Null
// fragment columns read as the p text through em. A fragment that contains another stands before
// it: "DESCRIÇÃO CONTA" comes before "CONTA", and "SALDO DATA MOV" comes before "SALDO".
const FraseOrdem FrasesOrdem[] = {
    {{"DIA", "DAY", "DÍA", "JOUR", "GIORNO"}, {"de Dia", "Day", "Día", "Jour", "Giorno"}},
    {{"MÊS/ANO", "MONTH/YEAR", "MES/AÑO", "MOIS/ANNÉE", "MESE/ANNO"},
     {"de Mês/Ano", "Month/Year", "Mes/Año", "Mois/Anneé", "Mese/Anno"}},
    {{"ANO", "YEAR", "AÑO", "ANNÉE", "ANNO"}, {"de Ano", "Year", "Año", "Année", "Anno"}},
    {{"DESCRIÇÃO CONTA", "ACCOUNT DESCRIPTION", "DESCRIPCIÓN CUENTA", "DESCRIPTION COMPTE", "DESCRIZIONE CONTO"},
     {"de Descrição da Conta", "Account Description", "Descripción Cuenta", "Description Compte",
      "Descrizione Conto"}},
    {{"CONTA", "ACCOUNT", "CUENTA", "COMPTE", "CONTO"}, {"de Conta", "Account", "Cuenta", "Compte", "Conto"}},
    {{"DESCRIÇÃO SUBCATEGORIA", "SUBCATEGORY DESCRIPTION", "DESCRIPCIÓN SUBCATEGORÍA", "DESCRIPTION SOUS-CATÉGORIE",
      "DESCRIZIONE SOTTOCATEGORIA"},
     {"de Descrição da Subcategoria", "Subcategory Description", "Descripción Subcategoría",
      "Description Sous-catégorie", "Descrizione Sottocategoria"}},
    {{"DESCRIÇÃO CATEGORIA", "CATEGORY DESCRIPTION", "DESCRIPCIÓN CATEGORÍA", "DESCRIPTION CATÉGORIE",
      "DESCRIZIONE CATEGORIA"},
     {"de Descrição da Categoria", "Category Description", "Descripción Categoría", "Description Catégorie",
      "Descrizione Categoria"}},
    {{"SUBCATEG.", "SOUS", "SOTT", nullptr, nullptr},
     {"de Subcategoria", "Subcategory", "Subcategoría", "Sous-catégorie", "Sottocategoria"}},
    {{"CAT", nullptr, nullptr, nullptr, nullptr}, {"de Categoria", "Category", "Categoría", "Catégorie", "Categoria"}},
    {{"BAIXADO", "RECEIV", "LIQUIDADO", "PAYÉ/REÇU", "CONSOL"}, {nullptr, nullptr, nullptr, nullptr, nullptr}, true},
    {{"DÉBITO", "DEBIT", "DÉBIT", "DEBITO", nullptr},
     {"de Valor de Débito", "Debit Amount", "Valor de Débito", "Valeur Débit", "Valore Debito"}},
    {{"CRÉDITO", "CREDIT", "CRÉDIT", "CREDITO", nullptr},
     {"de Valor de Crédito", "Credit Amount", "Valor de Crédito", "Valeur Crédit", "Valore Credito"}},
    {{"SALDO DATA MOV", "BALANCE TRAN", "SALDO FECHA TRA", "SOLDE DATE TRA", "SALDO DATA OP."},
     {"de Saldo de Data de Movimento", "Balance Transaction Date", "Saldo Fecha de Transacción",
      "Solde Date Transaction", "Saldo Data Operazione"}},
    {{"SALDO DATA EFE", "BALANCE POS", "SALDO FECHA EFE", "SOLDE DATE D´EF", "SALDO DATA EF."},
     {"de Saldo de Data de Efetivação", "Balance Posting Date", "Saldo Fecha de Efectiva", "Solde Date d´Effet",
      "Saldo Data Effettiva"}},
    {{"PRE", "STI", nullptr, nullptr, nullptr},
     {"de Saldo Valor Previsto", "Estimated Amount Balance", "Saldo Valor Estimado", "Solde Valeur Estimée",
      "Saldo Valore Stimato"}},
    {{"ALI", nullptr, nullptr, nullptr, nullptr},
     {"de Saldo Valor Realizado", "Realized Amount Balance", "Saldo Valor Realizado", "Solde Valeur Réalisée",
      "Saldo Valore Realizzato"}},
    {{"SALDO", "BALANCE", "SOLDE", nullptr, nullptr}, {"de Saldo", "Balance", "Saldo", "Solde", "Saldo"}},
};
// Counted by sizeof, so it follows the array; there are 17 entries now. The only entry with its
// third member set, the "BAIXADO" fragment, has every phrase null.
const int QuantidadeFrasesOrdem = int(sizeof FrasesOrdem / sizeof FrasesOrdem[0]);

// Phrases for the four paid and unpaid titles. Each fragment equals Titulo::Tipo9Saldo,
// Tipo9Debito, Tipo9SaldoMov or Tipo9Credito in columns p to f, and the shortened Tipo18 title in
// column t, such as "DEBITO CONSOL.".
const FraseOrdem FrasesBaixados[] = {
    {{"DÉBITO BAIXADO", "DEBIT PAID/RECEIVED", "DÉBITO LIQUIDADO", "DÉBIT PAYÉ/REÇU", "DEBITO CONSOL."},
     {"de Valor de Débito Baixado", "Account Debit Paid/Received", "Valor Débito Liquidado", "Valeur Débit Payé/Reçu",
      "Valore Debito Consolidato"}},
    {{"DÉBITO NÃO BAIXADO", "DEBIT PAY/RECEIVE", "DÉBITO NO LIQUIDADO", "DÉBIT NON PAYÉ/REÇU", "DEBITO NON CONSOL."},
     {"de Valor de Débito Não Baixado", "Account Debit Pay/Receive", "Valor Débito No Liquidado",
      "Valeur Débit Non Payé/Reçu", "Valore Debito Non Consolidato"}},
    {{"CRÉDITO BAIXADO", "CREDIT PAID/RECEIVED", "CRÉDITO LIQUIDADO", "CRÉDIT PAYÉ/REÇU", "CREDITO CONSOL."},
     {"de Valor de Crédito Baixado", "Account Credit Paid/Received", "Valor Crédito Liquidado",
      "Valeur Crédit Payé/Reçu", "Valore Credito Consolidato"}},
    {{"CRÉDITO NÃO BAIXADO", "CREDIT PAY/RECEIVE", "CRÉDITO NO LIQUIDADO", "CRÉDIT NON PAYÉ/REÇU",
      "CREDITO NON CONSOL."},
     {"de Valor de Crédito Não Baixado", "Account Credit Pay/Receive", "Valor Crédito No Liquidado",
      "Valeur Crédit Non Payé/Reçu", "Valore Credito Non Consolidato"}},
};
// Holds 4 entries, kept in step with the array by sizeof.
const int QuantidadeFrasesBaixados = int(sizeof FrasesBaixados / sizeof FrasesBaixados[0]);

// Messages with a %1 slot in QString::arg form. All five columns are filled, so em never falls
// back to p for them.
const TextoIdiomas ResumoInexistente = {"Resumo %1 inexistente", "Summary %1 does not exist",
                                        "Resumen %1 inexistente", "Résumé %1 inexistant", "Riepilogo %1 inesistente"};
// Each column has %1 as its only placeholder, so a single arg call fills it in any language.
const TextoIdiomas SemFormularioRegistrado = {
    "Nenhum formulário de relatório registrado para %1", "No report form is registered for %1",
    "Ningún formulario de informe registrado para %1", "Aucun formulaire de rapport enregistré pour %1",
    "Nessun modulo di stampa registrato per %1"};
const TextoIdiomas FormularioNaoMontado = {
    "Não foi possível montar o formulário de relatório %1", "The report form %1 could not be made",
    "No se pudo montar el formulario de informe %1", "Le formulaire de rapport %1 n'a pas pu être construit",
    "Impossibile costruire il modulo di stampa %1"};

} // namespace ResumosTexts
