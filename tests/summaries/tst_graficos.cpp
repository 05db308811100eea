// The charts without their window: the copy of the listing and its orders,
// the period's counts, the title suffix and the walks of the eighteen kinds.
#include "summaries/dadosgrafico.h"
#include "summaries/graficos.h"
#include "tests/summaries/listagemgraficoteste.h"

#include <QTest>

namespace {

// The arguments come in day, month, year order, the reverse of QDate's own constructor.
const QDate D(int d, int m, int a) { return QDate(a, m, d); }

// A small book, handed over out of its date order: two entries on the
// last day of January (the running balance reaches 175,00 after entry 3),
// none in February, and in March one entry of another sign, which the
// listing gives neither a credit nor a debit value.
//  seq  date        cat sub  planned realised sign  balance
//   1   20/01/2024   7   3    90,00   100,00   C    200,00
//   2   31/01/2024   7   9    35,00    30,00   D    170,00
//   3   31/01/2024   7  10     5,00     5,00   C    175,00
//   4   10/03/2024   7   3    40,00    50,00   D    125,00
//   5   15/03/2024   7   2     8,00     7,00   X    125,00
QList<LinhaListagem> livro()
{
    // The fields are sequence, date, effective date, category, subcategory, planned, realised,
    // sign and balance. The amounts are in cents, so 17500 is 175,00. The rows come out of order
    // so that the sorting tests have work to do.
    return {{3, D(31, 1, 2024), D(31, 1, 2024), 7, 10, 500, 500, "C", 17500},
            {5, D(15, 3, 2024), D(15, 3, 2024), 7, 2, 800, 700, "X", 12500},
            {1, D(20, 1, 2024), D(20, 1, 2024), 7, 3, 9000, 10000, "C", 20000},
            {4, D(10, 3, 2024), D(10, 3, 2024), 7, 3, 4000, 5000, "D", 12500},
            {2, D(31, 1, 2024), D(31, 1, 2024), 7, 9, 3500, 3000, "D", 17000}};
}

// One credit of 10,00 a month for a number of months (or years) from a day.
QList<LinhaListagem> umPorPeriodo(const QDate &inicio, int quantidade, bool anos = false)
{
    // Each row is a 10,00 credit with a running balance of 100,00 plus 10,00 per row, so the first
    // row's balance is 110,00 and the last row of three is 130,00.
    QList<LinhaListagem> l;
    for (int i = 0; i < quantidade; ++i) {
        // In annual mode the rows are a year apart, for the kinds whose points are years.
        const QDate d = anos ? inicio.addYears(i) : inicio.addMonths(i);
        l.append({i + 1, d, d, 7, 3, 1000, 1000, "C", 10000 + 1000 * (i + 1)});
    }
    return l;
}

QString nomeCor(const QColor &c)
{
    // An invalid colour means the drawing left the choice to the chart. Named palette colours
    // print by name, and anything else prints as its hex code.
    if (!c.isValid())
        return QStringLiteral("auto");
    if (c == CoresGrafico::Azul)
        return QStringLiteral("azul");
    if (c == CoresGrafico::Vermelho)
        return QStringLiteral("vermelho");
    if (c == CoresGrafico::VermelhoClaro)
        return QStringLiteral("vermelho claro");
    if (c == CoresGrafico::AzulClaro)
        return QStringLiteral("azul claro");
    if (c == CoresGrafico::Automatica2)
        return QStringLiteral("automatica");
    return c.name();
}

// "Series8 1/2024 175,00 azul" per point.
QStringList pontos(const GraficoDesenhado &g)
{
    QStringList l;
    for (const PontoGrafico &p : g.pontos)
        l << QStringLiteral("%1 %2 %3 %4").arg(p.serie, p.rotulo, p.valor.toString(), nomeCor(p.cor));
    return l;
}

// Each chart's page size is given as "name=n" and the entries are joined by spaces. The text is
// empty when the drawing records no page size.
QString paginas(const GraficoDesenhado &g)
{
    QStringList l;
    for (const auto &[grafico, n] : g.pontosPorPagina)
        l << QStringLiteral("%1=%2").arg(NomeGrafico(grafico)).arg(n);
    return l.join(QLatin1Char(' '));
}

// Copia builds a listing from the rows and prepares the query for the period. It then fixes the
// pie's total texts and the single-code flags, copies the listing into chart data, and derives the
// drawing input in the given language. Every desenha call draws from the same dados, so its sort
// state carries from one kind to the next.
struct Copia
{
    std::unique_ptr<ClientDataSet> listagem;
    ConsultaAtual consulta;
    DadosGrafico dados;
    EntradaGraficos entrada;

