#pragma once

#include <QHash>
#include <QSet>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class ColumnStore;

// The kinds of value a dataset field holds in memory.
//  Integer   int (qint64 for BIGINT columns)
//  Text      QString, cut at the field's size
//  FixedText QString, read from a CHAR column with its padding trimmed
//  Date      QDate; Time QTime; Timestamp QDateTime
//  Decimal   qint64 holding the value times 10^scale (cents for money)
//  Float     double
//  Blob      QByteArray
enum class FieldKind { Integer, Text, FixedText, Date, Time, Timestamp, Decimal, Float, Blob };

struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Text;
    int size = 0;          // characters for texts; 0 = no limit
    int scale = 0;         // decimals of a Decimal field
    bool required = false; // posting without a value fails
    bool key = false;      // part of the key for update mode "key"
    // Update mode "key": the row is also found by this field as it was
    // read, so a write never lands on another row that took the key since.
    bool identifies = false;
    bool written = true;   // false for values the statement computes
    // A BLOB of the update table that the statement does not select: read
    // by the row's key when a caller asks for it (set by open()).
    bool byKey = false;

    static FieldDef integer(const QString &name, bool required = false, bool key = false);
    static FieldDef text(const QString &name, int size, bool required = false);
    static FieldDef fixedText(const QString &name, int size, bool required = false);
    static FieldDef date(const QString &name, bool required = false);
    static FieldDef decimal(const QString &name, int scale = 2, bool required = false);
    static FieldDef blob(const QString &name);
    FieldDef &notWritten() { written = false; return *this; }
    FieldDef &identifying() { identifies = true; return *this; }
};

// Rows of one statement held in memory: browsed, sorted through named
// indexes, edited, and written back to the statement's table in one step.
//
// Writing back finds each row either by its key fields ("key") or by every
// stored non-BLOB field as it was read ("all"), so a row another connection
// changed in the meantime is not found and the apply fails. Pending changes
// survive a failed apply until cancelUpdates().
class ClientDataSet : public QObject
{
    Q_OBJECT

public:
    enum class UpdateMode { WhereKey, WhereAll };
    enum class State { Inactive, Browse, Edit, Insert };
    enum LocateOption { NoLocateOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)
    using Bookmark = qint64;

    explicit ClientDataSet(const QString &name, QObject *parent = nullptr);
    ~ClientDataSet() override;

    // --- set-up -----------------------------------------------------------
    void setConnectionName(const QString &connectionName);
    QString connectionName() const { return m_connectionName; }
    void setUpdateMode(UpdateMode mode) { m_updateMode = mode; }
    UpdateMode updateMode() const { return m_updateMode; }
    // The table changes are written to; taken from the statement's first
    // FROM when empty.
    void setUpdateTable(const QString &table) { m_updateTable = table; }
    QString updateTable() const;

    void setCommandText(const QString &sql);
    QString commandText() const { return m_commandText; }
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const { return m_params.value(name.toUpper()); }
    void clearParams() { m_params.clear(); }

    // Fields declared by the program. A column of the statement that is not
    // declared gets its kind and width from the database. A declared BLOB
    // the statement does not select, of a column of the update table, is a
    // field too when the dataset has key fields: its value is read by the
    // row's key the first time it is asked for, so a listing need not fetch
    // every picture with every row.
    void setFieldDefs(const QList<FieldDef> &defs);
    const QList<FieldDef> &declaredFields() const { return m_declared; }

    // --- open and close ---------------------------------------------------
    // Runs the statement and reads the update table's columns from the
    // catalogue (again at every open). False with lastError() when either
    // fails, or when the table set by setUpdateTable() is not there; a
    // table taken from the statement that is not there leaves the dataset
    // read-only (applying a change to it fails).
    bool open();
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    QString lastError() const { return m_lastError; }
    // Fills an empty dataset of the given fields in memory, without a
    // statement (a scratch list that is never applied).
    void createDataSet(const QList<FieldDef> &fields);

