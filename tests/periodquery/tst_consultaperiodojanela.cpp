#include "tests/periodquery/listagemteste.h"

#include "core/direitos.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/modelolistagemperiodo.h"
#include "periodquery/montadorsql.h"
#include "platform/datasetmodel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The period query window running its query: the button, F2 and a press
// from code; the result labels and the current query other windows read;
// the refusals; the listing grid's title clicks, hints, clicks and keys.
class TstConsultaPeriodoJanela : public QObject
{
    Q_OBJECT

private slots:
    void consulta_data();
    void consulta();
    void recusas_data();
    void recusas();
    void semSaldoAnterior();
    void gravacaoRecusada();
    void erroDoBanco();
    void palavrasNoLimiteDaInstrucao();
    void palavrasDigitadasEmMinusculas();
    void gradeTitulosEWidths();
    void gradeCliquesETeclas();
    void teclasDaConsulta();
    void reciboSoComDireito_data();
    void reciboSoComDireito();
};

namespace {

// The window on 12/03/2024 with the book, every box ticked, movement date
// and realised values, accounts 3 to 8.
TfrmMovimentoConsultaPeriodo *prepara(ListagemTeste &t, const QString &idioma = QStringLiteral("P"))
{
    if (!t.criaLivro())
        return nullptr;
    return t.mostraComFiltro(idioma);
}

QColor cor(QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

} // namespace

void TstConsultaPeriodoJanela::consulta_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("dicaMostra");
    QTest::addColumn<QString>("tituloData");
    QTest::addColumn<QString>("baixado");
    QTest::newRow("P") << "P" << "Ordem Crescente de Data" << "DATA >" << "SIM";
    QTest::newRow("T") << "T" << "Data in Ordine Crescente" << "DATA >" << "SÌ";
    QTest::newRow("E") << "E" << "Fecha de la Transacción en Orden Ascendente" << "FECHA >" << "SÍ";
}

