/*
 * Presents the receipts data set as a grid model over the columns Recibo::Campos gives. Column 1
 * displays no text and instead answers PapelMarcador with whether its value reads "S". Titles get
 * one colour, a per-column size and alignment, bold for the column set through setColunaNegrito,
 * and rows have no titles.
 */
#include "receipts/modelorecibos.h"

#include "core/fontejanela.h"
#include "core/marcadorimagem.h"
#include "platform/clientdataset.h"
#include "receipts/recibo.h"

#include <QFont>

const QColor ModeloRecibos::HotLight = QColor(0, 102, 204);

ModeloRecibos::ModeloRecibos(ClientDataSet *dataSet, QObject *parent) : DataSetModel(dataSet, parent)
{
    setColumns(Recibo::Campos());
}

QImage ModeloRecibos::Marcador()
{
    // Built once, on the first call; each call returns that same image.
    static const QImage marcador = MarcadorImagem(QSize(15, 15));
    return marcador;
}

void ModeloRecibos::setColunaNegrito(int coluna)
{
    // Both the old and the new column are announced, so the view repaints the title losing bold
    // and the one gaining it; a column out of range, such as -1, is stored but announced for
    // neither.
    const int antes = m_negrito;
    m_negrito = coluna;
    if (antes >= 0 && antes < columnCount())
        emit headerDataChanged(Qt::Horizontal, antes, antes);
    if (coluna >= 0 && coluna < columnCount())
        emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

QVariant ModeloRecibos::data(const QModelIndex &index, int role) const
{
    // An index past the data set's rows or columns, or no data set at all, gives an empty value
    // for every role.
    if (!index.isValid() || !dataSet() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (c == 1)
            return QString();  // the marker, not the letter
        return DataSetModel::data(index, role);
    case PapelMarcador:
        // Only column 1 can carry the marker, and only when its text, trimmed, is exactly "S": " S
        // " gives true, "s" or "N" false.
        return c == 1 && DataSetModel::data(index, Qt::DisplayRole).toString().trimmed() == QLatin1String("S");
    case Qt::TextAlignmentRole:
        if (c == 0 || c == 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c == 1)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return DataSetModel::data(index, role);
    }
}

QVariant ModeloRecibos::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::FontRole) {
            QFont fonte(FamiliaJanelas());
            // The number's and the image's titles are smaller in the design
            // but for the sorted one, which is bold.
            fonte.setPixelSize(section == 1 || section == 7 ? 11 : 13);
            fonte.setBold(section == m_negrito);
            return fonte;
        }
        if (role == Qt::ForegroundRole)
            return HotLight;
        if (role == Qt::TextAlignmentRole) {
            if (section == 0 || section == 3)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (section == 1)
                return int(Qt::AlignHCenter | Qt::AlignVCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return DataSetModel::headerData(section, orientation, role);
}
