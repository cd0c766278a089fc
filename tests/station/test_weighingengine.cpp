// The weighing cycle in virtual time: real drivers over the fake port, the commit and the
// station's data replaced by recorders.
#include "FakeSerialPort.h"
#include "IndicatorFrames.h"
#include "VirtualTime.h"
#include "scalelink/uIndicatorDrivers.h"
#include "station/uStationTexts.h"
#include "station/uWeighingEngine.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Frames;

namespace {
constexpr int TypeWithVehicle = 1;
constexpr int TypeWithoutVehicle = 2;

// What a commit saw of the weighing it was given.
struct TStored {
    int Kind = 0;
    int Id = 0;
    double Real = 0, Gross = 0, Tare = 0, Net = 0;
    std::vector<double> Axles;
    std::vector<int> Numbers;
    std::vector<int> Passes;
    std::vector<std::size_t> Readings;
};

class TRecordingCommit : public ICommitWeighing {
public:
    TResultRec CommitWeighing(TCustomScale& scale) override
    {
        ++Calls;
        if (!FailWith.isNull()) {
            TResultRec failed;
            failed.ErrorMessage = FailWith;
            return failed;
        }
        const TCustomWeighting& w = scale.WeightingItem();
        TStored s{w.WeightingKind(),
                  w.Id(),
                  w.ValueReal(),
                  w.ValueGross(),
                  w.ValueTare(),
                  w.ValueNet(),
                  {},
                  {},
                  {},
                  {}};
        for (const auto& axis : w.Axles()) {
            s.Axles.push_back(axis->ValueReal());
            s.Numbers.push_back(axis->AxisNumber());
            s.Passes.push_back(axis->WeighingNumber());
            s.Readings.push_back(axis->Details().size());
        }
        Stored.push_back(s);
        // As the database does: written values get their ids and lose their marks.
        for (auto& value : scale.ListAttributeValues())
            if (value->IsModified()) {
                value->SetId(700 + int(Stored.size()));
                value->SetIsModified(false);
            }
        TResultRec ok;
        ok.Success = true;
        ok.Status = w.Id() > 0 ? w.Id() : 500 + int(Stored.size());
        return ok;
    }
    int Calls = 0;
    QString FailWith; // null: succeed
    std::vector<TStored> Stored;
};

class TFakeSource : public IWeighingSource {
public:
    QString UnitName(int idUnit) override { return idUnit == 23 ? QStringLiteral("kg") : QString(); }
    void FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list) override
    {
        list.clear();
        if (idWeightingType == TypeWithVehicle) {
            auto value = std::make_unique<TWeightingAttribTypeValue>();
            value->SetIdAttributeType(TCustomScale::VehicleNumberType);
            value->SetIdDictDataType(17);
            list.push_back(std::move(value));
        }
    }
    bool LoadWeighing(TCustomScale& scale) override
    {
        if (!Stored)
            return false;
        TCustomWeighting& w = scale.WeightingItem();
        w.SetIdWeightingType(TypeWithVehicle);
        w.SetWeightingKind(StoredKind);
        w.SetIdAuthor(3);
        w.SetCreationDate(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
        w.SetValueGross(StoredGross);
        FillAttributeValues(TypeWithVehicle, scale.ListAttributeValues());
        scale.ListAttributeValues().front()->SetAttrValue(QStringLiteral("WX 123"));
        scale.ListAttributeValues().front()->SetId(900);
        scale.ListAttributeValues().front()->SetIsModified(false);
        return true;
    }
    bool IsWeighingTypeOfScale(int, int) override { return true; }
    int DefaultWeighingType(int) override { return DefaultType; }
    int DefaultType = 0; // most tests choose the type themselves
    bool Stored = true;
    int StoredKind = wkDouble;
    double StoredGross = 9000;
};

class TCountingCamera : public IWeighingCamera {
public:
    void TakePhotos(TItemWeightAxis& axle) override
    {
        Axles.push_back(axle.AxisNumber());
        if (AttachPhotos) {
            auto photo = std::make_unique<TPhotoDB>();
            photo->SetCameraNbr(1);
            photo->SetContent("jpeg");
            axle.Photos().push_back(std::move(photo));
        }
    }
    bool AttachPhotos = false;
    std::vector<int> Axles;
};

// One station: a scale of the given model over the fake port in virtual time.
class TStation {
public:
    explicit TStation(int model, const std::function<void(TCustomScale&)>& configure = {}, int scaleId = 7)
    {
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(scaleId);
        scale->SetName(QStringLiteral("Waga"));
        scale->SetIdMeasurer(model);
        scale->SetIdMeasurerConnection(1);
        scale->SetPortCom(QStringLiteral("/dev/fake0"));
        scale->SetIdUnit(23);
        scale->SetAccuracy(0);
        scale->SetAutoStartWeighing(true);
        scale->SetMaxAxisInterval(3);
        if (configure)
            configure(*scale);
        TWeighingEngine::TEnvironment env;
        env.Commit = &Commit;
        env.Source = &Source;
        env.Clock = &Time;
        env.Timers = &Time;
        env.MayStore = [this] { return MayStore; };
        env.CreateLink = [this](int idMeasurer) {
            ++LinksMade;
            LinkModels.push_back(idMeasurer);
            TLinkEnvironment link;
            link.CreatePort = [this] {
                auto port = std::make_unique<TFakeSerialPort>();
                port->OpenFails = PortFails;
                Port = port.get();
                return port;
            };
            link.Clock = &Time;
            link.Timers = &Time;
            return CreateSerialTransmission(idMeasurer, link);
        };
        Engine = std::make_unique<TWeighingEngine>(std::move(scale), std::move(env));
    }

    void Open(int weighingType = TypeWithoutVehicle)
    {
        Engine->Start();
        Engine->SetWeightingType(weighingType);
    }

    void Feed(const QByteArray& bytes) { Port->Feed(bytes); }
    TCustomWeighting& Weighing() { return Engine->Weighting(); }
    std::size_t AxleCount() { return Weighing().Axles().size(); }

