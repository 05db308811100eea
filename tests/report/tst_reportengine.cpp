// The report engine: pages, page numbers and totals, groups, shading,
// handlers and paper, checked on the laid-out pages (texts and places).

#include "platform/report/report.h"
#include "platform/report/reportmetrics.h"
#include "tests/report/samplelisting.h"

#include <QtTest>

namespace {

// Every text of the pages with its page number, in layout order.
QStringList textsOf(const QList<ReportPage> &pages)
{
    QStringList texts;
    for (const ReportPage &page : pages)
        texts += page.texts();
    return texts;
}

// Gathers every primitive with the given name, page by page, so the first entry is the earliest
// one on page 1.
QList<const ReportPrimitive *> named(const QList<ReportPage> &pages, const QString &name)
{
    QList<const ReportPrimitive *> found;
    for (const ReportPage &page : pages)
        found += page.findAll(name);
    return found;
}

// Equal only when every laid-out attribute matches: kind, box, text, name, both colours, font,
// alignment and pen width.
bool samePrimitive(const ReportPrimitive &a, const ReportPrimitive &b)
{
    return a.kind == b.kind && a.rect == b.rect && a.text == b.text && a.name == b.name && a.color == b.color
        && a.fill == b.fill && a.font == b.font && a.alignment == b.alignment && a.penWidth == b.penWidth;
}

// Describes the first difference between two layouts, or returns an empty string when they match.
// Callers compare it with QString(), so a failed test shows where the layouts part.
QString differenceBetween(const QList<ReportPage> &a, const QList<ReportPage> &b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 pages against %2").arg(a.size()).arg(b.size());
    // Pages are numbered from 1 in the message and items from 0, as in "page 2 item 5 (...)".
    for (int p = 0; p < a.size(); ++p) {
        if (a[p].items.size() != b[p].items.size())
            return QStringLiteral("page %1: %2 items against %3").arg(p + 1).arg(a[p].items.size()).arg(b[p].items.size());
        for (int i = 0; i < a[p].items.size(); ++i) {
            if (!samePrimitive(a[p].items[i], b[p].items[i]))
                return QStringLiteral("page %1 item %2 (%3 \"%4\" against %5 \"%6\")")
                    .arg(p + 1).arg(i).arg(a[p].items[i].name, a[p].items[i].text, b[p].items[i].name, b[p].items[i].text);
        }
    }
    return QString();
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name without that suffix.
class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void pageCountAndTotalOnEveryPage_data();
    void pageCountAndTotalOnEveryPage();
    void rowsFlowOverPagesInsideTheMargins();
    void secondPassGivesTheSamePages();
    void handlerChangesLastOnlyForTheirPass();
    void groupBreaks();
    void groupHeaderKeptWithItsFirstRow();
    void shadingRestartsWithEachReport();
    void paper_data();
    void paper();
    void beforePrintCanSkipResizeAndMove();
    void printHandlerSetsTextAndHides();
    void wrappedTextGrowsItsBand();
    void titleColumnHeaderAndPageFooter();
    void pageNumberOfABandMovedToTheNextPage();
    void dataTextFormats();
    void horizontalLineInTheMiddleOfItsBox_data();
    void horizontalLineInTheMiddleOfItsBox();
    void textShrinksToFitItsBox_data();
    void textShrinksToFitItsBox();
};

void TestReportEngine::pageCountAndTotalOnEveryPage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // Rows under the 139-unit header: 53 of 17 units fit a portrait page.
    QTest::newRow("empty list: header and summary") << 0 << 1;
    QTest::newRow("one row") << 1 << 1;
    // 139 + 50 · 17 = 989, and the 55-unit summary brings it to 1044, inside the page's 1047.
    QTest::newRow("summary still fits") << 50 << 1;
    // 139 + 53 · 17 = 1040 leaves 7 units, too few for the summary, so the summary opens page 2.
    QTest::newRow("page full of rows, summary on the next") << 53 << 2;
    // 222 rows fill four pages of 53, then 10 rows and the summary go on page 5.
    QTest::newRow("five pages") << 4 * 53 + 10 << 5;
}

