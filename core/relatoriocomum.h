#pragma once

#include <QColor>
#include <QString>

class ReportBand;
class ReportContext;
class ReportItem;

// What every printed form of the program shares: the alternating shading of
// its rows and the page count after the page number. Both come from the
// report engine (the detail band's alternate colour, the page count of the
// counting pass); LinhaRelatorio and TextoTotalPaginas mirror them for the
// forms' own handlers.

// "/ " and the page count.
QString TextoPaginas(int paginas);

// The rows' shading: white, then light grey, restarting with every pass.
inline const QColor CorLinhaImpar = QColor(Qt::white);
inline const QColor CorLinhaPar = QColor(227, 227, 227);
void SombreiaLinhas(ReportBand *detalhe);

// Keeps LinhaRelatorio on the number of the detail row being placed (1 for
// the first row of a pass); detail handlers call it first.
void AcompanhaLinhaRelatorio(const ReportContext &contexto);

// A label that prints "/ N", N being the page count of the counting pass;
// TextoTotalPaginas follows it.
void MostraTotalPaginas(ReportItem *rotulo);
