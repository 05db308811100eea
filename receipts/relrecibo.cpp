/*
 * Lays out and fills the printed receipt. monta builds one title band holding two copies of every
 * element, each named with a 1 or 2 suffix, plus the cut marks, and hooks antesDoRelatorio to the
 * report's beforeRun. At each generation antesDoRelatorio calls the Fonte once and splits the
 * payer, purpose and words text into two lines each. It then sets every element's text and, where
 * the language moves it, its left edge, shrinks lines that would cross the frame, and hides the
 * second copy when the copies code is "1". The RelRecibo helpers build those lines and read a
 * ConteudoRecibo from the current dataset row and the settings.
 */
#include "receipts/relrecibo.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/valorporextenso.h"
#include "platform/clientdataset.h"
#include "platform/report/reportmetrics.h"
#include "receipts/relrecibotexts.h"

using namespace RelReciboTexts;

// The dm/cds constructor reads this code at each generation. Only "1" gives one copy, so this
// default prints two.
QString QuantidadeCopiasRecibo = QStringLiteral("2");

namespace {

// Picks one language's entry from a five-column position table. An unknown code (negative index)
// falls back to column 0, the Portuguese value.
double pos(const double (&tabela)[5], const QString &idioma)
{
    const int i = IndiceIdioma(idioma);
    return tabela[i < 0 ? 0 : i];
}

// Converts millimetres to report units; every layout figure in this file is written in mm.
qreal mm(qreal v)
{
    return Report::fromMm(v);
}

// Fixed-family font at a point size, optionally bold and underlined. The underline marks the
// filled-in payer and purpose lines.
QFont arial(int pontos, bool negrito = false, bool sublinhado = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    f.setUnderline(sublinhado);
    return f;
}

// Monospaced font, always bold, used for the amount-in-words lines.
QFont courier(int pontos)
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPointSize(pontos);
    f.setBold(true);
    return f;
}

// The tops of an element in the first and the second copy (mm).
struct Topos
{
    double copia1;
    double copia2;
};

// Element name for a copy: the base plus copy+1. For example, nome("qrl_Valor", 0) is
// "qrl_Valor1", so every copy-1 name ends in 2, which the one-copy hiding in antesDoRelatorio
// relies on.
QString nome(const char *base, int copia)
{
    return QLatin1String(base) + QString::number(copia + 1);
}

} // namespace

