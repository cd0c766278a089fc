// The station window offscreen: complete weighings driven only through the window's own buttons,
// fields and shortcuts, into a real database, then read back from it.
#include "../access/AccessFixture.h"
#include "../shell/ModalDriver.h"
#include "IndicatorSimProcess.h"
#include "StationDb.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/ui/uAncestorForFormAttribute.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "records/ui/frmSearcherWeight.h"
#include "records/ui/uFilterGrid.h"
#include "scalelink/uIndicatorDrivers.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"
#include "station/uStationTexts.h"
#include "station/ui/frmScale.h"
#include "station/ui/uMassDisplay.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace StationDb;

namespace {

// How long a condition that depends on real links and timers may take on a busy machine. The
// waits end as soon as it holds, so a generous ceiling costs nothing when all is well; the
// protocols' own times (stable after 3 s, lost after about 6 s) are far below it.
constexpr int kPatience = 30000;
// Unit id given to every scale in this file; the first test checks that the engine names it "kg"
// and that the axle grid shows that unit.
constexpr int kKg = 23;
// Id of the one weighing type SetUp creates; it is made the default type of both scale rows, so
// every window opens with it already chosen.
constexpr int kDelivery = 701;

// Each test builds a new fixture, so the database, managers and ids start fresh. The members are
// declared in the order they need: db comes before every manager that takes db.Connection() in its
// initializer, and simScale comes before the types manager whose lambda reads it.
class StationWindow : public testing::Test {
protected:
    // Created once for the whole suite, because widgets, QTest input and the modal driver all need
    // an application object before any window is made.
    static void SetUpTestSuite() { EnsureApplication("test_stationwindow_gui"); }

    void SetUp() override
    {
        // English is set before any window exists, so labels and status texts match the English
        // strings the tests compare against, such as "Vehicle number".
        lang.SetActiveLanguage(TManagerLanguages::English);
        auto& c = db.Connection();
        InsertTestScale(c);
        Exec(c, QStringLiteral("insert into WEIGHT_TYPES (ID, NAME) values (?, 'Delivery')"), {kDelivery});
        // One attribute row on the delivery type, at list position 1; this is why each test finds
        // exactly one data panel, holding a line edit for the vehicle number.
        Exec(c,
             QStringLiteral("insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, "
                            "NUMBER_ON_LIST) values (702, ?, 13, 1)"),
             {kDelivery});
        // Makes the delivery type the default (IS_DEFAULT 1) on scale row 2, so it is already
        // selected when that scale's window opens.
        Exec(c,
             QStringLiteral("insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE, IS_DEFAULT) "
                            "values (703, ?, 2, 1)"),
             {kDelivery});
        // The second scale row, for the simulator tests; its id is kept in simScale so that
        // SimScale() and the types manager's scale list use the same id.
        simScale = InsertScale(c, QStringLiteral("Entry"));
        // The same default type on the simulator scale, so its window also opens with delivery
        // chosen and the vehicle-number panel shown.
        Exec(c,
             QStringLiteral("insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE, IS_DEFAULT) "
                            "values (704, ?, ?, 1)"),
             {kDelivery, simScale});
        // The session user is the admin; the commit service's author callback also returns kAdmin,
        // so stored rows have a valid author.
        managers.Users.CurrentUser().SetId(kAdmin);
    }

