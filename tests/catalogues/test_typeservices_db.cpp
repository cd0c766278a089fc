// Attribute types, element types and weighing types through their services and procedures:
// refusals with their reasons, cascades, deactivation, positions and whole-batch rollback.
#include "CatalogueTestUtil.h"
#include "catalogues/cServiceElementType.h"
#include "catalogues/cServiceWeightingType.h"
#include "catalogues/uCatalogueWrite.h"
#include "data/uServiceBase.h"

#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {
// Passed as the acting user; the rights test adds users 310 and 311 with lower levels.
constexpr int kAdmin = 1;

// An unsaved attribute type with Id 0; the kind defaults to 0, none.
std::unique_ptr<TAttributeType> NewAttributeType(const QString& name, int dataType, int kind = 0)
{
    auto item = std::make_unique<TAttributeType>();
    item->SetName(name);
    item->SetIdDictDataType(dataType);
    item->SetIdKind(kind);
    return item;
}

// The expected refusal text, built with the services' own formatter from the translated key and
// the refused name.
QString Refusal(const char* key, const QString& name)
{
    return TServiceBase::FormatRefusal(qtTrId(key), name);
}

// The link copies the type's current Id, which is 0 while the type is new, and marks the order as
// changed so positions are written.
void AddLink(TElementType& type, int idAttributeType, const QString& name)
{
    auto link = std::make_unique<TElemAttribType>();
    link->SetIdElementType(type.Id());
    link->SetIdAttributeType(idAttributeType);
    link->SetName(name);
    type.Attributes().push_back(std::move(link));
    type.SetOrderChanged(true);
}

// The same as for element types, for a weighing type's links.
void AddLink(TWeightingType& type, int idAttributeType, const QString& name)
{
    auto link = std::make_unique<TWeightingAttribType>();
    link->SetIdWeightingType(type.Id());
    link->SetIdAttributeType(idAttributeType);
    link->SetName(name);
    type.Attributes().push_back(std::move(link));
    type.SetOrderChanged(true);
}
} // namespace

