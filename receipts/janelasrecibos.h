#pragma once

#include "core/registrojanelas.h"

// The receipt register with its pictures, and the period query's quick
// receipt.
void RegistraJanelasRecibos(const RegistraJanela &registra);
