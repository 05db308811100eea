/*
 * Runs the four path checks in a fixed order and returns the first failure.
 */
#include "restore/restorechecks.h"

#include <QFileInfo>

RestoreCheck checkRestorePaths(const QString &source, const QString &destination)
{
    const QString s = source.trimmed();
    const QString d = destination.trimmed();
    const QString name = QString::fromLatin1(DatabaseFileName);

    if (!s.contains(name, Qt::CaseSensitive))
        return RestoreCheck::InvalidOrigin;
    if (!QFileInfo(s).isFile())
        return RestoreCheck::SourceNotFound;
    if (s == d)
        return RestoreCheck::SameAsDestination;
    QString folder = d;
    // Example: a destination of "D:/backup/movimentocaixa.fdb" leaves "D:/backup/", which must be
    // an existing folder; a bare "MOVIMENTOCAIXA.FDB" leaves nothing and fails.
    folder.remove(name, Qt::CaseInsensitive);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return RestoreCheck::InvalidDestination;
    return RestoreCheck::Ok;
}
