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

// The digits typed between two separators that a day or a month keeps:
// those it can take, in the order typed; the others are dropped.
QString digitsTaken(DateKeyReader::Part part, const QString &typed)
{
    QString kept;
    for (const QChar c : typed) {
        if (kept.size() >= 2 || (kept.size() == 1 && kept.at(0).digitValue() >= firstDigitAlone(part)))
            break;
        const int both = kept.toInt() * 10 + c.digitValue();
        if (!kept.isEmpty() && (both == 0 || both > highest(part)))
            continue;
        kept += c;
    }
    return kept;
}

} // namespace

void DateKeyReader::start(const QDate &shown, Part part)
{
    m_shown = shown;
    m_now = Reading();
    m_now.part = part;
    m_now.first = part;
    m_fromDay.reset();
    if (part != Day)
        m_fromDay.emplace();
    m_keys.clear();
    m_reading = true;
}

bool DateKeyReader::isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool DateKeyReader::partUnderway() const
{
    return !typed(m_now.part).isEmpty() && !complete(m_now.part);
}

DateKeyReader::Outcome DateKeyReader::readFromDay()
{
    m_now = *m_fromDay;
    m_fromDay.reset();
    return Outcome::Taken;
}

DateKeyReader::Outcome DateKeyReader::digit(int value)
{
    if (!m_reading || value < 0 || value > 9)
        return Outcome::NotMine;
    Outcome outcome = m_now.digit(value);
    if (m_fromDay && m_now.first == Year) {
        // Digits typed into the year clicked are a whole date only once they
        // spell one: a day and a month of two digits each and the year's
        // four. Until then the year keeps its first four digits and drops
        // the others (20245 keeps 2024, 2024555 is no 20/02/4555).
        const bool taken = m_fromDay->digit(value) == Outcome::Taken;
        if (taken && m_fromDay->complete(Year) && m_fromDay->eightDigits()) {
            outcome = readFromDay();
            // The keys are the eight digits, the last one added below.
            m_keys = m_now.digits(Day) + m_now.digits(Month) + m_now.digits(Year).chopped(1);
        } else if (!taken || m_fromDay->complete(Year)) {
            m_fromDay.reset();
        }
    } else if (m_fromDay) {
        // A digit the month clicked refuses (15 as a month) begins no date
        // from there: the keys are day, month and year, as long as the
        // reading from the day takes it and still waits for digits of its
        // year. A reading from the day that cannot take a further digit is
        // no whole date any more.
        const bool wholeYet = m_fromDay->digit(value) == Outcome::Taken && !m_fromDay->complete(Year);
        if (wholeYet && outcome == Outcome::Refused)
            outcome = readFromDay();
        else if (!wholeYet)
            m_fromDay.reset();
    }
    if (outcome == Outcome::Taken)
        m_keys += QChar(u'0' + value);
    return outcome;
}

DateKeyReader::Outcome DateKeyReader::separator()
{
    if (!m_reading)
        return Outcome::NotMine;
    const bool betweenSeparators = readBetweenSeparators();
    m_keys += QLatin1Char('/');
    if (betweenSeparators)
        return Outcome::Taken;
    if (m_fromDay) {
        // A separator after a day and a month; or one after digits of the
        // year clicked, where it ends nothing: the digits before it were a
        // day (15/ from the year), not the start of a year.
        const bool whole = m_fromDay->endsMonth()
                        || (m_now.part == Year && !m_now.digits(Year).isEmpty() && m_fromDay->part != Year);
        m_fromDay->separator();
        if (whole)
            return readFromDay();
    }
    return m_now.separator();
}

DateKeyReader::Outcome DateKeyReader::tab()
{
    if (!m_reading)
        return Outcome::NotMine;
    bool whole = false;
    if (m_fromDay) {
        whole = m_fromDay->endsMonth();
        if (m_fromDay->tab() != Outcome::Taken) {
            m_fromDay.reset();
            whole = false;
        }
    }
    const Outcome outcome = whole ? readFromDay() : m_now.tab();
    if (outcome == Outcome::Taken)
        m_keys += QLatin1Char('\t');
    return outcome;
}

