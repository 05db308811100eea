// The period listing and the planned-versus-realised comparison laid out
// without a window from a snapshot of the current query: read back through
// pdftotext and through the laid-out pages (both passes, shading, markers,
// the summary band's variants, compaction, the comparison's counting rule),
// and the comparison's previous balances for each way the last query ran,
// on a fresh database.

#include "consultateste.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "periodquery/listagemperiodo.h"
#include "platform/report/reportmetrics.h"
#include "reports/quadrorelatorio.h"
#include "reports/relmovimentoconsultaperiodo.h"
#include "reports/relmovimentoprevistorealizado.h"
#include "tests/helpers/modulodados.h"
#include "tests/receipts/pdfteste.h"
#include "tests/support/tintarelatorio.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the page margin in report units; every expected position below is the measured
// coordinate minus this value, so the numbers in the tests are offsets from it.
qreal margem()
{
    return Report::fromMm(10);
}

// Blanks as one; pdftotext may close the gap in "/ N" after the page number.
QString normaliza(QString s)
{
    // Collapses any run of whitespace, including the line breaks and column padding that "-layout"
    // produces, into one space so expected phrases can be matched as plain substrings.
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Puts back the space after the slash before a digit, so "Página 1 /1" becomes "Página 1 / 1"
    // and matches the expected "Página 1 / 1" either way.
    s.replace(QRegularExpression(QStringLiteral(" /(\\d)")), QStringLiteral(" / \\1"));
    return s.trimmed();
}

// Lays the report out and returns its pages; the tests call this instead of pages() when they need
// the layout to run first.
QList<ReportPage> prepara(Report &r)
{
    // prepare() must run before pages() is read. Its result, turned into text by TextoPaginas, is
    // stored in the global TextoTotalPaginas before the pages are taken, so the "n / N" total is
    // in place.
    TextoTotalPaginas = TextoPaginas(r.prepare());
    return r.pages();
}

// Both passes give the same pages: texts, places and colours.
void mesmasPaginas(const QList<ReportPage> &a, const QList<ReportPage> &b)
{
    // Compares page by page and then item by item in the same order. It assumes both lists hold
    // their items in the same sequence, so a reordering alone would fail the check.
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i].texts(), b[i].texts());
        QCOMPARE(a[i].items.size(), b[i].items.size());
        for (int j = 0; j < a[i].items.size(); ++j) {
            QCOMPARE(a[i].items[j].rect, b[i].items[j].rect);
            QCOMPARE(a[i].items[j].color, b[i].items[j].color);
        }
    }
}

// Builds n rows by cycling through the four sample rows of ConsultaTeste::linhas(). For example, n
// = 6 gives rows 0, 1, 2, 3, 0, 1. Enough rows to span several pages can be made without new data.
QList<ConsultaTeste::Linha> muitasLinhas(int n)
{
    QList<ConsultaTeste::Linha> l;
    for (int i = 0; i < n; ++i) {
        // The index wraps modulo 4, so linhas() must hold at least four rows or at() goes out of
        // range.
        ConsultaTeste::Linha x = ConsultaTeste::linhas().at(i % 4);
        l << x;
    }
    return l;
}

// The printed texts of an item on a page, in layout order.
QStringList textos(const ReportPage &p, const QString &nome)
{
    QStringList r;
    for (const ReportPrimitive *x : p.findAll(nome))
        r << x->text;
    return r;
}

} // namespace

// Qt Test class. Each private slot is one test, and each slot ending in _data feeds rows to the
// slot of the same name without the suffix. Qt runs init() before every test function.
class TstRelPeriodo : public QObject
{
    Q_OBJECT

private:
    // Holds the PDFs the pdftotext tests write. The folder and its files go when the test object
    // is destroyed.
    QTemporaryDir m_pasta;

private slots:
    // LinhaRelatorio is a shared global that reports change. It is reset before each test so the
    // checks that expect 1 afterwards do not depend on which test ran before.
    void init() { LinhaRelatorio = 0; }
    void listagemPdf();
    void listagemPaginas();
    void sombreamentoEMarcadores();
    void rodapeListagem_data();
    void rodapeListagem();
    void rodapeListagemLegivel_data();
    void rodapeListagemLegivel();
    void listagemIngles();
    void descricaoLongaNaColuna_data();
    void descricaoLongaNaColuna();
    void valoresNasColunas_data();
    void valoresNasColunas();
    void comparativoPdf();
    void comparativoContagem();
    void compactacao_data();
    void compactacao();
    void comparativoIngles();
    void saldosAnteriores_data();
    void saldosAnteriores();
};

