// Opening, sorting, posting into and applying a client dataset, against the
// bare driver (or a plain sort) doing the same work, on generated databases
// of growing size.
//
//   bench_clientdataset [rows...]      (default: 100000 1000000)
//
// For each size and statement (the bench's narrow statement, and the
// program's entry listing with its ORDER BY) it prints:
//   - the first open in a fresh process against the first bare fetch in a
//     fresh process (the median of three pairs of processes), and the best
//     of the later opens against the best later bare fetch of the same run,
//     the rounds taking turns;
//   - the memory the open rows hold per row against the row's own data
//     (4 bytes per integer or date, 8 per decimal, text bytes);
// and for the narrow statement:
//   - setIndexName on the movement date against a std::stable_sort of the
//     same keys in a plain vector;
//   - a post that moves a row in the sorted dataset against one full
//     setIndexName;
//   - applying 10,000 changed rows against a bare prepared UPDATE loop,
//     rounds taking turns, medians.
//
// The program runs itself for the fresh-process figures:
//   bench_clientdataset --first <narrow|listing> <bare|dataset> <database>
// and keeps a generated database for measuring by hand:
//   bench_clientdataset --make <rows> <database>
#include "bench/bancobench.h"
#include "bench/entrygenerator.h"
#include "core/dmprincipal.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString Narrow = QStringLiteral(
    "select MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, "
    "MOV_DEBCRE, MOV_SALDO, MOV_OBSERVACAO, MOV_SEQUE, MOV_BAIXADO from MOVIMENTO");

// Processor time of this process (user and system), in ms.
double cpuMs()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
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

void disconnect(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// A dataset of one of the two statements on a connection: the narrow one
// keyed by MOV_SEQUE, or the data module's own listing chain (its
// statement, fields and key), its period and accounts covering every entry.
struct Subject
{
    std::unique_ptr<TdmPrincipal> dm; // owns the listing chain
    std::unique_ptr<ClientDataSet> own;
    ClientDataSet *cds = nullptr;
};

void makeSubject(Subject &s, const QString &kind, const QString &connection)
{
    if (kind == QLatin1String("listing")) {
        s.dm = std::make_unique<TdmPrincipal>();
        s.cds = s.dm->cds_MovimentoConsulta;
        s.cds->setConnectionName(connection);
        TdmPrincipal::bindListingPeriod(s.cds, 0, 999999, QDate(1900, 1, 1), QDate(2999, 12, 31));
        return;
    }
    s.own = std::make_unique<ClientDataSet>(QStringLiteral("cds_Bench"));
    s.cds = s.own.get();
    s.cds->setConnectionName(connection);
    s.cds->setUpdateMode(ClientDataSet::UpdateMode::WhereKey);
    s.cds->setCommandText(Narrow);
    FieldDef key = FieldDef::integer(QStringLiteral("MOV_SEQUE"), true);
    key.key = true;
    s.cds->setFieldDefs({key});
}

// The bare side: the same statement and parameters, forward only, every
// value read.
double bareFetch(const QSqlDatabase &db, const ClientDataSet *like, qint64 *sink)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(like->commandText());
    for (const char *name : {"CODINI", "CODFIM", "DATINI", "DATFIM"}) {
        const QVariant v = like->param(QLatin1String(name));
        if (v.isValid())
            q.bindValue(QLatin1Char(':') + QLatin1String(name), v);
    }
    if (!q.exec())
        std::printf("bare fetch failed: %s\n", qPrintable(q.lastError().text()));
    const int n = q.record().count();
    while (q.next())
        for (int c = 0; c < n; ++c)
            *sink += q.value(c).isNull() ? 0 : 1;
    return MsDesde(t);
}

double openDataset(ClientDataSet *cds)
{
    cds->close();
    QElapsedTimer t;
    t.start();
    if (!cds->open())
        std::printf("open failed: %s\n", qPrintable(cds->lastError()));
    return MsDesde(t);
}

// Child process: one first call, its time on stdout.
int firstCall(const QString &kind, const QString &side, const QString &path)
{
    QSqlDatabase db = connectTo(QStringLiteral("first"), path);
    double ms, cpu;
    {
        Subject s;
        makeSubject(s, kind, QStringLiteral("first"));
        qint64 sink = 0;
        const double cpu0 = cpuMs();
        ms = side == QLatin1String("bare") ? bareFetch(db, s.cds, &sink) : openDataset(s.cds);
        cpu = cpuMs() - cpu0;
        if (sink < 0)
            std::printf("%lld\n", sink);
    }
    std::printf("%.3f %.3f\n", ms, cpu);
    db = QSqlDatabase();
    disconnect(QStringLiteral("first"));
    return 0;
}

