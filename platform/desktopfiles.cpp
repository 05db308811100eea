/*
 * Decides whether a local file can be handed to the desktop to open, following the XDG layout of
 * folders named by environment variables. hasProgramFor first walks the mimeapps.list files in
 * order, honouring removals made by earlier files. It then scans the applications folders for a
 * usable desktop entry whose MimeType lists the file's type. open checks openingEnabled (the
 * process flag, an opt-out variable, a GUI application with a display) before asking
 * QDesktopServices. saveFolder picks a default folder to save into.
 */
#include "platform/desktopfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {

// Set by setOpeningEnabled and read by openingWanted; opening stays on until a caller turns it
// off.
bool g_enabled = true;

// An unset or empty variable uses the fallback; empty items are dropped, so "a::b" gives a and b.
QStringList pathList(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    QStringList folders;
    for (const QString &folder : (value.isEmpty() ? fallback : value).split(QLatin1Char(':')))
        if (!folder.isEmpty())
            folders.append(folder);
    return folders;
}

QString homeFolder(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QDir::homePath() + underHome : value;
}

// The applications folders, the user's first.
QStringList applicationFolders()
{
    // The user's folder comes first, so its entries are found before the system ones both here and
    // in the scan.
    QStringList folders{homeFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"))};
    folders += pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString &folder : folders)
        folder += QStringLiteral("/applications");
    return folders;
}

// The mimeapps.list files, the one that wins first.
QStringList associationFiles()
{
    // Desktop names are lowercased: "Foo:Bar" gives foo-mimeapps.list and bar-mimeapps.list.
    QStringList desktops;
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':')))
        if (!desktop.isEmpty())
            desktops.append(desktop.toLower());
    QStringList folders{homeFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
    folders += pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += applicationFolders();
    QStringList files;
    // In each folder the desktop-specific files come before the plain mimeapps.list; config
    // folders come before the applications folders.
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &desktop : std::as_const(desktops))
            files.append(folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"));
        files.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

// Sections of a desktop file or mimeapps.list: key = value by section.
using Sections = QHash<QString, QHash<QString, QString>>;

// An unreadable file gives no sections. Keys before any header go into a section with an empty
// name, and a repeated key keeps its last value. A line with no '=', or one starting with '=', is
// ignored.
Sections readEntries(const QString &path)
{
    Sections sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QTextStream in(&file);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            sections[section].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return sections;
}

// "a.desktop;;b.desktop;" gives two items.
QStringList listValue(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(';')))
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    return items;
}

// The desktop entry of an application id ("org.x.Calc.desktop"; a dash may
// stand for a subfolder), the user's first; empty when there is none.
QString desktopEntry(const QString &id)
{
    // The leftmost remaining dash becomes a slash on each try: "org-x-Calc.desktop", then
    // "org/x-Calc.desktop", then "org/x/Calc.desktop". All forms are tried in one folder before
    // moving to the next.
    for (const QString &folder : applicationFolders()) {
        QString relative = id;
        for (;;) {
            const QString candidate = folder + QLatin1Char('/') + relative;
            if (QFileInfo(candidate).isFile())
                return candidate;
            const qsizetype dash = relative.indexOf(QLatin1Char('-'));
            if (dash < 0)
                break;
            relative[dash] = QLatin1Char('/');
        }
    }
    return QString();
}

// The [Desktop Entry] group of an application's entry.
QHash<QString, QString> desktopGroup(const QString &entryPath)
{
    return readEntries(entryPath).value(QStringLiteral("Desktop Entry"));
}

// An entry that is not deleted (Hidden) and has something to run.
bool usable(const QHash<QString, QString> &entry)
{
    // Only the exact value "true" hides an entry.
    return entry.value(QStringLiteral("Hidden")) != QLatin1String("true")
        && !entry.value(QStringLiteral("Exec")).isEmpty();
}

} // namespace

namespace DesktopFiles {

void setOpeningEnabled(bool enabled)
{
    g_enabled = enabled;
}

bool openingWanted()
{
    // Any value of the variable, even an empty one, turns opening off.
    return g_enabled && !qEnvironmentVariableIsSet("KRV_NO_DESKTOP_OPEN");
}

bool openingEnabled()
{
    if (!openingWanted())
        return false;
    // Fails for a console-only application or when no application exists.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    // An X11 or Wayland display variable must be non-empty.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool hasProgramFor(const QString &path)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    // An unknown file gets the default type, which no program is counted for.
    if (!mime.isValid() || mime.isDefault())
        return false;
    // Aliases are added, so an association listed under an alias name also matches.
    QStringList types{mime.name()};
    types += mime.aliases();

    // What a file that wins removes, a file after it cannot add back.
    QSet<QString> removed;
    for (const QString &file : associationFiles()) {
        const Sections sections = readEntries(file);
        // Within one file the defaults are read before the added associations, and the first id
        // with an installed, usable entry answers true.
        for (const char *wanted : {"Default Applications", "Added Associations"}) {
            const QHash<QString, QString> associations = sections.value(QString::fromLatin1(wanted));
            for (const QString &type : std::as_const(types)) {
                for (const QString &id : listValue(associations.value(type))) {
                    if (removed.contains(id))
                        continue;
                    // An id with no entry, or with an unusable one, does not stop the search.
                    const QString entry = desktopEntry(id);
                    if (!entry.isEmpty() && usable(desktopGroup(entry)))
                        return true;
                }
            }
        }
        // A file's removals are applied after its own lists are read, so they only hide ids from
        // the files after it.
        const QHash<QString, QString> removals = sections.value(QStringLiteral("Removed Associations"));
        for (const QString &type : std::as_const(types))
            for (const QString &id : listValue(removals.value(type)))
                removed.insert(id);
    }

    // Applications that say they take the type.
    QSet<QString> seen;
    // Breadth-first walk of each applications folder and its subfolders.
    for (const QString &folder : applicationFolders()) {
        const QString root = QDir(folder).absolutePath();
        QDir dir(root);
        if (!dir.exists())
            continue;
        QStringList entries;
        QList<QString> pending{root};
        while (!pending.isEmpty()) {
            const QDir current(pending.takeFirst());
            for (const QFileInfo &info : current.entryInfoList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot)) {
                if (info.isDir())
                    pending.append(info.absoluteFilePath());
                else if (info.suffix() == QLatin1String("desktop"))
                    entries.append(info.absoluteFilePath());
            }
        }
        for (const QString &entryPath : std::as_const(entries)) {
            // The id is the relative path with slashes as dashes ("org/x/Calc.desktop" becomes
            // "org-x-Calc.desktop"), the same mapping desktopEntry undoes.
            QString id = dir.relativeFilePath(entryPath);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seen.contains(id))
                continue; // the user's entry of that id hides the system's
            seen.insert(id);
            if (removed.contains(id))
                continue;
            const QHash<QString, QString> entry = desktopGroup(entryPath);
            if (!usable(entry))
                continue;
            const QStringList taken = listValue(entry.value(QStringLiteral("MimeType")));
            for (const QString &type : std::as_const(types))
                if (taken.contains(type))
                    return true;
        }
    }
    // Neither an association nor any entry claims the type.
    return false;
}

bool open(const QString &path)
{
    // The folder scans run only when opening is enabled, and nothing is launched when no program
    // claims the file.
    if (!openingEnabled() || !hasProgramFor(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents is used only when the location is known and exists as a folder; otherwise the home
    // folder is returned.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace DesktopFiles