TEST(AttributeTypeService, WritesAndTheReasonsOfRefusals)
{
    TTestDatabase db;
    TServiceElementType service(&db.Connection());
    TResultRec result;

    // A short text keeps no kind: written as null, read back as 0.
    auto plate = NewAttributeType(QStringLiteral("  Trailer  "), dtShortText, 5);
    // The padded name is stored trimmed, read back below as "Trailer"; Status 1 marks an insert,
    // and 301 is the first id past the shipped rows.
    ASSERT_TRUE(service.SaveAttributeType(*plate, kAdmin, nullptr, result))
        << result.ErrorMessage.toStdString();
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(plate->Id(), 301);
    EXPECT_TRUE(Scalar(db.Connection(), "select ID_KIND from ATTRIBUTE_TYPES where ID = 301").isNull());
    auto product = NewAttributeType(QStringLiteral("Product"), dtElement, 7);
    ASSERT_TRUE(service.SaveAttributeType(*product, kAdmin, nullptr, result));
    TItemList<TAttributeType> loaded;
    service.LoadAttributeTypes(loaded);
    // Read ordered by id: shipped 13, then 301 "Trailer", then 302 "Product".
    ASSERT_EQ(loaded.size(), 3u); // with the vehicle number shipped as 13
    EXPECT_EQ(loaded[1]->Name(), QStringLiteral("Trailer"));
    EXPECT_EQ(loaded[1]->IdKind(), 0);
    EXPECT_EQ(loaded[2]->IdKind(), 7);
    EXPECT_FALSE(loaded[2]->IsModified());

    // The name exists (in any letter case): refused, nothing stored, Status the item's Id.
    auto duplicate = NewAttributeType(QStringLiteral("TRAILER"), dtInteger);
    // "TRAILER" clashes with "Trailer"; the unsaved item keeps Id 0 and its mark.
    EXPECT_FALSE(service.SaveAttributeType(*duplicate, kAdmin, nullptr, result));
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceElementType002", QStringLiteral("TRAILER")));
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(duplicate->Id(), 0);
    EXPECT_TRUE(duplicate->IsModified());

    // Stored values are read by the data type, so neither it nor the kind may change.
    loaded[2]->SetIdKind(8);
    // Status here is the stored id, 302.
    EXPECT_FALSE(service.SaveAttributeType(*loaded[2], kAdmin, nullptr, result));
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceElementType004", QStringLiteral("Product")));
    EXPECT_EQ(result.Status, 302);
    loaded[2]->SetIdKind(7);
    loaded[2]->SetName(QStringLiteral("Goods"));
    // A rename alone is allowed; Status 2 marks an update.
    EXPECT_TRUE(service.SaveAttributeType(*loaded[2], kAdmin, nullptr, result));
    EXPECT_EQ(result.Status, 2);

    // A shipped row is never deleted.
    loaded[0]->SetIsDeleted(true);
    // The same refusal text the catalogue manager gives for a shipped row.
    EXPECT_FALSE(service.SaveAttributeType(*loaded[0], kAdmin, nullptr, result));
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerElemAttribTypes003"));
    EXPECT_EQ(Count(db.Connection(), "ATTRIBUTE_TYPES", "ID = 13"), 1);

    // Referenced by an element type: deactivated instead; unreferenced: deleted.
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (400, 'Trucks')");
    Exec(db.Connection(),
         "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE) values (400, 400, 301)");
    plate->SetIsDeleted(true);
    EXPECT_TRUE(service.SaveAttributeType(*plate, kAdmin, nullptr, result));
    // Status 4 marks a deactivation, with the deactivation text in Message rather than an error.
    EXPECT_EQ(result.Status, 4);
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());
    EXPECT_EQ(Scalar(db.Connection(), "select IS_ACTIVE from ATTRIBUTE_TYPES where ID = 301").toInt(), 0);
    loaded[2]->SetIsDeleted(true);
    EXPECT_TRUE(service.SaveAttributeType(*loaded[2], kAdmin, nullptr, result));
    // Status 3 marks a real delete.
    EXPECT_EQ(result.Status, 3);
    EXPECT_EQ(Count(db.Connection(), "ATTRIBUTE_TYPES", "ID = 302"), 0);
}

// The database checks the acting user's level: 310 may only read, and 311 may change only the rows
// they wrote.
TEST(AttributeTypeService, TheDatabaseChecksTheActingUsersLevel)
{
    TTestDatabase db;
    AddUser(db.Connection(), 310, 8); // read only
    AddUser(db.Connection(), 311, 9); // own records
    TServiceElementType service(&db.Connection());
    TResultRec result;

    auto item = NewAttributeType(QStringLiteral("Colour"), dtShortText);
    EXPECT_FALSE(service.SaveAttributeType(*item, 310, nullptr, result));
    EXPECT_EQ(result.ErrorMessage, CatalogueWrite::NoRightText());
    EXPECT_EQ(Count(db.Connection(), "ATTRIBUTE_TYPES"), 1);

    ASSERT_TRUE(service.SaveAttributeType(*item, 311, nullptr, result)); // a new row is nobody's yet
    item->SetName(QStringLiteral("Colour of body"));
    EXPECT_TRUE(service.SaveAttributeType(*item, 311, nullptr, result)); // its own row
    item->SetName(QStringLiteral("Paint"));
    // The read-only user cannot update the row either.
    EXPECT_FALSE(service.SaveAttributeType(*item, 310, nullptr, result));
    Exec(db.Connection(), "update ATTRIBUTE_TYPES set ID_AUTHOR = 1 where ID = ?", {item->Id()});
    EXPECT_FALSE(service.SaveAttributeType(*item, 311, nullptr, result)); // someone else's row
    EXPECT_EQ(result.ErrorMessage, CatalogueWrite::NoRightText());
    // Only the first rename by 311 was stored; both refused updates left the name as it was.
    EXPECT_EQ(
        Scalar(db.Connection(), "select NAME from ATTRIBUTE_TYPES where ID = ?", {item->Id()}).toString(),
        QStringLiteral("Colour of body"));
}

