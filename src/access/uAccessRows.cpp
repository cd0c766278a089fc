/*
 * Row models and row rules for the users and access-rights windows. TUserRowsModel intercepts only
 * the two password columns. It masks their display, empties their editor, and ignores blank edits.
 * Every other column and role goes to TEditableRowsModel. TLevelRowsModel swaps a level id for its
 * name from the list given to SetLevels. The three free functions decide which rows can be edited,
 * combining shipped-row checks with the operator's access for the row's author.
 */
#include "uAccessRows.h"

#include "cItemAccessGroup.h"
#include "data/cItemListModel.h"
#include "data/uAccessRights.h"
#include "data/uItemDbBase.h"
#include "helpers/uHelpFunctions.h"

namespace {
// Built-in groups whose levels are not edited in the window.
constexpr int AdministratorsGroup = 1;
// Its levels are locked just like the administrators' group.
constexpr int SecondBuiltInGroup = 2;
} // namespace

QString TUserRowsModel::Mask()
{
    // Always eight stars, whatever the password's length, so the length is never shown.
    return QStringLiteral("********");
}

namespace {
bool IsPasswordColumn(const QModelIndex& index)
{
    // An invalid index counts as "not a password column", so it falls through to the base model.
    return index.isValid() &&
           (index.column() == TUserColumns::Password || index.column() == TUserColumns::PasswordRepeated);
}
} // namespace

QVariant TUserRowsModel::data(const QModelIndex& index, int role) const
{
    if (!IsPasswordColumn(index))
        return TEditableRowsModel::data(index, role);
    switch (role) {
    case Qt::DisplayRole: {
        // A stored user has a password (its hash is not shown); its repetition is only typed.
        const int id = TEditableRowsModel::data(index, TItemListModelBase::ItemRole).toInt();
        // A password typed but not yet saved lives in the row's edit data. This checks whether
        // that value is non-blank.
        const bool typed = !TEditableRowsModel::data(index, Qt::EditRole).toString().trimmed().isEmpty();
        // The stored case covers only the Password column: a saved user (id 1 or more) gets stars
        // there and a blank repetition. A new row (id 0) shows stars in either column only once
        // something has been typed into that column.
        const bool stored = id > 0 && index.column() == TUserColumns::Password;
        return stored || typed ? Mask() : QString();
    }
    case Qt::EditRole:
        // The editor always opens empty, so the stored value never reaches the edit widget.
        return QString();
    // Only the roles that carry no text of the cell are passed on.
    case Qt::ForegroundRole:
    case Qt::FontRole:
    case TItemListModelBase::ItemRole:
    case TItemListModelBase::IsDeletedRole:
        return TEditableRowsModel::data(index, role);
    default:
        // Tool tips, status text and any other role come back empty, so no text from a password
        // cell can leak.
        return {};
    }
}

bool TUserRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (IsPasswordColumn(index) && role == Qt::EditRole && value.toString().trimmed().isEmpty())
        return IsRowEditable(mapToSource(index).row());
    return TEditableRowsModel::setData(index, value, role);
}

void TLevelRowsModel::SetLevels(const QList<TItemIdAndName>& levels)
{
    m_levels = levels;
    // Only the level column depends on the list, so only that column is repainted. An empty model
    // emits nothing, which avoids the invalid range (0, -1).
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, TLevelColumns::IdStatus), index(rowCount() - 1, TLevelColumns::IdStatus));
}

QString TLevelRowsModel::LevelName(int level) const
{
    for (const TItemIdAndName& entry : m_levels)
        if (entry.Id == level)
            return entry.Name;
    // A level missing from the list, for example 7, is shown as "7".
    return QString::number(level);
}

QVariant TLevelRowsModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.column() == TLevelColumns::IdStatus && role == Qt::DisplayRole)
        return LevelName(TEditableRowsModel::data(index, Qt::EditRole).toInt());
    return TEditableRowsModel::data(index, role);
}

bool UserRowEditable(IAccessRights& access, const TItemDBBase* user)
{
    // A null item, a shipped row (its id is not deletable), or missing users right 6 on the row's
    // author each make the row read-only.
    return user && THelpFunctions::IsDeletableId(user->Id()) &&
           access.HasAccess(user->IdAuthor(), TRights::Users);
}

bool GroupRowEditable(IAccessRights& access, const TItemDBBase* group)
{
    return group && THelpFunctions::IsDeletableId(group->Id()) &&
           access.HasAccess(group->IdAuthor(), TRights::AccessRights);
}

bool GroupLevelsEditable(IAccessRights& access, const TAccessGroup* group)
{
    // Groups 1 and 2 are excluded by id alone. Any other group needs access-rights right 5 on its
    // author, and unlike GroupRowEditable there is no deletable-id check.
    return group && group->Id() != AdministratorsGroup && group->Id() != SecondBuiltInGroup &&
           access.HasAccess(group->IdAuthor(), TRights::AccessRights);
}
