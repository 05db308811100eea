/*
 * Drives the period query window's replace panel end to end on the stored book. The Painel helper
 * opens the panel, fills its edits by object name, chooses an option, scripts replies to the
 * message box and reads stored columns back with its own query. Each test then runs the replace
 * through its button or keys and compares stored values, the messages shown, the listed rows,
 * pending changes and widget state. Eight entries are stored and only 3 to 6 are listed, so the
 * unlisted entries 1, 2, 7 and 8 show what a replace must leave alone.
 */
#include "tests/periodquery/edicaoteste.h"
#include "tests/periodquery/pesquisateste.h"

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "periodquery/substituicaoperiodotexts.h"
#include "tests/support/regrasentrada.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The period query's replace panel and the popup's correction of the
// planned values, on the book of edicaoteste.h (entries 3, 4, 5 and 6
// listed): each option over a listing sorted by the field it replaces,
// the checks in order, the questions, a refused write, dates moved before
// the period, a run that empties the listing, the combos, the texts by
// language and the lookups.
class TstSubstituicaoPeriodoJanela : public QObject
{
    Q_OBJECT

private slots:
    void opcoes_data();
    void opcoes();
    void checagens_data();
    void checagens();
    void perguntas_data();
    void perguntas();
    void recusada();
    void valorAlemDaColuna();
    void descricaoQueNaoCabe();
    void reabertoOPrimeiroCampoSeSubstitui();
    void datasAntesDoPeriodo_data();
    void datasAntesDoPeriodo();
    void listagemVazia();
    void semMudanca();
    void correcao();
    void correcaoEmFrances();
    void combos();
    void combosSemAltNemComposta();
    void textos_data();
    void textos();
    void pesquisas_data();
    void pesquisas();
};

namespace {

QString quebras(QString s)
{
    // Expected messages use '\n' line breaks, as the literal texts below do, so '\r' in the table
    // texts is converted to match.
    return s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString mensagem(int n)
{
    // Message numbers start at 1, so mensagem(2) reads the table's second entry.
    return quebras(QString::fromUtf8(SubstituicaoPeriodoTexts::Mensagens[n - 1].p));
}

struct Painel : EdicaoTeste
{
    // Records each message shown, with its type code and title, and replies to questions with the
    // value given to responde.
    CaixaMensagemRoteirizada caixa;

    // Finds a child by object name and type, returning null when none matches; preenche relies on
    // that null to try a date edit next.
    template <typename W> W *w(const QString &nome) { return j->findChild<W *>(nome); }

    // antes is passed on to prepara. Clearing the box afterwards leaves only the panel's own
    // messages to be checked, and the result says whether the panel became visible.
    bool abre(const QString &idioma = QStringLiteral("P"), const std::function<bool()> &antes = {})
    {
        if (!prepara(idioma, antes))
            return false;
        caixa.limpa();
        j->sbt_SubstituiDescricaoClick();
        return j->gb_Substituir->isVisible();
    }

    // "campo=texto" pairs into the panel's edits.
    void preenche(const QStringList &campos)
    {
        for (const QString &c : campos) {
            const qsizetype i = c.indexOf(QLatin1Char('='));
            // Only the first '=' splits name from text, so a text holding '=' survives, as in the
            // observation row's "X' OR 'A'='A".
            const QString nome = c.left(i), texto = c.mid(i + 1);
            // A line edit takes the text as it is; otherwise a date edit parses it as dd/MM/yyyy.
            if (auto *e = w<QLineEdit>(nome))
                e->setText(texto);
            else if (auto *d = w<QDateEdit>(nome))
                d->setDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
        }
    }

    void escolhe(const QString &radio)
    {
        // An empty name chooses no option, which the E1 check needs.
        if (!radio.isEmpty())
            w<QRadioButton>(radio)->click();
    }

    void executa() { w<QToolButton>(QStringLiteral("sbt_MovimentoSubstituir"))->click(); }

    QStringList textos() const
    {
        return caixa.textos();
    }

    // One column of every stored entry as text, "seq:value", by number.
    QStringList coluna(const QString &nome)
    {
        QStringList r;
        QSqlQuery q(m.outra());
        // The cast to varchar(400) returns dates and amounts as the database's text, such as
        // "3:2024-03-20" or "3:70.00". The query runs on m.outra() rather than on the window's
        // listing, so it shows what is stored.
        q.exec(QStringLiteral("select MOV_SEQUE, cast(%1 as varchar(400)) from MOVIMENTO order by MOV_SEQUE")
                   .arg(nome));
        while (q.next())
            r << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return r;
    }
};

} // namespace

// --- each option over a listing sorted by the replaced field ----------------------------------------

void TstSubstituicaoPeriodoJanela::opcoes_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("ordem");  // the grid title clicked first
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QStringList>("armazenado");
    QTest::addColumn<int>("contagem");

