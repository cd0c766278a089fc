/*
 * Keeps two managers over the element catalogue: TManagerElements caches the full element list for
 * the list window and reads per-type lists straight from the database, and TManagerCustomElement
 * loads, validates, saves and deletes one element and handles its files and pictures. The cached
 * list loads lazily: GetElementsSource reads it only while the reload flag is set, and callers
 * raise the flag through SetReloadElements to force a fresh read. For one element, SaveElement
 * always runs ValidateElement before anything reaches the service. Files and pictures are added as
 * rows through the element's own models, and only rows already stored can be fetched back from the
 * database.
 */
#include "cManagerElements.h"

#include "cManagerElemAttribTypes.h"
#include "cServiceElement.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "helpers/uHelpFunctions.h"
#include "shell/uMessageText.h"
#include "uHelperImage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

// QtInfoMsg as the default level keeps the qCDebug line in SaveElement silent unless the category
// is enabled.
Q_LOGGING_CATEGORY(lcElements, "ortavel.catalogues.elements", QtInfoMsg)

namespace {
// A function-local static holds the singleton, so FreeInstance can reset it and a later Instance
// call builds a new one.
std::unique_ptr<TManagerElements>& ElementsSlot()
{
    static std::unique_ptr<TManagerElements> instance;
    return instance;
}

QString FileNotFoundText()
{
    //% "File not found."
    return qtTrId("strtxtManagerCustomElement002");
}
} // namespace

TManagerElements::TManagerElements(TConnectionFb& connection)
    : m_service(&connection), m_source(std::make_unique<TDataSourceElements>(
                                  m_elements, CatalogueColumns::Elements(),
                                  TDataSourceElements::CanAppend | TDataSourceElements::CanDelete))
{
}

TManagerElements& TManagerElements::Instance()
{
    auto& slot = ElementsSlot();
    if (!slot)
        slot = std::make_unique<TManagerElements>(*TConnectionFb::AccessInstance(TConnectionFb::arCreate));
    return *slot;
}

void TManagerElements::FreeInstance()
{
    ElementsSlot().reset();
}

TDataSourceElements* TManagerElements::GetElementsSource()
{
    // m_reload starts true, so the first call reads the list. Clearing the modified flag
    // afterwards keeps freshly loaded rows from looking like edits, and DataChanged makes views
    // show them.
    if (m_reload) {
        m_service.LoadElements(0, m_elements, false);
        m_reload = false;
        m_source->SetModified(false);
        m_source->DataChanged();
    }
    return m_source.get();
}

void TManagerElements::GetElementsOfType(int idElementType, TItemList<TElement>& target) const
{
    m_service.LoadElements(idElementType, target, false);
}

void TManagerElements::GetElementChoices(int idElementType, int currentId, TItemList<TElement>& target) const
{
    m_service.LoadElements(idElementType, target, false);
    // Walks backwards so that erasing a row never shifts one not yet visited; the i-- > 0 form
    // also handles an empty list without unsigned underflow. With size 3, i takes 2, 1, 0. The
    // inactive current element is kept so a chooser can still show the value already chosen.
    for (auto i = target.size(); i-- > 0;)
        if (!target[i]->IsActive() && target[i]->Id() != currentId)
            target.erase(target.begin() + std::ptrdiff_t(i));
}

TManagerCustomElement::TManagerCustomElement(TConnectionFb& connection, IAccessRights& access,
                                             TManagerElemAttribTypes& types)
    : m_access(access), m_types(types), m_service(&connection)
{
}

TResultRec TManagerCustomElement::LoadElement(TCustomElement& element)
{
    TResultRec result;
    m_service.LoadElement(element, result);
    return result;
}

void TManagerCustomElement::BuildValues(int idElementType, TItemList<TElemAttribTypeValue>& values)
{
    m_types.BuildElementAttributeValues(values, idElementType);
}

