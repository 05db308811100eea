// The quick receipt window over the period query's current query on a
// fresh database: what it shows when it opens, by value basis and language
// (texts, layout, tab order), the amount's click and leave, the checks
// with their focus, two prints in a row with consecutive numbers and the
// day corrected, a refused store that previews nothing and keeps the
// values, upper case however the text came, and the right that opens it.

#include "dadosreciboteste.h"
#include "janelateste.h"

#include "core/caixamensagem.h"
#include "core/direitos.h"
#include "core/moneyedit.h"
#include "core/previarelatorio.h"
#include "platform/report/report.h"
#include "receipts/frmdadosrecibo.h"
#include "receipts/relrecibo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct Janela : JanelaAtiva<TfrmDadosRecibo>
{
    // Each test builds the form over the query of its own DadosReciboTeste, so what the form
    // proposes on opening comes from that test's fresh database.
    explicit Janela(const ConsultaAtual *consulta) : JanelaAtiva(new TfrmDadosRecibo(consulta), "quick receipt") {}
};

// No two visible children of the window overlap, and each lies inside it.
QString sobreposicoes(QWidget *janela)
{
    // Only direct children are taken, so widgets inside a panel are never compared with each
    // other, only the panel that holds them.
    QList<QWidget *> ws;
    for (QWidget *w : janela->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            ws << w;
    QStringList r;
    for (int i = 0; i < ws.size(); ++i) {
        // A child's geometry is relative to its parent, as the window's rect is, so a child placed
        // at x = -1, or reaching past the width, is reported as "name outside".
        if (!janela->rect().contains(ws[i]->geometry()))
            r << ws[i]->objectName() + QStringLiteral(" outside");
        // j starts after i, so each pair is tested once: overlapping A and B give "A/B" and never
        // also "B/A".
        for (int j = i + 1; j < ws.size(); ++j)
            if (ws[i]->geometry().intersects(ws[j]->geometry()))
                r << ws[i]->objectName() + QLatin1Char('/') + ws[j]->objectName();
    }
    // With no fault found this is an empty string, which is what the layout check compares
    // against.
    return r.join(QLatin1Char(' '));
}

} // namespace

class TstFrmDadosRecibo : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function; resetting the preview hook, the rights hook and
    // the language keeps one test's settings out of the next.
    void init()
    {
        DefineVisualizacaoRelatorio({});
        DefineVerificacaoDireitos({});
        IdiomaAtual = QStringLiteral("P");
    }
    void abrePorIdioma_data();
    void abrePorIdioma();
    void cliqueESaidaDoValor();
    void valorForaDoExtensoAvisado();
    void imprimeDuasVezes();
    void verificacaoFocaOCampo();
    void gravacaoRecusadaNaoPrevia();
    void maiusculasVenhaDeOndeVier();
    void direitoDeEmitir();
};

// The amount is shown the same way in every language. The payer field's left edge is 104 for P and
// E and 128 for the rest, and only P shows the clarity label.
void TstFrmDadosRecibo::abrePorIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<bool>("clareza");
    QTest::addColumn<int>("esquerdaRecebemos");
    QTest::newRow("P") << "P" << "Dados Recibo" << "   1.480,25" << "CIDADE" << true << 104;
    QTest::newRow("I") << "I" << "Receipt Information" << "   1.480,25" << "CITY" << false << 128;
    QTest::newRow("E") << "E" << "Datos del Recibo" << "   1.480,25" << "CIUDAD" << false << 104;
    QTest::newRow("F") << "F" << "Informations sur le Récépissé" << "   1.480,25" << "VILLE" << false << 128;
    QTest::newRow("T") << "T" << "Informazioni sulla Ricevuta" << "   1.480,25" << "CITTÀ" << false << 128;
}