    // The window of a scale as the program makes it, over the test's database and managers.
    std::unique_ptr<TFormScale> Open(std::unique_ptr<TCustomScale> scale)
    {
        // The context carries the catalogue, connection, dictionaries, elements and access
        // managers the window's attribute panels use.
        TStationWindowContext context;
        context.Types = &types;
        context.Panels.Connection = &db.Connection();
        context.Panels.Dictionaries = &managers.Dictionaries;
        context.Panels.Elements = &elements;
        context.Panels.Access = &managers;
        // The context owns the source, and the engine's environment gets only its raw pointer.
        // Moving the unique_ptr into the window does not move the object, so the pointer stays
        // valid as long as the window keeps the context.
        context.OwnedSource =
            std::make_unique<TStationSource>(types, managers.Dictionaries, commit.Service());
        TWeighingEngine::TEnvironment environment;
        environment.Commit = &commit;
        environment.Source = context.OwnedSource.get();
        auto engine = std::make_unique<TWeighingEngine>(std::move(scale), std::move(environment));
        auto window = std::make_unique<TFormScale>(std::move(engine), std::move(context));
        // A fixed size gives every test the same geometry; the mass-display test compares font
        // height with the label's height.
        window->resize(900, 700);
        window->show();
        // Input events sent before the window is exposed can be lost. EXPECT rather than ASSERT
        // lets the helper still return the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The keyboard-driven test scale: no indicator, with axle weights typed into the window's own
    // field.
    static std::unique_ptr<TCustomScale> TestScale()
    {
        auto scale = std::make_unique<TCustomScale>();
        // With the test scale's id, the window shows the TestScale display page and pnlScaleInfo
        // ends in " (TEST)", as the first test checks.
        scale->SetId(TScale::TestScaleId);
        scale->SetName(QStringLiteral("Test"));
        scale->SetIsActive(true);
        scale->SetIdUnit(kKg);
        scale->SetAccuracy(0);
        // A non-zero axle interval starts the countdown the first test sees in pnlDisplayTimer;
        // the second test sets it to 0 so no countdown applies.
        scale->SetMaxAxisInterval(3);
        // Enables single/double weighing on the test scale.
        scale->SetWeighSingleDoubleIsEnabled(true);
        return scale;
    }

    // Finds a named child widget. gtest allows ASSERT only in functions returning void, so a
    // missing name is reported with EXPECT and nullptr is still returned.
    template <class T> static T* Child(QWidget& window, const char* name)
    {
        T* child = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    TdmLang lang;
    TTestDatabase db;
    // Stays 0 until SetUp inserts the simulator scale; the types manager's lambda reads it each
    // time it builds the list, so it sees the value SetUp set.
    int simScale = 0; // a scale on indicator-sim, when a test makes one
    TAccessManagers managers{db.Connection()};
    TManagerElements elements{db.Connection()};
    TManagerElemAttribTypes catalogue{db.Connection(), managers};
    // The last argument supplies the scales the types manager knows about: one entry for the test
    // scale and one for simScale.
    TManagerWeightingTypes types{db.Connection(), managers, catalogue,
                                 [this](TItemList<TScaleWeighting>& list) {
                                     // Both ids are pushed on every call, including simScale,
                                     // which is 0 if the lambda runs before SetUp has filled it
                                     // in.
                                     for (int id : {int(TScale::TestScaleId), simScale}) {
                                         auto scale = std::make_unique<TScaleWeighting>();
                                         scale->SetId(id);
                                         list.push_back(std::move(scale));
                                     }
                                 }};
    // The commit service gets its connection and its author (kAdmin) through callbacks, so it
    // always reads the fixture's current database.
    TManagerCustomScale commit{{{[this] { return &db.Connection(); }, [] { return kAdmin; }}, nullptr}};
};

TEST_F(StationWindow, TestScaleWeighingTypedInAxleByAxleIsStoredThroughTheWindowsActions)
{
    auto window = Open(TestScale());
    TFormScale& w = *window;
    // Before the cycle: the default type of the scale is chosen and its vehicle number is asked.
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsWeightingMode);
    EXPECT_EQ(w.pcDisplay->currentIndex(), int(TDisplayPage::TestScale));
    EXPECT_EQ(w.Engine().Weighting().IdWeightingType(), kDelivery);
    // ASSERT, because Panels()[0] is indexed right below.
    ASSERT_EQ(w.scrollBoxData->Panels().size(), 1);
    // The shipped attribute is labelled in the operator's language, not with its stored name.
    auto* vehiclePanel = qobject_cast<TFormAttributeValue*>(w.scrollBoxData->Panels()[0]);
    ASSERT_NE(vehiclePanel, nullptr);
    EXPECT_EQ(vehiclePanel->Label()->text(), QStringLiteral("Vehicle number"));
    auto* vehicle = w.scrollBoxData->Panels()[0]->findChild<QLineEdit*>();
    ASSERT_NE(vehicle, nullptr);
    // The typed number is read back later through trim(), so any padding the column adds does not
    // break the match.
    QTest::keyClicks(vehicle, QStringLiteral("KR 4711"));
    EXPECT_TRUE(w.pnlScaleInfo->text().endsWith(QStringLiteral(" (TEST)")))
        << w.pnlScaleInfo->text().toStdString();
    // Saving is offered with both shortcuts, and says so.
    EXPECT_EQ(w.actDoWeighting->shortcuts().size(), 2);
    EXPECT_TRUE(w.actDoWeighting->text().contains(QStringLiteral("Ctrl+S")));

    // Starts the typed-axle cycle; the main stack switches to the in-progress page at once.
    QTest::mouseClick(Child<QPushButton>(w, "btnTestStart"), Qt::LeftButton);
    ASSERT_EQ(w.pcMain->currentWidget(), w.tsWeightInProgress);
    auto* axleWeight = Child<QSpinBox>(w, "seTestAxisValue");
    auto* addAxle = Child<QToolButton>(w, "btnTestAddAxis");
    for (int value : {4200, 3800}) {
        // Selecting first makes the typed digits replace the previous axle's value instead of
        // being appended to it.
        axleWeight->selectAll();
        QTest::keyClicks(axleWeight, QString::number(value));
        QTest::mouseClick(addAxle, Qt::LeftButton);
    }
    ASSERT_EQ(w.gridAxes->rowCount(), 2);
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("weighing in progress")))
        << w.windowTitle().toStdString();
    // Column 2 holds the weight: row 1 is the second axle, 3800. Column 3 holds the unit, compared
    // trimmed below.
    EXPECT_EQ(w.gridAxes->item(1, 2)->text(), QStringLiteral("3800"));
    EXPECT_EQ(w.Engine().UnitName().toStdString(), "kg");
    EXPECT_EQ(w.gridAxes->item(0, 3)->text().trimmed(), QStringLiteral("kg"));
    EXPECT_NE(w.pnlDisplayTimer->text(), QStringLiteral("---"));

