// The entry form's find panel over a fresh database: the six kinds with
// only the chosen input shown, the walk over the listed rows that stops at
// each match and asks whether to go on, the date jump with its 366-day
// limit, the value range, and the inputs' keys.

#include "fechapesquisa.h"
#include "janelalancamentos.h"

#include "core/frmpesquisa.h"
#include "core/moneyedit.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Five entries of account 5 in date order (movement = effective date):
// 1 "CONTA DE LUZ" 5,00/15,00; 2 "ALUGUEL" 20,00, subcategory 5;
// 3 "LUZ DO SOL" 25,00/30,00, category 8; 4 "conta de luz" 9,99/20,01;
// 5 "MERCADO" 50,00 with the observation "NOTA FISCAL".
bool cincoLancamentos(LancamentoTeste &t)
{
    // Each row gives a day offset from the test's today, the description, the planned value and
    // the realised value as text. The realised value is written afterwards by an update on the
    // same MOV_SEQUE. Every value match in the find tests fits the realised value. For example,
    // entry 4, with 9,99 planned and 20,01 realised, falls just outside 10,00 to 20,00 and just
    // inside 20,01 to 30.
    const struct { int dias; const char *descricao; double previsto; const char *realizado; } ls[] = {
        {-20, "CONTA DE LUZ", 5, "15.00"}, {-15, "ALUGUEL", 20, "20.00"}, {-10, "LUZ DO SOL", 25, "30.00"},
        {-5, "conta de luz", 9.99, "20.01"}, {-1, "MERCADO", 50, "50.00"}};
    // n is raised before each insert, so it runs from 1 to 5. It is both the MOV_SEQUE of the
    // entry and the key of its update, which the expected events "?1" to "?5" rely on.
    int n = 0;
    for (const auto &l : ls) {
        ++n;
        // Stops at the first failed insert or update and returns false, so the calling test fails
        // at QVERIFY(cincoLancamentos(t)) instead of searching an incomplete table.
        if (!t.lancamento(n, 5, l.dias, QString::fromUtf8(l.descricao), "D", "N", l.dias, l.previsto)
            || !t.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALREA = ? where MOV_SEQUE = ?"),
                            {QString::fromLatin1(l.realizado), n}))
            return false;
    }
    // Registers subcategory 5 and category 8, which the code inputs accept, unlike 12 and 99 in
    // the key tests. Entry 2 gets the subcategory, entry 3 the category, and entry 5 the
    // observation that the FISCAL, NOTA and NOTA FISCAL searches find.
    return t.m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (5, 'LAZER')"))
           && t.m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (8, 'CASA')"))
           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SUBCAT = 5 where MOV_SEQUE = 2"))
           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_CODCAT = 8 where MOV_SEQUE = 3"))
           && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = 'NOTA FISCAL' where MOV_SEQUE = 5"));
}

// Answers the boxes: each question records "?" and the current entry (and
// whether the walk showed it: display resumed, the only marked row), each
// message its text.
struct Roteiro
{
    // The form whose current entry and marked rows are read each time a question is asked.
    JanelaLancamentos &j;
    // In the order the boxes appear, "?n" for each question and the text of each message. The
    // tests compare it whole, so an extra or missing box fails.
    QStringList eventos;
    QList<int> respostas;   // of the questions (0: Enter); Yes when none is left
    // Problems seen inside the callback. The callback has to return an answer, so it cannot fail
    // the test; the test checks this list once the walk is over.
    QStringList falhas;

