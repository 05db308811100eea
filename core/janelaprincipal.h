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

// Shows or hides the main window's picture Image1 (the tool windows hide it
// while they are open).
void MostraImagemPrincipal(bool mostra);

// Moves the first hint line lbl_MensagemSenha1 down by that many pixels (up
// for a negative value); the receipts window moves it back down by 15 when
// it is left.
void MoveMensagemSenha1(int deslocamento);

// Shows and enables, or hides and disables, the menu item "Corrigir
// Sequencial" (the settings window after a change of CORRIGE_SEQUENCIAL).
void MostraCorrigeSequencial(bool mostra);

// The first hint line shows the maker's web address (not a start hint).
bool MensagemSenha1MostraSite();
