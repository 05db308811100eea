/*
 * Lays out a band report into pages and hands each page to a sink. Report holds the bands, the
 * page geometry and the counted page count. ReportPass runs one pass: it saves every band's
 * design, walks the rows placing group headers, details and group footers, and opens and closes
 * pages whenever a body band would cross the body's bottom. When the pass ends it puts the design
 * back. prepare() runs a pass into a counter so that later passes (run(), pages()) know the total.
 * ReportContext carries the state the handlers read: row, page number and counters.
 */
#include "platform/report/report.h"

#include "platform/report/reportmetrics.h"

#include <QDate>
#include <QDateTime>

// ---------------------------------------------------------------- ReportContext

QVariant ReportContext::value(const QString &field) const
{
    // A field the source does not know gives column -1, which is passed on to the source. Without
    // a data source the result is a null variant.
    return data ? data->value(row, data->columnIndex(field)) : QVariant();
}

QVariant ReportContext::value(int column) const
{
    return data ? data->value(row, column) : QVariant();
}

// ---------------------------------------------------------------- ReportPass

// One pass over the rows: lays out the bands into pages and hands each
// finished page to the sink.
class ReportPass
{
public:
    // Holds references only, so the report and the sink must outlive the pass.
    ReportPass(Report &report, ReportPageSink &sink) : m_report(report), m_sink(sink) {}
    bool run();

private:
    // A copy of every band field a handler may change during a pass; restoreDesign() writes it
    // back so each pass starts from the same design.
    struct BandDesign
    {
        ReportBand *band;
        qreal height;
        bool visible;
        QColor color;
        QColor alternateColor;
        std::vector<ReportItem> items;
    };

    void saveDesign();
    void restoreDesign();
    void openPage();
    void closePage();
    bool place(ReportBand *band, qreal keepWithNext = 0, bool inBody = true);
    qreal layout(ReportBand &band, QList<ReportPrimitive> &out);
    void layoutText(ReportItem &item, QList<ReportPrimitive> &out, qreal &bottom);
    static void shrinkToWidth(ReportPrimitive &p);
    void layoutShape(const ReportItem &item, qreal bandHeight, QList<ReportPrimitive> &out);
    QString textOf(const ReportItem &item) const;

    Report &m_report;
    ReportPageSink &m_sink;
    ReportContext m_context;
    ReportPage m_page;
    QRectF m_printable;
    // Top of the next band on the current page, in report units.
    qreal m_y = 0;
    // Lowest y a body band may reach: the printable bottom less the visible page footer's height.
    qreal m_bodyBottom = 0;
    // A band that does not fit moves to a new page only when the page already holds a body band. A
    // band taller than the whole body therefore prints once rather than opening pages without end.
    bool m_pageHasBody = false;
    // Turns false once the sink fails; place() does nothing after that.
    bool m_ok = true;
    std::vector<BandDesign> m_design;
    QList<int> m_pageNumberSlots; // page-number texts of the band being placed
};

void ReportPass::saveDesign()
{
    m_design.clear();
    for (const auto &band : m_report.m_bands) {
        BandDesign design{band.get(), band->height, band->visible, band->color,
                          band->alternateColor, {}};
        design.items.reserve(band->items().size());
        for (const auto &item : band->items())
            design.items.push_back(*item);
        m_design.push_back(std::move(design));
    }
}

void ReportPass::restoreDesign()
{
    for (BandDesign &design : m_design) {
        ReportBand *band = design.band;
        band->height = design.height;
        band->visible = design.visible;
        band->color = design.color;
        band->alternateColor = design.alternateColor;
        const auto &items = band->items();
        // Matches items by position, up to the shorter list; items a handler added during the pass
        // stay in the band.
        for (size_t i = 0; i < items.size() && i < design.items.size(); ++i)
            *items[i] = std::move(design.items[i]);
    }
    m_design.clear();
}

