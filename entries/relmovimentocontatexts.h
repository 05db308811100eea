#pragma once

#include "core/idioma.h"

// Texts of the period dialog of the account's entries, of their printout
// and of their spreadsheet, one row per element, a column per language
// (P, I, E, F, T).
namespace RelMovimentoContaTexts {

// --- the period dialog -------------------------------------------------------
extern const TextoIdiomas Janela;
struct Texto
{
    const char *objeto;
    TextoIdiomas texto;
};
extern const Texto Legendas[8];   // labels, radio buttons and button captions
extern const Texto Dicas[7];      // hints; a null P column: no hint
extern const TextoIdiomas DataInicialMaior;
extern const TextoIdiomas SemMovimentos;
extern const TextoIdiomas TituloSemMovimentos; // "Attenziine" in Italian
extern const TextoIdiomas PlanilhaNaoGravada;

// --- the printout ------------------------------------------------------------
extern const TextoIdiomas LinhaTitulo[3];      // before the account, between it and the first date, between the dates
extern const TextoIdiomas BaseMovimento;
extern const TextoIdiomas BaseEfetivacao;
extern const TextoIdiomas TituloRelatorio;
extern const TextoIdiomas Pagina;
extern const TextoIdiomas CabecalhoColuna[10]; // movement ... posted
extern const TextoIdiomas TotalLancamentos;
extern const TextoIdiomas Totais;
extern const char *const MovimentoDeCaixa;     // the header when the settings row has none
// The words of a posted entry the posted mark follows.
extern const char *const PalavrasBaixado[5];

// --- the spreadsheet -----------------------------------------------------------
extern const TextoIdiomas NomePlanilha;        // the document's title
extern const TextoIdiomas PlanilhaLinhaTitulo[3];
extern const TextoIdiomas PlanilhaBaseMovimento;
extern const TextoIdiomas PlanilhaBaseEfetivacao;
extern const TextoIdiomas PlanilhaCabecalho[9]; // A6 to I6
extern const TextoIdiomas PlanilhaTotal;        // before the count
extern const TextoIdiomas PlanilhaTotais;       // after the spaces; null: none
extern const TextoIdiomas PlanilhaSim;

} // namespace RelMovimentoContaTexts
