/*
 * Registers the menu items of the registers, the settings and the tools with a callback the
 * start-up supplies. Register items open their window themselves and return null, so the main
 * window has nothing to show or delete. The other items hand back a new dialog, which the main
 * window shows and then deletes.
 */
#include "core/registrojanelas.h"

#include "core/frmbackup.h"
#include "core/frmcadastro.h"
#include "core/frmconfiguracoes.h"
#include "core/frmcorrigesequencial.h"
#include "core/frmsuportetecnico.h"

void RegistraJanelasCore(const RegistraJanela &registra)
{
    // Makes one factory per register type and captures the type by value, so each menu item keeps
    // its own type.
    const auto cadastro = [](TipoCadastro tipo) {
        return [tipo](QWidget *principal) -> QDialog * {
            AbreCadastro(tipo, principal, true);
            // Returning null tells the main window that the item has already shown its window.
            return nullptr;
        };
    };
    registra(QStringLiteral("Contas1"), cadastro(TipoCadastro::Conta));
    registra(QStringLiteral("Categorias1"), cadastro(TipoCadastro::Categoria));
    registra(QStringLiteral("SubCategorias"), cadastro(TipoCadastro::SubCategoria));
    // The settings and the tools: the main window shows them modally and
    // deletes them when they are left.
    registra(QStringLiteral("Configuracoes"), [](QWidget *principal) -> QDialog * {
        // The main window takes the new dialog, shows it and deletes it afterwards.
        return new TfrmConfiguracoes(principal);
    });
    registra(QStringLiteral("CorrigeSequencial1"), [](QWidget *principal) -> QDialog * {
        return new TfrmCorrigeSequencial(principal);
    });
    registra(QStringLiteral("Backup1"), [](QWidget *principal) -> QDialog * {
        return new TfrmBackup(principal);
    });
    registra(QStringLiteral("MensagensDoUsurario"), [](QWidget *principal) -> QDialog * {
        return new TfrmSuporteTecnico(principal);
    });
}
