// A stand-in for krv that starts exactly as krv does (the same start-up
// function: data module, termination signals, main window, close request)
// and, with "--modal", opens a modal dialog with a question box over it from
// the main window. It reports what happens on its standard output, one line
// each, "ready" once everything is up.
#include "watcheddialog.h"

#include "app/startup.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void openModalWindows(QMainWindow *mainWindow)
{
    WatchedDialog dialog(mainWindow);
    dialog.setWindowTitle(QStringLiteral("Stand-in dialog"));
    QTimer::singleShot(0, &dialog, [&] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Stand-in question"), QStringLiteral("Save?"),
                        QMessageBox::Yes | QMessageBox::No, &dialog);
        QTimer::singleShot(0, &box, [] { report(QStringLiteral("ready")); });
        const int answer = box.exec();
        report(QStringLiteral("question returned %1").arg(answer));
        if (answer == QMessageBox::Yes)
            report(QStringLiteral("saved"));
    });
    report(QStringLiteral("dialog returned %1").arg(dialog.exec()));
    // The code after a modal window can open the next one.
    QMessageBox after(QMessageBox::Information, QStringLiteral("Stand-in notice"), QStringLiteral("Cancelled"),
                      QMessageBox::Ok, mainWindow);
    report(QStringLiteral("notice returned %1").arg(after.exec()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool modal = app.arguments().contains(QStringLiteral("--modal"));
    KrvRun run;
    run.mainWindowShown = [modal](QMainWindow *mainWindow) {
        QObject::connect(mainWindow, &QObject::destroyed, [] { report(QStringLiteral("main window freed")); });
        if (modal)
            QTimer::singleShot(0, mainWindow, [mainWindow] { openModalWindows(mainWindow); });
        else
            QTimer::singleShot(0, [] { report(QStringLiteral("ready")); });
    };
    const int code = runKrv(app, run);
    report(QStringLiteral("ended %1").arg(code));
    return code;
}