    TVirtualTime Time;
    TFakeSerialPort* Port = nullptr;
    bool PortFails = false;
    int LinksMade = 0;
    std::vector<int> LinkModels;
    bool MayStore = true; // the operator's rights, asked at Open
    TRecordingCommit Commit;
    TFakeSource Source;
    std::unique_ptr<TWeighingEngine> Engine;
};

// ---- 3590E records and the countdown ----------------------------------------------------

TEST(WeighingEngine, RecordsBecomeAxlesAndTheCountdownCommitsThreeSecondsAfterTheLast)
{
    TStation st(IndicatorModel::Dini3590E);
    st.Open();
    EXPECT_TRUE(st.Engine->View().CountdownVisible);
    // Two records in one piece; records of axle 0 and -1 mean nothing.
    st.Feed(Dini3590E("1", "4020") + Dini3590E("2", "6010"));
    st.Feed(Dini3590E("0", "999"));
    st.Feed(Dini3590E("-1", "999"));
    ASSERT_EQ(st.AxleCount(), 2u);
    EXPECT_TRUE(st.Engine->InProgress());
    EXPECT_EQ(st.Engine->View().Page, TStationPage::InProgress);
    EXPECT_EQ(st.Engine->View().CountdownText, "3");
    EXPECT_EQ(st.Weighing().ValueGross(), 10030);
    EXPECT_EQ(st.Engine->View().TotalText, StationTexts::Total(QStringLiteral("10030 kg")));

    st.Time.Advance(1000);
    EXPECT_EQ(st.Engine->View().CountdownText, "2");
    st.Time.Advance(1000);
    EXPECT_EQ(st.Engine->View().CountdownText, "1");
    st.Time.Advance(500);
    st.Feed(Dini3590E("3", "5000")); // restarts at 3
    EXPECT_EQ(st.Engine->View().CountdownText, "3");
    const qint64 lastAxle = st.Time.MonotonicMs();
    st.Time.AdvanceTo(lastAxle + 2999);
    EXPECT_EQ(st.Commit.Calls, 0);
    st.Time.AdvanceTo(lastAxle + 3000);
    ASSERT_EQ(st.Commit.Calls, 1);

    const TStored& s = st.Commit.Stored[0];
    EXPECT_EQ(s.Axles, (std::vector<double>{4020, 6010, 5000}));
    EXPECT_EQ(s.Numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.Readings, (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(s.Kind, wkAxle);
    EXPECT_EQ(s.Gross, 15030);
    EXPECT_EQ(s.Net, 15030);
    EXPECT_EQ(s.Tare, 0);
    // Ready for the next vehicle.
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_TRUE(st.Engine->Armed());
    EXPECT_EQ(st.Engine->View().CountdownText, "---");
    EXPECT_TRUE(st.Engine->View().TotalText.isEmpty());
    st.Time.Advance(10000);
    EXPECT_EQ(st.Commit.Calls, 1);
}

TEST(WeighingEngine, FailedCountdownCommitKeepsTheWeighingInProgress)
{
    TStation st(IndicatorModel::Dini3590E);
    st.Open();
    QSignalSpy messages(st.Engine.get(), &TWeighingEngine::StatusMessage);
    st.Commit.FailWith = QStringLiteral("lock conflict");
    st.Feed(Dini3590E("1", "4000") + Dini3590E("2", "6000"));
    st.Time.Advance(3000);
    ASSERT_EQ(st.Commit.Calls, 1);
    EXPECT_EQ(st.AxleCount(), 2u);
    EXPECT_TRUE(st.Engine->InProgress());
    EXPECT_TRUE(st.Engine->View().Actions.DoWeighting);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toInt(), skError);
    EXPECT_EQ(messages[0][2].toString(), QStringLiteral("lock conflict"));
    st.Time.Advance(10000);
    EXPECT_EQ(st.Commit.Calls, 1); // no endless retries on its own

    // The operator saves again once the database is back: stored once, with both axles.
    st.Commit.FailWith = QString();
    st.Engine->DoWeighting();
    ASSERT_EQ(st.Commit.Stored.size(), 1u);
    EXPECT_EQ(st.Commit.Stored[0].Axles, (std::vector<double>{4000, 6000}));
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_EQ(st.AxleCount(), 0u);
}

// Emptying the axle list (the operator's refresh) ends the cycle under way without storing it:
// totals, running total, countdown, page and state all follow, and the next axle starts afresh.
TEST(WeighingEngine, ClearingTheAxlesEndsTheCycleWithEverythingThatFollowsThem)
{
    TStation st(IndicatorModel::Dini3590E);
    st.Open();
    st.Feed(Dini3590E("1", "4000") + Dini3590E("2", "6000"));
    st.Time.Advance(1000);
    ASSERT_EQ(st.Engine->View().CountdownText, "2");
    ASSERT_EQ(st.Weighing().ValueGross(), 10000);
    QSignalSpy axles(st.Engine.get(), &TWeighingEngine::AxlesChanged);

    st.Engine->ClearAxles();
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_EQ(st.Weighing().ValueGross(), 0);
    EXPECT_EQ(st.Weighing().ValueNet(), 0);
    EXPECT_TRUE(st.Engine->View().TotalText.isEmpty());
    EXPECT_EQ(st.Engine->View().CountdownText, "---");
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_FALSE(st.Engine->HasWeighingInProgress());
    EXPECT_EQ(st.Engine->View().Page, TStationPage::BeforeWeighing);
    EXPECT_FALSE(st.Engine->View().Actions.DoWeighting);
    EXPECT_EQ(axles.size(), 1);
    st.Time.Advance(10000);
    EXPECT_EQ(st.Commit.Calls, 0) << "the countdown of the cleared cycle is gone";

    st.Feed(Dini3590E("1", "5000"));
    EXPECT_EQ(st.Engine->View().CountdownText, "3");
    st.Time.Advance(3000);
    ASSERT_EQ(st.Commit.Stored.size(), 1u);
    EXPECT_EQ(st.Commit.Stored[0].Axles, (std::vector<double>{5000}));
}

// A new station starts with the scale's default weighing type; the search for a first pass is
// the scale's own.
TEST(WeighingEngine, StartTakesTheScalesDefaultTypeAndTheSearchIsTheScales)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) {
        s.SetSearchOnlyFirstWeightings(true);
        s.SetIdComponentSize(3);
    });
    st.Source.DefaultType = TypeWithVehicle;
    QSignalSpy rebuilt(st.Engine.get(), &TWeighingEngine::AttributesRebuilt);
    st.Engine->Start();
    EXPECT_EQ(st.Weighing().IdWeightingType(), TypeWithVehicle);
    EXPECT_EQ(st.Engine->Scale().ListAttributeValues().size(), 1u);
    EXPECT_GE(rebuilt.size(), 1);
    const TSearcherInput input = st.Engine->SearcherInput();
    EXPECT_EQ(input.Selector, 7);
    EXPECT_EQ(input.Source, 2) << "only first passes awaiting their second";
    EXPECT_TRUE(input.OnlyActive);
    EXPECT_EQ(input.ComponentSize, 3);

    TStation none(IndicatorModel::Dini3590E);
    none.Engine->Start();
    EXPECT_EQ(none.Weighing().IdWeightingType(), 0) << "a scale without types";
    EXPECT_EQ(none.Engine->SearcherInput().Source, 0);
}