void TestReportEngine::pageCountAndTotalOnEveryPage()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    SampleListing listing(rows);
    const QList<ReportPage> laidOut = listing.preparedPages();
    QCOMPARE(listing.report.pageCount(), pages);
    QCOMPARE(laidOut.size(), pages);
    for (int p = 0; p < laidOut.size(); ++p) {
        const ReportPage &page = laidOut[p];
        QCOMPARE(page.number, p + 1);
        QCOMPARE(page.find(QStringLiteral("qlbl_Pagina"))->text, QStringLiteral("Página"));
        QCOMPARE(page.find(QStringLiteral("qsd_Pagina"))->text, QString::number(p + 1));
        // The total reads "/ N" on every page only because preparedPages set it after counting and
        // before this layout.
        QCOMPARE(page.find(QStringLiteral("QRLabel3"))->text, QStringLiteral("/ %1").arg(pages));
    }
    // The summary once, on the last page, counting every row.
    const QList<const ReportPrimitive *> counts = named(laidOut, QStringLiteral("qlbl_Quantidade"));
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.first()->text, QString::number(rows));
    // find returns a null pointer when the page lacks the item, so this checks that the count sits
    // on the last page.
    QVERIFY(laidOut.last().find(QStringLiteral("qlbl_Quantidade")));
}

void TestReportEngine::rowsFlowOverPagesInsideTheMargins()
{
    // 130 rows take 53, 53 and 24 rows on three pages, with the summary after the last row.
    SampleListing listing(130);
    const QList<ReportPage> pages = listing.preparedPages();
    const QRectF printable = listing.report.printableRect();
    QStringList codes;
    for (const ReportPage &page : pages) {
        for (const ReportPrimitive &p : page.items) {
            // The 0.01 allowance absorbs rounding in positions computed in fractional units.
            QVERIFY2(p.rect.top() >= printable.top() - 0.01 && p.rect.bottom() <= printable.bottom() + 0.01,
                     qPrintable(QStringLiteral("%1 on page %2 at %3").arg(p.name).arg(page.number).arg(p.rect.top())));
        }
        for (const ReportPrimitive *code : page.findAll(QStringLiteral("qdbt_Codigo")))
            codes.append(code->text);
        // Each page starts with its header, the rows just below it.
        const ReportPrimitive *first = page.find(QStringLiteral("qdbt_Codigo"));
        if (first)
            QCOMPARE(first->rect.top(), printable.top() + 139);
    }
    QStringList expected;
    for (int i = 1; i <= 130; ++i)
        expected.append(QString::number(i * 7));
    // The codes read in order across the page breaks, so no row is lost or printed twice.
    QCOMPARE(codes, expected);
    // Right-aligned codes end at the same place whatever their length.
    const auto all = named(pages, QStringLiteral("qdbt_Codigo"));
    QCOMPARE(all.first()->rect.right(), all.last()->rect.right());
    QCOMPARE(all.first()->alignment, Qt::Alignment(Qt::AlignRight));
}

void TestReportEngine::secondPassGivesTheSamePages()
{
    SampleListing listing(180);
    const QList<ReportPage> second = listing.preparedPages();
    // A second call with nothing changed must repeat the previous layout exactly.
    const QList<ReportPage> third = listing.report.pages();
    QCOMPARE(differenceBetween(second, third), QString());

    // The counting pass laid out the same pages; only the total label,
    // which did not know the count yet, differs.
    SampleListing fresh(180);
    ReportPageCollector first;
    // run with a collector performs the counting pass alone; totalPages still holds its initial
    // text at this point.
    fresh.report.run(first);
    fresh.totalPages = QStringLiteral("/ %1").arg(first.pages.size());
    // Takes the item name from the first difference's message, the text after "(" up to the next
    // space, so the total label must be the first item to differ.
    QCOMPARE(differenceBetween(first.pages, second).section(QLatin1Char('('), 1).section(QLatin1Char(' '), 0, 0),
             QStringLiteral("QRLabel3"));
    // With the total now known, the fresh report lays out the same pages as the other listing.
    QCOMPARE(differenceBetween(fresh.report.pages(), second), QString());
}

