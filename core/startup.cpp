#include "core/startup.h"

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/parametros.h"
#include "platform/closerequest.h"
#include "platform/orderlyquit.h"
#include "platform/quitsignals.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

int runKrv(QApplication &app, const KrvRun &run)
{
    QPointer<QMainWindow> frmPrincipal;
    OrderlyQuit quit([&] {
        if (frmPrincipal)
            frmPrincipal->close();
    });
    // Made before the data module, so the handlers outlive the connection:
    // a signal while the database closes is taken and ignored.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &quit, &OrderlyQuit::request);

    TdmPrincipal dm;
    dmPrincipal = &dm;
    dm.setMessageSink([](const QString &title, const QString &text, int type) {
        return CaixaMensagem(title, text, type);
    });
    if (!dm.create())
        return 1;
    // Now that the database is attached, the client library has installed
    // its own handlers, which let the program go on: ours replace them.
    if (!quitSignals.install())
        qWarning("The program cannot be ended by signals: %s", qPrintable(quitSignals.errorString()));
    LigaCaixaMensagemAoBanco();
    dm.SiteFabricante = Instalacao::le(PastaPrograma).siteFabricante;

    frmPrincipal = new QMainWindow;
    frmPrincipal->setObjectName(QStringLiteral("frmPrincipal"));
    frmPrincipal->setAttribute(Qt::WA_DeleteOnClose);
    frmPrincipal->statusBar()->addWidget(new QLabel(QStringLiteral("KRV %1").arg(VersaoSistema)));
    frmPrincipal->showMaximized();
    if (run.mainWindowShown)
        run.mainWindowShown(frmPrincipal);

    // The restore program asks a running program to close through this window.
    CloseRequestWindow closeRequest(&quit);
    const int code = app.exec();
    // Whatever ended the loop, the main window goes before the data module.
    delete frmPrincipal;
    return code;
}
