#pragma once

// Message boxes answered by script, each shown as a window that takes the
// activation as a real box does under a window manager: the window that
// asked gets it back only when the test gives it back. Records the texts
// shown, and "not active" when a box could not take the activation.

#include "core/caixamensagem.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

struct CaixaQueAtiva
{
    explicit CaixaQueAtiva(int resposta)
    {
        DefineRoteiroCaixaMensagem([this, resposta](const ChamadaCaixaMensagem &c) {
            textos << c.texto;
            QWidget caixa;
            caixa.show();
            QApplication::setActiveWindow(&caixa);
            if (!QTest::qWaitForWindowActive(&caixa))
                textos << QStringLiteral("not active");
            caixa.close();
            return resposta;
        });
    }
    ~CaixaQueAtiva() { DefineRoteiroCaixaMensagem({}); }
    CaixaQueAtiva(const CaixaQueAtiva &) = delete;
    CaixaQueAtiva &operator=(const CaixaQueAtiva &) = delete;

    QStringList textos;
};
