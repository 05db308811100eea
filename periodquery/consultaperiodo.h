#pragma once

#include "periodquery/estadoresumo.h"
#include "periodquery/instrucaosql.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <QList>
#include <QVariant>

#include <functional>
#include <utility>

class ClientDataSet;
class Filtros;

// What the period query window decides without widgets: its period and
// period buttons, the layout of its radio pairs by language, the rules of
// its option boxes and the current query other windows read.

// --- period ------------------------------------------------------------------
// The current month of a day: its first and its last day (the month end by
// the Gregorian calendar).
struct PeriodoConsulta
{
    QDate inicial;
    QDate final;
};
PeriodoConsulta PeriodoDoMes(const QDate &hoje);

// Captions of the three period buttons built from today, and which of the
// two period rows loses a button: in December the current-year button goes
// (the whole year is "all transactions" of the year so far), in January the
// January-to-month button (it would be the month itself).
struct BotoesPeriodo
{
    QString janeiroMesAtual;  // btn_JaneiroMesAtual
    QString anoAtual;         // btn_MovimentoAnoAtual
    QString mesAtual;         // btn_MesAtual
    bool escondeAnoAtual = false;
    bool escondeJaneiroMesAtual = false;
};
BotoesPeriodo LegendasBotoesPeriodo(const QDate &hoje, const QString &idioma);

// --- radio pairs -------------------------------------------------------------
// Where a radio pair's second radio stands after a radio of the pair became
// checked, by language: its Left and Width inside the pair's group, and the
// width of rb_DataMovimento where the language changes it (0: unchanged).
struct LayoutRadio
{
    int esquerda = 0;
    int largura = 0;
    int larguraMovimento = 0;
};
// radio: "rb_DataMovimento", "rb_DataEfetivacao", "rb_ValorPrevisto" or
// "rb_ValorRealizado"; the second radio of its pair is rb_DataEfetivacao or
// rb_ValorRealizado. A zero layout for any other name or language.
LayoutRadio LayoutParRadio(const QString &radio, const QString &idioma);

// --- option boxes --------------------------------------------------------------
enum class Opcao {
    SaldoAnterior,        // chb_SaldoAnterior "Período Anterior"
    SaldoPeriodo,         // chb_SaldoPeriodo "Período Atual"
    ComSaldoAnterior,     // chb_ComSaldoAnterior
    Credito,              // chb_Credito
    Baixados,             // chb_Baixados
    NaoBaixados,          // chb_NaoBaixados
    Debito,               // chb_Debito
    ConsiderarNaoBaixadosNoSaldoAnterior,
    ConsiderarNaoBaixadosNoSaldoAtual,
};
inline constexpr int QuantidadeOpcoes = 9;
// The check box's object name.
QString NomeOpcao(Opcao opcao);

// The nine option boxes of the filter and their click rules. Every change of
// a tick, whoever makes it, runs the box's rule at once, before the change
// that caused it goes on; rules keep at least one box of each pair
// (Período Anterior/Atual, Crédito/Débito, Baixados/Não Baixados) ticked and
// enable, tick and untick the two "Considerar Não Baixados" boxes. All rules
// but those of the word pair end with the re-query.
class OpcoesFiltro
{
public:
    // As designed: every box ticked and enabled.
    OpcoesFiltro();

    bool marcada(Opcao opcao) const { return m_marcada[int(opcao)]; }
    bool habilitada(Opcao opcao) const { return m_habilitada[int(opcao)]; }

    // Ticks or unticks a box as code does; when the tick changes, its rule
    // runs. Returns whether it changed.
    bool marca(Opcao opcao, bool marcada);
    // Ticks the boxes from primeira to ultima, in the order of Opcao, as the
    // saved filter holds them, each through marca.
    void marcaDosFiltros(const Filtros &filtros, Opcao primeira = Opcao::SaldoAnterior,
                         Opcao ultima = Opcao::ConsiderarNaoBaixadosNoSaldoAtual);
    void habilita(Opcao opcao, bool habilitada);
    // The user clicked the box, whose tick is now marcada: its rule runs.
    void clique(Opcao opcao, bool marcada);

    // Told of every change of a tick or of the enabled state, as it happens.
    std::function<void(Opcao)> aoMudar;
    // Told each time a box's rule runs.
    std::function<void(Opcao)> aoExecutarRegra;
    // The re-query that ends the rules.
    std::function<void()> recalcula;

private:
    void regra(Opcao opcao);
    void fimDaRegra();
    // Enables and ticks a box, or disables and unticks it.
    void habilitaEMarca(Opcao opcao, bool ligada);

    bool m_marcada[QuantidadeOpcoes];
    bool m_habilitada[QuantidadeOpcoes];
};

