// The entry form's rules without a window or a database: the instalment
// plan, the save's checks, the account text, the words the editor reads
// back, the sort rules, the order in words and the cell style.

#include "entries/lancamento.h"
#include "entries/lancamentotexts.h"

#include <QTest>

using namespace Lancamento;

// Registers Campo with Qt's meta-type system so that addColumn<Lancamento::Campo> and QFETCH can
// hold it in a data row; the table in verificacoes_data would not compile without it.
Q_DECLARE_METATYPE(Lancamento::Campo)

class TestLancamentoRegras : public QObject
{
    Q_OBJECT

private slots:
    // For each name with a _data slot, QtTest runs that slot first to build a table of rows, then
    // calls the test slot once per row, where QFETCH reads that row's columns by name and type.
    void plano_data();
    void plano();
    void verificacoes_data();
    void verificacoes();
    void quantidadeParcelas_data();
    void quantidadeParcelas();
    void contaTexto_data();
    void contaTexto();
    void palavrasLidas_data();
    void palavrasLidas();
    // Has no data slot, so it runs once, with all of its cases inline.
    void teclasDosCombos();
    void rotuloDescricao();
    void direcao_data();
    void direcao();
    void sequenciaDeCliques();
    void ordemEmPalavras_data();
    void ordemEmPalavras();
    void dicaDescricao();
    void estilo_data();
    void estilo();
    void sqlListagemSoComParametros();
    void calculadoraSemShell();
};

// The rows cover month-end dates, dates that differ between the two columns, a count typed with a
// leading zero, the three suffix languages, no numbering and a description already at the
// 100-character limit.
void TestLancamentoRegras::plano_data()
{
    QTest::addColumn<QDate>("movimento");
    QTest::addColumn<QDate>("efetivacao");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("nTexto");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("esperado");  // "dd/MM/yyyy|dd/MM/yyyy|description" per instalment

    // Starting on 31/01/2024 gives 29/02/2024 and then 31/03/2024, not 29/03. So each instalment
    // must be counted from the first date rather than from the previous, already shortened, one.
    QTest::newRow("31/01 x3 com numero")
        << QDate(2024, 1, 31) << QDate(2024, 1, 31) << 3 << "3" << "ALUGUEL" << true << "P"
        << QStringList{"31/01/2024|31/01/2024|ALUGUEL 1/3 PARC", "29/02/2024|29/02/2024|ALUGUEL 2/3 PARC",
                       "31/03/2024|31/03/2024|ALUGUEL 3/3 PARC"};
    // The two dates move independently: day 10 stays day 10, while the 31/01 date becomes 28/02 in
    // 2025, which has no 29th.
    QTest::newRow("datas diferentes")
        << QDate(2025, 1, 10) << QDate(2025, 1, 31) << 2 << "2" << "LUZ" << true << "P"
        << QStringList{"10/01/2025|31/01/2025|LUZ 1/2 PARC", "10/02/2025|28/02/2025|LUZ 2/2 PARC"};
    // The count text goes into the suffix as typed ("1/03"), while the plain n decides how many
    // instalments there are.
    QTest::newRow("03 como digitado")
        << QDate(2025, 5, 5) << QDate(2025, 5, 5) << 3 << "03" << "AGUA" << true << "P"
        << QStringList{"05/05/2025|05/05/2025|AGUA 1/03 PARC", "05/06/2025|05/06/2025|AGUA 2/03 PARC",
                       "05/07/2025|05/07/2025|AGUA 3/03 PARC"};
    // When numbering is off, the description is copied unchanged, with its outer spaces kept and
    // no suffix.
    QTest::newRow("sem numero")
        << QDate(2024, 1, 31) << QDate(2024, 1, 31) << 2 << "2" << " ALUGUEL " << false << "P"
        << QStringList{"31/01/2024|31/01/2024| ALUGUEL ", "29/02/2024|29/02/2024| ALUGUEL "};
    QTest::newRow("ingles") << QDate(2024, 12, 15) << QDate(2024, 12, 15) << 2 << "2" << "RENT" << true << "I"
                            << QStringList{"15/12/2024|15/12/2024|RENT 1/2 PAYM", "15/01/2025|15/01/2025|RENT 2/2 PAYM"};
    QTest::newRow("frances") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << 2 << "2" << "LOYER" << true << "F"
                             << QStringList{"01/03/2024|01/03/2024|LOYER 1/2 FOIS", "01/04/2024|01/04/2024|LOYER 2/2 FOIS"};
    // A description of exactly 100 characters is expected back bare, with no " 1/1" suffix, which
    // keeps it inside the limit checked in plano.
    const QString cem(100, QLatin1Char('X'));
    QTest::newRow("100 caracteres") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << 1 << "1" << cem << true << "P"
                                    << QStringList{"01/03/2024|01/03/2024|" + cem};
}

