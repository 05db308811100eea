/*
 * Builds a summary report over a query's result rows. It exposes the rows to the report engine,
 * lays out the shared frame (titles, page number, filter echo, rules), and adds group bands when
 * the form names a key. It then places the form's own elements band by band. Per-band callbacks
 * fill element texts on each pass and keep running sums in m_somas. Those sums and the line
 * counter are reset by beforeRun and again after the summary band prints, and the group sums are
 * cleared after each group footer. MontaRelatorioResumo checks the form and the summary type
 * before building the report object.
 */
#include "reports/relresumo.h"

#include "core/formatavalor.h"
#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "periodquery/consultaperiodo.h"
#include "platform/report/reportmetrics.h"
#include "reports/quadrorelatorio.h"
#include "reports/relresumotexts.h"

#include <QSet>

#include <cmath>
#include <optional>

using namespace RelResumoTexts;

namespace {

// The group header's colour (the menu bar's).
const QColor CorGrupo = QColor(240, 240, 240);

// Column names in the order value() serves them; columnIndex returns the position in this array,
// or -1 for a name not listed.
const char *const Colunas[] = {"DIAMESANO", "DATORD", "CONTA", "SUBCATEG", "CATEG", "DESOCO",
                               "DEBITO",    "CREDITO", "SALDO", "SALDOMOV", "SALDOEFE"};

// An absent amount prints as empty text, not as zero.
QString valor(const std::optional<Money> &v)
{
    return v ? v->toString(Money::Grouped) : QString();
}

// An absent amount counts as zero when added to the running sums.
Money ouZero(const std::optional<Money> &v)
{
    return v.value_or(Money());
}

// Points at the line's optional amount for the five money fields and returns nullptr for every
// other field, which callers use to tell amounts from text fields.
const std::optional<Money> *dinheiro(const LinhaResumo &l, Campo campo)
{
    switch (campo) {
    case Campo::DEBITO: return &l.DEBITO;
    case Campo::CREDITO: return &l.CREDITO;
    case Campo::SALDO: return &l.SALDO;
    case Campo::SALDOMOV: return &l.SALDOMOV;
    case Campo::SALDOEFE: return &l.SALDOEFE;
    default: return nullptr;
    }
}

// Only elements this returns true for are moved into value columns by valoresNasColunas; texts and
// names keep the position the form gives them.
bool monetario(const Elemento &e)
{
    switch (e.conteudo) {
    case Conteudo::Campo:
        return e.campo == Campo::DEBITO || e.campo == Campo::CREDITO || e.campo == Campo::SALDO
            || e.campo == Campo::SALDOMOV || e.campo == Campo::SALDOEFE;
    case Conteudo::SomaGrupoDebito:
    case Conteudo::SomaGrupoCredito:
    case Conteudo::SomaGrupoSaldo:
    case Conteudo::ConsultaDebitos:
    case Conteudo::ConsultaCreditos:
    case Conteudo::ConsultaSaldo:
    case Conteudo::Soma:
    case Conteudo::SomaDiferenca:
        return true;
    default:
        return false;
    }
}

// tipos is a bit mask indexed by summary type, and 0 admits every type. Example: tipos 0x2010 has
// bits 4 and 13, so it admits types 4 and 13 only; type 0 or 32 and above pass only with an empty
// mask.
bool doTipo(const Elemento &e, int tipo)
{
    return e.tipos == 0 || (tipo > 0 && tipo < 32 && (e.tipos & (1u << tipo)));
}

// Any font other than the two bold ones falls back to plain 10-point Arial.
QFont fonte(Fonte f)
{
    switch (f) {
    case Fonte::ArialNegrito: return FonteArial(10, true);
    case Fonte::CourierNegrito: return FonteCourier(10, true);
    default: return FonteArial(10);
    }
}

// Returns the first title listed for the type, or an empty string when the form has none for it.
QString tituloDoTipo(const FormaResumo &f, int tipo, const QString &idioma)
{
    for (const TituloTipo &t : f.titulos)
        if (t.tipo == tipo)
            return TextoNoIdioma(t.texto, idioma);
    return QString();
}

// Concatenates the date basis and the value basis, then one marker per excluded posting state. A
// separate note is added when not-posted entries are listed but not counted in the current
// balance. With both states excluded, both markers appear.
QString tituloFiltros(const ConsultaAtual::Filtro &f, const TextosFiltros &t, const QString &idioma)
{
    const auto x = [&](const TextoIdiomas &texto) { return TextoNoIdioma(texto, idioma); };
    QString s = x(f.porDataMovimento ? t.dataMovimento : t.dataEfetivacao);
    s += x(f.porValorPrevisto ? t.valorPrevisto : t.valorRealizado);
    if (!f.baixados)
        s += x(t.naoBaixados);
    if (!f.naoBaixados)
        s += x(t.baixados);
    if (f.naoBaixados && !f.naoBaixadosNoSaldoAtual)
        s += x(t.naoConsideraAtual);
    return s;
}

// Only red and blue are fixed here; every other colour starts black and may be recoloured later by
// text or by sign.
QColor corFixa(Cor cor)
{
    switch (cor) {
    case Cor::Vermelha: return CorVermelha;
    case Cor::Azul: return CorAzul;
    default: return Qt::black;
    }
}

} // namespace

