#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ConsultaAtual;
class Report;

// The ten printed forms of the summaries, and which one a summary takes.
enum class FormularioResumo {
    Nenhum,                                  // kinds 6 to 9, or a caption no form matches
    ResumoNaConsulta123,                     // kinds 1-3
    RelResumoNaConsulta4,                    // kinds 4-5
    RelResumoNaConsulta678ComSubtituloDia,   // kinds 10-12 grouped by date
    RelResumoNaConsulta678SemSubtitulo,      // kinds 10-12 without groups
    RelResumoNaConsulta678ComSubtitulo,      // kinds 10-12 grouped by account
    RelResumoNaConsulta9ComSubtituloConta,   // kinds 13-14 grouped by account
    RelResumoNaConsulta9SemSubtitulo,        // kinds 13-14 without groups
    RelResumoNaConsulta9ComSubtituloCategoria, // kinds 13-14 grouped by subcategory or category
    RelResumoNaConsulta10SemSubtitulo,       // kinds 15-17
    RelResumoNaConsulta16,                   // kind 18
};

// The word groups the print's and the spreadsheet's choices look for in
// the sort caption, each test case-sensitive.
struct PalavrasLegendaResumo
{
    QStringList datas;              // a date column: "Dia", "Mês", "Day", "Gio", ...
    QStringList valores;            // a debit, credit or balance column
    QStringList contas;             // the account column
    QStringList descricaoOuValores; // a name column, or the values
    QStringList categorias;         // "Cat", "cat"
};
const PalavrasLegendaResumo &PalavrasLegenda();
// The caption holds one of the words.
bool LegendaTemAlguma(const QString &legenda, const QStringList &palavras);

// The form's class name ("TfrmResumoNaConsulta123", ...); empty for Nenhum.
QString NomeFormularioResumo(FormularioResumo forma);

// The form a summary prints with: by kind, and for kinds 10 to 14 by the
// words of the sort caption, tested in a fixed order, case-sensitive.
FormularioResumo EscolheFormularioResumo(int tipo, const QString &legenda);

// A form ready to lay out: it owns its report and what the report reads.
class RelatorioResumo
{
public:
    virtual ~RelatorioResumo() = default;
    virtual Report &relatorio() = 0;
};

// Makes a form over the current query's summary (its kind, the summary
// state and the last run). The report forms register it at start-up; null,
// with the reason, when it cannot.
using GeraRelatorioResumo = std::function<std::unique_ptr<RelatorioResumo>(
    FormularioResumo forma, const ConsultaAtual &consulta, QString &erro)>;
void DefineRelatorioResumo(GeraRelatorioResumo gera);
std::unique_ptr<RelatorioResumo> CriaRelatorioResumo(FormularioResumo forma, const ConsultaAtual &consulta,
                                                     QString &erro);
