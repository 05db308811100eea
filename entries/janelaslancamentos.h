#pragma once

#include "core/registrojanelas.h"

// The entry form with its pictures and the bank statement import.
void RegistraJanelasLancamentos(const RegistraJanela &registra);
