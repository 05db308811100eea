/*
 * Tests the client dataset, its grid model and the transaction guard against a fresh embedded
 * database built for each test function. init creates table T with four rows and opens two named
 * connections on the same file. Datasets read and write through "A", while scalar reads back
 * through "B", so it sees only what "A" has committed. Helpers build datasets on T or on the
 * larger table G. expectedWalk and walkedExtremes work out sort orders and column extremes on
 * their own, so the dataset's answers can be checked against them. ModelMirror stands in for a
 * view that updates only on model signals, so any change made without a signal shows up as a
 * mismatch.
 */
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"
#include "platform/transactionguard.h"
#include "tests/support/testdatabase.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

// A change made to a dataset before it is looked at.
using PassoDados = std::function<void(ClientDataSet &)>;
// Registering the function type lets QTest keep a step as a column of a data-driven test and hand
// it back through QFETCH.
Q_DECLARE_METATYPE(PassoDados)

// The client dataset against a real embedded database: a table with every
// kind of column the program uses, opened on two connections so that a row
// changed by "somebody else" can be staged.
class TestClientDataSet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsKindsWidthsAndExactDecimals();
    void indexesChangeTheWalkOrder_data();
    void indexesChangeTheWalkOrder();
    void locateAndBookmarks();
    void postApplyAndCancel();
    void requiredFieldsAndWidthsOnPost();
    void insertLeavesEmptyFieldsToTheirDefaults();
    void updateModeAgainstAnotherConnection_data();
    void updateModeAgainstAnotherConnection();
    void whereAllFindsRowsWithNulls();
    void failedApplyRollsBackTheWholeBatch();
    void modelFollowsTheDataset();
    void withoutTheTableColumnsNothingIsApplied_data();
    void withoutTheTableColumnsNothingIsApplied();
    void reopenWritesAColumnAddedSinceTheFirstOpen();
    void setValueOfAFieldTheDatasetLacksFails();
    void guardCommitsOrRollsBack_data();
    void guardCommitsOrRollsBack();
    void appliesJoinAnOuterGuard_data();
    void appliesJoinAnOuterGuard();
    void modelSignalsEveryChangeItShows();
    void kindsRoundTripThroughEditApplyAndReopen_data();
    void kindsRoundTripThroughEditApplyAndReopen();
    void blobsLeftOutOfTheStatementAreReadByKey();
    void equalKeysKeepTheReadOrder_data();
    void equalKeysKeepTheReadOrder();
    void postIntoASortedDatasetLandsAtItsRow_data();
    void postIntoASortedDatasetLandsAtItsRow();
    void extremesAreTheFirstLowestAndHighestShown_data();
    void extremesAreTheFirstLowestAndHighestShown();

private:
    // Creates and fills table G. It is called from inside the tests that need it, after init has
    // built the database.
    void makeGroups(int rows);
    std::unique_ptr<ClientDataSet> openG(const QString &order);
    std::unique_ptr<ClientDataSet> openT(const QString &connection, ClientDataSet::UpdateMode mode);
    QVariant scalar(const QString &sql);

    // Owns the database file for one test function. init makes a new one, and cleanup drops it
    // only after both connections to it are removed.
    std::unique_ptr<TestDatabase> m_db;
};

// Runs before every test function, so each one starts from the same four rows and no test sees
// another test's writes.
void TestClientDataSet::init()
{
    m_db = std::make_unique<TestDatabase>();
    QVERIFY(m_db->isValid());
    for (const char *name : {"A", "B"}) {
        // Both connections open the same file. "A" carries the code under test, and "B" acts as
        // another user, both to stage outside changes and to read back what was committed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QLatin1String(name));
        db.setDatabaseName(m_db->path());
        db.setUserName(QStringLiteral("SYSDBA"));
        // The character set is chosen per connection, so accented values such as "Pão" travel as
        // UTF-8 in both directions.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("A")));
    // SALDO is left out of every INSERT here, so its DEFAULT 0 is what satisfies NOT NULL. FOTO
    // starts empty in all four rows.
    QVERIFY(q.exec(QStringLiteral(
        "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), FLAG CHAR(3), "
        "VALOR NUMERIC(15,2), DATA DATE, FOTO BLOB SUB_TYPE 0, SALDO NUMERIC(15,2) DEFAULT 0 NOT NULL)")));
    // Typed null variants bind NULL with a known type: row 3 has no name and no date, and row 4
    // has no flag. The VALOR of row 4, 12345678901.23, uses 13 of the 15 digits the column allows.
    const QList<QVariantList> rows = {
        {1, QStringLiteral("Pão"), QStringLiteral("S"), 0.29, QDate(2024, 2, 29)},
        {2, QStringLiteral("banana"), QStringLiteral("N"), 1.15, QDate(2023, 12, 31)},
        {3, QVariant(QMetaType::fromType<QString>()), QStringLiteral("S"), -0.07, QVariant(QMetaType::fromType<QDate>())},
        {4, QStringLiteral("Açúcar"), QVariant(QMetaType::fromType<QString>()), 12345678901.23, QDate(2000, 1, 1)},
    };
    for (const QVariantList &r : rows) {
        q.prepare(QStringLiteral("INSERT INTO T (ID, NOME, FLAG, VALOR, DATA) VALUES (?, ?, ?, ?, ?)"));
        for (const QVariant &v : r)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

// Runs after every test function, whether it passed or failed.
void TestClientDataSet::cleanup()
{
    for (const char *name : {"A", "B"}) {
        // Passing false looks the connection up without opening it. The temporary handle is gone
        // by the time removeDatabase runs, which Qt needs in order to drop the connection without
        // warning that it is still in use.
        QSqlDatabase::database(QLatin1String(name), false).close();
        QSqlDatabase::removeDatabase(QLatin1String(name));
    }
    // The database goes last, once no connection refers to its file.
    m_db.reset();
}

// Builds a dataset on T through the given connection and update mode. The statement lists FOTO and
// adds TEMFOTO, a computed column that belongs to no table, so every kind of field appears. Only
// ID is declared, as a required key; the other fields get what open reads from the statement.
std::unique_ptr<ClientDataSet> TestClientDataSet::openT(const QString &connection, ClientDataSet::UpdateMode mode)
{
    auto cds = std::make_unique<ClientDataSet>(QStringLiteral("cds_T"));
    cds->setConnectionName(connection);
    cds->setUpdateMode(mode);
    cds->setCommandText(QStringLiteral("select ID, NOME, FLAG, VALOR, DATA, FOTO, "
                                       "case when FOTO is null then 'N' else 'S' end as TEMFOTO "
                                       "from T order by ID"));
    FieldDef id = FieldDef::integer(QStringLiteral("ID"), true);
    id.key = true;
    cds->setFieldDefs({id});
    // A failed open only logs the dataset's error and still returns the dataset, so the caller's
    // own checks fail with that message in the log.
    if (!cds->open())
        qWarning("open: %s", qPrintable(cds->lastError()));
    return cds;
}

// Reads the first column of the first row through "B", so only committed data is seen. It returns
// an invalid QVariant when the statement fails or gives no row, and that compares as 0 or as an
// empty string in the checks.
QVariant TestClientDataSet::scalar(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("B")));
    // High precision keeps NUMERIC values from being turned into doubles, so a value such as
    // 999999999999.99 reads back exact.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

// Checks what open learns from the table: field kinds, the VARCHAR(10) width, the primary key, and
// that the computed TEMFOTO is not written back. It then checks that decimals come back exact as
// scaled integers and that display text is formatted.
void TestClientDataSet::readsKindsWidthsAndExactDecimals()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    QCOMPARE(cds->recordCount(), 4);
    QCOMPARE(cds->field(cds->fieldIndex(QStringLiteral("NOME"))).kind, FieldKind::Text);
    QCOMPARE(cds->field(cds->fieldIndex(QStringLiteral("NOME"))).size, 10);
    QCOMPARE(cds->field(cds->fieldIndex(QStringLiteral("FLAG"))).kind, FieldKind::FixedText);
    QCOMPARE(cds->field(cds->fieldIndex(QStringLiteral("VALOR"))).kind, FieldKind::Decimal);
    QCOMPARE(cds->field(cds->fieldIndex(QStringLiteral("FOTO"))).kind, FieldKind::Blob);
    QVERIFY(cds->field(cds->fieldIndex(QStringLiteral("ID"))).key);
    QVERIFY(!cds->field(cds->fieldIndex(QStringLiteral("TEMFOTO"))).written);

    // asScaled gives a NUMERIC(15,2) value times 100 as an integer. For example, 0.29 gives 29,
    // -0.07 gives -7, and 12345678901.23 gives 1234567890123, which is more than 32 bits can hold.
    const QList<qint64> cents = {29, 115, -7, 1234567890123};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(cds->setRecNo(i));
        QCOMPARE(cds->asScaled(QStringLiteral("VALOR")), cents[i]);
    }
    cds->first();
    QCOMPARE(cds->asString(QStringLiteral("NOME")), QStringLiteral("Pão"));
    QCOMPARE(cds->asString(QStringLiteral("FLAG")), QStringLiteral("S")); // CHAR padding trimmed
    QCOMPARE(cds->value(QStringLiteral("DATA")).toDate(), QDate(2024, 2, 29));
    // Display text is asked for by row and field index, not for the current row. Row 2 in read
    // order is ID 3, whose -0.07 is expected with a decimal comma.
    QCOMPARE(cds->displayText(0, cds->fieldIndex(QStringLiteral("DATA"))), QStringLiteral("29/02/2024"));
    QCOMPARE(cds->displayText(2, cds->fieldIndex(QStringLiteral("VALOR"))), QStringLiteral("-0,07"));
}

