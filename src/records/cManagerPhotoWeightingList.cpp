/*
 * Keeps one lazily created photo-list manager. It loads the photos of a period into its picture
 * list through its service and shows them to views through a list model built over that same list.
 * Every column is read-only: it has a name, a getter and an empty setter.
 */
#include "cManagerPhotoWeightingList.h"

#include "data/uConnectionFb.h"

namespace {
std::unique_ptr<TManagerPhotoWeightingList>& Slot()
{
    static std::unique_ptr<TManagerPhotoWeightingList> instance;
    return instance;
}

QList<TDataSourcePicturesWeighting::TColumn> Columns()
{
    using T = TFilePictureWeighting;
    // The names are the keys that views use to find a column. The empty third entry leaves the
    // column without a setter.
    return {
        {QStringLiteral("Id"), [](const T& p) { return QVariant(p.Id()); }, {}},
        {QStringLiteral("IdWeighting"), [](const T& p) { return QVariant(p.IdWeighting()); }, {}},
        {QStringLiteral("IdAxis"), [](const T& p) { return QVariant(p.IdAxis()); }, {}},
        {QStringLiteral("Content"), [](const T& p) { return QVariant(p.Content()); }, {}},
        {QStringLiteral("Description"), [](const T& p) { return QVariant(p.Description()); }, {}},
        {QStringLiteral("Name"), [](const T& p) { return QVariant(p.Name()); }, {}},
        {QStringLiteral("IdOwner"), [](const T& p) { return QVariant(p.IdOwner()); }, {}},
        {QStringLiteral("FileSize"), [](const T& p) { return QVariant(p.FileSize()); }, {}},
        {QStringLiteral("IsModified"), [](const T& p) { return QVariant(p.IsModified()); }, {}},
        {QStringLiteral("IsDeleted"), [](const T& p) { return QVariant(p.IsDeleted()); }, {}},
    };
}
} // namespace

TManagerPhotoWeightingList::TManagerPhotoWeightingList(TConnectionFb& connection)
    : m_service([c = &connection] { return c; }), m_source(m_pictures, Columns())
{
}

TManagerPhotoWeightingList& TManagerPhotoWeightingList::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TManagerPhotoWeightingList>(
            *TConnectionFb::AccessInstance(TConnectionFb::arCreate));
    return *slot;
}

void TManagerPhotoWeightingList::FreeInstance()
{
    Slot().reset();
}

bool TManagerPhotoWeightingList::Refresh(const QDateTime& dateStart, const QDateTime& dateStop)
{
    m_filter.DateStart = dateStart;
    m_filter.DateStop = dateStop;
    const bool read = m_service.Load(m_filter, m_pictures);
    // The model is told of the change whatever Load returns, so views reread the list after every
    // refresh.
    m_source.DataChanged();
    return read;
}
