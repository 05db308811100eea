// The ten printed forms of the summaries laid out without a window from a
// summary put straight into the input: one table over the forms, kinds and
// languages read through pdftotext and the laid-out pages (titles, column
// titles and their places, the code column by kind, totals copied from the
// query's labels or summed from the rows), the empty summary, the compact
// header, group breaks and footer sums with rows of one key apart, and
// multi-page output whose counted pages are the previewed ones.

#include "consultateste.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "reports/quadrorelatorio.h"
#include "reports/relresumo.h"
#include "reports/relresumotexts.h"
#include "platform/report/reportexport.h"
#include "platform/report/reportmetrics.h"
#include "tests/receipts/pdfteste.h"
#include "tests/support/tintarelatorio.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using F = FormularioResumo;

namespace {

// Offset added to every expected place in the tables below and taken off every measured one, since
// the tables give places from it: "qrdbt_Debito@R252" means a right edge at 252 + margem().
qreal margem()
{
    return Report::fromMm(10);
}

// Makes pdftotext output comparable whatever its spacing. Every run of blanks, newlines or form
// feeds becomes one blank first, so the second pattern only ever sees a single blank before a
// slash. E.g. "Página 1\n  /1" becomes "Página 1 /1" and then "Página 1 / 1".
QString normaliza(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // A slash that a blank precedes and a digit follows gets a blank after it too; "\\1" puts the
    // captured digit back.
    s.replace(QRegularExpression(QStringLiteral(" /(\\d)")), QStringLiteral(" / \\1"));
    return s.trimmed();
}

// Shorthand for an amount given in cents: m(9555) is 95,55 and m(-2000) is -20,00.
std::optional<Money> m(qint64 centavos)
{
    return Money::fromCents(centavos);
}

// Four summary rows that serve every kind. Subcategories 3, 10, 9, 3 and
// categories 7, 2, 2, 7; accounts 7, 12, 7 and 99 (no such account); days
// 01/03, 10/03, 10/03, 01/03. Their debits add up to 136,55 and their
// credits to 217,00, not to the query's 40,00 and 280,00.
QList<LinhaResumo> linhas()
{
    // Builds one row. SALDO is worked out here as credit minus debit, a missing side counting as
    // zero Money(): ALUGUEL gives 210,00 − 0 = 210,00, MERCADO 0 − 95,55 = −95,55, FEIRA 5,00 −
    // 40,00 = −35,00. These are the values kind 18 prints in its balance column.
    const auto l = [](int conta, int sub, int cat, const char *nome, std::optional<Money> deb,
                      std::optional<Money> cred, const char *dia, const char *ord, std::optional<Money> mov,
                      std::optional<Money> efe) {
        LinhaResumo r;
        r.CONTA = conta;
        r.SUBCATEG = sub;
        r.CATEG = cat;
        r.DESOCO = QString::fromUtf8(nome);
        r.DEBITO = deb;
        r.CREDITO = cred;
        r.SALDO = cred.value_or(Money()) - deb.value_or(Money());
        r.DIAMESANO = QString::fromUtf8(dia);
        r.DATORD = QString::fromUtf8(ord);
        r.SALDOMOV = mov;
        r.SALDOEFE = efe;
        return r;
    };
    // The order matters: the two account-7 rows and the two subcategory-3 rows are not adjacent,
    // so grouped forms must open a new group for each. The two 10/03 rows are adjacent and must
    // share one.
    return {
        l(7, 3, 7, "ALUGUEL", std::nullopt, m(21000), "01/03/2024", "20240301", m(15000), m(-2000)),
        l(12, 10, 2, "MERCADO", m(9555), std::nullopt, "10/03/2024", "20240310", m(-3000), std::nullopt),
        l(7, 9, 2, "FEIRA", m(4000), m(500), "10/03/2024", "20240310", m(0), m(1234)),
        l(99, 3, 7, "ALUGUEL", m(100), m(200), "01/03/2024", "20240301", std::nullopt, std::nullopt),
    };
}

// Input for one kind and language. Rows, caption and query context are filled in, and only
// accounts 7 and 12 get names. Account 99 therefore prints an empty description, which shows up as
// the trailing empty field in the expected texts.
EntradaResumo entrada(int tipo, const QString &idioma = QStringLiteral("P"), const QString &legenda = QString(),
                      const QList<LinhaResumo> &rs = linhas())
{
    EntradaResumo e;
    e.tipo = tipo;
    e.resumo.linhas = rs;
    e.resumo.legenda = legenda;
    e.contexto = ConsultaTeste::impressa(idioma).contexto;
    e.nomesContas.insert(7, QStringLiteral("Banco"));
    e.nomesContas.insert(12, QStringLiteral("CAIXA GERAL DA EMPRESA FAMILIAR SILVA"));
    return e;
}

// Builds the form and, when no report comes back, logs the error text so the following
// QVERIFY(form) failure carries its reason. The result is returned as is, null included.
std::unique_ptr<RelatorioResumo> forma(F f, EntradaResumo e)
{
    QString erro;
    auto r = MontaRelatorioResumo(f, std::move(e), erro);
    if (!r)
        qWarning("%s", qPrintable(erro));
    return r;
}

// The count from prepare() goes into TextoTotalPaginas before pages() is read, the same order
// variasPaginas uses when it checks each page's "/ N" against that count.
QList<ReportPage> prepara(Report &r)
{
    TextoTotalPaginas = TextoPaginas(r.prepare());
    return r.pages();
}

// Texts of every primitive with that name, page by page in findAll order. Callers join them with
// '|', so a primitive with empty text shows as an empty field, as in "|95,55|40,00|1,00".
QStringList textosDe(const QList<ReportPage> &ps, const QString &nome)
{
    QStringList r;
    for (const ReportPage &p : ps)
        for (const ReportPrimitive *x : p.findAll(nome))
            r << x->text;
    return r;
}

// First difference between two laid-out documents, checked on rect, text, colour and name of each
// item in order. It returns an empty string when they match, and tests use that to show that a
// second pages() call gives the same layout.
QString diferenca(const QList<ReportPage> &a, const QList<ReportPage> &b)
{
    // Page counts are checked first so the index loops below stay within both lists.
    if (a.size() != b.size())
        return QStringLiteral("%1 pages against %2").arg(a.size()).arg(b.size());
    for (int i = 0; i < a.size(); ++i) {
        // Item counts per page are checked before the items, so j never runs past b's page.
        if (a[i].items.size() != b[i].items.size())
            return QStringLiteral("page %1: item count").arg(i + 1);
        for (int j = 0; j < a[i].items.size(); ++j) {
            const ReportPrimitive &x = a[i].items[j], &y = b[i].items[j];
            if (x.rect != y.rect || x.text != y.text || x.color != y.color || x.name != y.name)
                return QStringLiteral("page %1: %2 \"%3\" against %4 \"%5\"").arg(i + 1).arg(x.name, x.text, y.name, y.text);
        }
    }
    return QString();
}

// With KRV_PDFS set, the report as a PDF in that folder, named after the
// test row, to look at.
void guardaPdf(Report &r)
{
    // Normal runs write no file; only the variable's presence matters, and its value is the
    // folder.
    if (!qEnvironmentVariableIsSet("KRV_PDFS"))
        return;
    const QString pasta = qEnvironmentVariable("KRV_PDFS");
    QDir().mkpath(pasta);
    QString erro;
    // File name from the test function and data tag, spaces turned into hyphens, e.g.
    // "valoresNasColunas-9-flat-longest-P.pdf".
    const QString nome = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                       + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".pdf");
    ReportExport::save(r, ReportFormat::Pdf, QDir(pasta).filePath(nome), &erro);
}

} // namespace

// Lets FormularioResumo be a QTest data column, for addColumn and QFETCH.
Q_DECLARE_METATYPE(FormularioResumo)

