// The receipt listing of many receipts, both ways the register gives it:
//
// - the printed listing (TfrmRelRecibo), the counting pass and the PDF pass,
//   against one plain pass that draws the same texts with QPainter;
// - its spreadsheet (PlanilhaRecibos) against the same cells written with
//   bare libxlsxwriter calls.
//
//   bench_relrecibos [rows]   (default 100000)
//
// Rounds take turns; the first round of each only warms up; the best of
// the later rounds is printed. It exits with 1 when the report is over 2.5x
// or the sheet over 1.5x its baseline.

#include "platform/report/report.h"
#include "platform/report/reportexport.h"
#include "receipts/planilharecibos.h"
#include "receipts/relacaorecibos.h"
#include "receipts/relrelacaorecibos.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

// Formats cents with dots between thousands and a comma before the cents. For example, 123456789
// becomes 1.234.567,89.
QString money(qint64 cents)
{
    QString units = QString::number(cents / 100);
    // Inserting from the right end keeps the earlier positions valid. For 1234567, a dot goes in
    // at position 4 and then at position 1.
    for (int i = int(units.size()) - 3; i > 0; i -= 3)
        units.insert(i, QLatin1Char('.'));
    // The cents are padded to two digits, so 5 becomes 05.
    return units + QLatin1Char(',') + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Makes n receipts numbered 1 to n, fifty to a day from 2015-01-01, with amounts from 1000 to
// 2500999 cents. The last field of the row is true for every ninth receipt.
RelacaoRecibos::Relacao recibos(int n)
{
    RelacaoRecibos::Relacao r;
    r.linhas.reserve(size_t(n));
    const QDate inicio(2015, 1, 1);
    for (int i = 0; i < n; ++i)
        r.linhas.push_back({i + 1, inicio.addDays(i / 50), 1000 + (i * 7919LL) % 2500000,
                            QStringLiteral("PAGADOR NÚMERO %1 DE TAL").arg(i + 1),
                            QStringLiteral("ALUGUEL DO MÊS %1 DO IMÓVEL").arg(i % 12 + 1),
                            QStringLiteral("CAMPINAS"), QStringLiteral("EMITENTE"), i % 9 == 0});
    return r;
}

// Builds a fixed context, with a set clock time rather than the current one. Each timed function
// calls this inside its own timed span.
ContextoRelacaoRecibos contexto()
{
    ContextoRelacaoRecibos c;
    c.idioma = QStringLiteral("P");
    c.ordem = QStringLiteral("Ordem Decrescente de Número do Recibo");
    c.cabecalho = QStringLiteral("Minha Empresa");
    c.versao = QStringLiteral("2.72.00");
    c.agora = QDateTime(QDate(2026, 5, 10), QTime(10, 0));
    c.filtro.dataInicial = QDate(2015, 1, 1);
    c.filtro.dataFinal = QDate(2030, 12, 31);
    QImage logo(200, 170, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 160));
    c.logo = logo;
    return c;
}

// The form is built, counted by prepare() and exported as PDF, all inside the timed span. A failed
// export is only reported on stderr.
double relatorio(const RelacaoRecibos::Relacao &r, const QString &arquivo, int *paginas)
{
    QElapsedTimer t;
    t.start();
    TfrmRelRecibo form(r, contexto());
    *paginas = form.qrp_RelRecibo.prepare();
    if (!ReportExport::save(form.qrp_RelRecibo, ReportFormat::Pdf, arquivo))
        std::fprintf(stderr, "report PDF failed\n");
    return t.nsecsElapsed() / 1e6;
}

