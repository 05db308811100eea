/*
 * Checks CaixaMensagem, the message box routine, in two modes. While a CaixaMensagemRoteirizada
 * object is alive, each call is recorded as a ChamadaCaixaMensagem and answered from its queue, or
 * as Enter would when nothing is queued. That lets the tests compare the recorded buttons,
 * captions, icon and language without a window. Once that object is gone, the real TfrmCaixaMsg
 * opens modally, and comCaixa drives it through a zero-delay timer that fires inside the box's
 * event loop. IdiomaAtual, RespostaMensagem, the language source and the script hook are globals
 * shared by every test, so init and cleanup put them back to one known start.
 */
#include "core/caixamensagem.h"
#include "core/globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The message box: its buttons, captions, focus and results by type and
// language through the scripting hook, and the real window offscreen.
class TestCaixaMensagem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void botoesPorTipoEIdioma_data();
    void botoesPorTipoEIdioma();
    void botaoPadrao_data();
    void botaoPadrao();
    void titulos_data();
    void titulos();
    void tituloNumaLinha_data();
    void tituloNumaLinha();
    void roteiroRegistraEResponde();
    void idiomaDaFonte();

    void janelaInformacao();
    void janelaPerguntaSoSaiPelosBotoes();
    void janelaEmIngles();
    void janelaFechaSozinha();
    void janelaTextoLongo();
    void janelaTipoDesconhecidoPodeSair();
};

// The sets of buttons, left to right, by the type's button value.
struct Conjunto
{
    // Action names of the three places, left to right; a null pointer is a place with no button.
    const char *esquerda;
    const char *meio;
    const char *direita;
};
// Indexed by the button part of a type, which the tests add to an icon value of 16, 32, 48 or 64.
// For example, type 36 is the question icon 32 plus row 4, which puts No on the right and Yes in
// the middle.
static const Conjunto Conjuntos[] = {
    {nullptr, nullptr, "actOK"},
    {nullptr, "actCancelar", "actOK"},
    {"actIgnorar", "actRepetir", "actAnular"},
    {"actSIM", "actNAO", "actCancelar"},
    {nullptr, "actSIM", "actNAO"},
    {nullptr, "actCancelar", "actRepetir"},
};

// The result the box gives for an action, 1 for OK up to 7 for No. A null action (an empty place)
// gives 0, and so does a name not in the table, through the QHash::value default.
static int resultadoDe(const char *acao)
{
    static const QHash<QString, int> r = {{"actOK", 1},      {"actCancelar", 2}, {"actAnular", 3},
                                          {"actRepetir", 4}, {"actIgnorar", 5},  {"actSIM", 6},
                                          {"actNAO", 7}};
    return acao ? r.value(QString::fromLatin1(acao)) : 0;
}

// The caption expected on a button for an action in a language, or a null string for an empty
// place. Only the English column drops the accelerator ampersand, and OK keeps it in every
// language.
static QString legendaDe(const char *acao, const QString &idioma)
{
    if (!acao)
        return QString();
    // Rows: action; columns P, I, E, F, T.
    static const QHash<QString, QStringList> legendas = {
        {"actSIM", {"&Sim", "Yes", "Sí", "Oui", "Sì"}},
        {"actNAO", {"&Não", "No", "No", "Non", "Non"}},
        {"actCancelar", {"&Cancelar", "Cancel", "&Cancelar", "&Cancelar", "&Cancelar"}},
        {"actAnular", {"&Anular", "Cancel", "&Anular", "&Anular", "&Anular"}},
        {"actIgnorar", {"&Ignorar", "Ignore", "&Ignorar", "&Ignorar", "&Ignorar"}},
        {"actRepetir", {"&Repetir", "Repeat", "&Repetir", "&Repetir", "&Repetir"}},
        {"actOK", {"&OK", "&OK", "&OK", "&OK", "&OK"}},
    };
    // Column of the language letter in "PIEFT": "F" gives 3, so actSIM reads "Oui". A letter
    // outside the five, such as "X", gives -1 and falls back to the Portuguese column 0.
    const qsizetype coluna = QStringLiteral("PIEFT").indexOf(idioma);
    return legendas.value(QString::fromLatin1(acao)).at(coluna < 0 ? 0 : coluna);
}

