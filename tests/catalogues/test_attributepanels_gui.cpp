// The attribute editor panels offscreen: one panel per data type, edits written into the value
// through the binding, empty dates, the keys the host gets, the reset between weighings, and
// the combo panel's entries, add, show and search.
#include "PanelTestFixture.h"
#include "catalogues/cItemAttributeType.h"
#include "catalogues/cItemElement.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/ui/frmAttributeHeadings.h"
#include "catalogues/ui/frmAttributePanels.h"
#include "catalogues/ui/frmDictionaryItem.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "records/cItemWeighting.h"
#include "records/ui/uFilterGrid.h"
#include "shell/uModalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace {
// Builds a weighing attribute value as the tests feed it to a panel. The kind is the dictionary or
// element type the combo panels list, for example Colours for type 16. The value is left null
// unless one is given.
std::unique_ptr<TWeightingAttribTypeValue> Value(int dataType, const QString& name, int kind = 0,
                                                 QVariant value = {})
{
    auto v = std::make_unique<TWeightingAttribTypeValue>();
    v->SetName(name);
    v->SetIdDictDataType(dataType);
    v->SetIdKind(kind);
    v->SetAttrValue(value);
    return v;
}

class AttributePanels : public TPanelTest {
protected:
    // The panel is parented to host, so the fixture owns what a test does not delete itself. It is
    // shown so that focus and key input reach its editor. A null return, for a type without a
    // panel, is passed through unshown.
    TFormAncestorForAttribute* Panel(TItemDBBase& value, bool show = true, bool add = true)
    {
        auto* panel = CreateAttributePanel(&host, 1, show, add, value, context);
        if (panel)
            panel->show();
        return panel;
    }
    QWidget host;
};
} // namespace

TEST_F(AttributePanels, OnePanelPerDataTypeShowingTheValueUnchanged)
{
    struct TCase {
        int Type;
        const char* Class;
    };
    for (const TCase& c : {TCase{11, "TFormAttributeSpinEdit"}, TCase{12, "TFormAttributeSpinEdit"},
                           TCase{13, "TFormAttributeDateEdit"}, TCase{14, "TFormAttributeDateEdit"},
                           TCase{15, "TFormAttributeTimeEdit"}, TCase{16, "TFormAttributeComboBox"},
                           TCase{17, "TFormAttributeTextEdit"}, TCase{18, "TFormAttributeRichEdit"},
                           TCase{19, "TFormAttributeCheckBox"}, TCase{20, nullptr},
                           TCase{21, "TFormAttributeComboBox"}, TCase{22, nullptr}, TCase{99, nullptr}}) {
        // Only type 16 needs a kind, the Colours dictionary, to fill its combo.
        auto value = Value(c.Type, QStringLiteral("Attribute %1").arg(c.Type), c.Type == 16 ? Colours : 0);
        std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
        if (!c.Class) {
            EXPECT_EQ(panel, nullptr) << c.Type;
            continue;
        }
        ASSERT_NE(panel, nullptr) << c.Type;
        EXPECT_STREQ(panel->metaObject()->className(), c.Class) << c.Type;
        EXPECT_FALSE(value->IsModified()) << c.Type; // showing is not a change
        // Every class in the table derives from TFormAttributeValue, so after the null cases are
        // skipped the cast gives access to Label(). The check box carries the name in its own text
        // instead of a label.
        const auto* shown = static_cast<TFormAttributeValue*>(panel.get());
        if (c.Type == 19)
            EXPECT_EQ(panel->findChild<QCheckBox*>()->text(), value->Name());
        else
            EXPECT_EQ(shown->Label()->text(), value->Name()) << c.Type;
    }
    // Any other object gets no panel.
    TDictionaryItem entry;
    EXPECT_EQ(Panel(entry), nullptr);
}

