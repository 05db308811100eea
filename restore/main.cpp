// pellum: restores a backup of krv's database file over the live one.
#include "restore/frmrestaurabackup.h"
#include "restore/pellumtexts.h"

#include <QApplication>

#include <clocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt took the C library's number format from LANG; nothing here should
    // read or print numbers the user's way through it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Pellum"));
    TfrmRestauraBackup window(pellumLanguage(QLocale::system()));
    window.show();
    return app.exec();
}