void TestClientDataSet::indexesChangeTheWalkOrder_data()
{
    // A worked case for NOME. The names are "Pão" (1), "banana" (2), none (3) and "Açúcar" (4).
    // Comparing without case and putting the empty one first gives 3, 4, 2, 1, and descending
    // gives 1, 2, 4, 3. For "FLAG;ID", row 4 has no flag, row 2 has N, and rows 1 and 3 share S
    // and are split by ID.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<int>>("ids");
    // Empty values come first ascending; text compares without case.
    QTest::newRow("NOME_ASC") << "NOME" << false << QList<int>{3, 4, 2, 1};
    QTest::newRow("NOME_DESC") << "NOME" << true << QList<int>{1, 2, 4, 3};
    QTest::newRow("VALOR_ASC") << "VALOR" << false << QList<int>{3, 1, 2, 4};
    QTest::newRow("DATA_DESC") << "DATA" << true << QList<int>{1, 2, 4, 3};
    QTest::newRow("FLAG;ID_ASC") << "FLAG;ID" << false << QList<int>{4, 2, 1, 3};
}

void TestClientDataSet::indexesChangeTheWalkOrder()
{
    QFETCH(QString, field);
    QFETCH(bool, descending);
    QFETCH(QList<int>, ids);
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    // The index name is built from the field list and the direction. The dataset knows the index
    // only by the name given to addIndex.
    const QString name = field + (descending ? QStringLiteral("_DESC") : QStringLiteral("_ASC"));
    // Row 1 in read order is ID 2, and that ID sits at a different row number in each new order.
    cds->setRecNo(1); // the current row survives the change of order
    const qint64 current = cds->asInteger(QStringLiteral("ID"));
    cds->addIndex(name, field, descending);
    QVERIFY(cds->setIndexName(name));
    QCOMPARE(cds->asInteger(QStringLiteral("ID")), current);
    QList<int> walked;
    for (int i = 0; i < cds->recordCount(); ++i) {
        cds->setRecNo(i);
        walked << int(cds->asInteger(QStringLiteral("ID")));
    }
    QCOMPARE(walked, ids);
    // An empty name goes back to the read order, where ID 1 is first again.
    QVERIFY(cds->setIndexName(QString()));
    cds->first();
    QCOMPARE(cds->asInteger(QStringLiteral("ID")), 1);
    // Selecting an index that was never added fails.
    QVERIFY(!cds->setIndexName(QStringLiteral("NO_SUCH_INDEX")));
}

// locate moves to the first row whose field matches and reports whether it found one. A bookmark
// keeps pointing at its row across a change of order, but not after that row is removed.
void TestClientDataSet::locateAndBookmarks()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    QVERIFY(cds->locate(QStringLiteral("ID"), 4));
    // recNo counts from 0, so ID 4, the last row read, is row 3.
    QCOMPARE(cds->recNo(), 3);
    const auto bm = cds->bookmark();
    // Without options the value must match as given, so "BAN" finds nothing. With case ignored and
    // a prefix allowed, it finds "banana".
    QVERIFY(!cds->locate(QStringLiteral("NOME"), QStringLiteral("BAN")));
    QCOMPARE(cds->recNo(), 3); // a failed locate does not move
    QVERIFY(cds->locate(QStringLiteral("NOME"), QStringLiteral("BAN"),
                        ClientDataSet::CaseInsensitive | ClientDataSet::PartialKey));
    QCOMPARE(cds->asInteger(QStringLiteral("ID")), 2);
    QVERIFY(!cds->locate(QStringLiteral("ID"), 99));
    // An invalid QVariant matches a NULL field.
    QVERIFY(cds->locate(QStringLiteral("NOME"), QVariant())); // the row without a name
    QCOMPARE(cds->asInteger(QStringLiteral("ID")), 3);
    cds->addIndex(QStringLiteral("VALOR_DESC"), QStringLiteral("VALOR"), true);
    cds->setIndexName(QStringLiteral("VALOR_DESC"));
    QVERIFY(cds->gotoBookmark(bm));
    QCOMPARE(cds->asInteger(QStringLiteral("ID")), 4);
    // Under VALOR descending, the largest amount, the 12345678901.23 of ID 4, is row 0.
    QCOMPARE(cds->recNo(), 0);
    cds->remove();
    QVERIFY(!cds->bookmarkValid(bm));
}

// Follows changes from post through applyUpdates and cancelUpdates. Each post only changes the
// dataset's rows and counts one pending change, until an apply writes it.
void TestClientDataSet::postApplyAndCancel()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    QVERIFY(cds->locate(QStringLiteral("ID"), 2));
    cds->edit();
    // A qint64 given to a decimal field is taken as a scaled value. Here -123456 is stored as
    // -1234.56, and the 1 below is stored as 0.01.
    QVERIFY(cds->setValue(QStringLiteral("VALOR"), qint64(-123456)));
    QVERIFY(cds->setValue(QStringLiteral("FOTO"), QByteArray("\xFF\xD8\xFF\xD9", 4)));
    QVERIFY(cds->post());
    cds->append();
    cds->setValue(QStringLiteral("ID"), 9);
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("Novo"));
    cds->setValue(QStringLiteral("VALOR"), qint64(1));
    QVERIFY(cds->post());
    QVERIFY(cds->locate(QStringLiteral("ID"), 1));
    cds->remove();
    // One edit, one insert and one removal make three pending changes, while the row count is 4 +
    // 1 - 1 = 4.
    QCOMPARE(cds->changeCount(), 3);
    QCOMPARE(cds->recordCount(), 4);

    // Nothing is written before the apply.
    QCOMPARE(scalar(QStringLiteral("select count(*) from T")).toInt(), 4);
    // applyUpdates returns the number of changes that failed. Here 0 means all three reached the
    // table, and the pending list is emptied.
    QCOMPARE(cds->applyUpdates(0), 0);
    QCOMPARE(cds->changeCount(), 0);
    QCOMPARE(scalar(QStringLiteral("select cast(VALOR as varchar(20)) from T where ID = 2")).toString(),
             QStringLiteral("-1234.56"));
    QCOMPARE(scalar(QStringLiteral("select octet_length(FOTO) from T where ID = 2")).toInt(), 4);
    QCOMPARE(scalar(QStringLiteral("select cast(VALOR as varchar(20)) from T where ID = 9")).toString(),
             QStringLiteral("0.01"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from T where ID = 1")).toInt(), 0);

    // Cancel brings back the rows as read (or as last applied).
    QVERIFY(cds->locate(QStringLiteral("ID"), 9));
    // These three changes come after the apply, so cancelUpdates undoes only them. Row 9 keeps the
    // applied "Novo", row 10 is gone and the removed first row comes back, which makes 4 rows
    // again.
    cds->edit();
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("Mudado"));
    cds->post();
    cds->append();
    cds->setValue(QStringLiteral("ID"), 10);
    cds->post();
    cds->first();
    cds->remove();
    cds->cancelUpdates();
    QCOMPARE(cds->recordCount(), 4);
    QVERIFY(cds->locate(QStringLiteral("ID"), 9));
    QCOMPARE(cds->asString(QStringLiteral("NOME")), QStringLiteral("Novo"));
    QVERIFY(!cds->locate(QStringLiteral("ID"), 10));

    // An edit in progress is dropped by cancel, and values read back.
    cds->edit();
    // Before post, the field already reads the value just set.
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("X"));
    QCOMPARE(cds->asString(QStringLiteral("NOME")), QStringLiteral("X"));
    cds->cancel();
    QCOMPARE(cds->asString(QStringLiteral("NOME")), QStringLiteral("Novo"));
    // A cancelled edit never becomes a pending change.
    QCOMPARE(cds->changeCount(), 0);
}

// post checks required fields and cuts text to the field's width. A value the database still
// refuses is only caught when it is applied.
void TestClientDataSet::requiredFieldsAndWidthsOnPost()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    cds->append();
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("sem chave"));
    // The failed post leaves the dataset in insert mode with the values set so far, so the missing
    // key can be supplied and post tried again.
    QVERIFY(!cds->post()); // ID is required
    QVERIFY(cds->lastError().contains(QStringLiteral("ID")));
    QCOMPARE(cds->state(), ClientDataSet::State::Insert);
    cds->setValue(QStringLiteral("ID"), 20);
    // Thirteen characters set into a field 10 wide keep the first ten.
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("0123456789ABC")); // cut at the column's 10
    QCOMPARE(cds->asString(QStringLiteral("NOME")), QStringLiteral("0123456789"));
    QVERIFY(cds->postAndApply());
    QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 20")).toString(), QStringLiteral("0123456789"));

    // A field declared wider than its column: the database refuses the value
    // and the change is cancelled.
    cds->close();
    // Declaring NOME 40 wide overrides the width read from the table. The 30-character value
    // therefore passes post and is refused by the VARCHAR(10) column at apply.
    FieldDef wide = FieldDef::text(QStringLiteral("NOME"), 40);
    FieldDef id = FieldDef::integer(QStringLiteral("ID"), true);
    id.key = true;
    cds->setFieldDefs({id, wide});
    QVERIFY(cds->open());
    QVERIFY(cds->locate(QStringLiteral("ID"), 20));
    cds->edit();
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("a name too long for the column"));
    // postAndApply fails as a whole. The test expects the apply error to be kept, the field to
    // read the stored value again, and no change to stay pending.
    QVERIFY(!cds->postAndApply());
    QVERIFY(!cds->lastApplyError().isEmpty());
    QCOMPARE(cds->asString(QStringLiteral("NOME")), QStringLiteral("0123456789"));
    QCOMPARE(cds->changeCount(), 0);
}

