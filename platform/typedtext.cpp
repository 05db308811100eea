/*
 * Decides what a key press or input method event types. Chords (Meta, or Alt without Ctrl) and
 * Ctrl editing keys give nothing. So does text whose first character is not printable.
 */
#include "platform/typedtext.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

bool printable(const QString &text)
{
    // Only the first character is tested.
    return !text.isEmpty() && text.at(0).isPrint();
}

// Ctrl (with or without Shift) edits (copy, paste, select all, undo); it
// types nothing whatever text the key carries.
bool editingKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers held = key->modifiers();
    return (held & Qt::ControlModifier) && !(held & Qt::AltModifier);
}

} // namespace

namespace TypedText {

bool isChord(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers held = key->modifiers();
    // Ctrl+Alt is not a chord, so its text is typed the way AltGr's would be; Alt+Shift still is a
    // chord.
    if (held & Qt::MetaModifier)
        return true;
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier);
}

bool isChordOnCharacter(const QKeyEvent *key)
{
    return isChord(key) && printable(key->text());
}

QString of(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (isChord(key) || editingKey(key) || !printable(key->text()))
            return QString();
        return key->text();
    }
    case QEvent::InputMethod: {
        // An input method commit skips the chord and Ctrl tests; an empty commit gives empty text.
        const QString commit = static_cast<const QInputMethodEvent *>(event)->commitString();
        return printable(commit) ? commit : QString();
    }
    default:
        return QString();
    }
}

} // namespace TypedText
