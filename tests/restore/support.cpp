#include "support.h"

#include "restore/safecopy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList copyLeftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.pellum-*")}, QDir::Files | QDir::Hidden);
}

bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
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
        return probe.tryLock(databasePath) == FileLock::Busy;
    }, 10000);
}

void EngineHolder::stop()
{
    if (m_isql.state() == QProcess::NotRunning)
        return;
    m_isql.closeWriteChannel(); // isql ends at the end of its input
    if (!m_isql.waitForFinished(10000)) {
        m_isql.kill();
        m_isql.waitForFinished(2000);
    }
}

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
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(KRV_STANDIN), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    return waitUntil([&] { return output().contains(QLatin1String("ready")); }, 15000);
}

bool StandIn::waitForEnd(int milliseconds)
{
    return waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, milliseconds);
}

QString StandIn::output()
{
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}