// Opens with only a statement, with no field definitions and no update mode, and reads SALDO even
// though it is never set.
void TestClientDataSet::insertLeavesEmptyFieldsToTheirDefaults()
{
    auto cds = std::make_unique<ClientDataSet>(QStringLiteral("cds_T"));
    cds->setConnectionName(QStringLiteral("A"));
    cds->setCommandText(QStringLiteral("select ID, NOME, SALDO from T"));
    QVERIFY(cds->open());
    cds->append();
    cds->setValue(QStringLiteral("ID"), 30);
    // SALDO was never given a value. The stored 0.00 shows that the insert left the column to its
    // DEFAULT 0, since sending NULL would break its NOT NULL.
    QVERIFY(cds->postAndApply());
    QCOMPARE(scalar(QStringLiteral("select cast(SALDO as varchar(20)) from T where ID = 30")).toString(),
             QStringLiteral("0.00"));
}

// Each row stages the same outside change under one update mode and says whether the edit is
// expected to reach the table.
void TestClientDataSet::updateModeAgainstAnotherConnection_data()
{
    QTest::addColumn<bool>("keyMode");
    QTest::addColumn<bool>("stored");
    QTest::newRow("all: a row changed elsewhere is not found") << false << false;
    QTest::newRow("key: found by its key alone") << true << true;
}

// Connection "B" changes the NOME of row 2 after the dataset has read it. The dataset then edits
// VALOR on that same row.
void TestClientDataSet::updateModeAgainstAnotherConnection()
{
    QFETCH(bool, keyMode);
    QFETCH(bool, stored);
    auto cds = openT(QStringLiteral("A"),
                     keyMode ? ClientDataSet::UpdateMode::WhereKey : ClientDataSet::UpdateMode::WhereAll);
    QSqlQuery other(QSqlDatabase::database(QStringLiteral("B")));
    QVERIFY(other.exec(QStringLiteral("UPDATE T SET NOME = 'outro' WHERE ID = 2")));

    QVERIFY(cds->locate(QStringLiteral("ID"), 2));
    cds->edit();
    // The scaled 500 is 5.00. The row as read had 1.15, which is 115 scaled.
    cds->setValue(QStringLiteral("VALOR"), qint64(500));
    QVERIFY(cds->post());
    // The test expects WhereAll to find no row once NOME differs from what was read, which counts
    // as one failed change. It expects WhereKey to find the row by ID alone.
    const int errors = cds->applyUpdates(0);
    QCOMPARE(errors == 0, stored);
    QCOMPARE(scalar(QStringLiteral("select cast(VALOR as varchar(20)) from T where ID = 2")).toString(),
             stored ? QStringLiteral("5.00") : QStringLiteral("1.15"));
    if (!stored) {
        QVERIFY(!cds->lastApplyError().isEmpty());
        // An apply error leaves the change pending, and cancelUpdates then brings back the values
        // as read.
        QCOMPARE(cds->changeCount(), 1); // still pending until cancelled
        cds->cancelUpdates();
        QCOMPARE(cds->asScaled(QStringLiteral("VALOR")), 115);
    }
    // Deleting a row that is gone elsewhere fails in either mode.
    QVERIFY(other.exec(QStringLiteral("DELETE FROM T WHERE ID = 4")));
    QVERIFY(cds->locate(QStringLiteral("ID"), 4));
    cds->remove();
    QCOMPARE(cds->applyUpdates(0), 1);
}

// WhereAll must also find rows that hold NULLs. The test expects rows 3 and 4, each with a NULL
// column, to be updated.
void TestClientDataSet::whereAllFindsRowsWithNulls()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    // Row 3 has no name and no date, row 4 no flag: "= NULL" would never match.
    for (int id : {3, 4}) {
        QVERIFY(cds->locate(QStringLiteral("ID"), id));
        cds->edit();
        cds->setValue(QStringLiteral("VALOR"), qint64(id * 100));
        QVERIFY(cds->post());
    }
    // Row 3 gets a scaled 300 (3.00) and row 4 gets 400 (4.00), so their sum is 7.0.
    QCOMPARE(cds->applyUpdates(0), 0);
    QCOMPARE(scalar(QStringLiteral("select sum(VALOR) from T where ID in (3, 4)")).toDouble(), 7.0);
    // And a value set back to empty is written as NULL.
    QVERIFY(cds->locate(QStringLiteral("ID"), 4));
    cds->edit();
    // An invalid QVariant clears the field.
    cds->setValue(QStringLiteral("NOME"), QVariant());
    QVERIFY(cds->postAndApply());
    QVERIFY(scalar(QStringLiteral("select NOME from T where ID = 4")).isNull());
}

// The edit of row 1 is valid, while the insert of ID 2 clashes with the existing key.
void TestClientDataSet::failedApplyRollsBackTheWholeBatch()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereKey);
    QVERIFY(cds->locate(QStringLiteral("ID"), 1));
    cds->edit();
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("primeiro"));
    cds->post();
    cds->append();
    cds->setValue(QStringLiteral("ID"), 2); // the key exists
    cds->post();
    // With 0 the single failure keeps the valid edit out of the table as well, and both changes
    // stay pending.
    QCOMPARE(cds->applyUpdates(0), 1);
    QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 1")).toString(), QStringLiteral("Pão"));
    QCOMPARE(cds->changeCount(), 2);
    // With errors tolerated, what can be written is written and committed.
    QCOMPARE(cds->applyUpdates(-1), 1);
    QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 1")).toString(), QStringLiteral("primeiro"));
    // After the second apply only the clashing insert is still pending.
    QCOMPARE(cds->changeCount(), 1);
}

// DataSetModel shows chosen fields of the dataset as columns. It follows the dataset's order, its
// display handlers and its suspended display.
void TestClientDataSet::modelFollowsTheDataset()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    DataSetModel model(cds.get());
    // An empty title falls back to the field name, as the second header shows.
    model.setColumns({QStringLiteral("NOME"), QStringLiteral("VALOR")}, {QStringLiteral("Nome"), QString()});
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("VALOR"));
    // A display handler replaces the default text of a field, and the model's cells show it. The
    // handler receives the scaled amount, so 0.29 shows as "R$ 29".
    cds->setDisplayHandler(QStringLiteral("VALOR"), [](const QVariant &v) {
        return v.isNull() ? QString() : QStringLiteral("R$ %1").arg(v.toLongLong());
    });
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("R$ 29"));
    cds->addIndex(QStringLiteral("VALOR_DESC"), QStringLiteral("VALOR"), true);
    cds->setIndexName(QStringLiteral("VALOR_DESC"));
    // Under VALOR descending the first row is ID 4, "Açúcar".
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Açúcar"));
    // While a walk has the display suspended the grid shows nothing.
    cds->disableControls();
    // disableControls hides every row from the model until enableControls is called.
    QCOMPARE(model.rowCount(), 0);
    cds->enableControls();
    QCOMPARE(model.rowCount(), 4);
}

// Each row gives the statement, the update table set before open and after it, and what open and
// apply are expected to do.
void TestClientDataSet::withoutTheTableColumnsNothingIsApplied_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("openTable");  // update table at open; empty: the first FROM
    QTest::addColumn<QString>("applyTable"); // update table at apply
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("message");    // part of the error given

    const QString plain = QStringLiteral("select ID, NOME from T");
    QTest::newRow("the statement's table") << plain << QString() << QString() << true << true << QString();
    QTest::newRow("a table the program names is not there")
        << plain << "NO_SUCH_TABLE" << QString() << false << false << "NO_SUCH_TABLE";
    // Longer than a name can be: the catalogue query itself is refused.
    QTest::newRow("the catalogue refuses the name")
        << plain << QString(40, QLatin1Char('T')) << QString() << false << false << "could not be read";
    // The first FROM here is the one inside extract(), followed by DATA, which is a column. The
    // open succeeds, but apply has no table columns and names DATA in its error.
    QTest::newRow("the statement's first FROM names no table")
        << "select extract(year from DATA) as ANO, ID, NOME from T" << QString() << QString() << true << false
        << "DATA";
    QTest::newRow("the update table changed after the open")
        << plain << QString() << "NO_SUCH_TABLE" << true << false << "NO_SUCH_TABLE";
}

