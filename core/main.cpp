#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/frmprincipal.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/parametros.h"
#include "platform/closerequest.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    TdmPrincipal dm;
    dmPrincipal = &dm;
    dm.setMessageSink([](const QString &title, const QString &text, int type) {
        return CaixaMensagem(title, text, type);
    });
    if (!dm.create())
        return 1;
    LigaCaixaMensagemAoBanco();
    dm.SiteFabricante = Instalacao::le(PastaPrograma).siteFabricante;

    QPointer<TfrmPrincipal> principal = new TfrmPrincipal;
    if (!principal->FormCreate()) {
        // The login was cancelled: the program ends without its window.
        delete principal.data();
        return 0;
    }
    // Without a window manager to maximise it, the window still covers the
    // screen's free area.
    if (QScreen *tela = principal->screen())
        principal->setGeometry(tela->availableGeometry());
    principal->showMaximized();

    // The restore program asks a running program to close through this window.
    CloseRequestWindow closeRequest([&] {
        if (principal)
            principal->close();
    });
    return app.exec();
}
