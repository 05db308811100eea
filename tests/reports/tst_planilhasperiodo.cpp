// The period query's two spreadsheets read back through openpyxl: the
// heading block, merges, widths, fonts, colours, numeric and date cells
// that show the screen's texts, the totals line, the comparison's running
// balance of the other value, empty listings and a refused save.

#include "consultateste.h"

#include "reports/planilhasperiodo.h"
#include "tests/xlsx/xlsxdump.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Expected values of the dump's "color" field. Credits and non-negative balances are expected in
// blue. Debits and negative balances are expected in red.
const QString Azul = QStringLiteral("0000FF");
const QString Vermelho = QStringLiteral("FF0000");

} // namespace

class TstPlanilhasPeriodo : public QObject
{
    Q_OBJECT

private:
    // Every workbook written by these tests lands here. QTemporaryDir removes the folder and its
    // files when the test object is destroyed.
    QTemporaryDir m_pasta;
    // The first sheet of the workbook written by the latest successful grava. Every reading helper
    // below depends on it, so each test calls grava before its checks.
    QJsonObject m_folha;
    // The sheet's "cells" object, keyed by references such as "H7". A missing reference yields an
    // empty object, so absent cells fail comparisons instead of crashing.
    QJsonObject m_celulas;

    // Writes the report into the temporary folder, records every progress callback, then reads the
    // first sheet back into m_folha and m_celulas. It returns false in three cases: the save fails
    // (its error is logged), the callback sequence is wrong, or the read-back has no cells. Only
    // the first and last callbacks are checked exactly, plus the total count.
    bool grava(PlanilhaPeriodo::Tipo tipo, const ConsultaImpressa &c, const QString &nome)
    {
        const QString arquivo = m_pasta.filePath(nome + QStringLiteral(".xlsx"));
        PlanilhaPeriodo p(tipo, c);
        QList<std::tuple<int, int, bool>> passos;
        // The lambda captures passos by reference. This is sound because p, and with it the
        // callback, lives only inside this function.
        p.progresso = [&](int feitos, int total, bool visivel) { passos << std::make_tuple(feitos, total, visivel); };
        if (!p.grava(arquivo)) {
            qWarning("%s", qPrintable(p.erro()));
            return false;
        }
        // The gauge: shown at 0, a step per row, hidden at the end.
        const int linhas = c.listagem.rowCount();
        // With four listed rows, six calls are expected. The first is (0, 4, true), then one per
        // row, and the last has its third element false. An empty listing expects exactly two
        // calls.
        if (passos.size() != linhas + 2 || passos.first() != std::make_tuple(0, linhas, true)
            || std::get<2>(passos.last()))
            return false;
        QString erro;
        // The error text from dumpXlsx is only reported when no cells came back.
        m_folha = firstSheet(dumpXlsx(arquivo, &erro));
        m_celulas = m_folha.value(QStringLiteral("cells")).toObject();
        if (m_celulas.isEmpty())
            qWarning("%s", qPrintable(erro));
        return !m_celulas.isEmpty();
    }
    QJsonObject celula(const char *ref) const { return m_celulas.value(QLatin1String(ref)).toObject(); }
    QJsonValue valor(const char *ref) const { return celula(ref).value(QStringLiteral("value")); }
    QString tipo(const char *ref) const { return celula(ref).value(QStringLiteral("type")).toString(); }
    QString cor(const char *ref) const { return celula(ref).value(QStringLiteral("color")).toString(); }
    QString alinhamento(const char *ref) const { return celula(ref).value(QStringLiteral("align")).toString(); }
    // Merge ranges are returned in the dump's order. lancamentos compares the whole list with
    // QCOMPARE, so its expected list must follow that order.
    QStringList mesclas() const
    {
        QStringList r;
        for (const QJsonValue &v : m_folha.value(QStringLiteral("merges")).toArray())
            r << v.toString();
        return r;
    }

private slots:
    void lancamentos();
    void lancamentosVazia();
    void previstoRealizado_data();
    void previstoRealizado();
    void previstoRealizadoVazia();
    void gravacaoRecusada();
};

