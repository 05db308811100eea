/*
 * Holds the five-language texts of the backup window. The controls table is applied by object
 * name. The three messages report success, a missing folder, or a failed copy followed by its
 * reason.
 */
#include "core/backuptexts.h"

namespace BackupTexts {

// The first row has the window's own name, so AplicaTextos sets the window title from it. A
// control can appear twice, once for its caption and once for its hint. The "&" in "&Sair" makes
// the following letter the button's keyboard mnemonic.
const QList<TextoControle> Controles = {
    {"frmBackup", TextoControle::Legenda, {"Backup", "Backup", "Copia de Seguridad", "Sauvegarde", "Backup"}},
    {"lbl_LocalBackup", TextoControle::Legenda,
     {"Local do Backup (Definido em Ferramentas/Configurações/Local Backup)",
      "Location (Defined in Tools / Settings / Local Backup)",
      "Ubicación de la Copia de Seguridad (Definido en Herramientas / Configuraciones )",
      "Emplacement (Défini dans Outils / Paramètres / Sauvegarde Locale)",
      "Backup locale (Definiti Strumenti  / Impostazioni / Backup Locale)"}},
    {"edt_LocalBackup", TextoControle::Dica,
     {"Define o local onde deverá ser feito o Backup", "Defines where Backup should be done",
      "Define dónde debe realizarse la copia de seguridad", "Définit où la sauvegarde doit être effectuée",
      "Definisce la posizione in cui dovrebbe essere fatto il backup"}},
    {"sbt_FazerBackup", TextoControle::Legenda,
     {"Fazer Backup", "Do backup", "Hacer Copia de Seguridad", "Sauvegarde", "Eseguire il Backup"}},
    {"sbt_FazerBackup", TextoControle::Dica,
     {"Faz o backup no local definido", "Makes the Backup Process in the Defined Location",
      "Realiza el proceso de copia de seguridad en la ubicación definida",
      "Rend le processus de sauvegarde dans l´emplacement défini", "Eseguire il backup su locale definito"}},
    {"sbt_BackupSair", TextoControle::Legenda, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
    {"sbt_BackupSair", TextoControle::Dica,
     {"Sai da tela de backup", "Exits the Backup screen", "Salir de la pantalla", "Quitte l´écran des paramètres",
      "Esce dalla schermata"}},
};

// Each text is a single line.
const TextoIdiomas Sucesso{"Backup Feito Com Sucesso", "Backup Success", "Copia de seguridad hecha con éxito",
                           "Succès de sauvegarde", "Backup eseguita con successo"};
const TextoIdiomas PastaInexistente{"Local para fazer Backup Não Existe", "Backup Location Does Not Exist",
                                    "La Ubicación de Copia de Seguridad No Existe",
                                    "L´emplacement de la sauvegarde n´existe pas", "Backup locale di non ci"};
// The trailing "\r" puts the reason appended after it on a line of its own.
const TextoIdiomas Falhou{"Backup Não Foi Feito\rO backup anterior foi mantido.\r",
                          "Backup Failed\rThe previous backup was kept.\r",
                          "La Copia de Seguridad No Se Hizo\rSe mantuvo la copia anterior.\r",
                          "La Sauvegarde a Échoué\rLa sauvegarde précédente a été conservée.\r",
                          "Backup Non Eseguito\rIl backup precedente è stato mantenuto.\r"};

} // namespace BackupTexts
