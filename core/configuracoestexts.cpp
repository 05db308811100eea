/*
 * Holds the settings window's texts in five languages, each set in the same order: Portuguese,
 * English, Spanish, French, Italian. Controles pairs an object name and a kind with its five
 * texts. The standalone TextoIdiomas constants hold the window's messages, the debit/credit and
 * yes/no words, the names of the languages and the names that GravaIdioma gives the reserved rows
 * of code 0 through em(idioma). Macros share the texts that several controls repeat.
 */
#include "core/configuracoestexts.h"

namespace ConfiguracoesTexts {

namespace {
// Short aliases that keep each table row brief: L stands for the Legenda kind.
constexpr TextoControle::Tipo L = TextoControle::Legenda;
// D stands for the Dica kind. In the table, the D rows hold a sentence describing the control, and
// the L rows its caption.
constexpr TextoControle::Tipo D = TextoControle::Dica;

// Unlike the constants, these macros are not held by the unnamed namespace: having no #undef, they
// stay defined to the end of this file. Each expands to a braced list of five texts. This one is
// the caption of the five Voltar radio buttons.
#define VOLTAR_L {"Voltar configuração inicial", "Back to initial setting", "Volver a la configuración inicial", \
                  "Retour au paramètre initial", "Ritorna all´impostazione iniziale"}
// The Dica shared by the Voltar buttons of the three query settings:
// MovimentoEfetivacaoPrevistoRealizado, ConsiderarFiltros and ComSaldoAnterior.
#define VOLTAR_CONSULTA {"Volta configuração inicial se foi alterada para a próxima consulta", \
                         "Returns to the initial setting, if changed, for the next query", \
                         "Vuelve a la configuración inicial, si se cambió, para la próxima consulta", \
                         "Revient au paramètre initial, s´il a été modifié, pour la prochaine consultation", \
                         "Ritorna all´impostazione iniziale, se modificata, per la prossima consultazione"}
// The Dica of the Voltar buttons of DebCred and Baixar, which speaks of the next new entry rather
// than the next query.
#define VOLTAR_INCLUSAO {"Volta configuração inicial se foi alterada para a próxima inclusão", \
                         "Returns to the initial setting, if changed, for the next new entry", \
                         "Vuelve a la configuración inicial, si se cambió, para la próxima inclusión", \
                         "Revient au paramètre initial, s´il a été modifié, pour la prochaine saisie", \
                         "Ritorna all´impostazione iniziale, se modificata, per il prossimo inserimento"}
// The caption of the five Manter radio buttons, the counterpart of VOLTAR_L.
#define MANTER_L {"Manter a configuração caso tenha sido alterada", "Keep the setting if it was changed", \
                  "Mantener la configuración si se ha cambiado", "Garder le paramètre s´il a été modifié", \
                  "Mantenere l´impostazione se è stata modificata"}
// The Dica of the Manter buttons that point to the next query, in the same wording pattern as
// VOLTAR_CONSULTA.
#define MANTER_CONSULTA {"Mantém configuração alterada para a próxima consulta", \
                         "Keeps the changed setting for the next query", \
                         "Mantiene la configuración cambiada para la próxima consulta", \
                         "Garde le paramètre modifié pour la prochaine consultation", \
                         "Mantiene l´impostazione modificata per la prossima consultazione"}
// The Dica of the Manter button of DebCred, in the same wording pattern as VOLTAR_INCLUSAO.
#define MANTER_INCLUSAO {"Mantém configuração alterada para a próxima inclusão", \
                         "Keeps the changed setting for the next new entry", \
                         "Mantiene la configuración cambiada para la próxima inclusión", \
                         "Garde le paramètre modifié pour la prochaine saisie", \
                         "Mantiene l´impostazione modificata per il prossimo inserimento"}
