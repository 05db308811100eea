// The printed summary of kind 13 grouped by account
// (TfrmRelResumoNaConsulta9ComSubtituloConta): 10,000 rows over 1,000
// accounts, the counting pass and the PDF pass, against one plain pass that
// draws the same texts with QPainter.
//
//   bench_relresumo [rows] [accounts]   (default 10000 1000)
//
// Timed as the first call in a fresh process (bench_relresumo --first
// <report|plain> <rows> <accounts>) and as the best of three later calls in
// this process, the two taking turns. It exits with 1 when a ratio is over 2.5.

#include "core/globals.h"
#include "core/money.h"
#include "core/relatoriocomum.h"
#include "platform/report/report.h"
#include "platform/report/reportexport.h"
#include "reports/quadrorelatorio.h"
#include "reports/relresumo.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

EntradaResumo entrada(int n, int contas)
{
    EntradaResumo e;
    e.tipo = 13;
    e.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Conta");
    ContextoImpressao &x = e.contexto;
    x.idioma = QStringLiteral("P");
    x.filtro.contaInicial = QStringLiteral("1");
    x.filtro.contaFinal = QString::number(contas);
    x.filtro.dataInicial = QDate(2024, 1, 1);
    x.filtro.dataFinal = QDate(2024, 12, 31);
    x.cabecalho = QStringLiteral("Minha Empresa");
    x.rodape = QStringLiteral(" VELMORA - Versão 2.72.00 - Impresso em : 10/05/2026 10:00:05");
    QImage logo(200, 170, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 160));
    x.logo = logo;
    // qMax keeps porConta at least 1 when n is below contas, so the division never goes by zero.
    // With the defaults 10000 and 1000, porConta is 10: rows 0–9 go to account 1, rows 10–19 to
    // account 2, and so on.
    const int porConta = qMax(1, n / contas);
    e.resumo.linhas.reserve(n);
    for (int i = 0; i < n; ++i) {
        LinhaResumo l;
        // qMin caps the account at contas, so leftover rows stay in the last account and none
        // lands past contaFinal. With n=10005 and contas=1000, porConta is 10 and row 10004 gives
        // 1 + min(999, 1000) = 1000.
        l.CONTA = 1 + qMin(contas - 1, i / porConta);
        // The subcategory restarts at 1 in each account's block. With porConta 10, row 13 gives 1
        // + 3 = 4.
        l.SUBCATEG = 1 + i % porConta;
        l.DESOCO = QStringLiteral("SUBCATEGORIA %1 DO PLANO").arg(l.SUBCATEG);
        // Rows whose index is a multiple of 3 leave DEBITO empty, so the empty-value paths run
        // too. Row 0, for example, has only a credit.
        if (i % 3)
            l.DEBITO = Money::fromCents(1000 + (i * 7919LL) % 250000);
        l.CREDITO = Money::fromCents(500 + (i * 104729LL) % 180000);
        // An empty side counts as zero. Row 0 has a credit of 500 cents and no debit, so its
        // balance is 500 cents.
        l.SALDO = l.CREDITO.value_or(Money()) - l.DEBITO.value_or(Money());
        e.resumo.linhas << l;
    }
    // Every account from 1 to contas gets a name, whether or not it has rows.
    for (int c = 1; c <= contas; ++c)
        e.nomesContas.insert(c, QStringLiteral("CONTA CORRENTE %1").arg(c));
    // Each period total carries its grouped text and its cents. The balance is credits minus
    // debits, so it comes out negative here.
    const auto v = [](qint64 c) { return ConsultaAtual::Valor{Money::fromCents(c).toString(Money::Grouped), c}; };
    x.totais.debitosPeriodo = v(123456789);
    x.totais.creditosPeriodo = v(98765432);
    x.totais.saldoPeriodo = v(98765432 - 123456789);
    return e;
}

// Times the report side in milliseconds: building the form, the counting pass and the PDF export.
// The page count from the counting pass is returned through paginas.
double relatorio(const EntradaResumo &e, const QString &arquivo, int *paginas)
{
    QElapsedTimer t;
    t.start();
    QString erro;
    auto form = MontaRelatorioResumo(FormularioResumo::RelResumoNaConsulta9ComSubtituloConta, e, erro);
    *paginas = form->relatorio().prepare();
    // The global total-pages text is set between the counting pass and the export, inside the
    // timed span.
    TextoTotalPaginas = TextoPaginas(*paginas);
    // A failed export is only reported on stderr; the time is still returned and compared.
    if (!ReportExport::save(form->relatorio(), ReportFormat::Pdf, arquivo))
        std::fprintf(stderr, "report PDF failed\n");
    return t.nsecsElapsed() / 1e6;
}

