/*
 * Builds the planned-versus-realised comparison report. SaldosCorrentes works out, before any
 * printing, one pair of running balances per listed row plus the period totals; the constructor
 * keeps them in m_saldos and m_totais. The constructor then lays out the shared frame through
 * MontaQuadro and moves some of that frame's header items. It adds the previous balances, the
 * group headings with their bars and the column headings, then the detail columns and the summary
 * totals. The detail hook fills each row's amounts from the listing row and its balances from
 * m_saldos at the same index, so this object and the listing must outlive printing.
 */
#include "reports/relmovimentoprevistorealizado.h"

#include "core/marcadorimagem.h"
#include "core/money.h"
#include "core/relatoriocomum.h"
#include "platform/report/reportmetrics.h"
#include "reports/quadrorelatorio.h"
#include "reports/relmovimentoconsultaperiodo.h"

using namespace RelatorioPeriodoTexts;

namespace {

// Every amount on this form, in cents, is turned into grouped money text here.
QString valor(qint64 centavos)
{
    return Money::fromCents(centavos).toString(Money::Grouped);
}

} // namespace

std::vector<Tfrm_RelMovimentoPrevistoRealizado::Saldos>
Tfrm_RelMovimentoPrevistoRealizado::SaldosCorrentes(const ListagemImpressa &listagem, const SaldosAnteriores &anteriores,
                                                    bool naoBaixadosNoSaldoAtual, Totais *totais)
{
    // The result holds one entry per listed row, in row order. A row that is not counted repeats
    // the balance before it, so the indices stay aligned with the listing.
    std::vector<Saldos> r;
    r.reserve(listagem.linhas.size());
    Saldos s{anteriores.previsto, anteriores.realizado};
    Totais t;
    for (const LinhaImpressa &l : listagem.linhas) {
        // A row counts when unposted rows are included or when baixadoSN is exactly "S". Example:
        // planned balance 1000; a posted credit of 250 gives 1250; an unposted debit of 300 with
        // the flag off leaves 1250.
        const bool conta = naoBaixadosNoSaldoAtual || l.baixadoSN == QLatin1String("S");
        if (conta && l.debCre == QLatin1String("C")) {
            s.previsto += l.valorPrevisto;
            s.realizado += l.valorRealizado;
            t.creditoPrevisto += l.valorPrevisto;
            t.creditoRealizado += l.valorRealizado;
        } else if (conta && l.debCre == QLatin1String("D")) {
            s.previsto -= l.valorPrevisto;
            s.realizado -= l.valorRealizado;
            t.debitoPrevisto += l.valorPrevisto;
            t.debitoRealizado += l.valorRealizado;
        }
        r.push_back(s);
    }
    // final is the balance after the last row; with no rows it equals the previous balances.
    t.final = s;
    // totais is optional; a null pointer only skips the copy.
    if (totais)
        *totais = t;
    return r;
}

