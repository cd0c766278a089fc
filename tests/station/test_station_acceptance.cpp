// The demo station as its operator uses it, in one run of the program: a station made by
// ortavel-setup --demo (its own weighing type with an attribute of every data type it offers),
// the real start-up and login, the station windows opened from their ribbon buttons, and one
// indicator-sim per demo scale on the port the station's settings name. Every stored weighing is
// read back from the database file and compared.
#include "../data/SetupTool.h"
#include "../shell/ProgramDriver.h"
#include "CameraSimProcess.h"
#include "CupsScheduler.h"
#include "IndicatorSimProcess.h"
#include "SqlHelpers.h"
#include "cameras/cManagerCamera.h"
#include "catalogues/ui/frmAttributeComboBox.h"
#include "catalogues/ui/frmAttributePanels.h"
#include "catalogues/ui/frmWeightingTypes.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "records/ui/frmSearcher.h"
#include "records/ui/frmSearcherWeight.h"
#include "records/ui/frmWeightingList.h"
#include "records/uFilterRowModel.h"
#include "reports/ui/frmReportCreator.h"
#include "reports/ui/frmReportPreview.h"
#include "reports/uReportLayout.h"
#include "scalelink/cManagerScales.h"
#include "records/ui/uFilterGrid.h"
#include "scalelink/uIndicatorDrivers.h"
#include "shell/frmMainBrimora.h"
#include "shell/frmSettings.h"
#include "shell/uProgram.h"
#include "station/uStationTexts.h"
#include "station/ui/frmScale.h"
#include "station/ui/frmWeighting.h"
#include "cameras/ui/frmVideoGrab.h"
#include "station/ui/uMassDisplay.h"
#include "station/uWeighingEngine.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <map>
#include <memory>

namespace {

// How long a condition that depends on real links and timers may take on a busy machine. The
// waits end as soon as it holds, so a generous ceiling costs nothing when all is well; the
// protocols' own times (stable after 3 s, lost after about 6 s) are far below it.
constexpr int kPatience = 30000;

// The same text is given to the setup tool as the admin password and used for the login, so the
// two must match.
const QString kPassword = QStringLiteral("demo-pass");

// Once the main window is up, no modal window is open and the scale buttons are enabled, runs
// the walk (once).
void WhenStationReady(std::function<void(TFormMainBrimora&)> walk)
{
    // Ready means at least one scale action exists in the ribbon and the first is enabled;
    // WhenProgramReady also waits for no modal window before running the walk.
    WhenProgramReady(
        [](TFormMainBrimora& main) {
            const auto buttons = main.findChildren<QAction*>(QRegularExpression(QStringLiteral("^actScale_")));
            return !buttons.isEmpty() && buttons.first()->isEnabled();
        },
        std::move(walk));
}

// Each test gets a fresh station: the setup tool fills a temporary directory, four simulators
// listen where the settings name their ports, and the test keeps its own database connection to
// read back what the program stored.
class DemoStation : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_station_acceptance"); }

    void SetUp() override
    {
        // The setup tool writes the database, the settings and the demo type into the temporary
        // directory; a nonzero exit stops the test with the tool's error output.
        const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--demo"),
                                          QStringLiteral("--admin-password"), kPassword});
        ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();
        // One simulator per demo scale, where the station's settings look for its port.
        for (const auto& [name, model] : {std::pair{"epd1", IndicatorModel::RhewaEPD1},
                                          std::pair{"3590e", IndicatorModel::Dini3590E},
                                          std::pair{"flintec", IndicatorModel::FlintecLDU781},
                                          std::pair{"dfwkr", IndicatorModel::DiniDFWKR}}) {
            // The model chooses the simulator's protocol, and its link goes under ports/<name>,
            // where the demo scale's settings look.
            auto sim = std::make_unique<TIndicatorSimProcess>(model);
            sim->SetLinkPath(dir.filePath(QStringLiteral("ports/") + QLatin1String(name)));
            QString error;
            ASSERT_TRUE(sim->Start(error)) << error.toStdString();
            // Simulators are kept by name so a test can send them commands, and they run as long
            // as the fixture lives.
            sims[name] = std::move(sim);
        }
        // The program under test finds its data directory through this variable, so it opens the
        // station made above.
        qputenv("ORTAVEL_DATA_DIR", dir.path().toUtf8());
        // The test's own connection opens the database file in the data directory.
        database.Open(TDbLocation{
            {}, dir.filePath(QStringLiteral("database/Brimora.fdb")), QStringLiteral("SYSDBA"), {}});
    }
    // The variable is removed so nothing after this test inherits the temporary directory.
    void TearDown() override { qunsetenv("ORTAVEL_DATA_DIR"); }

    // An unknown name throws from map::at instead of returning a null reference.
    TIndicatorSimProcess& Sim(const char* name) { return *sims.at(name); }

    QVariant Value(const QString& sql, const QVariantList& params = {})
    {
        return SqlValue(database, sql, params);
    }
    int WeighingCount() { return Value(QStringLiteral("select count(*) from WEIGHTINGS")).toInt(); }
    // The newest stored weighing.
    int LastWeighing() { return Value(QStringLiteral("select max(ID) from WEIGHTINGS")).toInt(); }
    // The column text is spliced into the query, so it may be an expression such as
    // trim(WEIGHTING_IDENT).
    QVariant Column(int id, const char* column)
    {
        return Value(QStringLiteral("select %1 from WEIGHTINGS where ID = ?").arg(QLatin1String(column)), {id});
    }
    QString Axles(int id)
    {
        // Axle values as integers, ordered by pass then axle, so a double weighing lists its first
        // pass first, e.g. "5000,7000,2000,1500".
        return Value(QStringLiteral("select list(cast(VALUE_REAL as integer), ',') from (select VALUE_REAL "
                                    "from WEIGHT_AXES where ID_WEIGHTING = ? order by WEIGHTING_NUMBER, "
                                    "AXIS_NUMBER)"),
                     {id})
            .toString();
    }
    // Every stored attribute value of the weighing, one text, in the attributes' order.
    QString AttributeValues(int id)
    {
        // Each value row becomes eight fields joined by '/', with null as empty, and rows are
        // joined by '|'; comparing the text before and after an edit shows exactly which value
        // changed.
        return Value(QStringLiteral("select list(coalesce(VALUE_TEXT_100, '') || '/' || coalesce(VALUE_TEXT_500, '') "
                                    "|| '/' || coalesce(VALUE_INTEGER, '') || '/' || coalesce(VALUE_FLOAT, '') || '/' "
                                    "|| coalesce(VALUE_BOOLEAN, '') || '/' || coalesce(VALUE_DATE, '') || '/' || "
                                    "coalesce(VALUE_ID_DICT_ITEM, '') || '/' || coalesce(VALUE_ID_ELEMENT, ''), '|') "
                                    "from (select * from WEIGHT_ATTR_VALUES where ID_WEIGHTING = ? order by "
                                    "ID_ATTRIBUTE_TYPE)"),
                     {id})
            .toString();
    }
    // The stored value of the weighing's attribute of that name, in the column of its data type.
    QVariant Attribute(int id, const QString& name, const char* column)
    {
        // The value is found through the attribute's name, in the column the caller gives for its
        // data type.
        return Value(QStringLiteral("select v.%1 from WEIGHT_ATTR_VALUES v join ATTRIBUTE_TYPES a on "
                                    "a.ID = v.ID_ATTRIBUTE_TYPE where v.ID_WEIGHTING = ? and a.NAME = ?")
                         .arg(QLatin1String(column)),
                     {id, name});
    }

    QTemporaryDir dir;
    std::map<std::string, std::unique_ptr<TIndicatorSimProcess>> sims;
    TConnectionFb database;
};

// Opens the station of the scale through its ribbon button, and waits until it shows.
TFormScale* OpenStation(TFormMainBrimora& main, const QString& name)
{
    // The action with the given text is triggered; its id is the part of the object name after the
    // first underscore, so "actScale_7" opens the station with key 7.
    for (QAction* button : main.findChildren<QAction*>(QRegularExpression(QStringLiteral("^actScale_")))) {
        if (button->text() != name)
            continue;
        button->trigger();
        const int id = button->objectName().section(QLatin1Char('_'), 1).toInt();
        auto* station = qobject_cast<TFormScale*>(main.ShowChildWindow(TFormMainBrimora::StationKey(id)));
        // A station that exists but never shows falls through to the failure below, which returns
        // null.
        if (station && QTest::qWaitForWindowExposed(station))
            return station;
    }
    ADD_FAILURE() << "no station window for " << name.toStdString();
    return nullptr;
}