// Puts the shared globals in a known state before each test: Portuguese as the current language,
// no language source and no script. RespostaMensagem starts at -1 so a test can see that a call
// wrote it.
void TestCaixaMensagem::init()
{
    IdiomaAtual = QStringLiteral("P");
    DefineFonteIdiomaCaixaMensagem({});
    DefineRoteiroCaixaMensagem({});
    RespostaMensagem = -1;
}

void TestCaixaMensagem::cleanup()
{
    // The same reset after each test, so a language, source or script that one test set does not
    // reach the next.
    init();
}

// Every icon value crossed with every button row and seven language codes gives 4 × 6 × 7 = 168
// rows, each named by type and code. The type is icon plus row; for example, 48 + 3 = 51 is the
// warning icon with Yes, No and Cancel. The codes "X" and empty cover languages outside the five.
void TestCaixaMensagem::botoesPorTipoEIdioma_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("icone");
    QTest::addColumn<int>("conjunto");

    const struct { int valor; const char *icone; } icones[] = {
        {16, "imgERR"}, {32, "imgQST"}, {48, "imgADV"}, {64, "imgINF"}};
    for (const auto &i : icones) {
        for (int conjunto = 0; conjunto <= 5; ++conjunto) {
            for (const char *idioma : {"P", "I", "E", "F", "T", "X", ""}) {
                QTest::addRow("%d %s", i.valor + conjunto, idioma)
                    << i.valor + conjunto << QString::fromLatin1(idioma)
                    << QString::fromLatin1(i.icone) << conjunto;
            }
        }
    }
    // Types outside the handled values still show a button that answers.
    QTest::newRow("no icon, Yes/No") << 4 << "P" << "" << 4;
    // 70 is the information icon with a button row past the table; it expects that icon and OK
    // alone, as in row 0.
    QTest::newRow("unknown button set") << 70 << "I" << "imgINF" << 0;
    // Types with no known icon, a negative one among them, expect no icon and OK alone.
    QTest::newRow("unknown icon") << 80 << "P" << "" << 0;
    QTest::newRow("unknown both") << 127 << "P" << "" << 0;
    QTest::newRow("negative") << -1 << "P" << "" << 0;
}

// For each place, queues a click on it and calls the box once. The result must be that action's
// number, or 0 for an empty place, and RespostaMensagem must hold the same value. The last
// recorded call's format is then checked place by place: a button exists exactly where the row
// names an action, with that action and the caption for the language.
void TestCaixaMensagem::botoesPorTipoEIdioma()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, icone);
    QFETCH(int, conjunto);

    IdiomaAtual = idioma;
    const Conjunto &esperado = Conjuntos[conjunto];
    // Read through int(lugar) below; the entries run right, middle, left.
    const char *const acoes[3] = {esperado.direita, esperado.meio, esperado.esquerda};
    const PosicaoBotao lugares[3] = {PosicaoBotao::Direita, PosicaoBotao::Meio, PosicaoBotao::Esquerda};

    CaixaMensagemRoteirizada roteiro;
    for (const PosicaoBotao lugar : lugares) {
        roteiro.respondeBotao(lugar);
        const int r = CaixaMensagem(QStringLiteral("t"), QStringLiteral("x"), tipo);
        QCOMPARE(r, resultadoDe(acoes[int(lugar)]));
        QCOMPARE(RespostaMensagem, r);
    }

    // All three calls use the same type and language, so the last one's format stands for them
    // all.
    const ChamadaCaixaMensagem &c = roteiro.chamadas().constLast();
    QCOMPARE(c.idioma, idioma);
    QCOMPARE(c.formato.icone, icone);
    for (const PosicaoBotao lugar : lugares) {
        const char *acao = acoes[int(lugar)];
        const auto &botao = c.formato.botao(lugar);
        QCOMPARE(botao.has_value(), acao != nullptr);
        if (!acao)
            continue;
        QCOMPARE(botao->acao, QString::fromLatin1(acao));
        QCOMPARE(botao->legenda, legendaDe(acao, idioma));
    }
}