TEST_F(AttributePanels, EditsGoIntoTheValue)
{
    struct TCase {
        int Type;
        std::function<void(TFormAttributeValue&)> Edit;
        QVariant Expected;
    };
    // Each edit goes through the editor widget the way the operator would use it. The value must
    // follow through the binding without a separate save. For type 16, index 2 is the third entry
    // after the empty one, Grey with id 603, yet 604 is expected.
    const TCase cases[] = {
        {11, [](TFormAttributeValue& p) { static_cast<QSpinBox*>(p.Editor())->setValue(42); }, 42},
        {12, [](TFormAttributeValue& p) { static_cast<QDoubleSpinBox*>(p.Editor())->setValue(2.5); }, 2.5},
        {13, [](TFormAttributeValue& p) { static_cast<QDateEdit*>(p.Editor())->setDate(QDate(2026, 3, 14)); },
         QDate(2026, 3, 14)},
        {17, [](TFormAttributeValue& p) { QTest::keyClicks(p.Editor(), QStringLiteral("WA 1234")); },
         QStringLiteral("WA 1234")},
        {18, [](TFormAttributeValue& p) { QTest::keyClicks(p.Editor(), QStringLiteral("two")); },
         QStringLiteral("two")},
        {19, [](TFormAttributeValue& p) { QTest::mouseClick(p.Editor(), Qt::LeftButton, {}, QPoint(8, 8)); },
         true},
        {16, [](TFormAttributeValue& p) { static_cast<QComboBox*>(p.Editor())->setCurrentIndex(2); }, 604},
    };
    for (const TCase& c : cases) {
        auto value = Value(c.Type, QStringLiteral("A"), c.Type == 16 ? Colours : 0);
        std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
        c.Edit(*static_cast<TFormAttributeValue*>(panel.get()));
        EXPECT_EQ(value->AttrValue(), c.Expected) << c.Type;
        EXPECT_TRUE(value->IsModified()) << c.Type;
    }
}

// What the operator sees in a number field is what is stored: a character that cannot be part of
// the number is refused as it is typed or pasted (and the field says why), never dropped later.
TEST_F(AttributePanels, NumbersAreTakenExactlyAsTyped)
{
    struct TCase {
        QLocale::Language Language;
        int Type;
        const char* Typed;
        const char* Shown;
        QVariant Stored;
        bool Refused;
    };
    // Comma and dot are refused in English and German where they would be a group separator, and
    // both are taken as the decimal sign in Polish. Type 12 takes two decimals, so the third digit
    // of 2.555 is refused. A refusal shows a tool tip, which is what Refused checks.
    const TCase cases[] = {
        {QLocale::English, 12, "3.5", "3.5", 3.5, false},
        {QLocale::English, 12, "3,5", "35", 35.0, true}, // the comma never got in
        {QLocale::Polish, 12, "3,5", "3,5", 3.5, false},
        {QLocale::Polish, 12, "3.5", "3.5", 3.5, false},
        {QLocale::English, 12, "2.555", "2.55", 2.55, true},
        {QLocale::English, 11, "3,5", "35", 35, true},
        {QLocale::German, 11, "1.000", "1000", 1000, true},
    };
    for (const TCase& c : cases) {
        host.setLocale(QLocale(c.Language)); // the program's panels take the locale of its window
        auto value = Value(c.Type, QStringLiteral("Number"));
        std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
        auto* spin = static_cast<QAbstractSpinBox*>(static_cast<TFormAttributeValue*>(panel.get())->Editor());
        spin->setFocus();
        spin->selectAll();
        // The tip of the previous case is hidden first, so isVisible reflects only this case's
        // typing.
        QToolTip::hideText();
        QTest::keyClicks(spin, QString::fromLatin1(c.Typed));
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.Shown)) << c.Typed;
        EXPECT_EQ(value->AttrValue(), c.Stored) << c.Typed;
        EXPECT_EQ(QToolTip::isVisible(), c.Refused) << c.Typed;
    }

    // A paste that is not a number changes nothing.
    host.setLocale(QLocale(QLocale::English));
    auto value = Value(12, QStringLiteral("Number"), 0, 1.25);
    std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
    auto* spin = static_cast<QDoubleSpinBox*>(static_cast<TFormAttributeValue*>(panel.get())->Editor());
    auto* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    // The whole pasted text is refused at once. Neither the shown 1.25 nor the stored value
    // change, so no part of the paste gets through.
    edit->insert(QStringLiteral("3,5abc.25"));
    EXPECT_EQ(spin->text(), QStringLiteral("1.25"));
    EXPECT_EQ(value->AttrValue(), 1.25);
}