TEST(WeighingEngine, SaveEndsTheCycleSoALaterAxleStartsANewWeighing)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetMaxAxisInterval(0); });
    st.Open();
    EXPECT_FALSE(st.Engine->View().CountdownVisible);
    EXPECT_FALSE(st.Engine->View().Actions.DoWeighting);
    st.Feed(Dini3590E("1", "4000"));
    st.Time.Advance(60000); // no countdown: only the operator ends the cycle
    EXPECT_EQ(st.Commit.Calls, 0);
    EXPECT_TRUE(st.Engine->View().Actions.DoWeighting);
    st.Engine->DoWeighting();
    ASSERT_EQ(st.Commit.Calls, 1);
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_FALSE(st.Engine->View().Actions.DoWeighting);
    st.Engine->DoWeighting(); // nothing in progress: nothing stored
    st.Engine->FinishWeighting();
    EXPECT_EQ(st.Commit.Calls, 1);

    st.Feed(Dini3590E("1", "7000"));
    st.Engine->FinishWeighting();
    ASSERT_EQ(st.Commit.Stored.size(), 2u);
    EXPECT_EQ(st.Commit.Stored[1].Axles, (std::vector<double>{7000}));
    EXPECT_EQ(st.Commit.Stored[1].Id, 0);
}

TEST(WeighingEngine, WithoutWeighingTypeAxlesAreIgnored)
{
    TStation st(IndicatorModel::Dini3590E);
    st.Engine->Start();
    st.Feed(Dini3590E("1", "4000"));
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_FALSE(st.Engine->View().Actions.DoWeighting);
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::SelectType());
    EXPECT_TRUE(st.Engine->View().InfoIsError);
}

// ---- Static indicators --------------------------------------------------------------------

TEST(WeighingEngine, StaticAxleIsTakenAtTheFirstStableReadingAndKindOneUsesTheTare)
{
    TStation st(IndicatorModel::SatisF1, [](TCustomScale& s) {
        s.SetWeighManualAxisIsEnabled(true);
        s.SetWeighSingleDoubleIsEnabled(true);
        s.SetMaxAxisInterval(0);
    });
    st.Open(TypeWithoutVehicle);
    st.Engine->WeightTypeVehicle(); // no vehicle number attribute: kind 1
    EXPECT_EQ(st.Weighing().WeightingKind(), wkSingle);
    st.Engine->SetTare(500);
    EXPECT_EQ(st.Engine->Tare(), 500);
    EXPECT_EQ(st.Weighing().WeightingKind(), wkSingle);

    auto feedFor = [&](const QByteArray& status, const QByteArray& weight, int ms) {
        for (int t = 0; t < ms; t += 250) {
            st.Feed(SatisF1(status, ' ', weight));
            st.Time.Advance(250);
        }
    };
    feedFor("ST", "4000", 500);
    st.Engine->ManualAxis();
    feedFor("US", "4000", 250);
    feedFor("ST", "3990", 1000); // moving: not yet stable
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_TRUE(st.Engine->ManualAxisRequested());
    EXPECT_EQ(st.Engine->View().MassText, "3990");
    feedFor("ST", "4000", 2000);
    ASSERT_EQ(st.AxleCount(), 1u);
    EXPECT_FALSE(st.Engine->ManualAxisRequested());
    EXPECT_TRUE(st.Engine->InProgress());

    // A request made while the scale is over its range is dropped.
    st.Engine->ManualAxis();
    feedFor("OL", "9999", 250);
    EXPECT_FALSE(st.Engine->ManualAxisRequested());
    EXPECT_EQ(st.Engine->View().MassText, "---");
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::BeyondRange());
    feedFor("ST", "6000", 2000);
    EXPECT_EQ(st.AxleCount(), 1u);
    st.Engine->ManualAxis();
    feedFor("ST", "6000", 250);
    ASSERT_EQ(st.AxleCount(), 2u);

    st.Engine->FinishWeighting();
    ASSERT_EQ(st.Commit.Stored.size(), 1u);
    const TStored& s = st.Commit.Stored[0];
    EXPECT_EQ(s.Kind, wkSingle);
    EXPECT_EQ(s.Gross, 10000);
    EXPECT_EQ(s.Tare, 500);
    EXPECT_EQ(s.Net, 9500);
}

// DO WEIGHING on a static scale that has no axle yet takes the weight standing on it once it is
// stable; before that the operator is told to wait, and the cycle goes on.
TEST(WeighingEngine, DoWeighingOnAStaticScaleTakesTheStableWeightOrAsksToWait)
{
    TStation st(IndicatorModel::SatisF1, [](TCustomScale& s) {
        s.SetAutoStartWeighing(false);
        s.SetMaxAxisInterval(0);
    });
    st.Open(TypeWithoutVehicle);
    const auto feedFor = [&](const QByteArray& status, const QByteArray& weight, int ms) {
        for (int t = 0; t < ms; t += 250) {
            st.Feed(SatisF1(status, ' ', weight));
            st.Time.Advance(250);
        }
    };
    st.Engine->ManualStart();
    ASSERT_TRUE(st.Engine->InProgress());
    feedFor("US", "7480", 500);
    st.Engine->DoWeighting();
    EXPECT_TRUE(st.Engine->InProgress());
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_EQ(st.Commit.Calls, 0);
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::WaitForStableWeight());
    EXPECT_TRUE(st.Engine->View().InfoIsError);

    feedFor("ST", "7500", 2000);
    st.Engine->DoWeighting();
    st.Time.Advance(1000);
    ASSERT_EQ(st.Commit.Stored.size(), 1u);
    EXPECT_EQ(st.Commit.Stored[0].Net, 7500);
    EXPECT_FALSE(st.Engine->InProgress());

    // A reading that is no longer current is not taken either.
    st.Engine->ManualStart();
    st.Time.Advance(TWeighingEngine::ReadingOverdueMs + 500);
    st.Engine->DoWeighting();
    EXPECT_TRUE(st.Engine->InProgress());
    EXPECT_EQ(st.Commit.Stored.size(), 1u);
}

// An operator whose rights let him only read weighings learns it when the station opens: the
// store-less band says why, saving cannot be switched on, and a weighing is measured, not stored.
TEST(WeighingEngine, AnOperatorWhoMayOnlyReadIsToldAtTheOpeningAndNothingIsStored)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetSwitchModeEnabled(true); });
    st.MayStore = false;
    st.Open();
    EXPECT_TRUE(st.Engine->SavingDisabled());
    EXPECT_TRUE(st.Engine->View().SavingDisabled);
    EXPECT_TRUE(st.Engine->View().StoringRefused);
    EXPECT_FALSE(st.Engine->View().Actions.SwitchMode);
    st.Engine->SwitchMode();
    EXPECT_TRUE(st.Engine->SavingDisabled()) << "saving cannot be switched on";
    QSignalSpy messages(st.Engine.get(), &TWeighingEngine::StatusMessage);
    st.Feed(Dini3590E("1", "4000"));
    st.Time.Advance(3000);
    EXPECT_EQ(st.Commit.Calls, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0][1].toString().startsWith(StationTexts::NotStored()));
}

