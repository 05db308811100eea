#include "summaries/resumos.h"

#include "core/globals.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/montadorsql.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "platform/clientdataset.h"
#include "summaries/resumostexts.h"

// The statements of the eighteen summaries. Each is one statement with its
// sums in the database; the entries are grouped by the plain date, year,
// month or code first and the texts of a row are formed from the groups,
// so no text is made per entry.
//
// The conditions of the last run's filter are the listing's: the date of
// the period and the ranges, the words that must occur, one alternative
// per "Ou" word, all in one parenthesis; the words to exclude, the sign and
// the posted state after it, so they hold for every alternative.

#define DESCRICAO KRV_DESCRICAO_COMPARAVEL

namespace {

using Filtro = ConsultaAtual::Filtro;

const char *const DataMovimento = "MOVIMENTO.MOV_DATMOV";
const char *const DataEfetivacao = "MOVIMENTO.MOV_DATEFE";
const char *const ValorPrevisto = "MOVIMENTO.MOV_VALPRE";
const char *const ValorRealizado = "MOVIMENTO.MOV_VALREA";

// The constant columns of the kinds that leave them unused.
const char *const SemData = "'11/11/1111' as DIAMESANO, '19990120' as DATORD, ";
const char *const SemNome = "'                                        ' as DESOCO, ";


// What every statement of one build reads.
struct Contexto
{
    const Filtro &f;
    CodigosFiltro c;
    QStringList contendo, ou, exceto;  // empty when the words do not apply
    const char *data;                  // the date of the date basis
    const char *valor;                 // the value of the value basis
};

bool codigo(const QString &texto, int &valor, QString &erro)
{
    if (CodigoInteiro32(texto, &valor))
        return true;
    erro = ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::MensagemCodigoInvalido, IdiomaAtual).arg(texto);
    return false;
}

// The codes a statement needs: the accounts when their range applies or an
// alternative word repeats it, the final code of a subcategory or category
// range whose initial code is given. A code that is missing there fails the
// build; none is ever taken as 0.
bool leCodigos(Contexto &x, QString &erro)
{
    const Filtro &f = x.f;
    CodigosFiltro &c = x.c;
    const bool comContas = !f.todasContas || !x.ou.isEmpty();
    if (comContas
        && !(codigo(f.contaInicial, c.contaInicial, erro) && codigo(f.contaFinal, c.contaFinal, erro)))
        return false;
    c.comSubcategoria = !f.subCategoriaInicial.trimmed().isEmpty();
    if (c.comSubcategoria
        && !(codigo(f.subCategoriaInicial, c.subCategoriaInicial, erro)
             && codigo(f.subCategoriaFinal, c.subCategoriaFinal, erro)))
        return false;
    c.comCategoria = !f.categoriaInicial.trimmed().isEmpty();
    if (c.comCategoria
        && !(codigo(f.categoriaInicial, c.categoriaInicial, erro)
             && codigo(f.categoriaFinal, c.categoriaFinal, erro)))
        return false;
    return true;
}

// The entries of the filter on one date column. comFaixaContas: the account
// range holds for the first group (the alternatives always carry it).
void condicoes(MontadorSql &m, const Contexto &x, const char *data, bool comFaixaContas)
{
    const Filtro &f = x.f;
    m << "(" << data;
    m.entre(f.dataInicial, f.dataFinal);
    if (comFaixaContas) {
        m << "and ";
        FaixaContasSql(m, x.c);
    }
    FaixasClassificacaoSql(m, x.c);
    for (const QString &w : x.contendo) {
        m << "and " DESCRICAO " like ";
        m.palavra(w) << " ";
    }
    for (const QString &w : x.ou) {
        m << "or (";
        FaixaContasSql(m, x.c);
        m << "and " << data;
        m.entre(f.dataInicial, f.dataFinal);
        FaixasClassificacaoSql(m, x.c);
        m << "and " DESCRICAO " like ";
        m.palavra(w) << ") ";
    }
    m << ") ";
    for (const QString &w : x.exceto) {
        m << "and (" DESCRICAO " NOT like ";
        m.palavra(w) << ") ";
    }
    // No box of a pair ticked keeps the debits, the entries not posted.
    if (!(f.credito && f.debito))
        m << (f.credito ? "and MOVIMENTO.MOV_DEBCRE = 'C' " : "and MOVIMENTO.MOV_DEBCRE = 'D' ");
    if (!(f.baixados && f.naoBaixados))
        m << (f.baixados ? "and MOVIMENTO.MOV_BAIXADO = 'S' " : "and MOVIMENTO.MOV_BAIXADO = 'N' ");
}

