/*
 * Builds a report for a single picture. All items sit in one title band as high as the printable
 * area: the picture's label, the description heading and text, the picture, the note heading and
 * text, and the footer line. The constructor does the whole layout from its own copy of
 * DadosImpressaoImagem, so relatorio() returns a finished report once construction ends. Texts
 * come from ImagensTexts in the chosen language and fall back to t.p when that language has none.
 */
#include "entries/relimagem.h"

#include "entries/imagenstexts.h"

using namespace ImagensTexts;

namespace {

// Only a null result falls back to t.p; an empty but non-null translation is kept as empty.
QString emIdioma(const TextoIdiomas &t, const QString &idioma)
{
    const QString s = t.em(idioma);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

QFont fonte(qreal pontos, bool negrito = false)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

QString TfrmImprimeImagem::RotuloImagem(const QString &idioma, int numero)
{
    return emIdioma(ImpressaoImagem, idioma) + QString::number(numero);
}

TfrmImprimeImagem::TfrmImprimeImagem(const DadosImpressaoImagem &dados) : m_dados(dados)
{
    const QString idioma = m_dados.idioma;
    // A square picture stays portrait.
    const bool paisagem = m_dados.imagem.width() > m_dados.imagem.height();
    // A note of blanks only counts as no note.
    const bool temNota = !m_dados.nota.trimmed().isEmpty();

    m_relatorio.name = QStringLiteral("qrp_ImprimeImagem");
    // The title trims the language's word before appending the number, while the label below uses
    // RotuloImagem, which does not trim.
    m_relatorio.title = emIdioma(ImpressaoImagem, idioma).trimmed() + QString::number(m_dados.numero);
    m_relatorio.orientation = paisagem ? ReportOrientation::Landscape : ReportOrientation::Portrait;
    m_relatorio.font = fonte(10);
    const qreal largura = m_relatorio.bandWidth();
    const qreal altura = m_relatorio.printableRect().height();

    // The single band takes the whole printable height, and each item is placed by its top inside
    // it.
    ReportBand *banda = m_relatorio.addBand(ReportBandKind::Title, QStringLiteral("qba_Titulo"), altura);

    ReportItem *rotulo = banda->addLabel(QStringLiteral("qlbl_Imagem"), 0, 0, RotuloImagem(idioma, m_dados.numero));
    rotulo->font = fonte(12, true);
    rotulo->width = largura;
    rotulo->alignment = Qt::AlignHCenter;
    if (paisagem) {
        // The label stands a little right of the middle on a wide page.
        rotulo->left = 40;
    }

    // A receipt's description gets its own heading text.
    const TextoIdiomas &tituloDescricao = m_dados.recibo ? ImpressaoDescricaoRecibo : ImpressaoDescricaoLancamento;
    ReportItem *titulo = banda->addLabel(QStringLiteral("qlbl_TituloDescricao"), 0, 22,
                                         emIdioma(tituloDescricao, idioma));
    titulo->font = fonte(10, true);
    ReportItem *descricao = banda->addLabel(QStringLiteral("qlbl_Descricao"), 0, 38, m_dados.descricao);
    descricao->width = largura;
    descricao->autoSize = false;

    qreal alturaImagem;
    qreal topoTituloNota;
    qreal topoNota;
    qreal topoRodape;
    qreal larguraImagem;
    qreal topoImagem = 59;
    if (paisagem) {
        // The landscape page is 718 high inside its margins: the footer
        // line ends above the bottom margin.
        topoImagem = 56;
        larguraImagem = 1040;
        // With a note, the picture loses height (646 to 620 here, 962 to 925 in portrait), while
        // the note and footer positions stay the same.
        alturaImagem = temNota ? 620 : 646;
        topoTituloNota = 678;
        topoNota = 692;
        topoRodape = 705;
    } else {
        larguraImagem = 713;
        alturaImagem = temNota ? 925 : 962;
        topoTituloNota = 990;
        topoNota = 1006;
        topoRodape = 1024;
    }
    banda->addImage(QStringLiteral("qr_Imagem"), 0, topoImagem, larguraImagem, alturaImagem, m_dados.imagem);

    // Both note labels are added even without a note, with empty text, so the band's items are the
    // same either way.
    ReportItem *tituloNota = banda->addLabel(QStringLiteral("qlbl_TituloObservacao"), 0, topoTituloNota,
                                             temNota ? emIdioma(ImpressaoObservacao, idioma) : QString());
    tituloNota->font = fonte(10, true);
    ReportItem *nota = banda->addLabel(QStringLiteral("qlbl_Observacao"), 0, topoNota,
                                       temNota ? m_dados.nota : QString());
    nota->width = largura;
    nota->autoSize = false;

    ReportItem *rodape = banda->addLabel(QStringLiteral("qlbl_Impressoem"), 0, topoRodape, m_dados.rodape);
    rodape->font = fonte(8);
    rodape->color = QColor(128, 128, 128);
}