// The same texts at the same places, drawn directly in one pass.
double simples(const EntradaResumo &e, const QString &arquivo)
{
    // The timer also covers opening the PDF writer, as the report side's time covers its export.
    QElapsedTimer t;
    t.start();
    const ContextoImpressao &x = e.contexto;
    QPdfWriter writer(arquivo);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&writer);
    // The painter is scaled by 1200/96 = 12.5, so every coordinate below is in 96-per-inch units.
    p.scale(1200 / 96.0, 1200 / 96.0);
    const auto fonte = [](qreal pontos, bool negrito, bool mono = false) {
        QFont f = mono ? Report::monospaceFont() : Report::defaultFont();
        // The point size is divided by the same 12.5 the painter scales by, so the scaled painter
        // brings it back: 10 becomes 0.8.
        f.setPointSizeF(pontos * 96.0 / 1200);
        f.setBold(negrito);
        return f;
    };
    const QFont f10 = fonte(10, false), b10 = fonte(10, true), b14 = fonte(14, true), f8 = fonte(8, false),
                f9 = fonte(9, false), c10 = fonte(10, true, true);
    // Every y below is drawn at m + y. lugar therefore compares y against fundo - m to keep m + y
    // + height above fundo.
    const qreal m = Report::fromMm(10);
    const qreal fundo = Report::fromMm(287);
    qreal y = 0;
    // Right-aligned text ends at xx, because its 300-wide box closes at m + xx. Left text starts
    // at xx in a 600-wide box. Both boxes are one 17-high row tall.
    const auto texto = [&](qreal xx, qreal yy, const QString &s, bool direita = false) {
        if (direita)
            p.drawText(QRectF(m + xx - 300, m + yy, 300, 17), Qt::AlignRight, s);
        else
            p.drawText(QRectF(m + xx, m + yy, 600, 17), Qt::AlignLeft, s);
    };
    const QString titulo = QStringLiteral("Resumo de Conta Subcategoria Débito Crédito Saldo de ")
                         + TextoData(x.filtro.dataInicial) + QStringLiteral(" à ") + TextoData(x.filtro.dataFinal);
    const QString filtros = QStringLiteral("Data Movimento - Valor Realizado");
    const QString ordem = TerceiraLinhaResumo(e.resumo.legenda, x.idioma);
    const QString conta = QStringLiteral("Conta ") + x.filtro.contaInicial + QStringLiteral(" a ") + x.filtro.contaFinal;
    int pagina = 0;
    // pagina++ > 0 is false only on the first call, so each later call opens a new page before
    // drawing the header. It then sets y to 135, below the last header rule at 122.
    const auto cabecalho = [&]() {
        if (pagina++ > 0)
            writer.newPage();
        p.drawImage(QRectF(m + 16, m + 11, 100, 85), x.logo);
        p.setFont(b14);
        texto(128, 11, x.cabecalho);
        p.setFont(f10);
        // This pass has no counting pass to know the total, so it writes N where the report writes
        // the page count.
        texto(610, 15, QStringLiteral("Página %1 / N").arg(pagina));
        texto(128, 36, titulo);
        texto(128, 52, filtros);
        texto(128, 68, ordem);
        p.drawLine(QPointF(m + 128, m + 82), QPointF(m + 713, m + 82));
        p.drawLine(QPointF(m + 8, m + 93), QPointF(m + 713, m + 93));
        p.setFont(f9);
        texto(16, 109, conta);
        p.setFont(f8);
        texto(226, 109, QStringLiteral("Filtro Saldo Anterior"));
        texto(469, 109, QStringLiteral("Todas as Subcategorias"));
        texto(609, 109, QStringLiteral("Todas as Categorias"));
        p.drawLine(QPointF(m + 7, m + 122), QPointF(m + 712, m + 122));
        y = 135;
    };
    // Breaks the page when a block of altura, plus junto that must follow it on the same page,
    // would cross the bottom.
    const auto lugar = [&](qreal altura, qreal junto = 0) {
        if (y + altura + junto > fundo - m)
            cabecalho();
    };
    cabecalho();
    const auto valor = [](const std::optional<Money> &v) { return v ? v->toString(Money::Grouped) : QString(); };
    Money deb, cred;
    const QList<LinhaResumo> &ls = e.resumo.linhas;
    for (int i = 0; i < ls.size(); ++i) {
        const LinhaResumo &l = ls.at(i);
        if (i == 0 || ls.at(i - 1).CONTA != l.CONTA) {
            // The 47-high account header asks for 17 more, one detail row, so a header never ends
            // a page alone.
            lugar(47, 17);
            p.fillRect(QRectF(m, m + y, 718, 47), QColor(240, 240, 240));
            p.setFont(f10);
            texto(30, y + 9, QStringLiteral("Conta.:"));
            p.setFont(b10);
            // The account number is padded to six characters. value() gives an empty name for an
            // account missing from the map.
            texto(77, y + 9, QString::number(l.CONTA).leftJustified(6) + QLatin1Char(' ') + e.nomesContas.value(l.CONTA));
            p.setFont(f10);
            texto(71, y + 23, QStringLiteral("Subcateg."), true);
            texto(109, y + 24, QStringLiteral("Descrição da Subcategoria"));
            texto(430, y + 23, QStringLiteral("Débito"));
            texto(551, y + 23, QStringLiteral("Crédito"));
            texto(670, y + 23, QStringLiteral("Saldo"));
            y += 47;
        }
        lugar(17);
        // Shading follows the index over the whole list, not within each account.
        if (i % 2)
            p.fillRect(QRectF(m, m + y, 718, 17), CorLinhaPar);
        p.setFont(f10);
        p.setPen(Qt::black);
        texto(71, y, QString::number(l.SUBCATEG), true);
        texto(109, y, l.DESOCO);
        p.setPen(CorVermelha);
        texto(468, y, valor(l.DEBITO), true);
        p.setPen(CorAzul);
        texto(593, y, valor(l.CREDITO), true);
        p.setFont(b10);
        // entrada always fills SALDO, so it is dereferenced without a check.
        p.setPen(CorDoValor(l.SALDO->cents()));
        texto(705, y, valor(l.SALDO), true);
        p.setPen(Qt::black);
        y += 17;
        // The account sums count an empty side as zero. They are cleared after the account's total
        // line.
        deb += l.DEBITO.value_or(Money());
        cred += l.CREDITO.value_or(Money());
        // An account ends at the last row or where the next row's account differs. This relies on
        // the rows being sorted by account, as entrada builds them.
        if (i + 1 == ls.size() || ls.at(i + 1).CONTA != l.CONTA) {
            lugar(28);
            p.setFont(f10);
            texto(14, y + 6, QStringLiteral("Totais Conta ->"));
            p.setFont(b10);
            texto(468, y + 6, deb.toString(Money::Grouped), true);
            texto(593, y + 6, cred.toString(Money::Grouped), true);
            texto(704, y + 6, (cred - deb).toString(Money::Grouped), true);
            deb = cred = Money();
            y += 28;
        }
    }
    // The grand totals come from the context's fixed period totals, not from the rows. They are
    // padded to 14 or 15 characters and drawn in the monospace font.
    lugar(48);
    p.setFont(f10);
    texto(14, y + 12, QStringLiteral("Totais ->"));
    p.setFont(c10);
    texto(468, y + 12, PreencheEsquerda(x.totais.debitosPeriodo.texto, 14), true);
    texto(593, y + 12, PreencheEsquerda(x.totais.creditosPeriodo.texto, 14), true);
    texto(704, y + 12, PreencheEsquerda(x.totais.saldoPeriodo.texto, 15), true);
    p.setFont(f8);
    texto(16, y + 27, x.rodape);
    // end() finishes the PDF inside the timed span.
    p.end();
    return t.nsecsElapsed() / 1e6;
}

