#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class ClientDataSet;
class SingleQuery;

// The statements of the period query, built from fixed fragments in the
// order the screen has always joined them; every value of the filter is a
// bound parameter (:P1, :P2, ... in the order they appear).
struct InstrucaoSql
{
    QString sql;
    QList<std::pair<QString, QVariant>> parametros;

    bool vazia() const { return sql.isEmpty(); }
    // The statement and its values handed to a dataset or a query (its
    // earlier parameters cleared).
    void aplicaEm(ClientDataSet *dataSet, const QString &complemento = QString()) const;
    void aplicaEm(SingleQuery &query) const;
    // The value bound to a parameter; invalid when there is none.
    QVariant valor(const QString &nome) const;
    // The values of the parameters, in order.
    QList<QVariant> valores() const;
};
