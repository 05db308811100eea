// The entry form's account load and its description sort, against the bare
// work in the same run:
//  - the load (listing query, list, positioning, first offscreen paint) of
//    an account with 100,000 entries in its 366 days, a tenth of them with
//    a 20 KB picture, against a bare forward-only QSqlQuery fetching the
//    same statement's rows;
//  - a click on the description title, against std::stable_sort of the same
//    descriptions.
//
//   bench_lancamentos [rows]      (default: 100000)
#include "bench/bancobench.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/lancamento.h"
#include "platform/clientdataset.h"
#include "tests/support/dmfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool fill(QSqlDatabase db, int rows, QString *error)
{
    // The account row goes in first with code 5, the code every entry below and the later listing
    // use; if it fails, the driver's text is reported and no entry is written.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (5, 'BANCO')"))) {
        *error = q.lastError().text();
        return false;
    }
    // One picture buffer is built once and bound to every tenth row, so its bytes are generated
    // only once however many rows are asked for.
    const QByteArray picture = ImagemBench(20 * 1024);
    const QDate today = Lancamento::Hoje();
    const char *words[] = {"ALUGUEL", "LUZ", "AGUA", "MERCADO", "SALARIO", "ESCOLA", "FARMACIA", "POSTO", "TELEFONE"};
    // A fixed seed makes every run insert the same rows, so timings from separate runs compare
    // like with like.
    quint32 seed = 1234;
    const QString sql = QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, "
                                       "MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO, "
                                       "MOV_SEQUE, MOV_IMAGEM1) values (5, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?)");
    return InsereLinhasBench(db, sql, rows, [&](QSqlQuery &ins, int i) {
        // A linear congruential step; quint32 arithmetic wraps modulo 2^32, and different bit
        // ranges of the one value feed the separate columns below.
        seed = seed * 1664525u + 1013904223u;
        // seed % 366 puts the movement date 0 to 365 days before today, inside the 366 days the
        // account's entries are spread over.
        const QDate date = today.addDays(-int(seed % 366));
        ins.bindValue(0, date);
        // The effective date trails the movement date by 0 to 19 days, taken from the seed's top
        // byte.
        ins.bindValue(1, date.addDays(int(seed >> 24) % 20));
        // The row index at the end makes every description unique, so the description sort has no
        // ties: word index 3, seed % 9973 = 812 and i = 40 give "MERCADO 812 40".
        ins.bindValue(2, QStringLiteral("%1 %2 %3").arg(QLatin1String(words[(seed >> 8) % 9])).arg(seed % 9973).arg(i));
        // Amounts are text with two zero-padded decimals: (seed >> 4) % 100000 = 4321 and seed %
        // 100 = 7 give "4321.07"; the same text is bound as both the planned and the actual value.
        const QString value = QStringLiteral("%1.%2").arg((seed >> 4) % 100000).arg(seed % 100, 2, 10, QLatin1Char('0'));
        ins.bindValue(3, value);
        ins.bindValue(4, value);
        // Bit 0 chooses debit or credit and bit 1 the settled flag, independently of each other.
        ins.bindValue(5, (seed & 1) ? QStringLiteral("D") : QStringLiteral("C"));
        ins.bindValue(6, (seed & 2) ? QStringLiteral("S") : QStringLiteral("N"));
        // Sequence numbers run from 1 to rows, one per entry.
        ins.bindValue(7, i + 1);
        // Rows 0, 10, 20 and so on carry the picture, the rest a null typed as a byte array:
        // 10,000 pictures for 100,000 rows.
        ins.bindValue(8, i % 10 == 0 ? QVariant(picture) : QVariant(QMetaType(QMetaType::QByteArray)));
    }, error);
}

} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before QApplication is constructed; a setting already in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DefineTravaFirebird("/tmp/krv-firebird-tests");
    QApplication app(argc, argv);
    // A non-numeric argument converts to 0 rows.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    IdiomaAtual = QStringLiteral("P");

    DataModuleFixture fixture;
    if (!IniciaFixtureBench(fixture))
        return 1;
    TdmPrincipal *dm = fixture.dm.get();
    CaixaMensagemRoteirizada caixa;
    QString error;
    std::printf("filling %d entries...\n", rows);
    if (!fill(dm->database(), rows, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return 1;
    }
    dm->cds_ContaCadastra->open();
    dm->cds_SubCategoriaCadastra->open();

    // The bare side runs the same listing statement the form uses, with the same account and
    // starting date, so both sides read the same rows.
    const QString sql = Lancamento::SqlListagem(QStringLiteral("P"));
    const QDate start = Lancamento::InicioListagem(Lancamento::Hoje());
    const auto bare = [&] {
        QSqlQuery q(dm->database());
        // Forward-only, with every column's value read and nothing kept: the cost of fetching the
        // rows alone.
        q.setForwardOnly(true);
        q.prepare(sql);
        q.bindValue(QStringLiteral(":CODCON"), 5);
        q.bindValue(QStringLiteral(":DATINI"), start);
        q.exec();
        int n = 0;
        const int columns = q.record().count();
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                (void)q.value(c);
            ++n;
        }
        // A mismatch is only printed; it means the two sides did not read the same rows, so the
        // ratio is not comparable.
        if (n != rows)
            std::printf("bare fetch read %d rows\n", n);
    };

    auto *f = new TfrmMovimentoCadastra;
    f->show();
    // The load is the account code typed, the search clicked and one offscreen grab, so the grid's
    // first paint falls inside the timing.
    const auto load = [&] {
        f->edt_ContaCodigo->setText(QStringLiteral("5"));
        f->sbt_MovimentoContaPesquisaClick();
        (void)f->grab();
    };
    const auto closeAccount = [&] {
        // Only an active list is cancelled, so the first run and the later ones all start the load
        // from a closed account.
        if (f->lista()->isActive())
            f->sbt_MovimentoCancelarClick();
    };

    double bestBare = 1e300, bestLoad = 1e300, bestClick = 1e300, bestSort = 1e300, bestOpen = 1e300,
           bestIndex = 1e300, bestSql = 1e300, bestPaint = 1e300;
    // Each figure is the minimum over three runs; the bare fetch is timed just before the load in
    // each run, so both see a similarly warm database.
    for (int run = 0; run < 3; ++run) {
        bestBare = std::min(bestBare, MsDe(bare));
        closeAccount();
        bestLoad = std::min(bestLoad, MsDe(load));
        if (f->lista()->recordCount() != rows)
            std::printf("the list holds %d rows\n", f->lista()->recordCount());

        // The descriptions in the list's order, sorted the plain way.
        std::vector<QString> values;
        // The copy is taken in the list's order right after the load, so std::stable_sort starts
        // from the same order the title click does.
        values.reserve(rows);
        ClientDataSet *list = f->lista();
        const int field = list->fieldIndex(QStringLiteral("MOV_DESMOV"));
        for (int r = 0; r < list->recordCount(); ++r)
            values.push_back(list->valueAt(r, field).toString());
        bestSort = std::min(bestSort, MsDe([&] { std::stable_sort(values.begin(), values.end()); }));
        // Column 5 is the description title; the click is timed against the plain sort of the
        // copy.
        bestClick = std::min(bestClick, MsDe([&] { f->dbg_MovimentoPesquisaTitleClick(5); }));
        // Parts of the two: the dataset's own open and its own index switch.
        bestIndex = std::min(bestIndex, MsDe([&] {
            // Clearing the index first makes each timing a switch from no index to the description
            // index.
            list->setIndexName(QString());
            list->setIndexName(QStringLiteral("MOV_DESMOV_ASC"));
        }));
        bestSql = std::min(bestSql, MsDe([&] { f->ExecutaSql(); }));
        bestPaint = std::min(bestPaint, MsDe([&] { (void)f->grab(); }));
        // The close and open come after the listing and paint timings, so those two are measured
        // on the list as the click left it.
        bestOpen = std::min(bestOpen, MsDe([&] {
            list->close();
            list->open();
        }));
        // After the index switch, the re-run listing and the reopen, the account is cancelled,
        // loaded and clicked again, so the check below sees the list the user's steps produce.
        f->sbt_MovimentoCancelarClick();
        f->edt_ContaCodigo->setText(QStringLiteral("5"));
        f->sbt_MovimentoContaPesquisaClick();
        f->dbg_MovimentoPesquisaTitleClick(5);
        // values is sorted ascending, so its front is the smallest description; a different first
        // row is printed, not counted as a failure.
        if (list->valueAt(0, field).toString() != values.front())
            std::printf("the sorted list starts with %s\n", qPrintable(list->valueAt(0, field).toString()));
    }
    delete f;

    std::printf("rows %d (a tenth with a 20 KB picture), best of 3\n", rows);
    // The limits are printed beside each ratio but not checked; the program returns 0 whenever the
    // fill succeeded.
    std::printf("account load   %9.1f ms   bare fetch       %9.1f ms   ratio %.2f (limit 1.5)\n", bestLoad, bestBare,
                bestLoad / bestBare);
    std::printf("title click    %9.1f ms   std::stable_sort %9.1f ms   ratio %.2f (limit 2)\n", bestClick, bestSort,
                bestClick / bestSort);
    std::printf("of which: the dataset's open %9.1f ms; its switch to the description index %9.1f ms\n", bestOpen,
                bestIndex);
    std::printf("          the listing run by the window %9.1f ms; a paint of the window %9.1f ms\n", bestSql, bestPaint);
    return 0;
}
