/*
 * Drives the start-up schema upgrade through DataModuleFixture, which opens a copy of a database
 * of a given age, and then inspects the file over separate Firebird connections made by the static
 * helpers rows, exec and snapshot. Each test starts the fixture and stops it before reading, so
 * the checks see the file after the program's connection is closed. snapshot turns columns,
 * constraints and table rows into one block of text, and comparing two blocks judges both a
 * repeated start and an upgrade resumed after a cut. The fault hooks setInterruptAfter and
 * setProbeFailureAfter are static and shared by all tests, so cleanup resets both after every test
 * function.
 */
#include "core/dmprincipal.h"
#include "core/reserva.h"
#include "core/schemaupgrade.h"
#include "tests/support/dmfixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// The start-up upgrade on databases of every age the program meets: the
// shipped one, the oldest shape with data, one left by 2.45.00 and one
// already current.
class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, so a cut or probe failure left armed by a failed check cannot
    // reach the next test; -1 is the value the tests use to switch a hook off.
    void cleanup();

    void reservaComVersao_data();
    void reservaComVersao();

    void bringsEachVersionToTheCurrentSchema_data();
    void bringsEachVersionToTheCurrentSchema();
    void carriesTheOldestDataOver();
    void skipsWhatVersion245AlreadyHas();
    void secondRunChangesNothing_data();
    void secondRunChangesNothing();
    void pageCacheOfEveryDatabase_data();
    void pageCacheOfEveryDatabase();
    void interruptedUpgradeResumes();
    void languageOfANewDatabase_data();
    void languageOfANewDatabase();
    void reservaKeptAsStored_data();
    void reservaKeptAsStored();
    void refusedStoreStopsTheUpgrade_data();
    void refusedStoreStopsTheUpgrade();
    void catalogueProbesTellMissingFromUnanswered_data();
    void catalogueProbesTellMissingFromUnanswered();
    void unansweredProbeStopsTheUpgrade();

private:
    // Runs a statement on a connection of its own to the fixture's file.
    static QList<QVariantList> rows(const QString &path, const QString &sql);
    // Like rows, but the statement returns nothing, and a connection or statement that fails makes
    // the running test fail with the driver's error text.
    static void exec(const QString &path, const QString &sql);
    // Everything the upgrade may change, as text: columns, constraints, rows.
    static QString snapshot(const QString &path, const QString &folder);
};

namespace {
// The MOVIMENTO columns in RDB$FIELD_POSITION order, so a comparison checks both which columns
// exist and where each one sits.
const QStringList MovimentoColumns = {
    "MOV_CODCON", "MOV_DATMOV", "MOV_DATEFE", "MOV_SUBCAT", "MOV_CODCAT", "MOV_DESMOV", "MOV_VALREA",
    "MOV_DEBCRE", "MOV_SALDO", "MOV_OBSERVACAO", "MOV_SEQUE", "MOV_VALPRE", "MOV_BAIXADO",
    "MOV_IMAGEM1", "MOV_OBSIMG1", "MOV_IMAGEM2", "MOV_OBSIMG2", "MOV_IMAGEM3", "MOV_OBSIMG3",
    "MOV_IMAGEM4", "MOV_OBSIMG4"};
// Shared counter giving each helper connection a name not yet registered; reusing a name still in
// use would make addDatabase replace that connection.
int g_connection = 0;
}

// Opens a fresh named connection, runs sql and returns every row. Nulls become plain invalid
// QVariants and strings are trimmed, so CHAR padding never reaches a comparison. A failed open or
// query is only warned about and gives an empty list, which some callers rely on.
QList<QVariantList> TestSchemaUpgrade::rows(const QString &path, const QString &sql)
{
    QList<QVariantList> result;
    const QString name = QStringLiteral("check%1").arg(++g_connection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        // The UTF8 connection character set makes accented text such as ALIMENTAÇÃO come back as
        // the same QString the tests compare against.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open())
            qWarning("%s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        // Keeps NUMERIC values exact rather than turning them into doubles.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i) {
                QVariant v = q.value(i);
                // A typed null from the driver becomes a bare QVariant(), so expected rows can
                // write QVariant() for any null column.
                if (v.isNull())
                    v = QVariant();
                else if (v.metaType().id() == QMetaType::QString)
                    v = v.toString().trimmed();
                row << v;
            }
            result << row;
        }
        db.close();
    }
    // The inner scope has already destroyed the QSqlDatabase and QSqlQuery handles, which Qt
    // requires before a connection can be removed without a warning.
    QSqlDatabase::removeDatabase(name);
    return result;
}

