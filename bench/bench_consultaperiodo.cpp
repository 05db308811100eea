// The period query's listing run against the bare driver doing the same
// work, on generated entries (EntryGenerator, nine accounts over ten years).
//
//   bench_consultaperiodo [rows] [database]   (default 100000; the database
//                                             file is made when missing and
//                                             kept for the next run)
//
// Cases, each printed as the first call in a fresh process (median of three
// rounds of processes) and the best of five in this process, as ratios:
//   one account, one year / all accounts, one year: the previous balance
//   and the listing with its running balance, nothing to write back (the
//   balances stored by an untimed run), against the same two statements
//   with the same values prepared, forward-only, every column read by index;
//   the same first call on stale balances: every balance of the year made
//   to differ (untimed, in a process before) so that the run stores them all, as
//   after any change of an earlier entry, against the same bare read;
//   the first call after one amount edited in mid-year (untimed, a process
//   before): the run stores the balances that moved, about half the year;
//   the first call after the other listing ran (one account after all
//   accounts, all after one): the run stores its own balances of the rows
//   both list;
//   write-back: every stored balance of the all-accounts year differing
//   (reset untimed), our run less the same run with nothing to write,
//   against a bare prepared UPDATE loop of the same rows and values in one
//   transaction, each entry found as ours finds it (its number, movement
//   date, account and description).
// Before a ratio is printed the two sides must agree: the rows listed and
// the balance after the last (the bare side sums the credits and debits it
// read), the rows the write-back stored; otherwise the bench stops with 1.
//
// The program runs itself for the fresh-process figures:
//   bench_consultaperiodo --first <one|all> <bare|ours|reset|edit|stale|warm|sweep> <database>
// and makes a book for measuring by hand with
//   bench_consultaperiodo --make <rows> <database>
// Before each, a process of its own reads every row once, which collects
// the old versions earlier runs left.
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

// What a side answered: the rows listed and the balance after the last.
struct Resposta
{
    int linhas = 0;
    qint64 saldo = 0;
    bool operator==(const Resposta &o) const { return linhas == o.linhas && saldo == o.saldo; }
};

Resposta respostaDe(const ResultadoListagem &r)
{
    return {r.quantidade, r.saldoAtual};
}

qint64 centavosSql(const QVariant &v)
{
    return v.isNull() ? 0 : Money::fromSqlValue(v).value_or(Money()).cents();
}

// Bare: the same two statements, every column read by index; the answer
// summed from the credits and debits read.
double crua(const QSqlDatabase &db, const Instrucoes &i, qint64 *sink, Resposta *resposta = nullptr)
{
    QElapsedTimer t;
    t.start();
    Resposta r;
    {
        QSqlQuery q(db);
        prepara(q, i.saldo);
        q.exec();
        while (q.next())
            r.saldo += centavosSql(q.value(0)) - centavosSql(q.value(1));
    }
    QSqlQuery q(db);
    prepara(q, i.listagem);
    if (!q.exec())
        std::printf("bare failed: %s\n", qPrintable(q.lastError().text()));
    const QSqlRecord registro = q.record();
    const int n = registro.count();
    const int credito = registro.indexOf(QStringLiteral("CREDITO"));
    const int debito = registro.indexOf(QStringLiteral("DEBITO"));
    while (q.next()) {
        for (int c = 0; c < n; ++c)
            *sink += q.value(c).isNull() ? 0 : 1;
        r.saldo += centavosSql(q.value(credito)) - centavosSql(q.value(debito));
        ++r.linhas;
    }
    const double ms = MsDesde(t);
    if (resposta)
        *resposta = r;
    return ms;
}

// The resident memory the process peaked at, in MiB.
double MemoriaMaxima()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Every stored balance of the year differs from the listing's, as after
// any change of an earlier entry.
void envelheceSaldos(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("update MOVIMENTO set MOV_SALDO = -1 where MOV_DATMOV between '2020-01-01' and '2020-12-31'"));
}