// The value panel of the attribute with that name (a check box carries the name itself).
TFormAttributeValue* Panel(TFormScale& station, const QString& name)
{
    // A check box panel carries its name on the box itself; other value panels carry it on their
    // label.
    for (TFormAncestorForAttribute* panel : station.scrollBoxData->Panels()) {
        auto* value = qobject_cast<TFormAttributeValue*>(panel);
        if (!value)
            continue;
        auto* check = qobject_cast<TFormAttributeCheckBox*>(value);
        if ((check && check->checkBox->text() == name) || (value->Label() && value->Label()->text() == name))
            return value;
    }
    ADD_FAILURE() << "no attribute panel " << name.toStdString();
    return nullptr;
}

// Existing text in a line edit or spin box is selected first, so the typed text replaces it; other
// editors have the text appended.
void TypeInto(QWidget* editor, const QString& text)
{
    editor->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
        spin->selectAll();
    QTest::keyClicks(editor, text);
}

// The vehicle number is the demo type's first attribute.
void TypeVehicle(TFormScale& station, const QString& number)
{
    ASSERT_FALSE(station.scrollBoxData->Panels().isEmpty());
    // The first panel must be a text edit, as the demo type puts the vehicle number first.
    auto* vehicle = qobject_cast<TFormAttributeTextEdit*>(station.scrollBoxData->Panels().first());
    ASSERT_NE(vehicle, nullptr) << "the vehicle number is not the first attribute";
    TypeInto(vehicle->edtValue, number);
}

// Picks the entry with that text from the combo panel's list with the keyboard.
void Choose(TFormScale& station, const QString& attribute, const QString& entry)
{
    auto* panel = qobject_cast<TFormAttributeComboBox*>(Panel(station, attribute));
    ASSERT_NE(panel, nullptr);
    QComboBox* combo = panel->comboBox;
    combo->setFocus();
    // Up to the first entry (a kept value may stand anywhere), then down to the one wanted.
    for (int i = 0; i < combo->count(); ++i)
        QTest::keyClick(combo, Qt::Key_Up);
    // Stops at the wanted entry or after as many presses as there are entries, so a missing entry
    // ends in the ASSERT below rather than a loop.
    for (int i = 0; i < combo->count() && combo->currentText() != entry; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), entry);
}

bool Shows(TFormScale& station, QWidget* page, int timeoutMs = 10000)
{
    // Waits until the station's page stack shows the given page, or the timeout, 10 s by default,
    // runs out.
    return QTest::qWaitFor([&] { return station.pcMain->currentWidget() == page; }, timeoutMs);
}

