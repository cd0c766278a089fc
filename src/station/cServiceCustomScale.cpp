#include "cServiceCustomScale.h"

#include "catalogues/uAttributeValue.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/uHelpFunctions.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcCommit, "ortavel.station.commit")

namespace {
const QString kServiceName = QStringLiteral("TServiceCustomScale");

double Round(const TCustomScale& scale, double value)
{
    return THelpFunctions::RoundToAccuracy(scale.Accuracy(), value);
}

// Executes a write procedure and returns its STATUS: 1, 2 and 3 are success; anything else
// fails the whole save.
int ExecuteChecked(TFbQuery& procedure, const QString& what)
{
    procedure.Execute();
    if (!procedure.Next() || procedure.Value("STATUS").isNull())
        throw EDatabaseError(QStringLiteral("%1: the write procedure returned no STATUS").arg(what));
    const int status = procedure.Value("STATUS").toInt();
    if (status < 1 || status > 3)
        throw EDatabaseError(QStringLiteral("%1: refused with STATUS %2").arg(what).arg(status));
    return status;
}

int NewId(const TFbQuery& procedure, const QString& what)
{
    const int newId = procedure.Value("NEW_ID").toInt();
    if (newId <= 0)
        throw EDatabaseError(QStringLiteral("%1: the write procedure returned no NEW_ID").arg(what));
    return newId;
}

// Executes a child write (1 gives the item its new id). The item's id and mark come back if the
// transaction rolls back.
void ExecuteChildWrite(TFbQuery& procedure, TFbTransaction& transaction, TItemDBBase& item,
                       const QString& what)
{
    const int status = ExecuteChecked(procedure, what);
    transaction.RememberItem(item);
    if (status == 1)
        item.SetId(NewId(procedure, what));
    item.SetIsModified(false);
}

} // namespace

class TServiceCustomScale::TStatements {
public:
    explicit TStatements(TFbTransaction& transaction) : m_transaction(transaction) {}
    TFbTransaction& Transaction() { return m_transaction; }
    // The procedure ready for the next row: prepared on first use, its inputs cleared after.
    TFbQuery& Procedure(const QByteArray& name)
    {
        auto& query = m_queries[name];
        if (!query) {
            query = std::make_unique<TFbQuery>(m_transaction);
            query->PrepareProcedure(name);
        } else {
            query->ClearParams();
        }
        return *query;
    }

private:
    TFbTransaction& m_transaction;
    std::map<QByteArray, std::unique_ptr<TFbQuery>> m_queries;
};

TServiceCustomScale::TServiceCustomScale(TEnvironment env, TCatalogues catalogues)
    : m_env(std::move(env)), m_catalogues(std::move(catalogues))
{
}

QString TServiceCustomScale::NewWhileAwaitingSecondText()
{
    //% "Cannot save new weighing. Do second weighing first!"
    return qtTrId("strtxtManagerCustomScale006");
}

QString TServiceCustomScale::SecondRefusedText(int idWeighting)
{
    //% "Weighing No. %d has been removed or already has a second weighing!"
    return qtTrId("strtxtManagerCustomScale005").replace(QLatin1String("%d"), QString::number(idWeighting));
}

TResultRec TServiceCustomScale::SaveWeighting(TCustomScale& scale, TFbTransaction* outer)
{
    TResultRec result;
    TConnectionFb* connection = m_env.Connection ? m_env.Connection() : nullptr;
    const int idUser = m_env.CurrentUserId ? m_env.CurrentUserId() : 0;
    int idWeighting = 0;
    TServiceBase::RunWrite(connection, outer, result, kServiceName, [&](TFbTransaction& transaction) {
        TStatements statements(transaction);
        WriteWeighting(scale, statements, result, idUser);
        WriteAttributeValues(scale, statements, result, idUser);
        WriteAxles(scale, statements, idUser);
        idWeighting = scale.WeightingItem().Id();
    });
    if (result.Success)
        result.Status = idWeighting;
    else
        qCWarning(lcCommit) << "weighing not stored:" << result.ErrorMessage;
    return result;
}

