// The element types and weighing types managers over a real database: working copies edited
// through their grid models, saves, reloads, refusals with their texts, and rollback.
#include "CatalogueTestUtil.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/uCatalogueWrite.h"
#include "data/uServiceBase.h"
#include "shell/uProgramManagers.h"

#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {
// Edits one cell the way a grid editor does, through setData with Qt::EditRole, and fails with the
// row and column when the model rejects the value; the edit lands only in the manager's working
// copy until a save.
template <class TModel> void SetCell(TModel& model, int row, int column, const QVariant& value)
{
    ASSERT_TRUE(model.setData(model.index(row, column), value, Qt::EditRole)) << row << "/" << column;
}

// Builds the whole expected refusal text with the same formatter the services use: the translated
// message for the key, filled in with the name of the refused row.
QString Refusal(const char* key, const QString& name)
{
    return TServiceBase::FormatRefusal(qtTrId(key), name);
}

// Scales 5 and 7, as the scales manager would give them.
void TwoScales(TItemList<TScaleWeighting>& list)
{
    // Passed to the weighing types manager as its source of scales, giving ids 5 and 7 named
    // "Scale 5" and "Scale 7"; the scales test rows and the focused scale indexes rely on this
    // order.
    for (int id : {5, 7}) {
        auto scale = std::make_unique<TScaleWeighting>();
        scale->SetId(id);
        scale->SetName(QStringLiteral("Scale %1").arg(id));
        list.push_back(std::move(scale));
    }
}
} // namespace

TEST(ElemAttribTypesManager, EditSaveReloadAndRefusals)
{
    TTestDatabase db;
    TAccessManagers access(db.Connection());
    access.Users.CurrentUser().SetId(1);
    TManagerElemAttribTypes manager(db.Connection(), access);

    TDataSourceAttributeTypes& attributes = *manager.GetAttributeTypesSource();
    // The database ships one attribute type, the vehicle number with id 13, so a fresh grid has
    // exactly one row.
    ASSERT_EQ(attributes.rowCount(), 1); // the vehicle number
    // AddAttributeType returns the new row's index in Status; appended after the shipped row, it
    // is 1.
    const int row = manager.AddAttributeType().Status;
    ASSERT_EQ(row, 1);
    SetCell(attributes, row, 1, QStringLiteral("Customer"));
    SetCell(attributes, row, 2, int(dtShortText));
    // The tests pass 2 after attribute type edits, 1 after element type edits and 0 when both are
    // pending.
    TResultRec result = manager.SaveCatalogue(2);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // The save wrote the working copies; the list read before them is not touched by it.
    EXPECT_EQ(manager.GetAttributeTypes().size(), 1u); // the loaded list waits for its flag
    // Raising the flag makes the next GetAttributeTypes read the table again: the shipped row plus
    // "Customer".
    manager.SetReloadAttributeTypes(true);
    ASSERT_EQ(manager.GetAttributeTypes().size(), 2u);
    EXPECT_EQ(manager.GetAttributeTypes()[1]->Name(), QStringLiteral("Customer"));

    // A stored attribute type keeps its data type in the grid; its name may change.
    manager.GetAttributeTypesSource();
    // For a stored row the model still accepts the data type edit, but the working copy keeps
    // short text, as checked below.
    SetCell(attributes, 1, 2, int(dtInteger));
    // Only the working copy is renamed; the table keeps "Customer" until a save succeeds.
    SetCell(attributes, 1, 1, QStringLiteral("Client"));
    EXPECT_EQ(manager.AttributeTypesWorkingList()[1]->IdDictDataType(), int(dtShortText));
    // A new one with a kind-less element data type, a duplicate name and a new element type
    // without name: validation reports the attribute type (checked last).
    SetCell(attributes, manager.AddAttributeType().Status, 1, QStringLiteral("Supplier"));
    // Row 2 is the "Supplier" just added; it gets the element data type but no kind yet.
    SetCell(attributes, 2, 2, int(dtElement));
    TDataSourceElementTypes& types = *manager.GetElementTypesSource();
    // An element type with an empty name, so three problems are pending at once.
    manager.AddElementType();
    // Status 2 is the grid row of "Supplier", the row whose missing kind is reported.
    result = manager.SaveCatalogue(0);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerElemAttribTypes009"));
    // These three edits clear the element type's name, the missing kind and the plain validation,
    // leaving only a clash the database sees.
    SetCell(types, 0, 1, QStringLiteral("Suppliers"));
    SetCell(attributes, 2, 3, 999);
    // "CLIENT" differs only in letter case from the rename of row 1, which is written earlier in
    // the same save, so the service refuses it.
    SetCell(attributes, 2, 1, QStringLiteral("CLIENT"));
    result = manager.SaveCatalogue(0);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceElementType002", QStringLiteral("CLIENT")));
    EXPECT_EQ(result.Status, 2); // the refused row's index
    // Rolled back as a whole: the element type written first has no id again and is still
    // waiting to be saved, and nothing reached the database.
    EXPECT_EQ(manager.ElementTypesWorkingList()[0]->Id(), 0);
    EXPECT_TRUE(manager.ElementTypesWorkingList()[0]->IsModified());
    EXPECT_TRUE(manager.AttributeTypesWorkingList()[1]->IsModified());
    // The element type was inserted before the refusal; finding no row shows the whole batch was
    // rolled back.
    EXPECT_EQ(Count(db.Connection(), "ELEMENT_TYPES"), 0);
    // The rename of row 1 to "Client" was rolled back with the rest.
    EXPECT_EQ(Scalar(db.Connection(), "select NAME from ATTRIBUTE_TYPES where ID = 301").toString(),
              QStringLiteral("Customer"));
    // The same batch, now without the clash: the element type and the rename both reach the table.
    SetCell(attributes, 2, 1, QStringLiteral("Supplier"));
    result = manager.SaveCatalogue(0);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(Count(db.Connection(), "ELEMENT_TYPES"), 1);
    EXPECT_EQ(Scalar(db.Connection(), "select NAME from ATTRIBUTE_TYPES where ID = 301").toString(),
              QStringLiteral("Client"));

    // Deletes: outside the list, a shipped row.
    EXPECT_EQ(manager.DeleteAttributeType(5).ErrorMessage, qtTrId("strtxtDeleteMessage001"));
    // Row 0 is the shipped vehicle number; the refusal leaves it unmarked.
    EXPECT_EQ(manager.DeleteAttributeType(0).ErrorMessage, qtTrId("strtxtManagerElemAttribTypes003"));
    EXPECT_FALSE(manager.AttributeTypesWorkingList()[0]->IsDeleted());
    // A delete only marks the working copy; the row leaves the table at the next save.
    EXPECT_TRUE(manager.DeleteAttributeType(1).Success);
    EXPECT_TRUE(manager.AttributeTypesWorkingList()[1]->IsDeleted());
}

