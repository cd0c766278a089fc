// The weighing types and element types windows offscreen, over a real database: a weighing type
// built with four attributes, ordered, saved and offered at a scale as its default; unsaved rows
// refused where they cannot be used yet; the look-up columns; read-only operators and rows of
// another author; hostile names in every name column; and the database refusing a weighing type's
// attribute link of another author, however the link is named.
#include "../shell/UnsavedDriver.h"
#include "CatalogueTestUtil.h"
#include "PanelTestFixture.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/uCatalogueWrite.h"
#include "catalogues/ui/frmAttributeComboBox.h"
#include "catalogues/ui/frmAttributePanels.h"
#include "catalogues/ui/frmElementTypes.h"
#include "catalogues/ui/frmWeightingTypes.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uIniXml.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmMainBrimora.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"
#include "station/ui/frmScale.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {
using W = TFormWeightingTypes;
using E = TFormElementTypes;

class TypeWindows : public TPanelTest {
protected:
    static constexpr int OwnRecordsUser = 640; // level 9 for elements, element and weighing types
    static constexpr int ReaderUser = 650;     // level 8 for the same

    void SetUp() override
    {
        TPanelTest::SetUp();
        auto& c = db.Connection();
        CatalogueTest::AddScales(c);
        CatalogueTest::AddUser(c, OwnRecordsUser, 9);
        CatalogueTest::AddUser(c, ReaderUser, 8);
        const QVariantList attributes[] = {{401, "Customer", 17, QVariant(), 1},
                                           {402, "Net price", 12, QVariant(), 1},
                                           {403, "Delivery date", 13, QVariant(), 1},
                                           {404, "Paint", 16, Colours, 1},
                                           {405, "Drawing", 22, QVariant(), 1},
                                           {406, "Contract", 20, QVariant(), 1},
                                           {407, "Own note", 17, QVariant(), OwnRecordsUser}};
        for (const auto& row : attributes)
            ExecSql(c,
                    "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND, ID_AUTHOR) values "
                    "(?, ?, ?, "
                    "?, ?)",
                    row);
        ExecSql(c, "insert into ELEMENT_TYPES (ID, NAME, ID_AUTHOR) values (420, 'Products', 1)");
    }
    void TearDown() override
    {
        delete TFormWeightingTypes::Existing();
        delete TFormElementTypes::Existing();
    }

    template <class TForm> static TForm* Show(TForm* form)
    {
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }
    TFormWeightingTypes* OpenWeighingTypes()
    {
        return Show(TFormWeightingTypes::Instance(types, catalogue, managers.Dictionaries, managers));
    }
    TFormElementTypes* OpenElementTypes()
    {
        return Show(TFormElementTypes::Instance(catalogue, managers.Dictionaries, managers));
    }

