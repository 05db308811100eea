// The HTML, RTF and XML files of a report. Each writes its pages as they
// come; HTML and RTF keep the page bodies in a scratch file until the end,
// when the tables their heads need (pictures, fonts, colours) are known.

#include "platform/report/reportsinks.h"

#include "platform/report/reportmetrics.h"
#include "platform/report/reportpainter.h"
#include "platform/outputfile.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QTemporaryFile>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Uses two fixed decimals, so 37.8 is written as "37.80". HTML and XML positions are therefore
// rounded to hundredths of a unit.
QString number(qreal value)
{
    return QString::number(value, 'f', 2);
}

QString colorName(const QColor &color)
{
    // An invalid colour is written as "transparent", a value CSS understands. The XML file carries
    // the same word.
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("transparent");
}

// A picture as PNG, no larger than twice the size it shows at.
QByteArray pngOf(const QImage &image, const QSizeF &shown)
{
    // The limit is at least 1×1, even for a box of zero size. Pictures are only ever scaled down,
    // keeping their proportions: shown at 50×30 the limit is 100×60, so a 400×400 picture becomes
    // 60×60, and smaller pictures are kept as they are.
    QImage picture = image;
    const QSize limit(qMax(1, int(std::ceil(shown.width() * 2))), qMax(1, int(std::ceil(shown.height() * 2))));
    if (picture.width() > limit.width() || picture.height() > limit.height())
        picture = picture.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The box a text takes: its own rect, or, for a text that runs past an
// empty box, the width it needs placed by its alignment.
QRectF textBox(const ReportPrimitive &p)
{
    // A clipped text keeps its rect. An unclipped one grows only when its measured width + 1
    // exceeds the box. A right-aligned box from 100 to 150 that needs 70 moves its left edge to
    // 80; a centred box grows by 10 on each side instead.
    QRectF box = p.rect;
    if (!p.clip) {
        const qreal needed = ReportMetrics::textWidth(p.font, p.text) + 1;
        if (needed > box.width()) {
            if (p.alignment & Qt::AlignRight)
                box.setLeft(box.right() - needed);
            else if (p.alignment & Qt::AlignHCenter)
                box.adjust(-(needed - box.width()) / 2, 0, (needed - box.width()) / 2, 0);
            else
                box.setWidth(needed);
        }
    }
    return box;
}

// Writes a body into a scratch file, then the whole document (head, body,
// end) under a temporary name beside the target, then renames it.
class ScratchDocument
{
public:
    // The head of an HTML or RTF file depends on every page, so the body goes first to a temporary
    // file. open must succeed before body() is written to, and finish assembles the output file
    // and commits it.
    explicit ScratchDocument(const QString &path) : m_output(path) {}

    bool open(QString &error)
    {
        // A target that cannot be written fails here, before any page is produced.
        if (!m_output.isValid()) {
            error = m_output.errorString();
            return false;
        }
        if (!m_body.open()) {
            error = m_body.errorString();
            return false;
        }
        m_stream.setDevice(&m_body);
        return true;
    }

    QTextStream &body() { return m_stream; }

    bool finish(const QString &head, const QString &end, QString &error)
    {
        m_stream.flush();
        if (m_stream.status() != QTextStream::Ok) {
            error = m_body.errorString();
            return false;
        }
        QFile *out = m_output.device();
        if (!out) {
            error = m_output.errorString();
            return false;
        }
        // ok follows the head and each 64 KiB chunk. The end is written only if all of them were
        // written in full.
        bool ok = out->write(head.toUtf8()) >= 0;
        // The stream's writes have left the scratch file at its end, so it is rewound before the
        // copy.
        m_body.seek(0);
        while (ok && !m_body.atEnd()) {
            const QByteArray chunk = m_body.read(1 << 16);
            ok = out->write(chunk) == chunk.size();
        }
        if (ok)
            out->write(end.toUtf8());
        if (!m_output.commit()) {
            error = m_output.errorString();
            return false;
        }
        return true;
    }

private:
    OutputFile m_output;
    QTemporaryFile m_body;
    QTextStream m_stream;
};

// ---------------------------------------------------------------- HTML

QString cssFontFamily(const QFont &font)
{
    // Liberation Serif and every other family are quoted alone, without fallbacks.
    const QString family = font.family();
    if (family == QLatin1String("Liberation Sans"))
        return QStringLiteral("'Liberation Sans',Arial,sans-serif");
    if (family == QLatin1String("Liberation Mono"))
        return QStringLiteral("'Liberation Mono','Courier New',monospace");
    return QStringLiteral("'%1'").arg(family);
}

QString cssBorderStyle(Qt::PenStyle style)
{
    // CSS borders offer only dotted, dashed and solid. Each dash-dot style becomes dashed, and
    // every other style, NoPen included, becomes solid.
    switch (style) {
    case Qt::DotLine: return QStringLiteral("dotted");
    case Qt::DashLine:
    case Qt::DashDotLine:
    case Qt::DashDotDotLine: return QStringLiteral("dashed");
    default: return QStringLiteral("solid");
    }
}

// Each page becomes a div of the paper's size, with one unit written as one CSS px, which is also
// 1/96 inch. Every primitive is placed absolutely inside the page div. Each distinct picture
// becomes a CSS class in the head, so a picture drawn many times is stored once.
class HtmlSink : public ReportPageSink
{
public:
    explicit HtmlSink(const QString &path) : m_document(path) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        m_title = info.title;
        // m_open records whether begin succeeded. finish writes nothing if begin failed or an
        // error was recorded.
        m_open = m_document.open(m_error);
        return m_open;
    }

    bool addPage(const ReportPage &page) override
    {
        QTextStream &out = m_document.body();
        out << "<div class=\"page\" style=\"width:" << number(page.size.width()) << "px;height:"
            << number(page.size.height()) << "px\">\n";
        for (const ReportPrimitive &p : page.items)
            writePrimitive(out, p);
        out << "</div>\n";
        return out.status() == QTextStream::Ok;
    }

    bool finish() override
    {
        if (!m_open || !m_error.isEmpty())
            return false;
        QString head;
        QTextStream h(&head);
        // white-space:pre keeps runs of blanks and stops texts from wrapping. The page's
        // overflow:hidden cuts anything that reaches past the paper.
        h << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"
          << m_title.toHtmlEscaped() << "</title>\n<style>\n"
          << "body{margin:0;background:#808080}\n"
          << ".page{position:relative;margin:12px auto;background:#fff;overflow:hidden;"
             "page-break-after:always}\n"
          << ".page div{position:absolute;white-space:pre;line-height:1.15}\n";
        // One rule is written per picture, carrying the PNG as a base64 data URL.
        for (const Picture &picture : std::as_const(m_pictures)) {
            h << ".p" << picture.id << "{background-image:url(data:image/png;base64,"
              << picture.png.toBase64() << ");background-repeat:no-repeat}\n";
        }
        h << "</style>\n</head>\n<body>\n";
        return m_document.finish(head, QStringLiteral("</body>\n</html>\n"), m_error);
    }

    QString errorString() const override { return m_error; }

private:
    struct Picture
    {
        int id;
        QByteArray png;
    };

    static QString box(const QRectF &r)
    {
        return QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;")
            .arg(number(r.left()), number(r.top()), number(r.width()), number(r.height()));
    }

    void writePrimitive(QTextStream &out, const ReportPrimitive &p)
    {
        switch (p.kind) {
        case ReportPrimitive::Text: {
            // A clipped text keeps its rect and hides what overflows it. An unclipped one gets the
            // wider box from textBox, so text-align places it where the report does.
            const QRectF r = p.clip ? p.rect : textBox(p);
            QString style = box(r);
            if (p.clip)
                style += QStringLiteral("overflow:hidden;");
            if (p.alignment & Qt::AlignRight)
                style += QStringLiteral("text-align:right;");
            else if (p.alignment & Qt::AlignHCenter)
                style += QStringLiteral("text-align:center;");
            style += QStringLiteral("font-family:%1;font-size:%2pt;color:%3;")
                         .arg(cssFontFamily(p.font), number(p.font.pointSizeF()), colorName(p.color));
            if (p.font.bold())
                style += QStringLiteral("font-weight:bold;");
            if (p.font.italic())
                style += QStringLiteral("font-style:italic;");
            if (p.font.underline())
                style += QStringLiteral("text-decoration:underline;");
            out << "<div style=\"" << style << "\">" << p.text.toHtmlEscaped() << "</div>\n";
            break;
        }
        case ReportPrimitive::Fill:
            out << "<div style=\"" << box(p.rect) << "background:" << colorName(p.fill) << "\"></div>\n";
            break;
        // A line keeps its two end points as the top-left and bottom-right of its rect. A
        // horizontal line becomes a zero-height div with a top border, raised by half the pen
        // width to centre the stroke: at y 200 with pen 2, the div starts at 199 and the border
        // covers 199 to 201.
        case ReportPrimitive::Line: {
            const QPointF a = p.rect.topLeft();
            const QPointF b = p.rect.bottomRight();
            // Pens thinner than 1 are drawn 1 px wide so that hairlines still show.
            const qreal width = qMax<qreal>(p.penWidth, 1);
            const QString border = QStringLiteral("%1px %2 %3").arg(number(width), cssBorderStyle(p.penStyle), colorName(p.color));
            if (qFuzzyCompare(a.y(), b.y())) {
                out << "<div style=\"" << box(QRectF(qMin(a.x(), b.x()), a.y() - width / 2, std::abs(b.x() - a.x()), 0))
                    << "border-top:" << border << "\"></div>\n";
            } else if (qFuzzyCompare(a.x(), b.x())) {
                out << "<div style=\"" << box(QRectF(a.x() - width / 2, qMin(a.y(), b.y()), 0, std::abs(b.y() - a.y())))
                    << "border-left:" << border << "\"></div>\n";
            } else {
                // Any other line becomes a div as long as the line, starting at its first point
                // and turned about its left middle. From (0,0) to (30,40) the div is 50 long and
                // turned by 53.13 degrees.
                const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
                const qreal angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI;
                out << "<div style=\"" << box(QRectF(a.x(), a.y() - width / 2, length, 0))
                    << "border-top:" << border << ";transform-origin:0 50%;transform:rotate("
                    << number(angle) << "deg)\"></div>\n";
            }
            break;
        }
        case ReportPrimitive::Rectangle:
        case ReportPrimitive::Ellipse:
            // border-box keeps the border inside the rect. An ellipse is the same box with fully
            // rounded corners.
            out << "<div style=\"" << box(p.rect) << "box-sizing:border-box;border:"
                << number(qMax<qreal>(p.penWidth, 1)) << "px " << cssBorderStyle(p.penStyle) << ' '
                << colorName(p.color) << ";background:" << colorName(p.fill)
                << (p.kind == ReportPrimitive::Ellipse ? ";border-radius:50%" : "") << "\"></div>\n";
            break;
        case ReportPrimitive::Image: {
            // imageRect gives where the picture shows for its mode. The div keeps the item's box,
            // and the picture is sized and offset within it as a background, which is painted only
            // inside the div.
            const QRectF target = ReportPainter::imageRect(p);
            const int id = pictureId(p);
            QString size = QStringLiteral("%1px %2px").arg(number(target.width()), number(target.height()));
            QString position = QStringLiteral("%1px %2px").arg(number(target.left() - p.rect.left()),
                                                                number(target.top() - p.rect.top()));
            out << "<div class=\"p" << id << "\" style=\"" << box(p.rect) << "background-size:" << size
                << ";background-position:" << position << "\"></div>\n";
            break;
        }
        }
    }

    // Keyed by QImage::cacheKey, so copies that share one image get one id. Ids count from 1 in
    // order of first use. Later uses reuse the PNG made for the first box, even when shown larger.
    int pictureId(const ReportPrimitive &p)
    {
        const qint64 key = p.image.cacheKey();
        const auto found = m_pictureIds.constFind(key);
        if (found != m_pictureIds.cend())
            return *found;
        const int id = int(m_pictures.size()) + 1;
        m_pictures.append({id, pngOf(p.image, p.rect.size())});
        m_pictureIds.insert(key, id);
        return id;
    }

    ScratchDocument m_document;
    QString m_title;
    QList<Picture> m_pictures;
    QHash<qint64, int> m_pictureIds;
    bool m_open = false;
    QString m_error;
};

