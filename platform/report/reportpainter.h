#pragma once

#include "platform/report/reportpage.h"

class QPainter;

// Draws laid-out pages on any paint device (screen, printer, PDF, SVG).
namespace ReportPainter {

// The painter's origin is the paper's top-left corner; scale is the number
// of device pixels per report unit (resolution / 96 for a printer).
void paint(QPainter &painter, const ReportPage &page, qreal scale);

// Where a picture primitive's image lands inside its box, by its mode.
QRectF imageRect(const ReportPrimitive &picture);

} // namespace ReportPainter
