// The report creator on a real database: the steps' checks and texts, the field choices kept or
// rebuilt, a report shown, and a template saved (a name twice refused and asked again).
#include "../shell/ModalDriver.h"
#include "ReportData.h"
#include "TestDatabase.h"
#include "reports/cManagerReports.h"
#include "reports/ui/frmReportCreator.h"
#include "reports/ui/frmReportTemplates.h"
#include "scalelink/cItemScale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace ReportData;

namespace {

// Drives the report creator and templates windows on a filled test database. The fixture gives
// TManagerReports lambdas in which scale A is the only known scale, user 1 is current and the only
// author who may change templates, previews are captured, and attribute fields per weighing type
// depend on extraFields. The creator's context lists two scales and two weighing types, always
// picks a fixed entry, and counts menu rebuilds. Tick, Ticked and MessageOf act on the field grid
// and modal boxes the way a user would. UseEnglish installs the English translator once per
// process and sets an English default locale.
void UseEnglish()
{
    // Static because the installed translator must stay alive; loaded is computed once, so later
    // fixtures do not install the translator again.
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/ortavel_en.qm")) &&
                               QCoreApplication::installTranslator(&translator);
    ASSERT_TRUE(loaded);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

class ReportCreatorGui : public ::testing::Test {
protected:
    // The application object is created once for the suite, before any fixture builds widgets.
    static void SetUpTestSuite() { EnsureApplication("test_reportcreator_gui"); }

    ReportCreatorGui()
    {
        UseEnglish();
        Fill(db.Connection());
        scaleA.SetId(kScaleA);
        scaleA.SetAccuracy(2);
        TManagerReports::TEnvironment env;
        env.Connection = [this] { return &db.Connection(); };
        env.Scale = [this](int id) -> const TScale* { return id == kScaleA ? &scaleA : nullptr; };
        env.ReportsFolder = qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/reports");
        env.CurrentUser = [] { return 1; };
        env.MayChange = [](int idAuthor) { return idAuthor == 1; };
        env.Preview = [this](const TReportDocument& document) { previews.push_back(document); };
        // kType gets extraFields + 2 attributes (Customer, Cargo, then "Extra k" with id 500 + k),
        // and every other type gets Customer only. With extraFields = 2 that is 4 rows added to
        // the grid's 7 others, 11 in all, while type 402 gives 7 + 1. With 10 it is 12, so 19
        // rows.
        env.TypeAttributes = [this](int idType) {
            TItemList<TWeightingAttribType> attributes;
            for (int k = 0; k < (idType == kType ? extraFields + 2 : 1); ++k) {
                auto a = std::make_unique<TWeightingAttribType>();
                a->SetIdAttributeType(k == 0 ? kCustomer : k == 1 ? kCargo : 500 + k);
                a->SetIdDictDataType(k == 0 ? dtElement : k == 1 ? dtDictionaryItem : dtShortText);
                a->SetIdKind(401);
                a->SetName(k == 0 ? QStringLiteral("Customer") : k == 1 ? QStringLiteral("Cargo") : QStringLiteral("Extra %1").arg(k));
                attributes.push_back(std::move(a));
            }
            return attributes;
        };
        reports = std::make_unique<TManagerReports>(env);
        context.Reports = reports.get();
        context.Scales = [] { return QList<TItemIdAndName>{{kScaleA, QStringLiteral("Bridge A")}, {kScaleB, QStringLiteral("Bridge B")}}; };
        context.WeightingTypesOfScale = [](int) {
            return QList<TItemIdAndName>{{kType, QStringLiteral("Delivery")}, {402, QStringLiteral("Other")}};
        };
        // The entry search window is tested on its own; here the user picks Beta.
        context.ChooseEntry = [](QWidget*, int dataType, int, int& id, QString& name) {
            id = dataType == dtElement ? kBeta : kSand;
            name = dataType == dtElement ? QStringLiteral("Beta") : kSandName;
            return true;
        };
        context.ReportsLevel = [] { return 10; };
        context.MenuTemplatesChanged = [this] { ++menuRebuilt; };
    }

    // The window opens with the period 1 to 30 November 2026, as when the weighings list starts
    // it.
    std::unique_ptr<TFormReportCreator> Open()
    {
        auto w = std::make_unique<TFormReportCreator>(context, QDateTime(QDate(2026, 11, 1), QTime(0, 0)),
                                                      QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // Ticks the fields with these names in the grid, as the user clicks their check boxes.
    static void Tick(TFormReportCreator& w, const QStringList& names)
    {
        // Column 1 holds the field's name and column 0 its check box. Setting the check state
        // through the model is what a click on the box does.
        QAbstractItemModel* model = w.gridFields->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (names.contains(model->index(r, 1).data().toString()))
                model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    }

    static QStringList Ticked(TFormReportCreator& w)
    {
        QStringList names;
        QAbstractItemModel* model = w.gridFields->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                names << model->index(r, 1).data().toString();
        return names;
    }

    // The text of the message box the action opens, answered with its default button.
    static QString MessageOf(const std::function<void()>& action)
    {
        QString text;
        WhenModalShown([&](QWidget* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                text = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        action();
        return text;
    }

    TTestDatabase db;
    TScale scaleA;
    std::unique_ptr<TManagerReports> reports;
    TReportCreatorContext context;
    std::vector<TReportDocument> previews;
    int extraFields = 2;
    int menuRebuilt = 0;
};

} // namespace

TEST_F(ReportCreatorGui, StepsCheckTheirInputAndKeepOrRebuildTheFields)
{
    auto w = Open();
    EXPECT_EQ(w->Step(), 1);
    EXPECT_EQ(w->LblStep->text(), QStringLiteral("Step 1 of 3"));
    EXPECT_FALSE(w->btnStep1Forward->isEnabled()) << "no weighing type yet";
    EXPECT_FALSE(w->deDateCustom->isEnabled());
    w->rbDatePeriod->click();
    EXPECT_TRUE(w->deDateStart->isEnabled());
    EXPECT_EQ(w->deDateStart->date(), QDate(2026, 11, 1));
    w->cmbBoxWeightingType->setCurrentIndex(w->cmbBoxWeightingType->findData(kType));
    ASSERT_TRUE(w->btnStep1Forward->isEnabled());
    QTest::mouseClick(w->btnStep1Forward, Qt::LeftButton);
    ASSERT_EQ(w->Step(), 2);
    EXPECT_EQ(w->LblStep->text(), QStringLiteral("Step 2 of 3"));
    ASSERT_EQ(w->gridFields->model()->rowCount(), 7 + 4);

    // Three fields, and sixteen, are refused with their numbers.
    Tick(*w, {"Weighing Number", "Net", "Customer"});
    EXPECT_EQ(MessageOf([&] { w->ActStep2Forward(); }), QStringLiteral("Indicate at least 4 field to report!"));
    EXPECT_EQ(w->Step(), 2);

    // An entry filter on a dictionary field, then on to step 3 with four fields.
    w->ChooseValue(7); // Customer
    // Column 2 of the row shows the entry that ChooseEntry returned for the dictionary field.
    EXPECT_EQ(w->gridFields->model()->index(7, 2).data().toString(), QStringLiteral("Beta"));
    // Adding this field makes four, enough to go on.
    Tick(*w, {"Weighing date 1"});
    w->ActStep2Forward();
    ASSERT_EQ(w->Step(), 3);
    // The sort choices are exactly the four ticked fields.
    EXPECT_EQ(w->cmbBoxSortField->count(), 4);
    EXPECT_FALSE(w->btnDoReport->isEnabled()) << "no sort field yet";
    w->cmbBoxSortField->setCurrentIndex(w->cmbBoxSortField->findText(QStringLiteral("Net")));
    ASSERT_TRUE(w->btnDoReport->isEnabled());
    w->rbSortDown->click();
    QTest::mouseClick(w->btnDoReport, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    const QString dump = previews[0].Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("Sorting: Net descending"))) << dump.toStdString();
    // Alpha rows are filtered out by the Beta entry on Customer.
    EXPECT_FALSE(dump.contains(QStringLiteral("\"Alpha\""))) << "the Beta filter holds";

    // Back to step 1 and forward without a change: the choices stay.
    w->ActStep3Back();
    w->ActStep2Back();
    QTest::mouseClick(w->btnStep1Forward, Qt::LeftButton);
    // Returning with the same weighing type keeps the ticks from before.
    EXPECT_EQ(Ticked(*w), (QStringList{"Weighing Number", "Weighing date 1", "Net", "Customer"}));
    // Another weighing type rebuilds the list.
    w->ActStep2Back();
    w->cmbBoxWeightingType->setCurrentIndex(w->cmbBoxWeightingType->findData(402));
    QTest::mouseClick(w->btnStep1Forward, Qt::LeftButton);
    // A different type rebuilds the list from that type's attributes, with no ticks.
    EXPECT_TRUE(Ticked(*w).isEmpty());
    EXPECT_EQ(w->gridFields->model()->rowCount(), 7 + 1);

    // Switching back to kType with extraFields = 10 rebuilds the grid to 19 rows, so ticking all
    // of them exceeds the limit of 15 in the refusal text.
    w->CheckAll(true);
    w->ActStep2Back();
    w->cmbBoxWeightingType->setCurrentIndex(w->cmbBoxWeightingType->findData(kType));
    extraFields = 10; // sixteen fields to tick
    QTest::mouseClick(w->btnStep1Forward, Qt::LeftButton);
    w->CheckAll(true);
    EXPECT_EQ(MessageOf([&] { w->ActStep2Forward(); }),
              QStringLiteral("19 fields are selected. Cannot select more than 15!"));
    EXPECT_EQ(w->Step(), 2);
}

// Opened with a period (the weighings list's Report), the report covers that period; opened
// without one, the current day.
TEST_F(ReportCreatorGui, OpenedWithAPeriodItCoversThatPeriod)
{
    auto w = Open();
    EXPECT_TRUE(w->rbDatePeriod->isChecked());
    EXPECT_TRUE(w->deDateStart->isEnabled());
    EXPECT_EQ(w->deDateStart->date(), QDate(2026, 11, 1));
    EXPECT_EQ(w->deDateStop->date(), QDate(2026, 11, 30));
    w.reset();
    // No dates selects the current day.
    TFormReportCreator plain(context, {}, {});
    EXPECT_TRUE(plain.rbDateToday->isChecked());
    // With only an end date the period starts at the date edit's minimum date.
    TFormReportCreator openStart(context, {}, QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
    EXPECT_TRUE(openStart.rbDatePeriod->isChecked());
    EXPECT_EQ(openStart.deDateStart->date(), openStart.deDateStart->minimumDate())
        << "from the first weighing";
}

TEST_F(ReportCreatorGui, ATemplateIsSavedOnceUnderItsNameAndFillsTheStepsAgain)
{
    auto w = Open();
    w->rbDateCustomDate->click();
    w->deDateCustom->setDate(QDate(2026, 11, 5));
    w->cmbBoxScale->setCurrentIndex(w->cmbBoxScale->findData(kScaleA));
    w->cmbBoxWeightingType->setCurrentIndex(w->cmbBoxWeightingType->findData(kType));
    w->ActStep1Forward();
    Tick(*w, {"Weighing Number", "Weighing date 1", "Net", "Customer"});
    w->ActStep2Forward();
    w->cmbBoxSortField->setCurrentIndex(w->cmbBoxSortField->findText(QStringLiteral("Weighing date 1")));
    ASSERT_TRUE(w->btnSaveTemplate->isEnabled());

    // Registers a handler for the template name dialog: it optionally records whether
    // chbBoolValue2 is visible, enters the name, sets the in-menu box and presses OK.
    const auto answer = [](const QString& name, bool inMenu, bool* datesBoxShown) {
        WhenModalShown([=](QWidget* dialog) {
            if (datesBoxShown)
                *datesBoxShown = dialog->findChild<QCheckBox*>(QStringLiteral("chbBoolValue2"))->isVisibleTo(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("edtValue"))->setText(name);
            dialog->findChild<QCheckBox*>(QStringLiteral("chbBoolValue1"))->setChecked(inMenu);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
    };
    bool datesBox = false;
    QString saved;
    answer(QStringLiteral("Day by date"), true, &datesBox);
    WhenModalShown(
        [&](QWidget* box) {
            saved = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
            QTest::keyClick(box, Qt::Key_Return);
        },
        nullptr);
    // The message box opens after the name dialog closed.
    w->ActSaveTemplate();
    EXPECT_TRUE(datesBox) << "a chosen date may be changed when the report is run";
    EXPECT_EQ(saved, QStringLiteral("Template was saved"));
    // The menu callback ran once for the one saved template.
    EXPECT_EQ(menuRebuilt, 1);
    EXPECT_GE(w->cmbBoxTemplates->findText(QStringLiteral("Day by date")), 1);

    // The same name again: refused, and the name is asked again (cancelled here).
    QString refused;
    // A name differing only in case is still refused, so template names are compared without
    // regard to case.
    answer(QStringLiteral("day BY date"), false, nullptr);
    WhenModalShown([&](QWidget* box) {
        refused = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
        // Registered on the refusal box, this handler closes the name dialog that is asked again
        // after the box is answered, which cancels the second save.
        WhenModalShown([](QWidget* dialog) { dialog->close(); }, box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    w->ActSaveTemplate();
    EXPECT_TRUE(refused.contains(QStringLiteral("exists"))) << refused.toStdString();
    // Only the first template exists after the refused name.
    EXPECT_EQ(reports->GetTemplates().size(), 1u);

    // A new creator: the template fills step 1, its fields step 2 and its sort field step 3.
    w.reset();
    auto again = Open();
    again->cmbBoxTemplates->setCurrentIndex(again->cmbBoxTemplates->findText(QStringLiteral("Day by date")));
    EXPECT_TRUE(again->rbDateCustomDate->isChecked());
    EXPECT_EQ(again->deDateCustom->date(), QDate(2026, 11, 5));
    EXPECT_EQ(again->cmbBoxScale->currentData().toInt(), kScaleA);
    EXPECT_EQ(again->cmbBoxWeightingType->currentData().toInt(), kType);
    again->ActStep1Forward();
    EXPECT_EQ(Ticked(*again), (QStringList{"Weighing Number", "Weighing date 1", "Net", "Customer"}));
    again->ActStep2Forward();
    EXPECT_EQ(again->cmbBoxSortField->currentText(), QStringLiteral("Weighing date 1"));
}

TEST_F(ReportCreatorGui, TheTemplatesWindowRenamesDeletesAndKeepsOthersTemplatesReadOnly)
{
    // Both templates are saved through the manager with the same kType selection; only the stored
    // name differs.
    for (const char* name : {"Mine", "Theirs"}) {
        reports->Selection().Reset(QDate(2026, 12, 14));
        reports->Selection().SetIdWeightingType(kType);
        reports->LoadReportFields();
        ASSERT_TRUE(reports->SaveTemplate(QLatin1String(name), false, false).Success);
    }
    // Giving Theirs author 2 makes MayChange false for it, since only author 1 may change.
    ExecSql(db.Connection(), QStringLiteral("update SERIALIZATION set ID_AUTHOR = 2 where NAME = 'Theirs'"));
    TReportTemplatesContext context;
    context.Reports = reports.get();
    context.UserName = [](int id) { return id == 1 ? QStringLiteral("Admin") : QStringLiteral("Anna"); };
    context.MayChange = [](int idAuthor) { return idAuthor == 1; };
    context.ReportsLevel = [] { return 9; };
    TFormReportTemplates w(context);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QAbstractItemModel* model = w.gridTemplates->model();
    ASSERT_EQ(model->rowCount(), 2);
    // Rows are looked up by name because no order of rows is assumed; -1 means the name was not
    // found.
    const auto row = [&](const QString& name) {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString() == name)
                return r;
        return -1;
    };
    const int theirs = row(QStringLiteral("Theirs"));
    EXPECT_EQ(model->index(theirs, 3).data().toString(), QStringLiteral("Anna"));
    EXPECT_FALSE(model->flags(model->index(theirs, 0)) & Qt::ItemIsEditable) << "another author's template";
    // The in-menu check box of another author's template refuses changes.
    EXPECT_FALSE(model->setData(model->index(theirs, 1), Qt::Checked, Qt::CheckStateRole));

    // Renamed and shown in the menu; the filter finds it with "%".
    const int mine = row(QStringLiteral("Mine"));
    ASSERT_TRUE(model->setData(model->index(mine, 0), QStringLiteral("Monthly"), Qt::EditRole));
    ASSERT_TRUE(model->setData(model->index(mine, 1), Qt::Checked, Qt::CheckStateRole));
    w.ActSave();
    EXPECT_TRUE(w.Changed());
    // "%" acts as a wildcard and the match ignores case, so "mon%" finds Monthly alone.
    w.edtFilter->setText(QStringLiteral("mon%"));
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Monthly"));
    EXPECT_EQ(model->index(0, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    w.edtFilter->clear();

    // Another author's template cannot be deleted; one's own can.
    w.gridTemplates->setCurrentIndex(model->index(row(QStringLiteral("Theirs")), 0));
    EXPECT_EQ(MessageOf([&] { w.ActDelete(); }), QStringLiteral("You have no access to delete selected element."));
    w.gridTemplates->setCurrentIndex(model->index(row(QStringLiteral("Monthly")), 0));
    // The delete only takes effect once ActSave runs, after which Theirs alone remains.
    w.ActDelete();
    w.ActSave();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Theirs"));
}
