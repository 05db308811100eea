#pragma once

#include "core/registrojanelas.h"

// "Lançamentos por Período".
void RegistraJanelasPeriodo(const RegistraJanela &registra);