// Element type 400 and two attribute types are inserted before the manager is made, so its
// catalogue list holds the shipped 13, then 401 "Parent" whose kind is 400, then 402 "Phone".
TEST(ElemAttribTypesManager, LinksOfElementTypesAndTheValuesBuiltFromThem)
{
    TTestDatabase db;
    TAccessManagers access(db.Connection());
    access.Users.CurrentUser().SetId(1);
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (400, 'Customers')");
    Exec(
        db.Connection(),
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (401, 'Parent', 21, 400)");
    Exec(db.Connection(),
         "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (402, 'Phone', 17)");
    TManagerElemAttribTypes manager(db.Connection(), access);
    manager.GetAttributeTypesSource();
    manager.GetElementTypesSource();
    const auto& catalogue = manager.AttributeTypesWorkingList();
    // No element type has focus yet, so there is nowhere to add the attribute.
    EXPECT_EQ(manager.AddAttributeToElementType(*catalogue[1]).ErrorMessage,
              qtTrId("strtxtManagerElemAttribTypes002"));
    // Index 0 is "Customers", the element type with id 400.
    manager.SetFocusedElementType(0);
    // "Parent" has kind 400, the focused type itself, so linking it is refused with Status -2.
    const TResultRec self = manager.AddAttributeToElementType(*catalogue[1]);
    EXPECT_EQ(self.Status, -2);
    EXPECT_EQ(self.ErrorMessage, qtTrId("strtxtManagerElemAttribTypes001"));
    // On success Status is the new link's row: "Phone" goes to row 0, the vehicle number to row 1.
    EXPECT_EQ(manager.AddAttributeToElementType(*catalogue[2]).Status, 0);
    EXPECT_EQ(manager.AddAttributeToElementType(*catalogue[0]).Status, 1);
    EXPECT_EQ(manager.ElemAttribTypesSource()->rowCount(), 2);
    // The first row cannot go up and the last cannot go down; both calls return false and change
    // nothing.
    EXPECT_FALSE(manager.MoveAttributeUp(0));
    EXPECT_FALSE(manager.MoveAttributeDown(1));
    // Swaps the two links: the vehicle number becomes first and "Phone" second.
    EXPECT_TRUE(manager.MoveAttributeUp(1));
    // An index past the end gives no text.
    EXPECT_EQ(manager.DeleteElementTypeAttribute(2).ErrorMessage, QString()); // past the end: no text
    TResultRec result = manager.SaveCatalogue(1);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();

    // The flag makes the build below read the stored links, the order written by the save
    // included.
    manager.SetReloadElementTypes(true);
    TItemList<TElemAttribTypeValue> values;
    // Gives one value per link of element type 400, in the stored order, named after its attribute
    // type; values are new, so their Id is 0 and they are not marked as modified.
    manager.BuildElementAttributeValues(values, 400);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]->IdAttributeType(), 13); // moved first, stored inside the save
    EXPECT_EQ(values[1]->IdAttributeType(), 402);
    EXPECT_EQ(values[1]->Name(), QStringLiteral("Phone"));
    EXPECT_EQ(values[1]->Id(), 0);
    EXPECT_FALSE(values[1]->IsModified());
    // The list is emptied first, so a type with no links, like the unknown 999, leaves it empty.
    manager.BuildElementAttributeValues(values, 999);
    EXPECT_TRUE(values.empty());

    // The same attribute twice is refused by the database with its name.
    manager.GetElementTypesSource();
    // Focus is set again on the list just reloaded before "Phone" is linked a second time.
    manager.SetFocusedElementType(0);
    manager.AddAttributeToElementType(*catalogue[2]);
    result = manager.SaveCatalogue(1);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceElementType001", QStringLiteral("Phone")));
    // Index 2 is the refused second "Phone" link; after the rollback it still has no id.
    EXPECT_EQ(manager.ElementTypesWorkingList()[0]->Attributes()[2]->Id(), 0);
}

