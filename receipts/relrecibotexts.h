#pragma once

#include "core/idioma.h"

// Texts and positions of the printed receipt, by language (P, I, E, F, T).
namespace RelReciboTexts {

extern const TextoIdiomas TituloRecibo;      // "Recibo Nº"
extern const double EsquerdaTitulo[5];       // mm
extern const TextoIdiomas Moeda;             // "R$"
extern const double EsquerdaMoeda[5];
extern const TextoIdiomas Recebemos;         // payer caption
extern const double EsquerdaRecebemos[5];    // payer lines
extern const TextoIdiomas Importancia;       // amount caption
extern const double EsquerdaExtenso[5];      // words lines
extern const TextoIdiomas Referente;         // purpose caption
extern const double EsquerdaReferente[5];    // purpose lines
extern const TextoIdiomas Clareza;           // closing sentence
extern const TextoIdiomas Meses[12];         // upper case

} // namespace RelReciboTexts
