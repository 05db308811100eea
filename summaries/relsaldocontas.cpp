/*
 * Builds a printable report of account balances from a snapshot, with no window involved. The
 * constructor copies the snapshot's lines into m_linhas as five named columns, with amounts in
 * cents, and points the report at that table. It then lays out a Title, a Detail and a Summary
 * band. The callbacks take over at run time: beforeRun and the Summary's afterPrint set the shared
 * LinhaRelatorio to 1, startPage fills the two empty title labels, and the Detail's beforePrint
 * colours each balance by its sign.
 */
#include "summaries/relsaldocontas.h"

#include "core/formatavalor.h"
#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "platform/report/reportmetrics.h"
#include "summaries/saldocontastexts.h"

using namespace SaldoContasTexts;

namespace {

// Starts from the report's default font and changes only the size and the weight.
QFont fonteArial(qreal pontos, bool negrito = false)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Detail amounts are held as cents in m_linhas, so a cell of 123456 prints as
// Money::fromCents(123456).toString().
QString textoValor(const QVariant &v)
{
    return Money::fromCents(v.toLongLong()).toString();
}

// A text whose right edge stands at direita.
ReportItem *alinhaDireita(ReportItem *item, qreal direita, qreal largura)
{
    // For direita 491 and largura 100 the item spans 391 to 491, so amounts of any width end on
    // the same edge.
    item->left = direita - largura;
    item->width = largura;
    item->alignment = Qt::AlignRight;
    return item;
}

} // namespace

