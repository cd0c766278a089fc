/*
 * Keeps the dictionaries in two lists. m_loaded is read from the service whenever m_reload is set,
 * and the look-ups read from it. m_working holds CloneItem results of the user dictionaries; the
 * dictionary grid model edits it, and a detail model shows the entries of the focused dictionary.
 * GetDictionariesSource rebuilds the working list, and the focus, add and delete calls then change
 * it. SaveAllDictionaries validates the list, writes it through the service and sets the reload
 * flag so look-ups read again. Each result comes back as a TResultRec: a row index or negative
 * code in Status, and a translated text in ErrorMessage.
 */
#include "cManagerDictionaries.h"

#include "data/uAccessRights.h"
#include "data/uItemColumns.h"
#include "helpers/uHelpFunctions.h"

// Only a failed save of the working list is logged to this category.
Q_LOGGING_CATEGORY(lcDictionaries, "ortavel.catalogues.dictionaries")

namespace {
// Grid columns shared by the dictionary and entry models: the common ItemColumns plus IsActive,
// read and written through IsActive/SetIsActive, so T must offer both.
template <class T> QList<typename TItemListModel<T>::TColumn> Columns()
{
    using namespace ItemColumns;
    return {Id<T>(),
            Name<T>(),
            {QStringLiteral("IsActive"), [](const T& i) { return QVariant(i.IsActive()); },
             [](T& i, const QVariant& v) { i.SetIsActive(v.toBool()); }},
            IsModified<T>(),
            IsDeleted<T>(),
            IdAuthor<T>()};
}

QString NoFocusedDictionaryText()
{
    //% "To add element to chosen dictionary expand and select elements list."
    return qtTrId("strtxtManagerDictionaries007");
}
} // namespace

// m_dictionaries is built over a reference to m_working, which is declared before it and so
// already exists; the entries model has no list until SetFocusedDictionary gives it one.
TManagerDictionaries::TManagerDictionaries(TConnectionFb& connection, IAccessRights& access)
    : m_connection(connection), m_access(access), m_service(&connection),
      m_dictionaries(std::make_unique<TDictionariesSource>(m_working, Columns<TDictionary>(),
                                                           TDictionariesSource::CanAppend |
                                                               TDictionariesSource::CanDelete)),
      m_entries(Columns<TDictionaryItem>(), TEntriesSource::CanAppend | TEntriesSource::CanDelete)
{
}

void TManagerDictionaries::LoadIfFlagged()
{
    // m_reload starts true, so the first look-up loads; both save methods set it again, so the
    // next look-up reads again.
    if (!m_reload)
        return;
    m_service.LoadDictionaries(m_loaded);
    m_reload = false;
}

const TItemList<TDictionary>& TManagerDictionaries::GetDictionaries()
{
    LoadIfFlagged();
    return m_loaded;
}

void TManagerDictionaries::GetDictionaryEntries(TItemList<TDictionaryItem>& target, int idDictionary)
{
    target.clear();
    // Every dictionary with the id is visited and each match replaces target, so with duplicate
    // ids the last one wins.
    for (const auto& dictionary : GetDictionaries())
        if (dictionary->Id() == idDictionary)
            target = CloneList(dictionary->Entries());
}

void TManagerDictionaries::GetUserDictionaries(TItemList<TDictionary>& target)
{
    target.clear();
    // Dictionaries with ids up to LastSystemId are system ones and are left out.
    for (const auto& dictionary : GetDictionaries())
        if (dictionary->Id() > TDictionary::LastSystemId)
            target.push_back(CloneItem(*dictionary));
}

void TManagerDictionaries::GetEntryChoices(int idDictionary, int currentId,
                                           TItemList<TDictionaryItem>& target)
{
    target.clear();
    // An entry passes when active or when it is the current value, e.g. inactive entry 7 is listed
    // for currentId 7 but not for currentId 8.
    for (const auto& dictionary : GetDictionaries()) {
        if (dictionary->Id() != idDictionary)
            continue;
        for (const auto& entry : dictionary->Entries())
            if (entry->IsActive() || entry->Id() == currentId)
                target.push_back(CloneItem(*entry));
    }
}

