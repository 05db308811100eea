// Saved files where the writes fail: a device that takes nothing
// (/dev/full, reached through a link as a user's folder would hold it) and
// a full file system. Every failed write is reported with the system's
// reason, and the file that stood under the name stays as it was.

#include "platform/outputfile.h"
#include "platform/report/report.h"
#include "platform/report/reportexport.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "tests/report/samplelisting.h"
#include "tests/support/smallfilesystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

enum class Kind { PdfOnePage, PdfManyPages, Sheet, Text, Html, Xml, Svg };

QString suffix(Kind kind)
{
    switch (kind) {
    case Kind::PdfOnePage:
    case Kind::PdfManyPages: return QStringLiteral("pdf");
    case Kind::Sheet: return QStringLiteral("xlsx");
    case Kind::Text: return QStringLiteral("txt");
    case Kind::Html: return QStringLiteral("html");
    case Kind::Xml: return QStringLiteral("xml");
    case Kind::Svg: return QStringLiteral("svg");
    }
    return QString();
}

bool saveReport(int rows, ReportFormat format, const QString &path, QString *error)
{
    SampleListing listing(rows);
    listing.totalPages = QStringLiteral("/ ") + QString::number(listing.report.prepare());
    return ReportExport::save(listing.report, format, path, error);
}

// Writes a file of the kind; false and the reason when it is refused.
bool write(Kind kind, const QString &path, QString *error)
{
    switch (kind) {
    case Kind::PdfOnePage: return saveReport(20, ReportFormat::Pdf, path, error);
    case Kind::PdfManyPages: return saveReport(6 * 53, ReportFormat::Pdf, path, error);
    case Kind::Text: return saveReport(6 * 53, ReportFormat::Text, path, error);
    case Kind::Html: return saveReport(6 * 53, ReportFormat::Html, path, error);
    case Kind::Xml: return saveReport(6 * 53, ReportFormat::Xml, path, error);
    case Kind::Svg: return saveReport(20, ReportFormat::Svg, path, error);
    case Kind::Sheet: {
        XlsxWorkbook book;
        XlsxSheet &sheet = book.sheet();
        for (int row = 0; row < 3000; ++row) {
            sheet.writeText(XlsxRange(row, 0), QStringLiteral("Lançamento número %1").arg(row * 7919));
            sheet.writeMoney(XlsxRange(row, 1), qint64(row) * 104729 - 5000000);
        }
        if (book.save(path))
            return true;
        *error = book.errorString();
        return false;
    }
    }
    return false;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestSavedFiles : public QObject
{
    Q_OBJECT

private slots:
    void fullDevice_data();
    void fullDevice();
    void fullFileSystem_data();
    void fullFileSystem();
    void checkedWrites();
    void symbolicLinkTargetWrittenWhereItPoints();
};

static void kinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("pdf of one page") << int(Kind::PdfOnePage);
    QTest::newRow("pdf of many pages") << int(Kind::PdfManyPages);
    QTest::newRow("sheet") << int(Kind::Sheet);
    QTest::newRow("text") << int(Kind::Text);
    QTest::newRow("html") << int(Kind::Html);
    QTest::newRow("xml") << int(Kind::Xml);
    QTest::newRow("svg") << int(Kind::Svg);
}

void TestSavedFiles::fullDevice_data()
{
    kinds();
}

// The device refuses every write: the save says so with the system's own
// reason, and neither the device nor the link to it is replaced.
void TestSavedFiles::fullDevice()
{
    QFETCH(int, kind);
    struct stat st;
    if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode))
        QSKIP("no /dev/full here");
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("full.") + suffix(Kind(kind)));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), link));

    QString error;
    QVERIFY(!write(Kind(kind), link, &error));
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(error));

    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/full"));
    QCOMPARE(::stat("/dev/full", &st), 0);
    QVERIFY(S_ISCHR(st.st_mode));
    QCOMPARE(entries(folder.path()), QStringList{QFileInfo(link).fileName()});
}

void TestSavedFiles::fullFileSystem_data()
{
    kinds();
}

// A folder on a file system with a few kilobytes left: the save is refused
// with the system's reason, the earlier file keeps every byte, and no
// temporary file is left beside it.
void TestSavedFiles::fullFileSystem()
{
    QFETCH(int, kind);
    SmallFileSystem disk(1024);
    if (!disk.isMounted())
        QSKIP("no small file system can be mounted here");
    const QString name = QStringLiteral("saved.") + suffix(Kind(kind));
    const QString target = disk.filePath(name);
    const QString svgPage = disk.filePath(QStringLiteral("saved-1.svg"));
    const QByteArray earlier = QByteArray("the file saved yesterday\n").repeated(40);
    for (const QString &path : {target, svgPage}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    QVERIFY(disk.fillLeaving(2048));

    QString error;
    QVERIFY(!write(Kind(kind), target, &error));
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(error));
    QCOMPARE(contents(target), earlier);
    QCOMPARE(contents(svgPage), earlier);
    QStringList left = entries(disk.path());
    left.sort();
    QStringList expected{QStringLiteral("filler"), name, QStringLiteral("saved-1.svg")};
    expected.sort();
    QCOMPARE(left, expected);
}

// Writes through the output's device: a refused write is not forgotten by
// a later successful flush, and nothing is renamed.
void TestSavedFiles::checkedWrites()
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("out.bin"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), link));
    {
        OutputFile output(link);
        QVERIFY(output.isValid());
        QFile *device = output.device();
        QVERIFY(device);
        QCOMPARE(device->write(QByteArray(100000, 'x')), qint64(-1)); // past the buffer: written at once
        QVERIFY(!output.commit());
        QVERIFY2(output.errorString().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(output.errorString()));
    }
    {
        OutputFile output(link);
        QVERIFY(output.device());
        QCOMPARE(output.device()->write("small"), qint64(5)); // buffered: refused at the flush
        QVERIFY(!output.commit());
        QVERIFY2(output.errorString().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(output.errorString()));
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("out.bin")});

    // A good write in a plain folder: complete, renamed, no temporary left.
    const QString plain = folder.filePath(QStringLiteral("plain.bin"));
    OutputFile output(plain);
    QVERIFY(output.device());
    output.device()->write(QByteArray(100000, 'y'));
    output.device()->write("end");
    QVERIFY2(output.commit(), qPrintable(output.errorString()));
    QCOMPARE(contents(plain), QByteArray(100000, 'y') + "end");
    QCOMPARE(entries(folder.path()).size(), 2);
}

// Saving over a link writes the file it points to and keeps the link.
void TestSavedFiles::symbolicLinkTargetWrittenWhereItPoints()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("shared")));
    const QString real = folder.filePath(QStringLiteral("shared/report.pdf"));
    const QString link = folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(QFile::link(real, link));
    QString error;
    // The link points to nothing yet: the file is made where it points.
    QVERIFY2(write(Kind::PdfOnePage, link, &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(contents(real).startsWith("%PDF"));
    // And written again over it.
    QVERIFY2(write(Kind::Sheet, link, &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(contents(real).startsWith("PK"));
}

QTEST_MAIN(TestSavedFiles)
#include "tst_savedfiles.moc"
