#pragma once

#include "core/idioma.h"

// Texts of the bank reconciliation window (OFX statement import):
// captions, hints, column titles, names and messages, one row per element,
// a column per language (P, I, E, F, T).
namespace ImportacaoOFXTexts {

extern const TextoIdiomas Janela;
extern const TextoIdiomas Navegador[4];   // first, prior, next, last
extern const TextoIdiomas Sair;
extern const TextoIdiomas DicaSair;
extern const TextoIdiomas GrupoConta;
extern const TextoIdiomas DicaContaCodigo;
extern const TextoIdiomas DicaContaPesquisa;
extern const TextoIdiomas DicaContaConsulta;
extern const TextoIdiomas GrupoArquivo;
extern const TextoIdiomas DicaArquivo;
extern const TextoIdiomas DicaEscolheArquivo;
extern const TextoIdiomas Importar;
extern const TextoIdiomas DicaImportar;
extern const TextoIdiomas DicaMarcaDesmarca;
extern const TextoIdiomas Aviso1;
extern const TextoIdiomas Aviso2;
extern const TextoIdiomas TituloColuna[3];  // date, memo, amount ("D/C" in every language)
extern const TextoIdiomas Conciliacao;
extern const TextoIdiomas DicaConciliacao;
extern const TextoIdiomas Cancelar;
extern const TextoIdiomas DicaCancelar;
extern const TextoIdiomas MarcaTodos;
extern const TextoIdiomas DesmarcaTodos;

// The file dialog.
extern const char *const TituloDialogoArquivo;  // "Abre Arquivos OFX"
extern const char *const FiltroDialogoArquivo;  // "Arquivos OFX (*.ofx)"

// Rows 0 of the category and subcategory registers.
extern const TextoIdiomas SemCategoria;
extern const TextoIdiomas SemSubCategoria;

// Messages.
extern const TextoIdiomas ContaDeveSerDefinida;
extern const TextoIdiomas ArquivoNaoEncontrado;
extern const TextoIdiomas ArquivoInvalido;
extern const TextoIdiomas ContaInvalida;
extern const TextoIdiomas ContaNaoCadastrada;
extern const TextoIdiomas NadaMarcado;
extern const TextoIdiomas Concluida;
// The word before the line number of an unreadable line.
extern const TextoIdiomas Linha;

} // namespace ImportacaoOFXTexts
