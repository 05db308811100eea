// The receipt listing's rules: the completion of the ranges as fields are
// left and again before a run, the ORDER BY from the grid's hint, the
// statement's rows on a small fixture by filter and by sort caption (with
// quotes, wildcards and injection strings in the word fields), a number
// past 32 bits, an empty result, and the filter lines of the report and of
// the spreadsheet with their runs of blanks.

#include "relacaoteste.h"

#include "receipts/relacaorecibos.h"
#include "receipts/relacaorecibostexts.h"

#include <QSqlQuery>
#include <QTest>

using RelacaoRecibos::Filtro;

// Tests that run statements build a fresh RelacaoTeste each time and call criaRecibos to get five
// receipts numbered 1 to 5. The other tests work on Filtro strings alone.
class TstRelacaoRecibos : public QObject
{
    Q_OBJECT

private slots:
    void numeroFinal_data();
    void numeroFinal();
    void valores_data();
    void valores();
    void faixasAntesDaExecucao_data();
    void faixasAntesDaExecucao();
    void ordemPelaDica_data();
    void ordemPelaDica();
    void comandoSoComValoresLigados();
    void linhasPorFiltro_data();
    void linhasPorFiltro();
    void linhasPorOrdem_data();
    void linhasPorOrdem();
    void injecaoNaoAlteraNada();
    void pecasDoRelatorio_data();
    void pecasDoRelatorio();
    void linhasDaPlanilha_data();
    void linhasDaPlanilha();
};

void TstRelacaoRecibos::numeroFinal_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("inicialDepois");
    QTest::addColumn<QString>("finalDepois");
    QTest::addColumn<bool>("menor");
    // The second argument of SaiNumeroFinal is the counter, 7 here. With both fields empty, the
    // range becomes 1 to 7.
    QTest::newRow("both empty: 1 and the counter") << "" << "" << "1" << "7" << false;
    QTest::newRow("final alone") << "" << "5" << "1" << "5" << false;
    QTest::newRow("initial alone") << "3" << "" << "3" << "3" << false;
    QTest::newRow("final below initial") << "10" << "9" << "10" << "9" << true;
    QTest::newRow("initial 9 final 10") << "9" << "10" << "9" << "10" << false;
    // A 0 counts as empty, so 0 and 0 become 1 and the counter.
    QTest::newRow("zeros") << "0" << "0" << "1" << "7" << false;
    // A final of 0 under an initial of 4 returns true, the warning, yet the final still ends up as
    // the counter, 7.
    QTest::newRow("zero final: told, then the counter") << "4" << "0" << "4" << "7" << true;
    // An initial on its own is copied to the final exactly as typed, leading zeros included.
    QTest::newRow("leading zeros kept") << "0003" << "" << "0003" << "0003" << false;
    // A number past 32 bits is clamped to 2147483647, the largest 32-bit int, in whichever field
    // it appears.
    QTest::newRow("initial past 32 bits") << "99999999999" << "" << "2147483647" << "2147483647" << false;
    QTest::newRow("final past 32 bits") << "5" << "123456789012345678901234567890" << "5" << "2147483647" << false;
    // 4294967297 is clamped to 2147483647, which is above 5, so the warning is given and the final
    // keeps 5.
    QTest::newRow("past 32 bits against a small final") << "4294967297" << "5" << "2147483647" << "5" << true;
}

void TstRelacaoRecibos::numeroFinal()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    Filtro f;
    f.numeroInicial = inicial;
    f.numeroFinal = final;
    QFETCH(bool, menor);
    QCOMPARE(RelacaoRecibos::SaiNumeroFinal(f, 7), menor);
    QTEST(f.numeroInicial, "inicialDepois");
    QTEST(f.numeroFinal, "finalDepois");
}

