// Pictures for a look by hand: the print dialog in both modes and two
// languages as PNG, and both reports of a query filled by hand as PDF
// (pdftoppm makes pictures of their pages), and every printed form of the
// summaries over a summary filled by hand as PDF.
// Usage: telas_relatorios FOLDER

#include "consultateste.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "periodquery/acoesperiodo.h"
#include "platform/report/reportexport.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"
#include "reports/relmovimentoconsultaperiodo.h"
#include "reports/relmovimentoprevistorealizado.h"
#include "reports/relresumo.h"
#include "reports/relresumotexts.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Every file is written to the first argument's folder, or to the current folder when none is
    // given.
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    auto listagem = ConsultaTeste::listagem();
    ConsultaAtual consulta;
    // Only a raw pointer is handed over, so the dataset owned by listagem must outlive each dialog
    // built on this query.
    consulta.listagem = listagem.get();
    // Four pictures, languages P and I, each in print mode (empty) and spreadsheet-only mode (P):
    // for example dialogo-I.png and dialogo-IP.png.
    for (const char *idioma : {"P", "I"}) {
        IdiomaAtual = QLatin1String(idioma);
        for (const char *modo : {"", "P"}) {
            ModoSomenteExcel = QLatin1String(modo);
            Tfrm_SelRelMovimentoPrevistoRealizado d(consulta);
            d.show();
            // Handles the pending events from show() before grabbing the picture.
            app.processEvents();
            d.grab().save(pasta + QStringLiteral("/dialogo-%1%2.png").arg(QLatin1String(idioma), QLatin1String(modo)));
        }
    }
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.contendo = QStringList{QStringLiteral("ALUGUEL"), QString(), QStringLiteral("LOJA")};
    QList<ConsultaTeste::Linha> linhas;
    // Sixty rows cycle the four sample entries, fifteen of each.
    for (int i = 0; i < 60; ++i)
        linhas << ConsultaTeste::linhas().at(i % 4);
    for (const char *idioma : {"P", "I", "E", "F", "T"}) {
        const ConsultaImpressa c = ConsultaTeste::impressa(QLatin1String(idioma), filtro, linhas);
        TfrmRelMovimentoConsultaPeriodo l(c);
        // TextoTotalPaginas is one global, so it is set from each report's own prepare() just
        // before that report is saved.
        TextoTotalPaginas = TextoPaginas(l.qrp_RelMovimentoConsultaPeriodo.prepare());
        ReportExport::save(l.qrp_RelMovimentoConsultaPeriodo, ReportFormat::Pdf,
                           pasta + QStringLiteral("/listagem-%1.pdf").arg(QLatin1String(idioma)));
        Tfrm_RelMovimentoPrevistoRealizado p(c);
        TextoTotalPaginas = TextoPaginas(p.qrp_RelMovimentoPrevistoRealizado.prepare());
        ReportExport::save(p.qrp_RelMovimentoPrevistoRealizado, ReportFormat::Pdf,
                           pasta + QStringLiteral("/comparativo-%1.pdf").arg(QLatin1String(idioma)));
        // Without a previous balance, totals past a billion and at the longest.
        ConsultaAtual::Filtro semSaldo = filtro;
        semSaldo.comSaldoAnterior = false;
        // The digit count names the file: 160668126203 has 12 digits and 99999999999999 has 14,
        // giving listagem-P-sem-saldo-12.pdf and listagem-P-sem-saldo-14.pdf.
        for (const qint64 total : {qint64(160668126203), qint64(99999999999999)}) {
            ConsultaImpressa s = ConsultaTeste::impressa(QLatin1String(idioma), semSaldo, linhas);
            // For 160668126203, integer division drops a remainder of 2: debits are 53556042067
            // and the current balance is 107112084136. For the longest total they are
            // 33333333333333 and 66666666666666.
            s.contexto.totais.creditosPeriodo = ConsultaTeste::valor(total);
            s.contexto.totais.debitosPeriodo = ConsultaTeste::valor(total / 3);
            s.contexto.totais.saldoAtual = ConsultaTeste::valor(total - total / 3);
            TfrmRelMovimentoConsultaPeriodo m(s);
            TextoTotalPaginas = TextoPaginas(m.qrp_RelMovimentoConsultaPeriodo.prepare());
            ReportExport::save(m.qrp_RelMovimentoConsultaPeriodo, ReportFormat::Pdf,
                               pasta + QStringLiteral("/listagem-%1-sem-saldo-%2.pdf")
                                           .arg(QLatin1String(idioma))
                                           .arg(QString::number(total).size()));
        }
    }
    // The summary forms: 40 rows of two accounts, days and subcategories.
    QList<LinhaResumo> resumo;
    // Row 0 has no debit and a credit of 150000 cents, so its SALDO is 150000; row 1 has a 1731
    // debit and a 2597 credit, so its SALDO is 866.
    for (int i = 0; i < 40; ++i) {
        LinhaResumo l;
        // Rows 0 to 19 fall on account 7 and rows 20 to 39 on account 12, the two codes named
        // below.
        l.CONTA = i < 20 ? 7 : 12;
        l.SUBCATEG = 3 + i % 3;
        l.CATEG = 1 + i % 2;
        l.DESOCO = i % 2 ? QStringLiteral("MERCADO") : QStringLiteral("ALUGUEL");
        l.DIAMESANO = QDate(2024, 3, 1 + i % 4).toString(QStringLiteral("dd/MM/yyyy"));
        l.DATORD = QDate(2024, 3, 1 + i % 4).toString(QStringLiteral("yyyyMMdd"));
        // Only rows whose index is not a multiple of 3 carry a debit; value_or then counts a
        // missing one as a default Money.
        if (i % 3)
            l.DEBITO = Money::fromCents(1000 + i * 731);
        l.CREDITO = Money::fromCents(i % 4 ? 2500 + i * 97 : 150000);
        l.SALDO = l.CREDITO.value_or(Money()) - l.DEBITO.value_or(Money());
        l.SALDOMOV = l.SALDO;
        // Runs from 0 down to -1950 cents, 50 less on each row.
        l.SALDOEFE = Money::fromCents(-i * 50);
        resumo << l;
    }
    for (const RelResumoTexts::FormaResumo &f : RelResumoTexts::FormasResumo()) {
        for (const char *idioma : {"P", "I", "E", "F", "T"}) {
            EntradaResumo e;
            // The lowest set bit of the form's types picks the type, so a mask of 0b100 gives 2.
            e.tipo = qCountTrailingZeroBits(f.tipos);
            e.resumo.linhas = resumo;
            e.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Conta");
            // Only the context is taken from the sample snapshot; its listing goes unused.
            e.contexto = ConsultaTeste::impressa(QLatin1String(idioma), filtro).contexto;
            e.nomesContas.insert(7, QStringLiteral("Banco"));
            e.nomesContas.insert(12, QStringLiteral("Caixa"));
            QString erro;
            auto form = MontaRelatorioResumo(f.forma, e, erro);
            TextoTotalPaginas = TextoPaginas(form->relatorio().prepare());
            ReportExport::save(form->relatorio(), ReportFormat::Pdf,
                               pasta + QStringLiteral("/%1-%2.pdf").arg(QLatin1String(f.classe), QLatin1String(idioma)));
        }
    }
    return 0;
}
