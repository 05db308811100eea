/*
 * Checks the packed text formats behind the settings row. Filtros reads and writes a string with
 * one character per numbered position, mostly 'S' or 'N', with letters for the debit-or-credit and
 * posted choices, and keeps characters 26 to 29 of a stored row when writing. Reserva reads an
 * access counter from the first character and a database version from a fixed offset, and rewrites
 * the counter alone. ChaveLigada tells whether a stored switch is on. The inputs are defaults plus
 * short, padded and malformed texts, and the tests compare what each routine reads or builds.
 */
#include "core/filtros.h"
#include "core/parametros.h"
#include "core/reserva.h"

#include <QTest>

// The packed columns and the switches of the settings row.
class TestLayoutsParametros : public QObject
{
    Q_OBJECT

private slots:
    void posicoesDosFiltros_data();
    void posicoesDosFiltros();
    void filtrosCurtosOuEstranhos_data();
    void filtrosCurtosOuEstranhos();
    void filtrosParaGravar_data();
    void filtrosParaGravar();
    void filtrosMontadosPelaJanela();
    void letrasDosCombos_data();
    void letrasDosCombos();
    void reserva_data();
    void reserva();
    void contadorDeAcessosGravado_data();
    void contadorDeAcessosGravado();
    void chaves_data();
    void chaves();
};

// Each position, its number and the default the upgrade writes.
void TestLayoutsParametros::posicoesDosFiltros_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("ligadoPorPadrao");

    // Each enum position with its 1-based character number, whether Filtros::padrao() sets it, and
    // the row name.
    const struct { Filtros::Posicao p; int n; bool ligado; const char *nome; } linhas[] = {
        {Filtros::DataMovimento, 1, true, "movement date"},
        {Filtros::DataEfetivacao, 2, false, "effective date"},
        {Filtros::ValorPrevisto, 3, false, "planned value"},
        {Filtros::ValorRealizado, 4, true, "realised value"},
        {Filtros::VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado, 5, true, "dates and values return"},
        {Filtros::ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado, 6, false, "dates and values stay"},
        {Filtros::PeriodoAnterior, 7, true, "words filter previous period"},
        {Filtros::PeriodoAtual, 8, true, "words filter current period"},
        {Filtros::VoltarConfiguracaoConsiderarFiltros, 9, true, "word options return"},
        {Filtros::ManterConfiguracaoConsiderarFiltros, 10, false, "word options stay"},
        {Filtros::ComSaldoAnterior, 11, true, "previous balance"},
        {Filtros::Credito, 12, true, "credits listed"},
        {Filtros::Baixados, 13, true, "posted listed"},
        {Filtros::NaoBaixados, 14, true, "not posted listed"},
        {Filtros::Debito, 15, true, "debits listed"},
        {Filtros::ConsiderarNaoBaixadosNoSaldoAnterior, 16, true, "not posted in previous balance"},
        {Filtros::ConsiderarNaoBaixadosNoSaldoAtual, 17, true, "not posted in running balance"},
        {Filtros::VoltarConfiguracaoComSaldoAnterior, 18, true, "balance options return"},
        {Filtros::ManterConfiguracaoComSaldoAnterior, 19, false, "balance options stay"},
        {Filtros::MovimentoDebCre, 20, false, "debit or credit"},
        {Filtros::VoltarConfiguracaoDebCred, 21, true, "debit or credit returns"},
        {Filtros::ManterConfiguracaoDebCred, 22, false, "debit or credit stays"},
        {Filtros::BaixadoSimNao, 23, false, "posted proposed"},
        {Filtros::VoltarConfiguracaoBaixar, 24, true, "posted returns"},
        {Filtros::ManterConfiguracaoBaixar, 25, false, "posted stays"},
    };
    for (const auto &l : linhas)
        QTest::newRow(l.nome) << int(l.p) << l.n << l.ligado;
}

