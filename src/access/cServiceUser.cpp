/*
 * Reads and writes users through stored procedures and handles the password checks for logging in.
 * Passwords are trimmed, then hashed by TPasswordHash before they reach a write procedure, and
 * they are checked against the stored hash after the read. Reads go through
 * TServiceBase::ReadList. Writes go through TServiceBase::RunWrite, which either joins a caller's
 * transaction or opens its own. SaveUsers runs SaveUser for each modified entry inside one shared
 * transaction. LogIn reads the user row in its own transaction and commits it before it verifies
 * the password.
 */
#include "cServiceUser.h"

#include "data/uAccessRights.h"
#include "data/uDbRow.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "helpers/uExceptionLog.h"
#include "uAccessWrites.h"
#include "uPasswordHash.h"

#include <QUuid>

namespace {
// The service name given to ReadList, RunWrite and LogException, so that logged errors name their
// source.
const QString kService = QStringLiteral("TServiceUser");

// No password typed keeps the stored one (a null PASSW).
std::optional<QString> HashOrKeep(const QString& password)
{
    // Surrounding blanks are never part of a password, which matches how LogIn and SetPassword
    // trim.
    const QString trimmed = password.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return TPasswordHash::Hash(trimmed);
}

// A stored form no typed password matches, verified for a login that does not exist.
const QString& UnknownLoginHash()
{
    // Hashed once per process from a random UUID. A missing login still pays for one full PBKDF2
    // derivation, which keeps its timing close to a wrong password.
    static const QString hash = TPasswordHash::Hash(QUuid::createUuid().toString());
    return hash;
}
} // namespace

QString TServiceUser::LoginExistsText()
{
    //% "User's login %s already exists in database!"
    return qtTrId("strtxtServiceUser004");
}

void TServiceUser::LoadUsers(TItemList<TUser>& list) const
{
    // The list is emptied first, so a read that fails leaves it empty rather than holding stale
    // users.
    list.clear();
    TServiceBase::ReadList(
        m_connection, "USER_SELECT_LIST", {},
        [&](const IDbRow& row) {
            auto user = std::make_unique<TUser>();
            user->LoadFromQuery(row, false);
            user->SetFirstName(row.Value("FIRST_NAME").toString());
            user->SetSurname(row.Value("SURNAME").toString());
            user->SetIsEnabled(row.Value("IS_ENABLED").toInt() == 1);
            user->SetLogin(row.Value("LOGIN").toString());
            // Freshly loaded rows are marked unmodified, so SaveUsers skips them until an editor
            // changes them.
            user->SetIsModified(false);
            list.push_back(std::move(user));
        },
        kService);
}

TResultRec TServiceUser::LogIn(TUser& user) const
{
    TResultRec result;
    if (!TServiceBase::IsConnected(m_connection))
        return result;
    try {
        TFbTransaction transaction(*m_connection, true);
        TFbQuery query(transaction);
        query.PrepareProcedure("USER_SELECT_BY_LOGIN");
        // The login is trimmed the same way SaveUser trims it when storing, so " admin" finds
        // "admin".
        query.SetParam("LOGIN", user.Login().trimmed());
        query.Execute();
        // The procedure is expected to answer with one row even for an unknown login. No row at
        // all counts as a database error, which the catch below logs and reports.
        if (!query.Next())
            throw EDatabaseError(QStringLiteral("USER_SELECT_BY_LOGIN returned no row"));
        const int id = query.Value("NEW_ID").toInt();
        const QString stored = query.Value("PASSW").toString();
        const bool enabled = query.Value("IS_ENABLED").toInt() == 1;
        const QString firstName = query.Value("FIRST_NAME").toString();
        const QString surname = query.Value("SURNAME").toString();
        // Every needed column is copied out before the commit. After that, the password check
        // needs no database.
        transaction.Commit();
        // An unknown login and a wrong password are answered alike, in about the same time: the
        // answer never tells which logins exist.
        const bool known = id > 0;
        const bool verified =
            TPasswordHash::Verify(user.Password().trimmed(), known ? stored : UnknownLoginHash());
        // The enabled flag is checked only after the password matches. So "inactive" (-3) is told
        // only to someone who knows the password, and everyone else gets -2.
        if (!known || !verified) {
            result.Status = -2;
            //% "The login or the password is not correct."
            result.ErrorMessage = qtTrId("strtxtServiceUser005");
        } else if (!enabled) {
            result.Status = -3;
            //% "User is inactive!"
            result.ErrorMessage = qtTrId("strtxtServiceUser003");
        } else {
            // On success Status carries the user's id, which is always greater than 0 here.
            result.Status = id;
            user.SetId(id);
            user.SetFirstName(firstName);
            user.SetSurname(surname);
            user.SetIsEnabled(true);
            user.SetIsModified(false);
            result.Success = true;
        }
    } catch (const std::exception& error) {
        result.ErrorMessage = QString::fromUtf8(error.what());
        LogException(result.ErrorMessage, QStringLiteral("EDatabaseError"), kService);
    }
    return result;
}

