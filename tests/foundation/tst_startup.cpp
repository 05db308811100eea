/*
 * Checks the data module's start-up and several data paths against a fixture database held in `f`,
 * which owns the database, the module and the recorded messages. In each failing case, the test
 * requires that creation fails, exactly one message starts with the connect text and the database
 * file's SHA-256 is unchanged once the module is stopped. The passing cases check where the
 * connection file, database path and logo come from, how money is shown and scaled, how entry
 * listings bind accounts and dates and read pictures by key, and how a refused save is cancelled
 * and reported in each language.
 */
#include "tests/support/dmfixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Start-up on bad surroundings: each case shows one clear message, starts
// nothing and writes nothing.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void badSurroundings_data();
    void badSurroundings();
    void databaseOpenInAnotherProgram();
    void lockFolderThatCannotBeWritten();
    void connectionFileReadFromTheCurrentFolder();
    void databasePathNamedByTheConnectionFile_data();
    void databasePathNamedByTheConnectionFile();
    void relativeDatabaseIsTheProgramFolders();
    void moneyShowsTheProgramsWay();
    void entryListingsBindTheirPeriodAndReadPicturesByKey();
    void refusedSaveIsCancelledAndTold_data();
    void refusedSaveIsCancelledAndTold();

private:
    static QByteArray hashOf(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static bool isLockedElsewhere(const QString &path);
};

namespace {
const QString ConnectMessage = QStringLiteral("Atenção|Erro ao conectar\ro Banco de dados no servidor\r");
}

// Returns an empty array when the file cannot be opened, so a before/after check on a file that
// never existed compares two empty arrays and passes.
QByteArray TestStartup::hashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// QVERIFY inside a void helper only returns from this helper on failure; the calling test keeps
// running after the failure is logged.
void TestStartup::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Opens the file read-only and tries a non-blocking exclusive flock; a non-zero result means the
// lock could not be taken. A file that cannot be opened reports false. Closing the descriptor
// drops the lock if this call got it.
bool TestStartup::isLockedElsewhere(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

void TestStartup::cleanup()
{
    // Runs after every test function and puts `FIREBIRD_LOCK` back on the shared test folder,
    // undoing the unwritable path that lockFolderThatCannotBeWritten sets.
    qputenv("FIREBIRD_LOCK", "/tmp/krv-firebird-tests");
}

void TestStartup::badSurroundings_data()
{
    QTest::addColumn<QString>("ini");      // content of dbxconnections.ini; "-" for no file
    QTest::addColumn<QByteArray>("dbFile"); // replaces the database file when not empty
    QTest::addColumn<QString>("detail");   // part of the one message
    // `@DB@` stands for the fixture's database path and is replaced both in the ini text and in
    // the expected detail before use.
    QTest::newRow("no connection file") << "-" << QByteArray()
        << "Driver/Connection Registry File 'dbxconnections.ini' not found";
    QTest::newRow("no section KRV") << "[OUTRA]\nDatabase=@DB@\n" << QByteArray() << "[KRV]";
    QTest::newRow("no database named") << "[KRV]\nUser_Name=SYSDBA\n" << QByteArray() << "Database";
    QTest::newRow("database path not there") << "[KRV]\nDatabase=@DB@.missing\n" << QByteArray()
        << "MOVIMENTOCAIXA.FDB.missing";
    // Overwrites the database file with 200 copies of a 42-byte text line (8400 bytes); the
    // expected detail is the database path itself.
    QTest::newRow("not a Firebird database") << "[KRV]\nDatabase=@DB@\n"
        << QByteArray("this is a plain text file, not a database\n").repeated(200) << "@DB@";
}

void TestStartup::badSurroundings()
{
    QFETCH(QString, ini);
    QFETCH(QByteArray, dbFile);
    QFETCH(QString, detail);
    DataModuleFixture f;
    if (!dbFile.isEmpty())
        writeFile(f.db.path(), dbFile);
    // Hashed after any overwrite, so the final check covers exactly the bytes the program was
    // given.
    const QByteArray before = hashOf(f.db.path());

    // The connection file is read from the working folder, so the working folder must be the one
    // the ini is written to.
    QDir::setCurrent(f.db.folder());
    f.dm = std::make_unique<TdmPrincipal>();
    // Records each message as "title|text"; the sink answers 1 only for type 64 and 0 for any
    // other type.
    f.dm->setMessageSink([&](const QString &t, const QString &x, int type) {
        f.messages << t + QLatin1Char('|') + x;
        return type == 64 ? 1 : 0;
    });
    if (ini != QLatin1String("-"))
        writeFile(f.db.folder() + QStringLiteral("/dbxconnections.ini"),
                  QString(ini).replace(QStringLiteral("@DB@"), f.db.path()).toUtf8());
    TdmPrincipal::Options options;
    options.programFolder = f.db.folder();
    QVERIFY(!f.dm->create(options));
    QVERIFY(!f.dm->isConnected());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.at(0).startsWith(ConnectMessage), qPrintable(f.messages.at(0)));
    QVERIFY2(f.messages.at(0).contains(QString(detail).replace(QStringLiteral("@DB@"), f.db.path())),
             qPrintable(f.messages.at(0)));
    // Stopped before hashing so the module has let go of the file before its bytes are compared.
    f.stop();
    QCOMPARE(hashOf(f.db.path()), before);
}