TEST(WeighingEngine, TareRulesOfTheKinds)
{
    TStation st(IndicatorModel::SatisF1, [](TCustomScale& s) { s.SetWeighSingleDoubleIsEnabled(true); });
    st.Open(TypeWithVehicle);
    EXPECT_FALSE(st.Engine->View().TareEnabled); // kind 0
    st.Engine->WeightTypeVehicle();
    EXPECT_EQ(st.Weighing().WeightingKind(), wkDouble); // vehicle number and tare 0
    EXPECT_TRUE(st.Engine->View().TareEnabled);
    st.Engine->SetTare(300);
    EXPECT_EQ(st.Weighing().WeightingKind(), wkSingle);
    st.Engine->SetTare(0);
    EXPECT_EQ(st.Weighing().WeightingKind(), wkDouble);
    st.Engine->SetTare(200000);
    EXPECT_EQ(st.Engine->Tare(), TWeighingEngine::TareMaximum);

    // A double weighing without a vehicle number does not start.
    st.Engine->SetTare(0);
    st.Engine->ManualStart();
    EXPECT_FALSE(st.Engine->InProgress());
    st.Engine->Scale().ListAttributeValues().front()->SetAttrValue(QStringLiteral(" WX 1 "));
    st.Engine->ManualStart();
    EXPECT_TRUE(st.Engine->InProgress());
    EXPECT_FALSE(st.Engine->View().Actions.WeightTypeVehicle);
    EXPECT_FALSE(st.Engine->View().Actions.SettingsArea);
}

// ---- Flintec sampled axles ----------------------------------------------------------------

QByteArray Samples(std::initializer_list<int> values)
{
    QByteArray piece;
    for (const int v : values)
        piece += Flintec(v);
    return piece;
}

// The value of one axle of the curve and the axle's samples, as the engine keeps them (the
// end piece's 100 and 0 are the last ones), with the plot value 10.
double FlintecAxle(bool filter, std::initializer_list<int> curve, QList<double>* readings)
{
    TStation st(IndicatorModel::FlintecLDU781, [filter](TCustomScale& s) {
        s.SetDoFilteringValues(filter);
        s.SetPlotValue(10);
    });
    st.Open();
    st.Feed(Samples({0, 100}));
    st.Time.Advance(50);
    st.Feed(Samples(curve));
    st.Time.Advance(50);
    st.Feed(Samples({100, 0}));
    EXPECT_EQ(st.AxleCount(), 1u);
    if (st.AxleCount() != 1)
        return -1;
    const TItemWeightAxis& axis = *st.Weighing().Axles()[0];
    readings->clear();
    for (const auto& d : axis.Details())
        *readings << d->ValueReal();
    return axis.ValueReal();
}

// A sampled-axle indicator streams all the time but reports samples only while an axle is on
// the scale: the quiet between vehicles is no overdue reading (the link itself notices a lost
// line). The station stays ready for the next vehicle instead of saying the scale is gone.
TEST(WeighingEngine, ReadingsThatComeOnlyWithAxlesAreNeverOverdueBetweenVehicles)
{
    TStation st(IndicatorModel::FlintecLDU781, [](TCustomScale& s) {
        s.SetAxisStartTreshold(500);
        s.SetAxisStopTreshold(300);
        s.SetMaxAxisInterval(0);
    });
    st.Open();
    st.Feed(Samples({0, 1000, 6000, 6000, 1000, 0}));
    ASSERT_EQ(st.AxleCount(), 1u);
    for (int i = 0; i < 100; ++i) { // ten seconds of an empty scale, streamed
        st.Time.Advance(100);
        st.Feed(Samples({0, 0, 0}));
    }
    EXPECT_TRUE(st.Engine->Transmission()->IsCommunicating);
    EXPECT_NE(st.Engine->View().Mass, TMassState::NoCommunication);
    st.Engine->DoWeighting();
    EXPECT_EQ(st.Commit.Stored.size(), 1u);
    EXPECT_NE(st.Engine->View().InfoText, StationTexts::NoTransmission());
    EXPECT_FALSE(st.Engine->View().InfoIsError) << st.Engine->View().InfoText.toStdString();

    // A line that really goes quiet is given up by the link, and the information line says so.
    st.Time.Advance(10000);
    EXPECT_FALSE(st.Engine->Transmission()->IsCommunicating);
    EXPECT_EQ(st.Engine->View().Mass, TMassState::NoCommunication);
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::NoTransmission());
}

// The smoothing filter's weights: 0.42578680777 for the sample itself, then 0.24090088823,
// 0.04362917499 and 0.00252934459 for the neighbours one, two and three away on each side
// (0.9999056234 in all); beyond the curve's ends it continues at the mean of its samples.
TEST(WeighingEngine, FlintecAxleIsThePeakOfItsSamplesFilteredOrNot)
{
    // A plateau of 6000 with one spike of 9900.
    const auto curve = {2000, 4000, 6000, 6000, 6000, 9900, 6000, 6000, 6000, 4000, 2000};
    QList<double> readings;
    EXPECT_EQ(FlintecAxle(false, curve, &readings), 9900); // the spike itself
    EXPECT_EQ(readings,
              (QList<double>{2000, 4000, 6000, 6000, 6000, 9900, 6000, 6000, 6000, 4000, 2000, 100, 0}));
    // Every sample within three of the spike is 6000: 6000 x 0.9999056234 + 3900 x 0.42578680777
    // = 7660.0023, to the plot value 7660.
    EXPECT_EQ(FlintecAxle(true, curve, &readings), 7660);
    // A short axle (7000, 100, 0; mean 2366.67): 7000 x 0.42578680777 + 2466.67 x 0.24090088823
    // + 2366.67 x 0.04362917499 + 4733.33 x 0.00252934459 = 3689.96. Smoothing lowers it but
    // never turns it into zero.
    EXPECT_EQ(FlintecAxle(true, {7000}, &readings), 3690);
    EXPECT_EQ(readings, (QList<double>{7000, 100, 0}));
}