// Credits minus debits of one value column, per entry.
QString saldoDe(const char *valor)
{
    return QStringLiteral("case MOVIMENTO.MOV_DEBCRE when 'C' then %1 else 0 end - "
                          "case MOVIMENTO.MOV_DEBCRE when 'D' then %1 else 0 end")
        .arg(QLatin1String(valor));
}

// The sum of one sign that adds null, not zero, for the other sign.
QString somaDoLado(const char *lado, const char *valor)
{
    return QStringLiteral("sum(case MOVIMENTO.MOV_DEBCRE when '%1' then %2 else null end)")
        .arg(QLatin1String(lado), QLatin1String(valor));
}

// A sum of one sign and one posted state, zero for the other entries.
QString somaSituacao(const char *lado, const char *baixado, const char *valor)
{
    return QStringLiteral("sum(case when MOVIMENTO.MOV_DEBCRE = '%1' and MOVIMENTO.MOV_BAIXADO = '%2' "
                          "then %3 else 0 end)")
        .arg(QLatin1String(lado), QLatin1String(baixado), QLatin1String(valor));
}

const char *const JuntaCategoria = "inner join CATEGORIA on MOVIMENTO.MOV_CODCAT = CATEGORIA.CAT_CODIGO ";
const char *const JuntaSubcategoria =
    "inner join SUBCATEGORIA on MOVIMENTO.MOV_SUBCAT = SUBCATEGORIA.SUB_CODIGO ";

// --- kinds 1 to 6 and 10 to 15: sums per group --------------------------------------

// What a grouped kind groups by.
struct Agrupamento
{
    bool porConta = false;        // 10 to 15
    int data = 0;                 // 1 day, 2 month, 3 year
    bool porSubcategoria = false; // 4, 13
    bool porCategoria = false;    // 5, 14
    bool nomeConta = false;       // 15
};

Agrupamento agrupamentoDe(int tipo)
{
    Agrupamento a;
    a.porConta = tipo >= 10;
    switch (tipo) {
    case 1: case 10: a.data = 1; break;
    case 2: case 11: a.data = 2; break;
    case 3: case 12: a.data = 3; break;
    case 4: case 13: a.porSubcategoria = true; break;
    case 5: case 14: a.porCategoria = true; break;
    case 15: a.nomeConta = true; break;
    default: break;
    }
    return a;
}

