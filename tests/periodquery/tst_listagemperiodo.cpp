/*
 * Exercises the period query's pieces without its window; each test builds a fresh book through
 * ListagemTeste and calls the free functions directly. A change string becomes a Filtro through
 * filtroCom. ChecaFiltro validates it and fills CodigosFiltro, and both then feed
 * MontaSqlSaldoAnterior and MontaSqlConsulta. ExecutaSaldoAnterior's balance is the starting
 * balance ExecutaListagem carries while it fills cds_MovimentoConsulta, stores each row's running
 * balance and returns totals. PosicionaListagem, OrdemPorTitulo with AplicaOrdem, the hint and
 * width helpers, and ModeloListagemPeriodo's roles are then checked against that filled dataset or
 * against titles alone.
 */
#include "tests/periodquery/listagemteste.h"

#include "core/money.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QRegularExpression>
#include <QTest>

// The period query without its window: checks and completion, the
// statements by the rows and sums they give on a real database, the
// listing run with its running balance and write-back, the position after
// a run, the order of a title click and the listing's drawing roles.
class TstListagemPeriodo : public QObject
{
    Q_OBJECT

private slots:
    // Data-driven slots pair with their _data functions by name; QtTest runs each row of the table
    // as its own case.
    void checagens_data();
    void checagens();
    void pecas_data();
    void pecas();
    void palavrasHostis_data();
    void palavrasHostis();
    void outroValor();
    void saldoCorrente_data();
    void saldoCorrente();
    void empateNoMesmoDia_data();
    void empateNoMesmoDia();
    void listagemVazia();
    void nadaAGravar();
    void gravacaoRecusada();
    void posicao_data();
    void posicao();
    void ordemPorTitulo_data();
    void ordemPorTitulo();
    void dicasELarguras_data();
    void dicasELarguras();
    void papeisDoDesenho();
};

namespace {

using Filtro = ConsultaAtual::Filtro;

// Changes to the March filter, as "key=value;...":
//  contas=3-8  sub=9-10  cat=7-7  contendo=A|B  ou=..  exceto=..
//  base=efe  valor=previsto  palavras=anterior|atual  lado=C|D
//  baixa=S|N  naoAnt=0  naoAtual=0  saldo=0
Filtro filtroCom(const QString &mudancas, bool *todasContas = nullptr)
{
    // Every change is applied on top of this base filter, so an empty string yields the base
    // filter unchanged, as in the "one account" row.
    Filtro f = ListagemTeste::marco();
    // Cleared first so callers see true only when a "todas" change is actually present in the
    // string.
    if (todasContas)
        *todasContas = false;
    // A ";" inside a word stays there: the next change starts with its key.
    static const QRegularExpression separador(QStringLiteral(";(?=[a-zA-Z]+(=|$))"));
    // The lookahead splits only at a ";" followed by letters and then "=" or the end. For
    // "ou=|LUZ;exceto=MERCADO" that gives two changes, while "contendo=;delete from MOVIMENTO"
    // stays one change, because "delete" is followed by a space.
    for (const QString &m : mudancas.split(separador, Qt::SkipEmptyParts)) {
        // The key is everything before the first "="; a bare "todas" therefore has the whole piece
        // as its key and an empty value.
        const QString chave = m.section(QLatin1Char('='), 0, 0);
        // section from field 1 onward keeps any later "=" in the value, so "contas=3-3 or 1=1"
        // keeps "3-3 or 1=1" whole.
        const QString valor = m.section(QLatin1Char('='), 1);
        // Splits at the first "-" only: "3-" gives "3" and an empty final code, "-" gives two
        // empty codes, and "3-3 or 1=1" gives "3" and "3 or 1=1".
        const auto faixa = [&valor](QString &a, QString &b) {
            a = valor.section(QLatin1Char('-'), 0, 0);
            b = valor.section(QLatin1Char('-'), 1);
        };
        // The word lists are padded to at least four entries with empty strings, so an unset slot
        // is an empty word rather than a missing one.
        const auto lista = [&valor](QStringList &l) {
            l = valor.split(QLatin1Char('|'));
            while (l.size() < 4)
                l << QString();
        };
        // Keys are compared exactly, so a misspelt key falls through to the qFatal at the end and
        // stops the whole run.
        if (chave == QLatin1String("contas"))
            faixa(f.contaInicial, f.contaFinal);
        else if (chave == QLatin1String("sub"))
            faixa(f.subCategoriaInicial, f.subCategoriaFinal);
        else if (chave == QLatin1String("cat"))
            faixa(f.categoriaInicial, f.categoriaFinal);
        else if (chave == QLatin1String("contendo"))
            lista(f.contendo);
        else if (chave == QLatin1String("ou"))
            lista(f.ou);
        else if (chave == QLatin1String("exceto"))
            lista(f.exceto);
        else if (chave == QLatin1String("base"))
            f.porDataMovimento = valor != QLatin1String("efe");
        else if (chave == QLatin1String("valor"))
            f.porValorPrevisto = valor == QLatin1String("previsto");
        else if (chave == QLatin1String("palavras")) {
            // Both flags are derived from one value: "anterior" sets only the first, "atual" only
            // the second, and any other text clears both.
            f.palavrasNoPeriodoAnterior = valor == QLatin1String("anterior");
            f.palavrasNoPeriodoAtual = valor == QLatin1String("atual");
        } else if (chave == QLatin1String("lado")) {
            // The same pattern as palavras applies: "C" keeps only credits, "D" only debits, and
            // anything else turns both off.
            f.credito = valor == QLatin1String("C");
            f.debito = valor == QLatin1String("D");
        } else if (chave == QLatin1String("baixa")) {
            // "S" selects posted entries only, "N" not-posted only; any other value clears both
            // flags.
            f.baixados = valor == QLatin1String("S");
            f.naoBaixados = valor == QLatin1String("N");
        } else if (chave == QLatin1String("naoAnt"))
            f.naoBaixadosNoSaldoAnterior = valor != QLatin1String("0");
        else if (chave == QLatin1String("naoAtual"))
            f.naoBaixadosNoSaldoAtual = valor != QLatin1String("0");
        else if (chave == QLatin1String("todas") && todasContas)
            *todasContas = true;
        else
            qFatal("unknown change %s", qPrintable(chave));
    }
    // f is returned by value; the caller's copy is the only one the test checks and runs.
    return f;
}

// Collects MOV_SEQUE for every row in dataset order to compare listings as plain lists.
QList<int> sequenciais(ClientDataSet *d)
{
    // Built fresh on each call, so an empty dataset yields an empty list, as the L{} rows expect.
    QList<int> r;
    // The walk moves the dataset's cursor and leaves it at eof; tests that check the current row
    // do so before calling this.
    for (d->first(); !d->eof(); d->next())
        r << int(d->asInteger(QStringLiteral("MOV_SEQUE")));
    return r;
}

} // namespace

// --- checks and completion ------------------------------------------------------------

