// End to end: indicator-sim on pseudo-terminals, the weighing engine with the program's clock,
// timers and drivers, the real commit into a real database. Every stored weighing is read back
// through the weighings list and compared value by value with what the station had measured.
#include "IndicatorSimProcess.h"
#include "StationDb.h"
#include "TestDatabase.h"
#include "catalogues/uAttributeValue.h"
#include "helpers/uHelpFunctions.h"
#include "records/cServiceWeightingList.h"
#include "scalelink/uIndicatorDrivers.h"
#include "station/cManagerCustomScale.h"
#include "station/uWeighingEngine.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace StationDb;
namespace IM = IndicatorModel;

namespace {
// The unit id that TTestSource::UnitName maps to "kg"; every station sets its scale to this unit.
constexpr int kKg = 23;
// A second operator, added in the double-weighing test so that the second pass has a different
// author from the first.
constexpr int kOperator = 301;
// Timeout for each QTest::qWaitFor in TStation. The wait processes Qt events, so the engine's
// timers and link signals run while the test waits.
constexpr int kWaitMs = 8000;

// Creates the single QCoreApplication on the first call and returns it afterwards. argc and argv
// are static because QCoreApplication keeps references to them for its whole lifetime.
QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "test_weighing_e2e";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// ---- What is stored, read back ---------------------------------------------------------------

struct TStoredReading {
    // Reading value as stored, after rounding to the scale's accuracy.
    double Value = 0;
    QDateTime Time;
    // Position of the reading within its axle; ReadBack sorts the readings by this index.
    int Index = 0;
};
struct TStoredAxle {
    int Number = 0;
    // 1 for the first pass of a weighing, 2 for the second pass of a double weighing.
    int Pass = 0;
    double Value = 0;
    std::vector<TStoredReading> Readings;
};
struct TStoredWeighing {
    bool Found = false;
    // IdAuthor2 stays 0 until a second pass is stored by some operator.
    int IdScale = 0, IdType = 0, IdUnit = 0, Kind = 0, IdAuthor = 0, IdAuthor2 = 0;
    bool IsDeleted = false;
    QDateTime Created, Created2;
    QString Ident;
    double Real = 0, Gross = 0, Tare = 0, Net = 0;
    std::vector<TStoredAxle> Axles; // by pass, then number
    std::map<int, QVariant> Values; // by attribute type
};

// Reads one stored weighing as the weighings list shows it: its row of the list, its axles and
// attribute values, and each axle's readings as the station loads them.
TStoredWeighing ReadBack(TConnectionFb& connection, int id)
{
    // Found stays false if the id is not in the list; ExpectStoredAsMeasured asserts on it first.
    TStoredWeighing w;
    const TServiceWeightingList list([&connection] { return &connection; });
    std::vector<TWeightingListRow> rows;
    // No filters are passed, so the whole list is read and the row is then found by id.
    EXPECT_TRUE(list.ReadList({}, {}, rows));
    const auto row =
        std::find_if(rows.begin(), rows.end(), [id](const TWeightingListRow& r) { return r.Id == id; });
    if (row == rows.end())
        return w;
    w.Found = true;
    w.IdScale = row->IdScale;
    w.IdType = row->IdWeightingType;
    w.IdUnit = row->IdUnit;
    w.Kind = row->WeightingKind;
    w.IdAuthor = row->IdAuthor;
    w.IdAuthor2 = row->IdAuthor2;
    w.IsDeleted = row->IsDeleted;
    w.Created = row->CreationDate;
    w.Created2 = row->CreationDate2;
    w.Ident = row->Name;
    w.Real = row->ValueReal;
    w.Gross = row->ValueGross;
    w.Tare = row->ValueTare;
    w.Net = row->ValueNet;

    TItemList<TItemWeightAxis> axles;
    EXPECT_TRUE(list.LoadAxles(id, axles));
    // Readings are loaded through the same service the station uses to load a stored weighing,
    // running as kAdmin.
    const TServiceCustomScale loads({[&connection] { return &connection; }, [] { return kAdmin; }});
    for (const auto& a : axles) {
        TStoredAxle axle{a->AxisNumber(), a->WeighingNumber(), a->ValueReal(), {}};
        TItemList<TItemWeightAxisDetail> details;
        EXPECT_TRUE(loads.LoadAxisDetails(a->Id(), false, details));
        for (const auto& d : details)
            axle.Readings.push_back({d->ValueReal(), d->MeasureTime(), d->ItemIndex()});
        // Readings are sorted by ItemIndex so that they can be compared position by position with
        // the measured details.
        std::sort(axle.Readings.begin(), axle.Readings.end(),
                  [](const TStoredReading& x, const TStoredReading& y) { return x.Index < y.Index; });
        w.Axles.push_back(std::move(axle));
    }
    // Sorting by (pass, number) puts both passes of a double weighing in order, so Axles[1] is the
    // second axle of pass 1 when pass 1 has two axles.
    std::sort(w.Axles.begin(), w.Axles.end(), [](const TStoredAxle& x, const TStoredAxle& y) {
        return std::pair(x.Pass, x.Number) < std::pair(y.Pass, y.Number);
    });
    TItemList<TWeightingAttribTypeValue> values;
    EXPECT_TRUE(list.LoadAttributeValues(id, values));
    // Keyed by attribute type, so the comparison does not depend on the order in which values come
    // back.
    for (const auto& v : values)
        w.Values[v->IdAttributeType()] = v->AttrValue();
    return w;
}

// ---- The catalogue and the station's collaborators -------------------------------------------

struct TAttributeDef {
    int IdAttributeType = 0;
    // The data-type id passed as ID_DICT_DATA_TYPE; ExpectStoredAsMeasured handles 16 specially.
    int DataType = 0;
    QString Name;
};

// A weighing type with the vehicle number and attributes of several data types.
struct TCatalogue {
    int IdWeightingType = 0;
    int IdCargo = 0; // a dictionary entry
    std::vector<TAttributeDef> Attributes;

