/*
 * Drives the period query window's search panel through the BuscaTeste fixture and answers its
 * message boxes with a CaixaMensagemRoteirizada, whose queued answers go to each box in turn and
 * whose recorded calls give the texts, titles and types shown. Each test prepares the fixture,
 * opens the panel on an option with abreCom, fills the edits, runs the search, and then reads the
 * current row, the selection, the panel's state and the boxes. Rows are named by the numbers
 * listados() reports, in the listing order 3, 4, 9, 5, 6. A walk asks at each match whether to go
 * on, and a search leaves the stored data and that order unchanged.
 */
#include "tests/periodquery/buscateste.h"
#include "tests/periodquery/pesquisateste.h"

#include "core/frmpesquisa.h"
#include "core/moneyedit.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

// The period query window's search panel over the book of buscateste.h:
// its opening and options, the walks with their questions, the date
// search, the messages, the selection and the current row they leave, and
// the two code lookups.
class TstBuscaPeriodoJanela : public QObject
{
    Q_OBJECT

private slots:
    void abertura();
    void opcoes_data();
    void opcoes();
    void caminhadas_data();
    void caminhadas();
    void data_data();
    void data();
    void idiomaIngles();
    void enterPesquisa();
    void pesquisas_data();
    void pesquisas();
    void cliqueNoValorFocado_data();
    void cliqueNoValorFocado();
};

namespace {

// The ten search inputs. Each option shows only its own, and opening the panel with no option
// hides all of them.
const char *const Entradas[] = {"dtp_MovimentoPesquisaPorData",         "edt_MovimentoPesquisaPorSubCategoria",
                                "sbt_MovimentoPesquisaPorSubCategoria", "edt_MovimentoPesquisaPorCategoria",
                                "sbt_MovimentoPesquisaPorCategoria",    "edt_MovimentoPesquisaPorDescricao",
                                "edt_MovimentoPesquisaPorObservacao",   "edt_MovimentoPesquisaPorValorInicial",
                                "lbl_ValorInicialAValorFinal",          "edt_MovimentoPesquisaPorValorFinal"};

// What the boxes showed: a question as "?" followed by its text, a message
// as its text.
QStringList vistas(const CaixaMensagemRoteirizada &caixa)
{
    QStringList r;
    for (const ChamadaCaixaMensagem &c : caixa.chamadas())
        r << (c.tipo == 36 ? QStringLiteral("?") + c.texto : c.texto);
    return r;
}

} // namespace

void TstBuscaPeriodoJanela::abertura()
{
    BuscaTeste t;
    QVERIFY(t.preparaBusca());
    CaixaMensagemRoteirizada caixa;
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // The listing order before any search; caminhadas checks the same order again after one.
    QCOMPARE(t.listados(), QList<int>({3, 4, 9, 5, 6}));
    // What an earlier search left: an option, its texts, an input shown.
    t.abreCom(QStringLiteral("rb_MovimentoPesquisaPorDescricao"));
    for (const auto &[nome, texto] : {std::pair{"edt_MovimentoPesquisaPorDescricao", "ALUGUEL"},
                                      {"edt_MovimentoPesquisaPorObservacao", "PIX"},
                                      {"edt_MovimentoPesquisaPorSubCategoria", "3"},
                                      {"edt_MovimentoPesquisaPorCategoria", "7"},
                                      {"edt_MovimentoPesquisaPorValorInicial", "10,00"},
                                      {"edt_MovimentoPesquisaPorValorFinal", "20,00"}})
        t.w<QLineEdit>(QLatin1String(nome))->setText(QLatin1String(texto));
    // Cancel closes the panel: its button hides, the grid grows back to 398, and adding an entry
    // is allowed again.
    j->sbt_MovimentoPesquisaPeriodoCancelar->click();
    QVERIFY(!t.painelAberto());
    QVERIFY(!j->sbt_MovimentoPesquisaPeriodoCancelar->isVisibleTo(j));
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->height(), 398);
    QVERIFY(j->sbt_MovimentoIncluir->isEnabled());

    // Reopened with no option, the grid shrinks to 313 but stays usable, while adding an entry is
    // blocked as long as the panel is open.
    t.abreCom(QString());
    QVERIFY(t.painelAberto());
    QVERIFY(j->sbt_MovimentoPesquisaPeriodoCancelar->isVisibleTo(j));
    QCOMPARE(j->dbg_MovimentoConsultaPeriodo->height(), 313);
    QVERIFY(j->dbg_MovimentoConsultaPeriodo->isEnabled());
    QVERIFY(!j->sbt_MovimentoIncluir->isEnabled());
    for (QRadioButton *r : j->gb_MovimentoPesquisaPeriodo->findChildren<QRadioButton *>())
        QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    // All ten inputs stay hidden until an option is chosen.
    for (const char *nome : Entradas)
        QVERIFY2(!t.w<QWidget>(QLatin1String(nome))->isVisibleTo(j), nome);
    // Only the description is emptied.
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorDescricao"))->text(), QString());
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorObservacao"))->text(), QStringLiteral("PIX"));
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorSubCategoria"))->text(), QStringLiteral("3"));
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorCategoria"))->text(), QStringLiteral("7"));
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"))->text(), QStringLiteral("10,00"));
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"))->text(), QStringLiteral("20,00"));
    // No option chosen: the button searches nothing and says nothing.
    t.seleciona({4});
    // Row 5 is made current and row 4 selected first, so the checks show the button left the
    // current row alone and ended with no row selected.
    QVERIFY(t.vaiPara(5));
    t.pesquisa();
    QCOMPARE(caixa.chamadas().size(), 0);
    QCOMPARE(t.atual(), 5);
    QCOMPARE(t.selecionados(), QList<int>());
}

