/*
 * Writes register spreadsheets, either directly with PlanilhaCadastro or through
 * ExportaCadastroExcel, and reads each file back with dumpXlsx into JSON whose first sheet holds
 * cells, merges, widths, selection and pictures. Each test fills a dataset, either in memory with
 * cadastroEmMemoria or through the data module of ModuloDados, and writes it into the shared
 * temporary folder m_pasta. It then checks cells by their Excel reference through the helpers
 * celula, valor and merges. The export tests install a scripted file choice and a scripted message
 * box. They clear the script with an empty function before their first check, so a failing check
 * cannot leave it active for later tests.
 */
#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/listagemcadastro.h"
#include "core/planilhacadastros.h"
#include "platform/desktopfiles.h"
#include "tests/helpers/modulodados.h"
#include "tests/listings/cadastros.h"
#include "tests/xlsx/xlsxdump.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The register spreadsheets read back through openpyxl: the common frame
// (header lines, merges, fonts, widths, dash rows), the headings and count
// line in the five languages, the rows in the register's order, and the
// Excel call on the program's data module (file choice, logo, current row,
// a failed save told).
class TestPlanilhaCadastros : public QObject
{
    Q_OBJECT

private slots:
    // Turns off opening written files on the desktop, so that export runs never launch a
    // spreadsheet viewer.
    void initTestCase();
    void planilha_data();
    void planilha();
    void vazia();
    void exportaCadastro();
    void exportaCancelada();
    void exportaFalha();

private:
    // Writes one sheet and returns its dump, or an empty object if the write or the read-back
    // failed; the reason only goes to a warning, so callers test isEmpty.
    QJsonObject grava(const ClientDataSet *dados, const ContextoCadastro &contexto, QString *arquivo = nullptr);
    // One temporary folder for the whole run; every file written by grava and by the export tests
    // lives in it.
    QTemporaryDir m_pasta;
};

namespace {

// A reference that is absent from the dump yields an empty object, so a missing cell reads as an
// empty string, a zero size and false for bold.
QJsonObject celula(const QJsonObject &folha, const QString &ref)
{
    return folha.value(QStringLiteral("cells")).toObject().value(ref).toObject();
}

QString valor(const QJsonObject &folha, const QString &ref)
{
    const QJsonValue v = celula(folha, ref).value(QStringLiteral("value"));
    // JSON numbers arrive as doubles; QString::number turns 4.0 into "4", so numeric codes compare
    // against plain integer text.
    return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
}

QStringList merges(const QJsonObject &folha)
{
    QStringList m;
    for (const QJsonValue &v : folha.value(QStringLiteral("merges")).toArray())
        m << v.toString();
    // Sorted so that the comparison does not depend on the order in which the reader lists merged
    // ranges.
    m.sort();
    return m;
}

// Encodes a solid-colour image of the given size as JPEG bytes; the data module is created with
// these bytes as its logo.
QByteArray jpeg(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return bytes;
}

} // namespace

void TestPlanilhaCadastros::initTestCase()
{
    DesktopFiles::setOpeningEnabled(false);
    QVERIFY(m_pasta.isValid());
}

QJsonObject TestPlanilhaCadastros::grava(const ClientDataSet *dados, const ContextoCadastro &contexto,
                                         QString *arquivo)
{
    // The counter lives for the whole run, so each call writes a fresh planilhaN.xlsx and never
    // reads back a file from an earlier data row.
    static int n = 0;
    const QString caminho = m_pasta.filePath(QStringLiteral("planilha%1.xlsx").arg(++n));
    PlanilhaCadastro planilha(dados, contexto);
    // On failure the path is not handed back through arquivo and the empty object signals the
    // error.
    if (!planilha.grava(caminho)) {
        qWarning("%s", qPrintable(planilha.erro()));
        return {};
    }
    if (arquivo)
        *arquivo = caminho;
    QString erro;
    const QJsonObject dump = dumpXlsx(caminho, &erro);
    if (dump.isEmpty())
        qWarning("%s", qPrintable(erro));
    return dump;
}

