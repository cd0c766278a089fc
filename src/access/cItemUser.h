#pragma once
#include "data/uItemDbBase.h"

// An operator. Name is the display name "surname first-name", kept by the setters; it cannot be
// set directly. Password holds a new password in plain text until it is saved (the database
// keeps only a salted hash, which is never read back into a user); PasswordRepeated is the same
// password typed a second time, which must match it.
class TUser : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(QString FirstName READ FirstName WRITE SetFirstName)
    Q_PROPERTY(QString Surname READ Surname WRITE SetSurname)
    Q_PROPERTY(bool IsEnabled READ IsEnabled WRITE SetIsEnabled)
    Q_PROPERTY(QString Login READ Login WRITE SetLogin)
    Q_PROPERTY(QString Password READ Password WRITE SetPassword)
    Q_PROPERTY(QString PasswordRepeated READ PasswordRepeated WRITE SetPasswordRepeated)
    Q_PROPERTY(QString Name READ Name)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    const QString& FirstName() const { return m_firstName; }
    void SetFirstName(const QString& value);
    const QString& Surname() const { return m_surname; }
    void SetSurname(const QString& value);
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool value) { Assign(m_isEnabled, value); }
    const QString& Login() const { return m_login; }
    void SetLogin(const QString& value);
    const QString& Password() const { return m_password; }
    void SetPassword(const QString& value);
    const QString& PasswordRepeated() const { return m_passwordRepeated; }
    void SetPasswordRepeated(const QString& value);

    void SetName(const QString&) override {} // the display name follows the names
    static QString DisplayName(const QString& surname, const QString& firstName);

    void CopyFrom(const TItemDBBase& source) override;

private:
    void UpdateName();

    QString m_firstName;
    QString m_surname;
    bool m_isEnabled = true;
    QString m_login;
    QString m_password;
    QString m_passwordRepeated;
};

// A light copy of a user for the access-rights window's list of users.
class TUserSimple : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsEnabled READ IsEnabled WRITE SetIsEnabled)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool value) { Assign(m_isEnabled, value); }

    void CopyFrom(const TItemDBBase& source) override;
    static std::unique_ptr<TUserSimple> FromUser(const TUser& user);

private:
    bool m_isEnabled = false;
};