    Copia(const QList<LinhaListagem> &linhas, const QDate &inicial, const QDate &final,
          const QString &idioma = QStringLiteral("P"))
    {
        listagem = CriaListagem(linhas);
        PreparaConsulta(consulta, listagem.get(), inicial, final);
        // The pie shows these texts rather than sums of the rows, so 100,00 and 80,00 appear even
        // when the book is empty.
        consulta.TextoTotalCreditos = QStringLiteral("100,00");
        consulta.TextoTotalDebitos = QStringLiteral("80,00");
        // "N" means that neither several subcategories nor several categories were chosen, so the
        // kinds that require a single code draw. unicidade overrides these flags on entrada.
        consulta.VariasSubcategorias = QStringLiteral("N");
        consulta.VariasCategorias = QStringLiteral("N");
        dados.copiaListagem(*listagem);
        entrada = EntradaDaConsulta(consulta, idioma);
    }
    GraficoDesenhado desenha(int tipo) { return DesenhaGrafico(tipo, dados, entrada); }
};

} // namespace

class TstGraficos : public QObject
{
    Q_OBJECT

private slots:
    void contagens_data();
    void contagens();
    void sufixoTitulo_data();
    void sufixoTitulo();
    void copia();
    void ordensSoQuandoMudam();
    void percursos_data();
    void percursos();
    void tamanhosPaginaEMarcas_data();
    void tamanhosPaginaEMarcas();
    void primeiroPontoDasLinhas_data();
    void primeiroPontoDasLinhas();
    void copiaVazia_data();
    void copiaVazia();
    void codigoSemSomaSegueParaOProximo();
    void unicidade_data();
    void unicidade();
    void titulosETitulosDasSeries_data();
    void titulosETitulosDasSeries();
    void progressoDoPercurso_data();
    void progressoDoPercurso();
};

// The counts are of calendar months and years touched, both ends included. From 15/11/2008 to
// 2/2/2009 the months are November, December, January and February, which gives 4, and the years
// are 2008 and 2009, which gives 2. A reversed or empty period still counts 1 and 1.
void TstGraficos::contagens_data()
{
    QTest::addColumn<QDate>("inicial");
    QTest::addColumn<QDate>("final");
    QTest::addColumn<int>("meses");
    QTest::addColumn<int>("anos");
    QTest::newRow("across a year end") << D(15, 11, 2008) << D(2, 2, 2009) << 4 << 2;
    QTest::newRow("two days, two months") << D(31, 1, 2024) << D(1, 2, 2024) << 2 << 1;
    QTest::newRow("inside one month") << D(3, 5, 2024) << D(20, 5, 2024) << 1 << 1;
    QTest::newRow("thirteen months") << D(1, 1, 2023) << D(31, 1, 2024) << 13 << 2;
    QTest::newRow("final before initial") << D(1, 6, 2024) << D(1, 2, 2023) << 1 << 1;
    QTest::newRow("no dates") << QDate() << QDate() << 1 << 1;
}

void TstGraficos::contagens()
{
    QFETCH(QDate, inicial);
    QFETCH(QDate, final);
    QFETCH(int, meses);
    QFETCH(int, anos);
    const QuantidadesPeriodo q = ContaPeriodo(inicial, final);
    QCOMPARE(q.meses, meses);
    QCOMPARE(q.anos, anos);
}

void TstGraficos::sufixoTitulo_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("campos"); // conta ini, fim, sub ini, fim, cat ini, fim
    QTest::addColumn<QStringList>("contendo");
    QTest::addColumn<bool>("previsto");
    QTest::addColumn<bool>("porMovimento");
    QTest::addColumn<int>("creditoDebito"); // 0 both, 1 credit only, 2 debit only
    QTest::addColumn<QString>("esperado");
    // Four empty edits mean no words to contain.
    const QStringList vazio(4);
    // An account range prints as "1 à 3", while a category whose initial and final codes are equal
    // prints once. Words follow "Contendo" after two blanks.
    QTest::newRow("P realised, account range, one category, one word")
        << "P" << QStringList{"1", "3", "", "", "5", "5"} << QStringList{"LUZ", "", "", ""} << false << true << 0
        << QString::fromUtf8(" - Valor Realizado - Data Movimento de 01/01/2009 à 31/03/2009 - Conta 1 à 3"
                             " - Categoria 5 - Contendo  LUZ");
    QTest::newRow("P one account, one subcategory, two words in edits 1 and 3")
        << "P" << QStringList{"3", "3", "9", "9", "", ""} << QStringList{"W1", "", "W2", ""} << true << false << 1
        << QString::fromUtf8(" - Valor Previsto - Data Efetivação de 01/01/2009 à 31/03/2009 - Contas Crédito "
                             " - Conta 3 - Subcategoria 9 - Contendo  W1 W2");
    // An empty initial code drops its part from the text, both for the subcategory with final 9
    // and for the category with final 4. The debit-only filter adds "Contas Débito" followed by a
    // blank.
    QTest::newRow("P subcategory range with an empty initial code: no part")
        << "P" << QStringList{"3", "3", "", "9", "", "4"} << vazio << false << true << 2
        << QString::fromUtf8(" - Valor Realizado - Data Movimento de 01/01/2009 à 31/03/2009 - Contas Débito "
                             " - Conta 3");
    QTest::newRow("F ranges: accounts and subcategories with á, categories with à")
        << "F" << QStringList{"1", "3", "2", "5", "6", "8"} << vazio << false << true << 0
        << QString::fromUtf8(" - Valeur Réalisée - Date de Transaction en 01/01/2009 au 31/03/2009 - Compte 1 á 3"
                             " - Sous-catégorie 2 á 5 - Catégorie 6 à 8");
    QTest::newRow("I single codes, effective date, planned")
        << "I" << QStringList{"3", "3", "9", "9", "5", "5"} << QStringList{"", "", "", "RENT"} << true << false << 0
        << QString::fromUtf8(" - Estimate Amount - Posting Date in 01/01/2009 to 31/03/2009 - Account 3"
                             " - Subcategory 9 - Category 5 - Containing  RENT");
}

