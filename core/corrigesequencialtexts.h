#pragma once

// Texts of the renumbering tool: Portuguese whatever the language.
namespace CorrigeSequencialTexts {

inline constexpr const char *Titulo = "Corrige ";
inline constexpr const char *TituloMensagem = "Atenção";
inline constexpr const char *SequencialApoio = "Sequencial de Apoio";
inline constexpr const char *DicaSequencialApoio = "Digite o sequencial de apoio";
inline constexpr const char *Corrigir = "Corrigir Sequencial";
inline constexpr const char *DicaCorrigir = "Executa a correção dos sequenciais";
inline constexpr const char *Sair = "&Sair";
inline constexpr const char *DicaSair = "Sai da tela de correção dos sequenciais";
inline constexpr const char *SemCorrecao = "Não Houve Correção dos Sequenciais\rSequencial Atual ";
inline constexpr const char *Concluida = "Correção dos Sequenciais Concluída\rSequenciais Corrigidos ";
inline constexpr const char *SequencialAtual = "Sequencial Atual ";
// The offset typed could collide with a number in use or pass the largest
// number; the lowest safe offset follows.
inline constexpr const char *ApoioRecusado
    = "Sequencial de Apoio Inválido\rDeve ser no mínimo o maior sequencial em uso\r"
      "e não ultrapassar 2147483647.\rMínimo ";
// The database refused the renumbering; nothing was changed. The reason follows.
inline constexpr const char *Falhou = "Correção dos Sequenciais Não Foi Feita\rNada foi alterado.\r";

} // namespace CorrigeSequencialTexts