    explicit TCatalogue(TConnectionFb& c)
    {
        // Each row is inserted and committed in its own transaction. This makes the ids usable by
        // the rows that follow, and the failure message names the procedure that returned no id.
        auto insert = [&](const QByteArray& procedure, const QList<QPair<QByteArray, QVariant>>& params) {
            TFbTransaction t(c);
            const int id = InsertRow(t, procedure, params);
            EXPECT_GT(id, 0) << procedure.constData();
            t.Commit();
            return id;
        };
        const int dictionary =
            insert("DICTIONARY_INSERT_UPDATE", {{"NAME", "Cargo"}, {"IS_ACTIVE", 1}, {"IS_DELETED", 0}});
        IdCargo =
            insert("DICTIONARY_ITEM_INSERT_UPDATE",
                   {{"NAME", "Gravel"}, {"ID_DICTIONARY", dictionary}, {"IS_ACTIVE", 1}, {"IS_DELETED", 0}});
        IdWeightingType =
            insert("WEIGHT_TYPES_INSERT_UPDATE", {{"NAME", "Delivery"}, {"IS_ACTIVE", 1}, {"IS_DELETED", 0}});
        // The vehicle attribute comes first. TStation::Fill relies on this order: values[0] is the
        // vehicle, and the others follow in the order of the array below.
        Attributes.push_back({TCustomScale::VehicleNumberType, 17, QStringLiteral("Vehicle")});
        const std::pair<const char*, int> own[] = {
            {"Loads", 11}, {"Moisture", 12}, {"Sealed", 19}, {"Delivered", 13}, {"Cargo", 16}};
        // Only data type 16 gets ID_KIND, set to the Cargo dictionary, so its value is an item id
        // such as IdCargo.
        for (const auto& [name, dataType] : own) {
            const int id = insert("ATTRIBUTE_TYPE_INSERT_UPDATE",
                                  {{"NAME", name},
                                   {"ID_DICT_DATA_TYPE", dataType},
                                   {"IS_ACTIVE", 1},
                                   {"IS_DELETED", 0},
                                   {"ID_KIND", dataType == 16 ? QVariant(dictionary) : QVariant()}});
            Attributes.push_back({id, dataType, QString::fromLatin1(name)});
        }
        // Each attribute, including the vehicle, is linked to the weighing type. This is what
        // makes them the type's attributes.
        for (const TAttributeDef& a : Attributes)
            insert("WEIGHT_ATTR_TYPE_INSERT_UPDATE", {{"ID_WEIGHTING_TYPE", IdWeightingType},
                                                      {"ID_ATTRIBUTE_TYPE", a.IdAttributeType},
                                                      {"IS_DELETED", 0}});
    }
};

// What the station reads besides the link: the unit, fresh attribute values of the type, and a
// stored weighing picked in the search window.
class TTestSource : public IWeighingSource {
public:
    TTestSource(TConnectionFb& connection, const TCatalogue& catalogue)
        : m_loads({[&connection] { return &connection; }, [] { return kAdmin; }}), m_catalogue(catalogue)
    {
    }

