#pragma once
#include "cItemDictionary.h"
#include "helpers/uResultRec.h"

class TConnectionFb;
class TFbTransaction;

// Stored-procedure access for dictionaries and their entries. Stateless: every call names the
// connection's owner's acting user (idUser), which the procedures check against right 4
// (right 5 for entries of dictionary 1, the access groups).
class TServiceDictionary {
public:
    explicit TServiceDictionary(TConnectionFb* connection) : m_connection(connection) {}

    // Every dictionary, system ones included, each with its entries.
    void LoadDictionaries(TItemList<TDictionary>& target) const;
    void LoadEntries(int idDictionary, TItemList<TDictionaryItem>& target) const;

    // One write in the caller's transaction or an own one; the item's mark is cleared after a
    // successful write (and restored if the caller's transaction rolls back).
    TResultRec SaveDictionary(TDictionary& item, int idUser, TFbTransaction* transaction = nullptr) const;
    TResultRec SaveEntry(TDictionaryItem& item, int idUser, TFbTransaction* transaction = nullptr) const;
    // Every modified dictionary and modified entry in one transaction; on failure Status is
    // the index of the failing dictionary or entry and nothing is written.
    TResultRec SaveDictionaries(TItemList<TDictionary>& list, int idUser) const;

    static QString DictionaryExistsText(); // strtxtServiceDictionary001
    static QString EntryExistsText();      // strtxtServiceDictionary002

private:
    TConnectionFb* m_connection;
};
