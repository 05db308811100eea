// The receipt listing as the user gets it: the printed listing written to
// PDF and read back with pdftotext (header, title, sort order, page count,
// filter lines, rows, the count and the footer, by language; an empty
// listing), and the spreadsheet read back with dumpxlsx.py (the frame,
// the filter lines with their blank runs, widths, headings, numeric cells
// that show the listing's texts, the count; an empty listing).

#include "pdfteste.h"
#include "relacaoteste.h"

#include "receipts/planilharecibos.h"
#include "receipts/relrelacaorecibos.h"
#include "tests/xlsx/xlsxdump.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Blanks as one; pdftotext may close the gap in "/ N" after the page number.
QString normaliza(QString s)
{
    // Collapses whitespace first, so the second pattern sees single blanks.
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Restores the blank after the slash: "Página 1 /1" becomes "Página 1 / 1".
    s.replace(QRegularExpression(QStringLiteral(" /(\\d)")), QStringLiteral(" / \\1"));
    return s.trimmed();
}

// The print time is fixed at 10/05/2026 10:00:05, so the footer text can be matched exactly. The
// filter defaults to RelacaoTeste::ano2015().
ContextoRelacaoRecibos contexto(const QString &idioma, const QString &cabecalho,
                                const RelacaoRecibos::Filtro &filtro = RelacaoTeste::ano2015())
{
    ContextoRelacaoRecibos c;
    c.idioma = idioma;
    c.ordem = QStringLiteral("Ordem Crescente de Número do Recibo");
    c.cabecalho = cabecalho;
    c.versao = QStringLiteral("2.72.00");
    c.agora = QDateTime(QDate(2026, 5, 10), QTime(10, 0, 5));
    c.filtro = filtro;
    return c;
}

// Amounts are in cents: 1000 prints as 10,00 and 123456 as 1.234,56. The third row has an empty
// issuer, and the second row alone sets the last flag.
RelacaoRecibos::Relacao tresRecibos()
{
    RelacaoRecibos::Relacao r;
    r.linhas.push_back({1, QDate(2015, 3, 5), 1000, QStringLiteral("JOSE SILVA"), QStringLiteral("ALUGUEL CASA 2"),
                        QStringLiteral("CAMPINAS"), QStringLiteral("ANA"), false});
    r.linhas.push_back({2, QDate(2015, 3, 10), 5000, QStringLiteral("MARIA"), QStringLiteral("LUZ"),
                        QStringLiteral("SANTOS"), QStringLiteral("BETO"), true});
    r.linhas.push_back({3, QDate(2015, 5, 2), 123456, QStringLiteral("O'BRIEN"), QStringLiteral("MERCADO"),
                        QStringLiteral("CAMPINAS"), QString(), false});
    return r;
}

} // namespace

class TstRelRelacaoRecibos : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pasta;

    QString pdfParaTexto(Report &r, const QString &nome)
    {
        // "-layout" keeps each printed row on one text line, so a heading row or data row can be
        // matched as one string.
        return PdfParaTexto(r, m_pasta.filePath(nome + QStringLiteral(".pdf")), {QStringLiteral("-layout")});
    }

    // Writes the spreadsheet and returns dumpXlsx's JSON. A failed write returns an empty object
    // after a warning. A failed dump returns whatever dumpXlsx gave, with a warning when that is
    // empty. Callers check isEmpty().
    QJsonObject planilha(const RelacaoRecibos::Relacao &r, const ContextoRelacaoRecibos &c, const QString &nome)
    {
        const QString arquivo = m_pasta.filePath(nome + QStringLiteral(".xlsx"));
        PlanilhaRecibos p(r, c);
        if (!p.grava(arquivo)) {
            qWarning("%s", qPrintable(p.erro()));
            return {};
        }
        QString erro;
        const QJsonObject dump = dumpXlsx(arquivo, &erro);
        if (dump.isEmpty())
            qWarning("%s", qPrintable(erro));
        return dump;
    }

private slots:
    void relatorioPorIdioma_data();
    void relatorioPorIdioma();
    void relatorioVazio();
    void relatorioDoBanco();
    void planilhaPorIdioma_data();
    void planilhaPorIdioma();
    void planilhaVazia();
};

