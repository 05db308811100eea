// The program as it starts: its entry form, opened from the main window,
// stores the movement date as the user typed it, with slashes.
#include "core/caixamensagem.h"
#include "core/moneyedit.h"
#include "app/frmprincipal.h"
#include "app/startup.h"
#include "entries/frmmovimentocadastra.h"
#include "tests/support/cliquedata.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

namespace {

// Runs statements on a connection of the test's own to the database file.
QStringList executa(const QString &banco, const QStringList &comandos)
{
    QStringList linhas;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("teste"));
        db.setDatabaseName(banco);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setPassword(QStringLiteral("masterkey"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open())
            qWarning("%s", qPrintable(db.lastError().text()));
        for (const QString &comando : comandos) {
            QSqlQuery q(db);
            if (!q.exec(comando))
                qWarning("%s", qPrintable(q.lastError().text()));
            while (q.isSelect() && q.next()) {
                QStringList campos;
                for (int i = 0; i < q.record().count(); ++i)
                    campos << q.value(i).toString();
                linhas << campos.join(QLatin1Char('|'));
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("teste"));
    return linhas;
}

} // namespace

class TstAberturaLancamentos : public QObject
{
    Q_OBJECT

private slots:
    // The date typed after a click on the day, the month or the year of
    // another date is the one stored.
    void dataDigitadaComBarras_data()
    {
        QTest::addColumn<QDate>("antes");
        QTest::addColumn<int>("cursor"); // where the click puts the caret in "dd/MM/yyyy"
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QDate>("gravada");
        QTest::newRow("day clicked") << QDate(2025, 10, 1) << 1 << "15/03/2024" << QDate(2024, 3, 15);
        QTest::newRow("month clicked") << QDate(2025, 12, 31) << 4 << "15/03/2024" << QDate(2024, 3, 15);
        // Typed month first: read part by part between the slashes.
        QTest::newRow("day clicked, month first") << QDate(2026, 12, 15) << 1 << "12/31/2025" << QDate(2025, 3, 12);
        // From the year, the digits past its four are dropped.
        QTest::newRow("year clicked, fifth digit") << QDate(2026, 12, 15) << 8 << "20245" << QDate(2024, 12, 15);
    }

    void dataDigitadaComBarras()
    {
        QFETCH(QDate, antes);
        QFETCH(int, cursor);
        QFETCH(QString, teclas);
        QFETCH(QDate, gravada);
        TestDatabase banco;
        QVERIFY(banco.isValid());
        QVERIFY(!banco.writeConnectionFile().isEmpty());
        const QString anterior = QDir::currentPath();
        QDir::setCurrent(banco.folder());
        CaixaMensagemRoteirizada caixa;
        // A first start brings the database up to date; then an account, a
        // category and a subcategory.
        KrvRun primeira;
        primeira.mainWindowShown = [](QMainWindow *janela) {
            QTimer::singleShot(0, janela, [janela] { janela->close(); });
        };
        QCOMPARE(runKrv(*qApp, primeira), 0);
        executa(banco.path(), {QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (5, 'BANCO CENTRAL')"),
                               QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (7, 'ALUGUEL')"),
                               QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (3, 'CASA')")});

        bool aberta = false;
        QDate mostrada;
        KrvRun run;
        run.mainWindowShown = [&](QMainWindow *janela) {
            QTimer::singleShot(0, janela, [&, janela] {
                auto *principal = static_cast<TfrmPrincipal *>(janela);
                QTimer::singleShot(0, [&] {
                    auto *f = qobject_cast<TfrmMovimentoCadastra *>(QApplication::activeModalWidget());
                    aberta = f;
                    if (!f)
                        return;
                    f->edt_ContaCodigo->setText(QStringLiteral("5"));
                    f->sbt_MovimentoContaPesquisaClick();
                    f->sbt_MovimentoIncluirClick();
                    QDateEdit *data = f->dtp_MovimentoData;
                    data->setDate(antes);
                    // A click on a part, then the date as people type it.
                    CliqueNaData(data, cursor);
                    QTest::keyClicks(data, teclas);
                    mostrada = data->date();
                    f->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
                    f->edt_MovimentoCategoria->setText(QStringLiteral("7"));
                    f->edt_MovimentoDescricao->setText(QStringLiteral("DIGITADA"));
                    f->edt_MovimentoValorPrevisto->setText(QStringLiteral("10"));
                    f->edt_MovimentoValorRealizado->setText(QStringLiteral("10"));
                    QTest::keyClick(f->edt_MovimentoDescricao, Qt::Key_F3);
                    f->sbt_MovimentoSairClick();
                });
                principal->ItemClick(QStringLiteral("Movimento3"), true);
                principal->close();
            });
        };
        const int codigo = runKrv(*qApp, run);
        QDir::setCurrent(anterior);
        QCOMPARE(codigo, 0);
        QVERIFY(aberta);
        QCOMPARE(mostrada, gravada);
        QCOMPARE(executa(banco.path(), {QStringLiteral("select MOV_DESMOV, MOV_DATMOV from MOVIMENTO")}),
                 QStringList{QStringLiteral("DIGITADA|") + gravada.toString(Qt::ISODate)});
    }
};

QTEST_MAIN(TstAberturaLancamentos)
#include "tst_aberturalancamentos.moc"
