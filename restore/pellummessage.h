#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message of pellum goes through this one function: a plain modal
// message dialog with an OK button, titled with the application title
// ("Pellum"); "\r" in the text is a line break.
void pellumMessage(QWidget *parent, const QString &text);

// Tests put a function here that receives each message's text (as given,
// with its "\r") instead of the dialog being shown. An empty function
// shows the dialog again.
using PellumMessageHook = std::function<void(const QString &text)>;
void setPellumMessageHook(PellumMessageHook hook);
