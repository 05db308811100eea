// The preview window: maximised, zoomed to the page width, page by page,
// printing and saving the pages it shows.

#include "platform/report/reportpreview.h"
#include "platform/report/reportprinter.h"
#include "tests/report/samplelisting.h"
#include "tests/support/savedialogscript.h"

#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the report preview window as a user would. initTestCase lays out a three-page listing
// once. Each test then builds its own ReportPreview from those pages, finds toolbar widgets by
// object name, and checks zoom, navigation, captions, saving and printing. PDF output is counted
// with pdfPages, which reads pdfinfo's page count. Dialogs are answered by a zero-delay timer
// queued before the blocking call, or by a SaveDialogScript, so the save dialog and the replace
// questions run without a person.
int pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    // Waits up to 30 seconds and then reads whatever was printed; output without a page count
    // gives -1.
    process.waitForFinished(30000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensMaximisedAtPageWidth();
    void pageNavigation();
    void captionsInTheLanguage_data();
    void captionsInTheLanguage();
    void wholePageFitsTheWindow();
    void savesAndPrintsItsPages();
    void saveDialogProposesAFolderThatIsThere();
    void saveAsksAboutTheFilesWritten_data();
    void saveAsksAboutTheFilesWritten();
    void modalPreviewOfAPreparedReport();
    void printsStraightWithoutPreview();

private:
    // Laid out once in initTestCase and shared by every test, so each preview starts from the same
    // three pages.
    QList<ReportPage> m_pages;
    ReportDocumentInfo m_info;
    // Holds the PDFs that the save and print tests write.
    QTemporaryDir m_dir;
};

void TestReportPreview::initTestCase()
{
    SampleListing listing(120);
    m_pages = listing.preparedPages();
    m_info = listing.report.documentInfo();
    // 120 sample records are expected to make three pages; the navigation and caption rows rely on
    // this count.
    QCOMPARE(m_pages.size(), 3);
}

void TestReportPreview::opensMaximisedAtPageWidth()
{
    ReportPreview preview(m_pages, m_info, QStringLiteral("P"));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // The window opens maximised and zoomed to the page width without any call to setZoom.
    QVERIFY(preview.windowState() & Qt::WindowMaximized);
    QCOMPARE(preview.windowTitle(), QStringLiteral("Relatório de Cadastro de Contas"));
    QCOMPARE(preview.zoom(), ReportPreview::Zoom::PageWidth);

    auto *scroll = preview.findChild<QScrollArea *>(QStringLiteral("pages"));
    QVERIFY(scroll);
    // The page fills the width of the window without a horizontal scroll.
    const int pageWidth = scroll->widget()->width();
    // maximumViewportSize is the room available without scroll bars; the page may fall short of it
    // by less than 60 pixels but never exceed it.
    const int room = scroll->maximumViewportSize().width();
    QVERIFY2(pageWidth <= room && pageWidth > room - 60,
             qPrintable(QStringLiteral("%1 in %2").arg(pageWidth).arg(room)));
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);

    // Wider window, wider page.
    const qreal before = preview.scale();
    preview.setWindowState(Qt::WindowNoState);
    // Leaving the maximised state first lets the resize take effect; QTRY polls because the scale
    // follows only once events are processed.
    preview.resize(600, 500);
    QTRY_VERIFY(preview.scale() < before);
}

