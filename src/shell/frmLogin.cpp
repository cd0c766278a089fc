/*
 * Builds and runs the start-up login dialog: an emblem beside two large edits for login and
 * password, with OK and Cancel below. Before the edits are bound to the current user of the users
 * manager, that user is given the last login from the settings, and ActOk then only has to ask the
 * manager to log in. Enter and Escape in either edit are caught by the event filter rather than by
 * default buttons. The destructor unbinds both edits from that user again.
 */
#include "frmLogin.h"

#include "access/cManagerUsers.h"
#include "frmAppMessages.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uControlBindWidgets.h"
#include "uCentreWindow.h"
#include "uShellPictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcLogin, "ortavel.shell.login")

namespace {
constexpr QSize EmblemSize(96, 96);

// Creates one of the two entry fields with the shared 16-point Tahoma font and a 260-pixel minimum
// width; parent owns the result as usual in Qt.
QLineEdit* MakeEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    QFont large(QStringLiteral("Tahoma"));
    large.setPointSize(16);
    edit->setFont(large);
    edit->setMinimumWidth(260);
    return edit;
}
} // namespace

TFormLogin::TFormLogin(TManagerUsers& users, TManagerSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_users(users), m_settings(settings)
{
    setObjectName(QStringLiteral("TFormLogin"));
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(16, 16, 16, 12);
    body->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    cxImage1 = new QLabel(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setFixedSize(EmblemSize);
    cxImage1->setPixmap(LoginEmblem(EmblemSize, devicePixelRatioF()));
    top->addWidget(cxImage1, 0, Qt::AlignTop);

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(4);
    cxLabel1 = new QLabel(this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel2 = new QLabel(this);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    edtLogin = MakeEdit("edtLogin", this);
    edtPassword = MakeEdit("edtPassword", this);
    edtPassword->setEchoMode(QLineEdit::Password);
    cxLabel1->setBuddy(edtLogin);
    cxLabel2->setBuddy(edtPassword);
    fields->addWidget(cxLabel1, 0, 0);
    fields->addWidget(edtLogin, 1, 0);
    // Row 2 stays empty with a minimum height of 8 pixels, as a gap between the login pair (rows 0
    // and 1) and the password pair (rows 3 and 4).
    fields->setRowMinimumHeight(2, 8);
    fields->addWidget(cxLabel2, 3, 0);
    fields->addWidget(edtPassword, 4, 0);
    top->addLayout(fields, 1);
    body->addLayout(top);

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
    connect(btnOk, &QPushButton::clicked, this, &TFormLogin::ActOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The remembered login goes onto the user before BindControl ties the edits to that user's
    // Login and Password.
    TUser& user = m_users.CurrentUser();
    user.SetLogin(m_settings.Settings().LastLogin());
    BindControl(user, edtLogin, QStringLiteral("Login"));
    BindControl(user, edtPassword, QStringLiteral("Password"));
    // Both edits report to eventFilter, which selects their text on focus and handles Enter and
    // Escape.
    edtLogin->installEventFilter(this);
    edtPassword->installEventFilter(this);

    // Texts come before the fixed size, because sizeHint depends on the translated label and
    // button texts.
    Retranslate();
    setFixedSize(sizeHint());
}

// Unbinds both edits so the current user's bindings do not keep pointing to edits deleted with
// this dialog.
TFormLogin::~TFormLogin()
{
    m_users.CurrentUser().UnbindControl(edtLogin);
    m_users.CurrentUser().UnbindControl(edtPassword);
}

void TFormLogin::ActOk()
{
    setFocus(); // leave the edits, as any commit of typed text would happen here
    const TResultRec result = m_users.LogIn();
    if (result.Success) {
        // The login as typed, blanks included; only the check trims it.
        m_settings.Settings().SetLastLogin(m_users.CurrentUser().Login());
        // A failed save is only logged; the login still counts and the dialog is accepted.
        if (!m_settings.SaveLastLogin())
            qCWarning(lcLogin) << "last login not saved:" << m_settings.LastError();
        accept();
        return;
    }
    // ShowError opens a message over this dialog, so the QPointer is checked afterwards before any
    // edit is touched.
    const QPointer<TFormLogin> self(this);
    if (!result.ErrorMessage.isEmpty())
        ShowError(result.ErrorMessage, this);
    // Status -2 puts the focus on the password edit; every other failure puts it on the login
    // edit.
    if (self)
        (result.Status == -2 ? edtPassword : edtLogin)->setFocus();
}

bool TFormLogin::eventFilter(QObject* watched, QEvent* event)
{
    // Typing into a field that gets the focus replaces what it holds: a remembered login is
    // overwritten, not appended to. Queued, so that a mouse click does not undo the selection.
    if (event->type() == QEvent::FocusIn && (watched == edtLogin || watched == edtPassword)) {
        QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == edtLogin || watched == edtPassword)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the login edit moves on to the password; in the password edit it runs ActOk.
        // Returning true keeps the key from any further handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edtLogin)
                edtPassword->setFocus();
            else
                ActOk();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Sets every visible text; called from the constructor and again on each LanguageChange.
void TFormLogin::Retranslate()
{
    setWindowTitle(tr("Ortavel login"));
    cxLabel1->setText(tr("Login"));
    cxLabel2->setText(tr("Password"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormLogin::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred only after the base showEvent, so the dialog has its final size when it is placed.
    CentreOnOwner(this);
    // Focus only once the window is really up.
    QTimer::singleShot(0, this, [this] { edtLogin->setFocus(); });
}
