// The dictionaries window and the entry dialog offscreen, over a real database: adding a
// dictionary and an entry and saving them, refresh dropping unsaved edits, the row rules for
// shipped rows and read-only operators, refusals in message boxes, and the dialog's keys.
#include "../shell/UnsavedDriver.h"
#include "PanelTestFixture.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/ui/frmDictionaries.h"
#include "catalogues/ui/frmDictionaryItem.h"
#include "records/ui/uFilterGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class DictionaryWindows : public TPanelTest {
protected:
    TFormDictionaries* Open()
    {
        TFormDictionaries* form = TFormDictionaries::Instance(managers.Dictionaries, managers);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return form;
    }
    static QAbstractItemModel* Rows(TFilterGrid* grid) { return grid->View()->model(); }
    static QStringList Names(TFilterGrid* grid)
    {
        QStringList names;
        for (int row = 0; row < Rows(grid)->rowCount(); ++row)
            names << Rows(grid)->index(row, TFormDictionaries::ColumnName).data().toString();
        return names;
    }
    static void Type(TFilterGrid* grid, int row, const QString& text)
    {
        QTableView* view = grid->View();
        const QModelIndex index = view->model()->index(row, TFormDictionaries::ColumnName);
        // A command may have opened the editor already; closed editors are hidden until freed.
        auto openEditor = [view] {
            for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>())
                if (edit->isVisible())
                    return edit;
            return static_cast<QLineEdit*>(nullptr);
        };
        QLineEdit* editor = view->currentIndex() == index ? openEditor() : nullptr;
        if (!editor) {
            view->setCurrentIndex(index);
            view->edit(index);
            editor = openEditor();
        }
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    void TearDown() override { delete TFormDictionaries::Existing(); }
};
} // namespace

TEST_F(DictionaryWindows, AddDictionaryAndEntrySaveAndRefresh)
{
    TFormDictionaries* form = Open();
    EXPECT_EQ(TFormDictionaries::Instance(managers.Dictionaries, managers), form); // one at a time
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dictionaries"));
    EXPECT_EQ(Names(form->gridMasterTableView), QStringList({"Colours"})); // no system dictionary
    EXPECT_EQ(form->actDictAddItem->toolTip(), QStringLiteral("Add element to dictionary"));

    form->actDictAdd->trigger();
    Type(form->gridMasterTableView, 1, QStringLiteral("Products"));
    form->actDictAddItem->trigger(); // posts the name, adds to the new dictionary
    EXPECT_EQ(Rows(form->gridDetailTableView)->rowCount(), 1);
    Type(form->gridDetailTableView, 0, QStringLiteral("Sand"));
    form->actDictSave->trigger();

    TItemList<TDictionary> saved;
    managers.Dictionaries.GetUserDictionaries(saved);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->Name(), QStringLiteral("Products")); // the new key comes first
    EXPECT_GT(saved[0]->Id(), 300);
    ASSERT_EQ(saved[0]->Entries().size(), 1u);
    EXPECT_EQ(saved[0]->Entries()[0]->Name(), QStringLiteral("Sand"));
    EXPECT_EQ(Names(form->gridMasterTableView), QStringList({"Products", "Colours"})); // reloaded

    // Refresh drops what was not saved; the filter row filters at once by contained text.
    form->actDictAdd->trigger();
    Type(form->gridMasterTableView, 2, QStringLiteral("Unsaved"));
    form->gridMasterTableView->View()->setFocus();
    form->actDictRefresh->trigger();
    EXPECT_EQ(Names(form->gridMasterTableView), QStringList({"Products", "Colours"}));
    QLineEdit* filter = form->gridMasterTableView->FilterEdit(TFormDictionaries::ColumnName);
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("DUC"));
    EXPECT_EQ(filter->text(), QStringLiteral("%DUC"));
    EXPECT_EQ(Names(form->gridMasterTableView), QStringList({"Products"}));
}

