// The element managers over a real database: values built from the type, validation, size
// limits, save, reload, delete refusals and the choices of the element combo box.
#include "CatalogueTestUtil.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "data/uServiceBase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {
// Makes a file of exactly size bytes by resizing it, so the multi-megabyte limit cases need no
// buffer in memory. The open and the resize are EXPECTs: a failure is recorded, but the path is
// still returned. The file is closed when the QFile leaves scope, so its size is final before the
// path is used.
QString WriteBytes(const QTemporaryDir& folder, const QString& name, qint64 size)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size));
    return path;
}

// Element type 400 ('Customers') lists three attributes: Phone (401), Contract (402) and Logo
// (403). Every manager works over the one test database connection, and user 1 is the current user
// unless a test switches it.
class ElementManagers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (400, 'Customers')");
        Exec(db.Connection(),
             "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (401, 'Phone', 17)");
        Exec(db.Connection(),
             "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (402, 'Contract', 20)");
        Exec(db.Connection(),
             "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (403, 'Logo', 22)");
        // NUMBER_ON_LIST is id - 400, which gives 1, 2 and 3. BuildValues therefore yields Phone,
        // Contract and Logo in that order, and the tests rely on Values()[0] being the phone.
        for (int id : {401, 402, 403})
            Exec(db.Connection(),
                 "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) "
                 "values (?, 400, ?, ?)",
                 {id, id, id - 400});
        // SaveElement checks rights against this current user; the read-only test changes it
        // before saving.
        access.Users.CurrentUser().SetId(1);
    }

    // Members are built in declaration order. The database has to come first because every later
    // member takes its connection, and types has to come before manager, which is handed types.
    TTestDatabase db;
    TAccessManagers access{db.Connection()};
    TManagerElemAttribTypes types{db.Connection(), access};
    TManagerCustomElement manager{db.Connection(), access, types};
    TManagerElements elements{db.Connection()};
    QTemporaryDir folder;
};
} // namespace

