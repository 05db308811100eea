#pragma once

#include "core/idioma.h"

// Texts of the duplicate dialog: one row per element, a column per language
// (P, I, E, F, T).
namespace DuplicacaoTexts {

extern const TextoIdiomas Janela;
struct Texto
{
    const char *objeto;
    TextoIdiomas texto;
};
extern const Texto Rotulos[4];   // the four labels' captions
extern const Texto Dicas[6];     // the hints of the fields and buttons

} // namespace DuplicacaoTexts
