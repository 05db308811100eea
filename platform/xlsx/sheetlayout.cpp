/*
 * Lays out the frame that the exports share on one sheet, using XlsxSheet calls. It places the
 * logo and four header lines at the top, then the dashes and headings, then the closing rows after
 * the data. Each method writes only at the rows it is given or at the frame's fixed rows, so the
 * caller picks the order and counts the rows in between.
 */
#include "platform/xlsx/sheetlayout.h"

// A last column below 1 becomes 1. With 0, the header merge from B to A would be turned round into
// A:B and overlap the A1:A4 logo merge.
SheetLayout::SheetLayout(XlsxWorkbook &book, XlsxSheet &sheet, int lastColumn)
    : m_book(book), m_sheet(sheet), m_lastColumn(qMax(1, lastColumn))
{
}

bool SheetLayout::placeLogo(const QString &imagePath)
{
    // An empty path succeeds and places nothing.
    if (imagePath.isEmpty())
        return true;
    return m_sheet.insertPicture(XlsxRange(0, 0), imagePath, LogoWidthPoints, LogoHeightPoints);
}

void SheetLayout::writeHeader(const SheetHeader &header)
{
    writeHeader(header, SheetHeaderStyle());
}

void SheetLayout::writeHeader(const SheetHeader &header, const SheetHeaderStyle &style)
{
    m_sheet.select(XlsxRange(0, 1));
    m_sheet.setFont(XlsxRange(0, 1), fontName(), 14, true);
    // The A1:A4 merge and the row merges below cannot overlap, since those start at column 1. With
    // lastColumn 1 each row merge is a single cell and is not recorded.
    if (style.mergeLogoCells)
        m_sheet.merge(XlsxRange(0, 0, 3, 0));
    for (int row = 0; row < 4; ++row)
        m_sheet.merge(XlsxRange(row, 1, row, m_lastColumn));
    m_sheet.writeText(XlsxRange(0, 1), header.headerText);
    m_sheet.setFont(XlsxRange(1, 1), fontName(), 10);
    m_sheet.writeText(XlsxRange(1, 1), header.subtitle);
    // The report name goes both to the document's properties and to B3.
    m_book.setTitle(header.reportName);
    m_sheet.writeText(XlsxRange(2, 1), header.reportName);
    if (style.orderFont)
        m_sheet.setFont(XlsxRange(3, 1), fontName(), 10);
    m_sheet.writeText(XlsxRange(3, 1), header.order);
}

void SheetLayout::writeLines(int row, const QStringList &lines)
{
    for (const QString &line : lines) {
        // Each merge starts at column 0. After writeHeader, a line on rows 0 to 3 would overlap
        // the header merges, be refused, and stop the workbook from saving.
        m_sheet.merge(XlsxRange(row, 0, row, m_lastColumn));
        m_sheet.writeText(XlsxRange(row, 0), line);
        ++row;
    }
}

void SheetLayout::setColumnWidths(const QList<double> &widths)
{
    for (int column = 0; column < widths.size(); ++column)
        m_sheet.setColumnWidth(column, widths[column]);
}

void SheetLayout::writeDashes(int row, int count, int lastColumn)
{
    // Any negative lastColumn stands for the table's last column.
    m_sheet.merge(XlsxRange(row, 0, row, lastColumn < 0 ? m_lastColumn : lastColumn));
    m_sheet.writeText(XlsxRange(row, 0), dashes(count));
}

void SheetLayout::writeHeadings(const QStringList &headings, const QList<XlsxAlign> &alignment)
{
    m_sheet.setFont(XlsxRange(HeadingRow, 0, HeadingRow, m_lastColumn), fontName(), 10, true);
    for (int column = 0; column < headings.size(); ++column) {
        // General needs no call, so a cell is only restyled when its alignment is given and is not
        // General.
        if (column < alignment.size() && alignment[column] != XlsxAlign::General)
            m_sheet.setHorizontalAlignment(XlsxRange(HeadingRow, column), alignment[column]);
        m_sheet.writeText(XlsxRange(HeadingRow, column), headings[column]);
    }
}

void SheetLayout::writeClosing(int row, int dashCount, const QString &closingLine, int dashLastColumn)
{
    writeDashes(row, dashCount, dashLastColumn);
    // The closing line is not merged; it sits alone in column A.
    m_sheet.writeText(XlsxRange(row + 1, 0), closingLine);
}
