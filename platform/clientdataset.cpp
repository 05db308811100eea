#include "platform/clientdataset.h"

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

// ---------------------------------------------------------------------------
// FieldDef

FieldDef FieldDef::integer(const QString &name, bool required, bool key)
{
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

bool isEmptyValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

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

QHash<QString, TableColumn> readTableColumns(const QSqlDatabase &db, const QString &table)
{
    QHash<QString, TableColumn> columns;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select trim(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, "
        "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SUB_TYPE "
        "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "where RF.RDB$RELATION_NAME = ?"));
    q.addBindValue(table.toUpper());
    if (!q.exec())
        return columns;
    while (q.next()) {
        TableColumn c;
        const int type = q.value(1).toInt();
        const int scale = -q.value(2).toInt();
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
        columns.insert(q.value(0).toString().trimmed().toUpper(), c);
    }
    return columns;
}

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
    if (def.kind == FieldKind::Decimal)
        return double(v.toLongLong()) / double(pow10(def.scale));
    return v;
}

QString firstFromTable(const QString &sql)
{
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
    QSet<QString> seen;
    while (it.hasNext()) {
        const auto m = it.next();
        const QString spelled = m.captured(0);
        if (seen.contains(spelled))
            continue;
        seen.insert(spelled);
        const auto p = params.constFind(m.captured(1).toUpper());
        if (p != params.cend())
            q.bindValue(spelled, p.value());
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Writer: prepared statements of one dataset, kept across applies.

class ClientDataSet::Writer
{
public:
    explicit Writer(const QString &connection) : m_connection(connection) {}

    QSqlQuery &statement(const QString &sql, bool *ok, QString *error)
    {
        auto it = m_statements.find(sql);
        if (it == m_statements.end()) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            *ok = q.prepare(sql);
            if (!*ok)
                *error = q.lastError().text();
            it = m_statements.insert(sql, q);
        } else {
            *ok = true;
        }
        return it.value();
    }

    QHash<QString, TableColumn> &columns(const QString &table)
    {
        auto it = m_columns.find(table);
        if (it == m_columns.end())
            it = m_columns.insert(table, readTableColumns(QSqlDatabase::database(m_connection, false), table));
        return it.value();
    }

    void clear()
    {
        m_statements.clear();
        m_columns.clear();
    }

    // The driver ties a prepared statement to the transaction it first ran
    // in; one kept past that transaction's end fails with an invalid
    // transaction handle. Statements are kept for one apply only.
    void forgetStatements() { m_statements.clear(); }

private:
    QString m_connection;
    QHash<QString, QSqlQuery> m_statements;
    QHash<QString, QHash<QString, TableColumn>> m_columns;
};

// ---------------------------------------------------------------------------
// ClientDataSet

ClientDataSet::ClientDataSet(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
    setObjectName(name);
}

ClientDataSet::~ClientDataSet() = default;

void ClientDataSet::setConnectionName(const QString &connectionName)
{
    m_connectionName = connectionName;
    m_writer.reset();
}

QString ClientDataSet::updateTable() const
{
    return m_updateTable.isEmpty() ? firstFromTable(m_commandText) : m_updateTable.toUpper();
}

void ClientDataSet::setCommandText(const QString &sql)
{
    m_commandText = sql;
}

void ClientDataSet::setParam(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
}

void ClientDataSet::setFieldDefs(const QList<FieldDef> &defs)
{
    m_declared = defs;
}

QVariant ClientDataSet::convertRead(const QVariant &raw, const FieldDef &def) const
{
    if (raw.isNull())
        return QVariant();
    switch (def.kind) {
    case FieldKind::FixedText: {
        QString s = raw.toString();
        int n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        s.truncate(n);
        return s;
    }
    case FieldKind::Decimal:
        return qint64(std::llround(raw.toDouble() * double(pow10(def.scale))));
    case FieldKind::Integer:
        return raw.metaType().id() == QMetaType::LongLong ? raw : QVariant(raw.toInt());
    default:
        return raw;
    }
}

QVariant ClientDataSet::fitValue(const QVariant &value, const FieldDef &def) const
{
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
    if (isActive())
        close();
    m_lastError.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        m_lastError = QStringLiteral("No open connection");
        return false;
    }
    if (!m_writer)
        m_writer = std::make_unique<Writer>(m_connectionName);

    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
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
    // catalogue, then what the driver says of the column.
    const QSqlRecord rec = q.record();
    const QString table = updateTable();
    const auto &tableColumns = table.isEmpty() ? QHash<QString, TableColumn>() : m_writer->columns(table);
    QList<FieldDef> columns;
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
    // A declared field that is not a column of the table is never written.
    for (FieldDef &def : m_fields) {
        if (!tableColumns.contains(def.name))
            def.written = false;
        if (def.kind == FieldKind::Decimal && def.scale == 0) {
            const auto tc = tableColumns.constFind(def.name);
            def.scale = tc != tableColumns.cend() && tc->scale > 0 ? tc->scale : 2;
        }
    }

    const int n = int(m_fields.size());
    m_rows.clear();
    m_changeLog.clear();
    while (q.next()) {
        Row row;
        row.values.reserve(n);
        for (int i = 0; i < n; ++i)
            row.values.append(convertRead(q.value(i), m_fields.at(i)));
        row.original = row.values;
        row.id = m_nextId++;
        m_rows.push_back(std::move(row));
    }
    m_state = State::Browse;
    rebuildOrder();
    setCurrent(m_order.empty() ? -1 : 0);
    notifyReset();
    emit stateChanged();
    return true;
}

void ClientDataSet::createDataSet(const QList<FieldDef> &fields)
{
    close();
    m_declared = fields;
    buildFields(fields);
    for (FieldDef &def : m_fields)
        def.written = false;
    m_state = State::Browse;
    rebuildOrder();
    setCurrent(-1);
    notifyReset();
    emit stateChanged();
}

void ClientDataSet::close()
{
    const bool wasActive = isActive();
    m_rows.clear();
    m_order.clear();
    m_changeLog.clear();
    m_buffer.clear();
    m_editRow = -1;
    m_current = -1;
    m_bof = m_eof = true;
    m_state = State::Inactive;
    m_indexes.clear();
    m_indexName.clear();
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
    if (field < 0 || field >= fieldCount())
        return QVariant();
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.value(field);
    if (m_current < 0)
        return QVariant();
    return m_rows[rowOf(m_current)].values.value(field);
}

QVariant ClientDataSet::value(const QString &name) const
{
    return value(fieldIndex(name));
}

QString ClientDataSet::asString(const QString &name) const
{
    const QVariant v = value(name);
    return isEmptyValue(v) ? QString() : v.toString();
}

qint64 ClientDataSet::asInteger(const QString &name) const
{
    return value(name).toLongLong();
}

qint64 ClientDataSet::asScaled(const QString &name) const
{
    return value(name).toLongLong();
}

bool ClientDataSet::setValue(int field, const QVariant &value)
{
    if ((m_state != State::Edit && m_state != State::Insert) || field < 0 || field >= fieldCount())
        return false;
    m_buffer[field] = fitValue(value, m_fields.at(field));
    return true;
}

bool ClientDataSet::setValue(const QString &name, const QVariant &value)
{
    return setValue(fieldIndex(name), value);
}

// --- navigation -------------------------------------------------------------

void ClientDataSet::setCurrent(int recNo)
{
    m_current = recNo;
    m_bof = recNo <= 0;
    m_eof = recNo < 0 || recNo >= int(m_order.size()) - 1;
    if (m_order.empty())
        m_bof = m_eof = true;
    if (!controlsDisabled())
        emit currentChanged(m_current);
}

void ClientDataSet::first()
{
    setCurrent(m_order.empty() ? -1 : 0);
}

void ClientDataSet::last()
{
    setCurrent(int(m_order.size()) - 1);
}

void ClientDataSet::next()
{
    if (m_order.empty() || m_current >= int(m_order.size()) - 1) {
        m_eof = true;
        return;
    }
    setCurrent(m_current + 1);
    m_eof = false;
}

void ClientDataSet::prior()
{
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
    m_bof = m_eof = false;
    return true;
}

bool ClientDataSet::locate(const QString &fieldName, const QVariant &value, LocateOptions options)
{
    const int f = fieldIndex(fieldName);
    if (f < 0)
        return false;
    const FieldDef &def = m_fields.at(f);
    const bool textual = def.kind == FieldKind::Text || def.kind == FieldKind::FixedText;
    const QVariant wanted = textual ? QVariant(value.toString()) : fitValue(value, def);
    const Qt::CaseSensitivity cs = options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < int(m_order.size()); ++i) {
        const QVariant &v = m_rows[m_order[i]].values.at(f);
        bool match;
        if (textual) {
            const QString s = isEmptyValue(v) ? QString() : v.toString();
            match = options.testFlag(PartialKey) ? s.startsWith(wanted.toString(), cs)
                                                 : s.compare(wanted.toString(), cs) == 0;
        } else {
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
    return m_current < 0 ? 0 : m_rows[rowOf(m_current)].id;
}

int ClientDataSet::findByBookmark(Bookmark bookmark) const
{
    for (int i = 0; i < int(m_order.size()); ++i)
        if (m_rows[m_order[i]].id == bookmark)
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
    for (const QString &f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = fieldIndex(f.trimmed());
        if (i >= 0)
            idx.fields.append(i);
    }
    m_indexes.insert(name.toUpper(), idx);
}

void ClientDataSet::deleteIndex(const QString &name)
{
    m_indexes.remove(name.toUpper());
    if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
        setIndexName(QString());
}

bool ClientDataSet::setIndexName(const QString &name)
{
    if (!name.isEmpty() && !m_indexes.contains(name.toUpper()))
        return false;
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
    m_order.clear();
    m_order.reserve(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (!m_rows[i].deleted)
            m_order.push_back(i);
    sortOrder();
}

void ClientDataSet::sortOrder()
{
    if (m_indexName.isEmpty())
        return;
    const Index idx = m_indexes.value(m_indexName.toUpper());
    if (idx.fields.isEmpty())
        return;
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        for (int f : idx.fields) {
            int c = compareValues(m_rows[a].values.at(f), m_rows[b].values.at(f), m_fields.at(f).kind);
            if (c != 0)
                return idx.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

// --- changes ----------------------------------------------------------------

void ClientDataSet::edit()
{
    if (m_state != State::Browse || m_current < 0)
        return;
    m_editRow = rowOf(m_current);
    m_buffer = m_rows[m_editRow].values;
    m_state = State::Edit;
    emit stateChanged();
}

void ClientDataSet::append()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    if (m_state != State::Browse)
        return;
    m_editRow = -1;
    m_buffer.clear();
    for (int i = 0; i < fieldCount(); ++i)
        m_buffer.append(QVariant());
    m_state = State::Insert;
    emit stateChanged();
}

void ClientDataSet::markChanged(int rowIndex)
{
    const Bookmark id = m_rows[rowIndex].id;
    if (std::find(m_changeLog.begin(), m_changeLog.end(), int(id)) == m_changeLog.end())
        m_changeLog.push_back(int(id));
}

bool ClientDataSet::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return true;
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_fields.at(i).required && isEmptyValue(m_buffer.at(i))) {
            m_lastError = QStringLiteral("Field '%1' must have a value").arg(m_fields.at(i).name);
            return false;
        }
    }
    Bookmark id;
    if (m_state == State::Edit) {
        Row &row = m_rows[m_editRow];
        if (row.values != m_buffer) {
            row.values = m_buffer;
            if (row.status == Row::Unmodified)
                row.status = Row::Modified;
            markChanged(m_editRow);
        }
        id = row.id;
    } else {
        Row row;
        row.values = m_buffer;
        row.status = Row::Inserted;
        row.id = m_nextId++;
        id = row.id;
        m_rows.push_back(std::move(row));
        markChanged(int(m_rows.size()) - 1);
    }
    m_buffer.clear();
    m_editRow = -1;
    m_state = State::Browse;
    rebuildOrder();
    const int at = findByBookmark(id);
    setCurrent(at);
    m_bof = m_eof = false;
    notifyReset();
    emit stateChanged();
    return true;
}

void ClientDataSet::cancel()
{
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
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    if (m_current < 0)
        return;
    const int r = rowOf(m_current);
    m_rows[r].deleted = true;
    markChanged(r);
    const int at = m_current;
    rebuildOrder();
    setCurrent(m_order.empty() ? -1 : std::min(at, int(m_order.size()) - 1));
    notifyReset();
}

int ClientDataSet::changeCount() const
{
    int n = 0;
    for (const Row &r : m_rows)
        if ((r.deleted && r.status != Row::Inserted) || (!r.deleted && r.status != Row::Unmodified))
            ++n;
    return n;
}

int ClientDataSet::applyUpdates(int maxErrors)
{
    m_lastApplyError.clear();
    if (m_state == State::Edit || m_state == State::Insert) {
        if (!post()) {
            m_lastApplyError = m_lastError;
            return 1;
        }
    }
    if (changeCount() == 0) {
        m_changeLog.clear();
        return 0;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString table = updateTable();
    if (!db.isOpen() || table.isEmpty()) {
        m_lastApplyError = QStringLiteral("No table to write the changes to");
        return 1;
    }
    if (!m_writer)
        m_writer = std::make_unique<Writer>(m_connectionName);

    QHash<Bookmark, int> position;
    for (int i = 0; i < int(m_rows.size()); ++i)
        position.insert(m_rows[i].id, i);

    m_writer->forgetStatements();
    const bool ownTransaction = db.transaction();
    int errors = 0;
    std::vector<int> applied;
    QStringList messages;

    auto whereClause = [&](const Row &row, QString *sql, QList<QVariant> *binds) {
        QStringList parts;
        for (int i = 0; i < fieldCount(); ++i) {
            const FieldDef &def = m_fields.at(i);
            if (!def.written || def.kind == FieldKind::Blob)
                continue;
            if (m_updateMode == UpdateMode::WhereKey && !def.key)
                continue;
            const QVariant &v = row.original.at(i);
            if (isEmptyValue(v)) {
                parts << def.name + QStringLiteral(" IS NULL");
            } else {
                parts << def.name + QStringLiteral(" = ?");
                binds->append(bindable(v, def));
            }
        }
        *sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
        return !parts.isEmpty();
    };

    for (int id : m_changeLog) {
        const auto p = position.constFind(id);
        if (p == position.cend())
            continue;
        const int ri = p.value();
        const Row &row = m_rows[ri];
        QString sql;
        QList<QVariant> binds;
        bool expectOneRow = true;
        if (row.deleted) {
            if (row.status == Row::Inserted) {
                applied.push_back(ri);
                continue;
            }
            sql = QStringLiteral("DELETE FROM ") + table;
            if (!whereClause(row, &sql, &binds)) {
                ++errors;
                messages << QStringLiteral("No key to find the row by");
                if (maxErrors >= 0 && errors > maxErrors)
                    break;
                continue;
            }
        } else if (row.status == Row::Inserted) {
            QStringList cols, marks;
            for (int i = 0; i < fieldCount(); ++i) {
                const FieldDef &def = m_fields.at(i);
                if (!def.written || isEmptyValue(row.values.at(i)))
                    continue;
                cols << def.name;
                marks << QStringLiteral("?");
                binds.append(bindable(row.values.at(i), def));
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
            expectOneRow = false;
        } else if (row.status == Row::Modified) {
            QStringList sets;
            for (int i = 0; i < fieldCount(); ++i) {
                const FieldDef &def = m_fields.at(i);
                if (!def.written)
                    continue;
                const QVariant &a = row.values.at(i), &b = row.original.at(i);
                const bool same = isEmptyValue(a) ? isEmptyValue(b)
                                                  : (!isEmptyValue(b) && a == b);
                if (same)
                    continue;
                sets << def.name + QStringLiteral(" = ?");
                binds.append(bindable(a, def));
            }
            if (sets.isEmpty()) {
                applied.push_back(ri);
                continue;
            }
            sql = QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QLatin1Char(',')));
            if (!whereClause(row, &sql, &binds)) {
                ++errors;
                messages << QStringLiteral("No key to find the row by");
                if (maxErrors >= 0 && errors > maxErrors)
                    break;
                continue;
            }
        } else {
            continue;
        }

        bool ok = false;
        QString error;
        QSqlQuery &q = m_writer->statement(sql, &ok, &error);
        if (ok) {
            for (int i = 0; i < binds.size(); ++i)
                q.bindValue(i, binds.at(i));
            ok = q.exec();
            if (!ok)
                error = q.lastError().text();
            else if (expectOneRow && q.numRowsAffected() != 1) {
                ok = false;
                error = QStringLiteral("Record not found or changed by another user");
            }
            q.finish();
        }
        if (ok) {
            applied.push_back(ri);
        } else {
            ++errors;
            messages << error.trimmed();
            if (maxErrors >= 0 && errors > maxErrors)
                break;
        }
    }

    const bool failed = maxErrors >= 0 && errors > maxErrors;
    if (failed) {
        if (ownTransaction)
            db.rollback();
        m_lastApplyError = messages.join(QLatin1Char('\n'));
        return errors;
    }
    if (ownTransaction && !db.commit()) {
        db.rollback();
        m_lastApplyError = db.lastError().text();
        return errors + 1;
    }
    m_lastApplyError = messages.join(QLatin1Char('\n'));

    // Merge what was written: it becomes the rows as read.
    std::vector<bool> done(m_rows.size(), false);
    for (int ri : applied)
        done[ri] = true;
    std::vector<int> keepLog;
    for (int id : m_changeLog) {
        const auto p = position.constFind(id);
        if (p != position.cend() && !done[p.value()])
            keepLog.push_back(id);
    }
    const Bookmark currentId = bookmark();
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i) {
        Row &r = m_rows[i];
        if (done[i]) {
            if (r.deleted)
                continue;
            r.original = r.values;
            r.status = Row::Unmodified;
        }
        rows.push_back(std::move(r));
    }
    m_rows = std::move(rows);
    m_changeLog = std::move(keepLog);
    rebuildOrder();
    const int at = findByBookmark(currentId);
    setCurrent(at >= 0 ? at : (m_order.empty() ? -1 : 0));
    return errors;
}

