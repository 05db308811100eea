// The spreadsheet writer: what is written comes back the same when the file
// is read by another program (openpyxl), and saving is safe.

#include "platform/desktopfiles.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "tests/xlsx/xlsxdump.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

// Builds one workbook in initTestCase with text, numbers, amounts in cents, a date, fonts,
// colours, a fill, alignments, merges, column widths, a picture, a selection and a title, saves it
// and reads it back through dumpXlsx into m_dump and m_sheet; most slots then compare one part of
// that dump. The other slots make small workbooks of their own to check reference parsing through
// XlsxRange, refusal of overlapping merges, unreadable pictures, replacing a file, characters XML
// cannot hold, failed saves, and errors kept on a sheet that fail the whole save. The save tests
// list the folder with hidden entries, so a leftover temporary file or a replaced older file would
// show.
class TestXlsxWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rangeReferences_data();
    void rangeReferences();

    void cellValues_data();
    void cellValues();
    void fonts_data();
    void fonts();
    void alignment();
    void merges();
    void overlappingMergeRefused_data();
    void overlappingMergeRefused();
    void columnWidths_data();
    void columnWidths();
    void pictureScaledToPoints();
    void selectionAndTitle();

    void unreadablePictureRefused();
    void saveReplacesFileWithoutLeftovers();
    void textsTheFileCannotHoldBecomeBlanks();
    void failedSaveReported_data();
    void failedSaveReported();
    void sheetErrorFailsTheSave_data();
    void sheetErrorFailsTheSave();
    void desktopOpeningSkippedWithoutDesktop();

private:
    // A reference with no cell in the dump comes back as an empty object, so the checks read null
    // or empty values instead of stopping here.
    QJsonObject cell(const QString &reference) const
    {
        return m_sheet.value(QStringLiteral("cells")).toObject().value(reference).toObject();
    }

    // Holds the logo, the shared workbook and the files some slots write.
    QTemporaryDir m_dir;
    // The whole dump, read for the title and the pictures; m_sheet is its first sheet.
    QJsonObject m_dump;
    QJsonObject m_sheet;
    QString m_logo;
};

