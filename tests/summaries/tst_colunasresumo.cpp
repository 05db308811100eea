// The summary grid without a window: each kind's columns, the sort and the
// caption of a title click, the widths it re-sets, the expanded height and
// the kind buttons' places.
#include "summaries/colunasresumo.h"

#include <QTest>

// Checks the pure layout and click functions of the summary grid; no widget is built. Each *_data
// slot supplies the rows for the test slot of the same name.
class TstColunasResumo : public QObject
{
    Q_OBJECT

private slots:
    void layoutDoTipo_data();
    void layoutDoTipo();
    void colunasEscondidas();
    void cliqueTitulo_data();
    void cliqueTitulo();
    void cliquesSeguidos();
    void semOrdemNosTiposDeSaldo();
    void larguras_data();
    void larguras();
    void altura_data();
    void altura();
    void posicoes_data();
    void posicoes();
};

void TstColunasResumo::layoutDoTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("campos");   // visible columns, "field:width:title"
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("ordenado");
    // " >" after the first column's title marks an ascending sort on it. The same title, without
    // the marker, is what tituloOrdenado returns.
    QTest::newRow("1 P") << 1 << "P" << "DIAMESANO:76:DIA >|DEBITO:206:DÉBITO|CREDITO:208:CRÉDITO|SALDO:208:SALDO"
                         << "Resumo em Ordem Crescente de Dia" << "DIA";
    QTest::newRow("2 I") << 2 << "I"
                         << "DIAMESANO:109:MONTH/YEAR >|DEBITO:196:DEBIT|CREDITO:196:CREDIT|SALDO:197:BALANCE"
                         << "Summary Month/Year in Ascending Order" << "MONTH/YEAR";
    QTest::newRow("4 F") << 4 << "F"
                         << "SUBCATEG:89:SOUS-CAT. >|DESOCO:306:DESCRIPTION SOUS-CATÉGORIE|DEBITO:97:DÉBIT|"
                            "CREDITO:97:CRÉDIT|SALDO:108:SOLDE"
                         << "Résumé Sous-catégorie en Ordre Croissant" << "SOUS-CAT.";
    // The expected legend keeps its trailing blank, so the comparison is exact to the last
    // character.
    QTest::newRow("5 E, trailing blank") << 5 << "E"
                                         << "CATEG:69:CATEG. >|DESOCO:326:DESCRIPCIÓN CATEGORÍA|DEBITO:97:DÉBITO|"
                                            "CREDITO:97:CRÉDITO|SALDO:108:SALDO"
                                         << "Resumen Categoría Orden Ascendente " << "CATEG.";
    // Kinds 6 and 7 have no sorted column: no title carries a marker, tituloOrdenado is empty and
    // the first column is not bold.
    QTest::newRow("6 P, no marker") << 6 << "P" << "DEBITO:238:DÉBITO|CREDITO:239:CRÉDITO|SALDO:239:SALDO"
                                    << "Resumo de Débito/Crédito/Saldo do Período" << "";
    QTest::newRow("7 P") << 7 << "P" << "SALDOMOV:358:SALDO DATA MOVIMENTO|SALDOEFE:359:SALDO DATA EFETIVAÇÂO"
                         << "Resumo de Saldo Data Movimento e Efetivação" << "";
    // Kind 9 shows its fields in the order SALDO, DEBITO, SALDOMOV, CREDITO, so a field's place
    // does not follow from its name.
    QTest::newRow("9 T") << 9 << "T"
                         << "SALDO:178:DEBITO CONSOLIDATO|DEBITO:179:DEBITO NON CONSOLIDATO|"
                            "SALDOMOV:179:CREDITO CONSOLIDATO|CREDITO:179:CREDITO NON CONSOLIDATO"
                         << "Sommario Debito Consolidato/Non Consolidato / Credito Consolidato/Non Consolidato" << "";
    QTest::newRow("11 E") << 11 << "E"
                          << "CONTA:68:CUENTA >|DIAMESANO:80:MES/AÑO|DEBITO:183:DÉBITO|CREDITO:183:CRÉDITO|SALDO:183:SALDO"
                          << "Resumen Cuenta Orden Ascendente" << "CUENTA";
    QTest::newRow("13 T") << 13 << "T"
                          << "CONTA:63:CONTO >|SUBCATEG:104:SOTTOCATEG.|DESOCO:232:DESCRIZIONE SOTTOCATEGORIA|"
                             "DEBITO:95:DEBITO|CREDITO:95:CREDITO|SALDO:107:SALDO"
                          << "Sommario Conto in Ordine Crescente" << "CONTO";
    QTest::newRow("15 T, en") << 15 << "T"
                              << "CONTA:63:CONTO >|DESOCO:333:DESCRIZIONE CONTO|DEBITO:97:DEBITO|CREDITO:97:CREDITO|"
                                 "SALDO:107:SALDO"
                              << "Sommario Conto en Ordine Crescente" << "CONTO";
    QTest::newRow("16 I") << 16 << "I"
                          << "CONTA:80:ACCOUNT >|DESOCO:305:ACCOUNT DESCRIPTION|SALDOMOV:173:BAL. TRANSACTION DATE|"
                             "SALDOEFE:140:BAL. POSTING DATE"
                          << "Summary Account in Ascending Order" << "ACCOUNT";
    // Kind 18 lists five visible columns, while its layout holds six; the hidden one is checked in
    // colunasEscondidas.
    QTest::newRow("18 P") << 18 << "P"
                          << "CONTA:62:CONTA >|SALDO:148:DÉBITO BAIXADO|DEBITO:163:DÉBITO NÃO BAIXADO|"
                             "SALDOMOV:149:CRÉDITO BAIXADO|CREDITO:175:CRÉDITO NÃO BAIXADO"
                          << "Resumo em Ordem Crescente de Conta" << "CONTA";
}

