/*
 * Fills the station's database with sample weighings, then opens the weighing list and editor at
 * chosen pages for pictures. StoreSamples saves seven weighings through the custom-scale manager,
 * each with drawn axle photos. It backdates each record directly in the WEIGHTINGS table and
 * stores second passes where a sample lists one. Finally it edits one sample's vehicle number, so
 * that sample has a history. OpenList runs the list command and shows a page of details. OpenEdit
 * opens the list, picks the corrected sample, queues the editor and polls until the editor is up,
 * then selects a page and the first axle.
 */
#include "uWeighingShots.h"

#include "access/cAccessManagers.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "records/ui/frmWeightingList.h"
#include "scalelink/cManagerScales.h"
#include "shell/frmMainBrimora.h"
#include "station/cItemCustomScale.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"
#include "station/ui/frmWeighting.h"
#include "records/uWeightingListView.h"
#include "records/ui/uFilterGrid.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>
#include <QPainter>
#include <QTabWidget>

namespace WeighingShots {
namespace {

// A camera's picture of a truck on the platform, drawn.
QString DrawPhoto(const QString& folder, int weighing, int axle, const QColor& colour)
{
    // A 640x480 scene of a road band, a body, a cab and three wheels; every shape moves 20 px
    // right per axle number, so axle 2 sits 20 px right of axle 1.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(0x70, 0x80, 0x90));
    QPainter painter(&image);
    painter.fillRect(0, 360, 640, 120, QColor(0x50, 0x50, 0x50));
    painter.fillRect(60 + axle * 20, 170, 380, 170, colour);
    painter.fillRect(450 + axle * 20, 220, 120, 120, colour.darker(130));
    painter.setBrush(Qt::black);
    for (int x : {140, 300, 500})
        painter.drawEllipse(QPoint(x + axle * 20, 350), 34, 34);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 22));
    painter.drawText(20, 40, QStringLiteral("CAM 1  #%1  axle %2").arg(weighing).arg(axle));
    painter.end();
    // Stored in the photo folder as sample-<weighing>-<axle>.jpg at JPEG quality 85; the path
    // returned is what the photo record keeps.
    const QString path = QDir(folder).filePath(QStringLiteral("sample-%1-%2.jpg").arg(weighing).arg(axle));
    image.save(path, "JPG", 85);
    return path;
}

// One sample weighing: Kind goes to SetWeightingKind, Vehicle fills the vehicle number attribute,
// Axles are the first pass's axle weights and HoursAgo backdates the record.
struct TSample {
    int Kind;
    const char* Vehicle;
    QList<double> Axles;
    double Tare;           // a single weighing's known tare
    QList<double> Second;  // a double weighing's second pass; empty: it still waits
    int HoursAgo;
};

} // namespace