class TstRelResumo : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function and each data row, so the global LinhaRelatorio
    // never carries a value over from the previous report.
    void init() { LinhaRelatorio = 0; }
    void formas_data();
    void formas();
    void resumoVazio_data();
    void resumoVazio();
    void compactacao_data();
    void compactacao();
    void grupos_data();
    void grupos();
    void variasPaginas_data();
    void variasPaginas();
    void terceiraLinha();
    void formaDeOutroTipo_data();
    void formaDeOutroTipo();
    void valoresNasColunas_data();
    void valoresNasColunas();
    void regraSobTitulos_data();
    void regraSobTitulos();
    void regraSobUltimaLinha_data();
    void regraSobUltimaLinha();
};

// One row per form, kind and language. textos: what pdftotext reads (blanks
// as one); lugares: "item@L<left>" or "item@R<right edge>" on the first
// page ("item@E<right>": where its text ends); itens: "item=text|text|..." every text the item printed in order.
void TstRelResumo::formas_data()
{
    // f and tipo pick the form and kind, idioma the language, legenda the caption put into the
    // summary; trabalho is the expected report title.
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("trabalho");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QStringList>("ausentes");
    QTest::addColumn<QStringList>("lugares");
    QTest::addColumn<QStringList>("itens");
    // The three period totals as the query labels hold them, right-justified to 14, 14 and 15
    // characters. They are the query's 40,00, 280,00 and 240,00, not the rows' 136,55 and 217,00,
    // and are added to the first row's itens.
    const QStringList daConsulta{QStringLiteral("qrlbl_DebitosPeriodoValor=") + QStringLiteral("40,00").rightJustified(14),
                                 QStringLiteral("qrlbl_CreditosPeriodoValor=") + QStringLiteral("280,00").rightJustified(14),
                                 QStringLiteral("qrlbl_SaldoPeriodoValor=") + QStringLiteral("240,00").rightJustified(15)};
    // The category range ends by the band's edge; the subcategory range,
    // placed at 550, would run into it and ends a blank before it instead.
    QTest::newRow("123 kind 1 P") << F::ResumoNaConsulta123 << 1 << "P" << "Resumo em Ordem Crescente de Dia"
        << "Resumos"
        << QStringList{"Resumo de Dia Débito Crédito Saldo de 01/03/2024 à 31/03/2024",
                       "Data Movimento - Valor Realizado - Não Considera Não Baixados No Saldo Atual",
                       "Ordem Crescente de Dia", "Página 1 / 1", "Totais -> 40,00 280,00 240,00",
                       "Subcategoria 1 à 9", "Categoria 2 à 4"}
        << QStringList{"Resumo em", "136,55"}
        << QStringList{"qlbl_DiaMesAno@L37", "qlbl_Debito@L212", "qrlbl_Credito@L446", "qrlbl_Saldo@L667",
                       "qrdbt_Debito@R252", "qrdbt_Saldo@R705", "qrlbl_SaldoPeriodoValor@R704",
                       "qrlbl_SubCategoriaInicialFinal@E640", "qrlbl_CategoriaInicialFinal@E718"}
        << QStringList{"qrdbt_DiaMesAno=01/03/2024|10/03/2024|10/03/2024|01/03/2024", "qrdbt_Debito=|95,55|40,00|1,00"}
               + daConsulta;
    // The caption prints without its first word ("Sommario Mese/Anno" is absent), as terceiraLinha
    // checks for each language.
    QTest::newRow("123 kind 2 T") << F::ResumoNaConsulta123 << 2 << "T" << "Sommario Mese/Anno in Ordine Crescente"
        << "Resumos"
        << QStringList{"Sommario Mese Debito Credito Saldo dal 01/03/2024 al 31/03/2024", "Mese/Anno in Ordine Crescente",
                       "Pagina 1 / 1", "Totali ->", "Sottocategorie 1 a 9"}
        << QStringList{"Sommario Mese/Anno"}
        << QStringList{"qlbl_DiaMesAno@L16", "qrdbt_DiaMesAno@L30", "qlbl_Debito@L212"}
        << QStringList{"qrlbl_ContaInicialFinal=Conto    3 a 8"};
    // In this form the item named qrdbt_Categoria prints the subcategories 3|10|9|3, and no
    // category column title appears.
    QTest::newRow("4 kind 4 P") << F::RelResumoNaConsulta4 << 4 << "P" << "Resumo em Ordem Crescente de Subcategoria"
        << "Resumos"
        << QStringList{"Resumo de Subcategoria Débito Crédito Saldo de 01/03/2024 à 31/03/2024", "Subcateg.",
                       "Descrição da Subcategoria", "Ordem Crescente de Subcategoria", "Totais -> 40,00 280,00 240,00"}
        << QStringList{"Categ. ", "Descrição da Categoria"}
        << QStringList{"qlbl_Catego@R74", "qrdbt_Categoria@R74", "qlbl_Debito@L437", "qrdbt_DescricaoCategoria@L84"}
        << QStringList{"qrdbt_Categoria=3|10|9|3", "qrdbt_DescricaoCategoria=ALUGUEL|MERCADO|FEIRA|ALUGUEL"};
    // The same form with kind 5 prints the categories 7|2|2|7 in that item.
    QTest::newRow("4 kind 5 F") << F::RelResumoNaConsulta4 << 5 << "F" << "Résumé Catégorie en Ordre Croissant"
        << "Resumos"
        << QStringList{"Résumé Catégorie Débit Crédit Solde en 01/03/2024 au 31/03/2024", "Catég.",
                       "Description Catégoríe", "Totaux ->", "Page 1 / 1"}
        << QStringList{"Sous-cat."}
        << QStringList{"qlbl_Debito@L446", "qrlbl_Credito@L566", "qrlbl_Saldo@L668"}
        << QStringList{"qrdbt_Categoria=7|2|2|7", "qlbl_Debito=Débit"};
    // Kind 18: its four totals are its own sums of the printed rows.
    QTest::newRow("16 kind 18 P") << F::RelResumoNaConsulta16 << 18 << "P" << "Resumo em Ordem Crescente de Conta "
        << "Resumos"
        << QStringList{"Resumo de Conta Débito Baixados Não Baixados e Crédito Baixados Não Baixados de 01/03/2024 à "
                       "31/03/2024",
                       "Débitos Baixados", "Créditos Não Baixados", "Totais -> 80,45 136,55 120,00 217,00"}
        << QStringList{"280,00", "240,00"}
        << QStringList{"qlbl_Conta@L5", "QRLabel2@L481", "qrdbt_Conta@R43", "qrdbt_Saldo@R592",
                       "qrlbl_DebitosBaixadosPeriodoValor@R592", "qrlbl_CreditosNaoBaixadosPeriodoValor@R1040"}
        << QStringList{"qrlbl_DescricaoConta=Banco|CAIXA GERAL DA EMPRESA FAMILIAR SILVA|Banco|",
                       "qrdbt_Conta=7|12|7|99", "qrdbt_Saldo=210,00|-95,55|-35,00|1,00"};
    // English kind 18; the empty ausentes list makes the absence loop a no-op.
    QTest::newRow("16 kind 18 I") << F::RelResumoNaConsulta16 << 18 << "I" << "Summary Account in Ascending Order"
        << "Resumos"
        << QStringList{"Summary Account Debit Paid/Received Pay/Receive Credit Paid/Received Pay/Receive in 01/03/2024 "
                       "to 31/03/2024",
                       "Transaction Date - Realized Amount - Not Paid/Received on the Current Balance",
                       "Account in Ascending Order", "Debit Paid/Received", "Total ->"}
        << QStringList{}
        << QStringList{"QRLabel2@L439", "qlbl_DescricaodaConta@L65", "qrdbt_Conta@R57", "qrlbl_DescricaoConta@L65",
                       "qrdbt_Saldo@R568", "QRDBText1@R889", "qrlbl_DebitosBaixadosPeriodoValor@R570",
                       "qrlbl_CreditosBaixadosPeriodoValor@R889"}
        << QStringList{};
    // A missing amount prints as an empty text: the first row has no debit and the second no
    // credit.
    QTest::newRow("10 kind 15 P") << F::RelResumoNaConsulta10SemSubtitulo << 15 << "P"
        << "Resumo em Ordem Crescente de Conta " << "Resumos"
        << QStringList{"Resumo de Conta Saldo Período de 01/03/2024 à 31/03/2024", "Descrição da Conta",
                       "Totais -> 40,00 280,00 240,00"}
        << QStringList{"136,55"}
        << QStringList{"QRLabel1@L16", "qlbl_Debito@L428", "qrdbt_Debito@R468", "qrdbt_Credito@R595",
                       "qrlbl_DebitosPeriodoValor@R470"}
        << QStringList{"qrdbt_Debito=|95,55|40,00|1,00", "qrdbt_Credito=210,00||5,00|2,00"};
    // Kind 16: no first column or total; the totals are the rows' sums.
    QTest::newRow("10 kind 16 E") << F::RelResumoNaConsulta10SemSubtitulo << 16 << "E"
        << "Resumen Cuenta Orden Ascendente " << "Resumos"
        << QStringList{"Resumen Cuenta Saldo Fecha Transacción / Fecha Efectiva en 01/03/2024 a 31/03/2024",
                       "Fecha Transacción - Valor Realizado", "Saldo Fecha Tra.", "Saldo Fecha Efe.",
                       "Totales -> 120,00 -7,66"}
        << QStringList{"Débito", "280,00"}
        << QStringList{"QRLabel1@L7", "qrlbl_Credito@L464", "qrlbl_Saldo@L603", "qrdbt_Credito@R555",
                       "qrlbl_CreditosPeriodoValor@R573"}
        << QStringList{"qlbl_Debito=", "qrdbt_Debito=", "qrlbl_DebitosPeriodoValor=", "qrdbt_Credito=150,00|-30,00|0,00|",
                       "qrdbt_Saldo=-20,00||12,34|"};
    // Kind 17's totals: moving balances 150,00 − 30,00 + 0,00 = 120,00; effective balances −20,00
    // + 12,34 = −7,66; and 120,00 − (−7,66) = 127,66. qrdbt_Debito prints the moving balance of
    // each row.
    QTest::newRow("10 kind 17 I") << F::RelResumoNaConsulta10SemSubtitulo << 17 << "I" << "Summary Account in Ascending Order"
        << "Resumos"
        << QStringList{"Summary Account Balance Esimate / Realized Amount and Balance in 01/03/2024 to 31/03/2024",
                       "Bal. Estimate Amount", "Bal. Realized Amount", "Balance", "Total -> 120,00 -7,66 127,66",
                       "Not Pay/Receive on the Current Balance"}
        << QStringList{}
        << QStringList{"qlbl_Debito@L338", "qrlbl_Credito@L479", "qrlbl_Saldo@L658", "qrdbt_Conta@R60",
                       "qrlbl_DescricaoConta@L70", "qrdbt_Debito@R448", "qrlbl_SaldoPeriodoValor@R708"}
        << QStringList{"qrdbt_Debito=150,00|-30,00|0,00|", "qrdbt_Saldo=210,00|-95,55|-35,00|1,00"};
    // Grouped by category: the group title joins subcategory number and description ("3
    // ALUGUEL"), and qrdbt_Categoria prints the accounts, 99 included.
    QTest::newRow("9 by category kind 13 P") << F::RelResumoNaConsulta9ComSubtituloCategoria << 13 << "P"
        << "Resumo em Ordem Crescente de Subcategoria" << "Resumo"
        << QStringList{"Resumo de Conta Subcategoria Débito Crédito Saldo de 01/03/2024 à 31/03/2024",
                       "Totais Subcategoria ->", "Totais -> 40,00 280,00 240,00", "Descrição da Conta"}
        << QStringList{"Totais Categoria"}
        << QStringList{"qrlbl_CategoriaGrupo@L12", "qrlbl_Conta@L37", "qrdbt_Categoria@R72", "QRLabel1@L83",
                       "qrlbl_DebitoSoma@R468", "qrlbl_SaldoPeriodoValor@R704"}
        << QStringList{"qrlbl_CategSubCateg=3   ALUGUEL|10   MERCADO|9   FEIRA|3   ALUGUEL", "qrdbt_Categoria=7|12|7|99",
                       "QRLabel1=Banco|CAIXA GERAL DA EMPRESA FAMILIAR SILVA|Banco|"};
    // Grouped by account: the title pads the account number before its name, and account 99 leaves
    // only the padding; QRLabel1 prints "Categ." once per row.
    QTest::newRow("9 by account kind 14 I") << F::RelResumoNaConsulta9ComSubtituloConta << 14 << "I"
        << "Summary Account in Ascending Order" << "Resumos"
        << QStringList{"Summary Account Category Debit Credit Balance in 01/03/2024 to 31/03/2024",
                       "Realized Amount", "Category Description", "Total Account ->", "Account 3 to 8"}
        << QStringList{}
        << QStringList{"qrlbl_ContaGrupo@L20", "QRLabel1@R71", "qlbl_Debito@L436", "qrdbt_Categoria@R71"}
        << QStringList{"qrlblConta=7      Banco|12     CAIXA GERAL DA EMPRESA FAMILIAR SILVA|7      Banco|99     ",
                       "qrdbt_Categoria=7|2|2|7", "QRLabel1=Categ.|Categ.|Categ.|Categ."};
    // Flat French form: "Date de Transaction" must not print, only the shorter "Date Transaction".
    QTest::newRow("9 flat kind 14 F") << F::RelResumoNaConsulta9SemSubtitulo << 14 << "F"
        << "Résumé Crédit en Ordre Croissant" << "Resumos"
        << QStringList{"Résumé Compte Catégorie Débit Crédit Solde en 01/03/2024 au 31/03/2024", "Date Transaction",
                       "Catég.", "Description Catégorie", "Description Compte", "Totaux -> 40,00 280,00 240,00"}
        << QStringList{"Date de Transaction"}
        << QStringList{"qlbl_Conta@L10", "qlbl_Ovorrencia@R403", "qrlbl_Debito@L787", "qrdbt_Conta@R57",
                       "qrlbl_DescricaoConta@L63", "qrdbt_Saldo@R1041"}
        << QStringList{"qrdbt_Categoria=7|2|2|7", "qrlbl_DescricaoConta=Banco|CAIXA GERAL DA EMPRESA FAMILIAR SILVA|Banco|"};
    // Only three dates print because the two adjacent 10/03 rows make one day group.
    QTest::newRow("678 by date kind 10 P") << F::RelResumoNaConsulta678ComSubtituloDia << 10 << "P"
        << "Resumo em Ordem Crescente de Dia" << "Resumos"
        << QStringList{"Resumo de Conta Dia Débito Crédito Saldo de 01/03/2024 à 31/03/2024", "Dia...: 01/03/2024",
                       "Totais Dia ->", "Totais -> 40,00 280,00 240,00"}
        << QStringList{}
        << QStringList{"qrlbl_DiaGrupo@L16", "qrdbt_DiaMesAno@L59", "qrdbt_Conta@R50", "qrlbl_DebitosPeriodoValor@R464",
                       "qrlbl_CreditosPeriodoValor@R588", "qrlbl_SaldoPeriodoValor@R700"}
        << QStringList{"qrdbt_DiaMesAno=01/03/2024|10/03/2024|01/03/2024", "qrlbl_ContaInicialFinal=Conta    3 à 8"};
    // Here the title comes from the caption text given, not from "Resumos".
    QTest::newRow("678 by account kind 11 I") << F::RelResumoNaConsulta678ComSubtitulo << 11 << "I"
        << "Summary Account in Ascending Order" << "Summary Account Month Debit Credit Balance"
        << QStringList{"Summary Account Month Debit Credit Balance in 01/03/2024 to 31/03/2024", "Month/Year",
                       "Total Account ->", "Account 3 to 8"}
        << QStringList{}
        << QStringList{"qrlblConta@L70", "qrdbt_DiaMesAno@L26", "qlbl_Debito@L221", "qrlbl_DebitosPeriodoValor@R252"}
        << QStringList{"qrlblConta=7  Banco|12  CAIXA GERAL DA EMPRESA FAMILIAR SILVA|7  Banco|99  "};
    // This form cuts account 12's name to its first 30 characters, "CAIXA GERAL DA EMPRESA
    // FAMILIA".
    QTest::newRow("678 flat kind 12 E") << F::RelResumoNaConsulta678SemSubtitulo << 12 << "E"
        << "Resumen Saldo en Orden Ascendente" << "Resumos"
        << QStringList{"Resumen Cuenta Año Débito Crédito Saldo en 01/03/2024 a 31/03/2024", "Año",
                       "Descripción Cuenta", "Totales -> 40,00 280,00 240,00"}
        << QStringList{}
        << QStringList{"QRLabel1@L7", "qlbl_DiaMesAno@L311", "qrdbt_Conta@R53", "QRDBText1@L311"}
        << QStringList{"qrlbl_DescricaoConta=Banco|CAIXA GERAL DA EMPRESA FAMILIA|Banco|", "qlbl_DiaMesAno= Año",
                       "qrlbl_ContaInicialFinal=Cuenta    3 a 8"};
}

