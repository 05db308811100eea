// The files a report is saved as: what another program reads from them
// (pdftotext and pdfinfo for PDF, openpyxl for the spreadsheet, parsers for
// the rest), and that a failed write is reported and leaves nothing behind.

#include "platform/report/report.h"
#include "platform/report/reportexport.h"
#include "tests/report/samplelisting.h"
#include "tests/xlsx/xlsxdump.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Checks each report file format from end to end. Most tests lay out a SampleListing, save it
// through ReportExport, and then read the file back. They read it with an outside tool (pdfinfo,
// pdftotext, pdffonts), with a Qt parser (QXmlStreamReader, QSvgRenderer) or with plain string
// searches. The helpers run, simplified and readAll turn those outputs into text that regular
// expressions can match. Every file lands in the one temporary directory owned by the test object,
// so file names must differ across tests. The closing tests check two things: saving laid-out
// pages gives the same file as saving a run, and a write into a missing folder, or onto a name a
// folder holds, fails with a message and leaves no stray entries.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A 60-second timeout, a failed start or a nonzero exit all yield an empty string, so the
    // contains() checks that follow fail instead of the run hanging or reading partial output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    // Only standard output is returned; anything the tool writes to standard error is dropped.
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString simplified(const QString &text)
{
    // Collapses each run of spaces and tabs to a single space but keeps newlines and form feeds.
    // The column padding of pdftotext -layout thus shrinks to one space, while patterns can still
    // anchor on \n.
    return QString(text).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

QString readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as an empty string, which the callers' content checks then reject.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Each private slot is a QtTest case run in declaration order; a slot ending in _data feeds the
// case of the same name one row at a time.
class TestReportExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatsBySuffix_data();
    void formatsBySuffix();
    void pdfTextOnEveryPage();
    void pdfLandscapePaper();
    void pdfPlacesAndSizesTexts();
    void plainTextGrid();
    void htmlOneFileWithInlinePicture();
    void rtfDocument();
    void xmlPlacesEverything();
    void svgOneFilePerPage();
    void spreadsheetRowsAndColumns();
    void savingLaidOutPagesMatchesARun();
    void failedSaveReported_data();
    void failedSaveReported();

private:
    // Resolves a bare file name inside the shared temporary directory.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool save(SampleListing &listing, ReportFormat format, const QString &file)
    {
        // prepare() returns the page count, which becomes the listing's totalPages text, for
        // example "/ 5" for five pages. The PDF, text, HTML, XML and SVG checks look for that text
        // beside the page number.
        listing.totalPages = QStringLiteral("/ ") + QString::number(listing.report.prepare());
        QString error;
        // The export's error text is only logged, so a failing QVERIFY still shows why the write
        // failed.
        const bool ok = ReportExport::save(listing.report, format, path(file), &error);
        if (!ok)
            qWarning() << error;
        return ok;
    }

    // Removed together with its contents when the test object is destroyed; initTestCase stops the
    // run if it could not be created.
    QTemporaryDir m_dir;
};

void TestReportExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestReportExport::formatsBySuffix_data()
{
    QTest::addColumn<QString>("file");
    // Formats are stored as int so that -1 can stand for no format.
    QTest::addColumn<int>("format");
    QTest::newRow("pdf") << "a.pdf" << int(ReportFormat::Pdf);
    // The suffix is matched without regard to case.
    QTest::newRow("upper case") << "A.PDF" << int(ReportFormat::Pdf);
    QTest::newRow("text") << "a.txt" << int(ReportFormat::Text);
    QTest::newRow("htm") << "a.htm" << int(ReportFormat::Html);
    QTest::newRow("html") << "a.html" << int(ReportFormat::Html);
    QTest::newRow("rtf") << "a.rtf" << int(ReportFormat::Rtf);
    QTest::newRow("xml") << "a.xml" << int(ReportFormat::Xml);
    QTest::newRow("xlsx") << "a.xlsx" << int(ReportFormat::Xlsx);
    QTest::newRow("svg") << "a.svg" << int(ReportFormat::Svg);
    // An unknown suffix and a name with no suffix at all both give no format, shown as -1.
    QTest::newRow("unknown") << "a.doc" << -1;
    QTest::newRow("none") << "report" << -1;
}

