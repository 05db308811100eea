/*
 * Holds the user-messages window's texts as constant tables built at static initialisation. One
 * list holds the control entries: each names a control, says whether its text is the caption or
 * the hint, and gives five translations. Standalone five-language texts serve the explanation
 * label and the message boxes. Every TextoIdiomas lists its texts in the column order P, I, E, F,
 * T, so one language index picks the same column everywhere. Inside the texts, '\r' breaks a line,
 * and runs of spaces indent the closing lines of the explanation.
 */
#include "core/suportetecnicotexts.h"

namespace SuporteTecnicoTexts {

namespace {
// Short aliases that keep each row compact; the unnamed namespace keeps them private to this file.
constexpr TextoControle::Tipo L = TextoControle::Legenda;
constexpr TextoControle::Tipo D = TextoControle::Dica;
} // namespace

// A control can appear twice, once with L for its caption and once with D for its hint, as the
// send, clear and exit buttons do. The message editor has only a hint, and the window's own entry
// has only a caption. Each name must match the object name of the control it targets. In the exit
// caption, only the Portuguese text carries '&', which Qt reads as the mnemonic marker of the
// letter after it.
const QList<TextoControle> Controles = {
    {"frmSuporteTecnico", L, {"Mensagens do Usuário", "User Messages", "Mensajes del Usuario",
                              "Messages d´Utilisateur", "Messaggi dell´Utente"}},
    {"gb_OpcoesComunicacao", L, {" Opções de Comunicação ", " Communication Options ", " Opciones de Comunicación ",
                                 " Options de Communication ", " Opzioni di Comunicazione "}},
    {"rb_SuporteTecnico", L, {"Suporte Técnico", "Tecnical Suport", "Soporte Técnico", "Support technique",
                              "Supporto Tecnico"}},
    {"rb_Criticas", L, {"Críticas", "Critical", "Críticas", "Critique", "Critico"}},
    {"rb_Sugestoes", L, {"Sugestões", "Suggestions", "Sugerencias", "Suggestions", "Suggerimenti"}},
    {"rb_Opinioes", L, {"Opiniões", "Opinions", "Opiniones", "Opinions", "Openioni"}},
    {"rb_Contato", L, {"Contato", "Contact", "Contacto", "Contact", "Contatto"}},
    {"lbl_OuUtilize", L, {"Ou Envie Mensagem para o Email Abaixo", "Or Send Message to the Email Below",
                          "O enviar el mensaje al correo electrónico a continuación",
                          "Ou Envoyer un Message au Courrier Électronique Ci-dessous",
                          "Oppure invia il messaggio all´Email sotto"}},
    {"sbt_SolicitacaoSuporteTecnico", L, {"Enviar Mensagem", "Send message", "Enviar Mensaje", "Envoyer le Message",
                                          "Invia Messaggio"}},
    {"sbt_SolicitacaoSuporteTecnico", D, {"Envia Mensagem do Usuário", "Send User Message", "Enviar mensaje de usuario",
                                          "Envoyer un message utilisateur", "Invia messaggio utente"}},
    {"sbt_LimpaMensagem", L, {"Limpar Mensagem", "Clear Message", "Borrar Mensaje", "Effacer Message",
                              "Pulisce Messaggio"}},
    {"sbt_LimpaMensagem", D, {"Limpa a caixa de mensagem", "Clear the message box", "Borrar el cuadro de mensaje",
                              "Effacer la boîte de message", "Pulisce la casella di messaggio"}},
    {"re_MensagemSuporteTecnico", D, {"Espaço destinado ao usuário digitar sua mensagem",
                                      "Space to type the message to be sent", "Espacio para escribir el mensaje a enviar",
                                      "Espace pour taper le message à envoyer", "Spazio per digitare messaggio da inviare"}},
    {"sbt_SuporteTecnicolSair", L, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
    {"sbt_SuporteTecnicolSair", D, {"Sai da Tela de Mensagens do Usuário", "Exits the User Message Screen",
                                    "Salir de la pantalla", "Quitte les écrans", "Esce dalla schermata"}},
};

// The explanation walks through the kinds in the same order as SuporteTecnico::Tipo, one line per
// kind after an empty line made by "\r\r". It closes with two space-indented lines about how the
// answer comes and what to do.
const TextoIdiomas Explicacao{
    "Espaço reservado para a comunicação do usuário sobre:\r\rSUPORTE TÉCNICO - Dúvidas sobre a operação do "
    "software.\rCRÍTICAS - Dificuldade na operação, resultados insatisfatórios ou termos incorretos\r"
    "                 do idioma.\rSUGESTÕES - Sugestões dos usuários à novas funcionalidades.\rOPINIÕES - "
    "Opiniões dos usuários sobre o software.\rCONTATO - Assuntos Diversos sobre o software.\r\r"
    "                          A mensagem será enviada e respondida por e-mail.\r"
    "                           Escolha a opção desejada e digite sua mensagem.",
    "Place reserved for the users communication about:\r\rTECHNICAL SUPPORT - Doubts about the operation of the "
    "software.\rCRITICAL - Difficulty in operation, unsatisfactory results or language incorrect terms.\r"
    "SUGGESTIONS - User suggestions for new features.\rOPINIONS - User opinions about the software.\r"
    "CONTACT - Miscellaneous topics on software.\r\r"
    "                           The message will be sent and answered by email.\r"
    "                          Choose the desired option and type your message.",
    "Espacio reservado para la comunicación del usuario sobre:\r\rSOPORTE TÉCNICO - Dudas sobre el "
    "funcionamiento del software.\rCRÍTICAS - Dificultad en el uso, resultados insatisfactorios o términos "
    "incorrectos del idioma.\rSUGERENCIAS - Sugerencias de los usuarios para nuevas funciones.\rOPINIONES - "
    "Opiniones de los usuarios sobre el software.\rCONTACTO - Asuntos diversos sobre el software.\r\r"
    "                          El mensaje será enviado y respondido por correo electrónico.\r"
    "                           Elija la opción deseada y escriba su mensaje.",
    "Espace réservé à la communication de l´utilisateur sur:\r\rSUPPORT TECHNIQUE - Doutes sur le fonctionnement "
    "du logiciel.\rCRITIQUE - Difficulté d´utilisation, résultats insatisfaisants ou termes incorrects de la "
    "langue.\rSUGGESTIONS - Suggestions des utilisateurs pour de nouvelles fonctions.\rOPINIONS - Opinions des "
    "utilisateurs sur le logiciel.\rCONTACT - Sujets divers sur le logiciel.\r\r"
    "                          Le message sera envoyé et répondu par courrier électronique.\r"
    "                           Choisissez l´option désirée et tapez votre message.",
    "Spazio riservato alla comunicazione dell´utente su:\r\rSUPPORTO TECNICO - Dubbi sul funzionamento del "
    "software.\rCRITICO - Difficoltà nell´uso, risultati insoddisfacenti o termini errati della lingua.\r"
    "SUGGERIMENTI - Suggerimenti degli utenti per nuove funzioni.\rOPENIONI - Opinioni degli utenti sul "
    "software.\rCONTATTO - Argomenti vari sul software.\r\r"
    "                          Il messaggio sarà inviato e risposto per e-mail.\r"
    "                           Scegliere l´opzione desiderata e digitare il messaggio."};

// Message-box text, split into two lines by '\r'; the header gives these boxes type 64,
// information with an OK button.
const TextoIdiomas SemConexao{"Não Há Conexão\rCom Internet", "No Internet\rConnection",
                              "No Hay Conexión\rCon Internet", " Il n´y a Pas de Connexion\rAvec Internet",
                              "Non v´è Alcun\rCollegamento Con Internet"};
// Shown when the message box is empty; it has the same two-line shape.
const TextoIdiomas MensagemVazia{"Preencha a Mensagem\rà ser Enviada", "Fill in the Message\rto be Sent",
                                 "Rellene el mensaje\rque desea enviar", "Remplissez le message\rà envoyer",
                                 "Riempire il Messaggio\rda Inviare"};
// Points the user to the settings option where the address is filled in, with that option named in
// each language.
const TextoIdiomas SemEndereco{
    "Preencha o E-mail do Usuário\rna opção Ferramentas/Configurações", "Fill in the ´User Email´\rin Tools/Settings",
    "Rellene el Correo electrónico del usuario\ren Herramientas/Configuraciones",
    "Remplissez le E-mail l´utilisateur\rdans l´option Outils/Paramètres",
    "Compilare il E-mail l´utente\rl´opzione Strumenti/Impostazioni"};
// Shown after a successful send; the Portuguese, English and Italian texts are single lines, the
// Spanish and French ones two.
const TextoIdiomas Enviado{"E-mail Enviado Com Sucesso", "Email Successfully Sent",
                           "Correo Electrónico\rEnviado Correctamente", "Courrier Électronique\rEnvoyé Avec Succès",
                           "E-mail Inviata con Successo"};
// Each text ends in '\r', so the reason appended after it starts on its own line.
const TextoIdiomas ErroConexao{"Não foi possível conectar ao servidor de e-mail.\r",
                               "Could not connect to the mail server.\r",
                               "No fue posible conectar al servidor de correo.\r",
                               "Impossible de se connecter au serveur de courrier.\r",
                               "Impossibile collegarsi al server di posta.\r"};

} // namespace SuporteTecnicoTexts
