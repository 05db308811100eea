// The program as it starts: its main window's item "Lançamentos por
// Período" opens the period query window modally, one at a time, and the
// window is gone after Sair.
#include "core/caixamensagem.h"
#include "app/frmprincipal.h"
#include "app/startup.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "tests/support/cliquedata.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TstAberturaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void itemAbreAJanela();
    void dataDigitadaInteira();
};

void TstAberturaPeriodo::itemAbreAJanela()
{
    TestDatabase banco;
    QVERIFY(banco.isValid());
    QVERIFY(!banco.writeConnectionFile().isEmpty());
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(banco.folder());
    CaixaMensagemRoteirizada caixa;

    bool aberta = false, modal = false, segundaRecusada = false, liberada = false, botaoHabilitado = false;
    KrvRun run;
    run.mainWindowShown = [&](QMainWindow *janela) {
        QTimer::singleShot(0, janela, [&, janela] {
            auto *principal = static_cast<TfrmPrincipal *>(janela);
            QTimer::singleShot(0, [&, principal] {
                QPointer<TfrmMovimentoConsultaPeriodo> periodo = frmMovimentoConsultaPeriodo;
                aberta = periodo && periodo->isVisible();
                modal = periodo && periodo->isModal();
                // The button again while it is open: no second window.
                principal->ItemClick(QStringLiteral("MovimentopPerodo1"), true);
                segundaRecusada = frmMovimentoConsultaPeriodo == periodo.data();
                if (periodo)
                    periodo->sbt_MovimentoSairClick();
            });
            principal->ItemClick(QStringLiteral("MovimentopPerodo1"), true);
            liberada = !frmMovimentoConsultaPeriodo;
            botaoHabilitado = principal->botao(QStringLiteral("sbt_MovimentoPeriodo"))->isEnabled();
            principal->close();
        });
    };
    const int codigo = runKrv(*qApp, run);
    QDir::setCurrent(anterior);
    QCOMPARE(codigo, 0);
    QVERIFY(aberta);
    QVERIFY(modal);
    QVERIFY(segundaRecusada);
    QVERIFY(liberada);
    // Nothing on the main window is disabled by the opening.
    QVERIFY(botaoHabilitado);
}

// In the program as started, a date typed whole into the period's last
// date is the date the field keeps, also over a month without that day.
void TstAberturaPeriodo::dataDigitadaInteira()
{
    TestDatabase banco;
    QVERIFY(banco.isValid());
    QVERIFY(!banco.writeConnectionFile().isEmpty());
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(banco.folder());
    CaixaMensagemRoteirizada caixa;

    QDate antes, depois;
    KrvRun run;
    run.mainWindowShown = [&](QMainWindow *janela) {
        QTimer::singleShot(0, janela, [&, janela] {
            auto *principal = static_cast<TfrmPrincipal *>(janela);
            QTimer::singleShot(0, [&] {
                QPointer<TfrmMovimentoConsultaPeriodo> periodo = frmMovimentoConsultaPeriodo;
                if (!periodo)
                    return;
                QDateEdit *campo = periodo->dtp_DataFinal;
                campo->setDate(QDate(2025, 11, 30));
                antes = campo->date();
                // A click on the day, then the eight digits.
                CliqueNaData(campo, 1);
                QTest::keyClicks(campo, QStringLiteral("31122025"));
                depois = campo->date();
                periodo->sbt_MovimentoSairClick();
            });
            principal->ItemClick(QStringLiteral("MovimentopPerodo1"), true);
            principal->close();
        });
    };
    const int codigo = runKrv(*qApp, run);
    QDir::setCurrent(anterior);
    QCOMPARE(codigo, 0);
    QCOMPARE(antes, QDate(2025, 11, 30));
    QCOMPARE(depois, QDate(2025, 12, 31));
}

QTEST_MAIN(TstAberturaPeriodo)
#include "tst_aberturaperiodo.moc"
