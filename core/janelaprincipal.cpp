#include "core/janelaprincipal.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> &principal()
{
    static QPointer<QWidget> janela;
    return janela;
}
} // namespace

void DefineJanelaPrincipal(QWidget *janela)
{
    principal() = janela;
}

QWidget *JanelaPrincipal()
{
    return principal();
}

void HabilitaBotaoPrincipal(const QString &botao)
{
    if (!principal())
        return;
    if (auto *b = principal()->findChild<QAbstractButton *>(botao))
        b->setEnabled(true);
}
