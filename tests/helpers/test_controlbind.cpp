#include "catalogues/cItemAttributeType.h"
#include "catalogues/ui/frmAttributeComboBox.h"
#include "catalogues/ui/frmAttributePanels.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uItemDbBase.h"
#include "helpers/uControlBindWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORTAVEL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORTAVEL_TEST_ASAN 1
#endif
#endif
#ifdef ORTAVEL_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {
// Room for one item that a test ends by hand, before the widgets bound to it. Once the item's
// destructor has run its bytes are scrubbed (and poisoned under AddressSanitizer), so code that
// still reaches into the item follows wild pointers and crashes here, instead of quietly reading
// what the destructor left behind.
template <class T> class TEndableItem {
public:
    TEndableItem() : m_item(new (m_bytes) T) {}
    ~TEndableItem()
    {
        End();
#ifdef ORTAVEL_TEST_ASAN
        ASAN_UNPOISON_MEMORY_REGION(m_bytes, sizeof m_bytes);
#endif
    }
    TEndableItem(const TEndableItem&) = delete;
    TEndableItem& operator=(const TEndableItem&) = delete;

    T* operator->() const
    {
        return m_item;
    }
    T& operator*() const
    {
        return *m_item;
    }
    void End()
    {
        if (!m_item)
            return;
        m_item->~T();
        m_item = nullptr;
        std::memset(m_bytes, 0xA5, sizeof m_bytes);
#ifdef ORTAVEL_TEST_ASAN
        ASAN_POISON_MEMORY_REGION(m_bytes, sizeof m_bytes);
#endif
    }

private:
    alignas(T) unsigned char m_bytes[sizeof(T)];
    T* m_item;
};

// An editor whose signal connections can be counted from outside.
template <class W> class TWatched : public W {
public:
    using W::W;
    // Connections to the signal, given as SIGNAL(...).
    int Hooks(const char* signal) const { return W::receivers(signal); }
};

// A bound editor with the hooks a binding puts on it: on its edits and on its end.
struct TWatchedEditor {
    QWidget* Widget;
    const char* Property;
    std::function<int()> EditHooks;
    std::function<int()> EndHooks;
    std::function<void()> Edit;
};

template <class W>
TWatchedEditor Watched(TWatched<W>* editor, const char* property, const char* editSignal,
                       std::function<void()> edit)
{
    return {editor, property, [editor, editSignal] { return editor->Hooks(editSignal); },
            [editor] { return editor->Hooks(SIGNAL(destroyed(QObject*))); }, std::move(edit)};
}

class TItemBound : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(double Weight READ Weight WRITE SetWeight)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(QVariant Flag READ Flag WRITE SetFlag)
    Q_PROPERTY(int IdUnit READ IdUnit WRITE SetIdUnit)
    Q_PROPERTY(QDate Day READ Day WRITE SetDay)
    Q_PROPERTY(QTime Hour READ Hour WRITE SetHour)
    Q_PROPERTY(QString Notes READ Notes WRITE SetNotes)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
    int Count() const { return m_count; }
    void SetCount(int v) { Assign(m_count, v); }
    double Weight() const { return m_weight; }
    void SetWeight(double v) { Assign(m_weight, v); }
    bool Active() const { return m_active; }
    void SetActive(bool v) { Assign(m_active, v); }
    QVariant Flag() const { return m_flag; }
    void SetFlag(const QVariant& v) { Assign(m_flag, v); }
    int IdUnit() const { return m_idUnit; }
    void SetIdUnit(int v) { Assign(m_idUnit, v); }
    QDate Day() const { return m_day; }
    void SetDay(const QDate& v) { Assign(m_day, v); }
    QTime Hour() const { return m_hour; }
    void SetHour(const QTime& v) { Assign(m_hour, v); }
    QString Notes() const { return m_notes; }
    void SetNotes(const QString& v) { Assign(m_notes, v); }

private:
    int m_count = 0;
    double m_weight = 0;
    bool m_active = false;
    QVariant m_flag;
    int m_idUnit = 0;
    QDate m_day;
    QTime m_hour;
    QString m_notes;
};

// A subclassed editor must bind like its base kind.
class TWeightEdit : public QLineEdit {
    Q_OBJECT
};

