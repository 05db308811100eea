#pragma once

#include <QColor>
#include <QList>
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

// What columns of amounts leave between them.
inline constexpr qreal EspacoEntreValores = 2;
// Keeps an item placed by its right edge within its column, from esquerda
// on: an amount wider than the column is drawn smaller within it.
ReportItem *ValorNaColuna(ReportItem *item, qreal esquerda);
// The amounts of one line, placed by their right edges, each within a
// column of its own: from a little after the right edge of the one before
// it (the first: a little after inicio) to its own right edge.
void ColunasDeValores(const QList<ReportItem *> &valores, qreal inicio);
// Where a caption's text ends, in its band.
qreal FimDoTexto(const ReportItem *item);
// A value placed by its left edge after its caption keeps clear of the
// caption and ends by the band's right edge (fim): a wider one is drawn
// smaller.
void ValorAposLegenda(ReportItem *valor, const ReportItem *legenda, qreal fim);

// Two texts of one line, texto before seguinte: texto ends a blank's width
// before seguinte at least. Where it would run nearer, it moves left, down
// to inicio (where what stands before it on the line leaves room); from
// there it is drawn smaller to end in time.
void TextoAntesDe(ReportItem *texto, const ReportItem *seguinte, qreal inicio);

// What a rule under a line of captions leaves between their text and itself.
inline constexpr qreal EspacoSobTexto = 1;
// A horizontal rule under a line of captions keeps clear of their text
// (descenders included): when a text of its band that starts above the
// rule's line reaches down to it, the line goes down to just under the
// lowest such text.
void RegraSobTextos(const ReportBand *banda, ReportItem *regra);
// The same for a rule drawn over the foot of the band printed just before
// its own (a negative Top: the rule over the totals, under the last row):
// it keeps clear of the text of that band above.
void RegraSobBandaAcima(const ReportBand *acima, const ReportBand *banda, ReportItem *regra);