TEST(ElementTypeService, NewTypeWithLinksInOneGoAndTheirPositions)
{
    TTestDatabase db;
    TServiceElementType service(&db.Connection());
    TItemList<TAttributeType> attributes;
    attributes.push_back(NewAttributeType(QStringLiteral("Address"), dtShortText));
    attributes.push_back(NewAttributeType(QStringLiteral("Tax number"), dtShortText));
    TItemList<TElementType> types;
    TResultRec result;
    // Saving attributes only gives the two new attribute types their ids before the links use
    // them.
    ASSERT_TRUE(service.SaveAll(types, attributes, result, 2, kAdmin));

    types.push_back(std::make_unique<TElementType>());
    types[0]->SetName(QStringLiteral("Customers"));
    // Links in the order Tax number, Address, vehicle number (13), all pointing at a type with Id
    // 0.
    AddLink(*types[0], attributes[1]->Id(), QStringLiteral("Tax number"));
    AddLink(*types[0], attributes[0]->Id(), QStringLiteral("Address"));
    AddLink(*types[0], 13, QStringLiteral("Plate"));
    // The type gets its id first and the links are written after it, each then carrying 301.
    ASSERT_TRUE(service.SaveAll(types, attributes, result, 1, kAdmin)) << result.ErrorMessage.toStdString();
    EXPECT_EQ(types[0]->Id(), 301);
    for (const auto& link : types[0]->Attributes()) {
        EXPECT_EQ(link->IdElementType(), 301); // the new id reached the links before they were written
        EXPECT_GT(link->Id(), 300);
        EXPECT_FALSE(link->IsModified());
    }
    // The middle link is deleted and the last moved first: the deleted one still counts.
    std::rotate(types[0]->Attributes().begin(), types[0]->Attributes().begin() + 2,
                types[0]->Attributes().end());
    // After the rotation the order is vehicle number, Tax number, Address, so index 2 is Address.
    types[0]->Attributes()[2]->SetIsDeleted(true);
    // Without this mark the new positions would not be written.
    types[0]->SetOrderChanged(true);
    ASSERT_TRUE(service.SaveAll(types, attributes, result, 1, kAdmin));
    TItemList<TElementType> loaded;
    service.LoadElementTypes(loaded);
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(loaded[0]->Attributes().size(), 2u);
    EXPECT_EQ(loaded[0]->Attributes()[0]->IdAttributeType(), 13);
    EXPECT_EQ(loaded[0]->Attributes()[1]->IdAttributeType(), attributes[1]->Id());
    // Tax number is second, position 2, after the vehicle number at 1.
    EXPECT_EQ(Scalar(db.Connection(),
                     "select NUMBER_ON_LIST from ELEM_ATTR_TYPES where ID_ATTRIBUTE_TYPE = ?",
                     {attributes[1]->Id()})
                  .toInt(),
              2);
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_TYPES"), 2);
}

