/*
 * Maps file paths to export formats and writes pages through each format's sink. A save calls
 * begin(), then addPage() for each page until one fails, and then always finish(), which keeps or
 * drops the output. Saving a Report prepares it first, so page totals print. PdfSink paints every
 * page into one output file. SvgSink writes each page to its own output and names them once the
 * page count is known.
 */
#include "platform/report/reportexport.h"

#include "platform/report/report.h"
#include "platform/report/reportpainter.h"
#include "platform/report/reportsinks.h"
#include "platform/outputfile.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace ReportExport {

QList<ReportFormat> formats()
{
    return {ReportFormat::Pdf, ReportFormat::Text, ReportFormat::Html, ReportFormat::Rtf,
            ReportFormat::Xml, ReportFormat::Xlsx, ReportFormat::Svg};
}

QString suffix(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf: return QStringLiteral("pdf");
    case ReportFormat::Text: return QStringLiteral("txt");
    case ReportFormat::Html: return QStringLiteral("html");
    case ReportFormat::Rtf: return QStringLiteral("rtf");
    case ReportFormat::Xml: return QStringLiteral("xml");
    case ReportFormat::Xlsx: return QStringLiteral("xlsx");
    case ReportFormat::Svg: return QStringLiteral("svg");
    }
    return QString();
}

// The extension is compared without case; "htm" also means HTML. Unknown extensions give no
// format.
std::optional<ReportFormat> formatForPath(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("htm"))
        return ReportFormat::Html;
    for (ReportFormat format : formats()) {
        if (suffix(format) == ext)
            return format;
    }
    return std::nullopt;
}

// An extension the user typed wins over the picked format; otherwise the picked suffix is
// appended. "sales" with PDF becomes "sales.pdf"; "sales.HTM" stays as typed, as HTML.
std::pair<QString, ReportFormat> target(const QString &chosen, ReportFormat picked)
{
    if (const auto typed = formatForPath(chosen))
        return {chosen, *typed};
    return {chosen + QLatin1Char('.') + suffix(picked), picked};
}

QStringList filesWritten(ReportFormat format, const QString &path, int pageCount)
{
    return format == ReportFormat::Svg ? svgFiles(path, pageCount) : QStringList{path};
}

// A single page keeps the given path. For three pages, "/out/r.svg" gives /out/r-1.svg to
// /out/r-3.svg; completeBaseName drops only the last suffix.
QStringList svgFiles(const QString &path, int pageCount)
{
    if (pageCount <= 1)
        return {path};
    const QFileInfo info(path);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QStringList files;
    for (int page = 1; page <= pageCount; ++page)
        files.append(QStringLiteral("%1-%2.svg").arg(base).arg(page));
    return files;
}

std::unique_ptr<ReportPageSink> createSink(ReportFormat format, const QString &path)
{
    switch (format) {
    case ReportFormat::Pdf: return ReportSinks::pdf(path);
    case ReportFormat::Text: return ReportSinks::text(path);
    case ReportFormat::Html: return ReportSinks::html(path);
    case ReportFormat::Rtf: return ReportSinks::rtf(path);
    case ReportFormat::Xml: return ReportSinks::xml(path);
    case ReportFormat::Xlsx: return ReportSinks::xlsx(path);
    case ReportFormat::Svg: return ReportSinks::svg(path);
    }
    return nullptr;
}

bool save(const QList<ReportPage> &pages, const ReportDocumentInfo &info, ReportFormat format,
          const QString &path, QString *error)
{
    std::unique_ptr<ReportPageSink> sink = createSink(format, path);
    bool ok = sink->begin(info);
    for (const ReportPage &page : pages) {
        if (!ok)
            break;
        ok = sink->addPage(page);
    }
    // finish() also drops the temporary files of a failed write.
    if (!sink->finish())
        ok = false;
    if (!ok && error)
        *error = sink->errorString();
    return ok;
}

// Prepares the report when needed so "page X / N" has its N, then runs one pass straight into the
// sink.
bool save(Report &report, ReportFormat format, const QString &path, QString *error)
{
    if (!report.isPrepared())
        report.prepare();
    std::unique_ptr<ReportPageSink> sink = createSink(format, path);
    const bool ok = report.run(*sink);
    if (!ok && error)
        *error = sink->errorString();
    return ok;
}

} // namespace ReportExport

// ---------------------------------------------------------------- PDF and SVG

