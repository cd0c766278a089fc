#pragma once
#include <QByteArray>
#include <QHash>
#include <QVariant>

// One row of a result set as items read it. Column lookups by name are meant to be answered
// from an index the result built once, not searched per row.
class IDbRow {
public:
    virtual ~IDbRow() = default;
    virtual int ColumnIndex(const QByteArray& name) const = 0; // -1 when absent
    virtual QVariant Value(int index) const = 0;               // null QVariant for SQL NULL

    QVariant Value(const QByteArray& name) const
    {
        const int index = ColumnIndex(name);
        return index < 0 ? QVariant() : Value(index);
    }
};

// A row held in memory: column names and values. Serves fixed rows and tests.
class TMemoryRow : public IDbRow {
public:
    void Set(const QByteArray& name, const QVariant& value)
    {
        const auto it = m_index.constFind(name);
        if (it != m_index.constEnd()) {
            m_values[*it] = value;
            return;
        }
        m_index.insert(name, int(m_values.size()));
        m_values.push_back(value);
    }
    int ColumnIndex(const QByteArray& name) const override { return m_index.value(name, -1); }
    QVariant Value(int index) const override
    {
        return index >= 0 && index < m_values.size() ? m_values[index] : QVariant();
    }
    using IDbRow::Value;

private:
    QHash<QByteArray, int> m_index;
    QList<QVariant> m_values;
};