// Prints the listing of the sample query to a PDF, reads it back as text and looks for every
// expected heading, row, total and footer phrase. It also checks the report title and that
// LinhaRelatorio ends at 1.
void TstRelPeriodo::listagemPdf()
{
    const ConsultaImpressa c = ConsultaTeste::impressa();
    TfrmRelMovimentoConsultaPeriodo f(c);
    // "-layout" keeps each printed row's columns on one text line, so a whole row such as date,
    // codes, description and amounts can be matched as one string after normaliza.
    const QString texto = normaliza(
        PdfParaTexto(f.qrp_RelMovimentoConsultaPeriodo, m_pasta.filePath(QStringLiteral("listagem.pdf")), {QStringLiteral("-layout")}));
    for (const char *esperado :
         {"FAMILIA SILVA", "Página 1 / 1", "Relatório de Lançamentos de 01/03/2024 à 31/03/2024",
          "Com Saldo Anterior - Data Movimento - Valor Realizado - Não Considera Não Baixados No Saldo Atual",
          "Ordem Crescente de Data", "Conta 3 à 8", "Saldo Anterior 100,00", "Subcateg.", "Descrição do Lançamento",
          "Baixado", "01/03/2024 3 7 ALUGUEL LOJA 210,00 310,00", "10/03/2024 10 2 O'BRIEN 50%_OFF 40,00 270,00",
          "15/03/2024 9 7 MERCADO 55,55 270,00", "Lançamentos 4", "Débitos Período 40,00", "Créditos Período 280,00",
          "Saldo Período 240,00", "Saldo Atual 340,00", "VELMORA - Versão 2.72.00 - Impresso em : 10/05/2026 10:00:05"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    // No word typed: the word labels print nothing.
    QVERIFY(!texto.contains(QStringLiteral("Contendo")));
    // The title belongs to the Report object, not to the page text, so it is checked directly
    // rather than through pdftotext.
    QCOMPARE(f.qrp_RelMovimentoConsultaPeriodo.title, QStringLiteral("Movimento Consulta por Período"));
    QCOMPARE(LinhaRelatorio, 1);
}

// The report is built once and read twice. prepara lays it out, and a later pages() call must
// return the identical pages.
void TstRelPeriodo::listagemPaginas()
{
    // 120 rows: several pages, "n / N" on each, the same pages twice; the
    // effective-date basis prints MOV_DATEFE.
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.porDataMovimento = false;
    const ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("P"), filtro, muitasLinhas(120));
    TfrmRelMovimentoConsultaPeriodo f(c);
    Report &r = f.qrp_RelMovimentoConsultaPeriodo;
    LinhaRelatorio = 6; // left by another report
    const QList<ReportPage> primeira = prepara(r);
    QVERIFY(primeira.size() >= 3);
    // A second read, with no new prepare, must give the same pages as the first. mesmasPaginas
    // compares texts, rectangles and colours.
    const QList<ReportPage> segunda = r.pages();
    mesmasPaginas(primeira, segunda);
    // The total page count printed on each page is the text TextoPaginas makes from the real page
    // count, as prepara stored it.
    const QString total = TextoPaginas(primeira.size());
    for (const ReportPage &p : segunda) {
        // Each page's number field must show that page's own number, and the total field on every
        // page must show the same total.
        QCOMPARE(p.find(QStringLiteral("qsd_Pagina"))->text, QString::number(p.number));
        QCOMPARE(p.find(QStringLiteral("qrlbl_Qtdpag"))->text, total);
    }
    // Reads the first two printed dates of the first page. With porDataMovimento off, they must be
    // the effective-date values expected here, not the movement dates.
    QCOMPARE(textos(segunda.first(), QStringLiteral("qrdbt_DataMovimento")).mid(0, 2),
             (QStringList{"02/03/2024", "28/02/2024"}));
    // LinhaRelatorio was set to 6 before preparing; ending at 1 shows the report sets it itself
    // rather than continuing from a prior value.
    QCOMPARE(LinhaRelatorio, 1);
}

// Checks on the one-page sample listing: the alternating row shading, on which rows the image and
// posted markers appear, where the painted posted marker sits, and the colours and texts of the
// debit column.
void TstRelPeriodo::sombreamentoEMarcadores()
{
    const ConsultaImpressa c = ConsultaTeste::impressa();
    TfrmRelMovimentoConsultaPeriodo f(c);
    const QList<ReportPage> paginas = prepara(f.qrp_RelMovimentoConsultaPeriodo);
    QCOMPARE(paginas.size(), 1);
    const ReportPage &p = paginas.first();
    QList<QColor> cores;
    QList<qreal> linhas;
    // Collects each detail band's fill and top edge in layout order. The tops are used below to
    // tell which row a marker belongs to.
    for (const ReportPrimitive *x : p.findAll(QStringLiteral("qrb_Detalhe"))) {
        cores << x->fill;
        linhas << x->rect.top();
    }
    // Four rows alternate odd, even, odd, even, starting with the odd colour on the first row.
    QCOMPARE(cores, (QList<QColor>{CorLinhaImpar, CorLinhaPar, CorLinhaImpar, CorLinhaPar}));
    // Scans the band tops from the last one up and returns the first row whose top is not more
    // than 1 unit below the item's top, so the item belongs to the row it starts in. It returns -1
    // when the item lies above every row.
    const auto linhaDe = [&](const ReportPrimitive *x) {
        for (int i = linhas.size() - 1; i >= 0; --i)
            if (x->rect.top() >= linhas[i] - 1)
                return i;
        return -1;
    };
    const auto linhasDe = [&](const char *nome) {
        QList<int> r;
        for (const ReportPrimitive *x : p.findAll(QLatin1String(nome)))
            r << linhaDe(x);
        return r;
    };
    // The image marker only on the entry with pictures; the posted marker
    // matches the row's ground and is missing on the not-posted entry.
    QCOMPARE(linhasDe("qri_Imagem"), QList<int>{1});
    // Row 0 carries the unpainted posted marker and rows 1 and 3 carry the painted one. Row 2, the
    // not-posted entry, has neither.
    QCOMPARE(linhasDe("qri_BaixadoSemPintar"), (QList<int>{0}));
    QCOMPARE(linhasDe("qri_BaixadoPintado"), (QList<int>{1, 3}));
    for (const ReportPrimitive *x : p.findAll(QStringLiteral("qri_BaixadoPintado")))
        QCOMPARE(x->rect.left(), margem() + 725);
    // Debits red, credits blue, balances by sign.
    QCOMPARE(p.find(QStringLiteral("qrdbt_Debito"))->color, CorVermelha);
    QCOMPARE(p.find(QStringLiteral("qrdbt_Credito"))->color, CorAzul);
    // The debit column prints an empty text on the credit rows, 0 and 3, and the amount on the
    // debit rows.
    QCOMPARE(textos(p, QStringLiteral("qrdbt_Debito")), (QStringList{"", "40,00", "55,55", ""}));
}

// Two footer layouts: with a previous balance, and without one where the period balance is absent.
// Each row gives the expected right edges of the debit and credit values and the left edge of the
// debit caption, measured from the margin.
void TstRelPeriodo::rodapeListagem_data()
{
    QTest::addColumn<bool>("comSaldo");
    QTest::addColumn<int>("bordaDebitos");
    QTest::addColumn<int>("bordaCreditos");
    QTest::addColumn<int>("esquerdaDebitos");
    QTest::newRow("com saldo anterior") << true << 336 << 582 << 129;
    // The credits end before "Saldo Atual" (837), not under it.
    QTest::newRow("sem saldo anterior") << false << 599 << 833 << 430;
}

// Checks the footer positions, padding, colour and font on the last page. The report is prepared
// once and then read again, and both reads are checked.
void TstRelPeriodo::rodapeListagem()
{
    QFETCH(bool, comSaldo);
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.comSaldoAnterior = comSaldo;
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("P"), filtro);
    // A negative current balance of -1234567 cents is put in so the test can check both the red
    // colour and the grouped text "-12.345,67".
    c.contexto.totais.saldoAtual = ConsultaTeste::valor(-1234567);
    TfrmRelMovimentoConsultaPeriodo f(c);
    // Pass 0 lays the report out through prepara; pass 1 only rereads pages(), so the footer must
    // come out the same without a new prepare.
    for (int passo = 0; passo < 2; ++passo) {
        const QList<ReportPage> paginas = passo == 0 ? prepara(f.qrp_RelMovimentoConsultaPeriodo)
                                                     : f.qrp_RelMovimentoConsultaPeriodo.pages();
        const ReportPage &p = paginas.last();
        const ReportPrimitive *debitos = p.find(QStringLiteral("qrlbl_DebitosPeriodoValor"));
        const ReportPrimitive *creditos = p.find(QStringLiteral("qrlbl_CreditosPeriodoValor"));
        QVERIFY(debitos && creditos);
        QTEST(qRound(debitos->rect.right() - margem()), "bordaDebitos");
        QTEST(qRound(creditos->rect.right() - margem()), "bordaCreditos");
        QTEST(qRound(p.find(QStringLiteral("qrlbl_DebitosPeriodo"))->rect.left() - margem()), "esquerdaDebitos");
        // The period-balance value exists on the page exactly when the previous-balance option is
        // on.
        QCOMPARE(p.find(QStringLiteral("qrlbl_SaldoPeriodoValor")) != nullptr, comSaldo);
        // Padded on the left for the fixed-pitch font: 14 and 15 characters.
        QCOMPARE(debitos->text, QStringLiteral("         40,00"));
        const ReportPrimitive *atual = p.find(QStringLiteral("qrlbl_SaldoAtualValor"));
        // -12.345,67 is 10 characters, and five spaces in front make the 15-character width this
        // value is padded to.
        QCOMPARE(atual->text, QStringLiteral("     -12.345,67"));
        QCOMPARE(atual->color, CorVermelha);
        QCOMPARE(atual->font.family(), Report::monospaceFont().family());
    }
}

