// The controls of the station window: its two pages and the status bar.
#include "frmScale.h"

#include "catalogues/ui/uAttributePanelStack.h"
#include "helpers/uNumberSpinBoxes.h"
#include "uMassDisplay.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Makes a text-only tool button for a weighing kind. It takes its caption, state and enabling from
// the action, and expands sideways so that the two kind buttons share their row equally.
QToolButton* KindButton(QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(34);
    return button;
}

// A large button that follows its action's text and state.
QPushButton* ActionButton(QAction* action, const QString& name, QWidget* parent)
{
    // Clicking triggers the action. The button copies the action's text and enabled state only
    // when the action emits changed, so it shows no text until the action's text or state next
    // changes after this call.
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setBold(true);
    // The caption is bold at one and a half times the widget's point size, so these buttons stand
    // out from the tool buttons.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    button->setFont(font);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

// The band naming the page, so the operator sees at once whether a weighing runs.
QLabel* PageBand(const QString& name, const char* colour, QWidget* parent)
{
    // The colour string is placed unchecked into the style sheet, so it must be a valid
    // style-sheet colour. The label starts empty and gets its caption elsewhere.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("QLabel { background:%1; color:white; font-weight:bold; padding:3px; }")
            .arg(QLatin1String(colour)));
    return label;
}

TMassDisplay* MassLabel(const QString& name, QWidget* parent)
{
    auto* label = new TMassDisplay(parent);
    // Sample text shown until a mass is first written to the label; the label keeps at least 150
    // pixels of height.
    label->setText(QStringLiteral("99000,00"));
    label->setObjectName(name);
    label->setMinimumHeight(150);
    return label;
}
} // namespace

// Builds the page shown while no weighing runs. It must run after the actions exist and after
// m_engine is set: its buttons bind to actSwitchMode, actSearcher, the kind actions,
// actManualStart and actTestStart, and ActionButton dereferences its action.
QWidget* TFormScale::BuildBeforePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsWeightingMode"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    lblPageBefore = PageBand(QStringLiteral("lblPageBefore"), "#37597a", page);
    layout->addWidget(lblPageBefore);

    // Two rows, so that the longest captions (German) fit a window of 900 pixels: the kinds with
    // MODE, then the vehicle's tare with the search.
    auto* top = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    PnlMeasure = new QWidget(page);
    PnlMeasure->setObjectName(QStringLiteral("PnlMeasure"));
    auto* measure = new QHBoxLayout(PnlMeasure);
    measure->setContentsMargins(0, 0, 0, 0);
    btnMode = new QToolButton(PnlMeasure);
    btnMode->setObjectName(QStringLiteral("btnMode"));
    btnMode->setDefaultAction(actSwitchMode);
    btnMode->setMinimumHeight(34);
    measure->addWidget(btnMode);

    pnlVehicle = new QWidget(page);
    pnlVehicle->setObjectName(QStringLiteral("pnlVehicle"));
    auto* vehicle = new QHBoxLayout(pnlVehicle);
    vehicle->setContentsMargins(0, 0, 0, 0);
    lblTare = new QLabel(pnlVehicle);
    seTare = new TExactDoubleSpinBox(pnlVehicle);
    seTare->setObjectName(QStringLiteral("seTare"));
    seTare->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The tare may range from zero up to the engine's maximum. Its decimals follow the scale's
    // accuracy, so an accuracy of 2 lets the operator type 1250.50.
    seTare->setRange(0, TWeighingEngine::TareMaximum);
    seTare->setDecimals(m_engine->Scale().Accuracy());
    seTare->setMinimumWidth(120);
    QFont tareFont = seTare->font();
    tareFont.setBold(true);
    seTare->setFont(tareFont);
    // Every value change goes straight to the engine, including a value set by code, since
    // QDoubleSpinBox emits valueChanged for setValue too.
    connect(seTare, &QDoubleSpinBox::valueChanged, this, [this](double value) { m_engine->SetTare(value); });
    auto* btnSearcher = new QToolButton(pnlVehicle);
    btnSearcher->setObjectName(QStringLiteral("btnSearcher"));
    btnSearcher->setDefaultAction(actSearcher);
    btnSearcher->setToolButtonStyle(Qt::ToolButtonTextOnly);
    vehicle->addWidget(lblTare);
    vehicle->addWidget(seTare);
    vehicle->addWidget(btnSearcher);
    vehicle->addStretch(1);
    // The vehicle row takes all spare width. The search button stays next to the tare, and the
    // stretch inside the panel leaves the empty room on the right.
    second->addWidget(pnlVehicle, 1);

    auto* pnlWeighType = new QWidget(page);
    pnlWeighType->setObjectName(QStringLiteral("pnlWeighType"));
    auto* kinds = new QHBoxLayout(pnlWeighType);
    kinds->setContentsMargins(0, 0, 0, 0);
    btnWeighTypeAxis = KindButton(actWeightTypeAxis, pnlWeighType);
    btnWeighTypeAxis->setObjectName(QStringLiteral("btnWeighTypeAxis"));
    btnWeighTypeVehicle = KindButton(actWeightTypeVehicle, pnlWeighType);
    btnWeighTypeVehicle->setObjectName(QStringLiteral("btnWeighTypeVehicle"));
    kinds->addWidget(btnWeighTypeAxis, 1);
    kinds->addWidget(btnWeighTypeVehicle, 1);
    // The kind buttons take the spare width of the top row, while the mode button keeps only its
    // natural size.
    top->addWidget(pnlWeighType, 1);
    top->addWidget(PnlMeasure);
    layout->addLayout(top);
    layout->addLayout(second);

    pcDisplay = new QStackedWidget(page);
    pcDisplay->setObjectName(QStringLiteral("pcDisplay"));
    // The mass label belongs to pcDisplay but is laid out in only one of its pages, chosen below.
    lblMass = MassLabel(QStringLiteral("lblMass"), pcDisplay);
    // A scale started by hand still shows its weight beside the start button.
    auto* tsDisplay = new QWidget(pcDisplay);
    auto* tsManualStart = new QWidget(pcDisplay);
    tsManualStart->setObjectName(QStringLiteral("tsManualStart"));
    auto* manual = new QHBoxLayout(tsManualStart);
    manual->setContentsMargins(0, 0, 0, 0);
    // The label is placed once, by the engine's display page at build time. With ManualStart it
    // takes 3 of 4 parts of the row beside the start button and tsDisplay stays empty; otherwise
    // it fills tsDisplay. Nothing here moves it later.
    if (m_engine->View().Display == TDisplayPage::ManualStart) {
        manual->addWidget(lblMass, 3);
    } else {
        auto* display = new QVBoxLayout(tsDisplay);
        display->setContentsMargins(0, 0, 0, 0);
        display->addWidget(lblMass);
    }
    manual->addWidget(ActionButton(actManualStart, QStringLiteral("btnManualStart"), tsManualStart), 1);
    // The stack's indices are 0 for the plain display, 1 for the test start button and 2 for the
    // manual start. Code that selects a page by index depends on this order.
    pcDisplay->addWidget(tsDisplay);
    pcDisplay->addWidget(ActionButton(actTestStart, QStringLiteral("btnTestStart"), pcDisplay));
    pcDisplay->addWidget(tsManualStart);
    // Of the spare height, the display gets two fifths and the attribute panels three fifths. The
    // band and the two button rows keep their natural height.
    layout->addWidget(pcDisplay, 2);

    auto* pnlControlBkg = new QWidget(page);
    pnlControlBkg->setObjectName(QStringLiteral("pnlControlBkg"));
    auto* control = new QVBoxLayout(pnlControlBkg);
    control->setContentsMargins(0, 0, 0, 0);
    // The attribute panel stack is created empty here.
    scrollBoxData = new TAttributePanelStack(pnlControlBkg);
    scrollBoxData->setObjectName(QStringLiteral("scrollBoxData"));
    control->addWidget(scrollBoxData);
    layout->addWidget(pnlControlBkg, 3);
    return page;
}