void TestReportEngine::handlerChangesLastOnlyForTheirPass()
{
    // Handlers that move a label on every page and grow a band: each pass
    // starts from the design again, so every pass gives the same pages and
    // the design is as it was afterwards.
    SampleListing listing(120);
    ReportItem *title = listing.report.item(QStringLiteral("qlbl_TituloRelatorio"));
    // item returns a null pointer for a name the design lacks.
    QVERIFY(!title);
    ReportBand *header = listing.report.band(ReportBandKind::PageHeader);
    ReportItem *heading = header->item(QStringLiteral("qlbl_Nome"));
    // Runs each time the header prints, so its changes add up from page to page within one pass.
    header->beforePrint = [heading](ReportBand &band, bool &, const ReportContext &) {
        heading->left += 10;
        band.height += 5;
    };
    const QList<ReportPage> first = listing.preparedPages();
    const QList<ReportPage> second = listing.report.pages();
    QCOMPARE(differenceBetween(first, second), QString());
    // Page 1 shows the heading moved once (87 + 10), and page 2 shows it moved twice (87 + 20).
    QCOMPARE(first[0].find(QStringLiteral("qlbl_Nome"))->rect.left(),
             listing.report.printableRect().left() + 97);
    QCOMPARE(first[1].find(QStringLiteral("qlbl_Nome"))->rect.left(),
             listing.report.printableRect().left() + 107);
    // After the pass, the item and the band hold their design values again.
    QCOMPARE(heading->left, 87.0);
    QCOMPARE(header->height, 139.0);
}

void TestReportEngine::groupBreaks()
{
    ReportTable table({QStringLiteral("KEY"), QStringLiteral("VALUE")});
    // The same key apart from its first run forms a group of its own.
    for (const auto &[key, value] : QList<std::pair<QString, int>>{
             {"A", 1}, {"A", 2}, {"B", 10}, {"B", 20}, {"B", 30}, {"A", 5}})
        table.addRow({key, value});

    Report report;
    report.setData(&table);
    report.groupKey = [](const ReportContext &c) { return c.value(QStringLiteral("KEY")); };
    int sum = 0;
    ReportBand *groupHeader = report.addBand(ReportBandKind::GroupHeader, QStringLiteral("qrgrp_Conta"), 30);
    groupHeader->addLabel(QStringLiteral("head"), 0, 0, QString())->onPrint =
        [](ReportItem &, QString &text, const ReportContext &c) {
            // groupCount is the running number of the group, starting at 1 for the first.
            text = QStringLiteral("H %1 #%2").arg(c.value(QStringLiteral("KEY")).toString()).arg(c.groupCount);
        };
    ReportBand *detail = report.addBand(ReportBandKind::Detail, QStringLiteral("qrb_Detalhe"), 17);
    detail->addDataText(QStringLiteral("value"), 0, 0, QStringLiteral("VALUE"));
    // Adds each printed row's VALUE to sum, which the group footer prints.
    detail->beforePrint = [&sum](ReportBand &, bool &, const ReportContext &c) {
        sum += c.value(QStringLiteral("VALUE")).toInt();
    };
    ReportBand *groupFooter = report.addBand(ReportBandKind::GroupFooter, QStringLiteral("qrb_SomaConta"), 28);
    groupFooter->addLabel(QStringLiteral("foot"), 0, 0, QString())->onPrint =
        [&sum](ReportItem &, QString &text, const ReportContext &c) {
            // The footer sees the last row of its group.
            text = QStringLiteral("F %1 sum %2 rows %3").arg(c.value(QStringLiteral("KEY")).toString())
                       .arg(sum).arg(c.groupDetailCount);
        };
    // Clears sum once the footer has printed, so the next group starts from 0; without this, group
    // B would show 63.
    groupFooter->afterPrint = [&sum](ReportBand &, const ReportContext &) { sum = 0; };
    report.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), 20)
        ->addLabel(QStringLiteral("total"), 0, 0, QString())->onPrint =
        [](ReportItem &, QString &text, const ReportContext &c) {
            // In the summary, the counts cover the whole pass: 3 groups and 6 rows.
            text = QStringLiteral("groups %1 rows %2").arg(c.groupCount).arg(c.detailCount);
        };

    const QStringList expected{"H A #1", "1", "2", "F A sum 3 rows 2",
                               "H B #2", "10", "20", "30", "F B sum 60 rows 3",
                               "H A #3", "5", "F A sum 5 rows 1", "groups 3 rows 6"};
    QCOMPARE(textsOf(report.pages()), expected);
    // Group numbers, counts and the sum all start again with each pass, so the texts repeat
    // exactly.
    QCOMPARE(textsOf(report.pages()), expected); // and again, from the same start
}

