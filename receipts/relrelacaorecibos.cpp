/*
 * Builds the landscape listing of receipts from a Relacao and a ContextoRelacaoRecibos snapshot.
 * The page header carries the logo, the company header or a fallback title, the report title, the
 * sort order, a page counter, seven filter pieces on three lines and the column captions. The
 * detail band prints one row per receipt from the relation's fields, with an image marker. The
 * summary gives the detail count and a footer with the version and the snapshot's date and time.
 * The shared LinhaRelatorio counter is reset to 1 before each run and after the summary.
 */
#include "receipts/relrelacaorecibos.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "core/relatoriocomum.h"
#include "platform/report/reportmetrics.h"
#include "receipts/modelorecibos.h"
#include "receipts/relacaorecibostexts.h"

using namespace RelacaoRecibosTexts;

namespace {

// Converts millimetres to report units; every layout figure below is written in mm.
qreal mm(qreal v)
{
    return Report::fromMm(v);
}

// Starts from the report's default font and allows fractional point sizes.
QFont arial(qreal pontos, bool negrito = false)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// A text cut at the start of the next column.
ReportItem *coluna(ReportBand *banda, const QString &nome, qreal esquerdaMm, qreal fimMm, const QString &campo)
{
    // The item's width is fixed at fimMm − esquerdaMm and autoSize is off, so the Numero column
    // from 0 to 15.6 mm is 15.6 mm wide whatever the value.
    ReportItem *i = banda->addDataText(nome, mm(esquerdaMm), 0, campo);
    i->width = mm(fimMm - esquerdaMm);
    i->autoSize = false;
    return i;
}

} // namespace

// Captures the language, order, filter, version and current time once, so the listing keeps them
// for every page and run.
ContextoRelacaoRecibos ContextoRelacaoAtual(const RelacaoRecibos::Filtro &filtro, const QString &ordem,
                                            DestinoRelacao destino)
{
    ContextoRelacaoRecibos c;
    c.idioma = IdiomaAtual;
    c.ordem = ordem;
    c.filtro = filtro;
    c.versao = VersaoSistema;
    c.agora = Principal::Agora();
    if (dmPrincipal) {
        c.cabecalho = Parametros(dmPrincipal).cabecalho();
        // The printed report gets the report logo, and any other destination gets the spreadsheet
        // image. Without dmPrincipal, the header and both images stay empty.
        if (destino == DestinoRelacao::Relatorio)
            c.logo = dmPrincipal->RecuperaImagemParaRelatorio();
        else
            c.imagemExcel = dmPrincipal->RecuperaImagemParaExcel();
    }
    return c;
}

