// pellum's logic without a window: its language and texts, the checks of the
// source and destination, the safe copy and the refusal to copy over a
// database file that the engine holds open.
#include "support.h"

#include "restore/databasefile.h"
#include "restore/pellumtexts.h"
#include "restore/restorechecks.h"
#include "restore/safecopy.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Registers RestoreCheck as a metatype so it can be used as a QTest data column in checks_data and
// read back with QFETCH in checks.
Q_DECLARE_METATYPE(RestoreCheck)

namespace {

// Spins a local event loop for the given number of milliseconds. restoreDatabaseFile takes it as
// its wait step, so timers and queued work keep running while a restore waits. An example is the
// engine stop that restoreWaitsForEngineToLetGo schedules.
void runEvents(int milliseconds)
{
    QEventLoop loop;
    // The single-shot timer is parented to this loop, so it quits only this loop; exec() blocks
    // until it fires.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Gives the permission bits of path, masked with 07777 so the setuid, setgid and sticky bits are
// kept and the file type is dropped. When stat fails it gives 0, so a missing file never equals a
// mode such as 0640 that a test expects.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

// Runs without a GUI (QTEST_GUILESS_MAIN). It checks pellum's choice of language and its text
// table, the path checks, safeCopy, the engine's file lock and restoreDatabaseFile, using
// temporary folders and databases.
class TestPellumLogic : public QObject
{
    Q_OBJECT

private slots:
    void languageFromSystem_data();
    void languageFromSystem();
    void everyTextInEveryLanguage();
    void textsAsWritten_data();
    void textsAsWritten();

    void checks_data();
    void checks();

    void copyReplacesDestinationKeepingItsPermissions();
    void copyCreatesMissingDestination();
    void copyRefused_data();
    void copyRefused();
    void copyCutShortLeavesDestinationIntact();

    void engineLockIsFlock();
    void restoreRefusedWhileDatabaseOpen();
    void restoreWaitsForEngineToLetGo();
    void sourceOpenInEngineIsNotCopied();

    void databaseFileChecked_data();
    void databaseFileChecked();
    void noDatabaseIsRestored_data();
    void noDatabaseIsRestored();
    void shippedDatabaseRestores();
};

// Each row pairs a locale name with the one-letter language code that pellumLanguage should
// return. Portuguese, Spanish and French are chosen by language whatever the country, Italian
// gives 'T', and every other locale, C included, gives 'I'.
void TestPellumLogic::languageFromSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("language");
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << QChar('P');
    QTest::newRow("Portuguese") << "pt_PT" << QChar('P');
    QTest::newRow("Spanish") << "es_ES" << QChar('E');
    QTest::newRow("Mexican Spanish") << "es_MX" << QChar('E');
    QTest::newRow("French") << "fr_FR" << QChar('F');
    QTest::newRow("Canadian French") << "fr_CA" << QChar('F');
    QTest::newRow("Italian") << "it_IT" << QChar('T');
    QTest::newRow("English") << "en_US" << QChar('I');
    QTest::newRow("German is English") << "de_DE" << QChar('I');
    QTest::newRow("Japanese is English") << "ja_JP" << QChar('I');
    QTest::newRow("C locale is English") << "C" << QChar('I');
}

void TestPellumLogic::languageFromSystem()
{
    QFETCH(QString, locale);
    QFETCH(QChar, language);
    QCOMPARE(pellumLanguage(QLocale(locale)), language);
}

void TestPellumLogic::everyTextInEveryLanguage()
{
    // Walks the enum from 0 through CopyFailed. This only covers every text while CopyFailed is
    // the last enumerator and the values have no gaps, so a text added after it would go
    // unchecked.
    for (int element = 0; element <= int(PellumText::CopyFailed); ++element) {
        for (QChar language : {'P', 'I', 'E', 'F', 'T'})
            QVERIFY2(!pellumText(PellumText(element), language).isEmpty(),
                     qPrintable(QStringLiteral("element %1 in %2").arg(element).arg(language)));
        // Any other language code gives the design text.
        QCOMPARE(pellumText(PellumText(element), QChar('X')), pellumText(PellumText(element), 'P'));
    }
}

// Each row fixes one stored text byte for byte. That includes its spelling, its spacing and its
// line breaks written as \r, so an edit to the table must keep these strings exactly.
void TestPellumLogic::textsAsWritten_data()
{
    QTest::addColumn<PellumText>("element");
    QTest::addColumn<QChar>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("caption P") << PellumText::Caption << QChar('P') << "Restaura Backup";
    QTest::newRow("caption I") << PellumText::Caption << QChar('I') << "Backup Restore";
    QTest::newRow("caption T") << PellumText::Caption << QChar('T') << "Ripristino del Backup";
    QTest::newRow("destination group I, typo kept")
        << PellumText::DestinationGroup << QChar('I')
        << " Destination location of the MOVIMENTOCA0IXA.FDB file ";
    QTest::newRow("exit P") << PellumText::ExitButton << QChar('P') << "&Sair";
    QTest::newRow("warning 1 E") << PellumText::Warning1 << QChar('E') << "A T E N C I Ó N !!!";
    QTest::newRow("source not found F") << PellumText::SourceNotFound << QChar('F')
                                        << "MOVIMENTOCAIXA.FDB\rintrouvable à\rl´emplacement source";
    QTest::newRow("same I, as written") << PellumText::SameAsDestination << QChar('I')
                                        << "Origin Location\rsame as\rin the source location";
    // Asking for KrvNotClosed in 'T' returns the Portuguese text, not an Italian one.
    QTest::newRow("not closed T is Portuguese")
        << PellumText::KrvNotClosed << QChar('T')
        << "Não foi possível fechar\ro KRV automaticamente.\rFeche-o manualmente\rpor favor";
    QTest::newRow("copy failed E")
        << PellumText::CopyFailed << QChar('E')
        << "La restauración de la copia de seguridad\rno se realizó.\rInténtalo de nuevo.";
}

void TestPellumLogic::textsAsWritten()
{
    QFETCH(PellumText, element);
    QFETCH(QChar, language);
    QFETCH(QString, text);
    QCOMPARE(pellumText(element, language), text);
}

// Each row gives a source and a destination written with SRC/DST placeholders, plus the
// RestoreCheck that checkRestorePaths should return. The source name must be exactly
// MOVIMENTOCAIXA.FDB in upper case and be a regular file. The destination may differ in letter
// case, or be its folder alone.
void TestPellumLogic::checks_data()
{
    // SRC and DST stand for two folders that exist; SRC holds
    // MOVIMENTOCAIXA.FDB and movimentocaixa.fdb.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<RestoreCheck>("result");
    QTest::newRow("valid") << "SRC/MOVIMENTOCAIXA.FDB" << "DST/MOVIMENTOCAIXA.FDB"
                           << RestoreCheck::Ok;
    QTest::newRow("spaces around are ignored")
        << "  SRC/MOVIMENTOCAIXA.FDB " << " DST/MOVIMENTOCAIXA.FDB  " << RestoreCheck::Ok;
    // The file exists, yet the result is InvalidOrigin, so the exact source name is checked before
    // existence.
    QTest::newRow("lower-case source name is invalid although it exists")
        << "SRC/movimentocaixa.fdb" << "DST/MOVIMENTOCAIXA.FDB" << RestoreCheck::InvalidOrigin;
    QTest::newRow("empty source") << "" << "DST/MOVIMENTOCAIXA.FDB" << RestoreCheck::InvalidOrigin;
    // The two placeholders are swapped on purpose: DST holds no file, so the source is missing
    // while the destination's folder exists.
    QTest::newRow("source missing") << "DST/MOVIMENTOCAIXA.FDB" << "SRC/MOVIMENTOCAIXA.FDB"
                                    << RestoreCheck::SourceNotFound;
    QTest::newRow("source is a folder") << "SRC/MOVIMENTOCAIXA.FDB.d" << "DST/MOVIMENTOCAIXA.FDB"
                                        << RestoreCheck::SourceNotFound;
    // Sameness is compared on the trimmed text. Names that differ only in letter case therefore
    // pass as Ok (row at 445) even though they reach another file on a case-sensitive file system.
    QTest::newRow("same text") << "SRC/MOVIMENTOCAIXA.FDB" << "SRC/MOVIMENTOCAIXA.FDB"
                               << RestoreCheck::SameAsDestination;
    QTest::newRow("same text after trimming") << "SRC/MOVIMENTOCAIXA.FDB" << " SRC/MOVIMENTOCAIXA.FDB "
                                              << RestoreCheck::SameAsDestination;
    QTest::newRow("differs only in letter case") << "SRC/MOVIMENTOCAIXA.FDB" << "SRC/movimentocaixa.fdb"
                                                 << RestoreCheck::Ok;
    QTest::newRow("destination folder missing") << "SRC/MOVIMENTOCAIXA.FDB" << "DST/none/MOVIMENTOCAIXA.FDB"
                                                 << RestoreCheck::InvalidDestination;
    QTest::newRow("destination of another name") << "SRC/MOVIMENTOCAIXA.FDB" << "DST/OTHER.FDB"
                                                  << RestoreCheck::InvalidDestination;
    // The folder alone passes this check. The copy itself then fails, as
    // destinationFolderAloneFailsTheCopy shows.
    QTest::newRow("destination folder alone passes") << "SRC/MOVIMENTOCAIXA.FDB" << "DST"
                                                     << RestoreCheck::Ok;
    QTest::newRow("destination in lower case") << "SRC/MOVIMENTOCAIXA.FDB" << "DST/Movimentocaixa.Fdb"
                                               << RestoreCheck::Ok;
    QTest::newRow("empty destination") << "SRC/MOVIMENTOCAIXA.FDB" << "" << RestoreCheck::InvalidDestination;
}

// Builds the tree that the rows describe. src holds both spellings of the file and a folder named
// MOVIMENTOCAIXA.FDB.d for the "source is a folder" row, and dst stays empty.
void TestPellumLogic::checks()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(RestoreCheck, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("src/MOVIMENTOCAIXA.FDB.d"));
    QDir(dir.path()).mkpath(QStringLiteral("dst"));
    QVERIFY(writeFile(dir.filePath("src/MOVIMENTOCAIXA.FDB"), "backup"));
    QVERIFY(writeFile(dir.filePath("src/movimentocaixa.fdb"), "backup"));
    // Swaps the placeholders for real paths and keeps the surrounding spaces. For example, "
    // SRC/MOVIMENTOCAIXA.FDB " becomes "  <tmp>/src/MOVIMENTOCAIXA.FDB ", so the trimming inside
    // checkRestorePaths is what gets tested.
    const auto place = [&](QString path) {
        return path.replace(QLatin1String("SRC"), dir.filePath("src"))
            .replace(QLatin1String("DST"), dir.filePath("dst"));
    };
    QCOMPARE(checkRestorePaths(place(source), place(destination)), result);
}

