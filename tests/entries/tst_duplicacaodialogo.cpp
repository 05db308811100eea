// The duplicate dialog: today's dates and "0,00" or the handed row's
// values on show, the keys of its fields, confirm and exit with the mark
// left in TextoTemporario, its texts in five languages; and the answer's
// values without a window.

#include "lancamentoteste.h"

#include "core/dmprincipal.h"
#include "core/moneyedit.h"
#include "entries/duplicacao.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// Shows the dialog modally and runs passo while it is open.
Duplicacao::Escolha abre(TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d,
                         const std::function<void(TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *)> &passo)
{
    // Exec runs a modal loop, so a zero-delay timer is the way to act on the open dialog. The
    // timer is owned by d and fires inside that loop. When passo leaves the dialog open, the exit
    // click ends the loop so the test cannot hang.
    QTimer::singleShot(0, d, [d, passo] {
        passo(d);
        if (d->isVisible())
            d->sbt_DuplicarCancelarClick();
    });
    // The Escolha comes back once the modal loop ends, whichever way it ended.
    return d->Exec();
}

} // namespace

class TestDuplicacaoDialogo : public QObject
{
    Q_OBJECT

private slots:
    void valorDaCopia_data()
    {
        QTest::addColumn<QString>("texto");
        // -1 stands for no value, meaning the copy keeps the entry's own amount.
        QTest::addColumn<qint64>("centavos");   // -1: the entry's own value
        QTest::newRow("0,00 keeps") << "0,00" << qint64(-1);
        QTest::newRow("empty keeps") << "" << qint64(-1);
        QTest::newRow("12,34") << "12,34" << qint64(1234);
        // The period groups thousands and the comma marks cents: "1.234,50" is 123450 cents.
        QTest::newRow("thousands") << "1.234,50" << qint64(123450);
        QTest::newRow("not normalised") << "7,5" << qint64(750);
    }

