/*
 * Drives the period query window's filter over a small test book, with today fixed at 15/03/2024,
 * and checks what each control does to the standing query. The Janela fixture opens the window and
 * installs a summary hook that counts listing rebuilds as the queries run. It also keeps a
 * scripted message box whose texts stand for the messages shown. Janela::consulta runs the first
 * query and restarts the count, so each test compares only the re-queries its own clicks cause.
 * The tests cover re-queries and the entry kept, cascades between option boxes, Cancelar and Esc,
 * the range and date buttons, the fixed account range, the +/- tally, keys and arrows, field rules
 * and the lookups.
 */
#include "tests/periodquery/listagemteste.h"
#include "tests/periodquery/pesquisateste.h"

#include "core/coredicao.h"
#include "core/parametros.h"
#include "core/frmpesquisa.h"
#include "core/moneyedit.h"
#include "periodquery/filtroperiodo.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

// The period query window's filter at work over the small book of entries
// (listagemteste.h), shown on 15/03/2024: every filter change after the
// first query re-runs it and comes back to the same entry; the buttons, the
// tally, Cancelar, and the fields' keys.
class TstFiltroConsultaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows for the test of the same name, and QTest runs that test once
    // per row.
    void recalcula_data();
    void recalcula();
    void cascatas_data();
    void cascatas();
    void f2DeUmaCaixa();
    void cancelar_data();
    void cancelar();
    void cancelarSelecionaAConta_data();
    void cancelarSelecionaAConta();
    void todosLancamentos_data();
    void todosLancamentos();
    void botoesDaFaixa();
    void fixaEAtiva();
    void maisMenos();
    void maisMenosInteiro();
    void teclas_data();
    void teclas();
    void setas_data();
    void setas();
    void campos();
    void pesquisas_data();
    void pesquisas();
};

namespace {

// The window over the book, the account range 3 to 8, the queries it runs
// counted (each listing run rebuilds the summary once).
struct Janela : ListagemTeste
{
    // The window under test, set by abre and null until then, so every other helper needs a
    // successful abre first.
    TfrmMovimentoConsultaPeriodo *j = nullptr;
    // Summary rebuilds seen by the hook that abre installs. Tests read it as the number of queries
    // run and zero it to count only the effect of their own clicks.
    int consultas = 0;
    // Scripted message box. Its textos() are read as the messages the window showed, and limpa()
    // empties them between steps.
    std::unique_ptr<CaixaMensagemRoteirizada> caixa = std::make_unique<CaixaMensagemRoteirizada>();

    // Resets the static summary hook. The hook installed in abre captures this, and left set it
    // would call into a destroyed fixture from a later window.
    ~Janela() { TfrmMovimentoConsultaPeriodo::DefineResumos({}); }

    // Opens the window in the given language. When filtros is not null, it first replaces the
    // stored FILTROS setting. Returns false, with j still null, if the book or that setting cannot
    // be prepared.
    bool abre(const QString &idioma = QStringLiteral("P"), const QString &filtros = QString())
    {
        if (!criaLivro())
            return false;
        // isNull rather than isEmpty: the default QString() skips this step, while an empty but
        // non-null string is still written. Parametros is reloaded so the window reads the new
        // value.
        if (!filtros.isNull()
            && (!m.executa(QStringLiteral("update PARAMETROS set FILTROS = ?"), {filtros})
                || !Parametros(m.dm.get()).recarrega()))
            return false;
        // The window is shown with 15/03/2024 as its date. The month and year ranges expected
        // below are computed from it.
        j = mostra(QDate(2024, 3, 15), idioma);
        // Only Reconstroi actions are counted, so the counter moves once per listing run and
        // ignores the other summary actions.
        TfrmMovimentoConsultaPeriodo::DefineResumos(
            [this](ConsultaAtual &, TfrmMovimentoConsultaPeriodo::AcaoResumo acao, int, PainelResumos &) {
                if (acao == TfrmMovimentoConsultaPeriodo::AcaoResumo::Reconstroi)
                    ++consultas;
            });
        // Every test starts with the final account at 8. Tests that need another range overwrite
        // the edits afterwards.
        j->edt_ContaCodigoFinal->setText(QStringLiteral("8"));
        return true;
    }
    // The first query; the count starts after it.
    bool consulta()
    {
        j->bbt_MovimentoConsultarClick();
        // Reset after the click so the first query itself is not counted. Tests then see only the
        // re-queries they cause.
        consultas = 0;
        // A standing query is marked by EstadoConsulta "S"; any other value means the first query
        // did not run.
        return j->consulta().EstadoConsulta == QLatin1String("S");
    }
    ClientDataSet *lista() const { return m.dm->cds_MovimentoConsulta; }
    // MOV_SEQUE of the dataset's current record, which is the entry the grid stands on.
    int atual() const { return int(lista()->asInteger(QStringLiteral("MOV_SEQUE"))); }
    // Positions the listing on an entry by its sequence number, as selecting a row would before a
    // re-query.
    void ficaEm(int seq) { lista()->locate(QStringLiteral("MOV_SEQUE"), seq); }
    // Looks up a child of the window by object name, cast to W. findChild gives null for an
    // unknown name or a wrong type.
    template <typename W = QWidget>
    W *w(const QString &nome) const { return j->findChild<W *>(nome); }
    // QAbstractButton::click does nothing on a disabled button, so this only works for controls
    // the user could press; clicaCaixa covers boxes in disabled panels.
    void clica(const QString &nome) { w<QAbstractButton>(nome)->click(); }
    // A box clicked as the user does, also where its panel is disabled.
    void clicaCaixa(const QString &nome)
    {
        // Only a name matching one of the option boxes is acted on. Any other name leaves every
        // box as it was.
        for (int i = 0; i < QuantidadeOpcoes; ++i)
            if (NomeOpcao(Opcao(i)) == nome) {
                auto *c = w<QCheckBox>(nome);
                // The box is toggled and clicked is emitted by hand, because click() would be
                // ignored where the panel is disabled. The window's rules are reached through that
                // signal with the new state.
                c->setChecked(!c->isChecked());
                emit c->clicked(c->isChecked());
            }
    }
    void ativa()
    {
        // Activates the window and waits until it is active, so key clicks and focus checks in the
        // tests reach it.
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j));
    }
    QStringList mensagens() const
    {
        return caixa->textos();
    }
    // The nine boxes: 'M' ticked, 'm' ticked and disabled, '-' unticked,
    // '_' unticked and disabled.
    QString caixas() const
    {
        QString r;
        for (int i = 0; i < QuantidadeOpcoes; ++i) {
            // The box's own enabled state: the words' pair lies in a panel
            // that a query disables as a whole.
            auto *c = w<QCheckBox>(NomeOpcao(Opcao(i)));
            // WA_ForceDisabled is set only by setEnabled(false) on the box itself, not by a
            // disabled parent. So a box whose panel alone is disabled still reads as enabled here.
            const bool ligada = !c->testAttribute(Qt::WA_ForceDisabled);
            // Example: a box unticked and disabled by a rule gives '_'; a ticked box left enabled
            // inside a disabled panel gives 'M'.
            r += c->isChecked() ? (ligada ? u'M' : u'm') : (ligada ? u'-' : u'_');
        }
        return r;
    }
};

} // namespace

// --- the re-query -------------------------------------------------------------------