// One amount edited in mid-year: the realised value of the first entry of
// the listed account from July on, one cent more, as a user's edit does;
// every later balance of the account's year, and of every account's, moves.
void editaMeioDoAno(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("update MOVIMENTO set MOV_VALREA = MOV_VALREA + 0.01 where MOV_SEQUE = "
                               "(select first 1 MOV_SEQUE from MOVIMENTO where MOV_CODCON = 3 "
                               "and MOV_DATMOV >= '2020-07-01' order by MOV_DATMOV, MOV_SEQUE)")))
        std::printf("edit failed: %s\n", qPrintable(q.lastError().text()));
}

int primeira(const QString &caso, const QString &lado, const QString &path)
{
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return 1;
    const Instrucoes i = instrucoes(caso == QLatin1String("all"));
    qint64 sink = 0;
    if (lado == QLatin1String("reset")) {
        envelheceSaldos(dm->database());
        return 0;
    }
    if (lado == QLatin1String("edit")) {
        editaMeioDoAno(dm->database());
        return 0;
    }
    if (lado == QLatin1String("warm")) {
        // Balances stored by a first run, then the best of five.
        nossa(dm.get(), i);
        double melhor = 1e18;
        for (int k = 0; k < 5; ++k)
            melhor = std::min(melhor, nossa(dm.get(), i));
        std::printf("%.1f\n%.3f\n", MemoriaMaxima(), melhor);
        return 0;
    }
    if (lado == QLatin1String("sweep")) {
        // Reading every row once collects the old versions earlier runs
        // left behind.
        QSqlQuery q(dm->database());
        q.exec(QStringLiteral("select count(*), max(MOV_SALDO) from MOVIMENTO"));
        return 0;
    }
    // Each side prints its answer (rows, balance), its peak memory and,
    // last, its time.
    ResultadoListagem r;
    Resposta resposta;
    double ms = 0;
    if (lado == QLatin1String("bare")) {
        ms = crua(dm->database(), i, &sink, &resposta);
    } else {
        // "stale": the run that stores what the process before left to
        // store (every balance of the year, the balances after one edit,
        // the other listing's balances); "ours": nothing to store.
        ms = nossa(dm.get(), i, &r);
        resposta = respostaDe(r);
    }
    std::printf("%d %lld %d\n%.1f\n%.3f\n", resposta.linhas, resposta.saldo, r.alterados, MemoriaMaxima(),
                ms + (sink < 0 ? 1 : 0));
    return 0;
}

// What a child process printed.
struct Filho
{
    Resposta resposta;
    int alterados = 0;
    double memoria = 0;  // MiB
    double ms = 0;
};

Filho filhoCompleto(const QString &caso, const QString &lado, const QString &path)
{
    // What earlier runs left behind (old versions of the rows they wrote)
    // is collected untimed, so that no timed run pays for another's.
    if (lado != QLatin1String("sweep")) {
        QProcess v;
        v.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), caso, QStringLiteral("sweep"), path});
        v.waitForFinished(-1);
    }
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), caso, lado, path});
    p.waitForFinished(-1);
    const QList<QByteArray> linhas = p.readAllStandardOutput().trimmed().split('\n');
    Filho f;
    if (linhas.size() >= 3) {
        const QList<QByteArray> r = linhas.at(linhas.size() - 3).split(' ');
        f.resposta = {r.value(0).toInt(), r.value(1).toLongLong()};
        f.alterados = r.value(2).toInt();
    }
    if (linhas.size() >= 2)
        f.memoria = linhas.at(linhas.size() - 2).toDouble();
    f.ms = linhas.isEmpty() ? 0 : linhas.last().toDouble();
    return f;
}

double filho(const QString &caso, const QString &lado, const QString &path)
{
    return filhoCompleto(caso, lado, path).ms;
}

// The two sides answered the same; otherwise told, and the ratio is not
// printed.
bool mesmaResposta(const char *onde, const Resposta &nossa, const Resposta &crua)
{
    if (nossa == crua)
        return true;
    std::printf("%s: ours %d rows, balance %lld; bare %d rows, balance %lld: the sides disagree\n", onde,
                nossa.linhas, nossa.saldo, crua.linhas, crua.saldo);
    return false;
}