void TestXlsxWorkbook::initTestCase()
{
    // Keeps saved files from being opened in another program while the tests run.
    DesktopFiles::setOpeningEnabled(false);
    QVERIFY(m_dir.isValid());

    QImage logo(300, 200, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    // 11811 dots per metre times 0.0254 metre per inch is 300 dots per inch.
    logo.setDotsPerMeterX(11811); // 300 dpi: must not change the size on the sheet
    logo.setDotsPerMeterY(11811);
    m_logo = m_dir.filePath(QStringLiteral("logo.jpg"));
    QVERIFY(logo.save(m_logo, "JPG"));

    // One workbook with every feature; the test functions check its parts.
    XlsxWorkbook book;
    book.setTitle(QStringLiteral("Relatório de Contas"));
    XlsxSheet &sheet = book.sheet();

    sheet.writeText("A1", QStringLiteral("Conta"));
    sheet.writeNumber("B1", 1234.5, QStringLiteral("#,##0.00"));
    // Amounts are given in cents: -9876543 reads back as -98765.43, 5 as 0.05 in G1 and 150 as 1.5
    // in A7.
    sheet.writeMoney("C1", -9876543);
    sheet.writeInteger("D1", 42);
    // Read back as 05/03/2015 with format dd/mm/yyyy, day first.
    sheet.writeDate("E1", QDate(2015, 3, 5));
    sheet.writeText("F1", QStringLiteral("Observação ñ «€»"));
    sheet.writeMoney("G1", 5);

    sheet.setFont("A2", QStringLiteral("Arial"), 14, true);
    sheet.writeText("A2", QStringLiteral("Cabeçalho"));
    sheet.writeText("B2", QStringLiteral("red"));
    // Colours are taken in the Windows order with red in the low byte: 255 reads back as FF0000
    // and 16711680 as 0000FF, while 0x008000 and 0xC0C0C0 read the same either way.
    sheet.setFontColor("B2", 255);
    sheet.writeText("C2", QStringLiteral("blue"));
    sheet.setFontColor("C2", 16711680);
    sheet.setFont("C2", QStringLiteral("Arial"), 10, true); // a later font keeps the colour
    sheet.writeText("D2", QStringLiteral("green"));
    sheet.setFontColor("D2", 0x008000);
    sheet.setFillColor("D2", 0xC0C0C0);

    sheet.writeText("A3", QStringLiteral("right"));
    sheet.setHorizontalAlignment("A3", XlsxAlign::Right);
    // The alignment is set before the text here, so writing the text later must keep it; the
    // alignment slot expects center on B3.
    sheet.setHorizontalAlignment("B3", XlsxAlign::Center);
    sheet.writeText("B3", QStringLiteral("centre"));
    sheet.writeText("C3", QStringLiteral("left"));
    sheet.setHorizontalAlignment("C3", XlsxAlign::Left);

    // Value before the merge and font after it, as the exports do.
    sheet.writeText("B5", QStringLiteral("merged"));
    QVERIFY(sheet.merge("B5:D5"));
    sheet.setFont("B5", QStringLiteral("Arial"), 12, true);
    QVERIFY(sheet.merge("A7:A9"));
    sheet.writeMoney("A7", 150);
    QVERIFY(sheet.merge("E5:F5")); // touches B5:D5 without overlapping it
    // An overlapping merge would make the save fail (sheetErrorFailsTheSave).

    sheet.setColumnWidth(0, 20);
    sheet.setColumnWidth(1, 60);
    sheet.setColumnWidth(2, 80);
    // Columns H to J, indexes 7 to 9, all get width 5; columnWidths checks H.
    sheet.setColumnWidth(7, 9, 5);

    // Placed at A11, which the dump reports as row 10 and column 0, and sized in points whatever
    // the image's resolution.
    QVERIFY(sheet.insertPicture("A11", m_logo, 108, 62));
    sheet.select("B1");

    const QString path = m_dir.filePath(QStringLiteral("Excel.xlsx"));
    QVERIFY2(book.save(path), qPrintable(book.errorString()));
    QString error;
    m_dump = dumpXlsx(path, &error);
    // dumpXlsx returns an empty object on failure and puts the reason in error.
    QVERIFY2(!m_dump.isEmpty(), qPrintable(error));
    m_sheet = firstSheet(m_dump);
}

void TestXlsxWorkbook::rangeReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("row1");
    QTest::addColumn<int>("column1");
    QTest::addColumn<int>("row2");
    QTest::addColumn<int>("column2");
    QTest::addColumn<QString>("normalised");

    // Rows and columns come back zero-based.
    QTest::newRow("first cell") << "A1" << true << 0 << 0 << 0 << 0 << "A1";
    // Letters count in base 26 with A as 1: AA is 1·26 + 1 = 27, column index 26, and row 10 is
    // index 9.
    QTest::newRow("two letters") << "AA10" << true << 9 << 26 << 9 << 26 << "AA10";
    // Dollar signs and lower case are accepted and dropped from the normalised text.
    QTest::newRow("lower case, absolute") << "$b$4" << true << 3 << 1 << 3 << 1 << "B4";
    QTest::newRow("block") << "B1:C4" << true << 0 << 1 << 3 << 2 << "B1:C4";
    // The corners are put in order, so the text comes back as B1:C4.
    QTest::newRow("block given backwards") << "C4:B1" << true << 0 << 1 << 3 << 2 << "B1:C4";
    // XFD is 24·676 + 6·26 + 4 = 16384 in letters, index 16383; XFE, one past it, is refused.
    QTest::newRow("last column") << "XFD1" << true << 0 << 16383 << 0 << 16383 << "XFD1";
    QTest::newRow("past the last column") << "XFE1" << false << -1 << -1 << -1 << -1 << "";
    QTest::newRow("row 0") << "A0" << false << -1 << -1 << -1 << -1 << "";
    QTest::newRow("digits first") << "1A" << false << -1 << -1 << -1 << -1 << "";
    QTest::newRow("empty") << "" << false << -1 << -1 << -1 << -1 << "";
    QTest::newRow("half a block") << "A1:" << false << -1 << -1 << -1 << -1 << "";
}

