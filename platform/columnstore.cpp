/*
 * Stores dataset rows column by column in malloc-backed buffers, with a null bitmap per column in
 * 64-row words where a set bit means empty. setFields fixes the columns, addRow and reserve grow
 * every column together through growRows and sizeColumn, and setRead or set then fill one cell at
 * a time. Integral kinds share putIntegral, which can widen an INTEGER column from 32 to 64 bits,
 * and texts go through putText into a per-column pool of varint length followed by UTF-8. Readers
 * decode through integral, real, text or value, and keepRows rebuilds every buffer when rows are
 * dropped or moved.
 */
#include "platform/columnstore.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Timestamps are packed as Julian day times this plus ms of the day: day 2 at 1000 ms gives 2 *
// 86400000 + 1000 = 172801000.
constexpr qint64 MsecsPerDay = 86400000;

// 10 to the n by repeated multiplication; n of 0 or less gives 1, and pow10(2) gives 100.
qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// UTF-8 of a UTF-16 text, written at out (room for 3 bytes per unit);
// returns the bytes written.
size_t encodeUtf8(const QChar *in, qsizetype n, char *out)
{
    // A single unit yields at most 3 bytes, and a surrogate pair yields 4 bytes for its 2 units,
    // so 3 bytes per unit always suffice.
    char *o = out;
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = in[i].unicode();
        if (u < 0x80) {
            *o++ = char(u);
            continue;
        }
        if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && in[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(char16_t(u), in[i + 1].unicode());
            ++i;
            *o++ = char(0xF0 | (u >> 18));
            *o++ = char(0x80 | ((u >> 12) & 0x3F));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(u))
            u = 0xFFFD; // a lone half of a pair
        *o++ = char(0xE0 | (u >> 12));
        *o++ = char(0x80 | ((u >> 6) & 0x3F));
        *o++ = char(0x80 | (u & 0x3F));
    }
    return size_t(o - out);
}

// Bytes putVarint takes for n at 7 bits per byte: 127 needs 1, 128 needs 2 and 16384 needs 3.
size_t varintSize(size_t n)
{
    size_t bytes = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++bytes;
    }
    return bytes;
}

// Low 7 bits first, with the high bit set on every byte but the last: 300 is written as 0xAC 0x02.
char *putVarint(char *out, size_t n)
{
    while (n >= 0x80) {
        *out++ = char(0x80 | (n & 0x7F));
        n >>= 7;
    }
    *out++ = char(n);
    return out;
}

// Reverses putVarint, reading until a byte without the high bit; there is no bound check, so in
// must point at a complete varint.
const char *getVarint(const char *in, size_t *n)
{
    size_t v = 0;
    int shift = 0;
    for (;;) {
        const unsigned char b = static_cast<unsigned char>(*in++);
        v |= size_t(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
        shift += 7;
    }
    *n = v;
    return in;
}

} // namespace

// Replaces every column and drops all rows; each column starts narrow, with its kind and decimal
// scale taken from the field.
void ColumnStore::setFields(const QList<FieldDef> &fields)
{
    m_columns.clear();
    m_columns.resize(size_t(fields.size()));
    for (int i = 0; i < fields.size(); ++i)
    {
        m_columns[size_t(i)].kind = fields.at(i).kind;
        m_columns[size_t(i)].scale = fields.at(i).scale;
    }
    m_rows = 0;
    m_capacity = 0;
}

// wide is reset so an INTEGER column starts again in 4 bytes; with capacity at zero, the next
// addRow regrows every buffer.
void ColumnStore::clear()
{
    for (Column &c : m_columns) {
        c.nulls.clear();
        c.narrow.clear();
        c.wideValues.clear();
        c.offsets.clear();
        c.pool.clear();
        c.blobs.clear();
        c.wide = false;
    }
    m_rows = 0;
    m_capacity = 0;
}

bool ColumnStore::isIntegral(int field) const
{
    switch (m_columns[size_t(field)].kind) {
    case FieldKind::Integer: case FieldKind::Decimal: case FieldKind::Date:
    case FieldKind::Time: case FieldKind::Timestamp:
        return true;
    default:
        return false;
    }
}

