#pragma once

#include "platform/report/reportpage.h"

class QPrinter;
class Report;

// Laid-out pages on a printer: A4 in the report's orientation, the whole
// paper used (the pages carry their own margins), the printer's page range
// when it has one.
namespace ReportPrinter {

bool print(const QList<ReportPage> &pages, const ReportDocumentInfo &info, QPrinter &printer);
// Straight to the printer, without a preview: prepared when it has not
// been, then one pass onto the printer.
bool print(Report &report, QPrinter &printer);

} // namespace ReportPrinter
