/*
 * Collects a workbook in memory and writes it with libxlsxwriter in one pass. XlsxRange parses and
 * prints references. XlsxSheet keeps rows of cells, each with a kind, a value and a style id,
 * along with merges, column widths, pictures and a selection. XlsxWorkbook interns each distinct
 * XlsxStyle under a 16-bit id shared by all its sheets. A sheet call that cannot be carried out
 * records its reason in the sheet; save() refuses any sheet holding one, then writeFile() turns
 * styles into library formats as cells need them and writes each sheet in turn.
 */
#include "platform/xlsx/xlsxworkbook.h"

#include "platform/numericlocale.h"
#include "platform/outputfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// These are the limits of a sheet in the file format. parseCell refuses references beyond them,
// and setColumnWidth refuses columns past MaxColumns.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

// Windows colours are blue-green-red; the file wants red-green-blue.
lxw_color_t rgbFromWindows(int bgr)
{
    // Bits above the 24 colour bits are dropped first. Example: 255, red in Windows order, has its
    // low byte 0xFF moved to the top, giving 0xFF0000.
    const quint32 c = quint32(bgr) & 0xFFFFFF;
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

int columnFromLetters(QStringView letters)
{
    // Reads the letters as base 26 with A as 1 and no zero. "AB" gives 1, then 1*26+2 = 28, which
    // is returned as column 27.
    int column = 0;
    for (QChar ch : letters)
        column = column * 26 + (ch.toUpper().unicode() - 'A' + 1);
    return column - 1;
}

// "B4" or "$B$4".
bool parseCell(QStringView text, int &row, int &column)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'$')
        ++i;
    const qsizetype lettersStart = i;
    // Only ASCII letters count, and there must be one to three of them. The largest, "ZZZ", gives
    // column 18277, which the final check rejects as past MaxColumns.
    while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128)
        ++i;
    const qsizetype letters = i - lettersStart;
    if (letters < 1 || letters > 3)
        return false;
    column = columnFromLetters(text.mid(lettersStart, letters));
    if (i < text.size() && text[i] == u'$')
        ++i;
    const QStringView digits = text.mid(i);
    // Seven digits at most keep toInt within an int. "B0" passes here but gives row -1 and fails
    // the check below.
    if (digits.isEmpty() || digits.size() > 7)
        return false;
    for (QChar ch : digits) {
        if (!ch.isDigit())
            return false;
    }
    row = digits.toInt() - 1;
    return row >= 0 && row < MaxRows && column >= 0 && column < MaxColumns;
}

// A text as the file's XML may hold it, in UTF-8: the characters XML 1.0
// has no place for (controls other than tab and line ends, U+FFFE, U+FFFF,
// a surrogate left alone) become blanks; a NUL would also cut the text short.
QByteArray xmlText(const QString &text)
{
    QString t = text;
    const qsizetype n = t.size();
    QChar *c = t.data();
    // A high surrogate followed by a low one is a valid pair; both halves are kept by stepping
    // over the low one. Any other surrogate becomes a blank.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r')
            continue;
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            c[i] = u' ';
        else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(c[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(u))
            c[i] = u' ';
    }
    return t.toUtf8();
}

} // namespace

// ---------------------------------------------------------------- XlsxRange

XlsxRange::XlsxRange(int row1, int column1, int row2, int column2)
    : m_row1(std::min(row1, row2)), m_col1(std::min(column1, column2)),
      m_row2(std::max(row1, row2)), m_col2(std::max(column1, column2))
{
}

// Surrounding spaces are ignored. On any parse failure the range keeps -1 everywhere and is
// invalid, so the call it is passed to records an error instead of writing. A reversed block such
// as "C3:A1" is turned round into A1:C3.
XlsxRange::XlsxRange(const QString &reference)
{
    const QStringView text = QStringView(reference).trimmed();
    const qsizetype colon = text.indexOf(u':');
    int r1, c1, r2, c2;
    if (colon < 0) {
        if (!parseCell(text, r1, c1))
            return;
        r2 = r1;
        c2 = c1;
    } else if (!parseCell(text.left(colon), r1, c1) || !parseCell(text.mid(colon + 1), r2, c2)) {
        return;
    }
    *this = XlsxRange(r1, c1, r2, c2);
}

