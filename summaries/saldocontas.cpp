/*
 * Builds and runs the account-balance query up to a limit date, checks the account range before
 * it, picks the grid's next sort and its caption on a title click, and copies the opened result
 * set into plain rows for the chart, report and spreadsheet. ConsultaSaldoContas resets the set,
 * binds the range and date, opens it and totals it through SomaSaldoContas. LinhasSaldoContas and
 * InstantaneoSaldoContasAtual later read the same set by field name. Captions and titles are
 * joined from SaldoContasTexts rows in the requested language.
 */
#include "summaries/saldocontas.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "platform/clientdataset.h"
#include "summaries/saldocontastexts.h"

using namespace SaldoContasTexts;

// --- the query ----------------------------------------------------------------

QString SqlSaldoContas(bool porDataMovimento, bool valorRealizado)
{
    // The entries are summed per account first and the names joined to the
    // few sums afterwards: grouping a million joined rows by code and name
    // costs twice as much for the same rows. The balance is the group's
    // credits less its debits, exact as both are.
    const QString v = valorRealizado ? QStringLiteral("MOV_VALREA") : QStringLiteral("MOV_VALPRE");
    // The template takes the debit/credit letter and the value column, so one text yields both
    // sums, each over the same column v.
    const QString soma = QStringLiteral("sum(CASE MOVIMENTO.MOV_DEBCRE when %1 then MOVIMENTO.%2 ELSE 0 end)");
    QString sql = QStringLiteral("select S.CONTA, CONTA.CON_NOME as DESCRI, "
                                 "cast(S.CREDITO as numeric(14,2)) as CREDITO, "
                                 "cast(S.DEBITO as numeric(14,2)) as DEBITO, "
                                 "cast(S.CREDITO - S.DEBITO as numeric(14,2)) as SALDO "
                                 "from (select MOVIMENTO.MOV_CODCON as CONTA, ");
    sql += soma.arg(QStringLiteral("'C'"), v) + QStringLiteral(" as CREDITO, ");
    sql += soma.arg(QStringLiteral("'D'"), v) + QStringLiteral(" as DEBITO ");
    sql += QStringLiteral("from MOVIMENTO "
                          "where MOVIMENTO.MOV_CODCON >= :CONTAINI and MOVIMENTO.MOV_CODCON <= :CONTAFIM and ");
    // Each branch ends with its date column, which the next piece closes with "<= :LIMDAT"; only
    // the movement basis adds the early-date condition.
    sql += porDataMovimento
               ? QStringLiteral(" MOVIMENTO.MOV_DATMOV > '1900/01/10' and  MOVIMENTO.MOV_DATMOV ")
               : QStringLiteral("MOVIMENTO.MOV_DATEFE ");
    sql += QStringLiteral(" <= :LIMDAT group by MOVIMENTO.MOV_CODCON) S "
                          "inner join CONTA on S.CONTA = CONTA.CON_CODIGO order by S.CONTA");
    return sql;
}

TotaisSaldoContas SomaSaldoContas(const ClientDataSet *dados)
{
    TotaisSaldoContas t;
    // A null or closed set gives zero totals.
    if (!dados || !dados->isActive())
        return t;
    const int credito = dados->fieldIndex(QStringLiteral("CREDITO"));
    const int debito = dados->fieldIndex(QStringLiteral("DEBITO"));
    // Each value is read as a whole number and passed to Money::fromCents, so the set's amounts
    // are taken as counts of cents.
    qint64 c = 0, d = 0;
    for (int r = 0; r < dados->recordCount(); ++r) {
        c += dados->valueAt(r, credito).toLongLong();
        d += dados->valueAt(r, debito).toLongLong();
    }
    t.credito = Money::fromCents(c);
    t.debito = Money::fromCents(d);
    return t;
}

ResultadoSaldoContas ConsultaSaldoContas(ClientDataSet *dados, const FiltroSaldoContas &filtro)
{
    ResultadoSaldoContas r;
    // Closed before the statement and parameters are replaced; clearing the index lets the rows
    // walk in the statement's order by account.
    dados->close();
    dados->setIndexName(QString());
    dados->setCommandText(SqlSaldoContas(filtro.porDataMovimento, filtro.valorRealizado));
    // Drops parameters left by a previous statement before the three are bound.
    dados->clearParams();
    dados->setParam(QStringLiteral("CONTAINI"), filtro.contaInicial);
    dados->setParam(QStringLiteral("CONTAFIM"), filtro.contaFinal);
    dados->setParam(QStringLiteral("LIMDAT"), filtro.dataLimite);
    // On failure ok turns false, erro holds the set's last error and the totals stay zero.
    if (!dados->open()) {
        r.ok = false;
        r.erro = dados->lastError();
        return r;
    }
    r.totais = SomaSaldoContas(dados);
    return r;
}