// Each row gives a register type, a language and the expected texts. The count text already
// carries its trailing spaces, and the count is appended directly: "Total de Contas " plus "3"
// gives "Total de Contas 3". The second dash row spans A7:D7 only for accounts and A7:C7 for the
// other registers.
void TestPlanilhaCadastros::planilha_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("nome");     // B3 and the document title
    QTest::addColumn<QString>("codigo");   // A6
    QTest::addColumn<QString>("descricao"); // B6
    QTest::addColumn<QString>("observacao"); // C6
    QTest::addColumn<QString>("total");    // the count line's text
    QTest::addColumn<QString>("tracos7");  // the merge of the second dash row

    // Stored as int because the column type is int; planilha converts the value back with
    // TipoCadastro(tipo).
    const int c = int(TipoCadastro::Conta), k = int(TipoCadastro::Categoria), s = int(TipoCadastro::SubCategoria);
    QTest::newRow("contas P") << c << "P" << "Relatório de Contas" << "Conta" << "Descrição" << "Observação"
                              << "Total de Contas " << "A7:D7";
    QTest::newRow("contas E") << c << "E" << "Informe Cuentas" << "Cuenta" << "Descripción" << "Oservación"
                              << "Total de Cuentas   " << "A7:D7";
    QTest::newRow("categorias P") << k << "P" << "Relatório de Categorias" << "Categoria" << "Descrição"
                                  << "Observação" << "Total de Categorias   " << "A7:C7";
    QTest::newRow("categorias F") << k << "F" << "Rapport des Catégorie" << "Catégorie" << "Description"
                                  << "Commentaire" << "Total des Catégorie   " << "A7:C7";
    QTest::newRow("subcategorias I") << s << "I" << "Subcategories Report" << "Subcategory" << "Description"
                                     << "Note" << "Total Subcategories   " << "A7:C7";
    QTest::newRow("subcategorias T") << s << "T" << "Report Dei Sottocategoria" << "Sottocategoria"
                                     << "Descrizione" << "Commento" << "Sottocategoria Totale   " << "A7:C7";
}

void TestPlanilhaCadastros::planilha()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, total);
    QFETCH(QString, tracos7);
    const auto t = TipoCadastro(tipo);
    // The rows are in neither code order nor name order, so the sheet's order can only come from
    // the index set next.
    auto dados = cadastroEmMemoria(t, {{30, QStringLiteral("Zinco"), QStringLiteral("última")},
                                       {4, QStringLiteral("Aluguel"), QString()},
                                       {120, QStringLiteral("Mercado"), QStringLiteral("semanal")}});
    const CamposCadastro campos = CamposDoCadastro(t);
    // The index on the name field makes the expected order Aluguel (4), Mercado (120), Zinco (30),
    // which fills rows 8, 9 and 10.
    dados->addIndex(QStringLiteral("NOME"), campos.nome);
    QVERIFY(dados->setIndexName(QStringLiteral("NOME")));
    ContextoCadastro contexto = contextoTeste(t, idioma, QStringLiteral("Ordem Crescente de Descrição"));
    // Leading and trailing blanks are kept on purpose, to show that the sheet writes the header
    // exactly as stored.
    contexto.cabecalho = QStringLiteral("  Empresa Teste ");
    const QJsonObject dump = grava(dados.get(), contexto);
    QVERIFY(!dump.isEmpty());
    const QJsonObject f = firstSheet(dump);

    QTEST(dump.value(QStringLiteral("title")).toString(), "nome");
    // Header block: B1 as stored, Arial 14 bold; B2 empty; B3 the name; B4 the order.
    QCOMPARE(valor(f, "B1"), QStringLiteral("  Empresa Teste "));
    QCOMPARE(celula(f, "B1").value("font").toString(), QStringLiteral("Arial"));
    QCOMPARE(celula(f, "B1").value("size").toDouble(), 14.0);
    QVERIFY(celula(f, "B1").value("bold").toBool());
    // The sheet must open with B1 selected.
    QCOMPARE(f.value("selection").toString(), QStringLiteral("B1"));
    QCOMPARE(valor(f, "B2"), QString());
    QCOMPARE(celula(f, "B2").value("font").toString(), QStringLiteral("Arial"));
    QCOMPARE(celula(f, "B2").value("size").toDouble(), 10.0);
    QTEST(valor(f, "B3"), "nome");
    QCOMPARE(valor(f, "B4"), QStringLiteral("Ordem Crescente de Descrição"));
    QCOMPARE(celula(f, "B4").value("size").toDouble(), 10.0);

    // Dashes, headings.
    const QString tracos(200, QLatin1Char('-'));
    QCOMPARE(valor(f, "A5"), tracos);
    QCOMPARE(valor(f, "A7"), tracos);
    QTEST(valor(f, "A6"), "codigo");
    QTEST(valor(f, "B6"), "descricao");
    QTEST(valor(f, "C6"), "observacao");
    QCOMPARE(celula(f, "A6").value("align").toString(), QStringLiteral("right"));
    for (const char *ref : {"A6", "B6", "C6"}) {
        QVERIFY2(celula(f, ref).value("bold").toBool(), ref);
        QCOMPARE(celula(f, ref).value("size").toDouble(), 10.0);
    }

    // Rows in the register's order (by name); codes as numbers.
    QCOMPARE(valor(f, "A8"), QStringLiteral("4"));
    // The code must be written as a numeric cell, not as text.
    QCOMPARE(celula(f, "A8").value("type").toString(), QStringLiteral("number"));
    QCOMPARE(valor(f, "B8"), QStringLiteral("Aluguel"));
    QCOMPARE(valor(f, "A9"), QStringLiteral("120"));
    QCOMPARE(valor(f, "C9"), QStringLiteral("semanal"));
    QCOMPARE(valor(f, "A10"), QStringLiteral("30"));
    QCOMPARE(valor(f, "B10"), QStringLiteral("Zinco"));
    QCOMPARE(valor(f, "C10"), QStringLiteral("última"));

    // Closing: dashes on the next row across A to D, then the count line.
    QCOMPARE(valor(f, "A11"), tracos);
    // Three data rows occupy rows 8 to 10 and the dashes occupy row 11, so the count line lands on
    // row 12.
    QCOMPARE(valor(f, "A12"), total + QStringLiteral("3"));

    // Sorted in the same way as merges(), so only the set of ranges matters; tracos7 differs by
    // register type.
    QStringList esperadas = {"A1:A4", "B1:C1", "B2:C2", "B3:C3", "B4:C4", "A5:C5", tracos7, "A11:D11"};
    esperadas.sort();
    QCOMPARE(merges(f), esperadas);

    const QJsonObject larguras = f.value("widths").toObject();
    // Widths are checked within one unit, because the reader reports them as non-integer values.
    QVERIFY(qAbs(larguras.value("A").toDouble() - 20) < 1);
    QVERIFY(qAbs(larguras.value("B").toDouble() - 60) < 1);
    QVERIFY(qAbs(larguras.value("C").toDouble() - 80) < 1);
    // The context carries no logo, so the sheet must contain no picture.
    QVERIFY(dump.value("pictures").toArray().isEmpty());
}

