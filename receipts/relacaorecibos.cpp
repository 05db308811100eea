/*
 * Turns the receipt listing's filter panel into one SQL statement with bound values, loads the
 * rows it returns, and writes the filter back out as caption text. Typed numbers and amounts are
 * parsed first; each range is completed and normalised as its field is left, and again in
 * CompletaFaixas before a run. Sql then builds the statement from the Filtro, with an ORDER BY
 * term picked from the grid hint. Executa runs it in the data module's qry_ReciboImpressao, and Le
 * copies every row into a Relacao, which serves the rows to a report by column name.
 */
#include "receipts/relacaorecibos.h"

#include "core/dmprincipal.h"
#include "core/formatavalor.h"
#include "core/money.h"
#include "platform/clientdataset.h"
#include "receipts/recibo.h"
#include "receipts/relacaorecibostexts.h"

using namespace RelacaoRecibosTexts;

namespace RelacaoRecibos {

namespace {

// A run of n blanks, used to pad the spreadsheet's filter lines.
QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The typed amount goes through Centavos and is printed with grouping, so an empty field or one
// that is not an amount prints as zero.
QString textoValor(const QString &texto)
{
    return Money::fromCents(Centavos(texto)).toString(Money::Grouped);
}

// Fixed day/month/year in every language.
QString textoData(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// The enumerators follow NomesColunas and the select list one for one, so a Coluna value is both
// the index columnIndex returns and the case value() switches on; QuantidadeColunas is 8.
enum Coluna { Sequen, Data, Valor, Recebemos, Referente, Cidade, Emitente, Imagem, QuantidadeColunas };
const char *const NomesColunas[QuantidadeColunas] = {"REC_SEQUEN",    "REC_DATA",   "REC_VALOR",    "REC_RECEBEMOS",
                                                     "REC_REFERENTE", "REC_CIDADE", "REC_EMITENTE", "IMAGEM"};

} // namespace

// Digits accumulate one at a time and the cap is checked after each digit, so n never grows past
// ten times MaiorNumero plus 9 and cannot overflow qint64. For "2147483648", n reaches 2147483648
// on the last digit and MaiorNumero comes back; " 007 " gives 7; a sign or "12a" gives no value.
std::optional<qint64> Numero(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
        if (n > MaiorNumero)
            return MaiorNumero;
    }
    return n;
}

// A parsed amount is clamped to plus or minus Recibo::MaximoCentavos. When parsing fails, only
// text made of digits, commas and points is taken as too large; any other text, such as "abc",
// counts as 0.
qint64 Centavos(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    const std::optional<Money> m = Money::parse(FormataValorEdit(t));
    if (!m) {
        // Digits beyond what an amount holds: the largest amount the column keeps.
        bool soDigitos = true;
        for (const QChar c : t)
            soDigitos = soDigitos && (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.'));
        return soDigitos ? Recibo::MaximoCentavos : 0;
    }
    return qBound(-Recibo::MaximoCentavos, m->cents(), Recibo::MaximoCentavos);
}

// --- completion of the ranges ----------------------------------------------

bool SaiNumeroFinal(Filtro &f, qint64 seqRecibo)
{
    // An overflowing field is rewritten as the cap's digits, e.g. "9999999999" becomes
    // "2147483647". A field that already reads exactly that, or one that is not all digits, is
    // left as it is.
    const auto limita = [](QString &texto) {
        const std::optional<qint64> n = Numero(texto);
        if (n && *n == MaiorNumero && texto.trimmed() != QString::number(MaiorNumero))
            texto = QString::number(MaiorNumero);
    };
    limita(f.numeroInicial);
    limita(f.numeroFinal);
    // Only when one partner is filled: an empty initial becomes "1" and an empty final copies the
    // initial, so "" to "7" becomes "1" to "7".
    if (!f.numeroInicial.isEmpty() || !f.numeroFinal.isEmpty()) {
        if (f.numeroInicial.isEmpty())
            f.numeroInicial = QStringLiteral("1");
        if (f.numeroFinal.isEmpty())
            f.numeroFinal = f.numeroInicial;
    }
    // The comparison uses the typed values before any replacement, so initial "9" and final "5"
    // return true and both fields stay unchanged. If both fields are empty, the steps below still
    // write "1" and the counter; CompletaFaixas calls this only when one of them is filled.
    bool menor = false;
    const std::optional<qint64> inicial = Numero(f.numeroInicial);
    const std::optional<qint64> final = Numero(f.numeroFinal);
    if (inicial && final && *final < *inicial)
        menor = true;
    if (!inicial || *inicial == 0)
        f.numeroInicial = QStringLiteral("1");
    // A negative counter is bounded to 0, and one above the cap to MaiorNumero.
    if (!final || *final == 0)
        f.numeroFinal = QString::number(qBound<qint64>(0, seqRecibo, MaiorNumero));
    return menor;
}

// An empty initial returns at once and leaves the final as typed. Otherwise both fields are
// compared in cents after formatting, e.g. a final worth 5,00 against an initial worth 10,00 takes
// the initial's text.
void SaiValorInicial(Filtro &f)
{
    if (f.valorInicial.isEmpty())
        return;
    f.valorInicial = FormataValorEdit(f.valorInicial);
    f.valorFinal = FormataValorEdit(f.valorFinal);
    if (Centavos(f.valorFinal) < Centavos(f.valorInicial))
        f.valorFinal = f.valorInicial;
}

// With an empty initial, the final is not compared: the initial becomes "0,00", so the range runs
// from zero up to the final.
void SaiValorFinal(Filtro &f)
{
    if (f.valorFinal.isEmpty())
        return;
    f.valorFinal = FormataValorEdit(f.valorFinal);
    if (!f.valorInicial.isEmpty()) {
        if (Centavos(f.valorFinal) < Centavos(f.valorInicial))
            f.valorFinal = f.valorInicial;
    } else {
        f.valorInicial = QStringLiteral("0,00");
    }
}

// SaiValorFinal runs only when the initial amount is empty, and it is the one path that fills that
// initial. A filled initial goes through SaiValorInicial, which never empties it.
void CompletaFaixas(Filtro &f, qint64 seqRecibo)
{
    if (!f.numeroInicial.isEmpty() || !f.numeroFinal.isEmpty())
        SaiNumeroFinal(f, seqRecibo);
    if (!f.valorInicial.isEmpty())
        SaiValorInicial(f);
    else if (!f.valorFinal.isEmpty())
        SaiValorFinal(f);
}

// --- the statement -------------------------------------------------------------

QString TermoOrdem(const QString &dica)
{
    // Every language's caption of each entry is compared with the hint, and the first match wins,
    // so a hint in any of the five languages gives the same term.
    for (const RelacaoRecibosTexts::TermoOrdem &o : Ordens)
        for (const char *legenda : {o.legendas.p, o.legendas.i, o.legendas.e, o.legendas.f, o.legendas.t})
            if (dica == QString::fromUtf8(legenda))
                return QLatin1String(o.termo);
    // Entry 1 is the number in descending order.
    return QLatin1String(Ordens[1].termo);
}

Comando Sql(const Filtro &f, const QString &dica)
{
    Comando c;
    // IMAGEM is 'S' when any of the four image columns is not null; the case has no else branch,
    // so it is null otherwise. Both dates are always bound, so every run needs a date range.
    c.sql = QStringLiteral(
        "select REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, REC_REFERENTE, REC_CIDADE, REC_EMITENTE, "
        "case when (REC_IMAGEM1 is not null) or (REC_IMAGEM2 is not null) or (REC_IMAGEM3 is not null) or "
        "(REC_IMAGEM4 is not null)  then 'S' END as IMAGEM "
        "from RECIBO "
        "where REC_DATA >= :DATINI and REC_DATA <= :DATFIM");
    c.parametros << qMakePair(QStringLiteral("DATINI"), QVariant(f.dataInicial))
                 << qMakePair(QStringLiteral("DATFIM"), QVariant(f.dataFinal));
    // The number range is added only when the initial parses. A final that does not parse falls
    // back to the initial, so "5" and "" give between 5 and 5. The int cast keeps the value
    // because Numero never returns more than MaiorNumero.
    if (const std::optional<qint64> inicial = Numero(f.numeroInicial)) {
        const qint64 final = Numero(f.numeroFinal).value_or(*inicial);
        c.sql += QStringLiteral(" and REC_SEQUEN between :NUMINI and :NUMFIM");
        c.parametros << qMakePair(QStringLiteral("NUMINI"), QVariant(int(*inicial)))
                     << qMakePair(QStringLiteral("NUMFIM"), QVariant(int(final)));
    }
    // The range depends only on the initial amount: a filled final with an empty initial adds no
    // filter. An empty final gives the single value of the initial.
    if (!f.valorInicial.isEmpty()) {
        const qint64 inicial = Centavos(f.valorInicial);
        const qint64 final = f.valorFinal.isEmpty() ? inicial : Centavos(f.valorFinal);
        c.sql += QStringLiteral(" and REC_VALOR between :VALINI and :VALFIM");
        c.parametros << qMakePair(QStringLiteral("VALINI"), Money::fromCents(inicial).toSqlValue())
                     << qMakePair(QStringLiteral("VALFIM"), Money::fromCents(final).toSqlValue());
    }
    // The words are compared as the database's like compares them: case
    // counts, and a typed % or _ is a wildcard. Compared in UTF8, a word of
    // characters the column's character set lacks finds nothing, and a word
    // longer than the column is a word the column cannot hold.
    const struct
    {
        const QString *texto;
        const char *fragmento;
        const char *parametro;
    } palavras[] = {
        {&f.recebemos, " and cast(REC_RECEBEMOS as varchar(160) character set UTF8) like cast(:RECEBEMOS as varchar(8191) character set UTF8)", "RECEBEMOS"},
        {&f.referente, " and cast(REC_REFERENTE as varchar(160) character set UTF8) like cast(:REFERENTE as varchar(8191) character set UTF8)", "REFERENTE"},
        {&f.cidade, " and cast(REC_CIDADE as varchar(40) character set UTF8) like cast(:CIDADE as varchar(8191) character set UTF8)", "CIDADE"},
        {&f.emitente, " and cast(REC_EMITENTE as varchar(160) character set UTF8) like cast(:EMITENTE as varchar(8191) character set UTF8)", "EMITENTE"},
    };
    // Each non-empty word is wrapped in % on both sides, so "Silva" binds "%Silva%" and matches
    // anywhere in the column. Only the bound values carry typed text.
    for (const auto &p : palavras) {
        if (p.texto->isEmpty())
            continue;
        c.sql += QLatin1String(p.fragmento);
        c.parametros << qMakePair(QLatin1String(p.parametro),
                                  QVariant(QLatin1Char('%') + *p.texto + QLatin1Char('%')));
    }
    // Every term in Ordens begins with a space, so " order by" plus " REC_DATA" reads " order by
    // REC_DATA".
    c.sql += QStringLiteral(" order by") + TermoOrdem(dica);
    return c;
}

// --- rows ----------------------------------------------------------------------

int Relacao::columnIndex(const QString &name) const
{
    // Case-insensitive, so "rec_valor" finds Valor; an unknown name gives -1, which value()
    // answers with a null variant.
    for (int i = 0; i < QuantidadeColunas; ++i)
        if (name.compare(QLatin1String(NomesColunas[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Relacao::value(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return QVariant();
    const Linha &l = linhas[size_t(row)];
    switch (column) {
    case Sequen:
        return l.numero;
    case Data:
        return l.data;
    case Valor:
        // The amount comes back as whole cents, not as a Money value.
        return l.centavos;
    case Recebemos:
        return l.recebemos;
    case Referente:
        return l.referente;
    case Cidade:
        return l.cidade;
    case Emitente:
        return l.emitente;
    case Imagem:
        // Returns 'S' or null, the same as the statement's case expression.
        return l.imagem ? QVariant(QStringLiteral("S")) : QVariant();
    default:
        return QVariant();
    }
}

// Clears the rows first, so reading again replaces the rows instead of adding to them. Columns are
// read by name on each row; an amount that does not convert falls back to a default Money.
void Le(const SingleQuery &q, Relacao &relacao)
{
    relacao.linhas.clear();
    const int n = q.rowCount();
    relacao.linhas.reserve(size_t(n));
    for (int r = 0; r < n; ++r) {
        Linha l;
        l.numero = q.value(QStringLiteral("REC_SEQUEN"), r).toLongLong();
        l.data = q.value(QStringLiteral("REC_DATA"), r).toDate();
        l.centavos = Money::fromSqlValue(q.value(QStringLiteral("REC_VALOR"), r)).value_or(Money()).cents();
        l.recebemos = q.value(QStringLiteral("REC_RECEBEMOS"), r).toString();
        l.referente = q.value(QStringLiteral("REC_REFERENTE"), r).toString();
        l.cidade = q.value(QStringLiteral("REC_CIDADE"), r).toString();
        l.emitente = q.value(QStringLiteral("REC_EMITENTE"), r).toString();
        l.imagem = q.value(QStringLiteral("IMAGEM"), r).toString().trimmed() == QLatin1String("S");
        relacao.linhas.push_back(std::move(l));
    }
}

// Clears the rows before any check, so every failure leaves an empty listing. A missing module or
// query returns false without writing an error text.
bool Executa(TdmPrincipal *dm, const Filtro &filtro, const QString &dica, Relacao &relacao, QString *erro)
{
    relacao.linhas.clear();
    if (!dm || !dm->qry_ReciboImpressao)
        return false;
    SingleQuery &q = *dm->qry_ReciboImpressao;
    const Comando c = Sql(filtro, dica);
    // Any earlier listing is closed before the new statement and its parameters are set; the
    // parameters are bound by name after setSql.
    q.close();
    q.setSql(c.sql);
    for (const auto &p : c.parametros)
        q.setParam(p.first, p.second);
    if (!q.open()) {
        if (erro)
            *erro = q.lastError();
        return false;
    }
    Le(q, relacao);
    return true;
}

// --- filter lines ------------------------------------------------------------------

QStringList PecasFiltroRelatorio(const Filtro &f, const QString &idioma)
{
    // Always returns seven pieces. An empty number range keeps its label and a trailing blank, an
    // empty amount range keeps just its label, and both dates are always shown. In Portuguese, "5"
    // to "9" gives "Número 5 à 9", because the word " à " carries its own spaces.
    const auto rotulo = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    QStringList pecas;
    if (!f.numeroInicial.isEmpty())
        pecas << rotulo(RotulosFiltro.numero) + QLatin1Char(' ') + f.numeroInicial + rotulo(RotulosFiltro.numeroAte) + f.numeroFinal;
    else
        pecas << rotulo(RotulosFiltro.numero) + QLatin1Char(' ');
    pecas << rotulo(RotulosFiltro.data) + QLatin1Char(' ') + textoData(f.dataInicial) + rotulo(RotulosFiltro.dataAte)
                 + textoData(f.dataFinal);
    if (!f.valorInicial.isEmpty())
        pecas << rotulo(RotulosFiltro.valor) + QLatin1Char(' ') + textoValor(f.valorInicial) + rotulo(RotulosFiltro.valorAte)
                     + textoValor(f.valorFinal);
    else
        pecas << rotulo(RotulosFiltro.valor);
    const auto palavra = [&](const TextoIdiomas &t, const QString &texto) {
        return texto.isEmpty() ? rotulo(t) : rotulo(t) + QLatin1Char(' ') + texto;
    };
    pecas << palavra(RotulosFiltro.recebemos, f.recebemos) << palavra(RotulosFiltro.referente, f.referente)
          << palavra(RotulosFiltro.cidade, f.cidade) << palavra(RotulosFiltro.emitente, f.emitente);
    return pecas;
}

QStringList LinhasFiltroPlanilha(const Filtro &f, const QString &idioma)
{
    const auto rotulo = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    // An index of 0 or below counts as Portuguese, so an unknown language takes the Portuguese
    // spacing.
    const bool portugues = IndiceIdioma(idioma) <= 0;

    // The runs of blanks are fixed counts, not computed from the texts' widths.
    QString linha1;
    if (!f.numeroInicial.isEmpty())
        linha1 = rotulo(RotulosFiltro.numero) + QLatin1Char(' ') + f.numeroInicial + rotulo(RotulosFiltro.numeroAte) + f.numeroFinal
                 + brancos(85);
    else
        linha1 = rotulo(RotulosFiltro.numero) + QLatin1Char(' ') + brancos(85);
    linha1 += QLatin1Char(' ') + rotulo(RotulosFiltro.data) + QLatin1Char(' ') + textoData(f.dataInicial)
              + rotulo(RotulosFiltro.dataAte) + textoData(f.dataFinal) + brancos(85);
    if (!f.valorInicial.isEmpty())
        linha1 += QLatin1Char(' ') + rotulo(RotulosFiltro.valor) + QLatin1Char(' ') + textoValor(f.valorInicial)
                  + rotulo(RotulosFiltro.valorAte) + textoValor(f.valorFinal);
    else
        linha1 += QLatin1Char(' ') + rotulo(RotulosFiltro.valor);

    QString linha2;
    // A filled payer gets a leading blank only outside Portuguese, then 110 blanks; an empty one
    // gets its label and 120 blanks.
    if (!f.recebemos.isEmpty())
        linha2 = (portugues ? QString() : QStringLiteral(" ")) + rotulo(RotulosFiltro.recebemos) + QLatin1Char(' ')
                 + f.recebemos + brancos(110);
    else
        linha2 = rotulo(RotulosFiltro.recebemos) + brancos(120);
    if (!f.referente.isEmpty())
        linha2 += QLatin1Char(' ') + rotulo(RotulosFiltro.referente) + QLatin1Char(' ') + f.referente + brancos(85);
    else
        linha2 += QLatin1Char(' ') + rotulo(RotulosFiltro.referente);

    QString linha3;
    // The reverse of the payer: a filled city gets a leading blank only in Portuguese. An empty
    // city is padded with 136 blanks.
    if (!f.cidade.isEmpty())
        linha3 = (portugues ? QStringLiteral(" ") : QString()) + rotulo(RotulosFiltro.cidade) + QLatin1Char(' ') + f.cidade
                 + brancos(85);
    else
        linha3 = rotulo(RotulosFiltro.cidade) + brancos(136);
    if (!f.emitente.isEmpty())
        linha3 += QLatin1Char(' ') + rotulo(RotulosFiltro.emitente) + QLatin1Char(' ') + f.emitente;
    else
        linha3 += QLatin1Char(' ') + rotulo(RotulosFiltro.emitente);

    return {linha1, linha2, linha3};
}

} // namespace RelacaoRecibos
