/*
 * Tests the period filter's decision functions directly, with no window involved. Each `_data`
 * slot builds a table of rows. QtTest then runs the matching slot once per row, and that slot
 * reads its columns with QFETCH. Date cases build an `EstadoPeriodo` holding both dates, the
 * month-end flag and the noted day. They pass it to `AplicaBotaoPeriodo` together with a today
 * date, so the results never depend on the clock. Code cases build a fresh in-memory
 * `ClientDataSet` with one integer `SUB_CODIGO` field. They wrap it in a `Registro` and check both
 * the written text and where the dataset's cursor ends up. Key and arrow cases pass raw key codes
 * and field names as plain strings.
 */
#include "core/money.h"
#include "periodquery/filtroperiodo.h"
#include "platform/clientdataset.h"

#include <QTest>

#include <memory>

// The filter's decisions without the window: the register steppers, the
// range buttons, the period buttons with the final date's day rule, the
// tables of Enter, Esc and the arrows, and the tally's lines.
class TstFiltroPeriodo : public QObject
{
    Q_OBJECT

private slots:
    // Each `_data` slot fills the table for the slot of the same name, and that slot runs once per
    // row. `passoVazio` and `demonstrativo` have no table and run once.
    void diaDataFinal_data();
    void diaDataFinal();
    void fimDeMes_data();
    void fimDeMes();
    void botoesPeriodo_data();
    void botoesPeriodo();
    void passos_data();
    void passos();
    void passoVazio();
    void faixas_data();
    void faixas();
    void regrasFaixa_data();
    void regrasFaixa();
    void teclas_data();
    void teclas();
    void setas_data();
    void setas();
    void campos_data();
    void campos();
    void demonstrativo();
};