QString TManagerDictionaries::GetUnitName(int idEntry)
{
    for (const auto& dictionary : GetDictionaries()) {
        // Only the WeightUnits dictionary is searched; an id from any other dictionary gives the
        // empty string below.
        if (dictionary->Id() != TDictionary::WeightUnits)
            continue;
        for (const auto& entry : dictionary->Entries())
            if (entry->Id() == idEntry)
                return entry->Name();
    }
    return {};
}

TManagerDictionaries::TDictionariesSource* TManagerDictionaries::GetDictionariesSource()
{
    LoadIfFlagged();
    // The entries model is detached first, because it shows a list inside a working dictionary
    // that the clear below destroys.
    m_entries.Show(nullptr);
    m_focused = -1;
    m_working.clear();
    for (const auto& dictionary : m_loaded)
        if (dictionary->Id() > TDictionary::LastSystemId)
            m_working.push_back(CloneItem(*dictionary));
    // The rebuilt list matches the loaded one, so both models start unmodified; DataChanged makes
    // the grid read m_working again.
    m_dictionaries->SetModified(false);
    m_entries.SetModified(false);
    m_dictionaries->DataChanged();
    return m_dictionaries.get();
}

void TManagerDictionaries::SetFocusedDictionary(int index)
{
    // An out-of-range index becomes -1, e.g. 5 with three working dictionaries, and the entries
    // model then shows nothing.
    m_focused = index >= 0 && index < int(m_working.size()) ? index : -1;
    m_entries.Show(m_focused < 0 ? nullptr : &m_working[std::size_t(m_focused)]->Entries());
}

TDictionary* TManagerDictionaries::Focused() const
{
    // Relies on m_focused, which SetFocusedDictionary bounds-checks and the rebuild and clear
    // reset to -1.
    return m_focused < 0 ? nullptr : m_working[std::size_t(m_focused)].get();
}

TResultRec TManagerDictionaries::AddDictionary()
{
    TResultRec result;
    // Append gives the new row index or a negative value, which becomes Success false.
    result.Status = m_dictionaries->Append();
    result.Success = result.Status >= 0;
    return result;
}

TResultRec TManagerDictionaries::AddEntry()
{
    TResultRec result;
    TDictionary* dictionary = Focused();
    // Status -1 means no focused dictionary; -2 below means the DataTypes dictionary, which takes
    // no new entries.
    if (!dictionary) {
        result.Status = -1;
        result.ErrorMessage = NoFocusedDictionaryText();
        return result;
    }
    if (dictionary->Id() == TDictionary::DataTypes) {
        result.Status = -2;
        //% "Adding element to this dictionary not possible!"
        result.ErrorMessage = qtTrId("strtxtManagerDictionaries001");
        return result;
    }
    result.Status = m_entries.Model()->Append();
    // The new row gets the focused dictionary's id; the if skips this when Item finds no row for
    // Status.
    if (TDictionaryItem* entry = m_entries.Model()->Item(result.Status))
        entry->SetIdDictionary(dictionary->Id());
    result.Success = result.Status >= 0;
    return result;
}

TResultRec TManagerDictionaries::DeleteDictionary(int index)
{
    TResultRec result;
    // An out-of-range index fails with the select text only.
    if (index < 0 || index >= int(m_working.size())) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    TDictionary& dictionary = *m_working[std::size_t(index)];
    // Built-in ids are refused before rights are checked; both refusals put the index in Status so
    // the caller can keep the row.
    if (!THelpFunctions::IsDeletableId(dictionary.Id())) {
        result.Status = index;
        //% "Default dictionary deleting not possible!"
        result.ErrorMessage = qtTrId("strtxtManagerDictionaries003");
        return result;
    }
    if (!m_access.HasAccess(dictionary.IdAuthor(), TRights::Dictionaries)) {
        result.Status = index;
        result.ErrorMessage = TAccessTexts::NoAccessToDelete();
        return result;
    }
    m_dictionaries->Delete(index);
    // The dictionary's entries are flagged deleted along with it.
    for (auto& entry : dictionary.Entries())
        entry->SetIsDeleted(true);
    result.Success = true;
    return result;
}

