/*
 * Checks item change tracking and the list model built on it. A sample item adds a double and a
 * bool whose setters go through Assign, so only a real change raises the modified mark; CopyFrom
 * and CloneItem copy fields without raising it, LoadFromQuery fills fields from a row, and the
 * property calls reach Weight and Active by name through the gadget's meta-object. TItemListModel
 * shows a TItemList through column descriptors of a name, a getter and an optional setter, and
 * offers append and delete only when its flags allow them; delete only marks the item.
 */
#include "data/cItemListModel.h"
#include "data/uDbRow.h"
#include "data/uItemDbBase.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// A small descendant with fields of the shapes items use.
class TItemSample : public TItemDBBase {
    // Q_GADGET gives a staticMetaObject without QObject; MetaObject returns it so the base class
    // finds Weight and Active by name, and the .moc include at the end is needed because the class
    // lives in a .cpp.
    Q_GADGET
    Q_PROPERTY(double Weight READ Weight WRITE SetWeight)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
    double Weight() const { return m_weight; }
    void SetWeight(double v) { Assign(m_weight, v); }
    bool Active() const { return m_active; }
    void SetActive(bool v) { Assign(m_active, v); }
    // Base fields first, then the sample's own only when the source is a TItemSample; the direct
    // member writes bypass Assign, so a copy does not raise the mark.
    void CopyFrom(const TItemDBBase& source) override
    {
        TItemDBBase::CopyFrom(source);
        if (const auto* s = dynamic_cast<const TItemSample*>(&source)) {
            m_weight = s->m_weight;
            m_active = s->m_active;
        }
    }

private:
    double m_weight = 0;
    bool m_active = false;
};
} // namespace

TEST(ItemDbBase, NewItemIsModifiedAndNotStored)
{
    TItemSample item;
    // Id 0 with the mark raised means a new, unstored item; CreationDate is set when it is made.
    EXPECT_EQ(item.Id(), 0);
    EXPECT_TRUE(item.IsModified());
    EXPECT_FALSE(item.IsDeleted());
    EXPECT_TRUE(item.CreationDate().isValid());
}

TEST(ItemDbBase, OnlyARealChangeRaisesTheModifiedMark)
{
    TItemSample item;
    item.SetName("Truck");
    item.SetWeight(12.5);
    item.SetIsModified(false);

    // "  Truck " counts as equal to "Truck", so neither the mark nor the stored name changes, and
    // setting the same weight, Id 0 or false IsDeleted is no change either.
    item.SetName("  Truck ");
    item.SetWeight(12.5);
    item.SetId(0);
    item.SetIsDeleted(false);
    EXPECT_FALSE(item.IsModified());
    EXPECT_EQ(item.Name(), "Truck");

    item.SetName("Bus ");
    EXPECT_TRUE(item.IsModified());
    EXPECT_EQ(item.Name(), "Bus "); // stored as given, trimmed only by services

    // The unary plus turns each captureless lambda into a function pointer, so the list has a
    // single element type.
    for (auto change : {+[](TItemSample& i) { i.SetWeight(12.6); }, +[](TItemSample& i) { i.SetId(5); },
                        +[](TItemSample& i) { i.SetIsDeleted(true); }, +[](TItemSample& i) { i.SetActive(true); }}) {
        // The mark is cleared before each change so each one is tested on its own.
        item.SetIsModified(false);
        change(item);
        EXPECT_TRUE(item.IsModified());
    }
}

TEST(ItemDbBase, DeepCopyAndLoadFromRow)
{
    TItemSample source;
    source.SetId(42);
    source.SetName("Axle");
    source.SetWeight(7.25);
    source.SetIdAuthor(3);
    source.SetIsModified(false);
    // The clone keeps every field and the cleared mark, and is separate: changing its weight
    // leaves the source at 7.25.
    const auto copy = CloneItem(source);
    EXPECT_EQ(copy->Id(), 42);
    EXPECT_EQ(copy->Name(), "Axle");
    EXPECT_EQ(copy->Weight(), 7.25);
    EXPECT_EQ(copy->IdAuthor(), 3);
    EXPECT_FALSE(copy->IsModified());
    copy->SetWeight(1);
    EXPECT_EQ(source.Weight(), 7.25);

    TMemoryRow row;
    const QDateTime created(QDate(2026, 3, 1), QTime(8, 30));
    row.Set("ID", 301);
    row.Set("NAME", "Loaded");
    row.Set("CREATION_DATE", created);
    row.Set("ID_AUTHOR", 1);
    // A null EDIT_DATE loads as an invalid date.
    row.Set("EDIT_DATE", QVariant());
    row.Set("ID_EDITOR", 2);
    TItemSample loaded;
    // With false the name is not read, leaving it empty; the call with true reads it.
    loaded.LoadFromQuery(row, false);
    EXPECT_EQ(loaded.Id(), 301);
    EXPECT_TRUE(loaded.Name().isEmpty());
    EXPECT_EQ(loaded.CreationDate(), created);
    EXPECT_FALSE(loaded.EditDate().isValid());
    EXPECT_EQ(loaded.IdEditor(), 2);
    EXPECT_TRUE(loaded.IsModified()) << "loading does not touch the mark";
    loaded.LoadFromQuery(row, true);
    EXPECT_EQ(loaded.Name(), "Loaded");
}

