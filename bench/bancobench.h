#pragma once

#include "core/dmprincipal.h"

#include <QString>

#include <memory>

// The generated book the period query's benchmarks share: a copy of the
// shipped database, upgraded, with EntryGenerator's entries, kept at path
// for the next run.

// The data module on the file, as the program starts it (its connection
// file written beside it); none when the start-up fails.
std::unique_ptr<TdmPrincipal> IniciaModuloBench(const QString &path);

// Makes the file with rows entries when it is missing; false when that
// fails (told on the standard output).
bool GaranteBancoBench(const QString &path, int rows);