void TstFrmDadosRecibo::abrePorIdioma()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    QVERIFY(t.cabecalho(QStringLiteral("Minha Empresa")));
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    Janela j(&t.consulta);
    // QTEST compares against the data column of that name in the current row.
    QTEST(j->windowTitle(), "titulo");
    QTEST(j->edt_ValorRecibo->text().left(14), "valor");
    QCOMPARE(j->edt_RecebemosDe->text(), QStringLiteral("MINHA EMPRESA"));
    QCOMPARE(j->edt_ReferenteA->text(), QStringLiteral("ALUGUEL DE MAIO"));
    QTEST(j->edt_Cidade->text(), "cidade");
    QTEST(j->lbl_Clareza->isVisible(), "clareza");
    QTEST(j->edt_RecebemosDe->x(), "esquerdaRecebemos");
    QCOMPARE(j->cb_Dia->currentText(), QStringLiteral("10"));
    // The month name is taken from RelRecibo::Mes for the same language, so the window and the
    // printed receipt must name months alike.
    QCOMPARE(j->cb_Mes->currentText(), RelRecibo::Mes(5, idioma));
    QCOMPARE(j->cb_Ano->currentText(), QStringLiteral("2026"));
    QCOMPARE(j->cb_Ano->count(), 5);
    QCOMPARE(j->cb_QuantidadeCopias->currentText(), QStringLiteral("2"));
    QVERIFY(j->sbt_ReciboImprimir->isEnabled());
    QCOMPARE(QApplication::focusWidget(), j->edt_RecebemosDe);
    // The payer proposed is selected whole: a name typed replaces it.
    QCOMPARE(j->edt_RecebemosDe->selectedText(), QStringLiteral("MINHA EMPRESA"));
    // Only Portuguese writes the amount in words on opening; the other languages leave the line
    // empty.
    if (idioma == QLatin1String("P"))
        QCOMPARE(j->edt_ValorExtenso1->text(), QStringLiteral("UM MIL, QUATROCENTOS E OITENTA REAIS, E VINTE E CINCO CENTAVOS."));
    else
        QVERIFY(j->edt_ValorExtenso1->text().isEmpty());
    // Month before day in Spanish and Italian, on screen (Spanish) and in
    // the tab order (both).
    const bool mesAntes = idioma == QLatin1String("E") || idioma == QLatin1String("T");
    // From the city, Tab goes to the month only when the month comes before the day.
    QCOMPARE(j->edt_Cidade->nextInFocusChain() == j->cb_Mes, mesAntes);
    QCOMPARE(j->cb_Mes->x() < j->cb_Dia->x(), idioma == QLatin1String("E"));
    QCOMPARE(sobreposicoes(j.f), QString());
}

// A click on the amount disables printing until the amount is left. Once cleared, focus sent
// elsewhere comes back to it; QTRY_COMPARE waits because the return happens through queued events.
void TstFrmDadosRecibo::cliqueESaidaDoValor()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    Janela j(&t.consulta);
    QTest::mouseClick(j->edt_ValorRecibo, Qt::LeftButton);
    QVERIFY(!j->sbt_ReciboImprimir->isEnabled());
    j->edt_ValorRecibo->clear();
    j->edt_RecebemosDe->setFocus();
    QCoreApplication::processEvents();
    QTRY_COMPARE(QApplication::focusWidget(), j->edt_ValorRecibo);
    QVERIFY(!j->sbt_ReciboImprimir->isEnabled());
    // Return after "10,5" moves on to the payer, pads the value to 11 characters with two decimals
    // ("      10,50"), writes its words and enables printing again.
    QTest::keyClicks(j->edt_ValorRecibo, QStringLiteral("10,5"));
    QTest::keyClick(j->edt_ValorRecibo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), j->edt_RecebemosDe);
    QCOMPARE(j->edt_ValorRecibo->text(), QStringLiteral("      10,50"));
    QCOMPARE(j->edt_ValorExtenso1->text(), QStringLiteral("DEZ REAIS, E CINQUENTA CENTAVOS."));
    QVERIFY(j->sbt_ReciboImprimir->isEnabled());
    // Up to 12 characters typed; one comma.
    j->edt_ValorRecibo->clear();
    j->edt_ValorRecibo->setFocus();
    // The input stops at 12 characters, so "1234567890,12345" keeps only "1234567890,1".
    QTest::keyClicks(j->edt_ValorRecibo, QStringLiteral("1234567890,12345"));
    QCOMPARE(j->edt_ValorRecibo->text(), QStringLiteral("1234567890,1"));
    j->edt_ValorRecibo->clear();
    // A second comma is refused, so "12,3,4" gives "12,34".
    QTest::keyClicks(j->edt_ValorRecibo, QStringLiteral("12,3,4"));
    QCOMPARE(j->edt_ValorRecibo->text(), QStringLiteral("12,34"));
}

