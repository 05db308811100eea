#pragma once

#include "core/idioma.h"

// Texts of the period query's printed forms and of their spreadsheets, one
// row per element, a column per language (P, I, E, F, T). A null column
// keeps the design (Portuguese) text.
namespace RelatorioPeriodoTexts {

// --- the frame every period-query form shares ---------------------------------------
inline constexpr const char *MovimentoDeCaixa = "Movimento de Caixa";
extern const TextoIdiomas Pagina;

// The second title line, its seven steps.
struct TextosTituloFiltros
{
    TextoIdiomas comSaldo, semSaldo;
    TextoIdiomas dataMovimento, dataEfetivacao;
    TextoIdiomas valorPrevisto, valorRealizado;
    TextoIdiomas creditos, debitos;
    TextoIdiomas baixados, naoBaixados;
    TextoIdiomas naoConsideraAnterior, naoConsideraAtual;
};
extern const TextosTituloFiltros TituloFiltrosListagem;
extern const TextosTituloFiltros TituloFiltrosComparativo;
extern const TextosTituloFiltros TituloFiltrosPlanilha;

// The range captions and where the description words apply.
struct TextosFaixas
{
    TextoIdiomas conta, contaAte;
    TextoIdiomas subCategoria, subCategoriaUnica, subCategoriaAte, todasSubCategorias;
    TextoIdiomas categoria, categoriaUnica, categoriaAte, todasCategorias;
    TextoIdiomas filtroPeriodoAtual, filtroSaldoAnterior;
};
extern const TextosFaixas FaixasListagem;
extern const TextosFaixas FaixasComparativo;
extern const TextosFaixas FaixasResumos;   // the ten summary forms
extern const TextosFaixas FaixasPlanilha;

extern const TextoIdiomas Contendo;
extern const TextoIdiomas Ou;
extern const TextoIdiomas Exceto;
extern const TextoIdiomas Lancamentos;     // the entry count's word

// --- the period listing ---------------------------------------------------------------
namespace Listagem {
extern const TextoIdiomas PrimeiraLinha;   // "Relatório de Lançamentos de "
extern const TextoIdiomas SeparadorDatas;  // " à "
extern const TextoIdiomas TituloTrabalho;  // the print job's name
extern const TextoIdiomas Data, SubCategoria, Categoria, Descricao, Baixado, Debito, Credito, Saldo;
extern const int EsquerdaBaixado[5];
extern const int EsquerdaDebito[5];
extern const int EsquerdaCredito[5];
extern const int EsquerdaSaldo[5];
extern const TextoIdiomas SaldoAnterior;
extern const int EsquerdaSaldoAnterior[5];
extern const TextoIdiomas DebitosPeriodo, CreditosPeriodo, SaldoPeriodo, SaldoAtual;
extern const int EsquerdaSaldoAtual[5];
} // namespace Listagem

// --- the planned-versus-realised comparison -------------------------------------------
namespace Comparativo {
extern const TextoIdiomas PrimeiraLinha;
extern const TextoIdiomas SeparadorDatas;
extern const TextoIdiomas TituloTrabalho;  // "Relatóiro Movimento Previsto Realizado"
// A caption with the Left that goes with it in each language (-1: design).
struct Rotulo
{
    const char *nome;
    int esquerda;           // design Left, or right edge for right-aligned ones
    TextoIdiomas texto;
    int esquerdas[5];
};
extern const Rotulo Cabecalhos[12];        // qlbl_Data ... QRLabel1
extern const Rotulo Previsto;              // QRLabel6
extern const Rotulo Realizado;             // QRLabel5
extern const Rotulo SaldoAnteriorPrevisto; // QRLabel3
extern const Rotulo SaldoAnteriorRealizado;// QRLabel2
extern const Rotulo Totais;                // QRLabel11
extern const TextoIdiomas PagoAcima;       // QRLabel12, English only
// The bars beside the group headings: Left and width per language.
struct Barra
{
    const char *nome;
    int esquerda[5];
    int largura[5];
};
extern const Barra Barras[4];              // QRShape8, QRShape9, QRShape5, QRShape7
} // namespace Comparativo

// --- the spreadsheets --------------------------------------------------------------------
namespace Planilha {
extern const TextoIdiomas Contendo, Ou, Exceto;
extern const TextoIdiomas Sim;             // the yes-word of column E
extern const TextoIdiomas Cabecalhos[8];   // A9 to H9
extern const TextoIdiomas Quantidade;      // count word with its blanks
extern const TextoIdiomas RotuloDebitos, RotuloCreditos, RotuloSaldo;
extern const TextoIdiomas SaldoAtual;      // G(r+1)
// The listing's sheet.
extern const TextoIdiomas TituloLancamentos;    // the window caption
extern const TextoIdiomas PrefixoLancamentos;   // B2
extern const TextoIdiomas SeparadorDatas;       // " à "
extern const TextoIdiomas SaldoAnterior;        // G7
// The comparison's sheet.
extern const TextoIdiomas TituloComparativo;
extern const TextoIdiomas PrefixoComparativo;
extern const TextoIdiomas SaldoAnteriorPrevisto;   // F8
extern const TextoIdiomas SaldoAnteriorRealizado;  // I8
extern const TextoIdiomas FaixaInicio;             // F10, I10
extern const TextoIdiomas PrevistoInicio, PrevistoFim;   // G10, H10
extern const TextoIdiomas RealizadoInicio, RealizadoFim; // J10, K10
extern const TextoIdiomas TotaisComparativo;       // E(r+1)
} // namespace Planilha

} // namespace RelatorioPeriodoTexts
