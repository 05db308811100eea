/*
 * Tests the period query window. In each slot a ConsultaPeriodoTeste fixture builds the database
 * with cria and opens the window with mostra for a given day and language. A
 * CaixaMensagemRoteirizada records message boxes, so a test can assert that none or exactly one
 * appeared. Data-driven slots pair a _data table with a check that turns widget state into short
 * flag strings and compares them to the row. Some tests set global state before the window is
 * built: the language, OrigemPesquisa, the clock through Principal::DefineRelogio and the
 * summaries hook through DefineResumos. The live window is also reached through the global
 * frmMovimentoConsultaPeriodo, which the tests expect to be set while a window exists and cleared
 * once it is gone.
 */
#include "tests/periodquery/consultaperiodoteste.h"

#include "periodquery/consultaperiodotexts.h"
#include "platform/datasetmodel.h"

#include <QComboBox>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The period query window: what its show leaves, the saved defaults and
// their rules, its screen states and popup, its texts and its close.
class TstFrmMovimentoConsultaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void mostra_data();
    void mostra();
    void filtros_data();
    void filtros();
    void estados_data();
    void estados();
    void popup();
    void textos_data();
    void textos();
    void contas();
    void radios();
    void resumosEErros();
    void fechaPorSair();
    void umaDeCadaVez();
};

