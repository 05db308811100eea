#pragma once

#include <QString>

// A file written under a temporary name in its target folder and renamed
// over the target only once it is complete, so a failed or interrupted
// write never leaves a half-written file under the user's name and never
// destroys the file that was there before.
class OutputFile
{
public:
    explicit OutputFile(const QString &target);
    ~OutputFile(); // removes the temporary file unless it was committed

    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // False when no temporary name could be reserved in the target folder
    // (missing folder, no write permission); errorString() says why.
    bool isValid() const { return !m_temporary.isEmpty(); }
    QString temporaryPath() const { return m_temporary; }
    QString targetPath() const { return m_target; }
    // Another name in the same folder for the file to be committed to.
    void setTargetPath(const QString &target);

    // The permission bits the file gets at commit; by default those of the
    // file it replaces, or of a new file of the user.
    void setPermissions(unsigned mode) { m_mode = int(mode & 07777); }

    // Flushes the temporary file to disk and renames it over the target.
    bool commit();
    // Drops the temporary file.
    void discard();

    QString errorString() const { return m_error; }

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
    bool m_committed = false;
    int m_mode = -1;
};