    // The second shortcut saves at once, without waiting for the countdown.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    // Saving ends back on the weighing-mode page; waiting for that page is how the test knows the
    // cycle is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pcMain->currentWidget() == w.tsWeightingMode; }, kPatience));
    // The status line tells what was stored, with the unit.
    const QString result = StationTexts::Result(StationTexts::AxleKind(0),
                                                QStringLiteral("8000 kg"), QStringLiteral("0 kg"),
                                                QStringLiteral("8000 kg"));
    EXPECT_TRUE(w.lblStatusText->text().endsWith(StationTexts::WeightingOk() + QStringLiteral(" - ") + result))
        << w.lblStatusText->text().toStdString();
    // Once the weighing is stored, the axle grid is emptied for the next vehicle.
    EXPECT_EQ(w.gridAxes->rowCount(), 0);
    // The status bar's detail behind a double click.
    QString detail;
    // The handler is registered before the double click that opens the box; it copies the box's
    // text and closes it so the click can return.
    WhenModalShown([&](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
            detail = label->text();
        box->close();
    });
    QTest::mouseDClick(w.lblStatusText, Qt::LeftButton);
    EXPECT_EQ(detail, StationTexts::WeightingOkDetail() + QLatin1Char('\n') + result);

    auto& c = db.Connection();
    // Exactly one row, so the selects below can read it without a filter.
    ASSERT_EQ(Scalar(c, QStringLiteral("select count(*) from WEIGHTINGS")).toInt(), 1);
    const int id = Scalar(c, QStringLiteral("select ID from WEIGHTINGS")).toInt();
    EXPECT_EQ(Scalar(c, QStringLiteral("select ID_SCALE from WEIGHTINGS")).toInt(), TScale::TestScaleId);
    EXPECT_EQ(Scalar(c, QStringLiteral("select ID_WEIGHTING_TYPE from WEIGHTINGS")).toInt(), kDelivery);
    EXPECT_EQ(Scalar(c, QStringLiteral("select WEIGHTING_KIND from WEIGHTINGS")).toInt(), 0);
    // Gross 8000 is the sum of the two typed axles, 4200 + 3800.
    EXPECT_DOUBLE_EQ(Scalar(c, QStringLiteral("select VALUE_GROSS from WEIGHTINGS")).toDouble(), 8000);
    EXPECT_EQ(Scalar(c, QStringLiteral("select trim(WEIGHTING_IDENT) from WEIGHTINGS")).toString(),
              QStringLiteral("KR 4711"));
    // The inner query orders by AXIS_NUMBER, so the aggregated string lists the axles in the order
    // they were added.
    EXPECT_EQ(
        Scalar(c,
               QStringLiteral(
                   "select list(cast(VALUE_REAL as integer), ',') from (select VALUE_REAL from WEIGHT_AXES "
                   "where ID_WEIGHTING = ? order by AXIS_NUMBER)"),
               {id})
            .toString(),
        QStringLiteral("4200,3800"));
}