namespace {

// A register of codes in code order, in memory.
std::unique_ptr<ClientDataSet> registro(std::initializer_list<int> codigos)
{
    // A new dataset is built on every call, so each test row starts from the same codes and the
    // same cursor, whatever earlier rows moved.
    auto d = std::make_unique<ClientDataSet>(QStringLiteral("Registro"));
    d->createDataSet({FieldDef::integer(QStringLiteral("SUB_CODIGO"), true)});
    // Each code is appended, given its value and posted in turn. The record count therefore equals
    // the number of codes passed, and the empty list gives an empty register.
    for (int c : codigos) {
        d->append();
        d->setValue(QStringLiteral("SUB_CODIGO"), c);
        d->post();
    }
    // Returns with the cursor on the first row. `passos` and `faixas` then set the row they need
    // with `setRecNo`, which this file treats as zero-based.
    d->first();
    return d;
}

// Parses a dd/MM/yyyy literal so that rows read as written. A literal that does not parse gives an
// invalid `QDate`, and the row would then compare against that.
QDate dia(const char *ddmmyyyy)
{
    return QDate::fromString(QLatin1String(ddmmyyyy), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void TstFiltroPeriodo::diaDataFinal_data()
{
    // The final date's month steppers: where they start, the month-end flag,
    // the day noted when the picker was left, and where they end.
    QTest::addColumn<QDate>("final");
    QTest::addColumn<bool>("fimDeMes");
    QTest::addColumn<int>("diaNotado");
    QTest::addColumn<bool>("avanca");
    QTest::addColumn<QDate>("esperada");
    // With the month-end flag set, the result is the last day of the target month whatever day was
    // noted. Going back from 31/03/2013 gives 28/02/2013.
    QTest::newRow("31/03/2013 month end back") << dia("31/03/2013") << true << 31 << false << dia("28/02/2013");
    // The flag wins over the current day. Going back from 28/02/2013 gives 31/01/2013, not 28/01.
    QTest::newRow("28/02/2013 month end back") << dia("28/02/2013") << true << 31 << false << dia("31/01/2013");
    QTest::newRow("31/03/2012 back to leap February") << dia("31/03/2012") << true << 31 << false << dia("29/02/2012");
    // Without the flag, the noted day is kept but clamped to the target month. Day 30 forward into
    // February 2013 gives 28.
    QTest::newRow("30/01/2013 forward") << dia("30/01/2013") << false << 30 << true << dia("28/02/2013");
    // The noted day, not the current day of the date, drives the next step. Forward from 28/02
    // with 30 noted gives 30/03 rather than 28/03.
    QTest::newRow("28/02/2013 forward restores 30") << dia("28/02/2013") << false << 30 << true << dia("30/03/2013");
    QTest::newRow("30/03/2013 back") << dia("30/03/2013") << false << 30 << false << dia("28/02/2013");
    QTest::newRow("28/02/2013 back restores 30") << dia("28/02/2013") << false << 30 << false << dia("30/01/2013");
    // Going back from January crosses the year boundary into December of the previous year.
    QTest::newRow("15/01/2013 back over the year") << dia("15/01/2013") << false << 15 << false << dia("15/12/2012");
    QTest::newRow("31/12/2012 month end forward") << dia("31/12/2012") << true << 31 << true << dia("31/01/2013");
    QTest::newRow("30/04/2013 month end forward") << dia("30/04/2013") << true << 30 << true << dia("31/05/2013");
    // 2100 is no leap year: no stepper makes 29/02/2100.
    QTest::newRow("31/03/2100 month end back") << dia("31/03/2100") << true << 31 << false << dia("28/02/2100");
    // Forward from 31/01/2100 with the flag set gives 28/02/2100, the end of a 28-day February.
    QTest::newRow("31/01/2100 month end forward") << dia("31/01/2100") << true << 31 << true << dia("28/02/2100");
    QTest::newRow("30/01/2100 forward") << dia("30/01/2100") << false << 30 << true << dia("28/02/2100");
    QTest::newRow("29/03/2100 back") << dia("29/03/2100") << false << 29 << false << dia("28/02/2100");
    // 2096 is divisible by 4 and is not a century year, so 29/02/2096 exists and noted day 29 is
    // kept.
    QTest::newRow("29/01/2096 forward, leap") << dia("29/01/2096") << false << 29 << true << dia("29/02/2096");
}

void TstFiltroPeriodo::diaDataFinal()
{
    QFETCH(QDate, final);
    QFETCH(bool, fimDeMes);
    QFETCH(int, diaNotado);
    QFETCH(bool, avanca);
    QFETCH(QDate, esperada);
    // The forward stepper takes the noted day as text and the backward stepper takes it as an int.
    // The row feeds the same number to both forms.
    const QDate d = avanca ? DataFinalAvancaMes(final, QString::number(diaNotado), fimDeMes)
                           : DataFinalRetrocedeMes(final, diaNotado, fimDeMes);
    QCOMPARE(d, esperada);

    // The same through the button, the flag kept, the initial date moved
    // back with a final date before it.
    EstadoPeriodo e;
    // Three months back keeps the initial date clear of any one-month step of the final date, so
    // the last check expects the initial untouched.
    e.inicial = final.addMonths(-3);
    e.final = final;
    e.fimDeMesDataFinal = fimDeMes ? QStringLiteral("S") : QStringLiteral("N");
    e.diaDataFinal = diaNotado;
    e.textoDiaDataFinal = QString::number(diaNotado);
    // The today argument is a fixed date unrelated to the row. The expected final date comes only
    // from the stepper table.
    AplicaBotaoPeriodo(avanca ? BotaoPeriodo::FinalAvancaMes : BotaoPeriodo::FinalRetrocedeMes, e, QDate(2020, 1, 1));
    QCOMPARE(e.final, esperada);
    QCOMPARE(e.fimDeMesDataFinal, fimDeMes ? QStringLiteral("S") : QStringLiteral("N"));
    QCOMPARE(e.inicial, final.addMonths(-3));
}

void TstFiltroPeriodo::fimDeMes_data()
{
    QTest::addColumn<QDate>("final");
    QTest::addColumn<QString>("flag");
    // The flag is "S" on the last day of 30- and 31-day months and on 29/02/2012. February 28
    // gives "N", both in 2013 and in 2100, although neither year is a leap year.
    QTest::newRow("29/04") << dia("29/04/2013") << "N";
    QTest::newRow("30/04") << dia("30/04/2013") << "S";
    QTest::newRow("28/02 not leap") << dia("28/02/2013") << "N";
    QTest::newRow("28/02/2100") << dia("28/02/2100") << "N";
    QTest::newRow("29/02/2012") << dia("29/02/2012") << "S";
    QTest::newRow("30/01") << dia("30/01/2013") << "N";
    QTest::newRow("31/01") << dia("31/01/2013") << "S";
    QTest::newRow("30/09") << dia("30/09/2013") << "S";
    QTest::newRow("29/03") << dia("29/03/2013") << "N";
    QTest::newRow("15/06") << dia("15/06/2013") << "N";
}

void TstFiltroPeriodo::fimDeMes()
{
    QFETCH(QDate, final);
    QFETCH(QString, flag);
    // Both the pure flag function and `NotaDataFinal` are checked. `NotaDataFinal` also records
    // the day as an int and as text, the two forms the month steppers take.
    QCOMPARE(FimDeMesDataFinal(final), flag);
    EstadoPeriodo e;
    e.final = final;
    NotaDataFinal(e);
    QCOMPARE(e.fimDeMesDataFinal, flag);
    QCOMPARE(e.diaDataFinal, final.day());
    QCOMPARE(e.textoDiaDataFinal, QString::number(final.day()));
}

void TstFiltroPeriodo::botoesPeriodo_data()
{
    QTest::addColumn<int>("botao");
    QTest::addColumn<QDate>("inicial");
    QTest::addColumn<QDate>("final");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QDate>("novaInicial");
    QTest::addColumn<QDate>("novaFinal");
    QTest::addColumn<QString>("flag");  // the flag starts as "N"
    using B = BotaoPeriodo;
    const QDate hoje = dia("17/03/2024");
    // Initial-date month steps land on day 1. Back from 15/01/2013 gives 01/12/2012, the final
    // date stays, and the flag stays "N".
    QTest::newRow("initial < month over the year") << int(B::InicialRetroceMes) << dia("15/01/2013") << dia("20/01/2013")
                                                   << hoje << dia("01/12/2012") << dia("20/01/2013") << "N";
    // The initial date steps to 01/06/2013, past the final date of 15/05. The final date is pushed
    // to 30/06/2013, the end of that month, and the flag becomes "S".
    QTest::newRow("initial month> past the final") << int(B::InicialAvancaMes) << dia("01/05/2013") << dia("15/05/2013")
                                                   << hoje << dia("01/06/2013") << dia("30/06/2013") << "S";
    // The initial date steps to 01/06/2013 and stays before the final date of 15/08, so the final
    // date is kept. The flag is still expected to become "S".
    QTest::newRow("initial month> before the final") << int(B::InicialAvancaMes) << dia("01/05/2013")
                                                     << dia("15/08/2013") << hoje << dia("01/06/2013")
                                                     << dia("15/08/2013") << "S";
    // A month forward from December 2099 rolls over into January 2100. Because the new initial
    // date passes the final date, the final becomes 31/01/2100.
    QTest::newRow("initial month> December") << int(B::InicialAvancaMes) << dia("10/12/2099") << dia("31/12/2099")
                                             << hoje << dia("01/01/2100") << dia("31/01/2100") << "S";
    // A year back from the initial date lands on 1 January: 10/05/2013 gives 01/01/2012.
    QTest::newRow("initial < year") << int(B::InicialRetroceAno) << dia("10/05/2013") << dia("31/05/2013") << hoje
                                    << dia("01/01/2012") << dia("31/05/2013") << "S";
    // A year forward gives 01/01/2014, past the final date of 31/05/2013. The final date is pushed
    // to 31/12/2014.
    QTest::newRow("initial year> past the final") << int(B::InicialAvancaAno) << dia("10/05/2013") << dia("31/05/2013")
                                                  << hoje << dia("01/01/2014") << dia("31/12/2014") << "S";
    // A year back from the final date gives 31/12/2012, which is before the initial date of
    // 01/03/2013. The initial date is pulled to 01/01/2012.
    QTest::newRow("final <year moves the initial") << int(B::FinalRetrocedeAno) << dia("01/03/2013")
                                                   << dia("31/12/2013") << hoje << dia("01/01/2012")
                                                   << dia("31/12/2012") << "S";
    // An initial date already before the new final date (01/03/2010) is left as it was.
    QTest::newRow("final <year keeps an earlier initial") << int(B::FinalRetrocedeAno) << dia("01/03/2010")
                                                          << dia("31/12/2013") << hoje << dia("01/03/2010")
                                                          << dia("31/12/2012") << "S";
    // A year forward from the final date lands on 31 December of the next year: 15/07/2013 gives
    // 31/12/2014.
    QTest::newRow("final year>") << int(B::FinalAvancaAno) << dia("01/03/2013") << dia("15/07/2013") << hoje
                                 << dia("01/03/2013") << dia("31/12/2014") << "S";
    // A month back from the final date gives 20/02/2013, before the initial date of 10/03. The
    // initial date is pulled to 01/02/2013 and the flag stays "N".
    QTest::newRow("final <month before the initial") << int(B::FinalRetrocedeMes) << dia("10/03/2013")
                                                     << dia("20/03/2013") << hoje << dia("01/02/2013")
                                                     << dia("20/02/2013") << "N";
    // With today 17/03/2024 the current-month button gives 01/03/2024 to 31/03/2024, whatever
    // range was there before.
    QTest::newRow("current month") << int(B::MesAtual) << dia("01/01/2000") << dia("31/12/2000") << hoje
                                   << dia("01/03/2024") << dia("31/03/2024") << "S";
    // The current-month button follows the month length of the today date: February 2100 ends on
    // the 28th.
    QTest::newRow("current month February 2100") << int(B::MesAtual) << dia("01/01/2000") << dia("31/12/2000")
                                                 << dia("15/02/2100") << dia("01/02/2100") << dia("28/02/2100") << "S";
    QTest::newRow("current year") << int(B::AnoAtual) << dia("01/01/2000") << dia("31/12/2000") << hoje
                                  << dia("01/01/2024") << dia("31/12/2024") << "S";
    // January-to-month runs from 1 January of today's year to the end of today's month: 01/01/2024
    // to 31/03/2024.
    QTest::newRow("January to month") << int(B::JaneiroMesAtual) << dia("01/01/2000") << dia("31/12/2000") << hoje
                                      << dia("01/01/2024") << dia("31/03/2024") << "S";
}

void TstFiltroPeriodo::botoesPeriodo()
{
    QFETCH(int, botao);
    QFETCH(QDate, inicial);
    QFETCH(QDate, final);
    QFETCH(QDate, hoje);
    QFETCH(QDate, novaInicial);
    QFETCH(QDate, novaFinal);
    QFETCH(QString, flag);
    EstadoPeriodo e;
    e.inicial = inicial;
    e.final = final;
    e.fimDeMesDataFinal = QStringLiteral("N");
    // The noted day starts equal to the final date's day, as `NotaDataFinal` would set it.
    e.diaDataFinal = final.day();
    e.textoDiaDataFinal = QString::number(final.day());
    // The current year is taken from the row's today date so that it matches that date.
    e.anoCorrente = hoje.year();
    AplicaBotaoPeriodo(BotaoPeriodo(botao), e, hoje);
    QCOMPARE(e.inicial, novaInicial);
    QCOMPARE(e.final, novaFinal);
    QCOMPARE(e.fimDeMesDataFinal, flag);
    // Every button must leave the range ordered, with the initial date on or before the final
    // date.
    QVERIFY(e.inicial <= e.final);
}

void TstFiltroPeriodo::passos_data()
{
    // The steppers over the register 1, 2, 5, 7; each case runs from every
    // row of the register's cursor.
    QTest::addColumn<bool>("avanca");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<bool>("ok");
    // One case per row: its name, its direction, the typed code, the text expected afterwards, and
    // whether the step succeeds.
    const struct
    {
        const char *nome;
        bool avanca;
        const char *codigo, *esperado;
        bool ok;
    } casos[] = {
        {"< 5", false, "5", "2", true},    {"< 3", false, "3", "2", true},   {"< 2", false, "2", "1", true},
        {"< 1", false, "1", "1", true},    {"< 9", false, "9", "7", true},   {"< 7", false, "7", "5", true},
        {"< 0", false, "0", "1", true},    {"< 6", false, "6", "5", true},   {"< blank", false, "", "", false},
        {"< letters", false, "1a", "1a", false}, {"< beyond 32 bits", false, "99999999999", "99999999999", false},
        {"> 2", true, "2", "5", true},     {"> 3", true, "3", "5", true},    {"> 7", true, "7", "7", true},
        {"> blank", true, "", "1", true},  {"> 1", true, "1", "2", true},    {"> 0", true, "0", "1", true},
        {"> 6", true, "6", "7", true},     {"> 9", true, "9", "7", true},    {"> 005", true, "005", "7", true},
        {"> 99999999999", true, "99999999999", "7", true},
    };
    // Back picks the largest code below the typed one: 5 gives 2, 3 gives 2 and 9 gives 7. With
    // nothing below, as for 1 or 0, it gives 1. Blank text, letters and 11 digits are refused.
    // Forward picks the smallest code above: 2 gives 5. With nothing above, as for 7, 9 or 11
    // digits, it gives 7. Blank gives 1 and "005" reads as 5, giving 7.
    for (const auto &c : casos)
        QTest::newRow(c.nome) << c.avanca << QString::fromLatin1(c.codigo) << QString::fromLatin1(c.esperado) << c.ok;
}

void TstFiltroPeriodo::passos()
{
    QFETCH(bool, avanca);
    QFETCH(QString, codigo);
    QFETCH(QString, esperado);
    QFETCH(bool, ok);
    auto d = registro({1, 2, 5, 7});
    const Registro r{d.get(), QStringLiteral("SUB_CODIGO")};
    // Every starting row is tried because the result must depend only on the typed code, never on
    // where the cursor stood.
    for (int linha = 0; linha < d->recordCount(); ++linha) {
        d->setRecNo(linha);
        QString c = codigo;
        QString erro;
        bool feito = true;
        // The forward stepper returns nothing, so `feito` stays true. That is why every forward
        // row in the table carries ok = true.
        if (avanca)
            ContaSubcategoriaouCategoriaAvanca(r, c);
        else
            feito = ContaSubcategoriaouCategoriaRetrocede(r, c, &erro);
        QCOMPARE(feito, ok);
        QCOMPARE(c, esperado);
        if (ok) {
            // The register stands on the code written.
            QCOMPARE(d->asString(QStringLiteral("SUB_CODIGO")), esperado);
        } else {
            // A refusal quotes the typed text in the error and leaves both the text and the cursor
            // as they were.
            QCOMPARE(erro, QStringLiteral("'%1' is not a valid integer value").arg(codigo));
            QCOMPARE(d->recNo(), linha);
        }
    }
}

void TstFiltroPeriodo::passoVazio()
{
    // An empty register writes nothing.
    auto d = registro({});
    const Registro r{d.get(), QStringLiteral("SUB_CODIGO")};
    QString c = QStringLiteral("4");
    // Called with two arguments, no error text is collected. An empty register counts as a success
    // that writes nothing.
    QVERIFY(ContaSubcategoriaouCategoriaRetrocede(r, c));
    QCOMPARE(c, QStringLiteral("4"));
    ContaSubcategoriaouCategoriaAvanca(r, c);
    QCOMPARE(c, QStringLiteral("4"));
}

void TstFiltroPeriodo::faixas_data()
{
    // The range buttons over the register 1, 2, 5, 7: the range before and
    // after, or refused with the edit named.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("lado");
    QTest::addColumn<int>("botao");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("novoInicial");
    QTest::addColumn<QString>("novoFinal");
    QTest::addColumn<QString>("recusaEm");
    using T = TipoFaixa;
    using L = LadoFaixa;
    using B = BotaoFaixa;
    // One case per row: the field type, the side, the button, the codes before and after, and the
    // edit named on refusal. Stepping one side past the other drags the other side along. An
    // account side that is blank takes the first code on ">". On a subcategory, "<" on a blank
    // final blanks the initial too, while "Primeiro" on a blank side leaves it blank.
    const struct
    {
        const char *nome;
        T tipo;
        L lado;
        B botao;
        const char *ini, *fim, *novoIni, *novoFim, *recusa;
    } casos[] = {
        {"account initial > drags the final", T::Conta, L::Inicial, B::Avanca, "2", "2", "5", "5", ""},
        {"account initial > below the final", T::Conta, L::Inicial, B::Avanca, "2", "7", "5", "7", ""},
        {"account initial > blank takes the first", T::Conta, L::Inicial, B::Avanca, "", "5", "1", "5", ""},
        {"account initial < on the first", T::Conta, L::Inicial, B::Retrocede, "1", "7", "1", "7", ""},
        {"account final < drags the initial", T::Conta, L::Final, B::Retrocede, "5", "5", "2", "2", ""},
        {"account final > on the last", T::Conta, L::Final, B::Avanca, "2", "7", "2", "7", ""},
        {"account final > blank", T::Conta, L::Final, B::Avanca, "2", "", "2", "1", ""},
        {"account initial first", T::Conta, L::Inicial, B::Primeiro, "5", "7", "1", "7", ""},
        {"account initial last", T::Conta, L::Inicial, B::Ultimo, "1", "2", "7", "7", ""},
        {"account final first", T::Conta, L::Final, B::Primeiro, "5", "7", "1", "1", ""},
        {"account final last", T::Conta, L::Final, B::Ultimo, "1", "2", "1", "7", ""},
        {"all accounts", T::Conta, L::Inicial, B::Todas, "5", "5", "1", "7", ""},
        {"account initial < blank refused", T::Conta, L::Inicial, B::Retrocede, "", "5", "", "5",
         "edt_ContaCodigoInicial"},
        {"account initial > blank final refused", T::Conta, L::Inicial, B::Avanca, "2", "", "2", "",
         "edt_ContaCodigoFinal"},
        {"account final < letters in the initial refused", T::Conta, L::Final, B::Retrocede, "1x1", "5", "1x1", "5",
         "edt_ContaCodigoInicial"},
        {"subcategory final < blank: initial blank too", T::SubCategoria, L::Final, B::Retrocede, "5", "", "", "", ""},
        {"subcategory initial first blank stays", T::SubCategoria, L::Inicial, B::Primeiro, "", "5", "", "5", ""},
        {"subcategory initial first", T::SubCategoria, L::Inicial, B::Primeiro, "5", "7", "1", "7", ""},
        {"subcategory final first blank stays", T::SubCategoria, L::Final, B::Primeiro, "2", "", "2", "", ""},
        {"subcategory final first", T::SubCategoria, L::Final, B::Primeiro, "2", "5", "1", "1", ""},
        {"subcategory initial > blank", T::SubCategoria, L::Inicial, B::Avanca, "", "", "1", "1", ""},
        {"subcategory initial > fills a blank final", T::SubCategoria, L::Inicial, B::Avanca, "1", "", "2", "2", ""},
        {"subcategory initial > past the final", T::SubCategoria, L::Inicial, B::Avanca, "5", "5", "7", "7", ""},
        {"subcategory initial <", T::SubCategoria, L::Inicial, B::Retrocede, "5", "5", "2", "5", ""},
        {"subcategory initial < blank no step", T::SubCategoria, L::Inicial, B::Retrocede, "", "5", "", "5", ""},
        {"subcategory initial < letters refused", T::SubCategoria, L::Inicial, B::Retrocede, "5a5", "7", "5a5", "7",
         "edt_SubCategoriaCodigoInicial"},
        {"category final > blank takes the first", T::Categoria, L::Final, B::Avanca, "", "", "", "1", ""},
        {"category final < drags the initial", T::Categoria, L::Final, B::Retrocede, "5", "5", "2", "2", ""},
        {"category initial last", T::Categoria, L::Inicial, B::Ultimo, "", "", "7", "7", ""},
        {"clear categories", T::Categoria, L::Inicial, B::Limpar, "2", "5", "", "", ""},
        {"all subcategories", T::SubCategoria, L::Final, B::Todas, "", "", "1", "7", ""},
    };
    for (const auto &c : casos)
        QTest::newRow(c.nome) << int(c.tipo) << int(c.lado) << int(c.botao) << QString::fromLatin1(c.ini)
                              << QString::fromLatin1(c.fim) << QString::fromLatin1(c.novoIni)
                              << QString::fromLatin1(c.novoFim) << QString::fromLatin1(c.recusa);
}

void TstFiltroPeriodo::faixas()
{
    QFETCH(int, tipo);
    QFETCH(int, lado);
    QFETCH(int, botao);
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, novoInicial);
    QFETCH(QString, novoFinal);
    QFETCH(QString, recusaEm);
    auto d = registro({1, 2, 5, 7});
    // The cursor starts on row 2, code 5, so the first and last buttons must move it rather than
    // find it already in place.
    d->setRecNo(2);
    FaixaCodigos f{inicial, final};
    const ResultadoFaixa r = AplicaBotaoFaixa(TipoFaixa(tipo), LadoFaixa(lado), BotaoFaixa(botao), f,
                                              Registro{d.get(), QStringLiteral("SUB_CODIGO")}, QStringLiteral("I"));
    // A result is ok exactly when no edit is named. A refusal carries the edit to focus and an
    // integer-parse message, and leaves both codes unchanged.
    QCOMPARE(r.ok, recusaEm.isEmpty());
    QCOMPARE(r.foco, recusaEm);
    if (!r.ok)
        QVERIFY(r.erro.endsWith(QLatin1String("is not a valid integer value")));
    QCOMPARE(f.inicial, novoInicial);
    QCOMPARE(f.final, novoFinal);
    // Clearing blanks both codes and also rewinds the register to its first row.
    if (BotaoFaixa(botao) == BotaoFaixa::Limpar)
        QCOMPARE(d->recNo(), 0);
}

void TstFiltroPeriodo::regrasFaixa_data()
{
    QTest::addColumn<int>("regra");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("novoInicial");
    QTest::addColumn<QString>("novoFinal");
    using R = RegraFaixa;
    // The comparison is numeric, not textual. "9" to "10" is already ordered, although "10" sorts
    // before "9" as text.
    QTest::newRow("raise: 9 to 10 stays") << int(R::ElevaFinal) << "9" << "10" << "9" << "10";
    QTest::newRow("raise: 10 over 9") << int(R::ElevaFinal) << "10" << "9" << "10" << "10";
    // A blank final takes the initial. A blank initial leaves the final as it is.
    QTest::newRow("raise: blank final") << int(R::ElevaFinal) << "4" << "" << "4" << "4";
    QTest::newRow("raise: blank initial") << int(R::ElevaFinal) << "" << "3" << "" << "3";
    // An initial of 0 blanks both sides when the final is blank or 0. With initial 3, a blank
    // final becomes 3 and a final of 9 is kept.
    QTest::newRow("subcategory 0 and blank") << int(R::InicialZeroEmBranco) << "0" << "" << "" << "";
    QTest::newRow("subcategory 0 and 0") << int(R::InicialZeroEmBranco) << "0" << "0" << "" << "";
    QTest::newRow("subcategory 3 and blank") << int(R::InicialZeroEmBranco) << "3" << "" << "3" << "3";
    QTest::newRow("subcategory 3 and 9") << int(R::InicialZeroEmBranco) << "3" << "9" << "3" << "9";
    // Only a blank final is filled from the initial, here with 0. A final of 4 is kept.
    QTest::newRow("category 0 and blank") << int(R::FinalVazioTomaInicial) << "0" << "" << "0" << "0";
    QTest::newRow("category 0 and 4") << int(R::FinalVazioTomaInicial) << "0" << "4" << "0" << "4";
}

void TstFiltroPeriodo::regrasFaixa()
{
    QFETCH(int, regra);
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, novoInicial);
    QFETCH(QString, novoFinal);
    FaixaCodigos f{inicial, final};
    AplicaRegraFaixa(RegraFaixa(regra), f);
    QCOMPARE(f.inicial, novoInicial);
    QCOMPARE(f.final, novoFinal);
}

void TstFiltroPeriodo::teclas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("regraEnter");
    QTest::addColumn<int>("esc");
    using A = AcaoTecla;
    using R = RegraFaixa;
    // Account edits search on Enter and leave on Esc. Date and word fields go to the next field on
    // Enter and cancel on Esc.
    QTest::newRow("initial account") << "edt_ContaCodigoInicial" << int(A::PesquisaConta) << int(R::Nenhuma)
                                     << int(A::Sair);
    QTest::newRow("final account") << "edt_ContaCodigoFinal" << int(A::PesquisaConta) << int(R::Nenhuma)
                                   << int(A::Sair);
    QTest::newRow("initial date") << "dtp_DataInicial" << int(A::Proximo) << int(R::Nenhuma) << int(A::Cancelar);
    QTest::newRow("word") << "edt_MovimentoOuFiltro3" << int(A::Proximo) << int(R::Nenhuma) << int(A::Cancelar);
    // Subcategory and category fields apply their range rule on Enter and swallow Esc. The final
    // category consults on Enter instead of moving on.
    QTest::newRow("initial subcategory") << "edt_SubCategoriaCodigoInicial" << int(A::Proximo)
                                         << int(R::InicialZeroEmBranco) << int(A::Consome);
    QTest::newRow("final subcategory") << "edt_SubCategoriaCodigoFinal" << int(A::Proximo) << int(R::ElevaFinal)
                                       << int(A::Consome);
    QTest::newRow("initial category") << "edt_CategoriaCodigoInicial" << int(A::Proximo)
                                      << int(R::FinalVazioTomaInicial) << int(A::Consome);
    QTest::newRow("final category") << "edt_CategoriaCodigoFinal" << int(A::Consultar) << int(R::ElevaFinal)
                                    << int(A::Consome);
    // A field outside the filter gets no action for either key.
    QTest::newRow("not a filter field") << "edt_ContaCodigo" << int(A::Nada) << int(R::Nenhuma) << int(A::Nada);
}

