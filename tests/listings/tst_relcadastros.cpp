/*
 * Builds the printed register lists with CriaRelatorioCadastro from an in-memory dataset and a
 * ContextoCadastro, lays them out, and checks the named primitives on each ReportPage. The names
 * follow the report's prefixes: qlbl_ for labels, qdbt_ for data fields, qba_Detalhe for detail
 * bands and qexp_Total for the count. Layout takes two steps. prepare returns the page count,
 * which goes into the global TextoTotalPaginas before pages() is read, so that every page shows "/
 * N" in QRLabel3. The globals LinhaRelatorio and TextoTotalPaginas are shared with the report
 * code, so init resets them before every test. The ImprimeCadastro tests either install a preview
 * hook with DefineVisualizacaoRelatorio or close the real modal preview from a timer.
 */
#include "core/globals.h"
#include "core/listagemcadastro.h"
#include "core/parametros.h"
#include "core/previarelatorio.h"
#include "core/relatoriocomum.h"
#include "core/relcadastros.h"
#include "platform/report/reportexport.h"
#include "platform/report/reportmetrics.h"
#include "platform/report/reportpreview.h"
#include "tests/helpers/modulodados.h"
#include "tests/listings/cadastros.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The printed lists of the registers: texts in the five languages, the
// places that move with the register and the language, "page X / N" on
// every page, the shading, the order of the rows, and the Imprimir call on
// the program's data module.
class TestRelCadastros : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textos_data();
    void textos();
    void cabecalho_data();
    void cabecalho();
    void posicoes_data();
    void posicoes();
    void paginas();
    void sombreamento();
    void ordemDoCadastro();
    void vazio();
    void nomeLongo();
    void pdf();
    void imprimeCadastro();
    void visualizacao();
};

namespace {

// The page margin in report units. Positions are checked relative to it, so the expected values in
// posicoes_data are offsets from the margin.
qreal margem()
{
    return Report::fromMm(10);
}

// Follows the order the printing flow needs: prepare returning 5 sets "/ 5" before pages() builds
// the pages that show it.
QList<ReportPage> preparaPaginas(Report &relatorio)
{
    TextoTotalPaginas = QStringLiteral("/ ") + QString::number(relatorio.prepare());
    return relatorio.pages();
}

// The count label's name depends on the register. SubCategoria breaks out of the switch to the
// final return, which also covers any value outside the three cases.
QString nomeTotal(TipoCadastro tipo)
{
    switch (tipo) {
    case TipoCadastro::Conta:
        return QStringLiteral("qlbl_TotaldeContas");
    case TipoCadastro::Categoria:
        return QStringLiteral("qlbl_TotaldeCategorias");
    case TipoCadastro::SubCategoria:
        break;
    }
    return QStringLiteral("qlbl_TotaldeSubCategorias");
}

// Collects every printed code in page order and, within a page, in find order, so the list
// reflects the order of the printed rows.
QStringList codigosImpressos(const QList<ReportPage> &paginas)
{
    QStringList codigos;
    for (const ReportPage &p : paginas) {
        for (const ReportPrimitive *r : p.findAll(QStringLiteral("qdbt_Codigo")))
            codigos << r->text;
    }
    return codigos;
}

} // namespace

// Runs before every test function and every data row. LinhaRelatorio is the shading counter and
// starts at 1, and the total text is cleared so no earlier "/ N" can leak in.
void TestRelCadastros::init()
{
    LinhaRelatorio = 1;
    TextoTotalPaginas.clear();
}

