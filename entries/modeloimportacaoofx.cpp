/*
 * The grid model of the imported statement shows four fields of the dataset under fixed Portuguese
 * titles: date, description, realized amount and debit/credit. data turns the stored amount from
 * cents into grouped money text, paints each row whose MOV_BAIXADO flag is "S" in CorMarcada, and
 * aligns the amount right and the D/C column centred. headerData gives the column titles the same
 * alignment as their cells. marcada reads the flag straight from the dataset by row number, so a
 * row's colour follows the dataset with no state held in the model.
 */
#include "entries/modeloimportacaoofx.h"

#include "core/money.h"
#include "platform/clientdataset.h"

const QColor ModeloImportacaoOFX::CorMarcada = QColor(255, 0, 0);

ModeloImportacaoOFX::ModeloImportacaoOFX(ClientDataSet *dataSet, QObject *parent) : DataSetModel(dataSet, parent)
{
    setColumns({QStringLiteral("MOV_DATMOV"), QStringLiteral("MOV_DESMOV"), QStringLiteral("MOV_VALREA"),
                QStringLiteral("MOV_DEBCRE")},
               {QStringLiteral("DATA"), QStringLiteral("DESCRIÇÃO LANÇAMENTO"), QStringLiteral("VALOR"),
                QStringLiteral("D/C")});
}

bool ModeloImportacaoOFX::marcada(int linha) const
{
    ClientDataSet *cds = dataSet();
    // With no dataset or a row outside the records, the row counts as unmarked, so ForegroundRole
    // falls back to the default colour.
    if (!cds || linha < 0 || linha >= cds->recordCount())
        return false;
    // MOV_BAIXADO is not one of the four columns; it is looked up in the dataset, and when the
    // field is absent no row is ever marked.
    const int f = cds->fieldIndex(QStringLiteral("MOV_BAIXADO"));
    return f >= 0 && cds->valueAt(linha, f).toString().trimmed() == QLatin1String("S");
}

QVariant ModeloImportacaoOFX::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 2) {
            // EditRole gives the raw stored value, read as whole cents: for example 123456 becomes
            // Money::fromCents(123456), that is 1234.56, shown in grouped form. A null value shows
            // as an empty cell, not as zero.
            const QVariant v = DataSetModel::data(index, Qt::EditRole);
            if (v.isNull() || !v.isValid())
                return QString();
            return Money::fromCents(v.toLongLong()).toString(Money::Grouped);
        }
        return DataSetModel::data(index, role);
    case Qt::ForegroundRole:
        if (marcada(index.row()))
            return CorMarcada;
        return QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == 2)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == 3)
            return QVariant(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return DataSetModel::data(index, role);
    }
}

QVariant ModeloImportacaoOFX::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal alignment is handled here, using the same column rules as data, so each
    // title sits over its cells; every other header request goes to the base model.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= 0 && section < columnCount()) {
        if (section == 2)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (section == 3)
            return QVariant(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return DataSetModel::headerData(section, orientation, role);
}
