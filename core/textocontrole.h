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
