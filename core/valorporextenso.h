#pragma once

#include "core/money.h"

#include <QString>

// The amount in Portuguese words, as the receipts print it: "Um Real.",
// "Cento e Dez Reais.", "Um Mil, Duzentos e Trinta e Quatro Reais, e
// Cinquenta e Seis Centavos.". Amounts of zero, below zero or above
// 999.999,99 give the empty text.
QString ValorPorExtenso(Money valor);

// Whether the amount lies outside 0 to 999.999,99, so that ValorPorExtenso
// writes nothing for it.
bool ForaDoExtenso(Money valor);

// The warning for such an amount, shown where a Portuguese user leaves an
// amount whose words the program writes.
QString AvisoForaDoExtenso();

// The words of one group of three digits ("000" to "999"); empty for "000".
QString ExtensoCentena(const QString &tresDigitos);

// texto1 when the flag is set, else texto2.
QString EscolheTexto(bool condicao, const QString &texto1, const QString &texto2);
