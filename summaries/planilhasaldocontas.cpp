/*
 * Writes an account balance snapshot as a five-column sheet. SheetLayout first places the logo,
 * the four header lines, both dash rules, the widths and the headings; each LinhaSaldoConta then
 * fills one row from FirstDataRow on while its debit and credit cents are summed, and the closing
 * label and totals go below the last row. The snapshot is copied at construction, so later changes
 * to the source do not reach the sheet.
 */
#include "summaries/planilhasaldocontas.h"

#include "platform/xlsx/sheetlayout.h"
#include "summaries/saldocontastexts.h"

using namespace SaldoContasTexts;

bool PlanilhaSaldoContas::grava(const QString &arquivo)
{
    const QString idioma = m_instantaneo.idioma;
    const auto t = [&idioma](const TextoIdiomas &x) { return TextoNoIdioma(x, idioma); };
    const ConsultaSaldoFeita &c = m_instantaneo.consulta;

    XlsxWorkbook livro;
    XlsxSheet &folha = livro.sheet();
    SheetLayout layout(livro, folha, 4); // columns A to E

    layout.placeLogo(m_instantaneo.imagemExcel);
    const QString filtros = t(c.porDataMovimento ? FiltroDataMovimento : FiltroDataEfetivacao)
                            + t(c.valorRealizado ? FiltroValorRealizado : FiltroValorPrevisto);
    // Header order is the header text, the title, the bases and the sort caption; the title joins
    // the first account, the junction text, the last account, the limit text and the formatted
    // limit date.
    layout.writeHeader({m_instantaneo.cabecalho,
                        t(PlanilhaInicio) + c.contaInicial + t(PlanilhaJuncao) + c.contaFinal + t(PlanilhaAte)
                            + TextoDataLimite(c.dataLimite),
                        filtros, m_instantaneo.ordem});
    livro.setTitle(t(PlanilhaTituloJanela));
    layout.writeDashes(SheetLayout::FirstDashRow, QuantidadeTracos);
    layout.writeDashes(SheetLayout::SecondDashRow, QuantidadeTracos);
    // Five widths and five heading alignments, one per column A to E; column B, the description,
    // is the wide one.
    layout.setColumnWidths({20, 59, 15, 15, 15});
    QStringList titulos;
    for (const TextoIdiomas &coluna : PlanilhaColuna)
        titulos << t(coluna);
    layout.writeHeadings(titulos, {XlsxAlign::Right, XlsxAlign::General, XlsxAlign::Right, XlsxAlign::Right,
                                   XlsxAlign::Right});

    int linha = SheetLayout::FirstDataRow;
    qint64 debitos = 0, creditos = 0;
    for (const LinhaSaldoConta &l : m_instantaneo.linhas) {
        folha.writeInteger(XlsxRange(linha, 0), l.conta);
        folha.writeText(XlsxRange(linha, 1), l.descricao);
        // A zero debit or credit leaves its cell blank, but adding zero to the sums below changes
        // nothing, so the totals still cover every row.
        if (!l.debito.isZero())
            folha.writeMoney(XlsxRange(linha, 2), l.debito.cents());
        if (!l.credito.isZero())
            folha.writeMoney(XlsxRange(linha, 3), l.credito.cents());
        folha.writeMoney(XlsxRange(linha, 4), l.saldo.cents());
        folha.setHorizontalAlignment(XlsxRange(linha, 0), XlsxAlign::Right);
        folha.setHorizontalAlignment(XlsxRange(linha, 2, linha, 4), XlsxAlign::Right);
        folha.setFontColor(XlsxRange(linha, 2), Vermelho);
        folha.setFontColor(XlsxRange(linha, 3), Azul);
        folha.setBold(XlsxRange(linha, 4));
        // Red only for a negative balance: -1 cent is red, while 0 and any positive amount are
        // blue.
        folha.setFontColor(XlsxRange(linha, 4), l.saldo.cents() < 0 ? Vermelho : Azul);
        debitos += l.debito.cents();
        creditos += l.credito.cents();
        ++linha;
    }
    // The closing label goes on the row right after the data and the totals on the row after it;
    // with no lines both land just below FirstDataRow and every total is zero, coloured blue.
    layout.writeClosing(linha, QuantidadeTracos, t(PlanilhaTotais));
    const int totais = linha + 1;
    // The total balance comes from the summed cents, not from the rows' balance column: debits of
    // 15000 and credits of 20000 give 5000, written in blue.
    const qint64 saldo = creditos - debitos;
    folha.writeMoney(XlsxRange(totais, 2), debitos);
    folha.writeMoney(XlsxRange(totais, 3), creditos);
    folha.writeMoney(XlsxRange(totais, 4), saldo);
    folha.setHorizontalAlignment(XlsxRange(totais, 2, totais, 4), XlsxAlign::Right);
    folha.setBold(XlsxRange(totais, 2, totais, 4));
    folha.setFontColor(XlsxRange(totais, 2), Vermelho);
    folha.setFontColor(XlsxRange(totais, 3), Azul);
    folha.setFontColor(XlsxRange(totais, 4), saldo < 0 ? Vermelho : Azul);

    if (!livro.save(arquivo)) {
        m_erro = livro.errorString();
        return false;
    }
    // Cleared on success, so an error from an earlier failed call is not reported after a later
    // successful one.
    m_erro.clear();
    return true;
}
