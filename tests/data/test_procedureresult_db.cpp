// The one reading of a write procedure's answer (STATUS, NEW_ID) and its turning into success or
// an error, on real procedures of a database made from db/.
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uFbClient.h"
#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The user ID bound as ID_USER in every write here.
constexpr int kAdmin = 1;

// What the outcome of a read or a check was.
struct TOutcome {
    // Passed is the default, so return {} means the call ran without throwing.
    enum TKind { Passed, Refusal, Fault } Kind = Passed;
    QString Text;
};

// ERefusal is caught first, so a refusal is counted as such even if it is a kind of
// EDatabaseError; any other exception leaves Outcome and fails the test.
template <class F> TOutcome Outcome(F&& call)
{
    try {
        call();
        return {};
    } catch (const ERefusal& e) {
        return {TOutcome::Refusal, QString::fromUtf8(e.what())};
    } catch (const EDatabaseError& e) {
        return {TOutcome::Fault, QString::fromUtf8(e.what())};
    }
}

// A procedure that answers what it is told, so that every answer can be read from a real engine,
// malformed ones too.
void CreateEchoProcedure(TConnectionFb& connection)
{
    // Outputs equal inputs, so a null input comes back as a null STATUS or NEW_ID, which no real
    // write procedure gives.
    ExecSql(connection,
            QStringLiteral("create procedure TEST_WRITE_ANSWER (GIVE_STATUS integer, GIVE_NEW_ID integer) "
                           "returns (STATUS integer, NEW_ID integer) as begin "
                           "STATUS = :GIVE_STATUS; NEW_ID = :GIVE_NEW_ID; end"));
}

// An empty optional binds null, which is how a case feeds a missing STATUS or NEW_ID.
TProcedureResult Answer(TWriteProcedures& procedures, std::optional<int> status, std::optional<int> newId)
{
    return procedures.Get("TEST_WRITE_ANSWER")
        .Bind("GIVE_STATUS", status)
        .Bind("GIVE_NEW_ID", newId)
        .Execute();
}

struct TAnswerCase {
    const char* Name;
    std::optional<int> Status;
    std::optional<int> NewId;
    // Either one text for every negative status or a text per status; a refusal with no matching
    // text is a fault.
    TRefusalTexts Refusals;
    // The non-negative statuses the caller accepts; any other gives "unexpected STATUS n".
    TStatusSet Written;
    TOutcome::TKind Expected;
    QString Text; // the refusal's text, or what a fault message contains
};

} // namespace

