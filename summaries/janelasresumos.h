#pragma once

#include "core/registrojanelas.h"

// The windows the period query opens over its current query: the charts.
void RegistraJanelasResumos(const RegistraJanela &registra);
