// The save of the entry form on a fresh database: every instalment and the
// entry counter in one transaction, numbered from the counter, nothing
// stored when any write fails, and an alter of no entry writing nothing.

#include "lancamentoteste.h"

#include "entries/lancamento.h"
#include "platform/clientdataset.h"

using namespace Lancamento;

class TestGravacaoLancamento : public QObject
{
    Q_OBJECT

private:
    // Reopens cds_MovimentoCadastra with the listing query for "P", account `conta` (5 unless
    // given) and a start date of 2000-01-01, so every 2024 entry these tests store falls inside
    // it; the open result is returned so each caller can QVERIFY it.
    bool abreLista(LancamentoTeste &t, int conta = 5)
    {
        ClientDataSet *cds = t.m.dm->cds_MovimentoCadastra;
        cds->close();
        cds->setCommandText(SqlListagem(QStringLiteral("P")));
        cds->setParam(QStringLiteral("CODCON"), conta);
        cds->setParam(QStringLiteral("DATINI"), QDate(2000, 1, 1));
        return cds->open();
    }

    // Builds an insert on account 5 with fixed values and `n` instalments from 2024-01-31. The
    // first test shows the effect of `numero`: with true and three instalments the descriptions
    // read "ALUGUEL 1/3 PARC" to "3/3 PARC"; with false and one instalment it stays "ALUGUEL".
    Gravacao inclusao(int n, bool numero)
    {
        Gravacao g;
        g.modo = Modo::Inclusao;
        g.conta = 5;
        g.categoria = 7;
        g.subCategoria = 3;
        // The parsed value is dereferenced with no check, so these texts must parse; "1234,5" is
        // stored as 1234.50 and "0,07" as 0.07.
        g.valorPrevisto = *ValorDigitado(QStringLiteral("1234,5"));
        g.valorRealizado = *ValorDigitado(QStringLiteral("0,07"));
        // The words are turned into the stored letters: "DÉBITO" ends up as D and "NÃO" as N in
        // the expected rows.
        g.debitoCredito = LetraDebitoCredito(QStringLiteral("DÉBITO"));
        g.baixado = LetraBaixado(QStringLiteral("NÃO"));
        // The expected rows show the note stored in upper case with its accents kept: "PAGAR ÀS
        // TRÊS, AÇÃO".
        g.observacao = ObservacaoGravada(QStringLiteral("pagar às três, ação"));
        g.parcelas = PlanoParcelas(QDate(2024, 1, 31), QDate(2024, 1, 31), n, QString::number(n),
                                   QStringLiteral("ALUGUEL"), numero, QStringLiteral("P"));
        return g;
    }

private slots:
    // With the counter at 40, three numbered instalments take 41, 42 and 43 and leave the counter
    // at 43.
    void tresParcelasNumeradasPeloContador()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(40));
        QVERIFY(abreLista(t));
        QString erro;
        QList<qint64> numeros;
        QVERIFY2(Grava(t.m.dm.get(), inclusao(3, true), QStringLiteral("P"), &erro, &numeros), qPrintable(erro));
        QCOMPARE(numeros, (QList<qint64>{41, 42, 43}));
        QCOMPARE(t.contadorArmazenado(), qint64(43));
        // The parameter view read back through the data module must agree with the stored counter.
        QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), qint64(43));
        const QString resto = QStringLiteral("|1234.50|0.07|D|N|PAGAR ÀS TRÊS, AÇÃO|0.00");
        // Dates go up by one month and are held to the month's last day: 31/01, then 29/02 (2024
        // is a leap year), then 31/03.
        QCOMPARE(t.armazenados(), (QStringList{
                                      "41|31/01/2024|31/01/2024|ALUGUEL 1/3 PARC" + resto,
                                      "42|29/02/2024|29/02/2024|ALUGUEL 2/3 PARC" + resto,
                                      "43|31/03/2024|31/03/2024|ALUGUEL 3/3 PARC" + resto}));
        // The list holds the saved rows without a re-read, with the shown word.
        ClientDataSet *cds = t.m.dm->cds_MovimentoCadastra;
        // Three rows are already in the list, though abreLista is not called again after the save.
        QCOMPARE(cds->recordCount(), 3);
        QVERIFY(cds->locate(QStringLiteral("MOV_SEQUE"), 42));
        // The list holds the word for the stored letter N.
        QCOMPARE(cds->asString(QStringLiteral("BAIXADO")), QStringLiteral("NÃO"));
    }

    void umaFalhaNaoGravaNada()
    {
        // Counter 500 with entry 502 already stored: the second instalment
        // collides, so none of the three and not the counter are stored.
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(500));
        QVERIFY(t.lancamento(502, 5, -2, QStringLiteral("JA EXISTE")));
        QVERIFY(abreLista(t));
        QString erro;
        QVERIFY(!Grava(t.m.dm.get(), inclusao(3, false), QStringLiteral("P"), &erro));
        QVERIFY(!erro.isEmpty());
        // The counter stays at 500 both in the table and in the parameters, so the failed save
        // used up no numbers.
        QCOMPARE(t.contadorArmazenado(), qint64(500));
        QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), qint64(500));
        QCOMPARE(t.armazenados().size(), 1);
        QVERIFY(t.armazenados().first().startsWith(QLatin1String("502|")));
        // The list shows what is stored, with nothing pending.
        ClientDataSet *cds = t.m.dm->cds_MovimentoCadastra;
        QVERIFY(cds->isActive());
        QCOMPARE(cds->recordCount(), 1);
        QCOMPARE(cds->changeCount(), 0);
        // The next save takes its numbers from the stored counter and goes
        // through once the collision is gone.
        QVERIFY(t.m.executa(QStringLiteral("delete from MOVIMENTO where MOV_SEQUE = 502")));
        // The list is opened again so it matches the table after the direct delete.
        QVERIFY(abreLista(t));
        QVERIFY2(Grava(t.m.dm.get(), inclusao(3, false), QStringLiteral("P"), &erro), qPrintable(erro));
        // The three instalments take 501 to 503, the same numbers the refused save tried, so the
        // counter ends at 503.
        QCOMPARE(t.contadorArmazenado(), qint64(503));
    }

    // The largest amount the columns keep is stored exactly; one cent more,
    // in either value, stores nothing and names the column.
    void valorAlemDaColuna_data()
    {
        // Both amounts are given in cents; an empty `erro` means the save must succeed.
        QTest::addColumn<qint64>("previsto");
        QTest::addColumn<qint64>("realizado");
        QTest::addColumn<QString>("erro");
        // The successful row below shows this bound stored as 999999999999.99.
        const qint64 maior = Money::MaxStoredCents;
        QTest::newRow("the largest") << maior << -maior << "";
        QTest::newRow("planned a cent more") << maior + 1 << qint64(7) << "MOV_VALPRE > 999.999.999.999,99";
        QTest::newRow("realised a cent more") << qint64(7) << maior + 1 << "MOV_VALREA > 999.999.999.999,99";
        // The bound applies below zero as well: -maior is stored, while -maior - 1 is refused for
        // the realised column.
        QTest::newRow("realised below the lowest") << qint64(7) << -maior - 1 << "MOV_VALREA > 999.999.999.999,99";
        QTest::newRow("seventeen digits") << qint64(1234567890123456700) << qint64(7) << "MOV_VALPRE > 999.999.999.999,99";
    }

    void valorAlemDaColuna()
    {
        QFETCH(qint64, previsto);
        QFETCH(qint64, realizado);
        QFETCH(QString, erro);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(40));
        QVERIFY(abreLista(t));
        Gravacao g = inclusao(1, false);
        g.valorPrevisto = Money::fromCents(previsto);
        g.valorRealizado = Money::fromCents(realizado);
        QString recusa;
        // Grava must return true exactly when no refusal text is expected, and the text must match
        // in full; it stays empty on success.
        QCOMPARE(Grava(t.m.dm.get(), g, QStringLiteral("P"), &recusa), erro.isEmpty());
        QCOMPARE(recusa, erro);
        if (erro.isEmpty()) {
            QCOMPARE(t.armazenados(), QStringList{"41|31/01/2024|31/01/2024|ALUGUEL|999999999999.99|-999999999999.99"
                                                  "|D|N|PAGAR ÀS TRÊS, AÇÃO|0.00"});
        } else {
            QVERIFY(t.armazenados().isEmpty());
            // After a refusal the counter keeps its 40 and the list has no pending change.
            QCOMPARE(t.contadorArmazenado(), qint64(40));
            QCOMPARE(t.m.dm->cds_MovimentoCadastra->changeCount(), 0);
        }
    }

    // Alteration mode rewrites only the current row of the list and takes no new number from the
    // counter.
    void alteracaoMudaSoALinhaAtual()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(2));
        QVERIFY(t.lancamento(1, 5, -1, QStringLiteral("PRIMEIRO")));
        QVERIFY(t.lancamento(2, 5, 0, QStringLiteral("SEGUNDO")));
        QVERIFY(abreLista(t));
        ClientDataSet *cds = t.m.dm->cds_MovimentoCadastra;
        // Locating entry 2 makes it the current row that the alteration writes.
        QVERIFY(cds->locate(QStringLiteral("MOV_SEQUE"), 2));
        Gravacao g = inclusao(1, false);
        g.modo = Modo::Alteracao;
        // The stored letter is set directly here, without LetraBaixado.
        g.baixado = QStringLiteral("S");
        QString erro;
        QVERIFY2(Grava(t.m.dm.get(), g, QStringLiteral("P"), &erro), qPrintable(erro));
        // The counter stays at 2 because an alteration takes no new number.
        QCOMPARE(t.contadorArmazenado(), qint64(2));
        const QStringList r = t.armazenados();
        QCOMPARE(r.size(), 2);
        QVERIFY(r.at(0).startsWith(QLatin1String("1|")) && r.at(0).contains(QLatin1String("PRIMEIRO")));
        // Entry 2 takes every field of the built save, with S for settled, while entry 1 keeps its
        // PRIMEIRO row.
        QVERIFY(r.at(1).startsWith(QLatin1String("2|31/01/2024|31/01/2024|ALUGUEL|1234.50|0.07|D|S|")));
    }

    // On an empty list an alteration has no current row: Grava returns false with no message,
    // stores nothing and leaves the counter at 9.
    void alteracaoDeListaVaziaNaoGrava()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.contador(9));
        QVERIFY(abreLista(t));
        Gravacao g = inclusao(1, false);
        g.modo = Modo::Alteracao;
        QString erro;
        QVERIFY(!Grava(t.m.dm.get(), g, QStringLiteral("P"), &erro));
        QVERIFY(erro.isEmpty());
        QVERIFY(t.armazenados().isEmpty());
        QCOMPARE(t.contadorArmazenado(), qint64(9));
    }
};

// Runs the test slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TestGravacaoLancamento)
#include "tst_gravacaolancamento.moc"