TEST(WeighingEngine, FlintecFinishDuringAnAxleDoesNothingAndSamplesCarryTheirTime)
{
    TStation st(IndicatorModel::FlintecLDU781);
    st.Open();
    st.Feed(Samples({100, 800}));
    ASSERT_NE(st.Engine->CurrentAxis(), nullptr);
    EXPECT_TRUE(st.Engine->InProgress());
    EXPECT_EQ(st.Engine->View().CountdownText, "---");
    st.Engine->FinishWeighting();
    st.Engine->DoWeighting();
    EXPECT_EQ(st.Commit.Calls, 0);
    st.Time.Advance(200);
    st.Feed(Samples({3000}));
    EXPECT_EQ(st.Engine->View().MassText2, "3000");
    st.Time.Advance(200);
    st.Feed(Samples({200}));
    EXPECT_EQ(st.Engine->CurrentAxis(), nullptr);
    ASSERT_EQ(st.AxleCount(), 1u);
    const auto& details = st.Weighing().Axles()[0]->Details();
    ASSERT_EQ(details.size(), 4u); // 100 and 800 of the start piece, 3000, 200
    EXPECT_EQ(details[2]->MeasureTime().msecsTo(details[3]->MeasureTime()), 200);
    EXPECT_EQ(st.Weighing().Axles()[0]->ValueReal(), 3000);
    st.Time.Advance(3000);
    EXPECT_EQ(st.Commit.Calls, 1);
}

TEST(WeighingEngine, FlintecAxleLongerThanTheLimitIsAbandoned)
{
    // MaxAxisMeasureTime is in seconds, like its label.
    TStation st(IndicatorModel::FlintecLDU781, [](TCustomScale& s) { s.SetMaxAxisMeasureTime(2); });
    st.Open();
    st.Feed(Samples({1000, 2000})); // first axle ends normally
    st.Feed(Samples({100}));
    ASSERT_EQ(st.AxleCount(), 1u);
    st.Feed(Samples({1000}));
    st.Time.Advance(2000);
    st.Feed(Samples({1500})); // exactly at the limit: still measured
    ASSERT_NE(st.Engine->CurrentAxis(), nullptr);
    st.Time.Advance(1);
    st.Feed(Samples({1500}));
    EXPECT_EQ(st.Engine->CurrentAxis(), nullptr);
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::TimeExceeded());
    st.Feed(Samples({100})); // the end of the abandoned axle adds nothing
    st.Time.Advance(5000);
    EXPECT_EQ(st.AxleCount(), 0u);
    EXPECT_EQ(st.Commit.Calls, 0);
}

// The link keeps its own retry timing; the display does not wait for it to give up.
TEST(WeighingEngine, ShownWeightStopsBeingCurrentOnceAnAnswerIsOverdue)
{
    TStation st(IndicatorModel::RhewaEPD1);
    st.Open();
    st.Time.Advance(300); // the first request
    st.Feed(RhewaEPD1("1234"));
    ASSERT_EQ(st.Engine->View().MassText, "1234");
    ASSERT_NE(st.Engine->View().Mass, TMassState::NoCommunication);
    const qint64 answered = st.Time.MonotonicMs();

    st.Time.AdvanceTo(answered + TWeighingEngine::ReadingOverdueMs - 1);
    EXPECT_EQ(st.Engine->View().MassText, "1234");
    st.Time.AdvanceTo(answered + TWeighingEngine::ReadingOverdueMs);
    EXPECT_EQ(st.Engine->View().MassText, "---");
    EXPECT_EQ(st.Engine->View().Mass, TMassState::NoCommunication);
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::NoTransmission());
    EXPECT_TRUE(st.Engine->View().InfoIsError);
    EXPECT_EQ(st.Engine->Transmission()->WeightGross, 1234) << "the link itself has not given up yet";

    // The answer to a retry makes the reading current again.
    st.Feed(RhewaEPD1("1250"));
    EXPECT_EQ(st.Engine->View().MassText, "1250");
    EXPECT_NE(st.Engine->View().Mass, TMassState::NoCommunication);
    EXPECT_NE(st.Engine->View().InfoText, StationTexts::NoTransmission());
}

// A refused or empty command says why on the information line, and the reason stays there
// (readings do not wipe it) until the operator's next step.
TEST(WeighingEngine, RefusedCommandsSayWhyUntilTheOperatorsNextStep)
{
    TStation st(IndicatorModel::RhewaEPD1, [](TCustomScale& s) {
        s.SetAutoStartWeighing(false);
        s.SetWeighSingleDoubleIsEnabled(true);
        s.SetWeighManualAxisIsEnabled(true);
    });
    st.Open(TypeWithVehicle);
    st.Engine->WeightTypeVehicle();
    QSignalSpy focus(st.Engine.get(), &TWeighingEngine::FocusVehicleNumber);
    st.Engine->ManualStart();
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::VehicleNumberMissing());
    EXPECT_TRUE(st.Engine->View().InfoIsError);
    EXPECT_EQ(focus.size(), 1);
    st.Time.Advance(300);
    st.Feed(RhewaEPD1("0"));
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::VehicleNumberMissing()) << "a reading is no answer";

    auto& vehicle = *st.Engine->Scale().ListAttributeValues().front();
    vehicle.WriteProperty(QStringLiteral("AttrValue"), QStringLiteral("KR 1"));
    vehicle.OnChangeProperty(QStringLiteral("AttrValue"));
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::DoubleFirst());
    st.Engine->ManualStart();
    ASSERT_TRUE(st.Engine->InProgress());

    // Ended without an axle: back to waiting, nothing stored, and said so.
    QSignalSpy messages(st.Engine.get(), &TWeighingEngine::StatusMessage);
    st.Engine->FinishWeighting();
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_EQ(st.Commit.Calls, 0);
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::NoAxleEnded());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toInt(), int(skError));
    EXPECT_EQ(messages[0][2].toString(), StationTexts::NoAxleWeighing());
    st.Engine->WeightTypeAxis();
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::AxleKind(0));

    // An error of the last weighing never stays on the line of the next one.
    st.Engine->FinishWeighting();
    st.Engine->ManualStart();
    ASSERT_TRUE(st.Engine->InProgress());
    EXPECT_FALSE(st.Engine->View().InfoIsError);
}

// ---- DFWKR channels -----------------------------------------------------------------------