// Builds the page shown while a weighing runs. pcDisplay2 holds the mass at index 0 and the test
// scale's axle entry at index 1. Below them are the axle table with its total, and a side column
// with the timer and the two commands.
QWidget* TFormScale::BuildInProgressPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsWeightInProgress"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    lblPageInProgress = PageBand(QStringLiteral("lblPageInProgress"), "#b86e00", page);
    layout->addWidget(lblPageInProgress);

    pcDisplay2 = new QStackedWidget(page);
    pcDisplay2->setObjectName(QStringLiteral("pcDisplay2"));
    lblMass2 = MassLabel(QStringLiteral("lblMass2"), pcDisplay2);
    pcDisplay2->addWidget(lblMass2);
    auto* tsTestScale2 = new QWidget(pcDisplay2);
    tsTestScale2->setObjectName(QStringLiteral("tsTestScale2"));
    auto* test = new QHBoxLayout(tsTestScale2);
    lblTestAxis = new QLabel(tsTestScale2);
    seTestAxisValue = new TExactSpinBox(tsTestScale2);
    seTestAxisValue->setObjectName(QStringLiteral("seTestAxisValue"));
    // A typed test axle lies between 1 and 9999 and starts at 1.
    seTestAxisValue->setRange(1, 9999);
    seTestAxisValue->setValue(1);
    seTestAxisValue->setMinimumWidth(120);
    // Enter adds the typed axle, as the button next to the field does.
    seTestAxisValue->installEventFilter(this);
    auto* btnTestAddAxis = new QToolButton(tsTestScale2);
    btnTestAddAxis->setObjectName(QStringLiteral("btnTestAddAxis"));
    btnTestAddAxis->setDefaultAction(actTestAddAxis);
    btnTestAddAxis->setMinimumHeight(34);
    test->addStretch(1);
    test->addWidget(lblTestAxis);
    test->addWidget(seTestAxisValue);
    test->addWidget(btnTestAddAxis);
    test->addStretch(1);
    pcDisplay2->addWidget(tsTestScale2);
    layout->addWidget(pcDisplay2, 2);

    auto* lower = new QHBoxLayout;
    auto* axes = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    pnlAxisListTitle = new QLabel(page);
    pnlAxisListTitle->setObjectName(QStringLiteral("pnlAxisListTitle"));
    QFont titleFont = pnlAxisListTitle->font();
    titleFont.setBold(true);
    pnlAxisListTitle->setFont(titleFont);
    auto* btnManualAxis = new QToolButton(page);
    btnManualAxis->setObjectName(QStringLiteral("btnManualAxis"));
    btnManualAxis->setDefaultAction(actManualAxis);
    titleRow->addWidget(pnlAxisListTitle, 1);
    titleRow->addWidget(btnManualAxis);
    axes->addLayout(titleRow);
    // The table starts with no rows and one column per TAxisColumn entry, four in all, in the
    // enum's order: caption, name, value, unit.
    gridAxes = new QTableWidget(0, AxisColumnCount, page);
    gridAxes->setObjectName(QStringLiteral("gridAxes"));
    // The table is read-only and selects whole rows. Its columns share the width equally and there
    // are no row numbers.
    gridAxes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridAxes->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridAxes->setAlternatingRowColors(true);
    gridAxes->verticalHeader()->hide();
    gridAxes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    axes->addWidget(gridAxes);
    lblAxlesTotal = new QLabel(page);
    lblAxlesTotal->setObjectName(QStringLiteral("lblAxlesTotal"));
    lblAxlesTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont totalFont = lblAxlesTotal->font();
    totalFont.setBold(true);
    // The total is bold at 1.6 times the normal point size.
    totalFont.setPointSizeF(totalFont.pointSizeF() * 1.6);
    lblAxlesTotal->setFont(totalFont);
    axes->addWidget(lblAxlesTotal);
    lower->addLayout(axes, 3);

    auto* side = new QVBoxLayout;
    pnlTimerAddAxis = new QWidget(page);
    pnlTimerAddAxis->setObjectName(QStringLiteral("pnlTimerAddAxis"));
    auto* timer = new QVBoxLayout(pnlTimerAddAxis);
    lblTimer = new QLabel(pnlTimerAddAxis);
    lblTimer->setAlignment(Qt::AlignCenter);
    // Placeholder shown until a timer value replaces it; the 36-point bold font makes the
    // countdown readable from a distance.
    pnlDisplayTimer = new QLabel(QStringLiteral("---"), pnlTimerAddAxis);
    pnlDisplayTimer->setObjectName(QStringLiteral("pnlDisplayTimer"));
    pnlDisplayTimer->setAlignment(Qt::AlignCenter);
    QFont timerFont = pnlDisplayTimer->font();
    timerFont.setBold(true);
    timerFont.setPointSize(36);
    pnlDisplayTimer->setFont(timerFont);
    timer->addWidget(lblTimer);
    timer->addWidget(pnlDisplayTimer);
    side->addWidget(pnlTimerAddAxis);
    btnDoWeighting = new QPushButton(page);
    btnDoWeighting->setObjectName(QStringLiteral("btnDoWeighting"));
    btnDoWeighting->setMinimumHeight(44);
    // Unlike the ActionButton buttons, these plain buttons only trigger their actions; their
    // captions and enabling are not taken from the actions, so they must be set separately.
    // btnDoWeighting triggers actFinishWeighting and btnSaveWeighting triggers actDoWeighting.
    connect(btnDoWeighting, &QPushButton::clicked, actFinishWeighting, &QAction::trigger);
    btnSaveWeighting = new QPushButton(page);
    btnSaveWeighting->setObjectName(QStringLiteral("btnSaveWeighting"));
    btnSaveWeighting->setMinimumHeight(44);
    connect(btnSaveWeighting, &QPushButton::clicked, actDoWeighting, &QAction::trigger);
    side->addWidget(btnDoWeighting);
    side->addWidget(btnSaveWeighting);
    side->addStretch(1);
    lower->addLayout(side, 1);
    layout->addLayout(lower, 3);
    return page;
}

// Builds a status bar of a 16×16 image and a text label that takes the rest of the width. The bar
// and the text label both send their events to the form's eventFilter, which sees them before the
// widgets do.
QWidget* TFormScale::BuildStatusBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("statusBarInfo"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    lblStatusImage = new QLabel(bar);
    lblStatusImage->setFixedSize(16, 16);
    lblStatusText = new QLabel(bar);
    lblStatusText->setObjectName(QStringLiteral("lblStatusText"));
    layout->addWidget(lblStatusImage);
    layout->addWidget(lblStatusText, 1);
    bar->installEventFilter(this);
    lblStatusText->installEventFilter(this);
    return bar;
}