// Each row gives today and a language, then the expected month end, the three button captions and
// which buttons stay visible. For 2012-12-05 the January-to-month span covers the whole year, so
// the year button is expected hidden. For 2013-01-31 the span is a single month, so the January
// button is hidden and its caption reads "Janeiro 2013".
void TstFrmMovimentoConsultaPeriodo::mostra_data()
{
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QDate>("final");
    QTest::addColumn<QString>("janeiroMes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<bool>("anoVisivel");
    QTest::addColumn<bool>("janeiroVisivel");
    QTest::newRow("março P") << QDate(2012, 3, 17) << "P" << QDate(2012, 3, 31) << "Janeiro/Março 2012"
                             << "Lançamentos 2012" << "Março 2012" << true << true;
    QTest::newRow("dezembro F") << QDate(2012, 12, 5) << "F" << QDate(2012, 12, 31) << "Janvier/Décembre 2012"
                                << "Transactions 2012" << "Décembre 2012" << false << true;
    QTest::newRow("janeiro P") << QDate(2013, 1, 31) << "P" << QDate(2013, 1, 31) << "Janeiro 2013"
                               << "Lançamentos 2013" << "Janeiro 2013" << true << false;
    // 2012 is a leap year, so a February day in 2012 ends the period on the 29th.
    QTest::newRow("fevereiro 2012 P") << QDate(2012, 2, 2) << "P" << QDate(2012, 2, 29) << "Janeiro/Fevereiro 2012"
                                      << "Lançamentos 2012" << "Fevereiro 2012" << true << true;
    // 2100 is divisible by 100 but not by 400, so it is not a leap year and the period ends on
    // February 28.
    QTest::newRow("fevereiro 2100 F") << QDate(2100, 2, 28) << "F" << QDate(2100, 2, 28)
                                      << "Janvier/Février 2100" << "Transactions 2100" << "Février 2100" << true
                                      << true;
    QTest::newRow("novembro F") << QDate(2026, 11, 9) << "F" << QDate(2026, 11, 30) << "Janvier/Novembre 2026"
                                << "Transactions 2026" << "Novembre 2026" << true << true;
}

// Checks what showing leaves: the period runs from the first of today's month to the row's month
// end, and the search date is today itself.
void TstFrmMovimentoConsultaPeriodo::mostra()
{
    QFETCH(QDate, hoje);
    QFETCH(QString, idioma);
    QFETCH(QDate, final);
    QFETCH(QString, janeiroMes);
    QFETCH(QString, ano);
    QFETCH(QString, mes);
    QFETCH(bool, anoVisivel);
    QFETCH(bool, janeiroVisivel);
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    TfrmMovimentoConsultaPeriodo *j = t.mostra(hoje, idioma);
    // The window that mostra returns must be the same one published in the global pointer.
    QCOMPARE(frmMovimentoConsultaPeriodo, j);

    QCOMPARE(j->dtp_DataInicial->date(), QDate(hoje.year(), hoje.month(), 1));
    QCOMPARE(j->dtp_DataFinal->date(), final);
    QCOMPARE(j->dtp_MovimentoPesquisaPorData->date(), hoje);
    QCOMPARE(j->btn_JaneiroMesAtual->text(), janeiroMes);
    QCOMPARE(j->btn_MovimentoAnoAtual->text(), ano);
    QCOMPARE(j->btn_MesAtual->text(), mes);
    QCOMPARE(j->btn_MovimentoAnoAtual->isVisible(), anoVisivel);
    QCOMPARE(j->btn_JaneiroMesAtual->isVisible(), janeiroVisivel);
    // A hidden button leaves its place to its neighbour in the row.
    if (!anoVisivel)
        QCOMPARE(j->btn_TodoMovimentoCadastrado->geometry().right(), j->btn_MovimentoAnoAtual->geometry().right());
    // Hiding the January button likewise moves the month button so that it ends at the January
    // button's right edge.
    if (!janeiroVisivel)
        QCOMPARE(j->btn_MesAtual->geometry().right(), j->btn_JaneiroMesAtual->geometry().right());

    // Nothing queried: the fresh current query, the screen in state "0".
    const ConsultaAtual &c = j->consulta();
    QVERIFY(c.EstadoConsulta.isEmpty());
    QCOMPARE(c.SequencialLembrado, 0);
    QCOMPARE(c.TodasContas, QStringLiteral("N"));
    QCOMPARE(c.TodosLancamentos, QStringLiteral("N"));
    QCOMPARE(c.TipoResumo, 1);
    QCOMPARE(c.UltimoTipoResumo, 0);
    QCOMPARE(c.OrdemConsulta, QStringLiteral("MOV_DATMOV_ASC"));
    QCOMPARE(c.FimDeMesDataFinal, QStringLiteral("S"));
    QCOMPARE(c.AnoCorrente, hoje.year());
    QCOMPARE(c.MesCorrente, hoje.month());
    QCOMPARE(c.DiaCorrente, hoje.day());
    QCOMPARE(c.ExisteSubcategoriaZero, QStringLiteral("S"));
    // The order title starts as the grid hint in the window's language.
    QCOMPARE(c.TituloOrdemConsulta, ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::DicaGrade, idioma));
    QVERIFY(!t.m.dm->cds_MovimentoConsulta->isActive());
    QVERIFY(!j->dbg_MovimentoConsultaPeriodo->isEnabled());
    QVERIFY(j->dbg_MovimentoConsultaPeriodo->selectionMode() == QAbstractItemView::ExtendedSelection);
    QVERIFY(j->dbg_MovimentoConsultaPeriodo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    QVERIFY(!j->dbg_Resumos->isVisible());
    QCOMPARE(j->dbg_Resumos->y(), 181);
    QVERIFY(!j->btn_ResumoNaConsulta->isEnabled());
    QVERIFY(j->sbt_MovimentoSair->isEnabled());
    QVERIFY(j->bbt_MovimentoConsultar->isEnabled());
    QVERIFY(j->gb_FiltrosMovimento->isVisible());
    QCOMPARE(j->size(), QSize(1017, 671));
    // There is no close button in the title bar, so the window can only be left through Sair,
    // which fechaPorSair exercises.
    QVERIFY(!(j->windowFlags() & Qt::WindowCloseButtonHint));
    // Showing the window must not raise any message box.
    QVERIFY(caixa.chamadas().isEmpty());
}

void TstFrmMovimentoConsultaPeriodo::filtros_data()
{
    // Radios in the order rb_DataMovimento, rb_DataEfetivacao,
    // rb_ValorPrevisto, rb_ValorRealizado ('1' checked, 'B' checked and
    // bold); boxes as in Opcao: SaldoAnterior, SaldoPeriodo,
    // ComSaldoAnterior, Credito, Baixados, NaoBaixados, Debito,
    // ConsiderarAnterior, ConsiderarAtual.
    QTest::addColumn<QString>("filtros");
    QTest::addColumn<QString>("radios");
    QTest::addColumn<QString>("marcadas");
    QTest::addColumn<QString>("habilitadas");
    // The default saved filters tick and enable all nine boxes, and check the first and fourth
    // radios in bold.
    QTest::newRow("como enviado") << Filtros::padrao() << "B00B" << "111111111" << "111111111";
    // With those two characters set to 'N', only the seventh box, Debito in the header order, is
    // expected to end unticked, while Crédito stays ticked.
    QTest::newRow("N em 12 e 15: crédito fica")
        << ConsultaPeriodoTeste::filtrosCom({{12, u'N'}, {15, u'N'}}) << "B00B" << "111111011" << "111111111";
    QTest::newRow("S em 1 e 2: efetivação vence")
        << ConsultaPeriodoTeste::filtrosCom({{1, u'S'}, {2, u'S'}}) << "0B0B" << "111111111" << "111111111";
    // An empty filter string checks no radio, ticks only the first box of each pair (boxes one,
    // four and five), and disables the last two boxes.
    QTest::newRow("vazio: pares sem radio, a primeira caixa de cada par")
        << QString() << "0000" << "100110000" << "111111100";
}

namespace {
// Builds one character per radio: 'B' for checked and bold, '1' for checked and plain, 'b' for
// unchecked and bold, '0' for unchecked and plain. For example, "0B0B" means the second and fourth
// radios are checked and bold.
QString radios(TfrmMovimentoConsultaPeriodo *j)
{
    QString s;
    for (QRadioButton *r : {j->rb_DataMovimento, j->rb_DataEfetivacao, j->rb_ValorPrevisto, j->rb_ValorRealizado})
        s += r->isChecked() ? (r->font().bold() ? u'B' : u'1') : (r->font().bold() ? u'b' : u'0');
    return s;
}
// Walks each Opcao from 0 to QuantidadeOpcoes - 1 and finds its box by NomeOpcao. It writes '1' or
// '0' for enabled when habilitadas is true, or for ticked otherwise. Each name must match a
// QCheckBox child of the window.
QString caixas(TfrmMovimentoConsultaPeriodo *j, bool habilitadas)
{
    QString s;
    for (int i = 0; i < QuantidadeOpcoes; ++i) {
        auto *c = j->findChild<QCheckBox *>(NomeOpcao(Opcao(i)));
        s += (habilitadas ? c->isEnabled() : c->isChecked()) ? u'1' : u'0';
    }
    return s;
}
} // namespace

void TstFrmMovimentoConsultaPeriodo::filtros()
{
    QFETCH(QString, filtros);
    QFETCH(QString, radios);
    QFETCH(QString, marcadas);
    QFETCH(QString, habilitadas);
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    // A null row value is passed on as an explicit empty string, so the empty row really saves
    // empty filters.
    QVERIFY(t.cria(filtros.isNull() ? QStringLiteral("") : filtros));
    // The language and clock are set by hand, and the window is built directly rather than through
    // mostra. This lets the counters below be attached before the window is shown.
    IdiomaAtual = QStringLiteral("P");
    Principal::DefineRelogio([] { return QDateTime(QDate(2012, 3, 17), QTime(9, 0)); });
    t.janela = new TfrmMovimentoConsultaPeriodo;
    TfrmMovimentoConsultaPeriodo *j = t.janela;
    // Every change of a box or radio and every rule run, as they happen.
    QMap<QString, int> mudancas, regras;
    for (QCheckBox *c : j->findChildren<QCheckBox *>())
        connect(c, &QCheckBox::toggled, c, [&mudancas, c] { ++mudancas[c->objectName()]; });
    for (QRadioButton *r : {j->rb_DataMovimento, j->rb_DataEfetivacao, j->rb_ValorPrevisto, j->rb_ValorRealizado})
        connect(r, &QRadioButton::toggled, r, [&mudancas, r](bool marcado) {
            if (marcado)
                ++mudancas[r->objectName()];
        });
    // The window calls aoExecutarRegra with the name of each rule it runs, so rules can be counted
    // next to the widget changes.
    j->aoExecutarRegra = [&regras](const QString &regra) { ++regras[regra]; };
    // The window is shown only after both hooks are in place, so any change made while showing is
    // counted; processEvents lets queued work finish before the checks.
    j->show();
    QCoreApplication::processEvents();

    QCOMPARE(::radios(j), radios);
    QCOMPARE(caixas(j, false), marcadas);
    QCOMPARE(caixas(j, true), habilitadas);
    // Each change ran its own rule once; radios only when they became checked.
    const int recalculos = regras.take(QStringLiteral("Recalcula"));
    QCOMPARE(regras, mudancas);
    int comRecalculo = 0;
    for (auto it = regras.cbegin(); it != regras.cend(); ++it)
        if (it.key() != QLatin1String("chb_SaldoAnterior") && it.key() != QLatin1String("chb_SaldoPeriodo"))
            comRecalculo += it.value();
    QCOMPARE(recalculos, comRecalculo);
    // No query ran.
    QVERIFY(j->consulta().EstadoConsulta.isEmpty());
    QVERIFY(!t.m.dm->cds_MovimentoConsulta->isActive());
    QVERIFY(caixa.chamadas().isEmpty());
}

void TstFrmMovimentoConsultaPeriodo::estados_data()
{
    // Enabled toolbar buttons Incluir, Editar, Gravar, Cancelar, Pesquisar,
    // Sair; the query button; the three switches; Crédito; the words group.
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("barra");
    QTest::addColumn<bool>("consultar");
    QTest::addColumn<bool>("paineis");
    QTest::addColumn<bool>("credito");
    QTest::addColumn<bool>("palavras");
    // State "0" leaves only Sair enabled on the toolbar, enables the query button, and keeps the
    // summary switches off.
    QTest::newRow("0") << "0" << "000001" << true << false << true << true;
    QTest::newRow("1") << "1" << "110111" << false << true << true << true;
    QTest::newRow("2") << "2" << "000001" << true << false << false << false;
    QTest::newRow("3") << "3" << "000001" << true << false << false << false;
    // State "4" enables only Gravar and Cancelar, disables the query button, and disables both
    // filter areas.
    QTest::newRow("4") << "4" << "001100" << false << false << false << false;
    // Any other code only shows the editor's first page.
    QTest::newRow("outro") << "9" << "000001" << true << false << true << true;
}

void TstFrmMovimentoConsultaPeriodo::estados()
{
    QFETCH(QString, estado);
    QFETCH(QString, barra);
    QFETCH(bool, consultar);
    QFETCH(bool, paineis);
    QFETCH(bool, credito);
    QFETCH(bool, palavras);
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17));
    // Something left from before the state: labels with values, the
    // previous-balance box of the "not posted" pair unticked.
    j->lbl_TotalSaldo->setText(QStringLiteral("12,00"));
    j->chb_ComSaldoAnterior->setEnabled(true);
    j->marcaCaixa(j->chb_ComSaldoAnterior, false);
    // Page 1 is selected first so the test can see that StatusBotoes brings the editor back to
    // page 0.
    j->pg_MovimentoCadastra->setCurrentIndex(1);
    j->StatusBotoes(estado);

    QString b;
    for (QToolButton *x : {j->sbt_MovimentoIncluir, j->sbt_MovimentoEditar, j->sbt_MovimentoGravar,
                           j->sbt_MovimentoCancelar, j->sbt_MovimentoPesquisar, j->sbt_MovimentoSair})
        b += x->isEnabled() ? u'1' : u'0';
    QCOMPARE(b, barra);
    QCOMPARE(j->bbt_MovimentoConsultar->isEnabled(), consultar);
    QCOMPARE(j->btn_ResumoNaConsulta->isEnabled(), paineis);
    QCOMPARE(j->btn_MaisMenos->isEnabled(), paineis);
    QCOMPARE(j->chb_Credito->isEnabled(), credito);
    QCOMPARE(j->gb_FiltrosMovimento->isEnabled(), palavras);
    QCOMPARE(j->pg_MovimentoCadastra->currentIndex(), 0);
    // Only state "0" resets the total label to "0,00"; every other state keeps the "12,00" set
    // above.
    QCOMPARE(j->lbl_TotalSaldo->text(), estado == QLatin1String("0") ? QStringLiteral("0,00") : QStringLiteral("12,00"));
    if (estado == QLatin1String("1")) {
        // Without a previous balance its "not posted" box ends unticked and off.
        QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isChecked());
        QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isEnabled());
        QVERIFY(j->chb_ConsiderarNaoBaixadosNoSaldoAtual->isEnabled());
    }
    if (estado == QLatin1String("2")) {
        QVERIFY(!j->gb_MovimentoPesquisaPeriodo->isVisible());  // nothing listed to search
    }
    if (estado == QLatin1String("4"))
        QCOMPARE(j->pg_MovimentoCadastra->tabText(1), QStringLiteral("Observação"));
}