void TstListagemPeriodo::checagens_data()
{
    // The raw change string for filtroCom; a row containing "ou=" checks only the OR-word rule and
    // stops there.
    QTest::addColumn<QString>("mudancas");
    // Language code passed to the checks; the expected message text follows it, Portuguese for "P"
    // and English for "I".
    QTest::addColumn<QString>("idioma");
    // Zero means the filter passes; checagens compares r.ok with ordem == 0, so each non-zero row
    // must fail.
    QTest::addColumn<int>("ordem");
    // Messages may contain "\r" line breaks, which must match character for character.
    QTest::addColumn<QString>("mensagem");
    // The object name of the edit that should get focus when the check fails; empty on success.
    QTest::addColumn<QString>("foco");
    // Seven fields joined by "|", in the same order checagens builds its obtidos string.
    QTest::addColumn<QString>("completados");  // contaFinal|subIni|subFim|catIni|catFim|VariasSub|VariasCat

    // A default QString, used both for no message and for no focus target.
    const QString ok;
    // A blank final account is completed from the initial one: "3-" becomes final 3, with both
    // subcategory and category still spanning many codes.
    QTest::newRow("blank final account completed") << "contas=3-" << "P" << 0 << ok << ok << "3|||||S|S";
    // A final code of 0 is completed like a blank one, so "5-0" becomes final 5.
    QTest::newRow("final account 0 completed") << "contas=5-0" << "P" << 0 << ok << ok << "5|||||S|S";
    // Completion still runs before the check: the final account becomes 5 even though the zero
    // initial account is then rejected.
    QTest::newRow("initial account 0") << "contas=0-5" << "P" << 2 << "Conta Inicial Inválida"
                                       << "edt_ContaCodigoInicial" << "5|||||S|S";
    // With both account codes blank nothing is completed, and the English message is expected.
    QTest::newRow("initial account blank, English") << "contas=-" << "I" << 2 << "Invalid Initial Account"
                                                     << "edt_ContaCodigoInicial" << "|||||S|S";
    // The codes are compared as numbers, so 9..10 passes even though "10" sorts before "9" as
    // text.
    QTest::newRow("accounts 9..10 as numbers") << "contas=9-10" << "P" << 0 << ok << ok << "10|||||S|S";
    // A reversed range is reported with focus on the initial edit, not the final one.
    QTest::newRow("accounts 10..9") << "contas=10-9" << "I" << 3 << "Final Account Less\rThan Initial Account"
                                    << "edt_ContaCodigoInicial" << "9|||||S|S";
    // A two-code subcategory range is kept as entered, and VariosCodigos reports "S" for it.
    QTest::newRow("subcategories 9..10 padded") << "sub=9-10" << "P" << 0 << ok << ok << "3|9|10|||S|S";
    // A blank initial subcategory takes the register's first code 3, and final 0 is completed to
    // the same code, leaving a single code, so "N".
    QTest::newRow("final subcategory 0 with blank initial") << "sub=-0" << "P" << 0 << ok << ok << "3|3|3|||N|S";
    // Here the final subcategory is not completed, since "3|5|" keeps it blank, and the check then
    // fails on initial greater than final.
    QTest::newRow("initial subcategory, final blank")
        << "sub=5-" << "P" << 5 << "Subcategoria Inicial Maior\rQue Subcategoria Final"
        << "edt_SubCategoriaCodigoInicial" << "3|5||||S|S";
    // A blank initial category takes the first category code 1 handed to CompletaFaixas.
    QTest::newRow("blank initial category takes the first") << "cat=-7" << "P" << 0 << ok << ok << "3|||1|7|S|S";
    // A reversed category range keeps its codes through completion and fails with the English
    // message.
    QTest::newRow("categories 10..9, English")
        << "cat=10-9" << "I" << 6 << "Final Category Less Than\rInitial Category" << "edt_CategoriaCodigoInicial"
        << "3|||10|9|S|S";
    // A single category gives "N" for categories while subcategories keep "S".
    QTest::newRow("one category") << "cat=7-7" << "P" << 0 << ok << ok << "3|||7|7|S|N";
    // An OR word without any CONTAINING word fails even when EXCETO words are present.
    QTest::newRow("or word with only except words")
        << "ou=|LUZ;exceto=MERCADO" << "P" << 1 << "Contém Filtro OU Mas Não\rExiste Filtro CONTENDO"
        << "edt_ContaCodigoInicial" << "3|||||S|S";
    // A CONTAINING word of only spaces counts as absent, so the OR word is again refused.
    QTest::newRow("or word, blank contains, English")
        << "ou=LUZ;contendo=  " << "I" << 1 << "Contains Filter OR But Does\rNot Exist CONTAINING Filter"
        << "edt_ContaCodigoInicial" << "3|||||S|S";
    // Codes that are no whole number of 32 bits are refused like a check.
    QTest::newRow("account with a letter") << "contas=1a-3" << "P" << 7 << "'1a' is not a valid integer value"
                                           << "edt_ContaCodigoInicial" << "3|||||S|S";
    // The completed string shows the final code unchanged: codes are only parsed to integers in
    // ChecaFiltro, after completion.
    QTest::newRow("account past 32 bits") << "contas=3-99999999999" << "P" << 7
                                          << "'99999999999' is not a valid integer value" << "edt_ContaCodigoFinal"
                                          << "99999999999|||||S|S";
    // Trailing text after a number is refused by the same integer parse, with focus on the edit
    // that held it.
    QTest::newRow("account injection") << "contas=3-3 or 1=1" << "P" << 7
                                       << "'3 or 1=1' is not a valid integer value" << "edt_ContaCodigoFinal"
                                       << "3 or 1=1|||||S|S";
    // The subcategory final edit is reported here, and its text is kept as typed in the completed
    // fields.
    QTest::newRow("subcategory injection") << "sub=1-1 or 1=1" << "P" << 7
                                           << "'1 or 1=1' is not a valid integer value"
                                           << "edt_SubCategoriaCodigoFinal" << "3|1|1 or 1=1|||S|S";
    // A quote appended to a code fails the integer parse; the message quotes the value, so the
    // quote appears doubled there.
    QTest::newRow("category quote") << "cat=7-7'" << "P" << 7 << "'7'' is not a valid integer value"
                                    << "edt_CategoriaCodigoFinal" << "3|||7|7'|S|S";
}

// Runs the OR-word check, then completion, then the full check on one Filtro, in the order the
// query itself applies them.
void TstListagemPeriodo::checagens()
{
    QFETCH(QString, mudancas);
    QFETCH(QString, idioma);
    QFETCH(int, ordem);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    QFETCH(QString, completados);

    // No todasContas pointer is passed, so a "todas" key here would abort through qFatal.
    Filtro f = filtroCom(mudancas);
    // OR-word rows end after this check; completion and ChecaFiltro are never reached for them.
    if (mudancas.contains(QLatin1String("ou="))) {
        const ChecagemFiltro ou = ChecaPalavrasOu(f, idioma);
        QCOMPARE(ou.ordem, ordem);
        QCOMPARE(ou.mensagem, mensagem);
        QCOMPARE(ou.foco, foco);
        return;
    }
    // Every other row must pass the OR-word rule before its ranges are completed.
    QVERIFY(ChecaPalavrasOu(f, idioma).ok);
    // The registers' first codes: subcategory 3, category 1.
    CompletaFaixas(f, QStringLiteral("3"), QStringLiteral("1"));
    // The order here defines the column format of "completados": final account, subcategory pair,
    // category pair, then the two VariosCodigos flags.
    const QString obtidos = QStringList{f.contaFinal, f.subCategoriaInicial, f.subCategoriaFinal, f.categoriaInicial,
                                        f.categoriaFinal, VariosCodigos(f.subCategoriaInicial, f.subCategoriaFinal),
                                        VariosCodigos(f.categoriaInicial, f.categoriaFinal)}
                                .join(QLatin1Char('|'));
    QCOMPARE(obtidos, completados);
    // ChecaFiltro writes the parsed codes into c; this test compares only the verdict, message and
    // focus.
    CodigosFiltro c;
    const ChecagemFiltro r = ChecaFiltro(f, idioma, &c);
    // ok must be consistent with ordem, so a row cannot expect a message while also passing.
    QCOMPARE(r.ok, ordem == 0);
    QCOMPARE(r.ordem, ordem);
    QCOMPARE(r.mensagem, mensagem);
    QCOMPARE(r.foco, foco);
}

// --- the statements by the rows and sums they give ------------------------------------------

