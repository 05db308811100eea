// Opening a client dataset and applying its changes, against the bare
// driver doing the same work, on generated databases of growing size.
//
//   bench_clientdataset [rows...]      (default: 100000 1000000)
#include "bench/entrygenerator.h"
#include "core/dmprincipal.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString Statement = QStringLiteral(
    "select MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, "
    "MOV_DEBCRE, MOV_SALDO, MOV_OBSERVACAO, MOV_SEQUE, MOV_BAIXADO from MOVIMENTO");

double best(int runs, const std::function<void()> &work)
{
    double ms = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms = std::min(ms, double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

QSqlDatabase connectTo(const QString &name, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    db.setDatabaseName(path);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open())
        std::printf("connect failed: %s\n", qPrintable(db.lastError().text()));
    return db;
}

void run(int rows)
{
    // One generated database, upgraded the way the program does it, then
    // copied: the bare side and the dataset side each get a file of their
    // own, so neither works through the other's row versions.
    TestDatabase db;
    {
        db.writeConnectionFile();
        QDir::setCurrent(db.folder());
        TdmPrincipal dm;
        dmPrincipal = &dm;
        TdmPrincipal::Options options;
        options.programFolder = db.folder();
        if (!dm.create(options)) {
            std::printf("start-up failed\n");
            return;
        }
        QString error;
        QElapsedTimer gen;
        gen.start();
        if (!EntryGenerator().fill(dm.database(), rows, &error)) {
            std::printf("generator failed: %s\n", qPrintable(error));
            return;
        }
        std::printf("\n%d entries (generated in %.1f s)\n", rows, gen.elapsed() / 1000.0);
        dmPrincipal = nullptr;
    }
    // The copy is flushed to the disk before anything is measured: its dirty
    // pages would otherwise be written out by the first commits on it.
    const QString copy = db.folder() + QStringLiteral("/COPIA.FDB");
    QFile::copy(db.path(), copy);
    for (const QString &file : {db.path(), copy}) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    QSqlDatabase bareDb = connectTo(QStringLiteral("bare"), db.path());
    QSqlDatabase dataDb = connectTo(QStringLiteral("dataset"), copy);

    // Open: a bare forward-only fetch reading every value, and the dataset,
    // taking turns so that both meet the same load of the machine.
    qint64 sink = 0;
    ClientDataSet cds(QStringLiteral("cds_Bench"));
    cds.setConnectionName(QStringLiteral("dataset"));
    cds.setUpdateMode(ClientDataSet::UpdateMode::WhereKey);
    cds.setCommandText(Statement);
    FieldDef key = FieldDef::integer(QStringLiteral("MOV_SEQUE"), true);
    key.key = true;
    cds.setFieldDefs({key});
    double bare = 1e300, open = 1e300;
    for (int i = 0; i < 3; ++i) {
        bare = std::min(bare, best(1, [&] {
            QSqlQuery q(bareDb);
            q.setForwardOnly(true);
            q.exec(Statement);
            const int n = q.record().count();
            while (q.next())
                for (int c = 0; c < n; ++c)
                    sink += q.value(c).isNull() ? 0 : 1;
        }));
        open = std::min(open, best(1, [&] {
            cds.close();
            cds.open();
        }));
    }
    std::printf("  open      bare fetch %9.1f ms   dataset %9.1f ms   ratio %.2f  (target <= 1.5)\n",
                bare, open, open / bare);

    // Apply 10,000 changed rows: a bare prepared UPDATE loop in one
    // transaction, and the dataset's apply of the same number of changes to
    // the same rows; best of five rounds each.
    const int changes = std::min(10000, rows);
    cds.addIndex(QStringLiteral("MOV_SEQUE_ASC"), QStringLiteral("MOV_SEQUE"));
    cds.setIndexName(QStringLiteral("MOV_SEQUE_ASC"));
    int errors = 0;
    double bareApply = 1e300, apply = 1e300;
    for (int round = 1; round <= 5; ++round) {
        QElapsedTimer t;
        t.start();
        bareDb.transaction();
        QSqlQuery q(bareDb);
        q.prepare(QStringLiteral("UPDATE MOVIMENTO SET MOV_SALDO = ? WHERE MOV_SEQUE = ?"));
        for (int i = 0; i < changes; ++i) {
            q.bindValue(0, double(round * 100 + i) / 100.0);
            q.bindValue(1, i + 1);
            q.exec();
        }
        q.finish();
        bareDb.commit();
        bareApply = std::min(bareApply, double(t.nsecsElapsed()) / 1e6);
    }
    for (int round = 1; round <= 5; ++round) {
        cds.first();
        for (int i = 0; i < changes; ++i) {
            cds.edit();
            cds.setValue(QStringLiteral("MOV_SALDO"), qint64(round * 100 + i));
            cds.post();
            cds.next();
        }
        QElapsedTimer t;
        t.start();
        errors += cds.applyUpdates(0);
        apply = std::min(apply, double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("  apply     bare loop  %9.1f ms   dataset %9.1f ms   ratio %.2f  (target <= 1.5)  errors %d\n",
                bareApply, apply, apply / bareApply, errors);
    if (sink < 0)
        std::printf("%lld\n", sink);
    cds.close();
    bareDb.close();
    dataDb.close();
    bareDb = QSqlDatabase();
    dataDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    QSqlDatabase::removeDatabase(QStringLiteral("dataset"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", "/tmp/krv-firebird-bench");
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    for (int rows : sizes)
        run(rows);
    return 0;
}
