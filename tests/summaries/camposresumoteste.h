#pragma once

#include "platform/clientdataset.h"

#include <QList>

// The eleven fields of cds_Resumos as the data module declares them, for
// summaries made in memory.
inline QList<FieldDef> camposResumo()
{
    return {FieldDef::fixedText(QStringLiteral("DIAMESANO"), 32, true), FieldDef::fixedText(QStringLiteral("DATORD"), 10, true),
            FieldDef::integer(QStringLiteral("CONTA"), true),           FieldDef::integer(QStringLiteral("CATEG"), true),
            FieldDef::text(QStringLiteral("DESOCO"), 100),              FieldDef::decimal(QStringLiteral("CREDITO")),
            FieldDef::decimal(QStringLiteral("DEBITO")),                FieldDef::decimal(QStringLiteral("SALDO")),
            FieldDef::decimal(QStringLiteral("SALDOMOV"), 2, true),     FieldDef::decimal(QStringLiteral("SALDOEFE"), 2, true),
            FieldDef::integer(QStringLiteral("SUBCATEG"), true)};
}
