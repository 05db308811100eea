/*
 * Builds a band's items. Every add method goes through add(), which creates an item owned by the
 * band, places it and gives it the band's font. The calling method then sets the fields of the
 * item's kind. The items live on the heap, so the returned pointers stay valid while the band
 * holds them.
 */
#include "platform/report/reportband.h"

ReportBand::ReportBand(ReportBandKind kind, const QString &name, qreal height, const QFont &font)
    : height(height), m_kind(kind), m_name(name), m_font(font)
{
}

ReportItem *ReportBand::add(ReportItemKind kind, const QString &name, qreal left, qreal top)
{
    auto item = std::make_unique<ReportItem>(kind, name);
    item->left = left;
    item->top = top;
    item->font = m_font;
    // Items keep the order they were added in, which is the order layout() draws them.
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

ReportItem *ReportBand::addLabel(const QString &name, qreal left, qreal top, const QString &text)
{
    ReportItem *item = add(ReportItemKind::Label, name, left, top);
    item->text = text;
    return item;
}

ReportItem *ReportBand::addDataText(const QString &name, qreal left, qreal top, const QString &field)
{
    ReportItem *item = add(ReportItemKind::DataText, name, left, top);
    item->field = field;
    return item;
}

ReportItem *ReportBand::addPageNumber(const QString &name, qreal left, qreal top)
{
    return add(ReportItemKind::PageNumber, name, left, top);
}

ReportItem *ReportBand::addImage(const QString &name, qreal left, qreal top, qreal width,
                                 qreal height, const QImage &image)
{
    ReportItem *item = add(ReportItemKind::Image, name, left, top);
    item->width = width;
    item->height = height;
    item->image = image;
    return item;
}

ReportItem *ReportBand::addRule(const QString &name, qreal left, qreal top, qreal width, qreal penWidth)
{
    // A rule is a horizontal line with height 0.
    return addShape(name, ReportShape::HorizontalLine, left, top, width, 0, penWidth);
}

ReportItem *ReportBand::addShape(const QString &name, ReportShape shape, qreal left, qreal top,
                                 qreal width, qreal height, qreal penWidth)
{
    ReportItem *item = add(ReportItemKind::Shape, name, left, top);
    item->shape = shape;
    item->width = width;
    item->height = height;
    item->penWidth = penWidth;
    return item;
}

// The first item with that name; names are not checked for uniqueness.
ReportItem *ReportBand::item(const QString &name) const
{
    for (const auto &item : m_items) {
        if (item->name() == name)
            return item.get();
    }
    return nullptr;
}
