// The summary panel's two outputs over a current query made by hand on a
// real database: the print chooses the form, counts its pages ("/ 3" for a
// stand-in form of three pages), shows it and releases it, and the grid
// follows its data again in every case, errors told; the spreadsheet
// button writes the file chosen, refuses nothing silently and leaves the
// grid's row where it was.

#include "summaries/formularioresumo.h"
#include "summaries/saidasresumo.h"
#include "tests/helpers/modulodados.h"
#include "tests/support/cursorprograma.h"
#include "tests/xlsx/xlsxdump.h"

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "core/previarelatorio.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/painelresumos.h"
#include "platform/desktopfiles.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// A stand-in for the report forms: three rows, each on a page of its own.
class FormaTeste : public RelatorioResumo
{
public:
    // Increments the counter through the pointer, so a test can see the form alive while it is
    // shown (1) and cleanup can see every form destroyed (0). The pointer must outlive the form.
    // The three rows and the single detail band are what the print test expects to come out as
    // three pages.
    FormaTeste(int *vivas) : m_vivas(vivas), m_dados({QStringLiteral("N")})
    {
        ++*m_vivas;
        for (int i = 1; i <= 3; ++i)
            m_dados.addRow({i});
        m_relatorio.setData(&m_dados);
        ReportBand *b = m_relatorio.addBand(ReportBandKind::Detail, QStringLiteral("detalhe"), 700);
        b->addLabel(QStringLiteral("n"), 10, 10, QStringLiteral("linha"));
    }
    // Undoes the constructor's increment, so a form the print path never releases leaves cleanup's
    // count above zero.
    ~FormaTeste() override { --*m_vivas; }
    Report &relatorio() override { return m_relatorio; }

private:
    int *m_vivas;
    ReportTable m_dados;
    // Declared after m_dados, so the report, which was given a pointer to the table, is destroyed
    // before the table.
    Report m_relatorio;
};

// Builds a row dated the first of March whose balance is the negated debit: linha(2, 200) gives
// DEBITO of 200 cents and SALDO of -200 cents.
LinhaResumo linha(int conta, qint64 debito)
{
    LinhaResumo l;
    l.DIAMESANO = QStringLiteral("01/03/2024");
    l.CONTA = conta;
    l.DEBITO = Money::fromCents(debito);
    l.SALDO = Money::fromCents(-debito);
    return l;
}

} // namespace

class TstSaidasResumo : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuloDados> m_modulo;
    ConsultaAtual m_consulta;
    PainelResumos m_painel;
    QTemporaryDir m_pasta;
    int m_vivas = 0;
    // Each form the registered factory was asked for, in order; init empties it.
    QList<FormularioResumo> m_pedidas;
    // Each progress call as (done, total, visible), in order; init empties it.
    QList<std::tuple<int, int, bool>> m_medidor;

    // Valid only after initTestCase has created m_modulo.
    ClientDataSet *resumos() const { return m_modulo->dm->cds_Resumos; }
    void registraForma()
    {
        // The match is by address, so any other query object, even an equal copy, gets no form.
        // The print tests therefore pass only when the print hands over this same m_consulta.
        DefineRelatorioResumo([this](FormularioResumo forma, const ConsultaAtual &consulta, QString &) {
            m_pedidas << forma;
            // The form reads the current query handed to the print.
            if (&consulta != &m_consulta)
                return std::unique_ptr<RelatorioResumo>();
            return std::unique_ptr<RelatorioResumo>(new FormaTeste(&m_vivas));
        });
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void imprime_data();
    void imprime();
    void imprimeErros();
    void planilha();
    void planilhaRecusada();
    void semSaidaTipos6a9();
    void cursorDeEsperaAoConstruir();
};

