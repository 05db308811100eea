#pragma once

// What the krv stand-ins share: a line on standard output the tests read,
// and a dialog that says when its own cancel and close handlers run.

#include <QCloseEvent>
#include <QDialog>
#include <QString>

#include <cstdio>

inline void report(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class WatchedDialog : public QDialog
{
public:
    using QDialog::QDialog;
    void reject() override
    {
        report(QStringLiteral("reject handler ran"));
        QDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        report(QStringLiteral("close handler ran"));
        QDialog::closeEvent(event);
    }
};
