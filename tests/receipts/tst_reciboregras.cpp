// The receipt register's rules without a window or a database: the sort by
// title clicks with its captions, the checks of a save in their order, the
// value range of the find, the print question's words, and the printed
// receipt's texts (number, city-and-date line, payer, purpose and words).

#include "core/globals.h"
#include "receipts/recibo.h"
#include "receipts/relrecibo.h"

#include <QTest>

// Each slot pair is a Qt data-driven test: the _data slot fills a table of rows, and the plain
// slot runs once for each row, reading its columns with QFETCH. No window or database is opened.
class TstReciboRegras : public QObject
{
    Q_OBJECT

private slots:
    void cliquesNosTitulos_data();
    void cliquesNosTitulos();
    void verificacaoEmOrdem_data();
    void verificacaoEmOrdem();
    void faixaDeValor_data();
    void faixaDeValor();
    void palavraDaTecla_data();
    void palavraDaTecla();
    void numeroAlinhado_data();
    void numeroAlinhado();
    void linhaCidadeData_data();
    void linhaCidadeData();
    void linhasDoPagadorEReferente();
    void linhasDoExtenso_data();
    void linhasDoExtenso();
    void extensoArmazenado();
    void avisoSemExtenso_data();
    void avisoSemExtenso();
};

// A run of title clicks from a freshly opened register: after each click,
// the index, the caption in Portuguese and in English.
void TstReciboRegras::cliquesNosTitulos_data()
{
    QTest::addColumn<QList<int>>("cliques");
    QTest::addColumn<QString>("indice");
    QTest::addColumn<QString>("legendaP");
    QTest::addColumn<QString>("legendaI");

    QTest::newRow("Nº first click: ascending") << QList<int>{0} << "REC_SEQUEN_ASC"
        << "Ordem Crescente de Número do Recibo" << "Number in Ascending Order";
    QTest::newRow("Nº twice: descending") << QList<int>{0, 0} << "REC_SEQUEN_DESC"
        << "Ordem Decrescente de Número do Recibo" << "Number in Descending Order";
    QTest::newRow("Nº three times: ascending again") << QList<int>{0, 0, 0} << "REC_SEQUEN_ASC"
        << "Ordem Crescente de Número do Recibo" << "Number in Ascending Order";
    // Traced: clicking DATA (column 2) gives REC_DATA_ASC, then clicking Nº (column 0) gives
    // REC_SEQUEN_DESC. So a number click after another column's sort is expected to go descending.
    QTest::newRow("Nº after DATA: descending") << QList<int>{2, 0} << "REC_SEQUEN_DESC"
        << "Ordem Decrescente de Número do Recibo" << "Number in Descending Order";
    QTest::newRow("Nº after DATA twice: descending") << QList<int>{2, 2, 0} << "REC_SEQUEN_DESC"
        << "Ordem Decrescente de Número do Recibo" << "Number in Descending Order";
    QTest::newRow("image ascending") << QList<int>{1} << "IMAGEM_ASC"
        << "Ordem Sem Imagem / Com Imagem" << "Order Without Image / With Image";
    QTest::newRow("image descending") << QList<int>{1, 1} << "IMAGEM_DESC"
        << "Ordem Com Imagem / Sem Imagem" << "Order With Image / Without Image";
    QTest::newRow("date after number: ascending") << QList<int>{0, 2} << "REC_DATA_ASC"
        << "Ordem Crescente de Data do Recibo" << "Date in Ascending Order";
    QTest::newRow("value descending") << QList<int>{3, 3} << "REC_VALOR_DESC"
        << "Ordem Decrescente de Valor do Recibo" << "Amount in Descending Order";
    QTest::newRow("payer") << QList<int>{4} << "REC_RECEBEMOS_ASC"
        << "Ordem Crescente de Recebemos do Recibo" << "´Received from´ in Ascending Order";
    QTest::newRow("purpose descending") << QList<int>{5, 5} << "REC_REFERENTE_DESC"
        << "Ordem Decrescente de Referente do Recibo" << "´For Payment of´ in Descending Order";
    QTest::newRow("city") << QList<int>{6} << "REC_CIDADE_ASC"
        << "Ordem Crescente de Cidade do Recibo" << "City in Ascending Order";
    QTest::newRow("issuer twice") << QList<int>{7, 7} << "REC_EMITENTE_DESC"
        << "Ordem Decrescente de Emitente do Recibo" << "Issuer in Descending Order";
    // Unlike the number column, a payer click after a descending amount sort starts ascending, at
    // REC_RECEBEMOS_ASC.
    QTest::newRow("another column after one sorted descending: ascending") << QList<int>{3, 3, 4}
        << "REC_RECEBEMOS_ASC" << "Ordem Crescente de Recebemos do Recibo" << "´Received from´ in Ascending Order";
}