// Scrolling the panels with the wheel never changes a value the operator is not in.
TEST_F(AttributePanels, WheelChangesOnlyTheEditorThatHasTheFocus)
{
    // A combo, a number and twelve texts in a 300 by 200 stack overflow it, so a wheel over an
    // editor has somewhere to scroll to.
    TItemList<TWeightingAttribTypeValue> values;
    values.push_back(Value(16, QStringLiteral("Colour"), Colours, 602));
    values.push_back(Value(11, QStringLiteral("Count"), 0, 5));
    for (int i = 0; i < 12; ++i)
        values.push_back(Value(17, QStringLiteral("Text %1").arg(i)));
    TAttributePanelStack stack;
    stack.resize(300, 200);
    stack.Build(nullptr, values, {}, context);
    stack.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stack));
    auto* combo = stack.Panels()[0]->findChild<QComboBox*>();
    auto* count = stack.Panels()[1]->findChild<QSpinBox*>();
    // A downward wheel notch of -120 is sent straight to the editor under the mouse, as if the
    // pointer were over it.
    const auto wheel = [](QWidget* target) {
        const QPoint at = target->rect().center();
        QWheelEvent event(at, target->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // The stack holds the focus, so neither editor tested below has it.
    stack.setFocus();
    ASSERT_GT(stack.verticalScrollBar()->maximum(), 0) << "the panels do not fill more than the stack";
    for (QWidget* editor : {static_cast<QWidget*>(combo), static_cast<QWidget*>(count)}) {
        const int scrolled = stack.verticalScrollBar()->value();
        wheel(editor);
        EXPECT_GT(stack.verticalScrollBar()->value(), scrolled) << "the panels scroll instead";
        // The scroll bar goes back to the top, so each editor's check starts from the same
        // position.
        stack.verticalScrollBar()->setValue(0);
    }
    EXPECT_EQ(values[0]->AttrValue(), 602);
    EXPECT_EQ(values[1]->AttrValue(), 5);
    EXPECT_FALSE(values[0]->IsModified());

    // In the editor, the wheel is the operator's own choice.
    combo->setFocus();
    // The wheel now changes the entry of the focused combo, from Red (602) to another one.
    wheel(combo);
    EXPECT_NE(values[0]->AttrValue(), 602);
}

TEST_F(AttributePanels, DatesAndTimesCanBeEmpty)
{
    for (int type : {13, 14, 15}) {
        // Each type gets a stored value, so the field starts non-empty and the Delete key has
        // something to clear.
        const QVariant stored = type == 13   ? QVariant(QDate(2026, 5, 1))
                                : type == 14 ? QVariant(QDateTime(QDate(2026, 5, 1), QTime(7, 30)))
                                             : QVariant(QTime(7, 30));
        auto value = Value(type, QStringLiteral("When"), 0, stored);
        std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
        auto* edit = static_cast<QDateTimeEdit*>(static_cast<TFormAttributeValue*>(panel.get())->Editor());
        EXPECT_FALSE(edit->text().trimmed().isEmpty()) << type;
        edit->setFocus();
        // Delete empties the whole field. The value becomes null rather than a date, and its
        // string form is empty.
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_TRUE(edit->text().trimmed().isEmpty()) << type;
        EXPECT_TRUE(value->AttrValue().isNull()) << type; // no value, not a date
        EXPECT_TRUE(value->AttrValueAsString().isEmpty()) << type;
        // A null value shows an empty field.
        value->SetAttrValue(stored);
        // The value is put back both in the item and in its control, so the reset starts from a
        // filled field.
        value->SetControlValue(QStringLiteral("AttrValue"), stored);
        // A clearing reset leaves the field empty and the value invalid, matching EmptyValue for
        // types 13 to 15.
        panel->ResetValue(true);
        EXPECT_TRUE(edit->text().trimmed().isEmpty()) << type;
        EXPECT_FALSE(value->AttrValue().isValid()) << type;
    }
}

TEST_F(AttributePanels, EnterAndEscapeGoToTheHostAndNoFurther)
{
    // A dialog with a default button: Enter in a panel must not press it.
    QDialog dialog;
    // With a default button in the dialog, an Enter that reached the dialog would click it, and an
    // Escape would close the dialog. The spy and the visibility check detect both.
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setDefault(true);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    auto text = Value(17, QStringLiteral("Vehicle"));
    auto memo = Value(18, QStringLiteral("Remark"));
    auto number = Value(11, QStringLiteral("Count"));
    std::unique_ptr<TFormAncestorForAttribute> textPanel(
        CreateAttributePanel(&dialog, 1, false, true, *text, context));
    std::unique_ptr<TFormAncestorForAttribute> memoPanel(
        CreateAttributePanel(&dialog, 1, false, true, *memo, context));
    std::unique_ptr<TFormAncestorForAttribute> numberPanel(
        CreateAttributePanel(&dialog, 1, false, true, *number, context));
    QList<int> keys;
    // Every key press in an editor is recorded in keys through the host's callback.
    for (auto* panel : {textPanel.get(), memoPanel.get(), numberPanel.get()})
        panel->OnEditorKeyDown = [&](QWidget*, int key, Qt::KeyboardModifiers) { keys << key; };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // The one-line text and the number panel pass Return, Escape and ordinary keys to the host and
    // go no further. The long text is checked separately below.
    for (auto* panel : {textPanel.get(), numberPanel.get()}) {
        keys.clear();
        QWidget* editor = static_cast<TFormAttributeValue*>(panel)->Editor();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Escape);
        QTest::keyClick(editor, Qt::Key_5);
        EXPECT_EQ(keys, QList<int>({Qt::Key_Return, Qt::Key_Escape, Qt::Key_5}));
        EXPECT_TRUE(dialog.isVisible()); // Escape did not close the dialog
    }
    EXPECT_EQ(pressed.count(), 0);
    // The long text keeps Enter for its lines and tells the host nothing.
    keys.clear();
    // In the long text, Return starts a new line, so the value holds a line break and the host
    // hears of no key.
    auto* editor = static_cast<QPlainTextEdit*>(static_cast<TFormAttributeValue*>(memoPanel.get())->Editor());
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("a"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("b"));
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_EQ(memo->AttrValue(), QVariant(QStringLiteral("a\nb")));
}