// The caption of lbl_Apos1 to lbl_Apos3. Every language's text ends in a blank.
#define APOS_CONSULTA {"Após primeira consulta sem sair da tela ", "After the first query without leaving the screen ", \
                       "Después de la primera consulta sin salir de la pantalla ", \
                       "Après la première consultation sans quitter l´écran ", \
                       "Dopo la prima consultazione senza uscire dalla schermata "}
// The caption of lbl_Apos4 and lbl_Apos5, also ending in a blank in every language.
#define APOS_INCLUSAO {"Após primeira inclusão sem sair da tela ", "After the first new entry without leaving the screen ", \
                       "Después de la primera inclusión sin salir de la pantalla ", \
                       "Après la première saisie sans quitter l´écran ", \
                       "Dopo il primo inserimento senza uscire dalla schermata "}
} // namespace

// One row per control and kind, so a control with both a caption and a Dica, such as
// sbt_ConfiguracaoGravar, appears twice. Some controls have only a Dica (edt_Nome, the sbt_Idioma
// buttons), the labels only a caption. In Qt an ampersand marks the next letter as a mnemonic, and
// only the Portuguese captions of Gravar and Sair carry one. Several group box captions are padded
// with blanks.
const QList<TextoControle> Controles = {
    {"frmConfiguracoes", L, {"Configurações", "Settings", "Configuraciones", "Paramètres", "Impostazioni"}},
    {"sbt_ConfiguracaoGravar", L, {"&Gravar", "Save", "Guardar", "Enregister", "Salva"}},
    {"sbt_ConfiguracaoGravar", D, {"Grava Opções das Configurações", "Saves the settings", "Guarda la configuración",
                                   "Enregistre les paramètres", "Salva le impostazioni"}},
    {"sbt_VerificaUltimaConfiguracaoSalva", L,
     {"Voltar Última Configuração Salva", "Back last Saved Setting", "Volver atrás Configuración Guardada",
      "Retour au Dernier Paramètre Enregistré", "Ritorna l´Ultima Impostazioni Salvata"}},
    {"sbt_VerificaUltimaConfiguracaoSalva", D,
     {"Voltar Última Configuração Salva", "Back last Saved Setting", "Volver atrás Configuración Guardada",
      "Retour au Dernier Paramètre Enregistré", "Ritorna l´Ultima Impostazioni Salvata"}},
    {"sbt_ConfiguracaoSair", L, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
    {"sbt_ConfiguracaoSair", D, {"Sai da tela de configurações", "Exits the settings screen",
                                 "Salir de la pantalla de configuraciones", "Quitte l´écran des paramètres",
                                 "Esce dalla schermata delle impostazioni"}},
    {"GroupBox6", L,
     {"  Configurações à serem impressas no cabeçalho dos relatórios, recibos e planilha do Excel ",
      " Settings To Be Printed on Report, Receipt and Excel Sheet Header ",
      " Configuración que se Imprimirá en el Encabezado de Informes, Recibos y Excel ",
      " Paramètres à Imprimer sur l´en-tête de Rapport, Récépissé et Excel",
      " Testo da Stampare Nei Report e l´Intestazione Ricevuta "}},
    {"lbl_NomeGestorEmpresa", L, {"Nome Pessoal ou Gestor ou Empresa", "Personal, Manager or Company Name",
                                  "Nombre Personal, del Gestor o de la Empresa", "Nom Personnel, du Gérant ou de l´Entreprise",
                                  "Nome Personale, del Gestore o dell´Azienda"}},
    {"edt_Nome", D, {"Digite aqui o que deverá ser impresso no cabeçalho dos relatórios",
                     "Type here what is to be printed on the report header",
                     "Escriba aquí lo que se imprimirá en el encabezado de los informes",
                     "Tapez ici ce qui doit être imprimé sur l´en-tête des rapports",
                     "Digitare qui il testo da stampare nell´intestazione dei report"}},
    {"lbl_AlturaLargura", L, {"Altura 85 x Largura 100", "Height 85 x Width 100", "Altura 85 x Ancho 100",
                              "Hauteur 85 x Largeur 100", "Altezza 85 x Larghezza 100"}},
    {"lbl_TiposImagem", L, {"Tipos (*.JPG, *.JPEG)", "Types (*.JPG, *.JPEG)", "Tipos (*.JPG, *.JPEG)",
                            "Types (*.JPG, *.JPEG)", "Tipi (*.JPG, *.JPEG)"}},
    {"btn_IncluirLogoMarca", L, {"Incluir Imagem", "Add Image", "Incluir Imagen", "Ajouter Image", "Includi Immagine"}},
    {"btn_IncluirLogoMarca", D, {"Inclui imagem que deverá ser impresso no cabeçalho dos relatórios",
                                 "Adds the image to be printed on the report header",
                                 "Incluye la imagen que se imprimirá en el encabezado de los informes",
                                 "Ajoute l´image à imprimer sur l´en-tête des rapports",
                                 "Include l´immagine da stampare nell´intestazione dei report"}},
    {"btn_VoltaUltimaImagemSalva", L, {"Voltar Última Imagem Salva", "Back Last Saved Image",
                                       "Volver Última Imagen Guardada", "Retour Dernière Image Enregistrée",
                                       "Ritorna Ultima Immagine Salvata"}},
    {"btn_VoltaUltimaImagemSalva", D, {"Volta Última imagem salva", "Back to the last saved image",
                                       "Vuelve a la última imagen guardada", "Revient à la dernière image enregistrée",
                                       "Ritorna all´ultima immagine salvata"}},
    {"btn_VoltaImagemPadrao", L, {"Voltar Imagem Padrão", "Back Default Image", "Volver Imagen Estándar",
                                  "Retour Image par Défaut", "Ritorna Immagine Predefinita"}},
    {"btn_VoltaImagemPadrao", D, {"Volta imagem original do software", "Back to the software´s original image",
                                  "Vuelve a la imagen original del software", "Revient à l´image d´origine du logiciel",
                                  "Ritorna all´immagine originale del software"}},
    {"gb_EmailUsuario", L, {"  Configuração E-mail Usuário  ", " User e-mail setup ",
                            " Configuración del Correo Eletronico del Usuario ",
                            " Configuration de l´E-mail de l´Utilisateur ", " Impostazione e-mail dell´utente "}},
    {"lbl_EmailUsuario1", L, {"E-mail do Usuário para ", "User E-mail for ", "Correo del Usuario para ",
                              "E-mail de l´Utilisateur pour ", "E-mail dell´Utente per "}},
    {"lbl_EmailUsuario4", L, {"Mensagens do Usuário", "User Messages", "Mensajes del Usuario",
                              "Messages d´Utilisateur", "Messaggi dell´Utente"}},
    {"Label6", L, {"E-mail do Usuário", "User E-mail", "Correo del Usuario", "E-mail de l´Utilisateur",
                   "E-mail dell´Utente"}},
    {"edt_EmailUsuario", D, {"Digite o seu e-mail, remetente das mensagens do usuário",
                             "Type your e-mail, sender of the user messages",
                             "Escriba su correo, remitente de los mensajes del usuario",
                             "Tapez votre e-mail, expéditeur des messages d´utilisateur",
                             "Digitare la sua e-mail, mittente dei messaggi dell´utente"}},
    {"gb_ConfiguracoesMovimentoPeriodoConsulta", L,
     {"  Configurações Iniciais do acesso da Opção Consulta/Lançamentos por Período ou Saldo Contas ",
      " Initial Access Settings from the Consult / Transations Option by Period or Balance Accounts ",
      " Ajustes de Acceso inicial de la Opción Consultar / Transacciones por Período o Saldo de las Cuentas ",
      " Paramètres d´Accès Initiaux à Partir de l´Option Consultation / Transactions Par Période ou Solde du Comptes ",
      " Impostazioni opzione di accesso consultazione iniziale / lancia dal Periodo o quadrare i conti "}},
    {"Label1", L, {"Tipo de Filtro         ", "Filter Type", "Tipo de Filtro", "Type de Filtre", "Tipo di Filtro"}},
    {"Label2", L, {"Data", "Date", "Fecha", "Date", "Data"}},
    {"Label5", L, {"Valor", "Value", "Valor", "Valeur", "Valore"}},
    {"rb_DataMovimento", L, {"Movimento", "Transaction", "Transacción", "Transaction", "Operazione"}},
    {"rb_DataEfetivacao", L, {"Efetivação", "Effective", "Efectiva", "Effet", "Effettiva"}},
    {"rb_DataMovimento", D, {"Selecione a consulta por data de movimento", "Select the query by transaction date",
                             "Seleccione la consulta por fecha de transacción",
                             "Sélectionnez la consultation par date de transaction",
                             "Selezionare la consultazione per data di operazione"}},
    {"rb_DataEfetivacao", D, {"Selecione a consulta por data de efetivação", "Select the query by effective date",
                              "Seleccione la consulta por fecha efectiva", "Sélectionnez la consultation par date d´effet",
                              "Selezionare la consultazione per data effettiva"}},
    {"rb_ValorPrevisto", L, {"Previsto ", "Planned", "Previsto", "Prévu", "Previsto"}},
    {"rb_ValorRealizado", L, {"Realizado", "Realized", "Realizado", "Réalisé", "Realizzato"}},
    {"rb_ValorPrevisto", D, {"Selecione a consulta por valor previsto", "Select the query by planned value",
                             "Seleccione la consulta por valor previsto", "Sélectionnez la consultation par valeur prévue",
                             "Selezionare la consultazione per valore previsto"}},
    {"rb_ValorRealizado", D, {"Selecione a consulta por valor realizado", "Select the query by realized value",
                              "Seleccione la consulta por valor realizado",
                              "Sélectionnez la consultation par valeur réalisée",
                              "Selezionare la consultazione per valore realizzato"}},
    {"lbl_Apos1", L, APOS_CONSULTA},
    {"lbl_Apos2", L, APOS_CONSULTA},
    {"lbl_Apos3", L, APOS_CONSULTA},
    {"lbl_Apos4", L, APOS_INCLUSAO},
    {"lbl_Apos5", L, APOS_INCLUSAO},
    {"rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado", L, VOLTAR_L},
    {"rb_VoltarConfiguracaoConsiderarFiltros", L, VOLTAR_L},
    {"rb_VoltarConfiguracaoComSaldoAnterior", L, VOLTAR_L},
    {"rb_VoltarConfiguracaoDebCred", L, VOLTAR_L},
    {"rb_VoltarConfiguracaoBaixar", L, VOLTAR_L},
    {"rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado", D, VOLTAR_CONSULTA},
    {"rb_VoltarConfiguracaoConsiderarFiltros", D, VOLTAR_CONSULTA},
    {"rb_VoltarConfiguracaoComSaldoAnterior", D, VOLTAR_CONSULTA},
    {"rb_VoltarConfiguracaoDebCred", D, VOLTAR_INCLUSAO},
    {"rb_VoltarConfiguracaoBaixar", D, VOLTAR_INCLUSAO},
    {"rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado", L, MANTER_L},
    {"rb_ManterConfiguracaoConsiderarFiltros", L, MANTER_L},
    {"rb_ManterConfiguracaoComSaldoAnterior", L, MANTER_L},
    {"rb_ManterConfiguracaoDebCred", L, MANTER_L},
    {"rb_ManterConfiguracaoBaixar", L, MANTER_L},
    {"rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado", D, MANTER_CONSULTA},
    {"rb_ManterConfiguracaoConsiderarFiltros", D, MANTER_CONSULTA},
    {"rb_ManterConfiguracaoComSaldoAnterior", D, MANTER_CONSULTA},
    {"rb_ManterConfiguracaoDebCred", D, MANTER_INCLUSAO},
    {"rb_ManterConfiguracaoBaixar", D, MANTER_CONSULTA},
    {"gb_ConsiderarFiltro", L, {"  Considerar Filtros  ", " Consider Filters ", " Considerar Filtros ",
                                " Considérer les Filtres ", " Considerare i Filtri "}},
    {"chb_PeriodoAnterior", L, {"Período Anterior", "Previous Period", "Período Anterior", "Période Précédente",
                                "Periodo Precedente"}},
    {"chb_PeriodoAtual", L, {"Periodo Atual", "Current Period", "Período Actual", "Période Actuelle", "Periodo Attuale"}},
    {"chb_PeriodoAnterior", D, {"Aplica ou não o(s) filtro(s) digitado(s) no período anterior ao atual",
                                "Applies or not the typed filter(s) to the period before the current one",
                                "Aplica o no el(los) filtro(s) escrito(s) al período anterior al actual",
                                "Applique ou non le(s) filtre(s) tapé(s) à la période précédant l´actuelle",
                                "Applica o no il/i filtro/i digitato/i al periodo precedente all´attuale"}},
    {"chb_PeriodoAtual", D, {"Aplica ou não o(s) filtro(s) digitado(s) ao período e filtro(s) atual(is)",
                             "Applies or not the typed filter(s) to the current period",
                             "Aplica o no el(los) filtro(s) escrito(s) al período actual",
                             "Applique ou non le(s) filtre(s) tapé(s) à la période actuelle",
                             "Applica o no il/i filtro/i digitato/i al periodo attuale"}},
    {"chb_ComSaldoAnterior", L, {"Com Saldo Anterior", "With Previous Balance", "Con Saldo Anterior",
                                 "Avec Solde Précédent", "Con Saldo Precedente"}},
    {"chb_ComSaldoAnterior", D, {"Seleciona se a consulta atual deverá conter o Saldo Anterior",
                                 "Selects whether the query shows the previous balance",
                                 "Selecciona si la consulta tendrá el saldo anterior",
                                 "Sélectionne si la consultation contient le solde précédent",
                                 "Seleziona se la consultazione contiene il saldo precedente"}},
    {"chb_Baixados", L, {"Baixados ", "Paid/Received", "Liquidado", "Payé/Reçu", "Consolidato"}},
    {"chb_NaoBaixados", L, {"Não Baixados", "Not Paid/Received", "No Liquidado", "Non Payé/Reçu", "Non Consolidato"}},
    {"chb_Baixados", D, {"Seleciona se a consulta atual deverá conter os lançamentos baixados",
                         "Selects whether the query lists the paid/received entries",
                         "Selecciona si la consulta tendrá los movimientos liquidados",
                         "Sélectionne si la consultation liste les écritures payées/reçues",
                         "Seleziona se la consultazione elenca i movimenti consolidati"}},
    {"chb_NaoBaixados", D, {"Seleciona se a consulta atual deverá conter os lançamentos não baixados",
                            "Selects whether the query lists the entries not paid/received",
                            "Selecciona si la consulta tendrá los movimientos no liquidados",
                            "Sélectionne si la consultation liste les écritures non payées/reçues",
                            "Seleziona se la consultazione elenca i movimenti non consolidati"}},
    {"chb_Credito", L, {"Crédito", "Credit", "Crédito", "Crédit", "Credito"}},
    {"chb_Debito", L, {"Débito", "Debit", "Débito", "Débit", "Debito"}},
    {"chb_Credito", D, {"Seleciona se a consulta atual deverá conter os créditos",
                        "Selects whether the query lists the credits", "Selecciona si la consulta tendrá los créditos",
                        "Sélectionne si la consultation liste les crédits",
                        "Seleziona se la consultazione elenca i crediti"}},
    {"chb_Debito", D, {"Seleciona se a consulta atual deverá conter os débitos",
                       "Selects whether the query lists the debits", "Selecciona si la consulta tendrá los débitos",
                       "Sélectionne si la consultation liste les débits",
                       "Seleziona se la consultazione elenca i debiti"}},
    {"chb_ConsiderarNaoBaixadosNoSaldoAnterior", L,
     {"Considerar Não Baixados no Saldo Anterior", "Consider Not Paid/Received in the Previous Balance",
      "Considerar No Liquidados en el Saldo Anterior", "Considérer Non Payés/Reçus dans le Solde Précédent",
      "Considerare Non Consolidati nel Saldo Precedente"}},
    {"chb_ConsiderarNaoBaixadosNoSaldoAtual", L,
     {"Considerar Não Baixados no Saldo Atual", "Consider Not Paid/Received in the Current Balance",
      "Considerar No Liquidados en el Saldo Actual", "Considérer Non Payés/Reçus dans le Solde Actuel",
      "Considerare Non Consolidati nel Saldo Attuale"}},
    {"chb_ConsiderarNaoBaixadosNoSaldoAnterior", D,
     {"Seleciona se o Saldo Anterior deverá considerar os lançamentos não baixados",
      "Selects whether the previous balance counts the entries not paid/received",
      "Selecciona si el saldo anterior considerará los movimientos no liquidados",
      "Sélectionne si le solde précédent compte les écritures non payées/reçues",
      "Seleziona se il saldo precedente considera i movimenti non consolidati"}},
    {"chb_ConsiderarNaoBaixadosNoSaldoAtual", D,
     {"Seleciona se o Saldo Atual deverá considerar os lançamentos não baixados",
      "Selects whether the current balance counts the entries not paid/received",
      "Selecciona si el saldo actual considerará los movimientos no liquidados",
      "Sélectionne si le solde actuel compte les écritures non payées/reçues",
      "Seleziona se il saldo attuale considera i movimenti non consolidati"}},
    {"lbl_DefineDebitoCredito", L, {"Define DÉBITO/CRÉDITO             ", "Sets DEBIT/CREDIT", "Define DÉBITO/CRÉDITO",
                                    "Définit DÉBIT/CRÉDIT", "Definisce DEBITO/CREDITO"}},
    {"lbl_MovimentoDebitoCredito", L, {"Débito/Crédito", "Debit/Credit", "Débito/Crédito", "Débit/Crédit",
                                       "Debito/Credito"}},
    {"cbo_MovimentoDebCre", D, {"Digite se é débito ou crédito", "Type whether it is debit or credit",
                                "Escriba si es débito o crédito", "Tapez s´il s´agit de débit ou de crédit",
                                "Digitare se è debito o credito"}},
    {"lbl_DefineBaixaSimNao", L, {"Define Baixar SIM/NÃO   ", "Sets Pay/Receive YES/NO", "Define Liquidar SÍ/NO",
                                  "Définit Payer/Recevoir OUI/NON", "Definisce Consolidare SÌ/NON"}},
    {"lbl_BaixadoSimNao", L, {"Baixar", "Pay/Receive", "Liquidar", "Payer/Recevoir", "Consolidare"}},
    {"cbo_BaixadoSimNao", D, {"Digite SIM - Baixa Movimento  NÃO - Não Baixa Movimento",
                              "Type YES - Pays/Receives the entry  NO - Does not",
                              "Escriba SÍ - Liquida el movimiento  NO - No lo liquida",
                              "Tapez OUI - Paye/Reçoit l´écriture  NON - Ne la paye pas",
                              "Digitare SÌ - Consolida il movimento  NON - Non lo consolida"}},
    {"gb_LocalBackup", L, {" Local Backup ", " Local Backup ", " Ubicación de la Copia de Seguridad ",
                           " Sauvegarde Locale ", " Backup Locale "}},
    {"edt_LocalBackup", D, {"Digite o local onde será feito o backup", "Choose the location of the backup",
                            "Elija la ubicación de la copia de seguridad", "Choisissez l´emplacement de la sauvegarde",
                            "Scegliere la posizione del backup"}},
    {"sbt_ProcuraLocalBackup", D, {"Procura Local para o Backup", "Browse for the backup location",
                                   "Buscar ubicación para la copia de seguridad",
                                   "Chercher l´emplacement de la sauvegarde", "Cerca la posizione per il backup"}},
    {"gb_Idioma", L, {" Idiomas  ", " Languages ", " Idiomas  ", " Langues ", " Lingue "}},
    {"sbt_IdiomaPortugues", D, {"Seleciona o idioma Português", "Selects the Portuguese language",
                                "Selecciona el idioma portugués", "Sélectionne la langue portugaise",
                                "Seleziona la lingua portoghese"}},
    {"sbt_IdiomaIngles", D, {"Seleciona o idioma Inglês", "Selects the English language", "Selecciona el idioma inglés",
                             "Sélectionne la langue anglaise", "Seleziona la lingua inglese"}},
    {"sbt_IdiomaEspanhol", D, {"Seleciona o idioma Espanhol", "Selects the Spanish language",
                               "Selecciona el idioma español", "Sélectionne la langue espagnole",
                               "Seleziona la lingua spagnola"}},
    {"sbt_IdiomaFrances", D, {"Seleciona o idioma Francês", "Selects the French language", "Selecciona el idioma francés",
                              "Sélectionne la langue française", "Seleziona la lingua francese"}},
    {"sbt_IdiomaItaliano", D, {"Seleciona o idioma Italiano", "Selects the Italian language",
                               "Selecciona el idioma italiano", "Sélectionne la langue italienne",
                               "Seleziona la lingua italiana"}},
};

// Upper-case words in the same five-language order. The Portuguese and Spanish debit word are the
// same text.
const TextoIdiomas Debito{"DÉBITO", "DEBIT", "DÉBITO", "DÉBIT", "DEBITO"};
const TextoIdiomas Credito{"CRÉDITO", "CREDIT", "CRÉDITO", "CRÉDIT", "CREDITO"};
// Texts alone do not tell the language: English and Spanish share "NO", French and Italian share
// "NON".
const TextoIdiomas Sim{"SIM", "YES", "SÍ", "OUI", "SÌ"};
const TextoIdiomas Nao{"NÃO", "NO", "NO", "NON", "NON"};

// Rows: the language named (P, I, E, F, T); columns: the current language.
const TextoIdiomas NomeIdioma[5] = {
    {"Português", "Portuguese", "Portugués", "Portugais", "Portoghese"},
    {"Inglês", "English", "Inglés", "Anglais", "Inglese"},
    {"Espanhol", "Spanish", "Español", "Espagnol", "Spagnolo"},
    {"Francês", "French", "Francés", "Français", "Francese"},
    {"Italiano", "Italian", "Italiano", "Italien", "Italiano"},
};
// The same layout as NomeIdioma, in upper case: the index picks the language named, and the text
// within it picks the language naming it, so NomeIdioma[3]'s Spanish text is "Francés" and
// NomeIdiomaMaiusculo[3]'s is "FRANCÉS".
const TextoIdiomas NomeIdiomaMaiusculo[5] = {
    {"PORTUGUÊS", "PORTUGUESE", "PORTUGUÉS", "PORTUGUAIS", "PORTOGHESE"},
    {"INGLÊS", "ENGLISH", "INGLÉS", "ANGLAIS", "INGLESE"},
    {"ESPANHOL", "SPANISH", "ESPAÑOL", "ESPAGNOL", "SPAGNOLO"},
    {"FRANCÊS", "FRENCH", "FRANCÉS", "FRANÇAIS", "FRANCESE"},
    {"ITALIANO", "ITALIAN", "ITALIANO", "ITALIEN", "ITALIANO"},
};

// Only the Spanish, French and Italian texts carry a \r; the Portuguese and English ones are a
// single line.
const TextoIdiomas TituloPastaBackup{"Selecione o Local Para o Backup", "Select location for backup",
                                     "Seleccione la ubicación para\rla copia de seguridad",
                                     "Sélectionnez l´emplacement\rpour la sauvegarde",
                                     "Selezionare la posizione\rper il backup"};

// A one-line message with no \r, unlike most of the messages below.
const TextoIdiomas EmailInvalido{"Endereço de E-mail Inválido", "Invalid E-mail", "E-mail Inválido",
                                 "Invalide E-mail", "E-mail No Valido"};
// The \r splits the Portuguese, Spanish and Italian texts into three lines and the English and
// French ones into two.
const TextoIdiomas PrivilegiosImagem{
    "É necessário\rprivilégios de Administrador\rpara gravar imagem.",
    "Administrator privileges required\rto save image.",
    "Se requieren\rprivilegios de administrador\rpara grabar imagen.",
    "Privilèges d´administrateur requis\rpour enregistrer l´image.",
    "Sono richiesti\ri privilegi di amministratore\rper salvare l´immagine."};
// The French text has one more \r than the others and so one more line.
const TextoIdiomas PerguntaSalvar{
    "Houve(ram) Alteração(ões)\rDeseja Salvar ?", "There was a change in settings\rDo you want to save ?",
    "Hubo un cambio en la configuración\rQuieres guardar ?",
    "Il y avait une modification\rdes paramètres\rVoulez-vous enregistrer?",
    "C´è stato un cambiamento\rnella configurazione.\rSi desidera salvare ?"};
// The third line of each text warns that a yes ends the application.
const TextoIdiomas PerguntaIdioma{
    "Houve Alteração no idioma.\rConfirma alteração do idioma ?\r(Se ´SIM´ será encerrado a Aplicação)",
    "There was a change in language.\rConfirm language change ?\r(If ´YES´, the Application will terminate)",
    "Hubo un cambio de idioma.\rConfirma cambiar idioma ?\r(Si ´SÍ´ la Aplicación se cerrará)",
    "Il y a eu un changement de langue. \rConfirmer le changement de langue? \r(Si ´OUI´ l´application clôturera)",
    "C´era Cambiamento di lingua.\rConfermare la modifica della lingua?\r(Se ´SÌ´ sarà terminare l´applicazione)"};
// Each text ends with a colon and a \r, with nothing after it in the constant.
const TextoIdiomas ImagemInvalida{
    "O arquivo escolhido não é uma imagem JPEG:\r", "The chosen file is not a JPEG image:\r",
    "El archivo elegido no es una imagen JPEG:\r", "Le fichier choisi n´est pas une image JPEG:\r",
    "Il file scelto non è un´immagine JPEG:\r"};

// GravaIdioma writes em(idioma) of this text into CAT_NOME of the category row of code 0.
const TextoIdiomas SemCategoria{"SEM CATEGORIA", "CATEGORY NOT DEFINED", "CATEGORÍA NO SE DEFINE",
                                "CATÉGORIE NON DÉFINIE", "CATEGORIA NON DEFINITA"};
// GravaIdioma writes em(idioma) of this text into SUB_NOME of the subcategory row of code 0, in
// the same transaction as the category.
const TextoIdiomas SemSubCategoria{"SEM SUBCATEGORIA", "SUBCATEGORY NOT DEFINED", "SUBCATEGORÍA NO SE DEFINE",
                                   "SOUS-CATÉGORIE NON DÉFINIE", "SOTTOCATEGORIA NON DEFINITA"};

} // namespace ConfiguracoesTexts