DateKeyReader::Outcome DateKeyReader::backspace()
{
    if (!m_reading)
        return Outcome::NotMine;
    // Digits past the year's four that the year clicked dropped: the keys
    // no longer match what the field holds, and are no whole date.
    if (m_fromDay && m_now.first == Year && m_fromDay->digitCount() > m_now.digits(Year).size())
        m_fromDay.reset();
    const Outcome outcome = m_now.backspace();
    if (outcome == Outcome::Taken) {
        if (m_fromDay)
            m_fromDay->backspace();
        // As the reading does: the last digit, or a separator with the digit
        // before it (back into a part that holds none, only the separator).
        const bool afterSeparator = !m_keys.isEmpty() && !m_keys.back().isDigit();
        m_keys.chop(1);
        if (afterSeparator && !m_keys.isEmpty() && m_keys.back().isDigit())
            m_keys.chop(1);
    }
    return outcome;
}

bool DateKeyReader::readBetweenSeparators()
{
    // One separator (or Tab) typed before this one, with a day and a month
    // of one or two digits around it.
    const auto first = std::find_if(m_keys.cbegin(), m_keys.cend(), [](QChar c) { return !c.isDigit(); });
    if (first == m_keys.cend())
        return false;
    const qsizetype end = first - m_keys.cbegin();
    const QString day = m_keys.left(end);
    const QString month = m_keys.mid(end + 1);
    const auto shortPart = [](const QString &digits) {
        return !digits.isEmpty() && digits.size() <= 2
               && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
    };
    if (!shortPart(day) || !shortPart(month))
        return false;
    Reading whole;
    whole.typed[Day] = digitsTaken(Day, day);
    whole.typed[Month] = digitsTaken(Month, month);
    whole.ended[Day] = whole.ended[Month] = true;
    whole.part = Year;
    m_now = whole;
    m_fromDay.reset();
    return true;
}

bool DateKeyReader::Reading::complete(Part p) const
{
    const QString typedDigits = digits(p);
    if (p == Year)
        return typedDigits.size() >= 4;
    if (typedDigits.isEmpty())
        return false;
    return ended[p] || typedDigits.size() >= 2 || typedDigits.at(0).digitValue() >= firstDigitAlone(p);
}

qsizetype DateKeyReader::Reading::digitCount() const
{
    return digits(Day).size() + digits(Month).size() + digits(Year).size();
}

bool DateKeyReader::Reading::eightDigits() const
{
    return digits(Day).size() == 2 && digits(Month).size() == 2 && digits(Year).size() == 4 && !ended[Day]
           && !ended[Month] && !ended[Year];
}

bool DateKeyReader::Reading::endsMonth() const
{
    if (part == Month)
        return !digits(Month).isEmpty();
    return part == Year && digits(Year).isEmpty() && movedByItself;
}

void DateKeyReader::Reading::moveOn(bool byItself)
{
    if (part == Year)
        return;
    part = Part(part + 1);
    movedByItself = byItself;
}

DateKeyReader::Outcome DateKeyReader::Reading::digit(int value)
{
    const QString typedDigits = digits(part);
    if (part == Year) {
        if (typedDigits.size() >= 4)
            return Outcome::Refused;
        typed[Year] = typedDigits + QString::number(value);
        movedByItself = false;
        return Outcome::Taken;
    }
    if (typedDigits.isEmpty()) {
        typed[part] = QString::number(value);
        movedByItself = false;
        if (value >= firstDigitAlone(part))
            moveOn(true);
        return Outcome::Taken;
    }
    // No day "00" or "35", no month "19".
    const int both = typedDigits.toInt() * 10 + value;
    if (both == 0 || both > highest(part))
        return Outcome::Refused;
    typed[part] = typedDigits + QString::number(value);
    moveOn(true);
    return Outcome::Taken;
}

DateKeyReader::Outcome DateKeyReader::Reading::separator()
{
    if (digits(part).isEmpty() && movedByItself) {
        // The part before ended by itself: this separator only closes it.
        movedByItself = false;
        return Outcome::Taken;
    }
    if (!digits(part).isEmpty())
        ended[part] = true;
    moveOn(false);
    return Outcome::Taken;
}

DateKeyReader::Outcome DateKeyReader::Reading::tab()
{
    if (part == Year && !(digits(Year).isEmpty() && movedByItself))
        return Outcome::Leaves;
    return separator();
}

DateKeyReader::Outcome DateKeyReader::Reading::backspace()
{
    movedByItself = false;
    QString typedDigits = digits(part);
    if (typedDigits.isEmpty()) {
        if (part == first)
            return Outcome::NotMine;
        // Back into the part before; the one left shows the shown date's again.
        typed[part].reset();
        part = Part(part - 1);
        typedDigits = digits(part);
        if (typedDigits.isEmpty())
            return Outcome::Taken;
    }
    typedDigits.chop(1);
    typed[part] = typedDigits;
    ended[part] = false;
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
