/*
 * Presents a ClientDataSet as a flat Qt table model. Rows are the dataset's records, and columns
 * are either a chosen list of field names or, when none is set, every dataset field in order. Each
 * column is mapped back to a dataset field by name on every call through fieldAt, and cells read
 * displayText or valueAt according to role. A dataset reset or the dataset's destruction resets
 * the model, while a single row change emits dataChanged across that row.
 */
#include "platform/datasetmodel.h"

#include "platform/clientdataset.h"

DataSetModel::DataSetModel(ClientDataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    // With no dataset nothing is connected, and the model reports no rows.
    if (!dataSet)
        return;
    // Entering edit or insert changes nothing shown: no reset there, which
    // would drop the view's current cell and selection at every edit.
    connect(dataSet, &ClientDataSet::dataReset, this, &DataSetModel::reset);
    connect(dataSet, &ClientDataSet::rowChanged, this, &DataSetModel::rowChanged);
    // The grid empties when its dataset goes.
    connect(dataSet, &QObject::destroyed, this, &DataSetModel::reset);
}

void DataSetModel::setColumns(const QStringList &fields, const QStringList &titles)
{
    beginResetModel();
    m_fields = fields;
    m_titles = titles;
    endResetModel();
}

void DataSetModel::setTitle(int column, const QString &title)
{
    // Missing titles are padded with empty strings, and an empty title falls back to the field
    // name in title().
    while (m_titles.size() <= column)
        m_titles.append(QString());
    m_titles[column] = title;
    // A title may be set before its column is shown.
    if (column < columnCount())
        emit headerDataChanged(Qt::Horizontal, column, column);
}

QString DataSetModel::title(int column) const
{
    const QString t = m_titles.value(column);
    return t.isEmpty() ? fieldName(column) : t;
}

QString DataSetModel::fieldName(int column) const
{
    // An explicit column list takes precedence; a column past its end gets an empty name.
    if (!m_fields.isEmpty())
        return m_fields.value(column);
    return m_dataSet && column >= 0 && column < m_dataSet->fieldCount() ? m_dataSet->field(column).name : QString();
}

int DataSetModel::columnOfField(const QString &field) const
{
    // The match ignores case, the first matching column wins on duplicates, and -1 means none.
    for (int c = 0; c < columnCount(); ++c)
        if (fieldName(c).compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int DataSetModel::fieldAt(int column) const
{
    // Resolved by name each time, so a column list naming a field the dataset lacks maps to
    // whatever fieldIndex gives for it.
    return m_dataSet ? m_dataSet->fieldIndex(fieldName(column)) : -1;
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // While the dataset's controls are disabled the view sees no rows at all.
    if (parent.isValid() || !m_dataSet || m_dataSet->controlsDisabled())
        return 0;
    return m_dataSet->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_fields.isEmpty())
        return int(m_fields.size());
    return m_dataSet ? m_dataSet->fieldCount() : 0;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataSet)
        return QVariant();
    const int f = fieldAt(index.column());
    if (role == Qt::DisplayRole)
        return m_dataSet->displayText(index.row(), f);
    if (role == Qt::EditRole)
        return m_dataSet->valueAt(index.row(), f);
    return QVariant();
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return title(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DataSetModel::columnExtremes(int column, int *lowestRow, int *highestRow) const
{
    *lowestRow = *highestRow = -1;
    // A dataset whose display is suspended shows no rows.
    if (column < 0 || column >= columnCount() || rowCount() == 0)
        return false;
    // The dataset reports the rows holding its lowest and highest values for the mapped field.
    return m_dataSet->extremes(fieldAt(column), lowestRow, highestRow);
}

void DataSetModel::rowChanged(int row)
{
    const int columns = columnCount();
    // Rows outside what the model currently shows are ignored.
    if (row < 0 || row >= rowCount() || columns == 0)
        return;
    emit dataChanged(index(row, 0), index(row, columns - 1));
}

void DataSetModel::reset()
{
    // An empty reset pair makes views query every count, header and cell again.
    beginResetModel();
    endResetModel();
}
