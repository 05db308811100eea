/*
 * An in-memory dataset over a Qt SQL connection. open() runs a statement, reads every row into a
 * ColumnStore and takes each field's kind from declared definitions, the table's catalogue or the
 * driver. Rows are reached through a walk (m_order) of store rows, sorted by the active index.
 * edit() and append() fill a buffer that post() writes into the store; it logs the changed rows
 * and keeps their values as read in m_originals. applyUpdates() turns each logged row into an
 * INSERT, UPDATE or DELETE, prepares one statement per shape and runs them under a
 * TransactionGuard, then merges what was written back into the rows as read. SingleQuery
 * separately holds the rows of one read-only statement.
 */
#include "platform/clientdataset.h"

#include "platform/columnstore.h"
#include "platform/transactionguard.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------
// FieldDef

FieldDef FieldDef::integer(const QString &name, bool required, bool key)
{
    // Members not set here keep FieldDef's defaults; key makes the field one that updates and
    // deletes find the row by, and one that fetchByKey reads BLOBs by.
    FieldDef d;
    d.name = name;
    d.kind = FieldKind::Integer;
    d.required = required;
    d.key = key;
    return d;
}

FieldDef FieldDef::text(const QString &name, int size, bool required)
{
    FieldDef d;
    d.name = name;
    d.kind = FieldKind::Text;
    d.size = size;
    d.required = required;
    return d;
}

FieldDef FieldDef::fixedText(const QString &name, int size, bool required)
{
    // Only the kind differs from a text field.
    FieldDef d = text(name, size, required);
    d.kind = FieldKind::FixedText;
    return d;
}

FieldDef FieldDef::date(const QString &name, bool required)
{
    FieldDef d;
    d.name = name;
    d.kind = FieldKind::Date;
    d.required = required;
    return d;
}

FieldDef FieldDef::decimal(const QString &name, int scale, bool required)
{
    FieldDef d;
    d.name = name;
    d.kind = FieldKind::Decimal;
    d.scale = scale;
    d.required = required;
    return d;
}

FieldDef FieldDef::blob(const QString &name)
{
    FieldDef d;
    d.name = name;
    d.kind = FieldKind::Blob;
    return d;
}

namespace {

// Both an invalid variant and a typed null count as empty, so every check and comparison below
// treats them alike.
bool isEmptyValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// 10 to the n, or 1 for n of 0 or less; pow10(2) is 100, the divisor of a two-decimal amount.
qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Columns of a table as the catalogue lists them: name, kind, width.
struct TableColumn
{
    FieldKind kind = FieldKind::Text;
    int size = 0;
    int scale = 0;
};

// Reads the columns of a table from the catalogue into columns (empty when
// the catalogue does not know the table); false with error when the
// catalogue could not be read.
bool readTableColumns(const QSqlDatabase &db, const QString &table, QHash<QString, TableColumn> *columns,
                      QString *error)
{
    // Cleared first, so a failed read or an unknown table leaves the hash empty.
    columns->clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "select trim(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, "
            "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SUB_TYPE "
            "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "where RF.RDB$RELATION_NAME = ?"))) {
        *error = q.lastError().text().trimmed();
        return false;
    }
    // Uppercased because the catalogue stores unquoted names in upper case.
    q.addBindValue(table.toUpper());
    if (!q.exec()) {
        *error = q.lastError().text().trimmed();
        return false;
    }
    while (q.next()) {
        TableColumn c;
        const int type = q.value(1).toInt();
        // The catalogue's scale is zero or negative; negated it is the count of decimals, so -2
        // becomes 2, and an integer-typed column with a positive count is taken as Decimal.
        const int scale = -q.value(2).toInt();
        // Type codes map to kinds as listed, and any code not listed is treated as Text with no
        // width.
        switch (type) {
        case 7: case 8: case 16:
            c.kind = scale > 0 ? FieldKind::Decimal : FieldKind::Integer;
            c.scale = scale;
            break;
        case 10: case 27: c.kind = FieldKind::Float; break;
        case 12: c.kind = FieldKind::Date; break;
        case 13: c.kind = FieldKind::Time; break;
        case 35: c.kind = FieldKind::Timestamp; break;
        case 14: c.kind = FieldKind::FixedText; c.size = q.value(3).toInt(); break;
        case 37: c.kind = FieldKind::Text; c.size = q.value(3).toInt(); break;
        case 261: c.kind = FieldKind::Blob; break;
        default: c.kind = FieldKind::Text; break;
        }
        // Keys are trimmed and uppercased, the same form open() looks names up by.
        columns->insert(q.value(0).toString().trimmed().toUpper(), c);
    }
    // An error raised while fetching the rows also fails the read.
    if (q.lastError().isValid()) {
        *error = q.lastError().text().trimmed();
        return false;
    }
    return true;
}

// Used only for result columns the catalogue does not list. A double the driver gives a precision
// for is taken as Decimal, any other double as Float, and an unknown type as Text.
FieldKind kindOfSqlField(const QSqlField &f)
{
    switch (f.metaType().id()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UInt: case QMetaType::ULongLong:
        return FieldKind::Integer;
    case QMetaType::Double:
        return f.precision() > 0 ? FieldKind::Decimal : FieldKind::Float;
    case QMetaType::QDate: return FieldKind::Date;
    case QMetaType::QTime: return FieldKind::Time;
    case QMetaType::QDateTime: return FieldKind::Timestamp;
    case QMetaType::QByteArray: return FieldKind::Blob;
    default: return FieldKind::Text;
    }
}