void TstColunasResumo::layoutDoTipo()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, campos);
    QFETCH(QString, legenda);
    QFETCH(QString, ordenado);
    // Only visible columns enter the string, in layout order and joined with '|', so a hidden
    // column changes nothing in the comparison.
    const LayoutResumo l = LayoutDoTipo(tipo, idioma);
    QStringList visiveis;
    for (const ColunaResumo &c : l.colunas)
        if (c.visivel)
            visiveis << QStringLiteral("%1:%2:%3").arg(c.campo).arg(c.largura).arg(c.titulo);
    QCOMPARE(visiveis.join(QLatin1Char('|')), campos);
    QCOMPARE(l.legenda, legenda);
    QCOMPARE(l.tituloOrdenado, ordenado);
    // The first column is bold where it carries the marker; amounts are
    // right-aligned titles, codes and names not.
    QCOMPARE(l.colunas.first().negrito, !ordenado.isEmpty());
    // Right alignment must hold exactly for DEBITO, CREDITO and any field starting with SALDO,
    // such as SALDOMOV and SALDOEFE; every other column must be left-aligned.
    for (const ColunaResumo &c : l.colunas)
        QCOMPARE(c.direita, c.campo == QLatin1String("DEBITO") || c.campo == QLatin1String("CREDITO")
                                || c.campo.startsWith(QLatin1String("SALDO")));
}

void TstColunasResumo::colunasEscondidas()
{
    // Kind 18 keeps a hidden second column: its title-click widths number
    // the columns after it from 2.
    const LayoutResumo l = LayoutDoTipo(18, QStringLiteral("P"));
    // Six columns with index 1 hidden and SALDO at index 2. This is why kind 18's width rows below
    // start at column 2.
    QCOMPARE(l.colunas.size(), 6);
    QVERIFY(!l.colunas[1].visivel);
    QCOMPARE(l.colunas[2].campo, QStringLiteral("SALDO"));
    // Kinds 1 to 17 have no hidden column, and kind 0 has no columns at all.
    for (int tipo = 1; tipo <= 17; ++tipo)
        for (const ColunaResumo &c : LayoutDoTipo(tipo, QStringLiteral("P")).colunas)
            QVERIFY2(c.visivel, qPrintable(QString::number(tipo)));
    QVERIFY(LayoutDoTipo(0, QStringLiteral("P")).colunas.isEmpty());
}