// Texts are compared exactly, including leading blanks such as "  Page" and separators such as " :
// ". The report's title (titulo) can differ from its printed heading line (linhaTitulo), as it
// does for Portuguese accounts.
void TestRelCadastros::textos_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("linhaTitulo");
    QTest::addColumn<QString>("titulo");

    const int c = int(TipoCadastro::Conta), k = int(TipoCadastro::Categoria), s = int(TipoCadastro::SubCategoria);
    QTest::newRow("contas P") << c << "P" << "Conta" << "Descrição" << "Página" << "Total de Contas : "
                              << "Relatório de Contas" << "Relatório de Cadastro de Contas";
    QTest::newRow("contas I") << c << "I" << "Account" << "Description" << "  Page" << "Total Accounts"
                              << "Accounts Report" << "Accounts Report";
    QTest::newRow("contas T") << c << "T" << "Conto" << "Descrizione" << "Pagina" << "Conti Totale"
                              << "Report Dei Conti" << "Report Dei Conti";
    QTest::newRow("categorias P") << k << "P" << "Categoria" << "Descrição" << "Página"
                                  << "Total de Categorias: " << "Relatório de Categorias"
                                  << "Cadastro de Categorias";
    QTest::newRow("categorias E") << k << "E" << "Categoría" << "Descripción" << "Página" << "Total Categorías"
                                  << "Informe de Categorías" << "Informe Categorías";
    QTest::newRow("categorias F") << k << "F" << "Catégorie" << "Description" << "  Page"
                                  << "Total des Catégories" << "Rapport des Catégories" << "Rapport des Catégories";
    QTest::newRow("subcategorias P") << s << "P" << "SubCategoria" << "Descrição" << "Página"
                                     << "Total de SubCategorias: " << "Relatório de Subcategorias"
                                     << "Relatório de Subcategorias";
    QTest::newRow("subcategorias F") << s << "F" << "Sous-catégorie" << "Description" << "  Page"
                                     << "Total des Sous-catégories" << "Rapport des Sous-catégories"
                                     << "Rapport des Sous-catégories";
    QTest::newRow("subcategorias T") << s << "T" << "Sottocategoria" << "Descrizione" << "Pagina"
                                     << "Sottocategorie Totale" << "Rapporto della Sottocategorie"
                                     << "Rapporto della Sottocategoria";
}

void TestRelCadastros::textos()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    const auto t = TipoCadastro(tipo);
    auto dados = cadastroEmMemoria(t, linhasNumeradas(3));
    const ContextoCadastro contexto = contextoTeste(t, idioma, QStringLiteral("Ordem escolhida"));
    auto form = CriaRelatorioCadastro(dados.get(), contexto);
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    // Three rows must fit on a single page, which is why "/ 1" is expected below.
    QCOMPARE(paginas.size(), 1);
    const ReportPage &p = paginas.first();

    QTEST(p.find(QStringLiteral("qlbl_Codigo"))->text, "codigo");
    QTEST(p.find(QStringLiteral("qlbl_Nome"))->text, "nome");
    QTEST(p.find(QStringLiteral("qlbl_Pagina"))->text, "pagina");
    QTEST(p.find(nomeTotal(t))->text, "total");
    QTEST(p.find(QStringLiteral("qlbl_TituloRelatorio"))->text, "linhaTitulo");
    QTEST(form->relatorio().title, "titulo");
    // The order text is printed exactly as passed in the context.
    QCOMPARE(p.find(QStringLiteral("qlbl_TituloResumoNaConsulta123"))->text, QStringLiteral("Ordem escolhida"));
    QCOMPARE(p.find(QStringLiteral("qexp_Total"))->text, QStringLiteral("3"));
    QCOMPARE(p.find(QStringLiteral("QRLabel3"))->text, QStringLiteral("/ 1"));

    const ReportPrimitive *rodape = p.find(QStringLiteral("qlbl_Impressoem"));
    // The footer is the context's text unchanged, in 8 pt grey.
    QCOMPARE(rodape->text, contexto.rodape);
    QCOMPARE(rodape->font.pointSizeF(), 8.0);
    QCOMPARE(rodape->color, QColor(128, 128, 128));
    // The company header label; the context carries no header here, so only its font is checked in
    // this test.
    const ReportPrimitive *cabecalho = p.find(QStringLiteral("qlbl_MovimentodeCaixa"));
    QCOMPARE(cabecalho->font.pointSizeF(), 14.0);
    QVERIFY(cabecalho->font.bold());
    QVERIFY(p.find(QStringLiteral("qlbl_Codigo"))->font.bold());
    QCOMPARE(QStringList(codigosImpressos(paginas)), QStringList({"1", "2", "3"}));
}

