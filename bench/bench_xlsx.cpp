// The spreadsheet of a 10,000-row listing through our sheet builder and the
// common sheet layout, against the same cells written with bare
// libxlsxwriter calls.
//
//   bench_xlsx [rows]   (default 10000)
//
// It prints the first call in a fresh process (the median of five pairs of
// processes, ours and bare taking turns) and the best of the later calls in
// one process, each against bare libxlsxwriter. The program runs itself for
// the first calls: bench_xlsx --first <ours|bare> <rows>

#include "platform/xlsx/sheetlayout.h"
#include "platform/xlsx/xlsxworkbook.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One generated listing row: money in cents (the bare side divides by 100), `debit` picks the
// row's font colour and the D/C text, and `posted` decides between "SIM" and an empty cell.
struct Entry
{
    QDate movement;
    QDate effective;
    int subcategory;
    int category;
    QString description;
    qint64 planned;
    qint64 realised;
    bool debit;
    bool posted;
};

// The nine column titles both sides write, one per column from 0 to 8.
const QStringList Headings{"Movimento", "Efetivação", " Subcateg.", "Categ.", "Descrição do Lançamento",
                           "Previsto", "Realizado", "D/C", "Baixado"};
// Length of the dash text merged across the whole row under the header, under the headings and
// after the last entry.
constexpr int Dashes = 243;

// Deterministic rows, twenty per day, each effective three days after its movement; for i = 45:
// movement 2015-01-03, effective 2015-01-06, subcategory 5, category 9, planned 1000 + 356355 %
// 250000 = 107355 cents, realised 900 + 4712805 % 250000 = 213705 cents, credit, not posted.
QList<Entry> entries(int rows)
{
    QList<Entry> list;
    list.reserve(rows);
    const QDate start(2015, 1, 1);
    for (int i = 0; i < rows; ++i)
        list.append({start.addDays(i / 20), start.addDays(i / 20 + 3), i % 40, i % 12,
                     QStringLiteral("Lançamento número %1 do período").arg(i + 1),
                     1000 + (i * 7919) % 250000, 900 + (i * 104729) % 250000, i % 7 == 0, i % 3 != 0});
    return list;
}

// The timer starts before the workbook exists, so building formats, the layout and saving the file
// are all inside the figure.
double ours(const QList<Entry> &list, const QString &path, const QString &logo)
{
    QElapsedTimer timer;
    timer.start();
    XlsxWorkbook book;
    XlsxSheet &sheet = book.sheet();
    SheetLayout layout(book, sheet, 8);
    layout.placeLogo(logo);
    layout.writeHeader({QStringLiteral("Minha Empresa"), QStringLiteral("Relatório - Lançamentos da Conta 1 de 01/01/2015 à 31/12/2015"),
                        QStringLiteral("Data Movimento"), QStringLiteral("Ordem Crescente de Data do Movimento")});
    layout.setColumnWidths({20, 11, 10, 10, 71, 15, 15, 5, 10});
    layout.writeDashes(SheetLayout::FirstDashRow, Dashes);
    layout.writeHeadings(Headings, {XlsxAlign::Right, XlsxAlign::Right, XlsxAlign::Right, XlsxAlign::Right,
                                    XlsxAlign::General, XlsxAlign::Right, XlsxAlign::Right, XlsxAlign::Center,
                                    XlsxAlign::Center});
    layout.writeDashes(SheetLayout::SecondDashRow, Dashes);
    int row = SheetLayout::FirstDataRow;
    qint64 planned = 0, realised = 0;
    for (const Entry &e : list) {
        sheet.writeDate(XlsxRange(row, 0), e.movement);
        sheet.writeDate(XlsxRange(row, 1), e.effective);
        sheet.writeInteger(XlsxRange(row, 2), e.subcategory);
        sheet.writeInteger(XlsxRange(row, 3), e.category);
        sheet.writeText(XlsxRange(row, 4), e.description);
        sheet.writeMoney(XlsxRange(row, 5), e.planned);
        sheet.writeMoney(XlsxRange(row, 6), e.realised);
        // Alignment and colour go on the two value cells as one range after both are written; the
        // colour depends only on whether the entry is a debit.
        const XlsxRange values(row, 5, row, 6);
        sheet.setHorizontalAlignment(values, XlsxAlign::Right);
        sheet.setFontColor(values, e.debit ? 255 : 16711680);
        sheet.writeText(XlsxRange(row, 7), e.debit ? QStringLiteral("D") : QStringLiteral("C"));
        // A row that is not posted gets empty text; the bare side writes a blank cell with the
        // centre format instead.
        sheet.writeText(XlsxRange(row, 8), e.posted ? QStringLiteral("SIM") : QString());
        sheet.setHorizontalAlignment(XlsxRange(row, 7, row, 8), XlsxAlign::Center);
        planned += e.planned;
        realised += e.realised;
        ++row;
    }
    // The closing dash line takes the row after the last entry, and the two totals go one row
    // below it, in the value columns.
    layout.writeClosing(row, Dashes, QStringLiteral("Total de Lançamentos   %1").arg(list.size()));
    sheet.writeMoney(XlsxRange(row + 1, 5), planned);
    sheet.writeMoney(XlsxRange(row + 1, 6), realised);
    // A failed save is only reported on stderr; the time is still returned and counted.
    if (!book.save(path))
        std::fprintf(stderr, "%s\n", qPrintable(book.errorString()));
    // Nanoseconds divided by 1e6 give milliseconds with their fraction, as `main` prints them.
    return timer.nsecsElapsed() / 1e6;
}

