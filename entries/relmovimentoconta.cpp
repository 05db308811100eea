/*
 * Reads one account's entries for a period from MOVIMENTO into a Selecao, with the planned and
 * realised sums in cents. It then lays that selection out as a landscape printout or as a
 * spreadsheet file. Seleciona fills the Selecao first. TfrmRelImpressaoMovimentoCadastro and
 * PlanilhaMovimentoConta then keep a pointer to it: the printout reads its rows through the report
 * while it runs, and the sheet reads them in grava. Amounts travel as integer cents from the query
 * on. Titles, headings and words come from RelMovimentoContaTexts in the context's language,
 * falling back to t.p when a language has none.
 */
#include "entries/relmovimentoconta.h"

#include "core/globals.h"
#include "core/relatoriocomum.h"
#include "entries/modelolancamentos.h"
#include "entries/relmovimentocontatexts.h"
#include "platform/xlsx/sheetlayout.h"

#include <QPainter>
#include <QPainterPath>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace RelMovimentoContaTexts;

namespace RelMovimentoConta {

namespace {

// Only a null translation falls back to t.p; an empty one is kept.
QString emIdioma(const TextoIdiomas &t, const QString &idioma)
{
    const QString s = t.em(idioma);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

QString data(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A title: the three parts of partes around the account and the period's
// dates.
QString tituloPeriodo(const TextoIdiomas (&partes)[3], const Contexto &c, const QString &conta)
{
    return emIdioma(partes[0], c.idioma) + conta + emIdioma(partes[1], c.idioma) + data(c.inicio)
           + emIdioma(partes[2], c.idioma) + data(c.fim);
}

// The columns of the list the printout may be ordered by, each as the
// selection names it.
const char *const ColunasOrdem[] = {"MOV_DATMOV", "IMAGEM",     "MOV_DATEFE", "MOV_SUBCAT",
                                    "MOV_CODCAT", "MOV_DESMOV", "MOV_VALPRE", "MOV_VALREA",
                                    "MOV_DEBCRE", "BAIXADO",    "MOV_OBSERVACAO"};

// This is the row layout of Selecao::linhas. Seleciona appends each row's values in this order,
// matching the select list, and its totals read positions 6 and 7. The three must change together.
const QStringList Colunas = {QStringLiteral("MOV_CODCON"), QStringLiteral("MOV_DATMOV"), QStringLiteral("MOV_DATEFE"),
                             QStringLiteral("MOV_SUBCAT"), QStringLiteral("MOV_CODCAT"), QStringLiteral("MOV_DESMOV"),
                             QStringLiteral("MOV_VALPRE"), QStringLiteral("MOV_VALREA"), QStringLiteral("MOV_DEBCRE"),
                             QStringLiteral("MOV_OBSERVACAO"), QStringLiteral("BAIXADO"), QStringLiteral("IMAGEM")};

} // namespace

// Splits off the suffix and accepts only a field named in ColunasOrdem, returning that list's own
// name. MOV_VALREA_DESC gives " order by MOV_VALREA desc" and MOV_DATMOV_ASC gives " order by
// MOV_DATMOV". An unknown field or suffix gives an empty string, leaving the query without an
// order clause.
QString OrdemSql(const QString &ordemLancamento)
{
    QString campo;
    bool descendente = false;
    // _DESC is tested before _ASC; chopped removes exactly their 5 and 4 characters.
    if (ordemLancamento.endsWith(QLatin1String("_DESC"))) {
        campo = ordemLancamento.chopped(5);
        descendente = true;
    } else if (ordemLancamento.endsWith(QLatin1String("_ASC"))) {
        campo = ordemLancamento.chopped(4);
    } else {
        return QString();
    }
    for (const char *coluna : ColunasOrdem) {
        if (campo == QLatin1String(coluna))
            return QStringLiteral(" order by ") + QLatin1String(coluna)
                   + (descendente ? QStringLiteral(" desc") : QString());
    }
    return QString();
}

// The base picks which date both bounds compare, with both ends included. BAIXADO turns the 'S'
// and 'N' flags into words and anything else into an empty string. IMAGEM is 'S' when any of the
// four image columns is filled and null otherwise.
QString SqlSelecao(BaseData base, const QString &ordemLancamento)
{
    const QString coluna = base == BaseData::Movimento ? QStringLiteral("MOV_DATMOV") : QStringLiteral("MOV_DATEFE");
    return QStringLiteral(
               " select MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_CODCAT, MOV_DESMOV, MOV_VALPRE,"
               " MOV_VALREA, MOV_DEBCRE, MOV_OBSERVACAO,"
               " case MOV_BAIXADO when 'S' then 'SIM' when 'N' then 'NÂO' else '' end as BAIXADO,"
               " case when (MOV_IMAGEM1 is not null) or (MOV_IMAGEM2 is not null) or (MOV_IMAGEM3 is not null)"
               " or (MOV_IMAGEM4 is not null) then 'S' end as IMAGEM"
               " from MOVIMENTO where MOV_CODCON = :CODCON AND ")
           + coluna + QStringLiteral(" >= :DATINI AND ") + coluna + QStringLiteral(" <= :DATFIM")
           + OrdemSql(ordemLancamento);
}

// Every row holds the same account, since the query filters on it, so the first row's account is
// used; with no rows it is empty.
QString Selecao::conta() const
{
    if (linhas.rowCount() == 0)
        return QString();
    return linhas.value(0, QStringLiteral("MOV_CODCON")).toString();
}

// The selection is emptied and its totals zeroed before the query runs. After a failed prepare or
// exec it is left empty, and erro, when given, holds the driver's message.
bool Seleciona(const QString &conexao, int conta, const QDate &inicio, const QDate &fim, BaseData base,
               const QString &ordemLancamento, Selecao *selecao, QString *erro)
{
    selecao->linhas.setColumns(Colunas);
    selecao->linhas.clear();
    selecao->totalPrevisto = Money();
    selecao->totalRealizado = Money();
    // The connection is taken by name without being opened here.
    QSqlQuery q(QSqlDatabase::database(conexao, false));
    q.setForwardOnly(true);
    // Numbers keep the database's full precision for Money::fromSqlValue instead of passing
    // through a double.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(SqlSelecao(base, ordemLancamento))) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    q.bindValue(QStringLiteral(":CODCON"), conta);
    q.bindValue(QStringLiteral(":DATINI"), inicio);
    q.bindValue(QStringLiteral(":DATFIM"), fim);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    qint64 previsto = 0;
    qint64 realizado = 0;
    // A null or unreadable amount stays null in the row and adds 0 to the sums, since toLongLong
    // of a null QVariant is 0.
    const auto centavos = [](const QVariant &v) -> QVariant {
        if (v.isNull())
            return QVariant();
        const std::optional<Money> m = Money::fromSqlValue(v);
        return m ? QVariant(m->cents()) : QVariant();
    };
    const auto texto = [](const QVariant &v) -> QVariant {
        return v.isNull() ? QVariant() : QVariant(v.toString().trimmed());
    };
    while (q.next()) {
        QVariantList linha;
        // Indexes 0 to 4 (account, both dates and both codes) keep the driver's values as they
        // come. grava later reads the dates with toDate and the codes with toLongLong.
        linha << q.value(0) << q.value(1) << q.value(2) << q.value(3) << q.value(4) << texto(q.value(5))
              << centavos(q.value(6)) << centavos(q.value(7)) << texto(q.value(8)) << texto(q.value(9))
              << texto(q.value(10)) << texto(q.value(11));
        // The sums stay in qint64 cents and become Money only once, after the last row.
        previsto += linha.at(6).toLongLong();
        realizado += linha.at(7).toLongLong();
        selecao->linhas.addRow(linha);
    }
    selecao->totalPrevisto = Money::fromCents(previsto);
    selecao->totalRealizado = Money::fromCents(realizado);
    return true;
}

QString LinhaTitulo(const Contexto &c, const QString &conta)
{
    return tituloPeriodo(RelMovimentoContaTexts::LinhaTitulo, c, conta);
}

QString LinhaBase(const Contexto &c)
{
    return emIdioma(c.base == BaseData::Movimento ? BaseMovimento : BaseEfetivacao, c.idioma);
}

// The sheet's lines use their own text tables, separate from the printout's, with the same
// assembly.
QString PlanilhaLinhaTitulo(const Contexto &c, const QString &conta)
{
    return tituloPeriodo(RelMovimentoContaTexts::PlanilhaLinhaTitulo, c, conta);
}

QString PlanilhaLinhaBase(const Contexto &c)
{
    return emIdioma(c.base == BaseData::Movimento ? PlanilhaBaseMovimento : PlanilhaBaseEfetivacao, c.idioma);
}

// Example: with a total text T and 7 rows, the line is T followed by "7". When the language's
// totals text is not empty, EspacosTotal blanks and that text are appended.
QString PlanilhaLinhaTotal(const QString &idioma, int quantidade)
{
    QString linha = emIdioma(PlanilhaTotal, idioma) + QString::number(quantidade);
    const QString totais = emIdioma(PlanilhaTotais, idioma);
    if (!totais.isEmpty())
        linha += QString(PlanilhaMovimentoConta::EspacosTotal, QLatin1Char(' ')) + totais;
    return linha;
}

// Exact, case-sensitive match against each word in PalavrasBaixado.
bool Baixado(const QString &palavra)
{
    for (const char *p : PalavrasBaixado)
        if (palavra == QString::fromUtf8(p))
            return true;
    return false;
}

// --- the printout ----------------------------------------------------------------

namespace {

QFont fonte(qreal pontos, bool negrito = false)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// A null amount prints as zero, because toLongLong of null is 0.
QString formataValor(const QVariant &v)
{
    return Money::fromCents(v.toLongLong()).toString(Money::Grouped);
}

// Where the columns stand on the landscape page (report units).
struct Coluna
{
    qreal esquerda;
    qreal largura;
    Qt::Alignment alinhamento;
};
// Most columns start a small gap after the previous one ends: ColMovimento covers 4 to 78 and
// ColEfetivacao starts at 82. The header's headings and the detail fields share these positions,
// so moving one column moves both.
constexpr Coluna ColMovimento = {4, 74, Qt::AlignLeft};
constexpr Coluna ColEfetivacao = {82, 74, Qt::AlignLeft};
constexpr Coluna ColSubCategoria = {160, 60, Qt::AlignRight};
constexpr Coluna ColCategoria = {224, 48, Qt::AlignRight};
constexpr Coluna ColImagem = {280, 22, Qt::AlignHCenter};
constexpr Coluna ColDescricao = {306, 468, Qt::AlignLeft};
constexpr Coluna ColPrevisto = {778, 86, Qt::AlignRight};
constexpr Coluna ColRealizado = {868, 86, Qt::AlignRight};
constexpr Coluna ColDebitoCredito = {958, 30, Qt::AlignHCenter};
constexpr Coluna ColBaixado = {992, 52, Qt::AlignHCenter};

// The width is fixed and autoSize is off, so a long value stays inside its column instead of
// growing over the next.
ReportItem *texto(ReportBand *banda, const QString &nome, const Coluna &c, qreal topo, const QString &campo)
{
    ReportItem *i = banda->addDataText(nome, c.esquerda, topo, campo);
    i->width = c.largura;
    i->alignment = c.alinhamento;
    i->autoSize = false;
    return i;
}

} // namespace

// Credits use the entry grid's colour, so the printout matches the list.
QColor TfrmRelImpressaoMovimentoCadastro::corCredito()
{
    return ModeloLancamentos::HotLight;
}

// The same marker the entry grid draws for an entry with images.
QImage TfrmRelImpressaoMovimentoCadastro::MarcaImagem()
{
    return ModeloLancamentos::Marcador();
}

// The static image is built on the first call and returned by every later call; the detail fits it
// into a 17 by 17 box.
QImage TfrmRelImpressaoMovimentoCadastro::MarcaBaixado()
{
    // A green tick on a clear ground, so it stands on white and grey rows.
    static const QImage marca = [] {
        QImage img(34, 34, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPen caneta(QColor(0, 128, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(caneta);
        QPainterPath caminho;
        caminho.moveTo(7, 18);
        caminho.lineTo(14, 26);
        caminho.lineTo(28, 8);
        p.drawPath(caminho);
        return img;
    }();
    return marca;
}

// When the context points at a row of the data, that row's account is used. Before the first row,
// past the last, or without data, it falls back to Selecao::conta: the first row's account, or
// empty.
QString TfrmRelImpressaoMovimentoCadastro::contaAtual(const ReportContext &c) const
{
    if (c.data && c.row >= 0 && c.row < c.data->rowCount())
        return c.value(QStringLiteral("MOV_CODCON")).toString();
    return m_selecao->conta();
}

TfrmRelImpressaoMovimentoCadastro::TfrmRelImpressaoMovimentoCadastro(const Selecao *selecao, const Contexto &contexto)
    : m_selecao(selecao), m_contexto(contexto)
{
    const QString idioma = m_contexto.idioma;
    m_relatorio.name = QStringLiteral("qrp_RelImpressaoMovimentoCadastro");
    m_relatorio.title = emIdioma(TituloRelatorio, idioma);
    m_relatorio.orientation = ReportOrientation::Landscape;
    m_relatorio.font = fonte(9);
    // The report reads the rows straight from the selection, so the Selecao must outlive this
    // object and keep its rows while the report runs.
    m_relatorio.setData(&m_selecao->linhas);
    // Each run starts LinhaRelatorio at 1, and the summary's afterPrint sets it back to 1 as well.
    m_relatorio.beforeRun = [](const ReportContext &) { LinhaRelatorio = 1; };
    // The two title labels are filled on each page, because the account comes from the current
    // row. They are found by name, so those names must match the labels added to the header below.
    m_relatorio.startPage = [this](const ReportContext &c) {
        m_relatorio.item(QStringLiteral("qlbl_TituloRelatorio"))->text = LinhaTitulo(m_contexto, contaAtual(c));
        m_relatorio.item(QStringLiteral("qlbl_TituloFiltros"))->text = LinhaBase(m_contexto);
        m_relatorio.title = emIdioma(TituloRelatorio, m_contexto.idioma);
    };
    const qreal largura = m_relatorio.bandWidth();

    // Page header
    ReportBand *cab = m_relatorio.addBand(ReportBandKind::PageHeader, QStringLiteral("qba_Cabecalho"), 140);
    cab->color = Qt::white;
    ReportItem *logo = cab->addImage(QStringLiteral("qimg_Logo"), 4, 4, 100, 85, m_contexto.logo);
    logo->imageMode = ReportImageMode::Stretch;
    const QString cabecalho = m_contexto.cabecalho.trimmed();
    // A blank heading from the context falls back to MovimentoDeCaixa.
    ReportItem *titulo = cab->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), 118, 4,
                                       cabecalho.isEmpty() ? QString::fromUtf8(MovimentoDeCaixa) : cabecalho);
    titulo->font = fonte(14, true);
    cab->addLabel(QStringLiteral("qlbl_TituloRelatorio"), 118, 34, QString())->font = fonte(10);
    cab->addLabel(QStringLiteral("qlbl_TituloFiltros"), 118, 50, QString())->font = fonte(10);
    cab->addLabel(QStringLiteral("qlbl_Ordem"), 118, 66, m_contexto.ordem)->font = fonte(10);
    // "Página 3 / 5" at the right edge.
    ReportItem *pagina = cab->addLabel(QStringLiteral("qlbl_Pagina"), largura - 192, 34, emIdioma(Pagina, idioma));
    pagina->width = 100;
    pagina->alignment = Qt::AlignRight;
    pagina->font = fonte(10);
    ReportItem *numero = cab->addPageNumber(QStringLiteral("qsd_Pagina"), largura - 88, 34);
    numero->font = fonte(10);
    numero->width = 30;
    numero->alignment = Qt::AlignRight;
    ReportItem *total = cab->addLabel(QStringLiteral("QRLabel3"), largura - 54, 34, QString());
    total->font = fonte(10);
    MostraTotalPaginas(total);
    cab->addRule(QStringLiteral("QRShape1"), 118, 88, largura - 118, 3);
    cab->addRule(QStringLiteral("QRShape2"), 0, 96, largura, 3);
    cab->addRule(QStringLiteral("QRShape3"), 0, 132, largura, 3);
    // The ten positions, the ten label names and CabecalhoColuna are matched by index i, so a
    // column must be added or moved in all three.
    const Coluna colunas[10] = {ColMovimento, ColEfetivacao, ColSubCategoria, ColCategoria, ColImagem,
                                ColDescricao, ColPrevisto, ColRealizado, ColDebitoCredito, ColBaixado};
    static const char *const nomesCabecalho[10] = {
        "qlbl_Movimento", "qlbl_Efetivacao", "qlbl_SubCategoria", "qlbl_Categoria", "qlbl_Imagem",
        "qlbl_Descricao", "qlbl_Previsto", "qlbl_Realizado", "qlbl_DebCre", "qlbl_Baixado"};
    for (int i = 0; i < 10; ++i) {
        ReportItem *h = cab->addLabel(QString::fromLatin1(nomesCabecalho[i]), colunas[i].esquerda, 110,
                                      emIdioma(CabecalhoColuna[i], idioma));
        h->font = fonte(9, true);
        h->width = colunas[i].largura;
        h->alignment = colunas[i].alinhamento;
    }

    // Detail
    ReportBand *det = m_relatorio.addBand(ReportBandKind::Detail, QStringLiteral("qrb_Detalhe"), 18);
    SombreiaLinhas(det);
    // Runs before each row prints and finds its items by name. They are added below, after this is
    // set, which works because it runs only at print time; the names must still match.
    det->beforePrint = [](ReportBand &banda, bool &, const ReportContext &c) {
        AcompanhaLinhaRelatorio(c);
        // The image marker shows only when IMAGEM is exactly "S"; a null IMAGEM reads as empty and
        // hides it.
        banda.item(QStringLiteral("qimg_Imagem"))->visible = c.value(QStringLiteral("IMAGEM")).toString()
                                                              == QLatin1String("S");
        banda.item(QStringLiteral("qimg_Baixado"))->visible = Baixado(c.value(QStringLiteral("BAIXADO")).toString());
        // Only "D" takes the debit colour; any other flag, empty included, is coloured as credit.
        const QColor cor = c.value(QStringLiteral("MOV_DEBCRE")).toString() == QLatin1String("D") ? corDebito()
                                                                                                 : corCredito();
        banda.item(QStringLiteral("qdbt_ValorPrevisto"))->color = cor;
        banda.item(QStringLiteral("qdbt_ValorRealizado"))->color = cor;
    };
    texto(det, QStringLiteral("qdbt_DataMovimento"), ColMovimento, 1, QStringLiteral("MOV_DATMOV"));
    texto(det, QStringLiteral("qdbt_DataEfetivacao"), ColEfetivacao, 1, QStringLiteral("MOV_DATEFE"));
    texto(det, QStringLiteral("qdbt_SubCategoria"), ColSubCategoria, 1, QStringLiteral("MOV_SUBCAT"));
    texto(det, QStringLiteral("qdbt_Categoria"), ColCategoria, 1, QStringLiteral("MOV_CODCAT"));
    // The marker's 17-unit square sits 2 units in from the left of its 22-wide column.
    det->addImage(QStringLiteral("qimg_Imagem"), ColImagem.esquerda + 2, 0, 17, 17, MarcaImagem())->imageMode =
        ReportImageMode::Fit;
    ReportItem *descricao = texto(det, QStringLiteral("qdbt_Descricao"), ColDescricao, 1,
                                  QStringLiteral("MOV_DESMOV"));
    // Long descriptions are cut to TamanhoDescricao characters.
    descricao->format = [](const QVariant &v) { return v.toString().left(TamanhoDescricao); };
    texto(det, QStringLiteral("qdbt_ValorPrevisto"), ColPrevisto, 1, QStringLiteral("MOV_VALPRE"))->format =
        formataValor;
    texto(det, QStringLiteral("qdbt_ValorRealizado"), ColRealizado, 1, QStringLiteral("MOV_VALREA"))->format =
        formataValor;
    texto(det, QStringLiteral("qdbt_DebCre"), ColDebitoCredito, 1, QStringLiteral("MOV_DEBCRE"));
    det->addImage(QStringLiteral("qimg_Baixado"), ColBaixado.esquerda + 18, 0, 17, 17, MarcaBaixado())->imageMode =
        ReportImageMode::Fit;

    // Summary
    ReportBand *rod = m_relatorio.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), 52);
    rod->afterPrint = [](ReportBand &, const ReportContext &) { LinhaRelatorio = 1; };
    rod->addRule(QStringLiteral("QRShape4"), 0, 2, largura, 1);
    ReportItem *rotulo = rod->addLabel(QStringLiteral("qlbl_TotalLancamentos"), 4, 8,
                                       emIdioma(TotalLancamentos, idioma));
    rotulo->font = fonte(9, true);
    ReportItem *quantidade = rod->addLabel(QStringLiteral("qexp_Quantidade"), 180, 8, QString());
    quantidade->font = fonte(9, true);
    // The count comes from the report's detail count at print time, not from the selection's rows.
    quantidade->onPrint = [](ReportItem &, QString &t, const ReportContext &c) { t = QString::number(c.detailCount); };
    // Right-aligned and 100 wide from 668, it ends at 768, 10 units before the planned column at
    // 778.
    ReportItem *totais = rod->addLabel(QStringLiteral("qlbl_Totais"), ColPrevisto.esquerda - 110, 8,
                                       emIdioma(Totais, idioma));
    totais->width = 100;
    totais->alignment = Qt::AlignRight;
    totais->font = fonte(9, true);
    // The totals are set as fixed text when the printout is built, so they show the selection as
    // it stood then.
    ReportItem *somaPrevisto = rod->addLabel(QStringLiteral("qlbl_TotalPrevisto"), ColPrevisto.esquerda, 8,
                                             m_selecao->totalPrevisto.toString(Money::Grouped));
    somaPrevisto->width = ColPrevisto.largura;
    somaPrevisto->alignment = Qt::AlignRight;
    somaPrevisto->font = fonte(9, true);
    ReportItem *somaRealizado = rod->addLabel(QStringLiteral("qlbl_TotalRealizado"), ColRealizado.esquerda, 8,
                                              m_selecao->totalRealizado.toString(Money::Grouped));
    somaRealizado->width = ColRealizado.largura;
    somaRealizado->alignment = Qt::AlignRight;
    somaRealizado->font = fonte(9, true);
    ReportItem *rodape = rod->addLabel(QStringLiteral("qlbl_Impressoem"), 4, 30, m_contexto.rodape);
    rodape->font = fonte(8);
    rodape->color = corRodape();
}

// --- the sheet ---------------------------------------------------------------------

PlanilhaMovimentoConta::PlanilhaMovimentoConta(const Selecao *selecao, const Contexto &contexto)
    : m_selecao(selecao), m_contexto(contexto)
{
}

// Builds the whole workbook in memory and writes it with one save. On failure, m_erro holds the
// save's error text and false is returned; on success m_erro is cleared.
bool PlanilhaMovimentoConta::grava(const QString &arquivo)
{
    const QString idioma = m_contexto.idioma;
    XlsxWorkbook livro;
    XlsxSheet &folha = livro.sheet();
    SheetLayout layout(livro, folha, 8); // A to I

    const ReportTable &linhas = m_selecao->linhas;
    layout.placeLogo(m_contexto.imagemExcel);
    layout.writeHeader({m_contexto.cabecalho, PlanilhaLinhaTitulo(m_contexto, m_selecao->conta()),
                        PlanilhaLinhaBase(m_contexto), m_contexto.ordem});
    livro.setTitle(emIdioma(NomePlanilha, idioma));
    // Nine widths, and below nine heading alignments, one for each column from A to I, which the
    // rows fill as indexes 0 to 8.
    layout.setColumnWidths({20, 11, 10, 10, 71, 15, 15, 5, 10});
    layout.writeDashes(SheetLayout::FirstDashRow, QuantidadeTracos);
    QStringList cabecalhos;
    for (const TextoIdiomas &t : PlanilhaCabecalho)
        cabecalhos << emIdioma(t, idioma);
    const XlsxAlign R = XlsxAlign::Right, C = XlsxAlign::Center, G = XlsxAlign::General;
    layout.writeHeadings(cabecalhos, {R, R, R, R, G, R, R, C, C});
    layout.writeDashes(SheetLayout::SecondDashRow, QuantidadeTracos);

    // Columns are looked up by name in the selection's table rather than by position.
    const int cMov = linhas.columnIndex(QStringLiteral("MOV_DATMOV"));
    const int cEfe = linhas.columnIndex(QStringLiteral("MOV_DATEFE"));
    const int cSub = linhas.columnIndex(QStringLiteral("MOV_SUBCAT"));
    const int cCat = linhas.columnIndex(QStringLiteral("MOV_CODCAT"));
    const int cDes = linhas.columnIndex(QStringLiteral("MOV_DESMOV"));
    const int cPre = linhas.columnIndex(QStringLiteral("MOV_VALPRE"));
    const int cRea = linhas.columnIndex(QStringLiteral("MOV_VALREA"));
    const int cDC = linhas.columnIndex(QStringLiteral("MOV_DEBCRE"));
    const int cBai = linhas.columnIndex(QStringLiteral("BAIXADO"));
    const QString sim = emIdioma(PlanilhaSim, idioma);

    // Each selection row takes one sheet row from FirstDataRow on. After the loop, linha is the
    // first row below the data, where the closing block starts.
    int linha = SheetLayout::FirstDataRow;
    for (int r = 0; r < linhas.rowCount(); ++r, ++linha) {
        const QDate movimento = linhas.value(r, cMov).toDate();
        // Invalid dates and null codes leave their cells empty instead of writing a blank date or
        // a zero.
        if (movimento.isValid())
            folha.writeDate(XlsxRange(linha, 0), movimento);
        const QDate efetivacao = linhas.value(r, cEfe).toDate();
        if (efetivacao.isValid())
            folha.writeDate(XlsxRange(linha, 1), efetivacao);
        if (!linhas.value(r, cSub).isNull())
            folha.writeInteger(XlsxRange(linha, 2), linhas.value(r, cSub).toLongLong());
        if (!linhas.value(r, cCat).isNull())
            folha.writeInteger(XlsxRange(linha, 3), linhas.value(r, cCat).toLongLong());
        folha.writeText(XlsxRange(linha, 4), linhas.value(r, cDes).toString());
        const QString dc = linhas.value(r, cDC).toString();
        const int cor = dc == QLatin1String("D") ? CorDebito : CorCredito;
        // Both amounts take the colour of the row's debit or credit flag; a null amount is written
        // as 0 cents.
        for (const auto &[coluna, campo] : {std::pair{5, cPre}, std::pair{6, cRea}}) {
            folha.writeMoney(XlsxRange(linha, coluna), linhas.value(r, campo).toLongLong());
            folha.setHorizontalAlignment(XlsxRange(linha, coluna), XlsxAlign::Right);
            folha.setFontColor(XlsxRange(linha, coluna), cor);
        }
        folha.writeText(XlsxRange(linha, 7), dc);
        folha.setHorizontalAlignment(XlsxRange(linha, 7), XlsxAlign::Center);
        // Any BAIXADO starting with 'S' shows the language's yes word; any other value leaves the
        // cell empty but still centred.
        if (linhas.value(r, cBai).toString().startsWith(QLatin1Char('S')))
            folha.writeText(XlsxRange(linha, 8), sim);
        folha.setHorizontalAlignment(XlsxRange(linha, 8), XlsxAlign::Center);
        // The callback, when set, gets the number of rows done: 1 after the first row.
        if (progresso)
            progresso(r + 1);
    }
    layout.writeClosing(linha, QuantidadeTracos, PlanilhaLinhaTotal(idioma, linhas.rowCount()));
    // The two totals go one row below where the closing starts, in the planned and realised
    // columns.
    for (const auto &[coluna, soma] :
         {std::pair{5, m_selecao->totalPrevisto}, std::pair{6, m_selecao->totalRealizado}}) {
        folha.writeMoney(XlsxRange(linha + 1, coluna), soma.cents());
        folha.setHorizontalAlignment(XlsxRange(linha + 1, coluna), XlsxAlign::Right);
    }

    if (!livro.save(arquivo)) {
        m_erro = livro.errorString();
        return false;
    }
    m_erro.clear();
    return true;
}

} // namespace RelMovimentoConta
