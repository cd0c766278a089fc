/*
 * Writes a station's weighing to the database inside one write transaction. SaveWeighting writes
 * the weighing row first, then its modified attribute values, then its modified axles with their
 * readings and photos, so every child can take the weighing's id, including one just inserted.
 * SaveEdit rewrites only the row and the attribute values of a weighing already stored. Each write
 * runs a procedure whose answer is checked against kWritten, and every changed item is registered
 * with the transaction so its id, marks and fields come back on rollback. New axle readings are
 * inserted in blocks of up to DetailBlockSlots; all other readings are written one at a time.
 */
#include "cServiceCustomScale.h"

#include "data/uFbClient.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "helpers/uHelpFunctions.h"
#include "records/uWeighingWrites.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <vector>

Q_LOGGING_CATEGORY(lcCommit, "ortavel.station.commit")

namespace {
const QString kServiceName = QStringLiteral("TServiceCustomScale");

// Every weight is rounded to the scale's accuracy before it is written.
double Round(const TCustomScale& scale, double value)
{
    return THelpFunctions::RoundToAccuracy(scale.Accuracy(), value);
}

// A weighing and its children (axles, readings, photos) are inserted, updated or marked deleted
// (STATUS 1 to 3); any other answer fails the whole save.
const TStatusSet kWritten{TProcedureResult::Inserted, TProcedureResult::Updated, TProcedureResult::Deleted};

// Applies a child write's answer (1 gives the item its new id); a refusal is a failure like any
// other. The item's id and mark come back if the transaction rolls back.
void ApplyChildWrite(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item)
{
    answer.Check({}, kWritten);
    // The item is remembered before its id and modified flag change, so a rollback restores the
    // state from before this write.
    transaction.RememberItem(item);
    if (answer.IsInserted())
        item.SetId(answer.NewId());
    item.SetIsModified(false);
}

} // namespace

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
    // Without a Connection function the connection is null, and without CurrentUserId the user is
    // 0.
    TConnectionFb* connection = m_env.Connection ? m_env.Connection() : nullptr;
    const int idUser = m_env.CurrentUserId ? m_env.CurrentUserId() : 0;
    int idWeighting = 0;
    // The order matters: the weighing row is written first so that attribute values and axles can
    // use its id.
    TServiceBase::RunWrite(connection, outer, result, kServiceName, [&](TFbTransaction& transaction) {
        TWriteProcedures procedures(transaction);
        WriteWeighting(scale, procedures, result, idUser);
        WriteAttributeValues(scale, procedures, result, idUser);
        WriteAxles(scale, procedures, idUser);
        // The id is read inside the write, after the row's insert may have set it.
        idWeighting = scale.WeightingItem().Id();
    });
    // On failure Status keeps whatever ApplyWeightingWrite stored, for example -2 for a refused
    // second pass.
    if (result.Success)
        result.Status = idWeighting;
    else
        qCWarning(lcCommit) << "weighing not stored:" << result.ErrorMessage;
    return result;
}

TResultRec TServiceCustomScale::SaveEdit(TCustomScale& scale)
{
    TResultRec result;
    // Only a stored weighing can be edited; an id of 0 gives "Weighing No. 0 does not exist!".
    if (scale.WeightingItem().Id() <= 0) {
        //% "Weighing No. %d does not exist!"
        result.ErrorMessage = qtTrId("strtxtServiceCustomScale006")
                                  .replace(QLatin1String("%d"), QString::number(scale.WeightingItem().Id()));
        return result;
    }
    TConnectionFb* connection = m_env.Connection ? m_env.Connection() : nullptr;
    const int idUser = m_env.CurrentUserId ? m_env.CurrentUserId() : 0;
    // No axles are written here: an edit changes only the row and the attribute values.
    TServiceBase::RunWrite(connection, nullptr, result, kServiceName, [&](TFbTransaction& transaction) {
        TWriteProcedures procedures(transaction);
        WriteEditedWeighting(scale, procedures, result, idUser);
        WriteAttributeValues(scale, procedures, result, idUser);
    });
    if (result.Success)
        result.Status = scale.WeightingItem().Id();
    else
        qCWarning(lcCommit) << "edit of weighing" << scale.WeightingItem().Id()
                            << "not stored:" << result.ErrorMessage;
    return result;
}

