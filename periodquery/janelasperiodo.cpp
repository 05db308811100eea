/*
 * Registers the period query window under its key, with the main window as its parent.
 */
#include "periodquery/janelasperiodo.h"

#include "periodquery/frmmovimentoconsultaperiodo.h"

void RegistraJanelasPeriodo(const RegistraJanela &registra)
{
    registra(QStringLiteral("MovimentopPerodo1"), [](QWidget *principal) -> QDialog * {
        return CriaMovimentoConsultaPeriodo(principal);
    });
}
