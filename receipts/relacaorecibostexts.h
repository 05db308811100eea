#pragma once

#include "core/idioma.h"
#include "core/textocontrole.h"

#include <QList>

// Texts of the receipt listing: its filter panel in the register, the
// printed listing and its spreadsheet, one row per element, a column per
// language (P, I, E, F, T). A null column keeps the design (Portuguese) text.
namespace RelacaoRecibosTexts {

// Captions and hints of the filter panel, by object name.
const QList<TextoControle> &Controles();

// Where the panel's labels and inputs stand by language (pixels); -1 keeps
// the design value of column P.
using Posicao = PosicaoControle;
const QList<Posicao> &Posicoes();

// Leaving the final number below the initial one.
extern const TextoIdiomas NumeroFinalMenor;

// The printed listing.
extern const TextoIdiomas TituloRelatorio;     // "Relatório de Recibos Emitidos "
extern const TextoIdiomas Pagina;
extern const TextoIdiomas CabecalhoNumero;
extern const TextoIdiomas CabecalhoData;
extern const TextoIdiomas CabecalhoValor;
extern const TextoIdiomas CabecalhoRecebemos;
extern const TextoIdiomas CabecalhoReferente;
extern const TextoIdiomas CabecalhoCidade;
extern const TextoIdiomas Emissoes;
extern const TextoIdiomas RodapeInicio;        // "VELMORA - Versão "
extern const TextoIdiomas RodapeImpresso;      // " - Impresso em :"
extern const double RodapeDataHoraMm[5];       // where the date and time of the footer start
inline constexpr const char *MovimentoDeCaixa = "Movimento de Caixa";

// The spreadsheet.
extern const TextoIdiomas TituloPlanilha;      // "Relatório de Recibos Emitidos"
extern const TextoIdiomas PlanilhaCabecalhos[6];
extern const TextoIdiomas PlanilhaEmissoes;    // count word and three blanks

// The filter pieces. Report pieces are the label and, when filled, a
// blank and the value; "a" / "ate" join a range.
struct Rotulos
{
    TextoIdiomas numero;      // "Número"
    TextoIdiomas numeroAte;   // " à "
    TextoIdiomas data;        // "Data"
    TextoIdiomas dataAte;     // " à "
    TextoIdiomas valor;       // "Valor"
    TextoIdiomas valorAte;    // " à "
    TextoIdiomas recebemos;   // "Recebemos de"
    TextoIdiomas referente;   // "Referente à"
    TextoIdiomas cidade;      // "Cidade"
    TextoIdiomas emitente;    // "Emitente"
};
extern const Rotulos RotulosFiltro;

// The captions of the register grid's sort orders and the ORDER BY term
// each gives.
struct TermoOrdem
{
    const char *termo;
    TextoIdiomas legendas;
};
extern const TermoOrdem Ordens[16];

} // namespace RelacaoRecibosTexts
