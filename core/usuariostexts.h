#pragma once

#include "core/idioma.h"

// Texts of the login window, the change of password and the users window,
// one row per element, a column per language (P, I, E, F, T).
namespace UsuariosTexts {

// --- login ------------------------------------------------------------------
extern const TextoIdiomas TituloLogin;
extern const TextoIdiomas RotuloUsuario;
extern const TextoIdiomas RotuloSenha;
extern const TextoIdiomas BotaoEntrar;
extern const TextoIdiomas BotaoCancelar;
extern const TextoIdiomas LoginInvalido;

// --- change of password -------------------------------------------------------
extern const TextoIdiomas TituloTrocaSenha;
extern const TextoIdiomas RotuloSenhaAtual;
extern const TextoIdiomas RotuloNovaSenha;
extern const TextoIdiomas RotuloConfirmaSenha;
extern const TextoIdiomas SenhaInicialDeveSerTrocada;
extern const TextoIdiomas ConfirmacaoNaoConfere;
extern const TextoIdiomas SenhaAtualInvalida;
extern const TextoIdiomas SenhaIgualInicial;
extern const TextoIdiomas SenhaEmBranco;
extern const TextoIdiomas SenhaAlterada;
extern const TextoIdiomas NenhumUsuarioConectado;
extern const TextoIdiomas BotaoOk;

// --- users window -------------------------------------------------------------
extern const TextoIdiomas TituloUsuarios;
extern const TextoIdiomas RotuloNome;
extern const TextoIdiomas RotuloLogin;
extern const TextoIdiomas RotuloEmail;
extern const TextoIdiomas RotuloSenhaUsuario;  // blank keeps the stored one
extern const TextoIdiomas RotuloDireitos;
extern const TextoIdiomas BotaoNovo;
extern const TextoIdiomas BotaoGravar;
extern const TextoIdiomas BotaoExcluir;
extern const TextoIdiomas BotaoSair;
extern const TextoIdiomas MarcaAdministrador;
extern const TextoIdiomas AdministradorProtegido;
extern const TextoIdiomas LoginVazioOuEmUso;
extern const TextoIdiomas ConfirmaExclusao;
extern const TextoIdiomas NaoGravado;  // the database's reason follows

} // namespace UsuariosTexts
