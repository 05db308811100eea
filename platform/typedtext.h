#pragma once

#include <QString>

class QEvent;
class QKeyEvent;

// What a key press or an input method types into a field, read in one
// place for every field and every box with a key rule.
//
// A key held with Alt or Meta types nothing: it looks for a menu's or a
// button's shortcut. AltGr, with which some keyboards type characters,
// reaches the program without Alt (or, on some systems, as Ctrl+Alt) and
// types as usual. A letter composed with a dead key comes as the input
// method's commit, not as a key press, and is typed like any other.
namespace TypedText {

// A key held with Alt or Meta (Ctrl+Alt together stands for AltGr).
bool isChord(const QKeyEvent *key);

// A chord on a key that carries a printable character: what a field would
// otherwise take as typed.
bool isChordOnCharacter(const QKeyEvent *key);

// The characters the event types: a key press's text or an input method's
// commit. Empty for a chord, for a key that types no printable character
// (Enter, Tab, the arrows, Ctrl's editing keys) and for any other event.
QString of(const QEvent *event);

} // namespace TypedText
