#pragma once

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QStringList>

#include <memory>

// Starts a data module the way the program does, with the given folder as
// both the current folder (connection file) and the program folder, and its
// messages going to sink instead of the screen.
inline std::unique_ptr<TdmPrincipal> startDataModule(const QString &folder, TdmPrincipal::MessageSink sink,
                                                     QLocale::Language systemLanguage, bool *ok)
{
    QDir::setCurrent(folder);
    auto dm = std::make_unique<TdmPrincipal>();
    dmPrincipal = dm.get();
    dm->setMessageSink(std::move(sink));
    TdmPrincipal::Options options;
    options.programFolder = folder;
    options.systemLanguage = systemLanguage;
    *ok = dm->create(options);
    return dm;
}

// A data module started the way the program starts it, on a fresh copy of a
// database, with every message it shows recorded instead of shown.
struct DataModuleFixture
{
    explicit DataModuleFixture(const QString &fixture = QString()) : db(fixture) {}

    bool start(QLocale::Language systemLanguage = QLocale::Portuguese)
    {
        db.writeConnectionFile();
        bool ok = false;
        dm.reset();
        dm = startDataModule(db.folder(), [this](const QString &title, const QString &text, int) {
            messages << title + QLatin1Char('|') + text;
            return 1;
        }, systemLanguage, &ok);
        return ok;
    }

    void stop()
    {
        dm.reset();
    }

    TestDatabase db;
    std::unique_ptr<TdmPrincipal> dm;
    QStringList messages;
};
