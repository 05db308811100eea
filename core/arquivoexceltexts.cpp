/*
 * Holds the five-language message texts of the spreadsheet file choice, in the column order the
 * header gives. A "\r" marks a line break that TextoTela turns into a real one. A "%1" is filled
 * by the caller with arg.
 */
#include "core/arquivoexceltexts.h"

namespace ArquivoExcelTexts {

// Shown through recusa when the dialog is cancelled; it has no placeholder.
const TextoIdiomas MensagemCancelada = {
    "Exportação para Excel Cancelada",
    "Export to Excel Canceled",
    "Exportación a Excel Cancelada",
    "Exporter vers Excel Annulé",
    "Esporta in Excel Annullato",
};

// Each language's text breaks into three lines.
const TextoIdiomas MensagemSemExtensao = {
    "O Arquivo Selecionado não\rContém a Extensão .XLS.\rExportação para Excel Cancelada",
    "The Selected File does not\rContain the .XLS Extension.\rExport to Excel Canceled",
    "El Archivo Seleccionado no\rContiene la Extensión .XLS.\rExportación a Excel Cancelada",
    "Le Fichier Sélectionné\rne Contient pas l´Extension .XLS.\rExporter vers Excel Annulé",
    "Il File Selezionato non\rContiene l´Estensione .XLS.\rEsporta in Excel Annullato",
};

// %1: the file name without folder, in upper case.
const TextoIdiomas MensagemAberto = {
    "Arquivo %1\rEstá Aberto",
    "%1 File\rIs Open",
    "El Archivo %1\rEstá Abierto",
    "Le Fichier Est Ouvert\r%1",
    "Il file è Aperto\r%1",
};

// %1: the file name without folder.
const TextoIdiomas PerguntaSubstituir = {
    "O Arquivo %1 Já Existe.\rDeseja Substituí-lo?",
    "The File %1 Already Exists.\rDo You Want to Replace It?",
    "El Archivo %1 Ya Existe.\r¿Desea Reemplazarlo?",
    "Le Fichier %1 Existe Déjà.\rVoulez-vous le Remplacer?",
    "Il File %1 Esiste Già.\rVuole Sostituirlo?",
};

// %1: the full path of the file.
const TextoIdiomas MensagemGravadoEm = {
    "Arquivo Gravado em\r%1",
    "File Written to\r%1",
    "Archivo Guardado en\r%1",
    "Fichier Enregistré dans\r%1",
    "File Salvato in\r%1",
};

} // namespace ArquivoExcelTexts
