/*
 * Page queries that search a page's primitives by kind or by item name, and a sink that keeps
 * every page a run delivers.
 */
#include "platform/report/reportpage.h"

QStringList ReportPage::texts() const
{
    QStringList result;
    for (const ReportPrimitive &p : items) {
        if (p.kind == ReportPrimitive::Text)
            result.append(p.text);
    }
    return result;
}

const ReportPrimitive *ReportPage::find(const QString &name) const
{
    for (const ReportPrimitive &p : items) {
        // The pointer goes into items, so it is good only while the page's list is left unchanged.
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

QList<const ReportPrimitive *> ReportPage::findAll(const QString &name) const
{
    QList<const ReportPrimitive *> result;
    for (const ReportPrimitive &p : items) {
        if (p.name == name)
            result.append(&p);
    }
    return result;
}

bool ReportPageCollector::begin(const ReportDocumentInfo &documentInfo)
{
    info = documentInfo;
    // Each begin starts over, so running a report twice into one collector keeps only the second
    // run's pages.
    pages.clear();
    return true;
}

bool ReportPageCollector::addPage(const ReportPage &page)
{
    pages.append(page);
    return true;
}