bool XlsxRange::overlaps(const XlsxRange &other) const
{
    // Two blocks overlap when both their rows and their columns overlap, edges included. For
    // example, A1:B2 and B2:C3 share B2.
    return m_row1 <= other.m_row2 && other.m_row1 <= m_row2 && m_col1 <= other.m_col2
        && other.m_col1 <= m_col2;
}

bool XlsxRange::contains(int row, int column) const
{
    return row >= m_row1 && row <= m_row2 && column >= m_col1 && column <= m_col2;
}

QString XlsxRange::columnName(int column)
{
    QString name;
    // Counts in base 26 with no zero digit. Column 27 starts at c = 28, giving "B" from (28-1)%26
    // = 1; then c = 1 gives "A", so the result is "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString XlsxRange::toString() const
{
    if (!isValid())
        return QString();
    const QString first = columnName(m_col1) + QString::number(m_row1 + 1);
    if (isSingleCell())
        return first;
    return first + u':' + columnName(m_col2) + QString::number(m_row2 + 1);
}

size_t qHash(const XlsxStyle &s, size_t seed)
{
    // Hashes every field that the defaulted operator== compares, so equal styles always find the
    // same id.
    return qHashMulti(seed, s.fontName, s.fontSize, s.bold, s.italic, s.underline, s.fontColor,
                      s.fillColor, int(s.align), s.wrap, s.numberFormat);
}

// ---------------------------------------------------------------- XlsxSheet

XlsxSheet::XlsxSheet(XlsxWorkbook *book, const QString &name) : m_book(book), m_name(name) {}

XlsxSheet::Cell &XlsxSheet::cell(int row, int column)
{
    // Callers check the reference first. A cell that does not exist yet is created empty, with
    // style 0.
    if (size_t(row) >= m_rows.size())
        m_rows.resize(size_t(row) + 1);
    auto &cells = m_rows[size_t(row)];
    if (size_t(column) >= cells.size()) {
        // Rows are mostly as wide as the widest so far: room for that at
        // once instead of growing cell by cell.
        m_width = std::max(m_width, size_t(column) + 1);
        cells.reserve(m_width);
        cells.resize(size_t(column) + 1);
    }
    return cells[size_t(column)];
}

const XlsxSheet::Cell *XlsxSheet::findCell(int row, int column) const
{
    // Unlike cell(), this never creates anything; it returns null for any position outside what
    // has been stored.
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    const auto &cells = m_rows[size_t(row)];
    if (column < 0 || size_t(column) >= cells.size())
        return nullptr;
    return &cells[size_t(column)];
}

template<typename Change>
void XlsxSheet::restyle(const XlsxRange &range, Change change)
{
    // An invalid range only records the error, and save() then refuses the workbook.
    if (!range.isValid()) {
        m_error = QStringLiteral("Invalid cell range");
        return;
    }
    for (int r = range.firstRow(); r <= range.lastRow(); ++r) {
        for (int c = range.firstColumn(); c <= range.lastColumn(); ++c) {
            // Each cell of the block is created if needed, its look read back through its id,
            // changed, and interned again, so cells that end up alike share one id. A restyled
            // empty cell now has a non-zero style, so writeFile writes it as a formatted blank.
            Cell &target = cell(r, c);
            XlsxStyle style = m_book->styleAt(target.style);
            change(style);
            target.style = m_book->styleId(style);
        }
    }
}

void XlsxSheet::write(const XlsxRange &where, Kind kind, double number, const QString &text,
                      const QString &format)
{
    if (!where.isValid()) {
        m_error = QStringLiteral("Invalid cell reference");
        return;
    }
    // Only the first cell of the range gets the value. Its style is kept, so a font set before the
    // value survives.
    Cell &target = cell(where.firstRow(), where.firstColumn());
    target.kind = kind;
    target.number = number;
    target.text = text;
    // Numbers and dates carry their format in the style. Writing one with an empty format turns a
    // format the cell had back into General; text leaves the format alone.
    if (kind == Kind::Number || kind == Kind::Date) {
        XlsxStyle style = m_book->styleAt(target.style);
        if (style.numberFormat != format) {
            style.numberFormat = format;
            target.style = m_book->styleId(style);
        }
    }
}

void XlsxSheet::writeText(const XlsxRange &where, const QString &text)
{
    write(where, Kind::Text, 0, text, QString());
}

void XlsxSheet::writeNumber(const XlsxRange &where, double value, const QString &format)
{
    write(where, Kind::Number, value, QString(), format);
}

void XlsxSheet::writeMoney(const XlsxRange &where, qint64 cents)
{
    // Two decimals only: the double nearest to the amount shows it exactly.
    write(where, Kind::Number, double(cents) / 100.0, QString(), QStringLiteral("#,##0.00"));
}

void XlsxSheet::writeInteger(const XlsxRange &where, qint64 value)
{
    write(where, Kind::Number, double(value), QString(), QStringLiteral("0"));
}

void XlsxSheet::writeDate(const XlsxRange &where, const QDate &date, const QString &format)
{
    // An invalid date empties the cell instead of writing a serial.
    if (!date.isValid()) {
        clear(where);
        return;
    }
    // Days since the spreadsheet's epoch (30/12/1899), the serial the
    // program keeps dates as.
    const double serial = double(QDate(1899, 12, 30).daysTo(date));
    // For example, 1 January 1900 gets serial 2.
    write(where, Kind::Date, serial, QString(), format);
}

void XlsxSheet::clear(const XlsxRange &where)
{
    // The style is kept, so a cleared cell that had a look is still written as a blank carrying
    // it.
    write(where, Kind::Empty, 0, QString(), QString());
}

void XlsxSheet::setFont(const XlsxRange &range, const QString &name, double size, bool bold)
{
    restyle(range, [&](XlsxStyle &s) {
        s.fontName = name;
        s.fontSize = size;
        s.bold = bold;
    });
}

void XlsxSheet::setBold(const XlsxRange &range, bool bold)
{
    restyle(range, [&](XlsxStyle &s) { s.bold = bold; });
}

void XlsxSheet::setItalic(const XlsxRange &range, bool italic)
{
    restyle(range, [&](XlsxStyle &s) { s.italic = italic; });
}

void XlsxSheet::setUnderline(const XlsxRange &range, bool underline)
{
    restyle(range, [&](XlsxStyle &s) { s.underline = underline; });
}

void XlsxSheet::setFontColor(const XlsxRange &range, int windowsColor)
{
    restyle(range, [&](XlsxStyle &s) { s.fontColor = windowsColor; });
}

void XlsxSheet::setFillColor(const XlsxRange &range, int windowsColor)
{
    restyle(range, [&](XlsxStyle &s) { s.fillColor = windowsColor; });
}

void XlsxSheet::setHorizontalAlignment(const XlsxRange &range, XlsxAlign align)
{
    restyle(range, [&](XlsxStyle &s) { s.align = align; });
}

void XlsxSheet::setWrap(const XlsxRange &range, bool wrap)
{
    restyle(range, [&](XlsxStyle &s) { s.wrap = wrap; });
}

void XlsxSheet::setNumberFormat(const XlsxRange &range, const QString &format)
{
    restyle(range, [&](XlsxStyle &s) { s.numberFormat = format; });
}

bool XlsxSheet::merge(const XlsxRange &range)
{
    if (!range.isValid()) {
        m_error = QStringLiteral("Invalid cell range");
        return false;
    }
    // A single cell is accepted but not recorded, so it never takes part in the overlap check.
    if (range.isSingleCell())
        return true;
    // Each new block is checked against every merge made so far. On overlap nothing is recorded,
    // and the error names both blocks.
    for (const XlsxRange &made : std::as_const(m_merges)) {
        if (made.overlaps(range)) {
            m_error = QStringLiteral("The merge %1 overlaps the merge %2")
                          .arg(range.toString(), made.toString());
            return false;
        }
    }
    m_merges.append(range);
    return true;
}

void XlsxSheet::setColumnWidth(int column, double width)
{
    setColumnWidth(column, column, width);
}

void XlsxSheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    // Widths are kept in call order, and each one goes to the library as a call of its own.
    if (firstColumn < 0 || lastColumn < firstColumn || lastColumn >= MaxColumns) {
        m_error = QStringLiteral("Invalid column");
        return;
    }
    m_widths.append({{firstColumn, lastColumn}, width});
}

