/*
 * Checks that amounts bound to a statement and read back through the QIBASE driver keep every
 * cent. initTestCase opens the default connection on the test database; each later query uses it,
 * and cleanupTestCase closes it. Each amount is bound twice, cast to two numeric scales, and read
 * back under both precision policies. A null numeric must give no amount.
 */
#include "core/money.h"
#include "tests/support/testdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Amounts bound to a statement and read back through the database driver,
// as every dataset does: exact to the cent, whatever text form the driver
// hands back.
class TestMoneyBanco : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void idaEVolta_data();
    void idaEVolta();
    void nuloFicaSemValor();

private:
    TestDatabase m_banco;
};

void TestMoneyBanco::initTestCase()
{
    QVERIFY(m_banco.isValid());
    // addDatabase without a connection name makes this the default connection, which each
    // QSqlQuery below uses.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
    db.setDatabaseName(m_banco.path());
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setPassword(QStringLiteral("masterkey"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TestMoneyBanco::cleanupTestCase()
{
    QSqlDatabase::database().close();
}

void TestMoneyBanco::idaEVolta_data()
{
    QTest::addColumn<QString>("quantia");

    for (const char *q : {"0,00", "0,01", "-0,07", "99,99", "-1.234,56", "1.000.000,00",
                          "20.000.000,00", "123.456.789.012,34", "-9.999.999.999.999,99"})
        QTest::newRow(q) << QString::fromLatin1(q);
}

void TestMoneyBanco::idaEVolta()
{
    QFETCH(QString, quantia);
    // Dereferencing relies on every listed text parsing; all rows are valid grouped amounts.
    const Money m = *Money::parse(quantia);

    // HighPrecision has the driver return numerics as text and LowPrecisionDouble as double, so
    // fromSqlValue is checked on both forms.
    for (const auto politica : {QSql::HighPrecision, QSql::LowPrecisionDouble}) {
        QSqlQuery q;
        q.setNumericalPrecisionPolicy(politica);
        QVERIFY(q.prepare(QStringLiteral(
            "select cast(? as numeric(18,2)), cast(? as numeric(14,2)) + 0 from rdb$database")));
        q.addBindValue(m.toSqlValue());
        q.addBindValue(m.toSqlValue());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QCOMPARE(Money::fromSqlValue(q.value(0)), m);
        QCOMPARE(Money::fromSqlValue(q.value(1)), m);
    }
}

void TestMoneyBanco::nuloFicaSemValor()
{
    QSqlQuery q;
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // A null read under HighPrecision must give no amount, not zero.
    QVERIFY(q.exec(QStringLiteral("select cast(null as numeric(14,2)) from rdb$database")));
    QVERIFY(q.next());
    QVERIFY(!Money::fromSqlValue(q.value(0)).has_value());
}

QTEST_GUILESS_MAIN(TestMoneyBanco)
#include "tst_moneybanco.moc"
