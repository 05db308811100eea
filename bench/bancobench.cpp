/*
 * Helpers the benchmarks share: timings in milliseconds, the Firebird lock folder, a patterned
 * byte buffer, a batch insert in one transaction, and starting the data module on a benchmark
 * database. A database name is either a local file or a "host:path" on a server, and
 * ArquivoBancoBench extracts the file part for folder and existence checks. GaranteBancoBench
 * builds a missing database by copying the test database, starting the module through
 * IniciaModuloBench and filling it with generated entries.
 */
#include "bench/bancobench.h"

#include "bench/entrygenerator.h"
#include "core/globals.h"
#include "tests/support/dmfixture.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

double MsDesde(const QElapsedTimer &t)
{
    // Nanoseconds over 1e6 keep the fraction: 1,500,000 ns gives 1.5 ms.
    return double(t.nsecsElapsed()) / 1e6;
}

double MsDe(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return MsDesde(t);
}

void DefineTravaFirebird(const char *pasta)
{
    // A FIREBIRD_LOCK that is already set is kept.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", pasta);
}

QByteArray ImagemBench(int bytes)
{
    QByteArray picture(bytes, '\0');
    // Byte i is the low eight bits of i*7919, so every call gives the same content: byte 1 is 239.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char((i * 7919) & 0xff);
    return picture;
}

bool IniciaFixtureBench(DataModuleFixture &fixture)
{
    if (fixture.start())
        return true;
    std::printf("the data module did not start: %s\n", qPrintable(fixture.messages.join(QLatin1Char(' '))));
    return false;
}

bool InsereLinhasBench(QSqlDatabase db, const QString &sql, int rows,
                       const std::function<void(QSqlQuery &ins, int i)> &liga, QString *error)
{
    // All rows share one transaction: the first failing exec rolls every row back.
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery ins(db);
    ins.prepare(sql);
    for (int i = 0; i < rows; ++i) {
        liga(ins, i);
        if (!ins.exec()) {
            *error = ins.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

namespace {
bool noServidor(const QString &nome)
{
    // A colon after the first character, with no leading slash, marks a server: "srv:/d/x.fdb"
    // qualifies, "/d/x:y" does not.
    return nome.indexOf(QLatin1Char(':')) > 0 && !nome.startsWith(QLatin1Char('/'));
}
} // namespace

QString CaminhoBancoBench(const QString &nome)
{
    return noServidor(nome) ? nome : QFileInfo(nome).absoluteFilePath();
}

QString ArquivoBancoBench(const QString &nome)
{
    // "srv:/d/x.fdb" gives "/d/x.fdb".
    return noServidor(nome) ? nome.mid(nome.indexOf(QLatin1Char(':')) + 1) : nome;
}

std::unique_ptr<TdmPrincipal> IniciaModuloBench(const QString &path)
{
    const QString pasta = QFileInfo(ArquivoBancoBench(path)).absolutePath();
    // The folder and the connection file are set before create, which reads them from the program
    // folder.
    QDir::setCurrent(pasta);
    QFile ini(pasta + QStringLiteral("/dbxconnections.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ini.write(QStringLiteral("[KRV]\nDriverName=Interbase\nDatabase=%1\nUser_Name=SYSDBA\nPassword=masterkey\nSQLDialect=3\n")
                      .arg(path)
                      .toUtf8());
    ini.close();
    auto dm = std::make_unique<TdmPrincipal>();
    // The global points at this module while the caller keeps it.
    dmPrincipal = dm.get();
    dm->setMessageSink([](const QString &, const QString &t, int) {
        std::printf("message: %s\n", qPrintable(t));
        return 1;
    });
    TdmPrincipal::Options o;
    o.programFolder = pasta;
    if (!dm->create(o)) {
        std::printf("start-up failed\n");
        return nullptr;
    }
    return dm;
}

bool GaranteBancoBench(const QString &path, int rows)
{
    // An existing file is kept whatever number of rows it holds.
    if (QFile::exists(ArquivoBancoBench(path)))
        return true;
    TestDatabase base;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(base.path(), path);
    auto dm = IniciaModuloBench(path);
    if (!dm)
        return false;
    QString erro;
    QElapsedTimer t;
    t.start();
    if (!EntryGenerator().fill(dm->database(), rows, &erro)) {
        std::printf("generator failed: %s\n", qPrintable(erro));
        return false;
    }
    std::printf("%d entries generated in %.1f s into %s\n", rows, t.elapsed() / 1000.0, qPrintable(path));
    // Cleared before dm is destroyed on return.
    dmPrincipal = nullptr;
    return true;
}
