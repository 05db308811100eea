// The frame every spreadsheet export shares, built from its blocks the way
// the register exports use them, read back through openpyxl.

#include "platform/desktopfiles.h"
#include "platform/xlsx/sheetlayout.h"
#include "tests/xlsx/xlsxdump.h"

#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes a three-column account list through SheetLayout onto one XlsxWorkbook sheet, saves it and
// reads it back as JSON through dumpXlsx, then checks the frame cell by cell. initTestCase builds
// the shared file once, with a generated JPEG logo and two data rows, and keeps the whole dump and
// its first sheet in members that the later slots only read. emptyList writes a second file of its
// own with no header, no logo and no rows. writeList returns an empty object when the logo cannot
// be placed or the save fails, and initTestCase turns an empty dump into a failure.
struct Row
{
    QString code;
    QString name;
    QString note;
};

// A three-column list (A to C) with the frame around it.
QJsonObject writeList(const QString &path, const QString &header, const QString &logo,
                      const QList<Row> &rows)
{
    XlsxWorkbook book;
    XlsxSheet &sheet = book.sheet();
    SheetLayout layout(book, sheet, 2);
    // emptyList passes an empty logo path and still expects a full sheet with no picture, so an
    // empty path must count as placed.
    if (!layout.placeLogo(logo))
        return QJsonObject();
    // The four texts land in B1 to B4 (see headerBlock_data); the empty second one still gets its
    // font.
    layout.writeHeader({header, QString(), QStringLiteral("Relatório de Contas"),
                        QStringLiteral("Ordem Crescente de Descrição")});
    layout.setColumnWidths({20, 60, 80});
    layout.writeDashes(SheetLayout::FirstDashRow, 200);
    layout.writeHeadings({QStringLiteral("Conta"), QStringLiteral("Descrição"), QStringLiteral("Observação")},
                         {XlsxAlign::Right});
    // mergedAreas expects this row merged over A7:D7, one column wider than the A5:C5 of the first
    // dash row written without the last argument.
    layout.writeDashes(SheetLayout::SecondDashRow, 200, 3);
    // FirstDataRow is sheet row 8 (A8 holds the first code). Two rows fill rows 8 and 9 and leave
    // row at the index of sheet row 10.
    int row = SheetLayout::FirstDataRow;
    for (const Row &r : rows) {
        sheet.writeText(XlsxRange(row, 0), r.code);
        sheet.writeText(XlsxRange(row, 1), r.name);
        sheet.writeText(XlsxRange(row, 2), r.note);
        ++row;
    }
    // With two rows the closing dashes go on row 10 (merged A10:D10) and the count on row 11, the
    // sheet's maxRow; with no rows they fall on rows 8 and 9.
    layout.writeClosing(row, 200, QStringLiteral("Total de Contas ") + QString::number(rows.size()), 3);
    if (!book.save(path))
        return QJsonObject();
    return dumpXlsx(path);
}

} // namespace

class TestSheetLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerBlock_data();
    void headerBlock();
    void mergedAreas();
    void dashesHeadingsAndData();
    void emptyList();
    void logoAtTopLeft();

private:
    // A reference with no cell in the dump comes back as an empty object, so a check on it reads
    // null or an empty string instead of failing here.
    QJsonObject cell(const QString &reference) const
    {
        return m_sheet.value(QStringLiteral("cells")).toObject().value(reference).toObject();
    }

    // Holds the logo and the saved workbook for the whole run.
    QTemporaryDir m_dir;
    QString m_logo;
    // The whole dump, read for the title and the pictures; m_sheet is its first sheet.
    QJsonObject m_dump;
    QJsonObject m_sheet;
};

void TestSheetLayout::initTestCase()
{
    // Keeps the saved file from being opened in another program while the tests run.
    DesktopFiles::setOpeningEnabled(false);
    // logoAtTopLeft compares the placed size with LogoWidthPoints and LogoHeightPoints, not with
    // these 160 by 90 pixels.
    QImage logo(160, 90, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    m_logo = m_dir.filePath(QStringLiteral("LogoKrvOficial.JPG"));
    QVERIFY(logo.save(m_logo, "JPG"));
    m_dump = writeList(m_dir.filePath(QStringLiteral("Excel.xlsx")), QStringLiteral("Minha Empresa"), m_logo,
                       {{QStringLiteral("3"), QStringLiteral("Banco"), QStringLiteral("conta corrente")},
                        {QStringLiteral("12"), QStringLiteral("Caixa"), QString()}});
    QVERIFY(!m_dump.isEmpty());
    m_sheet = firstSheet(m_dump);
}

void TestSheetLayout::headerBlock_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");

    // B3 keeps Calibri 11, the font the workbook test reads on cells never given one.
    QTest::newRow("B1 header text") << "B1" << "Minha Empresa" << "Arial" << 14.0 << true;
    QTest::newRow("B2 subtitle line") << "B2" << "" << "Arial" << 10.0 << false;
    QTest::newRow("B3 report name") << "B3" << "Relatório de Contas" << "Calibri" << 11.0 << false;
    QTest::newRow("B4 sort order") << "B4" << "Ordem Crescente de Descrição" << "Arial" << 10.0 << false;
    QTest::newRow("A6 heading") << "A6" << "Conta" << "Arial" << 10.0 << true;
    QTest::newRow("C6 heading") << "C6" << "Observação" << "Arial" << 10.0 << true;
}

