#pragma once

#include "platform/xlsx/xlsxworkbook.h"

#include <QList>
#include <QString>
#include <QStringList>

// The frame every spreadsheet export of the program shares:
//
//   A1:A4   merged, the logo over it (108 x 62 points at A1)
//   B1..B4  each merged across the table: the header text (Arial 14 bold),
//           a subtitle (Arial 10), the report name, the sort order (Arial 10)
//   row 5   a row of dashes merged across the table
//   row 6   the column headings, Arial 10 bold
//   row 7   a row of dashes
//   row 8   the first data row
//   after the data: a row of dashes and a closing line in column A.
//
// Rows and columns count from 0 as in XlsxSheet (row 5 of the sheet is 4).
// Each export states its own columns, widths, dash counts and closing line
// and takes the rest from here; values from the settings (header text, logo
// file) come in as arguments.
struct SheetHeader
{
    QString headerText;  // B1
    QString subtitle;    // B2
    QString reportName;  // B3, also the document's title
    QString order;       // B4, the sort order in words
};

// How an export's header lines differ from the shared frame: some leave
// A1:A4 apart (the logo lies over it all the same) and write the order in
// the sheet's default font.
struct SheetHeaderStyle
{
    bool mergeLogoCells = true;   // A1:A4 merged
    bool orderFont = true;        // B4 in Arial 10 (else the default font)
};

class SheetLayout
{
public:
    static constexpr int FirstDashRow = 4;
    static constexpr int HeadingRow = 5;
    static constexpr int SecondDashRow = 6;
    static constexpr int FirstDataRow = 7;
    static constexpr double LogoWidthPoints = 108;
    static constexpr double LogoHeightPoints = 62;

    // lastColumn: the table's last column (2 for a table A to C).
    SheetLayout(XlsxWorkbook &book, XlsxSheet &sheet, int lastColumn);

    XlsxSheet &sheet() { return m_sheet; }
    int lastColumn() const { return m_lastColumn; }

    // The logo at A1; an empty path places nothing. False when the file
    // cannot be read as a picture.
    bool placeLogo(const QString &imagePath);
    // B1 selected and the four header lines with their fonts and merges.
    void writeHeader(const SheetHeader &header);
    void writeHeader(const SheetHeader &header, const SheetHeaderStyle &style);
    // Lines of text in column A from row on, each merged across the table.
    void writeLines(int row, const QStringList &lines);
    // Widths from column A on.
    void setColumnWidths(const QList<double> &widths);
    // A run of minus signs in column A, merged from A to lastColumn (the
    // table's last column when -1).
    void writeDashes(int row, int count, int lastColumn = -1);
    // The headings of row 6, Arial 10 bold across the table, each aligned
    // as given (General when the list is shorter).
    void writeHeadings(const QStringList &headings, const QList<XlsxAlign> &alignment = {});
    // After the data: a row of dashes at row, the closing line in column A
    // of the row after it.
    void writeClosing(int row, int dashCount, const QString &closingLine, int dashLastColumn = -1);

    static QString dashes(int count) { return QString(count, QLatin1Char('-')); }
    static QString fontName() { return QStringLiteral("Arial"); }

private:
    XlsxWorkbook &m_book;
    XlsxSheet &m_sheet;
    int m_lastColumn;
};