void TestSchemaUpgrade::exec(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("exec%1").arg(++g_connection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Dumps the user tables' columns with their type, scale, character length and null flag, the named
// constraints, and the rows of the data tables. Each row becomes one line with cells joined by '|'
// and nulls written as <null>. The fixture folder is replaced by <folder>, so dumps from fixtures
// in different folders can be equal. Money columns are cast to varchar and the logo blob is
// reduced to its length.
QString TestSchemaUpgrade::snapshot(const QString &path, const QString &folder)
{
    QStringList out;
    auto dump = [&](const QString &sql) {
        for (const QVariantList &r : rows(path, sql)) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << cells.join(QLatin1Char('|')).replace(folder, QStringLiteral("<folder>"));
        }
    };
    dump(QStringLiteral(
        "select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME), RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, "
        "F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG "
        "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "join RDB$RELATIONS R on R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 order by 1, 3, 2"));
    // Names starting with INTEG_ are generated by the engine itself, so they are left out and only
    // constraints with given names are compared.
    dump(QStringLiteral("select trim(RDB$CONSTRAINT_NAME), trim(RDB$RELATION_NAME), trim(RDB$CONSTRAINT_TYPE) "
                        "from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME not starting with 'INTEG_' order by 1"));
    // Ordering every table by its first column keeps the line order the same between two dumps.
    dump(QStringLiteral("select * from CONTA order by 1"));
    dump(QStringLiteral("select * from CATEGORIA order by 1"));
    dump(QStringLiteral("select * from SUBCATEGORIA order by 1"));
    dump(QStringLiteral("select MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_CODCAT, MOV_DESMOV, "
                        "cast(MOV_VALREA as varchar(20)), MOV_DEBCRE, cast(MOV_VALPRE as varchar(20)), MOV_BAIXADO "
                        "from MOVIMENTO order by 1"));
    dump(QStringLiteral("select REC_SEQUEN, REC_DATA, cast(REC_VALOR as varchar(20)), REC_RECEBEMOS from RECIBO order by 1"));
    dump(QStringLiteral("select CABECALHO, FILTROS, EMAILUSU, BACKUP, RESERVA, octet_length(IMAGKRV), IDIOMA, "
                        "CONTAFIXAINICIAL, CONTAFIXAFINAL, LOCALIMAGEMKRV, MOSTRASITE, ESCONDEBOTOES, ESCONDESENHA, "
                        "SEQ_MOVIMENTO, SEQ_RECIBO, CORRIGE_SEQUENCIAL from PARAMETROS"));
    return out.join(QLatin1Char('\n'));
}

void TestSchemaUpgrade::cleanup()
{
    SchemaUpgrade::setInterruptAfter(-1);
    SchemaUpgrade::setProbeFailureAfter(-1);
}

// The rows fix the layout that reservaComVersao writes. The first 11 characters are kept, padded
// with '0', with a leading 1 when the value was empty or blank. The version fills characters 12 to
// 18. At most three characters follow, or a single '0' when nothing followed. A value of 2 to 10
// characters is left untouched. For example, "12345678901" keeps its 11 characters, gains
// "2.72.00" and then "0", giving 19 characters.
void TestSchemaUpgrade::reservaComVersao_data()
{
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "100000000002.72.000";
    QTest::newRow("blanks") << "   " << "100000000002.72.000";
    QTest::newRow("counter only") << "5" << "500000000002.72.000";
    QTest::newRow("2 to 10 characters stay") << "12345" << "12345";
    QTest::newRow("11 characters") << "12345678901" << "123456789012.72.000";
    QTest::newRow("older version") << "4ABCDEFGHIJ2.45.00XYZ" << "4ABCDEFGHIJ2.72.00XYZ";
    QTest::newRow("later characters dropped") << "4ABCDEFGHIJ2.45.00XYZMORE" << "4ABCDEFGHIJ2.72.00XYZ";
    QTest::newRow("version cut short") << "4ABCDEFGHIJ2.4" << "4ABCDEFGHIJ2.72.000";
}

void TestSchemaUpgrade::reservaComVersao()
{
    QFETCH(QString, reserva);
    QFETCH(QString, expected);
    QCOMPARE(SchemaUpgrade::reservaComVersao(reserva, QStringLiteral("2.72.00")), expected);
    // VersaoBanco gives a version only for a value of at least 18 characters: 19- and 21-character
    // stamps read back as 2.72.00, while the kept "12345" gives an empty string.
    QCOMPARE(Reserva::VersaoBanco(expected), expected.size() >= 18 ? QStringLiteral("2.72.00") : QString());
}

void TestSchemaUpgrade::bringsEachVersionToTheCurrentSchema_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("shipped") << "" << "100000000002.72.000" << "P";
    QTest::newRow("oldest") << "oldest" << "100000000002.72.000" << "P";
    QTest::newRow("2.45.00") << "v245" << "4ABCDEFGHIJ2.72.00XYZ" << "P";
    QTest::newRow("2.72.00") << "v272" << "9ABCDEFGHIJ2.72.00XYZ" << "F";
}

// Checks the globals set by the start and the RESERVA value read through the open settings
// dataset. Then, after stop, it reads the catalogue directly.
void TestSchemaUpgrade::bringsEachVersionToTheCurrentSchema()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reserva);
    QFETCH(QString, idioma);
    DataModuleFixture f(fixture);
    QVERIFY(f.start());
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
    QCOMPARE(VersaoSistema, QStringLiteral("2.72.00"));
    QCOMPARE(IdiomaAtual, idioma);
    QVERIFY(f.dm->cds_Parametros->isActive());
    QCOMPARE(f.dm->cds_Parametros->asString(QStringLiteral("RESERVA")), reserva);
    f.stop();

    // Reads fields in position order, so a column added in the wrong place fails the comparison.
    QStringList columns;
    for (const QVariantList &r : rows(f.db.path(), QStringLiteral(
             "select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'MOVIMENTO' "
             "order by RDB$FIELD_POSITION")))
        columns << r.at(0).toString();
    QCOMPARE(columns, MovimentoColumns);

    QStringList constraints;
    for (const QVariantList &r : rows(f.db.path(), QStringLiteral(
             "select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS "
             "where RDB$CONSTRAINT_NAME in ('PK_CATEGORIA','PK_SUBCATEGORIA','PK_RECIBO','FK_MOVIMENTO_1','FK_MOVIMENTO_2') "
             "order by 1")))
        constraints << r.at(0).toString();
    QCOMPARE(constraints, QStringList({"FK_MOVIMENTO_1", "FK_MOVIMENTO_2", "PK_CATEGORIA", "PK_RECIBO", "PK_SUBCATEGORIA"}));

    // Nineteen names are listed and 18 must exist, so exactly one of the listed names is not a
    // PARAMETROS column after the upgrade.
    const auto params = rows(f.db.path(), QStringLiteral(
        "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'PARAMETROS' and RDB$FIELD_NAME in "
        "('CABECALHO','FILTROS','EMAILUSU','BACKUP','RESERVA','IMAGKRV','IMAGUSU','IDIOMA','CONTAFIXAINICIAL',"
        "'CONTAFIXAFINAL','LOCALIMAGEMKRV','LOCALIMAGEMUSU','MOSTRASITE','ESCONDEBOTOES','ESCONDESENHA',"
        "'SEQ_MOVIMENTO','SEQ_RECIBO','CORRIGE_SEQUENCIAL','LOGOTIPO')"));
    QCOMPARE(params.at(0).at(0).toInt(), 18);
    // No fixture may have an OCORRENCIA table once the start is done.
    QVERIFY(rows(f.db.path(), QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'OCORRENCIA'")).isEmpty());
}

// The logo file is placed in the database folder before the start. The settings checked below
// expect IMAGKRV to be exactly that file's size and LOCALIMAGEMKRV to point at the copy.
void TestSchemaUpgrade::carriesTheOldestDataOver()
{
    DataModuleFixture f(QStringLiteral("oldest"));
    QVERIFY(QFile::copy(QStringLiteral(KRV_SOURCE_DIR "/core/resources/LogoKrvOficial.JPG"),
                        f.db.folder() + QStringLiteral("/LogoKrvOficial.JPG")));
    QVERIFY(f.start());
    f.stop();
    const QString path = f.db.path();

    QCOMPARE(rows(path, QStringLiteral("select CAT_CODIGO, CAT_NOME, CAT_OBSERVACAO from CATEGORIA order by 1")),
             (QList<QVariantList>{{0, "SEM CATEGORIA", ""},
                                  {1, "ALIMENTAÇÃO", "mercado e feira"},
                                  {2, "TRANSPORTE", QVariant()},
                                  {5, "SALÁRIO", QVariant()}}));
    QCOMPARE(rows(path, QStringLiteral("select SUB_CODIGO, SUB_NOME from SUBCATEGORIA")),
             (QList<QVariantList>{{0, "SEM SUBCATEGORIA"}}));
    const auto entries = rows(path, QStringLiteral(
        "select MOV_SEQUE, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, cast(MOV_VALREA as varchar(20)), "
        "cast(MOV_VALPRE as varchar(20)), MOV_DATEFE = MOV_DATMOV, MOV_BAIXADO, MOV_SALDO from MOVIMENTO order by 1"));
    // The second entry shows an old row completed: category 1 kept, subcategory 0, effective date
    // equal to the entry date, expected value equal to the real one, marked S and a balance of
    // "0".
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(1), (QVariantList{2, 1, 0, "PÃO E LEITE", "12.29", "12.29", true, "S", "0"}));
    // The fourth entry checks that a seven-digit amount keeps both decimals. The varchar casts in
    // the query keep floating-point rounding out of the comparison.
    QCOMPARE(entries.at(3).at(4).toString(), QStringLiteral("1234567.89"));
    QCOMPARE(entries.at(3).at(5).toString(), QStringLiteral("1234567.89"));

    const auto p = rows(path, QStringLiteral(
        "select CABECALHO, FILTROS, MOSTRASITE, ESCONDEBOTOES, CORRIGE_SEQUENCIAL, SEQ_MOVIMENTO, SEQ_RECIBO, "
        "CONTAFIXAINICIAL, CONTAFIXAFINAL, octet_length(IMAGKRV), LOCALIMAGEMKRV, IDIOMA from PARAMETROS"));
    QCOMPARE(p.size(), 1);
    QFile logo(QStringLiteral(KRV_SOURCE_DIR "/core/resources/LogoKrvOficial.JPG"));
    // SEQ_MOVIMENTO is 4, the same as the number of entries counted above, and the fixed account
    // range is 1 to 1.
    QCOMPARE(p.at(0), (QVariantList{"Velmora", "SNNSSNSSSNSSSSSSSSNDSNNSNJBJJ", "S", "S", "N", 4, 0, 1, 1,
                                    logo.size(), f.db.folder() + "/LogoKrvOficial.JPG", "P"}));
}

void TestSchemaUpgrade::skipsWhatVersion245AlreadyHas()
{
    DataModuleFixture f(QStringLiteral("v245"));
    QVERIFY(f.start());
    f.stop();
    const QString path = f.db.path();
    // 2.45.00 is above 2.39.00 and 2.18.00: the fixed account range stays
    // empty and no category 0 is added; the later steps do run.
    const auto p = rows(path, QStringLiteral(
        "select CONTAFIXAINICIAL, MOSTRASITE, ESCONDEBOTOES, CORRIGE_SEQUENCIAL, SEQ_MOVIMENTO, SEQ_RECIBO, "
        "CABECALHO, FILTROS from PARAMETROS"));
    // MOSTRASITE, ESCONDEBOTOES and CORRIGE_SEQUENCIAL come out S, S and N as for the oldest
    // database, which shows the later steps ran, while CONTAFIXAINICIAL stays null.
    QCOMPARE(p.at(0), (QVariantList{QVariant(), "S", "S", "N", 250, 42, "Família Souza", "SSNSSNSSSNSSSSSSSSNCSNNSNJBJJ"}));
    QCOMPARE(rows(path, QStringLiteral("select count(*) from CATEGORIA where CAT_CODIGO = 0")).at(0).at(0).toInt(), 0);
}

void TestSchemaUpgrade::secondRunChangesNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("shipped") << "";
    QTest::newRow("oldest") << "oldest";
    QTest::newRow("2.45.00") << "v245";
    QTest::newRow("2.72.00") << "v272";
}