TEST_F(AttributePanels, StackMovesOnWithEnterAndNumbersItsComboPanels)
{
    TItemList<TWeightingAttribTypeValue> values;
    values.push_back(Value(17, QStringLiteral("Vehicle")));
    // Type 20 has no panel, so the 14 values make 13 panels. Panels()[1] is then the first combo,
    // not the contract.
    values.push_back(Value(20, QStringLiteral("Contract"))); // no panel
    for (int k = 0; k < 12; ++k)
        values.push_back(Value(16, QStringLiteral("Choice %1").arg(k + 1), Colours));
    TAttributePanelStack stack;
    TAttributePanelStack::TOptions options;
    // Function keys are assigned only with this option. The combo panels are counted in order, and
    // the twelfth gets none.
    options.FunctionKeys = true;
    stack.Build(nullptr, values, options, context);
    stack.resize(400, 600);
    stack.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stack));
    ASSERT_EQ(stack.Panels().size(), 13);
    for (const auto& value : values)
        EXPECT_FALSE(value->IsModified());

    // The first combo has F2 for search and Shift+F2 for add. The add key is also shown as the add
    // button's text.
    auto* first = qobject_cast<TFormAttributeComboBox*>(stack.Panels()[1]);
    auto* eleventh = qobject_cast<TFormAttributeComboBox*>(stack.Panels()[11]);
    auto* twelfth = qobject_cast<TFormAttributeComboBox*>(stack.Panels()[12]);
    EXPECT_EQ(first->actSearch->shortcut(), QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(first->btnAdd->text(), QStringLiteral("Shift+F2"));
    EXPECT_EQ(eleventh->actSearch->shortcut(), QKeySequence(QStringLiteral("F12")));
    EXPECT_EQ(eleventh->actAdd->shortcut(), QKeySequence(QStringLiteral("Shift+F12")));
    EXPECT_TRUE(twelfth->actSearch->shortcut().isEmpty());
    EXPECT_TRUE(twelfth->actAdd->shortcut().isEmpty());

    QSignalSpy last(&stack, &TAttributePanelStack::LastPanelEntered);
    stack.FocusFirst();
    // Enter in the first panel, the text, moves the focus on to the first combo's box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), first->comboBox);
    // Enter in the last panel has no panel to move to, so the stack emits LastPanelEntered
    // instead.
    twelfth->FocusEditor();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(last.count(), 1);

    // The wheel over the panels moves them by a fifth of its delta, both ways.
    stack.resize(400, 150);
    QScrollBar* bar = stack.verticalScrollBar();
    // The stack is shrunk so its content overflows by more than 100. Starting from 50, a move of
    // 24 either way then fits within the range.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 100; }, 2000)) << bar->maximum();
    bar->setValue(50);
    // Each scroll moves by a fifth of the delta, and the steps follow on from each other: -120
    // goes from 50 to 74, 120 goes back to 50, and -7 goes to 51. So 7/5 gives a move of one.
    for (const auto& [delta, expected] : {std::pair{-120, 74}, std::pair{120, 50}, std::pair{-7, 51}}) {
        QWheelEvent wheel(QPointF(5, 5), stack.viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(stack.viewport(), &wheel);
        EXPECT_EQ(bar->value(), expected) << delta;
    }
}

TEST_F(AttributePanels, ResetClearsOrKeepsForTheNextWeighing)
{
    // Each value has id 500 before the reset, so the zeroing of the id can be seen.
    auto text = Value(17, QStringLiteral("Vehicle"), 0, QStringLiteral("WA 1"));
    auto empty = Value(17, QStringLiteral("Remark"), 0, QString());
    auto yes = Value(19, QStringLiteral("Loaded"), 0, false);
    for (auto* v : {text.get(), empty.get(), yes.get()})
        v->SetId(500);
    std::unique_ptr<TFormAncestorForAttribute> textPanel(Panel(*text));
    std::unique_ptr<TFormAncestorForAttribute> emptyPanel(Panel(*empty));
    std::unique_ptr<TFormAncestorForAttribute> yesPanel(Panel(*yes));

    // Kept: a yes/no value is stored again untouched, an empty text is not.
    for (auto* p : {textPanel.get(), emptyPanel.get(), yesPanel.get()})
        p->ResetValue(false);
    // Keeping zeroes the id and marks the filled text and the false check box as modified, but not
    // the empty text. This is the same rule KeptValueIsModified follows.
    EXPECT_EQ(text->Id(), 0);
    EXPECT_TRUE(text->IsModified());
    EXPECT_FALSE(empty->IsModified());
    EXPECT_TRUE(yes->IsModified());
    EXPECT_EQ(textPanel->findChild<QLineEdit*>(QStringLiteral("edtValue"))->text(), QStringLiteral("WA 1"));

    // Clearing empties both the value and the field, and leaves the value unmodified.
    textPanel->ResetValue(true);
    EXPECT_EQ(text->AttrValue(), QVariant(QString()));
    EXPECT_FALSE(text->IsModified());
    EXPECT_TRUE(textPanel->findChild<QLineEdit*>(QStringLiteral("edtValue"))->text().isEmpty());
}

TEST_F(AttributePanels, ComboOffersActiveEntriesAndTheCurrentOne)
{
    // 603 is Grey, which is saved as inactive. It is still listed because it is the current value.
    auto value = Value(16, QStringLiteral("Colour"), Colours, 603); // Grey, inactive
    std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
    auto* combo = static_cast<TFormAttributeComboBox*>(panel.get());
    QStringList offered;
    for (int i = 0; i < combo->comboBox->count(); ++i)
        offered << combo->comboBox->itemText(i);
    // The list starts with an empty entry, followed by the dictionary entries in the order they
    // were saved.
    EXPECT_EQ(offered, QStringList({"", "Red", "Grey", "Blue"}));
    EXPECT_EQ(combo->comboBox->currentText(), QStringLiteral("Grey"));
    combo->comboBox->setCurrentIndex(0); // the empty entry is no value
    EXPECT_EQ(value->AttrValue(), QVariant(0));
    // Once 0 is chosen, the inactive Grey is not listed again after a rebuild, so only the empty
    // entry, Red and Blue remain.
    combo->RebuildEntries(); // Grey is no longer the value: no longer offered
    EXPECT_EQ(combo->comboBox->count(), 3);
    EXPECT_TRUE(combo->btnEdit->isVisibleTo(combo));

    // Without the show switch the show button is hidden and add is wider.
    auto other = Value(16, QStringLiteral("Colour"), Colours);
    // The arguments are show off and add on, so the edit button is hidden, and the add button gets
    // a width of 76 of its own.
    std::unique_ptr<TFormAncestorForAttribute> noShow(Panel(*other, false, true));
    auto* narrow = static_cast<TFormAttributeComboBox*>(noShow.get());
    EXPECT_FALSE(narrow->btnEdit->isVisibleTo(narrow));
    EXPECT_EQ(narrow->btnAdd->width(), 76);
}

TEST_F(AttributePanels, AddedEntryIsChosenAndShowReopensIt)
{
    auto value = Value(16, QStringLiteral("Colour"), Colours);
    std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
    auto* combo = static_cast<TFormAttributeComboBox*>(panel.get());
    // The add dialog opens with the type fixed to the panel's dictionary. The operator can only
    // type the name and confirm it.
    WhenModalShown([](QWidget* dialog) {
        auto* item = qobject_cast<TFormDictionaryItem*>(dialog);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->cmbType->currentText(), QStringLiteral("Colours"));
        EXPECT_FALSE(item->cmbType->isEnabled());
        QTest::keyClicks(item->edtValue, QStringLiteral("Green"));
        QTest::mouseClick(item->btnOk, Qt::LeftButton);
    });
    combo->actAdd->trigger();
    // The id of the new entry is read from the manager, which keeps the last saved one. The panel
    // must have chosen that id and shown its name.
    const int id = managers.Dictionaries.LastSavedItemId();
    EXPECT_GT(id, 300);
    EXPECT_EQ(value->AttrValue(), QVariant(id));
    EXPECT_EQ(combo->comboBox->currentText(), QStringLiteral("Green"));

    // Show opens the entry itself; a renamed entry is shown by its new name.
    WhenModalShown([](QWidget* dialog) {
        auto* item = qobject_cast<TFormDictionaryItem*>(dialog);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->edtValue->text(), QStringLiteral("Green"));
        item->edtValue->setText(QStringLiteral("Olive"));
        QTest::keyClick(item->edtValue, Qt::Key_Return); // Enter moves to Ok
        QTest::keyClick(item->btnOk, Qt::Key_Space);
    });
    // The same id stays chosen after the edit, and the combo shows the entry's new name, Olive.
    combo->actShow->trigger();
    EXPECT_EQ(value->AttrValue(), QVariant(id));
    EXPECT_EQ(combo->comboBox->currentText(), QStringLiteral("Olive"));
}