// --- the range ---------------------------------------------------------------------

FaixaSaldoVerificada VerificaFaixaSaldoContas(FaixaCodigos &faixa)
{
    FaixaSaldoVerificada v;
    // inteiro keeps a text only when CodigoInteiro32 parses it, else gives an empty one; ateZero
    // compares text, so empty, "0" and any text sorting before "0", such as "-3", count as at
    // zero, while "00" does not.
    const auto inteiro = [](const QString &t, int *valor) { return CodigoInteiro32(t, valor) ? t : QString(); };
    const auto ateZero = [](const QString &t) { return !(t > QLatin1String("0")); };
    int inicial = 0, final = 0;
    QString textoFinal = inteiro(faixa.final, &final);
    const QString textoInicial = inteiro(faixa.inicial, &inicial);
    // The final falls back before the initial is checked: final "" and initial "15" become the
    // range 15 to 15, and faixa.final is rewritten to "15".
    if (ateZero(textoFinal)) {
        faixa.final = faixa.inicial;
        textoFinal = textoInicial;
        final = inicial;
    }
    if (ateZero(textoInicial)) {
        v.resultado = ChecagemFaixaSaldo::ContaInicialInvalida;
        return v;
    }
    // Compared as integers, so initial "9" and final "10" pass, though "10" sorts before "9" as
    // text.
    if (final < inicial) {
        v.resultado = ChecagemFaixaSaldo::ContaInicialMaior;
        return v;
    }
    v.inicial = inicial;
    v.final = final;
    return v;
}

// --- the grid's order ---------------------------------------------------------------------

const char *const CamposSaldoContas[5] = {"CONTA", "DESCRI", "DEBITO", "CREDITO", "SALDO"};

OrdemSaldoContas ProximaOrdemSaldoContas(const QString &ordemCadastro, const QString &indiceAtual,
                                         const QString &campo)
{
    OrdemSaldoContas o;
    // Example: under order "CONTA_ASC", a click on CONTA gives "CONTA_DESC" and a click on SALDO
    // gives "SALDO_ASC". Under any other order, an index "saldo_asc" (case ignored) and a click on
    // SALDO give "SALDO_DESC", and a click on another column gives its _ASC.
    if (ordemCadastro == QLatin1String("CONTA_ASC"))
        o.descendente = campo == QLatin1String("CONTA");
    else
        o.descendente = indiceAtual.compare(campo + QLatin1String("_ASC"), Qt::CaseInsensitive) == 0;
    o.indice = campo + (o.descendente ? QLatin1String("_DESC") : QLatin1String("_ASC"));
    return o;
}

QString LegendaOrdemSaldoContas(const QString &titulo, const QString &idioma)
{
    // True when the title contains any listed word; the match is case-sensitive.
    const auto tem = [&titulo](std::initializer_list<const char *> palavras) {
        for (const char *p : palavras)
            if (titulo.contains(QLatin1String(p)))
                return true;
        return false;
    };
    int coluna = -1;
    // The first matching test decides the column, numbered as in CamposSaldoContas: "DIT" finds
    // the credit titles (CRÉDITO, CREDIT, CRÉDIT) and "BIT" the debit ones, so a title that loses
    // these pieces leaves the caption empty.
    if (tem({"CONTA", "ACCOUNT", "CUENTA", "COMPTE", "CONTO"}))
        coluna = 0;
    else if (tem({"DESCRI"}))
        coluna = 1;
    else if (tem({"DIT"}))
        coluna = 3;
    else if (tem({"BIT"}))
        coluna = 2;
    else if (tem({"SALDO", "BALANCE", "SOLDE"}))
        coluna = 4;
    if (coluna < 0)
        return QString();
    // '>' is tried before '<'. A title "SALDO >" gives OrdemCrescente[4] in the language; a title
    // with neither marker gives an empty caption.
    if (titulo.contains(QLatin1Char('>')))
        return TextoNoIdioma(OrdemCrescente[coluna], idioma);
    if (titulo.contains(QLatin1Char('<')))
        return TextoNoIdioma(OrdemDecrescente[coluna], idioma);
    return QString();
}

