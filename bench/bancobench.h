#pragma once

#include "core/dmprincipal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QSqlQuery;
struct DataModuleFixture;

// What the benchmarks share.

// The time since t started, in ms.
double MsDesde(const QElapsedTimer &t);
// The time work takes, in ms.
double MsDe(const std::function<void()> &work);

// The Firebird lock folder, unless FIREBIRD_LOCK names one already; before
// the first connection.
void DefineTravaFirebird(const char *pasta);

// A picture's bytes: a fixed pattern of that size.
QByteArray ImagemBench(int bytes);

// The fixture's data module started on its fresh database; false, told on
// the standard output, when it does not start.
bool IniciaFixtureBench(DataModuleFixture &fixture);

// rows runs of the prepared statement sql in one transaction, liga binding
// the values of row i (from 0); false with the error when one fails (all
// rolled back).
bool InsereLinhasBench(QSqlDatabase db, const QString &sql, int rows,
                       const std::function<void(QSqlQuery &ins, int i)> &liga, QString *error);

// The generated book the period query's benchmarks share: a copy of the
// shipped database, upgraded, with EntryGenerator's entries, kept at path
// for the next run.

// A database as the benchmarks name it: a local file made absolute, or a
// server's "host:path" (or "host/port:path") kept as written.
QString CaminhoBancoBench(const QString &nome);
// The file of such a name (the path after "host:" on the server).
QString ArquivoBancoBench(const QString &nome);

// The data module on the file, as the program starts it (its connection
// file written beside it); none when the start-up fails.
std::unique_ptr<TdmPrincipal> IniciaModuloBench(const QString &path);

// Makes the file with rows entries when it is missing; false when that
// fails (told on the standard output).
bool GaranteBancoBench(const QString &path, int rows);
