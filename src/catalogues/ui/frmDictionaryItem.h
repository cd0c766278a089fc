#pragma once
#include "catalogues/cItemDictionary.h"
#include "shell/uAncestorForDialog.h"
#include "shell/uUnsavedChanges.h"

class IAccessRights;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TManagerDictionaries;

// Adds (entry id 0) or edits one entry of a user dictionary and saves it at once. The dictionary
// is fixed; Ok is disabled when the operator may not edit the entry.
class TFormDictionaryItem : public TFormAncestorForDialog, public TUnsavedChanges {
    Q_OBJECT
public:
    TFormDictionaryItem(TManagerDictionaries& dictionaries, IAccessRights& access, int idDictionary,
                        int idEntry, QWidget* parent = nullptr);
    ~TFormDictionaryItem() override;

    const TDictionaryItem& Entry() const { return m_entry; }
    void ActOk();

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return Save(); }

    QComboBox* cmbType = nullptr;
    QLineEdit* edtValue = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();
    bool Save();

    TManagerDictionaries& m_dictionaries;
    TDictionaryItem m_entry;
    QVariantList m_savedState; // what a close compares with
    TItemList<TDictionary> m_userDictionaries;
    QLabel* cxLabel1 = nullptr;
    QLabel* cxLabel2 = nullptr;
};
