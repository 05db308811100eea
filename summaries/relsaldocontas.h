#pragma once

#include "platform/report/report.h"
#include "summaries/saldocontas.h"

// The printed account balances "Relatório Saldo de Contas": the logo, the
// header text, the title with the account range and the limit date, the
// bases, the sort caption, "Página X / N" and the column titles once at the
// start; a line per account shaded white and light grey in turn; the count
// of accounts with the three totals and the footer line at the end. It
// reads a snapshot, so it lays out without a window.
class TfrmRelSaldoContas
{
public:
    explicit TfrmRelSaldoContas(const InstantaneoSaldoContas &instantaneo);
    TfrmRelSaldoContas(const TfrmRelSaldoContas &) = delete;
    TfrmRelSaldoContas &operator=(const TfrmRelSaldoContas &) = delete;

    Report &relatorio() { return qrp_RelSaldoContas; }
    const InstantaneoSaldoContas &instantaneo() const { return m_instantaneo; }

    // TituloRelatorio and TituloFiltros of the snapshot.
    QString tituloRelatorio() const;
    QString tituloFiltros() const;

    static QColor corRodape() { return QColor(128, 128, 128); }

private:
    void qrp_RelSaldoContasStartPage(const ReportContext &contexto);
    void qrb_DetalheBeforePrint(ReportBand &banda, bool &imprime, const ReportContext &contexto);

    InstantaneoSaldoContas m_instantaneo;
    ReportTable m_linhas;
    Report qrp_RelSaldoContas;
};
