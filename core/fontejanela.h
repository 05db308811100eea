#pragma once

#include <QFont>
#include <QString>

// The windows are laid out for Tahoma. Debian's fonts-wine brings a Tahoma
// of the same measures (tahoma.ttf, tahomabd.ttf) into a folder fontconfig
// does not read: the program loads it from there, or from its own folder,
// when the system does not list the family.

// The windows' font family, "Tahoma", loaded on the first call when the
// system does not know it. Without the files Qt stands another family in.
QString FamiliaJanelas();

// True when the windows' family is known (listed or loaded from its files).
bool FonteJanelasDisponivel();

// The windows' font at a height in pixels.
QFont FonteJanela(int pixels, bool negrito = false);

// Makes the windows' font, 11 pixels high, the application's font: every
// window and dialog that sets no font of its own uses it.
void DefineFonteJanelas();
