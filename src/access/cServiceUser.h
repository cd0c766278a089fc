#pragma once
#include "cItemUser.h"
#include "helpers/uResultRec.h"

class TConnectionFb;
class TFbTransaction;

// Stored-procedure access for users. Stateless; idUser is the acting user, checked by the
// procedures against right 6. Passwords leave the program only as salted hashes.
class TServiceUser {
public:
    explicit TServiceUser(TConnectionFb* connection) : m_connection(connection) {}

    void LoadUsers(TItemList<TUser>& list) const;
    // Checks user.Login and user.Password; on success fills the user's id, names and enabled
    // flag. Status: the user's id, or -1 unknown login, -2 wrong password, -3 inactive user.
    TResultRec LogIn(TUser& user) const;
    // An empty Password keeps the stored one.
    TResultRec SaveUser(TUser& user, int idUser, TFbTransaction* transaction = nullptr) const;
    // Every modified user in one transaction; on failure Status is the failing user's index.
    TResultRec SaveUsers(TItemList<TUser>& list, int idUser) const;

    // Sets the password of user idTarget (the station set-up sets the administrator's).
    TResultRec SetPassword(int idTarget, const QString& password, int idUser) const;
    // False also when not connected.
    bool HasPassword(int idTarget) const;

    static QString LoginExistsText(); // strtxtServiceUser004

private:
    TConnectionFb* m_connection;
};
