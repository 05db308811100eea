#include "app/startup.h"

#include "app/frmprincipal.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/registrojanelas.h"
#include "entries/janelaslancamentos.h"
#include "periodquery/janelasperiodo.h"
#include "receipts/janelasrecibos.h"
#include "reports/janelasrelatorios.h"
#include "platform/closerequest.h"
#include "platform/orderlyquit.h"
#include "platform/quitsignals.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

// The windows the main window's items open: each folder's window library
// registers its own.
void RegistraJanelas()
{
    const RegistraJanela registra = [](const QString &item, FabricaJanela fabrica) {
        TfrmPrincipal::DefineJanela(item, std::move(fabrica));
    };
    RegistraJanelasCore(registra);
    RegistraJanelasLancamentos(registra);
    RegistraJanelasPeriodo(registra);
    RegistraJanelasRecibos(registra);
    RegistraJanelasRelatorios(registra);
}

int runKrv(QApplication &app, const KrvRun &run)
{
    QPointer<TfrmPrincipal> frmPrincipal;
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

    RegistraJanelas();
    frmPrincipal = new TfrmPrincipal;
    if (!frmPrincipal->FormCreate()) {
        // The login was cancelled: the program ends without its window.
        delete frmPrincipal.data();
        return 0;
    }
    // Without a window manager to maximise it, the window still covers the
    // screen's free area.
    if (QScreen *tela = frmPrincipal->screen())
        frmPrincipal->setGeometry(tela->availableGeometry());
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
