#pragma once

#include "core/idioma.h"

#include <QString>

// Texts of the lookup dialog, one row per element, a column per language
// (P, I, E, F, T), kept verbatim. A null cell: the dialog keeps its
// Portuguese design text (or has no hint).
namespace PesquisaTexts {

// By register (accounts, categories, subcategories).
struct TextosRegistro
{
    TextoIdiomas botaoCadastro;    // caption and hint of the register button
    int larguraBotao[5];
    TextoIdiomas tituloCodigo;
    TextoIdiomas tituloNome;
};
extern const TextosRegistro Registros[3];

// By language only.
extern const TextoIdiomas caixaPesquisa;
extern const TextoIdiomas rotuloPesquisa;
extern const TextoIdiomas botaoSair;
extern const TextoIdiomas botaoSairDica;
// The list could not be read; the database's own text follows.
extern const TextoIdiomas pesquisaRecusada;

} // namespace PesquisaTexts