void TestXlsxWorkbook::rangeReferences()
{
    QFETCH(QString, reference);
    QFETCH(bool, valid);
    const XlsxRange range(reference);
    QCOMPARE(range.isValid(), valid);
    // Compared before the early return, so every invalid reference must turn into an empty string.
    QTEST(range.toString(), "normalised");
    if (!valid)
        return;
    QTEST(range.firstRow(), "row1");
    QTEST(range.firstColumn(), "column1");
    QTEST(range.lastRow(), "row2");
    QTEST(range.lastColumn(), "column2");
}

void TestXlsxWorkbook::cellValues_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");

    QTest::newRow("text") << "A1" << "text" << QVariant(QStringLiteral("Conta")) << "General";
    QTest::newRow("number with format") << "B1" << "number" << QVariant(1234.5) << "#,##0.00";
    QTest::newRow("negative amount in cents") << "C1" << "number" << QVariant(-98765.43) << "#,##0.00";
    QTest::newRow("one cent") << "G1" << "number" << QVariant(0.05) << "#,##0.00";
    QTest::newRow("whole number") << "D1" << "number" << QVariant(42.0) << "0";
    QTest::newRow("date") << "E1" << "date" << QVariant(QStringLiteral("05/03/2015")) << "dd/mm/yyyy";
    QTest::newRow("accents") << "F1" << "text" << QVariant(QStringLiteral("Observação ñ «€»")) << "General";
    QTest::newRow("number at the head of a merge") << "A7" << "number" << QVariant(1.5) << "#,##0.00";
}

void TestXlsxWorkbook::cellValues()
{
    QFETCH(QString, reference);
    QFETCH(QVariant, value);
    const QJsonObject c = cell(reference);
    QTEST(c.value(QStringLiteral("type")).toString(), "type");
    QTEST(c.value(QStringLiteral("format")).toString(), "format");
    // Amounts pass through a division by 100, so doubles are compared within 1e-9; the date and
    // the texts are compared as strings.
    if (value.typeId() == QMetaType::Double)
        QVERIFY2(qAbs(c.value(QStringLiteral("value")).toDouble() - value.toDouble()) < 1e-9,
                 qPrintable(QString::number(c.value(QStringLiteral("value")).toDouble(), 'f', 10)));
    else
        QCOMPARE(c.value(QStringLiteral("value")).toString(), value.toString());
}

void TestXlsxWorkbook::fonts_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("fill");

    QTest::newRow("header font") << "A2" << "Arial" << 14.0 << true << "" << "";
    // A cell never given a font reads back as Calibri 11.
    QTest::newRow("Windows red 255") << "B2" << "Calibri" << 11.0 << false << "FF0000" << "";
    QTest::newRow("Windows blue 16711680, font set after") << "C2" << "Arial" << 10.0 << true << "0000FF" << "";
    QTest::newRow("green text on silver") << "D2" << "Calibri" << 11.0 << false << "008000" << "C0C0C0";
    QTest::newRow("merged block keeps the font of its head") << "B5" << "Arial" << 12.0 << true << "" << "";
}

void TestXlsxWorkbook::fonts()
{
    QFETCH(QString, reference);
    QFETCH(QString, color);
    QFETCH(QString, fill);
    const QJsonObject c = cell(reference);
    QTEST(c.value(QStringLiteral("font")).toString(), "font");
    QTEST(c.value(QStringLiteral("size")).toDouble(), "size");
    QTEST(c.value(QStringLiteral("bold")).toBool(), "bold");
    // The colour is checked only where one is expected, while the fill is always compared, so an
    // empty expected fill means the cell has none.
    if (!color.isEmpty())
        QCOMPARE(c.value(QStringLiteral("color")).toString(), color);
    QCOMPARE(c.value(QStringLiteral("fill")).toString(), fill);
}

