#pragma once

#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"
#include "summaries/colunasresumo.h"

#include <QFont>
#include <QList>

// The summary grid's view of cds_Resumos: the columns of a kind, and the
// grid's drawing rules as roles. Unless a title names posted and
// not-posted amounts, the balance columns (SALDO, SALDOMOV, SALDOEFE) are
// bold when their title names a balance, and red below zero, blue from
// zero up; then, by name, credit columns are blue and debit columns red
// whatever their sign, the key columns (date, codes, name, account) black.
// A selected row is drawn in the view's highlighted text colour, white.
// Titles are blue, bold where marked, right-aligned over amounts.
class ModeloResumos : public DataSetModel
{
    Q_OBJECT

public:
    explicit ModeloResumos(ClientDataSet *dataSet, QObject *parent = nullptr);

    // The columns of a kind, titles and marks included.
    void defineColunas(const QList<ColunaResumo> &colunas);
    void defineTituloNegrito(int coluna, bool negrito);
    void limpaTitulosNegrito();
    bool tituloNegrito(int coluna) const { return m_negritos.contains(coluna); }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<int> m_negritos;
    QList<bool> m_direita;
    // Weights only: the view's fonts give the rest.
    QFont m_normal;
    QFont m_negrito;
};
