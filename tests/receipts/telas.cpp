// Pictures of the receipt register for a look by hand: the sorted list, the
// editor with the "Amount of" lines, the find panel, the copies panel, in
// the language given (P by default), saved as PNG files; and the printed
// receipt as a PDF beside them.
//
//     telas_recibos <folder> [language]

#include "reciboteste.h"

#include "core/moneyedit.h"
#include "platform/clientdataset.h"
#include "platform/report/reportexport.h"
#include "receipts/frmreciboconsulta.h"
#include "receipts/relrecibo.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The output folder and the language come from the arguments, and default to /tmp and P.
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString idioma = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("P");
    ReciboTeste t;
    if (!t.cria())
        return 1;
    // The language is set after cria, which sets P, so the windows built below use the one chosen.
    IdiomaAtual = idioma;
    t.m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'IMOBILIARIA BOA VISTA LTDA'"));
    Parametros(t.m.dm.get()).recarrega();
    // Four receipts to fill the pictures: a plain one; one with an observation and a few image
    // bytes; one whose first "Amount of" line is typed text with an empty second line; and one
    // with long payer and purpose texts. The counter is then set to 4 to match.
    t.recibo(1, QDate(2026, 3, 5), "1850.00", "JOAO DA SILVA", "ALUGUEL DO APARTAMENTO 12 - MARCO", "CAMPINAS",
             "IMOBILIARIA BOA VISTA LTDA");
    t.recibo(2, QDate(2026, 4, 5), "1850.00", "JOAO DA SILVA", "ALUGUEL DO APARTAMENTO 12 - ABRIL", "CAMPINAS",
             "IMOBILIARIA BOA VISTA LTDA", "PAGO EM DINHEIRO", "jpeg");
    t.recibo(3, QDate(2026, 4, 20), "312.47", "MARIA SOUZA", "CONDOMINIO", "SANTOS", "ADM PREDIAL", QString(),
             QByteArray(), "THREE HUNDRED TWELVE DOLLARS AND FORTY SEVEN CENTS", "");
    t.recibo(4, QDate(2026, 5, 5), "123456.78", "EMPRESA DE ENGENHARIA E CONSTRUCOES PAULISTA SA",
             "SINAL DO CONTRATO DE REFORMA DO GALPAO INDUSTRIAL DA RUA DAS INDUSTRIAS NUMERO 1500", "SAO PAULO",
             "JOSE CARLOS DE OLIVEIRA");
    t.contador(4);

    auto *f = new TfrmReciboConsulta;
    f->show();
    QApplication::setActiveWindow(f);
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        qWarning("the register did not become active");
    // Sorts the list by clicking column 2's title before the first picture.
    f->dbg_ReciboConsultaTitleClick(2);
    // Pending events are processed before each grab, so the picture shows the state just set.
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/recibos-lista-") + idioma + QStringLiteral(".png"));

    // Opens the find panel on the value search with the range 100,00 to 2.000,00 in the Brazilian
    // format. The panel is cancelled after the picture so the editor opens on the plain list.
    f->sbt_ReciboPesquisarClick();
    f->rb_ReciboPesquisaPorValor->click();
    f->edt_ReciboPesquisaPorValorInicial->setText(QStringLiteral("100,00"));
    f->edt_ReciboPesquisaPorValorFinal->setText(QStringLiteral("2.000,00"));
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/recibos-pesquisa-") + idioma + QStringLiteral(".png"));
    f->sbt_ReciboPesquisaCancelarClick();

    f->recibos()->first();
    // Opens the editor on the first receipt of the list and moves focus into the value field, then
    // out of it, to run the step that leaves the value field.
    f->sbt_ReciboEditarClick();
    f->edt_ReciboValor->setFocus();
    app.processEvents();
    // Leaving the value: in the languages but Portuguese the "Amount of" lines open.
    f->edt_ReciboRecebemosde->setFocus();
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/recibos-editor-") + idioma + QStringLiteral(".png"));
    // Cancelled so nothing edited is stored.
    f->sbt_ReciboCancelarClick();

    // The print button opens the copies panel, which is captured as shown.
    f->sbt_ReciboImprimirClick();
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/recibos-copias-") + idioma + QStringLiteral(".png"));

    // The PDF is of receipt 4, the one with the longest texts, printed with two copies through the
    // global copies value.
    f->recibos()->locate(QStringLiteral("REC_SEQUEN"), 4);
    QuantidadeCopiasRecibo = QStringLiteral("2");
    TfrmRecibo recibo(t.m.dm.get(), f->recibos());
    ReportExport::save(recibo.qrp_Recibo, ReportFormat::Pdf, pasta + QStringLiteral("/recibo-") + idioma + QStringLiteral(".pdf"));
    delete f;
    return 0;
}