void TstRelRelacaoRecibos::relatorioPorIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QStringList>("textos");
    // The header prints trimmed. The filter's "10" and "2000" print as "10,00" and "2.000,00", and
    // the footer joins the version with the fixed print time.
    QTest::newRow("P with header") << "P" << "  MINHA EMPRESA  "
                                   << QStringList{"MINHA EMPRESA", "Relatório de Recibos Emitidos",
                                                  "Ordem Crescente de Número do Recibo", "Página 1 / 1",
                                                  "Número 2 à 3", "Data 01/01/2015 à 31/12/2015",
                                                  "Valor 10,00 à 2.000,00", "Recebemos de O", "Referente à",
                                                  "Cidade CAMPINAS", "Emitente",
                                                  "Número Data Valor I Recebemos de Referente à Cidade",
                                                  "1 05/03/2015 10,00 JOSE SILVA ALUGUEL CASA 2 CAMPINAS",
                                                  "3 02/05/2015 1.234,56 O'BRIEN MERCADO CAMPINAS", "Emissões 3",
                                                  "VELMORA - Versão 2.72.00 - Impresso em : 10/05/2026 10:00:05"};
    // A header of blanks prints "Movimento de Caixa" instead.
    QTest::newRow("P without header") << "P" << "   " << QStringList{"Movimento de Caixa"};
    QTest::newRow("I") << "I" << "ACME"
                       << QStringList{"Receipt Report Issued", "Page 1 / 1", "Number 2 to 3",
                                      "Number Date Amount I Received From For Payment of City", "Emissions 3",
                                      "VELMORA - Version 2.72.00 - Printed in : 10/05/2026"};
    QTest::newRow("E") << "E" << "ACME"
                       << QStringList{"Informe de Recibos Emitidos", "Página 1 / 1", "Fecha 01/01/2015 a 31/12/2015",
                                      "Número Fecha Valor I Recibí de Por Ciudad", "Emisiones 3",
                                      "VELMORA - Versión 2.72.00 - Impreso en :"};
    QTest::newRow("F") << "F" << "ACME"
                       << QStringList{"Rapport de Récépissé Émis", "Page 1 / 1", "Date 01/01/2015 au 31/12/2015",
                                      "Numéro Date Valeur I Reçu de M Se Référant à Ville", "Emissions 3",
                                      "VELMORA - Version 2.72.00 - Imprimé sur :"};
    QTest::newRow("T") << "T" << "ACME"
                       << QStringList{"Rapporto Ricevute Rilasciato", "Pagina 1 / 1", "Data 01/01/2015 al 31/12/2015",
                                      "Numero Data Valore I Ricevuto da Per Città", "Emissioni 3",
                                      "VELMORA - Versione 2.72.00 - Stampato su :"};
}

void TstRelRelacaoRecibos::relatorioPorIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QString, cabecalho);
    QFETCH(QStringList, textos);
    RelacaoRecibos::Filtro f = RelacaoTeste::ano2015();
    f.numeroInicial = QStringLiteral("2");
    f.numeroFinal = QStringLiteral("3");
    f.valorInicial = QStringLiteral("10");
    f.valorFinal = QStringLiteral("2000");
    f.recebemos = QStringLiteral("O");
    f.cidade = QStringLiteral("CAMPINAS");
    const RelacaoRecibos::Relacao r = tresRecibos();
    TfrmRelRecibo form(r, contexto(idioma, cabecalho, f));
    // The listing is laid out in landscape.
    QCOMPARE(form.qrp_RelRecibo.orientation, ReportOrientation::Landscape);
    const QString texto = normaliza(pdfParaTexto(form.qrp_RelRecibo, QStringLiteral("relacao-") + idioma));
    for (const QString &t : textos)
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral("\n---\n") + texto));
}

