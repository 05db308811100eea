#pragma once

#include "core/textocontrole.h"

#include <QList>

class QLabel;
class QWidget;

// Sets the captions and hints of a window's controls from its texts table
// in a language; the row named after the window sets its title (as
// TituloTela gives it). A text's "\r" line breaks become real ones.
void AplicaTextos(QWidget *janela, const QList<TextoControle> &textos, const QString &idioma);

// A "\r"-broken text as a widget shows it.
QString TextoTela(const QString &texto);

// A text as a title shows it: a title bar holds one line, so each line
// break of the text, with the blanks about it, becomes one space
// ("Sélectionnez l´emplacement\rpour la sauvegarde"). The titles the
// windows set (their own, their dialogs', message boxes' and file
// choosers') go through it.
QString TituloTela(const QString &texto);

// Shows a text of several lines ("\r" breaks) in the label with room for
// the accents of capitals: the windows' font steps its lines by less than
// an accented capital ("CRÍTICAS") stands tall, so the lines step by what
// the text's own glyphs need instead, a clear pixel row between the lowest
// of one line and the highest of the next. Leading blanks stay.
void TextoEntrelinhado(QLabel *rotulo, const QString &texto);

// Moves and sizes the controls found under janela by their object names to
// their places in a language (column P for a code outside the five).
void AplicaPosicoes(QWidget *janela, const QList<PosicaoControle> &posicoes, const QString &idioma);
