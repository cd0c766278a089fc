// The reads of TServiceCustomScale: a scale, the attribute values of a weighing type, a stored
// weighing, the readings and photos of a stored axle.
#include "cServiceCustomScale.h"

#include "catalogues/cItemWeightingType.h"
#include "data/uConnectionFb.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/uExceptionLog.h"
#include "records/uWeighingRows.h"
#include "scalelink/uSignalFiltering.h"

#include <QCoreApplication>

namespace {
// Passed as the source of every exception these reads log.
const QString kServiceName = QStringLiteral("TServiceCustomScale");

// Reads every row of a selectable procedure with one integer input.
template <class F>
void ReadRows(TFbTransaction& transaction, const QByteArray& procedure, const QByteArray& param, int value,
              F&& onRow)
{
    // Prepares, binds the one integer input, executes and hands each row to onRow in order. An
    // empty result never calls onRow, and any exception goes to the caller's try.
    TFbQuery query(transaction);
    query.PrepareProcedure(procedure);
    query.SetParam(param, value);
    query.Execute();
    while (query.Next())
        onRow(query);
}

// A read of its own in a read-only transaction; errors are logged and give false.
template <class F> bool RunRead(TConnectionFb* connection, F&& body)
{
    // An absent or disconnected connection gives false without opening a transaction.
    if (!TServiceBase::IsConnected(connection))
        return false;
    try {
        // Commit is reached only after the whole body ran, so a throw from any row skips it and
        // the read reports false.
        TFbTransaction transaction(*connection, true);
        body(transaction);
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        LogException(QString::fromUtf8(error.what()), QStringLiteral("EDatabaseError"), kServiceName);
        return false;
    }
}
} // namespace

// Builds one fresh value per attribute of the matching type from the catalogue supplied at
// construction.
void TServiceCustomScale::FillAttributeValues(int idWeightingType,
                                              TItemList<TWeightingAttribTypeValue>& list) const
{
    // Cleared first, so an id <= 0, a missing catalogue or an unknown type id all leave an empty
    // list.
    list.clear();
    if (idWeightingType <= 0 || !m_catalogues.WeightingTypes)
        return;
    for (const auto& type : m_catalogues.WeightingTypes()) {
        if (type->Id() != idWeightingType)
            continue;
        for (const auto& link : type->Attributes()) {
            auto value = std::make_unique<TWeightingAttribTypeValue>();
            value->InitFromType(*link);
            list.push_back(std::move(value));
        }
        // The first type with a matching id ends the search, so later duplicates are never used.
        return;
    }
}

// Success depends only on finding the scale among the active ones; the attribute fill that follows
// cannot fail.
TResultRec TServiceCustomScale::LoadScale(TCustomScale& scale) const
{
    TResultRec result;
    if (scale.Id() <= 0) {
        result.Success = true;
        return result;
    }
    // The loop has no break, so if two active scales share the id, the last one is copied.
    const TScale* found = nullptr;
    if (m_catalogues.ActiveScales)
        for (const auto& active : m_catalogues.ActiveScales())
            if (active->Id() == scale.Id())
                found = active.get();
    // Returning before the clear below keeps the scale and its attribute values unchanged when the
    // scale is not active.
    if (!found)
        return result;
    scale.ListAttributeValues().clear();
    scale.CopyFrom(*found);
    result.Success = true;
    // The type is read from the weighing item after CopyFrom, and FillAttributeValues clears the
    // list again itself.
    FillAttributeValues(scale.WeightingItem().IdWeightingType(), scale.ListAttributeValues());
    return result;
}

