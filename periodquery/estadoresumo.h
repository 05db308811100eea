#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

#include <optional>

// One row of the summary on screen: the eleven columns of cds_Resumos. A
// sum with no entry behind it is null, kept apart from 0,00 (shown empty).
struct LinhaResumo
{
    QString DIAMESANO;      // "dd/MM/yyyy", "MM/yyyy" or "yyyy" by the kind; a filler otherwise
    QString DATORD;         // the same date as yyyyMMdd, as far as the row's unit goes
    int CONTA = 1;          // the account (kinds 10-18)
    int SUBCATEG = 1;       // the subcategory (kinds 4 and 13)
    int CATEG = 1;          // the category (kinds 5 and 14)
    QString DESOCO;         // the subcategory's, category's or account's name
    std::optional<Money> DEBITO, CREDITO, SALDO, SALDOMOV, SALDOEFE;
};

// The summary on screen as the print, the spreadsheet and the report forms
// read it. The summaries write it after every build and every title click;
// nothing else does.
struct EstadoResumo
{
    // The index the grid is sorted by ("DIA_ASC", "CONTA_DESC", ...; empty
    // for kinds 6 to 9) and the title, without its marker, of the column
    // sorted on.
    QString OrdemResumo;
    QString TituloResumoOrdenado;
    // The sort caption (the summary grid's hint).
    QString legenda;
    // The rows in the grid's order.
    QList<LinhaResumo> linhas;
};
