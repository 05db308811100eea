/*
 * Holds the fixed texts of the login window, the change of password and the users window as
 * TextoIdiomas rows. Each row has five columns in the order P, I, E, F, T that the header names,
 * and the values run Portuguese, English, Spanish, French and Italian. The windows pick the column
 * of the current language. Where a column comes back null, a caller such as the texto helper of
 * the entries actions uses the first, Portuguese one.
 */
#include "core/usuariostexts.h"

namespace UsuariosTexts {

const TextoIdiomas TituloLogin = {"Login", "Login", "Inicio de Sesión", "Connexion", "Accesso"};
const TextoIdiomas RotuloUsuario = {"Usuário:", "Username:", "Usuario:", "Utilisateur:", "Utente:"};
const TextoIdiomas RotuloSenha = {"Senha:", "Password:", "Contraseña:", "Mot de Passe:", "Password:"};
// The & marks the letter that Qt turns into the button's keyboard shortcut, pressed with Alt.
const TextoIdiomas BotaoEntrar = {"&Entrar", "&Login", "&Entrar", "&Entrer", "&Entra"};
const TextoIdiomas BotaoCancelar = {"&Cancelar", "&Cancel", "&Cancelar", "&Annuler", "&Annulla"};
// One message serves both an unknown login and a wrong password, since autentica answers nothing
// in either case and never tells them apart. Every column holds one \r, so each language splits
// the message at one point.
const TextoIdiomas LoginInvalido = {
    "Usuário ou Senha\rInválidos", "Invalid Username\ror Password", "Usuario o Contraseña\rInválidos",
    "Utilisateur ou Mot de Passe\rInvalides", "Utente o Password\rNon Validi",
};

const TextoIdiomas TituloTrocaSenha = {"Trocar Senha", "Change Password", "Cambia la Contraseña",
                                       "Changer le Mot de Passe", "Modifica Password"};
const TextoIdiomas RotuloSenhaAtual = {"Senha Atual:", "Current Password:", "Contraseña Actual:",
                                       "Mot de Passe Actuel:", "Password Attuale:"};
const TextoIdiomas RotuloNovaSenha = {"Nova Senha:", "New Password:", "Nueva Contraseña:",
                                      "Nouveau Mot de Passe:", "Nuova Password:"};
const TextoIdiomas RotuloConfirmaSenha = {"Confirme a Senha:", "Confirm Password:", "Confirme la Contraseña:",
                                          "Confirmez le Mot de Passe:", "Conferma Password:"};
// Shown where a new password is forced after login, as precisaTrocarSenha decides.
const TextoIdiomas SenhaInicialDeveSerTrocada = {
    "A Senha Inicial Deve Ser Trocada", "The Initial Password Must Be Changed",
    "La Contraseña Inicial Debe Ser Cambiada", "Le Mot de Passe Initial Doit Être Changé",
    "La Password Iniziale Deve Essere Cambiata",
};
const TextoIdiomas ConfirmacaoNaoConfere = {
    "A Confirmação Não\rConfere com a Nova Senha", "The Confirmation Does Not\rMatch the New Password",
    "La Confirmación No\rCoincide con la Nueva Contraseña",
    "La Confirmation Ne\rCorrespond Pas au Nouveau Mot de Passe",
    "La Conferma Non\rCorrisponde alla Nuova Password",
};
const TextoIdiomas SenhaAtualInvalida = {"Senha Atual Inválida", "Invalid Current Password",
                                         "Contraseña Actual Inválida", "Mot de Passe Actuel Invalide",
                                         "Password Attuale Non Valida"};
// Matches the rule of trocaSenha that the new password may not be the installation's initial one.
const TextoIdiomas SenhaIgualInicial = {
    "A Nova Senha Deve Ser\rDiferente da Senha Inicial", "The New Password Must Differ\rfrom the Initial Password",
    "La Nueva Contraseña Debe Ser\rDiferente de la Contraseña Inicial",
    "Le Nouveau Mot de Passe Doit Être\rDifférent du Mot de Passe Initial",
    "La Nuova Password Deve Essere\rDiversa dalla Password Iniziale",
};
// Matches senhaEmBranco: an empty text or spaces only. ultimoErro() then holds ErroSenhaEmBranco,
// not this text, so the window must choose this message itself.
const TextoIdiomas SenhaEmBranco = {"A Senha Não Pode Ficar em Branco", "The Password Cannot Be Blank",
                                    "La Contraseña No Puede Quedar en Blanco",
                                    "Le Mot de Passe Ne Peut Pas Être Vide", "La Password Non Può Essere Vuota"};
const TextoIdiomas SenhaAlterada = {"Senha Alterada", "Password Changed", "Contraseña Cambiada",
                                    "Mot de Passe Changé", "Password Modificata"};
const TextoIdiomas NenhumUsuarioConectado = {"Nenhum Usuário Conectado", "No User Logged In",
                                             "Ningún Usuario Conectado", "Aucun Utilisateur Connecté",
                                             "Nessun Utente Collegato"};
const TextoIdiomas BotaoOk = {"&OK", "&OK", "&Aceptar", "&OK", "&OK"};

const TextoIdiomas TituloUsuarios = {"Cadastro de Usuários", "User Register", "Registro del Usuario",
                                     "Registre d´Utilisateur", "Registro Utente"};
const TextoIdiomas RotuloNome = {"Nome:", "Name:", "Nombre:", "Nom:", "Nome:"};
const TextoIdiomas RotuloLogin = {"Login:", "Login:", "Login:", "Login:", "Login:"};
const TextoIdiomas RotuloEmail = {"E-mail:", "E-mail:", "E-mail:", "E-mail:", "E-mail:"};
// The label tells the user what altera does with an empty field: the stored password is kept. An
// empty field on a change is therefore not refused as a blank password.
const TextoIdiomas RotuloSenhaUsuario = {"Nova Senha (em branco: mantém):", "New Password (blank: keep):",
                                         "Nueva Contraseña (en blanco: mantiene):",
                                         "Nouveau Mot de Passe (vide: garde):",
                                         "Nuova Password (vuota: mantiene):"};
const TextoIdiomas RotuloDireitos = {"Direitos:", "Rights:", "Derechos:", "Droits:", "Diritti:"};
const TextoIdiomas BotaoNovo = {"&Novo", "&New", "&Nuevo", "&Nouveau", "&Nuovo"};
const TextoIdiomas BotaoGravar = {"&Gravar", "&Save", "&Guardar", "&Enregistrer", "&Salva"};
const TextoIdiomas BotaoExcluir = {"&Excluir", "&Delete", "&Eliminar", "&Supprimer", "&Elimina"};
const TextoIdiomas BotaoSair = {"&Sair", "&Exit", "&Salida", "&Exit", "&Esci"};
// The leading space separates the mark from the text it is appended to.
const TextoIdiomas MarcaAdministrador = {" (Administrador)", " (Administrator)", " (Administrador)",
                                         " (Administrateur)", " (Amministratore)"};
// The message for the one refusal of exclui that concerns the privileged user.
const TextoIdiomas AdministradorProtegido = {
    "O Administrador Não\rPode Ser Excluído", "The Administrator\rCannot Be Deleted",
    "El Administrador No\rPuede Ser Eliminado", "L´Administrateur Ne\rPeut Pas Être Supprimé",
    "L´Amministratore Non\rPuò Essere Eliminato",
};
// One message for both an empty login and a login already used by another user, as loginEmUso
// finds it with the edited user left out.
const TextoIdiomas LoginVazioOuEmUso = {"Login Vazio ou\rJá Cadastrado", "Login Empty or\rAlready Registered",
                                        "Login Vacío o\rYa Registrado", "Login Vide ou\rDéjà Enregistré",
                                        "Login Vuoto o\rGià Registrato"};
const TextoIdiomas ConfirmaExclusao = {"Excluir o Usuário?", "Delete the User?", "¿Eliminar el Usuario?",
                                       "Supprimer l´Utilisateur?", "Eliminare l´Utente?"};
// Ends in \r so that the reason appended after it starts on a line of its own.
const TextoIdiomas NaoGravado = {"Não Foi Possível Gravar:\r", "Could Not Save:\r", "No Se Pudo Guardar:\r",
                                 "Impossible d´Enregistrer:\r", "Impossibile Salvare:\r"};

} // namespace UsuariosTexts
