#pragma once

// Reads a written spreadsheet back through openpyxl (the system's Python)
// and gives its content as JSON; see dumpxlsx.py beside this file.

#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#ifndef KRV_SOURCE_DIR
#error "KRV_SOURCE_DIR is defined by the test support library"
#endif

inline QJsonObject dumpXlsx(const QString &path, QString *error = nullptr)
{
    // The system's interpreter, which has openpyxl from the Debian package.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
        ? QStringLiteral("/usr/bin/python3")
        : QStringLiteral("python3");
    QProcess process;
    process.start(python, {QStringLiteral(KRV_SOURCE_DIR "/tests/xlsx/dumpxlsx.py"), path});
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(process.readAllStandardError());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The cells of the first sheet, by reference ("B4").
inline QJsonObject firstSheet(const QJsonObject &dump)
{
    return dump.value(QStringLiteral("sheets")).toArray().first().toObject();
}
