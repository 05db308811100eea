#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Plays the user of the save dialog that the code under test opens while
// the script stands: picks the name filter (when one is given), types the
// name and accepts; answers every question asked over the dialog in turn
// from the answers given (No once they run out) and keeps its text; a
// dialog still open after a No is cancelled.
class SaveDialogScript : public QObject
{
public:
    explicit SaveDialogScript(QString name, QString nameFilter = QString(),
                              QList<QMessageBox::StandardButton> answers = {})
        : m_name(std::move(name)), m_nameFilter(std::move(nameFilter)), m_answers(std::move(answers))
    {
        next();
    }

    QStringList questions;  // the questions' texts, in the order asked
    int dialogs = 0;        // save dialogs answered with the name

private:
    // A fresh single shot each time: the dialog and its questions run
    // nested event loops inside the step that opened them.
    void next() { QTimer::singleShot(5, this, [this] { step(); }); }

    void step()
    {
        next();
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            questions << box->text();
            const auto answer = m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
            QAbstractButton *button = box->button(answer);
            (button ? button : box->buttons().constFirst())->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (m_typed) {
                dialog->reject();
                return;
            }
            m_typed = true;
            ++dialogs;
            if (!m_nameFilter.isEmpty())
                dialog->selectNameFilter(m_nameFilter);
            dialog->selectFile(m_name);
            static_cast<QDialog *>(dialog)->accept();
        }
    }

    QString m_name;
    QString m_nameFilter;
    QList<QMessageBox::StandardButton> m_answers;
    bool m_typed = false;
};