// The source is 0600 and the destination 0640. After the copy the destination holds the source's
// 300000 bytes but keeps its own 0640, the source is unchanged, and copyLeftovers finds no stray
// file in the folder.
void TestPellumLogic::copyReplacesDestinationKeepingItsPermissions()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("backup/MOVIMENTOCAIXA.FDB");
    const QString destination = dir.filePath("MOVIMENTOCAIXA.FDB");
    QDir(dir.path()).mkpath("backup");
    QVERIFY(writeFile(source, QByteArray(300000, 'n')));
    QVERIFY(writeFile(destination, "old"));
    ::chmod(QFile::encodeName(source).constData(), 0600);
    ::chmod(QFile::encodeName(destination).constData(), 0640);
    QString error;
    QVERIFY2(safeCopy(source, destination, &error), qPrintable(error));
    QCOMPARE(readFile(destination), QByteArray(300000, 'n'));
    QCOMPARE(modeOf(destination), mode_t(0640));
    QCOMPARE(readFile(source), QByteArray(300000, 'n'));
    QVERIFY(copyLeftovers(dir.path()).isEmpty());
}

// When the destination does not exist yet, the new file takes the source's mode, 0660.
void TestPellumLogic::copyCreatesMissingDestination()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("MOVIMENTOCAIXA.FDB");
    const QString destination = dir.filePath("live/MOVIMENTOCAIXA.FDB");
    QDir(dir.path()).mkpath("live");
    QVERIFY(writeFile(source, "backup"));
    ::chmod(QFile::encodeName(source).constData(), 0660);
    QVERIFY(safeCopy(source, destination));
    QCOMPARE(readFile(destination), QByteArray("backup"));
    QCOMPARE(modeOf(destination), mode_t(0660));
    QVERIFY(copyLeftovers(dir.filePath("live")).isEmpty());
}