    // --- fields -----------------------------------------------------------
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString &name) const;
    const FieldDef &field(int index) const { return m_fields.at(index); }
    const QList<FieldDef> &fields() const { return m_fields; }

    QVariant value(int field) const;
    QVariant value(const QString &name) const;
    bool isNull(const QString &name) const { return !value(name).isValid() || value(name).isNull(); }
    QString asString(const QString &name) const;
    qint64 asInteger(const QString &name) const;
    // A Decimal field's scaled integer (cents for two decimals); 0 when empty.
    qint64 asScaled(const QString &name) const;
    // Sets a field of the row being edited or inserted; texts are cut at
    // the field's size. Returns false with lastError() outside edit or
    // insert, or for a field the dataset does not have (which also asserts
    // in a debug build: a misspelt name is the program's fault).
    bool setValue(int field, const QVariant &value);
    bool setValue(const QString &name, const QVariant &value);

    // --- navigation -------------------------------------------------------
    int recordCount() const { return int(m_order.size()); }
    bool isEmpty() const { return m_order.empty(); }
    int recNo() const { return m_current; } // 0-based in the walk order, -1 when empty
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();
    bool setRecNo(int recNo);
    bool locate(const QString &fieldName, const QVariant &value, LocateOptions options = NoLocateOptions);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    bool gotoBookmark(Bookmark bookmark);

    // --- indexes ----------------------------------------------------------
    // fields: one or more field names separated by ';'.
    void addIndex(const QString &name, const QString &fields, bool descending = false);
    bool hasIndex(const QString &name) const { return m_indexes.contains(name.toUpper()); }
    void deleteIndex(const QString &name);
    // Empty name: the order the rows were read in.
    bool setIndexName(const QString &name);
    QString indexName() const { return m_indexName; }

    // --- changes ----------------------------------------------------------
    void edit();
    void append();
    void insert() { append(); }
    bool post();   // false when a required field has no value (lastError says which)
    void cancel(); // drops the edit in progress
    void remove(); // deletes the current row
    int changeCount() const;
    // Writes the pending changes in one transaction. Stops at the first
    // error when maxErrors is 0; with a negative maxErrors every change is
    // tried. Returns the number of errors; on any error past maxErrors the
    // transaction is rolled back and the changes stay pending.
    // While a TransactionGuard is active on the connection the changes join
    // its transaction: they are stored when the guard commits, and an error
    // past maxErrors leaves the guard's transaction failed (rolled back by
    // the guard). Rows applied in a transaction that is then rolled back
    // still read as stored: open the dataset again.
    int applyUpdates(int maxErrors = 0);
    // Sets a field of an unchanged row (walk order) to what the database
    // holds because the caller has just written it there: nothing becomes
    // pending and the value reads as stored. False for a row with pending
    // changes, the row being edited, or a field or row out of range.
    bool setStoredValueAt(int row, int field, const QVariant &value);
    QString lastApplyError() const { return m_lastApplyError; }
    // Whether the last apply failed on a row it did not find as read
    // (another connection changed or deleted it since).
    bool lastApplyRowMissing() const { return m_lastApplyRowMissing; }
    void cancelUpdates();
    // The one save convention: post, apply with no tolerated error, cancel
    // the pending changes when that fails. Returns true when stored.
    bool postAndApply();

    // --- display ----------------------------------------------------------
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }
    // Display text of a field through a handler, else a plain rendering.
    using DisplayHandler = std::function<QString(const QVariant &)>;
    void setDisplayHandler(const QString &field, DisplayHandler handler);
    QString displayText(int row, int field) const; // row in walk order
    // How a Decimal field shows when it has no handler of its own: the
    // program sets its one money formatter here (value scaled by 10^scale).
    using DecimalFormatter = std::function<QString(qint64 scaled, int scale)>;
    static void setDecimalFormatter(DecimalFormatter formatter);
    QVariant valueAt(int row, int field) const;    // row in walk order
    // The walk positions of the first row holding the lowest and of the
    // first holding the highest value of a field of numbers, dates or times
    // (-1 when no row has a value), the row being edited by its new values:
    // read from the stored columns, without a value made per row. False for
    // other fields.
    bool extremes(int field, int *lowest, int *highest) const;

signals:
    // The rows shown changed: read them again. Also sent when the display
    // is suspended by disableControls() and when it resumes.
    void dataReset();
    // The values of one row (walk order) changed, the row staying in place.
    void rowChanged(int recNo);
    void currentChanged(int recNo);
    void stateChanged();