TEST(ProcedureResult, EachAnswerBecomesSuccessRefusalOrFault)
{
    const TStatusSet all{TProcedureResult::Inserted, TProcedureResult::Updated, TProcedureResult::Deleted,
                         TProcedureResult::Deactivated};
    const TStatusSet noDeactivation{TProcedureResult::Inserted, TProcedureResult::Updated,
                                    TProcedureResult::Deleted};
    const QString exists = QStringLiteral("Name exists");
    // E.g. "deactivated where the caller cannot take it": STATUS 4 is read fine, but
    // noDeactivation lacks Deactivated, so Check throws a fault containing "TEST_WRITE_ANSWER:
    // unexpected STATUS 4"; "refused, text per status" picks "second" for -2.
    const TAnswerCase cases[] = {
        {"inserted", 1, 301, {}, all, TOutcome::Passed, {}},
        {"updated", 2, 7, {}, all, TOutcome::Passed, {}},
        {"deleted", 3, 7, {}, all, TOutcome::Passed, {}},
        {"deactivated", 4, 7, {}, all, TOutcome::Passed, {}},
        {"deactivated where the caller cannot take it",
         4,
         7,
         {},
         noDeactivation,
         TOutcome::Fault,
         QStringLiteral("TEST_WRITE_ANSWER: unexpected STATUS 4")},
        {"only an insert is taken",
         2,
         7,
         {},
         {TProcedureResult::Inserted},
         TOutcome::Fault,
         QStringLiteral("unexpected STATUS 2")},
        {"refused with one text for all", -1, 0, exists, all, TOutcome::Refusal, exists},
        {"refused, text per status",
         -2,
         0,
         {{-1, QStringLiteral("no right")}, {-2, QStringLiteral("second")}},
         all,
         TOutcome::Refusal,
         QStringLiteral("second")},
        {"refused with a status the caller has no text for",
         -3,
         0,
         {{-1, QStringLiteral("no right")}},
         all,
         TOutcome::Fault,
         QStringLiteral("TEST_WRITE_ANSWER: refused with STATUS -3")},
        {"refused without any text",
         -1,
         0,
         {},
         all,
         TOutcome::Fault,
         QStringLiteral("refused with STATUS -1")},
        {"unknown status", 7, 1, exists, all, TOutcome::Fault, QStringLiteral("unexpected STATUS 7")},
        {"insert without NEW_ID",
         1,
         std::nullopt,
         {},
         all,
         TOutcome::Fault,
         QStringLiteral("TEST_WRITE_ANSWER: the write procedure returned no NEW_ID")},
        {"insert with NEW_ID 0", 1, 0, {}, all, TOutcome::Fault, QStringLiteral("returned no NEW_ID")},
        {"no status", std::nullopt, 5, exists, all, TOutcome::Fault,
         QStringLiteral("TEST_WRITE_ANSWER: the write procedure returned no STATUS")},
    };

    TTestDatabase db;
    CreateEchoProcedure(db.Connection());
    // One transaction for every case; a refusal or fault from Check does not stop the later cases.
    TFbTransaction transaction(db.Connection());
    TWriteProcedures procedures(transaction);
    for (const TAnswerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<TProcedureResult> answer;
        TOutcome outcome = Outcome([&] { answer = Answer(procedures, c.Status, c.NewId); });
        // Only an answer Execute accepted is inspected and checked; a missing STATUS already
        // faults in Execute, so *c.Status is read only when a status was given.
        if (outcome.Kind == TOutcome::Passed) {
            EXPECT_EQ(answer->Procedure(), QByteArray("TEST_WRITE_ANSWER"));
            EXPECT_EQ(answer->Status(), *c.Status);
            EXPECT_EQ(answer->NewId(), c.NewId.value_or(0));
            EXPECT_EQ(answer->IsInserted(), *c.Status == 1);
            EXPECT_EQ(answer->IsRefused(), *c.Status < 0);
            outcome = Outcome([&] { answer->Check(c.Refusals, c.Written); });
        }
        EXPECT_EQ(outcome.Kind, c.Expected) << outcome.Text.toStdString();
        // A refusal's text is compared exactly; a fault's only by containment, since it may carry
        // more.
        if (c.Expected == TOutcome::Refusal) {
            EXPECT_EQ(outcome.Text, c.Text);
        } else if (c.Expected == TOutcome::Fault) {
            EXPECT_TRUE(outcome.Text.contains(c.Text)) << outcome.Text.toStdString();
        }
    }
}