TResultRec TServiceCustomScale::LoadWeighting(TCustomScale& scale, bool attributesOnly) const
{
    TResultRec result;
    TCustomWeighting& weighting = scale.WeightingItem();
    if (weighting.Id() <= 0) {
        result.Success = true;
        return result;
    }
    // A missing connection provider is treated the same as a disconnected connection.
    TConnectionFb* connection = m_env.Connection ? m_env.Connection() : nullptr;
    if (!TServiceBase::IsConnected(connection)) {
        result.ErrorMessage = TServiceBase::NotConnectedText();
        return result;
    }
    // Cleared before the try, so a failed read leaves only the rows read before the error in these
    // lists.
    scale.ListAttributeValues().clear();
    weighting.History().clear();
    weighting.Axles().clear();
    try {
        // All rows come from one read-only transaction, so the head row, history, attribute values
        // and axles are read together.
        TFbTransaction transaction(*connection, true);
        // Throws when the weighing does not exist, which ends the load before any list is read.
        ReadWeightingRow(scale, transaction, attributesOnly);
        const int id = weighting.Id();
        // Read whenever it is asked for: an edit within a second of the weighing, or of a
        // completed double weighing, is not told apart by the times.
        if (!attributesOnly)
            ReadRows(transaction, "WEIGHT_ATTR_VALUE_SELECT_HIST", "ID_WEIGHTING", id,
                     [&](const IDbRow& row) {
                         weighting.History().push_back(WeighingRows::HistoryItem(row, id));
                     });
        // Attribute values are read in both modes, because an edit of attributes only needs
        // exactly these.
        ReadRows(transaction, "WEIGHT_ATTR_VALUE_SELECT_LIST", "ID_WEIGHTING", id, [&](const IDbRow& row) {
            scale.ListAttributeValues().push_back(WeighingRows::AttributeValue(row, false));
        });
        if (!attributesOnly)
            ReadRows(transaction, "WEIGHTING_AXES_SELECT", "ID_WEIGHTING_IN", id,
                     [&](const IDbRow& row) { weighting.Axles().push_back(WeighingRows::Axle(row)); });
        transaction.Commit();
        result.Success = true;
    } catch (const std::exception& error) {
        // The exception's text becomes the caller's message and is also logged.
        result.ErrorMessage = QString::fromUtf8(error.what());
        LogException(result.ErrorMessage, QStringLiteral("EDatabaseError"), kServiceName);
    }
    return result;
}

// Type, kind, authors, dates, tare, gross and ident are always read. The scale's own columns and
// the net, real and deletion values are read only for a full load.
void TServiceCustomScale::ReadWeightingRow(TCustomScale& scale, TFbTransaction& transaction,
                                           bool attributesOnly) const
{
    TCustomWeighting& weighting = scale.WeightingItem();
    bool found = false;
    ReadRows(transaction, "SCALE_WEIGHTING_SELECT", "ID_WEIGHTING", weighting.Id(), [&](const IDbRow& row) {
        found = true;
        weighting.SetIdWeightingType(row.Value("WEIGHT_ID_WEIGHT_TYPE").toInt());
        weighting.SetWeightingKind(row.Value("WEIGHT_KIND").toInt());
        weighting.SetIdAuthor(row.Value("WEIGHT_ID_AUTHOR").toInt());
        weighting.SetIdEditor(row.Value("WEIGHT_ID_EDITOR").toInt());
        weighting.SetCreationDate(row.Value("WEIGHT_CREATION_DATE").toDateTime());
        weighting.SetEditDate(row.Value("WEIGHT_EDIT_DATE").toDateTime());
        weighting.SetIdAuthor2(row.Value("WEIGHT_ID_AUTHOR_2").toInt());
        weighting.SetDateAuthor2(row.Value("WEIGHT_CREATION_DATE_2").toDateTime());
        weighting.SetValueTare(row.Value("WEIGHT_VALUE_TARE").toDouble());
        // A first pass being completed: the gross that the second pass's tare is taken from.
        weighting.SetValueGross(row.Value("WEIGHT_VALUE_GROSS").toDouble());
        weighting.SetWeightingIdent(row.Value("WEIGHT_IDENT").toString());
        if (!attributesOnly) {
            // Fills the scale's base record from the same row, so one select serves both the scale
            // and the weighing.
            scale.TItemDBBase::LoadFromQuery(row, true);
            scale.SetIdUnit(row.Value("WEIGHT_ID_UNIT").toInt());
            // The row's ID column is the scale's id, which is why it becomes the weighing's scale.
            weighting.SetIdScale(row.Value("ID").toInt());
            weighting.SetIsDeleted(row.Value("WEIGHT_IS_DELETED").toInt() != 0);
            weighting.SetDeletedDate(row.Value("WEIGHT_DELETED_DATE").toDateTime());
            weighting.SetIdDeletedBy(row.Value("WEIGHT_ID_DELETED_BY").toInt());
            weighting.SetValueNet(row.Value("WEIGHT_VALUE_NET").toDouble());
            weighting.SetValueReal(row.Value("WEIGHT_VALUE_REAL").toDouble());
            weighting.SetIdUnit(row.Value("WEIGHT_ID_UNIT").toInt());
        }
        // Set after all the setters, so a freshly read weighing is not seen as changed.
        weighting.SetIsModified(false);
    });
    // A weighing that is not there is no weighing to show or to complete.
    if (!found)
        //% "Weighing No. %d does not exist!"
        throw ERefusal(qtTrId("strtxtServiceCustomScale006")
                           .replace(QLatin1String("%d"), QString::number(weighting.Id())));
}

