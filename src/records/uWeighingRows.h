#pragma once
#include "cItemWeighting.h"
#include "catalogues/cItemAttributeType.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class IDbRow;

// How the rows of the weighing reads become items; shared by the station's loads and the
// weighings list, which read the same procedures.
namespace WeighingRows {

// A row of WEIGHT_ATTR_VALUE_SELECT_LIST, not marked modified. With names, dictionary entries and
// elements carry their names (VALUE_DICT, VALUE_ELEM) instead of their ids, for display.
std::unique_ptr<TWeightingAttribTypeValue> AttributeValue(const IDbRow& row, bool withNames);
// A row of WEIGHTING_AXES_SELECT, not marked modified.
std::unique_ptr<TItemWeightAxis> Axle(const IDbRow& row);
// A row of WEIGHT_AXES_DETAILS_SELECT, not marked modified.
std::unique_ptr<TItemWeightAxisDetail> Detail(const IDbRow& row);
// A row of WEIGHT_ATTR_VALUE_SELECT_HIST with its value as text by its data type.
TWeightingHistoryItem HistoryItem(const IDbRow& row, int idWeighting);
// The picture of a photo row: the stored bytes when there is no path, otherwise the file's
// bytes, or nothing when the file is gone.
QByteArray PictureContent(const QString& path, const QVariant& storedBytes);
// "Camera no. %d" of a weighing's pictures.
QString CameraCaption(int camera);
// A database time stamp for an optional date: an invalid date is SQL NULL.
QVariant DateParam(const QDateTime& date);

} // namespace WeighingRows