// Portuguese texts, one word in the Contendo list, and a previous balance of -10000. That balance
// comes back as -100.0 in H7, so the helper's argument is in hundredths.
void TstPlanilhasPeriodo::lancamentos()
{
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.contendo = QStringList{QStringLiteral("ALUGUEL")};
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("P"), f);
    c.contexto.totais.saldoAnterior = ConsultaTeste::valor(-10000);
    QVERIFY(grava(PlanilhaPeriodo::Tipo::Lancamentos, c, QStringLiteral("lancamentos")));
    // The 80 blanks that separate the range captions in row 6 and the word lists in row 7.
    const QString b80(80, QLatin1Char(' '));
    QCOMPARE(valor("B1").toString(), QStringLiteral("  FAMILIA SILVA  "));
    QCOMPARE(celula("B1").value(QStringLiteral("size")).toDouble(), 14.0);
    QVERIFY(celula("B1").value(QStringLiteral("bold")).toBool());
    QCOMPARE(valor("B2").toString(), QStringLiteral("Relatório de Lançamentos de 01/03/2024 à 31/03/2024"));
    QCOMPARE(valor("B3").toString(),
             QStringLiteral("Com Saldo Anterior - Data Movimento - Valor Realizado - Não Considera Não Baixados No Saldo Atual"));
    QCOMPARE(valor("B4").toString(), QStringLiteral("Ordem Crescente de Data"));
    QCOMPARE(valor("A5").toString(), QString(250, QLatin1Char('-')));
    QCOMPARE(valor("A6").toString(), QStringLiteral("Conta 3 à 8") + b80 + QStringLiteral("Subcategoria 1 à 9") + b80
                                         + QStringLiteral("Categoria 2 à 4"));
    // The word lists always appear on the sheet. Empty slots still leave blanks, so Ou and Exceto
    // show their label followed only by spaces.
    QCOMPARE(valor("A7").toString(), QStringLiteral("Contendo ALUGUEL   ") + b80 + QStringLiteral("Ou    ") + b80
                                         + QStringLiteral("Exceto    "));
    QCOMPARE(valor("G7").toString(), QStringLiteral("Saldo Anterior"));
    QCOMPARE(alinhamento("G7"), QStringLiteral("right"));
    // The previous balance: a number showing the screen's text, red by its "-".
    QCOMPARE(tipo("H7"), QStringLiteral("number"));
    QCOMPARE(valor("H7").toDouble(), -100.0);
    QCOMPARE(celula("H7").value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
    QCOMPARE(cor("H7"), Vermelho);
    // Headings.
    QCOMPARE(valor("A9").toString(), QStringLiteral("Data"));
    QCOMPARE(valor("E9").toString(), QStringLiteral("Baixado"));
    QCOMPARE(valor("H9").toString(), QStringLiteral("Saldo"));
    QVERIFY(celula("D9").value(QStringLiteral("bold")).toBool());
    QCOMPARE(alinhamento("A9"), QStringLiteral("right"));
    QCOMPARE(alinhamento("E9"), QStringLiteral("center"));
    QCOMPARE(alinhamento("G9"), QStringLiteral("right"));
    // Entries from row 11: dates, codes and amounts as numeric cells.
    QCOMPARE(tipo("A11"), QStringLiteral("date"));
    QCOMPARE(valor("A11").toString(), QStringLiteral("01/03/2024"));
    QCOMPARE(tipo("B12"), QStringLiteral("number"));
    QCOMPARE(valor("B12").toInt(), 10);
    QCOMPARE(valor("C12").toInt(), 2);
    QCOMPARE(valor("D12").toString(), QStringLiteral("O'BRIEN 50%_OFF"));
    // A posted row shows SIM centred. The not-posted row 13 leaves the cell with no value at all.
    QCOMPARE(valor("E11").toString(), QStringLiteral("SIM"));
    QCOMPARE(alinhamento("E11"), QStringLiteral("center"));
    QVERIFY(valor("E13").isNull()); // not posted: empty
    QCOMPARE(valor("G11").toDouble(), 210.0);
    QCOMPARE(cor("G11"), Azul);
    QCOMPARE(valor("F13").toDouble(), 55.55);
    QCOMPARE(cor("F13"), Vermelho);
    // An absent credit is accepted either as a blank cell or as a cell that was never written.
    QVERIFY(valor("G13").isNull() || valor("G13").isUndefined());
    QCOMPARE(valor("H13").toDouble(), 270.0);
    QCOMPARE(alinhamento("H13"), QStringLiteral("right"));
    // Closing rows: every listed row in the sums, posted or not.
    QCOMPARE(valor("A15").toString(), QString(250, QLatin1Char('-')));
    QCOMPARE(valor("A16").toString(), QStringLiteral("Lançamentos   4"));
    QCOMPARE(tipo("A16"), QStringLiteral("text"));
    const auto b = [](int n) { return QString(n, QLatin1Char(' ')); };
    // Debits are 9555 hundredths and credits 28000, so the period balance is 280 - 95,55 = 184,45.
    // The blank runs shrink from the base 13/15/13/16 by each amount's length minus one. 95,55 has
    // length 5, giving 13-4=9 and 15-4=11. 28000 is measured as "280" (length 3), giving 11 and
    // 14.
    QCOMPARE(valor("D16").toString(), QStringLiteral("Débitos Período ") + b(9) + QStringLiteral("95,55") + b(11)
                                          + QStringLiteral("Créditos Período ") + b(11) + QStringLiteral("280,00")
                                          + b(14) + QStringLiteral("Saldo Período    184,45"));
    QCOMPARE(valor("G16").toString(), QStringLiteral("Saldo Atual"));
    // 340 is not the previous balance -100 plus the period's sums (that would be 84,45). It
    // matches the balance the fixture stores on its last row.
    QCOMPARE(valor("H16").toDouble(), 340.0);
    QCOMPARE(cor("H16"), Azul);
    QCOMPARE(mesclas(), (QStringList{"A10:H10", "A15:H15", "A16:B16", "A1:A4", "A5:H5", "A6:H6", "A7:F7",
                                     "A8:H8", "B1:H1", "B2:H2", "B3:H3", "B4:H4"}));
    const QJsonObject larguras = m_folha.value(QStringLiteral("widths")).toObject();
    // Widths are checked within one unit, not exactly.
    const double esperadas[] = {20, 11, 10, 71, 15, 15, 15, 15};
    for (int i = 0; i < 8; ++i)
        QVERIFY(qAbs(larguras.value(QString(QLatin1Char('A' + i))).toDouble() - esperadas[i]) < 1.0);
    QCOMPARE(m_folha.value(QStringLiteral("selection")).toString(), QStringLiteral("C1"));
}

