// The plain-text and spreadsheet files of a report: both read each page as
// lines of texts (texts whose tops lie within a few units share a line),
// ordered from left to right.

#include "platform/report/reportsinks.h"

#include "platform/outputfile.h"
#include "platform/xlsx/xlsxworkbook.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// A text joins the current line while its top is at most this far below the top of the line's
// first text. With tops 100, 105, 106 and 107, the first three share a line and 107 starts the
// next.
constexpr qreal SameLine = 6;        // units between tops of texts on one line
// lineText turns an anchor into a column as round((anchor - LeftMargin) / CharWidth). A left edge
// at 102.8 gives 65 / 6.5 = column 10.
constexpr qreal CharWidth = 6.5;     // units per character of the text grid
constexpr qreal LeftMargin = 37.8;   // 10 mm: the grid starts at the margin
// TextSink puts a blank line between two lines whose tops are more than two of these apart, which
// is more than 34 units.
constexpr qreal LineStep = 17;       // a detail row

using Line = QList<const ReportPrimitive *>;

// Returns no lines for a page without text. Each line it returns holds at least one text, which
// TextSink relies on when it reads the line's first entry.
QList<Line> textLines(const ReportPage &page)
{
    QList<const ReportPrimitive *> texts;
    for (const ReportPrimitive &p : page.items) {
        // Texts that are empty or only blanks are dropped, so they neither open a line nor take a
        // column.
        if (p.kind == ReportPrimitive::Text && !p.text.trimmed().isEmpty())
            texts.append(&p);
    }
    // The sort is stable, so texts with equal tops keep their order on the page.
    std::stable_sort(texts.begin(), texts.end(), [](const ReportPrimitive *a, const ReportPrimitive *b) {
        return a->rect.top() < b->rect.top();
    });
    QList<Line> lines;
    qreal lineTop = 0;
    for (const ReportPrimitive *p : std::as_const(texts)) {
        // The comparison is with the top of the line's first text, not with the last text added. A
        // line therefore cannot creep downward through a run of texts that each sit slightly lower
        // than the one before.
        if (lines.isEmpty() || p->rect.top() > lineTop + SameLine) {
            lines.append(Line());
            lineTop = p->rect.top();
        }
        lines.last().append(p);
    }
    // The texts of each line are reordered by left edge. Equal edges keep the order they had after
    // the sort by top.
    for (Line &line : lines) {
        std::stable_sort(line.begin(), line.end(), [](const ReportPrimitive *a, const ReportPrimitive *b) {
            return a->rect.left() < b->rect.left();
        });
    }
    return lines;
}

// Where a text is pinned: its left edge, its right edge when right-aligned,
// its middle when centred.
qreal anchorOf(const ReportPrimitive &p)
{
    // Right alignment is tested first, so an alignment that carries both flags counts as
    // right-aligned.
    if (p.alignment & Qt::AlignRight)
        return p.rect.right();
    if (p.alignment & Qt::AlignHCenter)
        return p.rect.center().x();
    return p.rect.left();
}

// The fonts the spreadsheet program knows for ours.
QString spreadsheetFamily(const QFont &font)
{
    // Only the three Liberation families are renamed. Every other family is passed through as it
    // is.
    const QString family = font.family();
    if (family == QLatin1String("Liberation Sans"))
        return QStringLiteral("Arial");
    if (family == QLatin1String("Liberation Mono"))
        return QStringLiteral("Courier New");
    if (family == QLatin1String("Liberation Serif"))
        return QStringLiteral("Times New Roman");
    return family;
}

// Right-aligned texts sort before left-aligned ones at the same place.
int pinOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return 0;
    if (alignment & Qt::AlignHCenter)
        return 1;
    return 2;
}

// Writes through an OutputFile. begin obtains the file, addPage writes one block of lines per
// page, and finish flushes the stream and commits the file. If begin failed, finish returns false
// and commits nothing.
class TextSink : public ReportPageSink
{
public:
    explicit TextSink(const QString &path) : m_output(path) {}

    bool begin(const ReportDocumentInfo &) override
    {
        // A null device means the target could not be opened, and its error text becomes this
        // sink's error.
        m_file = m_output.device();
        if (!m_file) {
            m_error = m_output.errorString();
            return false;
        }
        m_stream.setDevice(m_file);
        return true;
    }