void TstConsultaPeriodoJanela::consulta()
{
    QFETCH(QString, idioma);
    QFETCH(QString, dicaMostra);
    QFETCH(QString, tituloData);
    QFETCH(QString, baixado);

    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t, idioma);
    QVERIFY(j);
    QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(), dicaMostra);
    QCOMPARE(ConsultaAberta(), &j->consulta());
    QVERIFY(j->bbt_MovimentoConsultar->isEnabled());

    // A query the checks refuse leaves the hint as it was.
    j->edt_ContaCodigoInicial->setText(QStringLiteral("0"));
    QTest::mouseClick(j->bbt_MovimentoConsultar, Qt::LeftButton);
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(), dicaMostra);
    // One that runs ends on its current row, whose change puts the order
    // in words back.
    j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
    QTest::mouseClick(j->bbt_MovimentoConsultar, Qt::LeftButton);
    QCOMPARE(caixa.chamadas().size(), 1);
    const ConsultaAtual &c = j->consulta();
    QCOMPARE(c.EstadoConsulta, QStringLiteral("S"));
    QCOMPARE(c.EstadoGridResumo, QStringLiteral("1"));
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(), dicaMostra);
    QCOMPARE(c.TituloOrdemConsulta, dicaMostra);
    QVERIFY(!j->pn_F2->isVisible());
    // The labels with their patterns and colours.
    QCOMPARE(j->lbl_TotalCreditosValor->text(), QStringLiteral("100,00"));
    QCOMPARE(j->lbl_TotalDebitosValor->text(), QStringLiteral("40,00"));
    QCOMPARE(j->lbl_SaldoAnteriorValor->text(), QStringLiteral("60,00"));
    QCOMPARE(j->lbl_TotalDebitosPeriodo->text(), QStringLiteral("95,55"));
    QCOMPARE(j->lbl_TotalCreditosPeriodo->text(), QStringLiteral("280,00"));
    QCOMPARE(j->lbl_TotalSaldoPeriodo->text(), QStringLiteral("184,45"));
    QCOMPARE(j->lbl_TotalSaldo->text(), QStringLiteral("244,45"));
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("4"));
    QCOMPARE(cor(j->lbl_TotalSaldo), ModeloListagemPeriodo::CorDestaque);
    QVERIFY(j->lbl_TotalSaldoPeriodo->isVisible());
    QVERIFY(!j->gg_RegistrosPeriodo->isVisible());
    // What the other windows read.
    QCOMPARE(c.totais.saldoAtual.centavos, qint64(24445));
    QCOMPARE(c.totais.saldoPeriodo.texto, QStringLiteral("184,45"));
    QCOMPARE(c.TextoSaldoAnterior, QStringLiteral("60,00"));
    QCOMPARE(c.TextoSaldoCorrente, QStringLiteral("244,45"));
    QCOMPARE(c.TextoTotalDebitos, QStringLiteral("95,55"));
    QCOMPARE(c.TextoTotalCreditos, QStringLiteral("280,00"));
    QCOMPARE(c.SaldoAnteriorRealizado, qint64(6000));
    QVERIFY(c.SqlSaldoAnteriorOutroValor.contains(QLatin1String("MOV_VALPRE")));
    QCOMPARE(c.filtroConsultado.contaFinal, QStringLiteral("8"));
    QCOMPARE(c.quantidadeListada(), 4);
    // Today + 3 (15/03) is the current and selected row.
    QCOMPARE(c.listagem->asInteger(QStringLiteral("MOV_SEQUE")), 5);
    QCOMPARE(c.linhaAtual(), 2);
    QCOMPARE(c.SequenciaisSelecionados, QList<int>{5});
    QCOMPARE(j->lbl_Sequencial->text(), QStringLiteral("5"));
    // The first column shows the basis' date, its title bold with the mark.
    QCOMPARE(j->ds_MovimentoConsulta->fieldName(0), QStringLiteral("MOV_DATMOV"));
    QCOMPARE(j->ds_MovimentoConsulta->headerData(0, Qt::Horizontal).toString(), tituloData);
    QVERIFY(j->ds_MovimentoConsulta->tituloNegrito(0));
    QCOMPARE(j->ds_MovimentoConsulta->data(j->ds_MovimentoConsulta->index(0, 8)).toString(), baixado);
    // The filter is closed, the summary panel shown.
    QVERIFY(!j->edt_ContaCodigoInicial->isEnabled());
    QVERIFY(!j->dtp_DataFinal->isEnabled());
    QVERIFY(!j->btn_FixaConta->isEnabled());
    QVERIFY(!j->bbt_MovimentoConsultar->isEnabled());
    QVERIFY(j->gb_FiltrosMovimento->isHidden());
    QVERIFY(j->dbg_Resumos->isVisible());
    QCOMPARE(j->findChild<QPushButton *>(QStringLiteral("btn_ContaSaldoPeriodo"))->y(), 165);
    QVERIFY(j->btn_ResumoNaConsulta->font().italic());
    // Stored balances.
    QVERIFY(t.saldosArmazenados().contains(QStringLiteral("6:24445")));

    // Closed, there is no query.
    j->sbt_MovimentoSair->click();
    QVERIFY(!ConsultaAberta());
}

void TstConsultaPeriodoJanela::recusas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("contaInicial");
    QTest::addColumn<QString>("contaFinal");
    QTest::addColumn<QString>("ou");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");

    QTest::newRow("or without contains") << "P" << "3" << "8" << "LUZ"
                                         << "Contém Filtro OU Mas Não\nExiste Filtro CONTENDO"
                                         << "edt_ContaCodigoInicial";
    QTest::newRow("initial account 0, Italian") << "T" << "0" << "8" << "" << "Conto Iniziale Non Valido"
                                                << "edt_ContaCodigoInicial";
    QTest::newRow("initial account blank") << "P" << "" << "8" << "" << "Conta Inicial Inválida"
                                           << "edt_ContaCodigoInicial";
    QTest::newRow("accounts reversed") << "P" << "8" << "3" << "" << "Conta Inicial Maior\nque Conta Final"
                                       << "edt_ContaCodigoInicial";
    QTest::newRow("accounts 6 to 5, English") << "I" << "6" << "5" << ""
                                              << "Final Account Less\nThan Initial Account"
                                              << "edt_ContaCodigoInicial";
    QTest::newRow("injection in an account") << "I" << "3" << "8 or 1=1" << ""
                                             << "'8 or 1=1' is not a valid integer value" << "edt_ContaCodigoFinal";
}

