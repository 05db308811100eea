#pragma once

#include "platform/report/reportpage.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class Report;

// The files a report can be saved as. Every file is written under a
// temporary name in the target folder and renamed when complete.
//
//   Pdf   one document, the pages as they print
//   Text  plain UTF-8 text, the texts of each page placed on a character
//         grid, pages separated by a form feed
//   Html  one file, every page a box of positioned texts, pictures inline
//   Rtf   one document, texts and pictures in positioned frames, lines as
//         drawing objects, a page break between pages
//   Xml   every page with every text, line, shape and picture and its place
//   Xlsx  one sheet, each line of text a row, texts that share a left (or,
//         right-aligned, a right) edge in one column
//   Svg   one drawing per page: the chosen name for a one-page report, else
//         "name-1.svg", "name-2.svg", ... beside it (see svgFiles())
enum class ReportFormat { Pdf, Text, Html, Rtf, Xml, Xlsx, Svg };

namespace ReportExport {

QList<ReportFormat> formats();
QString suffix(ReportFormat format);
// By the file name's suffix (pdf, txt, htm/html, rtf, xml, xlsx, svg).
std::optional<ReportFormat> formatForPath(const QString &path);
// The SVG files a report of pageCount pages is written to.
QStringList svgFiles(const QString &path, int pageCount);
// The file and the format a save to the chosen name writes: a name with a
// report type's suffix keeps it and is written in that type; any other
// name gets the suffix of the type picked ("MOVIMENTOCAIXA.FDB" as PDF is
// written as "MOVIMENTOCAIXA.FDB.pdf").
std::pair<QString, ReportFormat> target(const QString &chosen, ReportFormat picked);
// Every file a save of pageCount pages to path in the format writes.
QStringList filesWritten(ReportFormat format, const QString &path, int pageCount);

// A sink writing the format; pages are written as they come, so a pass
// into it keeps one page in memory at a time.
std::unique_ptr<ReportPageSink> createSink(ReportFormat format, const QString &path);

// Pages laid out before (the preview's).
bool save(const QList<ReportPage> &pages, const ReportDocumentInfo &info, ReportFormat format,
          const QString &path, QString *error = nullptr);
// A report: prepared when it has not been, then one pass into the file.
bool save(Report &report, ReportFormat format, const QString &path, QString *error = nullptr);

} // namespace ReportExport