    // Every other unit id yields an empty name.
    QString UnitName(int idUnit) override { return idUnit == kKg ? QStringLiteral("kg") : QString(); }
    // Builds a fresh, unmodified value with no value set for each catalogue attribute, in
    // catalogue order. It returns an empty list for any other type.
    void FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list) override
    {
        list.clear();
        if (idWeightingType != m_catalogue.IdWeightingType)
            return;
        for (const TAttributeDef& a : m_catalogue.Attributes) {
            auto value = std::make_unique<TWeightingAttribTypeValue>();
            value->SetName(a.Name);
            value->SetIdAttributeType(a.IdAttributeType);
            value->SetIdDictDataType(a.DataType);
            value->SetIsModified(false);
            list.push_back(std::move(value));
        }
    }
    // Picks a stored weighing through the same service the test reads with. Only the success flag
    // is passed on.
    bool LoadWeighing(TCustomScale& scale) override { return m_loads.LoadWeighting(scale, true).Success; }
    bool IsWeighingTypeOfScale(int, int) override { return true; }
    // Returning 0 leaves the type unset until TStation calls SetWeightingType.
    int DefaultWeighingType(int) override { return 0; } // each test chooses its type

private:
    TServiceCustomScale m_loads;
    const TCatalogue& m_catalogue;
};

// The manager, and a copy of each weighing as it was handed to it.
class TSnapshotCommit : public ICommitWeighing {
public:
    explicit TSnapshotCommit(TManagerCustomScale& manager) : m_manager(manager) {}
    // The copy is taken before the manager commits, so Stored holds the weighing as the station
    // measured it, whatever the commit does to scale afterwards.
    TResultRec CommitWeighing(TCustomScale& scale) override
    {
        auto copy = std::make_unique<TCustomScale>();
        copy->CopyFrom(scale);
        const TResultRec result = m_manager.CommitWeighing(scale);
        ++Calls;
        // On success the tests use Status as the stored weighing's id. Failures keep the message
        // so that tests can compare it with the service's refusal texts.
        if (result.Success)
            Stored.push_back({result.Status, std::move(copy)});
        else
            Failures.push_back(result.ErrorMessage);
        return result;
    }
    int Calls = 0;
    std::vector<std::pair<int, std::unique_ptr<TCustomScale>>> Stored;
    QStringList Failures;

private:
    TManagerCustomScale& m_manager;
};

// One weighing station: its scale (a model on indicator-sim, or the test scale), the engine and
// the real commit as the given operator.
class TStation {
public:
    // A model of 0 or less means no simulator is started; that station is driven through the
    // engine's test calls.
    TStation(TTestDatabase& db, const TCatalogue& catalogue, int model, int idScale, int idUser,
             const std::function<void(TCustomScale&)>& configure = {})
        : m_manager({{[&db] { return &db.Connection(); }, [idUser] { return idUser; }}, &Receipt}),
          Commit(m_manager), Source(db.Connection(), catalogue)
    {
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(idScale);
        scale->SetName(QStringLiteral("Station %1").arg(idScale));
        scale->SetIdUnit(kKg);
        scale->SetAccuracy(0);
        scale->SetAutoStartWeighing(true);
        // The defaults below are shared by all stations; the configure callback can override them
        // before the engine takes ownership of the scale.
        scale->SetMaxAxisInterval(1);
        scale->SetWeighSingleDoubleIsEnabled(true);
        scale->SetReceiptAutoPrint(true);
        if (model > 0) {
            Sim = std::make_unique<TIndicatorSimProcess>(model);
            QString error;
            Started = Sim->Start(error);
            EXPECT_TRUE(Started) << error.toStdString();
            scale->SetIdMeasurer(model);
            scale->SetIdMeasurerConnection(1);
            // The scale's port is the simulator's pseudo-terminal, so the engine reads the link
            // like a real indicator.
            scale->SetPortCom(Sim->LinkPath());
        } else {
            // With no simulator there is nothing to start, and tests still assert Started.
            Started = true;
        }
        if (configure)
            configure(*scale);
        TWeighingEngine::TEnvironment env;
        env.Commit = &Commit;
        env.Source = &Source;
        // Engine is declared after Commit and Source, so it is destroyed before the objects its
        // environment points to.
        Engine = std::make_unique<TWeighingEngine>(std::move(scale), std::move(env));
        // Every status detail is recorded, so that failed waits can print them and tests can look
        // for refusal messages.
        QObject::connect(Engine.get(), &TWeighingEngine::StatusMessage,
                         [this](int, const QString&, const QString& detail) { Details << detail; });
        Engine->Start();
        // The type is set after Start, and FillAttributeValues returns the catalogue's attributes
        // only for this type.
        Engine->SetWeightingType(catalogue.IdWeightingType);
    }

