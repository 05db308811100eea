// pellum's window on an X server of its own: its components and texts, the
// browse buttons, and the restore with every message it can end in, against
// the krv stand-in, windows that do not close at once, and a database file
// the engine holds open. Ends with the program itself in three languages.
#include "support.h"

#include "restore/frmrestaurabackup.h"
#include "restore/pellummessage.h"
#include "restore/pellumtexts.h"
#include "restore/windowcloser.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib names that clash with Qt's event types.
#undef FocusIn
#undef FocusOut

namespace {

// A window titled like krv's that takes the close request but goes away only
// after a given number of requests (never, with 0). It lives on the test's
// own X connection.
class StubbornWindow : public QObject
{
public:
    // Opens its own X connection and creates a 1x1 window, never mapped, named "krv". It lists
    // WM_DELETE_WINDOW in its protocols so that it takes close requests, and watches the
    // connection's socket so read() runs whenever the event loop sees incoming events.
    explicit StubbornWindow(int closeAfter) : m_closeAfter(closeAfter)
    {
        m_display = XOpenDisplay(nullptr);
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XStoreName(m_display, m_window, "krv");
        m_delete = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(m_display, m_window, &m_delete, 1);
        // The flush sends the window and its name to the server before the constructor returns, so
        // a window search can find it at once.
        XFlush(m_display);
        m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &StubbornWindow::read);
    }
    // The notifier is deleted before the display is closed because it watches that connection's
    // socket. Closing the connection also ends the window on the server if destroy() has not
    // already done so.
    ~StubbornWindow() override
    {
        delete m_notifier;
        XCloseDisplay(m_display);
    }
    // Drains pending events first, so requests that have arrived but not yet been read are counted
    // even when the event loop has not run since.
    int requests()
    {
        read();
        return m_requests;
    }
    // Goes away, as when the user closes krv by hand.
    void destroy()
    {
        XDestroyWindow(m_display, m_window);
        XFlush(m_display);
        m_window = 0;
    }

private:
    // Counts only ClientMessages whose first long is the WM_DELETE_WINDOW atom. After draining, it
    // destroys the window once the count reaches m_closeAfter. With 3, the first two requests are
    // only counted and the third removes the window; with 0 it never goes.
    void read()
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == m_delete)
                ++m_requests;
        }
        if (m_window && m_closeAfter > 0 && m_requests >= m_closeAfter)
            destroy();
    }

    Display *m_display;
    Window m_window;
    Atom m_delete;
    QSocketNotifier *m_notifier;
    int m_closeAfter;
    int m_requests = 0;
};

// A shorthand that gives texts in Portuguese unless another code is passed.
QString text(PellumText element, QChar language = 'P')
{
    return pellumText(element, language);
}

} // namespace

// Each test builds one TfrmRestauraBackup in a fresh temporary folder with a backup copy in
// backup/. Message boxes are replaced by a hook that records their texts, so each test checks the
// full sequence of messages a restore ends in.
class TestPellumWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void componentsAndTexts_data();
    void componentsAndTexts();
    void pathFieldTurnsYellowWhileTypedIn();
    void sourceBrowseFillsDestination();
    void cancelledBrowseChangesNoPath_data();
    void cancelledBrowseChangesNoPath();
    void destinationBrowseTakesTheChoice();

    void failedChecksShowTheirMessage_data();
    void failedChecksShowTheirMessage();
    void withoutKrvTheCopyStartsAtOnce();
    void runningKrvIsClosedThenCopied();
    void krvThatClosesAfterThirdRequest();
    void krvThatDoesNotCloseIsReported();
    void krvClosedByHandDuringMessage();
    void sameFileOrNoRegularFileIsNotCopiedOver_data();
    void sameFileOrNoRegularFileIsNotCopiedOver();
    void openDatabaseIsNotCopiedOver();
    void destinationFolderAloneFailsTheCopy();
    void noDatabaseIsRefusedBeforeKrvIsAsked_data();
    void noDatabaseIsRefusedBeforeKrvIsAsked();

    void programInSystemLanguage_data();
    void programInSystemLanguage();

