/*
 * Fills the five-language texts of the image window and of the printout of one image. Each
 * TextoIdiomas value lists one text per language, in the P, I, E, F, T column order the header
 * names. The window's widget texts carry, in objeto, the name of the object they belong to. The
 * message and printout texts are plain values, and several of them are completed with a slot
 * number. The zoom hints have no language columns at all and read the same in every language.
 */
#include "entries/imagenstexts.h"

namespace ImagensTexts {

const TextoIdiomas Janela = {"Vincula Imagens ao Lançamento", "Linking Images to Transaction",
                             "Vincular Imágenes a la Transacción", "Lier des Images à la Transaction",
                             "Collega l´Immagini all´Operazione"};

// Eight entries in the order the header gives; the bound of 8 is also written in the header's
// declaration, so adding a button means changing both. In the captions an ampersand marks, as
// usual in Qt captions, the letter that becomes the keyboard shortcut, and only some languages
// carry one.
const Botao Botoes[8] = {
    {"sbt_ImagemIncluir", {"&Incluir", "New", "Nueva", "Inclure", "Nuova"},
     {"Inclui Imagem", "New image", "Nueva imagen", "Nueva image", "Nuova immagine"}},
    {"sbt_ImagemAlterar", {"Editar", "Edit", "Editar", "Changer", "Modifica"},
     {"Altera Imagem", "Edit image", "Editar imagen", "Changer image", "Modifica immagine"}},
    {"sbt_ImagemExcluir", {"&Excluir", "Delete", "Borrar", "Supprimer", "Elimina"},
     {"Exclui lançamento", "Delete image", "Borrar imagen", "Supprimer image", "Elimina immagine"}},
    {"sbt_ImagemCancelar", {"&Cancelar", "Cancel", "Cancelar", "Annuler", "Annula"},
     {"Cancela inclusão ou alteração da imagem", "Cancel edit or new image", "Cancelar editar o nueva imagen",
      "Annuler changer ou le nouveau image", "Annula nuova o modifica immagine"}},
    {"sbt_ImagemGravar", {"&Gravar", "Save", "Guardar", "Enregister", "Salva"},
     {"Grava Inclusão ou Alteração de Imagem", "Save edit or new image", "Guardar editar o nueva imagen",
      "Enregister changer ou le nouveau imagen", "Salva modifica o nuova operazione"}},
    {"sbt_ImagemImprimir", {"I&mprimir", "Print", "I&mprimir", "Imprimer", "Stampa"},
     {"Imprime Imagem", "Print image", "Imprimir imagen", "Imprimer l´image", "Stampa immagine"}},
    {"sbt_ImagemRecuperar", {"Recuperar Imagem", "Image Recover", "Recuperar Imagen", "Récupérer l´Image",
                             "Recupero di Immagine"},
     {"Salva imagem em arquivo com extensão JPG", "Save image to file with JPG extension",
      "Guardar la imagen en un archivo con extensión JPG", "Enregistré dans le fichier avec l´extension JPG",
      "Salvare file con estensione JPG"}},
    {"sbt_ImagemSair", {"&Sair", "Exit", "Salida", "Exit", "Esci"},
     {"Sai da tela de Vinculação de Imagens", "Exits the images screen", "Salir de la pantalla",
      "Quitte les écrans", "Esce dalla schermata"}},
};

// Both end in a space so that the slot number can be appended directly: Seletor for slot 3 in the
// P column gives "Imagem 3".
const TextoIdiomas Seletor = {"Imagem ", "Image ", "Imagen ", "Image ", "Immagine "};
const TextoIdiomas DicaSeletor = {"Seleciona a Imagem ", "Select image ", "Selecciona imagen ",
                                  "Sélectionnez l´image ", "Seleziona immagine "};
// The title over the current row's description, with the spaces part of the text: this one for an
// entry, the receipt one naming the payer.
const TextoIdiomas GrupoDescricaoLancamento = {
    " Descrição do Lançamento Atual ", " Description of the current transaction ",
    " Descripción de la transacción actual ", " Description de la transaction en cours ",
    " Descrizione dell´operazione corrente "};
const TextoIdiomas GrupoDescricaoRecibo = {" Recibo (Recebemos de) ", " Receipt (Received from) ",
                                           " Recibo (Recibí de) ", " Récépissé (Reçu de M) ",
                                           " Ricevuta (Ricevuto da) "};
// Title and hint of the note field; the note it takes is cut at TamanhoNota (100) characters when
// stored.
const TextoIdiomas GrupoObservacao = {" Observação Imagem ", "Image Note", "Observación Imagen",
                                      " Commentaire Image ", " Commento Immagine "};
const TextoIdiomas DicaObservacao = {"Digite uma observação para a imagem", "Type a note for image",
                                     "Introduzca una observación para la imagen", "Tapez une note pour l´image",
                                     "Digitare una nota per un´immagine"};

// Nine entries: the standard size, then the vertical pan buttons from top to bottom (jump to top,
// step up, step down, jump to bottom), then the horizontal ones from left to right in the same
// pattern.
const Dica DicasVisor[9] = {
    {"bbt_TamanhoOriginal",
     {"Volta ao tamanho original da imagem", "Returns to the original image size",
      "Vuelve al tamaño de imagen original", "Retourne à la taille d´image d´origine",
      "Ritorna alla dimensione originale dell´immagine"}},
    {"bbt_DeslocamentoCimaMaximo",
     {"Vai ao início da Imagem", "Go to the top of the Image", "Ir al inicio de la imagen",
      "Aller au début de l´image", "Vai all´inizio dell´immagine"}},
    {"bbt_DeslocamentoCima",
     {"Move imagem para cima", "Move image up", "Mueve la imagen hacia arriba", "Déplacer l´image vers le haut",
      "Sposta l´immagine in alto"}},
    {"bbt_DeslocamentoBaixo",
     {"Move imagem para baixo", "Move image down", "Mueve la imagen hacia abajo", "Déplacer limage vers le bas",
      "Sposta l´immagine in basso"}},
    {"bbt_DeslocamentoBaixoMaximo",
     {"Vai ao fim da imagem", "Go to bottom of image", "Ir al final de la imagen", "Aller en bas de l´image",
      "Vai in fondo all´immagine"}},
    {"bbt_DeslocamentoEsquerdaMaximo",
     {"Vai ao lado esquerdo da imagem", "Go to the left side of the image", "Ir al lado izquierdo de la imagen",
      "Allez sur le côté gauche de l´image", "Vai sul lato sinistro dell´immagine"}},
    {"bbt_DeslocamentoEsquerda",
     {"Move imagem à esquerda", "Move image left", "Mover imagen a la izquierda",
      "Déplacer l´image vers la gauche", "Sposta l´immagine a sinistra"}},
    {"bbt_DeslocamentoDireita",
     {"Move imagem à direita", "Move image right", "Mover imagen a la derecha", "Déplacer l´image vers la droite",
      "Sposta l´immagine a destra"}},
    {"bbt_DeslocamentoDireitaMaximo",
     {"Vai ao lado direito da imagem", "Go to the right side of the image", "Ir al lado derecho de la imagen",
      "Allez à droite de l´image", "Vai sul lato destro dell´immagine"}},
};
// Plain strings, not per language.
const char *const DicaZoomMenos = "Zoom - ";
const char *const DicaZoomMais = "Zoom + ";

// Completed with the slot and " ?": in the P column, slot 2 reads "Confirma a Exclusão\rImagem 2
// ?", with \r between its two parts.
const TextoIdiomas ConfirmaExclusao = {"Confirma a Exclusão\rImagem ", "Confirm Deletion\rImage ",
                                       "Confirmar Eliminación\rImagen ", "Confirme la Suppression\rImage ",
                                       "Conferma l´Eliminazione\rImmagine "};
// Multi-part messages in this file separate their parts with \r; among them, only
// ImagemGrandeDemais takes values through placeholders.
const TextoIdiomas ErroGravacao = {"Erro ao gravar o arquivo.\rTente Novamente.", "Error writing file.\rTry Again.",
                                   "Error al escribir el archivo.\rInténtalo de nuevo.",
                                   "Erreur lors de l´écriture du fichier.\rRéessayez.",
                                   "Errore durante la scrittura del file.\rRiprovare."};
const TextoIdiomas ErroRecuperacao = {
    "É necessário\rprivilégios de Administrador\rpara recuperar imagem.",
    "Administrator privileges required\rto recover image.",
    "Se requieren\rprivilegios de administrador\rpara recuperar imagen.",
    "Privilèges d´administrateur requis\rpour récupérer l´image.",
    "Sono richiesti\ri privilegi di amministratore\rper recuperare l´immagine."};
// Asks whether a change not yet stored should be saved.
const TextoIdiomas HouveMudanca = {"Houve Mudança\rDeseja Gravar ?", "There Was Change\rDo You Want to Save ?",
                                   "Ha Habido Cambios\rDesea Guardar ?",
                                   "Y at-il eu des Changements\rVeulent Enregistrement ?",
                                   "C´è Stato un Cambiamento\rSi Desidera Salvare ?"};
// The same five texts as ImportacaoOFXTexts::ArquivoInvalido, kept as a value of its own.
const TextoIdiomas ArquivoInvalido = {"Arquivo Inválido", "Invalid File", "Archivo No Válido", "Fichier Non Valide",
                                      "File Non Valido"};
// %1 x %2: the picture's size; %3: the most pixels taken, in millions.
const TextoIdiomas ImagemGrandeDemais = {"Imagem Muito Grande\r%1 x %2 pixels\r(máximo de %3 milhões de pixels)",
                                         "Picture Too Large\r%1 x %2 pixels\r(at most %3 million pixels)",
                                         "Imagen Demasiado Grande\r%1 x %2 píxeles\r(máximo de %3 millones de píxeles)",
                                         "Image Trop Grande\r%1 x %2 pixels\r(maximum %3 millions de pixels)",
                                         "Immagine Troppo Grande\r%1 x %2 pixel\r(massimo %3 milioni di pixel)"};

// The printout's label for an entry's description, without the padding spaces of the window's
// group title.
const TextoIdiomas ImpressaoDescricaoLancamento = {
    "Descrição do Lançamento Atual", "Description of the current transaction", "Descripción de la operación actual",
    "Description de lá transaction attuale", "Descrizione dell´operazione corrente"};
const TextoIdiomas ImpressaoDescricaoRecibo = {"Recibo (Recebemos de) ", "Receipt (Received from) ",
                                               "Recibo (Recibí de)", "Récépissé (Reçu de M)",
                                               "Ricevuta (Ricevuto da)"};
// The slot follows with no separator of its own: in the P column, slot 4 prints "Imagem 4".
const TextoIdiomas ImpressaoImagem = {"Imagem ", "Image", "Imagen", "Image", "Immagine"};
const TextoIdiomas ImpressaoObservacao = {"Observação da Imagem", "Note Image", "Observación Imagen",
                                          "Commentaire Image", "Commento Immagine"};

} // namespace ImagensTexts
