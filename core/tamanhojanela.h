#pragma once

class QLabel;
class QWidget;

// Fixes a window laid out by its layout at the size its contents need now
// (its texts in the current language set), never smaller than it stands.
// A window of fixed size is not resizable: the window manager draws no
// resize handle along its bottom edge, as for the windows of a fixed
// design size.
void FixaTamanhoJanela(QWidget *janela);

// Gives a label of one line the room above its text that the marks of the
// accented capitals need ("PORTUGUÊS", "NÃO"): in the windows' Tahoma they
// rise above the font's ascent, and a label only as high as its font cuts
// them off. Called once the label has its font.
void ReservaAcentos(QLabel *rotulo);
