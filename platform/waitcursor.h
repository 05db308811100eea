#pragma once

// The wait cursor over the whole program while a long action runs (a
// report or a spreadsheet built, a query run), and the default cursor back
// when it ends, also when it fails, is cancelled or throws.
//
// A modal window the action opens while it runs (a message, the report's
// preview, a file choice) shows the default cursor while it stands, since
// the user works in it; the wait cursor comes back when it closes. Guards
// nest: the default cursor comes back when the outermost ends.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Whether a wait is running.
    static bool active();
};
