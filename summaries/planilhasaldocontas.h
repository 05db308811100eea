#pragma once

#include "summaries/saldocontas.h"

#include <QString>

// The account balances as a spreadsheet in the common sheet layout: the
// logo, the header text, the title with the account range and the limit
// date, the bases and the sort caption; the headings; a row per account
// (debit and credit only when not zero, the balance always, coloured by
// sign); the totals of the written rows.
class PlanilhaSaldoContas
{
public:
    explicit PlanilhaSaldoContas(const InstantaneoSaldoContas &instantaneo) : m_instantaneo(instantaneo) {}

    // Writes the file under a temporary name, renamed when complete. False
    // with erro() when it could not be written; the target is then left as
    // it was.
    bool grava(const QString &arquivo);
    QString erro() const { return m_erro; }

    static constexpr int QuantidadeTracos = 180;
    static constexpr int Vermelho = 255;       // the spreadsheet's colour numbers
    static constexpr int Azul = 16711680;

private:
    InstantaneoSaldoContas m_instantaneo;
    QString m_erro;
};
