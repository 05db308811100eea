#pragma once

#include <functional>

// Whether the system reports a connection to the Internet. A state the
// system cannot tell ("unknown", no network backend) counts as connected:
// the browser or the mail server then gives the real answer.
bool HaConexaoInternet();

// Tests answer the check themselves; an empty function asks the system again.
void DefineVerificacaoInternet(std::function<bool()> verifica);
