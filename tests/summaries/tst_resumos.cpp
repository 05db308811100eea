/*
 * Checks the eighteen summary kinds that AbreResumoNaConsulta builds over a small book, which
 * initTestCase writes once into a real database. Most cases first run ExecutaConsulta on the March
 * 2024 filter through consulta. They may then edit the last-run filter in m_c.filtroConsultado,
 * build one kind through resumo, and compare each row as text made by texto with rows made by D, G
 * and U. The database module m_m and the current query m_c are shared by every case, so each case
 * sets up the state it reads instead of relying on an earlier case. The language, the report
 * builder and dmPrincipal are globals, and the cases that change them put them back.
 */
#include "core/dmprincipal.h"
#include "periodquery/execucaoperiodo.h"
#include "platform/clientdataset.h"
#include "core/globals.h"
#include "summaries/formularioresumo.h"
#include "summaries/resumos.h"
#include "tests/helpers/modulodados.h"

#include <QTest>

// The eighteen summaries of the last run on a real database: the rows of
// every kind on a small book worked out by hand under both bases, the words
// of the filter, an empty period, the position on the listing row's date and
// the failures that leave an empty summary.
//
// The book (accounts 1 "CONTA PESSOAL", 2 "CONTA DOIS", 3 without entries;
// categories 1 VENDAS, 2 CASA; subcategories 3 ALUGUEL, 4 LUZ), period
// March 2024:
//
//  seq conta datmov     datefe     cat sub  descricao        valpre  valrea  dc bx
//   1   1    05/03/2024 05/03/2024  1   3   ALUGUEL LOJA     100,00  110,00  C  S
//   2   2    05/03/2024 06/03/2024  2   4   LUZ               30,00   25,00  D  N
//   3   1    20/03/2024 02/04/2024  2   3   O'BRIEN 50%_OFF   40,00   40,00  D  S  (movement date only)
//   4   2    25/02/2024 10/03/2024  1   4   MERCADO           60,00   55,00  C  N  (effective date only)
//   5   1    12/03/2024 12/03/2024  1   -   SEM SUB            7,00    8,00  C  S  (no subcategory row)
//   6   1    15/04/2024 15/04/2024  1   3   FORA            1000,00 1000,00  C  S  (outside)
class TstResumos : public QObject
{
    Q_OBJECT

private slots:
    // Builds the shared book; a failure here stops QtTest from running any of the cases below.
    void initTestCase();
    // Feeds linhasPorTipo one row per kind and basis, each with the rows that kind must produce.
    void linhasPorTipo_data();
    void linhasPorTipo();
    void palavras_data();
    // Runs the plain query, then sets the word lists and their period switch on the last-run
    // filter.
    void palavras();
    void filtro_data();
    void filtro();
    // Checks every kind on a run whose period holds no entry.
    void periodoVazio();
    void livroSemLancamentos();
    void posicaoNaDataDaListagem_data();
    // Checks which summary row becomes current for the listing's current entry.
    void posicaoNaDataDaListagem();
    void falhaDeixaResumoVazio_data();
    // Checks that a failed build leaves the summary dataset open and empty and forgets the built
    // kind.
    void falhaDeixaResumoVazio();
    void mensagensNoIdioma_data();
    void mensagensNoIdioma();

private:
    // Returns false at the first statement that fails, without undoing the statements already run.
    bool criaLivro();
    // Accounts 1 to 2, 1 to 31 March 2024, and four blank slots in each word list.
    ConsultaAtual::Filtro marco() const;
    // Runs the period query on the filter; the current query keeps its
    // listing and last-run filter.
    bool consulta(const ConsultaAtual::Filtro &f);
    // Returns the built rows as texto strings, or the single string "failed" when the build fails,
    // so a comparison shows the failure instead of a shorter list.
    QStringList resumo(int tipo);

    // Owns the database and its TdmPrincipal, whose datasets the summaries fill.
    ModuloDados m_m;
    // Its listing points at cds_MovimentoConsulta once criaLivro has run.
    ConsultaAtual m_c;
};

namespace {

// A null sum prints as "-" and a zero prints as "0,00", so the expected rows tell a missing sum
// apart from an empty one.
QString dinheiro(const std::optional<Money> &v)
{
    return v ? v->toString(Money::Plain) : QStringLiteral("-");
}

// A row as "DIAMESANO|DATORD|CONTA|CATEG|SUBCATEG|DESOCO|CREDITO|DEBITO|SALDO|SALDOMOV|SALDOEFE",
// a null sum as "-".
QString texto(const LinhaResumo &l)
{
    // The name is trimmed, so blanks around it in the dataset do not change the comparison.
    return QStringList{l.DIAMESANO, l.DATORD, QString::number(l.CONTA), QString::number(l.CATEG),
                       QString::number(l.SUBCATEG), l.DESOCO.trimmed(), dinheiro(l.CREDITO), dinheiro(l.DEBITO),
                       dinheiro(l.SALDO), dinheiro(l.SALDOMOV), dinheiro(l.SALDOEFE)}
        .join(QLatin1Char('|'));
}

// Uses the same separator as texto, so expected and actual rows compare as whole strings.
QString juntos(std::initializer_list<QString> partes)
{
    return QStringList(partes).join(QLatin1Char('|'));
}

// A date kind's row (1-3, 10-12).
QString D(const char *dia, const char *ord, int conta, const char *c, const char *d, const char *s)
{
    // Category and subcategory are always 1, the name is empty and both period balances are
    // "0,00"; c, d and s are credit, debit and balance. For example D("05/03/2024", "20240305", 1,
    // "110,00", "25,00", "85,00") gives "05/03/2024|20240305|1|1|1||110,00|25,00|85,00|0,00|0,00".
    return juntos({QLatin1String(dia), QLatin1String(ord), QString::number(conta), QStringLiteral("1"),
                   QStringLiteral("1"), QString(), QLatin1String(c), QLatin1String(d), QLatin1String(s),
                   QStringLiteral("0,00"), QStringLiteral("0,00")});
}

// A subcategory, category or account row (4, 5, 13-15): the values' sum in both balances.
QString G(int conta, int categ, int sub, const char *nome, const char *c, const char *d, const char *s,
          const char *total)
{
    // The first two fields are fixed texts that the actual row must match exactly, and total fills
    // both SALDOMOV and SALDOEFE. In kind 4, ALUGUEL has credit 110 and debit 40, so its total is
    // 150 = 110 + 40.
    return juntos({QStringLiteral("11/11/1111"), QStringLiteral("19990120"), QString::number(conta),
                   QString::number(categ), QString::number(sub), QLatin1String(nome), QLatin1String(c),
                   QLatin1String(d), QLatin1String(s), QLatin1String(total), QLatin1String(total)});
}

// A row without date, category or subcategory (6-9, 16-18).
QString U(int conta, const char *nome, const char *c, const char *d, const char *s, const char *mov,
          const char *efe)
{
    // Takes G's first ten fields, from the date text through SALDOMOV = mov, and then appends efe
    // as SALDOEFE. This lets the two period balances differ while category and subcategory stay 1.
    return G(conta, 1, 1, nome, c, d, s, mov).section(QLatin1Char('|'), 0, 9) + QLatin1Char('|')
           + QLatin1String(efe);
}

// Account names that rows of kinds 15 to 18 carry in DESOCO.
const char *const P1 = "CONTA PESSOAL";
const char *const P2 = "CONTA DOIS";

} // namespace

