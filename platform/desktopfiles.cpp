#include "platform/desktopfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QUrl>

namespace {
bool g_enabled = true;
}

namespace DesktopFiles {

void setOpeningEnabled(bool enabled)
{
    g_enabled = enabled;
}

bool openingWanted()
{
    return g_enabled && !qEnvironmentVariableIsSet("KRV_NO_DESKTOP_OPEN");
}

bool openingEnabled()
{
    if (!openingWanted())
        return false;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool open(const QString &path)
{
    if (!openingEnabled())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace DesktopFiles
