// The program as it starts: the main window's "Recibo" button opens the
// receipt register modally with the button disabled; Sair gives the button
// back, drops the register's sort index and frees the register.
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "app/frmprincipal.h"
#include "app/startup.h"
#include "platform/clientdataset.h"
#include "receipts/frmreciboconsulta.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TstAberturaRecibo : public QObject
{
    Q_OBJECT

private slots:
    void botaoAbreORegistro();
};

// Runs the real startup on a test database. When the main window shows, a zero timer clicks the
// Recibo button. That click runs the register modally, so the second zero timer, queued just
// before the click, fires inside the modal loop: it records the open state and presses Sair. Once
// click returns, the state after closing is read and the main window is closed, which lets runKrv
// return.
void TstAberturaRecibo::botaoAbreORegistro()
{
    TestDatabase banco;
    QVERIFY(banco.isValid());
    QVERIFY(!banco.writeConnectionFile().isEmpty());
    const QString anterior = QDir::currentPath();
    // The connection file is written in the database folder, so the run starts there. The old
    // folder is restored right after the run, before any check can leave the test early.
    QDir::setCurrent(banco.folder());
    CaixaMensagemRoteirizada caixa;

    bool aberta = false, modal = false, botaoDesligado = false, liberada = false, botaoDeVolta = false,
         indiceRemovido = false;
    KrvRun run;
    run.mainWindowShown = [&](QMainWindow *janela) {
        QTimer::singleShot(0, janela, [&, janela] {
            auto *principal = static_cast<TfrmPrincipal *>(janela);
            QToolButton *botao = principal->botao(QStringLiteral("sbt_Recibo"));
            // Queued before the click, so it can only run once the register's modal loop processes
            // events.
            QTimer::singleShot(0, [&, botao] {
                // A QPointer, so a register that has been freed reads as null instead of a
                // dangling pointer.
                QPointer<TfrmReciboConsulta> registro = frmReciboConsulta;
                aberta = registro && registro->isVisible();
                modal = registro && registro->isModal();
                botaoDesligado = !botao->isEnabled();
                if (registro) {
                    // Sorting by column 2 first creates the index that Sair must drop, which
                    // indiceRemovido checks.
                    registro->dbg_ReciboConsultaTitleClick(2);
                    registro->sbt_ReciboSairClick();
                }
            });
            botao->click();
            // click returns only after the register has closed; a null frmReciboConsulta then
            // means it was freed.
            liberada = !frmReciboConsulta;
            botaoDeVolta = botao->isEnabled();
            indiceRemovido = !dmPrincipal->cds_ReciboCadastro->hasIndex(QStringLiteral("REC_DATA_ASC"));
            principal->close();
        });
    };
    const int codigo = runKrv(*qApp, run);
    QDir::setCurrent(anterior);
    QCOMPARE(codigo, 0);
    QVERIFY(aberta);
    QVERIFY(modal);
    QVERIFY(botaoDesligado);
    QVERIFY(liberada);
    QVERIFY(botaoDeVolta);
    QVERIFY(indiceRemovido);
}

QTEST_MAIN(TstAberturaRecibo)
#include "tst_aberturarecibo.moc"