void TstRelacaoRecibos::valores_data()
{
    QTest::addColumn<bool>("saiInicial");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("inicialDepois");
    QTest::addColumn<QString>("finalDepois");
    // SaiValorInicial writes the initial with two decimals and copies it to the final when the
    // final is empty or lower. With 50 and 20, both become 50,00.
    QTest::newRow("initial 50, final empty") << true << "50" << "" << "50,00" << "50,00";
    QTest::newRow("initial 50, final 20") << true << "50" << "20" << "50,00" << "50,00";
    QTest::newRow("initial 50, final 100") << true << "50" << "100" << "50,00" << "100,00";
    QTest::newRow("initial ,5 final 1.234,5") << true << ",5" << "1.234,5" << "0,50" << "1.234,50";
    // An empty initial leaves both fields untouched, so the final stays 3, unformatted.
    QTest::newRow("initial empty: nothing") << true << "" << "3" << "" << "3";
    // SaiValorFinal with no initial sets the initial to 0,00 and formats the final.
    QTest::newRow("final alone") << false << "" << "80" << "0,00" << "80,00";
    // A final below the initial takes the initial's text as typed, 50 rather than 50,00, and this
    // handler does not reformat the initial.
    QTest::newRow("final below initial takes its text") << false << "50" << "20" << "50" << "50";
    QTest::newRow("final above") << false << "50" << "70,5" << "50" << "70,50";
    // An empty final leaves both fields untouched.
    QTest::newRow("final empty: nothing") << false << "50" << "" << "50" << "";
}

void TstRelacaoRecibos::valores()
{
    QFETCH(bool, saiInicial);
    Filtro f;
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    f.valorInicial = inicial;
    f.valorFinal = final;
    if (saiInicial)
        RelacaoRecibos::SaiValorInicial(f);
    else
        RelacaoRecibos::SaiValorFinal(f);
    QTEST(f.valorInicial, "inicialDepois");
    QTEST(f.valorFinal, "finalDepois");
}

void TstRelacaoRecibos::faixasAntesDaExecucao_data()
{
    QTest::addColumn<QStringList>("antes");   // ni, nf, vi, vf
    QTest::addColumn<QStringList>("depois");
    QTest::newRow("nothing filled stays so") << QStringList{"", "", "", ""} << QStringList{"", "", "", ""};
    // These rows stand for fields whose leave handler never ran. CompletaFaixas completes them the
    // way the handlers would: the final number from the initial, 1 for a lone final, and amounts
    // as in valores.
    QTest::newRow("initial number never left") << QStringList{"3", "", "", ""} << QStringList{"3", "3", "", ""};
    QTest::newRow("final number alone") << QStringList{"", "4", "", ""} << QStringList{"1", "4", "", ""};
    QTest::newRow("initial amount never left") << QStringList{"", "", "50", ""}
                                               << QStringList{"", "", "50,00", "50,00"};
    QTest::newRow("final amount alone") << QStringList{"", "", "", "80"} << QStringList{"", "", "0,00", "80,00"};
}

void TstRelacaoRecibos::faixasAntesDaExecucao()
{
    QFETCH(QStringList, antes);
    Filtro f;
    f.numeroInicial = antes[0];
    f.numeroFinal = antes[1];
    f.valorInicial = antes[2];
    f.valorFinal = antes[3];
    // Unlike SaiNumeroFinal with both fields empty, CompletaFaixas leaves an untouched range
    // empty, and the counter 9 appears in none of these rows.
    RelacaoRecibos::CompletaFaixas(f, 9);
    QFETCH(QStringList, depois);
    QCOMPARE((QStringList{f.numeroInicial, f.numeroFinal, f.valorInicial, f.valorFinal}), depois);
}

void TstRelacaoRecibos::ordemPelaDica_data()
{
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("termo");
    // Every caption of every language gives its row's term.
    for (const RelacaoRecibosTexts::TermoOrdem &o : RelacaoRecibosTexts::Ordens) {
        // The captions are C strings read as UTF-8 because they carry accents. The term is plain
        // Latin-1.
        const char *legendas[] = {o.legendas.p, o.legendas.i, o.legendas.e, o.legendas.f, o.legendas.t};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%s %d", o.termo, i) << QString::fromUtf8(legendas[i]) << QString::fromLatin1(o.termo);
    }
    // The image column's same grid order reads opposite terms in English
    // and Portuguese, as the captions say.
    QTest::newRow("image ascending P") << QStringLiteral("Ordem Sem Imagem / Com Imagem") << " IMAGEM";
    QTest::newRow("image ascending I") << QStringLiteral("Order Without Image / With Image") << " IMAGEM desc";
    // Anything else cannot choose a column: newest first.
    QTest::newRow("unknown") << QStringLiteral("REC_VALOR; drop table RECIBO") << " REC_SEQUEN desc";
    QTest::newRow("empty") << QString() << " REC_SEQUEN desc";
}

