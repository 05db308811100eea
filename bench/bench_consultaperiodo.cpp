// The period query's listing run against the bare driver doing the same
// work, on generated entries (EntryGenerator, nine accounts over ten years).
//
//   bench_consultaperiodo [rows] [database]   (default 100000; the database
//                                             file is made when missing and
//                                             kept for the next run)
//
// Cases, each printed as the first call in a fresh process (median of three
// pairs of processes) and the best of five in this process, as ratios:
//   one account, one year / all accounts, one year: the previous balance
//   and the listing with its running balance, nothing to write back (the
//   balances stored by an untimed run), against the same two statements
//   with the same values prepared, forward-only, every column read by index;
//   the same first call on stale balances: every balance of the year made
//   to differ (untimed, in the child) so that the run stores them all, as
//   after any change of an earlier entry, against the same bare read;
//   write-back: every stored balance of the all-accounts year differing
//   (reset untimed), our run less the same run with nothing to write,
//   against a bare prepared UPDATE ... WHERE MOV_SEQUE = ? loop of the same
//   rows and values in one transaction.
//
// The program runs itself for the fresh-process figures:
//   bench_consultaperiodo --first <one|all> <bare|ours|stale> <database>
// With --ledger (after the rows, and the database when given) it compares
// with Debian's ledger instead (bench/install-ledger.sh installs it): the
// same entries as a journal, the same question; the row count and the last
// total must equal ours or the bench stops.
#include "bench/bancobench.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/money.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

const QDate Inicio(2020, 1, 1);
const QDate Fim(2020, 12, 31);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Instrucoes
{
    InstrucaoSql saldo, listagem;
};

Instrucoes instrucoes(bool todas)
{
    ConsultaAtual::Filtro f;
    f.contaInicial = f.contaFinal = QStringLiteral("3");
    f.dataInicial = Inicio;
    f.dataFinal = Fim;
    f.contendo = f.ou = f.exceto = QStringList(4);
    CodigosFiltro c;
    ChecaFiltro(f, QStringLiteral("P"), &c);
    Instrucoes i;
    i.saldo = MontaSqlSaldoAnterior(f, c, todas, false);
    i.listagem = MontaSqlConsulta(f, c, todas, QStringLiteral("P"));
    i.listagem.sql += OrdemSqlConsulta(true);
    return i;
}

// Ours: the previous balance and the listing run.
double nossa(TdmPrincipal *dm, const Instrucoes &i, ResultadoListagem *r = nullptr)
{
    QElapsedTimer t;
    t.start();
    const SaldoAnterior s = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, i.saldo);
    InstrucaoSql l = i.listagem;
    const ResultadoListagem res = ExecutaListagem(dm->cds_MovimentoConsulta, l, QString(), s.saldo(), true);
    const double ms = MsDesde(t);
    if (!res.ok || res.gravacaoRecusada)
        std::printf("run failed: %s %s\n", qPrintable(res.erro), qPrintable(res.motivo));
    if (r)
        *r = res;
    return ms;
}

void prepara(QSqlQuery &q, const InstrucaoSql &i)
{
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(i.sql))
        std::printf("prepare failed: %s\n", qPrintable(q.lastError().text()));
    for (const auto &[nome, v] : i.parametros)
        q.bindValue(QLatin1Char(':') + nome, v);
}

// Bare: the same two statements, every column read by index.
double crua(const QSqlDatabase &db, const Instrucoes &i, qint64 *sink)
{
    QElapsedTimer t;
    t.start();
    {
        QSqlQuery q(db);
        prepara(q, i.saldo);
        q.exec();
        while (q.next())
            *sink += q.value(0).isNull() ? 0 : 1;
    }
    QSqlQuery q(db);
    prepara(q, i.listagem);
    if (!q.exec())
        std::printf("bare failed: %s\n", qPrintable(q.lastError().text()));
    const int n = q.record().count();
    while (q.next())
        for (int c = 0; c < n; ++c)
            *sink += q.value(c).isNull() ? 0 : 1;
    return MsDesde(t);
}

// Every stored balance of the year differs from the listing's, as after
// any change of an earlier entry.
void envelheceSaldos(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("update MOVIMENTO set MOV_SALDO = -1 where MOV_DATMOV between '2020-01-01' and '2020-12-31'"));
}

int primeira(const QString &caso, const QString &lado, const QString &path)
{
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return 1;
    const Instrucoes i = instrucoes(caso == QLatin1String("all"));
    qint64 sink = 0;
    if (lado == QLatin1String("stale")) {
        // The balances made stale, untimed; then the run that stores them.
        envelheceSaldos(dm->database());
        ResultadoListagem r;
        const double ms = nossa(dm.get(), i, &r);
        std::printf("%d\n%.3f\n", r.alterados, ms);
        return 0;
    }
    const double ms = lado == QLatin1String("bare") ? crua(dm->database(), i, &sink) : nossa(dm.get(), i);
    std::printf("%.3f\n", ms + (sink < 0 ? 1 : 0));
    return 0;
}

