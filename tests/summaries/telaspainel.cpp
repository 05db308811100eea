// Saves pictures of the summary panel of the period query window, compact
// and expanded, in Portuguese and in English: with the program's builder,
// and with a few rows made up to show the grid's drawing:
// telas_painelresumo [folder]
#include "tests/periodquery/listagemteste.h"
#include "tests/summaries/camposresumoteste.h"

#include "summaries/painelresumo.h"
#include "summaries/resumos.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>

namespace {

// Six days of made-up amounts, some below zero.
bool linhasInventadas(TdmPrincipal &dm, ConsultaAtual &consulta, int tipo, QString &)
{
    // Stands in for the summary builder. It records the requested kind as the last one built and
    // fills cds_Resumos with six rows three days apart from 1 March 2024. It then loads
    // consulta.resumo.linhas from them and always reports success.
    consulta.UltimoTipoResumo = tipo;
    ClientDataSet *r = dm.cds_Resumos;
    r->createDataSet(camposResumo());
    const qint64 debitos[] = {12000, 0, 4550, 98000, 150, 30000};
    const qint64 creditos[] = {50000, 2500, 0, 10000, 0, 120000};
    qint64 saldo = 0;
    for (int i = 0; i < 6; ++i) {
        const QDate d = QDate(2024, 3, 1).addDays(i * 3);
        // The running balance is 38000 after row 0, 40500 after row 1, 35950 after row 2 and
        // -52050 after row 3. This gives the grid negative amounts to draw.
        saldo += creditos[i] - debitos[i];
        r->append();
        r->setValue(QStringLiteral("DIAMESANO"), d.toString(QStringLiteral("dd/MM/yyyy")));
        // DATORD holds the date as yyyyMMdd text so that sorting it as text follows the calendar,
        // which DIAMESANO in dd/MM/yyyy would not.
        r->setValue(QStringLiteral("DATORD"), d.toString(QStringLiteral("yyyyMMdd")));
        r->setValue(QStringLiteral("CONTA"), i % 2 ? 5 : 3);
        r->setValue(QStringLiteral("CATEG"), i + 1);
        r->setValue(QStringLiteral("SUBCATEG"), i + 1);
        r->setValue(QStringLiteral("DESOCO"), QStringLiteral("DESCRIÇÃO %1").arg(i + 1));
        r->setValue(QStringLiteral("DEBITO"), debitos[i]);
        r->setValue(QStringLiteral("CREDITO"), creditos[i]);
        r->setValue(QStringLiteral("SALDO"), saldo);
        r->setValue(QStringLiteral("SALDOMOV"), saldo);
        // The effective-date balance is kept 5000 cents below the movement-date balance so the two
        // columns show different figures.
        r->setValue(QStringLiteral("SALDOEFE"), saldo - 5000);
        r->post();
    }
    // The cursor returns to the first row before LeLinhasResumo reads the dataset.
    r->first();
    consulta.resumo.linhas = LeLinhasResumo(r);
    return true;
}

// Events are processed first so the window has been redrawn after the last click before it is
// grabbed.
void salva(QWidget *j, const QString &arquivo)
{
    QCoreApplication::processEvents();
    j->grab().save(arquivo);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    CaixaMensagemRoteirizada caixa;
    TfrmMovimentoConsultaPeriodo::DefineResumos(&GanchoResumos);
    for (const bool inventadas : {false, true}) {
        // An empty ConstrutorResumo leaves the program's own builder in place; the second pass
        // installs linhasInventadas instead.
        DefineConstrutorResumo(inventadas ? ConstrutorResumo(&linhasInventadas) : ConstrutorResumo());
        const QString origem = inventadas ? QStringLiteral("-linhas") : QString();
        for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("I")}) {
            // Each language gets a fresh book and window, so no sort or expanded state carries
            // over between pictures.
            ListagemTeste t;
            if (!t.criaLivro())
                return 1;
            TfrmMovimentoConsultaPeriodo *j = t.mostraComFiltro(idioma);
            j->bbt_MovimentoConsultarClick();
            salva(j, pasta + QStringLiteral("/painel-compacto%1-%2.png").arg(origem, idioma));
            // The button at index 0 belongs to kind 1 and index 16 to kind 17. A first click
            // expands the panel, and a second click on the same button collapses it again.
            j->botoesResumo[0]->click();
            salva(j, pasta + QStringLiteral("/painel-expandido%1-%2.png").arg(origem, idioma));
            if (inventadas) {
                // Emits the header signal a click on column 1 would send. That column is DEBITO in
                // kind 1's layout, so the grid re-sorts by debit. This is only done with the
                // made-up rows.
                emit j->dbg_Resumos->horizontalHeader()->sectionClicked(1);
                salva(j, pasta + QStringLiteral("/painel-expandido-debito%1-%2.png").arg(origem, idioma));
            }
            // Collapses kind 1 before kind 17 is opened, so kind 17's picture starts from the
            // compact panel.
            j->botoesResumo[0]->click();
            j->botoesResumo[16]->click();
            salva(j, pasta + QStringLiteral("/painel-expandido-tipo17%1-%2.png").arg(origem, idioma));
            j->botoesResumo[16]->click();
            salva(j, pasta + QStringLiteral("/painel-recolhido-tipo17%1-%2.png").arg(origem, idioma));
        }
    }
    return 0;
}