void TstFrmMovimentoConsultaPeriodo::popup()
{
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    // Inserts two posted debits of 10 on account 3, with sequence numbers 1 and 2 on March 1 and
    // 2, 2012. The placeholders bind the date and then the sequence, in that order.
    for (int s : {1, 2})
        QVERIFY(t.m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, "
                                           "MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE, MOV_BAIXADO) "
                                           "values (3, ?, 0, 0, 'LANCAMENTO', 10, 'D', ?, 'S')"),
                            {QDate(2012, 3, s), s}));
    TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17));
    // QAbstractItemModelTester watches the grid's model through the listing changes below and
    // reports any inconsistency as a test failure.
    QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ClientDataSet *listagem = t.m.dm->cds_MovimentoConsulta;

    // One row: enabling selects it and hides the two items for many rows.
    listagem->setCommandText(QString::fromUtf8(TdmPrincipal::SqlMovimentoConsulta)
                             + QStringLiteral(" where MOVIMENTO.MOV_SEQUE = 1"));
    QVERIFY2(listagem->open(), qPrintable(listagem->lastError()));
    QCOMPARE(listagem->recordCount(), 1);
    // Disabling first means the next call is seen starting from an all-disabled menu.
    j->DesabilitaPoupopMenu();
    for (QAction *a : j->itensPopup)
        QVERIFY(!a->isEnabled());
    j->HabilitaPoupopMenu();
    // A hidden item reads as disabled; the images item is enabled the
    // moment a listing shows it.
    for (QAction *a : j->itensPopup)
        QVERIFY(a->isEnabled() || !a->isVisible());
    j->ExcluiImagensdosLancamentos1->setVisible(true);
    QVERIFY(j->ExcluiImagensdosLancamentos1->isEnabled());
    j->ExcluiImagensdosLancamentos1->setVisible(false);
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->selectionModel()->selectedRows().size(), 1);
    // Items 6 and 7 are the two that a single row hides.
    QVERIFY(!j->itensPopup[6]->isVisible());
    QVERIFY(!j->itensPopup[7]->isVisible());
    // With one row selected, the post/reverse popup shows items 4 and 5.
    j->ppm_BaixarEstornarLancamentoPopup();
    QVERIFY(j->itensPopup[4]->isVisible());
    QVERIFY(j->itensPopup[5]->isVisible());

    // Two rows, both selected: no receipt and no images for many rows.
    listagem->close();
    // Reopening the listing without the filter returns both inserted rows.
    listagem->setCommandText(QString::fromUtf8(TdmPrincipal::SqlMovimentoConsulta));
    QVERIFY2(listagem->open(), qPrintable(listagem->lastError()));
    QCOMPARE(listagem->recordCount(), 2);
    j->HabilitaPoupopMenu();
    // With two rows, items 6 and 7 are shown again.
    QVERIFY(j->itensPopup[6]->isVisible());
    QVERIFY(j->itensPopup[7]->isVisible());
    // The grid starts disabled after show, so it is enabled before selectAll selects both rows.
    j->dbg_MovimentoConsultaPeriodo->setEnabled(true);
    j->dbg_MovimentoConsultaPeriodo->selectAll();
    // With many rows selected, the same popup hides items 4 and 5.
    j->ppm_BaixarEstornarLancamentoPopup();
    QVERIFY(!j->itensPopup[4]->isVisible());
    QVERIFY(!j->itensPopup[5]->isVisible());
    // The images item keeps the visibility the listing gave it.
    QVERIFY(!j->ExcluiImagensdosLancamentos1->isVisible());
}