void TstConsultaPeriodoJanela::recusas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, contaInicial);
    QFETCH(QString, contaFinal);
    QFETCH(QString, ou);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);

    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t, idioma);
    QVERIFY(j);
    j->edt_ContaCodigoInicial->setText(contaInicial);
    j->edt_ContaCodigoFinal->setText(contaFinal);
    j->edt_Ou[1]->setText(ou);
    // What a refused query must leave as it was: the word panel, the "F2"
    // hint, the summary, filter and tally buttons, Cancelar, the grid and
    // its hint, the ranges typed.
    const auto estado = [j] {
        QStringList r;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 j->gb_FiltrosMovimento, j->btn_ResumoNaConsulta, j->btn_Filtro, j->btn_MaisMenos,
                 j->sbt_MovimentoCancelar, j->dbg_MovimentoConsultaPeriodo, j->edt_ContaCodigoInicial})
            r << w->objectName() + (w->isEnabled() ? QLatin1String(" on") : QLatin1String(" off"));
        r << (j->pn_F2->isHidden() ? QStringLiteral("F2 hidden") : QStringLiteral("F2 shown"));
        r << j->dbg_MovimentoConsultaPeriodo->toolTip() << j->btn_ResumoNaConsulta->font().toString();
        r << j->edt_ContaCodigoInicial->text() + QLatin1Char('-') + j->edt_ContaCodigoFinal->text()
                 + QLatin1Char('|') + j->edt_SubCategoriaCodigoInicial->text() + QLatin1Char('-')
                 + j->edt_SubCategoriaCodigoFinal->text();
        return r;
    };
    const QStringList antes = estado();
    QVERIFY(antes.contains(QStringLiteral("F2 shown")));
    QVERIFY(antes.contains(QStringLiteral("gb_FiltrosMovimento on")));
    // Pressed from code, as the re-query does.
    j->bbt_MovimentoConsultarClick();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().texto, mensagem);
    QCOMPARE(caixa.chamadas().first().tipo, 64);
    QCOMPARE(caixa.chamadas().first().titulo, ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::TituloMensagem, idioma));
    QCOMPARE(j->focusWidget()->objectName(), foco);
    QCOMPARE(estado(), antes);
    QVERIFY(j->consulta().EstadoConsulta.isEmpty());
    QVERIFY(!t.m.dm->cds_MovimentoConsulta->isActive());
    QCOMPARE(j->lbl_TotalSaldo->text(), QStringLiteral("0,00"));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Mended, the next query runs as usual.
    caixa.limpa();
    j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("8"));
    j->edt_Ou[1]->clear();
    j->bbt_MovimentoConsultarClick();
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char(';'))));
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QVERIFY(t.m.dm->cds_MovimentoConsulta->isActive());
    QVERIFY(j->pn_F2->isHidden());
    QVERIFY(!j->gb_FiltrosMovimento->isEnabled());
    QVERIFY(j->btn_ResumoNaConsulta->isEnabled());
    QVERIFY(j->sbt_MovimentoCancelar->isEnabled());
    QVERIFY(!j->edt_ContaCodigoInicial->isEnabled());
}

