#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

// A spreadsheet built cell by cell and written as an .xlsx file.
//
// Cells, fonts, merges and widths are collected first and written in one go
// by XlsxWorkbook::save(), so the order of the calls does not matter: a font
// may be set before or after the cell's value, as in the spreadsheet
// program's own automation. Rows and columns count from 0; the text forms
// take the spreadsheet's own references ("B4", "B1:C1").

enum class XlsxAlign : quint8 { General, Left, Center, Right };

// One cell ("C7") or a block of cells ("A1:A4").
class XlsxRange
{
public:
    XlsxRange() = default;
    XlsxRange(int row, int column) : m_row1(row), m_col1(column), m_row2(row), m_col2(column) {}
    XlsxRange(int row1, int column1, int row2, int column2);
    XlsxRange(const QString &reference);
    XlsxRange(const char *reference) : XlsxRange(QString::fromLatin1(reference)) {}

    bool isValid() const { return m_row1 >= 0 && m_col1 >= 0 && m_row2 >= m_row1 && m_col2 >= m_col1; }
    int firstRow() const { return m_row1; }
    int firstColumn() const { return m_col1; }
    int lastRow() const { return m_row2; }
    int lastColumn() const { return m_col2; }
    bool isSingleCell() const { return m_row1 == m_row2 && m_col1 == m_col2; }
    bool overlaps(const XlsxRange &other) const;
    bool contains(int row, int column) const;
    QString toString() const;

    // "A" for 0, "AA" for 26.
    static QString columnName(int column);

private:
    int m_row1 = -1, m_col1 = -1, m_row2 = -1, m_col2 = -1;
};

// Everything a cell's appearance is made of. Colours are Windows colour
// numbers (blue-green-red: 255 is red, 16711680 is blue), -1 for none.
struct XlsxStyle
{
    QString fontName;          // empty: the workbook's default font
    double fontSize = 0;       // 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontColor = -1;
    int fillColor = -1;
    XlsxAlign align = XlsxAlign::General;
    bool wrap = false;
    QString numberFormat;

    bool operator==(const XlsxStyle &other) const = default;
};
size_t qHash(const XlsxStyle &style, size_t seed = 0);

class XlsxWorkbook;

class XlsxSheet
{
public:
    QString name() const { return m_name; }

    void writeText(const XlsxRange &cell, const QString &text);
    // A number shown through a number format ("#,##0.00"; empty: general).
    void writeNumber(const XlsxRange &cell, double value, const QString &format = QString());
    // An amount in cents, shown as "1.234,56" by a Brazilian spreadsheet.
    void writeMoney(const XlsxRange &cell, qint64 cents);
    // A whole number (codes, counts).
    void writeInteger(const XlsxRange &cell, qint64 value);
    void writeDate(const XlsxRange &cell, const QDate &date,
                   const QString &format = QStringLiteral("dd/mm/yyyy"));
    void clear(const XlsxRange &cell);

    void setFont(const XlsxRange &range, const QString &name, double size, bool bold = false);
    void setBold(const XlsxRange &range, bool bold = true);
    void setItalic(const XlsxRange &range, bool italic = true);
    void setUnderline(const XlsxRange &range, bool underline = true);
    void setFontColor(const XlsxRange &range, int windowsColor);
    void setFillColor(const XlsxRange &range, int windowsColor);
    void setHorizontalAlignment(const XlsxRange &range, XlsxAlign align);
    void setWrap(const XlsxRange &range, bool wrap = true);
    void setNumberFormat(const XlsxRange &range, const QString &format);

    // Merges a block; a block that overlaps a merge already made is refused
    // (false, errorString()). Merging a single cell does nothing.
    bool merge(const XlsxRange &range);
    QList<XlsxRange> merges() const { return m_merges; }

    // Width in characters of the default font, as the spreadsheet program's
    // column width.
    void setColumnWidth(int column, double width);
    void setColumnWidth(int firstColumn, int lastColumn, double width);

    // Places a picture with its top-left corner at the cell, scaled to the
    // size given in points. False when the file cannot be read as an image.
    bool insertPicture(const XlsxRange &cell, const QString &imagePath, double widthPoints,
                       double heightPoints);

    // The cell that is selected when the file is opened.
    void select(const XlsxRange &cell);

    // What the cell holds and how it looks (for checks before writing).
    QString text(const XlsxRange &cell) const;
    XlsxStyle style(const XlsxRange &cell) const;
    int rowCount() const { return int(m_rows.size()); }

    // The last call the sheet refused; the workbook will not save it then.
    QString errorString() const { return m_error; }

private:
    friend class XlsxWorkbook;
    enum class Kind : quint8 { Empty, Text, Number, Date };
    struct Cell
    {
        Kind kind = Kind::Empty;
        quint16 style = 0;
        double number = 0;
        QString text;
    };
    struct Picture
    {
        int row = 0, column = 0;
        QByteArray png;
        double xScale = 1, yScale = 1;
        QString description;
    };

    XlsxSheet(XlsxWorkbook *book, const QString &name);
    Cell &cell(int row, int column);
    const Cell *findCell(int row, int column) const;
    template<typename Change> void restyle(const XlsxRange &range, Change change);
    void write(const XlsxRange &cell, Kind kind, double number, const QString &text,
               const QString &format);

    XlsxWorkbook *m_book;
    QString m_name;
    std::vector<std::vector<Cell>> m_rows;
    size_t m_width = 0; // cells of the widest row
    QList<XlsxRange> m_merges;
    QList<std::pair<std::pair<int, int>, double>> m_widths;
    std::vector<Picture> m_pictures;
    XlsxRange m_selection;
    QString m_error;
};

class XlsxWorkbook
{
public:
    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    // Adds a sheet ("Plan1", "Plan2", ... when no name is given).
    XlsxSheet &addSheet(const QString &name = QString());
    // The sheet at index, the first one made on demand.
    XlsxSheet &sheet(int index = 0);
    int sheetCount() const { return int(m_sheets.size()); }

    // The document's title (shown by the spreadsheet program).
    void setTitle(const QString &title) { m_title = title; }
    QString title() const { return m_title; }

    // Writes the file under a temporary name in the target folder and
    // renames it over the target once complete. False when anything failed,
    // a call that a sheet refused included (see XlsxSheet::errorString());
    // errorString() then says what, and the target is left as it was.
    bool save(const QString &path);
    QString errorString() const { return m_error; }

private:
    friend class XlsxSheet;
    quint16 styleId(const XlsxStyle &style);
    const XlsxStyle &styleAt(quint16 id) const { return m_styles[id]; }
    bool writeFile(const QString &path);

    std::vector<std::unique_ptr<XlsxSheet>> m_sheets;
    std::vector<XlsxStyle> m_styles;
    QHash<XlsxStyle, quint16> m_styleIds;
    QString m_title;
    QString m_error;
};