    // The text of a message box the action opens (closed at once), or nothing when none opens.
    static QString MessageIfAny(const std::function<void()>& action)
    {
        QString shown;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                shown = label->text();
            box->close();
        });
        poll.start();
        action();
        return shown;
    }

    static QAbstractItemModel* Rows(TFilterGrid* grid) { return grid->View()->model(); }
    static QModelIndex Cell(TFilterGrid* grid, int row, int column) { return Rows(grid)->index(row, column); }
    static QString Text(TFilterGrid* grid, int row, int column)
    {
        return Cell(grid, row, column).data().toString();
    }
    static QStringList Texts(TFilterGrid* grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < Rows(grid)->rowCount(); ++row)
            texts << Text(grid, row, column);
        return texts;
    }
    static bool Editable(TFilterGrid* grid, int row, int column)
    {
        return Rows(grid)->flags(Cell(grid, row, column)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    }
    // Clicks into the cell: the grid gets the focus and the row becomes current.
    static void Focus(TFilterGrid* grid, int row, int column)
    {
        grid->View()->setFocus(Qt::OtherFocusReason);
        grid->View()->setCurrentIndex(Cell(grid, row, column));
    }
    // The editor open on the cell, opened when it is not (a command may have opened it already;
    // closed editors are hidden until freed).
    template <class TEditor> static TEditor* Editor(TFilterGrid* grid, int row, int column)
    {
        QTableView* view = grid->View();
        auto open = [view] {
            for (TEditor* editor : view->viewport()->findChildren<TEditor*>())
                if (editor->isVisible())
                    return editor;
            return static_cast<TEditor*>(nullptr);
        };
        const QModelIndex index = Cell(grid, row, column);
        TEditor* editor = view->currentIndex() == index ? open() : nullptr;
        if (!editor) {
            view->setFocus(Qt::OtherFocusReason);
            view->setCurrentIndex(index);
            view->edit(index);
            editor = open();
        }
        return editor;
    }
    // Key presses with the text, letters beyond ASCII too (QTest knows keys of ASCII only).
    static void KeyText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(widget, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
    static void Type(TFilterGrid* grid, int row, int column, const QString& text)
    {
        QLineEdit* editor = Editor<QLineEdit>(grid, row, column);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        KeyText(editor, text);
    }
    // Enter in the cell's open combo box: the choice is written (the grid does it queued).
    static void Enter(TFilterGrid* grid, int row, int column)
    {
        QComboBox* combo = Editor<QComboBox>(grid, row, column);
        ASSERT_NE(combo, nullptr);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Picks the choice with the id in the cell's combo box, as the operator does with the mouse.
    static void Choose(TFilterGrid* grid, int row, int column, int id)
    {
        QComboBox* combo = Editor<QComboBox>(grid, row, column);
        ASSERT_NE(combo, nullptr);
        const int at = combo->findData(id);
        ASSERT_GE(at, 0) << "no choice " << id;
        combo->setCurrentIndex(at);
        Q_EMIT combo->activated(at);
    }
    static QList<int> Choices(TFilterGrid* grid, int row, int column)
    {
        QList<int> ids;
        for (const TLookupItem& item :
             Cell(grid, row, column).data(TEditableRowsModel::LookupRole).value<TLookupItems>())
            ids << item.Id;
        return ids;
    }
    QList<int> StoredAttributes(int idType)
    {
        QList<int> ids;
        TFbTransaction t(db.Connection(), true);
        TFbQuery q(t);
        q.Prepare("select ID_ATTRIBUTE_TYPE from WEIGHT_ATTR_TYPES where ID_WEIGHTING_TYPE = ? order by "
                  "NUMBER_ON_LIST");
        q.SetParam(0, idType);
        q.Execute();
        while (q.Next())
            ids << q.Value(0).toInt();
        return ids;
    }
    QString DataTypeName(int id)
    {
        TItemList<TDictionaryItem> entries;
        managers.Dictionaries.GetDictionaryEntries(entries, 4);
        for (const auto& entry : entries)
            if (entry->Id() == id)
                return entry->Name();
        return {};
    }

    // Scales 5 and 7 as the scales manager gives them, and the test scale (2) when asked for.
    void Scales(TItemList<TScaleWeighting>& list) const
    {
        for (int id : {2, 5, 7}) {
            if (id == 2 && !withTestScale)
                continue;
            auto scale = std::make_unique<TScaleWeighting>();
            scale->SetId(id);
            scale->SetName(QStringLiteral("Scale %1").arg(id));
            scale->SetIdAuthor(id == 7 ? 1 : 0); // scale 7 is the administrator's
            list.push_back(std::move(scale));
        }
    }

    bool withTestScale = false;
    TManagerElemAttribTypes catalogue{db.Connection(), managers};
    TManagerWeightingTypes types{db.Connection(), managers, catalogue,
                                 [this](TItemList<TScaleWeighting>& list) { Scales(list); }};
};
} // namespace

TEST_F(TypeWindows, WeighingTypeBuiltOrderedSavedAndDefaultAtAScale)
{
    W* form = OpenWeighingTypes();
    EXPECT_EQ(W::Instance(types, catalogue, managers.Dictionaries, managers), form); // one at a time
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Weighing types"));
    EXPECT_EQ(Texts(form->gridScaleTableView, W::ColumnScaleName), QStringList({"Scale 5", "Scale 7"}));
    TFilterGrid* typesGrid = form->gridWeightTypesTableView;
    TFilterGrid* attributes = form->gridWeightAttrTypesTableView;

    form->actWeightTypeAdd->trigger();
    Type(typesGrid, 0, W::ColumnWeightTypesName, QStringLiteral("Delivery"));
    // Not saved yet: it cannot be offered at a scale.
    EXPECT_EQ(MessageOf([&] { form->actScaleWeightTypeAdd->trigger(); }),
              QStringLiteral("To add selected weighing type, first you have to save it"));

    // Four attributes of four data types, each picked in the row the command opened for it.
    for (int id : {401, 402, 403, 404}) {
        form->actAttribAdd->trigger();
        const int row = Rows(attributes)->rowCount() - 1;
        ASSERT_EQ(attributes->CurrentSourceRow(), row);
        // Files and pictures belong to elements only; inactive and shipped attributes are offered.
        EXPECT_EQ(Choices(attributes, row, W::ColumnAttrTypeID), (QList<int>{13, 401, 402, 403, 404, 407}));
        Choose(attributes, row, W::ColumnAttrTypeID, id);
        // Posted at once: the link has its attribute before the cell is left.
        EXPECT_EQ(types.WeightingTypesWorkingList()[0]->Attributes()[std::size_t(row)]->IdAttributeType(),
                  id);
    }
    EXPECT_EQ(Texts(attributes, W::ColumnAttrTypeID),
              QStringList({"Customer", "Net price", "Delivery date", "Paint"}));
    EXPECT_EQ(Text(attributes, 3, W::ColumnAttrDataTypeID), DataTypeName(16));
    EXPECT_EQ(Text(attributes, 3, W::ColumnAttrKind), QStringLiteral("Colours")); // the dictionary
    EXPECT_EQ(Text(attributes, 0, W::ColumnAttrKind), QString());                 // a text has no kind
    EXPECT_FALSE(Editable(attributes, 0, W::ColumnAttrDataTypeID));
    EXPECT_EQ(MessageIfAny([&] { form->actWeightTypeSave->trigger(); }), QString());
    const int idType = types.WeightingTypesWorkingList()[0]->Id();
    ASSERT_GT(idType, 300);
    EXPECT_EQ(StoredAttributes(idType), (QList<int>{401, 402, 403, 404}));

    // Stored rows moved: the last one up, the first one down; the focus follows the row.
    Focus(attributes, 3, W::ColumnAttrTypeID);
    form->actAttrMoveUp->trigger();
    EXPECT_EQ(attributes->CurrentSourceRow(), 2);
    Focus(attributes, 0, W::ColumnAttrTypeID);
    form->actAttrMoveDown->trigger();
    EXPECT_EQ(attributes->CurrentSourceRow(), 1);
    EXPECT_EQ(MessageIfAny([&] { form->actAttrMoveUp->trigger(); }), QString()); // row 1 goes up to 0
    EXPECT_EQ(attributes->CurrentSourceRow(), 0);
    // The first row cannot go up; the last one going down does nothing.
    EXPECT_EQ(MessageOf([&] { form->actAttrMoveUp->trigger(); }),
              QStringLiteral("Select weighing attribute on list!"));
    Focus(attributes, 3, W::ColumnAttrTypeID);
    form->actAttrMoveDown->trigger();
    EXPECT_EQ(attributes->CurrentSourceRow(), 3);
    Focus(attributes, 0, W::ColumnAttrTypeID);
    form->actAttrMoveDown->trigger();
    EXPECT_EQ(MessageIfAny([&] { form->actWeightTypeSave->trigger(); }), QString());
    EXPECT_EQ(StoredAttributes(idType), (QList<int>{402, 401, 404, 403}));
    EXPECT_EQ(Texts(attributes, W::ColumnAttrTypeID),
              QStringList({"Net price", "Customer", "Paint", "Delivery date"}));

    // Offered at scale 5 as its default.
    Focus(form->gridScaleTableView, 0, W::ColumnScaleName);
    Focus(typesGrid, 0, W::ColumnWeightTypesName);
    form->actScaleWeightTypeAdd->trigger();
    TFilterGrid* offered = form->gridScaleWeightTypesTableView;
    ASSERT_EQ(Texts(offered, W::ColumnScaleWeightTypeName), QStringList({"Delivery"}));
    EXPECT_EQ(offered->CurrentSourceRow(), 0);
    ASSERT_TRUE(Rows(offered)->setData(Cell(offered, 0, W::ColumnScaleWeightTypeIsDefault), Qt::Checked,
                                       Qt::CheckStateRole));
    EXPECT_EQ(MessageIfAny([&] { form->actScaleWeightTypeSave->trigger(); }), QString());
    EXPECT_EQ(CatalogueTest::Count(
                  db.Connection(), "SCALE_WEIGHT_TYPES",
                  "ID_SCALE = 5 and ID_WEIGHTING_TYPE = ? and IS_DEFAULT = 1 and IS_ACTIVE = 1", {idType}),
              1);
    // What a station of scale 5 is offered, in the stored order of attributes.
    types.SetReloadWeightingTypes(true);
    TItemList<TWeightingForScale> atScale;
    types.GetScaleWeightingTypes(5, 0, atScale);
    ASSERT_EQ(atScale.size(), 1u);
    EXPECT_TRUE(atScale[0]->IsDefault());
    TItemList<TWeightingAttribType> asked;
    types.GetTypeAttributes(idType, asked);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0]->IdDictDataType(), int(dtDecimal));
    EXPECT_EQ(asked[3]->IdDictDataType(), int(dtDate));
}