void TstConsultaPeriodoJanela::semSaldoAnterior()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t);
    QVERIFY(j);
    j->bbt_MovimentoConsultarClick();
    QVERIFY(!j->consulta().SqlSaldoAnteriorOutroValor.isEmpty());
    // The same query without a previous balance leaves no statement of the
    // earlier one for the other value.
    j->consulta().EstadoConsulta = QStringLiteral("C");
    j->marcaCaixa(j->chb_ComSaldoAnterior, false);
    j->bbt_MovimentoConsultarClick();
    const ConsultaAtual &c = j->consulta();
    QVERIFY(c.SqlSaldoAnteriorOutroValor.isEmpty());
    QVERIFY(c.ParametrosSaldoAnteriorOutroValor.isEmpty());
    QCOMPARE(c.TextoSaldoAnterior, QStringLiteral("0,00"));
    QCOMPARE(j->lbl_SaldoAnteriorValor->text(), QStringLiteral("0,00"));
    QCOMPARE(j->lbl_TotalSaldo->text(), QStringLiteral("184,45"));
    QVERIFY(j->lbl_TotalSaldoPeriodo->isHidden());
    QVERIFY(j->lbl_SaldoPeriodo->isHidden());
    QCOMPARE(j->findChild<QLabel *>(QStringLiteral("lbl_DebitosPeriodo"))->x(), 401);
    // The credits' caption at its place or, where the debits' value would
    // reach it, after that value.
    auto *creditos = j->findChild<QLabel *>(QStringLiteral("lbl_CreditosPeriodo"));
    QVERIFY(creditos->x() >= 576);
    QVERIFY(creditos->x() > j->lbl_TotalDebitosPeriodo->geometry().right());
    // The re-run put the date order and its mark back.
    QCOMPARE(c.EstadoConsulta, QStringLiteral("S"));
    QCOMPARE(c.OrdemConsulta, QStringLiteral("MOV_DATMOV_ASC"));
    QCOMPARE(j->ds_MovimentoConsulta->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DATA >"));
    // An empty period: the balance is the previous one, red when negative.
    j->consulta().EstadoConsulta = QStringLiteral("C");
    j->marcaCaixa(j->chb_ComSaldoAnterior, true);
    j->marcaCaixa(j->chb_Credito, false);
    j->dtp_DataInicial->setDate(QDate(2030, 1, 1));
    j->dtp_DataFinal->setDate(QDate(2030, 1, 31));
    j->bbt_MovimentoConsultarClick();
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("0"));
    QCOMPARE(j->lbl_SaldoAnteriorValor->text(), QStringLiteral("-135,55"));
    QCOMPARE(j->lbl_TotalSaldo->text(), QStringLiteral("-135,55"));
    QCOMPARE(cor(j->lbl_TotalSaldo), ModeloListagemPeriodo::CorDebito);
    QVERIFY(!j->sbt_MovimentoEditar->isEnabled());
    QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
    QVERIFY(!j->itensPopup[0]->isEnabled());
    QVERIFY(caixa.chamadas().isEmpty());
}

void TstConsultaPeriodoJanela::gravacaoRecusada()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t);
    QVERIFY(j);
    QVERIFY(t.m.executa(QStringLiteral("create exception E_RECUSA 'balance refused'")));
    QVERIFY(t.m.executa(QStringLiteral("create trigger T_RECUSA for MOVIMENTO before update as "
                                       "begin exception E_RECUSA; end")));
    j->bbt_MovimentoConsultarClick();
    // Refused: the user is told, nothing stored, the screen shows the sums.
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY(t.m.mensagens.first().texto.contains(QLatin1String("balance refused")));
    QCOMPARE(j->lbl_TotalSaldo->text(), QStringLiteral("244,45"));
    QVERIFY(t.saldosArmazenados().contains(QStringLiteral("6:0")));
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QVERIFY(caixa.chamadas().isEmpty());
}

// Each of the twelve word edits takes as much as the statement can hold: a
// longer text is cut, and the query runs with every word at its longest
// instead of failing with the engine's truncation error.
void TstConsultaPeriodoJanela::palavrasNoLimiteDaInstrucao()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t);
    QVERIFY(j);
    const QList<QLineEdit *> palavras = j->edt_Contendo + j->edt_Ou + j->edt_Exceto;
    QCOMPARE(palavras.size(), 12);
    const QString longa(TamanhoMaximoPalavra + 500, QChar(u'\u00e7'));
    for (QLineEdit *e : palavras) {
        e->setText(longa);
        QCOMPARE(e->text().size(), TamanhoMaximoPalavra);
    }
    j->bbt_MovimentoConsultarClick();
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(QLatin1Char('|')).left(300)));
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QCOMPARE(j->consulta().filtroConsultado.contendo.value(0).size(), TamanhoMaximoPalavra);
}

