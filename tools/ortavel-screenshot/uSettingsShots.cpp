/*
 * Drives the settings window through a planned list of pages and saves a picture of each. Start
 * queues the program's settings command and starts a poll timer. Poll waits, up to the open
 * timeout, for the settings window to become the active modal widget, logs its size against the
 * screen, then hands over to NextStep. NextStep shows one step, waits that step's settle time,
 * grabs the step's target window and reports captions narrower than they need. It then chains to
 * the next step, and Finish cancels the window and emits Finished only after the modal loop has
 * returned.
 */
#include "uSettingsShots.h"

#include "shell/cManagerLicence.h"
#include "shell/frmMainBrimora.h"
#include "cameras/ui/frmOneCameraSettings.h"
#include "cameras/ui/frmVideoPreview.h"
#include "shell/frmSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeWidget>

namespace {
// Poll adds this to the waited time on each tick, so the open timeout below gives the window 20000
// / 50 = 400 ticks to appear.
constexpr int kPollMs = 50;
constexpr int kOpenTimeoutMs = 20000;
// Used as the camera preview step's settle time in place of the 400 ms default of TStep.
constexpr int kPreviewSettleMs = 2500; // the camera's connection and first pictures

// AddSampleLicence matches existing records against this name, so a second run reuses the stored
// sample instead of adding another.
const QString kLicenceName = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Demo Sp. z o.o.");

// One-line identification of a widget for the narrow-caption report: object name if set, class
// name, then the text of a label, button or combo box. Other widgets get empty quotes; for example
// an unnamed button reading OK gives QPushButton "OK".
QString Describe(const QWidget& widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    else if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        text = combo->currentText();
    // The trailing space belongs to the name, so an unnamed widget starts straight at its class
    // name.
    const QString name = widget.objectName().isEmpty() ? QString() : widget.objectName() + QLatin1Char(' ');
    return QStringLiteral("%1%2 \"%3\"").arg(name, QLatin1String(widget.metaObject()->className()), text);
}

// The captions and choices of the page shown that get less width than they ask for: what the
// picture shows cut (or elided) is listed, so that a look at the picture knows where to look.
QStringList NarrowerThanNeeded(const QWidget& window)
{
    QStringList found;
    // Walks every descendant, not only direct children; hidden widgets are skipped, so pages not
    // currently shown add nothing.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // A tab bar narrower than its size hint is reported with its parent's object name and tab
        // count, and is never checked again as an ordinary caption.
        if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            if (bar->width() < bar->sizeHint().width())
                found << QStringLiteral("%1 QTabBar of %2 tabs scrolls: %3 px wide, needs %4")
                             .arg(bar->parentWidget()->objectName())
                             .arg(bar->count())
                             .arg(bar->width())
                             .arg(bar->sizeHint().width());
            continue;
        }
        // Children of a tab bar are its scroll buttons, whose width says nothing about the
        // captions.
        if (qobject_cast<const QTabBar*>(widget->parentWidget()))
            continue; // its scroll buttons
        const auto* label = qobject_cast<const QLabel*>(widget);
        // Only single-line labels with text, buttons and combo boxes count as captions; a
        // word-wrapped label can fit a smaller width by growing taller.
        const bool caption = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                             qobject_cast<const QAbstractButton*>(widget) ||
                             qobject_cast<const QComboBox*>(widget);
        if (!caption)
            continue;
        const int needed = widget->sizeHint().width();
        // A button 80 px wide whose hint asks for 96 px is listed as "... is 80 px wide, needs
        // 96".
        if (widget->width() < needed)
            found << QStringLiteral("%1 is %2 px wide, needs %3")
                         .arg(Describe(*widget))
                         .arg(widget->width())
                         .arg(needed);
    }
    return found;
}

// The tab of the first scale's page, shown on the scales' page.
bool ShowScaleTab(TFormSettings& window, int tab)
{
    // The tree item is chosen first, as a user would click it; false comes back when there is no
    // scale page, or when the first one has no tab at the given index.
    window.tvSettings->setCurrentItem(window.tvSettings->topLevelItem(TFormSettings::pageScales));
    if (window.ScalePages().isEmpty())
        return false;
    window.pcScales->setCurrentIndex(0);
    QTabWidget* tabs = window.ScalePages().front()->pcScale;
    if (tab >= tabs->count())
        return false;
    tabs->setCurrentIndex(tab);
    return true;
}

} // namespace

TSettingsShots::TSettingsShots(TFormMainBrimora& main, const QString& prefix, QObject* parent)
    : QObject(parent), m_main(main), m_prefix(prefix)
{
    // PlanSteps runs here, so m_steps is filled before Start can reach NextStep.
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &TSettingsShots::Poll);
    PlanSteps();
}

bool TSettingsShots::AddSampleLicence(QString& error)
{
    // Existing records are scanned first, so repeated runs do not duplicate the sample; a deleted
    // record of the same name does not count.
    TManagerLicence& licences = TManagerLicence::Instance();
    for (const auto& licence : licences.GetLicences())
        if (licence->Name() == kLicenceName && !licence->IsDeleted())
            return true;
    TLicence& licence = licences.AddLicence();
    licence.SetName(kLicenceName);
    licence.SetAddress(QStringLiteral("ul. Przemysłowa 14, 62-080 Tarnowo Podgórne"));
    licence.SetPhone(QStringLiteral("+48 61 814 22 70"));
    licence.SetLocation(QStringLiteral("Tarnowo Podgórne"));
    const TResultRec result = licences.SaveLicences();
    // The working list is cleared whether or not the save worked; only the result decides the
    // return value.
    licences.ClearWorkingList();
    if (!result.Success)
        error = QStringLiteral("sample licence not stored: ") + result.ErrorMessage;
    return result.Success;
}

