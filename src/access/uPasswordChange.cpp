#include "uPasswordChange.h"

#include "cManagerUsers.h"
#include "data/uServiceBase.h"

QString TPasswordChange::ChangedText()
{
    //% "Your password has been changed."
    return qtTrId("strtxtPasswordChange004");
}

TResultRec TPasswordChange::Change(const QString& oldPassword, const QString& newPassword,
                                   const QString& repeated) const
{
    TResultRec result;
    const TUser& current = m_users.CurrentUser();
    if (current.Id() <= 0) {
        result.Status = FieldNone;
        //% "Nobody is logged in."
        result.ErrorMessage = qtTrId("strtxtPasswordChange005");
        return result;
    }
    if (newPassword.trimmed().isEmpty()) {
        result.Status = FieldNew;
        //% "Type the new password!"
        result.ErrorMessage = qtTrId("strtxtPasswordChange002");
        return result;
    }
    if (newPassword.trimmed() != repeated.trimmed()) {
        result.Status = FieldRepeated;
        //% "The new password and its repetition differ!"
        result.ErrorMessage = qtTrId("strtxtPasswordChange003");
        return result;
    }

    // The current password is checked the way the login checks it, on a copy, so the logged-in
    // user stays as it is whatever the answer.
    TUser probe;
    probe.SetLogin(current.Login());
    probe.SetPassword(oldPassword);
    const TResultRec check = m_users.Service().LogIn(probe);
    if (!check.Success || probe.Id() != current.Id()) {
        result.Status = FieldOld;
        if (check.Status == -2 || (check.Success && probe.Id() != current.Id()))
            //% "The current password is incorrect!"
            result.ErrorMessage = qtTrId("strtxtPasswordChange001");
        else
            result.ErrorMessage =
                check.ErrorMessage.isEmpty() ? TServiceBase::NotConnectedText() : check.ErrorMessage;
        return result;
    }

    result = m_users.Service().SetPassword(current.Id(), newPassword, current.Id());
    if (!result.Success) {
        result.Status = FieldNone;
        if (result.ErrorMessage.isEmpty())
            result.ErrorMessage = TServiceBase::NotConnectedText();
        return result;
    }
    result.Status = FieldNone;
    result.Message = ChangedText();
    return result;
}
