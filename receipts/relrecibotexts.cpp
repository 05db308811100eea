/*
 * Holds the receipt's captions, currency sign, closing sentence, month names and
 * language-dependent left edges, each as five entries in the order P, I, E, F, T. RelRecibo reads
 * a text through TextoNoIdioma and a left edge through the language's index.
 */
#include "receipts/relrecibotexts.h"

namespace RelReciboTexts {

const TextoIdiomas TituloRecibo = {"Recibo Nº", "Cash Receipt Nº", "Recibo Nº", "Récépissé Nº", "Ricevuta Nº"};
// Left edges in mm. The I, F and T titles start left of the Portuguese 120.9 mm.
const double EsquerdaTitulo[5] = {120.9, 99.0, 120.9, 108.5, 108.5};
const TextoIdiomas Moeda = {"R$", "$", "$", "$", "$"};
const double EsquerdaMoeda[5] = {120.9, 124.6, 124.6, 124.6, 124.6};
const TextoIdiomas Recebemos = {"Recebemos de", "Receipt From", "Recibí de", "Reçu de M", "Ricevuto da"};
const double EsquerdaRecebemos[5] = {37.8, 37.8, 36.2, 37.8, 37.8};
const TextoIdiomas Importancia = {"a importância de", "The Amount of", "La cantidad de", "La Somme de", "La Somma de"};
const double EsquerdaExtenso[5] = {40.2, 37.8, 36.2, 37.8, 37.8};
const TextoIdiomas Referente = {"referente à", "For Payment of", "por", "Se Référant à", "Per"};
const double EsquerdaReferente[5] = {29.4, 37.8, 36.2, 37.8, 37.8};
// Only the Portuguese column carries a closing sentence; the other columns are empty strings.
const TextoIdiomas Clareza = {"Para maior clareza, firmamos o presente,", "", "", "", ""};

// RelRecibo::Mes indexes this table by month − 1. The names are upper case as printed in the
// city-and-date line.
const TextoIdiomas Meses[12] = {
    {"JANEIRO", "JANUARY", "ENERO", "JANVIER", "GENNAIO"},
    {"FEVEREIRO", "FEBRUARY", "FEBRERO", "FÉVRIER", "FEBBRAIO"},
    {"MARÇO", "MARCH", "MARZO", "MARS", "MARZO"},
    {"ABRIL", "APRIL", "ABRIL", "AVRIL", "APRILE"},
    {"MAIO", "MAY", "MAYO", "MAI", "MAGGIO"},
    {"JUNHO", "JUNE", "JUNIO", "JUIN", "GIUGNO"},
    {"JULHO", "JULY", "JULIO", "JUILLET", "LUGLIO"},
    {"AGOSTO", "AUGUST", "AGOSTO", "AOÛT", "AGOSTO"},
    {"SETEMBRO", "SEPTEMBER", "SEPTIEMBRE", "SEPTEMBRE", "SETTEMBRE"},
    {"OUTUBRO", "OCTOBER", "OCTUBRE", "OCTOBRE", "OTTOBRE"},
    {"NOVEMBRO", "NOVEMBER", "NOVIEMBRE", "NOVEMBRE", "NOVEMBRE"},
    {"DEZEMBRO", "DECEMBER", "DICIEMBRE", "DÉCEMBRE", "DICEMBRE"},
};

} // namespace RelReciboTexts