namespace RelRecibo {

// Pads on the left to width 10, so 123 becomes seven blanks and "123". Numbers longer than 10
// digits are kept whole, not cut.
QString NumeroAlinhado(qint64 numero)
{
    return QString::number(numero).rightJustified(10, QLatin1Char(' '));
}

QString Mes(int mes, const QString &idioma)
{
    // Months outside 1..12, such as the 0 of an invalid date, give an empty name.
    if (mes < 1 || mes > 12)
        return QString();
    return TextoNoIdioma(Meses[mes - 1], idioma);
}

QString LinhaCidadeData(const QString &cidade, const QDate &data, const QString &idioma)
{
    // The day is zero-padded to two digits. For an invalid date Qt gives day 0 and year 0, so the
    // line shows "00", an empty month and "0".
    const QString dia = QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0'));
    const QString mes = Mes(data.month(), idioma);
    const QString ano = QString::number(data.year());
    if (idioma == QLatin1String("I"))
        return cidade + QStringLiteral(" , ") + mes + QStringLiteral(" ") + dia + QStringLiteral(" , ") + ano;
    if (idioma == QLatin1String("F"))
        return cidade + QStringLiteral("  le  ") + dia + QStringLiteral("  ") + mes + QStringLiteral("  ") + ano;
    if (idioma == QLatin1String("T"))
        return cidade + QStringLiteral("    ") + dia + QStringLiteral(" / ") + mes + QStringLiteral(" / ") + ano;
    // Every code other than I, F and T, including P and E, uses the "de" form.
    return cidade + QStringLiteral(" , ") + dia + QStringLiteral("  de  ") + mes + QStringLiteral("  de  ") + ano;
}

QPair<QString, QString> LinhasRecebemos(const QString &recebemos)
{
    // The payer is trimmed first. Text past 160 characters is dropped, and a name of 80 characters
    // or fewer leaves the second line empty.
    const QString t = recebemos.trimmed();
    return {t.left(80), t.mid(80, 80)};
}

QPair<QString, QString> LinhasReferente(const QString &referente)
{
    // Unlike the payer, the purpose keeps its leading blanks, so the cut at 80 counts them.
    return {referente.left(80), referente.mid(80, 80)};
}

QPair<QString, QString> LinhasExtenso(const ConteudoRecibo &c)
{
    // Words are computed only for Portuguese with both stored lines empty. Any other language
    // prints the stored lines, even when they are blank.
    if (c.extenso1.isEmpty() && c.extenso2.isEmpty() && c.idioma == QLatin1String("P")) {
        const QString palavras = ValorPorExtenso(c.valor);
        // The first line takes 68 characters and the second up to 136 more; a 100-character text
        // splits 68 + 32.
        return {palavras.left(68), palavras.mid(68, 136)};
    }
    return {c.extenso1, c.extenso2};
}

ConteudoRecibo ConteudoAtual(TdmPrincipal *dm, const ClientDataSet *cds, const QString &copias,
                             const QString &idioma)
{
    ConteudoRecibo c;
    c.idioma = idioma;
    c.copias = copias;
    // Without an active, non-empty dataset the fields keep their defaults: number 0, an invalid
    // date and empty texts.
    if (cds && cds->isActive() && !cds->isEmpty()) {
        c.numero = cds->asInteger(QStringLiteral("REC_SEQUEN"));
        c.data = cds->value(QStringLiteral("REC_DATA")).toDate();
        // REC_VALOR is read as a scaled integer and taken as cents.
        c.valor = Money::fromCents(cds->asScaled(QStringLiteral("REC_VALOR")));
        c.recebemos = cds->asString(QStringLiteral("REC_RECEBEMOS"));
        c.referente = cds->asString(QStringLiteral("REC_REFERENTE"));
        c.cidade = cds->asString(QStringLiteral("REC_CIDADE"));
        c.emitente = cds->asString(QStringLiteral("REC_EMITENTE"));
        c.extenso1 = cds->asString(QStringLiteral("REC_VALEX1"));
        c.extenso2 = cds->asString(QStringLiteral("REC_VALEX2"));
    }
    // Without a data module, the header, logo and footer stay empty.
    if (dm) {
        Parametros parametros(dm);
        // Settings not yet available are reloaded before the header is read.
        if (!parametros.disponivel())
            parametros.recarrega();
        c.cabecalho = parametros.cabecalho();
        c.logo = dm->RecuperaImagemParaRelatorio();
        c.rodape = dm->RODAPERELATORIO();
    }
    return c;
}

} // namespace RelRecibo

TfrmRecibo::TfrmRecibo(Fonte fonte) : m_fonte(std::move(fonte))
{
    // The layout is built once here; the content is pulled later, at each run.
    monta();
}

TfrmRecibo::TfrmRecibo(TdmPrincipal *dm, const ClientDataSet *cds)
    : TfrmRecibo([dm, cds] { return RelRecibo::ConteudoAtual(dm, cds, QuantidadeCopiasRecibo, IdiomaAtual); })
{
}