TEST_F(DemoStation, OperatorWalksTheReadmeWeighingsThroughTheRealProgram)
{
    // The login is given before RunOrtavel starts the program's event loop.
    LogInAs(QStringLiteral("admin"), kPassword);
    // Set only at the end of the walk, so an ASSERT that returns early from the lambda still fails
    // the test.
    bool walked = false;
    WhenStationReady([&](TFormMainBrimora& main) {
        // The guard closes the program on every way out of the walk, an ASSERT's early return
        // included, so RunOrtavel returns.
        const auto close = qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });

        // 1. Axle weighing on the 3590E, with a value of every data type the demo type carries.
        TFormScale* dynamic = OpenStation(main, QStringLiteral("Demo 3590E (dynamic axles)"));
        ASSERT_NE(dynamic, nullptr);
        TFormScale& d = *dynamic;
        // Nothing is typed before the link reports something other than no communication.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.MassState() != TMassState::NoCommunication; }, kPatience));
        TypeVehicle(d, QStringLiteral("AX 100"));
        Choose(d, QStringLiteral("Demo cargo"), QStringLiteral("Gravel"));
        Choose(d, QStringLiteral("Demo customer"), QStringLiteral("Riverside Quarry"));
        // Quotes and a percent sign check that the text is stored as typed.
        TypeInto(Panel(d, QStringLiteral("Demo driver"))->Editor(), QStringLiteral("Jan \"Kowal\" 100%"));
        TypeInto(Panel(d, QStringLiteral("Demo load count"))->Editor(), QStringLiteral("3"));
        TypeInto(Panel(d, QStringLiteral("Demo moisture %"))->Editor(), QStringLiteral("3.5"));
        QCheckBox* sealed = qobject_cast<TFormAttributeCheckBox*>(Panel(d, QStringLiteral("Demo sealed")))->checkBox;
        sealed->setFocus();
        // Space toggles the check box as an operator would.
        QTest::keyClick(sealed, Qt::Key_Space);
        qobject_cast<QDateTimeEdit*>(Panel(d, QStringLiteral("Demo delivery date"))->Editor())
            ->setDate(QDate(2026, 12, 1));
        QWidget* remarks = Panel(d, QStringLiteral("Demo remarks"))->Editor();
        TypeInto(remarks, QStringLiteral("two lines"));
        // Return in the remarks editor starts a new line, stored as "two lines\nof remarks".
        QTest::keyClick(remarks, Qt::Key_Return);
        QTest::keyClicks(remarks, QStringLiteral("of remarks"));
        // Two axle records, 4000 and 6500, from which the stored gross of 10500 is summed.
        Sim("3590e").Send(QStringLiteral("records 4000 6500"));
        ASSERT_TRUE(Shows(d, d.tsWeightInProgress));
        // A failed wait prints the station's status text to show why nothing was stored.
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 1; }, 15000))
            << d.lblStatusText->text().toStdString();
        int id = LastWeighing();
        // Kind 0 for an axle weighing; the double weighing below is stored as 2 and a single one
        // with a known tare as 1.
        EXPECT_EQ(Column(id, "WEIGHTING_KIND").toInt(), 0);
        EXPECT_DOUBLE_EQ(Column(id, "VALUE_GROSS").toDouble(), 10500);
        EXPECT_EQ(Axles(id), QStringLiteral("4000,6500"));
        EXPECT_EQ(Column(id, "trim(WEIGHTING_IDENT)").toString(), QStringLiteral("AX 100"));
        // The stored dictionary item id is turned back into its name.
        EXPECT_EQ(Value(QStringLiteral("select NAME from DICTIONARY_ITEMS where ID = ?"),
                        {Attribute(id, QStringLiteral("Demo cargo"), "VALUE_ID_DICT_ITEM")})
                      .toString(),
                  QStringLiteral("Gravel"));
        EXPECT_EQ(Value(QStringLiteral("select NAME from ELEMENTS where ID = ?"),
                        {Attribute(id, QStringLiteral("Demo customer"), "VALUE_ID_ELEMENT")})
                      .toString(),
                  QStringLiteral("Riverside Quarry"));
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo driver"), "VALUE_TEXT_100").toString(),
                  QStringLiteral("Jan \"Kowal\" 100%"));
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo load count"), "VALUE_INTEGER").toInt(), 3);
        EXPECT_DOUBLE_EQ(Attribute(id, QStringLiteral("Demo moisture %"), "VALUE_FLOAT").toDouble(), 3.5);
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo sealed"), "VALUE_BOOLEAN").toInt(), 1);
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo delivery date"), "VALUE_DATE").toDate(), QDate(2026, 12, 1));
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo remarks"), "VALUE_TEXT_500").toString(),
                  QStringLiteral("two lines\nof remarks"));
        // After storing, the station goes back to its mode page, ready for the next vehicle.
        ASSERT_TRUE(Shows(d, d.tsWeightingMode));

        // 2. Double weighing: the loaded vehicle's first pass, no tare known.
        TypeVehicle(d, QStringLiteral("DW 300"));
        // With no tare known, the vehicle button makes a double weighing whose first pass is this
        // one.
        QTest::mouseClick(d.findChild<QToolButton*>(QStringLiteral("btnWeighTypeVehicle")), Qt::LeftButton);
        // First pass: 5000 + 7000 = 12000.
        Sim("3590e").Send(QStringLiteral("records 5000 7000"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 2; }, 15000))
            << d.lblStatusText->text().toStdString();
        const int first = LastWeighing();
        // A first pass is stored as kind 2 with no second author yet.
        EXPECT_EQ(Column(first, "WEIGHTING_KIND").toInt(), 2);
        EXPECT_TRUE(Column(first, "ID_AUTHOR_2").isNull());
        ASSERT_TRUE(Shows(d, d.tsWeightingMode));

        // ... and its second pass, empty, found with the search window.
        WhenModalShown([&](QWidget* modal) {
            // The search window is opened from the station; the handler was set before the click
            // so it runs while the window is modal.
            auto* searcher = qobject_cast<TFormSearcherWeight*>(modal);
            ASSERT_NE(searcher, nullptr);
            QLineEdit* vehicle = searcher->Grid()->FilterEdit(TFormSearcherWeight::ColumnVehicle);
            // "W 3" is a substring of "DW 300" and matches only that first pass.
            QTest::keyClicks(vehicle, QStringLiteral("W 3"));
            ASSERT_EQ(searcher->Grid()->View()->model()->rowCount(), 1);
            // Return picks the filtered row and closes the search window.
            QTest::keyClick(vehicle, Qt::Key_Return);
        });
        QTest::mouseClick(d.findChild<QToolButton*>(QStringLiteral("btnSearcher")), Qt::LeftButton);
        // The engine now waits for the second pass of the weighing that was found.
        ASSERT_TRUE(d.Engine().Weighting().IsAwaitingSecond());
        EXPECT_TRUE(d.pnlScaleInfo->text().contains(QStringLiteral("DW 300"))) << d.pnlScaleInfo->text().toStdString();
        // Second pass, empty: 2000 + 1500 = 3500, the tare.
        Sim("3590e").Send(QStringLiteral("records 2000 1500"));
        // The second author is set once the second pass is stored on the first pass's row.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Column(first, "ID_AUTHOR_2").isNull(); }, 15000))
            << d.lblStatusText->text().toStdString();
        EXPECT_EQ(WeighingCount(), 2) << "the second pass is stored on the first pass's row";
        // Gross 12000 from the first pass, tare 3500 from the second, net 12000 - 3500 = 8500.
        EXPECT_DOUBLE_EQ(Column(first, "VALUE_GROSS").toDouble(), 12000);
        EXPECT_DOUBLE_EQ(Column(first, "VALUE_TARE").toDouble(), 3500);
        EXPECT_DOUBLE_EQ(Column(first, "VALUE_NET").toDouble(), 8500);
        // Both passes' axles stay on the one weighing, in order.
        EXPECT_EQ(Axles(first), QStringLiteral("5000,7000,2000,1500"));
        ASSERT_TRUE(Shows(d, d.tsWeightingMode));
        // The operator is told what the database stored.
        EXPECT_TRUE(d.lblStatusText->text().endsWith(StationTexts::Result(
            StationTexts::DoubleSecond(QStringLiteral("DW 300")), QStringLiteral("12000 kg"),
            QStringLiteral("3500 kg"), QStringLiteral("8500 kg"))))
            << d.lblStatusText->text().toStdString();

        // 3. A vehicle with a known tare on the static scale, started by hand.
        TFormScale* staticScale = OpenStation(main, QStringLiteral("Demo EPD1 (static)"));
        ASSERT_NE(staticScale, nullptr);
        TFormScale& e = *staticScale;
        EXPECT_TRUE(e.lblMass->isVisible()) << "the weight shows beside the start button";
        // Sends a static weight of 12340 to the static demo scale.
        Sim("epd1").Send(QStringLiteral("static 12340 0"));
        // Waits for a stable reading that shows the weight sent.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return e.MassState() == TMassState::Stable && e.lblMass->text() == QStringLiteral("12340"); },
            5000))
            << e.lblMass->text().toStdString();
        TypeVehicle(e, QStringLiteral("ST 500"));
        QTest::mouseClick(e.findChild<QToolButton*>(QStringLiteral("btnWeighTypeVehicle")), Qt::LeftButton);
        // With a tare typed in, the weighing becomes a single weighing.
        TypeInto(e.seTare, QStringLiteral("3000"));
        ASSERT_EQ(e.Engine().Weighting().WeightingKind(), 1) << "a known tare makes a single weighing";
        // On this scale the operator starts the weighing by hand.
        QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("btnManualStart")), Qt::LeftButton);
        ASSERT_TRUE(Shows(e, e.tsWeightInProgress));
        EXPECT_FALSE(e.findChild<QWidget*>(QStringLiteral("pnlTimerAddAxis"))->isVisible())
            << "no countdown on a scale the operator ends";
        // The manual axle button takes the current reading as an axle.
        QTest::mouseClick(e.findChild<QToolButton*>(QStringLiteral("btnManualAxis")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.gridAxes->rowCount() == 1; }, kPatience));
        QTest::mouseClick(e.btnSaveWeighting, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 3; }, kPatience)) << e.lblStatusText->text().toStdString();
        id = LastWeighing();
        // Single weighing: gross 12340, tare 3000, net 12340 - 3000 = 9340.
        EXPECT_EQ(Column(id, "WEIGHTING_KIND").toInt(), 1);
        EXPECT_DOUBLE_EQ(Column(id, "VALUE_GROSS").toDouble(), 12340);
        EXPECT_DOUBLE_EQ(Column(id, "VALUE_TARE").toDouble(), 3000);
        EXPECT_DOUBLE_EQ(Column(id, "VALUE_NET").toDouble(), 9340);
        EXPECT_TRUE(e.lblStatusText->text().endsWith(
            StationTexts::Result(StationTexts::WeighingSingle(), QStringLiteral("12340 kg"),
                                 QStringLiteral("3000 kg"), QStringLiteral("9340 kg"))))
            << e.lblStatusText->text().toStdString();

        // 4. Axle by axle on the static scale: WEIGH AXIS at each settled load.
        QTest::mouseClick(e.findChild<QToolButton*>(QStringLiteral("btnWeighTypeAxis")), Qt::LeftButton);
        QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("btnManualStart")), Qt::LeftButton);
        ASSERT_TRUE(Shows(e, e.tsWeightInProgress));
        for (const int load : {5000, 7000}) {
            Sim("epd1").Send(QStringLiteral("static %1 0").arg(load));
            // During the weighing the reading shows on the in-progress page's own label.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return e.MassState() == TMassState::Stable && e.lblMass2->text() == QString::number(load); },
                5000));
            // Rows are counted before the click, so the wait is for exactly one new axle.
            const int rows = e.gridAxes->rowCount();
            QTest::mouseClick(e.findChild<QToolButton*>(QStringLiteral("btnManualAxis")), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return e.gridAxes->rowCount() == rows + 1; }, kPatience));
        }
        // Total of the two axles: 5000 + 7000 = 12000.
        EXPECT_EQ(e.lblAxlesTotal->text(), StationTexts::Total(QStringLiteral("12000 kg")));
        QTest::mouseClick(e.btnDoWeighting, Qt::LeftButton); // END WEIGHING
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 4; }, kPatience)) << e.lblStatusText->text().toStdString();
        id = LastWeighing();
        // Stored as an axle weighing.
        EXPECT_EQ(Column(id, "WEIGHTING_KIND").toInt(), 0);
        EXPECT_EQ(Axles(id), QStringLiteral("5000,7000"));

        // 5. The indicator goes quiet, and comes back.
        Sim("epd1").Send(QStringLiteral("silence"));
        // Silence ends in no communication once the protocol's lost-link time passes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.MassState() == TMassState::NoCommunication; }, kPatience));
        // With no communication the weight shows as dashes and the info panel names the lost
        // transmission.
        EXPECT_EQ(e.lblMass->text(), QStringLiteral("---"));
        EXPECT_EQ(e.pnlScaleInfo->text(), StationTexts::NoTransmission());
        Sim("epd1").Send(QStringLiteral("resume"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.MassState() != TMassState::NoCommunication; }, kPatience));
        // After resuming the simulator repeats its last load, 7000.
        EXPECT_EQ(e.lblMass->text(), QStringLiteral("7000"));

        // 6. Channels: their total shows before the start; the operator starts and ends.
        TFormScale* channels = OpenStation(main, QStringLiteral("Demo DFWKR (channels)"));
        ASSERT_NE(channels, nullptr);
        TFormScale& c = *channels;
        // Two load-cell channels; their total 1000 + 1200 = 2200 shows before the start.
        Sim("dfwkr").Send(QStringLiteral("channels 1000 1200"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.lblMass->text() == QStringLiteral("2200"); }, kPatience))
            << c.lblMass->text().toStdString();
        TypeVehicle(c, QStringLiteral("CH 1"));
        QTest::mouseClick(c.findChild<QPushButton*>(QStringLiteral("btnManualStart")), Qt::LeftButton);
        ASSERT_TRUE(Shows(c, c.tsWeightInProgress));
        // At the start each channel already has its own row.
        EXPECT_EQ(c.gridAxes->rowCount(), 2);
        QTest::mouseClick(c.btnDoWeighting, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 5; }, kPatience)) << c.lblStatusText->text().toStdString();
        id = LastWeighing();
        EXPECT_DOUBLE_EQ(Column(id, "VALUE_GROSS").toDouble(), 2200);
        EXPECT_EQ(Axles(id), QStringLiteral("1000,1200"));

        // 7. The test scale: axles typed in, each with Enter.
        TFormScale* test = OpenStation(main, QStringLiteral("Test scale"));
        ASSERT_NE(test, nullptr);
        TFormScale& t = *test;
        TypeVehicle(t, QStringLiteral("TS 1"));
        // The test scale takes axles typed by the operator instead of from an indicator.
        QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("btnTestStart")), Qt::LeftButton);
        for (const char* axle : {"5100", "2400"}) {
            TypeInto(t.seTestAxisValue, QLatin1String(axle));
            // Return adds the typed value as an axle.
            QTest::keyClick(t.seTestAxisValue, Qt::Key_Return);
        }
        ASSERT_EQ(t.gridAxes->rowCount(), 2);

        // Closing the program now would drop that weighing: asked, and No keeps everything.
        QString asked;
        // The handler reads the question and answers No.
        WhenModalShown([&](QWidget* box) {
            asked = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("BtnNo")), Qt::LeftButton);
        });
        // Closing the program while the test scale holds two unsaved axles asks first.
        main.Action(QStringLiteral("actAppClose"))->trigger();
        EXPECT_EQ(asked, StationTexts::DiscardQuestion(QStringLiteral("Test scale")));
        // No keeps the program and the axles, so the weighing can still be saved.
        ASSERT_TRUE(main.isVisible());
        ASSERT_EQ(t.gridAxes->rowCount(), 2);
        QTest::mouseClick(t.btnSaveWeighting, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 6; }, kPatience)) << t.lblStatusText->text().toStdString();
        id = LastWeighing();
        // The stored weighing belongs to scale 2, the test scale in the demo.
        EXPECT_EQ(Column(id, "ID_SCALE").toInt(), 2);
        EXPECT_EQ(Axles(id), QStringLiteral("5100,2400"));
        EXPECT_EQ(Column(id, "trim(WEIGHTING_IDENT)").toString(), QStringLiteral("TS 1"));

        // 8. The office: the weighings list from its ribbon button shows the six weighings; the
        //    first one, found by its vehicle number in the filter row and opened with Enter, gets
        //    its number corrected; nothing else of it changes, and its history shows the change.
        main.Action(QStringLiteral("actWeightings"))->trigger();
        TFormWeightingList* list = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                list = TFormWeightingList::Existing();
                // Waits for the list window and for all six weighings in its filtered model.
                return list && list->grid->Filter()->rowCount() == 6;
            },
            5000));
        QLineEdit* vehicleFilter = list->grid->FilterEdit(TWeightingListModel::colName);
        vehicleFilter->setFocus();
        // "AX 1" matches only "AX 100" among the six.
        QTest::keyClicks(vehicleFilter, QStringLiteral("AX 1"));
        ASSERT_EQ(list->grid->Filter()->rowCount(), 1);
        // The id is read through EditRole from the id column.
        const int corrected = list->grid->Filter()->index(0, TWeightingListModel::colId).data(Qt::EditRole).toInt();
        // The attribute text before the edit, to check later that only the number changed.
        const QString valuesBefore = AttributeValues(corrected);
        QString saved;
        // The edit window's handler changes the number and registers a second handler, owned by
        // that window, for the message that follows the save.
        WhenModalShown([&](QWidget* dialog) {
            auto* edit = qobject_cast<TFormWeighting*>(dialog);
            ASSERT_NE(edit, nullptr);
            auto* vehicle = qobject_cast<TFormAttributeTextEdit*>(edit->scrollBoxData->Panels().first());
            ASSERT_NE(vehicle, nullptr);
            EXPECT_EQ(vehicle->edtValue->text(), QStringLiteral("AX 100"));
            TypeInto(vehicle->edtValue, QStringLiteral("AX 101"));
            WhenModalShown(
                [&](QWidget* box) {
                    saved = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
                    QTest::keyClick(box, Qt::Key_Return);
                },
                dialog);
            QTest::mouseClick(edit->btnSaveWeighting, Qt::LeftButton);
        });
        // Return in the filter row opens the only row's weighing, and the handler above runs
        // inside it.
        QTest::keyClick(vehicleFilter, Qt::Key_Return);
        EXPECT_EQ(saved, QStringLiteral("Weighing changed successfully!"));
        EXPECT_EQ(Column(corrected, "trim(WEIGHTING_IDENT)").toString(), QStringLiteral("AX 101"));
        EXPECT_DOUBLE_EQ(Column(corrected, "VALUE_GROSS").toDouble(), 10500);
        EXPECT_EQ(Axles(corrected), QStringLiteral("4000,6500"));
        // All attribute values are as before except the vehicle number.
        EXPECT_EQ(AttributeValues(corrected), QString(valuesBefore).replace(QStringLiteral("AX 100"), QStringLiteral("AX 101")));
        // The list read itself again: the corrected number is there.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The list reloads after the edit; the wait passes once any row shows the new
                // number.
                for (int r = 0; r < list->grid->Filter()->rowCount(); ++r)
                    if (list->grid->Filter()->index(r, TWeightingListModel::colName).data().toString() ==
                        QStringLiteral("AX 101"))
                        return true;
                return false;
            },
            3000));
        QStringList history;
        WhenModalShown([&](QWidget* dialog) {
            auto* edit = qobject_cast<TFormWeighting*>(dialog);
            ASSERT_NE(edit, nullptr);
            // The history tab is shown for a weighing with a change.
            EXPECT_TRUE(edit->pcMain->isTabVisible(edit->pcMain->indexOf(edit->tsHistory)));
            const QAbstractItemModel* rows = edit->gridHistory->model();
            for (int r = 0; r < rows->rowCount(); ++r)
                for (int c = 2; c < rows->columnCount(); ++c)
                    history << rows->index(r, c).data().toString();
            dialog->close();
        });
        // The edit window is opened directly for the corrected weighing, with axle 0 and the main
        // window as parent.
        TFormWeighting::Edit(corrected, 0, &main);
        // One history row: the user, the attribute, the old value and the new value.
        EXPECT_EQ(history, (QStringList{QStringLiteral("System Administrator"), QStringLiteral("Vehicle number"),
                                        QStringLiteral("AX 100"), QStringLiteral("AX 101")}))
            << history.join('|').toStdString();
        walked = true;
    });
    // RunOrtavel runs the program until it is closed; exit code 0 is expected after the walk's
    // guard closes it.
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_TRUE(walked) << "the walk did not reach its end";
}