// The same texts at the same places, drawn directly in one pass.
double simples(const RelacaoRecibos::Relacao &r, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(arquivo);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter p(&writer);
    // Coordinates are in 96-dpi units. The font sizes below are divided by the same 12.5 factor,
    // so they print at their nominal size.
    const qreal escala = 1200 / 96.0;
    p.scale(escala, escala);
    const auto mm = [](qreal v) { return Report::fromMm(v); };
    QFont f10 = Report::defaultFont();
    f10.setPointSizeF(10 * 96.0 / 1200);
    QFont f8 = f10;
    f8.setPointSizeF(8 * 96.0 / 1200);
    QFont b10 = f10;
    b10.setBold(true);
    // Copied from the bold font, so the 14-point title is bold as well.
    QFont b14 = b10;
    b14.setPointSizeF(14 * 96.0 / 1200);
    const qreal esquerda = mm(10), topo = mm(10);
    const qreal altura = mm(4.8), cab = mm(49);
    // Rows per page are the space between the 49 mm header and the 190 mm mark, divided by the 4.8
    // mm row height.
    const int porPagina = int((mm(190) - cab) / altura);
    const auto texto = [&](qreal x, qreal y, qreal w, const QString &s, bool direita = false) {
        p.drawText(QRectF(esquerda + x, topo + y, w, altura), (direita ? Qt::AlignRight : Qt::AlignLeft), s);
    };
    const int n = int(r.linhas.size());
    // Rounds up, so a partly filled last page is still counted.
    const int total = (n + porPagina - 1) / porPagina;
    int pagina = 0;
    for (int i = 0; i < n; ++i) {
        const int lugar = i % porPagina;
        if (lugar == 0) {
            // The writer already has the first page open, so a new page starts only from the
            // second page on.
            if (pagina++ > 0)
                writer.newPage();
            p.setFont(b14);
            // The header texts are literals that match the values set in contexto().
            texto(mm(31), mm(0.5), mm(200), QStringLiteral("Minha Empresa"));
            p.setFont(f10);
            texto(mm(31.75), mm(8.5), mm(200), QStringLiteral("Relatório de Recibos Emitidos "));
            texto(mm(31.75), mm(13.5), mm(200), QStringLiteral("Ordem Decrescente de Número do Recibo"));
            p.setFont(f8);
            texto(mm(232), mm(2), mm(18), QStringLiteral("Página %1 / %2").arg(pagina).arg(total));
            p.setFont(f10);
            texto(mm(1.85), mm(25), mm(110), QStringLiteral("Número "));
            texto(mm(120.1), mm(25), mm(110), QStringLiteral("Data 01/01/2015 à 31/12/2030"));
            texto(mm(231.2), mm(25), mm(40), QStringLiteral("Valor"));
            texto(mm(1.85), mm(30), mm(110), QStringLiteral("Recebemos de"));
            texto(mm(132.6), mm(30), mm(110), QStringLiteral("Referente à"));
            texto(mm(1.85), mm(35), mm(110), QStringLiteral("Cidade"));
            texto(mm(132.6), mm(35), mm(110), QStringLiteral("Emitente"));
            p.setFont(b10);
            texto(mm(1.85), mm(42), mm(15), QStringLiteral("Número"));
            texto(mm(17.2), mm(42), mm(15), QStringLiteral("Data"));
            texto(mm(29.5), mm(42), mm(20), QStringLiteral("Valor"), true);
            texto(mm(56.6), mm(42), mm(80), QStringLiteral("Recebemos de"));
            texto(mm(141.6), mm(42), mm(80), QStringLiteral("Referente à"));
            texto(mm(225.2), mm(42), mm(50), QStringLiteral("Cidade"));
            p.setFont(f8);
        }
        const RelacaoRecibos::Linha &l = r.linhas[size_t(i)];
        // The first row of each page sits just below the header.
        const qreal y = cab + lugar * altura;
        texto(0, y, mm(15.6), QString::number(l.numero), true);
        texto(mm(17.5), y, mm(15), l.data.toString(QStringLiteral("dd/MM/yyyy")));
        texto(mm(29), y, mm(20.7), money(l.centavos), true);
        texto(mm(56.6), y, mm(84), l.recebemos);
        texto(mm(141.8), y, mm(83), l.referente);
        texto(mm(225.4), y, mm(50), l.cidade);
    }
    p.end();
    return t.nsecsElapsed() / 1e6;
}

double planilha(const RelacaoRecibos::Relacao &r, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    // The context is built inside the timed span, as planilhaNua() also does, so both sides pay
    // for it.
    ContextoRelacaoRecibos c = contexto();
    PlanilhaRecibos p(r, c);
    if (!p.grava(arquivo))
        std::fprintf(stderr, "%s\n", qPrintable(p.erro()));
    return t.nsecsElapsed() / 1e6;
}