    // The operator fills in the weighing's attributes.
    void Fill(const QString& vehicle, const QVariantList& others)
    {
        // Precondition: others.size() is at most the number of attributes minus one, since indexes
        // are not checked. With the fixture's four values plus the cargo id, all six attributes
        // are filled.
        auto& values = Engine->Scale().ListAttributeValues();
        values[0]->SetAttrValue(vehicle);
        for (int i = 0; i < others.size(); ++i)
            values[std::size_t(i) + 1]->SetAttrValue(others[i]);
    }

    bool WaitForCommits(int calls)
    {
        // Returns false after kWaitMs if fewer commits have been attempted. Refused commits count
        // as well, since Calls rises on every call.
        return QTest::qWaitFor([&] { return Commit.Calls >= calls; }, kWaitMs);
    }
    bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }

    QCoreApplication& Application = App();
    TRecordingReceipt Receipt;

private:
    TManagerCustomScale m_manager;

public:
    TSnapshotCommit Commit;
    TTestSource Source;
    std::unique_ptr<TIndicatorSimProcess> Sim;
    bool Started = false;
    std::unique_ptr<TWeighingEngine> Engine;
    QStringList Details; // status bar details shown
};

// The stored weighing holds what the station measured: totals, every axle of the pass with every
// reading, and every attribute value.
void ExpectStoredAsMeasured(const TStoredWeighing& stored, const TCustomScale& measured, int pass)
{
    const TCustomWeighting& w = measured.WeightingItem();
    ASSERT_TRUE(stored.Found);
    EXPECT_FALSE(stored.IsDeleted);
    // For the second pass the value is compared with itself, so only the first pass checks the
    // scale id.
    EXPECT_EQ(stored.IdScale, pass == 1 ? measured.Id() : stored.IdScale);
    EXPECT_EQ(stored.IdType, w.IdWeightingType());
    EXPECT_EQ(stored.IdUnit, measured.IdUnit());
    EXPECT_EQ(stored.Kind, w.WeightingKind());
    EXPECT_EQ(stored.Ident, measured.CarNbr());
    if (pass == 1) {
        EXPECT_DOUBLE_EQ(stored.Real, w.ValueReal());
        EXPECT_DOUBLE_EQ(stored.Gross, w.ValueGross());
        EXPECT_DOUBLE_EQ(stored.Tare, w.ValueTare());
        EXPECT_DOUBLE_EQ(stored.Net, w.ValueNet());
    } else {
        // For the second pass only the tare is compared with the measured weighing; the tests
        // check gross and net separately.
        EXPECT_DOUBLE_EQ(stored.Tare, w.ValueTare()); // the second pass's sum
    }
    std::vector<const TStoredAxle*> axles;
    for (const TStoredAxle& a : stored.Axles)
        if (a.Pass == pass)
            axles.push_back(&a);
    // Only the axles of the given pass are compared, one for one with the measured axles in order.
    ASSERT_EQ(axles.size(), w.Axles().size());
    for (std::size_t i = 0; i < axles.size(); ++i) {
        SCOPED_TRACE(i);
        const TItemWeightAxis& m = *w.Axles()[i];
        EXPECT_EQ(axles[i]->Number, m.AxisNumber());
        EXPECT_DOUBLE_EQ(axles[i]->Value, m.ValueReal());
        ASSERT_EQ(axles[i]->Readings.size(), m.Details().size());
        for (std::size_t r = 0; r < m.Details().size(); ++r) {
            const TItemWeightAxisDetail& d = *m.Details()[r];
            // Measured readings are rounded with the scale's accuracy before comparing, because
            // the stored values are rounded.
            EXPECT_DOUBLE_EQ(axles[i]->Readings[r].Value,
                             THelpFunctions::RoundToAccuracy(measured.Accuracy(), d.ValueReal()));
            EXPECT_EQ(axles[i]->Readings[r].Index, d.ItemIndex());
            // Times are compared in milliseconds since the epoch, so a difference in time zone
            // representation alone does not fail the check.
            EXPECT_EQ(axles[i]->Readings[r].Time.toMSecsSinceEpoch(), d.MeasureTime().toMSecsSinceEpoch());
        }
    }
    for (const auto& value : measured.ListAttributeValues()) {
        SCOPED_TRACE(value->Name().toStdString());
        // Attributes left empty by the test are skipped; for example, Cargo is filled only in the
        // first test.
        if (AttributeValue::IsNull(value->AttrValue()))
            continue;
        const auto found = stored.Values.find(value->IdAttributeType());
        ASSERT_NE(found, stored.Values.end());
        // A dictionary value is measured as an item id, but the list returns the item's name. It
        // is checked against the catalogue's only item.
        if (value->IdDictDataType() == 16) // the list shows an entry by its name
            EXPECT_EQ(found->second.toString(), QStringLiteral("Gravel"));
        else
            EXPECT_EQ(AttributeValue::Text(value->IdDictDataType(), found->second),
                      AttributeValue::Text(value->IdDictDataType(), value->AttrValue()));
    }
}