// A scale that prints its receipts: a completed weighing sends one job with the scale's copies to
// its printer without a dialog; a printer that refuses leaves the weighing stored and the station
// says the receipt is missing; the weighings list shows the receipt in the preview.
TEST_F(DemoStation, ReceiptsReachTheScalesPrinterAndThePreview)
{
    // A print scheduler of the test's own receives the receipt jobs.
    TCupsScheduler cups;
    QString error;
    ASSERT_TRUE(cups.Start(error)) << error.toStdString();
    LogInAs(QStringLiteral("admin"), kPassword);
    bool walked = false;
    WhenStationReady([&](TFormMainBrimora& main) {
        const auto close = qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });
        TScale* settings = nullptr;
        // The shared scale objects are changed in memory only; the station opened afterwards reads
        // them.
        for (const auto& scale : TManagerScales::Instance().GetAllScales())
            if (scale->Name() == QStringLiteral("Test scale"))
                settings = scale.get();
        ASSERT_NE(settings, nullptr);
        // Automatic printing to a named printer, two copies, with graphics, using receipt layout
        // 2.
        settings->SetReceiptAutoPrint(true);
        settings->SetReceiptDefaultPrinter(false);
        settings->SetReceiptPrinterName(QStringLiteral("ortavel-test"));
        settings->SetReceiptCopyNbr(2);
        settings->SetReceiptPrintGraphic(true);
        settings->SetIdReceiptWeight(2);
        TFormScale* test = OpenStation(main, QStringLiteral("Test scale"));
        ASSERT_NE(test, nullptr);
        TFormScale& t = *test;
        // Each weighing has axles 5100 and 2400, so the receipt must show their sum, 7500.
        const auto weigh = [&](const QString& vehicle) {
            TypeVehicle(t, vehicle);
            QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("btnTestStart")), Qt::LeftButton);
            for (const char* axle : {"5100", "2400"}) {
                TypeInto(t.seTestAxisValue, QLatin1String(axle));
                QTest::keyClick(t.seTestAxisValue, Qt::Key_Return);
            }
            QTest::mouseClick(t.btnDoWeighting, Qt::LeftButton); // END WEIGHING
        };

        weigh(QStringLiteral("RC 1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 1; }, kPatience)) << t.lblStatusText->text().toStdString();
        const int id = LastWeighing();
        // Two copies come as one job, split below by the scheduler helper.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cups.Jobs(QStringLiteral("ortavel-test")).size() == 1; }, kPatience));
        const auto copies = cups.Printed(QStringLiteral("ortavel-test"), cups.Jobs(QStringLiteral("ortavel-test")).first());
        ASSERT_EQ(copies.size(), 2u);
        QTemporaryDir pdfDir;
        // The first copy is written to a PDF file and turned into text with pdftotext.
        QFile pdf(pdfDir.filePath(QStringLiteral("receipt.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(copies[0]);
        pdf.close();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf.fileName(), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The receipt shows the weighing id, the vehicle and the gross 7500.
        for (const QString& part : {QStringLiteral("%1").arg(id), QStringLiteral("RC 1"), QStringLiteral("7500")})
            EXPECT_TRUE(printed.contains(part)) << part.toStdString() << "\n" << printed.toStdString();
        // After a printed receipt the info panel shows no printer name, as there is no printing
        // error to report.
        EXPECT_FALSE(t.pnlScaleInfo->text().contains(QStringLiteral("ortavel"))) << t.pnlScaleInfo->text().toStdString();

        // The printer refuses: the weighing is stored all the same, and the station says why.
        settings->SetReceiptPrinterName(QStringLiteral("ortavel-stopped"));
        weigh(QStringLiteral("RC 2"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 2; }, kPatience)) << t.lblStatusText->text().toStdString();
        // The station's info panel names the printer that refused.
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.pnlScaleInfo->text().contains(QStringLiteral("ortavel-stopped")); }, 5000))
            << t.pnlScaleInfo->text().toStdString();
        EXPECT_EQ(Column(LastWeighing(), "trim(WEIGHTING_IDENT)").toString(), QStringLiteral("RC 2"));
        // The refused job never reached the first printer, which still holds one job.
        EXPECT_EQ(cups.Jobs(QStringLiteral("ortavel-test")).size(), 1);

        // The office prints it again from the list: the preview shows it.
        main.Action(QStringLiteral("actWeightings"))->trigger();
        TFormWeightingList* list = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                list = TFormWeightingList::Existing();
                return list && list->grid->Filter()->rowCount() == 2;
            },
            5000));
        int previewPages = 0;
        WhenModalShown([&](QWidget* dialog) {
            auto* preview = qobject_cast<TFormReportPreview*>(dialog);
            ASSERT_NE(preview, nullptr);
            previewPages = preview->PageCount();
            dialog->close();
        });
        // Prints the current row's receipt; the handler above counts the preview's pages.
        list->ActReceipt();
        EXPECT_EQ(previewPages, 1);
        walked = true;
    });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_TRUE(walked) << "the walk did not reach its end";
}

