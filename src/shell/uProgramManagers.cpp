/*
 * Defines the program's accessors for managers that depend on other managers. Each Instance builds
 * its manager on first call and keeps it in a per-type static slot, wiring in the program's
 * connection, the access managers and any manager it needs. FreeInstance empties that slot. The
 * weighing types and the element editor call TManagerElemAttribTypes::Instance while being built,
 * so that manager comes into being first. A scale source set before the weighing types exist is
 * stored and passed to them when they are made; one set later replaces theirs and asks them to
 * reload.
 */
#include "uProgramManagers.h"

#include "access/cAccessManagers.h"
#include "cManagerLicence.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "data/uConnectionFb.h"
#include "helpers/cManagerSettings.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerWeightingList.h"

#include <memory>

namespace {
// One static unique_ptr per template argument, so each manager type has its own slot that lasts
// until program end. It is empty until that type's Instance fills it, and empty again after
// FreeInstance.
template <class T> std::unique_ptr<T>& Slot()
{
    static std::unique_ptr<T> instance;
    return instance;
}

// Every manager built in this file is constructed with this connection. AccessInstance is called
// with arCreate and its pointer is dereferenced without a check.
TConnectionFb& ProgramConnection()
{
    return *TConnectionFb::AccessInstance(TConnectionFb::arCreate);
}

// Set by the program before the weighing types are first used; kept for an instance made later.
TServiceWeightingType::TScaleSource& ProgramScales()
{
    // A function-local static, so the source exists before any manager and outlives FreeInstance
    // of the weighing types.
    static TServiceWeightingType::TScaleSource scales;
    return scales;
}
} // namespace

// The dictionaries are not made here: they are a member of the access managers and share their
// lifetime.
TManagerDictionaries& TManagerDictionaries::Instance()
{
    return TAccessManagers::Instance().Dictionaries;
}

TManagerElemAttribTypes& TManagerElemAttribTypes::Instance()
{
    auto& slot = Slot<TManagerElemAttribTypes>();
    // Only the first call builds the manager. Later calls return the same object until
    // FreeInstance resets the slot, and the next call after that builds a fresh one.
    if (!slot)
        slot = std::make_unique<TManagerElemAttribTypes>(ProgramConnection(), TAccessManagers::Instance());
    return *slot;
}

void TManagerElemAttribTypes::FreeInstance()
{
    Slot<TManagerElemAttribTypes>().reset();
}

TManagerWeightingTypes& TManagerWeightingTypes::Instance()
{
    auto& slot = Slot<TManagerWeightingTypes>();
    // TManagerElemAttribTypes::Instance is evaluated as a constructor argument, so that manager
    // exists before the weighing types. The scale source is passed as it stands at that moment.
    if (!slot)
        slot = std::make_unique<TManagerWeightingTypes>(ProgramConnection(), TAccessManagers::Instance(),
                                                        TManagerElemAttribTypes::Instance(), ProgramScales());
    return *slot;
}

void TManagerWeightingTypes::FreeInstance()
{
    Slot<TManagerWeightingTypes>().reset();
}

void TManagerWeightingTypes::SetScaleSource(TServiceWeightingType::TScaleSource scales)
{
    // Stored even when no weighing types manager exists yet, so a later Instance starts from it.
    ProgramScales() = std::move(scales);
    // If the manager already exists, the stored source is assigned to it and it is flagged to
    // reload its scales. If the slot is empty, nothing more happens.
    if (auto& slot = Slot<TManagerWeightingTypes>()) {
        slot->m_scaleSource = ProgramScales();
        slot->m_reloadScales = true;
    }
}

TManagerCustomElement& TManagerCustomElement::Instance()
{
    auto& slot = Slot<TManagerCustomElement>();
    // The element editor needs the element and attribute types, which are created here if they do
    // not exist yet.
    if (!slot)
        slot = std::make_unique<TManagerCustomElement>(ProgramConnection(), TAccessManagers::Instance(),
                                                       TManagerElemAttribTypes::Instance());
    return *slot;
}

void TManagerCustomElement::FreeInstance()
{
    Slot<TManagerCustomElement>().reset();
}

TManagerWeightingList& TManagerWeightingList::Instance()
{
    auto& slot = Slot<TManagerWeightingList>();
    if (!slot)
        slot = std::make_unique<TManagerWeightingList>(ProgramConnection(), TAccessManagers::Instance());
    return *slot;
}

void TManagerWeightingList::FreeInstance()
{
    Slot<TManagerWeightingList>().reset();
}

TManagerLicence& TManagerLicence::Instance()
{
    auto& slot = Slot<TManagerLicence>();
    if (!slot) {
        // The licence manager gets callbacks rather than values, so each query reads the current
        // connection, logged-in user and licence setting at the moment it runs.
        TEnvironment environment;
        environment.Connection = [] { return TConnectionFb::Instance(); };
        environment.CurrentUserId = [] { return TAccessManagers::Instance().CurrentUserId(); };
        environment.ActiveLicenceId = [] { return TManagerSettings::Instance().Settings().IdLicence(); };
        slot = std::make_unique<TManagerLicence>(std::move(environment));
    }
    return *slot;
}

void TManagerLicence::FreeInstance()
{
    Slot<TManagerLicence>().reset();
}

void FreeCatalogueManagers()
{
    // The weighings lists go first and the element and attribute types go last. The element editor
    // and the weighing types, both built on those types, are released before them.
    TManagerWeightingList::FreeInstance();
    TManagerChartWeightingList::FreeInstance();
    TManagerPhotoWeightingList::FreeInstance();
    TManagerCustomElement::FreeInstance();
    TManagerElements::FreeInstance();
    TManagerWeightingTypes::FreeInstance();
    TManagerElemAttribTypes::FreeInstance();
}
