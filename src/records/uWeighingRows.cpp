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
    const int dataType = value->IdDictDataType();
    if (withNames && dataType == dtDictionaryItem)
        value->SetAttrValue(row.Value("VALUE_DICT"));
    else if (withNames && dataType == dtElement)
        value->SetAttrValue(row.Value("VALUE_ELEM"));
    else
        value->SetAttrValue(AttributeValue::Read(row, dataType));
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

TWeightingHistoryItem HistoryItem(const IDbRow& row, int idWeighting)
{
    TWeightingHistoryItem item;
    item.Id = row.Value("ID").toInt();
    item.EditDate = row.Value("EDIT_DATE").toDateTime();
    item.IdEditor = row.Value("ID_EDITOR").toInt();
    item.IdWeighting = idWeighting;
    item.IdAttributeType = row.Value("ID_ATTRIBUTE_TYPE").toInt();
    item.IdDictDataType = row.Value("ID_DICT_DATA_TYPE").toInt();
    switch (item.IdDictDataType) {
    case dtInteger:
        item.ValueText = AttributeValue::Text(dtInteger, row.Value("VALUE_INT"));
        break;
    case dtDecimal:
        item.ValueText = AttributeValue::Text(dtDecimal, row.Value("VALUE_FLOAT"));
        break;
    case dtDate:
    case dtDateTime:
    case dtTime:
        item.ValueText = AttributeValue::Text(item.IdDictDataType, row.Value("VALUE_DATETIME"));
        break;
    case dtYesNo:
        //% "Yes"
        item.ValueText = row.Value("VALUE_INT").toInt() >= 1 ? qtTrId("strtxtServiceCustomScale002")
                                                             //% "No"
                                                             : qtTrId("strtxtServiceCustomScale003");
        break;
    case dtDictionaryItem:
    case dtShortText:
    case dtLongText:
    case dtElement:
        item.ValueText = row.Value("VALUE_TEXT").toString();
        break;
    default:
        break;
    }
    return item;
}

QByteArray PictureContent(const QString& path, const QVariant& storedBytes)
{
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
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace WeighingRows