// finish() and restoreDesign() run even when begin() or a page failed, so the sink is always
// closed and the design is always put back.
bool ReportPass::run()
{
    saveDesign();
    m_printable = m_report.printableRect();
    m_context = ReportContext();
    m_context.report = &m_report;
    m_context.data = m_report.m_data;
    // 0 until prepare() has counted, so a "page X / N" text can tell the counting pass from later
    // ones.
    m_context.pageCount = m_report.m_prepared ? m_report.m_pageCount : 0;

    m_ok = m_sink.begin(m_report.documentInfo());
    if (m_report.beforeRun)
        m_report.beforeRun(m_context);

    if (m_ok) {
        openPage();

        const int rows = m_context.data ? m_context.data->rowCount() : 0;
        ReportBand *detail = m_report.band(ReportBandKind::Detail);
        ReportBand *groupHeader = m_report.band(ReportBandKind::GroupHeader);
        ReportBand *groupFooter = m_report.band(ReportBandKind::GroupFooter);
        // Grouping needs both a key function and at least one group band.
        const bool grouped = m_report.groupKey && (groupHeader || groupFooter);
        // Passed as keepWithNext so a group header is never the last thing on a page without a row
        // under it.
        const qreal detailHeight = detail && detail->visible ? detail->height : 0;

        QVariant key;
        bool groupOpen = false;
        for (int row = 0; row < rows && m_ok; ++row) {
            m_context.row = row;
            if (grouped) {
                const QVariant rowKey = m_report.groupKey(m_context);
                // Closes the previous group with the row set back to its last row, so the footer
                // reads that row's values. For keys A, A, B, the footer is placed at row 2 with
                // row 1 current, then B's header follows with groupCount 2.
                if (groupOpen && rowKey != key) {
                    m_context.row = row - 1;
                    place(groupFooter);
                    m_context.row = row;
                }
                // The first row always opens a group.
                if (!groupOpen || rowKey != key) {
                    key = rowKey;
                    groupOpen = true;
                    ++m_context.groupCount;
                    m_context.groupDetailCount = 0;
                    place(groupHeader, detailHeight);
                }
            }
            place(detail);
        }
        if (groupOpen) {
            // The last group's footer and the summary see the last row; with no rows that is -1.
            m_context.row = rows - 1;
            place(groupFooter);
        }
        m_context.row = rows - 1;
        place(m_report.band(ReportBandKind::Summary));
        // The last page is always sent, even when it holds only headers and the footer.
        closePage();
    }

    if (!m_sink.finish())
        m_ok = false;
    restoreDesign();
    return m_ok;
}

// Numbers the page, resets its contents and reserves room for the page footer before the headers
// go on.
void ReportPass::openPage()
{
    ++m_context.pageNumber;
    m_page = ReportPage();
    m_page.number = m_context.pageNumber;
    m_page.size = m_report.pageSize();
    m_y = m_printable.top();
    m_pageHasBody = false;
    const ReportBand *footer = m_report.band(ReportBandKind::PageFooter);
    // A4 portrait with 10 mm margins: 1122.5 − 37.8 = 1084.7; a 40-unit footer leaves a body
    // bottom of 1044.7.
    m_bodyBottom = m_printable.bottom() - (footer && footer->visible ? footer->height : 0);

    // startPage runs before the page header, so the header sees whatever the handler set.
    if (m_report.startPage)
        m_report.startPage(m_context);
    // Headers are placed outside the body: they never cause a page break and never mark the page
    // as holding a body band.
    place(m_report.band(ReportBandKind::PageHeader), 0, false);
    if (m_context.pageNumber == 1)
        place(m_report.band(ReportBandKind::Title), 0, false);
    place(m_report.band(ReportBandKind::ColumnHeader), 0, false);
}

void ReportPass::closePage()
{
    // The footer goes at the body's bottom, however far the body reached.
    m_y = m_bodyBottom;
    place(m_report.band(ReportBandKind::PageFooter), 0, false);
    if (!m_sink.addPage(m_page))
        m_ok = false;
    m_page.items.clear();
}