namespace {

// The elements of one copy, with their tops in each copy (mm).
const Topos TopoMoldura = {1.6, 144.2};
// Second-copy tops lie between about 142 and 144 mm below the first-copy ones, not at one fixed
// shift, so each element lists both.
const Topos TopoLogo = {6.9, 150.0};
const Topos TopoCabecalho = {7.4, 150.8};
const Topos TopoTitulo = {13.5, 155.8};
const Topos TopoValor = {23.8, 166.2};
const Topos TopoRotuloRecebemos = {34.4, 177.8};
const Topos TopoRecebemos1 = {34.9, 178.3};
const Topos TopoRecebemos2 = {41.3, 183.9};
const Topos TopoRotuloImportancia = {51.3, 194.7};
const Topos TopoExtenso1 = {51.9, 194.7};
const Topos TopoExtenso2 = {56.4, 199.2};
const Topos TopoRotuloReferente = {66.1, 209.6};
const Topos TopoReferente1 = {66.4, 210.1};
const Topos TopoReferente2 = {72.8, 216.4};
const Topos TopoClareza = {79.1, 222.5};
const Topos TopoCidadeData = {91.0, 234.4};
const Topos TopoAssinatura = {108.7, 251.6};
const Topos TopoEmitente = {111.7, 254.0};
const Topos TopoRodape = {121.4, 264.1};

// Copy 0 takes the first top; any other copy takes the second.
double topo(const Topos &t, int copia)
{
    return copia == 0 ? t.copia1 : t.copia2;
}

// A line that would cross the frame prints smaller, so it stays inside.
void CabeNaMoldura(ReportItem &item, const QString &texto)
{
    // The room runs from the item's left edge to MargemDireitaMm. A line at 37.8 mm may be 186.6 −
    // 37.8 = 148.8 mm wide.
    const qreal limite = Report::fromMm(TfrmRecibo::MargemDireitaMm) - item.left;
    const qreal largura = ReportMetrics::textWidth(item.font, texto);
    // Empty text, a line that already fits, or no room at all leave the font as it is.
    if (texto.isEmpty() || largura <= limite || limite <= 0)
        return;
    QFont f = item.font;
    // The first guess scales the size by room over width with 2% slack, never starting below 4 pt.
    // For example, 10 pt text 160 mm wide in 148.8 mm gives about 9.1 pt.
    f.setPointSizeF(qMax(4.0, f.pointSizeF() * limite / largura * 0.98));
    // Then steps down a quarter point at a time while the measured width still overflows and the
    // size is above 4 pt.
    while (f.pointSizeF() > 4.0 && ReportMetrics::textWidth(f, texto) > limite)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    // The reduced font is stored on the item itself.
    item.font = f;
}

} // namespace