// An empty or all-blank header falls back to a fixed text, even when the language is I; any other
// header is printed trimmed.
void TestRelCadastros::cabecalho_data()
{
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QString>("impresso");
    QTest::newRow("vazio") << QString() << "Movimento de Caixa";
    QTest::newRow("só brancos") << "    " << "Movimento de Caixa";
    QTest::newRow("com brancos em volta") << "  Padaria Central Ltda  " << "Padaria Central Ltda";
}

void TestRelCadastros::cabecalho()
{
    QFETCH(QString, cabecalho);
    auto dados = cadastroEmMemoria(TipoCadastro::Conta, linhasNumeradas(1));
    ContextoCadastro contexto = contextoTeste(TipoCadastro::Conta, QStringLiteral("I"));
    contexto.cabecalho = cabecalho;
    auto form = CriaRelatorioCadastro(dados.get(), contexto);
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    QTEST(paginas.first().find(QStringLiteral("qlbl_MovimentodeCaixa"))->text, "impresso");
}

// The offsets are in report units from the margin. A quantidade of -1 means the expected position
// is computed from the count label's own place and text width, because it varies with the label's
// text.
void TestRelCadastros::posicoes_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<qreal>("cabecalhoCodigo"); // left of the code heading
    QTest::addColumn<qreal>("fimCodigo");       // right edge of the code field's box
    QTest::addColumn<qreal>("nome");            // left of the name heading and field
    QTest::addColumn<qreal>("quantidade");      // left of the count; -1: 10 after the count label

    const int c = int(TipoCadastro::Conta), k = int(TipoCadastro::Categoria), s = int(TipoCadastro::SubCategoria);
    QTest::newRow("contas P") << c << "P" << 24.0 << 62.0 << 87.0 << 114.0;
    QTest::newRow("contas I") << c << "I" << 10.0 << 62.0 << 87.0 << 114.0;
    QTest::newRow("contas E") << c << "E" << 18.0 << 62.0 << 87.0 << 114.0;
    QTest::newRow("contas F") << c << "F" << 14.0 << 62.0 << 87.0 << 121.0;
    QTest::newRow("contas T") << c << "T" << 24.0 << 62.0 << 87.0 << 114.0;
    QTest::newRow("categorias P") << k << "P" << 13.0 << 76.0 << 87.0 << -1.0;
    QTest::newRow("categorias I") << k << "I" << 17.0 << 76.0 << 87.0 << -1.0;
    QTest::newRow("categorias F") << k << "F" << 13.0 << 76.0 << 87.0 << -1.0;
    QTest::newRow("subcategorias P") << s << "P" << 8.0 << 92.0 << 118.0 << -1.0;
    QTest::newRow("subcategorias I") << s << "I" << 20.0 << 90.0 << 118.0 << -1.0;
    QTest::newRow("subcategorias E") << s << "E" << 8.0 << 92.0 << 118.0 << -1.0;
    QTest::newRow("subcategorias F") << s << "F" << 8.0 << 105.0 << 118.0 << -1.0;
    QTest::newRow("subcategorias T") << s << "T" << 8.0 << 100.0 << 118.0 << -1.0;
}

void TestRelCadastros::posicoes()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(qreal, cabecalhoCodigo);
    QFETCH(qreal, fimCodigo);
    QFETCH(qreal, nome);
    QFETCH(qreal, quantidade);
    const auto t = TipoCadastro(tipo);
    // A five-digit code shows the right alignment: the text's length must not move the box's right
    // edge.
    auto dados = cadastroEmMemoria(t, {{12345, QStringLiteral("Nome"), QString()}});
    auto form = CriaRelatorioCadastro(dados.get(), contextoTeste(t, idioma));
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    const ReportPage &p = paginas.first();
    const qreal m = margem();

    QCOMPARE(p.find(QStringLiteral("qlbl_Codigo"))->rect.left() - m, cabecalhoCodigo);
    // The code is right-aligned: whatever its length, it ends at the box's end.
    const ReportPrimitive *codigo = p.find(QStringLiteral("qdbt_Codigo"));
    QCOMPARE(codigo->text, QStringLiteral("12345"));
    QVERIFY(codigo->alignment & Qt::AlignRight);
    QCOMPARE(codigo->rect.right() - m, fimCodigo);
    QCOMPARE(p.find(QStringLiteral("qlbl_Nome"))->rect.left() - m, nome);
    QCOMPARE(p.find(QStringLiteral("qdbt_Nome"))->rect.left() - m, nome);

    const ReportPrimitive *rotulo = p.find(nomeTotal(t));
    if (quantidade < 0)
        quantidade = rotulo->rect.left() - m + ReportMetrics::textWidth(rotulo->font, rotulo->text) + 10;
    QCOMPARE(p.find(QStringLiteral("qexp_Total"))->rect.left() - m, quantidade);
}