// statementsRun counts the statements of the latest upgrade run. Zero on the second start means
// every step found its work already done, and the equal snapshot shows no data moved either.
void TestSchemaUpgrade::secondRunChangesNothing()
{
    QFETCH(QString, fixture);
    DataModuleFixture f(fixture);
    QVERIFY(f.start());
    f.stop();
    const QString first = snapshot(f.db.path(), f.db.folder());
    QVERIFY(f.start());
    QCOMPARE(SchemaUpgrade::statementsRun(), 0);
    f.stop();
    QCOMPARE(snapshot(f.db.path(), f.db.folder()), first);
}

// Every database the program opens runs with the same page cache: the
// shipped one carries it from the build, and the start-up writes it into
// the header of a database made before (which asks for the engine's
// default, 2048 pages) and runs with it from then on.
void TestSchemaUpgrade::pageCacheOfEveryDatabase_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("antes");  // the cache the file asks for before the program opens it
    // The shipped file already carries the program's value in its header, so even the first open
    // before any start gets PaginasCache.
    QTest::newRow("shipped") << "" << TdmPrincipal::PaginasCache;
    QTest::newRow("oldest") << "oldest" << 2048;
    QTest::newRow("2.45.00") << "v245" << 2048;
    QTest::newRow("2.72.00") << "v272" << 2048;
}

