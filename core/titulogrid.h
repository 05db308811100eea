#pragma once

#include <QString>

class DataSetModel;
class QTableView;

// A sorted grid marks the sorted column's title with " >" (ascending) or
// " <" (descending) after the name. Without the marker the title is what
// stands before it, less the one character just before it (the blank): "Nome >"
// becomes "Nome", a title that starts with the marker becomes empty. A title
// without a marker stays as it is; ">" is looked for first, then "<".
QString TituloSemMarcador(const QString &titulo);

// Takes the marker off every column title of the grid's model and, when the
// view is given, sets its header font back to normal (not bold, italic,
// underlined or struck out).
void VoltaTituloGrid(DataSetModel *grade, QTableView *visao = nullptr);