TEST(WeighingEngine, ChannelsMirrorTheIndicatorAndTheOperatorEndsTheCycle)
{
    TStation st(IndicatorModel::DiniDFWKR, [](TCustomScale& s) {
        s.SetWeighAxisWheelCanal(TScale::ekChannels);
        s.SetAutoStartWeighing(false);
    });
    st.Open();
    EXPECT_EQ(st.Engine->View().Display, TDisplayPage::ManualStart);
    EXPECT_EQ(st.Engine->View().AxisListTitle, StationTexts::ChannelList());
    auto answer = [&](const QByteArray& frame) {
        st.Time.Advance(300); // the poll
        st.Feed(frame);
    };
    answer(DiniDFWKR({{"ST", "1500"}, {"US", "1600"}, {"OL", "0"}}));
    ASSERT_EQ(st.AxleCount(), 3u);
    EXPECT_FALSE(st.Engine->InProgress()); // channels never start a cycle
    EXPECT_EQ(st.Weighing().Axles()[1]->ChannelStatus(), -2);
    EXPECT_EQ(st.Weighing().Axles()[2]->ChannelStatus(), -1);
    EXPECT_EQ(st.Weighing().Axles()[0]->Caption().trimmed(), StationTexts::ChannelCaption());
    EXPECT_EQ(st.Engine->View().MassText, "3100") << "the channels' total shows before the start";
    EXPECT_EQ(st.Engine->View().Mass, TMassState::OutOfRange) << "a channel is over its range";
    st.Engine->ManualStart();
    ASSERT_TRUE(st.Engine->InProgress());
    answer(DiniDFWKR({{"ST", "1510"}, {"ST", "1610"}, {"ST", "1700"}}));
    EXPECT_EQ(st.Weighing().ValueGross(), 4820);
    EXPECT_EQ(st.Engine->View().Mass, TMassState::Stable);
    EXPECT_EQ(st.Engine->View().MassText2, "4820");
    EXPECT_EQ(st.Weighing().Axles()[0]->Details().size(), 1u); // replaced, not appended
    for (int i = 0; i < 30; ++i)
        answer(DiniDFWKR({{"ST", "1510"}, {"ST", "1610"}, {"ST", "1700"}}));
    EXPECT_EQ(st.Commit.Calls, 0);
    st.Engine->FinishWeighting();
    ASSERT_EQ(st.Commit.Stored.size(), 1u);
    EXPECT_EQ(st.Commit.Stored[0].Axles, (std::vector<double>{1510, 1610, 1700}));
    EXPECT_EQ(st.Commit.Stored[0].Numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(st.Engine->Armed());

    // Set to start automatically, a channel scale still offers the start button: it has no
    // other way to begin.
    TStation automatic(IndicatorModel::DiniDFWKR, [](TCustomScale& s) { s.SetAutoStartWeighing(true); });
    EXPECT_EQ(automatic.Engine->View().Display, TDisplayPage::ManualStart);
    EXPECT_TRUE(automatic.Engine->View().Actions.ManualStart);
    // A channel still moving keeps the display unstable.
    automatic.Open();
    automatic.Time.Advance(300);
    automatic.Feed(DiniDFWKR({{"ST", "1500"}, {"US", "1600"}}));
    EXPECT_EQ(automatic.Engine->View().MassText, "3100");
    EXPECT_EQ(automatic.Engine->View().Mass, TMassState::Unstable);
}

// ---- Store-less mode, test scale, double weighing ---------------------------------------

TEST(WeighingEngine, StoreLessModeRunsTheCycleWithoutStoring)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetSwitchModeEnabled(true); });
    st.Open();
    EXPECT_TRUE(st.Engine->View().ModeVisible);
    st.Engine->SwitchMode();
    EXPECT_TRUE(st.Engine->SavingDisabled());
    EXPECT_EQ(st.Engine->View().ModeCaption, StationTexts::SavingDisabled());
    EXPECT_FALSE(st.Engine->View().ModeDown);
    EXPECT_TRUE(st.Engine->View().SavingDisabled);
    QSignalSpy saved(st.Engine.get(), &TWeighingEngine::WeighingSaved);
    QSignalSpy messages(st.Engine.get(), &TWeighingEngine::StatusMessage);
    st.Feed(Dini3590E("1", "4000"));
    EXPECT_FALSE(st.Engine->View().Actions.SwitchMode); // not during a cycle
    st.Time.Advance(3000);
    EXPECT_EQ(st.Commit.Calls, 0);
    EXPECT_EQ(saved.size(), 0);
    // No success, but never silence: the end of the weighing says it was not stored.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toInt(), int(skInformation2));
    EXPECT_EQ(messages[0][1].toString(),
              StationTexts::NotStored() + QStringLiteral(" - ") +
                  StationTexts::Result(StationTexts::AxleKind(0), QStringLiteral("4000 kg"),
                                       QStringLiteral("0 kg"), QStringLiteral("4000 kg")));
    EXPECT_FALSE(st.Engine->InProgress());
    EXPECT_EQ(st.AxleCount(), 0u);
    st.Engine->SwitchMode();
    EXPECT_FALSE(st.Engine->SavingDisabled());
    EXPECT_FALSE(st.Engine->View().SavingDisabled);
    st.Feed(Dini3590E("1", "4000"));
    st.Time.Advance(3000);
    EXPECT_EQ(st.Commit.Calls, 1);
    EXPECT_EQ(saved.size(), 1);
}

TEST(WeighingEngine, TestScaleTakesTypedAxlesWithoutALink)
{
    TStation st(
        IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetWeighManualAxisIsEnabled(true); },
        TScale::TestScaleId);
    st.Open();
    EXPECT_EQ(st.LinksMade, 0);
    EXPECT_EQ(st.Engine->Transmission(), nullptr);
    EXPECT_EQ(st.Engine->View().Display, TDisplayPage::TestScale);
    EXPECT_FALSE(st.Engine->View().Actions.ManualAxis);
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::AxleKind(0) + StationTexts::TestSuffix());

    TStation plain(IndicatorModel::Dini3590E);
    plain.Open();
    EXPECT_FALSE(plain.Engine->View().Actions.TestAddAxis);
    plain.Engine->TestAddAxis(100);
    EXPECT_EQ(plain.AxleCount(), 0u);

    TStation manual(
        IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetAutoStartWeighing(false); },
        TScale::TestScaleId);
    manual.Open();
    manual.Engine->TestAddAxis(1200); // not started: ignored
    EXPECT_EQ(manual.AxleCount(), 0u);
    manual.Engine->TestStart();
    EXPECT_EQ(manual.Engine->View().Page, TStationPage::InProgress);
    // Started, the test can also be ended before an axle was added.
    EXPECT_TRUE(manual.Engine->View().Actions.FinishWeighting);
    manual.Engine->FinishWeighting();
    EXPECT_EQ(manual.Engine->View().Page, TStationPage::BeforeWeighing);
    EXPECT_EQ(manual.Engine->View().InfoText, StationTexts::NoAxleEnded());
    manual.Engine->TestStart();
    manual.Engine->TestAddAxis(1200);
    manual.Engine->TestAddAxis(800);
    EXPECT_EQ(manual.AxleCount(), 2u);
    manual.Time.Advance(3000);
    ASSERT_EQ(manual.Commit.Stored.size(), 1u);
    EXPECT_EQ(manual.Commit.Stored[0].Gross, 2000);
    EXPECT_FALSE(manual.Engine->Armed()); // manual start again for the next one
}

