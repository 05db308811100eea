#pragma once

#include "periodquery/consultaperiodo.h"
#include "platform/report/reportdata.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class TdmPrincipal;

// What the period query's printed forms and spreadsheets read, taken once
// from the current query when a print or an export starts: the filter of
// the last run, its totals as the screen shows them, the sort caption, the
// names of single codes, the settings' header text, logo and footer, and
// the listed rows in grid order. Nothing is read from a window while a
// report lays out, and nothing is written back to the query.

// One listed entry.
struct LinhaImpressa
{
    QDate datMov, datEfe;
    int subCategoria = 0, categoria = 0;
    QString descricao;
    qint64 valorPrevisto = 0, valorRealizado = 0;  // cents
    QString debCre;           // "D" or "C"
    qint64 saldo = 0;         // MOV_SALDO, cents
    QString baixadoSN;        // MOV_BAIXADO, "S" or "N"
    QString baixado;          // BAIXADO, the yes or no word of the query's language
    std::optional<qint64> credito, debito; // the shown value on the entry's side
    bool imagem = false;      // IMAGEM "S": some picture is stored
};

// The listed rows as a report's data: the columns by name.
class ListagemImpressa : public ReportDataSource
{
public:
    enum Coluna {
        MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_CODCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE,
        MOV_SALDO, MOV_BAIXADO, BAIXADO, CREDITO, DEBITO, IMAGEM, QuantidadeColunas
    };
    std::vector<LinhaImpressa> linhas;

    int rowCount() const override { return int(linhas.size()); }
    int columnIndex(const QString &name) const override;
    QVariant value(int row, int column) const override;
};

// Reads a listing dataset (the period query's columns) from its first to
// its last row in its current order; its current row is put back after.
void LeListagem(ClientDataSet *listagem, ListagemImpressa &destino);

// The filter echo and the settings every form prints.
struct ContextoImpressao
{
    QString idioma;
    ConsultaAtual::Filtro filtro;   // the last run's (filtroConsultado)
    ConsultaAtual::Totais totais;
    QString ordem;                  // the listing grid's hint: TituloOrdemConsulta
    // Names of the codes when a range is one code (empty when none matches).
    QString nomeConta, nomeSubCategoria, nomeCategoria;
    QString cabecalho;              // CABECALHO as stored
    QImage logo;                    // RecuperaImagemParaRelatorio (reports)
    QString imagemExcel;            // RecuperaImagemParaExcel (sheets)
    QString rodape;                 // RODAPERELATORIO, taken once per report
};

// The previous balances of both value kinds for the comparison: the shown
// kind's is the last query's; the other kind's runs the last query's
// other-value statement with its values. Without a statement (the last
// query computed no previous balance) both are 0.
struct SaldosAnteriores
{
    bool ok = true;
    QString erro;
    qint64 previsto = 0, realizado = 0;
    qint64 outro = 0;               // the kind the query did not show
};

struct ConsultaImpressa
{
    ContextoImpressao contexto;
    ListagemImpressa listagem;
    SaldosAnteriores saldos;        // filled for the comparison only
};

enum class DestinoImpressao { Relatorio, Planilha };

// The context of the running program: IdiomaAtual, the settings row, the
// look-ups of single codes (one each), the logo for the destination, the
// footer line at this moment.
ContextoImpressao ContextoDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm, DestinoImpressao destino);

// The names of accounts, each looked up once; a code without an account
// has no entry (and prints an empty name).
QHash<int, QString> NomesDasContas(TdmPrincipal *dm, const QList<int> &contas);

// Runs the other value's previous balance of the last query.
SaldosAnteriores SaldosDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm);
