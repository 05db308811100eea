/*
 * Reads the file once, keeping the key=value pairs from every block headed by the wanted section
 * name (matched without regard to case), and records how reading went. value and contains search
 * that list in order, so with a repeated key the first one wins.
 */
#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>

IniSection IniSection::read(const QString &fileName, const QString &section)
{
    IniSection result;
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile()) {
        result.m_status = Status::FileMissing;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.m_status = Status::FileUnreadable;
        return result;
    }
    bool inSection = false;
    bool found = false;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // A UTF-8 byte order mark would otherwise stay stuck to the first header or key.
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A second header of the same section opens it again, and its pairs go after the first
            // block's.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            found = found || inSection;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Lines without '=', or starting with it, are skipped; 'a = b=c' gives key 'a' and value
        // 'b=c'.
        if (eq <= 0)
            continue;
        result.m_entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    result.m_status = found ? Status::Ok : Status::SectionMissing;
    return result;
}

QString IniSection::value(const QString &key, const QString &defaultValue) const
{
    for (const auto &e : m_entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0)
            return e.second;
    return defaultValue;
}

bool IniSection::contains(const QString &key) const
{
    for (const auto &e : m_entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
