#pragma once

#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class ClientDataSet;
class TdmPrincipal;

// The period query's bulk replace without its window: one field of every
// listed entry rewritten in one go, and the correction that copies the
// realised value into the planned value.
//
// The run takes a snapshot of the listed rows (Fotografa), computes from it
// every row's new value and the count (Planeja, a pure function) and writes
// the changes in one transaction (Grava). Every row is looked at once,
// whatever the listing's sort, so nothing is ever written into an entry to
// mark it, and a replacement that holds the text it replaces cannot loop.
namespace SubstituicaoPeriodo {

// What is replaced: the eight options of the panel, and the correction.
enum class Opcao { Nenhuma, Descricao, Valor, Conta, SubCategoria, Categoria, Data, DebitoCredito, Observacao, Correcao };

// The columns a run may write: the only names that reach the statement.
enum class Coluna { Descricao, Observacao, ValorPrevisto, ValorRealizado, Conta, Categoria, SubCategoria,
                    DataMovimento, DataEfetivacao, DebitoCredito };
QString NomeColuna(Coluna coluna);

// The widths of the description and observation columns. A description
// the replace would make longer stays as it was and is not counted; an
// observation is cut to its width.
constexpr int TamanhoDescricao = 100;
constexpr int TamanhoObservacao = 370;

// A listed row as the run needs it. Codes are kept as their decimal text
// (empty when null): the rules compare them as texts.
struct Linha
{
    qint64 sequencia = 0;
    QString conta, categoria, subcategoria;
    QDate dataMovimento, dataEfetivacao;
    QString descricao, observacao, debitoCredito;
    Money previsto, realizado, credito, debito;
};
// Every row of the listing, in its walk order.
QList<Linha> Fotografa(const ClientDataSet *listagem);

// What the user asked for, as the panel holds it after its checks.
struct Pedido
{
    Opcao opcao = Opcao::Nenhuma;
    // The replace and replace-by texts of the option (description,
    // observation, codes, amounts as a money edit holds them).
    QString substituir, substituirPor;
    // The date option: the range and the new date.
    QDate dataInicial, dataFinal, dataPor;
    // The debit/credit option: the signs ('D' or 'C').
    QString debitoCreditoDe, debitoCreditoPara;
    // Yes to the both-values or both-dates question.
    bool ambos = false;
    // The listing's bases: planned values, movement dates.
    bool porValorPrevisto = false;
    bool porDataMovimento = true;
};

// One value to write, by entry number.
struct Mudanca
{
    qint64 sequencia = 0;
    Coluna coluna = Coluna::Descricao;
    QVariant valor;
    friend bool operator==(const Mudanca &, const Mudanca &) = default;
};

struct Plano
{
    QList<Mudanca> mudancas;
    // The number the result message reports.
    int contagem = 0;
    // A row was taken up by the rules: the listing is read again (also when
    // nothing is left to write, as for a description that would go blank).
    bool alterou = false;
    // A date was moved before this day (set by the caller's period start).
    bool dataAntesDoPeriodo = false;
};
// Every row's new values and the count, by the option's rules. inicioPeriodo:
// the filter's initial date (for dataAntesDoPeriodo).
Plano Planeja(const QList<Linha> &linhas, const Pedido &pedido, const QDate &inicioPeriodo = QDate());

// The occurrences of texto in fonte, ignoring case, without overlaps (as a
// replacement of every occurrence finds them).
int Ocorrencias(const QString &fonte, const QString &texto);

// Writes the plan into the listed entries in one transaction: every value
// bound, the columns from the fixed list, one statement per entry. Each
// statement finds the entry as the listing read it (its number, date,
// account and description) and with the values its written columns held
// then. An entry another desktop changed in those columns since is left as
// it is and its number goes into deixados; one that is no longer the entry
// read (renumbered, changed, deleted) stops the run: nothing of the plan
// stays and erro asks for the query again. False with the database's text
// in erro when anything was refused; nothing of the plan stays then. An
// amount above what its column keeps (Money::fitsColumn) writes nothing of
// the plan and names the column in erro.
bool Grava(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<Mudanca> &mudancas, const QString &idioma,
           QString *erro, QList<qint64> *deixados = nullptr);

} // namespace SubstituicaoPeriodo
