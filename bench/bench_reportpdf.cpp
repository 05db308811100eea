// Laying out and writing the PDF of a listing, both passes included,
// against one plain pass that draws the same texts with QPainter.
//
//   bench_reportpdf [rows]          times (default 10000 rows)
//   bench_reportpdf --rss MODE rows peak memory of one run (MODE: rows, pdf,
//                                   preview; rows only builds the data)
//
// Without --rss it also runs itself for 1,000 and 10,000 rows to show that
// writing a PDF keeps memory flat and the preview grows only by its pages.

#include "platform/report/report.h"
#include "platform/report/reportexport.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Formats cents with a dot every three digits and a comma before the cents. For -123456789: the
// sign is "-", the units "1234567" get dots at 4 and then 1, giving "1.234.567", and the result is
// "-1.234.567,89".
QString money(qint64 cents)
{
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    cents = qAbs(cents);
    QString units = QString::number(cents / 100);
    // The loop stops at i > 0, so there is never a leading dot: "123" starts at i = 0 and gets
    // none.
    for (int i = int(units.size()) - 3; i > 0; i -= 3)
        units.insert(i, QLatin1Char('.'));
    return sign + units + QLatin1Char(',') + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The report holds a pointer to table, and a label's callback captures this to read total. A
// Listing must therefore outlive its report's use and must not be copied or moved while the report
// is in use.
struct Listing
{
    ReportTable table{{QStringLiteral("DATE"), QStringLiteral("SUBCAT"), QStringLiteral("CAT"),
                       QStringLiteral("DESCRIPTION"), QStringLiteral("VALUE"), QStringLiteral("BALANCE")}};
    Report report{QStringLiteral("Movimento Consulta por Período")};
    // The page-total text is empty until set after prepare; the header label reads it each time it
    // prints.
    QString total;

    explicit Listing(int rows)
    {
        table.reserve(rows);
        qint64 running = 0;
        const QDate start(2015, 1, 1);
        for (int i = 0; i < rows; ++i) {
            // Every seventh row, starting with row 0, is negative. Row 0 gives -1000, row 1 gives
            // 1000 + 7919 = 8919, and the running balance adds each value.
            const qint64 value = (i % 7 == 0 ? -1 : 1) * (1000 + (i * 7919) % 250000);
            running += value;
            // The date advances one day every 20 rows; the subcategory cycles through 0–39 and the
            // category through 0–11.
            table.addRow({start.addDays(i / 20), i % 40, i % 12,
                          QStringLiteral("Lançamento número %1 do período").arg(i + 1), value, running});
        }
        report.orientation = ReportOrientation::Landscape;
        report.setData(&table);

        QImage logo(200, 170, QImage::Format_RGB32);
        logo.fill(QColor(20, 90, 160));
        // The header band is 193 high, which is where plainRun puts its first detail row.
        ReportBand *header = report.addBand(ReportBandKind::PageHeader, QStringLiteral("qba_Cabecalho"), 193);
        header->addImage(QStringLiteral("QRImage1"), 11, 11, 100, 85, logo);
        ReportItem *title = header->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), 120, 11, QStringLiteral("Movimento de Caixa"));
        title->font.setPointSize(14);
        title->font.setBold(true);
        header->addLabel(QStringLiteral("qlbl_Pagina"), 926, 11, QStringLiteral("Página"));
        header->addPageNumber(QStringLiteral("qsd_Pagina"), 959, 11);
        // Replaces the empty label text with total each time the header prints.
        header->addLabel(QStringLiteral("qrlbl_Qtdpag"), 1011, 11, QString())->onPrint =
            [this](ReportItem &, QString &text, const ReportContext &) { text = total; };
        header->addLabel(QStringLiteral("qlbl_TituloRelatorio"), 120, 38, QStringLiteral("Relatório de Lançamentos de 01/01/2015 à 31/12/2015"));
        header->addLabel(QStringLiteral("qlbl_TituloFiltros"), 120, 53, QStringLiteral("Com Saldo Anterior - Data Movimento - Valor Realizado"));
        header->addLabel(QStringLiteral("qlbl_TituloResumoNaConsulta123"), 120, 68, QStringLiteral("Ordem Crescente de Data"));
        header->addRule(QStringLiteral("QRShape1"), 120, 82, 925, 2);
        header->addRule(QStringLiteral("QRShape2"), 0, 92, 1045, 2);
        header->addLabel(QStringLiteral("qrlbl_ContaInicialFinal"), 8, 112, QStringLiteral("Conta 1 à 99"));
        header->addRule(QStringLiteral("QRShape4"), 0, 146, 1045, 2);
        const QStringList headings{"Data", "Subcateg.", "Categ.", "Descrição do Lançamento", "Valor", "Saldo"};
        const QList<qreal> lefts{13, 80, 140, 203, 800, 980};
        for (int i = 0; i < headings.size(); ++i)
            header->addLabel(QStringLiteral("h%1").arg(i), lefts[i], 161, headings[i])->font.setBold(true);
        header->addRule(QStringLiteral("QRShape3"), 0, 178, 1045, 2);

        ReportBand *detail = report.addBand(ReportBandKind::Detail, QStringLiteral("qrb_Detalhe"), 17);
        detail->color = Qt::white;
        detail->alternateColor = QColor(227, 227, 227);
        detail->addDataText(QStringLiteral("qrdbt_Data"), -2, 0, QStringLiteral("DATE"));
        // Makes a right-aligned item 60 wide whose right edge sits at edge.
        auto right = [detail](const char *name, qreal edge, const char *field) {
            ReportItem *item = detail->addDataText(QLatin1String(name), edge - 60, 0, QLatin1String(field));
            item->width = 60;
            item->alignment = Qt::AlignRight;
            return item;
        };
        right("qrdbt_Sub", 131, "SUBCAT");
        right("qrdbt_Cat", 178, "CAT");
        detail->addDataText(QStringLiteral("qrdbt_Descricao"), 203, 0, QStringLiteral("DESCRIPTION"));
        ReportItem *value = right("qrdbt_Valor", 848, "VALUE");
        value->format = [](const QVariant &v) { return money(v.toLongLong()); };
        ReportItem *balance = right("qrdbt_SALATU", 1041, "BALANCE");
        balance->font.setBold(true);
        balance->format = value->format;
        // Colours the value and balance for each row from columns 4 and 5 of the current row: red
        // when negative.
        detail->beforePrint = [value, balance](ReportBand &, bool &, const ReportContext &c) {
            value->color = c.value(4).toLongLong() < 0 ? QColor(Qt::red) : QColor(0, 102, 204);
            balance->color = c.value(5).toLongLong() < 0 ? QColor(Qt::red) : QColor(0, 102, 204);
        };

        ReportBand *summary = report.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), 49);
        summary->addRule(QStringLiteral("QRShape6"), 0, 0, 1045, 2);
        // Shows how many detail rows were printed.
        summary->addLabel(QStringLiteral("qrlbl_Lancamentos"), 2, 12, QString())->onPrint =
            [](ReportItem &, QString &text, const ReportContext &c) {
                text = QStringLiteral("Lançamentos %1").arg(c.detailCount);
            };
        summary->addLabel(QStringLiteral("qlbl_Impressoem"), 2, 29,
                          QStringLiteral(" VELMORA - Versão 2.72.00 - Impresso em : 05/03/2015 10:00:00"))
            ->font.setPointSize(8);
    }
};