void TstBuscaPeriodoJanela::opcoes_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("mostrados");  // the first takes the focus
    QTest::newRow("date") << "rb_MovimentoPesquisaPorData" << QStringList{"dtp_MovimentoPesquisaPorData"};
    QTest::newRow("subcategory") << "rb_MovimentoPesquisaPorSubCategoria"
                                 << QStringList{"edt_MovimentoPesquisaPorSubCategoria",
                                                "sbt_MovimentoPesquisaPorSubCategoria"};
    QTest::newRow("category") << "rb_MovimentoPesquisaPorCategoria"
                              << QStringList{"edt_MovimentoPesquisaPorCategoria", "sbt_MovimentoPesquisaPorCategoria"};
    QTest::newRow("description") << "rb_MovimentoPesquisaPorDescricao"
                                 << QStringList{"edt_MovimentoPesquisaPorDescricao"};
    QTest::newRow("observation") << "rb_MovimentoPesquisaPorObservacao"
                                 << QStringList{"edt_MovimentoPesquisaPorObservacao"};
    QTest::newRow("amount") << "rb_MovimentoPesquisaPorValor"
                            << QStringList{"edt_MovimentoPesquisaPorValorInicial", "lbl_ValorInicialAValorFinal",
                                           "edt_MovimentoPesquisaPorValorFinal"};
}

void TstBuscaPeriodoJanela::opcoes()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, mostrados);
    BuscaTeste t;
    QVERIFY(t.preparaBusca());
    // Another option first: the choice hides its inputs again.
    t.abreCom(radio == QLatin1String("rb_MovimentoPesquisaPorValor") ? QStringLiteral("rb_MovimentoPesquisaPorData")
                                                                     : QStringLiteral("rb_MovimentoPesquisaPorValor"));
    t.w<QRadioButton>(radio)->click();
    QVERIFY(t.w<QRadioButton>(radio)->isChecked());
    // Each of the ten inputs is visible exactly when it belongs to the chosen option.
    for (const char *nome : Entradas)
        QVERIFY2(t.w<QWidget>(QLatin1String(nome))->isVisibleTo(t.j) == mostrados.contains(QLatin1String(nome)), nome);
    // Focus lands on the first input listed for the option, so typing goes there straight after
    // the choice.
    QCOMPARE(t.j->focusWidget(), t.w<QWidget>(mostrados.first()));
    // The design hints stand in Portuguese.
    QCOMPARE(t.w<QWidget>(QStringLiteral("edt_MovimentoPesquisaPorDescricao"))->toolTip(),
             QStringLiteral("Digite a descrição à ser pesquisada (parcial ou completa)"));
}