void TstFiltroPeriodo::teclas()
{
    QFETCH(QString, campo);
    QFETCH(int, enter);
    QFETCH(int, regraEnter);
    QFETCH(int, esc);
    // 13 and 27 are the Enter and Esc key codes. 65, the letter A, must give no action on any
    // field.
    QCOMPARE(int(AcaoTeclaFiltro(campo, 13).acao), enter);
    QCOMPARE(int(AcaoTeclaFiltro(campo, 13).regra), regraEnter);
    QCOMPARE(int(AcaoTeclaFiltro(campo, 27).acao), esc);
    // Esc never carries a range rule on any field.
    QCOMPARE(int(AcaoTeclaFiltro(campo, 27).regra), int(RegraFaixa::Nenhuma));
    QCOMPARE(int(AcaoTeclaFiltro(campo, 65).acao), int(AcaoTecla::Nada));
}

void TstFiltroPeriodo::setas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("destino");
    QTest::addColumn<QString>("para");
    using D = DestinoSeta;
    // 37 to 40 are the left, up, right and down arrow key codes.
    const int R = 39, L = 37, U = 38, Dn = 40;
    // Right moves on only with the caret at the end of the text, which for "12" is position 2.
    // Left on the first account field stays even at position 0.
    QTest::newRow("initial account right at end") << "edt_ContaCodigoInicial" << R << 2 << "12" << int(D::Proximo) << "";
    QTest::newRow("initial account right inside") << "edt_ContaCodigoInicial" << R << 1 << "12" << int(D::Fica) << "";
    QTest::newRow("initial account left stays") << "edt_ContaCodigoInicial" << L << 0 << "12" << int(D::Fica) << "";
    QTest::newRow("final account left at start") << "edt_ContaCodigoFinal" << L << 0 << "12" << int(D::Anterior) << "";
    // The final category links sideways to the first word field, and the first word field links
    // back to it.
    QTest::newRow("last category right into the words") << "edt_CategoriaCodigoFinal" << R << 1 << "7" << int(D::Campo)
                                                        << "edt_MovimentoContendoFiltro1";
    QTest::newRow("first word left back to the category") << "edt_MovimentoContendoFiltro1" << L << 0 << "x"
                                                          << int(D::Campo) << "edt_CategoriaCodigoFinal";
    // A cursor of -1 marks a control without a caret, such as a date picker or a combo box. Date
    // pickers always move on left or right, while the posted combo stays.
    QTest::newRow("date right always") << "dtp_DataFinal" << R << -1 << "" << int(D::Proximo) << "";
    QTest::newRow("date left always") << "dtp_DataInicial" << L << -1 << "" << int(D::Anterior) << "";
    QTest::newRow("last word right stays") << "edt_MovimentoExcetoFiltro4" << R << 0 << "" << int(D::Fica) << "";
    // Up and down move through the word grid: or 2 down to except 2, except 2 down to containing
    // 3, and containing 3 up to except 2.
    QTest::newRow("down from the second or") << "edt_MovimentoOuFiltro2" << Dn << 0 << "" << int(D::Campo)
                                             << "edt_MovimentoExcetoFiltro2";
    QTest::newRow("down from the second except") << "edt_MovimentoExcetoFiltro2" << Dn << 0 << "" << int(D::Campo)
                                                 << "edt_MovimentoContendoFiltro3";
    QTest::newRow("up from the third containing") << "edt_MovimentoContendoFiltro3" << U << 0 << "" << int(D::Campo)
                                                  << "edt_MovimentoExcetoFiltro2";
    // At the edges of the grid, and on fields outside it, up and down stay put.
    QTest::newRow("down at the last word") << "edt_MovimentoExcetoFiltro4" << Dn << 0 << "" << int(D::Fica) << "";
    QTest::newRow("up at the first word") << "edt_MovimentoContendoFiltro1" << U << 0 << "" << int(D::Fica) << "";
    QTest::newRow("up in an account") << "edt_ContaCodigoInicial" << U << 0 << "" << int(D::Fica) << "";
    // On the planned value, a text of " 0,00 " lets left move back from caret 2, but "10,00" with
    // the caret at 2 stays.
    QTest::newRow("planned value left on 0,00") << "edt_MovimentoValorPrevisto" << L << 2 << " 0,00 " << int(D::Anterior)
                                                << "";
    QTest::newRow("planned value left inside") << "edt_MovimentoValorPrevisto" << L << 2 << "10,00" << int(D::Fica)
                                               << "";
    // On the search value, right moves on even with the caret at position 0 of "5,00".
    QTest::newRow("search value right at start") << "edt_MovimentoPesquisaPorValorInicial" << R << 0 << "5,00"
                                                 << int(D::Proximo) << "";
    QTest::newRow("posted combo right stays") << "cbo_BaixadoSimNao" << R << -1 << "" << int(D::Fica) << "";
    QTest::newRow("replace-by row end left") << "dtp_DataSubstituirPor" << L << -1 << "" << int(D::Anterior) << "";
    QTest::newRow("unknown field") << "edt_Nada" << R << 0 << "" << int(D::Fica) << "";
}

