/*
 * Builds the editor panel for one attribute value. CreateAttributePanel checks that the object is
 * an attribute value, reads its data type and builds the matching panel. Each panel creates one Qt
 * editor and hands it to SetEditor of TFormAttributeValue. Date and time panels start at the
 * editor's minimum, write null into the value whenever the editor returns to that minimum, and go
 * back to it on Delete through EditorKey. The two text panels cap their length: the line edit
 * refuses extra input, and the long text is trimmed after each change.
 */
#include "frmAttributePanels.h"

#include "catalogues/cItemAttributeType.h"
#include "catalogues/uAttributePanelRules.h"
#include "data/uItemDbBase.h"
#include "frmAttributeComboBox.h"
#include "helpers/uControlBindWidgets.h"
#include "helpers/uNumberSpinBoxes.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <limits>

namespace {

// An empty date or time is its minimum; the binding reads it as no value. The panel stores it
// as null, the one "no value" the storage rule knows.
void StoreEmptyAsNull(QDateTimeEdit* edit, TItemDBBase* value)
{
    // A panel built without a bound value has nowhere to store null, so no connection is made.
    if (!value)
        return;
    // The editor is the connection's context, so the connection ends with the editor. Every change
    // that lands on the minimum writes an empty QVariant under AttrValue, whether it comes from
    // Delete or from the user stepping down.
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, edit, [edit, value] {
        if (edit->dateTime() == edit->minimumDateTime())
            value->WriteProperty(QStringLiteral("AttrValue"), QVariant());
    });
}

// Its result is what EditorKey returns: true only for Delete, and false for every other key, which
// keeps its usual handling.
bool ClearOnDelete(QDateTimeEdit* edit, int key)
{
    if (key != Qt::Key_Delete)
        return false;
    // Going back to the minimum empties the field, and through StoreEmptyAsNull it also stores
    // null.
    edit->setDateTime(edit->minimumDateTime());
    return true;
}

} // namespace