void TstSaidasResumo::initTestCase()
{
    // Turned off before any spreadsheet is written.
    DesktopFiles::setOpeningEnabled(false);
    QVERIFY(m_pasta.isValid());
    m_modulo = std::make_unique<ModuloDados>();
    QVERIFY(m_modulo->cria());
    // The captions the tests compare against are the ones for "P".
    IdiomaAtual = QStringLiteral("P");
    // The summary grid's data set with three rows, standing on the second.
    resumos()->close();
    // RDB$DATABASE holds one row, so the three selects joined by union all give exactly three
    // records.
    resumos()->setCommandText(QStringLiteral(
        "select 1 as CONTA from RDB$DATABASE union all select 2 from RDB$DATABASE union all select 3 from RDB$DATABASE"));
    QVERIFY2(resumos()->open(), qPrintable(resumos()->lastError()));
    registraForma();
    // Installed once for the whole run. cursorDeEsperaAoConstruir swaps it out and must put it
    // back, or later tests would record no progress.
    m_consulta.progresso = [this](int feitos, int total, bool visivel) {
        m_medidor << std::make_tuple(feitos, total, visivel);
    };
}

void TstSaidasResumo::init()
{
    // Every test starts on the same row and with empty records, so cleanup's check that the row
    // came back has a known value to compare against.
    QVERIFY(resumos()->setRecNo(1));
    m_pedidas.clear();
    m_medidor.clear();
    TextoTotalPaginas.clear();
    // Type 11 with this caption is the "11 built" case of imprime_data, so tests that do not set a
    // type print with that form.
    m_consulta.TipoResumo = 11;
    m_consulta.resumo.legenda = QStringLiteral("Resumo em Ordem Crescente de Conta");
    m_consulta.resumo.linhas = {linha(1, 100), linha(2, 200), linha(3, 300)};
    m_consulta.filtroConsultado.contaInicial = QStringLiteral("1");
    m_consulta.filtroConsultado.contaFinal = QStringLiteral("3");
    m_consulta.filtroConsultado.dataInicial = QDate(2024, 3, 1);
    m_consulta.filtroConsultado.dataFinal = QDate(2024, 3, 31);
}

void TstSaidasResumo::cleanup()
{
    // Both hooks are cleared because the tests install lambdas that capture their locals by
    // reference, and those locals die when the test ends.
    DefineVisualizacaoRelatorio({});
    DefineRoteiroArquivoExcel({});
    // Whatever happened, the grid follows its data again, on its row.
    QVERIFY(!resumos()->controlsDisabled());
    QCOMPARE(resumos()->recNo(), 1);
    QCOMPARE(m_vivas, 0);
}

void TstSaidasResumo::imprime_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<FormularioResumo>("forma");
    // Type 12 and type 7 expect no form and no preview. Rows 14 and 18 show that the caption and
    // language pick among the forms.
    QTest::newRow("11 built") << 11 << QStringLiteral("Resumo em Ordem Crescente de Conta")
                              << FormularioResumo::RelResumoNaConsulta678ComSubtitulo;
    QTest::newRow("14 en category description") << 14 << QStringLiteral("Summary Category Description in Ascending Order")
                                                << FormularioResumo::RelResumoNaConsulta9SemSubtitulo;
    QTest::newRow("18") << 18 << QString() << FormularioResumo::RelResumoNaConsulta16;
    QTest::newRow("12 no word") << 12 << QStringLiteral("Resumo em Ordem Crescente") << FormularioResumo::Nenhum;
    QTest::newRow("7") << 7 << QString() << FormularioResumo::Nenhum;
}

void TstSaidasResumo::imprime()
{
    QFETCH(int, tipo);
    QFETCH(QString, legenda);
    QFETCH(FormularioResumo, forma);
    m_consulta.TipoResumo = tipo;
    m_consulta.resumo.legenda = legenda;
    CaixaMensagemRoteirizada caixa;
    int mostrados = 0;
    bool seguia = true;
    // Checks the state while the preview is up: the report is prepared, it has three pages and the
    // form is alive. It records whether the grid still followed its data, which the test expects
    // not to be the case. It then moves the row so that cleanup's recNo check proves the row is
    // restored afterwards.
    DefineVisualizacaoRelatorio([&](Report &relatorio, QWidget *) {
        ++mostrados;
        QVERIFY(relatorio.isPrepared());
        QCOMPARE(relatorio.pageCount(), 3);
        QCOMPARE(m_vivas, 1);
        seguia = !resumos()->controlsDisabled();
        // The preview may walk the rows; the grid's row comes back after.
        resumos()->setRecNo(2);
    });
    sbt_ResumosImprimeClick(m_consulta, m_painel);
    // No message in any row, including those that print nothing.
    QVERIFY(caixa.chamadas().isEmpty());
    if (forma == FormularioResumo::Nenhum) {
        QVERIFY(m_pedidas.isEmpty());
        QCOMPARE(mostrados, 0);
        QCOMPARE(TextoTotalPaginas, QString());
        return;
    }
    QCOMPARE(m_pedidas, QList<FormularioResumo>{forma});
    QCOMPARE(mostrados, 1);
    QVERIFY(!seguia);
    // The three pages of FormaTeste give "/ 3".
    QCOMPARE(TextoTotalPaginas, QStringLiteral("/ 3"));
}