bool XlsxSheet::insertPicture(const XlsxRange &where, const QString &imagePath,
                              double widthPoints, double heightPoints)
{
    if (!where.isValid()) {
        m_error = QStringLiteral("Invalid cell reference");
        return false;
    }
    // A null image or a size that is not positive fails the call, and the workbook will then
    // refuse to save.
    QImage image(imagePath);
    if (image.isNull() || widthPoints <= 0 || heightPoints <= 0) {
        m_error = QStringLiteral("Cannot read the picture %1").arg(imagePath);
        return false;
    }
    // Stored as PNG at 96 dots per inch, so the scale below is exact
    // whatever resolution the original file claims.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    Picture picture;
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    picture.row = where.firstRow();
    picture.column = where.firstColumn();
    // Converts points to pixels at 96 per inch, then divides by the image's own size. 108 points
    // are 144 pixels, so a logo 288 pixels wide gets xScale 0.5.
    picture.xScale = widthPoints * 96.0 / 72.0 / image.width();
    picture.yScale = heightPoints * 96.0 / 72.0 / image.height();
    // Only the file name, without its folder, is stored as the picture's description.
    picture.description = QFileInfo(imagePath).fileName();
    m_pictures.push_back(std::move(picture));
    return true;
}

void XlsxSheet::select(const XlsxRange &where)
{
    // The range is not checked here; writeFile sets the selection only when it is valid.
    m_selection = where;
}