// Null words added here are all ones, so new rows read as empty, while words already held keep
// their bits. Value buffers are left uninitialised because a row's value is read only after its
// null bit has been cleared. For example, 1024 rows take 16 words. Text pools and blobs grow per
// value and are not sized here.
void ColumnStore::sizeColumn(Column &c, size_t rows)
{
    const size_t words = (rows + 63) / 64;
    const size_t had = c.nulls.size();
    c.nulls.resizeUninitialised(words);
    for (size_t i = had; i < words; ++i)
        c.nulls[i] = ~quint64(0);
    switch (c.kind) {
    case FieldKind::Integer:
        if (c.wide)
            c.wideValues.resizeUninitialised(rows);
        else
            c.narrow.resizeUninitialised(rows);
        break;
    case FieldKind::Date: case FieldKind::Time:
        c.narrow.resizeUninitialised(rows);
        break;
    case FieldKind::Decimal: case FieldKind::Timestamp: case FieldKind::Float:
        c.wideValues.resizeUninitialised(rows);
        break;
    case FieldKind::Text: case FieldKind::FixedText:
        c.offsets.resizeUninitialised(rows);
        break;
    case FieldKind::Blob:
        break;
    }
}

void ColumnStore::growRows(size_t rows)
{
    for (Column &c : m_columns)
        sizeColumn(c, rows);
    m_capacity = rows;
}

void ColumnStore::reserve(size_t rows)
{
    if (rows > m_capacity)
        growRows(rows);
}

void ColumnStore::squeeze()
{
    // Only whole null words are kept: the rows past the end of the last
    // one read as empty when added again.
    for (Column &c : m_columns) {
        // Shrinking to m_rows first lets squeeze below hand back the spare capacity.
        sizeColumn(c, m_rows);
        c.nulls.squeeze();
        c.narrow.squeeze();
        c.wideValues.squeeze();
        c.offsets.squeeze();
        c.pool.squeeze();
    }
    m_capacity = m_rows;
}

// Counts capacity rather than size, plus a flat 32 bytes per blob beyond its data.
size_t ColumnStore::bytes() const
{
    size_t n = 0;
    for (const Column &c : m_columns) {
        n += c.nulls.bytes() + c.narrow.bytes() + c.wideValues.bytes() + c.offsets.bytes() + c.pool.bytes();
        for (const auto &b : c.blobs)
            n += size_t(b.second.size()) + 32;
    }
    return n;
}

void ColumnStore::setNull(Column &c, int row, bool null)
{
    // row >> 6 picks the word and row & 63 the bit, so row 130 is bit 2 of word 2.
    quint64 &word = c.nulls[size_t(row) >> 6];
    const quint64 bit = quint64(1) << (row & 63);
    word = null ? (word | bit) : (word & ~bit);
}

// Copies every narrow value into a 64-bit buffer once; the column then stays wide until clear or
// setFields.
void ColumnStore::widen(Column &c)
{
    if (c.wide)
        return;
    PodBuffer<qint64> wide;
    wide.resize(c.narrow.size());
    for (size_t i = 0; i < c.narrow.size(); ++i)
        wide[i] = c.narrow[i];
    c.wideValues = std::move(wide);
    c.narrow.clear();
    c.wide = true;
}

void ColumnStore::putIntegral(Column &c, int row, qint64 v)
{
    // Only INTEGER columns widen: a value such as 3000000000 is outside qint32, so the column
    // widens before the cast below could cut it.
    if (c.kind == FieldKind::Integer && !c.wide
        && (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()))
        widen(c);
    if (c.holdsNarrow())
        c.narrow[size_t(row)] = qint32(v);
    else
        c.wideValues[size_t(row)] = v;
}

// Offsets are quint32, so a write that would carry the pool past that range fails and leaves both
// the pool and the row's offset unchanged.
bool ColumnStore::putText(Column &c, int row, const char *utf8, size_t n)
{
    const size_t at = c.pool.size();
    const size_t need = varintSize(n) + n;
    if (at + need > std::numeric_limits<quint32>::max())
        return false;
    char *out = putVarint(c.pool.grow(need), n);
    if (n)
        std::memcpy(out, utf8, n);
    c.offsets[size_t(row)] = quint32(at);
    return true;
}

