/*
 * Binds each write struct's fields by name to its stored procedure and runs it. Every Execute
 * fetches its procedure from the given TWriteProcedures, binds the inputs in a chain and returns
 * the procedure's result. Optional fields are passed to Bind as they are. The block write fills up
 * to Slots numbered reading inputs in one call, and rejects an empty or oversized list before
 * fetching the procedure.
 */
#include "uWeighingWrites.h"

#include "catalogues/uAttributeValue.h"
#include "data/uFbClient.h"
#include "data/uWriteProcedure.h"

namespace {
// An invalid measure time is bound as a null variant.
QVariant TimeOrNull(const QDateTime& time)
{
    return time.isValid() ? QVariant(time) : QVariant();
}
} // namespace

TProcedureResult TWeightingWrite::Execute(TWriteProcedures& procedures) const
{
    // IsDeleted goes through BindFlag, while IsSecond, an optional bool, goes through the plain
    // Bind.
    return procedures.Get("WEIGHTING_INSERT_UPDATE")
        .Bind("ID", Id)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_SCALE", IdScale)
        .Bind("ID_WEIGHTING_TYPE", IdWeightingType)
        .Bind("ID_USER", IdUser)
        .Bind("VALUE_REAL", ValueReal)
        .Bind("VALUE_TARE", ValueTare)
        .Bind("VALUE_GROSS", ValueGross)
        .Bind("VALUE_NET", ValueNet)
        .Bind("ID_UNIT", IdUnit)
        .Bind("WEIGHTING_KIND", WeightingKind)
        .Bind("WEIGHTING_IDENT", WeightingIdent)
        .Bind("IS_SECOND", IsSecond)
        .Execute();
}

TProcedureResult TWeightingAttribValueWrite::Execute(TWriteProcedures& procedures) const
{
    TWriteProcedure& procedure = procedures.Get("WEIGHT_ATTR_VALUE_INSERT_UPDATE")
                                     .Bind("ID", Id)
                                     .Bind("ID_WEIGHTING", IdWeighting)
                                     .Bind("ID_ATTRIBUTE_TYPE", IdAttributeType)
                                     .BindFlag("IS_DELETED", IsDeleted)
                                     .Bind("ID_USER", IdUser);
    // AttributeValue::BindValue chooses the value input from DataType, after the common inputs are
    // bound.
    AttributeValue::BindValue(procedure, DataType, Value);
    return procedure.Execute();
}

TProcedureResult TWeightingAxisWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("WEIGHTING_AXES_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_WEIGHTING", IdWeighting)
        .Bind("AXIS_NUMBER", AxisNumber)
        .Bind("VALUE_REAL", ValueReal)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Bind("WEIGHTING_NUMBER", WeightingNumber)
        .Execute();
}

TProcedureResult TAxisDetailWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("WEIGHT_AXES_DET_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_WEIGHTING_AXES", IdWeightingAxes)
        .Bind("VALUE_REAL", Reading.ValueReal)
        .Bind("MEASURE_TIME", TimeOrNull(Reading.MeasureTime))
        .Bind("ITEM_INDEX", Reading.ItemIndex)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TAxisDetailBlockWrite::Execute(TWriteProcedures& procedures) const
{
    struct TSlotInputs {
        QByteArray ValueReal, MeasureTime, ItemIndex;
    };
    // The input names are built once and reused by every later call. Slot i, counted from 1, gives
    // VALUE_REAL_i, MEASURE_TIME_i and ITEM_INDEX_i.
    static const std::vector<TSlotInputs> inputs = [] {
        std::vector<TSlotInputs> list;
        for (int i = 1; i <= Slots; ++i)
            list.push_back({"VALUE_REAL_" + QByteArray::number(i), "MEASURE_TIME_" + QByteArray::number(i),
                            "ITEM_INDEX_" + QByteArray::number(i)});
        return list;
    }();
    // Zero readings, or more than the number of built slots, throw before anything is bound; for
    // example, 26 readings gives "26 readings for 25 slots".
    if (Readings.empty() || Readings.size() > inputs.size())
        throw EDatabaseError(QStringLiteral("WEIGHT_AXES_DET_INSERT_BLOCK: %1 readings for %2 slots")
                                 .arg(Readings.size())
                                 .arg(Slots));
    // ITEM_COUNT tells the procedure how many slots are filled; the slots after the count are not
    // bound here.
    TWriteProcedure& procedure = procedures.Get("WEIGHT_AXES_DET_INSERT_BLOCK")
                                     .Bind("ID_WEIGHTING_AXES", IdWeightingAxes)
                                     .Bind("ID_USER", IdUser)
                                     .Bind("ITEM_COUNT", int(Readings.size()));
    // Readings fill the slots in order: reading 0 goes to slot 1, so the keys follow slot order.
    for (size_t i = 0; i < Readings.size(); ++i) {
        procedure.Bind(inputs[i].ValueReal, Readings[i].ValueReal)
            .Bind(inputs[i].MeasureTime, TimeOrNull(Readings[i].MeasureTime))
            .Bind(inputs[i].ItemIndex, Readings[i].ItemIndex);
    }
    return procedure.Execute();
}

TProcedureResult TAxisPhotoWrite::Execute(TWriteProcedures& procedures) const
{
    // FilePath and FilePhoto are both bound, and either may be unset.
    return procedures.Get("WEIGHT_AXES_PHOTO_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_WEIGHTING_AXES", IdWeightingAxes)
        .Bind("CAMERA_NBR", CameraNbr)
        .Bind("FILE_PATH", FilePath)
        .Bind("FILE_PHOTO", FilePhoto)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}