bool TstResumos::criaLivro()
{
    if (!m_m.cria())
        return false;
    // Account 3 gets no entry, so the per-account kinds must leave it without a row.
    const char *cadastros[] = {
        "insert into CONTA (CON_CODIGO, CON_NOME) values (2, 'CONTA DOIS')",
        "insert into CONTA (CON_CODIGO, CON_NOME) values (3, 'SEM LANCAMENTOS')",
        "insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (1, 'VENDAS')",
        "insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (2, 'CASA')",
        "insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (3, 'ALUGUEL')",
        "insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (4, 'LUZ')"};
    for (const char *s : cadastros)
        if (!m_m.executa(QLatin1String(s)))
            return false;
    // One MOVIMENTO row of the book. sub is a QVariant so that entry 5 can bind a null integer.
    struct L
    {
        int seq, conta;
        QDate mov, efe;
        int cat;
        QVariant sub;
        const char *desc, *pre, *rea, *dc, *bx;
    };
    // Values are dot-decimal texts, dc is "C" or "D" and bx is "S" or "N", as in the table above.
    // Entry 5 passes a null QVariant of integer type as its subcategory.
    const L livro[] = {
        {1, 1, QDate(2024, 3, 5), QDate(2024, 3, 5), 1, 3, "ALUGUEL LOJA", "100.00", "110.00", "C", "S"},
        {2, 2, QDate(2024, 3, 5), QDate(2024, 3, 6), 2, 4, "LUZ", "30.00", "25.00", "D", "N"},
        {3, 1, QDate(2024, 3, 20), QDate(2024, 4, 2), 2, 3, "O'BRIEN 50%_OFF", "40.00", "40.00", "D", "S"},
        {4, 2, QDate(2024, 2, 25), QDate(2024, 3, 10), 1, 4, "MERCADO", "60.00", "55.00", "C", "N"},
        {5, 1, QDate(2024, 3, 12), QDate(2024, 3, 12), 1, QVariant(QMetaType(QMetaType::Int)), "SEM SUB", "7.00",
         "8.00", "C", "S"},
        {6, 1, QDate(2024, 4, 15), QDate(2024, 4, 15), 1, 3, "FORA", "1000.00", "1000.00", "C", "S"},
    };
    // Bound parameters carry the values, so the quote in O'BRIEN needs no escaping in the
    // statement text.
    for (const L &l : livro)
        if (!m_m.executa(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                        "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                        "MOV_BAIXADO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {l.seq, l.conta, l.mov, l.efe, l.cat, l.sub, QString::fromUtf8(l.desc),
                          QLatin1String(l.pre), QLatin1String(l.rea), QLatin1String(l.dc), QLatin1String(l.bx)}))
            return false;
    TdmPrincipal *dm = m_m.dm.get();
    // This is the listing the period query fills and the position cases move through.
    m_c.listagem = dm->cds_MovimentoConsulta;
    // Short-circuits: the first dataset that fails to open makes the result false and leaves the
    // later ones closed.
    return dm->cds_ContaCadastra->open() && dm->cds_CategoriaCadastra->open()
           && dm->cds_SubCategoriaCadastra->open();
}

ConsultaAtual::Filtro TstResumos::marco() const
{
    ConsultaAtual::Filtro f;
    f.contaInicial = QStringLiteral("1");
    f.contaFinal = QStringLiteral("2");
    f.dataInicial = QDate(2024, 3, 1);
    f.dataFinal = QDate(2024, 3, 31);
    // QStringList(4) holds four empty strings, which is the number of word slots the cases fill.
    f.contendo = f.ou = f.exceto = QStringList(4);
    return f;
}

bool TstResumos::consulta(const ConsultaAtual::Filtro &f)
{
    OpcoesExecucao o;
    // Fixes the run's day at 12 March 2024, so the results do not depend on the day the test runs.
    o.hoje = QDate(2024, 3, 12);
    const ResultadoExecucao r = ExecutaConsulta(*m_m.dm, m_c, f, o);
    // The message is only logged; the calling QVERIFY is what fails the case.
    if (!r.ok())
        qWarning("%s", qPrintable(r.mensagem));
    return r.ok();
}

