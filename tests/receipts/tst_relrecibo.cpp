// The printed receipt written to PDF and read back with pdftotext: one page
// whatever the copies, the second copy only when asked for, the cut marks
// always, the captions and the city-and-date line by language, the number
// padded to 10, stored and computed words, and a full 80-character word
// line kept inside its frame.

#include "pdfteste.h"
#include "reciboteste.h"

#include "platform/clientdataset.h"
#include "receipts/relrecibo.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Builds receipt number 7, dated 5 March 2015, worth 123456 cents. The payer, issuer, header and
// footer carry leading or trailing blanks so the tests can see which fields print trimmed. Only
// the language and copies vary per call.
ConteudoRecibo conteudo(const QString &idioma, const QString &copias)
{
    ConteudoRecibo c;
    c.numero = 7;
    c.data = QDate(2015, 3, 5);
    c.valor = Money::fromCents(123456);
    c.recebemos = QStringLiteral("  FULANO DE TAL  ");
    c.referente = QStringLiteral("ALUGUEL DE MARCO");
    c.cidade = QStringLiteral("CAMPINAS");
    c.emitente = QStringLiteral(" IMOBILIARIA SOL ");
    c.cabecalho = QStringLiteral("  MINHA EMPRESA  ");
    c.rodape = QStringLiteral(" VELMORA - Versão 2.72.00");
    c.idioma = idioma;
    c.copias = copias;
    return c;
}

// Turns every run of whitespace into one blank and trims, so pdftotext's line breaks and column
// gaps don't affect count(); "A \n  B " becomes "A B".
QString normaliza(QString s)
{
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

class TstRelRecibo : public QObject
{
    Q_OBJECT

private:
    // Holds every PDF the tests write and is removed with the test object.
    QTemporaryDir m_pasta;

    QString pdfParaTexto(Report &r, const QString &nome)
    {
        // The file is named after the caller's tag, so each data row writes its own PDF.
        return PdfParaTexto(r, m_pasta.filePath(nome + QStringLiteral(".pdf")));
    }

private slots:
    void copiasEIdiomas_data();
    void copiasEIdiomas();
    void numeroPreenchidoEMarcasDeCorte();
    void linhaDeOitentaCabeNaMoldura();
    void reciboAtualDoBanco();
};

void TstRelRecibo::copiasEIdiomas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("copias");
    QTest::addColumn<int>("vezes");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("linhaData");
    QTest::addColumn<QString>("palavras");

    // The computed words for 1.234,56, spelled exactly as pdftotext returns them after normaliza.
    const QString extenso = QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavo s.");
    QTest::newRow("P one copy, words computed") << "P" << "1" << 1 << "Recibo Nº"
        << "CAMPINAS , 05 de MARÇO de 2015" << extenso;
    QTest::newRow("P two copies") << "P" << "2" << 2 << "Recibo Nº" << "CAMPINAS , 05 de MARÇO de 2015" << extenso;
    // Any copies text other than "1" gives two copies, so "x" expects every text twice.
    QTest::newRow("any other text: two copies") << "P" << "x" << 2 << "Recibo Nº"
        << "CAMPINAS , 05 de MARÇO de 2015" << extenso;
    // An empty palavras means no words may print; the test then checks that "Reais" is absent.
    QTest::newRow("I no words computed") << "I" << "1" << 1 << "Cash Receipt Nº" << "CAMPINAS , MARCH 05 , 2015" << "";
    QTest::newRow("F") << "F" << "2" << 2 << "Récépissé Nº" << "CAMPINAS le 05 MARS 2015" << "";
    // pdftotext takes the four blanks after the city for a column gap.
    QTest::newRow("T") << "T" << "1" << 1 << "Ricevuta Nº" << "05 / MARZO / 2015" << "";
}

