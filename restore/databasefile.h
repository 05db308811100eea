#pragma once

#include <QByteArray>
#include <QString>

// Whether a file is a database the embedded engine can attach, told from
// its bytes alone (pellum links no database library): the first page must
// be a database header page of the on-disk structure the engine reads.
//
// The header page, in the machine's byte order, as the engine writes it:
//   offset  0, 1 byte:   page type, 1 for the header page
//   offset 16, 2 bytes:  page size, a power of two from 1024 to 32768
//   offset 18, 2 bytes:  on-disk structure (ODS) major version, with the
//                        Firebird flag 0x8000 set
//   offset 64, 2 bytes:  ODS minor version
// The Firebird 3 engine attaches ODS 12.0 and 12.2 and refuses any other
// (12.1 and 12.3 included). The file is made of whole pages.
enum class DatabaseFileCheck {
    Ok,
    Unreadable,         // cannot be opened or read, or is no regular file
    Empty,
    NotADatabase,       // the first bytes are no database header page
    Truncated,          // shorter than its header page, or not whole pages
    UnsupportedVersion, // a database header of an ODS the engine does not read
};

namespace DatabaseFile {

inline constexpr int HeaderPageType = 1;
inline constexpr int MinPageSize = 1024;
inline constexpr int MaxPageSize = 32768;
inline constexpr quint16 FirebirdFlag = 0x8000;
inline constexpr quint16 OdsMajor = 12;
inline constexpr quint16 OdsMinors[] = {0, 2};
// Where the header fields are.
inline constexpr int PageTypeAt = 0;
inline constexpr int PageSizeAt = 16;
inline constexpr int OdsMajorAt = 18;
inline constexpr int OdsMinorAt = 64;
inline constexpr int HeaderFieldsSize = 66;

// Checks the first bytes of a file of fileSize bytes.
DatabaseFileCheck checkHeader(const QByteArray &firstBytes, qint64 fileSize);

// Checks the file at path. On anything but Ok, error (when given) says why,
// in English, for the log of a test.
DatabaseFileCheck check(const QString &path, QString *error = nullptr);

} // namespace DatabaseFile
