#pragma once

// The cursor over the whole program as a test sees it, and message boxes
// that note it when they are asked for.

#include "core/caixamensagem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QStringList>

// The shape of the cursor set over the whole program; -1 for the default.
inline int CursorDoPrograma()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? int(c->shape()) : -1;
}

// Boxes answered OK, each noting its text and the program's cursor when it
// was asked for. The real box comes back when the object goes.
struct CaixaQueVeOCursor
{
    CaixaQueVeOCursor()
    {
        DefineRoteiroCaixaMensagem([this](const ChamadaCaixaMensagem &c) {
            textos << c.texto;
            cursores << CursorDoPrograma();
            return 1;
        });
    }
    ~CaixaQueVeOCursor() { DefineRoteiroCaixaMensagem({}); }
    CaixaQueVeOCursor(const CaixaQueVeOCursor &) = delete;
    CaixaQueVeOCursor &operator=(const CaixaQueVeOCursor &) = delete;

    QStringList textos;
    QList<int> cursores;
};