void TstListagemPeriodo::pecas_data()
{
    // Change string; "todas" in it also sets the all-accounts flag passed to both statement
    // builders.
    QTest::addColumn<QString>("mudancas");
    // MOV_SEQUE values of the listed rows in the order the listing returns them.
    QTest::addColumn<QList<int>>("listados");
    // Credits summed before the period, in cents; with debitosAntes they form the balance the
    // listing starts from.
    QTest::addColumn<qint64>("creditosAntes");
    QTest::addColumn<qint64>("debitosAntes");

    using L = QList<int>;
    // The base filter alone lists entries 3 and 4, with 100,00 credited and 25,00 debited before
    // the period.
    QTest::newRow("one account") << "" << L{3, 4} << qint64(10000) << qint64(2500);
    QTest::newRow("account range") << "contas=3-8" << L{3, 4, 5, 6} << qint64(10000) << qint64(4000);
    // Listing every account gives the same rows and sums as the explicit 3..8 range on this book.
    QTest::newRow("all accounts") << "todas" << L{3, 4, 5, 6} << qint64(10000) << qint64(4000);
    // With the effective date as the basis the listing order changes to 3 then 2, and the earlier
    // debits rise from 25,00 to 40,00.
    QTest::newRow("effective date") << "base=efe" << L{3, 2} << qint64(10000) << qint64(4000);
    // Planned values change only the previous sums, 25,00 becoming 30,00, since the fourth
    // argument below follows porValorPrevisto.
    QTest::newRow("planned values") << "valor=previsto" << L{3, 4} << qint64(10000) << qint64(3000);
    QTest::newRow("subcategory 3") << "contas=3-8;sub=3-3" << L{3, 6} << qint64(10000) << qint64(0);
    QTest::newRow("subcategories 9..10") << "contas=3-8;sub=9-10" << L{4, 5} << qint64(0) << qint64(4000);
    QTest::newRow("category 7") << "contas=3-8;cat=7-7" << L{5} << qint64(10000) << qint64(2500);
    QTest::newRow("contains") << "contas=3-8;contendo=ALUGUEL" << L{3, 6} << qint64(10000) << qint64(0);
    // Two CONTAINING words must both match, narrowing ALUGUEL's 3 and 6 to 3 alone.
    QTest::newRow("two contains") << "contas=3-8;contendo=ALUGUEL|LOJA" << L{3} << qint64(0) << qint64(0);
    // An OR word adds its matches to the CONTAINING ones: 3 and 6 from ALUGUEL plus 5 from
    // MERCADO.
    QTest::newRow("contains or") << "contas=3-8;contendo=ALUGUEL;ou=|MERCADO" << L{3, 5, 6} << qint64(10000)
                                 << qint64(1500);
    QTest::newRow("except") << "contas=3-8;exceto=ALUGUEL" << L{4, 5} << qint64(0) << qint64(4000);
    // The words filter the listed rows only; the previous sums keep every account's debits, 40,00.
    QTest::newRow("words on the period only") << "contas=3-8;contendo=ALUGUEL;palavras=atual" << L{3, 6}
                                              << qint64(10000) << qint64(4000);
    // The words filter only the previous sums, so all four rows are listed while the earlier
    // debits drop to zero.
    QTest::newRow("words before the period only") << "contas=3-8;contendo=ALUGUEL;palavras=anterior"
                                                  << L{3, 4, 5, 6} << qint64(10000) << qint64(0);
    QTest::newRow("or words on the effective date")
        << "contas=3-8;base=efe;contendo=ALUGUEL;ou=O'BRIEN" << L{3, 6} << qint64(10000) << qint64(4000);
    QTest::newRow("credits") << "contas=3-8;lado=C" << L{3, 6} << qint64(10000) << qint64(0);
    QTest::newRow("debits") << "contas=3-8;lado=D" << L{4, 5} << qint64(0) << qint64(4000);
    // Only posted rows are listed, and the earlier debits fall to 15,00.
    QTest::newRow("posted") << "contas=3-8;baixa=S" << L{3, 4, 6} << qint64(10000) << qint64(1500);
    // Not-posted rows are listed and, by default, also counted in the previous sums.
    QTest::newRow("not posted, counted before") << "contas=3-8;baixa=N" << L{5} << qint64(0) << qint64(2500);
    // naoAnt=0 keeps the same listed row but leaves not-posted entries out of the previous sums.
    QTest::newRow("not posted, not counted before") << "contas=3-8;baixa=N;naoAnt=0" << L{5} << qint64(0)
                                                    << qint64(0);
    // With both posting states listed, naoAnt=0 still drops the not-posted 25,00 from the earlier
    // debits, leaving 15,00.
    QTest::newRow("both, not posted not counted before") << "contas=3-8;naoAnt=0" << L{3, 4, 5, 6}
                                                         << qint64(10000) << qint64(1500);
    // The alternatives keep the account range when the main group drops it.
    QTest::newRow("all accounts, or words on one account")
        << "todas;contendo=ALUGUEL;ou=MERCADO" << L{3, 6} << qint64(10000) << qint64(0);
    // Entry 5 is reached through its own account's range, while 3 and 6 come from the main group
    // over every account.
    QTest::newRow("all accounts, or words on their account")
        << "todas;contas=5-5;contendo=ALUGUEL;ou=MERCADO" << L{3, 5, 6} << qint64(10000) << qint64(1500);
}

// Builds both statements from one checked filter and runs them on the book: the previous sums
// first, then the listing from their balance.
void TstListagemPeriodo::pecas()
{
    QFETCH(QString, mudancas);
    QFETCH(QList<int>, listados);
    QFETCH(qint64, creditosAntes);
    QFETCH(qint64, debitosAntes);

    // Each row gets a new book, so stored balances written by one row never leak into the next.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    bool todas = false;
    // todas is filled only when the change string holds "todas"; it is then passed on as the
    // all-accounts flag.
    const Filtro f = filtroCom(mudancas, &todas);
    CodigosFiltro c;
    // ChecaFiltro must succeed before the builders run, since they read the codes it writes into
    // c.
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    TdmPrincipal *dm = t.m.dm.get();

    // The fourth argument follows the filter's value choice, so planned rows sum planned values.
    const SaldoAnterior s =
        ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, MontaSqlSaldoAnterior(f, c, todas, f.porValorPrevisto));
    // On failure the error text from the database becomes the test message.
    QVERIFY2(s.ok, qPrintable(s.erro));
    QCOMPARE(s.creditos, creditosAntes);
    QCOMPARE(s.debitos, debitosAntes);

    // The listing starts its running balance from s.saldo(); true counts not-posted rows in that
    // balance.
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, todas, "P"),
                                                OrdemSqlConsulta(f.porDataMovimento), s.saldo(), true);
    QVERIFY2(r.ok, qPrintable(r.erro));
    // Reads the rows in dataset order after the run, checking both which rows appear and how they
    // are ordered.
    QCOMPARE(sequenciais(dm->cds_MovimentoConsulta), listados);
}