void TstFiltroConsultaPeriodo::recalcula_data()
{
    // The control clicked after the first query; each row clicks one button, radio or box.
    QTest::addColumn<QString>("mudanca");
    // Sequence of the entry made current before the change.
    QTest::addColumn<int>("antes");
    QTest::addColumn<QString>("painel");  // the panel open under the listing
    // Sequence of the current entry expected after the single re-query.
    QTest::addColumn<int>("depois");
    // March 2024, accounts 1 to 8: entries 3 (C), 4 (D), 5 (D), 6 (C, account 8).
    QTest::newRow("final date month> keeps the entry") << "btn_DataFinalAvancaMes" << 4 << "" << 4;
    QTest::newRow("with the editor open") << "btn_DataFinalAvancaMes" << 4 << "editor" << 4;
    QTest::newRow("with the search panel open") << "btn_DataFinalAvancaMes" << 4 << "pesquisa" << 4;
    // Unticking debits while on entry 3, a credit, keeps it listed; the replace panel open at the
    // time must still close.
    QTest::newRow("with the replace panel open") << "chb_Debito" << 3 << "substituir" << 3;
    // Unticking credits while on entry 5, a debit, keeps it current.
    QTest::newRow("credit box, entry kept") << "chb_Credito" << 5 << "" << 5;
    // Switching to effective dates keeps entry 5 listed.
    QTest::newRow("effective date radio keeps the entry") << "rb_DataEfetivacao" << 5 << "" << 5;
    // The entry left the listing: the date rule (today, 15/03) decides.
    QTest::newRow("final account < drops account 8") << "btn_ContaFinalRetrocede" << 6 << "" << 5;
    // Entry 3 is a credit and leaves with the credit box. With the editor open the window still
    // ends on entry 5.
    QTest::newRow("credit box drops a credit") << "chb_Credito" << 3 << "editor" << 5;
}

// Each row runs the first query, stands on an entry, opens the tally and optionally a side panel,
// then makes one filter change. That change must cause exactly one query and leave the grid row
// matching the dataset's record. It must also close the tally and every side panel.
void TstFiltroConsultaPeriodo::recalcula()
{
    QFETCH(QString, mudanca);
    QFETCH(int, antes);
    QFETCH(QString, painel);
    QFETCH(int, depois);
    Janela t;
    QVERIFY(t.abre());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // Before the first query a change runs nothing.
    t.clica(QStringLiteral("btn_DataInicialRetroceMes"));
    QCOMPARE(t.consultas, 0);
    t.clica(QStringLiteral("btn_DataInicialAvancaMes"));
    QVERIFY(t.consulta());
    // Checks that the listing model's signals and indexes stay consistent through the reset the
    // re-query causes, with failures reported as test failures.
    QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.ficaEm(antes);
    QCOMPARE(t.atual(), antes);
    if (painel == QLatin1String("editor")) {
        // The editor is put in mode "A" and shown. After the re-query the mode must be empty again
        // and Incluir enabled.
        j->ModoLancamentoPeriodo = QStringLiteral("A");
        j->pg_MovimentoCadastra->show();
    } else if (painel == QLatin1String("pesquisa")) {
        j->gb_MovimentoPesquisaPeriodo->show();
        j->sbt_MovimentoPesquisaPeriodoCancelar->show();
    } else if (painel == QLatin1String("substituir")) {
        j->gb_Substituir->show();
        j->sbt_SubstituirCancelar->show();
    }
    // The tally is opened in every row, so the test can check that a re-query hides it.
    j->btn_MaisMenosClick();
    QVERIFY(j->gb_MaisMenos->isVisible());

    t.clica(mudanca);
    QCOMPARE(t.consultas, 1);
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    QCOMPARE(t.atual(), depois);
    // The view's current row and the dataset's recNo must agree, or the grid would highlight an
    // entry other than the one the window works on.
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->currentIndex().row(), t.lista()->recNo());
    QVERIFY(!j->gb_MaisMenos->isVisible());
    QVERIFY(j->pg_MovimentoCadastra->isHidden());
    QVERIFY(j->gb_MovimentoPesquisaPeriodo->isHidden());
    QVERIFY(j->sbt_MovimentoPesquisaPeriodoCancelar->isHidden());
    QVERIFY(j->gb_Substituir->isHidden());
    QVERIFY(j->sbt_SubstituirCancelar->isHidden());
    QVERIFY(j->ModoLancamentoPeriodo.isEmpty());
    QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
    // With the side panels closed, the grid must be back at the height this test pins.
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->height(), 398);
}

void TstFiltroConsultaPeriodo::cascatas_data()
{
    // Boxes clicked in turn, before or after the first query; the nine boxes
    // at the end (chb_SaldoAnterior, chb_SaldoPeriodo, chb_ComSaldoAnterior,
    // chb_Credito, chb_Baixados, chb_NaoBaixados, chb_Debito and the two
    // "Considerar" boxes) and the queries the clicks ran. Every rule but the
    // words' pair ends with a re-query, so a cascade runs several.
    QTest::addColumn<QStringList>("cliques");
    // Whether the first query runs before the clicks. Without it, no rule may re-query.
    QTest::addColumn<bool>("depoisDaConsulta");
    QTest::addColumn<QString>("caixas");
    // Rebuilds counted from the first click on, with the first query left out.
    QTest::addColumn<int>("consultas");
    // One click unticks the fourth box, credit, and one re-query follows.
    QTest::newRow("credit") << QStringList{"chb_Credito"} << true << "MMM-MMMMM" << 1;
    QTest::newRow("credit then debit ticks credit again") << QStringList{"chb_Credito", "chb_Debito"} << true
                                                          << "MMMMMM-MM" << 3;
    // The pair ends with the first box ticked again and the second unticked, and neither click
    // runs a query.
    QTest::newRow("the words' pair never re-queries") << QStringList{"chb_SaldoAnterior", "chb_SaldoPeriodo"} << true
                                                      << "M-MMMMMMM" << 0;
    // Unticking not posted also unticks and disables both Considerar boxes. The cascade of rules
    // gives three queries.
    QTest::newRow("not posted unticks both considerar") << QStringList{"chb_NaoBaixados"} << true << "MMMMM-M__" << 3;
    // Before any query, unticking posted leaves the last box ticked but disabled, and nothing
    // runs.
    QTest::newRow("posted before a query") << QStringList{"chb_Baixados"} << false << "MMMM-MMMm" << 0;
    QTest::newRow("posted after a query: the listing state enables again") << QStringList{"chb_Baixados"} << true
                                                                            << "MMMM-MMMM" << 1;
    // Dropping the previous balance unticks it and unticks and disables one Considerar box. The
    // two queries are the click's and the cascade's.
    QTest::newRow("previous balance") << QStringList{"chb_ComSaldoAnterior"} << true << "MM-MMMM_M" << 2;
    // Clicking posted after not posted unticks posted, ticks not posted again, and re-enables and
    // re-ticks both Considerar boxes. The data expects seven queries in all.
    QTest::newRow("not posted then posted") << QStringList{"chb_NaoBaixados", "chb_Baixados"} << true << "MMMM-MMMM"
                                            << 7;
}

// Checks that the start is all nine boxes ticked and enabled, then applies the clicks through
// clicaCaixa so disabled panels do not block them. It then compares the boxes, the query count and
// whether a query still stands.
void TstFiltroConsultaPeriodo::cascatas()
{
    QFETCH(QStringList, cliques);
    QFETCH(bool, depoisDaConsulta);
    QFETCH(QString, caixas);
    QFETCH(int, consultas);
    Janela t;
    QVERIFY(t.abre());
    if (depoisDaConsulta)
        QVERIFY(t.consulta());
    QCOMPARE(t.caixas(), QStringLiteral("MMMMMMMMM"));
    for (const QString &c : cliques)
        t.clicaCaixa(c);
    QCOMPARE(t.caixas(), caixas);
    QCOMPARE(t.consultas, consultas);
    QCOMPARE(t.j->consulta().EstadoConsulta, depoisDaConsulta ? QStringLiteral("S") : QString());
}

