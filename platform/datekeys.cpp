#include "platform/datekeys.h"

#include <algorithm>

namespace {

// The highest value of a part and the first digit from which it cannot
// take a second one.
int highest(DateKeyReader::Part part)
{
    return part == DateKeyReader::Day ? 31 : 12;
}

int firstDigitAlone(DateKeyReader::Part part)
{
    return part == DateKeyReader::Day ? 4 : 2;
}

} // namespace

void DateKeyReader::start(const QDate &shown, Part part)
{
    m_shown = shown;
    m_part = part;
    m_first = part;
    m_typed = {};
    m_ended = {};
    m_movedByItself = false;
    m_reading = true;
}

bool DateKeyReader::isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool DateKeyReader::complete(Part part) const
{
    const QString digits = typed(part);
    if (part == Year)
        return digits.size() >= 4;
    if (digits.isEmpty())
        return false;
    return m_ended[part] || digits.size() >= 2 || digits.at(0).digitValue() >= firstDigitAlone(part);
}

bool DateKeyReader::partUnderway() const
{
    return !typed(m_part).isEmpty() && !complete(m_part);
}

void DateKeyReader::moveOn(bool byItself)
{
    if (m_part == Year)
        return;
    m_part = Part(m_part + 1);
    m_movedByItself = byItself;
}

DateKeyReader::Outcome DateKeyReader::digit(int value)
{
    if (!m_reading || value < 0 || value > 9)
        return Outcome::NotMine;
    return typeDigit(value);
}

DateKeyReader::Outcome DateKeyReader::typeDigit(int value)
{
    const QString digits = typed(m_part);
    if (m_part == Year) {
        if (digits.size() >= 4)
            return Outcome::Refused;
        m_typed[Year] = digits + QString::number(value);
        m_movedByItself = false;
        return Outcome::Taken;
    }
    if (digits.isEmpty()) {
        m_typed[m_part] = QString::number(value);
        m_movedByItself = false;
        if (value >= firstDigitAlone(m_part))
            moveOn(true);
        return Outcome::Taken;
    }
    // No day "00" or "35", no month "19".
    const int both = digits.toInt() * 10 + value;
    if (both == 0 || both > highest(m_part))
        return Outcome::Refused;
    m_typed[m_part] = digits + QString::number(value);
    moveOn(true);
    return Outcome::Taken;
}

DateKeyReader::Outcome DateKeyReader::separator()
{
    if (!m_reading)
        return Outcome::NotMine;
    if (typed(m_part).isEmpty() && m_movedByItself) {
        // The part before ended by itself: this separator only closes it.
        m_movedByItself = false;
        return Outcome::Taken;
    }
    if (!typed(m_part).isEmpty())
        m_ended[m_part] = true;
    moveOn(false);
    return Outcome::Taken;
}

DateKeyReader::Outcome DateKeyReader::tab()
{
    if (!m_reading)
        return Outcome::NotMine;
    if (m_part == Year && !(typed(Year).isEmpty() && m_movedByItself))
        return Outcome::Leaves;
    return separator();
}

DateKeyReader::Outcome DateKeyReader::backspace()
{
    if (!m_reading)
        return Outcome::NotMine;
    m_movedByItself = false;
    QString digits = typed(m_part);
    if (digits.isEmpty()) {
        if (m_part == m_first)
            return Outcome::NotMine;
        // Back into the part before; the one left shows the shown date's again.
        m_typed[m_part].reset();
        m_part = Part(m_part - 1);
        digits = typed(m_part);
        if (digits.isEmpty())
            return Outcome::Taken;
    }
    digits.chop(1);
    m_typed[m_part] = digits;
    m_ended[m_part] = false;
    return Outcome::Taken;
}

QDate DateKeyReader::date() const
{
    int year = m_shown.year();
    const QString yearTyped = typed(Year);
    if (!yearTyped.isEmpty()) {
        const int value = yearTyped.toInt();
        year = yearTyped.size() == 4 ? std::max(value, 1) : 2000 + value % 100;
    }
    int month = m_shown.month();
    if (!typed(Month).isEmpty())
        month = std::clamp(typed(Month).toInt(), 1, 12);
    int day = m_shown.day();
    if (!typed(Day).isEmpty())
        day = std::max(typed(Day).toInt(), 1);
    day = std::min(day, QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}