// Rows of typed words containing quotes, wildcards, statement text, very long and non-Latin text,
// each paired with the rows it must list.
void TstListagemPeriodo::palavrasHostis_data()
{
    // A change string using the contendo, ou or exceto keys, each with unusual text.
    QTest::addColumn<QString>("mudancas");
    // Expected MOV_SEQUE values; an empty list means the word matched nothing.
    QTest::addColumn<QList<int>>("listados");

    using L = QList<int>;
    // A quote inside a word matches the same character in a description.
    QTest::newRow("quote matched literally") << "contas=3-8;contendo=O'BRIEN" << L{4};
    // "%" and "_" are not escaped: they still act as LIKE wildcards.
    QTest::newRow("percent and underscore stay wildcards") << "contas=3-8;contendo=50%_OFF" << L{4};
    QTest::newRow("underscore matches one character") << "contas=3-8;contendo=ALUGUEL_LOJA" << L{3};
    // Surrounding spaces are removed before matching, so the padded LOJA lists the same row as
    // LOJA alone.
    QTest::newRow("trimmed") << "contas=3-8;contendo=  LOJA  " << L{3};
    // Text that only looks like statement syntax is matched as a word, and nothing contains it.
    QTest::newRow("injection in contains") << "contas=3-8;contendo=' or 1=1 --" << L{};
    QTest::newRow("injection in or") << "contas=3-8;contendo=LOJA;ou=') or (1=1" << L{3};
    // An excluding word that matches nothing excludes nothing, so all four rows remain.
    QTest::newRow("injection in except") << "contas=3-8;exceto=x') or ('a'='a" << L{3, 4, 5, 6};
    // The ";" stays inside the word here because filtroCom splits only before "key=".
    QTest::newRow("statement terminator") << "contas=3-8;contendo=;delete from MOVIMENTO" << L{};
    // A run of "%" wider than 100 characters still matches every row, so the query accepts it
    // without error.
    QTest::newRow("word past 100 characters") << QStringLiteral("contas=3-8;contendo=") + QString(150, QLatin1Char('%'))
                                              << L{3, 4, 5, 6};
    // A 300-character plain word runs without error and lists nothing.
    QTest::newRow("long word that cannot match") << QStringLiteral("contas=3-8;contendo=") + QString(300, QLatin1Char('A'))
                                                 << L{};
    QTest::newRow("accented word") << "contas=3-8;exceto=ÇÃO" << L{3, 4, 5, 6};
    // The accented form does not match the unaccented description word.
    QTest::newRow("accented word matches") << "contas=3-8;contendo=lojá" << L{};
    // Characters the database cannot hold match nothing in CONTAINING and exclude nothing in
    // EXCETO.
    QTest::newRow("word outside the database's characters") << "contas=3-8;contendo=中文" << L{};
    QTest::newRow("excluded word outside the database's characters") << "contas=3-8;exceto=中文" << L{3, 4, 5, 6};
}

// Checks that typed words reach the query only as values: none appears in the SQL text, the
// listing matches the expected rows, and the book keeps its eight balances.
void TstListagemPeriodo::palavrasHostis()
{
    QFETCH(QString, mudancas);
    QFETCH(QList<int>, listados);

    ListagemTeste t;
    QVERIFY(t.criaLivro());
    const Filtro f = filtroCom(mudancas);
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    TdmPrincipal *dm = t.m.dm.get();
    // Run only to confirm the previous-balance statement also accepts these words without error.
    const SaldoAnterior s = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, MontaSqlSaldoAnterior(f, c, false, false));
    QVERIFY2(s.ok, qPrintable(s.erro));
    // The "P" here is the language argument also given to MontaSqlConsulta elsewhere.
    const InstrucaoSql sql = MontaSqlConsulta(f, c, false, QStringLiteral("P"));
    // No typed text in the statement itself.
    for (const QString &w : f.contendo + f.ou + f.exceto)
        if (!w.trimmed().isEmpty())
            QVERIFY(!sql.sql.contains(w.trimmed()));
    // Starts from a zero balance, since this test compares rows only, not balances.
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, sql, OrdemSqlConsulta(true), 0, true);
    QVERIFY2(r.ok, qPrintable(r.erro));
    // An empty expected list also proves the run succeeded with no rows rather than failing.
    QCOMPARE(sequenciais(dm->cds_MovimentoConsulta), listados);
    // Nothing else happened to the book.
    QCOMPARE(t.saldosArmazenados().size(), 8);
}

// Checks that the statement for the value not shown shares the filter's bound values and sums the
// other value column.
void TstListagemPeriodo::outroValor()
{
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    // Realised values shown: the other statement sums the planned ones of
    // the same filter, alternatives and exclusions included.
    const Filtro f = filtroCom(QStringLiteral("contas=3-8;contendo=LUZ;ou=MERCADO;exceto=CASA"));
    // Codes from this check feed both statements, keeping their ranges identical.
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // The fourth argument false sums realised values, as shown; true, in the next line, sums
    // planned values.
    const InstrucaoSql mostrado = MontaSqlSaldoAnterior(f, c, false, false);
    const InstrucaoSql outro = MontaSqlSaldoAnterior(f, c, false, true);
    // Equal bound values mean the two statements differ only in which value column they sum.
    QCOMPARE(outro.valores(), mostrado.valores());
    const SaldoAnterior realizado = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, mostrado);
    // The second sum runs on its own query object, qry_SaldoAnteriorPrevistoOuRealizado, not on
    // the one used for the shown values.
    const SaldoAnterior previsto = ExecutaSaldoAnterior(*dm->qry_SaldoAnteriorPrevistoOuRealizado, outro);
    QVERIFY(realizado.ok && previsto.ok);
    // Realised debits before the period: 25,00 and 15,00 for the matching entries.
    QCOMPARE(realizado.debitos, qint64(2500 + 1500));
    // The planned figure of the first entry is 30,00 instead of 25,00; the second stays 15,00.
    QCOMPARE(previsto.debitos, qint64(3000 + 1500));
    QCOMPARE(previsto.creditos, qint64(0));
}

// --- the listing run ---------------------------------------------------------------------------

void TstListagemPeriodo::saldoCorrente_data()
{
    // Chooses whether not-posted rows move the running balance.
    QTest::addColumn<bool>("naoBaixadosNoSaldoAtual");
    // Stored balances of all eight entries as "MOV_SEQUE:cents" after the run.
    QTest::addColumn<QStringList>("saldos");
    // Balance after the last listed row, in cents.
    QTest::addColumn<qint64>("saldoAtual");
    // Total debits of the listed rows, in cents.
    QTest::addColumn<qint64>("debitos");
    // Total credits of the listed rows, in cents.
    QTest::addColumn<qint64>("creditos");

    // From the previous balance 100,00 - 40,00 = 60,00.
    QTest::newRow("not posted counted")
        << true << QStringList{"1:0", "2:0", "3:27000", "4:23000", "5:17445", "6:24445", "7:0", "8:0"}
        << qint64(24445) << qint64(4000 + 5555) << qint64(21000 + 7000);
    // A not-posted row keeps the balance of the last counted row.
    QTest::newRow("not posted not counted")
        << false << QStringList{"1:0", "2:0", "3:27000", "4:23000", "5:23000", "6:30000", "7:0", "8:0"}
        << qint64(30000) << qint64(4000) << qint64(28000);
}

