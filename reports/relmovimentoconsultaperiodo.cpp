/*
 * Builds the printed period listing. The constructor first has MontaQuadro lay out the shared
 * frame. It then adds three things to the bands that call returns: the previous-balance line and
 * column headings to the page header, the data-bound columns and marker images to the detail band,
 * and the totals pairs to the summary. The detail band is bound to consulta.listagem, and its
 * beforePrint hook reads the same listing by contexto.row, so that listing has to outlive the
 * printing. MarcadorBaixado draws the green tick for posted rows, and LinhaBaixada decides which
 * rows get it.
 */
#include "reports/relmovimentoconsultaperiodo.h"

#include "core/marcadorimagem.h"
#include "core/money.h"
#include "core/relatoriocomum.h"
#include "platform/report/reportmetrics.h"
#include "reports/quadrorelatorio.h"

#include <QPainter>

using namespace RelatorioPeriodoTexts;

QImage MarcadorBaixado(const QColor &fundo)
{
    // The image is filled with the given row colour so the tick does not leave a patch of another
    // colour on its row; the constructor makes one copy per stripe colour.
    QImage imagem(17, 17, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(fundo);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The check mark is two strokes: down from (3.5, 9) to (7, 12.5), then up to (13.5, 4.5).
    p.drawPolyline(QPolygonF({QPointF(3.5, 9), QPointF(7, 12.5), QPointF(13.5, 4.5)}));
    return imagem;
}

bool LinhaBaixada(const QString &baixado)
{
    // This is a case-sensitive substring test, so any text containing one of these words counts as
    // posted, and an empty string gives false. The accented words are read with fromUtf8 so their
    // source bytes decode as intended.
    for (const char *sim : {"SIM", "YES", "SÍ", "OUI", "SÌ"})
        if (baixado.contains(QString::fromUtf8(sim)))
            return true;
    return false;
}

TfrmRelMovimentoConsultaPeriodo::TfrmRelMovimentoConsultaPeriodo(const ConsultaImpressa &consulta)
    : m_consulta(consulta)
{
    const ContextoImpressao &c = consulta.contexto;
    const ConsultaAtual::Filtro &f = c.filtro;
    const QString &idioma = c.idioma;
    // A negative index from IndiceIdioma is clamped to 0, so the per-language Left tables are
    // never read below their first column; x() still looks texts up by the language string itself.
    const int i = qMax(0, IndiceIdioma(idioma));
    const auto x = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    Report &r = qrp_RelMovimentoConsultaPeriodo;
    r.name = QStringLiteral("qrp_RelMovimentoConsultaPeriodo");
    r.setData(&consulta.listagem);

    TextosQuadro textos;
    textos.tituloTrabalho = x(Listagem::TituloTrabalho);
    textos.tituloRelatorio = TextoTituloRelatorio(f, Listagem::PrimeiraLinha, Listagem::SeparadorDatas, idioma);
    textos.tituloFiltros = TextoTituloFiltros(f, idioma, TituloFiltrosListagem);
    textos.terceiraLinha = c.ordem;
    textos.faixas = &FaixasListagem;
    textos.contagem = true;
    // MontaQuadro returns the header, detail and summary bands that the code below fills. The
    // summary's qrlbl_Lancamentos, resized further down, must come from this frame, since this
    // constructor never adds it.
    const QuadroRelatorio q = MontaQuadro(r, ConstantesDaForma("TfrmRelMovimentoConsultaPeriodo"), textos, c);

    // --- page header: the previous balance and the headings -----------------------------
    ReportBand *cab = q.cabecalho;
    const ReportItem *legendaAnterior = cab->addLabel(QStringLiteral("qrlbl_SaldoAnterior"),
                                                      Listagem::EsquerdaSaldoAnterior[i], 129,
                                                      x(Listagem::SaldoAnterior));
    const QString saldoAnterior = c.totais.saldoAnterior.texto;
    // The value gets a first Left of 6 units per character back from 1040, so a 10-character value
    // starts at 980; ValorAposLegenda then places it against its caption and the band width.
    ReportItem *valorAnterior = cab->addLabel(QStringLiteral("qrlbl_SaldoAnteriorValor"),
                                              1040 - saldoAnterior.size() * 6, 129, saldoAnterior);
    valorAnterior->color = CorDoTexto(saldoAnterior);
    ValorAposLegenda(valorAnterior, legendaAnterior, r.bandWidth());
    const auto cabecalho = [&](const char *nome, qreal esquerda, const QString &texto) {
        ReportItem *l = cab->addLabel(QLatin1String(nome), esquerda, 161, texto);
        l->font = FonteArial(10, true);
        return l;
    };
    cabecalho("qlbl_Data", 13, x(Listagem::Data));
    // The Left of 0 is replaced: AlinhaDireita puts the heading's right edge at 131, the same edge
    // as the subcategory data below it.
    AlinhaDireita(cabecalho("QRLabel3", 0, x(Listagem::SubCategoria)), 131);
    AlinhaDireita(cabecalho("qlbl_Categoria", 0, x(Listagem::Categoria)), 179);
    ReportItem *imagem = cabecalho("qrlbl_Imagem", 185, QStringLiteral(" I "));
    imagem->alignment = Qt::AlignHCenter;
    cabecalho("qlbl_Descricao", 203, x(Listagem::Descricao));
    cabecalho("QRLabel2", Listagem::EsquerdaBaixado[i], x(Listagem::Baixado));
    cabecalho("qrlbl_Debito", Listagem::EsquerdaDebito[i], x(Listagem::Debito));
    cabecalho("qrlbl_Credito", Listagem::EsquerdaCredito[i], x(Listagem::Credito));
    cabecalho("QRLabel1", Listagem::EsquerdaSaldo[i], x(Listagem::Saldo));

    // --- detail -----------------------------------------------------------------------------------
    ReportBand *det = q.detalhe;
    const auto data = [](const QVariant &v) { return TextoData(v.toDate()); };
    const auto valor = [](const QVariant &v) {
        return v.isNull() || !v.isValid() ? QString() : Money::fromCents(v.toLongLong()).toString(Money::Grouped);
    };
    // The date column follows the query's date basis: the movement date when porDataMovimento is
    // set, otherwise the effective date.
    det->addDataText(QStringLiteral("qrdbt_DataMovimento"), -2, 0,
                     f.porDataMovimento ? QStringLiteral("MOV_DATMOV") : QStringLiteral("MOV_DATEFE"))
        ->format = data;
    AlinhaDireita(det->addDataText(QStringLiteral("qrdbt_SubCategoriaMovimento"), 0, 0, QStringLiteral("MOV_SUBCAT")),
                  131);
    AlinhaDireita(det->addDataText(QStringLiteral("qrdbt_CategoriaMovimento"), 0, -1, QStringLiteral("MOV_CODCAT")),
                  178);
    det->addImage(QStringLiteral("qri_Imagem"), 183, 1, 17, 17, MarcadorImagem(QSize(17, 17)));
    // The description keeps to its column, up to the posted marker: one
    // that is wider goes on in lines under it, so the amounts beside it
    // stay readable and the description still prints whole.
    ReportItem *descricao = det->addDataText(QStringLiteral("qrdbt_DescricaoMovimento"), 203, 0, QStringLiteral("MOV_DESMOV"));
    descricao->width = BordaDescricaoListagem - 203;
    descricao->autoSize = false;
    // Two ticks share one spot, one on each stripe colour; beforePrint shows at most one of them
    // per row.
    det->addImage(QStringLiteral("qri_BaixadoSemPintar"), 725, 0, 17, 17, MarcadorBaixado(CorLinhaImpar));
    det->addImage(QStringLiteral("qri_BaixadoPintado"), 725, 0, 17, 17, MarcadorBaixado(CorLinhaPar));
    ReportItem *debito = AlinhaDireita(det->addDataText(QStringLiteral("qrdbt_Debito"), 0, 0, QStringLiteral("DEBITO")), 848);
    debito->format = valor;
    debito->color = CorVermelha;
    ReportItem *credito =
        AlinhaDireita(det->addDataText(QStringLiteral("qrdbt_Credito"), 0, 0, QStringLiteral("CREDITO")), 956);
    credito->format = valor;
    credito->color = CorAzul;
    ReportItem *saldo = AlinhaDireita(det->addDataText(QStringLiteral("qrdbt_SALATU"), 0, 0, QStringLiteral("MOV_SALDO")), 1041);
    saldo->format = valor;
    saldo->font = FonteArial(10, true);
    // Each amount within its column, from the posted marker on.
    ColunasDeValores({debito, credito, saldo}, 725 + 17);
    // Each detail item's background is set to an invalid QColor, so no item carries a fill of its
    // own.
    for (const auto &item : det->items())
        item->background = QColor();

    const ListagemImpressa &linhas = consulta.listagem;
    // The row is read by contexto.row without a bounds check, so the report's data rows and
    // linhas.linhas must be the same rows in the same order.
    det->beforePrint = [&linhas](ReportBand &banda, bool &, const ReportContext &contexto) {
        AcompanhaLinhaRelatorio(contexto);
        const LinhaImpressa &l = linhas.linhas[size_t(contexto.row)];
        ReportItem *coluna = banda.item(QStringLiteral("qrdbt_DescricaoMovimento"));
        // Wrapping is switched on only when the description is wider than its column, so short
        // descriptions keep a single line.
        coluna->wordWrap = ReportMetrics::textWidth(coluna->font, l.descricao) > coluna->width;
        banda.item(QStringLiteral("qrdbt_SALATU"))->color = CorDoValor(l.saldo);
        ReportItem *img = banda.item(QStringLiteral("qri_Imagem"));
        img->visible = l.imagem;
        const bool baixada = LinhaBaixada(l.baixado);
        // An odd detailCount shows the copy filled with CorLinhaImpar and an even one the
        // CorLinhaPar copy; an unposted row shows neither.
        const bool branca = contexto.detailCount % 2 == 1;
        banda.item(QStringLiteral("qri_BaixadoSemPintar"))->visible = baixada && branca;
        banda.item(QStringLiteral("qri_BaixadoPintado"))->visible = baixada && !branca;
    };

    // --- summary: the period's totals as the query shows them --------------------------------
    ReportBand *rod = q.rodape;
    rod->addRule(QStringLiteral("QRShape6"), 0, 0, r.bandWidth());
    const bool comSaldo = f.comSaldoAnterior;
    const ConsultaAtual::Totais &t = c.totais;
    // One caption with its value: borda is the value's right edge, and largura is the width
    // PreencheEsquerda pads the value to.
    struct Par
    {
        const char *legenda;
        qreal esquerda;
        QString texto;
        const char *valor;
        qreal borda;
        QString valorTexto;
        int largura;
        QColor cor;
    };
    // Without a previous balance the period balance equals the current one
    // and is left out; the two remaining pairs go right.
    QList<Par> pares{
        {"qrlbl_DebitosPeriodo", comSaldo ? 129. : 430., x(Listagem::DebitosPeriodo), "qrlbl_DebitosPeriodoValor",
         comSaldo ? 336. : 599., t.debitosPeriodo.texto, 14, CorVermelha},
        {"qrlbl_CreditosPeriodo", comSaldo ? 373. : 668., x(Listagem::CreditosPeriodo), "qrlbl_CreditosPeriodoValor",
         comSaldo ? 582. : 859., t.creditosPeriodo.texto, 14, CorAzul}};
    // The period-balance pair is added only with a previous balance, so pares holds three or four
    // entries, and the current balance is always last.
    if (comSaldo)
        pares.append({"qrlbl_SaldoPeriodo", 623, x(Listagem::SaldoPeriodo), "qrlbl_SaldoPeriodoValor", 821,
                      t.saldoPeriodo.texto, 15, CorDoTexto(t.saldoPeriodo.texto)});
    pares.append({"qrlbl_SaldoAtual", qreal(Listagem::EsquerdaSaldoAtual[i]), x(Listagem::SaldoAtual),
                  "qrlbl_SaldoAtualValor", 1040, t.saldoAtual.texto, 15, CorDoTexto(t.saldoAtual.texto)});
    // The entry count ends before the first caption; a count of many
    // digits is drawn smaller.
    ReportItem *contagem = rod->item(QStringLiteral("qrlbl_Lancamentos"));
    // The count's width runs from its own Left to two gaps before the first caption. That caption
    // sits at 129 with a previous balance and at 430 without one.
    contagem->width = pares.first().esquerda - 2 * EspacoEntreValores - contagem->left;
    contagem->shrinkToFit = true;
    // Each value between its caption and the next pair's: the credits,
    // moved right without the period balance, end before "Saldo Atual"
    // instead of under it, and a value longer than its room is drawn smaller.
    for (qsizetype n = 0; n < pares.size(); ++n) {
        const Par &p = pares[n];
        const ReportItem *legenda = rod->addLabel(QLatin1String(p.legenda), p.esquerda, 12, p.texto);
        // For example, with a previous balance the debits' edge is min(336, 373 - 2 *
        // EspacoEntreValores). The last pair keeps its design edge because nothing follows it.
        const qreal borda = n + 1 < pares.size() ? qMin(p.borda, pares[n + 1].esquerda - 2 * EspacoEntreValores)
                                                 : p.borda;
        // The value is padded to 14 or 15 characters and drawn in Courier, so its width depends
        // only on that padded length.
        ReportItem *v = AlinhaDireita(rod->addLabel(QLatin1String(p.valor), 0, 12, PreencheEsquerda(p.valorTexto, p.largura)),
                                      borda);
        v->font = FonteCourier(10, true);
        v->color = p.cor;
        ColunasDeValores({v}, FimDoTexto(legenda) + EspacoEntreValores);
    }
}