// Answers the next question box with the button of that name ("BtnYes", "BtnNo"), noting its text.
void Answer(const char* button, QString& asked)
{
    // Called before the action that opens the box. The handler keeps the box's text in asked, then
    // clicks the button found by object name, which answers and closes the box.
    WhenModalShown([button, &asked](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
            asked = label->text();
        QTest::mouseClick(box->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    });
}

TEST_F(StationWindow, StoreLessModeIsUnmistakableAndClosingDuringAWeighingAsks)
{
    auto scale = TestScale();
    // Switch mode enables btnMode, which turns saving off for the weighings that follow.
    scale->SetSwitchModeEnabled(true);
    scale->SetMaxAxisInterval(0); // the operator ends the weighing
    auto window = Open(std::move(scale));
    TFormScale& w = *window;
    QTest::keyClicks(w.scrollBoxData->Panels()[0]->findChild<QLineEdit*>(), QStringLiteral("KR 1"));

    // One click turns saving off: the window says so on a band and on the button.
    auto* mode = Child<QToolButton>(w, "btnMode");
    EXPECT_FALSE(w.lblSavingDisabled->isVisible());
    QTest::mouseClick(mode, Qt::LeftButton);
    EXPECT_TRUE(w.lblSavingDisabled->isVisible());
    EXPECT_EQ(w.lblSavingDisabled->text(), StationTexts::SavingDisabledBand());
    EXPECT_EQ(mode->text(), StationTexts::SavingDisabled());
    // Saving is now off; the test expects the button to be unchecked, and the state shows in its
    // text and on the band.
    EXPECT_FALSE(mode->isChecked());

    // Enter in the axle field adds the axle; the running total follows.
    QTest::mouseClick(Child<QPushButton>(w, "btnTestStart"), Qt::LeftButton);
    ASSERT_EQ(w.pcMain->currentWidget(), w.tsWeightInProgress);
    EXPECT_TRUE(w.lblSavingDisabled->isVisible()) << "the band stays during the weighing";
    EXPECT_FALSE(Child<QWidget>(w, "pnlTimerAddAxis")->isVisible()) << "no countdown applies";
    // Focus is set so the Return below reaches the spin box.
    w.seTestAxisValue->setFocus();
    w.seTestAxisValue->selectAll();
    QTest::keyClicks(w.seTestAxisValue, QStringLiteral("4200"));
    // Return in the axle field adds the axle, the same as btnTestAddAxis.
    QTest::keyClick(w.seTestAxisValue, Qt::Key_Return);
    ASSERT_EQ(w.gridAxes->rowCount(), 1);
    EXPECT_EQ(w.lblAxlesTotal->text(), StationTexts::Total(QStringLiteral("4200 kg")));

    // Closing now would drop the axle: asked, and No keeps the window and its weighing.
    QString asked;
    // Set up before close(), since closing with an axle pending opens the question box modally.
    Answer("BtnNo", asked);
    // close() returns false when the question is answered No and the window stays open.
    EXPECT_FALSE(w.close());
    // The question names the scale by its name, "Test".
    EXPECT_EQ(asked, StationTexts::DiscardQuestion(QStringLiteral("Test")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.gridAxes->rowCount(), 1);

    // Its end says it was not stored, and nothing is.
    QTest::mouseClick(w.btnSaveWeighting, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pcMain->currentWidget() == w.tsWeightingMode; }, kPatience));
    EXPECT_TRUE(w.lblStatusText->text().contains(StationTexts::NotStored())) << w.lblStatusText->text().toStdString();
    // Saving was off, so the finished weighing leaves WEIGHTINGS empty.
    EXPECT_EQ(Scalar(db.Connection(), QStringLiteral("select count(*) from WEIGHTINGS")).toInt(), 0);

    // Nothing in progress: closing asks nothing.
    EXPECT_TRUE(w.close());
}