TEST_F(TypeWindows, WeighingTypesDeleteByTheFocusedGridAndRefreshDropsEdits)
{
    ExecSql(db.Connection(), "insert into WEIGHT_TYPES (ID, NAME, ID_AUTHOR) values (410, 'Sale', 1)");
    ExecSql(db.Connection(),
            "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE) values "
            "(510, 410, 401)");
    W* form = OpenWeighingTypes();
    TFilterGrid* typesGrid = form->gridWeightTypesTableView;
    TFilterGrid* attributes = form->gridWeightAttrTypesTableView;
    ASSERT_EQ(Texts(attributes, W::ColumnAttrTypeID), QStringList({"Customer"})); // the first type's
    // Delete type with the attributes focused, delete attribute with the types focused: refused.
    Focus(attributes, 0, W::ColumnAttrTypeID);
    EXPECT_EQ(MessageOf([&] { form->actWeightTypesDel->trigger(); }),
              QStringLiteral("Select element which you want to delete"));
    Focus(typesGrid, 0, W::ColumnWeightTypesName);
    EXPECT_EQ(MessageOf([&] { form->actAttribDel->trigger(); }),
              QStringLiteral("Select element which you want to delete"));
    EXPECT_EQ(MessageOf([&] { form->actAttrMoveDown->trigger(); }),
              QStringLiteral("Select weighing attribute on list!"));
    form->actWeightTypesDel->trigger();
    EXPECT_TRUE(types.WeightingTypesWorkingList()[0]->IsDeleted());
    EXPECT_EQ(Cell(typesGrid, 0, W::ColumnWeightTypesName).data(Qt::ForegroundRole).value<QColor>(),
              QColor::fromRgb(TEditableRowsModel::DeletedColour));

    // Refresh drops the unsaved mark; the filter row finds by contained text.
    form->actWeightTypeRefresh->trigger();
    EXPECT_FALSE(types.WeightingTypesWorkingList()[0]->IsDeleted());
    QLineEdit* filter = typesGrid->FilterEdit(W::ColumnWeightTypesName);
    ASSERT_NE(filter, nullptr);
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("AL"));
    EXPECT_EQ(filter->text(), QStringLiteral("%AL"));
    EXPECT_EQ(Texts(typesGrid, W::ColumnWeightTypesName), QStringList({"Sale"}));
    QTest::keyClicks(filter, QStringLiteral("X"));
    EXPECT_EQ(Rows(typesGrid)->rowCount(), 0);
    // Nothing chosen among the types: nothing to offer at a scale.
    EXPECT_EQ(MessageOf([&] { form->actScaleWeightTypeAdd->trigger(); }),
              QStringLiteral("Select weighing type on list!"));
}