void ClientDataSet::cancelUpdates()
{
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    const Bookmark currentId = bookmark();
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (Row &r : m_rows) {
        if (r.status == Row::Inserted)
            continue;
        r.values = r.original;
        r.deleted = false;
        r.status = Row::Unmodified;
        rows.push_back(std::move(r));
    }
    m_rows = std::move(rows);
    m_changeLog.clear();
    rebuildOrder();
    const int at = findByBookmark(currentId);
    setCurrent(at >= 0 ? at : (m_order.empty() ? -1 : 0));
    notifyReset();
}

bool ClientDataSet::postAndApply()
{
    if (!post()) {
        m_lastApplyError = m_lastError;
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
    ++m_disableCount;
}

void ClientDataSet::enableControls()
{
    if (m_disableCount > 0 && --m_disableCount == 0) {
        m_pendingReset = false;
        emit dataReset();
        emit currentChanged(m_current);
    }
}

void ClientDataSet::notifyReset()
{
    if (controlsDisabled()) {
        m_pendingReset = true;
        return;
    }
    emit dataReset();
}

void ClientDataSet::setDisplayHandler(const QString &field, DisplayHandler handler)
{
    m_displayHandlers.insert(field.toUpper(), std::move(handler));
}

QVariant ClientDataSet::valueAt(int row, int field) const
{
    if (row < 0 || row >= int(m_order.size()) || field < 0 || field >= fieldCount())
        return QVariant();
    if ((m_state == State::Edit && m_order[row] == m_editRow))
        return m_buffer.value(field);
    return m_rows[m_order[row]].values.at(field);
}

QString ClientDataSet::displayText(int row, int field) const
{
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
    return v.isNull() ? 0 : qint64(std::llround(v.toDouble() * double(pow10(scale))));
}

QVariant SingleQuery::value(const QString &column, int row) const
{
    const int c = m_columns.value(column.toUpper(), -1);
    if (c < 0 || row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.at(row).at(c);
}