void TestXlsxWorkbook::alignment()
{
    QCOMPARE(cell(QStringLiteral("A3")).value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QCOMPARE(cell(QStringLiteral("B3")).value(QStringLiteral("align")).toString(), QStringLiteral("center"));
    QCOMPARE(cell(QStringLiteral("C3")).value(QStringLiteral("align")).toString(), QStringLiteral("left"));
    // A cell never aligned has no alignment in the dump at all.
    QVERIFY(cell(QStringLiteral("A1")).value(QStringLiteral("align")).isNull());
}

void TestXlsxWorkbook::merges()
{
    QStringList merges;
    for (const QJsonValue &m : m_sheet.value(QStringLiteral("merges")).toArray())
        merges.append(m.toString());
    // E5:F5 shares only an edge with B5:D5, so both are kept.
    QCOMPARE(merges, (QStringList{QStringLiteral("A7:A9"), QStringLiteral("B5:D5"), QStringLiteral("E5:F5")}));
    QCOMPARE(cell(QStringLiteral("B5")).value(QStringLiteral("value")).toString(), QStringLiteral("merged"));
}

void TestXlsxWorkbook::overlappingMergeRefused_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("same block") << "B2:C3" << false;
    // Sharing the single cell C3 is already an overlap.
    QTest::newRow("one shared corner") << "C3:D4" << false;
    QTest::newRow("inside") << "B2:B2" << true; // a single cell is no merge at all
    QTest::newRow("around it") << "A1:D4" << false;
    // Touching along a side is no overlap.
    QTest::newRow("beside it") << "D2:E3" << true;
    QTest::newRow("below it") << "B4:C4" << true;
}

void TestXlsxWorkbook::overlappingMergeRefused()
{
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    XlsxWorkbook book;
    XlsxSheet &sheet = book.sheet();
    QVERIFY(sheet.merge("B2:C3"));
    QCOMPARE(sheet.merge(second), accepted);
    if (!accepted) {
        // The refusal names the block already there, and the refused merge is not kept.
        QVERIFY(sheet.errorString().contains(QStringLiteral("B2:C3")));
        QCOMPARE(sheet.merges().size(), 1);
    }
}

void TestXlsxWorkbook::columnWidths_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("width");
    QTest::newRow("A") << "A" << 20.0;
    QTest::newRow("B") << "B" << 60.0;
    QTest::newRow("C") << "C" << 80.0;
    QTest::newRow("H of H:J") << "H" << 5.0;
}

void TestXlsxWorkbook::columnWidths()
{
    QFETCH(QString, column);
    QFETCH(double, width);
    const double stored = m_sheet.value(QStringLiteral("widths")).toObject().value(column).toDouble();
    // The file keeps the width with the cell padding added, as the
    // spreadsheet program itself stores a width typed in characters.
    QVERIFY2(stored >= width && stored < width + 1, qPrintable(QString::number(stored)));
}

void TestXlsxWorkbook::pictureScaledToPoints()
{
    const QJsonArray pictures = m_dump.value(QStringLiteral("pictures")).toArray();
    QCOMPARE(pictures.size(), 1);
    const QJsonObject picture = pictures.first().toObject();
    QCOMPARE(picture.value(QStringLiteral("row")).toInt(), 10);
    QCOMPARE(picture.value(QStringLiteral("column")).toInt(), 0);
    // Within a screen pixel (0.75 point) of 108 x 62 points.
    QVERIFY2(qAbs(picture.value(QStringLiteral("width")).toDouble() - 108) <= 0.75,
             qPrintable(QString::number(picture.value(QStringLiteral("width")).toDouble())));
    QVERIFY2(qAbs(picture.value(QStringLiteral("height")).toDouble() - 62) <= 0.75,
             qPrintable(QString::number(picture.value(QStringLiteral("height")).toDouble())));
}