void TstRelacaoRecibos::ordemPelaDica()
{
    QFETCH(QString, dica);
    QTEST(RelacaoRecibos::TermoOrdem(dica), "termo");
}

void TstRelacaoRecibos::comandoSoComValoresLigados()
{
    Filtro f = RelacaoTeste::ano2015();
    f.numeroInicial = QStringLiteral("12345");
    f.numeroFinal = QStringLiteral("67890");
    f.valorInicial = QStringLiteral("77,77");
    f.valorFinal = QStringLiteral("88,88");
    f.recebemos = QStringLiteral("ZZ'TOP");
    f.referente = QStringLiteral("QQ%");
    f.cidade = QStringLiteral("WW_");
    f.emitente = QStringLiteral("YY--");
    // Each typed value carries a distinctive marker, so searching the SQL text shows that none was
    // pasted in. The search for 2015 covers the dates as well.
    const RelacaoRecibos::Comando c = RelacaoRecibos::Sql(f, QStringLiteral("City in Ascending Order"));
    for (const char *typed : {"12345", "67890", "77", "88", "ZZ", "QQ", "WW", "YY", "2015"})
        QVERIFY2(!c.sql.contains(QLatin1String(typed)), typed);
    // The listing's column list leaves out REC_IMAGEM1.
    QVERIFY(!c.sql.contains(QLatin1String("REC_IMAGEM1,")));
    QVERIFY(c.sql.endsWith(QLatin1String(" order by REC_CIDADE")));
    QStringList nomes;
    for (const auto &p : c.parametros)
        nomes << p.first;
    // The parameters come in a fixed order: the dates first, then the numbers, the amounts and the
    // four words.
    QCOMPARE(nomes, (QStringList{"DATINI", "DATFIM", "NUMINI", "NUMFIM", "VALINI", "VALFIM", "RECEBEMOS",
                                 "REFERENTE", "CIDADE", "EMITENTE"}));
    QCOMPARE(c.parametros[0].second.metaType().id(), QMetaType::QDate);
    // The number is bound as an int, and the amount as text with a decimal point, so 77,77 becomes
    // 77.77.
    QCOMPARE(c.parametros[2].second, QVariant(12345));
    QCOMPARE(c.parametros[4].second.toString(), QStringLiteral("77.77"));
    // Words are wrapped in % for a contains search. The quote is kept as typed because it travels
    // as a bound value.
    QCOMPARE(c.parametros[6].second.toString(), QStringLiteral("%ZZ'TOP%"));
}

