#pragma once

#include "platform/clientdataset.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

// A growable block of plain values kept with malloc/realloc: growing a large
// block moves its pages instead of copying them, and the block is trimmed
// to its size once a statement has been read.
template <typename T>
class PodBuffer
{
public:
    PodBuffer() = default;
    PodBuffer(const PodBuffer &) = delete;
    PodBuffer &operator=(const PodBuffer &) = delete;
    PodBuffer(PodBuffer &&other) noexcept { swap(other); }
    PodBuffer &operator=(PodBuffer &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PodBuffer() { std::free(m_data); }

    void swap(PodBuffer &other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    size_t size() const { return m_size; }
    size_t capacity() const { return m_capacity; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](size_t i) { return m_data[i]; }
    const T &operator[](size_t i) const { return m_data[i]; }

    void reserve(size_t n)
    {
        if (n > m_capacity)
            reallocate(n);
    }
    void resize(size_t n, T fill = T())
    {
        if (n > m_capacity)
            reallocate(std::max(n, m_capacity + m_capacity / 2 + 16));
        for (size_t i = m_size; i < n; ++i)
            m_data[i] = fill;
        m_size = n;
    }
    void push_back(T v)
    {
        if (m_size == m_capacity)
            reallocate(m_capacity + m_capacity / 2 + 16);
        m_data[m_size++] = v;
    }
    T *grow(size_t n) // n more values, uninitialised
    {
        if (m_size + n > m_capacity)
            reallocate(std::max(m_size + n, m_capacity + m_capacity / 2 + 16));
        T *at = m_data + m_size;
        m_size += n;
        return at;
    }
    void resizeUninitialised(size_t n)
    {
        if (n > m_capacity)
            reallocate(n);
        m_size = n;
    }
    void clear()
    {
        std::free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }
    void squeeze()
    {
        if (m_capacity > m_size)
            reallocate(m_size);
    }
    size_t bytes() const { return m_capacity * sizeof(T); }

private:
    void reallocate(size_t n);

    T *m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// The values of a dataset's rows, one column per field, each of its own
// width: integers of INTEGER columns and dates in 4 bytes, BIGINTs,
// decimals (scaled) and timestamps in 8, texts as UTF-8 in one pool per
// column behind a 4-byte offset, BLOBs apart (only the rows that have one).
// Empty values are a bit per row and field.
class ColumnStore
{
public:
    void setFields(const QList<FieldDef> &fields);
    void clear();    // drops every row, keeps the fields
    void reserve(size_t rows);
    void squeeze();  // gives back what reserve() took beyond the rows
    int rowCount() const { return int(m_rows); }
    int fieldCount() const { return int(m_columns.size()); }

    // A row of empty values at the end; its position.
    int addRow()
    {
        if (m_rows == m_capacity)
            growRows(std::max<size_t>(1024, m_capacity + m_capacity / 2));
        return int(m_rows++);
    }
    // A value as the driver hands it over (CHAR padding trimmed, decimals
    // scaled). False when a text pool outgrows its 4 GiB.
    bool setRead(int row, int field, const QVariant &raw);
    // A value already fitted to its field (see ClientDataSet::setValue).
    bool set(int row, int field, const QVariant &value);

    bool isNull(int row, int field) const
    {
        const Column &c = m_columns[size_t(field)];
        return (c.nulls[size_t(row) >> 6] >> (row & 63)) & 1;
    }
    QVariant value(int row, int field) const;
    // Typed reads of a non-empty value: integers, decimals (scaled), dates
    // (Julian day), times (ms of the day) and timestamps as one ordered
    // integer; floats; texts.
    qint64 integral(int row, int field) const;
    double real(int row, int field) const;
    QString text(int row, int field) const;
    // The same text as stored, UTF-8, valid until the column changes.
    std::string_view textUtf8(int row, int field) const;
    bool isIntegral(int field) const;
    FieldKind kind(int field) const { return m_columns[size_t(field)].kind; }
    // A value of an integral kind as integral() gives it back; false for an
    // empty value (or one that is not of the kind).
    static bool integralOf(FieldKind kind, const QVariant &value, qint64 *out);

    // Where in order (row positions) the first lowest and the first
    // highest non-empty value of an integral field stand; -1 when no row
    // has one. The row position skip, when not negative, is left out.
    struct Extremes
    {
        int lowest = -1;
        int highest = -1;
    };
    Extremes extremes(int field, const std::vector<int> &order, int skip = -1) const;

    // Keeps the rows whose newIndex is not negative, at that position.
    void keepRows(const std::vector<int> &newIndex, int newCount);

    // Bytes held for the rows (capacity included).
    size_t bytes() const;

private:
    struct Column
    {
        FieldKind kind = FieldKind::Text;
        bool wide = false;                  // integers: 8 bytes instead of 4
        int scale = 0;                      // decimals
        PodBuffer<quint64> nulls;           // a bit per row
        PodBuffer<qint32> narrow;           // integers, dates, times
        PodBuffer<qint64> wideValues;       // BIGINTs, decimals, timestamps, floats (bits)
        PodBuffer<quint32> offsets;         // texts: where in the pool
        PodBuffer<char> pool;               // texts: length (varint) then UTF-8
        std::unordered_map<int, QByteArray> blobs;
        // Whether an integral kind's values are kept in narrow.
        bool holdsNarrow() const
        {
            return (kind == FieldKind::Integer && !wide) || kind == FieldKind::Date || kind == FieldKind::Time;
        }
    };
    void setNull(Column &c, int row, bool null);
    bool putText(Column &c, int row, const QString &s);
    bool putText(Column &c, int row, const char *utf8, size_t n);
    void putIntegral(Column &c, int row, qint64 v);
    void widen(Column &c);
    // Room for rows rows in every column; new rows read as empty.
    void growRows(size_t rows);
    void sizeColumn(Column &c, size_t rows);

    std::vector<Column> m_columns;
    size_t m_rows = 0;
    size_t m_capacity = 0; // rows every column has room for
};

template <typename T>
void PodBuffer<T>::reallocate(size_t n)
{
    if (n == 0) {
        std::free(m_data);
        m_data = nullptr;
        m_capacity = 0;
        return;
    }
    void *p = std::realloc(m_data, n * sizeof(T));
    if (!p)
        throw std::bad_alloc();
    m_data = static_cast<T *>(p);
    m_capacity = n;
}
