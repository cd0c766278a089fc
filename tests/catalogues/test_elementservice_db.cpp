// Elements through their service: values of every data type, files and pictures with their
// thumbnails, stored names that try to leave their folder, sources that vanished, and deletes
// that the database refuses.
#include "CatalogueTestUtil.h"
#include "catalogues/cServiceElement.h"
#include "catalogues/uHelperImage.h"
#include "data/uServiceBase.h"
#include "helpers/uHelpFunctions.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {
// User id passed to every SaveElement call here.
constexpr int kAdmin = 1;

// Element type 400 lists one attribute of every data type (ids 411..422 = data type + 400), in
// that order; element 500 of another type refers to elements of type 400.
void ArrangeTypes(TConnectionFb& c)
{
    // Orders (401) is the type that type-21 attributes point to. Dictionary 301 with item 310
    // serves type 16.
    Exec(c, "insert into ELEMENT_TYPES (ID, NAME) values (400, 'Customers')");
    Exec(c, "insert into ELEMENT_TYPES (ID, NAME) values (401, 'Orders')");
    Exec(c, "insert into DICTIONARIES (ID, NAME) values (301, 'Colours')");
    Exec(c, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (310, 301, 'Red')");
    for (int type = 11; type <= 22; ++type) {
        // ID_KIND is the dictionary for type 16 and the element type for type 21; it is null for
        // every other type.
        const QVariant kind = type == 16 ? QVariant(301) : type == 21 ? QVariant(401) : QVariant();
        Exec(c, "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (?, ?, ?, ?)",
             {400 + type, QStringLiteral("Attribute %1").arg(type), type, kind});
        // NUMBER_ON_LIST equals the data type, so loaded values come back ordered 11..22 and
        // Values()[i] is type 11 + i.
        Exec(c,
             "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values "
             "(?, 400, ?, ?)",
             {400 + type, 400 + type, type});
    }
}

// The element is new (id 0) and of type 400, with no values, files or pictures.
std::unique_ptr<TCustomElement> NewElement(const QString& name)
{
    auto element = std::make_unique<TCustomElement>();
    element->SetName(name);
    element->SetIdElementType(400);
    return element;
}

// The QFile is closed when it leaves scope, so the bytes are on disk when the path is returned.
QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString WritePicture(const QString& folder, const QString& name, int width, int height)
{
    const QString path = QDir(folder).filePath(name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Builds an unsaved file row from a file on disk. The name is the last part of the path, the size
// is the size on disk, and idOwner is the attribute type the row belongs to (420 for files, 422
// for pictures in these tests).
std::unique_ptr<TFile> NewFile(const QString& path, int idOwner)
{
    auto file = std::make_unique<TFile>();
    file->SetFilePath(path);
    file->SetName(QFileInfo(path).fileName());
    file->SetFileSize(int(QFileInfo(path).size()));
    file->SetIdOwner(idOwner);
    return file;
}
} // namespace

TEST(ElementService, ValuesOfEveryDataTypeRoundTrip)
{
    TTestDatabase db;
    ArrangeTypes(db.Connection());
    // Order 450 gives the type-21 value an element to refer to.
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (450, 'Order 1', 401)");
    TServiceCustomElement service(&db.Connection());

    // The surrounding spaces are dropped on save, so the stored name is "Acme".
    auto element = NewElement(QStringLiteral("  Acme  "));
    TResultRec result;
    ASSERT_TRUE(service.LoadElement(*element, result)); // a new element keeps what it has
    const QDateTime stamp(QDate(2024, 5, 17), QTime(8, 30, 15));
    // Type 13 is a date at midnight, and type 15 is a time carried on 1899-12-30. Types 20 and 22
    // have no entry, so values.value gives them a null QVariant.
    const QMap<int, QVariant> values{
        {11, 42},
        {12, 2.3456},
        {13, QDateTime(QDate(2024, 5, 17), QTime(0, 0))},
        {14, stamp},
        {15, QDateTime(QDate(1899, 12, 30), QTime(8, 30, 15))},
        {16, 310},
        {17, QStringLiteral("  ABC 123  ")},
        {18, QStringLiteral("Line one\nLine two")},
        {19, true},
        {21, 450},
    };
    // Values are built by hand from a link record instead of through BuildValues, one per data
    // type, in list order.
    for (int type = 11; type <= 22; ++type) {
        TElemAttribType link;
        link.SetIdElementType(400);
        link.SetIdAttributeType(400 + type);
        link.SetIdDictDataType(type);
        auto value = std::make_unique<TElemAttribTypeValue>();
        value->InitFromType(link);
        value->SetAttrValue(values.value(type));
        element->Values().push_back(std::move(value));
    }
    ASSERT_TRUE(service.SaveElement(*element, kAdmin, nullptr, result)) << result.ErrorMessage.toStdString();
    // New element ids are above 300.
    EXPECT_GT(element->Id(), 300);
    // A successful save clears the modified flag.
    EXPECT_FALSE(element->IsModified());
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_VALUES"), 10); // 20 and 22 carry no value
    EXPECT_EQ(Scalar(db.Connection(), "select NAME from ELEMENTS where ID = ?", {element->Id()}).toString(),
              QStringLiteral("Acme"));

    TCustomElement loaded;
    loaded.SetId(element->Id());
    ASSERT_TRUE(service.LoadElement(loaded, result));
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_EQ(loaded.IdElementType(), 400);
    ASSERT_EQ(loaded.Values().size(), 12u);
    // What comes back is 2.3456 rounded to 2.35, the short text trimmed to "ABC 123", and true
    // read as 1. The date, the time and the long text come back as written.
    const QMap<int, QVariant> expected{
        {11, 42},
        {12, 2.35},
        {13, values[13]},
        {14, stamp},
        {15, values[15]},
        {16, 310},
        {17, QStringLiteral("ABC 123")},
        {18, values[18]},
        {19, 1},
        {20, QVariant()},
        {21, 450},
        {22, QVariant()},
    };
    // Each loaded value knows its attribute (400 + type) and starts unmodified.
    for (const auto& value : loaded.Values()) {
        const int type = value->IdDictDataType();
        EXPECT_EQ(value->IdAttributeType(), 400 + type);
        EXPECT_FALSE(value->IsModified()) << type;
        EXPECT_EQ(value->AttrValue(), expected.value(type)) << type;
    }
    // Index 5 is type 16 (11 + 5), which carries dictionary 301 as its kind.
    EXPECT_EQ(loaded.Values()[5]->IdKind(), 301);

    // A dictionary entry of 0 and a null decimal leave every value column empty.
    loaded.Values()[5]->SetAttrValue(0);
    loaded.Values()[1]->SetAttrValue(QVariant());
    ASSERT_TRUE(service.SaveElement(loaded, kAdmin, nullptr, result));
    // The two rows remain, one each for 412 and 416, but all ten value columns are null.
    EXPECT_EQ(
        Count(db.Connection(), "ELEM_ATTR_VALUES",
              "ID_ATTRIBUTE_TYPE in (412, 416) and VALUE_ID_DICT_ITEM is null and VALUE_ID_ELEMENT is null "
              "and VALUE_INTEGER is null and VALUE_BOOLEAN is null and VALUE_TEXT_100 is null and "
              "VALUE_TEXT_500 is null and VALUE_FLOAT is null and VALUE_DATE is null and VALUE_TIME is null "
              "and VALUE_DATETIME is null"),
        2);

    // Same name within the type: refused with the name, nothing written.
    auto twin = NewElement(QStringLiteral("ACME"));
    EXPECT_FALSE(service.SaveElement(*twin, kAdmin, nullptr, result));
    EXPECT_EQ(result.ErrorMessage,
              TServiceBase::FormatRefusal(qtTrId("strtxtServiceCustomElement001"), QStringLiteral("ACME")));
    // The 2 rows are order 450 and Acme; the twin added nothing.
    EXPECT_EQ(Count(db.Connection(), "ELEMENTS"), 2);
}

TEST(ElementService, FilesAndPicturesWithThumbnails)
{
    TTestDatabase db;
    ArrangeTypes(db.Connection());
    QTemporaryDir folder;
    TServiceCustomElement service(&db.Connection());
    auto element = NewElement(QStringLiteral("Acme"));
    // The 3000-byte contract is checked later both by stored size and by contents.
    const QByteArray contract(3000, 'c');
    element->Files().push_back(NewFile(WriteFile(folder.path(), "contract.pdf", contract), 420));
    auto picture = std::make_unique<TFilePicture>();
    picture->SetFilePath(WritePicture(folder.path(), "front.png", 400, 200));
    picture->SetName(QStringLiteral("front.png"));
    picture->SetIdOwner(422);
    // The test makes the thumbnail itself, into a buffer. A 400×200 picture fitted into 100×75 is
    // limited by width (400 / 100 = 4), which gives 100×50. The byte count returned becomes
    // MiniSize.
    QByteArray thumbnail;
    QBuffer buffer(&thumbnail);
    buffer.open(QIODevice::WriteOnly);
    TImageResizeResult size;
    picture->SetMiniSize(
        int(THelperImage::MakeThumbnail({picture->FilePath(), {}, true, 100, 75, &buffer}, size)));
    picture->SetContent(thumbnail);
    EXPECT_EQ(size.Width, 100);
    EXPECT_EQ(size.Height, 50);
    EXPECT_TRUE(thumbnail.startsWith("\xFF\xD8")); // JPEG
    element->Pictures().push_back(std::move(picture));
    TResultRec result;
    ASSERT_TRUE(service.SaveElement(*element, kAdmin, nullptr, result)) << result.ErrorMessage.toStdString();

    // The full picture and its thumbnail are both stored; a second save writes nothing.
    const QByteArray full = Scalar(db.Connection(), "select FILE_VALUE from ELEM_PICTURES").toByteArray();
    QFile source(element->Pictures()[0]->FilePath());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(full, source.readAll());
    EXPECT_EQ(Scalar(db.Connection(), "select FILE_MINI_VALUE from ELEM_PICTURES").toByteArray(), thumbnail);
    // The file row's EDIT_DATE is read before a second, unchanged save. Status 0 and the same date
    // afterwards show that the unmodified rows were not rewritten.
    const QVariant edited = Scalar(db.Connection(), "select EDIT_DATE from ELEM_FILES");
    ASSERT_TRUE(service.SaveElement(*element, kAdmin, nullptr, result));
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(Scalar(db.Connection(), "select EDIT_DATE from ELEM_FILES"), edited);

    TCustomElement loaded;
    loaded.SetId(element->Id());
    ASSERT_TRUE(service.LoadElement(loaded, result));
    ASSERT_EQ(loaded.Files().size(), 1u);
    ASSERT_EQ(loaded.Pictures().size(), 1u);
    // The owner attribute and the size come back. The loaded picture's Content is the thumbnail,
    // not the full picture.
    EXPECT_EQ(loaded.Files()[0]->IdOwner(), 420);
    EXPECT_EQ(loaded.Files()[0]->FileSize(), 3000);
    EXPECT_EQ(loaded.Pictures()[0]->Content(), thumbnail);
    EXPECT_EQ(loaded.GetFilesSource().rowCount(), 1);

    // A description change keeps the stored contents.
    loaded.Files()[0]->SetDescription(QStringLiteral("Signed"));
    ASSERT_TRUE(service.SaveElement(loaded, kAdmin, nullptr, result));
    QString target = QDir(folder.path()).filePath("copy.pdf");
    // With the last argument false, the target path is used as given. The hostile-name test passes
    // true and gets the stored name instead. The bytes written are the contract as stored at
    // first.
    ASSERT_TRUE(service.FetchFile(loaded.Files()[0]->Id(), target, result, false, false));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), contract);
}