QStringList TstResumos::resumo(int tipo)
{
    QString erro;
    // erro is filled by the builder; the kind is printed with it so data-driven failures can be
    // told apart.
    if (!AbreResumoNaConsulta(*m_m.dm, m_c, tipo, erro)) {
        qWarning("kind %d: %s", tipo, qPrintable(erro));
        return {QStringLiteral("failed")};
    }
    QStringList r;
    for (const LinhaResumo &l : m_c.resumo.linhas)
        r << texto(l);
    // The state holds what the dataset holds, in its order.
    if (LeLinhasResumo(m_m.dm->cds_Resumos).size() != r.size())
        r << QStringLiteral("differs from the dataset");
    return r;
}

void TstResumos::initTestCase()
{
    QVERIFY(criaLivro());
}

// Each row gives the kind, the date basis, the value basis and the expected rows.
void TstResumos::linhasPorTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("porDataMovimento");
    QTest::addColumn<bool>("porValorPrevisto");
    QTest::addColumn<QStringList>("linhas");

    // Movement date, realised values: entries 1, 2, 3 and 5 (5 has no
    // subcategory row: only kinds 7, 8, 9, 16, 17 and 18 count it).
    const auto a = [](int tipo, const QStringList &linhas) {
        // Movement date with realised values. Entry 5 is missing from kinds 1 to 6 and 10 to 15,
        // so 12/03 gets no day row in kind 1.
        QTest::addRow("movement, realised, kind %d", tipo) << tipo << true << false << linhas;
    };
    a(1, {D("05/03/2024", "20240305", 1, "110,00", "25,00", "85,00"),
          D("20/03/2024", "20240320", 1, "-", "40,00", "-40,00")});
    // One month row: credit 110 from entry 1, debit 65 = 25 + 40 from entries 2 and 3, balance 45.
    a(2, {D("03/2024", "202403", 1, "110,00", "65,00", "45,00")});
    a(3, {D("2024", "2024", 1, "110,00", "65,00", "45,00")});
    // Rows per subcategory only. LUZ comes from account 2's entry 2 but still shows account 1, and
    // ALUGUEL sums entry 1 (credit 110) and entry 3 (debit 40).
    a(4, {G(1, 1, 3, "ALUGUEL", "110,00", "40,00", "70,00", "150,00"),
          G(1, 1, 4, "LUZ", "-", "25,00", "-25,00", "25,00")});
    // VENDAS holds entry 1's credit of 110 and CASA holds entries 2 and 3's debit of 65; entry 5
    // (category 1) is left out.
    a(5, {G(1, 1, 1, "VENDAS", "110,00", "-", "110,00", "110,00"),
          G(1, 2, 1, "CASA", "-", "65,00", "-65,00", "65,00")});
    // Kind 6 is one row over the whole period. In kind 8 below, SALDO is -16 = 37 - 53, planned
    // minus realised. In kind 9, credits posted are 118 = 110 + 8, because entries 1 and 5 are
    // posted credits.
    a(6, {U(1, "", "110,00", "65,00", "45,00", "0,00", "0,00")});
    // By movement date 1, 2, 3, 5; by effective date 1, 2, 4, 5.
    a(7, {U(1, "", "0,00", "0,00", "0,00", "53,00", "148,00")});
    // Planned 100 - 30 - 40 + 7, realised 110 - 25 - 40 + 8.
    a(8, {U(1, "", "0,00", "0,00", "-16,00", "37,00", "53,00")});
    // Credits not posted, debits not posted, debits posted, credits posted.
    a(9, {U(1, "", "0,00", "25,00", "40,00", "118,00", "0,00")});
    // Rows run by account and then by date: account 1 on 05/03 and 20/03, then account 2 on 05/03.
    a(10, {D("05/03/2024", "20240305", 1, "110,00", "-", "110,00"),
           D("20/03/2024", "20240320", 1, "-", "40,00", "-40,00"),
           D("05/03/2024", "20240305", 2, "-", "25,00", "-25,00")});
    // Per account and month: account 1 has 110 - 40 = 70 and account 2 has -25.
    a(11, {D("03/2024", "202403", 1, "110,00", "40,00", "70,00"), D("03/2024", "202403", 2, "-", "25,00", "-25,00")});
    a(12, {D("2024", "2024", 1, "110,00", "40,00", "70,00"), D("2024", "2024", 2, "-", "25,00", "-25,00")});
    // Unlike kind 4, the account column follows the entry, so LUZ shows account 2.
    a(13, {G(1, 1, 3, "ALUGUEL", "110,00", "40,00", "70,00", "150,00"),
           G(2, 1, 4, "LUZ", "-", "25,00", "-25,00", "25,00")});
    // Account 1 gets VENDAS 110 and CASA 40, and account 2 gets CASA 25; the same category appears
    // once per account.
    a(14, {G(1, 1, 1, "VENDAS", "110,00", "-", "110,00", "110,00"), G(1, 2, 1, "CASA", "-", "40,00", "-40,00", "40,00"),
           G(2, 2, 1, "CASA", "-", "25,00", "-25,00", "25,00")});
    // Account 1 is credit 110 and debit 40 with a total of 150, and account 2 is debit 25.
    a(15, {G(1, 1, 1, P1, "110,00", "40,00", "70,00", "150,00"), G(2, 1, 1, P2, "-", "25,00", "-25,00", "25,00")});
    // Account 3 has no entry: no row.
    a(16, {U(1, P1, "0,00", "0,00", "0,00", "78,00", "118,00"), U(2, P2, "0,00", "0,00", "0,00", "-25,00", "30,00")});
    // Account 1: planned 100 - 40 + 7 = 67, realised 110 - 40 + 8 = 78, SALDO 67 - 78 = -11.
    // Account 2: planned -30, realised -25, SALDO -5.
    a(17, {U(1, P1, "0,00", "0,00", "-11,00", "67,00", "78,00"),
           U(2, P2, "0,00", "0,00", "-5,00", "-30,00", "-25,00")});
    // Account 1: debits posted 40 (entry 3) and credits posted 118. Account 2 has only debits not
    // posted, 25 (entry 2).
    a(18, {U(1, P1, "0,00", "0,00", "40,00", "118,00", "0,00"), U(2, P2, "0,00", "25,00", "0,00", "0,00", "0,00")});

    // Effective date, planned values: entries 1, 2, 4 and 5.
    const auto b = [](int tipo, const QStringList &linhas) {
        // Effective date with planned values. Entry 3 falls out (effective 02/04) and entry 4
        // comes in (effective 10/03).
        QTest::addRow("effective, planned, kind %d", tipo) << tipo << false << true << linhas;
    };
    // 05/03 holds entry 1's credit of 100, 06/03 entry 2's debit of 30, and 10/03 entry 4's credit
    // of 60.
    b(1, {D("05/03/2024", "20240305", 1, "100,00", "-", "100,00"),
          D("06/03/2024", "20240306", 1, "-", "30,00", "-30,00"),
          D("10/03/2024", "20240310", 1, "60,00", "-", "60,00")});
    // Credit 160 = 100 + 60, debit 30, balance 130.
    b(2, {D("03/2024", "202403", 1, "160,00", "30,00", "130,00")});
    b(3, {D("2024", "2024", 1, "160,00", "30,00", "130,00")});
    // ALUGUEL holds entry 1 only. LUZ nets entry 4's credit of 60 against entry 2's debit of 30
    // for a balance of 30 and a total of 90.
    b(4, {G(1, 1, 3, "ALUGUEL", "100,00", "-", "100,00", "100,00"),
          G(1, 1, 4, "LUZ", "60,00", "30,00", "30,00", "90,00")});
    b(5, {G(1, 1, 1, "VENDAS", "160,00", "-", "160,00", "160,00"),
          G(1, 2, 1, "CASA", "-", "30,00", "-30,00", "30,00")});
    // In kind 8 below, planned is 100 - 30 + 60 + 7 = 137 and realised is 110 - 25 + 55 + 8 = 148,
    // so kind 8 follows the date basis even though it ignores the value basis.
    b(6, {U(1, "", "160,00", "30,00", "130,00", "0,00", "0,00")});
    // Still by movement date and by effective date; planned values.
    b(7, {U(1, "", "0,00", "0,00", "0,00", "37,00", "137,00")});
    // Both values whatever the value basis.
    b(8, {U(1, "", "0,00", "0,00", "-11,00", "137,00", "148,00")});
    // Credits not posted 60 (entry 4), debits not posted 30 (entry 2), no posted debit, credits
    // posted 107 = 100 + 7.
    b(9, {U(1, "", "60,00", "30,00", "0,00", "107,00", "0,00")});
    // Entries 2 and 4 both belong to account 2, so that account's rows fall on 06/03 and 10/03.
    b(10, {D("05/03/2024", "20240305", 1, "100,00", "-", "100,00"),
           D("06/03/2024", "20240306", 2, "-", "30,00", "-30,00"),
           D("10/03/2024", "20240310", 2, "60,00", "-", "60,00")});
    b(11, {D("03/2024", "202403", 1, "100,00", "-", "100,00"), D("03/2024", "202403", 2, "60,00", "30,00", "30,00")});
    b(12, {D("2024", "2024", 1, "100,00", "-", "100,00"), D("2024", "2024", 2, "60,00", "30,00", "30,00")});
    // Account 2's LUZ sums entries 2 and 4: balance 30, total 90.
    b(13, {G(1, 1, 3, "ALUGUEL", "100,00", "-", "100,00", "100,00"),
           G(2, 1, 4, "LUZ", "60,00", "30,00", "30,00", "90,00")});
    // Entry 4 gives account 2 a VENDAS row of its own next to account 1's.
    b(14, {G(1, 1, 1, "VENDAS", "100,00", "-", "100,00", "100,00"),
           G(2, 1, 1, "VENDAS", "60,00", "-", "60,00", "60,00"),
           G(2, 2, 1, "CASA", "-", "30,00", "-30,00", "30,00")});
    b(15, {G(1, 1, 1, P1, "100,00", "-", "100,00", "100,00"), G(2, 1, 1, P2, "60,00", "30,00", "30,00", "90,00")});
    // Account 1: movement-date balance 100 - 40 + 7 = 67, effective balance 100 + 7 = 107. Account
    // 2: -30 by movement date, since entry 4 moves in February, and -30 + 60 = 30 by effective
    // date.
    b(16, {U(1, P1, "0,00", "0,00", "0,00", "67,00", "107,00"), U(2, P2, "0,00", "0,00", "0,00", "-30,00", "30,00")});
    // Account 1 compares planned 107 with realised 110 + 8 = 118. Account 2 has planned -30 + 60
    // and realised -25 + 55, both 30, so its SALDO is 0,00.
    b(17, {U(1, P1, "0,00", "0,00", "-11,00", "107,00", "118,00"), U(2, P2, "0,00", "0,00", "0,00", "30,00", "30,00")});
    // Account 1 has only posted credits, 107. Account 2 has only entries not posted: credit 60 and
    // debit 30.
    b(18, {U(1, P1, "0,00", "0,00", "0,00", "107,00", "0,00"), U(2, P2, "60,00", "30,00", "0,00", "0,00", "0,00")});
}