TEST_F(TypeWindows, ElementTypesWindowUnsavedAttributeDataTypeCellsAndSaveCallback)
{
    E* form = OpenElementTypes();
    EXPECT_EQ(E::Instance(catalogue, managers.Dictionaries, managers), form);
    int rebuilt = 0;
    form->SetElementTypesSaved([&rebuilt] { ++rebuilt; });
    TFilterGrid* attributes = form->gridAttribTypesTableView;
    TFilterGrid* typesGrid = form->gridElemTypesTableView;
    ASSERT_EQ(Texts(typesGrid, E::ColumnElemTypeName), QStringList({"Products"}));
    // Stored: the name may change, the data type and kind may not; shipped rows not at all.
    const QStringList names = Texts(attributes, E::ColumnAttrName);
    const int customer = int(names.indexOf(QStringLiteral("Customer")));
    const int paint = int(names.indexOf(QStringLiteral("Paint")));
    ASSERT_GE(customer, 0);
    EXPECT_EQ(Text(attributes, customer, E::ColumnAttrType), DataTypeName(17));
    EXPECT_EQ(Text(attributes, paint, E::ColumnAttrKind), QStringLiteral("Colours"));
    EXPECT_TRUE(Editable(attributes, customer, E::ColumnAttrName));
    EXPECT_FALSE(Editable(attributes, customer, E::ColumnAttrType));
    EXPECT_FALSE(Editable(attributes, paint, E::ColumnAttrKind));
    EXPECT_FALSE(Editable(attributes, 0, E::ColumnAttrName)); // 13, the vehicle number

    // A new one: the data type cell is editable, and the kind once the data type names one.
    form->actAttribAdd->trigger();
    const int row = Rows(attributes)->rowCount() - 1;
    Type(attributes, row, E::ColumnAttrName, QStringLiteral("Supplier"));
    EXPECT_TRUE(Editable(attributes, row, E::ColumnAttrType));
    EXPECT_FALSE(Editable(attributes, row, E::ColumnAttrKind));
    EXPECT_EQ(Choices(attributes, row, E::ColumnAttrType).size(), 12); // 11..22
    Choose(attributes, row, E::ColumnAttrType, dtDictionaryItem);
    Enter(attributes, row, E::ColumnAttrType);
    ASSERT_TRUE(Editable(attributes, row, E::ColumnAttrKind));
    EXPECT_EQ(Choices(attributes, row, E::ColumnAttrKind), (QList<int>{Colours})); // user dictionaries only
    Choose(attributes, row, E::ColumnAttrKind, Colours);
    Enter(attributes, row, E::ColumnAttrKind);
    EXPECT_EQ(Text(attributes, row, E::ColumnAttrKind), QStringLiteral("Colours"));
    // Another data type drops the kind: a dictionary's id is no element type.
    Choose(attributes, row, E::ColumnAttrType, dtElement);
    Enter(attributes, row, E::ColumnAttrType);
    EXPECT_EQ(catalogue.AttributeTypesWorkingList()[std::size_t(row)]->IdKind(), 0);
    EXPECT_EQ(Choices(attributes, row, E::ColumnAttrKind), (QList<int>{420}));
    Choose(attributes, row, E::ColumnAttrKind, 420);
    Enter(attributes, row, E::ColumnAttrKind);

    // Not saved yet: it cannot join an element type.
    Focus(typesGrid, 0, E::ColumnElemTypeName);
    Focus(attributes, row, E::ColumnAttrName);
    EXPECT_EQ(MessageOf([&] { form->actElemAttribAdd->trigger(); }),
              QStringLiteral("To add selected attribute, first you have to save it"));
    EXPECT_EQ(MessageIfAny([&] { form->actAttribSave->trigger(); }), QString());
    EXPECT_EQ(rebuilt, 0); // attribute types only
    const QVariant stored = CatalogueTest::Scalar(
        db.Connection(),
        "select ID_KIND from ATTRIBUTE_TYPES where NAME = 'Supplier' and ID_DICT_DATA_TYPE = 21");
    EXPECT_EQ(stored.toInt(), 420);

    // Saved: it joins the element type; the save of the element types rebuilds the buttons.
    const int supplier = int(Texts(attributes, E::ColumnAttrName).indexOf(QStringLiteral("Supplier")));
    ASSERT_GE(supplier, 0);
    EXPECT_FALSE(Editable(attributes, supplier, E::ColumnAttrType));
    // The new key (301) comes before the ones the test wrote: the rows moved.
    Focus(attributes, int(Texts(attributes, E::ColumnAttrName).indexOf(QStringLiteral("Customer"))),
          E::ColumnAttrName);
    EXPECT_EQ(MessageIfAny([&] { form->actElemAttribAdd->trigger(); }), QString());
    ASSERT_EQ(Texts(form->gridElemAttribTypesTableView, E::ColumnElemAttribName), QStringList({"Customer"}));
    EXPECT_EQ(form->gridElemAttribTypesTableView->CurrentSourceRow(), 0);
    // An element of its own type is refused.
    Focus(attributes, supplier, E::ColumnAttrName);
    EXPECT_EQ(MessageOf([&] { form->actElemAttribAdd->trigger(); }),
              QStringLiteral("Adding attribute to element type not possible! Types are the same."));
    EXPECT_EQ(MessageIfAny([&] { form->actElemTypesSave->trigger(); }), QString());
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(CatalogueTest::Count(db.Connection(), "ELEM_ATTR_TYPES",
                                   "ID_ELEMENT_TYPE = 420 and ID_ATTRIBUTE_TYPE = 401"),
              1);
    // A failed save rebuilds nothing; one of both halves does.
    form->actElemTypeAddItem->trigger();
    EXPECT_EQ(MessageOf([&] { form->actElemTypesSave->trigger(); }),
              QStringLiteral("There is no name for element type!"));
    EXPECT_EQ(rebuilt, 1);
    Type(typesGrid, 1, E::ColumnElemTypeName, QStringLiteral("Carriers"));
    EXPECT_EQ(MessageIfAny([&] { form->actElemTypeAttribSave->trigger(); }), QString());
    EXPECT_EQ(rebuilt, 2);
    EXPECT_EQ(Texts(typesGrid, E::ColumnElemTypeName), QStringList({"Carriers", "Products"})); // by id
}