class WeighingEndToEnd : public ::testing::Test {
protected:
    // db is declared before catalogue, so the catalogue is inserted into an open database.
    WeighingEndToEnd() : catalogue(db.Connection()) {}

    int Scale(const QString& name) { return InsertScale(db.Connection(), name); }
    int Count(const QString& sql) { return Scalar(db.Connection(), sql).toInt(); }
    std::vector<double> AxleValues(const TStoredWeighing& w, int pass)
    {
        std::vector<double> values;
        for (const TStoredAxle& a : w.Axles)
            if (a.Pass == pass)
                values.push_back(a.Value);
        return values;
    }

    TTestDatabase db;
    TCatalogue catalogue;
    // Values for Loads, Moisture, Sealed and Delivered in catalogue order; tests append the cargo
    // id when they need it.
    const QVariantList others{3, 4.25, true, QDate(2026, 12, 13)};
};

TEST_F(WeighingEndToEnd, StaticWeighingWithAKnownTareOnEpd1)
{
    // Manual axles are enabled so that the operator can take the reading instead of the engine
    // detecting an axle.
    TStation st(db, catalogue, IM::RhewaEPD1, Scale(QStringLiteral("EPD1")), kAdmin,
                [](TCustomScale& s) { s.SetWeighManualAxisIsEnabled(true); });
    ASSERT_TRUE(st.Started);
    st.Fill(QStringLiteral("KR 1001"), others + QVariantList{catalogue.IdCargo});
    // With this tare set, the test expects WeightTypeVehicle to leave a single weighing. In the
    // double-weighing test, with no tare, the same call yields wkDouble.
    st.Engine->SetTare(2340);
    st.Engine->WeightTypeVehicle();
    ASSERT_EQ(st.Engine->Weighting().WeightingKind(), wkSingle);
    st.Sim->Send(QStringLiteral("static 12340 0"));
    // Waiting until the gross arrives ensures that ManualAxis takes 12340 rather than an earlier
    // reading.
    ASSERT_TRUE(st.WaitFor([&] { return st.Engine->Transmission()->WeightGross == 12340; }));
    st.Engine->ManualAxis(); // taken at the first stable reading
    ASSERT_TRUE(st.WaitForCommits(1)) << st.Details.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(st.Commit.Stored.size(), 1u) << st.Commit.Failures.join(QLatin1Char('|')).toStdString();

    const auto& [id, measured] = st.Commit.Stored[0];
    const TStoredWeighing stored = ReadBack(db.Connection(), id);
    ExpectStoredAsMeasured(stored, *measured, 1);
    EXPECT_EQ(AxleValues(stored, 1), (std::vector<double>{12340}));
    EXPECT_DOUBLE_EQ(stored.Gross, 12340);
    EXPECT_DOUBLE_EQ(stored.Tare, 2340);
    // 12340 gross minus 2340 tare leaves 10000 net.
    EXPECT_DOUBLE_EQ(stored.Net, 10000);
    EXPECT_EQ(stored.IdAuthor, kAdmin);
    // All six attributes are stored, the cargo included.
    EXPECT_EQ(stored.Values.size(), catalogue.Attributes.size());
    EXPECT_EQ(st.Receipt.Printed, (std::vector<std::pair<int, bool>>{{id, true}}));
    EXPECT_FALSE(st.Engine->InProgress());
}