// 5 languages × with or without previous balance × short or very long values gives 20 rows.
void TstRelPeriodo::rodapeListagemLegivel_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("comSaldo");
    QTest::addColumn<bool>("longos");
    for (const char *idioma : {"P", "I", "E", "F", "T"})
        for (bool comSaldo : {true, false})
            for (bool longos : {false, true})
                QTest::addRow("%s %s %s", idioma, comSaldo ? "com saldo" : "sem saldo", longos ? "longos" : "curtos")
                    << QString::fromLatin1(idioma) << comSaldo << longos;
}

// The totals line, with and without a previous balance: the entry count,
// every caption and value whole and clear of the others and inside the
// band; each value ends within its box (a very long one drawn smaller), a
// short one at its size.
void TstRelPeriodo::rodapeListagemLegivel()
{
    QFETCH(QString, idioma);
    QFETCH(bool, comSaldo);
    QFETCH(bool, longos);
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.comSaldoAnterior = comSaldo;
    ConsultaImpressa c = ConsultaTeste::impressa(idioma, filtro);
    ConsultaAtual::Totais &t = c.contexto.totais;
    if (longos) {
        t.debitosPeriodo = t.creditosPeriodo = ConsultaTeste::valor(99999999999999);
        t.saldoPeriodo = t.saldoAtual = ConsultaTeste::valor(-99999999999999);
        t.quantidade = 9999999;
    }
    TfrmRelMovimentoConsultaPeriodo f(c);
    Report &r = f.qrp_RelMovimentoConsultaPeriodo;
    // The totals band is checked on the last page only.
    const ReportPage p = prepara(r).last();
    QList<std::pair<const char *, QString>> valores{{"qrlbl_DebitosPeriodoValor", t.debitosPeriodo.texto},
                                                    {"qrlbl_CreditosPeriodoValor", t.creditosPeriodo.texto},
                                                    {"qrlbl_SaldoAtualValor", t.saldoAtual.texto}};
    QStringList nomes{"qrlbl_Lancamentos", "qrlbl_DebitosPeriodo", "qrlbl_CreditosPeriodo", "qrlbl_SaldoAtual",
                      "qlbl_Impressoem"};
    if (comSaldo) {
        valores.append({"qrlbl_SaldoPeriodoValor", t.saldoPeriodo.texto});
        nomes << QStringLiteral("qrlbl_SaldoPeriodo");
    }
    // For each value, the printed text without its padding must equal the formatted total. The
    // drawn ink must stay within the item's box, with 0.01 units of tolerance for rounding.
    for (const auto &[nome, texto] : valores) {
        nomes << QLatin1String(nome);
        const ReportPrimitive *v = p.find(QLatin1String(nome));
        QVERIFY2(v, nome);
        QCOMPARE(v->text.trimmed(), texto);
        // TintaRelatorio::Tinta gives the extent actually drawn, which can differ from the item's
        // box when the text is right-aligned or scaled down.
        const QRectF tinta = TintaRelatorio::Tinta(*v);
        QVERIFY2(tinta.left() >= v->rect.left() - 0.01 && tinta.right() <= v->rect.right() + 0.01,
                 qPrintable(QStringLiteral("%1 \"%2\" from %3 to %4 in a box from %5 to %6")
                                .arg(QLatin1String(nome), v->text)
                                .arg(tinta.left() - margem())
                                .arg(tinta.right() - margem())
                                .arg(v->rect.left() - margem())
                                .arg(v->rect.right() - margem())));
        // Short values must keep the 10-point size. Long ones are allowed a smaller size as long
        // as the ink fits, so the size is not checked for them.
        if (!longos)
            QCOMPARE(v->font.pointSizeF(), 10.0);
    }
    // Every caption and value named above must be on the page. The value names were added to nomes
    // in the loop above so the overlap check covers them too.
    for (const QString &nome : nomes)
        QVERIFY2(p.find(nome), qPrintable(nome));
    // The entry-count label ends with the count itself, whatever caption the language puts before
    // it.
    QVERIFY(p.find(QStringLiteral("qrlbl_Lancamentos"))->text.endsWith(QString::number(t.quantidade)));
    // Checks the named items against each other and against the band's right edge, margin plus
    // bandWidth(). The result lists one message per failure, so an empty list means no overlap and
    // no overflow.
    const QStringList falhas = TintaRelatorio::Sobreposicoes(p, margem() + r.bandWidth(), nomes);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
}

