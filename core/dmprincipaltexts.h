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

// Start-up comes before the language is known: Portuguese only.
inline constexpr const char *ErroConectar = "Erro ao conectar\ro Banco de dados no servidor\r";
inline constexpr const char *ArquivoConexaoAusente = "Driver/Connection Registry File '%1' not found";
inline constexpr const char *SecaoConexaoAusente = "Seção [KRV] não encontrada em '%1'";
inline constexpr const char *BancoNaoInformado = "Nenhum banco de dados informado (Database) na seção [KRV]";
inline constexpr const char *PastaTravasInvalida = "A pasta de travas do banco de dados não pode ser gravada: %1";
inline constexpr const char *ErroAtualizacao = "Erro ao atualizar o Banco de dados\r";

} // namespace DmPrincipalTexts
