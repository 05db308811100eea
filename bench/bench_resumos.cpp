// The eighteen summaries against the bare driver summing the same entries,
// on generated entries (EntryGenerator, nine accounts over ten years).
//
//   bench_resumos [database] [kinds...]
//                              (default /tmp/krv-bench-1000000/MOVIMENTOCAIXA.FDB,
//                              made with a million entries when missing and
//                              kept; the same book as bench_consultaperiodo;
//                              every kind unless some are named)
//
// The last run's filter: the year 2024, every account, movement date,
// realised values; once without words and once with a word in each of
// "Contendo", "Ou" and "Exceto". For each kind: the summary built, opened,
// positioned and read into the summary state (AbreResumoNaConsulta),
// against a bare GROUP BY of the same sums over the same entries (prepared,
// forward-only, every column read by index; the words compared as the
// program compares them, description and word as UTF-8 text). Before a
// kind's ratio is printed both sides must agree: the same rows where the
// kind groups, and each sum the bare statement checks equal to one of the
// summary's column totals; otherwise the bench stops with 1. Each as the first call in a
// fresh process (median of three pairs of processes, taking turns) and the
// best of five in this process. The program runs itself for the
// fresh-process figures:
//   bench_resumos --first <bare|ours> <words 0|1> <kind> <database>
// It exits with 1 when a ratio is over 1.5.
#include "bench/mediana.h"
#include "bench/bancobench.h"
#include "core/dmprincipal.h"
#include "core/money.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/montadorsql.h"
#include "platform/clientdataset.h"
#include "summaries/resumos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QDate Inicio(2024, 1, 1);
const QDate Fim(2024, 12, 31);
const double Alvo = 1.5;
const char *const Contendo = "MERCADO";
const char *const Ou = "LUZ";
const char *const Exceto = "9";

ConsultaAtual::Filtro filtro(bool comPalavras)
{
    ConsultaAtual::Filtro f;
    f.contaInicial = QStringLiteral("1");
    f.contaFinal = QStringLiteral("9");
    f.todasContas = true;
    f.dataInicial = Inicio;
    f.dataFinal = Fim;
    f.contendo = f.ou = f.exceto = QStringList(4);
    if (comPalavras) {
        f.contendo[0] = QLatin1String(Contendo);
        f.ou[0] = QLatin1String(Ou);
        f.exceto[0] = QLatin1String(Exceto);
    }
    return f;
}

// --- the bare statements -------------------------------------------------------

struct Crua
{
    QString sql;
    QList<QVariant> valores;
    int somas = 0;       // the sums, the statement's last columns
    int conferidas = 0;  // the first of them that the summary shows too
    bool agrupada = false;
};

// The filter's entries on one date column, its values appended.
QString condicao(const char *data, bool comPalavras, QList<QVariant> &v)
{
    const QString d = QLatin1String(data);
    QString s = QStringLiteral("(%1 between ? and ? ").arg(d);
    v << Inicio << Fim;
    if (comPalavras) {
        // The words compared as the program compares them: the description
        // and the word both as UTF-8 text.
        const QString descricao = QStringLiteral(KRV_DESCRICAO_COMPARAVEL);
        const QString palavra = QStringLiteral("cast(? as varchar(8191) character set UTF8)");
        s += QStringLiteral("and %2 like %3 or (MOV_CODCON between 1 and 9 and %1 between ? and ? "
                            "and %2 like %3)) and %2 not like %3")
                 .arg(d, descricao, palavra);
        v << QStringLiteral("%%1%").arg(QLatin1String(Contendo)) << Inicio << Fim
          << QStringLiteral("%%1%").arg(QLatin1String(Ou)) << QStringLiteral("%%1%").arg(QLatin1String(Exceto));
    } else {
        s += QLatin1Char(')');
    }
    return s;
}