    // Entries 1 and 8 also hold ALUGUEL but are not listed, so they stay. Entries 3 and 6 are
    // replaced, and the inserted ALUGUEL is not searched again.
    QTest::newRow("descrição que contém o texto") << "rb_DescricaoSubstituir" << 4
        << QStringList{"edt_DescricaoSubstituir=ALUGUEL", "edt_DescricaoSubstituirPor=ALUGUEL ALUGUEL"} << "MOV_DESMOV"
        << QStringList{"1:ALUGUEL CASA", "2:LUZ", "3:ALUGUEL ALUGUEL LOJA", "4:O'BRIEN 50%_OFF", "5:MERCADO",
                       "6:ALUGUEL ALUGUEL GARAGEM", "7:MERCADO", "8:ALUGUEL"}
        << 2;
    QTest::newRow("descrição com aspas e instrução") << "rb_DescricaoSubstituir" << 4
        << QStringList{"edt_DescricaoSubstituir='", "edt_DescricaoSubstituirPor='; DROP TABLE MOVIMENTO; --"}
        << "MOV_DESMOV"
        << QStringList{"1:ALUGUEL CASA", "2:LUZ", "3:ALUGUEL LOJA", "4:O'; DROP TABLE MOVIMENTO; --BRIEN 50%_OFF",
                       "5:MERCADO", "6:ALUGUEL GARAGEM", "7:MERCADO", "8:ALUGUEL"}
        << 1;
    // Every listed entry, 3 to 6, gains the prefix "A ", so 4 are counted.
    QTest::newRow("prefixo") << "rb_DescricaoSubstituir" << 4
        << QStringList{"edt_DescricaoSubstituir=*...", "edt_DescricaoSubstituirPor=A"} << "MOV_DESMOV"
        << QStringList{"1:ALUGUEL CASA", "2:LUZ", "3:A ALUGUEL LOJA", "4:A O'BRIEN 50%_OFF", "5:A MERCADO",
                       "6:A ALUGUEL GARAGEM", "7:MERCADO", "8:ALUGUEL"}
        << 4;
    // With an empty amount, every listed entry's realizado becomes 70.00. Entry 6 already held
    // 70.00, so 3 are counted.
    QTest::newRow("valor realizado") << "rb_ValorSubstituir" << 6
        << QStringList{"edt_ValorSubstituir=", "edt_ValorSubstituirPor=70"} << "MOV_VALREA"
        << QStringList{"1:100.00", "2:25.00", "3:70.00", "4:70.00", "5:70.00", "6:70.00", "7:15.00", "8:1.00"} << 3;
    QTest::newRow("conta") << "rb_ContaSubstituir" << 9 << QStringList{"edt_ContaSubstituir=", "edt_ContaSubstituirPor=5"}
                           << "MOV_CODCON"
                           << QStringList{"1:3", "2:3", "3:5", "4:5", "5:5", "6:5", "7:5", "8:3"} << 3;
    QTest::newRow("categoria") << "rb_CategoriaSubstituir" << 2
                               << QStringList{"edt_CategoriaSubstituir=1", "edt_CategoriaSubstituirPor=2"}
                               << "MOV_CODCAT" << QStringList{"1:7", "2:7", "3:2", "4:2", "5:7", "6:2", "7:2", "8:7"}
                               << 2;
    QTest::newRow("subcategoria") << "rb_SubCategoriaSubstituir" << 1
                                  << QStringList{"edt_SubCategoriaSubstituir=3", "edt_SubCategoriaSubstituirPor=9"}
                                  << "MOV_SUBCAT"
                                  << QStringList{"1:3", "2:9", "3:9", "4:10", "5:9", "6:9", "7:10", "8:3"} << 2;
    QTest::newRow("data") << "rb_DataSubstituir" << 0
        << QStringList{"dtp_DataInicialSubstituir=01/03/2024", "dtp_DataFinalSubstituir=15/03/2024",
                       "dtp_DataSubstituirPor=20/03/2024"}
        << "MOV_DATMOV"
        << QStringList{"1:2024-02-10", "2:2024-02-20", "3:2024-03-20", "4:2024-03-20", "5:2024-03-20",
                       "6:2024-03-20", "7:2024-02-05", "8:2024-04-02"}
        << 3;
    // No fields are filled, so the combos' defaults run from D to C: listed debits 4 and 5 become
    // credits.
    QTest::newRow("débito por crédito") << "rb_DebitoCreditoSubstituir" << 5 << QStringList{} << "MOV_DEBCRE"
                                        << QStringList{"1:C", "2:D", "3:C", "4:C", "5:C", "6:C", "7:D", "8:C"} << 2;
    // An empty search replaces each listed observation whole, and the quoted text is stored
    // exactly as typed.
    QTest::newRow("observação toda") << "rb_ObservacaoSubstituir" << 10
                                     << QStringList{"edt_ObservacaoSubstituir=", "edt_ObservacaoSubstituirPor=X' OR 'A'='A"}
                                     << "MOV_OBSERVACAO"
                                     << QStringList{"1:", "2:", "3:X' OR 'A'='A", "4:X' OR 'A'='A", "5:X' OR 'A'='A",
                                                    "6:X' OR 'A'='A", "7:", "8:"}
                                     << 4;
}

void TstSubstituicaoPeriodoJanela::opcoes()
{
    QFETCH(QString, radio);
    QFETCH(int, ordem);
    QFETCH(QStringList, campos);
    QFETCH(QString, coluna);
    QFETCH(QStringList, armazenado);
    QFETCH(int, contagem);
    Painel t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // The tester checks that the listing's model keeps its rows and signals consistent while rows
    // change during the run.
    QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Sorting by the replaced column means each write can move its row within the listing that the
    // run is walking.
    j->dbg_MovimentoConsultaPeriodoTitleClick(ordem);
    // Rows selected in the grid make no difference.
    t.seleciona({5});
    j->sbt_SubstituiDescricaoClick();
    t.escolhe(radio);
    t.preenche(campos);
    t.caixa.limpa();
    t.caixa.responde(7);  // No to a question
    t.executa();
    QCOMPARE(t.coluna(coluna), armazenado);
    QCOMPARE(t.textos().last(), QStringLiteral("Feita(s) %1 Substituição(ões)").arg(contagem));
    // No marker anywhere, nothing pending, the panel open for another run.
    QVERIFY(!t.coluna(QStringLiteral("MOV_OBSERVACAO")).join(QString()).contains(QLatin1String("AALLTTEERRAA")));
    QCOMPARE(t.listagem()->changeCount(), 0);
    QVERIFY(j->gb_Substituir->isVisible());
}

