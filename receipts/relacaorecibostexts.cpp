/*
 * Texts for the receipt listing window, its printed report and its spreadsheet, each text in five
 * language columns read as p, i, e, f and t. A null column keeps the design text, which is the
 * Portuguese one. Captions, hints and per-language positions are keyed by control object name and
 * built once in function-local statics. The filter labels supply the words that RelacaoRecibos
 * joins into filter captions. Ordens pairs each sort caption with the ORDER BY term that Sql
 * appends.
 */
#include "receipts/relacaorecibostexts.h"

namespace RelacaoRecibosTexts {

namespace {
// Short aliases so the rows below fit: L marks a caption and D a hint.
constexpr TextoControle::Tipo L = TextoControle::Legenda;
constexpr TextoControle::Tipo D = TextoControle::Dica;
} // namespace

// Each row gives an object name, whether it sets a caption or a hint, and five texts. A nullptr
// keeps the design text; for example, lbl_NumeroReciboImpresso has no Spanish text and stays
// "Número".
const QList<TextoControle> &Controles()
{
    static const QList<TextoControle> textos = {
        {"gb_ImprimeRelacaoRecibos", L,
         {"Imprime relação de recibo por Número, Data, Valor, Recebemos de, Referente à, Cidade ou Emitente",
          "Prints receipt report by Number, Date, Amount, Received from, For Payment of, City or Issuer",
          "Imprime el informe por Número, Fecha, Valor, Recibí de, Por, Ciudad o Emisor de recibos registrados ",
          " Imprime le rapport du récépissé par Numéro, Date, Valeur, Reçu de M, Se Référant à, Ville ou Émetteur ",
          "Stampa Ricevuta Rapporto Per Numero, Data, Valore, Ricevuto da, Per, Città o Emittente"}},
        {"lbl_NumeroReciboImpresso", L, {"Número", "Number", nullptr, "Numéro", "Numero"}},
        {"lbl_Anumero", L, {"à", "to", "a", nullptr, "a"}},
        {"lbl_DataReciboImpresso", L, {"Data", "Date", "Fecha", "Date", "Data"}},
        {"lbl_Adata", L, {"à", "to", "a", nullptr, "a"}},
        {"lbl_ValorReciboImpresso", L, {"Valor", "Amount", nullptr, "Valeur", "Valore"}},
        {"lbl_Avalor", L, {"à", "to", "a", nullptr, "a"}},
        {"lbl_RecebemosdeReciboImpresso", L,
         {"Recebemos de", "Received from", "Recibí de", "Reçu de M", "Ricevuto da"}},
        {"lbl_ReferenteaReciboImpresso", L, {"Referente à", "For Payment of", "Por", "Se Référant à", "Per"}},
        {"lbl_CidadeReciboImpresso", L, {"Cidade", "City", "Ciudad", "Ville", "Città"}},
        {"lbl_Emitente", L, {"Emitente", "Issuer", "Emisor", "Émetteur", "Emittente"}},
        {"edt_NumeroInicialImpressaoRecibo", D,
         {"Digite o número  inicial à ser impresso", "Type the initial number to be printed",
          "Introduzca el número inicial que se va a imprimir", "Tapez le numéro initial à imprimer",
          "Digitare il numero iniziale da stampare"}},
        {"edt_NumeroFinalImpressaoRecibo", D,
         {"Digite o número final à ser impresso", "Type the final number to be printed",
          "Introduzca el número final que se va a imprimir", "Tapez le numéro initial à imprimer",
          "Digitare il numero finale da stampare"}},
        {"dtp_DataInicialImpressaoRecibo", D,
         {"Digite a data inicial à ser impressa", "Type the initial date to be printed",
          "Introduzca la fecha inicial que se va a imprimir", "Tapez la date initiale à imprimer",
          "Digitare la data iniziale da stampare"}},
        {"dtp_DataFinalImpressaoRecibo", D,
         {"Digite a data final à ser impressa", "Type the final date to be printed",
          "Introduzca la fecha final que se va a imprimir", "Tapez la date finale à imprimer",
          "Digitare la data finale da stampare"}},
        {"edt_ValorInicialImpressaoRecibo", D,
         {"Digite o valor inicial à ser impresso", "Type the initial amount to be printed",
          "Introduzca el valor inicial que se va a imprimir", "Tapez le valeur initial à imprimer",
          "Digitare il valore iniziale da stampare"}},
        {"edt_ValorFinalImpressaoRecibo", D,
         {"Digite o valor final  à ser impresso", "Type the final amount to be printed",
          "Introduzca el valor final que se va a imprimir", "Tapez le valeur final à imprimer",
          "Digitare il valore finale da stampare"}},
        {"edt_RecebemosdeImpressaoRecibo", D,
         {"Digite o recebemos de à ser impresso", "Type the ´Received from´ to be printed",
          "Introduzca ´Recibí de´ que se va a imprimir", "Tapez ´Reçu de M´ à imprimer",
          "Digitare ´Ricevuto da´ da stampare"}},
        {"edt_ReferenteaImpressaoRecibo", D,
         {"Digite referente a à ser impresso", "Type the ´For Payment of´ to be printed",
          "Introduzca ´Por´ que se va a imprimir", "Tapez ´Se Référant à´ à imprimer", "Digitare ´Per´ da stampare"}},
        {"edt_CidadeImpressaoRecibo", D,
         {"Digite a cidade à ser impressa", "Type the City to be printed", "Introduzca ´Ciudad´ que se va a imprimir",
          "Tapez la Ville à imprimer", "Digitare ´Città´ da stampare"}},
        {"edt_EmitenteImpressaoRecibo", D,
         {"Digite o emitente à ser impresso", "Type the Issuer to be printed",
          "Introduzca ´Emisor´ que se va a imprimir", "Tapez l´émetteur à imprimer",
          "Digitare ´Emittente´ da stampare"}},
        {"sbt_ReciboImpressao", D,
         {"Executa a impressão conforme itens selecionados", "Prints according to selected filters",
          "Imprime según los filtros seleccionados", "Imprime selon les filtres sélectionnés",
          "Stampa secondo i filtri selezionati"}},
        // The spreadsheet run keeps its design hint in every language.
        {"sbt_GeraExcel", D, {"Exporta para o Excel o resumo selecionado", nullptr, nullptr, nullptr, nullptr}},
        {"sbt_ReciboImpressaoCancelar", D,
         {"Sai da tela de impressão", "Exits the Report screen", "Salir de la pantalla", "Quitte les écrans",
          "Esce dalla schermata"}},
    };
    // The list is built on the first call and shared afterwards; callers keep a reference to it.
    return textos;
}

// Each row gives an object name, then five positions and five widths, one per language column,
// with -1 keeping the design value. Here lbl_Anumero moves to 124 in English and keeps its design
// place in the other three columns. Only edt_RecebemosdeImpressaoRecibo changes width: 110 in P
// and 121 in F.
const QList<Posicao> &Posicoes()
{
    static const QList<Posicao> posicoes = {
        {"lbl_Anumero", {126, 124, -1, -1, -1}, {-1, -1, -1, -1, -1}},
        {"lbl_DataReciboImpresso", {264, -1, 256, -1, -1}, {-1, -1, -1, -1, -1}},
        {"lbl_Adata", {399, 397, -1, 399, -1}, {-1, -1, -1, -1, -1}},
        {"lbl_ValorReciboImpresso", {562, 546, -1, 556, 555}, {-1, -1, -1, -1, -1}},
        {"lbl_Avalor", {668, 667, -1, -1, -1}, {-1, -1, -1, -1, -1}},
        {"edt_RecebemosdeImpressaoRecibo", {101, 99, 68, 77, 82}, {110, -1, -1, 121, -1}},
        {"lbl_ReferenteaReciboImpresso", {223, 225, 225, 210, 240}, {-1, -1, -1, -1, -1}},
        {"edt_ReferenteaImpressaoRecibo", {296, 318, 250, -1, 265}, {-1, -1, -1, -1, -1}},
        {"lbl_CidadeReciboImpresso", {418, 444, 404, 423, 416}, {-1, -1, -1, -1, -1}},
        {"edt_CidadeImpressaoRecibo", {463, 470, 449, 453, 448}, {-1, -1, -1, -1, -1}},
        {"lbl_Emitente", {581, 596, 592, 579, 577}, {-1, -1, -1, -1, -1}},
    };
    return posicoes;
}

// The message due when SaiNumeroFinal returns true; a carriage return separates its two halves in
// every language.
const TextoIdiomas NumeroFinalMenor = {"Número Final Menor\rque Número Inicial", "Final Number Less\rThan Initial Number",
                                       "Número Final Menos\rque el número inicial", "Numéro Final Moins\rle Numéro Initial",
                                       "Numero Finale Inferiore \rche Numero Iniziale"};

// The same title as TituloPlanilha, except for the trailing blank in Portuguese.
const TextoIdiomas TituloRelatorio = {"Relatório de Recibos Emitidos ", "Receipt Report Issued",
                                      "Informe de Recibos Emitidos", "Rapport de Récépissé Émis",
                                      "Rapporto Ricevute Rilasciato"};
const TextoIdiomas Pagina = {"Página", "Page", "Página", "Page", "Pagina"};
const TextoIdiomas CabecalhoNumero = {"Número", "Number", "Número", "Numéro", "Numero"};
const TextoIdiomas CabecalhoData = {"Data", "Date", "Fecha", "Date", "Data"};
const TextoIdiomas CabecalhoValor = {"Valor", "Amount", "Valor", "Valeur", "Valore"};
const TextoIdiomas CabecalhoRecebemos = {"Recebemos de", "Received From", "Recibí de", "Reçu de M", "Ricevuto da"};
const TextoIdiomas CabecalhoReferente = {"Referente à", "For Payment of", "Por", "Se Référant à", "Per"};
const TextoIdiomas CabecalhoCidade = {"Cidade", "City", "Ciudad", "Ville", "Città"};
const TextoIdiomas Emissoes = {"Emissões", "Emissions", "Emisiones", "Emissions", "Emissioni"};
// Ends with a blank, so text appended to it follows the word directly.
const TextoIdiomas RodapeInicio = {"VELMORA - Versão ", "VELMORA - Version ", "VELMORA - Versión ",
                                   "VELMORA - Version ", "VELMORA - Versione "};
// Starts with " - " and ends with a colon, so it joins the text before and after it.
const TextoIdiomas RodapeImpresso = {" - Impresso em :", " - Printed in :", " - Impreso en :", " - Imprimé sur :",
                                     " - Stampato su :"};
// Five numbers, one for each language, as many as there are text columns.
const double RodapeDataHoraMm[5] = {82.0, 80.7, 80.7, 83.3, 84.7};

const TextoIdiomas TituloPlanilha = {"Relatório de Recibos Emitidos", "Receipt Report Issued",
                                     "Informe de Recibos Emitidos", "Rapport de Récépissé Émis",
                                     "Rapporto Ricevute Rilasciato"};
// Six headings, from the number to the city; this list has no issuer heading.
const TextoIdiomas PlanilhaCabecalhos[6] = {
    {"Número", "Number", "Número", "Numéro", "Numero"},
    {"Data", "Date", "Fecha", "Date", "Data"},
    {"Valor", "Amount", "Valor", "Valeur", "Valore"},
    {"Recebemos de", "Received from", "Recibí de", "Reçu de M", "Ricevuto da"},
    {"Referente à", "For Payment of", "Por", "Se Référant à", "Per"},
    // "Ciudade" is the Spanish heading as the sheet has always written it.
    {"Cidade", "City", "Ciudade", "Ville", "Città"},
};
// Each language's word ends with three blanks.
const TextoIdiomas PlanilhaEmissoes = {"Emissões   ", "Emissions   ", "Emissiones   ", "Emissions   ",
                                       "Emissioni   "};

// The joining words carry their own blanks, so the caller adds none around them. French dates use
// " au " and Italian dates " al ", unlike the number and amount ranges.
const Rotulos RotulosFiltro = {
    {"Número", "Number", "Número", "Numéro", "Numero"},
    {" à ", " to ", " a ", " à ", " a "},
    {"Data", "Date", "Fecha", "Date", "Data"},
    {" à ", " to ", " a ", " au ", " al "},
    {"Valor", "Amount", "Valor", "Valeur", "Valore"},
    {" à ", " to ", " a ", " à ", " a "},
    {"Recebemos de", "Received From", "Recibí de", "Reçu de M", "Ricevuto da"},
    {"Referente à", "For Payment of", "Por", "Se Référant à", "Per"},
    {"Cidade", "City", "Ciudad", "Ville", "Città"},
    {"Emitente", "Issuer", "Emisor", "Émetteur", "Emittente"},
};

// Eight columns, each with an ascending entry followed by a descending one. Every term begins with
// a blank for the " order by" it follows, and entry 1 is the term TermoOrdem falls back to when a
// hint matches no caption.
const TermoOrdem Ordens[16] = {
    {" REC_SEQUEN",
     {"Ordem Crescente de Número do Recibo", "Number in Ascending Order", "Número en Orden Ascendente",
      "Numéro dans l´Ordre Croissant", "Numero in Ordine Crescente"}},
    {" REC_SEQUEN desc",
     {"Ordem Decrescente de Número do Recibo", "Number in Descending Order", "Número en Orden Descendente",
      "Numéro dans l´Ordre Décroissant", "Numero in Ordine Decrescente"}},
    {" IMAGEM",
     {"Ordem Sem Imagem / Com Imagem", "Order With Image / Without Image", "Orden Con Imagen / Sin Imagen",
      "Ordre Avec Image / Sans Image", "Ordine Con Immagine / Senza Immagine"}},
    {" IMAGEM desc",
     {"Ordem Com Imagem / Sem Imagem", "Order Without Image / With Image", "Orden Sin Imagen / Con Imagen",
      "Ordre Sans Image / Avec Image", "Ordine Senza Immagine / Con Immagine"}},
    {" REC_DATA",
     {"Ordem Crescente de Data do Recibo", "Date in Ascending Order", "Fecha en Orden Ascendente",
      "Date dans l´Ordre Croissant", "Data in Ordine Crescente"}},
    {" REC_DATA desc",
     {"Ordem Decrescente de Data do Recibo", "Date in Descending Order", "Fecha en Orden Descendente",
      "Date dans l´Ordre Décroissant", "Data in Ordine Decrescente"}},
    {" REC_VALOR",
     {"Ordem Crescente de Valor do Recibo", "Amount in Ascending Order", "Valor en Orden Ascendente",
      "Valeur Par Ordre Croissant", "Valore in Ordine Crescente"}},
    {" REC_VALOR desc",
     {"Ordem Decrescente de Valor do Recibo", "Amount in Descending Order", "Valor en Orden Descendente",
      "Valeur Par Ordre Décroissant", "Valore in Ordine Decrescente"}},
    {" REC_RECEBEMOS",
     {"Ordem Crescente de Recebemos do Recibo", "´Received from´ in Ascending Order",
      "´Recibí de´ en Orden Ascendente", "´Reçu de M´ en Ordre Croissant", "´Ricevuto da´ in Ordine Crescente"}},
    {" REC_RECEBEMOS desc",
     {"Ordem Decrescente de Recebemos do Recibo", "´Received from´ in Descending Order",
      "´Recibí de´ en Orden Descendente", "´Reçu de M´ en Ordre Décroissant",
      "´Ricevuto da´ in Ordine Decrescente"}},
    {" REC_REFERENTE",
     {"Ordem Crescente de Referente do Recibo", "´For Payment of´ in Ascending Order", "´Por´ en Orden Ascendente",
      "´Se Référant à´ en Ordre Croissant", "´Per´ in Ordine Crescente"}},
    {" REC_REFERENTE desc",
     {"Ordem Decrescente de Referente do Recibo", "´For Payment of´ in Descending Order",
      "´Por´ en Orden Descendente", "´Se Référant à´ en Ordre Décroissant", "´Per´ in Ordine Decrescente"}},
    {" REC_CIDADE",
     {"Ordem Crescente de Cidade do Recibo", "City in Ascending Order", "´Ciudad´ en Orden Ascendente",
      "´Ville´ en Ordre Croissant", "´Città´ in Ordine Crescente"}},
    {" REC_CIDADE desc",
     {"Ordem Decrescente de Cidade do Recibo", "City in Descending Order", "´Ciudad´ en Orden Descendente",
      "´Ville´ en Ordre Décroissant", "´Città´ in Ordine Decrescente"}},
    {" REC_EMITENTE",
     {"Ordem Crescente de Emitente do Recibo", "Issuer in Ascending Order", "´Emisor´ en Orden Ascendente",
      "´Émetteur´ en Ordre Croissant", "´Emittente´ in Ordine Crescente"}},
    {" REC_EMITENTE desc",
     {"Ordem Decrescente de Emitente do Recibo", "Issuer in Descending Order", "´Emisor´ en Orden Descendente",
      "´Émetteur´ en Ordre Décroissant", "´Emittente´ in Ordine Decrescente"}},
};

} // namespace RelacaoRecibosTexts
