#pragma once

#include "periodquery/estadoresumo.h"
#include "reports/consultaimpressa.h"
#include "summaries/formularioresumo.h"

#include "platform/report/report.h"

#include <QHash>

#include <memory>

class ConsultaAtual;
class TdmPrincipal;

namespace RelResumoTexts {
struct FormaResumo;
}

// What a summary form prints, taken once from the current query when the
// print starts: the kind, the summary on screen (rows in the grid's order
// and the sort caption), the last run's filter and result labels, the
// names of single codes and of the rows' accounts, and the settings' header
// text, logo and footer line.
struct EntradaResumo
{
    int tipo = 1;
    EstadoResumo resumo;
    ContextoImpressao contexto;
    QHash<int, QString> nomesContas;   // by account code; a missing code prints no name
};

// Reads the current query (and, through the data module, the names and the
// settings); each account of the rows is looked up once.
EntradaResumo EntradaDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm);

// The third title line: the sort caption from its 11th (P), 9th (I, E),
// 8th (F) or 10th (T) character, at most 100 characters.
QString TerceiraLinhaResumo(const QString &legenda, const QString &idioma);

// A summary form laid out from its row of the forms' table. Everything a
// pass prints is decided before the passes (captions and places by
// language and kind, the code column, the group key, the compaction); the
// sums it keeps start at 0 with every pass and after every group footer,
// so the counting pass and the previewed one give the same pages.
class RelResumoNaConsulta : public RelatorioResumo
{
public:
    RelResumoNaConsulta(const RelResumoTexts::FormaResumo &forma, EntradaResumo entrada);
    RelResumoNaConsulta(const RelResumoNaConsulta &) = delete;
    RelResumoNaConsulta &operator=(const RelResumoNaConsulta &) = delete;

    Report &relatorio() override { return m_relatorio; }
    const EntradaResumo &entrada() const { return m_entrada; }

private:
    class Linhas;
    struct Somas
    {
        Money debitoGrupo, creditoGrupo;
        Money saldo, debito, saldoMov, credito, saldoEfe;
        void zera() { *this = Somas(); }
    };

    void monta();
    QString nomeConta(int conta) const;

    const RelResumoTexts::FormaResumo &m_forma;
    EntradaResumo m_entrada;
    std::unique_ptr<Linhas> m_linhas;
    Somas m_somas;
    Report m_relatorio;
};

// The form of the summary: null, with the reason, when the form prints no
// summary of that kind.
std::unique_ptr<RelatorioResumo> MontaRelatorioResumo(FormularioResumo forma, EntradaResumo entrada,
                                                      QString &erro);
