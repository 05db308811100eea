// The entry form's actions on its list over a fresh database: deleting the
// current entry or the marked ones with the counter lowered, posting and
// unposting, duplicating through the duplicate dialog. Each works from the
// marked entries' numbers in one transaction: nothing is written into an
// entry to mark it, and a refusal by the database leaves nothing changed.

#include "janelalancamentos.h"

#include "core/dmprincipal.h"
#include "core/moneyedit.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Each test builds its own database through LancamentoTeste (cria, then seeded entries and the
// counter), opens a JanelaLancamentos on it, loads the list with carrega and marks rows with
// marca. Before the action it queues answers in a CaixaMensagemRoteirizada so message boxes return
// without a user. Results are checked on three sides: the stored rows from armazenados as
// pipe-separated lines, the stored counter, and the window's rows, marks and current entry. The
// globals LancamentoLembrado and ExcluiuMovimento are reset before every test. IdiomaAtual,
// OrdemLancamento and ModoLancamento are read or set by single tests. The constant Marca must stay
// equal to the text in the duplicate trigger of recusaNoMeio_data.
const QString Marca = QStringLiteral("EXCLUIRRRR REGISTROOOO 20/01/1999");

// 370 characters, as many as the column holds.
QString observacaoCheia()
{
    // Adds ten-character blocks while the text is shorter than 370. Thirty-seven blocks make
    // exactly 370, so the loop stops there and left(370) only guards the length.
    QString s;
    while (s.size() < 370)
        s += QStringLiteral("ABCDEFGHIJ");
    return s.left(370);
}

// Five entries of account 5, numbered 1 to 5 in date order, the counter at
// 5: #2 with a 370-character observation, #3 and #4 described as the old
// delete marker. The tests mark #2, #3 and #5.
bool cincoLancamentos(LancamentoTeste &t, const QString &baixado)
{
    // Entry i gets -10 + i in both offset arguments, so #1 has -9 and #5 has -5, and the last
    // argument grows as 10.25 * i: 10.25 for #1, 51.25 for #5.
    const QStringList descricoes = {QStringLiteral("PADARIA"), QStringLiteral("MERCADO"), Marca, Marca,
                                    QStringLiteral("FARMACIA")};
    // Returns false at the first failed insert. Because of the && chain, the observation update
    // and the counter are set only if every earlier step succeeded.
    for (int i = 1; i <= 5; ++i)
        if (!t.lancamento(i, 5, -10 + i, descricoes[i - 1], QStringLiteral("D"), baixado, -10 + i, 10.25 * i))
            return false;
    return t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = ? where MOV_SEQUE = 2"),
                       {observacaoCheia()})
           && t.contador(5);
}

// Returns the i-th '|' field of a stored row. value() gives an empty string for a field past the
// end, so a short row compares as empty instead of failing. In
// "501|01/04/2024|05/04/2024|ALUGUEL|…", field 0 is the number, 1 and 2 are the dates, 3 is the
// description, 7 the posted letter and 8 the observation.
QString campoDaLinha(const QString &linha, int i)
{
    return linha.split(QLatin1Char('|')).value(i);
}

// Unlike campoDaLinha, this indexes the list directly, so i must name an existing field of the
// row.
QString trocaCampo(const QString &linha, int i, const QString &valor)
{
    QStringList c = linha.split(QLatin1Char('|'));
    c[i] = valor;
    return c.join(QLatin1Char('|'));
}

// Runs the duplicate with the dialog answered: the dates and confirm, or exit.
void duplica(JanelaLancamentos &j, const QDate &movimento, const QDate &efetivacao, bool confirma = true)
{
    // The zero-delay timer fires only when control reaches an event loop, which happens while the
    // duplicate dialog is open. That is why it is queued before the click. The lambda copies the
    // dates and the flag.
    QTimer::singleShot(0, [=] {
        TfrmIndicaDataMovimentoDataEfetivacaoDuplicar *d = frmIndicaDataMovimentoDataEfetivacaoDuplicar;
        // If no dialog exists when the timer fires, nothing is answered.
        if (!d)
            return;
        d->dtp_MovimentoData->setDate(movimento);
        d->dtp_EfetivacaoData->setDate(efetivacao);
        if (confirma)
            d->sbt_ConfirmaDatasClick();
        else
            d->sbt_DuplicarCancelarClick();
    });
    // Returns only after the dialog has been answered by the timer above.
    j->sbt_MovimentoDuplicaClick();
}

