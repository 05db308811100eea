// The receipt register's listing panel on a fresh database: its two
// opening buttons, the register's panel state, the dates from the oldest
// and newest receipts, the fields kept between openings but the dates,
// the completion rules as fields are left with the message of a final
// number below the initial one, the keys, a run of each mode (the panel
// stays open) following the grid's order, and the texts and layout of a
// language.

#include "janelateste.h"
#include "relacaoteste.h"

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/moneyedit.h"
#include "core/previarelatorio.h"
#include "platform/desktopfiles.h"
#include "platform/report/report.h"
#include "receipts/frmreciboconsulta.h"
#include "receipts/painelrelacaorecibos.h"
#include "tests/support/cursorprograma.h"
#include "tests/xlsx/xlsxdump.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The window is built with TfrmReciboConsulta, and p() gives its receipt-listing panel.
struct Janela : JanelaAtiva<TfrmReciboConsulta>
{
    Janela() : JanelaAtiva(new TfrmReciboConsulta, "register") {}
    TgbImprimeRelacaoRecibos *p() const { return f->gb_ImprimeRelacaoRecibos; }
};

// The numbers of a report's rows, in its order.
QString numerosDoRelatorio(Report &r)
{
    QStringList n;
    const ReportDataSource *d = r.data();
    const int c = d->columnIndex(QStringLiteral("REC_SEQUEN"));
    for (int i = 0; i < d->rowCount(); ++i)
        n << d->value(i, c).toString();
    return n.join(QLatin1Char(','));
}

} // namespace

class TstPainelRelacaoRecibos : public QObject
{
    Q_OBJECT

private slots:
    // This runs before each test. It resets both hooks to empty functions, stops desktop files
    // from being opened, and sets the language back to Portuguese so that the English test does
    // not affect the ones after it.
    void init()
    {
        DefineVisualizacaoRelatorio({});
        DefineRoteiroArquivoExcel({});
        DesktopFiles::setOpeningEnabled(false);
        IdiomaAtual = QStringLiteral("P");
    }
    void abreMantemCamposMenosDatas();
    void regrasAoSairDosCampos();
    void executaRelatorioPelaTecla();
    void executaPlanilha();
    void cursorDeEsperaAoConstruir();
    void textosEmIngles();
};

void TstPainelRelacaoRecibos::abreMantemCamposMenosDatas()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    Janela j;
    QVERIFY(!j.p()->isVisible());
    // The grid height is recorded so the test can check that opening the panel shrinks the grid
    // and closing it restores the height.
    const int alturaGrade = j->dbg_ReciboConsulta->height();
    j->sbt_ImprimirRelatorioRecibo->click();
    QVERIFY(j.p()->isVisible());
    QCOMPARE(j.p()->ModoImpressaoRecibos, QStringLiteral("I"));
    QVERIFY(j.p()->sbt_ReciboImpressao->isVisible());
    QVERIFY(!j.p()->sbt_GeraExcel->isVisible());
    // Both run buttons sit in the same place, and the mode decides which one is shown: "I" for the
    // report, "P" for the spreadsheet.
    QCOMPARE(j.p()->sbt_GeraExcel->geometry(), j.p()->sbt_ReciboImpressao->geometry());
    QVERIFY(!j->sbt_ReciboPesquisar->isEnabled());
    QVERIFY(!j->sbt_ReciboIncluir->isEnabled());
    QVERIFY(!j->sbt_ExportaExcel->isEnabled());
    QVERIFY(j->dbg_ReciboConsulta->height() < alturaGrade);
    QVERIFY(!j->dbg_ReciboConsulta->geometry().intersects(j.p()->geometry()));
    // The dates come from the oldest and newest stored receipts, 2015-03-05 and 2015-05-02.
    QCOMPARE(j.p()->dtp_DataInicialImpressaoRecibo->date(), QDate(2015, 3, 5));
    QCOMPARE(j.p()->dtp_DataFinalImpressaoRecibo->date(), QDate(2015, 5, 2));
    QCOMPARE(QApplication::focusWidget(), j.p()->edt_NumeroInicialImpressaoRecibo);

    // The non-digit in "2a3" is dropped as it is typed.
    QTest::keyClicks(j.p()->edt_NumeroInicialImpressaoRecibo, QStringLiteral("2a3"));
    QCOMPARE(j.p()->edt_NumeroInicialImpressaoRecibo->text(), QStringLiteral("23"));
    j.p()->edt_RecebemosdeImpressaoRecibo->setText(QStringLiteral("jose"));
    QCOMPARE(j.p()->edt_RecebemosdeImpressaoRecibo->text(), QStringLiteral("JOSE"));
    j.p()->edt_ValorFinalImpressaoRecibo->setText(QStringLiteral("70,00"));
    j.p()->dtp_DataInicialImpressaoRecibo->setDate(QDate(2015, 4, 1));
    QTest::keyClick(j.p()->edt_RecebemosdeImpressaoRecibo, Qt::Key_Escape);
    QVERIFY(!j.p()->isVisible());
    QCOMPARE(j->dbg_ReciboConsulta->height(), alturaGrade);
    QVERIFY(j->sbt_ReciboPesquisar->isEnabled());
    QVERIFY(j->sbt_ExportaExcel->isEnabled());

    // The other button: the spreadsheet's run button, the fields as left,
    // the dates again from the receipts.
    j->sbt_ExportaExcel->click();
    QCOMPARE(j.p()->ModoImpressaoRecibos, QStringLiteral("P"));
    QVERIFY(j.p()->sbt_GeraExcel->isVisible());
    QVERIFY(!j.p()->sbt_ReciboImpressao->isVisible());
    QCOMPARE(j.p()->edt_NumeroInicialImpressaoRecibo->text(), QStringLiteral("23"));
    QCOMPARE(j.p()->edt_RecebemosdeImpressaoRecibo->text(), QStringLiteral("JOSE"));
    QCOMPARE(j.p()->edt_ValorFinalImpressaoRecibo->text(), QStringLiteral("70,00"));
    QCOMPARE(j.p()->dtp_DataInicialImpressaoRecibo->date(), QDate(2015, 3, 5));
    j.p()->sbt_ReciboImpressaoCancelar->click();
    QVERIFY(!j.p()->isVisible());
}