QString XlsxSheet::text(const XlsxRange &where) const
{
    // Reads only the range's first cell; a cell never stored gives an empty string.
    const Cell *c = findCell(where.firstRow(), where.firstColumn());
    if (!c)
        return QString();
    switch (c->kind) {
    case Kind::Text:
        return c->text;
    case Kind::Number:
        // Numbers come back with two decimals whatever their format, so 7 reads "7.00".
        return QString::number(c->number, 'f', 2);
    case Kind::Date:
        // Turns the serial back into a date, dropping any fraction.
        return QDate(1899, 12, 30).addDays(qint64(c->number)).toString(QStringLiteral("dd/MM/yyyy"));
    case Kind::Empty:
        break;
    }
    return QString();
}

XlsxStyle XlsxSheet::style(const XlsxRange &where) const
{
    const Cell *c = findCell(where.firstRow(), where.firstColumn());
    // A cell never stored reads as the default style.
    return c ? m_book->styleAt(c->style) : XlsxStyle();
}

// ---------------------------------------------------------------- XlsxWorkbook

XlsxWorkbook::XlsxWorkbook()
{
    // formatFor relies on this: id 0 is never turned into a library format.
    styleId(XlsxStyle()); // id 0: the default look
}

XlsxWorkbook::~XlsxWorkbook() = default;

XlsxSheet &XlsxWorkbook::addSheet(const QString &name)
{
    // Default names count all sheets, named or not, so a third sheet added without a name is
    // "Plan3".
    const QString sheetName = name.isEmpty()
        ? QStringLiteral("Plan%1").arg(m_sheets.size() + 1)
        : name;
    // Each sheet lives on the heap, so references handed out, such as the one SheetLayout keeps,
    // stay valid while more sheets are added.
    m_sheets.push_back(std::unique_ptr<XlsxSheet>(new XlsxSheet(this, sheetName)));
    return *m_sheets.back();
}

XlsxSheet &XlsxWorkbook::sheet(int index)
{
    // Adds unnamed sheets until the index exists; sheet(2) on an empty workbook makes Plan1 to
    // Plan3.
    while (int(m_sheets.size()) <= index)
        addSheet();
    return *m_sheets[size_t(index)];
}

quint16 XlsxWorkbook::styleId(const XlsxStyle &style)
{
    // An equal style already seen returns its id. Otherwise the style takes the next position in
    // m_styles, which styleAt reads back by that id.
    const auto found = m_styleIds.constFind(style);
    if (found != m_styleIds.cend())
        return *found;
    const quint16 id = quint16(m_styles.size());
    m_styles.push_back(style);
    m_styleIds.insert(style, id);
    return id;
}

bool XlsxWorkbook::save(const QString &path)
{
    m_error.clear();
    // A sheet that refused a call (a bad reference, an overlapping merge, an
    // unreadable picture) is not the sheet that was asked for: nothing is
    // written.
    for (const auto &sheet : m_sheets) {
        if (!sheet->m_error.isEmpty()) {
            m_error = QStringLiteral("The sheet %1 is incomplete: %2").arg(sheet->m_name, sheet->m_error);
            return false;
        }
    }
    OutputFile output(path);
    if (!output.isValid()) {
        m_error = output.errorString();
        return false;
    }
    // writeFile writes to the temporary path and sets m_error itself when it fails. The file is
    // committed over the target only after it succeeds.
    if (!writeFile(output.temporaryPath()))
        return false;
    if (!output.commit()) {
        m_error = output.errorString();
        return false;
    }
    return true;
}