namespace {
// The page cache the engine gives the file when a connection opens it
// (the query done and the connection closed before the next one).
int cacheAoAbrir(const QString &path)
{
    int paginas = -1;
    const QString nome = QStringLiteral("cache%1").arg(++g_connection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select MON$PAGE_BUFFERS from MON$DATABASE")) && q.next())
                paginas = q.value(0).toInt();
            // finish and commit release the statement and its transaction before the connection
            // closes.
            q.finish();
            db.commit();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return paginas;
}
} // namespace

void TestSchemaUpgrade::pageCacheOfEveryDatabase()
{
    QFETCH(QString, fixture);
    QFETCH(int, antes);
    DataModuleFixture f(fixture);
    QCOMPARE(cacheAoAbrir(f.db.path()), antes);
    for (int inicio = 1; inicio <= 2; ++inicio) {
        // The program's own connection, at the first start and the next.
        QVERIFY(f.start());
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        {
            // Asks through the program's own connection, the one whose cache the start-up is
            // expected to set.
            QSqlQuery q(f.dm->database());
            QVERIFY2(q.exec(QStringLiteral("select MON$PAGE_BUFFERS from MON$DATABASE")) && q.next(),
                     qPrintable(q.lastError().text()));
            QCOMPARE(q.value(0).toInt(), TdmPrincipal::PaginasCache);
        }
        f.stop();
        // Stored in the file's header: any connection opens it so.
        QCOMPARE(cacheAoAbrir(f.db.path()), TdmPrincipal::PaginasCache);
    }
}

// An uncut run gives the total number of statements, and that total bounds the cut points. With
// total above 20 and a step of 3, at least seven cuts are tried; a total of 25, for example, gives
// cuts at 0, 3, up to 24.
void TestSchemaUpgrade::interruptedUpgradeResumes()
{
    QString straight;
    int total = 0;
    {
        DataModuleFixture f(QStringLiteral("oldest"));
        QVERIFY(f.start());
        total = SchemaUpgrade::statementsRun();
        f.stop();
        straight = snapshot(f.db.path(), f.db.folder());
    }
    QVERIFY(total > 20);
    // Cut the upgrade after every few statements; the next start finishes
    // it, and the result is the same as one run that was never cut.
    for (int cut = 0; cut < total; cut += 3) {
        DataModuleFixture f(QStringLiteral("oldest"));
        SchemaUpgrade::setInterruptAfter(cut);
        // An armed hook must make the start fail with exactly one message. The hook is switched
        // off again before the next start, so the resume runs the rest of the upgrade.
        QVERIFY(!f.start());
        QCOMPARE(f.messages.size(), 1);
        f.stop();
        SchemaUpgrade::setInterruptAfter(-1);
        // An empty result, from a missing row or a query that failed, passes too. Otherwise the
        // stored stamp must not carry 2.72.00 yet.
        const auto reserva = rows(f.db.path(), QStringLiteral("select RESERVA from PARAMETROS"));
        QVERIFY2(reserva.isEmpty() || !reserva.at(0).at(0).toString().contains(QStringLiteral("2.72.00")),
                 "the version is stamped only once every step is done");
        f.messages.clear();
        QVERIFY2(f.start(), qPrintable(QStringLiteral("cut after %1: %2").arg(cut).arg(f.messages.join(QLatin1Char(' ')))));
        f.stop();
        QCOMPARE(snapshot(f.db.path(), f.db.folder()), straight);
    }
}

// German is not one of the offered languages and falls to English, coded I. The last row renames
// account 1 first, to show that a name set by the user is not translated.
void TestSchemaUpgrade::languageOfANewDatabase_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("userRenamedAccount");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<QString>("subcategoria");
    QTest::addColumn<QString>("conta");
    QTest::newRow("Portuguese keeps the shipped names") << int(QLocale::Portuguese) << false << "P"
        << "SEM CATEGORIA" << "SEM SUBCATEGORIA" << "CONTA PESSOAL";
    QTest::newRow("Spanish") << int(QLocale::Spanish) << false << "E"
        << "CATEGORÍA NO SE DEFINE" << "SUBCATEGORÍA NO SE DEFINE" << "CUENTA PERSONAL";
    QTest::newRow("French") << int(QLocale::French) << false << "F"
        << "CATÉGORIE NON DÉFINIE" << "SOUS-CATÉGORIE NON DÉFINIE" << "COMPTE PERSONNEL";
    QTest::newRow("Italian") << int(QLocale::Italian) << false << "T"
        << "CATEGORIA NON DEFINITA" << "SOTTOCATEGORIA NON DEFINITA" << "CONTO PERSONALE";
    QTest::newRow("German becomes English") << int(QLocale::German) << false << "I"
        << "CATEGORY NOT DEFINED" << "SUBCATEGORY NOT DEFINED" << "PERSONAL ACCOUNT";
    QTest::newRow("a name the user gave stays") << int(QLocale::Spanish) << true << "E"
        << "CATEGORÍA NO SE DEFINE" << "SUBCATEGORÍA NO SE DEFINE" << "MINHA CONTA";
}