void TstRelacaoRecibos::linhasPorFiltro_data()
{
    QTest::addColumn<QStringList>("campos"); // name=value pairs applied to the whole of 2015
    QTest::addColumn<QString>("esperado");
    QTest::newRow("all") << QStringList{} << "5,4,3,2,1";
    QTest::newRow("march") << QStringList{"di=2015-03-01", "df=2015-03-31"} << "2,1";
    // A one-day range on 2015-04-01 finds receipt 3, so both ends of the date range are included.
    QTest::newRow("one day") << QStringList{"di=2015-04-01", "df=2015-04-01"} << "3";
    QTest::newRow("2016: empty") << QStringList{"di=2016-01-01", "df=2016-12-31"} << "";
    QTest::newRow("numbers 2 to 4") << QStringList{"ni=2", "nf=4"} << "4,3,2";
    QTest::newRow("initial number alone") << QStringList{"ni=3"} << "3";
    QTest::newRow("final number alone") << QStringList{"nf=2"} << "2,1";
    // A final past 32 bits is clamped rather than refused, so 2 to 99999999999 finds 2 to 5. An
    // initial past 32 bits finds nothing.
    QTest::newRow("final past 32 bits") << QStringList{"ni=2", "nf=99999999999"} << "5,4,3,2";
    QTest::newRow("initial past 32 bits") << QStringList{"ni=99999999999"} << "";
    // A final below the initial is kept and finds nothing.
    QTest::newRow("final below initial") << QStringList{"ni=4", "nf=2"} << "";
    // vi on its own is completed to the single amount 50,00, which matches only receipt 2.
    QTest::newRow("amount 50 alone") << QStringList{"vi=50"} << "2";
    QTest::newRow("amount up to 100") << QStringList{"vf=100"} << "4,2,1";
    QTest::newRow("amount 60 to 1.234,56") << QStringList{"vi=60", "vf=1.234,56"} << "5,4,3";
    QTest::newRow("payer with a quote") << QStringList{"rec=O'BRIEN"} << "3";
    QTest::newRow("purpose inside the text") << QStringList{"ref=CASA"} << "1";
    QTest::newRow("city") << QStringList{"cid=CAMP"} << "5,3,1";
    QTest::newRow("issuer") << QStringList{"emi=ANA"} << "3,1";
    QTest::newRow("all four words") << QStringList{"rec=O", "ref=ALUGUEL", "cid=CAMPINAS", "emi=ANAB"} << "3";
    // Typed % and _ are not escaped and act as LIKE wildcards, yet 50%_OFF still finds its own
    // receipt, 4.
    QTest::newRow("a typed % is a wildcard") << QStringList{"rec=%"} << "5,4,3,2,1";
    QTest::newRow("a typed _ is a wildcard") << QStringList{"rec=J_SE"} << "1";
    QTest::newRow("50%_OFF matches itself") << QStringList{"rec=50%_OFF"} << "4";
    // Matching is case-sensitive: CASA finds no payer, while casa finds receipt 5.
    QTest::newRow("case counts") << QStringList{"rec=CASA"} << "";
    QTest::newRow("lower case finds lower case") << QStringList{"rec=casa"} << "5";
    // Each injection string is matched as a plain word and finds nothing, and the run still
    // succeeds.
    QTest::newRow("quote injection in payer") << QStringList{"rec=' or 1=1 or REC_RECEBEMOS like '"} << "";
    QTest::newRow("quote injection in purpose") << QStringList{"ref=x'; delete from RECIBO; --"} << "";
    QTest::newRow("quote injection in city") << QStringList{"cid=') or ('a'='a"} << "";
    QTest::newRow("quote injection in issuer") << QStringList{"emi=%' or '1'='1"} << "";
    // Characters the column lacks, and a word longer than the column, give no rows instead of
    // failing the run.
    QTest::newRow("characters the column lacks") << QStringList{"rec=日本"} << "";
    QTest::newRow("a word longer than the city column") << QStringList{"cid=" + QString(170, QLatin1Char('C'))} << "";
}

namespace {

// aplica applies name=value items to a filter over 2015. section from field 1 keeps everything
// after the first =, so a value such as ' or 1=1 keeps its own =. Unknown names are ignored, and
// dates are read in ISO form.
Filtro aplica(const QStringList &campos)
{
    Filtro f = RelacaoTeste::ano2015();
    for (const QString &c : campos) {
        const QString nome = c.section(QLatin1Char('='), 0, 0);
        const QString valor = c.section(QLatin1Char('='), 1);
        if (nome == QLatin1String("di"))
            f.dataInicial = QDate::fromString(valor, Qt::ISODate);
        else if (nome == QLatin1String("df"))
            f.dataFinal = QDate::fromString(valor, Qt::ISODate);
        else if (nome == QLatin1String("ni"))
            f.numeroInicial = valor;
        else if (nome == QLatin1String("nf"))
            f.numeroFinal = valor;
        else if (nome == QLatin1String("vi"))
            f.valorInicial = valor;
        else if (nome == QLatin1String("vf"))
            f.valorFinal = valor;
        else if (nome == QLatin1String("rec"))
            f.recebemos = valor;
        else if (nome == QLatin1String("ref"))
            f.referente = valor;
        else if (nome == QLatin1String("cid"))
            f.cidade = valor;
        else if (nome == QLatin1String("emi"))
            f.emitente = valor;
    }
    return f;
}

} // namespace

