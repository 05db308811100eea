#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh database file for one test case: a copy of the shipped database
// (or of a fixture database the build made) in a temporary folder that is
// removed with the object.
class TestDatabase
{
public:
    // fixture: empty for the shipped database, else a fixture's base name
    // ("oldest", "v245", "v272") made from tests/fixtures/<name>.sql.
    explicit TestDatabase(const QString &fixture = QString());

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    // Writes dbxconnections.ini (section KRV) pointing at this database into
    // the given folder (the test's folder when empty) and returns its path.
    QString writeConnectionFile(const QString &folder = QString()) const;

    static QString shippedDatabase();
    static QString fixtureDatabase(const QString &name);

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};