bool ColumnStore::putText(Column &c, int row, const QString &s)
{
    // Encoded straight into the pool: room for the longest encoding first,
    // the unused end given back after.
    const qsizetype units = s.size();
    // 3 bytes per UTF-16 unit bounds the encoded length.
    const size_t most = size_t(units) * 3;
    const size_t at = c.pool.size();
    // The length prefix is sized for the worst case: 50 units reserve 150 bytes with a 2-byte
    // varint, but a 50-byte ASCII text needs a 1-byte length, so the text moves up by one.
    const size_t head = varintSize(most);
    if (at + head + most > std::numeric_limits<quint32>::max())
        return false;
    char *base = c.pool.grow(head + most);
    char scratch[8];
    const size_t n = encodeUtf8(s.constData(), units, base + head);
    // The length goes first; when it takes fewer bytes than reserved for
    // it, the text moves up.
    char *end = putVarint(scratch, n);
    const size_t lenBytes = size_t(end - scratch);
    std::memcpy(base, scratch, lenBytes);
    if (lenBytes != head)
        std::memmove(base + lenBytes, base + head, n);
    // Only the size shrinks to what was written; the capacity stays for the next text.
    c.pool.resize(at + lenBytes + n);
    c.offsets[size_t(row)] = quint32(at);
    return true;
}

bool ColumnStore::setRead(int row, int field, const QVariant &raw)
{
    Column &c = m_columns[size_t(field)];
    if (raw.isNull()) {
        // A null also drops any stored blob, so value() then finds none for the row.
        if (c.kind == FieldKind::Blob)
            c.blobs.erase(row);
        setNull(c, row, true);
        return true;
    }
    // The null bit is cleared before the value is written.
    setNull(c, row, false);
    switch (c.kind) {
    case FieldKind::Integer:
        if (!c.wide && raw.metaType().id() == QMetaType::LongLong)
            widen(c); // a BIGINT column
        putIntegral(c, row, raw.toLongLong());
        return true;
    // For example, with scale 2, 12.34 * 100 comes out as 1233.9999999999998 in double arithmetic,
    // and llround turns it into 1234.
    case FieldKind::Decimal:
        // The driver hands NUMERIC over as a double; rounded to the column's
        // scale it is exact for every amount below 2^53 of the unit.
        putIntegral(c, row, qint64(std::llround(raw.toDouble() * double(pow10(c.scale)))));
        return true;
    case FieldKind::FixedText: {
        const QString s = raw.toString();
        qsizetype n = s.size();
        // CHAR values arrive space padded: "ab  " is stored as "ab", and an all-space value as an
        // empty text, not as a null.
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        return putText(c, row, n == s.size() ? s : s.left(n));
    }
    case FieldKind::Text:
        return putText(c, row, raw.toString());
    // Dates, times, timestamps, floats and blobs take the same path as set().
    default:
        return set(row, field, raw);
    }
}

bool ColumnStore::set(int row, int field, const QVariant &value)
{
    Column &c = m_columns[size_t(field)];
    // An invalid or null QVariant marks the cell empty.
    if (!value.isValid() || value.isNull()) {
        if (c.kind == FieldKind::Blob)
            c.blobs.erase(row);
        setNull(c, row, true);
        return true;
    }
    switch (c.kind) {
    case FieldKind::Integer:
    case FieldKind::Decimal:
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::Timestamp: {
        qint64 v;
        // A value that does not convert, such as an invalid date, is stored as empty rather than
        // rejected.
        if (!integralOf(c.kind, value, &v)) {
            setNull(c, row, true);
            return true;
        }
        putIntegral(c, row, v);
        break;
    }
    case FieldKind::Float: {
        const double d = value.toDouble();
        qint64 bits;
        // The double's bits are kept in the 64-bit buffer, and real() copies them back.
        std::memcpy(&bits, &d, sizeof bits);
        c.wideValues[size_t(row)] = bits;
        break;
    }
    case FieldKind::Text:
    case FieldKind::FixedText:
        // On pool overflow the row's null bit is left as it was.
        if (!putText(c, row, value.toString()))
            return false;
        break;
    case FieldKind::Blob:
        c.blobs[row] = value.toByteArray();
        break;
    }
    // The null bit is cleared only once a value is in place.
    setNull(c, row, false);
    return true;
}