TEST(WeighingEngine, SecondPassOfADoubleWeighing)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetWeighSingleDoubleIsEnabled(true); });
    st.Open(TypeWithVehicle);
    st.Engine->WeightTypeVehicle();
    ASSERT_EQ(st.Weighing().WeightingKind(), wkDouble);
    // A first pass needs the vehicle number: said before anything is weighed, until it is typed.
    EXPECT_EQ(st.Engine->View().InfoText,
              StationTexts::DoubleFirst() + QStringLiteral(" - ") + StationTexts::VehicleNumberMissing());
    EXPECT_TRUE(st.Engine->View().InfoIsError);
    auto& vehicle = *st.Engine->Scale().ListAttributeValues().front();
    vehicle.WriteProperty(QStringLiteral("AttrValue"), QStringLiteral("WX 7"));
    vehicle.OnChangeProperty(QStringLiteral("AttrValue")); // as an edited control reports it
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::DoubleFirst());
    EXPECT_FALSE(st.Engine->View().InfoIsError);

    QSignalSpy messages(st.Engine.get(), &TWeighingEngine::StatusMessage);
    st.Engine->LoadFirstWeighing(77, QStringLiteral("WX 123"));
    ASSERT_TRUE(st.Weighing().IsAwaitingSecond());
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::DoubleSecond(QStringLiteral("WX 123")));
    EXPECT_FALSE(st.Engine->View().WeightTypeChoiceEnabled);
    EXPECT_FALSE(st.Engine->View().Actions.WeightTypeAxis);
    EXPECT_EQ(st.Engine->Scale().CarNbr(), QStringLiteral("WX 123"));
    EXPECT_EQ(st.Engine->Scale().ListAttributeValues().front()->Id(), 900); // the first pass's own value

    st.Feed(Dini3590E("1", "3000") + Dini3590E("2", "4000"));
    st.Time.Advance(3000);
    ASSERT_EQ(st.Commit.Stored.size(), 1u);
    const TStored& s = st.Commit.Stored[0];
    EXPECT_EQ(s.Id, 77);
    EXPECT_EQ(s.Passes, (std::vector<int>{2, 2}));
    EXPECT_EQ(s.Gross, 7000);
    EXPECT_EQ(s.Tare, 7000); // the second pass's sum; the database pairs it with the first
    // The operator is told the pair: the first pass's gross, this tare and their difference.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][1].toString(),
              StationTexts::WeightingOk() + QStringLiteral(" - ") +
                  StationTexts::Result(StationTexts::DoubleSecond(QStringLiteral("WX 123")),
                                       QStringLiteral("9000 kg"), QStringLiteral("7000 kg"),
                                       QStringLiteral("2000 kg")));
    // The next vehicle is a new first pass, of whichever type the operator chooses.
    EXPECT_EQ(st.Weighing().Id(), 0);
    EXPECT_FALSE(st.Weighing().IsAwaitingSecond());
    EXPECT_TRUE(st.Engine->View().WeightTypeChoiceEnabled);

    // The next vehicle starts a first pass.
    st.Feed(Dini3590E("1", "3000"));
    st.Time.Advance(3000);
    ASSERT_EQ(st.Commit.Stored.size(), 2u);
    EXPECT_EQ(st.Commit.Stored[1].Passes, (std::vector<int>{1}));
}

TEST(WeighingEngine, PickedWeighingThatIsNotAwaitingItsSecondIsOnlyATemplate)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) { s.SetWeighSingleDoubleIsEnabled(true); });
    st.Open(TypeWithoutVehicle);
    st.Source.StoredKind = wkSingle;
    st.Engine->LoadFirstWeighing(55, QStringLiteral("WX 9"));
    EXPECT_EQ(st.Weighing().Id(), 0);
    EXPECT_EQ(st.Weighing().IdAuthor(), 0);
    EXPECT_FALSE(st.Weighing().CreationDate().isValid());
    EXPECT_EQ(st.Weighing().IdWeightingType(), TypeWithVehicle);
    EXPECT_EQ(st.Engine->Scale().CarNbr(), QStringLiteral("WX 123"));
    // The template's values are stored again as the new weighing's own.
    EXPECT_EQ(st.Engine->Scale().ListAttributeValues().front()->Id(), 0);
    EXPECT_TRUE(st.Engine->Scale().ListAttributeValues().front()->IsModified());
    EXPECT_TRUE(st.Engine->View().WeightTypeChoiceEnabled);

    // Nothing could be read: the picked id never stays on the weighing.
    st.Source.Stored = false;
    st.Engine->LoadFirstWeighing(56, QStringLiteral("WX 10"));
    EXPECT_EQ(st.Weighing().Id(), 0);
    EXPECT_EQ(st.Weighing().IdWeightingType(), TypeWithVehicle);
}

// Editors are bound to the attribute values: every command that replaces the values says so while
// the old ones still exist, so the editors can let go of them first.
TEST(WeighingEngine, AttributeValuesAreAnnouncedBeforeTheyAreReplaced)
{
    const std::vector<std::pair<const char*, std::function<void(TStation&)>>> commands{
        {"type chosen", [](TStation& st) { st.Engine->SetWeightingType(TypeWithVehicle); }},
        {"first pass loaded", [](TStation& st) { st.Engine->LoadFirstWeighing(77, QStringLiteral("WX 1")); }},
        {"nothing loaded",
         [](TStation& st) {
             st.Source.Stored = false;
             st.Engine->LoadFirstWeighing(78, QStringLiteral("WX 2"));
         }},
    };
    for (const auto& [name, command] : commands) {
        TStation st(IndicatorModel::Dini3590E,
                    [](TCustomScale& s) { s.SetWeighSingleDoubleIsEnabled(true); });
        st.Open(TypeWithVehicle);
        auto& values = st.Engine->Scale().ListAttributeValues();
        ASSERT_FALSE(values.empty());
        const TWeightingAttribTypeValue* before = values.front().get();
        std::vector<std::string> events;
        QObject::connect(st.Engine.get(), &TWeighingEngine::AttributesAboutToBeReplaced, [&] {
            events.push_back(!values.empty() && values.front().get() == before ? "about to" : "too late");
        });
        QObject::connect(st.Engine.get(), &TWeighingEngine::AttributesRebuilt,
                         [&] { events.push_back("rebuilt"); });
        command(st);
        EXPECT_EQ(events, (std::vector<std::string>{"about to", "rebuilt"})) << name;
    }
}

TEST(WeighingEngine, PortThatDoesNotOpenIsReportedAndTheStationStaysUsable)
{
    TStation st(IndicatorModel::RhewaEPD1);
    st.PortFails = true;
    QSignalSpy messages(st.Engine.get(), &TWeighingEngine::StatusMessage);
    st.Open();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][1].toString(), StationTexts::PortError());
    EXPECT_EQ(messages[0][2].toString(), StationTexts::PortOpenError(QStringLiteral("/dev/fake0")));
    EXPECT_EQ(st.Engine->View().InfoText, StationTexts::NoTransmission());
    EXPECT_TRUE(st.Engine->View().Actions.Searcher);
}