Crua sqlCrua(int tipo, bool comPalavras)
{
    const QString c = QStringLiteral("sum(case MOV_DEBCRE when 'C' then MOV_VALREA end)");
    const QString d = QStringLiteral("sum(case MOV_DEBCRE when 'D' then MOV_VALREA end)");
    const QString saldo = QStringLiteral("case MOV_DEBCRE when 'C' then %1 when 'D' then -%1 else 0 end");
    const QString s = QStringLiteral("sum(") + saldo.arg(QStringLiteral("MOV_VALREA")) + QLatin1Char(')');
    const QString tres = c + QStringLiteral(", ") + d + QStringLiteral(", ") + s;
    const QString total = QStringLiteral(", sum(MOV_VALREA)");
    const QString pr = QStringLiteral("sum(") + saldo.arg(QStringLiteral("MOV_VALPRE")) + QStringLiteral("), ") + s;
    const QString quatro = QStringLiteral(
        "sum(case when MOV_DEBCRE = 'D' and MOV_BAIXADO = 'N' then MOV_VALREA else 0 end), "
        "sum(case when MOV_DEBCRE = 'C' and MOV_BAIXADO = 'N' then MOV_VALREA else 0 end), "
        "sum(case when MOV_DEBCRE = 'D' and MOV_BAIXADO = 'S' then MOV_VALREA else 0 end), "
        "sum(case when MOV_DEBCRE = 'C' and MOV_BAIXADO = 'S' then MOV_VALREA else 0 end)");
    const QString cat = QStringLiteral(" inner join CATEGORIA on MOV_CODCAT = CAT_CODIGO");
    const QString sub = QStringLiteral(" inner join SUBCATEGORIA on MOV_SUBCAT = SUB_CODIGO");
    const QString con = QStringLiteral(" inner join CONTA on MOV_CODCON = CON_CODIGO");
    const QString ano = QStringLiteral("extract(year from MOV_DATMOV)");
    const QString mes = ano + QStringLiteral(", extract(month from MOV_DATMOV)");

    Crua r;
    if (tipo == 7 || tipo == 16) {
        // Both dates' balances of every entry the filter takes.
        const QString mov = condicao("MOV_DATMOV", comPalavras, r.valores);
        const QString efe = condicao("MOV_DATEFE", comPalavras, r.valores);
        const QString soma = QStringLiteral("sum(case when %1 then ") + saldo.arg(QStringLiteral("MOV_VALREA"))
                             + QStringLiteral(" end)");
        r.sql = QStringLiteral("select ") + (tipo == 16 ? QStringLiteral("MOV_CODCON, ") : QString())
                + soma.arg(mov) + QStringLiteral(", ") + soma.arg(efe) + QStringLiteral(" from MOVIMENTO");
        if (tipo == 16)
            r.sql += QStringLiteral(" group by MOV_CODCON");
        r.somas = r.conferidas = 2;
        r.agrupada = tipo == 16;
        return r;
    }
    QString grupo, colunas = tres, juntas = cat + sub;
    switch (tipo) {
    case 1: grupo = QStringLiteral("MOV_DATMOV"); break;
    case 2: grupo = mes; break;
    case 3: grupo = ano; break;
    case 4: grupo = QStringLiteral("MOV_SUBCAT, SUB_NOME"); colunas += total; break;
    case 5: grupo = QStringLiteral("MOV_CODCAT, CAT_NOME"); colunas += total; break;
    case 6: break;
    case 8: colunas = pr; juntas = cat; break;
    case 9: colunas = quatro; juntas = cat; break;
    case 10: grupo = QStringLiteral("MOV_CODCON, MOV_DATMOV"); break;
    case 11: grupo = QStringLiteral("MOV_CODCON, ") + mes; break;
    case 12: grupo = QStringLiteral("MOV_CODCON, ") + ano; break;
    case 13: grupo = QStringLiteral("MOV_CODCON, MOV_SUBCAT, SUB_NOME"); colunas += total; break;
    case 14: grupo = QStringLiteral("MOV_CODCON, MOV_CODCAT, CAT_NOME"); colunas += total; break;
    case 15: grupo = QStringLiteral("MOV_CODCON, CON_NOME"); colunas += total; juntas += con; break;
    case 17: grupo = QStringLiteral("MOV_CODCON, CON_NOME"); colunas = pr; juntas = cat + con; break;
    case 18: grupo = QStringLiteral("MOV_CODCON, CON_NOME"); colunas = quatro; juntas = cat + con; break;
    default: break;
    }
    r.sql = QStringLiteral("select ") + (grupo.isEmpty() ? QString() : grupo + QStringLiteral(", ")) + colunas
            + QStringLiteral(" from MOVIMENTO") + juntas + QStringLiteral(" where ")
            + condicao("MOV_DATMOV", comPalavras, r.valores);
    if (!grupo.isEmpty())
        r.sql += QStringLiteral(" group by ") + grupo;
    r.somas = int(colunas.count(QStringLiteral("sum(")));
    // The credits and debits; the planned and realised balances; the four
    // sums of posted and not posted.
    r.conferidas = colunas == pr ? 2 : colunas == quatro ? 4 : 2;
    r.agrupada = !grupo.isEmpty();
    return r;
}