double filho(const QString &caso, const QString &lado, const QString &path)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), caso, lado, path});
    p.waitForFinished(-1);
    const QList<QByteArray> linhas = p.readAllStandardOutput().trimmed().split('\n');
    return linhas.isEmpty() ? 0 : linhas.last().toDouble();
}

void caso(const QString &nome, const QString &path, double alvo, double alvoVelhos)
{
    const Instrucoes i = instrucoes(nome == QLatin1String("all"));
    ResultadoListagem r;
    {
        // Stores the balances, untimed; the file is then left to the
        // children (the engine opens it for one process at a time).
        auto dm = IniciaModuloBench(path);
        if (!dm)
            return;
        nossa(dm.get(), i, &r);
    }
    std::vector<double> primeirasNossas, primeirasCruas, primeirasVelhas;
    for (int k = 0; k < 3; ++k) {
        primeirasCruas.push_back(filho(nome, QStringLiteral("bare"), path));
        primeirasNossas.push_back(filho(nome, QStringLiteral("ours"), path));
        primeirasVelhas.push_back(filho(nome, QStringLiteral("stale"), path));
    }
    // The stale runs stored the balances again: the next ones find them.
    auto modulo = IniciaModuloBench(path);
    if (!modulo)
        return;
    TdmPrincipal *dm = modulo.get();
    double melhorNossa = 1e18, melhorCrua = 1e18;
    qint64 sink = 0;
    for (int k = 0; k < 5; ++k) {
        melhorCrua = std::min(melhorCrua, crua(dm->database(), i, &sink));
        ResultadoListagem rr;
        melhorNossa = std::min(melhorNossa, nossa(dm, i, &rr));
        if (rr.alterados != 0)
            std::printf("unexpected write-back of %d rows\n", rr.alterados);
    }
    const double rp = median(primeirasNossas) / median(primeirasCruas);
    const double rv = median(primeirasVelhas) / median(primeirasCruas);
    const double rb = melhorNossa / melhorCrua;
    std::printf("%-22s %7d rows  first %8.1f / %8.1f ms = %.2fx   best %8.1f / %8.1f ms = %.2fx   target <= %.1fx %s\n",
                qPrintable(nome == QLatin1String("all") ? QStringLiteral("all accounts, 2020")
                                                        : QStringLiteral("one account, 2020")),
                r.quantidade, median(primeirasNossas), median(primeirasCruas), rp, melhorNossa, melhorCrua, rb, alvo,
                rp <= alvo && rb <= alvo ? "ok" : "MISSED");
    std::printf("%-22s %7d rows  first on stale balances %8.1f / %8.1f ms = %.2fx   target <= %.1fx %s\n",
                "", r.quantidade, median(primeirasVelhas), median(primeirasCruas), rv, alvoVelhos,
                rv <= alvoVelhos ? "ok" : "MISSED");
    std::fflush(stdout);
}

void gravacao(TdmPrincipal *dm)
{
    const Instrucoes i = instrucoes(true);
    QSqlDatabase db = dm->database();
    const auto reinicia = [&db] { envelheceSaldos(db); };
    std::vector<double> nossas, cruas;
    for (int k = 0; k < 5; ++k) {
        reinicia();
        ResultadoListagem r;
        const double comGravacao = nossa(dm, i, &r);
        const double semGravacao = nossa(dm, i);
        nossas.push_back(comGravacao - semGravacao);
        // The same rows and values, bare: a prepared UPDATE loop.
        std::vector<std::pair<int, QString>> valores;
        ClientDataSet *d = dm->cds_MovimentoConsulta;
        const int fs = d->fieldIndex(QStringLiteral("MOV_SEQUE"));
        const int fb = d->fieldIndex(QStringLiteral("MOV_SALDO"));
        for (int row = 0; row < d->recordCount(); ++row)
            valores.push_back({d->valueAt(row, fs).toInt(),
                               Money::fromCents(d->valueAt(row, fb).toLongLong()).toDecimalText()});
        reinicia();
        QElapsedTimer t;
        t.start();
        db.transaction();
        {
            QSqlQuery u(db);
            u.prepare(QStringLiteral("update MOVIMENTO set MOV_SALDO = ? where MOV_SEQUE = ?"));
            for (const auto &[seq, saldo] : valores) {
                u.bindValue(0, saldo);
                u.bindValue(1, seq);
                u.exec();
            }
        }
        db.commit();
        cruas.push_back(MsDesde(t));
        if (k == 0)
            std::printf("write-back             %7d rows changed\n", r.alterados);
    }
    const double ratio = median(nossas) / median(cruas);
    std::printf("write-back (median)    ours %8.1f ms / bare UPDATE loop %8.1f ms = %.2fx   target <= 1.5x %s\n",
                median(nossas), median(cruas), ratio, ratio <= 1.5 ? "ok" : "MISSED");
}

