#pragma once

#include "core/idioma.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class ClientDataSet;

// Writes into entries chosen from a listing read earlier, by their numbers
// (MOV_SEQUE). Between the read and the write another desktop on the same
// database server may renumber the entries (Corrigir Sequencial) or change
// them; so every statement finds the entry by its number and by what
// identifies it as the listing read it (movement date, account and
// description), and, where asked, by the values the columns it writes held
// when read. A write that finds no row tells which of the two no longer
// held. Every value is bound; column names come from the caller's fixed
// lists.
namespace GravacaoConferida {

// What identifies a listed entry, as the listing read it.
struct Identidade
{
    qint64 sequencia = 0;
    QDate dataMovimento;
    QVariant conta;
    QString descricao;
};
// The row of the listing at walk position linha.
Identidade IdentidadeDaLinha(const ClientDataSet *listagem, int linha);
// The listed rows, by their numbers.
QHash<qint64, Identidade> Identidades(const ClientDataSet *listagem);
// The walk positions of the listed rows, by their numbers.
QHash<qint64, int> Posicoes(const ClientDataSet *listagem);
// A column's value at walk position linha as it was read, ready to bind
// (an amount as its decimal text, an empty one as NULL).
QVariant ValorLido(const ClientDataSet *listagem, int linha, const QString &coluna);

enum class Resultado {
    Escrito,    // the entry as read was written
    Alterado,   // the entry is the one read, but a written column changed since: left alone
    Outro,      // no entry with that number is the one read (renumbered, changed or gone)
    Erro,       // the database refused the statement (erro())
};

// One prepared statement per shape of write, on one connection, inside
// the caller's transaction.
class Escritor
{
public:
    explicit Escritor(const QString &connectionName);
    ~Escritor();

    // update MOVIMENTO set <colunas> = <valores> for the entry as read;
    // with lidos (one per column) the columns must still hold those values.
    Resultado atualiza(const Identidade &entrada, const QStringList &colunas, const QList<QVariant> &valores,
                       const QList<QVariant> &lidos = {});
    // delete from MOVIMENTO, the entry as read.
    Resultado exclui(const Identidade &entrada);

    QString erro() const { return m_erro; }

private:
    QSqlQuery *preparada(const QString &sql);
    Resultado executa(const QString &sql, const QList<QVariant> &valores, const Identidade &entrada, bool conferida);

    QString m_conexao;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_preparadas;
    QString m_erro;
};

// "Run the query again": some entry is no longer the one read; nothing was
// written.
QString TextoConsultarNovamente(const QString &idioma);
// The entries another desktop changed since the read, left as they were.
QString TextoDeixados(int quantidade, const QString &idioma);

} // namespace GravacaoConferida
