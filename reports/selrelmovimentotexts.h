#pragma once

#include "core/textocontrole.h"

#include <QList>

// Texts of the print dialog "Impressão", by object name (the dialog's own
// name for its caption), a column per language (P, I, E, F, T); a null
// column keeps the design (Portuguese) text.
namespace SelRelMovimentoTexts {

const QList<TextoControle> &Controles();
// Where the radio buttons stand by language (pixels); -1 keeps the design.
const QList<PosicaoControle> &Posicoes();

} // namespace SelRelMovimentoTexts