void TstColunasResumo::cliqueTitulo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("ordenado");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("novaOrdem");
    QTest::addColumn<QString>("novoTitulo");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<bool>("descendente");
    QTest::addColumn<QString>("legenda");

    // With an empty order, a click on the marked column still sorts ascending. The date column's
    // order and index use DATORD, not DIAMESANO.
    QTest::newRow("before any button: ascending even on the marked column")
        << 1 << "DIAMESANO" << "DIA" << "" << "DIA" << "P" << "DATORD_ASC" << "DIA >" << "DATORD" << false
        << "Resumo em Ordem Crescente de Dia";
    // With an order of DIA_ASC and the marked title clicked again, the sort turns descending and
    // the marker becomes " <".
    QTest::newRow("kind 1 after its button, first column: descending by date")
        << 1 << "DIAMESANO" << "DIA" << "DIA_ASC" << "DIA" << "P" << "DATORD_DESC" << "DIA <" << "DATORD" << true
        << "Resumo em Ordem Decrescente de Dia";
    QTest::newRow("kind 1 descending, again: ascending")
        << 1 << "DIAMESANO" << "DIA" << "DATORD_DESC" << "DIA" << "P" << "DATORD_ASC" << "DIA >" << "DATORD" << false
        << "Resumo em Ordem Crescente de Dia";
    QTest::newRow("kind 2 month button name")
        << 2 << "DIAMESANO" << "MÊS/ANO" << "MES/ANO_ASC" << "MÊS/ANO" << "P" << "DATORD_DESC" << "MÊS/ANO <"
        << "DATORD" << true << "Resumo em Ordem Decrescente de Mês/Ano";
    // Kind 11 sorts an account click by account and then date, so campos holds two fields. Kind 15
    // below uses the account alone.
    QTest::newRow("kind 11 account: account then date, descending")
        << 11 << "CONTA" << "CONTA" << "CONTA_ASC" << "CONTA" << "P" << "CONTA_DESC" << "CONTA <" << "CONTA;DATORD"
        << true << "Resumo em Ordem Decrescente de Conta";
    QTest::newRow("kind 15 account: the account alone")
        << 15 << "CONTA" << "CONTA" << "CONTA_ASC" << "CONTA" << "P" << "CONTA_DESC" << "CONTA <" << "CONTA" << true
        << "Resumo em Ordem Decrescente de Conta";
    QTest::newRow("kind 10 date column after the account")
        << 10 << "DIAMESANO" << "DIA" << "CONTA_ASC" << "CONTA" << "P" << "DATORD_ASC" << "DIA >" << "DATORD"
        << false << "Resumo em Ordem Crescente de Dia";
    // The order names SALDOMOV while the field clicked is SALDO. The result is ascending, not a
    // toggle, even though the marked title is the same.
    QTest::newRow("kind 17 from SALDOMOV to SALDO: ascending, the name before _ is longer")
        << 17 << "SALDO" << "SALDO" << "SALDOMOV_ASC" << "SALDO" << "P" << "SALDO_ASC" << "SALDO >" << "SALDO"
        << false << "Resumo em Ordem Crescente de Saldo";
    // The order already names DEBITO ascending, but the marked title DÉBITO differs from the
    // clicked DEBIT. The click is therefore taken as a new column and stays ascending.
    QTest::newRow("same field, other title: ascending")
        << 4 << "DEBITO" << "DEBIT" << "DEBITO_ASC" << "DÉBITO" << "I" << "DEBITO_ASC" << "DEBIT >" << "DEBITO"
        << false << "Summary Debit Amount in Ascending Order";
    QTest::newRow("English kind 4 debit")
        << 4 << "DEBITO" << "DEBIT" << "SUBCATEG_ASC" << "SUBCATEG." << "I" << "DEBITO_ASC" << "DEBIT >" << "DEBITO"
        << false << "Summary Debit Amount in Ascending Order";
    QTest::newRow("Italian kind 18 not-posted debit")
        << 18 << "DEBITO" << "DEBITO NON CONSOL." << "CONTA_ASC" << "CONTO" << "T" << "DEBITO_ASC"
        << "DEBITO NON CONSOL. >" << "DEBITO" << false << "Sommario Valore Debito Non Consolidato in Ordine Crescente";
    QTest::newRow("English kind 18 paid: debit row, not the posted sub-table")
        << 18 << "SALDO" << "DEBIT PAID/REC." << "CONTA_ASC" << "ACCOUNT" << "I" << "SALDO_ASC" << "DEBIT PAID/REC. >"
        << "SALDO" << false << "Summary Debit Amount in Ascending Order";
    // Kind 16 in English has no phrase for this column, so the legend keeps both blanks around the
    // empty phrase.
    QTest::newRow("English kind 16: no phrase, two blanks")
        << 16 << "SALDOMOV" << "BAL. TRANSACTION DATE" << "CONTA_ASC" << "ACCOUNT" << "I" << "SALDOMOV_ASC"
        << "BAL. TRANSACTION DATE >" << "SALDOMOV" << false << "Summary  in Ascending Order";
    // With no phrase in Portuguese, the legend is just the prefix followed by one blank.
    QTest::newRow("Portuguese no phrase: the prefix alone")
        << 16 << "SALDOMOV" << "XYZ" << "" << "" << "P" << "SALDOMOV_ASC" << "XYZ >" << "SALDOMOV" << false
        << "Resumo em Ordem Crescente ";
    QTest::newRow("Spanish account description")
        << 15 << "DESOCO" << "DESCRIPCIÓN CUENTA" << "CONTA_ASC" << "CUENTA" << "E" << "DESOCO_ASC"
        << "DESCRIPCIÓN CUENTA >" << "DESOCO" << false << "Resumen Descripción Cuenta en Orden Ascendente";
    QTest::newRow("French kind 13 subcategory")
        << 13 << "SUBCATEG" << "SOUS-CATÉG." << "CONTA_ASC" << "COMPTE" << "F" << "SUBCATEG_ASC" << "SOUS-CATÉG. >"
        << "SUBCATEG" << false << "Résumé Sous-catégorie en Ordre Croissant";
    QTest::newRow("kind 16 effective-date balance, second click")
        << 16 << "SALDOEFE" << "SALDO DATA EFE." << "SALDOEFE_ASC" << "SALDO DATA EFE." << "P" << "SALDOEFE_DESC"
        << "SALDO DATA EFE. <" << "SALDOEFE" << true << "Resumo em Ordem Decrescente de Saldo de Data de Efetivação";
    QTest::newRow("French month of kind 11: the month phrase's typo")
        << 11 << "DIAMESANO" << "MOIS/ANNÉE" << "CONTA_ASC" << "COMPTE" << "F" << "DATORD_ASC" << "MOIS/ANNÉE >"
        << "DATORD" << false << "Résumé Mois/Anneé en Ordre Croissant";
}