void TSettingsShots::PlanSteps()
{
    // page(i) builds a step that selects the i-th top-level tree item and succeeds only if the
    // window then reports that page as current.
    const auto page = [](int index) {
        return [index](TFormSettings& window) {
            window.tvSettings->setCurrentItem(window.tvSettings->topLevelItem(index));
            return window.CurrentPage() == index;
        };
    };
    // tab(i) wraps ShowScaleTab, so a station without scale pages, or with fewer than i + 1 tabs,
    // fails the step.
    const auto tab = [](int index) {
        return [index](TFormSettings& window) { return ShowScaleTab(window, index); };
    };
    m_steps = {
        {QStringLiteral("general"), page(TFormSettings::pageMain)},
        {QStringLiteral("database"), page(TFormSettings::pageDbServer)},
        {QStringLiteral("scales"), page(TFormSettings::pageScales)},
        {QStringLiteral("licence"), page(TFormSettings::pageLicence)},
        {QStringLiteral("cameras"), page(TFormSettings::pageCameraList)},
        // The preview is modal: pressed once this step has returned, pictured from its own loop.
        {QStringLiteral("camera-preview"),
         [](TFormSettings& window) {
             // Fails the step when the station has no camera page.
             if (window.CameraPages().isEmpty())
                 return false;
             window.pcCameras->setCurrentIndex(0);
             QPushButton* test = window.CameraPages().front()->btnTest;
             QTimer::singleShot(0, test, &QPushButton::click);
             return true;
         },
         [] { return qobject_cast<TFormVideoPreview*>(QApplication::activeModalWidget()); }, kPreviewSettleMs},
        {QStringLiteral("scale-scale"), tab(0)},
        {QStringLiteral("scale-receipt"), tab(1)},
        {QStringLiteral("scale-weighing"), tab(2)},
        {QStringLiteral("scale-camera"), tab(3)},
    };
}

void TSettingsShots::Start()
{
    // Started before the command is queued, so its ticks keep arriving inside the settings
    // window's modal loop.
    m_poll.start();
    // The window is modal: its own event loop runs while the pictures are taken.
    QTimer::singleShot(0, &m_main, [this] { m_main.RunCommand(QStringLiteral("actSettings")); });
}

void TSettingsShots::Poll()
{
    m_waitedMs += kPollMs;
    // Looked up on every tick until found; a different modal window does not count.
    m_window = qobject_cast<TFormSettings*>(QApplication::activeModalWidget());
    if (!m_window) {
        if (m_waitedMs > kOpenTimeoutMs)
            Finish(false, QStringLiteral("the settings window did not open"));
        return;
    }
    // From here on, NextStep's single-shot timers drive the run, and the window is not searched
    // for again.
    m_poll.stop();
    const QRect screen = QApplication::primaryScreen()->geometry();
    const QRect frame = m_window->frameGeometry();
    // Prints a line such as "settings window 1024x768 at 0,0 (least 900x700) on a screen of
    // 1920x1080", with DOES NOT FIT added when the frame leaves the primary screen.
    QTextStream(stdout) << "settings window " << frame.width() << 'x' << frame.height() << " at " << frame.x()
                        << ',' << frame.y() << " (least " << m_window->minimumSizeHint().width() << 'x'
                        << m_window->minimumSizeHint().height() << ") on a screen of " << screen.width()
                        << 'x' << screen.height() << (screen.contains(frame) ? "" : ": DOES NOT FIT") << '\n';
    NextStep();
}

void TSettingsShots::NextStep()
{
    // All steps done: success with the saved file names joined by commas.
    if (m_step >= m_steps.size()) {
        Finish(true, QStringLiteral("saved ") + m_saved.join(QStringLiteral(", ")));
        return;
    }
    const TStep& step = m_steps[m_step];
    if (!step.Show(*m_window)) {
        Finish(false, QStringLiteral("the page %1 is not there").arg(step.Name));
        return;
    }
    // Each step has its own delay: 400 ms for pages and tabs, 2500 ms for the camera preview.
    QTimer::singleShot(step.SettleMs, this, [this] {
        // If the window was closed during the delay, the QPointer is null and the run stops here
        // without a signal.
        if (!m_window)
            return;
        // Read again by index rather than captured, since m_step only moves after the picture is
        // saved.
        const TStep& shown = m_steps[m_step];
        QWidget* target = shown.Target ? shown.Target() : m_window.data();
        if (!target) {
            Finish(false, QStringLiteral("the window of %1 did not open").arg(shown.Name));
            return;
        }
        const QString file = QStringLiteral("%1-%2.png").arg(m_prefix, shown.Name);
        // The picture is taken before the caption check and before a separate target window is
        // closed.
        const bool saved = target->grab().save(file);
        for (const QString& note : NarrowerThanNeeded(*target))
            QTextStream(stdout) << shown.Name << ": " << note << '\n';
        // Only a window of its own, such as the camera preview, is closed; the settings window
        // stays up for the next step.
        if (target != m_window)
            target->close();
        if (!saved) {
            Finish(false, QStringLiteral("cannot write ") + file);
            return;
        }
        m_saved << file;
        ++m_step;
        // No deep recursion: NextStep returns after arming a timer, so each following step starts
        // from the event loop.
        NextStep();
    });
}

void TSettingsShots::Finish(bool ok, const QString& message)
{
    // The QPointer is cleared as well, so a settle timer still pending returns without acting.
    m_poll.stop();
    // Cancel: nothing of the sample station changes.
    if (m_window)
        m_window->reject();
    m_window = nullptr;
    // After the window's own loop has ended.
    QTimer::singleShot(0, this, [this, ok, message] { Q_EMIT Finished(ok, message); });
}
