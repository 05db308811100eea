#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The texts of pellum's window and messages in its five languages:
// "P" Portuguese (the design texts), "I" English, "E" Spanish, "F" French
// and "T" Italian. "\r" in a message is a line break.
enum class PellumText {
    Caption,
    SourceGroup,
    SourceHint,
    SourceBrowseHint,
    DestinationGroup,
    DestinationHint,
    DestinationBrowseHint,
    RestoreButton,
    RestoreHint,
    ExitButton,
    ExitHint,
    Warning1,
    Warning2,
    Warning3,
    InvalidOrigin,       // the source path does not name MOVIMENTOCAIXA.FDB
    SourceNotFound,      // the source file does not exist
    SameAsDestination,   // source and destination are the same text
    InvalidDestination,  // the destination folder does not exist
    KrvClosing,          // krv is running and will be closed
    KrvNotClosed,        // krv did not close by itself
    CopyDone,
    CopyFailed,
};

// The language of the window for a locale: Portuguese "P", Spanish "E",
// French "F", Italian "T", anything else English "I". The program passes
// the system's default language.
QChar pellumLanguage(const QLocale &locale = QLocale::system());

// The text of an element in a language ("P", "I", "E", "F" or "T"); any
// other language gives the design (Portuguese) text.
QString pellumText(PellumText element, QChar language);
