#pragma once

#include "core/money.h"
#include "periodquery/filtroperiodo.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

class ClientDataSet;

// The account balances up to a date without a window: the statement, the
// range check before it, the run into the result set with its totals, the
// grid's sort rules and captions, and the plain snapshot the chart, the
// report and the spreadsheet read.

// --- the query ----------------------------------------------------------------
struct FiltroSaldoContas
{
    int contaInicial = 0;
    int contaFinal = 0;
    QDate dataLimite;              // inclusive
    bool porDataMovimento = true;  // else by effective date
    bool valorRealizado = true;    // else the planned value
};

// The statement of the two bases, from fixed pieces only; the codes and
// the date are its parameters CONTAINI, CONTAFIM and LIMDAT. The movement
// basis leaves out entries dated up to 10/01/1900; posted and not posted
// entries both count.
QString SqlSaldoContas(bool porDataMovimento, bool valorRealizado);

struct TotaisSaldoContas
{
    Money credito;
    Money debito;
    Money saldo() const { return credito - debito; }
};

struct ResultadoSaldoContas
{
    bool ok = true;
    QString erro;  // the database's text
    TotaisSaldoContas totais;
};

// Runs the query into the result set (the data module's cds_SaldoContas:
// CONTA, DESCRI, CREDITO, DEBITO, SALDO, one row per account with matching
// entries, in code order), with the codes bound as integers and the limit
// date as a date, and sums its credits and debits. The result set loses any
// index.
ResultadoSaldoContas ConsultaSaldoContas(ClientDataSet *dados, const FiltroSaldoContas &filtro);
TotaisSaldoContas SomaSaldoContas(const ClientDataSet *dados);

// --- the range before the query ---------------------------------------------------
enum class ChecagemFaixaSaldo { Ok, ContaInicialInvalida, ContaInicialMaior };
struct FaixaSaldoVerificada
{
    ChecagemFaixaSaldo resultado = ChecagemFaixaSaldo::Ok;
    int inicial = 0;
    int final = 0;
};
// A text that is no whole number of 32 bits counts as empty. A final code
// empty or "0" takes the initial's text (written back into faixa); an
// initial empty or "0" is invalid; a final below the initial is refused.
FaixaSaldoVerificada VerificaFaixaSaldoContas(FaixaCodigos &faixa);

// --- the grid's order ------------------------------------------------------------------
// The columns in grid order: CONTA, DESCRI, DEBITO, CREDITO, SALDO.
extern const char *const CamposSaldoContas[5];

struct OrdemSaldoContas
{
    QString indice;         // OrdemCadastro: field + "_ASC" or "_DESC"
    bool descendente = false;
};
// A title click: while the order is "CONTA_ASC" the account column sorts
// descending and any other ascending; otherwise descending when the result
// set's index is the column's ascending one.
OrdemSaldoContas ProximaOrdemSaldoContas(const QString &ordemCadastro, const QString &indiceAtual,
                                         const QString &campo);
// The sort caption (the grid's hint) of a title as it reads after a click,
// marker included; empty when the title names no column.
QString LegendaOrdemSaldoContas(const QString &titulo, const QString &idioma);
// The caption right after a query: account, ascending.
QString LegendaOrdemInicialSaldoContas(const QString &idioma);

// --- what the outputs read -----------------------------------------------------------
struct LinhaSaldoConta
{
    int conta = 0;
    QString descricao;
    Money credito;
    Money debito;
    Money saldo;
};

// The query behind the rows: the two edits' texts and the limit date as
// they were, and its two bases.
struct ConsultaSaldoFeita
{
    QString contaInicial;
    QString contaFinal;
    QDate dataLimite;
    bool porDataMovimento = true;
    bool valorRealizado = true;
};

struct InstantaneoSaldoContas
{
    QString idioma;
    ConsultaSaldoFeita consulta;
    QList<LinhaSaldoConta> linhas;  // in the grid's order
    QString ordem;                  // the sort caption
    TotaisSaldoContas totais;
    QString cabecalho;              // the settings row's header text, as stored
    QImage logo;                    // report
    QString imagemExcel;            // spreadsheet; empty: none
    QString rodape;                 // report footer line
};

// The rows of the result set in its walk order.
QList<LinhaSaldoConta> LinhasSaldoContas(const ClientDataSet *dados);
// The snapshot of the running program: IdiomaAtual, the header text and,
// when asked, the report's logo and footer or the spreadsheet's logo file.
enum class DestinoSaldoContas { Grafico, Relatorio, Planilha };
InstantaneoSaldoContas InstantaneoSaldoContasAtual(const ClientDataSet *dados, const ConsultaSaldoFeita &consulta,
                                                   const QString &ordem, const TotaisSaldoContas &totais,
                                                   DestinoSaldoContas destino);

// The limit date as written in titles.
QString TextoDataLimite(const QDate &data);
// The chart's title: kind, bases, the account range and the limit date.
QString TituloGraficoSaldoContas(const ConsultaSaldoFeita &consulta, const QString &idioma);
// The printed title with its page: " - Página 2/3".
QString TituloGraficoPaginado(const QString &titulo, int pagina, int paginas, const QString &idioma);
// The page label under the chart: "Página 2/3".
QString TextoPaginaGrafico(int pagina, int paginas, const QString &idioma);

// The colours the window and its report draw amounts in.
namespace CoresSaldoContas {
inline const QColor HotLight = QColor(0, 102, 204);       // credits, balances of zero or more
inline const QColor ActiveCaption = QColor(0, 84, 227);   // the total labels' design colour
inline const QColor Vermelho = QColor(255, 0, 0);         // debits, negative balances
inline const QColor Azul = QColor(0, 0, 255);             // the chart's bars of zero or more
} // namespace CoresSaldoContas
