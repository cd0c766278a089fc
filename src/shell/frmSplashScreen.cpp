/*
 * Builds two borderless, always-on-top windows on a shared white card: the start-up splash, with a
 * logo, a title line, a status text and a thin progress bar, and the closing notice, with one
 * enlarged line. A single-shot timer drives the splash. Step advances the bar and re-arms the
 * timer until the bar reaches its maximum, then emits Finished and closes. Both windows delete
 * themselves when closed. Start must be called to centre the splash, show it and begin the count.
 */
#include "frmSplashScreen.h"

#include "helpers/uHelpFunctions.h"
#include "uShellPictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Centres the whole frame, border included, on the primary screen's available area. With no
// primary screen the window stays where it is.
void CentreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// Gives the owner the splash flags and delete-on-close, then fills it edge to edge with a card.
// The card's style sheet is scoped by its object name, so only the card gets the border. Callers
// lay their content out inside the returned card.
QFrame* Card(QWidget* owner)
{
    owner->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    owner->setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame(owner);
    card->setObjectName(QStringLiteral("card"));
    card->setStyleSheet(QStringLiteral("#card { background: white; border: 1px solid #1f4e8c; }"
                                       "QLabel { color: #1f3a5f; }"));
    outer->addWidget(card);
    return card;
}
} // namespace

TFormSplashScreen::TFormSplashScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFormSplashScreen"));
    QFrame* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(10);
    auto* logo = new QLabel(card);
    logo->setPixmap(ProductLogo(QSize(360, 150), devicePixelRatioF()));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    auto* version = new QLabel(THelpFunctions::TitleWithVersion(QStringLiteral("Ortavel")), card);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    lblText = new QLabel(tr("Loading application..."), card);
    layout->addWidget(lblText);
    pbProgress = new QProgressBar(card);
    pbProgress->setRange(0, 100);
    pbProgress->setTextVisible(false);
    pbProgress->setFixedHeight(8);
    layout->addWidget(pbProgress);
    // Single-shot: Step re-arms the timer only after it has moved the bar, so each next step waits
    // a full interval after the previous one was handled.
    TimerProgress = new QTimer(this);
    TimerProgress->setSingleShot(true);
    TimerProgress->setInterval(StepMs);
    connect(TimerProgress, &QTimer::timeout, this, &TFormSplashScreen::Step);
    // Fixed to the laid-out size so the window keeps the geometry that Start centres.
    setFixedSize(sizeHint());
}

void TFormSplashScreen::Start()
{
    CentreOnScreen(this);
    show();
    TimerProgress->start();
}

void TFormSplashScreen::Step()
{
    // Counting from 0, the bar needs 100 steps of StepMs (30 ms), so Finished comes after about 3
    // seconds plus any event-loop delay.
    pbProgress->setValue(pbProgress->value() + 1);
    if (pbProgress->value() < pbProgress->maximum()) {
        TimerProgress->start();
        return;
    }
    Q_EMIT Finished();
    close();
}

TFormAppClosing::TFormAppClosing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFormAppClosing"));
    QFrame* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(40, 24, 40, 24);
    auto* text = new QLabel(tr("Closing application..."), card);
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    setFixedSize(sizeHint());
    // Centred here because this window has no Start; the caller only shows it.
    CentreOnScreen(this);
}