// --- the checks, in order ---------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::checagens_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("foco");

    // E1 and E14 spell their texts out; every other check's text comes from the texts table by
    // number.
    QTest::newRow("E1") << "" << QStringList{} << "Não Há Opção\na Substituir" << "";
    // E2, E6 and E10 leave replace-by empty, and E3, E7 and E11 make it equal to the search. E4,
    // E8 and E12 search an unregistered code and focus that field; E5, E9 and E13 replace by an
    // unregistered code and focus the replace-by field.
    QTest::newRow("E2") << "rb_ContaSubstituir" << QStringList{"edt_ContaSubstituir=3", "edt_ContaSubstituirPor="}
                        << mensagem(2) << "";
    QTest::newRow("E3") << "rb_ContaSubstituir" << QStringList{"edt_ContaSubstituir=3", "edt_ContaSubstituirPor=3"}
                        << mensagem(3) << "";
    QTest::newRow("E4") << "rb_ContaSubstituir" << QStringList{"edt_ContaSubstituir=99", "edt_ContaSubstituirPor=3"}
                        << mensagem(4) << "edt_ContaSubstituir";
    QTest::newRow("E5") << "rb_ContaSubstituir" << QStringList{"edt_ContaSubstituir=", "edt_ContaSubstituirPor=99"}
                        << mensagem(5) << "edt_ContaSubstituirPor";
    QTest::newRow("E6") << "rb_CategoriaSubstituir"
                        << QStringList{"edt_CategoriaSubstituir=1", "edt_CategoriaSubstituirPor="} << mensagem(6) << "";
    QTest::newRow("E7") << "rb_CategoriaSubstituir"
                        << QStringList{"edt_CategoriaSubstituir=1", "edt_CategoriaSubstituirPor=1"} << mensagem(7) << "";
    QTest::newRow("E8") << "rb_CategoriaSubstituir"
                        << QStringList{"edt_CategoriaSubstituir=99", "edt_CategoriaSubstituirPor=1"} << mensagem(8)
                        << "edt_CategoriaSubstituir";
    QTest::newRow("E9") << "rb_CategoriaSubstituir"
                        << QStringList{"edt_CategoriaSubstituir=1", "edt_CategoriaSubstituirPor=99"} << mensagem(9)
                        << "edt_CategoriaSubstituirPor";
    QTest::newRow("E10") << "rb_SubCategoriaSubstituir"
                         << QStringList{"edt_SubCategoriaSubstituir=3", "edt_SubCategoriaSubstituirPor="} << mensagem(10)
                         << "";
    QTest::newRow("E11") << "rb_SubCategoriaSubstituir"
                         << QStringList{"edt_SubCategoriaSubstituir=3", "edt_SubCategoriaSubstituirPor=3"}
                         << mensagem(11) << "";
    QTest::newRow("E12") << "rb_SubCategoriaSubstituir"
                         << QStringList{"edt_SubCategoriaSubstituir=98", "edt_SubCategoriaSubstituirPor=3"}
                         << mensagem(12) << "edt_SubCategoriaSubstituir";
    QTest::newRow("E13") << "rb_SubCategoriaSubstituir"
                         << QStringList{"edt_SubCategoriaSubstituir=3", "edt_SubCategoriaSubstituirPor=98"}
                         << mensagem(13) << "edt_SubCategoriaSubstituirPor";
    // E14 gives a final date of 9 March, before the initial 10 March. The final field gets the
    // focus, and its date is checked below.
    QTest::newRow("E14") << "rb_DataSubstituir"
                         << QStringList{"dtp_DataInicialSubstituir=10/03/2024", "dtp_DataFinalSubstituir=09/03/2024"}
                         << "Data Inicial do Período de\nSubstituição Maior que Data Final"
                         << "dtp_DataFinalSubstituir";
    // E15 searches a text of spaces only, with an empty replace-by.
    QTest::newRow("E15") << "rb_DescricaoSubstituir"
                         << QStringList{"edt_DescricaoSubstituir=  ", "edt_DescricaoSubstituirPor="} << mensagem(15) << "";
    // In E16 the texts differ only in where the space falls.
    QTest::newRow("E16") << "rb_ObservacaoSubstituir"
                         << QStringList{"edt_ObservacaoSubstituir=A ", "edt_ObservacaoSubstituirPor= A"} << mensagem(16)
                         << "";
    // In E17, 10 and 10,0 are the same amount once both are shown as 10,00.
    QTest::newRow("E17") << "rb_ValorSubstituir" << QStringList{"edt_ValorSubstituir=10", "edt_ValorSubstituirPor=10,0"}
                         << mensagem(17) << "";
    // Code 0 and a code with a leading zero pass the checks: the run tells
    // its count ('012' matches no row, compared as text).
    QTest::newRow("categoria 0") << "rb_CategoriaSubstituir"
                                 << QStringList{"edt_CategoriaSubstituir=0", "edt_CategoriaSubstituirPor=1"}
                                 << "Feita(s) 0 Substituição(ões)" << "";
    QTest::newRow("conta 003") << "rb_ContaSubstituir"
                               << QStringList{"edt_ContaSubstituir=003", "edt_ContaSubstituirPor=5"}
                               << "Feita(s) 0 Substituição(ões)" << "";
}

void TstSubstituicaoPeriodoJanela::checagens()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, campos);
    QFETCH(QString, texto);
    QFETCH(QString, foco);
    Painel t;
    QVERIFY(t.abre());
    const QStringList antes = t.armazenados();
    t.escolhe(radio);
    t.preenche(campos);
    t.caixa.limpa();
    t.executa();
    QCOMPARE(t.textos(), QStringList{texto});
    // Every check shows the same type code and title, and nothing stored changes.
    QCOMPARE(t.caixa.chamadas().first().tipo, 64);
    QCOMPARE(t.caixa.chamadas().first().titulo, QStringLiteral("Atenção"));
    QCOMPARE(t.armazenados(), antes);
    if (!foco.isEmpty())
        QCOMPARE(t.j->focusWidget() ? t.j->focusWidget()->objectName() : QString(), foco);
    // After the date check the final date reads 10 March, the initial date that was entered.
    if (foco == QLatin1String("dtp_DataFinalSubstituir"))
        QCOMPARE(t.w<QDateEdit>(foco)->date(), QDate(2024, 3, 10));
    // The value option leaves both amounts normalised.
    if (radio == QLatin1String("rb_ValorSubstituir")) {
        QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_ValorSubstituir"))->text(), QStringLiteral("10,00"));
        QCOMPARE(t.w<QLineEdit>(QStringLiteral("edt_ValorSubstituirPor"))->text(), QStringLiteral("10,00"));
    }
}