void TstReciboRegras::cliquesNosTitulos()
{
    QFETCH(QList<int>, cliques);
    QFETCH(QString, indice);
    QFETCH(QString, legendaP);
    QFETCH(QString, legendaI);
    QString atual;  // the dataset's index name: empty, the fetched order
    QString ordem;  // OrdemRecibo
    Recibo::Ordem o;
    // Each click is fed the index left by the click before, in both arguments, starting from two
    // empty strings as a fresh register does. Every row has at least one click, which reading o
    // after the loop and calling cliques.last() both need.
    for (int c : cliques) {
        o = Recibo::OrdemDoClique(c, atual, ordem);
        ordem = o.indice;
        atual = o.indice;
    }
    QCOMPARE(o.indice, indice);
    // The descendente flag must agree with the _DESC suffix of the index name, so the flag and the
    // name cannot drift apart.
    QCOMPARE(o.descendente, indice.endsWith(QLatin1String("_DESC")));
    // The caption depends only on the last clicked column and the direction, not on the clicks
    // that came before.
    const int coluna = cliques.last();
    QCOMPARE(Recibo::LegendaOrdem(coluna, o.descendente, QStringLiteral("P")), legendaP);
    QCOMPARE(Recibo::LegendaOrdem(coluna, o.descendente, QStringLiteral("I")), legendaI);
    // The acute accent is the character U+00B4.
    if (legendaI.startsWith(QChar(0x00B4)))
        QVERIFY(Recibo::LegendaOrdem(coluna, o.descendente, QStringLiteral("I")).at(0).unicode() == 0xB4);
}

void TstReciboRegras::verificacaoEmOrdem_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("recebemos");
    QTest::addColumn<QString>("referente");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("emitente");
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("mensagemP");
    QTest::addColumn<QString>("mensagemF");

    // v and x are filler that passes its own check, so each row leaves empty only the field it
    // means to test.
    const QString v = QStringLiteral("10,00");
    const QString x = QStringLiteral("X");
    // Every field is empty, yet the value is the one reported. The checks run value, payer,
    // purpose, city and issuer in that order, and only the first failing field comes back.
    QTest::newRow("zero value first, all else empty") << "0,00" << "" << "" << "" << ""
        << int(Recibo::Campo::Valor) << "Valor do Recibo Inválido" << "Valeur de Récépissé\rNon Valide";
    QTest::newRow("empty value") << "" << x << x << x << x << int(Recibo::Campo::Valor)
        << "Valor do Recibo Inválido" << "Valeur de Récépissé\rNon Valide";
    QTest::newRow("value beyond NUMERIC(14,2)") << "1.000.000.000.000,00" << x << x << x << x
        << int(Recibo::Campo::Valor) << "Valor do Recibo Inválido" << "Valeur de Récépissé\rNon Valide";
    QTest::newRow("largest value passes") << "999.999.999.999,99" << x << x << x << x
        << int(Recibo::Campo::Nenhum) << "" << "";
    QTest::newRow("payer before purpose") << v << "" << "" << "" << "" << int(Recibo::Campo::Recebemos)
        << "Preencher o Campo\r´Recebemos de´" << "Remplir ´Reçu de M´";
    QTest::newRow("purpose before city") << v << x << "" << "" << "" << int(Recibo::Campo::Referente)
        << "Preencher o Campo ´Referente à´" << "Remplir ´Se Référant à´";
    QTest::newRow("city before issuer") << v << x << x << "" << "" << int(Recibo::Campo::Cidade)
        << "Preencher o Campo Cidade" << "Remplir ´Ville´";
    QTest::newRow("issuer") << v << x << x << x << "" << int(Recibo::Campo::Emitente)
        << "Preencher o Campo Emitente" << "Remplir ´Émetteur´";
    // A single blank counts as filled, so the checks look for empty strings without trimming them.
    QTest::newRow("a blank is not empty") << "1.234,56" << " " << " " << " " << " " << int(Recibo::Campo::Nenhum)
        << "" << "";
}

