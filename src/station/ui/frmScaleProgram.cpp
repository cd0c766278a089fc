#include "access/cAccessManagers.h"
#include "cameras/cManagerCamera.h"
#include "cameras/ui/frmVideoGrab.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "data/uAccessRights.h"
#include "frmScale.h"
#include "helpers/cManagerSettings.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"

#include <QGuiApplication>
#include <QScreen>

TFormScale* TFormScale::CreateProgram(const TScale& scale, QWidget* parent)
{
    auto custom = std::make_unique<TCustomScale>();
    custom->CopyFrom(scale);
    custom->SetId(scale.Id());
    TManagerCustomScale& commit = TManagerCustomScale::Instance();
    TStationWindowContext context;
    context.Types = &TManagerWeightingTypes::Instance();
    context.Panels = TAttributePanelContext::Program();
    context.OwnedSource =
        std::make_unique<TStationSource>(*context.Types, TManagerDictionaries::Instance(), commit.Service());
    TWeighingEngine::TEnvironment environment;
    environment.Commit = &commit;
    environment.Source = context.OwnedSource.get();
    // Level 9 stores the operator's own weighings (a new one is his), 10 all of them.
    environment.MayStore = [] {
        return TAccessManagers::Instance().GetAccessLevel(TRights::Weighings) >= TAccessLevels::OwnRecords;
    };
    auto engine = std::make_unique<TWeighingEngine>(std::move(custom), std::move(environment));
    auto* station = new TFormScale(std::move(engine), std::move(context), parent);
    // The cameras' window beside the station; the engine asks it for the photos of each weighing
    // (the engine goes before the window, which the station owns).
    TManagerCamera& cameras = TManagerCamera::Instance();
    if (cameras.OpensCaptureWindow(scale)) {
        auto* grab = new TFormVideoGrab(cameras.GrabSettings(scale, TManagerSettings::Instance().Settings()), station);
        station->Engine().SetCamera(grab);
        // At the right of the screen, below the ribbon: the station usually opens at the left.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            grab->move(area.right() - grab->width(), area.top() + 140);
        }
        grab->show();
    }
    return station;
}
