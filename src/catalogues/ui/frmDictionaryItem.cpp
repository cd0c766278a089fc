/*
 * Shows a small fixed-size dialog that edits one dictionary entry, held by value in m_entry. The
 * dictionary combo is bound to the entry's IdDictionary field and the value line edit to its Name
 * field. The constructor copies the stored entry from the manager when an id is given, or starts
 * an active new one, then records m_savedState as the baseline. Ok runs Save, which passes the
 * entry to the manager, flags the dictionaries for reload and resets the baseline.
 * HasUnsavedChanges compares the entry's current state with that baseline.
 */
#include "frmDictionaryItem.h"

#include "catalogues/cManagerDictionaries.h"
#include "data/uAccessRights.h"
#include "helpers/uControlBindWidgets.h"
#include "shell/frmAppMessages.h"
#include "shell/uCentreWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDictionaryItem::TFormDictionaryItem(TManagerDictionaries& dictionaries, IAccessRights& access,
                                         int idDictionary, int idEntry, QWidget* parent)
    : TFormAncestorForDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint),
      m_dictionaries(dictionaries)
{
    setObjectName(QStringLiteral("TFormDictionaryItem"));
    m_entry.SetId(idEntry);
    m_entry.SetIdDictionary(idDictionary);
    // For an existing entry the manager's full list is searched by id. If nothing matches, m_entry
    // keeps only the two ids set above. The modified flag is then cleared, so the copied values
    // count as unchanged.
    if (idEntry > 0) {
        TItemList<TDictionaryItem> entries;
        dictionaries.GetDictionaryEntries(entries, idDictionary);
        for (const auto& entry : entries)
            if (entry->Id() == idEntry)
                m_entry.CopyFrom(*entry);
        m_entry.SetIsModified(false);
    } else {
        // A new entry starts active.
        m_entry.SetIsActive(true);
    }

    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(4);
    cxLabel1 = new QLabel(this);
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    dictionaries.GetUserDictionaries(m_userDictionaries);
    for (const auto& dictionary : m_userDictionaries)
        cmbType->addItem(dictionary->Name(), dictionary->Id());
    cmbType->setEnabled(false);
    cxLabel2 = new QLabel(this);
    edtValue = new QLineEdit(this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    edtValue->setMaxLength(100);
    cxLabel2->setBuddy(edtValue);
    body->addWidget(cxLabel1);
    body->addWidget(cmbType);
    body->addSpacing(6);
    body->addWidget(cxLabel2);
    body->addWidget(edtValue);
    body->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Auto-default is off so Enter never presses a button by itself; eventFilter decides what
    // Enter does.
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(90, 28);
        buttons->addWidget(button);
    }
    body->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TFormDictionaryItem::ActOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    cmbType->installEventFilter(this);
    edtValue->installEventFilter(this);

    BindControl(m_entry, cmbType, QStringLiteral("IdDictionary"));
    BindControl(m_entry, edtValue, QStringLiteral("Name"));
    // Cleared once more after binding, so only edits made from here on show as modifications.
    if (idEntry > 0)
        m_entry.SetIsModified(false);
    // Ok is enabled only when the operator has dictionary rights for the entry's author. Save,
    // HasUnsavedChanges and the Enter key all follow this state.
    btnOk->setEnabled(access.HasAccess(m_entry.IdAuthor(), TRights::Dictionaries));
    // The baseline is taken after binding, so a close right after opening finds nothing changed.
    m_savedState = m_entry.State();
    Retranslate();
    setFixedWidth(360);
    // The height follows the layout's hint only after Retranslate has set the texts, so the
    // translated labels fit.
    setFixedHeight(sizeHint().height());
}

TFormDictionaryItem::~TFormDictionaryItem()
{
    m_entry.UnbindControl(cmbType);
    m_entry.UnbindControl(edtValue);
}

void TFormDictionaryItem::ActOk()
{
    if (Save())
        accept();
}

bool TFormDictionaryItem::Save()
{
    // With Ok disabled nothing is saved, and HasUnsavedChanges also reports false, so a close does
    // not offer to save.
    if (!btnOk->isEnabled())
        return false;
    const TResultRec result = m_dictionaries.SaveSingleEntry(m_entry);
    if (!result.Success) {
        ShowError(result.ErrorMessage, this);
        return false;
    }
    // On success the manager is told to reload its dictionaries, and the new state becomes the
    // baseline.
    m_dictionaries.SetReloadDictionaries(true);
    m_savedState = m_entry.State();
    return true;
}

bool TFormDictionaryItem::HasUnsavedChanges()
{
    return btnOk->isEnabled() && m_entry.State() != m_savedState;
}

bool TFormDictionaryItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the combo moves focus to the value. Enter in the value moves focus to Ok only
        // if Ok is enabled and never presses it. The key is consumed either way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cmbType)
                edtValue->setFocus(Qt::TabFocusReason);
            else if (btnOk->isEnabled())
                btnOk->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return TFormAncestorForDialog::eventFilter(watched, event);
}

void TFormDictionaryItem::Retranslate()
{
    setWindowTitle(tr("Dictionary element"));
    cxLabel1->setText(tr("Dictionary type"));
    cxLabel2->setText(tr("Value"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormDictionaryItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForDialog::changeEvent(event);
}

void TFormDictionaryItem::showEvent(QShowEvent* event)
{
    // Centring runs after the base show handling, then the value field takes focus.
    TFormAncestorForDialog::showEvent(event);
    CentreOnOwner(this);
    edtValue->setFocus();
}
