#include "tests/periodquery/listagemteste.h"

#include "core/money.h"
#include "platform/clientdataset.h"
#include "receipts/dadosrecibo.h"

#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// What reads the period query reads the window's last run, not its
// controls: the quick receipt's value by the run's basis, the run's
// "Todas as Contas", the openers handed the current query; and the record
// navigator steps what it points at.
class TstLeitoresConsulta : public QObject
{
    Q_OBJECT

private slots:
    void reciboPelaBaseDaConsulta_data();
    void reciboPelaBaseDaConsulta();
    void todasContasDaUltimaConsulta();
    void navegador();
    void listagemDesenhadaSobAsJanelas_data();
    void listagemDesenhadaSobAsJanelas();
};

void TstLeitoresConsulta::reciboPelaBaseDaConsulta_data()
{
    QTest::addColumn<bool>("previsto");
    QTest::addColumn<qint64>("valor");
    // Entry 3: planned 200,00, realised 210,00.
    QTest::newRow("planned") << true << qint64(20000);
    QTest::newRow("realised") << false << qint64(21000);
}

void TstLeitoresConsulta::reciboPelaBaseDaConsulta()
{
    QFETCH(bool, previsto);
    QFETCH(qint64, valor);
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TfrmMovimentoConsultaPeriodo *j = t.mostraComFiltro(QStringLiteral("P"));
    j->marcaRadio(previsto ? j->rb_ValorPrevisto : j->rb_ValorRealizado, true);
    j->bbt_MovimentoConsultarClick();
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QVERIFY(t.m.dm->cds_MovimentoConsulta->locate(QStringLiteral("MOV_SEQUE"), 3));
    QCOMPARE(DadosRecibo::ValorDoLancamento(&j->consulta()).cents(), valor);
}

void TstLeitoresConsulta::todasContasDaUltimaConsulta()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TfrmMovimentoConsultaPeriodo *j = t.mostraComFiltro(QStringLiteral("P"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("3"));
    j->bbt_MovimentoConsultarClick();
    QCOMPARE(j->consulta().totais.quantidade, 2);
    // "Todas as Contas" runs the query again over every account.
    j->findChild<QPushButton *>(QStringLiteral("btn_TodasAsContas"))->click();
    QVERIFY(j->consulta().filtroConsultado.todasContas);
    QCOMPARE(j->consulta().totais.quantidade, 4);
    // A click into an account edit: the next run leaves the range in, the
    // last run still had every account.
    j->edt_ContaCodigoInicial->setEnabled(true);
    QTest::mouseClick(j->edt_ContaCodigoInicial, Qt::LeftButton);
    QCOMPARE(j->consulta().TodasContas, QStringLiteral("N"));
    QVERIFY(j->consulta().filtroConsultado.todasContas);
    // What reads the query gets it, with the run's flag.
    bool todasNaAbertura = false;
    const ConsultaAtual *recebida = nullptr;
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Graficos,
                                                 [&](const ConsultaAtual &consulta, QWidget *) {
                                                     recebida = &consulta;
                                                     todasNaAbertura = consulta.filtroConsultado.todasContas;
                                                 });
    j->sbt_MovimentoGraficosClick();
    TfrmMovimentoConsultaPeriodo::DefineAbertura(TfrmMovimentoConsultaPeriodo::Abertura::Graficos, {});
    QCOMPARE(recebida, &j->consulta());
    QVERIFY(todasNaAbertura);
    // The listing again after an entry changed: still every account.
    j->reexecutaListagem(true);
    QCOMPARE(j->consulta().totais.quantidade, 4);
}

void TstLeitoresConsulta::navegador()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TfrmMovimentoConsultaPeriodo *j = t.mostraComFiltro(QStringLiteral("P"));
    j->bbt_MovimentoConsultarClick();
    ClientDataSet *d = t.m.dm->cds_MovimentoConsulta;
    QCOMPARE(d->recordCount(), 4);
    QCOMPARE(j->botoesNavegador.size(), 4);
    const auto clica = [j](int i) {
        j->dbn_MoivmentoConsultasPeriodo->setEnabled(true);
        j->botoesNavegador[i]->click();
    };
    clica(3);
    QCOMPARE(d->recNo(), 3);
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->currentIndex().row(), 3);
    clica(1);
    QCOMPARE(d->recNo(), 2);
    clica(0);
    QCOMPARE(d->recNo(), 0);
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->currentIndex().row(), 0);
    clica(2);
    QCOMPARE(d->recNo(), 1);

    // Pointed at the summary (the expanded panel), it steps that instead.
    ClientDataSet resumo(QStringLiteral("resumo"));
    resumo.createDataSet({FieldDef::integer(QStringLiteral("N"))});
    for (int i = 0; i < 3; ++i) {
        resumo.append();
        resumo.setValue(0, i);
        QVERIFY(resumo.post());
    }
    resumo.first();
    j->painelResumos().apontaNavegador(&resumo);
    clica(3);
    QCOMPARE(resumo.recNo(), 2);
    QCOMPARE(d->recNo(), 1);
    j->painelResumos().apontaNavegador(nullptr);
    clica(3);
    QCOMPARE(d->recNo(), 3);
    QCOMPARE(resumo.recNo(), 2);
}

void TstLeitoresConsulta::listagemDesenhadaSobAsJanelas_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("abertura");
    QTest::newRow("print") << QStringLiteral("sbt_MovimentoImprimir") << int(TfrmMovimentoConsultaPeriodo::Abertura::Impressao);
    QTest::newRow("spreadsheet") << QStringLiteral("sbt_ExportaExcel") << int(TfrmMovimentoConsultaPeriodo::Abertura::Impressao);
    QTest::newRow("charts") << QStringLiteral("sbt_MovimentoGraficos") << int(TfrmMovimentoConsultaPeriodo::Abertura::Graficos);
}

// While the print dialog, the file chooser or the charts are open over the
// query, the listing holds its controls off, yet its grid shows the rows it
// showed; once the window closes the grid is live again.
void TstLeitoresConsulta::listagemDesenhadaSobAsJanelas()
{
    QFETCH(QString, botao);
    QFETCH(int, abertura);
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TfrmMovimentoConsultaPeriodo *j = t.mostraComFiltro(QStringLiteral("P"));
    QVERIFY(QTest::qWaitForWindowExposed(j));
    j->bbt_MovimentoConsultarClick();
    QCoreApplication::processEvents();
    QTableView *g = j->dbg_MovimentoConsultaPeriodo;
    QCOMPARE(g->model()->rowCount(), 4);
    const QImage antes = j->grab(g->geometry()).toImage();
    const auto a = TfrmMovimentoConsultaPeriodo::Abertura(abertura);
    bool aberta = false;
    QImage durante;
    TfrmMovimentoConsultaPeriodo::DefineAbertura(a, [&](const ConsultaAtual &, QWidget *) {
        aberta = true;
        QVERIFY(t.m.dm->cds_MovimentoConsulta->controlsDisabled());
        durante = j->grab(g->geometry()).toImage();
    });
    QToolButton *b = j->findChild<QToolButton *>(botao);
    QVERIFY(b);
    b->setEnabled(true);
    b->click();
    TfrmMovimentoConsultaPeriodo::DefineAbertura(a, {});
    QVERIFY(aberta);
    QCOMPARE(durante, antes);
    QVERIFY(!g->findChild<QWidget *>(QStringLiteral("RetratoListagem")));
    QCOMPARE(g->model()->rowCount(), 4);
}

QTEST_MAIN(TstLeitoresConsulta)
#include "tst_leitoresconsulta.moc"