// ---------------------------------------------------------------- RTF

int twips(qreal units)
{
    // One unit is 1/96 inch and a twip is 1/1440 inch, so a unit is 15 twips: 37.8 units become
    // 567.
    return int(std::lround(units * 15.0));
}

// Unlike spreadsheetFamily, Liberation Serif keeps its own name here.
QString rtfFontName(const QFont &font)
{
    const QString family = font.family();
    if (family == QLatin1String("Liberation Sans"))
        return QStringLiteral("Arial");
    if (family == QLatin1String("Liberation Mono"))
        return QStringLiteral("Courier New");
    return family;
}

QString rtfText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar ch : text) {
        const ushort c = ch.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (c >= 0x20 && c < 0x80) {
            out += ch;
        } else if (c == '\t') {
            out += QStringLiteral("\\tab ");
        } else if (c >= 0x80) {
            out += QStringLiteral("\\u%1?").arg(c > 32767 ? int(c) - 65536 : int(c));
        }
    }
    return out;
}

// Each text is a paragraph in a frame placed from the paper's corner, and each picture is a framed
// \pict. Lines, shapes and fills are collected as drawing objects. Fonts and colours enter their
// tables as texts are written, which is why the head is written last.
class RtfSink : public ReportPageSink
{
public:
    explicit RtfSink(const QString &path) : m_document(path) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        m_info = info;
        m_open = m_document.open(m_error);
        return m_open;
    }

    bool addPage(const ReportPage &page) override
    {
        QTextStream &out = m_document.body();
        // Before every page but the first comes a paragraph, one half-point tall, that holds the
        // page break.
        if (m_pages++ > 0)
            out << "\\pard\\plain\\fs2\\page\\par\n";
        QString drawings;
        for (const ReportPrimitive &p : page.items) {
            switch (p.kind) {
            case ReportPrimitive::Text:
                writeText(out, p);
                break;
            case ReportPrimitive::Image:
                writeImage(out, p);
                break;
            default:
                drawings += drawing(p);
                break;
            }
        }
        // The drawings and the page break hang on one small paragraph of
        // the page's own.
        out << "\\pard\\plain\\fs2 " << drawings << "\\par\n";
        return out.status() == QTextStream::Ok;
    }

    bool finish() override
    {
        if (!m_open || !m_error.isEmpty())
            return false;
        QString head;
        QTextStream h(&head);
        // Landscape adds \landscape and swaps the paper's width and height. Margins are 0, so
        // frame positions count from the paper's corner.
        const bool landscape = m_info.orientation == ReportOrientation::Landscape;
        h << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            h << "{\\f" << i << "\\fnil " << m_fonts[i] << ";}";
        // The colour table opens with an empty entry, which leaves slot 0 as the automatic colour.
        // That is why colorIndex adds 1.
        h << "}\n{\\colortbl;";
        for (const QColor &c : std::as_const(m_colors))
            h << "\\red" << c.red() << "\\green" << c.green() << "\\blue" << c.blue() << ';';
        h << "}\n{\\info{\\title " << rtfText(m_info.title) << "}}\n";
        h << (landscape ? "\\landscape\\paperw16838\\paperh11906" : "\\paperw11906\\paperh16838")
          << "\\margl0\\margr0\\margt0\\margb0\n";
        return m_document.finish(head, QStringLiteral("}\n"), m_error);
    }

    QString errorString() const override { return m_error; }

