/*
 * Each message goes to the test hook when one is set, and otherwise into a modal message box.
 */
#include "restore/pellummessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
PellumMessageHook &messageHook()
{
    static PellumMessageHook hook;
    return hook;
}
} // namespace

void setPellumMessageHook(PellumMessageHook hook)
{
    messageHook() = std::move(hook);
}

void pellumMessage(QWidget *parent, const QString &text)
{
    if (messageHook()) {
        messageHook()(text);
        return;
    }
    QString shown = text;
    // The hook gets the text untouched; only the box turns each \r into \n.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), shown,
                    QMessageBox::Ok, parent);
    box.exec();
}
