#pragma once

#include <QAbstractItemView>
#include <QStyle>

class QAbstractItemModel;
class QLabel;
class QTableView;
class QToolButton;
class QWidget;

// The small pieces the windows are built of, made the same way everywhere.

// A tool-bar button: flat, the icon over its caption, out of the tab order,
// at (x, 2) with the given size.
QToolButton *BotaoBarra(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x, int largura,
                        int altura);

// A small icon button beside a field (look-ups, run, cancel), out of the tab
// order; the caller places it.
QToolButton *BotaoPequeno(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone);

// A caption of one line at (x, y).
QLabel *Rotulo(QWidget *pai, const char *objeto, int x, int y, int largura, int altura = 16);

// A read-only grid over a model: whole rows selected, rows 18 pixels high
// behind a narrow row marker, the vertical scroll bar always shown, titles
// that do not light up with the selection.
QTableView *GradeDados(QWidget *pai, const char *objeto, QAbstractItemModel *modelo,
                       QAbstractItemView::SelectionMode selecao);