TEST_F(TypeWindows, ReadOnlyOperatorsCommandNothing)
{
    managers.Users.CurrentUser().SetId(ReaderUser);
    W* weighing = OpenWeighingTypes();
    for (QAction* action :
         {weighing->actWeightTypeAdd, weighing->actWeightTypesDel, weighing->actAttribAdd,
          weighing->actAttribDel, weighing->actAttrMoveUp, weighing->actAttrMoveDown,
          weighing->actScaleWeightTypeAdd, weighing->actScaleWeightTypeDel, weighing->actScaleWeightTypeSave,
          weighing->actWeightTypeSave, weighing->actWeightTypeScaleSave})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    for (QAction* action :
         {weighing->actClose, weighing->actScaleWeightTypeRefresh, weighing->actWeightTypeRefresh})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    delete weighing;

    E* elements = OpenElementTypes();
    for (QAction* action :
         {elements->actElemTypeAddItem, elements->actElemTypesDelItem, elements->actElemTypesSave,
          elements->actAttribSave, elements->actElemTypeAttribSave, elements->actElemAttribAdd,
          elements->actElemAttribDel, elements->actAttribAdd, elements->actAttribDel, elements->actAttrMoveUp,
          elements->actAttrMoveDown})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(elements->actAttribRefresh->isEnabled());
    // Not even the operator's own rows change.
    const int own = int(Texts(elements->gridAttribTypesTableView, E::ColumnAttrName).indexOf("Own note"));
    ASSERT_GE(own, 0);
    ExecSql(db.Connection(), "update ATTRIBUTE_TYPES set ID_AUTHOR = ? where ID = 407", {ReaderUser});
    elements->actAttribRefresh->trigger();
    EXPECT_FALSE(Editable(elements->gridAttribTypesTableView, own, E::ColumnAttrName));
    EXPECT_FALSE(Editable(elements->gridElemTypesTableView, 0, E::ColumnElemTypeActive));
}

TEST_F(TypeWindows, RowsOfAnotherAuthorAreReadOnlyWithTheirAttributes)
{
    auto& c = db.Connection();
    ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME, ID_AUTHOR) values (410, 'Foreign', 1)");
    ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME, ID_AUTHOR) values (411, 'Mine', ?)", {OwnRecordsUser});
    ExecSql(
        c, "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE) values (510, 410, 401)");
    ExecSql(
        c, "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE) values (511, 410, 402)");
    ExecSql(
        c, "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE) values (512, 411, 401)");
    ExecSql(c, "insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE) values (601, 410, 5)");
    ExecSql(c, "insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE) values (602, 410, 7)");
    ExecSql(c, "insert into ELEMENT_TYPES (ID, NAME, ID_AUTHOR) values (421, 'My loads', ?)",
            {OwnRecordsUser});
    managers.Users.CurrentUser().SetId(OwnRecordsUser);

    W* form = OpenWeighingTypes();
    TFilterGrid* typesGrid = form->gridWeightTypesTableView;
    TFilterGrid* attributes = form->gridWeightAttrTypesTableView;
    ASSERT_EQ(Texts(typesGrid, W::ColumnWeightTypesName), QStringList({"Foreign", "Mine"}));
    EXPECT_TRUE(form->actAttribAdd->isEnabled()); // level 9 edits its own rows
    EXPECT_FALSE(Editable(typesGrid, 0, W::ColumnWeightTypesName));
    EXPECT_FALSE(Editable(typesGrid, 0, W::ColumnWeightTypesIsActive));
    EXPECT_TRUE(Editable(typesGrid, 1, W::ColumnWeightTypesName));
    Focus(typesGrid, 0, W::ColumnWeightTypesName);
    ASSERT_EQ(Rows(attributes)->rowCount(), 2);
    EXPECT_FALSE(Editable(attributes, 0, W::ColumnAttrTypeID)); // the type's author decides
    EXPECT_FALSE(Rows(attributes)->setData(Cell(attributes, 0, W::ColumnAttrTypeID), 403, Qt::EditRole));
    const QString noAccess = QStringLiteral("You have no access to edit selected element.");
    EXPECT_EQ(MessageOf([&] { form->actAttribAdd->trigger(); }), noAccess);
    EXPECT_EQ(Rows(attributes)->rowCount(), 2);
    Focus(attributes, 0, W::ColumnAttrTypeID);
    EXPECT_EQ(MessageOf([&] { form->actAttrMoveDown->trigger(); }), noAccess);
    EXPECT_EQ(MessageOf([&] { form->actAttribDel->trigger(); }), noAccess);
    Focus(typesGrid, 1, W::ColumnWeightTypesName);
    ASSERT_EQ(Rows(attributes)->rowCount(), 1);
    EXPECT_TRUE(Editable(attributes, 0, W::ColumnAttrTypeID));
    // Offered types follow the scale's author: scale 5 has none, scale 7 is the administrator's.
    TFilterGrid* offered = form->gridScaleWeightTypesTableView;
    Focus(form->gridScaleTableView, 0, W::ColumnScaleName);
    EXPECT_TRUE(Editable(offered, 0, W::ColumnScaleWeightTypeIsDefault));
    Focus(form->gridScaleTableView, 1, W::ColumnScaleName);
    EXPECT_FALSE(Editable(offered, 0, W::ColumnScaleWeightTypeIsDefault));
    EXPECT_FALSE(Editable(form->gridScaleTableView, 0, W::ColumnScaleActive)); // scales only show
    delete form;

    E* elements = OpenElementTypes();
    ASSERT_EQ(Texts(elements->gridElemTypesTableView, E::ColumnElemTypeName),
              QStringList({"Products", "My loads"}));
    EXPECT_FALSE(Editable(elements->gridElemTypesTableView, 0, E::ColumnElemTypeName));
    EXPECT_TRUE(Editable(elements->gridElemTypesTableView, 1, E::ColumnElemTypeName));
    const QStringList names = Texts(elements->gridAttribTypesTableView, E::ColumnAttrName);
    EXPECT_FALSE(
        Editable(elements->gridAttribTypesTableView, int(names.indexOf("Customer")), E::ColumnAttrName));
    EXPECT_TRUE(
        Editable(elements->gridAttribTypesTableView, int(names.indexOf("Own note")), E::ColumnAttrName));
}

