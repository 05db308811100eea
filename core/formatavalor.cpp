/*
 * Turns money text and values into display text: the edit normaliser works on the typed string
 * alone, while the column formatters go through Money and fall back to the variant's own text when
 * it does not read as an amount.
 */
#include "core/formatavalor.h"

#include "core/money.h"

QString FormataValorEdit(const QString &texto)
{
    const QString t = texto.trimmed();
    const qsizetype virgula = t.indexOf(u',');
    if (virgula < 0)
        return t.isEmpty() ? QStringLiteral("0,00") : t + QStringLiteral(",00");
    if (virgula == 0) {
        if (t.mid(1, 2).trimmed().isEmpty())
            return QStringLiteral("0,00");
        if (t.size() == 2)
            return QStringLiteral("0,") + t.at(1) + u'0';
        return QStringLiteral("0,") + t.mid(1, 2);
    }
    const qsizetype depois = t.size() - virgula - 1;
    if (depois == 0)
        return t + QStringLiteral("00");
    if (depois == 1)
        return t + u'0';
    // Keeps the integer part, the comma and the first two decimals: "12,345" gives "12," plus
    // "34".
    return t.left(virgula + 1) + t.mid(virgula + 1, 2);
}

QString formataValor(const QVariant &valor)
{
    if (valor.isNull())
        return QString();
    if (const auto quantia = Money::fromSqlValue(valor))
        return quantia->toString(Money::Grouped);
    return valor.toString();
}

QString cds_ImportacaoOFXMOV_VALREAGetText(const QVariant &valor)
{
    if (valor.toString().isEmpty())
        return QString();
    return formataValor(valor);
}