void TestReportPreview::pageNavigation()
{
    ReportPreview preview(m_pages, m_info, QStringLiteral("P"));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto *label = preview.findChild<QLabel *>(QStringLiteral("pageLabel"));
    auto *first = preview.findChild<QToolButton *>(QStringLiteral("firstPage"));
    auto *previous = preview.findChild<QToolButton *>(QStringLiteral("previousPage"));
    auto *next = preview.findChild<QToolButton *>(QStringLiteral("nextPage"));
    auto *last = preview.findChild<QToolButton *>(QStringLiteral("lastPage"));
    QVERIFY(label && first && previous && next && last);

    QCOMPARE(label->text(), QStringLiteral("Página 1 / 3"));
    // On the first page only the forward buttons are enabled.
    QVERIFY(!first->isEnabled() && !previous->isEnabled() && next->isEnabled() && last->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(preview.currentPage(), 2);
    QCOMPARE(label->text(), QStringLiteral("Página 2 / 3"));
    QVERIFY(first->isEnabled() && next->isEnabled());
    QTest::mouseClick(last, Qt::LeftButton);
    QCOMPARE(preview.currentPage(), 3);
    // On the last page the forward buttons are disabled.
    QVERIFY(!next->isEnabled() && !last->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(preview.currentPage(), 2);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(preview.currentPage(), 1);
    // A page number past the end is clamped to the last page, 99 becoming 3.
    preview.setCurrentPage(99);
    QCOMPARE(preview.currentPage(), 3);
}

void TestReportPreview::captionsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pageLabel");
    QTest::addColumn<QString>("save");
    // Each row pairs a language code with the page label and save caption expected for it.
    QTest::newRow("P") << "P" << "Página 1 / 3" << "Salvar";
    QTest::newRow("I") << "I" << "Page 1 / 3" << "Save";
    QTest::newRow("E") << "E" << "Página 1 / 3" << "Guardar";
    QTest::newRow("F") << "F" << "Page 1 / 3" << "Enregistrer";
    QTest::newRow("T") << "T" << "Pagina 1 / 3" << "Salva";
}

void TestReportPreview::captionsInTheLanguage()
{
    QFETCH(QString, language);
    // The preview is never shown; its captions are already set once it is built.
    ReportPreview preview(m_pages, m_info, language);
    QTEST(preview.findChild<QLabel *>(QStringLiteral("pageLabel"))->text(), "pageLabel");
    QTEST(preview.findChild<QToolButton *>(QStringLiteral("save"))->text(), "save");
}

void TestReportPreview::wholePageFitsTheWindow()
{
    ReportPreview preview(m_pages, m_info, QStringLiteral("P"));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.setZoom(ReportPreview::Zoom::WholePage);
    auto *scroll = preview.findChild<QScrollArea *>(QStringLiteral("pages"));
    // Whole-page zoom must fit both the height and the width of the page in the viewport.
    QVERIFY(scroll->widget()->height() <= scroll->maximumViewportSize().height());
    QVERIFY(scroll->widget()->width() <= scroll->maximumViewportSize().width());
}

void TestReportPreview::savesAndPrintsItsPages()
{
    ReportPreview preview(m_pages, m_info, QStringLiteral("P"));
    const QString saved = m_dir.filePath(QStringLiteral("saved.pdf"));
    QVERIFY2(preview.saveAs(saved, ReportFormat::Pdf), qPrintable(preview.errorString()));
    QCOMPARE(pdfPages(saved), 3);
    // A target in a missing folder fails and leaves a message in errorString.
    QVERIFY(!preview.saveAs(m_dir.filePath(QStringLiteral("missing/saved.pdf")), ReportFormat::Pdf));
    QVERIFY(!preview.errorString().isEmpty());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = m_dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    QVERIFY(preview.print(printer));
    QCOMPARE(pdfPages(printed), 3);
    // The print job is named after the report title.
    QCOMPARE(printer.docName(), QStringLiteral("Relatório de Cadastro de Contas"));

    QPrinter range(QPrinter::HighResolution);
    range.setOutputFormat(QPrinter::PdfFormat);
    const QString partial = m_dir.filePath(QStringLiteral("partial.pdf"));
    range.setOutputFileName(partial);
    // Printing only pages 2 to 3 must give a two-page PDF.
    range.setFromTo(2, 3);
    QVERIFY(preview.print(range));
    QCOMPARE(pdfPages(partial), 2);
}

// The save dialog opens in the documents folder, or in the home folder when
// there is none (never proposing a file named after the missing folder); a
// name typed without a suffix gets the chosen type's.
void TestReportPreview::saveDialogProposesAFolderThatIsThere()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at an empty temporary folder, so whether a Documents folder exists is under the
    // test's control; XDG_CONFIG_HOME moves with it.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    ReportPreview preview(m_pages, m_info, QStringLiteral("P"));
    const auto save = [&](const QString &typed) {
        QString proposed;
        // saveWithDialog blocks, so this timer fires inside the dialog's event loop: it records
        // the proposed path, types the name and accepts.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(typed);
            static_cast<QDialog *>(dialog)->accept();
        });
        preview.saveWithDialog();
        return proposed;
    };
    // With no Documents folder the home folder itself is proposed, and first is saved as
    // first.pdf.
    QCOMPARE(save(QStringLiteral("first")), home.path());
    QCOMPARE(pdfPages(home.filePath(QStringLiteral("first.pdf"))), 3);
    // Neither a file nor a folder named Documents appears as a side effect.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Documents.pdf"))));
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Documents"))));

    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    // Once Documents exists it becomes the proposed folder.
    QCOMPARE(save(QStringLiteral("second")), home.filePath(QStringLiteral("Documents")));
    QCOMPARE(pdfPages(home.filePath(QStringLiteral("Documents/second.pdf"))), 3);
    qputenv("HOME", oldHome);
}

