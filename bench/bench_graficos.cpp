// The charts window's copy and walks against the bare driver summing the
// same entries, on generated entries (EntryGenerator, nine accounts over
// ten years), every entry listed.
//
//   bench_graficos [rows] [database]   (default 1000000; the database file
//                                      is made when missing and kept for
//                                      the next run; the same book as
//                                      bench_consultaperiodo)
//
// The listing (the period query's run over every account and every date)
// is read untimed. Then, each as the first call in a fresh process (median
// of three pairs of processes) and the best of five in this process, as
// ratios against a bare GROUP BY of the same sums over the same entries
// (prepared, forward-only, every row read by index):
//   opening: the copy of the listing, its date order and the monthly credit
//   and debit chart, against the monthly credit and debit sums; the copy
//   alone is printed beside it;
//   each kind 1 to 18: the copy of the listing and the kind's walk over it
//   (sorting it again when the kind needs another order), against the
//   GROUP BY of its sums.
// Before the ratios are printed the copy must hold the entries a bare
// count finds, with the same sums of credits and debits; otherwise the
// bench stops with 1.
// The program runs itself for the fresh-process figures:
//   bench_graficos --first <bare|ours> <database>
// It exits with 1 when a ratio is over 1.5.
#include "bench/mediana.h"
#include "bench/bancobench.h"
#include "core/dmprincipal.h"
#include "core/money.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "summaries/dadosgrafico.h"
#include "summaries/graficos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QDate Inicio(2015, 1, 1);
const QDate Fim(2024, 12, 31);
const double Alvo = 1.5;
// The opening, then the kinds 1 to 18.
const int Casos = 19;

ConsultaAtual::Filtro filtro()
{
    ConsultaAtual::Filtro f;
    f.contaInicial = QStringLiteral("1");
    f.contaFinal = QStringLiteral("9");
    f.dataInicial = Inicio;
    f.dataFinal = Fim;
    f.contendo = f.ou = f.exceto = QStringList(4);
    return f;
}

// The listing of every entry into the data module's dataset, untimed.
bool lista(TdmPrincipal *dm, ConsultaAtual &consulta)
{
    ConsultaAtual::Filtro f = filtro();
    CodigosFiltro c;
    ChecaFiltro(f, QStringLiteral("P"), &c);
    InstrucaoSql saldo = MontaSqlSaldoAnterior(f, c, true, false);
    const SaldoAnterior s = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, saldo);
    InstrucaoSql l = MontaSqlConsulta(f, c, true, QStringLiteral("P"));
    l.sql += OrdemSqlConsulta(true);
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, l, QString(), s.saldo(), true);
    if (!r.ok || r.gravacaoRecusada) {
        std::printf("listing failed: %s %s\n", qPrintable(r.erro), qPrintable(r.motivo));
        return false;
    }
    consulta.listagem = dm->cds_MovimentoConsulta;
    consulta.filtroConsultado = f;
    consulta.TextoSaldoAnterior = TextoValorSimples(s.saldo());
    consulta.TextoTotalCreditos = TextoValorSimples(r.totalCreditos);
    consulta.TextoTotalDebitos = TextoValorSimples(r.totalDebitos);
    consulta.VariasSubcategorias = consulta.VariasCategorias = QStringLiteral("N");
    return true;
}

// The GROUP BY of each case's sums.
QString sqlCrua(int caso)
{
    const QString credito = QStringLiteral("sum(case MOV_DEBCRE when 'C' then MOV_VALREA else 0 end)");
    const QString debito = QStringLiteral("sum(case MOV_DEBCRE when 'D' then MOV_VALREA else 0 end)");
    const QString liquido = QStringLiteral("sum(case MOV_DEBCRE when 'C' then MOV_VALREA when 'D' then -MOV_VALREA "
                                           "else 0 end)");
    const QString quatro = QStringLiteral(
        "sum(case MOV_DEBCRE when 'D' then MOV_VALPRE else 0 end), sum(case MOV_DEBCRE when 'D' then MOV_VALREA else 0 end), "
        "sum(case MOV_DEBCRE when 'D' then 0 else MOV_VALPRE end), sum(case MOV_DEBCRE when 'D' then 0 else MOV_VALREA end)");
    const QString ano = QStringLiteral("extract(year from MOV_DATMOV)");
    const QString mes = ano + QStringLiteral(", extract(month from MOV_DATMOV)");
    QString colunas, grupo;
    switch (caso) {
    case 0: case 7: colunas = credito + ", " + debito; grupo = mes; break;
    case 1: colunas = credito + ", " + debito; break;
    case 2: case 3: colunas = liquido; break;
    case 4: colunas = quatro; break;
    case 5: colunas = QStringLiteral("sum(MOV_VALREA)"); grupo = QStringLiteral("MOV_SUBCAT"); break;
    case 6: colunas = QStringLiteral("sum(MOV_VALREA)"); grupo = QStringLiteral("MOV_CODCAT"); break;
    case 8: case 9: colunas = liquido; grupo = mes; break;
    case 10: colunas = quatro; grupo = mes; break;
    case 11: colunas = liquido; grupo = QStringLiteral("MOV_SUBCAT, ") + mes; break;
    case 12: colunas = liquido; grupo = QStringLiteral("MOV_CODCAT, ") + mes; break;
    case 13: colunas = credito + ", " + debito; grupo = ano; break;
    case 14: case 15: colunas = liquido; grupo = ano; break;
    case 16: colunas = quatro; grupo = ano; break;
    case 17: colunas = liquido; grupo = QStringLiteral("MOV_SUBCAT, ") + ano; break;
    case 18: colunas = liquido; grupo = QStringLiteral("MOV_CODCAT, ") + ano; break;
    }
    QString sql = QStringLiteral("select ") + (grupo.isEmpty() ? QString() : grupo + QStringLiteral(", ")) + colunas +
                  QStringLiteral(" from MOVIMENTO where MOV_DATMOV between ? and ?");
    if (!grupo.isEmpty())
        sql += QStringLiteral(" group by ") + grupo;
    return sql;
}