void TestStartup::databaseOpenInAnotherProgram()
{
    DataModuleFixture f;
    // Another process attaches the file first; the engine keeps it for
    // itself (it holds an exclusive lock on the file while attached).
    // It waits on its input for more, with no child of its own that would
    // keep the file open after it is killed.
    QProcess other;
    // `-q` starts isql quietly on the database path; the executable is looked up on PATH.
    other.start(QStandardPaths::findExecutable(QStringLiteral("isql-fb")), {QStringLiteral("-q"), f.db.path()});
    QVERIFY(other.waitForStarted());
    other.write("select 'HELD' from RDB$DATABASE;\n");
    // The engine writes the file's header as the other process attaches
    // and starts its transaction: what the program must leave alone is
    // the file as it stands once the other one is done with its query.
    QByteArray output;
    // The expression is re-evaluated until it holds or 10 seconds pass; output is accumulated
    // because one read may return only part of the reply.
    QTRY_VERIFY_WITH_TIMEOUT((output += other.readAllStandardOutput()).contains("HELD"), 10000);
    // Confirms the other process really holds the lock, so a refused start cannot pass by
    // accident.
    QVERIFY(isLockedElsewhere(f.db.path()));
    QCOMPARE(other.state(), QProcess::Running);
    const QByteArray before = hashOf(f.db.path());

    QVERIFY(!f.start());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.at(0).startsWith(ConnectMessage), qPrintable(f.messages.at(0)));
    f.stop();
    QCOMPARE(hashOf(f.db.path()), before);

    // The wait makes sure the process is gone and its lock released before the module is started
    // again.
    other.kill();
    QVERIFY(other.waitForFinished(10000));
    // Once it is free again the program starts on it.
    f.messages.clear();
    QVERIFY(f.start());
}

void TestStartup::lockFolderThatCannotBeWritten()
{
    DataModuleFixture f;
    const QByteArray before = hashOf(f.db.path());
    const QString blocker = f.db.folder() + QStringLiteral("/a-file");
    writeFile(blocker, "x");
    // The lock path lies under a regular file, so that folder can never be created; the message
    // must name the blocking file.
    qputenv("FIREBIRD_LOCK", (blocker + QStringLiteral("/lock")).toLocal8Bit());
    QVERIFY(!f.start());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.at(0).startsWith(ConnectMessage));
    QVERIFY(f.messages.at(0).contains(blocker));
    f.stop();
    QCOMPARE(hashOf(f.db.path()), before);
}

void TestStartup::connectionFileReadFromTheCurrentFolder()
{
    // The program folder and the working folder differ: the connection
    // file comes from the working folder, the logo from the program folder.
    DataModuleFixture f;
    QTemporaryDir programFolder;
    QVERIFY(QFile::copy(QStringLiteral(KRV_SOURCE_DIR "/core/resources/LogoKrvOficial.JPG"),
                        programFolder.filePath(QStringLiteral("LogoKrvOficial.JPG"))));
    f.db.writeConnectionFile();
    QDir::setCurrent(f.db.folder());
    f.dm = std::make_unique<TdmPrincipal>();
    // The global module pointer is set by hand because create is called directly here rather than
    // through the fixture's start.
    dmPrincipal = f.dm.get();
    TdmPrincipal::Options options;
    options.programFolder = programFolder.path();
    QVERIFY(f.dm->create(options));
    // The program folder is stored with a trailing slash.
    QCOMPARE(PastaPrograma, programFolder.path() + QLatin1Char('/'));
    QCOMPARE(f.dm->cds_Parametros->asString(QStringLiteral("LOCALIMAGEMKRV")),
             programFolder.filePath(QStringLiteral("LogoKrvOficial.JPG")));
    QVERIFY(!f.dm->cds_Parametros->value(QStringLiteral("IMAGKRV")).toByteArray().isEmpty());
}