void TstRelacaoRecibos::linhasPorFiltro()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    QFETCH(QStringList, campos);
    Filtro f = aplica(campos);
    // The filter is completed with counter 5, as before a real run, so a lone ni=3 becomes 3 to 3
    // and a lone nf=2 becomes 1 to 2.
    RelacaoRecibos::CompletaFaixas(f, 5);
    RelacaoRecibos::Relacao r;
    QString erro;
    // The number-descending caption fixes the order, so the expected lists read from 5 down to 1.
    QVERIFY2(RelacaoRecibos::Executa(t.m.dm.get(), f, QStringLiteral("Ordem Decrescente de Número do Recibo"), r, &erro),
             qPrintable(erro));
    // numeros joins the row numbers with commas to match the esperado strings.
    QTEST(RelacaoTeste::numeros(r), "esperado");
    // The rows carry what the columns hold.
    for (const RelacaoRecibos::Linha &l : r.linhas)
        if (l.numero == 5) {
            QCOMPARE(l.centavos, 123456);
            QCOMPARE(l.data, QDate(2015, 5, 2));
            QCOMPARE(l.recebemos, QStringLiteral("casa minuscula"));
            QVERIFY(l.imagem);
        }
}

void TstRelacaoRecibos::linhasPorOrdem_data()
{
    QTest::addColumn<QString>("dica");
    // imagens holds one S or N per row, for a receipt with or without an image.
    QTest::addColumn<QString>("numeros"); // empty: ties; the image flags tell
    QTest::addColumn<QString>("imagens");
    QTest::newRow("number ascending") << "Ordem Crescente de Número do Recibo" << "1,2,3,4,5" << "NSNNS";
    QTest::newRow("number descending I") << "Number in Descending Order" << "5,4,3,2,1" << "SNNSN";
    QTest::newRow("date descending") << "Ordem Decrescente de Data do Recibo" << "5,4,3,2,1" << "SNNSN";
    QTest::newRow("date ascending T") << "Data in Ordine Crescente" << "1,2,3,4,5" << "NSNNS";
    QTest::newRow("amount ascending") << "Ordem Crescente de Valor do Recibo" << "1,2,4,3,5" << "NSNNS";
    QTest::newRow("amount descending F") << "Valeur Par Ordre Décroissant" << "5,3,4,2,1" << "SNNSN";
    QTest::newRow("payer ascending E") << "´Recibí de´ en Orden Ascendente" << "4,1,2,3,5" << "NNSNS";
    QTest::newRow("purpose descending") << "Ordem Decrescente de Referente do Recibo" << "5,2,3,1,4" << "SSNNN";
    QTest::newRow("issuer ascending I") << "Issuer in Ascending Order" << "4,1,3,2,5" << "NNNSS";
    // Receipts tie within each image group, so only the flags are compared. Under the Portuguese
    // caption, receipts without an image come first; under the English caption for the same order,
    // those with an image come first.
    QTest::newRow("image P ascending: without first") << "Ordem Sem Imagem / Com Imagem" << "" << "NNNSS";
    QTest::newRow("image I ascending: with first") << "Order Without Image / With Image" << "" << "SSNNN";
    QTest::newRow("image E descending") << "Orden Sin Imagen / Con Imagen" << "" << "SSNNN";
}

void TstRelacaoRecibos::linhasPorOrdem()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    QFETCH(QString, dica);
    QFETCH(QString, numeros);
    RelacaoRecibos::Relacao r;
    QString erro;
    QVERIFY2(RelacaoRecibos::Executa(t.m.dm.get(), RelacaoTeste::ano2015(), dica, r, &erro), qPrintable(erro));
    if (!numeros.isEmpty())
        QCOMPARE(RelacaoTeste::numeros(r), numeros);
    QTEST(RelacaoTeste::imagens(r), "imagens");
    // The statement went into the data module's listing query.
    QCOMPARE(t.m.dm->qry_ReciboImpressao->rowCount(), 5);
}