// User 310 may change only rows they wrote and 311 may only read; both rows inserted here are
// authored by user 1.
TEST(ElemAttribTypesManager, WithoutTheRightNothingIsMarkedOrWritten)
{
    TTestDatabase db;
    AddUser(db.Connection(), 310, 9); // own records only
    AddUser(db.Connection(), 311, 8); // read only
    Exec(
        db.Connection(),
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_AUTHOR) values (401, 'Colour', 17, 1)");
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME, ID_AUTHOR) values (400, 'Customers', 1)");
    TAccessManagers access(db.Connection());
    access.Users.CurrentUser().SetId(310);
    TManagerElemAttribTypes manager(db.Connection(), access);
    manager.GetAttributeTypesSource();
    manager.GetElementTypesSource();
    // Status 1 is the row of "Colour", another user's record.
    TResultRec result = manager.DeleteAttributeType(1);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerAccessGroup008"));
    EXPECT_EQ(result.Status, 1);
    result = manager.DeleteElementType(0);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerAccessGroup007"));
    manager.SetFocusedElementType(0);
    // Adding and moving links both check the same right; MoveAttributeDown returns false and
    // reports the text through its optional out-parameter.
    EXPECT_EQ(manager.AddAttributeToElementType(*manager.AttributeTypesWorkingList()[0]).ErrorMessage,
              qtTrId("strtxtManagerAccessGroup006"));
    QString warning;
    EXPECT_FALSE(manager.MoveAttributeDown(0, &warning));
    EXPECT_EQ(warning, qtTrId("strtxtManagerAccessGroup006"));

    // Editing someone else's row in the grid is caught where the data is written.
    TDataSourceAttributeTypes& attributes = *manager.GetAttributeTypesSource();
    // The grid takes the edit; the right is checked only when the row is written, so the save
    // fails with the write layer's text.
    SetCell(attributes, 1, 1, QStringLiteral("Paint"));
    result = manager.SaveCatalogue(2);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, CatalogueWrite::NoRightText());
    // The read-only user is refused even a new row of their own.
    access.Users.CurrentUser().SetId(311);
    manager.GetAttributeTypesSource();
    SetCell(attributes, manager.AddAttributeType().Status, 1, QStringLiteral("Mine"));
    SetCell(attributes, 2, 2, int(dtInteger));
    EXPECT_FALSE(manager.SaveCatalogue(2).Success);
    // Only the shipped row and "Colour" are left: neither the rename nor the new row was written.
    EXPECT_EQ(Count(db.Connection(), "ATTRIBUTE_TYPES"), 2);
}