// Portuguese: an amount past 999.999,99 gets no words, and the user is
// told when the value is left; one within the range gets its words.
void TstFrmDadosRecibo::valorForaDoExtensoAvisado()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    CaixaMensagemRoteirizada caixa;
    Janela j(&t.consulta);
    // Clearing after the window opens leaves only the messages that leaving the amount produces.
    caixa.limpa();
    const auto sai = [&j](const QString &valor) {
        j->edt_ValorRecibo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), j->edt_ValorRecibo);
        j->edt_ValorRecibo->clear();
        QTest::keyClicks(j->edt_ValorRecibo, valor);
        QTest::keyClick(j->edt_ValorRecibo, Qt::Key_Return);
    };
    // 1000000 means 1.000.000,00, past the limit: one message, no words, and the focus still goes
    // on to the payer.
    sai(QStringLiteral("1000000"));
    QTRY_COMPARE(caixa.textos(),
             QStringList{QStringLiteral("O valor está fora do intervalo permitido.\nO número deve ser maior ou igual a "
                                        "zero e menor que 999.999,99. Se não for corrigido o número não será "
                                        "escrito por extenso.")});
    QVERIFY(j->edt_ValorExtenso1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), j->edt_RecebemosDe);
    caixa.limpa();
    sai(QStringLiteral("999999,99"));
    QCoreApplication::processEvents();
    QVERIFY(caixa.textos().isEmpty());
    QVERIFY2(j->edt_ValorExtenso1->text().startsWith(QLatin1String("NOVECENTOS E NOVENTA E NOVE MIL")),
             qPrintable(j->edt_ValorExtenso1->text()));
}

void TstFrmDadosRecibo::imprimeDuasVezes()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    // With the counter at 9, the two prints take numbers 10 and 11, and the stored counter ends at
    // 11.
    QVERIFY(t.contador(9));
    QList<qint64> previas;
    QString copias;
    // The preview hook runs once per print and records the current receipt's number and the copies
    // setting at that moment.
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) {
        previas << dmPrincipal->cds_ReciboCadastro->asInteger(QStringLiteral("REC_SEQUEN"));
        copias = QuantidadeCopiasRecibo;
    });
    Janela j(&t.consulta);
    j->cb_Dia->setCurrentIndex(30);  // 31
    j->cb_Mes->setCurrentIndex(5);   // June
    j->cb_QuantidadeCopias->setCurrentIndex(0);
    QTest::mouseClick(j->sbt_ReciboImprimir, Qt::LeftButton);
    QCOMPARE(j->cb_Dia->currentText(), QStringLiteral("30"));
    QTest::mouseClick(j->sbt_ReciboImprimir, Qt::LeftButton);
    QCOMPARE(previas, (QList<qint64>{10, 11}));
    QCOMPARE(copias, QStringLiteral("1"));
    QVERIFY(j->isVisible());
    // Each stored receipt is one '|'-separated line: number, date, value with a dot, payer,
    // purpose, city, and so on.
    const QStringList linhas = t.armazenados();
    QCOMPARE(linhas.size(), 2);
    QVERIFY2(linhas[0].startsWith(QStringLiteral("10|30/06/2026|1480.25|VELMORA|ALUGUEL DE MAIO|CIDADE|")),
             qPrintable(linhas[0]));
    QCOMPARE(t.contadorArmazenado(), 11);
    // The next opening proposes the city of the receipt just stored.
    QCOMPARE(dmPrincipal->cds_ReciboCadastro->asString(QStringLiteral("REC_CIDADE")), QStringLiteral("CIDADE"));
}

void TstFrmDadosRecibo::verificacaoFocaOCampo()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    int previas = 0;
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { ++previas; });
    CaixaMensagemRoteirizada caixa;
    Janela j(&t.consulta);
    j->edt_Cidade->clear();
    j->edt_ReferenteA->clear();
    // The click handler is called directly so its result can be checked: false means nothing was
    // stored or previewed.
    QVERIFY(!j->sbt_ReciboImprimirClick());
    // The purpose is checked before the city, so with both cleared the first message names the
    // purpose and focuses it; the city comes next.
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas()[0].texto, QStringLiteral("Preencher o Campo ´Referente à´"));
    QCOMPARE(caixa.chamadas()[0].titulo, QStringLiteral("Atenção"));
    QCOMPARE(caixa.chamadas()[0].tipo, 64);
    QCOMPARE(QApplication::focusWidget(), j->edt_ReferenteA);
    j->edt_ReferenteA->setText(QStringLiteral("X"));
    QVERIFY(!j->sbt_ReciboImprimirClick());
    QCOMPARE(caixa.chamadas().last().texto, QStringLiteral("Preencher o Campo ´Cidade´"));
    QCOMPARE(QApplication::focusWidget(), j->edt_Cidade);
    QCOMPARE(previas, 0);
    QVERIFY(t.armazenados().isEmpty());
    QCOMPARE(t.contadorArmazenado(), 0);
}

