#pragma once
#include "uAncestorForFormAttribute.h"

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class TCustomElement;
class TManagerElemAttribTypes;
class TManagerWeightingTypes;

// The weighing type chooser at the top of the weighing windows: the types offered at the scale,
// bound to the weighing's IdWeightingType. A stored weighing keeps its type unless the window
// edits stored weighings (SetStoredTypeChangeable).
class TFormAttributeWeight : public TFormAncestorForAttribute {
    Q_OBJECT
public:
    // weighing: a weighing (it has IdWeightingType); the panel binds to it and unbinds when freed.
    TFormAttributeWeight(TItemDBBase& weighing, int idScale, TManagerWeightingTypes& types, int componentSize,
                         QWidget* parent = nullptr);
    ~TFormAttributeWeight() override;

    void FocusEditor() override;
    void ResetValue(bool) override {}

    // A new weighing type was chosen (its id).
    void SetTypeChangedHandler(std::function<void(int idWeightingType)> handler)
    {
        m_typeChanged = std::move(handler);
    }
    void SetRefreshHandler(std::function<void()> handler) { m_refresh = std::move(handler); }
    void EnableChooser(bool enable);
    // The edit window of a stored weighing may give it another type; the station may not.
    void SetStoredTypeChangeable(bool changeable);
    // The scale's types again (after the catalogue changed), showing the weighing's type.
    void RebuildEntries();

    QComboBox* cmbElemType = nullptr;
    QToolButton* btnRefeshData = nullptr;
    QAction* actRefresh = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void UpdateEnabled();

    TItemDBBase& m_weighing;
    int m_idScale;
    TManagerWeightingTypes& m_types;
    QLabel* lblCaption = nullptr;
    std::function<void(int)> m_typeChanged;
    std::function<void()> m_refresh;
    bool m_enabled = true;
    bool m_storedTypeChangeable = false;
};

// The head of the element window: name, active flag and element type of the element itself.
// The type can be chosen only while the element has none.
class TFormAttributeMain : public TFormAncestorForAttribute {
    Q_OBJECT
public:
    static constexpr int MaxNameLength = 255;

    TFormAttributeMain(TCustomElement& element, TManagerElemAttribTypes& types, int componentSize,
                       QWidget* parent = nullptr);
    ~TFormAttributeMain() override;

    void FocusEditor() override;
    void ResetValue(bool) override {}
    // The element window rebuilds its value panels for the new type.
    void SetTypeChangedHandler(std::function<void(int idElementType)> handler)
    {
        m_typeChanged = std::move(handler);
    }

    QLineEdit* edtElementName = nullptr;
    QCheckBox* chBoxElementActive = nullptr;
    QComboBox* cmbElemType = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool EditorKey(QWidget* editor, int key) override;

private:
    void Retranslate();

    TCustomElement& m_element;
    QLabel* lblName = nullptr;
    QLabel* lblType = nullptr;
    std::function<void(int)> m_typeChanged;
};
