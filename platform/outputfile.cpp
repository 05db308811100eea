#include "platform/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path),
                                           QString::fromLocal8Bit(std::strerror(errno)));
}

// The permissions a new file of the user gets (0666 less the umask), or
// those of the file being replaced.
mode_t permissionsFor(const QString &target)
{
    struct stat st;
    if (::stat(QFile::encodeName(target).constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(const QString &target)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_target);
    QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                           + QStringLiteral(".XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        m_error = QStringLiteral("Cannot write in %1: %2")
                      .arg(QDir::toNativeSeparators(info.absolutePath()), reserve.errorString());
        return;
    }
    m_temporary = reserve.fileName();
    reserve.close();
}

OutputFile::~OutputFile()
{
    if (!m_committed)
        discard();
}

void OutputFile::setTargetPath(const QString &target)
{
    m_target = QFileInfo(target).absoluteFilePath();
}

bool OutputFile::commit()
{
    if (!isValid())
        return false;
    const QByteArray temporary = QFile::encodeName(m_temporary);
    const QByteArray target = QFile::encodeName(m_target);
    const int fd = ::open(temporary.constData(), O_RDONLY);
    if (fd < 0) {
        m_error = systemError(QStringLiteral("Cannot open"), m_temporary);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::fchmod(fd, m_mode >= 0 ? mode_t(m_mode) : permissionsFor(m_target));
    ::close(fd);
    if (!synced) {
        m_error = systemError(QStringLiteral("Cannot write"), m_temporary);
        return false;
    }
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        m_error = systemError(QStringLiteral("Cannot replace"), m_target);
        return false;
    }
    m_committed = true;
    return true;
}

void OutputFile::discard()
{
    if (!m_temporary.isEmpty() && !m_committed)
        QFile::remove(m_temporary);
}