// Debian's ledger (bench/install-ledger.sh) on the same entries as a
// journal, asked the same question: one account (or every account), 2020,
// every entry counted, the running balance from all entries before.
QString diario(TdmPrincipal *dm, const QString &path)
{
    const QString arquivo = QFileInfo(path).absolutePath() + QStringLiteral("/entries.ledger");
    if (QFile::exists(arquivo))
        return arquivo;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QSqlQuery q(dm->database());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.exec(QStringLiteral("select MOV_DATMOV, MOV_CODCON, MOV_DEBCRE, MOV_VALREA, MOV_SEQUE from MOVIMENTO "
                          "order by MOV_DATMOV, MOV_SEQUE"));
    QByteArray buffer;
    while (q.next()) {
        const qint64 c = Money::fromSqlValue(q.value(3)).value_or(Money()).cents();
        const qint64 assinado = q.value(2).toString().trimmed() == QLatin1String("C") ? c : -c;
        buffer += q.value(0).toDate().toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + " entry "
                  + QByteArray::number(q.value(4).toInt()) + "\n    Conta:" + QByteArray::number(q.value(1).toInt())
                  + "    " + Money::fromCents(assinado).toDecimalText().toLatin1() + "\n    Contrapartida\n\n";
        if (buffer.size() > (1 << 20)) {
            f.write(buffer);
            buffer.clear();
        }
    }
    f.write(buffer);
    return arquivo;
}

struct SaidaLedger
{
    double ms = 0;
    int linhas = 0;
    QString ultimoTotal;
};

SaidaLedger ledger(const QString &diario, const QString &conta)
{
    SaidaLedger s;
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("ledger"),
            {QStringLiteral("--args-only"), QStringLiteral("-f"), diario, QStringLiteral("register"), conta,
             QStringLiteral("--display"), QStringLiteral("date >= [2020/01/01] & date <= [2020/12/31]"),
             QStringLiteral("--empty"), QStringLiteral("--format"), QStringLiteral("%(scrub(display_total))\n")});
    p.waitForFinished(-1);
    const QList<QByteArray> linhas = p.readAllStandardOutput().split('\n');
    s.ms = MsDesde(t);
    for (const QByteArray &l : linhas)
        if (!l.trimmed().isEmpty()) {
            ++s.linhas;
            s.ultimoTotal = QString::fromLatin1(l.trimmed());
        }
    return s;
}

bool comparaLedger(const QString &path, bool todas, double alvo)
{
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return false;
    const QString arquivo = diario(dm.get(), path);
    const Instrucoes i = instrucoes(todas);
    ResultadoListagem r;
    nossa(dm.get(), i, &r);  // balances stored, untimed
    double melhorNossa = 1e18, melhorLedger = 1e18;
    SaidaLedger l;
    for (int k = 0; k < 3; ++k) {
        melhorNossa = std::min(melhorNossa, nossa(dm.get(), i, &r));
        l = ledger(arquivo, todas ? QStringLiteral("^Conta:") : QStringLiteral("^Conta:3$"));
        melhorLedger = std::min(melhorLedger, l.ms);
    }
    const QString nosso = Money::fromCents(r.saldoAtual).toDecimalText();
    if (l.linhas != r.quantidade || l.ultimoTotal != nosso) {
        std::printf("ledger disagrees: %d rows, last total %s; ours %d rows, %s\n", l.linhas,
                    qPrintable(l.ultimoTotal), r.quantidade, qPrintable(nosso));
        return false;
    }
    const double vezes = melhorLedger / melhorNossa;
    std::printf("ledger, %-14s %7d rows  ledger %8.1f ms / ours %8.1f ms = ours %.1fx faster   target >= %.0fx %s\n",
                todas ? "all accounts" : "one account", r.quantidade, melhorLedger, melhorNossa, vezes, alvo,
                vezes >= alvo ? "ok" : "MISSED");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("--first"))
        return primeira(args.at(2), args.at(3), args.at(4));
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 100000;
    const QString arquivo = QFileInfo(args.size() > 2 && !args.at(2).startsWith(QLatin1String("--")) ? args.at(2)
                                                      : QStringLiteral("/tmp/krv-bench-%1/MOVIMENTOCAIXA.FDB").arg(linhas))
                                .absoluteFilePath();
    if (!GaranteBancoBench(arquivo, linhas))
        return 1;
    std::printf("%d entries\n", linhas);
    if (args.contains(QStringLiteral("--ledger"))) {
        if (!comparaLedger(arquivo, false, 10) || !comparaLedger(arquivo, true, 5))
            return 1;
        return 0;
    }
    caso(QStringLiteral("one"), arquivo, 1.2, 2.0);
    caso(QStringLiteral("all"), arquivo, 1.5, 3.0);
    auto dm = IniciaModuloBench(arquivo);
    if (!dm)
        return 1;
    gravacao(dm.get());
    return 0;
}