void TstGraficos::sufixoTitulo()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, contendo);
    QFETCH(bool, previsto);
    QFETCH(bool, porMovimento);
    QFETCH(int, creditoDebito);
    QFETCH(QString, esperado);
    ConsultaAtual::Filtro f;
    f.contaInicial = campos[0];
    f.contaFinal = campos[1];
    f.subCategoriaInicial = campos[2];
    f.subCategoriaFinal = campos[3];
    f.categoriaInicial = campos[4];
    f.categoriaFinal = campos[5];
    f.dataInicial = D(1, 1, 2009);
    f.dataFinal = D(31, 3, 2009);
    f.porValorPrevisto = previsto;
    f.porDataMovimento = porMovimento;
    // A value of 0 leaves both credit and debit on, 1 keeps credit alone, and 2 keeps debit alone.
    f.credito = creditoDebito != 2;
    f.debito = creditoDebito != 1;
    f.contendo = contendo;
    // The "or" and "except" edits are four empty entries, so only the "contains" words reach the
    // suffix.
    f.ou = f.exceto = QStringList(4);
    QCOMPARE(SufixoTituloGrafico(f, idioma), esperado);
}

void TstGraficos::copia()
{
    Copia c(livro(), D(15, 1, 2024), D(20, 3, 2024));
    // A row without an effective date.
    auto vazia = CriaListagem({{9, D(5, 2, 2024), QDate(), 2, 10, 1000, 1234, "D", -1234}});
    DadosGrafico d;
    d.copiaListagem(*vazia);
    QCOMPARE(d.quantidade(), 1);
    const LinhaGrafico &l = d.linha(0);
    QCOMPARE(QDate::fromJulianDay(l.datefe), D(30, 12, 1899));
    QCOMPARE(l.credito, Money());
    QCOMPARE(l.debito, Money::fromCents(1234));
    QCOMPARE(l.saldo, Money::fromCents(-1234));
    QCOMPARE(l.textoSubcategoria(), QStringLiteral("10"));
    QCOMPARE(QChar(l.debcre), QLatin1Char('D'));
    // The listing's cursor stays where it was.
    c.listagem->setRecNo(2);
    c.dados.copiaListagem(*c.listagem);
    QCOMPARE(c.listagem->recNo(), 2);
    QCOMPARE(c.dados.quantidade(), 5);
    // Subcategories sort as text: 10, 2, 3, 3, 9; dates within a code.
    c.dados.ordena(DadosGrafico::Ordem::Subcategoria, true);
    QStringList subs;
    for (int i = 0; i < c.dados.quantidade(); ++i)
        subs << c.dados.linha(i).textoSubcategoria() + QLatin1Char(':') + QString::number(c.dados.linha(i).seque);
    QCOMPARE(subs, QStringList({"10:3", "2:5", "3:1", "3:4", "9:2"}));
    // The date order is the date, then the entry's number.
    c.dados.ordena(DadosGrafico::Ordem::Data, true);
    QList<int> seqs;
    for (int i = 0; i < c.dados.quantidade(); ++i)
        seqs << c.dados.linha(i).seque;
    QCOMPARE(seqs, QList<int>({1, 2, 3, 4, 5}));
}

