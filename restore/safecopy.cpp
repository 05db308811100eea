/*
 * Replaces a database file with a copy of a backup without leaving a half-written file in its
 * place. restoreDatabaseFile first has DatabaseFile::check accept the source. It then polls
 * FileLock::tryLock on the destination until no other flock holder remains, and keeps that lock
 * while safeCopy runs. safeCopy writes into a hidden temporary file in the destination's folder,
 * checks its length, flushes it and renames it over the destination. CopyFiles closes the
 * descriptors and removes the temporary file on every early return.
 */
#include "restore/safecopy.h"

#include "restore/databasefile.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reason of a failed system call, with the system's word for it.
void setError(QString *error, const QString &what)
{
    // errno is read here, so each caller calls this right after the failing system call, before
    // another call can overwrite it.
    if (error)
        *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// A refusal of our own.
void setRefusal(QString *error, const QString &what)
{
    if (error)
        *error = what;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    // write may take fewer bytes than asked, so the loop advances past what was written. Example:
    // 1048576 asked and 600000 written leaves 448576 for the next call. EINTR retries; any other
    // failure returns false with errno left for setError.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The opened file descriptors of one copy, closed and the temporary file
// removed unless the copy was completed.
struct CopyFiles
{
    // -1 means not open; the destructor closes only descriptors that are open.
    int source = -1;
    int temp = -1;
    // Empty until mkostemp has created the file, so nothing is unlinked before that.
    QByteArray tempPath;
    // Set once the rename succeeded; the temporary name then no longer belongs to this copy and
    // must not be unlinked.
    bool renamed = false;

    // Closing the source last also drops the shared flock taken on it.
    ~CopyFiles()
    {
        if (temp >= 0)
            ::close(temp);
        if (!renamed && !tempPath.isEmpty())
            ::unlink(tempPath.constData());
        if (source >= 0)
            ::close(source);
    }
};

void syncFolder(const QByteArray &folder)
{
    // Flushes the folder so the rename itself reaches the disk; a failure here is not reported,
    // since the copy is already in place.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileLock::~FileLock()
{
    release();
}

FileLock::Result FileLock::tryLock(const QString &path)
{
    // A second call first drops any lock held before.
    release();
    const QByteArray name = QFile::encodeName(path);
    // Only a regular file is opened: a link, a device or a pipe is no
    // database file and is not replaced either.
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? Locked : Failed;
    if (!S_ISREG(st.st_mode))
        return Failed;
    // O_NOFOLLOW refuses a link that replaced the file after lstat; O_NONBLOCK keeps the open from
    // blocking.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Locked : Failed;
    int rc;
    do {
        // LOCK_NB makes the try immediate; EWOULDBLOCK means another holder and becomes Busy, so
        // the caller can wait and try again.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        const Result result = errno == EWOULDBLOCK ? Busy : Failed;
        ::close(fd);
        return result;
    }
    m_fd = fd;
    return Locked;
}

void FileLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd); // closing the only descriptor drops the flock
        m_fd = -1;
    }
}