void TServiceCustomScale::WriteEditedWeighting(TCustomScale& scale, TWriteProcedures& procedures,
                                               TResultRec& result, int idUser)
{
    auto& weighting = scale.WeightingItem();
    // The row is written even when only attributes changed: it carries the editor and the time.
    TWeightingWrite inputs;
    inputs.Id = weighting.Id();
    inputs.IdScale = weighting.IdScale();
    // A type id of zero or less leaves IdWeightingType unset in the inputs.
    if (weighting.IdWeightingType() > 0)
        inputs.IdWeightingType = weighting.IdWeightingType();
    inputs.IdUser = idUser;
    inputs.WeightingKind = weighting.WeightingKind();
    // A type without a vehicle number attribute keeps the identification the weighing has.
    inputs.WeightingIdent =
        scale.HasVehicleNumberAttribute() ? scale.CarNbr() : weighting.WeightingIdent().trimmed();
    // An edit is never written as a second pass.
    inputs.IsSecond = false;
    // The identification is captured before it is overwritten, so a rollback restores it; the
    // weighting is captured by reference and must outlive the transaction.
    procedures.Transaction().OnRollback(
        [&weighting, ident = weighting.WeightingIdent()] { weighting.SetWeightingIdent(ident); });
    // It is set before the write so that the item matches what is stored.
    weighting.SetWeightingIdent(*inputs.WeightingIdent);
    ApplyWeightingWrite(inputs, weighting, procedures, result);
}

void TServiceCustomScale::ApplyWeightingWrite(const TWeightingWrite& inputs, TCustomWeighting& weighting,
                                              TWriteProcedures& procedures, TResultRec& result)
{
    TFbTransaction& transaction = procedures.Transaction();
    const TProcedureResult answer = inputs.Execute(procedures);
    // Status is set before Check so that a refused answer's code stays visible to the caller.
    result.Status = answer.Status();
    // Answers -3 to -1 get their own texts, and -2 names this weighing's id; any answer outside
    // kWritten fails.
    answer.Check({{-3, NewWhileAwaitingSecondText()},
                  {-2, SecondRefusedText(weighting.Id())},
                  //% "You have no rights to save weighings!"
                  {-1, qtTrId("strtxtServiceCustomScale005")}},
                 kWritten);
    transaction.RememberItem(weighting);
    if (answer.IsInserted())
        weighting.SetId(answer.NewId());
    weighting.SetIsModified(false);
}

void TServiceCustomScale::WriteWeighting(TCustomScale& scale, TWriteProcedures& procedures,
                                         TResultRec& result, int idUser)
{
    TFbTransaction& transaction = procedures.Transaction();
    auto& weighting = scale.WeightingItem();
    // A change in any attribute value alone marks the weighing modified, so its row is written
    // too; the weighing is remembered first so a rollback clears that mark.
    if (!weighting.IsModified()) {
        for (const auto& value : scale.ListAttributeValues())
            if (value->IsModified()) {
                transaction.RememberItem(weighting);
                weighting.SetIsModified(true);
                break;
            }
    }
    // An unmodified weighing writes no row; its children are still written with the existing id.
    if (!weighting.IsModified())
        return;
    TWeightingWrite inputs;
    inputs.Id = weighting.Id();
    inputs.IsDeleted = weighting.IsDeleted();
    inputs.IdScale = scale.Id();
    if (weighting.IdWeightingType() > 0)
        inputs.IdWeightingType = weighting.IdWeightingType();
    inputs.IdUser = idUser;
    inputs.ValueReal = Round(scale, weighting.ValueReal());
    inputs.ValueTare = Round(scale, weighting.ValueTare());
    inputs.ValueGross = Round(scale, weighting.ValueGross());
    inputs.ValueNet = Round(scale, weighting.ValueNet());
    if (scale.IdUnit() > 0)
        inputs.IdUnit = scale.IdUnit();
    inputs.WeightingKind = weighting.WeightingKind();
    inputs.WeightingIdent = weighting.WeightingIdent().trimmed();
    // A weighing awaiting its second pass is written as that second pass.
    inputs.IsSecond = weighting.IsAwaitingSecond();
    ApplyWeightingWrite(inputs, weighting, procedures, result);
}