TEST_F(AttributePanels, SearchWritesTheChosenEntryIntoValueAndCombo)
{
    auto value = Value(16, QStringLiteral("Colour"), Colours);
    std::unique_ptr<TFormAncestorForAttribute> panel(Panel(*value));
    auto* combo = static_cast<TFormAttributeComboBox*>(panel.get());
    // The searcher is driven from inside its modal loop. The name filter is taken from the grid's
    // column 2.
    WhenModalShown([](QWidget* searcher) {
        auto* grid = searcher->findChild<TFilterGrid*>();
        ASSERT_NE(grid, nullptr);
        QLineEdit* filter = grid->FilterEdit(2);
        // The name filter takes the focus once the window is active, which a busy machine delays.
        QElapsedTimer waited;
        waited.start();
        // The wait for the focus is bounded at five seconds and polls every 10 ms. The ASSERT then
        // fails the test instead of typing into the wrong widget.
        while (QApplication::focusWidget() != filter && waited.elapsed() < 5000)
            QTest::qWait(10);
        ASSERT_EQ(QApplication::focusWidget(), filter);
        QTest::keyClicks(filter, QStringLiteral("lu"));
        // The filter puts % in front of what is typed, so "lu" matches anywhere in the name. Only
        // Blue matches it.
        EXPECT_EQ(filter->text(), QStringLiteral("%lu"));
        EXPECT_EQ(grid->View()->model()->rowCount(), 1);
        QTest::keyClick(filter, Qt::Key_Return);
    });
    // Enter in the searcher chooses the single row, 604 (Blue), and the panel writes it into both
    // the value and the combo.
    combo->actSearch->trigger();
    EXPECT_EQ(value->AttrValue(), QVariant(604));
    EXPECT_EQ(combo->comboBox->currentText(), QStringLiteral("Blue"));
}