void TstGraficos::ordensSoQuandoMudam()
{
    // Kinds 7, 9 and 13 need the same order "1", so only the first of them sorts. Kinds 5 and 11
    // share order "2" and sort once between them. Kind 6 needs order "3", so the count becomes 3
    // there. Returning to order "1" with kind 2 brings the count to 4.
    Copia c(livro(), D(15, 1, 2024), D(20, 3, 2024));
    c.desenha(7);
    c.desenha(9);
    c.desenha(13);
    QCOMPARE(c.dados.ordenacoes(), 1);
    QCOMPARE(OrdemDadosGrafico, QStringLiteral("1"));
    c.desenha(5);
    c.desenha(11);
    QCOMPARE(c.dados.ordenacoes(), 2);
    QCOMPARE(OrdemDadosGrafico, QStringLiteral("2"));
    c.desenha(6);
    QCOMPARE(OrdemDadosGrafico, QStringLiteral("3"));
    c.desenha(2);
    QCOMPARE(c.dados.ordenacoes(), 4);
    QCOMPARE(OrdemDadosGrafico, QStringLiteral("1"));
}

void TstGraficos::percursos_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("esperado");
    QTest::addColumn<QString>("grafico");
    // The pie reads the listing's counted totals; the bars sum every row.
    QTest::newRow("1 pie") << 1 << QStringList{"Series1 Créditos 100,00 azul", "Series1 Débitos 80,00 vermelho"}
                           << "cht_ComparativoDebitoXCreditoPizza";
    QTest::newRow("2 general balance, line")
        << 2 << QStringList{"Series3 20/01/2024 100,00 azul", "Series3 15/03/2024 125,00 azul"} << "cht_SaldoLinha";
    QTest::newRow("3 general balance, bars")
        << 3 << QStringList{"Series8 20/01/2024 100,00 azul", "Series8 15/03/2024 125,00 azul"}
        << "cht_CategoriaMensalAnualBarras";
    // Debits planned are 35 + 40 = 75 and debits realised are 30 + 50 = 80. Credits planned are 90
    // + 5 + 8 = 103 and credits realised are 100 + 5 + 7 = 112, because the X row is added to the
    // credits.
    QTest::newRow("4 planned and realised, general: another sign counts as a credit")
        << 4
        << QStringList{"Series10  80,00 automatica", "Series11  103,00 azul claro", "Series12  112,00 azul",
                       "Series9 Geral 75,00 vermelho claro"}
        << "cht_PrevistoRealizadoBarras";
    // The sums ignore the sign. Subcategory 3 holds entry 1's credit of 100 and entry 4's debit of
    // 50, which makes 150.
    QTest::newRow("5 subcategories as text")
        << 5 << QStringList{"Series4 10 5,00 auto", "Series4 2 7,00 auto", "Series4 3 150,00 auto", "Series4 9 30,00 auto"}
        << "cht_CategoriasBarras";
    // Category 7 adds up 100 + 30 + 5 + 50 + 7 = 192.
    QTest::newRow("6 categories") << 6 << QStringList{"Series4 7 192,00 auto"} << "cht_CategoriasBarras";
    // January holds credits of 100 + 5 = 105 and a debit of 30. March holds the 50 debit, and its
    // credit is 0 because the X row is not a credit here.
    QTest::newRow("7 credit and debit by month: no February")
        << 7
        << QStringList{"Series6 1/2024 105,00 azul", "Series7 1/2024 30,00 vermelho", "Series6 3/2024 0,00 azul",
                       "Series7 3/2024 50,00 vermelho"}
        << "cht_DebitoXCreditoMensalAnualBarras";
    // The previous balance is 200 − 100 = 100. January closes at 175 after entry 3, and March
    // closes at 125.
    QTest::newRow("8 monthly balance line: the closing balance of January")
        << 8 << QStringList{"Series3 Saldo Anterior 100,00 azul", "Series3 1/2024 175,00 azul", "Series3 3/2024 125,00 azul"}
        << "cht_SaldoLinha";
    QTest::newRow("9 monthly balance bars")
        << 9 << QStringList{"Series8 1/2024 175,00 azul", "Series8 3/2024 125,00 azul"} << "cht_CategoriaMensalAnualBarras";
    // Each month gives four points, Series9 to Series12 in that order. March's credits, 8 planned
    // and 7 realised, come from the X row alone.
    QTest::newRow("10 planned and realised by month")
        << 10
        << QStringList{"Series9 1/2024 35,00 vermelho claro", "Series10 1/2024 30,00 automatica",
                       "Series11 1/2024 95,00 azul claro", "Series12 1/2024 105,00 azul",
                       "Series9 3/2024 40,00 vermelho claro", "Series10 3/2024 50,00 automatica",
                       "Series11 3/2024 8,00 azul claro", "Series12 3/2024 7,00 azul"}
        << "cht_PrevistoRealizadoBarras";
    // (the subcategory kinds over subcategory 3 alone: entries 1 and 4)
    QTest::newRow("11 one subcategory by month: a negative net is a red bar of its size")
        << 11 << QStringList{"Series8 1/2024 100,00 azul", "Series8 3/2024 50,00 vermelho"}
        << "cht_CategoriaMensalAnualBarras";
    // January nets 100 − 30 + 5 = 75. March nets −50, because the X row's 7 adds nothing to the
    // net.
    QTest::newRow("12 one category by month")
        << 12 << QStringList{"Series8 1/2024 75,00 azul", "Series8 3/2024 50,00 vermelho"}
        << "cht_CategoriaMensalAnualBarras";
    QTest::newRow("13 credit and debit by year")
        << 13 << QStringList{"Series6 2024 105,00 azul", "Series7 2024 80,00 vermelho"}
        << "cht_DebitoXCreditoMensalAnualBarras";
    QTest::newRow("14 annual balance line")
        << 14 << QStringList{"Series3 Saldo Anterior 100,00 azul", "Series3 2024 125,00 azul"} << "cht_SaldoLinha";
    // The annual balance point is the closing balance of 125.
    QTest::newRow("15 annual balance bars") << 15 << QStringList{"Series8 2024 125,00 azul"}
                                            << "cht_CategoriaMensalAnualBarras";
    QTest::newRow("16 planned and realised by year")
        << 16
        << QStringList{"Series9 2024 75,00 vermelho claro", "Series10 2024 80,00 automatica",
                       "Series11 2024 103,00 azul claro", "Series12 2024 112,00 azul"}
        << "cht_PrevistoRealizadoBarras";
    // Subcategory 3 nets 100 − 50 = 50 over the year.
    QTest::newRow("17 one subcategory by year") << 17 << QStringList{"Series8 2024 50,00 azul"}
                                                << "cht_CategoriaMensalAnualBarras";
    // The category nets 100 − 30 + 5 − 50 = 25 over the year, with the X row left out again.
    QTest::newRow("18 one category by year") << 18 << QStringList{"Series8 2024 25,00 azul"}
                                             << "cht_CategoriaMensalAnualBarras";
}

