/*
 * Checks the period query's filter and builds its two parameterized statements: the previous
 * balance (credit and debit sums before the initial date) and the listing of the period.
 * ChecaFiltro validates the account, date, subcategory and category ranges and yields the integer
 * codes that the builders bind; CompletaFaixas fills blank or zero range ends. Both statements
 * share grupoPrincipal, which writes the date condition, the ranges, the description words, the Or
 * alternatives, the exclusions and the debit/credit side. Each statement then adds its own
 * posted-state condition. Values reach the SQL only as :P parameters through MontadorSql.
 */
#include "periodquery/sqlconsultaperiodo.h"

#include "periodquery/consultaperiodotexts.h"
#include "periodquery/montadorsql.h"
#include "platform/clientdataset.h"

// Every word condition compares this cast of the description, not the raw column.
#define DESCRICAO KRV_DESCRICAO_COMPARAVEL

namespace {

using Filtro = ConsultaAtual::Filtro;
using Montador = MontadorSql;

QStringList palavras(const QStringList &lista)
{
    return PalavrasPreenchidas(lista);
}

const char *colunaData(const Filtro &f)
{
    // The date basis picks the column that every date condition of both statements filters on.
    return f.porDataMovimento ? "MOVIMENTO.MOV_DATMOV" : "MOVIMENTO.MOV_DATEFE";
}

// The debit/credit piece unless both sides are asked for.
void ladoDebitoCredito(Montador &m, const Filtro &f)
{
    // A side is written only when one side is asked; with neither asked, f.credito false picks the
    // debit side.
    if (!(f.credito && f.debito))
        m << (f.credito ? "and MOVIMENTO.MOV_DEBCRE = 'C' " : "and MOVIMENTO.MOV_DEBCRE = 'D' ");
}

// The date column between D1 and D2 (the listed period) or before D1 (the
// previous balance).
void condicaoData(Montador &m, const Filtro &f, bool periodoAtual)
{
    // For example, in the previous-balance statement this writes MOV_DATMOV < :P1; in the listing,
    // where Sim and Nao already took :P1 and :P2, it writes MOV_DATMOV between :P3 and :P4.
    m << colunaData(f);
    if (periodoAtual) {
        m.entre(f.dataInicial, f.dataFinal);
    } else {
        m << " < ";
        m.valor(f.dataInicial) << " ";
    }
}

// Period: true for the listed period (between D1 and D2), false for the
// previous balance (before D1). The group of words and alternatives and
// the words to exclude, when the words apply to that period.
void grupoPrincipal(Montador &m, const Filtro &f, const CodigosFiltro &c, bool todasContas, bool periodoAtual)
{
    const bool comPalavras = periodoAtual ? f.palavrasNoPeriodoAtual : f.palavrasNoPeriodoAnterior;
    // The outer parentheses hold the main branch and the Or alternatives together, so the
    // exclusions and the debit/credit side written after them apply to every alternative.
    m << "(";
    condicaoData(m, f, periodoAtual);
    // With todasContas the main branch has no account range, but each Or alternative below still
    // writes one.
    if (!todasContas) {
        m << "and ";
        FaixaContasSql(m, c);
    }
    FaixasClassificacaoSql(m, c);
    if (comPalavras) {
        // Each Contendo word is ANDed, so every one must appear in the description.
        for (const QString &w : palavras(f.contendo)) {
            m << "and " DESCRICAO " like ";
            m.palavra(w) << " ";
        }
        // One alternative per "Ou" word: the same ranges and dates, the
        // account range always written, that word instead of the others.
        for (const QString &w : palavras(f.ou)) {
            // For example, contendo {aluguel} with ou {luz} gives (date, ranges and like
            // %aluguel%) or (accounts, date, ranges and like %luz%), each pattern a new parameter.
            m << "or (";
            FaixaContasSql(m, c);
            m << "and ";
            condicaoData(m, f, periodoAtual);
            FaixasClassificacaoSql(m, c);
            m << "and " DESCRICAO " like ";
            m.palavra(w) << ") ";
        }
    }
    m << ") ";
    // Exclusions follow the same period switch as the words, and each NOT like narrows all
    // branches.
    if (comPalavras)
        for (const QString &w : palavras(f.exceto)) {
            m << "and (" DESCRICAO " NOT like ";
            m.palavra(w) << ") ";
        }
    ladoDebitoCredito(m, f);
}

} // namespace