void TstFiltroConsultaPeriodo::f2DeUmaCaixa()
{
    Janela t;
    QVERIFY(t.abre());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // The window must be active for the F2 key click to reach the box.
    t.ativa();
    // Before a query F2 from a box runs the first query.
    j->chb_Credito->setFocus();
    QTest::keyClick(j->chb_Credito, Qt::Key_F2);
    QCOMPARE(t.consultas, 1);
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    // After it F2 runs the query again with the state "S", and the listing
    // state unticks "Considerar Não Baixados no Saldo Anterior" (no previous
    // balance asked) in the middle of that run: its rule asks for a
    // re-query, which must not start inside the running one.
    t.clica(QStringLiteral("chb_ComSaldoAnterior"));
    // With the state cleared, re-enabling and ticking the Considerar box count as changes before a
    // query and run nothing. The state is then set back, so F2 runs the query again.
    j->consulta().EstadoConsulta.clear();
    j->opcoes().habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, true);
    j->opcoes().marca(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, true);
    j->consulta().EstadoConsulta = QStringLiteral("S");
    QStringList regras;
    // Records each rule the window runs, in order, so the box's rule and the re-query can be seen
    // happening in sequence.
    j->aoExecutarRegra = [&regras](const QString &r) { regras << r; };
    t.consultas = 0;
    j->chb_Credito->setFocus();
    QTest::keyClick(j->chb_Credito, Qt::Key_F2);
    // Exactly one rebuild, although the box's rule ran during the F2 run and its name comes before
    // Recalcula.
    QCOMPARE(t.consultas, 1);
    QCOMPARE(regras, (QStringList{"chb_ConsiderarNaoBaixadosNoSaldoAnterior", "Recalcula"}));
    QVERIFY(!j->chb_ConsiderarNaoBaixadosNoSaldoAnterior->isChecked());
    QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    // No message may have been shown along the way.
    QVERIFY(t.mensagens().isEmpty());
}

// --- Cancelar ------------------------------------------------------------------------------

void TstFiltroConsultaPeriodo::cancelar_data()
{
    // true when the stored settings ask Cancelar to restore the default filter.
    QTest::addColumn<bool>("voltar");
    QTest::newRow("switches on: the defaults come back") << true;
    QTest::newRow("switches off: the user's choice stays") << false;
}

void TstFiltroConsultaPeriodo::cancelar()
{
    QFETCH(bool, voltar);
    // The same letter goes into each of the three positions of the stored filter settings that the
    // test sets.
    const QChar s = voltar ? u'S' : u'N';
    Janela t;
    // filtrosCom builds the FILTROS text with those positions set, and abre stores it before the
    // window opens.
    QVERIFY(t.abre(QStringLiteral("P"), ConsultaPeriodoTeste::filtrosCom({{5, s}, {9, s}, {18, s}})));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.consulta());
    j->btn_MaisMenosClick();
    // Adds to the tally, so Cancelar has a non-zero total to clear.
    j->btn_MaisClick(false);
    QVERIFY(j->consulta().ValorAcumulado != 0);
    t.clica(QStringLiteral("btn_TodasAsContas"));
    t.clica(QStringLiteral("rb_DataEfetivacao"));
    // The words' pair sits in a panel the query disables, so that box is toggled through
    // clicaCaixa rather than clicked.
    t.clicaCaixa(QStringLiteral("chb_SaldoAnterior"));
    t.clica(QStringLiteral("chb_Credito"));
    t.clica(QStringLiteral("chb_NaoBaixados"));
    const QString mudadas = t.caixas();
    // The first, fourth and sixth boxes are unticked. Both Considerar boxes are unticked and
    // disabled by the not-posted rule.
    QCOMPARE(mudadas, QStringLiteral("-MM-M-M__"));
    // The count restarts here, so Cancelar itself must run no query.
    t.consultas = 0;

    // After Cancelar: no standing query, and the remembered entry, flags and order back at their
    // starting values. The tally is zero, the listing closed, the filter edits and lookup buttons
    // enabled, and the grid disabled.
    j->sbt_MovimentoCancelar->click();
    const ConsultaAtual &c = j->consulta();
    QCOMPARE(t.consultas, 0);
    QVERIFY(c.EstadoConsulta.isEmpty());
    QCOMPARE(c.SequencialLembrado, 0);
    QCOMPARE(c.TodasContas, QStringLiteral("N"));
    QCOMPARE(c.TodosLancamentos, QStringLiteral("N"));
    QCOMPARE(c.OrdemConsulta, QStringLiteral("MOV_DATMOV_ASC"));
    QCOMPARE(c.ValorAcumulado, qint64(0));
    QVERIFY(j->rt_Demonstrativo->toPlainText().isEmpty());
    QVERIFY(!t.lista()->isActive());
    QVERIFY(j->bbt_MovimentoConsultar->isEnabled());
    QVERIFY(j->edt_ContaCodigoInicial->isEnabled());
    QVERIFY(j->dtp_DataFinal->isEnabled());
    QVERIFY(t.w(QStringLiteral("sbt_ContaPesquisaInicial"))->isEnabled());
    QVERIFY(j->gb_FiltrosMovimento->isVisible());
    QVERIFY(j->gb_FiltrosMovimento->isEnabled());
    QVERIFY(!j->gb_MaisMenos->isVisible());
    QVERIFY(!j->dbg_Resumos->isVisible());
    QVERIFY(!j->dbg_MovimentoConsultaPeriodo->isEnabled());
    QVERIFY(!j->sbt_MovimentoCancelar->isEnabled());
    QVERIFY(j->pn_F2->isVisible());
    for (QPushButton *b : j->botoesResumo)
        QVERIFY(!b->isVisible());
    // The design's width, less what the dates and amounts took.
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->columnWidth(4),
             447 - j->dbg_MovimentoConsultaPeriodo->property("krvDescricaoCede").toInt());
    // Only when the settings ask for it do the movement-date radio and the all-ticked boxes come
    // back.
    if (voltar) {
        QVERIFY(j->rb_DataMovimento->isChecked());
        QVERIFY(!j->rb_DataEfetivacao->isChecked());
        QCOMPARE(t.caixas(), QStringLiteral("MMMMMMMMM"));
    } else {
        QVERIFY(j->rb_DataEfetivacao->isChecked());
        QVERIFY(!j->rb_DataMovimento->isChecked());
        // The boxes as left, "Considerar" enabled by the rules of the cancel.
        QCOMPARE(t.caixas(), QStringLiteral("-MM-M-M__"));
    }
    // The query runs again from the restored filter.
    j->bbt_MovimentoConsultarClick();
    QCOMPARE(t.consultas, 1);
    QCOMPARE(c.EstadoConsulta, QStringLiteral("S"));
}

// --- "Todos os Lançamentos" -----------------------------------------------------------

void TstFiltroConsultaPeriodo::cancelarSelecionaAConta_data()
{
    // false presses Cancelar with the mouse; true presses Esc on the listing.
    QTest::addColumn<bool>("esc");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Esc on the listing") << true;
}