// Runs the listing from 60,00 and checks the running balance written to each row. Counted: 3 is
// 6000+21000=27000, 4 is 27000-4000=23000, 5 is 23000-5555=17445, and 6 is 17445+7000=24445.
void TstListagemPeriodo::saldoCorrente()
{
    // When false, row 5 keeps 23000 and row 6 becomes 23000+7000=30000, while the debit total
    // drops the 55,55.
    QFETCH(bool, naoBaixadosNoSaldoAtual);
    QFETCH(QStringList, saldos);
    QFETCH(qint64, saldoAtual);
    QFETCH(qint64, debitos);
    QFETCH(qint64, creditos);

    // A fresh book starts with every stored balance at zero; entries outside the listing must keep
    // theirs, as "1:0" and "7:0" show.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    const Filtro f = filtroCom(QStringLiteral("contas=3-8"));
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // Each progress callback is recorded as (done, total), with done replaced by -1 whenever the
    // gauge is reported hidden.
    QList<std::pair<int, int>> progresso;
    const ResultadoListagem r =
        ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "P"), OrdemSqlConsulta(true), 6000,
                        naoBaixadosNoSaldoAtual, [&](int feitos, int total, bool visivel) {
                            // Captured by reference; the lambda is only used during the
                            // ExecutaListagem call.
                            progresso.append({visivel ? feitos : -1, total});
                        });
    // A failed run would leave the later comparisons meaningless, so the error text is reported
    // here.
    QVERIFY2(r.ok, qPrintable(r.erro));
    // All four balance writes must succeed for the stored values below to match.
    QVERIFY(!r.gravacaoRecusada);
    // Four listed rows, and all four stored balances change because the book starts at zero.
    QCOMPARE(r.quantidade, 4);
    QCOMPARE(r.alterados, 4);
    QCOMPARE(r.saldoAtual, saldoAtual);
    QCOMPARE(r.totalDebitos, debitos);
    QCOMPARE(r.totalCreditos, creditos);
    // Compares the whole book, so a write to an unlisted entry would also fail the test.
    QCOMPARE(t.saldosArmazenados(), saldos);
    // The gauge starts at 0, ends hidden, and the grid is live again.
    QCOMPARE(progresso.first(), (std::pair<int, int>{0, 4}));
    QCOMPARE(progresso.last(), (std::pair<int, int>{-1, 4}));
    // The dataset's controls must be re-enabled at the end of the run.
    QVERIFY(!dm->cds_MovimentoConsulta->controlsDisabled());
    // No pending edits remain in the dataset once the balances are written back.
    QCOMPARE(dm->cds_MovimentoConsulta->changeCount(), 0);
}

// The same-day tie is checked under both date bases.
void TstListagemPeriodo::empateNoMesmoDia_data()
{
    // true orders by the movement date, false by the effective date.
    QTest::addColumn<bool>("porDataMovimento");
    QTest::newRow("movement date") << true;
    QTest::newRow("effective date") << false;
}

// Three entries share one day on both dates but are inserted in the reverse order of their
// numbers. The listing must still walk them by MOV_SEQUE, so the running balances are -100, -300,
// 200 and then entry 6's 7200.
void TstListagemPeriodo::empateNoMesmoDia()
{
    // Each row sets both the filter's basis and the SQL order from this flag.
    QFETCH(bool, porDataMovimento);
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    // Stored in the reverse of their numbers, on one day of both dates.
    const QDate dia(2024, 3, 12);
    // Inserted first but numbered highest: the listing must not follow insertion order.
    QVERIFY(t.lancamento(31, 8, dia, dia, 1, 3, "SEGUNDO", "5.00", "5.00", "C", "S"));
    // Debit of 2,00: from -100 the running balance reaches -300.
    QVERIFY(t.lancamento(30, 8, dia, dia, 1, 3, "PRIMEIRO", "2.00", "2.00", "D", "S"));
    // Debit of 1,00 from a zero start gives the first balance, -100.
    QVERIFY(t.lancamento(29, 8, dia, dia, 1, 3, "ZERO", "1.00", "1.00", "D", "S"));
    // Account 8 alone, so the three new entries and entry 6 are the only rows.
    Filtro f = filtroCom(QStringLiteral("contas=8-8"));
    // Overrides the base filter after parsing, since filtroCom only sets porDataMovimento through
    // "base=efe".
    f.porDataMovimento = porDataMovimento;
    CodigosFiltro c;
    // The check runs after the override, so the codes match the final filter.
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    TdmPrincipal *dm = t.m.dm.get();
    // Starts at zero so the stored balances can be traced from the three new entries alone.
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "P"),
                                                OrdemSqlConsulta(porDataMovimento), 0, true);
    QVERIFY(r.ok);
    // 29, 30, 31 break the same-day tie by number, and 6 follows them.
    QCOMPARE(sequenciais(dm->cds_MovimentoConsulta), (QList<int>{29, 30, 31, 6}));
    // The stored balances of the whole book; only the four of account 8 are checked.
    const QStringList s = t.saldosArmazenados();
    // -100 is the first debit of 1,00 from zero.
    QVERIFY(s.contains(QStringLiteral("29:-100")));
    // -300 follows the further 2,00 debit.
    QVERIFY(s.contains(QStringLiteral("30:-300")));
    // 200 follows the 5,00 credit.
    QVERIFY(s.contains(QStringLiteral("31:200")));
    // 7200 means entry 6 adds 70,00 net after 200.
    QVERIFY(s.contains(QStringLiteral("6:7200")));
    // The grid's date order gives the same walk.
    const OrdemTitulo o = OrdemPorTitulo(porDataMovimento ? "MOV_DATMOV" : "MOV_DATEFE", "DATA", "MOV_CODCON_ASC", "");
    // AplicaOrdem re-sorts the filled dataset by the title-click index, whose date fields end in
    // MOV_SEQUE.
    AplicaOrdem(dm->cds_MovimentoConsulta, o);
    // The grid order must reproduce the statement's walk so the stored balances read in sequence.
    QCOMPARE(sequenciais(dm->cds_MovimentoConsulta), (QList<int>{29, 30, 31, 6}));
}

// A period with no entries still yields an active, empty listing whose final balance equals the
// previous one. A start date before all entries makes the previous sums zero.
void TstListagemPeriodo::listagemVazia()
{
    // A fresh book is created for this test.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    // Accounts 3..8, the range whose full history forms the 2030 previous balance.
    Filtro f = filtroCom(QStringLiteral("contas=3-8"));
    // A future month: every entry of the book falls before it.
    f.dataInicial = QDate(2030, 1, 1);
    f.dataFinal = QDate(2030, 1, 31);
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // With every entry earlier than 2030, the previous sums cover the whole book for accounts
    // 3..8.
    const SaldoAnterior s = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, MontaSqlSaldoAnterior(f, c, false, false));
    // 381,00 credited minus 135,55 debited gives 245,45 as the balance entering the empty month.
    QCOMPARE(s.saldo(), qint64(38100 - 13555));
    // The listing starts from that balance; with no rows it must return it unchanged.
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "P"),
                                                OrdemSqlConsulta(true), s.saldo(), true);
    QVERIFY(r.ok);
    // No rows, no writes, and the dataset stays open rather than closed.
    QCOMPARE(r.quantidade, 0);
    QCOMPARE(r.saldoAtual, s.saldo());
    QCOMPARE(r.alterados, 0);
    QVERIFY(dm->cds_MovimentoConsulta->isActive());
    // A sum over nothing is zero.
    f = filtroCom(QStringLiteral("contas=3-8"));
    // A start date before every entry, so no row falls in the previous period.
    f.dataInicial = QDate(2000, 1, 1);
    // Re-checking refreshes c for the changed filter.
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // The sums must come back as zeros, not as a failure, when nothing matches.
    const SaldoAnterior nada = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, MontaSqlSaldoAnterior(f, c, false, false));
    QVERIFY(nada.ok);
    QCOMPARE(nada.creditos, qint64(0));
    QCOMPARE(nada.debitos, qint64(0));
}

