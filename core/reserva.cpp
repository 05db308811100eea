/*
 * Reads and rewrites fixed character positions of the settings row's RESERVA text.
 */
#include "core/reserva.h"

namespace Reserva {

QString ContadorAcessos(const QString &reserva)
{
    return reserva.left(1);
}

bool dentroDosPrimeirosAcessos(const QString &reserva)
{
    // A one-character text comparison: an empty counter counts as within, and a letter as beyond.
    return ContadorAcessos(reserva) <= QStringLiteral("5");
}

int numeroAcessos(const QString &reserva)
{
    const QChar c = reserva.isEmpty() ? QChar() : reserva.at(0);
    if (c < u'0' || c > u'9')
        return 1;
    return c.unicode() - u'0';
}

QString comContadorAcessos(const QString &reserva, int acessos)
{
    // A count of 10 or more takes two characters.
    return QString::number(acessos) + reserva.mid(1);
}

QString VersaoBanco(const QString &reserva)
{
    return reserva.mid(11, 7);
}

} // namespace Reserva