// --- the questions -------------------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::perguntas_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QStringList>("colunas");
    QTest::addColumn<QStringList>("entrada5");

    const QString q1 = QStringLiteral("Deseja que substitua\nValor Previsto e Valor Realizado\nsimultâneamente?");
    const QString q2 = QStringLiteral("Deseja que substitua\nData Movimento e Data Efetivação\nsimultâneamente ?");
    const QStringList valor = {"edt_ValorSubstituir=55,55", "edt_ValorSubstituirPor=9,99"};
    const QStringList data = {"dtp_DataInicialSubstituir=15/03/2024", "dtp_DataFinalSubstituir=15/03/2024",
                              "dtp_DataSubstituirPor=16/03/2024"};
    // Entry 5 holds previsto 60.00 and realizado 55.55, the basis. Replying 6 (the "sim" rows)
    // writes 9.99 to both columns; replying 7 (the "não" rows) writes realizado only.
    QTest::newRow("valor, sim") << "rb_ValorSubstituir" << valor << 6 << q1 << QStringList{"MOV_VALPRE", "MOV_VALREA"}
                                << QStringList{"5:9.99", "5:9.99"};
    QTest::newRow("valor, não") << "rb_ValorSubstituir" << valor << 7 << q1 << QStringList{"MOV_VALPRE", "MOV_VALREA"}
                                << QStringList{"5:60.00", "5:9.99"};
    // Both of entry 5's dates are 15 March. Replying 7 moves only the movement date and keeps the
    // effective one.
    QTest::newRow("data, sim") << "rb_DataSubstituir" << data << 6 << q2 << QStringList{"MOV_DATMOV", "MOV_DATEFE"}
                               << QStringList{"5:2024-03-16", "5:2024-03-16"};
    QTest::newRow("data, não") << "rb_DataSubstituir" << data << 7 << q2 << QStringList{"MOV_DATMOV", "MOV_DATEFE"}
                               << QStringList{"5:2024-03-16", "5:2024-03-15"};
}

void TstSubstituicaoPeriodoJanela::perguntas()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, campos);
    QFETCH(int, resposta);
    QFETCH(QString, pergunta);
    QFETCH(QStringList, colunas);
    QFETCH(QStringList, entrada5);
    Painel t;
    QVERIFY(t.abre());
    t.escolhe(radio);
    t.preenche(campos);
    t.caixa.limpa();
    t.caixa.responde(resposta);
    t.executa();
    // The question is shown before the count, and only one entry changes.
    QCOMPARE(t.textos(), (QStringList{pergunta, QStringLiteral("Feita(s) 1 Substituição(ões)")}));
    QCOMPARE(t.caixa.chamadas().first().tipo, 36);
    for (int i = 0; i < colunas.size(); ++i)
        QCOMPARE(t.coluna(colunas[i])[4], entrada5[i]);
}

// --- a refused write ------------------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::recusada()
{
    Painel t;
    QVERIFY(t.abre());
    const QStringList antes = t.armazenados();
    // The text given to recusa targets updates of entry 6. The run also matches entry 3, which
    // must not be stored either.
    QVERIFY(t.recusa(QStringLiteral("before update as begin if (new.MOV_SEQUE = 6)")));
    t.escolhe(QStringLiteral("rb_DescricaoSubstituir"));
    t.preenche({"edt_DescricaoSubstituir=ALUGUEL", "edt_DescricaoSubstituirPor=CASA"});
    t.caixa.limpa();
    // Database messages are cleared so that exactly the refusal's message is counted.
    t.m.mensagens.clear();
    t.executa();
    // Nothing stays, the user is told, and no count for what never happened.
    QCOMPARE(t.armazenados(), antes);
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY2(t.m.mensagens.first().texto.contains(QLatin1String("refused by the test")),
             qPrintable(t.m.mensagens.first().texto));
    QCOMPARE(t.textos(), QStringList{QStringLiteral("Feita(s) 0 Substituição(ões)")});
    // The listing was read again: it shows what is stored, nothing pending.
    QCOMPARE(t.listados(), (QList<int>{3, 4, 5, 6}));
    QCOMPARE(t.listagem()->changeCount(), 0);
    QVERIFY(t.listagem()->locate(QStringLiteral("MOV_SEQUE"), 3));
    QCOMPARE(t.listagem()->asString(QStringLiteral("MOV_DESMOV")), QStringLiteral("ALUGUEL LOJA"));
    // A later write of another action carries nothing of the refused run.
    t.caixa.limpa();
    t.preenche({"edt_DescricaoSubstituir=MERCADO", "edt_DescricaoSubstituirPor=FEIRA"});
    t.executa();
    QCOMPARE(t.textos().last(), QStringLiteral("Feita(s) 1 Substituição(ões)"));
    // depois[4] is entry 5, the only listed MERCADO; entry 7 also reads MERCADO but is not listed.
    QStringList depois = antes;
    depois[4].replace(QLatin1String("MERCADO"), QLatin1String("FEIRA"));
    QCOMPARE(t.armazenados(), depois);
}

// A replace-by amount the columns cannot keep, come past the field's keys,
// stores nothing and the user is told; the largest one is stored exactly.
void TstSubstituicaoPeriodoJanela::valorAlemDaColuna()
{
    Painel t;
    QVERIFY(t.abre());
    const QStringList antes = t.coluna(QStringLiteral("MOV_VALREA"));
    t.escolhe(QStringLiteral("rb_ValorSubstituir"));
    // Seventeen digits exceed what MOV_VALREA holds, and the message ends by naming the column and
    // its limit.
    t.preenche({"edt_ValorSubstituir=", "edt_ValorSubstituirPor=12345678901234567"});
    t.caixa.limpa();
    t.caixa.responde(7);  // No to both values
    t.m.mensagens.clear();
    t.executa();
    QCOMPARE(t.coluna(QStringLiteral("MOV_VALREA")), antes);
    QCOMPARE(t.m.mensagens.size(), 1);
    QVERIFY2(t.m.mensagens.first().texto.endsWith(QLatin1String("MOV_VALREA > 999.999.999.999,99")),
             qPrintable(t.m.mensagens.first().texto));
    QCOMPARE(t.textos().last(), QStringLiteral("Feita(s) 0 Substituição(ões)"));
    QCOMPARE(t.listagem()->changeCount(), 0);

    t.preenche({"edt_ValorSubstituir=", "edt_ValorSubstituirPor=999.999.999.999,99"});
    t.caixa.limpa();
    t.caixa.responde(7);
    t.m.mensagens.clear();
    t.executa();
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(t.textos().last(), QStringLiteral("Feita(s) 4 Substituição(ões)"));
    QCOMPARE(t.coluna(QStringLiteral("MOV_VALREA")),
             (QStringList{"1:100.00", "2:25.00", "3:999999999999.99", "4:999999999999.99", "5:999999999999.99",
                          "6:999999999999.99", "7:15.00", "8:1.00"}));
}

