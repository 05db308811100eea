// The account balances without a window: the query on a small book (four
// bases at two limit dates, under a month-first locale too), the range
// rules before it, the sort rules and captions, the report read back
// through pdftotext and its pages, and the spreadsheet read back through
// openpyxl.

#include "saldocontasteste.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "platform/clientdataset.h"
#include "summaries/planilhasaldocontas.h"
#include "summaries/relsaldocontas.h"
#include "summaries/saldocontas.h"
#include "tests/receipts/pdfteste.h"
#include "tests/support/tintarelatorio.h"
#include "tests/xlsx/xlsxdump.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "conta:credito/debito/saldo" per row, then "=credito/debito/saldo".
QString resumo(const ClientDataSet *dados, const TotaisSaldoContas &t)
{
    // Lists rows in the data set's order as credit/debit/balance and ends with the totals, whose
    // balance comes from saldo(). For example, "1:90,50/25,25/65,25 ... =90,52/85,25/5,27" has a
    // total balance of 90,52 - 85,25 = 5,27.
    QStringList partes;
    for (const LinhaSaldoConta &l : LinhasSaldoContas(dados))
        partes << QStringLiteral("%1:%2/%3/%4").arg(l.conta).arg(l.credito.toString(), l.debito.toString(),
                                                                 l.saldo.toString());
    partes << QStringLiteral("=%1/%2/%3").arg(t.credito.toString(), t.debito.toString(), t.saldo().toString());
    return partes.join(QLatin1Char(' '));
}

LinhaSaldoConta linha(int conta, const char *nome, qint64 credito, qint64 debito)
{
    // The balance is derived as credit minus debit: linha(1, ..., 12345678, 2500) has a balance of
    // 12343178 cents, shown as 123.431,78 in the report.
    return {conta, QString::fromUtf8(nome), Money::fromCents(credito), Money::fromCents(debito),
            Money::fromCents(credito - debito)};
}

InstantaneoSaldoContas instantaneo(const QString &idioma, const QList<LinhaSaldoConta> &linhas)
{
    InstantaneoSaldoContas s;
    s.idioma = idioma;
    // Accounts "1" to "12" up to 2024-03-15. With these two flags the report's filter title reads
    // "Data Movimento - Valor Previsto".
    s.consulta = {QStringLiteral("1"), QStringLiteral("12"), QDate(2024, 3, 15), true, false};
    s.linhas = linhas;
    s.ordem = LegendaOrdemInicialSaldoContas(idioma);
    // Only credit and debit are summed; the total balance is left to saldo().
    for (const LinhaSaldoConta &l : linhas) {
        s.totais.credito += l.credito;
        s.totais.debito += l.debito;
    }
    s.cabecalho = QStringLiteral("EMPRESA TESTE");
    s.rodape = QStringLiteral("Impresso em 15/03/2024");
    return s;
}

QString normaliza(QString s)
{
    // pdftotext may split one printed string across lines or pad it with spaces; collapsing every
    // run to one space lets the one-line expectations match.
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return s.trimmed();
}

} // namespace

