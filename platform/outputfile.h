#pragma once

#include <QFile>
#include <QString>

#include <memory>

// A file written under a temporary name in its target folder and renamed
// over the target only once it is complete, so a failed or interrupted
// write never leaves a half-written file under the user's name and never
// destroys the file that was there before.
//
// A target that is a symbolic link is written where the link points. A
// target that is not a regular file (a device, a pipe) is written in
// place: there is nothing to rename over it. A target that is a protected
// file (the open database, see ProtectedFile) is refused before anything
// is written.
class OutputFile
{
public:
    explicit OutputFile(const QString &target);
    ~OutputFile(); // removes the temporary file unless it was committed

    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // False when the target is refused or no temporary name could be
    // reserved in the target folder (missing folder, no write permission);
    // errorString() says why.
    bool isValid() const { return !m_temporary.isEmpty(); }
    // The name to write for writers that take a file name; commit() can
    // only check what those writers report and the final flush to disk.
    QString temporaryPath() const { return m_temporary; }
    QString targetPath() const { return m_target; }
    // Another name in the same folder for the file to be committed to;
    // false (errorString()) when that name is refused, and commit() then
    // refuses too.
    bool setTargetPath(const QString &target);

    // The temporary file opened for writing, for writers that take a
    // device. A write the system refuses stays recorded in the device, and
    // commit() refuses to rename after it. Null (errorString()) when the
    // file cannot be opened.
    QFile *device();

    // The permission bits the file gets at commit; by default those of the
    // file it replaces, or of a new file of the user.
    void setPermissions(unsigned mode) { m_mode = int(mode & 07777); }

    // Ends the writing: checks every write made through device(), flushes
    // the file to disk and closes it. commit() does this itself; a writer
    // of many files calls it as each one is done.
    bool complete();
    // Completes the file and renames it over the target. On any failure the
    // target stays as it was and errorString() gives the system's reason.
    bool commit();
    // Drops the temporary file.
    void discard();

    QString errorString() const { return m_error; }

private:
    bool finishDevice(int mode);
    // False (m_error) when the target is a protected file.
    bool allowed();

    QString m_target;
    QString m_temporary;
    QString m_error;
    std::unique_ptr<QFile> m_file;
    bool m_inPlace = false;
    bool m_complete = false;
    bool m_committed = false;
    int m_mode = -1;
};