TEST_F(AttributePanels, RefusalsAndFunctionsNotThereYet)
{
    // Type 21 with kind 5 is an element combo, whose add action is a different one, named
    // actAddElement.
    auto element = Value(21, QStringLiteral("Carrier"), 5);
    std::unique_ptr<TFormAncestorForAttribute> elementPanel(Panel(*element));
    auto* combo = static_cast<TFormAttributeComboBox*>(elementPanel.get());
    EXPECT_EQ(combo->actAdd->objectName(), QStringLiteral("actAddElement"));
    // For user 1, the add of the element combo shows only a message and opens no window.
    EXPECT_EQ(MessageOf([&] { combo->actAdd->trigger(); }), qtTrId("strtxtFunctionNotAvailable"));

    // As the reader with the fixture's limited group, both the element add and the dictionary add
    // show a refusal, each with its own text. The value stays unmodified.
    managers.Users.CurrentUser().SetId(ReadOnlyUser);
    EXPECT_EQ(MessageOf([&] { combo->actAdd->trigger(); }), qtTrId("strtxtFormMain008"));
    auto entry = Value(16, QStringLiteral("Colour"), Colours);
    std::unique_ptr<TFormAncestorForAttribute> entryPanel(Panel(*entry));
    EXPECT_EQ(MessageOf([&] { static_cast<TFormAttributeComboBox*>(entryPanel.get())->actAdd->trigger(); }),
              qtTrId("strtxtFormMain007"));
    EXPECT_FALSE(entry->IsModified());
}