TEST(ItemDbBase, PropertiesByName)
{
    TItemSample item;
    EXPECT_TRUE(item.HasProperty("Weight"));
    EXPECT_TRUE(item.HasProperty("Name"));
    EXPECT_FALSE(item.HasProperty("Colour"));
    // The string is converted to the double property.
    EXPECT_TRUE(item.WriteProperty("Weight", "3.5"));
    EXPECT_EQ(item.Weight(), 3.5);
    // A null value writes the type's default, false, and still counts as written.
    EXPECT_TRUE(item.WriteProperty("Active", QVariant()));
    EXPECT_FALSE(item.Active());
    EXPECT_FALSE(item.WriteProperty("Colour", 1));
    EXPECT_FALSE(item.HasProperty("Colour")) << "an unknown name is never created";
    EXPECT_EQ(item.ReadProperty("Weight").toDouble(), 3.5);
    EXPECT_FALSE(item.ReadProperty("Colour").isValid());
}

TEST(ItemListModel, ReadsWritesAppendsAndMarksDeleted)
{
    TItemList<TItemSample> list;
    list.push_back(std::make_unique<TItemSample>());
    list.back()->SetName("First");
    list.back()->SetWeight(10);
    list.back()->SetIsModified(false);

    using TModel = TItemListModel<TItemSample>;
    // Each column is a header name, a getter and a setter; the empty setter makes "Id" read-only,
    // so its flags lack ItemIsEditable and setData on it fails.
    TModel model(list,
                 {{"Name", [](const TItemSample& i) { return QVariant(i.Name()); },
                   [](TItemSample& i, const QVariant& v) { i.SetName(v.toString()); }},
                  {"Weight", [](const TItemSample& i) { return QVariant(i.Weight()); },
                   [](TItemSample& i, const QVariant& v) { i.SetWeight(v.toDouble()); }},
                  {"Id", [](const TItemSample& i) { return QVariant(i.Id()); }, {}}},
                 TModel::CanAppend | TModel::CanDelete);

    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), "Weight");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toDouble(), 10);
    // An out-of-range row gives an invalid value.
    EXPECT_FALSE(model.data(model.index(5, 1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.IsModified());

    EXPECT_TRUE(model.setData(model.index(0, 1), QVariant(), Qt::EditRole));
    EXPECT_EQ(list[0]->Weight(), 0) << "null becomes 0";
    EXPECT_TRUE(list[0]->IsModified());
    EXPECT_TRUE(model.IsModified());
    EXPECT_FALSE(model.setData(model.index(0, 2), 5, Qt::EditRole));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Returns the new row's index, 1, and emits rowsInserted once.
    EXPECT_EQ(model.Append(), 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(list.size(), 2u);

    // Delete sets IsDeleted and keeps the row, which IsDeletedRole then reports; a row out of
    // range is refused and Item(9) gives null.
    EXPECT_TRUE(model.Delete(0));
    EXPECT_EQ(list.size(), 2u) << "deleting only marks";
    EXPECT_TRUE(list[0]->IsDeleted());
    EXPECT_TRUE(model.data(model.index(0, 0), TItemListModelBase::IsDeletedRole).toBool());
    EXPECT_FALSE(model.Delete(7));
    EXPECT_EQ(model.Item(9), nullptr);
}

TEST(ItemListModel, OperationsNotOfferedAreRefused)
{
    TItemList<TItemSample> list;
    list.push_back(std::make_unique<TItemSample>());
    // No flags given, so neither append nor delete is offered.
    TItemListModel<TItemSample> model(list, {{"Name", [](const TItemSample& i) { return QVariant(i.Name()); }, {}}});
    EXPECT_EQ(model.Append(), -1);
    EXPECT_FALSE(model.Delete(0));
    EXPECT_FALSE(list[0]->IsDeleted());
}

#include "test_itembase.moc"