// The listing in English: translated captions, their positions, the title and the report title.
void TstRelPeriodo::listagemIngles()
{
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("I"));
    TfrmRelMovimentoConsultaPeriodo f(c);
    const ReportPage p = prepara(f.qrp_RelMovimentoConsultaPeriodo).first();
    // The two leading spaces are part of the expected English caption.
    QCOMPARE(p.find(QStringLiteral("qlbl_Pagina"))->text, QStringLiteral("  Page"));
    QCOMPARE(p.find(QStringLiteral("QRLabel2"))->text, QStringLiteral("Paid / Received"));
    QCOMPARE(qRound(p.find(QStringLiteral("QRLabel2"))->rect.left() - margem()), 675);
    QCOMPARE(p.find(QStringLiteral("QRLabel1"))->text, QStringLiteral("Balance"));
    QCOMPARE(qRound(p.find(QStringLiteral("QRLabel1"))->rect.left() - margem()), 990);
    QCOMPARE(p.find(QStringLiteral("qrlbl_SaldoAtual"))->text, QStringLiteral("Current Balance"));
    QCOMPARE(p.find(QStringLiteral("qlbl_TituloRelatorio"))->text,
             QStringLiteral("Transactions Report for 01/03/2024 to 31/03/2024"));
    // The previous balance right-aligned by its length: 1040 - 6 x 6.
    QCOMPARE(qRound(p.find(QStringLiteral("qrlbl_SaldoAnteriorValor"))->rect.left() - margem()), 1040 - 36);
    QCOMPARE(f.qrp_RelMovimentoConsultaPeriodo.title, QStringLiteral("Report Transactions"));
}

// For both the listing and the comparison: a long Portuguese sentence, one unbroken word of 100
// 'W's that must be split inside the word, and a long English sentence. A last comparison row uses
// the 52-character description described below.
void TstRelPeriodo::descricaoLongaNaColuna_data()
{
    QTest::addColumn<bool>("comparativo");
    QTest::addColumn<QByteArray>("descricao");
    QTest::addColumn<QString>("idioma");
    for (bool comparativo : {false, true}) {
        const char *forma = comparativo ? "comparison" : "listing";
        // A hundred characters, the most the entry holds.
        QTest::addRow("%s words", forma)
            << comparativo
            << QByteArray("PIX RECEBIDO DE FULANO DA SILVA REFERENTE AO PAGAMENTO DA PARCELA 3 DO "
                          "CONTRATO 2024/0017 ÁGUA")
            << QStringLiteral("P");
        // QByteArray(100, 'W') has no spaces, so the wrap has to break inside the word.
        QTest::addRow("%s one word", forma) << comparativo << QByteArray(100, 'W') << QStringLiteral("P");
        QTest::addRow("%s english", forma)
            << comparativo
            << QByteArray("TRANSFER RECEIVED FROM A VERY LONG NAMED COMPANY LIMITED FOR THE INVOICES 17, "
                          "18 AND 19 OF MAY")
            << QStringLiteral("I");
    }
    // The comparison's 52 characters that ran under the posted marker.
    QTest::newRow("comparison fee") << true << QByteArray("PAGAMENTO DA PARCELA 3 DO CONTRATO 2024/0017 MENSALIDADE ZZTE")
                                    << QStringLiteral("P");
}

// A description wider than its column goes on in lines inside it: none of
// it runs over the posted marker or the amounts, it prints whole (the
// comparison its first 52 characters), and the next row starts under its
// last line.
void TstRelPeriodo::descricaoLongaNaColuna()
{
    // The same long description is put on a credit row and a debit row, and both report forms are
    // built from the same query. Only the chosen form is prepared and checked.
    QFETCH(bool, comparativo);
    QFETCH(QByteArray, descricao);
    QFETCH(QString, idioma);
    QList<ConsultaTeste::Linha> dados = ConsultaTeste::linhas();
    // desc takes a pointer into descricao, which stays alive until the end of this function.
    dados[0].desc = descricao.constData();  // a credit of 210,00
    dados[2].desc = descricao.constData();  // a debit of 55,55
    const ConsultaImpressa c = ConsultaTeste::impressa(idioma, ConsultaTeste::filtro(), dados);
    TfrmRelMovimentoConsultaPeriodo listagem(c);
    Tfrm_RelMovimentoPrevistoRealizado comparacao(c);
    Report &r = comparativo ? comparacao.qrp_RelMovimentoPrevistoRealizado : listagem.qrp_RelMovimentoConsultaPeriodo;
    const QList<ReportPage> paginas = prepara(r);
    QCOMPARE(paginas.size(), 1);
    const ReportPage &p = paginas.first();
    // A wrapped description shows up as several description items, one per printed line. The
    // detail bands give each row's vertical extent.
    const QList<const ReportPrimitive *> linhas = p.findAll(QStringLiteral("qrdbt_DescricaoMovimento"));
    QList<const ReportPrimitive *> faixas = p.findAll(QStringLiteral("qrb_Detalhe"));
    QCOMPARE(faixas.size(), 4);
    // The right edge the description may not pass differs between the two reports, so it is taken
    // from the matching constant.
    const qreal borda = margem() + (comparativo ? BordaDescricaoComparativo : BordaDescricaoListagem);
    QStringList primeira;
    for (const ReportPrimitive *x : linhas) {
        // Two checks per line: the box must end by the edge, and the measured text width from the
        // box's left must too, with 0.5 of slack for measurement rounding.
        QVERIFY2(x->rect.right() <= borda + 0.01, qPrintable(x->text));
        QVERIFY2(x->rect.left() + ReportMetrics::textWidth(x->font, x->text) <= borda + 0.5, qPrintable(x->text));
        // Lines starting above the second band's top belong to the first row, the credit of
        // 210,00, whose text is rebuilt below.
        if (x->rect.top() < faixas[1]->rect.top() - 0.01)
            primeira << x->text;
    }
    // At least two lines show the first row's description actually wrapped rather than being cut
    // or squeezed onto one line.
    QVERIFY(primeira.size() >= 2);
    QString impressa = QString::fromUtf8(descricao);
    // The comparison prints only the first 52 characters of a description, so the expectation is
    // cut to match.
    if (comparativo)
        impressa.truncate(52);
    // Spaces are removed on both sides before comparing, because a wrap may drop or move the space
    // at a break. Every other character must be present and in order.
    QCOMPARE(primeira.join(QString()).remove(QLatin1Char(' ')), impressa.remove(QLatin1Char(' ')));
    // The amounts, the balances and the posted markers lie right of it.
    const QStringList direita =
        comparativo ? QStringList{"qrlbl_DebitoPrevisto", "qrlbl_CreditoPrevisto", "qrlbl_SaldoPrevisto",
                                  "qrlbl_DebitoRealizado", "qrlbl_CreditoRealizado", "qrlbl_SaldoRealizado",
                                  "qri_BaixadoSemPintar", "qri_BaixadoPintado"}
                    : QStringList{"qrdbt_Debito", "qrdbt_Credito", "qrdbt_SALATU", "qri_BaixadoSemPintar",
                                  "qri_BaixadoPintado"};
    for (const QString &nome : direita)
        for (const ReportPrimitive *x : p.findAll(nome)) {
            // For an image the visible left edge is its box's left. For a right-aligned amount it
            // is the box's right minus the text's width, so a wide box with short text is not
            // counted as overlapping.
            const qreal esquerda = x->kind == ReportPrimitive::Image
                                       ? x->rect.left()
                                       : x->rect.right() - ReportMetrics::textWidth(x->font, x->text);
            QVERIFY2(esquerda >= borda, qPrintable(nome));
        }
    // The first row's credit still prints its full 210,00 beside the wrapped description.
    QCOMPARE(textos(p, QLatin1String(comparativo ? "qrlbl_CreditoRealizado" : "qrdbt_Credito")).first(),
             QStringLiteral("210,00"));
    // The row grew to hold its lines; the next starts below the last.
    qreal fundo = 0;
    // The lowest bottom among the first row's description lines gives how far the wrapped text
    // reaches.
    for (const ReportPrimitive *x : linhas)
        if (x->rect.top() < faixas[1]->rect.top() - 0.01)
            fundo = std::max(fundo, x->rect.bottom());
    // The first band must reach at least to that bottom and the second band must start no higher,
    // so no line of the first row falls into the next row.
    QVERIFY(faixas[0]->rect.bottom() >= fundo - 0.01);
    QVERIFY(faixas[1]->rect.top() >= fundo - 0.01);
    // A short description keeps one line of the row's height.
    QCOMPARE(textos(p, QStringLiteral("qrdbt_DescricaoMovimento")).count(QStringLiteral("O'BRIEN 50%_OFF")), 1);
    // The third row has the short description. Its band height must equal that of the fourth row,
    // whose description is unchanged, so only rows that wrap grow.
    QCOMPARE(faixas[1]->rect.height(), faixas[3]->rect.height());
}