// With no rows the closing dashes follow the heading dashes directly on row 8, and the count line
// moves to row 9 showing 0. The default context has no header, so B1 is empty.
void TestPlanilhaCadastros::vazia()
{
    auto dados = cadastroEmMemoria(TipoCadastro::Categoria, {});
    const QJsonObject dump = grava(dados.get(), contextoTeste(TipoCadastro::Categoria, QStringLiteral("P")));
    QVERIFY(!dump.isEmpty());
    const QJsonObject f = firstSheet(dump);
    const QString tracos(200, QLatin1Char('-'));
    QCOMPARE(valor(f, "B1"), QString());
    QCOMPARE(valor(f, "A6"), QStringLiteral("Categoria"));
    QCOMPARE(valor(f, "A7"), tracos);
    QCOMPARE(valor(f, "A8"), tracos);
    QCOMPARE(valor(f, "A9"), QStringLiteral("Total de Categorias   0"));
    QVERIFY(merges(f).contains(QStringLiteral("A8:D8")));
}

// Exports the data module's account dataset through ExportaCadastroExcel, overwriting an existing
// file. It checks the replace question, the current row, the re-enabled controls, the header taken
// from Parametros and the logo picture in the sheet.
void TestPlanilhaCadastros::exportaCadastro()
{
    ModuloDados m;
    QVERIFY(m.cria(jpeg(216, 124)));
    IdiomaAtual = QStringLiteral("P");
    // i = 2 inserts code 20 named "CONTA C" ('A' + 2); i = 4 inserts code 40 named "CONTA A". In
    // code order, 40 is the last row, row 11.
    for (int i = 2; i <= 4; ++i)
        QVERIFY(m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME, CON_OBSERVACAO) values (?, ?, ?)"),
                          {i * 10, QStringLiteral("CONTA %1").arg(QChar(u'A' + 4 - i)), QStringLiteral("obs")}));
    Parametros parametros(m.dm.get());
    parametros.defineCabecalho(QStringLiteral("Minha Empresa"));
    QVERIFY(parametros.grava());
    ClientDataSet *contas = m.dm->cds_ContaCadastra;
    QVERIFY(contas->open());
    // A row other than the first is made current, so that the comparison after the export shows
    // the position was put back.
    QVERIFY(contas->setRecNo(2));
    const QVariant atual = contas->value(QStringLiteral("CON_CODIGO"));

    // Saving over an existing file replaces it once the user says so.
    const QString arquivo = m_pasta.filePath(QStringLiteral("contas.xlsx"));
    {
        // A file already at the path makes the export ask whether to replace it.
        QFile velho(arquivo);
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("old");
    }
    // The scripted file choice ignores its arguments and always returns the prepared path.
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    CaixaMensagemRoteirizada caixa;
    // Answers yes to the replace question; otherwise the old file would stay in place.
    caixa.responde(RespostaSim);
    const bool gravou = ExportaCadastroExcel(TipoCadastro::Conta, contas, QStringLiteral("Ordem Crescente de Conta"));
    // Cleared before QVERIFY, because a failing check returns early from the test.
    DefineRoteiroArquivoExcel({});
    QVERIFY(gravou);
    // Exactly one message must be shown: the replace question, with the file name and a \r line
    // break.
    QCOMPARE(caixa.textos(), QStringList{QStringLiteral("O Arquivo contas.xlsx Já Existe.\rDeseja Substituí-lo?")});
    QCOMPARE(contas->value(QStringLiteral("CON_CODIGO")), atual);
    QVERIFY(!contas->controlsDisabled());

    QString erro;
    const QJsonObject dump = dumpXlsx(arquivo, &erro);
    QVERIFY2(!dump.isEmpty(), qPrintable(erro));
    const QJsonObject f = firstSheet(dump);
    QCOMPARE(valor(f, "B1"), QStringLiteral("Minha Empresa"));
    QCOMPARE(valor(f, "B4"), QStringLiteral("Ordem Crescente de Conta"));
    QCOMPARE(valor(f, "A8"), QStringLiteral("1"));
    QCOMPARE(valor(f, "B8"), QStringLiteral("CONTA PESSOAL"));
    QCOMPARE(valor(f, "A11"), QStringLiteral("40"));
    QCOMPARE(valor(f, "B11"), QStringLiteral("CONTA A"));
    // Four rows fill rows 8 to 11 and the dashes take row 12, so the count is on row 13; it counts
    // four rows although only three were inserted here.
    QCOMPARE(valor(f, "A13"), QStringLiteral("Total de Contas 4"));

    const QJsonArray figuras = dump.value("pictures").toArray();
    QCOMPARE(figuras.size(), 1);
    const QJsonObject logo = figuras.first().toObject();
    // The logo is anchored at the first row and column, and the 216 x 124 image is drawn at about
    // half size, 108 x 62.
    QCOMPARE(logo.value("row").toInt(), 0);
    QCOMPARE(logo.value("column").toInt(), 0);
    QVERIFY(qAbs(logo.value("width").toDouble() - 108) < 1);
    QVERIFY(qAbs(logo.value("height").toDouble() - 62) < 1);
}