// Runs this program again with --first and reads the milliseconds it prints. It waits with no
// timeout, and output that is not a number gives 0.
double primeira(const QString &lado, int linhas, int contas)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--first"), lado, QString::number(linhas), QString::number(contas)});
    p.waitForFinished(-1);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    // A platform the caller set is kept; otherwise offscreen is used, so no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir pasta;
    const QStringList args = app.arguments();
    // Child mode needs exactly four arguments. Any side other than "report" runs the plain pass.
    if (args.size() == 5 && args.at(1) == QLatin1String("--first")) {
        const EntradaResumo e = entrada(args.at(3).toInt(), args.at(4).toInt());
        int paginas = 0;
        const double ms = args.at(2) == QLatin1String("report") ? relatorio(e, pasta.filePath(QStringLiteral("r.pdf")), &paginas)
                                                                : simples(e, pasta.filePath(QStringLiteral("s.pdf")));
        std::printf("%.3f\n", ms);
        return 0;
    }
    // toInt gives 0 for text that is not a number.
    const int n = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int contas = args.size() > 2 ? args.at(2).toInt() : 1000;

    // The fresh-process figures are taken before this process has loaded anything.
    const double relPrimeira = primeira(QStringLiteral("report"), n, contas);
    const double simPrimeira = primeira(QStringLiteral("plain"), n, contas);
    const EntradaResumo e = entrada(n, contas);
    // Both minima start huge, so the first run always replaces them.
    double a = 1e18, b = 1e18;
    int paginas = 0;
    for (int i = 0; i < 3; ++i) {
        // The page count printed is the one from the last report run.
        a = qMin(a, relatorio(e, pasta.filePath(QStringLiteral("r.pdf")), &paginas));
        b = qMin(b, simples(e, pasta.filePath(QStringLiteral("s.pdf"))));
    }
    std::printf("summary report of kind 13 grouped by account, %d rows over %d accounts, %d pages, both passes to PDF,\n"
                "against one plain QPainter pass:\n",
                n, contas, paginas);
    std::printf("  first call in a fresh process: %9.1f ms / %9.1f ms  ratio %.2f (limit 2.50)\n", relPrimeira,
                simPrimeira, relPrimeira / simPrimeira);
    std::printf("  best of three:                 %9.1f ms / %9.1f ms  ratio %.2f (limit 2.50)\n", a, b, a / b);
    // Exit code 0 only when both ratios are within 2.5.
    return relPrimeira / simPrimeira <= 2.5 && a / b <= 2.5 ? 0 : 1;
}
