// Whether the desktop has a program for a written file, read from the
// desktop entries and mimeapps.list files of the XDG folders the test makes:
// without one the program tells the user where the file is instead of
// believing that it was opened.

#include "platform/desktopfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The MIME type that the entries and mimeapps.list lines below claim or leave out; a case is true
// only when the written file's type meets one of those claims.
const char *const Sheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// Builds a desktop entry with Type, Name and Exec lines, then extra, then a MimeType line only if
// mimeTypes is not empty. For example, entry(sheet, "Hidden=true\n") puts Hidden before MimeType.
// entry(QString()) makes an application that claims no type, so only a mimeapps.list line can link
// it.
QString entry(const QString &mimeTypes, const QString &extra = QString())
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Calc\nExec=calc %U\n") + extra
        + (mimeTypes.isEmpty() ? QString() : QStringLiteral("MimeType=%1;\n").arg(mimeTypes));
}

// Creates the missing parent folders first, then writes the text as UTF-8. It returns false if
// either step fails, and true for an empty text, since write then returns 0.
bool put(const QString &path, const QString &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

class TestDesktopFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void hasProgramFor_data();
    void hasProgramFor();
    void nothingOpensOffscreen();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestDesktopFiles::init()
{
    // init runs before each test function and each data row, so every case gets a fresh root.
    // Replacing the pointer deletes the previous QTemporaryDir, which removes its folders by
    // default.
    m_root = std::make_unique<QTemporaryDir>();
    const QString r = m_root->path();
    // All four XDG variables point inside the root, so only the files a case writes can supply
    // applications and associations.
    qputenv("XDG_DATA_HOME", QFile::encodeName(r + QStringLiteral("/home-data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(r + QStringLiteral("/sys-data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(r + QStringLiteral("/config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(r + QStringLiteral("/sys-config")));
    qunsetenv("XDG_CURRENT_DESKTOP");
    // The types themselves still come from the system's MIME database.
    QVERIFY(QDir().mkpath(r + QStringLiteral("/sys-data")));
    // Keeps the system's MIME definitions reachable under the redirected data folder. Creating the
    // link fails if the name exists, which a fresh root rules out.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), r + QStringLiteral("/sys-data/mime")));
}

void TestDesktopFiles::hasProgramFor_data()
{
    // files: "folder/relative path" -> content; folders are the XDG ones above.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<bool>("expected");
    const QString sheet = QString::fromLatin1(Sheet);
    const QString sys = QStringLiteral("sys-data/applications/");
    const QString home = QStringLiteral("home-data/applications/");

    // Empty lists: only the written file exists, so nothing can claim its type.
    QTest::newRow("no program at all") << QStringList() << QStringList() << false;
    QTest::newRow("an application takes the type") << QStringList{sys + "calc.desktop"}
                                                   << QStringList{entry(sheet)} << true;
    QTest::newRow("in a subfolder") << QStringList{sys + "office/calc.desktop"} << QStringList{entry(sheet)} << true;
    QTest::newRow("the user's own application") << QStringList{home + "calc.desktop"} << QStringList{entry(sheet)}
                                                << true;
    QTest::newRow("only other types") << QStringList{sys + "editor.desktop"}
                                      << QStringList{entry(QStringLiteral("text/plain;application/pdf"))} << false;
    QTest::newRow("a hidden application") << QStringList{sys + "calc.desktop"}
                                          << QStringList{entry(sheet, QStringLiteral("Hidden=true\n"))} << false;
    QTest::newRow("nothing to run") << QStringList{sys + "calc.desktop"}
                                    << QStringList{entry(sheet).remove(QStringLiteral("Exec=calc %U\n"))} << false;
    // Both files have the same relative name. The expected false shows that the home entry, marked
    // hidden, masks the system entry.
    QTest::newRow("the user's hidden entry hides the system's")
        << QStringList{sys + "calc.desktop", home + "calc.desktop"}
        << QStringList{entry(sheet), entry(sheet, QStringLiteral("Hidden=true\n"))} << false;
    // The viewer entry claims no type, so the [Default Applications] line alone must count.
    QTest::newRow("a default of the user")
        << QStringList{sys + "viewer.desktop", "config/mimeapps.list"}
        << QStringList{entry(QString()), QStringLiteral("[Default Applications]\n%1=viewer.desktop\n").arg(sheet)}
        << true;
    QTest::newRow("an added association of the system")
        << QStringList{sys + "viewer.desktop", "sys-config/mimeapps.list"}
        << QStringList{entry(QString()), QStringLiteral("[Added Associations]\n%1=viewer.desktop;\n").arg(sheet)}
        << true;
    // An association naming an entry that no folder holds gives no program.
    QTest::newRow("a default whose application is gone")
        << QStringList{"config/mimeapps.list"}
        << QStringList{QStringLiteral("[Default Applications]\n%1=gone.desktop\n").arg(sheet)} << false;
    // A removal in the user's config cancels the type that the system entry claims.
    QTest::newRow("the association removed by the user")
        << QStringList{sys + "calc.desktop", "config/mimeapps.list"}
        << QStringList{entry(sheet), QStringLiteral("[Removed Associations]\n%1=calc.desktop;\n").arg(sheet)}
        << false;
}

void TestDesktopFiles::hasProgramFor()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, contents);
    // Names and contents pair up by index, each name relative to the root, for example
    // "config/mimeapps.list".
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(put(m_root->filePath(names[i]), contents[i]));
    // The same name and content in each case, so only the XDG files differ between rows.
    const QString written = m_root->filePath(QStringLiteral("Excel.xlsx"));
    QVERIFY(put(written, QStringLiteral("PK")));
    // QTEST compares the result with this row's "expected" column.
    QTEST(DesktopFiles::hasProgramFor(written), "expected");
}

void TestDesktopFiles::nothingOpensOffscreen()
{
    QVERIFY(put(m_root->filePath(QStringLiteral("sys-data/applications/calc.desktop")),
                entry(QString::fromLatin1(Sheet))));
    const QString written = m_root->filePath(QStringLiteral("Excel.xlsx"));
    QVERIFY(put(written, QStringLiteral("PK")));
    // Checked first, so the false from open below comes from opening the file, not from a missing
    // program.
    QVERIFY(DesktopFiles::hasProgramFor(written));
    DesktopFiles::setOpeningEnabled(true);
    QVERIFY(!DesktopFiles::open(written)); // no desktop to open it on
}

QTEST_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
