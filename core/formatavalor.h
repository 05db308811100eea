#pragma once

#include <QString>
#include <QVariant>

// The longest amount an entry holds, as shown: the room that grids, totals
// and printed columns are laid out for.
inline QString MaiorValorLancamento()
{
    return QStringLiteral("-999.999.999,99");
}

// Normalises the text of a money edit to two decimals after a comma:
// "" -> "0,00", "12" -> "12,00", "," -> "0,00", ",5" -> "0,50",
// ",555" -> "0,55", "12,5" -> "12,50", "12," -> "12,00", "12,345" -> "12,34".
// Further decimals are cut, not rounded; thousands points stay as typed.
QString FormataValorEdit(const QString &texto);

// Display text of an amount column that may hold no value (the credit and
// debit columns of the period listing): empty for no value, otherwise the
// amount with two decimals and thousands points ("1.234,56").
QString formataValor(const QVariant &valor);

// Display text of the amount column of the imported statement lines: empty
// when the column's text is empty, otherwise as formataValor.
QString cds_ImportacaoOFXMOV_VALREAGetText(const QVariant &valor);
