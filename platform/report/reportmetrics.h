#pragma once

#include <QFont>
#include <QStringList>

// Text measures in report units (1/96 inch), the same on every output, so
// the layout never depends on the screen or the printer.
namespace ReportMetrics {

qreal lineHeight(const QFont &font);
qreal ascent(const QFont &font);
qreal textWidth(const QFont &font, const QString &text);
// The text broken into lines that fit the width (at word boundaries where
// possible); never empty.
QStringList wrap(const QFont &font, const QString &text, qreal width);

} // namespace ReportMetrics
