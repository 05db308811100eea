// Files and pictures of the summary outputs for a look by hand (not run by
// CTest):  telas_saidasresumo <folder>
// Writes the sheets of two layouts (kind 11 grouped by account, kind 14 as
// the account and category list) into the folder, and shows the print of
// a summary through a plain stand-in form (the real forms are registered
// by the reports), saving a picture of its preview.
#include "core/arquivoexcel.h"
#include "core/globals.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/painelresumos.h"
#include "platform/desktopfiles.h"
#include "platform/report/report.h"
#include "summaries/formularioresumo.h"
#include "summaries/saidasresumo.h"
#include "tests/helpers/modulodados.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace {

// A zero debit or credit leaves that optional empty rather than holding 0. SALDO is always set to
// credit minus debit. For example, d = 310050 and c = 0 give a SALDO of -310050 cents.
LinhaResumo linha(const QString &dia, int conta, int categ, const QString &desoco, qint64 d, qint64 c)
{
    LinhaResumo l;
    l.DIAMESANO = dia;
    l.CONTA = conta;
    l.CATEG = categ;
    l.DESOCO = desoco;
    if (d)
        l.DEBITO = Money::fromCents(d);
    if (c)
        l.CREDITO = Money::fromCents(c);
    l.SALDO = Money::fromCents(c - d);
    return l;
}