void TServiceCustomScale::WriteAttributeValues(TCustomScale& scale, TWriteProcedures& procedures,
                                               TResultRec& result, int idUser)
{
    // The id is read after WriteWeighting, so a newly inserted weighing's id is the one used.
    const int idWeighting = scale.WeightingItem().Id();
    for (auto& value : scale.ListAttributeValues()) {
        if (!value->IsModified())
            continue;
        auto inputs = ItemInputs<TWeightingAttribValueWrite>(*value, idUser);
        inputs.IdWeighting = idWeighting;
        inputs.IdAttributeType = value->IdAttributeType();
        inputs.DataType = value->IdDictDataType();
        inputs.Value = value->AttrValue();
        //% "An error has occurred while adding attribute %s!"
        TServiceBase::ApplyWrite(inputs.Execute(procedures), procedures.Transaction(), *value, result,
                                 qtTrId("strtxtServiceCustomScale001"));
    }
}

void TServiceCustomScale::WriteAxles(TCustomScale& scale, TWriteProcedures& procedures, int idUser)
{
    TFbTransaction& transaction = procedures.Transaction();
    const int idWeighting = scale.WeightingItem().Id();
    // An unmodified axle is skipped together with its readings and photos.
    for (auto& axle : scale.WeightingItem().Axles()) {
        if (!axle->IsModified())
            continue;
        auto inputs = ItemInputs<TWeightingAxisWrite>(*axle, idUser);
        inputs.IdWeighting = idWeighting;
        inputs.AxisNumber = axle->AxisNumber();
        inputs.ValueReal = Round(scale, axle->ValueReal());
        // Any number other than 2 is written as 1, so 0 becomes 1.
        inputs.WeightingNumber = axle->WeighingNumber() == 2 ? 2 : 1;
        // The axle's old IdWeighting is put back if the transaction rolls back.
        transaction.OnRollback([item = axle.get(), id = axle->IdWeighting()] { item->SetIdWeighting(id); });
        axle->SetIdWeighting(idWeighting);
        // The axle is written before its readings and photos, so they get its new id through
        // axle.Id().
        ApplyChildWrite(inputs.Execute(procedures), transaction, *axle);
        WriteDetails(*axle, scale, procedures, idUser);
        // Photos are written only when camera handling and picture saving are both enabled.
        if (scale.CameraHandlingEnabled() && scale.CameraSavePictures())
            WritePhotos(*axle, scale, procedures, idUser);
    }
}

namespace {
TAxisReading Reading(const TCustomScale& scale, const TItemWeightAxisDetail& detail)
{
    return {Round(scale, detail.ValueReal()), detail.MeasureTime(), detail.ItemIndex()};
}
} // namespace

void TServiceCustomScale::WriteDetails(TItemWeightAxis& axle, const TCustomScale& scale,
                                       TWriteProcedures& procedures, int idUser)
{
    // New readings, with id 0 and not deleted, are collected for block inserts; changed and
    // deleted readings are written one at a time.
    std::vector<TItemWeightAxisDetail*> fresh;
    for (auto& detail : axle.Details()) {
        if (!detail->IsModified())
            continue;
        if (detail->Id() == 0 && !detail->IsDeleted()) {
            fresh.push_back(detail.get());
            continue;
        }
        auto inputs = ItemInputs<TAxisDetailWrite>(*detail, idUser);
        inputs.IdWeightingAxes = axle.Id();
        inputs.Reading = Reading(scale, *detail);
        ApplyChildWrite(inputs.Execute(procedures), procedures.Transaction(), *detail);
    }
    // With 2 × DetailBlockSlots + 1 new readings, three blocks are written, and the last holds one
    // reading.
    for (size_t first = 0; first < fresh.size(); first += DetailBlockSlots) {
        const size_t count = std::min<size_t>(DetailBlockSlots, fresh.size() - first);
        WriteDetailBlock(axle.Id(), {fresh.data() + first, count}, scale, procedures, idUser);
    }
}