// After the query is cancelled the focus is back in the initial account,
// its code selected whole: the account typed next replaces it.
void TstFiltroConsultaPeriodo::cancelarSelecionaAConta()
{
    QFETCH(bool, esc);
    Janela t;
    QVERIFY(t.abre());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // The window must be active for focusWidget to report its focus.
    t.ativa();
    QVERIFY(t.consulta());
    const QString conta = j->edt_ContaCodigoInicial->text();
    QVERIFY(!conta.isEmpty());
    if (esc) {
        j->dbg_MovimentoConsultaPeriodo->setFocus();
        QTest::keyClick(j->dbg_MovimentoConsultaPeriodo, Qt::Key_Escape);
    } else {
        QTest::mouseClick(j->sbt_MovimentoCancelar, Qt::LeftButton);
    }
    QVERIFY(j->consulta().EstadoConsulta.isEmpty());
    QCOMPARE(QApplication::focusWidget(), j->edt_ContaCodigoInicial);
    // The whole code is selected, so the digit typed next replaces it instead of being appended.
    QCOMPARE(j->edt_ContaCodigoInicial->selectedText(), conta);
    QTest::keyClicks(j->edt_ContaCodigoInicial, QStringLiteral("5"));
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("5"));
    // A query with the new account then runs, and no message was shown at any point.
    QVERIFY(t.consulta());
    QVERIFY(t.mensagens().isEmpty());
}

void TstFiltroConsultaPeriodo::todosLancamentos_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("todas");          // "Todas as Contas" first
    QTest::addColumn<bool>("efetivacao");
    QTest::addColumn<bool>("depoisDaConsulta");
    // Dates the initial and final pickers must show after the button.
    QTest::addColumn<QDate>("de");
    QTest::addColumn<QDate>("ate");
    // "S" when the button switched to all entries, "N" when it left the flag off.
    QTest::addColumn<QString>("todosLancamentos");
    // Messages the button must show, then the queries it must run.
    QTest::addColumn<int>("mensagens");
    QTest::addColumn<int>("consultas");
    const QDate mar1(2024, 3, 1), mar31(2024, 3, 31);
    // The period becomes the first to last movement date of account 3's entries.
    QTest::newRow("account 3 by movement") << "3" << "3" << false << false << true << QDate(2024, 2, 10)
                                           << QDate(2024, 4, 2) << "S" << 0 << 1;
    // By effective date, entry 9 has no date, so the range does not reach its 2025 movement date.
    QTest::newRow("account 5 by effective date, one without") << "5" << "5" << false << true << true
                                                              << QDate(2024, 2, 5) << QDate(2024, 3, 15) << "S" << 0
                                                              << 1;
    // By movement date, entry 9's 10/01/2025 ends the range for all accounts.
    QTest::newRow("all accounts by movement") << "" << "" << true << false << true << QDate(2024, 2, 5)
                                              << QDate(2025, 1, 10) << "S" << 0 << 1;
    QTest::newRow("all accounts by effective date") << "" << "" << true << true << true << QDate(2024, 2, 5)
                                                    << QDate(2024, 4, 2) << "S" << 0 << 1;
    // With no entries for account 9, the period falls back to the current month and the flag stays
    // off.
    QTest::newRow("no entries: the current month") << "9" << "9" << false << false << true << mar1 << mar31 << "N"
                                                   << 0 << 1;
    // A blank initial account before a query takes the fixed range, which holds no entries here:
    // the current month, and no query.
    QTest::newRow("blank initial takes the fixed range: none") << "" << "8" << false << false << false << mar1
                                                               << mar31 << "N" << 0 << 0;
    // A reversed range before a query: the flag is set, one message is shown, and nothing runs.
    QTest::newRow("reversed before a query") << "8" << "3" << false << false << false << mar1 << mar31 << "S" << 1
                                             << 0;
    // The re-run then refuses the same range itself.
    QTest::newRow("reversed after a query") << "8" << "3" << false << false << true << mar1 << mar31 << "S" << 2
                                            << 0;
    // Letters in the initial account: one message, the flag stays off, and no query runs.
    QTest::newRow("letters refused, nothing changes") << "1a2" << "8" << false << false << false << mar1 << mar31
                                                      << "N" << 1 << 0;
}

void TstFiltroConsultaPeriodo::todosLancamentos()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(bool, todas);
    QFETCH(bool, efetivacao);
    QFETCH(bool, depoisDaConsulta);
    QFETCH(QDate, de);
    QFETCH(QDate, ate);
    QFETCH(QString, todosLancamentos);
    QFETCH(int, mensagens);
    QFETCH(int, consultas);
    Janela t;
    QVERIFY(t.abre());
    // An entry of account 5 without an effective date, later than all.
    QVERIFY(t.lancamento(9, 5, QDate(2025, 1, 10), QDate(), 7, 9, QStringLiteral("SEM DATA"),
                         QStringLiteral("5.00"), QStringLiteral("5.00"), QStringLiteral("D"), QStringLiteral("N")));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // The date radio is set before the first query, so that query already uses it.
    if (efetivacao)
        t.clica(QStringLiteral("rb_DataEfetivacao"));
    if (depoisDaConsulta)
        QVERIFY(t.consulta());
    // The account range is set either by the all-accounts button or by typing, before the counts
    // are reset, so neither way is counted.
    if (todas) {
        t.clica(QStringLiteral("btn_TodasAsContas"));
        QCOMPARE(j->consulta().TodasContas, QStringLiteral("S"));
    } else {
        j->edt_ContaCodigoInicial->setText(inicial);
        j->edt_ContaCodigoFinal->setText(final);
    }
    // The message and query counts start here, after every setup step.
    t.consultas = 0;
    t.caixa->limpa();

    t.clica(QStringLiteral("btn_TodoMovimentoCadastrado"));
    QCOMPARE(j->dtp_DataInicial->date(), de);
    QCOMPARE(j->dtp_DataFinal->date(), ate);
    QCOMPARE(j->consulta().TodosLancamentos, todosLancamentos);
    QCOMPARE(t.mensagens().size(), mensagens);
    // The range message is checked in every row that expects one, except the letters row, whose
    // message differs.
    if (mensagens && inicial != QLatin1String("1a2"))
        QCOMPARE(t.mensagens().first(), QStringLiteral("Conta Inicial Maior\nque Conta Final"));
    QCOMPARE(t.consultas, consultas);
    if (consultas && todosLancamentos == QLatin1String("S")) {
        // All entries: no previous balance is computed.
        QCOMPARE(j->lbl_SaldoAnteriorValor->text(), QStringLiteral("0,00"));
        QCOMPARE(j->consulta().EstadoConsulta, QStringLiteral("S"));
    }
}

// --- the range buttons in the window ---------------------------------------------------------------