// Attribute values of every data type that has a panel of its own (combo panels need a database).
constexpr int kPanelTypes[] = {dtInteger, dtDecimal,   dtDate,     dtDateTime,
                               dtTime,    dtShortText, dtLongText, dtYesNo};
constexpr std::size_t kTextPanel = 5; // dtShortText

void Describe(TWeightingAttribTypeValue& value, int dataType)
{
    value.SetName(QStringLiteral("Attribute %1").arg(dataType));
    value.SetIdDictDataType(dataType);
}

class ControlBind : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_controlbind";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    TItemBound item;
    QStringList changes;
    void SetUp() override
    {
        item.OnChangeProperty = [this](const QString& p) { changes << p; };
    }
};
} // namespace

TEST_F(ControlBind, TextEditsBothWaysIncludingSubclasses)
{
    item.SetName("Scale 1");
    TWeightEdit edit;
    ASSERT_TRUE(BindControl(item, &edit, "Name"));
    EXPECT_EQ(edit.text(), "Scale 1");
    EXPECT_TRUE(changes.isEmpty()) << "showing the value is not an edit";
    edit.setText("Scale 2");
    EXPECT_EQ(item.Name(), "Scale 2");
    EXPECT_EQ(changes, QStringList{"Name"});
    item.SetControlValue("Name", "Shown");
    EXPECT_EQ(edit.text(), "Shown");
    EXPECT_EQ(item.Name(), "Scale 2") << "pushing into the control does not write back";

    QPlainTextEdit memo;
    ASSERT_TRUE(BindControl(item, &memo, "Notes"));
    memo.setPlainText("line 1\nline 2");
    EXPECT_EQ(item.Notes(), "line 1\nline 2");

    QTextEdit rich;
    ASSERT_TRUE(BindControl(item, &rich, "Notes"));
    rich.setPlainText("rich");
    EXPECT_TRUE(item.Notes().contains("rich"));
    item.SetControlValue("Notes", QVariant());
    EXPECT_TRUE(rich.toPlainText().isEmpty());
}

TEST_F(ControlBind, UnknownPropertyBindsNothing)
{
    QLineEdit edit;
    EXPECT_FALSE(BindControl(item, &edit, "NoSuchProperty"));
    EXPECT_EQ(item.BoundCount(), 0);
    edit.setText("x");
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(item.HasProperty("NoSuchProperty"));
}

TEST_F(ControlBind, SpinEdits)
{
    item.SetCount(4);
    QSpinBox spin;
    spin.setRange(0, 100);
    ASSERT_TRUE(BindControl(item, &spin, "Count"));
    EXPECT_EQ(spin.value(), 4);
    spin.setValue(9);
    EXPECT_EQ(item.Count(), 9);

    QDoubleSpinBox weight;
    weight.setRange(0, 1e6);
    weight.setDecimals(2);
    ASSERT_TRUE(BindControl(item, &weight, "Weight"));
    weight.setValue(1234.5);
    EXPECT_DOUBLE_EQ(item.Weight(), 1234.5);
}

TEST_F(ControlBind, CheckBoxesTakeNumbersAndTruthTexts)
{
    QCheckBox box;
    ASSERT_TRUE(BindControl(item, &box, "Flag"));
    const struct {
        QVariant Value;
        bool Ticked;
    } cases[] = {{5, true}, {0, false}, {-1, false}, {"TRUE", true}, {"false", false}, {"True", true}, {1.5, true}};
    for (const auto& c : cases) {
        item.SetControlValue("Flag", c.Value);
        EXPECT_EQ(box.isChecked(), c.Ticked) << c.Value.toString().toStdString();
    }
    box.setChecked(false);
    box.setChecked(true);
    EXPECT_TRUE(item.Flag().toBool());

    QRadioButton radio;
    ASSERT_TRUE(BindControl(item, &radio, "Active"));
    radio.setChecked(true);
    EXPECT_TRUE(item.Active());
}