void TestReportExport::formatsBySuffix()
{
    QFETCH(QString, file);
    const auto format = ReportExport::formatForPath(file);
    // formatForPath's result converts to false when no format matches, and is dereferenced only
    // otherwise.
    QTEST(format ? int(*format) : -1, "format");
}

void TestReportExport::pdfTextOnEveryPage()
{
    // 4 * 53 + 10 gives 222 records, the count that the last-page checks below name.
    SampleListing listing(4 * 53 + 10);
    QVERIFY(save(listing, ReportFormat::Pdf, QStringLiteral("listing.pdf")));
    const QString info = run(QStringLiteral("pdfinfo"), {path(QStringLiteral("listing.pdf"))});
    // pdfinfo must report exactly five pages; the trailing \n keeps a count such as 50 from
    // matching.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))), qPrintable(info));
    // The report title must reach the PDF's document information, which pdfinfo prints.
    QVERIFY(info.contains(QStringLiteral("Relatório de Cadastro de Contas")));

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path(QStringLiteral("listing.pdf")), QStringLiteral("-")});
    // pdftotext ends every page with a form feed, so splitting leaves an empty last piece, which
    // is dropped before counting.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QCOMPARE(pages.size(), 5);
    for (int p = 0; p < pages.size(); ++p) {
        const QString page = simplified(pages[p]);
        // The total is a label of its own beside the page number.
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("Página %1 ?/ ?5\\n").arg(p + 1))),
                 qPrintable(page.left(400)));
        QVERIFY(page.contains(QStringLiteral("Movimento de Caixa")));
        QVERIFY(page.contains(QStringLiteral("Conta Descrição")));
    }
    // Codes are seven times the record number: record 1 shows 7 on the first page and record 222
    // shows 1554 on the fifth.
    QVERIFY(simplified(pages[0]).contains(QStringLiteral("7 Conta número 1\n")));
    QVERIFY(simplified(pages[4]).contains(QStringLiteral("1554 Conta número 222\n")));
    QVERIFY(simplified(pages[4]).contains(QStringLiteral("Total de Contas : 222")));
    // No hidden file, starting with a dot and containing listing, may be left beside the saved
    // PDF.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".*listing*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestReportExport::pdfLandscapePaper()
{
    // Forty records in landscape are expected to fill two pages.
    SampleListing listing(40, ReportOrientation::Landscape);
    QVERIFY(save(listing, ReportFormat::Pdf, QStringLiteral("landscape.pdf")));
    const QString info = run(QStringLiteral("pdfinfo"), {path(QStringLiteral("landscape.pdf"))});
    // A4 landscape is 841.89 by 595.28 points; the pattern also accepts the rounded forms 841 or
    // 842 by 595.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size: +84[12](\\.89)? x 595(\\.28)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    // The page label sits near the right edge of the wider page.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path(QStringLiteral("landscape.pdf")), QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>Página</word>"));
    const auto match = word.match(text);
    QVERIFY(match.hasMatch());
    // 595 points is the full width of a portrait A4 page, so an x beyond it can only fall on the
    // wider landscape page.
    QVERIFY2(match.captured(1).toDouble() > 595, qPrintable(match.captured(1)));
}