// Dates give Julian days and times ms since midnight; timestamps pack both with MsecsPerDay, so
// one integer orders timestamps the same way as the dates and times they hold. For dates, times
// and timestamps *out is written even when the value is invalid, and the return value is false
// then.
bool ColumnStore::integralOf(FieldKind kind, const QVariant &value, qint64 *out)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Decimal:
        *out = value.toLongLong();
        return true;
    case FieldKind::Date: {
        const QDate d = value.toDate();
        *out = d.toJulianDay();
        return d.isValid();
    }
    case FieldKind::Time: {
        const QTime t = value.toTime();
        *out = t.msecsSinceStartOfDay();
        return t.isValid();
    }
    case FieldKind::Timestamp: {
        const QDateTime dt = value.toDateTime();
        *out = dt.date().toJulianDay() * MsecsPerDay + dt.time().msecsSinceStartOfDay();
        return dt.isValid();
    }
    default:
        return false;
    }
}

namespace {

// The walk of extremes() over one block of values.
template <typename T>
ColumnStore::Extremes extremesOf(const T *values, const quint64 *nulls, const std::vector<int> &order, int skip)
{
    // Results are positions within order, not row numbers. Only a strictly lower or higher value
    // replaces the current one, so ties keep the first: the values 5, 3, 5, 3 in order give lowest
    // 1 and highest 0.
    ColumnStore::Extremes e;
    T lowest{}, highest{};
    const int n = int(order.size());
    for (int at = 0; at < n; ++at) {
        const int r = order[size_t(at)];
        if (((nulls[size_t(r) >> 6] >> (r & 63)) & 1) || r == skip)
            continue;
        const T v = values[size_t(r)];
        if (e.lowest < 0) {
            e.lowest = e.highest = at;
            lowest = highest = v;
        } else if (v < lowest) {
            e.lowest = at;
            lowest = v;
        } else if (v > highest) {
            e.highest = at;
            highest = v;
        }
    }
    return e;
}

} // namespace

ColumnStore::Extremes ColumnStore::extremes(int field, const std::vector<int> &order, int skip) const
{
    // A non-integral field gives -1 for both positions.
    if (!isIntegral(field))
        return {};
    const Column &c = m_columns[size_t(field)];
    return c.holdsNarrow() ? extremesOf(c.narrow.data(), c.nulls.data(), order, skip)
                           : extremesOf(c.wideValues.data(), c.nulls.data(), order, skip);
}

// The value must not be empty; the buffer read is chosen by holdsNarrow, exactly as putIntegral
// wrote it.
qint64 ColumnStore::integral(int row, int field) const
{
    const Column &c = m_columns[size_t(field)];
    return c.holdsNarrow() ? qint64(c.narrow[size_t(row)]) : c.wideValues[size_t(row)];
}

