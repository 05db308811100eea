#include "platform/protectedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace {

std::mutex &registryLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<const ProtectedFile *> &registry()
{
    static std::vector<const ProtectedFile *> files;
    return files;
}

// The name a path stands for: every link followed when the file is there.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString existing = info.canonicalFilePath();
    return existing.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : existing;
}

// The file a path names, links followed.
bool identify(const QString &path, struct stat *st)
{
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

} // namespace

ProtectedFile::ProtectedFile(const QString &path, Refusal refusal)
    : m_path(resolved(path)), m_refusal(std::move(refusal))
{
    const std::lock_guard<std::mutex> guard(registryLock());
    registry().push_back(this);
}

ProtectedFile::~ProtectedFile()
{
    const std::lock_guard<std::mutex> guard(registryLock());
    auto &files = registry();
    files.erase(std::remove(files.begin(), files.end(), this), files.end());
}

bool ProtectedFile::isTarget(const QString &target) const
{
    if (resolved(target) == m_path)
        return true;
    // Another name of the same file: a hard link, a folder reached through
    // a link or a mount.
    struct stat mine, theirs;
    return identify(m_path, &mine) && identify(target, &theirs) && mine.st_dev == theirs.st_dev
           && mine.st_ino == theirs.st_ino;
}

QString ProtectedFile::refusalFor(const QString &target)
{
    const std::lock_guard<std::mutex> guard(registryLock());
    for (const ProtectedFile *file : registry()) {
        if (file->isTarget(target)) {
            const QString text = file->m_refusal ? file->m_refusal(QDir::toNativeSeparators(file->m_path)) : QString();
            return text.isEmpty() ? QStringLiteral("%1 is in use by the program")
                                        .arg(QDir::toNativeSeparators(file->m_path))
                                  : text;
        }
    }
    return QString();
}