void TestLancamentoRegras::plano()
{
    QFETCH(QDate, movimento);
    QFETCH(QDate, efetivacao);
    QFETCH(int, n);
    QFETCH(QString, nTexto);
    QFETCH(QString, descricao);
    QFETCH(bool, numero);
    QFETCH(QString, idioma);
    QFETCH(QStringList, esperado);
    QStringList obtido;
    // PlanoParcelas yields one Parcela per instalment, in order. Each carries its own movement
    // date, posting date and final description.
    for (const Parcela &p : PlanoParcelas(movimento, efetivacao, n, nTexto, descricao, numero, idioma)) {
        // Checked for every row, not just the long one: no generated description may pass 100
        // characters.
        QVERIFY(p.descricao.size() <= 100);
        // Each instalment is flattened to the same "date|date|text" shape as the expected column,
        // so one QCOMPARE of the lists shows the whole mismatch.
        obtido << p.dataMovimento.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|')
                      + p.dataEfetivacao.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|') + p.descricao;
    }
    QCOMPARE(obtido, esperado);
}

// VerificaCampos reports only the first failing field, in this order: instalments, subcategory,
// category, description, debit/credit and paid. Several rows leave many fields empty to prove that
// order.
void TestLancamentoRegras::verificacoes_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("campos"); // parcelas, sub, cat, descricao, debcre, baixado
    QTest::addColumn<Lancamento::Campo>("campo");
    QTest::addColumn<QString>("mensagem");

    // A baseline that passes every check. Category and subcategory "0" count as valid.
    const QStringList ok = {"1", "0", "0", "X", "DÉBITO", "SIM"};
    // Copies the baseline and breaks only field i, so each row tests exactly one failure.
    auto com = [&](int i, const QString &v) { QStringList c = ok; c[i] = v; return c; };
    QTest::newRow("tudo certo") << "P" << ok << Campo::Nenhum << QString();
    QTest::newRow("parcelas vazias") << "P" << com(0, "") << Campo::Parcelas << "Quantidade de Parcela Inválida";
    QTest::newRow("parcelas 0") << "P" << com(0, "0") << Campo::Parcelas << "Quantidade de Parcela Inválida";
    QTest::newRow("parcelas 00") << "P" << com(0, "00") << Campo::Parcelas << "Quantidade de Parcela Inválida";
    QTest::newRow("parcelas 1 2") << "I" << com(0, "1 2") << Campo::Parcelas << "Invalid Number of Payments";
    // "0" instalments is reported even though every other field is empty too, so the count is
    // checked before anything else.
    QTest::newRow("parcelas antes de tudo") << "P" << QStringList{"0", "", "", "", "", ""} << Campo::Parcelas
                                            << "Quantidade de Parcela Inválida";
    // The subcategory sits at index 1 and the category at index 2, but an empty subcategory is
    // reported ahead of the empty category.
    QTest::newRow("sub antes de cat") << "P" << QStringList{"1", "", "", "", "", ""} << Campo::SubCategoria
                                      << "Subcategoria Inválida";
    QTest::newRow("cat antes de desc") << "I" << QStringList{"1", "0", "", "", "", ""} << Campo::Categoria
                                       << "Invalid Category";
    // A category below zero fails, just as an empty one does.
    QTest::newRow("cat abaixo de 0") << "P" << com(2, "-1") << Campo::Categoria << "Categoria Inválida";
    QTest::newRow("desc antes de dc") << "P" << QStringList{"1", "0", "0", "", "", ""} << Campo::Descricao
                                      << "Descrição do Lançamento Inválida";
    QTest::newRow("desc I") << "I" << com(3, "") << Campo::Descricao << "Invalid Description";
    QTest::newRow("dc antes de baixado") << "P" << QStringList{"1", "0", "0", "X", "", ""} << Campo::DebitoCredito
                                         << "Não Definido DÉBITO ou CRÉDITO";
    // The messages hold \r breaks and are compared character for character, so any change to their
    // wording or breaks must also be made here.
    QTest::newRow("baixado P") << "P" << com(5, "") << Campo::Baixado
                               << "Não Definido SIM ou NÃO\rPara Baixar ou Baixado";
    QTest::newRow("baixado I") << "I" << com(5, "") << Campo::Baixado
                               << "Not Definied YES or NO to\rPay / Receive\rPayed / Received";
}