// What a side holds: the entries and the sums of their credits and debits.
struct Resposta
{
    int linhas = 0;
    qint64 creditos = 0, debitos = 0;
    bool operator==(const Resposta &o) const
    {
        return linhas == o.linhas && creditos == o.creditos && debitos == o.debitos;
    }
};

// The same entries counted and summed bare, untimed.
Resposta respostaCrua(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.prepare(QStringLiteral("select count(*), sum(case MOV_DEBCRE when 'C' then MOV_VALREA else 0 end), "
                             "sum(case MOV_DEBCRE when 'D' then MOV_VALREA else 0 end) from MOVIMENTO "
                             "where MOV_DATMOV between ? and ?"));
    q.bindValue(0, Inicio);
    q.bindValue(1, Fim);
    Resposta r;
    if (q.exec() && q.next()) {
        r.linhas = q.value(0).toInt();
        r.creditos = Money::fromSqlValue(q.value(1)).value_or(Money()).cents();
        r.debitos = Money::fromSqlValue(q.value(2)).value_or(Money()).cents();
    } else {
        std::printf("bare check failed: %s\n", qPrintable(q.lastError().text()));
    }
    return r;
}

double crua(const QSqlDatabase &db, int caso, qint64 *sink)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sqlCrua(caso)))
        std::printf("prepare failed: %s\n", qPrintable(q.lastError().text()));
    q.bindValue(0, Inicio);
    q.bindValue(1, Fim);
    if (!q.exec())
        std::printf("bare failed: %s\n", qPrintable(q.lastError().text()));
    const int n = q.record().count();
    while (q.next())
        for (int c = 0; c < n; ++c)
            *sink += q.value(c).isNull() ? 0 : 1;
    return MsDesde(t);
}

struct Nossa
{
    const ConsultaAtual &consulta;
    DadosGrafico dados;
    EntradaGraficos entrada;

    double copia = 0;  // ms of the opening spent on the copy alone

    // The opening: the copy, its date order, the first chart.
    double abre(qint64 *sink)
    {
        QElapsedTimer t;
        t.start();
        dados.copiaListagem(*consulta.listagem);
        copia = MsDesde(t);
        entrada = EntradaDaConsulta(consulta, QStringLiteral("P"));
        dados.ordena(DadosGrafico::Ordem::Data, entrada.porDataMovimento);
        *sink += DesenhaGrafico(7, dados, entrada).pontos.size();
        return MsDesde(t);
    }
    double desenha(int tipo, qint64 *sink)
    {
        QElapsedTimer t;
        t.start();
        *sink += DesenhaGrafico(tipo, dados, entrada).pontos.size();
        return MsDesde(t);
    }
    // Back to the date order, untimed, so that each kind's figure holds the
    // sort it needs.
    void volta() { dados.ordena(DadosGrafico::Ordem::Data, entrada.porDataMovimento); }
    // The copy's rows and the sums of its credits and debits.
    Resposta resposta() const
    {
        Resposta r;
        r.linhas = dados.quantidade();
        for (int i = 0; i < r.linhas; ++i) {
            r.creditos += dados.linha(i).credito.cents();
            r.debitos += dados.linha(i).debito.cents();
        }
        return r;
    }
};

// The first call of every case, in this process: one line of figures.
int primeira(const QString &lado, const QString &path)
{
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return 1;
    qint64 sink = 0;
    // Every case, then the copy alone (ours).
    std::vector<double> ms(Casos + 1);
    if (lado == QLatin1String("bare")) {
        for (int caso = 0; caso < Casos; ++caso)
            ms[size_t(caso)] = crua(dm->database(), caso, &sink);
    } else {
        ConsultaAtual consulta;
        if (!lista(dm.get(), consulta))
            return 1;
        Nossa n{consulta, {}, {}};
        ms[0] = n.abre(&sink);
        ms[size_t(Casos)] = n.copia;
        // Each kind walks the copy of the listing: the copy is part of it.
        for (int tipo = 1; tipo < Casos; ++tipo) {
            ms[size_t(tipo)] = n.copia + n.desenha(tipo, &sink);
            n.volta();
        }
    }
    for (double v : ms)
        std::printf("%.3f ", v + (sink < 0 ? 1 : 0));
    std::printf("\n");
    return 0;
}