void TstFiltroConsultaPeriodo::botoesDaFaixa()
{
    Janela t;
    QVERIFY(t.abre());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.consulta());
    // Held by reference, so each check below sees the values as the previous click left them.
    const ConsultaAtual &c = j->consulta();

    // Accounts 1 (shipped), 3, 5 and 8.
    t.clica(QStringLiteral("btn_TodasAsContas"));
    QCOMPARE(c.TodasContas, QStringLiteral("S"));
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("1"));
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("8"));
    QCOMPARE(t.consultas, 1);
    // Each forward step goes to the next existing account, 1 to 3 to 5, runs a query and turns all
    // accounts off.
    t.clica(QStringLiteral("btn_ContaInicialAvanca"));
    t.clica(QStringLiteral("btn_ContaInicialAvanca"));
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("5"));
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("8"));
    QCOMPARE(c.TodasContas, QStringLiteral("N"));
    QCOMPARE(t.consultas, 3);
    // The register stands on the code written.
    QCOMPARE(t.m.dm->cds_ContaCadastra->asString(QStringLiteral("CON_CODIGO")), QStringLiteral("5"));
    // The final account steps back from 8 to 5. The next step, to 3, drags the initial account
    // down with it, so the range never reverses.
    t.clica(QStringLiteral("btn_ContaFinalRetrocede"));
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("5"));
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("5"));
    t.clica(QStringLiteral("btn_ContaFinalRetrocede"));
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("3"));
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("3"));
    QCOMPARE(t.consultas, 5);

    // A back step on a text that is no code: the message, nothing changed,
    // no query.
    j->edt_ContaCodigoFinal->setText(QStringLiteral("7x7"));
    t.clica(QStringLiteral("btn_ContaInicialRetrocede"));
    QCOMPARE(t.mensagens(), QStringList{"'7x7' is not a valid integer value"});
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("3"));
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("7x7"));
    QCOMPARE(t.consultas, 5);
    // Puts back a valid final account for the steps that follow.
    j->edt_ContaCodigoFinal->setText(QStringLiteral("8"));

    // Subcategories: a blank edit counts as 0; Limpar and "Todas".
    t.clica(QStringLiteral("btn_SubCategoriaInicialAvanca"));
    QCOMPARE(j->edt_SubCategoriaCodigoInicial->text(), j->edt_SubCategoriaCodigoFinal->text());
    t.clica(QStringLiteral("btn_LimparSubCategorias"));
    QVERIFY(j->edt_SubCategoriaCodigoInicial->text().isEmpty());
    QVERIFY(j->edt_SubCategoriaCodigoFinal->text().isEmpty());
    // Each of these three clicks runs a query, taking the count from 5 to 8.
    t.clica(QStringLiteral("btn_TodasAsCategorias"));
    QCOMPARE(j->edt_CategoriaCodigoFinal->text(), QStringLiteral("7"));
    QCOMPARE(t.consultas, 8);

    // The period: each date button re-runs and resets "all entries".
    j->consulta().TodosLancamentos = QStringLiteral("S");
    t.clica(QStringLiteral("btn_DataFinalAvancaMes"));
    // The final date moves a month on, to 30/04/2024.
    QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 4, 30));
    QCOMPARE(c.TodosLancamentos, QStringLiteral("N"));
    // The current year follows the window's 2024 date; the two date buttons take the count to 10.
    t.clica(QStringLiteral("btn_MovimentoAnoAtual"));
    QCOMPARE(j->dtp_DataInicial->date(), QDate(2024, 1, 1));
    QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 12, 31));
    QCOMPARE(t.consultas, 10);
    QCOMPARE(c.EstadoConsulta, QStringLiteral("S"));
}

void TstFiltroConsultaPeriodo::fixaEAtiva()
{
    Janela t;
    QVERIFY(t.abre());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // Reads the stored fixed range through a second connection, as the text "initial-final".
    const auto fixas = [&t] {
        QSqlQuery q(t.m.outra());
        q.exec(QStringLiteral("select CONTAFIXAINICIAL, CONTAFIXAFINAL from PARAMETROS"));
        q.next();
        return QStringLiteral("%1-%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    };
    // A blank account: the message, nothing stored.
    const QString antes = fixas();
    j->edt_ContaCodigoInicial->clear();
    t.clica(QStringLiteral("btn_FixaConta"));
    // A blank initial account is refused with the integer-conversion message, and the stored range
    // does not change.
    QCOMPARE(t.mensagens(), QStringList{"'' is not a valid integer value"});
    QCOMPARE(fixas(), antes);

    j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
    QVERIFY(t.consulta());
    j->edt_ContaCodigoInicial->setText(QStringLiteral("5"));
    // All accounts is set by hand, so Fixa can be seen turning it off.
    j->consulta().TodasContas = QStringLiteral("S");
    // Disabled while a listing stands; pressed by code it stores all the same.
    QVERIFY(!j->btn_FixaConta->isEnabled());
    // Calling the slot directly gets past the disabled button. It stores the initial 5 and the
    // final 8 that abre left.
    j->btn_FixaContaClick();
    QCOMPARE(fixas(), QStringLiteral("5-8"));
    QCOMPARE(t.consultas, 0);  // "Fixa" does not re-query
    QCOMPARE(j->consulta().TodasContas, QStringLiteral("N"));

    j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("3"));
    // Principal loads the stored fixed range into the edits and runs one query.
    t.clica(QStringLiteral("btn_ContaPrincipal"));
    QCOMPARE(j->edt_ContaCodigoInicial->text(), QStringLiteral("5"));
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("8"));
    QCOMPARE(t.consultas, 1);

    // Refused: the settings row changed under it. The user is told, the
    // stored row stays.
    QSqlQuery q(t.m.outra());
    QVERIFY(q.exec(QStringLiteral("update PARAMETROS set CABECALHO = 'OUTRO'")));
    // This refusal is reported through the book's own message list rather than the scripted box,
    // so that list is cleared and then counted.
    t.m.mensagens.clear();
    j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
    j->btn_FixaContaClick();
    QCOMPARE(t.m.mensagens.size(), 1);
    QCOMPARE(fixas(), QStringLiteral("5-8"));
    QCOMPARE(t.consultas, 1);
}

// --- the tally --------------------------------------------------------------------------------------------