void TfrmRecibo::monta()
{
    qrp_Recibo.name = QStringLiteral("qrp_Recibo");
    qrp_Recibo.title = QStringLiteral("Recibo");
    qrp_Recibo.orientation = ReportOrientation::Portrait;
    // One portrait page with 10 mm margins; a single title band 276.8 mm high carries both copies.
    qrp_Recibo.marginsMm = QMarginsF(10, 10, 10, 10);
    ReportBand *b = qrp_Recibo.addBand(ReportBandKind::Title, QStringLiteral("QRBand1"), mm(276.8));

    for (int c = 0; c < 2; ++c) {
        // Each frame is 188.6 × 124.9 mm, and the second copy's frame sits 0.8 mm further right.
        ReportItem *moldura = b->addShape(nome("qrs_Copia", c), ReportShape::Rectangle, mm(c == 0 ? 0.0 : 0.8),
                                          mm(topo(TopoMoldura, c)), mm(188.6), mm(124.9), 6);
        moldura->penStyle = Qt::SolidLine;
        b->addImage(nome("qri_Logo", c), mm(7.7), mm(topo(TopoLogo, c)), mm(26.5), mm(22.5))->imageMode =
            ReportImageMode::Fit;
        b->addLabel(nome("qrl_Cabecalho", c), mm(37.8), mm(topo(TopoCabecalho, c)), QString())->font = arial(14, true);
        b->addLabel(nome("qrl_TituloRecibo", c), mm(120.9), mm(topo(TopoTitulo, c)), QString())->font = arial(20);
        b->addLabel(nome("qrl_Numero", c), mm(155.6), mm(topo(TopoTitulo, c)), QString())->font = arial(20);
        b->addLabel(nome("qrl_Moeda", c), mm(120.9), mm(topo(TopoValor, c)), QString())->font = arial(20);
        ReportItem *valor = b->addLabel(nome("qrl_Valor", c), mm(132.8), mm(topo(TopoValor, c)), QString());
        valor->font = arial(20, true);
        // The amount box has a fixed 46.8 mm width and a grey fill, so it does not grow with the
        // number.
        valor->autoSize = false;
        valor->width = mm(46.8);
        valor->background = QColor(212, 208, 200);
        b->addLabel(nome("qrl_RotuloRecebemos", c), mm(7.7), mm(topo(TopoRotuloRecebemos, c)), QString())->font =
            arial(12);
        b->addLabel(nome("qrl_Recebemos1_", c), mm(37.8), mm(topo(TopoRecebemos1, c)), QString())->font =
            arial(10, false, true);
        b->addLabel(nome("qrl_Recebemos2_", c), mm(37.8), mm(topo(TopoRecebemos2, c)), QString())->font =
            arial(10, false, true);
        b->addLabel(nome("qrl_RotuloImportancia", c), mm(7.7), mm(topo(TopoRotuloImportancia, c)), QString())
            ->font = arial(12);
        b->addLabel(nome("qrl_Extenso1_", c), mm(40.2), mm(topo(TopoExtenso1, c)), QString())->font = courier(10);
        b->addLabel(nome("qrl_Extenso2_", c), mm(40.2), mm(topo(TopoExtenso2, c)), QString())->font = courier(10);
        b->addLabel(nome("qrl_RotuloReferente", c), mm(7.7), mm(topo(TopoRotuloReferente, c)), QString())->font =
            arial(12);
        b->addLabel(nome("qrl_Referente1_", c), mm(29.4), mm(topo(TopoReferente1, c)), QString())->font =
            arial(10, false, true);
        b->addLabel(nome("qrl_Referente2_", c), mm(29.4), mm(topo(TopoReferente2, c)), QString())->font =
            arial(10, false, true);
        b->addLabel(nome("qrl_Clareza", c), mm(7.7), mm(topo(TopoClareza, c)), QString())->font = arial(12);
        // The city-and-date line spans 179.9 mm from the band's left edge and is right-aligned, so
        // its end stays put whatever its length.
        ReportItem *cidade = b->addLabel(nome("qrl_CidadeData", c), 0, mm(topo(TopoCidadeData, c)), QString());
        cidade->font = arial(12);
        cidade->width = mm(179.9);
        cidade->alignment = Qt::AlignRight;
        // The signature rule is 172 mm long, and the issuer label below it is centred on the same
        // 7.7 mm start and width.
        b->addRule(nome("qrs_Assinatura", c), mm(7.7), mm(topo(TopoAssinatura, c)), mm(172.0), 6);
        ReportItem *emitente = b->addLabel(nome("qrl_Emitente", c), mm(7.7), mm(topo(TopoEmitente, c)), QString());
        emitente->font = arial(12);
        emitente->autoSize = false;
        emitente->width = mm(172.0);
        emitente->alignment = Qt::AlignHCenter;
        ReportItem *rodape = b->addLabel(nome("qrl_Rodape", c), mm(7.7), mm(topo(TopoRodape, c)), QString());
        rodape->font = arial(8);
        rodape->color = QColor(128, 128, 128);
    }
    // The cut marks between the frames, printed also with one copy.
    for (const auto &[nomeMarca, esquerda] : {std::pair{"qrs_Corte1", 0.8}, std::pair{"qrs_Corte2", 187.1}}) {
        // Placed at 135.7 mm, between the first frame's bottom (1.6 + 124.9 = 126.5 mm) and the
        // second frame's top (144.2 mm), one mark at each side.
        ReportItem *corte = b->addRule(QLatin1String(nomeMarca), mm(esquerda), mm(135.7), mm(2.6), 6);
        corte->penStyle = Qt::DotLine;
    }
    // Refills the content before every run, whether preview or print.
    qrp_Recibo.beforeRun = [this](const ReportContext &) { antesDoRelatorio(); };
}

