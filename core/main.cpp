#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/parametros.h"
#include "platform/closerequest.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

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

    QPointer<QMainWindow> frmPrincipal = new QMainWindow;
    frmPrincipal->setObjectName(QStringLiteral("frmPrincipal"));
    frmPrincipal->setAttribute(Qt::WA_DeleteOnClose);
    frmPrincipal->statusBar()->addWidget(new QLabel(QStringLiteral("KRV %1").arg(VersaoSistema)));
    frmPrincipal->showMaximized();

    // The restore program asks a running program to close through this window.
    CloseRequestWindow closeRequest([&] {
        if (frmPrincipal)
            frmPrincipal->close();
    });
    return app.exec();
}