// The four pictures and notes of an entry, stored: "bytes|note" each.
QStringList imagensArmazenadas(LancamentoTeste &t, qint64 numero)
{
    // Reads through the connection given by t.m.outra(), not through the window's list.
    QSqlQuery q(t.m.outra());
    q.prepare(QStringLiteral("select MOV_IMAGEM1, MOV_OBSIMG1, MOV_IMAGEM2, MOV_OBSIMG2, MOV_IMAGEM3, MOV_OBSIMG3, "
                             "MOV_IMAGEM4, MOV_OBSIMG4 from MOVIMENTO where MOV_SEQUE = ?"));
    q.addBindValue(numero);
    // A missing entry yields the single item "none", so a comparison with a four-item list fails.
    if (!q.exec() || !q.next())
        return {QStringLiteral("none")};
    QStringList r;
    for (int i = 0; i < 4; ++i) {
        // Columns come in pairs. For i = 1, value(2) is MOV_IMAGEM2 and value(3) is MOV_OBSIMG2.
        const QVariant imagem = q.value(2 * i);
        // A null picture reads "null"; any other picture is hex-encoded, so the three bytes 00 01
        // 02 with note QUATRO give "000102|QUATRO". Notes are trimmed.
        r << (imagem.isNull() ? QStringLiteral("null") : QString::fromLatin1(imagem.toByteArray().toHex()))
                 + QLatin1Char('|') + q.value(2 * i + 1).toString().trimmed();
    }
    return r;
}

// Who writes what, for the refusal tests.
enum class Acao { Exclui, Baixa, Estorna, Duplica };

// Maps each action to the window slot it drives. The duplicate uses fixed dates, 01/06/2026 and
// 02/06/2026, which acoesEmTresMarcadas expects in fields 1 and 2 of each copy.
void executa(JanelaLancamentos &j, Acao acao)
{
    switch (acao) {
    case Acao::Exclui: j->ExcluirLancamentosSelecionados1Click(); break;
    case Acao::Baixa: j->Baixar1Click(); break;
    case Acao::Estorna: j->EstornarBaixa1Click(); break;
    case Acao::Duplica: duplica(j, QDate(2026, 6, 1), QDate(2026, 6, 2)); break;
    }
}

} // namespace

// Registers Acao so that QTest::addColumn<Acao> and QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(Acao)

