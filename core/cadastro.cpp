/*
 * Holds the per-type differences between the account, category and subcategory records as one
 * table indexed by TipoCadastro. The other functions read it: to find a type from its origin name,
 * to check typed codes and names, to see whether MOVIMENTO uses a code, to choose sort texts from
 * a column title, to name sort indexes, and to build the name-search query for type "1", "2" or
 * "3".
 */
#include "core/cadastro.h"

#include "core/cadastrotexts.h"
#include "platform/clientdataset.h"

#include <limits>

namespace {

// Diferencas indexes this array by int(tipo), so each row must sit at the position of the type it
// names first.
const DiferencasCadastro diferencas[3] = {
    {TipoCadastro::Conta, "Conta", "TfrmCadastroContas", "frmCadastroContas", "CONTA", "CON_CODIGO", "CON_NOME",
     "CON_OBSERVACAO", 50, 200, "MOV_CODCON", true, false, true, 365, false, false, "C", "CC", "sbt_Contas",
     "Contas1", false,
     {QStringLiteral("CONTA"), QStringLiteral("ACCOUNT"), QStringLiteral("CUENTA"), QStringLiteral("COMPTE"),
      QStringLiteral("CONTO")},
     "dts_ContaCadastra", "Tbs_ContaObservacao", "lbl_Pesquisa", "lbl_ContaNome", 14, 22, 22},
    {TipoCadastro::Categoria, "Categoria", "TfrmOcorrenciaCadastro", "frmOcorrenciaCadastro", "CATEGORIA",
     "CAT_CODIGO", "CAT_NOME", "CAT_OBSERVACAO", 100, 200, "MOV_CODCAT", false, true, false, 363, true, true, "O",
     "OC", "sbt_Categorias", "Categorias1", false, {QStringLiteral("CAT")}, "ds_CategoriaCadastra",
     "tbs_CategoriaObservacao", "lbl_CategoriaNomePesquisa", "lbl_CategoriaoNome", 15, 24, 24},
    {TipoCadastro::SubCategoria, "SubCategoria", "TfrmSubCategoriaCadastro", "frmSubCategoriaCadastro",
     "SUBCATEGORIA", "SUB_CODIGO", "SUB_NOME", "SUB_OBSERVACAO", 100, 200, "MOV_SUBCAT", false, true, false, 363,
     true, false, "S", "SC", "sbt_SubCategorias", "SubCategorias", true,
     {QStringLiteral("SUBCAT"), QStringLiteral("SOUS"), QStringLiteral("SOTT")}, "ds_SubCategoriaCadastra",
     "tbs_SubCategoriaObservacao", "lbl_SubCategoriaNomePesquisa", "lbl_SubCategoriaoNome", 15, 25, 27},
};

} // namespace

const DiferencasCadastro &Diferencas(TipoCadastro tipo)
{
    return diferencas[int(tipo)];
}

// Matches either of a row's two origin names. When nothing matches, the result is false and *tipo
// is left unchanged.
bool CadastroDaOrigem(const QString &origem, TipoCadastro *tipo)
{
    for (const DiferencasCadastro &d : diferencas) {
        if (origem == QLatin1String(d.origem) || origem == QLatin1String(d.origemGravada)) {
            *tipo = d.tipo;
            return true;
        }
    }
    return false;
}

bool LeCodigoCadastro(const QString &texto, int *codigo)
{
    // Only digits are accepted after trimming: " 12 " and "007" pass as 12 and 7, while "+5", "-1"
    // and "1 2" fail.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // A value above 2,147,483,647, or one too long for qlonglong, is refused, so *codigo is only
    // written with an int that fits.
    if (!ok || v > std::numeric_limits<qint32>::max())
        return false;
    *codigo = int(v);
    return true;
}

bool ValidaCadastro(TipoCadastro tipo, const QString &codigoTexto, const QString &nome, const QString &idioma,
                    int *codigo, QString *erro)
{
    int c = 0;
    // A code of zero is refused only for types whose row sets recusaCodigoZero. On any failure,
    // the message comes from that type's entry in the language.
    const bool valido = LeCodigoCadastro(codigoTexto, &c) && !(Diferencas(tipo).recusaCodigoZero && c == 0)
                        && !nome.isEmpty();
    if (!valido) {
        *erro = CadastroTexts::Mensagens[int(tipo)].invalido.em(idioma);
        return false;
    }
    *codigo = c;
    return true;
}

QString ObservacaoGravada(const QString &texto)
{
    // Upper case is applied before trimming, so stored notes have no surrounding blanks.
    return texto.toUpper().trimmed();
}