namespace {

QPageLayout a4Layout(const ReportDocumentInfo &info)
{
    // Zero margins: the report's own margins are already part of each page's layout.
    return QPageLayout(QPageSize(QPageSize::A4),
                       info.orientation == ReportOrientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

class PdfSink : public ReportPageSink
{
public:
    explicit PdfSink(const QString &path) : m_output(path) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        QFile *device = m_output.device();
        if (!device) {
            m_error = m_output.errorString();
            return false;
        }
        m_writer = std::make_unique<QPdfWriter>(device);
        // Report units are 96 an inch, so pages are painted scaled by 1200 / 96 = 12.5.
        m_writer->setResolution(Resolution);
        m_writer->setPageLayout(a4Layout(info));
        m_writer->setTitle(info.title);
        m_writer->setCreator(QStringLiteral("KRV"));
        if (!m_painter.begin(m_writer.get())) {
            m_error = QStringLiteral("Cannot write %1").arg(m_output.targetPath());
            return false;
        }
        return true;
    }

    bool addPage(const ReportPage &page) override
    {
        if (!m_painter.isActive())
            return false;
        // Painting starts on the first page; only later pages need newPage().
        if (m_pages++ > 0 && !m_writer->newPage()) {
            m_error = QStringLiteral("Cannot add a page to %1").arg(m_output.targetPath());
            return false;
        }
        ReportPainter::paint(m_painter, page, Resolution / 96.0);
        return true;
    }

    // The writer's end() says nothing of the writes under it: the output
    // checks them before the file takes the target's name.
    bool finish() override
    {
        // Taken before end(): false when begin() failed or a page already reported an error. Any
        // failure discards the output instead of committing it.
        const bool painted = m_painter.isActive() && m_error.isEmpty();
        if (m_painter.isActive() && !m_painter.end() && m_error.isEmpty())
            m_error = QStringLiteral("Cannot write %1").arg(m_output.targetPath());
        // Dropped after the painter has ended, since the painter draws on it.
        m_writer.reset();
        if (!painted || !m_error.isEmpty()) {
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
    static constexpr int Resolution = 1200;
    OutputFile m_output;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    int m_pages = 0;
    QString m_error;
};

// Each page goes to a temporary file as it comes; the names are settled at
// the end, when the number of pages is known.
class SvgSink : public ReportPageSink
{
public:
    explicit SvgSink(const QString &path) : m_path(path) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        m_title = info.title;
        return true;
    }

    // Each page gets its own output and is completed before it is kept; a failure leaves earlier
    // pages kept.
    bool addPage(const ReportPage &page) override
    {
        // Reserved in the target folder under the first page's name.
        auto output = std::make_unique<OutputFile>(m_path);
        if (!output->isValid()) {
            m_error = output->errorString();
            return false;
        }
        QIODevice *device = output->device();
        if (!device) {
            m_error = output->errorString();
            return false;
        }
        QSvgGenerator generator;
        generator.setOutputDevice(device);
        generator.setResolution(96);
        // At 96 dpi, a page's size in report units is also its size in pixels.
        generator.setSize(page.size.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), page.size));
        generator.setTitle(m_title);
        QPainter painter;
        if (!painter.begin(&generator)) {
            m_error = QStringLiteral("Cannot write %1").arg(m_path);
            return false;
        }
        ReportPainter::paint(painter, page, 1.0);
        painter.end();
        if (!output->complete()) {
            m_error = output->errorString();
            return false;
        }
        m_outputs.push_back(std::move(output));
        return true;
    }

    bool finish() override
    {
        if (!m_error.isEmpty())
            return false;
        // Every page's name is checked before the first is renamed.
        const QStringList names = ReportExport::svgFiles(m_path, int(m_outputs.size()));
        for (size_t i = 0; i < m_outputs.size(); ++i) {
            if (!m_outputs[i]->setTargetPath(names[int(i)])) {
                m_error = m_outputs[i]->errorString();
                return false;
            }
        }
        for (const auto &written : m_outputs) {
            if (!written->commit()) {
                m_error = written->errorString();
                return false;
            }
        }
        m_outputs.clear();
        return true;
    }

    QString errorString() const override { return m_error; }

private:
    QString m_path;
    QString m_title;
    std::vector<std::unique_ptr<OutputFile>> m_outputs;
    QString m_error;
};

} // namespace

namespace ReportSinks {

std::unique_ptr<ReportPageSink> pdf(const QString &path)
{
    return std::make_unique<PdfSink>(path);
}

std::unique_ptr<ReportPageSink> svg(const QString &path)
{
    return std::make_unique<SvgSink>(path);
}

} // namespace ReportSinks
