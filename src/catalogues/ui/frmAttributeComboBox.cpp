/*
 * Builds the combo panel that picks a dictionary entry or an element as an attribute value, and
 * the context that supplies its choices, rights and element window. The mode is fixed at
 * construction from the value's data type. RebuildEntries reads the current id from the value's
 * AttrValue property and fills the list from the dictionary or element manager. Search, add and
 * show open modal windows; when one of them ends with something saved, the list is rebuilt and the
 * id is shown again.
 */
#include "frmAttributeComboBox.h"

#include "catalogues/cItemAttributeType.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/uAttributePanelRules.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "frmDictionaryItem.h"
#include "records/cServiceSearcher.h"
#include "records/ui/frmSearcher.h"
#include "shell/frmAppMessages.h"
#include "shell/uModalDialog.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One opener serves the whole program. It is created on first use as a function-local static, so
// it does not depend on the order in which globals are initialised.
TAttributePanelContext::TElementOpener& ProgramElementOpener()
{
    static TAttributePanelContext::TElementOpener opener;
    return opener;
}

void SayNotAvailable(QWidget* parent)
{
    //% "Chosen option is unavailable in current version!"
    ShowInformation(qtTrId("strtxtFunctionNotAvailable"), parent);
}
} // namespace

void TAttributePanelContext::SetProgramElementOpener(TElementOpener opener)
{
    ProgramElementOpener() = std::move(opener);
}

const TAttributePanelContext::TElementOpener& TAttributePanelContext::ElementOpener() const
{
    // A context's own opener takes precedence. Otherwise the reference points at the shared
    // static, so an opener installed later is seen by every later call.
    return OpenElement ? OpenElement : ProgramElementOpener();
}

// Every data type other than dtElement counts as a dictionary. The mode and the action names
// therefore follow from the value alone and never change afterwards.
TFormAttributeComboBox::TFormAttributeComboBox(QWidget* parent, int componentSize, bool showButton,
                                               bool addButton, TItemDBBase& value,
                                               const TAttributePanelContext& context)
    : TFormAttributeValue(value, componentSize, parent), m_context(context),
      m_dictionaryMode(AttributePanel::DataTypeOf(value) != dtElement)
{
    setObjectName(QStringLiteral("TFormAttributeComboBox"));
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("pnlCombo"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    comboBox = new QComboBox(row);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setEditable(false);
    comboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rowLayout->addWidget(comboBox, 1);

    actSearch = new QAction(this);
    actSearch->setObjectName(QStringLiteral("actSearch"));
    actAdd = new QAction(this);
    actAdd->setObjectName(m_dictionaryMode ? QStringLiteral("actAddDictionary")
                                           : QStringLiteral("actAddElement"));
    actShow = new QAction(this);
    actShow->setObjectName(m_dictionaryMode ? QStringLiteral("actShowDict")
                                            : QStringLiteral("actShowElement"));
    for (QAction* action : {actSearch, actAdd, actShow})
        action->setShortcutContext(Qt::WindowShortcut);
    connect(actSearch, &QAction::triggered, this, &TFormAttributeComboBox::ActSearch);
    connect(actAdd, &QAction::triggered, this, &TFormAttributeComboBox::ActAdd);
    connect(actShow, &QAction::triggered, this, &TFormAttributeComboBox::ActShow);

    auto makeButton = [&](QAction* action, const char* name) {
        auto* button = new QToolButton(row);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        // The buttons take no focus, so clicking one leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        button->setMinimumWidth(28);
        rowLayout->addWidget(button);
        return button;
    };
    btnSearch = makeButton(actSearch, "btnSearch");
    btnAdd = makeButton(actAdd, "btnAdd");
    btnEdit = makeButton(actShow, "btnEdit");
    // Add and show are disabled together with their hidden buttons, so a shortcut cannot reach the
    // action of a hidden button. Search stays enabled in every case.
    btnAdd->setVisible(addButton);
    actAdd->setEnabled(addButton);
    btnEdit->setVisible(showButton);
    actShow->setEnabled(showButton);
    if (!showButton && addButton)
        btnAdd->setFixedWidth(76);
    // The panel's own shortcuts work while its window is active, also when a button is hidden.
    addActions({actSearch, actAdd, actShow});

    Retranslate();
    ApplyComponentSize(componentSize, {btnSearch, btnAdd, btnEdit});
    RebuildEntries();
    SetEditor(comboBox, true, true, row);
}

void TFormAttributeComboBox::Retranslate()
{
    actSearch->setToolTip(tr("Search..."));
    if (m_dictionaryMode) {
        actAdd->setToolTip(tr("Add dictionary element"));
        actShow->setToolTip(tr("Show dictionary element"));
    } else {
        actAdd->setToolTip(tr("Add element"));
        actShow->setToolTip(tr("Show element"));
    }
    // When a helper gives an empty string, its button shows a fixed symbol instead.
    const QString search = AttributePanel::SearchShortcut(m_functionKey);
    const QString add = AttributePanel::AddShortcut(m_functionKey);
    // A tool button shows an action's text without "..." (Qt strips it): the ellipsis character.
    actSearch->setText(search.isEmpty() ? QStringLiteral("\u2026") : search);
    actAdd->setText(add.isEmpty() ? QStringLiteral("+") : add);
    actShow->setText(QStringLiteral("\u00BB"));
}

void TFormAttributeComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAttributeValue::changeEvent(event);
}

void TFormAttributeComboBox::SetFunctionKeys(int k)
{
    // The key number is kept so that Retranslate, which also runs on each language change, shows
    // the same shortcut text.
    m_functionKey = k;
    actSearch->setShortcut(QKeySequence(AttributePanel::SearchShortcut(k)));
    actAdd->setShortcut(QKeySequence(AttributePanel::AddShortcut(k)));
    Retranslate();
}