void TstColunasResumo::cliqueTitulo()
{
    QFETCH(int, tipo);
    QFETCH(QString, campo);
    QFETCH(QString, titulo);
    QFETCH(QString, ordem);
    QFETCH(QString, ordenado);
    QFETCH(QString, idioma);
    const CliqueTituloResumo r = CliqueTitulo(tipo, campo, titulo, ordem, ordenado, idioma);
    // None of these rows uses kinds 6 to 9, which semOrdemNosTiposDeSaldo shows are ignored.
    QVERIFY(!r.ignorado);
    QTEST(r.OrdemResumo, "novaOrdem");
    QTEST(r.titulo, "novoTitulo");
    QTEST(r.camposIndice, "campos");
    QTEST(r.descendente, "descendente");
    QTEST(r.legenda, "legenda");
    // Whatever the direction, the clicked title becomes the new marked title.
    QCOMPARE(r.TituloResumoOrdenado, titulo);
}

void TstColunasResumo::cliquesSeguidos()
{
    // Three clicks on one column: ascending, descending, ascending; the
    // first from a build, where the first column counts as ascending.
    const LayoutResumo l = LayoutDoTipo(10, QStringLiteral("P"));
    // Kind 10 starts from a built state: the order is CONTA_ASC and the marked title is the
    // layout's own. The first click on CONTA therefore turns descending.
    QString ordem = QStringLiteral("CONTA_ASC"), ordenado = l.tituloOrdenado;
    QStringList visto;
    for (int i = 0; i < 3; ++i) {
        const CliqueTituloResumo r = CliqueTitulo(10, QStringLiteral("CONTA"), QStringLiteral("CONTA"), ordem, ordenado,
                                                  QStringLiteral("P"));
        ordem = r.OrdemResumo;
        ordenado = r.TituloResumoOrdenado;
        visto << ordem;
    }
    QCOMPARE(visto, QStringList({"CONTA_DESC", "CONTA_ASC", "CONTA_DESC"}));
    // Another column first, then back: ascending again.
    CliqueTituloResumo r = CliqueTitulo(10, QStringLiteral("DEBITO"), QStringLiteral("DÉBITO"), ordem, ordenado,
                                        QStringLiteral("P"));
    // The DEBITO click moved the marked title to DÉBITO, so going back to CONTA counts as a new
    // column and starts ascending.
    r = CliqueTitulo(10, QStringLiteral("CONTA"), QStringLiteral("CONTA"), r.OrdemResumo, r.TituloResumoOrdenado,
                     QStringLiteral("P"));
    QCOMPARE(r.OrdemResumo, QStringLiteral("CONTA_ASC"));
}