void TstPainelRelacaoRecibos::regrasAoSairDosCampos()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    // The scripted box records each message call, with its text and type, in place of showing it.
    CaixaMensagemRoteirizada caixa;
    Janela j;
    j->sbt_ImprimirRelatorioRecibo->click();
    TgbImprimeRelacaoRecibos *p = j.p();
    // Leaving the final number with both empty: 1 and the counter.
    p->edt_NumeroFinalImpressaoRecibo->setFocus();
    p->edt_ValorInicialImpressaoRecibo->setFocus();
    QCOMPARE(p->edt_NumeroInicialImpressaoRecibo->text(), QStringLiteral("1"));
    QCOMPARE(p->edt_NumeroFinalImpressaoRecibo->text(), QStringLiteral("5"));
    QVERIFY(caixa.chamadas().isEmpty());
    // A final number below the initial one: told, back to the initial.
    p->edt_NumeroInicialImpressaoRecibo->setText(QStringLiteral("10"));
    p->edt_NumeroFinalImpressaoRecibo->setText(QStringLiteral("9"));
    p->edt_NumeroFinalImpressaoRecibo->setFocus();
    p->edt_RecebemosdeImpressaoRecibo->setFocus();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas()[0].texto, QStringLiteral("Número Final Menor\rque Número Inicial"));
    QCOMPARE(caixa.chamadas()[0].tipo, 64);
    // After the message, the focus goes back to the initial number.
    QCOMPARE(QApplication::focusWidget(), p->edt_NumeroInicialImpressaoRecibo);
    // 9 and 10 the right way round: no message.
    p->edt_NumeroInicialImpressaoRecibo->setText(QStringLiteral("9"));
    p->edt_NumeroFinalImpressaoRecibo->setText(QStringLiteral("10"));
    p->edt_NumeroFinalImpressaoRecibo->setFocus();
    p->edt_RecebemosdeImpressaoRecibo->setFocus();
    QCOMPARE(caixa.chamadas().size(), 1);
    // An initial amount of 50 left with an empty final: both 50,00; Enter
    // in the initial amount moves on.
    p->edt_ValorInicialImpressaoRecibo->setFocus();
    // Typing 50 and pressing Return formats it as 50,00, copies it into the empty final value, and
    // moves the focus on.
    QTest::keyClicks(p->edt_ValorInicialImpressaoRecibo, QStringLiteral("50"));
    QTest::keyClick(p->edt_ValorInicialImpressaoRecibo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), p->edt_ValorFinalImpressaoRecibo);
    QCOMPARE(p->edt_ValorInicialImpressaoRecibo->text(), QStringLiteral("50,00"));
    QCOMPARE(p->edt_ValorFinalImpressaoRecibo->text(), QStringLiteral("50,00"));
    // The second comma is refused, so the field keeps a single decimal comma.
    QTest::keyClick(p->edt_ValorFinalImpressaoRecibo, Qt::Key_Comma);
    QTest::keyClick(p->edt_ValorFinalImpressaoRecibo, Qt::Key_Comma);
    QCOMPARE(p->edt_ValorFinalImpressaoRecibo->text().count(QLatin1Char(',')), 1);
}

