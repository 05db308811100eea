/*
 * Turns the period query's current state into the plain data that printed forms and spreadsheets
 * read. LeListagem copies the listing dataset row by row into LinhaImpressa values, and
 * ListagemImpressa serves them to a report by column name. ContextoDaConsulta gathers the filter,
 * totals, sort caption, single-code names and settings into a ContextoImpressao. SaldosDaConsulta
 * runs the other value kind's previous balance, which only the comparison needs. Every name
 * look-up goes through the data module's shared parameterised queries, closing and reopening them
 * for each code.
 */
#include "reports/consultaimpressa.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "periodquery/listagemperiodo.h"
#include "platform/clientdataset.h"

namespace {

// The order must match the enum Coluna, because columnIndex and LeListagem both index this array
// with its values.
const char *const NomesColunas[ListagemImpressa::QuantidadeColunas] = {
    "MOV_DATMOV", "MOV_DATEFE", "MOV_SUBCAT", "MOV_CODCAT", "MOV_DESMOV", "MOV_VALPRE", "MOV_VALREA",
    "MOV_DEBCRE", "MOV_SALDO",  "MOV_BAIXADO", "BAIXADO",   "CREDITO",    "DEBITO",     "IMAGEM"};

// The name of a code through one of the data module's look-ups; empty when
// the text is no code or no row matches.
QString nome(SingleQuery *q, const char *parametro, const char *campo, const QString &codigo)
{
    bool ok = false;
    // The code is trimmed before parsing: " 12 " gives 12, while empty or non-numeric text fails
    // and yields an empty name without touching the query.
    const int c = codigo.trimmed().toInt(&ok);
    if (!q || !ok)
        return QString();
    // The query is shared by every look-up, so it is closed before the new parameter is set and
    // the reopen runs with that value.
    q->close();
    q->setParam(QLatin1String(parametro), c);
    if (!q->open() || q->isEmpty())
        return QString();
    const QString n = q->value(QLatin1String(campo)).toString().trimmed();
    q->close();
    return n;
}

} // namespace

// A linear search over the fourteen names; a name not listed gives -1.
int ListagemImpressa::columnIndex(const QString &name) const
{
    for (int i = 0; i < QuantidadeColunas; ++i)
        if (name == QLatin1String(NomesColunas[i]))
            return i;
    return -1;
}

QVariant ListagemImpressa::value(int row, int column) const
{
    // A row outside 0..rowCount()-1 yields an invalid QVariant.
    if (row < 0 || row >= rowCount())
        return QVariant();
    const LinhaImpressa &l = linhas[size_t(row)];
    // An absent credit or debit becomes a null variant, so the report can show a blank where an
    // entry has no value on that side.
    const auto opcional = [](const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant(); };
    switch (column) {
    case MOV_DATMOV: return l.datMov;
    case MOV_DATEFE: return l.datEfe;
    case MOV_SUBCAT: return l.subCategoria;
    case MOV_CODCAT: return l.categoria;
    case MOV_DESMOV: return l.descricao;
    case MOV_VALPRE: return l.valorPrevisto;
    case MOV_VALREA: return l.valorRealizado;
    case MOV_DEBCRE: return l.debCre;
    case MOV_SALDO: return l.saldo;
    case MOV_BAIXADO: return l.baixadoSN;
    case BAIXADO: return l.baixado;
    case CREDITO: return opcional(l.credito);
    case DEBITO: return opcional(l.debito);
    case IMAGEM: return l.imagem ? QVariant(QStringLiteral("S")) : QVariant();
    default: return QVariant();
    }
}

void LeListagem(ClientDataSet *listagem, ListagemImpressa &destino)
{
    // Cleared first, so an inactive, empty or null dataset leaves no rows behind from an earlier
    // read.
    destino.linhas.clear();
    if (!listagem || !listagem->isActive() || listagem->isEmpty())
        return;
    // Field positions are resolved once. A column missing from the dataset reads as an invalid
    // QVariant, which converts to 0, a null date or empty text.
    int f[ListagemImpressa::QuantidadeColunas];
    for (int i = 0; i < ListagemImpressa::QuantidadeColunas; ++i)
        f[i] = listagem->fieldIndex(QLatin1String(NomesColunas[i]));
    const auto valor = [&](int coluna) { return f[coluna] < 0 ? QVariant() : listagem->value(f[coluna]); };
    const auto vazio = [](const QVariant &v) { return !v.isValid() || v.isNull(); };
    // The loop moves the dataset's cursor, so the current record is remembered and restored at the
    // end.
    const int lembrada = listagem->recNo();
    destino.linhas.reserve(size_t(listagem->recordCount()));
    for (listagem->first(); !listagem->eof(); listagem->next()) {
        LinhaImpressa l;
        using C = ListagemImpressa;
        l.datMov = valor(C::MOV_DATMOV).toDate();
        l.datEfe = valor(C::MOV_DATEFE).toDate();
        l.subCategoria = valor(C::MOV_SUBCAT).toInt();
        l.categoria = valor(C::MOV_CODCAT).toInt();
        l.descricao = valor(C::MOV_DESMOV).toString();
        l.valorPrevisto = valor(C::MOV_VALPRE).toLongLong();
        l.valorRealizado = valor(C::MOV_VALREA).toLongLong();
        l.debCre = valor(C::MOV_DEBCRE).toString().trimmed();
        l.saldo = valor(C::MOV_SALDO).toLongLong();
        l.baixadoSN = valor(C::MOV_BAIXADO).toString().trimmed();
        l.baixado = valor(C::BAIXADO).toString().trimmed();
        // Only a non-null value sets the optional. A stored 0 stays 0 and is not treated as
        // absent.
        if (const QVariant c = valor(C::CREDITO); !vazio(c))
            l.credito = c.toLongLong();
        if (const QVariant d = valor(C::DEBITO); !vazio(d))
            l.debito = d.toLongLong();
        l.imagem = valor(C::IMAGEM).toString().trimmed() == QLatin1String("S");
        destino.linhas.push_back(std::move(l));
    }
    listagem->setRecNo(lembrada);
}