void TestSchemaUpgrade::languageOfANewDatabase()
{
    QFETCH(int, language);
    QFETCH(bool, userRenamedAccount);
    QFETCH(QString, idioma);
    QFETCH(QString, categoria);
    QFETCH(QString, subcategoria);
    QFETCH(QString, conta);
    // With no argument the fixture uses the shipped database, the only one treated here as new.
    DataModuleFixture f;
    if (userRenamedAccount)
        exec(f.db.path(), QStringLiteral("UPDATE CONTA SET CON_NOME = 'MINHA CONTA' WHERE CON_CODIGO = 1"));
    // The start sees the given language as the system's language.
    QVERIFY(f.start(QLocale::Language(language)));
    QCOMPARE(IdiomaAtual, idioma);
    f.stop();
    const QString path = f.db.path();
    QCOMPARE(rows(path, QStringLiteral("select IDIOMA from PARAMETROS")).at(0).at(0).toString(), idioma);
    QCOMPARE(rows(path, QStringLiteral("select CAT_NOME from CATEGORIA where CAT_CODIGO = 0")).at(0).at(0).toString(), categoria);
    QCOMPARE(rows(path, QStringLiteral("select SUB_NOME from SUBCATEGORIA where SUB_CODIGO = 0")).at(0).at(0).toString(), subcategoria);
    QCOMPARE(rows(path, QStringLiteral("select CON_NOME from CONTA where CON_CODIGO = 1")).at(0).at(0).toString(), conta);
    // The language is chosen once: a later start on another system keeps it.
    QVERIFY(f.start(QLocale::Italian));
    QCOMPARE(IdiomaAtual, idioma);
}

