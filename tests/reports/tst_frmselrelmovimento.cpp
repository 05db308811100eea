// The print dialog "Impressão" over a current query filled by hand: its
// texts and modes by language, the two reports previewed in turn with their
// own page counts, the two spreadsheets written, and a failed run of the
// other value's previous balance told before anything is shown or written;
// and the summary forms registered for the summary print, with the names of
// the rows' accounts read from the database.

#include "consultateste.h"

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "core/previarelatorio.h"
#include "periodquery/acoesperiodo.h"
#include "platform/desktopfiles.h"
#include "platform/report/report.h"
#include "reports/frm_selrelmovimentoprevistorealizado.h"
#include "reports/janelasrelatorios.h"
#include "summaries/formularioresumo.h"
#include "tests/helpers/modulodados.h"
#include "tests/support/cursorprograma.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TstFrmSelRelMovimento : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuloDados> m_modulo;
    std::unique_ptr<ClientDataSet> m_listagem;
    ConsultaAtual m_consulta;

private slots:
    void init()
    {
        m_modulo = std::make_unique<ModuloDados>();
        QVERIFY(m_modulo->cria());
        m_listagem = ConsultaTeste::listagem();
        m_consulta = ConsultaAtual();
        m_consulta.listagem = m_listagem.get();
        m_consulta.filtroConsultado = ConsultaTeste::filtro();
        m_consulta.totais = ConsultaTeste::totais();
        m_consulta.TituloOrdemConsulta = QStringLiteral("Ordem Crescente de Data");
        IdiomaAtual = QStringLiteral("P");
        ModoSomenteExcel.clear();
        DesktopFiles::setOpeningEnabled(false);
    }
    void cleanup()
    {
        DefineVisualizacaoRelatorio({});
        DefineRoteiroArquivoExcel({});
        ModoSomenteExcel.clear();
        IdiomaAtual = QStringLiteral("P");
        m_listagem.reset();
        m_modulo.reset();
    }
    void textos_data();
    void textos();
    void somenteExcel();
    void imprimeOsDois();
    void planilhas();
    void planilhaSemProgramaDizOnde();
    void saldoOutroValorRecusado();
    void cursorDeEsperaAoConstruir();
    void resumoRegistrado();
};

void TstFrmSelRelMovimento::textos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("lancamentos");
    QTest::addColumn<QString>("imprimir");
    QTest::addColumn<QString>("sair");
    QTest::addColumn<int>("esquerdaRadio");
    QTest::newRow("P") << "P" << "Impressão" << "Relatório Lançamentos" << "I&mprimir" << "&Sair" << 8;
    QTest::newRow("I") << "I" << "Printing" << "Transaction" << "Print" << "Exit" << 4;
    QTest::newRow("E") << "E" << "Impresión" << "Transacción" << "I&mprimir" << "Salida" << 4;
    QTest::newRow("F") << "F" << "Impression" << "Transactions" << "Imprimer" << "Exit" << 4;
}

void TstFrmSelRelMovimento::textos()
{
    QFETCH(QString, idioma);
    IdiomaAtual = idioma;
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    QTEST(d.windowTitle(), "titulo");
    QTEST(d.rb_RelatorioMovimento->text(), "lancamentos");
    QTEST(d.sbt_MovimentoImprimir->text(), "imprimir");
    QTEST(d.sbt_MovimentoConsultaPeriodoSair->text(), "sair");
    QTEST(d.rb_RelatorioMovimento->x(), "esquerdaRadio");
    // Each radio shows its whole caption inside the dialog, the long
    // comparison's too.
    for (QRadioButton *r : {d.rb_RelatorioMovimento, d.rb_ComparativoPrevistoRealizado}) {
        QVERIFY2(r->width() >= r->sizeHint().width(), qPrintable(r->text()));
        QVERIFY2(r->geometry().right() < d.width(), qPrintable(r->text()));
    }
    QCOMPARE(d.sbt_ExportaExcel->text(), QStringLiteral("E&xcel"));
    // Print mode: the spreadsheet button never shows.
    QVERIFY(!d.sbt_ExportaExcel->isVisible());
    QVERIFY(d.sbt_MovimentoImprimir->isVisible());
    QVERIFY(d.rb_RelatorioMovimento->isChecked());
    QVERIFY(!(d.windowFlags() & Qt::WindowSystemMenuHint));
    d.sbt_MovimentoConsultaPeriodoSair->click();
    QVERIFY(!d.isVisible());
}

