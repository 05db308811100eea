#pragma once

#include "platform/datasetmodel.h"

#include <QColor>

// The statement's grid model: date, memo, amount and debit/credit of the
// scratch list; rows marked for the reconciliation (MOV_BAIXADO "S") in
// red in every column, the amount right-aligned with thousands points and
// two decimals, the debit/credit centred.
class ModeloImportacaoOFX : public DataSetModel
{
    Q_OBJECT

public:
    explicit ModeloImportacaoOFX(ClientDataSet *dataSet, QObject *parent = nullptr);

    static constexpr int Colunas = 4;
    static const QColor CorMarcada;

    // Whether the row (walk order) is marked.
    bool marcada(int linha) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