void TstPainelRelacaoRecibos::executaRelatorioPelaTecla()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    QStringList corridas;
    QString titulo;
    // For each run, the report preview hook records the report's receipt numbers and its filter
    // title.
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
        corridas << numerosDoRelatorio(r);
        titulo = r.item(QStringLiteral("qlbl_TituloFiltros"))->text;
    });
    Janela j;
    j->dbg_ReciboConsultaTitleClick(3); // amount, ascending
    j->sbt_ImprimirRelatorioRecibo->click();
    TgbImprimeRelacaoRecibos *p = j.p();
    // The initial number typed and Enter at once: its partner is completed.
    QTest::keyClicks(p->edt_NumeroInicialImpressaoRecibo, QStringLiteral("2"));
    // Return runs the report at once with the range completed to 2–2, which gives the first run,
    // "2".
    QTest::keyClick(p->edt_NumeroInicialImpressaoRecibo, Qt::Key_Return);
    QCOMPARE(p->edt_NumeroFinalImpressaoRecibo->text(), QStringLiteral("2"));
    p->edt_NumeroInicialImpressaoRecibo->clear();
    p->edt_NumeroFinalImpressaoRecibo->clear();
    p->edt_CidadeImpressaoRecibo->setFocus();
    // "camp" matches receipts 1, 3 and 5. They are listed by amount, ascending, which is the
    // grid's order after the title click.
    QTest::keyClicks(p->edt_CidadeImpressaoRecibo, QStringLiteral("camp"));
    QTest::keyClick(p->edt_CidadeImpressaoRecibo, Qt::Key_Return);
    QCOMPARE(corridas, (QStringList{"2", "1,3,5"}));
    QCOMPARE(titulo, QStringLiteral("Ordem Crescente de Valor do Recibo"));
    QVERIFY(p->isVisible());
    QCOMPARE(LinhaRelatorio, 1);
}

void TstPainelRelacaoRecibos::executaPlanilha()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("recibos.xlsx"));
    // The hook returns a fixed path, so no file dialog is shown and the sheet goes to a temporary
    // folder.
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    Janela j;
    j->sbt_ExportaExcel->click();
    j.p()->edt_ReferenteaImpressaoRecibo->setText(QStringLiteral("ALUGUEL"));
    QTest::keyClick(j.p()->edt_ReferenteaImpressaoRecibo, Qt::Key_Return);
    QVERIFY(QFile::exists(arquivo));
    QVERIFY(j.p()->isVisible());
    QString erro;
    const QJsonObject celulas = firstSheet(dumpXlsx(arquivo, &erro)).value(QStringLiteral("cells")).toObject();
    QVERIFY2(!celulas.isEmpty(), qPrintable(erro));
    const auto valor = [&](const char *ref) { return celulas.value(QLatin1String(ref)).toObject().value(QStringLiteral("value")); };
    // Newest first, as the grid stands.
    QCOMPARE(valor("B4").toString(), QStringLiteral("Ordem Decrescente de Número do Recibo"));
    // Receipts 3 and then 1 fill rows 12 and 13, which is the grid's descending order by number.
    QCOMPARE(valor("A12").toInt(), 3);
    QCOMPARE(valor("A13").toInt(), 1);
    QCOMPARE(valor("A15").toString(), QStringLiteral("Emissões   2"));
    // An empty payer filter is padded to 120 spaces before the purpose filter.
    QVERIFY(valor("A7").toString().startsWith(QStringLiteral("Recebemos de") + QString(120, QLatin1Char(' '))
                                              + QStringLiteral(" Referente à ALUGUEL")));
}

