#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <optional>

// An exact amount of money in cents. Every amount the program reads, sums,
// shows or stores goes through this type; doubles never carry money.
//
// Text forms:
// - display and money edits: decimal comma, thousands points ("1.234,56",
//   "-1.234,56"), whatever the system locale says;
// - the database: NUMERIC as decimal text with a point ("1234.56"), which is
//   how the driver hands it over with high precision and how we bind it.
class Money
{
public:
    // "###,###,##0.00" (thousands points) or "#########0.00" (none).
    enum Format { Grouped, Plain };

    // The largest amount the database's amount columns keep exactly
    // (NUMERIC of 14 digits, two of them decimals): 999.999.999.999,99.
    static constexpr qint64 MaxStoredCents = 99'999'999'999'999;

    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    constexpr qint64 cents() const { return m_cents; }
    constexpr bool isZero() const { return m_cents == 0; }
    // Whether an amount column keeps this amount as it is.
    constexpr bool fitsColumn() const { return m_cents >= -MaxStoredCents && m_cents <= MaxStoredCents; }

    // Reads what a money edit holds: an optional leading minus, digits with
    // optional thousands points between them, at most one comma and at most
    // two decimals ("1.234,5", ",50", "12,", "-0,07"). A point is never a
    // decimal separator. Anything else, and amounts beyond the range of the
    // type, give no value; nothing is half-read.
    static std::optional<Money> parse(QStringView text);

    // Reads the database's decimal text: optional minus, digits, optional
    // point and decimals ("1234.5", "-0.07", "12"). Decimals beyond the
    // second must be zeros.
    static std::optional<Money> fromDecimalText(QStringView text);

    // Reads a value as the SQL driver returns it: decimal text (high
    // precision), a double (rounded to the cent) or an integer (whole units).
    // NULL, and anything unreadable, give no value.
    static std::optional<Money> fromSqlValue(const QVariant &value);

    // "1.234,56" / "1234,56"; negative amounts start with a minus.
    QString toString(Format format = Grouped) const;
    // "1234.56": the database's form.
    QString toDecimalText() const;
    // The value to bind to a statement parameter (decimal text; exact).
    QVariant toSqlValue() const { return toDecimalText(); }

    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money &operator+=(Money o) { m_cents += o.m_cents; return *this; }
    constexpr Money &operator-=(Money o) { m_cents -= o.m_cents; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr Money operator*(Money a, qint64 n) { return Money(a.m_cents * n); }
    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}
    qint64 m_cents = 0;
};

Q_DECLARE_METATYPE(Money)
