/*
 * Holds the main window's texts in every language as constant tables, with lookups by object name.
 * Each row carries one cell per language, and `texto` resolves a row for a language code. A cell
 * left null falls back to the Portuguese one; an empty cell is returned as it is. `ItensMenu`
 * lists the menu in display order: a row with a null `pai` is a menu, and the rows after it are
 * that menu's items. Each of the thirteen buttons in `Botoes` is named as the `botao` of exactly
 * one menu item, so a button can be tied to its menu entry.
 */
#include "core/frmprincipaltexts.h"

namespace FrmPrincipalTexts {

// The language code is checked first, so an unknown code such as "X" gives a null QString rather
// than the Portuguese text.
QString texto(const TextoIdiomas &linha, const QString &idioma)
{
    if (IndiceIdioma(idioma) < 0)
        return QString();
    // Only a null result counts as missing. An empty string, such as the lower line of a one-line
    // button caption, is kept.
    const QString t = linha.em(idioma);
    // For example, the Spanish `Recibo1` cell is null, so Spanish gets "Recibo". The Spanish cell
    // of `Movimento3` is "Transacciones" and is returned as it is.
    return t.isNull() ? linha.em(QStringLiteral("P")) : t;
}

// Language cells left null keep the Portuguese caption.
const ItemMenu ItensMenu[QuantidadeItensMenu] = {
    {"Cadastros1", nullptr, nullptr, {"&Cadastros", "File", "Catálogo", "Fichier", "Archivi"}},
    {"Contas1", "Cadastros1", "sbt_Contas", {"Contas", "Accounts", "Cuentas", "Comptes", "Conti"}},
    {"SubCategorias", "Cadastros1", "sbt_SubCategorias",
     {"SubCategorias", "Subcategories", nullptr, "Sous-catégories", "Sottocategorie"}},
    {"Categorias1", "Cadastros1", "sbt_Categorias",
     {"Categorias", "Categories", nullptr, "Catégories", "Categorie"}},
    {"Movimento2", nullptr, nullptr, {"&Movimento", "Register", "Movimiento", "Registre", "Register"}},
    {"Movimento3", "Movimento2", "sbt_Lancamentos",
     {"Lançamentos", "Transactions", "Transacciones", "Transactions", "Operazioni"}},
    {"ConciliaoBancriaImportaoArquivoOFX1", "Movimento2", "sbt_ConciliacaoBancaria",
     {"Conciliação Bancária (Importação Arquivo OFX)", "Bank Reconciliation", "Conciliación Bancaria",
      "Rapprochement Bancaire", "Riconciliazione Bancaria"}},
    {"Movimento1", nullptr, nullptr, {"C&onsulta", "Consult", "Consultar", "Consultation", "Consultazione"}},
    {"MovimentopPerodo1", "Movimento1", "sbt_MovimentoPeriodo",
     {"Lançamentos por Período", "Transactions per Period", "Transacciones por Período",
      "Transactions Par Période", "Operazioni Per Periodo"}},
    {"SaldoContas1", "Movimento1", "sbt_SaldoContas",
     {"Saldo Contas", "Accounts Balance", "Saldo de Cuentas", "Solde des Comptes", "Saldo dei Conti"}},
    {"Recibo1", "Movimento1", "sbt_Recibo", {"Recibo", "Receipt", nullptr, "Récépissé", "Ricevuta"}},
    {"Ferramentas1", nullptr, nullptr, {"&Ferramentas", "Tools", "Herramientas", "Outils", "Strumenti"}},
    {"Configuracoes", "Ferramentas1", "sbt_Configuracoes",
     {"Configurações", "Settings", "Configuraciones", "Paramètres", "Impostazioni"}},
    {"MensagensDoUsurario", "Ferramentas1", "sbt_MensagemDoUsuario",
     {"Mensagens do Usuário", "User Messagens", "Mensajes del Usuario", "Messages d´Utilisateur",
      "Messaggi dell´Utente"}},
    {"Backup1", "Ferramentas1", "sbt_Backup", {"Backup", nullptr, "Copia de Seguridad", "Sauvegarde", nullptr}},
    {"RestauracaodeBackup1", "Ferramentas1", nullptr,
     {"Restauração de Backup", "Backup Restore", "Restaurar Copia de Seguridad", "Restauration de Sauvegarde",
      "Ripristino del Backup"}},
    {"ManualdeInstrucoes1", "Ferramentas1", "sbt_ManualdeInstrucoes",
     {"Manual de Instruções", "User Manual", "Manual del Usuario", "Manuel de l´Utilisateur",
      "Manuale dell´Utente"}},
    {"CorrigeSequencial1", "Ferramentas1", nullptr,
     {"Corrigir Sequencial", "To Correct Sequential", "Para corregir Secuencial", "Pour Corriger la séquence",
      "Per Correggere la Sequenza"}},
    {"Usuarios", nullptr, nullptr, {"&Usuários", "Users", "Usuarios", "Utilisateur", "Utenti"}},
    {"CadastroDeUsuarios", "Usuarios", nullptr,
     {"Cadastro de Usuários", "User Register", "Registro del Usuario", "Registre d´Utilisateur",
      "Registro Utente"}},
    {"TrocarSenha", "Usuarios", nullptr,
     {"Trocar Senha ", "Change Password", "Cambia la Contraseña", "Changer le Mot de Passe",
      "Modifica Password"}},
    {"Sair1", nullptr, nullptr, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
    {"EncerraSistema", "Sair1", "sbt_Sair",
     {"Encerra Sistema", "Exit Application", "Salir de la Aplicación", "Exit Application",
      "Esci dall´Applicazione"}},
};

// Finds a menu row by object name. The returned pointer points into the static table, so it stays
// valid for the whole run and must not be freed.
const ItemMenu *itemMenu(const QString &nome)
{
    // The search is linear and runs in menu order, stopping at the first row whose name matches.
    // The names are plain ASCII, so comparing with `QLatin1String` matches them exactly.
    for (const ItemMenu &item : ItensMenu)
        if (nome == QLatin1String(item.nome))
            return &item;
    // Null is returned for a name not in the table, and also for a button-only name such as
    // "sbt_Contas", since it looks only at `nome`.
    return nullptr;
}

// The lower line: "" is "no lower line"; null keeps the Portuguese one.
const Botao Botoes[QuantidadeBotoes] = {
    {"sbt_Contas", "lbl_Contas", "lbl_Contas2",
     {"Contas", "Accounts", "Cuentas", "Comptes", "Conti"}, {"", "", "", "", ""}},
    {"sbt_SubCategorias", "lbl_SubCategorias1", "lbl_SubCategorias2",
     {"Sub", "Sub", "Sub", "Sous-catégories", "Sottocategorie"},
     {"Categorias", "Categories", "Categorias", "", ""}},
    {"sbt_Categorias", "lbl_Categorias", "lbl_Categorias2",
     {"Categorias", "Categories", "Categorias", "Catégories", "Categorie"}, {"", "", "", "", ""}},
    {"sbt_Lancamentos", "lbl_Lancamentos", "lbl_Lancamentos2",
     {"Lançamentos", "Transactions", "Transacciones", "Transactions", "Operazioni"}, {"", "", "", "", ""}},
    {"sbt_ConciliacaoBancaria", "lbl_ConciliacaoBancaria1", "lbl_ConciliacaoBancaria2",
     {"Conciliação", "Bank", "Conciliación", "Rapprochement", "Riconciliazione"},
     {"Bancária", "Reconciliation", "Bancaria", "Bancaire", "Bancaria"}},
    {"sbt_MovimentoPeriodo", "lbl_MovimentoPeriodo1", "lbl_MovimentoPeriodo2",
     {"Lançamentos", "Transactions", "Transacciones", "Transactions", "Operazioni"},
     {"Por Período", "Per Period", "Por Período", "Par Période", "Per Periodo"}},
    {"sbt_SaldoContas", "lbl_SaldoContas1", "lbl_SaldoContas2",
     {"Saldo", "Accounts", "Saldo de ", "Solde", "Saldo"},
     {"Contas", "Balance", "Cuentas", "des Comptes", "Dei Conti"}},
    {"sbt_Recibo", "lbl_Recibo", "lbl_Recibo2",
     {"Recibo", "Receipt", nullptr, "Récépissé", "Ricevuta"}, {"", "", nullptr, "", ""}},
    {"sbt_Configuracoes", "lbl_Configuracoes", "lbl_Configuracoes2",
     {"Configurações", "Settings", "Configuraciones", "Paramètres", "Impostazioni"}, {"", "", "", "", ""}},
    {"sbt_MensagemDoUsuario", "lbl_MensagemDoUsuario1", "lbl_MensagemDoUsuario2",
     {"Mensagens", "User", "Mensajes", "Messages", "Messaggi"},
     {"do Usuário", "Messages", "del usuario", "d´Utilisateur", "dell´Utente"}},
    {"sbt_Backup", "lbl_Backup", "lbl_Backup2",
     {"Backup", nullptr, "Copia de", "Sauvegarde", nullptr}, {"", nullptr, "Seguridad", "", nullptr}},
    {"sbt_ManualdeInstrucoes", "lbl_ManualdeInstrucoes1", "lbl_ManualdeInstrucoes2",
     {"Manual", "User", "Manual", "Manuel de", "Manuale"},
     {"de Instruções", "Manual", "del usuario", "l´Utilisateur", "dell´Utente"}},
    {"sbt_Sair", "lbl_Sair", "lbl_Sair2",
     {"Sair", "Exit", "Salida", "Exit", "Esci"}, {"", "", "", "", ""}},
};

// Finds a button row by the button's object name, the same value as the `botao` field of its menu
// item. The pointer is into the static table.
const Botao *botao(const QString &nome)
{
    // Linear search over the thirteen rows, left to right. The first row whose name matches wins.
    for (const Botao &b : Botoes)
        if (nome == QLatin1String(b.nome))
            return &b;
    // Null means an unknown button name.
    return nullptr;
}

// Every cell ends with the word for "version" and a space, so the version number can be appended
// directly.
const TextoIdiomas PainelSistema = {
    "VELMORA - Controle Financeiro / Fluxo de Caixa   -  Versão ",
    "VELMORA - Finance / Cash Flow  -  Version ",
    "VELMORA - Financiero / Flujo de Fondos  -  Versión ",
    "VELMORA - Contrôle Financier / Flux de Trésorerie - Version ",
    "VELMORA - Controllo Finanziario / Flusso di Cassa - Versione ",
};

// Each cell ends with a space so the user's name can follow it.
const TextoIdiomas PainelUsuario = {"Usuário: ", "Username: ", "Usuario: ", "Utilisateur: ", "Utente: "};

// Indexed by `dayOfWeek() % 7`. `QDate` numbers Monday to Sunday as 1 to 7, so Sunday's 7 becomes
// 0 and Saturday's 6 stays 6.
const TextoIdiomas DiasSemana[7] = {
    {"Domingo", "Sunday", "Domingo", "Dimanche", "Domenica"},
    {"Segunda-feira", "Monday", "Lunes", "Lundi", "Lunedi"},
    {"Terça-Feira", "Tuesday", "Martes", "Mardi", "Martedì"},
    {"Quarta-feira", "Wednesday", "Miércoles", "Mercredi", "Mercoledì"},
    {"Quinta-feira", "Thursday", "Jueves", "Jeudi", "Giovedi"},
    {"Sexta-feira", "Friday", "Viernes", "Vendredi", "Venerdì"},
    {"Sábado", "Saturday", "Sábado", "Samedi", "Sabato"},
};

// The hint shown when the access counter is "5" (see the header). Every language has its own cell,
// so `texto` never falls back here.
const TextoIdiomas ProximoAcessoComSenha = {
    "No Próximo Acesso Deverá Ser Digitado Usuário e Senha",
    "At The Next Login, Type Username and Password",
    "En el Siguiente Inicio de Sesión, Introduzca Nombre de Usuario y Contraseña",
    "Dans l´Accès Suivant Doit Être Saisi l´Utilisateur et Mot de Passe",
    "Avanti Sulla Accesso Deve Essere Digitato Utente e la Password",
};

// The English, Spanish and French cells are empty rather than null. For those languages the count
// starts the sentence, e.g. English with 3 left reads "3 Accesses Without Typing User and
// Password".
const TextoIdiomas FaltamAcessosAntes = {"Falta(m) ", "", "", "", "Mancante "};

// Each cell starts with a space, so it separates cleanly from the count placed before it.
const TextoIdiomas FaltamAcessosDepois = {
    " Acesso(s) Sem Digitação de Usuário e Senha",
    " Accesses Without Typing User and Password ",
    " Acceso Sin Introducir Nombre de Usuario y Contraseña",
    " Accès(s) Sans Entrer Utilisateur et Mot de Passe",
    " Risultati Senza Digitare Utente e Password",
};

// Every language has its own cell, so no fallback applies.
const TextoIdiomas DigiteQuandoSolicitado = {
    "Digite Quando Solicitado", "Type When Requested", "Introduzca Cuando se Solicita",
    "Entrer Lorsque Demandé", "Invio Quando Richiesto",
};

// The cells are padded with different amounts of space before the arrow so the user hint lines up
// with the password hint in each language.
const TextoIdiomas DicaUsuario = {"Usuário -> ", "Username -> ", "Usuario    -> ", "Utilisateur    -> ",
                                  "Utente    -> "};

// Padded to line up with `DicaUsuario` in the same language.
const TextoIdiomas DicaSenha = {"Senha   -> ", "Password -> ", "Contraseña -> ", "Mot de Passe   -> ",
                                "Password  -> "};

// The caption used for the main window's message boxes.
const TextoIdiomas TituloMensagem = {"Atenção", "Attention", "Atención", "Attention", "Attenzione"};

// The "\r" in each cell breaks the message into two lines.
const TextoIdiomas SemConexaoInternet = {
    "Não Há Conexão\rCom Internet", "No Internet\rConnection", "No Hay Conexión\rCon Internet",
    "Il n´y a Pas de\rConnexion Avec Internet", "Non v´è Alcun\rCollegamento Con Internet",
};

// Also split into two lines with "\r".
const TextoIdiomas ManualNaoEncontrado = {
    "Manual de Instruções\rNão Encontrado", "User Manual\rNot Found", "Manual del Usuario\rNo Encontrado",
    "Manuel de l´Utilisateur\rNon Trouvé", "Manuale dell´Utente\rNon Trovata",
};

// The manual has a different file name in each language. The name is looked up in the program
// folder, so a language whose file is absent reaches `ManualNaoEncontrado`.
const TextoIdiomas ArquivoManual = {
    "Manual - Velmora.pdf", "Users Manual -  Velmora.pdf", "Manual del Usuario -  Velmora.pdf",
    "Manuel de l´Utilisateur -  Velmora.pdf", "Manuale dell´Utente -  Velmora.pdf",
};

} // namespace FrmPrincipalTexts