int TFormAttributeComboBox::CurrentId() const
{
    // The chosen id is held in the value's AttrValue property. The result is 0 without a value,
    // and 0 for anything toInt cannot read.
    return m_value ? m_value->ReadProperty(QStringLiteral("AttrValue")).toInt() : 0;
}

void TFormAttributeComboBox::ShowValue(int id)
{
    if (m_value)
        m_value->SetControlValue(QStringLiteral("AttrValue"), id);
}

void TFormAttributeComboBox::RebuildEntries()
{
    // Signals are blocked while the list is cleared and refilled. The id read beforehand is shown
    // again at the end.
    const QSignalBlocker blocker(comboBox);
    comboBox->clear();
    comboBox->addItem(QString());
    if (!m_value)
        return;
    const int kind = AttributePanel::KindOf(*m_value);
    const int current = CurrentId();
    if (m_dictionaryMode && m_context.Dictionaries) {
        TItemList<TDictionaryItem> entries;
        m_context.Dictionaries->GetEntryChoices(kind, current, entries);
        for (const auto& entry : entries)
            comboBox->addItem(entry->Name(), entry->Id());
    } else if (!m_dictionaryMode && m_context.Elements) {
        TItemList<TElement> elements;
        m_context.Elements->GetElementChoices(kind, current, elements);
        for (const auto& element : elements)
            comboBox->addItem(element->Name(), element->Id());
    }
    ShowValue(current);
}

void TFormAttributeComboBox::ActSearch()
{
    // The search window is built from both managers whatever the mode, so both are required.
    if (!m_value || !m_context.Dictionaries || !m_context.Elements)
        return;
    TSearcherInput input;
    input.Selector = AttributePanel::DataTypeOf(*m_value);
    input.Source = AttributePanel::KindOf(*m_value);
    input.OnlyActive = true;
    input.ComponentSize = m_componentSize;
    TServiceSearcher service(m_context.Connection, *m_context.Dictionaries, *m_context.Elements);
    // The dialogs here are the panel's children: accepted means the panel is still there.
    TModalDialog<TFormSearcher> searcher(*m_value, input, service, this);
    searcher->PlaceAt(this);
    // The searcher is given the value itself. After acceptance the list is rebuilt, and it shows
    // whatever id the value then holds.
    if (searcher.Accepted()) {
        RebuildEntries();
        FocusEditor();
    }
}

void TFormAttributeComboBox::ActAdd()
{
    if (!m_value || !m_context.Access)
        return;
    const int kind = AttributePanel::KindOf(*m_value);
    if (m_dictionaryMode) {
        // Adding needs more than read-only access. The element branch below checks its own right
        // the same way.
        if (m_context.Access->GetAccessLevel(TRights::Dictionaries) <= TAccessLevels::ReadOnly) {
            //% "You have no access to edit dictionary!"
            ShowWarning(qtTrId("strtxtFormMain007"), this);
            return;
        }
        if (kind <= 0 || !m_context.Dictionaries)
            return;
        // Id 0 opens the item window for a new entry. The saved entry's id is then taken from the
        // manager's LastSavedItemId.
        TModalDialog<TFormDictionaryItem> dialog(*m_context.Dictionaries, *m_context.Access, kind, 0, this);
        if (!dialog.Accepted())
            return;
        const int id = m_context.Dictionaries->LastSavedItemId();
        // The id is written to the value before the rebuild, so RebuildEntries takes it as the
        // current id, and the entry is shown.
        m_value->WriteProperty(QStringLiteral("AttrValue"), id);
        RebuildEntries();
        ShowValue(id);
        return;
    }
    if (m_context.Access->GetAccessLevel(TRights::Elements) <= TAccessLevels::ReadOnly) {
        //% "You have no access to edit elements!"
        ShowWarning(qtTrId("strtxtFormMain008"), this);
        return;
    }
    const auto& open = m_context.ElementOpener();
    if (!open) {
        SayNotAvailable(this);
        return;
    }
    // The opener is called with element 0 for a new element. A result of 0 (cancelled, or an
    // existing window brought forward) leaves the value unchanged.
    if (const int id = open(this, kind, 0); id > 0) {
        m_value->WriteProperty(QStringLiteral("AttrValue"), id);
        RebuildEntries();
        ShowValue(id);
    }
}

void TFormAttributeComboBox::ActShow()
{
    if (!m_value)
        return;
    const int id = CurrentId();
    const int kind = AttributePanel::KindOf(*m_value);
    if (m_dictionaryMode) {
        // Showing needs a chosen entry. With id 0, the empty first entry, nothing opens.
        if (id <= 0 || kind <= 0 || !m_context.Dictionaries || !m_context.Access)
            return;
        TModalDialog<TFormDictionaryItem> dialog(*m_context.Dictionaries, *m_context.Access, kind, id, this);
        if (dialog.Accepted()) {
            RebuildEntries();
            ShowValue(id);
        }
        return;
    }
    // Showing needs a chosen element. Unlike adding, read-only access is enough, and a context
    // without a rights object skips the check.
    if (id <= 0)
        return;
    // The element window shows the element's values and files: it opens only for operators
    // who may open the elements at all.
    if (m_context.Access && m_context.Access->GetAccessLevel(TRights::Elements) < TAccessLevels::ReadOnly) {
        //% "You have no access to open module!"
        ShowWarning(qtTrId("strtxtFormMain006"), this);
        return;
    }
    const auto& open = m_context.ElementOpener();
    if (!open) {
        SayNotAvailable(this);
        return;
    }
    // Only a positive result, an element saved, refreshes the list. The id shown stays the one
    // that was opened.
    if (open(this, kind, id) > 0) {
        RebuildEntries();
        ShowValue(id);
    }
}