void TestLayoutsParametros::posicoesDosFiltros()
{
    QFETCH(int, posicao);
    QFETCH(int, numero);
    QFETCH(bool, ligadoPorPadrao);

    // Each Posicao value must equal its character number, counted from 1.
    QCOMPARE(posicao, numero);
    const Filtros padrao(Filtros::padrao());
    QCOMPARE(padrao.ligado(Filtros::Posicao(posicao)), ligadoPorPadrao);

    // Setting one position changes that character alone.
    Filtros f(Filtros::padrao());
    f.define(Filtros::Posicao(posicao), !ligadoPorPadrao);
    QCOMPARE(f.texto().size(), Filtros::Tamanho);
    // Compares every other character with the default one, so a define that touched a neighbouring
    // position fails.
    for (int p = 1; p <= Filtros::Tamanho; ++p) {
        if (p != numero)
            QCOMPARE(f.caractere(p), padrao.caractere(p));
    }
    QCOMPARE(f.ligado(Filtros::Posicao(posicao)), !ligadoPorPadrao);
}

// Position 20 is read through creditoPadrao and shown as 'C' or '.'; every other position shows as
// set or not. Missing characters read as not set, a lower-case 's' is not set, and only a 'C' at
// position 20 means credit.
void TestLayoutsParametros::filtrosCurtosOuEstranhos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("ligados"); // positions 1-25 read as set: 'S' or '.'
    QTest::addColumn<bool>("credito");

    QTest::newRow("default") << Filtros::padrao() << "S..SS.SSS.SSSSSSSS..S..S." << false;
    QTest::newRow("empty") << "" << "........................." << false;
    QTest::newRow("four characters") << "SNNS" << "S..S....................." << false;
    QTest::newRow("credit proposed, then cut") << "SNNSSNSSSNSSSSSSSSNC" << "S..SS.SSS.SSSSSSSS.C....."
                                               << true;
    QTest::newRow("lower case is not set") << "snnsssssssssssssssssssssss" << "........................."
                                           << false;
    QTest::newRow("blank padded") << "SNNS                         " << "S..S....................."
                                  << false;
    // Position 23 holds the posted choice, so an 'S' there reads as set, while position 20 holds
    // 'D' for debit.
    QTest::newRow("posted proposed") << "NNNNNNNNNNNNNNNNNNNDNNSNN" << "......................S.."
                                     << false;
}

void TestLayoutsParametros::filtrosCurtosOuEstranhos()
{
    QFETCH(QString, texto);
    QFETCH(QString, ligados);
    QFETCH(bool, credito);

    const Filtros f(texto);
    QString lidos;
    for (int p = 1; p <= Filtros::PosicoesDaConfiguracao; ++p) {
        if (p == Filtros::MovimentoDebCre)
            lidos += f.creditoPadrao() ? u'C' : u'.';
        else
            lidos += f.ligado(Filtros::Posicao(p)) ? u'S' : u'.';
    }
    QCOMPARE(lidos, ligados);
    QCOMPARE(f.creditoPadrao(), credito);
}

// What the settings window stores: its 25 positions and 26 to 29 as stored.
void TestLayoutsParametros::filtrosParaGravar_data()
{
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("gravado");

    // The window's 25 characters, followed unchanged by the stored row's 26th to 29th. That gives
    // "JBJJ" from the default, "XY12" from another row, two characters from a 27-character row and
    // none from one shorter than 25. Stored characters past 29 and window characters past 25 are
    // dropped.
    const QString nova = QStringLiteral("NSSNNSNNNSNNNNNNNNSCNSSNS");
    QTest::newRow("default row") << nova << Filtros::padrao() << nova + "JBJJ";
    QTest::newRow("other tail kept") << nova << "SNNSSNSSSNSSSSSSSSNDSNNSNXY12" << nova + "XY12";
    QTest::newRow("stored shorter than 25") << nova << "SNNS" << nova;
    QTest::newRow("stored with 27") << nova << "SNNSSNSSSNSSSSSSSSNDSNNSNAB" << nova + "AB";
    QTest::newRow("blank tail kept") << nova << "SNNSSNSSSNSSSSSSSSNDSNNSN    " << nova + "    ";
    QTest::newRow("stored longer than 29") << nova << Filtros::padrao() + "ZZ" << nova + "JBJJ";
    QTest::newRow("configuration longer than 25") << nova + "QQQQ" << Filtros::padrao() << nova + "JBJJ";
}

