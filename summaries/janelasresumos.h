#pragma once

#include "core/registrojanelas.h"

// The windows the period query opens over its current query: the charts;
// and its summary panel.
void RegistraJanelasResumos(const RegistraJanela &registra);