class TstSaldoContas : public QObject
{
    Q_OBJECT

private slots:
    // consulta sets a locale per row, so each test starts from the C locale and "P" again. Cleanup
    // restores C even after a failed row.
    void init() { IdiomaAtual = QStringLiteral("P"); QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void consulta_data();
    void consulta();
    void sqlSoDePecasFixas();
    void faixa_data();
    void faixa();
    void saidaDaContaInicial_data();
    void saidaDaContaInicial();
    void ordem_data();
    void ordem();
    void titulos();
    void relatorio();
    void relatorioValoresNasColunas_data();
    void relatorioValoresNasColunas();
    void relatorioVazioEZebra();
    void planilha();
    void planilhaVazia();
    void planilhaNaoGravada();
};

void TstSaldoContas::consulta_data()
{
    QTest::addColumn<QDate>("limite");
    QTest::addColumn<bool>("porMovimento");
    QTest::addColumn<bool>("realizado");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("esperado");

    const QDate d15(2024, 3, 15), d14(2024, 3, 14);
    const QString pt = QStringLiteral("pt_BR");
    // Movement: January 1900 never counts; the entry on the limit date does;
    // the one without an effective date counts by its movement date.
    QTest::newRow("movimento realizado 15") << d15 << true << true << pt
        << "1:90,50/25,25/65,25 2:0,00/60,00/-60,00 4:0,02/0,00/0,02 =90,52/85,25/5,27";
    QTest::newRow("movimento previsto 15") << d15 << true << false << pt
        << "1:100,00/30,00/70,00 2:0,00/50,00/-50,00 4:0,01/0,00/0,01 =100,01/80,00/20,01";
    // Effective: 1900 counts, no effective date drops out, account 2's only
    // entry before the limit is effective after it (no row).
    QTest::newRow("efetivacao realizado 15") << d15 << false << true << pt
        << "1:97,50/0,00/97,50 4:0,02/0,00/0,02 =97,52/0,00/97,52";
    QTest::newRow("efetivacao previsto 15") << d15 << false << false << pt
        << "1:107,00/0,00/107,00 4:0,01/0,00/0,01 =107,01/0,00/107,01";
    QTest::newRow("movimento realizado 14") << d14 << true << true << pt
        << "1:0,00/25,25/-25,25 2:0,00/60,00/-60,00 4:0,02/0,00/0,02 =0,02/85,25/-85,23";
    QTest::newRow("movimento previsto 14") << d14 << true << false << pt
        << "1:0,00/30,00/-30,00 2:0,00/50,00/-50,00 4:0,01/0,00/0,01 =0,01/80,00/-79,99";
    QTest::newRow("efetivacao realizado 14") << d14 << false << true << pt
        << "1:7,00/0,00/7,00 4:0,02/0,00/0,02 =7,02/0,00/7,02";
    QTest::newRow("efetivacao previsto 14") << d14 << false << false << pt
        << "1:7,00/0,00/7,00 4:0,01/0,00/0,01 =7,01/0,00/7,01";
    // 10/03 read month first would be 3 October and take in every entry.
    QTest::newRow("mes primeiro") << QDate(2024, 3, 10) << true << true << QStringLiteral("en_US")
        << "1:0,00/25,25/-25,25 2:0,00/60,00/-60,00 4:0,02/0,00/0,02 =0,02/85,25/-85,23";
    QTest::newRow("mes primeiro, antes de tudo") << QDate(2023, 12, 31) << true << true
        << QStringLiteral("en_US") << "=0,00/0,00/0,00";
}

void TstSaldoContas::consulta()
{
    QFETCH(QDate, limite);
    QFETCH(bool, porMovimento);
    QFETCH(bool, realizado);
    QFETCH(QString, locale);
    QFETCH(QString, esperado);

    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(SaldoContasTeste::livro(m));
    // Set after the book is loaded, so only the query runs under the row's locale.
    QLocale::setDefault(QLocale(locale));
    FiltroSaldoContas f;
    f.contaInicial = 1;
    f.contaFinal = 4;
    f.dataLimite = limite;
    f.porDataMovimento = porMovimento;
    f.valorRealizado = realizado;
    ClientDataSet *dados = m.dm->cds_SaldoContas;
    const ResultadoSaldoContas r = ConsultaSaldoContas(dados, f);
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(resumo(dados, r.totais), esperado);
    // The names come with the rows.
    if (dados->recordCount() > 0)
        QCOMPARE(LinhasSaldoContas(dados).first().descricao, QStringLiteral("CONTA PESSOAL"));

    // A range of one account and a range without entries.
    f.contaInicial = f.contaFinal = 3;
    QVERIFY(ConsultaSaldoContas(dados, f).ok);
    QCOMPARE(dados->recordCount(), 0);
}

void TstSaldoContas::sqlSoDePecasFixas()
{
    // The account range and the limit date go in as parameters (:CONTAINI, :CONTAFIM, :LIMDAT),
    // and the two flags only choose among fixed pieces. Movement/realized uses MOV_DATMOV and
    // never MOV_VALPRE.
    const QString movimento = SqlSaldoContas(true, true);
    QVERIFY(movimento.contains(QLatin1String("MOVIMENTO.MOV_DATMOV > '1900/01/10' and  MOVIMENTO.MOV_DATMOV  <= :LIMDAT")));
    QVERIFY(movimento.contains(QLatin1String(":CONTAINI")) && movimento.contains(QLatin1String(":CONTAFIM")));
    QVERIFY(!movimento.contains(QLatin1String("MOV_VALPRE")));
    // Effective/forecast filters on MOV_DATEFE and brings in neither MOV_VALREA nor BAIXADO.
    const QString efetivo = SqlSaldoContas(false, false);
    QVERIFY(efetivo.contains(QLatin1String("and MOVIMENTO.MOV_DATEFE  <= :LIMDAT")));
    QVERIFY(!efetivo.contains(QLatin1String("MOV_VALREA")));
    QVERIFY(!efetivo.contains(QLatin1String("BAIXADO")));
}

void TstSaldoContas::faixa_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("finalDepois");
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("ate");