void TestLayoutsParametros::filtrosParaGravar()
{
    QFETCH(QString, configuracao);
    QFETCH(QString, armazenado);
    QFETCH(QString, gravado);

    QCOMPARE(Filtros::paraGravar(configuracao, armazenado), gravado);
}

// The settings window builds its 25 characters position by position.
void TestLayoutsParametros::filtrosMontadosPelaJanela()
{
    Filtros f;
    f.define(Filtros::Credito, true);
    // An empty Filtros pads with 'N' up to the highest position set, so setting position 12 gives
    // 12 characters.
    QCOMPARE(f.texto(), QStringLiteral("NNNNNNNNNNNS"));
    // letraDebitoCredito turns the combo text into 'C' here, and a 'C' at position 20 makes
    // creditoPadrao true.
    f.defineCaractere(Filtros::MovimentoDebCre, Filtros::letraDebitoCredito(QStringLiteral("CRÉDIT")));
    f.define(Filtros::ManterConfiguracaoBaixar, true);
    QCOMPARE(f.texto(), QStringLiteral("NNNNNNNNNNNSNNNNNNNCNNNNS"));
    QVERIFY(f.creditoPadrao());
    // With 25 characters, configuracao equals the whole text; for the default it is the first 25
    // characters.
    QCOMPARE(f.configuracao(), f.texto());

    Filtros g(Filtros::padrao());
    QCOMPARE(g.configuracao(), QStringLiteral("SNNSSNSSSNSSSSSSSSNDSNNSN"));
}

// letraDebitoCredito gives the first letter of the text ('Y' for YES, 'O' for OUI) and 'D' for
// empty or blank text. letraBaixado folds every language's yes into 'S', keeps 'N', 'D' and 'C',
// and gives 'N' for empty or blank text.
void TestLayoutsParametros::letrasDosCombos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("debitoCredito");
    QTest::addColumn<QChar>("baixado");

    QTest::newRow("P yes") << "SIM" << QChar(u'S') << QChar(u'S');
    QTest::newRow("P no") << "NÃO" << QChar(u'N') << QChar(u'N');
    QTest::newRow("I yes") << "YES" << QChar(u'Y') << QChar(u'S');
    QTest::newRow("I no") << "NO" << QChar(u'N') << QChar(u'N');
    QTest::newRow("E yes") << "SÍ" << QChar(u'S') << QChar(u'S');
    QTest::newRow("F yes") << "OUI" << QChar(u'O') << QChar(u'S');
    QTest::newRow("F no") << "NON" << QChar(u'N') << QChar(u'N');
    QTest::newRow("T yes") << "SÌ" << QChar(u'S') << QChar(u'S');
    QTest::newRow("P debit") << "DÉBITO" << QChar(u'D') << QChar(u'D');
    QTest::newRow("P credit") << "CRÉDITO" << QChar(u'C') << QChar(u'C');
    QTest::newRow("I credit") << "CREDIT" << QChar(u'C') << QChar(u'C');
    QTest::newRow("empty") << "" << QChar(u'D') << QChar(u'N');
    QTest::newRow("blanks") << "  " << QChar(u'D') << QChar(u'N');
}

void TestLayoutsParametros::letrasDosCombos()
{
    QFETCH(QString, texto);
    QFETCH(QChar, debitoCredito);
    QFETCH(QChar, baixado);

    QCOMPARE(Filtros::letraDebitoCredito(texto), debitoCredito);
    QCOMPARE(Filtros::letraBaixado(texto), baixado);
}

