/*
 * Hands a period-query statement and its named values to a dataset or a single query, and reads
 * the bound values back.
 */
#include "periodquery/instrucaosql.h"

#include "platform/clientdataset.h"

// The complement is appended to the statement text. Parameters are cleared first, so values from
// an earlier statement do not remain.
void InstrucaoSql::aplicaEm(ClientDataSet *dataSet, const QString &complemento) const
{
    dataSet->clearParams();
    dataSet->setCommandText(sql + complemento);
    for (const auto &[nome, v] : parametros)
        dataSet->setParam(nome, v);
}

// Takes no complement and does not clear earlier parameters itself.
void InstrucaoSql::aplicaEm(SingleQuery &query) const
{
    query.setSql(sql);
    for (const auto &[nome, v] : parametros)
        query.setParam(nome, v);
}

// Matches names case-insensitively, and the first match wins.
QVariant InstrucaoSql::valor(const QString &nome) const
{
    for (const auto &[n, v] : parametros)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return v;
    return QVariant();
}

QList<QVariant> InstrucaoSql::valores() const
{
    QList<QVariant> r;
    for (const auto &p : parametros)
        r << p.second;
    return r;
}