void agrupado(MontadorSql &m, const Contexto &x, int tipo)
{
    const Agrupamento a = agrupamentoDe(tipo);
    const bool total = a.porSubcategoria || a.porCategoria || a.nomeConta;
    const QString dataTexto = QStringLiteral("cast(R.D as char(10))");

    // The row's columns from the groups.
    m << "select ";
    switch (a.data) {
    case 1:
        m << "substring(" << dataTexto << " from 9 for 2)||'/'||substring(" << dataTexto
          << " from 6 for 2)||'/'||substring(" << dataTexto << " from 1 for 4) as DIAMESANO, "
          << "substring(" << dataTexto << " from 1 for 4)||substring(" << dataTexto
          << " from 6 for 2)||substring(" << dataTexto << " from 9 for 2) as DATORD, ";
        break;
    case 2:
        m << "lpad(cast(R.M as varchar(2)), 2, '0')||'/'||lpad(cast(R.A as varchar(4)), 4, '0') as DIAMESANO, "
             "lpad(cast(R.A as varchar(4)), 4, '0')||lpad(cast(R.M as varchar(2)), 2, '0') as DATORD, ";
        break;
    case 3:
        m << "lpad(cast(R.A as varchar(4)), 4, '0') as DIAMESANO, "
             "lpad(cast(R.A as varchar(4)), 4, '0') as DATORD, ";
        break;
    default:
        m << SemData;
        break;
    }
    m << (a.nomeConta ? "CONTA.CON_CODIGO as CONTA, " : a.porConta ? "R.C as CONTA, " : "1 as CONTA, ")
      << (a.porCategoria ? "R.K as CATEG, " : "1 as CATEG, ");
    if (a.nomeConta)
        m << "CONTA.CON_NOME as DESOCO, ";
    else if (a.porSubcategoria || a.porCategoria)
        m << "R.N as DESOCO, ";
    else
        m << SemNome;
    m << "R.CREDITO as CREDITO, R.DEBITO as DEBITO, R.SALDO as SALDO, "
      << (total ? "R.T as SALDOMOV, R.T as SALDOEFE, " : "0.00 as SALDOMOV, 0.00 as SALDOEFE, ")
      << (a.porSubcategoria ? "R.S as SUBCATEG " : "1 as SUBCATEG ");

    // The groups.
    QStringList chaves;
    if (a.porConta)
        chaves << QStringLiteral("MOVIMENTO.MOV_CODCON");
    const QString data = QLatin1String(x.data);
    switch (a.data) {
    case 1: chaves << data; break;
    case 2: chaves << QStringLiteral("extract(year from %1)").arg(data)
                   << QStringLiteral("extract(month from %1)").arg(data); break;
    case 3: chaves << QStringLiteral("extract(year from %1)").arg(data); break;
    default: break;
    }
    if (a.porSubcategoria)
        chaves << QStringLiteral("MOVIMENTO.MOV_SUBCAT") << QStringLiteral("SUBCATEGORIA.SUB_NOME");
    if (a.porCategoria)
        chaves << QStringLiteral("MOVIMENTO.MOV_CODCAT") << QStringLiteral("CATEGORIA.CAT_NOME");
    const QStringList nomes = [&a] {
        QStringList n;
        if (a.porConta)
            n << QStringLiteral("C");
        if (a.data == 1)
            n << QStringLiteral("D");
        if (a.data >= 2)
            n << QStringLiteral("A");
        if (a.data == 2)
            n << QStringLiteral("M");
        if (a.porSubcategoria)
            n << QStringLiteral("S") << QStringLiteral("N");
        if (a.porCategoria)
            n << QStringLiteral("K") << QStringLiteral("N");
        return n;
    }();

    m << "from (select ";
    for (int i = 0; i < chaves.size(); ++i)
        m << chaves.at(i) << " as " << nomes.at(i) << ", ";
    m << somaDoLado("C", x.valor) << " as CREDITO, " << somaDoLado("D", x.valor) << " as DEBITO, "
      << "sum(" << saldoDe(x.valor) << ") as SALDO";
    if (total)
        m << ", sum(" << x.valor << ") as T";
    m << " from MOVIMENTO " << JuntaCategoria << JuntaSubcategoria << "where ";
    condicoes(m, x, x.data, !x.f.todasContas);
    if (chaves.isEmpty())
        // Kind 6: one row when entries match, none when nothing does.
        m << "having count(*) > 0";
    else
        m << "group by " << chaves.join(QStringLiteral(", "));
    m << ") R ";
    if (a.nomeConta)
        m << "inner join CONTA on CONTA.CON_CODIGO = R.C ";

    // The order of the statement.
    QStringList ordem;
    if (a.porConta)
        ordem << QStringLiteral("R.C");
    if (a.data == 1)
        ordem << QStringLiteral("R.D");
    if (a.data >= 2)
        ordem << QStringLiteral("R.A");
    if (a.data == 2)
        ordem << QStringLiteral("R.M");
    if (a.porSubcategoria)
        ordem << QStringLiteral("R.S");
    if (a.porCategoria)
        ordem << QStringLiteral("R.K");
    if (!ordem.isEmpty())
        m << "order by " << ordem.join(QStringLiteral(", "));
}

// --- kinds 8, 9, 17 and 18: one row, or one per account ------------------------------

void planejadoRealizado(MontadorSql &m, const Contexto &x, int tipo)
{
    const bool porConta = tipo == 17 || tipo == 18;
    const QString previsto = QStringLiteral("sum(") + saldoDe(ValorPrevisto) + QLatin1Char(')');
    const QString realizado = QStringLiteral("sum(") + saldoDe(ValorRealizado) + QLatin1Char(')');
    m << "select " << SemData
      << (porConta ? "CONTA.CON_CODIGO as CONTA, 1 as CATEG, CONTA.CON_NOME as DESOCO, "
                   : "1 as CONTA, 1 as CATEG, ")
      << (porConta ? "" : SemNome);
    if (tipo == 8 || tipo == 17) {
        // Planned against realised, whatever the value basis.
        m << "0.00 as CREDITO, 0.00 as DEBITO, R.P - R.E as SALDO, R.P as SALDOMOV, R.E as SALDOEFE, "
             "1 as SUBCATEG from (select ";
        if (porConta)
            m << "MOVIMENTO.MOV_CODCON as C, ";
        m << previsto << " as P, " << realizado << " as E ";
    } else {
        // Posted against not posted.
        m << "R.CN as CREDITO, R.DN as DEBITO, R.DS as SALDO, R.CS as SALDOMOV, 0.00 as SALDOEFE, "
             "1 as SUBCATEG from (select ";
        if (porConta)
            m << "MOVIMENTO.MOV_CODCON as C, ";
        m << somaSituacao("D", "N", x.valor) << " as DN, " << somaSituacao("C", "N", x.valor) << " as CN, "
          << somaSituacao("D", "S", x.valor) << " as DS, " << somaSituacao("C", "S", x.valor) << " as CS ";
    }
    m << "from MOVIMENTO " << JuntaCategoria << "where ";
    condicoes(m, x, x.data, !x.f.todasContas);
    if (porConta)
        m << "group by MOVIMENTO.MOV_CODCON) R inner join CONTA on CONTA.CON_CODIGO = R.C order by CONTA.CON_CODIGO";
    else if (tipo == 9)
        // One row when entries match, none when nothing does.
        m << "having count(*) > 0) R";
    else
        // Kind 8: always its one row.
        m << ") R";
}

