/*
 * Holds report rows in memory: column names map to indices, and each row is a list of values in
 * column order.
 */
#include "platform/report/reportdata.h"

ReportTable::ReportTable(const QStringList &columns)
{
    setColumns(columns);
}

void ReportTable::setColumns(const QStringList &columns)
{
    m_columns = columns;
    m_index.clear();
    for (int i = 0; i < columns.size(); ++i)
        m_index.insert(columns[i], i);
}

void ReportTable::addRow(const QVariantList &values)
{
    m_rows.append(values);
}

QVariant ReportTable::value(int row, int column) const
{
    // An unknown row or column, or a row shorter than the column, gives a null variant.
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QVariant();
    const QVariantList &values = m_rows[row];
    return column < values.size() ? values[column] : QVariant();
}
