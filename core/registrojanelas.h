#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// How a folder's window library hands its windows to the start-up: the
// window of a main-window menu item ("Contas1", "Recibo1", ...) is made each
// time the item is chosen; the main window shows it modally and deletes it
// after (null: the item showed what it opens itself).
using FabricaJanela = std::function<QDialog *(QWidget *principal)>;
using RegistraJanela = std::function<void(const QString &itemMenu, FabricaJanela fabrica)>;

// The registers, the settings and the tools.
void RegistraJanelasCore(const RegistraJanela &registra);
