// Storing one weighing (6 axles of 50 readings, 8 attribute values) through the commit service,
// against its floor: the same rows written by bare inserts in one transaction. Both run on the
// same fresh embedded database; the ratio is printed at the end.
// The same commit with four cameras' photos of every axle already taken (24 JPEGs of a 640x480
// scene): kept as files on disk (the commit stores their paths) or as bytes for the database;
// their ratios to the commit without photos are printed too.
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"
#include "records/uWeighingWrites.h"
#include "station/cServiceCustomScale.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace {
// The user id written as author and editor of every row, both through the commit service's user
// callback and as parameters of the bare inserts.
constexpr int kAdmin = 1;
// The unit id stored with the weighing, given to the scale and passed as ID_UNIT in the bare
// insert.
constexpr int kKg = 23;
// Per weighing, 6 axles of 50 readings give 300 reading rows, and with photos 6 × 4 = 24 photo
// rows.
constexpr int kAxles = 6;
constexpr int kReadings = 50;
constexpr int kCameras = 4;

// The argument of BM_CommitService: 0, 1 and 2 in declaration order. This is why the ratio keys in
// main end in photos:0, photos:1 and photos:2.
enum TPhotos { noPhotos, photosOnDisk, photosInDatabase };

// An attribute value attached to every weighing. It holds the attribute type's id, the data type
// that decides which value column it goes to, and the value itself.
struct TAttribute {
    int IdAttributeType;
    int DataType;
    QVariant Value;
};

// One database for the whole run, with a scale and the attribute types of the values.
struct TBenchDb {
    TTestDatabase Db;
    int IdScale = 0;
    std::vector<TAttribute> Attributes;

    // Creates the scale and seven attribute types in one committed transaction. The first
    // attribute takes type 13 with data type 17 as it stands, without inserting a type.
    TBenchDb()
    {
        TFbTransaction t(Db.Connection());
        auto insert = [&](const QByteArray& procedure, const QList<QPair<QByteArray, QVariant>>& params) {
            return InsertRow(t, procedure, params);
        };
        // The new scale's id that InsertRow returns; MeasuredWeighing gives it to each scale so
        // every weighing references this row.
        IdScale = insert("SCALE_INSERT_UPDATE", {{"NAME", "Bench"}, {"IS_DELETED", 0}});
        Attributes.push_back({13, 17, QStringLiteral("WX 12345")});
        // Pairs of data type and value. Each pair gets a freshly inserted attribute type named
        // Bench 1, Bench 2 and so on, so Attributes ends up with eight entries.
        const std::vector<std::pair<int, QVariant>> own{{11, 42},
                                                        {12, 17.25},
                                                        {19, true},
                                                        {13, QDate(2026, 12, 13)},
                                                        {14, QDateTime(QDate(2026, 12, 13), QTime(8, 30))},
                                                        {17, "note"},
                                                        {18, "a longer remark about the load"}};
        int n = 0;
        for (const auto& [dataType, value] : own)
            Attributes.push_back(
                {insert("ATTRIBUTE_TYPE_INSERT_UPDATE", {{"NAME", QStringLiteral("Bench %1").arg(++n)},
                                                         {"ID_DICT_DATA_TYPE", dataType},
                                                         {"IS_ACTIVE", 1},
                                                         {"IS_DELETED", 0}}),
                 dataType, value});
        // Committed so that the scale and the attribute types are visible to the later
        // transactions of every benchmark.
        t.Commit();
    }
};

// Built on its first call, which comes before any timed loop, and then shared by all benchmarks.
// Rows from earlier runs therefore stay in the same database.
TBenchDb& Bench()
{
    static TBenchDb db;
    return db;
}

// A camera's photo of a platform: a lit gradient with vehicles' shapes and sensor noise, so that
// it compresses like a real picture rather than a flat one.
QByteArray CameraJpeg(int camera)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(150, 170, 190));
    sky.setColorAt(1, QColor(70, 70, 65));
    painter.fillRect(image.rect(), sky);
    // Seeded with the camera number, so each camera's picture differs from the others but is the
    // same on every run. The same generator then goes on to drive the noise below.
    QRandomGenerator random{quint32(camera)};
    for (int i = 0; i < 40; ++i)
        painter.fillRect(random.bounded(600), random.bounded(440), 20 + random.bounded(200), 10 + random.bounded(120),
                         QColor::fromRgb(random.generate() & 0xffffff));
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(13) gives 0 to 12, so all three channels of a pixel shift together by -6 to
            // +6 and are clamped to 0..255. For example, a channel at 3 with n = -6 becomes 0.
            const int n = int(random.bounded(13)) - 6;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded as JPEG at quality 80; the size of the result is what photo_kB reports.
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// The photos the capture window has taken by the commit: bytes for the database, or files in the
// day's folder for disk storage.
struct TTakenPhotos {
    // Removed together with its files when the static TTakenPhotos is destroyed at exit.
    QTemporaryDir Folder;
    std::vector<QByteArray> Jpegs;
    std::vector<QString> Files; // [axle * kCameras + camera]