// What a side answered: its rows (when the kind groups) and the sums both
// sides show, as absolute cents (the summary may show a debit negative).
struct Resposta
{
    int linhas = -1;
    std::vector<qint64> somas;
};


double crua(const QSqlDatabase &db, int tipo, bool comPalavras, qint64 *sink, Resposta *resposta = nullptr)
{
    const Crua c = sqlCrua(tipo, comPalavras);
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(c.sql))
        std::printf("prepare failed: %s\n", qPrintable(q.lastError().text()));
    for (int i = 0; i < c.valores.size(); ++i)
        q.bindValue(i, c.valores.at(i));
    if (!q.exec())
        std::printf("bare failed: %s\n", qPrintable(q.lastError().text()));
    const int n = q.record().count();
    Resposta r;
    r.linhas = 0;
    std::vector<qint64> somas(size_t(c.conferidas), 0);
    while (q.next()) {
        for (int k = 0; k < n; ++k)
            *sink += q.value(k).isNull() ? 0 : 1;
        for (int k = 0; k < c.conferidas; ++k) {
            // Summed with their signs, each row's sum read as it stands.
            const QVariant v = q.value(n - c.somas + k);
            somas[size_t(k)] += v.isNull() ? 0 : Money::fromSqlValue(v).value_or(Money()).cents();
        }
        ++r.linhas;
    }
    const double ms = MsDesde(t);
    for (qint64 v : somas)
        r.somas.push_back(v < 0 ? -v : v);
    if (!c.agrupada)
        r.linhas = -1;
    if (resposta)
        *resposta = std::move(r);
    return ms;
}

// The summary's answer: its rows and the absolute total of each money
// column it shows.
Resposta respostaNossa(const EstadoResumo &e, bool agrupada)
{
    Resposta r;
    r.linhas = agrupada ? int(e.linhas.size()) : -1;
    qint64 t[5] = {};
    for (const LinhaResumo &l : e.linhas) {
        const std::optional<Money> *c[5] = {&l.DEBITO, &l.CREDITO, &l.SALDO, &l.SALDOMOV, &l.SALDOEFE};
        for (int k = 0; k < 5; ++k)
            if (c[k]->has_value())
                t[k] += (*c[k])->cents();
    }
    for (qint64 v : t)
        r.somas.push_back(v < 0 ? -v : v);
    return r;
}

// The same entries behind both: the same rows, and every sum the bare side
// checks is one of the summary's column totals.
bool mesmaResposta(int tipo, const Resposta &nossa, const Resposta &crua)
{
    bool igual = nossa.linhas == crua.linhas;
    for (qint64 v : crua.somas)
        igual = igual && std::find(nossa.somas.begin(), nossa.somas.end(), v) != nossa.somas.end();
    if (!igual) {
        QStringList n, c;
        for (qint64 v : nossa.somas)
            n << QString::number(v);
        for (qint64 v : crua.somas)
            c << QString::number(v);
        std::printf("kind %d: ours %d rows, sums %s; bare %d rows, sums %s: the sides disagree\n", tipo, nossa.linhas,
                    qPrintable(n.join(u' ')), crua.linhas, qPrintable(c.join(u' ')));
    }
    return igual;
}

// --- ours ------------------------------------------------------------------------

// The current query of a run on the filter: its filter and a listing of one
// entry of mid-year (the summaries read only its current row's date).
struct Nossa
{
    TdmPrincipal *dm;
    ConsultaAtual consulta;
    std::unique_ptr<ClientDataSet> listagem;

    bool prepara(bool comPalavras)
    {
        listagem = std::make_unique<ClientDataSet>(QStringLiteral("ListagemBench"));
        listagem->setConnectionName(dm->cds_Resumos->connectionName());
        listagem->setCommandText(QStringLiteral("select first 1 MOV_SEQUE, MOV_DATMOV, MOV_DATEFE from MOVIMENTO "
                                                "where MOV_DATMOV = '2024-06-15'"));
        if (!listagem->open() || listagem->isEmpty()) {
            std::printf("listing failed: %s\n", qPrintable(listagem->lastError()));
            return false;
        }
        consulta.listagem = listagem.get();
        consulta.filtroConsultado = filtro(comPalavras);
        return true;
    }
    double abre(int tipo, qint64 *sink)
    {
        QElapsedTimer t;
        t.start();
        QString erro;
        if (!AbreResumoNaConsulta(*dm, consulta, tipo, erro))
            std::printf("kind %d failed: %s\n", tipo, qPrintable(erro));
        *sink += consulta.resumo.linhas.size();
        return MsDesde(t);
    }
    Resposta resposta(int tipo, bool comPalavras) const
    {
        return respostaNossa(consulta.resumo, sqlCrua(tipo, comPalavras).agrupada);
    }
};

