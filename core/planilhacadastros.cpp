/*
 * Writes one register's records into a three-column workbook in the shared sheet layout. grava()
 * first lays out the logo, the header, the column widths, the headings and the dash rows. It then
 * walks the dataset from record 0, one sheet row per record, and closes with a total line that
 * counts them. The register type indexes the text tables, and the language picks each text.
 */
#include "core/planilhacadastros.h"

#include "core/globals.h"
#include "core/relcadastrostexts.h"
#include "platform/clientdataset.h"
#include "platform/xlsx/sheetlayout.h"

using namespace RelCadastrosTexts;

PlanilhaCadastro::PlanilhaCadastro(const ClientDataSet *dados, const ContextoCadastro &contexto)
    : m_dados(dados), m_contexto(contexto)
{
}

bool PlanilhaCadastro::grava(const QString &arquivo)
{
    // The register type doubles as the index into the per-register text tables.
    const int i = int(m_contexto.tipo);
    const QString idioma = m_contexto.idioma;
    const bool conta = m_contexto.tipo == TipoCadastro::Conta;

    XlsxWorkbook livro;
    XlsxSheet &folha = livro.sheet();
    SheetLayout layout(livro, folha, 2); // columns A to C

    layout.placeLogo(m_contexto.imagemExcel);
    layout.writeHeader({m_contexto.cabecalho, QString(), NomePlanilha[i].em(idioma), m_contexto.ordem});
    layout.setColumnWidths({20, 60, 80});
    layout.writeDashes(SheetLayout::FirstDashRow, QuantidadeTracos);
    layout.writeHeadings({PlanilhaCodigo[i].em(idioma), PlanilhaNome.em(idioma), PlanilhaObservacao.em(idioma)},
                         {XlsxAlign::Right});
    // The second dash row spans three columns for accounts and two columns for the other
    // registers.
    layout.writeDashes(SheetLayout::SecondDashRow, QuantidadeTracos, conta ? 3 : 2);

    const CamposCadastro campos = CamposDoCadastro(m_contexto.tipo);
    int linha = SheetLayout::FirstDataRow;
    m_registros = 0;
    // With no dataset, or a closed one, no rows are written and the total line reads 0.
    if (m_dados && m_dados->isActive()) {
        const int codigo = m_dados->fieldIndex(campos.codigo);
        const int nome = m_dados->fieldIndex(campos.nome);
        const int observacao = m_dados->fieldIndex(campos.observacao);
        // linha and m_registros advance together, so linha ends on the first row after the data,
        // which is where the closing line goes.
        for (int r = 0; r < m_dados->recordCount(); ++r, ++linha, ++m_registros) {
            const QVariant valorCodigo = m_dados->valueAt(r, codigo);
            // A null code leaves its cell empty rather than writing 0.
            if (!valorCodigo.isNull())
                folha.writeInteger(XlsxRange(linha, 0), valorCodigo.toLongLong());
            folha.writeText(XlsxRange(linha, 1), m_dados->valueAt(r, nome).toString());
            folha.writeText(XlsxRange(linha, 2), m_dados->valueAt(r, observacao).toString());
        }
    }
    layout.writeClosing(linha, QuantidadeTracos, PlanilhaTotal[i].em(idioma) + QString::number(m_registros), 3);

    // On failure the error text is kept for erro(). On success any earlier error is cleared.
    if (!livro.save(arquivo)) {
        m_erro = livro.errorString();
        return false;
    }
    m_erro.clear();
    return true;
}