void TstResumos::linhasPorTipo()
{
    QFETCH(int, tipo);
    QFETCH(bool, porDataMovimento);
    QFETCH(bool, porValorPrevisto);
    QFETCH(QStringList, linhas);

    ConsultaAtual::Filtro f = marco();
    f.porDataMovimento = porDataMovimento;
    f.porValorPrevisto = porValorPrevisto;
    QVERIFY(consulta(f));
    QCOMPARE(resumo(tipo), linhas);
    // The built kind is recorded as the last summary kind.
    QCOMPARE(m_c.UltimoTipoResumo, tipo);
    // A successful build leaves the summary dataset without an index name.
    QCOMPARE(m_m.dm->cds_Resumos->indexName(), QString());
}

void TstResumos::palavras_data()
{
    QTest::addColumn<QStringList>("contendo");
    QTest::addColumn<QStringList>("ou");
    QTest::addColumn<QStringList>("exceto");
    QTest::addColumn<bool>("palavrasNoPeriodo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("linhas");

    const QStringList nada(4);
    // Fills the slots from the first one in the order given and leaves the rest empty.
    const auto w = [](std::initializer_list<const char *> p) {
        QStringList r(4);
        int i = 0;
        for (const char *s : p)
            r[i++] = QString::fromUtf8(s);
        return r;
    };
    // Kind 6 on movement dates, realised: 1 (C 110), 2 (D 25), 3 (D 40).
    const QStringList todos{U(1, "", "110,00", "65,00", "45,00", "0,00", "0,00")};
    // Words made only of blanks count as no word, so every entry stays.
    QTest::newRow("blanks only") << w({"   ", "", " "}) << nada << w({"  "}) << true << 6 << todos;
    // Blanks around the word are dropped, so LUZ still matches entry 2.
    QTest::newRow("blanks around") << w({"  LUZ  "}) << nada << nada << true << 6
                                   << QStringList{U(1, "", "-", "25,00", "-25,00", "0,00", "0,00")};
    // A quote inside a word matches the quote in entry 3's description.
    QTest::newRow("quote") << w({"O'BRIEN"}) << nada << nada << true << 6
                           << QStringList{U(1, "", "-", "40,00", "-40,00", "0,00", "0,00")};
    // Both words must match: "_UZ" matches LUZ and "%" matches every description, so only entry 2
    // stays.
    QTest::newRow("wildcards stay") << w({"_UZ", "%"}) << nada << nada << true << 6
                                    << QStringList{U(1, "", "-", "25,00", "-25,00", "0,00", "0,00")};
    // A word holding % and _ matches entry 3, whose description holds those same characters.
    QTest::newRow("percent and underscore typed") << w({"50%_OFF"}) << nada << nada << true << 6
                                                  << QStringList{U(1, "", "-", "40,00", "-40,00", "0,00", "0,00")};
    // Words holding quotes and SQL text match no description, and kind 6 then gives no row at all.
    QTest::newRow("injection") << w({"' or '1'='1"}) << nada << nada << true << 6 << QStringList();
    QTest::newRow("injection closing") << w({"%') or (1=1) --"}) << nada << nada << true << 6 << QStringList();
    // The same kind of text among the words to exclude removes no entry.
    QTest::newRow("injection in exceto") << nada << nada << w({"x') or ('a'='a"}) << true << 6 << todos;
    // A word of 150 characters matches nothing and leaves no row.
    QTest::newRow("past 100 characters") << QStringList{QString(150, QLatin1Char('A')), {}, {}, {}} << nada << nada
                                         << true << 6 << QStringList();
    // With palavrasNoPeriodo false the words are not applied to this summary, so every entry
    // stays.
    QTest::newRow("words off the period") << w({"LUZ"}) << w({"X"}) << w({"ALUGUEL"}) << false << 6 << todos;
    // Excluding LOJA and LUZ removes entries 1 and 2 and leaves entry 3's debit of 40.
    QTest::newRow("exceto") << nada << nada << w({"LOJA", "LUZ"}) << true << 6
                            << QStringList{U(1, "", "-", "40,00", "-40,00", "0,00", "0,00")};
    // An "Ou" word alone still makes an alternative.
    QTest::newRow("ou alone") << nada << w({"LUZ"}) << nada << true << 6 << todos;
    // Entry 1 matches LOJA and entry 2 matches LUZ: credit 110, debit 25, balance 85.
    QTest::newRow("contendo or ou") << w({"LOJA"}) << w({"LUZ"}) << nada << true << 6
                                    << QStringList{U(1, "", "110,00", "25,00", "85,00", "0,00", "0,00")};
    // The words to exclude hold for every alternative: ALUGUEL LOJA (found by
    // the first group) goes, LUZ (an alternative) stays.
    QTest::newRow("kind 8: exceto on every alternative")
        << w({"ALUGUEL"}) << w({"LUZ"}) << w({"LOJA"}) << true << 8
        << QStringList{U(1, "", "0,00", "0,00", "-5,00", "-30,00", "-25,00")};
    // Only entry 2 survives, and it is a debit not posted, so DEBITO is 25.
    QTest::newRow("kind 9: exceto on every alternative")
        << w({"ALUGUEL"}) << w({"LUZ"}) << w({"LOJA"}) << true << 9
        << QStringList{U(1, "", "0,00", "25,00", "0,00", "0,00", "0,00")};
    // Only account 2 keeps an entry, so only its row is built; kind 8's -5 above is -30 - (-25).
    QTest::newRow("kind 17: exceto on every alternative")
        << w({"ALUGUEL"}) << w({"LUZ"}) << w({"LOJA"}) << true << 17
        << QStringList{U(2, P2, "0,00", "0,00", "-5,00", "-30,00", "-25,00")};
    QTest::newRow("kind 18: exceto on every alternative")
        << w({"ALUGUEL"}) << w({"LUZ"}) << w({"LOJA"}) << true << 18
        << QStringList{U(2, P2, "0,00", "25,00", "0,00", "0,00", "0,00")};
    // Kind 16: an alternative counts for its own account only; LUZ is
    // account 2's, ALUGUEL LOJA account 1's.
    QTest::newRow("kind 16: alternatives of the row's account")
        << w({"LOJA"}) << w({"LUZ"}) << nada << true << 16
        << QStringList{U(1, P1, "0,00", "0,00", "0,00", "110,00", "110,00"),
                       U(2, P2, "0,00", "0,00", "0,00", "-25,00", "-25,00")};
    // Kind 7: each balance's alternatives take its own date (MERCADO is in
    // March by effective date only).
    QTest::newRow("kind 7: alternatives by each date")
        << w({"LOJA"}) << w({"MERCADO"}) << nada << true << 7
        << QStringList{U(1, "", "0,00", "0,00", "0,00", "110,00", "165,00")};
}

void TstResumos::palavras()
{
    QFETCH(QStringList, contendo);
    QFETCH(QStringList, ou);
    QFETCH(QStringList, exceto);
    QFETCH(bool, palavrasNoPeriodo);
    QFETCH(int, tipo);
    QFETCH(QStringList, linhas);

    // The query runs with blank words, so the listing is not narrowed. The words are then set only
    // on the last-run filter, which the summary reads.
    QVERIFY(consulta(marco()));
    ConsultaAtual::Filtro &f = m_c.filtroConsultado;
    f.contendo = contendo;
    f.ou = ou;
    f.exceto = exceto;
    f.palavrasNoPeriodoAtual = palavrasNoPeriodo;
    QCOMPARE(resumo(tipo), linhas);
}

// Each row names the filter change that filtro applies after the run, the kind to build and the
// expected rows.
void TstResumos::filtro_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("linhas");

    // Kind 8 counts entry 5 (no subcategory row), kind 6 does not.
    QTest::newRow("debits only, kind 8") << "debitos" << 8
                                         << QStringList{U(1, "", "0,00", "0,00", "-5,00", "-70,00", "-65,00")};
    // Without either sign ticked, debits are kept: entries 2 and 3, debit 65.
    QTest::newRow("no sign ticked keeps debits") << "nenhumLado" << 6
                                                 << QStringList{U(1, "", "-", "65,00", "-65,00", "0,00", "0,00")};
    // Posted only keeps entries 1 and 3: credit 110, debit 40.
    QTest::newRow("posted only") << "baixados" << 6
                                 << QStringList{U(1, "", "110,00", "40,00", "70,00", "0,00", "0,00")};
    // Without either posted box ticked, the entries not posted are kept: entry 2's debit of 25.
    QTest::newRow("no posted box ticked keeps not posted")
        << "nenhumaBaixa" << 6 << QStringList{U(1, "", "-", "25,00", "-25,00", "0,00", "0,00")};
    // Not posted entries are summarised whatever the balance's option says.
    QTest::newRow("not posted left out of the balance")
        << "semNaoBaixadosNoSaldo" << 6 << QStringList{U(1, "", "110,00", "65,00", "45,00", "0,00", "0,00")};
    // Only account 2's row: entry 2's debit of 25.
    QTest::newRow("one account") << "conta2" << 15 << QStringList{G(2, 1, 1, P2, "-", "25,00", "-25,00", "25,00")};
    // Account 2: -25 by movement date, and -25 + 55 = 30 by effective date through entry 4.
    QTest::newRow("one account, kind 16") << "conta2" << 16
                                          << QStringList{U(2, P2, "0,00", "0,00", "0,00", "-25,00", "30,00")};
    // The last run's TodasContas: no account range, although the edits say 2.
    QTest::newRow("all accounts") << "todasContas" << 15
                                  << QStringList{G(1, 1, 1, P1, "110,00", "40,00", "70,00", "150,00"),
                                                 G(2, 1, 1, P2, "-", "25,00", "-25,00", "25,00")};
    // Only subcategory 4 stays: entry 2's debit of 25, in account 2.
    QTest::newRow("subcategory range") << "subcategoria4" << 13
        << QStringList{G(2, 1, 4, "LUZ", "-", "25,00", "-25,00", "25,00")};
    // The sign and the posted state hold for every alternative: ALUGUEL LOJA
    // (a posted credit of the first group) goes, LUZ (an alternative) stays.
    QTest::newRow("kind 9: sign on every alternative")
        << "ouDebitos" << 9 << QStringList{U(1, "", "0,00", "25,00", "0,00", "0,00", "0,00")};
    // Unticking posted keeps entry 2 (LUZ), which is not posted, and removes entry 1 (ALUGUEL
    // LOJA).
    QTest::newRow("kind 18: posted state on every alternative")
        << "ouNaoBaixados" << 18 << QStringList{U(2, P2, "0,00", "25,00", "0,00", "0,00", "0,00")};
    // Category 2 keeps entry 3 in account 1 and entry 2 in account 2, one row each.
    QTest::newRow("category range") << "categoria2" << 14
                                    << QStringList{G(1, 2, 1, "CASA", "-", "40,00", "-40,00", "40,00"),
                                                   G(2, 2, 1, "CASA", "-", "25,00", "-25,00", "25,00")};
}

