#pragma once

#include "core/idioma.h"

// Texts of the entry form: captions, hints, column titles, words and
// messages, one row per element, a column per language (P, I, E, F, T).
// A null column keeps the design (Portuguese) text in that language.
namespace LancamentoTexts {

// --- window and tool bar -------------------------------------------------------
extern const TextoIdiomas Janela;
struct Botao
{
    const char *objeto;
    TextoIdiomas legenda;
    TextoIdiomas dica;
};
extern const Botao Botoes[13];      // the tool bar, left to right, and Sair
extern const TextoIdiomas GrupoConta;
extern const TextoIdiomas DicaContaCodigo;
extern const TextoIdiomas DicaContaPesquisa;
extern const TextoIdiomas DicaContaConsulta;
extern const TextoIdiomas Navegador[4]; // first, prior, next, last

// --- grid ----------------------------------------------------------------------
extern const TextoIdiomas TituloColuna[11];

// --- editor --------------------------------------------------------------------
extern const TextoIdiomas AbaLancamento;       // the save's caption of the entry tab
extern const TextoIdiomas AbaInclui;           // StatusBotoes "3"
extern const TextoIdiomas AbaAltera;           // StatusBotoes "4"
extern const TextoIdiomas AbaObservacao;
extern const TextoIdiomas RotuloMovimento;
extern const TextoIdiomas RotuloEfetivacao;
extern const TextoIdiomas RotuloParcelas;
extern const TextoIdiomas RotuloSubCategoria;
extern const TextoIdiomas RotuloCategoria;
extern const TextoIdiomas RotuloDescricao;     // empty description
extern const TextoIdiomas RotuloDescricaoContagem[2]; // before and after n
extern const TextoIdiomas RotuloValorPrevisto;
extern const TextoIdiomas RotuloValorRealizado;
extern const TextoIdiomas RotuloDebitoCredito;
extern const TextoIdiomas RotuloBaixarInclusao;
extern const TextoIdiomas RotuloBaixadoAlteracao;
extern const TextoIdiomas DicaDescricao;       // the description's prompt
struct Dica
{
    const char *objeto;
    TextoIdiomas texto;
};
extern const Dica DicasEditor[12];

// --- words ---------------------------------------------------------------------
extern const TextoIdiomas Debito;
extern const TextoIdiomas Credito;
extern const TextoIdiomas Sim;
extern const TextoIdiomas Nao;
extern const TextoIdiomas SufixoParcela;
extern const TextoIdiomas SemCategoria;

extern const TextoIdiomas DicaObservacao;

// --- find panel ----------------------------------------------------------------
extern const TextoIdiomas GrupoPesquisa;
extern const Botao Pesquisa[6];     // the six radio buttons: caption and hint
extern const TextoIdiomas ValorInicialAValorFinal;
extern const Dica DicasPesquisa[10];

// --- popup menu ----------------------------------------------------------------
extern const Dica Popup[5];

// --- messages ------------------------------------------------------------------
extern const TextoIdiomas ContaInvalida;
extern const TextoIdiomas ContaNaoCadastrada;
extern const TextoIdiomas ParcelaInvalida;          // the save
extern const TextoIdiomas ParcelasInvalida;         // the subcategory clicked
extern const TextoIdiomas SubCategoriaInvalida;
extern const TextoIdiomas CategoriaInvalida;
extern const TextoIdiomas DescricaoInvalida;        // the save
extern const TextoIdiomas DescricaoInvalidaValor;   // a value clicked
extern const TextoIdiomas DebitoCreditoIndefinido;
extern const TextoIdiomas BaixadoIndefinido;
extern const TextoIdiomas CategoriaNaoCadastrada;
extern const TextoIdiomas CategoriaNaoCadastradaEnter; // Enter in the field
extern const TextoIdiomas SubCategoriaNaoCadastrada;
extern const TextoIdiomas PerguntaNumeroParcela;
// The listing could not be read; the database's text follows.
extern const TextoIdiomas ListagemNaoLida;

// --- the order in words and the description hint --------------------------------
struct OrdemColuna
{
    const char *contem[5];      // what the title contains (the first null ends)
    bool primeiroCaractereI;    // the image column: the title starts with "I"
    TextoIdiomas crescente;
    TextoIdiomas decrescente;
};
extern const OrdemColuna Ordens[11];
extern const TextoIdiomas DicaDataMovimento;
extern const TextoIdiomas DicaDataEfetivacao;
extern const TextoIdiomas DicaDescricaoLancamento;

// The first column's title with the ascending mark after an account load.
extern const TextoIdiomas TituloDataMovimentoCrescente;

} // namespace LancamentoTexts
