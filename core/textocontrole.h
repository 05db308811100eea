#pragma once

#include "core/idioma.h"

// One text of a window's control in the five languages: the control's
// object name (the window's own name for its caption), whether it is the
// caption or the hint, and the texts.
struct TextoControle
{
    enum Tipo { Legenda, Dica };
    const char *controle;
    Tipo tipo;
    TextoIdiomas texto;
};

// Where a window's control stands and how wide it is in each of the five
// languages (pixels), by the control's object name; -1 keeps the value of
// column P, and -1 there keeps the design value.
struct PosicaoControle
{
    const char *controle;
    int esquerda[5];
    int largura[5];
};
