/*
 * Builds the printed listing of the account, category or subcategory register and the rows it
 * prints from. ContextoCadastroAtual gathers the language, the header text and either the logo and
 * footer or the spreadsheet image from the main data module, once. FonteCadastro hands the
 * dataset's rows to the report engine. The TfrmRelCadastro constructor lays out the page header,
 * detail and summary bands, taking per-register positions from Disposicoes, and wires handlers
 * that adjust texts and positions per page, per language and per row. LinhaRelatorio is set to 1
 * before each run and after the summary prints, and the count is placed from the label end that
 * the label's handler stores.
 */
#include "core/relcadastros.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/relatoriocomum.h"
#include "core/relcadastrostexts.h"
#include "core/retencaocursor.h"
#include "platform/clientdataset.h"
#include "platform/report/reportmetrics.h"

using namespace RelCadastrosTexts;

// The subcategory case breaks out to the final return, so the subcategory fields also serve any
// value outside the three enumerators, and every path returns a value.
CamposCadastro CamposDoCadastro(TipoCadastro tipo)
{
    switch (tipo) {
    case TipoCadastro::Conta:
        return {QStringLiteral("CON_CODIGO"), QStringLiteral("CON_NOME"), QStringLiteral("CON_OBSERVACAO")};
    case TipoCadastro::Categoria:
        return {QStringLiteral("CAT_CODIGO"), QStringLiteral("CAT_NOME"), QStringLiteral("CAT_OBSERVACAO")};
    case TipoCadastro::SubCategoria:
        break;
    }
    return {QStringLiteral("SUB_CODIGO"), QStringLiteral("SUB_NOME"), QStringLiteral("SUB_OBSERVACAO")};
}

// Without dmPrincipal only the type, language and order are set; header, logo, footer and image
// file stay empty. A listing gets the logo and footer but no image file, and a spreadsheet gets
// the image file but neither of the others.
ContextoCadastro ContextoCadastroAtual(TipoCadastro tipo, const QString &ordem, DestinoCadastro destino)
{
    ContextoCadastro c;
    c.tipo = tipo;
    c.idioma = IdiomaAtual;
    c.ordem = ordem;
    if (dmPrincipal) {
        c.cabecalho = Parametros(dmPrincipal).cabecalho();
        if (destino == DestinoCadastro::Relatorio) {
            c.logo = dmPrincipal->RecuperaImagemParaRelatorio();
            c.rodape = dmPrincipal->RODAPERELATORIO();
        } else {
            c.imagemExcel = dmPrincipal->RecuperaImagemParaExcel();
        }
    }
    return c;
}

// --- rows -------------------------------------------------------------------

int FonteCadastro::rowCount() const
{
    // Zero rows while there is no dataset or it is not active, so a closed dataset prints no
    // detail rows.
    return m_dados && m_dados->isActive() ? m_dados->recordCount() : 0;
}

int FonteCadastro::columnIndex(const QString &name) const
{
    return m_dados ? m_dados->fieldIndex(name) : -1;
}

QVariant FonteCadastro::value(int row, int column) const
{
    // Reads m_dados unchecked: it needs a dataset and a row below rowCount.
    return m_dados->valueAt(row, column);
}

// --- the listing --------------------------------------------------------------

