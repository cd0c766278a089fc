#pragma once
#include "cItemFile.h"
#include "cItemWeighting.h"

#include <functional>

class TConnectionFb;

// The photos of the weighings of the filter's period, scale and type, described by pass, axle
// and camera as the scale counts its entries.
class TServicePhotoWeightingList {
public:
    explicit TServicePhotoWeightingList(std::function<TConnectionFb*()> connection);
    bool Load(const TInputForRefreshList& filter, TItemList<TFilePictureWeighting>& pictures) const;

    // axisToWheel 0 (axles): "Weighing %d\nAxis %d - Camera no. %d"; 1 and 2: "Weighing %d\nCamera
    // no. %d"; anything else: no description.
    static QString Description(int axisToWheel, int weighingNumber, int axisNumber, int camera);

private:
    std::function<TConnectionFb*()> m_connection;
};