// botaoPadrao counts places from the right: 0 is right, 1 is middle, 2 is left, and any other
// value (9 or -1 here) acts as left. When the chosen place is empty, as with 36 and 2 or 64 and 1,
// Enter lands on the right button: No (7) and OK (1).
void TestCaixaMensagem::botaoPadrao_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("botaoPadrao");
    QTest::addColumn<int>("resultadoEnter");

    QTest::newRow("information") << 64 << 0 << 1;
    QTest::newRow("question, No focused") << 36 << 0 << 7;
    QTest::newRow("question, Yes focused") << 36 << 1 << 6;
    QTest::newRow("question, left place is empty") << 36 << 2 << 7;
    QTest::newRow("Yes/No/Cancel, right") << 35 << 0 << 2;
    QTest::newRow("Yes/No/Cancel, middle") << 35 << 1 << 7;
    QTest::newRow("Yes/No/Cancel, left") << 35 << 2 << 6;
    QTest::newRow("Yes/No/Cancel, any other value is left") << 35 << 9 << 6;
    QTest::newRow("Abort/Retry/Ignore, left") << 18 << -1 << 5;
    QTest::newRow("information, middle place is empty") << 64 << 1 << 1;
}

// With no answer queued, the script answers as Enter would.
void TestCaixaMensagem::botaoPadrao()
{
    QFETCH(int, tipo);
    QFETCH(int, botaoPadrao);
    QFETCH(int, resultadoEnter);

    CaixaMensagemRoteirizada roteiro;
    // No answer is queued, so the script returns what Enter on the default button would.
    QCOMPARE(CaixaMensagem(QStringLiteral("t"), QStringLiteral("x"), tipo, 0, botaoPadrao),
             resultadoEnter);
}

// Title per language code; a code outside the five gives an empty title.
void TestCaixaMensagem::titulos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");

    QTest::newRow("P") << "P" << "Atenção";
    QTest::newRow("I") << "I" << "Attention";
    QTest::newRow("E") << "E" << "Atención";
    QTest::newRow("F") << "F" << "Attention";
    QTest::newRow("T") << "T" << "Attenzione";
    QTest::newRow("other") << "X" << "";
}

void TestCaixaMensagem::titulos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);

    QCOMPARE(TituloMensagem(idioma), titulo);
}

// A title bar shows one line: a title's line break shows as one space.
void TestCaixaMensagem::tituloNumaLinha_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::newRow("\\r") << "Atenção\rGeral";
    QTest::newRow("\\r\\n") << "Atenção\r\nGeral";
    QTest::newRow("blanks about it") << "Atenção \r Geral";
}

void TestCaixaMensagem::tituloNumaLinha()
{
    QFETCH(QString, titulo);
    // Builds the dialog directly and never shows it, so only the title handling is checked.
    TfrmCaixaMsg caixa(titulo, QStringLiteral("x"), 64, 0, 0, QStringLiteral("P"));
    QCOMPARE(caixa.windowTitle(), QStringLiteral("Atenção Geral"));
}

// In the inner block, the script answers the first call with RespostaSim (6) and the second, with
// nothing queued, as Enter would: 1 for the information box. The record keeps the arguments as
// passed, including the carriage return in the text, the 5 seconds and default button 1.
void TestCaixaMensagem::roteiroRegistraEResponde()
{
    {
        CaixaMensagemRoteirizada roteiro;
        roteiro.responde(RespostaSim);
        QCOMPARE(CaixaMensagem(QStringLiteral("Atenção"), QStringLiteral("Deseja\rSalvar ?"), 36, 5, 1),
                 6);
        QCOMPARE(CaixaMensagem(QStringLiteral("Atenção"), QStringLiteral("Gravado"), 64), 1);
        QCOMPARE(roteiro.chamadas().size(), 2);
        const ChamadaCaixaMensagem &c = roteiro.chamadas().first();
        QCOMPARE(c.titulo, QStringLiteral("Atenção"));
        QCOMPARE(c.texto, QStringLiteral("Deseja\rSalvar ?"));
        QCOMPARE(c.tipo, 36);
        QCOMPARE(c.segundos, 5);
        QCOMPARE(c.botaoPadrao, 1);
        // RespostaMensagem holds the result of the latest call, here 1.
        QCOMPARE(RespostaMensagem, 1);
    }
    // Without the script the real box is back: it shows and is answered.
    QTimer::singleShot(0, [] {
        if (auto *caixa = qobject_cast<TfrmCaixaMsg *>(QApplication::activeModalWidget()))
            caixa->btnUm->click();
    });
    QCOMPARE(CaixaMensagem(QStringLiteral("t"), QStringLiteral("x"), 64), 1);
}