// After one run has stored the balances, a second identical run must send no UPDATE at all. A
// trigger that raises on any update proves it.
void TstListagemPeriodo::nadaAGravar()
{
    // A fresh book is created for this test.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    // Accounts 3..8 starting from 60,00, the same run as saldoCorrente's counted case.
    const Filtro f = filtroCom(QStringLiteral("contas=3-8"));
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // The same statement is reused for both runs.
    const InstrucaoSql sql = MontaSqlConsulta(f, c, false, "P");
    // The first run writes all four balances.
    QCOMPARE(ExecutaListagem(dm->cds_MovimentoConsulta, sql, OrdemSqlConsulta(true), 6000, true).alterados, 4);
    // Any UPDATE now fails: a second run with the same balances sends none.
    QVERIFY(t.m.executa(QStringLiteral("create exception E_SEM_UPDATE 'update sent'")));
    // From here on, any write attempt would set gravacaoRecusada.
    QVERIFY(t.m.executa(QStringLiteral("create trigger T_SEM_UPDATE for MOVIMENTO before update as "
                                       "begin exception E_SEM_UPDATE; end")));
    // Identical inputs, so every computed balance equals the stored one.
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, sql, OrdemSqlConsulta(true), 6000, true);
    QVERIFY(r.ok);
    // Zero changes shows that rows whose balance already matches are skipped.
    QCOMPARE(r.alterados, 0);
    QVERIFY2(!r.gravacaoRecusada, qPrintable(r.motivo));
    // The final balance is still computed as in saldoCorrente: 244,45.
    QCOMPARE(r.saldoAtual, qint64(24445));
}

// One refused write must undo all the balance writes of the run while the listing still succeeds.
// The connection must then store normally once the trigger is gone.
void TstListagemPeriodo::gravacaoRecusada()
{
    // A fresh book is created for this test.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    // The third of four updates is refused: none of them stays.
    QVERIFY(t.m.executa(QStringLiteral("create exception E_RECUSA 'balance refused'")));
    // Entry 5 is the third of the four listed rows 3, 4, 5 and 6, so two writes happen before the
    // refusal.
    QVERIFY(t.m.executa(QStringLiteral("create trigger T_RECUSA for MOVIMENTO before update as "
                                       "begin if (new.MOV_SEQUE = 5) then exception E_RECUSA; end")));
    // The same accounts 3..8 run from 60,00 as in saldoCorrente.
    const Filtro f = filtroCom(QStringLiteral("contas=3-8"));
    CodigosFiltro c;
    // Codes for the range are filled before building the statement.
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // The run itself is expected to succeed; the refusal is reported separately.
    const ResultadoListagem r =
        ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "P"), OrdemSqlConsulta(true), 6000, true);
    // ok stays true: a refused write is reported through gravacaoRecusada, not as a failed query.
    QVERIFY(r.ok);
    QVERIFY(r.gravacaoRecusada);
    // The database's exception text is passed through in motivo.
    QVERIFY2(r.motivo.contains(QLatin1String("balance refused")), qPrintable(r.motivo));
    // The computed balance does not depend on whether it could be stored.
    QCOMPARE(r.saldoAtual, qint64(24445));
    // No pending dataset edits remain after the refusal.
    QCOMPARE(dm->cds_MovimentoConsulta->changeCount(), 0);
    // Rows 3 and 4 were written before the refusal yet read zero, so all of the run's writes were
    // undone together.
    QCOMPARE(t.saldosArmazenados(), (QStringList{"1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0"}));
    // The connection is usable afterwards: the trigger gone, the next run stores.
    QVERIFY(t.m.executa(QStringLiteral("drop trigger T_RECUSA")));
    // The same statement built again from the unchanged filter and codes.
    const ResultadoListagem r2 =
        ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "P"), OrdemSqlConsulta(true), 6000, true);
    // With nothing refusing, the second run stores.
    QVERIFY(!r2.gravacaoRecusada);
    // Row 5 now holds 17445, its counted running balance from saldoCorrente.
    QVERIFY(t.saldosArmazenados().contains(QStringLiteral("5:17445")));
}

// --- position -----------------------------------------------------------------------------------

void TstListagemPeriodo::posicao_data()
{
    // Index name of the listing order; date orders place the row by date, others by remembered
    // position.
    QTest::addColumn<QString>("ordem");
    // The date treated as today when choosing a row by date.
    QTest::addColumn<QDate>("hoje");
    // Entry mode; "A" makes the edited sequence number the target.
    QTest::addColumn<QString>("modo");
    // MOV_SEQUE of the entry just edited.
    QTest::addColumn<int>("editado");
    // Query state; only "C" lets the remembered sequence number apply.
    QTest::addColumn<QString>("estado");
    // MOV_SEQUE remembered from before the run.
    QTest::addColumn<int>("lembrado");
    // Row index kept for non-date orders.
    QTest::addColumn<int>("posicaoLembrada");
    // Reads the dataset's current row after positioning.
    QTest::addColumn<int>("sequencial");  // MOV_SEQUE of the current row
    // Expected limpaModoLancamento: set when the edited entry is no longer listed.
    QTest::addColumn<bool>("limpaModo");

    // Movement date ascending, the order used by most rows.
    const QString d = QStringLiteral("MOV_DATMOV_ASC");
    // The row dated today becomes current: entry 4.
    QTest::newRow("today listed") << d << QDate(2024, 3, 10) << "" << 0 << "" << 0 << 0 << 4 << false;
    // Rows are named by the day the first match falls after today; entry 5 is found.
    QTest::newRow("today + 3") << d << QDate(2024, 3, 12) << "" << 0 << "" << 0 << 0 << 5 << false;
    // Ten days ahead still finds a row: entry 3.
    QTest::newRow("today + 10") << d << QDate(2024, 2, 20) << "" << 0 << "" << 0 << 0 << 3 << false;
    // With nothing found in the window the last row, 6, becomes current.
    QTest::newRow("nothing within ten days") << d << QDate(2024, 2, 19) << "" << 0 << "" << 0 << 0 << 6 << false;
    // An edited entry still listed wins over the date rule.
    QTest::newRow("edited entry") << d << QDate(2024, 3, 10) << "A" << 6 << "" << 0 << 0 << 6 << false;
    // An edited number not in the listing falls back to today's row 4 and asks for the entry mode
    // to be cleared.
    QTest::newRow("edited entry gone") << d << QDate(2024, 3, 10) << "A" << 99 << "" << 0 << 0 << 4 << true;
    // A re-run in state "C" returns to the remembered entry 3.
    QTest::newRow("remembered on a re-run") << d << QDate(2024, 3, 10) << "" << 0 << "C" << 3 << 0 << 3 << false;
    // Without state "C" the remembered entry is ignored and the date rule applies.
    QTest::newRow("remembered, first query") << d << QDate(2024, 3, 10) << "" << 0 << "" << 3 << 0 << 4 << false;
    // Description descending lists 4, 5, 3, 6, so position 2 lands on entry 5.
    QTest::newRow("description descending, row 2") << "MOV_DESMOV_DESC" << QDate(2024, 3, 10) << "" << 0 << ""
                                                    << 0 << 2 << 5 << false;
    // A position beyond the four rows lands on the first row, entry 3.
    QTest::newRow("account ascending, past the end") << "MOV_CODCON_ASC" << QDate(2024, 3, 10) << "" << 0 << ""
                                                     << 0 << 9 << 3 << false;
}