private:
    // A window with short waits and recorded messages.
    TfrmRestauraBackup *makeWindow(QChar language = 'P');
    // Every text passed to the message hook, in order, cleared by init() before each test.
    QStringList m_messages;
    // Created in init and deleted in cleanup, so each test, and each data row, gets a fresh
    // folder.
    QTemporaryDir *m_dir = nullptr;
    QString m_backup;
    QByteArray m_backupBytes;
    // Set by makeWindow and deleted in cleanup, so each test holds at most one window.
    TfrmRestauraBackup *m_window = nullptr;
};

// Installs the recording hook, then writes the upgraded backup bytes to backup/MOVIMENTOCAIXA.FDB.
// The check on the bytes stops the test early if the backup could not be produced.
void TestPellumWindow::init()
{
    m_messages.clear();
    setPellumMessageHook([this](const QString &message) { m_messages << message; });
    m_dir = new QTemporaryDir;
    QDir(m_dir->path()).mkpath("backup");
    m_backup = m_dir->filePath("backup/MOVIMENTOCAIXA.FDB");
    m_backupBytes = backupDatabaseBytes();
    QVERIFY(!m_backupBytes.isEmpty());
    QVERIFY(writeFile(m_backup, m_backupBytes));
}

// The window is deleted before the folder its paths point into, and the hook is cleared so no
// later test records into this object.
void TestPellumWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_dir;
    m_dir = nullptr;
    setPellumMessageHook({});
}

TfrmRestauraBackup *TestPellumWindow::makeWindow(QChar language)
{
    m_window = new TfrmRestauraBackup(language);
    // The first value, 21, is how many close requests are sent before krv is reported as not
    // closed (see krvThatDoesNotCloseIsReported). The last value, lowered to 300 in
    // openDatabaseIsNotCopiedOver, bounds the wait for the database file.
    m_window->setTiming({21, 50, 10000});
    m_window->show();
    return m_window;
}

void TestPellumWindow::componentsAndTexts_data()
{
    QTest::addColumn<QChar>("language");
    // The row's name is the one-letter code turned into a C string.
    for (QChar language : {'P', 'I', 'E', 'F', 'T'})
        QTest::newRow(QByteArray(1, char(language.unicode())).constData()) << language;
}

void TestPellumWindow::componentsAndTexts()
{
    QFETCH(QChar, language);
    TfrmRestauraBackup *w = makeWindow(language);
    QCOMPARE(w->windowTitle(), text(PellumText::Caption, language));
    // The window has no close, minimize or maximize buttons; the exit button is the way out.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    const auto group = [w](const char *name) { return w->findChild<QGroupBox *>(name); };
    QVERIFY(group("gb_SelecaoArquivoOrigem"));
    QCOMPARE(group("gb_SelecaoArquivoOrigem")->title(), text(PellumText::SourceGroup, language));
    QCOMPARE(group("gb_SelecaoArquivoDestino")->title(), text(PellumText::DestinationGroup, language));
    QCOMPARE(w->findChild<QLineEdit *>("edt_LocalOrigem")->toolTip(), text(PellumText::SourceHint, language));
    QCOMPARE(w->findChild<QLineEdit *>("edt_LocalDestino")->toolTip(), text(PellumText::DestinationHint, language));
    QCOMPARE(w->findChild<QToolButton *>("sbt_EscolheLocalOrigem")->toolTip(),
             text(PellumText::SourceBrowseHint, language));
    QCOMPARE(w->findChild<QToolButton *>("sbt_EscolheLocalDestino")->toolTip(),
             text(PellumText::DestinationBrowseHint, language));
    QCOMPARE(w->findChild<QPushButton *>("sbt_RestauraBackup")->text(), text(PellumText::RestoreButton, language));
    QCOMPARE(w->findChild<QPushButton *>("sbt_RestauraBackup")->toolTip(), text(PellumText::RestoreHint, language));
    QCOMPARE(w->findChild<QPushButton *>("sbt_RestauraBackupSair")->text(), text(PellumText::ExitButton, language));
    QCOMPARE(w->findChild<QPushButton *>("sbt_RestauraBackupSair")->toolTip(), text(PellumText::ExitHint, language));
    QCOMPARE(w->findChild<QLabel *>("lbl_Atencao1")->text(), text(PellumText::Warning1, language));
    QVERIFY(w->findChild<QLabel *>("lbl_Atencao1")->font().bold());
    QCOMPARE(w->findChild<QLabel *>("lbl_Atencao2")->text(), text(PellumText::Warning2, language));
    QCOMPARE(w->findChild<QLabel *>("lbl_Atencao3")->text(), text(PellumText::Warning3, language));
    QFileDialog *dialog = w->findChild<QFileDialog *>("OpdRestauraBackup");
    QVERIFY(dialog);
    // The dialog's title and filter are the same in every language.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Restaura Backup"));
    QCOMPARE(dialog->nameFilters(), QStringList{"Arquivos FDB (*.FDB)"});
    QVERIFY(w->width() >= 575 && w->height() >= 184);

    // The exit button closes the window.
    QTest::mouseClick(w->sbt_RestauraBackupSair, Qt::LeftButton);
    QVERIFY(!w->isVisible());
}

