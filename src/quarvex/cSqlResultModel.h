#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

// The result of the last select of an execution manager, as the console's grid shows it:
// one column per field (named as the statement names it), read-only. A long result arrives in
// pages: the grid asks for the next one when it is scrolled to the end of what it has.
class TSqlResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TRow = QVector<QVariant>;
    // Appends up to `max` further rows to `rows`; false when no more follow — the result's end,
    // or a failure described in `error`.
    using TFetchMore = std::function<bool(int max, QVector<TRow>& rows, QString& error)>;
    static constexpr int PageRows = 1000;

    explicit TSqlResultModel(QObject* parent = nullptr);

    // numericColumns: the columns shown right-aligned (numbers, exact decimals as text included).
    void SetResult(const QStringList& fieldNames, QVector<TRow> rows, TFetchMore more = {},
                   QVector<bool> numericColumns = {});
    void Clear();
    // Keeps the rows read so far; asks for no more (their cursor is gone).
    void StopFetching() { m_more = {}; }
    const QStringList& FieldNames() const { return m_fieldNames; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    // Reading a further page failed; the rows read before stay.
    void FetchFailed(const QString& error);

private:
    QStringList m_fieldNames;
    QVector<TRow> m_rows;
    TFetchMore m_more;
    QVector<bool> m_numeric;
};
