#pragma once

#include "periodquery/sqlconsultaperiodo.h"

#include <QDate>
#include <QString>

#include <functional>

class ClientDataSet;
class SingleQuery;

// The listing run of the period query without its window: the previous
// balance, the listing with its running balance and the write-back of the
// balances that changed, the listing's position and its order.

// --- previous balance --------------------------------------------------------
struct SaldoAnterior
{
    bool ok = true;
    QString erro;            // the database's text when the statement failed
    qint64 creditos = 0;     // cents; an empty sum counts as 0
    qint64 debitos = 0;
    qint64 saldo() const { return creditos - debitos; }
};
SaldoAnterior ExecutaSaldoAnterior(SingleQuery &query, const InstrucaoSql &instrucao);

// --- listing and running balance ------------------------------------------------
// Told of the walk's progress: the rows done, the row count, and whether
// the gauge shows (hidden when the walk ends, however it ends).
using ProgressoListagem = std::function<void(int feitos, int total, bool visivel)>;

struct ResultadoListagem
{
    bool ok = true;            // false: the listing could not be read (erro)
    QString erro;
    bool gravacaoRecusada = false;  // the changed balances were not stored (motivo)
    bool listagemMudou = false;     // ... because some listed entry is no longer the one read
    QString motivo;
    int alterados = 0;         // rows whose stored balance differed
    qint64 saldoAtual = 0;     // cents: the balance after the last counted row
    qint64 totalDebitos = 0;   // over the counted rows
    qint64 totalCreditos = 0;
    int quantidade = 0;        // every listed row, counted or not
    bool temImagem = false;    // some row has a picture
};

// Opens the listing (statement + order) into the dataset, walks it in that
// order from saldoAnterior, counting the not-posted rows only when asked,
// and stores every MOV_SALDO that differs from the running balance in one
// transaction, each into the entry as the listing read it (its number,
// movement date, account and description). A refused store is rolled back
// and its changes cancelled; the totals still read as computed. When some
// entry is no longer the one read (another desktop renumbered or changed
// it), nothing is stored and motivo asks, in idioma, for the query again.
ResultadoListagem ExecutaListagem(ClientDataSet *listagem, const InstrucaoSql &instrucao, const QString &ordem,
                                  qint64 saldoAnterior, bool naoBaixadosNoSaldoAtual,
                                  const ProgressoListagem &progresso = {},
                                  const QString &idioma = QStringLiteral("P"));

// --- position after a run ------------------------------------------------------------
struct RegrasPosicao
{
    QString ordemConsulta;         // OrdemConsulta
    bool porDataMovimento = true;  // the date basis
    QDate hoje;
    QString modoLancamento;        // "A" after a save in alter mode
    int sequencialEditado = 0;
    QString estadoConsulta;
    int sequencialLembrado = 0;
    int posicaoLembrada = 0;       // row number (from 1) the editor's save remembered
    // The entry that was current before a post, unpost or replace changed
    // rows: current again, in any order, while it is still listed; 0 none.
    int sequencialRetorno = 0;
};
struct Posicao
{
    bool ordemPorData = true;
    bool limpaModoLancamento = false;  // the edited entry is no longer listed
};
// Sorts the listing as OrdemConsulta says (a date order is the statement's
// own) and moves its current row by the rules of the run.
Posicao PosicionaListagem(ClientDataSet *listagem, const RegrasPosicao &regras);

// The sequence number of the listing's current entry; 0 with none.
qint64 SequencialAtual(const ClientDataSet *listagem);

// --- the order by a title click --------------------------------------------------------
struct OrdemTitulo
{
    QString ordem;        // the new OrdemConsulta
    bool descendente = false;
    QString titulo;       // the clicked title with its direction mark
    QString camposIndice; // "MOV_DATMOV;MOV_SEQUE" for a date, else the field
};
// The clicked column's field and title (without mark), the current order
// and EstadoConsulta ("C": a re-run keeps the direction).
OrdemTitulo OrdemPorTitulo(const QString &campo, const QString &titulo, const QString &ordemAtual,
                           const QString &estadoConsulta);
// Makes that order the listing's index, adding it when missing.
void AplicaOrdem(ClientDataSet *listagem, const OrdemTitulo &ordem);
// The widths of columns 1, 2 and 4 by the clicked title.
struct LargurasListagem
{
    int subCategoria, categoria, descricao;
};
LargurasListagem LargurasPorTitulo(const QString &titulo);
// The order in words for a title with its mark; null when no row applies.
QString DicaPorTitulo(const QString &tituloComMarca, const QString &idioma);

// --- result texts --------------------------------------------------------------------------
// "###,###,##0.00" and "#########0.00" of the screen.
QString TextoValor(qint64 centavos);
QString TextoValorSimples(qint64 centavos);
