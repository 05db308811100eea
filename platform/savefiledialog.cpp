/*
 * A save dialog that, on accept, asks its callback which files the chosen name will write and then
 * asks once whether to replace those that already exist. Answering No keeps the dialog open. run()
 * returns the first selected name, or an empty text when cancelled.
 */
#include "platform/savefiledialog.h"

#include "platform/protectedfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filters, FilesWritten filesWritten)
    : QFileDialog(parent, caption, folder, filters), m_filesWritten(std::move(filesWritten))
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Qt's own question would name the file typed; this dialog asks about
    // the files written, and a native dialog would ask before it could.
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::DontUseNativeDialog);
}

QString SaveFileDialog::run()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return QString();
    return selectedFiles().constFirst();
}

QString SaveFileDialog::replaceQuestion(const QStringList &files)
{
    QStringList standing;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // Folders and files that ProtectedFile refuses are left out, so only a file the save would
        // really replace is named.
        if (info.exists() && !info.isDir() && ProtectedFile::refusalFor(file).isEmpty())
            standing << info.fileName();
    }
    if (standing.isEmpty())
        return QString();
    // The text is Qt's own, looked up in the QFileDialog context so it shows in the user's
    // language; two standing files a.pdf and b.pdf are listed one per line in its place holder.
    return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
        .arg(standing.join(QLatin1Char('\n')));
}

void SaveFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    // A folder opens in the dialog; anything else Qt checks as before.
    if (chosen.isEmpty() || QFileInfo(chosen.constFirst()).isDir() || !m_filesWritten) {
        QFileDialog::accept();
        return;
    }
    const QString question = replaceQuestion(m_filesWritten(chosen.constFirst(), selectedNameFilter()));
    // No is the default button. Any answer but Yes returns without the base accept(), so the
    // dialog stays open for another name.
    if (!question.isEmpty()
        && QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    QFileDialog::accept();
}
