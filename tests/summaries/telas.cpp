// Pictures of the charts window for a look by hand (not run by CTest):
//   telas_graficos <folder>
// A book of fifteen months: the monthly balance bars on two pages, the
// monthly balance line, the pie and the print preview of the bars.
#include "core/globals.h"
#include "summaries/frmmovimentotipograficos.h"
#include "summaries/graficopaginado.h"
#include "tests/summaries/listagemgraficoteste.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Builds fifteen monthly blocks starting on 5 January 2023. Each block has a credit on day 5 and a
// debit ten days later. In months 0, 3, 6, 9 and 12 it adds a fixed 90000-cent debit twenty days
// later. saldo carries the running balance from 150000 cents and is stored on each row after that
// row's amount.
QList<LinhaListagem> livro()
{
    QList<LinhaListagem> l;
    qint64 saldo = 150000;
    int seq = 1;
    for (int m = 0; m < 15; ++m) {
        const QDate d = QDate(2023, 1, 5).addMonths(m);
        // The credit cycles through five values. For example, m = 2 gives 250000 + 13750 * 2 =
        // 277500 cents.
        const qint64 credito = 250000 + 13750 * (m % 5);
        // The debit cycles through four values. For example, m = 3 gives 180000 + 41000 * 3 =
        // 303000 cents.
        const qint64 debito = 180000 + 41000 * (m % 4);
        saldo += credito;
        l.append({seq++, d, d, 1, 3, credito, credito, "C", saldo});
        saldo -= debito;
        // The debit row's estimated amount is 5000 cents above its realized amount, so
        // estimated-based and realized-based figures differ on debits.
        l.append({seq++, d.addDays(10), d.addDays(10), 7, 9, debito + 5000, debito, "D", saldo});
        if (m % 3 == 0) {
            saldo -= 90000;
            l.append({seq++, d.addDays(20), d.addDays(20), 2, 10, 90000, 90000, "D", saldo});
        }
    }
    return l;
}

// Pending events are processed before grab, so the window's latest clicks have been laid out and
// painted before the picture is taken.
void salva(QWidget *w, const QString &pasta, const char *nome)
{
    QApplication::processEvents();
    w->grab().save(pasta + QLatin1Char('/') + QLatin1String(nome));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    IdiomaAtual = QStringLiteral("P");
    auto listagem = CriaListagem(livro());
    ConsultaAtual consulta;
    // The period covers all fifteen months of the book. The totals, opening balance text and last
    // account set next replace the ones PreparaConsulta wrote.
    PreparaConsulta(consulta, listagem.get(), QDate(2023, 1, 1), QDate(2024, 3, 31));
    consulta.TextoSaldoAnterior = QStringLiteral("1500,00");
    consulta.TextoTotalCreditos = QStringLiteral("41062,50");
    consulta.TextoTotalDebitos = QStringLiteral("35370,00");
    consulta.filtroConsultado.contaFinal = QStringLiteral("8");
    TfrmMovimentoTipoGraficos j(consulta);
    j.show();
    salva(&j, pasta, "graficos_abertura.png");

    j.rb_GraficoSaldoMensal->click();
    j.sbt_GraficoSaldoMensalBarras->click();
    salva(&j, pasta, "graficos_barras_pagina1.png");
    // Saved after the bars of the first page, so this picture shows the second page of the same
    // chart.
    j.sbt_GraficoProximaPagina->click();
    salva(&j, pasta, "graficos_barras_pagina2.png");

    // The print preview of the second page, as the user sees it.
    QTimer::singleShot(800, [&] {
        // qobject_cast yields null when no modal widget is active or it is not a print preview. In
        // that case nothing is saved or closed.
        if (auto *previa = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
            previa->resize(1100, 1000);
            salva(previa, pasta, "graficos_previa.png");
            previa->reject();
        }
    });
    // The print click opens a modal preview and does not return until it closes. That is why the
    // timer is armed first: its callback runs inside the dialog's loop, saves the picture and
    // rejects the dialog.
    j.sbt_GraficoImprimir->click();

    j.sbt_GraficoSaldoMensalLinha->click();
    salva(&j, pasta, "graficos_saldo_linha.png");

    j.rb_GraficosDebitoXCreditoGeral->click();
    j.sbt_GraficoDebitoXCreditoPizza->click();
    salva(&j, pasta, "graficos_pizza.png");

    j.rb_GraficoDebitoxCreditoMensal->click();
    j.sbt_MostraEscondeTodasasOpcoesdeGraficos->click();
    salva(&j, pasta, "graficos_opcoes.png");
    j.sbt_GraficoDebitoxCreditoMensalBarras->click();
    salva(&j, pasta, "graficos_credito_debito.png");
    j.rb_GraficoCategoriasGeral->click();
    j.sbt_GraficoCategoriasBarras->click();
    salva(&j, pasta, "graficos_categorias.png");
    // Returns without app.exec(); every picture has already been taken synchronously.
    return 0;
}