void TstFrmSelRelMovimento::somenteExcel()
{
    ModoSomenteExcel = QStringLiteral("P");
    IdiomaAtual = QStringLiteral("I");
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    QVERIFY(!d.sbt_MovimentoImprimir->isVisible());
    QVERIFY(d.sbt_ExportaExcel->isVisible());
    QCOMPARE(d.sbt_ExportaExcel->x(), 55);
    QVERIFY(d.sbt_ExportaExcel->x() < d.sbt_MovimentoConsultaPeriodoSair->x());
    QCOMPARE(d.sbt_ExportaExcel->toolTip(), QStringLiteral("Export to Excel"));
    QCOMPARE(d.rb_ComparativoPrevistoRealizado->text(), QStringLiteral("Comparative Estimated and Realized Amount "));
}

void TstFrmSelRelMovimento::imprimeOsDois()
{
    // The listing, then the comparison in the same dialog: each counted
    // and shown with its own page count; the listing's position stays.
    m_listagem->setRecNo(2);
    QStringList vistos;
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
        vistos << r.name + QLatin1Char(' ') + TextoTotalPaginas + QLatin1Char(' ')
                      + QString::number(r.pages().size());
    });
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    d.sbt_MovimentoImprimir->click();
    d.rb_ComparativoPrevistoRealizado->setChecked(true);
    d.sbt_MovimentoImprimir->click();
    QCOMPARE(vistos, (QStringList{"qrp_RelMovimentoConsultaPeriodo / 1 1", "qrp_RelMovimentoPrevistoRealizado / 1 1"}));
    QCOMPARE(m_listagem->recNo(), 2);
    QVERIFY(d.isVisible());
    QCOMPARE(LinhaRelatorio, 1);
}

void TstFrmSelRelMovimento::planilhas()
{
    QTemporaryDir pasta;
    ModoSomenteExcel = QStringLiteral("P");
    QString arquivo;
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    QList<bool> visivel;
    m_consulta.progresso = [&](int, int, bool v) { visivel << v; };
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    arquivo = pasta.filePath(QStringLiteral("lancamentos.xlsx"));
    d.sbt_ExportaExcel->click();
    QVERIFY(QFile::exists(arquivo));
    QCOMPARE(visivel.size(), 6);
    QVERIFY(!visivel.last());
    d.rb_ComparativoPrevistoRealizado->setChecked(true);
    arquivo = pasta.filePath(QStringLiteral("comparativo.xlsx"));
    d.sbt_ExportaExcel->click();
    QVERIFY(QFile::exists(arquivo));
    QVERIFY(d.isVisible());
    // A cancelled file choice writes nothing.
    DefineRoteiroArquivoExcel([](const QString &, const QString &) { return std::optional<QString>(); });
    CaixaMensagemRoteirizada caixa;
    QVERIFY(!d.sbt_ExportaExcelClick());
    QCOMPARE(caixa.chamadas().size(), 1);
}