// Checks one form end to end: report name and orientation against the form table, title, the PDF
// text read back, then the single laid-out page for item places, item texts and balance colours.
void TstRelResumo::formas()
{
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, legenda);
    QFETCH(QString, trabalho);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, ausentes);
    QFETCH(QStringList, lugares);
    QFETCH(QStringList, itens);

    auto form = forma(f, entrada(tipo, idioma, legenda));
    QVERIFY(form);
    Report &r = form->relatorio();
    // Name and paper orientation both come from the form's entry in FormaDoResumo; orientation
    // goes through ConstantesDaForma of its class.
    QCOMPARE(r.name, QString::fromLatin1(RelResumoTexts::FormaDoResumo(f)->relatorio));
    QCOMPARE(r.orientation, ConstantesDaForma(RelResumoTexts::FormaDoResumo(f)->classe).papel);
    QCOMPARE(r.title, trabalho);

    QTemporaryDir dir;
    // The PDF is written into a temporary folder removed when dir goes out of scope; -layout keeps
    // each line's texts in order, and normaliza folds its spacing.
    const QString texto = normaliza(PdfParaTexto(r, dir.filePath(QStringLiteral("r.pdf")), {QStringLiteral("-layout")}));
    for (const QString &t : textos)
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral("\n in: ") + texto));
    for (const QString &t : ausentes)
        QVERIFY2(!texto.contains(t), qPrintable(t));

    // Laid out again after the PDF; four rows must fit on one page.
    const QList<ReportPage> ps = prepara(r);
    QCOMPARE(ps.size(), 1);
    // Each entry is "name@" plus a letter and a number. The number plus the margin is the absolute
    // coordinate compared with the item's left (L), right (R) or left plus measured text width
    // (E). E gets 0.5 of tolerance for the text measurement, L and R 0.01. Failure messages give
    // the actual place from the margin.
    for (const QString &l : lugares) {
        const QString nome = l.section(QLatin1Char('@'), 0, 0);
        const QString lugar = l.section(QLatin1Char('@'), 1);
        const ReportPrimitive *p = ps[0].find(nome);
        QVERIFY2(p, qPrintable(nome));
        const qreal x = lugar.mid(1).toDouble() + margem();
        if (lugar.startsWith(QLatin1Char('E'))) // where the text ends
            QVERIFY2(qAbs(p->rect.left() + ReportMetrics::textWidth(p->font, p->text) - x) < 0.5, qPrintable(l));
        else if (lugar.startsWith(QLatin1Char('L')))
            QVERIFY2(qAbs(p->rect.left() - x) < 0.01, qPrintable(l + QStringLiteral(" at ") + QString::number(p->rect.left() - margem())));
        else
            QVERIFY2(qAbs(p->rect.right() - x) < 0.01, qPrintable(l + QStringLiteral(" at ") + QString::number(p->rect.right() - margem())));
    }
    // Split at the first '=' only, so the expected part may itself hold '='; an empty expected
    // part passes when the item is absent or prints only empty texts.
    for (const QString &i : itens) {
        const QString nome = i.section(QLatin1Char('='), 0, 0);
        const QString esperado = i.section(QLatin1Char('='), 1);
        QCOMPARE(textosDe(ps, nome).join(QLatin1Char('|')), esperado);
    }
    // The balance column by sign, debits red and credits blue.
    for (const ReportPrimitive *p : ps[0].findAll(QStringLiteral("qrdbt_Saldo")))
        if (!p->text.isEmpty() && tipo != 18)
            QCOMPARE(p->color, p->text.startsWith(QLatin1Char('-')) ? CorVermelha : CorAzul);
}

