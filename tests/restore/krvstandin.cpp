// A stand-in for krv in the restore tests: a program file named krv that
// keeps krv's close-request window, closes its main window through the quit
// function (the main window deletes itself on close, as krv's does), and on
// request holds a database open and shows modal windows. It reports what
// happens on its standard output, one line each.
#include "watcheddialog.h"

#include "platform/closerequest.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>

#include <cstdio>

namespace {

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();

    if (const qsizetype at = arguments.indexOf(QStringLiteral("--database")); at > 0) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
        db.setDatabaseName(arguments.value(at + 1));
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setPassword(QStringLiteral("masterkey"));
        if (!db.open()) {
            report(QStringLiteral("database not open: ") + db.lastError().text());
            return 2;
        }
        report(QStringLiteral("database open"));
    }

    QPointer<QMainWindow> mainWindow = new QMainWindow;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->setWindowTitle(QStringLiteral("Stand-in main window"));
    QObject::connect(mainWindow, &QObject::destroyed, [] { report(QStringLiteral("main window freed")); });

    CloseRequestWindow closeRequest([&] {
        report(QStringLiteral("quit function"));
        if (mainWindow)
            mainWindow->close();
    });
    report(QStringLiteral("title ") + closeRequest.title()
           + QStringLiteral(" active ") + QString::number(closeRequest.isActive()));

    mainWindow->show();
    if (arguments.contains(QStringLiteral("--modal"))) {
        QTimer::singleShot(0, mainWindow, [&] {
            // On the stack and a child of the main window, the way windows
            // are opened from a menu handler.
            WatchedDialog dialog(mainWindow);
            dialog.setWindowTitle(QStringLiteral("Stand-in dialog"));
            QTimer::singleShot(0, &dialog, [&] {
                QMessageBox box(QMessageBox::Question, QStringLiteral("Stand-in question"),
                                QStringLiteral("Save?"), QMessageBox::Yes | QMessageBox::No, &dialog);
                QTimer::singleShot(0, &box, [] { report(QStringLiteral("ready")); });
                const int answer = box.exec();
                report(QStringLiteral("question returned %1").arg(answer));
                if (answer == QMessageBox::Yes)
                    report(QStringLiteral("saved"));
            });
            const int result = dialog.exec();
            report(QStringLiteral("dialog returned %1").arg(result));
            // The code after a modal window can open the next one.
            QMessageBox after(QMessageBox::Information, QStringLiteral("Stand-in notice"),
                              QStringLiteral("Cancelled"), QMessageBox::Ok, mainWindow);
            report(QStringLiteral("notice returned %1").arg(after.exec()));
        });
    } else {
        QTimer::singleShot(0, [] { report(QStringLiteral("ready")); });
    }
    const int rc = app.exec();
    report(QStringLiteral("ended"));
    return rc;
}