bool StoreSamples(const QString& photoFolder, QString& error)
{
    // Creates the folder, including any parents, before photos are drawn into it.
    QDir().mkpath(photoFolder);
    auto& types = TManagerWeightingTypes::Instance();
    if (types.GetWeightingTypes().empty()) {
        error = QStringLiteral("the station has no weighing type");
        return false;
    }
    // Every sample uses the first weighing type.
    const int idType = types.GetWeightingTypes().front()->Id();
    TManagerCustomScale& manager = TManagerCustomScale::Instance();
    TStationSource source(types, TManagerDictionaries::Instance(), manager.Service());
    const std::vector<TSample> samples = {
        {1, "WX 4410K", {7200, 11800}, 7400, {}, 120}, {2, "PO 7C221", {6100, 9800, 8900}, 0, {2900, 3100, 2400}, 100},
        {0, "GD 1200A", {5200, 7600}, 0, {}, 80},      {2, "KR 9P018", {5400, 8800}, 0, {2600, 3300}, 60},
        {1, "WZ 5510", {6600, 10400, 9900}, 8100, {}, 40}, {2, "DW 33012", {6900, 10100}, 0, {}, 20},
        {0, "LU 77421", {4800, 6300}, 0, {}, 6},
    };
    const QList<QColor> colours = {QColor(0xc0, 0x30, 0x30), QColor(0x30, 0x60, 0xc0), QColor(0xe0, 0xa0, 0x20),
                                   QColor(0x20, 0x90, 0x50)};
    const auto& scales = TManagerScales::Instance().GetActiveScales();
    int n = 0;
    int toCorrect = 0; // the sample corrected afterwards
    for (const TSample& sample : samples) {
        // Samples rotate over the active scales: with two active scales, samples 0, 2, 4 and 6 use
        // the first.
        const TScale& configured = *scales[size_t(n % int(scales.size()))];
        // make(false, 0) builds a first pass with freshly filled attribute values; make(true, id)
        // loads stored weighing id into the copy and adds the second pass. Cameras are switched on
        // with pictures saved to disk in both cases, so the axle photos are stored.
        const auto make = [&](bool second, int idWeighting) {
            auto scale = std::make_unique<TCustomScale>();
            scale->CopyFrom(configured);
            scale->SetCameraHandlingEnabled(true);
            scale->SetCameraSavePictures(true);
            scale->SetCameraSavePictureToDisk(true);
            auto& w = scale->WeightingItem();
            if (second) {
                w.SetId(idWeighting);
                source.LoadWeighing(*scale);
            } else {
                w.SetIdWeightingType(idType);
                source.FillAttributeValues(idType, scale->ListAttributeValues());
            }
            for (auto& value : scale->ListAttributeValues())
                if (value->IdAttributeType() == TCustomScale::VehicleNumberType)
                    value->SetAttrValue(QString::fromLatin1(sample.Vehicle));
            w.SetWeightingKind(sample.Kind);
            const QList<double>& axles = second ? sample.Second : sample.Axles;
            double sum = 0;
            for (int a = 0; a < axles.size(); ++a) {
                auto axle = std::make_unique<TItemWeightAxis>();
                axle->SetAxisNumber(a + 1);
                axle->SetWeighingNumber(second ? 2 : 1);
                // Eight rising readings 50 ms apart, from 60% to 95% of the axle weight, each less
                // 40 except the last; for 7200 they run 4280, 4640, ... 6840, followed by the
                // exact weight at 400 ms.
                for (int r = 0; r < 8; ++r)
                    axle->AddReading(false, QDateTime::currentDateTime().addMSecs(r * 50),
                                     axles[a] * (0.6 + 0.05 * r) - (r == 7 ? 0 : 40));
                axle->AddReading(false, QDateTime::currentDateTime().addMSecs(400), axles[a]);
                axle->SetValueReal(axles[a]);
                auto photo = std::make_unique<TPhotoDB>();
                photo->SetCameraNbr(1);
                // Sample n numbers its photos n*10 for the first pass and n*10+5 for the second,
                // so sample 3 gives sample-30-<axle>.jpg and sample-35-<axle>.jpg; colours cycle
                // over four.
                photo->SetFilePath(DrawPhoto(photoFolder, n * 10 + (second ? 5 : 0), a + 1, colours[n % colours.size()]));
                axle->Photos().push_back(std::move(photo));
                axle->SetIsModified(true);
                w.Axles().push_back(std::move(axle));
                sum += axles[a];
            }
            // A second pass's sum is stored as its tare. A first pass's sum is gross, with net
            // equal to gross minus Tare for Kind 1 and the whole sum otherwise: WX 4410K gives
            // 7200 + 11800 = 19000 gross, 7400 tare, 11600 net.
            w.SetValueReal(sum);
            if (second) {
                w.SetValueTare(sum);
            } else {
                w.SetValueGross(sum);
                w.SetValueTare(sample.Kind == 1 ? sample.Tare : 0);
                w.SetValueNet(sample.Kind == 1 ? sum - sample.Tare : sum);
            }
            w.SetIsModified(true);
            return scale;
        };
        auto first = make(false, 0);
        TResultRec result;
        manager.SaveWeighting(*first, result);
        if (!result.Success) {
            error = QStringLiteral("sample %1 not stored: %2").arg(QLatin1String(sample.Vehicle), result.ErrorMessage);
            return false;
        }
        // The new record's id comes back in result.Status.
        const int id = result.Status;
        // Only this sample's id is kept, for the correction after the loop.
        if (QLatin1String(sample.Vehicle) == QLatin1String("KR 9P018"))
            toCorrect = id;
        // Spread over the last days, so that the chart has a shape.
        {
            // A separate transaction on the shared connection sets both dates HoursAgo hours back
            // (120 h for the first sample) and commits before any second pass is saved.
            TFbTransaction transaction(*TConnectionFb::Instance());
            TFbQuery query(transaction);
            query.Prepare(QStringLiteral("update WEIGHTINGS set CREATION_DATE = ?, EDIT_DATE = ? where ID = ?"));
            const QDateTime when = QDateTime::currentDateTime().addSecs(-3600 * sample.HoursAgo);
            query.SetParam(0, when);
            query.SetParam(1, when);
            query.SetParam(2, id);
            query.Execute();
            transaction.Commit();
        }
        // Only samples with second-pass axles get one; DW 33012 has none and is left waiting.
        if (!sample.Second.isEmpty()) {
            auto second = make(true, id);
            manager.SaveWeighting(*second, result);
            if (!result.Success) {
                error = QStringLiteral("second pass of %1 not stored: %2")
                            .arg(QLatin1String(sample.Vehicle), result.ErrorMessage);
                return false;
            }
        }
        ++n;
    }
    // One completed double weighing corrected afterwards, so that an edit has a history to show.
    TCustomScale edited;
    // Loaded fresh by id after every sample is in, so the edit applies to the stored double
    // weighing with both passes.
    edited.WeightingItem().SetId(toCorrect);
    if (!manager.LoadWeighting(edited, false).Success) {
        error = QStringLiteral("the sample to correct cannot be read");
        return false;
    }
    for (auto& value : edited.ListAttributeValues())
        if (value->IdAttributeType() == TCustomScale::VehicleNumberType)
            value->SetAttrValue(QStringLiteral("KR 9P019"));
    // Saved as an edit, not as a new weighing, so the change from KR 9P018 to KR 9P019 is recorded
    // against the existing record.
    const TResultRec corrected = manager.SaveEditedWeighting(edited);
    if (!corrected.Success) {
        error = QStringLiteral("sample edit not stored: ") + corrected.ErrorMessage;
        return false;
    }
    return true;
}

