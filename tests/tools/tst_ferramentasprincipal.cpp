// The settings window and the tools opened from the main window's items:
// the tool windows hide the main window's picture while they are open and
// their exit button enables the main window's button again; the backup and
// settings windows keep the size their contents need, whole and fixed, and
// their bold captions keep the marks of their accented capitals.

#include "tests/mainwindow/principalfixture.h"

#include "app/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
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
    void tamanhoFixoEInteiro_data();
    void tamanhoFixoEInteiro();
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

void TestFerramentasPrincipal::tamanhoFixoEInteiro_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("sair");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("backup, P") << "Backup1" << "sbt_BackupSair" << "P";
    QTest::newRow("backup, E") << "Backup1" << "sbt_BackupSair" << "E";
    QTest::newRow("settings, P") << "Configuracoes" << "sbt_ConfiguracaoSair" << "P";
    QTest::newRow("settings, F") << "Configuracoes" << "sbt_ConfiguracaoSair" << "F";
}

// A window that can be resized gets the window manager's resize handle
// along its bottom edge, which reads as a control cut by the edge; these
// windows are of one size, the one their contents need in the language
// shown, with every control inside it and every label's text whole.
void TestFerramentasPrincipal::tamanhoFixoEInteiro()
{
    QFETCH(QString, item);
    QFETCH(QString, sair);
    QFETCH(QString, idioma);
    ProgramaPrincipal p;
    QVERIFY(p.prepara());
    TfrmPrincipal *j = p.inicia();
    QVERIFY(j);
    IdiomaAtual = idioma;
    bool vista = false;
    QTimer::singleShot(0, j, [&] {
        QWidget *janela = QApplication::activeModalWidget();
        QVERIFY(janela);
        vista = true;
        const auto sai = qScopeGuard([&] {
            if (auto *b = janela->findChild<QAbstractButton *>(sair))
                b->click();
        });
        QCOMPARE(janela->minimumSize(), janela->maximumSize());
        QCOMPARE(janela->size(), janela->minimumSize());
        QVERIFY(janela->size().width() >= janela->sizeHint().width());
        QVERIFY(janela->size().height() >= janela->sizeHint().height());
        for (QWidget *w : janela->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(janela) || w->isWindow())
                continue;
            const QRect r(w->mapTo(janela, QPoint(0, 0)), w->size());
            QVERIFY2(janela->rect().contains(r), qPrintable(w->objectName()));
        }
        // The glyphs of a label of one line, drawn centred in its room.
        for (QLabel *l : janela->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(janela) || l->text().isEmpty() || l->text().contains(u'\n') || l->wordWrap()
                || !(l->alignment() & Qt::AlignVCenter))
                continue;
            const QFontMetrics fm(l->font());
            const QRect area = l->contentsRect();
            const int base = area.top() + (area.height() - fm.height()) / 2 + fm.ascent();
            const QRect tinta = fm.tightBoundingRect(l->text()).translated(0, base);
            QVERIFY2(tinta.top() >= 0 && tinta.bottom() < l->height(),
                     qPrintable(l->objectName() + QStringLiteral(" ") + l->text()));
        }
    });
    j->ItemClick(item, true);
    IdiomaAtual = QStringLiteral("P");
    QVERIFY(vista);
}

QTEST_MAIN(TestFerramentasPrincipal)
#include "tst_ferramentasprincipal.moc"