void TstBuscaPeriodoJanela::caminhadas_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("campos");      // "edit=text"
    QTest::addColumn<QList<int>>("respostas");    // every box in turn: 6 Yes, 7 No, 1 OK
    QTest::addColumn<QStringList>("mensagens");   // "?" before a question
    QTest::addColumn<int>("atual");
    QTest::addColumn<QList<int>>("selecionados");
    QTest::addColumn<bool>("aberto");
    QTest::addColumn<QStringList>("depois");      // "edit=text" afterwards

    // The question and end texts in the default language; the ? prefix matches what vistas writes.
    const QString q = QStringLiteral("?Continua a Pesquisa ?");
    const QString fim = QStringLiteral("Fim da Pesquisa");
    const QString desc = QStringLiteral("edt_MovimentoPesquisaPorDescricao=");
    const QString obs = QStringLiteral("edt_MovimentoPesquisaPorObservacao=");
    const QString sub = QStringLiteral("edt_MovimentoPesquisaPorSubCategoria=");
    const QString cat = QStringLiteral("edt_MovimentoPesquisaPorCategoria=");
    const QString ini = QStringLiteral("edt_MovimentoPesquisaPorValorInicial=");
    const QString fin = QStringLiteral("edt_MovimentoPesquisaPorValorFinal=");
    const QStringList nada;

    // Two matches: Yes shows the second, Yes again reaches the end; the
    // last row is then current and none selected.
    QTest::newRow("description, yes, yes")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "ALUGUEL"} << QList<int>{6, 6, 1}
        << QStringList{q, q, fim} << 6 << QList<int>() << true << nada;
    // No at the first match closes the panel on it.
    QTest::newRow("description, no at the first")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "ALUGUEL"} << QList<int>{7} << QStringList{q} << 3
        << QList<int>{3} << false << nada;
    // Yes at row 3 moves on to row 6, and No there closes the panel with 6 current and selected.
    QTest::newRow("description, yes then no")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "ALUGUEL"} << QList<int>{6, 7}
        << QStringList{q, q} << 6 << QList<int>{6} << false << nada;
    // Matching is case-sensitive, so no row contains aluguel; the walk ends with the last row, 6,
    // current and none selected.
    QTest::newRow("description, case-sensitive")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "aluguel"} << QList<int>{1} << QStringList{fim}
        << 6 << QList<int>() << true << nada;
    // Quote, percent and underscore match as plain characters: one row holds this text, so one
    // question comes before the end.
    QTest::newRow("description with quotes and SQL")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "O'BRIEN 50%_"} << QList<int>{6, 1}
        << QStringList{q, fim} << 6 << QList<int>() << true << nada;
    // The text is looked for as typed, and no row holds it.
    QTest::newRow("description, an injection")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "' OR '1'='1"} << QList<int>{1}
        << QStringList{fim} << 6 << QList<int>() << true << nada;
    // Blanks give the end message, not the invalid-input message that the empty edit two rows down
    // gives.
    QTest::newRow("description, blanks only")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc + "   "} << QList<int>{1} << QStringList{fim} << 6
        << QList<int>() << true << nada;
    // An empty edit gets its own message and no walk: the current row stays at 5, where the test
    // put it, and the earlier selection is gone.
    QTest::newRow("description, empty")
        << "rb_MovimentoPesquisaPorDescricao" << QStringList{desc} << QList<int>{1}
        << QStringList{"Descrição Inválida"} << 5 << QList<int>() << true << nada;
    QTest::newRow("observation, yes, yes")
        << "rb_MovimentoPesquisaPorObservacao" << QStringList{obs + "PAGO"} << QList<int>{6, 6, 1}
        << QStringList{q, q, fim} << 6 << QList<int>() << true << nada;
    // The first PAGO match in listing order is row 4.
    QTest::newRow("observation, no at the first")
        << "rb_MovimentoPesquisaPorObservacao" << QStringList{obs + "PAGO"} << QList<int>{7} << QStringList{q} << 4
        << QList<int>{4} << false << nada;
    QTest::newRow("observation, blanks only")
        << "rb_MovimentoPesquisaPorObservacao" << QStringList{obs + " "} << QList<int>{1} << QStringList{fim} << 6
        << QList<int>() << true << nada;
    QTest::newRow("observation, empty")
        << "rb_MovimentoPesquisaPorObservacao" << QStringList{obs} << QList<int>{1}
        << QStringList{"Observação Inválida"} << 5 << QList<int>() << true << nada;
    QTest::newRow("subcategory, yes, yes")
        << "rb_MovimentoPesquisaPorSubCategoria" << QStringList{sub + "9"} << QList<int>{6, 6, 1}
        << QStringList{q, q, fim} << 6 << QList<int>() << true << nada;
    // The first match for 9 in listing order is row 9, which comes before 5 and 6.
    QTest::newRow("subcategory, no at the first")
        << "rb_MovimentoPesquisaPorSubCategoria" << QStringList{sub + "9"} << QList<int>{7} << QStringList{q} << 9
        << QList<int>{9} << false << nada;
    // As in Casa, 09 compares as text and matches no row.
    QTest::newRow("subcategory '09' is not 9")
        << "rb_MovimentoPesquisaPorSubCategoria" << QStringList{sub + "09"} << QList<int>{1} << QStringList{fim} << 6
        << QList<int>() << true << nada;
    QTest::newRow("subcategory, empty")
        << "rb_MovimentoPesquisaPorSubCategoria" << QStringList{sub} << QList<int>{1}
        << QStringList{"Subcategoria Inválida"} << 5 << QList<int>() << true << nada;
    QTest::newRow("category, yes, yes")
        << "rb_MovimentoPesquisaPorCategoria" << QStringList{cat + "1"} << QList<int>{6, 6, 1}
        << QStringList{q, q, fim} << 6 << QList<int>() << true << nada;
    QTest::newRow("category, no at the first")
        << "rb_MovimentoPesquisaPorCategoria" << QStringList{cat + "1"} << QList<int>{7} << QStringList{q} << 3
        << QList<int>{3} << false << nada;
    // 05 compares as text, so it misses category 5.
    QTest::newRow("category '05' is not 5")
        << "rb_MovimentoPesquisaPorCategoria" << QStringList{cat + "05"} << QList<int>{1} << QStringList{fim} << 6
        << QList<int>() << true << nada;
    QTest::newRow("category, empty")
        << "rb_MovimentoPesquisaPorCategoria" << QStringList{cat} << QList<int>{1}
        << QStringList{"Categoria Inválida"} << 5 << QList<int>() << true << nada;
    // The amount keeps the last match selected after the end.
    QTest::newRow("amount, yes, yes")
        << "rb_MovimentoPesquisaPorValor" << QStringList{ini + "55", fin + "70"} << QList<int>{6, 6, 1}
        << QStringList{q, q, fim} << 6 << QList<int>{6} << true << QStringList{ini + "55,00", fin + "70,00"};
    // No at the first amount match leaves row 5 current and selected, and the panel closes.
    QTest::newRow("amount, no at the first")
        << "rb_MovimentoPesquisaPorValor" << QStringList{ini + "55", fin + "70"} << QList<int>{7} << QStringList{q}
        << 5 << QList<int>{5} << false << nada;
    // An empty final takes the initial amount, so the walk looks for 40,00 alone, meets row 4 once
    // and shows 40,00 in both edits.
    QTest::newRow("amount, final empty: the one amount")
        << "rb_MovimentoPesquisaPorValor" << QStringList{ini + "40", fin} << QList<int>{6, 1}
        << QStringList{q, fim} << 6 << QList<int>{4} << true << QStringList{ini + "40,00", fin + "40,00"};
    // The warning comes first; the walk then runs with reversed bounds and meets no row, so two
    // OKs are queued.
    QTest::newRow("amount, reversed")
        << "rb_MovimentoPesquisaPorValor" << QStringList{ini + "100,00", fin + "50,00"} << QList<int>{1, 1}
        << QStringList{"Valor Final Menor\nque Valor Inicial", fim} << 6 << QList<int>() << true
        << QStringList{ini + "100,00", fin + "50,00"};
    // A thousand million compares as a longer text: inside 100,00 to
    // 999.999.999,99.
    QTest::newRow("amount, a thousand million as text")
        << "rb_MovimentoPesquisaPorValor" << QStringList{ini + "100", fin + "999999999,99"} << QList<int>{6, 6, 1}
        << QStringList{q, q, fim} << 6 << QList<int>{9} << true << nada;
}