void TestReportEngine::groupHeaderKeptWithItsFirstRow()
{
    // Bands of 100 units: ten fit the 1047 units of a portrait page.
    ReportTable table({QStringLiteral("KEY")});
    for (int i = 0; i < 8; ++i)
        table.addRow({QStringLiteral("A")});
    table.addRow({QStringLiteral("B")});
    Report report;
    report.setData(&table);
    report.groupKey = [](const ReportContext &c) { return c.value(QStringLiteral("KEY")); };
    report.addBand(ReportBandKind::GroupHeader, QStringLiteral("group"), 100)
        ->addDataText(QStringLiteral("head"), 0, 0, QStringLiteral("KEY"));
    report.addBand(ReportBandKind::Detail, QStringLiteral("detail"), 100)
        ->addLabel(QStringLiteral("row"), 0, 0, QStringLiteral("row"));

    // On page 1, header A and eight rows use 900 units; header B would reach 1000 and its row
    // 1100.
    const QList<ReportPage> pages = report.pages();
    QCOMPARE(pages.size(), 2);
    // Header B would still fit page 1, its row would not: both go to page 2.
    QCOMPARE(pages[0].texts(), (QStringList{"A", "row", "row", "row", "row", "row", "row", "row", "row"}));
    QCOMPARE(pages[1].texts(), (QStringList{"B", "row"}));
}

void TestReportEngine::shadingRestartsWithEachReport()
{
    auto fills = [](const QList<ReportPage> &pages) {
        QList<QColor> colours;
        for (const ReportPage &page : pages) {
            for (const ReportPrimitive &p : page.items) {
                if (p.kind == ReportPrimitive::Fill && p.name == QLatin1String("qba_Detalhe"))
                    colours.append(p.fill);
            }
        }
        return colours;
    };
    const QColor white(Qt::white);
    const QColor grey = SampleListing::lightGrey();

    SampleListing first(5);
    // Shading starts from the first printed row: white, then the alternate colour, and so on.
    const QList<QColor> expected{white, grey, white, grey, white};
    QCOMPARE(fills(first.preparedPages()), expected);
    // A pass that ended on a grey row does not start the next one grey,
    // nor the next report.
    SampleListing even(4);
    QCOMPARE(fills(even.preparedPages()), (QList<QColor>{white, grey, white, grey}));
    QCOMPARE(fills(even.report.pages()), (QList<QColor>{white, grey, white, grey}));
    // The first listing, laid out again after another report, still starts white, so the shading
    // state belongs to each pass.
    QCOMPARE(fills(first.report.pages()), expected);

    // Rows a handler leaves out take no colour: the shading counts printed rows.
    SampleListing skipping(6);
    skipping.report.band(ReportBandKind::Detail)->beforePrint = [](ReportBand &, bool &print, const ReportContext &c) {
        // CODE 14 is the second row; leaving it out gives the third row the grey that the second
        // would have had.
        print = c.value(QStringLiteral("CODE")).toInt() != 14;
    };
    QCOMPARE(fills(skipping.preparedPages()), (QList<QColor>{white, grey, white, grey, white}));
}

void TestReportEngine::paper_data()
{
    QTest::addColumn<ReportOrientation>("orientation");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<qreal>("bandWidth");
    QTest::addColumn<int>("rowsOnFirstPage");

    // A4 in 1/96 inch with 10 mm margins: bands of 718 and 1047 units.
    QTest::newRow("portrait") << ReportOrientation::Portrait << QSizeF(793.70, 1122.52) << 718.11 << 53;
    // In landscape, the printable height is 718.11, so (718.11 - 139) / 17 = 34.07 gives 34 rows.
    // Portrait gives (1046.93 - 139) / 17 = 53.4, so 53 rows.
    QTest::newRow("landscape") << ReportOrientation::Landscape << QSizeF(1122.52, 793.70) << 1046.93 << 34;
}

