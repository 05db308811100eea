/*
 * pinToC changes the number format of the whole process. ScopedC gives only the calling thread a
 * copy of its locale with C numbers, and puts the old one back on destruction.
 */
#include "platform/numericlocale.h"

namespace NumericLocale {

void pinToC()
{
    std::setlocale(LC_NUMERIC, "C");
}

ScopedC::ScopedC()
{
    // The thread's current locale with only its numbers made "C".
    const locale_t current = ::uselocale(locale_t(0));
    const locale_t base = ::duplocale(current);
    if (base == locale_t(0))
        return;
    m_locale = ::newlocale(LC_NUMERIC_MASK, "C", base);
    // On success newlocale takes over base, so base is freed only on failure; either failure
    // leaves the object inert.
    if (m_locale == locale_t(0)) {
        ::freelocale(base);
        return;
    }
    m_previous = ::uselocale(m_locale);
}

ScopedC::~ScopedC()
{
    if (m_locale == locale_t(0))
        return;
    ::uselocale(m_previous);
    ::freelocale(m_locale);
}

} // namespace NumericLocale
