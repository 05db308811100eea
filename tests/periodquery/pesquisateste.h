#pragma once

#include "core/frmpesquisa.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>

#include <functional>

// What a lookup dialog showed and what was picked in it.
struct EscolhaNaPesquisa
{
    QString titulo;
    QString escolhido;
};

// Runs abre (a click that opens the lookup dialog modally) and, once the
// dialog shows, picks its second row as a double click does.
inline EscolhaNaPesquisa EscolheSegundaLinhaDaPesquisa(const std::function<void()> &abre)
{
    EscolhaNaPesquisa r;
    QTimer escolhe;
    QObject::connect(&escolhe, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<TfrmPesquisa *>(w); p && p->isVisible()) {
                escolhe.stop();
                r.titulo = p->windowTitle();
                const QModelIndex i = p->dbg_Pesquisa->model()->index(1, 0);
                r.escolhido = i.data().toString().trimmed();
                p->dbg_Pesquisa->setCurrentIndex(i);
                p->dbg_PesquisaDblClick();
            }
    });
    escolhe.start(20);
    abre();
    return r;
}