// The result can be tested as a bool and dereferenced for campo and mensagem. Campo::Nenhum in a
// row means no failure is expected.
void TestLancamentoRegras::verificacoes()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, campos);
    QFETCH(Lancamento::Campo, campo);
    QFETCH(QString, mensagem);
    Campos c;
    c.parcelas = campos[0];
    c.subCategoria = campos[1];
    c.categoria = campos[2];
    c.descricao = campos[3];
    c.debitoCredito = campos[4];
    c.baixado = campos[5];
    const auto falha = VerificaCampos(c, idioma);
    if (campo == Campo::Nenhum) {
        QVERIFY(!falha);
        // Returns early so that falha is never dereferenced when it holds no failure.
        return;
    }
    QVERIFY(falha);
    QCOMPARE(falha->campo, campo);
    QCOMPARE(falha->mensagem, mensagem);
}

// The test maps a missing result to 0 through value_or(0). So "0" and "00" are rejected in the
// same way as empty or non-digit text, and no count of zero is ever returned.
void TestLancamentoRegras::quantidadeParcelas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("n"); // 0: no count
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("03") << "03" << 3;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("vazio") << "" << 0;
    QTest::newRow("letra") << "a" << 0;
    // A space inside the digits is rejected, not read as 1 or 12.
    QTest::newRow("espaco") << "1 2" << 0;
}

void TestLancamentoRegras::quantidadeParcelas()
{
    QFETCH(QString, texto);
    QFETCH(int, n);
    QCOMPARE(QuantidadeParcelas(texto).value_or(0), n);
}

// Two separate rules on the same text. ContaTextoAceito rejects "0" but accepts "00" and "1 2",
// while CodigoInteiro reads "0" but not "1 2". A leading space fails both.
void TestLancamentoRegras::contaTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<bool>("inteiro");
    QTest::newRow("vazio") << "" << false << false;
    QTest::newRow("0") << "0" << false << true;
    QTest::newRow("00") << "00" << true << true;
    QTest::newRow("999") << "999" << true << true;
    QTest::newRow("1 2") << "1 2" << true << false;
    QTest::newRow("espaco antes") << " 1" << false << false;
}

void TestLancamentoRegras::contaTexto()
{
    QFETCH(QString, texto);
    QFETCH(bool, aceito);
    QFETCH(bool, inteiro);
    QCOMPARE(ContaTextoAceito(texto), aceito);
    QCOMPARE(CodigoInteiro(texto).has_value(), inteiro);
}