bool XlsxWorkbook::writeFile(const QString &path)
{
    // A workbook with no sheets still gets one, named "Plan1".
    if (m_sheets.empty())
        addSheet();
    // The library prints numbers, sizes and widths with the C library: in
    // the file they must have a decimal point whatever the user's locale.
    const NumericLocale::ScopedC cNumbers;

    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book) {
        m_error = QStringLiteral("Cannot create the spreadsheet %1").arg(path);
        return false;
    }
    lxw_error failure = LXW_NO_ERROR;
    // Only the first library error is kept. Later calls still run and the file is still closed,
    // but save() does not commit it.
    auto check = [&failure](lxw_error result) {
        if (result != LXW_NO_ERROR && failure == LXW_NO_ERROR)
            failure = result;
    };

    const QByteArray title = xmlText(m_title);
    lxw_doc_properties properties = {};
    properties.title = const_cast<char *>(title.constData());
    // Document properties are set only when there is a title.
    if (!m_title.isEmpty())
        check(workbook_set_properties(book, &properties));

    // One file format per look used; id 0 is the default and needs none.
    std::vector<lxw_format *> formats(m_styles.size(), nullptr);
    std::vector<QByteArray> keep; // texts the formats point at until the close
    // A format is made the first time a written cell or merge uses the id, then cached by id.
    // Styles interned along the way but held by no cell get no format.
    auto formatFor = [&](quint16 id) -> lxw_format * {
        if (id == 0)
            return nullptr;
        if (formats[id])
            return formats[id];
        const XlsxStyle &s = m_styles[id];
        lxw_format *f = workbook_add_format(book);
        // Only what differs from the default is set; an empty name, size 0 or colour -1 leaves the
        // library's default.
        if (!s.fontName.isEmpty()) {
            keep.push_back(s.fontName.toUtf8());
            format_set_font_name(f, keep.back().constData());
        }
        if (s.fontSize > 0)
            format_set_font_size(f, s.fontSize);
        if (s.bold)
            format_set_bold(f);
        if (s.italic)
            format_set_italic(f);
        if (s.underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (s.fontColor >= 0)
            format_set_font_color(f, rgbFromWindows(s.fontColor));
        if (s.fillColor >= 0) {
            // A fill is given as a solid pattern in the background colour.
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgbFromWindows(s.fillColor));
        }
        switch (s.align) {
        case XlsxAlign::Left:
            format_set_align(f, LXW_ALIGN_LEFT);
            break;
        case XlsxAlign::Center:
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case XlsxAlign::Right:
            format_set_align(f, LXW_ALIGN_RIGHT);
            break;
        case XlsxAlign::General:
            break;
        }
        if (s.wrap)
            format_set_text_wrap(f);
        if (!s.numberFormat.isEmpty()) {
            keep.push_back(s.numberFormat.toUtf8());
            format_set_num_format(f, keep.back().constData());
        }
        formats[id] = f;
        return f;
    };

    for (const auto &sheetPtr : m_sheets) {
        const XlsxSheet &sheet = *sheetPtr;
        const QByteArray sheetName = sheet.m_name.toUtf8();
        lxw_worksheet *ws = workbook_add_worksheet(book, sheetName.constData());
        if (!ws) {
            // A name the library refuses stops the whole write, and the sheets after it are not
            // added.
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        for (const auto &width : sheet.m_widths)
            check(worksheet_set_column(ws, lxw_col_t(width.first.first),
                                       lxw_col_t(width.first.second), width.second, nullptr));

        // Cells covered by a merge other than its first are not written;
        // each merge takes the value and look of its first cell.
        // The merges by the rows they cover, so a sheet of many merged
        // rows (group headers, rules) is not searched whole for every cell.
        std::vector<std::vector<int>> mergesByRow(sheet.m_rows.size());
        // Rows of a merge past the last stored row are left out, since only stored rows are
        // visited below.
        for (int i = 0; i < sheet.m_merges.size(); ++i) {
            const XlsxRange &m = sheet.m_merges[i];
            for (int r = m.firstRow(); r <= m.lastRow() && r < int(mergesByRow.size()); ++r)
                mergesByRow[size_t(r)].push_back(i);
        }
        // True only for a cell inside a merge that is not the merge's first cell. With B1:F1
        // merged, D1 is skipped and B1 is written.
        auto coveredByMerge = [&sheet, &mergesByRow](int r, int c) {
            for (int i : mergesByRow[size_t(r)]) {
                const XlsxRange &m = sheet.m_merges[i];
                if (m.contains(r, c))
                    return !(m.firstRow() == r && m.firstColumn() == c);
            }
            return false;
        };
        // Text goes through xmlText; an empty text is written as a blank that still carries the
        // format. Numbers and dates both go out as numbers, and a date's look comes from its
        // number format.
        auto writeCell = [&](int r, int c, const XlsxSheet::Cell &cell) {
            lxw_format *f = formatFor(cell.style);
            switch (cell.kind) {
            case XlsxSheet::Kind::Text:
                if (cell.text.isEmpty())
                    check(worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), f));
                else
                    check(worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c),
                                                 xmlText(cell.text).constData(), f));
                break;
            case XlsxSheet::Kind::Number:
            case XlsxSheet::Kind::Date:
                check(worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell.number, f));
                break;
            case XlsxSheet::Kind::Empty:
                check(worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), f));
                break;
            }
        };

        const bool anyMerge = !sheet.m_merges.isEmpty();
        for (size_t r = 0; r < sheet.m_rows.size(); ++r) {
            const auto &cells = sheet.m_rows[r];
            for (size_t c = 0; c < cells.size(); ++c) {
                const XlsxSheet::Cell &cell = cells[c];
                // Cells that only exist because a row grew (empty, with the default look) are left
                // out of the file.
                if (cell.kind == XlsxSheet::Kind::Empty && cell.style == 0)
                    continue;
                // anyMerge spares the lookup on sheets that have no merges.
                if (anyMerge && coveredByMerge(int(r), int(c)))
                    continue;
                writeCell(int(r), int(c), cell);
            }
        }
        for (const XlsxRange &m : sheet.m_merges) {
            // A merge whose first cell was never stored takes an empty cell with the default look.
            const XlsxSheet::Cell *first = sheet.findCell(m.firstRow(), m.firstColumn());
            const XlsxSheet::Cell empty;
            const XlsxSheet::Cell &cell = first ? *first : empty;
            const QByteArray text = cell.kind == XlsxSheet::Kind::Text ? xmlText(cell.text) : QByteArray();
            check(worksheet_merge_range(ws, lxw_row_t(m.firstRow()), lxw_col_t(m.firstColumn()),
                                        lxw_row_t(m.lastRow()), lxw_col_t(m.lastColumn()),
                                        text.constData(), formatFor(cell.style)));
            // The merge call takes only a text, so a number or date is written again into the
            // first cell after it.
            if (cell.kind == XlsxSheet::Kind::Number || cell.kind == XlsxSheet::Kind::Date)
                writeCell(m.firstRow(), m.firstColumn(), cell);
        }
        for (const auto &picture : sheet.m_pictures) {
            lxw_image_options options = {};
            options.x_scale = picture.xScale;
            options.y_scale = picture.yScale;
            // The description bytes go into keep so they last until the workbook is closed.
            keep.push_back(xmlText(picture.description));
            options.description = keep.back().data();
            check(worksheet_insert_image_buffer_opt(
                ws, lxw_row_t(picture.row), lxw_col_t(picture.column),
                reinterpret_cast<const unsigned char *>(picture.png.constData()),
                size_t(picture.png.size()), &options));
        }
        if (sheet.m_selection.isValid())
            worksheet_set_selection(ws, lxw_row_t(sheet.m_selection.firstRow()),
                                    lxw_col_t(sheet.m_selection.firstColumn()),
                                    lxw_row_t(sheet.m_selection.lastRow()),
                                    lxw_col_t(sheet.m_selection.lastColumn()));
    }

    // The library's own error names the step that failed; the system's
    // reason for a refused write (a full disk) is left in errno.
    errno = 0;
    // The library writes the file out at close, so the close runs even after an earlier failure;
    // its own error counts only when nothing failed before it.
    const lxw_error closed = workbook_close(book);
    const int systemError = errno;
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        m_error = QStringLiteral("Cannot write the spreadsheet: %1")
                      .arg(QString::fromUtf8(lxw_strerror(failure)));
        // The system's reason is added only when the close itself failed, since only then does
        // errno belong to this write.
        if (closed != LXW_NO_ERROR && systemError != 0)
            m_error += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(systemError)));
        return false;
    }
    return true;
}
