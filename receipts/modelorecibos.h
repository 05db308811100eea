#pragma once

#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QColor>
#include <QImage>

class ClientDataSet;

// The receipt grid's model: the register's eight columns over the receipts,
// the image flag as a marker instead of its letter, the alignments, and the
// sorted column's title in bold.
class ModeloRecibos : public DataSetModel
{
    Q_OBJECT

public:
    explicit ModeloRecibos(ClientDataSet *dataSet, QObject *parent = nullptr);

    // The design's "hot light" colour of the titles.
    static const QColor HotLight;
    // The marker of a receipt with images (15 x 15).
    static QImage Marcador();
    // The role that tells whether a cell of the image column has its marker.
    static constexpr int PapelMarcador = Qt::UserRole + 1;

    void setColunaNegrito(int coluna);
    int colunaNegrito() const { return m_negrito; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_negrito = 0;
};
