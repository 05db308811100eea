#pragma once

#include <QString>

class QWidget;

// The main window as the windows it opens see it: they live in libraries
// below the program, so they reach it through this registry instead of its
// class. The program registers its main window when it creates it.
void DefineJanelaPrincipal(QWidget *janela);
QWidget *JanelaPrincipal();

// Enables the main window's button of that object name again, as a window
// opened from it does when it is left; nothing without a main window.
void HabilitaBotaoPrincipal(const QString &botao);