// Nothing opens the written sheet here (no desktop): the user is told
// where it went, as every other export does.
void TstFrmSelRelMovimento::planilhaSemProgramaDizOnde()
{
    QTemporaryDir pasta;
    ModoSomenteExcel = QStringLiteral("P");
    const QString arquivo = pasta.filePath(QStringLiteral("lancamentos.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    DesktopFiles::setOpeningEnabled(true);
    CaixaMensagemRoteirizada caixa;
    QVERIFY(d.sbt_ExportaExcelClick());
    DesktopFiles::setOpeningEnabled(false);
    QVERIFY(QFile::exists(arquivo));
    QCOMPARE(caixa.textos(), QStringList{QStringLiteral("Arquivo Gravado em\r") + arquivo});
}

void TstFrmSelRelMovimento::saldoOutroValorRecusado()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("comparativo.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    bool mostrou = false;
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { mostrou = true; });
    m_consulta.SqlSaldoAnteriorOutroValor = QStringLiteral("select NADA from NENHUMA");
    CaixaMensagemRoteirizada caixa;
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    d.rb_ComparativoPrevistoRealizado->setChecked(true);
    QVERIFY(!d.sbt_MovimentoImprimirClick());
    QVERIFY(!d.sbt_ExportaExcelClick());
    QVERIFY(!mostrou);
    QVERIFY(!QFile::exists(arquivo));
    QCOMPARE(caixa.chamadas().size(), 2);
    // The listing itself does not need it.
    d.rb_RelatorioMovimento->setChecked(true);
    QVERIFY(d.sbt_MovimentoImprimirClick());
    QVERIFY(mostrou);
}

// The listing, the comparison and their sheets are built under the wait
// cursor, and the default one is back when each ends, also when the
// comparison's previous balance fails.
void TstFrmSelRelMovimento::cursorDeEsperaAoConstruir()
{
    QTemporaryDir pasta;
    QList<int> vistos;
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { vistos << CursorDoPrograma(); });
    QString arquivo;
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) {
        vistos << CursorDoPrograma();
        return std::optional<QString>(arquivo);
    });
    m_consulta.progresso = [&](int, int, bool) { vistos << CursorDoPrograma(); };
    CaixaQueVeOCursor caixa;
    Tfrm_SelRelMovimentoPrevistoRealizado d(m_consulta);
    d.show();
    const int espera = Qt::WaitCursor;
    for (QRadioButton *r : {d.rb_RelatorioMovimento, d.rb_ComparativoPrevistoRealizado}) {
        r->setChecked(true);
        vistos.clear();
        QVERIFY(d.sbt_MovimentoImprimirClick());
        QCOMPARE(vistos, QList<int>{espera});
        QCOMPARE(CursorDoPrograma(), -1);
        // The file is chosen under the default cursor, the sheet built
        // under the wait.
        vistos.clear();
        arquivo = pasta.filePath(r->objectName() + QStringLiteral(".xlsx"));
        QVERIFY(d.sbt_ExportaExcelClick());
        QVERIFY(QFile::exists(arquivo));
        QCOMPARE(vistos.first(), -1);
        QVERIFY(vistos.size() > 1);
        QCOMPARE(QSet<int>(vistos.begin() + 1, vistos.end()), QSet<int>{espera});
        QCOMPARE(CursorDoPrograma(), -1);
    }
    QCOMPARE(caixa.textos, QStringList());

    // A failed run, told while the wait stands.
    m_consulta.SqlSaldoAnteriorOutroValor = QStringLiteral("select NADA from NENHUMA");
    vistos.clear();
    QVERIFY(!d.sbt_MovimentoImprimirClick());
    QCOMPARE(vistos, QList<int>());
    QCOMPARE(caixa.cursores, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);
}

QTEST_MAIN(TstFrmSelRelMovimento)
// The start-up registers the summary forms; the print gets one over the
// current query, each row's account named from the database (an unknown
// code with no name).
void TstFrmSelRelMovimento::resumoRegistrado()
{
    RegistraJanelasRelatorios({});
    QSqlQuery q(QSqlDatabase::database(m_modulo->dm->connectionName()));
    QVERIFY(q.exec(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (4242, 'BANCO DO RESUMO')")));
    m_consulta.TipoResumo = 15;
    m_consulta.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Conta ");
    for (int conta : {4242, 987654, 4242}) {
        LinhaResumo l;
        l.CONTA = conta;
        l.DEBITO = Money::fromCents(100);
        l.CREDITO = Money::fromCents(250);
        l.SALDO = Money::fromCents(150);
        m_consulta.resumo.linhas << l;
    }
    QString erro;
    auto form = CriaRelatorioResumo(EscolheFormularioResumo(15, m_consulta.resumo.legenda), m_consulta, erro);
    QVERIFY2(form, qPrintable(erro));
    Report &r = form->relatorio();
    QCOMPARE(r.name, QStringLiteral("qrp_RelResumoNaConsulta10SemSubtitulo"));
    r.prepare();
    QStringList nomes;
    for (const ReportPage &p : r.pages())
        for (const ReportPrimitive *x : p.findAll(QStringLiteral("qrlbl_DescricaoConta")))
            nomes << x->text;
    QCOMPARE(nomes, (QStringList{"BANCO DO RESUMO", QString(), "BANCO DO RESUMO"}));
    QVERIFY(!CriaRelatorioResumo(FormularioResumo::Nenhum, m_consulta, erro));
}

#include "tst_frmselrelmovimento.moc"