// A scale on the simulator's pseudo-terminal.
std::unique_ptr<TCustomScale> SimScale(int id, int model, const QString& port)
{
    auto scale = std::make_unique<TCustomScale>();
    scale->SetId(id);
    scale->SetName(QStringLiteral("Entry"));
    scale->SetIsActive(true);
    scale->SetIdUnit(kKg);
    scale->SetAccuracy(0);
    // With auto start on, readings from the indicator begin a weighing with no button; the
    // countdown test relies on this.
    scale->SetAutoStartWeighing(true);
    // Two-second interval after the last axle; when it runs out, the weighing ends and is stored.
    scale->SetMaxAxisInterval(2);
    scale->SetIdMeasurer(model);
    scale->SetIdMeasurerConnection(1);
    // The simulator's link path serves as the serial port.
    scale->SetPortCom(port);
    return scale;
}

TEST_F(StationWindow, MassDisplayShowsTheWeightAndTheLinkStateInColour)
{
    // The simulator runs as a separate process; Start reports why it failed through error.
    TIndicatorSimProcess sim(IndicatorModel::RhewaEPD1);
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    auto window = Open(SimScale(simScale, IndicatorModel::RhewaEPD1, sim.LinkPath()));
    TFormScale& w = *window;
    // Waits until both the mass state and the shown text match, since each can change at a
    // different moment.
    const auto shows = [&](TMassState state, const QString& mass) {
        return QTest::qWaitFor([&] { return w.MassState() == state && w.lblMass->text() == mass; }, kPatience);
    };
    sim.Send(QStringLiteral("static 12340 0"));
    ASSERT_TRUE(shows(TMassState::Stable, QStringLiteral("12340"))) << w.lblMass->text().toStdString();
    // Readable from afar: the digits fill most of the display's height.
    EXPECT_GT(QFontMetrics(w.lblMass->font()).height(), w.lblMass->height() / 2);
    EXPECT_TRUE(w.lblMass->font().bold());
    // The unit beside the digits, smaller but still large.
    EXPECT_EQ(w.lblMass->Unit(), QStringLiteral("kg"));
    EXPECT_TRUE(w.lblMass->UnitShown());
    // The unit font must be more than a fifth of the digits' pixel size.
    EXPECT_GT(w.lblMass->UnitFont().pixelSize(), w.lblMass->font().pixelSize() / 5);
    // Kept so the out-of-range colour can be compared with it.
    const QColor stableBackground = w.lblMass->Background();

    // Overload must switch the display to out of range, with "---" in place of the digits.
    sim.Send(QStringLiteral("overload"));
    ASSERT_TRUE(shows(TMassState::OutOfRange, QStringLiteral("---")));
    EXPECT_EQ(w.pnlScaleInfo->text(), qtTrId("strtxtBeyondRangeInfo"));
    EXPECT_NE(w.lblMass->Background(), stableBackground);
    EXPECT_FALSE(w.lblMass->UnitShown()); // no unit beside "---"

    // Returns to a stable 12340 before the silence, so the engine's last gross value is known.
    sim.Send(QStringLiteral("static 12340 0"));
    ASSERT_TRUE(shows(TMassState::Stable, QStringLiteral("12340")));
    sim.Send(QStringLiteral("silence"));
    // Waits for the state to change; the label may show "---" earlier than that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.MassState() == TMassState::NoCommunication; }, kPatience));
    // The display did not wait for the link to give up: its last weight is still there.
    EXPECT_EQ(w.lblMass->text(), QStringLiteral("---"));
    // The engine's last transmission still holds 12340 after the label has gone to "---".
    EXPECT_EQ(w.Engine().Transmission()->WeightGross, 12340);
    // The info text may change after the state does, so it gets its own wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.pnlScaleInfo->text() == qtTrId("strtxtNoTransmissionWithScale"); }, kPatience))
        << w.pnlScaleInfo->text().toStdString();
}

