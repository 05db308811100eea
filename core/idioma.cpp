/*
 * Maps a one-letter language code to its column in a text row and picks that column's text, with a
 * Portuguese fallback for unknown codes.
 */
#include "core/idioma.h"

int IndiceIdioma(const QString &idioma)
{
    static const QString codigos = QStringLiteral("PIEFT");
    if (idioma.size() != 1)
        return -1;
    // A character outside PIEFT gives -1 from indexOf too.
    return int(codigos.indexOf(idioma.at(0)));
}

QString TextoIdiomas::em(const QString &idioma) const
{
    const char *const colunas[] = {p, i, e, f, t};
    const int indice = IndiceIdioma(idioma);
    return indice < 0 ? QString() : QString::fromUtf8(colunas[indice]);
}

QString TextoNoIdioma(const TextoIdiomas &texto, const QString &idioma)
{
    const QString s = texto.em(idioma);
    return s.isNull() ? QString::fromUtf8(texto.p) : s;
}