// Descriptions are stored in capitals: words typed in small letters turn
// to capitals, so they find the entries, and what the summaries and reports
// read of the query holds the same words.
void TstConsultaPeriodoJanela::palavrasDigitadasEmMinusculas()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t, QStringLiteral("T"));
    QVERIFY(j);
    QTest::keyClicks(j->edt_Contendo[0], QStringLiteral("aluguel"));
    QTest::keyClicks(j->edt_Ou[0], QStringLiteral("mercado"));
    QTest::keyClicks(j->edt_Exceto[0], QStringLiteral("loja"));
    QCOMPARE(j->edt_Contendo[0]->text(), QStringLiteral("ALUGUEL"));
    QCOMPARE(j->edt_Exceto[0]->cursorPosition(), 4);
    j->bbt_MovimentoConsultarClick();
    QVERIFY(caixa.chamadas().isEmpty());
    // March, accounts 3 to 8: the garage rent and the market, not the shop.
    QAbstractItemModel *m = j->dbg_MovimentoConsultaPeriodo->model();
    QStringList descricoes;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString d = m->index(r, c).data().toString();
            if (d == QLatin1String("MERCADO") || d.startsWith(QLatin1String("ALUGUEL")))
                descricoes << d;
        }
    descricoes.sort();
    QCOMPARE(descricoes, QStringList({QStringLiteral("ALUGUEL GARAGEM"), QStringLiteral("MERCADO")}));
    const ConsultaAtual::Filtro &f = j->consulta().filtroConsultado;
    QCOMPARE(f.contendo.value(0), QStringLiteral("ALUGUEL"));
    QCOMPARE(f.ou.value(0), QStringLiteral("MERCADO"));
    QCOMPARE(f.exceto.value(0), QStringLiteral("LOJA"));
}

void TstConsultaPeriodoJanela::erroDoBanco()
{
    // A statement the database refuses: its text, and the filter usable.
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t2;
    TfrmMovimentoConsultaPeriodo *j2 = prepara(t2);
    QVERIFY(j2);
    QVERIFY(t2.m.executa(QStringLiteral("alter table MOVIMENTO alter MOV_OBSERVACAO to MOV_OBSERVACAO_X")));
    j2->bbt_MovimentoConsultarClick();
    QCOMPARE(caixa.chamadas().size(), 1);
    QVERIFY2(caixa.chamadas().first().texto.contains(QLatin1String("MOV_OBSERVACAO")),
             qPrintable(caixa.chamadas().first().texto));
    QVERIFY(j2->bbt_MovimentoConsultar->isEnabled());
    QVERIFY(j2->edt_ContaCodigoInicial->isEnabled());
    QVERIFY(j2->gb_FiltrosMovimento->isEnabled());
    QVERIFY(j2->consulta().EstadoConsulta.isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(t2.m.executa(QStringLiteral("alter table MOVIMENTO alter MOV_OBSERVACAO_X to MOV_OBSERVACAO")));
    j2->bbt_MovimentoConsultarClick();
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(j2->lbl_TotalSaldo->text(), QStringLiteral("244,45"));
}

void TstConsultaPeriodoJanela::gradeTitulosEWidths()
{
    CaixaMensagemRoteirizada caixa;
    for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("I")}) {
        ListagemTeste t;
        TfrmMovimentoConsultaPeriodo *j = prepara(t, idioma);
        QVERIFY(j);
        j->bbt_MovimentoConsultarClick();
        QHeaderView *h = j->dbg_MovimentoConsultaPeriodo->horizontalHeader();
        const bool p = idioma == QLatin1String("P");
        // Subcategory: ascending, its widths, its hint.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_SUBCAT_ASC"));
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->columnWidth(1), 90);
        // The description less what it gave the dates and amounts.
        const int cede = j->dbg_MovimentoConsultaPeriodo->property("krvDescricaoCede").toInt();
        QVERIFY(cede >= 0);
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->columnWidth(4), 431 - cede);
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(),
                 p ? QStringLiteral("Ordem Crescente de Subcategoria") : QStringLiteral("Subcategory in Ascending Order"));
        QCOMPARE(j->ds_MovimentoConsulta->headerData(0, Qt::Horizontal).toString(),
                 p ? QStringLiteral("DATA") : QStringLiteral("DATE"));
        QVERIFY(!j->ds_MovimentoConsulta->tituloNegrito(0));
        QVERIFY(j->ds_MovimentoConsulta->tituloNegrito(1));
        // The category next: "MOV_COD" is not in the order, ascends.
        j->dbg_MovimentoConsultaPeriodoTitleClick(2);
        QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_CODCAT_ASC"));
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->columnWidth(2), 67);
        // The account shares "MOV_COD": it descends.
        j->dbg_MovimentoConsultaPeriodoTitleClick(9);
        QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_CODCON_DESC"));
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(),
                 p ? QStringLiteral("Ordem Decrescente de Conta") : QStringLiteral("Account in Descending Order"));
        QCOMPARE(j->consulta().TituloOrdemConsulta, j->dbg_MovimentoConsultaPeriodo->toolTip());
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->columnWidth(1) + j->dbg_MovimentoConsultaPeriodo->columnWidth(2)
                     + j->dbg_MovimentoConsultaPeriodo->columnWidth(4),
                 570 - cede);
        // The listing walks in that order and the reader sees it so.
        ClientDataSet *d = j->consulta().listagem;
        d->first();
        QCOMPARE(d->asInteger(QStringLiteral("MOV_CODCON")), 8);
        QCOMPARE(j->ds_MovimentoConsulta->data(j->ds_MovimentoConsulta->index(0, 9)).toString(), QStringLiteral("8"));
        // Date twice: ascending, then descending.
        j->dbg_MovimentoConsultaPeriodoTitleClick(0);
        j->dbg_MovimentoConsultaPeriodoTitleClick(0);
        QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DATMOV_DESC"));
        QCOMPARE(j->dbg_MovimentoConsultaPeriodo->toolTip(),
                 p ? QStringLiteral("Ordem Decrescente de Data") : QStringLiteral("Transaction Date in Descending Order"));
        d->first();
        QCOMPARE(d->asInteger(QStringLiteral("MOV_SEQUE")), 6);
        // A re-run keeps the descending date order and its mark.
        j->consulta().EstadoConsulta = QStringLiteral("C");
        j->bbt_MovimentoConsultarClick();
        QCOMPARE(j->consulta().OrdemConsulta, QStringLiteral("MOV_DATMOV_DESC"));
        QVERIFY(j->ds_MovimentoConsulta->headerData(0, Qt::Horizontal).toString().endsWith(QLatin1String(" <")));
        d->first();
        QCOMPARE(d->asInteger(QStringLiteral("MOV_SEQUE")), 6);
    }
    QVERIFY(caixa.chamadas().isEmpty());
}