// Focus events are sent directly. The field that gains focus turns (255, 255, 206), and the one
// that loses it goes back to its original base colour.
void TestPellumWindow::pathFieldTurnsYellowWhileTypedIn()
{
    TfrmRestauraBackup *w = makeWindow();
    const QColor window = w->edt_LocalOrigem->palette().color(QPalette::Base);
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(w->edt_LocalOrigem, &in);
    QCOMPARE(w->edt_LocalOrigem->palette().color(QPalette::Base), QColor(255, 255, 206));
    QCoreApplication::sendEvent(w->edt_LocalOrigem, &out);
    QCoreApplication::sendEvent(w->edt_LocalDestino, &in);
    QCOMPARE(w->edt_LocalOrigem->palette().color(QPalette::Base), window);
    QCOMPARE(w->edt_LocalDestino->palette().color(QPalette::Base), QColor(255, 255, 206));
}

// The runner stands in for the user: it notes the name the dialog first offers, picks the backup
// and returns true for a confirmed choice. An empty destination is then filled with the program's
// folder plus MOVIMENTOCAIXA.FDB, and focus moves there.
void TestPellumWindow::sourceBrowseFillsDestination()
{
    TfrmRestauraBackup *w = makeWindow();
    QString offered;
    w->setDialogRunner([&](QFileDialog *dialog) {
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(m_backup);
        return true;
    });
    w->sbt_EscolheLocalOrigemClick();
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("MOVIMENTOCAIXA.FDB"));
    QCOMPARE(w->edt_LocalOrigem->text(), m_backup);
    QCOMPARE(w->edt_LocalDestino->text(),
             QCoreApplication::applicationDirPath() + "/MOVIMENTOCAIXA.FDB");
    QCOMPARE(w->focusWidget(), w->edt_LocalDestino);

    // A destination already typed stays.
    w->edt_LocalDestino->setText("/somewhere/MOVIMENTOCAIXA.FDB");
    w->sbt_EscolheLocalOrigemClick();
    QCOMPARE(w->edt_LocalDestino->text(), QStringLiteral("/somewhere/MOVIMENTOCAIXA.FDB"));
}

void TestPellumWindow::cancelledBrowseChangesNoPath_data()
{
    QTest::addColumn<bool>("sourceButton");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    // The empty window, a source chosen before, and the book's own path.
    QTest::newRow("source, empty") << true << QString() << QString();
    QTest::newRow("destination, empty") << false << QString() << QString();
    QTest::newRow("source, filled") << true << QStringLiteral("/backups/MOVIMENTOCAIXA.FDB")
                                    << QStringLiteral("/book/MOVIMENTOCAIXA.FDB");
    QTest::newRow("destination, filled") << false << QStringLiteral("/backups/MOVIMENTOCAIXA.FDB")
                                         << QStringLiteral("/book/MOVIMENTOCAIXA.FDB");
}

// After one real choice, a run whose runner returns false leaves both fields exactly as set,
// whether empty or filled. runs equal to 1 shows the dialog was really shown once.
void TestPellumWindow::cancelledBrowseChangesNoPath()
{
    QFETCH(bool, sourceButton);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    TfrmRestauraBackup *w = makeWindow();
    // A real choice first, so the dialog holds a name of its own to offer.
    w->setDialogRunner([&](QFileDialog *dialog) {
        dialog->selectFile(m_backup);
        return true;
    });
    w->sbt_EscolheLocalOrigemClick();
    QCOMPARE(w->edt_LocalOrigem->text(), m_backup);
    w->edt_LocalOrigem->setText(source);
    w->edt_LocalDestino->setText(destination);

    // Cancel, Esc and the title bar's close all end the dialog unconfirmed.
    int runs = 0;
    w->setDialogRunner([&](QFileDialog *) {
        ++runs;
        return false;
    });
    if (sourceButton)
        w->sbt_EscolheLocalOrigemClick();
    else
        w->sbt_EscolheLocalDestinoClick();
    QCOMPARE(runs, 1);
    QCOMPARE(w->edt_LocalOrigem->text(), source);
    QCOMPARE(w->edt_LocalDestino->text(), destination);
}

