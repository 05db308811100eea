/*
 * Checks the period search's widget-free functions. TextoValorBusca turns cents into a fixed text
 * form, Casa tells whether one row meets a criterion, and Prepara turns the panel's inputs into a
 * criterion, a warning and whether to search. Criteria are built in the two ways the code allows:
 * directly, through the texto and valor helpers whose bounds pass through TextoValorBusca, or by
 * Prepara. The Casa rows show that codes and amounts compare as text, so a leading zero or a
 * longer amount text changes the outcome.
 */
#include "periodquery/buscaperiodo.h"

#include <QTest>

using namespace BuscaPeriodo;

// These declarations let QTest columns and QFETCH carry the search's own types; addColumn<Opcao>
// and the others would not compile without them.
Q_DECLARE_METATYPE(BuscaPeriodo::Opcao)
Q_DECLARE_METATYPE(BuscaPeriodo::Mensagem)
Q_DECLARE_METATYPE(BuscaPeriodo::Linha)
Q_DECLARE_METATYPE(BuscaPeriodo::Criterio)
Q_DECLARE_METATYPE(BuscaPeriodo::Entradas)

// The search in the period listing without the window: the amounts' text
// form, which rows each option matches, and what the panel's inputs make
// of a search.
class TstBuscaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void textoValor_data();
    void textoValor();
    void casa_data();
    void casa();
    // Has no data table, as it checks Casa and Prepara together on one row.
    void textoVazioNaoCasa();
    void prepara_data();
    void prepara();
};

void TstBuscaPeriodo::textoValor_data()
{
    // Nine zero-padded digits of whole units, a comma, then two cent digits: 123456 cents splits
    // into 1234 and 56, giving 000001234,56.
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << qint64(0) << "000000000,00";
    QTest::newRow("one cent") << qint64(1) << "000000000,01";
    QTest::newRow("thousands") << qint64(123456) << "000001234,56";
    QTest::newRow("largest of twelve") << qint64(99999999999) << "999999999,99";
    // Ten whole digits need no padding, so the text grows to thirteen characters; the Casa rows
    // for a thousand million depend on this length.
    QTest::newRow("a thousand million") << qint64(100000000000) << "1000000000,00";
    // The sign comes before the padded magnitude: -5001 splits into 50 and 01 behind a minus.
    QTest::newRow("negative") << qint64(-5001) << "-000000050,01";
}

void TstBuscaPeriodo::textoValor()
{
    QFETCH(qint64, centavos);
    QFETCH(QString, texto);
    QCOMPARE(TextoValorBusca(centavos), texto);
}

namespace {

// Planned (20000) and realised (21000) amounts differ, and so do subcategory 3 and category 5, so
// a match on one field can be told apart from a match on another.
Linha linhaExemplo()
{
    Linha l;
    l.datmov = QDate(2024, 3, 10);
    l.datefe = QDate(2024, 3, 12);
    l.subcat = 3;
    l.codcat = 5;
    l.desmov = QStringLiteral("ALUGUEL LOJA");
    l.observacao = QStringLiteral("PAGO EM DINHEIRO");
    l.valpre = 20000;
    l.valrea = 21000;
    return l;
}

Criterio texto(Opcao o, const QString &t)
{
    Criterio c;
    c.opcao = o;
    c.texto = t;
    return c;
}

// The bounds get the same text form as the amounts, so this criterion has the shape Prepara builds
// from the edits.
Criterio valor(bool previsto, qint64 de, qint64 ate)
{
    Criterio c;
    c.opcao = Opcao::Valor;
    c.porValorPrevisto = previsto;
    c.valorInicial = TextoValorBusca(de);
    c.valorFinal = TextoValorBusca(ate);
    return c;
}

} // namespace

