/*
 * Turns the texts' "\r" line breaks into what widgets show. It puts each window's caption, tooltip
 * or title text, chosen by the widget's type, on controls that it finds by object name. It spaces
 * the lines of several-line labels by the height their glyphs measure. It places controls by a
 * per-language column of positions.
 */
#include "core/aplicatextos.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

QString TextoTela(const QString &texto)
{
    QString t = texto;
    // "\r\n" is replaced first so that the pair becomes one break, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TituloTela(const QString &texto)
{
    // A run of breaks with the blanks around it is matched as a whole, so "A \r\r B" becomes "A
    // B".
    static const QRegularExpression quebra(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
    QString t = texto;
    t.replace(quebra, QStringLiteral(" "));
    return t;
}

void TextoEntrelinhado(QLabel *rotulo, const QString &texto)
{
    const QStringList linhas = TextoTela(texto).split(QLatin1Char('\n'));
    const QFontMetrics fm(rotulo->font());
    // tightBoundingRect is relative to the baseline, with negative tops. For example, an upper
    // bottom of 3 and a lower top of -14 give a step of 3 + 14 + 2 = 19, used if it exceeds the
    // font height. An empty line on either side of a pair is skipped.
    int passo = fm.height();
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
        const QRect acima = fm.tightBoundingRect(linhas[i]);
        const QRect abaixo = fm.tightBoundingRect(linhas[i + 1]);
        if (!acima.isEmpty() && !abaixo.isEmpty())
            passo = qMax(passo, acima.bottom() - abaixo.top() + 2);
    }
    // One paragraph a line, each as high as the step; an empty line keeps
    // its place with a blank.
    QString html;
    for (const QString &linha : linhas)
        html += QStringLiteral("<p style=\"margin:0; white-space:pre; line-height:%1px; "
                               "-qt-line-height-type:fixed\">%2</p>")
                    .arg(passo)
                    .arg(linha.isEmpty() ? QStringLiteral("&nbsp;") : linha.toHtmlEscaped());
    rotulo->setTextFormat(Qt::RichText);
    rotulo->setText(html);
}

void AplicaTextos(QWidget *janela, const QList<TextoControle> &textos, const QString &idioma)
{
    for (const TextoControle &linha : textos) {
        const QString texto = linha.texto.em(idioma);
        // A null text leaves the control's current caption.
        if (texto.isNull())
            continue;
        const QString nome = QLatin1String(linha.controle);
        // The window itself is matched first, so its own row sets the title instead of searching
        // its children.
        QWidget *w = janela->objectName() == nome ? janela : janela->findChild<QWidget *>(nome);
        if (!w)
            continue;
        // Hints are tested before the title, so a hint row named after the window sets its
        // tooltip. Widgets that are not buttons, group boxes or labels get no caption.
        if (linha.tipo == TextoControle::Dica) {
            w->setToolTip(TextoTela(texto));
        } else if (w == janela) {
            w->setWindowTitle(TituloTela(texto));
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->setText(texto);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            g->setTitle(texto);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            l->setText(TextoTela(texto));
        }
    }
}

void AplicaPosicoes(QWidget *janela, const QList<PosicaoControle> &posicoes, const QString &idioma)
{
    // A language outside the table gives a negative index, and column 0 is used.
    const int i = qMax(0, IndiceIdioma(idioma));
    for (const PosicaoControle &p : posicoes) {
        QWidget *w = janela->findChild<QWidget *>(QLatin1String(p.controle));
        if (!w)
            continue;
        // A negative entry falls back to column 0. If that is negative too, the x position or the
        // width stays as it is.
        const int esquerda = p.esquerda[i] >= 0 ? p.esquerda[i] : p.esquerda[0];
        const int largura = p.largura[i] >= 0 ? p.largura[i] : p.largura[0];
        w->move(esquerda >= 0 ? esquerda : w->x(), w->y());
        if (largura >= 0)
            w->resize(largura, w->height());
    }
}