// --- kind 7: the period's balance by movement date and by effective date -------------

void saldosPorData(MontadorSql &m, const Contexto &x)
{
    const auto soma = [&m, &x](const char *data) {
        m << "(select sum(" << saldoDe(x.valor) << ") from MOVIMENTO where ";
        condicoes(m, x, data, !x.f.todasContas);
        m << ")";
    };
    m << "select " << SemData << "1 as CONTA, 1 as CATEG, " << SemNome
      << "0.00 as CREDITO, 0.00 as DEBITO, 0.00 as SALDO, ";
    soma(DataMovimento);
    m << " as SALDOMOV, ";
    soma(DataEfetivacao);
    // Its one row while the book holds any entry with a category row.
    m << " as SALDOEFE, 1 as SUBCATEG from RDB$DATABASE where exists (select 1 from MOVIMENTO "
      << JuntaCategoria << ")";
}

// --- kind 16: the same per account that has any entry at all -------------------------

void saldosPorDataPorConta(MontadorSql &m, const Contexto &x, bool listagemVazia)
{
    // One pass over the entries, grouped by the entry's own account: every
    // alternative counts for its own account only.
    const auto soma = [&m, &x](const char *data) {
        m << "sum(case when ";
        condicoes(m, x, data, !x.f.todasContas);
        m << "then " << saldoDe(x.valor) << " end)";
    };
    m << "select " << SemData << "CONTA.CON_CODIGO as CONTA, 1 as CATEG, CONTA.CON_NOME as DESOCO, "
      << "0.00 as CREDITO, 0.00 as DEBITO, 0.00 as SALDO, R.M as SALDOMOV, R.E as SALDOEFE, 1 as SUBCATEG "
      << "from (select MOVIMENTO.MOV_CODCON as C, ";
    soma(DataMovimento);
    m << " as M, ";
    soma(DataEfetivacao);
    m << " as E from MOVIMENTO ";
    // The accounts that have any entry at all, within the range unless
    // every account is asked for; none after an empty listing.
    if (!x.f.todasContas) {
        m << "where MOVIMENTO.MOV_CODCON";
        m.entre(x.c.contaInicial, x.c.contaFinal);
        if (listagemVazia)
            m << "and (1=2) ";
    } else if (listagemVazia) {
        m << "where (1=2) ";
    }
    m << "group by MOVIMENTO.MOV_CODCON) R inner join CONTA on CONTA.CON_CODIGO = R.C order by CONTA.CON_CODIGO";
}

} // namespace

bool SqlResumoNaConsulta(int tipo, const ConsultaAtual &consulta, InstrucaoSql &instrucao, QString &erro)
{
    instrucao = InstrucaoSql();
    erro.clear();
    if (tipo < 1 || tipo > 18) {
        erro = TextoNoIdioma(ResumosTexts::ResumoInexistente, IdiomaAtual).arg(tipo);
        return false;
    }
    const Filtro &f = consulta.filtroConsultado;
    Contexto x{f, {}, {}, {}, {}, f.porDataMovimento ? DataMovimento : DataEfetivacao,
               f.porValorPrevisto ? ValorPrevisto : ValorRealizado};
    // The words take part while they apply to the period.
    if (f.palavrasNoPeriodoAtual) {
        x.contendo = PalavrasPreenchidas(f.contendo);
        x.ou = PalavrasPreenchidas(f.ou);
        x.exceto = PalavrasPreenchidas(f.exceto);
    }
    if (!leCodigos(x, erro))
        return false;

    MontadorSql m(instrucao);
    switch (tipo) {
    case 7:
        saldosPorData(m, x);
        break;
    case 8: case 9: case 17: case 18:
        planejadoRealizado(m, x, tipo);
        break;
    case 16: {
        const ClientDataSet *l = consulta.listagem;
        saldosPorDataPorConta(m, x, !l || !l->isActive() || l->isEmpty());
        break;
    }
    default:
        agrupado(m, x, tipo);
        break;
    }
    return true;
}
