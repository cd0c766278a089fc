#pragma once

// Where the program's managers that need others are made: the dictionaries inside the access
// managers; the element and attribute types, the weighing types, the element editor and the
// weighings list over the program's connection with the access managers' rights; the licensee
// records with the logged-in user and the station's settings. Their Instance and FreeInstance
// are defined in uProgramManagers.cpp, so that no folder below the program unit reaches up for
// the access managers. A test makes its own managers on its own database instead.

// Frees the program's catalogue managers (elements, weighing types, element and attribute
// types) in the order they depend on each other. The program calls it at shutdown after closing
// its windows and before the access managers and the connection go.
void FreeCatalogueManagers();
