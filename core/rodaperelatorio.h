#pragma once

#include <QDateTime>
#include <QString>

// The footer line of every report: the product name, the maker's web address
// when it is shown, the version and the moment of printing, e.g.
// " VELMORA - Versão 2.72.00 - Impresso em : 14/12/2026 08:50:44".
// The version and "printed" parts follow the language; a code outside the
// five leaves them out. No address is written while none is known.
QString TextoRodapeRelatorio(const QString &idioma, const QString &versao, bool mostraSite,
                             const QString &site, const QDateTime &quando);