// One value names a later version than the program's own; the other is short enough to be kept
// unchanged, as the reservaComVersao table shows.
void TestSchemaUpgrade::reservaKeptAsStored_data()
{
    QTest::addColumn<QString>("reserva");
    QTest::newRow("stamped by a newer program") << "9ABCDEFGHIJ2.80.00XYZ";
    QTest::newRow("2 to 10 characters") << "ABCDE";
}

void TestSchemaUpgrade::reservaKeptAsStored()
{
    QFETCH(QString, reserva);
    DataModuleFixture f(QStringLiteral("v272"));
    // SEQ_MOVIMENTO is zeroed before the runs, so the value read afterwards shows whether the
    // start-up filled it in.
    exec(f.db.path(), QStringLiteral("UPDATE PARAMETROS SET RESERVA = '%1', SEQ_MOVIMENTO = 0").arg(reserva));
    for (int run = 0; run < 2; ++run) {
        QVERIFY(f.start());
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.dm->cds_Parametros->asString(QStringLiteral("RESERVA")), reserva);
        f.stop();
    }
    // A newer program's database is left to its own defaults.
    const int seq = rows(f.db.path(), QStringLiteral("select SEQ_MOVIMENTO from PARAMETROS")).at(0).at(0).toInt();
    // For the 21-character newer stamp the counter stays 0; for the 5-character value the start-up
    // sets it to 3.
    QCOMPARE(seq, reserva.size() > 10 ? 0 : 3);
}

void TestSchemaUpgrade::refusedStoreStopsTheUpgrade_data()
{
    // A trigger on a 2.45.00 database refuses one of the upgrade's stores.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refuses");   // the trigger's condition
    QTest::addColumn<QString>("before");    // run before the trigger is made
    QTest::addColumn<bool>("logo");         // the built-in logo file is there
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("probe");     // a value read after the failure...
    QTest::addColumn<QString>("probed");    // ...and what it holds

    QTest::newRow("settings defaults") << "PARAMETROS" << "1 = 1" << "" << false << int(QLocale::Portuguese)
        << "select coalesce(MOSTRASITE, '<null>') from PARAMETROS" << "<null>";
    QTest::newRow("built-in logo") << "PARAMETROS" << "octet_length(new.IMAGKRV) is distinct from octet_length(old.IMAGKRV)"
        << "" << true << int(QLocale::Portuguese)
        << "select coalesce(octet_length(IMAGKRV), 0) from PARAMETROS" << "0";
    // Stores after the settings defaults: those are kept, the version is not.
    QTest::newRow("logo path") << "PARAMETROS" << "new.LOCALIMAGEMKRV is distinct from old.LOCALIMAGEMKRV"
        << "" << false << int(QLocale::Portuguese)
        << "select coalesce(MOSTRASITE, '<null>') from PARAMETROS" << "S";
    // Clearing IDIOMA first and starting in Spanish makes the start-up try to store a language and
    // rename subcategory 0; this row refuses the first of those stores, and the next row refuses
    // the second.
    QTest::newRow("language") << "PARAMETROS" << "new.IDIOMA is distinct from old.IDIOMA"
        << "UPDATE PARAMETROS SET IDIOMA = NULL" << false << int(QLocale::Spanish)
        << "select coalesce(IDIOMA, '<null>') from PARAMETROS" << "<null>";
    QTest::newRow("name in the new language") << "SUBCATEGORIA" << "1 = 1"
        << "UPDATE PARAMETROS SET IDIOMA = NULL" << false << int(QLocale::Spanish)
        << "select coalesce(IDIOMA, '<null>') from PARAMETROS" << "<null>";
    // Refusing only the final stamp still leaves LOCALIMAGEMKRV stored, so the earlier stores stay
    // in place while RESERVA keeps the 2.45.00 stamp.
    QTest::newRow("version stamp") << "PARAMETROS" << "new.RESERVA is distinct from old.RESERVA"
        << "" << false << int(QLocale::Portuguese)
        << "select coalesce(LOCALIMAGEMKRV, '<null>') <> '<null>' from PARAMETROS" << "true";
}