// A first call in a fresh process: its wall time, and its processor time in cpu.
double runChild(const QString &kind, const QString &side, const QString &path, double *cpu)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), kind, side, path});
    p.waitForFinished(-1);
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> figures = lines.isEmpty() ? QList<QByteArray>() : lines.last().split(' ');
    *cpu = figures.size() > 1 ? figures.at(1).toDouble() : 0;
    return figures.isEmpty() ? 0 : figures.at(0).toDouble();
}

// The row's own data as the issue counts it: 4 bytes per integer, date or
// time, 8 per decimal, float or timestamp, the bytes of texts and BLOBs.
double ownBytesPerRow(ClientDataSet *cds)
{
    qint64 bytes = 0;
    const int rows = cds->recordCount();
    for (int r = 0; r < rows; ++r) {
        for (int f = 0; f < cds->fieldCount(); ++f) {
            if (cds->field(f).byKey)
                continue; // not read with the rows
            const QVariant v = cds->valueAt(r, f);
            if (!v.isValid() || v.isNull())
                continue;
            switch (cds->field(f).kind) {
            case FieldKind::Integer: bytes += v.metaType().id() == QMetaType::LongLong ? 8 : 4; break;
            case FieldKind::Date: case FieldKind::Time: bytes += 4; break;
            case FieldKind::Decimal: case FieldKind::Float: case FieldKind::Timestamp: bytes += 8; break;
            case FieldKind::Text: case FieldKind::FixedText: bytes += v.toString().toUtf8().size(); break;
            case FieldKind::Blob: bytes += v.toByteArray().size(); break;
            }
        }
    }
    return rows ? double(bytes) / rows : 0;
}

void openCase(const QString &kind, const QString &barePath, const QString &dataPath, int rows)
{
    // Fresh processes, bare and dataset taking turns.
    std::vector<double> bareFirst, openFirst, ratioFirst, cpuRatioFirst;
    for (int i = 0; i < 5; ++i) {
        double bareCpu, openCpu;
        bareFirst.push_back(runChild(kind, QStringLiteral("bare"), barePath, &bareCpu));
        openFirst.push_back(runChild(kind, QStringLiteral("dataset"), dataPath, &openCpu));
        ratioFirst.push_back(openFirst.back() / bareFirst.back());
        cpuRatioFirst.push_back(openCpu / bareCpu);
    }

    QSqlDatabase bareDb = connectTo(QStringLiteral("bare"), barePath);
    QSqlDatabase dataDb = connectTo(QStringLiteral("dataset"), dataPath);
    std::vector<double> bare, open;
    qint64 sink = 0;
    size_t held = 0;
    double own = 0;
    {
        Subject s;
        makeSubject(s, kind, QStringLiteral("dataset"));
        for (int round = 0; round < 5; ++round) {
            const double b = bareFetch(bareDb, s.cds, &sink);
            const double o = openDataset(s.cds);
            if (round == 0)
                continue; // the first of this process pays for what the later ones reuse
            bare.push_back(b);
            open.push_back(o);
        }
        // What the open rows hold: the heap they give back when closed.
        const size_t withRows = heapInUse();
        own = ownBytesPerRow(s.cds);
        s.cds->close();
        const size_t without = heapInUse();
        held = withRows > without ? withRows - without : 0;
    }
    const double heldPerRow = rows ? double(held) / rows : 0;
    std::printf("  %-7s first open  bare %9.1f ms  dataset %9.1f ms  ratio %.2f  processor time ratio %.2f  "
                "(medians of 5 pairs of fresh processes; target <= 1.5)\n",
                qPrintable(kind), median(bareFirst), median(openFirst), median(ratioFirst), median(cpuRatioFirst));
    std::printf("  %-7s later opens bare %9.1f ms  dataset %9.1f ms  ratio %.2f  (best of 4)\n", qPrintable(kind),
                minimum(bare), minimum(open), minimum(open) / minimum(bare));
    std::printf("  %-7s memory      %.0f bytes per row held for %.0f bytes of own data  ratio %.2f  (target <= 2)\n",
                qPrintable(kind), heldPerRow, own, own > 0 ? heldPerRow / own : 0);
    if (sink < 0)
        std::printf("%lld\n", sink);
    bareDb = QSqlDatabase();
    dataDb = QSqlDatabase();
    disconnect(QStringLiteral("bare"));
    disconnect(QStringLiteral("dataset"));
}

