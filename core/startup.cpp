#include "core/startup.h"

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/frmbackup.h"
#include "core/frmcadastro.h"
#include "core/frmconfiguracoes.h"
#include "core/frmcorrigesequencial.h"
#include "core/frmprincipal.h"
#include "core/frmsuportetecnico.h"
#include "core/globals.h"
#include "core/instalacao.h"
#include "core/parametros.h"
#include "entries/frmimportacaoofx.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/frmvinculaimagenslancamento.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "receipts/frmdadosrecibo.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"
#include "receipts/frmreciboconsulta.h"
#include "platform/closerequest.h"
#include "platform/orderlyquit.h"
#include "platform/quitsignals.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

// The windows the main window's items open, as far as they are there.
void RegistraJanelas()
{
    const auto cadastro = [](TipoCadastro tipo) {
        return [tipo](QWidget *principal) -> QDialog * {
            AbreCadastro(tipo, principal, true);
            return nullptr;
        };
    };
    TfrmPrincipal::DefineJanela(QStringLiteral("Contas1"), cadastro(TipoCadastro::Conta));
    TfrmPrincipal::DefineJanela(QStringLiteral("Categorias1"), cadastro(TipoCadastro::Categoria));
    TfrmPrincipal::DefineJanela(QStringLiteral("SubCategorias"), cadastro(TipoCadastro::SubCategoria));
    TfrmPrincipal::DefineJanela(QStringLiteral("Movimento3"), [](QWidget *principal) -> QDialog * {
        auto *janela = new TfrmMovimentoCadastra(principal);
        const QRect r = principal->frameGeometry();
        janela->move(r.center() - QPoint(janela->width() / 2, janela->height() / 2));
        return janela;
    });
    // The entry form's Imagens button, popup item and image cell.
    TfrmMovimentoCadastra::DefineAberturaImagens(&TfrmVinculaImagensLancamento::AbreDoCadastro);
    // The receipt register's images button and image cell: on a change the
    // register reads its receipts again and comes back to the receipt.
    TfrmReciboConsulta::DefineAberturaImagens([](QWidget *janela, qint64 recSequen) {
        QPointer<TfrmReciboConsulta> registro = qobject_cast<TfrmReciboConsulta *>(janela);
        TfrmVinculaImagensLancamento::VinculaImagens(janela, QStringLiteral("frmReciboConsulta"), recSequen,
                                                     [registro](qint64 chave) {
                                                         if (registro)
                                                             registro->RelerNoRecibo(chave);
                                                     });
    });
    TfrmPrincipal::DefineJanela(QStringLiteral("ConciliaoBancriaImportaoArquivoOFX1"), [](QWidget *principal) -> QDialog * {
        return new TfrmImportacaoOFX(principal);
    });
    TfrmPrincipal::DefineJanela(QStringLiteral("MovimentopPerodo1"), [](QWidget *principal) -> QDialog * {
        return CriaMovimentoConsultaPeriodo(principal);
    });
    // The period query's receipt button and grid item: the quick receipt of
    // the current query's entry.
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Recibo,
                                                 [](TfrmMovimentoConsultaPeriodo &janela) {
                                                     EmiteReciboRapido(&janela, &janela.consulta());
                                                 });
    // The period query's print and spreadsheet buttons: the print dialog
    // over the current query.
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Impressao,
                                                 [](TfrmMovimentoConsultaPeriodo &janela) {
                                                     AbreImpressao(janela.consulta(), &janela);
                                                 });
    TfrmPrincipal::DefineJanela(QStringLiteral("Recibo1"), [](QWidget *principal) -> QDialog * {
        return new TfrmReciboConsulta(principal);
    });
    // The settings and the tools: the main window shows them modally and
    // deletes them when they are left.
    TfrmPrincipal::DefineJanela(QStringLiteral("Configuracoes"), [](QWidget *principal) -> QDialog * {
        return new TfrmConfiguracoes(principal);
    });
    TfrmPrincipal::DefineJanela(QStringLiteral("CorrigeSequencial1"), [](QWidget *principal) -> QDialog * {
        return new TfrmCorrigeSequencial(principal);
    });
    TfrmPrincipal::DefineJanela(QStringLiteral("Backup1"), [](QWidget *principal) -> QDialog * {
        return new TfrmBackup(principal);
    });
    TfrmPrincipal::DefineJanela(QStringLiteral("MensagensDoUsurario"), [](QWidget *principal) -> QDialog * {
        return new TfrmSuporteTecnico(principal);
    });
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