TfrmRelSaldoContas::TfrmRelSaldoContas(const InstantaneoSaldoContas &instantaneo)
    : m_instantaneo(instantaneo),
      m_linhas({QStringLiteral("CONTA"), QStringLiteral("DESCRI"), QStringLiteral("DEBITO"),
                QStringLiteral("CREDITO"), QStringLiteral("SALDO")}),
      qrp_RelSaldoContas(TextoNoIdioma(RelatorioCaption, instantaneo.idioma))
{
    // The lambda t captures this local by reference, so it can only be used while the constructor
    // runs.
    const QString idioma = m_instantaneo.idioma;
    const auto t = [&idioma](const TextoIdiomas &x) { return TextoNoIdioma(x, idioma); };
    m_linhas.reserve(int(m_instantaneo.linhas.size()));
    // Amounts go in as cents so that textoValor and the SALDO sign test read plain integers. The
    // column order matches the five names given to m_linhas.
    for (const LinhaSaldoConta &l : m_instantaneo.linhas)
        m_linhas.addRow({l.conta, l.descricao, l.debito.cents(), l.credito.cents(), l.saldo.cents()});

    Report &r = qrp_RelSaldoContas;
    r.name = QStringLiteral("qrp_RelSaldoContas");
    r.orientation = ReportOrientation::Portrait;
    r.font = fonteArial(10);
    // The report keeps the table's address. m_linhas is declared before qrp_RelSaldoContas, so it
    // is built first and destroyed last.
    r.setData(&m_linhas);
    r.beforeRun = [](const ReportContext &) { LinhaRelatorio = 1; };
    // The two title labels are created empty below and are filled here on every page from the
    // snapshot.
    r.startPage = [this](const ReportContext &c) { qrp_RelSaldoContasStartPage(c); };

    // Title band: once, at the start.
    ReportBand *cab = r.addBand(ReportBandKind::Title, QStringLiteral("qba_Cabecalho"), 139);
    cab->color = Qt::white;
    cab->addImage(QStringLiteral("QRImage1"), 16, 11, 100, 85, m_instantaneo.logo);
    const QString cabecalho = m_instantaneo.cabecalho.trimmed();
    ReportItem *movimento = cab->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), 131, 11,
                                          cabecalho.isEmpty() ? QString::fromUtf8(MovimentoDeCaixa) : cabecalho);
    movimento->font = fonteArial(14, true);
    cab->addLabel(QStringLiteral("qlbl_TituloRelatorio"), 131, 38, QString());
    cab->addLabel(QStringLiteral("qlbl_TituloFiltros"), 131, 53, QString());
    cab->addLabel(QStringLiteral("qlbl_TituloResumoNaConsulta123"), 131, 69, m_instantaneo.ordem);
    alinhaDireita(cab->addLabel(QStringLiteral("qlbl_Pagina"), 0, 13, t(RelatorioPagina)), 628, 100);
    cab->addPageNumber(QStringLiteral("qsd_Pagina"), 633, 13);
    MostraTotalPaginas(cab->addLabel(QStringLiteral("QRLabel4"), 685, 13, QString()));
    cab->addRule(QStringLiteral("QRShape1"), 128, 82 + 3, 585, 6);
    cab->addRule(QStringLiteral("QRShape2"), 8, 91 + 3, 705, 6);
    cab->addRule(QStringLiteral("QRShape3"), 8, 126 + 3, 705, 6);
    // The column titles' left edges depend on the language. "I" gives 5, 87, 458, 562, 650; "E"
    // gives 8, 87, 449, 553, 665; "F" gives 8, 87, 458, 562, 665; any other language keeps 16, 87,
    // 449, 553, 665.
    const bool ingles = idioma == QLatin1String("I");
    const bool outroLado = ingles || idioma == QLatin1String("F");
    const char *const nomesColuna[5] = {"qlbl_Conta", "qlbl_NomeConta", "qlbl_DebitoConta", "qlbl_CreditoConta",
                                        "qlbl_SaldoConta"};
    qreal esquerdas[5] = {16, 87, 449, 553, 665};
    if (ingles || idioma == QLatin1String("E") || idioma == QLatin1String("F"))
        esquerdas[0] = ingles ? 5 : 8;
    if (outroLado) {
        esquerdas[2] = 458;
        esquerdas[3] = 562;
    }
    if (ingles)
        esquerdas[4] = 650;
    // nomesColuna, esquerdas and RelatorioColuna share the index c, so all three must stay in the
    // same order.
    for (int c = 0; c < 5; ++c)
        cab->addLabel(QLatin1String(nomesColuna[c]), esquerdas[c], 109, t(RelatorioColuna[c]))->font =
            fonteArial(10, true);

    // Detail: a line per account.
    ReportBand *det = r.addBand(ReportBandKind::Detail, QStringLiteral("qrb_Detalhe"), 17);
    SombreiaLinhas(det);
    det->beforePrint = [this](ReportBand &b, bool &p, const ReportContext &c) { qrb_DetalheBeforePrint(b, p, c); };
    ReportItem *conta = det->addDataText(QStringLiteral("qdbt_Conta"), ingles ? 14 : 9, 0, QStringLiteral("CONTA"));
    conta->width = 45;
    conta->alignment = Qt::AlignRight;
    ReportItem *nome = det->addDataText(QStringLiteral("qdbt_NomeConta"), 87, 0, QStringLiteral("DESCRI"));
    nome->width = 440 - 87;
    // With auto-size off, the description stays 353 wide and ends at 440.
    nome->autoSize = false;
    const struct
    {
        const char *nome;
        const char *campo;
        qreal direita;
        QColor cor;
    } valores[3] = {{"qdbt_DebitoConta", "DEBITO", 491, CoresSaldoContas::Vermelho},
                    {"qdbt_CreditoConta", "CREDITO", 599, CoresSaldoContas::HotLight},
                    {"qdbt_SaldoConta", "SALDO", 704, CoresSaldoContas::HotLight}};
    QList<ReportItem *> colunas;
    // Each amount is right-aligned in a box 100 wide at its edge (491, 599 or 704). The Summary
    // totals use the same edges.
    for (const auto &v : valores) {
        ReportItem *i = alinhaDireita(det->addDataText(QLatin1String(v.nome), 0, 0, QLatin1String(v.campo)),
                                      v.direita, 100);
        i->format = &textoValor;
        // The balance colour set here is only a starting value; qrb_DetalheBeforePrint sets it
        // again for every line.
        i->color = v.cor;
        colunas << i;
    }
    // Each amount within its column, the first with at least the room of
    // the longest amount an entry holds.
    const qreal inicio = valores[0].direita
                         - qMax<qreal>(100, ReportMetrics::textWidth(colunas[0]->font, MaiorValorLancamento()))
                         - EspacoEntreValores;
    ColunasDeValores(colunas, inicio);

    // Summary: the count and the totals.
    ReportBand *rod = r.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), 55);
    rod->addRule(QStringLiteral("QRShape4"), 9, 0, 705, 1);
    rod->afterPrint = [](ReportBand &, const ReportContext &) { LinhaRelatorio = 1; };
    rod->addLabel(QStringLiteral("qlbl_TotaldeContas"), 7, 16, t(RelatorioTotalContas));
    ReportItem *quantidade = rod->addLabel(QStringLiteral("qsd_QuantidadeContas"), 123, 16, QString());
    // The count is read from the context when the label prints, not fixed at layout.
    quantidade->onPrint = [](ReportItem &, QString &texto, const ReportContext &c) {
        texto = QString::number(c.detailCount);
    };
    const TotaisSaldoContas &tot = m_instantaneo.totais;
    // The totals are the snapshot's own values, not sums of the printed rows.
    ReportItem *debitos = alinhaDireita(rod->addLabel(QStringLiteral("qlbl_TotalDebitos"), 0, 16, tot.debito.toString()), 491, 100);
    debitos->color = CoresSaldoContas::Vermelho;
    ReportItem *creditos =
        alinhaDireita(rod->addLabel(QStringLiteral("qlbl_TotalCreditos"), 0, 16, tot.credito.toString()), 599, 100);
    creditos->color = CoresSaldoContas::HotLight;
    const QString saldo = tot.saldo().toString();
    ReportItem *saldos = alinhaDireita(rod->addLabel(QStringLiteral("qlbl_TotalSaldos"), 0, 16, saldo), 704, 100);
    // Here the sign is read from the text, where a '-' means negative; the detail lines test the
    // cents instead.
    saldos->color = saldo.contains(QLatin1Char('-')) ? CoresSaldoContas::Vermelho : CoresSaldoContas::HotLight;
    ColunasDeValores({debitos, creditos, saldos}, inicio);
    ReportItem *rodape = rod->addLabel(QStringLiteral("qlbl_Impressoem"), 6, 34, m_instantaneo.rodape);
    rodape->font = fonteArial(8);
    rodape->color = corRodape();
}

