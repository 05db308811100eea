#pragma once

#include <QString>

// Program-wide values set during start-up and read everywhere.

// Folder of the running program file, with a trailing "/".
extern QString PastaPrograma;
// Program version, "2.72.00" once the connection is up; empty before.
extern QString VersaoSistema;
// Interface language: "P", "I", "E", "F" or "T".
extern QString IdiomaAtual;

// The register the lookup dialog in progress searches: "C" accounts, "O"
// categories, "S" subcategories; a register that saved something while it
// was open turns it into "CC", "OC" or "SC", so that leaving it refreshes
// the lookup's list. Every caller of the lookup sets it first.
extern QString OrigemPesquisa;

// The row counter of the report being laid out, for the alternating shading
// of its detail rows; every listing sets it back to 1 after its summary.
extern int LinhaRelatorio;

// "/ " and the page count of the report being shown, set once the report
// has been prepared.
extern QString TextoTotalPaginas;

// The version this program brings the database up to.
inline constexpr const char *VersaoPrograma = "2.72.00";