TEST_F(AttributePanels, WeighingTypeChooserAndElementHeading)
{
    auto& c = db.Connection();
    // Types 701 and 702 are linked to scale 7 and type 703 to scale 8, so the chooser for scale 7
    // must leave out 703.
    ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME) values (701, 'Delivery')");
    ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME) values (702, 'Dispatch')");
    ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME) values (703, 'Elsewhere')");
    for (int id : {7, 8})
        ExecSql(c, "insert into SCALES (ID, NAME) values (?, ?)", {id, QStringLiteral("Scale %1").arg(id)});
    int link = 710;
    for (const auto& [type, scale] : {std::pair{701, 7}, std::pair{702, 7}, std::pair{703, 8}})
        ExecSql(c, "insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE) values (?, ?, ?)",
                {++link, type, scale});
    TManagerElemAttribTypes catalogue(c, managers);
    // The scale list handed to the manager holds scales 7 and 8, with only their ids set.
    TManagerWeightingTypes types(c, managers, catalogue, [](TItemList<TScaleWeighting>& list) {
        for (int id : {7, 8}) {
            auto scale = std::make_unique<TScaleWeighting>();
            scale->SetId(id);
            list.push_back(std::move(scale));
        }
    });
    TWeighting weighing;
    TFormAttributeWeight chooser(weighing, 7, types, 1);
    QStringList offered;
    for (int i = 0; i < chooser.cmbElemType->count(); ++i)
        offered << chooser.cmbElemType->itemText(i);
    // A new weighing starts with no type chosen, so index -1, rather than defaulting to the first
    // type.
    EXPECT_EQ(offered, QStringList({"Delivery", "Dispatch"})); // the scale's types only
    EXPECT_EQ(chooser.cmbElemType->currentIndex(), -1);
    QList<int> chosen;
    int refreshed = 0;
    chooser.SetTypeChangedHandler([&](int id) { chosen << id; });
    chooser.SetRefreshHandler([&] { ++refreshed; });
    // Choosing Dispatch writes 702 into the weighing and passes it to the handler once.
    chooser.cmbElemType->setCurrentIndex(1);
    EXPECT_EQ(weighing.IdWeightingType(), 702);
    EXPECT_EQ(chosen, QList<int>({702}));
    EXPECT_EQ(chooser.actRefresh->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    chooser.actRefresh->trigger();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(chooser.cmbElemType->isEnabled());
    chooser.EnableChooser(false);
    EXPECT_FALSE(chooser.cmbElemType->isEnabled());
    EXPECT_FALSE(chooser.actRefresh->isEnabled());
    // A stored weighing keeps its type.
    TWeighting stored;
    // A weighing with an id counts as stored. Its chooser shows its type and does not let it be
    // changed.
    stored.SetId(900);
    stored.SetIdWeightingType(701);
    TFormAttributeWeight storedChooser(stored, 7, types, 1);
    EXPECT_EQ(storedChooser.cmbElemType->currentText(), QStringLiteral("Delivery"));
    EXPECT_FALSE(storedChooser.cmbElemType->isEnabled());

    // The element heading: Enter in the name goes on to the type, which is fixed once set.
    ExecSql(c, "insert into ELEMENT_TYPES (ID, NAME) values (5, 'Carriers')");
    TCustomElement element;
    QWidget host;
    // The heading is parented to host, which deletes it. The window is waited for until active, so
    // the focus moves checked below are real.
    auto* heading = new TFormAttributeMain(element, catalogue, 1, &host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    EXPECT_FALSE(element.IsModified());
    // The name is typed from an unmodified element. Return then moves the focus to the type combo,
    // and the name is already in the element.
    heading->FocusEditor();
    QTest::keyClicks(heading->edtElementName, QStringLiteral("Trans-Pol"));
    QTest::keyClick(heading->edtElementName, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), heading->cmbElemType);
    EXPECT_EQ(element.Name(), QStringLiteral("Trans-Pol"));
    int typeChanged = 0;
    heading->SetTypeChangedHandler([&](int id) { typeChanged = id; });
    heading->cmbElemType->setCurrentIndex(heading->cmbElemType->findText(QStringLiteral("Carriers")));
    EXPECT_EQ(element.IdElementType(), 5);
    EXPECT_EQ(typeChanged, 5);
    // An element that already has a type gets a disabled type combo, showing that type.
    TCustomElement typed;
    typed.SetIdElementType(5);
    TFormAttributeMain fixed(typed, catalogue, 1);
    EXPECT_FALSE(fixed.cmbElemType->isEnabled());
    EXPECT_EQ(fixed.cmbElemType->currentText(), QStringLiteral("Carriers"));
}