// Returns whether the band was placed. A hidden band, a null band or a failed sink places nothing.
bool ReportPass::place(ReportBand *band, qreal keepWithNext, bool inBody)
{
    if (!band || !band->visible || !m_ok)
        return false;
    const bool isDetail = band->kind() == ReportBandKind::Detail;
    // The band's place among the details placed so far in this pass; it chooses the alternate
    // colour.
    const int rowNumber = m_context.detailCount + 1;
    // Counted before beforePrint so the handler sees the current detail included. The count is
    // taken back if the band is left out.
    if (isDetail) {
        ++m_context.detailCount;
        ++m_context.groupDetailCount;
    }
    bool print = true;
    if (band->beforePrint)
        band->beforePrint(*band, print, m_context);
    if (!print || !band->visible) {
        if (isDetail) {
            --m_context.detailCount;
            --m_context.groupDetailCount;
        }
        return false;
    }

    QList<ReportPrimitive> items;
    // layout() records page-number items here. The list is copied because a page change calls
    // place() for the headers and footer, which clears it.
    m_pageNumberSlots.clear();
    const qreal height = layout(*band, items);
    const QList<int> pageNumberSlots = m_pageNumberSlots;

    // keepWithNext adds the height of the band that must follow. The 0.01 absorbs rounding.
    // Example: y 1000, height 30, keep 20 against a bottom of 1044.7 gives 1050, so a new page
    // opens.
    if (inBody && m_pageHasBody && m_y + height + keepWithNext > m_bodyBottom + 0.01) {
        // The band was laid out before the page changed, so its page numbers show the old page.
        // Each one that still reads the old number takes the new one.
        const QString before = QString::number(m_context.pageNumber);
        closePage();
        openPage();
        const QString after = QString::number(m_context.pageNumber);
        for (int slot : pageNumberSlots) {
            if (items[slot].text == before)
                items[slot].text = after;
        }
    }

    QColor background = band->color;
    // Even places (2nd, 4th, ...) take the alternate colour. Left-out details are not counted, so
    // the stripes stay regular.
    if (isDetail && band->alternateColor.isValid() && rowNumber % 2 == 0)
        background = band->alternateColor;
    // Items were laid out relative to the band. They move to the printable left edge and the
    // current y, after the band's fill so they paint over it.
    const QPointF origin(m_printable.left(), m_y);
    if (background.isValid()) {
        ReportPrimitive fill;
        fill.kind = ReportPrimitive::Fill;
        fill.rect = QRectF(origin, QSizeF(m_printable.width(), height));
        fill.fill = background;
        fill.name = band->name();
        m_page.items.append(fill);
    }
    for (ReportPrimitive &p : items) {
        p.rect.translate(origin);
        m_page.items.append(std::move(p));
    }
    m_y += height;
    if (inBody)
        m_pageHasBody = true;
    if (band->afterPrint)
        band->afterPrint(*band, m_context);
    return true;
}

// Returns the band's height. Only wrapped text running below the band makes it taller.
qreal ReportPass::layout(ReportBand &band, QList<ReportPrimitive> &out)
{
    qreal bottom = band.height;
    for (const auto &itemPtr : band.items()) {
        ReportItem &item = *itemPtr;
        if (!item.visible)
            continue;
        switch (item.kind()) {
        case ReportItemKind::Label:
        case ReportItemKind::DataText:
        case ReportItemKind::PageNumber:
            layoutText(item, out, bottom);
            break;
        case ReportItemKind::Image:
            // An image without a picture or without a size is left out.
            if (!item.image.isNull() && item.width > 0 && item.height > 0) {
                ReportPrimitive p;
                p.kind = ReportPrimitive::Image;
                p.rect = QRectF(item.left, item.top, item.width, item.height);
                p.image = item.image;
                p.imageMode = item.imageMode;
                p.name = item.name();
                out.append(std::move(p));
            }
            break;
        case ReportItemKind::Shape:
            layoutShape(item, band.height, out);
            break;
        }
    }
    return bottom;
}

// The text an item shows before its onPrint handler. A format function takes precedence; otherwise
// dates print day first. Kinds without text give an empty string.
QString ReportPass::textOf(const ReportItem &item) const
{
    switch (item.kind()) {
    case ReportItemKind::Label:
        return item.text;
    case ReportItemKind::PageNumber:
        return QString::number(m_context.pageNumber);
    case ReportItemKind::DataText: {
        const QVariant value = m_context.value(item.field);
        if (item.format)
            return item.format(value);
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        return value.toString();
    }
    default:
        return QString();
    }
}