TEST(ElementService, SmallPicturesKeepTheirSize)
{
    QTemporaryDir folder;
    TImageResizeResult size;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString path = WritePicture(folder.path(), "small.png", 80, 60);
    // An 80×60 picture already fits 100×75, so it is not enlarged. The return value is the byte
    // count written to the buffer.
    const qint64 written = THelperImage::MakeThumbnail({path, {}, true, 100, 75, &buffer}, size);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(size.Width, 80);
    EXPECT_EQ(size.Height, 60);
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(80, 60));
    // A source that cannot be read gives 0.
    EXPECT_EQ(THelperImage::MakeThumbnail({folder.filePath("missing.png"), {}, true, 100, 75, &buffer}, size),
              0);
}

TEST(ElementService, StoredNamesNeverLeaveTheTargetFolderAndViewedFilesAreUnique)
{
    TTestDatabase db;
    ArrangeTypes(db.Connection());
    QTemporaryDir folder;
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (450, 'Acme', 400)");
    // Stored names with parent steps, absolute paths, backslashes, a drive prefix, ".." and an
    // empty name.
    const QStringList hostile{
        "../../escape.txt", "/etc/passwd-copy", "..\\..\\win.ini", "C:evil.bat", "..", ""};
    for (int i = 0; i < hostile.size(); ++i)
        Exec(db.Connection(),
             "insert into ELEM_FILES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, NAME, FILE_VALUE) values (?, 450, "
             "420, ?, ?)",
             {460 + i, hostile[i], QByteArray("data")});
    // Each name is reduced to its last part and ':' becomes '_'. ".." and the empty name both
    // become "file".
    const QStringList expected{"escape.txt", "passwd-copy", "win.ini", "C_evil.bat", "file", "file"};
    TServiceCustomElement service(&db.Connection());
    TResultRec result;
    const QString inner = QDir(folder.path()).filePath("a/b");
    ASSERT_TRUE(QDir().mkpath(inner));
    for (int i = 0; i < hostile.size(); ++i) {
        // Target is reset each round. With the last argument true, FetchFile rewrites it to the
        // stored name, reduced, inside the target's folder.
        QString target = QDir(inner).filePath("placeholder");
        ASSERT_TRUE(service.FetchFile(460 + i, target, result, false, true)) << i;
        EXPECT_EQ(target, QDir(inner).filePath(expected[i])) << i;
        EXPECT_TRUE(QFile::exists(target));
    }
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("escape.txt")));
    // BareFileName drops a trailing dot.
    EXPECT_EQ(TServiceCustomElement::BareFileName(QStringLiteral("report.final.")),
              QStringLiteral("report.final"));

    // Viewing: each opening is a new file of its own in the private folder, named after the
    // stored name.
    QStringList opened;
    service.SetOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    // The same stored id opened twice gives two different paths, so an earlier copy is never
    // overwritten.
    ASSERT_TRUE(service.OpenStoredFile(460, false, result));
    ASSERT_TRUE(service.OpenStoredFile(460, false, result));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0], opened[1]);
    for (const QString& path : opened) {
        EXPECT_TRUE(path.startsWith(THelpFunctions::TemporaryFolder())) << path.toStdString();
        EXPECT_TRUE(path.startsWith(cache.path()));
        // Row 460 is stored as "../../escape.txt"; the copy's name keeps only "escape.txt" after
        // the prefix.
        EXPECT_TRUE(path.endsWith(QStringLiteral("-escape.txt")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("data"));
    }
    EXPECT_FALSE(service.OpenStoredFile(999, false, result)); // nothing stored under that id
    qunsetenv("XDG_CACHE_HOME");
}