void TstFiltroConsultaPeriodo::maisMenos()
{
    Janela t;
    // Language "I" gives the English texts checked below, such as Amount.
    QVERIFY(t.abre(QStringLiteral("I")));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.consulta());
    QTableView *g = j->dbg_MovimentoConsultaPeriodo;
    auto *hint1 = t.w<QLabel>(QStringLiteral("lbl_MaisMenosMensagem1"));
    j->btn_MaisMenosClick();
    QVERIFY(j->gb_MaisMenos->isVisible());
    // The tally panel takes the place of the filter panel, at a fixed position.
    QCOMPARE(j->gb_MaisMenos->pos(), QPoint(4, 144));
    QVERIFY(!j->gb_FiltrosMovimento->isVisible());
    QVERIFY(j->btn_MaisMenos->font().bold());
    QVERIFY(!j->btn_ResumoNaConsulta->font().bold());
    QVERIFY(hint1->isVisible());

    // "+" over three selected rows: entries 3 (C 210,00), 4 (D 40,00), 5 (D 55,55).
    g->clearSelection();
    // Selects the listing's first three rows whole; each selected row adds one line to the
    // statement.
    for (int r : {0, 1, 2})
        g->selectionModel()->select(j->ds_MovimentoConsulta->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // "+" adds each amount as shown, debits included: 210,00 + 40,00 + 55,55 = 305,55, kept as
    // 30555 cents.
    t.clica(QStringLiteral("btn_Mais"));
    QCOMPARE(j->rt_Demonstrativo->toPlainText(),
             QStringLiteral(" +       210,00 =       210,00\n"
                            " +        40,00 =       250,00\n"
                            " +        55,55 =       305,55"));
    QCOMPARE(j->consulta().ValorAcumulado, qint64(30555));
    QCOMPARE(j->consulta().SinalAcumulado, QStringLiteral(" + "));
    QCOMPARE(j->lbl_Valor->text(), QStringLiteral("305,55"));
    QCOMPARE(j->lbl_Valor->palette().color(QPalette::WindowText), ModeloListagemPeriodo::CorDestaque);
    QVERIFY(!hint1->isVisible());

    // "-" with one row selected takes the current row only.
    g->clearSelection();
    t.ficaEm(4);
    // Only entry 4's row is selected, so only its 40,00 is taken: 30555 - 4000 = 26555.
    g->selectionModel()->select(j->ds_MovimentoConsulta->index(t.lista()->recNo(), 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t.clica(QStringLiteral("btn_Menos"));
    QCOMPARE(j->consulta().ValorAcumulado, qint64(26555));
    QVERIFY(j->rt_Demonstrativo->toPlainText().endsWith(QLatin1String(" -        40,00 =       265,55")));

    // "Limpar" by language, then "-" on one debit from zero: red.
    t.clica(QStringLiteral("btn_Limpar"));
    QCOMPARE(j->consulta().ValorAcumulado, qint64(0));
    QCOMPARE(j->lbl_Valor->text(), QStringLiteral("Amount"));
    QVERIFY(j->rt_Demonstrativo->toPlainText().isEmpty());
    // Reopening the tally brings the first hint back.
    j->btn_MaisMenosClick();
    QVERIFY(hint1->isVisible());
    g->clearSelection();
    // With nothing selected, the current row, still entry 4, is used: 0 - 40,00 = -40,00, drawn in
    // the debit colour.
    t.clica(QStringLiteral("btn_Menos"));
    QCOMPARE(j->lbl_Valor->text(), QStringLiteral("-40,00"));
    QCOMPARE(j->lbl_Valor->palette().color(QPalette::WindowText), ModeloListagemPeriodo::CorDebito);
    // No selection: the current row was selected for it.
    QCOMPARE(g->selectionModel()->selectedRows().size(), 1);

    // "Filtros" switches back.
    j->btn_FiltroClick();
    QVERIFY(j->gb_FiltrosMovimento->isVisible());
    QVERIFY(!j->gb_MaisMenos->isVisible());
    QVERIFY(j->btn_Filtro->font().bold() && j->btn_Filtro->font().italic());
    QVERIFY(!j->btn_MaisMenos->font().bold());
}

// The tally's total is drawn whole in its label, up to the totals the
// amount columns give: a smaller size where the design's 30 pixels cannot
// hold it, the design's size again for a short one.
void TstFiltroConsultaPeriodo::maisMenosInteiro()
{
    Janela t;
    QVERIFY(t.abre());
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALPRE = 999999999999.99, "
                                       "MOV_VALREA = 999999999999.99 where MOV_SEQUE = 3")));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.consulta());
    j->btn_MaisMenosClick();
    QLabel *total = j->lbl_Valor;
    const auto inteiro = [total] {
        return QFontMetrics(total->font()).horizontalAdvance(total->text()) <= total->contentsRect().width();
    };
    t.ficaEm(3);
    t.clica(QStringLiteral("btn_Mais"));
    t.clica(QStringLiteral("btn_Mais"));
    QVERIFY(j->rt_Demonstrativo->toPlainText().endsWith(QLatin1String("1.999.999.999.999,98")));
    QCOMPARE(total->text(), QStringLiteral("1.999.999.999.999,98"));
    // The text must fit the label's contents rect at the chosen font; on failure, the message
    // gives the pixel size used.
    QVERIFY2(inteiro(), qPrintable(QString::number(total->font().pixelSize())));
    QVERIFY(total->font().pixelSize() < 30);
    QVERIFY(total->font().bold());
    // Down below zero, the minus shown too.
    for (int i = 0; i < 4; ++i)
        t.clica(QStringLiteral("btn_Menos"));
    // Four minus steps after two plus give -1.999.999.999.999,98, so the minus sign must fit as
    // well.
    QCOMPARE(total->text(), QStringLiteral("-1.999.999.999.999,98"));
    QVERIFY2(inteiro(), qPrintable(QString::number(total->font().pixelSize())));
    // Cleared, and a short total: the design's size.
    t.clica(QStringLiteral("btn_Limpar"));
    // Limpar restores the design size before any short total is shown.
    QCOMPARE(total->font().pixelSize(), 30);
    t.ficaEm(4);
    t.clica(QStringLiteral("btn_Mais"));
    QCOMPARE(total->text(), QStringLiteral("40,00"));
    QCOMPARE(total->font().pixelSize(), 30);
}

// --- keys ------------------------------------------------------------------------------------------------

void TstFiltroConsultaPeriodo::teclas_data()
{
    // A key in a field before any query: the fields' texts before, then the
    // message shown, the focus, the texts after and the button pressed.
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QStringList>("depois");
    QTest::addColumn<QString>("pressionado");
    // Keys are kept as ints in the row data and cast back to Qt::Key when pressed.
    const int Enter = Qt::Key_Return, Esc = Qt::Key_Escape;
    // Account 5 exists: no message, focus moves to the final account, and the text is kept.
    QTest::newRow("known account: next field") << "P" << "edt_ContaCodigoInicial" << Enter << QStringList{"edt_ContaCodigoInicial=5"}
                                               << "" << "edt_ContaCodigoFinal" << QStringList{"edt_ContaCodigoInicial=5"}
                                               << "";
    // In the Spanish window account 4 is not in the book: the message is in Spanish, the edit is
    // emptied, and focus stays.
    QTest::newRow("unknown account") << "E" << "edt_ContaCodigoFinal" << Enter << QStringList{"edt_ContaCodigoFinal=4"}
                                     << "Cuenta No Encontrada" << "edt_ContaCodigoFinal"
                                     << QStringList{"edt_ContaCodigoFinal="} << "";
    // A letter inside the code is refused as an unregistered account, and the edit is emptied.
    QTest::newRow("letter inside an account") << "P" << "edt_ContaCodigoInicial" << Enter
                                              << QStringList{"edt_ContaCodigoInicial=1a3"} << "Conta Não Cadastrada"
                                              << "edt_ContaCodigoInicial" << QStringList{"edt_ContaCodigoInicial="}
                                              << "";
    // 99999999999 is larger than a 32-bit int can hold (2147483647). It gets the same refusal, in
    // language T's text.
    QTest::newRow("account beyond 32 bits") << "T" << "edt_ContaCodigoInicial" << Enter
                                            << QStringList{"edt_ContaCodigoInicial=99999999999"}
                                            << "Conto Non Registrato" << "edt_ContaCodigoInicial"
                                            << QStringList{"edt_ContaCodigoInicial="} << "";
    // Esc in an account edit clicks Sair, which closes the window.
    QTest::newRow("Esc in an account closes") << "P" << "edt_ContaCodigoFinal" << Esc << QStringList{} << "" << ""
                                              << QStringList{} << "sbt_MovimentoSair";
    QTest::newRow("Esc in a word presses Cancelar") << "P" << "edt_MovimentoOuFiltro2" << Esc << QStringList{} << ""
                                                    << "" << QStringList{} << "sbt_MovimentoCancelar";
    QTest::newRow("Esc in a date presses Cancelar") << "P" << "dtp_DataFinal" << Esc << QStringList{} << "" << ""
                                                    << QStringList{} << "sbt_MovimentoCancelar";
    // Esc in a subcategory presses nothing, and both the text and the focus stay.
    QTest::newRow("Esc in a subcategory does nothing") << "P" << "edt_SubCategoriaCodigoInicial" << Esc
                                                       << QStringList{"edt_SubCategoriaCodigoInicial=3"} << ""
                                                       << "edt_SubCategoriaCodigoInicial"
                                                       << QStringList{"edt_SubCategoriaCodigoInicial=3"} << "";
    // 0 in the initial subcategory means all: the edit is emptied and focus moves on.
    QTest::newRow("subcategory 0: all") << "P" << "edt_SubCategoriaCodigoInicial" << Enter
                                        << QStringList{"edt_SubCategoriaCodigoInicial=0", "edt_SubCategoriaCodigoFinal="}
                                        << "" << "edt_SubCategoriaCodigoFinal"
                                        << QStringList{"edt_SubCategoriaCodigoInicial=", "edt_SubCategoriaCodigoFinal="}
                                        << "";
    // 0 in the initial category is kept and copied into the empty final one.
    QTest::newRow("category 0 stays") << "P" << "edt_CategoriaCodigoInicial" << Enter
                                      << QStringList{"edt_CategoriaCodigoInicial=0", "edt_CategoriaCodigoFinal="} << ""
                                      << "edt_CategoriaCodigoFinal"
                                      << QStringList{"edt_CategoriaCodigoInicial=0", "edt_CategoriaCodigoFinal=0"}
                                      << "";
    // The final category 2 is below the initial 7, so it is raised to 7. Focus lands on Consultar,
    // which must not be clicked.
    QTest::newRow("last field: the query button, not pressed")
        << "P" << "edt_CategoriaCodigoFinal" << Enter
        << QStringList{"edt_CategoriaCodigoInicial=7", "edt_CategoriaCodigoFinal=2"} << "" << "bbt_MovimentoConsultar"
        << QStringList{"edt_CategoriaCodigoInicial=7", "edt_CategoriaCodigoFinal=7"} << "";
    // Enter in the initial date picker moves to the final date.
    QTest::newRow("date: next field") << "P" << "dtp_DataInicial" << Enter << QStringList{} << "" << "dtp_DataFinal"
                                      << QStringList{} << "";
}