    const int ok = int(ChecagemFaixaSaldo::Ok), invalida = int(ChecagemFaixaSaldo::ContaInicialInvalida),
              maior = int(ChecagemFaixaSaldo::ContaInicialMaior);
    // An empty, zero or non-numeric final code ("x") is replaced by the initial code, so 5 and ""
    // become 5 to 5.
    QTest::newRow("final vazio") << "5" << "" << ok << "5" << 5 << 5;
    QTest::newRow("final zero") << "5" << "0" << ok << "5" << 5 << 5;
    // Codes are compared as numbers: "9" to "10" is valid, although as text "9" sorts after "10".
    QTest::newRow("9 e 10") << "9" << "10" << ok << "10" << 9 << 10;
    QTest::newRow("final abaixo") << "10" << "9" << maior << "9" << 0 << 0;
    // An initial code that is empty, zero, has trailing letters or exceeds 32 bits is invalid, and
    // the final code is left as typed.
    QTest::newRow("inicial vazia") << "" << "7" << invalida << "7" << 0 << 0;
    QTest::newRow("inicial zero") << "0" << "7" << invalida << "7" << 0 << 0;
    QTest::newRow("inicial colada") << "1a" << "7" << invalida << "7" << 0 << 0;
    QTest::newRow("final colado") << "5" << "x" << ok << "5" << 5 << 5;
    QTest::newRow("acima de 32 bits") << "99999999999" << "5" << invalida << "5" << 0 << 0;
    QTest::newRow("tudo vazio") << "" << "" << invalida << "" << 0 << 0;
}

void TstSaldoContas::faixa()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(int, resultado);
    QFETCH(QString, finalDepois);
    QFETCH(int, de);
    QFETCH(int, ate);
    FaixaCodigos f{inicial, final};
    const FaixaSaldoVerificada v = VerificaFaixaSaldoContas(f);
    QCOMPARE(int(v.resultado), resultado);
    QCOMPARE(f.final, finalDepois);
    // The check may rewrite the final code but never the initial one.
    QCOMPARE(f.inicial, inicial);
    // The parsed bounds are only meaningful on Ok, so the other results leave them unchecked.
    if (v.resultado == ChecagemFaixaSaldo::Ok) {
        QCOMPARE(v.inicial, de);
        QCOMPARE(v.final, ate);
    }
}

void TstSaldoContas::saidaDaContaInicial_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("finalDepois");
    QTest::newRow("9 e 10 como numeros") << "9" << "10" << "10";
    // Only a final code below the initial one is raised to it. An empty final takes the initial
    // code, and an empty initial leaves the final code alone.
    QTest::newRow("10 e 9") << "10" << "9" << "10";
    QTest::newRow("final vazio") << "12" << "" << "12";
    QTest::newRow("inicial vazia") << "" << "4" << "4";
}

// Leaving the initial edit compares the codes as numbers.
void TstSaldoContas::saidaDaContaInicial()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, finalDepois);
    FaixaCodigos f{inicial, final};
    AplicaRegraFaixa(RegraFaixa::ElevaFinal, f);
    QCOMPARE(f.final, finalDepois);
}

void TstSaldoContas::ordem_data()
{
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("indice");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("nova");
    // Right after a query the index is empty while the data is already ascending by account. So a
    // click on CONTA goes straight to descending, and a click on any other column starts
    // ascending.
    QTest::newRow("conta logo apos a consulta") << "CONTA_ASC" << "" << "CONTA" << "CONTA_DESC";
    QTest::newRow("outra coluna apos a consulta") << "CONTA_ASC" << "" << "SALDO" << "SALDO_ASC";
    // A click on the indexed column flips its direction; a click on a different column starts
    // ascending.
    QTest::newRow("conta de novo") << "CONTA_DESC" << "CONTA_DESC" << "CONTA" << "CONTA_ASC";
    QTest::newRow("saldo crescente") << "SALDO_ASC" << "SALDO_ASC" << "SALDO" << "SALDO_DESC";
    QTest::newRow("saldo apos debito") << "DEBITO_ASC" << "DEBITO_ASC" << "SALDO" << "SALDO_ASC";
}

