#pragma once

// Where the texts of a laid-out report page show, and the texts that run
// over one another, over a picture or past the band's right edge.

#include "platform/report/reportmetrics.h"
#include "platform/report/reportpage.h"

#include <QRectF>
#include <QStringList>

namespace TintaRelatorio {

// The ink of a text: its shown characters (blanks that pad it take no
// room) by its box and alignment, one line of its font high.
inline QRectF Tinta(const ReportPrimitive &p)
{
    const QString texto = p.text.trimmed();
    const qreal largura = ReportMetrics::textWidth(p.font, texto);
    const qreal altura = ReportMetrics::lineHeight(p.font);
    qreal esquerda = p.rect.left() + ReportMetrics::textWidth(p.font, p.text.left(p.text.indexOf(texto)));
    if (p.alignment & Qt::AlignRight) {
        const qsizetype fim = p.text.lastIndexOf(texto) + texto.size();
        esquerda = p.rect.right() - ReportMetrics::textWidth(p.font, p.text.mid(fim)) - largura;
    } else if (p.alignment & Qt::AlignHCenter) {
        esquerda = p.rect.center().x() - ReportMetrics::textWidth(p.font, p.text) / 2
                   + ReportMetrics::textWidth(p.font, p.text.left(p.text.indexOf(texto)));
    }
    return QRectF(esquerda, p.rect.top(), largura, altura);
}

// The faults of a page, among the named items (all texts and pictures when
// none are named): two texts, or a text and a picture, that cover one
// another, and texts that end past the right edge of the bands (direita,
// in the page's units).
inline QStringList Sobreposicoes(const ReportPage &pagina, qreal direita, const QStringList &nomes = {})
{
    struct Peca
    {
        const ReportPrimitive *p;
        QRectF r;
    };
    QList<Peca> pecas;
    for (const ReportPrimitive &p : pagina.items) {
        if (!nomes.isEmpty() && !nomes.contains(p.name))
            continue;
        if (p.kind == ReportPrimitive::Text && !p.text.trimmed().isEmpty())
            pecas.append({&p, Tinta(p)});
        else if (p.kind == ReportPrimitive::Image)
            pecas.append({&p, p.rect});
    }
    QStringList falhas;
    for (const Peca &a : pecas)
        if (a.p->kind == ReportPrimitive::Text && a.r.right() > direita + 0.5)
            falhas << QStringLiteral("%1 \"%2\" ends at %3, past %4")
                          .arg(a.p->name, a.p->text)
                          .arg(a.r.right())
                          .arg(direita);
    for (int i = 0; i < pecas.size(); ++i)
        for (int j = i + 1; j < pecas.size(); ++j) {
            const Peca &a = pecas[i], &b = pecas[j];
            if (a.p->kind == ReportPrimitive::Image && b.p->kind == ReportPrimitive::Image)
                continue;
            const QRectF comum = a.r.intersected(b.r);
            if (comum.width() > 0.5 && comum.height() > 2)
                falhas << QStringLiteral("%1 \"%2\" and %3 \"%4\" overlap")
                              .arg(a.p->name, a.p->text, b.p->name, b.p->text);
        }
    return falhas;
}

} // namespace TintaRelatorio
