#include "platform/outputfile.h"

#include "platform/protectedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString systemError(const QString &what, const QString &path, int error = errno)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason(error));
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

// The file a name stands for: where a symbolic link points, else the name.
QString resolvedTarget(const QString &target)
{
    const QFileInfo info(target);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString existing = info.canonicalFilePath();
    return existing.isEmpty() ? info.symLinkTarget() : existing;
}

bool isOtherThanRegularFile(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A file whose every write is checked: writes are gathered and handed to
// the system in large blocks, a block the system takes only in part is
// carried on, and the first refusal is kept with the system's reason for
// OutputFile to see (the file's own buffering would forget the reason of a
// write it cut short).
class CheckedFile : public QFile
{
public:
    QString failure() const { return m_failure; }

    // Hands what is gathered to the system; false once a write was refused.
    bool drain()
    {
        const char *data = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0 && m_failure.isEmpty()) {
            const ssize_t n = ::write(handle(), data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_failure = reason(n < 0 ? errno : ENOSPC);
                break;
            }
            data += n;
            left -= n;
        }
        m_buffer.clear();
        return m_failure.isEmpty();
    }

    bool seek(qint64 position) override { return drain() && QFile::seek(position); }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        if (!m_failure.isEmpty())
            return -1;
        m_buffer.append(data, length);
        if (m_buffer.size() >= Block && !drain())
            return -1;
        return length;
    }

private:
    static constexpr qsizetype Block = 1 << 16;
    QByteArray m_buffer;
    QString m_failure;
};

} // namespace

OutputFile::OutputFile(const QString &target)
    : m_target(resolvedTarget(target))
{
    if (!allowed())
        return;
    if (isOtherThanRegularFile(m_target)) {
        m_inPlace = true;
        m_temporary = m_target;
        return;
    }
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

bool OutputFile::allowed()
{
    const QString refusal = ProtectedFile::refusalFor(m_target);
    if (refusal.isEmpty())
        return true;
    m_error = refusal;
    return false;
}

bool OutputFile::setTargetPath(const QString &target)
{
    if (!m_inPlace)
        m_target = resolvedTarget(target);
    return allowed();
}

QFile *OutputFile::device()
{
    if (!isValid())
        return nullptr;
    if (!m_file) {
        m_file = std::make_unique<CheckedFile>();
        m_file->setFileName(m_temporary);
    }
    if (!m_file->isOpen() && !m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = QStringLiteral("Cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(m_target), m_file->errorString());
        return nullptr;
    }
    return m_file.get();
}

// Every write made through the device, its flush, the flush to disk and
// the close; the first that fails is the reason.
bool OutputFile::finishDevice(int mode)
{
    QFile &file = *m_file;
    auto fail = [this, &file](const QString &why) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_target), why);
        file.close();
        return false;
    };
    auto &checked = static_cast<CheckedFile &>(file);
    if (!checked.drain())
        return fail(checked.failure());
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (!m_inPlace) {
        if (::fsync(file.handle()) != 0)
            return fail(reason(errno));
        ::fchmod(file.handle(), mode_t(mode));
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool OutputFile::complete()
{
    if (!isValid())
        return false;
    if (m_complete)
        return true;
    const int mode = m_mode >= 0 ? m_mode : int(permissionsFor(m_target));
    if (m_file && m_file->isOpen()) {
        if (!finishDevice(mode))
            return false;
    } else if (!m_inPlace) {
        // Written by name by another library: what it reported is all
        // there is to check, then the flush to disk.
        const int fd = ::open(QFile::encodeName(m_temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            m_error = systemError(QStringLiteral("Cannot open"), m_temporary);
            return false;
        }
        const bool synced = ::fsync(fd) == 0;
        const int syncError = errno;
        ::fchmod(fd, mode_t(mode));
        ::close(fd);
        if (!synced) {
            m_error = systemError(QStringLiteral("Cannot write"), m_target, syncError);
            return false;
        }
    }
    m_complete = true;
    return true;
}

bool OutputFile::commit()
{
    if (m_committed)
        return true;
    // Checked again at the end: the name may have become the database's
    // while the file was written.
    if (!allowed() || !complete())
        return false;
    if (!m_inPlace
        && std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = systemError(QStringLiteral("Cannot replace"), m_target);
        return false;
    }
    m_committed = true;
    return true;
}

void OutputFile::discard()
{
    if (m_file && m_file->isOpen())
        m_file->close();
    if (!m_inPlace && !m_temporary.isEmpty() && !m_committed)
        QFile::remove(m_temporary);
}
