// The settings window and the tools opened from the main window's items:
// the tool windows hide the main window's picture while they are open and
// their exit button enables the main window's button again.

#include "tests/mainwindow/principalfixture.h"

#include "app/startup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

class TestFerramentasPrincipal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegistraJanelas(); }
    void abertasPeloItem_data();
    void abertasPeloItem();
};

void TestFerramentasPrincipal::abertasPeloItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("sair");
    QTest::addColumn<bool>("escondeImagem");
    QTest::newRow("backup") << "Backup1" << "sbt_Backup" << "frmBackup" << "sbt_BackupSair" << true;
    QTest::newRow("user messages") << "MensagensDoUsurario" << "sbt_MensagemDoUsuario" << "frmSuporteTecnico"
                                   << "sbt_SuporteTecnicolSair" << true;
    QTest::newRow("renumbering") << "CorrigeSequencial1" << "" << "frmCorrigeSequencial"
                                 << "sbt_CorrigeSequencialSair" << true;
    QTest::newRow("settings") << "Configuracoes" << "sbt_Configuracoes" << "frmConfiguracoes"
                              << "sbt_ConfiguracaoSair" << false;
}

void TestFerramentasPrincipal::abertasPeloItem()
{
    QFETCH(QString, item);
    QFETCH(QString, botao);
    QFETCH(QString, janela);
    QFETCH(QString, sair);
    QFETCH(bool, escondeImagem);
    ProgramaPrincipal p;
    QVERIFY(p.prepara());
    TfrmPrincipal *j = p.inicia();
    QVERIFY(j);
    QVERIFY(j->Image1->isVisible());
    QString aberta;
    bool imagemDurante = true;
    bool botaoDurante = true;
    QTimer::singleShot(0, j, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        aberta = modal->objectName();
        imagemDurante = j->Image1->isVisible();
        if (!botao.isEmpty())
            botaoDurante = j->botao(botao)->isEnabled();
        if (auto *b = modal->findChild<QAbstractButton *>(sair))
            b->click();
    });
    j->ItemClick(item, true);
    QCOMPARE(aberta, janela);
    QCOMPARE(imagemDurante, !escondeImagem);
    if (!botao.isEmpty()) {
        QCOMPARE(botaoDurante, !escondeImagem);  // the tools' buttons are off while open
        QVERIFY(j->botao(botao)->isEnabled());
    }
    QVERIFY(j->Image1->isVisible());
    QVERIFY(p.caixa.chamadas().isEmpty());
}

QTEST_MAIN(TestFerramentasPrincipal)
#include "tst_ferramentasprincipal.moc"
