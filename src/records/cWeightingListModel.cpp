/*
 * Turns database result rows into plain TWeightingListRow values and serves them as a flat
 * read-only table. TWeightingListReader is built once from a result so that each column's index is
 * resolved by name only once. Read then fetches one row's cells by those indexes. SetRows replaces
 * the whole list inside a model reset. data gives raw values per column, with empty variants for
 * unset dates and a missing second author, and FieldName supplies the lower-case names that
 * headerData shows.
 */
#include "cWeightingListModel.h"

#include "data/uDbRow.h"

namespace {
// An invalid date becomes a null QVariant, so the cell is empty rather than holding an invalid
// date-time.
QVariant Stamp(const QDateTime& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}
} // namespace

// Every index is resolved here once by name. Read must then only be given rows whose columns are
// in the same order as in this result.
TWeightingListReader::TWeightingListReader(const IDbRow& result)
    : m_id(result.ColumnIndex("ID")), m_name(result.ColumnIndex("NAME")),
      m_creationDate(result.ColumnIndex("CREATION_DATE")), m_idAuthor(result.ColumnIndex("ID_AUTHOR")),
      m_editDate(result.ColumnIndex("EDIT_DATE")), m_idEditor(result.ColumnIndex("ID_EDITOR")),
      m_creationDate2(result.ColumnIndex("CREATION_DATE_2")), m_idAuthor2(result.ColumnIndex("ID_AUTHOR_2")),
      m_idScale(result.ColumnIndex("ID_SCALE")), m_idWeightingType(result.ColumnIndex("ID_WEIGHTING_TYPE")),
      m_weightingKind(result.ColumnIndex("WEIGHTING_KIND")), m_valueGross(result.ColumnIndex("VALUE_GROSS")),
      m_valueTare(result.ColumnIndex("VALUE_TARE")), m_valueNet(result.ColumnIndex("VALUE_NET")),
      m_valueReal(result.ColumnIndex("VALUE_REAL")), m_idUnit(result.ColumnIndex("ID_UNIT")),
      m_isDeleted(result.ColumnIndex("IS_DELETED")), m_isModified(result.ColumnIndex("IS_MODIFIED")),
      m_deletedDate(result.ColumnIndex("DELETED_DATE")), m_idDeletedBy(result.ColumnIndex("ID_DELETED_BY"))
{
}

TWeightingListRow TWeightingListReader::Read(const IDbRow& row) const
{
    TWeightingListRow r;
    r.Id = row.Value(m_id).toInt();
    r.Name = row.Value(m_name).toString();
    r.CreationDate = row.Value(m_creationDate).toDateTime();
    r.IdAuthor = row.Value(m_idAuthor).toInt();
    r.EditDate = row.Value(m_editDate).toDateTime();
    r.IdEditor = row.Value(m_idEditor).toInt();
    r.CreationDate2 = row.Value(m_creationDate2).toDateTime();
    r.IdAuthor2 = row.Value(m_idAuthor2).toInt();
    r.IdScale = row.Value(m_idScale).toInt();
    r.IdWeightingType = row.Value(m_idWeightingType).toInt();
    // WeightingKind is narrowed to the eight-bit field of the row.
    r.WeightingKind = qint8(row.Value(m_weightingKind).toInt());
    r.ValueGross = row.Value(m_valueGross).toDouble();
    r.ValueTare = row.Value(m_valueTare).toDouble();
    r.ValueNet = row.Value(m_valueNet).toDouble();
    r.ValueReal = row.Value(m_valueReal).toDouble();
    r.IdUnit = row.Value(m_idUnit).toInt();
    // Flags arrive as integers: any non-zero value is true, and a null cell converts to 0, so it
    // reads as false.
    r.IsDeleted = row.Value(m_isDeleted).toInt() != 0;
    r.IsModified = row.Value(m_isModified).toInt() != 0;
    r.DeletedDate = row.Value(m_deletedDate).toDateTime();
    r.IdDeletedBy = row.Value(m_idDeletedBy).toInt();
    return r;
}

// The table is flat, so any valid parent, meaning a cell used as a parent, has no children.
int TWeightingListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TWeightingListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TWeightingListModel::data(const QModelIndex& index, int role) const
{
    // A row at or past the end gives an empty variant instead of reading out of range.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const TWeightingListRow& r = m_rows[size_t(index.row())];
    // IsDeletedRole is answered for any column, before the display and edit roles are checked.
    if (role == IsDeletedRole)
        return r.IsDeleted;
    // Only the display and edit roles carry values. ValueReal, IdEditor, DeletedDate and
    // IdDeletedBy have no column here.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case colId:
        return r.Id;
    case colCreationDate:
        return Stamp(r.CreationDate);
    case colCreationDate2:
        return Stamp(r.CreationDate2);
    case colIdAuthor:
        return r.IdAuthor;
    case colIdAuthor2:
        // A second author of 0 or below is shown empty, just like an unset second date.
        return r.IdAuthor2 > 0 ? QVariant(r.IdAuthor2) : QVariant();
    case colIdScale:
        return r.IdScale;
    case colIdWeightingType:
        return r.IdWeightingType;
    case colWeightingKind:
        // The value is widened to int so the variant holds a plain number rather than a character
        // type.
        return int(r.WeightingKind);
    case colValueGross:
        return r.ValueGross;
    case colValueTare:
        return r.ValueTare;
    case colValueNet:
        return r.ValueNet;
    case colIdUnit:
        return r.IdUnit;
    case colIsDeleted:
        // Flags are given as the integers 0 or 1.
        return int(r.IsDeleted);
    case colIsModified:
        return int(r.IsModified);
    case colEditDate:
        return Stamp(r.EditDate);
    case colName:
        return r.Name;
    default:
        return {};
    }
}

QString TWeightingListModel::FieldName(int column)
{
    // The names must follow TColumn order, one per column; for example, column 7
    // (colWeightingKind) gives "weighting_kind".
    static const char* const kNames[colCount] = {
        "id",          "creation_date", "creation_date_2",   "id_author",
        "id_author_2", "id_scale",      "id_weighting_type", "weighting_kind",
        "value_gross", "value_tare",    "value_net",         "id_unit",
        "is_deleted",  "is_modified",   "edit_date",         "name"};
    // A negative column, or one at colCount or above, gives an empty string.
    return column >= 0 && column < colCount ? QString::fromLatin1(kNames[column]) : QString();
}

QVariant TWeightingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers use the field names; everything else falls back to the base
    // class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return FieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TWeightingListModel::SetRows(std::vector<TWeightingListRow> rows)
{
    // A full reset rather than row insertions: attached views drop every index and read the list
    // again.
    beginResetModel();
    // The passed vector is moved in, so the previous rows are released at this point.
    m_rows = std::move(rows);
    endResetModel();
}
