#pragma once

#include <QString>

// Qt's own texts (the file chooser, the print dialog, the standard buttons)
// in the program's language: loads Qt's translation for "P", "I", "E", "F"
// or "T" from Qt's translations folder, in place of the one loaded before.
// False when Qt has no translation for it; a code outside the five leaves
// Qt's English.
bool CarregaTraducoesQt(const QString &idioma);
