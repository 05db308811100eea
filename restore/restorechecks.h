#pragma once

#include <QString>

// The checks of a restore's source and destination paths, in the order the
// window runs them; the first that fails decides the result. Both paths are
// trimmed first.
enum class RestoreCheck {
    Ok,
    InvalidOrigin,      // the source does not contain "MOVIMENTOCAIXA.FDB" in upper case
    SourceNotFound,     // the source file does not exist
    SameAsDestination,  // source and destination are the same text, letter case counting
    InvalidDestination, // the destination less "MOVIMENTOCAIXA.FDB" (any case) is no folder
};

RestoreCheck checkRestorePaths(const QString &source, const QString &destination);

// The database file's name, which the source must contain.
inline constexpr const char *DatabaseFileName = "MOVIMENTOCAIXA.FDB";
