// The bulk replace's write with its row check (each entry found as the
// listing read it: number, date, account, description, and the written
// column's value as read) against the same write without it (a prepared
// UPDATE ... WHERE MOV_SEQUE = ? loop of the same rows and values in one
// transaction), on generated entries (EntryGenerator).
//
//   bench_substituicaoperiodo [rows] [database]   (default 100000; the
//                                                 database file is made when
//                                                 missing and kept)
//
// Every entry of the book is listed; each round replaces every observation
// with a new text, the listing read again (untimed) before each write. The
// two take turns for five rounds; the medians and their ratio are printed.
// Exits with 1 when the ratio is over 1.3.
#include "bench/bancobench.h"
#include "core/dmprincipal.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "periodquery/substituicaoperiodo.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Every entry of the book listed, as the period query lists them.
bool lista(TdmPrincipal *dm)
{
    ConsultaAtual::Filtro f;
    f.dataInicial = QDate(1900, 1, 1);
    f.dataFinal = QDate(2100, 12, 31);
    f.contendo = f.ou = f.exceto = QStringList(4);
    CodigosFiltro c;
    ChecaFiltro(f, QStringLiteral("P"), &c);
    InstrucaoSql l = MontaSqlConsulta(f, c, true, QStringLiteral("P"));
    l.sql += OrdemSqlConsulta(true);
    const ResultadoListagem r = ExecutaListagem(dm->cds_MovimentoConsulta, l, QString(), 0, true);
    if (!r.ok || r.gravacaoRecusada) {
        std::printf("listing failed: %s %s\n", qPrintable(r.erro), qPrintable(r.motivo));
        return false;
    }
    return true;
}

QList<SubstituicaoPeriodo::Mudanca> plano(TdmPrincipal *dm, int rodada)
{
    SubstituicaoPeriodo::Pedido p;
    p.opcao = SubstituicaoPeriodo::Opcao::Observacao;
    p.substituirPor = QStringLiteral("OBSERVACAO DA RODADA %1").arg(rodada);
    return SubstituicaoPeriodo::Planeja(SubstituicaoPeriodo::Fotografa(dm->cds_MovimentoConsulta), p).mudancas;
}

// Ours: the write with its row check, as the panel runs it.
double nossa(TdmPrincipal *dm, const QList<SubstituicaoPeriodo::Mudanca> &mudancas, int *deixadas)
{
    QString erro;
    QList<qint64> deixados;
    QElapsedTimer t;
    t.start();
    const bool ok = SubstituicaoPeriodo::Grava(dm, dm->cds_MovimentoConsulta, mudancas, QStringLiteral("P"), &erro,
                                               &deixados);
    const double ms = MsDesde(t);
    if (!ok)
        std::printf("write failed: %s\n", qPrintable(erro));
    *deixadas += int(deixados.size());
    return ms;
}

// Bare: the same rows and values, by number only.
double crua(TdmPrincipal *dm, const QList<SubstituicaoPeriodo::Mudanca> &mudancas)
{
    QElapsedTimer t;
    t.start();
    TransactionGuard transacao(dm->connectionName());
    {
        QSqlQuery q(dm->database());
        q.prepare(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = ? where MOV_SEQUE = ?"));
        for (const SubstituicaoPeriodo::Mudanca &m : mudancas) {
            q.bindValue(0, m.valor);
            q.bindValue(1, m.sequencia);
            if (!q.exec() || q.numRowsAffected() != 1) {
                std::printf("bare write failed: %s\n", qPrintable(q.lastError().text()));
                break;
            }
        }
    }
    transacao.commit();
    return MsDesde(t);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 100000;
    const QString arquivo =
        QFileInfo(args.size() > 2 ? args.at(2)
                                  : QStringLiteral("/tmp/krv-bench-substituicao-%1/MOVIMENTOCAIXA.FDB").arg(linhas))
            .absoluteFilePath();
    if (!GaranteBancoBench(arquivo, linhas))
        return 1;
    auto dm = IniciaModuloBench(arquivo);
    if (!dm)
        return 1;
    std::vector<double> nossas, cruas;
    int deixadas = 0;
    int listadas = 0;
    for (int rodada = 0; rodada < 10; ++rodada) {
        if (!lista(dm.get()))
            return 1;
        listadas = dm->cds_MovimentoConsulta->recordCount();
        const QList<SubstituicaoPeriodo::Mudanca> mudancas = plano(dm.get(), rodada);
        if (rodada % 2 == 0)
            nossas.push_back(nossa(dm.get(), mudancas, &deixadas));
        else
            cruas.push_back(crua(dm.get(), mudancas));
    }
    const double n = mediana(nossas), c = mediana(cruas);
    const double razao = c > 0 ? n / c : 0;
    std::printf("%d entries listed and written\n", listadas);
    std::printf("bulk replace write with the row check: %.1f ms (median of %zu)\n", n, nossas.size());
    std::printf("same write by number only:             %.1f ms (median of %zu)\n", c, cruas.size());
    std::printf("ratio %.2fx (target 1.30x)%s\n", razao, deixadas ? " - rows left alone, check the bench" : "");
    return razao <= 1.3 && deixadas == 0 ? 0 : 1;
}