void TstFrmMovimentoConsultaPeriodo::textos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("incluir");
    QTest::addColumn<QString>("recibo");
    QTest::addColumn<QString>("todasContas");
    QTest::addColumn<QString>("coluna8");
    QTest::addColumn<QString>("naoBaixadosAtual");
    QTest::addColumn<QString>("popupBaixar");
    QTest::addColumn<QString>("dicaPopupDuplicar");
    QTest::addColumn<QString>("baixadoSim");
    QTest::addColumn<bool>("laterais");
    // One row per language code. The Portuguese and Spanish rows keep the side labels, and the
    // Spanish row keeps the Portuguese column 8 title and duplicate hint. The English, French and
    // Italian rows expect no duplicate hint and hidden side labels.
    QTest::newRow("P") << "P" << "Lançamentos por Período" << "&Incluir" << "&Recibo" << "Todas as Contas"
                       << "BAIXADO" << "Considerar Não Baixados no Saldo Atual"
                       << "Baixar Lançamento(s) Selecionado(s)" << "Duplica o(s) lançamento(s) selecionado(s) "
                       << "SIM" << true;
    QTest::newRow("I") << "I" << "Transactions Per Period" << "New" << "Receipt" << "All Accounts" << "PAY/REC"
                       << "Not Paid/Received on the Current Balance"
                       << "Mark as PAID/RECEIVED the selected transactions" << "" << "YES" << false;
    QTest::newRow("E") << "E" << "Transacciones Por Período" << "Nueva" << "&Recibo" << "Todas las Cuentas"
                       << "BAIXADO" << "´No Liquidados´ en el Saldo Actual"
                       << "Marcar como liquidado (SÍ) las transacciones seleccionadas"
                       << "Duplica o(s) lançamento(s) selecionado(s) " << "SÍ" << true;
    QTest::newRow("F") << "F" << "Transactions Par Période" << "Inclure" << "Récépissé" << "Tous Les Comptes"
                       << "PAYÉ/REÇU" << "Non Payé/Reçu Sur le Solde Actuel"
                       << "Marquer comme PAYÉ/REÇU les transactions sélectionnées" << "" << "OUI" << false;
    QTest::newRow("T") << "T" << "Operazioni Per Periodo" << "Nuova" << "Ricevuta" << "Tutti Gli Conto"
                       << "CONSOLIDATO" << "´Non Consolidato´ sul Saldo Corrente"
                       << "Contrassegno come CONSOLIDATO le operazioni selezionate" << "" << "SÌ" << false;
}

