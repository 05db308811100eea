#pragma once

#include <clocale>
#include <locale.h>

// What other programs read (the XML inside a spreadsheet, numbers in files)
// must not follow the user's locale. Qt sets the C library's locale from
// LANG when the application object is made, and C libraries that print
// numbers with printf (the spreadsheet writer among them) then write
// "13,97" under a Portuguese or French locale.
namespace NumericLocale {

// Sets the C library's number format of the whole process back to "C";
// called right after the application object is made.
void pinToC();

// While it lives, the calling thread formats and reads numbers in the C
// library as "C", whatever the process's locale says; the rest of the
// thread's locale is kept.
class ScopedC
{
public:
    ScopedC();
    ~ScopedC();
    ScopedC(const ScopedC &) = delete;
    ScopedC &operator=(const ScopedC &) = delete;

private:
    locale_t m_locale = locale_t(0);
    locale_t m_previous = locale_t(0);
};

} // namespace NumericLocale
