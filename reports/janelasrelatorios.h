#pragma once

#include "core/registrojanelas.h"

// The period query's print and spreadsheet buttons: the print dialog.
void RegistraJanelasRelatorios(const RegistraJanela &registra);