class TestAcoesLancamentos : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function, so a value left by one test cannot leak into
    // the next. recusaNoMeio and contadorAposExclusao check that ExcluiuMovimento is still "N".
    void init()
    {
        LancamentoLembrado = 0;
        ExcluiuMovimento = QStringLiteral("N");
    }

    // Runs posting and then a two-row delete under a model tester, and checks that the model's
    // signals stay consistent.
    void modeloDaGrade()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t, QStringLiteral("N")));
        JanelaLancamentos j;
        // Created before carrega, so the tester checks every model change from the first load on.
        // Its failures are reported as QtTest failures.
        QAbstractItemModelTester tester(j->ds_MovimentoConsulta, QAbstractItemModelTester::FailureReportingMode::QtTest);
        j.carrega();
        j.marca({2, 3, 5});
        j->Baixar1Click();
        j.marca({2, 3});
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        j->ExcluirLancamentosSelecionados1Click();
        // #2 and #3 are gone; #5 stays because it was marked only for the posting.
        QCOMPARE(j.numeros(), (QList<qint64>{1, 4, 5}));
    }

    // Each action on three marked entries: #2 (370-character observation),
    // #3 (described as the old delete marker) and #5; #4, described as the
    // marker too but not marked, is never touched.
    void acoesEmTresMarcadas_data()
    {
        // The second column is the posted letter given to all five entries. Unposting starts at
        // "S" so it has something to change. Duplicating also starts at "S", to show that copies
        // are stored with "N".
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QString>("baixadoAntes");
        QTest::newRow("excluir") << Acao::Exclui << "N";
        QTest::newRow("baixar") << Acao::Baixa << "N";
        QTest::newRow("estornar") << Acao::Estorna << "S";
        QTest::newRow("duplicar") << Acao::Duplica << "S";
    }

    void acoesEmTresMarcadas()
    {
        QFETCH(Acao, acao);
        QFETCH(QString, baixadoAntes);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t, baixadoAntes));
        // armazenados is used with antes[i] standing for entry #(i + 1). The expected rows below
        // are built from that.
        const QStringList antes = t.armazenados();
        JanelaLancamentos j;
        j.carrega();
        j.marca({2, 3, 5});
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        executa(j, acao);

        QStringList esperado;
        qint64 contador = 5;
        QString palavra;
        switch (acao) {
        case Acao::Exclui:
            // #1 and #4 remain. The counter drops to 4 because the highest entry, #5, was deleted
            // and #4 is the highest left.
            esperado = {antes[0], antes[3]};
            contador = 4;
            QCOMPARE(textosDe(caixa), QStringList{"Confirma a Exclusão \rdo(s) Lançamento(s) Selecionado(s) ?"});
            QCOMPARE(j.numeros(), (QList<qint64>{1, 4}));
            // The deleted #5 was the last row, so the current entry falls back to the last
            // remaining one.
            QCOMPARE(j.atual(), qint64(4));   // the last row
            break;
        case Acao::Baixa:
        case Acao::Estorna: {
            const QString letra = acao == Acao::Baixa ? QStringLiteral("S") : QStringLiteral("N");
            palavra = acao == Acao::Baixa ? QStringLiteral("SIM") : QStringLiteral("NÃO");
            esperado = antes;
            // Indices 1, 2 and 4 are #2, #3 and #5. Field 7 is the posted letter.
            for (int i : {1, 2, 4})
                esperado[i] = trocaCampo(antes[i], 7, letra);
            QVERIFY(textosDe(caixa).isEmpty());   // no question
            for (qint64 n : {2, 3, 5})
                QCOMPARE(j.campo(n, QStringLiteral("BAIXADO")), palavra);
            // #4 keeps the word it was seeded with, the opposite of the action's word.
            QCOMPARE(j.campo(4, QStringLiteral("BAIXADO")), acao == Acao::Baixa ? QStringLiteral("NÃO") : QStringLiteral("SIM"));
            QVERIFY(j->EstornaBaixa.isEmpty());
            break;
        }
        case Acao::Duplica: {
            esperado = antes;
            // Copies are numbered from the counter of 5, in marked order: #2 becomes 6, #3 becomes
            // 7, #5 becomes 8. This raises the counter to 8.
            qint64 numero = 6;
            for (int i : {1, 2, 4}) {
                QString copia = trocaCampo(antes[i], 0, QString::number(numero++));
                copia = trocaCampo(copia, 1, QStringLiteral("01/06/2026"));
                copia = trocaCampo(copia, 2, QStringLiteral("02/06/2026"));
                esperado << trocaCampo(copia, 7, QStringLiteral("N"));
            }
            contador = 8;
            // esperado[5] is the copy of #2, whose 370-character observation must arrive without
            // being cut.
            QCOMPARE(campoDaLinha(esperado[5], 8).size(), 370);   // copied whole
            QCOMPARE(j.atual(), qint64(8));
            // After a duplicate, the last copy is both current and the only marked row. The other
            // actions clear the marks.
            QCOMPARE(j.marcadas(), QList<qint64>{8});
            break;
        }
        }
        QCOMPARE(t.armazenados(), esperado);
        QCOMPARE(t.contadorArmazenado(), contador);
        // The counter read through Parametros must agree with the stored counter.
        QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), contador);
        // No pending edits and controls still enabled mean the action left the list out of any
        // edit state.
        QCOMPARE(j.lista()->changeCount(), 0);
        QVERIFY(!j.lista()->controlsDisabled());
        QVERIFY(t.m.mensagens.isEmpty());
        if (acao != Acao::Duplica)
            QVERIFY(j.marcadas().isEmpty());
    }

    // A trigger refuses the second of the three marked entries: nothing of
    // the action is stored, the user is told, and the list shows the stored
    // rows again with nothing pending.
    void recusaNoMeio_data()
    {
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QString>("gatilho");
        // The delete and update triggers refuse #3, the middle of the three marked entries.
        QTest::newRow("excluir") << Acao::Exclui << "before delete as begin if (old.MOV_SEQUE = 3)";
        QTest::newRow("baixar") << Acao::Baixa << "before update as begin if (old.MOV_SEQUE = 3)";
        QTest::newRow("estornar") << Acao::Estorna << "before update as begin if (old.MOV_SEQUE = 3)";
        // This text must equal Marca. The trigger then refuses the copy of #3 after the copy of #2
        // has already been inserted.
        QTest::newRow("duplicar") << Acao::Duplica
                                  << "before insert as begin if (new.MOV_DESMOV = 'EXCLUIRRRR REGISTROOOO 20/01/1999')";
    }

    void recusaNoMeio()
    {
        QFETCH(Acao, acao);
        QFETCH(QString, gatilho);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t, acao == Acao::Estorna ? QStringLiteral("S") : QStringLiteral("N")));
        QVERIFY(t.m.executa(QStringLiteral("create exception EX_RECUSA 'refused by the test'")));
        QVERIFY(t.m.executa(QStringLiteral("create trigger TR_RECUSA for MOVIMENTO ") + gatilho
                            + QStringLiteral(" then exception EX_RECUSA; end")));
        const QStringList antes = t.armazenados();
        JanelaLancamentos j;
        j.carrega();
        const QList<qint64> listados = j.numeros();
        const QString palavraAntes = j.campo(2, QStringLiteral("BAIXADO"));
        j.marca({2, 3, 5});
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        executa(j, acao);

        // Nothing is stored, not even the copy of #2 or the posting of #2 that came before the
        // refusal.
        QCOMPARE(t.armazenados(), antes);
        // Even for the duplicate, the counter stays at 5, so numbers taken for refused copies are
        // not kept.
        QCOMPARE(t.contadorArmazenado(), qint64(5));
        QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), qint64(5));
        QCOMPARE(t.m.mensagens.size(), 1);
        QVERIFY2(t.m.mensagens.first().texto.contains(QLatin1String("refused by the test")),
                 qPrintable(t.m.mensagens.first().texto));
        QCOMPARE(j.numeros(), listados);
        QCOMPARE(j.campo(2, QStringLiteral("BAIXADO")), palavraAntes);
        QCOMPARE(j.lista()->changeCount(), 0);
        QVERIFY(!j.lista()->controlsDisabled());
        QCOMPARE(ExcluiuMovimento, QStringLiteral("N"));
        // The next posting is not carried along with what was refused.
        t.m.executa(QStringLiteral("drop trigger TR_RECUSA"));
        j.marca({1});
        j->Baixar1Click();
        // Only #1's letter may change. Any leftover write from the refused action would show up in
        // this comparison.
        QStringList depois = antes;
        depois[0] = trocaCampo(antes[0], 7, QStringLiteral("S"));
        // For the unposting row, #1 was seeded with "S", so posting it changes nothing and the
        // comparison is skipped.
        if (acao != Acao::Estorna)
            QCOMPARE(t.armazenados(), depois);
    }

    // Entries 1 to 50, the counter at 50.
    void contadorAposExclusao_data()
    {
        QTest::addColumn<QList<qint64>>("excluidos");
        QTest::addColumn<qint64>("contador");
        QTest::addColumn<qint64>("atual");
        // Deleting #50, the highest, lowers the counter to 49. With no row after it, #49 becomes
        // current.
        QTest::newRow("#50, the highest") << QList<qint64>{50} << qint64(49) << qint64(49);
        // Deleting #20 leaves the counter at 50, because #50 still exists. The next row, #21,
        // becomes current.
        QTest::newRow("#20, in the middle") << QList<qint64>{20} << qint64(50) << qint64(21);
        QList<qint64> ultimos;
        for (qint64 n = 41; n <= 50; ++n)
            ultimos << n;
        // Deleting #41 to #50 lowers the counter to the highest left, 40, which also becomes
        // current.
        QTest::newRow("#41 to #50") << ultimos << qint64(40) << qint64(40);
    }

    void contadorAposExclusao()
    {
        QFETCH(QList<qint64>, excluidos);
        QFETCH(qint64, contador);
        QFETCH(qint64, atual);
        LancamentoTeste t;
        QVERIFY(t.cria());
        for (int n = 1; n <= 50; ++n)
            QVERIFY(t.lancamento(n, 5, -60 + n, QStringLiteral("L%1").arg(n)));
        QVERIFY(t.contador(50));
        JanelaLancamentos j;
        j.carrega();
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        // A single number goes through the delete button on the current entry. Several go through
        // the delete-marked popup action.
        if (excluidos.size() == 1) {
            // The current entry, by the button.
            QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), excluidos.first()));
            j->sbt_MovimentoExcluirClick();
            QCOMPARE(textosDe(caixa), QStringList{"Confirma a Exclusão ?"});
        } else {
            j.marca(excluidos);
            j->ExcluirLancamentosSelecionados1Click();
        }
        QCOMPARE(t.contadorArmazenado(), contador);
        QCOMPARE(Parametros(t.m.dm.get()).seqMovimento(), contador);
        QCOMPARE(ExcluiuMovimento, QStringLiteral("N"));
        QCOMPARE(j.atual(), atual);
        QCOMPARE(j.lista()->recordCount(), 50 - excluidos.size());
        for (qint64 n : excluidos)
            QCOMPARE(j.linha(n), -1);
    }

    // The delete of the current entry: the editor shows the whole entry
    // under "Exclui Lançamento" while the question (type 36, No default) is
    // open; Yes deletes it and the next row becomes current without a
    // re-read; No, or Enter, changes nothing.
    void excluiUm_data()
    {
        // With 0, the script returns the box's default result, which stands for pressing Enter.
        QTest::addColumn<int>("resposta");   // 0: Enter, the focused button
        QTest::newRow("sim") << int(RespostaSim);
        QTest::newRow("nao") << int(RespostaNao);
        QTest::newRow("Enter") << 0;
    }

    void excluiUm()
    {
        QFETCH(int, resposta);
        LancamentoTeste t;
        QVERIFY(t.cria());
        // Subcategory 4 is created so that #2 can refer to it and the editor can show it.
        QVERIFY(t.m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (4, 'CARRO')")));
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("PRIMEIRO"), "C", "N", -3, 12.5));
        QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("SEGUNDO"), "D", "S", -1, 1234.5));
        QVERIFY(t.lancamento(3, 5, -1, QStringLiteral("TERCEIRO"), "C", "N", -1, 1));
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SUBCAT = 4, MOV_OBSERVACAO = 'PAGO NO CAIXA' "
                                           "where MOV_SEQUE = 2")));
        QVERIFY(t.contador(3));
        JanelaLancamentos j;
        j.carrega();
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 1));
        // The editor is loaded with #1 first. The values checked at the question are therefore
        // #2's because the delete loads them, not because they were already there.
        j->Observacao();   // the editor holds #1's values
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 2));
        // A change made elsewhere shows only when the list is read again.
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'MUDOU' where MOV_SEQUE = 3")));

        QStringList visto;
        // The script records the box's text, type and default button, and the editor's tab title,
        // visibility and fields, all while the question is open.
        DefineRoteiroCaixaMensagem([&](const ChamadaCaixaMensagem &c) {
            visto << c.texto << QString::number(c.tipo) << QString::number(c.botaoPadrao)
                  << j->pg_MovimentoCadastra->tabText(0) << QString::number(j->pg_MovimentoCadastra->isVisible())
                  << j->dtp_MovimentoData->date().toString(QStringLiteral("dd/MM/yyyy"))
                  << j->edt_MovimentoDescricao->text() << j->edt_MovimentoSubCategoria->text()
                  << j->edt_MovimentoValorPrevisto->text() << j->cbo_MovimentoDebCre->currentText()
                  << j->cbo_BaixadoSimNao->currentText() << j->rt_Observacao->toPlainText()
                  << QString::number(j->edt_MovimentoParceLas->isVisible());
            // A nonzero answer is returned as given. Zero falls back to the box's default.
            return resposta ? resposta : c.formato.resultadoPadrao();
        });
        j->sbt_MovimentoExcluirClick();
        // Clearing the script keeps later boxes from calling a lambda that holds references to
        // this test's locals.
        DefineRoteiroCaixaMensagem({});
        // In the expected list, "1" means the editor was visible during the question and the final
        // "0" means the installment field was hidden.
        QCOMPARE(visto, (QStringList{"Confirma a Exclusão ?", "36", "0", "Exclui Lançamento", "1", "08/05/2026",
                                     "SEGUNDO", "4", "1234,50", "DÉBITO", "SIM", "PAGO NO CAIXA", "0"}));
        // Whatever the answer, the editor is closed again and no entry mode is left set.
        QVERIFY(!j->pg_MovimentoCadastra->isVisible());
        QVERIFY(ModoLancamento.isEmpty());
        if (resposta == RespostaSim) {
            QCOMPARE(j.numeros(), (QList<qint64>{1, 3}));
            QCOMPARE(j.atual(), qint64(3));
            QCOMPARE(j.descricaoAtual(), QStringLiteral("TERCEIRO"));   // not read again
            QCOMPARE(t.armazenados().size(), 2);
        } else {
            QCOMPARE(j.numeros(), (QList<qint64>{1, 2, 3}));
            QCOMPARE(j.atual(), qint64(2));
            QCOMPARE(t.armazenados().size(), 3);
        }
        // Deleting #2 leaves #3 as the highest entry, so the counter stays at 3 in every row.
        QCOMPARE(t.contadorArmazenado(), qint64(3));
    }

    void excluiTodasPeloPopup()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        for (int n = 1; n <= 3; ++n)
            QVERIFY(t.lancamento(n, 5, -n, QStringLiteral("L%1").arg(n)));
        QVERIFY(t.contador(3));
        JanelaLancamentos j;
        j.carrega();
        j.marca({1, 2, 3});
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        j->ExcluirLancamentosSelecionados1Click();
        QCOMPARE(caixa.chamadas().size(), 1);
        QCOMPARE(caixa.chamadas().first().tipo, 36);
        // With every entry deleted, none is left, so the counter drops to 0.
        QVERIFY(j.lista()->isEmpty());
        QVERIFY(t.armazenados().isEmpty());
        QCOMPARE(t.contadorArmazenado(), qint64(0));
        // With the list empty, adding, cancelling and leaving stay available. Search and the four
        // popup actions are disabled.
        QVERIFY(j->sbt_MovimentoIncluir->isEnabled());
        QVERIFY(j->sbt_MovimentoCancelar->isEnabled());
        QVERIFY(j->sbt_MovimentoSair->isEnabled());
        QVERIFY(!j->sbt_MovimentoPesquisar->isEnabled());
        for (QAction *a : {j->Duplicar1, j->Baixar1, j->EstornarBaixa1, j->ExcluirLancamentosSelecionados1})
            QVERIFY(!a->isEnabled());
        // Nothing left: the delete button asks nothing and deletes nothing.
        caixa.limpa();
        j->sbt_MovimentoExcluirClick();
        QVERIFY(caixa.chamadas().isEmpty());
    }

    // Delete in the grid presses the delete button.
    void teclaDeleteNaGrade()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t, QStringLiteral("N")));
        JanelaLancamentos j;
        j.carrega();
        // #5, the highest, is current, so the Delete key's deletion also lowers the counter to 4.
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 5));
        CaixaMensagemRoteirizada caixa;
        caixa.responde(RespostaSim);
        // The key goes to the grid widget, and the single-entry question appears as if the button
        // had been pressed.
        QTest::keyClick(j->dbg_MovimentoPesquisa, Qt::Key_Delete);
        QCOMPARE(textosDe(caixa), QStringList{"Confirma a Exclusão ?"});
        QCOMPARE(j.numeros(), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(t.contadorArmazenado(), qint64(4));
    }

    // No, or Enter (No has the focus), deletes none of the marked entries.
    void naoNaPerguntaNaoExclui_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Não") << false;
        QTest::newRow("Enter") << true;
    }

    void naoNaPerguntaNaoExclui()
    {
        QFETCH(bool, enter);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t, QStringLiteral("N")));
        const QStringList antes = t.armazenados();
        JanelaLancamentos j;
        j.carrega();
        j.marca({2, 3});
        // With nothing queued, the box answers with its default, which is No.
        CaixaMensagemRoteirizada caixa;   // with nothing queued it answers as Enter
        if (!enter)
            caixa.responde(RespostaNao);
        j->ExcluirLancamentosSelecionados1Click();
        QCOMPARE(textosDe(caixa), QStringList{"Confirma a Exclusão \rdo(s) Lançamento(s) Selecionado(s) ?"});
        QCOMPARE(t.armazenados(), antes);
        QCOMPARE(j.numeros().size(), 5);
        // A refused question keeps the marks.
        QCOMPARE(j.marcadas(), (QList<qint64>{2, 3}));
    }

    // Posting with no row marked posts the current entry only, and the list
    // shows the yes word without being read again.
    void baixaSemMarcadas()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(cincoLancamentos(t, QStringLiteral("N")));
        JanelaLancamentos j;
        j.carrega();
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 4));
        // Clearing the marks makes the button post only the current entry, #4.
        j.marca({});
        // #1 is changed only in the database, to test whether the list is read again after
        // posting.
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'MUDOU' where MOV_SEQUE = 1")));
        j->sbt_MovimentoBaixarClick();
        QStringList baixados;
        for (const QString &l : t.armazenados())
            baixados << campoDaLinha(l, 7);
        QCOMPARE(baixados, (QStringList{"N", "N", "N", "S", "N"}));
        QCOMPARE(j.campo(4, QStringLiteral("BAIXADO")), QStringLiteral("SIM"));
        // Both the shown word and the stored letter in the list row are updated in place.
        QCOMPARE(j.campo(4, QStringLiteral("MOV_BAIXADO")), QStringLiteral("S"));
        QCOMPARE(j.campo(1, QStringLiteral("MOV_DESMOV")), QStringLiteral("PADARIA"));   // not read again
        QCOMPARE(j.atual(), qint64(4));
    }

    // Sorted by the posted column, the shown word is left alone and the list
    // is read again in the same order, on today's entry.
    void baixaOrdenadaPeloBaixado()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("ANTIGO"), "D", "N", -3));
        QVERIFY(t.lancamento(2, 5, 0, QStringLiteral("DE HOJE"), "D", "S", 0));
        QVERIFY(t.lancamento(3, 5, -1, QStringLiteral("ONTEM"), "D", "N", -1));
        JanelaLancamentos j;
        j.carrega();
        // Clicking title 9 sorts by the posted column. NÃO sorts before SIM, so the unposted #1
        // and #3 come first.
        j->dbg_MovimentoPesquisaTitleClick(9);
        QCOMPARE(OrdemLancamento, QStringLiteral("BAIXADO_ASC"));
        QCOMPARE(j.numeros(), (QList<qint64>{1, 3, 2}));   // NÃO before SIM
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_DESMOV = 'MUDOU' where MOV_SEQUE = 3")));
        QVERIFY(j.lista()->locate(QStringLiteral("MOV_SEQUE"), 1));
        j.marca({1});
        j->Baixar1Click();
        QCOMPARE(OrdemLancamento, QStringLiteral("BAIXADO_ASC"));
        // After the re-read, #3 (still NÃO) comes first and #1 joins #2 among the SIM rows.
        QCOMPARE(j.numeros(), (QList<qint64>{3, 1, 2}));
        QCOMPARE(j.campo(1, QStringLiteral("BAIXADO")), QStringLiteral("SIM"));
        QCOMPARE(j.campo(3, QStringLiteral("MOV_DESMOV")), QStringLiteral("MUDOU"));   // read again
        // The current entry becomes #2, the entry dated today.
        QCOMPARE(j.atual(), qint64(2));
        // The header text gets a marker showing the sort direction.
        QCOMPARE(j->ds_MovimentoConsulta->headerData(9, Qt::Horizontal).toString(), QStringLiteral("BAIXADO >"));
        QVERIFY(ModoLancamento.isEmpty());
    }

    void estornaMostraNao_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("nao");
        QTest::newRow("P") << "P" << "NÃO";
        QTest::newRow("F") << "F" << "NON";
    }

    void estornaMostraNao()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, nao);
        LancamentoTeste t;
        QVERIFY(t.cria());
        // The language is set before seeding and loading, and the shown word follows it: NÃO for
        // "P", NON for "F".
        IdiomaAtual = idioma;
        QVERIFY(cincoLancamentos(t, QStringLiteral("S")));
        JanelaLancamentos j;
        j.carrega();
        j.marca({1});
        j->EstornarBaixa1Click();
        QCOMPARE(j.campo(1, QStringLiteral("BAIXADO")), nao);
        QCOMPARE(campoDaLinha(t.armazenados().first(), 7), QStringLiteral("N"));
        QVERIFY(j->EstornaBaixa.isEmpty());
        // Unposting an entry not posted leaves 'N'.
        j.marca({1});
        j->EstornarBaixa1Click();
        QCOMPARE(campoDaLinha(t.armazenados().first(), 7), QStringLiteral("N"));
    }

    // #7 (four pictures, observation "  nota x  ") and #9 duplicated with
    // 01/04/2024 and 05/04/2024, the counter at 500.
    void duplicaSeteENove()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (4, 'CARRO')")));
        QVERIFY(t.m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (8, 'LUZ')")));
        QVERIFY(t.lancamento(7, 5, -5, QStringLiteral("ALUGUEL"), "D", "S", -4, 1234.5));
        QVERIFY(t.lancamento(8, 5, -4, QStringLiteral("NAO MARCADO"), "D", "N", -4, 3));
        QVERIFY(t.lancamento(9, 5, -3, QStringLiteral("SALARIO"), "C", "N", -2, 5200));
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = '  nota x  ', MOV_VALREA = 0.07, "
                                           "MOV_IMAGEM1 = ?, MOV_OBSIMG1 = 'UM', MOV_IMAGEM2 = ?, MOV_OBSIMG2 = 'DOIS', "
                                           "MOV_IMAGEM3 = ?, MOV_OBSIMG3 = 'TRES', MOV_IMAGEM4 = ?, MOV_OBSIMG4 = 'QUATRO' "
                                           "where MOV_SEQUE = 7"),
                            {QByteArray("\xff\xd8" "um\x00", 5), QByteArray("dois"), QByteArray(3000, 'x'),
                             QByteArray("\x00\x01\x02", 3)}));
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_SUBCAT = 4, MOV_CODCAT = 8 where MOV_SEQUE = 9")));
        // The counter is set far above the highest number, 9. Copies take 501 and 502 from the
        // counter, not from the existing numbers.
        QVERIFY(t.contador(500));
        const QStringList antes = t.armazenados();
        const QStringList imagens7 = imagensArmazenadas(t, 7);
        JanelaLancamentos j;
        j.carrega();
        j.marca({7, 9});
        CaixaMensagemRoteirizada caixa;
        duplica(j, QDate(2024, 4, 1), QDate(2024, 4, 5));
        // A confirmed duplicate shows no message box.
        QVERIFY(textosDe(caixa).isEmpty());
        QCOMPARE(t.armazenados(), antes + (QStringList{
                                      "501|01/04/2024|05/04/2024|ALUGUEL|1234.50|0.07|D|N|NOTA X|0.00",
                                      "502|01/04/2024|05/04/2024|SALARIO|5200.00|5200.00|C|N||0.00"}));
        QCOMPARE(imagensArmazenadas(t, 501), imagens7);
        QCOMPARE(imagensArmazenadas(t, 7), imagens7);
        // #9 has no pictures, so its copy stores null pictures with empty notes.
        QCOMPARE(imagensArmazenadas(t, 502), (QStringList{"null|", "null|", "null|", "null|"}));
        QSqlQuery q(t.m.outra());
        QVERIFY(q.exec(QStringLiteral("select MOV_CODCON, MOV_CODCAT, MOV_SUBCAT, MOV_OBSERVACAO from MOVIMENTO "
                                      "where MOV_SEQUE in (7, 502) order by MOV_SEQUE")));
        QVERIFY(q.next());
        QCOMPARE(q.value(3).toString(), QStringLiteral("  nota x  "));   // the source as stored
        QVERIFY(q.next());
        // The copy of #9 keeps account 5, category 8 and subcategory 4.
        QCOMPARE(q.value(0).toInt(), 5);
        QCOMPARE(q.value(1).toInt(), 8);
        QCOMPARE(q.value(2).toInt(), 4);
        // Releases the query on the second connection before the window is used again.
        q.finish();
        QCOMPARE(t.contadorArmazenado(), qint64(502));
        QCOMPARE(j.atual(), qint64(502));
        QCOMPARE(j.marcadas(), QList<qint64>{502});
        QCOMPARE(j.campo(501, QStringLiteral("BAIXADO")), QStringLiteral("NÃO"));
        QCOMPARE(j.campo(501, QStringLiteral("IMAGEM")), QStringLiteral("S"));
        // TextoTemporario stays empty on a confirmed duplicate. The cancel path below sets it to
        // "CANCELEI".
        QVERIFY(dmPrincipal->TextoTemporario.isEmpty());

        // A dialog left without confirming copies nothing.
        j.marca({7});
        duplica(j, QDate(2024, 4, 1), QDate(2024, 4, 5), false);
        QCOMPARE(dmPrincipal->TextoTemporario, QStringLiteral("CANCELEI"));
        QCOMPARE(t.armazenados().size(), antes.size() + 2);
        // Leaving the dialog without confirming neither adds a row nor moves the counter.
        QCOMPARE(t.contadorArmazenado(), qint64(502));
    }

    // A copy that the save's checks refuse is told and not made; the
    // others are.
    void duplicaComCategoriaNaoCadastrada()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -5, QStringLiteral("PRIMEIRO")));
        QVERIFY(t.lancamento(2, 5, -4, QStringLiteral("SEM CATEGORIA")));
        QVERIFY(t.lancamento(3, 5, -3, QStringLiteral("TERCEIRO")));
        // An entry whose category is not registered (a database whose key
        // on the category was lost).
        QVERIFY(t.m.executa(QStringLiteral("alter table MOVIMENTO drop constraint FK_MOVIMENTO_1")));
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_CODCAT = 99 where MOV_SEQUE = 2")));
        QVERIFY(t.contador(3));
        JanelaLancamentos j;
        j.carrega();
        j.marca({1, 2, 3});
        CaixaMensagemRoteirizada caixa;
        duplica(j, QDate(2026, 5, 20), QDate(2026, 5, 20));
        // The save's check refuses only the copy of #2. Unlike a database refusal in recusaNoMeio,
        // the copies of #1 and #3 are still stored.
        QCOMPARE(textosDe(caixa), QStringList{"Categoria Não Cadastrada"});
        QStringList descricoes;
        for (const QString &l : t.armazenados())
            descricoes << campoDaLinha(l, 0) + QLatin1Char(' ') + campoDaLinha(l, 3);
        // The refused copy takes no number, so the copies of #1 and #3 are 4 and 5.
        QCOMPARE(descricoes, (QStringList{"1 PRIMEIRO", "2 SEM CATEGORIA", "3 TERCEIRO", "4 PRIMEIRO", "5 TERCEIRO"}));
        QCOMPARE(t.contadorArmazenado(), qint64(5));
        QCOMPARE(j.atual(), qint64(5));
        QCOMPARE(j.marcadas(), QList<qint64>{5});
    }

    // Each marked entry is copied once, whatever its observation holds.
    void duplicaUmaVezCada()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(t.lancamento(1, 5, -2, QStringLiteral("UM")));
        QVERIFY(t.lancamento(2, 5, -1, QStringLiteral("DOIS")));
        // Every entry gets the same observation, including the one that is copied.
        QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = 'DUUUPPPLLLIIICCCAAA'")));
        QVERIFY(t.contador(2));
        JanelaLancamentos j;
        j.carrega();
        j.marca({1});
        duplica(j, QDate(2026, 5, 10), QDate(2026, 5, 10));
        QStringList linhas = t.armazenados();
        // Exactly one copy is added, whatever the observation holds.
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(campoDaLinha(linhas[2], 3), QStringLiteral("UM"));
        QCOMPARE(campoDaLinha(linhas[2], 8), QStringLiteral("DUUUPPPLLLIIICCCAAA"));
        // The unmarked #2 is left as it was.
        QCOMPARE(campoDaLinha(linhas[1], 8), QStringLiteral("DUUUPPPLLLIIICCCAAA"));
    }
};

// Creates the application object the widgets need and runs each private slot, calling init before
// each one.
QTEST_MAIN(TestAcoesLancamentos)
#include "tst_acoeslancamentos.moc"
