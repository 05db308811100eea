#pragma once

#include <QString>

#include <functional>

// The one rights check every window opening goes through: whether the
// logged-in user may use the main-menu item of that object name ("Contas1",
// "Configuracoes", ...). A run without login has every right.
bool TemDireito(const QString &itemMenu);

// The login layer answers the check once a user has logged in; an empty
// function gives every right again.
using VerificaDireito = std::function<bool(const QString &itemMenu)>;
void DefineVerificacaoDireitos(VerificaDireito verifica);
