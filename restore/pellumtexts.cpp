/*
 * Holds every window and message text as a table of UTF-8 strings, one row per PellumText value
 * and one column per language. pellumLanguage turns a locale into a language letter. pellumText
 * turns an element and a letter into a row and a column index (through column) and returns that
 * cell as a QString. The two functions default differently: an unlisted locale gives English 'I',
 * while an unlisted letter gives the Portuguese column 0.
 */
#include "restore/pellumtexts.h"

#include <iterator>

namespace {

// One row per element, in the order of PellumText; columns P, I, E, F, T.
// The texts are kept as they were written, typos included.
const char *const Texts[][5] = {
    // Window caption
    {"Restaura Backup",
     "Backup Restore",
     "Restaurar Copia de Seguridad",
     "Restauration de Sauvegarde",
     "Ripristino del Backup"},
    // Source group
    {" Local de origem do arquivo MOVIMENTOCAIXA.FDB ",
     " Source location of the MOVIMENTOCAIXA.FDB file ",
     " Ubicación de origen del archivo MOVIMENTOCAIXA.FDB ",
     " Emplacement source du fichier MOVIMENTOCAIXA.FDB ",
     " Posizione di origine del file MOVIMENTOCAIXA.FDB "},
    // Source path hint
    {"Digite ou selecione o local de origem do arquivo MOVIMENTOCAIXA.FDB",
     "Type or select the source location of the MOVIMENTOCAIXA.FDB file",
     "Introduzca o seleccione la ubicación de origen del archivo MOVIMENTOCAIXA.FDB",
     "Tapez ou sélectionnez l´emplacement source du fichier MOVIMENTOCAIXA.FDB",
     "Digitare o selezionare il percorso di origine del file MOVIMENTOCAIXA.FDB"},
    // Source browse hint
    {"Escolha o local de origem do arquivo MOVIMENTOCAIXA.FDB",
     "Choose the source location of the MOVIMENTOCAIXA.FDB file",
     "Elija la ubicación de origen del archivo MOVIMENTOCAIXA.FDB",
     "Choisissez l´emplacement source du fichier MOVIMENTOCAIXA.FDB",
     "Scegli il percorso di origine del file MOVIMENTOCAIXA.FDB"},
    // Destination group
    {" Local de destino do arquivo MOVIMENTOCAIXA.FDB ",
     " Destination location of the MOVIMENTOCA0IXA.FDB file ",
     " Ubicación de destino del archivo MOVIMENTOCA0IXA.FDB ",
     " Emplacement de destination du fichier MOVIMENTOCAIXA.FDB ",
     " Posizione di destinazione del file MOVIMENTOCAIXA.FDB "},
    // Destination path hint
    {"Digite ou selecione o local de destino do arquivo MOVIMENTOCAIXA.FDB",
     "Type or select the destination location of the MOVIMENTOCAIXA.FDB file",
     "Introduzca o seleccione la ubicación de destino del archivo MOVIMENTOCAIXA.FDB",
     "Tapez ou sélectionnez l´emplacement de destination du fichier MOVIMENTOCAIXA.FDB",
     "Digitare o selezionare il percorso di destinazione del file MOVIMENTOCAIXA.FDB"},
    // Destination browse hint
    {"Escolha o local do destino do arquivo MOVIMENTOCAIXA.FDB",
     "Choose the destination location of the MOVIMENTOCAIXA.FDB file",
     "Elija la ubicación de destino del archivo MOVIMENTOCAIXA.FDB",
     "Choisissez l´emplacement de destination du fichier MOVIMENTOCAIXA.FDB",
     "Scegli il percorso di destinazione del file MOVIMENTOCAIXA.FDB"},
    // Restore button
    {"Restaurar Backup",
     "Backup Restore",
     "Restaurar",
     "Restauration",
     "Ripristina"},
    // Restore hint
    {"Restaura backup do local definido",
     "Restores backup from defined location",
     "Restaurar copia de seguridad desde la ubicación definida",
     "Restaurer la sauvegarde à partir d´un emplacement défini",
     "Ripristina il backup dalla posizione definita"},
    // Exit button
    {"&Sair",
     "Exit",
     "Salida",
     "Exit",
     "Esci"},
    // Exit hint
    {"Sai da tela de restauração do backup",
     "Exits the backup restore screen",
     "Salida de la pantalla de restauración de copia de seguridad",
     "Quitte l´écran de restauration de sauvegarde",
     "Esce dalla schermata di ripristino del backup"},
    // Warning line 1
    {"A T E N Ç Ã O !!!",
     "A T T E N T I O N !!!",
     "A T E N C I Ó N !!!",
     "A T T E N T I O N !!!",
     "A T T E N Z I O N E !!!"},
    // Warning line 2
    {"Tenha certeza que estão corretos os locais de origem e destino.",
     "Make sure the location of source and destination are correct.",
     "Asegúrese de que los lugares de origen y destino sean correctos.",
     "Les emplacements d´origine et de destination doivent être corrects.",
     "Il percorso di origine e destinazione devono essere corrette."},
    // Warning line 3
    {"Após a restauração, não será possível desfazê-la.",
     "After restoring, it will not be possible to undo it.",
     "Después de la restauración, no será posible deshacerla.",
     "Après la restauration, il ne sera pas possible de l´annuler.",
     "Dopo il restauro, non sarà possibile annullarlo."},
    // Check 1 fails
    {"Local de origem Inválido",
     "Invalid origin location",
     "Ubicación de origen inválido",
     "Emplacement source non valide",
     "Percorso d´origine non valido"},
    // Check 2 fails
    {"MOVIMENTOCAIXA.FDB\rnão encontrado\rno local de origem",
     "MOVIMENTOCAIXA.FDB\rnot found\rin the source location",
     "MOVIMENTOCAIXA.FDB\rno encontrado\ren la ubicación de origen",
     "MOVIMENTOCAIXA.FDB\rintrouvable à\rl´emplacement source",
     "MOVIMENTOCAIXA.FDB\rnon trovato nel\rl´percorso di origine"},
    // Check 3 fails
    {"Local de origem\rigual ao\rlocal de destino",
     "Origin Location\rsame as\rin the source location",
     "Ubicación de origen\rigual al\rubicación de destino",
     "Emplacement source\régal au \remplacement destination",
     "Percorso di origine\ruguale alla\rpercorso di destinazione"},
    // Check 4 fails
    {"Local de destino inválido",
     "Invalid destination location",
     "Ubicación de destino inválida",
     "Emplacement destination non valide",
     "Percorso di destinazione non valido"},
    // KRV is running
    {"O KRV será encerrado\rpara atualizar os dados.",
     "KRV will be closed\rto update data.",
     "KRV se cerrará\rpara actualizar los datos.",
     "KRV sera fermé\rpour mettre à jour les données.",
     "KRV verrà chiuso\rper aggiornare i dati."},
    // KRV did not close
    {"Não foi possível fechar\ro KRV automaticamente.\rFeche-o manualmente\rpor favor",
     "Não foi possível fechar\ro KRV automaticamente.\rFeche-o manualmente\rpor favor",
     "Não foi possível fechar\ro KRV automaticamente.\rFeche-o manualmente\rpor favor",
     "Não foi possível fechar\ro KRV automaticamente.\rFeche-o manualmente\rpor favor",
     "Não foi possível fechar\ro KRV automaticamente.\rFeche-o manualmente\rpor favor"},
    // Copy done
    {"Restauração do Backup\rfeita com sucesso",
     "Backup restore\rdone successfully",
     "Restauración de copia de seguridad\rrealizada correctamente",
     "Restauration de sauvegarde\reffectuée avec succès",
     "Ripristino del backup\reseguito correttamente"},
    // Copy failed
    {"Restauração do Backup não foi feita.\rTente novamente.",
     "Backup restore was not done.\rTry again.",
     "La restauración de la copia de seguridad\rno se realizó.\rInténtalo de nuevo.",
     "La restauration de la sauvegarde\rn´a pas été effectuée.\rVeuillez réessayer.",
     "Il restauro non è stato eseguito.\rPer favore riprova."},
};

// The row count follows from CopyFailed, so it stays right only while CopyFailed is the last
// enumerator of PellumText; an element added after it must take over this count.
constexpr int ElementCount = int(PellumText::CopyFailed) + 1;
// A row added to or removed from Texts without its enumerator, or the reverse, stops the build
// here instead of shifting every later text onto the wrong element.
static_assert(std::size(Texts) == ElementCount, "one row per element");

// Maps a language letter to its column in Texts; 'P' and every letter not listed, lower-case
// letters included, give column 0.
int column(QChar language)
{
    // Example: 'F' gives 3, the French column, so Caption reads "Restauration de Sauvegarde",
    // while 'f' gives 0 and the Portuguese caption.
    switch (language.unicode()) {
    case 'I': return 1;
    case 'E': return 2;
    case 'F': return 3;
    case 'T': return 4;
    // Portuguese has no case of its own: it is the design column and is reached through the
    // default.
    default: return 0;
    }
}

} // namespace

// Only the locale's language counts, never its country, so Brazilian and European Portuguese both
// give 'P' and every Spanish locale gives 'E'.
QChar pellumLanguage(const QLocale &locale)
{
    switch (locale.language()) {
    // Each letter returned here is one that column recognises, so a language taken from a locale
    // never lands on the Portuguese default by chance.
    case QLocale::Portuguese: return QLatin1Char('P');
    case QLocale::Spanish: return QLatin1Char('E');
    case QLocale::French: return QLatin1Char('F');
    case QLocale::Italian: return QLatin1Char('T');
    // Any other language, German or Japanese for example, gets English, and the letter 'I' is
    // column 1 in Texts.
    default: return QLatin1Char('I');
    }
}

// The element's enum value is the row and the letter's column is the column; neither is
// range-checked here, and the static_assert keeps the enum and the rows in step.
QString pellumText(PellumText element, QChar language)
{
    // Example: SourceNotFound is enumerator 15 and 'E' is column 2, which gives the Spanish
    // three-line message; fromUtf8 decodes its accented letters, and its \r are left for
    // pellumMessage to turn into breaks.
    return QString::fromUtf8(Texts[int(element)][column(language)]);
}
