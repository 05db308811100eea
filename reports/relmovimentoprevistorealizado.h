#pragma once

#include "reports/consultaimpressa.h"

#include "platform/report/report.h"

#include <vector>

// The planned-versus-realised comparison: A4 landscape, the frame of the
// period query's forms with both previous balances, one row per listed
// entry with its planned and its realised value in a debit or credit
// column and a running balance of each kind, then the four totals and both
// final balances. A not-posted entry counts in balances and totals only
// when the query counts not-posted entries in its current balance.
// Where the comparison's description column ends, a little before the
// posted marker at 525.
inline constexpr qreal BordaDescricaoComparativo = 521;
// The comparison prints the first 52 characters of a description.
inline QString DescricaoComparativo(const QString &descricao)
{
    return descricao.left(52);
}

class Tfrm_RelMovimentoPrevistoRealizado
{
public:
    // consulta.saldos holds both previous balances (SaldosDaConsulta).
    explicit Tfrm_RelMovimentoPrevistoRealizado(const ConsultaImpressa &consulta);
    Tfrm_RelMovimentoPrevistoRealizado(const Tfrm_RelMovimentoPrevistoRealizado &) = delete;
    Tfrm_RelMovimentoPrevistoRealizado &operator=(const Tfrm_RelMovimentoPrevistoRealizado &) = delete;

    Report qrp_RelMovimentoPrevistoRealizado;

    // The running balances after each row and the totals, worked out once
    // before the passes, so both passes print the same.
    struct Saldos
    {
        qint64 previsto = 0, realizado = 0;
    };
    struct Totais
    {
        qint64 debitoPrevisto = 0, creditoPrevisto = 0, debitoRealizado = 0, creditoRealizado = 0;
        Saldos final;
    };
    static std::vector<Saldos> SaldosCorrentes(const ListagemImpressa &listagem, const SaldosAnteriores &anteriores,
                                               bool naoBaixadosNoSaldoAtual, Totais *totais);

private:
    const ConsultaImpressa &m_consulta;
    std::vector<Saldos> m_saldos;
    Totais m_totais;
};
