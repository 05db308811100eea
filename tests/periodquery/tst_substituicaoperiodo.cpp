/*
 * Checks the planning step of the period query's bulk replace with no window involved. Each case
 * builds rows in memory and a request, then compares what Planeja returns: the planned changes
 * rendered as "seq COLUMN=value", the count and the alterou flag. The linha, comValores and pedido
 * helpers build inputs on fixed defaults, and mostra turns a plan into comparable strings in plan
 * order. Further slots cover the width limits of the description and observation columns, the
 * date-before-period flag, the fixed mapping from Coluna to stored column names, and the
 * occurrence counter.
 */
#include "periodquery/substituicaoperiodo.h"

#include <QTest>

using namespace SubstituicaoPeriodo;

// QTest::addColumn and QFETCH need these types known to Qt's meta-type system, so the data columns
// of planeja_data depend on these declarations.
Q_DECLARE_METATYPE(SubstituicaoPeriodo::Linha)
Q_DECLARE_METATYPE(SubstituicaoPeriodo::Pedido)

// The bulk replace's rules without the window: from a snapshot of listed
// rows to the values written and the count reported.
class TstSubstituicaoPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void planeja_data();
    void planeja();
    void larguras();
    void colunasFixas();
};

namespace {

// A row: seq, sign, description, observation; the rest by the case.
Linha linha(qint64 seq, const QString &dc, const QString &desc, const QString &obs = QString())
{
    // Every row gets account 3, category 1, subcategory 0 and both dates on 10 March 2024, so each
    // case sets only what it tests. For example, the category case replaces "1" in all three rows
    // because each one carries this default.
    Linha l;
    l.sequencia = seq;
    l.debitoCredito = dc;
    l.descricao = desc;
    l.observacao = obs;
    l.conta = QStringLiteral("3");
    l.categoria = QStringLiteral("1");
    l.subcategoria = QStringLiteral("0");
    l.dataMovimento = l.dataEfetivacao = QDate(2024, 3, 10);
    return l;
}

// Amounts are given in cents, so 1000 becomes 10.00. The basis amount (realizado, or previsto when
// porPrevisto is set) also goes into credito for sign "C" and into debito for any other sign, so a
// row with sign "X" fills debito.
Linha comValores(Linha l, qint64 previsto, qint64 realizado, bool porPrevisto = false)
{
    l.previsto = Money::fromCents(previsto);
    l.realizado = Money::fromCents(realizado);
    const Money v = porPrevisto ? l.previsto : l.realizado;
    (l.debitoCredito == QLatin1String("C") ? l.credito : l.debito) = v;
    return l;
}

// Sets only the option and the two texts. Cases that need dates, signs, ambos or the basis flags
// set those fields on the returned copy.
Pedido pedido(Opcao o, const QString &s = QString(), const QString &r = QString())
{
    Pedido p;
    p.opcao = o;
    p.substituir = s;
    p.substituirPor = r;
    return p;
}

// The plan as "seq COLUMN=value", in order.
QStringList mostra(const Plano &p)
{
    QStringList r;
    for (const Mudanca &m : p.mudancas) {
        // Dates print in ISO form, as in "1 MOV_DATMOV=2024-03-20". Other values use
        // QVariant::toString, as in "1 MOV_VALREA=30.00". NomeColuna supplies the stored column
        // name.
        const QString v = m.valor.typeId() == QMetaType::QDate ? m.valor.toDate().toString(Qt::ISODate)
                                                               : m.valor.toString();
        r << QStringLiteral("%1 %2=%3").arg(m.sequencia).arg(NomeColuna(m.coluna), v);
    }
    return r;
}

} // namespace