// Joins RelatorioInicio, the initial account, RelatorioJuncao, the final account, RelatorioAte and
// the limit-date text, with no separators added here.
QString TfrmRelSaldoContas::tituloRelatorio() const
{
    const QString idioma = m_instantaneo.idioma;
    const ConsultaSaldoFeita &c = m_instantaneo.consulta;
    return TextoNoIdioma(RelatorioInicio, idioma) + c.contaInicial + TextoNoIdioma(RelatorioJuncao, idioma)
           + c.contaFinal + TextoNoIdioma(RelatorioAte, idioma) + TextoDataLimite(c.dataLimite);
}

// Produces one text for the date basis and then one for the value basis, joined with nothing
// between them.
QString TfrmRelSaldoContas::tituloFiltros() const
{
    const QString idioma = m_instantaneo.idioma;
    const ConsultaSaldoFeita &c = m_instantaneo.consulta;
    return TextoNoIdioma(c.porDataMovimento ? FiltroDataMovimento : FiltroDataEfetivacao, idioma)
           + TextoNoIdioma(c.valorRealizado ? FiltroValorRealizado : FiltroValorPrevisto, idioma);
}

void TfrmRelSaldoContas::qrp_RelSaldoContasStartPage(const ReportContext &)
{
    // The items are found by name, so the label names given in the constructor must match these.
    qrp_RelSaldoContas.item(QStringLiteral("qlbl_TituloRelatorio"))->text = tituloRelatorio();
    qrp_RelSaldoContas.item(QStringLiteral("qlbl_TituloFiltros"))->text = tituloFiltros();
}

void TfrmRelSaldoContas::qrb_DetalheBeforePrint(ReportBand &banda, bool &, const ReportContext &contexto)
{
    AcompanhaLinhaRelatorio(contexto);
    // Zero counts as not negative, so a zero balance shows in HotLight.
    const bool negativo = contexto.value(QStringLiteral("SALDO")).toLongLong() < 0;
    banda.item(QStringLiteral("qdbt_SaldoConta"))->color =
        negativo ? CoresSaldoContas::Vermelho : CoresSaldoContas::HotLight;
}