TEST(ElementTypeService, ARefusedBatchWritesNothingAndRestoresIdsAndMarks)
{
    TTestDatabase db;
    TServiceElementType service(&db.Connection());
    TItemList<TAttributeType> attributes;
    TItemList<TElementType> types;
    types.push_back(std::make_unique<TElementType>());
    types[0]->SetName(QStringLiteral("Carriers"));
    AddLink(*types[0], 13, QStringLiteral("Plate"));
    // The database refuses the second link to 13 for the same type.
    AddLink(*types[0], 13, QStringLiteral("Plate")); // the same attribute twice
    TResultRec result;
    EXPECT_FALSE(service.SaveAll(types, attributes, result, 0, kAdmin));
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceElementType001", QStringLiteral("Plate")));
    // The type and the first link had been written before the refusal; all was rolled back and the
    // ids, the type's id in the links and the marks were put back as before the save.
    EXPECT_EQ(result.Status, 1); // the index of the refused link
    EXPECT_EQ(Count(db.Connection(), "ELEMENT_TYPES"), 0);
    EXPECT_EQ(types[0]->Id(), 0);
    EXPECT_TRUE(types[0]->IsModified());
    for (const auto& link : types[0]->Attributes()) {
        EXPECT_EQ(link->Id(), 0);
        EXPECT_EQ(link->IdElementType(), 0);
        EXPECT_TRUE(link->IsModified());
    }
    // A retry without the duplicate writes everything.
    types[0]->Attributes().pop_back();
    // After the duplicate is dropped, the same items save; the ids they were given earlier do not
    // get in the way.
    ASSERT_TRUE(service.SaveAll(types, attributes, result, 0, kAdmin)) << result.ErrorMessage.toStdString();
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_TYPES", "ID_ELEMENT_TYPE = ?", {types[0]->Id()}), 1);
}

TEST(ElementTypeService, DeleteTakesTheLinksOrDeactivatesWhenReferenced)
{
    TTestDatabase db;
    TServiceElementType service(&db.Connection());
    // 401 is free, 402 has the element "Acme", and 403 is the kind of attribute 403 "Ref"; each
    // has one link to 13.
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (401, 'Free')");
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (402, 'Used')");
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (403, 'Kind of')");
    Exec(db.Connection(),
         "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE) values (401, 401, 13)");
    Exec(db.Connection(),
         "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE) values (402, 402, 13)");
    Exec(db.Connection(),
         "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE) values (403, 403, 13)");
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (402, 'Acme', 402)");
    Exec(db.Connection(),
         "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (403, 'Ref', 21, 403)");
    TItemList<TElementType> types;
    TItemList<TAttributeType> attributes;
    service.LoadElementTypes(types);
    ASSERT_EQ(types.size(), 3u);
    // Every type and every link is marked deleted, so the save tries the full cascade.
    for (auto& type : types) {
        type->SetIsDeleted(true);
        for (auto& link : type->Attributes())
            link->SetIsDeleted(true);
    }
    TResultRec result;
    // The save succeeds although two types could not be deleted; Message carries the deactivation
    // text.
    ASSERT_TRUE(service.SaveAll(types, attributes, result, 1, kAdmin)) << result.ErrorMessage.toStdString();
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());
    EXPECT_EQ(Count(db.Connection(), "ELEMENT_TYPES", "ID = 401"), 0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_TYPES", "ID = 401"), 0);
    // Elements of the type, or an attribute of kind "element of the type": deactivated, links kept.
    for (int id : {402, 403}) {
        EXPECT_EQ(Scalar(db.Connection(), "select IS_ACTIVE from ELEMENT_TYPES where ID = ?", {id}).toInt(),
                  0)
            << id;
        EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_TYPES", "ID = ?", {id}), 1) << id;
    }
}