void TstRelRecibo::copiasEIdiomas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, copias);
    QFETCH(int, vezes);
    QFETCH(QString, titulo);
    QFETCH(QString, linhaData);
    QFETCH(QString, palavras);
    TfrmRecibo recibo([&] { return conteudo(idioma, copias); });
    // Two copies still make one page, so prepare() returns 1 for every row.
    QCOMPARE(recibo.qrp_Recibo.prepare(), 1);
    const QString texto = normaliza(pdfParaTexto(recibo.qrp_Recibo, QTest::currentDataTag()));
    QVERIFY2(!texto.isEmpty(), "pdftotext gave nothing");
    QCOMPARE(texto.count(titulo), vezes);
    QVERIFY2(texto.count(linhaData) == vezes, qPrintable(texto));
    // The amount prints as 1.234,56 in every language.
    QCOMPARE(texto.count(QStringLiteral("1.234,56")), vezes);
    // The payer and the issuer print trimmed; the header too.
    QCOMPARE(texto.count(QStringLiteral("FULANO DE TAL")), vezes);
    QCOMPARE(texto.count(QStringLiteral("MINHA EMPRESA")), vezes);
    if (!palavras.isEmpty())
        QCOMPARE(texto.count(palavras), vezes);
    else
        QVERIFY(!texto.contains(QLatin1String("Reais")));
    // The "Para maior clareza" caption prints only for language "P", once per copy.
    QCOMPARE(texto.count(QStringLiteral("Para maior clareza")), idioma == QLatin1String("P") ? vezes : 0);
}

void TstRelRecibo::numeroPreenchidoEMarcasDeCorte()
{
    TfrmRecibo recibo([] { return conteudo(QStringLiteral("P"), QStringLiteral("1")); });
    const QList<ReportPage> paginas = recibo.qrp_Recibo.pages();
    QCOMPARE(paginas.size(), 1);
    const ReportPage &p = paginas.first();
    // The number is left-padded with blanks to width 10: nine blanks, then "7".
    QCOMPARE(p.find(QStringLiteral("qrl_Numero1"))->text, QStringLiteral("         7"));
    // With copies "1", the page holds no second-copy number and no second-copy frame.
    QVERIFY(!p.find(QStringLiteral("qrl_Numero2")));
    QVERIFY(!p.find(QStringLiteral("qrs_Copia2")));
    // Both cut marks are on the page even with a single copy.
    QVERIFY(p.find(QStringLiteral("qrs_Corte1")));
    QVERIFY(p.find(QStringLiteral("qrs_Corte2")));
    QCOMPARE(p.find(QStringLiteral("qrl_Emitente1"))->text, QStringLiteral("IMOBILIARIA SOL"));
    // The city-and-date line ends at 179.9 mm from the frame's side.
    const ReportPrimitive *data = p.find(QStringLiteral("qrl_CidadeData1"));
    // The stored line puts two blanks around "de"; normaliza in the other test collapses them.
    QCOMPARE(data->text, QStringLiteral("CAMPINAS , 05  de  MARÇO  de  2015"));
    // The frame starts 10 mm from the page edge; a gap of less than one report unit counts as a
    // match.
    QVERIFY(qAbs(data->rect.right() - Report::fromMm(10 + 179.9)) < 1.0);
    // The purpose prints as stored, blanks included.
    ConteudoRecibo c = conteudo(QStringLiteral("P"), QStringLiteral("2"));
    // Unlike the payer, the purpose keeps its leading blanks, and the "_2" field belongs to the
    // second copy.
    c.referente = QStringLiteral("  LUZ");
    TfrmRecibo outro([c] { return c; });
    const ReportPage p2 = outro.qrp_Recibo.pages().first();
    QCOMPARE(p2.find(QStringLiteral("qrl_Referente1_2"))->text, QStringLiteral("  LUZ"));
    QVERIFY(p2.find(QStringLiteral("qrs_Copia2")));
}

