#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>

class ReportContext;

// Report positions and sizes are in report units of 1/96 inch, measured
// from the top-left corner of the band (items) or of the paper (pages).

enum class ReportItemKind {
    Label,      // a fixed caption
    DataText,   // a value of the current row
    PageNumber, // the number of the page it prints on
    Image,      // a picture in a box
    Shape,      // a line, a rectangle or an ellipse
};

enum class ReportShape {
    HorizontalLine, // across the box, at its vertical middle (at its top when the height is 0),
                    // at most on the band's last line
    VerticalLine,   // down the box, at its horizontal middle
    Rectangle,
    Ellipse,
};

enum class ReportImageMode {
    Stretch, // fills the box
    Fit,     // as large as fits keeping its proportions, centred
    Center,  // its own size (one pixel a unit), centred and cut at the box
};

// One element of a band. The fields are the design; before-print and print
// handlers may change any of them while a pass runs, and each pass starts
// again from the design as it was before the pass.
class ReportItem
{
public:
    ReportItem(ReportItemKind kind, const QString &name) : m_kind(kind), m_name(name) {}

    ReportItemKind kind() const { return m_kind; }
    QString name() const { return m_name; }

    qreal left = 0;
    qreal top = 0;
    qreal width = 0;  // texts: the box for alignment, wrapping and cutting
    qreal height = 0; // texts: 0 for one line of the font
    bool visible = true;

    // Texts
    QString text;  // a label's caption
    QString field; // a data text's column
    // A data text's value as printed; unset: dates as dd/MM/yyyy, the rest as plain text.
    std::function<QString(const QVariant &)> format;
    QFont font;
    QColor color = Qt::black;
    QColor background; // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft;
    // A text that grows with its content: from left (left-aligned), back from
    // left + width (right-aligned) or around the middle (centred), never cut.
    // Without it the text is cut at its box.
    bool autoSize = true;
    // Breaks the text into lines inside the width; the band grows to hold them.
    bool wordWrap = false;
    // A one-line text wider than its box (an amount wider than its column)
    // is drawn in a smaller size of its font that ends within the box, on
    // the same baseline; a text that fits is drawn as it is.
    bool shrinkToFit = false;
    // Runs as a text prints, with the text it is about to print; it may
    // change the text and the item (position, font, colour, visibility).
    std::function<void(ReportItem &item, QString &text, const ReportContext &context)> onPrint;

    // Pictures
    QImage image;
    ReportImageMode imageMode = ReportImageMode::Stretch;

    // Lines and shapes
    ReportShape shape = ReportShape::HorizontalLine;
    qreal penWidth = 1;
    QColor penColor = Qt::black;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fillColor; // invalid: not filled

    bool isText() const
    {
        return m_kind == ReportItemKind::Label || m_kind == ReportItemKind::DataText
            || m_kind == ReportItemKind::PageNumber;
    }

private:
    ReportItemKind m_kind;
    QString m_name;
};

// Where a horizontal line is drawn, from the top of its band: in the middle
// of its box; a box reaching below the band draws it at most on the band's
// last line, whole, never over the next band.
inline qreal horizontalLineY(const ReportItem &item, qreal bandHeight)
{
    const qreal y = item.top + item.height / 2;
    return item.height > 0 ? qMin(y, bandHeight - item.penWidth / 2) : y;
}
