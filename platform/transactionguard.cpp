/*
 * Scoped database transactions shared per connection. The first guard on a connection begins a
 * real transaction and records it in a process-wide registry keyed by connection name; later
 * guards on that name only raise its count. Joined guards report failure by marking the entry, and
 * the outermost guard reads that mark when it commits. Every registry access holds one mutex, and
 * release() relies on its caller already holding it.
 */
#include "platform/transactionguard.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>

namespace {

// The transactions guards hold, by connection name.
struct OpenTransaction
{
    int guards = 1;      // the outermost guard and the ones that joined it
    bool failed = false; // a joined guard failed: the outermost rolls back
    QString reason;
};

QMutex &registryMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, OpenTransaction> &registry()
{
    static QHash<QString, OpenTransaction> open;
    return open;
}

} // namespace

TransactionGuard::TransactionGuard(const QString &connectionName)
    : m_connectionName(connectionName)
{
    begin();
}

TransactionGuard::TransactionGuard(const QSqlDatabase &db)
    : m_connectionName(db.connectionName())
{
    begin();
}

TransactionGuard::~TransactionGuard()
{
    // A guard still active here counts as failed: a joined one marks the transaction, and the
    // outermost one rolls it back.
    if (m_active)
        rollback(QStringLiteral("A step of the transaction ended without storing its changes"));
}

void TransactionGuard::begin()
{
    QMutexLocker lock(&registryMutex());
    auto it = registry().find(m_connectionName);
    // Joining does not open or check the connection, since the guard that began the transaction
    // already did.
    if (it != registry().end()) {
        ++it->guards;
        m_joined = true;
        m_active = true;
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Passing false means a connection that is not open is reported, not opened; the guard stays
    // inactive with lastError set.
    if (!db.isValid() || !db.isOpen()) {
        m_lastError = QStringLiteral("No open connection '%1'").arg(m_connectionName);
        return;
    }
    if (!db.transaction()) {
        m_lastError = QStringLiteral("Could not begin a transaction: %1").arg(db.lastError().text().trimmed());
        return;
    }
    registry().insert(m_connectionName, OpenTransaction());
    m_active = true;
}

// Takes this guard off the registry; the outermost guard takes the entry.
void TransactionGuard::release()
{
    m_active = false;
    auto it = registry().find(m_connectionName);
    if (it == registry().end())
        return;
    // With an outer guard and one joined guard the count is 2. The joined guard's release drops it
    // to 1 and keeps the entry; the outermost guard erases the entry.
    if (m_joined) {
        if (--it->guards > 0)
            return;
    }
    registry().erase(it);
}

bool TransactionGuard::commit()
{
    if (!m_active) {
        // An earlier failure to begin keeps its own message.
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("No transaction to commit");
        return false;
    }
    QMutexLocker lock(&registryMutex());
    // Copied before release(), which can erase the entry; a missing entry reads as a default state
    // that has not failed.
    const OpenTransaction state = registry().value(m_connectionName);
    if (m_joined) {
        release();
        if (state.failed) {
            m_lastError = state.reason;
            return false;
        }
        return true;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // If a joined guard ended without commit(), the outermost commit rolls back and returns false
    // with "Rolled back: " followed by that guard's reason.
    if (state.failed) {
        db.rollback();
        release();
        m_lastError = QStringLiteral("Rolled back: %1").arg(state.reason);
        return false;
    }
    const bool ok = db.commit();
    if (!ok) {
        m_lastError = db.lastError().text().trimmed();
        db.rollback();
    }
    release();
    return ok;
}

bool TransactionGuard::rollback(const QString &reason)
{
    if (!m_active) {
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("No transaction to roll back");
        return false;
    }
    QMutexLocker lock(&registryMutex());
    if (m_joined) {
        auto it = registry().find(m_connectionName);
        // Only the first failure's reason is kept.
        if (it != registry().end() && !it->failed) {
            it->failed = true;
            it->reason = reason.isEmpty() ? QStringLiteral("A step of the transaction was rolled back") : reason;
        }
        release();
        return true;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const bool ok = db.rollback();
    if (!ok)
        m_lastError = db.lastError().text().trimmed();
    release();
    return ok;
}

bool TransactionGuard::activeOn(const QString &connectionName)
{
    QMutexLocker lock(&registryMutex());
    return registry().contains(connectionName);
}