void TstRelRecibo::linhaDeOitentaCabeNaMoldura()
{
    // Stored word lines and a payer of 80 wide characters each.
    ConteudoRecibo c = conteudo(QStringLiteral("I"), QStringLiteral("2"));
    // 76 'W' plus "FIM1" makes 80 characters; the marker at the end shows that the tail of the
    // line printed.
    const QString linha = QString(76, QLatin1Char('W')) + QStringLiteral("FIM1");
    c.extenso1 = linha;
    c.extenso2 = QStringLiteral("SHORT");
    c.recebemos = QString(76, QLatin1Char('M')) + QStringLiteral("END2");
    TfrmRecibo recibo([c] { return c; });
    const ReportPage p = recibo.qrp_Recibo.pages().first();
    // Right edge of the frame in report units: 10 + 188.6 mm.
    const qreal direita = Report::fromMm(10 + 188.6);
    for (const char *nome : {"qrl_Extenso1_1", "qrl_Extenso1_2", "qrl_Recebemos1_1"}) {
        const ReportPrimitive *t = p.find(QLatin1String(nome));
        QVERIFY2(t, nome);
        QVERIFY2(t->rect.right() < direita, nome);
    }
    // The short line keeps the design size.
    QCOMPARE(p.find(QStringLiteral("qrl_Extenso2_1"))->font.pointSizeF(), 10.0);
    // The long line stays inside the frame because its font is smaller than the 10-point design
    // size.
    QVERIFY(p.find(QStringLiteral("qrl_Extenso1_1"))->font.pointSizeF() < 10.0);
    const QString texto = normaliza(pdfParaTexto(recibo.qrp_Recibo, QStringLiteral("oitenta")));
    // Two copies, so each end marker appears twice.
    QCOMPARE(texto.count(QStringLiteral("WWFIM1")), 2);
    QCOMPARE(texto.count(QStringLiteral("MMEND2")), 2);
}

void TstRelRecibo::reciboAtualDoBanco()
{
    // Through the data module: the current receipt, the settings' header,
    // the copies parameter.
    ReciboTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'CASA NOVA'")));
    // Reloading the settings after the update lets the form read the new header "CASA NOVA".
    QVERIFY(Parametros(t.m.dm.get()).recarrega());
    // Receipt 41 carries stored words "DOZE REAIS"; receipt 42 has none, so its words are
    // computed.
    QVERIFY(t.recibo(41, QDate(2026, 1, 1), "12.00", "PRIMEIRO", "ALUGUEL", "SANTOS", "JOSE", QString(), QByteArray(),
                     "DOZE REAIS", ""));
    QVERIFY(t.recibo(42, QDate(2026, 2, 2), "13.00", "SEGUNDO"));
    ClientDataSet *c = t.m.dm->cds_ReciboCadastro;
    c->close();
    // Reopening reloads the dataset so that locate can find receipt 41.
    QVERIFY(c->open());
    QVERIFY(c->locate("REC_SEQUEN", 41));
    // The copies setting is a global that is read at print time, so it is set before printing.
    QuantidadeCopiasRecibo = QStringLiteral("1");
    TfrmRecibo recibo(t.m.dm.get(), c);
    QString texto = normaliza(pdfParaTexto(recibo.qrp_Recibo, QStringLiteral("banco")));
    QCOMPARE(texto.count(QStringLiteral("CASA NOVA")), 1);
    QCOMPARE(texto.count(QStringLiteral("SANTOS , 01 de JANEIRO de 2026")), 1);
    QCOMPARE(texto.count(QStringLiteral("DOZE REAIS")), 1);
    // The stored words win; the computed "Doze" must not appear.
    QVERIFY(!texto.contains(QLatin1String("Doze")));
    // The same form prints the next receipt afresh.
    QVERIFY(c->locate("REC_SEQUEN", 42));
    // The same form is printed again after moving to 42 and changing the copies to 2. Each text
    // appears twice and nothing from 41 remains.
    QuantidadeCopiasRecibo = QStringLiteral("2");
    texto = normaliza(pdfParaTexto(recibo.qrp_Recibo, QStringLiteral("banco2")));
    QCOMPARE(texto.count(QStringLiteral("SEGUNDO")), 2);
    QCOMPARE(texto.count(QStringLiteral("Treze Reais.")), 2);
    QVERIFY(!texto.contains(QLatin1String("PRIMEIRO")));
}

QTEST_MAIN(TstRelRecibo)
#include "tst_relrecibo.moc"