// The counter is the first character, and the version starts at the twelfth and runs at most seven
// characters, so "1RRRRRRRRRR2.7" gives "2.7" and eleven characters give none. Counters 1 to 5 are
// within the first starts and 6 or more are not. A letter counts as one access but is not within
// the first starts, while an empty text counts as one access and is within them.
void TestLayoutsParametros::reserva_data()
{
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<QString>("contador");
    QTest::addColumn<bool>("primeirosAcessos");
    QTest::addColumn<int>("acessos");
    QTest::addColumn<QString>("versao");

    QTest::newRow("empty") << "" << "" << true << 1 << "";
    QTest::newRow("new database, before the upgrade") << "1" << "1" << true << 1 << "";
    QTest::newRow("upgraded") << "1RRRRRRRRRR2.72.00R" << "1" << true << 1 << "2.72.00";
    QTest::newRow("fifth start") << "5RRRRRRRRRR2.72.00R" << "5" << true << 5 << "2.72.00";
    QTest::newRow("sixth start") << "6RRRRRRRRRR2.72.00R" << "6" << false << 6 << "2.72.00";
    QTest::newRow("older version") << "9RRRRRRRRRR2.45.00RRR" << "9" << false << 9 << "2.45.00";
    QTest::newRow("letter counter") << "ARRRRRRRRRR2.72.00R" << "A" << false << 1 << "2.72.00";
    QTest::newRow("eleven characters") << "1RRRRRRRRRR" << "1" << true << 1 << "";
    QTest::newRow("cut version") << "1RRRRRRRRRR2.7" << "1" << true << 1 << "2.7";
    QTest::newRow("long tail") << "3RRRRRRRRRR2.72.00RRR and more" << "3" << true << 3 << "2.72.00";
}

void TestLayoutsParametros::reserva()
{
    QFETCH(QString, reserva);
    QFETCH(QString, contador);
    QFETCH(bool, primeirosAcessos);
    QFETCH(int, acessos);
    QFETCH(QString, versao);

    QCOMPARE(Reserva::ContadorAcessos(reserva), contador);
    QCOMPARE(Reserva::dentroDosPrimeirosAcessos(reserva), primeirosAcessos);
    QCOMPARE(Reserva::numeroAcessos(reserva), acessos);
    QCOMPARE(Reserva::VersaoBanco(reserva), versao);
}

// The main window writes its counter alone; the rest stays as it was.
void TestLayoutsParametros::contadorDeAcessosGravado_data()
{
    QTest::addColumn<QString>("reserva");
    QTest::addColumn<int>("acessos");
    QTest::addColumn<QString>("gravada");

    QTest::newRow("upgraded") << "1RRRRRRRRRR2.72.00R" << 2 << "2RRRRRRRRRR2.72.00R";
    QTest::newRow("fifth start") << "5RRRRRRRRRR2.72.00RRR" << 6 << "6RRRRRRRRRR2.72.00RRR";
    // An empty row becomes the counter alone, "2".
    QTest::newRow("empty") << "" << 2 << "2";
}

void TestLayoutsParametros::contadorDeAcessosGravado()
{
    QFETCH(QString, reserva);
    QFETCH(int, acessos);
    QFETCH(QString, gravada);

    const QString nova = Reserva::comContadorAcessos(reserva, acessos);
    QCOMPARE(nova, gravada);
    // Rewriting the counter must leave the version readable as before.
    QCOMPARE(Reserva::VersaoBanco(nova), Reserva::VersaoBanco(reserva));
}

// Only the exact text "S" is on; lower case, padding, other letters, empty values and null values
// are all off.
void TestLayoutsParametros::chaves_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("ligada");

    QTest::newRow("S") << QVariant(QStringLiteral("S")) << true;
    QTest::newRow("no value") << QVariant() << false;
    QTest::newRow("null text") << QVariant(QString()) << false;
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << false;
    QTest::newRow("N") << QVariant(QStringLiteral("N")) << false;
    QTest::newRow("lower case") << QVariant(QStringLiteral("s")) << false;
    QTest::newRow("padded") << QVariant(QStringLiteral("S ")) << false;
    QTest::newRow("other letter") << QVariant(QStringLiteral("X")) << false;
}

void TestLayoutsParametros::chaves()
{
    QFETCH(QVariant, valor);
    QFETCH(bool, ligada);

    QCOMPARE(ChaveLigada(valor), ligada);
}

// No QApplication is created, as these formats need no widgets.
QTEST_APPLESS_MAIN(TestLayoutsParametros)
#include "tst_layoutsparametros.moc"
