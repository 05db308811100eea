/*
 * Builds the receipt listing's spreadsheet in memory and then saves it. SheetLayout draws the
 * frame that all exports share, then the code adds three merged filter lines, the column headings,
 * one row per receipt and a closing count. Each call to grava resets the error and the count, so
 * erro() and registros() describe only the last call. m_relacao is held by reference, so the
 * listing passed to the constructor must outlive this object.
 */
#include "receipts/planilharecibos.h"

#include "platform/xlsx/sheetlayout.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "receipts/relacaorecibostexts.h"

using namespace RelacaoRecibosTexts;

namespace {

constexpr int UltimaColuna = 5; // F

} // namespace

PlanilhaRecibos::PlanilhaRecibos(const RelacaoRecibos::Relacao &relacao, const ContextoRelacaoRecibos &contexto)
    : m_relacao(relacao), m_contexto(contexto)
{
}

bool PlanilhaRecibos::grava(const QString &arquivo)
{
    m_erro.clear();
    // Reset before anything can fail, so an early failure reports no receipts written.
    m_registros = 0;
    const QString idioma = m_contexto.idioma;
    XlsxWorkbook livro;
    XlsxSheet &folha = livro.sheet();
    SheetLayout layout(livro, folha, UltimaColuna);

    // Rows 1 to 5: the frame every export shares.
    if (!layout.placeLogo(m_contexto.imagemExcel)) {
        // A logo that cannot be placed stops the export before any file is touched, with the
        // sheet's own error text.
        m_erro = folha.errorString();
        return false;
    }
    layout.writeHeader({m_contexto.cabecalho, QString(), TextoNoIdioma(TituloPlanilha, idioma), m_contexto.ordem});
    layout.writeDashes(SheetLayout::FirstDashRow, QuantidadeTracos);

    // Rows 6 to 8: the filter lines; 9 a rule; 10 the headings; 11 a rule.
    const QStringList linhas = RelacaoRecibos::LinhasFiltroPlanilha(m_contexto.filtro, idioma);
    // Rows are zero-based, so 5+i fills sheet rows 6 to 8. linhas.at(i) needs LinhasFiltroPlanilha
    // to return at least three lines.
    for (int i = 0; i < 3; ++i) {
        folha.merge(XlsxRange(5 + i, 0, 5 + i, UltimaColuna));
        folha.writeText(XlsxRange(5 + i, 0), linhas.at(i));
    }
    layout.writeDashes(8, QuantidadeTracos);
    layout.setColumnWidths({20, 10, 12, 31, 31, 31});
    folha.setFont(XlsxRange(9, 0, 9, UltimaColuna), SheetLayout::fontName(), 10, true);
    for (int c = 0; c <= UltimaColuna; ++c)
        folha.writeText(XlsxRange(9, c), TextoNoIdioma(PlanilhaCabecalhos[c], idioma));
    // Only the number and amount headings are right-aligned, matching the data cells of columns 0
    // and 2 below.
    folha.setHorizontalAlignment(XlsxRange(9, 0), XlsxAlign::Right);
    folha.setHorizontalAlignment(XlsxRange(9, 2), XlsxAlign::Right);
    layout.writeDashes(10, QuantidadeTracos);

    // Row 12 on: the receipts.
    int linha = PrimeiraLinhaDados;
    for (const RelacaoRecibos::Linha &l : m_relacao.linhas) {
        folha.writeInteger(XlsxRange(linha, 0), l.numero);
        folha.setHorizontalAlignment(XlsxRange(linha, 0), XlsxAlign::Right);
        folha.writeDate(XlsxRange(linha, 1), l.data);
        folha.writeMoney(XlsxRange(linha, 2), l.centavos);
        folha.setHorizontalAlignment(XlsxRange(linha, 2), XlsxAlign::Right);
        folha.writeText(XlsxRange(linha, 3), l.recebemos);
        folha.writeText(XlsxRange(linha, 4), l.referente);
        folha.writeText(XlsxRange(linha, 5), l.cidade);
        ++linha;
    }
    // The count comes from the rows written. With 3 receipts, linha moves from 11 to 14, the count
    // is 3, and the closing line goes at row index 14.
    m_registros = linha - PrimeiraLinhaDados;
    layout.writeClosing(linha, QuantidadeTracos, TextoNoIdioma(PlanilhaEmissoes, idioma) + QString::number(m_registros));

    // The save is the last step, so a failure here leaves only the error text.
    if (!livro.save(arquivo)) {
        m_erro = livro.errorString();
        return false;
    }
    return true;
}