void TstFrmMovimentoConsultaPeriodo::textos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, incluir);
    QFETCH(QString, recibo);
    QFETCH(QString, todasContas);
    QFETCH(QString, coluna8);
    QFETCH(QString, naoBaixadosAtual);
    QFETCH(QString, popupBaixar);
    QFETCH(QString, dicaPopupDuplicar);
    QFETCH(QString, baixadoSim);
    QFETCH(bool, laterais);
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17), idioma);
    QCOMPARE(j->windowTitle(), titulo);
    QCOMPARE(j->sbt_MovimentoIncluir->text(), incluir);
    QCOMPARE(j->sbt_Recibo->text(), recibo);
    // The Excel caption is the same in every language.
    QCOMPARE(j->sbt_ExportaExcel->text(), QStringLiteral("E&xcel"));
    QCOMPARE(j->btn_TodasAsContas->text(), todasContas);
    // Column 8 of the grid model carries the posted-status title.
    QCOMPARE(j->ds_MovimentoConsulta->headerData(8, Qt::Horizontal).toString(), coluna8);
    QCOMPARE(j->chb_ConsiderarNaoBaixadosNoSaldoAtual->text(), naoBaixadosAtual);
    QCOMPARE(j->findChild<QAction *>(QStringLiteral("Baixar1"))->text(), popupBaixar);
    QCOMPARE(j->findChild<QAction *>(QStringLiteral("Duplicar1"))->statusTip(), dicaPopupDuplicar);
    QCOMPARE(j->cbo_BaixadoSimNao->itemText(0), baixadoSim);
    // Summary buttons keep their Portuguese captions until the summaries
    // give theirs; hints left to us are translated, not Portuguese.
    QCOMPARE(j->botoesResumo.first()->text(), QStringLiteral("  Dia Db Cr Sd"));
    if (idioma != QLatin1String("P"))
        QVERIFY(j->sbt_MovimentoIncluir->toolTip() != QStringLiteral("Inclui lançamento"));
    // Label9 and Label11 must show the same text.
    QCOMPARE(j->findChild<QLabel *>(QStringLiteral("Label9"))->text(),
             j->findChild<QLabel *>(QStringLiteral("Label11"))->text());
    // The side labels, and the blocks moved into their space.
    for (QLabel *l : {j->lbl_Conta, j->lbl_Data, j->lbl_SubCategoria, j->lbl_Categoria})
        QCOMPARE(l->isVisible(), laterais);
    if (idioma == QLatin1String("E"))
        QCOMPARE(j->lbl_Data->text(), QStringLiteral("F\ne\nc\nh\na"));
    // Without the side labels, the account block moves left into their space, from x 20 to x 10.
    QCOMPARE(j->edt_ContaCodigoInicial->x(), laterais ? 20 : 10);
    // Every component of the window's texts is there under its name.
    for (int i = 0; i < ConsultaPeriodoTexts::QuantidadeComponentes; ++i)
        QVERIFY2(j->findChild<QObject *>(QLatin1String(ConsultaPeriodoTexts::Componentes[i].nome)),
                 ConsultaPeriodoTexts::Componentes[i].nome);
    // These three object names are looked up exactly as written, so the window must keep them
    // spelled this way.
    QVERIFY(j->findChild<QWidget *>(QStringLiteral("dbn_MoivmentoConsultasPeriodo")));
    QVERIFY(j->findChild<QPushButton *>(QStringLiteral("btn_DataFiinalRetrocedeAno")));
    QVERIFY(j->findChild<QPushButton *>(QStringLiteral("btn_CategoriaFinalUltimo")));
}

