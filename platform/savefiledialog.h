#pragma once

#include <QFileDialog>
#include <QStringList>

#include <functional>

// The save dialog of every file the program writes under a name the user
// chose. The name typed is not always the file written: a type may add its
// extension to it, or write one file per page beside it. So the dialog asks
// whether to replace the files the save will write, once, with Qt's own
// question in the user's language, and never about a name that is not
// written; No leaves the dialog open for another name. A file that no save
// may replace (the open database) is not asked about: its writer refuses
// it with its own message.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // The files a save to the chosen name writes, given the name filter
    // chosen with it.
    using FilesWritten = std::function<QStringList(const QString &chosen, const QString &nameFilter)>;

    SaveFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filters,
                   FilesWritten filesWritten);

    // Runs the dialog; the chosen name, or an empty text when cancelled.
    QString run();

    // The question asked before the files are replaced; empty when none of
    // them stands.
    static QString replaceQuestion(const QStringList &files);

public slots:
    void accept() override;

private:
    FilesWritten m_filesWritten;
};