TEST(WeighingEngine, AfterAStoredWeighingValuesAreClearedOnlyWhenTheScaleSaysSo)
{
    for (const bool clearAfter : {false, true}) {
        TStation st(IndicatorModel::Dini3590E, [clearAfter](TCustomScale& s) {
            s.SetWeighSingleDoubleIsEnabled(true);
            s.SetClearValuesAfterWeight(clearAfter);
        });
        st.Open(TypeWithVehicle);
        st.Engine->WeightTypeVehicle();
        st.Engine->SetTare(700);
        ASSERT_EQ(st.Weighing().WeightingKind(), wkSingle);
        st.Engine->Scale().ListAttributeValues().front()->SetAttrValue(QStringLiteral("WX 5"));
        QSignalSpy reset(st.Engine.get(), &TWeighingEngine::AttributesReset);
        st.Feed(Dini3590E("1", "5000"));
        st.Time.Advance(3000);
        ASSERT_EQ(st.Commit.Stored.size(), 1u);
        EXPECT_EQ(st.Commit.Stored[0].Net, 4300);
        ASSERT_EQ(reset.size(), 1);
        EXPECT_EQ(reset[0][0].toBool(), clearAfter);
        EXPECT_EQ(st.Engine->Scale().CarNbr(), clearAfter ? QString() : QStringLiteral("WX 5"));
        // A kept value is the next weighing's own: no id of the stored one, written again.
        const auto& value = *st.Engine->Scale().ListAttributeValues().front();
        EXPECT_EQ(value.Id(), 0);
        EXPECT_EQ(value.IsModified(), !clearAfter);
        EXPECT_EQ(st.Engine->Tare(), clearAfter ? 0 : 700);
        EXPECT_EQ(st.Weighing().WeightingKind(), clearAfter ? wkDouble : wkSingle);
    }
}

TEST(WeighingEngine, OnlyASerialConnectionOfAKnownModelGetsALink)
{
    TStation tcp(IndicatorModel::RhewaEPD1, [](TCustomScale& s) { s.SetIdMeasurerConnection(2); });
    tcp.Open();
    EXPECT_EQ(tcp.LinksMade, 0);
    EXPECT_EQ(tcp.Engine->View().InfoText, StationTexts::NoTransmission());
    TStation unknown(99);
    unknown.Open();
    EXPECT_EQ(unknown.LinksMade, 1);
    EXPECT_EQ(unknown.Engine->Transmission(), nullptr);
}

TEST(WeighingEngine, CamerasAreAskedAtTheFirstAxleAndAtTheCommit)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) {
        s.SetCameraHandlingEnabled(true);
        s.SetCameraSavePictures(true);
        s.SetCameraOnlyOnePhoto(true);
    });
    TCountingCamera camera;
    st.Engine->SetCamera(&camera);
    st.Open();
    st.Feed(Dini3590E("1", "3000") + Dini3590E("2", "4000"));
    EXPECT_EQ(camera.Axles, (std::vector<int>{1}));
    st.Time.Advance(3000);
    EXPECT_EQ(camera.Axles, (std::vector<int>{1, 2})); // the commit's set goes to the last axle
}
} // namespace

TEST(WeighingEngine, NewScaleSettingsWaitForTheWeighingInProgressAndReopenTheLink)
{
    TStation st(IndicatorModel::Dini3590E);
    st.Open();
    ASSERT_EQ(st.LinksMade, 1);
    st.Feed(Dini3590E("1", "4020"));
    ASSERT_TRUE(st.Engine->HasWeighingInProgress());

    TScale changed;
    changed.CopyFrom(st.Engine->Scale());
    changed.SetName(QStringLiteral("Waga 2"));
    changed.SetIdMeasurer(IndicatorModel::FlintecLDU781);
    changed.SetPortCom(QStringLiteral("/dev/fake1"));
    changed.SetMaxAxisInterval(0);
    st.Engine->UpdateScale(changed);
    // The weighing goes on as it began: same link, same countdown.
    EXPECT_TRUE(st.Engine->HasPendingScale());
    EXPECT_EQ(st.LinksMade, 1);
    st.Feed(Dini3590E("2", "6010"));
    EXPECT_EQ(st.AxleCount(), 2u);
    EXPECT_EQ(st.Engine->View().Caption, StationTexts::InProgressCaption(QStringLiteral("Waga")));
    st.Time.Advance(3000);
    ASSERT_EQ(st.Commit.Calls, 1);
    EXPECT_EQ(st.Commit.Stored[0].Axles, (std::vector<double>{4020, 6010}));

    // Stored: the new settings are taken, the link reopened for the new model and port.
    EXPECT_FALSE(st.Engine->HasPendingScale());
    EXPECT_EQ(st.LinkModels, (std::vector<int>{IndicatorModel::Dini3590E, IndicatorModel::FlintecLDU781}));
    EXPECT_EQ(st.Engine->Scale().PortCom(), QStringLiteral("/dev/fake1"));
    EXPECT_EQ(st.Engine->Scale().Id(), 7);
    EXPECT_EQ(st.Engine->View().Caption, QStringLiteral("Waga 2"));
    EXPECT_FALSE(st.Engine->View().CountdownVisible);

    // An idle station takes them at once.
    changed.SetIdMeasurer(IndicatorModel::Dini3590E);
    st.Engine->UpdateScale(changed);
    EXPECT_FALSE(st.Engine->HasPendingScale());
    EXPECT_EQ(st.LinksMade, 3);
    st.Feed(Dini3590E("1", "5000"));
    EXPECT_EQ(st.AxleCount(), 1u) << "the new link delivers axles";

    // A closed station's settings change without opening its link.
    st.Engine->ClearAxles();
    st.Engine->DisconnectTransmission();
    st.Engine->UpdateScale(changed);
    EXPECT_EQ(st.LinksMade, 3);
}

TEST(WeighingEngine, TheCommitPhotographsTheLastAxleOnlyWhenItHasNoPhotoYet)
{
    TStation st(IndicatorModel::Dini3590E, [](TCustomScale& s) {
        s.SetCameraHandlingEnabled(true);
        s.SetCameraSavePictures(true);
    });
    TCountingCamera camera;
    camera.AttachPhotos = true;
    st.Engine->SetCamera(&camera);
    st.Open();
    st.Feed(Dini3590E("1", "3000") + Dini3590E("2", "4000"));
    EXPECT_EQ(camera.Axles, (std::vector<int>{1, 2}));
    st.Time.Advance(3000);
    ASSERT_EQ(st.Commit.Calls, 1);
    EXPECT_EQ(camera.Axles, (std::vector<int>{1, 2})) << "no second set for the last axle";
}