// Amounts are typed with a comma for decimals and a dot for thousands, and come back as cents. For
// example, "1.234,56" gives 123456, "1234,5" gives 123450 and ",5" gives 50.
void TestLancamentoRegras::palavrasLidas_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("debcre");
    QTest::addColumn<QString>("letraDc");
    QTest::addColumn<QString>("baixado");
    QTest::addColumn<QString>("letraBaixado");
    QTest::newRow("1234,5 CRÉDIT SIM") << "1234,5" << qint64(123450) << "CRÉDIT" << "C" << "SIM" << "S";
    QTest::newRow("DEBITO italiano") << "1.234,56" << qint64(123456) << "DEBITO" << "D" << "SÌ" << "S";
    QTest::newRow("DÉBIT frances") << "0,07" << qint64(7) << "DÉBIT" << "D" << "OUI" << "S";
    // An empty amount parses as zero cents, not as a failure, since the -1 fallback in
    // palavrasLidas is not hit. "SI" without the accent maps to N, while "SÌ" maps to S.
    QTest::newRow("SI sem acento") << "" << qint64(0) << "CREDIT" << "C" << "SI" << "N";
    QTest::newRow("NÃO") << "12" << qint64(1200) << "CRÉDITO" << "C" << "NÃO" << "N";
    QTest::newRow("YES") << ",5" << qint64(50) << "DEBIT" << "D" << "YES" << "S";
}

void TestLancamentoRegras::palavrasLidas()
{
    QFETCH(QString, valor);
    QFETCH(qint64, centavos);
    QFETCH(QString, debcre);
    QFETCH(QString, letraDc);
    QFETCH(QString, baixado);
    QFETCH(QString, letraBaixado);
    // The -1 fallback cents value keeps a failed parse apart from a real zero amount.
    QCOMPARE(ValorDigitado(valor).value_or(Money::fromCents(-1)).cents(), centavos);
    QCOMPARE(LetraDebitoCredito(debcre), letraDc);
    QCOMPARE(LetraBaixado(baixado), letraBaixado);
}

// The filter text is 19 Ns followed by six more letters. The letter at index 19 (C or D) is the
// default debit/credit. In credito, the S at index 22 is what the comment below calls position 23.
void TestLancamentoRegras::teclasDosCombos()
{
    Filtros credito(QString(19, QLatin1Char('N')) + QStringLiteral("CNNSNN"));
    Filtros debito(QString(19, QLatin1Char('N')) + QStringLiteral("DNNNNN"));
    // Keys c and d pick the word in the language given: CRÉDITO for P and DÉBIT for F.
    QCOMPARE(DebitoCreditoDaTecla(u'c', debito, QStringLiteral("P")), QStringLiteral("CRÉDITO"));
    QCOMPARE(DebitoCreditoDaTecla(u'd', credito, QStringLiteral("F")), QStringLiteral("DÉBIT"));
    // Any other key falls back to the filter's default letter, so the same key 'x' gives CRÉDITO
    // or DÉBITO depending on the filter.
    QCOMPARE(DebitoCreditoDaTecla(u'x', credito, QStringLiteral("P")), QStringLiteral("CRÉDITO"));
    QCOMPARE(DebitoCreditoDaTecla(u'x', debito, QStringLiteral("P")), QStringLiteral("DÉBITO"));
    // The word for yes follows the language: "T" gives SÌ.
    QCOMPARE(BaixadoDaTecla(u's', debito, QStringLiteral("T")), QStringLiteral("SÌ"));
    // N gives the default, not the no word, when position 23 proposes yes.
    QCOMPARE(BaixadoDaTecla(u'n', credito, QStringLiteral("P")), QStringLiteral("SIM"));
    QCOMPARE(BaixadoDaTecla(u'n', debito, QStringLiteral("P")), QStringLiteral("NÃO"));
    // The observation is stored in upper case, accented letters included (ç, ã, à, ñ), with
    // punctuation kept.
    QCOMPARE(ObservacaoGravada(QStringLiteral("ação às pressas, ñ")), QStringLiteral("AÇÃO ÀS PRESSAS, Ñ"));
}

// Empty text gives the plain label. Otherwise the label shows the current length out of 100 in the
// chosen language; for example, "ABC" gives 3/100.
void TestLancamentoRegras::rotuloDescricao()
{
    QCOMPARE(RotuloDescricao(QString(), QStringLiteral("P")), QStringLiteral("Descrição Lançamento"));
    QCOMPARE(RotuloDescricao(QStringLiteral("ABC"), QStringLiteral("P")), QStringLiteral("Descrição (3/100 Caracteres)"));
    QCOMPARE(RotuloDescricao(QStringLiteral("AB"), QStringLiteral("F")), QStringLiteral("Description (2/100 Caractères)"));
    QCOMPARE(RotuloDescricao(QStringLiteral("AB"), QStringLiteral("T")), QStringLiteral("Descrizione (2/100 Caratteri)"));
}

