#pragma once

#include "core/textocontrole.h"

#include <QList>

// Texts of the user-messages window, one row per element, a column per
// language (P, I, E, F, T).
namespace SuporteTecnicoTexts {

extern const QList<TextoControle> Controles;
extern const TextoIdiomas Explicacao;    // lbl_TextoExplicativoSuporteTecnico
extern const TextoIdiomas SemConexao;    // type 64
extern const TextoIdiomas MensagemVazia; // type 64
extern const TextoIdiomas SemEndereco;   // type 64
extern const TextoIdiomas Enviado;       // type 64
// The error box of a sending that failed while connecting; the reason follows.
extern const TextoIdiomas ErroConexao;

// The failure dialog of a sending that failed once connected: the error's
// name and its text, in every language.
inline constexpr const char *Falha = "Failed!\r[%1] %2";

// The subject words of the five kinds, the same in every language.
inline constexpr const char *Assuntos[5] = {"SUPORTE TÉCNICO", "CRÍTICAS", "SUGESTÕES", "OPINIÕES", "CONTATO"};
inline constexpr const char *NomeRemetente = "Velmora";

} // namespace SuporteTecnicoTexts