    void valorDaCopia()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, centavos);
        const std::optional<Money> v = Duplicacao::ValorDaCopia(texto);
        // An empty optional is compared as -1, so both kinds of row share one column.
        QCOMPARE(v ? v->cents() : qint64(-1), centavos);
    }

    void mostraConfirmaESai()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QWidget dono;
        auto *d = new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar(&dono);
        // Constructing the dialog sets the global pointer to it, which the data module's code can
        // then reach.
        QCOMPARE(frmIndicaDataMovimentoDataEfetivacaoDuplicar.data(), d);
        // The mark is preset so the test can see which actions clear it and which leave it.
        // Showing the dialog empties it, as the first item seen shows.
        dmPrincipal->TextoTemporario = QStringLiteral("CANCELEI");
        QStringList visto;
        Duplicacao::Escolha e = abre(d, [&](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            visto << dmPrincipal->TextoTemporario << d->dtp_MovimentoData->date().toString(Qt::ISODate)
                  << d->dtp_EfetivacaoData->date().toString(Qt::ISODate) << d->edt_ValorPrevistoParaDuplicar->text()
                  << d->edt_ValorRealizadoParaDuplicar->text() << d->windowTitle();
            d->dtp_MovimentoData->setDate(QDate(2024, 4, 1));
            d->dtp_EfetivacaoData->setDate(QDate(2024, 4, 5));
            d->edt_ValorPrevistoParaDuplicar->setText(QStringLiteral("7,5"));
            d->sbt_ConfirmaDatasClick();
        });
        // The two date pickers start on the same day, both value fields show "0,00", and the
        // Portuguese title ends in a space.
        QCOMPARE(visto, (QStringList{"", "2026-05-10", "2026-05-10", "0,00", "0,00", "Duplicação "}));
        QVERIFY(e.confirmada);
        QCOMPARE(e.dataMovimento, QDate(2024, 4, 1));
        QCOMPARE(e.dataEfetivacao, QDate(2024, 4, 5));
        // "7,5" typed into the field comes back as "7,50" after confirming. The realised value,
        // left untouched, stays "0,00".
        QCOMPARE(e.valorPrevisto, QStringLiteral("7,50"));   // confirm normalises
        QCOMPARE(e.valorRealizado, QStringLiteral("0,00"));
        QVERIFY(dmPrincipal->TextoTemporario.isEmpty());

        // A second opening starts again from today and "0,00"; the exit
        // button leaves the mark.
        visto.clear();
        // The same dialog object is reused, so this also checks that a reopening resets its dates
        // and values.
        e = abre(d, [&](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            visto << d->dtp_MovimentoData->date().toString(Qt::ISODate) << d->edt_ValorPrevistoParaDuplicar->text();
            d->sbt_DuplicarCancelarClick();
        });
        QCOMPARE(visto, (QStringList{"2026-05-10", "0,00"}));
        QVERIFY(!e.confirmada);
        QCOMPARE(dmPrincipal->TextoTemporario, QStringLiteral("CANCELEI"));

        // Esc in a value field leaves it too; on a date picker it does nothing.
        e = abre(d, [&](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            QTest::keyClick(d->dtp_MovimentoData, Qt::Key_Escape);
            visto << QString::number(d->isVisible());
            QTest::keyClick(d->edt_ValorRealizadoParaDuplicar, Qt::Key_Escape);
            visto << QString::number(d->isVisible());
        });
        // visto still holds the two items from the previous opening, hence mid(2).
        QCOMPARE(visto.mid(2), (QStringList{"1", "0"}));
        QVERIFY(!e.confirmada);
        QCOMPARE(dmPrincipal->TextoTemporario, QStringLiteral("CANCELEI"));
    }

    void valoresEntregues()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        TfrmIndicaDataMovimentoDataEfetivacaoDuplicar d;
        // The values are formatted into the fields before showing: 123450 cents becomes "1.234,50"
        // and 7 cents becomes "0,07". previsto() and realizado() turn the texts back into the same
        // cents.
        d.DefineValores(Money::fromCents(123450), Money::fromCents(7));
        QStringList visto;
        const Duplicacao::Escolha e = abre(&d, [&](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            visto << d->edt_ValorPrevistoParaDuplicar->text() << d->edt_ValorRealizadoParaDuplicar->text();
            d->sbt_ConfirmaDatasClick();
        });
        QCOMPARE(visto, (QStringList{"1.234,50", "0,07"}));
        QCOMPARE(e.previsto()->cents(), qint64(123450));
        QCOMPARE(e.realizado()->cents(), qint64(7));
    }

    void teclas()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        TfrmIndicaDataMovimentoDataEfetivacaoDuplicar d;
        QStringList visto;
        const Duplicacao::Escolha e = abre(&d, [&](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            // Digits and one comma; letters and the minus are refused.
            MoneyEdit *previsto = d->edt_ValorPrevistoParaDuplicar;
            // Clearing first lets the seen text start from the keys alone.
            previsto->clear();
            // Keys are sent one at a time. The second comma is dropped because there is already
            // one, and 'a' and '-' are refused, leaving "12,34".
            for (const char *tecla : {"1", "2", ",", "3", ",", "4", "a", "-"})
                QTest::keyClicks(previsto, QString::fromLatin1(tecla));
            visto << previsto->text();
            // F4: the effective date takes the movement date, no calendar
            // drops down, the focus moves on.
            d->dtp_MovimentoData->setDate(QDate(2024, 2, 29));
            d->dtp_EfetivacaoData->setDate(QDate(2024, 3, 10));
            // The dialog must be the active window for setFocus and the key event to reach the
            // date picker.
            QApplication::setActiveWindow(d);
            d->dtp_EfetivacaoData->setFocus();
            QTest::keyClick(d->dtp_EfetivacaoData, Qt::Key_F4);
            visto << d->dtp_EfetivacaoData->date().toString(Qt::ISODate);
            QCalendarWidget *calendario = d->dtp_EfetivacaoData->calendarWidget();
            visto << QString::number(calendario && calendario->isVisible());
            // Either test counts, since focus reporting can differ between the application and the
            // widget.
            visto << QString::number(QApplication::focusWidget() == previsto || previsto->hasFocus());
            // Enter in the planned value copies it into the realised one.
            QTest::keyClick(previsto, Qt::Key_Return);
            visto << d->edt_ValorRealizadoParaDuplicar->text();
            // Enter in the realised value confirms.
            QTest::keyClick(d->edt_ValorRealizadoParaDuplicar, Qt::Key_Return);
            // A 0 here means Enter in the realised value closed the dialog by confirming.
            visto << QString::number(d->isVisible());
        });
        QCOMPARE(visto, (QStringList{"12,34", "2024-02-29", "0", "1", "12,34", "0"}));
        QVERIFY(e.confirmada);
        QCOMPARE(e.dataEfetivacao, QDate(2024, 2, 29));
        QCOMPARE(e.valorRealizado, QStringLiteral("12,34"));
    }

    void f3Confirma()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        TfrmIndicaDataMovimentoDataEfetivacaoDuplicar d;
        const Duplicacao::Escolha e = abre(&d, [](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            // Enter on the movement date only moves on; F3 on the effective date confirms, and a
            // confirm empties the mark.
            QTest::keyClick(d->dtp_MovimentoData, Qt::Key_Return);   // Enter moves on
            QTest::keyClick(d->dtp_EfetivacaoData, Qt::Key_F3);
        });
        QVERIFY(e.confirmada);
        QVERIFY(dmPrincipal->TextoTemporario.isEmpty());
    }

    void textos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("P") << "P" << QStringList{"Duplicação ", "Movimento", "Efetivação", "Previsto", "Realizado", "Sai "};
        QTest::newRow("I") << "I" << QStringList{"Dates in the duplication", "Transaction", "Posting", "Estimated",
                                                 "Realized", "Exit"};
        QTest::newRow("E") << "E" << QStringList{"Fechas para la duplicación", "Transacción", "Efectiva", "Estimado",
                                                 "Realizado", "Salida"};
        QTest::newRow("F") << "F" << QStringList{"Dates de duplication", "Transaction", "Efectiva", "Estimée",
                                                 "Réalisée", "Quitte"};
        QTest::newRow("T") << "T" << QStringList{"Date di duplicazione", "Operazione", "Effettiva", "Stimato",
                                                 "Realizatto", "Esce"};
        // An unknown code falls back to the Portuguese texts.
        QTest::newRow("other code") << "X" << QStringList{"Duplicação ", "Movimento", "Efetivação", "Previsto",
                                                          "Realizado", "Sai "};
    }

    void textos()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, textos);
        LancamentoTeste t;
        QVERIFY(t.cria());
        // IdiomaAtual is set before the dialog is built, since the texts are read for the language
        // in force then. It is put back to P afterwards so later tests see the default.
        IdiomaAtual = idioma;
        TfrmIndicaDataMovimentoDataEfetivacaoDuplicar d;
        QStringList visto;
        abre(&d, [&](TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d) {
            visto << d->windowTitle() << d->lbl_MovimentoData->text() << d->lbl_EfetivacaoData->text()
                  << d->lbl_ValorPrevisto->text() << d->lbl_ValorRealizado->text()
                  << d->sbt_DuplicarCancelar->toolTip();
        });
        QCOMPARE(visto, textos);
        IdiomaAtual = QStringLiteral("P");
    }
};

// QTEST_MAIN gives the dialogs a QApplication and runs the slots in order.
QTEST_MAIN(TestDuplicacaoDialogo)
#include "tst_duplicacaodialogo.moc"