// The mode is empty for a user's click and a letter for a replay. ordem is the order in use and
// indice is the index stored for the column.
void TestLancamentoRegras::direcao_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("indice");
    QTest::addColumn<bool>("desc");
    // Just after loading, the list is in date order, ascending. A click on the date column
    // therefore turns it descending, while a click on any other column starts ascending.
    QTest::newRow("a: data apos carga") << "" << "MOV_DATMOV_ASC" << "MOV_DATMOV" << "" << true;
    QTest::newRow("d: outra coluna apos carga") << "" << "MOV_DATMOV_ASC" << "MOV_DESMOV" << "" << false;
    // The second click on a column, whose stored index is its own ASC name, gives descending. The
    // third click, on DESC, goes back to ascending.
    QTest::newRow("b: segundo clique") << "" << "MOV_DESMOV_ASC" << "MOV_DESMOV" << "MOV_DESMOV_ASC" << true;
    QTest::newRow("d: terceiro clique") << "" << "MOV_DESMOV_DESC" << "MOV_DESMOV" << "MOV_DESMOV_DESC" << false;
    // A stored index counts only for its own column. Here the DESMOV index is ignored for a click
    // on VALPRE, which starts ascending.
    QTest::newRow("b: so o indice do campo") << "" << "MOV_DESMOV_ASC" << "MOV_VALPRE" << "MOV_DESMOV_ASC" << false;
    // In a replay, ordem holds the already swapped name, so the answer is the opposite of its
    // suffix: ASC gives descending.
    QTest::newRow("c: replay de desc") << "A" << "MOV_DESMOV_ASC" << "MOV_DESMOV" << "" << true;
    QTest::newRow("d: replay de asc") << "I" << "MOV_DESMOV_DESC" << "MOV_DESMOV" << "" << false;
    QTest::newRow("c: replay de data desc") << "A" << "MOV_DATMOV_ASC" << "MOV_DATMOV" << "" << true;
}

void TestLancamentoRegras::direcao()
{
    QFETCH(QString, modo);
    QFETCH(QString, ordem);
    QFETCH(QString, campo);
    QFETCH(QString, indice);
    QFETCH(bool, desc);
    QCOMPARE(DirecaoDescendente(modo, ordem, campo, indice), desc);
}

void TestLancamentoRegras::sequenciaDeCliques()
{
    // The replay (direction swapped, index cleared, mode set) lands on the
    // order in use, for every column and both directions.
    for (const QString &campo : {QStringLiteral("MOV_DATMOV"), QStringLiteral("MOV_DESMOV"), QStringLiteral("BAIXADO")}) {
        for (bool desc : {false, true}) {
            // NomeIndice builds the index name from a column and a direction. BAIXADO, which has
            // no MOV_ prefix, shows that the round trip does not rely on that prefix.
            const QString ordem = NomeIndice(campo, desc);
            const QString trocada = InverteDirecao(ordem);
            // Swapping the direction must keep the column part whole, so CampoDaOrdem still
            // recovers the original column.
            QCOMPARE(CampoDaOrdem(trocada), campo);
            QCOMPARE(DirecaoDescendente(QStringLiteral("A"), trocada, campo, QString()), desc);
        }
    }
}