// 2 forms × 3 amount cases × 5 languages × with or without previous balance gives 60 rows.
void TstRelPeriodo::valoresNasColunas_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("comSaldoAnterior");
    for (const char *forma : {"listagem", "comparativo"})
        for (const char *caso : {"pequenos", "bilhao", "maiores"})
            for (const char *idioma : {"P", "I", "E", "F", "T"})
                for (bool comSaldo : {true, false})
                    QTest::addRow("%s %s %s %s", forma, caso, idioma, comSaldo ? "com saldo" : "sem saldo")
                        << QString::fromLatin1(forma) << QString::fromLatin1(caso) << QString::fromLatin1(idioma)
                        << comSaldo;
}

// Every amount, the small ones, sums and balances past a billion and the
// longest negative ones, prints whole within its column: no text runs over
// another or over a marker, nor past the band, and a long description
// keeps clear of the posted marker and the amounts.
void TstRelPeriodo::valoresNasColunas()
{
    // Builds data whose running balances, period totals and current balance are computed here from
    // the rows. It then checks that no text on the single page overlaps another or passes the
    // band, and that the last balance and the long description print whole.
    QFETCH(QString, forma);
    QFETCH(QString, caso);
    QFETCH(QString, idioma);
    QFETCH(bool, comSaldoAnterior);
    using L = ConsultaTeste::Linha;
    const char *longa = "PAGAMENTO DA PARCELA 3 DO CONTRATO 2024/0017 MENSALIDADE ZZTE";
    // The previous balance in cents, 100,00, used only when the previous-balance option is on.
    qint64 anterior = 10000;
    QList<L> dados = ConsultaTeste::linhas();
    if (caso == QLatin1String("bilhao")) {
        // A credit of 999.999.999,00 takes the balance past a billion.
        anterior = 153130240;
        dados = {{QDate(2024, 3, 1), QDate(2024, 3, 1), 3, 7, "MENSALIDADE", 99999999900, 99999999900, "C", "S", 0, false},
                 {QDate(2024, 3, 10), QDate(2024, 3, 10), 10, 2, longa, 88888888800, 88888888800, "D", "S", 0, true},
                 {QDate(2024, 3, 15), QDate(2024, 3, 15), 9, 7, "VENDA", 668126300, 668126300, "C", "S", 0, false}};
    } else if (caso == QLatin1String("maiores")) {
        // Down to the longest negative balance, -999.999.999.999,99.
        anterior = -99911111111100;
        dados = {{QDate(2024, 3, 1), QDate(2024, 3, 1), 3, 7, longa, 99999999900, 99999999900, "C", "S", 0, false},
                 {QDate(2024, 3, 10), QDate(2024, 3, 10), 10, 2, "ALUGUEL", 88888888800, 88888888800, "D", "S", 0, true},
                 {QDate(2024, 3, 15), QDate(2024, 3, 15), 9, 7, longa, 99999999999, 99999999999, "D", "S", 0, false}};
    } else {
        // In the small case the third sample row gets the long description. The other rows and
        // amounts stay as ConsultaTeste gives them.
        dados[2].desc = longa;
    }
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.comSaldoAnterior = comSaldoAnterior;
    // With not-posted entries counted, every row moves the balance, which matches the running sum
    // computed below.
    filtro.naoBaixadosNoSaldoAtual = true;
    // Starts from the previous balance only when the option is on, and from 0 otherwise, as the
    // report would.
    qint64 saldo = comSaldoAnterior ? anterior : 0, creditos = 0, debitos = 0;
    for (L &l : dados) {
        const bool credito = qstrcmp(l.dc, "C") == 0;
        (credito ? creditos : debitos) += l.rea;
        saldo += credito ? l.rea : -l.rea;
        // Each row gets the running balance after it: credits add the realised value and debits
        // subtract it.
        l.saldo = saldo;
    }
    ConsultaImpressa c = ConsultaTeste::impressa(idioma, filtro, dados);
    ConsultaAtual::Totais &t = c.contexto.totais;
    // The summary totals are set to the same sums, so the footer and the last row's balance must
    // agree.
    t.saldoAnterior = ConsultaTeste::valor(comSaldoAnterior ? anterior : 0);
    t.creditosPeriodo = ConsultaTeste::valor(creditos);
    t.debitosPeriodo = ConsultaTeste::valor(debitos);
    t.saldoPeriodo = ConsultaTeste::valor(creditos - debitos);
    t.saldoAtual = ConsultaTeste::valor(saldo);
    // The comparison reads its previous balances from saldos. All three are set to the same start
    // so its running balances match those computed above.
    c.saldos.previsto = c.saldos.realizado = c.saldos.outro = comSaldoAnterior ? anterior : 0;

    // Only one of the two forms is built; r points into whichever one is, and that owner stays
    // alive until the function returns.
    std::unique_ptr<TfrmRelMovimentoConsultaPeriodo> listagem;
    std::unique_ptr<Tfrm_RelMovimentoPrevistoRealizado> comparativo;
    Report *r = nullptr;
    if (forma == QLatin1String("listagem")) {
        listagem = std::make_unique<TfrmRelMovimentoConsultaPeriodo>(c);
        r = &listagem->qrp_RelMovimentoConsultaPeriodo;
    } else {
        comparativo = std::make_unique<Tfrm_RelMovimentoPrevistoRealizado>(c);
        r = &comparativo->qrp_RelMovimentoPrevistoRealizado;
    }
    const QList<ReportPage> paginas = prepara(*r);
    QCOMPARE(paginas.size(), 1);
    // When KRV_PDFS is set, each row's page is also saved as a PDF in that folder. It is named
    // after the data tag with spaces turned into hyphens, for a visual check. Any error text from
    // the save is not checked.
    if (qEnvironmentVariableIsSet("KRV_PDFS")) {
        const QString pasta = qEnvironmentVariable("KRV_PDFS");
        QDir().mkpath(pasta);
        QString erro;
        ReportExport::save(*r, ReportFormat::Pdf,
                           QDir(pasta).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')
                                                + QStringLiteral(".pdf")),
                           &erro);
    }
    const ReportPage &p = paginas.first();
    // Called without a list of names, so it checks the items on the page as a whole against each
    // other and against the band's right edge.
    const QStringList falhas = TintaRelatorio::Sobreposicoes(p, margem() + r->bandWidth());
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // Each value whole: the running balance after the last row and the
    // current balance read in full.
    const QString ultimo = Money::fromCents(saldo).toString(Money::Grouped);
    const QStringList textos = p.texts();
    // The value must appear at least twice: once as the last row's running balance and once as the
    // current balance. A truncated or scaled text would fail the exact match.
    QVERIFY2(std::count_if(textos.cbegin(), textos.cend(), [&](const QString &x) { return x.trimmed() == ultimo; })
                 >= 2,
             qPrintable(ultimo));
    // The description whole: the comparison's first 52 characters.
    QStringList descricao;
    for (const ReportPrimitive *x : p.findAll(QStringLiteral("qrdbt_DescricaoMovimento")))
        descricao << x->text;
    // The comparison prints only the description's first 52 characters. The joined lines must
    // contain the expected text once spaces are removed.
    const QString esperada = forma == QLatin1String("listagem") ? QString::fromLatin1(longa)
                                                                 : QString::fromLatin1(longa).left(52);
    QVERIFY2(descricao.join(QString()).remove(QLatin1Char(' ')).contains(QString(esperada).remove(QLatin1Char(' '))),
             qPrintable(descricao.join(QLatin1Char('|'))));
}