void TstGraficos::percursos()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, esperado);
    QFETCH(QString, grafico);
    QList<LinhaListagem> linhas = livro();
    // Kinds 11 and 17 are each given a single subcategory, so the book is cut to subcategory 3,
    // which leaves entries 1 and 4.
    if (tipo == 11 || tipo == 17)
        linhas.removeIf([](const LinhaListagem &l) { return l.sub != 3; });
    Copia c(linhas, D(15, 1, 2024), D(20, 3, 2024));
    const GraficoDesenhado g = c.desenha(tipo);
    QVERIFY(!g.recusado);
    QCOMPARE(pontos(g), esperado);
    QCOMPARE(NomeGrafico(g.grafico), grafico);
}

void TstGraficos::tamanhosPaginaEMarcas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("quantidade"); // months (years for the annual kinds)
    QTest::addColumn<QString>("paginas");
    QTest::addColumn<int>("marcas");
    QTest::addColumn<int>("pontos");
    const QString cat = QStringLiteral("cht_CategoriaMensalAnualBarras=");
    const QString dc = QStringLiteral("cht_DebitoXCreditoMensalAnualBarras=");
    const QString pr = QStringLiteral("cht_PrevistoRealizadoBarras=");
    // Two series over 12 months give 24 points on one page. A thirteenth month brings 26 points,
    // shown 12 a page.
    QTest::newRow("7, 12 months: one page") << 7 << 12 << dc + "0" << 0 << 24;
    QTest::newRow("7, 13 months: 12 a page") << 7 << 13 << dc + "12" << 0 << 26;
    QTest::newRow("9, 13 months") << 9 << 13 << cat + "12" << 0 << 13;
    // The monthly balance line has a first point before the months, so 13 months make 14 points.
    // From 10 months on, it marks every fifth point instead of each one.
    QTest::newRow("8, 13 months: the bars' pages too, marks every fifth") << 8 << 13 << cat + "12" << 5 << 14;
    QTest::newRow("8, 9 months: every mark") << 8 << 9 << cat + "0" << 1 << 10;
    QTest::newRow("8, 10 months: every fifth mark") << 8 << 10 << cat + "0" << 5 << 11;
    // Kind 2 records no page size. Its 9 months end up as 2 points with marks every ninth point.
    QTest::newRow("2, 9 months: marks every ninth") << 2 << 9 << QString() << 9 << 2;
    // Four series per month give 40 points for 10 months. An eleventh month brings 44 points,
    // split 10 a page.
    QTest::newRow("10, 10 months: one page") << 10 << 10 << pr + "0" << 0 << 40;
    QTest::newRow("10, 11 months: 10 a page") << 10 << 11 << pr + "10" << 0 << 44;
    QTest::newRow("4: no pages") << 4 << 11 << pr + "0" << 0 << 4;
    QTest::newRow("11, 13 months") << 11 << 13 << cat + "12" << 0 << 13;
    QTest::newRow("12, 12 months") << 12 << 12 << cat + "0" << 0 << 12;
    QTest::newRow("13, 13 years") << 13 << 13 << dc + "12" << 0 << 26;
    // The annual balance line marks every point even at 14 points, unlike the monthly line.
    QTest::newRow("14, 13 years: every mark") << 14 << 13 << cat + "12" << 1 << 14;
    QTest::newRow("16, 11 years") << 16 << 11 << pr + "10" << 0 << 44;
    QTest::newRow("16, 10 years") << 16 << 10 << pr + "0" << 0 << 40;
    QTest::newRow("18, 12 years") << 18 << 12 << cat + "0" << 0 << 12;
}