void TestSheetLayout::headerBlock()
{
    QFETCH(QString, reference);
    const QJsonObject c = cell(reference);
    QTEST(c.value(QStringLiteral("value")).toString(), "value");
    QTEST(c.value(QStringLiteral("font")).toString(), "font");
    QTEST(c.value(QStringLiteral("size")).toDouble(), "size");
    QTEST(c.value(QStringLiteral("bold")).toBool(), "bold");
}

void TestSheetLayout::mergedAreas()
{
    QStringList merges;
    for (const QJsonValue &m : m_sheet.value(QStringLiteral("merges")).toArray())
        merges.append(m.toString());
    // The dump lists merges sorted as strings, so the expected list is sorted too: "A10:D10" comes
    // before "A1:A4" because '0' sorts before ':'.
    QStringList expected{"A1:A4", "B1:C1", "B2:C2", "B3:C3", "B4:C4", "A5:C5", "A7:D7", "A10:D10"};
    expected.sort();
    QCOMPARE(merges, expected);
    // The layout selects B1 and takes the workbook title from the third header text.
    QCOMPARE(m_sheet.value(QStringLiteral("selection")).toString(), QStringLiteral("B1"));
    QCOMPARE(m_dump.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório de Contas"));
}

void TestSheetLayout::dashesHeadingsAndData()
{
    const QString dashes(200, QLatin1Char('-'));
    QCOMPARE(cell(QStringLiteral("A5")).value(QStringLiteral("value")).toString(), dashes);
    QCOMPARE(cell(QStringLiteral("A7")).value(QStringLiteral("value")).toString(), dashes);
    QCOMPARE(cell(QStringLiteral("A6")).value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    // Only one alignment was passed to writeHeadings, so only the first heading, A6, is aligned.
    QVERIFY(cell(QStringLiteral("B6")).value(QStringLiteral("align")).isNull());
    QCOMPARE(cell(QStringLiteral("A8")).value(QStringLiteral("value")).toString(), QStringLiteral("3"));
    QCOMPARE(cell(QStringLiteral("B9")).value(QStringLiteral("value")).toString(), QStringLiteral("Caixa"));
    QCOMPARE(cell(QStringLiteral("A10")).value(QStringLiteral("value")).toString(), dashes);
    QCOMPARE(cell(QStringLiteral("A11")).value(QStringLiteral("value")).toString(), QStringLiteral("Total de Contas 2"));
    QCOMPARE(m_sheet.value(QStringLiteral("maxRow")).toInt(), 11);
}

void TestSheetLayout::emptyList()
{
    // An empty list still has its headings, both dash rows, the closing
    // dashes on row 8 and the count 0 on row 9; an empty header leaves B1 empty.
    const QJsonObject dump = writeList(m_dir.filePath(QStringLiteral("empty.xlsx")), QString(), QString(), {});
    const QJsonObject sheet = firstSheet(dump);
    const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
    QVERIFY(cells.value(QStringLiteral("B1")).toObject().value(QStringLiteral("value")).isNull());
    QCOMPARE(cells.value(QStringLiteral("A8")).toObject().value(QStringLiteral("value")).toString(),
             QString(200, QLatin1Char('-')));
    QCOMPARE(cells.value(QStringLiteral("A9")).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Total de Contas 0"));
    // An empty logo path places no picture.
    QVERIFY(dump.value(QStringLiteral("pictures")).toArray().isEmpty());
}

void TestSheetLayout::logoAtTopLeft()
{
    const QJsonArray pictures = m_dump.value(QStringLiteral("pictures")).toArray();
    QCOMPARE(pictures.size(), 1);
    const QJsonObject picture = pictures.first().toObject();
    QCOMPARE(picture.value(QStringLiteral("row")).toInt(), 0);
    QCOMPARE(picture.value(QStringLiteral("column")).toInt(), 0);
    // The tolerance of 0.75 point is one screen pixel.
    QVERIFY(qAbs(picture.value(QStringLiteral("width")).toDouble() - SheetLayout::LogoWidthPoints) <= 0.75);
    QVERIFY(qAbs(picture.value(QStringLiteral("height")).toDouble() - SheetLayout::LogoHeightPoints) <= 0.75);
}

QTEST_MAIN(TestSheetLayout)
#include "tst_sheetlayout.moc"