// A failed open leaves the dataset inactive with the reason in lastError. The rest of the test
// needs an open dataset.
void TestClientDataSet::withoutTheTableColumnsNothingIsApplied()
{
    QFETCH(QString, command);
    QFETCH(QString, openTable);
    QFETCH(QString, applyTable);
    QFETCH(bool, opens);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    auto cds = std::make_unique<ClientDataSet>(QStringLiteral("cds_T"));
    cds->setConnectionName(QStringLiteral("A"));
    cds->setCommandText(command);
    cds->setUpdateTable(openTable);
    QCOMPARE(cds->open(), opens);
    if (!opens) {
        QVERIFY(!cds->isActive());
        QVERIFY2(cds->lastError().contains(message), qPrintable(cds->lastError()));
        return;
    }
    QVERIFY(cds->locate(QStringLiteral("ID"), 2));
    cds->edit();
    QVERIFY(cds->setValue(QStringLiteral("NOME"), QStringLiteral("mudado")));
    QVERIFY(cds->post());
    // Changing the update table after open takes effect at apply. An unknown table fails there,
    // which leaves row 2 as "banana" and the change pending.
    cds->setUpdateTable(applyTable);
    QCOMPARE(cds->applyUpdates(0), stored ? 0 : 1);
    QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 2")).toString(),
             stored ? QStringLiteral("mudado") : QStringLiteral("banana"));
    if (!stored) {
        QVERIFY2(cds->lastApplyError().contains(message), qPrintable(cds->lastApplyError()));
        QCOMPARE(cds->changeCount(), 1);
    }
}

void TestClientDataSet::reopenWritesAColumnAddedSinceTheFirstOpen()
{
    // The way the schema upgrade meets it: a dataset opened, a column
    // added, the dataset opened again with the new column.
    auto cds = std::make_unique<ClientDataSet>(QStringLiteral("cds_T"));
    cds->setConnectionName(QStringLiteral("A"));
    cds->setCommandText(QStringLiteral("select ID, NOME from T"));
    QVERIFY(cds->open());
    cds->close();
    QSqlQuery ddl(QSqlDatabase::database(QStringLiteral("A")));
    QVERIFY2(ddl.exec(QStringLiteral("ALTER TABLE T ADD EXTRA VARCHAR(12)")), qPrintable(ddl.lastError().text()));

    cds->setCommandText(QStringLiteral("select ID, NOME, EXTRA from T"));
    // The second open must read the table's columns again, so EXTRA is written and takes its width
    // of 12 from the new column.
    QVERIFY2(cds->open(), qPrintable(cds->lastError()));
    const int extra = cds->fieldIndex(QStringLiteral("EXTRA"));
    QVERIFY(cds->field(extra).written);
    QCOMPARE(cds->field(extra).size, 12);
    QVERIFY(cds->locate(QStringLiteral("ID"), 3));
    cds->edit();
    // "acrescentado" has twelve characters and fills EXTRA exactly, so it is stored without being
    // cut.
    QVERIFY(cds->setValue(QStringLiteral("EXTRA"), QStringLiteral("acrescentado")));
    QVERIFY(cds->postAndApply());
    QCOMPARE(scalar(QStringLiteral("select EXTRA from T where ID = 3")).toString(), QStringLiteral("acrescentado"));
}

// In a release build, setValue on a field the dataset does not have returns false, logs a warning
// naming the field and sets lastError, without leaving edit mode.
void TestClientDataSet::setValueOfAFieldTheDatasetLacksFails()
{
#ifndef QT_NO_DEBUG
    QSKIP("A debug build stops at the assertion instead");
#endif
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereAll);
    QVERIFY(cds->locate(QStringLiteral("ID"), 2));
    cds->edit();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NOMEE")));
    QVERIFY(!cds->setValue(QStringLiteral("NOMEE"), QStringLiteral("typo")));
    QVERIFY2(cds->lastError().contains(QStringLiteral("NOMEE")), qPrintable(cds->lastError()));
    QCOMPARE(cds->state(), ClientDataSet::State::Edit);
    // Nothing was changed, so the post succeeds and adds no pending change.
    QVERIFY(cds->post());
    QCOMPARE(cds->changeCount(), 0);
}

void TestClientDataSet::guardCommitsOrRollsBack_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("committed") << true;
    QTest::newRow("early return") << false;
}

// The guard opens a transaction on the named connection when it is made and rolls it back when
// destroyed unless it was committed. activeOn tells whether a guard's transaction is open on a
// connection. The lambda returns early so that the guard's destructor does the rollback.
void TestClientDataSet::guardCommitsOrRollsBack()
{
    QFETCH(bool, commit);
    const QString a = QStringLiteral("A");
    bool activeInside = false, activeElsewhere = true;
    QString error;
    auto write = [&]() -> bool {
        TransactionGuard transaction(a);
        if (!transaction.isActive())
            return false;
        // These are read inside the guard: a transaction is open on "A" and none is open on "B".
        activeInside = TransactionGuard::activeOn(a);
        activeElsewhere = TransactionGuard::activeOn(QStringLiteral("B"));
        QSqlQuery q(QSqlDatabase::database(a));
        if (!q.exec(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (40, 'quarenta')"))
            || !q.exec(QStringLiteral("UPDATE T SET NOME = 'mudado' WHERE ID = 1")))
            return false;
        if (!commit)
            return false; // the guard rolls back on the way out
        const bool ok = transaction.commit();
        error = transaction.lastError();
        return ok;
    };
    QVERIFY2(write() == commit, qPrintable(error));
    QVERIFY(activeInside);
    QVERIFY(!activeElsewhere);
    // Once the lambda returns the guard is gone, and no transaction is left open on "A".
    QVERIFY(!TransactionGuard::activeOn(a));
    // "B" sees the insert of ID 40 and the new name of ID 1 only after a commit.
    QCOMPARE(scalar(QStringLiteral("select count(*) from T where ID = 40")).toInt(), commit ? 1 : 0);
    QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 1")).toString(),
             commit ? QStringLiteral("mudado") : QStringLiteral("Pão"));

    // No connection, no transaction: said, not pretended.
    TransactionGuard nowhere(QStringLiteral("NO_SUCH_CONNECTION"));
    // A guard on an unknown connection is inactive, refuses to commit and gives its reason in
    // lastError.
    QVERIFY(!nowhere.isActive());
    QVERIFY(!nowhere.commit());
    QVERIFY(!nowhere.lastError().isEmpty());
}

void TestClientDataSet::appliesJoinAnOuterGuard_data()
{
    QTest::addColumn<bool>("secondFails");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<bool>("stored");
    QTest::newRow("committed together") << false << true << true;
    QTest::newRow("rolled back together without a commit") << false << false << false;
    QTest::newRow("a refused apply rolls the other back") << true << true << false;
}

// Two datasets on "A" apply inside one outer guard. applyUpdates joins the open transaction
// instead of committing on its own, so both changes are stored or neither is.
void TestClientDataSet::appliesJoinAnOuterGuard()
{
    QFETCH(bool, secondFails);
    QFETCH(bool, commit);
    QFETCH(bool, stored);
    auto first = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereKey);
    auto second = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereKey);
    QVERIFY(first->locate(QStringLiteral("ID"), 1));
    first->edit();
    first->setValue(QStringLiteral("NOME"), QStringLiteral("junto"));
    QVERIFY(first->post());
    second->append();
    // ID 2 already exists, so the primary key refuses this insert.
    second->setValue(QStringLiteral("ID"), secondFails ? 2 : 50); // 2 is taken
    second->setValue(QStringLiteral("NOME"), QStringLiteral("novo"));
    QVERIFY(second->post());
    {
        TransactionGuard transaction(QStringLiteral("A"));
        QVERIFY2(transaction.isActive(), qPrintable(transaction.lastError()));
        QCOMPARE(first->applyUpdates(0), 0);
        // Joined, not committed on its own.
        QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 1")).toString(), QStringLiteral("Pão"));
        // A refused apply inside the guard still counts its error and keeps its change pending.
        QCOMPARE(second->applyUpdates(0), secondFails ? 1 : 0);
        QCOMPARE(second->changeCount(), secondFails ? 1 : 0);
        QVERIFY(TransactionGuard::activeOn(QStringLiteral("A")));
        if (commit) {
            // In the refused case commit is expected to fail and give a reason, so the first
            // dataset's applied edit is rolled back with the rest.
            QCOMPARE(transaction.commit(), stored);
            QCOMPARE(transaction.lastError().isEmpty(), stored);
        }
    }
    // Leaving the block destroys the guard, which rolls back whatever was not committed.
    QVERIFY(!TransactionGuard::activeOn(QStringLiteral("A")));
    QCOMPARE(scalar(QStringLiteral("select NOME from T where ID = 1")).toString(),
             stored ? QStringLiteral("junto") : QStringLiteral("Pão"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from T where ID = 50")).toInt(), stored ? 1 : 0);
}

namespace {

// What a view knows of a model: the texts it was last told about. A change
// the model makes without a signal leaves it behind.
class ModelMirror : public QObject
{
public:
    // Reads every cell once at the start. After that it refreshes the whole copy on a reset, a
    // layout change, an insert or a removal, but only the signalled range on dataChanged.
    explicit ModelMirror(QAbstractItemModel *model) : m_model(model)
    {
        const auto all = [this] { m_cells = read(); };
        connect(model, &QAbstractItemModel::modelReset, this, all);
        connect(model, &QAbstractItemModel::layoutChanged, this, all);
        connect(model, &QAbstractItemModel::rowsInserted, this, all);
        connect(model, &QAbstractItemModel::rowsRemoved, this, all);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    // Only the cells inside the signalled rectangle are read again. A cell the
                    // model changes outside it keeps its old text.
                    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                        for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                            m_cells[r][c] = m_model->index(r, c).data().toString();
                });
        all();
    }

    // Returns what the view last heard. It is compared with read(), which asks the model now.
    QList<QStringList> shown() const { return m_cells; }

    // Asks the model directly for every cell's display text, as a freshly attached view would.
    QList<QStringList> read() const
    {
        QList<QStringList> cells;
        for (int r = 0; r < m_model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < m_model->columnCount(); ++c)
                row << m_model->index(r, c).data().toString();
            cells << row;
        }
        return cells;
    }