void TstGraficos::tamanhosPaginaEMarcas()
{
    QFETCH(int, tipo);
    QFETCH(int, quantidade);
    QFETCH(QString, paginas);
    QFETCH(int, marcas);
    QFETCH(int, pontos);
    // Kinds 13 and above count in years, so both the rows and the period are laid out year by
    // year.
    const bool anual = tipo >= 13;
    const QDate inicio = D(1, 2, 2020);
    // The end is the start of the last period, so the period spans exactly quantidade months or
    // years.
    const QDate fim = anual ? inicio.addYears(quantidade - 1) : inicio.addMonths(quantidade - 1);
    Copia c(umPorPeriodo(inicio, quantidade, anual), inicio, fim);
    const GraficoDesenhado g = c.desenha(tipo);
    QCOMPARE(::paginas(g), paginas);
    QCOMPARE(g.marcasCada, marcas);
    QCOMPARE(g.pontos.size(), pontos);
}

void TstGraficos::primeiroPontoDasLinhas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QDate>("inicial");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("rotulo");
    // For kinds 8 and 14, a period starting on 1 January labels the first point with the year
    // before. Any other start labels it as the previous balance in the chosen language. Kind 2
    // labels it with the first row's date instead.
    QTest::newRow("8 from 1 January: the previous year") << 8 << D(1, 1, 2024) << "P" << "2023";
    QTest::newRow("14 from 1 January") << 14 << D(1, 1, 2024) << "I" << "2023";
    QTest::newRow("8 from another day") << 8 << D(15, 1, 2024) << "P" << "Saldo Anterior";
    QTest::newRow("14 from another day, English") << 14 << D(2, 1, 2024) << "I" << "Previous Balance";
    QTest::newRow("8 from another day, French") << 8 << D(2, 1, 2024) << "F" << QString::fromUtf8("Solde Précédent");
    QTest::newRow("2 the first row's date") << 2 << D(1, 1, 2024) << "P" << "20/01/2024";
}

void TstGraficos::primeiroPontoDasLinhas()
{
    QFETCH(int, tipo);
    QFETCH(QDate, inicial);
    QFETCH(QString, idioma);
    QFETCH(QString, rotulo);
    Copia c(livro(), inicial, D(20, 3, 2024), idioma);
    const GraficoDesenhado g = c.desenha(tipo);
    QCOMPARE(g.pontos.first().rotulo, rotulo);
    // Whatever its label, the first point carries the balance before entry 1: 200,00 − 100,00 =
    // 100,00.
    QCOMPARE(g.pontos.first().valor, Money::fromCents(10000));
}

void TstGraficos::copiaVazia_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("esperado");
    // Even with no rows, the pie shows the fixed total texts, and kind 4 still gives its four
    // points at zero.
    QTest::newRow("1") << 1 << QStringList{"Series1 Créditos 100,00 azul", "Series1 Débitos 80,00 vermelho"};
    // The first point takes the period's first date.
    QTest::newRow("2") << 2 << QStringList{"Series3 15/01/2024 100,00 azul"};
    QTest::newRow("3") << 3 << QStringList{"Series8 15/01/2024 100,00 azul"};
    QTest::newRow("4") << 4
                       << QStringList{"Series10  0,00 automatica", "Series11  0,00 azul claro", "Series12  0,00 azul",
                                      "Series9 Geral 0,00 vermelho claro"};
    QTest::newRow("8: the year before") << 8 << QStringList{"Series3 2024 100,00 azul"};
    QTest::newRow("14") << 14 << QStringList{"Series3 2024 100,00 azul"};
    // The remaining kinds draw no points at all from an empty copy.
    for (int tipo : {5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18})
        QTest::addRow("%d", tipo) << tipo << QStringList();
}