void TestReportEngine::paper()
{
    QFETCH(ReportOrientation, orientation);
    QFETCH(QSizeF, page);
    QFETCH(qreal, bandWidth);
    SampleListing listing(200, orientation);
    // Sizes are compared within 0.01 because they come from a millimetre conversion.
    QVERIFY(qAbs(listing.report.pageSize().width() - page.width()) < 0.01);
    QVERIFY(qAbs(listing.report.pageSize().height() - page.height()) < 0.01);
    QVERIFY(qAbs(listing.report.bandWidth() - bandWidth) < 0.01);
    // fromMm converts millimetres to report units; the printable area starts one margin in from
    // each side.
    QCOMPARE(listing.report.printableRect().topLeft(), QPointF(Report::fromMm(10), Report::fromMm(10)));

    const QList<ReportPage> pages = listing.preparedPages();
    QCOMPARE(pages.first().size, listing.report.pageSize());
    QTEST(int(pages.first().findAll(QStringLiteral("qdbt_Codigo")).size()), "rowsOnFirstPage");
    const ReportPrimitive *band = pages.first().find(QStringLiteral("qba_Detalhe"));
    // The detail band's fill spans the whole band width in either orientation.
    QVERIFY(qAbs(band->rect.width() - bandWidth) < 0.01);
}

void TestReportEngine::beforePrintCanSkipResizeAndMove()
{
    SampleListing listing(6);
    ReportBand *header = listing.report.band(ReportBandKind::PageHeader);
    header->beforePrint = [](ReportBand &band, bool &, const ReportContext &) {
        band.height = 204; // a taller header this time
        band.item(QStringLiteral("qlbl_Codigo"))->left = 8;
    };
    listing.report.band(ReportBandKind::Detail)->beforePrint = [](ReportBand &, bool &print, const ReportContext &c) {
        // The codes are 7, 14, 21, 28, 35 and 42, so only 14, 28 and 42 print.
        print = c.value(QStringLiteral("CODE")).toInt() % 2 == 0; // even codes only
    };
    const QList<ReportPage> pages = listing.preparedPages();
    const QRectF printable = listing.report.printableRect();
    QCOMPARE(pages[0].find(QStringLiteral("qlbl_Codigo"))->rect.left(), printable.left() + 8);
    const auto codes = pages[0].findAll(QStringLiteral("qdbt_Codigo"));
    QCOMPARE(codes.size(), 3);
    QCOMPARE(codes[0]->text, QStringLiteral("14"));
    // The first row starts at the header's new height, and each printed row follows the one
    // before, so skipped rows take no space.
    QCOMPARE(codes[0]->rect.top(), printable.top() + 204);
    QCOMPARE(codes[1]->rect.top(), printable.top() + 204 + 17);
    // The count covers printed rows only, giving 3 rather than 6.
    QCOMPARE(pages[0].find(QStringLiteral("qlbl_Quantidade"))->text, QStringLiteral("3"));

    // Leaving out a band that has no room does not open a page for it.
    SampleListing noSummary(53);
    noSummary.report.band(ReportBandKind::Summary)->beforePrint = [](ReportBand &, bool &print, const ReportContext &) {
        print = false;
    };
    // 53 rows fill page 1; with the summary left out no second page opens, so prepare counts one
    // page.
    QCOMPARE(noSummary.report.prepare(), 1);
}