private:
    // The lookup uses the mapped name, so families that map to the same name share one table
    // entry.
    int fontIndex(const QFont &font)
    {
        const QString name = rtfFontName(font);
        int index = int(m_fonts.indexOf(name));
        if (index < 0) {
            index = int(m_fonts.size());
            m_fonts.append(name);
        }
        return index;
    }

    int colorIndex(const QColor &color)
    {
        const QColor c = color.toRgb();
        int index = int(m_colors.indexOf(c));
        if (index < 0) {
            index = int(m_colors.size());
            m_colors.append(c);
        }
        return index + 1;
    }

    // A negative \absh asks for an exact frame height, so the frame does not grow with its text.
    // Width and height are at least 1 twip.
    static QString frame(const QRectF &r)
    {
        return QStringLiteral("\\pvpg\\phpg\\posx%1\\posy%2\\absw%3\\absh-%4")
            .arg(twips(r.left()))
            .arg(twips(r.top()))
            .arg(qMax(1, twips(r.width())))
            .arg(qMax(1, twips(r.height())));
    }

    void writeText(QTextStream &out, const ReportPrimitive &p)
    {
        const QRectF r = p.clip ? p.rect : textBox(p);
        const char *align = (p.alignment & Qt::AlignRight) ? "\\qr" : (p.alignment & Qt::AlignHCenter) ? "\\qc" : "\\ql";
        // \fs counts half points, so a 9 pt font is written as \fs18.
        out << "\\pard\\plain" << frame(r) << align << "\\f" << fontIndex(p.font) << "\\fs"
            << int(std::lround(p.font.pointSizeF() * 2)) << "\\cf" << colorIndex(p.color);
        if (p.font.bold())
            out << "\\b";
        if (p.font.italic())
            out << "\\i";
        if (p.font.underline())
            out << "\\ul";
        out << ' ' << rtfText(p.text) << "\\par\n";
    }

    // The PNG is decoded again only to read its pixel size for \picw and \pich. \picwgoal and
    // \pichgoal give the shown size in twips. The hex data is split into lines of 128 characters.
    void writeImage(QTextStream &out, const ReportPrimitive &p)
    {
        const QRectF target = ReportPainter::imageRect(p);
        const QByteArray png = pngOf(p.image, target.size());
        const QImage shown = QImage::fromData(png);
        out << "\\pard\\plain" << frame(target) << "{\\pict\\pngblip\\picw" << shown.width() << "\\pich"
            << shown.height() << "\\picwgoal" << twips(target.width()) << "\\pichgoal"
            << twips(target.height()) << '\n';
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out << QLatin1String(hex.mid(i, 128)) << '\n';
        out << "}\\par\n";
    }

    QString drawing(const ReportPrimitive &p)
    {
        const QColor pen = p.color.isValid() ? p.color.toRgb() : QColor(Qt::black);
        QString shape;
        QRectF r = p.rect;
        // The line's drawing starts at its first end point. Its second point is written as an
        // offset from the first, and it may be negative.
        if (p.kind == ReportPrimitive::Line) {
            const QPointF a = p.rect.topLeft();
            const QPointF b = p.rect.bottomRight();
            shape = QStringLiteral("\\dpline\\dpptx0\\dppty0\\dpptx%1\\dppty%2")
                        .arg(twips(b.x() - a.x()))
                        .arg(twips(b.y() - a.y()));
            r = QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y()));
        } else if (p.kind == ReportPrimitive::Ellipse) {
            shape = QStringLiteral("\\dpellipse");
        } else {
            shape = QStringLiteral("\\dprect");
        }
        // Pattern 0 leaves the shape unfilled. A fill uses one colour for both foreground and
        // background under a solid pattern.
        QString fill = QStringLiteral("\\dpfillpat0");
        if (p.fill.isValid()) {
            const QColor f = p.fill.toRgb();
            fill = QStringLiteral("\\dpfillfgcr%1\\dpfillfgcg%2\\dpfillfgcb%3\\dpfillbgcr%1\\dpfillbgcg%2\\dpfillbgcb%3\\dpfillpat1")
                       .arg(f.red()).arg(f.green()).arg(f.blue());
        }
        QString line = QStringLiteral("\\dplinew%1\\dplinecor%2\\dplinecog%3\\dplinecob%4\\dplinesolid")
                           .arg(twips(qMax<qreal>(p.penWidth, 1)))
                           .arg(pen.red()).arg(pen.green()).arg(pen.blue());
        // Fill primitives get no outline.
        if (p.kind == ReportPrimitive::Fill)
            line = QStringLiteral("\\dplinehollow");
        // m_drawingOrder runs across the whole document, so each drawing stacks above the ones
        // written before it.
        return QStringLiteral("{\\*\\do\\dobxpage\\dobypage\\dodhgt%1%2\\dpx%3\\dpy%4\\dpxsize%5\\dpysize%6%7%8}")
            .arg(m_drawingOrder++)
            .arg(shape)
            .arg(twips(r.left()))
            .arg(twips(r.top()))
            .arg(twips(r.width()))
            .arg(twips(r.height()))
            .arg(line, fill);
    }

    ScratchDocument m_document;
    ReportDocumentInfo m_info;
    QStringList m_fonts;
    QList<QColor> m_colors;
    int m_pages = 0;
    int m_drawingOrder = 0;
    bool m_open = false;
    QString m_error;
};

