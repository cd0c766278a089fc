/*
 * Builds and runs the program's message window. The constructor lays out a white panel with the
 * kind's picture and the text, a separator, and a bottom row of six buttons. The kind and the
 * button set decide which buttons are visible, and each button ends the dialog with its own result
 * code. Retranslate sets the window title by kind and the button captions, and reruns on language
 * changes. When shown, the window is centred on its screen, and the saved notice starts its close
 * timer. The free functions at the end each run one such window modally and pass on or test its
 * result.
 */
#include "frmAppMessages.h"

#include "uModalDialog.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Window width and usual height in pixels. The bottom row gets what is left under the picture and
// the separator: 154 - 113 - 1 = 40.
constexpr int ClientWidth = 377;
constexpr int ClientHeight = 154;
// Both the picture height and the whole window height of the saved notice, which has no buttons.
constexpr int SavedHeight = 100;
constexpr QSize PictureSize(73, 113);
constexpr int ButtonWidth = 90;
constexpr int ButtonGap = 20; // Yes ends and No starts 10 pixels from the centre

QPushButton* MakeButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(ButtonWidth);
    button->setMinimumHeight(28);
    return button;
}

} // namespace

TFormAppMessages::TFormAppMessages(TMessageKind kind, const QString& text, QWidget* parent,
                                   TMessageButtons buttons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_kind(kind), m_buttons(buttons)
{
    setObjectName(QStringLiteral("TFormAppMessages"));
    BuildWindow(text);
    Retranslate();
}

void TFormAppMessages::BuildWindow(const QString& text)
{
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    auto* pnlMessage = new QWidget(this);
    pnlMessage->setObjectName(QStringLiteral("PnlMessage"));
    pnlMessage->setAutoFillBackground(true);
    QPalette white = pnlMessage->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    pnlMessage->setPalette(white);
    auto* message = new QHBoxLayout(pnlMessage);
    message->setContentsMargins(6, 0, 16, 0);
    message->setSpacing(8);

    const bool saved = m_kind == TMessageKind::Saved;
    ImgKind = new QLabel(pnlMessage);
    ImgKind->setObjectName(QStringLiteral("ImgKind"));
    // The saved notice uses a 73 by 100 picture; every other kind uses 73 by 113.
    const QSize picture = saved ? QSize(PictureSize.width(), SavedHeight) : PictureSize;
    ImgKind->setFixedSize(picture);
    ImgKind->setPixmap(MessageIcon(m_kind, picture, devicePixelRatioF()));
    message->addWidget(ImgKind, 0, Qt::AlignVCenter);

    LblText = new QLabel(text, pnlMessage);
    LblText->setObjectName(QStringLiteral("LblText"));
    LblText->setWordWrap(true);
    // Plain text, so any markup characters in the message show as typed. It is selectable so the
    // user can copy it.
    LblText->setTextFormat(Qt::PlainText);
    LblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblText->setContentsMargins(0, 8, 0, 8);
    if (saved) {
        QFont bold = LblText->font();
        bold.setBold(true);
        LblText->setFont(bold);
    }
    message->addWidget(LblText, 1);
    body->addWidget(pnlMessage, 1);

    auto* separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setAutoFillBackground(true);
    QPalette line = separator->palette();
    line.setColor(QPalette::Window, QColor(0xd6, 0xd6, 0xd6));
    separator->setPalette(line);
    // The saved notice has no separator, since it has no bottom row.
    separator->setVisible(m_kind != TMessageKind::Saved);
    body->addWidget(separator);

    PnlBottom = new QWidget(this);
    PnlBottom->setObjectName(QStringLiteral("PnlBottom"));
    auto* buttons = new QHBoxLayout(PnlBottom);
    buttons->setContentsMargins(8, 0, 8, 0);
    PnlBottom->setFixedHeight(ClientHeight - PictureSize.height() - 1);
    buttons->setSpacing(ButtonGap);
    BtnYes = MakeButton("BtnYes", PnlBottom);
    BtnOk = MakeButton("BtnOk", PnlBottom);
    BtnNo = MakeButton("BtnNo", PnlBottom);
    BtnSave = MakeButton("BtnSave", PnlBottom);
    BtnDiscard = MakeButton("BtnDiscard", PnlBottom);
    BtnCancel = MakeButton("BtnCancel", PnlBottom);
    // All six buttons sit between two stretches. Hidden ones take no room, so the visible ones
    // stay centred.
    buttons->addStretch(1);
    for (QPushButton* button : {BtnYes, BtnOk, BtnNo, BtnSave, BtnDiscard, BtnCancel})
        buttons->addWidget(button);
    buttons->addStretch(1);
    body->addWidget(PnlBottom);

    const bool unsaved = m_buttons == TMessageButtons::SaveDiscardCancel;
    // A question shown with the Save/Discard/Cancel set gets those three instead of Yes and No. Ok
    // shows for every other case except the saved notice, which shows no buttons.
    const bool question = m_kind == TMessageKind::Question && !unsaved;
    BtnYes->setVisible(question);
    BtnNo->setVisible(question);
    BtnOk->setVisible(!question && !unsaved && !saved);
    for (QPushButton* button : {BtnSave, BtnDiscard, BtnCancel})
        button->setVisible(unsaved);
    PnlBottom->setVisible(!saved);
    connect(BtnYes, &QPushButton::clicked, this, [this] { done(ResultYes); });
    connect(BtnNo, &QPushButton::clicked, this, [this] { done(ResultNo); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { done(ResultSave); });
    connect(BtnDiscard, &QPushButton::clicked, this, [this] { done(ResultDiscard); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });
    // A question's default is the answer that loses nothing.
    QPushButton* safe = unsaved ? BtnCancel : question ? BtnNo : BtnOk;
    // Examples: Save/Discard/Cancel defaults to Cancel, and a question to No. Error, Information,
    // Warning and the saved notice default to Ok, though the saved notice's Ok stays hidden.
    safe->setDefault(true);
    safe->setFocus(Qt::OtherFocusReason);

    // A single-shot timer that ends the saved notice with ResultOk. It is started only in
    // showEvent, so the delay counts from when the window appears.
    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setSingleShot(true);
    TimerClose->setInterval(SavedCloseDelayMs);
    connect(TimerClose, &QTimer::timeout, this, [this] { done(ResultOk); });

    // Fixed width; the height grows only when a long text would not fit the usual window.
    setFixedWidth(ClientWidth);
    const int usual = saved ? SavedHeight : ClientHeight;
    // Example: a text needing 200 pixels at width 377 gives a 200-pixel window. A short text keeps
    // 154, or 100 for the saved notice.
    setFixedHeight(qMax(usual, body->totalHeightForWidth(ClientWidth)));
}

void TFormAppMessages::SetCloseDelay(int ms)
{
    TimerClose->setInterval(ms);
}

void TFormAppMessages::Retranslate()
{
    switch (m_kind) {
    case TMessageKind::Error:
        setWindowTitle(qtTrId("strtxtFormAppMesssages001"));
        break;
    case TMessageKind::Information:
    case TMessageKind::Saved:
        // The saved notice shares the information title.
        setWindowTitle(qtTrId("strtxtFormAppMesssages002"));
        break;
    case TMessageKind::Question:
        setWindowTitle(qtTrId("strtxtFormAppMesssages003"));
        break;
    case TMessageKind::Warning:
        setWindowTitle(qtTrId("strtxtFormAppMesssages004"));
        break;
    }
    BtnYes->setText(tr("Yes"));
    BtnOk->setText(tr("Ok"));
    BtnNo->setText(tr("No"));
    BtnSave->setText(tr("Save"));
    BtnDiscard->setText(tr("Discard"));
    BtnCancel->setText(tr("Cancel"));
}

void TFormAppMessages::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormAppMessages::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen the parent is on, not on the parent itself. With no parent it uses the
    // primary screen. With no screen at all, the position is left as the system placed it.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Only the saved notice closes itself.
    if (m_kind == TMessageKind::Saved)
        TimerClose->start();
}

namespace {

int Show(TMessageKind kind, const QString& text, QWidget* parent,
         TMessageButtons buttons = TMessageButtons::OfKind)
{
    // The window's result code, as Exec returns it, goes back to the caller.
    TModalDialog<TFormAppMessages> form(kind, text, parent, buttons);
    return form.Exec();
}

} // namespace

void ShowError(const QString& text, QWidget* parent)
{
    Show(TMessageKind::Error, text, parent);
}

void ShowInformation(const QString& text, QWidget* parent)
{
    Show(TMessageKind::Information, text, parent);
}

void ShowWarning(const QString& text, QWidget* parent)
{
    Show(TMessageKind::Warning, text, parent);
}

bool AskQuestion(const QString& text, QWidget* parent)
{
    return Show(TMessageKind::Question, text, parent) == TFormAppMessages::ResultYes;
}

int AskToSaveChanges(const QString& text, QWidget* parent)
{
    // The kind is Question, but the button set replaces Yes and No with Save, Discard and Cancel.
    // The raw result code is returned for the caller to compare.
    return Show(TMessageKind::Question, text, parent, TMessageButtons::SaveDiscardCancel);
}

void ShowSaved(const QString& text, QWidget* parent)
{
    Show(TMessageKind::Saved, text, parent);
}