private:
    // Per row: how it stands against the database.
    enum RowStatus : quint8 { Unmodified = 0, Modified = 1, Inserted = 2, StatusMask = 3, Deleted = 4 };
    struct Index
    {
        QList<int> fields;
        bool descending = false;
    };
    struct Statement;
    class Writer;
    // What applying a pending change takes.
    enum class ChangePlan { Skip, NothingToWrite, NoKey, Write };

    QVariant fitValue(const QVariant &value, const FieldDef &def) const;
    void buildFields(const QList<FieldDef> &columns);
    void rebuildOrder();
    void sortOrder();
    // Rows a and b compared on one field the way indexes order them, and
    // whether a walks before b in an index: rows of equal keys keep the
    // order they were read in.
    int compareOn(int field, int a, int b) const;
    bool walksBefore(const Index &index, int a, int b) const;
    // Moves row r (at walk position from, or -1 when not in the walk) to
    // its place in the active index; its new walk position.
    int placeRow(int r, int from);
    QVariant cell(int r, int field) const;
    QVariant originalCell(int r, int field) const;
    quint8 statusOf(int r) const { return quint8(m_status[size_t(r)] & StatusMask); }
    bool deletedAt(int r) const { return m_status[size_t(r)] & Deleted; }
    Bookmark idOf(int r) const { return m_idBase + m_ids[size_t(r)]; }
    bool writeBuffer(int r, bool onlyChanged);
    // BLOBs read by key: whether row r has its value of field f yet, and
    // reading it (empty for a row the database does not have yet).
    bool fetched(int r, int f) const;
    void fetchByKey(int r, int f) const;
    void forgetFetched();
    void setCurrent(int recNo);
    void notifyReset();
    int rowOf(int recNo) const { return m_order.at(recNo); }
    // Where row position r stands in the walk (the current row looked at
    // first); -1 when out of it.
    int walkPosition(int r) const;
    int findByBookmark(Bookmark bookmark) const;
    void markChanged(int rowIndex);
    // The steps of applyUpdates(): the statement shape a change needs, its
    // prepared statement, binding and running it, and taking in what was
    // written.
    ChangePlan planChange(int r, QByteArray &shape) const;
    Statement &statementFor(const QByteArray &shape, const QString &table);
    bool bindAndRun(Statement &statement, int r, QString *error);
    void mergeApplied(const std::vector<int> &applied);
    void dropRows(const std::vector<int> &newIndex, int kept);

    QString m_connectionName;
    QString m_commandText;
    QString m_updateTable;
    UpdateMode m_updateMode = UpdateMode::WhereAll;
    QHash<QString, QVariant> m_params;
    QList<FieldDef> m_declared;
    QList<FieldDef> m_fields;
    QHash<QString, int> m_fieldIndex;
    QHash<QString, DisplayHandler> m_displayHandlers;
    QString m_columnsOf;        // the update table whose columns open() read
    bool m_columnsFound = false; // whether the catalogue knows that table

    // The rows: values by column (see columnstore.h), then per row position
    // its bookmark (less m_idBase) and status, and the values as read of the
    // rows changed since.
    std::unique_ptr<ColumnStore> m_store;
    std::vector<quint32> m_ids;
    std::vector<quint8> m_status;
    mutable std::unordered_map<int, QList<QVariant>> m_originals;
    // Per field read by key: a flag per row position once read.
    mutable std::unordered_map<int, std::vector<char>> m_fetched;
    std::vector<char> m_bufferSet; // fields set in the edit buffer
    Bookmark m_idBase = 0;
    size_t m_rowHint = 0;          // rows of the last open: room taken at the next
    std::vector<int> m_order;      // row positions in walk order
    std::vector<int> m_sortSpare;  // the walk's other buffer while sorting
    std::vector<int> m_changeLog;  // row positions, in the order first changed
    QSet<int> m_logged;            // the same positions, for a quick look-up
    QHash<QString, Index> m_indexes;
    QString m_indexName;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    State m_state = State::Inactive;
    QList<QVariant> m_buffer;      // the row being edited or inserted
    int m_editRow = -1;            // row position being edited; -1 when inserting
    Bookmark m_nextId = 1;
    int m_disableCount = 0;
    QString m_lastError;
    QString m_lastApplyError;
    bool m_lastApplyRowMissing = false;
    std::unique_ptr<Writer> m_writer;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ClientDataSet::LocateOptions)

// Runs a statement on a connection with bound parameters and reads its rows
// by column index: the read-only single queries of the data module.
class SingleQuery
{
public:
    SingleQuery(const QString &connectionName, const QString &sql);
    void setSql(const QString &sql) { m_sql = sql; }
    QString sql() const { return m_sql; }
    void setParam(const QString &name, const QVariant &value) { m_params.insert(name.toUpper(), value); }
    // Runs the statement and keeps every row; false on a database error.
    bool open();
    void close() { m_rows.clear(); m_columns.clear(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int rowCount() const { return int(m_rows.size()); }
    QVariant value(const QString &column, int row = 0) const;
    // A NUMERIC column as a scaled integer (cents for two decimals); 0 when empty.
    qint64 scaled(const QString &column, int scale = 2, int row = 0) const;
    QString lastError() const { return m_lastError; }

private:
    QString m_connectionName;
    QString m_sql;
    QHash<QString, QVariant> m_params;
    QHash<QString, int> m_columns;
    QList<QList<QVariant>> m_rows;
    QString m_lastError;
};