void TestReportEngine::printHandlerSetsTextAndHides()
{
    SampleListing listing(3);
    ReportItem *code = listing.report.item(QStringLiteral("qdbt_Codigo"));
    // What a print handler hides stays hidden until a handler shows it again.
    listing.report.band(ReportBandKind::Detail)->beforePrint = [code](ReportBand &, bool &, const ReportContext &) {
        // Shows the item again for each row; otherwise the hidden state set by the print handler
        // would carry over to every later row.
        code->visible = true;
    };
    code->onPrint = [](ReportItem &item, QString &text, const ReportContext &c) {
        // row counts from 0, so row 1 is the second row, code 14, which prints nothing.
        if (c.row == 1) {
            item.visible = false;
            return;
        }
        item.color = Qt::red;
        // text arrives holding the data value, such as "7" or "21", and the handler wraps it.
        text = QStringLiteral("<%1>").arg(text);
    };
    const QList<ReportPage> pages = listing.preparedPages();
    const auto codes = pages[0].findAll(QStringLiteral("qdbt_Codigo"));
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes[0]->text, QStringLiteral("<7>"));
    QCOMPARE(codes[1]->text, QStringLiteral("<21>"));
    QCOMPARE(codes[1]->color, QColor(Qt::red));
    QVERIFY(code->visible); // back to the design after the pass
}

void TestReportEngine::wrappedTextGrowsItsBand()
{
    // Starts with no rows and adds them to the table afterwards; the report reads the rows when it
    // lays out, so these three print.
    SampleListing listing(0);
    listing.table.addRow({1, QStringLiteral("curto"), 0, 0});
    // Six copies of a 40-letter word followed by " palavra" make a name far wider than the
    // 200-unit box. The name wraps onto several lines, each printed as its own primitive.
    listing.table.addRow({2, QString(40, QLatin1Char('x')).append(QStringLiteral(" palavra")).repeated(6), 0, 0});
    listing.table.addRow({3, QStringLiteral("depois"), 0, 0});
    ReportItem *name = listing.report.item(QStringLiteral("qdbt_Nome"));
    name->width = 200;
    const QList<ReportPage> pages = listing.preparedPages();
    const auto names = pages[0].findAll(QStringLiteral("qdbt_Nome"));
    const qreal line = ReportMetrics::lineHeight(name->font);
    QVERIFY2(names.size() > 4, qPrintable(QString::number(names.size())));
    const ReportPrimitive *last = names.last();
    QCOMPARE(last->text, QStringLiteral("depois"));
    // Every name primitive except the first and the last is one line of the wrapped name.
    const int wrapped = int(names.size()) - 2;
    // The short first row takes its 17 units, and the tall row takes one line height per wrapped
    // line, so the last row starts wrapped · line further down.
    QVERIFY(qAbs(last->rect.top() - (names.first()->rect.top() + 17 + wrapped * line)) < 0.01);
    for (const ReportPrimitive *piece : names) {
        if (piece != last && piece != names.first())
            QVERIFY(ReportMetrics::textWidth(name->font, piece->text) <= 200.5);
    }
    // The shading of the tall row covers all its lines.
    const auto fills = pages[0].findAll(QStringLiteral("qba_Detalhe"));
    // The second fill belongs to the tall row and is exactly as tall as its wrapped lines.
    QVERIFY(qAbs(fills[1]->rect.height() - wrapped * line) < 0.01);
}

void TestReportEngine::titleColumnHeaderAndPageFooter()
{
    ReportTable table({QStringLiteral("N")});
    for (int i = 0; i < 150; ++i)
        table.addRow({i});
    Report report;
    report.setData(&table);
    // There is no page header here, so the title and the column header start at the printable top.
    report.addBand(ReportBandKind::Title, QStringLiteral("title"), 60)->addLabel(QStringLiteral("t"), 0, 0, QStringLiteral("Título"));
    report.addBand(ReportBandKind::ColumnHeader, QStringLiteral("columns"), 20)->addLabel(QStringLiteral("c"), 0, 0, QStringLiteral("Colunas"));
    ReportBand *footer = report.addBand(ReportBandKind::PageFooter, QStringLiteral("footer"), 30);
    footer->addPageNumber(QStringLiteral("f"), 0, 0);
    report.addBand(ReportBandKind::Detail, QStringLiteral("detail"), 17)->addDataText(QStringLiteral("n"), 0, 0, QStringLiteral("N"));

    // On a 1047-unit portrait page, page 1 holds (1047 - 60 - 20 - 30) / 17 = 55 rows and later
    // pages hold (1047 - 20 - 30) / 17 = 58, so 150 rows take three pages.
    const QList<ReportPage> pages = report.pages();
    QVERIFY(pages.size() >= 3);
    const QRectF printable = report.printableRect();
    for (const ReportPage &page : pages) {
        // The title prints on page 1 only.
        QCOMPARE(bool(page.find(QStringLiteral("t"))), page.number == 1);
        const ReportPrimitive *columns = page.find(QStringLiteral("c"));
        QVERIFY(columns);
        // The column header repeats on every page, below the title on page 1 and at the top of the
        // others.
        QCOMPARE(columns->rect.top(), printable.top() + (page.number == 1 ? 60 : 0));
        const ReportPrimitive *number = page.find(QStringLiteral("f"));
        QCOMPARE(number->text, QString::number(page.number));
        // The page footer sits against the bottom of the printable area, and every row ends at or
        // above it.
        QCOMPARE(number->rect.top(), printable.bottom() - 30);
        for (const ReportPrimitive *row : page.findAll(QStringLiteral("n")))
            QVERIFY(row->rect.top() + 17 <= printable.bottom() - 30 + 0.01);
    }
}

