/*
 * Checks, for each language code, that CarregaTraducoesQt switches the text of Qt's own dialogs:
 * the widget-built file chooser's "Look in:" label and the Cancel text of the standard buttons. An
 * unknown code is refused and leaves English. After each test function, cleanup calls it with an
 * empty code so one row's language does not carry into the next.
 */
#include "core/traducoesqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

// Qt's own dialogs speak the program's language: the file chooser's labels
// and the standard buttons come from Qt's translation for it.
class TestTraducoesQt : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dialogosNoIdioma_data();
    void dialogosNoIdioma();
    void idiomaDesconhecidoVoltaAoIngles();
};

void TestTraducoesQt::cleanup()
{
    CarregaTraducoesQt(QString());
}

void TestTraducoesQt::dialogosNoIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("procurarEm"); // the file chooser's "Look in:"
    QTest::addColumn<QString>("cancelar");   // the standard Cancel button
    QTest::newRow("P") << "P" << "Procurar em:" << "Cancelar";
    QTest::newRow("I") << "I" << "Look in:" << "Cancel";
    QTest::newRow("E") << "E" << "Ver en:" << "Cancelar";
    QTest::newRow("F") << "F" << "Voir dans :" << "Annuler";
    QTest::newRow("T") << "T" << "Cerca in:" << "Annulla";
}

void TestTraducoesQt::dialogosNoIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QString, procurarEm);
    QFETCH(QString, cancelar);
    QVERIFY(CarregaTraducoesQt(idioma));
    QFileDialog dialogo;
    // The lookInLabel child belongs to Qt's widget-based dialog, so the native platform dialog is
    // turned off before the label is looked up.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    auto *rotulo = dialogo.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    QVERIFY(rotulo);
    QCOMPARE(rotulo->text(), procurarEm);
    // The standard button text is read in the QPlatformTheme context, which is where the loaded
    // translation supplies "Cancel".
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
}

void TestTraducoesQt::idiomaDesconhecidoVoltaAoIngles()
{
    QVERIFY(CarregaTraducoesQt(QStringLiteral("P")));
    // Portuguese is loaded first, so the English Cancel in the next line shows that a refused code
    // also drops the translation loaded before it.
    QVERIFY(!CarregaTraducoesQt(QStringLiteral("X")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_MAIN(TestTraducoesQt)
#include "tst_traducoesqt.moc"
