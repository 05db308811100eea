// Pictures for a look by hand: the quick receipt over an entry of the
// period query's listing, and the register's listing panel filled in, in
// the language given (P by default), saved as PNG files; the printed
// listing as a PDF beside them.
//
//     telas_relacao <folder> [language]

#include "dadosreciboteste.h"

#include "core/moneyedit.h"
#include "core/previarelatorio.h"
#include "platform/report/reportexport.h"
#include "receipts/frmdadosrecibo.h"
#include "receipts/frmreciboconsulta.h"
#include "receipts/painelrelacaorecibos.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString idioma = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("P");
    DadosReciboTeste t;
    // criaConsulta runs cria too, so the database and the period listing exist before the header
    // and receipts are added.
    if (!t.criaConsulta())
        return 1;
    IdiomaAtual = idioma;
    // The header, and two receipts stored after the listing; the counter is set to 2 to match
    // them.
    t.cabecalho(QStringLiteral("IMOBILIARIA BOA VISTA LTDA"));
    t.recibo(1, QDate(2026, 3, 5), "1850.00", "JOAO DA SILVA", "ALUGUEL DO APARTAMENTO 12 - MARCO", "CAMPINAS",
             "IMOBILIARIA BOA VISTA LTDA");
    t.recibo(2, QDate(2026, 4, 5), "312.47", "MARIA SOUZA", "CONDOMINIO", "SANTOS", "ADM PREDIAL", QString(), "jpeg");
    t.contador(2);

    {
        // The quick receipt window reads its proposal from t.consulta. Its block ends after the
        // picture, so the window is destroyed before the register opens.
        TfrmDadosRecibo janela(&t.consulta);
        janela.show();
        app.processEvents();
        janela.grab().save(pasta + QStringLiteral("/dadosrecibo-") + idioma + QStringLiteral(".png"));
    }

    auto *f = new TfrmReciboConsulta;
    f->show();
    app.processEvents();
    // Opens the register's listing panel; every filter is filled in only for the picture.
    f->sbt_ImprimirRelatorioReciboClick();
    TgbImprimeRelacaoRecibos *p = f->gb_ImprimeRelacaoRecibos;
    p->edt_NumeroInicialImpressaoRecibo->setText(QStringLiteral("1"));
    p->edt_NumeroFinalImpressaoRecibo->setText(QStringLiteral("2"));
    p->edt_ValorInicialImpressaoRecibo->setText(QStringLiteral("100,00"));
    p->edt_ValorFinalImpressaoRecibo->setText(QStringLiteral("2.000,00"));
    p->edt_RecebemosdeImpressaoRecibo->setText(QStringLiteral("JOAO"));
    p->edt_ReferenteaImpressaoRecibo->setText(QStringLiteral("ALUGUEL"));
    p->edt_CidadeImpressaoRecibo->setText(QStringLiteral("CAMPINAS"));
    p->edt_EmitenteImpressaoRecibo->setText(QStringLiteral("IMOBILIARIA"));
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/relacaorecibos-painel-") + idioma + QStringLiteral(".png"));

    // The report preview is replaced by a function that saves the report as this PDF, so a print
    // below writes the file instead of showing a window.
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
        ReportExport::save(r, ReportFormat::Pdf, pasta + QStringLiteral("/relacaorecibos-") + idioma + QStringLiteral(".pdf"));
    });
    // For the PDF every filter is cleared except the city, which is left as CAMP.
    p->edt_NumeroInicialImpressaoRecibo->clear();
    p->edt_NumeroFinalImpressaoRecibo->clear();
    p->edt_ValorInicialImpressaoRecibo->clear();
    p->edt_ValorFinalImpressaoRecibo->clear();
    p->edt_RecebemosdeImpressaoRecibo->clear();
    p->edt_ReferenteaImpressaoRecibo->clear();
    p->edt_CidadeImpressaoRecibo->setText(QStringLiteral("CAMP"));
    p->edt_EmitenteImpressaoRecibo->clear();
    // The panel's print step; any preview it opens goes through the function set above.
    p->ImprimeOuPlanilhaExcel();
    delete f;
    return 0;
}