TEST_F(ElementManagers, NewElementSavedAndReloadedWithFilesAndPictures)
{
    TCustomElement element;
    // One value is created for each attribute linked to type 400, so the new element starts with
    // three empty values.
    manager.BuildValues(400, element.Values());
    ASSERT_EQ(element.Values().size(), 3u);
    element.Values()[0]->SetAttrValue(QStringLiteral("+48 600 100 200"));

    // Without name and type the later check wins.
    TResultRec result = manager.SaveElement(element);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerCustomElement010"));
    // With a name and a type set, the saves below can fail only on their files and pictures.
    element.SetName(QStringLiteral("Acme"));
    element.SetIdElementType(400);

    // Size limits: 10 MiB for files and 5 MiB for pictures, exactly the limit is fine.
    EXPECT_EQ(manager.AddFile(element, folder.filePath("missing.pdf")).ErrorMessage,
              qtTrId("strtxtManagerCustomElement002"));
    // A path that does not exist is refused with 002. A file one byte over the file limit (10 ×
    // 1048576 + 1 = 10,485,761 bytes) is refused with 001. In both cases the element gets no file
    // row.
    EXPECT_EQ(manager.AddFile(element, WriteBytes(folder, "big.bin", 10 * 1048576 + 1)).ErrorMessage,
              qtTrId("strtxtManagerCustomElement001"));
    // Exactly 10 × 1048576 = 10,485,760 bytes is accepted with status 0.
    result = manager.AddFile(element, WriteBytes(folder, "limit.bin", 10 * 1048576));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Status, 0);
    // Pictures have half that limit: 5 × 1048576 + 1 = 5,242,881 bytes is refused with 003.
    EXPECT_EQ(manager.AddPicture(element, WriteBytes(folder, "big.jpg", 5 * 1048576 + 1)).ErrorMessage,
              qtTrId("strtxtManagerCustomElement003"));
    QImage logo(400, 200, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(folder.filePath("logo.png")));
    ASSERT_TRUE(manager.AddPicture(element, folder.filePath("logo.png")).Success);
    // The picture row's Content holds a thumbnail. The 400×200 source is scaled to 100×50, which
    // keeps its 2:1 shape.
    EXPECT_EQ(QImage::fromData(element.Pictures()[0]->Content()).size(), QSize(100, 50));
    // MiniSize is the byte count of that thumbnail, because it equals the Content's size.
    EXPECT_EQ(element.Pictures()[0]->MiniSize(), element.Pictures()[0]->Content().size());

    // The file has no type yet: the user picks it in the grid.
    result = manager.SaveElement(element);
    // With neither row typed, the refusal is 012. It disappears once the picture row gets a type
    // below, so 012 is the picture's refusal.
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerCustomElement012"));
    // Column 3 of the pictures source holds the attribute type; 403 is Logo.
    element.GetPicturesSource().setData(element.GetPicturesSource().index(0, 3), 403, Qt::EditRole);
    result = manager.SaveElement(element);
    // The untyped file is now what blocks the save (011), and this refusal comes with status 0.
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerCustomElement011"));
    EXPECT_EQ(result.Status, 0);
    // Column 2 of the files source holds the file's attribute type; 402 is Contract.
    element.GetFilesSource().setData(element.GetFilesSource().index(0, 2), 402, Qt::EditRole);
    result = manager.SaveElement(element);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(manager.LastSavedElementId(), element.Id());
    // octet_length shows that the whole 10,485,760-byte file reached the blob column.
    EXPECT_EQ(Scalar(db.Connection(), "select octet_length(FILE_VALUE) from ELEM_FILES").toInt(),
              10 * 1048576);

    TCustomElement loaded;
    // An id alone is enough for LoadElement to read the name, the values, the files and the
    // pictures.
    loaded.SetId(element.Id());
    ASSERT_TRUE(manager.LoadElement(loaded).Success);
    EXPECT_EQ(loaded.Name(), QStringLiteral("Acme"));
    ASSERT_EQ(loaded.Values().size(), 3u);
    EXPECT_EQ(loaded.Values()[0]->AttrValue().toString(), QStringLiteral("+48 600 100 200"));
    ASSERT_EQ(loaded.Files().size(), 1u);
    ASSERT_EQ(loaded.Pictures().size(), 1u);

    // Stored rows are opened from a fresh viewing copy and saved under a chosen name; rows not
    // stored yet cannot be saved from the database.
    QStringList opened;
    // The opener is replaced by a lambda that records the path and reports success, so viewing
    // starts no outside program.
    manager.Service().SetOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    EXPECT_TRUE(manager.OpenPicture(loaded.Pictures()[0].get()).Success);
    ASSERT_EQ(opened.size(), 1);
    // The viewing copy has a varying prefix and ends in "-" plus the stored name.
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("-logo.png")));
    EXPECT_TRUE(manager.SavePictureAs(loaded.Pictures()[0].get(), folder.filePath("copy.png")).Success);
    // SavePictureAs writes the full stored picture, 400×200, not the 100×50 thumbnail.
    EXPECT_EQ(QImage(folder.filePath("copy.png")).size(), QSize(400, 200));
    TFile unsaved;
    // A default TFile has never been stored, so there is nothing to fetch and 006 is returned.
    EXPECT_EQ(manager.SaveFileAs(&unsaved, folder.filePath("x")).ErrorMessage,
              qtTrId("strtxtManagerCustomElement006"));
    EXPECT_FALSE(manager.OpenFile(nullptr).Success);

    // Deleting a file row marks it; the save removes it.
    manager.DeleteFile(loaded, -1);
    EXPECT_FALSE(loaded.Files()[0]->IsDeleted());
    manager.DeleteFile(loaded, 0);
    // Marking row 0 and then saving removes the file row; the picture row is untouched.
    ASSERT_TRUE(manager.SaveElement(loaded).Success);
    EXPECT_EQ(Count(db.Connection(), "ELEM_FILES"), 0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_PICTURES"), 1);
}