    // Encodes one JPEG per camera, then writes a copy for every axle and camera pair. Disk storage
    // thus gets 24 distinct paths, while database storage reuses the four encodings.
    TTakenPhotos()
    {
        for (int c = 0; c < kCameras; ++c)
            Jpegs.push_back(CameraJpeg(c + 1));
        for (int a = 0; a < kAxles; ++a)
            for (int c = 0; c < kCameras; ++c) {
                // Gives one name per axle and camera: axle index 2 with camera 3 gives
                // 08_00_02_000_cam_3.jpg.
                QFile file(Folder.filePath(QStringLiteral("08_00_0%1_000_cam_%2.jpg").arg(a).arg(c + 1)));
                if (file.open(QIODevice::WriteOnly))
                    file.write(Jpegs[c]);
                // The path is kept even when the file could not be opened, so Files always has
                // kAxles * kCameras entries in index order.
                Files.push_back(file.fileName());
            }
    }
};

// Built on first use. JPEG encoding therefore happens in BM_CommitService's setup or in its paused
// section, never in timed code.
TTakenPhotos& Photos()
{
    static TTakenPhotos photos;
    return photos;
}

// The weighing a station hands to the commit.
std::unique_ptr<TCustomScale> MeasuredWeighing(const TBenchDb& db, TPhotos photos = noPhotos)
{
    // Camera handling, saving pictures and saving to disk together choose the storage: all off
    // without photos, and disk storage only for photosOnDisk.
    auto scale = std::make_unique<TCustomScale>();
    scale->SetId(db.IdScale);
    scale->SetCameraHandlingEnabled(photos != noPhotos);
    scale->SetCameraSavePictures(photos != noPhotos);
    scale->SetCameraHandlingEnabled(photos != noPhotos);
    scale->SetCameraSavePictures(photos != noPhotos);
    scale->SetCameraSavePictureToDisk(photos == photosOnDisk);
    scale->SetIdUnit(kKg);
    scale->SetAccuracy(0);
    for (const TAttribute& a : db.Attributes) {
        auto value = std::make_unique<TWeightingAttribTypeValue>();
        value->SetIdAttributeType(a.IdAttributeType);
        value->SetIdDictDataType(a.DataType);
        value->SetAttrValue(a.Value);
        scale->ListAttributeValues().push_back(std::move(value));
    }
    auto& w = scale->WeightingItem();
    w.SetWeightingKind(1);
    w.SetWeightingIdent(QStringLiteral("WX 12345"));
    const QDateTime start(QDate(2026, 12, 13), QTime(8, 0));
    double sum = 0;
    for (int a = 0; a < kAxles; ++a) {
        auto axle = std::make_unique<TItemWeightAxis>();
        axle->SetAxisNumber(a + 1);
        for (int r = 0; r < kReadings; ++r)
            axle->AddReading(false, start.addMSecs(a * 1000 + r * 10), 5000 + r);
        for (auto& detail : axle->Details())
            detail->SetIsModified(true);
        // The axle value is fixed at 5050 rather than derived from its readings, so the weighing
        // totals 6 × 5050 = 30300 with a net of 29300.
        axle->SetValueReal(5000 + kReadings);
        axle->SetIsModified(true);
        for (int c = 0; c < kCameras && photos != noPhotos; ++c) {
            auto photo = std::make_unique<TPhotoDB>();
            photo->SetCameraNbr(c + 1);
            // On disk, each axle and camera pair has its own file. In the database, every axle
            // stores the same four camera JPEGs, which the byte check in BM_CommitService relies
            // on.
            if (photos == photosOnDisk)
                photo->SetFilePath(Photos().Files[std::size_t(a * kCameras + c)]);
            else
                photo->SetContent(Photos().Jpegs[std::size_t(c)]);
            photo->SetIsModified(true);
            axle->Photos().push_back(std::move(photo));
        }
        sum += axle->ValueReal();
        w.Axles().push_back(std::move(axle));
    }
    w.SetValueReal(sum);
    w.SetValueGross(sum);
    w.SetValueTare(1000);
    w.SetValueNet(sum - 1000);
    w.SetIsModified(true);
    return scale;
}

