// The period query's listing, both ways the print dialog gives it:
//
// - the printed listing (TfrmRelMovimentoConsultaPeriodo) of 10,000 entries,
//   the counting pass and the PDF pass, against one plain pass that draws
//   the same texts with QPainter;
// - the listing's spreadsheet (PlanilhaPeriodo) of 100,000 rows against the
//   same cells written with bare libxlsxwriter calls.
//
//   bench_relperiodo [report rows] [sheet rows]   (default 10000 100000)
//
// Each is timed as the first call in a fresh process (bench_relperiodo
// --first <report|plain|sheet|bare> <rows>) and as the best of three later
// calls in this process, the rounds taking turns. It exits with 1 when a
// report ratio is over 2.5 or a sheet ratio over 1.5.

#include "core/globals.h"
#include "core/money.h"
#include "core/relatoriocomum.h"
#include "platform/report/report.h"
#include "platform/report/reportexport.h"
#include "reports/consultaimpressa.h"
#include "reports/planilhasperiodo.h"
#include "reports/quadrorelatorio.h"
#include "reports/relmovimentoconsultaperiodo.h"
#include "reports/relatorioperiodotexts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>

using namespace RelatorioPeriodoTexts;

namespace {

// Builds the period query that both report and both sheet runs use, with n synthetic entries and a
// fixed context. The debit, credit and balance totals are summed in the same loop that makes the
// lines, so the footer totals always agree with the rows.
ConsultaImpressa consulta(int n)
{
    ConsultaImpressa c;
    ContextoImpressao &x = c.contexto;
    x.idioma = QStringLiteral("P");
    x.filtro.contaInicial = QStringLiteral("1");
    x.filtro.contaFinal = QStringLiteral("9");
    x.filtro.subCategoriaInicial = x.filtro.subCategoriaFinal = QStringLiteral("5");
    x.nomeSubCategoria = QStringLiteral("ALUGUEL"); // looked up once, before the passes
    x.filtro.dataInicial = QDate(2024, 1, 1);
    x.filtro.dataFinal = QDate(2024, 12, 31);
    x.ordem = QStringLiteral("Ordem Crescente de Data");
    x.cabecalho = QStringLiteral("Minha Empresa");
    x.rodape = QStringLiteral(" VELMORA - Versão 2.72.00 - Impresso em : 10/05/2026 10:00:05");
    // A solid single-colour picture, so the report and the plain pass both pay for drawing an
    // image of this size on every page.
    QImage logo(200, 170, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 160));
    x.logo = logo;
    c.listagem.linhas.reserve(size_t(n));
    qint64 saldo = 0, debitos = 0, creditos = 0;
    for (int i = 0; i < n; ++i) {
        LinhaImpressa l;
        // Dates spread evenly over the year by integer division. With n = 10000, entry 5000 gets
        // 5000 * 365 / 10000 = 182 days, which is 2024-07-01 in this leap year.
        l.datMov = l.datEfe = QDate(2024, 1, 1).addDays(i * 365 / n);
        l.subCategoria = 5;
        l.categoria = 1 + i % 9;
        l.descricao = QStringLiteral("LANÇAMENTO NÚMERO %1 DO MÊS").arg(i + 1);
        // Amounts are in cents and stay between 1000 and 250999. For example, i = 1 gives 1000 +
        // 7919 = 8919 cents.
        l.valorPrevisto = l.valorRealizado = 1000 + (i * 7919LL) % 250000;
        // Entries 0, 3, 6 and so on are debits and all others are credits. The string test on the
        // next line picks the side from this same value.
        l.debCre = i % 3 == 0 ? QStringLiteral("D") : QStringLiteral("C");
        if (l.debCre == QLatin1String("D")) {
            l.debito = l.valorRealizado;
            saldo -= l.valorRealizado;
            debitos += l.valorRealizado;
        } else {
            l.credito = l.valorRealizado;
            saldo += l.valorRealizado;
            creditos += l.valorRealizado;
        }
        // The running balance after this entry, counted from zero. The saldo of the last line
        // therefore equals credits minus debits.
        l.saldo = saldo;
        // Entries 0, 5, 10 and so on are marked unsettled. Both the short flag and the long word
        // follow the same test.
        l.baixadoSN = i % 5 ? QStringLiteral("S") : QStringLiteral("N");
        l.baixado = i % 5 ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        // Every eleventh entry, starting with entry 0, is flagged.
        l.imagem = i % 11 == 0;
        c.listagem.linhas.push_back(std::move(l));
    }
    // Pairs the grouped money text with its cents. Its parameter c shadows the query being built,
    // so only the argument is used inside.
    const auto v = [](qint64 c) { return ConsultaAtual::Valor{Money::fromCents(c).toString(Money::Grouped), c}; };
    x.totais.debitosPeriodo = v(debitos);
    x.totais.creditosPeriodo = v(creditos);
    // Since the balance starts at zero, this period balance and saldoAtual below hold the same
    // amount. saldoAnterior is left at its default.
    x.totais.saldoPeriodo = v(creditos - debitos);
    x.totais.saldoAtual = v(saldo);
    x.totais.quantidade = n;
    return c;
}

