#pragma once

#include "platform/clientdataset.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

// A grid's view of a client dataset: one column per chosen field, rows in
// the dataset's walk order, texts through the dataset's display handlers.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataSetModel(ClientDataSet *dataSet, QObject *parent = nullptr);

    // Field names shown, in order, and their titles; all fields when empty.
    void setColumns(const QStringList &fields, const QStringList &titles = QStringList());
    void setTitle(int column, const QString &title);
    QString title(int column) const;
    QString fieldName(int column) const;
    int columnOfField(const QString &field) const;
    ClientDataSet *dataSet() const { return m_dataSet; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows of a column of numbers, dates or times that hold its lowest
    // and its highest value (the first of each; -1 when none has a value),
    // read from the dataset's columns as stored. False for a column of other
    // values, and when no rows show: its rows are read one by one.
    bool columnExtremes(int column, int *lowestRow, int *highestRow) const;

private:
    void reset();
    void rowChanged(int row);
    int fieldAt(int column) const;

    QPointer<ClientDataSet> m_dataSet;
    QStringList m_fields;
    QStringList m_titles;
};