TResultRec TServiceUser::SaveUser(TUser& user, int idUser, TFbTransaction* transaction) const
{
    TResultRec result;
    // With a null transaction RunWrite opens its own. SaveUsers passes its shared one instead.
    TServiceBase::RunWrite(m_connection, transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        auto inputs = ItemInputs<TUserWrite>(user, idUser);
        inputs.FirstName = user.FirstName().trimmed();
        inputs.Surname = user.Surname().trimmed();
        inputs.Login = user.Login().trimmed();
        // A deleted user gets no hash, so its Passw stays empty and the stored password is kept.
        if (!user.IsDeleted())
            inputs.Passw = HashOrKeep(user.Password());
        inputs.IsEnabled = user.IsEnabled();
        //% "Default user deleting not possible!"
        const TWriteGuard guard{idUser, TRights::Users, user.IdAuthor(), qtTrId("strtxtManagerUsers001")};
        // The refusal names the login, not the display name.
        ApplyGuardedWrite(inputs.Execute(procedures), t, user, result,
                          TServiceBase::FormatRefusal(LoginExistsText(), user.Login().trimmed()), guard);
    });
    return result;
}

TResultRec TServiceUser::SaveUsers(TItemList<TUser>& list, int idUser) const
{
    TResultRec result;
    // Stays at -1 unless an entry's save fails. This lets a failure that RunWrite reports for
    // other reasons (no connection, database error) leave Status alone.
    int failedIndex = -1;
    QString message;
    const bool ok = TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& t) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Unmodified entries cost no procedure call.
            if (!list[i]->IsModified())
                continue;
            // Each entry reuses the shared transaction t, so all entries are written in that one
            // run.
            const TResultRec one = SaveUser(*list[i], idUser, &t);
            if (!one.Success) {
                failedIndex = int(i);
                // Throwing ends the loop at the first refused entry and hands its message to
                // RunWrite's error handling.
                throw ERefusal(one.ErrorMessage);
            }
            // Only the last non-empty message from the saved entries is kept and reported.
            if (!one.Message.isEmpty())
                message = one.Message;
        }
    });
    if (ok)
        result.Message = message;
    else if (failedIndex >= 0)
        result.Status = failedIndex;
    return result;
}

TResultRec TServiceUser::SetPassword(int idTarget, const QString& password, int idUser) const
{
    TResultRec result;
    // A blank password is refused before any connection is used. SaveUser, by contrast, treats
    // blank as "keep".
    if (password.trimmed().isEmpty()) {
        //% "No password for user!"
        result.ErrorMessage = qtTrId("strtxtManagerUsers005");
        return result;
    }
    TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        TUserPasswordWrite inputs;
        inputs.Id = idTarget;
        inputs.Passw = TPasswordHash::Hash(password.trimmed());
        inputs.IdUser = idUser;
        const TProcedureResult answer = inputs.Execute(procedures);
        // The procedure answers with a status only (2 when the password was set). It is copied to
        // the result before Check can throw.
        result.Status = answer.Status();
        // It only ever updates; any refusal is the user's level.
        answer.Check(TAccessTexts::NoAccessToEdit(), {TProcedureResult::Updated});
    });
    return result;
}

bool TServiceUser::HasPassword(int idTarget) const
{
    // Stays false when not connected or when no row is read. Only a row with HAS_PASSWORD = 1 sets
    // it.
    bool has = false;
    TServiceBase::ReadList(
        m_connection, "USER_HAS_PASSWORD", {{"ID", idTarget}},
        [&](const IDbRow& row) { has = row.Value("HAS_PASSWORD").toInt() == 1; }, kService);
    return has;
}
