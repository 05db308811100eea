// The data module's helpers that work on windows. They belong to the window
// library: the data module declares them under the names every window
// calls, and they hand over to the window helpers of core.

#include "core/arquivoexcel.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/titulogrid.h"

QString TdmPrincipal::SelecionaArquivoExcel(QWidget *parent)
{
    return ::SelecionaArquivoExcel(parent);
}

void TdmPrincipal::VoltaTituloGrid(DataSetModel *grade, QTableView *visao)
{
    ::VoltaTituloGrid(grade, visao);
}

void TdmPrincipal::MudaCorEdit(QWidget *controle)
{
    ::MudaCorEdit(controle);
}

void TdmPrincipal::VoltaCorEdit(QWidget *controle)
{
    ::VoltaCorEdit(controle);
}