// 240 category rows fill five pages. Every page repeats the headings, the page label and "/ 5",
// and qsd_Pagina shows that page's own number. The count and the footer appear only on page 5.
void TestRelCadastros::paginas()
{
    // Enough rows for five pages.
    const int linhas = 240;
    auto dados = cadastroEmMemoria(TipoCadastro::Categoria, linhasNumeradas(linhas));
    auto form = CriaRelatorioCadastro(dados.get(), contextoTeste(TipoCadastro::Categoria, QStringLiteral("P")));
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    QCOMPARE(TextoTotalPaginas, QStringLiteral("/ 5"));
    QCOMPARE(paginas.size(), 5);

    for (const ReportPage &p : paginas) {
        QCOMPARE(p.find(QStringLiteral("qlbl_Pagina"))->text, QStringLiteral("Página"));
        QCOMPARE(p.find(QStringLiteral("qsd_Pagina"))->text, QString::number(p.number));
        QCOMPARE(p.find(QStringLiteral("QRLabel3"))->text, QStringLiteral("/ 5"));
        QVERIFY(p.find(QStringLiteral("qlbl_Codigo")));
        // The count and the footer only under the last row.
        QCOMPARE(p.find(QStringLiteral("qlbl_TotaldeCategorias")) != nullptr, p.number == 5);
        QCOMPARE(p.find(QStringLiteral("qlbl_Impressoem")) != nullptr, p.number == 5);
    }
    QCOMPARE(paginas.last().find(QStringLiteral("qexp_Total"))->text, QString::number(linhas));

    QStringList esperados;
    for (int i = 1; i <= linhas; ++i)
        esperados << QString::number(i);
    QCOMPARE(codigosImpressos(paginas), esperados);

    // Laid out again (the preview after the counting pass): the same pages.
    const QList<ReportPage> deNovo = form->relatorio().pages();
    QCOMPARE(deNovo.size(), paginas.size());
    for (int i = 0; i < paginas.size(); ++i) {
        QCOMPARE(deNovo[i].texts(), paginas[i].texts());
        QCOMPARE(deNovo[i].items.size(), paginas[i].items.size());
        for (int j = 0; j < paginas[i].items.size(); ++j)
            QCOMPARE(deNovo[i].items[j].rect, paginas[i].items[j].rect);
    }
}

// The counter is left at 6 before laying out, yet the first detail band must still be white. Bands
// then alternate across the page break, and the counter must be back at 1 after both the counting
// pass and the plain layout pass.
void TestRelCadastros::sombreamento()
{
    auto dados = cadastroEmMemoria(TipoCadastro::Conta, linhasNumeradas(70)); // two pages
    auto form = CriaRelatorioCadastro(dados.get(), contextoTeste(TipoCadastro::Conta, QStringLiteral("P")));
    // Another report of the program left the counter on an even row.
    LinhaRelatorio = 6;
    for (int passo = 0; passo < 2; ++passo) {
        // The first pass runs prepare and the second only pages(), so shading must not depend on
        // which step produced the pages.
        const QList<ReportPage> paginas = passo == 0 ? preparaPaginas(form->relatorio()) : form->relatorio().pages();
        QCOMPARE(paginas.size(), 2);
        QList<QColor> cores;
        for (const ReportPage &p : paginas) {
            for (const ReportPrimitive *f : p.findAll(QStringLiteral("qba_Detalhe")))
                cores << f->fill;
        }
        QCOMPARE(cores.size(), 70);
        // The index runs over both pages, so even positions are white and odd positions
        // CorLinhaPar without restarting at the page break.
        for (int i = 0; i < cores.size(); ++i)
            QCOMPARE(cores[i], i % 2 == 0 ? QColor(Qt::white) : CorLinhaPar);
        QCOMPARE(LinhaRelatorio, 1);
    }
}

