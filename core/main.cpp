#include "core/dmprincipal.h"
#include "core/globals.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    TdmPrincipal dm;
    dmPrincipal = &dm;
    dm.setMessageSink([](const QString &title, const QString &text, int) {
        QMessageBox::information(nullptr, title, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        return 1;
    });
    if (!dm.create())
        return 1;

    QMainWindow frmPrincipal;
    frmPrincipal.setObjectName(QStringLiteral("frmPrincipal"));
    frmPrincipal.statusBar()->addWidget(new QLabel(QStringLiteral("KRV %1").arg(VersaoSistema)));
    frmPrincipal.showMaximized();
    return app.exec();
}
