#pragma once
#include "helpers/uResultRec.h"

#include <QString>
#include <QVariant>

class TFbTransaction;
class TItemDBBase;
class TProcedureResult;

// Rights the program checks (entries of dictionary 2) and access levels (entries of dictionary 3).
namespace TRights {
constexpr int Settings = 3;
constexpr int Dictionaries = 4;
constexpr int AccessRights = 5;
constexpr int Users = 6;
constexpr int Weighings = 43;
constexpr int Reports = 44;
constexpr int Elements = 45;
constexpr int ElementTypes = 46;
constexpr int WeighingTypes = 47;
} // namespace TRights

namespace TAccessLevels {
constexpr int NoAccess = 7;
constexpr int ReadOnly = 8;
constexpr int OwnRecords = 9;
constexpr int Full = 10;
} // namespace TAccessLevels

// What a manager asks about the logged-in operator: whose id goes into every write, and what
// the operator may open and edit. TManagerAccessGroups answers it for the program.
class IAccessRights {
public:
    virtual ~IAccessRights() = default;
    virtual int CurrentUserId() const = 0;
    virtual int GetAccessLevel(int right) = 0;
    // owner: the record's IdAuthor; null or not above 0 means a record without author.
    virtual bool HasAccess(const QVariant& owner, int right) = 0;
};

// How a write procedure decides whether the acting user may write a row: the kind's right and
// the row's author. Used to tell "no right" from the procedure's other refusals.
struct TWriteGuard {
    int IdUser = 0;
    int Right = 0;
    QVariant Owner;            // the row's stored author
    QString DefaultDeleteText; // the refusal to show for deleting a shipped row (ids 1..300)
};

class TAccessTexts {
public:
    static QString NoAccessToDelete(); // strtxtManagerAccessGroup004
    static QString NoAccessToEdit();   // strtxtManagerAccessGroup006
    static QString SelectToDelete();   // strtxtDeleteMessage001
};

// Whether the user may write a row of that right and owner, as the write procedures decide it.
bool UserCanWrite(TFbTransaction& transaction, int idUser, int right, const QVariant& owner);

// TServiceBase::ApplyWrite, except that a refusal (STATUS -1) caused by a shipped row or by the
// user's level is reported as such instead of with the procedure's usual refusal text.
void ApplyGuardedWrite(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item,
                       TResultRec& result, const QString& refusalText, const TWriteGuard& guard);