// Times the whole printed route: building the form, the counting pass and the PDF pass. The page
// count comes back through paginas.
double relatorio(const ConsultaImpressa &c, const QString &arquivo, int *paginas)
{
    QElapsedTimer t;
    t.start();
    TfrmRelMovimentoConsultaPeriodo form(c);
    *paginas = form.qrp_RelMovimentoConsultaPeriodo.prepare();
    // The page total counted by prepare() goes into the shared TextoTotalPaginas before the PDF
    // export runs. Each call overwrites it with the count for its own query.
    TextoTotalPaginas = TextoPaginas(*paginas);
    // A failed export is only reported on stderr. The elapsed time is still returned and used in
    // the ratios.
    if (!ReportExport::save(form.qrp_RelMovimentoConsultaPeriodo, ReportFormat::Pdf, arquivo))
        std::fprintf(stderr, "report PDF failed\n");
    return t.nsecsElapsed() / 1e6;
}

// The same texts at the same places, drawn directly in one pass.
double simples(const ConsultaImpressa &c, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    const ContextoImpressao &x = c.contexto;
    // The page is drawn at 1200 dpi on A4 landscape with no margins. The scale on the painter lets
    // every coordinate below be given in 96-dpi units.
    QPdfWriter writer(arquivo);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter p(&writer);
    p.scale(1200 / 96.0, 1200 / 96.0);
    // Divides the point size by the same factor the painter scales by, so the text comes out at
    // its nominal size on the page. For example, 10 pt is set as 0.8 pt and drawn 12.5 times
    // larger.
    const auto fonte = [](qreal pontos, bool negrito, bool mono = false) {
        QFont f = mono ? Report::monospaceFont() : Report::defaultFont();
        f.setPointSizeF(pontos * 96.0 / 1200);
        f.setBold(negrito);
        return f;
    };
    const QFont f10 = fonte(10, false), b10 = fonte(10, true), b14 = fonte(14, true), f8 = fonte(8, false);
    const qreal m = Report::fromMm(10);
    // Left-aligned text starts at xx in a 600-wide box. Right-aligned text ends at xx in a
    // 300-wide box. Both boxes are 17 high and shifted by the 10 mm margin.
    const auto texto = [&](qreal xx, qreal y, const QString &s, bool direita = false) {
        if (direita)
            p.drawText(QRectF(m + xx - 300, m + y, 300, 17), Qt::AlignRight, s);
        else
            p.drawText(QRectF(m + xx, m + y, 600, 17), Qt::AlignLeft, s);
    };
    const ConsultaAtual::Filtro &f = x.filtro;
    // These header texts are the same on every page, so they are built once, outside the row loop.
    const QString titulo = TextoTituloRelatorio(f, Listagem::PrimeiraLinha, Listagem::SeparadorDatas, x.idioma);
    const QString filtros = TextoTituloFiltros(f, x.idioma, TituloFiltrosListagem);
    const QString sub = TextoFaixaSubCategoria(x, FaixasListagem);
    const QString cat = TextoFaixaCategoria(x, FaixasListagem);
    const QString conta = TextoFaixaConta(x, FaixasListagem);
    const int n = c.listagem.rowCount();
    // Rows per page are the space between the first row at 193 and the 190 mm mark, divided by the
    // 17-unit row height. If fromMm(190) were about 718, this gives (718 - 193) / 17 = 30 rows.
    const int porPagina = int((Report::fromMm(190) - 193) / 17);
    // Rounds up. With 10000 entries and 30 rows per page, (10000 + 29) / 30 gives 334 pages.
    const int total = (n + porPagina - 1) / porPagina;
    const auto valor = [](qint64 v) { return Money::fromCents(v).toString(Money::Grouped); };
    int pagina = 0;
    for (int i = 0; i < n; ++i) {
        const int lugar = i % porPagina;
        if (lugar == 0) {
            // The writer already has the first page open, so a new page is only started from the
            // second page on.
            if (pagina++ > 0)
                writer.newPage();
            p.drawImage(QRectF(m + 11, m + 11, 100, 85), x.logo);
            p.setFont(b14);
            texto(120, 11, x.cabecalho);
            p.setFont(f10);
            texto(926, 11, QStringLiteral("Página %1 / %2").arg(pagina).arg(total));
            texto(120, 38, titulo);
            texto(120, 53, filtros);
            texto(120, 68, x.ordem);
            texto(8, 112, conta);
            // These range texts are moved left by 7 units per character. This is an estimate of
            // their width, so that they end near a fixed point.
            texto(786 - sub.size() * 7, 112, sub);
            texto(1036 - cat.size() * 7, 112, cat);
            texto(864, 129, QStringLiteral("Saldo Anterior"));
            // saldoAnterior is never set by consulta(), so this prints its default text.
            texto(1040, 129, x.totais.saldoAnterior.texto, true);
            p.setFont(b10);
            for (const auto &[esquerda, s] : {std::pair{13, "Data"}, {100, "Subcateg."}, {150, "Categ."},
                                              {203, "Descrição do Lançamento"}, {705, "Baixado"}, {806, "Débito"},
                                              {909, "Crédito"}, {1005, "Saldo"}})
                texto(esquerda, 161, QString::fromUtf8(s));
            p.setFont(f10);
        }
        const LinhaImpressa &l = c.listagem.linhas[size_t(i)];
        const qreal y = 193 + lugar * 17;
        // Odd slots on each page get a shaded band. The shading restarts with every page, because
        // lugar does.
        if (lugar % 2)
            p.fillRect(QRectF(m, m + y, 1047, 17), CorLinhaPar);
        texto(-2, y, TextoData(l.datMov));
        texto(131, y, QString::number(l.subCategoria), true);
        texto(178, y, QString::number(l.categoria), true);
        texto(203, y, l.descricao);
        // Only one of debito and credito is set for each entry, so exactly one of these two
        // amounts is drawn.
        if (l.debito)
            texto(848, y, valor(*l.debito), true);
        if (l.credito)
            texto(956, y, valor(*l.credito), true);
        texto(1041, y, valor(l.saldo), true);
    }
    p.setFont(f10);
    // The footer goes once, after the last row, at a fixed height on the final page, however many
    // rows that page holds.
    texto(2, 718 - 49 + 12, QStringLiteral("Lançamentos %1").arg(n));
    p.setFont(fonte(10, true, true));
    // The debit total is padded to 14 characters and drawn in a monospace font, so its digits line
    // up.
    texto(336, 718 - 49 + 12, PreencheEsquerda(x.totais.debitosPeriodo.texto, 14), true);
    p.setFont(f8);
    texto(2, 718 - 49 + 29, x.rodape);
    // Ending the painter finishes the PDF file, so writing the file is counted in the time.
    p.end();
    return t.nsecsElapsed() / 1e6;
}