private:
    // Not owned. The model must outlive the mirror.
    QAbstractItemModel *m_model;
    // Display texts stored by row, then by column.
    QList<QStringList> m_cells;
};

} // namespace

// Checks that each change the dataset makes reaches the model's views through a signal that covers
// it. QAbstractItemModelTester checks the model's own consistency on every signal, and after each
// step the mirror must match a fresh read.
void TestClientDataSet::modelSignalsEveryChangeItShows()
{
    auto cds = openT(QStringLiteral("A"), ClientDataSet::UpdateMode::WhereKey);
    DataSetModel model(cds.get());
    model.setColumns({QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Declared after the model, so it is destroyed first and never reads a model that is gone.
    ModelMirror view(&model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Joins the first column, the IDs, in walk order, for example "1,2,4,3".
    auto ids = [&] {
        QStringList walked;
        for (int r = 0; r < model.rowCount(); ++r)
            walked << model.index(r, 0).data().toString();
        return walked.join(QLatin1Char(','));
    };

    // Setting a title for a column index the model does not have must not break it.
    model.setTitle(5, QStringLiteral("a title set before its column"));
    model.setTitle(1, QStringLiteral("Nome"));

    cds->addIndex(QStringLiteral("NOME_DESC"), QStringLiteral("NOME"), true);
    QVERIFY(cds->setIndexName(QStringLiteral("NOME_DESC")));
    QCOMPARE(view.shown(), view.read());
    // Under NOME descending the order is Pão (1), banana (2), Açúcar (4), and last the row with no
    // name (3).
    QCOMPARE(ids(), QStringLiteral("1,2,4,3"));

    // Editing shows each value as it is set; entering edit is no reset,
    // which would take the view's current cell away.
    QVERIFY(cds->locate(QStringLiteral("ID"), 2));
    resets.clear();
    cds->edit();
    // Entering edit is expected to cause no reset.
    QCOMPARE(resets.count(), 0);
    QVERIFY(cds->setValue(QStringLiteral("NOME"), QStringLiteral("zebra")));
    QCOMPARE(view.shown(), view.read());
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("zebra"));
    QVERIFY(cds->post());
    QCOMPARE(view.shown(), view.read());
    // "zebra" now sorts first, so once posted, ID 2 moves ahead of ID 1.
    QCOMPARE(ids(), QStringLiteral("2,1,4,3"));

    cds->append();
    cds->setValue(QStringLiteral("ID"), 7);
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("mamão"));
    // The appended row is not yet part of the walk.
    QCOMPARE(model.rowCount(), 4); // shown once posted
    QVERIFY(cds->post());
    QCOMPARE(view.shown(), view.read());
    // In descending order without case, "mamão" falls between "Pão" and "Açúcar".
    QCOMPARE(ids(), QStringLiteral("2,1,7,4,3"));

    QVERIFY(cds->locate(QStringLiteral("ID"), 1));
    cds->remove();
    QCOMPARE(view.shown(), view.read());
    // The removal shows at once, before any apply.
    QCOMPARE(ids(), QStringLiteral("2,7,4,3"));
    QCOMPARE(cds->applyUpdates(0), 0);
    QCOMPARE(view.shown(), view.read());

    // Changing a display handler changes every cell of its column, and the model must signal that.
    cds->setDisplayHandler(QStringLiteral("VALOR"), [](const QVariant &v) {
        return v.isNull() ? QString() : QStringLiteral("R$ %1").arg(v.toLongLong());
    });
    QCOMPARE(view.shown(), view.read());

    // A suspended display shows nothing, and says so both ways.
    cds->disableControls();
    // After disableControls the model reports no rows, and the mirror must have been told so.
    QCOMPARE(view.shown(), view.read());
    QVERIFY(cds->locate(QStringLiteral("ID"), 4));
    cds->edit();
    cds->setValue(QStringLiteral("NOME"), QStringLiteral("aaa"));
    cds->post();
    cds->enableControls();
    QCOMPARE(view.shown(), view.read());
    // Row 4 renamed "aaa" still sorts between "mamão" and the empty name, so the walk is
    // unchanged.
    QCOMPARE(ids(), QStringLiteral("2,7,4,3"));

    // cancelUpdates brings back ID 1 and the old names, close empties the model, and open fills it
    // again, each with a signal.
    cds->cancelUpdates();
    QCOMPARE(view.shown(), view.read());
    cds->close();
    QCOMPARE(view.shown(), view.read());
    QVERIFY(cds->open());
    QCOMPARE(view.shown(), view.read());
    // Destroying the dataset leaves the model with no rows, and the mirror must have heard of that
    // too.
    cds.reset();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(view.shown(), view.read());
}

// --- values of every kind, many rows, sorted walks --------------------------

void TestClientDataSet::kindsRoundTripThroughEditApplyAndReopen_data()
{
    // Each row sets one field of row 2. It gives the value the dataset should then hold and the
    // text the other connection should find stored.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("expected"); // invalid: empty (NULL)
    QTest::addColumn<QString>("stored");    // the column cast to text on the other connection; "<null>" for NULL

    // An invalid QVariant means NULL, both as input and as expectation.
    const QVariant null;
    QTest::newRow("empty text stays empty, not null") << "NOME" << QVariant(QStringLiteral("")) << QVariant(QStringLiteral("")) << "";
    QTest::newRow("null text") << "NOME" << null << null << "<null>";
    QTest::newRow("long text cut at its size") << "NOME" << QVariant(QStringLiteral("Ação longa demais"))
                                               << QVariant(QStringLiteral("Ação longa")) << "Ação longa";
    // CHAR(3) stores "N" padded with two spaces, and the dataset is expected to give it back
    // trimmed.
    QTest::newRow("fixed text trimmed") << "FLAG" << QVariant(QStringLiteral("N")) << QVariant(QStringLiteral("N")) << "N  ";
    QTest::newRow("negative decimal") << "VALOR" << QVariant(qint64(-123456789)) << QVariant(qint64(-123456789))
                                      << "-1234567.89";
    QTest::newRow("negative cents") << "VALOR" << QVariant(qint64(-1)) << QVariant(qint64(-1)) << "-0.01";
    // A scaled 99999999999999 is 999999999999.99, fifteen digits, the most that NUMERIC(15,2)
    // holds.
    QTest::newRow("large decimal") << "VALOR" << QVariant(qint64(99999999999999)) << QVariant(qint64(99999999999999))
                                   << "999999999999.99";
    QTest::newRow("null decimal") << "VALOR" << null << null << "<null>";
    QTest::newRow("leap day") << "DATA" << QVariant(QDate(2028, 2, 29)) << QVariant(QDate(2028, 2, 29)) << "2028-02-29";
    QTest::newRow("old date") << "DATA" << QVariant(QDate(1900, 1, 1)) << QVariant(QDate(1900, 1, 1)) << "1900-01-01";
    QTest::newRow("null date") << "DATA" << null << null << "<null>";
    // The blob has eight bytes, so its stored form here is its octet_length, 8.
    QTest::newRow("blob") << "FOTO" << QVariant(QByteArray("\x00\xFF\x01 img", 8)) << QVariant(QByteArray("\x00\xFF\x01 img", 8))
                          << "8";
    QTest::newRow("null blob") << "FOTO" << null << null << "<null>";
}

void TestClientDataSet::kindsRoundTripThroughEditApplyAndReopen()
{
    QFETCH(QString, field);
    QFETCH(QVariant, input);
    QFETCH(QVariant, expected);
    QFETCH(QString, stored);
    // Row 2 has a value in every column but the picture; give it one so
    // that setting it empty is a change too.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("B")));
    QVERIFY(q.prepare(QStringLiteral("UPDATE T SET FOTO = ? WHERE ID = 2")));
    q.addBindValue(QByteArray("old"));
    QVERIFY(q.exec());

    // Checks the field against the expectation by kind: scaled integers for decimals, dates, raw
    // bytes for blobs, and text otherwise. An invalid expectation means the field must be NULL.
    auto check = [&](ClientDataSet *cds, const char *when) {
        const QVariant v = cds->value(field);
        if (!expected.isValid()) {
            QVERIFY2(cds->isNull(field), when);
        } else {
            QVERIFY2(!cds->isNull(field), when);
            if (expected.metaType().id() == QMetaType::LongLong)
                QCOMPARE(cds->asScaled(field), expected.toLongLong());
            else if (expected.metaType().id() == QMetaType::QDate)
                QCOMPARE(v.toDate(), expected.toDate());
            else if (expected.metaType().id() == QMetaType::QByteArray)
                QCOMPARE(v.toByteArray(), expected.toByteArray());
            else
                QCOMPARE(cds->asString(field), expected.toString());
        }
    };
    // Both update modes must write the same value. The second mode starts from the row as the
    // first mode stored it, so WhereAll must match that stored value, NULLs included.
    for (ClientDataSet::UpdateMode mode : {ClientDataSet::UpdateMode::WhereKey, ClientDataSet::UpdateMode::WhereAll}) {
        auto cds = openT(QStringLiteral("A"), mode);
        QVERIFY(cds->locate(QStringLiteral("ID"), 2));
        cds->edit();
        QVERIFY(cds->setValue(field, input));
        QVERIFY(cds->post());
        check(cds.get(), "after post");
        QCOMPARE(cds->applyUpdates(0), 0);
        check(cds.get(), "after apply");
        // The other fields of the row are as they were.
        QCOMPARE(cds->asInteger(QStringLiteral("ID")), 2);

        // Blobs are compared by length, and other columns by their text cast of up to 40
        // characters.
        const QString column = field == QLatin1String("FOTO") ? QStringLiteral("octet_length(FOTO)")
                                                              : QStringLiteral("cast(%1 as varchar(40))").arg(field);
        const QVariant inDatabase = scalar(QStringLiteral("select %1 from T where ID = 2").arg(column));
        QCOMPARE(inDatabase.isNull() ? QStringLiteral("<null>") : inDatabase.toString(), stored);

        // Opening again rereads the rows from the table, so the last check sees what was stored
        // rather than what was kept in the dataset.
        QVERIFY(cds->open());
        QVERIFY(cds->locate(QStringLiteral("ID"), 2));
        check(cds.get(), "after open");
    }
}

// FOTO is declared but missing from the statement. The test expects it to become a table field
// read by key, and NAO_EXISTE, which the table lacks, to be dropped.
void TestClientDataSet::blobsLeftOutOfTheStatementAreReadByKey()
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("B")));
    QVERIFY(q.prepare(QStringLiteral("UPDATE T SET FOTO = ? WHERE ID = 2")));
    q.addBindValue(QByteArray("antes"));
    QVERIFY(q.exec());

    ClientDataSet cds(QStringLiteral("cds_T"));
    cds.setConnectionName(QStringLiteral("A"));
    cds.setUpdateMode(ClientDataSet::UpdateMode::WhereKey);
    cds.setCommandText(QStringLiteral("select ID, NOME from T order by ID"));
    FieldDef id = FieldDef::integer(QStringLiteral("ID"), true);
    id.key = true;
    cds.setFieldDefs({id, FieldDef::blob(QStringLiteral("FOTO")), FieldDef::blob(QStringLiteral("NAO_EXISTE"))});
    QVERIFY2(cds.open(), qPrintable(cds.lastError()));
    const int foto = cds.fieldIndex(QStringLiteral("FOTO"));
    QVERIFY(foto >= 0);
    QVERIFY(cds.field(foto).byKey);
    QCOMPARE(cds.fieldIndex(QStringLiteral("NAO_EXISTE")), -1); // not a column of the table

    // Not read with the rows: a picture changed after the open is the one
    // the row shows when first asked for.
    QVERIFY(q.prepare(QStringLiteral("UPDATE T SET FOTO = ? WHERE ID = 2")));
    q.addBindValue(QByteArray("depois"));
    QVERIFY(q.exec());
    QVERIFY(cds.locate(QStringLiteral("ID"), 2));
    QCOMPARE(cds.value(QStringLiteral("FOTO")).toByteArray(), QByteArray("depois"));
    QVERIFY(cds.locate(QStringLiteral("ID"), 1));
    QVERIFY(cds.isNull(QStringLiteral("FOTO")));

    // Editing another field leaves the picture alone; setting it writes it.
    QVERIFY(cds.locate(QStringLiteral("ID"), 3));
    cds.edit();
    cds.setValue(QStringLiteral("NOME"), QStringLiteral("três"));
    QVERIFY(cds.post());
    QVERIFY(cds.locate(QStringLiteral("ID"), 4));
    cds.edit();
    // Row 4 has no picture, and that reads as NULL before any value is set.
    QVERIFY(cds.isNull(QStringLiteral("FOTO")));
    cds.setValue(QStringLiteral("FOTO"), QByteArray("nova"));
    QVERIFY(cds.post());
    cds.append();
    cds.setValue(QStringLiteral("ID"), 8);
    cds.setValue(QStringLiteral("FOTO"), QByteArray("inserida"));
    QVERIFY(cds.post());
    // A picture set on a new row reads back from the dataset before apply.
    QCOMPARE(cds.value(QStringLiteral("FOTO")).toByteArray(), QByteArray("inserida"));
    QCOMPARE(cds.applyUpdates(0), 0);
    QCOMPARE(scalar(QStringLiteral("select cast(FOTO as varchar(20)) from T where ID = 4")).toString(), QStringLiteral("nova"));
    QCOMPARE(scalar(QStringLiteral("select cast(FOTO as varchar(20)) from T where ID = 8")).toString(), QStringLiteral("inserida"));
    // Rows not given a picture keep theirs: row 2 still has "depois", and row 3, whose name alone
    // changed, still has none.
    QCOMPARE(scalar(QStringLiteral("select cast(FOTO as varchar(20)) from T where ID = 2")).toString(), QStringLiteral("depois"));
    QVERIFY(scalar(QStringLiteral("select FOTO from T where ID = 3")).isNull());

    // Cancelled changes read the stored picture again.
    QVERIFY(cds.locate(QStringLiteral("ID"), 2));
    cds.edit();
    cds.setValue(QStringLiteral("FOTO"), QByteArray("descartada"));
    QVERIFY(cds.post());
    // After the cancel the picture is read by key again, which gives the stored one and not the
    // discarded value.
    cds.cancelUpdates();
    QVERIFY(cds.locate(QStringLiteral("ID"), 2));
    QCOMPARE(cds.value(QStringLiteral("FOTO")).toByteArray(), QByteArray("depois"));
}