void TstSaldoContas::ordem()
{
    QFETCH(QString, ordem);
    QFETCH(QString, indice);
    QFETCH(QString, campo);
    QFETCH(QString, nova);
    const OrdemSaldoContas o = ProximaOrdemSaldoContas(ordem, indice, campo);
    QCOMPARE(o.indice, nova);
    // The direction flag must agree with the index name's suffix.
    QCOMPARE(o.descendente, nova.endsWith(QLatin1String("_DESC")));
}

// The sort caption read from the clicked title, in two languages.
void TstSaldoContas::titulos()
{
    const struct
    {
        const char *titulo;
        const char *idioma;
        const char *legenda;
    } casos[] = {
        {"CONTA <", "P", "Ordem Decrescente de Conta"},
        {"DESCRIÇÃO >", "P", "Ordem Crescente de Descrição"},
        {"CRÉDITO <", "P", "Ordem Decrescente de Crédito"},
        {"DÉBITO >", "P", "Ordem Crescente de Débito"},
        {"SALDO <", "P", "Ordem Decrescente de Saldo"},
        {"ACCOUNT >", "I", "Account in Ascending Order"},
        {"CREDIT >", "I", "Credit in Ascending Order"},
        {"DEBIT <", "I", "Debit in Descending Order"},
        {"BALANCE <", "I", "Balance in Descending Order"},
        {"DESCRIPTION <", "I", "Description in Descending Order"},
    };
    // The trailing "<" gives a descending caption and ">" an ascending one. Portuguese puts the
    // order before the column name, English after it, and accents are kept.
    for (const auto &c : casos)
        QCOMPARE(LegendaOrdemSaldoContas(QString::fromUtf8(c.titulo), QLatin1String(c.idioma)),
                 QString::fromUtf8(c.legenda));
    QCOMPARE(LegendaOrdemInicialSaldoContas(QStringLiteral("I")), QStringLiteral("Account in Ascending Order"));
}

