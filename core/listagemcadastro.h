#pragma once

#include "core/relcadastros.h"

#include <QString>

class ClientDataSet;
class QWidget;

// The Imprimir button of a register window: the list of the register's
// dataset in its current order, under the sort order in words (the grid's
// hint), counted once for "page X / N" and shown in the modal preview.
// The dataset's controls are held while it runs and its current row is
// restored afterwards.
void ImprimeCadastro(TipoCadastro tipo, ClientDataSet *dados, const QString &ordem,
                     QWidget *parent = nullptr);

// The Excel button of a register window: asks for the file, writes the
// register's dataset in its current order under the sort order in words
// (the grid's hint), tells the user when the file could not be written and
// opens it with the desktop's program otherwise. The dataset's controls are
// held while it runs and its current row is restored afterwards. True when
// the file was written.
bool ExportaCadastroExcel(TipoCadastro tipo, ClientDataSet *dados, const QString &ordem,
                          QWidget *parent = nullptr);
