#pragma once

#include <QString>

// The page cache a Firebird database asks the engine for, stored in its
// header (what gfix -buffers writes). The engine reads it when it opens the
// file, so a change counts from the next time the database is opened.
//
// database is the connection's name for it: a path, or "host:path" on a
// server; the user must own the database or be SYSDBA.
bool DefinePaginasCache(const QString &database, const QString &usuario, const QString &senha, int paginas,
                        QString *erro);
