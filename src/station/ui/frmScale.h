#pragma once
#include "catalogues/ui/frmAttributeComboBox.h"
#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"
#include "station/uWeighingEngine.h"

#include <QLoggingCategory>

#include <memory>
#include <optional>

class QAction;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QPushButton;
class TAttributePanelStack;
class TFormAttributeWeight;
class TManagerWeightingTypes;
class TMassDisplay;
class TServiceSearcher;
struct TItemIdAndName;
struct TSearcherInput;

Q_DECLARE_LOGGING_CATEGORY(lcStationWindow)

// What the station window works with besides its engine.
struct TStationWindowContext {
    TManagerWeightingTypes* Types = nullptr;
    TAttributePanelContext Panels;
    // Runs the weighing search; true with the chosen weighing in result. Empty: the program's
    // TFormSearcherWeight over the panels' connection and managers.
    std::function<bool(QWidget* parent, const TSearcherInput& input, TItemIdAndName& result)> Search;
    // Kept alive by the window for as long as its engine (the engine reads through it).
    std::unique_ptr<IWeighingSource> OwnedSource;
};

// The operator's screen for one scale: renders the engine's view and sends the operator's
// commands to the engine. It decides nothing of the weighing itself.
class TFormScale : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    // A second shortcut of the save command: desktops often take Ctrl+Space for the input method.
    static constexpr const char* SaveShortcut2 = "Ctrl+S";
    enum TAxisColumn { columnAxisCaption, columnAxisName, columnAxisValue, columnAxisUnit, AxisColumnCount };

    TFormScale(std::unique_ptr<TWeighingEngine> engine, TStationWindowContext context,
               QWidget* parent = nullptr);
    ~TFormScale() override;
    // The program's station of an active scale: its engine on the scale's link, the program's
    // commit, catalogues and search.
    static TFormScale* CreateProgram(const TScale& scale, QWidget* parent = nullptr);

    TWeighingEngine& Engine() { return *m_engine; }
    int ScaleId() const;
    TMassState MassState() const;
    void RefreshData(const QString& className) override;
    // Room for the controls in every language and for a few attribute editors.
    QSize sizeHint() const override;
    // Shows the attribute editor at position n (0 the weighing type, 1 the first attribute).
    void FocusAttributeEditor(int n);

    // A weighing in progress is the station's work: it is stored by the weighing's own commands,
    // so a close only asks whether it may be dropped (Yes drops it, No keeps the station).
    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return false; }
    TAnswer AskBeforeClose(QWidget* window) override;

    QAction* actDoWeighting = nullptr;
    QAction* actFinishWeighting = nullptr;
    QAction* actManualAxis = nullptr;
    QAction* actManualStart = nullptr;
    QAction* actSearcher = nullptr;
    QAction* actSwitchMode = nullptr;
    QAction* actTestStart = nullptr;
    QAction* actTestAddAxis = nullptr;
    QAction* actWeightTypeAxis = nullptr;
    QAction* actWeightTypeVehicle = nullptr;
    QAction* actRefreshIdent = nullptr;

    QStackedWidget* pcMain = nullptr;
    QWidget* tsWeightingMode = nullptr;
    QWidget* tsWeightInProgress = nullptr;
    QStackedWidget* pcDisplay = nullptr;
    QStackedWidget* pcDisplay2 = nullptr;
    TMassDisplay* lblMass = nullptr;
    TMassDisplay* lblMass2 = nullptr;
    QDoubleSpinBox* seTare = nullptr;
    QSpinBox* seTestAxisValue = nullptr;
    QTableWidget* gridAxes = nullptr;
    QLabel* pnlDisplayTimer = nullptr;
    QLabel* pnlScaleInfo = nullptr;
    QLabel* lblStatusText = nullptr;
    QLabel* lblStatusImage = nullptr;
    QLabel* pnlAxisListTitle = nullptr;
    QLabel* lblAxlesTotal = nullptr;
    QLabel* lblSavingDisabled = nullptr;
    TFormAttributeWeight* FormAttributeWeight = nullptr;
    TAttributePanelStack* scrollBoxData = nullptr;
    QPushButton* btnDoWeighting = nullptr;
    QPushButton* btnSaveWeighting = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // A weighing in progress is never thrown away without asking.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildBeforePage();
    QWidget* BuildInProgressPage();
    QWidget* BuildStatusBar();
    void CreateActions();
    void Retranslate();
    void Render();
    void RenderControls(const TStationView& v);
    void RenderMass();
    void FillAxes(int focusRow);
    void BuildAttributeEditors();
    void ShowStatusMessage(int kind, const QString& text, const QString& detail);
    void ShowSavedNotice(const QString& detail);
    void ActSearcher();
    void FocusVehicleNumber();

    std::unique_ptr<IWeighingSource> m_source; // outlives the engine
    std::unique_ptr<TWeighingEngine> m_engine;
    TStationWindowContext m_context;
    QWidget* pnlVehicle = nullptr;
    QWidget* PnlMeasure = nullptr;
    QLabel* lblTare = nullptr;
    QLabel* lblTimer = nullptr;
    QLabel* lblTestAxis = nullptr;
    QWidget* pnlTimerAddAxis = nullptr;
    QToolButton* btnWeighTypeAxis = nullptr;
    QToolButton* btnWeighTypeVehicle = nullptr;
    QToolButton* btnMode = nullptr;
    QLabel* lblPageBefore = nullptr;
    QLabel* lblPageInProgress = nullptr;
    QString m_statusDetail;
    int m_statusKind = 0;
    bool m_shown = false;
    // What the controls show now: a reading that changes only the mass leaves them alone.
    std::optional<TStationView> m_rendered;
};