// ---------------------------------------------------------------- XML

class XmlSink : public ReportPageSink
{
public:
    // Writes straight to the output file. No scratch file is needed, because each picture's data
    // is written in place the first time it is used.
    explicit XmlSink(const QString &path) : m_output(path) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        if (!m_output.isValid()) {
            m_error = m_output.errorString();
            return false;
        }
        QFile *device = m_output.device();
        if (!device) {
            m_error = m_output.errorString();
            return false;
        }
        m_open = true;
        m_xml.setDevice(device);
        m_xml.setAutoFormatting(true);
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("report"));
        m_xml.writeAttribute(QStringLiteral("title"), info.title);
        m_xml.writeAttribute(QStringLiteral("unit"), QStringLiteral("1/96 in"));
        m_xml.writeAttribute(QStringLiteral("orientation"),
                             info.orientation == ReportOrientation::Landscape ? QStringLiteral("landscape")
                                                                             : QStringLiteral("portrait"));
        return true;
    }

    bool addPage(const ReportPage &page) override
    {
        m_xml.writeStartElement(QStringLiteral("page"));
        m_xml.writeAttribute(QStringLiteral("number"), QString::number(page.number));
        m_xml.writeAttribute(QStringLiteral("width"), number(page.size.width()));
        m_xml.writeAttribute(QStringLiteral("height"), number(page.size.height()));
        for (const ReportPrimitive &p : page.items)
            writePrimitive(p);
        m_xml.writeEndElement();
        // hasError also reports a failed write to the device.
        return !m_xml.hasError();
    }

    bool finish() override
    {
        if (!m_open)
            return false;
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        if (!m_error.isEmpty()) {
            m_output.discard();
            return false;
        }
        if (!m_output.commit()) {
            m_error = m_output.errorString();
            return false;
        }
        return true;
    }

    QString errorString() const override { return m_error; }