// An empty summary prints one page: the header and the summary band.
void TstRelResumo::resumoVazio_data()
{
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("totais");
    // Query totals padded as printed; resumoVazio trims both sides, so only the amounts count.
    const QStringList consulta{"        40,00", "       280,00", "         240,00"};
    QTest::newRow("123") << F::ResumoNaConsulta123 << 3 << consulta;
    QTest::newRow("4") << F::RelResumoNaConsulta4 << 5 << consulta;
    // Kinds 18, 16 and 17 print their own sums of the rows, which are zero with no rows: four, two
    // and three totals.
    QTest::newRow("16") << F::RelResumoNaConsulta16 << 18 << QStringList{"0,00", "0,00", "0,00", "0,00"};
    QTest::newRow("10 kind 15") << F::RelResumoNaConsulta10SemSubtitulo << 15 << consulta;
    QTest::newRow("10 kind 16") << F::RelResumoNaConsulta10SemSubtitulo << 16 << QStringList{"0,00", "0,00"};
    QTest::newRow("10 kind 17") << F::RelResumoNaConsulta10SemSubtitulo << 17 << QStringList{"0,00", "0,00", "0,00"};
    QTest::newRow("9 by category") << F::RelResumoNaConsulta9ComSubtituloCategoria << 14 << consulta;
    QTest::newRow("9 by account") << F::RelResumoNaConsulta9ComSubtituloConta << 13 << consulta;
    QTest::newRow("9 flat") << F::RelResumoNaConsulta9SemSubtitulo << 13 << consulta;
    QTest::newRow("678 by date") << F::RelResumoNaConsulta678ComSubtituloDia << 10 << consulta;
    QTest::newRow("678 by account") << F::RelResumoNaConsulta678ComSubtitulo << 11 << consulta;
    QTest::newRow("678 flat") << F::RelResumoNaConsulta678SemSubtitulo << 12 << consulta;
}

