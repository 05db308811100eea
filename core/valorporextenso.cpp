/*
 * Spells an amount of money in Portuguese words. It splits the cents into a thousands group, a
 * units group and a cents group, spells each with ExtensoCentena and joins them with connectors
 * and currency words. ForaDoExtenso and AvisoForaDoExtenso give callers the range check and its
 * warning, against the same bound that ValorPorExtenso uses.
 */
#include "core/valorporextenso.h"

namespace {

// Indexed by digit; index 0 is empty, so a zero digit adds no word.
const char *const Unidades[] = {"", "Um", "Dois", "Tres", "Quatro", "Cinco",
                                "Seis", "Sete", "Oito", "Nove"};
// Only indexes 1 to 9 are read, when the tens digit is 1 and the units digit is not zero: 15 gives
// Quinze.
const char *const DezADezenove[] = {"", "Onze", "Doze", "Treze", "Quatorze", "Quinze",
                                    "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char *const Dezenas[] = {"", "Dez", "Vinte", "Trinta", "Quarenta", "Cinquenta",
                               "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char *const Centenas[] = {"", "Cento", "Duzentos", "Trezentos", "Quatrocentos",
                                "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos",
                                "Novecentos"};

int digito(const QString &texto, int posicao)
{
    const QChar c = posicao < texto.size() ? texto.at(posicao) : QChar(u'0');
    // A position past the end reads as 0, and any character that is not a digit counts as 0. The
    // result is always 0 to 9, inside every table.
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

constexpr qint64 MaiorValor = 99999999; // 999.999,99 in cents

} // namespace

QString EscolheTexto(bool condicao, const QString &texto1, const QString &texto2)
{
    return condicao ? texto1 : texto2;
}

QString ExtensoCentena(const QString &tresDigitos)
{
    const int c = digito(tresDigitos, 0);
    const int d = digito(tresDigitos, 1);
    const int u = digito(tresDigitos, 2);

    QString dezenas;
    QString unidades;
    if (d == 1 && u != 0) {
        unidades = QString::fromUtf8(DezADezenove[u]);
    } else {
        dezenas = QString::fromUtf8(Dezenas[d]);
        unidades = QString::fromUtf8(Unidades[u]);
    }
    // Cem is used only for exactly 100. With any tens or units the hundred is Cento, so 110 gives
    // Cento e Dez.
    const QString centenas = c == 1 && dezenas.isEmpty() && unidades.isEmpty()
        ? QStringLiteral("Cem")
        : QString::fromUtf8(Centenas[c]);

    QString r = centenas;
    if (!centenas.isEmpty() && (!dezenas.isEmpty() || !unidades.isEmpty()))
        r += QStringLiteral(" e ");
    r += dezenas;
    if (!dezenas.isEmpty() && !unidades.isEmpty())
        r += QStringLiteral(" e ");
    r += unidades;
    return r;
}

bool ForaDoExtenso(Money valor)
{
    return valor.cents() < 0 || valor.cents() > MaiorValor;
}

QString AvisoForaDoExtenso()
{
    return QStringLiteral("O valor está fora do intervalo permitido.\n"
                          "O número deve ser maior ou igual a zero e menor que 999.999,99.")
           + QStringLiteral(" Se não for corrigido o número não será escrito por extenso.");
}

QString ValorPorExtenso(Money valor)
{
    const qint64 centavos = valor.cents();
    // Zero gives the empty text here too, though ForaDoExtenso does not count zero as outside.
    if (centavos <= 0 || centavos > MaiorValor)
        return QString();

    // "000000,00": thousands group, units group, cents.
    const QString texto = QString::number(centavos).rightJustified(8, u'0');
    // 123456 cents (1.234,56) pads to 00123456: thousands 001, units 234, cents 56. The bound
    // keeps every amount within eight digits, so padding never has to cut.
    const QString t = texto.mid(0, 3);
    const QString u = texto.mid(3, 3);
    const QString c = texto.mid(6, 2);

    const QString m = ExtensoCentena(t);
    const QString w = ExtensoCentena(u);
    // The two cents digits get a leading 0 to form a group of three, so 56 spells Cinquenta e
    // Seis.
    const QString k = ExtensoCentena(u'0' + c);

    QString r = m;
    if (!m.isEmpty())
        r += EscolheTexto(u == u"000", QStringLiteral(" Mil Reais"), QStringLiteral(" Mil, "));
    if (!m.isEmpty() && u.startsWith(u"00") && u.at(2) != u'0')
        r += QStringLiteral(" e ");
    else if (k.isEmpty() && !m.isEmpty() && !w.isEmpty())
        r += QStringLiteral(" e ");
    if (!m.isEmpty() || !w.isEmpty())
        r += w;
    if (m.isEmpty() && u == u"001")
        r += QStringLiteral(" Real");
    else if (u != u"000")
        r += QStringLiteral(" Reais");

    if (k.isEmpty())
        return r + u'.';
    // With no whole part only the cents are spelled: 50 cents gives Cinquenta Centavos.
    if (m.isEmpty() && w.isEmpty())
        r = k;
    else
        r += QStringLiteral(", e ") + k;
    return r + EscolheTexto(c == u"01", QStringLiteral(" Centavo."), QStringLiteral(" Centavos."));
}