int compareValues(const QVariant &a, const QVariant &b, FieldKind kind)
{
    // Returns -1, 0 or 1. An empty value sorts before any other, and two empty values are equal.
    // Decimals compare as scaled integers and texts without case; locate() relies on this.
    const bool an = isEmptyValue(a), bn = isEmptyValue(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Decimal: {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Date: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Time: {
        const QTime x = a.toTime(), y = b.toTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Timestamp: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Blob: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Text:
    case FieldKind::FixedText:
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    }
    return 0;
}

// The value bound for a field: decimals go to the driver as numbers with
// their decimals (the driver rounds them to the column's scale).
QVariant bindable(const QVariant &v, const FieldDef &def)
{
    // An empty value becomes a typed null of the field's kind, so the driver binds a NULL of a
    // type that matches the column.
    if (isEmptyValue(v)) {
        switch (def.kind) {
        case FieldKind::Integer: return QVariant(QMetaType::fromType<int>());
        case FieldKind::Decimal: case FieldKind::Float: return QVariant(QMetaType::fromType<double>());
        case FieldKind::Date: return QVariant(QMetaType::fromType<QDate>());
        case FieldKind::Time: return QVariant(QMetaType::fromType<QTime>());
        case FieldKind::Timestamp: return QVariant(QMetaType::fromType<QDateTime>());
        case FieldKind::Blob: return QVariant(QMetaType::fromType<QByteArray>());
        default: return QVariant(QMetaType::fromType<QString>());
        }
    }
    // Decimals are stored scaled: 12345 at scale 2 binds as 123.45.
    if (def.kind == FieldKind::Decimal)
        return double(v.toLongLong()) / double(pow10(def.scale));
    return v;
}

QString firstFromTable(const QString &sql)
{
    // Takes the first identifier after the word "from", uppercased: "select a from t1 where b = 1"
    // gives T1, and a statement with no match gives an empty string.
    static const QRegularExpression re(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

void bindParams(QSqlQuery &q, const QString &sql, const QHash<QString, QVariant> &params)
{
    static const QRegularExpression re(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    // Bind only the names the statement holds, spelled as it spells them.
    auto it = re.globalMatch(sql);
    // seen stops a name that appears twice from being bound twice. A name with no stored parameter
    // stays unbound.
    QSet<QString> seen;
    while (it.hasNext()) {
        const auto m = it.next();
        const QString spelled = m.captured(0);
        if (seen.contains(spelled))
            continue;
        seen.insert(spelled);
        // Parameters are stored uppercased, so :Conta and :CONTA find the same value, and each is
        // bound under its own spelling.
        const auto p = params.constFind(m.captured(1).toUpper());
        if (p != params.cend())
            q.bindValue(spelled, p.value());
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Writer: prepared statements of one dataset, one per change shape.

struct ClientDataSet::Statement
{
    QSqlQuery query;
    // For each ? mark in order: the field it takes, and whether it takes the value as read (the
    // WHERE binds) or the current one (SET and VALUES).
    std::vector<std::pair<int, bool>> binds; // field, from the value as read
    // Updates and deletes must touch exactly one row; inserts are not checked.
    bool expectOneRow = true;
    // A failed prepare is kept together with its error, so each later row of that shape fails with
    // the same message without a second prepare.
    bool prepared = false;
    QString error;
};

class ClientDataSet::Writer
{
public:
    explicit Writer(const QString &connection) : m_connection(connection) {}

    // The prepared statement of a shape, made by build on first use.
    Statement &statement(const QByteArray &shape, const std::function<QString(Statement &)> &build)
    {
        // build fills the statement's binds and returns its SQL. It runs once per shape, so later
        // rows of that shape reuse both the prepared query and the bind list.
        auto it = m_statements.find(shape);
        if (it == m_statements.end()) {
            auto st = std::make_shared<Statement>();
            // The connection is looked up without being opened.
            st->query = QSqlQuery(QSqlDatabase::database(m_connection, false));
            const QString sql = build(*st);
            st->prepared = st->query.prepare(sql);
            if (!st->prepared)
                st->error = st->query.lastError().text();
            it = m_statements.insert(shape, std::move(st));
        }
        return *it.value();
    }

    // The driver ties a prepared statement to the transaction it first ran
    // in, so statements live for one apply only.
    void clearStatements()
    {
        m_statements.clear();
    }

private:
    QString m_connection;
    // Holding each statement by shared_ptr keeps a returned reference valid when later inserts
    // grow the hash.
    QHash<QByteArray, std::shared_ptr<Statement>> m_statements;
};

// ---------------------------------------------------------------------------
// ClientDataSet

ClientDataSet::ClientDataSet(const QString &name, QObject *parent)
    : QObject(parent), m_store(std::make_unique<ColumnStore>())
{
    setObjectName(name);
}

ClientDataSet::~ClientDataSet() = default;

void ClientDataSet::setConnectionName(const QString &connectionName)
{
    m_connectionName = connectionName;
    // Statements prepared on the old connection are dropped; the next open() or applyUpdates()
    // makes a new writer.
    m_writer.reset();
    m_columnsOf.clear(); // the columns read are those of the old connection
}

QString ClientDataSet::updateTable() const
{
    // An explicitly set update table wins; otherwise the table after the command's first FROM.
    // Both are uppercased.
    return m_updateTable.isEmpty() ? firstFromTable(m_commandText) : m_updateTable.toUpper();
}

void ClientDataSet::setCommandText(const QString &sql)
{
    m_commandText = sql;
}

void ClientDataSet::setParam(const QString &name, const QVariant &value)
{
    // Names are uppercased so bindParams finds them whatever case the statement spells them in.
    m_params.insert(name.toUpper(), value);
}

void ClientDataSet::setFieldDefs(const QList<FieldDef> &defs)
{
    m_declared = defs;
}

QVariant ClientDataSet::fitValue(const QVariant &value, const FieldDef &def) const
{
    // Coerces a value to its field's kind before it is stored. Texts are cut to the field's size
    // (a size of 0 sets no limit), integers stay int when they fit, decimals become scaled qint64,
    // and an empty value becomes an invalid QVariant.
    if (isEmptyValue(value))
        return QVariant();
    switch (def.kind) {
    case FieldKind::Text:
    case FieldKind::FixedText: {
        QString s = value.toString();
        if (def.size > 0 && s.size() > def.size)
            s.truncate(def.size);
        return s;
    }
    // 3000000000 differs from its int conversion, so it stays a qint64.
    case FieldKind::Integer: return value.toLongLong() == value.toInt() ? QVariant(value.toInt()) : QVariant(value.toLongLong());
    case FieldKind::Decimal: return QVariant(value.toLongLong());
    case FieldKind::Float: return QVariant(value.toDouble());
    case FieldKind::Date: return QVariant(value.toDate());
    case FieldKind::Time: return QVariant(value.toTime());
    case FieldKind::Timestamp: return QVariant(value.toDateTime());
    case FieldKind::Blob: return QVariant(value.toByteArray());
    }
    return value;
}

void ClientDataSet::buildFields(const QList<FieldDef> &columns)
{
    m_fields.clear();
    m_fieldIndex.clear();
    for (const FieldDef &c : columns) {
        FieldDef def = c;
        // A declared definition whose name matches in any case replaces the column's own whole,
        // kind and flags included; only the name comes from the column, uppercased. m_fieldIndex
        // maps that name to the field's position.
        for (const FieldDef &d : m_declared) {
            if (d.name.compare(c.name, Qt::CaseInsensitive) == 0) {
                def = d;
                break;
            }
        }
        def.name = c.name.toUpper();
        m_fieldIndex.insert(def.name, int(m_fields.size()));
        m_fields.append(def);
    }
}

bool ClientDataSet::open()
{
    // Reopening closes first, which drops every row and any pending change.
    if (isActive())
        close();
    m_lastError.clear();
    // Cleared before anything can fail, so after a failed open applyUpdates refuses to write.
    m_columnsOf.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        m_lastError = QStringLiteral("No open connection");
        return false;
    }
    // The writer is kept across reopens on the same connection.
    if (!m_writer)
        m_writer = std::make_unique<Writer>(m_connectionName);

    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The driver hands NUMERIC values over as doubles whatever the policy
    // (the high-precision text is printed from the same double); taking the
    // double and rounding it to the column's scale is exact for every
    // amount below 2^53 of the smallest unit.
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(m_commandText)) {
        m_lastError = q.lastError().text();
        return false;
    }
    bindParams(q, m_commandText, m_params);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }

    // Field kinds and widths: declared ones first, then the table's
    // catalogue, then what the driver says of the column. The catalogue is
    // read at every open: the schema upgrade adds columns after the first.
    const QSqlRecord rec = q.record();
    const QString table = updateTable();
    QHash<QString, TableColumn> tableColumns;
    // A statement with no FROM table skips the catalogue; every field then takes the driver's type
    // and none is written.
    if (!table.isEmpty()) {
        QString error;
        if (!readTableColumns(db, table, &tableColumns, &error)) {
            m_lastError = QStringLiteral("The columns of %1 could not be read: %2").arg(table, error);
            return false;
        }
        // A table named by the program must be there; the first FROM of a
        // statement may name something else (a procedure, an EXTRACT's
        // column), which leaves the dataset read-only.
        if (tableColumns.isEmpty() && !m_updateTable.isEmpty()) {
            m_lastError = QStringLiteral("%1 is not a table of the database").arg(table);
            return false;
        }
    }
    // applyUpdates checks these two values before it writes anything.
    m_columnsOf = table;
    m_columnsFound = !tableColumns.isEmpty();
    QList<FieldDef> columns;
    // A column the catalogue lists takes its kind, width and scale from there; any other, such as
    // an expression, takes the driver's type and is marked as not written.
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        FieldDef def;
        def.name = f.name().toUpper();
        const auto tc = tableColumns.constFind(def.name);
        if (tc != tableColumns.cend()) {
            def.kind = tc->kind;
            def.size = tc->size;
            def.scale = tc->scale;
        } else {
            def.kind = kindOfSqlField(f);
            def.scale = def.kind == FieldKind::Decimal ? f.precision() : 0;
            def.written = false;
        }
        columns.append(def);
    }
    buildFields(columns);
    // Declared BLOBs of the table the statement leaves out come by key.
    bool hasKey = false;
    for (const FieldDef &def : m_fields)
        hasKey = hasKey || (def.key && tableColumns.contains(def.name));
    m_fetched.clear();
    if (hasKey) {
        for (const FieldDef &d : m_declared) {
            const QString name = d.name.toUpper();
            const auto tc = tableColumns.constFind(name);
            // Only declared BLOBs that the statement did not select and that the table stores as
            // BLOBs are added.
            if (d.kind != FieldKind::Blob || m_fieldIndex.contains(name) || tc == tableColumns.cend()
                || tc->kind != FieldKind::Blob)
                continue;
            FieldDef def = d;
            def.name = name;
            def.byKey = true;
            m_fieldIndex.insert(name, int(m_fields.size()));
            // operator[] creates this field's flag vector; it is sized to the row count once the
            // rows are read.
            m_fetched[int(m_fields.size())];
            m_fields.append(def);
        }
    }
    // A declared field that is not a column of the table is never written.
    for (FieldDef &def : m_fields) {
        if (!tableColumns.contains(def.name))
            def.written = false;
        // A decimal with no scale takes the column's scale, or two decimals when the column has
        // none.
        if (def.kind == FieldKind::Decimal && def.scale == 0) {
            const auto tc = tableColumns.constFind(def.name);
            def.scale = tc != tableColumns.cend() && tc->scale > 0 ? tc->scale : 2;
        }
    }

    // n counts only the statement's columns, so fields added by key stay empty until they are
    // fetched.
    const int n = rec.count();
    m_store->setFields(m_fields);
    m_ids.clear();
    m_status.clear();
    m_originals.clear();
    m_changeLog.clear();
    m_logged.clear();
    // findByBookmark takes a bookmark as an id counted from m_idBase. Bookmarks of an earlier open
    // fall below the new base and are never found.
    m_idBase = m_nextId;
    // Room for the statement's rows when the driver tells how many (the
    // Firebird one does not), else for as many as the last open read.
    const size_t expected = q.size() > 0 ? size_t(q.size()) : m_rowHint;
    if (expected > 0) {
        m_store->reserve(expected);
        m_ids.reserve(expected);
        m_status.reserve(expected);
    }
    while (q.next()) {
        const int r = m_store->addRow();
        for (int i = 0; i < n; ++i) {
            // A value the store cannot hold fails the whole open, with the rows, ids and statuses
            // cleared.
            if (!m_store->setRead(r, i, q.value(i))) {
                m_lastError = QStringLiteral("The texts of %1 do not fit in memory").arg(m_fields.at(i).name);
                m_store->clear();
                m_ids.clear();
                m_status.clear();
                return false;
            }
        }
        m_ids.push_back(quint32(r));
        m_status.push_back(Unmodified);
    }
    const size_t rows = m_ids.size();
    // Every by-key field starts out unfetched for each row read.
    for (auto &f : m_fetched)
        f.second.assign(rows, 0);
    m_nextId += Bookmark(rows);
    // This open's row count becomes the reserve size for the next open.
    m_rowHint = rows;
    m_store->squeeze();
    // The id and status vectors give back spare room only when it is more than an eighth of the
    // rows: for 1000 rows, only when the capacity exceeds 1125.
    if (m_ids.capacity() > rows + rows / 8) {
        m_ids.shrink_to_fit();
        m_status.shrink_to_fit();
    }
    m_state = State::Browse;
    rebuildOrder();
    // The first row becomes current, or none when the statement returned no rows.
    setCurrent(m_order.empty() ? -1 : 0);
    notifyReset();
    emit stateChanged();
    return true;
}

void ClientDataSet::createDataSet(const QList<FieldDef> &fields)
{
    // Builds an empty in-memory dataset from the given fields alone. With m_columnsOf cleared and
    // no field written, applyUpdates refuses to write its rows.
    close();
    m_columnsOf.clear(); // nothing to write to
    m_declared = fields;
    buildFields(fields);
    for (FieldDef &def : m_fields)
        def.written = false;
    m_store->setFields(m_fields);
    m_idBase = m_nextId;
    m_state = State::Browse;
    rebuildOrder();
    setCurrent(-1);
    notifyReset();
    emit stateChanged();
}

void ClientDataSet::close()
{
    const bool wasActive = isActive();
    m_store->clear();
    m_ids.clear();
    m_status.clear();
    m_originals.clear();
    m_fetched.clear();
    m_order.clear();
    // Swapping with an empty vector frees the sort buffer's memory, which clear() would keep.
    std::vector<int>().swap(m_sortSpare);
    m_changeLog.clear();
    m_logged.clear();
    m_buffer.clear();
    m_editRow = -1;
    m_current = -1;
    m_bof = m_eof = true;
    m_state = State::Inactive;
    // Indexes hold field positions of the current fields, resolved by addIndex, so they go with
    // them.
    m_indexes.clear();
    m_indexName.clear();
    // Signals go out only when the dataset was open, so closing a closed dataset emits nothing.
    if (wasActive) {
        notifyReset();
        emit stateChanged();
    }
}

int ClientDataSet::fieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

QVariant ClientDataSet::value(int field) const
{
    // In Edit and Insert the value comes from the buffer, otherwise from the current row of the
    // walk. A by-key BLOB not yet fetched is read from the database the first time it is asked
    // for.
    if (field < 0 || field >= fieldCount())
        return QVariant();
    // While editing, a by-key field that was neither set nor fetched is read into the store and
    // then copied into the buffer, because edit() filled the buffer before the value was known.
    if (m_state == State::Edit && m_fields.at(field).byKey && !m_bufferSet[size_t(field)]
        && !fetched(m_editRow, field)) {
        fetchByKey(m_editRow, field);
        const_cast<ClientDataSet *>(this)->m_buffer[field] = m_store->value(m_editRow, field);
    }
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.value(field);
    if (m_current < 0)
        return QVariant();
    const int r = rowOf(m_current);
    if (m_fields.at(field).byKey && !fetched(r, field))
        fetchByKey(r, field);
    return m_store->value(r, field);
}

bool ClientDataSet::fetched(int r, int f) const
{
    // A field with no flag vector is not read by key and so counts as fetched; a row beyond the
    // vector's length counts as not fetched.
    const auto it = m_fetched.find(f);
    return it == m_fetched.end() || (size_t(r) < it->second.size() && it->second[size_t(r)]);
}

void ClientDataSet::forgetFetched()
{
    // Called from cancelUpdates: stored BLOBs are emptied so they are read again when asked for,
    // while inserted rows count as fetched because their values came from the program.
    for (auto &f : m_fetched) {
        f.second.assign(m_status.size(), 0);
        for (int r = 0; r < int(m_status.size()); ++r) {
            if (statusOf(r) == Inserted)
                f.second[size_t(r)] = 1; // nothing to read: it is what was set
            else
                m_store->set(r, f.first, QVariant());
        }
    }
}

void ClientDataSet::fetchByKey(int r, int f) const
{
    // The row is marked fetched before the read, so a failed read is not retried at every access;
    // it logs a warning and leaves the cell as it was.
    auto &flags = m_fetched[f];
    if (flags.size() < m_status.size())
        flags.resize(m_status.size(), 0);
    flags[size_t(r)] = 1;
    // An inserted row has nothing in the database to read.
    if (statusOf(r) == Inserted)
        return;
    // The row is found by its key as read: the key may be edited and not
    // applied yet.
    QStringList where;
    QList<int> keys;
    for (int i = 0; i < fieldCount(); ++i) {
        const FieldDef &def = m_fields.at(i);
        // The WHERE uses every written key field except by-key ones, each bound with its value as
        // read.
        if (def.key && def.written && !def.byKey) {
            where << def.name + QStringLiteral(" = ?");
            keys << i;
        }
    }
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    if (keys.isEmpty()
        || !q.prepare(QStringLiteral("select %1 from %2 where %3")
                          .arg(m_fields.at(f).name, updateTable(), where.join(QStringLiteral(" and "))))) {
        qWarning("%s: %s cannot be read by key: %s", qPrintable(objectName()), qPrintable(m_fields.at(f).name),
                 qPrintable(q.lastError().text()));
        return;
    }
    for (int k = 0; k < keys.size(); ++k)
        q.bindValue(k, bindable(originalCell(r, keys.at(k)), m_fields.at(keys.at(k))));
    if (!q.exec()) {
        qWarning("%s: %s cannot be read by key: %s", qPrintable(objectName()), qPrintable(m_fields.at(f).name),
                 qPrintable(q.lastError().text()));
        return;
    }
    // A row that is no longer found yields an empty value.
    const QVariant v = q.next() ? q.value(0) : QVariant();
    m_store->set(r, f, v);
    // Read now, it is also the value as read.
    const auto it = m_originals.find(r);
    if (it != m_originals.end())
        it->second[f] = v.isNull() ? QVariant() : v;
}

QVariant ClientDataSet::cell(int r, int field) const
{
    return m_store->value(r, field);
}

QVariant ClientDataSet::originalCell(int r, int field) const
{
    // Rows changed since they were read keep their values as read in m_originals; for every other
    // row the store's values are those values.
    const auto it = m_originals.find(r);
    return it == m_originals.end() ? m_store->value(r, field) : it->second.at(field);
}

QVariant ClientDataSet::value(const QString &name) const
{
    return value(fieldIndex(name));
}

QString ClientDataSet::asString(const QString &name) const
{
    // An empty value gives a null QString.
    const QVariant v = value(name);
    return isEmptyValue(v) ? QString() : v.toString();
}

qint64 ClientDataSet::asInteger(const QString &name) const
{
    return value(name).toLongLong();
}

qint64 ClientDataSet::asScaled(const QString &name) const
{
    // Decimals are held scaled, so this returns the stored integer: 123.45 at scale 2 is 12345.
    return value(name).toLongLong();
}

bool ClientDataSet::setValue(int field, const QVariant &value)
{
    if (m_state != State::Edit && m_state != State::Insert) {
        m_lastError = QStringLiteral("%1 is not being edited").arg(objectName());
        return false;
    }
    if (field < 0 || field >= fieldCount()) {
        m_lastError = QStringLiteral("%1 has no field %2").arg(objectName()).arg(field);
        return false;
    }
    // Values are fitted to the field's kind before they enter the buffer.
    m_buffer[field] = fitValue(value, m_fields.at(field));
    // Marking the field set keeps value() from overwriting it with a by-key read.
    m_bufferSet[size_t(field)] = 1;
    // The row being edited shows its new values at once; a new row shows
    // only when posted.
    if (m_state == State::Edit && !controlsDisabled()) {
        const int at = walkPosition(m_editRow);
        if (at >= 0)
            emit rowChanged(at);
    }
    return true;
}

bool ClientDataSet::setValue(const QString &name, const QVariant &value)
{
    const int field = fieldIndex(name);
    // A misspelt field is a fault of the program, not of the data.
    Q_ASSERT_X(field >= 0, "ClientDataSet::setValue",
               qPrintable(QStringLiteral("%1 has no field %2").arg(objectName(), name)));
    // Release builds drop the assertion, so the error is returned and logged instead.
    if (field < 0) {
        m_lastError = QStringLiteral("%1 has no field %2").arg(objectName(), name);
        qWarning("%s", qPrintable(m_lastError));
        return false;
    }
    return setValue(field, value);
}

// --- navigation -------------------------------------------------------------

int ClientDataSet::walkPosition(int r) const
{
    // Gives the walk position of store row r, or -1 when the row is not in the walk (deleted). The
    // current position is checked first, which avoids a linear scan in the common case.
    if (m_current >= 0 && m_current < int(m_order.size()) && m_order[size_t(m_current)] == r)
        return m_current;
    const auto it = std::find(m_order.cbegin(), m_order.cend(), r);
    return it == m_order.cend() ? -1 : int(it - m_order.cbegin());
}

void ClientDataSet::setCurrent(int recNo)
{
    m_current = recNo;
    // bof holds at the first position or when there is no row, eof at the last position or when
    // there is no row; a one-row walk sets both.
    m_bof = recNo <= 0;
    m_eof = recNo < 0 || recNo >= int(m_order.size()) - 1;
    if (m_order.empty())
        m_bof = m_eof = true;
    // Nothing is emitted while controls are disabled; enableControls() reports the current row
    // once at the end.
    if (!controlsDisabled())
        emit currentChanged(m_current);
}

void ClientDataSet::first()
{
    setCurrent(m_order.empty() ? -1 : 0);
    // A walk from the first row reaches the only row too: the end comes
    // with the next() past it.
    m_eof = m_order.empty();
}

void ClientDataSet::last()
{
    setCurrent(int(m_order.size()) - 1);
}

void ClientDataSet::next()
{
    // Past the last row only eof changes, and the current row stays.
    if (m_order.empty() || m_current >= int(m_order.size()) - 1) {
        m_eof = true;
        return;
    }
    setCurrent(m_current + 1);
    m_eof = false;
}

void ClientDataSet::prior()
{
    // Before the first row only bof changes, and the current row stays.
    if (m_order.empty() || m_current <= 0) {
        m_bof = true;
        return;
    }
    setCurrent(m_current - 1);
    m_bof = false;
}

bool ClientDataSet::setRecNo(int recNo)
{
    if (recNo < 0 || recNo >= int(m_order.size()))
        return false;
    setCurrent(recNo);
    // Both flags are cleared even on the first or last row, so a walk that starts here visits that
    // row before it reaches an end.
    m_bof = m_eof = false;
    return true;
}

bool ClientDataSet::locate(const QString &fieldName, const QVariant &value, LocateOptions options)
{
    // Scans the walk in its present order and makes the first match current. Texts compare as text
    // (whole, or as a prefix with PartialKey; case as CaseInsensitive says); other kinds compare
    // after the wanted value is fitted to the field.
    const int f = fieldIndex(fieldName);
    if (f < 0)
        return false;
    const FieldDef &def = m_fields.at(f);
    const bool textual = def.kind == FieldKind::Text || def.kind == FieldKind::FixedText;
    const QVariant wanted = textual ? QVariant(value.toString()) : fitValue(value, def);
    const Qt::CaseSensitivity cs = options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < int(m_order.size()); ++i) {
        const int r = m_order[size_t(i)];
        bool match;
        if (textual) {
            // A null text reads as an empty string, so searching for an empty text finds null
            // cells too.
            const QString s = m_store->isNull(r, f) ? QString() : m_store->text(r, f);
            match = options.testFlag(PartialKey) ? s.startsWith(wanted.toString(), cs)
                                                 : s.compare(wanted.toString(), cs) == 0;
        } else {
            const QVariant v = m_store->value(r, f);
            // An empty cell matches only an empty wanted value, and an empty wanted value matches
            // nothing else.
            match = isEmptyValue(v) ? isEmptyValue(wanted) : compareValues(v, wanted, def.kind) == 0 && !isEmptyValue(wanted);
        }
        if (match) {
            setRecNo(i);
            return true;
        }
    }
    return false;
}

ClientDataSet::Bookmark ClientDataSet::bookmark() const
{
    // 0 stands for "no current row", which bookmarkValid rejects.
    return m_current < 0 ? 0 : idOf(rowOf(m_current));
}

int ClientDataSet::findByBookmark(Bookmark bookmark) const
{
    // Bookmarks below this open's base, or more than 32 bits above it, belong to no row of it.
    if (bookmark < m_idBase || bookmark - m_idBase > Bookmark(0xFFFFFFFFu))
        return -1;
    const quint32 id = quint32(bookmark - m_idBase);
    // The scan is linear in the walk; a deleted row is not in the walk, so its bookmark is not
    // found.
    for (int i = 0; i < int(m_order.size()); ++i)
        if (m_ids[size_t(m_order[size_t(i)])] == id)
            return i;
    return -1;
}

bool ClientDataSet::bookmarkValid(Bookmark bookmark) const
{
    return bookmark != 0 && findByBookmark(bookmark) >= 0;
}

bool ClientDataSet::gotoBookmark(Bookmark bookmark)
{
    const int i = findByBookmark(bookmark);
    return i >= 0 && setRecNo(i);
}

// --- indexes ----------------------------------------------------------------

void ClientDataSet::addIndex(const QString &name, const QString &fields, bool descending)
{
    Index idx;
    idx.descending = descending;
    // Names are split on ';' and resolved now. Unknown names are dropped without notice, and an
    // index whose names all fail has no fields and sorts nothing.
    for (const QString &f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = fieldIndex(f.trimmed());
        if (i >= 0)
            idx.fields.append(i);
    }
    // Reusing a name replaces that index without resorting the walk.
    m_indexes.insert(name.toUpper(), idx);
}

void ClientDataSet::deleteIndex(const QString &name)
{
    m_indexes.remove(name.toUpper());
    // Deleting the active index returns the walk to read order.
    if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
        setIndexName(QString());
}

bool ClientDataSet::setIndexName(const QString &name)
{
    // An unknown name is refused; an empty name selects read order.
    if (!name.isEmpty() && !m_indexes.contains(name.toUpper()))
        return false;
    // The current row is kept across the resort by its bookmark; when it cannot be found, the
    // first row becomes current.
    const Bookmark bm = bookmark();
    m_indexName = name;
    rebuildOrder();
    const int at = bm ? findByBookmark(bm) : -1;
    setCurrent(at >= 0 ? at : (m_order.empty() ? -1 : 0));
    notifyReset();
    return true;
}

void ClientDataSet::rebuildOrder()
{
    // Starts from every row not deleted, in read order, then sorts by the active index.
    m_order.clear();
    m_order.reserve(m_status.size());
    for (int i = 0; i < int(m_status.size()); ++i)
        if (!deletedAt(i))
            m_order.push_back(i);
    sortOrder();
}

namespace {

// A text as the indexes compare it: case-folded, as UTF-8, whose byte
// order is the order of the characters. Most texts are plain ASCII and
// fold in place; the others go through Qt's folding.
void appendFolded(std::string &out, std::string_view utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char ch) { return (unsigned char)ch < 0x80; });
    if (ascii) {
        const size_t at = out.size();
        out.append(utf8);
        for (size_t i = at; i < out.size(); ++i)
            if (out[i] >= 'A' && out[i] <= 'Z')
                out[i] = char(out[i] + ('a' - 'A'));
        return;
    }
    // "Abc" appends "abc" on the fast path; texts with non-ASCII bytes are decoded, folded by Qt
    // and encoded again.
    const QByteArray folded = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toCaseFolded().toUtf8();
    out.append(folded.constData(), size_t(folded.size()));
}

} // namespace