// Names with quotes, wildcards, Polish and German letters, and more than the database keeps, in
// every name column: stored as typed (the long one cut at 100 characters as it is typed).
TEST_F(TypeWindows, HostileNamesAreStoredAsTyped)
{
    const QStringList typed = {QStringLiteral("O'Brien \"Bud\"; --"), QStringLiteral("100% _x_ [a-z]*"),
                               QStringLiteral("Żółć gęślą jaźń"), QStringLiteral("Größe Straße"),
                               QString(300, QLatin1Char('w'))};
    QStringList expected = typed;
    expected[4] = QString(TTypeNameDelegate::MaxNameLength, QLatin1Char('w'));
    const auto stored = [this](const char* table, const QStringList& names) {
        for (const QString& name : names)
            EXPECT_EQ(CatalogueTest::Count(db.Connection(), QLatin1String(table), "NAME = ?", {name}), 1)
                << table << ": " << name.left(40).toStdString();
    };

    W* weighing = OpenWeighingTypes();
    for (const QString& name : typed) {
        weighing->actWeightTypeAdd->trigger();
        Type(weighing->gridWeightTypesTableView, Rows(weighing->gridWeightTypesTableView)->rowCount() - 1,
             W::ColumnWeightTypesName, name);
    }
    EXPECT_EQ(MessageIfAny([&] { weighing->actWeightTypeSave->trigger(); }), QString());
    stored("WEIGHT_TYPES", expected);
    EXPECT_EQ(Texts(weighing->gridWeightTypesTableView, W::ColumnWeightTypesName), expected); // read back
    QLineEdit* filter = weighing->gridWeightTypesTableView->FilterEdit(W::ColumnWeightTypesName);
    filter->setFocus();
    KeyText(filter, QStringLiteral("GĘŚL"));
    EXPECT_EQ(Texts(weighing->gridWeightTypesTableView, W::ColumnWeightTypesName),
              QStringList({expected[2]}));
    delete weighing;

    E* elements = OpenElementTypes();
    TFilterGrid* attributes = elements->gridAttribTypesTableView;
    for (const QString& name : typed) {
        elements->actElemTypeAddItem->trigger();
        Type(elements->gridElemTypesTableView, Rows(elements->gridElemTypesTableView)->rowCount() - 1,
             E::ColumnElemTypeName, name);
        elements->actAttribAdd->trigger();
        const int row = Rows(attributes)->rowCount() - 1;
        Type(attributes, row, E::ColumnAttrName, name);
        Choose(attributes, row, E::ColumnAttrType, dtShortText);
        Enter(attributes, row, E::ColumnAttrType);
    }
    EXPECT_EQ(MessageIfAny([&] { elements->actElemTypeAttribSave->trigger(); }), QString());
    stored("ELEMENT_TYPES", expected);
    stored("ATTRIBUTE_TYPES", expected);
    // A name that differs only by case is refused with the name in the message; nothing is written.
    elements->actElemTypeAddItem->trigger();
    const QString twin = QStringLiteral("o'brien \"BUD\"; --");
    Type(elements->gridElemTypesTableView, Rows(elements->gridElemTypesTableView)->rowCount() - 1,
         E::ColumnElemTypeName, twin);
    EXPECT_EQ(MessageOf([&] { elements->actElemTypesSave->trigger(); }),
              TServiceBase::FormatRefusal(qtTrId("strtxtServiceElementType003"), twin));
    EXPECT_EQ(CatalogueTest::Count(db.Connection(), "ELEMENT_TYPES"), 1 + int(typed.size()));
}

