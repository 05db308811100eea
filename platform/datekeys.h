#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// Reads the keys typed into a day/month/year date field, the way people
// type a date, and says which date they spell.
//
// Typing starts on the part the field is on, over the date it shows; the
// parts not typed keep the shown date's. A part ends by itself when no
// further digit could belong to it (a day of two digits or beginning with
// 4 to 9, a month of two digits or beginning with 2 to 9, a year of four
// digits), or when a separator ("/", "." or "-") or Tab is typed after it.
// A separator or Tab right after a part that ended by itself moves no
// further; Tab on the year leaves the field.
//
// From the month or the year part, keys that spell a whole date are read
// as day, month and year all the same, from the key that shows it: from the
// month, a digit that can be no part of the month clicked (15 as a month)
// while the same keys read from the day still wait for their year's digits;
// from the year, the eighth digit of a date typed as eight digits
// (15032024); from either, a separator or Tab that ends a day and a month
// typed before it (5/3/ ...). Until then the keys keep their reading from
// the part clicked (03/2024 from the month, 2024 from the year): the year
// clicked keeps the first four digits typed and drops the ones after them
// (20245 and 2024555 keep 2024) until the eighth.
//
// Keys that hold a second separator, with one or two digits before the
// first and between the two, are a whole date typed with separators
// (12/31/2025, 35/03/2024), whatever part was clicked: they are read again
// part by part between the separators, as day, month and year. A digit
// that its part cannot take is dropped there (a month past 12 keeps its
// first digit, a day past 31 its first digit), and is never carried into
// the part after it.
//
// The date spelled does not depend on the date shown while it was typed:
// 29/02/2024 is read as 29/02/2024 over any date. Where the keys spell no
// date, the date kept is the nearest one: a day past the month's end is the
// month's last day (31/02/2025 gives 28/02/2025), a day or month of 0 is
// the first, and a year of fewer than four digits is read in 2000-2099 from
// its last two digits (24 gives 2024, 5 gives 2005).
class DateKeyReader
{
public:
    enum Part { Day, Month, Year };
    enum class Outcome {
        Taken,   // the key is part of the date
        Refused, // no date is typed this way (a day "00" or "35", a fifth digit of the year)
        Leaves,  // Tab on the year: the field is left
        NotMine, // nothing typed to take back: the key belongs to the field
    };

    // Starts reading over the date shown, on the part the field is on.
    void start(const QDate &shown, Part part);
    void stop() { m_reading = false; }
    bool reading() const { return m_reading; }

    Outcome digit(int value);
    Outcome separator();
    Outcome tab();
    // Takes back the last digit typed (going back into the part before when
    // the current one has none yet).
    Outcome backspace();

    // The date kept if typing stopped now.
    QDate date() const;
    // The part the next key goes to.
    Part part() const { return m_now.part; }
    // The digits typed into a part; empty when it keeps the shown date's.
    QString typed(Part part) const { return m_now.digits(part); }
    bool isTyped(Part part) const { return m_now.typed[part].has_value(); }
    // Whether the part the next key goes to holds digits and can take more.
    bool partUnderway() const;
    // Whether a part typed can take no further digit.
    bool complete(Part part) const { return m_now.complete(part); }

    static bool isSeparator(QChar c);

private:
    // One reading of the keys, from the part it began on.
    struct Reading
    {
        Part part = Day;
        Part first = Day;
        std::array<std::optional<QString>, 3> typed;
        std::array<bool, 3> ended{};
        bool movedByItself = false;

        QString digits(Part p) const { return typed[p].value_or(QString()); }
        bool complete(Part p) const;
        // Whether a separator or Tab now would end the month typed.
        bool endsMonth() const;
        qsizetype digitCount() const;
        // Whether the date was typed as eight digits, ddMMyyyy, with no
        // separator or Tab.
        bool eightDigits() const;
        Outcome digit(int value);
        Outcome separator();
        Outcome tab();
        Outcome backspace();
        void moveOn(bool byItself);
    };

    // Reads the keys from the day from now on.
    Outcome readFromDay();
    // Whether a separator now closes a day and a month typed between
    // separators; if so, reads them again from the day, part by part.
    bool readBetweenSeparators();

    QDate m_shown;
    Reading m_now;
    // From the month or the year part, the same keys read from the day, while
    // they may still be a whole date.
    std::optional<Reading> m_fromDay;
    // The digits and separators typed, as typed ('/' for any separator,
    // '\t' for Tab), refused digits left out.
    QString m_keys;
    bool m_reading = false;
};