// Building the Listing is outside the timer. Only the counting pass, the total text and the export
// are timed.
double reportRun(int rows, const QString &path, int *pages)
{
    Listing listing(rows);
    QElapsedTimer timer;
    timer.start();
    *pages = listing.report.prepare();
    // total is set after the count and before the export, so every exported header shows "/
    // pages".
    listing.total = QStringLiteral("/ %1").arg(*pages);
    if (!ReportExport::save(listing.report, ReportFormat::Pdf, path))
        std::fprintf(stderr, "report PDF failed\n");
    return timer.nsecsElapsed() / 1e6;
}

// The plain pass: the same texts at the same places, drawn directly.
double plainRun(int rows, const QString &path)
{
    // Built untimed like reportRun's; only its table and printable rect are used.
    Listing listing(rows); // same rows and texts
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    const qreal scale = 1200 / 96.0;
    painter.scale(scale, scale);
    QFont font = Report::defaultFont();
    font.setPointSizeF(10 * 96.0 / 1200);
    QFont bold = font;
    bold.setBold(true);
    const qreal left = Report::fromMm(10), top = Report::fromMm(10);
    // The rows that fit below the 193-high header at 17 each, truncated.
    const int perPage = int((listing.report.printableRect().height() - 193) / 17);
    const ReportTable &t = listing.table;
    int page = 0;
    // Left text gets a zero-width box with TextDontClip, so it runs freely. Right-aligned text
    // ends at x + width.
    auto draw = [&](qreal x, qreal y, const QString &text, bool rightAligned = false, qreal width = 60) {
        if (rightAligned)
            painter.drawText(QRectF(left + x, top + y, width, 17), Qt::AlignRight | Qt::TextDontClip, text);
        else
            painter.drawText(QRectF(left + x, top + y, 0, 17), Qt::AlignLeft | Qt::TextDontClip, text);
    };
    for (int row = 0; row < t.rowCount(); ++row) {
        // Each page holds perPage rows, and a new page starts when the slot wraps to 0.
        const int slot = row % perPage;
        if (slot == 0) {
            if (page++ > 0)
                writer.newPage();
            painter.setFont(bold);
            draw(120, 11, QStringLiteral("Movimento de Caixa"));
            painter.setFont(font);
            draw(926, 11, QStringLiteral("Página"));
            draw(959, 11, QString::number(page));
            // Ceiling division: with perPage 25, 10000 rows give 400 pages and 10001 give 401.
            draw(1011, 11, QStringLiteral("/ %1").arg((t.rowCount() + perPage - 1) / perPage));
            draw(120, 38, QStringLiteral("Relatório de Lançamentos de 01/01/2015 à 31/12/2015"));
            draw(120, 53, QStringLiteral("Com Saldo Anterior - Data Movimento - Valor Realizado"));
            draw(120, 68, QStringLiteral("Ordem Crescente de Data"));
            draw(8, 112, QStringLiteral("Conta 1 à 99"));
            painter.setFont(bold);
            const std::pair<qreal, const char *> headings[] = {
                {13, "Data"}, {80, "Subcateg."}, {140, "Categ."}, {203, "Descrição do Lançamento"},
                {800, "Valor"}, {980, "Saldo"}};
            for (const auto &[x, h] : headings)
                draw(x, 161, QString::fromUtf8(h));
            painter.setFont(font);
        }
        const qreal y = 193 + slot * 17;
        draw(-2, y, t.value(row, 0).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        // The right-aligned x values are the report's right edges minus 60: 131 gives 71, 178
        // gives 118, 848 gives 788 and 1041 gives 981.
        draw(71, y, t.value(row, 1).toString(), true);
        draw(118, y, t.value(row, 2).toString(), true);
        draw(203, y, t.value(row, 3).toString());
        draw(788, y, money(t.value(row, 4).toLongLong()), true);
        painter.setFont(bold);
        draw(981, y, money(t.value(row, 5).toLongLong()), true);
        painter.setFont(font);
    }
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

// The peak resident size of this process (VmHWM: unlike getrusage's, it
// does not start from the parent's size at the fork).
long peakRssKiB()
{
    // /proc/self/status exists on Linux. Elsewhere the open fails and the result is -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Each reading runs in its own process so the peaks don't mix. The wait is capped at 600000 ms,
// and output that is not a number gives 0.
long childRss(const QString &mode, int rows)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rss"), mode, QString::number(rows)});
    child.waitForFinished(600000);
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

} // namespace

int main(int argc, char **argv)
{
    // Forces offscreen so the widgets application runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QStringList args = app.arguments();

    if (args.size() == 4 && args[1] == QLatin1String("--rss")) {
        Listing listing(args[3].toInt());
        // In rows mode the layout is skipped, so the peak covers only building the data and the
        // report.
        if (args[2] != QLatin1String("rows"))
            listing.total = QStringLiteral("/ %1").arg(listing.report.prepare());
        if (args[2] == QLatin1String("rows")) {
            // the rows alone, to tell them from what laying out adds
        } else if (args[2] == QLatin1String("pdf")) {
            ReportExport::save(listing.report, ReportFormat::Pdf, dir.filePath(QStringLiteral("m.pdf")));
        } else {
            // The page count goes to stderr, because childRss reads only the number on stdout.
            const QList<ReportPage> pages = listing.report.pages();
            std::fprintf(stderr, "%lld pages\n", qint64(pages.size()));
        }
        std::printf("%ld\n", peakRssKiB());
        return 0;
    }

    const int rows = args.size() > 1 ? args[1].toInt() : 10000;
    // A warm-up run loads the fonts, then the best of three of each.
    int pages = 0;
    // The warm-up results are discarded; pages is overwritten by the timed runs.
    reportRun(200, dir.filePath(QStringLiteral("w.pdf")), &pages);
    plainRun(200, dir.filePath(QStringLiteral("w2.pdf")));
    double report = 1e18, plain = 1e18;
    for (int i = 0; i < 3; ++i) {
        report = qMin(report, reportRun(rows, dir.filePath(QStringLiteral("report.pdf")), &pages));
        plain = qMin(plain, plainRun(rows, dir.filePath(QStringLiteral("plain.pdf"))));
    }
    std::printf("rows %d, pages %d\n", rows, pages);
    std::printf("report (count pass + layout pass + PDF): %8.1f ms\n", report);
    std::printf("plain QPainter pass (texts only):        %8.1f ms\n", plain);
    std::printf("ratio %.2f (limit 2.50)\n", report / plain);

    std::printf("peak memory, rows alone:       1,000 rows %6ld KiB, 10,000 rows %6ld KiB\n",
                childRss(QStringLiteral("rows"), 1000), childRss(QStringLiteral("rows"), 10000));
    std::printf("peak memory, PDF written:      1,000 rows %6ld KiB, 10,000 rows %6ld KiB\n",
                childRss(QStringLiteral("pdf"), 1000), childRss(QStringLiteral("pdf"), 10000));
    std::printf("peak memory, preview's pages:  1,000 rows %6ld KiB, 10,000 rows %6ld KiB\n",
                childRss(QStringLiteral("preview"), 1000), childRss(QStringLiteral("preview"), 10000));
    // Only the time ratio decides the exit code; the memory figures are just printed.
    return report / plain <= 2.5 ? 0 : 1;
}
