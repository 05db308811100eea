/*
 * Writes the period query's two spreadsheets from a ConsultaImpressa: the entries list in columns
 * A to H, and the planned-versus-realised comparison in A to K. grava writes the header rows, the
 * filter echo and the previous-balance row, then the headings. It follows with one row per entry
 * while keeping running sums, adds the closing totals and saves. The free functions build the
 * space-padded text lines for ranges, words and totals. Debits are coloured red and credits blue;
 * balances are red when negative or when their shown text carries a minus. A failure at the logo
 * or at save stops the write and keeps the error for erro().
 */
#include "reports/planilhasperiodo.h"

#include "core/money.h"
#include "platform/xlsx/sheetlayout.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "reports/quadrorelatorio.h"
#include "reports/relatorioperiodotexts.h"

using namespace RelatorioPeriodoTexts;

namespace {

constexpr int Azul = 16711680;
constexpr int Vermelho = 255;

QString brancos(int n)
{
    // Zero or a negative count gives empty text, so a padding computed from an over-long amount
    // simply shrinks to nothing.
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

int corDoTexto(const QString &texto)
{
    // The colour comes from the text the screen showed, not from a number: any '-' makes it red.
    return texto.contains(QLatin1Char('-')) ? Vermelho : Azul;
}

int corDoValor(qint64 centavos)
{
    return centavos < 0 ? Vermelho : Azul;
}

} // namespace

QString LinhaFaixasPlanilha(const ContextoImpressao &c)
{
    const ConsultaAtual::Filtro &f = c.filtro;
    const TextosFaixas &t = FaixasPlanilha;
    // All three parts share one merged cell, so 80 spaces separate them visually.
    const QString oitenta = brancos(80);
    QString s = TextoFaixaConta(c, t);
    // The period note goes in only when words are searched in the current period alone. The
    // previous-balance note goes in when words are searched in the previous period alone or in
    // neither. Searching both periods adds no note.
    if (!f.palavrasNoPeriodoAnterior && f.palavrasNoPeriodoAtual)
        s += oitenta + TextoNoIdioma(t.filtroPeriodoAtual, c.idioma);
    else if (!(f.palavrasNoPeriodoAnterior && f.palavrasNoPeriodoAtual))
        s += oitenta + TextoNoIdioma(t.filtroSaldoAnterior, c.idioma);
    s += oitenta + TextoFaixaSubCategoria(c, t);
    s += oitenta + TextoFaixaCategoria(c, t);
    return s;
}

QString LinhaPalavrasPlanilha(const ConsultaAtual::Filtro &f, const QString &idioma)
{
    const QString oitenta = brancos(80);
    return TextoListaPalavrasSempre(f.contendo, Planilha::Contendo, idioma) + oitenta
         + TextoListaPalavrasSempre(f.ou, Planilha::Ou, idioma) + oitenta
         + TextoListaPalavrasSempre(f.exceto, Planilha::Exceto, idioma);
}

// Counts the characters of the amount without grouping: integer digits, a minus sign, and the
// decimals with a trailing zero dropped. -1205 cents gives "-12,05", 6 characters; 150 gives
// "1,5", 3; 300 gives "1", 1.
int ComprimentoDecimal(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    int n = int(QString::number(absoluto / 100).size()) + (centavos < 0 ? 1 : 0);
    const qint64 decimais = absoluto % 100;
    if (decimais != 0)
        n += decimais % 10 == 0 ? 2 : 3; // ",5" or ",05"
    return n;
}

QString TextoTotaisPlanilha(qint64 debitos, qint64 creditos, const QString &idioma)
{
    const QString d = Money::fromCents(debitos).toString(Money::Grouped);
    const QString c = Money::fromCents(creditos).toString(Money::Grouped);
    const int ld = ComprimentoDecimal(debitos);
    const int lc = ComprimentoDecimal(creditos);
    // Padding of 14 before and 16 or 17 after, each minus the amount's length, keeps the labels in
    // fixed places. Debits of 1205 cents (length 4) get 10 spaces before and 12 after. The balance
    // is credits minus debits.
    return TextoNoIdioma(Planilha::RotuloDebitos, idioma) + brancos(14 - ld) + d + brancos(16 - ld)
         + TextoNoIdioma(Planilha::RotuloCreditos, idioma) + brancos(14 - lc) + c + brancos(17 - lc)
         + TextoNoIdioma(Planilha::RotuloSaldo, idioma) + Money::fromCents(creditos - debitos).toString(Money::Grouped);
}

QString SimPlanilha(const QString &baixado, const QString &idioma)
{
    // Only a first letter of S, Y or O gives the yes word; empty or any other text leaves the cell
    // blank.
    const QChar primeira = baixado.isEmpty() ? QChar() : baixado.at(0);
    if (primeira == QLatin1Char('S') || primeira == QLatin1Char('Y') || primeira == QLatin1Char('O'))
        return TextoNoIdioma(Planilha::Sim, idioma);
    return QString();
}

PlanilhaPeriodo::PlanilhaPeriodo(Tipo tipo, const ConsultaImpressa &consulta) : m_tipo(tipo), m_consulta(consulta)
{
}

bool PlanilhaPeriodo::grava(const QString &arquivo)
{
    // Cleared so that an earlier failure is not reported after a later success.
    m_erro.clear();
    const ContextoImpressao &c = m_consulta.contexto;
    const ConsultaAtual::Filtro &f = c.filtro;
    const QString &idioma = c.idioma;
    const auto x = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    const bool comparativo = m_tipo == Tipo::PrevistoRealizado;
    // ultima also bounds the layout, the merges, the column widths and the headings.
    const int ultima = comparativo ? 10 : 7; // K or H
    const int tracos = comparativo ? TracosPrevistoRealizado : TracosLancamentos;
    XlsxWorkbook livro;
    XlsxSheet &folha = livro.sheet();
    SheetLayout layout(livro, folha, ultima);

    // Rows 1 to 4: logo, header text, title with the period, options, sort caption.
    if (!layout.placeLogo(c.imagemExcel)) {
        // The logo is placed first; if it fails, nothing is saved.
        m_erro = folha.errorString();
        return false;
    }
    const QString titulo = TextoNoIdioma(comparativo ? Planilha::PrefixoComparativo : Planilha::PrefixoLancamentos, idioma)
                         + TextoData(f.dataInicial) + x(Planilha::SeparadorDatas) + TextoData(f.dataFinal);
    layout.writeHeader({c.cabecalho, titulo, TextoTituloFiltros(f, idioma, TituloFiltrosPlanilha), c.ordem});
    livro.setTitle(x(comparativo ? Planilha::TituloComparativo : Planilha::TituloLancamentos));
    if (!comparativo)
        folha.select(XlsxRange(0, 2));
    // A is 20, B 11, C 10, D 71, and each column from E to the last is 15: eight columns for the
    // listing, eleven for the comparison.
    QList<double> larguras = {20, 11, 10, 71};
    for (int col = 4; col <= ultima; ++col)
        larguras << 15;
    layout.setColumnWidths(larguras);

    // Rows 5 to 7: a rule, the ranges line, the words line.
    layout.writeDashes(4, tracos);
    folha.merge(XlsxRange(5, 0, 5, ultima));
    folha.writeText(XlsxRange(5, 0), LinhaFaixasPlanilha(c));
    // In the listing, the words line ends at F, leaving G and H on that row for the
    // previous-balance label and value.
    folha.merge(XlsxRange(6, 0, 6, comparativo ? ultima : 5));
    folha.writeText(XlsxRange(6, 0), LinhaPalavrasPlanilha(f, idioma));

    const ConsultaAtual::Valor &anterior = c.totais.saldoAnterior;
    // The comparison: the kind the query did not show runs from its own
    // previous balance (0 when the last query computed none).
    qint64 outro = 0;
    int linha = 0;
    if (!comparativo) {
        folha.setHorizontalAlignment(XlsxRange(6, 6, 6, 7), XlsxAlign::Right);
        folha.writeText(XlsxRange(6, 6), x(Planilha::SaldoAnterior));
        folha.setFontColor(XlsxRange(6, 7), corDoTexto(anterior.texto));
        folha.writeMoney(XlsxRange(6, 7), anterior.centavos);
        layout.writeDashes(7, tracos);
        linha = 8;
    } else {
        folha.merge(XlsxRange(7, 0, 7, 4));
        folha.setHorizontalAlignment(XlsxRange(7, 5, 7, 10), XlsxAlign::Right);
        folha.merge(XlsxRange(7, 5, 7, 6));
        folha.merge(XlsxRange(7, 8, 7, 9));
        // outro starts from the other kind's previous balance and is then carried through each
        // entry and into the totals.
        outro = m_consulta.saldos.outro;
        // When the query shows planned values, the shown balance goes in H and the other in K;
        // when it shows realised values, the two swap.
        const int colunaMostrada = f.porValorPrevisto ? 7 : 10;
        const int colunaOutra = f.porValorPrevisto ? 10 : 7;
        folha.setFontColor(XlsxRange(7, colunaMostrada), corDoTexto(anterior.texto));
        folha.writeMoney(XlsxRange(7, colunaMostrada), anterior.centavos);
        folha.setFontColor(XlsxRange(7, colunaOutra), corDoValor(outro));
        folha.writeMoney(XlsxRange(7, colunaOutra), outro);
        folha.writeText(XlsxRange(7, 5), x(Planilha::SaldoAnteriorPrevisto));
        folha.writeText(XlsxRange(7, 8), x(Planilha::SaldoAnteriorRealizado));
        layout.writeDashes(8, tracos);
        folha.setFont(XlsxRange(9, 5, 9, 10), QString(), 13);
        folha.setHorizontalAlignment(XlsxRange(9, 6), XlsxAlign::Right);
        folha.setHorizontalAlignment(XlsxRange(9, 9), XlsxAlign::Right);
        folha.writeText(XlsxRange(9, 5), x(Planilha::FaixaInicio));
        folha.writeText(XlsxRange(9, 6), x(Planilha::PrevistoInicio));
        folha.writeText(XlsxRange(9, 7), x(Planilha::PrevistoFim));
        folha.writeText(XlsxRange(9, 8), x(Planilha::FaixaInicio));
        folha.writeText(XlsxRange(9, 9), x(Planilha::RealizadoInicio));
        folha.writeText(XlsxRange(9, 10), x(Planilha::RealizadoFim));
        linha = 10;
    }

    // The headings, a rule.
    folha.setFont(XlsxRange(linha, 0, linha, ultima), SheetLayout::fontName(), 10, true);
    folha.setHorizontalAlignment(XlsxRange(linha, 0), XlsxAlign::Right);
    folha.setHorizontalAlignment(XlsxRange(linha, 1, linha, 2), XlsxAlign::Right);
    folha.setHorizontalAlignment(XlsxRange(linha, 4), XlsxAlign::Center);
    folha.setHorizontalAlignment(XlsxRange(linha, 5, linha, ultima), XlsxAlign::Right);
    for (int col = 0; col <= ultima; ++col)
        folha.writeText(XlsxRange(linha, col), x(Planilha::Cabecalhos[col < 8 ? col : col - 3]));
    layout.writeDashes(linha + 1, tracos);
    // Entries start below the headings and their rule.
    linha += 2;

    // The entries, in grid order.
    const ListagemImpressa &listagem = m_consulta.listagem;
    const int total = listagem.rowCount();
    // The callback gets (0, total, true) first, then each row's count, and finally (done, total,
    // false).
    if (progresso)
        progresso(0, total, true);
    qint64 debitos = 0, creditos = 0;
    qint64 debitoPrevisto = 0, creditoPrevisto = 0, debitoRealizado = 0, creditoRealizado = 0;
    int feitos = 0;
    for (const LinhaImpressa &l : listagem.linhas) {
        if (progresso)
            progresso(++feitos, total, true);
        // The date shown follows the filter's choice of entry date or effective date.
        folha.writeDate(XlsxRange(linha, 0), f.porDataMovimento ? l.datMov : l.datEfe);
        folha.writeInteger(XlsxRange(linha, 1), l.subCategoria);
        folha.writeInteger(XlsxRange(linha, 2), l.categoria);
        folha.writeText(XlsxRange(linha, 3), l.descricao);
        folha.setHorizontalAlignment(XlsxRange(linha, 4), XlsxAlign::Center);
        if (const QString sim = SimPlanilha(l.baixado, idioma); !sim.isEmpty())
            folha.writeText(XlsxRange(linha, 4), sim);
        // Only "D" counts as a debit; any other value is treated as a credit.
        const bool debito = l.debCre == QLatin1String("D");
        const auto valor = [&](int col, qint64 centavos, int cor) {
            folha.setHorizontalAlignment(XlsxRange(linha, col), XlsxAlign::Right);
            folha.setFontColor(XlsxRange(linha, col), cor);
            folha.writeMoney(XlsxRange(linha, col), centavos);
        };
        if (!comparativo) {
            // The listing shows the amount of the kind the query filtered by; its balance column
            // is MOV_SALDO as read.
            const qint64 quantia = f.porValorPrevisto ? l.valorPrevisto : l.valorRealizado;
            if (debito) {
                debitos += quantia;
                valor(5, quantia, Vermelho);
            } else {
                creditos += quantia;
                valor(6, quantia, Azul);
            }
            valor(7, l.saldo, corDoValor(l.saldo));
        } else {
            if (debito) {
                valor(5, l.valorPrevisto, Vermelho);
                valor(8, l.valorRealizado, Vermelho);
                debitoPrevisto += l.valorPrevisto;
                debitoRealizado += l.valorRealizado;
            } else {
                valor(6, l.valorPrevisto, Azul);
                valor(9, l.valorRealizado, Azul);
                creditoPrevisto += l.valorPrevisto;
                creditoRealizado += l.valorRealizado;
            }
            if (f.porValorPrevisto) {
                // Example with planned values shown: if outro is 1000 and a debit's realised value
                // is 300, outro becomes 700 in K, while H takes MOV_SALDO.
                outro += debito ? -l.valorRealizado : l.valorRealizado;
                valor(7, l.saldo, corDoValor(l.saldo));
                valor(10, outro, corDoValor(outro));
            } else {
                outro += debito ? -l.valorPrevisto : l.valorPrevisto;
                valor(7, outro, corDoValor(outro));
                valor(10, l.saldo, corDoValor(l.saldo));
            }
        }
        ++linha;
    }

    // The closing rows.
    layout.writeDashes(linha, tracos);
    // The totals go one row below the closing rule.
    const int r1 = linha + 1;
    const QString quantidade = x(Planilha::Quantidade) + QString::number(c.totais.quantidade);
    const ConsultaAtual::Valor &atual = c.totais.saldoAtual;
    const auto valor = [&](int col, qint64 centavos, int cor) {
        folha.setHorizontalAlignment(XlsxRange(r1, col), XlsxAlign::Right);
        folha.setFontColor(XlsxRange(r1, col), cor);
        folha.writeMoney(XlsxRange(r1, col), centavos);
    };
    if (!comparativo) {
        folha.merge(XlsxRange(r1, 0, r1, 1));
        folha.writeText(XlsxRange(r1, 0), quantidade);
        // In the listing, the debit and credit totals and their difference go into D as one padded
        // text.
        folha.writeText(XlsxRange(r1, 3), TextoTotaisPlanilha(debitos, creditos, idioma));
        folha.setHorizontalAlignment(XlsxRange(r1, 6, r1, 7), XlsxAlign::Right);
        folha.writeText(XlsxRange(r1, 6), x(Planilha::SaldoAtual));
        valor(7, atual.centavos, corDoTexto(atual.texto));
    } else {
        folha.merge(XlsxRange(r1, 0, r1, 3));
        folha.writeText(XlsxRange(r1, 0), quantidade);
        folha.setHorizontalAlignment(XlsxRange(r1, 4), XlsxAlign::Right);
        folha.writeText(XlsxRange(r1, 4), x(Planilha::TotaisComparativo));
        valor(5, debitoPrevisto, Vermelho);
        valor(6, creditoPrevisto, Azul);
        const int colunaMostrada = f.porValorPrevisto ? 7 : 10;
        valor(colunaMostrada, atual.centavos, corDoTexto(atual.texto));
        // The other kind's final balance is the running outro after the last entry.
        valor(f.porValorPrevisto ? 10 : 7, outro, corDoValor(outro));
        valor(8, debitoRealizado, Vermelho);
        valor(9, creditoRealizado, Azul);
    }
    if (progresso)
        progresso(feitos, total, false);
    if (!livro.save(arquivo)) {
        // On a failed save, the workbook's error text is kept and false is returned.
        m_erro = livro.errorString();
        return false;
    }
    return true;
}