double planilhaNua(const RelacaoRecibos::Relacao &r, const QString &arquivo)
{
    QElapsedTimer t;
    t.start();
    const ContextoRelacaoRecibos c = contexto();
    lxw_workbook *book = workbook_new(arquivo.toLocal8Bit().constData());
    lxw_worksheet *ws = workbook_add_worksheet(book, "Plan1");
    // Every format made here uses Arial at the given size, and is bold on request.
    const auto fonte = [book](double tamanho, bool negrito) {
        lxw_format *f = workbook_add_format(book);
        format_set_font_name(f, "Arial");
        format_set_font_size(f, tamanho);
        if (negrito)
            format_set_bold(f);
        return f;
    };
    lxw_format *titulo = fonte(14, true), *normal = fonte(10, false), *cabecalho = fonte(10, true);
    // Same bold heading font, but right-aligned for the number and value columns.
    lxw_format *cabecalhoDireita = fonte(10, true);
    format_set_align(cabecalhoDireita, LXW_ALIGN_RIGHT);
    lxw_format *numero = workbook_add_format(book);
    format_set_num_format(numero, "0");
    format_set_align(numero, LXW_ALIGN_RIGHT);
    lxw_format *data = workbook_add_format(book);
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format *valor = workbook_add_format(book);
    format_set_num_format(valor, "#,##0.00");
    format_set_align(valor, LXW_ALIGN_RIGHT);
    // Puts the selected cell at B1.
    worksheet_set_selection(ws, 0, 1, 0, 1);
    worksheet_merge_range(ws, 0, 0, 3, 0, "", nullptr);
    worksheet_merge_range(ws, 0, 1, 0, 5, c.cabecalho.toUtf8().constData(), titulo);
    worksheet_merge_range(ws, 1, 1, 1, 5, "", normal);
    worksheet_merge_range(ws, 2, 1, 2, 5, "Relatório de Recibos Emitidos", nullptr);
    worksheet_merge_range(ws, 3, 1, 3, 5, c.ordem.toUtf8().constData(), normal);
    const QByteArray tracos(200, '-');
    worksheet_merge_range(ws, 4, 0, 4, 5, tracos.constData(), nullptr);
    // Indexes 0 to 2 are read below, so the list must hold at least three lines.
    const QStringList linhas = RelacaoRecibos::LinhasFiltroPlanilha(c.filtro, c.idioma);
    for (int i = 0; i < 3; ++i)
        worksheet_merge_range(ws, 5 + i, 0, 5 + i, 5, linhas[i].toUtf8().constData(), nullptr);
    worksheet_merge_range(ws, 8, 0, 8, 5, tracos.constData(), nullptr);
    const double larguras[] = {20, 10, 12, 31, 31, 31};
    for (int col = 0; col < 6; ++col)
        worksheet_set_column(ws, col, col, larguras[col], nullptr);
    const char *cabecalhos[] = {"Número", "Data", "Valor", "Recebemos de", "Referente à", "Cidade"};
    for (int col = 0; col < 6; ++col)
        worksheet_write_string(ws, 9, col, cabecalhos[col], col == 0 || col == 2 ? cabecalhoDireita : cabecalho);
    worksheet_merge_range(ws, 10, 0, 10, 5, tracos.constData(), nullptr);
    // The number of days from this date is the spreadsheet's date serial. For example, 2015-01-01
    // gives 42005.
    const QDate epoca(1899, 12, 30);
    // Data starts at row index 11, after the heading, filter and separator rows.
    int linha = 11;
    for (const RelacaoRecibos::Linha &l : r.linhas) {
        worksheet_write_number(ws, linha, 0, double(l.numero), numero);
        worksheet_write_number(ws, linha, 1, double(epoca.daysTo(l.data)), data);
        worksheet_write_number(ws, linha, 2, l.centavos / 100.0, valor);
        worksheet_write_string(ws, linha, 3, l.recebemos.toUtf8().constData(), nullptr);
        worksheet_write_string(ws, linha, 4, l.referente.toUtf8().constData(), nullptr);
        worksheet_write_string(ws, linha, 5, l.cidade.toUtf8().constData(), nullptr);
        ++linha;
    }
    worksheet_merge_range(ws, linha, 0, linha, 5, tracos.constData(), nullptr);
    // The footer counts the rows passed in.
    worksheet_write_string(ws, linha + 1, 0,
                           QStringLiteral("Emissões   %1").arg(r.linhas.size()).toUtf8().constData(), nullptr);
    // Closing writes the whole file, so producing it counts in the time.
    workbook_close(book);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // A non-numeric argument gives 0 receipts.
    const int n = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir pasta;
    // The data is built once, outside every timed span, and shared by all rounds.
    const RelacaoRecibos::Relacao r = recibos(n);

    double rel = 1e18, sim = 1e18, pla = 1e18, nua = 1e18;
    int paginas = 0;
    for (int i = 0; i < 3; ++i) {
        const double a = relatorio(r, pasta.filePath(QStringLiteral("relatorio.pdf")), &paginas);
        const double b = simples(r, pasta.filePath(QStringLiteral("simples.pdf")));
        const double c = planilha(r, pasta.filePath(QStringLiteral("planilha.xlsx")));
        const double d = planilhaNua(r, pasta.filePath(QStringLiteral("nua.xlsx")));
        // The first round only warms up. Its times are dropped, so each result is the best of the
        // two later rounds.
        if (i == 0)
            continue;
        rel = qMin(rel, a);
        sim = qMin(sim, b);
        pla = qMin(pla, c);
        nua = qMin(nua, d);
    }
    std::printf("receipts %d, %d pages (best of 2 after a warm-up round)\n", n, paginas);
    std::printf("printed listing, both passes to PDF: %9.1f ms\n", rel);
    std::printf("one plain QPainter pass:             %9.1f ms\n", sim);
    std::printf("  ratio %.2f (limit 2.50)\n", rel / sim);
    std::printf("spreadsheet:                         %9.1f ms\n", pla);
    std::printf("bare libxlsxwriter calls:            %9.1f ms\n", nua);
    std::printf("  ratio %.2f (limit 1.50)\n", pla / nua);
    // Both ratios must be within their limits for an exit code of 0.
    return rel / sim <= 2.5 && pla / nua <= 1.5 ? 0 : 1;
}
