/*
 * Loads and saves custom elements with their attribute values, files and pictures, lists the
 * elements of a type, and copies stored files out to disk. LoadElement clears the element, reads
 * its row, then its values, and reads files and pictures only when some value has the file or
 * picture data type. SaveElement writes the element first, then each modified value, file and
 * picture, all inside the transaction RunWrite supplies. FetchFile and OpenStoredFile share
 * ReadStoredFile and BareFileName. The opener held by TServiceCustomElement is what finally shows
 * a file, and it can be replaced.
 */
#include "cServiceElement.h"

#include "data/uConnectionFb.h"
#include "data/uFbClient.h"
#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "uAttributeValue.h"
#include "uCatalogueWrite.h"
#include "uElementWrites.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>

#include <type_traits>

namespace {
const QString kService = QStringLiteral("TServiceCustomElement");

QString DownloadErrorText()
{
    //% "An undefined error while downloading file!"
    return qtTrId("strtxtServiceCustomElement005");
}
} // namespace

void TServiceElement::LoadElements(int idElementType, TItemList<TElement>& target, bool onlyActive) const
{
    target.clear();
    // ID_ELEMENT 0 asks for a list, which idElementType and ONLY_ACTIVE then narrow. This read
    // passes TServiceElement rather than kService as its service name.
    TServiceBase::ReadList(
        m_connection, "ELEMENT_SELECT_LIST",
        {{"ID_ELEMENT", 0}, {"ID_ELEM_TYPE_IN", idElementType}, {"ONLY_ACTIVE", onlyActive ? 1 : 0}},
        [&](const IDbRow& row) {
            auto item = std::make_unique<TElement>();
            item->LoadFromQuery(row);
            item->SetIdElementType(row.Value("ID_ELEMENT_TYPE").toInt());
            // Any non-zero IS_ACTIVE counts as active, unlike the dictionaries, where only 1 does.
            item->SetIsActive(row.Value("IS_ACTIVE").toInt() != 0);
            item->SetIsModified(false);
            target.push_back(std::move(item));
        },
        QStringLiteral("TServiceElement"));
}

