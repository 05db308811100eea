/*
 * Fills a database with reproducible test entries. It first makes sure codes 1 to 9 exist in the
 * account, category and subcategory tables. It then adds count MOVIMENTO rows numbered after the
 * highest existing MOV_SEQUE. Each row's fields come from one random generator seeded with m_seed.
 * The rows are inserted by a prepared statement inside transactions that are committed every
 * 50,000 rows.
 */
#include "bench/entrygenerator.h"

#include <QDate>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char *Words[] = {"MERCADO", "ALUGUEL", "SALÁRIO", "PADARIA", "ÔNIBUS", "FARMÁCIA", "LUZ", "ÁGUA",
                       "TELEFONE", "CONDOMÍNIO", "ESCOLA", "CINEMA", "POSTO", "FEIRA", "LIVRARIA"};
}

bool EntryGenerator::fill(QSqlDatabase db, int count, QString *error)
{
    // A fixed seed gives the same sequence of generated values on every run with the same count;
    // only the MOV_SEQUE numbers depend on rows already there.
    QRandomGenerator rng(m_seed);
    QSqlQuery q(db);
    // Stores the failing query's error and rolls back only the open transaction, so batches
    // committed earlier stay in the table.
    auto fail = [&](const QSqlQuery &query) {
        *error = query.lastError().text();
        db.rollback();
        return false;
    };
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    // UPDATE OR INSERT makes a second run rename codes 1 to 9 instead of duplicating them.
    for (int code = 1; code <= 9; ++code) {
        q.exec(QStringLiteral("UPDATE OR INSERT INTO CONTA (CON_CODIGO, CON_NOME) VALUES (%1, 'CONTA %1')").arg(code));
        q.exec(QStringLiteral("UPDATE OR INSERT INTO CATEGORIA (CAT_CODIGO, CAT_NOME) VALUES (%1, 'CATEGORIA %1')").arg(code));
        q.exec(QStringLiteral("UPDATE OR INSERT INTO SUBCATEGORIA (SUB_CODIGO, SUB_NOME) VALUES (%1, 'SUB %1')").arg(code));
    }
    // Entries continue after the highest sequence number; an empty table gives coalesce 0, so
    // numbering starts at 1.
    int next = 1;
    if (q.exec(QStringLiteral("select coalesce(max(MOV_SEQUE), 0) from MOVIMENTO")) && q.next())
        next = q.value(0).toInt() + 1;
    q.finish();

    QSqlQuery ins(db);
    if (!ins.prepare(QStringLiteral(
            "INSERT INTO MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_CODCAT, MOV_DESMOV, "
            "MOV_VALREA, MOV_DEBCRE, MOV_OBSERVACAO, MOV_SEQUE, MOV_VALPRE, MOV_BAIXADO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(ins);
    const QDate start(2015, 1, 1);
    const int words = int(sizeof(Words) / sizeof(Words[0]));
    for (int i = 0; i < count; ++i) {
        // Movement dates fall from the start date up to 3,649 days after it; the effective date
        // adds 0 to 29 days to that.
        const QDate mov = start.addDays(rng.bounded(365 * 10));
        // bounded's upper limit is exclusive, so cents run from 1 to 499,999, stored as 0.01 to
        // 4,999.99.
        const qint64 cents = rng.bounded(1, 500000);
        const QString desc = QString::fromUtf8(Words[rng.bounded(words)]) + QLatin1Char(' ')
                             + QString::number(rng.bounded(10000));
        ins.bindValue(0, int(rng.bounded(1, 10)));
        ins.bindValue(1, mov);
        ins.bindValue(2, mov.addDays(rng.bounded(30)));
        ins.bindValue(3, int(rng.bounded(0, 10)));
        ins.bindValue(4, int(rng.bounded(0, 10)));
        ins.bindValue(5, desc);
        ins.bindValue(6, double(cents) / 100.0);
        ins.bindValue(7, rng.bounded(2) ? QStringLiteral("D") : QStringLiteral("C"));
        ins.bindValue(8, rng.bounded(4) == 0 ? QStringLiteral("observação %1").arg(i) : QString());
        ins.bindValue(9, next + i);
        // The expected value moves the same cents by -500 to 499 before the division by 100.
        ins.bindValue(10, double(cents + rng.bounded(-500, 500)) / 100.0);
        ins.bindValue(11, rng.bounded(3) ? QStringLiteral("S") : QStringLiteral("N"));
        if (!ins.exec())
            return fail(ins);
        // Commits every 50,000 rows, so a count of 120,000 commits after rows 50,000 and 100,000,
        // and the last 20,000 rows are committed after the loop.
        if ((i + 1) % 50000 == 0) {
            ins.finish();
            if (!db.commit() || !db.transaction()) {
                *error = db.lastError().text();
                return false;
            }
            // A statement prepared in the committed transaction cannot run
            // in the next one.
            ins = QSqlQuery(db);
            ins.prepare(QStringLiteral(
                "INSERT INTO MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_CODCAT, MOV_DESMOV, "
                "MOV_VALREA, MOV_DEBCRE, MOV_OBSERVACAO, MOV_SEQUE, MOV_VALPRE, MOV_BAIXADO) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        }
    }
    ins.finish();
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}