// The photo rows stored so far and the bytes they hold in the database.
std::pair<qint64, qint64> StoredPhotos(TBenchDb& db)
{
    TFbTransaction t(db.Db.Connection());
    TFbQuery query(t);
    // coalesce turns the sum over no rows into 0. The check in BM_CommitService expects photos
    // kept on disk to add rows here but no bytes.
    query.Prepare(QStringLiteral("select count(*), coalesce(sum(octet_length(FILE_PHOTO)), 0) from WEIGHT_AXES_PHOTOS"));
    query.Execute();
    query.Next();
    return {query.Value(0).toLongLong(), query.Value(1).toLongLong()};
}

void BM_CommitService(benchmark::State& state)
{
    TBenchDb& db = Bench();
    // The benchmark argument, one of the TPhotos values registered below.
    const auto photos = TPhotos(state.range(0));
    if (photos != noPhotos)
        state.counters["photo_kB"] = double(Photos().Jpegs.front().size()) / 1024;
    // Counted before the run, because the shared database may already hold photo rows from an
    // earlier argument or repetition.
    const auto first = StoredPhotos(db);
    // The service gets its connection and user id through callbacks, both pointing at the shared
    // bench database and kAdmin.
    TServiceCustomScale service({[&db] { return &db.Db.Connection(); }, [] { return kAdmin; }});
    for (auto _ : state) {
        // Building the item tree is left out of the time, so only SaveWeighting is measured.
        state.PauseTiming();
        auto scale = MeasuredWeighing(db, photos);
        state.ResumeTiming();
        const TResultRec result = service.SaveWeighting(*scale, nullptr);
        // A failed save stops the loop with the service's own message, so no time is reported for
        // a broken commit.
        if (!result.Success) {
            state.SkipWithError(result.ErrorMessage.toStdString().c_str());
            break;
        }
    }
    // Every photo really went in: a commit that left them out would only look fast.
    if (photos != noPhotos) {
        const auto [rows, bytes] = StoredPhotos(db);
        // Each iteration must add kAxles × kCameras rows, so 100 iterations add 2400. Bytes grow
        // only when photos go into the database, by iterations × 6 × size for each camera's JPEG;
        // on disk the byte total must stay where it started.
        const qint64 expectedRows = first.first + qint64(state.iterations()) * kAxles * kCameras;
        qint64 expectedBytes = first.second;
        if (photos == photosInDatabase)
            for (const QByteArray& jpeg : Photos().Jpegs)
                expectedBytes += qint64(state.iterations()) * kAxles * jpeg.size();
        if (rows != expectedRows || bytes != expectedBytes)
            state.SkipWithError(QStringLiteral("the photos were not all stored: %1 rows of %2 bytes, expected %3 of %4")
                                    .arg(rows - first.first)
                                    .arg(bytes - first.second)
                                    .arg(expectedRows - first.first)
                                    .arg(expectedBytes - first.second)
                                    .toStdString()
                                    .c_str());
    }
}