TEST_F(StationWindow, AxleWeighingFromTheIndicatorIsSavedWhenTheCountdownRunsOut)
{
    TIndicatorSimProcess sim(IndicatorModel::Dini3590E);
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    auto window = Open(SimScale(simScale, IndicatorModel::Dini3590E, sim.LinkPath()));
    TFormScale& w = *window;
    // The records are sent only once the link is up, so they are not lost before the window reads
    // the port.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.MassState() != TMassState::NoCommunication; }, kPatience))
        << w.pnlScaleInfo->text().toStdString();
    ASSERT_EQ(w.scrollBoxData->Panels().size(), 1);
    QTest::keyClicks(w.scrollBoxData->Panels()[0]->findChild<QLineEdit*>(), QStringLiteral("WA 2002"));

    // Two axle records; with auto start on, they begin the weighing and fill two grid rows.
    sim.Send(QStringLiteral("records 4000 6500"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.gridAxes->rowCount() == 2; }, kPatience));
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsWeightInProgress);
    EXPECT_EQ(w.gridAxes->item(1, 2)->text(), QStringLiteral("6500"));
    // Nobody touches the window: the countdown ends the weighing and stores it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pcMain->currentWidget() == w.tsWeightingMode; }, kPatience))
        << w.pnlDisplayTimer->text().toStdString();
    EXPECT_TRUE(w.lblStatusText->text().contains(StationTexts::WeightingOk()))
        << w.lblStatusText->text().toStdString();

    auto& c = db.Connection();
    ASSERT_EQ(Scalar(c, QStringLiteral("select count(*) from WEIGHTINGS")).toInt(), 1);
    EXPECT_EQ(Scalar(c, QStringLiteral("select ID_SCALE from WEIGHTINGS")).toInt(), simScale);
    EXPECT_EQ(Scalar(c, QStringLiteral("select trim(WEIGHTING_IDENT) from WEIGHTINGS")).toString(),
              QStringLiteral("WA 2002"));
    // 10500 is the sum of the two records, 4000 + 6500.
    EXPECT_DOUBLE_EQ(Scalar(c, QStringLiteral("select VALUE_GROSS from WEIGHTINGS")).toDouble(), 10500);
    // There is only one weighing, so the axle query needs no ID_WEIGHTING filter.
    EXPECT_EQ(
        Scalar(c, QStringLiteral("select list(cast(VALUE_REAL as integer), ',') from (select VALUE_REAL "
                                 "from WEIGHT_AXES order by AXIS_NUMBER)"))
            .toString(),
        QStringLiteral("4000,6500"));
}

