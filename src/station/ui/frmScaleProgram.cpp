#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "frmScale.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"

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
    auto engine = std::make_unique<TWeighingEngine>(std::move(custom), std::move(environment));
    return new TFormScale(std::move(engine), std::move(context), parent);
}