TEST_F(ControlBind, ComboBoxesHoldTheIdOfTheChosenEntry)
{
    QComboBox combo;
    combo.addItem("kg", 5);
    combo.addItem("t", 6);
    item.SetIdUnit(6);
    ASSERT_TRUE(BindControl(item, &combo, "IdUnit"));
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setCurrentIndex(0);
    EXPECT_EQ(item.IdUnit(), 5);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(item.IdUnit(), 0) << "no selection is stored as 0";

    combo.setCurrentIndex(1);
    item.SetControlValue("IdUnit", 0);
    EXPECT_EQ(combo.currentIndex(), 1) << "0 with no entry lacking an item leaves the selection";
    combo.addItem("(none)");
    item.SetControlValue("IdUnit", 0);
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST_F(ControlBind, DateAndTimeEditsCanBeEmpty)
{
    QDateEdit date;
    MakeDateTimeEditNullable(&date);
    item.SetDay(QDate(2026, 5, 17));
    ASSERT_TRUE(BindControl(item, &date, "Day"));
    EXPECT_EQ(date.date(), QDate(2026, 5, 17));
    date.setDate(QDate(2026, 5, 18));
    EXPECT_EQ(item.Day(), QDate(2026, 5, 18));
    date.setDate(date.minimumDate());
    EXPECT_FALSE(item.Day().isValid()) << "an emptied date edit writes no date";
    EXPECT_EQ(date.text().trimmed(), "");
    item.SetControlValue("Day", 0);
    EXPECT_EQ(date.date(), date.minimumDate());

    QTimeEdit time;
    MakeDateTimeEditNullable(&time);
    ASSERT_TRUE(BindControl(item, &time, "Hour"));
    time.setTime(QTime(7, 45));
    EXPECT_EQ(item.Hour(), QTime(7, 45));
}

TEST_F(ControlBind, TabPagesAreAcceptedAndUnbindingStopsUpdates)
{
    QTabWidget tabs;
    auto* page = new QWidget;
    tabs.addTab(page, "General");
    EXPECT_TRUE(BindControl(item, page, "Name"));
    item.SetControlValue("Name", "x"); // nothing to show, nothing breaks

    QLineEdit edit;
    ASSERT_TRUE(BindControl(item, &edit, "Name"));
    item.UnbindControl(&edit);
    item.UnbindControl(nullptr);
    edit.setText("after");
    EXPECT_NE(item.Name(), "after");

    {
        QLineEdit shortLived;
        ASSERT_TRUE(BindControl(item, &shortLived, "Name"));
    }
    item.SetControlValue("Name", "no dangling control");
    EXPECT_EQ(item.BoundCount(), 1);
}

// The risky order: the item goes while the panel holding its editors lives on, then the panel
// goes. The item's end must let go of every editor, both the hook on its edits and the one on
// its end, so that neither a later edit nor the panel's end reaches into the gone item.
TEST_F(ControlBind, PanelOutlivingItsItemNeverReachesIntoIt)
{
    TEndableItem<TItemBound> bound;
    auto panel = std::make_unique<QWidget>();
    auto* name = new TWatched<QLineEdit>(panel.get());
    auto* count = new TWatched<QSpinBox>(panel.get());
    auto* active = new TWatched<QCheckBox>(panel.get());
    auto* unit = new TWatched<QComboBox>(panel.get());
    auto* day = new TWatched<QDateEdit>(panel.get());
    unit->addItem("kg", 5);
    unit->addItem("t", 6);
    const TWatchedEditor editors[] = {
        Watched(name, "Name", SIGNAL(textChanged(QString)), [name] { name->setText("after the item"); }),
        Watched(count, "Count", SIGNAL(valueChanged(int)), [count] { count->setValue(count->value() + 1); }),
        Watched(active, "Active", SIGNAL(toggled(bool)), [active] { active->toggle(); }),
        Watched(unit, "IdUnit", SIGNAL(currentIndexChanged(int)),
                [unit] { unit->setCurrentIndex(1 - unit->currentIndex()); }),
        Watched(day, "Day", SIGNAL(dateTimeChanged(QDateTime)),
                [day] { day->setDate(day->date().addDays(1)); }),
    };
    for (const TWatchedEditor& e : editors)
        ASSERT_TRUE(BindControl(*bound, e.Widget, e.Property)) << e.Property;
    ASSERT_EQ(bound->BoundCount(), int(std::size(editors)));
    // Qt hooks some of these signals itself, so the binding's own hooks are counted as the
    // difference the item's end makes: one on the edits and one on the end of each editor.
    std::vector<std::pair<int, int>> whileBound;
    for (const TWatchedEditor& e : editors)
        whileBound.emplace_back(e.EditHooks(), e.EndHooks());

    bound.End();
    for (std::size_t i = 0; i < std::size(editors); ++i) {
        const TWatchedEditor& e = editors[i];
        EXPECT_EQ(e.EditHooks(), whileBound[i].first - 1)
            << e.Property << ": an edit would still reach the gone item";
        EXPECT_EQ(e.EndHooks(), whileBound[i].second - 1)
            << e.Property << ": the editor's end would still reach the gone item";
        e.Edit();
    }
    panel.reset(); // the editors' ends reach nothing
}

// A panel stack rebuilt over the values it is bound to: the old panels' editors go, each value
// keeps exactly one binding, to its new editor, and edits and shown values go both ways.
TEST_F(ControlBind, PanelStackRebuiltWhileBoundKeepsOneBindingPerValue)
{
    std::vector<std::unique_ptr<TWeightingAttribTypeValue>> values;
    for (const int type : kPanelTypes) {
        values.push_back(std::make_unique<TWeightingAttribTypeValue>());
        Describe(*values.back(), type);
    }
    TAttributePanelStack stack;
    const TAttributePanelContext context;
    stack.Build(nullptr, values, {}, context);
    ASSERT_EQ(stack.Panels().size(), qsizetype(values.size()));
    QList<QPointer<QWidget>> oldEditors;
    for (TFormAncestorForAttribute* panel : stack.Panels())
        oldEditors << static_cast<TFormAttributeValue*>(panel)->Editor();

    stack.Build(nullptr, values, {}, context);
    ASSERT_EQ(stack.Panels().size(), qsizetype(values.size()));
    for (const QPointer<QWidget>& old : oldEditors)
        EXPECT_TRUE(old.isNull()) << "an editor of the old panels is still there";
    for (const auto& value : values)
        EXPECT_EQ(value->BoundCount(), 1) << value->IdDictDataType();

    auto* text = static_cast<TFormAttributeValue*>(stack.Panels()[kTextPanel]);
    auto* edit = qobject_cast<QLineEdit*>(text->Editor());
    ASSERT_NE(edit, nullptr);
    edit->setText("WA 1234");
    EXPECT_EQ(values[kTextPanel]->AttrValue(), QVariant("WA 1234"));
    values[kTextPanel]->SetControlValue("AttrValue", "KR 77");
    EXPECT_EQ(edit->text(), "KR 77");
}

// The values go before the panels bound to them: the station replaces its values and then
// rebuilds its panels, and a window may free its values before its child widgets go. The old
// panels must go without reaching into the gone values, and the new ones bind as usual.
TEST_F(ControlBind, PanelsGoingAfterTheirValuesNeverReachIntoThem)
{
    const auto endable = [] {
        std::vector<std::unique_ptr<TEndableItem<TWeightingAttribTypeValue>>> values;
        for (const int type : kPanelTypes) {
            values.push_back(std::make_unique<TEndableItem<TWeightingAttribTypeValue>>());
            Describe(**values.back(), type);
        }
        return values;
    };
    const auto pointers = [](const auto& values) {
        std::vector<TWeightingAttribTypeValue*> list;
        for (const auto& value : values)
            list.push_back(&**value);
        return list;
    };
    const TAttributePanelContext context;
    auto stack = std::make_unique<TAttributePanelStack>();

    auto replaced = endable();
    auto first = pointers(replaced);
    stack->Build(nullptr, first, {}, context);
    ASSERT_EQ(stack->Panels().size(), qsizetype(first.size()));
    for (auto& value : replaced)
        value->End();

    auto kept = endable();
    auto second = pointers(kept);
    stack->Build(nullptr, second, {}, context);
    ASSERT_EQ(stack->Panels().size(), qsizetype(second.size()));
    for (TWeightingAttribTypeValue* value : second)
        EXPECT_EQ(value->BoundCount(), 1) << value->IdDictDataType();
    auto* edit =
        qobject_cast<QLineEdit*>(static_cast<TFormAttributeValue*>(stack->Panels()[kTextPanel])->Editor());
    ASSERT_NE(edit, nullptr);
    edit->setText("WA 1234");
    EXPECT_EQ(second[kTextPanel]->AttrValue(), QVariant("WA 1234"));

    // The window frees its values first, then its widgets.
    for (auto& value : kept)
        value->End();
    stack.reset();
}

#include "test_controlbind.moc"