std::vector<double> filho(const QString &lado, const QString &path)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), lado, path});
    p.waitForFinished(-1);
    const QList<QByteArray> linhas = p.readAllStandardOutput().trimmed().split('\n');
    std::vector<double> v;
    for (const QByteArray &c : linhas.last().split(' '))
        if (!c.isEmpty())
            v.push_back(c.toDouble());
    v.resize(Casos + 1, 0);
    return v;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--first"))
        return primeira(args.at(2), args.at(3));
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 1000000;
    const QString arquivo =
        QFileInfo(args.size() > 2 ? args.at(2) : QStringLiteral("/tmp/krv-bench-%1/MOVIMENTOCAIXA.FDB").arg(linhas))
            .absoluteFilePath();
    if (!GaranteBancoBench(arquivo, linhas))
        return 1;
    {
        // The first listing writes the running balances back, untimed.
        auto dm = IniciaModuloBench(arquivo);
        ConsultaAtual consulta;
        if (!dm || !lista(dm.get(), consulta))
            return 1;
        std::printf("%d entries listed\n", consulta.listagem->recordCount());
    }
    std::vector<std::vector<double>> primeirasCruas(Casos), primeirasNossas(Casos);
    std::vector<double> primeirasCopias;
    for (int k = 0; k < 3; ++k) {
        const std::vector<double> c = filho(QStringLiteral("bare"), arquivo);
        const std::vector<double> n = filho(QStringLiteral("ours"), arquivo);
        primeirasCopias.push_back(n[size_t(Casos)]);
        for (int caso = 0; caso < Casos; ++caso) {
            primeirasCruas[size_t(caso)].push_back(c[size_t(caso)]);
            primeirasNossas[size_t(caso)].push_back(n[size_t(caso)]);
        }
    }
    auto dm = IniciaModuloBench(arquivo);
    ConsultaAtual consulta;
    if (!dm || !lista(dm.get(), consulta))
        return 1;
    std::vector<double> melhorCrua(Casos, 1e18), melhorNossa(Casos, 1e18);
    double melhorCopia = 1e18;
    qint64 sink = 0;
    const Resposta crua0 = respostaCrua(dm->database());
    for (int k = 0; k < 5; ++k) {
        for (int caso = 0; caso < Casos; ++caso)
            melhorCrua[size_t(caso)] = std::min(melhorCrua[size_t(caso)], crua(dm->database(), caso, &sink));
        Nossa n{consulta, {}, {}};
        melhorNossa[0] = std::min(melhorNossa[0], n.abre(&sink));
        melhorCopia = std::min(melhorCopia, n.copia);
        if (!(n.resposta() == crua0)) {
            const Resposta r = n.resposta();
            std::printf("the copy holds %d entries, credits %lld, debits %lld; bare %d, %lld, %lld: the sides "
                        "disagree\n",
                        r.linhas, r.creditos, r.debitos, crua0.linhas, crua0.creditos, crua0.debitos);
            return 1;
        }
        for (int tipo = 1; tipo < Casos; ++tipo) {
            melhorNossa[size_t(tipo)] = std::min(melhorNossa[size_t(tipo)], n.copia + n.desenha(tipo, &sink));
            n.volta();
        }
    }
    std::printf("%d entries, credits and debits as the bare sums; of the opening, the copy of the listing: "
                "first %.1f ms, best %.1f ms\n",
                crua0.linhas, Mediana(primeirasCopias), melhorCopia);
    bool ok = true;
    for (int caso = 0; caso < Casos; ++caso) {
        const double pn = Mediana(primeirasNossas[size_t(caso)]), pc = Mediana(primeirasCruas[size_t(caso)]);
        const double rp = pn / pc, rb = melhorNossa[size_t(caso)] / melhorCrua[size_t(caso)];
        const bool bom = rp <= Alvo && rb <= Alvo;
        ok = ok && bom;
        std::printf("%-22s first %8.1f / %8.1f ms = %5.2fx   best %8.1f / %8.1f ms = %5.2fx   target <= %.1fx %s\n",
                    qPrintable(caso == 0 ? QStringLiteral("opening (copy, kind 7)")
                                         : QStringLiteral("kind %1").arg(caso)),
                    pn, pc, rp, melhorNossa[size_t(caso)], melhorCrua[size_t(caso)], rb, Alvo, bom ? "ok" : "MISSED");
    }
    std::fflush(stdout);
    return ok && sink >= 0 ? 0 : 1;
}
