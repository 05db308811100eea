#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Reads one section of an INI file: one key=value per line, nothing more
// (no lists, no escapes, no quoting). Keys keep their spelling and order.
class IniSection
{
public:
    enum class Status { Ok, FileMissing, FileUnreadable, SectionMissing };

    static IniSection read(const QString &fileName, const QString &section);

    Status status() const { return m_status; }
    bool isOk() const { return m_status == Status::Ok; }
    QString value(const QString &key, const QString &defaultValue = QString()) const;
    bool contains(const QString &key) const;
    const QList<QPair<QString, QString>> &entries() const { return m_entries; }

private:
    Status m_status = Status::FileMissing;
    QList<QPair<QString, QString>> m_entries;
};
