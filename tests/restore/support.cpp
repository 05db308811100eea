#include "support.h"

#include "restore/databasefile.h"
#include "restore/safecopy.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QtEndian>

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // False when the file cannot be opened or fewer bytes than given were written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be read and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList copyLeftovers(const QString &folder)
{
    // Hidden files whose names start with a dot and contain ".pellum-" somewhere after it.
    return QDir(folder).entryList({QStringLiteral(".*.pellum-*")}, QDir::Files | QDir::Hidden);
}

QList<NotADatabaseSample> notADatabaseSamples()
{
    const QByteArray shipped = readFile(TestDatabase::shippedDatabase());
    // Each call copies the shipped bytes and overwrites two of them at the given offset with the
    // value in host byte order.
    const auto patched = [&](int at, quint16 value) {
        QByteArray bytes = shipped;
        qToUnaligned(value, bytes.data() + at);
        return bytes;
    };
    QByteArray randomBytes(64 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run; fillRange writes size / 4 32-bit words, so
    // all 64 KiB are filled.
    QRandomGenerator random(20261214);
    random.fillRange(reinterpret_cast<quint32 *>(randomBytes.data()), randomBytes.size() / 4);
    QByteArray otherPage = shipped;
    otherPage[0] = 5; // a data page

    using C = DatabaseFileCheck;
    return {
        {"empty", QByteArray(), int(C::Empty)},
        {"random bytes", randomBytes, int(C::NotADatabase)},
        {"a text file", QByteArray("Backup de 14/12/2026: MOVIMENTOCAIXA.FDB\n").repeated(400), int(C::NotADatabase)},
        {"header fields cut short", shipped.left(40), int(C::Truncated)},
        {"header page cut short", shipped.left(4096), int(C::Truncated)},
        {"last page cut short", shipped.chopped(1000), int(C::Truncated)},
        {"another page first", otherPage, int(C::NotADatabase)},
        {"page size no power of two", patched(DatabaseFile::PageSizeAt, 5000), int(C::NotADatabase)},
        {"ODS 11 (Firebird 2.5)", patched(DatabaseFile::OdsMajorAt, 0x800B), int(C::UnsupportedVersion)},
        {"ODS 13 (Firebird 4)", patched(DatabaseFile::OdsMajorAt, 0x800D), int(C::UnsupportedVersion)},
        {"ODS 12 without the Firebird flag", patched(DatabaseFile::OdsMajorAt, 12), int(C::UnsupportedVersion)},
        {"ODS 12.1", patched(DatabaseFile::OdsMinorAt, 1), int(C::UnsupportedVersion)},
        {"ODS 12.3", patched(DatabaseFile::OdsMinorAt, 3), int(C::UnsupportedVersion)},
    };
}

QByteArray backupDatabaseBytes()
{
    return readFile(TestDatabase::fixtureDatabase(QStringLiteral("v245")));
}

bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that already holds returns true even
    // with a time of zero.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

EngineHolder::~EngineHolder()
{
    stop();
}

bool EngineHolder::start(const QString &databasePath)
{
    m_isql.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_isql.setStandardOutputFile(QProcess::nullDevice());
    m_isql.start(QStringLiteral(ISQL_FB), {QStringLiteral("-q"), QStringLiteral("-user"),
                                           QStringLiteral("SYSDBA"), databasePath});
    if (!m_isql.waitForStarted(5000))
        return false;
    // Attached means: the engine holds its lock on the file.
    return waitUntil([&] {
        FileLock probe;
        // A new probe on every poll; Busy means another holder has the lock on the file.
        return probe.tryLock(databasePath) == FileLock::Busy;
    }, 10000);
}

void EngineHolder::stop()
{
    if (m_isql.state() == QProcess::NotRunning)
        return;
    m_isql.closeWriteChannel(); // isql ends at the end of its input
    // If isql has not ended after 10 s it is killed, and stop then returns without reporting which
    // way it ended.
    if (!m_isql.waitForFinished(10000)) {
        m_isql.kill();
        m_isql.waitForFinished(2000);
    }
}

StandIn::StandIn() : m_program(QStringLiteral(KRV_STANDIN)) {}

StandIn::~StandIn()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool StandIn::start(const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    // Merged, so error output also reaches output() and is searched for "ready".
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(m_program, arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // A substring search over all output so far, so "ready" can appear anywhere in it.
    return waitUntil([&] { return output().contains(QLatin1String("ready")); }, 15000);
}

bool StandIn::waitForEnd(int milliseconds)
{
    return waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, milliseconds);
}

QString StandIn::output()
{
    // readAll empties the process buffer, so the text is kept and each call returns everything
    // read until then.
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}