// The office's monthly report by customer, as the README walks it: the report creator opened from
// the ribbon, a customer chosen through the entry search, the report previewed, saved as a template
// on the ribbon; its ribbon button asks for the dates and shows the report, its export writes an
// xlsx workbook with the customer's weighings only.
TEST_F(DemoStation, AReportByCustomerBecomesARibbonButtonAndAnExport)
{
    LogInAs(QStringLiteral("admin"), kPassword);
    bool walked = false;
    QTemporaryDir out;
    WhenStationReady([&](TFormMainBrimora& main) {
        const auto close = qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });
        TFormScale* test = OpenStation(main, QStringLiteral("Test scale"));
        ASSERT_NE(test, nullptr);
        TFormScale& t = *test;
        struct TWeighing {
            const char* Vehicle;
            const char* Customer;
            const char* Axles[2];
        };
        // Two weighings for one customer and one for another, so the export can show that only the
        // chosen customer's are kept.
        const TWeighing weighings[] = {{"RQ 1", "Riverside Quarry", {"5100", "2400"}},
                                       {"NH 2", "Northern Haulage Ltd.", {"6000", "3000"}},
                                       {"RQ 3", "Riverside Quarry", {"4000", "2200"}}};
        int stored = 0;
        for (const TWeighing& w : weighings) {
            TypeVehicle(t, QLatin1String(w.Vehicle));
            Choose(t, QStringLiteral("Demo customer"), QLatin1String(w.Customer));
            QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("btnTestStart")), Qt::LeftButton);
            for (const char* axle : w.Axles) {
                TypeInto(t.seTestAxisValue, QLatin1String(axle));
                QTest::keyClick(t.seTestAxisValue, Qt::Key_Return);
            }
            QTest::mouseClick(t.btnDoWeighting, Qt::LeftButton);
            ++stored;
            // Each weighing must be stored before the next one starts.
            ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == stored; }, kPatience))
                << t.lblStatusText->text().toStdString();
            // The station is back on its mode page before the next vehicle is typed.
            ASSERT_TRUE(Shows(t, t.tsWeightingMode));
        }

        // The wizard: today's weighings of the demo type on the test scale, four fields, the
        // customer chosen in the entry search.
        QString templateSaved;
        QStringList previewed;
        WhenModalShown([&](QWidget* dialog) {
            auto* creator = qobject_cast<TFormReportCreator*>(dialog);
            ASSERT_NE(creator, nullptr);
            // Whatever happens in the handler, the guard rejects the creator so the main walk goes
            // on.
            const auto closeCreator = qScopeGuard([creator] { creator->reject(); });
            creator->cmbBoxScale->setCurrentIndex(creator->cmbBoxScale->findText(QStringLiteral("Test scale")));
            creator->cmbBoxWeightingType->setCurrentIndex(
                creator->cmbBoxWeightingType->findText(QStringLiteral("Demo delivery")));
            creator->rbDatePeriod->click();
            ASSERT_TRUE(creator->btnStep1Forward->isEnabled());
            QTest::mouseClick(creator->btnStep1Forward, Qt::LeftButton);
            ASSERT_EQ(creator->Step(), 2);
            QAbstractItemModel* fields = creator->gridFields->model();
            int customerRow = -1;
            QStringList offered;
            int ticked = 0;
            // Each offered field is read by name, and the four wanted ones are ticked; setData
            // returns true on success, so ticked counts the ticks.
            for (int r = 0; r < fields->rowCount(); ++r) {
                const QString name = fields->index(r, 1).data().toString();
                offered << name;
                if (name == QStringLiteral("Demo customer"))
                    customerRow = r;
                if (QStringList{"Weighing Number", "Net", "Demo customer", "Vehicle number"}.contains(name))
                    ticked += fields->setData(fields->index(r, 0), Qt::Checked, Qt::CheckStateRole);
            }
            ASSERT_GE(customerRow, 0) << offered.join('|').toStdString();
            // Exactly four ticks; a missing name fails with the list of what was offered.
            ASSERT_EQ(ticked, 4) << offered.join('|').toStdString();
            // The entry search opened from the customer's value cell: "river" is typed, Down moves
            // into the rows, Return takes the first match.
            WhenModalShown([](QWidget* search) {
                auto* searcher = qobject_cast<TFormSearcher*>(search);
                ASSERT_NE(searcher, nullptr);
                QTest::keyClicks(searcher->Grid()->FilterEdit(TFormSearcher::ColumnName), QStringLiteral("river"));
                QTest::keyClick(searcher->Grid()->FilterEdit(TFormSearcher::ColumnName), Qt::Key_Down);
                QTest::keyClick(searcher->Grid()->View(), Qt::Key_Return);
            });
            creator->gridFields->setCurrentIndex(fields->index(customerRow, 2));
            // A double-click on the customer's value column opens the entry search handled above.
            Q_EMIT creator->gridFields->doubleClicked(fields->index(customerRow, 2));
            ASSERT_EQ(fields->index(customerRow, 2).data().toString(), QStringLiteral("Riverside Quarry"));
            creator->ActStep2Forward();
            ASSERT_EQ(creator->Step(), 3);
            creator->cmbBoxSortField->setCurrentIndex(creator->cmbBoxSortField->findText(QStringLiteral("Net")));
            // With the close option off, the creator stays open after the preview, so the template
            // can still be saved.
            creator->chBoxClose->setChecked(false);
            WhenModalShown([&](QWidget* preview) {
                auto* p = qobject_cast<TFormReportPreview*>(preview);
                ASSERT_NE(p, nullptr);
                previewed << QString::number(p->PageCount());
                preview->close();
            });
            // The report's preview has one page.
            QTest::mouseClick(creator->btnDoReport, Qt::LeftButton);
            ASSERT_EQ(previewed, QStringList{QStringLiteral("1")});

            // The name dialog gets the template name and both of its options ticked; the message
            // after Ok is read by a handler owned by the dialog.
            WhenModalShown([&](QWidget* name) {
                name->findChild<QLineEdit*>(QStringLiteral("edtValue"))->setText(QStringLiteral("Riverside by day"));
                name->findChild<QCheckBox*>(QStringLiteral("chbBoolValue1"))->setChecked(true);
                name->findChild<QCheckBox*>(QStringLiteral("chbBoolValue2"))->setChecked(true);
                WhenModalShown([&](QWidget* box) {
                    templateSaved = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
                    QTest::keyClick(box, Qt::Key_Return);
                }, name);
                QTest::mouseClick(name->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
            QTest::mouseClick(creator->btnSaveTemplate, Qt::LeftButton);
        });
        // The ribbon action opens the report creator modally; the handler above runs the whole
        // wizard inside it.
        main.Action(QStringLiteral("actReportCreator"))->trigger();
        ASSERT_EQ(templateSaved, QStringLiteral("Template was saved"));

        // Its ribbon button: the dates asked (today's kept), the report shown.
        const int idTemplate =
            Value(QStringLiteral("select ID from SERIALIZATION where NAME = 'Riverside by day'")).toInt();
        QAction* button = main.findChild<QAction*>(QStringLiteral("actReport_%1").arg(idTemplate));
        ASSERT_NE(button, nullptr) << "no ribbon button for the saved template";
        EXPECT_EQ(button->text(), QStringLiteral("Riverside by day"));
        QString datesAsked;
        // The dates dialog comes first; the preview opens from it after Return accepts the
        // suggested dates.
        WhenModalShown([&](QWidget* dates) {
            datesAsked = dates->objectName();
            WhenModalShown([&](QWidget* preview) {
                auto* p = qobject_cast<TFormReportPreview*>(preview);
                ASSERT_NE(p, nullptr);
                previewed << QString::number(p->PageCount());
                preview->close();
            }, dates);
            QTest::keyClick(dates, Qt::Key_Return);
        });
        button->trigger();
        EXPECT_EQ(datesAsked, QStringLiteral("TFormDatesItem"));
        // Two previews of one page each: from the wizard and from the ribbon button.
        EXPECT_EQ(previewed, (QStringList{QStringLiteral("1"), QStringLiteral("1")}));

        // Its export, from the button's menu: the workbook holds the two Riverside weighings.
        QMenu* menu = nullptr;
        // The tool button that shows the template's action carries the menu; its second entry is
        // the export.
        for (QToolButton* b : main.findChildren<QToolButton*>())
            if (b->defaultAction() == button)
                menu = b->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 2);
        const QString workbook = out.filePath(QStringLiteral("riverside.xlsx"));
        WhenModalShown([&](QWidget* dates) {
            // The file dialog opens from the dates dialog; accept is invoked through the
            // meta-object system after the file is selected.
            WhenModalShown([&](QWidget* save) {
                auto* files = qobject_cast<QFileDialog*>(save);
                ASSERT_NE(files, nullptr);
                files->selectFile(workbook);
                QMetaObject::invokeMethod(files, "accept");
            }, dates);
            QTest::keyClick(dates, Qt::Key_Return);
        });
        menu->actions()[1]->trigger();
        ASSERT_TRUE(QFileInfo::exists(workbook)) << "no workbook written";
        QProcess unzip;
        // unzip -p prints the workbook's shared-string part, where its text cells are kept.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, QStringLiteral("xl/sharedStrings.xml")});
        ASSERT_TRUE(unzip.waitForFinished(30000));
        const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
        // The customer and both of its vehicles are present.
        for (const char* part : {"Riverside Quarry", "RQ 1", "RQ 3"})
            EXPECT_TRUE(strings.contains(QLatin1String(part))) << part << "\n" << strings.toStdString();
        // The other customer and its vehicle are absent.
        for (const char* part : {"Northern Haulage", "NH 2"})
            EXPECT_FALSE(strings.contains(QLatin1String(part))) << part;
        walked = true;
    });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_TRUE(walked) << "the walk did not reach its end";
}

