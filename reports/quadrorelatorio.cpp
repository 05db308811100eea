/*
 * Builds the frame that every printed form of the period query shares, plus the texts that echo
 * the query's filter. A form looks up its row of constants by class name, composes its title,
 * option and range texts through the helpers here, and passes them to MontaQuadro. MontaQuadro
 * sets up the report and adds the page header, a shaded detail band and a summary band. The global
 * LinhaRelatorio is set to 1 before each run and again after the summary prints. PosicionaFaixas
 * decides the Left of the two range captions once, and the frame hands that result back so the
 * form can reuse it.
 */
#include "reports/quadrorelatorio.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "platform/report/reportmetrics.h"

using namespace RelatorioPeriodoTexts;

// The table is a function-local static, built on the first call and kept for the program's life,
// so the returned reference stays valid.
const QList<ConstantesQuadro> &ConstantesQuadros()
{
    using O = ReportOrientation;
    using R = RegraFaixas;
    // Each row holds the class name, orientation, caption rule, the subcategory edge for one code
    // or none, the subcategory edge for a range, the category edge, the character width and the
    // compact flag. The first row must stay the listing's, because ConstantesDaForma falls back to
    // it.
    static const QList<ConstantesQuadro> tabela = {
        {"TfrmRelMovimentoConsultaPeriodo", O::Landscape, R::A, 786, 836, 1036, 6, false},
        {"Tfrm_RelMovimentoPrevistoRealizado", O::Landscape, R::A, 786, 836, 1036, 6, true},
        {"TfrmRelResumoNaConsulta16", O::Landscape, R::B, 786, 786, 1036, 7, true},
        {"TfrmRelResumoNaConsulta9SemSubtitulo", O::Landscape, R::B, 786, 786, 1036, 7, true},
        {"TfrmResumoNaConsulta123", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"Tfrm_RelResumoNaConsulta4", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"TfrmRelResumoNaConsulta10SemSubtitulo", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"TfrmRelResumoNaConsulta9ComSubtituloCategoria", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"TfrmRelResumoNaConsulta9ComSubtituloConta", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"TfrmRelResumoNaConsulta678ComSubtituloDia", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"TfrmRelResumoNaConsulta678ComSubtitulo", O::Portrait, R::C, 550, 550, 700, 5, true},
        {"TfrmRelResumoNaConsulta678SemSubtitulo", O::Portrait, R::C, 550, 550, 700, 5, true},
    };
    return tabela;
}

// A linear scan with an exact, case-sensitive comparison of the class name. The first matching row
// wins.
const ConstantesQuadro &ConstantesDaForma(const char *forma)
{
    for (const ConstantesQuadro &k : ConstantesQuadros())
        if (qstrcmp(k.forma, forma) == 0)
            return k;
    // Any name not in the table gets the listing's row rather than an error.
    return ConstantesQuadros().first();
}

