#pragma once

#include <QSqlDatabase>
#include <QString>

// Fills MOVIMENTO of an upgraded database with generated entries for the
// benchmarks: a few accounts, categories and subcategories, dates over some
// years, both signs, posted or not, descriptions of varying length.
class EntryGenerator
{
public:
    explicit EntryGenerator(quint32 seed = 1234) : m_seed(seed) {}

    // Adds count entries numbered after the highest MOV_SEQUE; returns
    // false with the database's error text in error.
    bool fill(QSqlDatabase db, int count, QString *error);

private:
    quint32 m_seed;
};