void TestRelCadastros::ordemDoCadastro()
{
    // Code order differs from name order; the register sorts by name.
    auto dados = cadastroEmMemoria(TipoCadastro::SubCategoria,
                                   {{1, QStringLiteral("Zinco"), QString()},
                                    {2, QStringLiteral("Aluguel"), QString()},
                                    {3, QStringLiteral("Mercado"), QString()}});
    // The name index alone decides the order: codes 2, 3, 1 for Aluguel, Mercado, Zinco.
    dados->addIndex(QStringLiteral("SUB_NOME_ASC"), QStringLiteral("SUB_NOME"));
    QVERIFY(dados->setIndexName(QStringLiteral("SUB_NOME_ASC")));
    const QString ordem = QStringLiteral("Ordem Crescente de Descrição");
    auto form = CriaRelatorioCadastro(dados.get(), contextoTeste(TipoCadastro::SubCategoria, QStringLiteral("P"), ordem));
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    QCOMPARE(codigosImpressos(paginas), QStringList({"2", "3", "1"}));
    QStringList nomes;
    for (const ReportPrimitive *r : paginas.first().findAll(QStringLiteral("qdbt_Nome")))
        nomes << r->text;
    QCOMPARE(nomes, QStringList({"Aluguel", "Mercado", "Zinco"}));
    QCOMPARE(paginas.first().find(QStringLiteral("qlbl_TituloResumoNaConsulta123"))->text, ordem);
}

// An empty account dataset in Spanish still gives one page with headings, a count of 0 and "/ 1",
// and no detail band at all.
void TestRelCadastros::vazio()
{
    auto dados = cadastroEmMemoria(TipoCadastro::Conta, {});
    auto form = CriaRelatorioCadastro(dados.get(), contextoTeste(TipoCadastro::Conta, QStringLiteral("E")));
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    QCOMPARE(paginas.size(), 1);
    const ReportPage &p = paginas.first();
    QCOMPARE(p.find(QStringLiteral("qlbl_Codigo"))->text, QStringLiteral("Cuenta"));
    QVERIFY(!p.find(QStringLiteral("qba_Detalhe")));
    QCOMPARE(p.find(QStringLiteral("qlbl_TotaldeContas"))->text, QStringLiteral("Total Cuentas"));
    QCOMPARE(p.find(QStringLiteral("qexp_Total"))->text, QStringLiteral("0"));
    QCOMPARE(p.find(QStringLiteral("QRLabel3"))->text, QStringLiteral("/ 1"));
}

void TestRelCadastros::nomeLongo()
{
    // repeated(2) leaves a trailing blank, which trimmed() removes so the comparison below
    // matches.
    const QString longo = QStringLiteral("CONTA DE MOVIMENTO COM UM NOME MUITO COMPRIDO ").repeated(2).trimmed();
    auto dados = cadastroEmMemoria(TipoCadastro::Conta, {{1, longo, QString()}, {2, QStringLiteral("Curta"), QString()}});
    auto form = CriaRelatorioCadastro(dados.get(), contextoTeste(TipoCadastro::Conta, QStringLiteral("P")));
    const QList<ReportPage> paginas = preparaPaginas(form->relatorio());
    const ReportPage &p = paginas.first();
    const QList<const ReportPrimitive *> nomes = p.findAll(QStringLiteral("qdbt_Nome"));
    // The last qdbt_Nome primitive is the short name; the ones before it are the pieces of the
    // wrapped long name.
    QVERIFY(nomes.size() >= 3); // the long name on two lines or more, then the short one
    QString junto;
    for (int i = 0; i < nomes.size() - 1; ++i)
        junto += (junto.isEmpty() ? QString() : QStringLiteral(" ")) + nomes[i]->text.trimmed();
    QCOMPARE(junto.simplified(), longo.simplified());
    const QList<const ReportPrimitive *> faixas = p.findAll(QStringLiteral("qba_Detalhe"));
    QCOMPARE(faixas.size(), 2);
    // The first band must grow to hold every piece of the long name, and the next band must start
    // exactly where it ends.
    QVERIFY(faixas[0]->rect.height() > 17);
    for (int i = 0; i < nomes.size() - 1; ++i)
        QVERIFY(faixas[0]->rect.contains(nomes[i]->rect.center()));
    QCOMPARE(faixas[1]->rect.top(), faixas[0]->rect.bottom());
}

