#pragma once
#include "uAncestorForFormAttribute.h"

#include <functional>

class IAccessRights;
class QAction;
class QComboBox;
class QToolButton;
class TConnectionFb;
class TManagerDictionaries;
class TManagerElements;

// What the combo panels reach beyond their value: the entries and elements to offer, the
// operator's rights, the database for the search window, and the element window (OpenElement:
// the element type and element, 0 for a new one; returns the element saved, 0 when cancelled or
// when an open element window was brought forward instead). A context without OpenElement uses
// the program's element window, installed by the shell with its main window; without either,
// adding and showing elements says the function is not available.
struct TAttributePanelContext {
    using TElementOpener = std::function<int(QWidget* parent, int idElementType, int idElement)>;

    TConnectionFb* Connection = nullptr;
    TManagerDictionaries* Dictionaries = nullptr;
    TManagerElements* Elements = nullptr;
    IAccessRights* Access = nullptr;
    TElementOpener OpenElement;
    // The program's connection and managers (made where the program's windows are put together).
    static TAttributePanelContext Program();
    // The program's element window; an empty opener removes it.
    static void SetProgramElementOpener(TElementOpener opener);
    // OpenElement, or else the program's element window (may be empty).
    const TElementOpener& ElementOpener() const;
};

// A dictionary entry (16) or an element (21) chosen from a fixed list, with search, add and
// show buttons. The first entry is empty and stands for no value (0).
class TFormAttributeComboBox : public TFormAttributeValue {
    Q_OBJECT
public:
    TFormAttributeComboBox(QWidget* parent, int componentSize, bool showButton, bool addButton,
                           TItemDBBase& value, const TAttributePanelContext& context);

    bool IsDictionaryMode() const { return m_dictionaryMode; }
    // The station's numbering: the k-th combo panel searches with F(k+1) and adds with
    // Shift+F(k+1), for k up to 11; later panels get no keys.
    void SetFunctionKeys(int k);
    // Fills the list again from the managers and shows the current value.
    void RebuildEntries();

    void ActSearch();
    void ActAdd();
    void ActShow();

    QComboBox* comboBox = nullptr;
    QToolButton* btnSearch = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnEdit = nullptr;
    QAction* actSearch = nullptr;
    QAction* actAdd = nullptr;  // actAddDictionary or actAddElement
    QAction* actShow = nullptr; // actShowDict or actShowElement

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    int CurrentId() const;
    void ShowValue(int id);

    TAttributePanelContext m_context;
    bool m_dictionaryMode = true;
    int m_functionKey = 0;
};
