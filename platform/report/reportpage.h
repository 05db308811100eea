#pragma once

#include "platform/report/reportitem.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

// One drawing step of a laid-out page, in report units (1/96 inch) from the
// paper's top-left corner. Pages are light display lists: texts and fonts
// share their data with the design, pictures are shared, not copied.
struct ReportPrimitive
{
    enum Kind : quint8 { Text, Fill, Line, Rectangle, Ellipse, Image };

    Kind kind = Text;
    bool clip = false;          // texts: cut at rect instead of running past it
    Qt::Alignment alignment = Qt::AlignLeft;
    Qt::PenStyle penStyle = Qt::SolidLine;
    ReportImageMode imageMode = ReportImageMode::Stretch;
    qreal penWidth = 0;
    QRectF rect;                // a line runs from rect.topLeft() to rect.bottomRight()
    QColor color;               // text or pen
    QColor fill;                // Fill, Rectangle, Ellipse; invalid: none
    QString text;
    QString name;               // the item it comes from (the band's for fills)
    QFont font;
    QImage image;
};

struct ReportPage
{
    int number = 0;
    QSizeF size;
    QList<ReportPrimitive> items;

    // The texts of the page in the order they were laid out.
    QStringList texts() const;
    // The first primitive laid out from the named item or band, or null.
    const ReportPrimitive *find(const QString &name) const;
    QList<const ReportPrimitive *> findAll(const QString &name) const;
};

enum class ReportOrientation { Portrait, Landscape };

struct ReportDocumentInfo
{
    QString title;
    QSizeF pageSize;
    ReportOrientation orientation = ReportOrientation::Portrait;
};

// Where a pass puts its pages, one at a time, so a pass that writes a file
// keeps one page in memory at a time.
class ReportPageSink
{
public:
    virtual ~ReportPageSink() = default;
    virtual bool begin(const ReportDocumentInfo &info) { Q_UNUSED(info); return true; }
    virtual bool addPage(const ReportPage &page) = 0;
    virtual bool finish() { return true; }
    virtual QString errorString() const { return QString(); }
};

// Keeps every page (the preview's display lists, tests).
class ReportPageCollector : public ReportPageSink
{
public:
    bool begin(const ReportDocumentInfo &info) override;
    bool addPage(const ReportPage &page) override;

    ReportDocumentInfo info;
    QList<ReportPage> pages;
};

// Counts the pages and drops them.
class ReportPageCounter : public ReportPageSink
{
public:
    bool addPage(const ReportPage &) override { ++count; return true; }
    int count = 0;
};