// Saves 60 accounts with a logo as PDF and reads the text back with pdftotext, which must be on
// PATH. Pages are split on form feeds. When KRV_KEEP_LISTING is set, a copy of the file is kept at
// that path.
void TestRelCadastros::pdf()
{
    auto dados = cadastroEmMemoria(TipoCadastro::Conta, linhasNumeradas(60));
    ContextoCadastro contexto = contextoTeste(TipoCadastro::Conta, QStringLiteral("P"));
    contexto.logo = QImage(200, 120, QImage::Format_RGB32);
    contexto.logo.fill(QColor(20, 90, 160));
    auto form = CriaRelatorioCadastro(dados.get(), contexto);
    // Only the page count is needed before saving, so pages() is not called here.
    TextoTotalPaginas = QStringLiteral("/ ") + QString::number(form->relatorio().prepare());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("contas.pdf"));
    QString erro;
    QVERIFY2(ReportExport::save(form->relatorio(), ReportFormat::Pdf, arquivo, &erro), qPrintable(erro));
    if (qEnvironmentVariableIsSet("KRV_KEEP_LISTING"))
        QFile::copy(arquivo, qEnvironmentVariable("KRV_KEEP_LISTING"));

    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // waitForFinished returns false if the process never started, so a missing pdftotext fails the
    // test instead of hanging it.
    QVERIFY(texto.waitForFinished(30000));
    const QStringList paginas = QString::fromUtf8(texto.readAllStandardOutput()).split(QLatin1Char('\f'),
                                                                                        Qt::SkipEmptyParts);
    QCOMPARE(paginas.size(), 2);
    QVERIFY(paginas[0].contains(QRegularExpression(QStringLiteral("Página\\s+1\\s*/\\s*2"))));
    QVERIFY(paginas[1].contains(QRegularExpression(QStringLiteral("Página\\s+2\\s*/\\s*2"))));
    QVERIFY(paginas[0].contains(QStringLiteral("Relatório de Contas")));
    QVERIFY(paginas[1].contains(QRegularExpression(QStringLiteral("Total de Contas :\\s+60"))));
    QVERIFY(paginas[1].contains(QStringLiteral("Impresso em : 14/12/2026 10:00:00")));
}