bool CodigoInteiro32(const QString &texto, int *valor)
{
    bool ok = false;
    // Only a text that trims to a whole number within int range passes; blanks, decimals and
    // overflow fail, and *valor is then left as it was.
    const int v = texto.trimmed().toInt(&ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

// --- checks -------------------------------------------------------------------------

ChecagemFiltro ChecaPalavrasOu(const Filtro &filtro, const QString &idioma)
{
    ChecagemFiltro r;
    // Or words need at least one Contendo word; blank entries count as absent on both sides.
    if (!palavras(filtro.ou).isEmpty() && palavras(filtro.contendo).isEmpty()) {
        r.ok = false;
        r.ordem = 1;
        r.mensagem = ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::MensagensChecagem[0], idioma);
        r.foco = QStringLiteral("edt_ContaCodigoInicial");
    }
    return r;
}

void CompletaFaixas(Filtro &f, const QString &primeiraSubCategoria, const QString &primeiraCategoria)
{
    // The comparison is on text: a blank final account or "0" sorts at or below "0" and takes the
    // initial one.
    if (f.contaFinal <= QLatin1String("0"))
        f.contaFinal = f.contaInicial;
    // For a range, a blank start with a filled end becomes the first code given, and an end of "0"
    // copies the start. For example, blank..15 becomes primeiro..15 and 7..0 becomes 7..7.
    const auto completa = [](QString &inicial, QString &final, const QString &primeiro) {
        if (inicial.trimmed().isEmpty() && !final.trimmed().isEmpty())
            inicial = primeiro;
        if (final == QLatin1String("0"))
            final = inicial;
        if (!final.trimmed().isEmpty() && inicial.trimmed().isEmpty())
            inicial = primeiro;
    };
    completa(f.subCategoriaInicial, f.subCategoriaFinal, primeiraSubCategoria);
    completa(f.categoriaInicial, f.categoriaFinal, primeiraCategoria);
}

QString VariosCodigos(const QString &inicial, const QString &final)
{
    const bool brancos = inicial.trimmed().isEmpty() && final.trimmed().isEmpty();
    // Gives "N" only when both ends are the same non-blank text: 5..5 is N, while 5..8 and
    // blank..blank are S.
    return brancos || inicial != final ? QStringLiteral("S") : QStringLiteral("N");
}

QString CodigoComparavel(const QString &codigo)
{
    // Left-pads with zeros to 50 characters so that text comparison orders numeric codes by value:
    // 9 sorts before 10, and a blank code sorts lowest.
    return codigo.trimmed().rightJustified(50, QLatin1Char('0'));
}

ChecagemFiltro ChecaFiltro(const Filtro &f, const QString &idioma, CodigosFiltro *codigos)
{
    using namespace ConsultaPeriodoTexts;
    // Builds a refusal from the check's order number, its message (MensagensChecagem at order
    // minus one, in the language) and the field to focus.
    const auto falha = [&idioma](int ordem, const char *foco) {
        ChecagemFiltro r;
        r.ok = false;
        r.ordem = ordem;
        r.mensagem = texto(MensagensChecagem[ordem - 1], idioma);
        r.foco = QLatin1String(foco);
        return r;
    };
    // A code that is not a 32-bit integer gets order 7, with its text inserted into the message.
    const auto invalido = [&idioma](const QString &codigo, const char *foco) {
        ChecagemFiltro r;
        r.ok = false;
        r.ordem = 7;
        r.mensagem = texto(MensagemCodigoInvalido, idioma).arg(codigo);
        r.foco = QLatin1String(foco);
        return r;
    };
    CodigosFiltro c;
    // An initial account that is blank or sorts at or below "0" as text is refused before it is
    // parsed.
    if (!(f.contaInicial > QLatin1String("0")))
        return falha(2, "edt_ContaCodigoInicial");
    if (!CodigoInteiro32(f.contaInicial, &c.contaInicial))
        return invalido(f.contaInicial, "edt_ContaCodigoInicial");
    if (!CodigoInteiro32(f.contaFinal, &c.contaFinal))
        return invalido(f.contaFinal, "edt_ContaCodigoFinal");
    if (c.contaFinal < c.contaInicial)
        return falha(3, "edt_ContaCodigoInicial");
    if (f.dataFinal < f.dataInicial)
        return falha(4, "dtp_DataFinal");
    // Classification ranges are compared padded and before parsing, so a blank final under a
    // filled initial fails here.
    if (CodigoComparavel(f.subCategoriaFinal) < CodigoComparavel(f.subCategoriaInicial))
        return falha(5, "edt_SubCategoriaCodigoInicial");
    if (CodigoComparavel(f.categoriaFinal) < CodigoComparavel(f.categoriaInicial))
        return falha(6, "edt_CategoriaCodigoInicial");
    // A blank initial code turns the subcategory range off entirely: its final is never parsed and
    // no condition is written for it.
    c.comSubcategoria = !f.subCategoriaInicial.trimmed().isEmpty();
    if (c.comSubcategoria) {
        if (!CodigoInteiro32(f.subCategoriaInicial, &c.subCategoriaInicial))
            return invalido(f.subCategoriaInicial, "edt_SubCategoriaCodigoInicial");
        if (!CodigoInteiro32(f.subCategoriaFinal, &c.subCategoriaFinal))
            return invalido(f.subCategoriaFinal, "edt_SubCategoriaCodigoFinal");
    }
    c.comCategoria = !f.categoriaInicial.trimmed().isEmpty();
    if (c.comCategoria) {
        if (!CodigoInteiro32(f.categoriaInicial, &c.categoriaInicial))
            return invalido(f.categoriaInicial, "edt_CategoriaCodigoInicial");
        if (!CodigoInteiro32(f.categoriaFinal, &c.categoriaFinal))
            return invalido(f.categoriaFinal, "edt_CategoriaCodigoFinal");
    }
    // codigos is written only on success; a refusal leaves it untouched.
    if (codigos)
        *codigos = c;
    return {};
}

// --- statements ------------------------------------------------------------------------

InstrucaoSql MontaSqlSaldoAnterior(const Filtro &f, const CodigosFiltro &c, bool todasContas, bool valorPrevisto)
{
    InstrucaoSql r;
    Montador m(r);
    const char *valor = valorPrevisto ? "MOVIMENTO.MOV_VALPRE" : "MOVIMENTO.MOV_VALREA";
    // The CASE sums return both sides in one row; with no matching entry, SQL sum gives null.
    m << "select sum(CASE MOVIMENTO.MOV_DEBCRE when 'C' then " << valor << " ELSE 0 end) as CREDITO, "
      << "sum(CASE MOVIMENTO.MOV_DEBCRE when 'D' then " << valor << " ELSE 0 end) as DEBITO "
      << "from MOVIMENTO where ";
    grupoPrincipal(m, f, c, todasContas, false);
    // Which entries count before the period by their posted state.
    if (f.baixados && f.naoBaixados) {
        if (!f.naoBaixadosNoSaldoAnterior)
            m << "and MOVIMENTO.MOV_BAIXADO = 'S' ";
    } else if (f.baixados) {
        m << "and MOVIMENTO.MOV_BAIXADO = 'S' ";
    } else if (f.naoBaixadosNoSaldoAnterior) {
        m << "and MOVIMENTO.MOV_BAIXADO = 'N' ";
    } else {
        // No entry is both: the previous balance is zero.
        m << "and MOVIMENTO.MOV_BAIXADO = 'B' ";
    }
    return r;
}

InstrucaoSql MontaSqlConsulta(const Filtro &f, const CodigosFiltro &c, bool todasContas, const QString &idioma)
{
    InstrucaoSql r;
    Montador m(r);
    const char *valor = f.porValorPrevisto ? "MOVIMENTO.MOV_VALPRE" : "MOVIMENTO.MOV_VALREA";
    m << "select MOVIMENTO.MOV_CODCON, MOVIMENTO.MOV_DATMOV, MOVIMENTO.MOV_DATEFE, MOVIMENTO.MOV_CODCAT, "
         "MOVIMENTO.MOV_SUBCAT, MOVIMENTO.MOV_DESMOV, MOVIMENTO.MOV_VALPRE, MOVIMENTO.MOV_VALREA, "
         "MOVIMENTO.MOV_DEBCRE, MOVIMENTO.MOV_SALDO, MOVIMENTO.MOV_OBSERVACAO, MOVIMENTO.MOV_SEQUE, "
         "MOVIMENTO.MOV_BAIXADO, case MOVIMENTO.MOV_BAIXADO when 'S' then cast(";
    // The Sim and Nao words are bound and cast so that BAIXADO reads in the window's language;
    // they take :P1 and :P2, and the filter's values start at :P3.
    m.valor(ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::PalavraSim, idioma));
    m << " as varchar(3)) when 'N' then cast(";
    m.valor(ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::PalavraNao, idioma));
    // CREDITO and DEBITO are null on the other side's rows, which leaves that cell blank; IMAGEM
    // is 'S' only when a picture column is filled.
    m << " as varchar(3)) end as BAIXADO, "
      << "case MOVIMENTO.MOV_DEBCRE when 'C' then " << valor << " else null end as CREDITO, "
      << "case MOVIMENTO.MOV_DEBCRE when 'D' then " << valor << " else null end as DEBITO, "
      // The pictures themselves are read by the entry's key when asked for.
      << "MOVIMENTO.MOV_OBSIMG1, MOVIMENTO.MOV_OBSIMG2, MOVIMENTO.MOV_OBSIMG3, MOVIMENTO.MOV_OBSIMG4, "
         "case when (MOVIMENTO.MOV_IMAGEM1 is not null) or (MOVIMENTO.MOV_IMAGEM2 is not null) or "
         "(MOVIMENTO.MOV_IMAGEM3 is not null) or (MOVIMENTO.MOV_IMAGEM4 is not null) then 'S' end as IMAGEM "
         "from MOVIMENTO where ";
    grupoPrincipal(m, f, c, todasContas, true);
    // The listing keeps both states when both are ticked, 'S' with only posted ticked, and 'N'
    // otherwise, which includes neither box ticked.
    if (!(f.baixados && f.naoBaixados))
        m << (f.baixados ? "and MOVIMENTO.MOV_BAIXADO = 'S' " : "and MOVIMENTO.MOV_BAIXADO = 'N' ");
    return r;
}

