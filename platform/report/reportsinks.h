#pragma once

// The file writers behind ReportExport; used through ReportExport only.

#include "platform/report/reportpage.h"

#include <memory>

namespace ReportSinks {

std::unique_ptr<ReportPageSink> pdf(const QString &path);
std::unique_ptr<ReportPageSink> svg(const QString &path);
std::unique_ptr<ReportPageSink> text(const QString &path);
std::unique_ptr<ReportPageSink> xlsx(const QString &path);
std::unique_ptr<ReportPageSink> html(const QString &path);
std::unique_ptr<ReportPageSink> rtf(const QString &path);
std::unique_ptr<ReportPageSink> xml(const QString &path);

} // namespace ReportSinks