// In the "same" row the destination is the source itself reached through "./". The "device" row
// uses the absolute /dev/null, which copyRefused takes as is.
void TestPellumLogic::copyRefused_data()
{
    // In a folder with the backup MOVIMENTOCAIXA.FDB, the destination is made
    // by `kind` at `destination`.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("destination");
    QTest::newRow("the source under another path") << "same" << "./MOVIMENTOCAIXA.FDB";
    QTest::newRow("a hard link to the source") << "hardlink" << "live.FDB";
    QTest::newRow("a folder") << "folder" << "live";
    QTest::newRow("a link to a file") << "symlink" << "live.FDB";
    QTest::newRow("a pipe") << "fifo" << "live.FDB";
    QTest::newRow("a device") << "device" << "/dev/null";
}

// Only the hardlink, folder, symlink and fifo kinds create something at the target. For "same" and
// "device" the target already exists.
void TestPellumLogic::copyRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, destination);
    QTemporaryDir dir;
    const QString source = dir.filePath("MOVIMENTOCAIXA.FDB");
    const QString other = dir.filePath("other.FDB");
    const QByteArray backup = backupDatabaseBytes();
    QVERIFY(writeFile(source, backup));
    QVERIFY(writeFile(other, "live"));
    // An absolute destination is used unchanged, and any other is placed inside the temporary
    // folder.
    const QString target = destination.startsWith('/') ? destination : dir.filePath(destination);
    const QByteArray name = QFile::encodeName(target);
    if (kind == "hardlink")
        QCOMPARE(::link(QFile::encodeName(source).constData(), name.constData()), 0);
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir(destination));
    else if (kind == "symlink")
        QVERIFY(QFile::link(other, target));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);

    QString error;
    QVERIFY(!safeCopy(source, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(source), backup);
    QCOMPARE(readFile(other), QByteArray("live"));
    // The link is still a link to other.FDB: the refused copy neither followed it nor replaced it
    // with a regular file.
    if (kind == "symlink")
        QCOMPARE(QFileInfo(target).symLinkTarget(), other);
    QVERIFY(copyLeftovers(dir.path()).isEmpty());
    // The restore refuses it too, without waiting for an engine.
    if (kind != "same" && kind != "hardlink")
        QCOMPARE(restoreDatabaseFile(source, target, 10000, runEvents), RestoreCopyResult::Failed);
}