// The first call of one kind, in this process.
int primeira(const QString &lado, bool comPalavras, int tipo, const QString &path)
{
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return 1;
    qint64 sink = 0;
    double ms;
    if (lado == QLatin1String("bare")) {
        ms = crua(dm->database(), tipo, comPalavras, &sink);
    } else {
        Nossa n{dm.get(), {}, {}};
        if (!n.prepara(comPalavras))
            return 1;
        ms = n.abre(tipo, &sink);
    }
    std::printf("%.3f\n", ms + (sink < 0 ? 1 : 0));
    return 0;
}

double filho(const QString &lado, bool comPalavras, int tipo, const QString &path)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--first"), lado, comPalavras ? QStringLiteral("1") : QStringLiteral("0"),
             QString::number(tipo), path});
    p.waitForFinished(-1);
    const QList<QByteArray> linhas = p.readAllStandardOutput().trimmed().split('\n');
    return linhas.last().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    if (args.size() == 6 && args.at(1) == QLatin1String("--first"))
        return primeira(args.at(2), args.at(3) == QLatin1String("1"), args.at(4).toInt(), args.at(5));
    const QString arquivo =
        QFileInfo(args.size() > 1 ? args.at(1) : QStringLiteral("/tmp/krv-bench-1000000/MOVIMENTOCAIXA.FDB"))
            .absoluteFilePath();
    if (!GaranteBancoBench(arquivo, 1000000))
        return 1;
    std::vector<int> tipos;
    for (int i = 2; i < args.size(); ++i)
        if (const int t = args.at(i).toInt(); t >= 1 && t <= 18)
            tipos.push_back(t);
    if (tipos.empty())
        for (int t = 1; t <= 18; ++t)
            tipos.push_back(t);

    // The fresh processes first: the embedded engine keeps the file to the
    // process that has it open.
    double primeirasCruas[2][19] = {}, primeirasNossas[2][19] = {};
    for (int palavras = 0; palavras < 2; ++palavras)
        for (int tipo : tipos) {
            std::vector<double> c, o;
            for (int k = 0; k < 3; ++k) {
                c.push_back(filho(QStringLiteral("bare"), palavras, tipo, arquivo));
                o.push_back(filho(QStringLiteral("ours"), palavras, tipo, arquivo));
            }
            primeirasCruas[palavras][tipo] = Mediana(c);
            primeirasNossas[palavras][tipo] = Mediana(o);
        }

    auto dm = IniciaModuloBench(arquivo);
    if (!dm)
        return 1;
    bool ok = true;
    qint64 sink = 0;
    for (int palavras = 0; palavras < 2; ++palavras) {
        std::printf("%s\n", palavras ? "words: Contendo MERCADO, Ou LUZ, Exceto 9" : "no words");
        Nossa n{dm.get(), {}, {}};
        if (!n.prepara(palavras))
            return 1;
        for (int tipo : tipos) {
            double melhorCrua = 1e18, melhorNossa = 1e18;
            bool igual = true;
            for (int k = 0; k < 5; ++k) {
                Resposta rc;
                melhorCrua = std::min(melhorCrua, crua(dm->database(), tipo, palavras, &sink, &rc));
                melhorNossa = std::min(melhorNossa, n.abre(tipo, &sink));
                igual = igual && mesmaResposta(tipo, n.resposta(tipo, palavras), rc);
            }
            if (!igual)
                return 1;
            const double pn = primeirasNossas[palavras][tipo], pc = primeirasCruas[palavras][tipo];
            const double rp = pn / pc, rb = melhorNossa / melhorCrua;
            const bool bom = rp <= Alvo && rb <= Alvo;
            ok = ok && bom;
            std::printf("kind %2d %5d rows  first %8.1f / %8.1f ms = %5.2fx   best %8.1f / %8.1f ms = %5.2fx   "
                        "target <= %.1fx %s\n",
                        tipo, int(n.consulta.resumo.linhas.size()), pn, pc, rp, melhorNossa, melhorCrua, rb, Alvo,
                        bom ? "ok" : "MISSED");
            std::fflush(stdout);
        }
    }
    return ok && sink >= 0 ? 0 : 1;
}