void TstResumos::filtro()
{
    QFETCH(QString, caso);
    QFETCH(int, tipo);
    QFETCH(QStringList, linhas);

    // The change goes on the last-run filter after the run, so only the summary sees it.
    QVERIFY(consulta(marco()));
    ConsultaAtual::Filtro &f = m_c.filtroConsultado;
    if (caso == QLatin1String("debitos")) {
        f.credito = false;
    } else if (caso == QLatin1String("nenhumLado")) {
        f.credito = f.debito = false;
    } else if (caso == QLatin1String("baixados")) {
        f.naoBaixados = false;
    } else if (caso == QLatin1String("nenhumaBaixa")) {
        f.baixados = f.naoBaixados = false;
    } else if (caso == QLatin1String("semNaoBaixadosNoSaldo")) {
        f.naoBaixadosNoSaldoAtual = false;
    } else if (caso == QLatin1String("conta2")) {
        f.contaInicial = f.contaFinal = QStringLiteral("2");
    } else if (caso == QLatin1String("todasContas")) {
        // The account range still says 2 to 2, but todasContas must win over it.
        f.contaInicial = f.contaFinal = QStringLiteral("2");
        f.todasContas = true;
    } else if (caso == QLatin1String("subcategoria4")) {
        f.subCategoriaInicial = f.subCategoriaFinal = QStringLiteral("4");
    } else if (caso == QLatin1String("categoria2")) {
        f.categoriaInicial = f.categoriaFinal = QStringLiteral("2");
    } else if (caso.startsWith(QLatin1String("ou"))) {
        f.contendo = QStringList{QStringLiteral("ALUGUEL"), {}, {}, {}};
        f.ou = QStringList{QStringLiteral("LUZ"), {}, {}, {}};
        if (caso == QLatin1String("ouDebitos"))
            f.credito = false;
        else
            f.baixados = false;
    }
    QCOMPARE(resumo(tipo), linhas);
}