    // Construct it only after the setup clicks, so that eventos holds just the boxes of the action
    // under test.
    explicit Roteiro(JanelaLancamentos &janela) : j(janela)
    {
        DefineRoteiroCaixaMensagem([this](const ChamadaCaixaMensagem &c) {
            if (c.tipo == TipoPergunta) {
                eventos << QStringLiteral("?%1").arg(j.atual());
                // Every question must ask exactly this text with No as its default. That default
                // is what a 0 in respostas returns, the way Enter does.
                if (c.texto != QLatin1String("Continua a Pesquisa ? ") || c.formato.resultadoPadrao() != RespostaNao)
                    falhas << QStringLiteral("question ") + c.texto;
                // The list must not be holding its display when a match is asked about, so the
                // user sees the matched row.
                if (j.lista()->controlsDisabled())
                    falhas << QStringLiteral("display held at the match");
                // The match must be the one and only marked row, so any mark left from an earlier
                // match counts as a failure.
                if (j.marcadas() != QList<qint64>{j.atual()})
                    falhas << QStringLiteral("match not the only marked row");
                // With no answers queued, every question is answered Yes and the walk runs to "Fim
                // da Pesquisa".
                if (respostas.isEmpty())
                    return int(RespostaSim);
                const int resposta = respostas.takeFirst();
                // A queued 0 stands for Enter and returns the box's default, which the check above
                // requires to be No.
                return resposta ? resposta : c.formato.resultadoPadrao();
            }
            // Every box other than the question must be an information message. Its text is
            // recorded and answered OK.
            if (c.tipo != TipoInformacao)
                falhas << QStringLiteral("type %1").arg(c.tipo);
            eventos << c.texto;
            return int(RespostaOK);
        });
    }
    // Clears the callback, which captures this and the form, so it does not outlive either.
    ~Roteiro() { DefineRoteiroCaixaMensagem({}); }
};

// Looks the radio button up by object name, the rb_MovimentoPesquisaPor prefix plus the kind, so
// tipo must match a name the form uses exactly.
QRadioButton *radio(JanelaLancamentos &j, const QString &tipo)
{
    return j->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPor") + tipo);
}

// The form loaded with account 5, its find panel open on the kind tipo.
void abrePainelEm(JanelaLancamentos &j, const QString &tipo)
{
    // Loads the form, opens the panel and clicks the kind, in that order. The panel's opening
    // resets the choice, so the kind has to be clicked after it.
    j.carrega();
    j->sbt_MovimentoPesquisarClick();
    radio(j, tipo)->click();
}

} // namespace

class TestPesquisaLancamentos : public QObject
{
    Q_OBJECT

private slots:
    // Resets LancamentoLembrado before every test function and data row, so no test starts from a
    // value another one left behind.
    void init() { LancamentoLembrado = 0; }

    void abrePainel()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        j.carrega();
        // Text is put in two inputs before the panel opens, to show that opening empties the
        // description and keeps the subcategory code.
        j->edt_MovimentoPesquisaPorDescricao->setText(QStringLiteral("ANTES"));
        j->edt_MovimentoPesquisaPorSubCategoria->setText(QStringLiteral("3"));
        j->sbt_MovimentoPesquisarClick();
        QVERIFY(j->gb_MovimentoPesquisa->isVisible());
        QVERIFY(!j->pg_MovimentoCadastra->isVisible());
        QVERIFY(j->edt_MovimentoPesquisaPorDescricao->text().isEmpty());
        QCOMPARE(j->edt_MovimentoPesquisaPorSubCategoria->text(), QStringLiteral("3"));   // kept
        for (QRadioButton *r : j->gb_MovimentoPesquisa->findChildren<QRadioButton *>())
            QVERIFY(!r->isChecked());
        for (QWidget *w : j->gb_MovimentoPesquisa->findChildren<QWidget *>())
            if (w->objectName().startsWith(QLatin1String("edt_")) || w->objectName().startsWith(QLatin1String("dtp_")))
                QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // The buttons are members of different types. The static_cast gives the braced list a
        // single element type so the loop can check them together.
        for (QWidget *w : {static_cast<QWidget *>(j->sbt_MovimentoIncluir), static_cast<QWidget *>(j->sbt_MovimentoEditar),
                           static_cast<QWidget *>(j->sbt_MovimentoExcluir), static_cast<QWidget *>(j->sbt_MovimentoDuplica),
                           static_cast<QWidget *>(j->sbt_MovimentoGravar), static_cast<QWidget *>(j->sbt_MovimentoCancelar),
                           static_cast<QWidget *>(j->sbt_MovimentoBaixar)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(j->sbt_MovimentoPesquisar->isEnabled());
        QVERIFY(j->sbt_MovimentoSair->isEnabled());
        QVERIFY(j->dbg_MovimentoPesquisa->isEnabled());
        // With no kind chosen, nothing is searched.
        Roteiro r(j);
        // The Roteiro is created just before the click. An empty eventos then shows that, with no
        // kind chosen, not even a message box appeared.
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        QVERIFY(r.eventos.isEmpty());
    }

    // Each kind with the object names of the only inputs, lookup buttons and labels that may be
    // visible once it is chosen.
    void soOCampoEscolhido_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("visiveis");
        QTest::newRow("data") << "Data" << QStringList{"dtp_MovimentoPesquisaPorData"};
        QTest::newRow("subcategoria") << "SubCategoria"
                                      << QStringList{"edt_MovimentoPesquisaPorSubCategoria",
                                                     "sbt_MovimentoPesquisaPorSubCategoria"};
        QTest::newRow("categoria") << "Categoria"
                                   << QStringList{"edt_MovimentoPesquisaPorCategoria", "sbt_MovimentoPesquisaPorCategoria"};
        QTest::newRow("descricao") << "Descricao" << QStringList{"edt_MovimentoPesquisaPorDescricao"};
        QTest::newRow("observacao") << "Observacao" << QStringList{"edt_MovimentoPesquisaPorObservacao"};
        QTest::newRow("valor") << "Valor"
                               << QStringList{"edt_MovimentoPesquisaPorValorInicial", "edt_MovimentoPesquisaPorValorFinal",
                                              "lbl_ValorInicialAValorFinal"};
    }

