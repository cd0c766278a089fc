#pragma once
#include "catalogues/uEditableRowsModel.h"
#include "helpers/uItemIdAndName.h"

#include <QList>

class IAccessRights;
class TAccessGroup;
class TItemDBBase;

// Columns of the users grid, in the order of the users' data source (TManagerUsers).
namespace TUserColumns {
enum { Id, Surname, FirstName, IsEnabled, Login, Password, PasswordRepeated, IsModified, IsDeleted, Author };
} // namespace TUserColumns

// Columns of the access-rights window's grids, in the order of TManagerAccessGroups' sources.
namespace TGroupColumns {
enum { Id, Name, IsModified, IsDeleted, Author };
} // namespace TGroupColumns
namespace TMemberColumns {
enum { Id, Name, IsModified, IsDeleted };
} // namespace TMemberColumns
namespace TLevelColumns {
enum { Id, Name, IdStatus, IsModified };
} // namespace TLevelColumns
namespace TSimpleUserColumns {
enum { Id, Name, IsEnabled };
} // namespace TSimpleUserColumns

// What the editors of the access windows accept (the columns' lengths in the database, and the
// users window's password field).
namespace TAccessLengths {
constexpr int Surname = 50;
constexpr int FirstName = 50;
constexpr int Login = 20;
constexpr int Password = 20;
constexpr int GroupName = 100;
} // namespace TAccessLengths

// The users grid: what TEditableRowsModel shows, except the password column, which never gives a
// password back in any role. It shows fixed stars for a user that has one (every stored user,
// a new one once a password was typed) and nothing otherwise; its editor starts empty. An empty
// or blank value leaves the password as it is, so a stored user keeps theirs unless a new one is
// typed.
class TUserRowsModel : public TEditableRowsModel {
    Q_OBJECT
public:
    static QString Mask();

    using TEditableRowsModel::TEditableRowsModel;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
};

// The levels grid: the level column shows the level's name (an entry of dictionary 3) and is
// edited by its id.
class TLevelRowsModel : public TEditableRowsModel {
    Q_OBJECT
public:
    using TEditableRowsModel::TEditableRowsModel;

    void SetLevels(const QList<TItemIdAndName>& levels);
    const QList<TItemIdAndName>& Levels() const { return m_levels; }
    // The name of a level; the number itself for a level the dictionary does not list.
    QString LevelName(int level) const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<TItemIdAndName> m_levels;
};

// Row rules of the access windows. A user or group row may be changed when it is not a shipped
// row and the operator may edit its author's rows under the users (6) or access rights (5)
// right; a group's levels when the group is not one of the two built-in groups and the operator
// may edit that group.
bool UserRowEditable(IAccessRights& access, const TItemDBBase* user);
bool GroupRowEditable(IAccessRights& access, const TItemDBBase* group);
bool GroupLevelsEditable(IAccessRights& access, const TAccessGroup* group);