// Attribute type 401 is inserted with kind 400 before element type 400 exists, and the manager
// takes its scales from TwoScales.
TEST(WeightingTypesManager, EditSaveReloadAndRefusals)
{
    TTestDatabase db;
    AddScales(db.Connection());
    TAccessManagers access(db.Connection());
    access.Users.CurrentUser().SetId(1);
    Exec(db.Connection(), "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (401, "
                          "'Product', 21, 400)");
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (400, 'Products')");
    TManagerElemAttribTypes catalogue(db.Connection(), access);
    TManagerWeightingTypes manager(db.Connection(), access, catalogue, TwoScales);
    // The third of the three kind names is the text checked next.
    ASSERT_EQ(manager.WeightingKindNames().size(), 3u);
    EXPECT_EQ(manager.WeightingKindNames()[2]->Name(), qtTrId("strtxtManagerWeightingTypes007"));

    TDataSourceWeightingTypes& types = *manager.GetWeightingTypesSource();
    // With no weighing type focused, there is nothing to add a link to.
    EXPECT_EQ(manager.AddTypeAttribute().ErrorMessage, qtTrId("strtxtManagerWeightingTypes004"));
    SetCell(types, manager.AddWeightingType().Status, 1, QStringLiteral("Delivery"));
    manager.SetFocusedWeightingType(0);
    TDataSourceWeightingAttribType& links = *manager.AttributesSource();
    // Two empty links are added; only the first gets an attribute before the save.
    manager.AddTypeAttribute();
    manager.AddTypeAttribute();
    // Choosing the attribute copies its name and kind into the link, as checked on the next lines.
    SetCell(links, 0, 1, 401); // the attribute chosen in the grid brings its name and type
    EXPECT_EQ(manager.WeightingTypesWorkingList()[0]->Attributes()[0]->Name(), QStringLiteral("Product"));
    EXPECT_EQ(manager.WeightingTypesWorkingList()[0]->Attributes()[0]->IdKind(), 400);
    // The second link still has no attribute, so validation refuses it with Status 1, its row.
    TResultRec result = manager.SaveWeightingTypes(2);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerWeightingTypes002"));
    EXPECT_EQ(result.Status, 1);
    SetCell(links, 1, 1, 13);
    result = manager.SaveWeightingTypes(2);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // Reloads to show what was stored: one type, with id 301, and its links in grid order, 401 and
    // then 13.
    manager.SetReloadWeightingTypes(true);
    ASSERT_EQ(manager.GetWeightingTypes().size(), 1u);
    const auto& stored = manager.GetWeightingTypes()[0]->Attributes();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]->IdAttributeType(), 401);
    EXPECT_EQ(stored[1]->IdAttributeType(), 13);
    EXPECT_EQ(manager.GetWeightingTypeName(301), QStringLiteral("Delivery"));
    TItemList<TWeightingAttribType> copies;
    // Fills a list of copies of the stored links of type 301.
    manager.GetTypeAttributes(301, copies);
    EXPECT_EQ(copies.size(), 2u);

    // Only the active flag changed: written.
    manager.GetWeightingTypesSource();
    // Column 2 is the active flag; a change to it alone is enough for the row to be written.
    SetCell(types, 0, 2, false);
    ASSERT_TRUE(manager.SaveWeightingTypes(2).Success);
    EXPECT_EQ(Scalar(db.Connection(), "select IS_ACTIVE from WEIGHT_TYPES").toInt(), 0);
    // Restores the active flag so the assignment steps start from an active type.
    SetCell(types, 0, 2, true);
    ASSERT_TRUE(manager.SaveWeightingTypes(2).Success);

    // Assignments: one default per scale; a type already on the scale fails the whole save.
    manager.SetReloadWeightingTypes(true);
    manager.GetWeightingTypesSource();
    manager.GetScalesSource();
    // No scale is focused yet, so the assignment is refused.
    EXPECT_EQ(manager.AddTypeToScale(*manager.WeightingTypesWorkingList()[0]).ErrorMessage,
              qtTrId("strtxtManagerWeightingTypes005"));
    // Index 1 is scale 7.
    manager.SetFocusedScale(1);
    ASSERT_TRUE(manager.AddTypeToScale(*manager.WeightingTypesWorkingList()[0]).Success);
    // Column 3 of the assignments grid is the default flag.
    SetCell(*manager.AssignmentsSource(), 0, 3, true);
    result = manager.SaveWeightingTypes(1);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // The type is already on scale 7 in the table, so the database refuses the whole save naming
    // "Delivery" and one assignment stays.
    manager.AddTypeToScale(*manager.WeightingTypesWorkingList()[0]);
    result = manager.SaveWeightingTypes(1);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceWeightingType001", QStringLiteral("Delivery")));
    EXPECT_EQ(Count(db.Connection(), "SCALE_WEIGHT_TYPES"), 1);
}