void TstGraficos::copiaVazia()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, esperado);
    Copia c({}, D(15, 1, 2024), D(20, 3, 2024));
    const GraficoDesenhado g = c.desenha(tipo);
    QCOMPARE(pontos(g), esperado);
    // The title is filled in even when no points are drawn.
    QVERIFY(!g.titulo.isEmpty());
}

void TstGraficos::codigoSemSomaSegueParaOProximo()
{
    // Category 1 adds up to 0: its sum runs on into category 2's bar; the
    // last code gets its bar whatever its sum.
    Copia c({{1, D(2, 1, 2024), D(2, 1, 2024), 1, 1, 0, 0, "C", 0},
             {2, D(3, 1, 2024), D(3, 1, 2024), 2, 1, 0, 2000, "D", 0},
             {3, D(4, 1, 2024), D(4, 1, 2024), 3, 1, 0, 0, "C", 0}},
            D(1, 1, 2024), D(31, 1, 2024));
    // The realised amounts are 0, 20,00 and 0. Category 1's zero therefore folds into category 2's
    // bar of 20,00, and category 3 keeps a 0,00 bar because it is the last code.
    QCOMPARE(pontos(c.desenha(6)), QStringList({"Series4 2 20,00 auto", "Series4 3 0,00 auto"}));
}

void TstGraficos::unicidade_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("variasSub");
    QTest::addColumn<QString>("variasCat");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem");
    // Kinds 11 and 17 refuse when several subcategories are flagged, and 12 and 18 refuse when
    // several categories are flagged. The warning's title and text come in the query's language.
    QTest::newRow("11 P") << 11 << "P" << "S" << "N" << QString::fromUtf8("Atenção") << "Subcategoria Deve Ser Única";
    QTest::newRow("17 I") << 17 << "I" << "S" << "N" << "Attention" << "Subcategory Should Be Unique";
    QTest::newRow("12 P") << 12 << "P" << "N" << "S" << QString::fromUtf8("Atenção") << "Categoria Deve Ser Única";
    QTest::newRow("18 I") << 18 << "I" << "N" << "S" << "Attention" << "Category Should Be Unique";
    QTest::newRow("12 E") << 12 << "E" << "N" << "S" << QString::fromUtf8("Atención")
                          << QString::fromUtf8("Categoría Debe Ser Único");
    // Each kind looks only at its own flag. A kind 11 drawing with several categories flagged goes
    // ahead, even though the book holds several subcategories.
    QTest::newRow("11 with several categories draws") << 11 << "P" << "N" << "S" << QString() << QString();
    QTest::newRow("18 with several subcategories draws") << 18 << "P" << "S" << "N" << QString() << QString();
}

void TstGraficos::unicidade()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, variasSub);
    QFETCH(QString, variasCat);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    // The flags are set on entrada after Copia has built it, overriding the "N" given to the
    // query.
    Copia c(livro(), D(15, 1, 2024), D(20, 3, 2024), idioma);
    c.entrada.variasSubcategorias = variasSub;
    c.entrada.variasCategorias = variasCat;
    // A refused drawing must not sort the data, so the sort count taken beforehand must be
    // unchanged afterwards.
    const int ordenacoes = c.dados.ordenacoes();
    const GraficoDesenhado g = c.desenha(tipo);
    QCOMPARE(g.recusado, !mensagem.isEmpty());
    QCOMPARE(g.tituloMensagem, titulo);
    QCOMPARE(g.mensagem, mensagem);
    if (g.recusado) {
        QVERIFY(g.pontos.isEmpty());
        QCOMPARE(c.dados.ordenacoes(), ordenacoes);
    } else {
        QVERIFY(!g.pontos.isEmpty());
    }
}