void TstFrmMovimentoConsultaPeriodo::contas()
{
    CaixaMensagemRoteirizada caixa;
    {
        ConsultaPeriodoTeste t;
        QVERIFY(t.cria());
        // With both fixed accounts set to 0, the window takes the account under the register's
        // cursor (code 5) for both ends of the range.
        QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set CONTAFIXAINICIAL = 0, CONTAFIXAFINAL = 0")));
        // The parameters are reopened so the window reads the updated values.
        t.m.dm->cds_Parametros->close();
        QVERIFY(t.m.dm->cds_Parametros->open());
        QVERIFY(t.m.dm->cds_ContaCadastra->locate(QStringLiteral("CON_CODIGO"), 5));
        TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17));
        QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("5"));
        QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("5"));
    }
    {
        ConsultaPeriodoTeste t;
        QVERIFY(t.cria());
        // Fixed accounts 3 and 7 become the initial and final account codes.
        QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set CONTAFIXAINICIAL = 3, CONTAFIXAFINAL = 7")));
        t.m.dm->cds_Parametros->close();
        QVERIFY(t.m.dm->cds_Parametros->open());
        TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17));
        QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("3"));
        QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("7"));
    }
}

void TstFrmMovimentoConsultaPeriodo::radios()
{
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17));
    QStringList regras;
    j->aoExecutarRegra = [&regras](const QString &regra) { regras << regra; };
    // The user's click checks the other radio of the pair and runs its rule.
    QTest::mouseClick(j->rb_DataEfetivacao, Qt::LeftButton, {}, QPoint(8, j->rb_DataEfetivacao->height() / 2));
    QCOMPARE(::radios(j).left(2), QStringLiteral("0B"));
    // Once checked, the radio sits at x 84 with a width of 78; unchecked, it sits at x 92, as
    // checked further down.
    QCOMPARE(j->rb_DataEfetivacao->geometry().left(), 84);
    QCOMPARE(j->rb_DataEfetivacao->width(), 78);
    QCOMPARE(regras, (QStringList{"rb_DataEfetivacao", "Recalcula"}));
    // Clicked again it stays checked; its rule runs again.
    QTest::mouseClick(j->rb_DataEfetivacao, Qt::LeftButton, {}, QPoint(8, j->rb_DataEfetivacao->height() / 2));
    QCOMPARE(::radios(j).left(2), QStringLiteral("0B"));
    // Each click runs the radio's rule and Recalcula again, so two clicks give 2 + 2 = 4 entries.
    QCOMPARE(regras.size(), 4);
    // Checked by code, the other radio of the pair runs its rule once.
    regras.clear();
    // Checking an already checked radio by code changes nothing, so the rule runs only once across
    // both calls.
    j->marcaRadio(j->rb_DataMovimento, true);
    j->marcaRadio(j->rb_DataMovimento, true);
    QCOMPARE(::radios(j).left(2), QStringLiteral("B0"));
    QCOMPARE(j->rb_DataEfetivacao->geometry().left(), 92);
    QCOMPARE(regras, (QStringList{"rb_DataMovimento", "Recalcula"}));
    // Unchecked by code: neither radio, no rule.
    regras.clear();
    // Unchecking by code can leave both radios of the pair unchecked, a state a click cannot
    // reach.
    j->marcaRadio(j->rb_DataMovimento, false);
    QCOMPARE(::radios(j).left(2), QStringLiteral("00"));
    QVERIFY(regras.isEmpty());
    QVERIFY(j->consulta().EstadoConsulta.isEmpty());
}

