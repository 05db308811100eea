#pragma once

#include "periodquery/consultaperiodo.h"

#include <QList>
#include <QString>

class ClientDataSet;
class TdmPrincipal;

// The eighteen summaries of the period query's last run, without windows.
// They read the current query (the last run's filter, its listing and the
// listing's current row), never the screen.

// The statement of a kind (1 to 18) over the last run's filter: fixed
// fragments, every value the user typed or chose bound. False, with the
// reason, when the filter lacks a value the statement needs.
bool SqlResumoNaConsulta(int tipo, const ConsultaAtual &consulta, InstrucaoSql &instrucao, QString &erro);

// Builds a kind into the data module's cds_Resumos: the index name
// cleared, UltimoTipoResumo set before the run, the statement opened, the
// date kinds positioned on the date of the listing's current row, and the
// summary state's rows read in that order. On failure cds_Resumos is left
// open and empty, the rows cleared, erro holds the database's text (or the
// code the statement lacks) and UltimoTipoResumo is 0 again: no kind counts
// as built, so the same kind's button builds it again.
bool AbreResumoNaConsulta(TdmPrincipal &dm, ConsultaAtual &consulta, int tipo, QString &erro);

// The rows of cds_Resumos in its current order (the grid's); its current
// row is put back.
QList<LinhaResumo> LeLinhasResumo(ClientDataSet *resumos);