void TstBuscaPeriodoJanela::caminhadas()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, campos);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, mensagens);
    QFETCH(int, atual);
    QFETCH(QList<int>, selecionados);
    QFETCH(bool, aberto);
    QFETCH(QStringList, depois);
    BuscaTeste t;
    QVERIFY(t.preparaBusca());
    // A snapshot of the stored data, compared at the end to show that the walk only moves and
    // selects.
    const QStringList antes = t.armazenados();
    CaixaMensagemRoteirizada caixa;
    t.abreCom(radio);
    for (const QString &c : campos)
        t.w<QLineEdit>(c.section(QLatin1Char('='), 0, 0))->setText(c.section(QLatin1Char('='), 1));
    // The search starts at the first row whatever is current or selected.
    QVERIFY(t.vaiPara(5));
    t.seleciona({4, 5});
    // The answers are queued before the search, since the boxes take them in order during the
    // walk.
    for (int r : respostas)
        caixa.responde(r);
    t.pesquisa();
    QCOMPARE(vistas(caixa), mensagens);
    // Every box, question or message, carries the title Atenção.
    for (const ChamadaCaixaMensagem &c : caixa.chamadas())
        QCOMPARE(c.titulo, QStringLiteral("Atenção"));
    QCOMPARE(t.atual(), atual);
    QCOMPARE(t.selecionados(), selecionados);
    QCOMPARE(t.painelAberto(), aberto);
    QCOMPARE(t.j->sbt_MovimentoPesquisaPeriodoCancelar->isVisibleTo(t.j), aberto);
    // The grid's height and the add button follow the panel: 313 and disabled while it is open,
    // 398 and enabled once it is closed.
    QCOMPARE(t.j->dbg_MovimentoConsultaPeriodo->height(), aberto ? 313 : 398);
    QCOMPARE(t.j->sbt_MovimentoIncluir->isEnabled(), !aberto);
    // The grid shows the listing's current row.
    QCOMPARE(t.j->dbg_MovimentoConsultaPeriodo->currentIndex().row(), t.listagem()->recNo());
    // Edits are read back only in rows that list them, showing the amounts rewritten in their
    // two-decimal form.
    for (const QString &c : depois)
        QCOMPARE(t.w<QLineEdit>(c.section(QLatin1Char('='), 0, 0))->text(), c.section(QLatin1Char('='), 1));
    // A search changes no data.
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.listados(), QList<int>({3, 4, 9, 5, 6}));
}

