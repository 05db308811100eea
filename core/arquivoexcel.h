#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// "S" when the last spreadsheet file choice was given up or refused, empty
// otherwise.
extern QString CancelaExcel;

// Lets the user choose the file a spreadsheet export writes (proposed:
// "Excel.xlsx" in the user's documents folder, or the home folder when
// there is none, then the last name chosen) and returns it; CancelaExcel
// tells whether the export goes on. Refused, each with its message in the
// current language: a cancelled choice; a name without ".XLS" in it (any
// case; ".xlsx" passes); an existing file that cannot be opened for writing
// or that the spreadsheet program holds open (its lock file ".~lock.NAME#"
// stands beside it). Any other existing file is replaced only when the user
// says so; otherwise the dialog comes back. A file that passes is left
// unchanged.
QString SelecionaArquivoExcel(QWidget *parent = nullptr);

// Opens a spreadsheet the program wrote with the desktop's program for it;
// when none opens it (no desktop, no program for the file), tells the user
// where the file is. Nothing happens while opening is switched off.
void AbrePlanilhaGravada(const QString &arquivo);

// A script answers the save dialog instead of the window: it gets the
// proposed name and the filter and returns the chosen path, or no value for
// a cancelled dialog. An empty script shows the real dialog again.
using RoteiroArquivoExcel =
    std::function<std::optional<QString>(const QString &proposto, const QString &filtro)>;
void DefineRoteiroArquivoExcel(RoteiroArquivoExcel roteiro);