void ReportPass::layoutText(ReportItem &item, QList<ReportPrimitive> &out, qreal &bottom)
{
    QString text = textOf(item);
    // onPrint may change the text or hide the item; a hidden item adds nothing, not even its
    // background.
    if (item.onPrint) {
        item.onPrint(item, text, m_context);
        if (!item.visible)
            return;
    }
    const qreal lineHeight = ReportMetrics::lineHeight(item.font);
    // An item with no height set takes one line of its font.
    const qreal height = item.height > 0 ? item.height : lineHeight;

    auto textPrimitive = [&](const QString &line, const QRectF &rect, bool clip) {
        ReportPrimitive p;
        p.kind = ReportPrimitive::Text;
        p.rect = rect;
        p.text = line;
        p.font = item.font;
        p.color = item.color;
        p.alignment = item.alignment;
        p.clip = clip;
        p.name = item.name();
        return p;
    };

    if (item.background.isValid()) {
        QRectF box(item.left, item.top, item.width, height);
        // autoSize widens the background to the text. A right-aligned box grows leftward, a
        // centred one grows on both sides and any other grows rightward. For width 100, text 140
        // and centred, the box gains 20 on each side.
        if (item.autoSize) {
            const qreal needed = ReportMetrics::textWidth(item.font, text);
            if (needed > box.width()) {
                if (item.alignment & Qt::AlignRight)
                    box.setLeft(box.right() - needed);
                else if (item.alignment & Qt::AlignHCenter)
                    box.adjust(-(needed - box.width()) / 2, 0, (needed - box.width()) / 2, 0);
                else
                    box.setWidth(needed);
            }
        }
        ReportPrimitive fill;
        fill.kind = ReportPrimitive::Fill;
        fill.rect = box;
        fill.fill = item.background;
        fill.name = item.name();
        out.append(std::move(fill));
    }

    // One unclipped primitive per wrapped line. The band's bottom grows to the last line or to the
    // item's own height, whichever is lower.
    if (item.wordWrap && item.width > 0) {
        const QStringList lines = ReportMetrics::wrap(item.font, text, item.width);
        qreal y = item.top;
        for (const QString &line : lines) {
            out.append(textPrimitive(line, QRectF(item.left, y, item.width, lineHeight), false));
            y += lineHeight;
        }
        bottom = qMax(bottom, qMax(y, item.top + height));
        return;
    }
    if (item.kind() == ReportItemKind::PageNumber)
        m_pageNumberSlots.append(int(out.size()));
    // Clipped to its box unless autoSize lets it run past it.
    ReportPrimitive p = textPrimitive(text, QRectF(item.left, item.top, item.width, height), !item.autoSize);
    if (item.shrinkToFit && item.width > 0)
        shrinkToWidth(p);
    out.append(std::move(p));
}

// For 10 pt text needing 100 units in an 80-unit box, starts at 8 pt. It then takes 2 % off each
// step until the text fits or the size reaches 1.
void ReportPass::shrinkToWidth(ReportPrimitive &p)
{
    // What shows: blanks that pad a value to a width take no room.
    const QString ink = p.text.trimmed();
    const qreal needed = ReportMetrics::textWidth(p.font, ink);
    // A font sized in pixels reports a point size of -1 and is left as it is.
    if (needed <= p.rect.width() || p.font.pointSizeF() <= 0)
        return;
    // Text widths grow nearly in step with the size: start from the ratio
    // and step down where hinting leaves it a little wide.
    QFont smaller = p.font;
    qreal size = p.font.pointSizeF() * p.rect.width() / needed;
    smaller.setPointSizeF(size);
    while (size > 1 && ReportMetrics::textWidth(smaller, ink) > p.rect.width()) {
        size *= 0.98;
        smaller.setPointSizeF(size);
    }
    // Moves the box down by the ascent the smaller font loses, so top-drawn text keeps the same
    // baseline.
    p.rect.translate(0, ReportMetrics::ascent(p.font) - ReportMetrics::ascent(smaller));
    p.font = smaller;
    p.text = ink; // the padding, drawn too, would run out of the box
}

