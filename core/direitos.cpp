/*
 * Stores the rights check in a function-local static; while it is empty, every menu item is
 * allowed.
 */
#include "core/direitos.h"

namespace {
VerificaDireito &verificacao()
{
    static VerificaDireito v;
    return v;
}
} // namespace

bool TemDireito(const QString &itemMenu)
{
    return !verificacao() || verificacao()(itemMenu);
}

void DefineVerificacaoDireitos(VerificaDireito verifica)
{
    verificacao() = std::move(verifica);
}