TEST_F(ElementManagers, DeleteRefusalsDeactivationAndChoices)
{
    // Element 250 is used below as one whose delete is refused outright (004).
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (250, 'Shipped', 400)");
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (451, 'Beta', 400)");
    // Alpha and Gamma are both inactive. Gamma is passed as the current choice below.
    Exec(db.Connection(),
         "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE, IS_ACTIVE) values (452, 'Alpha', 400, 0)");
    Exec(db.Connection(),
         "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE, IS_ACTIVE) values (453, 'Gamma', 400, 0)");
    Exec(db.Connection(), "insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, VALUE_TEXT_100) "
                          "values (460, 451, 401, '123')");
    // Another element refers to 451 through an element attribute.
    Exec(db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (410, 'Orders')");
    // Data type 21 with ID_KIND 400 makes attribute 411 refer to Customers elements.
    Exec(db.Connection(), "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (411, "
                          "'Customer', 21, 400)");
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (470, 'Order 1', 410)");
    // This row makes order 470 refer to Beta (451).
    Exec(db.Connection(), "insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, "
                          "VALUE_ID_ELEMENT) values (471, 470, 411, 451)");

    TItemList<TElement> choices;
    // The choices hold the active elements of type 400 plus the current one (453) even though it
    // is inactive, sorted by name. Order 470 belongs to type 410 and is not included.
    elements.GetElementChoices(400, 453, choices);
    ASSERT_EQ(choices.size(), 3u); // inactive Alpha left out, inactive current Gamma kept
    EXPECT_EQ(choices[0]->Name(), QStringLiteral("Beta"));
    EXPECT_EQ(choices[1]->Name(), QStringLiteral("Gamma"));
    EXPECT_EQ(choices[2]->Name(), QStringLiteral("Shipped"));
    // The elements source lists every element of every type, inactive ones included: 250, 451,
    // 452, 453 and 470 make 5 rows.
    EXPECT_EQ(elements.GetElementsSource()->rowCount(), 5);

    TCustomElement shipped;
    shipped.SetId(250);
    ASSERT_TRUE(manager.LoadElement(shipped).Success);
    TResultRec result = manager.DeleteElement(shipped);
    // The refusal leaves the loaded element unmarked, so it can still be edited and saved.
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerCustomElement004"));
    EXPECT_FALSE(shipped.IsDeleted());

    TCustomElement referenced;
    referenced.SetId(451);
    ASSERT_TRUE(manager.LoadElement(referenced).Success);
    result = manager.DeleteElement(referenced);
    // A referenced element is not removed. The call succeeds, carries the deactivation text as its
    // Message, and keeps the row inactive along with its values.
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(result.Message, TServiceBase::ElementDeactivationText());
    TCustomElement reloaded;
    reloaded.SetId(451);
    ASSERT_TRUE(manager.LoadElement(reloaded).Success);
    EXPECT_FALSE(reloaded.IsActive());
    EXPECT_EQ(reloaded.Values()[0]->AttrValue().toString(), QStringLiteral("123"));

    // The order no longer refers to it: now it goes, with its values.
    Exec(db.Connection(), "delete from ELEM_ATTR_VALUES where ID = 471");
    // The same reloaded object is deleted again. Status 3 comes with the element row and its value
    // rows actually gone.
    result = manager.DeleteElement(reloaded);
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Status, 3);
    EXPECT_EQ(Count(db.Connection(), "ELEMENTS", "ID = 451"), 0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_VALUES", "ID_ELEMENT = 451"), 0);
}

TEST_F(ElementManagers, ARefusedSaveLeavesTheElementReadyForARetry)
{
    AddUser(db.Connection(), 310, 8); // read only
    access.Users.CurrentUser().SetId(310);
    TCustomElement element;
    element.SetName(QStringLiteral("Acme"));
    element.SetIdElementType(400);
    manager.BuildValues(400, element.Values());
    element.Values()[0]->SetAttrValue(QStringLiteral("1"));
    // The refused save writes no element row.
    TResultRec result = manager.SaveElement(element);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerAccessGroup006"));
    EXPECT_EQ(Count(db.Connection(), "ELEMENTS"), 0);

    access.Users.CurrentUser().SetId(1);
    // 'ACME' differs from 'Acme' only in case, and the save is still refused as a duplicate. The
    // refusal names the element being saved, "Acme".
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (451, 'ACME', 400)");
    result = manager.SaveElement(element);
    EXPECT_EQ(result.ErrorMessage,
              TServiceBase::FormatRefusal(qtTrId("strtxtServiceCustomElement001"), QStringLiteral("Acme")));
    Exec(db.Connection(), "delete from ELEMENTS");
    // Two refused saves in a row leave the element fit for a third one, which succeeds once the
    // clashing row is gone.
    result = manager.SaveElement(element);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // Only the phone was given a value, so exactly one value row is written; Contract and Logo add
    // none.
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_VALUES", "ID_ELEMENT = ?", {element.Id()}), 1);
}