void TServiceCustomScale::WriteWeighting(TCustomScale& scale, TStatements& statements, TResultRec& result,
                                         int idUser)
{
    TFbTransaction& transaction = statements.Transaction();
    auto& weighting = scale.WeightingItem();
    if (!weighting.IsModified()) {
        for (const auto& value : scale.ListAttributeValues())
            if (value->IsModified()) {
                transaction.RememberItem(weighting);
                weighting.SetIsModified(true);
                break;
            }
    }
    if (!weighting.IsModified())
        return;
    TFbQuery& procedure = statements.Procedure("WEIGHTING_INSERT_UPDATE");
    procedure.SetParam("ID", weighting.Id());
    procedure.SetParam("IS_DELETED", weighting.IsDeleted() ? 1 : 0);
    procedure.SetParam("ID_SCALE", scale.Id());
    procedure.SetParam("ID_WEIGHTING_TYPE",
                       weighting.IdWeightingType() > 0 ? QVariant(weighting.IdWeightingType()) : QVariant());
    procedure.SetParam("ID_USER", idUser);
    procedure.SetParam("VALUE_REAL", Round(scale, weighting.ValueReal()));
    procedure.SetParam("VALUE_TARE", Round(scale, weighting.ValueTare()));
    procedure.SetParam("VALUE_GROSS", Round(scale, weighting.ValueGross()));
    procedure.SetParam("VALUE_NET", Round(scale, weighting.ValueNet()));
    procedure.SetParam("ID_UNIT", scale.IdUnit() > 0 ? QVariant(scale.IdUnit()) : QVariant());
    procedure.SetParam("WEIGHTING_KIND", weighting.WeightingKind());
    procedure.SetParam("WEIGHTING_IDENT", weighting.WeightingIdent().trimmed());
    procedure.SetParam("IS_SECOND", weighting.IsAwaitingSecond() ? 1 : 0);
    procedure.Execute();
    if (!procedure.Next() || procedure.Value("STATUS").isNull())
        throw EDatabaseError(QStringLiteral("WEIGHTING_INSERT_UPDATE returned no STATUS"));
    result.Status = procedure.Value("STATUS").toInt();
    switch (result.Status) {
    case 1:
    case 2:
    case 3:
        break;
    case -3:
        throw ERefusal(NewWhileAwaitingSecondText());
    case -2:
        throw ERefusal(SecondRefusedText(weighting.Id()));
    case -1:
        //% "You have no rights to save weighings!"
        throw ERefusal(qtTrId("strtxtServiceCustomScale005"));
    default:
        throw EDatabaseError(QStringLiteral("WEIGHTING_INSERT_UPDATE: STATUS %1").arg(result.Status));
    }
    transaction.RememberItem(weighting);
    if (result.Status == 1) {
        const int newId = procedure.Value("NEW_ID").toInt();
        if (newId <= 0)
            throw EDatabaseError(QStringLiteral("WEIGHTING_INSERT_UPDATE returned no NEW_ID"));
        weighting.SetId(newId);
    }
    weighting.SetIsModified(false);
}

void TServiceCustomScale::WriteAttributeValues(TCustomScale& scale, TStatements& statements,
                                               TResultRec& result, int idUser)
{
    const int idWeighting = scale.WeightingItem().Id();
    for (auto& value : scale.ListAttributeValues()) {
        if (!value->IsModified())
            continue;
        TFbQuery& procedure = statements.Procedure("WEIGHT_ATTR_VALUE_INSERT_UPDATE");
        procedure.SetParam("ID", value->Id());
        procedure.SetParam("ID_WEIGHTING", idWeighting);
        procedure.SetParam("ID_ATTRIBUTE_TYPE", value->IdAttributeType());
        procedure.SetParam("IS_DELETED", value->IsDeleted() ? 1 : 0);
        procedure.SetParam("ID_USER", idUser);
        AttributeValue::SetParams(procedure, value->IdDictDataType(), value->AttrValue());
        //% "An error has occurred while adding attribute %s!"
        TServiceBase::ExecuteWrite(procedure, statements.Transaction(), *value, result,
                                   qtTrId("strtxtServiceCustomScale001"));
    }
}

void TServiceCustomScale::WriteAxles(TCustomScale& scale, TStatements& statements, int idUser)
{
    TFbTransaction& transaction = statements.Transaction();
    const int idWeighting = scale.WeightingItem().Id();
    for (auto& axle : scale.WeightingItem().Axles()) {
        if (!axle->IsModified())
            continue;
        TFbQuery& procedure = statements.Procedure("WEIGHTING_AXES_INSERT_UPDATE");
        procedure.SetParam("ID", axle->Id());
        procedure.SetParam("ID_WEIGHTING", idWeighting);
        procedure.SetParam("AXIS_NUMBER", axle->AxisNumber());
        procedure.SetParam("VALUE_REAL", Round(scale, axle->ValueReal()));
        procedure.SetParam("IS_DELETED", axle->IsDeleted() ? 1 : 0);
        procedure.SetParam("ID_USER", idUser);
        procedure.SetParam("WEIGHTING_NUMBER", axle->WeighingNumber() == 2 ? 2 : 1);
        transaction.OnRollback([item = axle.get(), id = axle->IdWeighting()] { item->SetIdWeighting(id); });
        axle->SetIdWeighting(idWeighting);
        ExecuteChildWrite(procedure, transaction, *axle, QStringLiteral("WEIGHTING_AXES_INSERT_UPDATE"));
        WriteDetails(*axle, scale, statements, idUser);
        if (scale.CameraHandlingEnabled() && scale.CameraSavePictures())
            WritePhotos(*axle, scale, statements, idUser);
    }
}

