#pragma once

#include <functional>

class QApplication;
class QMainWindow;

// How the main program runs, shared by main() and the test stand-in that
// must start exactly as krv does.
struct KrvRun
{
    // Called once the main window is on the screen, before the event loop
    // runs (the stand-in opens its windows from there).
    std::function<void(QMainWindow *mainWindow)> mainWindowShown;
};

// Loads the data module (connect and upgrade; the user is told when the
// program cannot go on), takes the termination signals once the database is
// attached, shows the main window, answers the restore program's close
// request and runs the event loop. A termination signal or a close request
// ends it in order: modal windows cancelled, the main window closed, the
// event loop ended, the database closed. Returns the program's exit code.
int runKrv(QApplication &app, const KrvRun &run = {});

// Registers the windows the main window's items open (the registers, the
// settings and the tools); runKrv does it before it makes the main window.
void RegistraJanelas();