void OpenList(TFormMainBrimora& main, int page)
{
    // The list form is found through Existing; if the command produced none, nothing else happens.
    // Refresh picks up the stored samples before the details and the requested page are shown.
    main.RunCommand(QStringLiteral("actWeightings"));
    if (TFormWeightingList* list = TFormWeightingList::Existing()) {
        list->ActRefresh();
        list->ShowDetails();
        list->pages->setCurrentIndex(page);
    }
}

} // namespace WeighingShots

namespace WeighingShots {

void OpenEdit(TFormMainBrimora& main, int page)
{
    OpenList(main, 0);
    TFormWeightingList* list = TFormWeightingList::Existing();
    if (!list)
        return;
    // The sample corrected after it was stored (it has a history), else the focused one.
    const TWeightingListRow* focused = list->listView->Row(list->grid->CurrentSourceRow());
    for (int row = 0; const TWeightingListRow* candidate = list->listView->Row(row); ++row)
        if (candidate->Name == QLatin1String("KR 9P019"))
            focused = candidate;
    if (!focused)
        return;
    const int id = focused->Id;
    // Once the window is up: its page, and the first axle with its readings and photo.
    auto* poll = new QTimer(&main);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, page] {
        auto* edit = qobject_cast<TFormWeighting*>(QApplication::activeModalWidget());
        if (!edit)
            return;
        poll->deleteLater();
        poll->stop();
        edit->pcMain->setCurrentIndex(page);
        // The axle tree's first top-level item is a pass; its first child is selected only when it
        // has one.
        if (QTreeWidgetItem* pass = edit->tvAxis->topLevelItem(0); pass && pass->childCount() > 0)
            edit->tvAxis->setCurrentItem(pass->child(0));
    });
    poll->start();
    // Queued, so OpenEdit returns first; the poller then finds the editor as the active modal
    // widget.
    QTimer::singleShot(0, &main, [&main, id] { TFormWeighting::Edit(id, 0, &main); });
}

} // namespace WeighingShots