TEST(ProcedureResult, RealWriteProcedureGivesEveryStatus)
{
    TTestDatabase db;
    TFbTransaction transaction(db.Connection());
    TWriteProcedures procedures(transaction);
    // ID 0 asks for an insert; an existing ID asks for an update, or a delete when IS_DELETED is
    // set.
    auto dictionary = [&](int id, const QString& name, bool deleted) {
        return procedures.Get("DICTIONARY_INSERT_UPDATE")
            .Bind("ID", id)
            .Bind("NAME", name)
            .BindFlag("IS_DELETED", deleted)
            .Bind("ID_USER", kAdmin)
            .Execute();
    };

    const TProcedureResult cargo = dictionary(0, QStringLiteral("Cargo"), false);
    EXPECT_TRUE(cargo.IsInserted());
    EXPECT_GE(cargo.NewId(), 301);
    EXPECT_EQ(dictionary(cargo.NewId(), QStringLiteral("Cargo kinds"), false).Status(),
              TProcedureResult::Updated);
    // Refused because it differs from "Cargo kinds" only in case, seen within the same uncommitted
    // transaction.
    EXPECT_EQ(dictionary(0, QStringLiteral("CARGO KINDS"), false).Status(), TProcedureResult::Refused);

    // An attribute type of the "dictionary entry" data type refers to it: the delete deactivates.
    const TProcedureResult attribute = procedures.Get("ATTRIBUTE_TYPE_INSERT_UPDATE")
                                           .Bind("ID", 0)
                                           .Bind("NAME", QStringLiteral("Cargo kind"))
                                           .Bind("ID_DICT_DATA_TYPE", 16)
                                           .Bind("ID_KIND", cargo.NewId())
                                           .BindFlag("IS_DELETED", false)
                                           .Bind("ID_USER", kAdmin)
                                           .Execute();
    ASSERT_TRUE(attribute.IsInserted());
    EXPECT_EQ(dictionary(cargo.NewId(), QStringLiteral("Cargo kinds"), true).Status(),
              TProcedureResult::Deactivated);

    const TProcedureResult loose = dictionary(0, QStringLiteral("Loose"), false);
    EXPECT_EQ(dictionary(loose.NewId(), QStringLiteral("Loose"), true).Status(), TProcedureResult::Deleted);
    transaction.Commit();

    // After the commit the deactivated row is still there with IS_ACTIVE 0, while the deleted one
    // is gone.
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select IS_ACTIVE from DICTIONARIES where ID = ?"),
                       {cargo.NewId()})
                  .toInt(),
              0);
    EXPECT_TRUE(
        SqlValue(db.Connection(), QStringLiteral("select ID from DICTIONARIES where ID = ?"), {loose.NewId()})
            .isNull());
}

TEST(ProcedureResult, ProcedureWithoutAnswerIsAFaultUnlessRunAsSuch)
{
    TTestDatabase db;
    TFbTransaction transaction(db.Connection());
    // A procedure that returns no STATUS: Execute faults on it and ExecuteWithoutAnswer runs it.
    TWriteProcedure positions(transaction, "WEIGHT_ATTR_TYPE_QUEUE_UPDATE");
    const TOutcome read = Outcome([&] { positions.Bind("ID", 1).Bind("NUMBER_ON_LIST", 1).Execute(); });
    EXPECT_EQ(read.Kind, TOutcome::Fault);
    EXPECT_EQ(read.Text,
              QStringLiteral("WEIGHT_ATTR_TYPE_QUEUE_UPDATE: the write procedure returned no STATUS"));
    // The same object is reused after the failed Execute and binds again from scratch.
    EXPECT_NO_THROW(positions.Bind("ID", 1).Bind("NUMBER_ON_LIST", 1).ExecuteWithoutAnswer());
}

TEST(ProcedureResult, InputsAreNullAgainForTheNextRow)
{
    TTestDatabase db;
    TFbTransaction transaction(db.Connection());
    TWriteProcedures procedures(transaction);
    auto insert = [&](const QString& name, std::optional<int> isActive) {
        return procedures.Get("DICTIONARY_INSERT_UPDATE")
            .Bind("NAME", name)
            .Bind("IS_ACTIVE", isActive)
            .Bind("ID_USER", kAdmin)
            .Execute()
            .NewId();
    };
    const int inactive = insert(QStringLiteral("Inactive"), 0);
    // IS_ACTIVE left unbound: null, which the procedure stores as active; a 0 kept from the row
    // before would store it inactive.
    const int unbound = insert(QStringLiteral("Unbound"), std::nullopt);
    // A failed run leaves no inputs behind either.
    EXPECT_THROW(procedures.Get("DICTIONARY_INSERT_UPDATE")
                     .Bind("ID", 999999)
                     .Bind("NAME", QStringLiteral("Gone"))
                     .Bind("ID_USER", kAdmin)
                     .Execute(),
                 EDatabaseError);
    const int afterFailure = insert(QStringLiteral("After failure"), std::nullopt);
    transaction.Commit();

    auto isActive = [&](int id) {
        return SqlValue(db.Connection(), QStringLiteral("select IS_ACTIVE from DICTIONARIES where ID = ?"),
                        {id})
            .toInt();
    };
    EXPECT_EQ(isActive(inactive), 0);
    // Stored as active because the unbound input reached the procedure as null.
    EXPECT_EQ(isActive(unbound), 1);
    EXPECT_EQ(isActive(afterFailure), 1);
}
