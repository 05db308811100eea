#include "core/componentesjanela.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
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

QTableView *GradeDados(QWidget *pai, const char *objeto, QAbstractItemModel *modelo,
                       QAbstractItemView::SelectionMode selecao)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(objeto));
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(selecao);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->verticalHeader()->setFixedWidth(12);
    g->horizontalHeader()->setHighlightSections(false);
    return g;
}

void Maiusculas(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo](const QString &t) {
        const QString m = t.toUpper();
        if (m == t)
            return;
        const int c = campo->cursorPosition();
        campo->setText(m.left(campo->maxLength()));
        campo->setCursorPosition(qMin(c, int(campo->text().size())));
    });
}

QLineEdit *CampoTexto(QWidget *pai, const char *objeto, int maximo, bool maiusculo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(objeto));
    e->setMaxLength(maximo);
    if (maiusculo)
        Maiusculas(e);
    return e;
}

bool SaiPeloBotao(QCloseEvent *evento, QAbstractButton *sair)
{
    if (!evento->spontaneous())
        return false;
    evento->ignore();
    // The exit closes the window itself, which it cannot do from inside
    // the close being refused here.
    if (sair && sair->isEnabled())
        QMetaObject::invokeMethod(sair, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
}

void FechaPopupsRestantes()
{
    QWidget *anterior = nullptr;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (popup == anterior)
            break;  // one that refuses to close
        anterior = popup;
        popup->close();
    }
}
