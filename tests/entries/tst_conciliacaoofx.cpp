// The reconciliation's writes on a fresh database: one posted entry per
// marked transaction numbered from the counter, rows 0 made when missing,
// all of it in one transaction that leaves nothing behind when any write
// fails, and nothing at all for an account that is not registered.

#include "lancamentoteste.h"

#include "entries/importacaoofx.h"
#include "entries/leitorofx.h"
#include "ofxteste.h"
#include "platform/clientdataset.h"

using namespace ImportacaoOFX;
using LeitorOFX::Transacao;

namespace {

// Fields go in the order date, memo, amount, debit/credit letter. The amount is given in whole
// cents, so 4590 becomes 45.90 and 50 becomes 0.50.
Transacao t(const QDate &d, const QString &memo, qint64 centavos, const char *dc)
{
    return {d, memo, Money::fromCents(centavos), QLatin1String(dc)};
}

// Four transactions alternating D and C, two of them with accented memos so the stored text shows
// that the characters survive. Tests slice the list: mid(0, 3) gives the first three and mid(3)
// only the last.
QList<Transacao> quatro()
{
    return {t(QDate(2024, 1, 5), QStringLiteral("PãO DE QUEIJO CAFé"), 4590, "D"),
            t(QDate(2024, 1, 10), QStringLiteral("SALáRIO JANEIRO"), 120000, "C"),
            t(QDate(2024, 1, 15), QStringLiteral("TARIFA"), 50, "D"),
            t(QDate(2024, 1, 20), QStringLiteral("ESTORNO"), 1200, "C")};
}

// The stored entries with their codes: "SEQ|CONTA|CAT|SUB|DATMOV|DATEFE|DESC|VALPRE|VALREA|DC|BAIXADO".
QStringList entradas(LancamentoTeste &l)
{
    QStringList r;
    // Every read runs on the connection l.m.outra() returns, not through the data module's
    // datasets.
    QSqlQuery q(l.m.outra());
    // HighPrecision makes Qt hand back numeric columns as exact values instead of doubles, so
    // Money::fromSqlValue reads the cents without rounding.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // On a failed query the result is the single item "erro". No expected list contains it, so the
    // comparison fails with a readable difference.
    if (!q.exec(QStringLiteral("select MOV_SEQUE, MOV_CODCON, MOV_CODCAT, MOV_SUBCAT, MOV_DATMOV, MOV_DATEFE, "
                               "MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO from MOVIMENTO "
                               "order by MOV_SEQUE")))
        return {QStringLiteral("erro")};
    while (q.next()) {
        QStringList c;
        // The 11 indexes follow the select order. Columns 7 and 8 are MOV_VALPRE and MOV_VALREA. A
        // NULL there gives Money(), which prints "0.00", as in the row that was inserted without
        // MOV_VALPRE.
        for (int i = 0; i < 11; ++i) {
            const QVariant v = q.value(i);
            if (i == 7 || i == 8)
                c << Money::fromSqlValue(v).value_or(Money()).toDecimalText();
            else if (v.metaType().id() == QMetaType::QDate)
                c << v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else
                c << v.toString().trimmed();
        }
        // One '|'-joined string per row, in MOV_SEQUE order.
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// Any table name other than CATEGORIA takes the SUB prefix. An empty result means either that the
// query failed or that there is no row 0, and the tests rely on that to prove a row is absent.
QString nomeZero(LancamentoTeste &l, const QString &tabela)
{
    QSqlQuery q(l.m.outra());
    const QString p = tabela == QLatin1String("CATEGORIA") ? QStringLiteral("CAT") : QStringLiteral("SUB");
    if (!q.exec(QStringLiteral("select %1_NOME from %2 where %1_CODIGO = 0").arg(p, tabela)) || !q.next())
        return QString();
    return q.value(0).toString().trimmed();
}

} // namespace

class TestConciliacaoOFX : public QObject
{
    Q_OBJECT

private:
    // The steps run in order and stop at the first failure. Counter 500 makes the first reconciled
    // entry 501.
    bool prepara(LancamentoTeste &l)
    {
        return l.cria()
               && l.m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (3, 'BANCO DO BAIRRO')"))
               && l.contador(500);
    }

private slots:
    void marcadasViramLancamentosBaixados()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        QString erro;
        QList<qint64> numeros;
        const QList<Transacao> linhas = quatro();
        // Only the first three transactions are passed, so the fourth must not be written.
        QCOMPARE(Concilia(l.m.dm.get(), 3, linhas.mid(0, 3), QStringLiteral("P"), &erro, &numeros),
                 Conciliacao::Gravada);
        QVERIFY(erro.isEmpty());
        // The numbers continue from the counter: 500 + 1, + 2, + 3.
        QCOMPARE(numeros, (QList<qint64>{501, 502, 503}));
        // Every entry gets category 0 and subcategory 0, the transaction's date as both movement
        // and effective date, the same planned and realised value, and S in MOV_BAIXADO.
        QCOMPARE(entradas(l), (QStringList{
                                  "501|3|0|0|05/01/2024|05/01/2024|PãO DE QUEIJO CAFé|45.90|45.90|D|S",
                                  "502|3|0|0|10/01/2024|10/01/2024|SALáRIO JANEIRO|1200.00|1200.00|C|S",
                                  "503|3|0|0|15/01/2024|15/01/2024|TARIFA|0.50|0.50|D|S"}));
        // The stored counter ends on the last number given out, and Parametros reads the same
        // value back.
        QCOMPARE(l.contadorArmazenado(), qint64(503));
        QCOMPARE(Parametros(l.m.dm.get()).seqMovimento(), qint64(503));
        // The entry table was not loaded for it.
        QVERIFY(!l.m.dm->cds_MovimentoCadastra->isActive());
        // The balance column is the period query's: not written.
        QSqlQuery q(l.m.outra());
        // Counts rows with a nonzero MOV_SALDO; zero means the reconciliation left that column
        // alone.
        QVERIFY(q.exec(QStringLiteral("select count(*) from MOVIMENTO where MOV_SALDO <> 0")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void nadaMarcadoNaoMudaNada()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        QVERIFY(l.m.executa(QStringLiteral("delete from CATEGORIA where CAT_CODIGO = 0")));
        QString erro;
        QCOMPARE(Concilia(l.m.dm.get(), 3, {}, QStringLiteral("P"), &erro), Conciliacao::NadaMarcado);
        QVERIFY(entradas(l).isEmpty());
        QCOMPARE(l.contadorArmazenado(), qint64(500));
        QCOMPARE(nomeZero(l, QStringLiteral("CATEGORIA")), QString());
    }

    void contaNaoCadastradaNaoGravaNada()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        // As above, but with SUBCATEGORIA and an account code, 77, that prepara never inserted.
        QVERIFY(l.m.executa(QStringLiteral("delete from SUBCATEGORIA where SUB_CODIGO = 0")));
        QString erro;
        QCOMPARE(Concilia(l.m.dm.get(), 77, quatro(), QStringLiteral("P"), &erro), Conciliacao::ContaNaoCadastrada);
        QVERIFY(entradas(l).isEmpty());
        QCOMPARE(l.contadorArmazenado(), qint64(500));
        QCOMPARE(nomeZero(l, QStringLiteral("SUBCATEGORIA")), QString());
        QString nome;
        // ProcuraConta gives the same verdict for 77 and finds account 3 together with its name.
        QCOMPARE(ProcuraConta(l.m.dm.get(), 77, &nome, &erro), SituacaoConta::NaoCadastrada);
        QCOMPARE(ProcuraConta(l.m.dm.get(), 3, &nome, &erro), SituacaoConta::Cadastrada);
        QCOMPARE(nome, QStringLiteral("BANCO DO BAIRRO"));
    }

    // A failure at the second insert: nothing of the reconciliation stays.
    void falhaNaSegundaNaoGravaNada_data()
    {
        // Each preparo statement runs before the reconciliation. memo2 replaces the second
        // transaction's memo, and ficam holds the rows expected to remain afterwards.
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("memo2");
        QTest::addColumn<QStringList>("ficam");
        // The counter hands 502 to the second transaction, so an existing 502 makes that insert
        // collide. Only the row made in preparo survives.
        QTest::newRow("number 502 already taken")
            << QStringList{"insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, "
                           "MOV_DESMOV, MOV_VALREA, MOV_DEBCRE) values (502, 5, '2024-01-01', 7, 3, 'JA EXISTE', 1, 'D')"}
            << QStringLiteral("SALARIO")
            << QStringList{"502|5|7|3|01/01/2024||JA EXISTE|0.00|1.00|D|"};
        // The trigger refuses only number 502, so the first insert (501) succeeds and must then be
        // undone.
        QTest::newRow("refused by the database")
            << QStringList{"create exception E_RECUSA 'lancamento recusado'",
                           "create trigger T_RECUSA for MOVIMENTO before insert as begin "
                           "if (new.MOV_SEQUE = 502) then exception E_RECUSA; end"}
            << QStringLiteral("SALARIO") << QStringList{};
        // A memo the database's character set cannot hold.
        QTest::newRow("memo outside the column's characters")
            << QStringList{} << QStringLiteral("ŐRSÉG ŁÓDŹ") << QStringList{};
    }
    // Each row makes the second of four inserts fail. Everything already done, the first entry and
    // row 0 included, must be gone, and the counter must still read 500.
    void falhaNaSegundaNaoGravaNada()
    {
        QFETCH(QStringList, preparo);
        QFETCH(QString, memo2);
        QFETCH(QStringList, ficam);
        LancamentoTeste l;
        QVERIFY(prepara(l));
        for (const QString &sql : preparo)
            QVERIFY2(l.m.executa(sql), qPrintable(sql));
        QVERIFY(l.m.executa(QStringLiteral("delete from CATEGORIA where CAT_CODIGO = 0")));
        QList<Transacao> linhas = quatro();
        linhas[1].memo = memo2;
        QString erro;
        QList<qint64> numeros;
        QCOMPARE(Concilia(l.m.dm.get(), 3, linhas, QStringLiteral("P"), &erro, &numeros), Conciliacao::Falhou);
        QVERIFY(!erro.isEmpty());
        // On failure no numbers are handed back.
        QVERIFY(numeros.isEmpty());
        QCOMPARE(entradas(l), ficam);
        QCOMPARE(l.contadorArmazenado(), qint64(500));
        QCOMPARE(Parametros(l.m.dm.get()).seqMovimento(), qint64(500));
        QCOMPARE(nomeZero(l, QStringLiteral("CATEGORIA")), QString());  // row 0 rolled back too
        // The next reconciliation of the first row takes 501.
        if (preparo.isEmpty()) {
            QCOMPARE(Concilia(l.m.dm.get(), 3, linhas.mid(0, 1), QStringLiteral("P"), &erro, &numeros),
                     Conciliacao::Gravada);
            QCOMPARE(numeros, QList<qint64>{501});
        }
    }

    void linhasZeroFeitasQuandoFaltam_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("subcategoria");
        // Each language code paired with the names expected for the rebuilt rows 0.
        QTest::newRow("P") << "P" << "SEM CATEGORIA" << "SEM SUBCATEGORIA";
        QTest::newRow("I") << "I" << "CATEGORY NOT DEFINED" << "SUBCATEGORY NOT DEFINED";
        QTest::newRow("F") << "F" << "CATÉGORIE NO DEFINIES" << "SOUS-CATÉGORIE NO DEFINIES";
    }
    // Both rows 0 are removed and the cached registers opened first, so the test can see the new
    // rows both in the database and in the open datasets.
    void linhasZeroFeitasQuandoFaltam()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, categoria);
        QFETCH(QString, subcategoria);
        LancamentoTeste l;
        QVERIFY(prepara(l));
        QVERIFY(l.m.executa(QStringLiteral("delete from CATEGORIA where CAT_CODIGO = 0")));
        QVERIFY(l.m.executa(QStringLiteral("delete from SUBCATEGORIA where SUB_CODIGO = 0")));
        QVERIFY(l.abreCadastros());
        QString erro;
        // mid(3) reconciles only the last transaction, which is enough to trigger the rows 0.
        QCOMPARE(Concilia(l.m.dm.get(), 3, quatro().mid(3), idioma, &erro), Conciliacao::Gravada);
        QCOMPARE(nomeZero(l, QStringLiteral("CATEGORIA")), categoria);
        QCOMPARE(nomeZero(l, QStringLiteral("SUBCATEGORIA")), subcategoria);
        // The registers the main window keeps open hold them now.
        QVERIFY(l.m.dm->cds_CategoriaCadastra->locate(QStringLiteral("CAT_CODIGO"), 0));
        QVERIFY(l.m.dm->cds_SubCategoriaCadastra->locate(QStringLiteral("SUB_CODIGO"), 0));
        // Rows that are there keep their names.
        QCOMPARE(Concilia(l.m.dm.get(), 3, quatro().mid(3), QStringLiteral("T"), &erro), Conciliacao::Gravada);
        QCOMPARE(nomeZero(l, QStringLiteral("CATEGORIA")), categoria);
    }

    // Nothing is compared with what is stored: the same statement twice is
    // written twice.
    void mesmoExtratoDuasVezes()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        // The sample file is read by the real reader and must parse without error.
        const LeitorOFX::Leitura r = LeitorOFX::Le(OfxTeste::bytes(QStringLiteral("fitid-repetido.ofx")));
        QVERIFY(r.ok());
        QString erro;
        QList<qint64> numeros;
        QCOMPARE(Concilia(l.m.dm.get(), 3, r.transacoes, QStringLiteral("P"), &erro, &numeros), Conciliacao::Gravada);
        QCOMPARE(Concilia(l.m.dm.get(), 3, r.transacoes, QStringLiteral("P"), &erro, &numeros), Conciliacao::Gravada);
        // numeros holds only the last call's numbers. The first call took 501 and 502, so the file
        // yields two transactions and the second call takes the next two.
        QCOMPARE(numeros, (QList<qint64>{503, 504}));
        // Two calls of two transactions each: four entries, and the counter at 504.
        QCOMPARE(entradas(l).size(), 4);
        QCOMPARE(l.contadorArmazenado(), qint64(504));
    }
};

// QTEST_MAIN builds the application object the widgets and the data module need, then runs every
// private slot in order.
QTEST_MAIN(TestConciliacaoOFX)
#include "tst_conciliacaoofx.moc"