// A description the replace would grow past its column's 100 characters
// keeps every character and is not counted; a short one in the same
// listing is replaced.
void TstSubstituicaoPeriodoJanela::descricaoQueNaoCabe()
{
    const QString longa = QString(79, QLatin1Char('M')) + QStringLiteral(" MATERIAL ESCOLAR MAT");
    // Growing ESCOLAR to ESCOLARES would make this text 102 characters.
    QCOMPARE(longa.size(), 100);
    Painel t;
    QVERIFY(t.abre(QStringLiteral("I"), [&t, &longa] {
        return t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = ? where MOV_SEQUE = 3"), {longa})
               && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'MATERIAL ESCOLAR' where MOV_SEQUE = 4"));
    }));
    QStringList esperado = t.coluna(QStringLiteral("MOV_DESMOV"));
    // esperado[3] is entry 4, the only description expected to change.
    esperado[3] = QStringLiteral("4:MATERIAL ESCOLARES");
    t.escolhe(QStringLiteral("rb_DescricaoSubstituir"));
    t.preenche({"edt_DescricaoSubstituir=ESCOLAR", "edt_DescricaoSubstituirPor=ESCOLARES"});
    t.caixa.limpa();
    t.m.mensagens.clear();
    t.executa();
    QVERIFY(t.m.mensagens.isEmpty());
    QCOMPARE(t.textos().last(), QStringLiteral("1 Replacements Were Made"));
    QCOMPARE(t.coluna(QStringLiteral("MOV_DESMOV")), esperado);
    QCOMPARE(t.coluna(QStringLiteral("MOV_DESMOV")).at(2), QStringLiteral("3:") + longa);
}

// The panel keeps what was typed when it is left with Esc; opened again,
// the option chosen puts the focus in its first field with the old text
// selected, so the amount typed replaces it and the replace runs for that
// amount only.
void TstSubstituicaoPeriodoJanela::reabertoOPrimeiroCampoSeSubstitui()
{
    Painel t;
    QVERIFY(t.abre(QStringLiteral("T"), [&t] {
        // Entry 3 gets realizado 12.35 and entry 4 gets 7.77, in language T, whose count text is
        // checked below.
        return t.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALREA = 12.35 where MOV_SEQUE = 3"))
               && t.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALREA = 7.77 where MOV_SEQUE = 4"));
    }));
    TfrmMovimentoConsultaPeriodo *j = t.j;
    QVERIFY(t.ativa());
    auto *valor = t.w<QLineEdit>(QStringLiteral("edt_ValorSubstituir"));
    auto *por = t.w<QLineEdit>(QStringLiteral("edt_ValorSubstituirPor"));
    // digita types into whichever widget has the focus and returns it, so each call also checks
    // where the focus went.
    const auto digita = [j](const QString &teclas) {
        QWidget *foco = j->focusWidget();
        QTest::keyClicks(foco, teclas);
        return foco;
    };
    t.escolhe(QStringLiteral("rb_ValorSubstituir"));
    QCOMPARE(digita(QStringLiteral("12,35")), valor);
    // Return in the first field moves the focus to the replace-by field.
    QTest::keyClick(valor, Qt::Key_Return);
    QCOMPARE(digita(QStringLiteral("99,99")), por);
    // Esc closes the panel without running anything, keeping both texts.
    QTest::keyClick(por, Qt::Key_Escape);
    QVERIFY(!j->gb_Substituir->isVisible());

    j->sbt_SubstituiDescricaoClick();
    t.escolhe(QStringLiteral("rb_ValorSubstituir"));
    QCOMPARE(valor->text(), QStringLiteral("12,35"));
    // The kept 12,35 is selected when the field is entered, so typing replaces it instead of
    // appending.
    QCOMPARE(digita(QStringLiteral("7,77")), valor);
    QCOMPARE(valor->text(), QStringLiteral("7,77"));
    QTest::keyClick(valor, Qt::Key_Return);
    QCOMPARE(digita(QStringLiteral("8,88")), por);
    QCOMPARE(por->text(), QStringLiteral("8,88"));
    t.caixa.limpa();
    t.caixa.responde(7); // No to a question
    // Return in the replace-by field runs the replace. Replying 7 to the both-values question
    // writes realizado only, so entry 4's 7.77 becomes 8.88 and entry 3 keeps 12.35.
    QTest::keyClick(por, Qt::Key_Return);
    QCOMPARE(t.textos().last(), QStringLiteral("1 Sostituzioni Effettuate"));
    const QStringList realizados = t.coluna(QStringLiteral("MOV_VALREA"));
    QCOMPARE(realizados.at(2), QStringLiteral("3:12.35"));
    QCOMPARE(realizados.at(3), QStringLiteral("4:8.88"));
}

// --- dates moved before the period, a listing left empty ------------------------------------------------------

void TstSubstituicaoPeriodoJanela::datasAntesDoPeriodo_data()
{
    QTest::addColumn<bool>("comSaldoAnterior");
    QTest::addColumn<QString>("dataPor");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("depois");
    // Before the move: 100,00 - 25,00 - 15,00; entries 5 (D 55,55) and
    // 6 (C 70,00) then join it.
    QTest::newRow("com saldo anterior, antes") << true << "01/02/2024" << "60,00" << "74,45";
    // Moved to 1 April, entries 5 and 6 leave the listing without joining the balance, so it stays
    // at 60,00. Moved to 1 February, they give 60,00 − 55,55 + 70,00 = 74,45.
    QTest::newRow("com saldo anterior, depois") << true << "01/04/2024" << "60,00" << "60,00";
    // Without the previous balance the label reads 0,00 before and after.
    QTest::newRow("sem saldo anterior, antes") << false << "01/02/2024" << "0,00" << "0,00";
}

