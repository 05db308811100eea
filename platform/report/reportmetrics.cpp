/*
 * Measures text for reports against one shared 96-dpi image, so every width and height comes out
 * in report units whatever the output. metricsFor keeps a small cache of font metrics that
 * lineHeight, ascent and textWidth read from, and wrap lays paragraphs out on the same device so
 * its breaks agree with textWidth.
 */
#include "platform/report/reportmetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <vector>

namespace {

// A paint device of 96 dots per inch: one device pixel is one report unit.
const QPaintDevice *unitDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // 3780 dots per metre times 0.0254 metres per inch is about 96 dots per inch.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

struct Measured
{
    QFont font;
    QFontMetricsF metrics;
};

const QFontMetricsF &metricsFor(const QFont &font)
{
    // Searched linearly by font equality; the public functions read the returned metrics at once,
    // since the next call may add to or clear the vector.
    static std::vector<Measured> cache;
    for (const Measured &m : cache) {
        if (m.font == font)
            return m.metrics;
    }
    // Dropped wholesale once it holds more than 64 fonts, so it never holds more than 65.
    if (cache.size() > 64)
        cache.clear();
    cache.push_back({font, QFontMetricsF(font, unitDevice())});
    return cache.back().metrics;
}

} // namespace

namespace ReportMetrics {

qreal lineHeight(const QFont &font)
{
    return metricsFor(font).height();
}

qreal ascent(const QFont &font)
{
    return metricsFor(font).ascent();
}

qreal textWidth(const QFont &font, const QString &text)
{
    return metricsFor(font).horizontalAdvance(text);
}

QStringList wrap(const QFont &font, const QString &text, qreal width)
{
    QStringList lines;
    // A carriage return counts as a line break like a newline, and split keeps empty pieces, so
    // blank lines come back as empty entries.
    const QStringList paragraphs = QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        // With no usable width the paragraph is kept whole on one line.
        if (paragraph.isEmpty() || width <= 0) {
            lines.append(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, font, const_cast<QPaintDevice *>(unitDevice()));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // Spaces left at the end of a broken line are cut from the piece returned.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines.append(piece);
        }
        layout.endLayout();
    }
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

} // namespace ReportMetrics
