#pragma once

#include "core/idioma.h"

// Texts of the main window, one row per element, a column per language
// (P, I, E, F, T). A null cell keeps the Portuguese text of the design.
namespace FrmPrincipalTexts {

// The text of a row in a language: the Portuguese one where the language
// has none of its own; empty for a code outside the five.
QString texto(const TextoIdiomas &linha, const QString &idioma);

// The window's caption.
inline constexpr const char *Titulo = "Velmora";

// --- MainMenu1, in menu order ---------------------------------------------
struct ItemMenu
{
    const char *nome;    // object name of the menu item
    const char *pai;     // object name of its menu; null for a menu itself
    const char *botao;   // the button that goes with it; null for none
    TextoIdiomas legenda;
};
inline constexpr int QuantidadeItensMenu = 23;
extern const ItemMenu ItensMenu[QuantidadeItensMenu];
// The row of a menu item; null for an unknown name.
const ItemMenu *itemMenu(const QString &nome);

// --- the button bar, left to right ----------------------------------------
struct Botao
{
    const char *nome;      // sbt_...
    const char *rotulo1;   // object name of the upper caption label
    const char *rotulo2;   // object name of the lower caption label
    TextoIdiomas linha1;
    TextoIdiomas linha2;   // empty cell: no lower line
};
inline constexpr int QuantidadeBotoes = 13;
extern const Botao Botoes[QuantidadeBotoes];
const Botao *botao(const QString &nome);

// --- status bar -------------------------------------------------------------
extern const TextoIdiomas PainelSistema;  // followed by the version
extern const TextoIdiomas PainelUsuario;  // followed by the user's name
// Sunday first, as QDate::dayOfWeek() % 7.
extern const TextoIdiomas DiasSemana[7];

// --- start hints --------------------------------------------------------------
extern const TextoIdiomas ProximoAcessoComSenha;  // counter "5"
// r accesses left: prefix + r + suffix.
extern const TextoIdiomas FaltamAcessosAntes;
extern const TextoIdiomas FaltamAcessosDepois;
extern const TextoIdiomas DigiteQuandoSolicitado;
extern const TextoIdiomas DicaUsuario;
extern const TextoIdiomas DicaSenha;

// --- messages ---------------------------------------------------------------
extern const TextoIdiomas TituloMensagem;        // "Atenção", ...
extern const TextoIdiomas SemConexaoInternet;
extern const TextoIdiomas ManualNaoEncontrado;
extern const TextoIdiomas ArquivoManual;         // file name in the program folder
inline constexpr const char *RestauracaoNaoEncontrada = "Pellum.exe Não Encontrado";
inline constexpr const char *TituloRestauracao = "Atenção";

} // namespace FrmPrincipalTexts