namespace {

// The report component of each listing form: TfrmRelContaCadastro,
// TfrmRelCategoriaCadastro and TfrmRelSubCategoriaCadastro are this one form
// with the differences below.
const char *const NomesRelatorio[3] = {"qrp_RelContaCadastro", "qrp_RelCategoriaCadastro",
                                       "qrp_RelSubCategoriaCadastro"};

// Where the three listings place what differs between them (report units).
struct Disposicao
{
    qreal cabecalhoCodigo;        // code heading
    qreal campoCodigo;            // code field, right-aligned in its box
    qreal larguraCodigo;
    qreal nome;                   // name heading and field
    qreal rotuloTotal;            // count label
    qreal rodapeEsquerda, rodapeTopo;
    qreal cabecalhoCodigoIdioma[5]; // code heading by language; 0 keeps it
};

// One row per register in TipoCadastro order, read through indice(). The last array is indexed by
// IndiceIdioma in the language order P, I, E, F, T. For the account listing in English (index 1),
// qlbl_CodigoPrint moves the code heading from 24 to 10, while a 0 entry leaves the constructor's
// place.
constexpr Disposicao Disposicoes[3] = {
    {24, -25, 87, 87, 4, 4, 33, {0, 10, 18, 14, 0}},
    {13, -8, 84, 87, 10, 10, 33, {0, 17, 0, 0, 0}},
    {13, 8, 86, 116, 10, 8, 34, {0, 20, 0, 0, 0}},
};

// Left of the count in the account listing: qexp_TotalPrint keeps it here, except in French, where
// it moves to 121.
constexpr qreal QuantidadeConta = 114; // the account count's place

QFont fonteArial(qreal pontos, bool negrito = false)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

// The report starts titled in the context's language, and a title that comes out empty falls back
// to the Portuguese text. The handlers capture this, and the deleted copy operations keep them
// tied to this object.
TfrmRelCadastro::TfrmRelCadastro(const ClientDataSet *dados, const ContextoCadastro &contexto)
    : m_contexto(contexto), m_fonte(dados), m_relatorio(TituloRelatorio[int(contexto.tipo)].em(contexto.idioma))
{
    const Disposicao &d = Disposicoes[indice()];
    const CamposCadastro campos = CamposDoCadastro(m_contexto.tipo);
    const QString idioma = m_contexto.idioma;
    const qreal largura = m_relatorio.bandWidth();

    if (m_relatorio.title.isEmpty())
        m_relatorio.title = QString::fromUtf8(TituloRelatorio[indice()].p);
    m_relatorio.orientation = ReportOrientation::Portrait;
    m_relatorio.font = fonteArial(10);
    // m_fonte is declared before m_relatorio, so the source exists when the report takes its
    // address and lives as long as the report.
    m_relatorio.setData(&m_fonte);
    // Restarts the row count, and with it the shading, at white on each run.
    m_relatorio.beforeRun = [](const ReportContext &) { LinhaRelatorio = 1; };
    m_relatorio.name = QString::fromLatin1(NomesRelatorio[indice()]);
    m_relatorio.startPage = [this](const ReportContext &c) { qrpStartPage(c); };

    // Page header
    ReportBand *cab = m_relatorio.addBand(ReportBandKind::PageHeader, QStringLiteral("qba_Cabecalho"), 139);
    cab->color = Qt::white;
    cab->beforePrint = [this](ReportBand &b, bool &p, const ReportContext &c) { qba_CabecalhoBeforePrint(b, p, c); };
    cab->addImage(QStringLiteral("qimg_Logo"), 16, 11, 100, 85);

    ReportItem *titulo = cab->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), 128, 11,
                                       QString::fromUtf8(MovimentoDeCaixa));
    titulo->font = fonteArial(14, true);
    // Prints the trimmed header text in place of MovimentoDeCaixa, unless that text is blank.
    titulo->onPrint = [this](ReportItem &, QString &texto, const ReportContext &) {
        const QString cabecalho = m_contexto.cabecalho.trimmed();
        if (!cabecalho.isEmpty())
            texto = cabecalho;
    };
    cab->addLabel(QStringLiteral("qlbl_TituloRelatorio"), 128, 53, QString::fromUtf8(LinhaTitulo[indice()].p));
    cab->addLabel(QStringLiteral("qlbl_TituloResumoNaConsulta123"), 128, 68, m_contexto.ordem);
    // Thick rules whose upper edge lies at the given top.
    cab->addRule(QStringLiteral("QRShape1"), 128, 82 + 3, 585, 6);
    cab->addRule(QStringLiteral("QRShape2"), 8, 91 + 3, 705, 6);
    cab->addRule(QStringLiteral("QRShape3"), 8, 126 + 3, 705, 6);

    // "Página 3 / 5": the label ends a little before the page number.
    ReportItem *pagina = cab->addLabel(QStringLiteral("qlbl_Pagina"), 530, 35, RotuloPagina.em(idioma));
    // Right-aligned in 100 units from 530, the label ends at 630, three units before the page
    // number at 633, whatever the language's text length.
    pagina->width = 100;
    pagina->alignment = Qt::AlignRight;
    cab->addPageNumber(QStringLiteral("qsd_Pagina"), 633, 35);
    MostraTotalPaginas(cab->addLabel(QStringLiteral("QRLabel3"), 685, 35, QString()));

    ReportItem *codigo = cab->addLabel(QStringLiteral("qlbl_Codigo"), d.cabecalhoCodigo, 110,
                                       CabecalhoCodigo[indice()].em(idioma));
    codigo->font = fonteArial(10, true);
    codigo->onPrint = [this](ReportItem &i, QString &t, const ReportContext &c) { qlbl_CodigoPrint(i, t, c); };
    ReportItem *nome = cab->addLabel(QStringLiteral("qlbl_Nome"), d.nome, 110, CabecalhoNome.em(idioma));
    nome->font = fonteArial(10, true);

    // Detail
    ReportBand *det = m_relatorio.addBand(ReportBandKind::Detail, QStringLiteral("qba_Detalhe"), 17);
    SombreiaLinhas(det);
    det->beforePrint = [this](ReportBand &b, bool &p, const ReportContext &c) { qba_DetalheBeforePrint(b, p, c); };
    // d.campoCodigo may be negative because the box is right-aligned and only its right edge
    // matters. That edge is at -25 + 87 = 62 for accounts, -8 + 84 = 76 for categories and 8 + 86
    // = 94 for subcategories, before qrpStartPage moves the latter.
    ReportItem *campoCodigo = det->addDataText(QStringLiteral("qdbt_Codigo"), d.campoCodigo, 0, campos.codigo);
    campoCodigo->width = d.larguraCodigo;
    campoCodigo->alignment = Qt::AlignRight;
    ReportItem *campoNome = det->addDataText(QStringLiteral("qdbt_Nome"), d.nome, 0, campos.nome);
    // The name runs to 5 units short of the band's right edge and wraps within that width.
    campoNome->width = largura - d.nome - 5;
    campoNome->wordWrap = true;

    // Summary
    ReportBand *rod = m_relatorio.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), 55);
    rod->afterPrint = [this](ReportBand &b, const ReportContext &c) { qba_RodapeAfterPrint(b, c); };
    rod->addRule(QStringLiteral("QRShape4"), 8, 0, 705, 1);
    static const char *const nomesTotal[3] = {"qlbl_TotaldeContas", "qlbl_TotaldeCategorias",
                                              "qlbl_TotaldeSubCategorias"};
    ReportItem *rotulo = rod->addLabel(QString::fromLatin1(nomesTotal[indice()]), d.rotuloTotal, 16,
                                       RotuloTotal[indice()].em(idioma));
    rotulo->onPrint = [this](ReportItem &i, QString &t, const ReportContext &c) { qlbl_TotalPrint(i, t, c); };
    // Empty here; qexp_TotalPrint writes the count.
    ReportItem *quantidade = rod->addLabel(QStringLiteral("qexp_Total"), QuantidadeConta, 16, QString());
    quantidade->onPrint = [this](ReportItem &i, QString &t, const ReportContext &c) { qexp_TotalPrint(i, t, c); };
    ReportItem *rodape = rod->addLabel(QStringLiteral("qlbl_Impressoem"), d.rodapeEsquerda, d.rodapeTopo,
                                       m_contexto.rodape);
    rodape->font = fonteArial(8);
    rodape->color = corRodape();
}

