// pellum: restores a backup of krv's database file over the live one.
#include "restore/frmrestaurabackup.h"
#include "restore/pellumtexts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellum"));
    TfrmRestauraBackup window(pellumLanguage(QLocale::system()));
    window.show();
    return app.exec();
}