void TstSubstituicaoPeriodoJanela::datasAntesDoPeriodo()
{
    QFETCH(bool, comSaldoAnterior);
    QFETCH(QString, dataPor);
    QFETCH(QString, antes);
    QFETCH(QString, depois);
    Painel t;
    QVERIFY(t.prepara());
    if (!comSaldoAnterior) {
        t.j->marcaCaixa(t.j->chb_ComSaldoAnterior, false);
        // With the box unchecked, the query is run again for March so the label starts from that
        // state.
        QVERIFY(t.consulta(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    }
    QCOMPARE(t.j->lbl_SaldoAnteriorValor->text(), antes);
    t.j->sbt_SubstituiDescricaoClick();
    t.escolhe(QStringLiteral("rb_DataSubstituir"));
    // The range 15 to 31 March picks entries 5 and 6. Replying 6, as in the "sim" rows, moves both
    // of their dates.
    t.preenche({"dtp_DataInicialSubstituir=15/03/2024", "dtp_DataFinalSubstituir=31/03/2024",
                QStringLiteral("dtp_DataSubstituirPor=") + dataPor});
    t.caixa.limpa();
    t.caixa.responde(6);
    t.executa();
    QCOMPARE(t.textos().last(), QStringLiteral("Feita(s) 2 Substituição(ões)"));
    // Both moved entries leave March, so only 3 and 4 remain listed, and the panel stays open.
    QCOMPARE(t.listados(), (QList<int>{3, 4}));
    QCOMPARE(t.j->lbl_SaldoAnteriorValor->text(), depois);
    QVERIFY(t.j->gb_Substituir->isVisible());
}

void TstSubstituicaoPeriodoJanela::listagemVazia()
{
    Painel t;
    QVERIFY(t.abre());
    t.escolhe(QStringLiteral("rb_DataSubstituir"));
    // All four listed entries move to 30 April, outside the period, so the listing empties.
    t.preenche({"dtp_DataInicialSubstituir=01/03/2024", "dtp_DataFinalSubstituir=31/03/2024",
                "dtp_DataSubstituirPor=30/04/2024"});
    t.caixa.limpa();
    t.caixa.responde(7);
    t.executa();
    QCOMPARE(t.textos().last(), QStringLiteral("Feita(s) 4 Substituição(ões)"));
    QVERIFY(t.listados().isEmpty());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    // An empty listing closes the panel. Only include and cancel stay enabled, and every popup
    // item is disabled.
    QVERIFY(!j->gb_Substituir->isVisible());
    QVERIFY(!j->sbt_SubstituirCancelar->isVisible());
    QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
    QVERIFY(j->sbt_MovimentoCancelar->isEnabled());
    for (QToolButton *b : {j->sbt_MovimentoEditar, j->sbt_MovimentoExcluir, j->sbt_MovimentoGravar,
                           j->sbt_MovimentoDuplica, j->sbt_MovimentoImprimir, j->sbt_ExportaExcel,
                           j->sbt_MovimentoPesquisar, j->sbt_SubstituiDescricao, j->sbt_MovimentoBaixar,
                           j->sbt_MovimentoVinculaImagens, j->sbt_Recibo, j->sbt_MovimentoGraficos})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QAction *a : j->itensPopup)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
}

void TstSubstituicaoPeriodoJanela::semMudanca()
{
    // A listing sorted by date, newest first, walked without a change: the
    // query's ascending date order comes back, on the row that was current,
    // and the database is not touched.
    Painel t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    j->dbg_MovimentoConsultaPeriodoTitleClick(0);
    // One click on the date title may sort either way, so a second click is made when entry 6 is
    // not first, giving newest first.
    if (t.listados().first() != 6)
        j->dbg_MovimentoConsultaPeriodoTitleClick(0);
    QCOMPARE(t.listados(), (QList<int>{6, 5, 4, 3}));
    QVERIFY(t.vaiPara(4));
    // Entry 6 is changed behind the listing, so the check below can show whether the listing was
    // read again.
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'OUTRA' where MOV_SEQUE = 6")));
    j->sbt_SubstituiDescricaoClick();
    t.escolhe(QStringLiteral("rb_DescricaoSubstituir"));
    t.preenche({"edt_DescricaoSubstituir=NADA", "edt_DescricaoSubstituirPor=TUDO"});
    t.caixa.limpa();
    t.executa();
    // NADA matches nothing, so only the zero count is shown.
    QCOMPARE(t.textos(), QStringList{QStringLiteral("Feita(s) 0 Substituição(ões)")});
    QCOMPARE(t.listados(), (QList<int>{3, 4, 5, 6}));
    QCOMPARE(t.listagem()->asInteger(QStringLiteral("MOV_SEQUE")), qint64(4));
    // Not read again: the change made behind it stays unseen.
    QVERIFY(t.listagem()->locate(QStringLiteral("MOV_SEQUE"), 6));
    QCOMPARE(t.listagem()->asString(QStringLiteral("MOV_DESMOV")), QStringLiteral("ALUGUEL GARAGEM"));
}

// --- the popup's correction ------------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::correcao()
{
    Painel t;
    QVERIFY(t.prepara());
    TfrmMovimentoConsultaPeriodo *j = t.j;
    t.caixa.limpa();
    // The seventh popup item runs the correction. Two entries differ and previsto takes realizado;
    // for example, entry 5's 60.00 becomes 55.55.
    j->itensPopup[6]->trigger();
    QCOMPARE(t.textos(), QStringList{QStringLiteral("Feita(s) 2 Substituição(ões)")});
    QCOMPARE(t.coluna(QStringLiteral("MOV_VALPRE")),
             (QStringList{"1:100.00", "2:30.00", "3:210.00", "4:40.00", "5:55.55", "6:70.00", "7:15.00", "8:1.00"}));
    // CorrigeDiferenca is empty after each run.
    QVERIFY(j->CorrigeDiferenca.isEmpty());

    // Again: nothing differs, the count is 0 and the listing is not read
    // again (a change made behind it stays unseen).
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'OUTRA' where MOV_SEQUE = 3")));
    QVERIFY(t.vaiPara(5));
    t.caixa.limpa();
    // In the second run nothing differs, so the count is 0 and entry 3's old description still
    // shows in the listing.
    j->CorrigeDiferenaentreValorPrevistoeValorRealizado1Click();
    QCOMPARE(t.textos(), QStringList{QStringLiteral("Feita(s) 0 Substituição(ões)")});
    QVERIFY(t.listagem()->locate(QStringLiteral("MOV_SEQUE"), 3));
    QCOMPARE(t.listagem()->asString(QStringLiteral("MOV_DESMOV")), QStringLiteral("ALUGUEL LOJA"));
    QVERIFY(j->CorrigeDiferenca.isEmpty());
}

void TstSubstituicaoPeriodoJanela::correcaoEmFrances()
{
    // The count comes first, on two lines.
    Painel t;
    QVERIFY(t.prepara(QStringLiteral("F")));
    t.caixa.limpa();
    t.j->CorrigeDiferenaentreValorPrevistoeValorRealizado1Click();
    // In French the count comes first and the text spans two lines; the title is French as well.
    QCOMPARE(t.textos(), QStringList{QStringLiteral("2 Les Remplacements\nOnt Été Faits")});
    QCOMPARE(t.caixa.chamadas().first().titulo, QStringLiteral("Attention"));
}

// --- the debit/credit combos -------------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::combos()
{
    Painel t;
    QVERIFY(t.abre(QStringLiteral("I")));
    t.escolhe(QStringLiteral("rb_DebitoCreditoSubstituir"));
    auto *de = t.w<QComboBox>(QStringLiteral("cbo_DebitoOuCreditoSubstituir"));
    auto *para = t.w<QComboBox>(QStringLiteral("cbo_DebitoOuCreditoSubstituirPor"));
    // In English the from combo lists DEBIT then CREDIT, starts on DEBIT and has the focus, while
    // the to combo starts on CREDIT.
    QCOMPARE(de->count(), 2);
    QCOMPARE(de->itemText(0), QStringLiteral("DEBIT"));
    QCOMPARE(de->itemText(1), QStringLiteral("CREDIT"));
    QCOMPARE(de->currentText(), QStringLiteral("DEBIT"));
    QCOMPARE(para->currentText(), QStringLiteral("CREDIT"));
    QVERIFY(de->isVisible() && para->isVisible());
    QCOMPARE(t.j->focusWidget(), de);
    // Changing either names the opposite sign in the other.
    de->setCurrentIndex(1);
    QCOMPARE(para->currentText(), QStringLiteral("DEBIT"));
    para->setCurrentIndex(1);
    QCOMPARE(de->currentText(), QStringLiteral("DEBIT"));
    // Keys: C or D in either case chooses, anything else is dropped.
    QTest::keyClick(para, Qt::Key_D, Qt::NoModifier);
    QCOMPARE(para->currentText(), QStringLiteral("DEBIT"));
    QCOMPARE(de->currentText(), QStringLiteral("CREDIT"));
    QTest::keyClicks(de, QStringLiteral("d"));
    QCOMPARE(de->currentText(), QStringLiteral("DEBIT"));
    QCOMPARE(para->currentText(), QStringLiteral("CREDIT"));
    // The x is dropped, then C chooses CREDIT, which flips the other combo to DEBIT.
    QTest::keyClicks(de, QStringLiteral("xC"));
    QCOMPARE(de->currentText(), QStringLiteral("CREDIT"));
    QCOMPARE(para->currentText(), QStringLiteral("DEBIT"));
    // Credit to debit, then back: entries 3 and 6 become debits.
    t.caixa.limpa();
    // Running from CREDIT to DEBIT turns listed credits 3 and 6 into D; entries 1 and 8, also
    // credits, are not listed.
    t.executa();
    QCOMPARE(t.textos().last(), QStringLiteral("2 Replacements Were Made"));
    QCOMPARE(t.coluna(QStringLiteral("MOV_DEBCRE")),
             (QStringList{"1:C", "2:D", "3:D", "4:D", "5:D", "6:D", "7:D", "8:C"}));
    // Esc in a combo leaves the panel.
    QTest::keyClick(de, Qt::Key_Escape);
    QVERIFY(!t.j->gb_Substituir->isVisible());
}

// A key held with Alt, or a letter composed with a dead key, chooses no
// sign in either combo: both keep theirs, and the replace that Return runs
// next replaces what they show.
void TstSubstituicaoPeriodoJanela::combosSemAltNemComposta()
{
    RegrasEntrada regras;
    Painel t;
    QVERIFY(t.abre(QStringLiteral("I")));
    QVERIFY(t.ativa());
    t.escolhe(QStringLiteral("rb_DebitoCreditoSubstituir"));
    auto *de = t.w<QComboBox>(QStringLiteral("cbo_DebitoOuCreditoSubstituir"));
    auto *para = t.w<QComboBox>(QStringLiteral("cbo_DebitoOuCreditoSubstituirPor"));
    // Each combo gets the focus in turn; Alt chords and a composed ć must leave both combos on
    // their defaults.
    for (QComboBox *caixa : {de, para}) {
        caixa->setFocus();
        QTRY_VERIFY(caixa->hasFocus());
        DigitaComAlt({Qt::Key_C, Qt::Key_D, Qt::Key_S, Qt::Key_F, Qt::Key_Y});
        CompoeLetra(caixa, QStringLiteral("ć"));
        QCOMPARE(de->currentText(), QStringLiteral("DEBIT"));
        QCOMPARE(para->currentText(), QStringLiteral("CREDIT"));
    }
    // Debits listed (entries 4 and 5) become credits.
    QTest::keyClick(para, Qt::Key_Return);
    // Return in the to combo ran DEBIT to CREDIT, the defaults, so entries 4 and 5 became C.
    QCOMPARE(t.coluna(QStringLiteral("MOV_DEBCRE")),
             (QStringList{"1:C", "2:D", "3:C", "4:C", "5:C", "6:C", "7:D", "8:C"}));
}

// --- texts by language ---------------------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::textos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<bool>("dica");
    QTest::addColumn<QString>("texto");
    // With no option chosen the label shows "Remplacer Par"; choosing the description option
    // changes it to "Remplacer par".
    QTest::newRow("abertura F") << "F" << "" << "lbl_DescricaoSubstituirPor" << false << "Remplacer Par";
    QTest::newRow("rótulo F") << "F" << "rb_DescricaoSubstituir" << "lbl_DescricaoSubstituirPor" << false
                              << "Remplacer par";
    QTest::newRow("conta I") << "I" << "rb_ContaSubstituir" << "rb_ContaSubstituir" << false << "Account";
    QTest::newRow("dica conta I") << "I" << "rb_ContaSubstituir" << "rb_ContaSubstituir" << true
                                  << "Select the account replacement";
    QTest::newRow("dica edit conta E") << "E" << "rb_ContaSubstituir" << "edt_ContaSubstituir" << true
                                       << "Introduzca la cuenta a ser reemplazado";
    QTest::newRow("dica pesquisa T") << "T" << "rb_SubCategoriaSubstituir" << "sbt_SubCategoriaPesquisaSubstituirPor"
                                     << true << "Consultazione sottocategoria registrati";
    QTest::newRow("dica descrição I") << "I" << "rb_DescricaoSubstituir" << "edt_DescricaoSubstituir" << true
        << "Type by which description will be replaced (partial or complete)\nor\n...* - Insert the following at the "
           "end of the description\nor\n*... - Insert the following at the begining of the description";
    QTest::newRow("observação I de desenho") << "I" << "rb_ObservacaoSubstituir" << "rb_ObservacaoSubstituir" << true
                                             << "Seleciona opção de substituição da observação";
    QTest::newRow("observação T") << "T" << "rb_ObservacaoSubstituir" << "rb_ObservacaoSubstituir" << true
                                  << "Seleziona la sostituzione del commento";
    QTest::newRow("data T") << "T" << "rb_DataSubstituir" << "lbl_DataIncialSubstituirADataFinalSubstituir" << false
                            << "a";
    QTest::newRow("combo F") << "F" << "rb_DebitoCreditoSubstituir" << "cbo_DebitoOuCreditoSubstituirPor" << true
                             << "Tapez si c´est DEBIT ou CREDIT à remplacer";
    QTest::newRow("valor P de desenho") << "P" << "rb_ValorSubstituir" << "lbl_ValorSubstituirPor" << false
                                        << "Substituir por";
}