// PELLUM_COPY_HELPER is expected to exit 1 when safeCopy fails. The test proves that a failed
// write leaves the old destination and no temporary file behind.
void TestPellumLogic::copyCutShortLeavesDestinationIntact()
{
    // The copy runs in a process that may write no file larger than 64 KiB,
    // so its writes fail half-way.
    QTemporaryDir dir;
    const QString source = dir.filePath("backup/MOVIMENTOCAIXA.FDB");
    const QString destination = dir.filePath("MOVIMENTOCAIXA.FDB");
    QDir(dir.path()).mkpath("backup");
    QVERIFY(writeFile(source, QByteArray(1 << 20, 'n')));
    QVERIFY(writeFile(destination, "the live database"));

    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs in the child between fork and exec. SIGXFSZ is ignored so that going past the size
    // limit makes the write fail with an error instead of killing the helper, which then exits
    // with its own code 1.
    copy.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are 64 * 1024 = 65536 bytes, while the source is 1 << 20 = 1048576
        // bytes, so the copy stops about one sixteenth of the way through.
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    copy.start(QStringLiteral(PELLUM_COPY_HELPER), {source, destination});
    QVERIFY(copy.waitForFinished(10000));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 1);
    QCOMPARE(readFile(destination), QByteArray("the live database"));
    QVERIFY2(copyLeftovers(dir.path()).isEmpty(), qPrintable(copyLeftovers(dir.path()).join(' ')));

    // Without the limit the same copy is done.
    copy.setChildProcessModifier({});
    copy.start(QStringLiteral(PELLUM_COPY_HELPER), {source, destination});
    QVERIFY(copy.waitForFinished(10000));
    QCOMPARE(copy.exitCode(), 0);
    QCOMPARE(readFile(destination), QByteArray(1 << 20, 'n'));
}