// Builds each form with no rows and checks there is no detail band and no group band, while the
// header and the totals label are still there. The printed period totals must then match the
// expected ones in order.
void TstRelResumo::resumoVazio()
{
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(QStringList, totais);
    auto form = forma(f, entrada(tipo, QStringLiteral("P"), QString(), {}));
    QVERIFY(form);
    const QList<ReportPage> ps = prepara(form->relatorio());
    QCOMPARE(ps.size(), 1);
    const RelResumoTexts::FormaResumo *d = RelResumoTexts::FormaDoResumo(f);
    QVERIFY(!ps[0].find(QStringLiteral("qrb_Detalhe")));
    if (d->grupo)
        QVERIFY(!ps[0].find(QLatin1String(d->grupo)));
    QVERIFY(ps[0].find(QStringLiteral("qlbl_Impressoem")));
    QVERIFY(ps[0].find(QStringLiteral("qrlbl_Totais")));
    // Non-empty period totals in page item order, trimmed, so their count and order must match the
    // data row.
    QStringList impressos;
    for (const ReportPrimitive &p : ps[0].items)
        if (p.name.endsWith(QLatin1String("PeriodoValor")) && !p.text.isEmpty())
            impressos << p.text.trimmed();
    QStringList esperados;
    for (const QString &t : totais)
        esperados << t.trimmed();
    QCOMPARE(impressos, esperados);
    // Zero totals print blue, except the two debit totals named here, which the loop does not
    // check.
    for (const ReportPrimitive &p : ps[0].items)
        if (p.name.endsWith(QLatin1String("PeriodoValor")) && p.text.trimmed() == QLatin1String("0,00")
            && p.name != QLatin1String("qrlbl_DebitosBaixadosPeriodoValor")
            && p.name != QLatin1String("qrlbl_DebitosNaoBaixadosPeriodoValor"))
            QCOMPARE(p.color, CorAzul);
}

// Without description words the lines below the word lists move up and the
// header gets shorter; with one word every form keeps its design.
void TstRelResumo::compactacao_data()
{
    // altura is where the band under the header starts, regua the top of QRShape4, titulos the
    // column titles' top. All are given from the margin; -1 skips the title check for forms whose
    // titles are in the group header.
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("palavra");
    QTest::addColumn<qreal>("altura");
    QTest::addColumn<qreal>("regua");   // QRShape4's line
    QTest::addColumn<qreal>("titulos"); // the column titles' Top; -1 in the group header
    // Each form has its compact values and its design values; the design row is the one with a
    // word in the filter.
    const struct
    {
        F f;
        int tipo;
        qreal altura, regua, titulos, alturaDesenho, reguaDesenho, titulosDesenho;
    } casos[] = {
        {F::ResumoNaConsulta123, 1, 165, 122, 138, 189, 148, 162},
        {F::RelResumoNaConsulta4, 4, 165, 122, 138, 189, 146, 162},
        {F::RelResumoNaConsulta16, 18, 173, 128, 142, 193, 146, 162},
        {F::RelResumoNaConsulta10SemSubtitulo, 15, 167, 122, 138, 189, 146, 161},
        {F::RelResumoNaConsulta9ComSubtituloCategoria, 13, 135, 122, -1, 158, 141, -1},
        {F::RelResumoNaConsulta9ComSubtituloConta, 14, 135, 122, -1, 158, 141, -1},
        {F::RelResumoNaConsulta9SemSubtitulo, 13, 170, 132, 144, 193, 146, 161},
        // Lines in the middle of their boxes: 122 + 26 / 2 stops on the last line.
        {F::RelResumoNaConsulta678ComSubtituloDia, 10, 135, 134.5, -1, 158, 154, -1},
        {F::RelResumoNaConsulta678ComSubtitulo, 11, 128, 127.5, -1, 158, 154, -1},
        {F::RelResumoNaConsulta678SemSubtitulo, 12, 167, 130.5, 138, 189, 154.5, 162},
    };
    // Two rows per form, named by its class, e.g. "<classe> compact" and "<classe> design".
    for (const auto &c : casos) {
        const QString nome = RelResumoTexts::FormaDoResumo(c.f)->classe;
        QTest::newRow(qPrintable(nome + QStringLiteral(" compact"))) << c.f << c.tipo << false << c.altura << c.regua
                                                                      << c.titulos;
        QTest::newRow(qPrintable(nome + QStringLiteral(" design"))) << c.f << c.tipo << true << c.alturaDesenho
                                                                     << c.reguaDesenho << c.titulosDesenho;
    }
}

// Builds the header with or without a filter word and checks where the next band starts, where the
// rule lies, where the column titles lie, and whether the exclusion text prints.
void TstRelResumo::compactacao()
{
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(bool, palavra);
    QFETCH(qreal, altura);
    QFETCH(qreal, regua);
    QFETCH(qreal, titulos);
    EntradaResumo e = entrada(tipo);
    // Every word list is emptied. ou keeps one blank and three empty entries, and the compact rows
    // expect that to count as no word.
    e.contexto.filtro.contendo.clear();
    e.contexto.filtro.ou = QStringList{QStringLiteral(" "), QString(), QString(), QString()};
    e.contexto.filtro.exceto.clear();
    // One real word, "pix", in exceto is enough for the designed header; the empty entry before it
    // must not change that.
    if (palavra)
        e.contexto.filtro.exceto = QStringList{QString(), QStringLiteral("pix")};
    auto form = forma(f, e);
    QVERIFY(form);
    const QList<ReportPage> ps = prepara(form->relatorio());
    const RelResumoTexts::FormaResumo *d = RelResumoTexts::FormaDoResumo(f);
    // The band under the header starts where the header ends.
    const ReportPrimitive *seguinte = ps[0].find(QLatin1String(d->grupo ? d->grupo : "qrb_Detalhe"));
    QVERIFY(seguinte);
    QCOMPARE(seguinte->rect.top() - margem(), altura);
    const ReportPrimitive *linha = ps[0].find(QStringLiteral("QRShape4"));
    QVERIFY(linha);
    QCOMPARE(linha->rect.top() - margem(), regua);
    // The rule's lower half-pen must stay above the next band's top, with 1e-9 for rounding.
    QVERIFY(linha->rect.top() + linha->penWidth / 2 <= seguinte->rect.top() + 1e-9);
    if (titulos >= 0) {
        // Form 16 has its titles on two lines, so its top line is checked through QRLabel2; the
        // others through qrlbl_Saldo.
        const ReportPrimitive *debito = ps[0].find(QLatin1String(f == F::RelResumoNaConsulta16 ? "QRLabel2" : "qrlbl_Saldo"));
        QVERIFY(debito);
        QCOMPARE(debito->rect.top() - margem(), titulos);
    }
    // The exclusion text must be empty exactly when no word was given; the item is expected on
    // every form.
    QCOMPARE(ps[0].find(QStringLiteral("qrlbl_Exceto"))->text.isEmpty(), !palavra);
}

// Rows of one key that are not adjacent make groups of their own, each
// footer with its rows' sums (a missing sum adds 0), credits minus debits
// red when negative; kind 13 groups by subcategory, kind 14 by category.
void TstRelResumo::grupos_data()
{
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QStringList>("titulos");
    QTest::addColumn<QStringList>("debitos");
    QTest::addColumn<QStringList>("creditos");
    QTest::addColumn<QStringList>("saldos");
    // Subcategories 3, 10, 9, 3 give four groups; the first row's missing debit sums as 0,00.
    QTest::newRow("by subcategory, kind 13") << F::RelResumoNaConsulta9ComSubtituloCategoria << 13
        << "qrlbl_CategSubCateg" << QStringList{"3   ALUGUEL", "10   MERCADO", "9   FEIRA", "3   ALUGUEL"}
        << QStringList{"0,00", "95,55", "40,00", "1,00"} << QStringList{"210,00", "0,00", "5,00", "2,00"}
        << QStringList{"210,00", "-95,55", "-35,00", "1,00"};
    // Categories 7, 2, 2, 7: the two adjacent category-2 rows share one footer, debits 95,55 +
    // 40,00 = 135,55, credits 0 + 5,00 = 5,00, balance 5,00 − 135,55 = −130,55. The title takes
    // the first row's description, "2   MERCADO".
    QTest::newRow("by category, kind 14") << F::RelResumoNaConsulta9ComSubtituloCategoria << 14
        << "qrlbl_CategSubCateg" << QStringList{"7   ALUGUEL", "2   MERCADO", "7   ALUGUEL"}
        << QStringList{"0,00", "135,55", "1,00"} << QStringList{"210,00", "5,00", "2,00"}
        << QStringList{"210,00", "-130,55", "1,00"};
    QTest::newRow("by account, kind 13") << F::RelResumoNaConsulta9ComSubtituloConta << 13 << "qrlblConta"
        << QStringList{"7      Banco", "12     CAIXA GERAL DA EMPRESA FAMILIAR SILVA", "7      Banco", "99     "}
        << QStringList{"0,00", "95,55", "40,00", "1,00"} << QStringList{"210,00", "0,00", "5,00", "2,00"}
        << QStringList{"210,00", "-95,55", "-35,00", "1,00"};
    // Days 01/03, 10/03, 10/03, 01/03: the middle pair joins, so three footers with the same sums
    // as by category.
    QTest::newRow("by date, kind 10") << F::RelResumoNaConsulta678ComSubtituloDia << 10 << "qrdbt_DiaMesAno"
        << QStringList{"01/03/2024", "10/03/2024", "01/03/2024"} << QStringList{"0,00", "135,55", "1,00"}
        << QStringList{"210,00", "5,00", "2,00"} << QStringList{"210,00", "-130,55", "1,00"};
    QTest::newRow("by account, kind 12") << F::RelResumoNaConsulta678ComSubtitulo << 12 << "qrlblConta"
        << QStringList{"7  Banco", "12  CAIXA GERAL DA EMPRESA FAMILIAR SILVA", "7  Banco", "99  "}
        << QStringList{"0,00", "95,55", "40,00", "1,00"} << QStringList{"210,00", "0,00", "5,00", "2,00"}
        << QStringList{"210,00", "-95,55", "-35,00", "1,00"};
}