void TstBuscaPeriodoJanela::data_data()
{
    QTest::addColumn<bool>("porEfetivacao");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("atual");
    QTest::addColumn<QList<int>>("selecionados");

    // A found date is made current and selected at once, with no question to go on.
    QTest::newRow("found, no question") << false << QDate(2024, 3, 15) << QStringList() << 5 << QList<int>{5};
    // A date in the period that no row has keeps row 4, the current row, and selects it.
    QTest::newRow("not found: the current row selected")
        << false << QDate(2024, 3, 11) << QStringList{"Data Não Encontrada"} << 4 << QList<int>{4};
    // Outside the period no search runs, and the earlier selection of row 3 is dropped.
    QTest::newRow("out of the period")
        << false << QDate(2024, 4, 2) << QStringList{"Data Fora do Período"} << 4 << QList<int>();
    QTest::newRow("before the period")
        << false << QDate(2024, 2, 29) << QStringList{"Data Fora do Período"} << 4 << QList<int>();
    // The effective date when the filter is on it: entry 2 moved in
    // February takes effect on 05/03.
    QTest::newRow("by the effective date") << true << QDate(2024, 3, 5) << QStringList() << 2 << QList<int>{2};
}

void TstBuscaPeriodoJanela::data()
{
    QFETCH(bool, porEfetivacao);
    QFETCH(QDate, data);
    QFETCH(QStringList, mensagens);
    QFETCH(int, atual);
    QFETCH(QList<int>, selecionados);
    BuscaTeste t;
    QVERIFY(t.preparaBusca());
    // The date filter is set to the effective date before the panel opens, so the search reads
    // that date.
    if (porEfetivacao)
        t.j->marcaRadio(t.j->rb_DataEfetivacao, true);
    CaixaMensagemRoteirizada caixa;
    t.abreCom(QStringLiteral("rb_MovimentoPesquisaPorData"));
    t.j->dtp_MovimentoPesquisaPorData->setDate(data);
    // Moving to row 4 must succeed only with the listing by movement date; by effective date it
    // may fail.
    QVERIFY(t.vaiPara(4) || porEfetivacao);
    // Row 3 is selected first, so the checks show whether the search replaced or cleared the
    // selection.
    t.seleciona({3});
    t.pesquisa();
    QCOMPARE(vistas(caixa), mensagens);
    QCOMPARE(t.atual(), atual);
    QCOMPARE(t.selecionados(), selecionados);
    // The date search never closes the panel, whether the date is found or not.
    QVERIFY(t.painelAberto());
    QCOMPARE(t.j->dbg_MovimentoConsultaPeriodo->currentIndex().row(), t.listagem()->recNo());
}