// Runs at each page start. It retranslates the title line, which the constructor set in
// Portuguese, into the context's language. For subcategories it also moves the code and name
// headings and fields, and the page header handler may shift the code field again.
void TfrmRelCadastro::qrpStartPage(const ReportContext &)
{
    m_relatorio.item(QStringLiteral("qlbl_TituloRelatorio"))->text = LinhaTitulo[indice()].em(m_contexto.idioma);
    if (m_contexto.tipo == TipoCadastro::SubCategoria) {
        m_relatorio.item(QStringLiteral("qlbl_Codigo"))->left = 8;
        m_relatorio.item(QStringLiteral("qlbl_Nome"))->left = 118;
        m_relatorio.item(QStringLiteral("qdbt_Nome"))->left = 118;
        m_relatorio.item(QStringLiteral("qdbt_Codigo"))->left = 19;
    }
}

// Assigns the logo on each page header. For subcategories the code field moves by language; an
// unknown language or the -1 entry (French) leaves it where it stands, at 19 when qrpStartPage has
// set it.
void TfrmRelCadastro::qba_CabecalhoBeforePrint(ReportBand &banda, bool &, const ReportContext &)
{
    banda.item(QStringLiteral("qimg_Logo"))->image = m_contexto.logo;
    if (m_contexto.tipo == TipoCadastro::SubCategoria) {
        const int i = IndiceIdioma(m_contexto.idioma);
        static constexpr qreal esquerda[5] = {6, 4, 6, -1, 14}; // French keeps its place
        if (i >= 0 && esquerda[i] >= 0)
            m_relatorio.item(QStringLiteral("qdbt_Codigo"))->left = esquerda[i];
    }
}

