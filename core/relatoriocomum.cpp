#include "core/relatoriocomum.h"

#include "core/globals.h"
#include "platform/report/report.h"

QString TextoPaginas(int paginas)
{
    return QStringLiteral("/ ") + QString::number(paginas);
}

void SombreiaLinhas(ReportBand *detalhe)
{
    detalhe->color = CorLinhaImpar;
    detalhe->alternateColor = CorLinhaPar;
}

void AcompanhaLinhaRelatorio(const ReportContext &contexto)
{
    LinhaRelatorio = contexto.detailCount;
}

void MostraTotalPaginas(ReportItem *rotulo)
{
    rotulo->onPrint = [](ReportItem &, QString &texto, const ReportContext &contexto) {
        TextoTotalPaginas = TextoPaginas(contexto.pageCount);
        texto = TextoTotalPaginas;
    };
}
