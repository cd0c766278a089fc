#include "data/uItemDbBase.h"
#include "helpers/uControlBindWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {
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

TEST_F(ControlBind, ControlOutlivesItsItem)
{
    QLineEdit edit;
    {
        TItemBound shortItem;
        ASSERT_TRUE(BindControl(shortItem, &edit, "Name"));
    }
    edit.setText("item is gone"); // must not reach the destroyed item
    SUCCEED();
}

#include "test_controlbind.moc"