TEST_F(StationWindow, StaticWeighingStartedByHandTakesTheStableWeightAsAnAxle)
{
    TIndicatorSimProcess sim(IndicatorModel::RhewaEPD1);
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    auto scale = SimScale(simScale, IndicatorModel::RhewaEPD1, sim.LinkPath());
    // Auto start is turned off and manual axles are turned on, so the window waits on the
    // ManualStart page for btnManualStart.
    scale->SetAutoStartWeighing(false);
    scale->SetWeighManualAxisIsEnabled(true);
    auto window = Open(std::move(scale));
    TFormScale& w = *window;
    EXPECT_EQ(w.pcDisplay->currentIndex(), int(TDisplayPage::ManualStart));
    QTest::keyClicks(w.scrollBoxData->Panels()[0]->findChild<QLineEdit*>(), QStringLiteral("PO 55"));
    QTest::mouseClick(Child<QPushButton>(w, "btnManualStart"), Qt::LeftButton);
    ASSERT_EQ(w.pcMain->currentWidget(), w.tsWeightInProgress);

    // The load settles; the axle is taken at the first stable reading after the request.
    sim.Send(QStringLiteral("static 12340 300"));
    // The axle request comes after the load is sent; the window takes the next stable reading as
    // the axle.
    QTest::mouseClick(Child<QToolButton>(w, "btnManualAxis"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.gridAxes->rowCount() == 1; }, kPatience))
        << w.lblMass2->text().toStdString();
    EXPECT_EQ(w.gridAxes->item(0, 2)->text(), QStringLiteral("12340"));
    EXPECT_EQ(w.lblMass2->text(), QStringLiteral("12340"));
    // The weighing is ended with the save button rather than by waiting for the countdown.
    QTest::mouseClick(w.btnSaveWeighting, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pcMain->currentWidget() == w.tsWeightingMode; }, kPatience));
    EXPECT_TRUE(w.lblStatusText->text().contains(StationTexts::WeightingOk()))
        << w.lblStatusText->text().toStdString();

    auto& c = db.Connection();
    ASSERT_EQ(Scalar(c, QStringLiteral("select count(*) from WEIGHTINGS")).toInt(), 1);
    EXPECT_DOUBLE_EQ(Scalar(c, QStringLiteral("select VALUE_GROSS from WEIGHTINGS")).toDouble(), 12340);
    EXPECT_EQ(Scalar(c, QStringLiteral("select trim(WEIGHTING_IDENT) from WEIGHTINGS")).toString(),
              QStringLiteral("PO 55"));
    // A single request gives a single axle row.
    EXPECT_EQ(Scalar(c, QStringLiteral("select count(*) from WEIGHT_AXES")).toInt(), 1);
}

