#pragma once
#include "cServicePhotoWeightingList.h"
#include "data/cItemListModel.h"

#include <memory>

class TConnectionFb;

using TDataSourcePicturesWeighting = TItemListModel<TFilePictureWeighting>;

// The photos of a period for the photos page. The window sets the filter's scale and type;
// Refresh sets its dates.
class TManagerPhotoWeightingList {
public:
    explicit TManagerPhotoWeightingList(TConnectionFb& connection);
    TManagerPhotoWeightingList(const TManagerPhotoWeightingList&) = delete;
    TManagerPhotoWeightingList& operator=(const TManagerPhotoWeightingList&) = delete;
    static TManagerPhotoWeightingList& Instance();
    static void FreeInstance();

    bool Refresh(const QDateTime& dateStart, const QDateTime& dateStop);

    TInputForRefreshList& Filter() { return m_filter; }
    const TItemList<TFilePictureWeighting>& Pictures() const { return m_pictures; }
    // Columns: Id, IdWeighting, IdAxis, Content, Description, Name, IdOwner, FileSize, IsModified,
    // IsDeleted.
    TDataSourcePicturesWeighting& Source() { return m_source; }

private:
    TServicePhotoWeightingList m_service;
    TInputForRefreshList m_filter;
    TItemList<TFilePictureWeighting> m_pictures;
    TDataSourcePicturesWeighting m_source;
};