void TestStartup::databasePathNamedByTheConnectionFile_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("expected");
    // Against base "/opt/krv/": relative names are trimmed and joined to the base, with "./" and
    // "../" resolved (for example "../dados/X" gives "/opt/dados/X"). Absolute paths and names
    // with a server part are kept as written, and a blank name gives an empty path.
    QTest::newRow("file name") << "MOVIMENTOCAIXA.FDB" << "/opt/krv/MOVIMENTOCAIXA.FDB";
    QTest::newRow("blanks around") << "  MOVIMENTOCAIXA.FDB " << "/opt/krv/MOVIMENTOCAIXA.FDB";
    QTest::newRow("sub-folder") << "dados/MOVIMENTOCAIXA.FDB" << "/opt/krv/dados/MOVIMENTOCAIXA.FDB";
    QTest::newRow("dot") << "./MOVIMENTOCAIXA.FDB" << "/opt/krv/MOVIMENTOCAIXA.FDB";
    QTest::newRow("beside the folder") << "../dados/MOVIMENTOCAIXA.FDB" << "/opt/dados/MOVIMENTOCAIXA.FDB";
    QTest::newRow("absolute") << "/srv/dados/MOVIMENTOCAIXA.FDB" << "/srv/dados/MOVIMENTOCAIXA.FDB";
    QTest::newRow("server") << "localhost:/srv/dados/MOVIMENTOCAIXA.FDB" << "localhost:/srv/dados/MOVIMENTOCAIXA.FDB";
    QTest::newRow("server and port") << "srv/3050:dados.fdb" << "srv/3050:dados.fdb";
    QTest::newRow("server alias") << "srv:krv" << "srv:krv";
    QTest::newRow("empty") << "  " << "";
}

void TestStartup::databasePathNamedByTheConnectionFile()
{
    QFETCH(QString, database);
    QFETCH(QString, expected);
    QCOMPARE(TdmPrincipal::caminhoBanco(database, QStringLiteral("/opt/krv/")), expected);
}

