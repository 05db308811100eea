#pragma once

// A small file system of its own (tmpfs) mounted on a temporary folder for
// one test, when the system lets the test mount one (it runs as root); the
// folder is unmounted when the object goes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/statvfs.h>
#include <unistd.h>

class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes)
    {
        m_path = m_base.filePath(QStringLiteral("small"));
        if (!QDir().mkpath(m_path) || geteuid() != 0)
            return;
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), m_path})
            == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }

    qint64 freeBytes() const
    {
        struct statvfs st;
        if (::statvfs(QFile::encodeName(m_path).constData(), &st) != 0)
            return -1;
        return qint64(st.f_bavail) * qint64(st.f_frsize);
    }

    // Takes all but about `leave` bytes of the free space with a filler file.
    bool fillLeaving(qint64 leave)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (freeBytes() > leave + block.size()) {
            if (filler.write(block) != block.size())
                break;
        }
        return freeBytes() >= 0;
    }

private:
    QTemporaryDir m_base;
    QString m_path;
    bool m_mounted = false;
};
