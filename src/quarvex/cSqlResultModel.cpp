/*
 * Holds the last result as field names, the rows read so far and an optional page reader. The
 * grid's view asks canFetchMore and fetchMore, which pull further pages through that reader until
 * it answers that no more follow. SetResult replaces everything in one model reset. A final page
 * or StopFetching drops the reader and keeps the rows.
 */
#include "cSqlResultModel.h"

TSqlResultModel::TSqlResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void TSqlResultModel::SetResult(const QStringList& fieldNames, QVector<TRow> rows, TFetchMore more,
                                QVector<bool> numericColumns)
{
    // The whole swap sits inside one reset, so the view never pairs new field names with old rows.
    beginResetModel();
    m_numeric = std::move(numericColumns);
    m_fieldNames = fieldNames;
    m_rows = std::move(rows);
    m_more = std::move(more);
    endResetModel();
}

void TSqlResultModel::Clear()
{
    // Empty names, rows and reader: the grid shows nothing and canFetchMore turns false.
    SetResult({}, {});
}

int TSqlResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TSqlResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fieldNames.size());
}

QVariant TSqlResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_fieldNames.size())
        return {};
    if (role == Qt::TextAlignmentRole) {
        // Columns past the end of m_numeric count as not numeric, so an empty flag list leaves
        // every column left-aligned.
        const bool right = index.column() < m_numeric.size() && m_numeric.at(index.column());
        // A plain int: a meta type first made inside this library would stay registered with Qt
        // after the library is unloaded, pointing into freed code.
        return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_rows.at(index.row()).at(index.column());
}

QVariant TSqlResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_fieldNames.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_fieldNames.at(section);
}

Qt::ItemFlags TSqlResultModel::flags(const QModelIndex& index) const
{
    // Selectable for copying, never editable.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TSqlResultModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && bool(m_more);
}

void TSqlResultModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !m_more)
        return;
    QVector<TRow> page;
    QString error;
    const bool more = m_more(PageRows, page, error);
    // A false answer, whether the end or a failure, drops the reader so the grid stops asking; the
    // rows of this last page are still added below.
    if (!more)
        m_more = {};
    if (!page.isEmpty()) {
        // New indices continue the current ones: with 1000 rows held and a page of 1000, rows 1000
        // to 1999 are inserted.
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size()) - 1);
        m_rows.append(std::move(page));
        endInsertRows();
    }
    // Emitted after the insert, so the rows read before the failure are already in the grid.
    if (!error.isEmpty())
        Q_EMIT FetchFailed(error);
}
