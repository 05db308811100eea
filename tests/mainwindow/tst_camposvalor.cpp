// Every money field of the windows, typed in as people type: a comma over
// the selected amount the field opens with, the keypad's decimal key, and
// an amount of ten digits, whole in sight once the field is left.

#include "principalfixture.h"

#include "core/fontejanela.h"
#include "core/moneyedit.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"
#include "entries/frmmovimentocadastra.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "receipts/frmreciboconsulta.h"
#include "tests/support/mostradointeiro.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTest>

#include <functional>

namespace {

// A window brought to where its money fields are typed in.
struct Janela
{
    const char *nome;
    std::function<QWidget *(QWidget *principal)> abre;
    QStringList campos;
};

const QList<Janela> &janelas()
{
    static const QList<Janela> lista = {
        {"entry form",
         [](QWidget *principal) -> QWidget * {
             auto *j = new TfrmMovimentoCadastra(principal);
             j->show();
             j->edt_ContaCodigo->setText(QStringLiteral("1"));
             j->sbt_MovimentoContaPesquisaClick();
             j->sbt_MovimentoIncluirClick();
             return j;
         },
         {"edt_MovimentoValorPrevisto", "edt_MovimentoValorRealizado"}},
        {"period query editor",
         [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
             c->show();
             QCoreApplication::processEvents();
             c->bbt_MovimentoConsultarClick();
             c->sbt_MovimentoIncluir->click();
             return c;
         },
         {"edt_MovimentoValorPrevisto", "edt_MovimentoValorRealizado"}},
        {"replace panel",
         [](QWidget *principal) -> QWidget * {
             TfrmMovimentoConsultaPeriodo *c = CriaMovimentoConsultaPeriodo(principal);
             c->show();
             QCoreApplication::processEvents();
             c->bbt_MovimentoConsultarClick();
             c->sbt_SubstituiDescricaoClick();
             c->findChild<QRadioButton *>(QStringLiteral("rb_ValorSubstituir"))->click();
             return c;
         },
         {"edt_ValorSubstituir", "edt_ValorSubstituirPor"}},
        {"duplicate dialog",
         [](QWidget *) -> QWidget * {
             auto *d = new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar;
             d->show();
             return d;
         },
         {"edt_ValorPrevistoParaDuplicar", "edt_ValorRealizadoParaDuplicar"}},
        {"receipts",
         [](QWidget *) -> QWidget * {
             auto *r = new TfrmReciboConsulta;
             r->show();
             r->sbt_ReciboIncluirClick();
             return r;
         },
         {"edt_ReciboValor"}},
    };
    return lista;
}

// Closes the window when the case ends, passed or not: the next opens its
// own.
struct Aberta
{
    QPointer<QWidget> w;
    ~Aberta()
    {
        if (w) {
            w->close();
            delete w.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

class TestCamposValor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_programa.reset(); }
    void digitacao_data();
    void digitacao();
    void reciboGravaODigitado();

private:
    std::unique_ptr<ProgramaPrincipal> m_programa;
};

void TestCamposValor::initTestCase()
{
    QVERIFY2(FonteJanelasDisponivel(), "Tahoma (fonts-wine) is not installed");
    DefineFonteJanelas();
    m_programa = std::make_unique<ProgramaPrincipal>();
    QVERIFY(m_programa->prepara());
    QVERIFY(m_programa->inicia());
}

void TestCamposValor::digitacao_data()
{
    QTest::addColumn<int>("janela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("inicial"); // selected when the keys come
    QTest::addColumn<QString>("teclas");  // "#": the keypad's decimal key
    QTest::addColumn<qint64>("centavos");
    for (int j = 0; j < janelas().size(); ++j)
        for (const QString &campo : janelas().at(j).campos) {
            const auto linha = [&](const char *caso) -> QTestData & {
                return QTest::addRow("%s %s: %s", janelas().at(j).nome, qPrintable(campo), caso) << j << campo;
            };
            linha(",75 over a selected 0,00") << "0,00" << ",75" << qint64(75);
            linha(",75 over a selected 0,50") << "0,50" << ",75" << qint64(75);
            linha(",75 into an empty field") << "" << ",75" << qint64(75);
            linha("keypad decimal") << "0,00" << "1234#56" << qint64(123456);
            linha("ten digits") << "0,00" << "999999999,99" << qint64(99999999999);
            linha("eight digits") << "0,00" << "12345960" << qint64(1234596000);
        }
}

void TestCamposValor::digitacao()
{
    QFETCH(int, janela);
    QFETCH(QString, campo);
    QFETCH(QString, inicial);
    QFETCH(QString, teclas);
    QFETCH(qint64, centavos);

    const Aberta aberta{janelas().at(janela).abre(m_programa->janela)};
    QWidget *w = aberta.w;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *e = w->findChild<MoneyEdit *>(campo);
    QVERIFY(e);
    QVERIFY(e->isVisible());
    e->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(e->hasFocus());
    e->setText(inicial);
    e->selectAll();
    const QStringList partes = teclas.split(u'#');
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0)
            QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(e, partes.at(i));
    }
    e->clearFocus();
    QTRY_VERIFY(!e->hasFocus());
    QVERIFY2(e->valor().has_value(), qPrintable(e->text()));
    QCOMPARE(e->valor()->cents(), centavos);
    QVERIFY2(MostradoInteiro(e), qPrintable(e->text()));
}

// A receipt saved with ",75" typed over the value's selected 0,00 stores
// 0.75, not 75.
void TestCamposValor::reciboGravaODigitado()
{
    const Aberta aberta{janelas().constLast().abre(m_programa->janela)};
    auto *r = qobject_cast<TfrmReciboConsulta *>(aberta.w);
    QVERIFY(r);
    QApplication::setActiveWindow(r);
    QVERIFY(QTest::qWaitForWindowActive(r));
    r->edt_ReciboValor->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(r->edt_ReciboValor->hasFocus());
    r->edt_ReciboValor->setText(QStringLiteral("0,00"));
    r->edt_ReciboValor->selectAll();
    QTest::keyClicks(r->edt_ReciboValor, QStringLiteral(",75"));
    for (QLineEdit *e : {r->edt_ReciboRecebemosde, r->edt_ReciboReferentea, r->edt_ReciboCidade, r->edt_ReciboEmitente})
        e->setText(QStringLiteral("X"));
    r->cbo_ImprimeSimNao->setEditText(QStringLiteral("NÃO"));
    m_programa->caixa.limpa();
    QVERIFY(r->sbt_ReciboGravarClick());
    QSqlQuery q(m_programa->m.outra());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    QVERIFY(q.exec(QStringLiteral("select REC_VALOR from RECIBO")));
    QVERIFY(q.next());
    QCOMPARE(Money::fromSqlValue(q.value(0)).value_or(Money()).toDecimalText(), QStringLiteral("0.75"));
    QVERIFY(!q.next());
}

QTEST_MAIN(TestCamposValor)
#include "tst_camposvalor.moc"
