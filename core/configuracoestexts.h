#pragma once

#include "core/textocontrole.h"

#include <QList>

// Texts of the settings window, one row per element, a column per language
// (P, I, E, F, T).
namespace ConfiguracoesTexts {

// Captions and hints of the window's controls.
extern const QList<TextoControle> Controles;

// Items of the two combo boxes.
extern const TextoIdiomas Debito;
extern const TextoIdiomas Credito;
extern const TextoIdiomas Sim;
extern const TextoIdiomas Nao;

// The five language labels: a row per language named, the text in the
// current language; Maiusculo the chosen one's form.
extern const TextoIdiomas NomeIdioma[5];
extern const TextoIdiomas NomeIdiomaMaiusculo[5];

// Title of the folder browser.
extern const TextoIdiomas TituloPastaBackup;

// Messages.
extern const TextoIdiomas EmailInvalido;       // type 64
extern const TextoIdiomas PrivilegiosImagem;   // type 64
extern const TextoIdiomas PerguntaSalvar;      // type 36
extern const TextoIdiomas PerguntaIdioma;      // type 36
// A chosen logo file that is not a JPEG picture; the file name follows.
extern const TextoIdiomas ImagemInvalida;

// The names of the reserved rows of code 0 in each language.
extern const TextoIdiomas SemCategoria;
extern const TextoIdiomas SemSubCategoria;

// The picture open dialog's filter.
inline constexpr const char *FiltroImagem = "JPEG Image File (*.jpg *.jpeg)";
// The product name proposed while the header text is empty.
inline constexpr const char *NomeProduto = "Velmora";
inline constexpr const char *LogoMarcaOuLogoTipo = "LogoMarca ou LogoTipo";

// The maintenance codes' messages, Portuguese in every language.
namespace Manutencao {
inline constexpr const char *Titulo = "Atenção";
inline constexpr const char *Lista
    = "5 - Esconde nome site\r6 - Esconde Botões\r7 - Esconde Senha\r8 - Corrige Sequencial\r";
inline constexpr const char *MostrarSite = "Mostrar Site";
inline constexpr const char *EsconderSite = "Esconder Site";
inline constexpr const char *EsconderBotoes = "Esconder Botões";
inline constexpr const char *MostrarBotoes = "Mostrar Botões";
inline constexpr const char *EsconderSenha = "Esconder Senha";
inline constexpr const char *MostrarSenha = "Mostrar Senha";
inline constexpr const char *MostrarCorrige = "Mostrar Corrigir Sequencial";
inline constexpr const char *EsconderCorrige = "Esconder Corrigir Sequencial";
} // namespace Manutencao

} // namespace ConfiguracoesTexts