void ReportPass::layoutShape(const ReportItem &item, qreal bandHeight, QList<ReportPrimitive> &out)
{
    ReportPrimitive p;
    p.name = item.name();
    p.color = item.penColor;
    p.penWidth = item.penWidth;
    p.penStyle = item.penStyle;
    p.fill = item.fillColor;
    switch (item.shape) {
    case ReportShape::HorizontalLine: {
        // Line primitives keep their two end points in the rect's corners.
        const qreal y = horizontalLineY(item, bandHeight);
        p.kind = ReportPrimitive::Line;
        p.rect = QRectF(QPointF(item.left, y), QPointF(item.left + item.width, y));
        break;
    }
    case ReportShape::VerticalLine: {
        // A vertical line runs down the middle of the item's width.
        const qreal x = item.left + item.width / 2;
        p.kind = ReportPrimitive::Line;
        p.rect = QRectF(QPointF(x, item.top), QPointF(x, item.top + item.height));
        break;
    }
    case ReportShape::Rectangle:
        p.kind = ReportPrimitive::Rectangle;
        p.rect = QRectF(item.left, item.top, item.width, item.height);
        break;
    case ReportShape::Ellipse:
        p.kind = ReportPrimitive::Ellipse;
        p.rect = QRectF(item.left, item.top, item.width, item.height);
        break;
    }
    out.append(std::move(p));
}

// ---------------------------------------------------------------- Report

Report::Report(const QString &reportTitle) : title(reportTitle) {}

Report::~Report() = default;

QFont Report::defaultFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(10);
    return f;
}

QFont Report::monospaceFont()
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(10);
    return f;
}

// Keeps one band per kind: a band of the same kind is destroyed, with its items, and replaced. The
// new band takes the report's current font.
ReportBand *Report::addBand(ReportBandKind kind, const QString &name, qreal height)
{
    for (auto it = m_bands.begin(); it != m_bands.end(); ++it) {
        if ((*it)->kind() == kind) {
            m_bands.erase(it);
            break;
        }
    }
    m_bands.push_back(std::make_unique<ReportBand>(kind, name, height, font));
    return m_bands.back().get();
}

// Bands are looked up by kind, so the order they were added in does not matter to the layout.
ReportBand *Report::band(ReportBandKind kind) const
{
    for (const auto &band : m_bands) {
        if (band->kind() == kind)
            return band.get();
    }
    return nullptr;
}

// The first band with that name, in the order the bands were added.
ReportBand *Report::band(const QString &name) const
{
    for (const auto &band : m_bands) {
        if (band->name() == name)
            return band.get();
    }
    return nullptr;
}

// The first match, searching band by band in the order they were added.
ReportItem *Report::item(const QString &name) const
{
    for (const auto &band : m_bands) {
        if (ReportItem *found = band->item(name))
            return found;
    }
    return nullptr;
}

QSizeF Report::pageSize() const
{
    // At 96 units an inch: 793.7 × 1122.5 units. Landscape swaps the two.
    const QSizeF a4(fromMm(210), fromMm(297));
    return orientation == ReportOrientation::Portrait ? a4 : a4.transposed();
}

QRectF Report::printableRect() const
{
    const QSizeF size = pageSize();
    return QRectF(QPointF(fromMm(marginsMm.left()), fromMm(marginsMm.top())),
                  QPointF(size.width() - fromMm(marginsMm.right()),
                          size.height() - fromMm(marginsMm.bottom())));
}

ReportDocumentInfo Report::documentInfo() const
{
    ReportDocumentInfo info;
    info.title = title;
    info.pageSize = pageSize();
    info.orientation = orientation;
    return info;
}

// The pass's result is ignored; the count is however many pages the counter received. Every
// handler runs during the counting pass as well.
int Report::prepare()
{
    ReportPageCounter counter;
    ReportPass(*this, counter).run();
    m_pageCount = counter.count;
    m_prepared = true;
    return m_pageCount;
}

bool Report::run(ReportPageSink &sink)
{
    return ReportPass(*this, sink).run();
}

// Runs a counting pass first when needed, so the collected pages know their total.
QList<ReportPage> Report::pages()
{
    if (!m_prepared)
        prepare();
    ReportPageCollector collector;
    run(collector);
    return collector.pages;
}