void TstFrmDadosRecibo::gravacaoRecusadaNaoPrevia()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    // The counter at 2 makes the next number 3, which the existing receipt already holds, so the
    // store is refused with one message from the data module.
    QVERIFY(t.contador(2));
    QVERIFY(t.recibo(3, QDate(2026, 1, 1), QStringLiteral("1.00"), QStringLiteral("A")));
    int previas = 0;
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { ++previas; });
    Janela j(&t.consulta);
    j->edt_ReferenteA->setText(QStringLiteral("MANTIDO"));
    QVERIFY(!j->sbt_ReciboImprimirClick());
    QCOMPARE(previas, 0);
    QCOMPARE(t.m.mensagens.size(), 1);
    QCOMPARE(j->edt_ReferenteA->text(), QStringLiteral("MANTIDO"));
    QVERIFY(j->isVisible());
    // The next try takes the next number.
    QVERIFY(j->sbt_ReciboImprimirClick());
    // After the refusal the next try takes number 4, and only this successful store reaches the
    // preview.
    QCOMPARE(j->ultimoNumero(), 4);
    QCOMPARE(previas, 1);
}

void TstFrmDadosRecibo::maiusculasVenhaDeOndeVier()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    Janela j(&t.consulta);
    // Both typed keys and setText must come out upper-cased, so the case is changed whatever way
    // the text arrives.
    for (QLineEdit *e : {j->edt_RecebemosDe, j->edt_ValorExtenso1, j->edt_ValorExtenso2, j->edt_ReferenteA,
                         j->edt_Cidade, j->edt_Emitente}) {
        e->clear();
        QTest::keyClicks(e, QStringLiteral("sao paulo"));
        QCOMPARE(e->text(), QStringLiteral("SAO PAULO"));
        e->setText(QStringLiteral("colado à mão"));
        QCOMPARE(e->text(), QStringLiteral("COLADO À MÃO"));
    }
    QCOMPARE(j->edt_RecebemosDe->maxLength(), 100);
    QCOMPARE(j->edt_ValorExtenso1->maxLength(), 80);
    QCOMPARE(j->edt_Cidade->maxLength(), 40);
    QCOMPARE(j->edt_Emitente->maxLength(), 160);
}

void TstFrmDadosRecibo::direitoDeEmitir()
{
    DadosReciboTeste t;
    QVERIFY(t.criaConsulta());
    // The hook refuses only "Recibo1". Both calls fail with it and succeed without it, so it is
    // the right they check.
    DefineVerificacaoDireitos([](const QString &item) { return item != QLatin1String("Recibo1"); });
    QVERIFY(!PodeEmitirReciboRapido());
    QVERIFY(!EmiteReciboRapido(nullptr, &t.consulta));
    DefineVerificacaoDireitos({});
    QVERIFY(PodeEmitirReciboRapido());
    bool abriu = false;
    // EmiteReciboRapido shows the window modally and blocks. This zero-delay timer runs inside
    // that modal loop, records that the form opened and clicks Sair so the call can return.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TfrmDadosRecibo *>(QApplication::activeModalWidget());
        abriu = w != nullptr;
        if (w)
            w->sbt_ReciboSair->click();
    });
    QVERIFY(EmiteReciboRapido(nullptr, &t.consulta));
    QVERIFY(abriu);
    // Nothing listed: nothing to issue a receipt for.
    ConsultaAtual vazia;
    // A query with nothing listed makes EmiteReciboRapido return false.
    QVERIFY(!EmiteReciboRapido(nullptr, &vazia));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstFrmDadosRecibo)
#include "tst_frmdadosrecibo.moc"
