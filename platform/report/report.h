#pragma once

#include "platform/report/reportband.h"
#include "platform/report/reportdata.h"
#include "platform/report/reportpage.h"

#include <QMarginsF>

#include <functional>
#include <memory>
#include <vector>

class Report;

// What handlers know while a pass runs.
class ReportContext
{
public:
    const Report *report = nullptr;
    const ReportDataSource *data = nullptr;
    int pageNumber = 0;     // the page being laid out
    int pageCount = 0;      // the pages prepare() counted; 0 before
    int row = -1;           // the current row (the group's last row in a group footer)
    int detailCount = 0;    // detail bands placed so far in this pass, the current one included
    int groupCount = 0;     // groups started so far in this pass
    int groupDetailCount = 0; // detail bands placed so far in the current group

    QVariant value(const QString &field) const;
    QVariant value(int column) const;
};

// A band report on A4 paper: bands of items laid out into pages.
//
// A report runs in passes. prepare() runs one pass that only counts the
// pages; later passes (pages(), run() into a file or the preview) lay out
// the same pages again and know the count, so "page X / N" prints on every
// page, the first included. Each pass starts from the design as it was
// before the pass: what handlers change while a pass runs is put back when
// it ends, so two passes over the same rows give the same pages.
class Report
{
public:
    explicit Report(const QString &title = QString());
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // The report's own name in the program (the form's report component).
    QString name;
    // The print job's and the exported documents' name. Unlike the bands,
    // it keeps what a handler sets during a pass, so a page-start handler
    // can name the job in the user's language.
    QString title;
    ReportOrientation orientation = ReportOrientation::Portrait;
    QMarginsF marginsMm = QMarginsF(10, 10, 10, 10);
    QFont font = defaultFont(); // taken by the bands added afterwards

    // The rows, or null for a report without rows. Not owned.
    void setData(const ReportDataSource *data) { m_data = data; }
    const ReportDataSource *data() const { return m_data; }

    // The group of the current row; a change from one row to the next closes
    // a group (its footer) and opens the next (its header).
    std::function<QVariant(const ReportContext &)> groupKey;
    // Runs at the start of every pass, before anything is laid out.
    std::function<void(const ReportContext &)> beforeRun;
    // Runs at the start of every page, before its page header.
    std::function<void(const ReportContext &)> startPage;

    // One band of each kind.
    ReportBand *addBand(ReportBandKind kind, const QString &name, qreal height);
    ReportBand *band(ReportBandKind kind) const;
    ReportBand *band(const QString &name) const;
    ReportItem *item(const QString &name) const;

    QSizeF pageSize() const;      // the paper, in report units
    QRectF printableRect() const; // inside the margins
    qreal bandWidth() const { return printableRect().width(); }
    ReportDocumentInfo documentInfo() const;

    // The counting pass; returns the number of pages.
    int prepare();
    bool isPrepared() const { return m_prepared; }
    int pageCount() const { return m_pageCount; }

    // One pass into the sink. False when the sink failed.
    bool run(ReportPageSink &sink);
    // The laid-out pages, after prepare() when it has not run yet.
    QList<ReportPage> pages();

    static QFont defaultFont();          // Liberation Sans 10
    static QFont monospaceFont();        // Liberation Mono 10
    static qreal fromMm(qreal mm) { return mm * 96.0 / 25.4; }
    static qreal toMm(qreal units) { return units * 25.4 / 96.0; }

private:
    friend class ReportPass;
    const ReportDataSource *m_data = nullptr;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    bool m_prepared = false;
    int m_pageCount = 0;
};
