#pragma once
#include "cItemCustomScale.h"
#include "records/cItemSearcher.h"
#include "scalelink/SerialTransmission.h"
#include "scalelink/uLinkTime.h"
#include "scalelink/uLinkTimer.h"
#include "uStationView.h"
#include "uWeighingCapture.h"
#include "uWeighingPorts.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcStation)

// The weighing cycle of one scale, without a window: readings of the scale's link become axles,
// the countdown or the operator ends the cycle, the finished weighing goes to the commit and the
// next cycle is prepared. All on the owner's thread; time and timers come from the seams.
class TWeighingEngine : public QObject, private ICaptureCycle {
    Q_OBJECT
public:
    using TLinkFactory = TWeighingCapture::TLinkFactory;

    struct TEnvironment {
        ICommitWeighing* Commit = nullptr; // the receipt of a completed weighing is the commit's
        IWeighingSource* Source = nullptr;
        const ILinkClock* Clock = nullptr;
        ILinkTimerFactory* Timers = nullptr;
        TLinkFactory CreateLink; // the driver of a model id; none gives no link
        // Whether the operator may store weighings (none: he may). When his rights let him only
        // read them, the station weighs without storing from the start, and says why.
        std::function<bool()> MayStore;
    };
    // The program's link: the model's driver on a real serial port, the system clock and QTimer.
    // Clock, Timers and CreateLink left empty in an environment get these.
    static TLinkFactory SystemLinks();
    static constexpr int TimerInterval = 1000;
    static constexpr int ReadingOverdueMs = TWeighingCapture::ReadingOverdueMs;
    static constexpr double TareMaximum = 99999;

    // The scale is configured already (a copy of the active scale with its Id).
    TWeighingEngine(std::unique_ptr<TCustomScale> scale, TEnvironment environment, QObject* parent = nullptr);
    ~TWeighingEngine() override;

    TCustomScale& Scale() { return *m_scale; }
    TCustomWeighting& Weighting() { return m_scale->WeightingItem(); }
    const TStationView& View() const { return m_view; }
    TSerialTransmission* Transmission() const { return m_capture->Link(); }
    const TItemWeightAxis* CurrentAxis() const { return m_capture->CurrentAxis(); }
    bool Armed() const { return m_armed; }
    bool InProgress() const { return m_inProgress; }
    int Countdown() const { return m_countdown; }
    bool SavingDisabled() const { return m_savingDisabled; }
    bool ManualAxisRequested() const { return m_capture->ManualAxleRequested(); }
    // Whether a weighing would be lost if the station closed now.
    bool HasWeighingInProgress() const;
    // What has been measured of the weighing in progress, for the log when the program has to
    // end without it being stored: the scale, each axle's weight, the readings, the vehicle.
    QString UnfinishedSummary() const;
    double Tare() const { return m_tare; }
    QString UnitName() const { return m_unitName; }

    // The camera capture window, while it exists.
    void SetCamera(IWeighingCamera* camera) { m_camera = camera; }

    // The window is shown: open the link and start with an axle weighing of the scale's default
    // weighing type.
    void Start();
    void ConnectTransmission();
    void DisconnectTransmission();
    // New settings of the scale (the settings window's Ok): taken at once, or, while a weighing is
    // in progress, as soon as it has ended; an open link is reopened with the new model and port.
    void UpdateScale(const TScale& scale);
    bool HasPendingScale() const { return m_pendingScale != nullptr; }

    // Commands.
    void DoWeighting();     // save now: ends the cycle like finish
    void FinishWeighting(); // end the cycle through the countdown
    void ManualAxis();
    void ManualStart();
    void TestStart();
    void TestAddAxis(int value);
    void WeightTypeAxis();
    void WeightTypeVehicle();
    void SwitchMode();
    void SetTare(double value); // the tare field was changed
    void SetWeightingType(int idWeightingType);
    // A weighing picked in the search window (id 0: none).
    void LoadFirstWeighing(int id, const QString& ident);
    // The operator empties the axle list: a cycle under way ends unstored, and the totals, the
    // countdown and the state follow.
    void ClearAxles();

    // What the search for a first pass of this scale lists.
    TSearcherInput SearcherInput() const;

Q_SIGNALS:
    void Changed();                  // re-read View()
    void AxlesChanged(int focusRow); // the axle list changed; -1 no row to focus
    void StatusMessage(int kind, const QString& text, const QString& detail);
    void WeighingSaved(const QString& detail); // the self-closing confirmation
    void AttributesReset(bool clear);          // attribute editors reset (clearing their values)
    // The attribute values are about to be freed and replaced: whatever is bound to them (the
    // editors) must let go now. AttributesRebuilt follows once the new values are in place.
    void AttributesAboutToBeReplaced();
    void AttributesRebuilt();
    void FocusFirstAttribute();
    void FocusVehicleNumber();

private:
    // What the capture of the scale's link asks and tells.
    std::unique_ptr<TItemWeightAxis> NewAxis(int number) const override;
    int AxleCount() const override;
    void AxleMeasured(std::unique_ptr<TItemWeightAxis> axis) override;
    bool SampledAxleBegins() override;
    void SampledAxleTooLong() override;
    void ChannelsRead(std::span<const TChannelReading> channels) override;
    void ShowMass(std::optional<double> weight) override;
    void ReadingChanged(bool status) override;
    void RefreshMassState();
    void SelectDefaultWeighingType();
    // What the engine and its view take from the scale's settings.
    void ConfigureFromScale();
    void ApplyPendingScale();

    void AddAxis(std::unique_ptr<TItemWeightAxis> axis);
    void AddStaticAxis(double value);
    void RecalcTotals();
    double Round(double value) const;
    void SetInProgress(bool on);
    void SetWeightingKind(int kind);
    void ApplyTareEdit();
    void ClearWeighingData(bool afterCommit, bool keepAttributes);
    void ResetForNextWeighing();
    void ResetWeighingIdentity();
    void TimerOneSecTimer();
    void EndCycle();
    bool CommitWeighing();
    void UpdateStatus();
    // An operator's command failed or was refused: the reason stays on the information line
    // until the operator's next command or the next weighing.
    void ShowActionError(const QString& text);
    void BeginCommand();
    // The attribute values were replaced: the engine listens to their edits.
    void WatchAttributeValues();
    QString ResultText() const;
    QString WeightText(double value) const;
    void ShowStatusMessage(int kind, const QString& text, const QString& detail);
    void SetMassTexts(const QString& text);
    void ShowCountdown();
    void RefreshActions();

    std::unique_ptr<TCustomScale> m_scale;
    TEnvironment m_env;
    std::unique_ptr<ILinkTimer> m_timerOneSec;
    std::unique_ptr<TWeighingCapture> m_capture;
    TLinkState m_statusLinkState; // the link's state the information line was made from
    IWeighingCamera* m_camera = nullptr;
    TStationView m_view;
    std::unique_ptr<TScale> m_pendingScale; // settings waiting for the weighing in progress
    bool m_linkWanted = false;              // the window has asked for the link

    bool m_armed = false;
    bool m_inProgress = false;
    int m_countdown = 0;
    bool m_savingDisabled = false;
    bool m_storingRefused = false; // by the operator's rights: saving cannot be switched on
    QString m_firstWeighingIdent;
    double m_firstPassGross = 0; // of the first pass being completed
    QString m_baseCaption;
    QString m_unitName;
    QString m_actionError;
    double m_tare = 0;
};