void TestPellumLogic::engineLockIsFlock()
{
    // The embedded engine marks the file it has open with an exclusive
    // flock (no fcntl record lock), which is what the probe looks for.
    TestDatabase db;
    QVERIFY(db.isValid());
    {
        FileLock probe;
        QCOMPARE(probe.tryLock(db.path()), FileLock::Locked);
    }
    EngineHolder engine;
    QVERIFY(engine.start(db.path()));
    FileLock probe;
    QCOMPARE(probe.tryLock(db.path()), FileLock::Busy);
    const int fd = ::open(QFile::encodeName(db.path()).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // The zeroed record has l_start and l_len of 0, which covers the whole file. F_GETLK then
    // reports F_UNLCK when no record lock would block a write lock.
    struct flock record{};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    QCOMPARE(::fcntl(fd, F_GETLK, &record), 0);
    QCOMPARE(record.l_type, short(F_UNLCK));
    ::close(fd);
    engine.stop();
    // After the engine stops, the probe that was Busy gets the lock, so the flock was the
    // engine's.
    QCOMPARE(probe.tryLock(db.path()), FileLock::Locked);
}

// With the engine attached, a 300 ms wait ends in DatabaseOpen and the live file keeps its size
// with no leftovers. Once the engine stops, the same call returns Done and the file equals the
// backup.
void TestPellumLogic::restoreRefusedWhileDatabaseOpen()
{
    TestDatabase db;
    QVERIFY(db.isValid());
    const qint64 liveSize = QFileInfo(db.path()).size();
    const QString backup = db.folder() + "/backup/MOVIMENTOCAIXA.FDB";
    QDir(db.folder()).mkpath("backup");
    QVERIFY(writeFile(backup, backupDatabaseBytes()));

    EngineHolder engine;
    QVERIFY(engine.start(db.path()));
    QCOMPARE(restoreDatabaseFile(backup, db.path(), 300, runEvents), RestoreCopyResult::DatabaseOpen);
    // Still the live database (the engine itself writes to its header).
    QCOMPARE(QFileInfo(db.path()).size(), liveSize);
    QVERIFY(copyLeftovers(db.folder()).isEmpty());

    engine.stop();
    QCOMPARE(restoreDatabaseFile(backup, db.path(), 300, runEvents), RestoreCopyResult::Done);
    QCOMPARE(readFile(db.path()), backupDatabaseBytes());
}

void TestPellumLogic::restoreWaitsForEngineToLetGo()
{
    TestDatabase db;
    QVERIFY(db.isValid());
    const QString backup = db.folder() + "/backup/MOVIMENTOCAIXA.FDB";
    QDir(db.folder()).mkpath("backup");
    QVERIFY(writeFile(backup, backupDatabaseBytes()));

    EngineHolder engine;
    QVERIFY(engine.start(db.path()));
    // The timer fires only while runEvents spins the loop inside the restore's wait. The stop
    // comes after about 300 ms, well within the 15000 ms allowed, so the restore finishes as Done.
    QTimer::singleShot(300, [&] { engine.stop(); });
    QCOMPARE(restoreDatabaseFile(backup, db.path(), 15000, runEvents), RestoreCopyResult::Done);
    QCOMPARE(readFile(db.path()), backupDatabaseBytes());
}

// Here it is the source that the engine holds open, and the result is Failed, not DatabaseOpen,
// with the destination left as "live".
void TestPellumLogic::sourceOpenInEngineIsNotCopied()
{
    TestDatabase source;
    QVERIFY(source.isValid());
    QTemporaryDir dir;
    const QString destination = dir.filePath("MOVIMENTOCAIXA.FDB");
    QVERIFY(writeFile(destination, "live"));
    EngineHolder engine;
    QVERIFY(engine.start(source.path()));
    QCOMPARE(restoreDatabaseFile(source.path(), destination, 300, runEvents), RestoreCopyResult::Failed);
    QCOMPARE(readFile(destination), QByteArray("live"));
    QVERIFY(copyLeftovers(dir.path()).isEmpty());
}

// Each sample from notADatabaseSamples carries its expected DatabaseFileCheck as an int. The
// shipped database, an upgraded one and an ODS 12.2 variant must all be Ok.
void TestPellumLogic::databaseFileChecked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("check");
    for (const NotADatabaseSample &sample : notADatabaseSamples())
        QTest::newRow(sample.name) << sample.bytes << sample.check;
    QTest::newRow("the shipped database") << readFile(TestDatabase::shippedDatabase()) << int(DatabaseFileCheck::Ok);
    QTest::newRow("an upgraded database") << backupDatabaseBytes() << int(DatabaseFileCheck::Ok);
    // What later Firebird 3 releases write; the engine attaches it as well.
    QByteArray ods122 = readFile(TestDatabase::shippedDatabase());
    // Writes the 16-bit value 2 in host byte order at DatabaseFile::OdsMinorAt and leaves the rest
    // of the shipped file unchanged.
    qToUnaligned(quint16(2), ods122.data() + DatabaseFile::OdsMinorAt);
    QTest::newRow("ODS 12.2") << ods122 << int(DatabaseFileCheck::Ok);
}