void TestReportPreview::saveAsksAboutTheFilesWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("nameFilter");
    QTest::addColumn<QStringList>("standing");
    QTest::addColumn<QString>("answers");   // Y or N for each question
    QTest::addColumn<QStringList>("asked"); // the files each question names
    QTest::addColumn<QStringList>("written");

    const QString pdf = QStringLiteral("Documento PDF (*.pdf)");
    // A name ending in a suffix that is no report type gets the chosen type's suffix appended, so
    // the PDF is written beside the FDB file.
    const QString fdb = QStringLiteral("MOVIMENTOCAIXA.FDB");
    const QString fdbPdf = QStringLiteral("MOVIMENTOCAIXA.FDB.pdf");
    QTest::newRow("another file's name as pdf: no question, the pdf beside it")
        << fdb << pdf << QStringList{fdb} << QString() << QStringList() << QStringList{fdbPdf};
    QTest::newRow("its pdf stands: asked about the pdf, Yes")
        << fdb << pdf << QStringList{fdb, fdbPdf} << QStringLiteral("Y") << QStringList{fdbPdf}
        << QStringList{fdbPdf};
    QTest::newRow("its pdf stands: asked about the pdf, No")
        << fdb << pdf << QStringList{fdb, fdbPdf} << QStringLiteral("N") << QStringList{fdbPdf} << QStringList();
    QTest::newRow("a name without suffix as text")
        << QStringLiteral("relatorio") << QStringLiteral("Texto (*.txt)") << QStringList{QStringLiteral("relatorio.txt")}
        << QStringLiteral("Y") << QStringList{QStringLiteral("relatorio.txt")}
        << QStringList{QStringLiteral("relatorio.txt")};
    QTest::newRow("a report type's suffix typed")
        << QStringLiteral("relatorio.html") << pdf << QStringList{QStringLiteral("relatorio.html")}
        << QStringLiteral("Y") << QStringList{QStringLiteral("relatorio.html")}
        << QStringList{QStringLiteral("relatorio.html")};
    // The three pages go to paginas-1.svg through paginas-3.svg; of these only paginas-2.svg
    // already stands, so it alone is asked about, and paginas.svg stays as it was.
    QTest::newRow("svg: a file per page, the typed name not written")
        << QStringLiteral("paginas.svg") << QStringLiteral("Desenho SVG (*.svg)")
        << QStringList{QStringLiteral("paginas.svg"), QStringLiteral("paginas-2.svg")} << QStringLiteral("Y")
        << QStringList{QStringLiteral("paginas-2.svg")}
        << QStringList{QStringLiteral("paginas-1.svg"), QStringLiteral("paginas-2.svg"),
                       QStringLiteral("paginas-3.svg")};
}

// The question before a file is replaced names the file the report is
// written to, never a name that stays as it was; No leaves everything as
// it was.
void TestReportPreview::saveAsksAboutTheFilesWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, nameFilter);
    QFETCH(QStringList, standing);
    QFETCH(QString, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, written);
    QTemporaryDir folder;
    const QByteArray before("before");
    // Each standing file holds before, so a replaced file can be told apart by its content.
    for (const QString &name : standing) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QList<QMessageBox::StandardButton> buttons;
    for (const QChar answer : answers)
        buttons << (answer == u'Y' ? QMessageBox::Yes : QMessageBox::No);

    ReportPreview preview(m_pages, m_info, QStringLiteral("P"));
    {
        // The script is given the full path to type, the filter to pick and the buttons to press,
        // and it counts the dialogs and records each question's text.
        SaveDialogScript script(folder.filePath(typed), nameFilter, buttons);
        preview.saveWithDialog();
        QCOMPARE(script.dialogs, 1);
        QStringList questions;
        for (const QString &name : asked)
            questions << QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(name);
        QCOMPARE(script.questions, questions);
    }

    // Expected entries are the standing files plus those written, each listed once and sorted.
    QStringList expected = standing + written;
    expected.removeDuplicates();
    expected.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), expected);
    for (const QString &name : expected) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Exactly one must hold: the file still reads before, or it is among those written.
        QVERIFY2((file.readAll() == before) != written.contains(name), qPrintable(name));
    }
}

void TestReportPreview::modalPreviewOfAPreparedReport()
{
    SampleListing listing(120);
    // The report is prepared here, and its page count goes into the listing's total text before
    // the preview opens.
    listing.totalPages = QStringLiteral("/ ") + QString::number(listing.report.prepare());
    QStringList shown;
    bool maximised = false;
    // Queued before showModal blocks, this runs inside the dialog's event loop; it records what
    // the preview shows and accepts it so that showModal returns.
    QTimer::singleShot(0, this, [&] {
        auto *preview = qobject_cast<ReportPreview *>(QApplication::activeModalWidget());
        QVERIFY(preview);
        maximised = preview->windowState() & Qt::WindowMaximized;
        for (const ReportPage &page : preview->pages())
            shown.append(page.find(QStringLiteral("QRLabel3"))->text);
        preview->accept();
    });
    QCOMPARE(ReportPreview::showModal(listing.report, QStringLiteral("P")), int(QDialog::Accepted));
    QVERIFY(maximised);
    // Every page shows the same total, / 3.
    QCOMPARE(shown, (QStringList{"/ 3", "/ 3", "/ 3"}));
}

void TestReportPreview::printsStraightWithoutPreview()
{
    SampleListing listing(40, ReportOrientation::Landscape);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = m_dir.filePath(QStringLiteral("straight.pdf"));
    printer.setOutputFileName(printed);
    QVERIFY(ReportPrinter::print(listing.report, printer));
    // ReportPrinter::print leaves the report prepared although nothing here called prepare.
    QVERIFY(listing.report.isPrepared());
    QCOMPARE(pdfPages(printed), 2);
    // The printer takes its landscape orientation from the report.
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