// Rows with many equal keys: the group, a text equal without case (plain
// and accented), a date, and some empty values.
void TestClientDataSet::makeGroups(int rows)
{
    // In G only ID is unique, and many rows share GRUPO, NOME or DATA. Sorting on those fields
    // leaves long runs of equal keys whose order must stay the read order.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("A")));
    QVERIFY(q.exec(QStringLiteral(
        "CREATE TABLE G (ID INTEGER NOT NULL PRIMARY KEY, GRUPO INTEGER, NOME VARCHAR(10), DATA DATE, VALOR NUMERIC(15,2))")));
    // Pairs such as "Alfa" and "ALFA", or "ção" and "ÇÃO", are equal when case is ignored.
    const QStringList names = {QStringLiteral("beta"), QStringLiteral("Alfa"), QStringLiteral("ALFA"),
                               QStringLiteral("Beta"), QStringLiteral("ção"), QStringLiteral("ÇÃO"),
                               QStringLiteral("Zeta"), QStringLiteral("éZ"), QStringLiteral("ÉCLAIR")};
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G (ID, GRUPO, NOME, DATA, VALOR) VALUES (?, ?, ?, ?, ?)")));
    for (int i = 1; i <= rows; ++i) {
        // Read order is not key order: ids are spread by a multiplier.
        const int id = (i * 37) % 1009;
        // Because 1009 is prime, (i * 37) % 1009 gives distinct IDs for up to 1008 rows, out of
        // key order. For i = 1, 2, 3 it gives 37, 74, 111, and i = 28 wraps to 27.
        q.bindValue(0, id);
        // GRUPO runs over -2..2. For example, i = 1 gives 7 % 5 - 2 = 0 and i = 2 gives 14 % 5 - 2
        // = 2. Every 11th row is NULL.
        q.bindValue(1, i % 11 == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant((i * 7) % 5 - 2));
        // Every 13th name and every 17th date are NULL. The other dates take one of four
        // consecutive days.
        q.bindValue(2, i % 13 == 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(names.at(i % names.size())));
        q.bindValue(3, i % 17 == 0 ? QVariant(QMetaType::fromType<QDate>()) : QVariant(QDate(2025, 1, 1).addDays(i % 4)));
        // VALOR runs from -0.04 to 0.04. For example, i = 1 gives (31 % 9 - 4) / 100 = 0.00 and i
        // = 2 gives (62 % 9 - 4) / 100 = 0.04.
        q.bindValue(4, double((i * 31) % 9 - 4) / 100.0);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

// Works like openT but on G, in the given read order, so the same rows can be read in different
// orders.
std::unique_ptr<ClientDataSet> TestClientDataSet::openG(const QString &order)
{
    auto cds = std::make_unique<ClientDataSet>(QStringLiteral("cds_G"));
    cds->setConnectionName(QStringLiteral("A"));
    cds->setUpdateMode(ClientDataSet::UpdateMode::WhereKey);
    cds->setCommandText(QStringLiteral("select ID, GRUPO, NOME, DATA, VALOR from G order by ") + order);
    FieldDef id = FieldDef::integer(QStringLiteral("ID"), true);
    id.key = true;
    cds->setFieldDefs({id});
    if (!cds->open())
        qWarning("open: %s", qPrintable(cds->lastError()));
    return cds;
}

// The order a stable sort of the read order gives, worked out here without
// the dataset: empty first (last descending), texts without case.
static QList<int> expectedWalk(ClientDataSet *cds, const QStringList &fields, bool descending)
{
    // Each entry keeps its ID, its read position and its key values, read through valueAt by row
    // number. Callers make sure no index is set, so the row numbers follow the read order.
    struct R { int id; int read; QVariantList keys; };
    QList<R> rows;
    for (int i = 0; i < cds->recordCount(); ++i) {
        R r{int(cds->valueAt(i, cds->fieldIndex(QStringLiteral("ID"))).toLongLong()), i, {}};
        for (const QString &f : fields)
            r.keys << cds->valueAt(i, cds->fieldIndex(f));
        rows << r;
    }
    // Empty values compare lowest. Text is compared case-folded by Unicode value, so "Alfa" equals
    // "ALFA" and accented letters come after plain ones. Other kinds use QVariant's ordering.
    auto cmp = [](const QVariant &a, const QVariant &b) {
        const bool an = a.isNull(), bn = b.isNull();
        if (an || bn)
            return an == bn ? 0 : (an ? -1 : 1);
        if (a.metaType().id() == QMetaType::QString)
            return QString::compare(a.toString().toCaseFolded(), b.toString().toCaseFolded());
        return QVariant::compare(a, b) < 0 ? -1 : (QVariant::compare(a, b) > 0 ? 1 : 0);
    };
    // stable_sort keeps rows with equal keys in their read order. Descending flips each key
    // comparison rather than the final list, so equal runs still keep the read order and empty
    // values move last.
    std::stable_sort(rows.begin(), rows.end(), [&](const R &a, const R &b) {
        for (int k = 0; k < a.keys.size(); ++k) {
            const int c = cmp(a.keys.at(k), b.keys.at(k));
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        // Rows equal on every key are not "less" either way, which stable_sort needs to leave
        // their order alone.
        return false;
    });
    QList<int> ids;
    for (const R &r : rows)
        ids << r.id;
    return ids;
}

// Lists the IDs in the current walk order by reading each row number through valueAt.
static QList<int> walk(ClientDataSet *cds)
{
    QList<int> ids;
    const int id = cds->fieldIndex(QStringLiteral("ID"));
    for (int i = 0; i < cds->recordCount(); ++i)
        ids << int(cds->valueAt(i, id).toLongLong());
    return ids;
}

void TestClientDataSet::equalKeysKeepTheReadOrder_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("readOrder");
    // Each key is checked under three read orders, so a sort that only happened to match one read
    // order fails.
    for (const char *order : {"ID", "ID desc", "VALOR, ID"}) {
        QTest::addRow("GRUPO asc, read by %s", order) << "GRUPO" << false << order;
        QTest::addRow("GRUPO desc, read by %s", order) << "GRUPO" << true << order;
        QTest::addRow("NOME asc, read by %s", order) << "NOME" << false << order;
        QTest::addRow("DATA desc, read by %s", order) << "DATA" << true << order;
        QTest::addRow("GRUPO;NOME asc, read by %s", order) << "GRUPO;NOME" << false << order;
        QTest::addRow("NOME;DATA desc, read by %s", order) << "NOME;DATA" << true << order;
    }
}

void TestClientDataSet::equalKeysKeepTheReadOrder()
{
    QFETCH(QString, fields);
    QFETCH(bool, descending);
    QFETCH(QString, readOrder);
    makeGroups(300);
    auto cds = openG(readOrder);
    QCOMPARE(cds->recordCount(), 300);
    const QList<int> read = walk(cds.get());
    // This is worked out before the index is set, while valueAt still follows the read order.
    const QList<int> expected = expectedWalk(cds.get(), fields.split(QLatin1Char(';')), descending);
    cds->addIndex(QStringLiteral("IDX"), fields, descending);
    QVERIFY(cds->setIndexName(QStringLiteral("IDX")));
    QCOMPARE(walk(cds.get()), expected);
    // Sorting again, or after another order, gives the same walk.
    cds->addIndex(QStringLiteral("OUTRO"), QStringLiteral("VALOR"), !descending);
    // Switching to another index and back must give the same walk, so the sort must not depend on
    // the order it starts from.
    QVERIFY(cds->setIndexName(QStringLiteral("OUTRO")));
    QVERIFY(cds->setIndexName(QStringLiteral("IDX")));
    QCOMPARE(walk(cds.get()), expected);
    QVERIFY(cds->setIndexName(QString()));
    // Clearing the index goes back exactly to the read order.
    QCOMPARE(walk(cds.get()), read);
}

void TestClientDataSet::postIntoASortedDatasetLandsAtItsRow_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<bool>("descending");
    QTest::newRow("GRUPO asc") << "GRUPO" << false;
    QTest::newRow("GRUPO desc") << "GRUPO" << true;
    QTest::newRow("NOME asc") << "NOME" << false;
    QTest::newRow("DATA asc") << "DATA" << false;
    QTest::newRow("VALOR desc") << "VALOR" << true;
    QTest::newRow("GRUPO;DATA asc") << "GRUPO;DATA" << false;
}

void TestClientDataSet::postIntoASortedDatasetLandsAtItsRow()
{
    QFETCH(QString, fields);
    QFETCH(bool, descending);
    makeGroups(120);
    auto cds = openG(QStringLiteral("ID"));
    cds->addIndex(QStringLiteral("IDX"), fields, descending);
    QVERIFY(cds->setIndexName(QStringLiteral("IDX")));
    const QStringList keys = fields.split(QLatin1Char(';'));
    const QString first = keys.first();

    // Edits that move a row, edits that keep it among equals, new rows:
    // after each post the current row is the posted one, and the walk is
    // the one a full sort of the rows gives.
    for (int step = 0; step < 40; ++step) {
        // Every fourth step appends a row: steps 3, 7, ..., 39, ten in all. The other steps edit
        // row (step * 53) % recordCount, which at step 1 with 120 rows is row 53.
        const bool insert = step % 4 == 3;
        if (insert) {
            cds->append();
            cds->setValue(QStringLiteral("ID"), 2000 + step);
        } else {
            QVERIFY(cds->setRecNo((step * 53) % cds->recordCount()));
            cds->edit();
        }
        // pick values 0..3 give a value and 4 gives NULL, so keys land on equals, on new values
        // and among the empty ones.
        const int pick = step % 5;
        if (first == QLatin1String("GRUPO"))
            cds->setValue(first, pick == 4 ? QVariant() : QVariant(pick - 2));
        else if (first == QLatin1String("NOME"))
            cds->setValue(first, pick == 4 ? QVariant() : QVariant(QStringList{"alfa", "BETA", "Alfa", "ção"}.at(pick)));
        else if (first == QLatin1String("DATA"))
            cds->setValue(first, pick == 4 ? QVariant() : QVariant(QDate(2025, 1, 1).addDays(pick)));
        else
            cds->setValue(first, pick == 4 ? QVariant() : QVariant(qint64(pick - 2)));
        // For "GRUPO;DATA" the second key cycles over three days, which moves rows inside their
        // group.
        if (keys.size() > 1)
            cds->setValue(keys.at(1), QDate(2025, 1, 1).addDays(step % 3));
        // The ID is read before post because the post may move the row.
        const int posted = insert ? 2000 + step : int(cds->asInteger(QStringLiteral("ID")));
        QVERIFY(cds->post());
        // After post the current row is the posted one, wherever it landed.
        QCOMPARE(cds->asInteger(QStringLiteral("ID")), qint64(posted));

        // The same rows sorted from scratch: the read order is the row
        // order with new rows last, which a walk without index shows.
        const QList<int> placed = walk(cds.get());
        // Clearing the index gives expectedWalk the rows by read position.
        QVERIFY(cds->setIndexName(QString()));
        const QList<int> expected = expectedWalk(cds.get(), keys, descending);
        QVERIFY(cds->setIndexName(QStringLiteral("IDX")));
        QCOMPARE(placed, expected);
        QCOMPARE(walk(cds.get()), expected);
        // A bookmark taken on the current row must still be valid after the post.
        QVERIFY(cds->gotoBookmark(cds->bookmark()));
    }
    // What was placed is what gets written.
    QCOMPARE(cds->applyUpdates(0), 0);
    // The 120 rows read plus the ten inserted make 130.
    QCOMPARE(scalar(QStringLiteral("select count(*) from G")).toInt(), 130);
}

namespace {

// Ten rows in memory: amounts with empty ones, a very negative one and two
// equal highest ones, small codes, dates and names.
std::unique_ptr<ClientDataSet> extremesRows()
{
    // Built in memory with createDataSet and no table, so nothing here is ever applied.
    auto cds = std::make_unique<ClientDataSet>(QStringLiteral("cds_E"));
    cds->createDataSet({FieldDef::integer(QStringLiteral("ID")), FieldDef::decimal(QStringLiteral("VALOR")),
                        FieldDef::integer(QStringLiteral("N")), FieldDef::date(QStringLiteral("DATA")),
                        FieldDef::text(QStringLiteral("NOME"), 10), FieldDef::integer(QStringLiteral("VAZIO"))});
    const QVariant none;
    // Row 5 holds the lowest amount. Rows 3 and 7 share the highest, 1999, so row 3 is the first
    // highest in read order. Rows 0 and 4 are empty.
    const QVariant valores[] = {none, qint64(500), qint64(-20), qint64(1999), none,
                                qint64(-123456789012345), qint64(700), qint64(1999), qint64(300), qint64(100)};
    // Codes: the lowest, 0, is at row 7 and the highest, 9, is at row 6.
    const int codigos[] = {3, 7, 1, 8, 6, 2, 9, 0, 4, 5};
    // Dates: the earliest is at row 7, the latest is shared by rows 2 and 8, and row 4 is empty.
    const QDate datas[] = {QDate(2024, 5, 1), QDate(2023, 1, 9), QDate(2025, 12, 31), QDate(2024, 5, 1),
                           QDate(),           QDate(2022, 2, 2), QDate(2024, 6, 30),  QDate(2021, 1, 1),
                           QDate(2025, 12, 31), QDate(2024, 1, 1)};
    for (int i = 0; i < 10; ++i) {
        cds->append();
        cds->setValue(QStringLiteral("ID"), i + 1);
        cds->setValue(QStringLiteral("VALOR"), valores[i]);
        cds->setValue(QStringLiteral("N"), codigos[i]);
        cds->setValue(QStringLiteral("DATA"), datas[i].isValid() ? QVariant(datas[i]) : none);
        cds->setValue(QStringLiteral("NOME"), QStringLiteral("N%1").arg(i));
        // A failed post only logs its error, leaving the row-count check in the test to fail.
        if (!cds->post())
            qWarning("post: %s", qPrintable(cds->lastError()));
    }
    return cds;
}

// The first lowest and highest as a walk of every shown value finds them.
QPair<int, int> walkedExtremes(const ClientDataSet &cds, int field)
{
    // Both stay -1 when no row has a value.
    int lowest = -1, highest = -1;
    qint64 lo = 0, hi = 0;
    for (int row = 0; row < cds.recordCount(); ++row) {
        const QVariant v = cds.valueAt(row, field);
        if (v.isNull())
            continue;
        // Dates compare as Julian day numbers, and other values as 64-bit integers.
        const qint64 n = v.typeId() == QMetaType::QDate ? v.toDate().toJulianDay() : v.toLongLong();
        // Strict comparisons keep the first row on ties, so row 7's 1999 does not replace row 3's.
        if (lowest < 0 || n < lo) {
            lowest = row;
            lo = n;
        }
        if (highest < 0 || n > hi) {
            highest = row;
            hi = n;
        }
    }
    return {lowest, highest};
}

// Returns a step that puts a row into edit with a new value and leaves it unposted, so extremes
// must count the value being edited.
PassoDados editing(int row, const char *field, const QVariant &value)
{
    return [=](ClientDataSet &d) {
        QVERIFY(d.setRecNo(row));
        d.edit();
        QVERIFY(d.setValue(QLatin1String(field), value));
    };
}

// The same step as editing, followed by a post.
PassoDados edited(int row, const char *field, const QVariant &value)
{
    const PassoDados edit = editing(row, field, value);
    return [=](ClientDataSet &d) {
        edit(d);
        QVERIFY(d.post());
    };
}

} // namespace

// Each row gives the field, a change made before asking, whether the field's kind has an order,
// and the expected walk rows, with -1 for none.
void TestClientDataSet::extremesAreTheFirstLowestAndHighestShown_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<PassoDados>("change");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    const PassoDados none = [](ClientDataSet &) {};
    QTest::newRow("amounts as read") << "VALOR" << none << true << 5 << 3;
    // Under ID descending, walk row k is read row 9 - k. The lowest, read row 5, becomes row 4. Of
    // the equal highest, read rows 7 and 3, read row 7 comes first, at row 2.
    QTest::newRow("equal highest: the first of the walk")
        << "VALOR" << PassoDados([](ClientDataSet &d) {
               d.addIndex(QStringLiteral("ID_DESC"), QStringLiteral("ID"), true);
               QVERIFY(d.setIndexName(QStringLiteral("ID_DESC")));
           })
        << true << 4 << 2;
    // After row 5 is removed the rows behind it move up, and the lowest is then -20 at row 2.
    QTest::newRow("lowest removed") << "VALOR" << PassoDados([](ClientDataSet &d) {
        QVERIFY(d.setRecNo(5));
        d.remove();
    }) << true << 2 << 3;
    // Removing row 7 first keeps row 3 where it is. With both 1999s gone, read row 5 is at row 4
    // and lowest, and the 700 of read row 6 is at row 5 and highest.
    QTest::newRow("every highest removed") << "VALOR" << PassoDados([](ClientDataSet &d) {
        QVERIFY(d.setRecNo(7));
        d.remove();
        QVERIFY(d.setRecNo(3));
        d.remove();
    }) << true << 4 << 5;
    QTest::newRow("a row edited past the highest") << "VALOR" << edited(9, "VALOR", qint64(99999999999999)) << true
                                                   << 5 << 9;
    // With row 3 at 0, the remaining 1999 in row 7 is the highest.
    QTest::newRow("the highest edited down") << "VALOR" << edited(3, "VALOR", qint64(0)) << true << 5 << 7;
    QTest::newRow("being edited past the lowest")
        << "VALOR" << editing(9, "VALOR", qint64(-999999999999999)) << true << 9 << 3;
    // The value being edited counts: row 5 at 2000 is now the highest, and -20 in row 2 is the
    // lowest.
    QTest::newRow("the lowest being edited up") << "VALOR" << editing(5, "VALOR", qint64(2000)) << true << 2 << 5;
    QTest::newRow("the lowest being emptied") << "VALOR" << editing(5, "VALOR", QVariant()) << true << 2 << 3;
    QTest::newRow("being edited to an equal highest, after the first")
        << "VALOR" << editing(8, "VALOR", qint64(1999)) << true << 5 << 3;
    // Row 1 at 1999 comes before row 3 in the walk, so it is the first highest.
    QTest::newRow("being edited to an equal highest, before the first")
        << "VALOR" << editing(1, "VALOR", qint64(1999)) << true << 5 << 1;
    QTest::newRow("edit cancelled") << "VALOR" << PassoDados([](ClientDataSet &d) {
        editing(3, "VALOR", qint64(0))(d);
        d.cancel();
    }) << true << 5 << 3;
    // The posted row is appended as row 10.
    QTest::newRow("a new row posted") << "VALOR" << PassoDados([](ClientDataSet &d) {
        d.append();
        d.setValue(QStringLiteral("ID"), 11);
        d.setValue(QStringLiteral("VALOR"), qint64(-999999999999999));
        QVERIFY(d.post());
    }) << true << 10 << 3;
    // A new row that was never posted is not counted, even though its value is larger.
    QTest::newRow("a new row not posted") << "VALOR" << PassoDados([](ClientDataSet &d) {
        d.append();
        d.setValue(QStringLiteral("VALOR"), qint64(999999999999999));
    }) << true << 5 << 3;
    QTest::newRow("codes") << "N" << none << true << 7 << 6;
    // Values beyond 32 bits must compare correctly in an integer field.
    QTest::newRow("codes past 32 bits") << "N" << edited(2, "N", qint64(-10000000000)) << true << 2 << 6;
    QTest::newRow("being edited past 32 bits") << "N" << editing(0, "N", qint64(20000000000)) << true << 7 << 0;
    QTest::newRow("dates") << "DATA" << none << true << 7 << 2;
    // Descending, the two latest dates, read rows 2 and 8, come first in read order. The empty
    // read row 4 comes last, and the earliest, read row 7, lands at row 8.
    QTest::newRow("dates sorted descending") << "DATA" << PassoDados([](ClientDataSet &d) {
        d.addIndex(QStringLiteral("DATA_DESC"), QStringLiteral("DATA"), true);
        QVERIFY(d.setIndexName(QStringLiteral("DATA_DESC")));
    }) << true << 8 << 0;
    QTest::newRow("no values") << "VAZIO" << none << true << -1 << -1;
    QTest::newRow("no rows") << "VALOR" << PassoDados([](ClientDataSet &d) {
        while (!d.isEmpty())
            d.remove();
    }) << true << -1 << -1;
    // Text gets no extremes: extremes returns false and both rows are -1.
    QTest::newRow("texts") << "NOME" << none << false << -1 << -1;
}