void TstGraficos::titulosETitulosDasSeries_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("series");
    const QString sufixoP = QString::fromUtf8(" - Valor Realizado - Data Movimento de 15/01/2024 à 20/03/2024 - Conta 3");
    const QString sufixoI = QStringLiteral(" - Realized Amount - Transaction Date in 15/01/2024 to 20/03/2024 - Account 3");
    const QString sufixoE = QString::fromUtf8(" - Valor Realizado - Fecha Transacción en 15/01/2024 a 20/03/2024 - Cuenta 3");
    // The title is the kind's heading followed by the query suffix. Series titles are set only for
    // some kinds and languages: kind 4 sets them in English but not in Spanish, and kind 13 sets
    // none.
    QTest::newRow("7 I") << 7 << "I" << "CREDIT x DEBIT (Monthly)" + sufixoI
                         << QStringList{"Series6=Credits", "Series7=Debits"};
    QTest::newRow("7 P") << 7 << "P" << QString::fromUtf8("CRÉDITO x DÉBITO (Mensal)") + sufixoP
                         << QStringList{QString::fromUtf8("Series6=Créditos"), QString::fromUtf8("Series7=Débitos")};
    QTest::newRow("13 I sets none") << 13 << "I" << "CREDIT x DEBIT (Annual)" + sufixoI << QStringList();
    QTest::newRow("16 E") << 16 << "E" << QString::fromUtf8("DÉBITOS Y CRÉDITOS - ESTIMADO Y REALIZADO (Anual)") + sufixoE
                          << QStringList{QString::fromUtf8("Series9=Débitos - Valor Estimado"),
                                         QString::fromUtf8("Series10=Débitos - Valor Realizado"),
                                         QString::fromUtf8("Series11=Créditos - Valor Estimado"),
                                         QString::fromUtf8("Series12=Créditos - Valor Realizado")};
    QTest::newRow("4 E sets none") << 4 << "E"
                                   << QString::fromUtf8("DÉBITOS Y CRÉDITOS - ESTIMADO Y REALIZADO (General)") + sufixoE
                                   << QStringList();
    QTest::newRow("4 I") << 4 << "I" << "DEBITS AND CREDITS - ESTIMATE AND REALIZED (General)" + sufixoI
                         << QStringList{"Series9=Debits - Estimate Amount", "Series10=Debits - Realized Amount",
                                        "Series11=Credits - Estimate Amount", "Series12=Credits - Realized Amount"};
    QTest::newRow("10 E sets none") << 10 << "E"
                                    << QString::fromUtf8("DÉBITOS Y CRÉDITOS - ESTIMADO Y REALIZADO (Mensual)") + sufixoE
                                    << QStringList();
    QTest::newRow("9 I") << 9 << "I" << "BALANCE (Monthly)" + sufixoI << QStringList();
    // The letter T gives the Italian heading and suffix.
    QTest::newRow("17 P typo kept") << 17 << "T" << QStringLiteral("SOTTOCATEGORIA (Anuale) - Valore Realizzato - Data "
                                                                   "Operazione dal 15/01/2024 al 20/03/2024 - Conto 3")
                                    << QStringList();
}

void TstGraficos::titulosETitulosDasSeries()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    QFETCH(QStringList, series);
    Copia c(livro(), D(15, 1, 2024), D(20, 3, 2024), idioma);
    const GraficoDesenhado g = c.desenha(tipo);
    QCOMPARE(g.titulo, titulo);
    QStringList s;
    for (const auto &[serie, t] : g.titulosSeries)
        s << serie + QLatin1Char('=') + t;
    QCOMPARE(s, series);
}

void TstGraficos::progressoDoPercurso_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("linhas");
    // There are 18 kinds with 0, 7 and 250 rows each, which makes 54 rows.
    for (int tipo = 1; tipo <= 18; ++tipo)
        for (int linhas : {0, 7, 250})
            QTest::addRow("kind %d, %d rows", tipo, linhas) << tipo << linhas;
}

// Every kind but the pie tells the walk's progress: growing, never past
// the copy's rows, about a hundred times over a long copy, and ending on
// all of them, so the gauge is full before it hides.
void TstGraficos::progressoDoPercurso()
{
    QFETCH(int, tipo);
    QFETCH(int, linhas);
    // One row a month from 10/01/2024 over 250 months ends within 2044, so every row falls inside
    // the period.
    Copia c(umPorPeriodo(D(10, 1, 2024), linhas), D(1, 1, 2024), D(31, 12, 2044));
    QList<std::pair<int, int>> avisos;
    const GraficoDesenhado g =
        DesenhaGrafico(tipo, c.dados, c.entrada, [&](int feitos, int total) { avisos.append({feitos, total}); });
    QVERIFY(!g.recusado);
    if (tipo == 1) {
        // The pie reads only the total texts, so it reports no progress.
        QVERIFY(avisos.isEmpty());
        return;
    }
    QVERIFY(!avisos.isEmpty());
    // The last report is always all of the rows, even with no rows at all, when it is 0 of 0.
    QCOMPARE(avisos.last(), std::make_pair(linhas, linhas));
    for (int i = 0; i < avisos.size(); ++i) {
        QCOMPARE(avisos.at(i).second, linhas);
        QVERIFY(avisos.at(i).first <= linhas);
        if (i > 0)
            QVERIFY(avisos.at(i).first >= avisos.at(i - 1).first);
    }
    // The walks of every row move it on the way, not only at the end.
    const bool anda = tipo != 2 && tipo != 3;
    if (anda && linhas == 250) {
        // Over 250 rows, between 100 and 260 reports are required, and the first report must come
        // before the end.
        QVERIFY2(avisos.size() >= 100 && avisos.size() <= 260, qPrintable(QString::number(avisos.size())));
        QVERIFY(avisos.first().first < linhas);
    }
}

QTEST_GUILESS_MAIN(TstGraficos)
#include "tst_graficos.moc"
