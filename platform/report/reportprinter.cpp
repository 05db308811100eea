/*
 * Prints laid-out report pages through a QPrinter by way of a page sink. begin() sets up A4 paper
 * in the report's orientation with no margins and reads the printer's page range. addPage() paints
 * each page in that range as it arrives, and finish() ends the print job. Both print() functions
 * drive the same sink: one over a list of pages, one through the report's own run.
 */
#include "platform/report/reportprinter.h"

#include "platform/report/report.h"
#include "platform/report/reportpainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

// Paints each page as it comes, so printing a report keeps one page in memory.
class PrinterSink : public ReportPageSink
{
public:
    explicit PrinterSink(QPrinter &printer) : m_printer(printer) {}

    bool begin(const ReportDocumentInfo &info) override
    {
        m_printer.setFullPage(true);
        m_printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                            info.orientation == ReportOrientation::Landscape
                                                ? QPageLayout::Landscape
                                                : QPageLayout::Portrait,
                                            QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        if (m_printer.docName().isEmpty())
            m_printer.setDocName(info.title);
        // A range end of 0 or less, as when no range was chosen, lets every page through in
        // addPage().
        m_from = m_printer.fromPage();
        m_to = m_printer.toPage();
        return true;
    }

    bool addPage(const ReportPage &page) override
    {
        // With from 2 and to 3, pages 1 and 4 are skipped but still return true, so the run goes
        // on to the later pages.
        const bool wanted = m_from <= 0 || m_to <= 0 || (page.number >= m_from && page.number <= m_to);
        if (!wanted)
            return true;
        // The painter starts on the first wanted page, so newPage() comes only between printed
        // pages and the job starts on a page with content.
        if (!m_painter.isActive()) {
            if (!m_painter.begin(&m_printer))
                return false;
        } else if (!m_printer.newPage()) {
            return false;
        }
        // The scale is the printer's resolution over 96, so a 600 dots per inch printer paints at
        // 6.25.
        ReportPainter::paint(m_painter, page, m_printer.resolution() / 96.0);
        return true;
    }

    // When no page was wanted the painter never began, so nothing is ended and the print counts as
    // done.
    bool finish() override { return !m_painter.isActive() || m_painter.end(); }

private:
    QPrinter &m_printer;
    QPainter m_painter;
    int m_from = 0;
    int m_to = 0;
};

} // namespace

namespace ReportPrinter {

bool print(const QList<ReportPage> &pages, const ReportDocumentInfo &info, QPrinter &printer)
{
    PrinterSink sink(printer);
    bool ok = sink.begin(info);
    for (const ReportPage &page : pages) {
        if (!ok)
            break;
        ok = sink.addPage(page);
    }
    // finish() runs even after a failed page, so a started job is ended; a failure in either gives
    // false.
    return sink.finish() && ok;
}

bool print(Report &report, QPrinter &printer)
{
    if (!report.isPrepared())
        report.prepare();
    PrinterSink sink(printer);
    return report.run(sink);
}

} // namespace ReportPrinter