// An id <= 0 returns true and leaves the caller's list as it was, without clearing it.
bool TServiceCustomScale::LoadAxisDetails(int idAxis, bool doFilter,
                                          TItemList<TItemWeightAxisDetail>& details) const
{
    if (idAxis <= 0)
        return true;
    details.clear();
    const bool read =
        RunRead(m_env.Connection ? m_env.Connection() : nullptr, [&](TFbTransaction& transaction) {
            ReadRows(transaction, "WEIGHT_AXES_DETAILS_SELECT", "ID_WEIGHTING_AXES_IN", idAxis,
                     [&](const IDbRow& row) { details.push_back(WeighingRows::Detail(row)); });
        });
    // Fewer than two readings are not smoothed. Filtering still runs after a failed read, on
    // whatever rows arrived, and the read's result is returned either way.
    if (!doFilter || details.size() < 2)
        return read;
    // Each point's x is the reading's index and its y the measured value; e.g. readings 0..9 give
    // a curve of ten points.
    TTabXYExtended curve, smoothed;
    for (const auto& detail : details)
        curve.push_back({(long double)detail->ItemIndex(), (long double)detail->ValueReal()});
    // A curve that cannot be smoothed is shown as it was measured, never as zeros.
    if (!TSignalFiltering::Filter(curve, smoothed, TSignalFiltering::DefaultCutOff,
                                  TSignalFiltering::DefaultZone, TSignalFiltering::DefaultZone) ||
        smoothed.size() != details.size())
        return read;
    // Each value is replaced by the smoothed one at the same position and marked unchanged, so
    // display smoothing is not saved as an edit.
    for (size_t i = 0; i < details.size(); ++i) {
        details[i]->SetValueReal(double(smoothed[i].Y));
        details[i]->SetIsModified(false);
    }
    return read;
}

// Like the axle readings, an id <= 0 returns true and leaves the list untouched.
bool TServiceCustomScale::LoadAxisPhotos(int idAxis, TItemList<TFilePicture>& pictures) const
{
    if (idAxis <= 0)
        return true;
    pictures.clear();
    return RunRead(m_env.Connection ? m_env.Connection() : nullptr, [&](TFbTransaction& transaction) {
        ReadRows(transaction, "WEIGHT_AXES_PHOTOS_SELECT", "ID_WEIGHTING_AXES_IN", idAxis,
                 [&](const IDbRow& row) {
                     auto picture = std::make_unique<TFilePicture>();
                     picture->LoadFromQuery(row, false);
                     // The owner is the axle id taken from the row, not the idAxis argument.
                     picture->SetIdOwner(row.Value("ID_WEIGHTING_AXES").toInt());
                     picture->SetDescription(WeighingRows::CameraCaption(row.Value("CAMERA_NBR").toInt()));
                     picture->SetFilePath(row.Value("FILE_PATH").toString());
                     // The picture's bytes are built from the stored path together with the
                     // FILE_PHOTO column.
                     picture->SetContent(
                         WeighingRows::PictureContent(picture->FilePath(), row.Value("FILE_PHOTO")));
                     // The size is the byte count of the content just set, not a stored value.
                     picture->SetFileSize(int(picture->Content().size()));
                     picture->SetIsModified(false);
                     pictures.push_back(std::move(picture));
                 });
    });
}