TResultRec TManagerCustomElement::ValidateElement(const TCustomElement& element) const
{
    TResultRec result;
    result.Success = true;
    // Each failing check overwrites Status and ErrorMessage, so the last failing check decides the
    // result. With a blank name and type 0, the result carries Status 2 and the type message.
    const auto fail = [&](int status, const QString& text) {
        result.Status = status;
        result.ErrorMessage = text;
        result.Success = false;
    };
    if (element.Name().trimmed().isEmpty())
        //% "There is no name for element!"
        fail(1, qtTrId("strtxtManagerCustomElement009"));
    // The database keeps MaxNameLength characters; a longer name would fail the save itself.
    if (element.Name().trimmed().size() > MaxNameLength)
        //% "Element name is too long - at most %d characters!"
        fail(1, FormatMessage(qtTrId("strtxtManagerCustomElement013"), {MaxNameLength}));
    if (element.IdElementType() < 1)
        //% "There is no type for element!"
        fail(2, qtTrId("strtxtManagerCustomElement010"));
    // Stops at the first undeleted file without an owner type and reports its index as Status.
    // Pictures are checked afterwards, so a picture failure replaces a file failure.
    for (std::size_t i = 0; i < element.Files().size(); ++i)
        if (!element.Files()[i]->IsDeleted() && element.Files()[i]->IdOwner() < 1) {
            //% "There is no type for file!"
            fail(int(i), qtTrId("strtxtManagerCustomElement011"));
            break;
        }
    for (std::size_t i = 0; i < element.Pictures().size(); ++i)
        if (!element.Pictures()[i]->IsDeleted() && element.Pictures()[i]->IdOwner() < 1) {
            //% "There is no type for picture!"
            fail(int(i), qtTrId("strtxtManagerCustomElement012"));
            break;
        }
    return result;
}

bool TManagerCustomElement::CanEdit(const TCustomElement& element)
{
    return m_access.HasAccess(element.IdAuthor(), TRights::Elements);
}

QList<TItemIdAndName> TManagerCustomElement::AttributesOfDataType(const TCustomElement& element, int dataType)
{
    QList<TItemIdAndName> result;
    // Keeps the order of element.Values() and skips deleted values.
    for (const auto& value : element.Values())
        if (value->IdDictDataType() == dataType && !value->IsDeleted())
            result.append({value->IdAttributeType(), value->Name()});
    return result;
}

QString TManagerCustomElement::StoredFileName(const QString& fileName)
{
    // A 120-character "...x.pdf" keeps ".pdf" (4 characters) and takes the first 96 characters
    // before it, 100 in all. With no suffix, or one longer than 10 characters, the name is simply
    // cut to 100.
    if (fileName.size() <= MaxNameLength)
        return fileName;
    // The extension tells the desktop which program opens the file: it stays when it is short.
    const QString suffix = QFileInfo(fileName).suffix();
    const QString extension = suffix.isEmpty() || suffix.size() > 10 ? QString() : QLatin1Char('.') + suffix;
    return fileName.left(MaxNameLength - extension.size()) + extension;
}

TResultRec TManagerCustomElement::SaveElement(TCustomElement& element)
{
    TResultRec result = ValidateElement(element);
    if (!result.Success)
        return result;
    // m_lastSavedElementId changes only when the service reports the save succeeded; a failed
    // validation returns before the service is called at all.
    if (m_service.SaveElement(element, m_access.CurrentUserId(), nullptr, result))
        m_lastSavedElementId = element.Id();
    qCDebug(lcElements) << "element" << element.Id() << "saved:" << result.Success;
    return result;
}

TResultRec TManagerCustomElement::DeleteElement(TCustomElement& element)
{
    TResultRec result;
    // Ids that IsDeletableId rejects get the message without any call to the service.
    if (!THelpFunctions::IsDeletableId(element.Id())) {
        //% "There is no possibility to delete this element."
        result.ErrorMessage = qtTrId("strtxtManagerCustomElement004");
        return result;
    }
    // Values, files and pictures go with the element in the database; when it is only
    // deactivated they stay, so they are not marked here.
    const bool wasDeleted = element.IsDeleted();
    const bool wasModified = element.IsModified();
    element.SetIsDeleted(true);
    // Deletion is a save with IsDeleted set. On failure both flags are put back, so the element
    // can still be edited or saved as before.
    if (!m_service.SaveElement(element, m_access.CurrentUserId(), nullptr, result)) {
        element.SetIsDeleted(wasDeleted);
        element.SetIsModified(wasModified);
    }
    return result;
}

