/*
 * Replays a page's primitives in list order onto a painter scaled from report units to device
 * pixels, with imageRect placing pictures inside their boxes by mode.
 */
#include "platform/report/reportpainter.h"

#include <QPaintDevice>
#include <QPainter>

namespace ReportPainter {

QRectF imageRect(const ReportPrimitive &p)
{
    const QSizeF imageSize = p.image.size();
    switch (p.imageMode) {
    case ReportImageMode::Stretch:
        return p.rect;
    case ReportImageMode::Fit: {
        // Fit example: a 200×100 image in a 100×100 box scales to 100×50 and is centred, starting
        // 25 units below the box's top.
        const QSizeF fitted = imageSize.scaled(p.rect.size(), Qt::KeepAspectRatio);
        return QRectF(p.rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    case ReportImageMode::Center:
        // Center keeps the image's own size, which may overhang the box; paint clips it to the
        // box.
        return QRectF(p.rect.center() - QPointF(imageSize.width() / 2, imageSize.height() / 2),
                      imageSize);
    }
    return p.rect;
}

void paint(QPainter &painter, const ReportPage &page, qreal scale)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // Font sizes are meant in points of the paper; the painter is scaled
    // already, so sizes are given as the device would resolve them at 96 dpi.
    const qreal dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Example: unscaled, 12 pt on a 300-dpi printer resolves to 50 pixels and the painter's 300/96
    // scale would enlarge that 3.125 times; 12 × 96/300 = 3.84 pt resolves to 16 units, which the
    // scale brings back to 50 pixels.
    const qreal fontFactor = 96.0 / (dpi > 0 ? dpi : 96);
    QFont lastFont;
    QFont lastScaled;
    bool haveFont = false;

    for (const ReportPrimitive &p : page.items) {
        switch (p.kind) {
        case ReportPrimitive::Text: {
            // The scaled font is rebuilt and set only when a text's font differs from the previous
            // text's.
            if (!haveFont || !(p.font == lastFont)) {
                lastFont = p.font;
                lastScaled = p.font;
                lastScaled.setPointSizeF(p.font.pointSizeF() * fontFactor);
                haveFont = true;
                painter.setFont(lastScaled);
            }
            painter.setPen(p.color);
            // Only the horizontal alignment is kept; each text is one line drawn from the top of
            // its box.
            int flags = int(p.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine;
            if (!p.clip)
                flags |= Qt::TextDontClip;
            painter.drawText(p.rect, flags, p.text);
            break;
        }
        case ReportPrimitive::Fill:
            painter.fillRect(p.rect, p.fill);
            break;
        case ReportPrimitive::Line:
        case ReportPrimitive::Rectangle:
        case ReportPrimitive::Ellipse: {
            QPen pen(p.color, p.penWidth, p.penStyle, Qt::FlatCap, Qt::MiterJoin);
            // A width of zero or less gives a cosmetic pen, whose width ignores the painter's
            // scale.
            if (p.penWidth <= 0)
                pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(p.fill.isValid() ? QBrush(p.fill) : Qt::NoBrush);
            if (p.kind == ReportPrimitive::Line)
                painter.drawLine(p.rect.topLeft(), p.rect.bottomRight());
            else if (p.kind == ReportPrimitive::Rectangle)
                painter.drawRect(p.rect);
            else
                painter.drawEllipse(p.rect);
            // Leaves no brush behind for later primitives.
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ReportPrimitive::Image:
            // Save and restore keep the clip to this picture only.
            painter.save();
            painter.setClipRect(p.rect, Qt::IntersectClip);
            painter.drawImage(imageRect(p), p.image);
            painter.restore();
            break;
        }
    }
    painter.restore();
}

} // namespace ReportPainter
