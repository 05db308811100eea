#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

// The rows a report prints: a plain snapshot, not a database cursor or a
// window's controls, so reports lay out without a database or a window.
class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;
    virtual int rowCount() const = 0;
    // -1 when the source has no such column.
    virtual int columnIndex(const QString &name) const = 0;
    virtual QVariant value(int row, int column) const = 0;
};

// Rows held in memory, columns named once.
class ReportTable : public ReportDataSource
{
public:
    explicit ReportTable(const QStringList &columns = {});

    void setColumns(const QStringList &columns);
    QStringList columns() const { return m_columns; }
    // A row of values in column order; missing values are null.
    void addRow(const QVariantList &values);
    void clear() { m_rows.clear(); }
    void reserve(int rows) { m_rows.reserve(rows); }

    int rowCount() const override { return int(m_rows.size()); }
    int columnIndex(const QString &name) const override { return m_index.value(name, -1); }
    QVariant value(int row, int column) const override;
    QVariant value(int row, const QString &column) const { return value(row, columnIndex(column)); }

private:
    QStringList m_columns;
    QHash<QString, int> m_index;
    QList<QVariantList> m_rows;
};
