#pragma once

#include "core/idioma.h"

// Texts of the period query's row actions and of its delete dialog "Exclui
// Registro(s)": one row per element, a column per language (P, I, E, F, T),
// typos kept. A null cell: the language keeps the Portuguese design text.
namespace AcoesPeriodoTexts {

// --- row actions ----------------------------------------------------------
extern const TextoIdiomas PerguntaExcluiSelecionados;
extern const TextoIdiomas PerguntaExcluiImagens;

// --- the delete dialog ---------------------------------------------------------
extern const TextoIdiomas TituloExcluiPeriodo;
extern const TextoIdiomas RegistroAtual;          // rb_RegistroAtual
extern const TextoIdiomas RegistrosDoPeriodo;     // rb_RegistrosDoPeriodo
extern const TextoIdiomas BotaoExcluir;           // sbt_MovimentoExcluir
extern const TextoIdiomas DicaExcluir;
extern const TextoIdiomas BotaoSair;              // sbt_PeriodoImpressaoSair
extern const TextoIdiomas DicaSair;
// The questions: their titles (French differs between the two) and texts.
extern const TextoIdiomas TituloPerguntaRegistroAtual;
extern const TextoIdiomas TituloPerguntaPeriodo;
extern const TextoIdiomas PerguntaRegistroAtual;
extern const TextoIdiomas PerguntaPeriodo;

} // namespace AcoesPeriodoTexts