namespace {
// Appends a row for the file at path through the model, when it exists and is not over the
// limit; the row has no type yet (the user picks it in the grid).
template <class TRow>
TRow* AddSourceFile(TItemListModel<TRow>& model, const QString& path, qint64 limit, const QString& tooLarge,
                    TResultRec& result)
{
    const QFileInfo info(path);
    // A missing path or a directory fails isFile and gets the not-found text; the too-large text
    // is used only when the file exists.
    result.Success = info.isFile() && info.size() <= limit;
    if (!result.Success) {
        result.ErrorMessage = info.isFile() ? tooLarge : FileNotFoundText();
        return nullptr;
    }
    // Append returns the new row's index, which the caller receives as Status.
    result.Status = model.Append();
    TRow* row = model.Item(result.Status);
    row->SetFilePath(path);
    row->SetName(TManagerCustomElement::StoredFileName(info.fileName()));
    row->SetFileSize(int(info.size()));
    return row;
}
} // namespace

TResultRec TManagerCustomElement::AddFile(TCustomElement& element, const QString& path)
{
    TResultRec result;
    //% "File size is too large."
    AddSourceFile(element.GetFilesSource(), path, MaxFileSize, qtTrId("strtxtManagerCustomElement001"),
                  result);
    return result;
}

TResultRec TManagerCustomElement::AddPicture(TCustomElement& element, const QString& path)
{
    TResultRec result;
    //% "Picture file is too large."
    TFilePicture* picture = AddSourceFile(element.GetPicturesSource(), path, MaxPictureSize,
                                          qtTrId("strtxtManagerCustomElement003"), result);
    if (!picture)
        return result;
    // The thumbnail is written through a QBuffer into the byte array, and that array becomes the
    // picture's content.
    QByteArray thumbnail;
    QBuffer buffer(&thumbnail);
    buffer.open(QIODevice::WriteOnly);
    TImageResizeResult size;
    picture->SetMiniSize(int(THelperImage::MakeThumbnail({path, {}, true, 100, 75, &buffer}, size)));
    picture->SetContent(thumbnail);
    return result;
}

void TManagerCustomElement::DeleteFile(TCustomElement& element, int index)
{
    // A negative index, meaning no row is selected, is ignored.
    if (index >= 0)
        element.GetFilesSource().Delete(index);
}

void TManagerCustomElement::DeletePicture(TCustomElement& element, int index)
{
    if (index >= 0)
        element.GetPicturesSource().Delete(index);
}

void TManagerCustomElement::ClearFiles(TCustomElement& element)
{
    // Rows are removed from the list directly, not through the model's Delete; DataChanged then
    // refreshes the grid.
    element.Files().clear();
    element.GetFilesSource().DataChanged();
}

void TManagerCustomElement::ClearPictures(TCustomElement& element)
{
    element.Pictures().clear();
    element.GetPicturesSource().DataChanged();
}

TResultRec TManagerCustomElement::Open(const TFile* file, bool isPicture)
{
    TResultRec result;
    // A null file returns the default-constructed result.
    if (!file)
        return result;
    if (file->Id() <= 0) {
        // A row not yet stored, with id 0 or less, opens its local path through the service's
        // Opener. The result fails if the file is gone or no opener is set.
        result.Success =
            QFileInfo::exists(file->FilePath()) && m_service.Opener() && m_service.Opener()(file->FilePath());
        return result;
    }
    m_service.OpenStoredFile(file->Id(), isPicture, result);
    return result;
}

TResultRec TManagerCustomElement::OpenFile(const TFile* file)
{
    return Open(file, false);
}

TResultRec TManagerCustomElement::OpenPicture(const TFilePicture* picture)
{
    return Open(picture, true);
}

TResultRec TManagerCustomElement::SaveAs(const TFile* file, const QString& path, bool isPicture)
{
    TResultRec result;
    if (!file)
        return result;
    // Only stored rows can be fetched, so unsaved ones get a message chosen by isPicture.
    if (file->Id() <= 0) {
        if (isPicture)
            //% "Picture file is not in database yet!"
            result.ErrorMessage = qtTrId("strtxtManagerCustomElement008");
        else
            //% "File is not in database yet."
            result.ErrorMessage = qtTrId("strtxtManagerCustomElement006");
        return result;
    }
    // FetchFile works on a local copy of the path, so the caller's string is left unchanged.
    QString target = path;
    m_service.FetchFile(file->Id(), target, result, isPicture, false);
    return result;
}

TResultRec TManagerCustomElement::SaveFileAs(const TFile* file, const QString& path)
{
    return SaveAs(file, path, false);
}

TResultRec TManagerCustomElement::SavePictureAs(const TFilePicture* picture, const QString& path)
{
    return SaveAs(picture, path, true);
}
