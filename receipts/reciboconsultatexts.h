#pragma once

#include "core/idioma.h"
#include "core/textocontrole.h"
#include "receipts/dadosrecibotexts.h"

#include <QList>

// Texts of the receipt register, one row per element, a column per language
// (P, I, E, F, T). A null column keeps the design (Portuguese) text.
namespace ReciboConsultaTexts {

// Captions and hints the window sets by object name when it is shown (the
// design texts are the column P).
const QList<TextoControle> &Controles();

// Grid titles of the columns 2 to 7 (0 "Nº" and 1 "I" never change).
extern const TextoIdiomas TituloColuna[8];

// The popup items, by object name.
struct ItemPopup
{
    const char *objeto;
    TextoIdiomas texto;
};
extern const ItemPopup Popup[3];

// Sort captions: per grid column, ascending then descending.
extern const TextoIdiomas LegendaOrdem[8][2];

// Editor tabs.
extern const TextoIdiomas AbaRecibo;
extern const TextoIdiomas AbaInclui;
extern const TextoIdiomas AbaAltera;
extern const TextoIdiomas AbaObservacao;

// The print question's words: the items, the yes word and the no word.
extern const TextoIdiomas Sim;
extern const TextoIdiomas Nao;
// The no word a key other than S, Y or O types into the print question
// (Italian types the French word).
extern const TextoIdiomas NaoDigitado;

// Find messages.
extern const TextoIdiomas NumeroInvalido;
extern const TextoIdiomas NumeroNaoEncontrado;
extern const TextoIdiomas DataNaoEncontrada;
extern const TextoIdiomas ContinuaPesquisa;
extern const TextoIdiomas ContinuaPesquisaEmitente;
extern const TextoIdiomas FimPesquisa;
extern const TextoIdiomas ValorFinalMenor;
extern const TextoIdiomas RecebemosInvalido;
extern const TextoIdiomas CidadeInvalida;
extern const TextoIdiomas EmitenteInvalido;

// Editing messages.
extern const TextoIdiomas ValorInvalido;
extern const TextoIdiomas PreenchaRecebemos;
extern const TextoIdiomas PreenchaReferente;
extern const TextoIdiomas PreenchaCidade;
extern const TextoIdiomas PreenchaEmitente;
// The words asked for outside Portuguese: the quick receipt's row.
using DadosReciboTexts::PreenchaExtenso;
extern const TextoIdiomas NadaImprimir;
// A print straight to the printer that did not start or failed.
extern const TextoIdiomas ImpressaoFalhou;
extern const TextoIdiomas ConfirmaExclusao;
extern const TextoIdiomas ConfirmaExclusaoSelecionados;

// Positions and widths that change by language (pixels); -1 keeps the
// design value, given in column P.
using Posicao = PosicaoControle;
const QList<Posicao> &Posicoes();

} // namespace ReciboConsultaTexts