// A summary report built from the query's rows. The constructor first copies each row into a
// five-column table of formatted texts. It then adds a page header with the caption and a page
// number, and a detail band with one data text per table column.
class FormaSimples : public RelatorioResumo
{
public:
    explicit FormaSimples(const ConsultaAtual &c) : m_dados({QStringLiteral("DIAMESANO"), QStringLiteral("CONTA"),
                                                              QStringLiteral("DEBITO"), QStringLiteral("CREDITO"),
                                                              QStringLiteral("SALDO")})
    {
        // Empty debit, credit or balance optionals are written as a default Money, formatted with
        // grouping like the filled ones.
        for (const LinhaResumo &l : c.resumo.linhas)
            m_dados.addRow({l.DIAMESANO, l.CONTA, l.DEBITO.value_or(Money()).toString(Money::Grouped),
                            l.CREDITO.value_or(Money()).toString(Money::Grouped),
                            l.SALDO.value_or(Money()).toString(Money::Grouped)});
        // The report reads from m_dados through this pointer, so the table must stay alive as long
        // as the report.
        m_relatorio.setData(&m_dados);
        ReportBand *cab = m_relatorio.addBand(ReportBandKind::PageHeader, QStringLiteral("cab"), 60);
        cab->addLabel(QStringLiteral("t"), 10, 5, c.resumo.legenda);
        cab->addPageNumber(QStringLiteral("p"), 600, 5);
        ReportBand *det = m_relatorio.addBand(ReportBandKind::Detail, QStringLiteral("det"), 20);
        det->addDataText(QStringLiteral("a"), 10, 0, QStringLiteral("DIAMESANO"));
        det->addDataText(QStringLiteral("b"), 120, 0, QStringLiteral("CONTA"));
        det->addDataText(QStringLiteral("c"), 200, 0, QStringLiteral("DEBITO"));
        det->addDataText(QStringLiteral("d"), 320, 0, QStringLiteral("CREDITO"));
        det->addDataText(QStringLiteral("e"), 440, 0, QStringLiteral("SALDO"));
    }
    // Hands the print path the report built in the constructor.
    Report &relatorio() override { return m_relatorio; }

private:
    // Declared before m_relatorio, so it is constructed first and destroyed last. The pointer
    // given to setData therefore stays valid for the report's whole life.
    ReportTable m_dados;
    Report m_relatorio;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Turned off so the sheets written below are not handed to the desktop to open.
    DesktopFiles::setOpeningEnabled(false);
    // A fresh database for the header text, the logo and the names.
    ModuloDados modulo;
    // Stops with exit code 1 when the database cannot be created; the same holds for the restart
    // below.
    if (!modulo.cria())
        return 1;
    modulo.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'FAMILIA SILVA'"));
    modulo.executa(QStringLiteral("update or insert into CONTA (CON_CODIGO, CON_NOME) values (2, 'CARTEIRA')"));
    // The second connection is closed and the module restarted after the updates, so what follows
    // reads the new header text and account name from a fresh start.
    modulo.outra().close();
    if (!modulo.reinicia())
        return 1;
    IdiomaAtual = QStringLiteral("P");
    ConsultaAtual consulta;
    ConsultaAtual::Filtro &f = consulta.filtroConsultado;
    f.contaInicial = QStringLiteral("1");
    f.contaFinal = QStringLiteral("3");
    f.dataInicial = QDate(2024, 1, 1);
    f.dataFinal = QDate(2024, 6, 30);
    // The text filter has four slots; only the first holds a word here.
    f.contendo = {QStringLiteral("ALUGUEL"), QString(), QString(), QString()};
    f.naoBaixadosNoSaldoAtual = false;
    PainelResumos painel;
    QString arquivo;
    // Every request for a sheet's file name is answered with the current value of arquivo, which
    // is captured by reference. Assigning arquivo before each click therefore chooses where that
    // sheet is written.
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) -> std::optional<QString> { return arquivo; });

    consulta.TipoResumo = 11;
    consulta.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Conta");
    // Five rows over two accounts and three months, with some debits or credits left at zero to
    // show empty cells.
    consulta.resumo.linhas = {
        linha(QStringLiteral("01/2024"), 1, 1, {}, 250000, 480000), linha(QStringLiteral("02/2024"), 1, 1, {}, 310050, 0),
        linha(QStringLiteral("03/2024"), 1, 1, {}, 0, 120000), linha(QStringLiteral("01/2024"), 2, 1, {}, 4500, 0),
        linha(QStringLiteral("02/2024"), 2, 1, {}, 12000, 50000)};
    arquivo = pasta + QStringLiteral("/resumo-tipo11-grupos-conta.xlsx");
    sbt_ResumosExcelClick(consulta, painel);

    consulta.TipoResumo = 14;
    consulta.resumo.legenda = QStringLiteral("Resumo em Ordem Decrescente de Saldo");
    // Kind 14 rows carry no date but do carry descriptions; each has only a debit or only a
    // credit.
    consulta.resumo.linhas = {linha({}, 1, 3, QStringLiteral("SALÁRIO"), 0, 980000),
                              linha({}, 2, 9, QStringLiteral("LAZER"), 15000, 0),
                              linha({}, 1, 7, QStringLiteral("MORADIA"), 350000, 0)};
    arquivo = pasta + QStringLiteral("/resumo-tipo14-lista.xlsx");
    // The same panel and query are reused; only the kind, caption, rows and target file change
    // between sheets.
    sbt_ResumosExcelClick(consulta, painel);

    // The print: kind 11 again, the preview grabbed once it is up.
    consulta.TipoResumo = 11;
    consulta.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Conta");
    consulta.resumo.linhas = {
        linha(QStringLiteral("01/2024"), 1, 1, {}, 250000, 480000), linha(QStringLiteral("02/2024"), 1, 1, {}, 310050, 0),
        linha(QStringLiteral("01/2024"), 2, 1, {}, 4500, 0)};
    // Every summary print now uses FormaSimples built from the query. The form kind and the string
    // argument are ignored.
    DefineRelatorioResumo([](FormularioResumo, const ConsultaAtual &c, QString &) {
        return std::unique_ptr<RelatorioResumo>(new FormaSimples(c));
    });
    // Armed before the print call because the preview is modal. After 1.5 s it saves the active
    // modal widget's picture and closes it, which lets sbt_ResumosImprimeClick return. If no modal
    // widget is up by then, nothing is saved.
    QTimer::singleShot(1500, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            w->grab().save(pasta + QStringLiteral("/previa-resumo.png"));
            w->close();
        }
    });
    sbt_ResumosImprimeClick(consulta, painel);
    return 0;
}