// Runs the listing once, then lets PosicionaListagem choose the current row under each row's
// rules. For non-date orders it also checks the index the dataset was re-sorted with.
void TstListagemPeriodo::posicao()
{
    QFETCH(QString, ordem);
    QFETCH(QDate, hoje);
    QFETCH(QString, modo);
    QFETCH(int, editado);
    QFETCH(QString, estado);
    QFETCH(int, lembrado);
    QFETCH(int, posicaoLembrada);
    QFETCH(int, sequencial);
    QFETCH(bool, limpaModo);

    // A fresh book is created for this test.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    const Filtro f = filtroCom(QStringLiteral("contas=3-8"));
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // Starting balance 0: only the row order and position matter here.
    QVERIFY(ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "P"), OrdemSqlConsulta(true), 0,
                            true).ok);
    // All seven rule fields are set from the row before positioning.
    RegrasPosicao regras;
    regras.ordemConsulta = ordem;
    regras.hoje = hoje;
    regras.modoLancamento = modo;
    regras.sequencialEditado = editado;
    regras.estadoConsulta = estado;
    regras.sequencialLembrado = lembrado;
    regras.posicaoLembrada = posicaoLembrada;
    // The dataset's cursor is moved in place; p reports the order kind and whether to clear the
    // mode.
    const Posicao p = PosicionaListagem(dm->cds_MovimentoConsulta, regras);
    QCOMPARE(p.limpaModoLancamento, limpaModo);
    QCOMPARE(int(dm->cds_MovimentoConsulta->asInteger(QStringLiteral("MOV_SEQUE"))), sequencial);
    // Non-date orders must switch the dataset to the named index.
    if (!p.ordemPorData) {
        QCOMPARE(dm->cds_MovimentoConsulta->indexName(), ordem);
        // Re-created in the direction the name says.
        QList<int> s = sequenciais(dm->cds_MovimentoConsulta);
        // The two non-date rows sort to these orders: descending description and ascending
        // account.
        const QList<int> esperados =
            ordem.endsWith(QLatin1String("_DESC")) ? QList<int>{4, 5, 3, 6} : QList<int>{3, 4, 5, 6};
        QCOMPARE(s, esperados);
    }
}

// --- title clicks -----------------------------------------------------------------------------------

void TstListagemPeriodo::ordemPorTitulo_data()
{
    // Field of the clicked column.
    QTest::addColumn<QString>("campo");
    // Title text before the click, without a direction mark.
    QTest::addColumn<QString>("titulo");
    // Index name currently in use, field plus _ASC or _DESC.
    QTest::addColumn<QString>("ordemAtual");
    // Query state; "C" marks a re-run.
    QTest::addColumn<QString>("estado");
    // Expected new index name.
    QTest::addColumn<QString>("ordem");
    // Expected title: the given text followed by " >" for ascending or " <" for descending.
    QTest::addColumn<QString>("tituloMarcado");
    // Expected index fields separated by ";"; date fields get MOV_SEQUE appended.
    QTest::addColumn<QString>("campos");

    // Clicking the column already sorted ascending switches it to descending.
    QTest::newRow("same column ascending: descends") << "MOV_DESMOV" << "DESCRIÇÃO DO LANÇAMENTO" << "MOV_DESMOV_ASC"
                                                     << "S" << "MOV_DESMOV_DESC" << "DESCRIÇÃO DO LANÇAMENTO <"
                                                     << "MOV_DESMOV";
    // Clicking the column sorted descending switches it back, for an English title as well.
    QTest::newRow("same column descending: ascends") << "MOV_DESMOV" << "DESCRIPTION" << "MOV_DESMOV_DESC" << "S"
                                                     << "MOV_DESMOV_ASC" << "DESCRIPTION >" << "MOV_DESMOV";
    // A different column starts ascending, and its index has that field alone.
    QTest::newRow("another column: ascends") << "MOV_SALDO" << "SALDO" << "MOV_DESMOV_DESC" << ""
                                             << "MOV_SALDO_ASC" << "SALDO >" << "MOV_SALDO";
    // Seven characters decide: category and account share "MOV_COD".
    QTest::newRow("account after category") << "MOV_CODCON" << "CONTA" << "MOV_CODCAT_ASC" << "S"
                                            << "MOV_CODCON_DESC" << "CONTA <" << "MOV_CODCON";
    // MOV_DATEFE shares "MOV_DAT" with the current movement-date order, so it counts as the same
    // column and descends.
    QTest::newRow("effective date column on a movement order")
        << "MOV_DATEFE" << "DATA" << "MOV_DATMOV_ASC" << "S" << "MOV_DATEFE_DESC" << "DATA <"
        << "MOV_DATEFE;MOV_SEQUE";
    // In a re-run the current direction is kept rather than flipped.
    QTest::newRow("re-run keeps ascending") << "MOV_DATMOV" << "DATA" << "MOV_DATMOV_ASC" << "C"
                                            << "MOV_DATMOV_ASC" << "DATA >" << "MOV_DATMOV;MOV_SEQUE";
    // Descending is kept on a re-run as well, here with an Italian title.
    QTest::newRow("re-run keeps descending") << "MOV_DATEFE" << "FECHA" << "MOV_DATEFE_DESC" << "C"
                                             << "MOV_DATEFE_DESC" << "FECHA <" << "MOV_DATEFE;MOV_SEQUE";
    // On a re-run a column different from the current one comes out descending.
    QTest::newRow("re-run on another column descends") << "MOV_DATMOV" << "DATA" << "MOV_SALDO_ASC" << "C"
                                                       << "MOV_DATMOV_DESC" << "DATA <" << "MOV_DATMOV;MOV_SEQUE";
}

// OrdemPorTitulo is a pure function of its four strings; no book is needed.
void TstListagemPeriodo::ordemPorTitulo()
{
    QFETCH(QString, campo);
    QFETCH(QString, titulo);
    QFETCH(QString, ordemAtual);
    QFETCH(QString, estado);
    QFETCH(QString, ordem);
    QFETCH(QString, tituloMarcado);
    QFETCH(QString, campos);
    // The result carries the new index name, the marked title, the index fields and the direction.
    const OrdemTitulo o = OrdemPorTitulo(campo, titulo, ordemAtual, estado);
    QCOMPARE(o.ordem, ordem);
    QCOMPARE(o.titulo, tituloMarcado);
    QCOMPARE(o.camposIndice, campos);
    // descendente must agree with the suffix of the returned name.
    QCOMPARE(o.descendente, ordem.endsWith(QLatin1String("_DESC")));
}

// Rows of marked titles in several languages with their hint texts and column widths.
void TstListagemPeriodo::dicasELarguras_data()
{
    // Title as shown, with its direction mark.
    QTest::addColumn<QString>("titulo");
    // Language code: P, I, T, F or E in these rows.
    QTest::addColumn<QString>("idioma");
    // Expected tooltip; empty when the title has no mark.
    QTest::addColumn<QString>("dica");
    // Subcategory, category and description widths.
    QTest::addColumn<QList<int>>("larguras");

    using L = QList<int>;
    // Default widths 74, 49 and 447.
    QTest::newRow("date P") << "DATA >" << "P" << "Ordem Crescente de Data" << L{74, 49, 447};
    QTest::newRow("date I") << "DATE <" << "I" << "Transaction Date in Descending Order" << L{74, 49, 447};
    // A subcategory title widens that column to 90, taking 16 from the description.
    QTest::newRow("subcategory P") << "SUBCATEG. >" << "P" << "Ordem Crescente de Subcategoria" << L{90, 49, 431};
    // The Italian subcategory title gives the same widths as the Portuguese one.
    QTest::newRow("subcategory T") << "SOTTOCAT. <" << "T" << "Sottocategoria in Ordine Decrescente"
                                   << L{90, 49, 431};
    // A category title widens that column to 67; a leading space in the title still matches.
    QTest::newRow("category P") << " CATEG. <" << "P" << "Ordem Decrescente de Categoria" << L{74, 67, 429};
    QTest::newRow("category F") << "CATÉG. >" << "F" << "Catégorie en Ordre Croissant" << L{74, 67, 429};
    // The image column's hint describes ordering by absence or presence of an image.
    QTest::newRow("image") << "I >" << "I" << "Order Without Image / With Image" << L{74, 49, 447};
    QTest::newRow("debit I") << "DEBIT <" << "I" << "Debit in Descending Order" << L{74, 49, 447};
    QTest::newRow("credit P") << "CRÉDITO >" << "P" << "Ordem Crescente de Crédito" << L{74, 49, 447};
    QTest::newRow("balance I") << "BALANCE >" << "I" << "Balance in Ascending Order" << L{74, 49, 447};
    QTest::newRow("account E") << "CUENTA <" << "E" << "Cuenta en Orden Descendente" << L{74, 49, 447};
    QTest::newRow("note I") << "NOTE >" << "I" << "Note in Ascending Order" << L{74, 49, 447};
    // The English posted texts keep their digit zero.
    QTest::newRow("posted I") << "PAY/REC <" << "I" << "Paid/Received (YES or N0) in Descending Order"
                              << L{74, 49, 447};
    // The Portuguese posted hint spells its words normally.
    QTest::newRow("posted P") << "BAIXADO >" << "P" << "Ordem Crescente de Baixados (SIM ou NÃO)" << L{74, 49, 447};
    // A title without " >" or " <" gets no hint and the default widths.
    QTest::newRow("no mark") << "SALDO" << "P" << QString() << L{74, 49, 447};
}