void TestReportExport::pdfPlacesAndSizesTexts()
{
    SampleListing listing(30);
    // Switching one label to the monospace font makes a third family appear among the embedded
    // fonts.
    listing.report.item(QStringLiteral("qlbl_Quantidade"))->font = Report::monospaceFont();
    QVERIFY(save(listing, ReportFormat::Pdf, QStringLiteral("places.pdf")));

    // The fonts the program asks for are the ones embedded.
    const QString fonts = run(QStringLiteral("pdffonts"), {path(QStringLiteral("places.pdf"))});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans-Bold")), qPrintable(fonts));
    // The \s after the name tells the regular face apart from LiberationSans-Bold.
    QVERIFY(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans\\s"))));
    QVERIFY(fonts.contains(QStringLiteral("LiberationMono")));

    // Words land where the layout put them (1 unit = 0.75 point) and at
    // their point size.
    const QString words = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path(QStringLiteral("places.pdf")), QStringLiteral("-")});
    struct Box { double xMin, yMin, xMax, yMax; };
    // Returns the box of the first occurrence of a word in the -bbox output, or all -1 when the
    // word is absent, so later distance checks fail instead of passing by chance.
    auto box = [&words](const QString &word) {
        const QRegularExpression pattern(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1</word>")
                                             .arg(QRegularExpression::escape(word)));
        const auto m = pattern.match(words);
        return m.hasMatch() ? Box{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()}
                            : Box{-1, -1, -1, -1};
    };
    const QRectF printable = listing.report.printableRect();
    const Box header = box(QStringLiteral("Movimento"));
    // Layout x is counted from the printable area's left edge; adding that edge and scaling by
    // 0.75 gives the PDF x, within one point of rounding.
    QVERIFY2(qAbs(header.xMin - (printable.left() + 128) * 0.75) < 1.0, qPrintable(QString::number(header.xMin)));
    const Box row = box(QStringLiteral("Descrição"));
    // Comparing the heights of two words compares their font sizes without depending on the
    // absolute line height.
    const double ratio = (header.yMax - header.yMin) / (row.yMax - row.yMin);
    QVERIFY2(qAbs(ratio - 1.4) < 0.1, qPrintable(QString::number(ratio))); // 14 against 10 points
    // Right-aligned codes share their right edge: 7 and 210.
    const Box seven = box(QStringLiteral("7"));
    const Box last = box(QStringLiteral("210"));
    // Both words must be found, since two absent words would both give -1 and compare as equal.
    QVERIFY(seven.xMax > 0 && last.xMax > 0);
    QVERIFY2(qAbs(seven.xMax - last.xMax) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(seven.xMax).arg(last.xMax)));
    // The shared right edge lies 62 layout units right of the printable area's left edge,
    // converted to points.
    QVERIFY(qAbs(seven.xMax - (printable.left() + 62) * 0.75) < 1.0);
}

void TestReportExport::plainTextGrid()
{
    SampleListing listing(60);
    // A six-digit code and an accented name make the last and widest row, record 61.
    listing.table.addRow({123456, QStringLiteral("Última"), 0, 0});
    QVERIFY(save(listing, ReportFormat::Text, QStringLiteral("listing.txt")));
    const QString text = readAll(path(QStringLiteral("listing.txt")));
    const QStringList pages = text.split(QLatin1Char('\f'));
    QCOMPARE(pages.size(), 2);
    // The + lets any amount of padding stand between the words of the page label.
    QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("Página +1 +/ 2"))));
    QVERIFY(pages[1].contains(QRegularExpression(QStringLiteral("Página +2 +/ 2"))));
    // Right-aligned codes end in the same column; names start in one column.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The ^ and $ anchors pick out exactly record 1's row, so a row such as Conta número 10 does
    // not match.
    const QString one = lines.filter(QRegularExpression(QStringLiteral("^ *7 +Conta número 1$"))).value(0);
    const QString last = lines.filter(QStringLiteral("Última")).value(0);
    QVERIFY2(!one.isEmpty() && !last.isEmpty(), qPrintable(text.left(2000)));
    // Adding one to each index gives the column just past the final digit; the 7 of the one-digit
    // code and the 6 of 123456 must end at the same place.
    QCOMPARE(one.indexOf(QStringLiteral("7 ")) + 1, last.indexOf(QStringLiteral("6 ")) + 1);
    QCOMPARE(one.indexOf(QStringLiteral("Conta")), last.indexOf(QStringLiteral("Última")));
    // Sixty sample records plus the added row give 61.
    QVERIFY(pages[1].contains(QStringLiteral("Total de Contas : 61")));
}