    bool addPage(const ReportPage &page) override
    {
        // m_pages counts the pages written so far. A form feed goes before every page but the
        // first, so the file neither starts nor ends with one.
        if (m_pages++ > 0)
            m_stream << QLatin1Char('\f');
        // The value -1 means no line has been written yet on this page, so no page ever starts
        // with a blank line.
        qreal previousTop = -1;
        for (const Line &line : textLines(page)) {
            const qreal top = line.first()->rect.top();
            // Tops of 100 and 140 differ by 40, which is more than 34, so a blank line separates
            // them. Tops of 100 and 117 do not get one.
            if (previousTop >= 0 && top - previousTop > 2 * LineStep)
                m_stream << QLatin1Char('\n');
            previousTop = top;
            m_stream << lineText(line) << QLatin1Char('\n');
        }
        return m_stream.status() == QTextStream::Ok;
    }

    bool finish() override
    {
        if (!m_file)
            return false;
        // The buffered text reaches the file before the stream is detached. The file is then
        // committed.
        m_stream.flush();
        m_stream.setDevice(nullptr);
        if (!m_output.commit()) {
            m_error = m_output.errorString();
            return false;
        }
        return true;
    }

    QString errorString() const override { return m_error; }

private:
    // Places each text at the column of its anchor. A left-aligned text starts there, a
    // right-aligned one ends there, and a centred one straddles it. A right-aligned "125,00" whose
    // right edge is at 219.8 anchors at (219.8 - 37.8) / 6.5 = 28, so it starts at column 22.
    static QString lineText(const Line &line)
    {
        struct Placed { int column; const ReportPrimitive *p; };
        QList<Placed> placed;
        for (const ReportPrimitive *p : line) {
            const int length = int(p->text.size());
            const int at = int(std::lround((anchorOf(*p) - LeftMargin) / CharWidth));
            int column = at;
            if (p->alignment & Qt::AlignRight)
                column = at - length;
            else if (p->alignment & Qt::AlignHCenter)
                column = at - length / 2;
            // A text left of the margin, or a right-aligned text longer than its anchor column,
            // would get a negative column, so the column is raised to 0.
            placed.append({qMax(0, column), p});
        }
        // Ties keep the left-to-right order from textLines.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed &a, const Placed &b) { return a.column < b.column; });
        QString text;
        for (const Placed &item : std::as_const(placed)) {
            int column = item.column;
            if (!text.isEmpty() && column <= text.size()) {
                // Runs into the text before it: one blank after that text.
                while (!text.isEmpty() && text.back() == QLatin1Char(' '))
                    text.chop(1);
                // If "Total" (5 characters) has been placed and the next text falls at column 3,
                // that text moves to column 6.
                column = qMax(column, int(text.size()) + 1);
            }
            // By this point the column is at least the length of the text so far, so the padding
            // count is never negative.
            text += QString(column - text.size(), QLatin1Char(' '));
            text += item.p->text;
        }
        return text;
    }

    OutputFile m_output;
    QFile *m_file = nullptr;
    QTextStream m_stream;
    int m_pages = 0;
    QString m_error;
};

