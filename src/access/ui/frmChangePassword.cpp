/*
 * Builds the password-change dialog in code and drives it from the keyboard as well as the
 * buttons. The dialog watches each of the three password edits through its event filter, so Enter
 * walks from the current password to the new one and then to its repeat, and Enter in the last
 * field runs the same Ok step as the button. Ok hands the three texts to TPasswordChange with the
 * users manager, and the result decides whether the dialog accepts or stays open with one field
 * cleared. Retranslate sets every caption once at construction and again on each language change.
 */
#include "frmChangePassword.h"

#include "access/cManagerUsers.h"
#include "access/uPasswordChange.h"
#include "shell/frmAppMessages.h"
#include "shell/uCentreWindow.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormChangePassword::TFormChangePassword(TManagerUsers& users, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_users(users)
{
    setObjectName(QStringLiteral("TFormChangePassword"));
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(16, 16, 16, 12);
    body->setSpacing(12);
    lblUser = new QLabel(this);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    QFont bold = lblUser->font();
    bold.setBold(true);
    lblUser->setFont(bold);
    body->addWidget(lblUser);

    auto* fields = new QFormLayout;
    // Each field is a masked edit with its label as buddy, so the label's mnemonic focuses the
    // edit. The dialog filters the edit's keys, which eventFilter relies on to handle Enter.
    auto makeField = [&](QLabel*& label, QLineEdit*& edit, const char* labelName, const char* editName) {
        label = new QLabel(this);
        label->setObjectName(QLatin1String(labelName));
        edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        edit->setEchoMode(QLineEdit::Password);
        edit->setMinimumWidth(240);
        edit->installEventFilter(this);
        label->setBuddy(edit);
        fields->addRow(label, edit);
    };
    makeField(lblOldPassword, edtOldPassword, "lblOldPassword", "edtOldPassword");
    makeField(lblNewPassword, edtNewPassword, "lblNewPassword", "edtNewPassword");
    makeField(lblRepeatPassword, edtRepeatPassword, "lblRepeatPassword", "edtRepeatPassword");
    body->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setMinimumSize(90, 28);
        button->setAutoDefault(false); // Enter is handled per edit below
        buttons->addWidget(button);
    }
    body->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TFormChangePassword::ActOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    Retranslate();
    // The size is fixed from the layout's hint with the captions just set, so the dialog cannot be
    // resized afterwards.
    setFixedSize(sizeHint());
}

void TFormChangePassword::ActOk()
{
    const TResultRec result = TPasswordChange(m_users).Change(edtOldPassword->text(), edtNewPassword->text(),
                                                              edtRepeatPassword->text());
    // The message boxes below run while this dialog is alive. The guarded pointer turns null if
    // the dialog is destroyed meanwhile, and then no member is touched.
    const QPointer<TFormChangePassword> self(this);
    if (result.Success) {
        ShowInformation(result.Message, this);
        if (self)
            accept();
        return;
    }
    ShowError(result.ErrorMessage, this);
    if (!self)
        return;
    // The status names the field at fault: FieldOld picks the current password, FieldRepeated the
    // repeat, and any other status the new password. That field is emptied and focused for
    // retyping.
    QLineEdit* mend = result.Status == TPasswordChange::FieldOld        ? edtOldPassword
                      : result.Status == TPasswordChange::FieldRepeated ? edtRepeatPassword
                                                                        : edtNewPassword;
    mend->clear();
    mend->setFocus();
}

bool TFormChangePassword::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on to the next field; in the last one it confirms.
            if (watched == edtOldPassword)
                edtNewPassword->setFocus();
            else if (watched == edtNewPassword)
                edtRepeatPassword->setFocus();
            else if (watched == edtRepeatPassword)
                ActOk();
            else
                return QDialog::eventFilter(watched, event);
            // Consuming the key keeps it from reaching the edit or the dialog's own Enter
            // handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormChangePassword::Retranslate()
{
    setWindowTitle(tr("Change password"));
    // The user's name is read from the manager on every call, so a language change shows the
    // current user again.
    lblUser->setText(m_users.CurrentUser().Name());
    lblOldPassword->setText(tr("Current password"));
    lblNewPassword->setText(tr("New password"));
    lblRepeatPassword->setText(tr("Repeat new password"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormChangePassword::changeEvent(QEvent* event)
{
    // btnCancel is assigned after every widget Retranslate uses, so a non-null btnCancel means the
    // dialog is fully built.
    if (event->type() == QEvent::LanguageChange && btnCancel)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormChangePassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnOwner(this);
    // Focus goes to the current password on the next event loop turn, once the show and the
    // centring are done, so focus chosen while showing does not replace it.
    QTimer::singleShot(0, this, [this] { edtOldPassword->setFocus(); });
}