// The error text is empty exactly when the check is Ok. A folder and a missing file both count as
// Unreadable.
void TestPellumLogic::databaseFileChecked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, check);
    QTemporaryDir dir;
    const QString path = dir.filePath("MOVIMENTOCAIXA.FDB");
    QVERIFY(writeFile(path, bytes));
    QString error;
    QCOMPARE(int(DatabaseFile::check(path, &error)), check);
    QCOMPARE(error.isEmpty(), check == int(DatabaseFileCheck::Ok));
    QCOMPARE(int(DatabaseFile::check(dir.path())), int(DatabaseFileCheck::Unreadable));
    QCOMPARE(int(DatabaseFile::check(dir.filePath("none.FDB"))), int(DatabaseFileCheck::Unreadable));
}

void TestPellumLogic::noDatabaseIsRestored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const NotADatabaseSample &sample : notADatabaseSamples())
        QTest::newRow(sample.name) << sample.bytes;
}

// The test holds the live file's flock itself, yet the wait callback is never called. This shows
// the content check on the backup comes before any wait for the lock, and neither file changes.
void TestPellumLogic::noDatabaseIsRestored()
{
    QFETCH(QByteArray, bytes);
    TestDatabase live;
    QVERIFY(live.isValid());
    const QByteArray before = readFile(live.path());
    const QString backup = live.folder() + "/backup/MOVIMENTOCAIXA.FDB";
    QDir(live.folder()).mkpath("backup");
    QVERIFY(writeFile(backup, bytes));
    // The live database is held too: the refusal comes before any wait.
    FileLock held;
    QCOMPARE(held.tryLock(live.path()), FileLock::Locked);
    int waits = 0;
    QString error;
    // The callback counts the calls that would otherwise wait, and the refusal's reason comes back
    // in error.
    QCOMPARE(restoreDatabaseFile(backup, live.path(), 10000, [&](int) { ++waits; }, 100, &error),
             RestoreCopyResult::Failed);
    QVERIFY(!error.isEmpty());
    QCOMPARE(waits, 0);
    QCOMPARE(readFile(live.path()), before);
    QCOMPARE(readFile(backup), bytes);
    QVERIFY(copyLeftovers(live.folder()).isEmpty());
}

// The shipped file restored over an existing database matches it byte for byte, leaves nothing
// behind, and is attached by the engine afterwards.
void TestPellumLogic::shippedDatabaseRestores()
{
    TestDatabase live(QStringLiteral("v245"));
    QVERIFY(live.isValid());
    const QString backup = live.folder() + "/backup/MOVIMENTOCAIXA.FDB";
    QDir(live.folder()).mkpath("backup");
    QVERIFY(QFile::copy(TestDatabase::shippedDatabase(), backup));
    QString error;
    QCOMPARE(restoreDatabaseFile(backup, live.path(), 300, runEvents, 100, &error), RestoreCopyResult::Done);
    QCOMPARE(readFile(live.path()), readFile(TestDatabase::shippedDatabase()));
    QVERIFY(copyLeftovers(live.folder()).isEmpty());
    // The restored file is a database the engine attaches.
    EngineHolder engine;
    QVERIFY(engine.start(live.path()));
}

QTEST_GUILESS_MAIN(TestPellumLogic)
#include "tst_pellumlogic.moc"