void TstBuscaPeriodo::casa_data()
{
    QTest::addColumn<Linha>("linha");
    QTest::addColumn<Criterio>("criterio");
    QTest::addColumn<bool>("casa");
    const Linha l = linhaExemplo();
    Linha semSub = l;
    // An empty QVariant gives a row with no subcategory at all.
    semSub.subcat = QVariant();
    Linha grande = l;
    // Its text 1000000000,00 starts with 1, which sorts above 000000100,00 and below 999999999,99,
    // although the amount is larger than that upper bound.
    grande.valrea = 100000000000; // 1.000.000.000,00
    Linha negativo = l;
    negativo.valrea = -100;

    QTest::newRow("subcategory as typed") << l << texto(Opcao::SubCategoria, "3") << true;
    // Codes compare as the typed text, so 03 is not 3.
    QTest::newRow("subcategory with a leading zero") << l << texto(Opcao::SubCategoria, "03") << false;
    // A row without a subcategory does not read as 0.
    QTest::newRow("subcategory none") << semSub << texto(Opcao::SubCategoria, "0") << false;
    QTest::newRow("category as typed") << l << texto(Opcao::Categoria, "5") << true;
    QTest::newRow("category '05' is not 5") << l << texto(Opcao::Categoria, "05") << false;
    QTest::newRow("category is not the subcategory") << l << texto(Opcao::Categoria, "3") << false;
    QTest::newRow("description part") << l << texto(Opcao::Descricao, "GUEL LO") << true;
    QTest::newRow("description other case") << l << texto(Opcao::Descricao, "aluguel") << false;
    // The description option looks only at the description, not the observation.
    QTest::newRow("description not the observation") << l << texto(Opcao::Descricao, "PAGO") << false;
    QTest::newRow("observation part") << l << texto(Opcao::Observacao, "EM DIN") << true;
    QTest::newRow("observation other case") << l << texto(Opcao::Observacao, "Pago") << false;
    QTest::newRow("realised in range") << l << valor(false, 21000, 21000) << true;
    // With the planned amount chosen, the realised 21000 is ignored, and the planned 20000 lies
    // outside 21000..21000.
    QTest::newRow("planned chosen") << l << valor(true, 21000, 21000) << false;
    // Both bounds are inclusive: 20000 meets a lower bound of 20000 here and an upper bound of
    // 20000 in the next row.
    QTest::newRow("planned, lower end") << l << valor(true, 20000, 30000) << true;
    QTest::newRow("planned, upper end") << l << valor(true, 10000, 20000) << true;
    QTest::newRow("planned, below") << l << valor(true, 20001, 30000) << false;
    // A thousand million has a longer text: it compares by its first
    // characters and falls inside 100,00 .. 999.999.999,99...
    QTest::newRow("a thousand million inside a lower range") << grande << valor(false, 10000, 99999999999) << true;
    // ... and below its own amount's bound as a range of 999.999.999,99.
    QTest::newRow("a thousand million below 999.999.999,99")
        << grande << valor(false, 99999999999, 99999999999) << false;
    // -100 becomes -000000001,00, and the minus sorts before the digit 0, so the text lies below
    // 000000000,00.
    QTest::newRow("negative below zero") << negativo << valor(false, 0, 100) << false;
}

void TstBuscaPeriodo::casa()
{
    QFETCH(Linha, linha);
    QFETCH(Criterio, criterio);
    QFETCH(bool, casa);
    QCOMPARE(Casa(linha, criterio), casa);
}

void TstBuscaPeriodo::textoVazioNaoCasa()
{
    // Qt finds an empty text in every text; the search finds it in none,
    // so blanks alone walk to the end without a match.
    const Linha l = linhaExemplo();
    QVERIFY(l.desmov.contains(QString()));
    QVERIFY(!Casa(l, texto(Opcao::Descricao, QString())));
    // A null QString and an empty literal are both checked, as both are empty text.
    QVERIFY(!Casa(l, texto(Opcao::Observacao, QStringLiteral(""))));
    Entradas e;
    e.descricao = QStringLiteral("   ");
    // Blanks pass Prepara's empty check with no warning and the search turned on, but the
    // criterion text is trimmed to nothing.
    const Preparo p = Prepara(Opcao::Descricao, e);
    QVERIFY(p.busca);
    QCOMPARE(p.aviso, Mensagem::Nenhuma);
    QVERIFY(!Casa(l, p.criterio));
}