void TServiceCustomScale::WriteDetailBlock(int idAxis, std::span<TItemWeightAxisDetail* const> details,
                                           const TCustomScale& scale, TWriteProcedures& procedures,
                                           int idUser)
{
    TAxisDetailBlockWrite inputs;
    inputs.IdWeightingAxes = idAxis;
    inputs.IdUser = idUser;
    inputs.Readings.reserve(details.size());
    for (const TItemWeightAxisDetail* detail : details)
        inputs.Readings.push_back(Reading(scale, *detail));
    const TProcedureResult answer = inputs.Execute(procedures);
    // A block accepts only Inserted as its answer.
    answer.Check({}, {TProcedureResult::Inserted});
    // The ids are the block's contiguous range, in slot order.
    for (size_t i = 0; i < details.size(); ++i) {
        procedures.Transaction().RememberItem(*details[i]);
        // With NewId 100 and three readings, the ids become 100, 101 and 102.
        details[i]->SetId(answer.NewId() + int(i));
        details[i]->SetIsModified(false);
    }
}

void TServiceCustomScale::WritePhotos(TItemWeightAxis& axle, const TCustomScale& scale,
                                      TWriteProcedures& procedures, int idUser)
{
    TFbTransaction& transaction = procedures.Transaction();
    for (auto& photo : axle.Photos()) {
        // A photo not yet tied to an axle gets this axle's id, even when it is unmodified; a
        // rollback sets it back to 0.
        if (photo->IdWeightingAxes() == 0) {
            transaction.OnRollback([item = photo.get()] { item->SetIdWeightingAxes(0); });
            photo->SetIdWeightingAxes(axle.Id());
        }
        if (!photo->IsModified())
            continue;
        // A photo only marked deleted needs no file any more. A photo whose picture is gone is
        // logged and left out: it never costs the weighing that was measured.
        QByteArray bytes;
        if (!photo->IsDeleted()) {
            // When pictures go to disk, only the path is stored and the file must exist. Otherwise
            // the bytes are stored, taken from Content when it is not empty and read from the file
            // when it is.
            const bool toDisk = scale.CameraSavePictureToDisk();
            if (!toDisk && !photo->Content().isEmpty()) {
                bytes = photo->Content();
            } else {
                QFile file(photo->FilePath());
                // When pictures go to disk the file only has to exist; otherwise it must also open
                // for reading.
                if (!file.exists() || (!toDisk && !file.open(QIODevice::ReadOnly))) {
                    qCWarning(lcCommit).noquote()
                        << "photo of camera" << photo->CameraNbr() << "of axle" << axle.AxisNumber()
                        << "left out: its picture is gone:" << photo->FilePath();
                    // A skipped photo keeps its modified mark, so a later save tries it again.
                    continue;
                }
                if (!toDisk)
                    bytes = file.readAll();
            }
        }
        // A photo marked deleted is written with empty bytes, or with its path when pictures go to
        // disk.
        auto inputs = ItemInputs<TAxisPhotoWrite>(*photo, idUser);
        inputs.IdWeightingAxes = axle.Id();
        inputs.CameraNbr = photo->CameraNbr();
        if (scale.CameraSavePictureToDisk())
            inputs.FilePath = photo->FilePath();
        else
            inputs.FilePhoto = bytes;
        ApplyChildWrite(inputs.Execute(procedures), transaction, *photo);
    }
}