void TstBuscaPeriodoJanela::idiomaIngles()
{
    BuscaTeste t;
    QVERIFY(t.preparaBusca(QStringLiteral("I")));
    CaixaMensagemRoteirizada caixa;
    t.abreCom(QStringLiteral("rb_MovimentoPesquisaPorValor"));
    const std::pair<const char *, const char *> dicas[] = {
        {"dtp_MovimentoPesquisaPorData", "Type the date to be searched"},
        {"edt_MovimentoPesquisaPorSubCategoria", "Type the subcategory to be searched"},
        {"sbt_MovimentoPesquisaPorSubCategoria", "Consult the registered subcategories"},
        {"edt_MovimentoPesquisaPorCategoria", "Type the category to be searched"},
        {"sbt_MovimentoPesquisaPorCategoria", "Consult the registered categories"},
        {"edt_MovimentoPesquisaPorDescricao", "Type the desciption to be searched (partial or complete)"},
        {"edt_MovimentoPesquisaPorObservacao", "Type the note to be searched (partial or complete)"},
        {"edt_MovimentoPesquisaPorValorInicial", "Type the initial amount to be searched"},
        {"edt_MovimentoPesquisaPorValorFinal", "Type the final amount to be searched"}};
    for (const auto &[nome, dica] : dicas)
        QCOMPARE(t.w<QWidget>(QLatin1String(nome))->toolTip(), QString::fromUtf8(dica));
    QCOMPARE(t.w<QLabel>(QStringLiteral("lbl_ValorInicialAValorFinal"))->text(), QStringLiteral("to"));
    t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"))->setText(QStringLiteral("100"));
    t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"))->setText(QStringLiteral("50"));
    // A final of 50 below an initial of 100 gives the warning and then the end of search, with no
    // answer queued.
    t.pesquisa();
    t.w<QRadioButton>(QStringLiteral("rb_MovimentoPesquisaPorDescricao"))->click();
    t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorDescricao"))->setText(QStringLiteral("MERCADO"));
    // One Yes for the single MERCADO match, then the end message.
    caixa.responde(6);
    t.pesquisa();
    QCOMPARE(vistas(caixa), QStringList({"Final Amount Less\nThan Initial Amount", "End of Search",
                                         "?Continue to Search ?", "End of Search"}));
    for (const ChamadaCaixaMensagem &c : caixa.chamadas())
        QCOMPARE(c.titulo, QStringLiteral("Attention"));
    // The window also keeps the question's title and text as fields, and these hold the English
    // wording too.
    QCOMPARE(t.j->TituloContinuaBusca, QStringLiteral("Attention"));
    QCOMPARE(t.j->PerguntaContinuaBusca, QStringLiteral("Continue to Search ?"));
}

void TstBuscaPeriodoJanela::enterPesquisa()
{
    // Enter in the description runs the search; typed text is upper case.
    BuscaTeste t;
    QVERIFY(t.preparaBusca());
    CaixaMensagemRoteirizada caixa;
    t.abreCom(QStringLiteral("rb_MovimentoPesquisaPorDescricao"));
    auto *e = t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorDescricao"));
    QTest::keyClicks(e, QStringLiteral("mercado"));
    QCOMPARE(e->text(), QStringLiteral("MERCADO"));
    // No at the first MERCADO match, row 5, leaves it current and selected and closes the panel.
    caixa.responde(7);
    // Return in the edit runs the search without the search button.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(vistas(caixa), QStringList({"?Continua a Pesquisa ?"}));
    QCOMPARE(t.atual(), 5);
    QCOMPARE(t.selecionados(), QList<int>{5});
    QVERIFY(!t.painelAberto());
}

