#pragma once

#include <QDate>
#include <QString>

// Month ends and the dates of instalments.

// The last day of the month of the given date (an invalid date for an
// invalid one).
QDate UltimoDiaMes(const QDate &data);

// The counters of the instalment being built: the movement date and the
// effective date of each further instalment. The saves that spread an entry
// over months set the three counters of each series from the first
// instalment's dates, then call DataMovimentoParcela and DataEfetivacaoParcela
// once per further instalment (movement first) and read the date from the
// counters.
extern quint16 DiaParcelaMovimento;
extern quint16 MesParcelaMovimento;
extern quint16 AnoParcelaMovimento;
extern quint16 DiaParcelaEfetivacao;
extern quint16 MesParcelaEfetivacao;
extern quint16 AnoParcelaEfetivacao;

enum class SerieParcela { Movimento, Efetivacao };

// Sets the day counter of the series to the last day of February of the
// series' year (29 in a leap year by the Gregorian rule, else 28).
void Bissexto(SerieParcela serie);

// Advance the movement, respectively the effective, counters by one month.
// dia and mes are the day and month of the first instalment, without leading
// zeros: the day is restored after a short month, and a series that starts
// at the end of a month stays at month ends. The counters always form a
// valid date.
void DataMovimentoParcela(const QString &dia, const QString &mes);
void DataEfetivacaoParcela(const QString &dia, const QString &mes);
