#pragma once

// A window of the receipts shown and made active for a test case, and
// deleted with the object.

#include <QApplication>
#include <QPointer>
#include <QTest>

template <class Tela>
struct JanelaAtiva
{
    QPointer<Tela> f;
    // nome: what the warning calls the window when it does not become active.
    JanelaAtiva(Tela *janela, const char *nome) : f(janela)
    {
        f->show();
        QApplication::setActiveWindow(f);
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            qWarning("the %s did not become active", nome);
    }
    ~JanelaAtiva() { delete f.data(); }
    JanelaAtiva(const JanelaAtiva &) = delete;
    JanelaAtiva &operator=(const JanelaAtiva &) = delete;
    Tela *operator->() const { return f; }
};
