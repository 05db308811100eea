// The account balances' query against the bare driver summing the same
// entries, on generated entries (EntryGenerator, nine accounts over ten
// years), every account.
//
//   bench_saldocontas [rows] [database]   (default 1000000; the database
//                                         file is made when missing and
//                                         kept for the next run; the same
//                                         book as bench_consultaperiodo)
//
// For the movement and the effective date basis, each at a limit date
// inside the data (31/12/2019) and after it (31/12/2030): the query run into
// the result set, its totals and every cell of the grid's model read,
// against a bare GROUP BY of the same credit and debit sums per account
// (prepared, forward-only, every value read by index). Each as the first
// call in a fresh process (median of three pairs of processes) and the best
// of five in this process, as ratios. The program runs itself for the
// fresh-process figures:
//   bench_saldocontas --first <bare|ours> <case> <database>
// It exits with 1 when the two sides disagree (the accounts, the credit and
// debit totals) or when a ratio is over 1.5.
#include "bench/mediana.h"
#include "bench/bancobench.h"
#include "core/money.h"
#include "core/dmprincipal.h"
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"
#include "summaries/saldocontas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const double Alvo = 1.5;
const int Casos = 4;

bool porMovimento(int caso) { return caso < 2; }
QDate limite(int caso) { return caso % 2 == 0 ? QDate(2019, 12, 31) : QDate(2030, 12, 31); }
const char *nome(int caso)
{
    static const char *const nomes[Casos] = {"movement, inside", "movement, after", "effective, inside",
                                             "effective, after"};
    return nomes[caso];
}

// What a side answered: the accounts and the credit and debit totals.
struct Resposta
{
    int contas = 0;
    qint64 creditos = 0, debitos = 0;
    bool operator==(const Resposta &o) const
    {
        return contas == o.contas && creditos == o.creditos && debitos == o.debitos;
    }
};

double crua(const QSqlDatabase &db, int caso, qint64 *sink, Resposta *resposta = nullptr)
{
    QElapsedTimer t;
    t.start();
    const QString data = porMovimento(caso) ? QStringLiteral("MOV_DATMOV > '1900/01/10' and MOV_DATMOV")
                                            : QStringLiteral("MOV_DATEFE");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(QStringLiteral("select MOV_CODCON, sum(case MOV_DEBCRE when 'C' then MOV_VALREA else 0 end), "
                                  "sum(case MOV_DEBCRE when 'D' then MOV_VALREA else 0 end) from MOVIMENTO "
                                  "where MOV_CODCON >= ? and MOV_CODCON <= ? and ")
                   + data + QStringLiteral(" <= ? group by MOV_CODCON")))
        std::printf("prepare failed: %s\n", qPrintable(q.lastError().text()));
    q.bindValue(0, 1);
    q.bindValue(1, 9);
    q.bindValue(2, limite(caso));
    if (!q.exec())
        std::printf("bare failed: %s\n", qPrintable(q.lastError().text()));
    Resposta r;
    while (q.next()) {
        for (int c = 0; c < 3; ++c)
            *sink += q.value(c).isNull() ? 0 : 1;
        ++r.contas;
        r.creditos += Money::fromSqlValue(q.value(1)).value_or(Money()).cents();
        r.debitos += Money::fromSqlValue(q.value(2)).value_or(Money()).cents();
    }
    const double ms = MsDesde(t);
    if (resposta)
        *resposta = r;
    return ms;
}

