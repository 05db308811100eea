#pragma once

#include <QList>
#include <QString>

#include <utility>

// The summary grid without its window: each kind's columns, the sort of a
// title click with its caption and widths, the height of the expanded grid
// and the kind buttons' places. Languages are the codes "P", "I", "E",
// "F", "T".

// One column of the summary grid.
struct ColunaResumo
{
    QString campo;   // the field of cds_Resumos it shows
    QString titulo;
    int largura = 0;
    bool visivel = true;
    bool negrito = false; // the title's font (the first column's, marked " >")
    bool direita = false; // a money column: its title right-aligned
};

// What every build of a kind lays out: the columns left to right (hidden
// ones kept where the grid numbers them) and the initial sort caption.
struct LayoutResumo
{
    QList<ColunaResumo> colunas;
    QString legenda;
    // The title, without its marker, of the column the summary is sorted on
    // right after the build; empty for kinds 6 to 9.
    QString tituloOrdenado;
};
LayoutResumo LayoutDoTipo(int tipo, const QString &idioma);

// The kinds whose title click sorts nothing: 6 to 9.
bool TipoSemOrdem(int tipo);

// A title click on the column showing campo, titled titulo (already without
// its marker), over the sort the summary has.
struct CliqueTituloResumo
{
    bool ignorado = false;          // kinds 6 to 9: nothing at all happens
    QString OrdemResumo;            // the index name
    QString TituloResumoOrdenado;
    QString titulo;                 // the clicked column's title with its marker
    QString camposIndice;           // the index's fields, made when missing
    bool descendente = false;
    QString legenda;                // the new sort caption
    QList<std::pair<int, int>> larguras; // (column, width) re-set after the click
};
CliqueTituloResumo CliqueTitulo(int tipo, const QString &campo, const QString &titulo, const QString &ordemResumo,
                                const QString &tituloOrdenado, const QString &idioma);

// The sort caption of a sort on a title (without its marker).
QString LegendaOrdem(const QString &titulo, bool descendente, const QString &idioma);

// The height of the expanded grid by its rows; with two rows or fewer the
// height it has stays.
int AlturaResumoExpandido(int linhas, int alturaAtual);
// The height of the compact grid.
constexpr int AlturaResumoCompacto = 62;

// The kind buttons: design place, the initial index name the button stores
// and, expanded, the title bar's place in a language (left -1: the design's).
struct BotaoTipoResumo
{
    const char *nome;
    int esquerda, largura;
    const char *indiceInicial;
};
const BotaoTipoResumo &BotaoDoTipo(int tipo);
struct PosicaoExpandida
{
    int esquerda, largura;
};
PosicaoExpandida PosicaoExpandidaDoTipo(int tipo, const QString &idioma);