void TstReciboRegras::verificacaoEmOrdem()
{
    QFETCH(QString, valor);
    QFETCH(QString, recebemos);
    QFETCH(QString, referente);
    QFETCH(QString, cidade);
    QFETCH(QString, emitente);
    QFETCH(int, campo);
    QFETCH(QString, mensagemP);
    QFETCH(QString, mensagemF);
    Recibo::Dados d;
    d.valor = valor;
    d.recebemos = recebemos;
    d.referente = referente;
    d.cidade = cidade;
    d.emitente = emitente;
    // Only the Portuguese result's field is compared. The French call checks just the message,
    // whose \r is part of the expected text.
    const Recibo::Verificacao p = Recibo::Verifica(d, QStringLiteral("P"));
    QCOMPARE(int(p.campo), campo);
    QCOMPARE(p.mensagem, mensagemP);
    QCOMPARE(Recibo::Verifica(d, QStringLiteral("F")).mensagem, mensagemF);
}

void TstReciboRegras::faixaDeValor_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("inicialDepois");
    QTest::addColumn<QString>("finalDepois");
    QTest::addColumn<bool>("aviso");

    // A final of 0 or empty turns the search into one exact amount by copying the initial. Both
    // strings come back with two decimals, so 10,5 becomes 10,50.
    QTest::newRow("final 0: one exact amount") << "10" << "0" << "10,00" << "10,00" << false;
    QTest::newRow("final empty: one exact amount") << "10,5" << "" << "10,50" << "10,50" << false;
    // A final below the initial makes AjustaFaixaValor return true, the warning, and both strings
    // stay as typed.
    QTest::newRow("final below: warned, kept") << "10,00" << "5,00" << "10,00" << "5,00" << true;
    // Missing digits are filled in: ,5 becomes 0,50 and 1.000,1 becomes 1.000,10.
    QTest::newRow("a range") << ",5" << "1.000,1" << "0,50" << "1.000,10" << false;
    // As text, 99.999.999,99 would sort after 100.000.000,00 because 9 is above 1. The absence of
    // a warning here shows the two are compared as amounts.
    QTest::newRow("above 100 000 000 compares as amounts") << "99.999.999,99" << "100.000.000,00"
        << "99.999.999,99" << "100.000.000,00" << false;
}

void TstReciboRegras::faixaDeValor()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, inicialDepois);
    QFETCH(QString, finalDepois);
    QFETCH(bool, aviso);
    // The compares after the call see the adjusted text, so AjustaFaixaValor rewrites both strings
    // in place as well as returning the warning flag.
    QCOMPARE(Recibo::AjustaFaixaValor(inicial, final), aviso);
    QCOMPARE(inicial, inicialDepois);
    QCOMPARE(final, finalDepois);
}

void TstReciboRegras::palavraDaTecla_data()
{
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("palavra");
    // The case of the key does not matter (Y and S are upper case, s and n lower). A key that is
    // not the language's yes key gives the no word, as x gives NO in English.
    QTest::newRow("P s") << "s" << "P" << "SIM";
    QTest::newRow("P n") << "n" << "P" << "NÃO";
    QTest::newRow("I Y") << "Y" << "I" << "YES";
    QTest::newRow("I x") << "x" << "I" << "NO";
    QTest::newRow("E s") << "s" << "E" << "SÍ";
    QTest::newRow("F o") << "o" << "F" << "OUI";
    QTest::newRow("F n") << "n" << "F" << "NON";
    QTest::newRow("T S") << "S" << "T" << "SÌ";
    // For T, the expected no word is NON, the same word as for F.
    QTest::newRow("T n: the typed no word is NON") << "n" << "T" << "NON";
}

