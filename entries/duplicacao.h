#pragma once

#include "core/money.h"

#include <QDate>
#include <QString>

#include <optional>

// What the duplicate dialog asks and hands back, without its window: the
// copies' two dates and two value texts, and whether the user confirmed.
namespace Duplicacao {

// What the dialog leaves in the data module's TextoTemporario when it is
// left without confirming.
inline constexpr const char *MarcaCancelamento = "CANCELEI";

// The dialog's answer. A value text that reads as zero ("0,00") keeps the
// value of each entry copied.
struct Escolha
{
    bool confirmada = false;
    QDate dataMovimento;
    QDate dataEfetivacao;
    QString valorPrevisto = QStringLiteral("0,00");
    QString valorRealizado = QStringLiteral("0,00");

    // The values the copies take in place of their own; no value keeps
    // the entry's.
    std::optional<Money> previsto() const;
    std::optional<Money> realizado() const;
};

// The value a copy takes for a typed text: none (the entry's own) for an
// amount of zero or a text that is no amount.
std::optional<Money> ValorDaCopia(const QString &texto);

// The text a value field starts with: the handed value with thousands
// points ("1.234,50"), "0,00" without one.
QString TextoValorInicial(const std::optional<Money> &valor);

// Both dates start on today.
struct Datas
{
    QDate movimento;
    QDate efetivacao;
};
Datas DatasIniciais(const QDate &hoje);
// F4: the effective date takes the movement date.
Datas CopiaDataMovimento(const Datas &datas);

} // namespace Duplicacao
