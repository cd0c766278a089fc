/*
 * Builds weighing items from database rows and offers small conversions used around them. Each
 * item builder creates an item, loads it from the row and then clears its modified mark.
 * AttributeValue also sets the type ids and picks the value column by data type. HistoryItem turns
 * both sides of a history row into text through HistoryValueText. PictureContent, CameraCaption
 * and DateParam convert photo, caption and date values.
 */
#include "uWeighingRows.h"

#include "catalogues/uAttributeValue.h"
#include "data/uDbRow.h"

#include <QCoreApplication>
#include <QFile>

namespace WeighingRows {

std::unique_ptr<TWeightingAttribTypeValue> AttributeValue(const IDbRow& row, bool withNames)
{
    auto value = std::make_unique<TWeightingAttribTypeValue>();
    value->LoadFromQuery(row, true);
    value->LoadAttributeColumns(row);
    value->SetIdAttributeType(row.Value("ID_ATTRIBUTE_TYPE").toInt());
    value->SetIdWeightingType(row.Value("ID_WEIGHTING_TYPE").toInt());
    // The data type is read back from the item after both loads, so it is whatever those loads
    // set.
    const int dataType = value->IdDictDataType();
    // With names, dictionary entries and elements take their name columns. In every other case the
    // value is read from the row by its data type.
    if (withNames && dataType == dtDictionaryItem)
        value->SetAttrValue(row.Value("VALUE_DICT"));
    else if (withNames && dataType == dtElement)
        value->SetAttrValue(row.Value("VALUE_ELEM"));
    else
        value->SetAttrValue(AttributeValue::Read(row, dataType));
    // The mark is cleared last, after all the setters above, so the item starts out unmodified.
    value->SetIsModified(false);
    return value;
}

std::unique_ptr<TItemWeightAxis> Axle(const IDbRow& row)
{
    auto axle = std::make_unique<TItemWeightAxis>();
    axle->LoadFromQuery(row, false);
    axle->SetIsModified(false);
    return axle;
}

std::unique_ptr<TItemWeightAxisDetail> Detail(const IDbRow& row)
{
    auto detail = std::make_unique<TItemWeightAxisDetail>();
    detail->LoadFromQuery(row, false);
    detail->SetIsModified(false);
    return detail;
}

namespace {
// The text of one side of a history row: prefix "" is the value before the change, "NEW_" the
// value after it. Data type 0 is a change of the weighing's type, kept as the types' names.
QString HistoryValueText(const IDbRow& row, int dataType, const char* prefix)
{
    // Builds each column name from the prefix; for example, "NEW_" with "VALUE_INT" reads
    // NEW_VALUE_INT.
    const auto column = [&row, prefix](const char* name) {
        return row.Value(QByteArray(prefix) + name);
    };
    switch (dataType) {
    case dtInteger:
        return AttributeValue::Text(dtInteger, column("VALUE_INT"));
    case dtDecimal:
        return AttributeValue::Text(dtDecimal, column("VALUE_FLOAT"));
    case dtDate:
    case dtDateTime:
    case dtTime:
        return AttributeValue::Text(dataType, column("VALUE_DATETIME"));
    case dtYesNo:
        // A null flag gives empty text rather than "No". A value of 1 or more gives "Yes", and 0
        // or below gives "No".
        if (column("VALUE_INT").isNull())
            return {};
        //% "Yes"
        return column("VALUE_INT").toInt() >= 1 ? qtTrId("strtxtServiceCustomScale002")
                                                //% "No"
                                                : qtTrId("strtxtServiceCustomScale003");
    // Type 0, dictionary entries, short and long text, and elements are all read from the text
    // column.
    case 0:
    case dtDictionaryItem:
    case dtShortText:
    case dtLongText:
    case dtElement:
        return column("VALUE_TEXT").toString();
    // Any data type not listed gives empty text.
    default:
        return {};
    }
}
} // namespace

TWeightingHistoryItem HistoryItem(const IDbRow& row, int idWeighting)
{
    TWeightingHistoryItem item;
    item.Id = row.Value("ID").toInt();
    item.EditDate = row.Value("EDIT_DATE").toDateTime();
    item.IdEditor = row.Value("ID_EDITOR").toInt();
    item.IdWeighting = idWeighting;
    item.IdAttributeType = row.Value("ID_ATTRIBUTE_TYPE").toInt();
    item.IdDictDataType = row.Value("ID_DICT_DATA_TYPE").toInt();
    // Both sides are read with the same data type, taken from the row's ID_DICT_DATA_TYPE.
    item.ValueText = HistoryValueText(row, item.IdDictDataType, "");
    item.NewValueText = HistoryValueText(row, item.IdDictDataType, "NEW_");
    return item;
}

QByteArray PictureContent(const QString& path, const QVariant& storedBytes)
{
    // Stored bytes are used only when there is no path. Once a path is set, a file that cannot be
    // opened gives empty bytes, even if bytes were stored.
    if (path.isEmpty())
        return storedBytes.toByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString CameraCaption(int camera)
{
    //% "Camera no. %d"
    return qtTrId("strtxtServiceCustomScale004").replace(QLatin1String("%d"), QString::number(camera));
}

QVariant DateParam(const QDateTime& date)
{
    // An invalid date becomes a null variant, which the database receives as NULL.
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace WeighingRows
