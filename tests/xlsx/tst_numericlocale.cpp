// Run under a real pt_BR.UTF-8 locale (CTest sets LANG and LC_ALL), where
// the C library prints 13,97: what the program writes for other programs
// still has a decimal point, and the rest of the user's locale is kept.

#include "platform/numericlocale.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "tests/xlsx/xlsxdump.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <langinfo.h>

namespace {

QString printed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return QString::fromLatin1(text);
}

} // namespace

class TestNumericLocale : public QObject
{
    Q_OBJECT

private slots:
    void userLocaleIsReal();
    void scopedCKeepsTheRest();
    void sheetNumbersReadBack();
    void pinnedForTheProcess();
};

// Without the locale the other checks would pass for nothing.
void TestNumericLocale::userLocaleIsReal()
{
    QVERIFY2(printed(13.97) == QLatin1String("13,97"),
             "pt_BR.UTF-8 is not available here: scripts/install-deps.sh generates it");
}

void TestNumericLocale::scopedCKeepsTheRest()
{
    {
        const NumericLocale::ScopedC c;
        QCOMPARE(printed(13.97), QStringLiteral("13.97"));
        QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
        {
            const NumericLocale::ScopedC nested;
            QCOMPARE(printed(-1545444.66), QStringLiteral("-1545444.66"));
        }
        QCOMPARE(printed(0.5), QStringLiteral("0.50"));
    }
    QCOMPARE(printed(13.97), QStringLiteral("13,97"));
}

// Amounts, plain numbers, a font size and column widths with fractions,
// read back through openpyxl and straight from the sheet's XML.
void TestNumericLocale::sheetNumbersReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Excel.xlsx"));
    XlsxWorkbook book;
    XlsxSheet &sheet = book.sheet();
    const QList<qint64> cents{1397, 154544466, -99999999999, 5, -1};
    for (int i = 0; i < cents.size(); ++i)
        sheet.writeMoney(XlsxRange(i, 0), cents[i]);
    sheet.writeNumber(XlsxRange(0, 1), 0.25, QStringLiteral("0.00"));
    sheet.setFont(XlsxRange(0, 1), QStringLiteral("Arial"), 10.5);
    sheet.setColumnWidth(0, 14.57);
    QVERIFY2(book.save(path), qPrintable(book.errorString()));

    QString error;
    const QJsonObject dump = dumpXlsx(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonObject sheetDump = dump.value(QStringLiteral("sheets")).toArray().first().toObject();
    const QJsonObject cells = sheetDump.value(QStringLiteral("cells")).toObject();
    for (int i = 0; i < cents.size(); ++i) {
        const QJsonObject cell = cells.value(QStringLiteral("A%1").arg(i + 1)).toObject();
        QCOMPARE(cell.value(QStringLiteral("type")).toString(), QStringLiteral("number"));
        QCOMPARE(qRound64(cell.value(QStringLiteral("value")).toDouble() * 100), cents[i]);
    }
    const QJsonObject b1 = cells.value(QStringLiteral("B1")).toObject();
    QCOMPARE(b1.value(QStringLiteral("value")).toDouble(), 0.25);
    QCOMPARE(b1.value(QStringLiteral("size")).toDouble(), 10.5);
    const double width = sheetDump.value(QStringLiteral("widths")).toObject().value(QStringLiteral("A")).toDouble();
    QVERIFY2(width > 14.5 && width < 15.5, qPrintable(QString::number(width)));

    // No number in the XML with a decimal comma.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import re, sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "bad = [m for n in z.namelist() if n.endswith('.xml')\n"
                                 "       for m in re.findall(r'(?:<v>|=\")-?[0-9]+,[0-9]+', z.read(n).decode())]\n"
                                 "print(len(bad))\n"),
                  path});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("0"));
}

void TestNumericLocale::pinnedForTheProcess()
{
    NumericLocale::pinToC();
    QCOMPARE(printed(13.97), QStringLiteral("13.97"));
    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    std::setlocale(LC_NUMERIC, "");
}

QTEST_MAIN(TestNumericLocale)
#include "tst_numericlocale.moc"