// Keeps every text of every page in memory as an Entry, with its row assigned as it arrives.
// Columns can be worked out only in finish, once every anchor is known. finish then builds the
// workbook and saves it in one step.
class XlsxSink : public ReportPageSink
{
public:
    explicit XlsxSink(const QString &path) : m_path(path) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        // begin does no input or output, so any failure first shows in finish.
        m_title = info.title;
        return true;
    }

    bool addPage(const ReportPage &page) override
    {
        // The test looks at entries, not pages. Pages without text before the first text add no
        // row, but every later page adds one blank row even if it holds no text.
        if (!m_entries.empty())
            ++m_row; // an empty row between pages
        for (const Line &line : textLines(page)) {
            for (const ReportPrimitive *p : line) {
                Entry entry;
                entry.row = m_row;
                entry.anchor = anchorOf(*p);
                entry.alignment = p->alignment;
                entry.text = p->text;
                entry.bold = p->font.bold();
                entry.family = spreadsheetFamily(p->font);
                entry.size = p->font.pointSizeF();
                const QColor c = p->color.toRgb();
                // Red takes the low byte, green the next and blue the third: (255, 0, 0) packs to
                // 255 and (0, 0, 255) to 0xFF0000. Black packs to 0, the same value as an unset
                // colour.
                entry.color = c.red() | (c.green() << 8) | (c.blue() << 16);
                m_entries.push_back(std::move(entry));
            }
            // All texts of one line share a row. Texts that land in the same column of that row
            // are later joined into one cell.
            ++m_row;
        }
        return true;
    }

    bool finish() override
    {
        // Columns: texts pinned the same way (left, right or centre) within a
        // few units of each other share a column.
        std::vector<std::pair<qreal, int>> anchors;
        // Each pair is sorted by anchor and then by pin.
        anchors.reserve(m_entries.size());
        for (const Entry &e : m_entries)
            anchors.emplace_back(e.anchor, pinOf(e.alignment));
        std::sort(anchors.begin(), anchors.end());
        std::vector<std::pair<qreal, int>> columns; // first anchor and pin of each column
        // Each anchor joins a column with the same pin whose first anchor lies no more than 4
        // units before it; otherwise it opens a new column. The comparison is with the column's
        // first anchor: left edges 40, 43 and 45 make two columns, because 45 is more than 4 past
        // 40.
        for (const auto &[anchor, pin] : anchors) {
            bool joined = false;
            // Columns are created in ascending order of first anchor. Once a column lies more than
            // 4 units back, every earlier one does too, so the scan stops there.
            for (auto it = columns.rbegin(); it != columns.rend() && anchor <= it->first + 4; ++it) {
                if (it->second == pin) {
                    joined = true;
                    break;
                }
            }
            if (!joined)
                columns.emplace_back(anchor, pin);
        }
        // Finds an entry's column by the rule that formed the columns: it takes the nearest column
        // at or before the anchor with the same pin and within 4 units. If no column qualifies, it
        // returns 0.
        auto columnOf = [&columns](qreal anchor, int pin) {
            // Pin 3 is above every value pinOf returns, so columns that start exactly at the
            // anchor, with any pin, fall before the bound.
            auto it = std::upper_bound(columns.begin(), columns.end(), std::make_pair(anchor, 3));
            while (it != columns.begin()) {
                --it;
                if (it->second == pin && anchor <= it->first + 4)
                    return int(it - columns.begin());
            }
            return 0;
        };

        XlsxWorkbook book;
        book.setTitle(m_title);
        XlsxSheet &sheet = book.sheet();
        // Each column as wide as its longest text.
        std::vector<double> widths(columns.size(), 2.0);
        for (const Entry &e : m_entries) {
            double &width = widths[size_t(columnOf(e.anchor, pinOf(e.alignment)))];
            width = qMin(100.0, qMax(width, e.text.size() * qMax<qreal>(e.size, 8) / 10.0 + 1));
        }
        for (size_t i = 0; i < widths.size(); ++i)
            sheet.setColumnWidth(int(i), widths[i]);
        for (const Entry &e : m_entries) {
            const XlsxRange cell(e.row, columnOf(e.anchor, pinOf(e.alignment)));
            // Texts of one row that fall in the same column are joined with one blank between
            // them, in arrival order. Each text sets the cell's font again.
            const QString before = sheet.text(cell);
            sheet.writeText(cell, before.isEmpty() ? e.text : before + QLatin1Char(' ') + e.text);
            // A size that is not positive, as pointSizeF gives for a font set in pixels, falls
            // back to 10.
            sheet.setFont(cell, e.family, e.size > 0 ? e.size : 10, e.bold);
            // A packed colour of 0, black or unset, is left at the sheet's default.
            if (e.color != 0)
                sheet.setFontColor(cell, e.color);
            if (e.alignment & Qt::AlignRight)
                sheet.setHorizontalAlignment(cell, XlsxAlign::Right);
            else if (e.alignment & Qt::AlignHCenter)
                sheet.setHorizontalAlignment(cell, XlsxAlign::Center);
        }
        if (!book.save(m_path)) {
            m_error = book.errorString();
            return false;
        }
        return true;
    }

    QString errorString() const override { return m_error; }

private:
    struct Entry
    {
        int row = 0;
        qreal anchor = 0;
        Qt::Alignment alignment;
        QString text;
        QString family;
        bool bold = false;
        qreal size = 0;
        int color = 0;
    };

    QString m_path;
    QString m_title;
    std::vector<Entry> m_entries;
    int m_row = 0;
    QString m_error;
};

} // namespace

namespace ReportSinks {

// The caller drives the returned sink: begin, then addPage for each page, then finish.
std::unique_ptr<ReportPageSink> text(const QString &path)
{
    return std::make_unique<TextSink>(path);
}

std::unique_ptr<ReportPageSink> xlsx(const QString &path)
{
    return std::make_unique<XlsxSink>(path);
}

} // namespace ReportSinks