void TServiceCustomScale::WriteDetails(TItemWeightAxis& axle, const TCustomScale& scale,
                                       TStatements& statements, int idUser)
{
    std::vector<TItemWeightAxisDetail*> fresh;
    for (auto& detail : axle.Details()) {
        if (!detail->IsModified())
            continue;
        if (detail->Id() == 0 && !detail->IsDeleted()) {
            fresh.push_back(detail.get());
            continue;
        }
        TFbQuery& procedure = statements.Procedure("WEIGHT_AXES_DET_INSERT_UPDATE");
        procedure.SetParam("ID", detail->Id());
        procedure.SetParam("ID_WEIGHTING_AXES", axle.Id());
        procedure.SetParam("VALUE_REAL", Round(scale, detail->ValueReal()));
        procedure.SetParam("MEASURE_TIME",
                           detail->MeasureTime().isValid() ? QVariant(detail->MeasureTime()) : QVariant());
        procedure.SetParam("ITEM_INDEX", detail->ItemIndex());
        procedure.SetParam("IS_DELETED", detail->IsDeleted() ? 1 : 0);
        procedure.SetParam("ID_USER", idUser);
        ExecuteChildWrite(procedure, statements.Transaction(), *detail,
                          QStringLiteral("WEIGHT_AXES_DET_INSERT_UPDATE"));
    }
    for (size_t first = 0; first < fresh.size(); first += DetailBlockSlots) {
        const size_t count = std::min<size_t>(DetailBlockSlots, fresh.size() - first);
        WriteDetailBlock(axle.Id(), {fresh.data() + first, count}, scale, statements, idUser);
    }
}

void TServiceCustomScale::WriteDetailBlock(int idAxis, std::span<TItemWeightAxisDetail* const> details,
                                           const TCustomScale& scale, TStatements& statements, int idUser)
{
    struct TSlotNames {
        QByteArray ValueReal, MeasureTime, ItemIndex;
    };
    static const std::vector<TSlotNames> names = [] {
        std::vector<TSlotNames> list;
        for (int i = 1; i <= DetailBlockSlots; ++i)
            list.push_back({"VALUE_REAL_" + QByteArray::number(i), "MEASURE_TIME_" + QByteArray::number(i),
                            "ITEM_INDEX_" + QByteArray::number(i)});
        return list;
    }();
    const QString what = QStringLiteral("WEIGHT_AXES_DET_INSERT_BLOCK");
    TFbQuery& procedure = statements.Procedure("WEIGHT_AXES_DET_INSERT_BLOCK");
    procedure.SetParam("ID_WEIGHTING_AXES", idAxis);
    procedure.SetParam("ID_USER", idUser);
    procedure.SetParam("ITEM_COUNT", int(details.size()));
    for (size_t i = 0; i < details.size(); ++i) {
        const TItemWeightAxisDetail& detail = *details[i];
        procedure.SetParam(names[i].ValueReal, Round(scale, detail.ValueReal()));
        procedure.SetParam(names[i].MeasureTime,
                           detail.MeasureTime().isValid() ? QVariant(detail.MeasureTime()) : QVariant());
        procedure.SetParam(names[i].ItemIndex, detail.ItemIndex());
    }
    if (ExecuteChecked(procedure, what) != 1)
        throw EDatabaseError(what + QStringLiteral(": no rows inserted"));
    const int firstId = NewId(procedure, what);
    // The ids are the block's contiguous range, in slot order.
    for (size_t i = 0; i < details.size(); ++i) {
        statements.Transaction().RememberItem(*details[i]);
        details[i]->SetId(firstId + int(i));
        details[i]->SetIsModified(false);
    }
}

void TServiceCustomScale::WritePhotos(TItemWeightAxis& axle, const TCustomScale& scale,
                                      TStatements& statements, int idUser)
{
    TFbTransaction& transaction = statements.Transaction();
    for (auto& photo : axle.Photos()) {
        if (photo->IdWeightingAxes() == 0) {
            transaction.OnRollback([item = photo.get()] { item->SetIdWeightingAxes(0); });
            photo->SetIdWeightingAxes(axle.Id());
        }
        if (!photo->IsModified())
            continue;
        // A photo only marked deleted needs no file any more.
        QByteArray bytes;
        if (!photo->IsDeleted()) {
            QFile file(photo->FilePath());
            if (!file.exists())
                throw EDatabaseError(QStringLiteral("No file on disk: ") + photo->FilePath());
            if (!scale.CameraSavePictureToDisk()) {
                if (!file.open(QIODevice::ReadOnly))
                    throw EDatabaseError(QStringLiteral("Cannot read the photo ") + photo->FilePath());
                bytes = file.readAll();
            }
        }
        TFbQuery& procedure = statements.Procedure("WEIGHT_AXES_PHOTO_INSERT_UPDATE");
        procedure.SetParam("ID", photo->Id());
        procedure.SetParam("ID_WEIGHTING_AXES", axle.Id());
        procedure.SetParam("CAMERA_NBR", photo->CameraNbr());
        procedure.SetParam("FILE_PATH",
                           scale.CameraSavePictureToDisk() ? QVariant(photo->FilePath()) : QVariant());
        procedure.SetParam("FILE_PHOTO", scale.CameraSavePictureToDisk() ? QVariant() : QVariant(bytes));
        procedure.SetParam("IS_DELETED", photo->IsDeleted() ? 1 : 0);
        procedure.SetParam("ID_USER", idUser);
        ExecuteChildWrite(procedure, transaction, *photo, QStringLiteral("WEIGHT_AXES_PHOTO_INSERT_UPDATE"));
    }
}