TFormAttributeSpinEdit::TFormAttributeSpinEdit(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAttributeValue(value, componentSize, parent)
{
    setObjectName(QStringLiteral("TFormAttributeSpinEdit"));
    // Decimals get a spin box with two places, range ±1e12 and trailing zeros trimmed; integers
    // from CreateAttributePanel take the other branch.
    if (AttributePanel::DataTypeOf(value) == dtDecimal) {
        auto* spin = new TExactDoubleSpinBox(this);
        spin->SetTrimZeros(true);
        spin->setDecimals(2);
        spin->setRange(-1e12, 1e12);
        spinEdit = spin;
    } else {
        auto* spin = new TExactSpinBox(this);
        // The whole int range, so no stored integer is clamped on display.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        spinEdit = spin;
    }
    spinEdit->setObjectName(QStringLiteral("spinEdit"));
    spinEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetEditor(spinEdit);
}

TFormAttributeDateEdit::TFormAttributeDateEdit(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAttributeValue(value, componentSize, parent)
{
    setObjectName(QStringLiteral("TFormAttributeDateEdit"));
    // A date-time gets a QDateTimeEdit showing the locale's short date, a space and the short
    // time; a plain date gets a QDateEdit with the short date only.
    const bool withTime = AttributePanel::DataTypeOf(value) == dtDateTime;
    dateEdit = withTime ? new QDateTimeEdit(this) : new QDateEdit(this);
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateEdit->setCalendarPopup(true);
    const QLocale locale;
    dateEdit->setDisplayFormat(withTime ? locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                              locale.timeFormat(QLocale::ShortFormat)
                                        : locale.dateFormat(QLocale::ShortFormat));
    MakeDateTimeEditNullable(dateEdit);
    dateEdit->setDateTime(dateEdit->minimumDateTime());
    SetEditor(dateEdit);
    // This is connected only after the editor was set to its minimum, so that first step writes
    // nothing into the value.
    StoreEmptyAsNull(dateEdit, m_value);
}

bool TFormAttributeDateEdit::EditorKey(QWidget*, int key)
{
    return ClearOnDelete(dateEdit, key);
}

TFormAttributeTimeEdit::TFormAttributeTimeEdit(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAttributeValue(value, componentSize, parent)
{
    setObjectName(QStringLiteral("TFormAttributeTimeEdit"));
    timeEdit = new QTimeEdit(this);
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    // In Qt format strings "t" is the time zone, so a long format such as "HH:mm:ss t" becomes
    // "HH:mm:ss".
    timeEdit->setDisplayFormat(QLocale().timeFormat(QLocale::LongFormat).remove(QLatin1String(" t")));
    MakeDateTimeEditNullable(timeEdit);
    timeEdit->setDateTime(timeEdit->minimumDateTime());
    SetEditor(timeEdit);
    StoreEmptyAsNull(timeEdit, m_value);
}

bool TFormAttributeTimeEdit::EditorKey(QWidget*, int key)
{
    return ClearOnDelete(timeEdit, key);
}

TFormAttributeTextEdit::TFormAttributeTextEdit(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAttributeValue(value, componentSize, parent)
{
    setObjectName(QStringLiteral("TFormAttributeTextEdit"));
    edtValue = new QLineEdit(this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    edtValue->setMaxLength(MaxLength);
    SetEditor(edtValue);
}

TFormAttributeRichEdit::TFormAttributeRichEdit(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAttributeValue(value, componentSize, parent)
{
    setObjectName(QStringLiteral("TFormAttributeRichEdit"));
    richEdit = new QPlainTextEdit(this);
    richEdit->setObjectName(QStringLiteral("richEdit"));
    richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit->setTabChangesFocus(true);
    // A componentSize of 3 gives 100 px, 2 gives 80 px, and any other value gives 50 px.
    richEdit->setFixedHeight(componentSize == 3 ? 100 : componentSize == 2 ? 80 : 50);
    // The column holds 500 characters; longer text is cut as it is typed or pasted.
    connect(richEdit, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = richEdit->toPlainText();
        // Pasting 520 characters leaves 500, with the cursor at the end. setPlainText fires
        // textChanged again, but that second pass sees 500 and returns, so there is no loop.
        if (text.size() <= MaxLength)
            return;
        richEdit->setPlainText(text.left(MaxLength));
        richEdit->moveCursor(QTextCursor::End);
    });
    SetEditor(richEdit, true, false);
}

TFormAttributeCheckBox::TFormAttributeCheckBox(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAttributeValue(value, componentSize, parent)
{
    setObjectName(QStringLiteral("TFormAttributeCheckBox"));
    checkBox = new QCheckBox(this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    // Without a bound value the check box has no label.
    checkBox->setText(m_value ? m_value->Name() : QString());
    SetEditor(checkBox, false);
}

TFormAncestorForAttribute* CreateAttributePanel(QWidget* parent, int componentSize, bool showButton,
                                                bool addButton, TItemDBBase& value,
                                                const TAttributePanelContext& context)
{
    // Callers must handle nullptr here and also for every data type the switch does not list.
    if (!AttributePanel::IsAttributeValue(value))
        return nullptr;
    switch (AttributePanel::DataTypeOf(value)) {
    case dtInteger:
    case dtDecimal:
        return new TFormAttributeSpinEdit(value, componentSize, parent);
    case dtDate:
    case dtDateTime:
        return new TFormAttributeDateEdit(value, componentSize, parent);
    case dtTime:
        return new TFormAttributeTimeEdit(value, componentSize, parent);
    // Both kinds get the combo panel, which alone uses showButton, addButton and the context.
    case dtDictionaryItem:
    case dtElement:
        return new TFormAttributeComboBox(parent, componentSize, showButton, addButton, value, context);
    case dtShortText:
        return new TFormAttributeTextEdit(value, componentSize, parent);
    case dtLongText:
        return new TFormAttributeRichEdit(value, componentSize, parent);
    case dtYesNo:
        return new TFormAttributeCheckBox(value, componentSize, parent);
    default:
        return nullptr;
    }
}
