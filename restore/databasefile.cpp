/*
 * Decides from a file's first bytes and its size alone whether it is a database header page the
 * engine can attach. check opens and reads the file, then checkHeader tests the page type, the
 * header length, the page size, the ODS version and the whole-page length in that order, and the
 * first failure decides the result.
 */
#include "restore/databasefile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace DatabaseFile {

namespace {

// qFromUnaligned reads at any offset whatever its alignment, but at+2 bytes must exist, which
// checkHeader makes sure of by testing HeaderFieldsSize first.
quint16 word(const QByteArray &bytes, int at)
{
    // The engine writes its pages in the machine's own byte order.
    return qFromUnaligned<quint16>(bytes.constData() + at);
}

bool readableMinor(quint16 minor)
{
    for (quint16 m : OdsMinors) {
        if (minor == m)
            return true;
    }
    return false;
}

bool validPageSize(quint32 size)
{
    // A power of two has exactly one bit set, so size & (size - 1) is zero: 4096 & 4095 is 0 and
    // passes, while 3072 & 3071 is 2048 and fails.
    return size >= quint32(MinPageSize) && size <= quint32(MaxPageSize) && (size & (size - 1)) == 0;
}

QString describe(DatabaseFileCheck result)
{
    switch (result) {
    case DatabaseFileCheck::Ok: return QString();
    case DatabaseFileCheck::Unreadable: return QStringLiteral("the file cannot be read");
    case DatabaseFileCheck::Empty: return QStringLiteral("the file is empty");
    case DatabaseFileCheck::NotADatabase: return QStringLiteral("the file is no database");
    case DatabaseFileCheck::Truncated: return QStringLiteral("the database file is cut short");
    case DatabaseFileCheck::UnsupportedVersion:
        return QStringLiteral("the database is of an on-disk structure the engine does not read");
    }
    return QString();
}

} // namespace

DatabaseFileCheck checkHeader(const QByteArray &firstBytes, qint64 fileSize)
{
    if (fileSize <= 0)
        return DatabaseFileCheck::Empty;
    if (firstBytes.isEmpty() || quint8(firstBytes.at(PageTypeAt)) != HeaderPageType)
        return DatabaseFileCheck::NotADatabase;
    // A header page cut before its fields end cannot be told apart from
    // other bytes that start with 1, but it is no database either way.
    if (firstBytes.size() < HeaderFieldsSize)
        return DatabaseFileCheck::Truncated;
    const quint32 pageSize = word(firstBytes, PageSizeAt);
    const quint16 major = word(firstBytes, OdsMajorAt);
    if (!validPageSize(pageSize))
        return DatabaseFileCheck::NotADatabase;
    // Without the Firebird flag it is another engine's structure.
    if (major != (FirebirdFlag | OdsMajor) || !readableMinor(word(firstBytes, OdsMinorAt)))
        return DatabaseFileCheck::UnsupportedVersion;
    // Example: with a page size of 8192, a file of 24576 bytes (three pages) is Ok, and files of
    // 24577 or 4096 bytes are Truncated.
    if (fileSize < qint64(pageSize) || fileSize % pageSize != 0)
        return DatabaseFileCheck::Truncated;
    return DatabaseFileCheck::Ok;
}

DatabaseFileCheck check(const QString &path, QString *error)
{
    DatabaseFileCheck result = DatabaseFileCheck::Unreadable;
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        const QByteArray first = file.read(HeaderFieldsSize);
        // A zero-length file reads no bytes yet still goes on to checkHeader to be called Empty; a
        // non-empty file whose read gave nothing stays Unreadable.
        if (size == 0 || !first.isEmpty())
            result = checkHeader(first, size);
    }
    if (error)
        *error = describe(result);
    return result;
}

} // namespace DatabaseFile
