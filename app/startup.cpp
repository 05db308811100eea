#include "app/startup.h"

#include "app/frmprincipal.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/registrojanelas.h"
#include "core/traducoesqt.h"
#include "entries/janelaslancamentos.h"
#include "periodquery/janelasperiodo.h"
#include "receipts/janelasrecibos.h"
#include "reports/janelasrelatorios.h"
#include "summaries/janelasresumos.h"
#include "platform/altchords.h"
#include "platform/closerequest.h"
#include "platform/datesectionclick.h"
#include "platform/datetypedwhole.h"
#include "platform/titlebarbuttons.h"
#include "platform/wheelfocus.h"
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
    RegistraJanelasResumos(registra);
    RegistraJanelasRecibos(registra);
    RegistraJanelasRelatorios(registra);
}

int runKrv(QApplication &app, const KrvRun &run)
{
    // Every window shows only the title-bar buttons it names.
    TitleBarButtons titleBarButtons;
    app.installEventFilter(&titleBarButtons);
    // A click into any date editor selects the section it lands in.
    DateSectionClick dateSectionClick;
    app.installEventFilter(&dateSectionClick);
    // A date typed whole is the date kept, whatever month the editor showed.
    DateTypedWhole dateTypedWhole;
    app.installEventFilter(&dateTypedWhole);
    // A key held with Alt types nothing; it is a shortcut or nothing.
    AltChords altChords;
    app.installEventFilter(&altChords);
    // The wheel steps only the date or box the user is in.
    WheelFocus wheelFocus;
    app.installEventFilter(&wheelFocus);
    QPointer<TfrmPrincipal> frmPrincipal;
    OrderlyQuit quit([&] {
        if (frmPrincipal)
            frmPrincipal->close();
    });
    // Made before the data module, so the handlers outlive the connection:
    // a signal while the database closes is taken and ignored. Taken from
    // the start, so that the program ends on them at any moment.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &quit, &OrderlyQuit::request);
    if (!quitSignals.install())
        qWarning("The program cannot be ended by signals: %s", qPrintable(quitSignals.errorString()));

    // The windows' font before the first window, the start-up's message box
    // included.
    DefineFonteJanelas();

    TdmPrincipal dm;
    dmPrincipal = &dm;
    // The client library takes the signals at its first attach, also one
    // that fails: ours go back before any message of the start-up shows
    // (the connection's error among them), and again once it is done.
    dm.setMessageSink([&quitSignals](const QString &title, const QString &text, int type) {
        quitSignals.reclaim();
        return CaixaMensagem(title, text, type);
    });
    const bool conectado = dm.create();
    if (quitSignals.isInstalled() && !quitSignals.reclaim())
        qWarning("The program cannot be ended by signals: %s", qPrintable(quitSignals.errorString()));
    if (!conectado)
        return 1;
    LigaCaixaMensagemAoBanco();
    // The language is known now: Qt's own dialogs speak it too.
    CarregaTraducoesQt(IdiomaAtual);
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