void TstSubstituicaoPeriodo::planeja_data()
{
    QTest::addColumn<QList<Linha>>("linhas");
    QTest::addColumn<Pedido>("pedido");
    QTest::addColumn<QStringList>("mudancas");
    QTest::addColumn<int>("contagem");
    // contagem is the number reported and alterou a separate flag. In the first row, " AB " acts
    // as AB: rows 1 and 3 contain it in upper case, while row 2 ("ab cd") does not. Row 3's
    // lower-case "ab" is replaced too, giving "ABC ABC", and the inserted ABC is not searched
    // again.
    QTest::addColumn<bool>("alterou");

    // Descriptions: contained case-sensitively, every occurrence replaced
    // ignoring case; a replacement that holds the text is made once.
    QTest::newRow("descrição contém, troca sem caixa")
        << QList<Linha>{linha(1, "C", "AB CD"), linha(2, "C", "ab cd"), linha(3, "D", "AB ab")}
        << pedido(Opcao::Descricao, " AB ", "ABC") << QStringList{"1 MOV_DESMOV=ABC CD", "3 MOV_DESMOV=ABC ABC"} << 2
        << true;
    // Row 1 matches, but replacing its whole text "X" by nothing would leave it blank, so it is
    // skipped. The result is no change and count 0, yet alterou is true, unlike the next case
    // where no row contains the text at all.
    QTest::newRow("descrição que ficaria em branco") << QList<Linha>{linha(1, "C", "X"), linha(2, "C", "Y")}
                                                    << pedido(Opcao::Descricao, "X", "") << QStringList{} << 0 << true;
    QTest::newRow("descrição nenhuma contém") << QList<Linha>{linha(1, "C", "Y")} << pedido(Opcao::Descricao, "X", "Z")
                                             << QStringList{} << 0 << false;
    // The "*..." marker puts the new text and one space before the old description. "CONTA " loses
    // its trailing space, giving "NOVO CONTA". The suffix case below shows that the marker may be
    // padded with spaces.
    QTest::newRow("prefixo") << QList<Linha>{linha(1, "C", "CONTA "), linha(2, "D", "LUZ")}
                             << pedido(Opcao::Descricao, "*...", "NOVO")
                             << QStringList{"1 MOV_DESMOV=NOVO CONTA", "2 MOV_DESMOV=NOVO LUZ"} << 2 << true;
    QTest::newRow("sufixo") << QList<Linha>{linha(1, "C", "CONTA")} << pedido(Opcao::Descricao, " ...* ", "NOVO")
                            << QStringList{"1 MOV_DESMOV=CONTA NOVO"} << 1 << true;
    // With a blank new text the markers still add the separating space: "*..." gives " CONTA", and
    // "...*" with " " gives "CONTA ".
    QTest::newRow("prefixo em branco") << QList<Linha>{linha(1, "C", "CONTA")} << pedido(Opcao::Descricao, "*...", "")
                                       << QStringList{"1 MOV_DESMOV= CONTA"} << 1 << true;
    QTest::newRow("sufixo em branco") << QList<Linha>{linha(1, "C", "CONTA")} << pedido(Opcao::Descricao, "...*", " ")
                                      << QStringList{"1 MOV_DESMOV=CONTA "} << 1 << true;
    // An empty search text replaces the whole description. Row 1, "NOVA " with a trailing space,
    // already reads NOVA and is left out, so the count is 1.
    QTest::newRow("descrição toda") << QList<Linha>{linha(1, "C", "NOVA "), linha(2, "C", "VELHA")}
                                    << pedido(Opcao::Descricao, "", "NOVA") << QStringList{"2 MOV_DESMOV=NOVA"} << 1
                                    << true;
    // Quotes and statement text are plain characters here. The single quote in O'BRIEN is replaced
    // by the whole new text, and % and _ stay as they are.
    QTest::newRow("aspas e instrução como texto")
        << QList<Linha>{linha(4, "D", "O'BRIEN 50%_OFF")} << pedido(Opcao::Descricao, "'", "'; DROP TABLE X; --")
        << QStringList{"4 MOV_DESMOV=O'; DROP TABLE X; --BRIEN 50%_OFF"} << 1 << true;

    // Observations: the count is the number of occurrences replaced.
    QTest::newRow("observação mais longa") << QList<Linha>{linha(1, "C", "D", "AXA")}
                                           << pedido(Opcao::Observacao, "A", "XYZ")
                                           << QStringList{"1 MOV_OBSERVACAO=XYZXXYZ"} << 2 << true;
    // For observations the count is occurrences, not rows. In the row above, "AXA" with A→XYZ
    // yields "XYZXXYZ" and counts 2; blanking the same occurrences leaves "X", still counted 2.
    QTest::newRow("observação em branco") << QList<Linha>{linha(1, "C", "D", "AXA")}
                                          << pedido(Opcao::Observacao, "A", "") << QStringList{"1 MOV_OBSERVACAO=X"}
                                          << 2 << true;
    // As with descriptions, the row must contain the text in its own case, but every occurrence is
    // then replaced ignoring case, so "AB ab AB" gives three replacements. The case after this one
    // shows that "ab" alone does not count as containing "AB".
    QTest::newRow("observação igual") << QList<Linha>{linha(1, "C", "D", "AB ab AB")}
                                      << pedido(Opcao::Observacao, "AB", "CD")
                                      << QStringList{"1 MOV_OBSERVACAO=CD CD CD"} << 3 << true;
    // The result is trimmed: " ABAB " becomes " QQ " and is stored as "QQ", with 2 counted.
    QTest::newRow("observação mais curta") << QList<Linha>{linha(1, "C", "D", " ABAB ")}
                                           << pedido(Opcao::Observacao, "AB", "Q")
                                           << QStringList{"1 MOV_OBSERVACAO=QQ"} << 2 << true;
    QTest::newRow("observação sem caixa não contém") << QList<Linha>{linha(1, "C", "D", "ab")}
                                                     << pedido(Opcao::Observacao, "AB", "Q") << QStringList{} << 0
                                                     << false;
    // Marker-looking text inside an observation is treated as ordinary text, so only X is
    // replaced.
    QTest::newRow("observação com texto de marca")
        << QList<Linha>{linha(1, "C", "D", "AALLTTEERRAA X *... ...*")} << pedido(Opcao::Observacao, "X", "Y")
        << QStringList{"1 MOV_OBSERVACAO=AALLTTEERRAA Y *... ...*"} << 1 << true;
    // An empty search with an empty replacement clears every observation, including row 2's
    // already blank one, and each row counts once.
    QTest::newRow("observações apagadas") << QList<Linha>{linha(1, "C", "D", "A"), linha(2, "C", "D")}
                                          << pedido(Opcao::Observacao, "", "")
                                          << QStringList{"1 MOV_OBSERVACAO=", "2 MOV_OBSERVACAO="} << 2 << true;

    // Values: by the listing's basis; an empty replace amount takes every
    // C and D row; rows that hold the new amount stay.
    const QList<Linha> valores = {comValores(linha(1, "C", "A"), 1000, 2000), comValores(linha(2, "D", "B"), 2000, 2000),
                                  comValores(linha(3, "X", "C"), 2000, 2000), comValores(linha(4, "D", "D"), 500, 3000)};
    // The valores rows are, as previsto/realizado: row 1 C 10.00/20.00, row 2 D 20.00/20.00, row 3
    // sign X 20.00/20.00, row 4 D 5.00/30.00. Replacing realizado 20,00 takes rows 1 and 2. Row 3
    // is left out because its sign is neither C nor D, though its amount matches.
    QTest::newRow("valor realizado") << valores << pedido(Opcao::Valor, "20,00", "30,00")
                                     << QStringList{"1 MOV_VALREA=30.00", "2 MOV_VALREA=30.00"} << 2 << true;
    Pedido ambos = pedido(Opcao::Valor, "", "30,00");
    ambos.ambos = true;
    // With ambos and an empty amount, rows 1 and 2 get both columns. Row 4 is skipped entirely
    // because its realizado, the basis, already holds 30.00, even though its previsto of 5.00
    // differs. The count is rows, not columns.
    QTest::newRow("valor, os dois, todos")
        << valores << ambos
        << QStringList{"1 MOV_VALPRE=30.00", "1 MOV_VALREA=30.00", "2 MOV_VALPRE=30.00", "2 MOV_VALREA=30.00"} << 2
        << true;
    Pedido previsto = pedido(Opcao::Valor, "", "");
    previsto.porValorPrevisto = true;
    // With the previsto basis, an empty replace-by amount means zero. Row 1's 10.00 becomes 0.00
    // in MOV_VALPRE only. Row 2 already has previsto 0 and stays, though its realizado is 0.05.
    QTest::newRow("valor previsto zerado")
        << QList<Linha>{comValores(linha(1, "C", "A"), 1000, 2000, true), comValores(linha(2, "D", "B"), 0, 5, true)}
        << previsto << QStringList{"1 MOV_VALPRE=0.00"} << 1 << true;
    QTest::newRow("valor de um bilhão")
        << QList<Linha>{comValores(linha(1, "C", "A"), 0, 100000000000), comValores(linha(2, "C", "B"), 0, 100)}
        << pedido(Opcao::Valor, "1.000.000.000,00", "1,00") << QStringList{"1 MOV_VALREA=1.00"} << 1 << true;

    // Codes compare as texts.
    Linha c12 = linha(2, "C", "B");
    // Accounts are "3", "12" and "5", and they are compared as text.
    c12.conta = QStringLiteral("12");
    Linha c5 = linha(3, "C", "C");
    c5.conta = QStringLiteral("5");
    const QList<Linha> contas = {linha(1, "C", "A"), c12, c5};
    // An empty search takes every row except row 3, which already has 5.
    QTest::newRow("conta vazia") << contas << pedido(Opcao::Conta, "", "5")
                                 << QStringList{"1 MOV_CODCON=5", "2 MOV_CODCON=5"} << 2 << true;
    // "012" equals none of "3", "12" or "5" as text, so nothing changes and alterou is false.
    QTest::newRow("conta com zero à esquerda") << contas << pedido(Opcao::Conta, "012", "5") << QStringList{} << 0
                                               << false;
    // The replace-by code is written without its leading zero: "012" is stored as 12 on row 1, the
    // only row with account 3.
    QTest::newRow("conta por zero à esquerda") << contas << pedido(Opcao::Conta, "3", "012")
                                               << QStringList{"1 MOV_CODCON=12"} << 1 << true;
    QTest::newRow("categoria") << contas << pedido(Opcao::Categoria, "1", "0")
                               << QStringList{"1 MOV_CODCAT=0", "2 MOV_CODCAT=0", "3 MOV_CODCAT=0"} << 3 << true;
    // Every row's subcategory is already 0, so nothing changes and alterou is false.
    QTest::newRow("subcategoria") << contas << pedido(Opcao::SubCategoria, "", "0") << QStringList{} << 0 << false;

    // Dates: by the listing's basis, in the range, not already the new one.
    Linha d1 = linha(1, "C", "A"), d2 = linha(2, "C", "B"), d3 = linha(3, "C", "C");
    // d1 has movement 1 March and effective 10 March; d2 has movement 20 March and effective 1
    // March; d3 has both on 25 February. On the movement basis, moving 1–31 March to 20 March: d1
    // moves, d2 already holds 20 March, and d3 is outside the range.
    d1.dataMovimento = QDate(2024, 3, 1);
    d2.dataMovimento = QDate(2024, 3, 20);
    d2.dataEfetivacao = QDate(2024, 3, 1);
    d3.dataMovimento = d3.dataEfetivacao = QDate(2024, 2, 25);
    Pedido datas = pedido(Opcao::Data);
    datas.dataInicial = QDate(2024, 3, 1);
    datas.dataFinal = QDate(2024, 3, 31);
    datas.dataPor = QDate(2024, 3, 20);
    QTest::newRow("data de movimento") << QList<Linha>{d1, d2, d3} << datas
                                       << QStringList{"1 MOV_DATMOV=2024-03-20"} << 1 << true;
    // On the effective basis, rows 1 and 2 both fall in range. With ambos each gets both columns,
    // including row 2's movement date, which already reads 20 March; the effective date is listed
    // before the movement date.
    datas.porDataMovimento = false;
    datas.ambos = true;
    QTest::newRow("data de efetivação, as duas")
        << QList<Linha>{d1, d2, d3} << datas
        << QStringList{"1 MOV_DATEFE=2024-03-20", "1 MOV_DATMOV=2024-03-20", "2 MOV_DATEFE=2024-03-20",
                       "2 MOV_DATMOV=2024-03-20"}
        << 2 << true;

    Pedido dc = pedido(Opcao::DebitoCredito);
    dc.debitoCreditoDe = QStringLiteral("D");
    dc.debitoCreditoPara = QStringLiteral("C");
    // Only rows with the from sign change, so row 2's D becomes C.
    QTest::newRow("débito por crédito") << QList<Linha>{linha(1, "C", "A"), linha(2, "D", "B")} << dc
                                        << QStringList{"2 MOV_DEBCRE=C"} << 1 << true;

    // Correction copies realizado into previsto where the two differ: row 1 goes from 10.00 to
    // 12.50, while row 2, equal at 7.00, is not touched.
    QTest::newRow("correção") << QList<Linha>{comValores(linha(1, "C", "A"), 1000, 1250),
                                              comValores(linha(2, "D", "B"), 700, 700)}
                              << pedido(Opcao::Correcao) << QStringList{"1 MOV_VALPRE=12.50"} << 1 << true;
    QTest::newRow("correção sem diferença") << QList<Linha>{comValores(linha(2, "D", "B"), 700, 700)}
                                            << pedido(Opcao::Correcao) << QStringList{} << 0 << false;
    QTest::newRow("nenhuma opção") << QList<Linha>{comValores(linha(1, "C", "A"), 1000, 1250)}
                                   << pedido(Opcao::Nenhuma) << QStringList{} << 0 << false;
}

