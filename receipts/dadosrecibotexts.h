#pragma once

#include "core/idioma.h"
#include "core/textocontrole.h"

#include <QList>

// Texts of the quick receipt "Dados Recibo", one row per element, a column
// per language (P, I, E, F, T). A null column keeps the design text.
namespace DadosReciboTexts {

// Captions and hints by object name (the window's own row sets its title).
const QList<TextoControle> &Controles();

extern const TextoIdiomas Emitente;      // the issuer placeholder
extern const TextoIdiomas Cidade;        // the city placeholder
extern const TextoIdiomas Clareza;       // the closing sentence (shown in P only)

// The checks of the print button, in order.
extern const TextoIdiomas ValorInvalido;
extern const TextoIdiomas PreenchaExtenso;
extern const TextoIdiomas PreenchaRecebemos;
extern const TextoIdiomas PreenchaReferente;
extern const TextoIdiomas PreenchaCidade;

// Positions that change by language (pixels): -1 keeps the design value of
// column P.
using Posicao = PosicaoControle;
const QList<Posicao> &Posicoes();

} // namespace DadosReciboTexts