private:
    void box(const QRectF &r)
    {
        m_xml.writeAttribute(QStringLiteral("left"), number(r.left()));
        m_xml.writeAttribute(QStringLiteral("top"), number(r.top()));
        m_xml.writeAttribute(QStringLiteral("width"), number(r.width()));
        m_xml.writeAttribute(QStringLiteral("height"), number(r.height()));
    }

    void writePrimitive(const ReportPrimitive &p)
    {
        const auto name = QStringLiteral("name");
        switch (p.kind) {
        case ReportPrimitive::Text: {
            m_xml.writeStartElement(QStringLiteral("text"));
            m_xml.writeAttribute(name, p.name);
            box(p.rect);
            // The text element keeps the family as the font has it, unmapped, and the full point
            // size.
            m_xml.writeAttribute(QStringLiteral("font"), p.font.family());
            m_xml.writeAttribute(QStringLiteral("size"), QString::number(p.font.pointSizeF()));
            if (p.font.bold())
                m_xml.writeAttribute(QStringLiteral("bold"), QStringLiteral("true"));
            if (p.font.italic())
                m_xml.writeAttribute(QStringLiteral("italic"), QStringLiteral("true"));
            if (p.font.underline())
                m_xml.writeAttribute(QStringLiteral("underline"), QStringLiteral("true"));
            m_xml.writeAttribute(QStringLiteral("color"), colorName(p.color));
            m_xml.writeAttribute(QStringLiteral("align"),
                                 (p.alignment & Qt::AlignRight)     ? QStringLiteral("right")
                                 : (p.alignment & Qt::AlignHCenter) ? QStringLiteral("center")
                                                                    : QStringLiteral("left"));
            m_xml.writeCharacters(p.text);
            m_xml.writeEndElement();
            break;
        }
        case ReportPrimitive::Fill:
            m_xml.writeEmptyElement(QStringLiteral("fill"));
            m_xml.writeAttribute(name, p.name);
            box(p.rect);
            m_xml.writeAttribute(QStringLiteral("color"), colorName(p.fill));
            break;
        case ReportPrimitive::Line:
            m_xml.writeEmptyElement(QStringLiteral("line"));
            m_xml.writeAttribute(name, p.name);
            // The line's end points are its rect's top-left and bottom-right.
            m_xml.writeAttribute(QStringLiteral("x1"), number(p.rect.left()));
            m_xml.writeAttribute(QStringLiteral("y1"), number(p.rect.top()));
            m_xml.writeAttribute(QStringLiteral("x2"), number(p.rect.right()));
            m_xml.writeAttribute(QStringLiteral("y2"), number(p.rect.bottom()));
            m_xml.writeAttribute(QStringLiteral("pen"), number(p.penWidth));
            m_xml.writeAttribute(QStringLiteral("color"), colorName(p.color));
            break;
        case ReportPrimitive::Rectangle:
        case ReportPrimitive::Ellipse:
            m_xml.writeEmptyElement(p.kind == ReportPrimitive::Rectangle ? QStringLiteral("rectangle")
                                                                          : QStringLiteral("ellipse"));
            m_xml.writeAttribute(name, p.name);
            box(p.rect);
            m_xml.writeAttribute(QStringLiteral("pen"), number(p.penWidth));
            m_xml.writeAttribute(QStringLiteral("color"), colorName(p.color));
            m_xml.writeAttribute(QStringLiteral("fill"), colorName(p.fill));
            break;
        case ReportPrimitive::Image: {
            const qint64 key = p.image.cacheKey();
            // Ids start at 1, so 0 means the picture has not been seen. Its picture element goes
            // inside the current page, just before the first image that uses it, and later images
            // refer to it only by id.
            int id = m_pictureIds.value(key, 0);
            if (id == 0) {
                id = int(m_pictureIds.size()) + 1;
                m_pictureIds.insert(key, id);
                m_xml.writeStartElement(QStringLiteral("picture"));
                m_xml.writeAttribute(QStringLiteral("id"), QString::number(id));
                m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("png"));
                m_xml.writeCharacters(QString::fromLatin1(pngOf(p.image, p.rect.size()).toBase64()));
                m_xml.writeEndElement();
            }
            m_xml.writeEmptyElement(QStringLiteral("image"));
            m_xml.writeAttribute(name, p.name);
            // The image element carries the box the picture shows in, not the item's box.
            box(ReportPainter::imageRect(p));
            m_xml.writeAttribute(QStringLiteral("picture"), QString::number(id));
            break;
        }
        }
    }

    OutputFile m_output;
    bool m_open = false;
    QXmlStreamWriter m_xml;
    QHash<qint64, int> m_pictureIds;
    QString m_error;
};

} // namespace

namespace ReportSinks {

std::unique_ptr<ReportPageSink> html(const QString &path)
{
    return std::make_unique<HtmlSink>(path);
}

std::unique_ptr<ReportPageSink> rtf(const QString &path)
{
    return std::make_unique<RtfSink>(path);
}

std::unique_ptr<ReportPageSink> xml(const QString &path)
{
    return std::make_unique<XmlSink>(path);
}

} // namespace ReportSinks
