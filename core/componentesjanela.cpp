#include "core/componentesjanela.h"

#include <QLabel>
#include <QToolButton>

QToolButton *BotaoBarra(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x, int largura,
                        int altura)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(18, 18));
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, 2, largura, altura);
    return b;
}

QToolButton *BotaoPequeno(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setIcon(pai->style()->standardIcon(icone));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *Rotulo(QWidget *pai, const char *objeto, int x, int y, int largura, int altura)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(objeto));
    l->setGeometry(x, y, largura, altura);
    return l;
}