// An installer moves a running scale to another indicator: in the settings window the model, the
// port (a device path typed in) and the accuracy of "Demo EPD1" change, and after Ok its open
// station reads the new indicator without the program being restarted.
TEST_F(DemoStation, ARunningStationReadsTheIndicatorItsSettingsNowName)
{
    // A second simulator with another protocol starts with a static reading of 4321.
    TIndicatorSimProcess display(IndicatorModel::RhewaDisplay, {QStringLiteral("static 4321")});
    display.SetLinkPath(dir.filePath(QStringLiteral("ports/display")));
    QString error;
    ASSERT_TRUE(display.Start(error)) << error.toStdString();
    // The old indicator shows 1200, so the station's reading tells which indicator it is listening
    // to.
    Sim("epd1").Send(QStringLiteral("static 1200"));
    LogInAs(QStringLiteral("admin"), kPassword);
    bool walked = false;
    WhenStationReady([&](TFormMainBrimora& main) {
        const auto close = qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });
        TFormScale* station = OpenStation(main, QStringLiteral("Demo EPD1 (static)"));
        ASSERT_NE(station, nullptr);
        TFormScale& e = *station;
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.lblMass->text() == QStringLiteral("1200"); }, kPatience))
            << e.lblMass->text().toStdString();

        bool saved = false;
        WhenModalShown([&](QWidget* dialog) {
            auto* settings = qobject_cast<TFormSettings*>(dialog);
            ASSERT_NE(settings, nullptr);
            int tab = -1;
            // The settings tab for the scale is found by its text; -1 means no tab.
            for (int i = 0; i < settings->pcScales->count(); ++i)
                if (settings->pcScales->tabText(i) == QStringLiteral("Demo EPD1 (static)"))
                    tab = i;
            ASSERT_GE(tab, 0);
            TFormOneScaleSettings* page = settings->ScalePages()[tab];
            // The model is picked by its id, which the combo box keeps as item data.
            page->cmbMeasure->setCurrentIndex(page->cmbMeasure->findData(IndicatorModel::RhewaDisplay));
            page->cmbPortCom->setCurrentText(dir.filePath(QStringLiteral("ports/display")));
            // Accuracy 1 makes the new reading show one decimal, 4321.0.
            page->seAccuracy->setValue(1);
            QTest::mouseClick(settings->btnOk, Qt::LeftButton);
            saved = settings->result() == QDialog::Accepted;
        });
        main.Action(QStringLiteral("actSettings"))->trigger();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(e.isVisible()) << "the station stayed open";
        // The open station switches to the new indicator after Ok, without being reopened.
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.lblMass->text() == QStringLiteral("4321.0"); }, kPatience))
            << e.lblMass->text().toStdString();
        const TScale* stored = nullptr;
        // The stored settings now hold the new model and the typed port.
        for (const auto& scale : TManagerScales::Instance().GetAllScales())
            if (scale->Name() == QStringLiteral("Demo EPD1 (static)"))
                stored = scale.get();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->IdMeasurer(), IndicatorModel::RhewaDisplay);
        EXPECT_EQ(stored->PortCom(), dir.filePath(QStringLiteral("ports/display")));
        walked = true;
    });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_TRUE(walked) << "the walk did not reach its end";
}

// The open grid editor of that kind in a cell, opened when the cell has none.
template <class TEditor> TEditor* CellEditor(TFilterGrid* grid, int row, int column)
{
    QTableView* view = grid->View();
    // Only a visible editor counts, since closed editors stay hidden under the viewport until they
    // are freed.
    const auto open = [view]() -> TEditor* {
        for (TEditor* editor : view->viewport()->findChildren<TEditor*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    };
    // A command may have opened it already (closed editors stay hidden until freed).
    const QModelIndex index = view->model()->index(row, column);
    // When the cell is already current, an editor a command opened is returned instead of opening
    // a second one.
    if (TEditor* editor = view->currentIndex() == index ? open() : nullptr)
        return editor;
    // Focus and the current index go to the cell before edit opens its editor.
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(index);
    view->edit(index);
    return open();
}

int RowWithText(TFilterGrid* grid, int column, const QString& text)
{
    // Returns the first row whose cell in that column shows the text, or -1.
    const QAbstractItemModel* rows = grid->View()->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, column).data().toString() == text)
            return row;
    return -1;
}

