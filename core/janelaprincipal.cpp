/*
 * Keeps the registered main window and lets other windows act on its parts by object name. A
 * window or child that is missing makes each helper do nothing and return false where it returns a
 * value.
 */
#include "core/janelaprincipal.h"

#include "core/direitos.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> &principal()
{
    // A QPointer becomes null when the window is destroyed, so the checks below never touch a
    // deleted window.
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
    // findChild looks through all descendants, not only direct children, for the first object with
    // that name.
    if (auto *b = principal()->findChild<QAbstractButton *>(botao))
        b->setEnabled(true);
}

void MostraImagemPrincipal(bool mostra)
{
    if (!principal())
        return;
    if (auto *imagem = principal()->findChild<QWidget *>(QStringLiteral("Image1")))
        imagem->setVisible(mostra);
}

void MoveMensagemSenha1(int deslocamento)
{
    if (!principal())
        return;
    if (auto *linha = principal()->findChild<QWidget *>(QStringLiteral("lbl_MensagemSenha1")))
        linha->move(linha->x(), linha->y() + deslocamento);
}

void MostraCorrigeSequencial(bool mostra)
{
    if (!principal())
        return;
    if (auto *item = principal()->findChild<QAction *>(QStringLiteral("CorrigeSequencial1"))) {
        item->setVisible(mostra);
        // The item can be shown yet stay disabled when the user lacks the right of that name.
        item->setEnabled(mostra && TemDireito(QStringLiteral("CorrigeSequencial1")));
    }
}

bool MensagemSenha1MostraSite()
{
    if (!principal())
        return false;
    const QWidget *linha = principal()->findChild<QWidget *>(QStringLiteral("lbl_MensagemSenha1"));
    // A line without the mostraSite property reads as false.
    return linha && linha->property("mostraSite").toBool();
}