// Lays out one grouped form and compares group titles and footer sums with the expected lists, in
// page order.
void TstRelResumo::grupos()
{
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(QString, cabecalho);
    QFETCH(QStringList, titulos);
    QFETCH(QStringList, debitos);
    QFETCH(QStringList, creditos);
    QFETCH(QStringList, saldos);
    auto form = forma(f, entrada(tipo));
    QVERIFY(form);
    Report &r = form->relatorio();
    const QList<ReportPage> ps = prepara(r);
    QCOMPARE(textosDe(ps, cabecalho), titulos);
    QCOMPARE(textosDe(ps, QStringLiteral("qrlbl_DebitoSoma")), debitos);
    QCOMPARE(textosDe(ps, QStringLiteral("qrlbl_CreditoSoma")), creditos);
    QCOMPARE(textosDe(ps, QStringLiteral("qrlbl_SaldoSoma")), saldos);
    // Footer balance colour follows the sign in its text: red with a minus, blue otherwise.
    for (const ReportPrimitive *p : ps[0].findAll(QStringLiteral("qrlbl_SaldoSoma")))
        QCOMPARE(p->color, p->text.contains(QLatin1Char('-')) ? CorVermelha : CorAzul);
    // The zebra runs on across groups; the next pass starts again from 0.
    QCOMPARE(textosDe(ps, QStringLiteral("qrdbt_Debito")).size(), 4);
    // A second pages() call must give exactly the same layout as the first.
    QCOMPARE(diferenca(ps, r.pages()), QString());
}

// Many rows: every form counts the pages it previews, prints "n / N" on
// each, and lays out the same pages in both passes.
void TstRelResumo::variasPaginas_data()
{
    // One row per form with a kind it prints and a language, so the page-count text is checked in
    // several languages.
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::newRow("123") << F::ResumoNaConsulta123 << 1 << "P";
    QTest::newRow("4") << F::RelResumoNaConsulta4 << 4 << "I";
    QTest::newRow("16") << F::RelResumoNaConsulta16 << 18 << "I";
    QTest::newRow("10") << F::RelResumoNaConsulta10SemSubtitulo << 17 << "F";
    QTest::newRow("9 by category") << F::RelResumoNaConsulta9ComSubtituloCategoria << 13 << "P";
    QTest::newRow("9 by account") << F::RelResumoNaConsulta9ComSubtituloConta << 14 << "E";
    QTest::newRow("9 flat") << F::RelResumoNaConsulta9SemSubtitulo << 13 << "T";
    QTest::newRow("678 by date") << F::RelResumoNaConsulta678ComSubtituloDia << 10 << "P";
    QTest::newRow("678 by account") << F::RelResumoNaConsulta678ComSubtitulo << 11 << "I";
    QTest::newRow("678 flat") << F::RelResumoNaConsulta678SemSubtitulo << 12 << "F";
}

// Builds 160 rows, lays them out over several pages, and checks page numbers, page total, row
// count, a stable layout and the PDF's page count.
void TstRelResumo::variasPaginas()
{
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QList<LinhaResumo> rs;
    // 160 rows cycle through the four sample rows; every key is set from n / 3, so rows 0–2 share
    // key 100, rows 3–5 key 101, up to key 153 for rows 159.
    for (int n = 0; n < 160; ++n) {
        LinhaResumo l = linhas().at(n % 4);
        // Groups of three rows.
        l.CONTA = l.SUBCATEG = l.CATEG = 100 + n / 3;
        // The sort text follows the same groups of three, 20240000 + n / 3.
        l.DATORD = QString::number(20240000 + n / 3);
        rs << l;
    }
    auto form = forma(f, entrada(tipo, idioma, QString(), rs));
    QVERIFY(form);
    Report &r = form->relatorio();
    // prepare() is called directly, not through prepara, to keep the count for the checks below.
    const int contadas = r.prepare();
    QVERIFY(contadas > 2);
    TextoTotalPaginas = TextoPaginas(contadas);
    const QList<ReportPage> ps = r.pages();
    QCOMPARE(ps.size(), contadas);
    const QString total = RelResumoTexts::FormaDoResumo(f)->totalPaginas;
    for (int p = 0; p < ps.size(); ++p) {
        // Each page prints its own number and the form's own total item prints "/ N" with the
        // prepared count.
        QCOMPARE(ps[p].find(QStringLiteral("qsd_Pagina"))->text, QString::number(p + 1));
        QCOMPARE(ps[p].find(total)->text, QStringLiteral("/ %1").arg(contadas));
    }
    // 160 primitives named qrb_Detalhe: each row printed once over all pages.
    QCOMPARE(textosDe(ps, QStringLiteral("qrb_Detalhe")).size(), 160);
    QCOMPARE(diferenca(ps, r.pages()), QString());
    // A PDF of the same report has the counted pages.
    QTemporaryDir dir;
    const QString texto = PdfParaTexto(r, dir.filePath(QStringLiteral("r.pdf")));
    // pdftotext ends each page with a form feed, so counting them gives the PDF's pages.
    QCOMPARE(int(texto.count(QLatin1Char('\f'))), contadas);
}

// The third header line drops the caption's leading words: "Resumo em" in Portuguese, and one word
// in the other languages.
void TstRelResumo::terceiraLinha()
{
    QCOMPARE(TerceiraLinhaResumo(QStringLiteral("Resumo em Ordem Crescente de Mês/Ano"), QStringLiteral("P")),
             QStringLiteral("Ordem Crescente de Mês/Ano"));
    QCOMPARE(TerceiraLinhaResumo(QStringLiteral("Summary Day in Ascending Order"), QStringLiteral("I")),
             QStringLiteral("Day in Ascending Order"));
    QCOMPARE(TerceiraLinhaResumo(QStringLiteral("Résumé Année en Ordre Croissant"), QStringLiteral("F")),
             QStringLiteral("Année en Ordre Croissant"));
    QCOMPARE(TerceiraLinhaResumo(QStringLiteral("Sommario Giorno in Ordine Crescente"), QStringLiteral("T")),
             QStringLiteral("Giorno in Ordine Crescente"));
    // At most 100 characters, counted as characters, not bytes.
    const QString longa = QStringLiteral("Resumo em ") + QString(120, QChar(0x00E7));
    QCOMPARE(TerceiraLinhaResumo(longa, QStringLiteral("P")), QString(100, QChar(0x00E7)));
}