// The order clause is returned with a leading space so it can be appended to a built statement;
// MOV_SEQUE orders the entries of one day.
QString OrdemSqlConsulta(bool porDataMovimento)
{
    // The date as an expression: the engine sorts the period it read
    // instead of walking the date index row by row.
    return porDataMovimento ? QStringLiteral(" order by MOVIMENTO.MOV_DATMOV + 0, MOVIMENTO.MOV_SEQUE")
                            : QStringLiteral(" order by MOVIMENTO.MOV_DATEFE + 0, MOVIMENTO.MOV_SEQUE");
}

void FaixaContasSql(MontadorSql &m, const CodigosFiltro &c)
{
    // The range is written without a leading "and", so callers write one when it follows another
    // condition.
    m << "MOVIMENTO.MOV_CODCON";
    m.entre(c.contaInicial, c.contaFinal);
}

void FaixasClassificacaoSql(MontadorSql &m, const CodigosFiltro &c)
{
    // Each classification range is written, led by "and", only when its initial code was given.
    if (c.comSubcategoria) {
        m << "and MOVIMENTO.MOV_SUBCAT";
        m.entre(c.subCategoriaInicial, c.subCategoriaFinal);
    }
    if (c.comCategoria) {
        m << "and MOVIMENTO.MOV_CODCAT";
        m.entre(c.categoriaInicial, c.categoriaFinal);
    }
}
