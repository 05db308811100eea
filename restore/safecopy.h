#pragma once

#include <QString>

#include <functional>

// A lock on a database file, the kind the embedded database engine takes on
// the file it has open (flock). Released when the object goes.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    enum Result {
        Locked, // the lock is held, or the file does not exist (nothing to hold)
        Busy,   // another process holds a conflicting lock
        Failed, // the file cannot be opened, or is no regular file
    };

    // Tries once, without waiting, to lock the file exclusively (nobody
    // else has it open through the engine).
    Result tryLock(const QString &path);
    void release();

private:
    int m_fd = -1;
};

// Copies source over destination safely: the copy goes to a temporary file
// beside the destination, its byte count is checked against the source, it
// is flushed to disk, given the destination's permissions and renamed over
// it, and the folder is flushed; so the destination is either the old file,
// untouched, or the complete new one, and no temporary file is left behind.
// Fails when the source is no readable file, when the engine holds the
// source exclusively, when the destination exists but is no regular file
// (a folder, a link, a device), when it is the source itself under another
// path, or when any write fails. The caller holds the lock on the
// destination. On failure, error (when given) says why, in English, for the
// log of a test.
bool safeCopy(const QString &source, const QString &destination, QString *error = nullptr);

// Waits the given number of milliseconds; the window keeps painting.
using WaitFunction = std::function<void(int milliseconds)>;

// What a restore's copy ended in.
enum class RestoreCopyResult {
    Done,
    DatabaseOpen, // the destination stayed open in the engine for the whole wait
    Failed,
};

// Copies the backup over the database file: refuses at once, touching
// nothing, a source that is no database the engine can attach (see
// DatabaseFile::check); waits up to lockWaitMs for the engine to let go of
// the destination (polling every pollMs through wait), keeps it locked so
// that nobody opens it meanwhile, and then copies with safeCopy. Never
// copies over a database file that is open.
RestoreCopyResult restoreDatabaseFile(const QString &source, const QString &destination,
                                      int lockWaitMs, const WaitFunction &wait,
                                      int pollMs = 100, QString *error = nullptr);
