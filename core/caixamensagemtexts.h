#pragma once

#include "core/idioma.h"
#include "core/tiposmensagem.h"

// Texts of the message box, one row per element, a column per language
// (P, I, E, F, T).
namespace CaixaMensagemTexts {

// A button's action, its result code and its caption by language; where a
// language has no word of its own the Portuguese caption stays.
struct AcaoCaixa
{
    const char *nome;
    int resultado;
    TextoIdiomas legenda;
};

inline constexpr int QuantidadeAcoes = 7;
extern const AcaoCaixa Acoes[QuantidadeAcoes];

// The box's title.
extern const TextoIdiomas Titulo;

} // namespace CaixaMensagemTexts