// Closes every message box that opens while it lives and keeps their texts: a refused command
// fails the test with its reason instead of waiting for a click.
class TMessageCatcher {
public:
    TMessageCatcher()
    {
        // Every 20 ms the active modal window is checked.
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            // A box's text is kept when it has a LblText label; any modal window is then closed.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                Texts << label->text();
            box->close();
        });
        m_poll.start();
    }
    // Texts of every box closed while the catcher lived, in the order they appeared.
    QStringList Texts;

private:
    QTimer m_poll;
};

// An administrator builds a weighing type in the program's own window - four attributes of four
// data types, picked from the grid's lists and ordered - and makes it the 3590E scale's default:
// the scale's station then asks for exactly those attributes, in that order, and stores an axle
// weighing with them.
TEST_F(DemoStation, AWeighingTypeSetUpInItsWindowIsWhatTheStationAsksFor)
{
    using W = TFormWeightingTypes;
    LogInAs(QStringLiteral("admin"), kPassword);
    bool walked = false;
    WhenStationReady([&](TFormMainBrimora& main) {
        const auto close = qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });
        // The action opens the weighing types window, and Existing returns it.
        main.findChild<QAction*>(QStringLiteral("actManagingWeightTypes"))->trigger();
        W* form = W::Existing();
        ASSERT_NE(form, nullptr);
        // From here any refusal message is closed and kept, so a failed save shows its text
        // instead of hanging the test.
        TMessageCatcher messages;
        TFilterGrid* types = form->gridWeightTypesTableView;
        TFilterGrid* attributes = form->gridWeightAttrTypesTableView;

        // A new type row becomes current; its name is typed into the cell's editor.
        form->actWeightTypeAdd->trigger();
        const int typeRow = types->CurrentSourceRow();
        auto* name = CellEditor<QLineEdit>(types, typeRow, W::ColumnWeightTypesName);
        ASSERT_NE(name, nullptr);
        name->selectAll();
        // A quote and a percent sign in the name check that it is stored as typed.
        QTest::keyClicks(name, QStringLiteral("Scrap 'mixed' 100%"));
        QTest::keyClick(name, Qt::Key_Return);
        // The vehicle number (a shipped attribute, named in the station's language) and three of the
        // demo's, picked as the operator picks them.
        const QList<QVariant> picked{13, QStringLiteral("Demo load count"), QStringLiteral("Demo cargo"),
                                     QStringLiteral("Demo sealed")};
        // The vehicle number is matched by its id, 13, as item data; the demo attributes by their
        // text.
        for (const QVariant& attribute : picked) {
            form->actAttribAdd->trigger();
            auto* combo = CellEditor<QComboBox>(attributes, attributes->CurrentSourceRow(), W::ColumnAttrTypeID);
            ASSERT_NE(combo, nullptr);
            const int at = attribute.typeId() == QMetaType::Int ? combo->findData(attribute)
                                                                 : combo->findText(attribute.toString());
            ASSERT_GE(at, 0) << attribute.toString().toStdString();
            combo->setCurrentIndex(at);
            // activated is emitted by hand because setCurrentIndex alone does not emit it.
            Q_EMIT combo->activated(at);
        }
        // The sealed flag goes before the cargo.
        attributes->View()->setFocus(Qt::OtherFocusReason);
        // Row 3 is the fourth attribute, the sealed flag; moving it up puts it before the cargo.
        attributes->View()->setCurrentIndex(attributes->View()->model()->index(3, W::ColumnAttrTypeID));
        form->actAttrMoveUp->trigger();
        form->actWeightTypeSave->trigger();
        // No message came from the save.
        ASSERT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join(QLatin1Char('|')).toStdString();

        // Offered at the 3590E as its only default.
        const int scaleRow =
            RowWithText(form->gridScaleTableView, W::ColumnScaleName, QStringLiteral("Demo 3590E (dynamic axles)"));
        ASSERT_GE(scaleRow, 0);
        form->gridScaleTableView->View()->setCurrentIndex(
            form->gridScaleTableView->View()->model()->index(scaleRow, W::ColumnScaleName));
        const int newType = RowWithText(types, W::ColumnWeightTypesName, QStringLiteral("Scrap 'mixed' 100%"));
        ASSERT_GE(newType, 0);
        types->View()->setFocus(Qt::OtherFocusReason);
        types->View()->setCurrentIndex(types->View()->model()->index(newType, W::ColumnWeightTypesName));
        // Adds the new type to the dynamic-axle scale's offered types.
        form->actScaleWeightTypeAdd->trigger();
        TFilterGrid* offered = form->gridScaleWeightTypesTableView;
        QAbstractItemModel* offers = offered->View()->model();
        // Only the new type is ticked as default; every other offer is unticked.
        for (int row = 0; row < offers->rowCount(); ++row) {
            const bool mine =
                offers->index(row, W::ColumnScaleWeightTypeName).data().toString() == QStringLiteral("Scrap 'mixed' 100%");
            offers->setData(offers->index(row, W::ColumnScaleWeightTypeIsDefault), mine ? Qt::Checked : Qt::Unchecked,
                            Qt::CheckStateRole);
        }
        form->actScaleWeightTypeSave->trigger();
        ASSERT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join(QLatin1Char('|')).toStdString();
        const int idType = Value(QStringLiteral("select ID from WEIGHT_TYPES where NAME = ?"),
                                 {QStringLiteral("Scrap 'mixed' 100%")})
                               .toInt();
        // The new type got an id above 300.
        ASSERT_GT(idType, 300);
        // The scale has one default row, and it is for the new type.
        EXPECT_EQ(Value(QStringLiteral("select count(*) from SCALE_WEIGHT_TYPES s join SCALES c on c.ID = s.ID_SCALE "
                                       "where c.NAME = 'Demo 3590E (dynamic axles)' and s.IS_DEFAULT = 1 and "
                                       "s.ID_WEIGHTING_TYPE = ?"),
                        {idType})
                      .toInt(),
                  1);

        // The station asks for exactly these, in this order, and stores them with the axles.
        TFormScale* station = OpenStation(main, QStringLiteral("Demo 3590E (dynamic axles)"));
        ASSERT_NE(station, nullptr);
        TFormScale& d = *station;
        QStringList asked;
        // The station's prompt names in panel order, from check box text or from the label.
        for (TFormAncestorForAttribute* panel : d.scrollBoxData->Panels())
            if (auto* check = qobject_cast<TFormAttributeCheckBox*>(panel))
                asked << check->checkBox->text();
            else if (auto* value = qobject_cast<TFormAttributeValue*>(panel); value && value->Label())
                asked << value->Label()->text();
        ASSERT_EQ(asked.size(), 4) << asked.join(QLatin1Char('|')).toStdString();
        // The first name is skipped because the vehicle number's label is in the station's
        // language.
        EXPECT_EQ(asked.mid(1), QStringList({QStringLiteral("Demo load count"), QStringLiteral("Demo sealed"),
                                             QStringLiteral("Demo cargo")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.MassState() != TMassState::NoCommunication; }, kPatience));
        TypeVehicle(d, QStringLiteral("SC 7"));
        TypeInto(Panel(d, QStringLiteral("Demo load count"))->Editor(), QStringLiteral("7"));
        QCheckBox* sealed = qobject_cast<TFormAttributeCheckBox*>(Panel(d, QStringLiteral("Demo sealed")))->checkBox;
        sealed->setFocus();
        QTest::keyClick(sealed, Qt::Key_Space);
        Choose(d, QStringLiteral("Demo cargo"), QStringLiteral("Gravel"));
        Sim("3590e").Send(QStringLiteral("records 3000 4500"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 1; }, kPatience))
            << d.lblStatusText->text().toStdString();
        const int id = LastWeighing();
        EXPECT_EQ(Axles(id), QStringLiteral("3000,4500"));
        EXPECT_EQ(Column(id, "ID_WEIGHTING_TYPE").toInt(), idType);
        EXPECT_EQ(Column(id, "trim(WEIGHTING_IDENT)").toString(), QStringLiteral("SC 7"));
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo load count"), "VALUE_INTEGER").toInt(), 7);
        EXPECT_EQ(Attribute(id, QStringLiteral("Demo sealed"), "VALUE_BOOLEAN").toInt(), 1);
        EXPECT_EQ(Value(QStringLiteral("select NAME from DICTIONARY_ITEMS where ID = ?"),
                        {Attribute(id, QStringLiteral("Demo cargo"), "VALUE_ID_DICT_ITEM")})
                      .toString(),
                  QStringLiteral("Gravel"));
        // Four stored values, one per attribute of the type.
        EXPECT_EQ(Value(QStringLiteral("select count(*) from WEIGHT_ATTR_VALUES where ID_WEIGHTING = ?"), {id}).toInt(),
                  4);
        walked = true;
    });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_TRUE(walked) << "the walk did not reach its end";
}