void TstColunasResumo::semOrdemNosTiposDeSaldo()
{
    // Kinds 6 to 9 leave the order and the marked title exactly as passed in and set no widths.
    for (int tipo : {6, 7, 8, 9}) {
        const CliqueTituloResumo r = CliqueTitulo(tipo, QStringLiteral("SALDO"), QStringLiteral("SALDO"),
                                                  QStringLiteral("X_ASC"), QStringLiteral("Y"), QStringLiteral("P"));
        QVERIFY(r.ignorado);
        QCOMPARE(r.OrdemResumo, QStringLiteral("X_ASC"));
        QCOMPARE(r.TituloResumoOrdenado, QStringLiteral("Y"));
        QVERIFY(r.larguras.isEmpty());
    }
}

void TstColunasResumo::larguras_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("larguras"); // "column:width ..."
    // In kind 14 Portuguese, only the account title also re-sets column 0. Category and debit
    // re-set columns 1 and 2 with different widths, and English keeps every width.
    QTest::newRow("14 P account") << 14 << "CONTA" << "P" << "0:62 1:50 2:281";
    QTest::newRow("14 P category") << 14 << "CATEG." << "P" << "1:67 2:264";
    QTest::newRow("14 P debit") << 14 << "DÉBITO" << "P" << "1:50 2:281";
    QTest::newRow("14 I keeps") << 14 << "ACCOUNT" << "I" << "";
    QTest::newRow("16 P account") << 16 << "CONTA" << "P" << "1:373 2:131 3:132";
    QTest::newRow("16 T account") << 16 << "CONTO" << "T" << "2:129 3:130";
    QTest::newRow("16 I title with no balance word") << 16 << "BAL. POSTING DATE" << "I" << "1:285 2:183 3:150";
    QTest::newRow("16 P balance") << 16 << "SALDO DATA MOV." << "P" << "1:358 2:146";
    QTest::newRow("16 E transaction") << 16 << "SALDO FECHA TRA." << "E" << "1:353 2:147 3:130";
    QTest::newRow("16 E effective") << 16 << "SALDO FECHA EFE." << "E" << "1:361 2:129 3:140";
    QTest::newRow("16 F effect") << 16 << "SOLDE DATE D´EF" << "F" << "1:362 2:130 3:135";
    QTest::newRow("16 F transaction") << 16 << "SOLDE DATE TRAN" << "F" << "1:362 2:135 3:130";
    QTest::newRow("16 T operation") << 16 << "SALDO DATA OP." << "T" << "2:135 3:124";
    QTest::newRow("16 T effective") << 16 << "SALDO DATA EF." << "T" << "2:124 3:135";
    QTest::newRow("17 P estimated") << 17 << "SALDO VLR PREVISTO" << "P" << "1:226 2:162 3:143";
    QTest::newRow("17 T estimated") << 17 << "SALDO VAL. STIMATO" << "T" << "1:218 2:160 3:152";
    QTest::newRow("17 P account") << 17 << "CONTA" << "P" << "1:251 2:137 3:143";
    QTest::newRow("17 P realised") << 17 << "SALDO VLR REALIZADO" << "P" << "1:221 2:137 3:173";
    QTest::newRow("17 I realised") << 17 << "BAL. REALIZED AMOUNT" << "I" << "1:186 2:152 3:175";
    QTest::newRow("18 F debit not paid") << 18 << "DÉBIT NON PAYÉ/REÇU" << "F" << "2:143 3:168 4:149 5:166";
    QTest::newRow("18 F credit not paid") << 18 << "CRÉDIT NON PAYÉ/REÇU" << "F" << "2:138 3:163 4:149 5:176";
    QTest::newRow("18 P other") << 18 << "CONTA" << "P" << "2:148 3:163 4:149 5:175";
    // In kind 18 the same kind of title re-sets widths in Portuguese but not in Spanish, so the
    // language decides as much as the title.
    QTest::newRow("18 E other keeps") << 18 << "CUENTA" << "E" << "";
    QTest::newRow("10 keeps") << 10 << "CONTA" << "P" << "";
}