// The database decides with the author of the type a link is stored under, not only of the
// type the caller names: a user with level 9 changes no link of another author's type.
TEST_F(TypeWindows, LinkWritesAreRefusedForAnotherAuthorsType)
{
    auto& c = db.Connection();
    // The same rule for the attribute links of weighing types (right 47) and of element types (46).
    struct TKind {
        const char *Procedure, *TypeTable, *LinkTable, *TypeColumn;
    };
    const TKind kinds[] = {
        {"WEIGHT_ATTR_TYPE_INSERT_UPDATE", "WEIGHT_TYPES", "WEIGHT_ATTR_TYPES", "ID_WEIGHTING_TYPE"},
        {"ELEM_ATTR_TYPE_INSERT_UPDATE", "ELEMENT_TYPES", "ELEM_ATTR_TYPES", "ID_ELEMENT_TYPE"},
    };
    for (const TKind& kind : kinds) {
        const QString types = QLatin1String(kind.TypeTable);
        const QString links = QLatin1String(kind.LinkTable);
        const QString typeColumn = QLatin1String(kind.TypeColumn);
        ExecSql(c, QStringLiteral("insert into %1 (ID, NAME, ID_AUTHOR) values (410, 'Foreign', 1)").arg(types));
        ExecSql(c, QStringLiteral("insert into %1 (ID, NAME, ID_AUTHOR) values (411, 'Mine', ?)").arg(types),
                {OwnRecordsUser});
        ExecSql(c, QStringLiteral("insert into %1 (ID, %2, ID_ATTRIBUTE_TYPE) values (510, 410, 401)")
                       .arg(links, typeColumn));
        struct TCase {
            const char* What;
            int Id, IdType, IdAttribute, IsDeleted, User, Status, NewId;
        };
        const TCase cases[] = {
            {"change it under its own type", 510, 410, 402, 0, OwnRecordsUser, -1, -1},
            {"change it naming one's own type", 510, 411, 402, 0, OwnRecordsUser, -1, -1},
            {"delete it naming one's own type", 510, 411, 401, 1, OwnRecordsUser, -1, -1},
            {"delete it naming no type", 510, 0, 401, 1, OwnRecordsUser, -1, -1},
            {"add one to the other's type", 0, 410, 402, 0, OwnRecordsUser, -1, -1},
            {"add one to one's own type", 0, 411, 402, 0, OwnRecordsUser, 1, -2},
            {"read only: add one to one's own type", 0, 411, 403, 0, ReaderUser, -1, -1},
            {"full level: change the other's", 510, 410, 403, 0, 1, 2, 510},
        };
        for (const TCase& t : cases) {
            SCOPED_TRACE(std::string(kind.Procedure) + ": " + t.What);
            TFbTransaction transaction(c);
            TWriteProcedure write(transaction, kind.Procedure);
            write.Bind("ID", t.Id).Bind(kind.TypeColumn, t.IdType).Bind("ID_ATTRIBUTE_TYPE", t.IdAttribute);
            write.Bind("IS_DELETED", t.IsDeleted).Bind("ID_USER", t.User);
            const TProcedureResult answer = write.Execute();
            EXPECT_EQ(answer.Status(), t.Status);
            if (t.NewId != -2) { // -2: a new key, whatever it is
                EXPECT_EQ(answer.NewId(), t.NewId);
            }
            // Read in the same transaction: a refused write left the link as it was.
            TFbQuery check(transaction);
            check.Prepare(QStringLiteral("select count(*) from %1 where ID = 510 and %2 = 410 and "
                                         "ID_ATTRIBUTE_TYPE = 401")
                              .arg(links, typeColumn));
            check.Execute();
            ASSERT_TRUE(check.Next());
            EXPECT_EQ(check.Value(0).toInt(), t.Status < 0 ? 1 : (t.Id == 510 ? 0 : 1));
            check.Close();
            transaction.Rollback();
        }
    }

    // Through the service the refusal reads as the missing right, and nothing is written.
    TServiceWeightingType service(&c);
    TWeightingAttribType link;
    link.SetId(510);
    link.SetIdWeightingType(411);
    link.SetIdAttributeType(401);
    link.SetIsDeleted(true);
    TResultRec result;
    EXPECT_FALSE(service.SaveTypeAttribute(link, OwnRecordsUser, nullptr, result));
    EXPECT_EQ(result.ErrorMessage, CatalogueWrite::NoRightText());
    EXPECT_EQ(CatalogueTest::Count(c, "WEIGHT_ATTR_TYPES", "ID = 510"), 1);
}

// What the window builds is what a station asks for: the test scale's new default type gives its
// window one editor per attribute, in the order set, each of its data type.
TEST_F(TypeWindows, AStationShowsTheEditorsOfItsNewDefaultType)
{
    withTestScale = true;
    ExecSql(db.Connection(), "insert into SCALES (ID, NAME, IS_ACTIVE, ID_AUTHOR) values (2, 'Test', 1, 1)");
    W* form = OpenWeighingTypes();
    TFilterGrid* attributes = form->gridWeightAttrTypesTableView;
    form->actWeightTypeAdd->trigger();
    Type(form->gridWeightTypesTableView, 0, W::ColumnWeightTypesName, QStringLiteral("Delivery"));
    for (int id : {404, 401, 403, 402}) {
        form->actAttribAdd->trigger();
        Choose(attributes, Rows(attributes)->rowCount() - 1, W::ColumnAttrTypeID, id);
    }
    ASSERT_EQ(MessageIfAny([&] { form->actWeightTypeSave->trigger(); }), QString());
    Focus(form->gridScaleTableView, 0, W::ColumnScaleName); // the test scale
    Focus(form->gridWeightTypesTableView, 0, W::ColumnWeightTypesName);
    form->actScaleWeightTypeAdd->trigger();
    TFilterGrid* offered = form->gridScaleWeightTypesTableView;
    ASSERT_EQ(Rows(offered)->rowCount(), 1);
    ASSERT_TRUE(Rows(offered)->setData(Cell(offered, 0, W::ColumnScaleWeightTypeIsDefault), Qt::Checked,
                                       Qt::CheckStateRole));
    ASSERT_EQ(MessageIfAny([&] { form->actScaleWeightTypeSave->trigger(); }), QString());

    TManagerCustomScale commit{{{[this] { return &db.Connection(); }, [] { return 1; }}, nullptr}};
    TStationWindowContext stationContext;
    stationContext.Types = &types;
    stationContext.Panels = context;
    stationContext.OwnedSource =
        std::make_unique<TStationSource>(types, managers.Dictionaries, commit.Service());
    TWeighingEngine::TEnvironment environment;
    environment.Commit = &commit;
    environment.Source = stationContext.OwnedSource.get();
    auto scale = std::make_unique<TCustomScale>();
    scale->SetId(TScale::TestScaleId);
    scale->SetName(QStringLiteral("Test"));
    scale->SetIsActive(true);
    auto engine = std::make_unique<TWeighingEngine>(std::move(scale), std::move(environment));
    TFormScale station(std::move(engine), std::move(stationContext));
    station.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&station));
    EXPECT_EQ(station.Engine().Weighting().IdWeightingType(), types.WeightingTypesWorkingList()[0]->Id());
    const auto& panels = station.scrollBoxData->Panels();
    ASSERT_EQ(panels.size(), 4);
    const auto label = [&](int i) { return qobject_cast<TFormAttributeValue*>(panels[i])->Label()->text(); };
    EXPECT_EQ(label(0), QStringLiteral("Paint"));
    EXPECT_NE(qobject_cast<TFormAttributeComboBox*>(panels[0]), nullptr);
    EXPECT_EQ(label(1), QStringLiteral("Customer"));
    EXPECT_NE(qobject_cast<TFormAttributeTextEdit*>(panels[1]), nullptr);
    EXPECT_EQ(label(2), QStringLiteral("Delivery date"));
    EXPECT_NE(qobject_cast<TFormAttributeDateEdit*>(panels[2]), nullptr);
    EXPECT_EQ(label(3), QStringLiteral("Net price"));
    EXPECT_NE(qobject_cast<TFormAttributeSpinEdit*>(panels[3]), nullptr);
}

