#pragma once

// A small book for the account balances: four accounts (3 without entries)
// and entries placed around two limit dates, 14 and 15/03/2024: one on the
// limit date, one in January 1900, one without an effective date, one whose
// effective date lies after the limits, one after both, one not posted.

#include "tests/helpers/modulodados.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace SaldoContasTeste {

inline bool conta(ModuloDados &m, int codigo, const QString &nome)
{
    return m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (?, ?)"), {codigo, nome});
}

// One entry; a null datefe leaves the effective date empty.
inline bool lancamento(ModuloDados &m, int seq, int conta, const QDate &datmov, const QDate &datefe,
                       const QString &debcre, const QString &valpre, const QString &valrea,
                       const QString &baixado = QStringLiteral("S"))
{
    return m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, "
                                    "MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE, "
                                    "MOV_BAIXADO) values (?, ?, ?, 0, 0, 'ENTRY', ?, ?, ?, ?, ?)"),
                     {conta, datmov, datefe.isValid() ? QVariant(datefe) : QVariant(QMetaType::fromType<QDate>()),
                      valpre, valrea, debcre, seq, baixado});
}

inline bool livro(ModuloDados &m)
{
    const QDate nulo;
    return conta(m, 2, QStringLiteral("BANCO")) && conta(m, 3, QStringLiteral("CAIXA"))
           && conta(m, 4, QStringLiteral("POUPANCA"))
           && lancamento(m, 1, 1, QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("C"), QStringLiteral("100.00"),
                         QStringLiteral("90.50"))
           && lancamento(m, 2, 1, QDate(1900, 1, 5), QDate(1900, 1, 5), QStringLiteral("C"), QStringLiteral("7.00"),
                         QStringLiteral("7.00"))
           && lancamento(m, 3, 1, QDate(2024, 3, 1), nulo, QStringLiteral("D"), QStringLiteral("30.00"),
                         QStringLiteral("25.25"), QStringLiteral("N"))
           && lancamento(m, 4, 2, QDate(2024, 3, 10), QDate(2024, 3, 20), QStringLiteral("D"), QStringLiteral("50.00"),
                         QStringLiteral("60.00"))
           && lancamento(m, 5, 2, QDate(2024, 3, 16), QDate(2024, 3, 16), QStringLiteral("C"),
                         QStringLiteral("1000.00"), QStringLiteral("1000.00"))
           && lancamento(m, 6, 4, QDate(2024, 2, 1), QDate(2024, 2, 1), QStringLiteral("C"), QStringLiteral("0.01"),
                         QStringLiteral("0.02"), QStringLiteral("N"));
}

} // namespace SaldoContasTeste
