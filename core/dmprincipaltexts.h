#pragma once

#include "core/idioma.h"

// Texts of the data module, one row per text, a column per language
// (P, I, E, F, T). Message titles come from the message box's own table.
namespace DmPrincipalTexts {

// A change the database refused; the database's own text follows.
inline constexpr TextoIdiomas GravacaoRecusada = {
    "Não foi possível gravar a alteração.\rO banco de dados recusou:\r",
    "The change could not be saved.\rThe database refused it:\r",
    "No fue posible grabar el cambio.\rLa base de datos lo rechazó:\r",
    "La modification n'a pas pu être enregistrée.\rLa base de données l'a refusée :\r",
    "Non è stato possibile salvare la modifica.\rIl database l'ha rifiutata:\r"};

// A file to be saved under the name of the open database (or of a link to
// it) is refused before anything is written; %1 is the database's path.
inline constexpr TextoIdiomas SaidaSobreBanco = {
    "'%1' é o banco de dados aberto pelo programa: nada foi gravado.",
    "'%1' is the program's open database: nothing was written.",
    "'%1' es la base de datos abierta por el programa: no se grabó nada.",
    "'%1' est la base de données ouverte par le programme : rien n'a été enregistré.",
    "'%1' è il database aperto dal programma: non è stato scritto nulla."};

// Start-up comes before the language is known: Portuguese only.
inline constexpr const char *ErroConectar = "Erro ao conectar\ro Banco de dados no servidor\r";
inline constexpr const char *ArquivoConexaoAusente = "Driver/Connection Registry File '%1' not found";
inline constexpr const char *SecaoConexaoAusente = "Seção [KRV] não encontrada em '%1'";
inline constexpr const char *BancoNaoInformado = "Nenhum banco de dados informado (Database) na seção [KRV]";
inline constexpr const char *PastaTravasInvalida = "A pasta de travas do banco de dados não pode ser gravada: %1";
inline constexpr const char *ErroAtualizacao = "Erro ao atualizar o Banco de dados\r";

} // namespace DmPrincipalTexts
