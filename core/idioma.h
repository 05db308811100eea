#pragma once

#include <QString>

// Texts in the five interface languages, kept as table rows: one row per
// element, a column per language in the order P, I, E, F, T.

// The column of a language code in such a row: P 0, I 1, E 2, F 3, T 4;
// -1 for any other code.
int IndiceIdioma(const QString &idioma);

struct TextoIdiomas
{
    const char *p;
    const char *i;
    const char *e;
    const char *f;
    const char *t;

    // The text in that language; a null QString for a code outside the five.
    QString em(const QString &idioma) const;
};

// The text in that language; the Portuguese (design) text for a code
// outside the five.
QString TextoNoIdioma(const TextoIdiomas &texto, const QString &idioma);