TEST_F(WeighingEndToEnd, DynamicAxleWeighingOn3590EWithTwoRecordsInOnePiece)
{
    TStation st(db, catalogue, IM::Dini3590E, Scale(QStringLiteral("3590E")), kAdmin);
    ASSERT_TRUE(st.Started);
    st.Fill(QStringLiteral("KR 2002"), others);
    // Both axle records arrive in one message; the engine must split them into two axles.
    st.Sim->Send(QStringLiteral("records 4000 6500"));
    ASSERT_TRUE(st.WaitForCommits(1)) << st.Details.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(st.Commit.Stored.size(), 1u) << st.Commit.Failures.join(QLatin1Char('|')).toStdString();

    const auto& [id, measured] = st.Commit.Stored[0];
    const TStoredWeighing stored = ReadBack(db.Connection(), id);
    ExpectStoredAsMeasured(stored, *measured, 1);
    EXPECT_EQ(AxleValues(stored, 1), (std::vector<double>{4000, 6500}));
    EXPECT_EQ(stored.Axles[1].Number, 2);
    EXPECT_EQ(stored.Kind, wkAxle);
    // 4000 + 6500 = 10500, with no tare because this is an axle weighing with no second pass.
    EXPECT_DOUBLE_EQ(stored.Gross, 10500);
    EXPECT_DOUBLE_EQ(stored.Tare, 0);
    EXPECT_DOUBLE_EQ(stored.Net, 10500);
    EXPECT_EQ(st.Receipt.Printed, (std::vector<std::pair<int, bool>>{{id, true}}));
}

TEST_F(WeighingEndToEnd, SampledAxleOnFlintecWithASpikeFilteredAndRaw)
{
    TStation st(db, catalogue, IM::FlintecLDU781, Scale(QStringLiteral("Flintec")), kAdmin,
                [](TCustomScale& s) {
                    // The axle starts at the first sample above 500 and ends below 300, so the
                    // rising curve's 750 and the falling curve's 0 bound the axle.
                    s.SetAxisStartTreshold(500);
                    s.SetAxisStopTreshold(300);
                });
    ASSERT_TRUE(st.Started);
    st.Fill(QStringLiteral("KR 3003"), others);
    // Up, a plateau of 6000 with one spike of 15000, down.
    QStringList curve;
    // 8 rising, 30 plateau and 8 falling samples make 46 in all; at least 40 must be stored.
    for (int i = 1; i <= 8; ++i)
        curve << QString::number(750 * i);
    for (int i = 0; i < 30; ++i)
        curve << (i == 15 ? QStringLiteral("15000") : QString::number(6000 + (i % 3 - 1) * 20));
    for (int i = 7; i >= 0; --i)
        curve << QString::number(750 * i);
    const QString samples = QStringLiteral("samples ") + curve.join(QLatin1Char(' '));

    // The same station weighs the same curve twice, raw first. Each pass waits for one more commit
    // than before and reads back the newest stored weighing.
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter ? "filtered" : "raw");
        const int before = st.Commit.Calls;
        st.Engine->Scale().SetDoFilteringValues(filter);
        st.Sim->Send(samples);
        ASSERT_TRUE(st.WaitForCommits(before + 1)) << st.Details.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(st.Commit.Stored.size(), std::size_t(before + 1))
            << st.Commit.Failures.join(QLatin1Char('|')).toStdString();

        const auto& [id, measured] = st.Commit.Stored.back();
        const TStoredWeighing stored = ReadBack(db.Connection(), id);
        ExpectStoredAsMeasured(stored, *measured, 1);
        ASSERT_EQ(stored.Axles.size(), 1u);
        QList<double> readings;
        for (const TStoredReading& r : stored.Axles[0].Readings)
            readings << r.Value;
        EXPECT_GE(readings.size(), 40);
        // The spike and its three neighbours on each side, as they were sent.
        const qsizetype spike = readings.indexOf(15000);
        ASSERT_GE(spike, 3);
        ASSERT_LT(spike + 3, readings.size());
        // These are the plateau samples at i = 12 to 18, with i = 15 being the spike, stored
        // unfiltered even when the axle value is filtered.
        EXPECT_EQ(readings.mid(spike - 3, 7), (QList<double>{5980, 6000, 6020, 15000, 6000, 6020, 5980}));
        // Raw, the spike is the axle. Smoothed with the filter's weights (0.42578680777 for the
        // sample, 0.24090088823, 0.04362917499 and 0.00252934459 for the neighbours one, two and
        // three away): 15000 x 0.42578680777 + 12020 x 0.24090088823 + 12020 x 0.04362917499
        // + 11960 x 0.00252934459 = 9837.10, stored as 9837.
        EXPECT_DOUBLE_EQ(stored.Axles[0].Value, filter ? 9837 : 15000);
        // A single-axle weighing has a gross equal to its only axle.
        EXPECT_DOUBLE_EQ(stored.Gross, stored.Axles[0].Value);
    }
}