TEST(ElementService, ANewFileWhoseSourceVanishedFailsTheWholeSave)
{
    TTestDatabase db;
    ArrangeTypes(db.Connection());
    QTemporaryDir folder;
    TServiceCustomElement service(&db.Connection());
    auto element = NewElement(QStringLiteral("Acme"));
    // The file row is built while the file exists and the file is removed afterwards, so the
    // failure comes when the save reads it.
    const QString path = WriteFile(folder.path(), "gone.txt", "soon gone");
    element->Files().push_back(NewFile(path, 420));
    ASSERT_TRUE(QFile::remove(path));
    TResultRec result;
    EXPECT_FALSE(service.SaveElement(*element, kAdmin, nullptr, result));
    EXPECT_EQ(result.ErrorMessage, TServiceBase::FormatRefusal(qtTrId("strtxtServiceCustomElement003"),
                                                               QStringLiteral("gone.txt")));
    // The element row is not left behind either: the failing file undoes the whole save.
    EXPECT_EQ(Count(db.Connection(), "ELEMENTS"), 0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_FILES"), 0);
    EXPECT_EQ(element->Id(), 0); // rolled back: ready for a retry
    EXPECT_TRUE(element->IsModified());
    EXPECT_TRUE(element->Files()[0]->IsModified());
}

TEST(ElementService, ARefusedDeleteDeactivatesAndKeepsValuesFilesAndPictures)
{
    TTestDatabase db;
    ArrangeTypes(db.Connection());
    QTemporaryDir folder;
    TServiceCustomElement service(&db.Connection());
    TResultRec result;
    // Saves one element with a short text value (attribute 417) and one file under attribute 420.
    // The file is named after the element.
    const auto make = [&](const QString& name) {
        auto element = NewElement(name);
        TElemAttribType link;
        link.SetIdAttributeType(417);
        link.SetIdDictDataType(dtShortText);
        auto value = std::make_unique<TElemAttribTypeValue>();
        value->InitFromType(link);
        value->SetAttrValue(QStringLiteral("Main street 1"));
        element->Values().push_back(std::move(value));
        element->Files().push_back(NewFile(WriteFile(folder.path(), name + ".txt", "x"), 420));
        EXPECT_TRUE(service.SaveElement(*element, kAdmin, nullptr, result))
            << result.ErrorMessage.toStdString();
        return element;
    };
    auto referenced = make(QStringLiteral("Referenced"));
    auto free = make(QStringLiteral("Free"));
    // Order 480 of type 401 refers to "Referenced" through attribute 421, which is linked to type
    // 401 here.
    Exec(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (480, 'Order', 401)");
    Exec(db.Connection(),
         "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE) values (480, 401, 421)");
    Exec(db.Connection(),
         "insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, VALUE_ID_ELEMENT) values (480, "
         "480, 421, ?)",
         {referenced->Id()});

    // The element, its values and its files are all marked deleted before saving.
    for (auto* element : {referenced.get(), free.get()}) {
        element->SetIsDeleted(true);
        for (auto& value : element->Values())
            value->SetIsDeleted(true);
        for (auto& file : element->Files())
            file->SetIsDeleted(true);
    }
    // A save of a marked, referenced element deactivates it. The result is status 4 with the
    // deactivation text, the mark is cleared, IS_ACTIVE is 0, and the value and file rows stay.
    ASSERT_TRUE(service.SaveElement(*referenced, kAdmin, nullptr, result))
        << result.ErrorMessage.toStdString();
    EXPECT_EQ(result.Status, 4);
    EXPECT_EQ(result.Message, TServiceBase::ElementDeactivationText());
    EXPECT_FALSE(referenced->IsDeleted());
    EXPECT_FALSE(referenced->IsActive());
    EXPECT_EQ(
        Scalar(db.Connection(), "select IS_ACTIVE from ELEMENTS where ID = ?", {referenced->Id()}).toInt(),
        0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_VALUES", "ID_ELEMENT = ?", {referenced->Id()}), 1);
    EXPECT_EQ(Count(db.Connection(), "ELEM_FILES", "ID_ELEMENT = ?", {referenced->Id()}), 1);

    // With nothing referring to it, the same kind of save removes the element, its values and its
    // files, with status 3.
    ASSERT_TRUE(service.SaveElement(*free, kAdmin, nullptr, result));
    EXPECT_EQ(result.Status, 3);
    EXPECT_EQ(Count(db.Connection(), "ELEMENTS", "ID = ?", {free->Id()}), 0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_ATTR_VALUES", "ID_ELEMENT = ?", {free->Id()}), 0);
    EXPECT_EQ(Count(db.Connection(), "ELEM_FILES", "ID_ELEMENT = ?", {free->Id()}), 0);
}
