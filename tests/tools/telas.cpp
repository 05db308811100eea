// Pictures of the settings window and the tools over a fresh database, in
// two languages, for a look by hand: telas_ferramentas [folder]
// (default /tmp/krv-telas).

#include "ferramentas.h"

#include "core/frmbackup.h"
#include "core/frmconfiguracoes.h"
#include "core/frmcorrigesequencial.h"
#include "core/frmsuportetecnico.h"

#include <QDir>
#include <QTextEdit>

namespace {

// Opens one window of type J and lets its show run through the event loop, then applies the
// optional setup. It then sizes the window to its contents and saves a grab as <nome>.png in
// pasta. A failed save only warns, so the later pictures are still made.
template<typename J>
void grava(const QString &pasta, const QString &nome, const std::function<void(J *)> &prepara = {})
{
    J janela;
    janela.show();
    QCoreApplication::processEvents();
    if (prepara)
        prepara(&janela);
    // Sized after the setup, so text put in by it is shown in full.
    janela.adjustSize();
    QCoreApplication::processEvents();
    const QString arquivo = QDir(pasta).filePath(nome + QStringLiteral(".png"));
    if (!janela.grab().save(arquivo))
        qWarning("could not write %s", qPrintable(arquivo));
    else
        qInfo("%s", qPrintable(arquivo));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/krv-telas");
    QDir().mkpath(pasta);
    QFile arquivoLogo(QStringLiteral(KRV_SOURCE_DIR "/core/resources/LogoKrvOficial.JPG"));
    arquivoLogo.open(QIODevice::ReadOnly);
    const QByteArray logo = arquivoLogo.readAll();
    // Each language gets its own Ferramentas, and with it a fresh database and data module. The
    // settings row gets that language plus a backup folder and a user e-mail, so those boxes show
    // filled.
    for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("I"), QStringLiteral("F")}) {
        Ferramentas t;
        if (!t.prepara(QStringLiteral("EmailSuporte=suporte@velmora.com.br"),
                       {QStringLiteral("update PARAMETROS set IDIOMA = '%1', BACKUP = '/home/usuario/Cópias de "
                                       "segurança', EMAILUSU = 'fulano@empresa.com.br'").arg(idioma)},
                       logo)) {
            qWarning("no database");
            return 1;
        }
        grava<TfrmConfiguracoes>(pasta, QStringLiteral("configuracoes-") + idioma);
        grava<TfrmBackup>(pasta, QStringLiteral("backup-") + idioma);
        grava<TfrmSuporteTecnico>(pasta, QStringLiteral("mensagens-") + idioma, [](TfrmSuporteTecnico *j) {
            j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("Como faço para importar um extrato?"));
        });
        // The renumbering tool is captured once, in Portuguese only.
        if (idioma == QLatin1String("P"))
            grava<TfrmCorrigeSequencial>(pasta, QStringLiteral("corrigesequencial"));
    }
    return 0;
}