// An empty optional from the file choice stands for a cancelled dialog. The export returns false,
// sets CancelaExcel to "S", writes no Excel* file and leaves the dataset's controls enabled.
void TestPlanilhaCadastros::exportaCancelada()
{
    auto dados = cadastroEmMemoria(TipoCadastro::Conta, linhasNumeradas(2));
    DefineRoteiroArquivoExcel([](const QString &, const QString &) { return std::optional<QString>(); });
    CaixaMensagemRoteirizada caixa;
    const bool gravou = ExportaCadastroExcel(TipoCadastro::Conta, dados.get(), QString());
    DefineRoteiroArquivoExcel({});
    QVERIFY(!gravou);
    QCOMPARE(CancelaExcel, QStringLiteral("S"));
    QVERIFY(!dados->controlsDisabled());
    QVERIFY(QDir(m_pasta.path()).entryList({QStringLiteral("Excel*")}, QDir::Files).isEmpty());
}

void TestPlanilhaCadastros::exportaFalha()
{
    // A folder that is not there: the user is told, in the current
    // language, and false comes back.
    auto dados = cadastroEmMemoria(TipoCadastro::SubCategoria, linhasNumeradas(2));
    // Compared with recNo() at the end, to show the failed export still restores the current row.
    dados->setRecNo(1);
    const QString arquivo = m_pasta.filePath(QStringLiteral("sem-pasta/sub.xlsx"));
    DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
    IdiomaAtual = QStringLiteral("I");
    CaixaMensagemRoteirizada caixa;
    const bool gravou = ExportaCadastroExcel(TipoCadastro::SubCategoria, dados.get(), QString());
    DefineRoteiroArquivoExcel({});
    IdiomaAtual = QStringLiteral("P");
    QVERIFY(!gravou);
    QVERIFY(!QFile::exists(arquivo));
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().titulo, QStringLiteral("Attention"));
    QVERIFY(caixa.chamadas().first().texto.startsWith(QStringLiteral("The spreadsheet could not be saved.")));
    QCOMPARE(dados->recNo(), 1);
    QVERIFY(!dados->controlsDisabled());
}

QTEST_MAIN(TestPlanilhaCadastros)
#include "tst_planilhacadastros.moc"