// Prints the planned-versus-realised comparison to a PDF and reads it back through pdftotext: the
// title, both previous balances, two full rows with planned and realised amounts and balances, the
// entry count, and the totals line.
void TstRelPeriodo::comparativoPdf()
{
    const ConsultaImpressa c = ConsultaTeste::impressa();
    Tfrm_RelMovimentoPrevistoRealizado f(c);
    const QString texto = normaliza(PdfParaTexto(f.qrp_RelMovimentoPrevistoRealizado,
                                                 m_pasta.filePath(QStringLiteral("comparativo.pdf")),
                                                 {QStringLiteral("-layout")}));
    for (const char *esperado :
         {"Relatório Comparativo de Valor Previsto e Realizado de 01/03/2024 à 31/03/2024", "Saldo Anterior Previsto",
          "70,00", "Saldo Anterior Realizado", "100,00",
          "01/03/2024 3 7 ALUGUEL LOJA 200,00 270,00 210,00 310,00",
          "15/03/2024 9 7 MERCADO 60,00 230,00 55,55 270,00", "Lançamentos 4",
          "Totais -> 40,00 270,00 300,00 40,00 280,00 340,00"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    // The expected title is compared character for character exactly as the report sets it.
    QCOMPARE(f.qrp_RelMovimentoPrevistoRealizado.title, QStringLiteral("Relatóiro Movimento Previsto Realizado"));
}

// The first loop runs the same query twice, differing only in whether not-posted entries count
// toward the balance. Each time the second read must match the first.
void TstRelPeriodo::comparativoContagem()
{
    // The not-posted debit prints both values and moves nothing while the
    // query leaves not-posted entries out; counted, it moves both balances.
    for (const bool conta : {false, true}) {
        ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
        // The third row is a not-posted debit of 60,00 planned and 55,55 realised. Its amounts
        // print in both cases; only the balances and debit totals change.
        filtro.naoBaixadosNoSaldoAtual = conta;
        const ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("P"), filtro);
        Tfrm_RelMovimentoPrevistoRealizado f(c);
        Report &r = f.qrp_RelMovimentoPrevistoRealizado;
        const QList<ReportPage> a = prepara(r);
        const QList<ReportPage> b = r.pages();
        mesmasPaginas(a, b);
        const ReportPage &p = b.first();
        // The debit columns are empty on the credit rows, 0 and 3, and show the amounts on rows 1
        // and 2 in both cases.
        QCOMPARE(textos(p, QStringLiteral("qrlbl_DebitoPrevisto")), (QStringList{"", "40,00", "60,00", ""}));
        QCOMPARE(textos(p, QStringLiteral("qrlbl_DebitoRealizado")), (QStringList{"", "40,00", "55,55", ""}));
        // Not counted, row 2 keeps 230,00 and row 3 adds its credit of 70,00, giving 300,00.
        // Counted, 230,00 - 60,00 = 170,00 and then 240,00. The realised side goes 270,00 - 55,55
        // = 214,45 and then 284,45.
        QCOMPARE(textos(p, QStringLiteral("qrlbl_SaldoPrevisto")),
                 conta ? QStringList({"270,00", "230,00", "170,00", "240,00"})
                       : QStringList({"270,00", "230,00", "230,00", "300,00"}));
        QCOMPARE(textos(p, QStringLiteral("qrlbl_SaldoRealizado")),
                 conta ? QStringList({"310,00", "270,00", "214,45", "284,45"})
                       : QStringList({"310,00", "270,00", "270,00", "340,00"}));
        // Counting adds the third row to the debit totals: 40,00 + 60,00 = 100,00 planned and
        // 40,00 + 55,55 = 95,55 realised. The credit total stays 280,00.
        QCOMPARE(p.find(QStringLiteral("qrlbl_TotalDebitoPrevisto"))->text, conta ? QStringLiteral("100,00") : QStringLiteral("40,00"));
        QCOMPARE(p.find(QStringLiteral("qrlbl_TotalDebitoRealizado"))->text, conta ? QStringLiteral("95,55") : QStringLiteral("40,00"));
        QCOMPARE(p.find(QStringLiteral("qrlbl_TotalCreditoRealizado"))->text, QStringLiteral("280,00"));
    }
    // A negative running balance prints red, the totals' colours are fixed.
    ConsultaImpressa c = ConsultaTeste::impressa();
    // A planned previous balance of -50000 cents prints as -500,00. With it, the running planned
    // balance and the planned total balance both print red, while the planned credit total keeps
    // its blue.
    c.saldos.previsto = -50000;
    Tfrm_RelMovimentoPrevistoRealizado f(c);
    const ReportPage p = prepara(f.qrp_RelMovimentoPrevistoRealizado).first();
    QCOMPARE(p.find(QStringLiteral("qrlbl_SaldoPrevisto"))->color, CorVermelha);
    QCOMPARE(p.find(QStringLiteral("qrlbl_SaldoAnteriorValorPrevisto"))->text, QStringLiteral("-500,00"));
    QCOMPARE(p.find(QStringLiteral("qrlbl_SaldoAnteriorValorPrevisto"))->color, CorVermelha);
    QCOMPARE(p.find(QStringLiteral("qrlbl_SaldoTotalPrevisto"))->color, CorVermelha);
    QCOMPARE(p.find(QStringLiteral("qrlbl_TotalCreditoPrevisto"))->color, CorAzul);
}

// A filter of blanks and empty strings counts as no words and gives the compacted header. The word
// "LUZ" adds the words line and pushes the column titles, the rule and the balances further down.
// Each row gives the expected tops measured from the margin.
void TstRelPeriodo::compactacao_data()
{
    QTest::addColumn<QStringList>("contendo");
    QTest::addColumn<int>("topoTitulos");
    QTest::addColumn<int>("topoRegra");
    QTest::addColumn<int>("topoSaldos");
    QTest::addColumn<int>("topoDebito");
    // The list holds one blank and three empty strings, so a filter made only of such entries must
    // be treated as having no words.
    QTest::newRow("sem palavras") << QStringList{" ", "", "", ""} << 174 << 191 << 129 << 174;
    QTest::newRow("com palavras") << QStringList{"LUZ"} << 191 << 208 << 146 << 192;
}

// Ninety rows make at least two pages. The header positions must be the same on each, whether the
// word filter was given or not.
void TstRelPeriodo::compactacao()
{
    QFETCH(QStringList, contendo);
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    filtro.contendo = contendo;
    const ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("P"), filtro, muitasLinhas(90));
    Tfrm_RelMovimentoPrevistoRealizado f(c);
    const QList<ReportPage> paginas = prepara(f.qrp_RelMovimentoPrevistoRealizado);
    QVERIFY(paginas.size() >= 2);
    // The same on every page.
    for (const ReportPage &p : paginas) {
        // Tops are measured from the margin, the same reference used for the horizontal positions.
        const qreal topo = margem();
        QTEST(qRound(p.find(QStringLiteral("qlbl_Data"))->rect.top() - topo), "topoTitulos");
        QTEST(qRound(p.find(QStringLiteral("qrlbl_Debito"))->rect.top() - topo), "topoDebito");
        QTEST(qRound(p.find(QStringLiteral("QRShape3"))->rect.top() - topo), "topoRegra");
        QTEST(qRound(p.find(QStringLiteral("QRLabel3"))->rect.top() - topo), "topoSaldos");
    }
}