// A form asked for a kind it does not print, or for no form, says so in
// the user's language.
void TstRelResumo::formaDeOutroTipo_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("outroTipo");
    QTest::addColumn<QString>("nenhuma");
    QTest::newRow("P") << "P" << "não imprime resumo do tipo 13" << "Nenhum formulário impresso";
    QTest::newRow("I") << "I" << "prints no summary of kind 13" << "No printed form";
    QTest::newRow("E") << "E" << "no imprime resúmenes del tipo 13" << "Ningún formulario impreso";
    QTest::newRow("F") << "F" << "n'imprime aucun résumé du type 13" << "Aucun formulaire imprimé";
    QTest::newRow("T") << "T" << "non stampa riepiloghi del tipo 13" << "Nessun modulo di stampa";
}

// Sets the global language, checks the two error texts and puts the language back. The same erro
// string takes both messages in turn.
void TstRelResumo::formaDeOutroTipo()
{
    QFETCH(QString, idioma);
    QFETCH(QString, outroTipo);
    QFETCH(QString, nenhuma);
    const QString antes = IdiomaAtual;
    IdiomaAtual = idioma;
    QString erro;
    // Form 4 prints kinds 4 and 5 in formas, not 13: no report, and the message ends with the kind
    // phrase in that language.
    QVERIFY(!MontaRelatorioResumo(F::RelResumoNaConsulta4, entrada(13), erro));
    QVERIFY2(erro.endsWith(outroTipo), qPrintable(erro));
    // With no form at all the message starts with the language's "no form" text.
    QVERIFY(!MontaRelatorioResumo(F::Nenhum, entrada(7), erro));
    QVERIFY2(erro.startsWith(nenhuma), qPrintable(erro));
    IdiomaAtual = antes;
}

void TstRelResumo::valoresNasColunas_data()
{
    // 12 forms × 2 amount sets × 5 languages makes 120 rows.
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("maiores");
    QTest::addColumn<QString>("idioma");
    const struct
    {
        const char *nome;
        F forma;
        int tipo;
    } formas[] = {{"123", F::ResumoNaConsulta123, 1},
                  {"4", F::RelResumoNaConsulta4, 4},
                  {"4 by category", F::RelResumoNaConsulta4, 5},
                  {"16", F::RelResumoNaConsulta16, 18},
                  {"10", F::RelResumoNaConsulta10SemSubtitulo, 15},
                  {"10 kind 17", F::RelResumoNaConsulta10SemSubtitulo, 17},
                  {"9 by category", F::RelResumoNaConsulta9ComSubtituloCategoria, 13},
                  {"9 by account", F::RelResumoNaConsulta9ComSubtituloConta, 14},
                  {"9 flat", F::RelResumoNaConsulta9SemSubtitulo, 13},
                  {"678 by date", F::RelResumoNaConsulta678ComSubtituloDia, 10},
                  {"678 by account", F::RelResumoNaConsulta678ComSubtitulo, 11},
                  {"678 flat", F::RelResumoNaConsulta678SemSubtitulo, 12}};
    // Row names read, e.g., "9 flat longest E" or "123 past a billion P".
    for (const auto &f : formas)
        for (bool maiores : {false, true})
            for (const char *idioma : {"P", "I", "E", "F", "T"})
                QTest::addRow("%s %s %s", f.nome, maiores ? "longest" : "past a billion", idioma)
                    << f.forma << f.tipo << maiores << QString::fromLatin1(idioma);
}

// Rows, group sums and totals past a billion, and down to the longest
// negative sums: each amount whole within its column, over no other text;
// and, with a subcategory range and a category range in the filter, the two
// range texts of the page header a blank's width apart at least, in every
// form and language.
void TstRelResumo::valoresNasColunas()
{
    // Fills every row with long amounts and the query with long totals, lays the form out, and
    // checks each page for overlapping ink. It then checks that the two range texts keep at least
    // a blank between them, and exactly one blank when the subcategory text had to move.
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(bool, maiores);
    QFETCH(QString, idioma);
    // Each row's amounts at the longest an entry gives or past it; their
    // sums past a billion, or near -999.999.999.999,99.
    QList<LinhaResumo> rs = linhas();
    const qint64 grande = maiores ? -33333333333333 : 99999999900;
    for (LinhaResumo &l : rs) {
        l.DEBITO = m(maiores ? -grande : 88888888800);
        l.CREDITO = m(maiores ? 0 : grande);
        // SALDO is recomputed from the new amounts, as in the sample rows, so balance sums stay
        // consistent with debits and credits.
        l.SALDO = *l.CREDITO - *l.DEBITO;
        l.SALDOMOV = m(maiores ? grande : 100153130140);
        l.SALDOEFE = m(maiores ? grande + 1 : -100153130140);
    }
    EntradaResumo e = entrada(tipo, idioma, QString(), rs);
    ConsultaAtual::Totais &t = e.contexto.totais;
    // Query totals set directly to the longest printable amounts, or past a billion, independent
    // of the rows' sums.
    t.debitosPeriodo = ConsultaTeste::valor(maiores ? 99999999999999 : 88888888800);
    t.creditosPeriodo = ConsultaTeste::valor(maiores ? 0 : 100668126200);
    t.saldoPeriodo = ConsultaTeste::valor(maiores ? -99999999999999 : 11779237400);
    auto form = forma(f, e);
    QVERIFY(form);
    Report &r = form->relatorio();
    const QList<ReportPage> ps = prepara(r);
    QVERIFY(!ps.isEmpty());
    guardaPdf(r);
    for (const ReportPage &p : ps) {
        // Sobreposicoes gets the right edge of the band area, margin plus band width, and returns
        // one line per clash; all are shown on failure.
        const QStringList falhas = TintaRelatorio::Sobreposicoes(p, margem() + r.bandWidth());
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        const ReportPrimitive *sub = p.find(QStringLiteral("qrlbl_SubCategoriaInicialFinal"));
        const ReportPrimitive *cat = p.find(QStringLiteral("qrlbl_CategoriaInicialFinal"));
        QVERIFY(sub && cat);
        // The test filter gives a subcategory range ending in 9 and a category range ending in 4,
        // as formas shows; this makes sure both texts are really printed.
        QVERIFY2(sub->text.contains(QLatin1Char('9')) && cat->text.contains(QLatin1Char('4')),
                 qPrintable(sub->text + QLatin1Char('|') + cat->text));
        // Tinta gives the ink box of a text, so the gap is measured between drawn glyphs, not
        // between item boxes.
        const QRectF a = TintaRelatorio::Tinta(*sub), b = TintaRelatorio::Tinta(*cat);
        const qreal branco = ReportMetrics::textWidth(sub->font, QStringLiteral(" "));
        const QString onde = QStringLiteral("\"%1\" from %2 to %3, \"%4\" from %5")
                                 .arg(sub->text)
                                 .arg(a.left() - margem())
                                 .arg(a.right() - margem())
                                 .arg(cat->text)
                                 .arg(b.left() - margem());
        // At least one blank's width in the subcategory text's font, minus 0.01 for rounding.
        QVERIFY2(b.left() - a.right() >= branco - 0.01, qPrintable(onde));
        // The subcategory text left at its place where that leaves the room,
        // else just a blank's width before the category text.
        const RelResumoTexts::FormaResumo *d = RelResumoTexts::FormaDoResumo(f);
        // The designed places are recomputed from the same context and form constants. If the
        // subcategory text is not at its place, it was moved, and then it must sit exactly one
        // blank before the category text.
        const FaixasPosicionadas lugar =
            PosicionaFaixas(e.contexto, ConstantesDaForma(d->classe), d->faixas, d->subCategoria, d->categoria);
        if (std::abs(sub->rect.left() - margem() - lugar.esquerdaSubCategoria) > 0.01)
            QVERIFY2(std::abs(b.left() - a.right() - branco) < 0.01, qPrintable(onde));
    }
}