QString LegendaOrdemInicialSaldoContas(const QString &idioma)
{
    return TextoNoIdioma(OrdemCrescente[0], idioma);
}

// --- the snapshot ------------------------------------------------------------------------

QList<LinhaSaldoConta> LinhasSaldoContas(const ClientDataSet *dados)
{
    QList<LinhaSaldoConta> linhas;
    if (!dados || !dados->isActive())
        return linhas;
    const int conta = dados->fieldIndex(QStringLiteral("CONTA"));
    const int descri = dados->fieldIndex(QStringLiteral("DESCRI"));
    const int credito = dados->fieldIndex(QStringLiteral("CREDITO"));
    const int debito = dados->fieldIndex(QStringLiteral("DEBITO"));
    const int saldo = dados->fieldIndex(QStringLiteral("SALDO"));
    linhas.reserve(dados->recordCount());
    for (int r = 0; r < dados->recordCount(); ++r) {
        LinhaSaldoConta l;
        l.conta = dados->valueAt(r, conta).toInt();
        // The description comes trimmed of surrounding blanks.
        l.descricao = dados->valueAt(r, descri).toString().trimmed();
        l.credito = Money::fromCents(dados->valueAt(r, credito).toLongLong());
        l.debito = Money::fromCents(dados->valueAt(r, debito).toLongLong());
        l.saldo = Money::fromCents(dados->valueAt(r, saldo).toLongLong());
        linhas.append(l);
    }
    return linhas;
}

InstantaneoSaldoContas InstantaneoSaldoContasAtual(const ClientDataSet *dados, const ConsultaSaldoFeita &consulta,
                                                   const QString &ordem, const TotaisSaldoContas &totais,
                                                   DestinoSaldoContas destino)
{
    InstantaneoSaldoContas s;
    s.idioma = IdiomaAtual;
    s.consulta = consulta;
    s.linhas = LinhasSaldoContas(dados);
    s.ordem = ordem;
    s.totais = totais;
    // The chart gets neither header nor images; the report takes logo and footer, the spreadsheet
    // its image. Without a data module only language, query, rows, order and totals are filled.
    if (dmPrincipal && destino != DestinoSaldoContas::Grafico) {
        s.cabecalho = Parametros(dmPrincipal).cabecalho();
        if (destino == DestinoSaldoContas::Relatorio) {
            s.logo = dmPrincipal->RecuperaImagemParaRelatorio();
            s.rodape = dmPrincipal->RODAPERELATORIO();
        } else {
            s.imagemExcel = dmPrincipal->RecuperaImagemParaExcel();
        }
    }
    return s;
}

QString TextoDataLimite(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TituloGraficoSaldoContas(const ConsultaSaldoFeita &c, const QString &idioma)
{
    const auto t = [&idioma](const TextoIdiomas &x) { return TextoNoIdioma(x, idioma); };
    // Example in English: "100" and "100" give "100"; "100" and "200" give "100 to 200". The
    // edits' texts are used as typed.
    const QString faixa = c.contaInicial == c.contaFinal ? c.contaInicial
                                                         : c.contaInicial + t(GraficoJuncao) + c.contaFinal;
    // Every piece carries its own spaces and dashes, so the title is a plain join ending with the
    // date as dd/MM/yyyy.
    return t(GraficoTipo) + t(c.porDataMovimento ? GraficoDataMovimento : GraficoDataEfetivacao)
           + t(c.valorRealizado ? GraficoValorRealizado : GraficoValorPrevisto) + t(GraficoConta) + faixa
           + t(GraficoAte) + TextoDataLimite(c.dataLimite);
}

QString TituloGraficoPaginado(const QString &titulo, int pagina, int paginas, const QString &idioma)
{
    // Example in English: the title, then " - Page ", then "2/3".
    return titulo + TextoNoIdioma(SufixoPagina, idioma) + QString::number(pagina) + QLatin1Char('/')
           + QString::number(paginas);
}

QString TextoPaginaGrafico(int pagina, int paginas, const QString &idioma)
{
    return TextoNoIdioma(Pagina, idioma) + QString::number(pagina) + QLatin1Char('/') + QString::number(paginas);
}