// A scale with two IP cameras (two camera-sim processes): its station opens the cameras' window,
// and a weighing of two axles stores two photos per axle in the database, each a picture of its
// camera's scene.
TEST_F(DemoStation, TwoCamerasPhotographEveryAxleOfAStoredWeighing)
{
    // Two camera simulators, each 320x240 at 10 frames per second, each under its own name.
    std::vector<std::unique_ptr<TCameraSimProcess>> cameras;
    for (const char* name : {"Gate", "Roof"}) {
        cameras.push_back(std::make_unique<TCameraSimProcess>(
            QStringList{QStringLiteral("--size"), QStringLiteral("320x240"), QStringLiteral("--fps"),
                        QStringLiteral("10"), QStringLiteral("--name"), QLatin1String(name)}));
        QString error;
        ASSERT_TRUE(cameras.back()->Start(error)) << error.toStdString();
    }
    {
        // The camera settings are written to the station's settings file before the program
        // starts.
        const QString file = dir.filePath(QStringLiteral("settings.kvd"));
        TManagerCamera setup([file] { return file; });
        auto& edit = setup.EditCameras();
        // The first two camera slots point at the two simulators' MJPEG streams.
        for (int i = 0; i < 2; ++i) {
            edit[std::size_t(i)]->SetIsEnabled(true);
            edit[std::size_t(i)]->SetCameraType(TCamera::Ip);
            edit[std::size_t(i)]->SetUrl(cameras[std::size_t(i)]->Url(QStringLiteral("/mjpeg")));
            edit[std::size_t(i)]->SetVideoSize(0);
            edit[std::size_t(i)]->SetFps(10);
        }
        ASSERT_TRUE(setup.SaveCameras().Success);
    }
    LogInAs(QStringLiteral("admin"), kPassword);
    bool walked = false;
    WhenStationReady([&](TFormMainBrimora& main) {
        const auto close = qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });
        // The camera list is marked for reload, so the running program reads the settings written
        // above.
        TManagerCamera::Instance().ReloadCameras = true;
        // The test scale is set in memory to use both cameras and to keep pictures in the database
        // only.
        for (const auto& scale : TManagerScales::Instance().GetAllScales())
            if (scale->Name() == QStringLiteral("Test scale")) {
                scale->SetCameraHandlingEnabled(true);
                scale->SetCamera1Enabled(true);
                scale->SetCamera2Enabled(true);
                scale->SetCameraSavePictures(true);
                scale->SetCameraSavePictureToDisk(false);
            }
        TFormScale* test = OpenStation(main, QStringLiteral("Test scale"));
        ASSERT_NE(test, nullptr);
        TFormScale& t = *test;
        auto* grab = t.findChild<QWidget*>(QStringLiteral("TFormVideoGrab"));
        ASSERT_NE(grab, nullptr) << "no cameras' window";
        // Two 320x240 views side by side give a 640x240 window.
        EXPECT_EQ(grab->size(), QSize(640, 240)) << "two cameras side by side";
        // Both cameras deliver before the vehicle comes.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The wait passes only once every camera view holds a frame.
                for (QWidget* view : grab->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^VideoGrabSlave"))))
                    if (static_cast<TCameraView*>(view)->Source().LatestFrame().isNull())
                        return false;
                return true;
            },
            kPatience));
        TypeVehicle(t, QStringLiteral("PH 2"));
        QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("btnTestStart")), Qt::LeftButton);
        for (const char* axle : {"5100", "2400"}) {
            TypeInto(t.seTestAxisValue, QLatin1String(axle));
            QTest::keyClick(t.seTestAxisValue, Qt::Key_Return);
        }
        QTest::mouseClick(t.btnDoWeighting, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return WeighingCount() == 1; }, kPatience)) << t.lblStatusText->text().toStdString();
        walked = true;
    });
    // The database is read only after the program has ended.
    EXPECT_EQ(RunOrtavel(), 0);
    ASSERT_TRUE(walked) << "the walk did not reach its end";
    const int id = LastWeighing();
    // Two photos per axle, one from each camera: "2,2".
    EXPECT_EQ(Value(QStringLiteral("select list(c, ',') from (select count(*) c from WEIGHT_AXES a join WEIGHT_AXES_PHOTOS p on "
                                   "p.ID_WEIGHTING_AXES = a.ID where a.ID_WEIGHTING = ? group by a.AXIS_NUMBER "
                                   "order by a.AXIS_NUMBER)"),
                    {id})
                  .toString(),
              QStringLiteral("2,2"));
    // The photos come from cameras 1 and 2.
    EXPECT_EQ(Value(QStringLiteral("select list(distinct p.CAMERA_NBR, ',') from WEIGHT_AXES a join WEIGHT_AXES_PHOTOS p "
                                   "on p.ID_WEIGHTING_AXES = a.ID where a.ID_WEIGHTING = ?"),
                    {id})
                  .toString(),
              QStringLiteral("1,2"));
    TFbTransaction transaction(database, true);
    TFbQuery photos(transaction);
    photos.Prepare(QStringLiteral("select p.FILE_PHOTO from WEIGHT_AXES a join WEIGHT_AXES_PHOTOS p on "
                                  "p.ID_WEIGHTING_AXES = a.ID where a.ID_WEIGHTING = ?"));
    photos.SetParam(0, id);
    photos.Execute();
    int read = 0;
    // Each photo is decoded as JPEG and must have the simulator's size.
    while (photos.Next()) {
        QBuffer bytes;
        bytes.setData(photos.Value(0).toByteArray());
        const QImage picture = QImageReader(&bytes, "jpeg").read();
        EXPECT_EQ(picture.size(), QSize(320, 240));
        ++read;
    }
    // Four photos in all: two axles times two cameras.
    EXPECT_EQ(read, 4);
}

// The system asks the program to end while two stations are open and one is weighing: the
// program ends in order with code 0, stores nothing nobody confirmed, and its log says what had
// been measured.
TEST_F(DemoStation, SigtermEndsTheProgramAndLogsTheUnfinishedWeighing)
{
    // Static because the handler is a captureless lambda that becomes a plain function pointer and
    // cannot capture.
    static QStringList logged;
    logged.clear();
    // The handler collects every log message; the guard puts the previous handler back when the
    // test ends.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    LogInAs(QStringLiteral("admin"), kPassword);
    bool signalled = false;
    QElapsedTimer ending;
    WhenStationReady([&](TFormMainBrimora& main) {
        // Two stations are open when the signal comes, one of them without a weighing in progress.
        ASSERT_NE(OpenStation(main, QStringLiteral("Demo EPD1 (static)")), nullptr);
        TFormScale* test = OpenStation(main, QStringLiteral("Test scale"));
        ASSERT_NE(test, nullptr);
        TFormScale& t = *test;
        TypeVehicle(t, QStringLiteral("SIG 7"));
        QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("btnTestStart")), Qt::LeftButton);
        for (const char* axle : {"5100", "2400"}) {
            TypeInto(t.seTestAxisValue, QLatin1String(axle));
            QTest::keyClick(t.seTestAxisValue, Qt::Key_Return);
        }
        ASSERT_EQ(t.gridAxes->rowCount(), 2);
        signalled = true;
        // The timer starts just before the signal, so the elapsed time measures only the ending.
        ending.start();
        ::raise(SIGTERM);
    });
    EXPECT_EQ(RunOrtavel(), 0);
    ASSERT_TRUE(signalled) << "the stations did not open";
    // The program must end within 5 s of the signal.
    EXPECT_LT(ending.elapsed(), 5000) << "the program took too long to end";
    // The two typed axles were never confirmed, so no weighing is stored.
    EXPECT_EQ(WeighingCount(), 0) << "a weighing nobody confirmed was stored";
    // Exactly one log message reports a weighing that was not stored.
    const QStringList unstored = logged.filter(QStringLiteral("weighing not stored"));
    ASSERT_EQ(unstored.size(), 1) << logged.join('\n').toStdString();
    // The message names the signal, the scale, both axles with their values and the vehicle.
    for (const char* part : {"SIGTERM", "scale \"Test scale\"", "2 axle(s) [5100, 2400] kg", "vehicle \"SIG 7\""})
        EXPECT_TRUE(unstored[0].contains(QLatin1String(part))) << unstored[0].toStdString();
    // A separate log message records the ending on SIGTERM.
    EXPECT_FALSE(logged.filter(QStringLiteral("ending on SIGTERM")).isEmpty());
}

} // namespace