void TestStartup::relativeDatabaseIsTheProgramFolders()
{
    // A copied program folder ships "Database=MOVIMENTOCAIXA.FDB": started
    // from another working folder, holding a connection file of the same
    // words and no database, it opens the copy beside the program.
    DataModuleFixture f;
    QTemporaryDir working;
    writeFile(working.filePath(QStringLiteral("dbxconnections.ini")),
              "[KRV]\nDriverName=Interbase\nDatabase=MOVIMENTOCAIXA.FDB\nUser_Name=SYSDBA\nPassword=masterkey\n");
    QDir::setCurrent(working.path());
    f.dm = std::make_unique<TdmPrincipal>();
    dmPrincipal = f.dm.get();
    f.dm->setMessageSink([&](const QString &t, const QString &x, int) {
        f.messages << t + QLatin1Char('|') + x;
        return 1;
    });
    TdmPrincipal::Options options;
    options.programFolder = f.db.folder();
    QVERIFY2(f.dm->create(options), qPrintable(f.messages.join(QLatin1Char('\n'))));
    QVERIFY(f.messages.isEmpty());
    // Canonical paths are compared so that a temporary folder reached through a symlink still
    // matches.
    QCOMPARE(QFileInfo(f.dm->database().databaseName()).canonicalFilePath(),
             QFileInfo(f.db.path()).canonicalFilePath());
    // The program must not have created a new database in the working folder.
    QVERIFY(!QFileInfo::exists(working.filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"))));
}

void TestStartup::moneyShowsTheProgramsWay()
{
    DataModuleFixture f;
    QVERIFY(f.start());
    QSqlQuery q(f.dm->database());
    QVERIFY(q.exec(QStringLiteral(
        "INSERT INTO MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, "
        "MOV_SEQUE, MOV_VALPRE) VALUES (1, '2026-12-14', 0, 0, 'TESTE', -1234567.89, 'D', 1, 0.5)")));
    ClientDataSet *cds = f.dm->cds_MovimentoCadastra;
    QVERIFY(cds->open());
    // -1234567.89 is shown with dots grouping thousands and a comma before the cents, and 0.5
    // shows two decimals.
    QCOMPARE(cds->displayText(0, cds->fieldIndex(QStringLiteral("MOV_VALREA"))), QStringLiteral("-1.234.567,89"));
    QCOMPARE(cds->displayText(0, cds->fieldIndex(QStringLiteral("MOV_VALPRE"))), QStringLiteral("0,50"));
    // The scaled value counts hundredths: -1234567.89 becomes -123456789.
    QCOMPARE(cds->asScaled(QStringLiteral("MOV_VALREA")), Q_INT64_C(-123456789));
}

// The entry listings bind their accounts and period, and leave the
// pictures out of the rows: a picture comes by the entry's key when asked.
void TestStartup::entryListingsBindTheirPeriodAndReadPicturesByKey()
{
    DataModuleFixture f;
    QVERIFY(f.start());
    QSqlQuery q(f.dm->database());
    QVERIFY(q.prepare(QStringLiteral(
        "INSERT INTO MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, "
        "MOV_SEQUE, MOV_IMAGEM2) VALUES (?, ?, 0, 0, ?, 1, 'C', ?, ?)")));
    struct Entry { int account; QDate date; const char *text; QByteArray picture; };
    const QList<Entry> entries = {
        {1, QDate(2026, 3, 9), "MARÇO", QByteArray()},
        {1, QDate(2026, 2, 1), "FEVEREIRO", QByteArray("\x89PNG", 4)},
        {2, QDate(2026, 2, 15), "OUTRA CONTA", QByteArray()},
        {1, QDate(2026, 1, 31), "JANEIRO", QByteArray()},
        {1, QDate(2026, 2, 28), "FIM DE FEVEREIRO", QByteArray()},
    };
    // Numbers run 1 to 5 in list order, so "FIM DE FEVEREIRO" gets MOV_SEQUE 5, which the balance
    // check below reads back.
    int seque = 0;
    for (const Entry &e : entries) {
        q.bindValue(0, e.account);
        q.bindValue(1, e.date);
        q.bindValue(2, QString::fromUtf8(e.text));
        q.bindValue(3, ++seque);
        // An entry with no picture binds a typed null, so the column holds SQL NULL and the
        // listing's IMAGEM stays null for that row.
        q.bindValue(4, e.picture.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(e.picture));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    auto texts = [](ClientDataSet *cds) {
        QStringList list;
        for (int i = 0; i < cds->recordCount(); ++i) {
            cds->setRecNo(i);
            list << cds->asString(QStringLiteral("MOV_DESMOV"));
        }
        return list;
    };

    // The period query's listing: accounts 1 to 1, February, by date.
    ClientDataSet *listing = f.dm->cds_MovimentoConsulta;
    // Account 1 from 1 to 28 February keeps the entries dated on both ends and drops 31 January, 9
    // March and account 2's 15 February, so both bounds are inclusive.
    TdmPrincipal::bindListingPeriod(listing, 1, 1, QDate(2026, 2, 1), QDate(2026, 2, 28));
    QVERIFY2(listing->open(), qPrintable(listing->lastError()));
    QCOMPARE(texts(listing), (QStringList{"FEVEREIRO", "FIM DE FEVEREIRO"}));
    const int picture = listing->fieldIndex(QStringLiteral("MOV_IMAGEM2"));
    QVERIFY(picture >= 0);
    QVERIFY(listing->field(picture).byKey);
    listing->first();
    QCOMPARE(listing->asString(QStringLiteral("IMAGEM")), QStringLiteral("S"));
    QCOMPARE(listing->value(QStringLiteral("MOV_IMAGEM2")).toByteArray(), QByteArray("\x89PNG", 4));
    QVERIFY(listing->isNull(QStringLiteral("MOV_IMAGEM1")));
    listing->next();
    QVERIFY(listing->isNull(QStringLiteral("IMAGEM")));
    QVERIFY(listing->isNull(QStringLiteral("MOV_IMAGEM2")));
    // The running balance is written back by key as before.
    listing->edit();
    // The balance is set in hundredths: -250 is stored as -2.5 on the second row, which is
    // MOV_SEQUE 5.
    listing->setValue(QStringLiteral("MOV_SALDO"), qint64(-250));
    QVERIFY(listing->postAndApply());
    // A failed query yields 0.0, so the comparison fails instead of reading an invalid value.
    QCOMPARE(q.exec(QStringLiteral("select MOV_SALDO from MOVIMENTO where MOV_SEQUE = 5")) && q.next()
                 ? q.value(0).toDouble() : 0.0, -2.5);

    // The entry form's listing: one account from a start date, by date.
    ClientDataSet *form = f.dm->cds_MovimentoCadastra;
    form->setCommandText(QString::fromUtf8(TdmPrincipal::SqlMovimentoCadastraColunas)
                         + QString::fromUtf8(TdmPrincipal::SqlMovimentoCadastraConta));
    // Account 1 from 1 February onward takes in March as well and still leaves out 31 January.
    TdmPrincipal::bindEntryFormAccount(form, 1, QDate(2026, 2, 1));
    QVERIFY2(form->open(), qPrintable(form->lastError()));
    QCOMPARE(texts(form), (QStringList{"FEVEREIRO", "FIM DE FEVEREIRO", "MARÇO"}));
    QVERIFY(form->field(form->fieldIndex(QStringLiteral("MOV_IMAGEM2"))).byKey);
    form->first();
    QCOMPARE(form->value(QStringLiteral("MOV_IMAGEM2")).toByteArray(), QByteArray("\x89PNG", 4));
}

void TestStartup::refusedSaveIsCancelledAndTold_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("P") << "P" << "Atenção" << "Não foi possível gravar a alteração.";
    QTest::newRow("I") << "I" << "Attention" << "The change could not be saved.";
    QTest::newRow("E") << "E" << "Atención" << "No fue posible grabar el cambio.";
    QTest::newRow("F") << "F" << "Attention" << "La modification n'a pas pu être enregistrée.";
    QTest::newRow("T") << "T" << "Attenzione" << "Non è stato possibile salvare la modifica.";
}

void TestStartup::refusedSaveIsCancelledAndTold()
{
    QFETCH(QString, idioma);
    QFETCH(QString, title);
    QFETCH(QString, text);
    DataModuleFixture f;
    QVERIFY(f.start());
    // The current language picks the title and text of the refusal message.
    IdiomaAtual = idioma;
    ClientDataSet *contas = f.dm->cds_ContaCadastra;
    QVERIFY(contas->open());

    // A code that exists: the database's own refusal reaches the user.
    contas->append();
    // Code 1 already exists in CONTA, so this append breaks the PK_CONTA key. Afterwards the
    // appended row must be gone and nothing left pending.
    contas->setValue(QStringLiteral("CON_CODIGO"), 1);
    contas->setValue(QStringLiteral("CON_NOME"), QStringLiteral("OUTRA"));
    QVERIFY(!f.dm->Grava(contas));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.at(0).startsWith(title + QLatin1Char('|') + text));
    QVERIFY2(f.messages.at(0).contains(QStringLiteral("PK_CONTA")), qPrintable(f.messages.at(0)));
    QCOMPARE(contas->recordCount(), 1);
    QCOMPARE(contas->changeCount(), 0);

    // A row another program changed since it was read is not overwritten.
    QSqlQuery q(f.dm->database());
    // The row is changed behind the dataset's back, so the edit below finds the stored row
    // changed; the dataset falls back to the name it read and the database keeps "MUDADA".
    QVERIFY(q.exec(QStringLiteral("UPDATE CONTA SET CON_NOME = 'MUDADA' WHERE CON_CODIGO = 1")));
    contas->first();
    contas->edit();
    contas->setValue(QStringLiteral("CON_NOME"), QStringLiteral("MINHA"));
    QVERIFY(!f.dm->Grava(contas));
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(contas->asString(QStringLiteral("CON_NOME")), QStringLiteral("CONTA PESSOAL"));
    QVERIFY(q.exec(QStringLiteral("select CON_NOME from CONTA where CON_CODIGO = 1")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("MUDADA"));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