// The default opener hands the path to the desktop as a local file URL. SetOpener can replace it,
// and an empty opener makes OpenStoredFile fail.
TServiceCustomElement::TServiceCustomElement(TConnectionFb* connection)
    : m_connection(connection),
      m_opener([](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
{
}

bool TServiceCustomElement::LoadElement(TCustomElement& element, TResultRec& result) const
{
    result.Reset();
    // An unsaved element has nothing to read: success is reported and its lists are left as they
    // are.
    if (element.Id() <= 0) {
        result.Success = true;
        return true;
    }
    // The lists are emptied and their sources notified before the connection check, so a missing
    // connection leaves an empty element on show.
    element.Values().clear();
    element.Files().clear();
    element.Pictures().clear();
    element.GetFilesSource().DataChanged();
    element.GetPicturesSource().DataChanged();
    if (!TServiceBase::IsConnected(m_connection))
        return false;
    bool found = false;
    bool ok = TServiceBase::ReadList(
        m_connection, "ELEMENT_SELECT_LIST",
        {{"ID_ELEMENT", element.Id()}, {"ID_ELEM_TYPE_IN", 0}, {"ONLY_ACTIVE", 0}},
        [&](const IDbRow& row) {
            // Only the first row is taken; the element counts as found only if a row arrives.
            if (found)
                return;
            found = true;
            element.LoadFromQuery(row);
            element.SetIdElementType(row.Value("ID_ELEMENT_TYPE").toInt());
            element.SetIsActive(row.Value("IS_ACTIVE").toInt() != 0);
            element.SetIsModified(false);
        },
        kService);
    bool hasFiles = false;
    bool hasPictures = false;
    // Each read runs only if all earlier ones succeeded, so ok carries the first failure through
    // to the end.
    ok = ok && TServiceBase::ReadList(
                   m_connection, "ELEM_ATTR_VALUE_SELECT_FOR_ELEM", {{"ID_ELEMENT", element.Id()}},
                   [&](const IDbRow& row) {
                       auto value = std::make_unique<TElemAttribTypeValue>();
                       value->LoadFromQuery(row);
                       value->SetIdElementType(row.Value("ID_ELEMENT_TYPE").toInt());
                       value->SetIdAttributeType(row.Value("ID_ATTRIBUTE_TYPE").toInt());
                       value->SetIdDictDataType(row.Value("ID_DICT_DATA_TYPE").toInt());
                       value->SetIdKind(row.Value("ID_KIND").toInt());
                       value->SetAttrValue(AttributeValue::Read(row, value->IdDictDataType()));
                       // These flags decide below whether the file and picture queries run at all;
                       // with no file- or picture-typed value, both are skipped.
                       hasFiles = hasFiles || value->IdDictDataType() == dtFile;
                       hasPictures = hasPictures || value->IdDictDataType() == dtPicture;
                       value->SetIsModified(false);
                       element.Values().push_back(std::move(value));
                   },
                   kService);
    const auto readFile = [](TFile& file, const IDbRow& row) {
        file.LoadFromQuery(row);
        // A file's owner is the attribute type it belongs to.
        file.SetIdOwner(row.Value("ID_ATTRIBUTE_TYPE").toInt());
        file.SetDescription(row.Value("DESCRIPTION").toString());
        file.SetFileSize(row.Value("FILE_SIZE").toInt());
    };
    if (ok && hasFiles)
        ok = TServiceBase::ReadList(
            m_connection, "ELEM_FILES_SELECT_FOR_ELEM", {{"ID_ELEMENT", element.Id()}},
            [&](const IDbRow& row) {
                auto file = std::make_unique<TFile>();
                readFile(*file, row);
                file->SetIsModified(false);
                element.Files().push_back(std::move(file));
            },
            kService);
    if (ok && hasPictures)
        ok = TServiceBase::ReadList(
            m_connection, "ELEM_PICTURES_SELECT_FOR_ELEM", {{"ID_ELEMENT", element.Id()}},
            [&](const IDbRow& row) {
                auto picture = std::make_unique<TFilePicture>();
                readFile(*picture, row);
                picture->SetMiniSize(row.Value("FILE_MINI_SIZE").toInt());
                // Only the thumbnail is loaded here; full content is read on demand through
                // ReadStoredFile.
                picture->SetContent(row.Value("FILE_MINI_VALUE").toByteArray());
                picture->SetIsModified(false);
                element.Pictures().push_back(std::move(picture));
            },
            kService);
    // The sources are notified again once the lists are filled, even when a read failed.
    element.GetFilesSource().DataChanged();
    element.GetPicturesSource().DataChanged();
    // Success needs both every read and the element row: a missing element gives false even though
    // the queries ran cleanly.
    result.Success = ok && found;
    return result.Success;
}

bool TServiceCustomElement::SaveElement(TCustomElement& element, int idUser, TFbTransaction* transaction,
                                        TResultRec& result) const
{
    const auto body = [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        // A new element is always written: its values and files need its id, whatever the
        // editor's binding left in IsModified.
        if (element.IsModified() || element.Id() <= 0) {
            //% "Element named %s already exists in database!"
            CatalogueWrite::TTexts texts{qtTrId("strtxtServiceCustomElement001"),
                                         //% "There is no possibility to delete this element."
                                         qtTrId("strtxtManagerCustomElement004"),
                                         TServiceBase::ElementDeactivationText()};
            // This is read before the write, so the branch below follows what was requested
            // whatever Apply does to the item.
            const bool wasDeleted = element.IsDeleted();
            auto inputs = ItemInputs<TElementWrite>(element, idUser);
            inputs.IdElementType = element.IdElementType();
            inputs.IsActive = element.IsActive();
            CatalogueWrite::Apply(inputs.Execute(procedures), t, element, result, texts);
            if (wasDeleted) {
                // Deleted: the database removed values, files and pictures with it. Deactivated:
                // it keeps them, so none of them is written as deleted.
                if (result.Status == 4) {
                    // With Status 4 the element is kept as inactive rather than deleted in memory.
                    // The rollback hook restores the deleted mark and the former active state,
                    // while the item itself becomes inactive and unmodified.
                    t.OnRollback([&element, active = element.IsActive()] {
                        element.SetIsDeleted(true);
                        element.SetIsActive(active);
                    });
                    element.SetIsDeleted(false);
                    element.SetIsActive(false);
                    element.SetIsModified(false);
                }
                // Either way, a deleted or deactivated element skips the writing of its values,
                // files and pictures.
                return;
            }
        }
        // Only modified values are written, each keyed by the element's id.
        for (auto& value : element.Values()) {
            if (!value->IsModified())
                continue;
            auto inputs = ItemInputs<TElemAttribValueWrite>(*value, idUser);
            inputs.IdElement = element.Id();
            inputs.IdAttributeType = value->IdAttributeType();
            inputs.DataType = value->IdDictDataType();
            inputs.Value = value->AttrValue();
            //% "An error has occurred while saving attribute value %s!"
            CatalogueWrite::Apply(inputs.Execute(procedures), t, *value, result,
                                  {qtTrId("strtxtServiceCustomElement002"), {}});
        }
        // A TFile goes to ELEM_FILES_INSERT_UPDATE, a TFilePicture with its thumbnail to
        // ELEMENT_PICTURE_INSERT_UPDATE.
        const auto writeFile = [&](auto& file) {
            // This is decided at compile time from the argument type, so one lambda serves both
            // lists and the picture-only fields compile only for TFilePicture.
            constexpr bool isPicture = std::is_same_v<std::decay_t<decltype(file)>, TFilePicture>;
            if (!file.IsModified())
                return;
            const bool isNew = file.Id() < 1;
            // The item is still remembered with the transaction and its mark cleared, so a later
            // save skips it without calling a procedure.
            if (isNew && file.IsDeleted()) { // never stored: nothing to remove
                t.RememberItem(file);
                file.SetIsModified(false);
                return;
            }
            //% "An error has occurred while adding attribute %s!"
            const QString refusal = isPicture ? qtTrId("strtxtServiceCustomElement004")
                                              //% "An error has occurred while adding file %s!"
                                              : qtTrId("strtxtServiceCustomElement003");
            std::optional<QByteArray> content;
            // Only a new, kept file sends content, read from its path at save time; an existing
            // file leaves FileValue empty.
            if (isNew && !file.IsDeleted()) {
                QFile source(file.FilePath());
                if (!source.open(QIODevice::ReadOnly))
                    throw ERefusal(TServiceBase::FormatRefusal(refusal, file.Name()));
                content = source.readAll();
                // A read error after a successful open also refuses, so a partially read file is
                // not written.
                if (source.error() != QFileDevice::NoError)
                    throw ERefusal(TServiceBase::FormatRefusal(refusal, file.Name()));
            }
            using TInputs = std::conditional_t<isPicture, TElementPictureWrite, TElementFileWrite>;
            auto inputs = ItemInputs<TInputs>(file, idUser);
            inputs.IdElement = element.Id();
            inputs.IdAttributeType = file.IdOwner();
            // Descriptions are stored without surrounding spaces.
            inputs.Description = file.Description().trimmed();
            inputs.FileSize = file.FileSize();
            inputs.FileValue = content;
            if constexpr (isPicture) {
                inputs.FileMiniSize = file.MiniSize();
                // Thumbnail bytes are sent only with a new picture; an existing picture sends just
                // its mini size.
                if (isNew)
                    inputs.FileMiniValue = file.Content();
            }
            CatalogueWrite::Apply(inputs.Execute(procedures), t, file, result, {refusal, {}});
        };
        // Files are written before pictures, each through the same lambda.
        for (auto& file : element.Files())
            writeFile(*file);
        for (auto& picture : element.Pictures())
            writeFile(*picture);
        // Whatever mark the element still carries is cleared last, after the element is remembered
        // with the transaction.
        if (element.IsModified()) {
            t.RememberItem(element);
            element.SetIsModified(false);
        }
    };
    // RunWrite runs the body in the caller's transaction when one is given, otherwise in its own.
    return TServiceBase::RunWrite(m_connection, transaction, result, kService, body);
}

QString TServiceCustomElement::BareFileName(const QString& storedName)
{
    // For "C:\docs\a:b?.txt. " the backslashes become slashes and the last segment "a:b?.txt. " is
    // kept. The colon and question mark then become underscores, and trimming and dot removal
    // leave "a_b_.txt".
    QString name = storedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // Characters other systems read as drive, folder or device syntax, and control characters.
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringLiteral("<>:\"|?*").contains(c))
            c = QLatin1Char('_');
    name = name.trimmed();
    // Trailing dots are removed, so "." and ".." shrink to nothing and fall back to "file".
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("file") : name;
}

bool TServiceCustomElement::ReadStoredFile(int idFile, bool isPicture, QString& name,
                                           QByteArray& content) const
{
    bool found = false;
    // Only the first row is used; the result is false when the read fails or no row comes back.
    const bool read = TServiceBase::ReadList(
        m_connection, "ELEMENT_FILE_SELECT", {{"ID_FILE", idFile}, {"IS_PICTURE", isPicture ? 1 : 0}},
        [&](const IDbRow& row) {
            if (found)
                return;
            found = true;
            name = row.Value("NAME").toString();
            content = row.Value("FILE_VALUE").toByteArray();
        },
        kService);
    return read && found;
}

bool TServiceCustomElement::FetchFile(int idFile, QString& targetPath, TResultRec& result, bool isPicture,
                                      bool useStoredName) const
{
    result.Reset();
    if (!TServiceBase::IsConnected(m_connection))
        return false;
    QString name;
    QByteArray content;
    // A failed or empty lookup returns false with no error message set.
    if (!ReadStoredFile(idFile, isPicture, name, content))
        return false;
    if (useStoredName)
        targetPath = QFileInfo(targetPath).dir().filePath(BareFileName(name));
    QSaveFile file(targetPath);
    // QSaveFile writes to a temporary file and replaces targetPath only on commit, so a short
    // write or a failed commit leaves any earlier file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        result.ErrorMessage = DownloadErrorText();
        LogException(file.errorString(), QStringLiteral("EInOutError"), kService);
        return false;
    }
    // Success is checked against the disk after the commit.
    result.Success = QFileInfo::exists(targetPath);
    return result.Success;
}

bool TServiceCustomElement::OpenStoredFile(int idFile, bool isPicture, TResultRec& result) const
{
    result.Reset();
    if (!TServiceBase::IsConnected(m_connection))
        return false;
    QString name;
    QByteArray content;
    if (!ReadStoredFile(idFile, isPicture, name, content))
        return false;
    // A unique name in the user's own folder: nobody can plant or swap the file being opened.
    QTemporaryFile file(THelpFunctions::TemporaryFolder() + QStringLiteral("XXXXXX-") + BareFileName(name));
    // The XXXXXX part of the template becomes unique characters. Auto-removal is off so the file
    // outlives this object and the viewer can still read it.
    file.setAutoRemove(false);
    if (!file.open() || file.write(content) != content.size() || !file.flush()) {
        result.ErrorMessage = DownloadErrorText();
        LogException(file.errorString(), QStringLiteral("EInOutError"), kService);
        return false;
    }
    const QString path = file.fileName();
    // The file is closed before it is handed over, so the opener does not receive a file this
    // process still holds open.
    file.close();
    // Success needs the file on disk, a non-empty opener, and the opener's own true result.
    result.Success = QFileInfo::exists(path) && m_opener && m_opener(path);
    return result.Success;
}