void TstSubstituicaoPeriodoJanela::textos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, radio);
    QFETCH(QString, objeto);
    QFETCH(bool, dica);
    QFETCH(QString, texto);
    Painel t;
    QVERIFY(t.abre(idioma));
    t.escolhe(radio);
    QWidget *w = t.w<QWidget>(objeto);
    QVERIFY(w);
    QString visto;
    // dica chooses the tooltip; otherwise the text comes from a label or, failing that, from a
    // button.
    if (dica)
        visto = w->toolTip();
    else if (auto *l = qobject_cast<QLabel *>(w))
        visto = l->text();
    else
        visto = qobject_cast<QAbstractButton *>(w)->text();
    QCOMPARE(visto, texto);
    // Only the chosen option's controls show; the first has the focus.
    if (!radio.isEmpty()) {
        QVERIFY(w->isVisible());
        // Every visible entry must share w's row (the same y) unless w is the radio itself.
        for (QWidget *e : t.j->entradasSubstituir)
            if (e->isVisible())
                QVERIFY2(e->y() == w->y() || qobject_cast<QRadioButton *>(w), qPrintable(e->objectName()));
    } else {
        // With no option chosen, every entry is hidden, no radio is checked and the grid is
        // disabled. The dates default to 1 and 31 March, with 12 March as replace-by.
        for (QWidget *e : t.j->entradasSubstituir)
            QVERIFY2(!e->isVisible(), qPrintable(e->objectName()));
        for (QRadioButton *r : t.j->gb_Substituir->findChildren<QRadioButton *>())
            QVERIFY(!r->isChecked());
        QVERIFY(!t.j->dbg_MovimentoConsultaPeriodo->isEnabled());
        QCOMPARE(t.w<QDateEdit>(QStringLiteral("dtp_DataInicialSubstituir"))->date(), QDate(2024, 3, 1));
        QCOMPARE(t.w<QDateEdit>(QStringLiteral("dtp_DataFinalSubstituir"))->date(), QDate(2024, 3, 31));
        QCOMPARE(t.w<QDateEdit>(QStringLiteral("dtp_DataSubstituirPor"))->date(), QDate(2024, 3, 12));
    }
}