QString TfrmRelRecibo::TextoDataHora(const QDateTime &quando)
{
    // Day/month/year with 24-hour time and seconds.
    return quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

TfrmRelRecibo::TfrmRelRecibo(const RelacaoRecibos::Relacao &relacao, const ContextoRelacaoRecibos &contexto)
    : qrp_RelRecibo(TextoNoIdioma(TituloRelatorio, contexto.idioma)), m_relacao(relacao), m_contexto(contexto)
{
    const QString idioma = m_contexto.idioma;
    Report &r = qrp_RelRecibo;
    r.name = QStringLiteral("qrp_RelRecibo");
    r.orientation = ReportOrientation::Landscape;
    r.font = arial(10);
    r.setData(&m_relacao);
    // Resets the shared row counter before each run; the summary's afterPrint resets it too.
    r.beforeRun = [](const ReportContext &) { LinhaRelatorio = 1; };
    const qreal largura = r.bandWidth();
    // The band width in mm anchors the right-hand items and the last columns.
    const qreal larguraMm = Report::toMm(largura);

    // --- page header -----------------------------------------------------------
    ReportBand *cab = r.addBand(ReportBandKind::PageHeader, QStringLiteral("qba_Cabecalho"), mm(49));
    cab->color = Qt::white;
    ReportItem *logo = cab->addImage(QStringLiteral("qimg_Logo"), mm(2.9), mm(0.5), mm(26.5), mm(22.5));
    logo->imageMode = ReportImageMode::Fit;
    // The logo is read from the snapshot at print time, on each header print.
    cab->beforePrint = [this](ReportBand &banda, bool &, const ReportContext &) {
        banda.item(QStringLiteral("qimg_Logo"))->image = m_contexto.logo;
    };
    const QString cabecalho = m_contexto.cabecalho.trimmed();
    // A header that is blank after trimming falls back to "Movimento de Caixa".
    ReportItem *titulo = cab->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), mm(31.0), mm(0.5),
                                       cabecalho.isEmpty() ? QString::fromUtf8(MovimentoDeCaixa) : cabecalho);
    titulo->font = arial(14, true);
    // The width leaves 31 mm at the left for the logo and 45 mm at the right for the page counter.
    titulo->width = mm(larguraMm - 31.0 - 45);
    titulo->autoSize = false;
    ReportItem *nome = cab->addLabel(QStringLiteral("qlbl_TituloRelatorio"), mm(31.75), mm(8.5),
                                     TextoNoIdioma(TituloRelatorio, idioma));
    nome->width = mm(larguraMm - 31.75);
    nome->autoSize = false;
    ReportItem *ordem = cab->addLabel(QStringLiteral("qlbl_TituloFiltros"), mm(31.75), mm(13.5), m_contexto.ordem);
    ordem->width = mm(larguraMm - 31.75);
    ordem->autoSize = false;

    // "Página 3 / 5" at the right.
    ReportItem *pagina = cab->addLabel(QStringLiteral("qlbl_Pagina"), mm(larguraMm - 48), mm(2), TextoNoIdioma(Pagina, idioma));
    pagina->font = arial(8);
    pagina->width = mm(18);
    pagina->alignment = Qt::AlignRight;
    ReportItem *numero = cab->addPageNumber(QStringLiteral("qsd_Pagina"), mm(larguraMm - 29), mm(2));
    numero->font = arial(8);
    ReportItem *total = cab->addLabel(QStringLiteral("qlbl_TotalPaginas"), mm(larguraMm - 21), mm(2), QString());
    total->font = arial(8);
    MostraTotalPaginas(total);

    // The first rule starts at the title's 31.75 mm and runs to the right edge; the second spans
    // the full width under the logo.
    cab->addRule(QStringLiteral("QRShape1"), mm(31.75), mm(19.0), largura - mm(31.75), 2);
    cab->addRule(QStringLiteral("QRShape2"), 0, mm(23.5), largura, 2);

    // The three filter lines.
    const QStringList pecas = RelacaoRecibos::PecasFiltroRelatorio(m_contexto.filtro, idioma);
    // Three lines at 25, 30 and 35 mm. Each piece is cut where the next one on its line starts,
    // and the last piece on each line runs to the band width.
    const struct
    {
        const char *nome;
        qreal esquerda, topo, fim;
    } filtros[7] = {
        {"qlbl_FiltroNumero", 1.85, 25.0, 119.0},     {"qlbl_FiltroData", 120.1, 25.0, 230.0},
        {"qlbl_FiltroValor", 231.2, 25.0, larguraMm}, {"qlbl_FiltroRecebemos", 1.85, 30.0, 131.5},
        {"qlbl_FiltroReferente", 132.6, 30.0, larguraMm}, {"qlbl_FiltroCidade", 1.85, 35.0, 131.5},
        {"qlbl_FiltroEmitente", 132.6, 35.0, larguraMm},
    };
    for (int i = 0; i < 7; ++i) {
        ReportItem *f = cab->addLabel(QLatin1String(filtros[i].nome), mm(filtros[i].esquerda), mm(filtros[i].topo),
                                      pecas.at(i));
        f->width = mm(filtros[i].fim - filtros[i].esquerda);
        f->autoSize = false;
    }

    cab->addRule(QStringLiteral("QRShape3"), 0, mm(41.0), largura, 1);
    // Column captions are bold 10 pt at 42 mm.
    const auto cabecalhoColuna = [&](const char *nomeItem, qreal esquerda, const QString &texto) {
        ReportItem *c = cab->addLabel(QLatin1String(nomeItem), mm(esquerda), mm(42.0), texto);
        c->font = arial(10, true);
        return c;
    };
    cabecalhoColuna("qlbl_Numero", 1.85, TextoNoIdioma(CabecalhoNumero, idioma));
    cabecalhoColuna("qlbl_Data", 17.2, TextoNoIdioma(CabecalhoData, idioma));
    ReportItem *valor = cabecalhoColuna("qlbl_Valor", 29.5, TextoNoIdioma(CabecalhoValor, idioma));
    // The caption spans 29.5 to 49.5 mm and is right-aligned, matching the detail amount that ends
    // at 49.7 mm.
    valor->width = mm(20.0);
    valor->alignment = Qt::AlignRight;
    cabecalhoColuna("qlbl_Imagem", 50.0, QStringLiteral(" I "));
    cabecalhoColuna("qlbl_Recebemos", 56.6, TextoNoIdioma(CabecalhoRecebemos, idioma));
    cabecalhoColuna("qlbl_Referente", 141.6, TextoNoIdioma(CabecalhoReferente, idioma));
    cabecalhoColuna("qlbl_Cidade", 225.2, TextoNoIdioma(CabecalhoCidade, idioma));
    cab->addRule(QStringLiteral("QRShape4"), 0, mm(47.5), largura, 1);

    // --- detail ------------------------------------------------------------------
    ReportBand *det = r.addBand(ReportBandKind::Detail, QStringLiteral("qba_Detalhe"), mm(4.8));
    SombreiaLinhas(det);
    // The IMAGEM column index is looked up once and then used for every row.
    const int colunaImagem = m_relacao.columnIndex(QStringLiteral("IMAGEM"));
    det->beforePrint = [colunaImagem](ReportBand &banda, bool &, const ReportContext &c) {
        AcompanhaLinhaRelatorio(c);
        // The marker shrinks to nothing on a row without images.
        banda.item(QStringLiteral("qimg_Imagem"))->visible = !c.value(colunaImagem).isNull();
    };
    QFont fonteDetalhe = arial(8);
    // Detail texts are 8 pt, 0.6 mm below the top of the 4.8 mm band.
    const auto detalhe = [&](ReportItem *i) {
        i->font = fonteDetalhe;
        i->top = mm(0.6);
        return i;
    };
    ReportItem *num = detalhe(coluna(det, QStringLiteral("qdbt_Numero"), 0, 15.6, QStringLiteral("REC_SEQUEN")));
    num->alignment = Qt::AlignRight;
    detalhe(coluna(det, QStringLiteral("qdbt_Data"), 17.5, 33.0, QStringLiteral("REC_DATA")))->format =
        [](const QVariant &v) { return v.toDate().toString(QStringLiteral("dd/MM/yyyy")); };
    ReportItem *val = detalhe(coluna(det, QStringLiteral("qdbt_Valor"), 29.0, 49.7, QStringLiteral("REC_VALOR")));
    val->alignment = Qt::AlignRight;
    // The stored integer is taken as cents and printed as grouped Money.
    val->format = [](const QVariant &v) { return Money::fromCents(v.toLongLong()).toString(Money::Grouped); };
    // The same marker image is placed on every row; beforePrint hides it when IMAGEM is null.
    ReportItem *img = det->addImage(QStringLiteral("qimg_Imagem"), mm(50.8), mm(0.15), mm(4.5), mm(4.5),
                                    ModeloRecibos::Marcador());
    img->imageMode = ReportImageMode::Fit;
    detalhe(coluna(det, QStringLiteral("qdbt_Recebemos"), 56.6, 141.0, QStringLiteral("REC_RECEBEMOS")));
    detalhe(coluna(det, QStringLiteral("qdbt_Referente"), 141.8, 224.6, QStringLiteral("REC_REFERENTE")));
    detalhe(coluna(det, QStringLiteral("qdbt_Cidade"), 225.4, larguraMm, QStringLiteral("REC_CIDADE")));
    for (const auto &i : det->items())
        i->background = QColor(); // transparent over the band's colour

    // --- summary -----------------------------------------------------------------
    ReportBand *rod = r.addBand(ReportBandKind::Summary, QStringLiteral("qba_Sumario"), mm(14));
    rod->addRule(QStringLiteral("QRShape5"), 0, mm(0.5), largura, 1);
    ReportItem *emissoes = rod->addLabel(QStringLiteral("qlbl_Emissoes"), mm(1.85), mm(2), TextoNoIdioma(Emissoes, idioma));
    ReportItem *quantidade = rod->addLabel(QStringLiteral("qexp_Quantidade"), mm(1.85), mm(2), QString());
    // The count is placed at print time 2 mm after the measured width of the Emissoes caption. If
    // that caption measures 20 mm, the count starts at 1.85 + 20 + 2 = 23.85 mm. The value shown
    // is the number of detail rows printed.
    quantidade->onPrint = [emissoes](ReportItem &item, QString &texto, const ReportContext &c) {
        item.left = emissoes->left + ReportMetrics::textWidth(emissoes->font, emissoes->text) + mm(2);
        texto = QString::number(c.detailCount);
    };
    ReportItem *rodape = rod->addLabel(QStringLiteral("qlbl_Rodape"), mm(1.85), mm(8),
                                       TextoNoIdioma(RodapeInicio, idioma) + m_contexto.versao + TextoNoIdioma(RodapeImpresso, idioma));
    rodape->font = arial(8);
    // An unknown language (negative index) uses column 0 of RodapeDataHoraMm.
    const int i = qMax(0, IndiceIdioma(idioma));
    ReportItem *quando = rod->addLabel(QStringLiteral("qlbl_DataHora"), mm(RodapeDataHoraMm[i]), mm(8),
                                       TextoDataHora(m_contexto.agora));
    quando->font = arial(8);
    // Resets the row counter once the summary has printed.
    rod->afterPrint = [](ReportBand &, const ReportContext &) { LinhaRelatorio = 1; };
}
