#pragma once
#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>

#include <vector>

class IDbRow;

// One row of WEIGHTING_SELECT_LIST / WEIGHTING_SEARCH_LIST kept as a plain value: a list of a
// busy period holds a hundred thousand of them.
struct TWeightingListRow {
    int Id = 0;
    int IdAuthor = 0;
    int IdAuthor2 = 0;
    int IdEditor = 0;
    int IdScale = 0;
    int IdWeightingType = 0;
    int IdUnit = 0;
    qint8 WeightingKind = 0;
    bool IsDeleted = false;
    bool IsModified = false;
    QDateTime CreationDate;
    QDateTime CreationDate2; // invalid while there is no second pass
    QDateTime EditDate;
    double ValueGross = 0;
    double ValueTare = 0;
    double ValueNet = 0;
    double ValueReal = 0;
    QString Name; // the weighing's identification (vehicle number)
    QDateTime DeletedDate; // when a deleted weighing was deleted
    int IdDeletedBy = 0;   // and by whom
};

// Reads list rows from a result whose columns are looked up once.
class TWeightingListReader {
public:
    explicit TWeightingListReader(const IDbRow& result);
    TWeightingListRow Read(const IDbRow& row) const;

private:
    int m_id, m_name, m_creationDate, m_idAuthor, m_editDate, m_idEditor, m_creationDate2, m_idAuthor2,
        m_idScale, m_idWeightingType, m_weightingKind, m_valueGross, m_valueTare, m_valueNet, m_valueReal,
        m_idUnit, m_isDeleted, m_isModified, m_deletedDate, m_idDeletedBy;
};

// The weighings list as a read-only table: the columns of the list procedure by name (the
// window shows names for the ids). Rows are values, not objects.
class TWeightingListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn {
        colId,
        colCreationDate,
        colCreationDate2,
        colIdAuthor,
        colIdAuthor2,
        colIdScale,
        colIdWeightingType,
        colWeightingKind,
        colValueGross,
        colValueTare,
        colValueNet,
        colIdUnit,
        colIsDeleted,
        colIsModified,
        colEditDate,
        colName,
        colCount
    };
    static constexpr int IsDeletedRole = Qt::UserRole + 2; // as the item lists' models

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The column names of the list procedure, lower case as the grid binds them.
    static QString FieldName(int column);

    void SetRows(std::vector<TWeightingListRow> rows);
    void Clear() { SetRows({}); }
    const std::vector<TWeightingListRow>& Rows() const { return m_rows; }

private:
    std::vector<TWeightingListRow> m_rows;
};
