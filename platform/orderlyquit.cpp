#include "platform/orderlyquit.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

OrderlyQuit::OrderlyQuit(std::function<void()> onQuit, QObject *parent)
    : QObject(parent), m_onQuit(std::move(onQuit))
{
}

void OrderlyQuit::request()
{
    if (m_requested)
        return;
    m_requested = true;
    m_unwindDeadline = QDeadlineTimer(UnwindMs);
    finish();
}

void OrderlyQuit::finish()
{
    // Hiding a modal window ends its event loop; as a dialog it reports
    // "rejected". Its own reject and close handlers are not run, so none of
    // them can save or ask anything. A window that the code after it opens
    // is hidden the same way at the next round.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->setResult(QDialog::Rejected);
        modal->hide();
    }
    const bool inMainLoop = QThread::currentThread()->loopLevel() <= 1;
    if (!inMainLoop && !m_unwindDeadline.hasExpired()) {
        // Let the modal windows' loops return first.
        QTimer::singleShot(UnwindPollMs, this, &OrderlyQuit::finish);
        return;
    }
    // Back in the main loop, nothing that the quit function closes or frees
    // is in use by a modal window's loop any more.
    if (inMainLoop && m_onQuit)
        m_onQuit();
    // Ends every running event loop, the main one included; a loop started
    // from here on returns at once.
    QCoreApplication::exit(0);
}