void TstSaldoContas::relatorio()
{
    const InstantaneoSaldoContas s = instantaneo(
        QStringLiteral("P"), {linha(1, "CONTA PESSOAL", 12345678, 2500), linha(2, "BANCO", 0, 99999999)});
    TfrmRelSaldoContas form(s);
    QCOMPARE(form.tituloRelatorio(), QStringLiteral("Relatório de Saldo da(s) Conta(s) 1 à 12 até 15/03/2024"));
    QCOMPARE(form.tituloFiltros(), QStringLiteral("Data Movimento - Valor Previsto"));
    // The page count text is set from prepare() before the PDF is written, so the footer can read
    // "Página 1 / 1". The regex allows either spacing.
    TextoTotalPaginas = TextoPaginas(form.relatorio().prepare());
    QTemporaryDir dir;
    const QString texto = normaliza(PdfParaTexto(form.relatorio(), dir.filePath(QStringLiteral("r.pdf"))));
    // Totals traced from the two rows: credit 123.456,78 + 0; debit 25,00 + 999.999,99 =
    // 1.000.024,99; balance 123.431,78 - 999.999,99 = -876.568,21.
    for (const char *esperado :
         {"EMPRESA TESTE", "Relatório de Saldo da(s) Conta(s) 1 à 12 até 15/03/2024",
          "Data Movimento - Valor Previsto", "Ordem Crescente de Conta", "Conta", "Descrição da Conta", "Débito",
          "Crédito", "Saldo", "CONTA PESSOAL", "123.456,78", "123.431,78", "BANCO", "999.999,99", "-999.999,99",
          "Total de Contas :", "1.000.024,99", "-876.568,21", "Impresso em 15/03/2024"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Página 1 ?/ ?1"))));

    const QList<ReportPage> paginas = form.relatorio().pages();
    QCOMPARE(paginas.size(), 1);
    QCOMPARE(paginas[0].find(QStringLiteral("qsd_QuantidadeContas"))->text, QStringLiteral("2"));
    // Balances by sign; the total balance red because it holds a minus.
    const QList<const ReportPrimitive *> saldos = paginas[0].findAll(QStringLiteral("qdbt_SaldoConta"));
    QCOMPARE(saldos.size(), 2);
    QCOMPARE(saldos[0]->color, CoresSaldoContas::HotLight);
    QCOMPARE(saldos[1]->color, CoresSaldoContas::Vermelho);
    QCOMPARE(paginas[0].find(QStringLiteral("qlbl_TotalSaldos"))->color, CoresSaldoContas::Vermelho);

    // English: its own column titles and count caption.
    TfrmRelSaldoContas ingles(instantaneo(QStringLiteral("I"), {linha(1, "A", 100, 0)}));
    ingles.relatorio().prepare();
    const QStringList t = ingles.relatorio().pages().first().texts();
    QVERIFY(t.contains(QStringLiteral("Report Balance of the Accounts 1 to 12 until 15/03/2024")));
    QVERIFY(t.contains(QStringLiteral("Transaction Date - Estimate Amount")));
    QVERIFY(t.contains(QStringLiteral("Total Account")));
    // A single positive row keeps the total balance out of red.
    QCOMPARE(ingles.relatorio().pages().first().find(QStringLiteral("qlbl_TotalSaldos"))->color,
             CoresSaldoContas::HotLight);
}

void TstSaldoContas::relatorioValoresNasColunas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<qint64>("credito");
    QTest::addColumn<qint64>("debito");
    for (const char *idioma : {"P", "I", "E", "F", "T"}) {
        QTest::addRow("small %s", idioma) << QString::fromLatin1(idioma) << qint64(12345678) << qint64(2500);
        QTest::addRow("past a billion %s", idioma) << QString::fromLatin1(idioma) << qint64(199999999800) << qint64(0);
        QTest::addRow("longest %s", idioma) << QString::fromLatin1(idioma) << qint64(0) << qint64(49999999999999);
    }
}

// The accounts' sums and the totals past a billion, down to the longest
// negative total: each amount whole within its column.
void TstSaldoContas::relatorioValoresNasColunas()
{
    QFETCH(QString, idioma);
    QFETCH(qint64, credito);
    QFETCH(qint64, debito);
    TfrmRelSaldoContas form(instantaneo(idioma, {linha(1, "CONTA PESSOAL", credito, debito),
                                                 linha(2, "BANCO", credito, debito)}));
    TextoTotalPaginas = TextoPaginas(form.relatorio().prepare());
    const QList<ReportPage> paginas = form.relatorio().pages();
    QCOMPARE(paginas.size(), 1);
    // Any overlap or text past the limit, 10 mm plus the band width, is returned as a line of
    // description. An empty list means every amount fits.
    const QStringList falhas =
        TintaRelatorio::Sobreposicoes(paginas[0], Report::fromMm(10) + form.relatorio().bandWidth());
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // Both rows are equal, so the total is twice the row's balance.
    QCOMPARE(paginas[0].find(QStringLiteral("qlbl_TotalSaldos"))->text,
             Money::fromCents(2 * (credito - debito)).toString());
}

void TstSaldoContas::relatorioVazioEZebra()
{
    // An empty snapshot still makes one page with the title, a count of 0 and a total of 0,00.
    TfrmRelSaldoContas vazio(instantaneo(QStringLiteral("P"), {}));
    vazio.relatorio().prepare();
    const QList<ReportPage> p = vazio.relatorio().pages();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].find(QStringLiteral("qsd_QuantidadeContas"))->text, QStringLiteral("0"));
    QCOMPARE(p[0].find(QStringLiteral("qlbl_TotalSaldos"))->text, QStringLiteral("0,00"));
    QVERIFY(p[0].find(QStringLiteral("qlbl_TituloRelatorio")));

    QList<LinhaSaldoConta> muitas;
    for (int i = 1; i <= 90; ++i)
        muitas << linha(i, "CONTA", i * 100, 0);
    TfrmRelSaldoContas longo(instantaneo(QStringLiteral("P"), muitas));
    LinhaRelatorio = 6; // another report left the counter on an even row
    // Pass 0 prepares the report; pass 1 only reads the pages again. Both must show the same
    // colours and leave the counter at 1, so reading the pages does not run the alternation a
    // second time.
    for (int passo = 0; passo < 2; ++passo) {
        if (passo == 0)
            TextoTotalPaginas = TextoPaginas(longo.relatorio().prepare());
        const QList<ReportPage> paginas = longo.relatorio().pages();
        QVERIFY(paginas.size() >= 2);
        QList<QColor> cores;
        for (const ReportPage &pg : paginas)
            for (const ReportPrimitive *f : pg.findAll(QStringLiteral("qrb_Detalhe")))
                cores << f->fill;
        QCOMPARE(cores.size(), 90);
        for (int i = 0; i < cores.size(); ++i)
            QCOMPARE(cores[i], i % 2 == 0 ? QColor(Qt::white) : CorLinhaPar);
        QCOMPARE(paginas.last().find(QStringLiteral("qsd_QuantidadeContas"))->text, QStringLiteral("90"));
        QCOMPARE(LinhaRelatorio, 1);
    }
}

