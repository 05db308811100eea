// The program as it starts: its main window's item "Conciliação Bancária
// (Importação Arquivo OFX)" opens the bank reconciliation window modally,
// its button stays off while the window is open, and Sair frees the window
// and turns the button on again.
#include "core/caixamensagem.h"
#include "app/frmprincipal.h"
#include "app/startup.h"
#include "entries/frmimportacaoofx.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TstAberturaConciliacao : public QObject
{
    Q_OBJECT

private slots:
    // Each row opens the window one way; the value becomes ItemClick's second argument.
    void itemAbreAJanela_data()
    {
        QTest::addColumn<bool>("peloBotao");
        QTest::newRow("button") << true;
        QTest::newRow("menu item") << false;
    }
    void itemAbreAJanela()
    {
        QFETCH(bool, peloBotao);
        TestDatabase banco;
        QVERIFY(banco.isValid());
        QVERIFY(!banco.writeConnectionFile().isEmpty());
        const QString anterior = QDir::currentPath();
        // The program runs from the folder holding the connection file written above.
        QDir::setCurrent(banco.folder());
        CaixaMensagemRoteirizada caixa;

        bool aberta = false, modal = false, botaoDesligado = false, liberada = false, botaoLigado = false;
        KrvRun run;
        run.mainWindowShown = [&](QMainWindow *janela) {
            // Deferred until the event loop runs, after the main window has been shown.
            QTimer::singleShot(0, janela, [&, janela] {
                auto *principal = static_cast<TfrmPrincipal *>(janela);
                QToolButton *botao = principal->botao(QStringLiteral("sbt_ConciliacaoBancaria"));
                // Queued before ItemClick; the window opens modally, so this fires inside its
                // loop, records the state while it is open, and leaves through Sair so ItemClick
                // can return.
                QTimer::singleShot(0, [&, principal, botao] {
                    QPointer<TfrmImportacaoOFX> f = principal->findChild<TfrmImportacaoOFX *>();
                    aberta = f && f->isVisible();
                    modal = f && f->isModal();
                    botaoDesligado = !botao->isEnabled();
                    if (f)
                        f->sbt_ImportacaoOFXSairClick();
                });
                principal->ItemClick(QStringLiteral("ConciliaoBancriaImportaoArquivoOFX1"), peloBotao);
                // Checked after ItemClick returns: no reconciliation window may remain as a child
                // of the main window.
                liberada = !principal->findChild<TfrmImportacaoOFX *>();
                botaoLigado = botao->isEnabled();
                // Closing the main window ends runKrv.
                principal->close();
            });
        };
        const int codigo = runKrv(*qApp, run);
        // The folder is restored before any check, since a failing check returns from the function
        // at once.
        QDir::setCurrent(anterior);
        QCOMPARE(codigo, 0);
        QVERIFY(aberta);
        QVERIFY(modal);
        QVERIFY(botaoDesligado);
        QVERIFY(liberada);
        QVERIFY(botaoLigado);
    }
};

QTEST_MAIN(TstAberturaConciliacao)
#include "tst_aberturaconciliacao.moc"