// alvo <= 0: no target, the figure is told as it is.
void imprime(const char *titulo, int linhas, double nossa, double crua, double alvo)
{
    const double razao = nossa / crua;
    if (alvo > 0)
        std::printf("%-34s %7d rows %8.1f / %8.1f ms = %.2fx   target <= %.1fx %s\n", titulo, linhas, nossa, crua,
                    razao, alvo, razao <= alvo ? "ok" : "MISSED");
    else
        std::printf("%-34s %7d rows %8.1f / %8.1f ms = %.2fx\n", titulo, linhas, nossa, crua, razao);
}

// Returns false when the sides disagreed.
bool caso(const QString &nome, const QString &path, double alvo, double alvoVelhos)
{
    const bool todas = nome == QLatin1String("all");
    const QString outro = todas ? QStringLiteral("one") : QStringLiteral("all");
    const Instrucoes i = instrucoes(todas);
    ResultadoListagem r;
    {
        // Stores the balances, untimed; the file is then left to the
        // children (the engine opens it for one process at a time).
        auto dm = IniciaModuloBench(path);
        if (!dm)
            return false;
        nossa(dm.get(), i, &r);
    }
    std::vector<double> nossas, cruas, velhas, editadas, cruasEditadas, trocas;
    bool iguais = true;
    for (int k = 0; k < 3; ++k) {
        const Filho cr = filhoCompleto(nome, QStringLiteral("bare"), path);
        const Filho no = filhoCompleto(nome, QStringLiteral("ours"), path);
        // The balances made stale in a process of their own, untimed.
        filho(nome, QStringLiteral("reset"), path);
        const Filho ve = filhoCompleto(nome, QStringLiteral("stale"), path);
        // One amount edited in mid-year (untimed, a process of its own),
        // then the next run, which stores the balances that moved.
        filho(nome, QStringLiteral("edit"), path);
        const Filho ed = filhoCompleto(nome, QStringLiteral("stale"), path);
        const Filho ce = filhoCompleto(nome, QStringLiteral("bare"), path);
        // The other listing run (its balances stored), then this one again:
        // the switch stores this listing's balances of the rows both list.
        filho(outro, QStringLiteral("ours"), path);
        const Filho tr = filhoCompleto(nome, QStringLiteral("stale"), path);
        iguais = mesmaResposta("first call", no.resposta, cr.resposta)
                 && mesmaResposta("first on stale balances", ve.resposta, cr.resposta)
                 && mesmaResposta("after one edit", ed.resposta, ce.resposta)
                 && mesmaResposta("switch", tr.resposta, ce.resposta) && iguais;
        cruas.push_back(cr.ms);
        nossas.push_back(no.ms);
        velhas.push_back(ve.ms);
        editadas.push_back(ed.ms);
        cruasEditadas.push_back(ce.ms);
        trocas.push_back(tr.ms);
        if (k == 0)
            std::printf("%s: %d rows; stale run stores %d, after one edit %d, after the switch %d\n",
                        todas ? "all accounts, 2020" : "one account, 2020", cr.resposta.linhas, ve.alterados,
                        ed.alterados, tr.alterados);
    }
    // The switch stored this listing's balances: the next runs find them.
    auto modulo = IniciaModuloBench(path);
    if (!modulo)
        return false;
    TdmPrincipal *dm = modulo.get();
    double melhorNossa = 1e18, melhorCrua = 1e18;
    qint64 sink = 0;
    for (int k = 0; k < 5; ++k) {
        Resposta crua5;
        melhorCrua = std::min(melhorCrua, crua(dm->database(), i, &sink, &crua5));
        ResultadoListagem rr;
        melhorNossa = std::min(melhorNossa, nossa(dm, i, &rr));
        if (rr.alterados != 0)
            std::printf("unexpected write-back of %d rows\n", rr.alterados);
        iguais = mesmaResposta("best of five", respostaDe(rr), crua5) && iguais;
    }
    if (!iguais)
        return false;
    const QByteArray titulo = todas ? "all accounts, 2020" : "one account, 2020";
    imprime(titulo + ", first", r.quantidade, median(nossas), median(cruas), alvo);
    imprime("  best of five", r.quantidade, melhorNossa, melhorCrua, alvo);
    imprime("  first on stale balances", r.quantidade, median(velhas), median(cruas), alvoVelhos);
    imprime("  first after one edit in July", r.quantidade, median(editadas), median(cruasEditadas), 0);
    imprime(todas ? "  first after one account" : "  first after all accounts", r.quantidade, median(trocas),
            median(cruasEditadas), 0);
    std::fflush(stdout);
    return true;
}