void TstFrmMovimentoConsultaPeriodo::resumosEErros()
{
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2012, 3, 17), QStringLiteral("T"));
    QStringList chamadas;
    // DefineResumos installs a static summaries hook. Each call is recorded as "action:type", with
    // the action as an integer.
    TfrmMovimentoConsultaPeriodo::DefineResumos(
        [&chamadas](ConsultaAtual &, TfrmMovimentoConsultaPeriodo::AcaoResumo acao, int tipo, PainelResumos &) {
            chamadas << QStringLiteral("%1:%2").arg(int(acao)).arg(tipo);
        });
    // Pressed by code while disabled, as the query presses it.
    j->btn_ResumoNaConsultaClick();
    // The click is recorded first as "1:1", then ResumoNaConsulta with TipoResumo 1 as "0:1".
    // After the hook is emptied, ResumoNaConsulta(3) records nothing.
    j->ResumoNaConsulta(j->consulta().TipoResumo);
    TfrmMovimentoConsultaPeriodo::DefineResumos({});
    j->ResumoNaConsulta(3);
    QCOMPARE(chamadas, (QStringList{"1:1", "0:1"}));

    // The error text is shown unchanged in one message box, titled in the window's language
    // (Italian here), and recorded with kind 64.
    j->MostraErro(QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().titulo, QStringLiteral("Attenzione"));
    QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(caixa.chamadas().first().tipo, 64);

    // The words' clear button empties the twelve words and runs no query.
    for (QLineEdit *e : j->edt_Contendo + j->edt_Ou + j->edt_Exceto)
        e->setText(QStringLiteral("ALUGUEL"));
    j->sbt_MovimentoFiltroCancela->click();
    for (QLineEdit *e : j->edt_Contendo + j->edt_Ou + j->edt_Exceto)
        QVERIFY(e->text().isEmpty());
    QVERIFY(!t.m.dm->cds_MovimentoConsulta->isActive());
    // The hint of the description to replace is switched on, in the language.
    QVERIFY(j->edt_DescricaoSubstituir->toolTip().startsWith(QStringLiteral("Digitare la descrizione")));
}