// One dialog serves both buttons, so the destination browse opens on the backup name chosen a
// moment before with the source button.
void TestPellumWindow::destinationBrowseTakesTheChoice()
{
    TfrmRestauraBackup *w = makeWindow();
    QString offered;
    w->setDialogRunner([&](QFileDialog *dialog) {
        dialog->selectFile(m_backup);
        return true;
    });
    w->sbt_EscolheLocalOrigemClick();
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    w->setDialogRunner([&](QFileDialog *dialog) {
        // The dialog opens on the last name chosen with either button.
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(live);
        return true;
    });
    w->sbt_EscolheLocalDestinoClick();
    QCOMPARE(offered, m_backup);
    QCOMPARE(w->edt_LocalOrigem->text(), m_backup);
    QCOMPARE(w->edt_LocalDestino->text(), live);
}

void TestPellumWindow::failedChecksShowTheirMessage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<PellumText>("message");
    QTest::newRow("lower-case source name") << "backup/movimentocaixa.fdb" << "MOVIMENTOCAIXA.FDB"
                                            << PellumText::InvalidOrigin;
    QTest::newRow("missing source") << "none/MOVIMENTOCAIXA.FDB" << "MOVIMENTOCAIXA.FDB"
                                    << PellumText::SourceNotFound;
    QTest::newRow("same paths") << "backup/MOVIMENTOCAIXA.FDB" << "backup/MOVIMENTOCAIXA.FDB"
                                << PellumText::SameAsDestination;
    QTest::newRow("missing destination folder") << "backup/MOVIMENTOCAIXA.FDB" << "none/MOVIMENTOCAIXA.FDB"
                                                << PellumText::InvalidDestination;
}

// The lower-case file exists so that the InvalidOrigin row fails on its name, not on a missing
// file. Each failure shows just its one English message and creates no destination file.
void TestPellumWindow::failedChecksShowTheirMessage()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(PellumText, message);
    QVERIFY(writeFile(m_dir->filePath("backup/movimentocaixa.fdb"), "lower"));
    TfrmRestauraBackup *w = makeWindow('I');
    w->edt_LocalOrigem->setText(m_dir->filePath(source));
    w->edt_LocalDestino->setText(m_dir->filePath(destination));
    QTest::mouseClick(w->sbt_RestauraBackup, Qt::LeftButton);
    QCOMPARE(m_messages, QStringList{text(message, 'I')});
    QVERIFY(!QFileInfo::exists(m_dir->filePath("MOVIMENTOCAIXA.FDB")));
}

// With no window titled like krv, the only message is CopyDone, with no KrvClosing. The spaces
// around both paths are trimmed, and the window stays open afterwards.
void TestPellumWindow::withoutKrvTheCopyStartsAtOnce()
{
    QVERIFY(!WindowCloser(TfrmRestauraBackup::krvTitle()).windowExists());
    TfrmRestauraBackup *w = makeWindow('E');
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    QVERIFY(writeFile(live, "the live database"));
    w->edt_LocalOrigem->setText("  " + m_backup);
    w->edt_LocalDestino->setText(live + " ");
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, QStringList{text(PellumText::CopyDone, 'E')});
    QCOMPARE(readFile(live), m_backupBytes);
    QVERIFY(copyLeftovers(m_dir->path()).isEmpty());
    QVERIFY(w->isVisible()); // pellum stays open
}