void TestXlsxWorkbook::selectionAndTitle()
{
    QCOMPARE(m_sheet.value(QStringLiteral("selection")).toString(), QStringLiteral("B1"));
    QCOMPARE(m_dump.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório de Contas"));
    // A sheet given no name reads back as Plan1.
    QCOMPARE(m_sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Plan1"));
}

void TestXlsxWorkbook::unreadablePictureRefused()
{
    const QString notAPicture = m_dir.filePath(QStringLiteral("logo.txt"));
    QFile file(notAPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    XlsxWorkbook book;
    // A file that is no picture and a missing file are both refused, and the first leaves a reason
    // on the sheet.
    QVERIFY(!book.sheet().insertPicture("A1", notAPicture, 108, 62));
    QVERIFY(!book.sheet().errorString().isEmpty());
    QVERIFY(!book.sheet().insertPicture("A1", m_dir.filePath(QStringLiteral("missing.png")), 108, 62));
}

void TestXlsxWorkbook::saveReplacesFileWithoutLeftovers()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Excel.xlsx"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    XlsxWorkbook book;
    book.sheet().writeText("A1", QStringLiteral("new"));
    QVERIFY2(book.save(path), qPrintable(book.errorString()));

    // Hidden entries are listed too, so a dot-named temporary file left by the save would fail
    // this.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Excel.xlsx")});
    const QJsonObject dump = dumpXlsx(path);
    QCOMPARE(firstSheet(dump).value(QStringLiteral("cells")).toObject().value(QStringLiteral("A1")).toObject()
                 .value(QStringLiteral("value")).toString(),
             QStringLiteral("new"));
    // The file that replaced the older one must be readable by others.
    QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOther);
}

// A cell, a merge, the title and a picture's note may receive any text (a
// statement's memo, a typed description): what XML has no place for comes
// out as blanks, and the file still opens.
void TestXlsxWorkbook::textsTheFileCannotHoldBecomeBlanks()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Excel.xlsx"));
    // NUL, 0x01, 0x0b, 0x1f, U+FFFE and a lone surrogate have no place in XML and each becomes one
    // space, while the tab is kept: after C the four of them give four spaces, hence "A B C
    // D\tE".
    const QString controls = QStringLiteral("A") + QChar(0) + QStringLiteral("B\x01" "C\x0b\x1f") + QChar(0xFFFE)
                             + QChar(0xD800) + QStringLiteral("D\tE");
    XlsxWorkbook book;
    // The title only has to leave a file that saves and opens.
    book.setTitle(QStringLiteral("T\x02") + QChar(0xFFFF));
    book.sheet().writeText("A1", controls);
    book.sheet().writeText("A2", QStringLiteral("PAO") + QChar(0) + QStringLiteral("DE QUEIJO"));
    book.sheet().writeText("B3", QStringLiteral("M\x07M"));
    QVERIFY(book.sheet().merge("B3:C3"));
    // ESC becomes a space and "[31m" stays, while the surrogate pair is kept whole because
    // together it is one valid character.
    book.sheet().writeText("A4", QStringLiteral("\x1b[31m") + QChar(0xD83D) + QChar(0xDE00));  // a pair stays
    QVERIFY(book.sheet().insertPicture("A6", m_logo, 20, 20));
    QVERIFY2(book.save(path), qPrintable(book.errorString()));
    QString error;
    const QJsonObject dump = dumpXlsx(path, &error);
    QVERIFY2(!dump.isEmpty(), qPrintable(error));
    const QJsonObject cells = firstSheet(dump).value(QStringLiteral("cells")).toObject();
    const auto text = [&cells](const char *reference) {
        return cells.value(QLatin1String(reference)).toObject().value(QStringLiteral("value")).toString();
    };
    QCOMPARE(text("A1"), QStringLiteral("A B C    D\tE"));
    QCOMPARE(text("A2"), QStringLiteral("PAO DE QUEIJO"));
    QCOMPARE(text("B3"), QStringLiteral("M M"));
    QCOMPARE(text("A4"), QStringLiteral(" [31m") + QChar(0xD83D) + QChar(0xDE00));
}

void TestXlsxWorkbook::failedSaveReported_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "missing/Excel.xlsx";
    QTest::newRow("a folder holds the name") << "taken.xlsx";
    // 40000 characters is past the 32767 a spreadsheet cell can hold, so this save fails although
    // the folder is sound.
    QTest::newRow("text too long for a cell") << "long.xlsx";
}