// The same sheet through the libxlsxwriter C API, with every format made once up front and reused
// per cell.
double bare(const QList<Entry> &list, const QString &path, const QString &logo)
{
    QElapsedTimer timer;
    timer.start();
    lxw_workbook *book = workbook_new(path.toLocal8Bit().constData());
    lxw_worksheet *ws = workbook_add_worksheet(book, "Plan1");
    // Makes an Arial format of the given size, bold when asked; each call adds a new format to the
    // workbook.
    auto font = [book](double size, bool bold) {
        lxw_format *f = workbook_add_format(book);
        format_set_font_name(f, "Arial");
        format_set_font_size(f, size);
        if (bold)
            format_set_bold(f);
        return f;
    };
    lxw_format *title = font(14, true), *normal = font(10, false), *heading = font(10, true);
    // Separate bold formats for right and centre alignment, since a libxlsxwriter cell takes one
    // whole format.
    lxw_format *headingRight = font(10, true), *headingCentre = font(10, true);
    format_set_align(headingRight, LXW_ALIGN_RIGHT);
    format_set_align(headingCentre, LXW_ALIGN_CENTER);
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *whole = workbook_add_format(book);
    format_set_num_format(whole, "0");
    lxw_format *red = workbook_add_format(book), *blue = workbook_add_format(book);
    // Red and blue share the money number format and right alignment; only the font colour set
    // below differs.
    for (lxw_format *f : {red, blue}) {
        format_set_num_format(f, "#,##0.00");
        format_set_align(f, LXW_ALIGN_RIGHT);
    }
    format_set_font_color(red, 0xFF0000);
    format_set_font_color(blue, 0x0000FF);
    lxw_format *centre = workbook_add_format(book);
    format_set_align(centre, LXW_ALIGN_CENTER);
    lxw_format *amount = workbook_add_format(book);
    format_set_num_format(amount, "#,##0.00");

    QImage image(logo);
    lxw_image_options options = {};
    // Scales the logo to 144 pixels wide and 62 points high at 96 dpi (about 82.7 pixels); with
    // the 160×90 logo from `main` that is 0.9 and about 0.919.
    options.x_scale = 144.0 / image.width();
    options.y_scale = 62 * 96 / 72.0 / image.height();
    worksheet_insert_image_opt(ws, 0, 0, logo.toLocal8Bit().constData(), &options);
    worksheet_set_selection(ws, 0, 1, 0, 1);
    // Column 0 of rows 0 to 3 is merged empty under the logo, while the four header lines are
    // merged across columns 1 to 8.
    worksheet_merge_range(ws, 0, 0, 3, 0, "", nullptr);
    worksheet_merge_range(ws, 0, 1, 0, 8, "Minha Empresa", title);
    worksheet_merge_range(ws, 1, 1, 1, 8, "Relatório - Lançamentos da Conta 1 de 01/01/2015 à 31/12/2015", normal);
    worksheet_merge_range(ws, 2, 1, 2, 8, "Data Movimento", nullptr);
    worksheet_merge_range(ws, 3, 1, 3, 8, "Ordem Crescente de Data do Movimento", normal);
    const double widths[] = {20, 11, 10, 10, 71, 15, 15, 5, 10};
    for (int c = 0; c < 9; ++c)
        worksheet_set_column(ws, c, c, widths[c], nullptr);
    const QByteArray dashes(Dashes, '-');
    worksheet_merge_range(ws, 4, 0, 4, 8, dashes.constData(), nullptr);
    for (int c = 0; c < 9; ++c)
        worksheet_write_string(ws, 5, c, Headings[c].toUtf8().constData(),
                               c < 4 || c == 5 || c == 6 ? headingRight : c >= 7 ? headingCentre : heading);
    worksheet_merge_range(ws, 6, 0, 6, 8, dashes.constData(), nullptr);
    int row = 7;
    qint64 planned = 0, realised = 0;
    // Spreadsheet dates are day counts from 1899-12-30, so 2015-01-01 is written as 42005 with the
    // date format.
    const QDate epoch(1899, 12, 30);
    for (const Entry &e : list) {
        worksheet_write_number(ws, row, 0, double(epoch.daysTo(e.movement)), date);
        worksheet_write_number(ws, row, 1, double(epoch.daysTo(e.effective)), date);
        worksheet_write_number(ws, row, 2, e.subcategory, whole);
        worksheet_write_number(ws, row, 3, e.category, whole);
        worksheet_write_string(ws, row, 4, e.description.toUtf8().constData(), nullptr);
        // Cents become currency units, e.g. 107355 becomes 1073.55, coloured by debit or credit.
        worksheet_write_number(ws, row, 5, e.planned / 100.0, e.debit ? red : blue);
        worksheet_write_number(ws, row, 6, e.realised / 100.0, e.debit ? red : blue);
        worksheet_write_string(ws, row, 7, e.debit ? "D" : "C", centre);
        if (e.posted)
            worksheet_write_string(ws, row, 8, "SIM", centre);
        else
            worksheet_write_blank(ws, row, 8, centre);
        planned += e.planned;
        realised += e.realised;
        ++row;
    }
    worksheet_merge_range(ws, row, 0, row, 8, dashes.constData(), nullptr);
    worksheet_write_string(ws, row + 1, 0, QStringLiteral("Total de Lançamentos   %1").arg(list.size()).toUtf8().constData(), nullptr);
    worksheet_write_number(ws, row + 1, 5, planned / 100.0, amount);
    worksheet_write_number(ws, row + 1, 6, realised / 100.0, amount);
    // Closing writes the file and frees the workbook, so the write is inside the timing as `save`
    // is in `ours`.
    workbook_close(book);
    return timer.nsecsElapsed() / 1e6;
}