// English texts, no previous balance, no rows and zeroed totals. The closing rule moves up to row
// 11, right after the heading at 9 and the separator at 10.
void TstPlanilhasPeriodo::lancamentosVazia()
{
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.comSaldoAnterior = false;
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("I"), f, {});
    c.contexto.totais = ConsultaAtual::Totais();
    QVERIFY(grava(PlanilhaPeriodo::Tipo::Lancamentos, c, QStringLiteral("vazia")));
    QVERIFY(valor("B3").toString().startsWith(QStringLiteral("No Previous Balance")));
    QCOMPARE(valor("H7").toDouble(), 0.0);
    // A zero previous balance takes the blue of non-negative amounts.
    QCOMPARE(cor("H7"), Azul);
    QCOMPARE(valor("A11").toString(), QString(250, QLatin1Char('-')));
    QCOMPARE(valor("A12").toString(), QStringLiteral("Transactions  0"));
    const auto b = [](int n) { return QString(n, QLatin1Char(' ')); };
    // With every amount zero, each length is one, so the runs keep their base sizes. The label
    // texts are expected exactly as written here.
    QCOMPARE(valor("D12").toString(), QStringLiteral("Debits Period   ") + b(13) + QStringLiteral("0,00") + b(15)
                                          + QStringLiteral("Credits Períod   ") + b(13) + QStringLiteral("0,00") + b(16)
                                          + QStringLiteral("Balance Period   0,00"));
    QCOMPARE(valor("G12").toString(), QStringLiteral("Current Balance"));
    QCOMPARE(valor("E9").toString(), QStringLiteral("Paid / Received"));
}

