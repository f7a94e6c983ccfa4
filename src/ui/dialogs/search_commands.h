// The project search window as the main window opens it.
// Entry point that the object-dialog subsystem fills in; until then it does nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Shows the object search window `TsymbolIDsearch` in its search mode.
void show_searchMode();
