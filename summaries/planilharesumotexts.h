#pragma once

#include "core/idioma.h"

// Texts of the summary spreadsheet and of the summary print, one row per
// element, a column per language (P, I, E, F, T), kept as the program has
// them (trailing blanks included).
namespace PlanilhaResumoTexts {

// --- the basis line (B3) ------------------------------------------------------------
extern const TextoIdiomas DataMovimento, DataEfetivacao;
extern const TextoIdiomas ValorPrevisto, ValorRealizado;
extern const TextoIdiomas Creditos, Debitos;        // Portuguese only
extern const TextoIdiomas Baixados, NaoBaixados;
extern const TextoIdiomas NaoConsideraAnterior;     // Portuguese only
extern const TextoIdiomas NaoConsideraAtual;

// --- the ranges line (A6) ------------------------------------------------------------
extern const TextoIdiomas PalavraConta, Ate;
extern const TextoIdiomas FiltroPeriodoAtual, FiltroSaldoAnterior;
extern const TextoIdiomas PalavraSubCategoria;      // before a range
extern const TextoIdiomas PalavraSubCategoriaUnica; // before one code
extern const TextoIdiomas TodasSubCategorias;
extern const TextoIdiomas PalavraCategoria, TodasCategorias;

// --- the words line (A7) -------------------------------------------------------------
extern const TextoIdiomas Contendo, Ou, Exceto;

// The sort caption is written from this character on (1 is the first).
int InicioLegenda(const QString &idioma);

// --- headings ------------------------------------------------------------------------
extern const TextoIdiomas Conta, DescricaoConta;
extern const TextoIdiomas SubCategoria, DescricaoSubCategoria;
extern const TextoIdiomas Categoria, DescricaoCategoria;
extern const TextoIdiomas Debito, Credito, Saldo;
extern const TextoIdiomas Dia, MesAno, Ano;
extern const TextoIdiomas SaldoPrevisto, SaldoRealizado;
extern const TextoIdiomas SaldoDataMovimento, SaldoDataEfetivacao;
extern const TextoIdiomas DebitoBaixado, DebitoNaoBaixado, CreditoBaixado, CreditoNaoBaixado;

// --- captions and title lines by kind --------------------------------------------------
// The spreadsheet's window caption (the workbook's title); null for kinds 6-9.
const TextoIdiomas *Legenda(int tipo);
// The title line's prefix (B2), before the first date; null for kinds 6-9.
// Kind 10 in Spanish differs in the two group layouts.
const TextoIdiomas *PrefixoTitulo(int tipo, bool grupos);
extern const TextoIdiomas SeparadorDatas;

// --- group rows ------------------------------------------------------------------------
extern const TextoIdiomas GrupoConta;
extern const TextoIdiomas GrupoDia, GrupoMesAno, GrupoAno;
extern const TextoIdiomas GrupoSubCategoria, GrupoCategoria;
extern const TextoIdiomas TotalConta;
extern const TextoIdiomas TotalDia, TotalMesAno, TotalAno;
extern const TextoIdiomas TotalSubCategoria, TotalCategoria;

// The closing label under the body.
extern const TextoIdiomas Totais;

// --- the print ---------------------------------------------------------------------------
// A summary report that could not be made or shown; the reason follows.
extern const TextoIdiomas RelatorioNaoGerado;

} // namespace PlanilhaResumoTexts