// The comparison in English with one subcategory chosen and its name filled in. It checks the
// split "Paid / Received" caption on two lines, the translated labels, the realised previous
// balance's position and the report title. A Portuguese run then checks that the split label is
// absent.
void TstRelPeriodo::comparativoIngles()
{
    ConsultaAtual::Filtro filtro = ConsultaTeste::filtro();
    // Equal first and last subcategory codes make this a single-subcategory query. The name LUZ is
    // then put straight into the context, as the lookup would have filled it.
    filtro.subCategoriaInicial = filtro.subCategoriaFinal = QStringLiteral("5");
    ConsultaImpressa c = ConsultaTeste::impressa(QStringLiteral("I"), filtro);
    c.contexto.nomeSubCategoria = QStringLiteral("LUZ");
    Tfrm_RelMovimentoPrevistoRealizado f(c);
    const ReportPage p = prepara(f.qrp_RelMovimentoPrevistoRealizado).first();
    // "Paid / " on the group-heading line above "Received" (no words: compacted).
    QCOMPARE(p.find(QStringLiteral("QRLabel12"))->text, QStringLiteral("Paid / "));
    // The first part of the caption sits on the line above the "Received" label, 160 against 174
    // units below the margin.
    QCOMPARE(qRound(p.find(QStringLiteral("QRLabel12"))->rect.top() - margem()), 160);
    QCOMPARE(qRound(p.find(QStringLiteral("QRLabel4"))->rect.top() - margem()), 174);
    QCOMPARE(p.find(QStringLiteral("QRLabel11"))->text, QStringLiteral("Total  ->"));
    QCOMPARE(p.find(QStringLiteral("QRLabel6"))->text, QStringLiteral("E S T I M A T E"));
    // After a single subcategory the realised value uses width 7: "100,00" x 7.
    QCOMPARE(qRound(p.find(QStringLiteral("qrlbl_SaldoAnteriorValorRealizado"))->rect.left() - margem()), 1040 - 42);
    // The expected title is compared exactly as the report sets it.
    QCOMPARE(f.qrp_RelMovimentoPrevistoRealizado.title, QStringLiteral("Report Estimated and Realized Amont"));
    // In Portuguese the label is not there.
    ConsultaImpressa pt = ConsultaTeste::impressa();
    Tfrm_RelMovimentoPrevistoRealizado g(pt);
    // find returns null when the item is not on the page, so the Portuguese page must have no such
    // label at all.
    QVERIFY(!prepara(g.qrp_RelMovimentoPrevistoRealizado).first().find(QStringLiteral("QRLabel12")));
}