// --- the rows as the report's data ---------------------------------------------------------------
class RelResumoNaConsulta::Linhas : public ReportDataSource
{
public:
    // Keeps a reference, so the list must outlive this source; the form passes its own
    // m_entrada.resumo.linhas.
    explicit Linhas(const QList<LinhaResumo> &linhas) : m_linhas(linhas) {}
    int rowCount() const override { return int(m_linhas.size()); }
    int columnIndex(const QString &name) const override
    {
        for (int i = 0; i < int(std::size(Colunas)); ++i)
            if (name == QLatin1String(Colunas[i]))
                return i;
        return -1;
    }
    // Amounts go out as integer cents, or as a null variant when absent; a row out of range also
    // yields a null variant.
    QVariant value(int row, int column) const override
    {
        if (row < 0 || row >= rowCount())
            return QVariant();
        const LinhaResumo &l = m_linhas.at(row);
        const auto v = [](const std::optional<Money> &m) { return m ? QVariant(m->cents()) : QVariant(); };
        switch (column) {
        case 0: return l.DIAMESANO;
        case 1: return l.DATORD;
        case 2: return l.CONTA;
        case 3: return l.SUBCATEG;
        case 4: return l.CATEG;
        case 5: return l.DESOCO;
        case 6: return v(l.DEBITO);
        case 7: return v(l.CREDITO);
        case 8: return v(l.SALDO);
        case 9: return v(l.SALDOMOV);
        case 10: return v(l.SALDOEFE);
        default: return QVariant();
        }
    }
    const LinhaResumo &at(int row) const { return m_linhas.at(row); }

private:
    const QList<LinhaResumo> &m_linhas;
};

// --- window-free texts ------------------------------------------------------------------------------
QString TerceiraLinhaResumo(const QString &legenda, const QString &idioma)
{
    // Skips a per-language prefix of the legend and keeps up to 100 characters after it; an
    // unknown language (negative index) uses the first offset.
    static const int inicio[5] = {10, 8, 8, 7, 9};
    const int i = qMax(0, IndiceIdioma(idioma));
    return legenda.mid(inicio[i], 100);
}

// Gathers everything the form needs from the live query. The legend doubles as the context's order
// text, so the printed order line follows the summary's legend.
EntradaResumo EntradaDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm)
{
    EntradaResumo e;
    e.tipo = consulta.TipoResumo;
    e.resumo = consulta.resumo;
    e.contexto = ContextoDaConsulta(consulta, dm, DestinoImpressao::Relatorio);
    e.contexto.ordem = e.resumo.legenda;
    // Types 10 and above print account names, so the distinct accounts are collected in first-seen
    // order and their names fetched in one call.
    if (e.tipo >= 10) {
        QList<int> contas;
        QSet<int> vistas;
        for (const LinhaResumo &l : e.resumo.linhas)
            if (!vistas.contains(l.CONTA)) {
                vistas.insert(l.CONTA);
                contas << l.CONTA;
            }
        e.nomesContas = NomesDasContas(dm, contas);
    }
    return e;
}