void TstPlanilhasPeriodo::previstoRealizado_data()
{
    // Runs the comparison once with the realized value shown and once with the planned value
    // shown.
    QTest::addColumn<bool>("previsto");
    QTest::newRow("realizado mostrado") << false;
    QTest::newRow("previsto mostrado") << true;
}

// Columns F, G and H hold the planned debit, credit and balance. Columns I, J and K hold the
// realized ones. H8 and K8 carry the two previous balances.
void TstPlanilhasPeriodo::previstoRealizado()
{
    QFETCH(bool, previsto);
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.porValorPrevisto = previsto;
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("P"), f);
    // The shown kind's previous balance is the screen's (100,00); the
    // other kind's comes from its own statement (70,00).
    QVERIFY(grava(PlanilhaPeriodo::Tipo::PrevistoRealizado, c, previsto ? QStringLiteral("pr-p") : QStringLiteral("pr-r")));
    QCOMPARE(valor("B2").toString(),
             QStringLiteral("Relatório Comparativo de Valor Previsto e Realizado de 01/03/2024 à 31/03/2024"));
    QCOMPARE(valor("A5").toString(), QString(315, QLatin1Char('-')));
    QCOMPARE(valor("F8").toString(), QStringLiteral("Saldo Anterior Previsto"));
    QCOMPARE(valor("I8").toString(), QStringLiteral("Saldo Anterior Realizado"));
    const char *mostrado = previsto ? "H8" : "K8";
    const char *outro = previsto ? "K8" : "H8";
    QCOMPARE(valor(mostrado).toDouble(), 100.0);
    QCOMPARE(valor(outro).toDouble(), 70.0);
    QCOMPARE(alinhamento("F8"), QStringLiteral("right"));
    // The banner over both groups is split across cells. G10 and K10 hold its planned start and
    // realized end.
    QCOMPARE(valor("G10").toString(), QStringLiteral("------- P R E V I S"));
    QCOMPARE(valor("K10").toString(), QStringLiteral("D O ---------------"));
    QCOMPARE(celula("F10").value(QStringLiteral("size")).toDouble(), 13.0);
    QCOMPARE(alinhamento("J10"), QStringLiteral("right"));
    QCOMPARE(valor("I11").toString(), QStringLiteral("Débito"));
    QCOMPARE(valor("K11").toString(), QStringLiteral("Saldo"));
    // Rows from 13: both values of every row; the shown kind's balance is
    // the stored one, the other kind's runs from its previous balance over
    // every row, posted or not.
    QCOMPARE(valor("F14").toDouble(), 40.0);
    QCOMPARE(valor("I15").toDouble(), 55.55);
    QCOMPARE(valor("F15").toDouble(), 60.0);
    QCOMPARE(cor("I15"), Vermelho);
    QCOMPARE(valor("G13").toDouble(), 200.0);
    QCOMPARE(valor("J13").toDouble(), 210.0);
    QCOMPARE(cor("J13"), Azul);
    // Trace with planned shown, other kind realized from 70: +210 = 280, -40 = 240, -55,55 =
    // 184,45, +70 = 254,45. With realized shown, other kind planned from 70: +200 = 270, -40 =
    // 230, -60 = 170, +70 = 240.
    const QList<double> outros = previsto ? QList<double>{70 + 210, 280 - 40, 240 - 55.55, 184.45 + 70}
                                          : QList<double>{70 + 200, 270 - 40, 230 - 60, 170 + 70};
    // The shown kind gets the same stored balances whichever kind is shown.
    const QList<double> guardados = {310, 270, 270, 340};
    const char *colOutra = previsto ? "K" : "H";
    const char *colMostrada = previsto ? "H" : "K";
    for (int i = 0; i < 4; ++i) {
        const QByteArray o = QByteArray(colOutra) + QByteArray::number(13 + i);
        const QByteArray m = QByteArray(colMostrada) + QByteArray::number(13 + i);
        QCOMPARE(valor(o.constData()).toDouble(), outros[i]);
        QCOMPARE(valor(m.constData()).toDouble(), guardados[i]);
    }
    // Closing rows.
    QCOMPARE(valor("A17").toString(), QString(315, QLatin1Char('-')));
    QCOMPARE(valor("A18").toString(), QStringLiteral("Lançamentos   4"));
    QCOMPARE(valor("E18").toString(), QStringLiteral("Totais ->"));
    // Planned debits 40+60 and credits 200+70. Realized debits 40+55,55 and credits 210+70.
    QCOMPARE(valor("F18").toDouble(), 100.0);
    QCOMPARE(valor("G18").toDouble(), 270.0);
    QCOMPARE(valor("I18").toDouble(), 95.55);
    QCOMPARE(valor("J18").toDouble(), 280.0);
    const QByteArray fm = QByteArray(colMostrada) + "18";
    const QByteArray fo = QByteArray(colOutra) + "18";
    QCOMPARE(valor(fm.constData()).toDouble(), 340.0);
    // The other kind's total balance equals the last value of its running balance.
    QCOMPARE(valor(fo.constData()).toDouble(), outros.last());
    // F18 is red although positive, because it is a debit total. Total colours follow the column,
    // not the sign.
    QCOMPARE(cor("F18"), Vermelho);
    QCOMPARE(cor("G18"), Azul);
    // A6:K6 and A7:K7 only: the narrower merges lie inside them.
    const QStringList m = mesclas();
    QVERIFY(m.contains(QStringLiteral("A6:K6")));
    QVERIFY(m.contains(QStringLiteral("A7:K7")));
    QVERIFY(!m.contains(QStringLiteral("A6:F6")));
    for (const char *x : {"A8:E8", "F8:G8", "I8:J8", "A9:K9", "A12:K12", "A17:K17", "A18:D18", "B1:K1"})
        QVERIFY2(m.contains(QLatin1String(x)), x);
    // The comparison selects B1, where the listing selects C1.
    QCOMPARE(m_folha.value(QStringLiteral("selection")).toString(), QStringLiteral("B1"));
}