Tfrm_RelMovimentoPrevistoRealizado::Tfrm_RelMovimentoPrevistoRealizado(const ConsultaImpressa &consulta)
    : m_consulta(consulta)
{
    const ContextoImpressao &c = consulta.contexto;
    const ConsultaAtual::Filtro &f = c.filtro;
    const QString &idioma = c.idioma;
    const int i = qMax(0, IndiceIdioma(idioma));
    const auto x = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    // This runs before the layout because the detail hook and the summary totals both read
    // m_saldos and m_totais.
    m_saldos = SaldosCorrentes(consulta.listagem, consulta.saldos, f.naoBaixadosNoSaldoAtual, &m_totais);

    Report &r = qrp_RelMovimentoPrevistoRealizado;
    r.name = QStringLiteral("qrp_RelMovimentoPrevistoRealizado");
    r.setData(&consulta.listagem);

    TextosQuadro textos;
    textos.tituloTrabalho = x(Comparativo::TituloTrabalho);
    textos.tituloRelatorio = TextoTituloRelatorio(f, Comparativo::PrimeiraLinha, Comparativo::SeparadorDatas, idioma);
    textos.tituloFiltros = TextoTituloFiltros(f, idioma, TituloFiltrosComparativo);
    textos.terceiraLinha = c.ordem;
    textos.faixas = &FaixasComparativo;
    textos.contagem = true;
    const ConstantesQuadro &k = ConstantesDaForma("Tfrm_RelMovimentoPrevistoRealizado");
    // The form is compact only when its constants allow it and SemPalavras(f) holds. The header
    // then shrinks from 221 to 204, and that 17 is the sobe shift applied below.
    const bool compacta = k.compacta && SemPalavras(f);
    AlturasQuadro alturas;
    alturas.cabecalho = compacta ? 204 : 221;
    const QuadroRelatorio q = MontaQuadro(r, k, textos, c, alturas);
    r.font = FonteArial(8);

    // --- page header: where this form's copy of the frame differs ------------------------------
    ReportBand *cab = q.cabecalho;
    // These override items created by MontaQuadro, so the names must match the frame's items.
    cab->item(QStringLiteral("QRImage1"))->left = 16;
    cab->item(QStringLiteral("qrlbl_SubCategoriaInicialFinal"))->top = 115;
    const struct
    {
        const char *nome;
        qreal esquerda;
    } pagina[] = {{"qlbl_Pagina", 926}, {"qsd_Pagina", 966}, {"qrlbl_Qtdpag", 1007}};
    for (const auto &p : pagina) {
        ReportItem *item = cab->item(QLatin1String(p.nome));
        item->left = p.esquerda;
        item->font = FonteArial(8);
    }
    // Compaction moves the lines below the word lists up by 17.
    const qreal sobe = compacta ? 17 : 0;
    cab->item(QStringLiteral("QRShape4"))->top = 167 - sobe;
    cab->item(QStringLiteral("QRShape3"))->top = 208 - sobe;

    const auto rotulo = [&](const Comparativo::Rotulo &d, qreal topo, const QFont &fonte) {
        // Any negative entry in esquerdas falls back to the design Left.
        const int esquerda = d.esquerdas[i] >= 0 ? d.esquerdas[i] : d.esquerda;
        ReportItem *l = cab->addLabel(QLatin1String(d.nome), esquerda, topo, x(d.texto));
        l->font = fonte;
        return l;
    };
    // Previous balances.
    const QFont fonteSaldo = FonteArial(i == 4 ? 9 : 10);
    const ReportItem *legendaPrevisto = rotulo(Comparativo::SaldoAnteriorPrevisto, 146 - sobe, fonteSaldo);
    const ReportItem *legendaRealizado = rotulo(Comparativo::SaldoAnteriorRealizado, 146 - sobe, fonteSaldo);
    const QString previsto = valor(consulta.saldos.previsto);
    const QString realizado = valor(consulta.saldos.realizado);
    ReportItem *vp = AlinhaDireita(cab->addLabel(QStringLiteral("qrlbl_SaldoAnteriorValorPrevisto"), 0, 146 - sobe, previsto), 797);
    // The first Left uses the frame's per-character width from q.faixas; ValorAposLegenda then
    // places the value after its caption.
    ReportItem *vr = cab->addLabel(QStringLiteral("qrlbl_SaldoAnteriorValorRealizado"),
                                   1040 - realizado.size() * q.faixas.larguraAposSubCategoria, 146 - sobe, realizado);
    for (ReportItem *v : {vp, vr}) {
        v->font = FonteArial(10, true);
        v->color = CorDoTexto(v->text);
    }
    // The planned balance stays right-aligned at 797, the planned balance column's edge, and is
    // kept clear of its caption's end.
    ColunasDeValores({vp}, FimDoTexto(legendaPrevisto) + EspacoEntreValores);
    ValorAposLegenda(vr, legendaRealizado, r.bandWidth());
    // Group headings between their bars.
    rotulo(Comparativo::Previsto, 177 - sobe, FonteArial(10, true));
    rotulo(Comparativo::Realizado, 177 - sobe, FonteArial(10, true));
    for (const Comparativo::Barra &b : Comparativo::Barras) {
        ReportItem *barra = cab->addShape(QLatin1String(b.nome), ReportShape::Rectangle, b.esquerda[i], 184 - sobe,
                                          b.largura[i], 2);
        barra->fillColor = Qt::black;
    }
    // This extra label is added only when idioma is "I".
    if (idioma == QLatin1String("I"))
        cab->addLabel(QStringLiteral("QRLabel12"), 518, 177 - sobe, x(Comparativo::PagoAcima))->font =
            FonteArial(10, true);
    // Column headings.
    for (const Comparativo::Rotulo &d : Comparativo::Cabecalhos) {
        const bool debito = qstrcmp(d.nome, "qrlbl_Debito") == 0;
        // Heading tops: 174 when compact; otherwise 192 for the debit heading and 191 for the
        // rest.
        ReportItem *l = rotulo(d, compacta ? 174 : (debito ? 192 : 191), FonteArial(10, true));
        if (qstrcmp(d.nome, "QRLabel7") == 0)
            AlinhaDireita(l, 124);
        else if (qstrcmp(d.nome, "qrlbl_Imagem") == 0)
            l->alignment = Qt::AlignHCenter;
    }

    // --- detail -------------------------------------------------------------------------------------
    ReportBand *det = q.detalhe;
    const QFont fonte = FonteArial(8);
    const auto texto = [&](const char *nome, qreal esquerda, qreal topo, const char *campo) {
        ReportItem *t = det->addDataText(QLatin1String(nome), esquerda, topo, QLatin1String(campo));
        t->font = fonte;
        return t;
    };
    texto("qrdbt_DataMovimento", 0, 0, "MOV_DATMOV")->format = [](const QVariant &v) { return TextoData(v.toDate()); };
    AlinhaDireita(texto("qrdbt_SubCategoriaMovimento", 0, 0, "MOV_SUBCAT"), 124);
    AlinhaDireita(texto("qrdbt_CategoriaMovimento", 0, 0, "MOV_CODCAT"), 172);
    det->addImage(QStringLiteral("qri_Imagem"), 173, 1, 17, 17, MarcadorImagem(QSize(17, 17)));
    // The description keeps to its column, up to the posted marker: one
    // that is wider goes on in lines under it.
    ReportItem *descricao = texto("qrdbt_DescricaoMovimento", 192, 0, "MOV_DESMOV");
    // The hook's wrap test measures the same DescricaoComparativo text, so the decision to wrap
    // matches what actually prints.
    descricao->format = [](const QVariant &v) { return DescricaoComparativo(v.toString()); };
    descricao->width = BordaDescricaoComparativo - 192;
    descricao->autoSize = false;
    det->addImage(QStringLiteral("qri_BaixadoSemPintar"), 525, 0, 17, 17, MarcadorBaixado(CorLinhaImpar));
    det->addImage(QStringLiteral("qri_BaixadoPintado"), 525, 0, 17, 17, MarcadorBaixado(CorLinhaPar));
    const struct
    {
        const char *nome;
        qreal borda, topo;
        bool negrito;
        QColor cor;
    } valores[] = {
        {"qrlbl_DebitoPrevisto", 636, 0, false, CorVermelha},   {"qrlbl_CreditoPrevisto", 717, 0, false, CorAzul},
        {"qrlbl_SaldoPrevisto", 797, 1, true, CorAzul},          {"qrlbl_DebitoRealizado", 877, 1, false, CorVermelha},
        {"qrlbl_CreditoRealizado", 958, 1, false, CorAzul},     {"qrlbl_SaldoRealizado", 1043, 0, true, CorAzul},
    };
    // These labels are not bound to fields; they stay empty until beforePrint writes each row's
    // values.
    QList<ReportItem *> colunas;
    for (const auto &v : valores) {
        ReportItem *l = AlinhaDireita(det->addLabel(QLatin1String(v.nome), 0, v.topo, QString()), v.borda);
        l->font = FonteArial(8, v.negrito);
        l->color = v.cor;
        colunas << l;
    }
    // Each amount within its column, from the posted marker on.
    ColunasDeValores(colunas, 525 + 17);
    for (const auto &item : det->items())
        item->background = QColor();

    // The hook captures this: m_saldos has exactly one entry per listing row, because
    // SaldosCorrentes pushes one for every row.
    det->beforePrint = [this](ReportBand &banda, bool &, const ReportContext &contexto) {
        AcompanhaLinhaRelatorio(contexto);
        const LinhaImpressa &l = m_consulta.listagem.linhas[size_t(contexto.row)];
        const Saldos &s = m_saldos[size_t(contexto.row)];
        ReportItem *coluna = banda.item(QStringLiteral("qrdbt_DescricaoMovimento"));
        coluna->wordWrap = ReportMetrics::textWidth(coluna->font, DescricaoComparativo(l.descricao)) > coluna->width;
        banda.item(QStringLiteral("qri_Imagem"))->visible = l.imagem;
        const bool baixada = LinhaBaixada(l.baixado);
        const bool branca = contexto.detailCount % 2 == 1;
        banda.item(QStringLiteral("qri_BaixadoSemPintar"))->visible = baixada && branca;
        banda.item(QStringLiteral("qri_BaixadoPintado"))->visible = baixada && !branca;
        const bool credito = l.debCre == QLatin1String("C");
        const bool debito = l.debCre == QLatin1String("D");
        // Each amount appears only in the debit or credit column that matches debCre, and a row
        // with neither shows no amounts. Amounts print even for rows that SaldosCorrentes did not
        // count.
        const auto poe = [&](const char *nome, bool mostra, qint64 centavos) {
            banda.item(QLatin1String(nome))->text = mostra ? valor(centavos) : QString();
        };
        poe("qrlbl_DebitoPrevisto", debito, l.valorPrevisto);
        poe("qrlbl_CreditoPrevisto", credito, l.valorPrevisto);
        poe("qrlbl_DebitoRealizado", debito, l.valorRealizado);
        poe("qrlbl_CreditoRealizado", credito, l.valorRealizado);
        ReportItem *sp = banda.item(QStringLiteral("qrlbl_SaldoPrevisto"));
        sp->text = valor(s.previsto);
        // The balance's colour follows its sign through CorDoValor.
        sp->color = CorDoValor(s.previsto);
        ReportItem *sr = banda.item(QStringLiteral("qrlbl_SaldoRealizado"));
        sr->text = valor(s.realizado);
        sr->color = CorDoValor(s.realizado);
    };

    // --- summary --------------------------------------------------------------------------------------
    ReportBand *rod = q.rodape;
    rod->addRule(QStringLiteral("QRShape6"), 0, 0, r.bandWidth());
    // The frame's count and printed-on labels move to Left 4 on this form.
    rod->item(QStringLiteral("qrlbl_Lancamentos"))->left = 4;
    rod->item(QStringLiteral("qrlbl_Lancamentos"))->font = FonteArial(10);
    rod->item(QStringLiteral("qlbl_Impressoem"))->left = 4;
    ReportItem *totaisLegenda =
        AlinhaDireita(rod->addLabel(QStringLiteral("QRLabel11"), 0, 12, x(Comparativo::Totais.texto)), 558);
    totaisLegenda->font = FonteArial(8);
    // The totals come from SaldosCorrentes, so with unposted rows excluded they can differ from
    // the sum of the amounts printed above.
    const Totais &t = m_totais;
    const struct
    {
        const char *nome;
        qreal borda;
        qint64 centavos;
        bool negrito;
        QColor cor;
    } totais[] = {
        {"qrlbl_TotalDebitoPrevisto", 636, t.debitoPrevisto, false, CorVermelha},
        {"qrlbl_TotalCreditoPrevisto", 718, t.creditoPrevisto, false, CorAzul},
        {"qrlbl_SaldoTotalPrevisto", 795, t.final.previsto, true, CorDoValor(t.final.previsto)},
        {"qrlbl_TotalDebitoRealizado", 877, t.debitoRealizado, false, CorVermelha},
        {"qrlbl_TotalCreditoRealizado", 958, t.creditoRealizado, false, CorAzul},
        {"qrlbl_SaldoTotalRealizado", 1041, t.final.realizado, true, CorDoValor(t.final.realizado)},
    };
    QList<ReportItem *> somas;
    for (const auto &v : totais) {
        ReportItem *l = AlinhaDireita(rod->addLabel(QLatin1String(v.nome), 0, 12, valor(v.centavos)), v.borda);
        l->font = FonteArial(8, v.negrito);
        l->color = v.cor;
        somas << l;
    }
    // The totals are kept to the right of the end of the Totals caption.
    ColunasDeValores(somas, FimDoTexto(totaisLegenda));
}