void TestReportExport::htmlOneFileWithInlinePicture()
{
    SampleListing listing(120);
    // Markup inside a value must come out escaped, not as live HTML.
    listing.table.addRow({1, QStringLiteral("<b>Tom & Jerry</b>"), 0, 0});
    QVERIFY(save(listing, ReportFormat::Html, QStringLiteral("listing.html")));
    const QString html = readAll(path(QStringLiteral("listing.html")));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // Each laid-out page becomes one page div; 121 records are expected to fill three.
    QCOMPARE(html.count(QStringLiteral("<div class=\"page\"")), 3);
    // The logo of every page is one picture inside the file.
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 1);
    // The class p1 occurs once on each of the three pages.
    QCOMPARE(html.count(QStringLiteral("class=\"p1\"")), 3);
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<b>Tom")));
    QVERIFY(html.contains(QStringLiteral(">Página</div>")));
    // The total is written as an element of its own, apart from the word Página.
    QVERIFY(html.contains(QStringLiteral(">/ 3</div>")));
    QVERIFY(html.contains(QStringLiteral("<title>Relatório de Cadastro de Contas</title>")));
}

void TestReportExport::rtfDocument()
{
    SampleListing listing(120, ReportOrientation::Landscape);
    // Braces and a backslash are RTF control characters, so the export must escape them.
    listing.table.addRow({1, QStringLiteral("{chave} \\ barra"), 0, 0});
    QVERIFY(save(listing, ReportFormat::Rtf, QStringLiteral("listing.rtf")));
    const QString rtf = readAll(path(QStringLiteral("listing.rtf")));
    QVERIFY(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi")));
    // 16838 by 11906 twips is A4 with width and height swapped for landscape.
    QVERIFY(rtf.contains(QStringLiteral("\\landscape\\paperw16838\\paperh11906")));
    const int pages = listing.report.pageCount();
    QVERIFY(pages > 1);
    // A break separates consecutive pages, giving one fewer break than pages, while every page
    // embeds its own PNG picture.
    QCOMPARE(rtf.count(QStringLiteral("\\page\\par")), pages - 1);
    QCOMPARE(rtf.count(QStringLiteral("\\pict\\pngblip")), pages);
    // The á is written as a Unicode escape with ? as its fallback character.
    QVERIFY(rtf.contains(QStringLiteral("P\\u225?gina")));
    QVERIFY(rtf.contains(QStringLiteral("\\{chave\\} \\\\ barra")));
    QVERIFY(rtf.contains(QStringLiteral("{\\f0\\fnil Arial;}")));
    QVERIFY(rtf.contains(QStringLiteral("\\dpline")));
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        depth += rtf[i] == QLatin1Char('{') ? 1 : rtf[i] == QLatin1Char('}') ? -1 : 0;
        QVERIFY(depth >= 0);
    }
    QCOMPARE(depth, 0);
}