void TstRelacaoRecibos::injecaoNaoAlteraNada()
{
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    // Each attack string either closes a quote, starts another statement or concatenates a
    // subquery.
    const QStringList ataques = {"'; delete from RECIBO; --", "x' or '1'='1", "\\'); drop table RECIBO; --",
                                 "' || (select first 1 REC_SEQUEN from RECIBO) || '"};
    for (const QString &a : ataques) {
        // Each attack is tried in each of the four word fields in turn, with alvos picking the
        // field by index.
        for (int campo = 0; campo < 4; ++campo) {
            Filtro f = RelacaoTeste::ano2015();
            QString *alvos[] = {&f.recebemos, &f.referente, &f.cidade, &f.emitente};
            *alvos[campo] = a;
            RelacaoRecibos::Relacao r;
            QString erro;
            // An empty hint runs with the default order. The run must succeed and return no rows.
            QVERIFY2(RelacaoRecibos::Executa(t.m.dm.get(), f, QString(), r, &erro), qPrintable(a + erro));
            QCOMPARE(r.rowCount(), 0);
        }
    }
    // After all sixteen runs the table still holds receipts 1 to 5, so nothing was deleted or
    // dropped.
    QCOMPARE(t.numerosArmazenados(), (QList<qint64>{1, 2, 3, 4, 5}));
}

void TstRelacaoRecibos::pecasDoRelatorio_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("cheio");
    QTest::addColumn<QStringList>("pecas");
    // The amount 1234,5 comes out as 1.234,50. The dates always print because filtroLinhas always
    // sets them.
    QTest::newRow("P filled") << "P" << true
                              << QStringList{"Número 2 à 40", "Data 01/03/2015 à 31/12/2015", "Valor 1.234,50 à 2.000,00",
                                             "Recebemos de JOSE", "Referente à CASA", "Cidade CAMPINAS",
                                             "Emitente ANA"};
    // An empty number piece keeps its trailing blank, Número followed by a space, while the other
    // empty pieces end at their label.
    QTest::newRow("P empty") << "P" << false
                             << QStringList{"Número ", "Data 01/03/2015 à 31/12/2015", "Valor", "Recebemos de",
                                            "Referente à", "Cidade", "Emitente"};
    QTest::newRow("I filled") << "I" << true
                              << QStringList{"Number 2 to 40", "Date 01/03/2015 to 31/12/2015",
                                             "Amount 1.234,50 to 2.000,00", "Received From JOSE",
                                             "For Payment of CASA", "City CAMPINAS", "Issuer ANA"};
    // Spanish labels the purpose Por. Each language has its own joining word: à, to, a, au and al.
    QTest::newRow("E filled: Por and a blank") << "E" << true
                                               << QStringList{"Número 2 a 40", "Fecha 01/03/2015 a 31/12/2015",
                                                              "Valor 1.234,50 a 2.000,00", "Recibí de JOSE", "Por CASA",
                                                              "Ciudad CAMPINAS", "Emisor ANA"};
    QTest::newRow("F empty") << "F" << false
                             << QStringList{"Numéro ", "Date 01/03/2015 au 31/12/2015", "Valeur", "Reçu de M",
                                            "Se Référant à", "Ville", "Émetteur"};
    QTest::newRow("T filled") << "T" << true
                              << QStringList{"Numero 2 a 40", "Data 01/03/2015 al 31/12/2015",
                                             "Valore 1.234,50 a 2.000,00", "Ricevuto da JOSE", "Per CASA",
                                             "Città CAMPINAS", "Emittente ANA"};
}

