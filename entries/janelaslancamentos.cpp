/*
 * Registers two window factories by name, the entry form and the OFX import window. It also hands
 * the entry form the picture-linking window's opener, which the form uses to open an entry's
 * images.
 */
#include "entries/janelaslancamentos.h"

#include "entries/frmimportacaoofx.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/frmvinculaimagenslancamento.h"

void RegistraJanelasLancamentos(const RegistraJanela &registra)
{
    registra(QStringLiteral("Movimento3"), [](QWidget *principal) -> QDialog * {
        auto *janela = new TfrmMovimentoCadastra(principal);
        const QRect r = principal->frameGeometry();
        // Subtracting half the form's size from the main frame's centre puts the two centres
        // together; for example, a 400×300 form moves 200 left and 150 up.
        janela->move(r.center() - QPoint(janela->width() / 2, janela->height() / 2));
        return janela;
    });
    // The entry form's Imagens button, popup item and image cell.
    TfrmMovimentoCadastra::DefineAberturaImagens(&TfrmVinculaImagensLancamento::AbreDoCadastro);
    registra(QStringLiteral("ConciliaoBancriaImportaoArquivoOFX1"), [](QWidget *principal) -> QDialog * {
        return new TfrmImportacaoOFX(principal);
    });
}
