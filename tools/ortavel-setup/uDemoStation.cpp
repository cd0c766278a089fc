#include "uDemoStation.h"

#include "cameras/cServiceCamera.h"
#include "catalogues/uDictionaryWrites.h"
#include "catalogues/uElementWrites.h"
#include "catalogues/uTypeWrites.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"
#include "scalelink/cItemMeasurer.h"
#include "scalelink/cManagerScales.h"

#include <QDir>

#include <functional>
#include <stdexcept>

namespace {
constexpr int kAdmin = 1;
constexpr int kKg = 23;
constexpr int kTestScaleId = 2;
const QString kWeighingType = QStringLiteral("Demo delivery");

const TDemoScale kScales[] = {
    {"Test scale", 0, "", 0},
    {"Demo EPD1 (static)", 18, "epd1", 0},
    {"Demo 3590E (dynamic axles)", 15, "3590e", 0},
    {"Demo Flintec (sampled axles)", 16, "flintec", 0},
    {"Demo DFWKR (channels)", 17, "dfwkr", 2},
};

[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// The new key of a demo row, which its write must have inserted.
int Inserted(const TProcedureResult& answer)
{
    if (!answer.IsInserted())
        Fail(QStringLiteral("%1 refused the demo row (STATUS %2)")
                 .arg(QString::fromLatin1(answer.Procedure()))
                 .arg(answer.Status()));
    return answer.NewId();
}

// A new demo row of a named kind through its gateway, written by the administrator (the gateway's
// defaults: active, not deleted); fill sets the kind's own inputs. Returns the new key.
template <class TInputs>
int InsertNamed(TWriteProcedures& procedures, const QString& name,
                const std::function<void(TInputs&)>& fill = {})
{
    TInputs inputs;
    inputs.Name = name;
    inputs.IdUser = kAdmin;
    if (fill)
        fill(inputs);
    return Inserted(inputs.Execute(procedures));
}

QVariant Scalar(TFbTransaction& transaction, const QString& sql, const QVariantList& params)
{
    TFbQuery q(transaction);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
    return q.Next() ? q.Value(0) : QVariant();
}

// The catalogue a demo weighing is made with. False when the weighing type exists already.
bool AddCatalogue(TFbTransaction& t, int& idWeightingType)
{
    idWeightingType =
        Scalar(t, QStringLiteral("select ID from WEIGHT_TYPES where upper(NAME) = upper(?)"), {kWeighingType})
            .toInt();
    if (idWeightingType > 0)
        return false;
    TWriteProcedures procedures(t);
    const int cargo = InsertNamed<TDictionaryWrite>(procedures, QStringLiteral("Demo cargo"));
    for (const char* entry : {"Sand", "Gravel", "Coal", "Timber"})
        InsertNamed<TDictionaryItemWrite>(procedures, QString::fromLatin1(entry),
                                          [&](TDictionaryItemWrite& row) { row.IdDictionary = cargo; });
    const int customers = InsertNamed<TElementTypeWrite>(procedures, QStringLiteral("Demo customers"));
    for (const char* name : {"Northern Haulage Ltd.", "Riverside Quarry"})
        InsertNamed<TElementWrite>(procedures, QString::fromLatin1(name),
                                   [&](TElementWrite& row) { row.IdElementType = customers; });

    struct TAttribute {
        const char* Name;
        int DataType;
        int Kind;
    };
    const TAttribute attributes[] = {{"Demo cargo", 16, cargo},     {"Demo customer", 21, customers},
                                     {"Demo driver", 17, 0},        {"Demo load count", 11, 0},
                                     {"Demo moisture %", 12, 0},    {"Demo sealed", 19, 0},
                                     {"Demo delivery date", 13, 0}, {"Demo remarks", 18, 0}};
    idWeightingType = InsertNamed<TWeightingTypeWrite>(procedures, kWeighingType);
    const auto addToType = [&](int idAttribute) {
        TWeightingAttribTypeWrite link;
        link.IdWeightingType = idWeightingType;
        link.IdAttributeType = idAttribute;
        link.IdUser = kAdmin;
        Inserted(link.Execute(procedures));
    };
    // The vehicle number (a shipped attribute type) comes first.
    addToType(13);
    for (const TAttribute& a : attributes) {
        addToType(InsertNamed<TAttributeTypeWrite>(procedures, QString::fromUtf8(a.Name),
                                                   [&](TAttributeTypeWrite& row) {
                                                       row.IdDictDataType = a.DataType;
                                                       if (a.Kind > 0)
                                                           row.IdKind = a.Kind;
                                                   }));
    }
    return true;
}

// The settings a demo scale of the model works with.
void Configure(TScale& scale, const TDemoScale& demo, const QString& portFolder)
{
    scale.SetIsActive(true);
    scale.SetIdUnit(kKg);
    scale.SetAccuracy(0);
    // A static indicator's cycle is started by hand ("Start measurement"); its axles are taken on
    // request ("WEIGH AXLE"), a button of the page of a running weighing. Channels are weighed
    // the same way: started by hand, ended with "END WEIGHING".
    scale.SetAutoStartWeighing(demo.IdMeasurer != 18 && demo.IdMeasurer != 17);
    scale.SetWeighSingleDoubleIsEnabled(true);
    // The search offers the first passes still waiting for their second.
    scale.SetSearchOnlyFirstWeightings(true);
    scale.SetSwitchModeEnabled(true);
    scale.SetMaxAxisInterval(demo.IdMeasurer == 0 || demo.IdMeasurer == 18 || demo.IdMeasurer == 17 ? 0 : 5);
    // Receipts on the graphic papers (10 cm on the dynamic scale, 8 cm on the static one, A4
    // elsewhere), previewed from the weighings list; printing after each weighing stays off, as a
    // demo machine has no receipt printer.
    scale.SetReceiptPrintGraphic(true);
    scale.SetReceiptDefaultPrinter(true);
    scale.SetReceiptCopyNbr(1);
    scale.SetIdReceiptWeight(demo.IdMeasurer == 15 ? 3 : demo.IdMeasurer == 18 ? 2 : 1);
    scale.SetReceiptFooter1(QStringLiteral("Ortavel demo station"));
    scale.SetReceiptFooter2(QStringLiteral("Receipts for training only"));
    // The dynamic scale photographs each axle with the demo camera and keeps the photos in the
    // database; its camera window opens with the station.
    if (demo.IdMeasurer == 15) {
        scale.SetCameraHandlingEnabled(true);
        scale.SetCamera1Enabled(true);
        scale.SetCameraSavePictures(true);
        scale.SetCameraSavePictureToDB(true);
        scale.SetCameraAutoOpenWindow(true);
    }
    if (demo.IdMeasurer == 0)
        return;
    scale.SetIdMeasurer(demo.IdMeasurer);
    scale.SetIdMeasurerConnection(TMeasurerConnection::SerialPort);
    scale.SetPortCom(QDir(portFolder).filePath(QString::fromLatin1(demo.Port)));
    scale.SetWeighManualAxisIsEnabled(demo.IdMeasurer == 18);
    scale.SetAxisStartTreshold(500);
    scale.SetAxisStopTreshold(300);
    scale.SetDoFilteringValues(demo.IdMeasurer == 16);
    scale.SetPlotValue(demo.IdMeasurer == 16 ? 10 : 0);
    scale.SetMaxAxisMeasureTime(demo.IdMeasurer == 16 ? 1 : 0);
}

// Camera 1 on camera-sim's stream, unless camera 1 was set up before. Returns what it did.
QString AddDemoCamera(const QString& settingsFile)
{
    TItemList<TCamera> cameras;
    TServiceCamera::LoadCameras(settingsFile, cameras);
    if (cameras.empty())
        Fail(QStringLiteral("The cameras of %1 could not be read").arg(settingsFile));
    TCamera& camera = *cameras.front();
    if (camera.CameraType() != 0 || !camera.Url().isEmpty())
        return QStringLiteral("Camera 1 is set up; kept as it is.");
    camera.SetIsEnabled(true);
    camera.SetCameraType(TCamera::Ip);
    camera.SetUrl(DemoCameraUrl());
    camera.SetVideoSource(-1); // no capture device: an IP camera
    camera.SetVideoStandard(-1);
    camera.SetVideoInput(-1);
    camera.SetVideoSize(1); // 640x480, as camera-sim draws by default
    camera.SetFps(10);
    camera.SetConnectionTimeout(5000);
    camera.SetReceiveTimeout(5000);
    camera.SetJpegQuality(85);
    const TResultRec written = TServiceCamera::WriteCameras(settingsFile, cameras);
    if (!written.Success)
        Fail(QStringLiteral("The demo camera was not saved: %1").arg(written.ErrorMessage));
    QString photographing;
    for (const TDemoScale& demo : kScales)
        if (demo.IdMeasurer == 15)
            photographing = QString::fromLatin1(demo.Name);
    return QStringLiteral(
               "Demo camera added: camera 1 on %1 (scripts/demo starts camera-sim there), photographing "
               "the axles of \"%2\".")
        .arg(DemoCameraUrl(), photographing);
}
} // namespace

QString DemoCameraUrl()
{
    return QStringLiteral("http://127.0.0.1:%1/mjpeg").arg(kDemoCameraPort);
}

const TDemoScale* DemoScales(int& count)
{
    count = int(std::size(kScales));
    return kScales;
}

QStringList AddDemoStation(TConnectionFb& connection, const QString& settingsFile, const QString& portFolder)
{
    QStringList done;
    int idWeightingType = 0;
    {
        TFbTransaction t(connection);
        const bool added = AddCatalogue(t, idWeightingType);
        // The test scale has a fixed id, so it is written as a row of its own.
        if (Scalar(t, QStringLiteral("select count(*) from SCALES where ID = ?"), {kTestScaleId}).toInt() ==
            0) {
            TFbQuery q(t);
            q.Prepare(QStringLiteral(
                "insert into SCALES (ID, NAME, AXIS_TO_WHEEL, IS_ACTIVE, ID_AUTHOR, EDIT_DATE, "
                "ID_EDITOR) values (?, ?, 0, 1, ?, current_timestamp, ?)"));
            q.SetParam(0, kTestScaleId);
            q.SetParam(1, QString::fromLatin1(kScales[0].Name));
            q.SetParam(2, kAdmin);
            q.SetParam(3, kAdmin);
            q.Execute();
        }
        t.Commit();
        done << (added ? QStringLiteral("Demo catalogue added: weighing type \"%1\" with its attributes, the "
                                        "dictionary \"Demo cargo\" and the element type \"Demo customers\".")
                       : QStringLiteral("Demo catalogue exists; kept as it is."))
                    .arg(kWeighingType);
    }

    // The scales go through the scales manager, as the settings window saves them: rows first,
    // then each new scale's settings group under its new id.
    TManagerScales::TEnvironment env;
    env.Connection = [&connection] { return &connection; };
    env.FileName = settingsFile;
    env.CurrentUserId = [] { return kAdmin; };
    TManagerScales scales(std::move(env));
    scales.GetAllScales();
    auto& working = scales.GetScalesWorkingList();
    QStringList added;
    for (const TDemoScale& demo : kScales) {
        const QString name = QString::fromLatin1(demo.Name);
        TScale* scale = nullptr;
        for (auto& s : working)
            if (s->Name().compare(name, Qt::CaseInsensitive) == 0)
                scale = s.get();
        const bool isTest = demo.IdMeasurer == 0;
        if (scale && !(isTest && scale->IdUnit() == 0))
            continue; // configured before; the test scale row alone is configured now
        if (!scale) {
            working.push_back(std::make_unique<TScale>());
            scale = working.back().get();
            scale->SetName(name);
            scale->SetWeighAxisWheelCanal(demo.WeighAxisWheelCanal);
        }
        Configure(*scale, demo, portFolder);
        added << name;
    }
    TResultRec result;
    scales.SaveScales(result);
    if (!result.Success)
        Fail(QStringLiteral("The demo scales were not saved: %1").arg(result.ErrorMessage));
    done << (added.isEmpty()
                 ? QStringLiteral("Demo scales exist; kept as they are.")
                 : QStringLiteral("Demo scales added: %1.").arg(added.join(QStringLiteral(", "))));
    done << AddDemoCamera(settingsFile);

    // Every demo scale offers the demo weighing type, as its default.
    TFbTransaction t(connection);
    TWriteProcedures procedures(t);
    for (const auto& scale : scales.ScalesWorkingList()) {
        bool demo = false;
        for (const TDemoScale& d : kScales)
            demo = demo || scale->Name() == QString::fromLatin1(d.Name);
        if (!demo || Scalar(t,
                            QStringLiteral("select count(*) from SCALE_WEIGHT_TYPES where ID_SCALE = ? and "
                                           "ID_WEIGHTING_TYPE = ?"),
                            {scale->Id(), idWeightingType})
                             .toInt() > 0)
            continue;
        TScaleWeightingTypeWrite offer;
        offer.IdWeightingType = idWeightingType;
        offer.IdScale = scale->Id();
        offer.IsDefault = true;
        offer.IdUser = kAdmin;
        Inserted(offer.Execute(procedures));
    }
    t.Commit();
    return done;
}