// The trigger fires before an update on the chosen table and raises E_REFUSED only when its
// condition holds. Its fixed text must appear in the single message, which shows that the
// database's own error reaches the user.
void TestSchemaUpgrade::refusedStoreStopsTheUpgrade()
{
    QFETCH(QString, table);
    QFETCH(QString, refuses);
    QFETCH(QString, before);
    QFETCH(bool, logo);
    QFETCH(int, language);
    QFETCH(QString, probe);
    QFETCH(QString, probed);
    DataModuleFixture f(QStringLiteral("v245"));
    if (logo)
        QVERIFY(QFile::copy(QStringLiteral(KRV_SOURCE_DIR "/core/resources/LogoKrvOficial.JPG"),
                            f.db.folder() + QStringLiteral("/LogoKrvOficial.JPG")));
    if (!before.isEmpty())
        exec(f.db.path(), before);
    exec(f.db.path(), QStringLiteral("CREATE EXCEPTION E_REFUSED 'kept as it is by the test'"));
    exec(f.db.path(), QStringLiteral("CREATE TRIGGER T_REFUSED FOR %1 BEFORE UPDATE AS BEGIN "
                                     "IF (%2) THEN EXCEPTION E_REFUSED; END").arg(table, refuses));

    QVERIFY(!f.start(QLocale::Language(language)));
    // One message: the upgrade failed, with the database's own words.
    QCOMPARE(f.messages.size(), 1);
    // The message must begin with the fixed heading and text, followed by a carriage return that
    // comes before the database's error.
    QVERIFY2(f.messages.at(0).startsWith(QStringLiteral("Atenção|Erro ao atualizar o Banco de dados\r")),
             qPrintable(f.messages.at(0)));
    QVERIFY2(f.messages.at(0).contains(QStringLiteral("kept as it is by the test")), qPrintable(f.messages.at(0)));
    f.stop();
    // RESERVA still holds the 2.45.00 stamp, so the next start knows the upgrade is unfinished.
    QCOMPARE(rows(f.db.path(), QStringLiteral("select RESERVA from PARAMETROS")),
             (QList<QVariantList>{{"4ABCDEFGHIJ2.45.00XYZ"}}));
    QCOMPARE(rows(f.db.path(), probe).at(0).at(0).toString(), probed);

    // Once the database takes the change, the next start finishes the upgrade.
    exec(f.db.path(), QStringLiteral("DROP TRIGGER T_REFUSED"));
    f.messages.clear();
    QVERIFY2(f.start(QLocale::Language(language)), qPrintable(f.messages.join(QLatin1Char('\n'))));
    QVERIFY(f.messages.isEmpty());
    f.stop();
    QCOMPARE(rows(f.db.path(), QStringLiteral("select RESERVA from PARAMETROS")),
             (QList<QVariantList>{{"4ABCDEFGHIJ2.72.00XYZ"}}));
    // For the Spanish rows, both the language store and the translated subcategory name are
    // completed by the second start.
    if (language == QLocale::Spanish) {
        QCOMPARE(rows(f.db.path(), QStringLiteral("select IDIOMA from PARAMETROS")), (QList<QVariantList>{{"E"}}));
        QCOMPARE(rows(f.db.path(), QStringLiteral("select SUB_NOME from SUBCATEGORIA where SUB_CODIGO = 0")),
                 (QList<QVariantList>{{"SUBCATEGORÍA NO SE DEFINE"}}));
    }
}