void TestReportEngine::pageNumberOfABandMovedToTheNextPage()
{
    SampleListing listing(53); // the summary does not fit the first page
    listing.report.band(ReportBandKind::Summary)->addPageNumber(QStringLiteral("summaryPage"), 300, 16);
    const QList<ReportPage> pages = listing.preparedPages();
    QCOMPARE(pages.size(), 2);
    // The page number is that of the page the band lands on, not the page where it first failed to
    // fit.
    QCOMPARE(pages[1].find(QStringLiteral("summaryPage"))->text, QStringLiteral("2"));
}

void TestReportEngine::dataTextFormats()
{
    ReportTable table({QStringLiteral("DATE"), QStringLiteral("CENTS"), QStringLiteral("EMPTY")});
    // The row gives two values for three columns, so EMPTY has no value.
    table.addRow({QDate(2015, 3, 5), qint64(123456789)});
    Report report;
    report.setData(&table);
    ReportBand *detail = report.addBand(ReportBandKind::Detail, QStringLiteral("d"), 17);
    detail->addDataText(QStringLiteral("date"), 0, 0, QStringLiteral("DATE"));
    detail->addDataText(QStringLiteral("cents"), 100, 0, QStringLiteral("CENTS"))->format = [](const QVariant &v) {
        // 123456789 gives 1234567 and 89, printed as "1234567,89".
        return QString::number(v.toLongLong() / 100) + QLatin1Char(',') + QString::number(v.toLongLong() % 100);
    };
    detail->addDataText(QStringLiteral("empty"), 200, 0, QStringLiteral("EMPTY"));
    // A column the table lacks prints an empty text, the same as the missing value.
    detail->addDataText(QStringLiteral("unknown"), 300, 0, QStringLiteral("NO_SUCH_COLUMN"));
    QCOMPARE(report.pages().first().texts(), (QStringList{"05/03/2015", "1234567,89", "", ""}));
}

// Expands to a main that runs every private slot of the class; the moc include at the end supplies
// the code that Q_OBJECT needs.
QTEST_MAIN(TestReportEngine)
// A line shape runs across the middle of its box; a box that reaches below
// its band draws the line whole on the band's last line, not below it (where
// the next band prints).
void TestReportEngine::horizontalLineInTheMiddleOfItsBox_data()
{
    QTest::addColumn<qreal>("top");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<qreal>("y");
    // A box with no height draws its line at its top.
    QTest::newRow("no height: at its top") << 82.0 << 0.0 << 82.0;
    // 82 + 14 / 2 = 89, which lies inside the 128-unit band.
    QTest::newRow("box inside the band") << 82.0 << 14.0 << 89.0;
    // 115 + 26 / 2 = 128 is the band's bottom edge, where the next band starts, so the line moves
    // up to 127.5, the middle of the band's last line.
    QTest::newRow("middle on the last line") << 115.0 << 26.0 << 127.5;
    // 122 + 26 / 2 = 135 lies past the band, so the line is again drawn at 127.5.
    QTest::newRow("box past the band") << 122.0 << 26.0 << 127.5;
}