void TestLancamentoRegras::ordemEmPalavras_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("desc");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("palavras");
    QTest::newRow("data desc P") << "DATA MOV. <" << true << "P" << "Ordem Decrescente de Data do Movimento";
    QTest::newRow("descricao P") << "DESCRIÇÃO DO LANÇAMENTO >" << false << "P"
                                 << "Ordem Crescente de Descrição do Lançamento";
    // "SUBCATEG." contains "CATEG.", so the subcategory must be matched before the category is.
    QTest::newRow("subcategoria nao categoria") << "SUBCATEG. >" << false << "P" << "Ordem Crescente de Subcategoria";
    QTest::newRow("sous-cat F") << "SOUS-CAT. <" << true << "F" << "Sous-catégorie en Ordre Décroissant";
    QTest::newRow("efet T") << "DATA EFFE. >" << false << "T" << "Data di Effettiva in Ordine Crescente";
    QTest::newRow("categ F desc") << "CATÉG. <" << true << "F" << "Catégorie en Ordre Décroissant";
    QTest::newRow("commentaire F") << "COMMENTAIRE >" << false << "F" << "Commentaire en Ordre Croissant";
    QTest::newRow("imagem") << "I >" << false << "P" << "Ordem Sem Imagem / Com Imagem";
    QTest::newRow("previsto I") << "ESTIMATE <" << true << "I" << "Estimate Amount in Descending Order";
    QTest::newRow("realizado E") << "REALIZADO >" << false << "E" << "Valor Realizado en Orden Ascendente";
    QTest::newRow("baixado I") << "PAY/REC >" << false << "I" << "Paid/Received (YES or N0) in Ascending Order";
    QTest::newRow("dc") << "D/C <" << true << "P" << "Ordem Decrescente de Débito ou Crédito";
    // The five languages are P, I, F, T and E. Any other code gives an empty result.
    QTest::newRow("fora dos cinco") << "DATA MOV. <" << true << "X" << QString();
}

void TestLancamentoRegras::ordemEmPalavras()
{
    QFETCH(QString, titulo);
    QFETCH(bool, desc);
    QFETCH(QString, idioma);
    QFETCH(QString, palavras);
    QCOMPARE(OrdemEmPalavras(titulo, desc, idioma), palavras);
}

// Both dates are shown as dd/MM/yyyy, with labels and their order set by the language.
void TestLancamentoRegras::dicaDescricao()
{
    QCOMPARE(DicaDescricao(QDate(2026, 3, 1), QDate(2026, 3, 5), QStringLiteral("LUZ"), QStringLiteral("I")),
             QStringLiteral("Transaction Date 01/03/2026 Posting Date 05/03/2026 Description LUZ"));
    QCOMPARE(DicaDescricao(QDate(2026, 3, 1), QDate(2026, 3, 5), QStringLiteral("LUZ"), QStringLiteral("P")),
             QStringLiteral("Data Movimento 01/03/2026 Data Efetivação 05/03/2026 Descrição do Lançamento LUZ"));
    QCOMPARE(DicaDescricao(QDate(2026, 3, 1), QDate(2026, 3, 5), QStringLiteral("LUZ"), QStringLiteral("T")),
             QStringLiteral("Data Operazione 01/03/2026 Data Effettiva 05/03/2026 Descrizione LUZ"));
    // An unknown language gives a null string, even with an invalid posting date and no
    // description.
    QVERIFY(DicaDescricao(QDate(2026, 3, 1), QDate(), QString(), QStringLiteral("Z")).isNull());
}

