// The program's rules on input, on plain Qt controls: the character a key
// or an input method types, a key held with Alt typing nothing while the
// shortcuts, Ctrl's editing keys and AltGr keep working, the wheel stepping
// only the control with the focus, and the wait cursor over long actions
// with the default one over the windows they open.

#include "platform/typedtext.h"
#include "platform/waitcursor.h"
#include "tests/support/cursorprograma.h"
#include "tests/support/regrasentrada.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

bool ativa(QWidget *janela)
{
    janela->show();
    QApplication::setActiveWindow(janela);
    return QTest::qWaitForWindowActive(janela);
}

} // namespace

class TestRegrasEntrada : public QObject
{
    Q_OBJECT

private slots:
    void typedText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("a letter") << int(Qt::Key_S) << 0 << "s" << "s";
        QTest::newRow("a capital") << int(Qt::Key_S) << shift << "S" << "S";
        QTest::newRow("a digit") << int(Qt::Key_1) << 0 << "1" << "1";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << "s" << "";
        QTest::newRow("Alt+Shift+S") << int(Qt::Key_S) << (alt | shift) << "S" << "";
        QTest::newRow("Alt+1") << int(Qt::Key_1) << alt << "1" << "";
        QTest::newRow("Meta+S") << int(Qt::Key_S) << int(Qt::MetaModifier) << "s" << "";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "c" << "";
        QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (ctrl | shift) << "V" << "";
        // AltGr: a group switch on X11, Ctrl+Alt elsewhere.
        QTest::newRow("AltGr as a group switch") << int(Qt::Key_E) << int(Qt::GroupSwitchModifier) << "€" << "€";
        QTest::newRow("AltGr as Ctrl+Alt") << int(Qt::Key_E) << (ctrl | alt) << "€" << "€";
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << "";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << "";
        QTest::newRow("an arrow") << int(Qt::Key_Left) << 0 << "" << "";
    }

    void typedText()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(TypedText::of(&press), typed);
        const QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(TypedText::of(&release), QString());
    }

    void typedTextOfInputMethod()
    {
        // A letter composed with a dead key is typed like any other.
        QInputMethodEvent acento;
        acento.setCommitString(QStringLiteral("í"));
        QCOMPARE(TypedText::of(&acento), QStringLiteral("í"));
        // The dead key itself, still being composed, types nothing yet.
        const QInputMethodEvent composicao(QStringLiteral("´"), {});
        QCOMPARE(TypedText::of(&composicao), QString());
    }

    // Alt and Meta chords leave every kind of field as it was; the letters,
    // AltGr's characters and Ctrl's editing keys work as before.
    void altChordsTypeNothing_data()
    {
        QTest::addColumn<QString>("controle");
        for (const char *c : {"line", "text", "combo", "date", "spin"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    void altChordsTypeNothing()
    {
        QFETCH(QString, controle);
        RegrasEntrada regras;
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *linha = new QLineEdit(QStringLiteral("NOVO"));
        auto *texto = new QTextEdit;
        texto->setPlainText(QStringLiteral("NOTA"));
        auto *caixa = new QComboBox;
        caixa->setEditable(true);
        caixa->addItems({QStringLiteral("DÉBITO"), QStringLiteral("CRÉDITO")});
        auto *data = new QDateEdit(QDate(2026, 12, 20));
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        auto *numero = new QSpinBox;
        numero->setValue(12);
        for (QWidget *w : std::initializer_list<QWidget *>{linha, texto, caixa, data, numero})
            layout->addWidget(w);
        QVERIFY(ativa(&janela));
        const QMap<QString, QWidget *> controles = {{QStringLiteral("line"), linha},
                                                    {QStringLiteral("text"), texto},
                                                    {QStringLiteral("combo"), caixa},
                                                    {QStringLiteral("date"), data},
                                                    {QStringLiteral("spin"), numero}};
        QWidget *w = controles.value(controle);
        const auto valor = [w] { return ValorDoControle(w); };
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        if (w == linha)
            linha->end(false);
        if (w == texto)
            texto->moveCursor(QTextCursor::End);
        const QString antes = valor();
        DigitaComAlt({Qt::Key_S, Qt::Key_F, Qt::Key_C, Qt::Key_D, Qt::Key_Y, Qt::Key_X, Qt::Key_2});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::MetaModifier);
        QCOMPARE(valor(), antes);

        if (w != linha && w != texto)
            return;
        // The keys that type still type: a letter, AltGr's character.
        QTest::keyClick(w, Qt::Key_X);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_E, QStringLiteral("€"), Qt::GroupSwitchModifier);
        QCOMPARE(valor(), antes + QStringLiteral("x€"));
    }

    // Ctrl's editing keys: select all, copy, paste, undo.
    void ctrlEditingKeysKept()
    {
        RegrasEntrada regras;
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *origem = new QLineEdit(QStringLiteral("ALUGUEL"));
        auto *destino = new QLineEdit;
        layout->addWidget(origem);
        layout->addWidget(destino);
        QVERIFY(ativa(&janela));
        origem->setFocus();
        QTest::keyClick(origem, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(origem->selectedText(), QStringLiteral("ALUGUEL"));
        QTest::keyClick(origem, Qt::Key_C, Qt::ControlModifier);
        destino->setFocus();
        QTest::keyClick(destino, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(destino->text(), QStringLiteral("ALUGUEL"));
        QTest::keyClick(destino, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(destino->text(), QString());
    }

    // A button's underlined letter is a shortcut Qt tries first: the chord
    // presses it, and types nothing into the field with the focus.
    void buttonShortcutKept()
    {
        RegrasEntrada regras;
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *linha = new QLineEdit(QStringLiteral("NOVO"));
        auto *sair = new QPushButton(QStringLiteral("&Sair"));
        layout->addWidget(linha);
        layout->addWidget(sair);
        QVERIFY(ativa(&janela));
        linha->setFocus();
        QSignalSpy pressionado(sair, &QPushButton::clicked);
        QTest::keyClick(linha, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(pressionado.count(), 1);
        QTest::keyClick(linha, Qt::Key_X, Qt::AltModifier);
        QTest::qWait(200);
        QCOMPARE(pressionado.count(), 1);
        QCOMPARE(linha->text(), QStringLiteral("NOVO"));
    }

    // The wheel over a date, spin or word box that another field has the
    // focus in: the value and the focus stay, the form under it scrolls.
    void wheelLeavesUnfocusedControls_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("entalhes");
        for (const char *c : {"date", "combo", "editable combo", "spin"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 up").arg(QLatin1String(c)))) << QString::fromLatin1(c) << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1 down").arg(QLatin1String(c)))) << QString::fromLatin1(c) << -1;
        }
    }

    void wheelLeavesUnfocusedControls()
    {
        QFETCH(QString, controle);
        QFETCH(int, entalhes);
        RegrasEntrada regras;
        QScrollArea area;
        auto *form = new QWidget;
        auto *layout = new QVBoxLayout(form);
        auto *linha = new QLineEdit;
        auto *data = new QDateEdit(QDate(2026, 12, 20));
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        auto *caixa = new QComboBox;
        caixa->addItems({QStringLiteral("DÉBITO"), QStringLiteral("CRÉDITO"), QStringLiteral("OUTRO")});
        caixa->setCurrentIndex(1);
        auto *editavel = new QComboBox;
        editavel->setEditable(true);
        editavel->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO"), QStringLiteral("TALVEZ")});
        editavel->setCurrentIndex(1);
        auto *numero = new QSpinBox;
        numero->setValue(5);
        // Room to scroll both ways from each control.
        layout->addSpacing(1000);
        for (QWidget *w : std::initializer_list<QWidget *>{linha, data, caixa, editavel, numero})
            layout->addWidget(w);
        layout->addSpacing(1000);
        area.setWidget(form);
        area.resize(300, 300);
        QVERIFY(ativa(&area));
        const QMap<QString, QWidget *> controles = {{QStringLiteral("date"), data},
                                                    {QStringLiteral("combo"), caixa},
                                                    {QStringLiteral("editable combo"), editavel},
                                                    {QStringLiteral("spin"), numero}};
        QWidget *w = controles.value(controle);
        area.ensureWidgetVisible(w, 100, 100);
        linha->setFocus();
        QTRY_VERIFY(linha->hasFocus());
        const QString antes = ValorDoControle(w);
        const int rolagem = area.verticalScrollBar()->value();

        GiraRoda(w, entalhes);
        QCOMPARE(ValorDoControle(w), antes);
        QVERIFY(linha->hasFocus());
        QVERIFY(area.verticalScrollBar()->value() != rolagem);

        // Clicked into, the control steps with the wheel.
        area.ensureWidgetVisible(w, 100, 100);
        w->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
        GiraRoda(w, entalhes);
        QVERIFY(ValorDoControle(w) != antes);
    }

    // The wait cursor while a guard lives, nested or not, thrown out of or
    // not; the default one over a modal window opened meanwhile.
    void waitCursor()
    {
        QCOMPARE(CursorDoPrograma(), -1);
        {
            const WaitCursor espera;
            QCOMPARE(CursorDoPrograma(), int(Qt::WaitCursor));
            {
                const WaitCursor dentro;
                QCOMPARE(CursorDoPrograma(), int(Qt::WaitCursor));
            }
            QCOMPARE(CursorDoPrograma(), int(Qt::WaitCursor));
            QVERIFY(WaitCursor::active());

            int naCaixa = -2;
            QDialog caixa;
            QTimer::singleShot(0, &caixa, [&] {
                naCaixa = CursorDoPrograma();
                caixa.accept();
            });
            caixa.exec();
            QCOMPARE(naCaixa, int(Qt::ArrowCursor));
            QCOMPARE(CursorDoPrograma(), int(Qt::WaitCursor));

            // A modal window that goes away without hiding first.
            auto *outra = new QDialog;
            outra->setModal(true);
            outra->show();
            QCOMPARE(CursorDoPrograma(), int(Qt::ArrowCursor));
            delete outra;
            QCOMPARE(CursorDoPrograma(), int(Qt::WaitCursor));

            // A window that is not modal works under the wait.
            QWidget solta;
            solta.show();
            QCOMPARE(CursorDoPrograma(), int(Qt::WaitCursor));
        }
        QCOMPARE(CursorDoPrograma(), -1);
        QVERIFY(!WaitCursor::active());

        // A modal window still open when the wait ends.
        auto *aberta = new QDialog;
        {
            const WaitCursor espera;
            aberta->setModal(true);
            aberta->show();
        }
        QCOMPARE(CursorDoPrograma(), -1);
        delete aberta;
        QCOMPARE(CursorDoPrograma(), -1);

        try {
            const WaitCursor espera;
            throw std::runtime_error("falhou");
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(CursorDoPrograma(), -1);
    }
};

QTEST_MAIN(TestRegrasEntrada)
#include "tst_regrasentrada.moc"