TEST_F(DictionaryWindows, RowRulesAndRefusals)
{
    // A shipped entry (id up to 300) in a user dictionary; system dictionaries are never listed.
    ExecSql(
        db.Connection(),
        "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (250, 601, 'Shipped', 1)");
    TFormDictionaries* form = Open();
    QAbstractItemModel* rows = Rows(form->gridMasterTableView);
    ASSERT_EQ(Names(form->gridMasterTableView), QStringList({"Colours"}));
    // Opened with its first dictionary chosen and that dictionary's entries shown.
    EXPECT_EQ(form->gridMasterTableView->CurrentSourceRow(), 0);
    EXPECT_EQ(Names(form->gridDetailTableView), QStringList({"Shipped", "Red", "Grey", "Blue"}));
    const auto editable = [](QAbstractItemModel* model, int row) {
        return bool(model->flags(model->index(row, TFormDictionaries::ColumnName)) & Qt::ItemIsEditable);
    };
    form->gridMasterTableView->View()->setFocus();
    form->gridMasterTableView->View()->setCurrentIndex(rows->index(0, TFormDictionaries::ColumnName));
    QAbstractItemModel* entries = Rows(form->gridDetailTableView);
    ASSERT_EQ(Names(form->gridDetailTableView), QStringList({"Shipped", "Red", "Grey", "Blue"}));
    EXPECT_TRUE(editable(rows, 0));
    EXPECT_FALSE(editable(entries, 0)); // a default row
    EXPECT_TRUE(editable(entries, 1));

    form->gridDetailTableView->View()->setFocus();
    form->gridDetailTableView->View()->setCurrentIndex(entries->index(0, TFormDictionaries::ColumnName));
    EXPECT_EQ(MessageOf([&] { form->actDictDelItem->trigger(); }), qtTrId("strtxtManagerDictionaries004"));
    form->actDictAddItem->trigger(); // an entry left without name
    EXPECT_EQ(MessageOf([&] { form->actDictSave->trigger(); }), qtTrId("strtxtManagerDictionaries006"));
    EXPECT_EQ(form->gridMasterTableView->CurrentSourceRow(), 0); // the dictionary with the fault
    EXPECT_EQ(form->focusWidget(), form->gridMasterTableView->View());
    delete form;

    // A read-only operator changes nothing.
    managers.Users.CurrentUser().SetId(ReadOnlyUser);
    form = Open();
    rows = Rows(form->gridMasterTableView);
    EXPECT_FALSE(editable(rows, 0));
    for (QAction* action : {form->actDictAdd, form->actDictAddItem, form->actDictDelItem, form->actDictSave})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(form->actDictRefresh->isEnabled());
    form->gridMasterTableView->View()->setCurrentIndex(rows->index(0, TFormDictionaries::ColumnIsActive));
    entries = Rows(form->gridDetailTableView);
    ASSERT_EQ(entries->rowCount(), 4);
    EXPECT_FALSE(editable(entries, 1));
    EXPECT_FALSE(entries->flags(entries->index(1, TFormDictionaries::ColumnIsActive)) &
                 Qt::ItemIsUserCheckable);
}

TEST_F(DictionaryWindows, EntryDialogKeysSaveAndReadOnly)
{
    TFormDictionaryItem dialog(managers.Dictionaries, managers, Colours, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dictionary element"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Enter moves on from the type to the value and to Ok; it never closes the dialog.
    QTest::keyClick(dialog.cmbType, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.edtValue);
    QTest::keyClick(dialog.edtValue, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.btnOk);
    EXPECT_TRUE(dialog.isVisible());
    // An empty name is refused and the dialog stays.
    EXPECT_EQ(MessageOf([&] { dialog.ActOk(); }), qtTrId("strtxtManagerDictionaries006"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.edtValue->setText(QStringLiteral("Red"));
    const QString duplicate = MessageOf([&] { dialog.ActOk(); });
    EXPECT_TRUE(duplicate.contains(QStringLiteral("Red"))) << duplicate.toStdString();
    dialog.edtValue->setText(QStringLiteral("White"));
    dialog.ActOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(managers.Dictionaries.LastSavedItemId(), dialog.Entry().Id());
    EXPECT_TRUE(managers.Dictionaries.ReloadDictionaries());

    // Escape cancels; a read-only operator cannot press Ok.
    managers.Users.CurrentUser().SetId(ReadOnlyUser);
    TFormDictionaryItem readOnly(managers.Dictionaries, managers, Colours, 602);
    EXPECT_EQ(readOnly.edtValue->text(), QStringLiteral("Red"));
    EXPECT_FALSE(readOnly.btnOk->isEnabled());
    readOnly.show();
    QTest::keyClick(readOnly.edtValue, Qt::Key_Escape);
    EXPECT_FALSE(readOnly.isVisible());
    EXPECT_EQ(readOnly.result(), QDialog::Rejected);
}

// Closed with work not saved, the dictionaries window and the entry dialog ask: Cancel keeps the
// window and the work, Discard drops it, Save stores it.
TEST_F(DictionaryWindows, ClosedWithUnsavedWorkTheyAskToSaveDiscardOrCancel)
{
    const auto stored = [this](const char* name) {
        return [this, name] {
            return SqlValue(db.Connection(), "select count(*) from DICTIONARY_ITEMS where NAME = ?",
                            {QString::fromLatin1(name)})
                       .toInt() == 1;
        };
    };
    CheckUnsavedChangesQuestion({"dictionaries", [this]() -> QWidget* { return Open(); },
                                 [](QWidget* window) {
                                     auto* form = static_cast<TFormDictionaries*>(window);
                                     form->actDictAddItem->trigger();
                                     TFilterGrid* entries = form->gridDetailTableView;
                                     Type(entries, Rows(entries)->rowCount() - 1, QStringLiteral("Green"));
                                 },
                                 stored("Green")});
    CheckUnsavedChangesQuestion(
        {"entry",
         [this]() -> QWidget* {
             auto* dialog = new TFormDictionaryItem(managers.Dictionaries, managers, Colours, 0);
             dialog->show();
             return dialog;
         },
         [](QWidget* window) {
             QTest::keyClicks(static_cast<TFormDictionaryItem*>(window)->edtValue, QStringLiteral("White"));
         },
         stored("White")});
}
