#pragma once

#include "core/idioma.h"
#include "core/textocontrole.h"

#include <QList>

// Texts of the charts window "Opções de Gráficos do Período e Filtro(s)
// Atual(is)", one row per element, a column per language (P, I, E, F, T),
// kept as the window was designed, typos included. A null column keeps the
// design (Portuguese) text.
namespace GraficosTexts {

// Captions and hints set by object name when the window is shown; the row
// "frmMovimentoTipoGraficos" is the window's caption.
const QList<TextoControle> &Controles();
// Controls that move or change width with the language's texts.
const QList<PosicaoControle> &Posicoes();

// The show/hide button's two captions and the page word.
extern const TextoIdiomas MostraOpcoes;  // TextoMostraOpcoes
extern const TextoIdiomas OcultaOpcoes;  // TextoOcultaOpcoes
extern const TextoIdiomas Pagina;        // TextoPagina

// The parts of the title suffix, in the order they may follow each other.
enum ParteTitulo {
    Previsto,
    Realizado,
    DataMovimento,
    DataEfetivacao,
    SeparadorPeriodo,
    SoCredito,
    SoDebito,
    Conta,
    SeparadorFaixa,      // accounts and subcategories
    Subcategoria,
    CategoriaUnica,
    CategoriaFaixa,
    SeparadorCategoria,
    Contendo,
    Ou,
    Exceto,
    QuantidadePartesTitulo
};
extern const TextoIdiomas PartesTitulo[QuantidadePartesTitulo];

// The title of a chart kind 1 to 18.
const TextoIdiomas &TituloTipo(int tipo);

// The legend of the planned and realised series Series9 to Series12; the
// column P is their design title.
extern const TextoIdiomas TitulosPrevistoRealizado[4];

// The uniqueness refusal of the monthly and annual code kinds.
extern const TextoIdiomas TituloMensagem;
extern const TextoIdiomas MensagemSubcategoriaUnica;
extern const TextoIdiomas MensagemCategoriaUnica;

// Labels of points: the balance lines' first point, the general planned
// and realised point, and the pie's slices (also the credit and debit
// series' titles).
extern const TextoIdiomas RotuloSaldoAnterior;
extern const TextoIdiomas Geral;
extern const TextoIdiomas Creditos;
extern const TextoIdiomas Debitos;

} // namespace GraficosTexts