void TstFiltroPeriodo::setas()
{
    QFETCH(QString, campo);
    QFETCH(int, tecla);
    QFETCH(int, cursor);
    QFETCH(QString, texto);
    QFETCH(int, destino);
    QFETCH(QString, para);
    // The text length is passed as -1 when the cursor is -1, so caretless controls get both values
    // negative.
    const DestinoSeta d = DestinoTeclaSeta(campo, tecla, cursor, cursor < 0 ? -1 : int(texto.size()), texto);
    QCOMPARE(int(d.tipo), destino);
    QCOMPARE(d.campo, para);
}

void TstFiltroPeriodo::campos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("soDigitos");
    QTest::addColumn<bool>("pesquisavel");
    // `RegraSoDigitos` clears "12a", with its letter at the end, but keeps "1a2", "1 2" and 11
    // digits as they are. Only text of digits that fits a 32-bit int is searchable. 2147483647,
    // the int maximum, is the largest such code.
    QTest::newRow("digits") << "123" << "123" << true;
    QTest::newRow("letter at the end") << "12a" << "" << false;
    QTest::newRow("letter inside") << "1a2" << "1a2" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("beyond 32 bits") << "99999999999" << "99999999999" << false;
    QTest::newRow("blank inside") << "1 2" << "1 2" << false;
    QTest::newRow("largest") << "2147483647" << "2147483647" << true;
}

