// Runs pellum's safe copy of argv[1] over argv[2] and exits 0 when it was
// done, 1 when it failed (printing why).
#include "restore/safecopy.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QString error;
    if (safeCopy(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]), &error))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
}
