#pragma once

#include <QString>

// Program-wide values set during start-up and read everywhere.

// Folder of the running program file, with a trailing "/".
extern QString PastaPrograma;
// Program version, "2.72.00" once the connection is up; empty before.
extern QString VersaoSistema;
// Interface language: "P", "I", "E", "F" or "T".
extern QString IdiomaAtual;

// The version this program brings the database up to.
inline constexpr const char *VersaoPrograma = "2.72.00";