void TstResumos::periodoVazio()
{
    ConsultaAtual::Filtro f = marco();
    // A single day in 2023, on which the book has no entry.
    f.dataInicial = f.dataFinal = QDate(2023, 1, 1);
    QVERIFY(consulta(f));
    QVERIFY(m_c.listagem->isEmpty());
    // Every kind is built on the same run, so a kind that leaves state behind would affect the
    // next one.
    for (int tipo = 1; tipo <= 18; ++tipo) {
        QStringList esperado;
        // Kind 8 has no groups; kind 7 its one row while the book has entries.
        if (tipo == 7 || tipo == 8)
            esperado << U(1, "", "0,00", "0,00", tipo == 7 ? "0,00" : "-", "-", "-");
        QCOMPARE(resumo(tipo), esperado);
        // The dataset stays open even with no rows.
        QVERIFY(m_m.dm->cds_Resumos->isActive());
        QCOMPARE(m_c.UltimoTipoResumo, tipo);
    }
}

void TstResumos::livroSemLancamentos()
{
    // Kind 7 has its row while the book holds an entry; kind 8 always has it.
    struct VoltaAoLivro
    {
        // Holds the shared book's module, which the destructor writes back into the global
        // dmPrincipal.
        TdmPrincipal *dm;
        // Runs on every return, including a failed QVERIFY. It runs after the local module m is
        // destroyed, since m is declared later.
        ~VoltaAoLivro() { dmPrincipal = dm; }
    } volta{m_m.dm.get()};
    // A second, empty book with its own connection.
    ModuloDados m;
    QVERIFY(m.cria());
    ConsultaAtual c;
    // This query never ran; only its last-run filter is set.
    c.filtroConsultado = marco();
    QString erro;
    // On the empty book, kinds 7 and 16 have no row and kind 8 has its one row.
    for (int tipo : {7, 8, 16}) {
        QVERIFY2(AbreResumoNaConsulta(*m.dm, c, tipo, erro), qPrintable(erro));
        QCOMPARE(c.resumo.linhas.size(), tipo == 8 ? 1 : 0);
    }
    // Written on this book's own connection (the second connection of the
    // test is the other book's).
    QSqlQuery q(m.dm->database());
    // Makes sure category 1 exists, then adds one entry dated 2020-01-01, outside March, with no
    // effective date.
    QVERIFY2(q.exec(QStringLiteral("update or insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (1, 'VENDAS')"))
                 && q.exec(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_CODCAT, "
                                          "MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO) "
                                          "values (1, 1, '2020-01-01', 1, 'ANTES', 5, 5, 'C', 'S')")),
             qPrintable(q.lastError().text()));
    QVERIFY2(AbreResumoNaConsulta(*m.dm, c, 7, erro), qPrintable(erro));
    // Kind 7 now has its row, but both period balances are null because the only entry lies
    // outside the period.
    QCOMPARE(c.resumo.linhas.size(), 1);
    QVERIFY(!c.resumo.linhas.at(0).SALDOMOV && !c.resumo.linhas.at(0).SALDOEFE);
}