void TstReciboRegras::palavraDaTecla()
{
    QFETCH(QString, tecla);
    QFETCH(QString, idioma);
    QFETCH(QString, palavra);
    QCOMPARE(Recibo::PalavraDaTecla(tecla, idioma), palavra);
    // Whatever the language, its yes word is taken as yes.
    QCOMPARE(Recibo::RespostaSim(palavra), QStringList({"SIM", "YES", "SÍ", "OUI", "SÌ"}).contains(palavra));
}

void TstReciboRegras::numeroAlinhado_data()
{
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("texto");
    // The number is right-aligned in ten characters: 7 gets nine leading blanks and 12345 gets
    // five.
    QTest::newRow("one digit") << qint64(7) << "         7";
    QTest::newRow("five digits") << qint64(12345) << "     12345";
    // 2147483647, the largest 32-bit int, already fills all ten places, so no blank is added.
    QTest::newRow("ten digits: no padding") << qint64(2147483647) << "2147483647";
}

void TstReciboRegras::numeroAlinhado()
{
    QFETCH(qint64, numero);
    QFETCH(QString, texto);
    QCOMPARE(RelRecibo::NumeroAlinhado(numero), texto);
}

void TstReciboRegras::linhaCidadeData_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("linha");
    const QDate marco(2015, 3, 5);
    // Each language has its own layout and writes the month in capitals. The day always has two
    // digits.
    QTest::newRow("P") << "P" << marco << "CAMPINAS , 05  de  MARÇO  de  2015";
    QTest::newRow("I") << "I" << marco << "CAMPINAS , MARCH 05 , 2015";
    QTest::newRow("E") << "E" << marco << "CAMPINAS , 05  de  MARZO  de  2015";
    // French uses le and no comma, while Italian separates day, month and year with slashes.
    QTest::newRow("F") << "F" << QDate(2015, 8, 15) << "CAMPINAS  le  15  AOÛT  2015";
    QTest::newRow("T") << "T" << QDate(2015, 12, 31) << "CAMPINAS    31 / DICEMBRE / 2015";
    // The year is not padded, so 987 prints as 987, while day 1 still prints as 01.
    QTest::newRow("1 January, year in full") << "P" << QDate(987, 1, 1) << "CAMPINAS , 01  de  JANEIRO  de  987";
}

void TstReciboRegras::linhaCidadeData()
{
    QFETCH(QString, idioma);
    QFETCH(QDate, data);
    QFETCH(QString, linha);
    QCOMPARE(RelRecibo::LinhaCidadeData(QStringLiteral("CAMPINAS"), data, idioma), linha);
}

void TstReciboRegras::linhasDoPagadorEReferente()
{
    // oitenta is 80 letters, the width of one printed line in these expectations.
    const QString oitenta = QString(80, QLatin1Char('A'));
    // The payer is trimmed first: the two leading and two trailing blanks go, the 80 letters fill
    // line one, and BC moves to line two.
    const auto pagador = RelRecibo::LinhasRecebemos(QStringLiteral("  ") + oitenta + QStringLiteral("BC  "));
    QCOMPARE(pagador.first, oitenta);
    QCOMPARE(pagador.second, QStringLiteral("BC"));
    // A payer that fits on one line leaves the second line empty.
    QCOMPARE(RelRecibo::LinhasRecebemos(QStringLiteral(" CURTO ")).second, QString());
    // The purpose keeps its blanks.
    const auto referente = RelRecibo::LinhasReferente(QStringLiteral(" ") + oitenta);
    // The purpose is not trimmed, so it is one blank plus 80 letters, 81 characters in all. Line
    // one holds the blank and 79 letters, and the last letter goes to line two.
    QCOMPARE(referente.first, QStringLiteral(" ") + oitenta.left(79));
    QCOMPARE(referente.second, QStringLiteral("A"));
}

