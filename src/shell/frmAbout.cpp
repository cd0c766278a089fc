/*
 * Builds the about window in code. A bold program name and a grey version line sit on white,
 * followed by a thin separator, the product logo, and a light bottom panel holding a single Close
 * button. The texts are set in Retranslate, which reruns on each language change. The window is
 * placed over its owner each time it is shown.
 */
#include "frmAbout.h"

#include "data/uDbSchema.h"
#include "helpers/uHelpFunctions.h"
#include "uCentreWindow.h"
#include "uShellPictures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr QSize LogoSize(420, 150);
}

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TFormAbout"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    LblProgramName = new QLabel(this);
    LblProgramName->setObjectName(QStringLiteral("LblProgramName"));
    QFont bold = LblProgramName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    LblProgramName->setFont(bold);
    LblProgramName->setContentsMargins(18, 14, 18, 0);
    body->addWidget(LblProgramName);
    LblVersion = new QLabel(this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    LblVersion->setContentsMargins(18, 2, 18, 10);
    QPalette grey = LblVersion->palette();
    grey.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    LblVersion->setPalette(grey);
    body->addWidget(LblVersion);

    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette lineColour = line->palette();
    lineColour.setColor(QPalette::Window, QColor(0xd6, 0xd6, 0xd6));
    line->setPalette(lineColour);
    body->addWidget(line);

    ImgLogo = new QLabel(this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setAlignment(Qt::AlignCenter);
    // The logo is drawn for 420 by 150 pixels at the window's device pixel ratio, so it stays
    // sharp on scaled screens. Its stretch factor of 1 gives it any extra height.
    ImgLogo->setPixmap(ProductLogo(LogoSize, devicePixelRatioF()));
    ImgLogo->setContentsMargins(10, 16, 10, 16);
    body->addWidget(ImgLogo, 1);

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("PnlBottom"));
    pnlBottom->setAutoFillBackground(true);
    QPalette panel = pnlBottom->palette();
    panel.setColor(QPalette::Window, QColor(0xf3, 0xf3, 0xf3));
    pnlBottom->setPalette(panel);
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch(1);
    BtnClose = new QPushButton(pnlBottom);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setMinimumSize(90, 28);
    BtnClose->setDefault(true);
    buttons->addWidget(BtnClose);
    body->addWidget(pnlBottom);
    // Close rejects the dialog, giving the same result as Esc.
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);

    Retranslate();
    // Sized only after Retranslate has filled in the texts, so the fixed size fits the labels in
    // the current language.
    setFixedSize(sizeHint());
}

void TFormAbout::Retranslate()
{
    setWindowTitle(tr("About"));
    const QString title = QCoreApplication::applicationName();
    // An application without a name set still shows a title.
    LblProgramName->setText(title.isEmpty() ? QStringLiteral("Ortavel") : title);
    // %1 takes the program's version text and %2 the schema version reported by
    // TDbSchema::ProgramVersion.
    LblVersion->setText(tr("Version %1, database schema %2")
                            .arg(THelpFunctions::VersionText())
                            .arg(TDbSchema::ProgramVersion()));
    BtnClose->setText(tr("Close"));
}

void TFormAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    // Passed on to QDialog after retranslating, so the base class's own handling of the event
    // still runs.
    QDialog::changeEvent(event);
}

void TFormAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred after the base class has shown the window, when its frame size is known.
    CentreOnOwner(this);
}
