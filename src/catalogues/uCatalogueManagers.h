#pragma once

// Frees the program's catalogue managers (elements, weighing types, element and attribute
// types) in the order they depend on each other. The main window calls it at shutdown after
// closing its windows and before the access managers and the connection go.
void FreeCatalogueManagers();