void TstFiltroConsultaPeriodo::teclas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, campo);
    QFETCH(int, tecla);
    QFETCH(QStringList, textos);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    QFETCH(QStringList, depois);
    QFETCH(QString, pressionado);
    Janela t;
    QVERIFY(t.abre(idioma));
    // A QPointer, so the test can see the window deleted after Sair.
    QPointer<TfrmMovimentoConsultaPeriodo> j = t.j;
    t.ativa();
    // Each "name=text" entry fills a line edit; section splits the entry at its first '='.
    for (const QString &s : textos)
        t.w<QLineEdit>(s.section(u'=', 0, 0))->setText(s.section(u'=', 1));
    // The spies count clicks on the three buttons that Esc or Enter could press.
    QSignalSpy sair(j->sbt_MovimentoSair, &QToolButton::clicked);
    QSignalSpy cancelar(j->sbt_MovimentoCancelar, &QToolButton::clicked);
    QSignalSpy consultar(j->bbt_MovimentoConsultar, &QPushButton::clicked);
    QWidget *w = t.w(campo);
    w->setFocus();
    QTest::keyClick(w, Qt::Key(tecla));
    QCOMPARE(t.mensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(sair.size(), pressionado == QLatin1String("sbt_MovimentoSair") ? 1 : 0);
    QCOMPARE(cancelar.size(), pressionado == QLatin1String("sbt_MovimentoCancelar") ? 1 : 0);
    // Consultar is never pressed and no query runs, whatever the key.
    QCOMPARE(consultar.size(), 0);
    QCOMPARE(t.consultas, 0);
    if (pressionado == QLatin1String("sbt_MovimentoSair")) {
        // QTRY_VERIFY keeps waiting, since the window may be deleted only after the event loop
        // runs.
        QTRY_VERIFY(j.isNull());
        return;
    }
    // An empty foco, as in the rows that press a button, skips the focus check.
    if (!foco.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    for (const QString &s : depois)
        QCOMPARE(t.w<QLineEdit>(s.section(u'=', 0, 0))->text(), s.section(u'=', 1));
}

void TstFiltroConsultaPeriodo::setas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    // Cursor position in a line edit before the key; -1 for date pickers, where it is not used.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("foco");
    QTest::newRow("last category right into the words") << "edt_CategoriaCodigoFinal" << "7" << 1 << int(Qt::Key_Right)
                                                         << "edt_MovimentoContendoFiltro1";
    QTest::newRow("first word left back") << "edt_MovimentoContendoFiltro1" << "AB" << 0 << int(Qt::Key_Left)
                                          << "edt_CategoriaCodigoFinal";
    QTest::newRow("right inside a word stays") << "edt_MovimentoContendoFiltro1" << "AB" << 0 << int(Qt::Key_Right)
                                               << "edt_MovimentoContendoFiltro1";
    // From position 1 in "35", one step right reaches the end, and focus moves to the final
    // account.
    QTest::newRow("right reaching the end moves on") << "edt_ContaCodigoInicial" << "35" << 1 << int(Qt::Key_Right)
                                                     << "edt_ContaCodigoFinal";
    // The initial account is the first field, so left at position 0 keeps the focus there.
    QTest::newRow("left in the initial account stays") << "edt_ContaCodigoInicial" << "35" << 0 << int(Qt::Key_Left)
                                                       << "edt_ContaCodigoInicial";
    // Down goes from the second "or" word to the second "except" word, and from there to the third
    // "containing" word.
    QTest::newRow("down from the second or") << "edt_MovimentoOuFiltro2" << "" << 0 << int(Qt::Key_Down)
                                             << "edt_MovimentoExcetoFiltro2";
    QTest::newRow("down from the second except") << "edt_MovimentoExcetoFiltro2" << "" << 0 << int(Qt::Key_Down)
                                                 << "edt_MovimentoContendoFiltro3";
    // A date picker takes no cursor: right moves to the final date at once, and left goes back to
    // the final account.
    QTest::newRow("a date picker leaves at once") << "dtp_DataInicial" << "" << -1 << int(Qt::Key_Right)
                                                  << "dtp_DataFinal";
    QTest::newRow("back from a date picker") << "dtp_DataInicial" << "" << -1 << int(Qt::Key_Left)
                                             << "edt_ContaCodigoFinal";
}

void TstFiltroConsultaPeriodo::setas()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(int, cursor);
    QFETCH(int, tecla);
    QFETCH(QString, foco);
    Janela t;
    QVERIFY(t.abre());
    t.ativa();
    QWidget *w = t.w(campo);
    w->setFocus();
    // Text and cursor apply only to line edits; other widgets just take the key.
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(texto);
        e->setCursorPosition(cursor);
    }
    QTest::keyClick(w, Qt::Key(tecla));
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
}

// --- the fields -------------------------------------------------------------------------------------------