void TestXlsxWorkbook::failedSaveReported()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    // The folder is made for every row, so in each case it must be the only entry left afterwards.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.xlsx")));
    XlsxWorkbook book;
    book.sheet().writeText("A1", target == QLatin1String("long.xlsx") ? QString(40000, QLatin1Char('x'))
                                                                      : QStringLiteral("x"));
    const QString path = folder.filePath(target);
    QVERIFY(!book.save(path));
    QVERIFY(!book.errorString().isEmpty());
    // Nothing half-written is left behind, and what held the name still does.
    QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList{QStringLiteral("taken.xlsx")});
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.xlsx"))).isDir());
}

void TestXlsxWorkbook::sheetErrorFailsTheSave_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("sheet"); // the sheet the fault is on; the others are sound
    // The order gives Merge to Width the values 0 to 4 that the switch below uses.
    enum { Merge, Reference, Range, Picture, Width };
    QTest::newRow("overlapping merge") << int(Merge) << 0;
    QTest::newRow("bad cell reference") << int(Reference) << 0;
    QTest::newRow("bad range") << int(Range) << 0;
    QTest::newRow("unreadable picture") << int(Picture) << 0;
    QTest::newRow("bad column") << int(Width) << 0;
    QTest::newRow("on the second sheet") << int(Merge) << 1;
}

void TestXlsxWorkbook::sheetErrorFailsTheSave()
{
    QFETCH(int, fault);
    QFETCH(int, sheet);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Excel.xlsx"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    XlsxWorkbook book;
    book.sheet(0).writeText("A1", QStringLiteral("first"));
    book.sheet(1).writeText("A1", QStringLiteral("second"));
    XlsxSheet &faulty = book.sheet(sheet);
    // The first merge is accepted; the Merge case then overlaps it at C3.
    faulty.merge("B2:C3");
    switch (fault) {
    case 0: faulty.merge("C3:D4"); break;
    // Each case is one refused call: a text that is no cell, the half range "A1:", a missing
    // picture and column -1.
    case 1: faulty.writeText("not a cell", QStringLiteral("x")); break;
    case 2: faulty.setBold("A1:", true); break;
    case 3: faulty.insertPicture("A5", m_dir.filePath(QStringLiteral("missing.png")), 108, 62); break;
    case 4: faulty.setColumnWidth(-1, 10); break;
    }
    // Whatever comes after the refused call, the sheet is not what was asked for.
    faulty.writeText("A9", QStringLiteral("after"));
    QVERIFY(!faulty.errorString().isEmpty());

    QVERIFY(!book.save(path));
    // The book's error carries the sheet's own message and the sheet's name, so the user can tell
    // which sheet failed.
    QVERIFY2(book.errorString().contains(faulty.errorString()), qPrintable(book.errorString()));
    QVERIFY2(book.errorString().contains(faulty.name()), qPrintable(book.errorString()));
    // The file that was there stays, and no temporary file is left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Excel.xlsx")});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older file"));

    // A new target: no file at all.
    const QString fresh = folder.filePath(QStringLiteral("Novo.xlsx"));
    // A failed save to a new name creates nothing, and the count of 1 is the older Excel.xlsx
    // alone.
    QVERIFY(!book.save(fresh));
    QVERIFY(!QFile::exists(fresh));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

void TestXlsxWorkbook::desktopOpeningSkippedWithoutDesktop()
{
    // The tests run offscreen and switched it off: never a window of another program.
    QVERIFY(!DesktopFiles::openingEnabled());
    // Opening is refused while switched off.
    QVERIFY(!DesktopFiles::open(m_logo));
    DesktopFiles::setOpeningEnabled(true);
    // Asking for it again has no effect while the tests run offscreen.
    QVERIFY(!DesktopFiles::openingEnabled()); // still offscreen
    DesktopFiles::setOpeningEnabled(false);
}

QTEST_MAIN(TestXlsxWorkbook)
#include "tst_xlsxworkbook.moc"