void TstFiltroPeriodo::campos()
{
    QFETCH(QString, texto);
    QFETCH(QString, soDigitos);
    QFETCH(bool, pesquisavel);
    QCOMPARE(RegraSoDigitos(texto), soDigitos);
    int codigo = -1;
    QCOMPARE(CodigoContaPesquisavel(texto, &codigo), pesquisavel);
    // A searchable code must read back as exactly the same text, so a leading sign or leading
    // zeros would fail this check.
    if (pesquisavel)
        QCOMPARE(QString::number(codigo), texto);
    // Each typed character is accepted only when it is a digit.
    for (QChar c : texto)
        QCOMPARE(TeclaCodigoAceita(c), c.isDigit());
}

void TstFiltroPeriodo::demonstrativo()
{
    // A "C" line takes the third amount. A "D" line takes the magnitude of the second, so -4000
    // gives 4000.
    QCOMPARE(ValorDaLinha(QStringLiteral("C"), 0, 21000), qint64(21000));
    QCOMPARE(ValorDaLinha(QStringLiteral("D"), 4000, 0), qint64(4000));
    QCOMPARE(ValorDaLinha(QStringLiteral("D"), -4000, 0), qint64(4000));
    // Amounts are in hundredths, with dots between thousands and a comma before the cents. Each
    // one is right-aligned to 12 characters and joined by " = ". For example, 21000 gives six
    // spaces and then "210,00".
    QCOMPARE(LinhaDemonstrativo(QStringLiteral(" + "), 21000, 21000), QStringLiteral(" +       210,00 =       210,00"));
    // 123456789 fills the whole width as "1.234.567,89". -100 shows as "-1,00" after seven spaces
    // of padding.
    QCOMPARE(LinhaDemonstrativo(QStringLiteral(" - "), 123456789, -100), QStringLiteral(" - 1.234.567,89 =        -1,00"));
}

// Runs the suite without a GUI application object, so no window is ever created. The `moc` include
// is needed because the `Q_OBJECT` class is declared in this `.cpp` file.
QTEST_GUILESS_MAIN(TstFiltroPeriodo)
#include "tst_filtroperiodo.moc"
