/*
 * Reads dictionaries and their entries through list procedures and writes them through write
 * procedures, either one item per call or a whole list in one transaction. LoadDictionaries reads
 * the dictionary list first and then runs one entry query per dictionary through LoadEntries.
 * SaveDictionary and SaveEntry each run a single guarded write in the given transaction or in
 * their own. SaveDictionaries opens one transaction and passes it to both, so the first refusal
 * stops the rest of the batch.
 */
#include "cServiceDictionary.h"

#include "data/uAccessRights.h"
#include "data/uDbRow.h"
#include "data/uFbClient.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "uDictionaryWrites.h"

namespace {
const QString kService = QStringLiteral("TServiceDictionary");

QString DefaultDictionaryText()
{
    //% "Default dictionary deleting not possible!"
    return qtTrId("strtxtManagerDictionaries003");
}

QString DefaultEntryText()
{
    //% "Default dictionary element deleting not possible!"
    return qtTrId("strtxtManagerDictionaries004");
}

} // namespace

QString TServiceDictionary::DictionaryExistsText()
{
    //% "Dictionary named %s already exists in database!"
    return qtTrId("strtxtServiceDictionary001");
}

QString TServiceDictionary::EntryExistsText()
{
    //% "Dictionary element named %s already exists in database!"
    return qtTrId("strtxtServiceDictionary002");
}

void TServiceDictionary::LoadDictionaries(TItemList<TDictionary>& target) const
{
    // The list is cleared first, so a failed read leaves an empty list rather than stale
    // dictionaries.
    target.clear();
    TServiceBase::ReadList(
        m_connection, "DICTIONARY_SELECT_LIST", {},
        [&](const IDbRow& row) {
            auto dictionary = std::make_unique<TDictionary>();
            dictionary->LoadFromQuery(row);
            // Only the value 1 counts as active; any other value, null included, reads as
            // inactive.
            dictionary->SetIsActive(row.Value("IS_ACTIVE").toInt() == 1);
            target.push_back(std::move(dictionary));
        },
        kService);
    // Entries are fetched only after the whole dictionary list is read, one query per dictionary.
    // The mark is cleared last, so each dictionary starts unmodified whatever loading set.
    for (auto& dictionary : target) {
        LoadEntries(dictionary->Id(), dictionary->Entries());
        dictionary->SetIsModified(false);
    }
}

void TServiceDictionary::LoadEntries(int idDictionary, TItemList<TDictionaryItem>& target) const
{
    target.clear();
    TServiceBase::ReadList(
        m_connection, "DICTIONARY_ITEM_SELECT_LIST", {{"ID_DICTIONARY", idDictionary}},
        [&](const IDbRow& row) {
            auto entry = std::make_unique<TDictionaryItem>();
            entry->LoadFromQuery(row);
            entry->SetIsActive(row.Value("IS_ACTIVE").toInt() == 1);
            // The owning dictionary's id comes from the argument, not from the row.
            entry->SetIdDictionary(idDictionary);
            entry->SetIsModified(false);
            target.push_back(std::move(entry));
        },
        kService);
}

TResultRec TServiceDictionary::SaveDictionary(TDictionary& item, int idUser,
                                              TFbTransaction* transaction) const
{
    TResultRec result;
    TServiceBase::RunWrite(m_connection, transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        auto inputs = ItemInputs<TDictionaryWrite>(item, idUser);
        inputs.IsActive = item.IsActive();
        ApplyGuardedWrite(inputs.Execute(procedures), t, item, result, DictionaryExistsText(),
                          {idUser, TRights::Dictionaries, item.IdAuthor(), DefaultDictionaryText()});
    });
    return result;
}

TResultRec TServiceDictionary::SaveEntry(TDictionaryItem& item, int idUser, TFbTransaction* transaction) const
{
    TResultRec result;
    TServiceBase::RunWrite(m_connection, transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        auto inputs = ItemInputs<TDictionaryItemWrite>(item, idUser);
        inputs.IdDictionary = item.IdDictionary();
        inputs.IsActive = item.IsActive();
        // Entries of the access-groups dictionary are guarded by the access-rights right; entries
        // of every other dictionary are guarded by the dictionaries right.
        const int right =
            item.IdDictionary() == TDictionary::AccessGroups ? TRights::AccessRights : TRights::Dictionaries;
        ApplyGuardedWrite(inputs.Execute(procedures), t, item, result, EntryExistsText(),
                          {idUser, right, item.IdAuthor(), DefaultEntryText()});
    });
    return result;
}

TResultRec TServiceDictionary::SaveDictionaries(TItemList<TDictionary>& list, int idUser) const
{
    TResultRec result;
    TResultRec failed;
    int failedIndex = 0;
    QString message;
    // One transaction covers the whole list: each SaveDictionary and SaveEntry call joins it
    // through &t instead of opening its own.
    const bool ok = TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& t) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            TDictionary& dictionary = *list[i];
            if (dictionary.IsModified()) {
                const TResultRec one = SaveDictionary(dictionary, idUser, &t);
                if (!one.Success) {
                    failed = one;
                    failedIndex = int(i);
                    // The throw leaves the lambda, so no later dictionary or entry is saved. The
                    // failing result and its index are kept for use after RunWrite returns.
                    throw ERefusal(one.ErrorMessage);
                }
                // Only the last non-empty message survives: if dictionary 0 and then one of its
                // entries both return one, the entry's message is reported.
                if (!one.Message.isEmpty())
                    message = one.Message;
            }
            // Entries are checked even when their dictionary itself is unmodified.
            auto& entries = dictionary.Entries();
            for (std::size_t j = 0; j < entries.size(); ++j) {
                if (!entries[j]->IsModified())
                    continue;
                const TResultRec one = SaveEntry(*entries[j], idUser, &t);
                if (!one.Success) {
                    failed = one;
                    // This is the entry's position within its own dictionary. So entry 3 of any
                    // dictionary and dictionary 3 both give Status 3.
                    failedIndex = int(j);
                    throw ERefusal(one.ErrorMessage);
                }
                if (!one.Message.isEmpty())
                    message = one.Message;
            }
        }
    });
    if (ok) {
        result.Message = message;
    } else if (!failed.ErrorMessage.isEmpty()) {
        result.Status = failedIndex;
    }
    return result;
}
