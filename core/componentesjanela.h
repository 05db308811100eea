#pragma once

#include "core/formatavalor.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>

class QAbstractButton;
class QAbstractItemModel;
class QCloseEvent;
class QLabel;
class QLineEdit;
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

// The row header of a grid: a marker at the current row and no row
// numbers, which a narrow header would cut.
class IndicadorLinha : public QHeaderView
{
    Q_OBJECT

public:
    explicit IndicadorLinha(QTableView *grade);

    void setSelectionModel(QItemSelectionModel *selecao) override;

protected:
    void paintSection(QPainter *pintor, const QRect &area, int linha) const override;

private:
    QPointer<QTableView> m_grade;
};

// Puts the row marker in the grid's row header, 12 pixels wide; the rows
// keep their height.
void IndicadorDeLinha(QTableView *grade);

// A read-only grid over a model: whole rows selected, rows 18 pixels high
// behind a narrow row marker, the vertical scroll bar always shown, titles
// that do not light up with the selection.
QTableView *GradeDados(QWidget *pai, const char *objeto, QAbstractItemModel *modelo,
                       QAbstractItemView::SelectionMode selecao);

// The row becomes the grid's current row and its only selected one, in
// sight, as a click on it makes it (the column stays): after a record
// navigator's step the row drawn selected is the row the step went to.
void SelecionaSoALinha(QTableView *grade, int linha);

// Keeps every column of the grid at least as wide as its title needs (a
// bold title and its sort marker included): checked once the window has
// laid the grid out and again after every change of a title, so a width set
// with the title does not cut it.
void ColunasCabemTitulos(QTableView *grade);

// Keeps the column at least as wide as its longest value needs in the
// grid's font, bold (an amount column "-999.999.999,99", a date "30/12/2024"),
// besides its title, and as wide as the widest value its rows show when
// that is wider (sums and balances past the longest entry); checked with
// the titles and whenever the rows change. An empty text drops the
// column's value.
void ColunaCabeValor(QTableView *grade, int coluna, const QString &maiorValor);

// Keeps the columns of the grid up to ultima (-1: all) whole in sight
// beside its vertical scroll bar (the room kept free whether the bar shows
// or not): when they need more, the named column, a description, gives up
// what it can down to what its own title needs, then the columns with the
// most to spare, and when they still need more the named column gives up
// the rest, its title shortened. -1 names none. Checked with the titles,
// after every change of a title or of the widths that comes with one.
void ColunasEmVista(QTableView *grade, int cede, int ultima = -1);

// The longest amount an entry holds: the grids' and totals' room is made
// for it at least, and grows for a sum or a balance that is longer.
inline QString MaiorValor()
{
    return MaiorValorLancamento();
}

// The width an amount's text takes in the font: never less than the
// longest amount an entry holds.
int LarguraValor(const QFontMetrics &fonte, const QString &texto);

// The text of the column that is widest in the font among its rows (the
// lowest and the highest of a column of numbers; of a dataset's column of
// dates too, taken from its stored values) when it is longer than amostra
// (MaiorValor: a sum or a balance past any entry); empty otherwise.
QString MaiorTextoColuna(const QAbstractItemModel *modelo, int coluna, const QFont &fonte, const QString &amostra);

// The width a cell of the grid needs to show the text whole.
int LarguraCelula(const QTableView *grade, const QFont &fonte, const QString &texto);
// The width a cell needs to show a value of the rows whole, and the others
// of its length (other digits kern a little otherwise); 0 for no text.
int LarguraCelulaLinhas(const QTableView *grade, const QFont &fonte, const QString &texto);

// An input of at most maximo characters, upper case (Maiusculas) unless
// told otherwise; the caller places it.
QLineEdit *CampoTexto(QWidget *pai, const char *objeto, int maximo, bool maiusculo = true);

// Makes an input hold upper case whatever way its text came: typed, pasted
// or set by the program; the cursor stays where it was.
void Maiusculas(QLineEdit *campo);

// A close that the window manager asks for (the title bar's close button,
// Alt+F4) leaves a window the way its exit button does, with the same
// checks: the button is pressed, once the close event is over, when it is
// enabled; the window stays otherwise. True when the event was such a
// close (the caller's close handler then returns); false for a close made
// by the program itself (the exit button's own), left to the caller.
bool SaiPeloBotao(QCloseEvent *evento, QAbstractButton *sair);

// Closes the popups a dialog that has closed left open: the completion list
// of a file dialog whose file was typed and chosen by Enter stays open
// after the dialog, and would swallow the next click (on any button) to
// close itself.
void FechaPopupsRestantes();