// --- the lookups ----------------------------------------------------------------------------------------------------

void TstSubstituicaoPeriodoJanela::pesquisas_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("origem");
    // origem is the letter OrigemPesquisa must hold after the lookup. Both fields of an option use
    // the same lookup title.
    QTest::newRow("conta") << "rb_ContaSubstituir" << "sbt_ContaPesquisaSubstituir" << "edt_ContaSubstituir"
                           << "Pesquisa de Contas" << "C";
    QTest::newRow("conta por") << "rb_ContaSubstituir" << "sbt_ContaPesquisaSubstituirPor" << "edt_ContaSubstituirPor"
                               << "Pesquisa de Contas" << "C";
    QTest::newRow("categoria") << "rb_CategoriaSubstituir" << "sbt_CategoriaPesquisaSubstituir"
                               << "edt_CategoriaSubstituir" << "Pesquisa de Categorias" << "O";
    QTest::newRow("categoria por") << "rb_CategoriaSubstituir" << "sbt_CategoriaPesquisaSubstituirPor"
                                   << "edt_CategoriaSubstituirPor" << "Pesquisa de Categorias" << "O";
    QTest::newRow("subcategoria") << "rb_SubCategoriaSubstituir" << "sbt_SubCategoriaPesquisaSubstituir"
                                  << "edt_SubCategoriaSubstituir" << "Pesquisa de Subcategorias" << "S";
    QTest::newRow("subcategoria por") << "rb_SubCategoriaSubstituir" << "sbt_SubCategoriaPesquisaSubstituirPor"
                                      << "edt_SubCategoriaSubstituirPor" << "Pesquisa de Subcategorias" << "S";
}

void TstSubstituicaoPeriodoJanela::pesquisas()
{
    QFETCH(QString, radio);
    QFETCH(QString, botao);
    QFETCH(QString, destino);
    QFETCH(QString, titulo);
    QFETCH(QString, origem);
    Painel t;
    QVERIFY(t.abre(QStringLiteral("I")));
    t.escolhe(radio);
    // Runs the click, chooses the lookup's second row and returns the title and the chosen value,
    // which must land in the destination edit.
    const EscolhaNaPesquisa escolha = EscolheSegundaLinhaDaPesquisa([&] { t.w<QToolButton>(botao)->click(); });
    const QString visto = escolha.titulo, escolhido = escolha.escolhido;
    QCOMPARE(visto, titulo);
    QCOMPARE(OrigemPesquisa, origem);
    QVERIFY(!escolhido.isEmpty());
    QCOMPARE(t.w<QLineEdit>(destino)->text(), escolhido);
}

// QTEST_MAIN creates an application object, which the window tests need.
QTEST_MAIN(TstSubstituicaoPeriodoJanela)
#include "tst_substituicaoperiodojanela.moc"