void TestReportEngine::horizontalLineInTheMiddleOfItsBox()
{
    QFETCH(qreal, top);
    QFETCH(qreal, height);
    QFETCH(qreal, y);
    Report report;
    ReportBand *header = report.addBand(ReportBandKind::PageHeader, QStringLiteral("header"), 128);
    header->addShape(QStringLiteral("rule"), ReportShape::HorizontalLine, 7, top, 705, height);
    ReportBand *next = report.addBand(ReportBandKind::Summary, QStringLiteral("next"), 20);
    next->addLabel(QStringLiteral("text"), 0, 0, QStringLiteral("x"));
    const QList<ReportPage> pages = report.pages();
    QCOMPARE(pages.size(), 1);
    const ReportPrimitive *rule = pages[0].find(QStringLiteral("rule"));
    QVERIFY(rule);
    // The band starts at the printable top, one 10 mm margin down.
    const qreal origin = Report::fromMm(10);
    QCOMPARE(rule->rect.top() - origin, y);
    // A line primitive has zero height; its thickness comes from penWidth.
    QCOMPARE(rule->rect.bottom(), rule->rect.top());
    // Half the pen lies below the line's centre, and that half must stay above the next band's
    // text; 1e-9 allows for rounding.
    QVERIFY(rule->rect.top() + rule->penWidth / 2 <= pages[0].find(QStringLiteral("text"))->rect.top() + 1e-9);
}

void TestReportEngine::textShrinksToFitItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("smaller");
    const int right = Qt::AlignRight, left = Qt::AlignLeft;
    QTest::newRow("fits, right") << QStringLiteral("999.999.999,00") << right << false;
    QTest::newRow("wider, right") << QStringLiteral("1.001.531.301,40") << right << true;
    QTest::newRow("longest negative, right") << QStringLiteral("-999.999.999.999,99") << right << true;
    QTest::newRow("padded, fits") << QStringLiteral("        280,00") << right << false;
    QTest::newRow("wider, left") << QStringLiteral("-999.999.999.999,99") << left << true;
}

// A text that shrinks to fit keeps its box: the one that fits prints as it
// is; a wider one prints whole, in a smaller size of its font, within the
// box and on the same baseline.
void TestReportEngine::textShrinksToFitItsBox()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, smaller);
    Report report;
    ReportBand *band = report.addBand(ReportBandKind::PageHeader, QStringLiteral("band"), 20);
    ReportItem *item = band->addLabel(QStringLiteral("value"), 100, 2, text);
    // The box is as wide as "999.999.999,00" plus half a unit, so that text fits and any wider one
    // must shrink.
    item->width = ReportMetrics::textWidth(item->font, QStringLiteral("999.999.999,00")) + 0.5;
    item->alignment = Qt::Alignment(alignment);
    item->shrinkToFit = true;
    // A copy of the design font, kept to compare the printed size and ascent against.
    const QFont design = item->font;
    const QList<ReportPage> pages = report.pages();
    QCOMPARE(pages.size(), 1);
    const ReportPrimitive *p = pages[0].find(QStringLiteral("value"));
    QVERIFY(p);
    const qreal origin = Report::fromMm(10);
    // The box keeps its design left edge and width whatever the font size.
    QCOMPARE(p->rect.left() - origin, 100.0);
    QCOMPARE(p->rect.width(), item->width);
    QCOMPARE(p->font.pointSizeF() < design.pointSizeF(), smaller);
    // The text prints whole; only its padding spaces may differ.
    QCOMPARE(p->text.trimmed(), text.trimmed());
    QVERIFY(ReportMetrics::textWidth(p->font, p->text.trimmed()) <= p->rect.width());
    // A shrunk text still fills more than 90% of the box, so the size is cut no further than
    // needed.
    QVERIFY(ReportMetrics::textWidth(p->font, p->text.trimmed()) > 0.9 * p->rect.width() || !smaller);
    const qreal baseline = p->rect.top() + ReportMetrics::ascent(p->font);
    // The baseline stays where the design font put it, at origin + 2 + the design ascent, so a
    // smaller font starts lower in its box.
    QVERIFY(qAbs(baseline - (origin + 2 + ReportMetrics::ascent(design))) < 0.01);
}

#include "tst_reportengine.moc"