void TstSaldoContas::planilha()
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("saldo.xlsx"));
    InstantaneoSaldoContas s = instantaneo(QStringLiteral("P"), {linha(1, "CONTA PESSOAL", 12345, 2000),
                                                                 linha(2, "BANCO", 0, 500), linha(3, "ZERO", 0, 0)});
    PlanilhaSaldoContas p(s);
    QVERIFY2(p.grava(arquivo), qPrintable(p.erro()));
    QString erro;
    const QJsonObject dump = dumpXlsx(arquivo, &erro);
    QVERIFY2(!dump.isEmpty(), qPrintable(erro));
    QCOMPARE(dump.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório de Saldo da(s) Conta(s)"));
    const QJsonObject folha = firstSheet(dump);
    const QJsonObject c = folha.value(QStringLiteral("cells")).toObject();
    const auto v = [&c](const char *ref) { return c.value(QLatin1String(ref)).toObject(); };
    QCOMPARE(v("B1").value(QStringLiteral("value")).toString(), QStringLiteral("EMPRESA TESTE"));
    QCOMPARE(v("B1").value(QStringLiteral("size")).toDouble(), 14.0);
    QCOMPARE(v("B2").value(QStringLiteral("value")).toString(),
             QStringLiteral("Relatório de Saldo da(s) Conta(s) de 1 à 12 até 15/03/2024"));
    QCOMPARE(v("B3").value(QStringLiteral("value")).toString(), QStringLiteral("Data Movimento - Valor Previsto"));
    QCOMPARE(v("B4").value(QStringLiteral("value")).toString(), QStringLiteral("Ordem Crescente de Conta"));
    QCOMPARE(v("A5").value(QStringLiteral("value")).toString(), QString(180, QLatin1Char('-')));
    QCOMPARE(v("A6").value(QStringLiteral("value")).toString(), QStringLiteral("Conta"));
    QCOMPARE(v("B6").value(QStringLiteral("value")).toString(), QStringLiteral("Descrição da Conta"));
    QCOMPARE(v("E6").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QVERIFY(v("C6").value(QStringLiteral("bold")).toBool());
    // Rows: code as a number, debit and credit only when not zero.
    QCOMPARE(v("A8").value(QStringLiteral("value")).toDouble(), 1.0);
    QCOMPARE(v("A8").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QCOMPARE(v("C8").value(QStringLiteral("value")).toDouble(), 20.0);
    QCOMPARE(v("C8").value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
    QCOMPARE(v("C8").value(QStringLiteral("color")).toString(), QStringLiteral("FF0000"));
    QCOMPARE(v("D8").value(QStringLiteral("value")).toDouble(), 123.45);
    QCOMPARE(v("D8").value(QStringLiteral("color")).toString(), QStringLiteral("0000FF"));
    QCOMPARE(v("E8").value(QStringLiteral("value")).toDouble(), 103.45);
    QVERIFY(v("E8").value(QStringLiteral("bold")).toBool());
    QCOMPARE(v("E8").value(QStringLiteral("color")).toString(), QStringLiteral("0000FF"));
    // Account 2 has no credit, so D9 is empty. Its balance of -5,00 is red.
    QCOMPARE(v("D9").value(QStringLiteral("type")).toString(), QStringLiteral("empty"));
    QCOMPARE(v("E9").value(QStringLiteral("color")).toString(), QStringLiteral("FF0000"));
    // A zero balance: blue bold 0,00, debit and credit empty.
    QCOMPARE(v("C10").value(QStringLiteral("type")).toString(), QStringLiteral("empty"));
    QCOMPARE(v("E10").value(QStringLiteral("value")).toDouble(), 0.0);
    QCOMPARE(v("E10").value(QStringLiteral("color")).toString(), QStringLiteral("0000FF"));
    // Dashes, totals.
    QCOMPARE(v("A11").value(QStringLiteral("value")).toString(), QString(180, QLatin1Char('-')));
    QCOMPARE(v("A12").value(QStringLiteral("value")).toString(), QStringLiteral("Totais ->"));
    // Totals: debit 20 + 5 = 25, credit 123,45, balance 123,45 - 25 = 98,45.
    QCOMPARE(v("C12").value(QStringLiteral("value")).toDouble(), 25.0);
    QCOMPARE(v("D12").value(QStringLiteral("value")).toDouble(), 123.45);
    QCOMPARE(v("E12").value(QStringLiteral("value")).toDouble(), 98.45);
    QVERIFY(v("E12").value(QStringLiteral("bold")).toBool());
    QCOMPARE(v("E12").value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
    QCOMPARE(v("C12").value(QStringLiteral("color")).toString(), QStringLiteral("FF0000"));

    QStringList merges;
    for (const QJsonValue &m : folha.value(QStringLiteral("merges")).toArray())
        merges << m.toString();
    QStringList esperadas = {QStringLiteral("A1:A4"), QStringLiteral("A5:E5"), QStringLiteral("B1:E1"),
                             QStringLiteral("B2:E2"), QStringLiteral("B3:E3"), QStringLiteral("B4:E4"),
                             QStringLiteral("A7:E7"), QStringLiteral("A11:E11")};
    // Both lists are sorted, so the order in which the dump reports merges does not matter.
    std::sort(esperadas.begin(), esperadas.end());
    std::sort(merges.begin(), merges.end());
    QCOMPARE(merges, esperadas);
    const QJsonObject larguras = folha.value(QStringLiteral("widths")).toObject();
    const double esperado[5] = {20, 59, 15, 15, 15};
    for (int i = 0; i < 5; ++i) {
        // Widths are read by column letter A to E and accepted within 1.0 of the expected value
        // rather than exactly.
        const double w = larguras.value(QString(QChar(u'A' + i))).toDouble();
        QVERIFY2(qAbs(w - esperado[i]) < 1.0, qPrintable(QString::number(w)));
    }
}

void TstSaldoContas::planilhaVazia()
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("vazia.xlsx"));
    PlanilhaSaldoContas p(instantaneo(QStringLiteral("E"), {}));
    QVERIFY(p.grava(arquivo));
    const QJsonObject c = firstSheet(dumpXlsx(arquivo)).value(QStringLiteral("cells")).toObject();
    // With no rows, the dash line takes row 8 and the totals row 9, one row up from where the
    // filled sheet has them.
    QCOMPARE(c.value(QStringLiteral("A8")).toObject().value(QStringLiteral("value")).toString(),
             QString(180, QLatin1Char('-')));
    QCOMPARE(c.value(QStringLiteral("A9")).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Totales ->"));
    for (const char *ref : {"C9", "D9", "E9"})
        QCOMPARE(c.value(QLatin1String(ref)).toObject().value(QStringLiteral("value")).toDouble(-1), 0.0);
    // "E" switches the captions, as "Totales ->" and this filter title show.
    QCOMPARE(c.value(QStringLiteral("B3")).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Fecha Transacción - Valor Estimado"));
}

// A file that cannot be written is told and leaves the target as it was.
void TstSaldoContas::planilhaNaoGravada()
{
    // The target is a folder of that name: nothing can replace it.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("pasta.xlsx"));
    // A folder at the target path means the file cannot be written there.
    QVERIFY(QDir().mkpath(arquivo));
    {
        QFile f(arquivo + QStringLiteral("/dentro.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antes");
    }
    PlanilhaSaldoContas p(instantaneo(QStringLiteral("P"), {linha(1, "A", 100, 0)}));
    // Writing fails, and an error text is kept for the caller to show.
    QVERIFY(!p.grava(arquivo));
    QVERIFY(!p.erro().isEmpty());
    QFile f(arquivo + QStringLiteral("/dentro.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The folder's content is untouched, so a failed write does not clear the target.
    QCOMPARE(f.readAll(), QByteArray("antes"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TstSaldoContas)
#include "tst_saldocontas.moc"
