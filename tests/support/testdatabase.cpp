/*
 * Builds a private database for each test. The constructor copies the shipped file or a named
 * fixture into a temporary folder, and writeConnectionFile then writes an ini that names that
 * copy. The static helpers turn the build's configured paths into source file names.
 */
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

TestDatabase::TestDatabase(const QString &fixture)
{
    // Set only when the environment leaves it empty, so a value given from outside wins.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", "/tmp/krv-firebird-tests");
    const QString source = fixture.isEmpty() ? shippedDatabase() : fixtureDatabase(fixture);
    m_path = m_dir.filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"));
    // Validity needs both the temporary folder and a successful copy; QFile::copy fails on a
    // missing source or an existing target, leaving m_valid false.
    m_valid = m_dir.isValid() && QFile::copy(source, m_path);
    if (m_valid)
        QFile(m_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

QString TestDatabase::writeConnectionFile(const QString &folder) const
{
    const QString dir = folder.isEmpty() ? m_dir.path() : folder;
    const QString ini = QDir(dir).filePath(QStringLiteral("dbxconnections.ini"));
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QTextStream out(&f);
    out << "[KRV]\n"
        << "DriverName=Interbase\n"
        << "Database=" << m_path << "\n"
        << "User_Name=SYSDBA\n"
        << "Password=masterkey\n"
        << "SQLDialect=3\n";
    return ini;
}

QString TestDatabase::shippedDatabase()
{
    return QStringLiteral(KRV_SHIPPED_DATABASE);
}

QString TestDatabase::fixtureDatabase(const QString &name)
{
    return QStringLiteral(KRV_FIXTURE_DIR) + QLatin1Char('/') + name + QStringLiteral(".FDB");
}