void TstBuscaPeriodoJanela::pesquisas_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("origem");
    QTest::newRow("subcategory") << "rb_MovimentoPesquisaPorSubCategoria" << "sbt_MovimentoPesquisaPorSubCategoria"
                                 << "edt_MovimentoPesquisaPorSubCategoria" << "Pesquisa Subcategorias" << "S";
    QTest::newRow("category") << "rb_MovimentoPesquisaPorCategoria" << "sbt_MovimentoPesquisaPorCategoria"
                              << "edt_MovimentoPesquisaPorCategoria" << "Pesquisa Categorias" << "O";
}

void TstBuscaPeriodoJanela::pesquisas()
{
    QFETCH(QString, radio);
    QFETCH(QString, botao);
    QFETCH(QString, destino);
    QFETCH(QString, titulo);
    QFETCH(QString, origem);
    BuscaTeste t;
    QVERIFY(t.preparaBusca(QStringLiteral("I")));
    CaixaMensagemRoteirizada caixa;
    t.abreCom(radio);
    // OrigemPesquisa is cleared so the value compared afterwards can only come from this click.
    OrigemPesquisa.clear();
    // EscolheSegundaLinhaDaPesquisa runs the click and picks the lookup's second row, returning
    // the title shown and the text chosen.
    const EscolhaNaPesquisa escolha = EscolheSegundaLinhaDaPesquisa([&] { t.w<QToolButton>(botao)->click(); });
    const QString visto = escolha.titulo, escolhido = escolha.escolhido;
    QCOMPARE(visto, titulo);
    QCOMPARE(OrigemPesquisa, origem);
    QVERIFY(!escolhido.isEmpty());
    // The chosen code goes into the option's edit, with no box shown and the panel still open.
    QCOMPARE(t.w<QLineEdit>(destino)->text(), escolhido);
    QCOMPARE(caixa.chamadas().size(), 0);
    QVERIFY(t.painelAberto());
}

// By Amount puts the focus in the empty first amount; a click into it then
// (whose own step writes 0,00 into both amounts) leaves the amount selected
// wherever it fell, so the keys typed are the amount searched for.
void TstBuscaPeriodoJanela::cliqueNoValorFocado_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("esquerda");
    QTest::newRow("Italian, left end") << "T" << true;
    QTest::newRow("Italian, right end") << "T" << false;
    QTest::newRow("English, left end") << "I" << true;
}

void TstBuscaPeriodoJanela::cliqueNoValorFocado()
{
    QFETCH(QString, idioma);
    QFETCH(bool, esquerda);
    BuscaTeste t;
    QVERIFY(t.preparaBusca(idioma));
    CaixaMensagemRoteirizada caixa;
    // The window is activated so it can take the focus; QTRY_VERIFY then waits for the focus to
    // arrive.
    QVERIFY(t.ativa());
    t.abreCom(QStringLiteral("rb_MovimentoPesquisaPorValor"));
    auto *inicial = t.w<MoneyEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"));
    QTRY_VERIFY(inicial->hasFocus());
    QVERIFY(inicial->text().isEmpty());
    // The click lands three pixels in from the left or four from the right, halfway down.
    QTest::mouseClick(inicial, Qt::LeftButton, {}, QPoint(esquerda ? 3 : inicial->width() - 4, inicial->height() / 2));
    // The click's own step has written 0,00 into the final amount as well.
    QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"))->text(), QStringLiteral("0,00"));
    QTest::keyClicks(inicial, QStringLiteral("40"));
    // Typing 40 replaced the whole text, which shows the click left it all selected; with only a
    // caret, the keys would have mixed into 0,00.
    QCOMPARE(inicial->text(), QStringLiteral("40"));
    // With a final of 0,00, the search is for 40,00 alone, as in Prepara's final-zero row.
    caixa.responde(7);
    t.pesquisa();
    // Entry 4, of 40,00, is found: the question to go on, no end of search.
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().tipo, 36);
    QCOMPARE(t.atual(), 4);
    QCOMPARE(t.selecionados(), QList<int>{4});
}

// QTEST_MAIN creates the application object that the window and its widgets need.
QTEST_MAIN(TstBuscaPeriodoJanela)
#include "tst_buscaperiodojanela.moc"
