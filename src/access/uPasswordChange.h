#pragma once
#include "helpers/uResultRec.h"

#include <QString>

class TManagerUsers;

// The logged-in user changes their own password: the current one is checked against the stored
// hash, the new one is typed twice and stored hashed by the users service. Blanks around a
// password are not part of it, as at the login.
class TPasswordChange {
public:
    // Which field the operator has to mend after a refusal (Status of the result).
    enum TField { FieldNone = 0, FieldOld = 1, FieldNew = 2, FieldRepeated = 3 };

    explicit TPasswordChange(TManagerUsers& users) : m_users(users) {}

    // Success, or ErrorMessage with the reason and Status the field to mend. Nothing is stored
    // unless every check passed.
    TResultRec Change(const QString& oldPassword, const QString& newPassword, const QString& repeated) const;

    static QString ChangedText(); // told after a successful change

private:
    TManagerUsers& m_users;
};