void sortPostApplyCase(const QString &barePath, const QString &dataPath, int rows)
{
    QSqlDatabase bareDb = connectTo(QStringLiteral("bare"), barePath);
    QSqlDatabase dataDb = connectTo(QStringLiteral("dataset"), dataPath);
    {
        Subject s;
        makeSubject(s, QStringLiteral("narrow"), QStringLiteral("dataset"));
        ClientDataSet *cds = s.cds;
        openDataset(cds);
        const int date = cds->fieldIndex(QStringLiteral("MOV_DATMOV"));

        // Sorting by the movement date: the dataset's index against a
        // stable sort of the same keys in a plain vector, taking turns.
        cds->addIndex(QStringLiteral("MOV_DATMOV_ASC"), QStringLiteral("MOV_DATMOV"));
        std::vector<qint64> keys;
        keys.reserve(size_t(rows));
        for (int r = 0; r < cds->recordCount(); ++r)
            keys.push_back(cds->valueAt(r, date).toDate().toJulianDay());
        std::vector<double> plain, index;
        for (int round = 0; round < 5; ++round) {
            std::vector<qint64> copy = keys;
            QElapsedTimer t;
            t.start();
            std::stable_sort(copy.begin(), copy.end());
            plain.push_back(MsDesde(t));
            cds->setIndexName(QString());
            t.restart();
            cds->setIndexName(QStringLiteral("MOV_DATMOV_ASC"));
            index.push_back(MsDesde(t));
        }
        std::printf("  sort        std::stable_sort %8.1f ms  setIndexName %8.1f ms  ratio %.2f  (median of 5; target <= 2)\n",
                    median(plain), median(index), median(index) / median(plain));

        // A post that moves a row in the sorted dataset (a new date), and a
        // new row, against one full setIndexName.
        std::vector<double> edits, inserts;
        for (int i = 0; i < 200; ++i) {
            cds->setRecNo((i * 7919) % cds->recordCount());
            cds->edit();
            cds->setValue(QStringLiteral("MOV_DATMOV"), QDate(2015, 1, 1).addDays((i * 104729) % 3650));
            QElapsedTimer t;
            t.start();
            cds->post();
            edits.push_back(MsDesde(t));
        }
        for (int i = 0; i < 50; ++i) {
            cds->append();
            cds->setValue(QStringLiteral("MOV_SEQUE"), rows + 1 + i);
            cds->setValue(QStringLiteral("MOV_DATMOV"), QDate(2015, 1, 1).addDays((i * 7919) % 3650));
            cds->setValue(QStringLiteral("MOV_DESMOV"), QStringLiteral("NOVO"));
            QElapsedTimer t;
            t.start();
            cds->post();
            inserts.push_back(MsDesde(t));
        }
        const double full = median(index);
        std::printf("  post        edit moving a row %.3f ms  new row %.3f ms  ratio to setIndexName %.4f / %.4f  (median; target <= 0.01)\n",
                    median(edits), median(inserts), median(edits) / full, median(inserts) / full);
        cds->cancelUpdates();

        // Apply 10,000 changed rows: a bare prepared UPDATE loop in one
        // transaction, and the dataset's apply of the same number of
        // changes to the same rows; rounds taking turns, medians.
        const int changes = std::min(10000, rows);
        cds->addIndex(QStringLiteral("MOV_SEQUE_ASC"), QStringLiteral("MOV_SEQUE"));
        cds->setIndexName(QStringLiteral("MOV_SEQUE_ASC"));
        int errors = 0;
        std::vector<double> bareApply, apply;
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
            bareApply.push_back(MsDesde(t));

            cds->first();
            for (int i = 0; i < changes; ++i) {
                cds->edit();
                cds->setValue(QStringLiteral("MOV_SALDO"), qint64(round * 100 + i));
                cds->post();
                cds->next();
            }
            t.restart();
            errors += cds->applyUpdates(0);
            apply.push_back(MsDesde(t));
        }
        std::printf("  apply       bare loop %9.1f ms  dataset %9.1f ms  ratio %.2f  (median of 5; target <= 1.5)  errors %d\n",
                    median(bareApply), median(apply), median(apply) / median(bareApply), errors);
    }
    bareDb = QSqlDatabase();
    dataDb = QSqlDatabase();
    disconnect(QStringLiteral("bare"));
    disconnect(QStringLiteral("dataset"));
}

void run(int rows, const QString &keepAs = QString())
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
        std::fflush(stdout);
        dmPrincipal = nullptr;
    }
    // The copy is flushed to the disk before anything is measured: its dirty
    // pages would otherwise be written out by the first commits on it.
    if (!keepAs.isEmpty()) {
        QFile::remove(keepAs);
        QFile::copy(db.path(), keepAs);
        return;
    }
    const QString copy = db.folder() + QStringLiteral("/COPIA.FDB");
    QFile::copy(db.path(), copy);
    for (const QString &file : {db.path(), copy}) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    for (const QString &kind : {QStringLiteral("narrow"), QStringLiteral("listing")}) {
        openCase(kind, db.path(), copy, rows);
        std::fflush(stdout);
    }
    sortPostApplyCase(db.path(), copy, rows);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DefineTravaFirebird("/tmp/krv-firebird-bench");
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("--first"))
        return firstCall(args.at(2), args.at(3), args.at(4));
    if (args.size() == 4 && args.at(1) == QLatin1String("--make")) {
        run(args.at(2).toInt(), QFileInfo(args.at(3)).absoluteFilePath());
        return 0;
    }
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    for (int rows : sizes)
        run(rows);
    return 0;
}