TEST(WeighingTypeService, AssignmentsAttributesCascadeAndRollback)
{
    TTestDatabase db;
    AddScales(db.Connection());
    TServiceWeightingType service(&db.Connection());
    TItemList<TWeightingType> types;
    types.push_back(std::make_unique<TWeightingType>());
    types[0]->SetName(QStringLiteral("Delivery"));
    AddLink(*types[0], 13, QStringLiteral("Plate"));
    TItemList<TScaleWeighting> scales;
    TResultRec result;
    // The type and its one link are written; the link gets position 1.
    ASSERT_TRUE(service.SaveAll(types, scales, result, 2, kAdmin)) << result.ErrorMessage.toStdString();
    EXPECT_EQ(Scalar(db.Connection(), "select NUMBER_ON_LIST from WEIGHT_ATTR_TYPES").toInt(), 1);

    // Two scales; the type is assigned twice to scale 7: the whole batch is refused.
    const auto scaleSource = [](TItemList<TScaleWeighting>& list) {
        // The same two scales as the manager tests give, 5 and 7.
        for (int id : {5, 7}) {
            auto scale = std::make_unique<TScaleWeighting>();
            scale->SetId(id);
            scale->SetName(QStringLiteral("Scale %1").arg(id));
            list.push_back(std::move(scale));
        }
    };
    // Fills the list from the source with the assignments stored for each scale, none yet.
    service.LoadScales(scales, scaleSource);
    ASSERT_EQ(scales.size(), 2u);
    // A new assignment of the type to the given scale, with the type's name and id copied in.
    const auto assign = [&](TScaleWeighting& scale) {
        auto entry = std::make_unique<TWeightingForScale>();
        entry->SetName(types[0]->Name());
        entry->SetIdWeightingType(types[0]->Id());
        entry->SetIdScale(scale.Id());
        scale.WeightingTypes().push_back(std::move(entry));
    };
    assign(*scales[0]);
    assign(*scales[1]);
    assign(*scales[1]);
    // The second assignment to scale 7 makes the database refuse the batch; the entry for scale 5
    // gets back Id 0 and its mark.
    EXPECT_FALSE(service.SaveAll(types, scales, result, 1, kAdmin));
    EXPECT_EQ(result.ErrorMessage, Refusal("strtxtServiceWeightingType001", QStringLiteral("Delivery")));
    EXPECT_EQ(Count(db.Connection(), "SCALE_WEIGHT_TYPES"), 0);
    EXPECT_EQ(scales[0]->WeightingTypes()[0]->Id(), 0);
    EXPECT_TRUE(scales[0]->WeightingTypes()[0]->IsModified());
    // Drops the duplicate and makes the remaining scale 7 entry its default.
    scales[1]->WeightingTypes().pop_back();
    scales[1]->WeightingTypes()[0]->SetIsDefault(true);
    ASSERT_TRUE(service.SaveAll(types, scales, result, 1, kAdmin)) << result.ErrorMessage.toStdString();
    // The reload shows the stored entry with its default flag, the type's name and scale 7.
    service.LoadScales(scales, scaleSource);
    ASSERT_EQ(scales[1]->WeightingTypes().size(), 1u);
    EXPECT_TRUE(scales[1]->WeightingTypes()[0]->IsDefault());
    EXPECT_EQ(scales[1]->WeightingTypes()[0]->Name(), QStringLiteral("Delivery"));
    EXPECT_EQ(scales[1]->WeightingTypes()[0]->IdScale(), 7);

    // Assigned to scales: the delete is refused, the type deactivated and its attributes kept.
    types[0]->SetIsDeleted(true);
    // The link is marked too, yet it stays in the table because the type is only deactivated.
    types[0]->Attributes()[0]->SetIsDeleted(true);
    ASSERT_TRUE(service.SaveAll(types, scales, result, 2, kAdmin));
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());
    EXPECT_EQ(Scalar(db.Connection(), "select IS_ACTIVE from WEIGHT_TYPES").toInt(), 0);
    EXPECT_EQ(Count(db.Connection(), "WEIGHT_ATTR_TYPES"), 1);
    // Without assignments it goes, with its attributes.
    Exec(db.Connection(), "delete from SCALE_WEIGHT_TYPES");
    // The previous save cleared the type's mark, so it is marked again; with no assignments left
    // the delete goes through and takes the link with it.
    types[0]->SetIsModified(true);
    ASSERT_TRUE(service.SaveAll(types, scales, result, 2, kAdmin));
    EXPECT_EQ(Count(db.Connection(), "WEIGHT_TYPES"), 0);
    EXPECT_EQ(Count(db.Connection(), "WEIGHT_ATTR_TYPES"), 0);
}
