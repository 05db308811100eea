#pragma once

#include "core/textocontrole.h"

#include <QList>

// Texts of the backup window, one row per element, a column per language.
namespace BackupTexts {

extern const QList<TextoControle> Controles;
extern const TextoIdiomas Sucesso;           // type 64
extern const TextoIdiomas PastaInexistente;  // type 64
// The copy could not be made; the reason follows. The earlier copy stays.
extern const TextoIdiomas Falhou;

} // namespace BackupTexts
