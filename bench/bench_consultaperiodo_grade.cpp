// The period query from its button to the window painted, against the same
// query without a window, on generated entries (the book bench_consultaperiodo
// makes and keeps): every account, every date, so the listing holds all the
// entries; nothing to write back (the balances stored by an untimed run).
//
//   bench_consultaperiodo_grade [rows] [database]    (default 100000)
//
// Ours: the query button pressed on the shown window, then the window
// painted (grab). Bare: the window's own two statements and values (the
// filter it ran), the previous balance and the listing with its running
// balance into the same dataset, no grid attached. Best of five, same run.
// Run it under Xvfb (xvfb-run) or with QT_QPA_PLATFORM=offscreen.
#include "bench/bancobench.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

namespace {

TfrmMovimentoConsultaPeriodo *janelaPronta()
{
    auto *j = new TfrmMovimentoConsultaPeriodo;
    j->show();
    QCoreApplication::processEvents();
    for (QCheckBox *c : {j->chb_ComSaldoAnterior, j->chb_Credito, j->chb_Debito, j->chb_Baixados, j->chb_NaoBaixados,
                         j->chb_ConsiderarNaoBaixadosNoSaldoAnterior, j->chb_ConsiderarNaoBaixadosNoSaldoAtual})
        j->marcaCaixa(c, true);
    j->edt_ContaCodigoInicial->setText(QStringLiteral("1"));
    j->edt_ContaCodigoFinal->setText(QStringLiteral("9"));
    j->dtp_DataInicial->setDate(QDate(2014, 1, 1));
    j->dtp_DataFinal->setDate(QDate(2026, 12, 31));
    QCoreApplication::processEvents();
    return j;
}

struct Execucao
{
    double ms = 0;
    int linhas = 0;
    qint64 saldo = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 100000;
    const QString arquivo =
        QFileInfo(args.size() > 2 ? args.at(2) : QStringLiteral("/tmp/krv-bench-%1/MOVIMENTOCAIXA.FDB").arg(linhas))
            .absoluteFilePath();
    if (!GaranteBancoBench(arquivo, linhas))
        return 1;
    auto dm = IniciaModuloBench(arquivo);
    if (!dm)
        return 1;
    CaixaMensagemRoteirizada caixa;
    // The registers open, as the main window leaves them.
    dm->cds_ContaCadastra->open();
    dm->cds_CategoriaCadastra->open();
    dm->cds_SubCategoriaCadastra->open();

    // An untimed run stores the balances and gives the filter as run.
    ConsultaAtual::Filtro filtro;
    bool todasContas = false;
    {
        TfrmMovimentoConsultaPeriodo *j = janelaPronta();
        j->bbt_MovimentoConsultarClick();
        filtro = j->consulta().filtroConsultado;
        todasContas = j->consulta().TodasContas == QLatin1String("S");
        std::printf("listing of %d rows\n", j->consulta().quantidadeListada());
        delete j;
    }
    CodigosFiltro codigos;
    ChecaFiltro(filtro, IdiomaAtual, &codigos);
    const bool comSaldo = filtro.comSaldoAnterior;
    const InstrucaoSql saldoSql = MontaSqlSaldoAnterior(filtro, codigos, todasContas, filtro.porValorPrevisto);
    const InstrucaoSql listagemSql = MontaSqlConsulta(filtro, codigos, todasContas, IdiomaAtual);
    const QString ordem = OrdemSqlConsulta(true);

    Execucao melhorNossa{1e18}, melhorCrua{1e18};
    for (int k = 0; k < 5; ++k) {
        // Bare: no window, so no grid on the dataset.
        {
            QElapsedTimer t;
            t.start();
            qint64 inicio = 0;
            if (comSaldo)
                inicio = ExecutaSaldoAnterior(*dm->qry_MovimentoSaldoAnterior, saldoSql).saldo();
            const ResultadoListagem r =
                ExecutaListagem(dm->cds_MovimentoConsulta, listagemSql, ordem, inicio, true);
            const double ms = MsDesde(t);
            if (!r.ok || r.alterados != 0)
                std::printf("bare run: %s, %d balances written\n", qPrintable(r.erro), r.alterados);
            if (ms < melhorCrua.ms)
                melhorCrua = {ms, r.quantidade, r.saldoAtual};
        }
        dm->cds_MovimentoConsulta->close();
        TfrmMovimentoConsultaPeriodo *j = janelaPronta();
        QElapsedTimer t;
        t.start();
        j->bbt_MovimentoConsultarClick();
        QCoreApplication::processEvents();
        (void)j->grab();
        const double ms = MsDesde(t);
        if (ms < melhorNossa.ms)
            melhorNossa = {ms, j->consulta().quantidadeListada(), j->consulta().totais.saldoAtual.centavos};
        delete j;
        dm->cds_MovimentoConsulta->close();
    }
    if (melhorNossa.linhas != melhorCrua.linhas || melhorNossa.saldo != melhorCrua.saldo)
        std::printf("the two runs disagree: %d rows, balance %lld; bare %d rows, %lld\n", melhorNossa.linhas,
                    (long long)melhorNossa.saldo, melhorCrua.linhas, (long long)melhorCrua.saldo);
    const double ratio = melhorNossa.ms / melhorCrua.ms;
    std::printf("query to window painted %7d rows  %8.1f ms / same query without a grid %8.1f ms = %.2fx   "
                "target <= 1.3x %s\n",
                melhorNossa.linhas, melhorNossa.ms, melhorCrua.ms, ratio, ratio <= 1.3 ? "ok" : "MISSED");
    return 0;
}