ContextoImpressao ContextoDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm, DestinoImpressao destino)
{
    ContextoImpressao c;
    c.idioma = IdiomaAtual;
    c.filtro = consulta.filtroConsultado;
    c.totais = consulta.totais;
    c.ordem = consulta.TituloOrdemConsulta;
    // Without a data module, only the language, filter, totals and order are filled; the names,
    // header, logo and footer stay empty.
    if (!dm)
        return c;
    const ConsultaAtual::Filtro &f = c.filtro;
    // A name is looked up only when the range is one code, compared as text. For subcategory and
    // category the final bound must also be non-empty.
    if (f.contaInicial == f.contaFinal)
        c.nomeConta = nome(dm->qry_ContaMovimentoPesquisa.get(), "CODCON", "CON_NOME", f.contaInicial);
    if (!f.subCategoriaFinal.isEmpty() && f.subCategoriaInicial == f.subCategoriaFinal)
        c.nomeSubCategoria =
            nome(dm->qry_SubCategoriaMovimentoPesquisa.get(), "SUBCAT", "SUB_NOME", f.subCategoriaInicial);
    if (!f.categoriaFinal.isEmpty() && f.categoriaInicial == f.categoriaFinal)
        c.nomeCategoria = nome(dm->qry_CategoriaMovimentoPesquisa.get(), "CODCAT", "CAT_NOME", f.categoriaInicial);
    c.cabecalho = Parametros(dm).cabecalho();
    // A report takes the logo image and the footer text at this moment; a spreadsheet takes only
    // the image text for Excel.
    if (destino == DestinoImpressao::Relatorio) {
        c.logo = dm->RecuperaImagemParaRelatorio();
        c.rodape = dm->RODAPERELATORIO(Principal::Agora());
    } else {
        c.imagemExcel = dm->RecuperaImagemParaExcel();
    }
    return c;
}

QHash<int, QString> NomesDasContas(TdmPrincipal *dm, const QList<int> &contas)
{
    QHash<int, QString> r;
    if (!dm)
        return r;
    for (int conta : contas) {
        // Repeated codes are looked up once: [3, 3, 5] runs two queries. A code whose name comes
        // back empty is not stored, so it is queried again if it recurs.
        if (r.contains(conta))
            continue;
        const QString n = nome(dm->qry_ContaMovimentoPesquisa.get(), "CODCON", "CON_NOME", QString::number(conta));
        if (!n.isEmpty())
            r.insert(conta, n);
    }
    return r;
}

SaldosAnteriores SaldosDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm)
{
    SaldosAnteriores s;
    // Without a statement, the result is ok with every balance at 0.
    if (consulta.SqlSaldoAnteriorOutroValor.isEmpty())
        return s;
    const qint64 mostrado = consulta.totais.saldoAnterior.centavos;
    // Without a data module, outro stays 0, but the shown kind is still filled below.
    if (dm) {
        InstrucaoSql instrucao{consulta.SqlSaldoAnteriorOutroValor, consulta.ParametrosSaldoAnteriorOutroValor};
        const SaldoAnterior r = ExecutaSaldoAnterior(*dm->qry_SaldoAnteriorPrevistoOuRealizado, instrucao);
        // On failure, only ok and the error are set; the caller must check ok before using the
        // balances.
        if (!r.ok) {
            s.ok = false;
            s.erro = r.erro;
            return s;
        }
        s.outro = r.saldo();
    }
    // With porValorPrevisto, a shown balance of 1500 cents and an other-kind run of 900, previsto
    // is 1500 and realizado is 900.
    if (consulta.filtroConsultado.porValorPrevisto) {
        s.previsto = mostrado;
        s.realizado = s.outro;
    } else {
        s.realizado = mostrado;
        s.previsto = s.outro;
    }
    return s;
}
