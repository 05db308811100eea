#pragma once

#include <QString>

#include <functional>

// A file that no saved output may replace while the object stands: the
// database the program has open. An OutputFile whose target is a protected
// file (its name after following links, or the same file by device and
// inode) is refused before anything is written, with the refusal text the
// owner gives for that target.
class ProtectedFile
{
public:
    // refusal: the message for a target that is this file, given the
    // file's own path.
    using Refusal = std::function<QString(const QString &target)>;

    ProtectedFile(const QString &path, Refusal refusal);
    ~ProtectedFile();

    ProtectedFile(const ProtectedFile &) = delete;
    ProtectedFile &operator=(const ProtectedFile &) = delete;

    QString path() const { return m_path; }

    // True when target (a path as a writer would open it: links followed)
    // is this file.
    bool isTarget(const QString &target) const;

    // The refusal of the first protected file that target is; empty when
    // it is none of them.
    static QString refusalFor(const QString &target);

private:
    QString m_path; // absolute, links followed
    Refusal m_refusal;
};