void TstResumos::posicaoNaDataDaListagem_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("sequencial"); // the listing's current entry
    QTest::addColumn<int>("linha");      // the summary's current row

    // Entry 3 moves on 20/03, which is the second day row, index 1.
    QTest::newRow("day") << 1 << 3 << 1;
    // Entry 5's date, 12/03, has no day row, and the summary stays on its first row, 0.
    QTest::newRow("day, no row of that date") << 1 << 5 << 0;
    // Month and year have one row, so index 0.
    QTest::newRow("month") << 2 << 3 << 0;
    QTest::newRow("year") << 3 << 3 << 0;
    // The first account's row of that date.
    QTest::newRow("account and day") << 10 << 2 << 0;
    // Entry 3 is account 1 on 20/03, the second row of kind 10.
    QTest::newRow("account and day, later date") << 10 << 3 << 1;
    QTest::newRow("account and month") << 11 << 3 << 0;
    // Kind 4 has no date, so the summary is not moved to the entry and stays on row 0.
    QTest::newRow("subcategory: no position") << 4 << 2 << 0;
}

void TstResumos::posicaoNaDataDaListagem()
{
    QFETCH(int, tipo);
    QFETCH(int, sequencial);
    QFETCH(int, linha);

    QVERIFY(consulta(marco()));
    ClientDataSet *l = m_c.listagem;
    // Moves the listing to the entry whose date the summary should follow.
    QVERIFY(l->locate(QStringLiteral("MOV_SEQUE"), sequencial));
    const int atual = l->recNo();
    // Kinds 2 and 3 have a single row on this run; every other kind here must have more than one
    // for the position to mean anything.
    QVERIFY(resumo(tipo).size() > 1 || tipo == 2 || tipo == 3);
    QCOMPARE(m_m.dm->cds_Resumos->recNo(), linha);
    // Reading the rows moves neither the summary nor the listing.
    LeLinhasResumo(m_m.dm->cds_Resumos);
    QCOMPARE(m_m.dm->cds_Resumos->recNo(), linha);
    QCOMPARE(l->recNo(), atual);
}

void TstResumos::falhaDeixaResumoVazio_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("erro");

    // Each row gives the filter change, the kind to build and a text the error must contain; an
    // empty text means the build must succeed.
    QTest::newRow("final subcategory missing") << "subcategoria" << 4 << "is not a valid integer value";
    QTest::newRow("final category missing") << "categoria" << 16 << "is not a valid integer value";
    QTest::newRow("account missing") << "conta" << 1 << "is not a valid integer value";
    // With every account the range is not needed...
    QTest::newRow("all accounts need no code") << "todasContasSemConta" << 1 << "";
    // ...unless an alternative word repeats it.
    QTest::newRow("alternative needs the account") << "todasContasComOu" << 7 << "is not a valid integer value";
    // The run itself fails (the database's text is handed on).
    QTest::newRow("run fails") << "semConexao" << 6 << "connection";
}