bool safeCopy(const QString &source, const QString &destination, QString *error)
{
    CopyFiles files;
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(destination);

    files.source = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (files.source < 0) {
        setError(error, QStringLiteral("cannot open the source"));
        return false;
    }
    struct stat srcStat;
    if (::fstat(files.source, &srcStat) != 0) {
        setError(error, QStringLiteral("cannot read the source"));
        return false;
    }
    if (!S_ISREG(srcStat.st_mode)) {
        setRefusal(error, QStringLiteral("the source is no file"));
        return false;
    }
    // While the copy runs, the engine cannot open the source exclusively,
    // and a source the engine has open is not copied half-written.
    if (::flock(files.source, LOCK_SH | LOCK_NB) != 0) {
        setError(error, QStringLiteral("the source is open in the database engine"));
        return false;
    }

    // Only a regular file is replaced; a link is not followed.
    struct stat dstStat;
    // lstat, not stat, so a link at the destination is refused itself instead of followed.
    const bool dstExists = ::lstat(dst.constData(), &dstStat) == 0;
    if (dstExists) {
        if (!S_ISREG(dstStat.st_mode)) {
            setRefusal(error, QStringLiteral("the destination is no regular file"));
            return false;
        }
        // Same device and inode: the destination is the source under another path or hard link.
        if (dstStat.st_dev == srcStat.st_dev && dstStat.st_ino == srcStat.st_ino) {
            setRefusal(error, QStringLiteral("source and destination are the same file"));
            return false;
        }
    }

    const QFileInfo dstInfo(QFile::decodeName(dst));
    const QByteArray folder = QFile::encodeName(dstInfo.absolutePath());
    // The temporary file sits in the destination's own folder so the rename stays on one file
    // system; the leading dot hides it, and mkostemp replaces the six X's with a unique suffix.
    files.tempPath = folder + "/." + QFile::encodeName(dstInfo.fileName()) + ".pellum-XXXXXX";
    files.temp = ::mkostemp(files.tempPath.data(), O_CLOEXEC);
    if (files.temp < 0) {
        setError(error, QStringLiteral("cannot create the temporary file"));
        // mkostemp created nothing, so the destructor must not unlink this name.
        files.tempPath.clear();
        return false;
    }

    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const ssize_t n = ::read(files.source, buffer.data(), size_t(buffer.size()));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, QStringLiteral("cannot read the source"));
            return false;
        }
        if (!writeAll(files.temp, buffer.constData(), n)) {
            setError(error, QStringLiteral("cannot write the copy"));
            return false;
        }
        copied += n;
    }
    struct stat tempStat;
    // The bytes read, the source size taken at open and the temporary file's size must all agree;
    // a source that grew or shrank during the copy is refused.
    if (copied != srcStat.st_size || ::fstat(files.temp, &tempStat) != 0
        || tempStat.st_size != srcStat.st_size) {
        setRefusal(error, QStringLiteral("the copy is not as long as the source"));
        return false;
    }

    // The new file keeps the permissions of the file it replaces.
    const struct stat &like = dstExists ? dstStat : srcStat;
    if (::fchmod(files.temp, like.st_mode & 07777) != 0) {
        setError(error, QStringLiteral("cannot set the permissions of the copy"));
        return false;
    }

    if (::fsync(files.temp) != 0) {
        setError(error, QStringLiteral("cannot flush the copy"));
        return false;
    }
    const int temp = files.temp;
    // Cleared before close so the destructor never closes it a second time, even when close fails.
    files.temp = -1;
    if (::close(temp) != 0) {
        setError(error, QStringLiteral("cannot close the copy"));
        return false;
    }
    // rename replaces the destination in one step: a reader sees the old file or the complete new
    // one.
    if (::rename(files.tempPath.constData(), dst.constData()) != 0) {
        setError(error, QStringLiteral("cannot put the copy in place"));
        return false;
    }
    files.renamed = true;
    syncFolder(folder);
    return true;
}

RestoreCopyResult restoreDatabaseFile(const QString &source, const QString &destination,
                                      int lockWaitMs, const WaitFunction &wait, int pollMs,
                                      QString *error)
{
    // Only a database the engine can attach replaces the live one.
    if (DatabaseFile::check(source, error) != DatabaseFileCheck::Ok)
        return RestoreCopyResult::Failed;
    FileLock lock;
    // The loop tries at least once, even with lockWaitMs 0.
    QDeadlineTimer deadline(lockWaitMs);
    for (;;) {
        const FileLock::Result state = lock.tryLock(destination);
        if (state == FileLock::Locked)
            break;
        if (state == FileLock::Failed) {
            setRefusal(error, QStringLiteral("the destination cannot be opened or is no regular file"));
            return RestoreCopyResult::Failed;
        }
        if (deadline.hasExpired()) {
            setRefusal(error, QStringLiteral("the destination is still open"));
            return RestoreCopyResult::DatabaseOpen;
        }
        // Waits pollMs but no longer than the time left, and at least 1 ms. Example: pollMs 100
        // with 30 ms left waits 30, so the next try falls at the deadline.
        wait(int(qMin<qint64>(pollMs, qMax<qint64>(1, deadline.remainingTime()))));
    }
    // The lock is held through the copy and dropped when lock leaves scope.
    return safeCopy(source, destination, error) ? RestoreCopyResult::Done
                                                : RestoreCopyResult::Failed;
}