// The listing's report and sheet are built under the wait cursor, the
// file chosen under the default one; the default is back when each ends,
// also after a sheet that could not be written (told while the wait stands).
void TstPainelRelacaoRecibos::cursorDeEsperaAoConstruir()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    const int espera = Qt::WaitCursor;
    QList<int> vistos;
    // The hook records the program cursor while the report is being built.
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { vistos << CursorDoPrograma(); });
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath(QStringLiteral("recibos.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) {
        vistos << CursorDoPrograma();
        return std::optional<QString>(arquivo);
    });
    CaixaQueVeOCursor caixa;
    Janela j;
    j->sbt_ImprimirRelatorioRecibo->click();
    QTest::keyClick(j.p()->edt_CidadeImpressaoRecibo, Qt::Key_Return);
    // The cursor was the wait cursor during the build. After the run, CursorDoPrograma gives -1
    // again, the value it has for the default cursor.
    QCOMPARE(vistos, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);

    // Cancelling closes the panel so it can be opened again in spreadsheet mode.
    j.p()->sbt_ReciboImpressaoCancelarClick();
    j->sbt_ExportaExcel->click();
    vistos.clear();
    QTest::keyClick(j.p()->edt_CidadeImpressaoRecibo, Qt::Key_Return);
    QVERIFY(QFile::exists(arquivo));
    // The file was chosen under the default cursor.
    QCOMPARE(vistos, QList<int>{-1});
    QCOMPARE(CursorDoPrograma(), -1);
    // This folder does not exist, so the sheet cannot be written. The box records that the failure
    // message appeared while the wait cursor was still set.
    arquivo = pasta.filePath(QStringLiteral("apagada/recibos.xlsx"));
    QTest::keyClick(j.p()->edt_CidadeImpressaoRecibo, Qt::Key_Return);
    QCOMPARE(caixa.cursores, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);
}

void TstPainelRelacaoRecibos::textosEmIngles()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    // The language is set before the window is built, so its texts and layout are made in English.
    IdiomaAtual = QStringLiteral("I");
    Janela j;
    TgbImprimeRelacaoRecibos *p = j.p();
    QCOMPARE(p->title(), QStringLiteral("Prints receipt report by Number, Date, Amount, Received from, For Payment of, City or Issuer"));
    QCOMPARE(p->lbl_NumeroReciboImpresso->text(), QStringLiteral("Number"));
    QCOMPARE(p->lbl_Anumero->text(), QStringLiteral("to"));
    QCOMPARE(p->lbl_Anumero->x(), 124);
    QCOMPARE(p->lbl_ValorReciboImpresso->x(), 546);
    QCOMPARE(p->lbl_Emitente->x(), 596);
    QCOMPARE(p->edt_ReferenteaImpressaoRecibo->x(), 318);
    QCOMPARE(p->edt_NumeroFinalImpressaoRecibo->toolTip(), QStringLiteral("Type the final number to be printed"));
    // This tooltip stays in Portuguese under the English texts.
    QCOMPARE(p->sbt_GeraExcel->toolTip(), QStringLiteral("Exporta para o Excel o resumo selecionado"));
    j->sbt_ImprimirRelatorioRecibo->click();
    // Each label ends before the input after it.
    const QList<QPair<QWidget *, QWidget *>> pares = {
        {p->lbl_NumeroReciboImpresso, p->edt_NumeroInicialImpressaoRecibo},
        {p->lbl_Anumero, p->edt_NumeroFinalImpressaoRecibo},
        {p->lbl_DataReciboImpresso, p->dtp_DataInicialImpressaoRecibo},
        {p->lbl_Adata, p->dtp_DataFinalImpressaoRecibo},
        {p->lbl_ValorReciboImpresso, p->edt_ValorInicialImpressaoRecibo},
        {p->lbl_Avalor, p->edt_ValorFinalImpressaoRecibo},
        {p->lbl_RecebemosdeReciboImpresso, p->edt_RecebemosdeImpressaoRecibo},
        {p->lbl_ReferenteaReciboImpresso, p->edt_ReferenteaImpressaoRecibo},
        {p->lbl_CidadeReciboImpresso, p->edt_CidadeImpressaoRecibo},
        {p->lbl_Emitente, p->edt_EmitenteImpressaoRecibo}};
    // Each label's right edge must fall before the input that follows it. A failure reports the
    // label's object name.
    for (const auto &par : pares)
        QVERIFY2(par.first->geometry().right() < par.second->x(), qPrintable(par.first->objectName()));
}

QTEST_MAIN(TstPainelRelacaoRecibos)
#include "tst_painelrelacaorecibos.moc"