void TfrmRecibo::antesDoRelatorio()
{
    // With no source, every element prints empty.
    const ConteudoRecibo c = m_fonte ? m_fonte() : ConteudoRecibo();
    const QString &l = c.idioma;
    const QPair<QString, QString> recebemos = RelRecibo::LinhasRecebemos(c.recebemos);
    const QPair<QString, QString> referente = RelRecibo::LinhasReferente(c.referente);
    const QPair<QString, QString> extenso = RelRecibo::LinhasExtenso(c);
    // Only the code "1" means one copy; "2", empty or any other text gives two.
    const bool segunda = c.copias != QLatin1String("1");
    ReportBand *b = qrp_Recibo.band(QStringLiteral("QRBand1"));
    // Sets an item's text. A negative esquerdaMm keeps the design left edge, and cabe shrinks the
    // font to stay inside the frame. Names not found in the band are skipped.
    const auto poe = [b](const QString &item, const QString &texto, double esquerdaMm = -1, bool cabe = false) {
        ReportItem *i = b->item(item);
        if (!i)
            return;
        i->text = texto;
        if (esquerdaMm >= 0)
            i->left = Report::fromMm(esquerdaMm);
        if (cabe)
            CabeNaMoldura(*i, texto);
    };
    for (int k = 0; k < 2; ++k) {
        // The logo item's text is cleared and its image is then set directly from the content.
        poe(nome("qri_Logo", k), QString());
        b->item(nome("qri_Logo", k))->image = c.logo;
        poe(nome("qrl_Cabecalho", k), c.cabecalho.trimmed());
        poe(nome("qrl_TituloRecibo", k), TextoNoIdioma(TituloRecibo, l), pos(EsquerdaTitulo, l));
        poe(nome("qrl_Numero", k), RelRecibo::NumeroAlinhado(c.numero));
        poe(nome("qrl_Moeda", k), TextoNoIdioma(Moeda, l), pos(EsquerdaMoeda, l));
        poe(nome("qrl_Valor", k), c.valor.toString(Money::Grouped));
        poe(nome("qrl_RotuloRecebemos", k), TextoNoIdioma(Recebemos, l));
        poe(nome("qrl_Recebemos1_", k), recebemos.first, pos(EsquerdaRecebemos, l), true);
        poe(nome("qrl_Recebemos2_", k), recebemos.second, pos(EsquerdaRecebemos, l), true);
        poe(nome("qrl_RotuloImportancia", k), TextoNoIdioma(Importancia, l));
        poe(nome("qrl_Extenso1_", k), extenso.first, pos(EsquerdaExtenso, l), true);
        poe(nome("qrl_Extenso2_", k), extenso.second, pos(EsquerdaExtenso, l), true);
        poe(nome("qrl_RotuloReferente", k), TextoNoIdioma(Referente, l));
        poe(nome("qrl_Referente1_", k), referente.first, pos(EsquerdaReferente, l), true);
        poe(nome("qrl_Referente2_", k), referente.second, pos(EsquerdaReferente, l), true);
        poe(nome("qrl_Clareza", k), TextoNoIdioma(Clareza, l));
        poe(nome("qrl_CidadeData", k), RelRecibo::LinhaCidadeData(c.cidade, c.data, l));
        poe(nome("qrl_Emitente", k), c.emitente.trimmed());
        poe(nome("qrl_Rodape", k), c.rodape);
    }
    // One copy: nothing of the second one prints.
    if (!segunda)
        for (const auto &item : b->items())
            if (item->name().endsWith(QLatin1Char('2')) && !item->name().startsWith(QLatin1String("qrs_Corte")))
                item->visible = false;
}
