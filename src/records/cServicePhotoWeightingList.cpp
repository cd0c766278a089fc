/*
 * Reads the photos of the weighings matching a period, scale and type through
 * WEIGHT_AXES_PHOTOS_SEARCH, one TFilePictureWeighting per returned row, and gives each a
 * translated caption. Description builds that caption from the row's entry kind, pass number, axle
 * number and camera; Numbered fills the %d placeholder of a translated text. The picture list is
 * cleared before the read, and the result of TServiceBase::ReadList is returned unchanged.
 */
#include "cServicePhotoWeightingList.h"

#include "data/uDbRow.h"
#include "data/uServiceBase.h"
#include "uWeighingRows.h"

#include <QCoreApplication>

namespace {
QString Numbered(const char* id, int number)
{
    // QString::replace changes every %d, not just the first; "Camera no. %d" with 3 gives "Camera
    // no. 3".
    return qtTrId(id).replace(QLatin1String("%d"), QString::number(number));
}
} // namespace

TServicePhotoWeightingList::TServicePhotoWeightingList(std::function<TConnectionFb*()> connection)
    : m_connection(std::move(connection))
{
}

QString TServicePhotoWeightingList::Description(int axisToWheel, int weighingNumber, int axisNumber,
                                                int camera)
{
    //% "Weighing %d"
    const QString weighing = Numbered("strtxtServicePhotoWeightingList003", weighingNumber);
    //% "Camera no. %d"
    const QString cameraText = Numbered("strtxtServicePhotoWeightingList002", camera);
    // Kind 0 with weighing 2, axle 1 and camera 4 gives "Weighing 2", a line break, then "Axle 1 -
    // Camera no. 4"; kinds 1 and 2 leave out the axle.
    switch (axisToWheel) {
    case 0:
        //% "Axle %d"
        return weighing + QLatin1Char('\n') + Numbered("strtxtServicePhotoWeightingList001", axisNumber) +
               QStringLiteral(" - ") + cameraText;
    case 1:
    case 2:
        return weighing + QLatin1Char('\n') + cameraText;
    default:
        return {};
    }
}

bool TServicePhotoWeightingList::Load(const TInputForRefreshList& filter,
                                      TItemList<TFilePictureWeighting>& pictures) const
{
    pictures.clear();
    return TServiceBase::ReadList(
        m_connection ? m_connection() : nullptr, "WEIGHT_AXES_PHOTOS_SEARCH",
        {{"DATE_START", WeighingRows::DateParam(filter.DateStart)},
         {"DATE_STOP", WeighingRows::DateParam(filter.DateStop)},
         {"ID_SCALE_IN", filter.IdScale()},
         {"ID_WEIGHTING_TYPE_IN", filter.IdWeightingType()}},
        [&](const IDbRow& row) {
            auto picture = std::make_unique<TFilePictureWeighting>();
            picture->LoadFromQuery(row, false);
            picture->SetIdWeighting(row.Value("ID_WEIGHTING").toInt());
            picture->SetIdAxis(row.Value("ID_AXIS").toInt());
            // The picture's owner is its axle, not its weighing.
            picture->SetIdOwner(picture->IdAxis());
            picture->SetDescription(
                Description(row.Value("AXIS_TO_WHEEL").toInt(), row.Value("WEIGHTING_NUMBER").toInt(),
                            row.Value("AXIS_NUMBER").toInt(), row.Value("CAMERA_NBR").toInt()));
            picture->SetFilePath(row.Value("FILE_PATH").toString());
            // The content comes from the file path and the stored FILE_PHOTO value together, and
            // the size is then taken from those bytes rather than from the database.
            picture->SetContent(WeighingRows::PictureContent(picture->FilePath(), row.Value("FILE_PHOTO")));
            picture->SetFileSize(int(picture->Content().size()));
            // Freshly read, so not marked as edited.
            picture->SetIsModified(false);
            pictures.push_back(std::move(picture));
        },
        QStringLiteral("TServicePhotoWeightingList"));
}
