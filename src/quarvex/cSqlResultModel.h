#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The result of the last select of an execution manager, as the console's grid shows it:
// one column per field (named as the statement names it), read-only.
class TSqlResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TRow = QVector<QVariant>;

    explicit TSqlResultModel(QObject* parent = nullptr);

    void SetResult(const QStringList& fieldNames, QVector<TRow> rows);
    void Clear();
    const QStringList& FieldNames() const { return m_fieldNames; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_fieldNames;
    QVector<TRow> m_rows;
};