void TstReciboRegras::linhasDoExtenso_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("valex1");
    QTest::addColumn<QString>("valex2");
    QTest::addColumn<QString>("linha1");
    QTest::addColumn<QString>("linha2");
    // 123456 cents is 1.234,56. Its words run past one line, and the split falls after 68
    // characters, inside Centavos, leaving s. for line two.
    QTest::newRow("P computed, split at 68") << "P" << qint64(123456) << "" << ""
        << "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavo" << "s.";
    // Stored word lines are used as they are, even when they do not match the amount.
    QTest::newRow("P stored lines win") << "P" << qint64(123456) << "DOZE" << "" << "DOZE" << "";
    // 100000000 cents is 1.000.000,00, above the 999.999,99 limit for words, so both lines are
    // empty.
    QTest::newRow("P above 999.999,99: none") << "P" << qint64(100000000) << "" << "" << "" << "";
    // Words are computed only for Portuguese. English with no stored lines prints none.
    QTest::newRow("I empty stays empty") << "I" << qint64(123456) << "" << "" << "" << "";
    QTest::newRow("I stored") << "I" << qint64(100) << "ONE DOLLAR" << "ONLY" << "ONE DOLLAR" << "ONLY";
}

void TstReciboRegras::linhasDoExtenso()
{
    QFETCH(QString, idioma);
    QFETCH(qint64, centavos);
    QFETCH(QString, valex1);
    QFETCH(QString, valex2);
    QFETCH(QString, linha1);
    QFETCH(QString, linha2);
    ConteudoRecibo c;
    c.idioma = idioma;
    // Money::fromCents takes the amount in cents, so 123456 stands for 1.234,56.
    c.valor = Money::fromCents(centavos);
    c.extenso1 = valex1;
    c.extenso2 = valex2;
    const auto linhas = RelRecibo::LinhasExtenso(c);
    QCOMPARE(linhas.first, linha1);
    QCOMPARE(linhas.second, linha2);
}

void TstReciboRegras::extensoArmazenado()
{
    // The stored split is at 80, the rest from 81.
    const Money valor = Money::fromCents(99999999);  // 999.999,99: the longest words
    // ExtensoArmazenado splits at 80 characters for storage, unlike the 68 of the printed lines.
    // Line one is exactly 80 characters, and for these longest words the rest is expected to be
    // non-empty and at most 80.
    const auto linhas = Recibo::ExtensoArmazenado(valor);
    QCOMPARE(linhas.first.size(), 80);
    QVERIFY(!linhas.second.isEmpty());
    QVERIFY(linhas.second.size() <= 80);
    // Joined back together, the two halves hold the whole text, from Novecentos through to
    // Centavos.
    QVERIFY((linhas.first + linhas.second).endsWith(QLatin1String("Centavos.")));
    QVERIFY(linhas.first.startsWith(QLatin1String("Novecentos")));
}

// Only a Portuguese amount that may be stored and whose words are not
// written is warned.
void TstReciboRegras::avisoSemExtenso_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("avisa");
    // 1.000.000,00 is above the amounts that get words but within what may be stored, so
    // Portuguese warns.
    QTest::newRow("one million") << "1.000.000,00" << "P" << true;
    QTest::newRow("the largest stored") << "999999999999,99" << "P" << true;
    QTest::newRow("the largest with words") << "999.999,99" << "P" << false;
    // Thousands points are optional: with or without them, the same amount warns.
    QTest::newRow("one million without points") << "1000000,00" << "P" << true;
    // Zero and an empty value give no warning. Zero is refused by the save's own check instead.
    QTest::newRow("zero, refused by the save") << "0,00" << "P" << false;
    QTest::newRow("no amount") << "" << "P" << false;
    // Only Portuguese is checked. Other languages get an empty string back.
    QTest::newRow("English writes its own") << "1.000.000,00" << "I" << false;
}

void TstReciboRegras::avisoSemExtenso()
{
    QFETCH(QString, valor);
    QFETCH(QString, idioma);
    QFETCH(bool, avisa);
    const QString aviso = Recibo::AvisoSemExtenso(valor, idioma);
    // An empty string means no warning. When there is a warning, its text is the same fixed
    // Portuguese message whatever the amount.
    QCOMPARE(!aviso.isEmpty(), avisa);
    if (avisa)
        QCOMPARE(aviso, QStringLiteral("O valor está fora do intervalo permitido.\nO número deve ser maior ou igual "
                                       "a zero e menor que 999.999,99. Se não for corrigido o número não será "
                                       "escrito por extenso."));
}

// QTEST_GUILESS_MAIN builds only a QCoreApplication, which is enough because nothing here draws.
QTEST_GUILESS_MAIN(TstReciboRegras)
#include "tst_reciboregras.moc"
