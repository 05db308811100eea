#pragma once

#include "core/idioma.h"
#include "reports/relatorioperiodotexts.h"
#include "summaries/formularioresumo.h"

#include "platform/report/reportpage.h"

#include <QList>

// What differs between the ten printed forms of the summaries: paper, the
// places of the frame, the kinds' titles, the column titles and the row's
// fields per kind and language, the group key, and which totals copy the
// current query's result labels and which are the form's own sums. One
// builder (relresumo.h) lays every form out from its row of this table.
namespace RelResumoTexts {

// A Left (or, for a right-aligned element, its right edge) in each
// language; Desenho keeps the design place.
inline constexpr int Desenho = -9999;
struct Lugares
{
    int p = Desenho, i = Desenho, e = Desenho, f = Desenho, t = Desenho;
    int em(int indiceIdioma) const;
};

// The kinds an element belongs to, as bits; 0 for every kind of the form.
constexpr unsigned Tipos(int a, int b = 0, int c = 0)
{
    return (a ? 1u << a : 0u) | (b ? 1u << b : 0u) | (c ? 1u << c : 0u);
}

enum class Banda { Cabecalho, Grupo, Detalhe, RodapeGrupo, Rodape };

// What an element prints.
enum class Conteudo {
    Texto,            // its caption in the language
    Campo,            // a column of the row (the group's first row in a group header)
    SomaGrupoDebito,  // the group's sums, and credits minus debits
    SomaGrupoCredito,
    SomaGrupoSaldo,
    GrupoCodigoNome,  // code of the kind, three blanks, DESOCO
    GrupoContaSeis,   // CONTA padded to 6, one blank, the account's name
    GrupoContaDois,   // CONTA, two blanks, the account's name
    ConsultaDebitos,  // the current query's result labels, padded 14, 14, 15
    ConsultaCreditos,
    ConsultaSaldo,
    Soma,             // the form's sum of a column over the printed rows
    SomaDiferenca,    // the sum of SALDOMOV minus the sum of SALDOEFE
};

enum class Campo {
    Nenhum,
    DIAMESANO,
    CONTA,
    Codigo,     // SUBCATEG for kinds 4 and 13, CATEG otherwise
    DESOCO,
    NomeConta,  // the account's name, looked up once per account
    DEBITO,
    CREDITO,
    SALDO,
    SALDOMOV,
    SALDOEFE,
};

enum class Fonte { Arial, ArialNegrito, CourierNegrito };
enum class Cor {
    Preta,
    Vermelha,
    Azul,
    PorSinal,  // blue when the row's value is 0 or more, red when negative
    PorTexto,  // red when the printed text holds "-", else blue
};

struct Elemento
{
    const char *nome;
    Banda banda = Banda::Detalhe;
    unsigned tipos = 0;
    int esquerda = 0;       // design Left, or the right edge when direita
    int topo = 0;
    bool direita = false;
    TextoIdiomas texto = {"", nullptr, nullptr, nullptr, nullptr};
    Lugares lugares = {};
    Conteudo conteudo = Conteudo::Texto;
    Campo campo = Campo::Nenhum;
    Fonte fonte = Fonte::Arial;
    Cor cor = Cor::Preta;
    int maximo = 0;         // characters printed at most; 0 all
};

// A horizontal rule: a line in the middle of its box.
struct Regua
{
    int esquerda = 0, topo = 0, largura = 0, altura = 0;
};

struct TituloTipo
{
    int tipo;
    TextoIdiomas texto;
};

// The second title line of the summary forms.
struct TextosFiltros
{
    TextoIdiomas dataMovimento, dataEfetivacao;
    TextoIdiomas valorPrevisto, valorRealizado;
    TextoIdiomas naoBaixados, baixados;
    TextoIdiomas naoConsideraAtual;
};

enum class Chave { Nenhuma, Conta, Data, Codigo };

struct FormaResumo
{
    FormularioResumo forma;
    const char *classe;          // the form's class (the frame constants' row)
    const char *relatorio;       // the report's name
    unsigned tipos;              // the kinds it prints
    TextoIdiomas trabalho;       // the print job's name
    bool trabalhoPorTipo;        // the job takes the kind's title without its last word
    QList<TituloTipo> titulos;   // first title line per kind
    const TextosFiltros *filtros;
    RelatorioPeriodoTexts::TextosFaixas faixas;
    bool contaSempreFaixa;       // the account filter always as a range, never a name
    TextoIdiomas contendo, ou, exceto;
    TextoIdiomas contasDebito, contasCredito;

    // --- the frame's places in this form -----------------------------------------------
    int logo, caixa, paginaTopo;
    const char *totalPaginas;    // the page-count label
    int tituloEsquerda[3], tituloTopo[3];
    Regua shape1, shape2, shape4, shape3; // shape3 without width: in the group header
    int faixasTopo, conta, filtrosEsquerda, debitoCredito, subCategoria, categoria;
    int palavrasEsquerda[3], palavrasTopo[3];
    bool faixasMiudas;           // account in Arial 9 and the rest of that line in 8
    int alturaCabecalho;
    // Without description words: the rule above the titles, the titles, the
    // rule under them and the header's height (-1: the form has none).
    int compactaShape4, compactaTitulos, compactaShape3, compactaAltura;

    // --- groups ---------------------------------------------------------------------------
    Chave chave;
    const char *grupo, *rodapeGrupo;

    // --- summary band ---------------------------------------------------------------------
    const char *rodape;
    int alturaRodape;
    Regua shape6;
    int totaisEsquerda;

    QList<Elemento> elementos = {};
};

const QList<FormaResumo> &FormasResumo();
// The row of a form; null for Nenhum.
const FormaResumo *FormaDoResumo(FormularioResumo forma);

extern const TextoIdiomas Pagina;        // "Página", "Page", ...
extern const TextoIdiomas Totais;        // "Totais ->", ...
extern const TextoIdiomas SeparadorDatas;
// A form asked for what it does not print (%1 the form, %2 the kind).
extern const TextoIdiomas SemFormularioImpresso;
extern const TextoIdiomas FormularioSemTipo;
extern const int AlturaGrupo, AlturaRodapeGrupo, AlturaDetalhe;

} // namespace RelResumoTexts
