#pragma once

#include "core/idioma.h"

// Texts of the image window and of the printout of one image, one row per
// element, a column per language (P, I, E, F, T).
namespace ImagensTexts {

extern const TextoIdiomas Janela;

struct Botao
{
    const char *objeto;
    TextoIdiomas legenda;
    TextoIdiomas dica;
};
// Add, edit, delete, cancel, save, print, save to file, exit.
extern const Botao Botoes[8];
// The slot selectors: caption and hint, each followed by the slot's number.
extern const TextoIdiomas Seletor;
extern const TextoIdiomas DicaSeletor;
extern const TextoIdiomas GrupoDescricaoLancamento;
extern const TextoIdiomas GrupoDescricaoRecibo;
extern const TextoIdiomas GrupoObservacao;
extern const TextoIdiomas DicaObservacao;

struct Dica
{
    const char *objeto;
    TextoIdiomas texto;
};
// The standard size and the eight pan buttons.
extern const Dica DicasVisor[9];
extern const char *const DicaZoomMenos;
extern const char *const DicaZoomMais;

// --- messages --------------------------------------------------------------
extern const TextoIdiomas ConfirmaExclusao;     // followed by the slot and " ?"
extern const TextoIdiomas ErroGravacao;         // the picture could not be prepared
extern const TextoIdiomas ErroRecuperacao;      // save to file failed
extern const TextoIdiomas HouveMudanca;
extern const TextoIdiomas ArquivoInvalido;
extern const TextoIdiomas ImagemGrandeDemais;

// --- the printout of one image ---------------------------------------------
extern const TextoIdiomas ImpressaoDescricaoLancamento;
extern const TextoIdiomas ImpressaoDescricaoRecibo;
extern const TextoIdiomas ImpressaoImagem;      // followed directly by the slot
extern const TextoIdiomas ImpressaoObservacao;

} // namespace ImagensTexts