TEST_F(WeighingEndToEnd, ChannelWeighingOnDfwkrStartedAndFinishedByTheOperator)
{
    const int idScale = Scale(QStringLiteral("DFWKR"));
    TStation st(db, catalogue, IM::DiniDFWKR, idScale, kAdmin, [](TCustomScale& s) {
        // Auto start is off, so channel values only update the axles until the operator starts and
        // finishes the cycle.
        s.SetAutoStartWeighing(false);
        s.SetMaxAxisInterval(0);
        s.SetWeighAxisWheelCanal(TScale::ekChannels);
    });
    ASSERT_TRUE(st.Started);
    st.Fill(QStringLiteral("KR 4004"), others);
    // The third channel value carries a prefix; its channel status is checked at the end.
    st.Sim->Send(QStringLiteral("channels 3000 4500 US:5200"));
    auto& axles = st.Engine->Weighting().Axles();
    // The axles are filled from the channels, and the wait ends once the third holds 5200.
    ASSERT_TRUE(st.WaitFor([&] { return axles.size() == 3 && axles[2]->ValueReal() == 5200; }));
    EXPECT_EQ(st.Commit.Calls, 0); // channels never start a cycle by themselves
    st.Engine->ManualStart();
    ASSERT_TRUE(st.Engine->InProgress());
    st.Engine->FinishWeighting();
    // FinishWeighting commits within the call, so the stored weighing is checked without waiting.
    ASSERT_EQ(st.Commit.Stored.size(), 1u) << st.Commit.Failures.join(QLatin1Char('|')).toStdString();

    const auto& [id, measured] = st.Commit.Stored[0];
    const TStoredWeighing stored = ReadBack(db.Connection(), id);
    ExpectStoredAsMeasured(stored, *measured, 1);
    EXPECT_EQ(AxleValues(stored, 1), (std::vector<double>{3000, 4500, 5200}));
    // 3000 + 4500 + 5200 = 12700.
    EXPECT_DOUBLE_EQ(stored.Gross, 12700);
    for (const TStoredAxle& a : stored.Axles)
        EXPECT_EQ(a.Readings.size(), 1u);
    EXPECT_EQ(measured->WeightingItem().Axles()[2]->ChannelStatus(), -2);
}