QString TextoData(const QDate &data)
{
    // A fixed pattern that does not depend on the locale: two-digit day and month, four-digit
    // year, separated by slashes.
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TextoTituloRelatorio(const ConsultaAtual::Filtro &filtro, const TextoIdiomas &texto,
                             const TextoIdiomas &separador, const QString &idioma)
{
    // No blanks are inserted here, so the language texts must carry their own spacing. For
    // example, "Relatório de Lançamentos de " is followed by the first date, " à " and the last
    // date.
    return TextoNoIdioma(texto, idioma) + TextoData(filtro.dataInicial) + TextoNoIdioma(separador, idioma)
         + TextoData(filtro.dataFinal);
}

// The steps always come in this order. The balance, date and amount steps always add one text of
// their pair. The credit/debit and paid/unpaid steps add a text only when exactly one box of the
// pair is ticked; both or neither add nothing.
QString TextoTituloFiltros(const ConsultaAtual::Filtro &f, const QString &idioma, const TextosTituloFiltros &t)
{
    const auto x = [&](const TextoIdiomas &texto) { return TextoNoIdioma(texto, idioma); };
    QString s = x(f.comSaldoAnterior ? t.comSaldo : t.semSaldo);
    s += x(f.porDataMovimento ? t.dataMovimento : t.dataEfetivacao);
    s += x(f.porValorPrevisto ? t.valorPrevisto : t.valorRealizado);
    if (f.credito && !f.debito)
        s += x(t.creditos);
    else if (f.debito && !f.credito)
        s += x(t.debitos);
    if (f.baixados && !f.naoBaixados)
        s += x(t.baixados);
    else if (f.naoBaixados && !f.baixados)
        s += x(t.naoBaixados);
    // The previous-balance note needs three things: unpaid entries included, the previous balance
    // shown, and the option for unpaid entries in that balance unticked.
    if (!f.naoBaixadosNoSaldoAnterior && f.naoBaixados && f.comSaldoAnterior)
        s += x(t.naoConsideraAnterior);
    // Unlike the note above, this one does not depend on the previous balance being shown.
    if (!f.naoBaixadosNoSaldoAtual && f.naoBaixados)
        s += x(t.naoConsideraAtual);
    return s;
}

// Codes that differ give "word + first + to-text + last". Equal codes, even two blank ones, give
// the code, the separator (two blanks by default) and the account's name.
QString TextoFaixaConta(const ContextoImpressao &c, const TextosFaixas &t, const QString &entreCodigoENome)
{
    const ConsultaAtual::Filtro &f = c.filtro;
    const QString palavra = TextoNoIdioma(t.conta, c.idioma);
    if (f.contaInicial != f.contaFinal)
        return palavra + f.contaInicial + TextoNoIdioma(t.contaAte, c.idioma) + f.contaFinal;
    return palavra + f.contaInicial + entreCodigoENome + c.nomeConta;
}

// A blank final code means all subcategories, so a single code needs a non-blank final equal to
// the initial. "05"/"05" gives true, ""/"" gives false.
bool SubCategoriaUnica(const ConsultaAtual::Filtro &f)
{
    return !f.subCategoriaFinal.isEmpty() && f.subCategoriaInicial == f.subCategoriaFinal;
}

bool CategoriaUnica(const ConsultaAtual::Filtro &f)
{
    return !f.categoriaFinal.isEmpty() && f.categoriaInicial == f.categoriaFinal;
}

namespace {

// A blank final code gives the all-text even when the initial is filled. "01"/"09" gives
// "Subcategoria 01 à 09". "03"/"03" gives the single-code word, "03", one blank and the name.
QString faixa(const QString &inicial, const QString &final, const QString &nome, const TextoIdiomas &todas,
              const TextoIdiomas &palavra, const TextoIdiomas &palavraUnica, const TextoIdiomas &ate,
              const QString &idioma)
{
    if (final.isEmpty())
        return TextoNoIdioma(todas, idioma);
    if (inicial != final)
        return TextoNoIdioma(palavra, idioma) + inicial + TextoNoIdioma(ate, idioma) + final;
    return TextoNoIdioma(palavraUnica, idioma) + inicial + QLatin1Char(' ') + nome;
}

} // namespace

QString TextoFaixaSubCategoria(const ContextoImpressao &c, const TextosFaixas &t)
{
    return faixa(c.filtro.subCategoriaInicial, c.filtro.subCategoriaFinal, c.nomeSubCategoria, t.todasSubCategorias,
                 t.subCategoria, t.subCategoriaUnica, t.subCategoriaAte, c.idioma);
}

QString TextoFaixaCategoria(const ContextoImpressao &c, const TextosFaixas &t)
{
    return faixa(c.filtro.categoriaInicial, c.filtro.categoriaFinal, c.nomeCategoria, t.todasCategorias,
                 t.categoria, t.categoriaUnica, t.categoriaAte, c.idioma);
}

// Both boxes ticked give an empty text. Only the current period gives its text. Every other case,
// neither box included, gives the previous-balance text.
QString TextoOndePalavras(const ConsultaAtual::Filtro &f, const QString &idioma, const TextosFaixas &t)
{
    if (f.palavrasNoPeriodoAtual && f.palavrasNoPeriodoAnterior)
        return QString();
    if (f.palavrasNoPeriodoAtual)
        return TextoNoIdioma(t.filtroPeriodoAtual, idioma);
    return TextoNoIdioma(t.filtroSaldoAnterior, idioma);
}

namespace {

// Always returns exactly four trimmed entries. A short list is padded with empty texts, and any
// words past the fourth are dropped.
QStringList quatro(const QStringList &palavras)
{
    QStringList r;
    for (int i = 0; i < 4; ++i)
        r << (i < palavras.size() ? palavras.at(i).trimmed() : QString());
    return r;
}

} // namespace

// Empty only when all four are blank after trimming. Gaps are kept: {"a", "", "c"} gives the word
// followed by "a  c ", with an empty fourth slot after the last blank.
QString TextoListaPalavras(const QStringList &palavras, const TextoIdiomas &palavra, const QString &idioma)
{
    const QStringList q = quatro(palavras);
    for (const QString &p : q)
        if (!p.isEmpty())
            return TextoNoIdioma(palavra, idioma) + q.join(QLatin1Char(' '));
    return QString();
}

// Even with no words at all, the result is the word followed by three blanks, one between each
// pair of the four empty slots.
QString TextoListaPalavrasSempre(const QStringList &palavras, const TextoIdiomas &palavra, const QString &idioma)
{
    return TextoNoIdioma(palavra, idioma) + quatro(palavras).join(QLatin1Char(' '));
}

// Checks every entry of the three lists, not only the first four. Whitespace-only entries count as
// blank.
bool SemPalavras(const ConsultaAtual::Filtro &f)
{
    for (const QStringList *l : {&f.contendo, &f.ou, &f.exceto})
        for (const QString &p : *l)
            if (!p.trimmed().isEmpty())
                return false;
    return true;
}

// "12,5" padded to 6 gives "  12,5". A text already at or over n characters is returned unchanged.
QString PreencheEsquerda(const QString &texto, int n)
{
    return texto.size() >= n ? texto : QString(n - texto.size(), QLatin1Char(' ')) + texto;
}

// A "-" anywhere in the text makes it red, not only a leading one.
QColor CorDoTexto(const QString &texto)
{
    return texto.contains(QLatin1Char('-')) ? CorVermelha : CorAzul;
}

// Zero counts as non-negative and is blue.
QColor CorDoValor(qint64 centavos)
{
    return centavos < 0 ? CorVermelha : CorAzul;
}

// Rule A with the listing's row (786/836/1036, width 6): a 20-character subcategory caption gets
// 786 − 120 = 666, or 836 − 120 = 716 when the category filter is a range. A single subcategory
// code switches the width to 7. That width carries over to the category caption, which therefore
// uses 7 when either filter is a single code.
FaixasPosicionadas PosicionaFaixas(const ContextoImpressao &c, const ConstantesQuadro &k, const TextosFaixas &t,
                                   qreal esquerdaSubDesenho, qreal esquerdaCatDesenho)
{
    const ConsultaAtual::Filtro &f = c.filtro;
    FaixasPosicionadas r;
    r.subCategoria = TextoFaixaSubCategoria(c, t);
    r.categoria = TextoFaixaCategoria(c, t);
    const bool subUnica = SubCategoriaUnica(f);
    const bool catUnica = CategoriaUnica(f);
    const int lenSub = int(r.subCategoria.size());
    const int lenCat = int(r.categoria.size());
    switch (k.regra) {
    case RegraFaixas::A: {
        int largura = k.largura;
        if (subUnica)
            largura = 7;
        // This is a range test of its own. It is true unless the final category equals the initial
        // one and is not "0". A blank pair therefore uses bordaSubCategoria, while "0" to "0" uses
        // the range edge.
        const bool categoriaFaixa = !(f.categoriaFinal != QLatin1String("0") && f.categoriaFinal == f.categoriaInicial);
        r.esquerdaSubCategoria = (categoriaFaixa ? k.bordaSubCategoriaFaixa : k.bordaSubCategoria) - lenSub * largura;
        r.larguraAposSubCategoria = largura;
        if (catUnica)
            largura = 7;
        r.esquerdaCategoria = k.bordaCategoria - lenCat * largura;
        break;
    }
    // Rule B with row 786/786/1036, width 7: a single 15-character caption gets 786 − 105 = 681.
    // Ranges and all-texts take the design places passed in.
    case RegraFaixas::B:
        r.esquerdaSubCategoria = subUnica ? k.bordaSubCategoria - lenSub * k.largura : esquerdaSubDesenho;
        r.esquerdaCategoria = catUnica ? k.bordaCategoria - lenCat * k.largura : esquerdaCatDesenho;
        r.larguraAposSubCategoria = k.largura;
        break;
    // Rule C with row 550/550/700, width 5: a blank final code gives the design place, a single
    // 20-character caption gives 550 − 100 = 450, and a range starts exactly at the edge.
    case RegraFaixas::C: {
        const auto coloca = [&](bool unica, bool todas, int borda, int len, qreal desenho) -> qreal {
            if (todas)
                return desenho;
            return unica ? borda - len * k.largura : borda;
        };
        r.esquerdaSubCategoria =
            coloca(subUnica, f.subCategoriaFinal.isEmpty(), k.bordaSubCategoria, lenSub, esquerdaSubDesenho);
        r.esquerdaCategoria = coloca(catUnica, f.categoriaFinal.isEmpty(), k.bordaCategoria, lenCat, esquerdaCatDesenho);
        r.larguraAposSubCategoria = k.largura;
        break;
    }
    }
    return r;
}

// Left is computed from the fixed width of 200, so the right edge lands on bordaDireita. autoSize
// is switched on only after that.
ReportItem *AlinhaDireita(ReportItem *item, qreal bordaDireita)
{
    item->width = 200;
    item->left = bordaDireita - item->width;
    item->alignment = Qt::AlignRight;
    item->autoSize = true;
    return item;
}

// Starts from the report's default font and changes only size and weight.
QFont FonteArial(qreal pontos, bool negrito)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Same as FonteArial, but starting from the report's monospace font.
QFont FonteCourier(qreal pontos, bool negrito)
{
    QFont f = Report::monospaceFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Fills the report in a fixed order: report properties, header band, detail band, summary band.
// The form adds its own items to the returned bands afterwards.
QuadroRelatorio MontaQuadro(Report &r, const ConstantesQuadro &k, const TextosQuadro &t, const ContextoImpressao &c,
                            const AlturasQuadro &alturas)
{
    QuadroRelatorio q;
    const QString &idioma = c.idioma;
    r.orientation = k.papel;
    r.title = t.tituloTrabalho;
    r.font = FonteArial(10);
    // Resets the shared row counter before every run, so a reprint starts its shading from row 1
    // again.
    r.beforeRun = [](const ReportContext &) { LinhaRelatorio = 1; };
    // Read only after the orientation has been assigned; the two full-width rules below use this
    // value.
    const qreal largura = r.bandWidth();

    // --- page header ---------------------------------------------------------------------------
    ReportBand *cab = r.addBand(ReportBandKind::PageHeader, QStringLiteral("qba_Cabecalho"), alturas.cabecalho);
    cab->color = Qt::white;
    q.cabecalho = cab;
    // The logo is stretched into a 100 by 85 box at the top left.
    ReportItem *logo = cab->addImage(QStringLiteral("QRImage1"), 11, 11, 100, 85, c.logo);
    logo->imageMode = ReportImageMode::Stretch;
    const QString cabecalho = c.cabecalho.trimmed();
    // A blank or whitespace-only header text falls back to the built-in MovimentoDeCaixa text,
    // read as UTF-8.
    cab->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), 120, 11,
                  cabecalho.isEmpty() ? QString::fromUtf8(MovimentoDeCaixa) : cabecalho)
        ->font = FonteArial(14, true);
    // The word's own font is used to measure it on the next line.
    ReportItem *pagina = cab->addLabel(QStringLiteral("qlbl_Pagina"), 926, 11, TextoNoIdioma(Pagina, idioma));
    // The number stands at its place unless the word reaches it.
    const qreal depoisDaPalavra = 926 + ReportMetrics::textWidth(pagina->font, pagina->text) + 4;
    cab->addPageNumber(QStringLiteral("qsd_Pagina"), qMax<qreal>(959, depoisDaPalavra), 11);
    MostraTotalPaginas(cab->addLabel(QStringLiteral("qrlbl_Qtdpag"), 1011, 11, QStringLiteral("/Pag")));
    // The three title lines are stacked 15 apart under the header text.
    cab->addLabel(QStringLiteral("qlbl_TituloRelatorio"), 120, 38, t.tituloRelatorio);
    cab->addLabel(QStringLiteral("qlbl_TituloFiltros"), 120, 53, t.tituloFiltros);
    cab->addLabel(QStringLiteral("qlbl_TituloResumoNaConsulta123"), 120, 68, t.terceiraLinha);
    cab->addRule(QStringLiteral("QRShape1"), 120, 82, 925);
    cab->addRule(QStringLiteral("QRShape2"), 0, 92, largura);

    // Uses the default two-blank separator between account code and name.
    cab->addLabel(QStringLiteral("qrlbl_ContaInicialFinal"), 8, 112, TextoFaixaConta(c, *t.faixas));
    cab->addLabel(QStringLiteral("qrlbl_Filtros"), 318, 112, TextoOndePalavras(c.filtro, idioma, *t.faixas));
    // Computed once and stored in the result, so the form places any later items from the same
    // Left values.
    q.faixas = PosicionaFaixas(c, k, *t.faixas, t.esquerdaSubCategoria, t.esquerdaCategoria);
    cab->addLabel(QStringLiteral("qrlbl_SubCategoriaInicialFinal"), q.faixas.esquerdaSubCategoria, 112,
                  q.faixas.subCategoria);
    cab->addLabel(QStringLiteral("qrlbl_CategoriaInicialFinal"), q.faixas.esquerdaCategoria, 112, q.faixas.categoria);
    // The three word lists share one line in three columns, and each is empty when its four words
    // are blank.
    cab->addLabel(QStringLiteral("qrlbl_Contendo"), 8, 129, TextoListaPalavras(c.filtro.contendo, Contendo, idioma));
    cab->addLabel(QStringLiteral("qrlbl_Ou"), 318, 129, TextoListaPalavras(c.filtro.ou, Ou, idioma));
    cab->addLabel(QStringLiteral("qrlbl_Exceto"), 600, 129, TextoListaPalavras(c.filtro.exceto, Exceto, idioma));
    cab->addRule(QStringLiteral("QRShape4"), 0, 146, largura);
    cab->addRule(QStringLiteral("QRShape3"), 0, 178, largura);

    // --- detail ---------------------------------------------------------------------------------
    ReportBand *det = r.addBand(ReportBandKind::Detail, QStringLiteral("qrb_Detalhe"), alturas.detalhe);
    SombreiaLinhas(det);
    det->beforePrint = [](ReportBand &, bool &, const ReportContext &contexto) { AcompanhaLinhaRelatorio(contexto); };
    q.detalhe = det;

    // --- summary --------------------------------------------------------------------------------
    ReportBand *rod = r.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), alturas.rodape);
    q.rodape = rod;
    // The entry count appears only on forms that ask for it, as the word followed directly by the
    // number.
    if (t.contagem)
        rod->addLabel(QStringLiteral("qrlbl_Lancamentos"), 2, 12,
                      TextoNoIdioma(Lancamentos, idioma) + QString::number(c.totais.quantidade));
    // The footer line is smaller than the report font and grey.
    ReportItem *rodape = rod->addLabel(QStringLiteral("qlbl_Impressoem"), 2, 29, c.rodape);
    rodape->font = FonteArial(8);
    rodape->color = CorRodape;
    // Setting the counter back to 1 after the summary prints leaves it ready for the next run.
    rod->afterPrint = [](ReportBand &, const ReportContext &) { LinhaRelatorio = 1; };
    return q;
}
