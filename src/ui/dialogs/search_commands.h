// The project search window as the main window opens it.
// Entry point that the object-dialog subsystem fills in; until then it does nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Shows the object search window `TsymbolIDsearch` in its search mode.
void show_searchMode();
// Shows the object search window in show mode `mode`, which the user cannot change, attached
// to the symbol dialog when `withSymbolEditor` is set.
void show_modeEditSymbol(int mode, bool withSymbolEditor);