void TestPellumWindow::runningKrvIsClosedThenCopied()
{
    // The backup is a database of its own (opened once, so its header
    // differs from the live one's).
    TestDatabase backup;
    QVERIFY(backup.isValid());
    {
        EngineHolder engine;
        QVERIFY(engine.start(backup.path()));
    }
    // The stand-in holds the live database open through the engine, with
    // modal windows open, and lets go of it only when it ends.
    TestDatabase db;
    QVERIFY(db.isValid());
    QVERIFY(readFile(db.path()) != readFile(backup.path()));
    StandIn krv;
    QVERIFY(krv.start({"--modal", "--database", db.path()}));
    QVERIFY2(krv.output().contains("database open"), qPrintable(krv.output()));

    TfrmRestauraBackup *w = makeWindow();
    w->edt_LocalOrigem->setText(backup.path());
    w->edt_LocalDestino->setText(db.path());
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, (QStringList{text(PellumText::KrvClosing), text(PellumText::CopyDone)}));
    QVERIFY(krv.waitForEnd(5000));
    QCOMPARE(krv.exitCode(), 0);
    QCOMPARE(readFile(db.path()), readFile(backup.path()));
    QVERIFY(copyLeftovers(db.folder()).isEmpty());
    // The restored file is a database the engine opens.
    EngineHolder engine;
    QVERIFY(engine.start(db.path()));
}

// The window goes only on the third request. pellum keeps asking until then, so exactly 3 requests
// arrive before the copy.
void TestPellumWindow::krvThatClosesAfterThirdRequest()
{
    StubbornWindow krv(3);
    TfrmRestauraBackup *w = makeWindow();
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(live);
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, (QStringList{text(PellumText::KrvClosing), text(PellumText::CopyDone)}));
    QCOMPARE(krv.requests(), 3);
    QCOMPARE(readFile(live), m_backupBytes);
}

// The window never goes, so exactly as many requests arrive as the first setTiming value, 21. The
// live file keeps its text, and no temporary copy remains.
void TestPellumWindow::krvThatDoesNotCloseIsReported()
{
    StubbornWindow krv(0);
    TfrmRestauraBackup *w = makeWindow('F');
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    QVERIFY(writeFile(live, "the live database"));
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(live);
    w->sbt_RestauraBackupClick();
    // The could-not-close message is Portuguese in every language. krv is
    // still there once it is acknowledged: nothing is copied.
    QCOMPARE(m_messages, (QStringList{text(PellumText::KrvClosing, 'F'), text(PellumText::KrvNotClosed, 'P'),
                                      text(PellumText::CopyFailed, 'F')}));
    QCOMPARE(krv.requests(), 21);
    QCOMPARE(readFile(live), QByteArray("the live database"));
    QVERIFY(copyLeftovers(m_dir->path()).isEmpty());
}

// The window vanishes while the could-not-close message is showing. Once it is acknowledged,
// pellum finds krv gone and goes on to CopyDone.
void TestPellumWindow::krvClosedByHandDuringMessage()
{
    StubbornWindow krv(0);
    setPellumMessageHook([&](const QString &message) {
        m_messages << message;
        if (message == text(PellumText::KrvNotClosed))
            krv.destroy();
    });
    TfrmRestauraBackup *w = makeWindow();
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(live);
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, (QStringList{text(PellumText::KrvClosing), text(PellumText::KrvNotClosed),
                                      text(PellumText::CopyDone)}));
    QCOMPARE(readFile(live), m_backupBytes);
}

void TestPellumWindow::sameFileOrNoRegularFileIsNotCopiedOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a hard link to the backup") << "hardlink";
    QTest::newRow("a link to another file") << "symlink";
}

// A hard link to the backup, or a symlink to another file, ends in CopyFailed alone. Both the
// backup and the other file keep their bytes.
void TestPellumWindow::sameFileOrNoRegularFileIsNotCopiedOver()
{
    QFETCH(QString, kind);
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    const QString other = m_dir->filePath("other.FDB");
    QVERIFY(writeFile(other, "another file"));
    if (kind == "hardlink")
        QCOMPARE(::link(QFile::encodeName(m_backup).constData(), QFile::encodeName(live).constData()), 0);
    else
        QVERIFY(QFile::link(other, live));
    TfrmRestauraBackup *w = makeWindow();
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(live);
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, QStringList{text(PellumText::CopyFailed)});
    QCOMPARE(readFile(m_backup), m_backupBytes);
    QCOMPARE(readFile(other), QByteArray("another file"));
    QVERIFY(copyLeftovers(m_dir->path()).isEmpty());
}