// Inside the main window both are child windows, one of each: the command again brings the open
// one forward. A saved element type becomes a button of the main window at once.
TEST_F(TypeWindows, ChildWindowsOfTheMainWindowAndItsElementButtons)
{
    QTemporaryDir dir;
    qputenv("ORTAVEL_DATA_DIR", dir.path().toUtf8());
    const QString file = dir.filePath(QStringLiteral("settings.kvd"));
    TIniXml ini(file);
    ini.WriteBool(QStringLiteral("DATABASE/IS_LOCAL"), true);
    ASSERT_TRUE(ini.Save());
    TManagerSettings settings;
    settings.SetFileName(file);
    ASSERT_TRUE(settings.LoadSettings());
    settings.Settings().SetLastLogin(QStringLiteral("admin"));
    ASSERT_TRUE(managers.Users.Service().SetPassword(1, QStringLiteral("Adm1n!"), 1).Success);
    TMainEnvironment environment;
    environment.Settings = &settings;
    environment.Connection = &db.Connection();
    environment.Access = &managers;
    environment.ElementTypes = &catalogue;
    environment.Language = &lang;
    {
        TFormMainBrimora main(environment);
        // Shown, the window asks for the login itself.
        WhenModalShown([](QWidget* login) {
            login->findChild<QLineEdit*>(QStringLiteral("edtPassword"))->setText(QStringLiteral("Adm1n!"));
            QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        main.show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return main.Action(QStringLiteral("actManagingElemTypes"))->isEnabled(); }, 10000));
        EXPECT_NE(main.findChild<QAction*>(QStringLiteral("actElementType_420")), nullptr); // Products

        main.RunCommand(QStringLiteral("actManagingElemTypes"));
        E* form = TFormElementTypes::Existing();
        ASSERT_NE(form, nullptr);
        main.RunCommand(QStringLiteral("actManagingElemTypes"));
        ASSERT_EQ(main.ClientArea()->subWindowList().size(), 1);
        EXPECT_EQ(main.ClientArea()->activeSubWindow()->widget(), form);
        EXPECT_FALSE(main.ClientArea()->activeSubWindow()->isModal());

        form->actElemTypeAddItem->trigger();
        Type(form->gridElemTypesTableView, 1, E::ColumnElemTypeName, QStringLiteral("Pallets"));
        ASSERT_EQ(MessageIfAny([&] { form->actElemTypesSave->trigger(); }), QString());
        QAction* pallets = main.findChild<QAction*>(QStringLiteral("actElementType_301"));
        ASSERT_NE(pallets, nullptr);
        EXPECT_EQ(pallets->text(), QStringLiteral("Pallets"));
        EXPECT_NE(main.findChild<QAction*>(QStringLiteral("actElementType_420")), nullptr);

        // Closing the window through its own command closes its frame.
        QPointer<E> closing(form);
        form->actClose->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 3000));
        EXPECT_TRUE(main.ClientArea()->subWindowList().isEmpty());
    }
    qunsetenv("ORTAVEL_DATA_DIR");
}

// Closed with work not saved in any grid, both windows ask: Cancel keeps the window and the work,
// Discard drops it, Save stores all of it.
TEST_F(TypeWindows, ClosedWithUnsavedWorkTheyAskToSaveDiscardOrCancel)
{
    const auto stored = [this](const char* table, const char* name) {
        return [this, table, name] {
            return SqlValue(
                       db.Connection(),
                       QStringLiteral("select count(*) from %1 where NAME = ?").arg(QLatin1String(table)),
                       {QString::fromLatin1(name)})
                       .toInt() == 1;
        };
    };
    CheckUnsavedChangesQuestion({"weighing types", [this]() -> QWidget* { return OpenWeighingTypes(); },
                                 [](QWidget* window) {
                                     auto* form = static_cast<W*>(window);
                                     form->actWeightTypeAdd->trigger();
                                     Type(form->gridWeightTypesTableView, 0, W::ColumnWeightTypesName,
                                          QStringLiteral("Gravel"));
                                 },
                                 stored("WEIGHT_TYPES", "Gravel")});
    CheckUnsavedChangesQuestion({"element types", [this]() -> QWidget* { return OpenElementTypes(); },
                                 [](QWidget* window) {
                                     auto* form = static_cast<E*>(window);
                                     form->actElemTypeAddItem->trigger();
                                     TFilterGrid* grid = form->gridElemTypesTableView;
                                     Type(grid, Rows(grid)->rowCount() - 1, E::ColumnElemTypeName,
                                          QStringLiteral("Pallets"));
                                 },
                                 stored("ELEMENT_TYPES", "Pallets")});
}