// Times building the entries spreadsheet and writing it to disk. If writing fails, its error text
// goes to stderr.
double planilha(const ConsultaImpressa &c, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    PlanilhaPeriodo p(PlanilhaPeriodo::Tipo::Lancamentos, c);
    if (!p.grava(arquivo))
        std::fprintf(stderr, "%s\n", qPrintable(p.erro()));
    return t.nsecsElapsed() / 1e6;
}

double planilhaNua(const ConsultaImpressa &c, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    const ContextoImpressao &x = c.contexto;
    const ConsultaAtual::Filtro &f = x.filtro;
    // The file is created at once, but nothing is written to it until workbook_close.
    lxw_workbook *book = workbook_new(arquivo.toLocal8Bit().constData());
    lxw_worksheet *ws = workbook_add_worksheet(book, "Plan1");
    // A size of 0, no alignment, a negative colour or a null number format each leave that
    // attribute at the library default. That is how the number formats further down keep the
    // default font.
    const auto formato = [book](double tamanho, bool negrito, lxw_format_alignments alinha, int cor, const char *numero) {
        lxw_format *fm = workbook_add_format(book);
        if (tamanho > 0) {
            format_set_font_name(fm, "Arial");
            format_set_font_size(fm, tamanho);
        }
        if (negrito)
            format_set_bold(fm);
        if (alinha != LXW_ALIGN_NONE)
            format_set_align(fm, alinha);
        if (cor >= 0)
            format_set_font_color(fm, lxw_color_t(cor));
        if (numero)
            format_set_num_format(fm, numero);
        return fm;
    };
    lxw_format *titulo = formato(14, true, LXW_ALIGN_NONE, -1, nullptr);
    lxw_format *normal = formato(10, false, LXW_ALIGN_NONE, -1, nullptr);
    lxw_format *cab = formato(10, true, LXW_ALIGN_NONE, -1, nullptr);
    lxw_format *cabDireita = formato(10, true, LXW_ALIGN_RIGHT, -1, nullptr);
    lxw_format *cabCentro = formato(10, true, LXW_ALIGN_CENTER, -1, nullptr);
    lxw_format *data = formato(0, false, LXW_ALIGN_NONE, -1, "dd/mm/yyyy");
    lxw_format *inteiro = formato(0, false, LXW_ALIGN_NONE, -1, "0");
    lxw_format *centro = formato(0, false, LXW_ALIGN_CENTER, -1, nullptr);
    lxw_format *vermelho = formato(0, false, LXW_ALIGN_RIGHT, 0xFF0000, "#,##0.00");
    lxw_format *azul = formato(0, false, LXW_ALIGN_RIGHT, 0x0000FF, "#,##0.00");
    lxw_format *direita = formato(0, false, LXW_ALIGN_RIGHT, -1, nullptr);
    // Puts the selected cell at C1, which is row 0, column 2.
    worksheet_set_selection(ws, 0, 2, 0, 2);
    const double larguras[] = {20, 11, 10, 71, 15, 15, 15, 15};
    for (int i = 0; i < 8; ++i)
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), larguras[i], nullptr);
    worksheet_merge_range(ws, 0, 0, 3, 0, "", nullptr);
    // Each converted QByteArray lives until the end of the full expression it appears in, so its
    // constData() pointer stays valid for the call it is passed to.
    const auto u = [](const QString &s) { return s.toUtf8(); };
    worksheet_merge_range(ws, 0, 1, 0, 7, u(x.cabecalho).constData(), titulo);
    worksheet_merge_range(ws, 1, 1, 1, 7, u(QStringLiteral("Relatório de Lançamentos de ") + TextoData(f.dataInicial)
                                             + QStringLiteral(" à ") + TextoData(f.dataFinal)).constData(), normal);
    worksheet_merge_range(ws, 2, 1, 2, 7, u(TextoTituloFiltros(f, x.idioma, TituloFiltrosPlanilha)).constData(), nullptr);
    worksheet_merge_range(ws, 3, 1, 3, 7, u(x.ordem).constData(), normal);
    // 250 dashes fill each merged separator row.
    const QByteArray tracos(250, '-');
    worksheet_merge_range(ws, 4, 0, 4, 7, tracos.constData(), nullptr);
    worksheet_merge_range(ws, 5, 0, 5, 7, u(LinhaFaixasPlanilha(x)).constData(), nullptr);
    // The words span columns A to F, which leaves G and H of the same row for the previous-balance
    // label and its value.
    worksheet_merge_range(ws, 6, 0, 6, 5, u(LinhaPalavrasPlanilha(f, x.idioma)).constData(), nullptr);
    worksheet_write_string(ws, 6, 6, "Saldo Anterior", direita);
    worksheet_write_number(ws, 6, 7, 0, azul);
    worksheet_merge_range(ws, 7, 0, 7, 7, tracos.constData(), nullptr);
    const char *cabs[] = {"Data", "Subcateg.", "Categ.", "Descrição do Lançamento", "Baixado", "Débito", "Crédito", "Saldo"};
    for (int i = 0; i < 8; ++i)
        worksheet_write_string(ws, 8, lxw_col_t(i), cabs[i], i == 3 ? cab : i == 4 ? cabCentro : cabDireita);
    worksheet_merge_range(ws, 9, 0, 9, 7, tracos.constData(), nullptr);
    // Data starts at row index 10, after the ten heading and separator rows above it.
    lxw_row_t linha = 10;
    qint64 debitos = 0, creditos = 0;
    for (const LinhaImpressa &l : c.listagem.linhas) {
        // Only the date is used. The time parts are zero, so each cell is written as midnight of
        // its day.
        lxw_datetime d = {l.datMov.year(), l.datMov.month(), l.datMov.day(), 0, 0, 0};
        worksheet_write_datetime(ws, linha, 0, &d, data);
        worksheet_write_number(ws, linha, 1, l.subCategoria, inteiro);
        worksheet_write_number(ws, linha, 2, l.categoria, inteiro);
        worksheet_write_string(ws, linha, 3, l.descricao.toUtf8().constData(), nullptr);
        // Unsettled entries leave this cell empty rather than writing a word.
        if (l.baixado.startsWith(QLatin1Char('S')))
            worksheet_write_string(ws, linha, 4, "SIM", centro);
        if (l.debCre == QLatin1String("D")) {
            debitos += l.valorRealizado;
            // Cents become currency units. For example, 8919 is written as 89.19.
            worksheet_write_number(ws, linha, 5, l.valorRealizado / 100.0, vermelho);
        } else {
            creditos += l.valorRealizado;
            worksheet_write_number(ws, linha, 6, l.valorRealizado / 100.0, azul);
        }
        // The colour follows the sign of the balance: red below zero, blue otherwise.
        worksheet_write_number(ws, linha, 7, l.saldo / 100.0, l.saldo < 0 ? vermelho : azul);
        ++linha;
    }
    worksheet_merge_range(ws, linha, 0, linha, 7, tracos.constData(), nullptr);
    worksheet_merge_range(ws, linha + 1, 0, linha + 1, 1, u(QStringLiteral("Lançamentos   %1").arg(x.totais.quantidade)).constData(), nullptr);
    // The totals text uses the sums counted in this loop, not the precomputed x.totais.
    worksheet_write_string(ws, linha + 1, 3, u(TextoTotaisPlanilha(debitos, creditos, x.idioma)).constData(), nullptr);
    worksheet_write_string(ws, linha + 1, 6, "Saldo Atual", direita);
    worksheet_write_number(ws, linha + 1, 7, x.totais.saldoAtual.centavos / 100.0, azul);
    // Closing writes the whole file, so the time includes producing it.
    workbook_close(book);
    return t.nsecsElapsed() / 1e6;
}