namespace {

// Dates are set in both cases, so only the other fields differ between the filled and empty
// filters.
Filtro filtroLinhas(bool cheio)
{
    Filtro f;
    f.dataInicial = QDate(2015, 3, 1);
    f.dataFinal = QDate(2015, 12, 31);
    if (cheio) {
        f.numeroInicial = QStringLiteral("2");
        f.numeroFinal = QStringLiteral("40");
        f.valorInicial = QStringLiteral("1234,5");
        f.valorFinal = QStringLiteral("2.000,00");
        f.recebemos = QStringLiteral("JOSE");
        f.referente = QStringLiteral("CASA");
        f.cidade = QStringLiteral("CAMPINAS");
        f.emitente = QStringLiteral("ANA");
    }
    return f;
}

// b returns n blanks and is used to spell out the runs of spaces between spreadsheet pieces.
QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

void TstRelacaoRecibos::pecasDoRelatorio()
{
    QFETCH(QString, idioma);
    QFETCH(bool, cheio);
    QTEST(RelacaoRecibos::PecasFiltroRelatorio(filtroLinhas(cheio), idioma), "pecas");
}

void TstRelacaoRecibos::linhasDaPlanilha_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("cheio");
    QTest::addColumn<QStringList>("linhas");
    // The spreadsheet puts the seven pieces on three lines, separated by runs of 85 blanks; the
    // empty lines use 120 and 136 instead. Whether a piece starts with its own blank depends on
    // the language and on whether the filter is filled, as each row spells out.
    QTest::newRow("P filled") << "P" << true
                              << QStringList{"Número 2 à 40" + b(85) + " Data 01/03/2015 à 31/12/2015" + b(85)
                                                 + " Valor 1.234,50 à 2.000,00",
                                             "Recebemos de JOSE" + b(110) + " Referente à CASA" + b(85),
                                             " Cidade CAMPINAS" + b(85) + " Emitente ANA"};
    QTest::newRow("P empty") << "P" << false
                             << QStringList{"Número " + b(85) + " Data 01/03/2015 à 31/12/2015" + b(85) + " Valor",
                                            "Recebemos de" + b(120) + " Referente à", "Cidade" + b(136) + " Emitente"};
    QTest::newRow("I filled") << "I" << true
                              << QStringList{"Number 2 to 40" + b(85) + " Date 01/03/2015 to 31/12/2015" + b(85)
                                                 + " Amount 1.234,50 to 2.000,00",
                                             " Received From JOSE" + b(110) + " For Payment of CASA" + b(85),
                                             "City CAMPINAS" + b(85) + " Issuer ANA"};
    QTest::newRow("E filled") << "E" << true
                              << QStringList{"Número 2 a 40" + b(85) + " Fecha 01/03/2015 a 31/12/2015" + b(85)
                                                 + " Valor 1.234,50 a 2.000,00",
                                             " Recibí de JOSE" + b(110) + " Por CASA" + b(85),
                                             "Ciudad CAMPINAS" + b(85) + " Emisor ANA"};
    QTest::newRow("F empty") << "F" << false
                             << QStringList{"Numéro " + b(85) + " Date 01/03/2015 au 31/12/2015" + b(85) + " Valeur",
                                            "Reçu de M" + b(120) + " Se Référant à", "Ville" + b(136) + " Émetteur"};
    QTest::newRow("T filled") << "T" << true
                              << QStringList{"Numero 2 a 40" + b(85) + " Data 01/03/2015 al 31/12/2015" + b(85)
                                                 + " Valore 1.234,50 a 2.000,00",
                                             " Ricevuto da JOSE" + b(110) + " Per CASA" + b(85),
                                             "Città CAMPINAS" + b(85) + " Emittente ANA"};
}

void TstRelacaoRecibos::linhasDaPlanilha()
{
    QFETCH(QString, idioma);
    QFETCH(bool, cheio);
    // The spreadsheet lines are built from the same filters as the report pieces, both taken from
    // filtroLinhas.
    QTEST(RelacaoRecibos::LinhasFiltroPlanilha(filtroLinhas(cheio), idioma), "linhas");
}

// Only a QCoreApplication is built, which is enough for the Qt SQL classes these tests use.
QTEST_GUILESS_MAIN(TstRelacaoRecibos)
#include "tst_relacaorecibos.moc"