TEST_F(StationWindow, DoubleWeighingSecondPassIsFoundWithTheSearchWindowAndCompleted)
{
    TIndicatorSimProcess sim(IndicatorModel::Dini3590E);
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    auto scale = SimScale(simScale, IndicatorModel::Dini3590E, sim.LinkPath());
    scale->SetWeighSingleDoubleIsEnabled(true);
    // The searcher is expected to list exactly one row for the returning vehicle.
    scale->SetSearchOnlyFirstWeightings(true);
    auto window = Open(std::move(scale));
    TFormScale& w = *window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.MassState() != TMassState::NoCommunication; }, kPatience));
    auto& c = db.Connection();

    // First pass: a vehicle weighing (no known tare) is stored as a first weighing.
    ASSERT_EQ(w.scrollBoxData->Panels().size(), 1);
    QTest::keyClicks(w.scrollBoxData->Panels()[0]->findChild<QLineEdit*>(), QStringLiteral("WX 900"));
    // Choosing the vehicle weighing type makes this pass a first weighing; below it is stored with
    // WEIGHTING_KIND 2.
    ASSERT_TRUE(w.actWeightTypeVehicle->isEnabled());
    QTest::mouseClick(Child<QToolButton>(w, "btnWeighTypeVehicle"), Qt::LeftButton);
    sim.Send(QStringLiteral("records 5000 7000"));
    // The test waits on the database itself, since the row appears once the countdown ends the
    // first pass.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Scalar(c, QStringLiteral("select count(*) from WEIGHTINGS")).toInt() == 1; }, kPatience))
        << w.lblStatusText->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pcMain->currentWidget() == w.tsWeightingMode; }, kPatience));
    const int id = Scalar(c, QStringLiteral("select ID from WEIGHTINGS")).toInt();
    EXPECT_EQ(Scalar(c, QStringLiteral("select WEIGHTING_KIND from WEIGHTINGS")).toInt(), 2);
    // ID_AUTHOR_2 stays null until the second pass is stored; the later wait uses this.
    EXPECT_TRUE(Scalar(c, QStringLiteral("select ID_AUTHOR_2 from WEIGHTINGS")).isNull());

    // The returning vehicle: the operator finds its first pass by typing part of the number.
    QString listed;
    // Runs inside the searcher's modal loop. A failed ASSERT only leaves the lambda, so the
    // results are also checked after the click.
    WhenModalShown([&](QWidget* modal) {
        auto* searcher = qobject_cast<TFormSearcherWeight*>(modal);
        ASSERT_NE(searcher, nullptr);
        TFilterGrid* grid = searcher->Grid();
        QLineEdit* vehicle = grid->FilterEdit(TFormSearcherWeight::ColumnVehicle);
        // "x 9" finds "WX 900" from part of the number and in a different case, and leaves exactly
        // one row.
        QTest::keyClicks(vehicle, QStringLiteral("x 9"));
        ASSERT_EQ(grid->View()->model()->rowCount(), 1);
        listed = grid->View()->model()->index(0, TFormSearcherWeight::ColumnVehicle).data().toString();
        // Return on the filter accepts the listed row and closes the searcher.
        QTest::keyClick(vehicle, Qt::Key_Return);
    });
    QTest::mouseClick(Child<QToolButton>(w, "btnSearcher"), Qt::LeftButton);
    EXPECT_EQ(listed, QStringLiteral("WX 900"));
    // The chosen first pass is loaded: the engine awaits a second weighing on the same row id,
    // with the vehicle number copied over.
    ASSERT_TRUE(w.Engine().Weighting().IsAwaitingSecond());
    EXPECT_EQ(w.Engine().Weighting().Id(), id);
    EXPECT_EQ(w.Engine().Scale().CarNbr(), QStringLiteral("WX 900"));

    // Second pass, empty: saved by the countdown onto the same row.
    sim.Send(QStringLiteral("records 2000 1500"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Scalar(c, QStringLiteral("select ID_AUTHOR_2 from WEIGHTINGS")).isNull(); }, kPatience))
        << w.lblStatusText->text().toStdString();
    // Still one row: the second pass completes the first row instead of adding a new one.
    ASSERT_EQ(Scalar(c, QStringLiteral("select count(*) from WEIGHTINGS")).toInt(), 1);
    // Gross 12000 is 5000 + 7000, tare 3500 is 2000 + 1500, and net 8500 is 12000 - 3500.
    EXPECT_DOUBLE_EQ(Scalar(c, QStringLiteral("select VALUE_GROSS from WEIGHTINGS")).toDouble(), 12000);
    EXPECT_DOUBLE_EQ(Scalar(c, QStringLiteral("select VALUE_TARE from WEIGHTINGS")).toDouble(), 3500);
    EXPECT_DOUBLE_EQ(Scalar(c, QStringLiteral("select VALUE_NET from WEIGHTINGS")).toDouble(), 8500);
    // Ordering by WEIGHTING_NUMBER, then axle, lists the first pass's axles before the second
    // pass's.
    EXPECT_EQ(Scalar(c,
                     QStringLiteral("select list(cast(VALUE_REAL as integer), ',') from (select VALUE_REAL "
                                    "from WEIGHT_AXES where ID_WEIGHTING = ? order by WEIGHTING_NUMBER, "
                                    "AXIS_NUMBER)"),
                     {id})
                  .toString(),
              QStringLiteral("5000,7000,2000,1500"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pcMain->currentWidget() == w.tsWeightingMode; }, kPatience));
    // After the second pass is stored, the engine no longer awaits one.
    EXPECT_FALSE(w.Engine().Weighting().IsAwaitingSecond());
}

} // namespace