// A first call in a fresh process: its time in ms (the data made before the clock).
double primeira(const QString &lado, int linhas)
{
    QProcess p;
    // Runs this same executable again in child mode, so that the measured call is the first one in
    // its process.
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), lado, QString::number(linhas)});
    p.waitForFinished(-1);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform when none is set, so the benchmark runs without a display. Any
    // value already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // Every output file goes into this folder, which is deleted when main returns. Each round
    // overwrites the same four files.
    QTemporaryDir pasta;
    const QStringList args = app.arguments();
    // Child mode needs exactly four arguments. Its query is built before the measured function
    // starts its clock.
    if (args.size() == 4 && args.at(1) == QLatin1String("--first")) {
        const ConsultaImpressa c = consulta(args.at(3).toInt());
        int paginas = 0;
        double ms = 0;
        const QString lado = args.at(2);
        // Any side other than report, plain or sheet runs the bare libxlsxwriter version.
        if (lado == QLatin1String("report"))
            ms = relatorio(c, pasta.filePath(QStringLiteral("r.pdf")), &paginas);
        else if (lado == QLatin1String("plain"))
            ms = simples(c, pasta.filePath(QStringLiteral("s.pdf")));
        else if (lado == QLatin1String("sheet"))
            ms = planilha(c, pasta.filePath(QStringLiteral("p.xlsx")));
        else
            ms = planilhaNua(c, pasta.filePath(QStringLiteral("n.xlsx")));
        // Only the milliseconds are printed, because primeira() parses the whole output as one
        // number.
        std::printf("%.3f\n", ms);
        return 0;
    }
    // A non-numeric argument gives 0 rows.
    const int nRel = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int nPla = args.size() > 2 ? args.at(2).toInt() : 100000;

    // The fresh-process runs happen before this process builds its own data, so the two kinds of
    // timing do not share any state.
    const double relPrimeira = primeira(QStringLiteral("report"), nRel);
    const double simPrimeira = primeira(QStringLiteral("plain"), nRel);
    const double plaPrimeira = primeira(QStringLiteral("sheet"), nPla);
    const double nuaPrimeira = primeira(QStringLiteral("bare"), nPla);

    const ConsultaImpressa rel = consulta(nRel);
    const ConsultaImpressa pla = consulta(nPla);
    // These start far above any real time, so the first qMin in each series takes the measured
    // value.
    double a = 1e18, b = 1e18, c = 1e18, d = 1e18;
    int paginas = 0;
    for (int i = 0; i < 3; ++i) {
        // paginas ends up holding the count from the last round.
        a = qMin(a, relatorio(rel, pasta.filePath(QStringLiteral("r.pdf")), &paginas));
        b = qMin(b, simples(rel, pasta.filePath(QStringLiteral("s.pdf"))));
        c = qMin(c, planilha(pla, pasta.filePath(QStringLiteral("p.xlsx"))));
        d = qMin(d, planilhaNua(pla, pasta.filePath(QStringLiteral("n.xlsx"))));
    }
    std::printf("listing report, %d entries, %d pages, both passes to PDF, against one plain QPainter pass:\n", nRel,
                paginas);
    std::printf("  first call in a fresh process: %9.1f ms / %9.1f ms  ratio %.2f (limit 2.50)\n", relPrimeira,
                simPrimeira, relPrimeira / simPrimeira);
    std::printf("  best of three:                 %9.1f ms / %9.1f ms  ratio %.2f (limit 2.50)\n", a, b, a / b);
    std::printf("listing sheet, %d rows, against bare libxlsxwriter:\n", nPla);
    std::printf("  first call in a fresh process: %9.1f ms / %9.1f ms  ratio %.2f (limit 1.50)\n", plaPrimeira,
                nuaPrimeira, plaPrimeira / nuaPrimeira);
    std::printf("  best of three:                 %9.1f ms / %9.1f ms  ratio %.2f (limit 1.50)\n", c, d, c / d);
    // All four ratios must be within their limits for an exit code of 0.
    const bool ok = relPrimeira / simPrimeira <= 2.5 && a / b <= 2.5 && plaPrimeira / nuaPrimeira <= 1.5 && c / d <= 1.5;
    return ok ? 0 : 1;
}