void TstBuscaPeriodo::prepara_data()
{
    QTest::addColumn<Opcao>("opcao");
    QTest::addColumn<Entradas>("entradas");
    QTest::addColumn<Mensagem>("aviso");
    QTest::addColumn<bool>("busca");
    QTest::addColumn<QString>("textoCriterio");
    QTest::addColumn<QStringList>("valores");  // the two edits afterwards, and the two bounds' texts

    Entradas base;
    base.dataInicial = QDate(2024, 3, 1);
    base.dataFinal = QDate(2024, 3, 31);
    base.data = QDate(2024, 3, 15);
    // An empty list makes prepara() skip its four amount comparisons.
    const QStringList nada;

    Entradas antes = base;
    antes.data = QDate(2024, 2, 29);
    Entradas depois = base;
    depois.data = QDate(2024, 4, 1);
    Entradas ultimo = base;
    ultimo.data = QDate(2024, 3, 31);
    QTest::newRow("date inside") << Opcao::Data << base << Mensagem::Nenhuma << true << "" << nada;
    // The period's last day counts as inside; a day just past either end gives DataForaDoPeriodo
    // and no search.
    QTest::newRow("date on the last day") << Opcao::Data << ultimo << Mensagem::Nenhuma << true << "" << nada;
    QTest::newRow("date before the period") << Opcao::Data << antes << Mensagem::DataForaDoPeriodo << false << ""
                                            << nada;
    QTest::newRow("date after the period") << Opcao::Data << depois << Mensagem::DataForaDoPeriodo << false << ""
                                           << nada;

    Entradas codigos = base;
    // 09 is kept as typed, not turned into 9, so Casa will then miss a row with subcategory 9.
    codigos.subCategoria = QStringLiteral("09");
    codigos.categoria = QStringLiteral("7");
    QTest::newRow("subcategory empty") << Opcao::SubCategoria << base << Mensagem::SubCategoriaInvalida << false << ""
                                       << nada;
    QTest::newRow("subcategory as typed") << Opcao::SubCategoria << codigos << Mensagem::Nenhuma << true << "09"
                                          << nada;
    QTest::newRow("category empty") << Opcao::Categoria << base << Mensagem::CategoriaInvalida << false << "" << nada;
    QTest::newRow("category as typed") << Opcao::Categoria << codigos << Mensagem::Nenhuma << true << "7" << nada;

    Entradas textos = base;
    textos.descricao = QStringLiteral("  ALUGUEL ");
    textos.observacao = QStringLiteral(" ' OR 1=1 -- ");
    QTest::newRow("description empty") << Opcao::Descricao << base << Mensagem::DescricaoInvalida << false << ""
                                       << nada;
    QTest::newRow("description trimmed") << Opcao::Descricao << textos << Mensagem::Nenhuma << true << "ALUGUEL"
                                         << nada;
    QTest::newRow("observation empty") << Opcao::Observacao << base << Mensagem::ObservacaoInvalida << false << ""
                                       << nada;
    // Quotes and SQL words stay as plain text; only the outer blanks are trimmed.
    QTest::newRow("observation as text") << Opcao::Observacao << textos << Mensagem::Nenhuma << true
                                         << "' OR 1=1 --" << nada;

    const auto valores = [&base](const char *de, const char *ate) {
        Entradas e = base;
        e.valorInicial = QLatin1String(de);
        e.valorFinal = QLatin1String(ate);
        return e;
    };
    // The edits get two decimals and the criterion gets the padded form: 12,5 becomes 12,50 and
    // 000000012,50.
    QTest::newRow("amounts normalised") << Opcao::Valor << valores("12,5", "100") << Mensagem::Nenhuma << true << ""
                                        << QStringList{"12,50", "100,00", "000000012,50", "000000100,00"};
    // An empty final amount takes the initial one, so the search is for exactly 40,00.
    QTest::newRow("final empty: the one amount")
        << Opcao::Valor << valores("40", "") << Mensagem::Nenhuma << true << ""
        << QStringList{"40,00", "40,00", "000000040,00", "000000040,00"};
    // A final of zero is treated like an empty one.
    QTest::newRow("final zero: the one amount")
        << Opcao::Valor << valores("40,00", "0,00") << Mensagem::Nenhuma << true << ""
        << QStringList{"40,00", "40,00", "000000040,00", "000000040,00"};
    // A final below the initial raises ValorFinalMenor but still searches, with the bounds left in
    // reversed order.
    QTest::newRow("reversed: told, and searched")
        << Opcao::Valor << valores("100,00", "50,00") << Mensagem::ValorFinalMenor << true << ""
        << QStringList{"100,00", "50,00", "000000100,00", "000000050,00"};
    // Both edits empty count as zero, for the edits and for the bounds.
    QTest::newRow("both empty: zero") << Opcao::Valor << valores("", "") << Mensagem::Nenhuma << true << ""
                                      << QStringList{"0,00", "0,00", "000000000,00", "000000000,00"};
    // With no option, nothing is searched and no warning is given, whatever the inputs hold.
    QTest::newRow("no option") << Opcao::Nenhuma << textos << Mensagem::Nenhuma << false << "" << nada;
}

void TstBuscaPeriodo::prepara()
{
    QFETCH(Opcao, opcao);
    QFETCH(Entradas, entradas);
    QFETCH(Mensagem, aviso);
    QFETCH(bool, busca);
    QFETCH(QString, textoCriterio);
    QFETCH(QStringList, valores);
    const Preparo p = Prepara(opcao, entradas);
    QCOMPARE(p.aviso, aviso);
    QCOMPARE(p.busca, busca);
    // The criterion carries the option in every row, Opcao::Nenhuma included.
    QCOMPARE(p.criterio.opcao, opcao);
    QCOMPARE(p.criterio.texto, textoCriterio);
    // The date is compared only for the date option.
    if (opcao == Opcao::Data)
        QCOMPARE(p.criterio.data, entradas.data);
    if (!valores.isEmpty()) {
        QCOMPARE(p.textoValorInicial, valores[0]);
        QCOMPARE(p.textoValorFinal, valores[1]);
        QCOMPARE(p.criterio.valorInicial, valores[2]);
        QCOMPARE(p.criterio.valorFinal, valores[3]);
    }
}

// No QApplication is made, as these functions use no widgets.
QTEST_APPLESS_MAIN(TstBuscaPeriodo)
#include "tst_buscaperiodo.moc"
