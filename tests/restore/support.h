#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// Helpers shared by the restore tests.

bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// The temporary files a copy into the folder could have left.
QStringList copyLeftovers(const QString &folder);

// The database engine holding a database file open: isql-fb connected to it
// in embedded mode, until stop() or the object goes.
class EngineHolder
{
public:
    ~EngineHolder();
    // True once the engine holds the file (its lock is on it).
    bool start(const QString &databasePath);
    void stop();

private:
    QProcess m_isql;
};

// The krv stand-in program (a program file named krv with krv's close-request
// window). Options: "--modal" shows a modal dialog with a nested message
// box, "--database PATH" holds a database open.
class StandIn
{
public:
    StandIn();
    ~StandIn();
    // Another program to run the same way, from the given folder.
    void setProgram(const QString &program) { m_program = program; }
    void setWorkingDirectory(const QString &folder) { m_process.setWorkingDirectory(folder); }
    qint64 processId() const { return m_process.processId(); }
    // Starts it and waits until it reports that it is ready.
    bool start(const QStringList &arguments = {}, const QProcessEnvironment &environment =
                                                     QProcessEnvironment::systemEnvironment());
    bool waitForEnd(int milliseconds);
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    // Everything it printed so far.
    QString output();

private:
    QProcess m_process;
    QString m_program;
    QString m_output;
};

// Files a restore must not put in place of the live database, made from the
// shipped database or from nothing, each with what the database-file check
// says of it.
struct NotADatabaseSample
{
    const char *name;
    QByteArray bytes;
    int check; // a DatabaseFileCheck
};
QList<NotADatabaseSample> notADatabaseSamples();
// The bytes of a database made from a fixture script: a backup that differs
// from a fresh copy of the shipped database.
QByteArray backupDatabaseBytes();

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int milliseconds);