// Comparing two rows on one field, the way the indexes order them: an
// empty value first, texts without case.
int ClientDataSet::compareOn(int f, int a, int b) const
{
    const bool an = m_store->isNull(a, f), bn = m_store->isNull(b, f);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (m_store->kind(f)) {
    // Numbers, dates, times and timestamps all compare by the store's integral form.
    case FieldKind::Integer: case FieldKind::Decimal: case FieldKind::Date:
    case FieldKind::Time: case FieldKind::Timestamp: {
        const qint64 x = m_store->integral(a, f), y = m_store->integral(b, f);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Float: {
        const double x = m_store->real(a, f), y = m_store->real(b, f);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldKind::Text: case FieldKind::FixedText: {
        std::string x, y;
        appendFolded(x, m_store->textUtf8(a, f));
        appendFolded(y, m_store->textUtf8(b, f));
        const int c = x.compare(y);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldKind::Blob: {
        const QByteArray x = m_store->value(a, f).toByteArray(), y = m_store->value(b, f).toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
    return 0;
}

bool ClientDataSet::walksBefore(const Index &idx, int a, int b) const
{
    // The index fields are compared in turn and the first difference decides, reversed when
    // descending. The row number breaks full ties without reversal, so equal keys keep read order
    // in both directions.
    for (int f : idx.fields) {
        const int c = compareOn(f, a, b);
        if (c != 0)
            return idx.descending ? c > 0 : c < 0;
    }
    return a < b;
}

namespace {

// The keys of one index field for every row, computed once per sort.
struct SortKey
{
    enum Type { Integral, Real, Text, Bytes } type = Integral;
    // Indexed by store row: nonzero when the value is empty, which rows outside the walk keep.
    std::vector<char> nulls;
    std::vector<qint64> ints;
    std::vector<double> reals;
    std::string folded;             // texts, case-folded (appendFolded)
    std::vector<size_t> textAt;     // where a row's text starts in folded
    std::vector<quint32> textSize;
    std::vector<QByteArray> bytes;

    // A row's folded text as a view into the shared string.
    std::string_view textOf(int r) const { return std::string_view(folded.data() + textAt[size_t(r)], textSize[size_t(r)]); }

    int compare(int a, int b) const
    {
        const bool an = nulls[size_t(a)], bn = nulls[size_t(b)];
        if (an || bn)
            return an == bn ? 0 : (an ? -1 : 1);
        switch (type) {
        case Integral: return ints[size_t(a)] < ints[size_t(b)] ? -1 : (ints[size_t(a)] > ints[size_t(b)] ? 1 : 0);
        case Real: return reals[size_t(a)] < reals[size_t(b)] ? -1 : (reals[size_t(a)] > reals[size_t(b)] ? 1 : 0);
        case Text: {
            const int c = textOf(a).compare(textOf(b));
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case Bytes: return bytes[size_t(a)] < bytes[size_t(b)] ? -1 : (bytes[size_t(a)] > bytes[size_t(b)] ? 1 : 0);
        }
        return 0;
    }
};

} // namespace

// Sorts the walk (built in read order) by the active index. Equal keys keep
// the read order: the row position breaks every tie, so the order is the
// one a stable sort gives, and post() can place a row by the same rule.
void ClientDataSet::sortOrder()
{
    // With no active index, the walk stays in read order.
    if (m_indexName.isEmpty())
        return;
    const auto found = m_indexes.constFind(m_indexName.toUpper());
    if (found == m_indexes.cend() || found->fields.isEmpty())
        return;
    const Index &idx = found.value();
    const bool desc = idx.descending;

    if (idx.fields.size() == 1 && m_store->isIntegral(idx.fields.first())) {
        // One integral key (integers, decimals, dates, times): a stable
        // radix sort of the keys as distances from the smallest (from the
        // largest when descending), 16 bits a pass, only as many passes as
        // the keys' span needs. Dates of a few decades, small codes and
        // flags take one pass that counts straight from the column.
        const int f = idx.fields.first();
        qint64 lo = std::numeric_limits<qint64>::max(), hi = std::numeric_limits<qint64>::min();
        size_t empty = 0;
        for (int r : m_order) {
            if (m_store->isNull(r, f)) {
                ++empty;
                continue;
            }
            const qint64 v = m_store->integral(r, f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const size_t n = m_order.size() - empty;
        // With no values at all, the span is 0.
        const quint64 span = n ? quint64(hi) - quint64(lo) : 0;
        // The distance from lo ascending, or from hi descending: with lo 100 and hi 103, the value
        // 101 gives 1 ascending and 2 descending. Subtracting as unsigned values keeps the full
        // qint64 range from overflowing.
        auto keyOf = [&](int r) {
            const qint64 v = m_store->integral(r, f);
            return desc ? quint64(hi) - quint64(v) : quint64(v) - quint64(lo);
        };
        // The sorted walk is written into the spare buffer, which then
        // swaps with the walk: no new memory at every sort.
        std::vector<int> &out = m_sortSpare;
        out.resize(m_order.size());
        // Empty values come first ascending, last descending.
        const size_t firstValue = desc ? 0 : empty;
        // Empty values take positions 0 to empty-1 ascending, and follow the n values descending.
        size_t nextEmpty = desc ? n : 0;
        // A span under 65536 takes a single counting pass over the keys.
        if (span < 65536) {
            std::vector<size_t> count(size_t(span) + 1, 0);
            for (int r : m_order)
                if (!m_store->isNull(r, f))
                    ++count[size_t(keyOf(r))];
            size_t at = firstValue;
            // Counts become start positions: counts 2, 0, 1 with values starting at f give starts
            // f, f+2, f+2.
            for (size_t &c : count) {
                const size_t here = c;
                c = at;
                at += here;
            }
            // Rows are placed in walk order, so equal keys keep their read order.
            for (int r : m_order) {
                if (m_store->isNull(r, f))
                    out[nextEmpty++] = r;
                else
                    out[count[size_t(keyOf(r))]++] = r;
            }
        } else {
            // Keys and rows are copied out and sorted 16 bits a pass, low bits first. Each pass is
            // stable, so ties in a later pass keep the order the earlier passes gave.
            std::vector<quint64> keys, keys2(n);
            std::vector<int> rows, rows2(n);
            keys.reserve(n);
            rows.reserve(n);
            for (int r : m_order) {
                if (m_store->isNull(r, f)) {
                    out[nextEmpty++] = r;
                } else {
                    keys.push_back(keyOf(r));
                    rows.push_back(r);
                }
            }
            std::vector<size_t> count(65536);
            // The loop stops once the span has no bits at or above shift, so a span under 2^32
            // takes two passes.
            for (int shift = 0; shift < 64 && (span >> shift) != 0; shift += 16) {
                std::fill(count.begin(), count.end(), 0);
                for (size_t i = 0; i < n; ++i)
                    ++count[(keys[i] >> shift) & 0xFFFF];
                size_t at = 0;
                for (size_t &c : count) {
                    const size_t here = c;
                    c = at;
                    at += here;
                }
                for (size_t i = 0; i < n; ++i) {
                    const size_t to = count[(keys[i] >> shift) & 0xFFFF]++;
                    keys2[to] = keys[i];
                    rows2[to] = rows[i];
                }
                keys.swap(keys2);
                rows.swap(rows2);
            }
            // The sorted values follow the empties ascending, or start at position 0 descending.
            std::copy(rows.begin(), rows.end(), out.begin() + std::ptrdiff_t(firstValue));
        }
        // The old walk's memory becomes the spare for the next sort.
        m_order.swap(out);
        return;
    }

    // Any other index precomputes one SortKey per field for every store row, so the sort compares
    // arrays instead of reading the store.
    std::vector<SortKey> keys(size_t(idx.fields.size()));
    const int rows = m_store->rowCount();
    for (int k = 0; k < idx.fields.size(); ++k) {
        const int f = idx.fields.at(k);
        SortKey &key = keys[size_t(k)];
        // Rows outside the walk stay marked empty and are never compared.
        key.nulls.assign(size_t(rows), 1);
        switch (m_store->kind(f)) {
        case FieldKind::Float: key.type = SortKey::Real; key.reals.resize(size_t(rows)); break;
        case FieldKind::Text: case FieldKind::FixedText:
            key.type = SortKey::Text;
            key.textAt.resize(size_t(rows));
            key.textSize.resize(size_t(rows));
            break;
        case FieldKind::Blob: key.type = SortKey::Bytes; key.bytes.resize(size_t(rows)); break;
        default: key.type = SortKey::Integral; key.ints.resize(size_t(rows)); break;
        }
        for (int r : m_order) {
            if (m_store->isNull(r, f))
                continue;
            key.nulls[size_t(r)] = 0;
            switch (key.type) {
            case SortKey::Integral: key.ints[size_t(r)] = m_store->integral(r, f); break;
            case SortKey::Real: key.reals[size_t(r)] = m_store->real(r, f); break;
            case SortKey::Text: {
                const size_t at = key.folded.size();
                appendFolded(key.folded, m_store->textUtf8(r, f));
                key.textAt[size_t(r)] = at;
                key.textSize[size_t(r)] = quint32(key.folded.size() - at);
                break;
            }
            case SortKey::Bytes: key.bytes[size_t(r)] = m_store->value(r, f).toByteArray(); break;
            }
        }
    }
    if (keys.size() == 1 && keys.front().type == SortKey::Text) {
        // One text key, the title click's usual case: empty values apart,
        // the others compared as folded bytes, the row breaking ties.
        const SortKey &key = keys.front();
        // stable_partition puts empty values first ascending and last descending, keeping their
        // read order.
        const auto firstValue = std::stable_partition(m_order.begin(), m_order.end(),
                                                      [&](int r) { return key.nulls[size_t(r)] != desc; });
        const auto from = desc ? m_order.begin() : firstValue, to = desc ? firstValue : m_order.end();
        std::sort(from, to, [&](int a, int b) {
            const int c = key.textOf(a).compare(key.textOf(b));
            if (c != 0)
                return desc ? c > 0 : c < 0;
            return a < b;
        });
        return;
    }
    // The general case compares key by key. The row number breaks ties, so std::sort gives the
    // order a stable sort would.
    std::sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        for (const SortKey &key : keys) {
            const int c = key.compare(a, b);
            if (c != 0)
                return desc ? c > 0 : c < 0;
        }
        return a < b;
    });
}

int ClientDataSet::placeRow(int r, int from)
{
    // Puts store row r at its place in the walk under the active index and returns its new
    // position. from is its current position, or -1 for a row not yet in the walk.
    const auto found = m_indexes.constFind(m_indexName.toUpper());
    if (m_indexName.isEmpty() || found == m_indexes.cend() || found->fields.isEmpty()) {
        // Without an index a row keeps its place; a new one goes last.
        if (from >= 0)
            return from;
        m_order.push_back(r);
        return int(m_order.size()) - 1;
    }
    const Index &idx = found.value();
    auto before = [&](int a, int b) { return walksBefore(idx, a, b); };
    if (from < 0) {
        // A new row goes before the first row that does not walk before it, so it lands after
        // every equal row read earlier.
        const auto at = std::lower_bound(m_order.begin(), m_order.end(), r, before);
        const int pos = int(at - m_order.begin());
        m_order.insert(at, r);
        return pos;
    }
    // Only the rows between the old place and the new one move.
    const auto here = m_order.begin() + from;
    // The row moves toward the front when it now walks before its neighbour there; rotate shifts
    // the rows in between back by one.
    if (from > 0 && before(r, m_order[size_t(from) - 1])) {
        const auto to = std::lower_bound(m_order.begin(), here, r, before);
        std::rotate(to, here, here + 1);
        return int(to - m_order.begin());
    }
    // The same toward the end. The returned place is one less than the bound because the row has
    // left its old slot.
    if (from + 1 < int(m_order.size()) && before(m_order[size_t(from) + 1], r)) {
        const auto to = std::lower_bound(here + 1, m_order.end(), r, before);
        std::rotate(here, here + 1, to);
        return int(to - m_order.begin()) - 1;
    }
    return from;
}

// --- changes ----------------------------------------------------------------

void ClientDataSet::edit()
{
    // Editing starts only from Browse with a current row; the buffer begins as a copy of the
    // stored row.
    if (m_state != State::Browse || m_current < 0)
        return;
    m_editRow = rowOf(m_current);
    m_buffer.clear();
    m_buffer.reserve(fieldCount());
    for (int i = 0; i < fieldCount(); ++i)
        m_buffer.append(m_store->value(m_editRow, i));
    // No field counts as set yet.
    m_bufferSet.assign(size_t(fieldCount()), 0);
    m_state = State::Edit;
    emit stateChanged();
}

void ClientDataSet::append()
{
    // A pending edit or insert is posted first; if that post fails, the state stays and no new row
    // starts.
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    if (m_state != State::Browse)
        return;
    m_editRow = -1;
    m_buffer.clear();
    for (int i = 0; i < fieldCount(); ++i)
        m_buffer.append(QVariant());
    m_bufferSet.assign(size_t(fieldCount()), 0);
    m_state = State::Insert;
    emit stateChanged();
}

void ClientDataSet::markChanged(int rowIndex)
{
    // Each row enters the change log once, at its first change, so the log keeps the order in
    // which rows first changed.
    if (!m_logged.contains(rowIndex)) {
        m_logged.insert(rowIndex);
        m_changeLog.push_back(rowIndex);
    }
}

// The values of the edit buffer into row r (only those that differ when
// onlyChanged); false when a text no longer fits.
bool ClientDataSet::writeBuffer(int r, bool onlyChanged)
{
    for (int i = 0; i < fieldCount(); ++i) {
        // Unchanged fields are skipped, which also keeps an unfetched by-key field from being
        // marked fetched.
        if (onlyChanged && m_store->value(r, i) == m_buffer.at(i))
            continue;
        if (!m_store->set(r, i, m_buffer.at(i))) {
            m_lastError = QStringLiteral("The texts of %1 do not fit in memory").arg(m_fields.at(i).name);
            return false;
        }
        if (m_fields.at(i).byKey) {
            auto &flags = m_fetched[i];
            if (flags.size() <= size_t(r))
                flags.resize(size_t(r) + 1, 0);
            flags[size_t(r)] = 1; // what was set is its value now
        }
    }
    return true;
}

bool ClientDataSet::post()
{
    // Outside Edit and Insert there is nothing to post, which counts as success.
    if (m_state != State::Edit && m_state != State::Insert)
        return true;
    // Required fields are checked before anything is written; on failure the state stays, so the
    // buffer can be corrected and posted again.
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_fields.at(i).required && isEmptyValue(m_buffer.at(i))) {
            m_lastError = QStringLiteral("Field '%1' must have a value").arg(m_fields.at(i).name);
            return false;
        }
    }
    const auto found = m_indexName.isEmpty() ? m_indexes.constEnd() : m_indexes.constFind(m_indexName.toUpper());
    const bool sorted = found != m_indexes.constEnd() && !found->fields.isEmpty();
    int at = m_current;
    if (m_state == State::Edit) {
        const int r = m_editRow;
        // before holds the stored values: they restore the row when a write fails, and on the
        // row's first change they become its values as read.
        QList<QVariant> before;
        bool changed = false, moves = false;
        before.reserve(fieldCount());
        for (int i = 0; i < fieldCount(); ++i) {
            before.append(m_store->value(r, i));
            if (before.last() != m_buffer.at(i)) {
                changed = true;
                // Only a change of a field the active index sorts by moves the row.
                moves = moves || (sorted && found->fields.contains(i));
            }
        }
        if (changed) {
            if (!writeBuffer(r, true)) {
                for (int i = 0; i < fieldCount(); ++i)
                    m_store->set(r, i, before.at(i));
                return false;
            }
            // An inserted or already modified row keeps its status and its first values as read.
            if (statusOf(r) == Unmodified) {
                // The values as read stay for the apply's WHERE and for cancelUpdates().
                if (m_originals.find(r) == m_originals.end())
                    m_originals.emplace(r, std::move(before));
                // Only the bits under StatusMask become Modified; the other bits stay.
                m_status[size_t(r)] = quint8((m_status[size_t(r)] & ~StatusMask) | Modified);
            }
            markChanged(r);
        }
        at = walkPosition(r);
        if (moves)
            at = placeRow(r, at);
    } else {
        // A new row is added to the store first; if its values do not fit, it is dropped again by
        // keeping rows 0 to r-1.
        const int r = m_store->addRow();
        if (!writeBuffer(r, false)) {
            std::vector<int> keep(size_t(r) + 1);
            for (int i = 0; i < r; ++i)
                keep[size_t(i)] = i;
            keep[size_t(r)] = -1;
            m_store->keepRows(keep, r);
            return false;
        }
        // New ids continue from m_nextId, so an appended row's bookmark differs from that of every
        // row read.
        m_ids.push_back(quint32(m_nextId++ - m_idBase));
        m_status.push_back(Inserted);
        markChanged(r);
        at = placeRow(r, -1);
    }
    m_buffer.clear();
    m_editRow = -1;
    m_state = State::Browse;
    setCurrent(at);
    // Both ends are cleared, so a walk that starts at the posted row reads it.
    m_bof = m_eof = false;
    notifyReset();
    emit stateChanged();
    return true;
}

void ClientDataSet::cancel()
{
    // The buffer is dropped. The stored row was never touched, so nothing else needs undoing.
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    m_buffer.clear();
    m_editRow = -1;
    m_state = State::Browse;
    notifyReset();
    emit stateChanged();
}

void ClientDataSet::remove()
{
    // An open edit is cancelled, not posted.
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    if (m_current < 0)
        return;
    const int r = rowOf(m_current);
    // The row stays in the store, flagged Deleted, until its deletion is applied or cancelled;
    // only the walk loses it.
    m_status[size_t(r)] |= Deleted;
    markChanged(r);
    const int at = m_current;
    m_order.erase(m_order.begin() + at);
    // The row that followed becomes current, or the new last row when the removed one was last.
    setCurrent(m_order.empty() ? -1 : std::min(at, int(m_order.size()) - 1));
    notifyReset();
}

int ClientDataSet::changeCount() const
{
    // Counts the logged rows still to be written: a deleted row unless it had also been inserted,
    // and a row not deleted unless it is Unmodified.
    int n = 0;
    for (int ri : m_changeLog) {
        const quint8 st = statusOf(ri);
        if ((deletedAt(ri) && st != Inserted) || (!deletedAt(ri) && st != Unmodified))
            ++n;
    }
    return n;
}

// Each change is written by a statement of a "shape": which fields it
// sets, and which it finds the row by (and whether those were empty).
// Rows of the same shape share one prepared statement. The shape holds the
// operation ('I', 'U' or 'D') and per field 's' set, then per field 'w'
// found by value, 'n' found by NULL ('-' elsewhere).
ClientDataSet::ChangePlan ClientDataSet::planChange(int r, QByteArray &shape) const
{
    // op 0 marks a row inserted and then deleted, which needs no statement.
    char op;
    const quint8 status = statusOf(r);
    if (deletedAt(r))
        op = status == Inserted ? 0 : 'D';
    else if (status == Inserted)
        op = 'I';
    else if (status == Modified)
        op = 'U';
    else
        return ChangePlan::Skip;
    if (op == 0)
        return ChangePlan::NothingToWrite; // inserted and deleted again
    // Stored fields other than BLOBs find the row: all of them under WhereAll, otherwise only key
    // fields and fields that identify the row.
    auto findsBy = [&](int i) {
        const FieldDef &def = m_fields.at(i);
        return def.written && def.kind != FieldKind::Blob
               && (m_updateMode == UpdateMode::WhereAll || def.key || def.identifies);
    };
    auto sameValue = [](const QVariant &a, const QVariant &b) {
        return isEmptyValue(a) ? isEmptyValue(b) : (!isEmptyValue(b) && a == b);
    };
    const int nf = fieldCount();
    // The shape is 1+2*nf bytes long: with three fields, an update that sets the second field and
    // finds the row by a non-empty first field is "U-s-w--".
    shape.fill('-', 1 + 2 * nf);
    shape[0] = op;
    bool anySet = false, anyWhere = false;
    for (int i = 0; i < nf; ++i) {
        const FieldDef &def = m_fields.at(i);
        // An insert sets every stored field that is not null and needs no WHERE.
        if (op == 'I') {
            if (def.written && !m_store->isNull(r, i)) {
                shape[1 + i] = 's';
                anySet = true;
            }
            continue;
        }
        // An update sets only stored fields whose value differs from the value as read.
        if (op == 'U' && def.written && !sameValue(cell(r, i), originalCell(r, i))) {
            shape[1 + i] = 's';
            anySet = true;
        }
        if (findsBy(i)) {
            // An empty value as read needs IS NULL, because "= NULL" matches no row in SQL.
            shape[1 + nf + i] = isEmptyValue(originalCell(r, i)) ? 'n' : 'w';
            anyWhere = true;
        }
    }
    if (op == 'U' && !anySet)
        return ChangePlan::NothingToWrite; // only fields the table does not store changed
    // An update or delete with nothing to find its row by is refused and counted as an error.
    if (op != 'I' && !anyWhere)
        return ChangePlan::NoKey;
    return ChangePlan::Write;
}

ClientDataSet::Statement &ClientDataSet::statementFor(const QByteArray &shape, const QString &table)
{
    // The SET or VALUES binds are pushed first and the WHERE binds after, the same order as the ?
    // marks in the SQL.
    return m_writer->statement(shape, [&](Statement &st) {
        const int nf = fieldCount();
        const char op = shape[0];
        QStringList sets, where, marks;
        for (int i = 0; i < nf; ++i) {
            if (shape[1 + i] == 's') {
                sets << m_fields.at(i).name;
                st.binds.push_back({i, false});
            }
        }
        for (int i = 0; i < nf; ++i) {
            const char w = shape[1 + nf + i];
            if (w == 'w') {
                where << m_fields.at(i).name + QStringLiteral(" = ?");
                st.binds.push_back({i, true});
            } else if (w == 'n') {
                where << m_fields.at(i).name + QStringLiteral(" IS NULL");
            }
        }
        QString sql;
        if (op == 'I') {
            for (int i = 0; i < sets.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, sets.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        } else if (op == 'U') {
            for (QString &c : sets)
                c += QStringLiteral(" = ?");
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(table, sets.join(QLatin1Char(',')), where.join(QStringLiteral(" AND ")));
        } else {
            sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.join(QStringLiteral(" AND ")));
        }
        st.expectOneRow = op != 'I';
        return sql;
    });
}

bool ClientDataSet::bindAndRun(Statement &st, int r, QString *error)
{
    // A shape that failed to prepare fails each of its rows with the prepare's error.
    if (!st.prepared) {
        *error = st.error;
        return false;
    }
    for (int b = 0; b < int(st.binds.size()); ++b) {
        const auto &src = st.binds[b];
        const FieldDef &def = m_fields.at(src.first);
        // Each mark takes either the value as read or the current value, converted by bindable.
        st.query.bindValue(b, bindable(src.second ? originalCell(r, src.first) : cell(r, src.first), def));
    }
    if (!st.query.exec()) {
        *error = st.query.lastError().text();
        return false;
    }
    // An update or delete that touches no row, or more than one, fails and is recorded as a
    // missing row.
    if (st.expectOneRow && st.query.numRowsAffected() != 1) {
        m_lastApplyRowMissing = true;
        *error = QStringLiteral("Record not found or changed by another user");
        return false;
    }
    return true;
}

int ClientDataSet::applyUpdates(int maxErrors)
{
    // Writes the logged changes in log order within one transaction and returns the number of
    // errors. A negative maxErrors tolerates any number of errors; otherwise the apply rolls back
    // once errors exceed it, so 0 rolls back at the first error.
    m_lastApplyError.clear();
    m_lastApplyRowMissing = false;
    // A pending edit is posted first, and its failure counts as one error.
    if (m_state == State::Edit || m_state == State::Insert) {
        if (!post()) {
            m_lastApplyError = m_lastError;
            return 1;
        }
    }
    // With nothing to write, the log is still emptied, for example of rows inserted and deleted
    // again.
    if (changeCount() == 0) {
        m_changeLog.clear();
        m_logged.clear();
        return 0;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString table = updateTable();
    if (!db.isOpen() || table.isEmpty()) {
        m_lastApplyError = QStringLiteral("No table to write the changes to");
        return 1;
    }
    // Which fields are written was decided from the table's columns as
    // open() read them; without them every change would "apply" unwritten.
    if (m_columnsOf != table) {
        m_lastApplyError = QStringLiteral("The columns of %1 were not read when the dataset was opened").arg(table);
        return 1;
    }
    if (!m_columnsFound) {
        m_lastApplyError = QStringLiteral("%1 is not a table of the database").arg(table);
        return 1;
    }
    if (!m_writer)
        m_writer = std::make_unique<Writer>(m_connectionName);

    // Inside a transaction a guard holds on the connection the changes join
    // it: the outer guard commits them, or rolls them back with the rest.
    TransactionGuard transaction(m_connectionName);
    if (!transaction.isActive()) {
        m_lastApplyError = transaction.lastError();
        return 1;
    }
    int errors = 0;
    std::vector<int> applied;
    QStringList messages;
    QByteArray shape;
    for (int ri : m_changeLog) {
        QString error;
        switch (planChange(ri, shape)) {
        case ChangePlan::Skip:
            continue;
        // Rows that need no statement count as applied, so mergeApplied clears them from the log.
        case ChangePlan::NothingToWrite:
            applied.push_back(ri);
            continue;
        case ChangePlan::NoKey:
            error = QStringLiteral("No key to find the row by");
            break;
        case ChangePlan::Write:
            if (bindAndRun(statementFor(shape, table), ri, &error)) {
                applied.push_back(ri);
                continue;
            }
            break;
        }
        ++errors;
        messages << error.trimmed();
        // The loop stops at the first error beyond maxErrors.
        if (maxErrors >= 0 && errors > maxErrors)
            break;
    }

    m_writer->clearStatements();
    const bool failed = maxErrors >= 0 && errors > maxErrors;
    // Too many errors roll back everything this apply wrote, and the dataset keeps all its
    // changes.
    if (failed) {
        m_lastApplyError = messages.join(QLatin1Char('\n'));
        transaction.rollback(m_lastApplyError);
        return errors;
    }
    // A failed commit adds one error and merges nothing.
    if (!transaction.commit()) {
        m_lastApplyError = transaction.lastError();
        return errors + 1;
    }
    // With errors tolerated, the rows that were written are merged while the failed rows stay
    // logged for another apply.
    m_lastApplyError = messages.join(QLatin1Char('\n'));
    mergeApplied(applied);
    return errors;
}

// What was written becomes the rows as read. Values do not change on the
// way to the database, so the walk order stays; only rows whose deletion
// was written leave the dataset.
void ClientDataSet::mergeApplied(const std::vector<int> &applied)
{
    std::vector<bool> done(m_status.size(), false);
    bool dropsRows = false;
    for (int ri : applied) {
        // Applied rows that are not deleted become Unmodified and drop their values as read;
        // applied deletions are removed below.
        done[size_t(ri)] = true;
        if (deletedAt(ri)) {
            dropsRows = true;
        } else {
            m_originals.erase(ri);
            m_status[size_t(ri)] = Unmodified;
        }
    }
    std::vector<int> keepLog;
    // The log keeps the rows that failed, in their original order.
    for (int ri : m_changeLog)
        if (!done[size_t(ri)])
            keepLog.push_back(ri);
    if (dropsRows) {
        std::vector<int> newIndex(m_status.size(), -1);
        int kept = 0;
        // Surviving rows are renumbered without gaps: with rows 0 to 3 and row 1's deletion
        // written, newIndex is 0, -1, 1, 2.
        for (int i = 0; i < int(m_status.size()); ++i)
            if (!(done[size_t(i)] && deletedAt(i)))
                newIndex[size_t(i)] = kept++;
        dropRows(newIndex, kept);
        // Log entries follow their rows to the new numbers.
        for (int &ri : keepLog)
            ri = newIndex[size_t(ri)];
    }
    m_changeLog = std::move(keepLog);
    m_logged.clear();
    for (int ri : m_changeLog)
        m_logged.insert(ri);
}

// Keeps the rows whose newIndex is not negative, at that position; the
// walk keeps its order and the current row (or the first when it went).
void ClientDataSet::dropRows(const std::vector<int> &newIndex, int kept)
{
    // The current row is remembered by bookmark before the rows shift.
    const Bookmark currentId = bookmark();
    m_store->keepRows(newIndex, kept);
    std::vector<quint32> ids(static_cast<size_t>(kept));
    std::vector<quint8> status(static_cast<size_t>(kept));
    std::unordered_map<int, QList<QVariant>> originals;
    // Ids, statuses and values as read move to their rows' new positions.
    for (size_t i = 0; i < newIndex.size(); ++i) {
        const int to = newIndex[i];
        if (to < 0)
            continue;
        ids[size_t(to)] = m_ids[i];
        status[size_t(to)] = m_status[i];
        const auto it = m_originals.find(int(i));
        if (it != m_originals.end())
            originals.emplace(to, std::move(it->second));
    }
    m_ids = std::move(ids);
    m_status = std::move(status);
    m_originals = std::move(originals);
    // Fetch flags follow their rows; a row beyond a flag vector's old length stays unfetched.
    for (auto &f : m_fetched) {
        std::vector<char> flags(static_cast<size_t>(kept), 0);
        for (size_t i = 0; i < newIndex.size() && i < f.second.size(); ++i)
            if (newIndex[i] >= 0)
                flags[size_t(newIndex[i])] = f.second[i];
        f.second = std::move(flags);
    }
    std::vector<int> order;
    order.reserve(m_order.size());
    for (int i : m_order)
        if (newIndex[size_t(i)] >= 0)
            order.push_back(newIndex[size_t(i)]);
    m_order = std::move(order);
    int at = m_current;
    // When the current position no longer shows the same row, the row is looked up by its
    // bookmark.
    if (at < 0 || at >= int(m_order.size()) || idOf(m_order[size_t(at)]) != currentId)
        at = findByBookmark(currentId);
    setCurrent(at >= 0 ? at : (m_order.empty() ? -1 : 0));
}

void ClientDataSet::cancelUpdates()
{
    // Undoes every change not yet applied. Inserted rows are dropped, changed rows get their
    // values as read back, deleted rows return, and the walk is rebuilt, keeping the current row
    // when it survives.
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    const Bookmark currentId = bookmark();
    std::vector<int> newIndex(m_status.size(), -1);
    int kept = 0;
    for (int r = 0; r < int(m_status.size()); ++r) {
        if (statusOf(r) == Inserted)
            continue;
        const auto it = m_originals.find(r);
        if (it != m_originals.end())
            for (int i = 0; i < fieldCount(); ++i)
                m_store->set(r, i, it->second.at(i));
        // Setting Unmodified outright also clears the Deleted flag.
        m_status[size_t(r)] = Unmodified;
        newIndex[size_t(r)] = kept++;
    }
    m_originals.clear();
    if (kept != int(m_status.size()))
        dropRows(newIndex, kept);
    forgetFetched(); // read again by key when asked for
    m_changeLog.clear();
    m_logged.clear();
    rebuildOrder();
    const int at = findByBookmark(currentId);
    setCurrent(at >= 0 ? at : (m_order.empty() ? -1 : 0));
    notifyReset();
}

bool ClientDataSet::postAndApply()
{
    // Posts and applies with no error tolerated. On any failure every pending change of the
    // dataset is cancelled, not only this row's.
    if (!post()) {
        m_lastApplyError = m_lastError;
        // cancel() leaves Edit or Insert first, so cancelUpdates works on the stored rows alone.
        cancel();
        cancelUpdates();
        return false;
    }
    if (applyUpdates(0) != 0) {
        cancelUpdates();
        return false;
    }
    return true;
}

// --- display ----------------------------------------------------------------

void ClientDataSet::disableControls()
{
    // Grids let go of the rows until enableControls(): the walk that
    // follows changes them without telling.
    if (m_disableCount++ == 0)
        emit dataReset();
}

void ClientDataSet::enableControls()
{
    // Calls nest: only the call that matches the first disableControls() resets the display and
    // reports the current row, and extra calls do nothing.
    if (m_disableCount > 0 && --m_disableCount == 0) {
        emit dataReset();
        emit currentChanged(m_current);
    }
}

void ClientDataSet::notifyReset()
{
    if (controlsDisabled())
        return; // enableControls() resets the display once at the end
    emit dataReset();
}

void ClientDataSet::setDisplayHandler(const QString &field, DisplayHandler handler)
{
    // Handlers are keyed by the uppercased field name, the form displayText looks them up by.
    m_displayHandlers.insert(field.toUpper(), std::move(handler));
    if (isActive())
        notifyReset(); // the texts shown change
}

namespace {
ClientDataSet::DecimalFormatter &decimalFormatter()
{
    // One formatter is shared by every dataset; it stays empty until setDecimalFormatter sets one.
    static ClientDataSet::DecimalFormatter formatter;
    return formatter;
}
} // namespace

void ClientDataSet::setDecimalFormatter(DecimalFormatter formatter)
{
    decimalFormatter() = std::move(formatter);
}

bool ClientDataSet::setStoredValueAt(int row, int field, const QVariant &value)
{
    // Changes a stored value in place without logging it, so the change is never written to the
    // database. row is a walk position.
    if (row < 0 || row >= int(m_order.size()) || field < 0 || field >= fieldCount())
        return false;
    const int r = m_order[size_t(row)];
    // Refused for rows with pending changes, for deleted rows and for the row being edited.
    if (statusOf(r) != Unmodified || deletedAt(r) || (m_state == State::Edit && r == m_editRow))
        return false;
    m_store->set(r, field, fitValue(value, m_fields.at(field)));
    // The row keeps its place in the walk unless the active index sorts on
    // that field.
    const auto found = m_indexes.constFind(m_indexName.toUpper());
    if (!m_indexName.isEmpty() && found != m_indexes.cend() && found->fields.contains(field)) {
        const Bookmark bm = bookmark();
        placeRow(r, row);
        const int at = bm ? findByBookmark(bm) : -1;
        // The current row is kept by its bookmark when the resort moves it.
        setCurrent(at >= 0 ? at : m_current);
        notifyReset();
    } else if (!controlsDisabled()) {
        emit rowChanged(row);
    }
    return true;
}

QVariant ClientDataSet::valueAt(int row, int field) const
{
    // Reads by walk position; the row being edited shows its buffer instead of the store.
    if (row < 0 || row >= int(m_order.size()) || field < 0 || field >= fieldCount())
        return QVariant();
    if ((m_state == State::Edit && m_order[size_t(row)] == m_editRow))
        return m_buffer.value(field);
    const int r = m_order[size_t(row)];
    if (m_fields.at(field).byKey && !fetched(r, field))
        fetchByKey(r, field);
    return m_store->value(r, field);
}

bool ClientDataSet::extremes(int field, int *lowest, int *highest) const
{
    *lowest = *highest = -1;
    // Finds the walk positions of the smallest and largest values of an integral field, -1 when
    // there are none. The row being edited counts with its buffer value, and equal values keep the
    // earlier position.
    if (field < 0 || field >= fieldCount() || !m_store->isIntegral(field))
        return false;
    const int editing = m_state == State::Edit ? m_editRow : -1;
    const ColumnStore::Extremes e = m_store->extremes(field, m_order, editing);
    *lowest = e.lowest;
    *highest = e.highest;
    qint64 v;
    // Nothing more to do when no row is being edited or the buffer holds no integral value.
    if (editing < 0 || !ColumnStore::integralOf(m_fields.at(field).kind, m_buffer.value(field), &v))
        return true;
    const int at = walkPosition(editing);
    if (at < 0)
        return true;
    const auto stored = [&](int position) { return m_store->integral(m_order[size_t(position)], field); };
    if (*lowest < 0 || v < stored(*lowest) || (v == stored(*lowest) && at < *lowest))
        *lowest = at;
    if (*highest < 0 || v > stored(*highest) || (v == stored(*highest) && at < *highest))
        *highest = at;
    return true;
}

QString ClientDataSet::displayText(int row, int field) const
{
    // A display handler for the field decides the text alone, for empty values too; otherwise
    // dates, times and decimals are formatted here.
    const QVariant v = valueAt(row, field);
    if (field < 0 || field >= fieldCount())
        return QString();
    const FieldDef &def = m_fields.at(field);
    const auto h = m_displayHandlers.constFind(def.name);
    if (h != m_displayHandlers.cend())
        return h.value()(v);
    if (isEmptyValue(v))
        return QString();
    switch (def.kind) {
    case FieldKind::Date: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldKind::Time: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldKind::Timestamp: return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case FieldKind::Decimal: {
        const qint64 scaled = v.toLongLong();
        if (decimalFormatter()) {
            const QString text = decimalFormatter()(scaled, def.scale);
            // A formatter that returns a null QString leaves the built-in form in use.
            if (!text.isNull())
                return text;
        }
        // -12345 at scale 2 gives p 100 and a 12345, the text "123", then ",45", then a '-' in
        // front: "-123,45". 5 at scale 2 gives "0,05".
        const qint64 p = pow10(def.scale);
        const qint64 a = scaled < 0 ? -scaled : scaled;
        QString s = QString::number(a / p);
        if (def.scale > 0)
            s += QLatin1Char(',') + QString::number(a % p).rightJustified(def.scale, QLatin1Char('0'));
        return scaled < 0 ? QLatin1Char('-') + s : s;
    }
    case FieldKind::Blob: return QStringLiteral("(BLOB)");
    default: return v.toString();
    }
}

// ---------------------------------------------------------------------------
// SingleQuery

SingleQuery::SingleQuery(const QString &connectionName, const QString &sql)
    : m_connectionName(connectionName), m_sql(sql)
{
}

bool SingleQuery::open()
{
    close();
    m_lastError.clear();
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(m_sql)) {
        m_lastError = q.lastError().text();
        return false;
    }
    bindParams(q, m_sql, m_params);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        m_columns.insert(rec.fieldName(i).toUpper(), i);
    while (q.next()) {
        QList<QVariant> row;
        for (int i = 0; i < rec.count(); ++i) {
            QVariant v = q.value(i);
            // Only values the driver returns as strings, from columns it types as strings, are
            // trimmed, which drops CHAR padding.
            if (v.metaType().id() == QMetaType::QString && rec.field(i).metaType().id() == QMetaType::QString)
                v = v.toString().trimmed();
            row.append(v);
        }
        m_rows.append(row);
    }
    return true;
}

qint64 SingleQuery::scaled(const QString &column, int scale, int row) const
{
    const QVariant v = value(column, row);
    // The value times 10^scale, rounded to the nearest integer with halves away from zero as
    // llround does: 0.125 at scale 2 gives 13. A null gives 0.
    return v.isNull() ? 0 : qint64(std::llround(v.toDouble() * double(pow10(scale))));
}

QVariant SingleQuery::value(const QString &column, int row) const
{
    const int c = m_columns.value(column.toUpper(), -1);
    // An unknown column, or a row out of range, gives an invalid QVariant.
    if (c < 0 || row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.at(row).at(c);
}