void TstRelRelacaoRecibos::relatorioVazio()
{
    // An empty listing still prints one page with the column headings and a count of 0.
    RelacaoRecibos::Relacao vazia;
    TfrmRelRecibo form(vazia, contexto(QStringLiteral("P"), QString()));
    const QString texto = normaliza(pdfParaTexto(form.qrp_RelRecibo, QStringLiteral("vazio")));
    QVERIFY2(texto.contains(QStringLiteral("Emissões 0")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Página 1 / 1")));
    QVERIFY(texto.contains(QStringLiteral("Número Data Valor I Recebemos de")));
}

void TstRelRelacaoRecibos::relatorioDoBanco()
{
    // Many rows from the statement: every page counts the same pages, the
    // row counter starts over after the listing, the rows follow the hint.
    RelacaoTeste t;
    QVERIFY(t.criaRecibos());
    for (int n = 6; n <= 80; ++n)
        QVERIFY(t.recibo(n, QDate(2015, 6, 1), QStringLiteral("1.00"), QStringLiteral("PAGADOR %1").arg(n)));
    RelacaoRecibos::Relacao r;
    QString erro;
    QVERIFY(RelacaoRecibos::Executa(t.m.dm.get(), RelacaoTeste::ano2015(),
                                    QStringLiteral("Ordem Crescente de Número do Recibo"), r, &erro));
    QCOMPARE(r.rowCount(), 80);
    TfrmRelRecibo form(r, contexto(QStringLiteral("P"), QString()));
    // prepare() returns the page count, which every page's "Página p / total" must repeat.
    const int paginas = form.qrp_RelRecibo.prepare();
    QVERIFY(paginas >= 2);
    // Leaves a leftover value in the row counter before printing, so the later check shows the
    // printing reset it.
    LinhaRelatorio = 42;
    const QString texto = normaliza(pdfParaTexto(form.qrp_RelRecibo, QStringLiteral("banco")));
    QCOMPARE(LinhaRelatorio, 1);
    for (int p = 1; p <= paginas; ++p)
        QVERIFY(texto.contains(QStringLiteral("Página %1 / %2").arg(p).arg(paginas)));
    QVERIFY(texto.contains(QStringLiteral("Emissões 80")));
    // The trailing blank keeps "PAGADOR 6 " from matching "PAGADOR 60" through "PAGADOR 69".
    QVERIFY(texto.indexOf(QStringLiteral("PAGADOR 6 ")) < texto.indexOf(QStringLiteral("PAGADOR 80 ")));
}

void TstRelRelacaoRecibos::planilhaPorIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("cabecalhos");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("contagem");
    // In the spreadsheet the count has three blanks between the word and the number.
    QTest::newRow("P") << "P" << QStringList{"Número", "Data", "Valor", "Recebemos de", "Referente à", "Cidade"}
                       << "Relatório de Recibos Emitidos" << "Emissões   3";
    QTest::newRow("I") << "I" << QStringList{"Number", "Date", "Amount", "Received from", "For Payment of", "City"}
                       << "Receipt Report Issued" << "Emissions   3";
    // The spreadsheet heading for city in "E" is "Ciudade", while the printed listing uses
    // "Ciudad".
    QTest::newRow("E keeps Ciudade") << "E" << QStringList{"Número", "Fecha", "Valor", "Recibí de", "Por", "Ciudade"}
                                     << "Informe de Recibos Emitidos" << "Emissiones   3";
    QTest::newRow("F") << "F" << QStringList{"Numéro", "Date", "Valeur", "Reçu de M", "Se Référant à", "Ville"}
                       << "Rapport de Récépissé Émis" << "Emissions   3";
    QTest::newRow("T") << "T" << QStringList{"Numero", "Data", "Valore", "Ricevuto da", "Per", "Città"}
                       << "Rapporto Ricevute Rilasciato" << "Emissioni   3";
}

void TstRelRelacaoRecibos::planilhaPorIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, cabecalhos);
    QFETCH(QString, titulo);
    QFETCH(QString, contagem);
    RelacaoRecibos::Filtro f = RelacaoTeste::ano2015();
    f.referente = QStringLiteral("CASA");
    ContextoRelacaoRecibos c = contexto(idioma, QStringLiteral("MINHA EMPRESA"), f);
    const QJsonObject dump = planilha(tresRecibos(), c, QStringLiteral("planilha-") + idioma);
    QVERIFY(!dump.isEmpty());
    QCOMPARE(dump.value(QStringLiteral("title")).toString(), titulo);
    const QJsonObject folha = firstSheet(dump);
    const QJsonObject celulas = folha.value(QStringLiteral("cells")).toObject();
    const auto valor = [&](const char *ref) { return celulas.value(QLatin1String(ref)).toObject().value(QStringLiteral("value")); };
    const auto celula = [&](const char *ref) { return celulas.value(QLatin1String(ref)).toObject(); };

    QCOMPARE(valor("B1").toString(), QStringLiteral("MINHA EMPRESA"));
    QCOMPARE(celula("B1").value(QStringLiteral("size")).toDouble(), 14.0);
    QVERIFY(celula("B1").value(QStringLiteral("bold")).toBool());
    QCOMPARE(valor("B3").toString(), titulo);
    QCOMPARE(valor("B4").toString(), QStringLiteral("Ordem Crescente de Número do Recibo"));
    // A rule of 200 dashes frames the filter block (rows 5 and 9), follows the headings (row 11)
    // and follows the three data rows (row 15). That puts the count at row 16.
    const QString regra(200, QLatin1Char('-'));
    for (const char *r : {"A5", "A9", "A11", "A15"})
        QCOMPARE(valor(r).toString(), regra);
    // The filter lines are compared with what LinhasFiltroPlanilha builds for the same filter and
    // language. The second line must keep an 85-blank run.
    const QStringList linhas = RelacaoRecibos::LinhasFiltroPlanilha(f, idioma);
    QCOMPARE(valor("A6").toString(), linhas[0]);
    QCOMPARE(valor("A7").toString(), linhas[1]);
    QCOMPARE(valor("A8").toString(), linhas[2]);
    QVERIFY(linhas[1].contains(QString(85, QLatin1Char(' '))));
    // Headings are on row 10 and bold; the number and amount headings are right-aligned like their
    // data.
    const char *colunas[] = {"A10", "B10", "C10", "D10", "E10", "F10"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(valor(colunas[i]).toString(), cabecalhos[i]);
        QVERIFY(celula(colunas[i]).value(QStringLiteral("bold")).toBool());
    }
    QCOMPARE(celula("A10").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QCOMPARE(celula("C10").value(QStringLiteral("align")).toString(), QStringLiteral("right"));

    // Rows from 12: number, date and amount as numeric cells showing the texts.
    QCOMPARE(celula("A12").value(QStringLiteral("type")).toString(), QStringLiteral("number"));
    QCOMPARE(valor("A12").toInt(), 1);
    QCOMPARE(celula("A12").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QCOMPARE(celula("B12").value(QStringLiteral("type")).toString(), QStringLiteral("date"));
    QCOMPARE(valor("B12").toString(), QStringLiteral("05/03/2015"));
    QCOMPARE(celula("C14").value(QStringLiteral("type")).toString(), QStringLiteral("number"));
    QCOMPARE(valor("C14").toDouble(), 1234.56);
    QCOMPARE(celula("C14").value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
    QCOMPARE(celula("C14").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
    QCOMPARE(valor("D13").toString(), QStringLiteral("MARIA"));
    QCOMPARE(valor("E14").toString(), QStringLiteral("MERCADO"));
    QCOMPARE(valor("F12").toString(), QStringLiteral("CAMPINAS"));
    QCOMPARE(valor("A16").toString(), contagem);

    const QJsonObject larguras = folha.value(QStringLiteral("widths")).toObject();
    // Column widths A to F, each allowed to differ by less than 1.
    const double esperadas[] = {20, 10, 12, 31, 31, 31};
    for (int i = 0; i < 6; ++i)
        QVERIFY(qAbs(larguras.value(QString(QLatin1Char('A' + i))).toDouble() - esperadas[i]) < 1.0);
    const QJsonArray merges = folha.value(QStringLiteral("merges")).toArray();
    // The header spans B to F, and each rule and filter line is merged across A to F.
    for (const char *m : {"A1:A4", "B1:F1", "B4:F4", "A5:F5", "A6:F6", "A7:F7", "A8:F8", "A9:F9", "A11:F11", "A15:F15"})
        QVERIFY2(merges.contains(QJsonValue(QLatin1String(m))), m);
    // No logo file: no picture.
    QVERIFY(dump.value(QStringLiteral("pictures")).toArray().isEmpty());
}

void TstRelRelacaoRecibos::planilhaVazia()
{
    // An empty listing, empty header and default 2015 filter.
    const QJsonObject dump =
        planilha(RelacaoRecibos::Relacao(), contexto(QStringLiteral("P"), QString()), QStringLiteral("vazia"));
    QVERIFY(!dump.isEmpty());
    const QJsonObject celulas = firstSheet(dump).value(QStringLiteral("cells")).toObject();
    const auto valor = [&](const char *ref) {
        return celulas.value(QLatin1String(ref)).toObject().value(QStringLiteral("value")).toString();
    };
    QCOMPARE(valor("A10"), QStringLiteral("Número"));
    // With no rows, the rule after the headings (row 11) is followed at once by the closing rule
    // (row 12), and the count moves up to row 13.
    QCOMPARE(valor("A11"), QString(200, QLatin1Char('-')));
    QCOMPARE(valor("A12"), QString(200, QLatin1Char('-')));
    QCOMPARE(valor("A13"), QStringLiteral("Emissões   0"));
    // The empty filter: the blank runs stand as they are.
    QCOMPARE(valor("A7"), QStringLiteral("Recebemos de") + QString(120, QLatin1Char(' ')) + QStringLiteral(" Referente à"));
    QCOMPARE(valor("A8"), QStringLiteral("Cidade") + QString(136, QLatin1Char(' ')) + QStringLiteral(" Emitente"));
}

QTEST_MAIN(TstRelRelacaoRecibos)
#include "tst_relrelacaorecibos.moc"
