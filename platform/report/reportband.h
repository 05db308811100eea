#pragma once

#include "platform/report/reportitem.h"

#include <memory>
#include <vector>

class ReportContext;

enum class ReportBandKind {
    Title,        // once, on the first page, under the page header
    PageHeader,   // at the top of every page
    ColumnHeader, // under the page header (and the title) on every page
    GroupHeader,  // before the first row of each group; kept on a page with the row after it
    Detail,       // once per row
    GroupFooter,  // after the last row of each group
    Summary,      // once, after the last row
    PageFooter,   // at the bottom of every page
};

class ReportBand
{
public:
    ReportBand(ReportBandKind kind, const QString &name, qreal height, const QFont &font);

    ReportBandKind kind() const { return m_kind; }
    QString name() const { return m_name; }

    qreal height = 0;
    bool visible = true;
    QColor color; // background; invalid: none
    // Detail bands: the background of the even rows (2nd, 4th, ...) of each
    // pass, the odd ones taking color. Invalid: no alternation.
    QColor alternateColor;

    // Runs before the band is placed: may change the band's height, colour
    // and items, or set print to false to leave the band out.
    std::function<void(ReportBand &band, bool &print, const ReportContext &context)> beforePrint;
    // Runs after the band was placed.
    std::function<void(ReportBand &band, const ReportContext &context)> afterPrint;

    // New items take the report's font as it was when the band was added.
    ReportItem *addLabel(const QString &name, qreal left, qreal top, const QString &text);
    ReportItem *addDataText(const QString &name, qreal left, qreal top, const QString &field);
    ReportItem *addPageNumber(const QString &name, qreal left, qreal top);
    ReportItem *addImage(const QString &name, qreal left, qreal top, qreal width, qreal height,
                         const QImage &image = QImage());
    // A horizontal line from left, width long, at top.
    ReportItem *addRule(const QString &name, qreal left, qreal top, qreal width, qreal penWidth = 1);
    ReportItem *addShape(const QString &name, ReportShape shape, qreal left, qreal top, qreal width,
                         qreal height, qreal penWidth = 1);

    ReportItem *item(const QString &name) const;
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }

private:
    ReportItem *add(ReportItemKind kind, const QString &name, qreal left, qreal top);

    ReportBandKind m_kind;
    QString m_name;
    QFont m_font;
    std::vector<std::unique_ptr<ReportItem>> m_items;
};
