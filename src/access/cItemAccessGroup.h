#pragma once
#include "data/uItemDbBase.h"

// One membership of a user in a group; Name is the member's display name.
class TUserAccessGroup : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdUser READ IdUser WRITE SetIdUser)
    Q_PROPERTY(int IdGroup READ IdGroup WRITE SetIdGroup)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdUser() const { return m_idUser; }
    void SetIdUser(int value) { Assign(m_idUser, value); }
    int IdGroup() const { return m_idGroup; }
    void SetIdGroup(int value) { Assign(m_idGroup, value); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_idUser = 0;
    int m_idGroup = 0;
};

// The level (an entry of dictionary 3) of one group for one right (an entry of dictionary 2);
// Name is the right's name.
class TAccessType : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdStatus READ IdStatus WRITE SetIdStatus)
    Q_PROPERTY(int IdGroup READ IdGroup WRITE SetIdGroup)
    Q_PROPERTY(int IdRight READ IdRight WRITE SetIdRight)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdStatus() const { return m_idStatus; }
    void SetIdStatus(int value) { Assign(m_idStatus, value); }
    int IdGroup() const { return m_idGroup; }
    void SetIdGroup(int value) { Assign(m_idGroup, value); }
    int IdRight() const { return m_idRight; }
    void SetIdRight(int value) { Assign(m_idRight, value); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_idStatus = 0;
    int m_idGroup = 0;
    int m_idRight = 0;
};

// An access group (an entry of dictionary 1) with its members and its level per right.
class TAccessGroup : public TItemDBBase {
    Q_GADGET
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // A group inserted in a save passes its new id to its members and levels.
    void SetId(int value) override;
    TItemList<TUserAccessGroup>& Users() { return m_users; }
    const TItemList<TUserAccessGroup>& Users() const { return m_users; }
    TItemList<TAccessType>& AccessTypes() { return m_accessTypes; }
    const TItemList<TAccessType>& AccessTypes() const { return m_accessTypes; }

    void CopyFrom(const TItemDBBase& source) override;

private:
    TItemList<TUserAccessGroup> m_users;
    TItemList<TAccessType> m_accessTypes;
};
