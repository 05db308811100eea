/*
 * Collects helpers that the reports share: the page-total text, band shading, the running line
 * number, and placing value columns, captions and horizontal rules within a band. The layout
 * helpers change an item's left, width, top or height in place. They turn on shrinkToFit wherever
 * the text may not fit. The rule helpers move a rule down below any texts that would otherwise
 * cross it.
 */
#include "core/relatoriocomum.h"

#include "core/globals.h"
#include "platform/report/report.h"
#include "platform/report/reportmetrics.h"

QString TextoPaginas(int paginas)
{
    // For example, 12 pages give "/ 12".
    return QStringLiteral("/ ") + QString::number(paginas);
}

void SombreiaLinhas(ReportBand *detalhe)
{
    detalhe->color = CorLinhaImpar;
    detalhe->alternateColor = CorLinhaPar;
}

void AcompanhaLinhaRelatorio(const ReportContext &contexto)
{
    // On each call, the detail count is copied into the global LinhaRelatorio.
    LinhaRelatorio = contexto.detailCount;
}

void MostraTotalPaginas(ReportItem *rotulo)
{
    // The total comes from the print context each time the label prints, and it is also stored in
    // TextoTotalPaginas.
    rotulo->onPrint = [](ReportItem &, QString &texto, const ReportContext &contexto) {
        TextoTotalPaginas = TextoPaginas(contexto.pageCount);
        texto = TextoTotalPaginas;
    };
}

ReportItem *ValorNaColuna(ReportItem *item, qreal esquerda)
{
    // The right edge is kept and the left edge moved. For example, left 100 and width 50 moved to
    // 120 gives width 30, still ending at 150.
    const qreal direita = item->left + item->width;
    item->left = esquerda;
    item->width = direita - esquerda;
    item->shrinkToFit = true;
    return item;
}

void ColunasDeValores(const QList<ReportItem *> &valores, qreal inicio)
{
    // Each value starts one gap after the previous value's original right edge, and the first
    // starts one gap after inicio.
    qreal antes = inicio;
    for (ReportItem *v : valores) {
        const qreal direita = v->left + v->width;
        ValorNaColuna(v, antes + EspacoEntreValores);
        antes = direita;
    }
}

qreal FimDoTexto(const ReportItem *item)
{
    const qreal largura = ReportMetrics::textWidth(item->font, item->text);
    // Right-aligned text ends at the item's right edge, and other text ends its width after the
    // left edge. Centred text ends halfway: with left 10, width 100 and text 40, it ends at 10 +
    // 70 = 80.
    if (item->alignment & Qt::AlignRight)
        return item->left + item->width;
    if (item->alignment & Qt::AlignHCenter)
        return item->left + (item->width + largura) / 2;
    return item->left + largura;
}

void ValorAposLegenda(ReportItem *valor, const ReportItem *legenda, qreal fim)
{
    // The value only moves right, never left, so that it clears the caption's text by two gaps.
    valor->left = qMax(valor->left, FimDoTexto(legenda) + 2 * EspacoEntreValores);
    valor->width = fim - valor->left;
    valor->shrinkToFit = true;
}

void TextoAntesDe(ReportItem *texto, const ReportItem *seguinte, qreal inicio)
{
    const qreal branco = ReportMetrics::textWidth(texto->font, QStringLiteral(" "));
    const qreal fim = seguinte->left - branco;
    const qreal largura = ReportMetrics::textWidth(texto->font, texto->text);
    // Text that already ends a space before the next item is left as it is.
    if (texto->left + largura <= fim)
        return;
    // Otherwise it moves left to end a space before the next item, but not past inicio. If it
    // still does not fit there, it is narrowed and shrunk.
    texto->left = qMax(inicio, fim - largura);
    if (texto->left + largura > fim) {
        texto->width = fim - texto->left;
        texto->shrinkToFit = true;
    }
}

namespace {

// The lowest end of the texts of a band that start above a rule's line
// (linha), the band's top being at topo from the rule's band; fundo when none
// goes lower.
qreal FundoDosTextos(const ReportBand *banda, qreal topo, qreal linha, qreal fundo)
{
    for (const auto &item : banda->items())
        if (item->isText() && item->visible && topo + item->top < linha)
            fundo = qMax(fundo, topo + item->top
                                    + (item->height > 0 ? item->height : ReportMetrics::lineHeight(item->font)));
    return fundo;
}

// The rule goes down to just under fundo when that is below its line, never
// over the next band.
void DesceRegra(const ReportBand *banda, ReportItem *regra, qreal linha, qreal fundo)
{
    // The target is just under the text plus half the pen. It is capped at half a pen above the
    // band's bottom, so the stroke stays inside the band.
    const qreal abaixo = qMin(fundo + EspacoSobTexto + regra->penWidth / 2, banda->height - regra->penWidth / 2);
    // The rule only ever moves down. Height 0 makes it a flat line at its new top.
    if (abaixo > linha) {
        regra->top = abaixo;
        regra->height = 0;
    }
}

} // namespace

void RegraSobTextos(const ReportBand *banda, ReportItem *regra)
{
    const qreal linha = horizontalLineY(*regra, banda->height);
    // fundo starts at the line less the gap and half the pen. With no lower text, abaixo then
    // equals linha and the rule stays where it is.
    const qreal livre = linha - regra->penWidth / 2 - EspacoSobTexto;
    DesceRegra(banda, regra, linha, FundoDosTextos(banda, 0, linha, livre));
}

void RegraSobBandaAcima(const ReportBand *acima, const ReportBand *banda, ReportItem *regra)
{
    const qreal linha = horizontalLineY(*regra, banda->height);
    const qreal livre = linha - regra->penWidth / 2 - EspacoSobTexto;
    // The items of the band above sit at minus that band's height in this band's coordinates. So
    // only the items that reach below the rule's line can push it down.
    DesceRegra(banda, regra, linha, FundoDosTextos(acima, -acima->height, linha, livre));
}