TResultRec TManagerDictionaries::DeleteEntry(int index)
{
    TResultRec result;
    TDictionary* dictionary = Focused();
    if (index < 0 || !dictionary) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    // An index past the focused dictionary's entries fails without a message.
    if (index >= int(dictionary->Entries().size()))
        return result;
    // The entries model shows this same Entries list, so index is both the grid row and the list
    // position.
    TDictionaryItem& entry = *dictionary->Entries()[std::size_t(index)];
    if (!THelpFunctions::IsDeletableId(entry.Id())) {
        result.Status = index;
        //% "Default dictionary element deleting not possible!"
        result.ErrorMessage = qtTrId("strtxtManagerDictionaries004");
        return result;
    }
    // Rights are checked against the entry's own author, not the dictionary's.
    if (!m_access.HasAccess(entry.IdAuthor(), TRights::Dictionaries)) {
        result.Status = index;
        result.ErrorMessage = TAccessTexts::NoAccessToDelete();
        return result;
    }
    m_entries.Model()->Delete(index);
    result.Success = true;
    return result;
}

// Every entry is checked, also those of a dictionary that is not modified itself: an entry
// added or renamed there would otherwise be written without a name.
TResultRec TManagerDictionaries::Validate() const
{
    TResultRec result;
    result.Success = true;
    // Deleted dictionaries are skipped whole; the first empty or whitespace-only name ends the
    // check, and Status is the dictionary index even when an entry failed, so the caller can focus
    // the master row.
    for (std::size_t i = 0; i < m_working.size(); ++i) {
        const TDictionary& dictionary = *m_working[i];
        if (dictionary.IsDeleted())
            continue;
        if (dictionary.IsModified() && dictionary.Name().trimmed().isEmpty()) {
            result.Success = false;
            result.Status = int(i);
            //% "There is no name for dictionary!"
            result.ErrorMessage = qtTrId("strtxtManagerDictionaries005");
            return result;
        }
        for (const auto& entry : dictionary.Entries()) {
            if (entry->IsModified() && !entry->IsDeleted() && entry->Name().trimmed().isEmpty()) {
                result.Success = false;
                result.Status = int(i);
                //% "There is no name for dictionary element!"
                result.ErrorMessage = qtTrId("strtxtManagerDictionaries006");
                return result;
            }
        }
    }
    return result;
}

bool TManagerDictionaries::HasUnsavedChanges() const
{
    // The entries model's flag counts as well, since entry edits need not mark the dictionary
    // model.
    return (m_dictionaries && m_dictionaries->IsModified()) || m_entries.IsModified();
}

TResultRec TManagerDictionaries::SaveAllDictionaries()
{
    // With no edits this is a success without validating or calling the service.
    if (!HasUnsavedChanges()) {
        TResultRec result;
        result.Success = true;
        return result;
    }
    TResultRec result = Validate();
    if (!result.Success)
        return result;
    result = m_service.SaveDictionaries(m_working, m_access.CurrentUserId());
    // After a write, look-ups read again and both models are clean; the working list stays as it
    // is. On failure the flags stay set, so the edits can be saved again.
    if (result.Success) {
        m_reload = true;
        m_dictionaries->SetModified(false);
        m_entries.SetModified(false);
    } else {
        qCWarning(lcDictionaries) << "saving dictionaries failed:" << result.ErrorMessage;
    }
    return result;
}

TResultRec TManagerDictionaries::SaveSingleEntry(TDictionaryItem& entry)
{
    // Writes one entry outside the working list; a deleted entry skips the name check, and the
    // error reuses the empty-name text of Validate.
    if (!entry.IsDeleted() && entry.Name().trimmed().isEmpty()) {
        TResultRec result;
        result.ErrorMessage = qtTrId("strtxtManagerDictionaries006");
        return result;
    }
    TResultRec result = m_service.SaveEntry(entry, m_access.CurrentUserId());
    if (result.Success) {
        // The entry's id is read after the save, and the loaded list is flagged to be read again.
        m_lastSavedItemId = entry.Id();
        m_reload = true;
    }
    return result;
}

void TManagerDictionaries::ClearWorkingList()
{
    // Same order as in GetDictionariesSource: the entries model lets go before the list it may
    // show is destroyed.
    m_entries.Show(nullptr);
    m_focused = -1;
    m_working.clear();
    m_dictionaries->SetModified(false);
    m_entries.SetModified(false);
    m_dictionaries->DataChanged();
}