namespace {

// The searcher and the entry windows that a combo panel opens: the window holding the panel does
// not close under them, and a panel deleted under them is not touched when they return.
TEST_F(AttributePanels, ClosedOrDeletedUnderItsSearcherOrEntryWindow)
{
    // Asks ModalDialogs to keep the owning window open while one of its modal windows is up. The
    // Refused and Stayed flags checked below depend on it.
    ModalDialogs::KeepOwnersOpen();
    host.resize(400, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // A pointer to a member picks each command in turn, so one loop body covers search, add and
    // show.
    const std::pair<const char*, QAction * TFormAttributeComboBox::*> commands[] = {
        {"search", &TFormAttributeComboBox::actSearch},
        {"add", &TFormAttributeComboBox::actAdd},
        {"show", &TFormAttributeComboBox::actShow}};
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        auto value = Value(16, QStringLiteral("Colour"), Colours, 602);
        QPointer<TFormAttributeComboBox> combo = static_cast<TFormAttributeComboBox*>(Panel(*value));
        ASSERT_NE(combo, nullptr);
        QAction* action = combo->*command;
        // While the modal window is up, the helper tries to close the host and then runs the
        // deleter, which deletes the panel. It records in seen what happened.
        const auto seen = CloseThenDeleteUnderModal(&host, [combo] { delete combo.data(); });
        // trigger returns only after the modal window closes, by which time the panel is gone. The
        // QPointer turns null and must not be followed.
        action->trigger(); // returns into the deleted panel
        EXPECT_TRUE(seen->Shown);
        EXPECT_TRUE(seen->CloseRefused);
        EXPECT_TRUE(seen->OwnerStayed);
        EXPECT_TRUE(seen->ModalStayed);
        EXPECT_TRUE(seen->ModalWentWithIt);
        EXPECT_TRUE(combo.isNull());
        // Red (602) stays the value because nothing was chosen in the window before the panel was
        // deleted.
        EXPECT_EQ(value->AttrValue(), QVariant(602)) << "nothing was chosen";
    }
}

} // namespace