// A first call in a fresh process: its time in ms.
double firstCall(const QString &side, int rows)
{
    // Runs this same executable in child mode and waits without a time limit; a child that prints
    // nothing reads as 0.
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), side, QString::number(rows)});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().toDouble();
}

// Even counts average the two middle values, e.g. {1, 3, 2, 4} gives 2.5; an empty vector gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child mode needs exactly four arguments; otherwise rows come from the first argument or
    // default to 10000, and a non-numeric argument gives zero rows.
    const bool child = args.size() == 4 && args.at(1) == QLatin1String("--first");
    const int rows = child ? args.at(3).toInt() : (argc > 1 ? QByteArray(argv[1]).toInt() : 10000);
    // Each process gets its own temporary directory, removed on exit, for the logo and both output
    // files.
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    // A plain 160×90 PNG is generated so both sides insert the same image without any file shipped
    // with the bench.
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(logo);
    // The rows are built before any timer starts, so generating them is never counted.
    const QList<Entry> list = entries(rows);

    if (child) {
        // The first sheet this process writes, nothing warmed up before.
        const double ms = args.at(2) == QLatin1String("bare")
                              ? bare(list, dir.filePath(QStringLiteral("bare.xlsx")), logo)
                              : ours(list, dir.filePath(QStringLiteral("ours.xlsx")), logo);
        std::printf("%.3f\n", ms);
        return 0;
    }

    // First calls: fresh processes, ours and bare taking turns.
    std::vector<double> oursFirst, bareFirst, ratioFirst;
    // Each pair gives its own ratio, and the pass figure is the median of those ratios, while the
    // printed milliseconds are medians taken separately.
    for (int i = 0; i < 5; ++i) {
        oursFirst.push_back(firstCall(QStringLiteral("ours"), rows));
        bareFirst.push_back(firstCall(QStringLiteral("bare"), rows));
        ratioFirst.push_back(oursFirst.back() / bareFirst.back());
    }
    // Later calls in this process, taking turns; the first round of each
    // only warms up.
    double a = 1e18, b = 1e18;
    // Four rounds, the first dropped as warm-up, leave the best of three; each round overwrites
    // the same two output files.
    for (int i = 0; i < 4; ++i) {
        const double x = ours(list, dir.filePath(QStringLiteral("ours.xlsx")), logo);
        const double y = bare(list, dir.filePath(QStringLiteral("bare.xlsx")), logo);
        if (i == 0)
            continue;
        a = qMin(a, x);
        b = qMin(b, y);
    }
    const double first = median(ratioFirst);
    std::printf("rows %d\n", rows);
    std::printf("first call (median of 5 pairs of fresh processes):\n");
    std::printf("  sheet builder and common layout: %8.1f ms\n", median(oursFirst));
    std::printf("  bare libxlsxwriter calls:        %8.1f ms\n", median(bareFirst));
    std::printf("  ratio %.2f (limit 1.50)\n", first);
    std::printf("later calls (best of 3):\n");
    std::printf("  sheet builder and common layout: %8.1f ms\n", a);
    std::printf("  bare libxlsxwriter calls:        %8.1f ms\n", b);
    std::printf("  ratio %.2f (limit 1.50)\n", a / b);
    // Exits with 0 only when both the first-call ratio and the later-call ratio are at most 1.5.
    return first <= 1.5 && a / b <= 1.5 ? 0 : 1;
}