void TstFiltroConsultaPeriodo::campos()
{
    Janela t;
    // Language "F", whose description prompt is checked below.
    QVERIFY(t.abre(QStringLiteral("F")));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    t.ativa();
    ConsultaAtual &c = j->consulta();

    // The digits-only rule: only the last character is tested.
    QLineEdit *sub = j->edt_SubCategoriaCodigoInicial;
    sub->clear();
    QTest::keyClicks(sub, QStringLiteral("12"));
    QCOMPARE(sub->text(), QStringLiteral("12"));
    // "a" fails the last-character test, and the whole edit is emptied.
    QTest::keyClicks(sub, QStringLiteral("a"));
    QVERIFY(sub->text().isEmpty());
    sub->setText(QStringLiteral("12"));
    sub->setCursorPosition(1);
    // "x" typed in the middle leaves "2" as the last character, so the text is accepted.
    QTest::keyClicks(sub, QStringLiteral("x"));
    QCOMPARE(sub->text(), QStringLiteral("1x2"));
    // The editor's code fields filter their keys; money fields are money edits.
    auto *conta = t.w<QLineEdit>(QStringLiteral("edt_ContaCodigo"));
    // The editor's account field drops the letter as it is typed, while Backspace and Delete still
    // edit.
    QTest::keyClicks(conta, QStringLiteral("1a2"));
    QCOMPARE(conta->text(), QStringLiteral("12"));
    QTest::keyClick(conta, Qt::Key_Backspace);
    QCOMPARE(conta->text(), QStringLiteral("1"));
    conta->setCursorPosition(0);
    QTest::keyClick(conta, Qt::Key_Delete);
    QVERIFY(conta->text().isEmpty());
    // Each name must resolve to a MoneyEdit; on failure, the message names the field.
    for (const char *nome : {"edt_MovimentoValorPrevisto", "edt_MovimentoValorRealizado",
                             "edt_MovimentoPesquisaPorValorInicial", "edt_MovimentoPesquisaPorValorFinal",
                             "edt_ValorSubstituir", "edt_ValorSubstituirPor"})
        QVERIFY2(qobject_cast<MoneyEdit *>(t.w(QLatin1String(nome))), nome);

    // The colour while typed in, and the description's prompt put back.
    QLineEdit *palavra = j->edt_Ou[1];
    auto *descricao = t.w(QStringLiteral("edt_MovimentoDescricao"));
    // A foreign tooltip is set, so the prompt can be seen put back.
    descricao->setToolTip(QStringLiteral("outra"));
    palavra->setFocus();
    // A focused word edit shows the editing colour and returns to the window colour once focus
    // leaves it.
    QCOMPARE(palavra->palette().color(QPalette::Base), CorEdicao);
    j->edt_Exceto[3]->setFocus();
    QCOMPARE(palavra->palette().color(QPalette::Base), CorJanela);
    QCOMPARE(descricao->toolTip(), QStringLiteral("Tapez la description de transaction"));

    // Leaving the final account raises it; a click resets "all accounts".
    j->edt_ContaCodigoInicial->setText(QStringLiteral("10"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("9"));
    j->edt_ContaCodigoFinal->setFocus();
    j->dtp_DataInicial->setFocus();
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("10"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("11"));
    j->edt_ContaCodigoFinal->setFocus();
    j->dtp_DataInicial->setFocus();
    QCOMPARE(j->edt_ContaCodigoFinal->text(), QStringLiteral("11"));
    // A mouse click into the initial account turns all accounts off.
    c.TodasContas = QStringLiteral("S");
    QTest::mouseClick(j->edt_ContaCodigoInicial, Qt::LeftButton);
    QCOMPARE(c.TodasContas, QStringLiteral("N"));
    c.TodosLancamentos = QStringLiteral("S");
    // The click goes to the picker's inner line edit, the widget that receives the mouse, and
    // turns all entries off.
    QTest::mouseClick(j->dtp_DataFinal->findChild<QLineEdit *>(), Qt::LeftButton);
    QCOMPARE(c.TodosLancamentos, QStringLiteral("N"));

    // Leaving the initial date widens a period inside one month.
    j->dtp_DataInicial->setDate(QDate(2024, 3, 5));
    j->dtp_DataFinal->setDate(QDate(2024, 3, 20));
    j->dtp_DataInicial->setFocus();
    j->edt_ContaCodigoInicial->setFocus();
    QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 3, 31));
    j->dtp_DataFinal->setDate(QDate(2024, 4, 20));
    j->dtp_DataInicial->setFocus();
    j->edt_ContaCodigoInicial->setFocus();
    QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 4, 20));

    // Leaving the final date notes its day: then "Mês>" keeps the 30th.
    j->dtp_DataFinal->setDate(QDate(2024, 1, 30));
    j->dtp_DataFinal->setFocus();
    j->edt_ContaCodigoInicial->setFocus();
    QCOMPARE(c.FimDeMesDataFinal, QStringLiteral("N"));
    QCOMPARE(c.DiaDataFinal, 30);
    QCOMPARE(c.TextoDiaDataFinal, QStringLiteral("30"));
    t.clica(QStringLiteral("btn_DataFinalAvancaMes"));
    QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 2, 29));
    t.clica(QStringLiteral("btn_DataFinalAvancaMes"));
    QCOMPARE(j->dtp_DataFinal->date(), QDate(2024, 3, 30));
    // No first query ran, so none of these changes queried.
    QCOMPARE(t.consultas, 0);
}

// --- the lookup buttons ---------------------------------------------------------------------------------------

void TstFiltroConsultaPeriodo::pesquisas_data()
{
    QTest::addColumn<QString>("botao");
    // The edit the chosen code must land in.
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("titulo");
    // The letter the lookup leaves in OrigemPesquisa for the register searched.
    QTest::addColumn<QString>("origem");
    // An edit that also receives the code, or empty when there is none.
    QTest::addColumn<QString>("copia");
    // Whether the lookup turns all accounts off; only the window's account lookups do.
    QTest::addColumn<bool>("zeraTodas");
    // The initial account lookup also writes the final account.
    QTest::newRow("initial account") << "sbt_ContaPesquisaInicial" << "edt_ContaCodigoInicial" << "Pesquisa de Contas"
                                     << "C" << "edt_ContaCodigoFinal" << true;
    QTest::newRow("final account") << "sbt_ContaPesquisaFinal" << "edt_ContaCodigoFinal" << "Pesquisa de Contas" << "C"
                                   << "" << true;
    QTest::newRow("initial subcategory") << "sbt_SubCategoriaPesquisaInicial" << "edt_SubCategoriaCodigoInicial"
                                         << "Pesquisa Subcategorias" << "S" << "edt_SubCategoriaCodigoFinal" << false;
    QTest::newRow("final subcategory") << "sbt_SubCategoriaPesquisaFinal" << "edt_SubCategoriaCodigoFinal"
                                       << "Pesquisa Subcategorias" << "S" << "" << false;
    QTest::newRow("initial category") << "sbt_CategoriaPesquisaInicial" << "edt_CategoriaCodigoInicial"
                                      << "Pesquisa Categorias" << "O" << "edt_CategoriaCodigoFinal" << false;
    QTest::newRow("final category") << "sbt_CategoriaPesquisaFinal" << "edt_CategoriaCodigoFinal"
                                    << "Pesquisa Categorias" << "O" << "" << false;
    // The editor's lookups write only their own field and leave all accounts as it was.
    QTest::newRow("editor account") << "sbt_ContaPesquisa" << "edt_ContaCodigo" << "Pesquisa de Contas" << "C" << ""
                                    << false;
    QTest::newRow("editor subcategory") << "sbt_SubCategoriaPesquisa" << "edt_MovimentoSubCategoria"
                                        << "Pesquisa Subcategorias" << "S" << "" << false;
    QTest::newRow("editor category") << "sbt_CategoriaPesquisa" << "edt_MovimentoCategoria" << "Pesquisa Categorias"
                                     << "O" << "" << false;
}

void TstFiltroConsultaPeriodo::pesquisas()
{
    QFETCH(QString, botao);
    QFETCH(QString, destino);
    QFETCH(QString, titulo);
    QFETCH(QString, origem);
    QFETCH(QString, copia);
    QFETCH(bool, zeraTodas);
    Janela t;
    QVERIFY(t.abre(QStringLiteral("I")));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // All accounts is switched on beforehand, so the test can see which lookups reset it.
    j->consulta().TodasContas = QStringLiteral("S");
    if (!copia.isEmpty())
        t.w<QLineEdit>(copia)->setText(QStringLiteral("1"));
    // Clicks the button and picks the lookup's second row, returning the title seen and the code
    // chosen.
    const EscolhaNaPesquisa escolha = EscolheSegundaLinhaDaPesquisa([&] { t.clica(botao); });
    const QString visto = escolha.titulo, escolhido = escolha.escolhido;
    QCOMPARE(visto, titulo);
    QCOMPARE(OrigemPesquisa, origem);
    QVERIFY(!escolhido.isEmpty());
    QCOMPARE(t.w<QLineEdit>(destino)->text(), escolhido);
    if (!copia.isEmpty())
        QCOMPARE(t.w<QLineEdit>(copia)->text(), escolhido);
    QCOMPARE(j->consulta().TodasContas, zeraTodas ? QStringLiteral("N") : QStringLiteral("S"));
    // No lookup runs a query, because none ran before it.
    QCOMPARE(t.consultas, 0);
}

// QTEST_MAIN builds the application object and runs each private slot as a test, with data-driven
// slots run once per row.
QTEST_MAIN(TstFiltroConsultaPeriodo)
#include "tst_filtroconsultaperiodo.moc"