    void soOCampoEscolhido()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, visiveis);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        j.carrega();
        j->sbt_MovimentoPesquisarClick();
        // The date is set to 2020 and Data is chosen first, so switching to another kind must hide
        // the date input. In the Data row, the second click must bring the date back to today, as
        // the last check shows.
        j->dtp_MovimentoPesquisaPorData->setDate(QDate(2020, 1, 1));
        radio(j, QStringLiteral("Data"))->click();   // another kind first
        radio(j, tipo)->click();
        QStringList vistos;
        // Only names with these prefixes are collected, so other children of the group box, such
        // as the radio buttons, do not affect the comparison.
        for (QWidget *w : j->gb_MovimentoPesquisa->findChildren<QWidget *>()) {
            const QString n = w->objectName();
            if ((n.startsWith(QLatin1String("edt_")) || n.startsWith(QLatin1String("dtp_"))
                 || n.startsWith(QLatin1String("sbt_MovimentoPesquisaPor")) || n.startsWith(QLatin1String("lbl_")))
                && w->isVisible())
                vistos << n;
        }
        // Both lists are sorted, so the order in which findChildren returns widgets does not
        // matter.
        std::sort(vistos.begin(), vistos.end());
        std::sort(visiveis.begin(), visiveis.end());
        QCOMPARE(vistos, visiveis);
        if (tipo == QLatin1String("Data"))
            QCOMPARE(j->dtp_MovimentoPesquisaPorData->date(), LancamentoTeste::hoje());
    }

    // The walk from the first row, Yes at every match: each match asked,
    // then "Fim da Pesquisa" with the list on its last row.
    void pesquisa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QStringList>("eventos");
        const QString fim = QStringLiteral("Fim da Pesquisa");
        // Both ends are included. Entry 1 matches by its realised 15,00 and entry 2 at exactly
        // 20,00. Entry 4's 9,99 and 20,01 lie on either side of the range.
        QTest::newRow("valor 10,00 a 20,00, ends included") << "Valor" << "10,00" << "20,00"
                                                            << QStringList{"?1", "?2", fim};
        QTest::newRow("valor 20,01 a 30") << "Valor" << "20,01" << "30" << QStringList{"?3", "?4", fim};
        QTest::newRow("subcategoria 5") << "SubCategoria" << "5" << "" << QStringList{"?2", fim};
        // "05" finds nothing although subcategory 5 exists, so the code is not reduced to 5 before
        // comparing.
        QTest::newRow("subcategoria 05 is not 5") << "SubCategoria" << "05" << "" << QStringList{fim};
        QTest::newRow("categoria 8") << "Categoria" << "8" << "" << QStringList{"?3", fim};
        // The description matches by containment and keeps case. "LUZ" finds "CONTA DE LUZ" and
        // "LUZ DO SOL" but not "conta de luz", while "luz" below finds only that one.
        QTest::newRow("descricao, case-sensitive") << "Descricao" << "LUZ" << "" << QStringList{"?1", "?3", fim};
        QTest::newRow("descricao trimmed") << "Descricao" << "  LUZ  " << "" << QStringList{"?1", "?3", fim};
        QTest::newRow("descricao lower case") << "Descricao" << "luz" << "" << QStringList{"?4", fim};
        // Blanks alone are not refused as an empty description: the walk runs and ends without a
        // match.
        QTest::newRow("descricao blanks") << "Descricao" << "   " << "" << QStringList{fim};
        QTest::newRow("observacao") << "Observacao" << "FISCAL" << "" << QStringList{"?5", fim};
        QTest::newRow("subcategoria vazia") << "SubCategoria" << "" << "" << QStringList{"Subcategoria Inválida"};
        QTest::newRow("categoria vazia") << "Categoria" << "" << "" << QStringList{"Categoria Inválida"};
        QTest::newRow("descricao vazia") << "Descricao" << "" << "" << QStringList{"Descrição Inválida"};
        QTest::newRow("observacao vazia") << "Observacao" << "" << "" << QStringList{"Observação Inválida"};
        // An initial value above the final one is refused with a message before any row is walked.
        QTest::newRow("valor final menor") << "Valor" << "50,00" << "10,00"
                                           << QStringList{"Valor Final menor\rque Valor Inicial"};
    }

    // The list is placed on entry 2 before the find. A refused input must leave it there, while a
    // finished walk must have started from the first row, since "?1" is asked, and must end on
    // entry 5.
    void pesquisa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, entrada);
        QFETCH(QString, final);
        QFETCH(QStringList, eventos);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        abrePainelEm(j, tipo);
        // For Valor the first input is the initial value. Every other kind's input is named with
        // the prefix plus the kind.
        const QString campo = tipo == QLatin1String("Valor") ? QStringLiteral("edt_MovimentoPesquisaPorValorInicial")
                                                             : QStringLiteral("edt_MovimentoPesquisaPor") + tipo;
        j->findChild<QLineEdit *>(campo)->setText(entrada);
        // The final value is set in every row and is empty outside the value rows.
        j->edt_MovimentoPesquisaPorValorFinal->setText(final);
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 2));
        Roteiro r(j);
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        QCOMPARE(r.eventos, eventos);
        QVERIFY2(r.falhas.isEmpty(), qPrintable(r.falhas.join(QLatin1String("; "))));
        QVERIFY(!j.lista()->controlsDisabled());
        QVERIFY(j->gb_MovimentoPesquisa->isVisible());
        if (eventos.last() == QLatin1String("Fim da Pesquisa"))
            QCOMPARE(j.atual(), qint64(5));
        else
            QCOMPARE(j.atual(), qint64(2));   // a refused input leaves the list where it was
        // The walk only moves over and marks rows; the list's data must be left unchanged.
        QCOMPARE(j.lista()->changeCount(), 0);
    }

    // No at a match, or Enter (No has the focus), leaves the panel on that
    // entry, current and marked.
    void naoNaOcorrencia_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::newRow("Não") << int(RespostaNao);
        QTest::newRow("Enter") << 0;
    }

    void naoNaOcorrencia()
    {
        QFETCH(int, resposta);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        abrePainelEm(j, QStringLiteral("Descricao"));
        j->edt_MovimentoPesquisaPorDescricao->setText(QStringLiteral("LUZ"));
        Roteiro r(j);
        // Yes at entry 1, then the answer under test at entry 3. The panel then closes with entry
        // 3 loaded into the entry inputs and the form's buttons usable again.
        r.respostas = {RespostaSim, resposta};
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        QCOMPARE(r.eventos, (QStringList{"?1", "?3"}));
        QVERIFY(!j->gb_MovimentoPesquisa->isVisible());
        QCOMPARE(j.atual(), qint64(3));
        QCOMPARE(j.marcadas(), QList<qint64>{3});
        QCOMPARE(j->edt_MovimentoDescricao->text(), QStringLiteral("LUZ DO SOL"));
        QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
        QVERIFY(!j.lista()->controlsDisabled());
    }

    // Final 0,00 below the initial value: it becomes the initial value and
    // nothing is searched; the next run finds that value exactly.
    void valorFinalZero()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        abrePainelEm(j, QStringLiteral("Valor"));
        // "50" is entered without cents. The later check shows it formatted as "50,00" once the
        // final value is corrected.
        j->edt_MovimentoPesquisaPorValorInicial->setText(QStringLiteral("50"));
        j->edt_MovimentoPesquisaPorValorFinal->setText(QStringLiteral("0,00"));
        Roteiro r(j);
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        QVERIFY(r.eventos.isEmpty());
        QCOMPARE(j->edt_MovimentoPesquisaPorValorInicial->text(), QStringLiteral("50,00"));
        QCOMPARE(j->edt_MovimentoPesquisaPorValorFinal->text(), QStringLiteral("50,00"));
        // The second run, from 50,00 to 50,00, matches only entry 5, whose planned and realised
        // values are both 50,00.
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        QCOMPARE(r.eventos, (QStringList{"?5", "Fim da Pesquisa"}));
    }

    // The date: by movement date, else effective date; 366 days back is the
    // limit.
    void pesquisaData_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<QStringList>("eventos");
        QTest::addColumn<qint64>("atual");
        QTest::newRow("movimento") << -15 << QStringList{} << qint64(2);
        QTest::newRow("so efetivacao") << -3 << QStringList{} << qint64(5);
        QTest::newRow("nenhum") << -7 << QStringList{"Data Não Encontrada"} << qint64(4);
        QTest::newRow("366 dias") << -366 << QStringList{} << qint64(6);
        QTest::newRow("367 dias") << -367 << QStringList{"Data Não Permitida"} << qint64(4);
    }

    void pesquisaData()
    {
        QFETCH(int, dias);
        QFETCH(QStringList, eventos);
        QFETCH(qint64, atual);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        // Entry 5's effective date is moved to three days back while its movement date stays at
        // one day back. The -3 row can then find it only through the effective date.
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DATEFE = ? where MOV_SEQUE = 5"),
                            {LancamentoTeste::hoje().addDays(-3)}));
        // Entry 6 sits exactly 366 days back, the oldest date the jump accepts; one day earlier is
        // refused.
        QVERIFY(t.lancamento(6, 5, -366, QStringLiteral("NO LIMITE"), "D", "N", -366));
        JanelaLancamentos j;
        abrePainelEm(j, QStringLiteral("Data"));
        // The list is on entry 4 with nothing marked. A date that is refused or not found must
        // leave it on 4.
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 4));
        j.marca({});
        j->dtp_MovimentoPesquisaPorData->setDate(LancamentoTeste::hoje().addDays(dias));
        Roteiro r(j);
        // The date jump asks no question: Enter goes straight to the row, so the found rows expect
        // no events.
        QTest::keyClick(j->dtp_MovimentoPesquisaPorData, Qt::Key_Return);   // Enter runs it
        QCOMPARE(r.eventos, eventos);
        QCOMPARE(j.atual(), atual);
        QVERIFY(!j.lista()->controlsDisabled());
        QVERIFY(j->gb_MovimentoPesquisa->isVisible());
        // Except for a refused date, the resulting row ends as the only marked one. When the date
        // is not found, that row is entry 4, even though its marks were cleared before.
        if (eventos != QStringList{"Data Não Permitida"})
            QCOMPARE(j.marcadas(), QList<qint64>{atual});
    }

    // The code inputs: digits only, Enter looks the code up (the lookup
    // when empty), an unregistered code is told; a click on the category
    // input does nothing.
    void entradasDeCodigo()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        abrePainelEm(j, QStringLiteral("SubCategoria"));
        QLineEdit *sub = j->edt_MovimentoPesquisaPorSubCategoria;
        // Letters and the minus sign are dropped as they are typed, so "1a-2" leaves "12".
        QTest::keyClicks(sub, QStringLiteral("1a-2"));
        QCOMPARE(sub->text(), QStringLiteral("12"));
        Roteiro r(j);
        // Code 12 is not registered: a message, and the input is set back to "0".
        QTest::keyClick(sub, Qt::Key_Return);
        QCOMPARE(r.eventos, QStringList{"Subcategoria Não Cadastrada"});
        QCOMPARE(sub->text(), QStringLiteral("0"));
        // Put back selected whole: the code typed next replaces it.
        QCOMPARE(sub->selectedText(), QStringLiteral("0"));
        r.eventos.clear();
        QTest::keyClicks(sub, QStringLiteral("5"));
        QCOMPARE(sub->text(), QStringLiteral("5"));
        // Typed over the selected "0", the input holds just "5". Enter then looks the code up and,
        // since it is registered, runs the find.
        QTest::keyClick(sub, Qt::Key_Return);   // registered: the find runs
        QCOMPARE(r.eventos, (QStringList{"?2", "Fim da Pesquisa"}));

        radio(j, QStringLiteral("Categoria"))->click();
        QLineEdit *cat = j->edt_MovimentoPesquisaPorCategoria;
        r.eventos.clear();
        j->edt_MovimentoSubCategoria->clear();
        // A mouse click on the category input must show no box.
        QTest::mouseClick(cat, Qt::LeftButton);
        QVERIFY(r.eventos.isEmpty());
        // An unregistered category code empties the input, where the subcategory input was set to
        // "0".
        cat->setText(QStringLiteral("99"));
        QTest::keyClick(cat, Qt::Key_Return);
        QCOMPARE(r.eventos, QStringList{"Categoria Não Cadastrada"});
        QVERIFY(cat->text().isEmpty());

        // Enter on the empty input opens the category lookup.
        QVERIFY(FechaPesquisaAoAbrir([&] { QTest::keyClick(cat, Qt::Key_Return); }));
        QCOMPARE(OrigemPesquisa, QStringLiteral("O"));

        // Esc leaves the panel.
        QTest::keyClick(cat, Qt::Key_Escape);
        QVERIFY(!j->gb_MovimentoPesquisa->isVisible());
        // Esc hides the panel and leaves ModoLancamento empty.
        QVERIFY(ModoLancamento.isEmpty());
    }

    void entradasDeValorETexto()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        JanelaLancamentos j;
        abrePainelEm(j, QStringLiteral("Valor"));
        MoneyEdit *inicial = j->edt_MovimentoPesquisaPorValorInicial;
        MoneyEdit *final = j->edt_MovimentoPesquisaPorValorFinal;
        // The window is made active and the input focused so that the key clicks, and the focus
        // leaving on Enter, reach the money inputs.
        QApplication::setActiveWindow(j.f);
        inicial->setFocus();
        inicial->clear();
        // Letters, the minus sign and the second comma are dropped, so "2a5,-5,0" leaves "25,50".
        QTest::keyClicks(inicial, QStringLiteral("2a5,-5,0"));
        QCOMPARE(inicial->text(), QStringLiteral("25,50"));
        final->setText(QStringLiteral("3"));
        // Enter moves the focus on. Leaving the initial value raises the final 3 to 25,50, so the
        // range is never inverted.
        QTest::keyClick(inicial, Qt::Key_Return);   // Enter: the next input
        QCOMPARE(final->text(), QStringLiteral("25,50"));   // leaving the initial: final not below it
        QCOMPARE(inicial->text(), QStringLiteral("25,50"));

        radio(j, QStringLiteral("Descricao"))->click();
        QTest::keyClicks(j->edt_MovimentoPesquisaPorDescricao, QStringLiteral("luz"));
        // Typed text turns to upper case, so "luz" typed here finds "CONTA DE LUZ", unlike the
        // "luz" set directly in the find rows.
        QCOMPARE(j->edt_MovimentoPesquisaPorDescricao->text(), QStringLiteral("LUZ"));   // upper case
        Roteiro r(j);
        // No at the first match, entry 1, ends the walk and closes the panel.
        r.respostas = {RespostaNao};
        QTest::keyClick(j->edt_MovimentoPesquisaPorDescricao, Qt::Key_Return);
        QCOMPARE(r.eventos, QStringList{"?1"});
        QVERIFY(!j->gb_MovimentoPesquisa->isVisible());
    }

    void textosEmOutrasLinguas_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("eventos");
        QTest::newRow("I") << "I" << QStringList{"Continue to Search ?", "End of Search", "Invalid Note"};
        QTest::newRow("E") << "E" << QStringList{"¿Continua la Búsqueda?", "Fin de la Búsqueda", "Observación No Válida"};
        QTest::newRow("F") << "F" << QStringList{"Continuer à Rechercher?", "Fin de la Recherche", "Commentaire Non Valide"};
        QTest::newRow("T") << "T" << QStringList{"Continua a Cercare?", "Fine Ricerca", "Commento Non Valido"};
    }

    void textosEmOutrasLinguas()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, eventos);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t));
        // The language is set before the form is built, and each row expects the texts in that
        // language.
        IdiomaAtual = idioma;
        JanelaLancamentos j;
        abrePainelEm(j, QStringLiteral("Observacao"));
        j->edt_MovimentoPesquisaPorObservacao->setText(QStringLiteral("NOTA"));
        // The scripted box records each text and answers Yes. The first run asks once, for entry
        // 5, then ends; the second, with an empty observation, is refused. That gives the three
        // texts in order.
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        j->edt_MovimentoPesquisaPorObservacao->clear();
        j->sbt_MovimentoPesquisaDataDescricaoValorClick();
        QCOMPARE(textosDe(caixa), eventos);
    }
};

QTEST_MAIN(TestPesquisaLancamentos)
#include "tst_pesquisalancamentos.moc"