double ColumnStore::real(int row, int field) const
{
    double d;
    const qint64 bits = m_columns[size_t(field)].wideValues[size_t(row)];
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString ColumnStore::text(int row, int field) const
{
    const Column &c = m_columns[size_t(field)];
    size_t n;
    // The offset leads to the varint length, and the UTF-8 bytes follow it.
    const char *p = getVarint(c.pool.data() + c.offsets[size_t(row)], &n);
    if (n == 0)
        return QStringLiteral(""); // empty, not missing
    return QString::fromUtf8(p, qsizetype(n));
}

std::string_view ColumnStore::textUtf8(int row, int field) const
{
    const Column &c = m_columns[size_t(field)];
    size_t n;
    const char *p = getVarint(c.pool.data() + c.offsets[size_t(row)], &n);
    return std::string_view(p, n);
}

QVariant ColumnStore::value(int row, int field) const
{
    if (isNull(row, field))
        return QVariant();
    const Column &c = m_columns[size_t(field)];
    switch (c.kind) {
    case FieldKind::Integer:
        // A narrow INTEGER comes back as int and a wide one as qlonglong; Decimal comes back as
        // the scaled integer, not as a fraction.
        return c.wide ? QVariant(c.wideValues[size_t(row)]) : QVariant(int(c.narrow[size_t(row)]));
    case FieldKind::Decimal:
        return QVariant(c.wideValues[size_t(row)]);
    case FieldKind::Date:
        return QVariant(QDate::fromJulianDay(c.narrow[size_t(row)]));
    case FieldKind::Time:
        return QVariant(QTime::fromMSecsSinceStartOfDay(c.narrow[size_t(row)]));
    case FieldKind::Timestamp: {
        const qint64 v = c.wideValues[size_t(row)];
        // Division and remainder undo integralOf's packing: 172801000 gives day 2 at 1000 ms.
        return QVariant(QDateTime(QDate::fromJulianDay(v / MsecsPerDay),
                                  QTime::fromMSecsSinceStartOfDay(int(v % MsecsPerDay))));
    }
    case FieldKind::Float:
        return QVariant(real(row, field));
    case FieldKind::Text:
    case FieldKind::FixedText:
        return QVariant(text(row, field));
    case FieldKind::Blob: {
        const auto it = c.blobs.find(row);
        return it == c.blobs.end() ? QVariant() : QVariant(it->second);
    }
    }
    return QVariant();
}

// Builds fresh buffers of newCount rows, all empty at first, then copies each old row r whose
// newIndex[r] is not negative to that position. Texts are packed again, so the new pool holds only
// kept rows. Old rows past newIndex's size are dropped, and so are target slots that no row fills,
// which stay empty.
void ColumnStore::keepRows(const std::vector<int> &newIndex, int newCount)
{
    const size_t rows = size_t(newCount);
    for (Column &c : m_columns) {
        PodBuffer<quint64> nulls;
        nulls.resize((rows + 63) / 64, ~quint64(0));
        PodBuffer<qint32> narrow;
        PodBuffer<qint64> wide;
        PodBuffer<quint32> offsets;
        PodBuffer<char> pool;
        std::unordered_map<int, QByteArray> blobs;
        if (c.narrow.size())
            narrow.resize(rows);
        // A wide INTEGER column keeps a wide buffer even when it holds no values, so it stays
        // consistent with wide.
        if (c.wideValues.size() || (c.wide && c.kind == FieldKind::Integer))
            wide.resize(rows);
        const bool textual = c.kind == FieldKind::Text || c.kind == FieldKind::FixedText;
        if (textual)
            offsets.resize(rows);
        for (size_t r = 0; r < newIndex.size() && r < m_rows; ++r) {
            const int to = newIndex[r];
            if (to < 0)
                continue;
            const bool null = (c.nulls[r >> 6] >> (r & 63)) & 1;
            if (!null)
                nulls[size_t(to) >> 6] &= ~(quint64(1) << (to & 63));
            if (c.narrow.size())
                narrow[size_t(to)] = c.narrow[r];
            if (c.wideValues.size())
                wide[size_t(to)] = c.wideValues[r];
            if (textual && !null) {
                size_t n;
                const char *p = getVarint(c.pool.data() + c.offsets[r], &n);
                const size_t at = pool.size();
                char *out = putVarint(pool.grow(varintSize(n) + n), n);
                if (n)
                    std::memcpy(out, p, n);
                offsets[size_t(to)] = quint32(at);
            }
            // Blobs are moved out of the old map, which is replaced below.
            if (c.kind == FieldKind::Blob) {
                const auto it = c.blobs.find(int(r));
                if (it != c.blobs.end())
                    blobs.emplace(to, std::move(it->second));
            }
        }
        c.nulls = std::move(nulls);
        c.narrow = std::move(narrow);
        c.wideValues = std::move(wide);
        c.offsets = std::move(offsets);
        c.pool = std::move(pool);
        c.blobs = std::move(blobs);
    }
    // Capacity now equals the rows, so the next addRow grows every column again.
    m_rows = rows;
    m_capacity = rows;
}