void TfrmRelCadastro::qba_DetalheBeforePrint(ReportBand &, bool &, const ReportContext &contexto)
{
    AcompanhaLinhaRelatorio(contexto);
}

// Resets the row count once the summary is printed, so the next pass or run starts again from row
// 1.
void TfrmRelCadastro::qba_RodapeAfterPrint(ReportBand &, const ReportContext &)
{
    LinhaRelatorio = 1;
}

// An unknown language or a 0 entry keeps the heading where it is: the category heading moves from
// 13 to 17 in English but stays at 13 in Italian.
void TfrmRelCadastro::qlbl_CodigoPrint(ReportItem &item, QString &, const ReportContext &)
{
    const int i = IndiceIdioma(m_contexto.idioma);
    if (i < 0)
        return;
    const qreal esquerda = Disposicoes[indice()].cabecalhoCodigoIdioma[i];
    if (esquerda > 0)
        item.left = esquerda;
}

// Stores where the printed label text ends: its left plus the text's width in its font, e.g. 10 +
// 120 = 130.
void TfrmRelCadastro::qlbl_TotalPrint(ReportItem &item, QString &texto, const ReportContext &)
{
    m_fimRotuloTotal = item.left + ReportMetrics::textWidth(item.font, texto);
}

// The count is the number of detail rows printed. Accounts keep their fixed place (121 in French),
// while categories and subcategories start 10 units past the stored label end, e.g. at 140 after a
// label ending at 130.
void TfrmRelCadastro::qexp_TotalPrint(ReportItem &item, QString &texto, const ReportContext &contexto)
{
    texto = QString::number(contexto.detailCount);
    if (m_contexto.tipo == TipoCadastro::Conta) {
        if (m_contexto.idioma == QLatin1String("F"))
            item.left = QuantidadeConta + 7;
    } else {
        item.left = m_fimRotuloTotal + 10;
    }
}

std::unique_ptr<TfrmRelCadastro> CriaRelatorioCadastro(const ClientDataSet *dados, const ContextoCadastro &contexto)
{
    return std::make_unique<TfrmRelCadastro>(dados, contexto);
}