// French texts with empty rows. SaldosAnteriores is also reset, so both previous balances are zero
// and blue. The closing rule lands at 13 and the totals at 14.
void TstPlanilhasPeriodo::previstoRealizadoVazia()
{
    ConsultaAtual::Filtro f = ConsultaTeste::filtro();
    f.comSaldoAnterior = false;
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("F"), f, {});
    c.contexto.totais = ConsultaAtual::Totais();
    c.saldos = SaldosAnteriores();
    QVERIFY(grava(PlanilhaPeriodo::Tipo::PrevistoRealizado, c, QStringLiteral("pr-vazia")));
    QCOMPARE(valor("H8").toDouble(), 0.0);
    QCOMPARE(valor("K8").toDouble(), 0.0);
    QCOMPARE(cor("H8"), Azul);
    QCOMPARE(cor("K8"), Azul);
    QCOMPARE(valor("I8").toString(), QStringLiteral("Saldo Précédent Réalizée"));
    QCOMPARE(valor("A13").toString(), QString(315, QLatin1Char('-')));
    QCOMPARE(valor("A14").toString(), QStringLiteral("Transactions    0"));
    for (const char *x : {"F14", "G14", "H14", "I14", "J14", "K14"})
        QCOMPARE(valor(x).toDouble(), 0.0);
}

// A directory is created at the exact target path. The save must fail, report a non-empty error,
// and leave the directory standing rather than replace it.
void TstPlanilhasPeriodo::gravacaoRecusada()
{
    // A folder where the file should be: told, and nothing left behind.
    const ConsultaImpressa c = ConsultaTeste::impressa();
    const QString alvo = m_pasta.filePath(QStringLiteral("pasta.xlsx"));
    QVERIFY(QDir().mkpath(alvo));
    PlanilhaPeriodo p(PlanilhaPeriodo::Tipo::Lancamentos, c);
    QVERIFY(!p.grava(alvo));
    QVERIFY(!p.erro().isEmpty());
    QVERIFY(QFileInfo(alvo).isDir());
}

QTEST_GUILESS_MAIN(TstPlanilhasPeriodo)
#include "tst_planilhasperiodo.moc"
