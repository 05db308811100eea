#pragma once

#include "core/idioma.h"

#include <QString>

// Texts of the summary panel of "Lançamentos por Período" and of its grid,
// one row per element, a column per language (P, I, E, F, T), kept as the
// panel was designed, typos included. Rows of the eighteen kinds are
// indexed by kind - 1.
namespace ResumosTexts {

// The text of a row in a language, as written there (an empty cell stays
// empty); the Portuguese text for a code outside the five.
QString em(const TextoIdiomas &texto, const QString &idioma);

// The caption a kind's button takes when the kind is built, and the one
// collapsing the panel gives it (the same but for a few languages).
extern const TextoIdiomas LegendaCurta[18];
QString LegendaAoRecolher(int tipo, const QString &idioma);
// The caption of the expanded kind's title bar.
extern const TextoIdiomas LegendaLonga[18];

// The sort caption (the grid's hint) every build of a kind sets.
extern const TextoIdiomas DicaInicial[18];

// Column titles.
namespace Titulo {
extern const TextoIdiomas Debito, Credito, Saldo;
extern const TextoIdiomas Dia, MesAno, Ano, Conta;
extern const TextoIdiomas SubcategoriaTipo4, SubcategoriaTipo13, Categoria;
extern const TextoIdiomas DescricaoSubcategoria, DescricaoCategoria, DescricaoConta;
extern const TextoIdiomas Tipo7SaldoMov, Tipo7SaldoEfe, Tipo8SaldoMov, Tipo8SaldoEfe;
extern const TextoIdiomas Tipo9Saldo, Tipo9Debito, Tipo9SaldoMov, Tipo9Credito;
extern const TextoIdiomas Tipo16SaldoMov, Tipo16SaldoEfe, Tipo17SaldoMov, Tipo17SaldoEfe;
extern const TextoIdiomas Tipo18Saldo, Tipo18Debito, Tipo18SaldoMov, Tipo18Credito;
} // namespace Titulo

// The sort caption after a title click: prefix + phrase + suffix.
extern const TextoIdiomas PrefixoCrescente, PrefixoDecrescente;
extern const TextoIdiomas SufixoCrescente, SufixoDecrescente;

// The phrase by the clicked title: the first row with a word the title
// holds; a row without a phrase of its own (the posted and not-posted
// titles) looks in the sub-table, and when none of its rows applies the
// phrase is empty.
struct FraseOrdem
{
    const char *palavras[5];
    TextoIdiomas frase;
    bool baixados = false; // the row of the posted and not-posted sub-table
};
extern const FraseOrdem FrasesOrdem[];
extern const int QuantidadeFrasesOrdem;
extern const FraseOrdem FrasesBaixados[];
extern const int QuantidadeFrasesBaixados;

// Messages of a summary that cannot be built or printed (%1 the kind or the
// form).
extern const TextoIdiomas ResumoInexistente;
extern const TextoIdiomas SemFormularioRegistrado;
extern const TextoIdiomas FormularioNaoMontado;

} // namespace ResumosTexts