// Prints the data module's accounts in descending name order, through a preview hook. Codes 3, 1
// and 7 are expected in that order, with code 1 not inserted here. The test checks that controls
// are disabled while the preview runs and enabled again afterwards, that the current row comes
// back, that the header is trimmed, and that the 160 x 90 logo is drawn in a fixed box of 100 x
// 85.
void TestRelCadastros::imprimeCadastro()
{
    QImage logo(160, 90, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(logo.save(&buffer, "JPG"));

    ModuloDados m;
    QVERIFY(m.cria(jpeg));
    IdiomaAtual = QStringLiteral("I");
    QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME, CON_OBSERVACAO) values (?, ?, ?)"),
                      {7, QStringLiteral("BANCO ALFA"), QString()}));
    QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME, CON_OBSERVACAO) values (?, ?, ?)"),
                      {3, QStringLiteral("ZETA POUPANCA"), QString()}));
    Parametros parametros(m.dm.get());
    parametros.defineCabecalho(QStringLiteral(" Empresa Teste "));
    QVERIFY(parametros.grava());

    ClientDataSet *contas = m.dm->cds_ContaCadastra;
    QVERIFY(contas->open());
    // The third argument makes the index descending, which puts ZETA POUPANCA first.
    contas->addIndex(QStringLiteral("CON_NOME_DESC"), QStringLiteral("CON_NOME"), true);
    QVERIFY(contas->setIndexName(QStringLiteral("CON_NOME_DESC")));
    QVERIFY(contas->setRecNo(1));
    const QVariant atual = contas->value(QStringLiteral("CON_CODIGO"));

    QList<ReportPage> vistas;
    bool controlesRetidos = false;
    QString titulo;
    // Replaces the preview. The capture happens inside the hook, while ImprimeCadastro still holds
    // the dataset, so the disabled controls and the laid-out pages can be seen there.
    DefineVisualizacaoRelatorio([&](Report &relatorio, QWidget *) {
        controlesRetidos = contas->controlsDisabled();
        titulo = relatorio.title;
        vistas = relatorio.pages();
    });
    ImprimeCadastro(TipoCadastro::Conta, contas, QStringLiteral("Description in Descending Order"));
    // Cleared right after the call, so later tests, such as visualizacao, reach the real preview.
    DefineVisualizacaoRelatorio({});
    IdiomaAtual = QStringLiteral("P");

    QVERIFY(controlesRetidos);
    QVERIFY(!contas->controlsDisabled());
    QCOMPARE(contas->value(QStringLiteral("CON_CODIGO")), atual);
    QCOMPARE(TextoTotalPaginas, QStringLiteral("/ 1"));
    QCOMPARE(titulo, QStringLiteral("Accounts Report"));
    QCOMPARE(vistas.size(), 1);
    const ReportPage &p = vistas.first();
    QCOMPARE(codigosImpressos(vistas), QStringList({"3", "1", "7"}));
    QCOMPARE(p.find(QStringLiteral("qlbl_MovimentodeCaixa"))->text, QStringLiteral("Empresa Teste"));
    QCOMPARE(p.find(QStringLiteral("qlbl_TituloResumoNaConsulta123"))->text,
             QStringLiteral("Description in Descending Order"));
    QCOMPARE(p.find(QStringLiteral("qlbl_Impressoem"))->text, m.dm->TextoTemporario);
    QVERIFY(p.find(QStringLiteral("qlbl_Impressoem"))->text.contains(QStringLiteral("2.72.00")));
    const ReportPrimitive *imagem = p.find(QStringLiteral("qimg_Logo"));
    QVERIFY(imagem);
    QVERIFY(!imagem->image.isNull());
    QCOMPARE(imagem->rect, QRectF(margem() + 16, margem() + 11, 100, 85));
}

// With dmPrincipal null the list still opens in the real modal preview. The zero-delay timer fires
// once the preview's event loop runs; it reads the page count, the last page's "/ N" and the
// maximized state, then rejects the preview so ImprimeCadastro can return. If no modal
// ReportPreview is active the lambda returns early, and the zero page count fails the comparison.
void TestRelCadastros::visualizacao()
{
    // Without a data module: no logo, header or footer, but the same list in
    // the program's modal preview.
    dmPrincipal = nullptr;
    auto dados = cadastroEmMemoria(TipoCadastro::Categoria, linhasNumeradas(70));
    int paginas = 0;
    QString total;
    bool maximizada = false;
    QTimer::singleShot(0, [&] {
        auto *previa = qobject_cast<ReportPreview *>(QApplication::activeModalWidget());
        if (!previa)
            return;
        paginas = previa->pageCount();
        total = previa->pages().last().find(QStringLiteral("QRLabel3"))->text;
        maximizada = previa->isMaximized();
        previa->reject();
    });
    ImprimeCadastro(TipoCadastro::Categoria, dados.get(), QStringLiteral("Ordem Crescente de Categoria"));
    QCOMPARE(paginas, 2);
    QCOMPARE(total, QStringLiteral("/ 2"));
    QVERIFY(maximizada);
    QVERIFY(!dados->controlsDisabled());
}

QTEST_MAIN(TestRelCadastros)
#include "tst_relcadastros.moc"
