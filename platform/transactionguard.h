#pragma once

#include <QSqlDatabase>
#include <QString>

// One database transaction held by a scope: begun when the guard is made,
// rolled back when the guard goes out of scope unless commit() was called.
//
//     TransactionGuard transaction(connectionName);
//     if (!transaction.isActive())
//         return fail(transaction.lastError());
//     if (cdsA->applyUpdates(0) != 0 || cdsB->applyUpdates(0) != 0)
//         return fail(...);            // both batches rolled back here
//     if (!transaction.commit())
//         return fail(transaction.lastError());
//
// A guard made while another one is active on the same connection joins it
// instead of beginning a second transaction (the driver holds one per
// connection): its commit() stores nothing, the outermost guard commits.
// A joined guard that ends without commit(), or is rolled back, marks the
// whole transaction as failed: the outermost commit() then rolls back and
// returns false, so half of a change is never stored.
//
// The driver does not say whether a transaction is open on a connection;
// activeOn() answers it for transactions begun through guards.
class TransactionGuard
{
public:
    explicit TransactionGuard(const QString &connectionName);
    explicit TransactionGuard(const QSqlDatabase &db);
    ~TransactionGuard();

    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // True from a successful begin (or join) until commit() or rollback().
    bool isActive() const { return m_active; }
    // True when this guard joined a transaction an outer guard began.
    bool isJoined() const { return m_joined; }
    QString connectionName() const { return m_connectionName; }

    // Outermost guard: commits (rolls back and returns false when the
    // commit fails or a joined guard failed). Joined guard: leaves the
    // commit to the outermost one; false when the transaction already
    // failed. False with lastError() when the guard is not active.
    bool commit();
    // Outermost guard: rolls back now. Joined guard: marks the transaction
    // as failed, the outermost guard rolls it back.
    bool rollback(const QString &reason = QString());
    QString lastError() const { return m_lastError; }

    // Whether a guard holds a transaction on the connection.
    static bool activeOn(const QString &connectionName);

private:
    void begin();
    void release();

    QString m_connectionName;
    QString m_lastError;
    bool m_active = false;
    bool m_joined = false;
};
