#pragma once

#include <QVariant>

// The one-letter switches of the settings row (MOSTRASITE, ESCONDEBOTOES,
// ESCONDESENHA, CORRIGE_SEQUENCIAL) count as set only when they hold exactly
// 'S'; no value, an empty text, 'N' or anything else is not set.
inline bool ChaveLigada(const QVariant &valor)
{
    return !valor.isNull() && valor.toString() == QLatin1String("S");
}