TEST(WeightingTypesManager, OneDefaultPerScaleAndTheLookUps)
{
    TTestDatabase db;
    AddScales(db.Connection());
    TAccessManagers access(db.Connection());
    access.Users.CurrentUser().SetId(1);
    // Types 401 to 403; the rows below put all three on scale 5 (401 default, 403 inactive) and
    // 401 also on scale 7, columns in the order of the insert.
    for (int id : {401, 402, 403})
        Exec(db.Connection(), "insert into WEIGHT_TYPES (ID, NAME) values (?, ?)",
             {id, QStringLiteral("Type %1").arg(id)});
    const QVariantList rows[] = {
        {501, 401, 5, 1, 1}, {502, 402, 5, 1, 0}, {503, 403, 5, 0, 0}, {504, 401, 7, 1, 0}};
    for (const auto& row : rows)
        Exec(db.Connection(),
             "insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE, IS_ACTIVE, IS_DEFAULT) values "
             "(?, ?, ?, ?, ?)",
             row);
    TManagerElemAttribTypes catalogue(db.Connection(), access);
    TManagerWeightingTypes manager(db.Connection(), access, catalogue, TwoScales);

    TItemList<TWeightingForScale> offered;
    // Each call replaces the list's contents: the active types of scale 5 give 2, and passing 403
    // as the current type adds it back for 3.
    manager.GetScaleWeightingTypes(5, 0, offered);
    EXPECT_EQ(offered.size(), 2u); // the inactive one is left out...
    manager.GetScaleWeightingTypes(5, 403, offered);
    EXPECT_EQ(offered.size(), 3u); // ...unless it is the current type
    TItemList<TWeightingType> used;
    // The three distinct types come out once each, 401 included, although it is assigned at both
    // scales.
    manager.GetUsedWeightingTypes(used, 0, true);
    ASSERT_EQ(used.size(), 3u); // type 401 is used at both scales, listed once
    manager.GetUsedWeightingTypes(used, 7, false);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]->Id(), 401);

    manager.GetScalesSource();
    manager.SetFocusedScale(0);
    TDataSourceWeightingForScale& entries = *manager.AssignmentsSource();
    // Ticking row 1 (type 402) as default clears the default of row 0 (type 401) on the same
    // scale.
    SetCell(entries, 1, 3, true);
    const auto& scale = *manager.ScalesWorkingList()[0];
    EXPECT_FALSE(scale.WeightingTypes()[0]->IsDefault());
    EXPECT_TRUE(scale.WeightingTypes()[1]->IsDefault());
    EXPECT_TRUE(manager.ScalesWorkingList()[1]->WeightingTypes()[0]->IsActive()); // other scale untouched
    SetCell(entries, 1, 3, false); // unticking leaves the scale without default
    EXPECT_FALSE(scale.WeightingTypes()[0]->IsDefault());
    ASSERT_TRUE(manager.SaveWeightingTypes(1).Success);
    // No default is left on either scale: scale 7 had none, and scale 5's were both cleared.
    EXPECT_EQ(Count(db.Connection(), "SCALE_WEIGHT_TYPES", "IS_DEFAULT = 1"), 0);
}

// The program-wide managers, used with no open connection: reads give empty lists and a save is
// refused with the not-connected text.
TEST(CatalogueManagers, TheProgramsInstancesWithoutAConnection)
{
    TManagerElemAttribTypes& types = TManagerElemAttribTypes::Instance();
    EXPECT_EQ(&types, &TManagerElemAttribTypes::Instance());
    TManagerWeightingTypes& weighing = TManagerWeightingTypes::Instance();
    EXPECT_TRUE(types.GetAttributeTypes().empty()); // nothing to read before the connection opens
    EXPECT_TRUE(weighing.GetScales().empty());
    types.GetAttributeTypesSource();
    types.AddAttributeType();
    types.AttributeTypesWorkingList()[0]->SetName(QStringLiteral("Colour"));
    types.AttributeTypesWorkingList()[0]->SetIdDictDataType(dtShortText);
    const TResultRec result = types.SaveCatalogue(2);
    EXPECT_FALSE(result.Success); // never reported as saved
    EXPECT_EQ(result.ErrorMessage, TServiceBase::NotConnectedText());
    // Releases the program-wide managers, the access managers and the connection so later tests do
    // not find them already made.
    FreeCatalogueManagers();
    TAccessManagers::FreeInstance();
    TConnectionFb::AccessInstance(TConnectionFb::arForget);
}