void TstConsultaPeriodoJanela::gradeCliquesETeclas()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t, QStringLiteral("I"));
    QVERIFY(j);
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM1 = ? where MOV_SEQUE = 6"), {QByteArray("x")}));
    j->bbt_MovimentoConsultarClick();
    QVERIFY(j->ExcluiImagensdosLancamentos1->isVisible());
    QTableView *g = j->dbg_MovimentoConsultaPeriodo;
    QSignalSpy imagens(j->sbt_MovimentoVinculaImagens, &QToolButton::clicked);
    QSignalSpy editar(j->sbt_MovimentoEditar, &QToolButton::clicked);
    QSignalSpy cancelar(j->sbt_MovimentoCancelar, &QToolButton::clicked);
    QSignalSpy incluir(j->sbt_MovimentoIncluir, &QToolButton::clicked);
    QSignalSpy excluir(j->sbt_MovimentoExcluir, &QToolButton::clicked);
    QSignalSpy duplica(j->sbt_MovimentoDuplica, &QToolButton::clicked);
    QSignalSpy fechaBusca(j->sbt_MovimentoPesquisaPeriodoCancelar, &QToolButton::clicked);

    // A click on a description: the entry's line in the hint.
    const auto celula = [g](int linha, int coluna) {
        return g->visualRect(g->model()->index(linha, coluna)).center();
    };
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(0, 4));
    QCOMPARE(g->toolTip(), QStringLiteral("Transaction Date 01/03/2024 Posting Date 01/03/2024 Description ALUGUEL LOJA"));
    // The image cell of a row without pictures: the order in words back.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(0, 3));
    QCOMPARE(g->toolTip(), QStringLiteral("Date in Ascending Order"));
    QCOMPARE(imagens.count(), 0);
    // (The image window it opens is left at once.)
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->done(QDialog::Rejected);
    });
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(3, 3));
    QCOMPARE(imagens.count(), 1);
    // A row change puts the order back, the entry's number beside the bar.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(1, 4));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula(2, 5));
    QCOMPARE(g->toolTip(), QStringLiteral("Date in Ascending Order"));
    QCOMPARE(j->lbl_Sequencial->text(), QStringLiteral("5"));
    QVERIFY(j->lbl_Sequencial->isVisible());
    // Double click edits; Enter edits; Esc cancels, the row not selected.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula(2, 5));
    QCOMPARE(editar.count(), 1);
    g->clearSelection();
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(editar.count(), 2);
    QCOMPARE(j->consulta().SequenciaisSelecionados, QList<int>{5});
    // The editor they opened is closed again.
    QCOMPARE(j->ModoLancamentoPeriodo, QStringLiteral("A"));
    j->CancelaEdicao();
    g->clearSelection();
    QTest::keyPress(g, Qt::Key_Escape);
    QCOMPARE(cancelar.count(), 1);
    QVERIFY(j->consulta().SequenciaisSelecionados.isEmpty());
    // Cancelar outside the editor clears the current query; the query again.
    QVERIFY(j->consulta().EstadoConsulta.isEmpty());
    QVERIFY(!t.m.dm->cds_MovimentoConsulta->isActive());
    j->bbt_MovimentoConsultarClick();
    g->clearSelection();
    // Any key's release selects the row.
    QTest::keyRelease(g, Qt::Key_Escape);
    QCOMPARE(j->consulta().SequenciaisSelecionados, QList<int>{5});
    QCOMPARE(fechaBusca.count(), 2);
    // Insert and Delete on release; the popup's duplicate.
    // (The delete dialog and the duplicate dialog they open are left at once.)
    QTest::keyClick(g, Qt::Key_Insert);
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->done(QDialog::Rejected);
    });
    QTest::keyClick(g, Qt::Key_Delete);
    QCOMPARE(incluir.count(), 1);
    QCOMPARE(excluir.count(), 1);
    TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao(
        [](TfrmMovimentoConsultaPeriodo &, const std::optional<Money> &, const std::optional<Money> &) {
            return Duplicacao::Escolha();
        });
    j->itensPopup[0]->trigger();
    TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao({});
    QCOMPARE(duplica.count(), 1);
    // Esc on the query button closes the screen.
    QVERIFY(ConsultaAberta());
    QTest::keyClick(j->bbt_MovimentoConsultar, Qt::Key_Escape);
    QVERIFY(!ConsultaAberta());
}