TEST_F(WeighingEndToEnd, DoubleWeighingFirstPassRefusalsAndSecondPassByAnotherOperator)
{
    AddOperator(db.Connection(), kOperator, QStringLiteral("anna"));
    InsertTestScale(db.Connection());
    const QString vehicle = QStringLiteral("WX 777");

    // First pass on the dynamic scale.
    TStation first(db, catalogue, IM::Dini3590E, Scale(QStringLiteral("Entry")), kAdmin);
    ASSERT_TRUE(first.Started);
    first.Fill(vehicle, others);
    first.Engine->WeightTypeVehicle();
    // Without a tare, WeightTypeVehicle is expected to give a double weighing, so this commit
    // stores only the first pass.
    ASSERT_EQ(first.Engine->Weighting().WeightingKind(), wkDouble);
    first.Sim->Send(QStringLiteral("records 5000 7000"));
    ASSERT_TRUE(first.WaitForCommits(1));
    ASSERT_EQ(first.Commit.Stored.size(), 1u) << first.Commit.Failures.join(QLatin1Char('|')).toStdString();
    const int idFirst = first.Commit.Stored[0].first;
    TStoredWeighing stored = ReadBack(db.Connection(), idFirst);
    ExpectStoredAsMeasured(stored, *first.Commit.Stored[0].second, 1);
    // 5000 + 7000 = 12000 becomes the first pass's gross.
    EXPECT_DOUBLE_EQ(stored.Gross, 12000);
    EXPECT_EQ(stored.IdAuthor2, 0);
    EXPECT_TRUE(first.Receipt.Printed.empty()); // a first pass gets no receipt

    // A new weighing of the same vehicle while it owes its second pass: refused, kept.
    first.Sim->Send(QStringLiteral("records 3000"));
    // The second call is the refused commit of the 3000 axle, so the wait ends even though nothing
    // is stored.
    ASSERT_TRUE(first.WaitForCommits(2));
    ASSERT_EQ(first.Commit.Failures.size(), 1);
    EXPECT_EQ(first.Commit.Failures[0], TServiceCustomScale::NewWhileAwaitingSecondText());
    EXPECT_TRUE(first.Details.contains(TServiceCustomScale::NewWhileAwaitingSecondText()));
    // After the refusal the cycle stays open with its one axle, and the table still holds a single
    // weighing.
    EXPECT_TRUE(first.Engine->InProgress());
    EXPECT_EQ(first.Engine->Weighting().Axles().size(), 1u);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from WEIGHTINGS")), 1);

    // Two stations pick the stored first pass; the test scale's operator completes it.
    TStation second(db, catalogue, 0, 2, kOperator);
    TStation late(db, catalogue, IM::Dini3590E, Scale(QStringLiteral("Exit")), kAdmin);
    ASSERT_TRUE(late.Started);
    // Both stations load the same first pass before either of them completes it.
    for (TStation* st : {&second, &late}) {
        st->Engine->LoadFirstWeighing(idFirst, vehicle);
        ASSERT_TRUE(st->Engine->Weighting().IsAwaitingSecond());
        EXPECT_EQ(st->Engine->Scale().CarNbr(), vehicle);
    }
    second.Engine->TestStart();
    second.Engine->TestAddAxis(2000);
    second.Engine->TestAddAxis(1500);
    ASSERT_TRUE(second.WaitForCommits(1));
    ASSERT_EQ(second.Commit.Stored.size(), 1u) << second.Commit.Failures.join(QLatin1Char('|')).toStdString();
    // The second pass is stored in the first pass's row, so the same id comes back.
    EXPECT_EQ(second.Commit.Stored[0].first, idFirst);
    stored = ReadBack(db.Connection(), idFirst);
    ExpectStoredAsMeasured(stored, *second.Commit.Stored[0].second, 2);
    EXPECT_EQ(AxleValues(stored, 1), (std::vector<double>{5000, 7000}));
    EXPECT_EQ(AxleValues(stored, 2), (std::vector<double>{2000, 1500}));
    EXPECT_DOUBLE_EQ(stored.Gross, 12000);
    EXPECT_DOUBLE_EQ(stored.Tare, 3500);
    // The second pass's 2000 + 1500 = 3500 becomes the tare; 12000 - 3500 leaves 8500 net.
    EXPECT_DOUBLE_EQ(stored.Net, 8500);
    EXPECT_EQ(stored.IdAuthor, kAdmin);
    // The first pass keeps its author, and the second pass records the operator who completed it.
    EXPECT_EQ(stored.IdAuthor2, kOperator);
    EXPECT_TRUE(stored.Created2.isValid());
    EXPECT_EQ(second.Receipt.Printed, (std::vector<std::pair<int, bool>>{{idFirst, true}}));

    // The other station completes the same first pass again: refused, nothing more stored.
    late.Sim->Send(QStringLiteral("records 3300"));
    // The late station's commit is attempted and refused because the weighing already has its
    // second pass.
    ASSERT_TRUE(late.WaitForCommits(1));
    ASSERT_EQ(late.Commit.Failures.size(), 1);
    EXPECT_EQ(late.Commit.Failures[0], TServiceCustomScale::SecondRefusedText(idFirst));
    EXPECT_TRUE(late.Receipt.Printed.empty());
    // Two axles per pass, 4 in total: neither refused commit added an axle.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from WEIGHT_AXES")), 4);
    const TStoredWeighing after = ReadBack(db.Connection(), idFirst);
    // The stored second pass is left as it was after the refusal.
    EXPECT_DOUBLE_EQ(after.Tare, 3500);
    EXPECT_EQ(after.IdAuthor2, kOperator);
}
} // namespace
