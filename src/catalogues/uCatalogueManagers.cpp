/*
 * Calls FreeInstance on four catalogue managers in a fixed order, custom elements first and
 * element attribute types last.
 */
#include "uCatalogueManagers.h"

#include "cManagerElemAttribTypes.h"
#include "cManagerElements.h"
#include "cManagerWeightingTypes.h"

void FreeCatalogueManagers()
{
    TManagerCustomElement::FreeInstance();
    TManagerElements::FreeInstance();
    TManagerWeightingTypes::FreeInstance();
    TManagerElemAttribTypes::FreeInstance();
}