// The buttons follow the language source (the settings row once it is
// open), not the current language; before that the current language.
void TestCaixaMensagem::idiomaDaFonte()
{
    CaixaMensagemRoteirizada roteiro;
    IdiomaAtual = QStringLiteral("E");
    // With no source set, type 36 uses IdiomaAtual, so the middle place, Yes, reads "Sí".
    CaixaMensagem(QStringLiteral("t"), QStringLiteral("x"), 36);
    QCOMPARE(roteiro.chamadas().constLast().formato.botao(PosicaoBotao::Meio)->legenda,
             QStringLiteral("Sí"));

    // Once a source is set, its letter wins over IdiomaAtual (still "E") and is the language
    // recorded.
    DefineFonteIdiomaCaixaMensagem([] { return QStringLiteral("F"); });
    CaixaMensagem(QStringLiteral("t"), QStringLiteral("x"), 36);
    QCOMPARE(roteiro.chamadas().constLast().idioma, QStringLiteral("F"));
    QCOMPARE(roteiro.chamadas().constLast().formato.botao(PosicaoBotao::Meio)->legenda,
             QStringLiteral("Oui"));
    QCOMPARE(roteiro.chamadas().constLast().formato.botao(PosicaoBotao::Direita)->legenda,
             QStringLiteral("Non"));
}

// Runs a box and acts on it once it is shown.
static int comCaixa(const QString &texto, int tipo, int segundos, int botaoPadrao,
                    const std::function<void(TfrmCaixaMsg *)> &acao)
{
    // The timer fires once CaixaMensagem's modal loop runs, so the box is already the active modal
    // widget. A failing QVERIFY or QCOMPARE inside only returns from this lambda, which is why the
    // failure is checked after acao.
    QTimer::singleShot(0, [acao] {
        auto *caixa = qobject_cast<TfrmCaixaMsg *>(QApplication::activeModalWidget());
        QVERIFY(caixa);
        acao(caixa);
        // A failed check leaves the box open: end it so the test can report.
        if (QTest::currentTestFailed() && caixa->isVisible())
            caixa->done(0);
    });
    // Every box opened here has the title "Atenção"; the result is whatever the lambda's action
    // made the box return.
    return CaixaMensagem(QStringLiteral("Atenção"), texto, tipo, segundos, botaoPadrao);
}

