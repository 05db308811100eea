/*
 * Keeps two series of instalment counters, movement and effective date, as globals and moves
 * either one month ahead through one shared helper. A first day at a month end stays at month
 * ends, a day cut short by February comes back afterwards, and the counters always end as a valid
 * date.
 */
#include "core/datas.h"

quint16 DiaParcelaMovimento = 0;
quint16 MesParcelaMovimento = 0;
quint16 AnoParcelaMovimento = 0;
quint16 DiaParcelaEfetivacao = 0;
quint16 MesParcelaEfetivacao = 0;
quint16 AnoParcelaEfetivacao = 0;

namespace {

// References to one series' three globals, so writes through it change the counters themselves.
struct Contadores
{
    quint16 &dia;
    quint16 &mes;
    quint16 &ano;
};

Contadores contadores(SerieParcela serie)
{
    if (serie == SerieParcela::Movimento)
        return {DiaParcelaMovimento, MesParcelaMovimento, AnoParcelaMovimento};
    return {DiaParcelaEfetivacao, MesParcelaEfetivacao, AnoParcelaEfetivacao};
}

bool mesDe30DiasOuMenos(const QString &mes)
{
    return mes == u"2" || mes == u"4" || mes == u"6" || mes == u"9" || mes == u"11";
}

bool mesDe31Dias(const QString &mes)
{
    return mes == u"1" || mes == u"2" || mes == u"3" || mes == u"5" || mes == u"7"
        || mes == u"8" || mes == u"10" || mes == u"12";
}

bool mesDe31Dias(int mes)
{
    return mes == 1 || mes == 3 || mes == 5 || mes == 7 || mes == 8 || mes == 10 || mes == 12;
}

void avancaParcela(SerieParcela serie, const QString &diaTexto, const QString &mesTexto)
{
    Contadores c = contadores(serie);
    // The day restarts from the first instalment's text on every call, while month and year move
    // on from the counters.
    c.dia = quint16(diaTexto.trimmed().toUInt());
    const QString mesInicial = mesTexto.trimmed();
    if (++c.mes > 12) {
        c.mes = 1;
        ++c.ano;
    }
    // From 31/1, February gets 28 or 29 and March gets 31 again; from 30/4, May gets 31 and June
    // 30.
    if (c.dia > 28 && c.mes == 2)
        Bissexto(serie);
    else if (c.dia == 30 && mesDe30DiasOuMenos(mesInicial) && mesDe31Dias(c.mes))
        c.dia = 31;
    else if (c.dia == 31 && mesDe31Dias(mesInicial) && !mesDe31Dias(c.mes))
        c.dia = 30;

    // Whatever the first instalment's texts held, the date stays a real one.
    const int ultimo = QDate(c.ano, c.mes, 1).daysInMonth();
    // A month text matching no list lets day 31 reach April, where it is cut to 30; an empty day
    // text gives 0, which is raised to 1.
    if (c.dia > ultimo)
        c.dia = quint16(ultimo);
    if (c.dia < 1)
        c.dia = 1;
}

} // namespace

QDate UltimoDiaMes(const QDate &data)
{
    if (!data.isValid())
        return QDate();
    return QDate(data.year(), data.month(), data.daysInMonth());
}

void Bissexto(SerieParcela serie)
{
    Contadores c = contadores(serie);
    c.dia = QDate::isLeapYear(c.ano) ? 29 : 28;
}

void DataMovimentoParcela(const QString &dia, const QString &mes)
{
    avancaParcela(SerieParcela::Movimento, dia, mes);
}

void DataEfetivacaoParcela(const QString &dia, const QString &mes)
{
    avancaParcela(SerieParcela::Efetivacao, dia, mes);
}