// In Italian, with the wait cut to 300 ms, the engine's hold gives CopyFailed and the size stays
// the same. After engine.stop(), the second click replaces the file.
void TestPellumWindow::openDatabaseIsNotCopiedOver()
{
    TestDatabase db;
    QVERIFY(db.isValid());
    const qint64 size = QFileInfo(db.path()).size();
    EngineHolder engine;
    QVERIFY(engine.start(db.path()));
    TfrmRestauraBackup *w = makeWindow('T');
    w->setTiming({21, 50, 300});
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(db.path());
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, QStringList{text(PellumText::CopyFailed, 'T')});
    QCOMPARE(QFileInfo(db.path()).size(), size);
    QVERIFY(copyLeftovers(db.folder()).isEmpty());

    // Once the engine has let go, the same restore is done.
    engine.stop();
    m_messages.clear();
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, QStringList{text(PellumText::CopyDone, 'T')});
    QCOMPARE(readFile(db.path()), m_backupBytes);
}

// The folder alone passes the checks, but the copy fails and the folder is still a folder.
void TestPellumWindow::destinationFolderAloneFailsTheCopy()
{
    TfrmRestauraBackup *w = makeWindow();
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(m_dir->path());
    w->sbt_RestauraBackupClick();
    QCOMPARE(m_messages, QStringList{text(PellumText::CopyFailed)});
    QVERIFY(QFileInfo(m_dir->path()).isDir());
}

void TestPellumWindow::noDatabaseIsRefusedBeforeKrvIsAsked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("restored");
    for (const NotADatabaseSample &sample : notADatabaseSamples())
        QTest::newRow(sample.name) << sample.bytes << false;
    QTest::newRow("the shipped database") << readFile(TestDatabase::shippedDatabase()) << true;
}

// The stubborn window closes on its first request. A file that is not a database ends in
// CopyFailed with no close request at all, while the shipped database costs exactly one request
// before the copy.
void TestPellumWindow::noDatabaseIsRefusedBeforeKrvIsAsked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, restored);
    QVERIFY(writeFile(m_backup, bytes));
    StubbornWindow krv(1);
    TfrmRestauraBackup *w = makeWindow('E');
    const QString live = m_dir->filePath("MOVIMENTOCAIXA.FDB");
    QVERIFY(writeFile(live, "the live database"));
    w->edt_LocalOrigem->setText(m_backup);
    w->edt_LocalDestino->setText(live);
    w->sbt_RestauraBackupClick();
    if (restored) {
        QCOMPARE(m_messages, (QStringList{text(PellumText::KrvClosing, 'E'), text(PellumText::CopyDone, 'E')}));
        QCOMPARE(krv.requests(), 1);
        QCOMPARE(readFile(live), bytes);
    } else {
        // krv is not asked to close and the live file stays as it was.
        QCOMPARE(m_messages, QStringList{text(PellumText::CopyFailed, 'E')});
        QCOMPARE(krv.requests(), 0);
        QCOMPARE(readFile(live), QByteArray("the live database"));
    }
    QCOMPARE(readFile(m_backup), bytes);
    QVERIFY(copyLeftovers(m_dir->path()).isEmpty());
}

void TestPellumWindow::programInSystemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German gives English") << "de_DE.UTF-8" << "Backup Restore";
    QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8" << "Restaura Backup";
    QTest::newRow("French") << "fr_FR.UTF-8" << "Restauration de Sauvegarde";
}

// Starts the real program with LC_ALL and LANG set. Finding its window by the caption of that
// language shows the language was chosen from the environment, and one close request ends it with
// exit code 0.
void TestPellumWindow::programInSystemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    QProcess pellum;
    pellum.setProcessEnvironment(environment);
    pellum.setProcessChannelMode(QProcess::ForwardedChannels);
    pellum.start(QStringLiteral(PELLUM_PROGRAM), {});
    QVERIFY(pellum.waitForStarted(5000));
    const WindowCloser window(caption);
    QVERIFY(waitUntil([&] { return window.windowExists(); }, 10000));
    QCOMPARE(window.requestClose(), 1);
    QVERIFY(pellum.waitForFinished(5000));
    QCOMPARE(pellum.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pellum.exitCode(), 0);
}

QTEST_MAIN(TestPellumWindow)
#include "tst_pellumwindow.moc"
