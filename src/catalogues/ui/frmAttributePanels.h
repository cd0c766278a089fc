#pragma once
#include "uAncestorForFormAttribute.h"

class QAbstractSpinBox;
class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;
struct TAttributePanelContext;

// Integers (11) in whole numbers, decimals (12) shown as "0.##".
class TFormAttributeSpinEdit : public TFormAttributeValue {
    Q_OBJECT
public:
    TFormAttributeSpinEdit(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    QAbstractSpinBox* spinEdit = nullptr;
};

// Dates (13) and date-times (14); an empty field is no value, Delete empties it.
class TFormAttributeDateEdit : public TFormAttributeValue {
    Q_OBJECT
public:
    TFormAttributeDateEdit(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    QDateTimeEdit* dateEdit = nullptr;

protected:
    bool EditorKey(QWidget* editor, int key) override;
};

// Times of day (15); an empty field is no value, Delete empties it.
class TFormAttributeTimeEdit : public TFormAttributeValue {
    Q_OBJECT
public:
    TFormAttributeTimeEdit(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    QTimeEdit* timeEdit = nullptr;

protected:
    bool EditorKey(QWidget* editor, int key) override;
};

// Short texts (17), at most 100 characters.
class TFormAttributeTextEdit : public TFormAttributeValue {
    Q_OBJECT
public:
    static constexpr int MaxLength = 100;
    TFormAttributeTextEdit(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    QLineEdit* edtValue = nullptr;
};

// Long texts (18), plain, at most 500 characters. Enter makes a new line and no key goes to
// the host.
class TFormAttributeRichEdit : public TFormAttributeValue {
    Q_OBJECT
public:
    static constexpr int MaxLength = 500;
    TFormAttributeRichEdit(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    QPlainTextEdit* richEdit = nullptr;
};

// Yes/no (19): the check box carries the attribute's name.
class TFormAttributeCheckBox : public TFormAttributeValue {
    Q_OBJECT
public:
    TFormAttributeCheckBox(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    QCheckBox* checkBox = nullptr;
};

// The panel for the value's data type, made inside parent (the host's panel container); none
// for files (20), pictures (22), unknown types and objects that are not attribute values. The
// two switches and the context matter only for the combo panels (16, 21).
TFormAncestorForAttribute* CreateAttributePanel(QWidget* parent, int componentSize, bool showButton,
                                                bool addButton, TItemDBBase& value,
                                                const TAttributePanelContext& context);
