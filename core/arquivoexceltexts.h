#pragma once

#include "core/idioma.h"

// Texts of the spreadsheet file choice, one row per element, a column per
// language (P, I, E, F, T).
namespace ArquivoExcelTexts {

extern const TextoIdiomas MensagemCancelada;   // the dialog was cancelled
extern const TextoIdiomas MensagemSemExtensao; // the name has no ".XLS"
// The file is held by another program; %1: its name without folder, in upper case.
extern const TextoIdiomas MensagemAberto;
// The chosen file is there already; %1: its name without folder.
extern const TextoIdiomas PerguntaSubstituir;
// No program opened the written file; %1: its full path.
extern const TextoIdiomas MensagemGravadoEm;

} // namespace ArquivoExcelTexts