// The floor: the same rows, inserted with prepared statements in one transaction, each insert
// returning its new id.
void BM_BareInserts(benchmark::State& state)
{
    TBenchDb& db = Bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto scale = MeasuredWeighing(db);
        state.ResumeTiming();
        // The same weighing the commit gets, built untimed and read through its accessors, so both
        // benchmarks write identical values.
        const TCustomWeighting& w = scale->WeightingItem();
        // One transaction per weighing, committed after the last reading.
        TFbTransaction t(db.Db.Connection());
        TFbQuery weighing(t);
        // Each statement is prepared once per iteration and reused for every row of its table.
        weighing.Prepare(QStringLiteral(
            "insert into WEIGHTINGS (ID, ID_SCALE, VALUE_REAL, VALUE_TARE, VALUE_GROSS, VALUE_NET, ID_UNIT, "
            "WEIGHTING_KIND, WEIGHTING_IDENT, IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR) "
            "values "
            "(next value for GEN_WEIGHTINGS_ID, ?, ?, ?, ?, ?, ?, ?, ?, 0, current_timestamp, ?, "
            "current_timestamp, ?) "
            "returning ID"));
        // Parameters in placeholder order: scale, the four weight values, unit, kind and ident,
        // then author and editor.
        const QVariantList wp{scale->Id(),  w.ValueReal(), w.ValueTare(),     w.ValueGross(),
                              w.ValueNet(), kKg,           w.WeightingKind(), w.WeightingIdent(),
                              kAdmin,       kAdmin};
        for (int i = 0; i < wp.size(); ++i)
            weighing.SetParam(i, wp[i]);
        weighing.Execute();
        // Next fetches the returned ID, which the attribute and axle rows need as their weighing
        // id.
        weighing.Next();
        const int idWeighting = weighing.Value(0).toInt();

        TFbQuery value(t);
        value.Prepare(QStringLiteral(
            "insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, VALUE_ID_DICT_ITEM, "
            "VALUE_ID_ELEMENT, VALUE_TEXT_500, VALUE_TEXT_100, VALUE_BOOLEAN, VALUE_DATE, VALUE_TIME, "
            "VALUE_DATETIME, VALUE_FLOAT, VALUE_INTEGER, IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, "
            "ID_EDITOR) values (next value for GEN_WEIGHT_ATTR_VALUES_ID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, 0, "
            "current_timestamp, ?, current_timestamp, ?) returning ID"));
        // Maps a data type id to the parameter index of its value column, from 2 for
        // VALUE_ID_DICT_ITEM up to 11 for VALUE_INTEGER. Data type 12 with 17.25 thus goes to
        // index 10, VALUE_FLOAT. A data type that is not listed makes at() throw
        // std::out_of_range.
        static const std::map<int, int> column{{16, 2}, {21, 3}, {18, 4}, {17, 5},  {19, 6},
                                               {13, 7}, {15, 8}, {14, 9}, {12, 10}, {11, 11}};
        for (const auto& v : scale->ListAttributeValues()) {
            // Cleared for each attribute, so that only its own value column is set and none
            // carries over from the previous attribute.
            value.ClearParams();
            value.SetParam(0, idWeighting);
            value.SetParam(1, v->IdAttributeType());
            value.SetParam(column.at(v->IdDictDataType()), v->AttrValue());
            value.SetParam(12, kAdmin);
            value.SetParam(13, kAdmin);
            value.Execute();
            value.Next();
            benchmark::DoNotOptimize(value.Value(0).toInt());
        }

        TFbQuery axle(t);
        // WEIGHTING_NUMBER is fixed at 1 and IS_DELETED at 0. The creation and edit dates come
        // from the database's current_timestamp.
        axle.Prepare(QStringLiteral("insert into WEIGHT_AXES (ID, ID_WEIGHTING, AXIS_NUMBER, "
                                    "WEIGHTING_NUMBER, VALUE_REAL, IS_DELETED, "
                                    "CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR) values (next value for "
                                    "GEN_WEIGHT_AXES_ID, ?, ?, 1, ?, "
                                    "0, current_timestamp, ?, current_timestamp, ?) returning ID"));
        TFbQuery detail(t);
        detail.Prepare(QStringLiteral(
            "insert into WEIGHT_AXES_DETAILS (ID, ID_WEIGHTING_AXES, VALUE_REAL, MEASURE_TIME, ITEM_INDEX, "
            "IS_DELETED, CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR) values (next value for "
            "GEN_WEIGHT_AXES_DETAILS_ID, ?, ?, ?, ?, 0, current_timestamp, ?, current_timestamp, ?) "
            "returning ID"));
        for (const auto& a : w.Axles()) {
            axle.SetParam(0, idWeighting);
            axle.SetParam(1, a->AxisNumber());
            axle.SetParam(2, a->ValueReal());
            axle.SetParam(3, kAdmin);
            axle.SetParam(4, kAdmin);
            axle.Execute();
            axle.Next();
            // The axle's new id is the parent of its readings, so they can only be inserted after
            // this Next.
            const int idAxle = axle.Value(0).toInt();
            for (const auto& d : a->Details()) {
                detail.SetParam(0, idAxle);
                detail.SetParam(1, d->ValueReal());
                detail.SetParam(2, d->MeasureTime());
                detail.SetParam(3, d->ItemIndex());
                detail.SetParam(4, kAdmin);
                detail.SetParam(5, kAdmin);
                detail.Execute();
                detail.Next();
                // The returned id is fetched and kept from being optimised away, so each insert's
                // returning ID is really read.
                benchmark::DoNotOptimize(detail.Value(0).toInt());
            }
        }
        // Each commit writes 1 weighing, 8 attribute values, 6 axles and 300 readings, 315 rows in
        // all.
        t.Commit();
    }
}