void TstColunasResumo::larguras()
{
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(QString, idioma);
    // The field is "X" and the order and marked title are empty, so each row's widths follow from
    // kind, title and language only.
    const CliqueTituloResumo r = CliqueTitulo(tipo, QStringLiteral("X"), titulo, QString(), QString(), idioma);
    QStringList l;
    // The widths come as ordered column/width pairs; an empty list gives an empty string, which
    // matches the rows expecting no change.
    for (const auto &[c, w] : r.larguras)
        l << QStringLiteral("%1:%2").arg(c).arg(w);
    QTEST(l.join(QLatin1Char(' ')), "larguras");
}

void TstColunasResumo::altura_data()
{
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("altura");
    QTest::newRow("0 keeps") << 0 << 62;
    QTest::newRow("1 keeps") << 1 << 62;
    QTest::newRow("2 keeps") << 2 << 62;
    // From 4 rows up, each row adds 19: 4 gives 101, 10 gives 101 + 6 * 19 = 215, and 21 gives
    // 424. Three rows give 83, and from 22 rows on the height stays at 462.
    QTest::newRow("3") << 3 << 83;
    QTest::newRow("4") << 4 << 101;
    QTest::newRow("10") << 10 << 215;
    QTest::newRow("20") << 20 << 405;
    QTest::newRow("21") << 21 << 424;
    QTest::newRow("22") << 22 << 462;
    QTest::newRow("500") << 500 << 462;
}

void TstColunasResumo::altura()
{
    QFETCH(int, linhas);
    // The second argument is the grid's current height, which is what the function returns for two
    // rows or fewer.
    QTEST(AlturaResumoExpandido(linhas, 62), "altura");
    // Two rows or fewer keep whatever height the grid has.
    if (linhas <= 2)
        QCOMPARE(AlturaResumoExpandido(linhas, 90), 90);
}

void TstColunasResumo::posicoes_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<int>("esquerda");
    QTest::addColumn<int>("largura");
    // An expected left of -1 marks a kind whose left place is not changed, only its width.
    QTest::newRow("1 F keeps its left") << 1 << "F" << -1 << 146;
    QTest::newRow("5 T") << 5 << "T" << 321 << 194;
    QTest::newRow("9 T") << 9 << "T" << 226 << 515;
    QTest::newRow("10 I") << 10 << "I" << -1 << 204;
    QTest::newRow("18 P") << 18 << "P" << 331 << 410;
    // The unknown language code "X" is expected to give the same places as Portuguese for kind 7.
    QTest::newRow("unknown language: Portuguese") << 7 << "X" << 439 << 248;
}

void TstColunasResumo::posicoes()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    const PosicaoExpandida p = PosicaoExpandidaDoTipo(tipo, idioma);
    QTEST(p.esquerda, "esquerda");
    QTEST(p.largura, "largura");
    // The design places: two rows of nine, the same lefts in each.
    QCOMPARE(BotaoDoTipo(tipo).esquerda, BotaoDoTipo(tipo > 9 ? tipo - 9 : tipo + 9).esquerda);
}

// Runs without creating a QApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TstColunasResumo)
#include "tst_colunasresumo.moc"
