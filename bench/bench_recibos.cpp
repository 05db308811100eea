// The receipt register's opening and its title-click sort, against the bare
// work in the same run:
//  - opening the register (the receipts read, the grid painted offscreen)
//    on 100,000 receipts, a quarter of them with a 4 KB picture, against a
//    bare forward-only QSqlQuery fetching the grid's columns and the image
//    flag (the pictures are read on need, by key);
//  - a click on the payer title, against std::stable_sort of the same payers.
//
//   bench_recibos [rows]      (default: 100000)
#include "bench/bancobench.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "platform/clientdataset.h"
#include "receipts/frmreciboconsulta.h"
#include "tests/support/dmfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool fill(QSqlDatabase db, int rows, QString *error)
{
    // One 4 KB picture, built once and bound to every fourth row.
    const QByteArray picture = ImagemBench(4 * 1024);
    const QDate today(2026, 5, 10);
    const char *names[] = {"JOAO DA SILVA", "MARIA SOUZA", "EMPRESA PAULISTA SA", "ANA LIMA", "PEDRO ALVES",
                           "CONDOMINIO SOL", "CARLOS PEREIRA"};
    const char *cities[] = {"CAMPINAS", "SANTOS", "SAO PAULO", "RIO DE JANEIRO", "CURITIBA"};
    // A fixed seed makes every run insert the same receipts, so timings from separate runs compare
    // like with like.
    quint32 seed = 4321;
    const QString sql = QStringLiteral("insert into RECIBO (REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, "
                                       "REC_REFERENTE, REC_CIDADE, REC_EMITENTE, REC_OBSERVACAO, REC_VALEX1, "
                                       "REC_IMAGEM1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return InsereLinhasBench(db, sql, rows, [&](QSqlQuery &ins, int i) {
        // A linear congruential step wrapping modulo 2^32; different bit ranges pick the date,
        // amount, payer and city.
        seed = seed * 1664525u + 1013904223u;
        ins.bindValue(0, i + 1);
        // Dates fall 0 to 999 days before the fixed day.
        ins.bindValue(1, today.addDays(-int(seed % 1000)));
        ins.bindValue(2, QStringLiteral("%1.%2").arg((seed >> 4) % 100000).arg(seed % 100, 2, 10, QLatin1Char('0')));
        // The payer is one of seven names plus seed % 9973, so payers repeat and the sort has
        // ties, which std::stable_sort keeps in grid order.
        ins.bindValue(3, QStringLiteral("%1 %2").arg(QLatin1String(names[(seed >> 8) % 7])).arg(seed % 9973));
        ins.bindValue(4, QStringLiteral("ALUGUEL %1").arg(i));
        ins.bindValue(5, QLatin1String(cities[(seed >> 12) % 5]));
        ins.bindValue(6, QStringLiteral("IMOBILIARIA BOA VISTA"));
        // Every third receipt gets a note, the others a null typed as a string.
        ins.bindValue(7, i % 3 == 0 ? QVariant(QStringLiteral("PAGO")) : QVariant(QMetaType(QMetaType::QString)));
        ins.bindValue(8, QStringLiteral("Um Mil Reais."));
        // Rows 0, 4, 8 and so on carry the picture: 25,000 pictures for 100,000 rows.
        ins.bindValue(9, i % 4 == 0 ? QVariant(picture) : QVariant(QMetaType(QMetaType::QByteArray)));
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
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    IdiomaAtual = QStringLiteral("P");

    DataModuleFixture fixture;
    if (!IniciaFixtureBench(fixture))
        return 1;
    TdmPrincipal *dm = fixture.dm.get();
    CaixaMensagemRoteirizada caixa;
    QString error;
    std::printf("filling %d receipts...\n", rows);
    if (!fill(dm->database(), rows, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return 1;
    }

    // What the grid shows: its seven columns and the image flag.
    const QString sql = QStringLiteral(
        "select REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, REC_REFERENTE, REC_CIDADE, REC_EMITENTE, "
        "case when (REC_IMAGEM1 is not null) or (REC_IMAGEM2 is not null) or (REC_IMAGEM3 is not null) or "
        "(REC_IMAGEM4 is not null) then 'S' END as IMAGEM from RECIBO order by REC_SEQUEN desc");
    // Reads every row of the grid's statement, newest sequence first, without the picture bytes
    // themselves, only whether any of the four is set.
    const auto bare = [&] {
        QSqlQuery q(dm->database());
        q.setForwardOnly(true);
        // HighPrecision keeps numeric values such as REC_VALOR as exact text instead of converting
        // them to double.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.exec(sql);
        int n = 0;
        while (q.next()) {
            // Eight values per row: the seven grid columns and the image flag.
            for (int c = 0; c < 8; ++c)
                (void)q.value(c);
            ++n;
        }
        if (n != rows)
            std::printf("bare fetch read %d rows\n", n);
    };

    double bestBare = 1e300, bestOpen = 1e300, bestClick = 1e300, bestSort = 1e300, bestIndex = 1e300;
    for (int run = 0; run < 3; ++run) {
        bestBare = std::min(bestBare, MsDe(bare));
        TfrmReciboConsulta *f = nullptr;
        // A fresh window is built inside each timing, so the open covers construction, show and
        // the first offscreen paint.
        bestOpen = std::min(bestOpen, MsDe([&] {
            f = new TfrmReciboConsulta;
            f->show();
            (void)f->grab();
        }));
        ClientDataSet *list = f->recibos();
        if (list->recordCount() != rows)
            std::printf("the register holds %d rows\n", list->recordCount());
        // The payers are copied in grid order right after the open, so std::stable_sort starts
        // where the title click does.
        std::vector<QString> values;
        values.reserve(rows);
        const int field = list->fieldIndex(QStringLiteral("REC_RECEBEMOS"));
        for (int r = 0; r < list->recordCount(); ++r)
            values.push_back(list->valueAt(r, field).toString());
        bestSort = std::min(bestSort, MsDe([&] { std::stable_sort(values.begin(), values.end()); }));
        // Column 4 is the payer title.
        bestClick = std::min(bestClick, MsDe([&] { f->dbg_ReciboConsultaTitleClick(4); }));
        // Part of the click: the dataset's own switch of index.
        bestIndex = std::min(bestIndex, MsDe([&] {
            // Clearing the index first makes each timing a switch from no index to the payer
            // index.
            list->setIndexName(QString());
            list->setIndexName(QStringLiteral("REC_RECEBEMOS_ASC"));
        }));
        // After the click and the index switch the list should start with the smallest payer; a
        // mismatch is only printed.
        if (list->valueAt(0, field).toString() != values.front())
            std::printf("the sorted list starts with %s\n", qPrintable(list->valueAt(0, field).toString()));
        // The window is closed and deleted in every run, so the next open builds a new one from
        // scratch.
        f->sbt_ReciboSairClick();
        delete f;
    }

    std::printf("rows %d (a quarter with a 4 KB picture), best of 3\n", rows);
    // The limits are printed beside each ratio but not checked; the program returns 0 whenever the
    // fill succeeded.
    std::printf("register open  %9.1f ms   bare fetch       %9.1f ms   ratio %.2f (limit 1.5)\n", bestOpen, bestBare,
                bestOpen / bestBare);
    std::printf("title click    %9.1f ms   std::stable_sort %9.1f ms   ratio %.2f (limit 2)\n", bestClick, bestSort,
                bestClick / bestSort);
    std::printf("of which: the dataset's switch to the payer index %9.1f ms\n", bestIndex);
    return 0;
}
