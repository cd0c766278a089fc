#pragma once
#include "cItemDictionary.h"
#include "cServiceDictionary.h"
#include "data/cItemListModel.h"
#include "data/uDetailSource.h"
#include "helpers/uResultRec.h"

#include <QLoggingCategory>

#include <memory>

class IAccessRights;
class TConnectionFb;

Q_DECLARE_LOGGING_CATEGORY(lcDictionaries)

// The dictionaries of the program: the loaded list (every dictionary with its entries) that
// look-ups read, and the working list of user dictionaries (ids above 300) that the
// dictionaries window edits through two grid models. Nothing is written until a save.
class TManagerDictionaries {
public:
    using TDictionariesSource = TItemListModel<TDictionary>;
    using TEntriesSource = TItemListModel<TDictionaryItem>;

    TManagerDictionaries(TConnectionFb& connection, IAccessRights& access);
    TManagerDictionaries(const TManagerDictionaries&) = delete;
    TManagerDictionaries& operator=(const TManagerDictionaries&) = delete;
    // The program's instance, inside the program's TAccessManagers (shell/uProgramManagers.cpp).
    static TManagerDictionaries& Instance();

    bool ReloadDictionaries() const { return m_reload; }
    void SetReloadDictionaries(bool value) { m_reload = value; }
    int LastSavedItemId() const { return m_lastSavedItemId; }

    // Look-ups for other parts; none changes the database.
    const TItemList<TDictionary>& GetDictionaries();
    // Copies of all entries of one dictionary in order; empty when there is no such dictionary.
    void GetDictionaryEntries(TItemList<TDictionaryItem>& target, int idDictionary);
    void GetUserDictionaries(TItemList<TDictionary>& target);
    // Active entries plus the one with currentId (a stored value stays selectable).
    void GetEntryChoices(int idDictionary, int currentId, TItemList<TDictionaryItem>& target);
    QString GetUnitName(int idEntry);

    // The dictionaries window.
    // Reloads if flagged and rebuilds the working list (unsaved edits are dropped).
    TDictionariesSource* GetDictionariesSource();
    TDictionariesSource* DictionariesSource() const { return m_dictionaries.get(); }
    TItemList<TDictionary>& WorkingList() { return m_working; }
    // The master row whose entries the entries model shows; -1 for none.
    void SetFocusedDictionary(int index);
    int FocusedDictionary() const { return m_focused; }
    TEntriesSource* EntriesSource() const { return m_entries.Model(); }
    TResultRec AddDictionary();
    TResultRec AddEntry();
    TResultRec DeleteDictionary(int index);
    TResultRec DeleteEntry(int index);
    TResultRec SaveAllDictionaries();
    // Whether the window's grids hold edits not saved yet.
    bool HasUnsavedChanges() const;
    TResultRec SaveSingleEntry(TDictionaryItem& entry);
    void ClearWorkingList();

private:
    TDictionary* Focused() const;
    void LoadIfFlagged();
    TResultRec Validate() const;

    TConnectionFb& m_connection;
    IAccessRights& m_access;
    TServiceDictionary m_service;
    TItemList<TDictionary> m_loaded;
    TItemList<TDictionary> m_working;
    std::unique_ptr<TDictionariesSource> m_dictionaries;
    TDetailSource<TDictionaryItem> m_entries;
    int m_focused = -1;
    bool m_reload = true;
    int m_lastSavedItemId = 0;
};