void TstResumos::falhaDeixaResumoVazio()
{
    QFETCH(QString, caso);
    QFETCH(int, tipo);
    QFETCH(QString, erro);

    // A kind 15 build with two rows comes first, so the failing build is seen to clear them.
    QVERIFY(consulta(marco()));
    QString e;
    QVERIFY(AbreResumoNaConsulta(*m_m.dm, m_c, 15, e));
    QCOMPARE(m_c.resumo.linhas.size(), 2);

    ConsultaAtual::Filtro &f = m_c.filtroConsultado;
    if (caso == QLatin1String("subcategoria")) {
        f.subCategoriaInicial = QStringLiteral("3");
        f.subCategoriaFinal.clear();
    } else if (caso == QLatin1String("categoria")) {
        f.categoriaInicial = QStringLiteral("1");
        // A blank, not an empty string, as the final category.
        f.categoriaFinal = QStringLiteral(" ");
    } else if (caso == QLatin1String("conta")) {
        f.contaFinal.clear();
    } else if (caso == QLatin1String("todasContasSemConta")) {
        f.contaInicial.clear();
        f.contaFinal.clear();
        f.todasContas = true;
    } else if (caso == QLatin1String("todasContasComOu")) {
        f.contaFinal.clear();
        f.todasContas = true;
        f.ou = QStringList{QStringLiteral("LUZ"), {}, {}, {}};
    }
    ClientDataSet *r = m_m.dm->cds_Resumos;
    // Gets the summary's connection by name without opening it, so that the "semConexao" case can
    // close it.
    QSqlDatabase banco = QSqlDatabase::database(r->connectionName(), false);
    if (caso == QLatin1String("semConexao"))
        banco.close();
    const bool ok = AbreResumoNaConsulta(*m_m.dm, m_c, tipo, e);
    // Reopened before any check, so that a failed check cannot leave the connection closed for
    // later cases.
    if (!banco.isOpen())
        QVERIFY(banco.open());
    // Succeeds only through todasContasSemConta, whose empty account codes are not needed.
    if (erro.isEmpty()) {
        QVERIFY2(ok, qPrintable(e));
        QCOMPARE(m_c.UltimoTipoResumo, tipo);
        return;
    }
    QVERIFY(!ok);
    QVERIFY2(e.contains(erro, Qt::CaseInsensitive), qPrintable(e));
    // Open and empty, with its eleven columns; nothing counts as built.
    QVERIFY(r->isActive());
    QVERIFY(r->isEmpty());
    QCOMPARE(r->fieldCount(), 11);
    QVERIFY(r->fieldIndex(QStringLiteral("SALDOEFE")) >= 0);
    QVERIFY(m_c.resumo.linhas.isEmpty());
    // The last kind goes back to 0, so nothing counts as built.
    QCOMPARE(m_c.UltimoTipoResumo, 0);
    // The same kind builds again once the filter allows it.
    f = marco();
    QVERIFY(consulta(f));
    QVERIFY2(AbreResumoNaConsulta(*m_m.dm, m_c, tipo, e), qPrintable(e));
    QCOMPARE(m_c.UltimoTipoResumo, tipo);
}

// A summary that cannot be built or printed is told in the user's language.
void TstResumos::mensagensNoIdioma_data()
{
    // Each row gives a language code, the exact message for kind 19, and the parts that the two
    // report messages must contain.
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("inexistente");
    QTest::addColumn<QString>("semFormulario");
    QTest::addColumn<QString>("naoMontado");
    QTest::newRow("P") << "P" << "Resumo 19 inexistente" << "Nenhum formulário" << "Não foi possível";
    QTest::newRow("I") << "I" << "Summary 19 does not exist" << "No report form" << "could not be made";
    QTest::newRow("E") << "E" << "Resumen 19 inexistente" << "Ningún formulario" << "No se pudo";
    QTest::newRow("F") << "F" << "Résumé 19 inexistant" << "Aucun formulaire" << "n'a pas pu";
    QTest::newRow("T") << "T" << "Riepilogo 19 inesistente" << "Nessun modulo" << "Impossibile";
}

void TstResumos::mensagensNoIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QString, inexistente);
    QFETCH(QString, semFormulario);
    QFETCH(QString, naoMontado);
    // IdiomaAtual is global, so the old value is saved and written back at the end.
    const QString antes = IdiomaAtual;
    IdiomaAtual = idioma;
    QString erro;
    InstrucaoSql instrucao;
    // Kind 19 is not one of the eighteen, so building its SQL fails with the exact text in that
    // language.
    QVERIFY(!SqlResumoNaConsulta(19, m_c, instrucao, erro));
    QCOMPARE(erro, inexistente);

    // The form's name ends the "no form" message and appears inside the "could not be made"
    // message.
    const QString forma = NomeFormularioResumo(FormularioResumo::ResumoNaConsulta123);
    // With no report builder set, the report cannot be made and the "no form" message is given.
    DefineRelatorioResumo({});
    QVERIFY(!CriaRelatorioResumo(FormularioResumo::ResumoNaConsulta123, m_c, erro));
    QVERIFY2(erro.startsWith(semFormulario) && erro.endsWith(forma), qPrintable(erro));
    // A builder that returns nullptr gives the "could not be made" message instead.
    DefineRelatorioResumo([](FormularioResumo, const ConsultaAtual &, QString &) { return nullptr; });
    QVERIFY(!CriaRelatorioResumo(FormularioResumo::ResumoNaConsulta123, m_c, erro));
    QVERIFY2(erro.contains(naoMontado) && erro.contains(forma), qPrintable(erro));
    // Clears the builder so later cases start without one.
    DefineRelatorioResumo({});
    IdiomaAtual = antes;
}

// QTEST_MAIN makes main for the class, and the moc include is needed because Q_OBJECT sits in this
// .cpp file.
QTEST_MAIN(TstResumos)
#include "tst_resumos.moc"