// "first 1" stops at the first matching entry. *usado is written only when the query opens, and
// *erro only when it fails.
bool CodigoUsadoEmMovimento(const QString &conexao, TipoCadastro tipo, qint64 codigo, bool *usado, QString *erro)
{
    // The column name comes from the fixed table above; the code is bound.
    SingleQuery consulta(conexao, QStringLiteral("select first 1 1 as USADO from MOVIMENTO where %1 = :C")
                                      .arg(QLatin1String(Diferencas(tipo).colunaMovimento)));
    consulta.setParam(QStringLiteral("C"), codigo);
    if (!consulta.open()) {
        *erro = consulta.lastError();
        return false;
    }
    *usado = !consulta.isEmpty();
    consulta.close();
    return true;
}

QString OrdemPorTitulo(TipoCadastro tipo, const QString &titulo, const QString &idioma)
{
    const CadastroTexts::TextosCadastro &t = CadastroTexts::Textos[int(tipo)];
    // A title is descending only if it has '<' and no '>': "CÓDIGO <" sorts down, while "CÓDIGO >"
    // or a plain title sorts up.
    const bool decrescente = !titulo.contains(QLatin1Char('>')) && titulo.contains(QLatin1Char('<'));
    // The tests run in order: code words, then "DESCRI", then note words. Each is a contains test,
    // so a title holding a code word takes the code ordering even if it also contains "OBSERVA".
    for (const QString &palavra : Diferencas(tipo).palavrasCodigo)
        if (titulo.contains(palavra))
            return (decrescente ? t.ordemCodigoDecrescente : t.ordemCodigoCrescente).em(idioma);
    if (titulo.contains(QLatin1String("DESCRI")))
        return (decrescente ? CadastroTexts::ordemNomeDecrescente : CadastroTexts::ordemNomeCrescente).em(idioma);
    for (const char *palavra : {"OBSERVA", "NOTE", "COM"})
        if (titulo.contains(QLatin1String(palavra)))
            return (decrescente ? t.ordemObservacaoDecrescente : CadastroTexts::ordemObservacaoCrescente).em(idioma);
    // A title that matches no word gives an empty string.
    return QString();
}

QString NomeIndiceCadastro(const QString &campo, bool decrescente)
{
    // For example, "CON_CODIGO" with decrescente false gives "CON_CODIGO_ASC".
    return campo + (decrescente ? QStringLiteral("_DESC") : QStringLiteral("_ASC"));
}

// This is true for the code column when the record's order is its ascending index. It is also true
// for any column whose ascending index is the active one, compared ignoring case, so
// "con_nome_asc" matches "CON_NOME".
bool TituloOrdenaDecrescente(TipoCadastro tipo, const QString &campo, const QString &ordemCadastro,
                             const QString &indiceAtivo)
{
    const QString codigo = QLatin1String(Diferencas(tipo).campoCodigo);
    if (campo == codigo && ordemCadastro == NomeIndiceCadastro(codigo, false))
        return true;
    return indiceAtivo.compare(NomeIndiceCadastro(campo, false), Qt::CaseInsensitive) == 0;
}

QString SqlPesquisa(const QString &tipo)
{
    // The name and the typed beginning are compared in UTF-8 and without
    // the column's width: a text of the edit's full 50 characters (with the
    // "%" after them) or with a character the database's character set
    // lacks finds nothing instead of making the statement fail.
    const auto sql = [](const char *codigo, const char *nome, const char *tabela) {
        return QStringLiteral("Select %1 AS CODIGO, %2 AS NOME From %3 Where cast(%2 as varchar(100) character set "
                              "UTF8) like cast(:N as varchar(8191) character set UTF8) Order By %2")
            .arg(QLatin1String(codigo), QLatin1String(nome), QLatin1String(tabela));
    };
    // Only "1", "2" and "3" have a query; any other type gives an empty string.
    if (tipo == QLatin1String("1"))
        return sql("CON_CODIGO", "CON_NOME", "CONTA");
    if (tipo == QLatin1String("2"))
        return sql("CAT_CODIGO", "CAT_NOME", "CATEGORIA");
    if (tipo == QLatin1String("3"))
        return sql("SUB_CODIGO", "SUB_NOME", "SUBCATEGORIA");
    return QString();
}

QString TipoPesquisa(TipoCadastro tipo)
{
    // This gives int(tipo) + 1, so the type at index 0 of the table maps to "1", the accounts
    // query of SqlPesquisa.
    return QString::number(int(tipo) + 1);
}
