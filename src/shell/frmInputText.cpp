/*
 * Builds the text input dialog from the caller's parameter object. A caption and a line edit are
 * bound to its text property, followed by two check boxes bound to its two yes/no properties when
 * those are visible. Ok goes through ActOk, which accepts only a non-blank text and otherwise
 * warns and keeps the dialog open. Cancel and Esc reject. The destructor unbinds all three
 * controls from the parameter object.
 */
#include "frmInputText.h"

#include "cItemInputForm.h"
#include "frmAppMessages.h"
#include "helpers/uControlBindWidgets.h"
#include "uCentreWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFormInputText::TFormInputText(TItemInputForm& params, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_params(params)
{
    setObjectName(QStringLiteral("TFormInputText"));
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(6);

    lblCaption = new QLabel(params.TextProperty.ItemCaption(), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    body->addWidget(lblCaption);
    edtValue = new QLineEdit(this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    edtValue->setMaxLength(MaxLength);
    edtValue->setMinimumHeight(26);
    if (params.TextProperty.PasswordMode())
        edtValue->setEchoMode(QLineEdit::Password);
    // The edit is the caption's buddy, so a mnemonic in the caption moves focus to it.
    lblCaption->setBuddy(edtValue);
    body->addWidget(edtValue);
    BindControl(params.TextProperty, edtValue, QStringLiteral("ItemValue"));

    // Both check boxes are always created, so the destructor has widgets to unbind. A hidden
    // field's box stays unbound and without text, and takes no room in the layout.
    auto makeCheck = [&](TItemPropertyForm& field, const char* name) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QLatin1String(name));
        check->setVisible(field.ItemVisible());
        if (field.ItemVisible()) {
            check->setText(field.ItemCaption());
            BindControl(field, check, QStringLiteral("ItemValue"));
        }
        body->addWidget(check);
        return check;
    };
    chbBoolValue1 = makeCheck(params.BoolProperty1, "chbBoolValue1");
    chbBoolValue2 = makeCheck(params.BoolProperty2, "chbBoolValue2");

    body->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setMinimumSize(90, 28);
        buttons->addWidget(button);
    }
    body->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TFormInputText::ActOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    Retranslate();
    setFixedWidth(340);
    // The width is fixed at 340. The height follows the layout once texts are set and hidden boxes
    // are left out.
    setFixedHeight(sizeHint().height());
}

TFormInputText::~TFormInputText()
{
    // The caller's parameter object outlives the dialog.
    m_params.TextProperty.UnbindControl(edtValue);
    m_params.BoolProperty1.UnbindControl(chbBoolValue1);
    m_params.BoolProperty2.UnbindControl(chbBoolValue2);
}

void TFormInputText::ActOk()
{
    // Focus moves to Ok, off the edit, before the bound text is read.
    if (btnOk->isEnabled() && btnOk->isVisible())
        btnOk->setFocus();
    if (!m_params.TextProperty.AsText().trimmed().isEmpty()) {
        accept();
        return;
    }
    //% "Field can not be empty!"
    const QPointer<TFormInputText> self(this);
    ShowWarning(qtTrId("strtxtFormInputText001"), this);
    // The warning runs its own modal loop, during which this dialog could be destroyed. The
    // guarded pointer keeps the refocus from touching a freed window. The dialog stays open for
    // another try.
    if (self && edtValue->isEnabled() && edtValue->isVisible())
        edtValue->setFocus();
}

void TFormInputText::Retranslate()
{
    // The caller's caption replaces the designed one.
    setWindowTitle(m_params.FormCaption().isEmpty() ? tr("Enter the text") : m_params.FormCaption());
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormInputText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormInputText::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnOwner(this);
    // Focus goes to the edit after centring, so typing starts there.
    edtValue->setFocus();
}