// The hint depends on the title and language, while the widths depend on the title alone.
void TstListagemPeriodo::dicasELarguras()
{
    QFETCH(QString, titulo);
    QFETCH(QString, idioma);
    QFETCH(QString, dica);
    QFETCH(QList<int>, larguras);
    // DicaPorTitulo takes the marked title as shown.
    QCOMPARE(DicaPorTitulo(titulo, idioma), dica);
    // LargurasPorTitulo needs no language.
    const LargurasListagem l = LargurasPorTitulo(titulo);
    QCOMPARE((QList<int>{l.subCategoria, l.categoria, l.descricao}), larguras);
    // Every layout keeps the three widths summing to 570, so widening one column narrows the
    // description.
    QCOMPARE(l.subCategoria + l.categoria + l.descricao, 570);
}

// --- drawing roles ---------------------------------------------------------------------------------------

void TstListagemPeriodo::papeisDoDesenho()
{
    // A fresh book is created for this test.
    ListagemTeste t;
    QVERIFY(t.criaLivro());
    TdmPrincipal *dm = t.m.dm.get();
    // A not-posted entry with no effective date, and a negative balance.
    QVERIFY(t.lancamento(40, 8, QDate(2024, 3, 25), QDate(), 1, 3, "SEM DATA", "500.00", "500.00", "D", "N"));
    // Entry 6 gets image bytes, so only its row shows the image marker.
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM1 = ? where MOV_SEQUE = 6"),
                        {QByteArray("jpeg")}));
    // The model wraps the dataset before the run, and the tester attached below checks its signals
    // while ExecutaListagem fills it.
    ModeloListagemPeriodo modelo(dm->cds_MovimentoConsulta);
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The column order fixes the indexes used below; BAIXADO is column 8.
    const QStringList campos = {"MOV_DATMOV", "MOV_SUBCAT", "MOV_CODCAT", "IMAGEM", "MOV_DESMOV", "DEBITO",
                                "CREDITO", "MOV_SALDO", "BAIXADO", "MOV_CODCON", "MOV_OBSERVACAO"};
    modelo.setColumns(campos);
    // A solid 15×15 image, so the decoration can be compared exactly.
    QImage marca(15, 15, QImage::Format_RGB32);
    marca.fill(Qt::green);
    // The same image must come back as the decoration of rows that have a picture.
    modelo.defineMarcaImagem(marca);
    // Today is the effective date of entry 5 (not posted): not overdue.
    modelo.defineHoje(QDate(2024, 3, 15));

    // Accounts 3..8 run from a zero balance.
    const Filtro f = filtroCom(QStringLiteral("contas=3-8"));
    CodigosFiltro c;
    QVERIFY(ChecaFiltro(f, QStringLiteral("P"), &c).ok);
    // Language "I" here makes the posted column read YES and NO.
    QVERIFY(ExecutaListagem(dm->cds_MovimentoConsulta, MontaSqlConsulta(f, c, false, "I"), OrdemSqlConsulta(true), 0,
                            true).ok);
    // Rows: 3, 4, 5, 6, 40; balances 210, 170, 114,45, 184,45, -315,55.
    QCOMPARE(modelo.rowCount(), 5);
    // Reads the foreground colour of a cell by field name.
    const auto cor = [&](int linha, const char *campo) {
        return modelo.data(modelo.index(linha, int(campos.indexOf(QLatin1String(campo)))), Qt::ForegroundRole)
            .value<QColor>();
    };
    // Reads whether a cell's font is bold by field name.
    const auto negrito = [&](int linha, const char *campo) {
        return modelo.data(modelo.index(linha, int(campos.indexOf(QLatin1String(campo)))), Qt::FontRole)
            .value<QFont>()
            .bold();
    };
    // The model's own constants, so the checks follow any change to those colours.
    const QColor azul = ModeloListagemPeriodo::CorDestaque, vermelho = ModeloListagemPeriodo::CorDebito;
    // Positive balances use the highlight colour, and the -315,55 of row 4 uses the debit colour.
    QCOMPARE(cor(0, "MOV_SALDO"), azul);
    QCOMPARE(cor(4, "MOV_SALDO"), vermelho);
    // Balances are drawn in bold.
    QVERIFY(negrito(0, "MOV_SALDO"));
    // Debit cells use the debit colour and credit cells the highlight colour.
    QCOMPARE(cor(1, "DEBITO"), vermelho);
    QCOMPARE(cor(0, "CREDITO"), azul);
    // A posted row's description is plain black.
    QCOMPARE(cor(0, "MOV_DESMOV"), QColor(Qt::black));
    QVERIFY(!negrito(0, "MOV_DESMOV"));
    // Not posted, effective today: bold black; without a date: bold red.
    QCOMPARE(cor(2, "MOV_DESMOV"), QColor(Qt::black));
    QVERIFY(negrito(2, "MOV_DESMOV"));
    QVERIFY(negrito(2, "MOV_SUBCAT"));
    // Entry 40 has no effective date: its category and subcategory turn red while the account
    // stays black.
    QCOMPARE(cor(4, "MOV_CODCAT"), vermelho);
    QCOMPARE(cor(4, "MOV_SUBCAT"), vermelho);
    QCOMPARE(cor(4, "MOV_CODCON"), QColor(Qt::black));
    // A day later the entry of today is overdue.
    modelo.defineHoje(QDate(2024, 3, 16));
    // Once the date has passed, the not-posted description turns red.
    QCOMPARE(cor(2, "MOV_DESMOV"), vermelho);
    // The image column: the marker and no text on the row with a picture.
    const int ci = int(campos.indexOf(QLatin1String("IMAGEM")));
    // Row 3 is entry 6, the one given image bytes above.
    QCOMPARE(modelo.data(modelo.index(3, ci), Qt::DecorationRole).value<QImage>(), marca);
    QCOMPARE(modelo.data(modelo.index(3, ci), Qt::DisplayRole).toString(), QString());
    // A row without a picture has no decoration at all.
    QVERIFY(!modelo.data(modelo.index(0, ci), Qt::DecorationRole).isValid());
    // The posted words of the language asked.
    QCOMPARE(modelo.data(modelo.index(0, 8)).toString(), QStringLiteral("YES"));
    QCOMPARE(modelo.data(modelo.index(2, 8)).toString(), QStringLiteral("NO"));
    // The sorted title in bold, titles in the hot-light blue.
    modelo.defineTituloNegrito(4, true);
    QVERIFY(modelo.headerData(4, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Unmarked headers return no font, leaving the view's default.
    QVERIFY(!modelo.headerData(3, Qt::Horizontal, Qt::FontRole).isValid());
    // Header text uses the same highlight colour as positive balances.
    QCOMPARE(modelo.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), azul);
}

// QTEST_MAIN builds the application object the grab-free model and font checks need, then runs
// every slot.
QTEST_MAIN(TstListagemPeriodo)
#include "tst_listagemperiodo.moc"