double nossa(TdmPrincipal *dm, int caso, qint64 *sink, Resposta *resposta = nullptr)
{
    QElapsedTimer t;
    t.start();
    FiltroSaldoContas f;
    f.contaInicial = 1;
    f.contaFinal = 9;
    f.dataLimite = limite(caso);
    f.porDataMovimento = porMovimento(caso);
    f.valorRealizado = true;
    const ResultadoSaldoContas r = ConsultaSaldoContas(dm->cds_SaldoContas, f);
    if (!r.ok)
        std::printf("query failed: %s\n", qPrintable(r.erro));
    DataSetModel modelo(dm->cds_SaldoContas);
    modelo.setColumns({QStringLiteral("CONTA"), QStringLiteral("DESCRI"), QStringLiteral("DEBITO"),
                       QStringLiteral("CREDITO"), QStringLiteral("SALDO")});
    for (int l = 0; l < modelo.rowCount(); ++l)
        for (int c = 0; c < modelo.columnCount(); ++c)
            *sink += modelo.data(modelo.index(l, c)).toString().size();
    *sink += r.totais.saldo().cents() != 0;
    const double ms = MsDesde(t);
    if (resposta)
        *resposta = {modelo.rowCount(), r.totais.credito.cents(), r.totais.debito.cents()};
    return ms;
}

// One case as the first call of a fresh process (the data module started
// untimed): one figure.
int primeira(const QString &lado, int caso, const QString &path)
{
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return 1;
    qint64 sink = 0;
    const double ms = lado == QLatin1String("bare") ? crua(dm->database(), caso, &sink) : nossa(dm.get(), caso, &sink);
    std::printf("%.3f\n", ms + (sink < 0 ? 1 : 0));
    return 0;
}

double filho(const QString &lado, int caso, const QString &path)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--first"), lado, QString::number(caso), path});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().split('\n').last().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("--first"))
        return primeira(args.at(2), args.at(3).toInt(), args.at(4));
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 1000000;
    const QString arquivo =
        QFileInfo(args.size() > 2 ? args.at(2) : QStringLiteral("/tmp/krv-bench-%1/MOVIMENTOCAIXA.FDB").arg(linhas))
            .absoluteFilePath();
    if (!GaranteBancoBench(arquivo, linhas))
        return 1;
    std::vector<std::vector<double>> primeirasCruas(Casos), primeirasNossas(Casos);
    for (int k = 0; k < 3; ++k)
        for (int caso = 0; caso < Casos; ++caso) {
            primeirasCruas[size_t(caso)].push_back(filho(QStringLiteral("bare"), caso, arquivo));
            primeirasNossas[size_t(caso)].push_back(filho(QStringLiteral("ours"), caso, arquivo));
        }
    auto dm = IniciaModuloBench(arquivo);
    if (!dm)
        return 1;
    std::vector<double> melhorCrua(Casos, 1e18), melhorNossa(Casos, 1e18);
    qint64 sink = 0;
    for (int k = 0; k < 5; ++k)
        for (int caso = 0; caso < Casos; ++caso) {
            Resposta c, n;
            melhorCrua[size_t(caso)] = std::min(melhorCrua[size_t(caso)], crua(dm->database(), caso, &sink, &c));
            melhorNossa[size_t(caso)] = std::min(melhorNossa[size_t(caso)], nossa(dm.get(), caso, &sink, &n));
            // Both sides found the same accounts and sums, or no ratio.
            if (!(n == c)) {
                std::printf("%s: ours %d accounts, credits %lld, debits %lld; bare %d, %lld, %lld: the sides "
                            "disagree\n",
                            nome(caso), n.contas, n.creditos, n.debitos, c.contas, c.creditos, c.debitos);
                return 1;
            }
        }
    std::printf("%d accounts in the last result\n", dm->cds_SaldoContas->recordCount());
    bool ok = true;
    for (int caso = 0; caso < Casos; ++caso) {
        const double pn = Mediana(primeirasNossas[size_t(caso)]), pc = Mediana(primeirasCruas[size_t(caso)]);
        const double rp = pn / pc, rb = melhorNossa[size_t(caso)] / melhorCrua[size_t(caso)];
        const bool bom = rp <= Alvo && rb <= Alvo;
        ok = ok && bom;
        std::printf("%-18s first %8.1f / %8.1f ms = %5.2fx   best %8.1f / %8.1f ms = %5.2fx   target <= %.1fx %s\n",
                    nome(caso), pn, pc, rp, melhorNossa[size_t(caso)], melhorCrua[size_t(caso)], rb, Alvo,
                    bom ? "ok" : "MISSED");
    }
    std::fflush(stdout);
    return ok && sink >= 0 ? 0 : 1;
}
