#pragma once

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QStringList>

#include <memory>

// A data module started the way the program starts it, on a fresh copy of a
// database, with every message it shows recorded instead of shown.
struct DataModuleFixture
{
    explicit DataModuleFixture(const QString &fixture = QString()) : db(fixture) {}

    bool start(QLocale::Language systemLanguage = QLocale::Portuguese)
    {
        db.writeConnectionFile();
        QDir::setCurrent(db.folder());
        dm = std::make_unique<TdmPrincipal>();
        dmPrincipal = dm.get();
        dm->setMessageSink([this](const QString &title, const QString &text, int) {
            messages << title + QLatin1Char('|') + text;
            return 1;
        });
        TdmPrincipal::Options options;
        options.programFolder = db.folder();
        options.systemLanguage = systemLanguage;
        return dm->create(options);
    }

    void stop()
    {
        dm.reset();
    }

    TestDatabase db;
    std::unique_ptr<TdmPrincipal> dm;
    QStringList messages;
};