// The ways the last query can have left the previous balances: the realised basis shown, the
// planned basis shown, no previous balance, and a statement for the other basis that the database
// refuses.
void TstRelPeriodo::saldosAnteriores_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("previsto"); // the basis the last query showed
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("saldoPrevisto");
    QTest::addColumn<qint64>("saldoRealizado");
    // Before 01/03/2024 the book holds a credit of 100,00 planned / 90,00
    // realised and a debit of 30,00 / 25,00: 70,00 and 65,00.
    QTest::newRow("realizado mostrado") << "com" << false << true << qint64(7000) << qint64(6500);
    QTest::newRow("previsto mostrado") << "com" << true << true << qint64(7000) << qint64(6500);
    // Box unticked or the all-entries mode: no statement, both 0,00.
    QTest::newRow("sem saldo anterior") << "sem" << false << true << qint64(0) << qint64(0);
    // The refused statement makes ok false, and both balances come back as 0.
    QTest::newRow("instrucao recusada") << "erro" << false << false << qint64(0) << qint64(0);
}

// On a fresh database, SaldosDaConsulta must take the shown basis's balance from the query totals
// and run the stored statement for the other basis. The query's own global fields must be left
// untouched. ContextoDaConsulta is then checked for name lookups.
void TstRelPeriodo::saldosAnteriores()
{
    QFETCH(QString, como);
    QFETCH(bool, previsto);
    // ModuloDados builds an empty database. cria() must succeed before the inserts run.
    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (3, 'BANCO')")));
    QVERIFY(m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (1, 'VENDAS')")));
    QVERIFY(m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (1, 'CASA')")));
    const char *insere = "insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, "
                         "MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO) "
                         "values (?, 3, ?, ?, 1, 1, ?, ?, ?, ?, 'S')";
    // Two entries before 01/03/2024 set the previous balances: credit A of 100,00 / 90,00 and
    // debit B of 30,00 / 25,00.
    QVERIFY(m.executa(QLatin1String(insere), {1, QDate(2024, 2, 1), QDate(2024, 2, 1), QStringLiteral("A"),
                                               QStringLiteral("100.00"), QStringLiteral("90.00"), QStringLiteral("C")}));
    QVERIFY(m.executa(QLatin1String(insere), {2, QDate(2024, 2, 2), QDate(2024, 2, 2), QStringLiteral("B"),
                                               QStringLiteral("30.00"), QStringLiteral("25.00"), QStringLiteral("D")}));
    // Entry C is dated after 01/03/2024, so the statement's date limit must leave its 5,00 out of
    // both previous balances.
    QVERIFY(m.executa(QLatin1String(insere), {3, QDate(2024, 3, 2), QDate(2024, 3, 2), QStringLiteral("C"),
                                               QStringLiteral("5.00"), QStringLiteral("5.00"), QStringLiteral("D")}));

    ConsultaAtual consulta;
    consulta.filtroConsultado = ConsultaTeste::filtro();
    // porValorPrevisto picks which basis the last query showed. The test expects the balance for
    // that basis to be taken from totais.saldoAnterior.
    consulta.filtroConsultado.porValorPrevisto = previsto;
    // The shown basis's previous balance, as the last query left it.
    if (como != QLatin1String("sem"))
        consulta.totais.saldoAnterior = ConsultaTeste::valor(previsto ? 7000 : 6500);
    // An earlier query's values in the query's globals are neither read nor written.
    consulta.SaldoAnteriorPrevisto = 99999;
    consulta.SaldoAnteriorRealizado = 99999;
    if (como == QLatin1String("com")) {
        // The statement sums the other basis: realised values when planned was shown, planned
        // values otherwise. Summed separately for credits and debits, this gives 100,00 - 30,00 =
        // 70,00 planned or 90,00 - 25,00 = 65,00 realised.
        consulta.SqlSaldoAnteriorOutroValor =
            QStringLiteral("select sum(case MOV_DEBCRE when 'C' then %1 else 0 end) as CREDITO, "
                           "sum(case MOV_DEBCRE when 'D' then %1 else 0 end) as DEBITO from MOVIMENTO "
                           "where MOV_DATMOV < :P1")
                .arg(QLatin1String(previsto ? "MOV_VALREA" : "MOV_VALPRE"));
        // P1 is bound to 01/03/2024, so only entries before the period count.
        consulta.ParametrosSaldoAnteriorOutroValor = {{QStringLiteral("P1"), QDate(2024, 3, 1)}};
    } else if (como == QLatin1String("erro")) {
        // The table and column do not exist, so running this statement fails and the call must
        // report it rather than return balances.
        consulta.SqlSaldoAnteriorOutroValor = QStringLiteral("select NADA from NENHUMA");
    }
    // The database handle comes from the module built above; the query object carries both the
    // totals and the statement.
    const SaldosAnteriores s = SaldosDaConsulta(consulta, m.dm.get());
    QTEST(s.ok, "ok");
    // An error text is present exactly when ok is false.
    QCOMPARE(s.erro.isEmpty(), s.ok);
    QTEST(s.previsto, "saldoPrevisto");
    QTEST(s.realizado, "saldoRealizado");
    // The 99999 placed in the query's globals must survive the call, which shows they were neither
    // read nor overwritten.
    QCOMPARE(consulta.SaldoAnteriorPrevisto, qint64(99999));
    QCOMPARE(consulta.SaldoAnteriorRealizado, qint64(99999));

    // The names of single codes are looked up once, when the print starts;
    // a code the register lacks leaves the name empty.
    consulta.filtroConsultado.contaFinal = QStringLiteral("3");
    // With contaFinal set to 3 and equal first and last codes for subcategory and category,
    // ContextoDaConsulta treats each as a single code and looks up its name.
    consulta.filtroConsultado.subCategoriaInicial = consulta.filtroConsultado.subCategoriaFinal = QStringLiteral("1");
    consulta.filtroConsultado.categoriaInicial = consulta.filtroConsultado.categoriaFinal = QStringLiteral("8");
    // Account 3 and subcategory 1 exist in the tables filled above. Category 8 was never inserted,
    // so its name comes back as an empty string rather than an error.
    const ContextoImpressao c = ContextoDaConsulta(consulta, m.dm.get(), DestinoImpressao::Relatorio);
    QCOMPARE(c.nomeConta, QStringLiteral("BANCO"));
    QCOMPARE(c.nomeSubCategoria, QStringLiteral("CASA"));
    QCOMPARE(c.nomeCategoria, QString());
    QVERIFY(c.rodape.contains(QStringLiteral("VELMORA")));
}

// Generates main() to run every test slot of TstRelPeriodo. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstRelPeriodo)
#include "tst_relperiodo.moc"
