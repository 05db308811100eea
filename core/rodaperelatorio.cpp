/*
 * Assembles the report footer line from a fixed name, the optional address, the translated version
 * and printed-on parts, and a timestamp.
 */
#include "core/rodaperelatorio.h"

#include "core/idioma.h"

namespace {

const TextoIdiomas ParteVersao = {
    " - Versão ", " - Version ", " - Versión ", " - Version ", " - Versione ",
};

const TextoIdiomas ParteImpresso = {
    " - Impresso em :", " - Printed in :", " - Impreso en :", " - Imprimé sur :", " - Stampato su :",
};

} // namespace

QString TextoRodapeRelatorio(const QString &idioma, const QString &versao, bool mostraSite,
                             const QString &site, const QDateTime &quando)
{
    QString texto = QStringLiteral("VELMORA");
    // The address is trimmed and put in parentheses; a blank one is left out.
    if (mostraSite && !site.trimmed().isEmpty())
        texto += QStringLiteral(" (") + site.trimmed() + QLatin1Char(')');
    if (IndiceIdioma(idioma) >= 0)
        texto += ParteVersao.em(idioma) + versao + ParteImpresso.em(idioma);
    // The date prints as day/month/year and the time on a 24-hour clock, with a blank at each end
    // of the line.
    return QLatin1Char(' ') + texto + QLatin1Char(' ') + quando.date().toString(QStringLiteral("dd/MM/yyyy"))
         + QLatin1Char(' ') + quando.time().toString(QStringLiteral("HH:mm:ss"));
}