void TstConsultaPeriodoJanela::teclasDaConsulta()
{
    CaixaMensagemRoteirizada caixa;
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t);
    QVERIFY(j);
    j->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j));
    j->edt_ContaCodigoFinal->setFocus();
    QTest::keyClick(j->edt_ContaCodigoFinal, Qt::Key_F2);
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("4"));
    // With the button disabled after the query, F2 runs nothing more.
    j->lbl_QuantidadeCategorias->setText(QStringLiteral("x"));
    QTest::keyClick(j->dbg_MovimentoConsultaPeriodo, Qt::Key_F2);
    QCOMPARE(j->lbl_QuantidadeCategorias->text(), QStringLiteral("x"));
}

// The quick receipt writes receipts: its button and grid item are on after
// a query only for a user with the receipts' right.
void TstConsultaPeriodoJanela::reciboSoComDireito_data()
{
    QTest::addColumn<bool>("direito");
    QTest::newRow("with the right") << true;
    QTest::newRow("without it") << false;
}

void TstConsultaPeriodoJanela::reciboSoComDireito()
{
    QFETCH(bool, direito);
    DefineVerificacaoDireitos([direito](const QString &item) { return item != QLatin1String("Recibo1") || direito; });
    ListagemTeste t;
    TfrmMovimentoConsultaPeriodo *j = prepara(t);
    QVERIFY(j);
    j->bbt_MovimentoConsultarClick();
    QVERIFY(j->consulta().quantidadeListada() > 0);
    QCOMPARE(j->sbt_Recibo->isEnabled(), direito);
    QCOMPARE(j->itensPopup.at(4)->objectName(), QStringLiteral("EmitirRecibo1"));
    QCOMPARE(j->itensPopup.at(4)->isEnabled(), direito);
    QVERIFY(j->sbt_MovimentoBaixar->isEnabled());
    DefineVerificacaoDireitos({});
}

QTEST_MAIN(TstConsultaPeriodoJanela)
#include "tst_consultaperiodojanela.moc"