// --- the current query --------------------------------------------------------
// The current query of the period query window: its unit-level state, the
// filter as the window's controls stand, and what the listing found. The
// window owns it; the windows opened over the period query read it instead
// of the period query's widgets.
class ConsultaAtual
{
public:
    // --- state of the screen ---------------------------------------------------
    QString EstadoConsulta;             // empty: nothing queried; "S" after a query; "C" re-query
    int SequencialLembrado = 0;         // MOV_SEQUE to find again after a re-query; 0 none
    QString TodasContas = QStringLiteral("N");      // "S": the account range is left out
    QString TodosLancamentos = QStringLiteral("N"); // "S": the period spans all entries
    int TipoResumo = 1;                 // current summary kind 1 to 18
    int UltimoTipoResumo = 0;           // the kind the summary grid was laid out for; 0 none
    EstadoResumo resumo;                // the summary on screen, as the summaries left it
    QString OrdemConsulta = QStringLiteral("MOV_DATMOV_ASC"); // index of the listing's order
    QString TituloOrdemConsulta;        // that order in words (the listing grid's hint)
    qint64 ValorAcumulado = 0;          // the tally's running total, in cents
    QString SinalAcumulado;             // sign of the tally's last step
    int AnoCorrente = 0;                // today, as noted at show
    int MesCorrente = 0;
    int DiaCorrente = 0;
    QString FimDeMesDataFinal = QStringLiteral("S"); // the final date is a month end
    int DiaDataFinal = 0;               // the final date's day, noted when its picker is left
    QString TextoDiaDataFinal;          // the same day as text
    QString ExisteSubcategoriaZero;     // "S": the lowest subcategory code is 0

    // The values the show sets before anything else (the screen's reset).
    void reiniciaEstado();

    // --- the filter ------------------------------------------------------------
    // The filter as the window's controls stand, and as the last run had it.
    struct Filtro
    {
        QString contaInicial, contaFinal;
        QString subCategoriaInicial, subCategoriaFinal;
        QString categoriaInicial, categoriaFinal;
        QDate dataInicial, dataFinal;
        bool porDataMovimento = true;   // else the effective date
        bool porValorPrevisto = false;  // else the realised value
        QStringList contendo, ou, exceto;
        bool palavrasNoPeriodoAnterior = true;
        bool palavrasNoPeriodoAtual = true;
        bool comSaldoAnterior = true;
        bool credito = true, debito = true;
        bool baixados = true, naoBaixados = true;
        bool naoBaixadosNoSaldoAnterior = true;
        bool naoBaixadosNoSaldoAtual = true;
        // TodasContas and TodosLancamentos as the run found them: the
        // account range left out, the period spanning all entries.
        bool todasContas = false;
        bool todosLancamentos = false;
    };

    // The filter of the last query that ran, with its ranges completed and
    // its TodasContas/TodosLancamentos; the window's controls (and the live
    // TodasContas/TodosLancamentos above) may change after it. What reads
    // the period query reads this one.
    Filtro filtroConsultado;
    QString VariasSubcategorias = QStringLiteral("S"); // "N": one subcategory
    QString VariasCategorias = QStringLiteral("S");
    QString EstadoGridResumo;           // the summary panel's toggle; "1" after a query

    // --- what the listing found, as the result labels show it ------------------
    struct Valor
    {
        QString texto = QStringLiteral("0,00");
        qint64 centavos = 0;
    };
    struct Totais
    {
        Valor creditosAnteriores;   // lbl_TotalCreditosValor
        Valor debitosAnteriores;    // lbl_TotalDebitosValor
        Valor saldoAnterior;        // lbl_SaldoAnteriorValor
        Valor debitosPeriodo;       // lbl_TotalDebitosPeriodo
        Valor creditosPeriodo;      // lbl_TotalCreditosPeriodo
        Valor saldoPeriodo;         // lbl_TotalSaldoPeriodo
        Valor saldoAtual;           // lbl_TotalSaldo
        int quantidade = 0;         // lbl_QuantidadeCategorias
    } totais;
    // Two decimals, no thousands separator: the start of the running
    // balance, the balance after the last row and the period's sums.
    QString TextoSaldoAnterior = QStringLiteral("0,00");
    QString TextoSaldoCorrente = QStringLiteral("0,00");
    QString TextoTotalCreditos = QStringLiteral("0,00");
    QString TextoTotalDebitos = QStringLiteral("0,00");
    // The previous balance by planned and by realised values, in cents; a
    // query sets the one of the value basis it shows.
    qint64 SaldoAnteriorPrevisto = 0;
    qint64 SaldoAnteriorRealizado = 0;
    // The previous balance of the last query for the value basis it did not
    // show, with that query's filter and values; empty when that query
    // computed no previous balance (and before any).
    QString SqlSaldoAnteriorOutroValor;
    QList<std::pair<QString, QVariant>> ParametrosSaldoAnteriorOutroValor;
    // The last run's two statements with their values (a re-run runs them
    // again); the previous balance's is empty when that run computed none.
    InstrucaoSql SqlSaldoAnterior;
    InstrucaoSql SqlConsulta;

    // The listing in grid order (the data module's cds_MovimentoConsulta
    // as the grid walks it), its current row and the entries selected.
    ClientDataSet *listagem = nullptr;
    QList<int> SequenciaisSelecionados; // MOV_SEQUE of the selected rows, in grid order
    int quantidadeListada() const;
    int linhaAtual() const;             // walk position, -1 without rows

    // The gauge gg_RegistrosPeriodo: who writes a long walk (the listing,
    // the spreadsheets) tells it here; the window shows it.
    std::function<void(int feitos, int total, bool visivel)> progresso;
};

// The current query of the period query window while it is open; null
// before it opens and after it closes ("no query").
ConsultaAtual *ConsultaAberta();
void DefineConsultaAberta(ConsultaAtual *consulta);