void TstRelResumo::regraSobTitulos_data()
{
    // Rows for every form in FormasResumo and every kind 1 to 31 whose bit is set in its tipos, in
    // five languages, compact and designed: a form whose tipos has bit 13 set gets kind 13 rows.
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("palavra");
    for (const RelResumoTexts::FormaResumo &forma : RelResumoTexts::FormasResumo())
        for (int tipo = 1; tipo < 32; ++tipo)
            if (forma.tipos & (1u << tipo))
                for (const char *idioma : {"P", "I", "E", "F", "T"})
                    for (bool palavra : {false, true})
                        QTest::addRow("%s kind %d %s %s", forma.classe, tipo, idioma, palavra ? "design" : "compact")
                            << forma.forma << tipo << QString::fromLatin1(idioma) << palavra;
}

// The rule under the column titles, in the page header or in every group's
// header, runs below the titles' text (descenders and cedillas included),
// in every form, kind and language, with the header compacted or not.
void TstRelResumo::regraSobTitulos()
{
    // Builds each form, kind and language with all filter words cleared, or with one word, and
    // checks every rule under column titles against the texts above it.
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(bool, palavra);
    EntradaResumo e = entrada(tipo, idioma);
    // All lists are cleared so the compact rows have no word at all; the design rows put one word
    // in contendo.
    e.contexto.filtro.contendo.clear();
    e.contexto.filtro.ou.clear();
    e.contexto.filtro.exceto.clear();
    if (palavra)
        e.contexto.filtro.contendo = QStringList{QStringLiteral("pix")};
    auto form = forma(f, e);
    QVERIFY(form);
    const QList<ReportPage> ps = prepara(form->relatorio());
    const RelResumoTexts::FormaResumo *d = RelResumoTexts::FormaDoResumo(f);
    // QRShape3 is checked in the page header only when the form gives it a width; QRShape5 in each
    // group header of grouped forms.
    QList<std::pair<QString, QString>> regras; // band, rule
    if (d->shape3.largura > 0)
        regras.append({QStringLiteral("qba_Cabecalho"), QStringLiteral("QRShape3")});
    if (d->grupo)
        regras.append({QLatin1String(d->grupo), QStringLiteral("QRShape5")});
    // Every form has at least one of the two rules; an empty list would make the loops pass
    // without checking anything.
    QVERIFY(!regras.isEmpty());
    const ReportPage &p = ps.first();
    for (const auto &[banda, regra] : regras) {
        int vistas = 0;
        // Only the Fill primitive named after the band is used, so its rect gives the band's area
        // on the page.
        for (const ReportPrimitive *b : p.findAll(banda)) {
            if (b->kind != ReportPrimitive::Fill)
                continue;
            // Only lines of that rule inside the band's height count, so a rule is matched to its
            // own group header.
            for (const ReportPrimitive *l : p.findAll(regra)) {
                const qreal y = l->rect.top();
                if (l->kind != ReportPrimitive::Line || y < b->rect.top() || y > b->rect.bottom())
                    continue;
                ++vistas;
                // Every non-blank text from the band's top to above the rule must end, at top plus
                // its font's line height, no lower than the rule's upper pen edge.
                for (const ReportPrimitive &t : p.items) {
                    if (t.kind != ReportPrimitive::Text || t.text.trimmed().isEmpty() || t.rect.top() < b->rect.top() - 0.01
                        || t.rect.top() >= y)
                        continue;
                    const qreal fundo = t.rect.top() + ReportMetrics::lineHeight(t.font);
                    QVERIFY2(fundo <= y - l->penWidth / 2 + 1e-6,
                             qPrintable(QStringLiteral("%1 at %2 crosses %3 \"%4\" (from %5 to %6)")
                                            .arg(regra)
                                            .arg(y - b->rect.top())
                                            .arg(t.name, t.text)
                                            .arg(t.rect.top() - b->rect.top())
                                            .arg(fundo - b->rect.top())));
                }
            }
        }
        // At least one matching rule must have been seen per band, so a missing or misplaced rule
        // fails instead of passing silently.
        QVERIFY2(vistas > 0, qPrintable(regra));
    }
}

void TstRelResumo::regraSobUltimaLinha_data()
{
    // One row per form and each kind it prints, the same pairs as regraSobTitulos.
    QTest::addColumn<FormularioResumo>("f");
    QTest::addColumn<int>("tipo");
    for (const RelResumoTexts::FormaResumo &forma : RelResumoTexts::FormasResumo())
        for (int tipo = 1; tipo < 32; ++tipo)
            if (forma.tipos & (1u << tipo))
                QTest::addRow("%s kind %d", forma.classe, tipo) << forma.forma << tipo;
}

// The rule over the totals, drawn over the foot of the band printed before
// them (the last row, or the last group's footer), crosses none of its
// texts: it stays at its place where it clears them, else it runs just
// under the lowest of them (a cell the last row leaves empty counts, so the
// rule keeps one place whatever the row holds).
void TstRelResumo::regraSobUltimaLinha()
{
    // Lays out the sample rows, finds the rule over the totals on the last page, and checks that
    // it crosses no text above it. When it is off its designed place, it must sit exactly a text
    // spacing plus half a pen below the lowest text above it.
    QFETCH(FormularioResumo, f);
    QFETCH(int, tipo);
    auto form = forma(f, entrada(tipo));
    QVERIFY(form);
    Report &r = form->relatorio();
    const QList<ReportPage> ps = prepara(r);
    guardaPdf(r);
    const RelResumoTexts::FormaResumo *d = RelResumoTexts::FormaDoResumo(f);
    const ReportPage &p = ps.last();
    // The summary band starts 12 above its "Totais ->".
    const ReportPrimitive *totais = p.find(QStringLiteral("qrlbl_Totais"));
    QVERIFY(totais);
    // rodape is the summary band's top, the reference for the rule's designed place and for the
    // positions in the messages.
    const qreal rodape = totais->rect.top() - 12;
    const ReportPrimitive *l = p.find(QStringLiteral("QRShape6"));
    QVERIFY(l && l->kind == ReportPrimitive::Line);
    const qreal y = l->rect.top();
    // Designed place: the band's top plus shape6's top plus half its height, the line running
    // through the middle of its box.
    const qreal desenho = rodape + d->shape6.topo + d->shape6.altura / 2.0;
    const auto onde = [&](qreal v) { return QString::number(v - rodape); };
    qreal fundo = -1e9; // where the lowest text above the rule ends, one of the row's empty cells included
    // Every text above the rule, blank or not, lowers fundo. Only non-blank texts that overlap the
    // rule sideways are checked for crossing it.
    for (const ReportPrimitive &t : p.items) {
        if (t.kind != ReportPrimitive::Text || t.rect.top() >= y)
            continue;
        const QRectF tinta = TintaRelatorio::Tinta(t);
        fundo = qMax(fundo, tinta.bottom());
        if (t.text.trimmed().isEmpty() || tinta.right() <= l->rect.left() || tinta.left() >= l->rect.right())
            continue;
        QVERIFY2(tinta.bottom() <= y - l->penWidth / 2 + 1e-6,
                 qPrintable(QStringLiteral("the rule at %1 crosses %2 \"%3\" (from %4 to %5)")
                                .arg(onde(y), t.name, t.text, onde(tinta.top()), onde(tinta.bottom()))));
    }
    // Moved only as far as it must.
    if (std::abs(y - desenho) > 0.01)
        QVERIFY2(std::abs(y - (fundo + EspacoSobTexto + l->penWidth / 2)) < 0.01,
                 qPrintable(QStringLiteral("the rule at %1, its place %2, the lowest text ends at %3")
                                .arg(onde(y), onde(desenho), onde(fundo))));
}

// Creates the application object and runs every private slot above with its data rows.
QTEST_MAIN(TstRelResumo)
#include "tst_relresumo.moc"
