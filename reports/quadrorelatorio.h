#pragma once

#include "reports/consultaimpressa.h"
#include "reports/relatorioperiodotexts.h"

#include "platform/report/report.h"

#include <QColor>
#include <QList>
#include <QString>

// The frame every printed form of the period query repeats: the page header
// with the logo, the header text, three title lines, "page n / N", the echo
// of every filter (ranges, word lists, where the words apply), the rules,
// a detail band shaded white and light grey in turn, and a summary band
// with the footer line (and the entry count where the form has it). One
// builder makes it for every form from the form's row of the constants
// table and its texts; the form then adds its own headings, row and totals.

// How a form places its subcategory and category captions.
//   A: every caption right-aligned by its length against the edge, the
//      character width 6, or 7 once a single code was printed (and the
//      subcategory edge moves right when the category filter is a range);
//   B: only a single-code caption right-aligned with the constant width,
//      ranges and the all-texts at their design place;
//   C: a range left-aligned at the edge, a single code right-aligned with the
//      constant width, the all-text at its design place.
enum class RegraFaixas { A, B, C };

struct ConstantesQuadro
{
    const char *forma;          // the form's class
    ReportOrientation papel;
    RegraFaixas regra;
    int bordaSubCategoria;      // rule A: when the category filter is one code or none
    int bordaSubCategoriaFaixa; // rule A: when it is a range
    int bordaCategoria;
    int largura;                // LarguraCaractere to start with (rule A) or the constant
    bool compacta;              // the lines below the word lists move up when no word is typed
};

// The table of frame constants, one row per form.
const QList<ConstantesQuadro> &ConstantesQuadros();
// The row of a form by its class name; the listing's for an unknown name.
const ConstantesQuadro &ConstantesDaForma(const char *forma);

// --- window-free texts of the frame ------------------------------------------------------
// "dd/MM/yyyy", the dates of every printed form.
QString TextoData(const QDate &data);
// First line: text + first date + separator + last date.
QString TextoTituloRelatorio(const ConsultaAtual::Filtro &filtro, const TextoIdiomas &texto,
                             const TextoIdiomas &separador, const QString &idioma);
// Second line: the seven steps of the options.
QString TextoTituloFiltros(const ConsultaAtual::Filtro &filtro, const QString &idioma,
                           const RelatorioPeriodoTexts::TextosTituloFiltros &textos);
// The account range, or the single account with its name.
QString TextoFaixaConta(const ContextoImpressao &contexto, const RelatorioPeriodoTexts::TextosFaixas &textos,
                        const QString &entreCodigoENome = QStringLiteral("  "));
// The subcategory and category captions: the all-text when the final code
// is blank, a range, or a single code with its name.
QString TextoFaixaSubCategoria(const ContextoImpressao &contexto, const RelatorioPeriodoTexts::TextosFaixas &textos);
QString TextoFaixaCategoria(const ContextoImpressao &contexto, const RelatorioPeriodoTexts::TextosFaixas &textos);
bool SubCategoriaUnica(const ConsultaAtual::Filtro &filtro);
bool CategoriaUnica(const ConsultaAtual::Filtro &filtro);
// Where the description words apply: the current-period text when only
// "Período Atual" is ticked, nothing when both are, else the previous-balance text.
QString TextoOndePalavras(const ConsultaAtual::Filtro &filtro, const QString &idioma,
                          const RelatorioPeriodoTexts::TextosFaixas &textos);
// A word list: nothing when all four are blank, else the word and the four
// trimmed texts joined by one blank each (gaps kept).
QString TextoListaPalavras(const QStringList &palavras, const TextoIdiomas &palavra, const QString &idioma);
// The word list of a sheet: always the word and the four texts.
QString TextoListaPalavrasSempre(const QStringList &palavras, const TextoIdiomas &palavra, const QString &idioma);
// All twelve words blank after trimming.
bool SemPalavras(const ConsultaAtual::Filtro &filtro);
// A text padded on the left with blanks to n characters (a longer one as it is).
QString PreencheEsquerda(const QString &texto, int n);

// Report colours: debits red, credits and non-negative balances the
// hot-light blue; a formatted text counts as negative when it has a "-".
inline const QColor CorVermelha = QColor(255, 0, 0);
inline const QColor CorAzul = QColor(0, 102, 204);
inline const QColor CorRodape = QColor(128, 128, 128);
QColor CorDoTexto(const QString &texto);
QColor CorDoValor(qint64 centavos);

// The subcategory and category captions with their Left, decided once.
struct FaixasPosicionadas
{
    QString subCategoria, categoria;
    qreal esquerdaSubCategoria = 0, esquerdaCategoria = 0;
    int larguraAposSubCategoria = 0; // LarguraCaractere after the subcategory step
};
FaixasPosicionadas PosicionaFaixas(const ContextoImpressao &contexto, const ConstantesQuadro &constantes,
                                   const RelatorioPeriodoTexts::TextosFaixas &textos,
                                   qreal esquerdaSubCategoriaDesenho, qreal esquerdaCategoriaDesenho);

// --- the builder ------------------------------------------------------------------------------
struct TextosQuadro
{
    QString tituloTrabalho;   // the print job's name
    QString tituloRelatorio;  // first title line
    QString tituloFiltros;    // second title line
    QString terceiraLinha;    // the sort caption
    const RelatorioPeriodoTexts::TextosFaixas *faixas = &RelatorioPeriodoTexts::FaixasListagem;
    // Design places of the range captions (rules B and C).
    qreal esquerdaSubCategoria = 0, esquerdaCategoria = 0;
    bool contagem = false;    // the entry count in the summary band
};

struct AlturasQuadro
{
    qreal cabecalho = 193, detalhe = 17, rodape = 49;
};

struct QuadroRelatorio
{
    ReportBand *cabecalho = nullptr;
    ReportBand *detalhe = nullptr;
    ReportBand *rodape = nullptr;
    FaixasPosicionadas faixas;
};

// Builds the frame into an empty report at the listing's design places;
// the form moves what its own design has elsewhere. Detail rows are
// shaded and keep LinhaRelatorio; the summary band sets it back to 1.
QuadroRelatorio MontaQuadro(Report &relatorio, const ConstantesQuadro &constantes, const TextosQuadro &textos,
                            const ContextoImpressao &contexto, const AlturasQuadro &alturas = {});

// A text item placed by its right edge (it grows to the left).
ReportItem *AlinhaDireita(ReportItem *item, qreal bordaDireita);
// Report fonts: Arial (Liberation Sans) and Courier New (Liberation Mono).
QFont FonteArial(qreal pontos, bool negrito = false);
QFont FonteCourier(qreal pontos, bool negrito = false);