// The style depends on the column, debit/credit, paid flag, posting date, image flag and marking,
// with today passed in so the rows do not depend on the clock.
void TestLancamentoRegras::estilo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("dc");
    QTest::addColumn<QString>("baixado");
    QTest::addColumn<QDate>("efetivacao");
    QTest::addColumn<QString>("imagem");
    QTest::addColumn<bool>("marcada");
    // The colour is stored as an int, because only Campo is declared as a meta-type.
    QTest::addColumn<int>("cor");
    QTest::addColumn<bool>("negrito");
    QTest::addColumn<bool>("marcador");
    // It must match the date that estilo passes as today.
    const QDate hoje(2026, 5, 10);
    using C = CorCelula;
    // The value columns are red for a debit and HotLight for a credit, whatever the posting date.
    QTest::newRow("debito vermelho") << "MOV_VALPRE" << "D" << "S" << hoje << "" << false << int(C::Vermelho) << false << false;
    QTest::newRow("credito hotlight") << "MOV_VALREA" << "C" << "N" << hoje.addDays(-9) << "" << false << int(C::HotLight) << false << false;
    // A marked row turns the value white, overriding the red for debit.
    QTest::newRow("valor marcado") << "MOV_VALREA" << "D" << "S" << hoje << "" << true << int(C::Branco) << false << false;
    // An unpaid entry posted before today is red and bold. One posted exactly today is black and
    // bold.
    QTest::newRow("vencido ontem") << "MOV_DESMOV" << "D" << "N" << hoje.addDays(-1) << "" << false << int(C::Vermelho) << true << false;
    QTest::newRow("vence hoje") << "MOV_SUBCAT" << "D" << "N" << hoje << "" << false << int(C::Preto) << true << false;
    // A missing posting date is treated as overdue: red and bold.
    QTest::newRow("sem efetivacao vencido") << "MOV_CODCAT" << "D" << "N" << QDate() << "" << false << int(C::Vermelho) << true << false;
    // Marking changes the colour to white but keeps the bold for an unpaid entry.
    QTest::newRow("nao baixado marcado") << "MOV_DESMOV" << "D" << "N" << hoje.addDays(-1) << "" << true << int(C::Branco) << true << false;
    QTest::newRow("baixado normal") << "MOV_DESMOV" << "D" << "S" << hoje.addDays(-1) << "" << false << int(C::Preto) << false << false;
    // The observation column is never highlighted, even when overdue.
    QTest::newRow("observacao nao baixado") << "MOV_OBSERVACAO" << "D" << "N" << hoje.addDays(-1) << "" << false << int(C::Preto) << false << false;
    // Only the IMAGEM column with "S" sets the marker. An empty flag leaves it off.
    QTest::newRow("imagem") << "IMAGEM" << "D" << "N" << hoje << "S" << false << int(C::Preto) << false << true;
    QTest::newRow("sem imagem") << "IMAGEM" << "D" << "N" << hoje << "" << false << int(C::Preto) << false << false;
}

void TestLancamentoRegras::estilo()
{
    QFETCH(QString, campo);
    QFETCH(QString, dc);
    QFETCH(QString, baixado);
    QFETCH(QDate, efetivacao);
    QFETCH(QString, imagem);
    QFETCH(bool, marcada);
    QFETCH(int, cor);
    QFETCH(bool, negrito);
    QFETCH(bool, marcador);
    // The row's marking comes last, after the fixed day used as today.
    const EstiloCelula e = EstiloDaCelula(campo, dc, baixado, efetivacao, imagem, QDate(2026, 5, 10), marcada);
    QCOMPARE(int(e.cor), cor);
    QCOMPARE(e.negrito, negrito);
    QCOMPARE(e.marcador, marcador);
}

void TestLancamentoRegras::sqlListagemSoComParametros()
{
    // The listing takes the account and start date as named placeholders (:CODCON, :DATINI), not
    // as values spliced into the text. Its CASE words follow the language, here Spanish.
    const QString sql = SqlListagem(QStringLiteral("E"));
    QVERIFY(sql.contains(QLatin1String("MOV_CODCON = :CODCON")));
    QVERIFY(sql.contains(QLatin1String("MOV_DATMOV >= :DATINI")));
    QVERIFY(sql.contains(QStringLiteral("then 'SÍ' when 'N' then 'NO'")));
    // No balance column is selected.
    QVERIFY(!sql.contains(QLatin1String("MOV_SALDO")));
    // Only the flag of the pictures, never the pictures themselves.
    QVERIFY(sql.contains(QLatin1String(" as IMAGEM ")));
    QVERIFY(!sql.contains(QLatin1String("MOV_IMAGEM1,")));
    // For the date 01/03/2026, the listing starts on 28/02/2025.
    QCOMPARE(InicioListagem(QDate(2026, 3, 1)), QDate(2025, 2, 28));
}

void TestLancamentoRegras::calculadoraSemShell()
{
    // Words as a shell would split them, but nothing runs through one: a
    // ";" stays an argument.
    QCOMPARE(ComandoCalculadora(QStringLiteral("xcalc -geometry \"200x300\"; rm -rf x")),
             (QStringList{"xcalc", "-geometry", "200x300;", "rm", "-rf", "x"}));
    // Empty text gives no command at all.
    QVERIFY(ComandoCalculadora(QString()).isEmpty());
}

// Runs with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestLancamentoRegras)
#include "tst_lancamentoregras.moc"
