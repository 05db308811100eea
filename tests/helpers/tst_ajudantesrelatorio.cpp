/*
 * Checks three report helpers with data-driven Qt Test rows. TextoRodapeRelatorio builds a footer
 * line from a language code, a version, a show-site flag, a site address and a timestamp.
 * TituloSemMarcador cuts a sort marker and what follows it off a column title. VoltaTituloGrid
 * runs that cut over every title of a DataSetModel and, when given a QTableView, also resets its
 * header font. Each _data method declares columns that its test fetches by name, so names and
 * types must match exactly.
 */
#include "core/rodaperelatorio.h"
#include "core/titulogrid.h"
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

// The report footer line and the reset of a sorted grid's titles.
class TestAjudantesRelatorio : public QObject
{
    Q_OBJECT

private slots:
    void rodape_data();
    void rodape();
    void tituloSemMarcador_data();
    void tituloSemMarcador();
    void voltaTituloGrid();
};

void TestAjudantesRelatorio::rodape_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("mostraSite");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QDateTime>("quando");
    QTest::addColumn<QString>("esperado");

    const QDateTime dia(QDate(2026, 1, 2), QTime(3, 4, 5));
    const QString site = QStringLiteral("www.velmora.example");

    // Each of the five upper-case codes brings its own words for the version and print-time parts.
    // When the site is shown, it follows the name in parentheses.
    QTest::newRow("P") << "P" << true << site << dia
        << " VELMORA (www.velmora.example) - Versão 2.72.00 - Impresso em : 02/01/2026 03:04:05";
    QTest::newRow("I") << "I" << true << site << dia
        << " VELMORA (www.velmora.example) - Version 2.72.00 - Printed in : 02/01/2026 03:04:05";
    QTest::newRow("E") << "E" << true << site << dia
        << " VELMORA (www.velmora.example) - Versión 2.72.00 - Impreso en : 02/01/2026 03:04:05";
    QTest::newRow("F") << "F" << true << site << dia
        << " VELMORA (www.velmora.example) - Version 2.72.00 - Imprimé sur : 02/01/2026 03:04:05";
    QTest::newRow("T") << "T" << true << site << dia
        << " VELMORA (www.velmora.example) - Versione 2.72.00 - Stampato su : 02/01/2026 03:04:05";
    // The site part goes away when the flag is off.
    QTest::newRow("site hidden") << "P" << false << site << dia
        << " VELMORA - Versão 2.72.00 - Impresso em : 02/01/2026 03:04:05";
    // The site part also goes away when the flag is on but the address is empty, so this row
    // expects the same line as the hidden one.
    QTest::newRow("no address known") << "P" << true << "" << dia
        << " VELMORA - Versão 2.72.00 - Impresso em : 02/01/2026 03:04:05";
    // The code comparison is case-sensitive: an unknown code drops the whole version and
    // print-time wording and keeps only the name and the time.
    QTest::newRow("lower-case code") << "p" << false << site << dia << " VELMORA 02/01/2026 03:04:05";
    // An empty code keeps the site but, like an unknown code, loses the version wording.
    QTest::newRow("no language") << "" << true << site << dia
        << " VELMORA (www.velmora.example) 02/01/2026 03:04:05";
    // The time is laid out day/month/year on a 24-hour clock, with seconds.
    QTest::newRow("end of year, late") << "I" << false << site
        << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))
        << " VELMORA - Version 2.72.00 - Printed in : 31/12/1999 23:59:59";
}

void TestAjudantesRelatorio::rodape()
{
    QFETCH(QString, idioma);
    QFETCH(bool, mostraSite);
    QFETCH(QString, site);
    QFETCH(QDateTime, quando);
    QFETCH(QString, esperado);

    // The version is fixed here, so every expected line in the table embeds this same string.
    QCOMPARE(TextoRodapeRelatorio(idioma, QStringLiteral("2.72.00"), mostraSite, site, quando), esperado);
}

void TestAjudantesRelatorio::tituloSemMarcador_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("ascending") << "Nome >" << "Nome";
    QTest::newRow("descending") << "Nome <" << "Nome";
    QTest::newRow("no marker") << "Nome" << "Nome";
    // The cut keeps the text before the character just ahead of the marker. With ">" at index 0
    // that is index minus one, clamped to zero, giving an empty result.
    QTest::newRow("marker first") << ">" << "";
    QTest::newRow("marker second") << "a>" << "";
    // The character before the marker is dropped even when it is not a blank. ">" sits at index 4,
    // so 4 - 1 = 3 characters remain: "Dat".
    QTest::newRow("no blank before") << "Data>" << "Dat";
    QTest::newRow("words after the marker") << "Valor > antigo" << "Valor";
    // ">" is searched before "<". Here ">" is at index 6, so five characters remain and the
    // earlier "<" survives.
    QTest::newRow("ascending found first") << "a < b >" << "a < b";
    QTest::newRow("descending with no ascending") << "Conta < x" << "Conta";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("accents kept") << "Descrição >" << "Descrição";
}

void TestAjudantesRelatorio::tituloSemMarcador()
{
    QFETCH(QString, titulo);
    QFETCH(QString, esperado);
    QCOMPARE(TituloSemMarcador(titulo), esperado);
}

// Every marked title of a grid loses its marker, the others stay, and the
// header font is normal again.
void TestAjudantesRelatorio::voltaTituloGrid()
{
    // Builds a three-column model with one descending marker, one ascending marker and one plain
    // title, and gives the header a bold italic font so the reset can be seen.
    ClientDataSet dados(QStringLiteral("cds_Teste"));
    dados.createDataSet({FieldDef::integer(QStringLiteral("CODIGO")), FieldDef::text(QStringLiteral("NOME"), 50),
                         FieldDef::text(QStringLiteral("OBS"), 50)});
    DataSetModel grade(&dados);
    grade.setColumns({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("OBS")},
                     {QStringLiteral("Código <"), QStringLiteral("Nome >"), QStringLiteral("Observação")});
    QTableView visao;
    visao.setModel(&grade);
    QFont negrito = visao.horizontalHeader()->font();
    negrito.setBold(true);
    negrito.setItalic(true);
    visao.horizontalHeader()->setFont(negrito);

    VoltaTituloGrid(&grade, &visao);
    QCOMPARE(grade.title(0), QStringLiteral("Código"));
    QCOMPARE(grade.title(1), QStringLiteral("Nome"));
    QCOMPARE(grade.title(2), QStringLiteral("Observação"));
    // The model's header data must show the new title too, not only title().
    QCOMPARE(grade.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    QVERIFY(!visao.horizontalHeader()->font().bold());
    QVERIFY(!visao.horizontalHeader()->font().italic());

    // Without a view only the titles change; a second pass changes nothing.
    grade.setTitle(2, QStringLiteral("Observação >"));
    // With no view only titles are touched. Running it twice checks that an unmarked title is left
    // as it is.
    VoltaTituloGrid(&grade);
    VoltaTituloGrid(&grade);
    QCOMPARE(grade.title(2), QStringLiteral("Observação"));
    QCOMPARE(grade.title(0), QStringLiteral("Código"));
}

QTEST_MAIN(TestAjudantesRelatorio)
#include "tst_ajudantesrelatorio.moc"
