/*
 * Builds the weighing window's context for the program. Panels, weighting types, attribute types,
 * the custom scale manager, users and scales are all taken from their Instance() accessors. The
 * context owns only the station source, which is built from them.
 */
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "frmWeighting.h"
#include "scalelink/cManagerScales.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"

TWeighingWindowContext TWeighingWindowContext::Program()
{
    TWeighingWindowContext context;
    context.Panels = TAttributePanelContext::Program();
    context.Types = &TManagerWeightingTypes::Instance();
    context.AttributeTypes = &TManagerElemAttribTypes::Instance();
    context.Manager = &TManagerCustomScale::Instance();
    // The source is created after Types and Manager are set, because its constructor reads both
    // through the context.
    context.OwnedSource = std::make_unique<TStationSource>(
        *context.Types, TAccessManagers::Instance().Dictionaries, context.Manager->Service());
    context.Users = &TAccessManagers::Instance().Users;
    context.Scales = &TManagerScales::Instance();
    return context;
}
