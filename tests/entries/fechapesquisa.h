#pragma once

#include "core/frmpesquisa.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs abre (something that may open the lookup dialog modally) and leaves
// the dialog through its exit button once it shows; true when it showed.
inline bool FechaPesquisaAoAbrir(const std::function<void()> &abre)
{
    bool abriu = false;
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<TfrmPesquisa *>(w); p && p->isVisible()) {
                abriu = true;
                p->sbt_PesquisaNomeSairClick();
            }
    });
    fecha.start(20);
    abre();
    return abriu;
}