// While the box is open, RespostaMensagem reads 0 rather than the -1 that init left. Return on the
// focused OK ends the box with 1, and the window has no close button.
void TestCaixaMensagem::janelaInformacao()
{
    const int r = comCaixa(QStringLiteral("Gravado"), 64, 0, 0, [](TfrmCaixaMsg *c) {
        QCOMPARE(c->windowTitle(), QStringLiteral("Atenção"));
        QCOMPARE(c->Label1->text(), QStringLiteral("Gravado"));
        QVERIFY(c->imgINF->isVisible());
        QVERIFY(!c->imgERR->isVisible() && !c->imgQST->isVisible() && !c->imgADV->isVisible());
        QVERIFY(c->btnUm->isVisible());
        QVERIFY(!c->btnDois->isVisible() && !c->btnTres->isVisible());
        QCOMPARE(c->btnUm->text(), QStringLiteral("&OK"));
        QCOMPARE(c->focusWidget(), c->btnUm);
        QVERIFY(!(c->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(RespostaMensagem, 0);
        QTest::keyClick(c->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(r, 1);
    QCOMPARE(RespostaMensagem, 1);
}

// A question box ignores Esc, whether on the button or on the dialog, and ignores a close request,
// whose close() returns false; only a button ends it. Three runs check this: keypad Enter on the
// default right button gives No (7); a mouse click on btnDois gives Yes (6); and default button 1
// focuses btnDois, so Return gives 6.
void TestCaixaMensagem::janelaPerguntaSoSaiPelosBotoes()
{
    int r = comCaixa(QStringLiteral("Deseja\rSalvar ?"), 36, 0, 0, [](TfrmCaixaMsg *c) {
        // The carriage return in the text shows as a line break in the label.
        QCOMPARE(c->Label1->text(), QStringLiteral("Deseja\nSalvar ?"));
        QVERIFY(c->imgQST->isVisible());
        QCOMPARE(c->btnDois->text(), QStringLiteral("&Sim"));
        QCOMPARE(c->btnUm->text(), QStringLiteral("&Não"));
        QVERIFY(!c->btnTres->isVisible());
        QCOMPARE(c->focusWidget(), c->btnUm);
        // Neither Esc nor a close request ends it.
        QTest::keyClick(c->focusWidget(), Qt::Key_Escape);
        QTest::keyClick(c, Qt::Key_Escape);
        QVERIFY(!c->close());
        // Lets any queued close or key events run before checking that the box is still up.
        QCoreApplication::processEvents();
        QVERIFY(c->isVisible());
        QCOMPARE(RespostaMensagem, 0);
        QTest::keyClick(c->focusWidget(), Qt::Key_Enter);
    });
    QCOMPARE(r, 7);

    r = comCaixa(QStringLiteral("Deseja Salvar ?"), 36, 0, 0,
                 [](TfrmCaixaMsg *c) { QTest::mouseClick(c->btnDois, Qt::LeftButton); });
    QCOMPARE(r, 6);

    r = comCaixa(QStringLiteral("Deseja Salvar ?"), 36, 0, 1, [](TfrmCaixaMsg *c) {
        QCOMPARE(c->focusWidget(), c->btnDois);
        QTest::keyClick(c->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(r, 6);
}

// English source, type 35 and default button 2: the left place btnTres (Yes) gets the focus, the
// captions have no ampersand, and clicking Cancel on the right returns 2.
void TestCaixaMensagem::janelaEmIngles()
{
    DefineFonteIdiomaCaixaMensagem([] { return QStringLiteral("I"); });
    const int r = comCaixa(QStringLiteral("Save?"), 35, 0, 2, [](TfrmCaixaMsg *c) {
        QCOMPARE(c->btnTres->text(), QStringLiteral("Yes"));
        QCOMPARE(c->btnDois->text(), QStringLiteral("No"));
        QCOMPARE(c->btnUm->text(), QStringLiteral("Cancel"));
        QCOMPARE(c->focusWidget(), c->btnTres);
        QTest::mouseClick(c->btnUm, Qt::LeftButton);
    });
    QCOMPARE(r, 2);
}

// A box with 1 second closes through its TTempo timer and returns 1, even though type 36 shows
// only Yes and No, worth 6 and 7. The 900 ms lower bound leaves room for timer slack, and the 5000
// ms upper bound catches a box that did not close by itself.
void TestCaixaMensagem::janelaFechaSozinha()
{
    QElapsedTimer relogio;
    relogio.start();
    const int r = comCaixa(QStringLiteral("Gravado"), 36, 1, 0, [](TfrmCaixaMsg *c) {
        QVERIFY(c->TTempo->isActive());
    });
    QCOMPARE(r, 1);
    QVERIFY2(relogio.elapsed() >= 900, qPrintable(QString::number(relogio.elapsed())));
    QVERIFY(relogio.elapsed() < 5000);
}

// Texts of several lines keep clear of the buttons.
void TestCaixaMensagem::janelaTextoLongo()
{
    // Three lines joined by carriage returns.
    const QString texto = QStringLiteral(
        "O Arquivo Selecionado não\rContém a Extensão .XLS.\rExportação para Excel Cancelada");
    // The long text must end above the button, both must lie inside the window, and the window
    // must be no smaller than the one-line size.
    comCaixa(texto, 64, 0, 0, [](TfrmCaixaMsg *c) {
        QVERIFY(c->btnUm->geometry().top() > c->Label1->geometry().bottom());
        QVERIFY(c->rect().contains(c->Label1->geometry()));
        QVERIFY(c->rect().contains(c->btnUm->geometry()));
        QVERIFY(c->width() >= 290 && c->height() >= 97);
        c->btnUm->click();
    });

    // A one-line text gives the minimum size 290 × 97, with the button at 191, 69, 86 × 24: 13
    // pixels from the right edge and 4 from the bottom.
    comCaixa(QStringLiteral("Gravado"), 64, 0, 0, [](TfrmCaixaMsg *c) {
        QCOMPARE(c->size(), QSize(290, 97));
        QCOMPARE(c->btnUm->geometry(), QRect(191, 69, 86, 24));
        c->btnUm->click();
    });
}

// Type 7 has no icon and no known button row, yet the box shows btnUm and Return returns 1, so the
// box can still be left.
void TestCaixaMensagem::janelaTipoDesconhecidoPodeSair()
{
    const int r = comCaixa(QStringLiteral("?"), 7, 0, 0, [](TfrmCaixaMsg *c) {
        QVERIFY(c->btnUm->isVisible());
        QTest::keyClick(c->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(r, 1);
}

// QTEST_MAIN creates a QApplication, which the window tests need to show the real box.
QTEST_MAIN(TestCaixaMensagem)
#include "tst_caixamensagem.moc"