void TstFrmMovimentoConsultaPeriodo::fechaPorSair()
{
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    ClientDataSet *contas = t.m.dm->cds_ContaCadastra;
    QVERIFY(contas->locate(QStringLiteral("CON_CODIGO"), 5));
    // OrigemPesquisa, the language and the clock are set before creation; closing must leave
    // OrigemPesquisa empty again.
    OrigemPesquisa = QStringLiteral("C");
    IdiomaAtual = QStringLiteral("P");
    Principal::DefineRelogio([] { return QDateTime(QDate(2012, 3, 17), QTime(9, 0)); });
    // QPointer becomes null once the window is deleted, which shows whether closing really deleted
    // it.
    QPointer<TfrmMovimentoConsultaPeriodo> j = CriaMovimentoConsultaPeriodo(nullptr);
    QVERIFY(j);
    QCOMPARE(frmMovimentoConsultaPeriodo, j.data());
    // While it is open the account steppers move the register; Sair ends it.
    QTimer::singleShot(0, j, [&] {
        contas->last();
        j->sbt_MovimentoSair->click();
    });
    j->exec();
    // Delivers deferred deletions, so a window removed with deleteLater is gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(j.isNull());
    QVERIFY(!frmMovimentoConsultaPeriodo);
    // The register is back on account 5 even though it was moved to the last row while the window
    // was open.
    QCOMPARE(contas->asInteger(QStringLiteral("CON_CODIGO")), 5);
    QVERIFY(OrigemPesquisa.isEmpty());
    QVERIFY(!t.m.dm->cds_MovimentoConsulta->isActive());
}

void TstFrmMovimentoConsultaPeriodo::umaDeCadaVez()
{
    CaixaMensagemRoteirizada caixa;
    ConsultaPeriodoTeste t;
    QVERIFY(t.cria());
    Principal::DefineRelogio([] { return QDateTime(QDate(2012, 3, 17), QTime(9, 0)); });
    QPointer<TfrmMovimentoConsultaPeriodo> primeira = CriaMovimentoConsultaPeriodo(nullptr);
    QVERIFY(primeira);
    // While one window exists, creating another returns null.
    QVERIFY(!CriaMovimentoConsultaPeriodo(nullptr));
    // Esc does not leave it; deleting it without Sair still puts it away.
    primeira->show();
    // Pressing Esc must leave the window open.
    QTest::keyClick(primeira, Qt::Key_Escape);
    QVERIFY(primeira->isVisible());
    // Deleting the window directly clears the global, so a second window can then be created.
    delete primeira.data();
    QVERIFY(!frmMovimentoConsultaPeriodo);
    QPointer<TfrmMovimentoConsultaPeriodo> segunda = CriaMovimentoConsultaPeriodo(nullptr);
    QVERIFY(segunda);
    delete segunda.data();
}

// QTEST_MAIN builds main around an application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstFrmMovimentoConsultaPeriodo)
#include "tst_frmmovimentoconsultaperiodo.moc"