bool gravacao(TdmPrincipal *dm)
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
        struct Linha
        {
            int seq;
            QDate data;
            int conta;
            QString descricao, saldo;
        };
        std::vector<Linha> valores;
        ClientDataSet *d = dm->cds_MovimentoConsulta;
        const int fs = d->fieldIndex(QStringLiteral("MOV_SEQUE"));
        const int fb = d->fieldIndex(QStringLiteral("MOV_SALDO"));
        const int fd = d->fieldIndex(QStringLiteral("MOV_DATMOV"));
        const int fc = d->fieldIndex(QStringLiteral("MOV_CODCON"));
        const int fm = d->fieldIndex(QStringLiteral("MOV_DESMOV"));
        for (int row = 0; row < d->recordCount(); ++row)
            valores.push_back({d->valueAt(row, fs).toInt(), d->valueAt(row, fd).toDate(), d->valueAt(row, fc).toInt(),
                               d->valueAt(row, fm).toString(),
                               Money::fromCents(d->valueAt(row, fb).toLongLong()).toDecimalText()});
        reinicia();
        QElapsedTimer t;
        t.start();
        int escritas = 0;
        db.transaction();
        {
            QSqlQuery u(db);
            u.prepare(QStringLiteral("update MOVIMENTO set MOV_SALDO = ? where MOV_SEQUE = ? and MOV_DATMOV = ? "
                                     "and MOV_CODCON = ? and MOV_DESMOV = ?"));
            for (const Linha &l : valores) {
                u.bindValue(0, l.saldo);
                u.bindValue(1, l.seq);
                u.bindValue(2, l.data);
                u.bindValue(3, l.conta);
                u.bindValue(4, l.descricao);
                if (u.exec())
                    escritas += u.numRowsAffected();
            }
        }
        db.commit();
        cruas.push_back(MsDesde(t));
        if (escritas != r.alterados) {
            std::printf("write-back: ours stored %d rows, the bare loop %d: the sides disagree\n", r.alterados,
                        escritas);
            return false;
        }
        if (k == 0)
            std::printf("write-back             %7d rows changed\n", r.alterados);
    }
    const double ratio = median(nossas) / median(cruas);
    std::printf("write-back (median)    ours %8.1f ms / bare UPDATE loop %8.1f ms = %.2fx   target <= 1.5x %s\n",
                median(nossas), median(cruas), ratio, ratio <= 1.5 ? "ok" : "MISSED");
    return true;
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
    if (args.size() == 4 && args.at(1) == QLatin1String("--make"))
        return GaranteBancoBench(CaminhoBancoBench(args.at(3)), args.at(2).toInt()) ? 0 : 1;
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 100000;
    const QString arquivo = CaminhoBancoBench(args.size() > 2 && !args.at(2).startsWith(QLatin1String("--"))
                                                  ? args.at(2)
                                                  : QStringLiteral("/tmp/krv-bench-%1/MOVIMENTOCAIXA.FDB").arg(linhas));
    if (!GaranteBancoBench(arquivo, linhas))
        return 1;
    std::printf("%d entries\n", linhas);
    if (args.contains(QStringLiteral("--ledger"))) {
        if (!comparaLedger(arquivo, false, 10) || !comparaLedger(arquivo, true, 5))
            return 1;
        return 0;
    }
    // The first run on stale balances of one account has no target: with
    // forced writes its floor is the synchronous page writes.
    if (!caso(QStringLiteral("one"), arquivo, 1.2, 0) || !caso(QStringLiteral("all"), arquivo, 1.5, 3.0))
        return 1;
    auto dm = IniciaModuloBench(arquivo);
    if (!dm)
        return 1;
    return gravacao(dm.get()) ? 0 : 1;
}