void TestReportExport::xmlPlacesEverything()
{
    SampleListing listing(60);
    // A 200 x 100 logo fitted into the 100 x 85 box keeps its shape.
    listing.report.item(QStringLiteral("QRImage1"))->imageMode = ReportImageMode::Fit;
    QVERIFY(save(listing, ReportFormat::Xml, QStringLiteral("listing.xml")));
    QFile file(path(QStringLiteral("listing.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int pages = 0, pictures = 0, images = 0, lines = 0;
    QStringList codes;
    QString totalOnPage2;
    while (!xml.atEnd()) {
        // Only start elements are examined; end tags, text and whitespace are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("report")) {
            QCOMPARE(a.value(QLatin1String("title")).toString(), QStringLiteral("Relatório de Cadastro de Contas"));
        } else if (xml.name() == QLatin1String("page")) {
            ++pages;
        } else if (xml.name() == QLatin1String("picture")) {
            ++pictures;
        } else if (xml.name() == QLatin1String("image")) {
            ++images;
            const qreal left = listing.report.printableRect().left() + 16;
            const qreal top = listing.report.printableRect().top() + 11;
            // Positions are written rounded to two decimals, so the expected value is rounded the
            // same way.
            QCOMPARE(a.value(QLatin1String("left")).toDouble(), std::round((left) * 100) / 100);
            QCOMPARE(a.value(QLatin1String("width")).toString(), QStringLiteral("100.00"));
            // Scaling the 200 x 100 picture by 0.5 to fit the 100-unit width gives 100 x 50.
            QCOMPARE(a.value(QLatin1String("height")).toString(), QStringLiteral("50.00"));
            // The 50-unit-high picture sits (85 - 50) / 2 = 17.5 units below the top of its
            // 85-unit box.
            QCOMPARE(a.value(QLatin1String("top")).toDouble(), std::round((top + 17.5) * 100) / 100);
        } else if (xml.name() == QLatin1String("line")) {
            ++lines;
        } else if (xml.name() == QLatin1String("text")) {
            const QString name = a.value(QLatin1String("name")).toString();
            const QString align = a.value(QLatin1String("align")).toString();
            // readElementText consumes the element up to its closing tag, so the loop carries on
            // after it.
            const QString text = xml.readElementText();
            if (name == QLatin1String("qdbt_Codigo")) {
                QCOMPARE(align, QStringLiteral("right"));
                codes.append(text);
            }
            // pages counts the page elements opened so far, so 2 means the text lies inside the
            // second page.
            if (name == QLatin1String("QRLabel3") && pages == 2)
                totalOnPage2 = text;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(pages, 2);
    // One picture definition serves two image elements, one on each page.
    QCOMPARE(pictures, 1);
    QCOMPARE(images, 2);
    QCOMPARE(lines, 2 * 3 + 1);
    // Every one of the 60 records has its code written and aligned right.
    QCOMPARE(codes.size(), 60);
    QCOMPARE(totalOnPage2, QStringLiteral("/ 2"));
}

void TestReportExport::svgOneFilePerPage()
{
    SampleListing three(120);
    QVERIFY(save(three, ReportFormat::Svg, QStringLiteral("pages.svg")));
    // svgFiles yields the per-page names for three pages, the last being pages-3.svg.
    const QStringList files = ReportExport::svgFiles(path(QStringLiteral("pages.svg")), 3);
    QCOMPARE(files.last(), path(QStringLiteral("pages-3.svg")));
    for (int i = 0; i < files.size(); ++i) {
        QSvgRenderer svg(files[i]);
        QVERIFY2(svg.isValid(), qPrintable(files[i]));
        // 794 x 1123 is A4 portrait in CSS pixels at 96 per inch.
        QCOMPARE(svg.viewBoxF().size().toSize(), QSize(794, 1123));
        QVERIFY(readAll(files[i]).contains(QStringLiteral("Página")));
        QVERIFY(readAll(files[i]).contains(QStringLiteral("/ 3")));
    }
    // With several pages, the typed name itself is not written.
    QVERIFY(!QFile::exists(path(QStringLiteral("pages.svg"))));

    SampleListing one(3);
    QVERIFY(save(one, ReportFormat::Svg, QStringLiteral("single.svg")));
    QVERIFY(QSvgRenderer(path(QStringLiteral("single.svg"))).isValid());
    // A one-page report goes under the typed name, with no page number added.
    QVERIFY(!QFile::exists(path(QStringLiteral("single-1.svg"))));
    // No hidden temporary file containing svg may remain after either save.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".*svg*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestReportExport::spreadsheetRowsAndColumns()
{
    SampleListing listing(60);
    QVERIFY(save(listing, ReportFormat::Xlsx, QStringLiteral("listing.xlsx")));
    QString error;
    const QJsonObject dump = dumpXlsx(path(QStringLiteral("listing.xlsx")), &error);
    // An empty dump means the workbook could not be read, and the error says why.
    QVERIFY2(!dump.isEmpty(), qPrintable(error));
    QCOMPARE(dump.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório de Cadastro de Contas"));
    const QJsonObject cells = firstSheet(dump).value(QStringLiteral("cells")).toObject();
    // Find the row of the first record and check its neighbours.
    QString codeColumn, nameColumn;
    int firstRow = 0;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.value().toObject().value(QStringLiteral("value")).toString() == QStringLiteral("Conta número 1")) {
            // Keys are cell references such as B12: the part before the first digit is the column
            // and the rest is the row.
            nameColumn = it.key().section(QRegularExpression(QStringLiteral("\\d")), 0, 0);
            firstRow = it.key().mid(nameColumn.size()).toInt();
        }
    }
    QVERIFY(firstRow > 0);
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        // The code cell is the one in record 1's row whose value is 7.
        if (it.key().endsWith(QString::number(firstRow)) && it.value().toObject().value(QStringLiteral("value")).toString() == QLatin1String("7"))
            codeColumn = it.key().chopped(QString::number(firstRow).size());
    }
    QVERIFY(!codeColumn.isEmpty());
    QCOMPARE(cells.value(codeColumn + QString::number(firstRow)).toObject().value(QStringLiteral("align")).toString(),
             QStringLiteral("right"));
    // The next row holds record 2, whose code is 14.
    QCOMPARE(cells.value(codeColumn + QString::number(firstRow + 1)).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("14"));
    QCOMPARE(cells.value(nameColumn + QString::number(firstRow + 1)).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Conta número 2"));
    // The header text keeps its font.
    bool headerFound = false;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject c = it.value().toObject();
        if (c.value(QStringLiteral("value")).toString() == QLatin1String("Movimento de Caixa")) {
            headerFound = true;
            QVERIFY(c.value(QStringLiteral("bold")).toBool());
            // The header keeps its 14-point bold font in the cell style.
            QCOMPARE(c.value(QStringLiteral("size")).toDouble(), 14.0);
            QCOMPARE(c.value(QStringLiteral("font")).toString(), QStringLiteral("Arial"));
        }
    }
    QVERIFY(headerFound);
}

void TestReportExport::savingLaidOutPagesMatchesARun()
{
    SampleListing listing(70);
    // preparedPages lays the pages out without saving; the overload of save that takes pages and
    // document information writes them directly.
    const QList<ReportPage> pages = listing.preparedPages();
    QString error;
    QVERIFY(ReportExport::save(pages, listing.report.documentInfo(), ReportFormat::Text,
                               path(QStringLiteral("fromPages.txt")), &error));
    QVERIFY(save(listing, ReportFormat::Text, QStringLiteral("fromRun.txt")));
    // The two routes must yield the same text, character for character.
    QCOMPARE(readAll(path(QStringLiteral("fromPages.txt"))), readAll(path(QStringLiteral("fromRun.txt"))));
}

void TestReportExport::failedSaveReported_data()
{
    QTest::addColumn<int>("format");
    // One row per exported format, each named by its suffix.
    for (ReportFormat format : ReportExport::formats())
        QTest::newRow(qPrintable(ReportExport::suffix(format))) << int(format);
}

void TestReportExport::failedSaveReported()
{
    QFETCH(int, format);
    const ReportFormat f = ReportFormat(format);
    // A fresh folder per row keeps the check for leftovers independent of the other rows.
    QTemporaryDir folder;
    SampleListing listing(80);
    // The report is prepared once, so both saves below use the same laid-out pages.
    listing.report.prepare();
    QString error;
    // A folder that is not there, and a name a folder already holds.
    QVERIFY(!ReportExport::save(listing.report, f, folder.filePath(QStringLiteral("missing/r.") + ReportExport::suffix(f)), &error));
    QVERIFY(!error.isEmpty());
    const QString taken = folder.filePath(QStringLiteral("taken.") + ReportExport::suffix(f));
    // A folder now occupies the target name, so writing a file there must fail.
    QVERIFY(QDir().mkdir(taken));
    error.clear();
    QVERIFY(!ReportExport::save(listing.report, f, taken, &error) || f == ReportFormat::Svg);
    if (f != ReportFormat::Svg) // two pages of SVG go beside the name, not to it
        QVERIFY(!error.isEmpty());
    // The folder must still be a folder afterwards; a failed save does not replace it.
    QVERIFY(QFileInfo(taken).isDir());
    // Lists every entry, hidden ones included, so a temporary file left by a failed write would
    // show.
    QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral("taken-1.svg"));
    left.removeAll(QStringLiteral("taken-2.svg"));
    // Once the two SVG page files are set aside, only the taken folder may remain; the missing
    // folder was never created.
    QCOMPARE(left, QStringList{QFileInfo(taken).fileName()});
}

QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"
