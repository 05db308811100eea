/*
 * Turns the duplicate dialog's value texts into the values the copies take, and gives the fields
 * their starting texts and dates. previsto and realizado both go through ValorDaCopia.
 */
#include "entries/duplicacao.h"

#include "core/formatavalor.h"

namespace Duplicacao {

std::optional<Money> ValorDaCopia(const QString &texto)
{
    // FormataValorEdit normalises the text before parsing. An unreadable text and an amount of
    // zero both give no value.
    const std::optional<Money> valor = Money::parse(FormataValorEdit(texto.trimmed()));
    if (!valor || valor->isZero())
        return std::nullopt;
    return valor;
}

std::optional<Money> Escolha::previsto() const
{
    return ValorDaCopia(valorPrevisto);
}

std::optional<Money> Escolha::realizado() const
{
    return ValorDaCopia(valorRealizado);
}

QString TextoValorInicial(const std::optional<Money> &valor)
{
    return valor ? valor->toString(Money::Grouped) : QStringLiteral("0,00");
}

Datas DatasIniciais(const QDate &hoje)
{
    return {hoje, hoje};
}

Datas CopiaDataMovimento(const Datas &datas)
{
    return {datas.movimento, datas.movimento};
}

} // namespace Duplicacao
