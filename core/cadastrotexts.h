#pragma once

#include "core/idioma.h"

// Texts of the three register windows (accounts, categories, subcategories)
// and of their messages, one row per element, a column per language (P, I,
// E, F, T), kept as the windows were designed, typos included. A null cell
// means the language has no text of its own there: the window keeps its
// Portuguese design text.
namespace CadastroTexts {

// Texts that depend on the register; Textos[] is indexed by the register
// (accounts, categories, subcategories).
struct TextosCadastro
{
    TextoIdiomas legendaJanela;
    TextoIdiomas incluir, incluirDica;
    TextoIdiomas editar, editarDica;
    TextoIdiomas excluir, excluirDica;
    TextoIdiomas cancelar, cancelarDica;
    TextoIdiomas gravar, gravarDica;
    TextoIdiomas pesquisar, pesquisarDica;
    TextoIdiomas imprimir, imprimirDica;
    TextoIdiomas excelDica;
    TextoIdiomas sair, sairDica;
    TextoIdiomas navegadorDica, navegadorPrimeiro, navegadorAnterior, navegadorProximo, navegadorUltimo;
    TextoIdiomas tituloCodigo, tituloNome, tituloObservacao;
    int larguraCodigo[5]; // 0: the grid's default width
    int larguraNome[5];
    TextoIdiomas caixaPesquisa, rotuloPesquisa, botaoPesquisaDica, campoPesquisaDica;
    TextoIdiomas rotuloCodigo, campoCodigoDica, rotuloNome, campoNomeDica, campoObservacaoDica;
    TextoIdiomas abaNavegando, abaIncluindo, abaAlterando;
    TextoIdiomas dicaAbertura;        // the grid's hint when the window opens
    TextoIdiomas ordemCodigoCrescente, ordemCodigoDecrescente;
    TextoIdiomas ordemObservacaoDecrescente; // two registers word it their own way
};
extern const TextosCadastro Textos[3];

// Shared by the three registers.
extern const TextoIdiomas ordemNomeCrescente, ordemNomeDecrescente;
extern const TextoIdiomas ordemObservacaoCrescente;
extern const TextoIdiomas abaObservacao; // caption of the observation tab

// Messages, by register.
struct MensagensCadastro
{
    TextoIdiomas invalido;
    TextoIdiomas codigoExisteInclusao;
    TextoIdiomas codigoExisteAlteracao;
    TextoIdiomas alteracaoRecusada;
    TextoIdiomas naoGravado;
    TextoIdiomas confirmaExclusao;
    TextoIdiomas exclusaoRecusada;
    TextoIdiomas codigoZeroNaoEditavel;   // not for accounts
    TextoIdiomas codigoZeroNaoExcluivel;  // not for accounts
    TextoIdiomas pesquisaInvalida;
    TextoIdiomas naoEncontrado;
};
extern const MensagensCadastro Mensagens[3];

} // namespace CadastroTexts
