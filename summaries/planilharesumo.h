#pragma once

#include "periodquery/consultaperiodo.h"

#include <QList>
#include <QString>

#include <functional>

class TdmPrincipal;

// The spreadsheet of the summary on screen: a header block (logo, header
// text, title with the period, the basis line, the sort caption, the
// ranges line and the words line between two dash rules), then one of ten
// layouts chosen by the kind and the words of the sort caption, and a
// closing label. The rows are written in the grid's order; amounts, codes
// and the days of kinds 1 and 10 are numeric and date cells.

enum class LayoutPlanilhaResumo {
    SemCorpo,               // kinds 6-9, or a caption of kinds 10-14 no layout matches
    ListaDatas,             // kinds 1-3
    ListaCodigos,           // kinds 4, 5, 15, 17
    GruposContaDatas,       // kinds 10-12 grouped by account
    GruposDataContas,       // kinds 10-12 grouped by date
    ListaContaData,         // kinds 10-12 without groups
    GruposContaCategorias,  // kinds 13-14 grouped by account
    ListaContaCategoria,    // kinds 13-14 without groups
    GruposCategoriaContas,  // kinds 13-14 grouped by subcategory or category
    SaldoPorData,           // kind 16
    BaixadosNaoBaixados,    // kind 18
};

// The layout of a summary: by kind, and for kinds 10 to 14 by the words of
// the sort caption, tested in a fixed order, case-sensitive.
LayoutPlanilhaResumo EscolheLayoutPlanilhaResumo(int tipo, const QString &legenda);

// --- the header block's texts, window-free --------------------------------------------
// B3: the date and value basis and the filter notes.
QString LinhaBaseResumo(const ConsultaAtual::Filtro &filtro, const QString &idioma);
// A6: accounts, where the words apply, subcategories, categories; every
// part after the accounts follows the same pad (80 less the accounts'
// length, none from 80 on). The names of single codes come as arguments.
QString LinhaFaixasResumo(const ConsultaAtual::Filtro &filtro, const QString &idioma, const QString &nomeConta,
                          const QString &nomeSubCategoria, const QString &nomeCategoria);
// A7: the three word groups, each always written, 60 blanks apart.
QString LinhaPalavrasResumo(const ConsultaAtual::Filtro &filtro, const QString &idioma);
// B4: the sort caption from the language's n-th character, at most 100.
QString LegendaOrdemResumo(const QString &legenda, const QString &idioma);

// The names of codes; an unknown code gives an empty name.
using NomePorCodigo = std::function<QString(int codigo)>;

// What the sheet reads, taken once when the export starts.
struct DadosPlanilhaResumo
{
    QString idioma;
    int tipo = 1;
    QString legenda;                    // the sort caption
    ConsultaAtual::Filtro filtro;       // the last run's
    QList<LinhaResumo> linhas;          // in grid order
    QString cabecalho;                  // CABECALHO
    QString imagemExcel;                // the logo file; empty: none
    NomePorCodigo nomeConta, nomeSubCategoria, nomeCategoria;
};

// The data of the current query's summary with the settings and the data
// module's look-ups (each code looked up once per export).
DadosPlanilhaResumo DadosPlanilhaDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm);

class PlanilhaResumo
{
public:
    explicit PlanilhaResumo(const DadosPlanilhaResumo &dados) : m_dados(dados) {}

    // Told at the start, at every row and, in every case, at the end (hidden).
    std::function<void(int feitos, int total, bool visivel)> progresso;

    // Writes the file under a temporary name and renames it when complete.
    // False with erro() when it could not be written; the target is then
    // left as it was. A logo that cannot be read is left out.
    bool grava(const QString &arquivo);
    QString erro() const { return m_erro; }

    static constexpr int Tracos = 180;
    static constexpr int TracosLargos = 265;

private:
    const DadosPlanilhaResumo &m_dados;
    QString m_erro;
};
