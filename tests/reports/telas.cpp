// Pictures for a look by hand: the print dialog in both modes and two
// languages as PNG, and both reports of a query filled by hand as PDF
// (pdftoppm makes pictures of their pages). Usage: telas_relatorios FOLDER

#include "consultateste.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "periodquery/acoesperiodo.h"
#include "platform/report/reportexport.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"
#include "reports/relmovimentoconsultaperiodo.h"
#include "reports/relmovimentoprevistorealizado.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    auto listagem = ConsultaTeste::listagem();
    ConsultaAtual consulta;
    consulta.listagem = listagem.get();
    for (const char *idioma : {"P", "I"}) {
        IdiomaAtual = QLatin1String(idioma);
        for (const char *modo : {"", "P"}) {
            ModoSomenteExcel = QLatin1String(modo);
            Tfrm_SelRelMovimentoPrevistoRealizado d(consulta);
            d.show();
            app.processEvents();
            d.grab().save(pasta + QStringLiteral("/dialogo-%1%2.png").arg(QLatin1String(idioma), QLatin1String(modo)));
        }
    }
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.contendo = QStringList{QStringLiteral("ALUGUEL"), QString(), QStringLiteral("LOJA")};
    QList<ConsultaTeste::Linha> linhas;
    for (int i = 0; i < 60; ++i)
        linhas << ConsultaTeste::linhas().at(i % 4);
    for (const char *idioma : {"P", "I"}) {
        const ConsultaImpressa c = ConsultaTeste::impressa(QLatin1String(idioma), filtro, linhas);
        TfrmRelMovimentoConsultaPeriodo l(c);
        TextoTotalPaginas = TextoPaginas(l.qrp_RelMovimentoConsultaPeriodo.prepare());
        ReportExport::save(l.qrp_RelMovimentoConsultaPeriodo, ReportFormat::Pdf,
                           pasta + QStringLiteral("/listagem-%1.pdf").arg(QLatin1String(idioma)));
        Tfrm_RelMovimentoPrevistoRealizado p(c);
        TextoTotalPaginas = TextoPaginas(p.qrp_RelMovimentoPrevistoRealizado.prepare());
        ReportExport::save(p.qrp_RelMovimentoPrevistoRealizado, ReportFormat::Pdf,
                           pasta + QStringLiteral("/comparativo-%1.pdf").arg(QLatin1String(idioma)));
    }
    return 0;
}