void TstSaidasResumo::imprimeErros()
{
    CaixaMensagemRoteirizada caixa;
    // A preview that fails: the form is released, the error told.
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) {
        QCOMPARE(m_vivas, 1);
        throw std::runtime_error("impressora ausente");
    });
    sbt_ResumosImprimeClick(m_consulta, m_painel);
    QCOMPARE(m_vivas, 0);
    QCOMPARE(caixa.textos().size(), 1);
    QVERIFY(caixa.textos().first().startsWith(QStringLiteral("Não foi possível gerar o relatório.")));
    QVERIFY(caixa.textos().first().endsWith(QStringLiteral("impressora ausente")));
    QVERIFY(!resumos()->controlsDisabled());

    // No form registered: told, nothing shown.
    caixa.limpa();
    // With no factory, type 11's message names the form class it looked for.
    DefineRelatorioResumo({});
    int mostrados = 0;
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { ++mostrados; });
    sbt_ResumosImprimeClick(m_consulta, m_painel);
    QCOMPARE(mostrados, 0);
    QCOMPARE(caixa.textos().size(), 1);
    QVERIFY(caixa.textos().first().contains(QStringLiteral("TfrmRelResumoNaConsulta678ComSubtitulo")));
    // Restores the factory for the tests that follow.
    registraForma();
}

void TstSaidasResumo::planilha()
{
    CaixaMensagemRoteirizada caixa;
    const QString arquivo = m_pasta.filePath(QStringLiteral("resumo.xlsx"));
    int perguntas = 0;
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) -> std::optional<QString> {
        ++perguntas;
        return arquivo;
    });
    sbt_ResumosExcelClick(m_consulta, m_painel);
    QCOMPARE(perguntas, 1);
    QVERIFY2(caixa.chamadas().isEmpty(), qPrintable(caixa.textos().join(u'|')));
    QVERIFY(QFileInfo::exists(arquivo));
    // The gauge: shown, a step per row, hidden.
    QCOMPARE(m_medidor.size(), 5);
    QCOMPARE(m_medidor.last(), std::make_tuple(3, 3, false));
    QString erro;
    const QJsonObject livro = dumpXlsx(arquivo, &erro);
    const QJsonObject celulas = firstSheet(livro).value(QStringLiteral("cells")).toObject();
    QCOMPARE(livro.value(QStringLiteral("title")).toString(), QStringLiteral("Resumo de Conta Mês Débito Crédito Saldo"));
    QCOMPARE(celulas.value(QStringLiteral("A9")).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Conta.:  1  CONTA PESSOAL"));
    // The range caption and the two "all" captions are separated by runs of 69 spaces.
    QCOMPARE(celulas.value(QStringLiteral("A6")).toObject().value(QStringLiteral("value")).toString(),
             QStringLiteral("Conta 1 à 3") + QString(69, QLatin1Char(' ')) + QStringLiteral("Todas as Subcategorias")
                 + QString(69, QLatin1Char(' ')) + QStringLiteral("Todas as Categorias"));

    // A cancelled choice writes nothing.
    QVERIFY(QFile::remove(arquivo));
    // Returning no path means the choice was cancelled. The empty gauge record proves the gauge
    // was never shown.
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) -> std::optional<QString> { return std::nullopt; });
    m_medidor.clear();
    sbt_ResumosExcelClick(m_consulta, m_painel);
    QVERIFY(!QFileInfo::exists(arquivo));
    QVERIFY(m_medidor.isEmpty());
}

