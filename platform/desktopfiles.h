#pragma once

#include <QString>

// Opens a file the program wrote (a spreadsheet, a PDF) with the desktop's
// default program for it.
//
// Opening is skipped when it is switched off (tests do), when the variable
// KRV_NO_DESKTOP_OPEN is set, and when there is no desktop (the offscreen
// or minimal platform, or no display).
namespace DesktopFiles {

void setOpeningEnabled(bool enabled);
bool openingEnabled();
// Opening is not switched off (by setOpeningEnabled or KRV_NO_DESKTOP_OPEN),
// whether or not there is a desktop to open the file.
bool openingWanted();

// True when the desktop was asked to open the file with a program it has
// for the file's type; false when opening is off, there is no desktop, or
// the desktop names no program for the type (the caller then tells the
// user where the file is).
bool open(const QString &path);

// The desktop names a program for the file's type: an application whose
// desktop entry lists the type, or one that the user's or the system's
// mimeapps.list associates with it (less the removed associations), in the
// folders of the XDG base directories.
bool hasProgramFor(const QString &path);

// The folder a save dialog proposes: the user's documents folder when it is
// there, else the home folder (a folder that is not there would make the
// dialog propose its name as the file's).
QString saveFolder();

} // namespace DesktopFiles
