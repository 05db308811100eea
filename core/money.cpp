#include "core/money.h"

#include <QtNumeric>

#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Amounts are read as a magnitude and signed at the end: the lowest amount
// has no positive counterpart, so the limit depends on the sign.
quint64 magnitudeLimit(bool negative)
{
    const quint64 max = quint64(std::numeric_limits<qint64>::max());
    return negative ? max + 1 : max;
}

// magnitude * 10 + digit, refusing what goes past the limit.
bool appendDigit(quint64 &magnitude, QChar digit, quint64 limit)
{
    const quint64 d = digit.unicode() - u'0';
    if (magnitude > (limit - d) / 10)
        return false;
    magnitude = magnitude * 10 + d;
    return true;
}

qint64 signedAmount(quint64 magnitude, bool negative)
{
    // Two's complement: 0 - 2^63 is the lowest amount.
    return negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

QString groupThousands(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.left(first);
    for (qsizetype i = first; i < digits.size(); i += 3) {
        out += u'.';
        out += digits.mid(i, 3);
    }
    return out;
}

} // namespace

std::optional<Money> Money::parse(QStringView text)
{
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text = text.mid(1);
    }
    const qsizetype comma = text.indexOf(u',');
    const QStringView whole = comma < 0 ? text : text.left(comma);
    const QStringView decimals = comma < 0 ? QStringView() : text.mid(comma + 1);
    if (decimals.size() > 2 || (whole.isEmpty() && decimals.isEmpty()))
        return std::nullopt;

    const quint64 limit = magnitudeLimit(negative);
    quint64 cents = 0;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QChar c = whole[i];
        if (c == u'.') {
            // A thousands point stands between two digits.
            if (i == 0 || i + 1 == whole.size() || !isDigit(whole[i + 1]))
                return std::nullopt;
            continue;
        }
        if (!isDigit(c) || !appendDigit(cents, c, limit))
            return std::nullopt;
    }
    for (qsizetype i = 0; i < 2; ++i) {
        const QChar c = i < decimals.size() ? decimals[i] : QChar(u'0');
        if (!isDigit(c) || !appendDigit(cents, c, limit))
            return std::nullopt;
    }
    return Money(signedAmount(cents, negative));
}

std::optional<Money> Money::fromDecimalText(QStringView text)
{
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Mantissa digits, where the point stands in them, and the exponent
    // (the driver writes large values as "1e+06").
    QString digits;
    qsizetype pointAt = -1;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c))
            digits += c;
        else if (c == u'.' && pointAt < 0)
            pointAt = digits.size();
        else
            break;
    }
    if (digits.isEmpty())
        return std::nullopt;
    int exponent = 0;
    if (i < text.size()) {
        if (text[i] != u'e' && text[i] != u'E')
            return std::nullopt;
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || exponent > 40 || exponent < -40)
            return std::nullopt;
    }
    // Value = digits * 10^(shift); we want cents, so two places more.
    const qsizetype intDigits = pointAt < 0 ? digits.size() : pointAt;
    const qsizetype centsEnd = intDigits + exponent + 2; // digits before this are whole cents
    const quint64 limit = magnitudeLimit(negative);
    quint64 cents = 0;
    for (qsizetype k = 0; k < centsEnd; ++k) {
        const QChar c = k < digits.size() ? digits[k] : QChar(u'0');
        if (!appendDigit(cents, c, limit))
            return std::nullopt;
    }
    // Anything past the cents rounds half away from zero, as the driver does.
    if (centsEnd >= 0 && centsEnd < digits.size() && digits[centsEnd] >= u'5') {
        if (cents == limit)
            return std::nullopt;
        ++cents;
    }
    return Money(signedAmount(cents, negative));
}

std::optional<Money> Money::fromSqlValue(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == qMetaTypeId<Money>())
        return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double scaled = std::round(value.toDouble() * 100.0);
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
            return std::nullopt;
        return Money(qint64(scaled));
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        qint64 cents;
        if (qMulOverflow(value.toLongLong(), qint64(100), &cents))
            return std::nullopt;
        return Money(cents);
    }
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return fromDecimalText(text);
}

QString Money::toString(Format format) const
{
    // Work on the magnitude as unsigned so the lowest value formats too.
    const quint64 magnitude = m_cents < 0 ? quint64(0) - quint64(m_cents) : quint64(m_cents);
    const QString whole = QString::number(magnitude / 100);
    const quint64 rest = magnitude % 100;
    QString out;
    if (m_cents < 0)
        out += u'-';
    out += format == Grouped ? groupThousands(whole) : whole;
    out += u',';
    out += QChar(u'0' + char16_t(rest / 10));
    out += QChar(u'0' + char16_t(rest % 10));
    return out;
}

QString Money::toDecimalText() const
{
    QString out = toString(Plain);
    out.replace(u',', u'.');
    return out;
}