// Between the two: the commit's procedure calls through their gateways (readings in blocks), each
// prepared once, without any item work.
void BM_BareProcedureCalls(benchmark::State& state)
{
    TBenchDb& db = Bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto scale = MeasuredWeighing(db);
        state.ResumeTiming();
        const TCustomWeighting& w = scale->WeightingItem();
        TFbTransaction t(db.Db.Connection());
        TWriteProcedures procedures(t);
        TWeightingWrite weighing;
        weighing.IdScale = scale->Id();
        weighing.IdUser = kAdmin;
        weighing.ValueReal = w.ValueReal();
        weighing.ValueTare = w.ValueTare();
        weighing.ValueGross = w.ValueGross();
        weighing.ValueNet = w.ValueNet();
        weighing.IdUnit = kKg;
        weighing.WeightingKind = w.WeightingKind();
        weighing.WeightingIdent = w.WeightingIdent();
        weighing.IsSecond = false;
        // The weighing id returned by the procedure, used as the parent of the attribute values
        // and the axles.
        const int idWeighting = weighing.Execute(procedures).NewId();
        for (const auto& v : scale->ListAttributeValues()) {
            TWeightingAttribValueWrite value;
            value.IdWeighting = idWeighting;
            value.IdAttributeType = v->IdAttributeType();
            value.IdUser = kAdmin;
            value.DataType = v->IdDictDataType();
            value.Value = v->AttrValue();
            benchmark::DoNotOptimize(value.Execute(procedures).NewId());
        }
        // Readings go in blocks of Slots, with the last block holding only what remains. With
        // Slots of 16, say, 50 readings would go as 16, 16, 16 and 2.
        constexpr int kSlots = TAxisDetailBlockWrite::Slots;
        for (const auto& a : w.Axles()) {
            TWeightingAxisWrite axle;
            axle.IdWeighting = idWeighting;
            axle.AxisNumber = a->AxisNumber();
            axle.ValueReal = a->ValueReal();
            axle.IdUser = kAdmin;
            const int idAxle = axle.Execute(procedures).NewId();
            const auto& details = a->Details();
            for (int first = 0; first < int(details.size()); first += kSlots) {
                const int count = std::min(kSlots, int(details.size()) - first);
                TAxisDetailBlockWrite block;
                block.IdWeightingAxes = idAxle;
                block.IdUser = kAdmin;
                for (int i = 0; i < count; ++i) {
                    const auto& d = details[first + i];
                    block.Readings.push_back({d->ValueReal(), d->MeasureTime(), d->ItemIndex()});
                }
                benchmark::DoNotOptimize(block.Execute(procedures).NewId());
            }
        }
        t.Commit();
    }
}

// Each benchmark runs for at least 2 seconds of timed iterations.
BENCHMARK(BM_BareInserts)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareProcedureCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CommitService)
    ->ArgName("photos")
    ->Arg(noPhotos)
    ->Arg(photosOnDisk)
    ->Arg(photosInDatabase)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Keeps each benchmark's time per iteration so that the ratio can be printed.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only per-iteration runs without error. Aggregates and failed runs are left out, so no
    // ratio is printed for them.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                Times[run.run_name.args.empty() ? run.run_name.function_name
                                               : run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Times;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&reporter](const char* name, const char* base, const char* what) {
        const auto time = reporter.Times.find(name);
        const auto floor = reporter.Times.find(base);
        // Prints a ratio only when both runs were recorded, which a filter or a skipped run can
        // prevent, and when the floor is above zero.
        if (time != reporter.Times.end() && floor != reporter.Times.end() && floor->second > 0)
            std::cout << what << ": " << time->second / floor->second << " (target 1.5 or less)" << std::endl;
    };
    // Times are adjusted real times in each benchmark's unit, milliseconds for all three, so 30 ms
    // against 20 ms prints 1.5.
    ratio("BM_CommitService/photos:0", "BM_BareInserts", "commit / bare inserts");
    ratio("BM_CommitService/photos:1", "BM_CommitService/photos:0",
          "commit with 24 photos on disk / without photos");
    ratio("BM_CommitService/photos:2", "BM_CommitService/photos:0",
          "commit with 24 photos in the database / without photos");
    benchmark::Shutdown();
    return 0;
}