// --- the form -------------------------------------------------------------------------------------------
RelResumoNaConsulta::RelResumoNaConsulta(const FormaResumo &forma, EntradaResumo entrada)
    : m_forma(forma), m_entrada(std::move(entrada)), m_linhas(std::make_unique<Linhas>(m_entrada.resumo.linhas))
{
    // The whole layout and every pass callback are built once here; later passes only re-run the
    // callbacks.
    monta();
}

QString RelResumoNaConsulta::nomeConta(int conta) const
{
    // Uses the name fetched by EntradaDaConsulta; an account that was not fetched gets the
    // container's default, an empty string.
    return m_entrada.nomesContas.value(conta);
}

// Lays out the frame, groups and summary band, places the form's elements, and installs the
// callbacks that fill texts and sums during each pass. Positions depend on orientation, language
// index, compact mode and summary type.
void RelResumoNaConsulta::monta()
{
    const FormaResumo &f = m_forma;
    const ContextoImpressao &c = m_entrada.contexto;
    const ConsultaAtual::Filtro &filtro = c.filtro;
    const QString &idioma = c.idioma;
    const int i = qMax(0, IndiceIdioma(idioma));
    const int tipo = m_entrada.tipo;
    // Orientation only decides the fixed x positions of the page-number items further down.
    const bool paisagem = ConstantesDaForma(f.classe).papel == ReportOrientation::Landscape;
    Report &r = m_relatorio;
    r.name = QLatin1String(f.relatorio);
    r.setData(m_linhas.get());

    // --- the frame ------------------------------------------------------------------------------------
    TextosQuadro textos;
    const QString titulo = tituloDoTipo(f, tipo, idioma);
    // The work title is the type title minus its last word; e.g. "Resumo por Conta" gives "Resumo
    // por". A title without a blank has lastIndexOf -1, clamped to 0, so the work title is empty.
    if (f.trabalhoPorTipo) {
        const QString s = titulo.trimmed();
        textos.tituloTrabalho = s.left(qMax(0, int(s.lastIndexOf(QLatin1Char(' ')))));
    } else {
        textos.tituloTrabalho = TextoNoIdioma(f.trabalho, idioma);
    }
    textos.tituloRelatorio = titulo + TextoData(filtro.dataInicial) + TextoNoIdioma(SeparadorDatas, idioma)
                           + TextoData(filtro.dataFinal);
    textos.tituloFiltros = tituloFiltros(filtro, *f.filtros, idioma);
    textos.terceiraLinha = TerceiraLinhaResumo(m_entrada.resumo.legenda, idioma);
    textos.faixas = &f.faixas;
    textos.esquerdaSubCategoria = f.subCategoria;
    textos.esquerdaCategoria = f.categoria;
    const ConstantesQuadro &k = ConstantesDaForma(f.classe);
    // The compact header applies only when the frame class allows it and no word filters are set.
    // It changes the header height, the rules' tops and possibly the element titles' top.
    const bool compacta = k.compacta && SemPalavras(filtro);
    AlturasQuadro alturas;
    alturas.cabecalho = compacta ? f.compactaAltura : f.alturaCabecalho;
    alturas.detalhe = AlturaDetalhe;
    alturas.rodape = f.alturaRodape;
    const QuadroRelatorio q = MontaQuadro(r, k, textos, c, alturas);

    ReportBand *cab = q.cabecalho;
    const auto poe = [&](const char *nome, qreal esquerda, qreal topo) {
        ReportItem *item = cab->item(QLatin1String(nome));
        item->left = esquerda;
        item->top = topo;
        return item;
    };
    const auto regua = [&](const char *nome, const Regua &g, int topo) {
        ReportItem *item = poe(nome, g.esquerda, topo);
        item->width = g.largura;
        item->height = g.altura;
        item->shape = ReportShape::HorizontalLine;
    };
    cab->item(QStringLiteral("QRImage1"))->left = f.logo;
    cab->item(QStringLiteral("qlbl_MovimentodeCaixa"))->left = f.caixa;
    const qreal paginaEsquerda = paisagem ? 926 : 610;
    ReportItem *pagina = poe("qlbl_Pagina", paginaEsquerda, f.paginaTopo);
    pagina->text = TextoNoIdioma(Pagina, idioma);
    // The page number starts 4 units after the word "Page" but never left of the fixed spot.
    // Example: portrait with a 30-unit word gives 610+30+4 = 644, past 633, so 644 is used.
    const qreal depoisDaPalavra = paginaEsquerda + ReportMetrics::textWidth(pagina->font, pagina->text) + 4;
    poe("qsd_Pagina", qMax<qreal>(paisagem ? 959 : 633, depoisDaPalavra), f.paginaTopo);
    ReportItem *total = poe("qrlbl_Qtdpag", paisagem ? 1011 : 685, f.paginaTopo);
    // When the form names a different total-pages label, the standard one is hidden and a new
    // label under that name takes its place and position.
    if (qstrcmp(f.totalPaginas, "qrlbl_Qtdpag") != 0) {
        total->visible = false;
        MostraTotalPaginas(cab->addLabel(QLatin1String(f.totalPaginas), total->left, total->top, QStringLiteral("/Pag")));
    }
    const char *const titulos[3] = {"qlbl_TituloRelatorio", "qlbl_TituloFiltros", "qlbl_TituloResumoNaConsulta123"};
    for (int n = 0; n < 3; ++n)
        poe(titulos[n], f.tituloEsquerda[n], f.tituloTopo[n]);
    regua("QRShape1", f.shape1, f.shape1.topo);
    regua("QRShape2", f.shape2, f.shape2.topo);

    // The filter echo.
    ReportItem *conta = poe("qrlbl_ContaInicialFinal", f.conta, f.faixasTopo);
    // Some forms always echo the account range as "from … to …" text, even when other ranges are
    // not shown.
    if (f.contaSempreFaixa)
        conta->text = TextoNoIdioma(f.faixas.conta, idioma) + filtro.contaInicial
                    + TextoNoIdioma(f.faixas.contaAte, idioma) + filtro.contaFinal;
    ReportItem *ondePalavras = poe("qrlbl_Filtros", f.filtrosEsquerda, f.faixasTopo);
    ReportItem *sub = cab->item(QStringLiteral("qrlbl_SubCategoriaInicialFinal"));
    ReportItem *cat = cab->item(QStringLiteral("qrlbl_CategoriaInicialFinal"));
    sub->top = cat->top = f.faixasTopo;
    QString debitoCredito;
    // The debit or credit echo appears only when exactly one of the two is selected; both or
    // neither leave the label empty.
    if (filtro.debito && !filtro.credito)
        debitoCredito = TextoNoIdioma(f.contasDebito, idioma);
    else if (filtro.credito && !filtro.debito)
        debitoCredito = TextoNoIdioma(f.contasCredito, idioma);
    ReportItem *debCre = cab->addLabel(QStringLiteral("qrlbl_DebitoCredito"), f.debitoCredito, f.faixasTopo, debitoCredito);
    if (f.faixasMiudas) {
        conta->font = FonteArial(9);
        for (ReportItem *item : {ondePalavras, debCre, sub, cat})
            item->font = FonteArial(8);
    }
    // A range set from its edge stays on the paper: one that would run past
    // the band ends at the band's right edge.
    for (ReportItem *item : {sub, cat})
        item->left = qMin(item->left, r.bandWidth() - ReportMetrics::textWidth(item->font, item->text));
    // The subcategory range ends a blank's width before the category range
    // at least, clear of what stands before it on the line.
    qreal antesDaSubCategoria = 0;
    // Only non-empty items that start left of the subcategory range count; the farthest end plus
    // one blank's width becomes the limit passed to TextoAntesDe.
    for (const ReportItem *item : {conta, ondePalavras, debCre})
        if (!item->text.isEmpty() && item->left < sub->left)
            antesDaSubCategoria = qMax(antesDaSubCategoria, FimDoTexto(item)
                                                                 + ReportMetrics::textWidth(item->font, QStringLiteral(" ")));
    // The limit applies only when the subcategory range stands left of the category range on the
    // line.
    if (sub->left < cat->left)
        TextoAntesDe(sub, cat, antesDaSubCategoria);
    const char *const palavras[3] = {"qrlbl_Contendo", "qrlbl_Ou", "qrlbl_Exceto"};
    const TextoIdiomas *palavra[3] = {&f.contendo, &f.ou, &f.exceto};
    const QStringList *listas[3] = {&filtro.contendo, &filtro.ou, &filtro.exceto};
    for (int n = 0; n < 3; ++n)
        poe(palavras[n], f.palavrasEsquerda[n], f.palavrasTopo[n])->text =
            TextoListaPalavras(*listas[n], *palavra[n], idioma);
    // A form that gives rule 3 no width hides it; rule 3's visibility later decides whether the
    // header rule is fitted under the titles.
    regua("QRShape4", f.shape4, compacta ? f.compactaShape4 : f.shape4.topo);
    if (f.shape3.largura > 0)
        regua("QRShape3", f.shape3, compacta ? f.compactaShape3 : f.shape3.topo);
    else
        cab->item(QStringLiteral("QRShape3"))->visible = false;

    // --- groups and the summary band -----------------------------------------------------------
    ReportBand *grupo = nullptr, *rodapeGrupo = nullptr;
    // Group header and footer are created together or not at all, so later code tests only grupo
    // before using rodapeGrupo.
    if (f.chave != Chave::Nenhuma) {
        grupo = r.addBand(ReportBandKind::GroupHeader, QLatin1String(f.grupo), AlturaGrupo);
        grupo->color = CorGrupo;
        // The form draws its group rules as its header's upper rules.
        grupo->addShape(QStringLiteral("QRShape3"), ReportShape::HorizontalLine, 7, -5, 705, f.shape2.altura);
        grupo->addShape(QStringLiteral("QRShape5"), ReportShape::HorizontalLine, 7, 36, 705, f.shape2.altura);
        rodapeGrupo = r.addBand(ReportBandKind::GroupFooter, QLatin1String(f.rodapeGrupo), AlturaRodapeGrupo);
        const Chave chave = f.chave;
        const Linhas *linhas = m_linhas.get();
        // The key is read from the row being printed, and a change in it starts a new group. Code
        // groups by subcategory for type 13 and by category otherwise.
        r.groupKey = [chave, tipo, linhas](const ReportContext &contexto) -> QVariant {
            const LinhaResumo &l = linhas->at(contexto.row);
            switch (chave) {
            case Chave::Conta: return l.CONTA;
            case Chave::Data: return l.DATORD;
            case Chave::Codigo: return tipo == 13 ? l.SUBCATEG : l.CATEG;
            default: return QVariant();
            }
        };
    }
    // The summary band holds the totals rule, the "Totals" label and the printed-on footer line.
    ReportBand *rod = r.addBand(ReportBandKind::Summary, QLatin1String(f.rodape), f.alturaRodape);
    ReportItem *regraTotais = rod->addShape(QStringLiteral("QRShape6"), ReportShape::HorizontalLine, f.shape6.esquerda,
                                            f.shape6.topo, f.shape6.largura, f.shape6.altura);
    rod->addLabel(QStringLiteral("qrlbl_Totais"), f.totaisEsquerda, 12, TextoNoIdioma(Totais, idioma));
    ReportItem *rodape = rod->addLabel(QStringLiteral("qlbl_Impressoem"), 16, 27, c.rodape);
    rodape->font = FonteArial(8);
    rodape->color = CorRodape;

    // --- the form's own elements ----------------------------------------------------------------
    struct Dinamico
    {
        ReportItem *item;
        const Elemento *elemento;
    };
    // porBanda lists only elements whose text a pass fills. criados lists every element placed,
    // which is what column placement looks at. Both are shared so the stored callbacks keep them
    // alive.
    auto porBanda = std::make_shared<std::array<std::vector<Dinamico>, 5>>();
    auto criados = std::make_shared<std::array<std::vector<Dinamico>, 5>>(); // every element, by band
    const ReportItem *totaisLegenda = rod->item(QStringLiteral("qrlbl_Totais"));
    // Each amount of a line within its column: from a little after what
    // stands before it on the line as it prints (a text's end, a column
    // placed by its right edge) to its own right edge; with nothing before
    // it, from where the longest amount an entry holds would start.
    const auto valoresNasColunas = [criados, totaisLegenda](Banda qual) {
        const std::vector<Dinamico> &banda = (*criados)[size_t(qual)];
        QList<const ReportItem *> legendas;
        // In the summary band the fixed "Totals" label also counts as text standing before an
        // amount.
        if (qual == Banda::Rodape)
            legendas << totaisLegenda;
        // Two items share a line when their tops differ by less than 6 units.
        const auto mesmaLinha = [](const ReportItem *a, const ReportItem *b) { return std::abs(a->top - b->top) < 6; };
        for (const Dinamico &d : banda) {
            if (!monetario(*d.elemento))
                continue;
            ReportItem *v = d.item;
            const qreal direita = v->left + v->width;
            std::optional<qreal> antes;
            // Keeps the rightmost end that still lies left of the amount's right edge. Example:
            // right edge 500 and texts ending at 200 and 320 give 320.
            const auto considera = [&](qreal fim) {
                if (fim < direita && (!antes || fim > *antes))
                    antes = fim;
            };
            for (const Dinamico &o : banda) {
                if (o.item == v || !mesmaLinha(o.item, v))
                    continue;
                if (o.elemento->direita)
                    considera(o.item->left + o.item->width);
                else if (!o.item->text.isEmpty())
                    considera(FimDoTexto(o.item));
            }
            for (const ReportItem *l : legendas)
                if (mesmaLinha(l, v))
                    considera(FimDoTexto(l));
            // With nothing before it on the line, the amount starts at its right edge minus the
            // width of the longest entry amount and the spacing between values.
            ColunasDeValores({v}, antes.value_or(direita - ReportMetrics::textWidth(v->font, MaiorValorLancamento())
                                                 - EspacoEntreValores));
        }
    };
    const ConsultaAtual::Totais &totais = c.totais;
    // Elements not admitted for this type are skipped, and so are group elements when the form has
    // no groups.
    for (const Elemento &e : f.elementos) {
        if (!doTipo(e, tipo))
            continue;
        ReportBand *banda = nullptr;
        switch (e.banda) {
        case Banda::Cabecalho: banda = cab; break;
        case Banda::Grupo: banda = grupo; break;
        case Banda::Detalhe: banda = q.detalhe; break;
        case Banda::RodapeGrupo: banda = rodapeGrupo; break;
        case Banda::Rodape: banda = rod; break;
        }
        if (!banda)
            continue;
        qreal topo = e.topo;
        if (e.banda == Banda::Cabecalho && compacta && f.compactaTitulos >= 0)
            topo = f.compactaTitulos;
        ReportItem *item = banda->addLabel(QLatin1String(e.nome), 0, topo, QString());
        item->font = fonte(e.fonte);
        item->color = corFixa(e.cor);
        // A per-language position overrides the drawn x unless it holds the Desenho marker; for
        // right-aligned elements it is the right edge.
        const int lugar = e.lugares.em(i);
        const qreal esquerda = lugar != Desenho ? lugar : e.esquerda;
        if (e.direita)
            AlinhaDireita(item, esquerda);
        else
            item->left = esquerda;
        // Texts and the query's period totals are set once here; every other content goes to
        // porBanda and is filled on each pass.
        switch (e.conteudo) {
        case Conteudo::Texto:
            item->text = TextoNoIdioma(e.texto, idioma);
            break;
        case Conteudo::ConsultaDebitos:
            // Left-padded to 14 characters (15 for the balance) so the totals line up as a column.
            item->text = PreencheEsquerda(totais.debitosPeriodo.texto, 14);
            break;
        case Conteudo::ConsultaCreditos:
            item->text = PreencheEsquerda(totais.creditosPeriodo.texto, 14);
            break;
        case Conteudo::ConsultaSaldo:
            item->text = PreencheEsquerda(totais.saldoPeriodo.texto, 15);
            break;
        default:
            (*porBanda)[size_t(e.banda)].push_back({item, &e});
            break;
        }
        // A fixed text coloured by its content is coloured now, since no pass will refill it.
        if (e.cor == Cor::PorTexto && !item->text.isEmpty())
            item->color = CorDoTexto(item->text);
        (*criados)[size_t(e.banda)].push_back({item, &e});
    }
    // The header's texts are already final, so its amounts are placed once. The other bands are
    // placed after each fill, because text ends move with the data.
    valoresNasColunas(Banda::Cabecalho);
    // The rules under the column titles, in the header or in each group's
    // header, clear of the titles' text in every language.
    if (ReportItem *regra = cab->item(QStringLiteral("QRShape3")); regra->visible)
        RegraSobTextos(cab, regra);
    if (grupo)
        RegraSobTextos(grupo, grupo->item(QStringLiteral("QRShape5")));
    // The rule over the totals, drawn over the foot of the last row (or of
    // the last group's footer), clear of its text.
    RegraSobBandaAcima(rodapeGrupo ? rodapeGrupo : q.detalhe, rod, regraTotais);

    // --- what a pass fills in ---------------------------------------------------------------------
    const Linhas *linhas = m_linhas.get();
    // The sums live in this object; the callbacks reach them through this pointer.
    Somas *somas = &m_somas;
    // Code is the subcategory for types 4 and 13 and the category otherwise. A positive maximo
    // truncates the text to that many characters.
    const auto textoCampo = [this, tipo](const Elemento &e, const LinhaResumo &l) -> QString {
        QString s;
        switch (e.campo) {
        case Campo::DIAMESANO: s = l.DIAMESANO; break;
        case Campo::CONTA: s = QString::number(l.CONTA); break;
        case Campo::Codigo: s = QString::number(tipo == 4 || tipo == 13 ? l.SUBCATEG : l.CATEG); break;
        case Campo::DESOCO: s = l.DESOCO; break;
        case Campo::NomeConta: s = nomeConta(l.CONTA); break;
        default:
            if (const std::optional<Money> *m = dinheiro(l, e.campo))
                s = valor(*m);
            break;
        }
        return e.maximo > 0 ? s.left(e.maximo) : s;
    };
    // PorTexto colours from the filled text. PorSinal colours from the sign of the line's amount,
    // with an absent amount or no line treated as zero. Other colours stay as set at placement.
    const auto pinta = [](ReportItem *item, const Elemento &e, const LinhaResumo *l) {
        if (e.cor == Cor::PorTexto) {
            item->color = CorDoTexto(item->text);
        } else if (e.cor == Cor::PorSinal && l) {
            const std::optional<Money> *m = dinheiro(*l, e.campo);
            item->color = CorDoValor(m && *m ? (*m)->cents() : 0);
        }
    };
    // Outside the data rows there is no line, so line-based contents print empty while sum-based
    // contents are still filled.
    const auto preenche = [=, this](const std::vector<Dinamico> &lista, const ReportContext &contexto) {
        const LinhaResumo *l = contexto.row >= 0 && contexto.row < linhas->rowCount() ? &linhas->at(contexto.row)
                                                                                         : nullptr;
        for (const Dinamico &d : lista) {
            const Elemento &e = *d.elemento;
            QString &s = d.item->text;
            switch (e.conteudo) {
            case Conteudo::Campo:
                s = l ? textoCampo(e, *l) : QString();
                break;
            case Conteudo::GrupoCodigoNome:
                s = l ? QString::number(tipo == 13 ? l->SUBCATEG : l->CATEG) + QStringLiteral("   ") + l->DESOCO
                      : QString();
                break;
            case Conteudo::GrupoContaSeis:
                s = l ? QString::number(l->CONTA).leftJustified(6) + QLatin1Char(' ') + nomeConta(l->CONTA) : QString();
                break;
            case Conteudo::GrupoContaDois:
                s = l ? QString::number(l->CONTA) + QStringLiteral("  ") + nomeConta(l->CONTA) : QString();
                break;
            // The group balance is credits minus debits of the rows since the last group footer.
            case Conteudo::SomaGrupoDebito: s = somas->debitoGrupo.toString(Money::Grouped); break;
            case Conteudo::SomaGrupoCredito: s = somas->creditoGrupo.toString(Money::Grouped); break;
            case Conteudo::SomaGrupoSaldo:
                s = (somas->creditoGrupo - somas->debitoGrupo).toString(Money::Grouped);
                break;
            case Conteudo::Soma: {
                Money m;
                switch (e.campo) {
                case Campo::SALDO: m = somas->saldo; break;
                case Campo::DEBITO: m = somas->debito; break;
                case Campo::SALDOMOV: m = somas->saldoMov; break;
                case Campo::CREDITO: m = somas->credito; break;
                case Campo::SALDOEFE: m = somas->saldoEfe; break;
                default: break;
                }
                s = m.toString(Money::Grouped);
                break;
            }
            case Conteudo::SomaDiferenca:
                // Difference between the movement-date and effective-date running balances.
                s = (somas->saldoMov - somas->saldoEfe).toString(Money::Grouped);
                break;
            default:
                break;
            }
            pinta(d.item, e, l);
        }
    };

    // Each run starts from zero, so a second pass over the same report does not add to the first
    // pass's sums.
    r.beforeRun = [somas](const ReportContext &) {
        LinhaRelatorio = 1;
        somas->zera();
    };
    // Each row's amounts are added before its elements are filled, so a detail element showing a
    // sum includes the current row.
    q.detalhe->beforePrint = [=](ReportBand &, bool &, const ReportContext &contexto) {
        AcompanhaLinhaRelatorio(contexto);
        const LinhaResumo &l = linhas->at(contexto.row);
        somas->debitoGrupo += ouZero(l.DEBITO);
        somas->creditoGrupo += ouZero(l.CREDITO);
        somas->saldo += ouZero(l.SALDO);
        somas->debito += ouZero(l.DEBITO);
        somas->saldoMov += ouZero(l.SALDOMOV);
        somas->credito += ouZero(l.CREDITO);
        somas->saldoEfe += ouZero(l.SALDOEFE);
        preenche((*porBanda)[size_t(Banda::Detalhe)], contexto);
        valoresNasColunas(Banda::Detalhe);
    };
    if (grupo) {
        grupo->beforePrint = [=](ReportBand &, bool &, const ReportContext &contexto) {
            preenche((*porBanda)[size_t(Banda::Grupo)], contexto);
            valoresNasColunas(Banda::Grupo);
        };
        rodapeGrupo->beforePrint = [=](ReportBand &, bool &, const ReportContext &contexto) {
            preenche((*porBanda)[size_t(Banda::RodapeGrupo)], contexto);
            valoresNasColunas(Banda::RodapeGrupo);
        };
        // Only the group debit and credit sums are cleared after a footer, so the next group
        // starts at zero while report-wide sums keep growing.
        rodapeGrupo->afterPrint = [somas](ReportBand &, const ReportContext &) {
            somas->debitoGrupo = Money();
            somas->creditoGrupo = Money();
        };
    }
    rod->beforePrint = [=](ReportBand &, bool &, const ReportContext &contexto) {
        preenche((*porBanda)[size_t(Banda::Rodape)], contexto);
        valoresNasColunas(Banda::Rodape);
    };
    // Resets again after the totals print, leaving the counter and the sums at zero whatever
    // follows.
    rod->afterPrint = [somas](ReportBand &, const ReportContext &) {
        LinhaRelatorio = 1;
        somas->zera();
    };
}

// Returns null with erro set when the form is unknown or does not admit the type; otherwise erro
// is empty. The type must lie in 1..31 with its bit set in the form's mask. Example: type 13 needs
// bit 0x2000.
std::unique_ptr<RelatorioResumo> MontaRelatorioResumo(FormularioResumo forma, EntradaResumo entrada, QString &erro)
{
    erro.clear();
    const FormaResumo *f = FormaDoResumo(forma);
    if (!f) {
        erro = TextoNoIdioma(RelResumoTexts::SemFormularioImpresso, IdiomaAtual);
        return nullptr;
    }
    if (entrada.tipo <= 0 || entrada.tipo >= 32 || !(f->tipos & (1u << entrada.tipo))) {
        erro = TextoNoIdioma(RelResumoTexts::FormularioSemTipo, IdiomaAtual)
                   .arg(QLatin1String(f->classe))
                   .arg(entrada.tipo);
        return nullptr;
    }
    return std::make_unique<RelResumoNaConsulta>(*f, std::move(entrada));
}