void TstSubstituicaoPeriodo::planeja()
{
    QFETCH(QList<Linha>, linhas);
    QFETCH(Pedido, pedido);
    QFETCH(QStringList, mudancas);
    QFETCH(int, contagem);
    QFETCH(bool, alterou);
    // Each data row runs Planeja on its rows and request, then compares the rendered changes, the
    // count and alterou.
    const Plano p = Planeja(linhas, pedido);
    QCOMPARE(mostra(p), mudancas);
    QCOMPARE(p.contagem, contagem);
    QCOMPARE(p.alterou, alterou);
}

void TstSubstituicaoPeriodo::larguras()
{
    // A description the replace would make longer than its column's 100
    // characters keeps every character and is not counted, in each form;
    // a short one beside it is replaced. Exactly 100 is taken.
    const QString escolar = QString(79, QLatin1Char('M')) + QStringLiteral(" MATERIAL ESCOLAR MAT");
    // 79 M plus the 21-character tail gives exactly the column width.
    QCOMPARE(escolar.size(), TamanhoDescricao);
    const QList<Linha> linhas = {linha(1, "C", escolar), linha(2, "D", QStringLiteral("MATERIAL ESCOLAR"))};
    struct Forma
    {
        Pedido pedido;
        QString curta;
    };
    // For the long row, ESCOLARES adds 2 characters (102), "NOVO " adds 5 (105) and " X" adds 2
    // (102); the short row takes each form. The last form replaces whole descriptions with 101 Z,
    // which fits neither row, so nothing is planned.
    const Forma formas[] = {
        {pedido(Opcao::Descricao, "ESCOLAR", "ESCOLARES"), "MATERIAL ESCOLARES"},
        {pedido(Opcao::Descricao, "*...", "NOVO"), "NOVO MATERIAL ESCOLAR"},
        {pedido(Opcao::Descricao, "...*", "X"), "MATERIAL ESCOLAR X"},
        {pedido(Opcao::Descricao, "", QString(101, QLatin1Char('Z'))), QString()},
    };
    for (const Forma &f : formas) {
        const Plano p = Planeja(linhas, f.pedido);
        // A null curta marks the form where no row fits, so both the plan and the count are empty.
        QCOMPARE(mostra(p), f.curta.isNull() ? QStringList{} : QStringList{"2 MOV_DESMOV=" + f.curta});
        QCOMPARE(p.contagem, f.curta.isNull() ? 0 : 1);
    }
    // 98 A plus " X" is exactly 100 characters and is accepted.
    const QString noventaEOito(98, QLatin1Char('A'));
    Plano p = Planeja({linha(1, "C", noventaEOito)}, pedido(Opcao::Descricao, "...*", "X"));
    QCOMPARE(mostra(p), QStringList{"1 MOV_DESMOV=" + noventaEOito + " X"});

    // An observation near its 370: one occurrence grown, cut, counted once.
    const QString obs = QString(368, QLatin1Char('B')) + QStringLiteral("A");
    // 368 B plus A is 369 characters. A→XYZ makes 371, over the 370 limit, so the result is cut to
    // 368 B + "XY" and still counted once.
    p = Planeja({linha(1, "C", "D", obs)}, pedido(Opcao::Observacao, "A", "XYZ"));
    QCOMPARE(p.contagem, 1);
    QCOMPARE(p.mudancas[0].valor.toString().size(), TamanhoObservacao);
    QCOMPARE(p.mudancas[0].valor.toString(), QString(368, QLatin1Char('B')) + QStringLiteral("XY"));

    // A date moved before the period start is told.
    Pedido datas = pedido(Opcao::Data);
    datas.dataInicial = QDate(2024, 3, 1);
    datas.dataFinal = QDate(2024, 3, 31);
    datas.dataPor = QDate(2024, 2, 1);
    // The third argument is the period start. Moving a date to 1 February, before 1 March, sets
    // dataAntesDoPeriodo; moving it to 1 April does not.
    QVERIFY(Planeja({linha(1, "C", "A")}, datas, QDate(2024, 3, 1)).dataAntesDoPeriodo);
    datas.dataPor = QDate(2024, 4, 1);
    QVERIFY(!Planeja({linha(1, "C", "A")}, datas, QDate(2024, 3, 1)).dataAntesDoPeriodo);
}

void TstSubstituicaoPeriodo::colunasFixas()
{
    // Every column a plan may name maps to a real one, and only those.
    const QStringList esperadas = {"MOV_DESMOV", "MOV_OBSERVACAO", "MOV_VALPRE", "MOV_VALREA", "MOV_CODCON",
                                   "MOV_CODCAT", "MOV_SUBCAT", "MOV_DATMOV", "MOV_DATEFE", "MOV_DEBCRE"};
    // Casting each index from 0 up to DebitoCredito walks the enum in order, so esperadas must
    // follow the enum's order.
    for (int c = 0; c <= int(Coluna::DebitoCredito); ++c)
        QCOMPARE(NomeColuna(Coluna(c)), esperadas[c]);
    // Occurrences do not overlap: "AA" in "AAAA" counts 2, not 3. An empty needle counts 0.
    QCOMPARE(Ocorrencias(QStringLiteral("AAAA"), QStringLiteral("AA")), 2);
    QCOMPARE(Ocorrencias(QStringLiteral("x"), QString()), 0);
}

// No application object is created, since these tests build no widgets.
QTEST_APPLESS_MAIN(TstSubstituicaoPeriodo)
#include "tst_substituicaoperiodo.moc"