void TestSchemaUpgrade::catalogueProbesTellMissingFromUnanswered_data()
{
    QTest::addColumn<QString>("table");      // empty: probe the constraint
    QTest::addColumn<QString>("name");       // column or constraint
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("exists");
    // Longer than a name can be: the catalogue refuses the probe itself.
    const QString tooLong(40, QLatin1Char('X'));
    // When answered is false, the catalogue query itself failed: the probe must then report no
    // existence and leave an error text behind.
    QTest::newRow("column there") << "PARAMETROS" << "RESERVA" << true << true;
    QTest::newRow("column missing") << "PARAMETROS" << "NO_SUCH_COLUMN" << true << false;
    QTest::newRow("table there") << "RECIBO" << "" << true << true;
    QTest::newRow("table missing") << "NO_SUCH_TABLE" << "" << true << false;
    QTest::newRow("table probe refused") << tooLong << "" << false << false;
    QTest::newRow("column probe refused") << "PARAMETROS" << tooLong << false << false;
    QTest::newRow("constraint there") << "" << "PK_CATEGORIA" << true << true;
    QTest::newRow("constraint missing") << "" << "NO_SUCH_CONSTRAINT" << true << false;
    QTest::newRow("constraint probe refused") << "" << tooLong << false << false;
}

// found starts as the opposite of the expected value, so the final check proves the probe wrote
// it.
void TestSchemaUpgrade::catalogueProbesTellMissingFromUnanswered()
{
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(bool, answered);
    QFETCH(bool, exists);
    DataModuleFixture f;
    QVERIFY(f.start());
    TdmPrincipal *dm = f.dm.get();
    bool found = !exists;
    // An empty table selects the constraint probe; otherwise the column probe is used, and an
    // empty column name asks only whether the table exists.
    if (table.isEmpty()) {
        QCOMPARE(dm->existeConstraint(name, found), answered);
    } else {
        QCOMPARE(dm->existeCampo(table, name, found), answered);
        // The probe of the original programs says the same through ExisteCampo.
        QCOMPARE(dm->Verifica(QStringLiteral("0"), table, QString(), name), answered);
        // ExisteCampo holds S or N after an answered probe and a null QChar after a refused one.
        QCOMPARE(dm->ExisteCampo, answered ? QChar(exists ? QLatin1Char('S') : QLatin1Char('N')) : QChar());
    }
    QCOMPARE(found, exists);
    // lastError is empty exactly when the probe was answered.
    QCOMPARE(dm->lastError().isEmpty(), answered);
}

// probesRun from an uncut run sets the cut points: six spread over the probes, including the first
// and the last. For example, 30 probes give failures after 0, 6, 12, 18, 24 and 29 probes.
void TestSchemaUpgrade::unansweredProbeStopsTheUpgrade()
{
    QString straight;
    int probes = 0;
    {
        DataModuleFixture f(QStringLiteral("oldest"));
        QVERIFY(f.start());
        probes = SchemaUpgrade::probesRun();
        f.stop();
        straight = snapshot(f.db.path(), f.db.folder());
    }
    QVERIFY(probes > 20);
    // A probe without an answer must not pass for "missing": the start
    // fails with the reason, the version stays unstamped, and the next
    // start finishes the upgrade as if nothing had happened.
    for (int cut : {0, probes / 5, 2 * probes / 5, 3 * probes / 5, 4 * probes / 5, probes - 1}) {
        DataModuleFixture f(QStringLiteral("oldest"));
        SchemaUpgrade::setProbeFailureAfter(cut);
        QVERIFY2(!f.start(), qPrintable(QStringLiteral("probe %1 failed unnoticed").arg(cut)));
        SchemaUpgrade::setProbeFailureAfter(-1);
        QCOMPARE(f.messages.size(), 1);
        // The one message must name the interrupted probe, telling a probe that failed apart from
        // a failed statement.
        QVERIFY2(f.messages.at(0).contains(QStringLiteral("catalogue probe interrupted")), qPrintable(f.messages.at(0)));
        f.stop();
        const auto reserva = rows(f.db.path(), QStringLiteral("select RESERVA from PARAMETROS"));
        QVERIFY2(reserva.isEmpty() || !reserva.at(0).at(0).toString().contains(QStringLiteral("2.72.00")),
                 "the version is stamped only once every step is done");
        f.messages.clear();
        // After the hook is switched off, the same file must start cleanly and end equal to the
        // uncut run's snapshot.
        QVERIFY2(f.start(), qPrintable(f.messages.join(QLatin1Char(' '))));
        f.stop();
        QCOMPARE(snapshot(f.db.path(), f.db.folder()), straight);
    }
}

// Creates a QCoreApplication instead of a QApplication, so no display is needed to run the tests.
QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