// The ends of a column as the dataset finds them in its stored columns are
// the ends a walk of the shown values finds: the rows in the walk, the row
// being edited by its new value, removed rows and unposted new rows left out.
void TestClientDataSet::extremesAreTheFirstLowestAndHighestShown()
{
    QFETCH(QString, field);
    QFETCH(PassoDados, change);
    QFETCH(bool, ordered);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    auto cds = extremesRows();
    QCOMPARE(cds->recordCount(), 10);
    DataSetModel model(cds.get());
    model.setColumns({QStringLiteral("ID"), field});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    change(*cds);
    // A failing check inside the step only returns from the step, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    const int f = cds->fieldIndex(field);
    int lo = 0, hi = 0;
    // extremes returns whether the field's kind is ordered, not whether it found a value. An empty
    // column or an empty dataset still returns true with both rows at -1.
    QCOMPARE(cds->extremes(f, &lo, &hi), ordered);
    QCOMPARE(lo, lowest);
    QCOMPARE(hi, highest);
    if (ordered)
        QCOMPARE(qMakePair(lo, hi), walkedExtremes(*cds, f));

    // The grid's model answers with the same rows, and with none while the
    // display is suspended (no rows show).
    int loRow = 0, hiRow = 0;
    // Model column 1 is the field, and the model answers only while it shows rows.
    QCOMPARE(model.columnExtremes(1, &loRow, &hiRow), ordered && model.rowCount() > 0);
    QCOMPARE(qMakePair(loRow, hiRow), model.rowCount() > 0 ? qMakePair(lo, hi) : qMakePair(-1, -1));
    cds->disableControls();
    // With the display suspended the model shows no rows and has no extremes.
    QVERIFY(!model.columnExtremes(1, &loRow, &hiRow));
    cds->enableControls();
}

// A console test main with no GUI. The moc include is needed because the test class uses Q_OBJECT
// inside this .cpp file.
QTEST_GUILESS_MAIN(TestClientDataSet)
#include "tst_clientdataset.moc"
