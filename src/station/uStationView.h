#pragma once
// What the station window shows, and how each part follows from the scale, its weighing and its
// link. The weighing engine keeps one TStationView up to date with these; the window renders it.
#include "cItemCustomScale.h"

#include <QString>

// Pages of the station: before a cycle and during one; and what the display area shows before.
enum class TStationPage { BeforeWeighing, InProgress };
enum class TDisplayPage { Display, TestScale, ManualStart };
// How current and how good the shown weight is.
enum class TMassState { Stable, Unstable, OutOfRange, NoCommunication };

// Commands of the station window and whether each may be used now.
struct TStationActions {
    bool DoWeighting = false;
    bool FinishWeighting = false;
    bool ManualAxis = false;
    bool ManualStart = false;
    bool TestStart = false;
    bool TestAddAxis = false;
    bool WeightTypeAxis = false;
    bool WeightTypeVehicle = false;
    bool Searcher = false;
    bool SwitchMode = false;
    bool RefreshIdent = false;
    bool SettingsArea = false; // the weighing type, attributes and tare
    bool operator==(const TStationActions&) const = default;
};

// Everything the station window shows; it renders this and sends commands back.
struct TStationView {
    QString Caption;
    TStationPage Page = TStationPage::BeforeWeighing;
    TDisplayPage Display = TDisplayPage::Display;
    QString MassText;  // big display before a cycle
    QString MassText2; // display during a cycle
    TMassState Mass = TMassState::NoCommunication;
    QString TotalText; // the axles' running total during a weighing; empty without axles
    QString CountdownText = QStringLiteral("---");
    bool CountdownVisible = false;
    QString InfoText;
    bool InfoIsError = false;
    TStationActions Actions;
    bool VehicleControlsVisible = false;
    bool ModeVisible = false;
    QString ModeCaption; // also its hint
    bool ModeDown = false;
    bool SavingDisabled = false; // shown so that nobody weighs unaware that nothing is stored
    bool StoringRefused = false; // by the operator's rights: the band says so, saving stays off
    bool TareEnabled = false;
    double TareMinimum = 0;
    bool WeightTypeChoiceEnabled = true;
    bool KindAxisActive = true; // the axle button is pressed; otherwise the vehicle button
    QString AxisListTitle;
    QString AxisWeighingCaption;
    bool operator==(const TStationView&) const = default;
};

// Status bar kinds of ShowStatusMessage.
enum TStatusKind { skInformation = 0, skInformation2 = 1, skError = 2 };

// The link as the information line and the mass display see it.
struct TLinkState {
    bool Present = false; // the scale has a link at all
    bool Communicating = false;
    bool Overdue = false; // the last answer is no longer current
    bool OutOfRange = false;
    bool Stable = false; // for a channel indicator: every channel is stable
    bool operator==(const TLinkState&) const = default;
};

namespace StationView {
// The commands the station offers now.
TStationActions Actions(const TCustomScale& scale, bool inProgress);
// How current and how good the shown weight is.
TMassState Mass(const TCustomScale& scale, const TLinkState& link);
// What kind of weighing is next; an error when it cannot be stored as it stands.
QString KindText(const TCustomScale& scale, const QString& firstWeighingIdent, bool& isError);
// The information line: the operator's last refused command, else the link's trouble, else what
// kind of weighing is next (an error when it cannot be stored as it stands).
QString InfoLine(const TCustomScale& scale, const TLinkState& link, const QString& actionError,
                 const QString& firstWeighingIdent, bool& isError);
// The caption of a new axle row, and the list's title and weighing button by what is weighed.
QString AxisCaption(const TCustomScale& scale);
void AxisListTexts(const TCustomScale& scale, TStationView& view);
} // namespace StationView