void TstSaidasResumo::planilhaRecusada()
{
    // A folder that is not there: told with the writer's reason, no file,
    // the gauge hidden.
    CaixaMensagemRoteirizada caixa;
    const QString arquivo = m_pasta.filePath(QStringLiteral("falta/resumo.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) -> std::optional<QString> { return arquivo; });
    sbt_ResumosExcelClick(m_consulta, m_painel);
    QVERIFY(!QFileInfo::exists(arquivo));
    QCOMPARE(caixa.textos().size(), 1);
    // The fixed prefix ends in "\r", and the message must be longer than that prefix, so the
    // writer's reason follows it.
    QVERIFY(caixa.textos().first().startsWith(QStringLiteral("Não foi possível gravar a planilha.\r")));
    QVERIFY(caixa.textos().first().size() > int(qstrlen("Não foi possível gravar a planilha.\r")));
    QVERIFY(!m_medidor.isEmpty());
    QVERIFY(!std::get<2>(m_medidor.last()));
}

void TstSaidasResumo::semSaidaTipos6a9()
{
    CaixaMensagemRoteirizada caixa;
    int perguntas = 0;
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) -> std::optional<QString> {
        ++perguntas;
        return m_pasta.filePath(QStringLiteral("seis.xlsx"));
    });
    // Types 6 to 9 produce neither output: no file is asked for, no form is requested and no
    // message is shown.
    for (int tipo = 6; tipo <= 9; ++tipo) {
        m_consulta.TipoResumo = tipo;
        sbt_ResumosExcelClick(m_consulta, m_painel);
        sbt_ResumosImprimeClick(m_consulta, m_painel);
    }
    QCOMPARE(perguntas, 0);
    QVERIFY(m_pedidas.isEmpty());
    QVERIFY(caixa.chamadas().isEmpty());
}

// The summary's report and sheet are built under the wait cursor; the
// default one is back when each ends, also when the preview fails (told
// while the wait stands).
void TstSaidasResumo::cursorDeEsperaAoConstruir()
{
    // CursorDoPrograma reports -1 once no wait cursor stands, as the checks below rely on.
    const int espera = Qt::WaitCursor;
    QList<int> vistos;
    DefineVisualizacaoRelatorio([&](Report &, QWidget *) { vistos << CursorDoPrograma(); });
    sbt_ResumosImprimeClick(m_consulta, m_painel);
    QCOMPARE(vistos, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);

    // Records the cursor at each message shown; one entry equal to the wait cursor shows the error
    // was told while the wait stood.
    CaixaQueVeOCursor caixa;
    DefineVisualizacaoRelatorio([](Report &, QWidget *) { throw std::runtime_error("impressora ausente"); });
    sbt_ResumosImprimeClick(m_consulta, m_painel);
    QCOMPARE(caixa.cursores, QList<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);

    const QString arquivo = m_pasta.filePath(QStringLiteral("espera.xlsx"));
    vistos.clear();
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) -> std::optional<QString> {
        vistos << CursorDoPrograma();
        return arquivo;
    });
    // Saved and restored so the recorder installed in initTestCase is back for later tests.
    const auto medidor = m_consulta.progresso;
    m_consulta.progresso = [&](int, int, bool) { vistos << CursorDoPrograma(); };
    sbt_ResumosExcelClick(m_consulta, m_painel);
    m_consulta.progresso = medidor;
    QVERIFY(QFileInfo::exists(arquivo));
    QVERIFY(vistos.size() > 1);
    // The file is chosen before the wait cursor goes up. Every later call, the progress ones, sees
    // only the wait cursor.
    QCOMPARE(vistos.first(), -1);
    QCOMPARE(QSet<int>(vistos.begin() + 1, vistos.end()), QSet<int>{espera});
    QCOMPARE(CursorDoPrograma(), -1);
    // Only the failed preview's message: writing the spreadsheet added none.
    QCOMPARE(caixa.textos.size(), 1);
}

QTEST_MAIN(TstSaidasResumo)
#include "tst_saidasresumo.moc"
